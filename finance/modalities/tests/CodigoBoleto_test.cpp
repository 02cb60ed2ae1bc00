#include "finance/modalities/CodigoBoleto.h"

#include <gtest/gtest.h>

#include "platform/base/Exceptions.h"

namespace zumar {
namespace {

struct Par {
  const char* name;
  const char* codigo;
  const char* linha;
};

// Real-world shapes from several banks, one cent up to the largest value the
// ten value digits hold.
const Par kPares[] = {
    {"Bradesco", "23796987600000123451234567890123456789012345",
     "23791234546789012345767890123457698760000012345"},
    {"Banco do Brasil", "00193100000000000010000001234567800000000017",
     "00190000090123456780600000000174310000000000001"},
    {"Itaú one cent", "34193100000000000011090000000012345678901230",
     "34191090080000001234456789012301310000000000001"},
    {"Itaú largest value", "34199100099999999991090000000012345678901230",
     "34191090080000001234456789012301910009999999999"},
    {"Santander", "03396999900000500009123456700000000012340101",
     "03399123475670000000500123401010699990000050000"},
    {"Caixa without due date", "10494000000000000001234567890123456789012345",
     "10491234566789012345767890123457400000000000000"},
};

TEST(CodigoBoleto, TypedLineAndBarCodeRoundTrip) {
  for (const auto& par : kPares) {
    SCOPED_TRACE(par.name);
    EXPECT_EQ(ConverteLinhaDigitavel(par.linha), par.codigo);
    EXPECT_EQ(MontaLinhaDigitavel(par.codigo), par.linha);
  }
}

TEST(CodigoBoleto, ConverteLinhaDigitavelChecksNothing) {
  EXPECT_EQ(ConverteLinhaDigitavel("2379123454"), "237912345");
  EXPECT_EQ(ConverteLinhaDigitavel(""), "");
  EXPECT_EQ(MontaLinhaDigitavel("2379"), "");
  EXPECT_EQ(MontaLinhaDigitavel("2379698760000012345123456789012345678901234X"), "");
}

TEST(CodigoBoleto, ValueFromTheStandardPositions) {
  EXPECT_EQ(ValorCodigoBarrasBoleto(kPares[0].codigo), 123.45);
  EXPECT_EQ(ValorCodigoBarrasBoleto(kPares[2].codigo), 0.01);
  EXPECT_EQ(ValorCodigoBarrasBoleto(kPares[3].codigo), 99999999.99);
  EXPECT_FALSE(ValorCodigoBarrasBoleto("123").has_value());
}

TEST(CodigoBoleto, DueDateFromTheFactor) {
  const TDateTime hoje = EncodeDate(2024, 10, 1);
  EXPECT_EQ(VencimentoCodigoBarrasBoleto(kPares[0].codigo, hoje), EncodeDate(2024, 10, 21));
  EXPECT_FALSE(VencimentoCodigoBarrasBoleto(kPares[5].codigo, hoje).has_value());
  // Factor 1000 meant 03/07/2000 and, since the factor restarted, 22/02/2025.
  EXPECT_EQ(VencimentoCodigoBarrasBoleto(kPares[2].codigo, EncodeDate(2000, 6, 1)),
            EncodeDate(2000, 7, 3));
  EXPECT_EQ(VencimentoCodigoBarrasBoleto(kPares[2].codigo, EncodeDate(2025, 6, 1)),
            EncodeDate(2025, 2, 22));
  EXPECT_EQ(VencimentoCodigoBarrasBoleto(kPares[4].codigo, EncodeDate(2025, 2, 1)),
            EncodeDate(2025, 2, 21));
}

struct CasoSaida {
  const char* name;
  int banco;
  const char* leiaute;
  const char* modalidade;
  TipoLayout tipo;
  const char* texto;
  const char* fornecedor;
  std::string_view mensagem;  // "" when accepted
  const char* foco;
};

TEST(CodigoBoleto, ChecksOnLeavingTheBarCodeEdit) {
  const auto L = TipoLayout::LinhaDigitavel;
  const auto B = TipoLayout::CodigoBarra;
  const char* bom = kPares[1].codigo;
  const char* digito_errado = "00194100000000000010000001234567800000000017";
  const char* linha_boa = kPares[1].linha;
  const char* linha_geral_errada = "23790334069000000000112005500108916920000120000";
  const CasoSaida casos[] = {
      {"BB 30 valid bar code", 1, "", "30", B, bom, "", "", ""},
      {"BB 30 wrong check digit", 1, "", "30", B, digito_errado, "", kM4, "edtCodBarBB"},
      {"BB 01 not checked", 1, "", "01", B, digito_errado, "", "", ""},
      {"BB 30 45 characters", 1, "", "30", B, "001931000000000000100000012345678000000000170", "",
       kM3, "edtCodBarBB"},
      {"BB 30 short bar code refused", 1, "", "30", B, "00193", "", kM3, "edtCodBarBB"},
      {"BB 30 32 zeros refused", 1, "", "30", B, "00000000000000000000000000000000", "", kM3,
       "edtCodBarBB"},
      {"BB 31 valid typed line", 1, "", "31", L, linha_boa, "", "", ""},
      {"BB 31 typed line 48", 1, "", "31", L, "001900000901234567806000000001743100000000000011",
       "", kM1, "edtCodBarBB"},
      {"BB 31 short typed line refused", 1, "", "31", L, "00000000000000000000000000000000", "",
       kM1, "edtCodBarBB"},
      {"BB 31 typed line wrong field digit", 1, "", "31", L,
       "00190000080123456780600000000174310000000000001", "", kM2, "edtCodBarBB"},
      {"BB 31 typed line wrong general digit", 1, "", "31", L,
       "00190000090123456780600000000174410000000000001", "", kM4, "edtCodBarBB"},
      {"Santander 31 typed line with its value retyped", 33, "", "31", L,
       "03399123475670000000501234501011500000000120000", "", kM4, "edtCodBarSantander"},
      {"Itaú 30 typed line with its value retyped", 341, "", "30", L,
       "34191090080000001234456789012301310000000000002", "", kM4, "edtCodBarItau"},
      {"Unibanco focus", 409, "", "30", B, digito_errado, "", kM4, "edtCodBarUnb"},
      {"Bradesco older layout 31", 237, "", "31", B, digito_errado, "", kM4, "ed_Codigo_Barra"},
      {"Bradesco older layout 30 not checked", 237, "", "30", B, digito_errado, "", "", ""},
      {"Bradesco CNAB 240 30", 237, "CNAB 240", "30", B, digito_errado, "", kM4,
       "edtCodBarBradesco"},
      {"Safra CAB checked", 422, "", "CAB", B, digito_errado, "237", kM4, "edtSafraCodBarraTT"},
      {"Safra numeric code not checked", 422, "", "30", B, digito_errado, "237", "", ""},
      {"Banrisul guard", 41, "", "30", B, bom, "  ", kInformeBancoFornecedor,
       "edtBanrisulBancoFornecedorTT"},
      {"Banrisul guard both blank", 41, "", "30", B, "", "", "", ""},
      {"Sicoob code found inside the list", 756, "", "31", B, digito_errado, "756", kM4,
       "EdtCodBarraSicoob"},
      {"Citibank 081", 745, "", "081", B, digito_errado, "", kM4, "edtCodBarCtb"},
      // The typed line of a 1.200,00 Bradesco boleto with its general digit
      // changed, on every other collection tab.
      {"Bradesco older layout typed line", 237, "", "31", L, linha_geral_errada, "", kM4,
       "ed_Codigo_Barra"},
      {"Bradesco CNAB 240 typed line", 237, "CNAB 240", "31", L, linha_geral_errada, "", kM4,
       "edtCodBarBradesco"},
      {"Banco Real typed line", 356, "", "31", L, linha_geral_errada, "", kM4, "edtCodBarReal"},
      {"HSBC typed line", 399, "", "31", L, linha_geral_errada, "", kM4, "edtCodBarHSBC"},
      {"Unibanco typed line", 409, "", "31", L, linha_geral_errada, "", kM4, "edtCodBarUnb"},
      {"Citibank typed line", 745, "", "081", L, linha_geral_errada, "", kM4, "edtCodBarCtb"},
      {"Banrisul typed line", 41, "", "31", L, linha_geral_errada, "237", kM4,
       "edtBanrisulCodBarraTT"},
      {"Safra typed line", 422, "", "COB", L, linha_geral_errada, "237", kM4, "edtSafraCodBarraTT"},
      {"Sofisa typed line", 637, "", "31", L, linha_geral_errada, "237", kM4,
       "edtSofisaCodBarraTT"},
      {"Sicoob typed line", 756, "", "31", L, linha_geral_errada, "237", kM4, "EdtCodBarraSicoob"},
      {"bank without collection tab", 104, "", "30", B, digito_errado, "", "", ""},
      {"empty text passes", 1, "", "30", B, "", "", "", ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    const SaidaCodigoBarras saida = VerificaSaidaCodigoBarras(
        {c.banco, c.leiaute, c.modalidade, c.tipo, c.texto, c.fornecedor});
    if (c.mensagem.empty()) {
      EXPECT_FALSE(saida.mensagem.has_value());
    } else {
      ASSERT_TRUE(saida.mensagem.has_value());
      EXPECT_EQ(saida.mensagem->texto, c.mensagem);
      EXPECT_EQ(saida.mensagem->foco, c.foco);
    }
  }
}

TEST(CodigoBoleto, GuardMessageIsAWarningWithItsCaption) {
  const auto saida =
      VerificaSaidaCodigoBarras({637, "", "30", TipoLayout::CodigoBarra, kPares[0].codigo, ""});
  ASSERT_TRUE(saida.mensagem.has_value());
  EXPECT_EQ(saida.mensagem->icone, Icone::Aviso);
  EXPECT_EQ(saida.mensagem->titulo, ".:: Advertência ::.");
}

TEST(CodigoBoleto, NonDigitsRaiseTheConversionError) {
  EXPECT_THROW(VerificaSaidaCodigoBarras({1, "", "30", TipoLayout::CodigoBarra,
                                          "0019310000000000001000000123456780000000001X", ""}),
               EConvertError);
}

TEST(CodigoBoleto, SantanderKeepsTheBarCodeOfWhatWasTyped) {
  const auto linha =
      VerificaSaidaCodigoBarras({33, "", "11", TipoLayout::LinhaDigitavel, kPares[4].linha, ""});
  EXPECT_EQ(linha.codigo_barra_boleto, kPares[4].codigo);
  EXPECT_TRUE(linha.decodificar);
  const auto barra =
      VerificaSaidaCodigoBarras({33, "", "11", TipoLayout::CodigoBarra, kPares[4].codigo, ""});
  EXPECT_EQ(barra.codigo_barra_boleto, kPares[4].codigo);
  EXPECT_FALSE(barra.decodificar);  // a bar code is decoded on Enter only
  const auto outro =
      VerificaSaidaCodigoBarras({1, "", "30", TipoLayout::CodigoBarra, kPares[1].codigo, ""});
  EXPECT_FALSE(outro.codigo_barra_boleto.has_value());
}

TEST(CodigoBoleto, RulesTableHasOneRowPerBankAndLayout) {
  EXPECT_EQ(RegraCodigoBarras(237, "")->edit_codigo, "ed_Codigo_Barra");
  EXPECT_EQ(RegraCodigoBarras(237, "CNAB 400")->edit_codigo, "ed_Codigo_Barra");
  EXPECT_EQ(RegraCodigoBarras(237, "CNAB 240")->edit_codigo, "edtCodBarBradesco");
  EXPECT_EQ(RegraCodigoBarras(104, ""), nullptr);
  const int bancos[] = {1, 33, 41, 341, 356, 399, 409, 422, 637, 745, 756};
  for (const int banco : bancos) {
    SCOPED_TRACE(banco);
    ASSERT_NE(RegraCodigoBarras(banco, ""), nullptr);
    EXPECT_EQ(RegraCodigoBarras(banco, "")->banco, banco);
  }
}

TEST(CodigoBoleto, DeveDecodificar) {
  EXPECT_FALSE(DeveDecodificar(""));
  EXPECT_FALSE(DeveDecodificar("!"));
  EXPECT_TRUE(DeveDecodificar("123"));
}

}  // namespace
}  // namespace zumar
