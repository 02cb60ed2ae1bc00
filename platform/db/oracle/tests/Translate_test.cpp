/*
 * Pins the exact SQLite text that Oracle statements become and, for row locks, how the PostgreSQL
 * text ends. Most tests build a fresh database and create the tables first, because translation
 * looks there for columns and their declared types. The checks then read the translation's text,
 * parameters and result columns, or the TranslationError raised instead. No test runs a translated
 * statement.
 */
#include <gtest/gtest.h>

#include "platform/db/oracle/Oracle.h"
#include "platform/db/oracle/tests/TestDb.h"

namespace zumar::oracle {
namespace {

using testing::TestDb;

// The declarations drive later expectations: NUMBER(4) gives an Integer parameter, NUMBER(15,2) a
// Float, DATE a Date, and VARCHAR2(20) a text column of size 20. ZUMAR_FIN__BANCO must keep three
// columns, since a test counts them. The names are already in the SCHEMA__TABLE form that
// translated text refers to.
void CreateTables(const TestDb& db) {
  db.Raw(
      "CREATE TABLE ZUMAR_FIN__TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR NUMBER(10), NUMERO_TITULO "
      "VARCHAR2(20), "
      "VALOR NUMBER(15,2), DATA_VENCIMENTO DATE, CODIGO_EMPRESA NUMBER(4), OBSERVACAO "
      "VARCHAR2(200));"
      "CREATE TABLE ZUMAR__CLAUSULA_IN (CHAVE VARCHAR2(40), NUMERO NUMBER, DATA DATE, CARACTER "
      "VARCHAR2(200));"
      "CREATE TABLE ZUMAR_FIN__BANCO (CODIGO_BANCO NUMBER(4), NOME VARCHAR2(60), "
      "SEQUENCIAL_CONTA_CORRENTE NUMBER(10));"
      "CREATE TABLE ZUMAR_FIN__CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE NUMBER(10), NUMERO_CONTA "
      "VARCHAR2(20), "
      "NOME VARCHAR2(60));");
}

// The whole text is compared, so quoting and blanks count too. Oracle sorts NULL as the largest
// value and SQLite as the smallest, hence NULLS LAST for an ascending key and NULLS FIRST for a
// descending one. In that same case VALOR is sorted by its result name because it is selected,
// while NUMERO_TITULO is not selected and stays qualified by its table.
TEST(Translate, OracleInSqliteOut) {
  struct Case {
    const char* name;
    const char* oracle;
    const char* sqlite;
  } cases[] = {
      {"schema table and alias", "select t.valor from zumar_fin.titulo_pagar t",
       "SELECT \"T\".\"VALOR\" AS \"VALOR\" FROM \"ZUMAR_FIN__TITULO_PAGAR\" AS \"T\""},
      {"unaliased table named by its last part",
       "SELECT TITULO_PAGAR.VALOR FROM ZUMAR_FIN.TITULO_PAGAR",
       "SELECT \"TITULO_PAGAR\".\"VALOR\" AS \"VALOR\" FROM \"ZUMAR_FIN__TITULO_PAGAR\" AS "
       "\"TITULO_PAGAR\""},
      {"delete without FROM", "DELETE ZUMAR.CLAUSULA_IN WHERE CHAVE = :Chave",
       "DELETE FROM \"ZUMAR__CLAUSULA_IN\" AS \"CLAUSULA_IN\" WHERE "
       "(ORA_TEXT_TO_MEET(\"CLAUSULA_IN\".\"CHAVE\", ?1) = ?1)"},
      {"routine without parentheses", "select ZUMAR.PKG_ZUMAR.Get_Empresa EMPRESA from dual",
       "SELECT ZUMAR__PKG_ZUMAR__GET_EMPRESA() AS \"EMPRESA\" FROM (SELECT 'X' AS \"DUMMY\") AS "
       "\"DUAL\""},
      {"sequence", "SELECT /*PRG #4043*/ ZUMAR_FIN.SQ_TITULO_PAGAR.NEXTVAL SEQUENCIAL FROM DUAL ",
       "SELECT /*PRG #4043*/ ORA_NEXTVAL('ZUMAR_FIN.SQ_TITULO_PAGAR') AS \"SEQUENCIAL\" FROM "
       "(SELECT 'X' AS "
       "\"DUMMY\") AS \"DUAL\""},
      {"outer join becomes LEFT JOIN",
       "SELECT B.NOME, C.NUMERO_CONTA FROM ZUMAR_FIN.BANCO B, ZUMAR_FIN.CONTA_CORRENTE C "
       "WHERE C.SEQUENCIAL_CONTA_CORRENTE(+) = B.SEQUENCIAL_CONTA_CORRENTE",
       "SELECT \"B\".\"NOME\" AS \"NOME\", \"C\".\"NUMERO_CONTA\" AS \"NUMERO_CONTA\" FROM "
       "\"ZUMAR_FIN__BANCO\" AS \"B\" "
       "LEFT JOIN \"ZUMAR_FIN__CONTA_CORRENTE\" AS \"C\" ON (\"C\".\"SEQUENCIAL_CONTA_CORRENTE\" = "
       "\"B\".\"SEQUENCIAL_CONTA_CORRENTE\")"},
      {"order puts NULLs where Oracle does",
       "SELECT VALOR FROM ZUMAR_FIN.TITULO_PAGAR ORDER BY VALOR, NUMERO_TITULO DESC",
       "SELECT \"TITULO_PAGAR\".\"VALOR\" AS \"VALOR\" FROM \"ZUMAR_FIN__TITULO_PAGAR\" AS "
       "\"TITULO_PAGAR\" ORDER BY "
       "\"VALOR\" NULLS LAST, \"TITULO_PAGAR\".\"NUMERO_TITULO\" DESC NULLS FIRST"},
      {"empty string is NULL", "UPDATE ZUMAR_FIN.TITULO_PAGAR SET OBSERVACAO = ''",
       "UPDATE \"ZUMAR_FIN__TITULO_PAGAR\" AS \"TITULO_PAGAR\" SET \"OBSERVACAO\" = NULL"},
      {"program tag of an update kept",
       "UPDATE /*PRG #6018 */ ZUMAR_FIN.BANCO SET NOME = :N WHERE CODIGO_BANCO = 1",
       "UPDATE /*PRG #6018 */ \"ZUMAR_FIN__BANCO\" AS \"BANCO\" SET \"NOME\" = ?1 WHERE "
       "(\"BANCO\".\"CODIGO_BANCO\" = 1)"},
      {"role is a no-op", "SET ROLE ALL", ""},
      {"harmless update of DUAL", "UPDATE DUAL SET DUMMY = DUMMY", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new database for each case keeps one statement's effects on the connection away from the
    // next.
    TestDb db;
    CreateTables(db);
    EXPECT_EQ(Translate(db.get(), c.oracle)->sqlite_sql, c.sqlite);
  }
}

// Refusing is preferred to passing on text that would fail or mean something else in SQLite. The
// unknown column is caught because its table exists here; a statement on a table that does not
// exist is translated, as a later test shows.
TEST(Translate, RefusesWhatItCannotTranslate) {
  struct Case {
    const char* name;
    const char* oracle;
  } cases[] = {
      {"second statement", "SELECT 1 FROM DUAL; DELETE ZUMAR.CLAUSULA_IN"},
      {"stray semicolon", "SELECT 1 FROM DUAL;"},
      {"unbalanced parenthesis", "SELECT (1 FROM DUAL"},
      {"extra closing parenthesis", "SELECT 1 FROM DUAL WHERE (1 = 1))"},
      {"unknown function", "SELECT FOO(1) FROM DUAL"},
      {"connect by", "SELECT 1 FROM DUAL CONNECT BY LEVEL < 3"},
      {"wrong argument count", "SELECT NVL(1) FROM DUAL"},
      {"empty text", ""},
      {"unknown column of a known table", "SELECT T.NADA FROM ZUMAR_FIN.TITULO_PAGAR T"},
      {"rownum compared oddly", "SELECT 1 FROM DUAL WHERE ROWNUM > 2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestDb db;
    CreateTables(db);
    EXPECT_THROW(Translate(db.get(), c.oracle), TranslationError);
  }
}

TEST(Translate, ErrorNamesTheConstructAndShowsTheStatement) {
  TestDb db;
  try {
    Translate(db.get(), "SELECT FOO(1) FROM DUAL");
    // Reached when Translate returns normally, which would otherwise let the test pass without
    // checking anything.
    FAIL() << "no error";
  } catch (const TranslationError& e) {
    // Lines and columns count from 1: "SELECT " takes seven characters, so FOO starts at column 8.
    EXPECT_EQ(std::string(e.what()),
              "Construção não suportada: função FOO perto de \"FOO\" (linha 1, coluna 8) em: "
              "SELECT FOO(1) FROM DUAL");
  }
}

// Four uses give three parameters, because :EMPRESA is the same as :Empresa and the first spelling
// is kept. Each type comes from the column the parameter is compared with: CODIGO_EMPRESA is
// NUMBER(4), DATA_VENCIMENTO is DATE and VALOR is NUMBER(15,2). The names and the types are
// parallel lists.
TEST(Translate, ParametersAreDistinctInOrderOfFirstUse) {
  TestDb db;
  CreateTables(db);
  auto t = Translate(db.get(),
                     "SELECT 1 FROM ZUMAR_FIN.TITULO_PAGAR WHERE CODIGO_EMPRESA = :Empresa AND "
                     "DATA_VENCIMENTO >= :ini "
                     "AND (:EMPRESA = 0 OR VALOR > :1)");
  EXPECT_EQ(t->parameters, (std::vector<std::string>{"Empresa", "ini", "1"}));
  EXPECT_EQ(t->parameter_types,
            (std::vector<ValueType>{ValueType::Integer, ValueType::Date, ValueType::Float}));
}

TEST(Translate, ResultColumnsCarryTheirTypes) {
  TestDb db;
  CreateTables(db);
  auto t =
      Translate(db.get(),
                "SELECT MAX(DATA_VENCIMENTO) ULTIMO, COUNT(*), SUM(VALOR) TOTAL, NUMERO_TITULO, "
                "NVL(OBSERVACAO, '-') OBS FROM ZUMAR_FIN.TITULO_PAGAR GROUP BY NUMERO_TITULO");
  // Stops the test on a wrong count, before the columns are indexed.
  ASSERT_EQ(t->columns.size(), 5u);
  EXPECT_EQ(t->columns[0].name, "ULTIMO");
  EXPECT_EQ(t->columns[0].type, ValueType::Date);
  // A column without an alias is named by its expression's text.
  EXPECT_EQ(t->columns[1].name, "COUNT(*)");
  EXPECT_EQ(t->columns[1].type, ValueType::Integer);
  EXPECT_EQ(t->columns[2].type, ValueType::Float);
  EXPECT_EQ(t->columns[3].type, ValueType::Text);
  // The size follows the declared VARCHAR2(20).
  EXPECT_EQ(t->columns[3].size, 20);
  EXPECT_EQ(t->columns[4].type, ValueType::Text);
}

TEST(Translate, CachedByText) {
  TestDb db;
  CreateTables(db);
  auto a = Translate(db.get(), "SELECT VALOR FROM ZUMAR_FIN.TITULO_PAGAR");
  auto b = Translate(db.get(), "SELECT VALOR FROM ZUMAR_FIN.TITULO_PAGAR");
  // The first result is still held while the second is requested, so equal addresses mean one
  // shared object and not reused memory.
  EXPECT_EQ(a.get(), b.get());
}

// With the table missing, translation succeeds but has no columns to report. Caching that result
// by its text would keep the column list empty after the table is created, so the same text must
// be translated anew.
TEST(Translate, StatementOnAMissingTableIsTranslatedAgainLater) {
  TestDb db;
  auto before = Translate(db.get(), "SELECT * FROM ZUMAR_FIN.BANCO");
  EXPECT_TRUE(before->columns.empty());
  CreateTables(db);
  auto after = Translate(db.get(), "SELECT * FROM ZUMAR_FIN.BANCO");
  EXPECT_EQ(after->columns.size(), 3u);
}

}  // namespace
}  // namespace zumar::oracle

namespace zumar::oracle {
namespace {

// Other sessions write on the server, so its rows are locked as Oracle locks
// them; the embedded engine has a single writer and drops the clause.
TEST(Translate, RowLocksAreKeptForTheServerOnly) {
  // Oracle's OF names a column and PostgreSQL's names a table, so T.VALOR becomes "T". PostgreSQL
  // also refuses to lock the nullable side of an outer join, which is why that case locks "B"
  // alone. With ROWNUM the lock goes inside the inner query next to LIMIT 1, so the row that is
  // cut out is the row that is locked.
  struct Case {
    const char* name;
    const char* oracle;
    const char* server_tail;  // how the server's text ends
  } cases[] = {
      {"plain",
       "SELECT VALOR FROM ZUMAR_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 1 FOR UPDATE",
       "= 1) FOR UPDATE"},
      {"no wait", "SELECT VALOR FROM ZUMAR_FIN.TITULO_PAGAR FOR UPDATE NOWAIT",
       "\"TITULO_PAGAR\" FOR UPDATE NOWAIT"},
      {"columns name their table",
       "SELECT T.VALOR FROM ZUMAR_FIN.TITULO_PAGAR T, ZUMAR_FIN.BANCO B FOR UPDATE OF T.VALOR",
       "AS \"B\" FOR UPDATE OF \"T\""},
      {"rows cut by ROWNUM locked where they are read",
       "SELECT VALOR FROM ZUMAR_FIN.TITULO_PAGAR WHERE ROWNUM = 1 FOR UPDATE",
       "LIMIT 1 FOR UPDATE) SELECT * FROM \"ROWNUM__\""},
      {"optional side of an outer join left unlocked",
       "SELECT B.NOME, C.NUMERO_CONTA FROM ZUMAR_FIN.BANCO B, ZUMAR_FIN.CONTA_CORRENTE C "
       "WHERE C.SEQUENCIAL_CONTA_CORRENTE(+) = B.SEQUENCIAL_CONTA_CORRENTE FOR UPDATE",
       ") FOR UPDATE OF \"B\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestDb db;
    CreateTables(db);
    EXPECT_EQ(Translate(db.get(), c.oracle)->sqlite_sql.find("FOR UPDATE"), std::string::npos);
    // The lookup answers nullopt whatever it is asked, so these server texts are formed without
    // knowledge of the tables. Despite its name, sqlite_sql holds the text for the chosen target,
    // here PostgreSQL.
    const std::string server =
        TranslateFor(
            Target::PostgreSQL, [](const std::string&) { return std::nullopt; }, c.oracle)
            ->sqlite_sql;
    const std::string tail = c.server_tail;
    // The sizes are unsigned: with a shorter server text the subtraction below would wrap around
    // and substr would throw.
    ASSERT_GE(server.size(), tail.size()) << server;
    EXPECT_EQ(server.substr(server.size() - tail.size()), tail) << server;
  }
}

}  // namespace
}  // namespace zumar::oracle
