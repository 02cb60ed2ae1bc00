/*
 * Exercises the database object: its registry of names, its parameter list, its connection and its
 * transactions. Most tests use the fixture's database_, which is already bound to an open session.
 * The last two build their own, one that connects from parameters when a query first needs it and
 * one that is handed an existing handle. Queries find their database by name, so it must exist
 * before they open.
 */
#include "platform/db/TDatabase.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "platform/db/EDatabaseError.h"
#include "platform/db/tests/DbFixture.h"

namespace zumar {
namespace {

class TDatabaseTest : public testing::DbTest {};

TEST_F(TDatabaseTest, RegistryFindsByNameIgnoringCase) {
  EXPECT_EQ(TDatabase::FindDatabase("DATA_BASE"), &database_);
  EXPECT_EQ(TDatabase::FindDatabase("data_base"), &database_);
  EXPECT_EQ(TDatabase::FindDatabase("Outro"), nullptr);
  {
    // The constructor registers the name and the destructor removes it, so a lookup after the
    // block gives null and not a stale pointer.
    TDatabase other("Outro");
    EXPECT_EQ(TDatabase::FindDatabase("OUTRO"), &other);
  }
  EXPECT_EQ(TDatabase::FindDatabase("Outro"), nullptr);
}

TEST_F(TDatabaseTest, DuplicateNameIsRejected) {
  EXPECT_THROW(TDatabase("DATA_BASE"), EDatabaseError);
}

TEST_F(TDatabaseTest, ParameterListIsReplacedWholeAndReadByName) {
  database_.SetParams({"LANGUAGE=1", "USER NAME=X"});
  // Replaces the earlier list completely: USER NAME is gone and reads as empty text, not as an
  // error. The line break at the end adds no empty entry.
  database_.SetParamsText("LANGUAGE=3\nDEFAULT COMPANY=10\n");
  EXPECT_EQ(database_.Params(), (std::vector<std::string>{"LANGUAGE=3", "DEFAULT COMPANY=10"}));
  EXPECT_EQ(database_.ParamValue("language"), "3");
  EXPECT_EQ(database_.ParamValue("DEFAULT COMPANY"), "10");
  EXPECT_EQ(database_.ParamValue("USER NAME"), "");
}

TEST_F(TDatabaseTest, TheFirstLineOfANameWins) {
  // Lookup goes from the top, so a value meant to override another must stand before it.
  database_.SetParams({"LANGUAGE=2", "LANGUAGE=3"});
  EXPECT_EQ(database_.ParamValue("LANGUAGE"), "2");
}

TEST_F(TDatabaseTest, UnbindAndBindAgain) {
  // Unbinding does not close the session, since the same handle is bound again below. Creating a
  // query needs no connection, only opening it does.
  database_.SetHandle(nullptr);
  EXPECT_FALSE(database_.Connected());
  auto q = Query("select 1 X");
  EXPECT_THROW(q->Open(), EDatabaseError);  // no handle and no parameters to connect with
  database_.SetHandle(handle_);
  // The same query object opens after its earlier failure; it need not be built again.
  q->Open();
  EXPECT_EQ(q->FieldByName("X").AsInteger(), 1);
}

TEST_F(TDatabaseTest, TransactionsRunOnTheSession) {
  Exec("CREATE TABLE T (A NUMBER)");
  EXPECT_FALSE(database_.InTransaction());
  database_.StartTransaction();
  EXPECT_TRUE(database_.InTransaction());
  // A second start is refused and the first transaction goes on, as the rollback below shows by
  // removing the row.
  EXPECT_THROW(database_.StartTransaction(), EDatabaseError);
  Exec("INSERT INTO T VALUES (1)");
  database_.Rollback();
  EXPECT_EQ(Scalar("select count(*) from T"), "0");
  database_.StartTransaction();
  Exec("INSERT INTO T VALUES (1)");
  database_.Commit();
  EXPECT_FALSE(database_.InTransaction());
  EXPECT_EQ(Scalar("select count(*) from T"), "1");
}

TEST_F(TDatabaseTest, ATransactionEndedByTheStatementsIsTolerated) {
  Exec("CREATE TABLE T (A NUMBER)");
  database_.StartTransaction();
  auto q = Query("insert into T values (1)");
  q->ExecSQL();
  // Ends the transaction without going through database_. The Commit and Rollback that follow find
  // nothing to end and do not throw, and the row remains.
  Exec("COMMIT");  // as a block's COMMIT does
  EXPECT_NO_THROW(database_.Commit());
  EXPECT_NO_THROW(database_.Rollback());
  EXPECT_EQ(Scalar("select count(*) from T"), "1");
}

TEST(TDatabaseOwnConnection, OpensFromParametersAndRunsAfterConnect) {
  const auto path = std::filesystem::temp_directory_path() / "zumar_db_open_test.sqlite";
  // A file left by an interrupted run would already contain T, and the CREATE TABLE in
  // AfterConnect would fail.
  std::filesystem::remove(path);
  TDatabase database("Proprio");
  database.SetParams({"SERVER NAME=" + path.string()});
  int connects = 0;
  // Runs after the connection is up but before the query that caused it, so the table made here
  // exists by the time the SELECT needs it.
  database.AfterConnect = [&connects](TDatabase& d) {
    ++connects;
    EXPECT_TRUE(d.Connected());
    d.ExecDirect("create table T (A NUMBER)");
  };
  TQuery q("Proprio");
  q.SQL.Add("select count(*) N from T");
  q.Open();  // connects on demand
  EXPECT_EQ(connects, 1);
  EXPECT_EQ(q.FieldByName("N").AsInteger(), 0);
  // Closing the database also closes the queries open on it. It comes before the file is removed,
  // so the file is no longer in use.
  database.Close();
  EXPECT_FALSE(q.Active());
  EXPECT_FALSE(database.Connected());
  std::filesystem::remove(path);
}

TEST(TDatabaseOwnConnection, BindingAHandleRunsNoAfterConnect) {
  sqlite3* handle = nullptr;
  sqlite3_open(":memory:", &handle);
  TDatabase database("Vinculado");
  int connects = 0;
  database.AfterConnect = [&connects](TDatabase&) { ++connects; };
  database.SetHandle(handle);
  TQuery q("Vinculado");
  q.SQL.Add("select 1 X");
  q.Open();
  // AfterConnect belongs to connections the database opens itself; a bound handle was opened by
  // someone else.
  EXPECT_EQ(connects, 0);
  q.Close();
  // The test owns this handle. It is taken back before being closed, so the database is not left
  // holding a closed session.
  database.SetHandle(nullptr);
  sqlite3_close_v2(handle);
}

}  // namespace
}  // namespace zumar
