// The references between the ERP's tables hold on both engines: a row that
// points at nothing is refused, a row still pointed at cannot be deleted, and
// the refusal reads, through the database's error table, as the user's text.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <variant>

#include <sqlite3.h>

#include "erp/ErpError.h"
#include "erp/ServerRows.h"
#include "erp/routines/Sql.h"
#include "erp/testing/ErpDb.h"
#include "platform/db/TDatabase.h"
#include "platform/db/TQuery.h"
#include "platform/db/TUpdateSQL.h"
#include "zumar/connection.h"

namespace zumar::erp::testing {
namespace {

// The user's text for a broken reference, compared whole. Both directions share it, the insert of
// an orphan and the delete of a row still pointed at, so the text alone cannot tell which rule
// refused. That is why the tests count rows as well.
constexpr const char* kRelacionado =
    "Registro relacionado a outros cadastros. Operação não permitida.";

// Every reference the schema declares: the table, its key, the column that
// points and the table it points at (always at that table's key).
struct Referencia {
  // Written SCHEMA.TABLE and pasted unquoted into the statements. The same spelling goes into the
  // names the last test compares with the catalogue, so a slip here fails there too.
  const char* tabela;
  // The child's own key. The inserts below give a child row this column and the pointing one and
  // nothing else, so the table's other columns must accept being left out.
  const char* chave;
  // One column per reference. A reference made of two columns does not fit this list, and the
  // server's catalogue query likewise reads just the first column of a constraint.
  const char* coluna;
  const char* pai;
  // Used to insert, find and delete the parent row. The comparison with the catalogue names the
  // parent table but not this column.
  const char* chavePai;
};

// The list drives two tests: one exercises every entry with rows, the other requires the schema to
// declare exactly this set. A reference added to the schema therefore needs an entry here. The
// entries hold a circle, TITULO_PAGAR pointing at CONTRATO_CAMBIO and CONTRATO_CAMBIO at
// TITULO_PAGAR, which does no harm because a parent row is inserted with its key alone.
constexpr Referencia kReferencias[] = {
    // A payable's payments, reversals, cost lines, modality rows, occurrences,
    // attachments, approvals and electronic-payment items.
    {"ZUMAR_FIN.PAGAMENTO_TITULO", "SEQUENCIAL_PAGAMENTO_TITULO", "SEQUENCIAL_TITULO_PAGAR",
     "ZUMAR_FIN.TITULO_PAGAR", "SEQUENCIAL_TITULO_PAGAR"},
    {"ZUMAR_FIN.PAGAMENTO_TITULO", "SEQUENCIAL_PAGAMENTO_TITULO", "ID_TITULO_PAGAR_MODALIDADE",
     "ZUMAR_FIN.TITULO_PAGAR_MODALIDADE", "ID_TITULO_PAGAR_MODALIDADE"},
    {"ZUMAR_FIN.PAGAMENTO_TITULO", "SEQUENCIAL_PAGAMENTO_TITULO", "MOEDA_PAGAMENTO",
     "ZUMAR_FIN.INDICE", "CODIGO_INDICE"},
    {"ZUMAR_FIN.ESTORNO_PAGAMENTO_TITULO", "ID_ESTORNO_PAGAMENTO_TITULO", "ID_ESTORNO_PAGAMENTO",
     "ZUMAR_FIN.ESTORNO_PAGAMENTO", "ID_ESTORNO_PAGAMENTO"},
    {"ZUMAR_FIN.ESTORNO_PAGAMENTO_TITULO", "ID_ESTORNO_PAGAMENTO_TITULO", "SEQUENCIAL_TITULO_PAGAR",
     "ZUMAR_FIN.TITULO_PAGAR", "SEQUENCIAL_TITULO_PAGAR"},
    {"ZUMAR_FIN.ESTORNO_PAGAMENTO_TITULO", "ID_ESTORNO_PAGAMENTO_TITULO",
     "SEQUENCIAL_PAGAMENTO_TITULO", "ZUMAR_FIN.PAGAMENTO_TITULO", "SEQUENCIAL_PAGAMENTO_TITULO"},
    {"ZUMAR_FIN.CUSTO_TITULO_PAGAR", "ID_CUSTO_TITULO_PAGAR", "SEQUENCIAL_TITULO_PAGAR",
     "ZUMAR_FIN.TITULO_PAGAR", "SEQUENCIAL_TITULO_PAGAR"},
    {"ZUMAR_FIN.TITULO_PAGAR_MODALIDADE", "ID_TITULO_PAGAR_MODALIDADE", "SEQUENCIAL_TITULO_PAGAR",
     "ZUMAR_FIN.TITULO_PAGAR", "SEQUENCIAL_TITULO_PAGAR"},
    {"ZUMAR_FIN.HISTORICO_OCORRENCIA", "ID_HISTORICO_OCORRENCIA", "SEQUENCIAL_TITULO_PAGAR",
     "ZUMAR_FIN.TITULO_PAGAR", "SEQUENCIAL_TITULO_PAGAR"},
    {"ZUMAR_FIN.HISTORICO_OCORRENCIA", "ID_HISTORICO_OCORRENCIA", "ID_OCORRENCIA_PAGAR",
     "ZUMAR_FIN.OCORRENCIA_PAGAR", "ID_OCORRENCIA_PAGAR"},
    {"ZUMAR_FIN.TITULO_PAGAR_ANEXOS", "ID_TITULO_PAGAR_ANEXOS", "SEQUENCIAL_TITULO_PAGAR",
     "ZUMAR_FIN.TITULO_PAGAR", "SEQUENCIAL_TITULO_PAGAR"},
    {"ZUMAR_FIN.TITULO_PAGAR_APROVACAO", "ID_TITULO_PAGAR_APROVACAO", "SEQUENCIAL_TITULO_PAGAR",
     "ZUMAR_FIN.TITULO_PAGAR", "SEQUENCIAL_TITULO_PAGAR"},
    {"ZUMAR_FIN.ITEM_PAGAMENTO_ELETRONICO", "ID_ITEM_PAGAMENTO_ELETRONICO", "SEQUENCIAL_PAGAMENTO",
     "ZUMAR_FIN.PAGAMENTO_ELETRONICO", "SEQUENCIAL_PAGAMENTO"},
    {"ZUMAR_FIN.ITEM_PAGAMENTO_ELETRONICO", "ID_ITEM_PAGAMENTO_ELETRONICO",
     "SEQUENCIAL_TITULO_PAGAR", "ZUMAR_FIN.TITULO_PAGAR", "SEQUENCIAL_TITULO_PAGAR"},
    {"ZUMAR_FIN.ITEM_PAGAMENTO_ELETRONICO", "ID_ITEM_PAGAMENTO_ELETRONICO",
     "ID_TITULO_PAGAR_MODALIDADE", "ZUMAR_FIN.TITULO_PAGAR_MODALIDADE",
     "ID_TITULO_PAGAR_MODALIDADE"},
    {"ZUMAR_FIN.PAGAMENTO_ELETRONICO", "SEQUENCIAL_PAGAMENTO", "CODIGO_BANCO", "ZUMAR_FIN.BANCO",
     "CODIGO_BANCO"},
    {"ZUMAR_FIN.PAGAMENTO_ELETRONICO", "SEQUENCIAL_PAGAMENTO", "CODIGO_EMPRESA",
     "ZUMAR_FIS.EMPRESA", "CODIGO_EMPRESA"},
    // A payable's registers and its exchange contract (a favoured party of 0
    // stands for none, so CODIGO_FAVORECIDO names no register row).
    {"ZUMAR_FIN.TITULO_PAGAR", "SEQUENCIAL_TITULO_PAGAR", "CODIGO_FORNECEDOR",
     "ZUMAR_MAT.FORNECEDOR", "CODIGO_FORNECEDOR"},
    {"ZUMAR_FIN.TITULO_PAGAR", "SEQUENCIAL_TITULO_PAGAR", "SEQUENCIAL_ESPECIE_TITULO",
     "ZUMAR_FIN.ESPECIE_TITULO", "SEQUENCIAL_ESPECIE_TITULO"},
    {"ZUMAR_FIN.TITULO_PAGAR", "SEQUENCIAL_TITULO_PAGAR", "CODIGO_EMPRESA", "ZUMAR_FIS.EMPRESA",
     "CODIGO_EMPRESA"},
    {"ZUMAR_FIN.TITULO_PAGAR", "SEQUENCIAL_TITULO_PAGAR", "CODIGO_EMPRESA_LOCAL",
     "ZUMAR_FIS.EMPRESA", "CODIGO_EMPRESA"},
    {"ZUMAR_FIN.TITULO_PAGAR", "SEQUENCIAL_TITULO_PAGAR", "CODIGO_INDICE", "ZUMAR_FIN.INDICE",
     "CODIGO_INDICE"},
    {"ZUMAR_FIN.TITULO_PAGAR", "SEQUENCIAL_TITULO_PAGAR", "CODIGO_BANCO", "ZUMAR_FIN.BANCO",
     "CODIGO_BANCO"},
    {"ZUMAR_FIN.TITULO_PAGAR", "SEQUENCIAL_TITULO_PAGAR", "ID_CONTRATO_CAMBIO",
     "ZUMAR_FIN.CONTRATO_CAMBIO", "ID_CONTRATO_CAMBIO"},
    // An exchange contract's payable, registers, movements, expenses and links.
    {"ZUMAR_FIN.CONTRATO_CAMBIO", "ID_CONTRATO_CAMBIO", "SEQUENCIAL_TITULO_PAGAR",
     "ZUMAR_FIN.TITULO_PAGAR", "SEQUENCIAL_TITULO_PAGAR"},
    {"ZUMAR_FIN.CONTRATO_CAMBIO", "ID_CONTRATO_CAMBIO", "CODIGO_BANCO", "ZUMAR_FIN.BANCO",
     "CODIGO_BANCO"},
    {"ZUMAR_FIN.CONTRATO_CAMBIO", "ID_CONTRATO_CAMBIO", "CODIGO_EMPRESA", "ZUMAR_FIS.EMPRESA",
     "CODIGO_EMPRESA"},
    {"ZUMAR_FIN.CONTRATO_CAMBIO", "ID_CONTRATO_CAMBIO", "MOEDA", "ZUMAR_FIN.INDICE",
     "CODIGO_INDICE"},
    {"ZUMAR_FIN.CONTRATO_CAMBIO", "ID_CONTRATO_CAMBIO", "SEQUENCIAL_CONTA_CORRENTE",
     "ZUMAR_FIN.CONTA_CORRENTE", "SEQUENCIAL_CONTA_CORRENTE"},
    {"ZUMAR_FIN.MOVIMENTO_CONTRATO_CAMBIO", "ID_MOVIMENTO_CONTRATO_CAMBIO", "ID_CONTRATO_CAMBIO",
     "ZUMAR_FIN.CONTRATO_CAMBIO", "ID_CONTRATO_CAMBIO"},
    {"ZUMAR_FIN.CONTRATO_CAMBIO_MOVIMENTO", "ID_CONTRATO_CAMBIO_MOVIMENTO", "ID_CONTRATO_CAMBIO",
     "ZUMAR_FIN.CONTRATO_CAMBIO", "ID_CONTRATO_CAMBIO"},
    {"ZUMAR_FIN.CONTRATO_CAMBIO_MOVIMENTO", "ID_CONTRATO_CAMBIO_MOVIMENTO",
     "SEQUENCIAL_CONTA_CORRENTE", "ZUMAR_FIN.CONTA_CORRENTE", "SEQUENCIAL_CONTA_CORRENTE"},
    {"ZUMAR_FIN.ORDEM_PAGAMENTO_CONTRATO", "ID_ORDEM_PAGAMENTO_CONTRATO", "ID_CONTRATO_CAMBIO",
     "ZUMAR_FIN.CONTRATO_CAMBIO", "ID_CONTRATO_CAMBIO"},
    {"ZUMAR_FIN.ORDEM_PAGAMENTO_CONTRATO", "ID_ORDEM_PAGAMENTO_CONTRATO", "ID_ORDEM_PAGAMENTO_ITEM",
     "ZUMAR_FIN.ORDEM_PAGAMENTO_ITEM", "ID_ORDEM_PAGAMENTO_ITEM"},
    // A payment order's items, movements and registers.
    {"ZUMAR_FIN.ORDEM_PAGAMENTO_ITEM", "ID_ORDEM_PAGAMENTO_ITEM", "ID_ORDEM_PAGAMENTO",
     "ZUMAR_FIN.ORDEM_PAGAMENTO", "ID_ORDEM_PAGAMENTO"},
    {"ZUMAR_FIN.ORDEM_PAGAMENTO_MOVIMENTO", "ID_ORDEM_PAGAMENTO_MOVIMENTO", "ID_ORDEM_PAGAMENTO",
     "ZUMAR_FIN.ORDEM_PAGAMENTO", "ID_ORDEM_PAGAMENTO"},
    {"ZUMAR_FIN.ORDEM_PAGAMENTO", "ID_ORDEM_PAGAMENTO", "CODIGO_BANCO", "ZUMAR_FIN.BANCO",
     "CODIGO_BANCO"},
    {"ZUMAR_FIN.ORDEM_PAGAMENTO", "ID_ORDEM_PAGAMENTO", "CODIGO_EMPRESA", "ZUMAR_FIS.EMPRESA",
     "CODIGO_EMPRESA"},
    {"ZUMAR_FIN.ORDEM_PAGAMENTO", "ID_ORDEM_PAGAMENTO", "CODIGO_INDICE", "ZUMAR_FIN.INDICE",
     "CODIGO_INDICE"},
    {"ZUMAR_FIN.ORDEM_PAGAMENTO", "ID_ORDEM_PAGAMENTO", "SEQUENCIAL_CONTA_CORRENTE",
     "ZUMAR_FIN.CONTA_CORRENTE", "SEQUENCIAL_CONTA_CORRENTE"},
    // The registers among themselves.
    {"ZUMAR_FIN.AGENCIA", "SEQUENCIAL_AGENCIA", "CODIGO_BANCO", "ZUMAR_FIN.BANCO", "CODIGO_BANCO"},
    {"ZUMAR_FIN.CONTA_CORRENTE", "SEQUENCIAL_CONTA_CORRENTE", "SEQUENCIAL_AGENCIA",
     "ZUMAR_FIN.AGENCIA", "SEQUENCIAL_AGENCIA"},
    {"ZUMAR_FIN.CONTA_CORRENTE", "SEQUENCIAL_CONTA_CORRENTE", "CODIGO_EMPRESA", "ZUMAR_FIS.EMPRESA",
     "CODIGO_EMPRESA"},
    {"ZUMAR_FIN.CONTA_CORRENTE", "SEQUENCIAL_CONTA_CORRENTE", "CODIGO_INDICE", "ZUMAR_FIN.INDICE",
     "CODIGO_INDICE"},
    {"ZUMAR_FIN.ESPECIE_TITULO_USUARIO", "ID_ESPECIE_TITULO_USUARIO", "ID_ESPECIE_TITULO",
     "ZUMAR_FIN.ESPECIE_TITULO", "SEQUENCIAL_ESPECIE_TITULO"},
};

// Keys no demo row uses, small enough for a four-digit column.
constexpr int kPai = 9901;
// Differs from kPai, so a condition built on the wrong key matches no row and the counts show it.
constexpr int kFilho = 9902;
// Goes into the pointing column of the orphan. No statement here inserts a parent with this key,
// and a demo row that took it would turn the orphan into a valid child.
constexpr int kNinguem = 9903;

// Runs each test once per engine, with an ErpDb opened for that test alone.
class Referencias : public ::testing::TestWithParam<EngineKind> {
 protected:
  // GTEST_SKIP returns from here before db is set, and GoogleTest then leaves the test body out.
  // The helpers use db without a check and rely on that.
  void SetUp() override {
    std::string reason;
    if (!ErpDb::Available(GetParam(), reason)) GTEST_SKIP() << reason;
    db = std::make_unique<ErpDb>(GetParam());
  }
  // The refusal of `sql`, told as the user reads it; empty when it ran.
  std::string Recusa(const std::string& sql) {
    // Only ErpError becomes text. Another exception type leaves the helper and fails the test, so
    // an unrelated fault is not read as a refusal.
    try {
      db->Exec(sql);
    } catch (const ErpError& e) {
      // The raw message is bound rather than pasted because it may hold quotes. The lookup runs on
      // the same ErpDb right after the failed statement, so that failure must leave the connection
      // able to take a query.
      return db->Value("SELECT ZUMAR.PKG_ERRO.MENSAGEM_ERRO(:1) FROM DUAL",
                       {db::SqlValue(std::string(e.what()))});
    }
    return {};
  }
  // The count comes back as text, hence the comparisons with "0", "1" and "2".
  std::string Conta(const std::string& tabela, const std::string& onde) {
    return db->Value("SELECT COUNT(*) FROM " + tabela + " WHERE " + onde);
  }
  std::unique_ptr<ErpDb> db;
};

// Takes each reference through one round: orphan refused, parent and child accepted, parent's
// delete refused, both rows removed. For the first entry that means payment 9902 pointing at
// payable 9903, then at payable 9901.
TEST_P(Referencias, EachReferenceRefusesAnOrphanAndTheDeleteOfItsParent) {
  for (const Referencia& r : kReferencias) {
    // The loop shares its assertions among all references, so the trace is what tells which one
    // failed.
    SCOPED_TRACE(std::string(r.tabela) + "." + r.coluna + " -> " + r.pai);
    const std::string filho = std::string(r.chave) + " = " + std::to_string(kFilho);
    const std::string pai = std::string(r.chavePai) + " = " + std::to_string(kPai);
    // Nothing but the pointing column is at fault in this insert. The same statement with an
    // existing parent has to pass below, which shows that the refusal came from the reference and
    // not from another column.
    EXPECT_EQ(Recusa("INSERT INTO " + std::string(r.tabela) + " (" + r.chave + ", " + r.coluna +
                     ") VALUES (" + std::to_string(kFilho) + ", " + std::to_string(kNinguem) + ")"),
              kRelacionado);
    // The refused insert must leave no row behind, otherwise the second insert of 9902 would clash
    // with it.
    EXPECT_EQ(Conta(r.tabela, filho), "0");

    db->Exec("INSERT INTO " + std::string(r.pai) + " (" + r.chavePai + ") VALUES (" +
             std::to_string(kPai) + ")");
    // Not wrapped in Recusa: these inserts must pass, and an exception here ends the test for the
    // remaining references too.
    db->Exec("INSERT INTO " + std::string(r.tabela) + " (" + r.chave + ", " + r.coluna +
             ") VALUES (" + std::to_string(kFilho) + ", " + std::to_string(kPai) + ")");
    // Besides a missing reference, this catches one declared with a cascade, since the delete
    // would then run and Recusa would return empty text.
    EXPECT_EQ(Recusa("DELETE FROM " + std::string(r.pai) + " WHERE " + pai), kRelacionado);
    EXPECT_EQ(Conta(r.pai, pai), "1");
    EXPECT_EQ(Conta(r.tabela, filho), "1");
    // Child first, then parent: the order a save that removes both follows.
    db->Exec("DELETE FROM " + std::string(r.tabela) + " WHERE " + filho);
    // Both keys must be free again for the next round. The first three entries all insert 9902
    // into PAGAMENTO_TITULO, and TITULO_PAGAR is the parent of several entries with the same 9901.
    db->Exec("DELETE FROM " + std::string(r.pai) + " WHERE " + pai);
  }
}

// Works on demo rows instead of inserted ones. Title 12 has payments but no cost line and title 5
// a cost line but no payments, so either kind of dependent row is seen to survive the refusal.
TEST_P(Referencias, ASettledTitleWithPaymentsCannotBeDeletedAndKeepsEveryRow) {
  struct Caso {
    int titulo;
    // Counts of the demo set, written in the form the two joined counts take below. A change to
    // the demo rows of these titles has to be carried over here.
    const char* linhas;  // payments|cost lines of the title
  };
  for (const Caso& c : {Caso{12, "2|0"}, Caso{3, "2|1"}, Caso{5, "0|1"}}) {
    SCOPED_TRACE(c.titulo);
    // One condition serves all three tables because the payment and cost tables name the column as
    // the title table does.
    const std::string onde = "SEQUENCIAL_TITULO_PAGAR = " + std::to_string(c.titulo);
    EXPECT_EQ(Recusa("DELETE FROM ZUMAR_FIN.TITULO_PAGAR WHERE " + onde), kRelacionado);
    EXPECT_EQ(Conta("ZUMAR_FIN.TITULO_PAGAR", onde), "1");
    EXPECT_EQ(Conta("ZUMAR_FIN.PAGAMENTO_TITULO", onde) + "|" +
                  Conta("ZUMAR_FIN.CUSTO_TITULO_PAGAR", onde),
              c.linhas);
  }
}

TEST_P(Referencias, ARegisterStillInUseCannotBeDeleted) {
  // Recusa returns empty text when a delete matches no row, so this line also fails if bank 341 is
  // missing from the demo set.
  EXPECT_EQ(Recusa("DELETE FROM ZUMAR_FIN.BANCO WHERE CODIGO_BANCO = 341"), kRelacionado);
  // The subquery picks the species that titles really use, so no species number is fixed here. One
  // species in use is enough to refuse the whole statement.
  EXPECT_EQ(Recusa("DELETE FROM ZUMAR_FIN.ESPECIE_TITULO WHERE SEQUENCIAL_ESPECIE_TITULO IN "
                   "(SELECT SEQUENCIAL_ESPECIE_TITULO FROM ZUMAR_FIN.TITULO_PAGAR)"),
            kRelacionado);
  EXPECT_EQ(Conta("ZUMAR_FIN.BANCO", "CODIGO_BANCO = 341"), "1");
}

// A save that deletes several rows in one transaction: the refusal of one
// leaves every row where it was.
TEST_P(Referencias, ARefusedDeleteInAMultiRowSaveRollsTheWholeSaveBack) {
  // The row that may be deleted. Without one delete that succeeds before the refused one, there
  // would be nothing for the rollback to restore.
  db->Exec("INSERT INTO ZUMAR_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (9901, 'BANCO SOLTO')");
  // A local copy, because SetConnection receives its address. It has to outlive that use, which
  // ends with SetConnection(nullptr) below.
  const ZumarConnection descritor = db->Database().Descriptor();
  // The query below is built with this same name, so the two strings must stay equal for its work
  // to fall inside this database's transaction.
  TDatabase database("Referencias");
  database.SetConnection(&descritor);
  {
    // Declared before the query, which keeps a pointer to it, so it is destroyed after the query.
    // The inner block ends both before the connection is taken away.
    TUpdateSQL update;
    update.DeleteSQL.SetText("DELETE FROM ZUMAR_FIN.BANCO WHERE CODIGO_BANCO = :OLD_CODIGO_BANCO");
    TQuery bancos("Referencias");
    // Descending order puts 9901 ahead of 341, so the delete that passes comes before the one that
    // is refused.
    bancos.SQL.Add(
        "SELECT CODIGO_BANCO FROM ZUMAR_FIN.BANCO WHERE CODIGO_BANCO IN (9901, 341) "
        "ORDER BY CODIGO_BANCO DESC");
    // With cached updates a Delete is only noted in memory. The database sees both deletes at
    // ApplyUpdates, inside the transaction.
    bancos.CachedUpdates = true;
    bancos.UpdateObject = &update;
    bancos.Open();
    // After a delete the cursor stands on the next row, so the second call takes 341 without a
    // Next.
    bancos.Delete();  // 9901, which nothing refers to
    bancos.Delete();  // 341, which agencies and titles refer to
    database.StartTransaction();
    try {
      bancos.ApplyUpdates();
      database.Commit();
      // Reached only when both the updates and the commit went through.
      ADD_FAILURE() << "not refused";
    } catch (const std::exception& e) {
      // Brings back bank 9901, whose delete had already been carried out when 341 was refused.
      database.Rollback();
      EXPECT_EQ(db->Value("SELECT ZUMAR.PKG_ERRO.MENSAGEM_ERRO(:1) FROM DUAL",
                          {db::SqlValue(std::string(e.what()))}),
                kRelacionado);
    }
    // Drops the deletes still held in memory, which the rollback in the database does not touch.
    bancos.CancelUpdates();
  }
  database.SetConnection(nullptr);
  // Both banks counted at once: "1" would mean that the delete of 9901 outlived the rollback.
  EXPECT_EQ(Conta("ZUMAR_FIN.BANCO", "CODIGO_BANCO IN (9901, 341)"), "2");
}

TEST_P(Referencias, TheSchemaDeclaresTheseReferencesAndTheDemoRowsObeyThemAll) {
  // Sets make the order of the list and of the catalogue irrelevant. A text reads like
  // "ZUMAR_FIN.AGENCIA.CODIGO_BANCO -> ZUMAR_FIN.BANCO".
  std::set<std::string> esperadas;
  for (const Referencia& r : kReferencias)
    esperadas.insert(std::string(r.tabela) + "." + r.coluna + " -> " + r.pai);
  std::set<std::string> declaradas;
  if (GetParam() == EngineKind::SQLite) {
    sqlite3* handle = db->Database().handle();
    sql::Statement lista(handle,
                         "SELECT replace(m.name, '__', '.') || '.' || f.\"from\" || ' -> ' || "
                         "replace(f.\"table\", '__', '.') FROM sqlite_schema AS m, "
                         "pragma_foreign_key_list(m.name) AS f WHERE m.type = 'table'");
    while (lista.Step()) declaradas.insert(lista.Text(0));
    sql::Statement verifica(handle, "PRAGMA foreign_key_check");
    EXPECT_FALSE(verifica.Step()) << verifica.Text(0) << " linha " << verifica.Text(1);
  } else {
    // The server checked every copied row when the reference was added.
    for (const auto& linha : ServerRows(
             db->Database().Engine(),
             "SELECT n.nspname || '.' || c.relname || '.' || a.attname || ' -> ' || pn.nspname || "
             "'.' || p.relname, k.convalidated::text FROM pg_constraint k "
             "JOIN pg_class c ON c.oid = k.conrelid "
             "JOIN pg_namespace n ON n.oid = c.relnamespace "
             "JOIN pg_class p ON p.oid = k.confrelid "
             "JOIN pg_namespace pn ON pn.oid = p.relnamespace "
             "JOIN pg_attribute a ON a.attrelid = k.conrelid AND a.attnum = k.conkey[1] "
             "WHERE k.contype = 'f'")) {
      // Both columns are text by construction, the flag through its cast, so std::get finds a
      // string.
      const std::string nome = std::get<std::string>(linha[0]);
      declaradas.insert(nome);
      // PostgreSQL can hold a reference marked not valid, whose older rows were not checked. The
      // flag rules that out.
      EXPECT_EQ(std::get<std::string>(linha[1]), "true") << nome;
    }
  }
  // Equality works both ways: a reference missing from the schema fails, and so does one the list
  // does not know.
  EXPECT_EQ(declaradas, esperadas);
}

INSTANTIATE_TEST_SUITE_P(Both, Referencias,
                         ::testing::Values(EngineKind::SQLite, EngineKind::PostgreSQL),
                         EngineNamer());

}  // namespace
}  // namespace zumar::erp::testing
