// A dataset whose rows are given as values (no statement behind it).
#include <gtest/gtest.h>

#include "platform/db/TDataSet.h"

namespace zumar {
namespace {

// Two fixed rows stand in for a table, and SendChange only counts calls, so the tests can tell an
// edit held in the cache from one sent on Post.
class MemoryRows : public TDataSet {
 protected:
  void InternalOpen() override {
    DefineColumns({{"ID", ftFloat, 0, 0, 0}, {"NOME", ftString, 10, 0, 0}});
    // Values follow the column order given to DefineColumns: ID, then NOME.
    NewRow() = {std::int64_t{1}, std::string("um")};
    NewRow() = {std::int64_t{2}, std::string("dois")};
  }
  void SendChange(const Record&, TUpdateStatus) override { ++sent; }

 public:
  int sent = 0;
};

TEST(MemoryRows, EditKeepsTheOldValueAndCancelUpdatesRestoresIt) {
  MemoryRows rows;
  rows.CachedUpdates = true;
  rows.Open();
  rows.Edit();
  rows.FieldByName("NOME").SetAsString("UM");
  rows.Post();
  // Post has already run, yet the old value must still be "um", which CancelUpdates then restores.
  EXPECT_EQ(rows.FieldByName("NOME").OldValue(), Variant("um"));
  rows.CancelUpdates();
  EXPECT_EQ(rows.FieldByName("NOME").AsString(), "um");
  EXPECT_EQ(rows.sent, 0);
}

TEST(MemoryRows, WithoutCacheEachPostIsSent) {
  MemoryRows rows;
  rows.Open();
  // Moves to the second row, so "dois" becomes "DOIS".
  rows.Last();
  rows.Edit();
  rows.FieldByName("NOME").SetAsString("DOIS");
  rows.Post();
  EXPECT_EQ(rows.sent, 1);
  EXPECT_EQ(rows.FieldByName("NOME").AsString(), "DOIS");
}

}  // namespace
}  // namespace zumar
