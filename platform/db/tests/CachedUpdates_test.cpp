// Cached updates sent through an update object, in and out of transactions.
#include <gtest/gtest.h>

#include <sstream>

#include "platform/db/EDatabaseError.h"
#include "platform/db/TUpdateSQL.h"
#include "platform/db/tests/DbFixture.h"

namespace zumar {
namespace {

// Starts each test with two stored accounts and an open query that caches its changes and sends
// them through upd_. Tests change q_ and compare its cached state with what Rows reads back from
// the database.
class CachedUpdatesTest : public testing::DbTest {
 protected:
  // One test calls this again after dropping the table, so it has to rebuild everything a test
  // relies on: the table, its rows, the statements and a newly opened query.
  void SetUp() override {
    Exec(
        "CREATE TABLE CONTA (ID NUMBER(10), NOME VARCHAR2(30), SALDO NUMBER(15,2), "
        "ARQUIVO BLOB)");
    Exec("INSERT INTO CONTA (ID, NOME, SALDO) VALUES (1, 'Caixa', 10), (2, 'Banco', 20)");
    upd_.InsertSQL.SetText(
        "insert into CONTA (ID, NOME, SALDO, ARQUIVO) values (:ID, :NOME, :SALDO, :ARQUIVO)");
    // :ID is the value now in the row and :OLD_ID the one it was read with, so a row whose key was
    // edited is still found under its stored key.
    upd_.ModifySQL.SetText(
        "update CONTA set ID = :ID, NOME = :NOME, SALDO = :SALDO, ARQUIVO = :ARQUIVO "
        "where ID = :OLD_ID");
    upd_.DeleteSQL.SetText("delete from CONTA where ID = :OLD_ID");
    q_ = Query("select ID, NOME, SALDO, ARQUIVO from CONTA order by ID");
    q_->CachedUpdates = true;
    q_->UpdateObject = &upd_;
    q_->Open();
  }

  // The base detail form's save: post, apply and commit in one transaction;
  // on failure roll back and put the row back into edit.
  void Grava() {
    // A transaction the caller already opened is joined, but the commit or rollback below ends it
    // all the same.
    if (!database_.InTransaction()) database_.StartTransaction();
    try {
      q_->Post();
      q_->ApplyUpdates();
      database_.Commit();
    } catch (...) {
      // Rollback undoes what was sent but leaves the cached change pending, so a later call can
      // send it again. Edit comes after it to reopen the row, and the rethrow hands the first
      // error to the caller.
      database_.Rollback();
      q_->Edit();
      throw;
    }
    // Comes after the commit, so pending changes are settled in the cache when the database has
    // really kept them.
    q_->CommitUpdates();
  }

  // Reads through a separate query, so the result shows what is stored and not what q_ holds in
  // its cache. A NULL balance gives empty text and decimals use a comma: an account 3 without
  // balance reads "3:Aplicação:;" and 11.25 reads "11,25".
  std::string Rows() {
    auto check = Query("select ID, NOME, SALDO from CONTA order by ID");
    check->Open();
    std::string rows;
    for (; !check->Eof(); check->Next())
      rows += check->Fields(0).AsString() + ":" + check->Fields(1).AsString() + ":" +
              check->Fields(2).AsString() + ";";
    return rows;
  }

  // Declared before q_, which points to it, so that q_ is destroyed first.
  TUpdateSQL upd_;
  std::unique_ptr<TQuery> q_;
};

TEST_F(CachedUpdatesTest, PostedChangesStayInTheCacheUntilApplied) {
  q_->Edit();
  q_->FieldByName("NOME").SetAsString("Caixa geral");
  q_->Post();
  q_->Append();
  q_->FieldByName("ID").SetAsFloat(3);
  q_->FieldByName("NOME").SetAsString("Aplicação");
  q_->Post();
  EXPECT_TRUE(q_->UpdatesPending());
  // The status belongs to the current row, which is the appended one.
  EXPECT_EQ(q_->UpdateStatus(), usInserted);
  EXPECT_EQ(Rows(), "1:Caixa:10;2:Banco:20;");
}

TEST_F(CachedUpdatesTest, ARefreshedRowHoldsTheStoredValuesWithNothingPending) {
  // Changes the row behind the open query, which still holds the balance of 10 it loaded.
  Exec("UPDATE CONTA SET SALDO = 15 WHERE ID = 1");
  q_->Edit();
  q_->FieldByName("NOME").SetAsString("Não gravado");
  q_->Post();
  q_->Edit();
  auto lida = Query("select ID, NOME, SALDO from CONTA where ID = 1");
  lida->Open();
  q_->RefreshRecord(*lida);
  EXPECT_EQ(q_->State(), dsBrowse);
  EXPECT_FALSE(q_->UpdatesPending());
  EXPECT_EQ(q_->FieldByName("NOME").AsString(), "Caixa");
  EXPECT_DOUBLE_EQ(q_->FieldByName("SALDO").AsFloat(), 15);
  // What was read is what a later change is compared with.
  q_->Edit();
  // The old value must be the 15 just read, not the 10 from when the query was opened.
  EXPECT_DOUBLE_EQ(q_->FieldByName("SALDO").OldValue().AsFloat(), 15);
  q_->FieldByName("SALDO").SetAsFloat(16);
  Grava();
  EXPECT_EQ(Rows(), "1:Caixa:16;2:Banco:20;");
}

TEST_F(CachedUpdatesTest, SaveAppliesEveryKindOfChangeInOneTransaction) {
  q_->Edit();
  q_->FieldByName("ID").SetAsFloat(10);  // the key itself changes: OLD_ID finds the row
  q_->FieldByName("SALDO").SetAsFloat(11.25);
  q_->Post();
  // Editing the key to 10 does not re-sort the cached rows, so the last one is still account 2 and
  // that is the one deleted.
  q_->Last();
  q_->Delete();
  q_->Append();
  q_->FieldByName("ID").SetAsFloat(3);
  q_->FieldByName("NOME").SetAsString("Aplicação");
  // The appended row has not been posted; Grava posts it before applying, so an update, a delete
  // and an insert go out together.
  Grava();
  EXPECT_EQ(Rows(), "3:Aplicação:;10:Caixa:11,25;");
  EXPECT_FALSE(q_->UpdatesPending());
  EXPECT_FALSE(database_.InTransaction());
  EXPECT_EQ(q_->UpdateStatus(), usUnmodified);
}

struct FailureCase {
  std::string name;
  std::string setup;  // makes the second statement touch 0 or 2 rows
};

TEST_F(CachedUpdatesTest, AStatementTouchingOtherThanOneRowRollsBackTheWholeSave) {
  const std::vector<FailureCase> cases = {
      {"row gone", "DELETE FROM CONTA WHERE ID = 2"},
      {"two rows", "INSERT INTO CONTA (ID, NOME) VALUES (2, 'Duplicada')"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The previous pass left its extra or missing row in the table, so each case starts again from
    // a rebuilt one.
    Exec("DROP TABLE CONTA");
    SetUp();
    q_->Edit();
    q_->FieldByName("NOME").SetAsString("primeira");
    q_->Post();
    q_->Next();
    q_->Edit();
    q_->FieldByName("NOME").SetAsString("segunda");
    // Runs after q_ has loaded its rows, so the cache still holds account 2 while its update will
    // touch no row or two. The update of account 1 goes first and succeeds, which gives the
    // rollback something to undo.
    Exec(c.setup);
    // Taken after the setup statement, so the later comparison shows the effect of the save alone.
    const std::string before = Rows();
    try {
      Grava();
      FAIL() << "the save went through";
    } catch (const EDatabaseError& e) {
      EXPECT_EQ(std::string(e.what()), "Update failed");
    }
    EXPECT_EQ(Rows(), before);  // the first, good statement was undone too
    EXPECT_FALSE(database_.InTransaction());
    EXPECT_TRUE(q_->UpdatesPending());
  }
}

TEST_F(CachedUpdatesTest, AFailedSaveLeavesTheRowEditableWithTheUserInput) {
  q_->Next();
  q_->Edit();
  q_->FieldByName("NOME").SetAsString("digitado");
  q_->FieldByName("SALDO").SetAsFloat(99);
  // With the stored row gone the update touches no row, which makes the save fail.
  Exec("DELETE FROM CONTA WHERE ID = 2");
  EXPECT_THROW(Grava(), EDatabaseError);
  EXPECT_EQ(q_->State(), dsEdit);
  EXPECT_EQ(q_->FieldByName("NOME").AsString(), "digitado");
  EXPECT_EQ(q_->FieldByName("SALDO").AsFloat(), 99.0);
  // Once the cause is gone the same save goes through.
  Exec("INSERT INTO CONTA (ID, NOME, SALDO) VALUES (2, 'Banco', 20)");
  // The failed call closed its transaction and kept the input, so this one starts a new
  // transaction and sends the same values.
  Grava();
  EXPECT_EQ(Rows(), "1:Caixa:10;2:digitado:99;");
}

TEST_F(CachedUpdatesTest, AFailedNewRowStaysWithItsValues) {
  upd_.InsertSQL.SetText("insert into NAO_EXISTE (ID) values (:ID)");
  q_->Append();
  q_->FieldByName("ID").SetAsFloat(5);
  q_->FieldByName("NOME").SetAsString("novo");
  EXPECT_THROW(Grava(), EDatabaseError);
  // The post into the cache had succeeded before the insert failed, so Grava reopens an existing
  // cached row and the state is dsEdit, not an insert state. The status stays usInserted because
  // the row was not stored.
  EXPECT_EQ(q_->State(), dsEdit);
  EXPECT_EQ(q_->UpdateStatus(), usInserted);
  EXPECT_EQ(q_->FieldByName("NOME").AsString(), "novo");
}

TEST_F(CachedUpdatesTest, ApplyWithoutATransactionUndoesItsOwnPartialWork) {
  q_->Edit();
  q_->FieldByName("NOME").SetAsString("primeira");
  q_->Post();
  q_->Next();
  q_->Delete();
  // The cached delete of account 2 will now touch no row, after the update of account 1 has
  // already been sent.
  Exec("DELETE FROM CONTA WHERE ID = 2");
  EXPECT_THROW(q_->ApplyUpdates(), EDatabaseError);
  EXPECT_FALSE(database_.InTransaction());
  // The name is back to Caixa although its update succeeded: with no transaction open,
  // ApplyUpdates treats its statements as one unit and undoes them itself.
  EXPECT_EQ(Rows(), "1:Caixa:10;");
}

TEST_F(CachedUpdatesTest, ApplyWithoutATransactionKeepsWhatItSent) {
  q_->Edit();
  q_->FieldByName("NOME").SetAsString("gravada");
  q_->ApplyUpdates();  // posts first
  q_->CommitUpdates();
  // The caller did not commit, yet the change is stored and no transaction is left behind.
  EXPECT_FALSE(database_.InTransaction());
  EXPECT_EQ(Rows(), "1:gravada:10;2:Banco:20;");
}

TEST_F(CachedUpdatesTest, ApplyInsideTheCallersTransactionLeavesItOpen) {
  database_.StartTransaction();
  q_->Edit();
  q_->FieldByName("NOME").SetAsString("x");
  q_->ApplyUpdates();
  EXPECT_TRUE(database_.InTransaction());
  // This undoes the applied update, which shows that ApplyUpdates did not commit work belonging to
  // the caller's transaction.
  database_.Rollback();
  EXPECT_EQ(Rows(), "1:Caixa:10;2:Banco:20;");
}

TEST_F(CachedUpdatesTest, CancelUpdatesRestoresEveryRow) {
  q_->Edit();
  q_->FieldByName("NOME").SetAsString("mudou");
  q_->Post();
  q_->Last();
  q_->Delete();
  q_->Append();
  q_->FieldByName("ID").SetAsFloat(7);
  q_->Post();
  q_->CancelUpdates();
  EXPECT_FALSE(q_->UpdatesPending());
  // The appended row is gone and the deleted one is back, in its former place after Caixa.
  EXPECT_EQ(q_->RecordCount(), 2);
  q_->First();
  EXPECT_EQ(q_->FieldByName("NOME").AsString(), "Caixa");
  q_->Next();
  EXPECT_EQ(q_->FieldByName("NOME").AsString(), "Banco");
}

// Deleting a row that exists in the cache alone cancels its pending insert, so the apply has
// nothing to send.
TEST_F(CachedUpdatesTest, ARowInsertedAndDeletedBeforeApplyIsNeverSent) {
  std::vector<std::string> sent;
  // Set after the query was opened, so its SELECT is not in the list.
  database_.OnTrace = [&sent](const TTraceEntry& e) { sent.push_back(e.sql); };
  q_->Append();
  q_->FieldByName("ID").SetAsFloat(8);
  q_->Post();
  q_->Delete();
  q_->ApplyUpdates();
  EXPECT_TRUE(sent.empty());
}

TEST_F(CachedUpdatesTest, LocalOnlyTableSendsNothing) {
  TUpdateSQL comments;
  comments.InsertSQL.SetText("/* inserido para permitir inserir */");
  comments.ModifySQL.SetText("/* inserido para permitir alterar */");
  comments.DeleteSQL.SetText("/* inserido para permitir excluir */");
  // The false condition returns the fields without rows, giving an empty table to fill in memory.
  auto local = Query("select ID, NOME from CONTA where 1 = 0");
  local->CachedUpdates = true;
  local->UpdateObject = &comments;
  local->Open();
  std::vector<std::string> sent;
  database_.OnTrace = [&sent](const TTraceEntry& e) { sent.push_back(e.sql); };
  local->Append();
  local->FieldByName("NOME").SetAsString("E");
  local->Post();
  local->Append();
  local->FieldByName("NOME").SetAsString("OU");
  local->Post();
  local->First();
  local->Edit();
  local->FieldByName("NOME").SetAsString("E2");
  local->Post();
  local->Last();
  local->Delete();
  local->ApplyUpdates();
  local->CommitUpdates();
  // Trace entries as such are allowed here; what must not appear is a statement that names the
  // table.
  for (const auto& sql : sent) {
    SCOPED_TRACE(sql);
    EXPECT_EQ(sql.find("CONTA"), std::string::npos);
  }
  // Of the two appended rows, OU was deleted and E became E2, and both changes hold in the cache
  // after the apply.
  EXPECT_EQ(local->RecordCount(), 1);
  EXPECT_EQ(local->FieldByName("NOME").AsString(), "E2");
  EXPECT_EQ(Rows(), "1:Caixa:10;2:Banco:20;");
}

TEST_F(CachedUpdatesTest, BlobRoundTrip) {
  db::Blob bytes;
  // Since 7 is odd, the first 256 products taken modulo 256 give every byte value once, zero
  // included.
  for (int i = 0; i < 300; ++i) bytes.push_back(static_cast<std::uint8_t>(i * 7));
  q_->Edit();
  std::istringstream in(std::string(bytes.begin(), bytes.end()));
  q_->FieldByName("ARQUIVO").LoadFromStream(in);
  EXPECT_TRUE(q_->FieldByName("ARQUIVO").Modified());
  Grava();
  EXPECT_FALSE(q_->FieldByName("ARQUIVO").Modified());
  // Reopening reads the row from the database again, so the next check does not just see the
  // cached bytes.
  q_->Close();
  q_->Open();
  EXPECT_EQ(q_->FieldByName("ARQUIVO").AsBytes(), bytes);
  std::ostringstream out;
  q_->FieldByName("ARQUIVO").SaveToStream(out);
  EXPECT_EQ(out.str(), std::string(bytes.begin(), bytes.end()));
}

TEST_F(CachedUpdatesTest, BlobParameterRoundTrip) {
  // Zeros at the start and in the middle would cut the value short if it were handled as a C
  // string.
  const db::Blob bytes{0, 1, 2, 0, 255};
  auto update = Query("update CONTA set ARQUIVO = :ARQUIVO where ID = :ID");
  update->ParamByName("ARQUIVO").SetAsBlob(bytes);
  update->ParamByName("ID").SetAsFloat(2);
  update->ExecSQL();
  EXPECT_EQ(update->RowsAffected(), 1);
  auto read = Query("select ARQUIVO from CONTA where ID = 2");
  read->Open();
  EXPECT_EQ(read->FieldByName("ARQUIVO").AsBytes(), bytes);
}

// The statement changes after q_ was opened, so the apply has to read its text when it runs. The
// fixture's statement would have stored the new name, which the last check rules out.
TEST_F(CachedUpdatesTest, ReplacingAStatementAtRunTimeIsUsedByTheNextApply) {
  // A refresh that changes nothing in the database: the cached row takes the
  // values while the statement touches its one row.
  upd_.ModifySQL.SetText("update CONTA set ID = ID where ID = :OLD_ID");
  q_->Edit();
  q_->FieldByName("NOME").SetAsString("só na tela");
  q_->ApplyUpdates();
  q_->CommitUpdates();
  EXPECT_EQ(q_->FieldByName("NOME").AsString(), "só na tela");
  EXPECT_EQ(Rows(), "1:Caixa:10;2:Banco:20;");
}

TEST_F(CachedUpdatesTest, AnUpdateOfDualChangesNothingAndIsNoFailure) {
  // DUAL's one row is "touched" by the refresh that changes nothing, as in Oracle.
  upd_.ModifySQL.SetText("UPDATE DUAL SET DUMMY = DUMMY");
  q_->Edit();
  q_->FieldByName("NOME").SetAsString("só na tela");
  q_->Post();
  // A count other than one row would raise "Update failed" here, as it does for a row that is
  // gone.
  EXPECT_NO_THROW(q_->ApplyUpdates());
  q_->CommitUpdates();
  EXPECT_FALSE(q_->UpdatesPending());
  EXPECT_EQ(q_->FieldByName("NOME").AsString(), "só na tela");
  EXPECT_EQ(Rows(), "1:Caixa:10;2:Banco:20;");
}

TEST_F(CachedUpdatesTest, WithoutCachedUpdatesEachPostIsSentAtOnce) {
  // The caching mode is switched while the query is closed and takes effect when it opens again.
  q_->Close();
  q_->CachedUpdates = false;
  q_->Open();
  q_->Edit();
  q_->FieldByName("NOME").SetAsString("direto");
  q_->Post();
  EXPECT_EQ(Rows(), "1:direto:10;2:Banco:20;");
  Exec("DELETE FROM CONTA WHERE ID = 2");
  q_->Next();
  q_->Edit();
  q_->FieldByName("NOME").SetAsString("perdida?");
  // The update is sent by Post itself and touches no row, so Post fails and the row stays in edit
  // with its input.
  EXPECT_THROW(q_->Post(), EDatabaseError);
  EXPECT_EQ(q_->State(), dsEdit);
  EXPECT_EQ(q_->FieldByName("NOME").AsString(), "perdida?");
  EXPECT_THROW(q_->ApplyUpdates(), EDatabaseError);  // no cache to apply
}

TEST_F(CachedUpdatesTest, ApplyWithoutUpdateObjectIsRejected) {
  q_->UpdateObject = nullptr;
  q_->Edit();
  q_->FieldByName("NOME").SetAsString("x");
  // Posting into the cache needs no update object; its absence is noticed when the changes are to
  // be sent, and they stay pending.
  q_->Post();
  EXPECT_THROW(q_->ApplyUpdates(), EDatabaseError);
  EXPECT_TRUE(q_->UpdatesPending());
}

// A line comment ends at its line break, so in the mixed case the block comment on the next line
// has to be recognized by itself. One statement after a comment is enough to make the answer
// false.
TEST(IsCommentOnly, TellsCommentsFromStatements) {
  struct Case {
    std::string name;
    std::string sql;
    bool comment_only;
  };
  const std::vector<Case> cases = {
      {"empty", "", true},
      {"blanks", "  \n\t", true},
      {"block comment", "/* inserido para permitir alterar */", true},
      {"line comment", "-- nada\n", true},
      {"both", "/* a */ -- b\n /* c */", true},
      {"statement after a comment", "/* a */ delete from T", false},
      {"statement", "update T set A = 1", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(IsCommentOnly(c.sql), c.comment_only);
  }
}

}  // namespace
}  // namespace zumar
