// Reading the row a cached change's statement names, so it can be locked and
// read again before the change goes out.

#include "platform/db/ChangeTarget.h"

#include <gtest/gtest.h>

namespace zumar::db {
namespace {

// Checks how a cached UPDATE or DELETE is reduced to its table, alias, set columns and condition,
// and how those parts become a SELECT ... FOR UPDATE of the same row. ReadChangeTarget yields an
// optional, empty when the statement gives no condition to find a row by. LockingRead builds its
// query from a filled target and a column list given by the caller.
TEST(ChangeTarget, ReadsTheTableTheColumnsItSetsAndItsCondition) {
  struct Case {
    const char* name;
    const char* sql;
    const char* table;
    const char* alias;
    // Upper-cased and without the alias, so b.nome is expected as NOME; empty for a DELETE.
    std::vector<std::string> columns;
    // Keeps the statement's own letter case and bind names, but not the closing semicolon.
    const char* where;
  } cases[] = {
      {"update with a program tag",
       "UPDATE /*PRG #4043*/ ZUMAR_FIN.TITULO_PAGAR\n   SET VALOR = :VALOR,\n       "
       "DATA_EMISSAO = TRUNC(:DATA_EMISSAO)\n WHERE SEQUENCIAL_TITULO_PAGAR = "
       ":OLD_SEQUENCIAL_TITULO_PAGAR",
       "ZUMAR_FIN.TITULO_PAGAR",
       "",
       {"VALOR", "DATA_EMISSAO"},
       "SEQUENCIAL_TITULO_PAGAR = :OLD_SEQUENCIAL_TITULO_PAGAR"},
      {"alias, qualified columns, a function with commas",
       "update zumar_fin.banco b set b.nome = nvl(:nome, 'x'), b.taxa = 1 where b.codigo_banco = "
       ":old_codigo_banco;",
       "ZUMAR_FIN.BANCO",
       "B",
       {"NOME", "TAXA"},
       "b.codigo_banco = :old_codigo_banco"},
      {"a subquery with its own WHERE in the values",
       "UPDATE T.C SET (A, B) = (SELECT X, Y FROM T.D WHERE D.ID = :ID), C = 2 WHERE ID = :OLD_ID",
       "T.C",
       "",
       {"A", "B", "C"},
       "ID = :OLD_ID"},
      {"delete without FROM",
       "DELETE ZUMAR.CLAUSULA_IN WHERE CHAVE = :OLD_CHAVE",
       "ZUMAR.CLAUSULA_IN",
       "",
       {},
       "CHAVE = :OLD_CHAVE"},
      {"delete with FROM and a comment",
       "DELETE /*PRG #1*/ FROM T.C -- a linha\n WHERE ID = :OLD_ID",
       "T.C",
       "",
       {},
       "ID = :OLD_ID"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto target = ReadChangeTarget(c.sql);
    // Ends the whole test here, since the lines below dereference the optional.
    ASSERT_TRUE(target.has_value());
    EXPECT_EQ(target->table, c.table);
    EXPECT_EQ(target->alias, c.alias);
    // Order counts: SET (A, B) = (...), C = 2 must give A, B, C.
    EXPECT_EQ(target->columns, c.columns);
    EXPECT_EQ(target->where, c.where);
  }
}

// In the unterminated text the open quote runs over the WHERE, so no condition is left; the block
// holds a complete UPDATE but starts with BEGIN.
TEST(ChangeTarget, LeavesUncheckedWhatItCannotNameOneRowOf) {
  struct Case {
    const char* name;
    const char* sql;
  } cases[] = {
      {"insert", "INSERT INTO T.C (ID) VALUES (:ID)"},
      {"update of every row", "UPDATE T.C SET NOME = :NOME"},
      {"delete of every row", "DELETE FROM T.C"},
      {"a block", "BEGIN UPDATE T.C SET NOME = :NOME WHERE ID = :OLD_ID; END;"},
      {"comments only", "/* nada */ -- nada"},
      {"an unterminated text", "UPDATE T.C SET NOME = 'aberto WHERE ID = :OLD_ID"},
      {"nothing after WHERE", "UPDATE T.C SET NOME = :NOME WHERE"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(ReadChangeTarget(c.sql).has_value());
  }
}

TEST(ChangeTarget, TheLockingReadSelectsTheColumnsUnderTheSameCondition) {
  const auto target =
      ReadChangeTarget("UPDATE ZUMAR_FIN.BANCO B SET NOME = :NOME WHERE B.CODIGO_BANCO = :OLD_X");
  ASSERT_TRUE(target.has_value());
  // TAXA is read although the UPDATE sets only NOME: the list passed in decides, not
  // target->columns. The alias B must follow the table because the condition refers to
  // B.CODIGO_BANCO.
  EXPECT_EQ(LockingRead(*target, {"NOME", "TAXA"}),
            "SELECT NOME, TAXA FROM ZUMAR_FIN.BANCO B WHERE B.CODIGO_BANCO = :OLD_X FOR UPDATE");
}

}  // namespace
}  // namespace zumar::db
