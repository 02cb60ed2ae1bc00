/*
 * Loads a stored schema dump into a new SQLite file or a new database on the test cluster. Both
 * entry points read their script whole through Dump and run it in a single call, turning a refusal
 * by the engine into an ErpError. The server path connects twice: first to create the database,
 * then to fill it.
 */
#include "erp/testing/FirstSchema.h"

#include <libpq-fe.h>
#include <sqlite3.h>

#include <fstream>
#include <memory>
#include <sstream>

#include "erp/ErpDatabase.h"
#include "erp/ErpError.h"
#include "platform/db/tests/PgCluster.h"

namespace zumar::erp::testing {
namespace {

std::string Dump(const char* name) {
  std::ifstream file(std::filesystem::path(ERP_TEST_DATA) / name, std::ios::binary);
  if (!file) throw ErpError(std::string("Falta o arquivo de teste ") + name);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// Runs a whole script on a libpq connection string; throws with the server's text.
void RunOnServer(const std::string& connection_string, const std::string& script) {
  // The connection object needs PQfinish even when connecting failed, so it is owned before the
  // status is looked at.
  const std::unique_ptr<PGconn, void (*)(PGconn*)> connection(
      PQconnectdb(connection_string.c_str()), PQfinish);
  if (PQstatus(connection.get()) != CONNECTION_OK) throw ErpError(PQerrorMessage(connection.get()));
  PQsetNoticeProcessor(
      connection.get(), [](void*, const char*) {}, nullptr);
  // PQexec runs the statements in order, stops at the first error and returns only the last
  // result, which may be a command or rows.
  const std::unique_ptr<PGresult, void (*)(PGresult*)> result(
      PQexec(connection.get(), script.c_str()), PQclear);
  const auto status = PQresultStatus(result.get());
  if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
    throw ErpError(PQerrorMessage(connection.get()));
}

}  // namespace

void FirstSchemaFile(const std::filesystem::path& path) {
  // Without this check SQLite would open an existing file and run the script on top of its
  // contents.
  if (std::filesystem::exists(path)) throw ErpError("O arquivo já existe: " + path.string());
  sqlite3* raw = nullptr;
  const int rc =
      sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // SQLite usually hands back a handle even when the open fails, so it is owned before rc is
  // tested.
  const std::unique_ptr<sqlite3, int (*)(sqlite3*)> db(raw, sqlite3_close_v2);
  if (rc != SQLITE_OK) throw ErpError("Não foi possível criar " + path.string());
  RegisterRoutines(db.get());
  char* error = nullptr;
  if (sqlite3_exec(db.get(), Dump("versao1.sqlite.sql").c_str(), nullptr, nullptr, &error) !=
      SQLITE_OK) {
    // The text is SQLite's allocation, so it is copied before being freed.
    const std::string message = error != nullptr ? error : "?";
    sqlite3_free(error);
    throw ErpError(message);
  }
}

std::string FirstSchemaOnServer() {
  auto* cluster = zumar::testing::PgCluster::Get();
  if (cluster == nullptr) throw ErpError(zumar::testing::PgCluster::Reason());
  // A copy of template0: the dump brings the dialect's functions of its day.
  static int made = 0;
  const std::string name = "zumar_versao1_" + std::to_string(++made);
  // CREATE DATABASE cannot run in a transaction block, which several statements in one PQexec
  // would form, so it goes alone.
  RunOnServer(cluster->ConnectionString("postgres"),
              "CREATE DATABASE " + name + " TEMPLATE template0");
  const std::string connection = cluster->ConnectionString(name);
  RunOnServer(connection, Dump("versao1.pg.sql"));
  return connection;
}

}  // namespace zumar::erp::testing
