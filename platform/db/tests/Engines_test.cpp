// The dialect's semantics and statement corpus on both engines: the same
// tables of cases give the same results on the embedded SQLite and on a
// PostgreSQL server.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <ctime>
#include <fstream>

#include "platform/db/EDatabaseError.h"
#include "platform/db/oracle/Oracle.h"
#include "platform/db/oracle/tests/SemanticsCases.h"
#include "platform/db/tests/EngineDb.h"

namespace zumar::testing {
namespace {

// Runs the same Oracle statements through an EngineDb on SQLite and on PostgreSQL and compares the
// text that comes back with one expected result for both. The fixture builds a new database before
// each test body, so tests reuse table names such as T.N and T.R with different columns. A typical
// test creates its tables, fills them through Exec and reads them through Rows or Value, going to
// the raw engine only for transactions, routines and session settings. The derived fixtures Orders
// and TextNumber extend SetUp with shared rows, and the last test only translates a corpus of
// statements.
class Engines : public ::testing::TestWithParam<EngineKind> {
 protected:
  void SetUp() override {
    std::string reason;
    // GTEST_SKIP returns from this function at once, so db stays null when the engine cannot run.
    // GoogleTest then leaves out the test body, but a derived SetUp carries on after calling this
    // one and has to check db itself.
    if (!EngineDb::Available(GetParam(), reason)) GTEST_SKIP() << reason;
    db = std::make_unique<EngineDb>(GetParam());
  }
  bool Server() const { return GetParam() == EngineKind::PostgreSQL; }
  std::unique_ptr<EngineDb> db;
};

// The namer's text becomes part of each test's name, so it has to differ between the two engines
// and keep to letters, digits and underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Both, Engines,
                         ::testing::Values(EngineKind::SQLite, EngineKind::PostgreSQL),
                         EngineNamer());

TEST_P(Engines, ExpressionsGiveOraclesValues) {
  for (const auto& c : oracle::testing::kExpressionCases) {
    SCOPED_TRACE(c.expression);
    // Value throws when a statement is refused. Catching it inside the loop turns one bad
    // expression into one failure and lets the rest of the table run.
    try {
      EXPECT_EQ(db->Value(std::string("SELECT ") + c.expression + " FROM DUAL"), c.oracle_value);
    } catch (const std::exception& e) {
      ADD_FAILURE() << e.what();
    }
  }
}

// SQLite's own LIKE ignores ASCII case by default, so 'b%' would match 'Banco' there if the
// operator were passed on unchanged.
TEST_P(Engines, LikeIsCaseSensitive) {
  EXPECT_EQ(db->Value("SELECT COUNT(*) FROM DUAL WHERE 'Banco' LIKE 'b%'"), "0");
  EXPECT_EQ(db->Value("SELECT COUNT(*) FROM DUAL WHERE 'Banco' LIKE 'B%'"), "1");
}

// Each expression has to raise an error and not yield NULL or a guess. SQLite by itself gives NULL
// for 1 / 0. 31 February does not exist, 2023 has no day 366, and FEB is refused although it is
// the English month name.
TEST_P(Engines, BadConversionsAreErrors) {
  for (const char* expr :
       {"TO_DATE('31/02/2024', 'DD/MM/YYYY')", "TO_NUMBER('abc')", "TO_NUMBER('1.234,5')", "1 / 0",
        "TO_CHAR(SYSDATE, 'DD XX')", "TO_DATE('05-FEB-2024', 'DD-MON-YYYY')",
        "TO_DATE('05-xyz-2024', 'DD-MON-YYYY')", "TO_DATE('532024', 'DDMMYYYY')",
        "TO_DATE('05/03/2024 x', 'DD/MM/YYYY')", "TO_DATE('2023 366', 'YYYY DDD')",
        "TO_DATE('3 05/03/2024', 'D DD/MM/YYYY')", "TO_CHAR(1, '9.9EEEE')",
        "TO_CHAR(5, 'FM9', 'NLS_ISO_CURRENCY = BRAZIL')",
        "TO_CHAR(SYSDATE, 'MONTH', 'NLS_DATE_LANGUAGE = FRENCH')"}) {
    SCOPED_TRACE(expr);
    EXPECT_THROW(db->Value(std::string("SELECT ") + expr + " FROM DUAL"), EDatabaseError);
  }
}

// An NLS argument known only when the statement runs is read then.
TEST_P(Engines, BoundNlsArgumentIsHonouredOrRefused) {
  // The bound text makes the point the decimal mark and the comma the group mark, so G and D in
  // the mask turn 1234.5 into 1,234.50. The mask alone cannot tell which marks to use.
  EXPECT_EQ(db->Rows("SELECT TO_CHAR(1234.5, 'FM9G990D00', :nls) FROM DUAL",
                     {std::string("NLS_NUMERIC_CHARACTERS = '.,'")}),
            (std::vector<std::string>{"1,234.50"}));
  // A parameter the number conversion does not accept has to raise an error even when it arrives
  // as a bind, not be silently ignored.
  EXPECT_THROW(db->Rows("SELECT TO_CHAR(5, 'FM9', :nls) FROM DUAL",
                        {std::string("NLS_CALENDAR = 'Persian'")}),
               EDatabaseError);
}

// A trailing blank counts in a VARCHAR2 comparison: the stored 'a ' differs from 'a' under =, IN
// and DECODE alike. This is the opposite of what the CHAR columns of the next test do.
TEST_P(Engines, Varchar2ColumnsCompareWithoutPadding) {
  db->CreateTable("T.V", "V VARCHAR2(5)");
  db->Exec("INSERT INTO T.V VALUES ('a ')");
  EXPECT_EQ(db->Value("SELECT COUNT(*) FROM T.V WHERE V = 'a'"), "0");
  EXPECT_EQ(db->Value("SELECT COUNT(*) FROM T.V WHERE V = 'a '"), "1");
  EXPECT_EQ(db->Value("SELECT COUNT(*) FROM T.V WHERE V IN ('a', 'b')"), "0");
  EXPECT_EQ(db->Value("SELECT DECODE(V, 'a', 'sim', 'não') FROM T.V"), "não");
}

// A CHAR(3) value is padded to three characters however it is written: by a literal, a bind or an
// UPDATE. Against literals, trailing blanks do not count, so 'ab', 'ab ' and 'ab  ' all find row
// 1. Against a VARCHAR2 column or a bound text they do count: row 2 holds 'b  ' in C and 'b' in V,
// and neither C = V nor C = :v finds it.
TEST_P(Engines, CharColumnsKeepTheirValuesPaddedAndCompareBlankPadded) {
  db->CreateTable("T.C", "ID NUMBER(4), C CHAR(3), V VARCHAR2(3), U CHAR(1)");
  db->Exec("INSERT INTO T.C (ID, C, V, U) VALUES (1, 'a', 'a', 'S')");
  db->Exec("INSERT INTO T.C VALUES (2, :c, 'b', 'N')", {std::string("b")});
  db->Exec("UPDATE T.C SET C = 'ab' WHERE ID = 1");
  struct Case {
    const char* query;
    std::vector<std::string> rows;
  } cases[] = {
      {"SELECT C || '|' FROM T.C ORDER BY ID", {"ab |", "b  |"}},
      {"SELECT LENGTH(C) FROM T.C ORDER BY ID", {"3", "3"}},
      {"SELECT ID FROM T.C WHERE C = 'ab'", {"1"}},
      {"SELECT ID FROM T.C WHERE C = 'ab '", {"1"}},
      {"SELECT ID FROM T.C WHERE C = 'ab  '", {"1"}},
      {"SELECT ID FROM T.C WHERE C IN ('x', 'b') ", {"2"}},
      {"SELECT ID FROM T.C WHERE C BETWEEN 'b' AND 'b'", {"2"}},
      {"SELECT DECODE(C, 'ab', 'sim', 'não') FROM T.C ORDER BY ID", {"sim", "não"}},
      {"SELECT CASE C WHEN 'b' THEN 'sim' ELSE 'não' END FROM T.C ORDER BY ID", {"não", "sim"}},
      {"SELECT ID FROM T.C WHERE C = V", {}},
      {"SELECT ID FROM T.C WHERE C = :v", {}},
      {"SELECT ID FROM T.C WHERE U = 'S'", {"1"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.query);
    // Only the query with a :v placeholder is given a value; the others run without binds. The
    // colon matters, because C = V names a column.
    const bool bound = std::string(c.query).find(":v") != std::string::npos;
    EXPECT_EQ(bound ? db->Rows(c.query, {std::string("b")}) : db->Rows(c.query), c.rows);
  }
}

// Oracle treats NULL as the largest value in a sort. PostgreSQL does the same by default, but
// SQLite puts NULL first when ascending, so the order has to be stated for it.
TEST_P(Engines, NullsLastAscendingFirstDescending) {
  db->CreateTable("T.N", "V NUMBER(4)");
  for (const char* v : {"2", "NULL", "1"})
    db->Exec(std::string("INSERT INTO T.N VALUES (") + v + ")");
  EXPECT_EQ(db->Rows("SELECT V FROM T.N ORDER BY V"),
            (std::vector<std::string>{"1", "2", "<NULL>"}));
  EXPECT_EQ(db->Rows("SELECT V FROM T.N ORDER BY V DESC"),
            (std::vector<std::string>{"<NULL>", "2", "1"}));
}

TEST_P(Engines, OuterJoinKeepsUnmatchedRows) {
  db->CreateTable("F.BANCO", "CODIGO NUMBER(4), CONTA NUMBER(4)");
  db->CreateTable("F.CONTA", "CONTA NUMBER(4), NOME VARCHAR2(10), ATIVA CHAR(1)");
  db->Exec(
      "INSERT INTO F.BANCO SELECT 1, 10 FROM DUAL UNION ALL SELECT 2, 20 FROM DUAL "
      "UNION ALL SELECT 3, NULL FROM DUAL");
  db->Exec("INSERT INTO F.CONTA VALUES (10, 'dez', 'S')");
  db->Exec("INSERT INTO F.CONTA VALUES (20, 'vinte', 'N')");
  // The (+) on ATIVA makes that test part of the join and not a filter on its result. Account 20
  // is inactive, so order 2 keeps its row with a NULL name; as a plain WHERE condition it would
  // drop the row. Bank 3 has no account and stays too.
  EXPECT_EQ(db->Rows("SELECT B.CODIGO, C.NOME FROM F.BANCO B, F.CONTA C WHERE C.CONTA(+) = "
                     "B.CONTA AND C.ATIVA(+) = 'S' ORDER BY B.CODIGO"),
            (std::vector<std::string>{"1|dez", "2|<NULL>", "3|<NULL>"}));
  // The outer join's condition names the first of several tables listed.
  EXPECT_EQ(db->Rows("SELECT B.CODIGO, C.NOME, D.CODIGO FROM F.BANCO B, F.CONTA C, F.BANCO D "
                     "WHERE C.CONTA(+) = B.CONTA AND D.CODIGO = B.CODIGO ORDER BY B.CODIGO"),
            (std::vector<std::string>{"1|dez|1", "2|vinte|2", "3|<NULL>|3"}));
}

TEST_P(Engines, NestedWindowAggregates) {
  db->CreateTable("T.W", "G NUMBER(4), V NUMBER(4)");
  for (const char* row : {"1, 5", "1, 7", "2, 3", "2, 9"})
    db->Exec(std::string("INSERT INTO T.W VALUES (") + row + ")");
  // The inner aggregates run per group and the window then runs over the groups. The minima are 5
  // and 3, so MENOR is 3 on both rows, and the counts 2 and 2 add up to a TOTAL of 4.
  EXPECT_EQ(db->Rows("SELECT G, MIN(V), MIN(MIN(V)) OVER () MENOR, SUM(COUNT(*)) OVER () TOTAL "
                     "FROM T.W GROUP BY G ORDER BY G"),
            (std::vector<std::string>{"1|5|3|4", "2|3|3|4"}));
}

TEST_P(Engines, MinusAndUnion) {
  db->CreateTable("T.A", "V NUMBER(4)");
  for (const char* v : {"1", "2", "3"}) db->Exec(std::string("INSERT INTO T.A VALUES (") + v + ")");
  // Neither SQLite nor PostgreSQL has a MINUS operator; their word for it is EXCEPT. The ORDER BY
  // 1 belongs to the whole combined query, not to its second half.
  EXPECT_EQ(db->Rows("SELECT V FROM T.A MINUS SELECT 2 FROM DUAL ORDER BY 1"),
            (std::vector<std::string>{"1", "3"}));
  EXPECT_EQ(db->Rows("SELECT V FROM T.A WHERE V = 1 UNION ALL SELECT 9 FROM DUAL"),
            (std::vector<std::string>{"1", "9"}));
}

TEST_P(Engines, RownumCountsBeforeOrderBy) {
  db->CreateTable("T.R", "ID NUMBER(4), NOME VARCHAR2(10)");
  for (const char* row : {"3, 'c'", "1, 'a'", "2, 'b'"})
    db->Exec(std::string("INSERT INTO T.R VALUES (") + row + ")");
  // Oracle takes the first two rows as stored, then sorts them.
  EXPECT_EQ(db->Rows("SELECT ID FROM T.R WHERE ROWNUM <= 2 ORDER BY ID"),
            (std::vector<std::string>{"1", "3"}));
  EXPECT_EQ(db->Rows("SELECT ROWNUM, NOME FROM T.R WHERE ROWNUM = 1"),
            (std::vector<std::string>{"1|c"}));
  // Numbers are given in stored order, c, a, b, and stay with their rows through the sort.
  // Numbering after the sort would give 1|a, 2|b, 3|c.
  EXPECT_EQ(db->Rows("SELECT ROWNUM, NOME FROM T.R ORDER BY NOME"),
            (std::vector<std::string>{"2|a", "3|b", "1|c"}));
}

// ROWNUM is a whole number from 1 up, so "< x" admits the whole numbers below x and "<= x" those
// up to x. Both < 2.5 and < 3 therefore admit two rows, while < .5 admits none. Bounds such as
// 1e19 exceed a 64-bit integer and must admit all five rows instead of overflowing.
TEST_P(Engines, RownumBoundsAdmitTheRowsOracleAdmits) {
  struct Case {
    const char* name;
    const char* condition;
    std::size_t rows;
  } cases[] = {
      {"below one", "ROWNUM < 1", 0},
      {"below two and a half", "ROWNUM < 2.5", 2},
      {"up to two and a half", "ROWNUM <= 2.5", 2},
      {"below three", "ROWNUM < 3", 2},
      {"up to zero", "ROWNUM <= 0", 0},
      {"below a half", "ROWNUM < .5", 0},
      {"largest integer", "ROWNUM <= 9223372036854775807", 5},
      {"beyond the integers", "ROWNUM <= 1e19", 5},
      {"below 1e30", "ROWNUM < 1e30", 5},
      {"two bounds, the tighter wins", "ROWNUM < 1e30 AND ROWNUM <= 3", 3},
  };
  db->CreateTable("T.R", "ID NUMBER(4)");
  for (const char* id : {"1", "2", "3", "4", "5"})
    db->Exec(std::string("INSERT INTO T.R VALUES (") + id + ")");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      EXPECT_EQ(db->Rows(std::string("SELECT ID FROM T.R WHERE ") + c.condition).size(), c.rows);
    } catch (const std::exception& e) {
      ADD_FAILURE() << e.what();
    }
  }
}

// Oracle numbers the rows as it reads them, before grouping: the aggregates
// are made of the rows the bound admits.
TEST_P(Engines, RownumCutsTheRowsBeforeTheyAreGrouped) {
  struct Case {
    const char* name;
    const char* sql;
    std::vector<std::string> rows;
  } cases[] = {
      {"count and sum of the first row",
       "SELECT COUNT(*), SUM(ID) FROM T.G WHERE ROWNUM < 2",
       {"1|14"}},
      {"a count of no rows is one row", "SELECT COUNT(*) FROM T.G WHERE ROWNUM < 0", {"0"}},
      {"the existence test", "SELECT COUNT(*) FROM T.G WHERE EMPRESA = 2 AND ROWNUM = 1", {"1"}},
      {"groups of the first three rows",
       "SELECT EMPRESA, COUNT(*) FROM T.G WHERE ROWNUM <= 3 GROUP BY EMPRESA ORDER BY EMPRESA",
       {"1|2", "2|1"}},
      {"the condition filters before the cut",
       "SELECT E.EMPRESA, MAX(E.ID) FROM T.G E WHERE E.ID > 12 AND ROWNUM <= 2 "
       "GROUP BY E.EMPRESA HAVING COUNT(*) > 0 ORDER BY 1",
       {"1|14", "2|13"}},
      {"from the dual table", "SELECT COUNT(*) FROM DUAL WHERE ROWNUM <= 5", {"1"}},
      {"no bound", "SELECT EMPRESA, COUNT(*) FROM T.G GROUP BY EMPRESA ORDER BY 1", {"1|4", "2|1"}},
      {"an analytic count of the first three rows",
       "SELECT COUNT(*) OVER () FROM T.G WHERE ROWNUM <= 3",
       {"3", "3", "3"}},
      {"the row number beside an analytic count",
       "SELECT ROWNUM, COUNT(*) OVER () FROM T.G WHERE ROWNUM <= 2",
       {"1|2", "2|2"}},
      {"an analytic sum of the first rows, then sorted",
       "SELECT ID, SUM(ID) OVER () FROM T.G WHERE ROWNUM <= 2 ORDER BY ID",
       {"11|25", "14|25"}},
  };
  db->CreateTable("T.G", "ID NUMBER(4), EMPRESA NUMBER(4)");
  // The insertion order decides which rows a bound admits. The first two IDs are 14 and 11, giving
  // the sum 25; the first three rows hold EMPRESA 1 twice and 2 once. With ID > 12 the rows left
  // are 14, 13 and 15, so a bound of two keeps 14 for EMPRESA 1 and 13 for EMPRESA 2.
  for (const char* row : {"14, 1", "11, 1", "13, 2", "12, 1", "15, 1"})
    db->Exec(std::string("INSERT INTO T.G VALUES (") + row + ")");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      EXPECT_EQ(db->Rows(c.sql), c.rows);
    } catch (const std::exception& e) {
      ADD_FAILURE() << e.what();
    }
  }
}

// The rows of a join come in no order Oracle promises: a cut before the
// analytic functions over them is refused, naming the construct.
TEST_P(Engines, RownumBeforeAnalyticFunctionsOfAJoinIsRefused) {
  db->CreateTable("T.J", "ID NUMBER(4)");
  try {
    db->Rows("SELECT COUNT(*) OVER () FROM T.J A, T.J B WHERE A.ID = B.ID AND ROWNUM <= 2");
    // Reached only when the statement ran without an exception, which counts as a failure here.
    ADD_FAILURE() << "translated";
  } catch (const std::exception& e) {
    // An exception alone is not enough: its message has to contain this text, so an unrelated
    // error, such as a missing table, does not pass for the refusal.
    EXPECT_NE(std::string(e.what()).find(
                  "Construção não suportada: ROWNUM com função analítica sobre mais de uma tabela"),
              std::string::npos)
        << e.what();
  }
}

// A number drawn is spent even if the work is undone: 11 is taken inside the transaction, and
// after the ROLLBACK the next is 12. A counter stored as an ordinary row of the same transaction
// would give 11 again. The lower-case name reaches the same sequence, and CURRVAL repeats 12
// without drawing another.
TEST_P(Engines, SequencesKeepNumbersDrawnInRolledBackWork) {
  db->CreateSequence("ZUMAR_FIN.SQ_TITULO_PAGAR", 10);
  EXPECT_EQ(db->Value("SELECT ZUMAR_FIN.SQ_TITULO_PAGAR.NEXTVAL FROM DUAL"), "10");
  db->Engine().ExecDirect("BEGIN");
  EXPECT_EQ(db->Value("SELECT ZUMAR_FIN.SQ_TITULO_PAGAR.NEXTVAL FROM DUAL"), "11");
  db->Engine().ExecDirect("ROLLBACK");
  EXPECT_EQ(db->Value("SELECT zumar_fin.sq_titulo_pagar.nextval FROM DUAL"), "12");
  EXPECT_EQ(db->Value("SELECT ZUMAR_FIN.SQ_TITULO_PAGAR.CURRVAL FROM DUAL"), "12");
  EXPECT_THROW(db->Value("SELECT ZUMAR_FIN.SQ_NADA.NEXTVAL FROM DUAL"), EDatabaseError);
}

// A bind nothing in the statement types is a date or a number by the value
// it holds.
TEST_P(Engines, ArithmeticOnBoundDatesFollowsTheValues) {
  // Three values serve seven placeholders, because a repeated name shares one value. The truncated
  // dates are 9 days apart, and adding 1 to :a moves it a day and keeps 15:00. The multiplication
  // by 0 makes the SYSDATE term the same on whatever day the test runs. Day differences come back
  // as reals, hence 9.0, while 2 + 2 stays the integer 4.
  EXPECT_EQ(db->Rows("SELECT TRUNC(:a) - TRUNC(:b), :a + 1, (TRUNC(:a) - TRUNC(SYSDATE)) * 0, :n "
                     "+ :n FROM DUAL",
                     {std::string("2024-03-10 15:00:00"), std::string("2024-03-01 08:00:00"),
                      std::int64_t{2}}),
            (std::vector<std::string>{"9.0|2024-03-11 15:00:00|0.0|4"}));
}

TEST_P(Engines, UnknownColumnIsAnErrorNotItsOwnName) {
  db->CreateTable("ZUMAR.CONFIG_ZUMAR", "CODIGO NUMBER(5)");
  db->Exec("INSERT INTO ZUMAR.CONFIG_ZUMAR VALUES (1)");
  EXPECT_EQ(db->Value("SELECT CODIGO FROM ZUMAR.CONFIG_ZUMAR"), "1");
  EXPECT_THROW(db->Value("SELECT NAO_EXISTE FROM ZUMAR.CONFIG_ZUMAR"), EDatabaseError);
  // By default SQLite takes a double-quoted name that matches no column as a string literal, which
  // would return Nao_Existe as if it were data.
  EXPECT_THROW(db->Value("SELECT \"Nao_Existe\" FROM ZUMAR.CONFIG_ZUMAR"), EDatabaseError);
}

// What the engine knows of a table's columns goes with the table: one made
// again with other types is typed by its new columns.
TEST_P(Engines, ATableMadeAgainIsTypedByItsNewColumns) {
  db->CreateTable("ZUMAR.CONFIG_ZUMAR", "VALOR NUMBER(5)");
  db->Exec("INSERT INTO ZUMAR.CONFIG_ZUMAR VALUES (1)");
  EXPECT_EQ(db->Value("SELECT VALOR + 1 FROM ZUMAR.CONFIG_ZUMAR"), "2");
  // This text goes to the engine in its own naming: SQLite holds owner and table in one name
  // joined by two underscores, PostgreSQL as a quoted schema and table.
  db->Engine().ExecDirect(GetParam() == EngineKind::SQLite
                              ? "DROP TABLE ZUMAR__CONFIG_ZUMAR"
                              : "DROP TABLE \"ZUMAR\".\"CONFIG_ZUMAR\"");
  db->CreateTable("ZUMAR.CONFIG_ZUMAR", "VALOR DATE");
  db->Exec("INSERT INTO ZUMAR.CONFIG_ZUMAR VALUES (TO_DATE('31/12/2026', 'DD/MM/YYYY'))");
  // With VALOR now a DATE, + 1 means one day later and crosses into the new year. A remembered
  // NUMBER type would turn the same expression into plain addition.
  EXPECT_EQ(db->Value("SELECT VALOR + 1 FROM ZUMAR.CONFIG_ZUMAR WHERE VALOR IS NOT NULL"),
            "2027-01-01 00:00:00");
}

TEST_P(Engines, AllTabColumnsListsTheCatalogue) {
  db->CreateTable("ZUMAR_FIN.TITULO_PAGAR_MODALIDADE", "ID NUMBER(10), CODIGO_BARRA VARCHAR2(60)");
  // The types come back under Oracle's names and without their lengths, whatever the engine
  // stores, and COLUMN_ID follows the order of declaration.
  EXPECT_EQ(
      db->Rows("SELECT COLUMN_NAME, DATA_TYPE FROM ALL_TAB_COLUMNS WHERE OWNER = 'ZUMAR_FIN' AND "
               "TABLE_NAME = 'TITULO_PAGAR_MODALIDADE' ORDER BY COLUMN_ID"),
      (std::vector<std::string>{"ID|NUMBER", "CODIGO_BARRA|VARCHAR2"}));
}

TEST_P(Engines, EmptyTextBindsAsNull) {
  db->CreateTable("T.E", "V VARCHAR2(10)");
  // Exec returns the number of rows affected. Oracle makes no distinction between empty text and
  // NULL, so the row must then be found by IS NULL.
  EXPECT_EQ(db->Exec("INSERT INTO T.E (V) VALUES (:v)", {std::string()}), 1);
  EXPECT_EQ(db->Value("SELECT COUNT(*) FROM T.E WHERE V IS NULL"), "1");
}

// Numbers bound to a statement are Oracle's decimal numbers, which a
// function declared over them takes as they are.
TEST_P(Engines, BoundNumbersAreDecimal) {
  // PostgreSQL has round with a digit count only for numeric, not for double precision, so a real
  // bound as a double would find no such function. The half in 2.25 rounds away from zero to 2.3.
  EXPECT_EQ(db->Rows("SELECT ROUND(:v, 1) FROM DUAL", {2.25}), std::vector<std::string>{"2.3"});
  db->CreateTable("T.N", "V NUMBER(15,2)");
  db->Exec("INSERT INTO T.N (V) VALUES (:v)", {0.1});
  // 0.1 has no exact binary form, so the stored value and the bound one have to meet as the same
  // decimal for the equality to find the row.
  EXPECT_EQ(db->Rows("SELECT V FROM T.N WHERE V = :v", {0.1}).size(), 1u);
  // The rest declares a function over numeric in the server's own language, which SQLite does not
  // have. It relies on the schema T that creating T.N has brought into being.
  if (!Server()) return;
  db->Engine().ExecDirect(
      "CREATE FUNCTION \"T\".\"DOBRO\"(v numeric) RETURNS numeric LANGUAGE sql AS 'SELECT v * 2'");
  EXPECT_EQ(db->Rows("SELECT T.DOBRO(:v) FROM DUAL", {1.5}), std::vector<std::string>{"3"});
}

// An ERP routine's result is typed by the routine, not by the statement: a
// date it returns meets date arithmetic as a date, a number as a number.
TEST_P(Engines, RoutineResultsTakePartInArithmeticByTheirOwnType) {
  if (Server()) {
    db->Engine().ExecDirect(
        "CREATE SCHEMA IF NOT EXISTS \"T\"; CREATE FUNCTION \"T\".\"VENCIMENTO\"() RETURNS "
        "timestamp LANGUAGE sql AS $$ SELECT timestamp '2024-03-10' $$; CREATE FUNCTION "
        "\"T\".\"PRAZO\"() RETURNS numeric LANGUAGE sql AS $$ SELECT 3::numeric $$");
  } else {
    // SQLite has no stored routines, so C functions registered on the native connection stand for
    // them, under the joined name that the translated T.VENCIMENTO calls. Here the date is just
    // text, so only its value can show that it is one.
    auto* sqlite = static_cast<sqlite3*>(db->Engine().Native());
    sqlite3_create_function(
        sqlite, "T__VENCIMENTO", 0, SQLITE_UTF8, nullptr,
        [](sqlite3_context* cx, int, sqlite3_value**) {
          // SQLITE_STATIC tells SQLite not to copy or free the text, which is right for a string
          // literal because it lives as long as the program. The -1 means the length runs to the
          // terminating zero.
          sqlite3_result_text(cx, "2024-03-10 00:00:00", -1, SQLITE_STATIC);
        },
        nullptr, nullptr);
    sqlite3_create_function(
        sqlite, "T__PRAZO", 0, SQLITE_UTF8, nullptr,
        [](sqlite3_context* cx, int, sqlite3_value**) { sqlite3_result_int(cx, 3); }, nullptr,
        nullptr);
  }
  // The same operators mean different things by operand. Date minus date gives days, 10 March less
  // 1 March being 9.0. Date plus or minus a number moves the date, and 1 March 2024 less 3 lands
  // on 27 February because of the leap day. Number minus number stays a number.
  const oracle::testing::ExpressionCase cases[] = {
      {"T.VENCIMENTO() - TO_DATE('01/03/2024', 'DD/MM/YYYY')", "9.0"},
      {"TO_DATE('15/03/2024', 'DD/MM/YYYY') - T.VENCIMENTO()", "5.0"},
      {"T.VENCIMENTO() + 1", "2024-03-11 00:00:00"},
      {"T.VENCIMENTO() - 1", "2024-03-09 00:00:00"},
      {"TO_DATE('01/03/2024', 'DD/MM/YYYY') + T.PRAZO()", "2024-03-04 00:00:00"},
      {"TO_DATE('01/03/2024', 'DD/MM/YYYY') - T.PRAZO()", "2024-02-27 00:00:00"},
      {"T.PRAZO() - 1", "2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expression);
    try {
      EXPECT_EQ(db->Value(std::string("SELECT ") + c.expression + " FROM DUAL"), c.oracle_value);
    } catch (const std::exception& e) {
      ADD_FAILURE() << e.what();
    }
  }
  // Oracle has no sum of two dates. Nothing in the statement's text shows that both results are
  // dates, so the error has to come from their types or values.
  EXPECT_THROW(db->Value("SELECT T.VENCIMENTO() + T.VENCIMENTO() FROM DUAL"), EDatabaseError);
}

// A bind TRUNC receives takes the type of the column it is written to.
TEST_P(Engines, TruncOfABindWrittenToADateColumnTruncatesTheDate) {
  db->CreateTable("T.D", "ID NUMBER(4), D DATE");
  db->Exec("INSERT INTO T.D (ID, D) VALUES (1, TRUNC(:d))", {std::string("2024-03-05 10:20:00")});
  db->Exec("UPDATE T.D SET D = TRUNC(:d) WHERE ID = 1", {std::string("2024-03-06 11:00:00")});
  // The UPDATE wrote last, so the text shows 6 March with its 11:00 cut to midnight. The time is
  // in the mask because a date left untruncated would look the same without it.
  EXPECT_EQ(db->Rows("SELECT TO_CHAR(D, 'DD/MM/YYYY HH24:MI:SS') FROM T.D"),
            std::vector<std::string>{"06/03/2024 00:00:00"});
}

// Every date mask of digits only, which the server writes with its own
// to_char, gives Oracle's text; a NULL date gives NULL, and a mask with a
// name in it still goes through the dialect's formatting.
TEST_P(Engines, DigitDateMasksWriteOraclesText) {
  db->CreateTable("T.D", "ID NUMBER(4), D DATE");
  db->Exec("INSERT INTO T.D (ID, D) VALUES (1, :d)", {std::string("2024-03-05 08:07:09")});
  db->Exec("INSERT INTO T.D (ID, D) VALUES (2, NULL)");
  // The stored moment has single-digit day, month, hour, minute and second, so a mask that lost
  // its leading zeros would show. DD/MON/YYYY is the one mask here with a name in it.
  const struct {
    const char* mask;
    const char* text;
  } cases[] = {
      {"DD/MM/YYYY", "05/03/2024"},
      {"DD/MM/YYYY HH24:MI:SS", "05/03/2024 08:07:09"},
      {"DD/MM/YYYY HH24:MI", "05/03/2024 08:07"},
      {"HH24:MI", "08:07"},
      {"HH24:MI:SS", "08:07:09"},
      {"YYYY-MM-DD", "2024-03-05"},
      {"DD-MM-YYYY", "05-03-2024"},
      {"MM/YYYY", "03/2024"},
      {"YYYY", "2024"},
      {"MM", "03"},
      {"DD", "05"},
      {"DD/MON/YYYY", "05/MAR/2024"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mask);
    EXPECT_EQ(db->Rows(std::string("SELECT ID, TO_CHAR(D, '") + c.mask + "') FROM T.D ORDER BY ID"),
              (std::vector<std::string>{std::string("1|") + c.text, "2|<NULL>"}));
    // MAX(D) is an expression and not a bare column, yet it has to be known as a date for the mask
    // to apply. The NULL row does not take part in the maximum.
    EXPECT_EQ(db->Value(std::string("SELECT TO_CHAR(MAX(D), '") + c.mask + "') FROM T.D"), c.text);
  }
  EXPECT_EQ(db->Rows("SELECT TO_CHAR(TO_DATE(:d, 'YYYY-MM-DD HH24:MI:SS'), 'DD/MM/YYYY') FROM DUAL",
                     {std::string("2024-12-31 23:59:59")}),
            std::vector<std::string>{"31/12/2024"});
}

// Oracle sums the numbers a text column holds.
TEST_P(Engines, SumOfATextColumnAddsItsNumbers) {
  db->CreateTable("T.H", "C VARCHAR2(10)");
  db->Exec("INSERT INTO T.H VALUES ('1.5')");
  db->Exec("INSERT INTO T.H VALUES ('2')");
  // PostgreSQL has no sum over text, so the column has to be converted first: 1.5 and 2 give 3.5.
  EXPECT_EQ(db->Rows("SELECT SUM(C) FROM T.H"), std::vector<std::string>{"3.5"});
}

// TO_CHAR with a mask of a function's result the statement cannot type:
// the server picks the conversion by the result's type.
TEST_P(Engines, ToCharMasksAServerFunctionsResult) {
  if (!Server()) return;
  // No table is created in this test, so nothing else has made the schema the two functions go
  // into.
  db->Engine().ExecDirect("CREATE SCHEMA \"T\"");
  db->Engine().ExecDirect(
      "CREATE FUNCTION \"T\".\"METADE\"(v numeric) RETURNS numeric LANGUAGE sql AS "
      "'SELECT v / 2'");
  db->Engine().ExecDirect(
      "CREATE FUNCTION \"T\".\"VESPERA\"(v timestamp) RETURNS timestamp LANGUAGE sql AS "
      "'SELECT v - INTERVAL ''1 day'''");
  // Half of 3 is 1.5, written with a comma because that is the decimal mark when no NLS argument
  // is given. The day before 1 March 2024 is 29 February. One TO_CHAR thus formats a number and
  // the other a date, chosen by what each function returns.
  EXPECT_EQ(db->Rows("SELECT TO_CHAR(T.METADE(3), 'FM990D00'), "
                     "TO_CHAR(T.VESPERA(TO_DATE('01/03/2024', 'DD/MM/YYYY')), 'DD/MM/YYYY') "
                     "FROM DUAL"),
            std::vector<std::string>{"1,50|29/02/2024"});
}

// Adds whole days of 86400 seconds to the present moment and writes the date in the machine's
// local zone, the form the SYSDATE query below returns. Making days a time_t first keeps the
// multiplication out of int.
std::string LocalDateInDays(int days) {
  const std::time_t moment = std::time(nullptr) + std::time_t{days} * 86400;
  std::tm local{};
  localtime_r(&moment, &local);
  char text[16];
  std::strftime(text, sizeof text, "%Y-%m-%d", &local);
  return text;
}

TEST_P(Engines, SessionSetsUserAndClock) {
  oracle::SessionSettings session;
  // The apostrophe would end a quoted literal early if the name were put into SQL without doubling
  // it, and the accented letter checks that the text keeps its encoding.
  session.user = "D'ÁVILA";
  session.uid = 7;
  session.clock_offset_days = 3;
  db->Engine().SetSession(session);
  EXPECT_EQ(db->Value("SELECT USER FROM DUAL"), "D'ÁVILA");
  EXPECT_EQ(db->Value("SELECT UID FROM DUAL"), "7");
  EXPECT_EQ(db->Value("SELECT TO_CHAR(TRUNC(SYSDATE), 'YYYY-MM-DD') FROM DUAL"),
            LocalDateInDays(3));
}

class Orders : public Engines {
 protected:
  void SetUp() override {
    Engines::SetUp();
    // The base SetUp returns normally after a skip, so without this check the inserts would use a
    // null db.
    if (!db) return;
    db->CreateTable("V.PEDIDO", "ID NUMBER(4), CLIENTE NUMBER(4), VALOR NUMBER(15,2), DATA DATE");
    db->CreateTable("V.CLIENTE", "ID NUMBER(4), NOME VARCHAR2(20), CIDADE NUMBER(4)");
    db->CreateTable("V.CIDADE", "ID NUMBER(4), NOME VARCHAR2(20)");
    // The rows are picked for their gaps. Order 4 has neither value nor date, and its client 30
    // does not exist. Further down, Bia has no city, Caio has no orders, and his city 2 is not in
    // the table. Tests below depend on these gaps, so changing a row changes several expected
    // results.
    const std::vector<std::vector<db::SqlValue>> pedidos = {
        {std::int64_t{1}, std::int64_t{10}, std::int64_t{100}, std::string("2024-01-05 00:00:00")},
        {std::int64_t{2}, std::int64_t{10}, 50.5, std::string("2024-02-10 10:00:00")},
        {std::int64_t{3}, std::int64_t{20}, std::int64_t{300}, std::string("2024-02-11 00:00:00")},
        {std::int64_t{4}, std::int64_t{30}, db::SqlValue{}, db::SqlValue{}}};
    for (const auto& row : pedidos)
      db->Exec("INSERT INTO V.PEDIDO (ID, CLIENTE, VALOR, DATA) VALUES (:1, :2, :3, :4)", row);
    db->Exec("INSERT INTO V.CLIENTE VALUES (10, 'Ana', 1)");
    db->Exec("INSERT INTO V.CLIENTE VALUES (20, 'Bia', NULL)");
    db->Exec("INSERT INTO V.CLIENTE VALUES (40, 'Caio', 2)");
    db->Exec("INSERT INTO V.CIDADE VALUES (1, 'Lins')");
  }
};

INSTANTIATE_TEST_SUITE_P(Both, Orders,
                         ::testing::Values(EngineKind::SQLite, EngineKind::PostgreSQL),
                         EngineNamer());

// Here the sort sits in a subquery, so ROWNUM counts rows already sorted. Descending order puts
// NULL first: by value the top two are order 4, with none, and order 3 with 300. By date the
// sequence is 4, 3, 2, 1, so N = 2 is order 3.
TEST_P(Orders, TopRowsOfAnOrderedSubquery) {
  EXPECT_EQ(
      db->Rows("SELECT * FROM (SELECT ID FROM V.PEDIDO ORDER BY VALOR DESC) WHERE ROWNUM <= 2"),
      (std::vector<std::string>{"4", "3"}));
  EXPECT_EQ(db->Rows("SELECT N, ID FROM (SELECT ROWNUM N, X.ID FROM (SELECT ID FROM V.PEDIDO "
                     "ORDER BY DATA DESC) X) WHERE N = 2"),
            (std::vector<std::string>{"2|3"}));
}

// A missing link must not lose the order. Order 3 finds Bia but no city; order 4 finds no client,
// so the city is matched against a NULL and stays NULL too.
TEST_P(Orders, OuterJoinChainKeepsEveryOrder) {
  EXPECT_EQ(
      db->Rows("SELECT P.ID, C.NOME, D.NOME FROM V.PEDIDO P, V.CLIENTE C, V.CIDADE D "
               "WHERE C.ID(+) = P.CLIENTE AND D.ID(+) = C.CIDADE ORDER BY P.ID"),
      (std::vector<std::string>{"1|Ana|Lins", "2|Ana|Lins", "3|Bia|<NULL>", "4|<NULL>|<NULL>"}));
}

// The optional side joins to the first of several required tables.
TEST_P(Orders, OuterJoinToTheFirstOfSeveralTables) {
  // A JOIN binds tighter than a comma, so a join attached to the last table listed, D, could not
  // refer to P in its condition. D.ID = 1 is an ordinary filter and pairs Lins with every order.
  EXPECT_EQ(db->Rows("SELECT P.ID, C.NOME, D.NOME FROM V.PEDIDO P, V.CIDADE D, V.CLIENTE C "
                     "WHERE C.ID(+) = P.CLIENTE AND D.ID = 1 ORDER BY P.ID"),
            (std::vector<std::string>{"1|Ana|Lins", "2|Ana|Lins", "3|Bia|Lins", "4|<NULL>|Lins"}));
}

TEST_P(Orders, SubqueriesInExistsAndScalars) {
  EXPECT_EQ(db->Rows("SELECT NOME FROM V.CLIENTE C WHERE EXISTS (SELECT 1 FROM V.PEDIDO P WHERE "
                     "P.CLIENTE = C.ID) ORDER BY NOME"),
            (std::vector<std::string>{"Ana", "Bia"}));
  // Only orders 1 and 3 exceed 60, so the list is 10 and 20 and leaves Caio. Order 4 fails the
  // test as its value is NULL.
  EXPECT_EQ(db->Rows("SELECT NOME FROM V.CLIENTE WHERE ID NOT IN (SELECT CLIENTE FROM V.PEDIDO "
                     "WHERE VALOR > 60)"),
            (std::vector<std::string>{"Caio"}));
  // Ana's orders add up to 100 + 50.5. Caio has none, and SUM over no rows is NULL, which sorts
  // last.
  EXPECT_EQ(
      db->Rows("SELECT C.NOME, (SELECT SUM(P.VALOR) FROM V.PEDIDO P WHERE P.CLIENTE = C.ID) TOTAL "
               "FROM V.CLIENTE C ORDER BY 2"),
      (std::vector<std::string>{"Ana|150.5", "Bia|300", "Caio|<NULL>"}));
}

TEST_P(Orders, GroupingAndDatesComparedWithText) {
  EXPECT_EQ(db->Rows("SELECT CLIENTE, COUNT(*), MAX(DATA) FROM V.PEDIDO GROUP BY CLIENTE HAVING "
                     "COUNT(*) > 1"),
            (std::vector<std::string>{"10|2|2024-02-10 10:00:00"}));
  // The bare text is read day first, as 10 February. Read as 2 October it would match nothing.
  // Order 4 has no date and meets no comparison.
  EXPECT_EQ(db->Rows("SELECT ID FROM V.PEDIDO WHERE DATA >= '10/02/2024' ORDER BY ID"),
            (std::vector<std::string>{"2", "3"}));
  EXPECT_EQ(
      db->Rows("SELECT ID FROM V.PEDIDO WHERE TRUNC(DATA) = TO_DATE('10/02/2024', 'DD/MM/YYYY')"),
      (std::vector<std::string>{"2"}));
}

TEST_P(Orders, AnsiJoinsPassThrough) {
  EXPECT_EQ(db->Rows("SELECT P.ID, C.NOME FROM V.PEDIDO P LEFT OUTER JOIN V.CLIENTE C ON C.ID = "
                     "P.CLIENTE WHERE P.ID > 2 ORDER BY P.ID"),
            (std::vector<std::string>{"3|Bia", "4|<NULL>"}));
}

TEST_P(Orders, InsertSelectAndUpdateWithSubquery) {
  // Only Bia has no city, so one row goes in: 20 + 100 gives the ID 120, and the number 20 joins
  // the name as text.
  db->Exec(
      "INSERT INTO V.CIDADE (ID, NOME) SELECT ID + 100, NOME || '-' || ID FROM V.CLIENTE WHERE "
      "CIDADE IS NULL");
  EXPECT_EQ(db->Value("SELECT NOME FROM V.CIDADE WHERE ID = 120"), "Bia-20");
  // The subquery refers to the alias of the table being updated. Order 4 alone has a NULL value,
  // and its client 30 has no row, so the count writes 0 and not NULL.
  EXPECT_EQ(db->Exec("UPDATE V.PEDIDO P SET VALOR = (SELECT COUNT(*) FROM V.CLIENTE C WHERE C.ID "
                     "= P.CLIENTE) WHERE P.VALOR IS NULL"),
            1);
  EXPECT_EQ(db->Value("SELECT VALOR FROM V.PEDIDO WHERE ID = 4"), "0");
}

// Text meeting a number: Oracle reads the text side as a number, typed from
// the declared column types, and a text that is no number is an error.
class TextNumber : public Engines {
 protected:
  void SetUp() override {
    Engines::SetUp();
    if (!db) return;
    db->CreateTable("F.CONTA", "ID NUMBER(4), NUMERO_CONTA VARCHAR2(20), AGENCIA NUMBER(5)");
    db->CreateTable("F.MISTA", "ID NUMBER(4), CODIGO VARCHAR2(10)");
    // '09876' tells the two kinds of comparison apart: as a number it equals 9876, as text it does
    // not. Row 4 is NULL in both columns and must stay out of every comparison, the negated ones
    // included.
    for (const char* row : {"1, '09876', 12", "2, '123', 345", "3, '4500', 9", "4, NULL, NULL"})
      db->Exec(std::string("INSERT INTO F.CONTA VALUES (") + row + ")");
    db->Exec("INSERT INTO F.MISTA VALUES (1, '10')");
    db->Exec("INSERT INTO F.MISTA VALUES (2, 'A1')");
  }
  // The condition is placed before ORDER BY ID, so the expected lists can be written in ascending
  // order of ID.
  std::vector<std::string> Ids(const std::string& where, const std::vector<db::SqlValue>& values) {
    return db->Rows("SELECT ID FROM F.CONTA WHERE " + where + " ORDER BY ID", values);
  }
};

INSTANTIATE_TEST_SUITE_P(Both, TextNumber,
                         ::testing::Values(EngineKind::SQLite, EngineKind::PostgreSQL),
                         EngineNamer());

// The values fill the placeholders in order, and an empty list means the statement has none. Cases
// that expect an error leave ids empty.
struct TextNumberCase {
  const char* name;
  const char* where;
  std::vector<db::SqlValue> values;
  std::vector<std::string> ids;
};

TEST_P(TextNumber, TextColumnsMeetNumbersAsNumbers) {
  // The kind of the other operand decides. NUMERO_CONTA > 200 finds row 1 because 9876 is larger,
  // although the text '09876' sorts before '200'. A mixed list is matched element by element:
  // '4500' as text, 9876 as a number. A bind follows its value, so the integer 9876 finds row 1
  // and the text '9876' finds nothing. AGENCIA * 41 gives 492, 14145 and 369, none of them an
  // account number.
  const std::vector<TextNumberCase> cases = {
      {"equal with leading zeros", "NUMERO_CONTA = 9876", {}, {"1"}},
      {"number on the left", "9876 = NUMERO_CONTA", {}, {"1"}},
      {"not equal", "NUMERO_CONTA <> 9876", {}, {"2", "3"}},
      {"ordered as numbers", "NUMERO_CONTA > 200", {}, {"1", "3"}},
      {"in a list", "NUMERO_CONTA IN (123, 9876)", {}, {"1", "2"}},
      {"not in a list", "NUMERO_CONTA NOT IN (123)", {}, {"1", "3"}},
      {"list of text and number", "NUMERO_CONTA IN ('4500', 9876)", {}, {"1", "3"}},
      {"between", "NUMERO_CONTA BETWEEN 100 AND 5000", {}, {"2", "3"}},
      {"not between", "NUMERO_CONTA NOT BETWEEN 100 AND 5000", {}, {"1"}},
      {"number column meets a text", "AGENCIA = '012'", {}, {"1"}},
      {"number column in texts", "AGENCIA IN ('9', '345')", {}, {"2", "3"}},
      {"text literal still compares as text", "NUMERO_CONTA = '9876'", {}, {}},
      {"bound number against a text column", "NUMERO_CONTA = :n", {std::int64_t{9876}}, {"1"}},
      {"bound real against a text column", "NUMERO_CONTA = :n", {123.0}, {"2"}},
      {"bound text against a text column", "NUMERO_CONTA = :n", {std::string("09876")}, {"1"}},
      {"bound text without the zeros", "NUMERO_CONTA = :n", {std::string("9876")}, {}},
      {"bound number in a list",
       "NUMERO_CONTA IN (:a, :b)",
       {std::int64_t{123}, std::int64_t{4500}},
       {"2", "3"}},
      {"bound numbers between",
       "NUMERO_CONTA BETWEEN :a AND :b",
       {std::int64_t{100}, std::int64_t{5000}},
       {"2", "3"}},
      {"a text result of a function", "SUBSTR(NUMERO_CONTA, 2) = 9876", {}, {"1"}},
      {"text subquery meets numbers", "NUMERO_CONTA IN (SELECT AGENCIA * 41 FROM F.CONTA)", {}, {}},
      {"text subject in a subquery of numbers",
       "NUMERO_CONTA IN (SELECT 9876 FROM DUAL UNION SELECT 123 FROM DUAL)",
       {},
       {"1", "2"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      EXPECT_EQ(Ids(c.where, c.values), c.ids);
    } catch (const std::exception& e) {
      ADD_FAILURE() << e.what();
    }
  }
}

TEST_P(TextNumber, DecodeMatchesByTheKindOfItsFirstSearchValue) {
  EXPECT_EQ(db->Rows("SELECT DECODE(NUMERO_CONTA, 9876, 'nove', 123, 'cento', 'outro') "
                     "FROM F.CONTA ORDER BY ID"),
            (std::vector<std::string>{"nove", "cento", "outro", "outro"}));
  // The first search value, 12, makes this a match by number, so '345' is converted and finds row
  // 2. Unlike =, DECODE takes NULL as equal to NULL, which gives 'nulo' for row 4.
  EXPECT_EQ(db->Rows("SELECT DECODE(AGENCIA, 12, 'doze', '345', 'trezentos', NULL, 'nulo', "
                     "'outro') FROM F.CONTA ORDER BY ID"),
            (std::vector<std::string>{"doze", "trezentos", "outro", "nulo"}));
  // A text first search value matches as text: the number 10 is the text '10'.
  EXPECT_EQ(db->Rows("SELECT DECODE(CODIGO, 'A1', 'letra', 10, 'dez', 'outro') "
                     "FROM F.MISTA ORDER BY ID"),
            (std::vector<std::string>{"dez", "letra"}));
}

TEST_P(TextNumber, ATextThatIsNoNumberRaises) {
  // Row 1 of F.MISTA holds '10' and would satisfy the conditions on CODIGO; the error comes from
  // reading 'A1' in row 2. The last case has the bad text in the statement itself.
  const std::vector<TextNumberCase> cases = {
      {"equal", "CODIGO = 10", {}, {}},
      {"in", "CODIGO IN (1, 10)", {}, {}},
      {"between", "CODIGO BETWEEN 1 AND 20", {}, {}},
      {"bound number", "CODIGO = :n", {std::int64_t{10}}, {}},
      {"decode", "DECODE(CODIGO, 10, 1, 0) = 1", {}, {}},
      {"a literal against a number column", "ID = 'um'", {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      db->Rows(std::string("SELECT ID FROM F.MISTA WHERE ") + c.where, c.values);
      ADD_FAILURE() << "no error";
    } catch (const EDatabaseError& error) {
      EXPECT_NE(std::string(error.what()).find("Número inválido"), std::string::npos)
          << error.what();
    }
  }
}

// Statements are separated by a line holding only "/".
std::vector<std::string> ReadCorpus() {
  // ORACLE_CORPUS is a macro set by the build. A file that cannot be opened raises nothing: the
  // loop ends at once and the result is empty, which the caller checks for.
  std::ifstream in(ORACLE_CORPUS);
  std::vector<std::string> out;
  std::string line, current;
  while (std::getline(in, line)) {
    if (line == "/") {
      out.push_back(current);
      current.clear();
    } else {
      // Lines are joined with one newline between them, since getline drops it and a statement may
      // rely on its line breaks.
      current += (current.empty() ? "" : "\n") + line;
    }
  }
  // Keeps a last statement that has no "/" line after it.
  if (!current.empty()) out.push_back(current);
  return out;
}

TEST_P(Engines, EveryStatementOfTheCorpusTranslates) {
  const auto corpus = ReadCorpus();
  // Without a minimum, a missing or cut-off corpus would pass with nothing translated. ASSERT ends
  // the test here instead of going on to the loop.
  ASSERT_GT(corpus.size(), 100u);
  for (const auto& statement : corpus) {
    SCOPED_TRACE(statement);
    // The statements are only translated, not run, because this test creates none of the tables
    // they may name.
    EXPECT_NO_THROW(db->Engine().Translate(statement));
  }
}

}  // namespace
}  // namespace zumar::testing
