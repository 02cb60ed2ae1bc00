// A workstation whose connection to the server was lost (its session ended
// by an administrator, the server restarted): the action that finds it out
// fails, a save in flight is refused whole, and the next action makes the
// connection again with the session as it was.

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <functional>
#include <string>

#include "platform/db/EDatabaseError.h"
#include "platform/db/TDatabase.h"
#include "platform/db/TQuery.h"
#include "platform/db/oracle/Oracle.h"
#include "platform/db/tests/EngineDb.h"
#include "platform/db/tests/PgCluster.h"
#include "zumar/connection.h"

namespace zumar::testing {
namespace {

// The host's connection with its own database bound first, as the host
// binds it before the hand-over, and the library's bound after it.
class ServerReconnect : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string reason;
    if (!EngineDb::Available(EngineKind::PostgreSQL, reason)) GTEST_SKIP() << reason;
    const std::string database = PgCluster::Get()->NewDatabase();
    host_ = PQconnectdb(database.c_str());
    other_ = PQconnectdb(database.c_str());
    Raw(host_,
        "SET client_min_messages = warning; CREATE SCHEMA \"T\"; CREATE TABLE \"T\".\"CONTA\" "
        "(\"ID\" numeric(10) PRIMARY KEY, \"NOME\" varchar(30))");
    Raw(host_, "SELECT set_config('application_name', 'zumar-host finpatch ESTACAO', false)");
    descriptor_ = {ZumarPostgreSQL, host_};
    host_db_.SetConnection(&descriptor_);
    oracle::SessionSettings session;
    session.user = "FULANO";
    session.uid = 7;
    session.clock_offset_days = -3;
    host_db_.SetSession(session);
    // The company and the hand-over rows, as the ERP's routines keep them.
    Raw(host_,
        "SELECT set_config('zumar.empresa', '2', false), set_config('zumar.zumar_session', "
        "'[{\"NAME\": \"*BDE*LANGUAGE\", \"C_VALUE\": \"1\", \"N_VALUE\": 3}]', false)");
    library_.SetConnection(&descriptor_);
  }
  void TearDown() override {
    library_.SetConnection(nullptr);
    host_db_.SetConnection(nullptr);
    if (host_ != nullptr) PQfinish(host_);
    if (other_ != nullptr) PQfinish(other_);
  }

  static std::string Raw(PGconn* connection, const std::string& sql) {
    PGresult* result = PQexec(connection, sql.c_str());
    const ExecStatusType status = PQresultStatus(result);
    std::string value =
        status == PGRES_TUPLES_OK && PQntuples(result) > 0 ? PQgetvalue(result, 0, 0) : "";
    PQclear(result);
    EXPECT_TRUE(status == PGRES_TUPLES_OK || status == PGRES_COMMAND_OK)
        << sql << ": " << PQerrorMessage(connection);
    return value;
  }

  // What the session keeps on the server, read beside the engines.
  std::string Session() {
    return Raw(host_,
               "SELECT concat_ws('|', current_setting('zumar.user', true), "
               "current_setting('zumar.uid', true), current_setting('zumar.clock_offset_days', "
               "true), current_setting('zumar.empresa', true), current_setting("
               "'zumar.zumar_session', true), current_setting('application_name'), "
               "current_setting('client_min_messages'))");
  }
  // What the library reads of it: its user and its day.
  std::string UserAndDay() {
    return Value(library_, "SELECT USER || ' ' || TO_CHAR(SYSDATE, 'YYYY-MM-DD') FROM DUAL");
  }

  static std::string Value(TDatabase& database, const std::string& sql) {
    TQuery q(database.DatabaseName());
    q.SQL.Add(sql);
    q.Open();
    return q.Fields(0).AsString();
  }
  static void Exec(TDatabase& database, const std::string& sql) {
    TQuery q(database.DatabaseName());
    q.SQL.Add(sql);
    q.ExecSQL();
  }
  // The failure's text; empty when `work` did not fail.
  static std::string Failure(const std::function<void()>& work) {
    try {
      work();
    } catch (const EDatabaseError& e) {
      return e.what();
    }
    return {};
  }
  static bool Lost(const std::string& failure) {
    return failure.find("SQLSTATE 08006") != std::string::npos;
  }

  // Ends the host's session on the server, as an administrator does, and
  // waits until it is gone.
  void Kill() {
    Raw(other_, "SELECT pg_terminate_backend(" + std::to_string(PQbackendPID(host_)) + ", 10000)");
  }
  std::string Stored() { return Raw(other_, "SELECT count(*) FROM \"T\".\"CONTA\""); }

  PGconn* host_ = nullptr;
  PGconn* other_ = nullptr;
  ZumarConnection descriptor_{};
  TDatabase host_db_{"Hospedeiro"};
  TDatabase library_{"Biblioteca"};
};

TEST_F(ServerReconnect, ASaveCutByAKilledSessionIsRefusedWholeAndTheNextActionWorksAsBefore) {
  const std::string session = Session();
  const std::string user_and_day = UserAndDay();
  EXPECT_EQ(user_and_day.substr(0, 7), "FULANO ");
  // Run twice, the read is kept prepared on the session about to end.
  const std::string count = "SELECT COUNT(*) FROM T.CONTA";
  Value(library_, count);
  Value(library_, count);
  const int killed = PQbackendPID(host_);

  library_.StartTransaction();
  Exec(library_, "INSERT INTO T.CONTA (ID, NOME) VALUES (1, 'Caixa')");
  Kill();
  EXPECT_TRUE(
      Lost(Failure([&] { Exec(library_, "INSERT INTO T.CONTA (ID, NOME) VALUES (2, 'Banco')"); })));
  // What a handler would go on with, and the commit, are refused too: they
  // never run on a session made again, outside the lost transaction.
  EXPECT_TRUE(
      Lost(Failure([&] { Exec(library_, "INSERT INTO T.CONTA (ID, NOME) VALUES (3, 'Cofre')"); })));
  EXPECT_TRUE(Lost(Failure([&] { library_.Commit(); })));
  EXPECT_TRUE(library_.InTransaction());
  library_.Rollback();
  EXPECT_FALSE(library_.InTransaction());

  EXPECT_EQ(Value(library_, count), "0");
  EXPECT_EQ(Value(library_, count), "0");
  EXPECT_NE(PQbackendPID(host_), killed);
  EXPECT_EQ(Session(), session);
  EXPECT_EQ(UserAndDay(), user_and_day);
  EXPECT_EQ(Stored(), "0");

  library_.StartTransaction();
  Exec(library_, "INSERT INTO T.CONTA (ID, NOME) VALUES (1, 'Caixa')");
  Exec(library_, "INSERT INTO T.CONTA (ID, NOME) VALUES (2, 'Banco')");
  library_.Commit();
  EXPECT_EQ(Stored(), "2");
}

// The first statement that names a table the engine has not read yet reads
// the catalogue before it runs: a connection lost there is the save's loss
// too, never a table without columns whose statement then runs on a session
// made again, outside the lost transaction.
TEST_F(ServerReconnect, AConnectionLostWhileReadingATablesColumnsFailsTheSaveWhole) {
  Raw(other_, "CREATE TABLE \"T\".\"MOVIMENTO\" (\"ID\" numeric(10) PRIMARY KEY, \"DIA\" date)");
  library_.StartTransaction();
  Exec(library_, "INSERT INTO T.CONTA (ID, NOME) VALUES (1, 'Caixa')");
  Kill();
  EXPECT_TRUE(Lost(
      Failure([&] { Exec(library_, "INSERT INTO T.MOVIMENTO (ID, DIA) VALUES (1, SYSDATE)"); })));
  EXPECT_TRUE(Lost(Failure([&] { library_.Commit(); })));
  library_.Rollback();
  EXPECT_EQ(Stored(), "0");
  EXPECT_EQ(Raw(other_, "SELECT count(*) FROM \"T\".\"MOVIMENTO\""), "0");
  // Read again on the new session, the table's columns type the statement.
  Exec(library_, "INSERT INTO T.MOVIMENTO (ID, DIA) VALUES (2, SYSDATE)");
  EXPECT_EQ(Raw(other_, "SELECT count(*) FROM \"T\".\"MOVIMENTO\""), "1");
}

// The host's engine read the session before the company and the hand-over
// rows were set; the library's read it after. Whichever makes the connection
// again first, the session ends up with the most recent reading.
TEST_F(ServerReconnect, TheMostRecentReadingOfTheSessionIsWhatComesBack) {
  const std::string session = Session();
  for (const bool host_first : {true, false}) {
    SCOPED_TRACE(host_first ? "the host's engine first" : "the library's engine first");
    TDatabase& first = host_first ? host_db_ : library_;
    TDatabase& second = host_first ? library_ : host_db_;
    Kill();
    EXPECT_TRUE(Lost(Failure([&] { Value(first, "SELECT 1 FROM DUAL"); })));
    EXPECT_EQ(Value(first, "SELECT 1 FROM DUAL"), "1");
    EXPECT_EQ(Value(second, "SELECT 2 FROM DUAL"), "2");
    EXPECT_EQ(Session(), session);
  }
}

TEST_F(ServerReconnect, AfterTheServerRestartsTheNextActionWorks) {
  const std::string session = Session();
  const std::string user_and_day = UserAndDay();
  PgCluster* cluster = PgCluster::Get();
  ASSERT_TRUE(cluster->StopServer());
  // The action that finds the connection gone fails; so does the next one
  // while the server is still away: it tries once and says so.
  EXPECT_TRUE(Lost(Failure([&] { UserAndDay(); })));
  EXPECT_TRUE(Lost(Failure([&] { UserAndDay(); })));
  ASSERT_TRUE(cluster->StartServer());
  EXPECT_EQ(UserAndDay(), user_and_day);
  EXPECT_EQ(Session(), session);
  Exec(library_, "INSERT INTO T.CONTA (ID, NOME) VALUES (1, 'Caixa')");
  EXPECT_EQ(Value(library_, "SELECT NOME FROM T.CONTA"), "Caixa");
}

}  // namespace
}  // namespace zumar::testing
