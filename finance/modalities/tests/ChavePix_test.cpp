#include "finance/modalities/ChavePix.h"

#include <gtest/gtest.h>

#include <set>

namespace zumar {
namespace {

TEST(ChavePix, TypesTableHasUniqueIndicesAndCodes) {
  std::set<int> indices;
  std::set<std::string_view> codigos;
  for (const auto& tipo : kTiposChavePix) {
    EXPECT_TRUE(indices.insert(tipo.indice).second);
    EXPECT_TRUE(codigos.insert(tipo.codigo).second);
  }
  EXPECT_EQ(TipoChavePorCodigo("03")->legenda, "CPF/CNPJ");
  EXPECT_EQ(TipoChavePorCodigo("06"), nullptr);
}

TEST(ChavePix, MaximumLengthPerType) {
  EXPECT_EQ(TamanhoMaximoChavePix(0), 14);
  EXPECT_EQ(TamanhoMaximoChavePix(1), 77);
  EXPECT_EQ(TamanhoMaximoChavePix(2), 14);
  EXPECT_EQ(TamanhoMaximoChavePix(3), 36);
  EXPECT_EQ(TamanhoMaximoChavePix(4), 36);
  EXPECT_EQ(TamanhoMaximoChavePix(-1), 36);
}

TEST(ChavePix, Typing) {
  struct Caso {
    const char* name;
    int indice;
    const char* atual;
    char tecla;
    bool aceita;
    const char* texto;
  };
  const Caso casos[] = {
      {"telephone letter discarded", 0, "", 'a', false, ""},
      {"telephone first digit alone", 0, "", '1', true, ""},
      {"telephone second digit adds +55", 0, "1", '1', true, "+551"},
      {"telephone backspace on one digit", 0, "1", 8, true, "+551"},
      {"telephone discarded key still adds +55", 0, "1", 'x', false, "+551"},
      {"telephone longer text untouched", 0, "+5511", '9', true, "+5511"},
      {"telephone starts with +", 0, "", '+', true, ""},
      {"telephone + later discarded", 0, "+55", '+', false, "+55"},
      {"telephone 55 typed is the country code", 0, "5", '5', true, "5"},
      {"CPF/CNPJ letter discarded", 2, "123", 'a', false, "123"},
      {"CPF/CNPJ control character discarded", 2, "123", '\r', false, "123"},
      {"CPF/CNPJ digit", 2, "1", '2', true, "1"},
      {"e-mail takes anything", 1, "a", '@', true, "a"},
      {"random key takes letters", 3, "", 'x', true, ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    const auto r = TeclaChave(c.indice, c.atual, c.tecla);
    EXPECT_EQ(r.aceita, c.aceita);
    EXPECT_EQ(r.texto, c.texto);
  }
}

TEST(ChavePix, LeavingTheKey) {
  struct Caso {
    const char* name;
    int indice;
    const char* chave;
    std::string_view mensagem;
    const char* resultado;
  };
  const Caso casos[] = {
      {"CPF 11", 2, "11144477735", "", "11144477735"},
      {"CNPJ 14", 2, "11222333000181", "", "11222333000181"},
      {"blanks around not counted", 2, "  11144477735 ", "", "  11144477735 "},
      {"CPF with a wrong digit", 2, "11144477736", kChaveCpfCnpjDigito, ""},
      {"CNPJ with a wrong digit", 2, "11222333000182", kChaveCpfCnpjDigito, ""},
      {"one repeated digit is no CPF", 2, "11111111111", kChaveCpfCnpjDigito, ""},
      {"12 refused", 2, "123456789012", kChaveCpfCnpjTamanho, ""},
      {"15 refused", 2, "112223330001811", kChaveCpfCnpjTamanho, ""},
      {"empty CPF passes", 2, "  ", "", "  "},
      {"e-mail with @", 1, "pagar@zumar.com.br", "", "PAGAR@ZUMAR.COM.BR"},
      {"e-mail without @", 1, "pagar.zumar.com.br", kChaveEmailIncorreta, ""},
      {"empty e-mail passes", 1, "", "", ""},
      {"e-mail of 60 characters kept whole", 1,
       "contas.a.pagar.fornecedores@agropecuariaboavista-ltda.com.br", "",
       "CONTAS.A.PAGAR.FORNECEDORES@AGROPECUARIABOAVISTA-LTDA.COM.BR"},
      {"e-mail longer than 77", 1,
       "contas.a.pagar.fornecedores.da.matriz.e.filiais@agropecuariaboavista-ltda.com.br",
       "Chave PIX do tipo E-mail inválida!", ""},
      {"e-mail with two @", 1, "pagar@zumar@com.br", "Chave PIX do tipo E-mail inválida!", ""},
      {"e-mail without a domain dot", 1, "pagar@zumar", "Chave PIX do tipo E-mail inválida!", ""},
      {"e-mail without a name", 1, "@zumar.com.br", "Chave PIX do tipo E-mail inválida!", ""},
      {"random key as a UUID, upper case", 3, "123e4567-e89b-12d3-a456-426614174000", "",
       "123E4567-E89B-12D3-A456-426614174000"},
      {"random key that is no UUID", 3, "1a2b-ç", "Chave PIX do tipo Chave Aleatória inválida!",
       ""},
      {"telephone typed with +55", 0, "+5511987654321", "", "+5511987654321"},
      {"telephone typed with 55", 0, "5511987654321", "", "+5511987654321"},
      {"telephone without the country code gets it", 0, "1133334444", "", "+551133334444"},
      {"telephone with the area code 55", 0, "55987654321", "", "+5555987654321"},
      {"telephone with letters", 0, "abc", kChaveTelefoneInvalida, ""},
      {"telephone of another country", 0, "+14155550100", kChaveTelefoneInvalida, ""},
      {"telephone too short", 0, "+55119876", kChaveTelefoneInvalida, ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    std::string chave = c.chave;
    const auto m = VerificaSaidaChavePix(c.indice, chave);
    if (c.mensagem.empty()) {
      EXPECT_FALSE(m.has_value());
      EXPECT_EQ(chave, c.resultado);
    } else {
      ASSERT_TRUE(m.has_value());
      EXPECT_EQ(m->texto, c.mensagem);
      EXPECT_EQ(chave, c.chave);  // kept as typed until corrected
    }
  }
}

TEST(ChavePix, LeavingByStoredCode) {
  std::string chave = "semarroba";
  EXPECT_TRUE(VerificaSaidaChavePixPorCodigo("02", chave).has_value());
  chave = "semarroba";
  EXPECT_TRUE(VerificaSaidaChavePixPorCodigo("04", chave).has_value());
  chave = "123e4567-e89b-12d3-a456-426614174000";
  EXPECT_FALSE(VerificaSaidaChavePixPorCodigo("04", chave).has_value());
  EXPECT_EQ(chave, "123E4567-E89B-12D3-A456-426614174000");
}

TEST(ChavePix, BanrisulSave) {
  struct Caso {
    const char* name;
    int banco;
    const char* modalidade;
    bool camara_pix;
    int tipo;
    const char* chave;
    const char* trecho;  // part of the message, "" none
  };
  const Caso casos[] = {
      {"PIX chamber on another form", 41, "01", true, -1, "", "Somente é permitido PIX"},
      {"45 without type", 41, "45", true, -1, "x", "\"Tipo PIX\""},
      {"45 e-mail without key", 41, "45", true, 1, "  ", "\"CHAVE PIX\""},
      {"45 bank data needs no key", 41, "45", true, 4, "", ""},
      {"45 with key", 41, "45", true, 0, "+5511999999999", ""},
      {"other bank not checked", 237, "01", true, -1, "", ""},
      {"no PIX chamber", 41, "01", false, -1, "", ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    const auto m = VerificaPixBanrisul(c.banco, c.modalidade, c.camara_pix, c.tipo, c.chave);
    if (std::string_view(c.trecho).empty()) {
      EXPECT_FALSE(m.has_value());
    } else {
      ASSERT_TRUE(m.has_value());
      EXPECT_NE(m->texto.find(c.trecho), std::string::npos);
      EXPECT_EQ(m->titulo, ".:: Opção Não Disponível ::.");
      EXPECT_EQ(m->icone, Icone::Informacao);
    }
  }
}

}  // namespace
}  // namespace zumar
