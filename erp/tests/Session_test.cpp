#include "erp/Session.h"

#include <sqlite3.h>

#include <cstdlib>
#include <ctime>
#include <optional>

#include <gtest/gtest.h>

#include "erp/ErpDatabase.h"
#include "erp/Fixture.h"
#include "erp/routines/Sql.h"

namespace zumar::erp {
namespace {

// A program may keep its database in a static. It closes at exit, after the
// statics of the layers beneath it are gone, and must leave them untouched.
std::optional<ErpDatabase> kept_in_a_static;

TEST(Session, ADatabaseKeptInAStaticClosesCleanAtExit) {
  EXPECT_EXIT(
      {
        kept_in_a_static.emplace(ErpDatabase::InMemory());
        kept_in_a_static->SetEmpresa(2);
        const auto rows = kept_in_a_static->Rows("SELECT ZUMAR.PKG_ZUMAR.GET_EMPRESA() FROM DUAL");
        std::exit(rows.size() == 1 ? 0 : 3);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST(Session, RefusesAConnectionWithoutRoutines) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
  EXPECT_THROW(Session(db), ErpError);
  sqlite3_close(db);
}

TEST(Session, CompanyIsUnsetUntilSetThroughThePackage) {
  Fixture f;
  EXPECT_EQ(f.Real("SELECT ZUMAR__PKG_ZUMAR__GET_EMPRESA()"), std::nullopt);
  f.Exec("SELECT ZUMAR__PKG_ZUMAR__SET_EMPRESA(2)");
  EXPECT_EQ(f.Real("SELECT ZUMAR__PKG_ZUMAR__GET_EMPRESA()"), 2.0);
  EXPECT_EQ(Session(f.db()).empresa, 2);
}

TEST(Session, CompanyBelongsToItsConnection) {
  Fixture a;
  Fixture b;
  a.Company(1);
  b.Company(2);
  EXPECT_EQ(a.Real("SELECT ZUMAR__PKG_ZUMAR__GET_EMPRESA()"), 1.0);
  EXPECT_EQ(b.Real("SELECT ZUMAR__PKG_ZUMAR__GET_EMPRESA()"), 2.0);
}

TEST(Session, RegisteringAgainKeepsTheSession) {
  Fixture f;
  f.Company(2);
  RegisterRoutines(f.db());
  EXPECT_EQ(f.Real("SELECT ZUMAR__PKG_ZUMAR__GET_EMPRESA()"), 2.0);
}

TEST(Session, ServerTodayFollowsTheClockOffset) {
  Fixture f;
  const auto today = sql::DayNumber(ServerToday(f.db()));
  f.ClockOffset(3.0);
  const auto later = sql::DayNumber(ServerToday(f.db()));
  ASSERT_TRUE(today && later);
  EXPECT_EQ(*later - *today, 3);
  EXPECT_EQ(ServerToday(f.db()).substr(10), " 00:00:00");
}

TEST(Session, UserComesFromTheOracleSession) {
  Fixture f;
  f.User("MARIA", 7);
  EXPECT_EQ(SessionUser(f.db()), "MARIA");
  EXPECT_EQ(f.Text("SELECT ZUMAR__USUARIO_SESSAO()"), "MARIA");
}

// Each connection to a file keeps its own IN-list: what one fills under a key
// the other neither reads nor clears, and the file's own table stays empty.
TEST(Session, TheInListBelongsToItsConnectionAlsoOnAFile) {
  Fixture file(Fixture::Data::SchemaOnly, Fixture::Storage::TempFile);
  ErpDatabase other = ErpDatabase::Open(file.path());
  file.Exec("INSERT INTO ZUMAR__CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, 12)");
  other.Execute("DELETE ZUMAR.CLAUSULA_IN WHERE CHAVE = 0");
  other.Execute("INSERT INTO ZUMAR.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, 3)");
  EXPECT_EQ(file.Text("SELECT GROUP_CONCAT(NUMERO) FROM ZUMAR__CLAUSULA_IN WHERE CHAVE = 0"), "12");
  const auto rows = other.Rows("SELECT TO_CHAR(NUMERO) FROM ZUMAR.CLAUSULA_IN WHERE CHAVE = 0");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0][0], db::SqlValue(std::string("3")));
  EXPECT_EQ(file.Real("SELECT COUNT(*) FROM main.ZUMAR__CLAUSULA_IN"), 0.0);
}

}  // namespace
}  // namespace zumar::erp
