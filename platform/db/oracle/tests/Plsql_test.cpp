#include <gtest/gtest.h>

#include "platform/db/oracle/Oracle.h"
#include "platform/db/oracle/tests/StampingBlock.h"
#include "platform/db/oracle/tests/TestDb.h"

namespace zumar::oracle {
namespace {

using testing::TestDb;

// A procedure of the ERP as the ERP database registers it: an application
// function returning NULL. This one records the company it is given.
void SetEmpresa(sqlite3_context* cx, int, sqlite3_value** argv) {
  auto* empresa = static_cast<double*>(sqlite3_user_data(cx));
  *empresa = sqlite3_value_double(argv[0]);
  sqlite3_result_null(cx);
}

void CountCalls(sqlite3_context* cx, int, sqlite3_value**) {
  ++*static_cast<int*>(sqlite3_user_data(cx));
  sqlite3_result_null(cx);
}

TEST(Plsql, CallsAProcedureWithABindParameter) {
  TestDb db;
  double empresa = 0;
  sqlite3_create_function_v2(db.get(), "ZUMAR__PKG_ZUMAR__SET_EMPRESA", 1, SQLITE_UTF8, &empresa,
                             SetEmpresa, nullptr, nullptr, nullptr);
  auto t = Translate(db.get(), "BEGIN ZUMAR.PKG_ZUMAR.SET_EMPRESA(:empresa); END;");
  EXPECT_EQ(t->kind, StatementKind::Block);
  EXPECT_EQ(t->parameters, std::vector<std::string>{"empresa"});
  std::vector<SqlValue> params{7.0};
  Execute(db.get(), *t, params);
  EXPECT_EQ(empresa, 7.0);
}

TEST(Plsql, CallsAProcedureWithoutArguments) {
  TestDb db;
  int calls = 0;
  sqlite3_create_function_v2(db.get(), "ZUMAR__SET_NLS_PARAMETERS", 0, SQLITE_UTF8, &calls,
                             CountCalls, nullptr, nullptr, nullptr);
  db.Exec("BEGIN ZUMAR.SET_NLS_PARAMETERS; END;");
  db.Exec("BEGIN  ZUMAR.SET_NLS_PARAMETERS;  ZUMAR.SET_NLS_PARAMETERS(); END;");
  EXPECT_EQ(calls, 3);
}

void CreateLots(const TestDb& db) {
  db.Raw(
      "CREATE TABLE ZUMAR_FIS__EMPRESA (CODIGO_EMPRESA NUMBER(4), SIF NUMBER(6));"
      "CREATE TABLE ZUMAR_VEN__PEDIDO (SEQUENCIAL_PEDIDO NUMBER(10), CODIGO_EMPRESA NUMBER(4));"
      "CREATE TABLE ZUMAR_VEN__ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO NUMBER(10), SEQUENCIAL_PEDIDO "
      "NUMBER(10), "
      "SEQUENCIAL_PRODUTO NUMBER(10));"
      "CREATE TABLE ZUMAR_VEN__ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE NUMBER(10), "
      "SEQUENCIAL_ITEM_PEDIDO NUMBER(10));"
      "CREATE TABLE ZUMAR_PCP__LOTE_ENTRADA (ID_LOTE_ENTRADA NUMBER(10), ID_ITEM_PEDIDO_LOTE "
      "NUMBER(10), "
      "CODIGO_SIF VARCHAR2(10), TIPO_DOCUMENTO CHAR(1), NUMERO_DOCUMENTO NUMBER(10));"
      "CREATE TABLE ZUMAR__CLAUSULA_IN (CHAVE VARCHAR2(40), NUMERO NUMBER, DATA DATE, CARACTER "
      "VARCHAR2(200));"
      "INSERT INTO ZUMAR_FIS__EMPRESA VALUES (1, 123), (2, 456);"
      "INSERT INTO ZUMAR_VEN__PEDIDO VALUES (10, 1), (11, 1), (12, 2);"
      "INSERT INTO ZUMAR_VEN__ITEM_PEDIDO VALUES (100, 10, 5), (110, 11, 5), (120, 12, 5);"
      "INSERT INTO ZUMAR_VEN__ITEM_PEDIDO_LOTE VALUES (1000, 100), (1100, 110), (1200, 120);"
      // Lot 1 and 2 belong to order 10 (SIF matches / does not), 3 to order 11, 4 to order 12.
      "INSERT INTO ZUMAR_PCP__LOTE_ENTRADA VALUES (1, 1000, '123', NULL, NULL), (2, 1000, '999', "
      "NULL, NULL), "
      "(3, 1100, '123', NULL, NULL), (4, 1200, '456', NULL, NULL);"
      "INSERT INTO ZUMAR__CLAUSULA_IN (CHAVE, NUMERO) VALUES ('0', 10), ('0', 12);");
}

using testing::kStampingBlock;

TEST(Plsql, BindParametersTakeTheTypesOfTheirStatements) {
  TestDb db;
  CreateLots(db);
  auto t = Translate(db.get(), kStampingBlock);
  EXPECT_EQ(t->parameters, (std::vector<std::string>{"TIPO_DOCUMENTO", "NUMERO_DOCUMENTO"}));
  EXPECT_EQ(t->parameter_types, (std::vector<ValueType>{ValueType::Text, ValueType::Integer}));
}

TEST(Plsql, EngineErrorReachesTheCallerWithItsText) {
  TestDb db;
  db.Raw("CREATE TABLE T__U (ID NUMBER(4) PRIMARY KEY); INSERT INTO T__U VALUES (1);");
  try {
    db.Exec("BEGIN INSERT INTO T.U VALUES (2); INSERT INTO T.U VALUES (1); END;");
    FAIL() << "no error";
  } catch (const DatabaseError& e) {
    EXPECT_EQ(std::string(e.what()), "UNIQUE constraint failed: T__U.ID");
  }
  EXPECT_EQ(db.Value("SELECT COUNT(*) FROM T.U"), "1");
}

TEST(Plsql, HandlerIgnoresTheErrorOfItsBlock) {
  TestDb db;
  db.Raw(
      "CREATE TABLE ZUMAR__LOG_ZUMAR (USUARIO VARCHAR2(30) NOT NULL, DATA DATE, FORM VARCHAR2(60), "
      "ACTION VARCHAR2(60), OBSERVACAO VARCHAR2(400));");
  db.Exec(
      "BEGIN INSERT INTO ZUMAR.LOG_ZUMAR (USUARIO, DATA, FORM, ACTION, OBSERVACAO) "
      "VALUES (NULL, SYSDATE, :FORM, 'X', 'Y'); EXCEPTION WHEN OTHERS THEN NULL; END;",
      {std::string("TF_Titulo_Pagar")});
  db.Exec(
      "BEGIN INSERT INTO ZUMAR.LOG_ZUMAR (USUARIO, DATA, FORM, ACTION, OBSERVACAO) "
      "VALUES (USER, SYSDATE, :FORM, 'X', 'Y'); EXCEPTION WHEN OTHERS THEN NULL; END;",
      {std::string("TF_Titulo_Pagar")});
  EXPECT_EQ(db.Rows("SELECT USUARIO, FORM FROM ZUMAR.LOG_ZUMAR"),
            std::vector<std::string>{"ZUMAR|TF_Titulo_Pagar"});
}

TEST(Plsql, RefusesWhatItDoesNotRun) {
  struct Case {
    const char* name;
    const char* block;
  } cases[] = {
      {"while loop", "BEGIN WHILE 1 = 1 LOOP NULL; END LOOP; END;"},
      {"cursor declaration", "DECLARE CURSOR c IS SELECT 1 FROM DUAL; BEGIN NULL; END;"},
      {"undeclared variable", "BEGIN x := 1; END;"},
      {"undeclared variable in an expression", "DECLARE v NUMBER; BEGIN v := w + 1; END;"},
      {"missing END", "BEGIN NULL;"},
      {"text after the block", "BEGIN NULL; END; SELECT 1 FROM DUAL"},
      {"select without into", "BEGIN SELECT 1 FROM DUAL; END;"},
      {"named exception raise", "BEGIN RAISE NO_DATA_FOUND; END;"},
      {"empty block", "BEGIN END;"},
      {"dynamic SQL", "BEGIN EXECUTE IMMEDIATE 'DROP TABLE X'; END;"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestDb db;
    EXPECT_THROW(Translate(db.get(), c.block), TranslationError);
  }
}

}  // namespace
}  // namespace zumar::oracle

namespace zumar::oracle {
namespace {

// A procedure that writes a row and then fails.
void WritesThenFails(sqlite3_context* cx, int, sqlite3_value**) {
  sqlite3_exec(sqlite3_context_db_handle(cx), "INSERT INTO T__P VALUES (99)", nullptr, nullptr,
               nullptr);
  sqlite3_result_error(cx, "falhou", -1);
}

TEST(Plsql, FailingCallLeavesNothingOfItsOwnEvenWhenHandled) {
  testing::TestDb db;
  db.Raw("CREATE TABLE T__P (ID NUMBER(4));");
  sqlite3_create_function_v2(db.get(), "ZUMAR__PKG__FALHA", 0, SQLITE_UTF8, nullptr,
                             WritesThenFails, nullptr, nullptr, nullptr);
  db.Exec(
      "BEGIN INSERT INTO T.P VALUES (1); ZUMAR.PKG.FALHA; EXCEPTION WHEN OTHERS THEN "
      "INSERT INTO T.P VALUES (2); END;");
  EXPECT_EQ(db.Rows("SELECT ID FROM T.P ORDER BY ID"), (std::vector<std::string>{"1", "2"}));
}

}  // namespace
}  // namespace zumar::oracle
