// PL/SQL blocks on both engines: the interpreter drives their statements
// through the engine, with the same transactions and handlers.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "platform/db/EDatabaseError.h"
#include "platform/db/oracle/tests/StampingBlock.h"
#include "platform/db/tests/EngineDb.h"

namespace zumar::testing {
namespace {

// Each test gets its own EngineDb, so tables, sequences and open transactions do not carry over to
// the next. Exec, Rows and Value take Oracle's SQL and translate it, whereas ExecDirect hands its
// text straight to the engine.
class Blocks : public ::testing::TestWithParam<EngineKind> {
 protected:
  void SetUp() override {
    std::string reason;
    if (!EngineDb::Available(GetParam(), reason)) GTEST_SKIP() << reason;
    // The EngineDb constructor throws when there is no server, so the skip has to come first; `db`
    // stays null in a skipped test.
    db = std::make_unique<EngineDb>(GetParam());
  }
  std::unique_ptr<EngineDb> db;
};

INSTANTIATE_TEST_SUITE_P(Both, Blocks,
                         ::testing::Values(EngineKind::SQLite, EngineKind::PostgreSQL),
                         EngineNamer());

// The caller's update of row 4 and the block's update of row 1 share one transaction. The block's
// error must undo its own update only: the transaction is still open afterwards, and the commit
// leaves 4|X while row 1 keeps its null TIPO.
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
  // COMMIT in a block ends the transaction the caller began, so row 1 is kept along with row 2 and
  // none is open afterwards. The uneven spaces and lower case check that the text is still
  // recognised as a block.
  db->Exec(" begin     INSERT INTO T.C VALUES (2);    commit;  end;      ");
  EXPECT_FALSE(db->Engine().InTransaction());
  EXPECT_EQ(db->Value("SELECT COUNT(*) FROM T.C"), "2");
}

TEST_P(Blocks, RollbackInsideABlockEndsTheCallersTransaction) {
  db->CreateTable("T.C", "ID NUMBER(4)");
  db->Engine().ExecDirect("BEGIN");
  db->Exec("INSERT INTO T.C VALUES (1)");
  // ROLLBACK undoes rows 1 and 2, although the caller inserted the first of them. Row 3 comes
  // after the rollback, so it alone remains.
  db->Exec("BEGIN INSERT INTO T.C VALUES (2); ROLLBACK; INSERT INTO T.C VALUES (3); END;");
  EXPECT_EQ(db->Rows("SELECT ID FROM T.C"), std::vector<std::string>{"3"});
}

TEST_P(Blocks, HandlerIgnoresTheErrorOfItsBlock) {
  db->CreateTable("ZUMAR.LOG_ZUMAR", "USUARIO VARCHAR2(30), FORM VARCHAR2(60)");
  // The handler swallows the error but does not undo the insert before it: with TF_Erro the row is
  // written, the error is raised, and the row stays. :FORM occurs twice in the text, yet one value
  // serves both places.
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
  // With 5, row 1 (10) is not above 100 * 2 = 200 but is above 5, so it becomes médio. Row 2 (250)
  // is above 200; ADD_MONTHS takes 29/02/2024, the last day of its month, to the last day of
  // March, 31/03/2024.
  db->Exec(block, {std::int64_t{5}});
  EXPECT_EQ(db->Rows("SELECT NOTA FROM T.V ORDER BY ID"),
            (std::vector<std::string>{"médio", "alto 31/03/2024"}));
  // Raising the minimum to 50 sends row 1 to the ELSE, whose nested block adds one day to
  // 31/01/2024 and gives 01/02/2024. Row 2 takes the first branch, which does not read :minimo.
  db->Exec(block, {std::int64_t{50}});
  EXPECT_EQ(db->Rows("SELECT NOTA FROM T.V ORDER BY ID"),
            (std::vector<std::string>{"baixo 01/02/2024", "alto 31/03/2024"}));
}

TEST_P(Blocks, SelectIntoWithoutRowsIsNoDataFound) {
  db->CreateTable("T.V", "ID NUMBER(4)");
  // Without a handler the empty result must reach the caller as an exception. The next block has a
  // handler for it, and the 9 inserted there proves that it ran.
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
  // The second key 1 breaks the unique index. On PostgreSQL a failed statement blocks the rest of
  // its transaction until a savepoint is restored, so the handler's UPDATE can work only if the
  // failed insert was undone by itself first.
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
    // A routine outside a package has just its own name, METADE, while one in a package carries
    // the prefix PKG__. NADA returns void, so it plays the part of a procedure.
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
  // SQLite keeps these pointers and the callback reads through them at each call, after this
  // function has returned, so the factors must be static.
  static double two = 2, half = 0.5;
  // A function registered with SQLite exists on that connection only, so it has to be the handle
  // the engine itself runs on.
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
  // Each case must store 42 by its own route: 21 * 2, 84 / 2, 21 * 2 through a variable, and a
  // plain 42 after a procedure call. The SQLite functions return doubles, but a NUMBER column has
  // numeric affinity there and keeps 42.0 as the integer 42, hence "42" and not "42.0".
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

// Lots of the selected orders whose inspection number matches their company's
// are stamped with the printed document, in a loop over a query.
TEST_P(Blocks, StampingLoopUpdatesOnlyTheSelectedOrdersLotsWhoseSifMatches) {
  // SIF is a number for the company but CODIGO_SIF is text for the lot, so the match crosses
  // types: 123 against '123'.
  db->CreateTable("ZUMAR_FIS.EMPRESA", "CODIGO_EMPRESA NUMBER(4), SIF NUMBER(6)");
  db->CreateTable("ZUMAR_VEN.PEDIDO", "SEQUENCIAL_PEDIDO NUMBER(10), CODIGO_EMPRESA NUMBER(4)");
  db->CreateTable("ZUMAR_VEN.ITEM_PEDIDO",
                  "SEQUENCIAL_ITEM_PEDIDO NUMBER(10), SEQUENCIAL_PEDIDO NUMBER(10), "
                  "SEQUENCIAL_PRODUTO NUMBER(10)");
  db->CreateTable("ZUMAR_VEN.ITEM_PEDIDO_LOTE",
                  "ID_ITEM_PEDIDO_LOTE NUMBER(10), SEQUENCIAL_ITEM_PEDIDO NUMBER(10)");
  db->CreateTable("ZUMAR_PCP.LOTE_ENTRADA",
                  "ID_LOTE_ENTRADA NUMBER(10), ID_ITEM_PEDIDO_LOTE NUMBER(10), CODIGO_SIF "
                  "VARCHAR2(10), TIPO_DOCUMENTO CHAR(1), NUMERO_DOCUMENTO NUMBER(10)");
  // Holds the selection: the rows inserted below with key '0' name orders 10 and 12 and leave out
  // order 11.
  db->CreateTable("ZUMAR.CLAUSULA_IN",
                  "CHAVE VARCHAR2(40), NUMERO NUMBER, DATA DATE, CARACTER VARCHAR2(200)");
  for (const char* row :
       {"ZUMAR_FIS.EMPRESA VALUES (1, 123)", "ZUMAR_FIS.EMPRESA VALUES (2, 456)",
        "ZUMAR_VEN.PEDIDO VALUES (10, 1)", "ZUMAR_VEN.PEDIDO VALUES (11, 1)",
        "ZUMAR_VEN.PEDIDO VALUES (12, 2)", "ZUMAR_VEN.ITEM_PEDIDO VALUES (100, 10, 5)",
        "ZUMAR_VEN.ITEM_PEDIDO VALUES (110, 11, 5)", "ZUMAR_VEN.ITEM_PEDIDO VALUES (120, 12, 5)",
        "ZUMAR_VEN.ITEM_PEDIDO_LOTE VALUES (1000, 100)",
        "ZUMAR_VEN.ITEM_PEDIDO_LOTE VALUES (1100, 110)",
        "ZUMAR_VEN.ITEM_PEDIDO_LOTE VALUES (1200, 120)",
        // Lots 1 and 2 belong to order 10 (SIF matches / does not), 3 to order 11, 4 to order 12.
        "ZUMAR_PCP.LOTE_ENTRADA VALUES (1, 1000, '123', NULL, NULL)",
        "ZUMAR_PCP.LOTE_ENTRADA VALUES (2, 1000, '999', NULL, NULL)",
        "ZUMAR_PCP.LOTE_ENTRADA VALUES (3, 1100, '123', NULL, NULL)",
        "ZUMAR_PCP.LOTE_ENTRADA VALUES (4, 1200, '456', NULL, NULL)",
        "ZUMAR.CLAUSULA_IN (CHAVE, NUMERO) VALUES ('0', 10)",
        "ZUMAR.CLAUSULA_IN (CHAVE, NUMERO) VALUES ('0', 12)"})
    db->Exec(std::string("INSERT INTO ") + row);
  db->Exec(oracle::testing::kStampingBlock, {std::string("C"), std::int64_t{4321}});
  // Lot 1 matches company 1's 123 and lot 4 matches company 2's 456. Lot 2 fails on its number,
  // and lot 3 matches but belongs to an order not selected, so dropping either condition would
  // stamp a lot too many.
  EXPECT_EQ(
      db->Rows("SELECT ID_LOTE_ENTRADA, TIPO_DOCUMENTO, NUMERO_DOCUMENTO FROM "
               "ZUMAR_PCP.LOTE_ENTRADA ORDER BY 1"),
      (std::vector<std::string>{"1|C|4321", "2|<NULL>|<NULL>", "3|<NULL>|<NULL>", "4|C|4321"}));
}

// A bar-code type copied to another bank with its fields: sequences,
// variables, a record of all columns, and the last field taking the rest of
// the given total.
TEST_P(Blocks, CopyWithSequencesVariablesAndARecordOfAllColumns) {
  db->CreateTable("ZUMAR_FIN.TIPO_CODBAR",
                  "ID_TIPO_CODBAR NUMBER(10), CODIGO_BANCO NUMBER(4), DESCRICAO VARCHAR2(60), "
                  "CODIGO_BARRA_PADRAO NUMBER(1)");
  db->CreateTable("ZUMAR_FIN.CONFIG_BOLETO",
                  "SEQUENCIAL_CONFIG_BOLETO NUMBER(10), ID_TIPO_CODBAR NUMBER(10), CODIGO_BANCO "
                  "NUMBER(4), ORDEM NUMBER(4), NOME_CAMPO VARCHAR2(30), VALOR NUMBER(15,2)");
  db->Exec("INSERT INTO ZUMAR_FIN.TIPO_CODBAR VALUES (1, 237, 'Padrão', 1)");
  db->Exec("INSERT INTO ZUMAR_FIN.CONFIG_BOLETO VALUES (1, 1, 237, 1, 'BANCO', 10)");
  db->Exec("INSERT INTO ZUMAR_FIN.CONFIG_BOLETO VALUES (2, 1, 237, 2, 'VALOR', 20.5)");
  // The first NEXTVAL gives the start value itself, so the copy gets 50 and its two fields get 100
  // and 101, clear of the ids already in use.
  db->CreateSequence("ZUMAR_FIN.SQ_TIPO_CODBAR", 50);
  db->CreateSequence("ZUMAR_FIN.SQ_CONFIG_BOLETO", 100);
  // The loop inserts into the table it reads. The new rows carry v_id and not :ORIGEM, so the
  // filter leaves them out. On the last row, where v_linha equals v_linhas, DECODE takes the
  // excess of v_total over :TOTAL off the value; the other rows are copied as they are.
  const char* block =
      "DECLARE\n"
      "  v_id NUMBER;\n"
      "  v_descricao ZUMAR_FIN.TIPO_CODBAR.DESCRICAO%TYPE;\n"
      "  v_total NUMBER := 0;\n"
      "  v_linhas NUMBER := 0;\n"
      "  v_linha NUMBER := 0;\n"
      "BEGIN\n"
      "  SELECT DESCRICAO INTO v_descricao FROM ZUMAR_FIN.TIPO_CODBAR WHERE ID_TIPO_CODBAR = "
      ":ORIGEM;\n"
      "  v_id := ZUMAR_FIN.SQ_TIPO_CODBAR.NEXTVAL;\n"
      "  INSERT INTO ZUMAR_FIN.TIPO_CODBAR (ID_TIPO_CODBAR, CODIGO_BANCO, DESCRICAO) "
      "VALUES (v_id, :DESTINO, v_descricao);\n"
      "  SELECT COUNT(*), SUM(VALOR) INTO v_linhas, v_total FROM ZUMAR_FIN.CONFIG_BOLETO WHERE "
      "ID_TIPO_CODBAR = :ORIGEM;\n"
      "  FOR R IN (SELECT * FROM ZUMAR_FIN.CONFIG_BOLETO WHERE ID_TIPO_CODBAR = :ORIGEM ORDER BY "
      "ORDEM) LOOP\n"
      "    v_linha := v_linha + 1;\n"
      "    INSERT INTO ZUMAR_FIN.CONFIG_BOLETO (SEQUENCIAL_CONFIG_BOLETO, ID_TIPO_CODBAR, "
      "CODIGO_BANCO, ORDEM, NOME_CAMPO, VALOR)\n"
      "    VALUES (ZUMAR_FIN.SQ_CONFIG_BOLETO.NEXTVAL, v_id, :DESTINO, R.ORDEM, R.NOME_CAMPO,\n"
      "            DECODE(v_linha, v_linhas, R.VALOR - (v_total - :TOTAL), R.VALOR));\n"
      "  END LOOP;\n"
      "EXCEPTION\n"
      "  WHEN NO_DATA_FOUND THEN NULL;\n"
      "END;";
  // Values follow the order in which the names first appear: :ORIGEM 1, :DESTINO 341, :TOTAL 25.
  // The source adds up to 30.5, which is 5.5 too much, so the last field becomes 20.5 - 5.5 = 15
  // and the copy totals 10 + 15 = 25.
  db->Exec(block, {std::int64_t{1}, std::int64_t{341}, 25.0});
  EXPECT_EQ(db->Rows("SELECT ID_TIPO_CODBAR, CODIGO_BANCO, DESCRICAO FROM ZUMAR_FIN.TIPO_CODBAR "
                     "WHERE CODIGO_BANCO = 341"),
            (std::vector<std::string>{"50|341|Padrão"}));
  EXPECT_EQ(db->Rows("SELECT SEQUENCIAL_CONFIG_BOLETO, ID_TIPO_CODBAR, ORDEM, NOME_CAMPO, VALOR "
                     "FROM ZUMAR_FIN.CONFIG_BOLETO WHERE CODIGO_BANCO = 341 ORDER BY ORDEM"),
            (std::vector<std::string>{"100|50|1|BANCO|10", "101|50|2|VALOR|15"}));
  // A source that does not exist copies nothing.
  db->Exec(block, {std::int64_t{9}, std::int64_t{1}, 0.0});
  // Source 9 fails at the first SELECT INTO, before the inserts, and the handler ends the block
  // quietly. The count is still the source and its one copy.
  EXPECT_EQ(db->Value("SELECT COUNT(*) FROM ZUMAR_FIN.TIPO_CODBAR"), "2");
}

}  // namespace
}  // namespace zumar::testing
