/*
 * Gives each test its own demo database, in memory for SQLite or copied from a server template,
 * and returns query results as plain text for comparison. The constructor picks the engine and
 * opens the database; User and ClockOffset each store their setting and send the whole session
 * again, so they can be called in either order.
 */
#include "erp/testing/ErpDb.h"

#include "platform/db/Engine.h"
#include "platform/db/oracle/Oracle.h"
#include "platform/db/tests/PgCluster.h"

namespace zumar::erp::testing {

namespace {

using zumar::testing::PgCluster;

// The demo database made once per test program; each test gets a copy.
const std::string& ServerTemplate() {
  // The cluster pointer is not tested here because NewConnection, the caller, has already thrown
  // when it is null.
  static const std::string made = [] {
    const std::string connection = PgCluster::Get()->NewDatabase();
    ErpDatabase::CreateOnServer(connection, true,
                                kDemoDay);  // closed at once: copies need it alone
    return connection;
  }();
  return made;
}

std::string NewConnection(EngineKind kind) {
  // The empty string is the sign by which Open chooses the in-memory database.
  if (kind == EngineKind::SQLite) return {};
  if (PgCluster::Get() == nullptr) throw ErpError(PgCluster::Reason());
  return PgCluster::Get()->NewDatabase(ServerTemplate());
}

ErpDatabase Open(const std::string& connection) {
  if (connection.empty()) return ErpDatabase::InMemory(true, kDemoDay);
  ErpDatabase database = ErpDatabase::OpenOnServer(connection);
  database.SetEmpresa(1);
  return database;
}

}  // namespace

bool ErpDb::Available(EngineKind kind, std::string& reason) {
  return zumar::testing::EngineDb::Available(kind, reason);
}

// Members initialise in the order the class declares them, so connection_string_ must be declared
// before database_, which reads it.
ErpDb::ErpDb(EngineKind kind)
    : kind_(kind), connection_string_(NewConnection(kind)), database_(Open(connection_string_)) {}

ErpDb& ErpDb::User(const std::string& user, std::int64_t uid) {
  user_ = user;
  uid_ = uid;
  ApplySession();
  return *this;
}

ErpDb& ErpDb::ClockOffset(double days) {
  clock_offset_days_ = days;
  ApplySession();
  return *this;
}

void ErpDb::ApplySession() {
  oracle::SessionSettings session;
  session.user = user_;
  session.uid = uid_;
  session.clock_offset_days = clock_offset_days_;
  database_.Engine().SetSession(session);
}

std::int64_t ErpDb::Exec(const std::string& oracle_sql, const std::vector<db::SqlValue>& values) {
  return database_.Execute(oracle_sql, values);
}

std::vector<std::string> ErpDb::Rows(const std::string& oracle_sql,
                                     const std::vector<db::SqlValue>& values) {
  std::vector<std::string> rows;
  for (const auto& row : database_.Rows(oracle_sql, values)) {
    std::string text;
    // Columns are joined with a bar, so the values 7 and OK give "7|OK".
    for (std::size_t c = 0; c < row.size(); ++c)
      text += (c ? "|" : "") + zumar::testing::ValueText(row[c]);
    rows.push_back(std::move(text));
  }
  return rows;
}

std::string ErpDb::Value(const std::string& oracle_sql, const std::vector<db::SqlValue>& values) {
  const auto rows = Rows(oracle_sql, values);
  // No row is an error just as two rows are. A row of several columns comes back joined, as Rows
  // builds it.
  if (rows.size() != 1) throw ErpError("Uma linha esperada de: " + oracle_sql);
  return rows[0];
}

}  // namespace zumar::erp::testing
