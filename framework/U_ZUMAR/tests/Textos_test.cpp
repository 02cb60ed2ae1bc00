/*
 * Checks the text helpers: plain replacement, joining lines, replacement inside a query's SQL, and
 * switching marked blocks of that SQL off and on. The SQL tests also count the query's parameters,
 * because editing the text must keep that list right. A last test covers the choice between two
 * values by a Variant condition.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/U_ZUMAR.h"

namespace zumar {
namespace {

// Inserted text is not searched again: "aaa" with "a" replaced by "aa" gives six letters, where
// rescanning would never end. An empty search text matches nothing.
TEST(SubstituiTexto, ReplacesEveryOccurrenceWithoutRescanning) {
  struct Case {
    const char* name;
    const char* texto;
    const char* antigo;
    const char* novo;
    const char* esperado;
  };
  const Case cases[] = {
      {"no rescan", "aaa", "a", "aa", "aaaaaa"},
      {"case-sensitive", "Abc abc", "abc", "x", "Abc x"},
      {"empty old leaves text", "abc", "", "x", "abc"},
      {"removal", "*BDE*SERVER*BDE*", "*BDE*", "", "SERVER"},
      {"not found", "abc", "z", "x", "abc"},
      {"accented", "ação ação", "ç", "c", "acão acão"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SubstituiTexto(c.texto, c.antigo, c.novo), c.esperado);
  }
}

// An inner empty line still counts as a piece, so "a\n\nb" joins as "a", "" and "b" with two
// blanks between. CR LF together is a single break, and blanks left at the end are trimmed.
TEST(JuntaLinhas, TrimsEachLineAndJoinsWithBlanks) {
  struct Case {
    const char* name;
    const char* texto;
    const char* esperado;
  };
  const Case cases[] = {
      {"trailing empty line trimmed", "a\r\n b \r\n\r\n", "a b"},
      {"no line break", "  abc  ", "abc"},
      {"empty", "", ""},
      {"LF and CR alone", "a\nb\rc", "a b c"},
      {"inner empty line", "a\n\nb", "a  b"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(JuntaLinhas(c.texto), c.esperado);
  }
}

TEST(SubstituiNoSQL, ReplacesInEveryLine) {
  TQuery q;
  q.SQL.SetLines({"SELECT * FROM #ESQ#.BANCO", "JOIN #ESQ#.INDICE ON 1=1", "WHERE X = :x"});
  SubstituiNoSQL(q, "#ESQ#", "ZUMAR_FIN");
  EXPECT_EQ(q.SQL.Lines(),
            (std::vector<std::string>{"SELECT * FROM ZUMAR_FIN.BANCO",
                                      "JOIN ZUMAR_FIN.INDICE ON 1=1", "WHERE X = :x"}));
  EXPECT_EQ(q.ParamCount(), 1);
}

std::vector<std::string> Linhas(const TQuery& q) {
  return q.SQL.Lines();
}

// Switching off turns the (I) and (F) markers into (R) ones that no longer close their comments,
// so the whole block becomes one SQL comment. Colons inside are doubled so that the names are not
// read as parameters. Switching on undoes both steps.
TEST(AtivaDesativaCriterios, SwitchesBlocksOffAndOnAgain) {
  const std::vector<std::string> original = {
      "SELECT * FROM ZUMAR_FIN.TITULO_PAGAR T",
      "WHERE 1 = 1",
      "/*EMPRESA(I)*/ AND T.CODIGO_EMPRESA = :empresa /*EMPRESA(F)*/",
      "/*DATA(I)*/",
      "  AND T.DATA_VENCIMENTO BETWEEN :inicio AND :fim",
      "/*DATA(F)*/",
      "/*EMPRESA(I)*/ AND T.CODIGO_FILIAL = :empresa /*EMPRESA(F)*/",
  };
  TQuery q;
  q.SQL.SetLines(original);
  // Four markers but three names: empresa appears in two blocks and counts once.
  EXPECT_EQ(q.ParamCount(), 3);

  AtivaDesativaCriterios(q, {"EMPRESA"}, false);
  // One criterion name covers both of its blocks, and the DATA block between them keeps its lines
  // and its two parameters.
  EXPECT_EQ(Linhas(q), (std::vector<std::string>{
                           original[0], original[1],
                           "/*EMPRESA(R) AND T.CODIGO_EMPRESA = ::empresa EMPRESA(R)*/",
                           original[3], original[4], original[5],
                           "/*EMPRESA(R) AND T.CODIGO_FILIAL = ::empresa EMPRESA(R)*/"}));
  EXPECT_EQ(q.ParamCount(), 2) << "the switched-off block holds no parameter";

  // A second pass must not double the colons again, which would give "::::empresa" and could not
  // be undone in one step.
  AtivaDesativaCriterios(q, {"EMPRESA"}, false);
  EXPECT_EQ(Linhas(q)[2], "/*EMPRESA(R) AND T.CODIGO_EMPRESA = ::empresa EMPRESA(R)*/")
      << "switching off twice changes nothing";

  // This block spans three lines. The marker lines change, and the line between them only has its
  // colons doubled.
  AtivaDesativaCriterios(q, {"DATA"}, false);
  EXPECT_EQ(Linhas(q)[3], "/*DATA(R)");
  EXPECT_EQ(Linhas(q)[4], "  AND T.DATA_VENCIMENTO BETWEEN ::inicio AND ::fim");
  EXPECT_EQ(Linhas(q)[5], "DATA(R)*/");
  EXPECT_EQ(q.ParamCount(), 0);

  // Both criteria come back in one call, and the text must equal the original exactly, spaces
  // included.
  AtivaDesativaCriterios(q, {"EMPRESA", "DATA"}, true);
  EXPECT_EQ(Linhas(q), original);
  EXPECT_EQ(q.ParamCount(), 3);
}

// A block needs its start marker followed by its end marker under the given name. Otherwise the
// lines stay as they are, without even a doubled colon.
TEST(AtivaDesativaCriterios, LeavesIncompleteOrUnknownBlocksAlone) {
  struct Case {
    const char* name;
    std::vector<std::string> linhas;
    const char* criterio;
    bool ativa;
  };
  const std::vector<Case> cases = {
      {"start only", {"/*A(I)*/ AND X = :x"}, "A", false},
      {"end only", {"AND X = :x /*A(F)*/"}, "A", false},
      {"end before start", {"/*A(F)*/ AND X = :x /*A(I)*/"}, "A", false},
      {"unknown name", {"/*A(I)*/ AND X = :x /*A(F)*/"}, "B", false},
      {"already on", {"/*A(I)*/ AND X = :x /*A(F)*/"}, "A", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TQuery q;
    q.SQL.SetLines(c.linhas);
    AtivaDesativaCriterios(q, {c.criterio}, c.ativa);
    EXPECT_EQ(Linhas(q), c.linhas);
  }
}

// The condition need not be a boolean: 0 counts as false and the text "True" as true. The two
// values may differ in type, and the chosen one keeps its own.
TEST(EscolheValor, PicksByTheCondition) {
  EXPECT_EQ(EscolheValor(Variant(true), Variant(1), Variant("x")), Variant(1));
  EXPECT_EQ(EscolheValor(Variant(0), Variant(1), Variant("x")), Variant("x"));
  EXPECT_EQ(EscolheValor(Variant("True"), Variant(1), Variant(2)), Variant(1));
}

}  // namespace
}  // namespace zumar
