/*
 * Checks the decoding of 44-digit bar codes of bills and taxes, whose 48-character typed line is
 * the same code cut into four blocks, with a check digit after each eleven digits. The tests start
 * with the decoder itself, go on to its two entry paths, the whole code at once or block by block
 * as each one is left, and end with the writing of decoded data into a record. A refusal travels
 * back as a message while the data stays unset. One table of codes with their expected results
 * feeds several of the tests.
 */
#include "finance/modalities/CodigoFebraban.h"

#include <gtest/gtest.h>

namespace zumar {
namespace {

struct Conta {
  const char* name;
  const char* codigo;
  const char* linha;
  double valor;
  DateParts vencimento;  // {0,0,0}: none
};

// In the first code the third digit, 6, selects modulo 10, the fourth, 4, is the general check
// digit, the next eleven, 00000012345, are cents and give 123.45, and the date 20241231 starts at
// the 20th digit. In the segment 6 entry the date starts at the 24th. Other tests take entries 0,
// 2 and 5 by position, so a new entry belongs at the end.
const Conta kContas[] = {
    {"identifier 6, modulo 10",
     "82640000001234500012024123112345678901234567",
     "826400000012234500012021412311234568789012345672",
     123.45,
     {2024, 12, 31}},
    {"identifier 7, modulo 10",
     "82720000001234500012024123112345678901234567",
     "827200000012234500012021412311234568789012345672",
     123.45,
     {2024, 12, 31}},
    {"identifier 8, modulo 11",
     "81820000006789000012030011500000000000000001",
     "818200000067789000012030001150000004000000000019",
     678.90,
     {2030, 1, 15}},
    {"identifier 9, modulo 11",
     "81900000006789000012030011500000000000000001",
     "819000000061789000012030001150000004000000000019",
     678.90,
     {2030, 1, 15}},
    {"segment 6 reads its date further on",
     "86620000001000000000000202506100000000000000",
     "866200000010000000000000020250610001000000000000",
     100.00,
     {2025, 6, 10}},
    {"impossible date gives none",
     "82620000001234500012024133212345678901234567",
     "826200000014234500012021413321234564789012345672",
     123.45,
     {0, 0, 0}},
};

TEST(CodigoFebraban, DecodesBillsAndTaxes) {
  for (const auto& c : kContas) {
    SCOPED_TRACE(c.name);
    TCodBarFEBRABAN dados;
    // The issue date lies before the due dates in the table, so none of them is dropped for being
    // earlier than the issue.
    EXPECT_FALSE(DecodificaCodBarFEBRABAN(c.codigo, EncodeDate(2024, 1, 1), dados).has_value());
    EXPECT_EQ(dados.codigoBarra, c.codigo);
    // Block 1 of the first entry is 82640000001: doubling every other digit from the right and
    // adding the digits gives 2+4+3+2+7 = 18, so its check digit is 2. With identifier 8,
    // 81820000006 is weighted 2 to 9 from the right, which gives 81, remainder 4 by 11, and digit
    // 7.
    EXPECT_EQ(dados.LinhaDigitavel(), c.linha);
    EXPECT_EQ(dados.linhaDigitavelBloco1.size(), 12u);
    // The comparison is exact, so the cents must become the double nearest to the decimal amount,
    // as one division by 100.0 gives.
    EXPECT_EQ(dados.Valor, c.valor);
    if (c.vencimento.year == 0) {
      EXPECT_EQ(dados.DataVencimento.value, 0.0);
    } else {
      EXPECT_EQ(DecodeDate(dados.DataVencimento), c.vencimento);
    }
  }
}

// Length is judged before content: 45 characters with an X among them give the length message, not
// one about the X. Value identifiers 1 and 5 select no modulus and are reported as a wrong check
// digit.
TEST(CodigoFebraban, RefusesWrongLengthAndCheckDigit) {
  struct Caso {
    const char* name;
    const char* codigo;
    const char* mensagem;
  };
  const Caso casos[] = {
      {"fourth digit changed", "82650000001234500012024123112345678901234567",
       "Atenção! Dígito Verificador não confere!"},
      {"modulo 11 digit changed", "81830000006789000012030011500000000000000001",
       "Atenção! Dígito Verificador não confere!"},
      {"45 digits", "826400000012345000120241231123456789012345670",
       "Atenção! Quantidade de dígitos do Código de Barra Incorreta!"},
      {"43 digits", "8264000000123450001202412311234567890123456",
       "Atenção! Quantidade de dígitos do Código de Barra Incorreta!"},
      {"a letter in 45 characters", "8264000000123450001202412311234567890123456X0",
       "Atenção! Quantidade de dígitos do Código de Barra Incorreta!"},
      {"value identifier 1 has no modulus", "81123668078591680971462144438722918710747881",
       "Atenção! Dígito Verificador não confere!"},
      {"value identifier 5 has no modulus", "81550000006789000012030011500000000000000001",
       "Atenção! Dígito Verificador não confere!"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    TCodBarFEBRABAN dados;
    const auto m = DecodificaCodBarFEBRABAN(c.codigo, TDateTime(0), dados);
    ASSERT_TRUE(m.has_value());
    EXPECT_EQ(m->texto, c.mensagem);
    EXPECT_EQ(m->icone, Icone::Erro);
    EXPECT_TRUE(dados.codigoBarra.empty());
  }
}

// Once the length is right, the first character that is not a digit is the one named. Length
// counts characters and not bytes: 43 digits and a Ç take 45 bytes in UTF-8 and still count as 44.
TEST(CodigoFebraban, AFullLengthCodeWithALetterIsRefusedForThatCharacter) {
  struct Caso {
    const char* name;
    const char* codigo;
    const char* mensagem;
  };
  const Caso casos[] = {
      {"a letter at the end", "8264000000123450001202412311234567890123456X",
       "'X' não é um valor inteiro válido"},
      {"the first of two letters is named", "82640000001234500A120241231123456789012345B7",
       "'A' não é um valor inteiro válido"},
      {"an accented letter counts as one character", "8264000000123450001202412311234567890123456Ç",
       "'Ç' não é um valor inteiro válido"},
      {"a blank", "82640000001234500012024 23112345678901234567",
       "' ' não é um valor inteiro válido"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    TCodBarFEBRABAN dados;
    const auto m = DecodificaCodBarFEBRABAN(c.codigo, TDateTime(0), dados);
    ASSERT_TRUE(m.has_value());
    EXPECT_EQ(m->texto, c.mensagem);
    EXPECT_EQ(m->icone, Icone::Erro);
    EXPECT_TRUE(dados.codigoBarra.empty());
  }
}

TEST(CodigoFebraban, DueDateBeforeTheIssueDateIsNoDueDate) {
  const char* codigo = kContas[0].codigo;  // due 31/12/2024
  // A bill due on its day of issue still has a due date; only an earlier one is dropped.
  EXPECT_TRUE(CodBarTemVencimento(codigo, EncodeDate(2024, 12, 31)));
  EXPECT_FALSE(CodBarTemVencimento(codigo, EncodeDate(2025, 1, 1)));
  EXPECT_FALSE(CodBarTemVencimento("8264000000123450001202412311234567890123456", TDateTime(0)));
  // The late due date is not an error: the code still decodes, but the date stays 0 and the field
  // stays open for typing. It becomes read-only only when the code supplies the date.
  const auto saida = SaidaCodigoFebraban(codigo, EncodeDate(2025, 1, 1));
  ASSERT_TRUE(saida.dados.has_value());
  EXPECT_EQ(saida.dados->DataVencimento.value, 0.0);
  EXPECT_FALSE(saida.vencimento_somente_leitura);
  EXPECT_TRUE(SaidaCodigoFebraban(codigo, EncodeDate(2024, 1, 1)).vencimento_somente_leitura);
}

TEST(CodigoFebraban, EmptyBarCodeDoesNothing) {
  EXPECT_FALSE(SaidaCodigoFebraban("", TDateTime(0)).dados.has_value());
  EXPECT_FALSE(SaidaCodigoFebraban("", TDateTime(0)).mensagem.has_value());
}

EntradaBlocoFebraban Blocos(int banco, const std::string& linha, int indice) {
  EntradaBlocoFebraban e;
  e.banco = banco;
  e.tipo = TipoLayout::LinhaDigitavel;
  // The line needs at least 36 characters, or substr throws for the last block. The index passed
  // with the blocks counts from 0, so 3 means that the fourth block was just left.
  for (std::size_t i = 0; i < 4; ++i) e.blocos[i] = linha.substr(i * 12, 12);
  e.indice = indice;
  e.data_emissao = EncodeDate(2024, 1, 1);
  return e;
}

TEST(CodigoFebraban, LeavingTheLastCompleteBlockDecodes) {
  const auto saida = SaidaBlocoFebraban(Blocos(237, kContas[2].linha, 3));
  ASSERT_TRUE(saida.dados.has_value());
  // Joining the blocks has to drop the 12th character of each one, which brings 48 characters back
  // to the 44 of the code.
  EXPECT_EQ(saida.dados->codigoBarra, kContas[2].codigo);
  EXPECT_EQ(saida.dados->Valor, 678.90);
}

TEST(CodigoFebraban, BlockChecks) {
  struct Caso {
    const char* name;
    int banco;
    int indice;
    std::array<std::string, 4> blocos;
    const char* mensagem;  // "" none
    const char* foco;
  };
  const std::string l = kContas[0].linha;
  const std::string b1 = l.substr(0, 12), b2 = l.substr(12, 12), b3 = l.substr(24, 12),
                    b4 = l.substr(36, 12);
  // Block 2 is 234500012021, so this gives 234500012029; the other branch keeps the digit wrong
  // even if the table's block came to end in 9.
  const std::string b2_errado = b2.substr(0, 11) + (b2[11] == '9' ? "0" : "9");
  const char* k12 =
      "Atenção! O Bloco da Linha digitável deverá conter 12 dígitos. Por favor verifique.";
  const char* kPrimeiro =
      "Atenção! O Bloco 1 deve ser preenchido antes de preencher os demais blocos. Por favor "
      "verifique.";
  const char* kDigito = "Atenção! Dígito Verificardo não confere!";
  // The focus name goes with the bank and the block just left, even when the block at fault is the
  // empty block 1. Names don't follow one pattern: index 1 is edtLinDig2 at Bradesco but
  // EdtLinDig1 at Sofisa. Block 1 is needed first because the third digit of the code, which
  // selects the modulus, lies in it.
  const Caso casos[] = {
      {"short block", 237, 1, {b1, "123", "", ""}, k12, "edtLinDig2BradescoCtaTriComCodigoBarra"},
      {"block 3 before block 1",
       237,
       2,
       {"", "", b3, ""},
       kPrimeiro,
       "edtLinDig3BradescoCtaTriComCodigoBarra"},
      {"block 3 before block 1, Banrisul",
       41,
       2,
       {"", "", b3, ""},
       kPrimeiro,
       "EdtCodBarraBanrisulCtaTriComCodigoBarra"},
      {"wrong block digit",
       33,
       1,
       {b1, b2_errado, "", ""},
       kDigito,
       "edtLinDig2SantanderCtaTriComCodigoBarra"},
      {"wrong block digit, Sofisa",
       637,
       1,
       {b1, b2_errado, "", ""},
       kDigito,
       "EdtLinDig1SofisaCtaTriComCodigoBarra"},
      {"a letter in the check-digit place",
       237,
       1,
       {"816519054687", "42747278048X", "196151702822", "164943833545"},
       "'X' não é um valor inteiro válido",
       "edtLinDig2BradescoCtaTriComCodigoBarra"},
      {"block 1 with value identifier 1",
       237,
       0,
       {"811236680785", "", "", ""},
       kDigito,
       "edtLinDig1BradescoCtaTriComCodigoBarra"},
      {"good block, others missing", 756, 1, {b1, b2, "", ""}, "", ""},
      {"empty block", 237, 1, {b1, "", "", ""}, "", ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    // The layout kind keeps its default, which has to be one that checks blocks, since CodigoBarra
    // ignores them.
    EntradaBlocoFebraban e;
    e.banco = c.banco;
    e.blocos = c.blocos;
    e.indice = c.indice;
    const auto saida = SaidaBlocoFebraban(e);
    EXPECT_FALSE(saida.dados.has_value());
    if (std::string_view(c.mensagem).empty()) {
      EXPECT_FALSE(saida.mensagem.has_value());
    } else {
      ASSERT_TRUE(saida.mensagem.has_value());
      EXPECT_EQ(saida.mensagem->texto, c.mensagem);
      EXPECT_EQ(saida.mensagem->foco, c.foco);
    }
  }
  (void)b4;
}

TEST(CodigoFebraban, BarCodeModeIgnoresBlocks) {
  auto e = Blocos(237, kContas[0].linha, 3);
  e.tipo = TipoLayout::CodigoBarra;
  const auto saida = SaidaBlocoFebraban(e);
  EXPECT_FALSE(saida.dados.has_value());
  EXPECT_FALSE(saida.mensagem.has_value());
}

TEST(CodigoFebraban, RefusedJoinedCodeIsNotKept) {
  // Each block's own digit is right, but the general digit (4th character)
  // is not: nothing of the joined code may reach the record.
  std::string linha = kContas[0].linha;
  // Change the 4th character and recompute block 1's digit with modulo 10.
  std::string bloco1 = linha.substr(0, 11);
  // Here 8264 becomes 8269. Modulo 10 over 82690000001 adds 2+9+3+2+7 = 23, so the block is
  // rebuilt as 826900000017 and passes its own check, leaving the general digit as the only
  // mismatch.
  bloco1[3] = bloco1[3] == '9' ? '0' : '9';
  int soma = 0, peso = 2;
  for (int i = 10; i >= 0; --i) {
    const int p = (bloco1[static_cast<std::size_t>(i)] - '0') * peso;
    soma += p / 10 + p % 10;
    peso = peso == 2 ? 1 : 2;
  }
  // A remainder of 0 must give 0, because 10 - 0 would append two characters and shift the later
  // blocks.
  bloco1 += std::to_string(soma % 10 == 0 ? 0 : 10 - soma % 10);
  linha.replace(0, 12, bloco1);
  const auto saida = SaidaBlocoFebraban(Blocos(237, linha, 3));
  ASSERT_TRUE(saida.mensagem.has_value());
  EXPECT_EQ(saida.mensagem->texto, "Atenção! Dígito Verificador não confere!");
  EXPECT_FALSE(saida.dados.has_value());
}

TEST(CodigoFebraban, AplicaWritesTheRecord) {
  RegistroEmMemoria registro;
  for (const char* coluna :
       {"CODIGO_BARRA_BOLETO", "LINHA_DIGITAVEL_BLOCO1", "LINHA_DIGITAVEL_BLOCO2",
        "LINHA_DIGITAVEL_BLOCO3", "LINHA_DIGITAVEL_BLOCO4", "LINHA_DIGITAVEL_BOLETO"}) {
    registro.Declara(coluna, false);
  }
  registro.Declara("VALOR", true);
  registro.Declara("VALOR_DOCUMENTO", true);
  registro.Declara("DATA_VENCIMENTO_BOLETO", false, Variant(EncodeDate(2020, 1, 1)));
  TCodBarFEBRABAN dados;
  ASSERT_FALSE(DecodificaCodBarFEBRABAN(kContas[5].codigo, TDateTime(0), dados).has_value());
  AplicaCodBarFEBRABAN(dados, 237, registro);
  EXPECT_EQ(registro.Valor("LINHA_DIGITAVEL_BOLETO").AsString(), kContas[5].linha);
  EXPECT_EQ(registro.Valor("VALOR").AsFloat(), 123.45);
  EXPECT_TRUE(registro.Valor("VALOR_DOCUMENTO").IsNull());  // Santander only
  // No due date in the code: the stored one stays.
  EXPECT_EQ(registro.Valor("DATA_VENCIMENTO_BOLETO").AsDateTime(), EncodeDate(2020, 1, 1));
  // The same data applied for bank 33 also fills VALOR_DOCUMENTO, which bank 237 left null.
  AplicaCodBarFEBRABAN(dados, 33, registro);
  EXPECT_EQ(registro.Valor("VALOR_DOCUMENTO").AsFloat(), 123.45);
}

}  // namespace
}  // namespace zumar
