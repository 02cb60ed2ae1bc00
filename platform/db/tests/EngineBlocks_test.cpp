// PL/SQL blocks on both engines: the interpreter drives their statements
// through the engine, with the same transactions and handlers.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "platform/db/EDatabaseError.h"
#include "platform/db/tests/EngineDb.h"

namespace zumar::testing {
namespace {

class Blocks : public ::testing::TestWithParam<EngineKind> {
 protected:
  void SetUp() override {
    std::string reason;
    if (!EngineDb::Available(GetParam(), reason)) GTEST_SKIP() << reason;
    db = std::make_unique<EngineDb>(GetParam());
  }
  std::unique_ptr<EngineDb> db;
};

INSTANTIATE_TEST_SUITE_P(Both, Blocks,
                         ::testing::Values(EngineKind::SQLite, EngineKind::PostgreSQL),
                         EngineNamer());

TEST_P(Blocks, FailingBlockLeavesNoneOfItsChangesButKeepsTheCallersWork) {
  db->CreateTable("T.L", "ID NUMBER(4), TIPO CHAR(1)");
  db->Exec("INSERT INTO T.L (ID) VALUES (1)");
  db->Exec("INSERT INTO T.L (ID) VALUES (4)");
  db->Engine().ExecDirect("BEGIN");
  db->Exec("UPDATE T.L SET TIPO = 'X' WHERE ID = 4");
  try {
    db->Exec(
        "BEGIN UPDATE T.L SET TIPO = 'Y' WHERE ID = 1; "
        "RAISE_APPLICATION_ERROR(-20001, 'Lote bloqueado'); END;");
    FAIL() << "no error";
  } catch (const EDatabaseError& e) {
    EXPECT_EQ(std::string(e.what()), "ORA-20001: Lote bloqueado");
    EXPECT_EQ(e.ErrorCode, 20001);
  }
  EXPECT_TRUE(db->Engine().InTransaction());
  db->Engine().ExecDirect("COMMIT");
  EXPECT_EQ(db->Rows("SELECT ID, TIPO FROM T.L WHERE TIPO IS NOT NULL"),
            (std::vector<std::string>{"4|X"}));
}

TEST_P(Blocks, CommitInsideABlockMakesEarlierWorkPermanent) {
  db->CreateTable("T.C", "ID NUMBER(4)");
  db->Engine().ExecDirect("BEGIN");
  db->Exec("INSERT INTO T.C VALUES (1)");
  db->Exec(" begin     INSERT INTO T.C VALUES (2);    commit;  end;      ");
  EXPECT_FALSE(db->Engine().InTransaction());
  EXPECT_EQ(db->Value("SELECT COUNT(*) FROM T.C"), "2");
}

TEST_P(Blocks, RollbackInsideABlockEndsTheCallersTransaction) {
  db->CreateTable("T.C", "ID NUMBER(4)");
  db->Engine().ExecDirect("BEGIN");
  db->Exec("INSERT INTO T.C VALUES (1)");
  db->Exec("BEGIN INSERT INTO T.C VALUES (2); ROLLBACK; INSERT INTO T.C VALUES (3); END;");
  EXPECT_EQ(db->Rows("SELECT ID FROM T.C"), std::vector<std::string>{"3"});
}

TEST_P(Blocks, HandlerIgnoresTheErrorOfItsBlock) {
  db->CreateTable("ZUMAR.LOG_ZUMAR", "USUARIO VARCHAR2(30), FORM VARCHAR2(60)");
  const char* block =
      "BEGIN INSERT INTO ZUMAR.LOG_ZUMAR (USUARIO, FORM) VALUES (USER, :FORM); "
      "IF :FORM = 'TF_Erro' THEN RAISE_APPLICATION_ERROR(-20002, 'x'); END IF; "
      "EXCEPTION WHEN OTHERS THEN NULL; END;";
  db->Exec(block, {std::string("TF_Titulo_Pagar")});
  db->Exec(block, {std::string("TF_Erro")});
  EXPECT_EQ(db->Rows("SELECT USUARIO, FORM FROM ZUMAR.LOG_ZUMAR ORDER BY FORM"),
            (std::vector<std::string>{"ZUMAR|TF_Erro", "ZUMAR|TF_Titulo_Pagar"}));
}

TEST_P(Blocks, VariablesSelectIntoAndConditions) {
  db->CreateTable("T.V", "ID NUMBER(4), VALOR NUMBER(15,2), NOTA VARCHAR2(20), DATA DATE");
  db->Exec("INSERT INTO T.V (ID, VALOR, DATA) VALUES (1, 10, TO_DATE('31/01/2024', 'DD/MM/YYYY'))");
  db->Exec(
      "INSERT INTO T.V (ID, VALOR, DATA) VALUES (2, 250, TO_DATE('29/02/2024', 'DD/MM/YYYY'))");
  const char* block =
      "DECLARE\n"
      "  v_valor NUMBER(15,2);\n"
      "  v_data T.V.DATA%TYPE;\n"
      "  v_limite NUMBER := 100;\n"
      "BEGIN\n"
      "  FOR r IN (SELECT ID FROM T.V ORDER BY ID) LOOP\n"
      "    SELECT VALOR, DATA INTO v_valor, v_data FROM T.V WHERE ID = r.ID;\n"
      "    IF v_valor > v_limite * 2 THEN\n"
      "      UPDATE T.V SET NOTA = 'alto ' || TO_CHAR(ADD_MONTHS(v_data, 1), 'DD/MM/YYYY') WHERE "
      "ID = r.ID;\n"
      "    ELSIF v_valor > :minimo THEN\n"
      "      UPDATE T.V SET NOTA = 'médio' WHERE ID = r.ID;\n"
      "    ELSE\n"
      "      BEGIN\n"
      "        UPDATE T.V SET NOTA = 'baixo ' || TO_CHAR(v_data + 1, 'DD/MM/YYYY') WHERE ID = "
      "r.ID;\n"
      "      END;\n"
      "    END IF;\n"
      "  END LOOP;\n"
      "END;";
  db->Exec(block, {std::int64_t{5}});
  EXPECT_EQ(db->Rows("SELECT NOTA FROM T.V ORDER BY ID"),
            (std::vector<std::string>{"médio", "alto 31/03/2024"}));
  db->Exec(block, {std::int64_t{50}});
  EXPECT_EQ(db->Rows("SELECT NOTA FROM T.V ORDER BY ID"),
            (std::vector<std::string>{"baixo 01/02/2024", "alto 31/03/2024"}));
}

TEST_P(Blocks, SelectIntoWithoutRowsIsNoDataFound) {
  db->CreateTable("T.V", "ID NUMBER(4)");
  EXPECT_THROW(db->Exec("DECLARE v NUMBER; BEGIN SELECT ID INTO v FROM T.V; END;"), EDatabaseError);
  db->Exec(
      "DECLARE v NUMBER; BEGIN SELECT ID INTO v FROM T.V; EXCEPTION WHEN NO_DATA_FOUND THEN "
      "INSERT INTO T.V VALUES (9); END;");
  EXPECT_EQ(db->Value("SELECT ID FROM T.V"), "9");
}

TEST_P(Blocks, DuplicateKeyIsDupValOnIndex) {
  db->CreateTable("T.K", "ID NUMBER(4), NOME VARCHAR2(10)");
  db->CreateUniqueIndex("T.K", "ID");
  db->Exec("INSERT INTO T.K VALUES (1, 'um')");
  db->Exec(
      "BEGIN INSERT INTO T.K VALUES (1, 'outro'); EXCEPTION WHEN DUP_VAL_ON_INDEX THEN "
      "UPDATE T.K SET NOME = 'repetido' WHERE ID = 1; END;");
  EXPECT_EQ(db->Rows("SELECT NOME FROM T.K"), std::vector<std::string>{"repetido"});
}

// The ERP's routines as each engine keeps them: registered on the SQLite
// connection as SCHEMA__PACKAGE__ROUTINE, functions of the owning schema on
// the server ("T"."PKG__DOBRO").
void CreateRoutines(EngineDb& db) {
  if (db.Kind() == EngineKind::PostgreSQL) {
    db.Engine().ExecDirect(
        "CREATE SCHEMA IF NOT EXISTS \"T\"; "
        "CREATE FUNCTION \"T\".\"PKG__DOBRO\"(x numeric) RETURNS numeric LANGUAGE sql AS "
        "'SELECT x * 2'; "
        "CREATE FUNCTION \"T\".\"METADE\"(x numeric) RETURNS numeric LANGUAGE sql AS "
        "'SELECT x / 2'; "
        "CREATE FUNCTION \"T\".\"PKG__NADA\"(x numeric) RETURNS void LANGUAGE sql AS ''");
    return;
  }
  // The factor a routine multiplies by travels as the function's user data.
  const auto times = [](sqlite3_context* context, int, sqlite3_value** args) {
    sqlite3_result_double(context, sqlite3_value_double(args[0]) *
                                       *static_cast<const double*>(sqlite3_user_data(context)));
  };
  static double two = 2, half = 0.5;
  auto* sqlite = static_cast<sqlite3*>(db.Engine().Native());
  sqlite3_create_function(sqlite, "T__PKG__DOBRO", 1, SQLITE_UTF8, &two, times, nullptr, nullptr);
  sqlite3_create_function(sqlite, "T__METADE", 1, SQLITE_UTF8, &half, times, nullptr, nullptr);
  sqlite3_create_function(
      sqlite, "T__PKG__NADA", 1, SQLITE_UTF8, nullptr,
      [](sqlite3_context* context, int, sqlite3_value**) { sqlite3_result_null(context); }, nullptr,
      nullptr);
}

TEST_P(Blocks, RoutinesOfPackagesAndSchemasRunInStatementsAndBlocks) {
  db->CreateTable("T.R", "V NUMBER(4)");
  CreateRoutines(*db);
  const struct {
    const char* name;
    const char* oracle;
  } cases[] = {
      {"package routine in a statement", "INSERT INTO T.R SELECT T.PKG.DOBRO(21) FROM DUAL"},
      {"schema function in a statement", "INSERT INTO T.R (V) VALUES (T.METADE(84))"},
      {"block assigns a package routine",
       "DECLARE v NUMBER; BEGIN v := T.PKG.DOBRO(21); "
       "INSERT INTO T.R (V) VALUES (v); END;"},
      {"block calls a procedure", "BEGIN T.PKG.NADA(1); INSERT INTO T.R VALUES (42); END;"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    db->Exec("DELETE FROM T.R");
    db->Exec(c.oracle);
    EXPECT_EQ(db->Rows("SELECT V FROM T.R"), std::vector<std::string>{"42"});
  }
}

}  // namespace
}  // namespace zumar::testing
