#include "framework/Pesquisa/Condicao.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zumar::pesquisa {
namespace {

TEST(VerificaCondicao, AcceptsOneConditionInsideItsParentheses) {
  for (const char* c : {"", " \"NOME\" = 'A' ", "(\"A\" = 1) OR (\"B\" in (1, 2))",
                        "\"NOME\" like 'a;b(' ", "x = ')'"}) {
    SCOPED_TRACE(c);
    EXPECT_NO_THROW(VerificaCondicao(c));
  }
}

TEST(VerificaCondicao, RefusesWhatCouldLeaveTheCondition) {
  const std::vector<std::pair<const char*, const char*>> casos = {
      {"segunda instrução", "1 = 1; DELETE FROM ZUMAR_FIN.BANCO"},
      {"fecha o parêntese de fora", "1 = 1) UNION SELECT * FROM DUAL WHERE (1 = 1"},
      {"parêntese aberto", "(1 = 1"},
      {"comentário de linha", "1 = 1 --"},
      {"comentário de bloco", "1 = 1 /* x */"},
      {"texto sem fim", "NOME = 'abc"},
  };
  for (const auto& [nome, c] : casos) {
    SCOPED_TRACE(nome);
    EXPECT_THROW(VerificaCondicao(c), ECondicaoInvalida);
  }
}

TEST(Condicao, JoinsMemoAndExtraCondition) {
  EXPECT_EQ(Condicao(" a = 1 ", "b = 2"), "( a = 1 ) AND (b = 2)");
  EXPECT_EQ(Condicao("a = 1", "  "), "(a = 1)");
  EXPECT_EQ(Condicao("", "b = 2"), "(b = 2)");
  EXPECT_EQ(Condicao(" ", ""), "");
}

TEST(Ordenacao, QuotesEveryColumnAndKeepsDesc) {
  EXPECT_EQ(Ordenacao({"NOME", "Razão Social desc", "\"VALOR\" desc", "\"A\"\"B\""}),
            "\"NOME\",\"Razão Social\" desc,\"VALOR\" desc,\"A\"\"B\"");
  EXPECT_EQ(Ordenacao({}), "");
  EXPECT_EQ(CampoDoItem("\"Nome\" DESC"), "Nome");
}

TEST(Comando, BuildsTheStatementOnOneLine) {
  EXPECT_EQ(Comando("select * from t", "(a = 1)", "\"A\" desc"),
            "SELECT * FROM ( select * from t) X where (a = 1)/* Clausula ORDER BY */ order by "
            "\"A\" desc");
  EXPECT_EQ(Comando("select * from t", "(a = 1)", "", true),
            "SELECT * FROM ( select * from t) X where (a = 1) and 1 = 0");
  EXPECT_EQ(Comando("select * from t", "", "", true),
            "SELECT * FROM ( select * from t) X where 1 = 0");
  EXPECT_EQ(Comando("select * from t", "", ""), "SELECT * FROM ( select * from t) X");
}

TEST(ValorFormatado, QuotesTextsAndWritesDates) {
  EXPECT_EQ(ValorFormatado("D'Ávila", ftString), "'D''Ávila'");
  EXPECT_EQ(ValorFormatado("5/1/2026", ftDateTime), "TO_DATE('05/01/2026', 'DD-MM-YYYY')");
  EXPECT_EQ(ValorFormatado("10", ftFloat), "10");
  EXPECT_THROW(ValorFormatado("32/01/2026", ftDateTime), ETextoNaoEData);
}

}  // namespace
}  // namespace zumar::pesquisa
