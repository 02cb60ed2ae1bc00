/*
 * Checks when RegistroAlterado reports the current record as changed. The fixture opens a query on
 * a table with one known row, and the tests put the query in edit, insert, browse or closed state
 * before asking. Edits are undone with Cancel, so nothing is applied to the table.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "framework/U_ZUMAR.h"
#include "framework/U_ZUMAR/tests/Banco.h"
#include "platform/db/TUpdateSQL.h"

namespace zumar {
namespace {

using testing::Banco;

class RegistroAlteradoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Created as ZUMAR__REGISTRO but filled and queried as ZUMAR.REGISTRO; the two spellings must
    // be changed together.
    banco.fixture.Exec(
        "CREATE TABLE ZUMAR__REGISTRO (ID NUMBER(10) PRIMARY KEY, TEXTO VARCHAR2(20), "
        "VALOR NUMBER(15,2), DATA DATE, FOTO BLOB)");
    banco.fixture.Insert(
        "ZUMAR.REGISTRO",
        {{"ID", 1}, {"TEXTO", "abc"}, {"VALOR", 10.5}, {"DATA", "2026-01-31"}, {"FOTO", nullptr}});
    q.DatabaseName = "Data_Base";
    q.CachedUpdates = true;
    q.UpdateObject = &upd;
    q.SQL.Add("SELECT ID, TEXTO, VALOR, DATA, FOTO FROM ZUMAR.REGISTRO");
    q.Open();
  }
  // Members are destroyed in reverse order, so the query goes before the update object it points
  // to, and the database goes last.
  Banco banco;
  TUpdateSQL upd;
  TQuery q;
};

TEST_F(RegistroAlteradoTest, EditStateComparesTexts) {
  struct Case {
    const char* name;
    std::function<void(TQuery&)> muda;
    bool esperado;
  };
  const std::vector<Case> cases = {
      {"nothing set", [](TQuery&) {}, false},
      {"text set to the same", [](TQuery& t) { t.FieldByName("TEXTO").SetAsString("abc"); }, false},
      {"text changed", [](TQuery& t) { t.FieldByName("TEXTO").SetAsString("abd"); }, true},
      {"number set to the same", [](TQuery& t) { t.FieldByName("VALOR").SetAsFloat(10.5); }, false},
      {"number changed", [](TQuery& t) { t.FieldByName("VALOR").SetAsFloat(10.51); }, true},
      {"date set to the same",
       [](TQuery& t) { t.FieldByName("DATA").SetAsDateTime(EncodeDate(2026, 1, 31)); }, false},
      {"date changed",
       [](TQuery& t) { t.FieldByName("DATA").SetAsDateTime(EncodeDate(2026, 2, 1)); }, true},
      {"text cleared", [](TQuery& t) { t.FieldByName("TEXTO").Clear(); }, true},
      {"blob written",
       [](TQuery& t) {
         t.FieldByName("FOTO").SetAsBytes({1, 2});
       },
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    q.Edit();
    c.muda(q);
    EXPECT_EQ(RegistroAlterado(&q), c.esperado);
    // Drops the edit, so that the next case starts from the stored row again.
    q.Cancel();
  }
}

// A new record has no stored row to compare with, so it counts as unchanged until a field holds a
// value.
TEST_F(RegistroAlteradoTest, InsertStateLooksForAnyValue) {
  q.Append();
  EXPECT_FALSE(RegistroAlterado(&q));
  q.FieldByName("DATA").SetAsDateTime(EncodeDate(2026, 1, 1));
  EXPECT_TRUE(RegistroAlterado(&q));
  q.Cancel();
}

TEST_F(RegistroAlteradoTest, BrowseClosedEmptyOrNoneIsUnchanged) {
  EXPECT_FALSE(RegistroAlterado(&q)) << "browse";
  EXPECT_FALSE(RegistroAlterado(nullptr));
  q.Close();
  EXPECT_FALSE(RegistroAlterado(&q));
  q.SQL.Clear();
  // The only row has ID 1, so the query is open but has no record.
  q.SQL.Add("SELECT ID, TEXTO FROM ZUMAR.REGISTRO WHERE ID = 0");
  q.Open();
  EXPECT_FALSE(RegistroAlterado(&q));
}

}  // namespace
}  // namespace zumar
