/*
 * Checks how a bar code is cut into record columns by a bank's layout, a list of fields with
 * order, column, caption, first position counted from 1 and length. The text length and the column
 * names are checked before the first write, so those refusals leave the record as it was. After
 * that the target columns are emptied and filled in order, and a slice that is no number throws
 * with the work half done. The last tests cover the list of permitted columns and the text a value
 * takes in the grid.
 */
#include "finance/modalities/LayoutBoleto.h"

#include "finance/modalities/CamposCodigoBarras.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/base/Exceptions.h"

namespace zumar {
namespace {

RegistroEmMemoria Registro() {
  RegistroEmMemoria r;
  // The starting values differ from what the code would give, so a test can tell an untouched
  // column (9) from an emptied one (null) or a filled one (237).
  r.Declara("CODIGO_BANCO", true, Variant(9.0));
  r.Declara("VALOR_DOCUMENTO", true, Variant(5.0));
  r.Declara("FATOR_VENCIMENTO", false, Variant("x"));
  r.Declara("NOSSO_NUMERO", false);
  r.Declara("CARTEIRA", false);
  return r;
}

// By the layout below, characters 1-3 are 237, 6-9 are 9876, 10-19 are 0000000150, or 1.50, 20-24
// and 25-30 join as 12345678901, and the 44th is 5.
const char* kCodigo = "23796987600000001501234567890123456789012345";

std::vector<CampoLayout> Layout() {
  return {
      {3, "VALOR_DOCUMENTO", "Valor", 10, 10},    {1, "CODIGO_BANCO", "Banco", 1, 3},
      {2, "FATOR_VENCIMENTO", "Fator", 6, 4},     {4, "NOSSO_NUMERO", "Nosso Número", 20, 5},
      {5, "NOSSO_NUMERO", "Nosso Número", 25, 6}, {6, "CARTEIRA", "Carteira", 44, 1},
  };
}

TEST(LayoutBoleto, CutsTheCodeByTheLayout) {
  auto r = Registro();
  EXPECT_FALSE(SetarCodBarraBoleto(kCodigo, Layout(), r).has_value());
  EXPECT_EQ(r.Valor("CODIGO_BANCO"), Variant(237.0));
  EXPECT_EQ(r.Valor("FATOR_VENCIMENTO"), Variant("9876"));
  EXPECT_EQ(r.Valor("VALOR_DOCUMENTO"), Variant(1.5));         // ten digits of cents
  EXPECT_EQ(r.Valor("NOSSO_NUMERO"), Variant("12345678901"));  // joined in ORDEM order
  EXPECT_EQ(r.Valor("CARTEIRA"), Variant("5"));
}

TEST(LayoutBoleto, NumberColumnJoinsThroughItsShortForm) {
  auto r = Registro();
  const std::vector<CampoLayout> layout = {{1, "CODIGO_BANCO", "a", 12, 2},
                                           {2, "CODIGO_BANCO", "b", 20, 2}};
  // "00" then "12": 0 formatted "0.##" is "0", joined "012", read 12.
  EXPECT_FALSE(SetarCodBarraBoleto(kCodigo, layout, r).has_value());
  EXPECT_EQ(r.Valor("CODIGO_BANCO"), Variant(12.0));
}

TEST(LayoutBoleto, LargestValueDoesNotOverflow) {
  auto r = Registro();
  // The slice 9999999999 is above what 32 bits can hold, so the cents need a wider type before
  // they become 99999999.99.
  const std::vector<CampoLayout> layout = {{1, "VALOR_DOCUMENTO", "Valor", 1, 10}};
  EXPECT_FALSE(SetarCodBarraBoleto("9999999999", layout, r).has_value());
  EXPECT_EQ(r.Valor("VALOR_DOCUMENTO").AsFloat(), 99999999.99);
}

TEST(LayoutBoleto, ShortTextIsRefusedAndChangesNothing) {
  auto r = Registro();
  // The field that reaches furthest starts at 44 with length 1 and so ends at 44, one past these
  // 43 characters.
  const std::string curto(kCodigo, 43);
  const auto m = SetarCodBarraBoleto(curto, Layout(), r);
  ASSERT_TRUE(m.has_value());
  EXPECT_EQ(m->texto,
            "Atenção! Quantidade de dígitos do Código de Barra é insuficiente para a "
            "parametrização desse banco!\rExistem campos parametrizados que vão até a posição 44 "
            "e o código de barras informado possui apenas 43 posições.");
  EXPECT_EQ(r.Valor("CODIGO_BANCO"), Variant(9.0));
  EXPECT_EQ(r.Valor("FATOR_VENCIMENTO"), Variant("x"));
}

TEST(LayoutBoleto, CharactersBeyondTheLayoutAreIgnored) {
  auto r = Registro();
  EXPECT_FALSE(SetarCodBarraBoleto(std::string(kCodigo) + "999", Layout(), r).has_value());
  EXPECT_EQ(r.Valor("CARTEIRA"), Variant("5"));
}

TEST(LayoutBoleto, NothingForEmptyTextExclamationOrEmptyLayout) {
  auto r = Registro();
  EXPECT_FALSE(SetarCodBarraBoleto("", Layout(), r).has_value());
  // A lone exclamation mark counts as no code, not as a code that is too short.
  EXPECT_FALSE(SetarCodBarraBoleto("!", Layout(), r).has_value());
  EXPECT_FALSE(SetarCodBarraBoleto(kCodigo, {}, r).has_value());
  EXPECT_EQ(r.Valor("CODIGO_BANCO"), Variant(9.0));
}

TEST(LayoutBoleto, BadValueSliceThrowsAfterTheColumnsWereEmptied) {
  auto r = Registro();
  const std::vector<CampoLayout> layout = {{1, "FATOR_VENCIMENTO", "Fator", 6, 4},
                                           {2, "VALOR_DOCUMENTO", "Valor", 1, 10}};
  // Characters 6-9 are 9876 and are stored first; then ABCDE98760 fails as an amount. Nothing is
  // rolled back, so a caller that catches the exception holds a partly filled record, with the old
  // amount of 5 gone.
  EXPECT_THROW(SetarCodBarraBoleto("ABCDE98760", layout, r), EConvertError);
  EXPECT_EQ(r.Valor("FATOR_VENCIMENTO"), Variant("9876"));
  EXPECT_TRUE(r.Valor("VALOR_DOCUMENTO").IsNull());
}

TEST(LayoutBoleto, AColumnOutsideTheBarCodeDataIsRefusedAndNothingChanges) {
  for (const char* coluna : {"NAO_EXISTE", "VALOR", "CHAVE_PIX", "ID_TITULO_PAGAR_MODALIDADE",
                             "CODIGO_BANCO_MODALIDADE", "CODIGO_BARRA_BOLETO"}) {
    SCOPED_TRACE(coluna);
    auto r = Registro();
    std::vector<CampoLayout> layout = Layout();
    // The forbidden column comes last in order, so the bank code still being 9 shows that the
    // whole layout is checked before anything is written.
    layout.push_back({7, coluna, "x", 1, 2});
    const auto m = SetarCodBarraBoleto(kCodigo, layout, r);
    ASSERT_TRUE(m.has_value());
    EXPECT_EQ(m->texto, std::string("Atenção! O campo ") + coluna +
                            " não pode ser preenchido pelo código de barras. Verifique a "
                            "configuração do banco!");
    EXPECT_EQ(r.Valor("CODIGO_BANCO"), Variant(9.0));
  }
}

TEST(LayoutBoleto, TheBarCodeDataNeverHoldsTheRowsKeysPartiesOrCodes) {
  for (const char* coluna :
       {"ID_TITULO_PAGAR_MODALIDADE", "SEQUENCIAL_TITULO_PAGAR", "VALOR", "CODIGO_BANCO_MODALIDADE",
        "MODALIDADE_PAGAMENTO", "RAZAO_SOCIAL_FAVORECIDO", "CNPJ_CPF_FAVORECIDO",
        "CODIGO_BANCO_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR", "CNPJ_CPF_PAGADOR", "TIPO_CHAVE",
        "CHAVE_PIX", "ID_TIPO_CODBAR", "CODIGO_BARRA_BOLETO", "LINHA_DIGITAVEL_BOLETO",
        "DATA_VENCIMENTO_BOLETO", "CODIGO_RECEITA_TRIBUTO", "RENAVAM"}) {
    SCOPED_TRACE(coluna);
    EXPECT_FALSE(CampoCodigoBarrasPermitido(coluna));
  }
  // The name is compared without regard to case or surrounding blanks.
  EXPECT_TRUE(CampoCodigoBarrasPermitido(" nosso_numero "));
}

TEST(LayoutBoleto, GridText) {
  // Numbers use a decimal comma, at most two decimals and no thousands separator. A null number
  // shows as 0, and an empty or null text as a single blank.
  EXPECT_EQ(TextoCampoGrid(Variant(1234.5), true), "1234,5");
  EXPECT_EQ(TextoCampoGrid(Variant(12.0), true), "12");
  EXPECT_EQ(TextoCampoGrid(Variant(0.126), true), "0,13");
  EXPECT_EQ(TextoCampoGrid(Variant::Null(), true), "0");
  EXPECT_EQ(TextoCampoGrid(Variant::Null(), false), " ");
  EXPECT_EQ(TextoCampoGrid(Variant(""), false), " ");
  EXPECT_EQ(TextoCampoGrid(Variant("abc"), false), "abc");
}

}  // namespace
}  // namespace zumar
