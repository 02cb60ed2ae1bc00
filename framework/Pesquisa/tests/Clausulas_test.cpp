#include "framework/Pesquisa/Clausulas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/Exceptions.h"

namespace zumar::pesquisa {
namespace {

using Linhas = std::vector<std::string>;

struct CasoPredicado {
  const char* name;
  const char* operador;
  TCaixa caixa;
  const char* palavra;
  TPredicado esperado;
};

TEST(LinhaPesquisa, OperatorTimesCaseModeGivesTextAndBoundWord) {
  const std::vector<CasoPredicado> casos = {
      {"contendo maiúsculas",
       "Contendo",
       TCaixa::Maiusculas,
       " ação ",
       {"WHERE Upper(\"Nome\") LIKE :WordSearch", "%AÇÃO%"}},
      {"contendo minúsculas",
       "Contendo",
       TCaixa::Minusculas,
       "AÇÃO",
       {"WHERE Lower(\"Nome\") LIKE :WordSearch", "%ação%"}},
      {"contendo idêntico",
       "Contendo",
       TCaixa::Identico,
       "Ação",
       {"WHERE \"Nome\" LIKE :WordSearch", "%Ação%"}},
      {"iniciado maiúsculas",
       "Iniciado",
       TCaixa::Maiusculas,
       "ab",
       {"WHERE Upper(\"Nome\") LIKE :WordSearch", "AB%"}},
      {"iniciado minúsculas",
       "Iniciado",
       TCaixa::Minusculas,
       "AB",
       {"WHERE Lower(\"Nome\") LIKE :WordSearch", "ab%"}},
      {"iniciado idêntico",
       "Iniciado",
       TCaixa::Identico,
       "Ab",
       {"WHERE \"Nome\" LIKE :WordSearch", "Ab%"}},
      {"finalizado maiúsculas",
       "Finalizado",
       TCaixa::Maiusculas,
       "z",
       {"WHERE Upper(\"Nome\") LIKE :WordSearch", "%Z"}},
      {"finalizado minúsculas",
       "Finalizado",
       TCaixa::Minusculas,
       "Z",
       {"WHERE Lower(\"Nome\") LIKE :WordSearch", "%z"}},
      {"finalizado idêntico",
       "Finalizado",
       TCaixa::Identico,
       "Z",
       {"WHERE \"Nome\" LIKE :WordSearch", "%Z"}},
      {"igual", "=", TCaixa::Maiusculas, "x", {"WHERE Upper(\"Nome\") = :WordSearch", "X"}},
      {"menor", "<", TCaixa::Identico, "x", {"WHERE \"Nome\" < :WordSearch", "x"}},
      {"menor igual", "<=", TCaixa::Identico, "x", {"WHERE \"Nome\" <= :WordSearch", "x"}},
      {"maior", ">", TCaixa::Minusculas, "X", {"WHERE Lower(\"Nome\") > :WordSearch", "x"}},
      {"maior igual", ">=", TCaixa::Identico, "x", {"WHERE \"Nome\" >= :WordSearch", "x"}},
      {"diferente", "<>", TCaixa::Identico, " x ", {"WHERE \"Nome\" <> :WordSearch", "x"}},
      {"apóstrofo fica no valor",
       "Contendo",
       TCaixa::Identico,
       "D'Ávila",
       {"WHERE \"Nome\" LIKE :WordSearch", "%D'Ávila%"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(LinhaPesquisa("Nome", c.caixa, c.operador, c.palavra), c.esperado);
  }
}

TEST(LinhaPesquisa, RefusesOperatorsTheListsDoNotOffer) {
  for (const char* op : {"", "LIKE", "contendo", "= 1 OR 1", "!="}) {
    SCOPED_TRACE(op);
    EXPECT_THROW(LinhaPesquisa("Nome", TCaixa::Identico, op, "x"), Exception);
  }
}

TEST(NomeEntreAspas, DoublesInnerQuotes) {
  EXPECT_EQ(NomeEntreAspas("Razão Social"), "\"Razão Social\"");
  EXPECT_EQ(NomeEntreAspas("a\"b"), "\"a\"\"b\"");
  EXPECT_EQ(NomeSemAspas(" \"a\"\"b\" "), "a\"b");
  EXPECT_EQ(NomeSemAspas("NOME"), "NOME");
  EXPECT_EQ(TextoEntreApostrofos("D'Ávila"), "'D''Ávila'");
}

struct CasoColoca {
  const char* name;
  Linhas antes;
  Linhas depois;
};

TEST(ColocaCondicao, ReplacesAnEarlierSearchAtTheMarker) {
  const std::vector<CasoColoca> casos = {
      {"primeira pesquisa",
       {"SELECT * FROM (", "x", ")", "/* Clausula WHERE */", "/* Clausula ORDER BY */"},
       {"SELECT * FROM (", "x", ")", "/* Clausula WHERE */", "WHERE A", "/* Clausula ORDER BY */"}},
      {"segunda pesquisa substitui a primeira",
       {"SELECT * FROM (", "x", ")", "/* Clausula WHERE */", "WHERE B", "/* Clausula ORDER BY */",
        "ORDER BY \"C\""},
       {"SELECT * FROM (", "x", ")", "/* Clausula WHERE */", "WHERE A", "/* Clausula ORDER BY */",
        "ORDER BY \"C\""}},
      {"sem marcador de ordem",
       {"s", "/* Clausula WHERE */"},
       {"s", "/* Clausula WHERE */", "WHERE A", "/* Clausula WHERE */"}},
      {"sem marcadores", {"s"}, {"s", "/* Clausula WHERE */", "WHERE A"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    Linhas l = c.antes;
    ColocaCondicao(l, "WHERE A");
    EXPECT_EQ(l, c.depois);
  }
}

TEST(OrdenaPorCampo, ReplacesEverythingFromTheLastOrderMarker) {
  Linhas l = {"s", "/* Clausula WHERE */", "WHERE A", "/* Clausula ORDER BY */", "ORDER BY \"X\""};
  OrdenaPorCampo(l, "Có\"digo");
  EXPECT_EQ(l, (Linhas{"s", "/* Clausula WHERE */", "WHERE A", "/* Clausula ORDER BY */",
                       "ORDER BY \"Có\"\"digo\""}));
}

struct CasoAlterna {
  const char* name;
  const char* sql;
  const char* campo;
  const char* esperado;
};

TEST(AlternaOrdenacao, TogglesDirectionAndKeepsTheCondition) {
  const std::vector<CasoAlterna> casos = {
      {"sem condição nem ordem", "SELECT A, B FROM T\n", "B",
       "SELECT A, B FROM T\n order by \"B\" ASC /* ORDER ASC */"},
      {"condição mantida", "SELECT A FROM T\n WHERE nome like :wordsearch \n", "A",
       "SELECT A FROM T\n  where nome like :wordsearch order by \"A\" ASC /* ORDER ASC */"},
      {"ordem do chamador trocada", "SELECT A FROM T\n  ORDER BY descricao\n", "A",
       "SELECT A FROM T\n   order by \"A\" ASC /* ORDER ASC */"},
      {"segundo clique decresce", "SELECT A FROM T where x = 1 order by \"A\" ASC /* ORDER ASC */",
       "A", "SELECT A FROM T  where x = 1 order by \"A\" DESC /* ORDER DESC */"},
      {"terceiro clique cresce",
       "SELECT A FROM T  where x = 1 order by \"A\" DESC /* ORDER DESC */", "A",
       "SELECT A FROM T   where x = 1 order by \"A\" ASC /* ORDER ASC */"},
      {"outra coluna cresce", "SELECT A FROM T order by \"B\" ASC /* ORDER ASC */", "A",
       "SELECT A FROM T  order by \"A\" ASC /* ORDER ASC */"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(AlternaOrdenacao(c.sql, c.campo), c.esperado);
  }
}

}  // namespace
}  // namespace zumar::pesquisa
