/*
 * Checks the traffic between a dataset, its data source and the links attached to it.
 * Notifications go from q_ through source_ to link_, which writes each one down in order; edit
 * requests and typed text go the other way. The fixture wires all three before the query opens, so
 * the notices of Open are recorded as well. Further tests cover silenced controls, objects
 * destroyed in either order and a detail query that follows its master.
 */
#include "platform/db/TDataSource.h"

#include <gtest/gtest.h>

#include "platform/db/TUpdateSQL.h"
#include "platform/db/tests/DbFixture.h"

namespace zumar {
namespace {

// A control that writes down what it was told.
class RecordingLink : public TDataLink {
 public:
  std::vector<std::string> told;
  std::string pending;  // typed text not yet in the field
  // Has to be set before Modified is called, because UpdateData writes through it. The first test
  // leaves it null: it never calls Modified and gets no "update".
  TField* field = nullptr;

 protected:
  void ActiveChanged() override { told.push_back(Active() ? "active" : "inactive"); }
  void DataSetChanged() override { told.push_back("changed"); }
  void DataSetScrolled(int distance) override {
    told.push_back("scrolled " + std::to_string(distance));
  }
  void RecordChanged(TField* f) override {
    // A null field means that the record as a whole changed, not one value.
    told.push_back(f ? "field " + f->FieldName() : "record");
  }
  void EditingChanged() override { told.push_back(Editing() ? "editing" : "browsing"); }
  void UpdateData() override {
    told.push_back("update");
    field->SetAsString(pending);
  }
};

class TDataSourceTest : public testing::DbTest {
 protected:
  void SetUp() override {
    Exec("CREATE TABLE T (ID NUMBER, NOME VARCHAR2(10))");
    Exec("INSERT INTO T VALUES (1, 'a'), (2, 'b')");
    q_ = Query("select ID, NOME from T order by ID");
    q_->CachedUpdates = true;
    q_->UpdateObject = &upd_;
    source_.SetDataSet(q_.get());
    link_.SetDataSource(&source_);
  }
  // Members are destroyed in reverse order: the link first, then the source, the query and last
  // the update object the query points to.
  TUpdateSQL upd_;
  std::unique_ptr<TQuery> q_;
  TDataSource source_;
  RecordingLink link_;
};

TEST_F(TDataSourceTest, LinksHearOpenScrollEditAndClose) {
  q_->Open();
  q_->Next();
  q_->Edit();
  q_->FieldByName("NOME").SetAsString("x");
  q_->Cancel();
  q_->Close();
  // The whole sequence is compared, so order counts: the link hears "editing" before the field
  // change, and "browsing" before "inactive".
  EXPECT_EQ(link_.told,
            (std::vector<std::string>{"active", "changed", "scrolled 1", "editing", "record",
                                      "field NOME", "browsing", "changed", "inactive"}));
}

TEST_F(TDataSourceTest, PendingInputIsWrittenBeforePost) {
  q_->Open();
  link_.field = &q_->FieldByName("NOME");
  // The dataset must be in edit state before text can be written into the field, so the test stops
  // here if the request is refused.
  ASSERT_TRUE(link_.Edit());
  link_.pending = "digitado";
  // Marks the link as holding text the field does not have yet. Post then lets UpdateData copy it
  // first, and "digitado" is what gets stored.
  link_.Modified();
  q_->Post();
  EXPECT_EQ(q_->FieldByName("NOME").AsString(), "digitado");
  EXPECT_TRUE(q_->UpdatesPending());
}

TEST_F(TDataSourceTest, EditThroughALinkRespectsAutoEditAndReadOnly) {
  q_->Open();
  // AutoEdit applies to the source, ReadOnly to this one link. Either can refuse the request,
  // which returns false and does not throw.
  source_.AutoEdit = false;
  EXPECT_FALSE(link_.Edit());
  source_.AutoEdit = true;
  link_.ReadOnly = true;
  EXPECT_FALSE(link_.Edit());
  link_.ReadOnly = false;
  EXPECT_TRUE(link_.Edit());
  EXPECT_EQ(source_.State(), dsEdit);
}

TEST_F(TDataSourceTest, DisabledControlsHearNothingUntilEnabled) {
  q_->Open();
  // Discards the notices of Open, so that only what follows is judged.
  link_.told.clear();
  q_->DisableControls();
  q_->Next();
  q_->Prior();
  EXPECT_TRUE(link_.told.empty());
  // The two moves made while disabled are not replayed. The link gets a single "changed" and has
  // to read everything again.
  q_->EnableControls();
  EXPECT_EQ(link_.told, (std::vector<std::string>{"changed"}));
}

TEST_F(TDataSourceTest, SourceEventsFire) {
  int data_changes = 0;
  int state_changes = 0;
  source_.OnDataChange = [&data_changes](TDataSource&, TField*) { ++data_changes; };
  source_.OnStateChange = [&state_changes](TDataSource&) { ++state_changes; };
  q_->Open();
  q_->Edit();
  q_->Cancel();
  // The test leaves the exact number of data changes open, while the state changes are counted
  // exactly.
  EXPECT_GE(data_changes, 1);
  EXPECT_EQ(state_changes, 3);  // browse, edit, browse
}

TEST_F(TDataSourceTest, EitherSideMayGoFirst) {
  {
    RecordingLink temporary;
    temporary.SetDataSource(&source_);
    // The temporary link counts beside link_; when its scope ends it takes itself off the source's
    // list.
    EXPECT_EQ(source_.Links().size(), 2u);
  }
  EXPECT_EQ(source_.Links().size(), 1u);
  auto other = Query("select 1 X");
  TDataSource second(other.get());
  // Destroying the dataset clears the pointer in the source, which then reports itself inactive.
  other.reset();
  EXPECT_EQ(second.DataSet(), nullptr);
  EXPECT_EQ(second.State(), dsInactive);
}

TEST_F(TDataSourceTest, DetailFollowsItsMaster) {
  Exec("CREATE TABLE ITEM (ID NUMBER, ITEM VARCHAR2(10))");
  Exec("INSERT INTO ITEM VALUES (1, 'a1'), (1, 'a2'), (2, 'b1')");
  auto detail = Query("select ITEM from ITEM where ID = :ID order by ITEM");
  // Nothing here sets :ID by hand; it is taken from the field of that name in the master's current
  // row. ID 1 gives a1 and a2; after Next, ID 2 gives only b1, and the detail stays open.
  detail->SetDataSource(&source_);
  q_->Open();
  detail->Open();
  EXPECT_EQ(detail->RecordCount(), 2);
  q_->Next();
  EXPECT_TRUE(detail->Active());
  EXPECT_EQ(detail->RecordCount(), 1);
  EXPECT_EQ(detail->FieldByName("ITEM").AsString(), "b1");
}

}  // namespace
}  // namespace zumar
