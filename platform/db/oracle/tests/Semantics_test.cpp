// Oracle expressions and the values Oracle gives for them, run on SQLite.

#include <gtest/gtest.h>

#include "platform/db/oracle/Oracle.h"
#include "platform/db/oracle/tests/TestDb.h"

namespace zumar::oracle {
namespace {

using testing::TestDb;

TEST(Semantics, ExpressionsGiveOraclesValues) {
  struct Case {
    const char* expression;
    const char* oracle_value;  // "<NULL>" for NULL
  } cases[] = {
      {"'a' || NULL", "a"},
      {"NULL || NULL", "<NULL>"},
      {"'a' || '' || 'b'", "ab"},
      {"'x' || 1.5", "x1,5"},
      {"DECODE(NULL, NULL, 1, 2)", "1"},
      {"DECODE(3, 1, 'um', 3, 'três', 'outro')", "três"},
      {"DECODE(5, 1, 'um')", "<NULL>"},
      {"NVL(NULL, 'b')", "b"},
      {"NVL('', 'b')", "b"},
      {"NVL2(1, 'sim', 'não')", "sim"},
      {"SUBSTR('abcdef', 0, 3)", "abc"},
      {"SUBSTR('abcdef', 2)", "bcdef"},
      {"SUBSTR('abcdef', -2)", "ef"},
      {"SUBSTR('abc', 5)", "<NULL>"},
      {"SUBSTR('ação', 2, 2)", "çã"},
      {"TRUNC(TO_DATE('31/01/2024 13:45:00', 'DD/MM/YYYY HH24:MI:SS'))", "2024-01-31 00:00:00"},
      {"TRUNC(TO_DATE('15/05/2024', 'DD/MM/YYYY'), 'MM')", "2024-05-01 00:00:00"},
      {"TRUNC(12.789, 2)", "12.78"},
      {"TRUNC(-12.7)", "-12"},
      {"ROUND(2.675, 2)", "2.68"},
      {"ROUND(12.5)", "13"},
      {"ROUND(TO_DATE('31/01/2024 13:00', 'DD/MM/YYYY HH24:MI'))", "2024-02-01 00:00:00"},
      {"ADD_MONTHS(TO_DATE('31/01/2024', 'DD/MM/YYYY'), 1)", "2024-02-29 00:00:00"},
      {"ADD_MONTHS(TO_DATE('29/02/2024', 'DD/MM/YYYY'), 1)", "2024-03-31 00:00:00"},
      {"LAST_DAY(TO_DATE('10/02/2023', 'DD/MM/YYYY'))", "2023-02-28 00:00:00"},
      {"TO_CHAR(5, '09')", " 05"},
      {"TO_CHAR(1234.5, 'fm9G999G999G999D99')", "1.234,5"},
      {"TO_CHAR(1.5, 'FM9990D000')", "1,500"},
      {"TO_CHAR(1234.5, 'FM9999999999999990.00')", "1234.50"},
      {"TO_CHAR(1234.5, 'FM999G999G999D90')", "1.234,50"},
      {"TO_CHAR(1234567.5, 'FM99G999G990D00')", "1.234.567,50"},
      {"TO_CHAR(TO_DATE('05/03/2024 08:09:10', 'DD/MM/YYYY HH24:MI:SS'), 'DD/MM/YYYY')",
       "05/03/2024"},
      {"TO_CHAR(TO_DATE('05/03/2024 08:09:10', 'DD/MM/YYYY HH24:MI:SS'), 'HH24:MI')", "08:09"},
      {"TO_CHAR(TO_DATE('05/03/2024', 'DD/MM/YYYY'))", "05/03/2024"},
      {"TO_CHAR(TO_DATE('05/03/2024', 'dd/mm/rrrr'), 'DD-MM-YYYY')", "05-03-2024"},
      {"TO_DATE('05/03/2024', 'DD-MM-YYYY')", "2024-03-05 00:00:00"},
      {"TO_DATE('05/03/2024')", "2024-03-05 00:00:00"},
      {"TO_NUMBER('1234,5')", "1234.5"},
      {"TO_CHAR(0.5)", ",5"},
      {"RPAD('ab', 5, '*')", "ab***"},
      {"LPAD('7', 3, '0')", "007"},
      {"RPAD('abcdef', 3)", "abc"},
      {"LPAD('ação', 6)", "  ação"},
      {"RPAD(' ', 2)", "  "},
      {"UPPER('ação é')", "AÇÃO É"},
      {"LOWER('ÁGUA Ç')", "água ç"},
      {"TO_DATE('10/01/2024', 'DD/MM/YYYY') - TO_DATE('01/01/2024', 'DD/MM/YYYY')", "9.0"},
      {"TO_DATE('01/01/2024', 'DD/MM/YYYY') + 1", "2024-01-02 00:00:00"},
      {"TO_DATE('01/03/2024', 'DD/MM/YYYY') - 1", "2024-02-29 00:00:00"},
      {"TO_DATE('01/01/2024', 'DD/MM/YYYY') + 0.5", "2024-01-01 12:00:00"},
      {"7 / 2", "3.5"},
      {"MOD(7, 0)", "7"},
      {"REPLACE('a-b-c', '-')", "abc"},
      {"INSTR('banana', 'an', 1, 2)", "4"},
      {"CASE WHEN 1 = 1 THEN 'sim' ELSE 'não' END", "sim"},
      {"GREATEST(1, 5, 3)", "5"},
      {"USER", "ZUMAR"},
      {"UID", "1"},
      {"LENGTH('ação')", "4"},
      {"LENGTH('')", "<NULL>"},
      {"TRIM('  ')", "<NULL>"},
  };
  TestDb db;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expression);
    EXPECT_EQ(db.Value(std::string("SELECT ") + c.expression + " FROM DUAL"), c.oracle_value);
  }
}

TEST(Semantics, LikeIsCaseSensitive) {
  TestDb db;
  EXPECT_EQ(db.Value("SELECT COUNT(*) FROM DUAL WHERE 'Banco' LIKE 'b%'"), "0");
  EXPECT_EQ(db.Value("SELECT COUNT(*) FROM DUAL WHERE 'Banco' LIKE 'B%'"), "1");
}

TEST(Semantics, BadConversionsAreErrors) {
  TestDb db;
  for (const char* expr : {"TO_DATE('31/02/2024', 'DD/MM/YYYY')", "TO_NUMBER('abc')", "1 / 0"}) {
    SCOPED_TRACE(expr);
    EXPECT_THROW(db.Value(std::string("SELECT ") + expr + " FROM DUAL"), DatabaseError);
  }
}

TEST(Semantics, NullsLastAscendingFirstDescending) {
  TestDb db;
  db.Raw("CREATE TABLE T__N (V NUMBER(4)); INSERT INTO T__N VALUES (2), (NULL), (1);");
  EXPECT_EQ(db.Rows("SELECT V FROM T.N ORDER BY V"),
            (std::vector<std::string>{"1", "2", "<NULL>"}));
  EXPECT_EQ(db.Rows("SELECT V FROM T.N ORDER BY V DESC"),
            (std::vector<std::string>{"<NULL>", "2", "1"}));
}

TEST(Semantics, RownumCountsBeforeOrderBy) {
  TestDb db;
  db.Raw(
      "CREATE TABLE T__R (ID NUMBER(4), NOME VARCHAR2(10)); "
      "INSERT INTO T__R VALUES (3, 'c'), (1, 'a'), (2, 'b');");
  // Oracle takes the first two rows as stored, then sorts them.
  EXPECT_EQ(db.Rows("SELECT ID FROM T.R WHERE ROWNUM <= 2 ORDER BY ID"),
            (std::vector<std::string>{"1", "3"}));
  EXPECT_EQ(db.Rows("SELECT ROWNUM, NOME FROM T.R WHERE ROWNUM = 1"),
            (std::vector<std::string>{"1|c"}));
  EXPECT_EQ(db.Rows("SELECT ROWNUM, NOME FROM T.R ORDER BY NOME"),
            (std::vector<std::string>{"2|a", "3|b", "1|c"}));
}

TEST(Semantics, OuterJoinKeepsUnmatchedRows) {
  TestDb db;
  db.Raw(
      "CREATE TABLE F__BANCO (CODIGO NUMBER(4), CONTA NUMBER(4)); "
      "CREATE TABLE F__CONTA (CONTA NUMBER(4), NOME VARCHAR2(10), ATIVA CHAR(1)); "
      "INSERT INTO F__BANCO VALUES (1, 10), (2, 20), (3, NULL); "
      "INSERT INTO F__CONTA VALUES (10, 'dez', 'S'), (20, 'vinte', 'N');");
  EXPECT_EQ(db.Rows("SELECT B.CODIGO, C.NOME FROM F.BANCO B, F.CONTA C WHERE C.CONTA(+) = B.CONTA "
                    "AND C.ATIVA(+) = 'S' ORDER BY B.CODIGO"),
            (std::vector<std::string>{"1|dez", "2|<NULL>", "3|<NULL>"}));
}

TEST(Semantics, NestedWindowAggregates) {
  TestDb db;
  db.Raw(
      "CREATE TABLE T__W (G NUMBER(4), V NUMBER(4)); "
      "INSERT INTO T__W VALUES (1, 5), (1, 7), (2, 3), (2, 9);");
  EXPECT_EQ(db.Rows("SELECT G, MIN(V), MIN(MIN(V)) OVER () MENOR, SUM(COUNT(*)) OVER () TOTAL FROM "
                    "T.W GROUP BY G "
                    "ORDER BY G"),
            (std::vector<std::string>{"1|5|3|4", "2|3|3|4"}));
}

TEST(Semantics, MinusAndUnion) {
  TestDb db;
  db.Raw("CREATE TABLE T__A (V NUMBER(4)); INSERT INTO T__A VALUES (1), (2), (3);");
  EXPECT_EQ(db.Rows("SELECT V FROM T.A MINUS SELECT 2 FROM DUAL ORDER BY 1"),
            (std::vector<std::string>{"1", "3"}));
  EXPECT_EQ(db.Rows("SELECT V FROM T.A WHERE V = 1 UNION ALL SELECT 9 FROM DUAL"),
            (std::vector<std::string>{"1", "9"}));
}

TEST(Semantics, SequencesKeepNumbersDrawnInRolledBackWork) {
  TestDb db;
  CreateSequence(db.get(), "ZUMAR_FIN.SQ_TITULO_PAGAR", 10);
  EXPECT_EQ(db.Value("SELECT ZUMAR_FIN.SQ_TITULO_PAGAR.NEXTVAL FROM DUAL"), "10");
  db.Raw("BEGIN");
  EXPECT_EQ(db.Value("SELECT ZUMAR_FIN.SQ_TITULO_PAGAR.NEXTVAL FROM DUAL"), "11");
  db.Raw("ROLLBACK");
  EXPECT_EQ(db.Value("SELECT zumar_fin.sq_titulo_pagar.nextval FROM DUAL"), "12");
  EXPECT_EQ(db.Value("SELECT ZUMAR_FIN.SQ_TITULO_PAGAR.CURRVAL FROM DUAL"), "12");
  EXPECT_THROW(db.Value("SELECT ZUMAR_FIN.SQ_NADA.NEXTVAL FROM DUAL"), DatabaseError);
}

TEST(Semantics, UnknownColumnIsAnErrorNotItsOwnName) {
  TestDb db;
  db.Raw("CREATE TABLE ZUMAR__CONFIG_ZUMAR (CODIGO NUMBER(5))");
  db.Raw("INSERT INTO ZUMAR__CONFIG_ZUMAR VALUES (1)");
  EXPECT_EQ(db.Value("SELECT CODIGO FROM ZUMAR.CONFIG_ZUMAR"), "1");
  EXPECT_THROW(db.Value("SELECT NAO_EXISTE FROM ZUMAR.CONFIG_ZUMAR"), std::runtime_error);
  EXPECT_THROW(db.Value("SELECT \"Nao_Existe\" FROM ZUMAR.CONFIG_ZUMAR"), std::runtime_error);
}

TEST(Semantics, SysdateFollowsTheSessionClock) {
  TestDb db;
  std::string today = db.Value("SELECT TRUNC(SYSDATE) FROM DUAL");
  Session(db.get()).clock_offset_days = 1;
  EXPECT_EQ(db.Value("SELECT TRUNC(SYSDATE) - 1 FROM DUAL"), today);
}

TEST(Semantics, AllTabColumnsListsTheCatalogue) {
  TestDb db;
  db.Raw(
      "CREATE TABLE ZUMAR_FIN__TITULO_PAGAR_MODALIDADE (ID NUMBER(10), CODIGO_BARRA "
      "VARCHAR2(60));");
  EXPECT_EQ(
      db.Rows("SELECT COLUMN_NAME, DATA_TYPE FROM ALL_TAB_COLUMNS WHERE OWNER = 'ZUMAR_FIN' AND "
              "TABLE_NAME = 'TITULO_PAGAR_MODALIDADE' ORDER BY COLUMN_ID"),
      (std::vector<std::string>{"ID|NUMBER", "CODIGO_BARRA|VARCHAR2"}));
}

TEST(Semantics, ExecuteBindsEmptyTextAsNull) {
  TestDb db;
  db.Raw("CREATE TABLE T__E (V VARCHAR2(10));");
  EXPECT_EQ(db.Exec("INSERT INTO T.E (V) VALUES (:v)", {std::string()}), 1);
  EXPECT_EQ(db.Value("SELECT COUNT(*) FROM T.E WHERE V IS NULL"), "1");
}

}  // namespace
}  // namespace zumar::oracle

namespace zumar::oracle {
namespace {

TEST(Semantics, ArithmeticOnBoundDatesFollowsTheValues) {
  testing::TestDb db;
  EXPECT_EQ(db.Rows("SELECT TRUNC(:a) - TRUNC(:b), :a + 1, (TRUNC(:a) - TRUNC(SYSDATE)) * 0, :n + "
                    ":n FROM DUAL",
                    {std::string("2024-03-10 15:00:00"), std::string("2024-03-01 08:00:00"),
                     std::int64_t{2}}),
            (std::vector<std::string>{"9.0|2024-03-11 15:00:00|0.0|4"}));
}

}  // namespace
}  // namespace zumar::oracle

namespace zumar::oracle {
namespace {

class Orders : public ::testing::Test {
 protected:
  void SetUp() override {
    db.Raw(
        "CREATE TABLE V__PEDIDO (ID NUMBER(4), CLIENTE NUMBER(4), VALOR NUMBER(15,2), DATA DATE);"
        "CREATE TABLE V__CLIENTE (ID NUMBER(4), NOME VARCHAR2(20), CIDADE NUMBER(4));"
        "CREATE TABLE V__CIDADE (ID NUMBER(4), NOME VARCHAR2(20));"
        "INSERT INTO V__PEDIDO VALUES (1, 10, 100, '2024-01-05 00:00:00'), (2, 10, 50.5, "
        "'2024-02-10 10:00:00'),"
        " (3, 20, 300, '2024-02-11 00:00:00'), (4, 30, NULL, NULL);"
        "INSERT INTO V__CLIENTE VALUES (10, 'Ana', 1), (20, 'Bia', NULL), (40, 'Caio', 2);"
        "INSERT INTO V__CIDADE VALUES (1, 'Lins');");
  }
  testing::TestDb db;
};

TEST_F(Orders, TopRowsOfAnOrderedSubquery) {
  EXPECT_EQ(
      db.Rows("SELECT * FROM (SELECT ID FROM V.PEDIDO ORDER BY VALOR DESC) WHERE ROWNUM <= 2"),
      (std::vector<std::string>{"4", "3"}));
  EXPECT_EQ(db.Rows("SELECT N, ID FROM (SELECT ROWNUM N, X.ID FROM (SELECT ID FROM V.PEDIDO ORDER "
                    "BY DATA DESC) X) "
                    "WHERE N = 2"),
            (std::vector<std::string>{"2|3"}));
}

TEST_F(Orders, OuterJoinChainKeepsEveryOrder) {
  EXPECT_EQ(
      db.Rows("SELECT P.ID, C.NOME, D.NOME FROM V.PEDIDO P, V.CLIENTE C, V.CIDADE D "
              "WHERE C.ID(+) = P.CLIENTE AND D.ID(+) = C.CIDADE ORDER BY P.ID"),
      (std::vector<std::string>{"1|Ana|Lins", "2|Ana|Lins", "3|Bia|<NULL>", "4|<NULL>|<NULL>"}));
}

TEST_F(Orders, SubqueriesInExistsAndScalars) {
  EXPECT_EQ(db.Rows("SELECT NOME FROM V.CLIENTE C WHERE EXISTS (SELECT 1 FROM V.PEDIDO P WHERE "
                    "P.CLIENTE = C.ID) "
                    "ORDER BY NOME"),
            (std::vector<std::string>{"Ana", "Bia"}));
  EXPECT_EQ(db.Rows("SELECT NOME FROM V.CLIENTE WHERE ID NOT IN (SELECT CLIENTE FROM V.PEDIDO "
                    "WHERE VALOR > 60)"),
            (std::vector<std::string>{"Caio"}));
  EXPECT_EQ(
      db.Rows("SELECT C.NOME, (SELECT SUM(P.VALOR) FROM V.PEDIDO P WHERE P.CLIENTE = C.ID) TOTAL "
              "FROM V.CLIENTE C ORDER BY 2"),
      (std::vector<std::string>{"Ana|150.5", "Bia|300", "Caio|<NULL>"}));
}

TEST_F(Orders, GroupingAndDatesComparedWithText) {
  EXPECT_EQ(
      db.Rows(
          "SELECT CLIENTE, COUNT(*), MAX(DATA) FROM V.PEDIDO GROUP BY CLIENTE HAVING COUNT(*) > 1"),
      (std::vector<std::string>{"10|2|2024-02-10 10:00:00"}));
  EXPECT_EQ(db.Rows("SELECT ID FROM V.PEDIDO WHERE DATA >= '10/02/2024' ORDER BY ID"),
            (std::vector<std::string>{"2", "3"}));
  EXPECT_EQ(
      db.Rows("SELECT ID FROM V.PEDIDO WHERE TRUNC(DATA) = TO_DATE('10/02/2024', 'DD/MM/YYYY')"),
      (std::vector<std::string>{"2"}));
}

TEST_F(Orders, AnsiJoinsPassThrough) {
  EXPECT_EQ(
      db.Rows("SELECT P.ID, C.NOME FROM V.PEDIDO P LEFT OUTER JOIN V.CLIENTE C ON C.ID = P.CLIENTE "
              "WHERE P.ID > 2 ORDER BY P.ID"),
      (std::vector<std::string>{"3|Bia", "4|<NULL>"}));
}

TEST_F(Orders, InsertSelectAndUpdateWithSubquery) {
  db.Exec(
      "INSERT INTO V.CIDADE (ID, NOME) SELECT ID + 100, NOME || '-' || ID FROM V.CLIENTE WHERE "
      "CIDADE IS NULL");
  EXPECT_EQ(db.Value("SELECT NOME FROM V.CIDADE WHERE ID = 120"), "Bia-20");
  EXPECT_EQ(
      db.Exec(
          "UPDATE V.PEDIDO P SET VALOR = (SELECT COUNT(*) FROM V.CLIENTE C WHERE C.ID = P.CLIENTE) "
          "WHERE P.VALOR IS NULL"),
      1);
  EXPECT_EQ(db.Value("SELECT VALOR FROM V.PEDIDO WHERE ID = 4"), "0");
}

}  // namespace
}  // namespace zumar::oracle
