// States, events and navigation of a dataset, on a query over a small table.
#include <gtest/gtest.h>

#include "platform/base/Exceptions.h"
#include "platform/db/EDatabaseError.h"
#include "platform/db/TDataSet.h"
#include "platform/db/TUpdateSQL.h"
#include "platform/db/tests/DbFixture.h"

namespace zumar {
namespace {

// Fixture of three rows: 1 um, 2 dois, 3 tres. No test here calls ApplyUpdates, so posted changes
// stay in the query's cache and the table changes only through Exec.
class StatesTest : public testing::DbTest {
 protected:
  void SetUp() override {
    // The event test calls SetUp again for every case within one test, so the table may already
    // exist and CREATE TABLE would fail without this drop.
    Exec("DROP TABLE IF EXISTS ITEM");
    Exec("CREATE TABLE ITEM (ID NUMBER(10), NOME VARCHAR2(20))");
    Exec("INSERT INTO ITEM VALUES (1, 'um'), (2, 'dois'), (3, 'tres')");
    upd_.InsertSQL.SetText("insert into ITEM (ID, NOME) values (:ID, :NOME)");
    upd_.ModifySQL.SetText("update ITEM set NOME = :NOME where ID = :OLD_ID");
    upd_.DeleteSQL.SetText("delete from ITEM where ID = :OLD_ID");
    q_ = Query("select ID, NOME from ITEM order by ID");
    // The query needs these two settings to be editable; one that has neither refuses Edit, Insert
    // and Delete, as a later test checks.
    q_->CachedUpdates = true;
    q_->UpdateObject = &upd_;
  }

  // Records every event by name.
  void Watch() {
    // Builds one handler per event name. The inner lambda copies the fixture pointer and the name,
    // so it stays usable after Watch returns; the names are string literals, which live as long as
    // the program.
    auto log = [this](const char* name) {
      return [this, name](TDataSet&) { events_.push_back(name); };
    };
    // The handlers belong to this query object. SetUp makes a new one, so Watch has to be called
    // again after each SetUp.
    q_->BeforeOpen = log("BeforeOpen");
    q_->AfterOpen = log("AfterOpen");
    q_->BeforeInsert = log("BeforeInsert");
    q_->AfterInsert = log("AfterInsert");
    q_->BeforeEdit = log("BeforeEdit");
    q_->AfterEdit = log("AfterEdit");
    q_->BeforePost = log("BeforePost");
    q_->AfterPost = log("AfterPost");
    q_->BeforeCancel = log("BeforeCancel");
    q_->AfterCancel = log("AfterCancel");
    q_->BeforeDelete = log("BeforeDelete");
    q_->AfterDelete = log("AfterDelete");
    q_->BeforeScroll = log("BeforeScroll");
    q_->AfterScroll = log("AfterScroll");
    q_->OnNewRecord = log("OnNewRecord");
  }

  // Lists NOME in dataset order, cached rows included. It moves the cursor and leaves it at the
  // end, and an open edit would be posted or cancelled by the move, so call it once the row is
  // posted.
  std::vector<std::string> Names() {
    std::vector<std::string> names;
    // Eof turns true only when a Next finds no further row, so the last row is still collected:
    // three rows take three calls of Next. An empty dataset is at Eof at once and gives an empty
    // list.
    for (q_->First(); !q_->Eof(); q_->Next()) names.push_back(q_->FieldByName("NOME").AsString());
    return names;
  }

  // Declared before q_ and so destroyed after it, because the query holds a plain pointer to this
  // object.
  TUpdateSQL upd_;
  std::unique_ptr<TQuery> q_;
  std::vector<std::string> events_;
};

// Only what action triggers is compared with events; prepare brings the query into its starting
// state unrecorded. The comparison is exact, so an extra, missing or swapped event fails the case.
struct EventCase {
  std::string name;
  std::function<void(TQuery&)> prepare;
  std::function<void(TQuery&)> action;
  std::vector<std::string> events;
};

TEST_F(StatesTest, EventsRunInTheOriginalOrder) {
  const std::vector<EventCase> cases = {
      {"open",
       [](TQuery&) {},
       [](TQuery& q) { q.Open(); },
       {"BeforeOpen", "AfterOpen", "AfterScroll"}},
      {"insert",
       [](TQuery& q) { q.Open(); },
       [](TQuery& q) { q.Insert(); },
       {"BeforeInsert", "BeforeScroll", "OnNewRecord", "AfterInsert", "AfterScroll"}},
      {"append",
       [](TQuery& q) { q.Open(); },
       [](TQuery& q) { q.Append(); },
       {"BeforeInsert", "BeforeScroll", "OnNewRecord", "AfterInsert", "AfterScroll"}},
      {"edit",
       [](TQuery& q) { q.Open(); },
       [](TQuery& q) { q.Edit(); },
       {"BeforeEdit", "AfterEdit"}},
      {"post",
       [](TQuery& q) {
         // The BeforeEdit and AfterEdit of this step are absent from the expected list because no
         // handler is attached yet.
         q.Open();
         q.Edit();
       },
       [](TQuery& q) { q.Post(); },
       {"BeforePost", "AfterPost"}},
      {"cancel",
       [](TQuery& q) {
         q.Open();
         q.Edit();
       },
       [](TQuery& q) { q.Cancel(); },
       {"BeforeCancel", "AfterCancel"}},
      {"delete",
       [](TQuery& q) { q.Open(); },
       [](TQuery& q) { q.Delete(); },
       {"BeforeDelete", "BeforeScroll", "AfterDelete", "AfterScroll"}},
      {"next posts a changed row first",
       [](TQuery& q) {
         // Writing a field marks the row as changed, and that makes Next post it before scrolling.
         // The next case leaves out the write and gets a cancel instead.
         q.Open();
         q.Edit();
         q.FieldByName("NOME").SetAsString("x");
       },
       [](TQuery& q) { q.Next(); },
       {"BeforePost", "AfterPost", "BeforeScroll", "AfterScroll"}},
      {"next cancels an unchanged row first",
       [](TQuery& q) {
         q.Open();
         q.Edit();
       },
       [](TQuery& q) { q.Next(); },
       {"BeforeCancel", "AfterCancel", "BeforeScroll", "AfterScroll"}},
      {"edit while editing does nothing",
       [](TQuery& q) {
         q.Open();
         q.Edit();
       },
       [](TQuery& q) { q.Edit(); },
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Gives each case a fresh table and a closed query without handlers, so no state leaks from
    // one case to the next.
    SetUp();
    c.prepare(*q_);
    // Must follow prepare, or the events of its Open and Edit would be recorded too.
    Watch();
    // Drops the names left by the previous case; otherwise "insert" would start with the three
    // events of "open".
    events_.clear();
    c.action(*q_);
    EXPECT_EQ(events_, c.events);
  }
}

TEST_F(StatesTest, StatesFollowTheActions) {
  q_->Open();
  EXPECT_EQ(q_->State(), dsBrowse);
  q_->Edit();
  EXPECT_EQ(q_->State(), dsEdit);
  q_->Cancel();
  q_->Insert();
  EXPECT_EQ(q_->State(), dsInsert);
  // The new row was never written to, yet an explicit Post succeeds, since no field is Required
  // here.
  q_->Post();
  EXPECT_EQ(q_->State(), dsBrowse);
  q_->Close();
  EXPECT_EQ(q_->State(), dsInactive);
}

TEST_F(StatesTest, WritingOutsideEditIsRejected) {
  q_->Open();
  EXPECT_THROW(q_->FieldByName("NOME").SetAsString("x"), EDatabaseError);
  // ReadOnly is tested with the dataset in edit state. In browse state the write would be refused
  // anyway and the flag would prove nothing.
  q_->FieldByName("NOME").ReadOnly = true;
  q_->Edit();
  EXPECT_THROW(q_->FieldByName("NOME").SetAsString("x"), EDatabaseError);
}

TEST_F(StatesTest, AQueryWithoutUpdateObjectOrCacheIsReadOnly) {
  auto plain = Query("select ID from ITEM");
  plain->Open();
  EXPECT_THROW(plain->Edit(), EDatabaseError);
  EXPECT_THROW(plain->Insert(), EDatabaseError);
  EXPECT_THROW(plain->Delete(), EDatabaseError);
  // The three refusals leave the query open and browsing.
  EXPECT_EQ(plain->State(), dsBrowse);
}

TEST_F(StatesTest, AbortInBeforePostKeepsTheRowAsTheUserLeftIt) {
  q_->Open();
  // The EAbort raised in the handler leaves Post and reaches its caller. Since it comes before
  // anything is stored, the row stays in dsEdit with the typed text.
  q_->BeforePost = [](TDataSet&) { Abort(); };
  q_->Edit();
  q_->FieldByName("NOME").SetAsString("digitado");
  EXPECT_THROW(q_->Post(), EAbort);
  EXPECT_EQ(q_->State(), dsEdit);
  EXPECT_EQ(q_->FieldByName("NOME").AsString(), "digitado");
  // Only posted rows count as pending; text in an edit that is still open does not.
  EXPECT_FALSE(q_->UpdatesPending());
  EXPECT_THROW(q_->Next(), EAbort);  // moving posts first, and is stopped too
  EXPECT_EQ(q_->RecNo(), 1);
  EXPECT_EQ(q_->FieldByName("NOME").AsString(), "digitado");
}

TEST_F(StatesTest, AbortInBeforeDeleteKeepsTheRow) {
  q_->Open();
  q_->BeforeDelete = [](TDataSet&) { Abort(); };
  EXPECT_THROW(q_->Delete(), EAbort);
  EXPECT_EQ(q_->RecordCount(), 3);
  EXPECT_EQ(q_->FieldByName("ID").AsInteger(), 1);
}

TEST_F(StatesTest, AbortInBeforeInsertOrEditChangesNothing) {
  q_->Open();
  // Starting from row 2 lets the last check tell a cursor that stayed put from one that went back
  // to the first row.
  q_->Next();
  q_->BeforeInsert = [](TDataSet&) { Abort(); };
  q_->BeforeEdit = [](TDataSet&) { Abort(); };
  EXPECT_THROW(q_->Insert(), EAbort);
  EXPECT_THROW(q_->Edit(), EAbort);
  EXPECT_EQ(q_->State(), dsBrowse);
  EXPECT_EQ(q_->RecNo(), 2);
}

TEST_F(StatesTest, AbortInBeforeScrollStaysOnTheRow) {
  q_->Open();
  // Attached after Open, so that only the move made by Last is stopped.
  q_->BeforeScroll = [](TDataSet&) { Abort(); };
  EXPECT_THROW(q_->Last(), EAbort);
  EXPECT_EQ(q_->RecNo(), 1);
}

TEST_F(StatesTest, InsertPlacesTheRowBeforeTheCurrentOneAndAppendAtTheEnd) {
  q_->Open();
  q_->Next();
  // The cursor is on dois, row 2. The new row takes position 2 and pushes dois to 3. Its ID of 10
  // does not move it, because the query's ORDER BY is not applied again to cached rows.
  q_->Insert();
  q_->FieldByName("ID").SetAsFloat(10);
  q_->FieldByName("NOME").SetAsString("antes");
  q_->Post();
  EXPECT_EQ(q_->RecNo(), 2);
  q_->Append();
  q_->FieldByName("NOME").SetAsString("fim");
  q_->Post();
  EXPECT_EQ(Names(), (std::vector<std::string>{"um", "antes", "dois", "tres", "fim"}));
}

TEST_F(StatesTest, CancelOfAnInsertReturnsToTheRowBefore) {
  q_->Open();
  q_->Last();
  // The new row goes in before tres. Cancel removes it and returns to tres, not to dois above it.
  q_->Insert();
  q_->FieldByName("NOME").SetAsString("x");
  q_->Cancel();
  EXPECT_EQ(q_->RecordCount(), 3);
  EXPECT_EQ(q_->FieldByName("NOME").AsString(), "tres");
}

TEST_F(StatesTest, EditOnAnEmptyDatasetInserts) {
  Exec("DELETE FROM ITEM");
  q_->Open();
  EXPECT_TRUE(q_->IsEmpty());
  EXPECT_TRUE(q_->Eof());
  EXPECT_TRUE(q_->Bof());
  // With no row to edit, Edit starts a new one, so a caller cannot assume dsEdit afterwards.
  // Delete has no such fallback and throws.
  q_->Edit();
  EXPECT_EQ(q_->State(), dsInsert);
}

TEST_F(StatesTest, DeleteOnAnEmptyDatasetIsRejected) {
  Exec("DELETE FROM ITEM");
  q_->Open();
  EXPECT_THROW(q_->Delete(), EDatabaseError);
}

TEST_F(StatesTest, NewRecordDefaultsDoNotCountAsChanges) {
  q_->Open();
  // Values written inside OnNewRecord leave Modified false. That is why First below cancels the
  // row instead of posting it, and the count returns to 3.
  q_->OnNewRecord = [](TDataSet& d) { d.FieldByName("NOME").SetAsString("padrão"); };
  q_->Append();
  EXPECT_EQ(q_->FieldByName("NOME").AsString(), "padrão");
  EXPECT_FALSE(q_->Modified());
  q_->First();  // an untouched new row is dropped
  EXPECT_EQ(q_->RecordCount(), 3);
}

TEST_F(StatesTest, OldValueIsTheFetchedValue) {
  q_->Open();
  q_->Edit();
  q_->FieldByName("NOME").SetAsString("UM");
  EXPECT_EQ(q_->FieldByName("NOME").OldValue(), Variant("um"));
  q_->Post();
  // Post only moves the change into the cache, so the old value stays "um" rather than becoming
  // "UM". A row that was never fetched has a null old value.
  EXPECT_EQ(q_->FieldByName("NOME").OldValue(), Variant("um"));
  q_->Append();
  EXPECT_TRUE(q_->FieldByName("NOME").OldValue().IsNull());
}

TEST_F(StatesTest, NavigationSetsEofAndBof) {
  q_->Open();
  EXPECT_TRUE(q_->Bof());
  EXPECT_FALSE(q_->Eof());
  q_->Next();
  q_->Next();
  EXPECT_FALSE(q_->Eof());
  // There is no fourth row: the cursor stays on ID 3 and Eof is set. The Prior that follows moves
  // to row 2 and clears it.
  q_->Next();
  EXPECT_TRUE(q_->Eof());
  EXPECT_EQ(q_->FieldByName("ID").AsInteger(), 3);
  q_->Prior();
  EXPECT_FALSE(q_->Eof());
  // The result is the signed distance really moved. From row 2 only one step back is possible, so
  // asking for -5 returns -1 and sets Bof.
  EXPECT_EQ(q_->MoveBy(-5), -1);
  EXPECT_TRUE(q_->Bof());
  EXPECT_EQ(q_->RecNo(), 1);
}

TEST_F(StatesTest, LocateMovesOnlyWhenFound) {
  struct Case {
    std::string name;
    std::string fields;
    std::vector<Variant> values;
    TLocateOption options;
    int found_id;  // 0: not found
  };
  // Field names are separated by semicolons, matched ignoring case and paired with values by
  // position; all pairs must match. Text is compared exactly unless an option relaxes it, so "do"
  // finds "dois" only with loPartialKey.
  const std::vector<Case> cases = {
      {"float key", "ID", {Variant(2.0)}, loNone, 2},
      {"integer key", "id", {Variant(3)}, loNone, 3},
      {"key as text", "ID", {Variant("2")}, loNone, 2},
      {"text", "NOME", {Variant("tres")}, loNone, 3},
      {"text wrong case", "NOME", {Variant("TRES")}, loNone, 0},
      {"case-insensitive", "NOME", {Variant("TRES")}, loCaseInsensitive, 3},
      {"partial", "NOME", {Variant("do")}, loPartialKey, 2},
      {"two fields", "ID;NOME", {Variant(1.0), Variant("um")}, loNone, 1},
      {"two fields, one differs", "ID;NOME", {Variant(1.0), Variant("dois")}, loNone, 0},
      {"null matches nothing here", "NOME", {Variant::Null()}, loNone, 0},
      {"missing key", "ID", {Variant(9.0)}, loNone, 0},
  };
  q_->Open();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each search starts on ID 3. A hit on 1 or 2 shows that rows before the cursor are searched
    // too, and a miss must leave the cursor on 3.
    q_->Last();
    EXPECT_EQ(q_->Locate(c.fields, c.values, c.options), c.found_id != 0);
    EXPECT_EQ(q_->FieldByName("ID").AsInteger(), c.found_id ? c.found_id : 3);
  }
  // An unknown field name throws; it is not reported as "not found".
  EXPECT_THROW(q_->Locate("NADA", Variant(1)), EDatabaseError);
}

TEST_F(StatesTest, LookupDoesNotMove) {
  q_->Open();
  EXPECT_EQ(q_->Lookup("ID", {Variant(2)}, "NOME"), Variant("dois"));
  // A key that is not there gives Null, not an exception.
  EXPECT_TRUE(q_->Lookup("ID", {Variant(7)}, "NOME").IsNull());
  EXPECT_EQ(q_->RecNo(), 1);
}

TEST_F(StatesTest, BookmarksSurviveInsertsAndDeletes) {
  q_->Open();
  q_->Last();
  const TBookmark mark = q_->GetBookmark();
  q_->First();
  // Deleting um leaves dois, tres with the cursor on dois; the insert then makes it novo, dois,
  // tres. The bookmark still leads to tres.
  q_->Delete();
  q_->Insert();
  q_->FieldByName("NOME").SetAsString("novo");
  q_->Post();
  q_->GotoBookmark(mark);
  EXPECT_EQ(q_->FieldByName("NOME").AsString(), "tres");
  q_->Delete();
  // Once its row is deleted a bookmark is invalid and going to it throws, so ask BookmarkValid
  // first when the row may be gone.
  EXPECT_FALSE(q_->BookmarkValid(mark));
  EXPECT_THROW(q_->GotoBookmark(mark), EDatabaseError);
}

TEST_F(StatesTest, CalculatedFieldsFollowTheirRow) {
  q_->AddField("ROTULO", ftString, fkCalculated);
  // The handler may write ROTULO while the dataset is only browsing, where writing an ordinary
  // field throws.
  q_->OnCalcFields = [](TDataSet& d) {
    d.FieldByName("ROTULO").SetAsString(d.FieldByName("ID").AsString() + "-" +
                                        d.FieldByName("NOME").AsString());
  };
  q_->Open();
  EXPECT_EQ(q_->FieldByName("ROTULO").AsString(), "1-um");
  q_->Next();
  EXPECT_EQ(q_->FieldByName("ROTULO").AsString(), "2-dois");
  q_->Edit();
  q_->FieldByName("NOME").SetAsString("DOIS");
  // The label follows the typed value before any Post, and Cancel brings back the label of the
  // restored row.
  EXPECT_EQ(q_->FieldByName("ROTULO").AsString(), "2-DOIS");
  q_->Cancel();
  EXPECT_EQ(q_->FieldByName("ROTULO").AsString(), "2-dois");
}

TEST_F(StatesTest, DeleteMovesToTheNextRowOrTheOneBeforeTheEnd) {
  q_->Open();
  q_->Next();
  q_->Delete();
  EXPECT_EQ(q_->FieldByName("NOME").AsString(), "tres");
  // The cursor is on tres, the last row, so there is no next row to take its place and it falls
  // back to um.
  q_->Delete();
  EXPECT_EQ(q_->FieldByName("NOME").AsString(), "um");
  q_->Delete();
  EXPECT_TRUE(q_->IsEmpty());
  EXPECT_TRUE(q_->Eof());
}

TEST_F(StatesTest, RequiredFieldStopsThePost) {
  q_->Open();
  q_->FieldByName("NOME").Required = true;
  q_->Append();
  q_->FieldByName("ID").SetAsFloat(9);
  EXPECT_THROW(q_->Post(), EDatabaseError);
  // The failed Post leaves the new row open, so the missing value can still be filled in and
  // posted again.
  EXPECT_EQ(q_->State(), dsInsert);
}

}  // namespace
}  // namespace zumar
