// Statements a careless user or an attacker might write: nesting deeper than
// the translator takes, literals out of range and constructs Oracle refuses.
// ROWNUM bounds at the edges of the number range are a table both engines
// run (the engine tests).

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/db/oracle/Oracle.h"
#include "platform/db/oracle/Parser.h"
#include "platform/db/oracle/tests/TestDb.h"

namespace zumar::oracle {
namespace {

using testing::TestDb;

std::string Repeat(std::string_view text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

// Each shape builds a statement whose deepest expression sits `levels` deep:
// the query is one level, each expression in it one more, and so is each
// parenthesis, argument, NOT, sign and further operand of a chain.
struct Shape {
  const char* name;
  std::function<std::string(int levels)> text;
};

const Shape kShapes[] = {
    {"parentheses",
     [](int n) {
       return "SELECT " + Repeat("(", n - 2) + "1" + Repeat(")", n - 2) + " FROM DUAL";
     }},
    {"terms of a sum", [](int n) { return "SELECT 1" + Repeat(" + 1", n - 2) + " FROM DUAL"; }},
    {"conditions joined by AND",
     [](int n) { return "SELECT 1 FROM DUAL WHERE 1 = 1" + Repeat(" AND 1 = 1", n - 3); }},
    {"NVL inside NVL",
     [](int n) {
       return "SELECT " + Repeat("NVL(", n - 2) + "1" + Repeat(", 0)", n - 2) + " FROM DUAL";
     }},
    {"NOT NOT",
     [](int n) { return "SELECT 1 FROM DUAL WHERE " + Repeat("NOT ", n - 3) + "1 = 1"; }},
    {"minus signs", [](int n) { return "SELECT " + Repeat("- ", n - 2) + "1 FROM DUAL"; }},
    {"subqueries in FROM",
     [](int n) {
       return Repeat("SELECT * FROM (", n - 2) + "SELECT 1 FROM DUAL" + Repeat(")", n - 2);
     }},
    {"PL/SQL expression",
     [](int n) {
       return "DECLARE V NUMBER; BEGIN V := " + Repeat("(", n - 2) + "1" + Repeat(")", n - 2) +
              "; END;";
     }},
    {"PL/SQL sum",
     [](int n) { return "DECLARE V NUMBER; BEGIN V := 1" + Repeat(" + 1", n - 2) + "; END;"; }},
    {"PL/SQL blocks in blocks",
     [](int n) { return Repeat("BEGIN ", n) + "NULL;" + Repeat(" END;", n); }},
};

TEST(Hostile, NestingUpToTheLimitTranslates) {
  for (const auto& shape : kShapes) {
    SCOPED_TRACE(shape.name);
    TestDb db;
    EXPECT_NO_THROW(Translate(db.get(), shape.text(kMaxExpressionDepth)));
  }
}

TEST(Hostile, NestingPastTheLimitIsRefusedWithItsOwnMessage) {
  const std::string message = "Construção não suportada: expressão aninhada além de " +
                              std::to_string(kMaxExpressionDepth) + " níveis";
  for (const auto& shape : kShapes) {
    SCOPED_TRACE(shape.name);
    TestDb db;
    try {
      Translate(db.get(), shape.text(kMaxExpressionDepth + 1));
      ADD_FAILURE() << "not refused";
    } catch (const TranslationError& e) {
      EXPECT_EQ(std::string(e.what()).rfind(message, 0), 0u) << e.what();
    }
  }
}

TEST(Hostile, FarPastTheLimitIsRefusedToo) {
  const Shape shapes[] = {
      {"2,500 parentheses", [](int) { return kShapes[0].text(2500); }},
      {"1,500 terms", [](int) { return kShapes[1].text(1500); }},
      {"2,000 NVL", [](int) { return kShapes[3].text(2000); }},
      {"20,000 NOT", [](int) { return kShapes[4].text(20000); }},
  };
  for (const auto& shape : shapes) {
    SCOPED_TRACE(shape.name);
    TestDb db;
    EXPECT_THROW(Translate(db.get(), shape.text(0)), TranslationError);
  }
}

TEST(Hostile, LongChainsAtTheLimitRunOnTheEngine) {
  TestDb db;
  EXPECT_EQ(db.Rows(kShapes[1].text(kMaxExpressionDepth)),
            (std::vector<std::string>{std::to_string(kMaxExpressionDepth - 1)}));
  EXPECT_EQ(db.Rows(kShapes[2].text(kMaxExpressionDepth)), (std::vector<std::string>{"1"}));
}

TEST(Hostile, RefusedStatementsNameWhatIsWrong) {
  struct Case {
    const char* name;
    const char* oracle;
    const char* message;  // how the error starts
  } cases[] = {
      {"number past the range", "SELECT 1 FROM DUAL WHERE ROWNUM <= 1e400",
       "Número fora do intervalo: 1e400"},
      {"number below the range", "SELECT 1e-400 FROM DUAL", "Número fora do intervalo: 1e-400"},
      {"position past the integers", "SELECT SUBSTR('abc', 99999999999999999999) FROM DUAL",
       "Número fora do intervalo: 99999999999999999999"},
      {"length past the integers", "SELECT SUBSTR('abc', 1, 4294967296) FROM DUAL",
       "Número fora do intervalo: 4294967296"},
      {"delete by row number", "DELETE FROM T.R WHERE ROWNUM < 2",
       "Construção não suportada: ROWNUM em DELETE"},
      {"update by row number", "UPDATE T.R SET ID = 0 WHERE ROWNUM < 2",
       "Construção não suportada: ROWNUM em UPDATE"},
      {"row number written by update", "UPDATE T.R SET ID = ROWNUM",
       "Construção não suportada: ROWNUM em UPDATE"},
      {"outer mark in the select list", "SELECT A.ID(+) FROM T.R A, T.S B WHERE A.ID = B.ID",
       "Construção não suportada: (+) na lista do SELECT"},
      {"outer mark in a delete", "DELETE FROM T.R A WHERE A.ID(+) = 1",
       "Construção não suportada: (+) em DELETE"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestDb db;
    db.Raw("CREATE TABLE T__R (ID NUMBER(4)); CREATE TABLE T__S (ID NUMBER(4));");
    try {
      Translate(db.get(), c.oracle);
      ADD_FAILURE() << "not refused";
    } catch (const TranslationError& e) {
      EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
    }
  }
}

}  // namespace
}  // namespace zumar::oracle
