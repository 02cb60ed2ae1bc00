// A block's statements stay prepared on the connection between its runs, and
// a connection holding them still closes at once, by either close.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/db/oracle/Oracle.h"
#include "platform/db/oracle/tests/TestDb.h"

namespace zumar::oracle {
namespace {

using testing::TestDb;

constexpr const char* kStamp =
    "BEGIN FOR R IN (SELECT ID FROM T.LOTE WHERE PEDIDO = :PEDIDO) LOOP "
    "UPDATE T.LOTE SET DOCUMENTO = :DOCUMENTO WHERE ID = R.ID; END LOOP; END;";

void CreateLots(const TestDb& db) {
  db.Raw(
      "CREATE TABLE T__LOTE (ID NUMBER(10) PRIMARY KEY, PEDIDO NUMBER(10), DOCUMENTO NUMBER(10));"
      "INSERT INTO T__LOTE VALUES (1, 10, NULL), (2, 10, NULL), (3, 11, NULL);");
}

int StatementsOn(sqlite3* db) {
  int n = 0;
  for (sqlite3_stmt* s = sqlite3_next_stmt(db, nullptr); s; s = sqlite3_next_stmt(db, s)) ++n;
  return n;
}

TEST(KeptStatements, ALaterRunUsesTheKeptStatementsWithItsOwnValues) {
  TestDb db;
  CreateLots(db);
  db.Exec(kStamp, {std::int64_t{10}, std::int64_t{500}});
  const int kept = StatementsOn(db.get());
  EXPECT_GT(kept, 0);
  db.Exec(kStamp, {std::int64_t{11}, std::int64_t{600}});
  EXPECT_EQ(StatementsOn(db.get()), kept);
  EXPECT_EQ(db.Rows("SELECT ID, DOCUMENTO FROM T.LOTE ORDER BY ID"),
            (std::vector<std::string>{"1|500", "2|500", "3|600"}));
}

TEST(KeptStatements, AStatementGivenBackIsTakenAgainResetAndUnbound) {
  TestDb db;
  CreateLots(db);
  const std::string sql = "SELECT ID FROM T__LOTE WHERE PEDIDO = ?1 ORDER BY ID";
  sqlite3_stmt* first = TakeStatement(db.get(), sql);
  sqlite3_bind_int64(first, 1, 10);
  ASSERT_EQ(sqlite3_step(first), SQLITE_ROW);
  GiveStatement(db.get(), first);
  sqlite3_stmt* again = TakeStatement(db.get(), sql);
  EXPECT_EQ(again, first);
  EXPECT_EQ(sqlite3_step(again), SQLITE_DONE);  // no value bound: no order NULL
  sqlite3_stmt* meanwhile = TakeStatement(db.get(), sql);
  EXPECT_NE(meanwhile, again);
  GiveStatement(db.get(), meanwhile);
  GiveStatement(db.get(), again);
}

TEST(KeptStatements, TextTheEngineRefusesIsAnErrorOnTheConnection) {
  TestDb db;
  EXPECT_THROW(TakeStatement(db.get(), "SELECT FROM NADA"), DatabaseError);
  EXPECT_NE(std::string(sqlite3_errmsg(db.get())), "not an error");
}

TEST(KeptStatements, ARunAfterAFailedOneStartsClean) {
  TestDb db;
  db.Raw("CREATE TABLE T__P (ID NUMBER(4) PRIMARY KEY);");
  const std::string insert = "BEGIN INSERT INTO T.P VALUES (:ID); END;";
  db.Exec(insert, {std::int64_t{1}});
  EXPECT_THROW(db.Exec(insert, {std::int64_t{1}}), DatabaseError);
  db.Exec(insert, {std::int64_t{2}});
  EXPECT_EQ(db.Rows("SELECT ID FROM T.P ORDER BY ID"), (std::vector<std::string>{"1", "2"}));
}

// A save or a print runs the same statement text over and over (a page's
// stamp, a row's insert): it is prepared once, failed runs included, and a
// table changed in between is read with its new shape.
TEST(KeptStatements, AStatementOutsideABlockIsKeptToo) {
  TestDb db;
  CreateLots(db);
  const std::string stamp = "UPDATE T.LOTE SET DOCUMENTO = :DOCUMENTO WHERE PEDIDO = :PEDIDO";
  EXPECT_EQ(db.Exec(stamp, {std::int64_t{500}, std::int64_t{10}}), 2);
  const int kept = StatementsOn(db.get());
  EXPECT_GT(kept, 0);
  EXPECT_EQ(db.Exec(stamp, {std::int64_t{600}, std::int64_t{11}}), 1);
  EXPECT_EQ(StatementsOn(db.get()), kept);
  EXPECT_EQ(db.Rows("SELECT ID, DOCUMENTO FROM T.LOTE ORDER BY ID"),
            (std::vector<std::string>{"1|500", "2|500", "3|600"}));

  db.Raw("CREATE TABLE T__P (ID NUMBER(4) PRIMARY KEY);");
  const std::string insert = "INSERT INTO T.P VALUES (:ID)";
  db.Exec(insert, {std::int64_t{1}});
  EXPECT_THROW(db.Exec(insert, {std::int64_t{1}}), DatabaseError);
  db.Exec(insert, {std::int64_t{2}});
  EXPECT_EQ(db.Rows("SELECT ID FROM T.P ORDER BY ID"), (std::vector<std::string>{"1", "2"}));

  const std::string copy = "INSERT INTO T.COPIA SELECT * FROM T.P WHERE ID = :ID";
  db.Raw("CREATE TABLE T__COPIA (ID NUMBER(4));");
  db.Exec(copy, {std::int64_t{1}});
  db.Raw(
      "ALTER TABLE T__P ADD COLUMN NOME VARCHAR2(10); ALTER TABLE T__COPIA ADD COLUMN NOME "
      "VARCHAR2(10); UPDATE T__P SET NOME = 'dois' WHERE ID = 2;");
  db.Exec(copy, {std::int64_t{2}});
  EXPECT_EQ(db.Rows("SELECT ID, NOME FROM T.COPIA ORDER BY ID"),
            (std::vector<std::string>{"1|<NULL>", "2|dois"}));
}

// A connection running one-off texts (a search's own conditions) between
// runs of the texts it uses keeps a bounded number of statements, and the
// ones it uses stay prepared.
TEST(KeptStatements, OneOffTextsNeitherGrowTheKeptOnesNorPushOutTheOnesInUse) {
  TestDb db;
  CreateLots(db);
  const std::string in_use = "SELECT DOCUMENTO FROM T__LOTE WHERE ID = 1";
  for (int i = 0; i < 2000; ++i) {
    GiveStatement(db.get(), TakeStatement(db.get(), "SELECT " + std::to_string(i)));
    sqlite3_stmt* stmt = TakeStatement(db.get(), in_use);
    sqlite3_step(stmt);
    // A statement prepared anew would count its runs from one again.
    const int runs = sqlite3_stmt_status(stmt, SQLITE_STMTSTATUS_RUN, 0);
    GiveStatement(db.get(), stmt);
    ASSERT_EQ(runs, i + 1) << "after " << i + 1 << " one-off texts";
  }
  EXPECT_LE(StatementsOn(db.get()), 260);
}

// A routine that writes its number and, called from outside, runs the block
// that called it once more: both runs use the same texts at the same time.
constexpr const char* kCallsItself = "BEGIN ZUMAR.PKG.DE_NOVO(:ID); END;";

struct Reentry {
  sqlite3* db = nullptr;
  int depth = 0;
};

void RunsTheBlockAgain(sqlite3_context* cx, int, sqlite3_value** argv) {
  auto* reentry = static_cast<Reentry*>(sqlite3_user_data(cx));
  const std::int64_t id = sqlite3_value_int64(argv[0]);
  sqlite3_exec(reentry->db, ("INSERT INTO T__P VALUES (" + std::to_string(id) + ")").c_str(),
               nullptr, nullptr, nullptr);
  if (reentry->depth == 0) {
    ++reentry->depth;
    const SqlValue inner = id + 100;
    try {
      Execute(reentry->db, *Translate(reentry->db, kCallsItself), {&inner, 1});
    } catch (const std::exception& e) {
      sqlite3_result_error(cx, e.what(), -1);
    }
    --reentry->depth;
  }
  sqlite3_result_null(cx);
}

TEST(KeptStatements, ABlockRunFromInsideItsOwnStatementGetsStatementsOfItsOwn) {
  TestDb db;
  db.Raw("CREATE TABLE T__P (ID NUMBER(4));");
  Reentry reentry{db.get()};
  sqlite3_create_function_v2(db.get(), "ZUMAR__PKG__DE_NOVO", 1, SQLITE_UTF8, &reentry,
                             RunsTheBlockAgain, nullptr, nullptr, nullptr);
  db.Exec(kCallsItself, {std::int64_t{1}});
  db.Exec(kCallsItself, {std::int64_t{2}});
  EXPECT_EQ(db.Rows("SELECT ID FROM T.P ORDER BY ID"),
            (std::vector<std::string>{"1", "2", "101", "102"}));
}

void Destroyed(void* flag) {
  *static_cast<bool*>(flag) = true;
}
void Nothing(sqlite3_context* cx, int, sqlite3_value**) {
  sqlite3_result_null(cx);
}

// Runs the stamping block on a fresh connection and closes it with `close`;
// answers whether the connection was really gone (its functions destroyed).
bool ClosesAfterABlock(int (*close)(sqlite3*)) {
  sqlite3* db = nullptr;
  if (sqlite3_open(":memory:", &db) != SQLITE_OK) throw std::runtime_error("open");
  bool destroyed = false;
  sqlite3_create_function_v2(db, "SENTINELA", 0, SQLITE_UTF8, &destroyed, Nothing, nullptr, nullptr,
                             Destroyed);
  sqlite3_exec(db,
               "CREATE TABLE T__LOTE (ID NUMBER(10) PRIMARY KEY, PEDIDO NUMBER(10), "
               "DOCUMENTO NUMBER(10)); INSERT INTO T__LOTE VALUES (1, 10, NULL);",
               nullptr, nullptr, nullptr);
  const std::vector<SqlValue> values{std::int64_t{10}, std::int64_t{500}};
  Execute(db, *Translate(db, kStamp), values);
  const int rc = close(db);
  return rc == SQLITE_OK && destroyed;
}

TEST(KeptStatements, TheConnectionClosesAtOnceByEitherClose) {
  EXPECT_TRUE(ClosesAfterABlock(&sqlite3_close));
  EXPECT_TRUE(ClosesAfterABlock(&sqlite3_close_v2));
}

// Another copy of the layer owns the connection: this one cannot see it close,
// so it keeps nothing there.
void ForeignMarker(sqlite3_context* cx, int, sqlite3_value**) {
  sqlite3_result_int64(cx, 77);
}

TEST(KeptStatements, AGuestKeepsNoStatementOnTheOwnersConnection) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
  sqlite3_create_function_v2(db, "ORA_SESSION_STATE", 0, SQLITE_UTF8, nullptr, ForeignMarker,
                             nullptr, nullptr, nullptr);
  sqlite3_exec(db, "CREATE TABLE T__LOTE (ID INTEGER, PEDIDO INTEGER, DOCUMENTO INTEGER)", nullptr,
               nullptr, nullptr);
  const std::vector<SqlValue> values{std::int64_t{10}, std::int64_t{500}};
  Execute(db, *Translate(db, kStamp), values);
  ASSERT_TRUE(IsGuest(db));
  GiveStatement(db, TakeStatement(db, "SELECT 1"));
  EXPECT_EQ(StatementsOn(db), 0);
  EXPECT_EQ(sqlite3_close(db), SQLITE_OK);
}

// An owner that takes a guest's hook: the guest keeps its statements, and the
// owner's close, calling the hook first, finds none left open.
const GuestHook* held_hook = nullptr;
void HookingMarker(sqlite3_context* cx, int, sqlite3_value**) {
  sqlite3_result_int64(cx, 78);
}
void TakeHook(sqlite3_context* cx, int, sqlite3_value** argv) {
  held_hook = static_cast<const GuestHook*>(sqlite3_value_pointer(argv[0], kGuestHookType));
  sqlite3_result_int(cx, held_hook != nullptr ? 1 : 0);
}

TEST(KeptStatements, AGuestWhoseOwnerHoldsItsHookKeepsStatementsUntilTheOwnersClose) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
  sqlite3_create_function_v2(db, "ORA_SESSION_STATE", 0, SQLITE_UTF8, nullptr, HookingMarker,
                             nullptr, nullptr, nullptr);
  sqlite3_create_function_v2(db, "ORA_GUEST_JOIN", 1, SQLITE_UTF8, nullptr, TakeHook, nullptr,
                             nullptr, nullptr);
  sqlite3_exec(db, "CREATE TABLE T__LOTE (ID INTEGER, PEDIDO INTEGER, DOCUMENTO INTEGER)", nullptr,
               nullptr, nullptr);
  const std::vector<SqlValue> values{std::int64_t{10}, std::int64_t{500}};
  held_hook = nullptr;
  Execute(db, *Translate(db, kStamp), values);
  ASSERT_TRUE(IsGuest(db));
  ASSERT_NE(held_hook, nullptr);
  const int kept = StatementsOn(db);
  EXPECT_GT(kept, 0);
  Execute(db, *Translate(db, kStamp), values);
  EXPECT_EQ(StatementsOn(db), kept);  // the second run prepares nothing new

  held_hook->closing(held_hook->context);  // what the owner's close does first
  EXPECT_EQ(StatementsOn(db), 0);
  EXPECT_FALSE(IsGuest(db));  // the state went with the connection
  EXPECT_EQ(sqlite3_close(db), SQLITE_OK);
}

}  // namespace
}  // namespace zumar::oracle
