// A database made by the first released program, upgraded by this one, holds
// what a fresh init-db makes: the same tables, columns, keys, indexes,
// triggers, views, sequences and routines, and its own rows unchanged. A
// change of the schema without its upgrade step fails here.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "erp/ErpDatabase.h"
#include "erp/SchemaVersion.h"
#include "erp/ServerRows.h"
#include "erp/testing/ErpDb.h"
#include "erp/testing/FirstSchema.h"
#include "platform/db/Engine.h"
#include "platform/db/Postgres.h"
#include "platform/db/tests/PgCluster.h"

namespace zumar::erp::testing {
namespace {

namespace fs = std::filesystem;

// A folder of the test's own, removed at the end.
class Folder {
 public:
  // mkdtemp writes the unique suffix into the buffer it is given, so pattern then holds the real
  // path. On failure path_ stays empty.
  Folder() {
    std::string pattern = (fs::temp_directory_path() / "zumar_upgrade_XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  // The error_code overload keeps a failed removal from throwing out of a destructor.
  ~Folder() {
    std::error_code ignored;
    if (!path_.empty()) fs::remove_all(path_, ignored);
  }
  fs::path operator/(const char* name) const { return path_ / name; }

 private:
  fs::path path_;
};

// Turns each run of blanks, tabs and line breaks into one space and drops those at both ends, so
// SQL laid out differently compares equal: "CREATE VIEW\n  X " becomes "CREATE VIEW X". Runs
// inside quoted text shrink too.
std::string Collapsed(const std::string& text) {
  std::string out;
  for (char c : text) {
    const bool space = c == ' ' || c == '\n' || c == '\t' || c == '\r';
    if (space && (out.empty() || out.back() == ' ')) continue;
    out += space ? ' ' : c;
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// Returns the first column of each row, collapsed and sorted. The sorting matters to the callers:
// ExpectSameCatalogue needs ordered input, and row comparisons then do not depend on the order the
// engine reads in.
std::vector<std::string> Texts(sqlite3* db, const std::string& select) {
  std::vector<std::string> rows;
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(db, select.c_str(), -1, &raw, nullptr) != SQLITE_OK)
    throw ErpError(sqlite3_errmsg(db) + (" in " + select));
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(raw, sqlite3_finalize);
  while (sqlite3_step(raw) == SQLITE_ROW) {
    const auto* text = sqlite3_column_text(raw, 0);
    rows.push_back(Collapsed(text != nullptr ? reinterpret_cast<const char*>(text) : ""));
  }
  std::sort(rows.begin(), rows.end());
  return rows;
}

// The file's catalogue, one line per column, index, foreign key, trigger,
// view and sequence; a column's place in its table aside.
std::vector<std::string> Catalogue(sqlite3* db) {
  return Texts(
      db,
      "SELECT 'column ' || m.name || ' ' || p.name || ' ' || p.type || ' ' || p.\"notnull\" "
      "|| ' ' || ifnull(p.dflt_value, '') || ' ' || p.pk "
      "FROM sqlite_schema m, pragma_table_info(m.name) p WHERE m.type = 'table' "
      "UNION ALL SELECT 'index ' || m.name || ' ' || i.name || ' ' || i.\"unique\" || ' ' "
      "|| i.origin || ' ' || (SELECT group_concat(name, ',') FROM (SELECT name FROM "
      "pragma_index_info(i.name) ORDER BY seqno)) "
      "FROM sqlite_schema m, pragma_index_list(m.name) i WHERE m.type = 'table' "
      "UNION ALL SELECT 'foreign key ' || m.name || ' ' || f.id || ' ' || f.seq || ' ' || "
      "f.\"table\" || ' ' || f.\"from\" || ' ' || ifnull(f.\"to\", '') || ' ' || "
      "f.on_update || ' ' || f.on_delete "
      "FROM sqlite_schema m, pragma_foreign_key_list(m.name) f WHERE m.type = 'table' "
      "UNION ALL SELECT type || ' ' || name || ' ' || tbl_name || ' ' || sql "
      "FROM sqlite_schema WHERE type IN ('trigger', 'view') "
      "UNION ALL SELECT 'sequence ' || SEQUENCE_NAME || ' ' || INCREMENT_BY "
      "FROM SYS__SEQUENCES");
}

// Tables by name, each with its columns' names (or rows).
using ByTable = std::map<std::string, std::vector<std::string>>;

// sqlite_sequence is left out because SQLite keeps it by itself for AUTOINCREMENT. The names come
// back sorted, not in table order.
ByTable Columns(sqlite3* db) {
  ByTable columns;
  for (const std::string& table :
       Texts(db,
             "SELECT name FROM sqlite_schema WHERE type = 'table' AND name <> "
             "'sqlite_sequence'"))
    columns[table] = Texts(db, "SELECT name FROM pragma_table_info('" + table + "')");
  return columns;
}

// Every row of every table named, over the columns named.
ByTable TableRows(sqlite3* db, const ByTable& columns) {
  ByTable rows;
  for (const auto& [table, names] : columns) {
    // Starts from an empty text so that each column is appended alike. quote() writes NULL as the
    // word NULL and text within quotes, so a row of 1, NULL and 'x' reads |1|NULL|'x'. One NULL
    // cannot blank out the row, nor the number 1 pass for the text '1'.
    std::string row = "''";
    for (const std::string& column : names) row += " || '|' || quote(\"" + column + "\")";
    rows[table] = Texts(db, "SELECT " + row + " FROM \"" + table + "\"");
  }
  return rows;
}

// A column the steps added to a table holds, in the rows the table had, NULL
// or the column's default: the rows of the earlier program never had it.
void ExpectNewColumnsDefaulted(sqlite3* db, const ByTable& columns_before) {
  for (const auto& [table, had] : columns_before) {
    // The byte 1 parts the name from its default, since a default is an SQL expression that may
    // hold spaces; Collapsed leaves that byte alone.
    for (const std::string& column :
         Texts(db, "SELECT name || char(1) || ifnull(dflt_value, 'NULL') FROM pragma_table_info('" +
                       table + "')")) {
      const std::string name = column.substr(0, column.find('\1'));
      if (std::find(had.begin(), had.end(), name) != had.end()) continue;
      const std::string quoted = "\"" + name + "\"";
      // The default's text goes back into SQL and is evaluated there. With default 0, a row
      // holding 5 is counted and fails, one holding 0 or NULL is not; without a default the test
      // becomes IS NOT (NULL), so any value counts. IS NOT treats NULL as a value, where <> would
      // give NULL.
      EXPECT_EQ(
          Texts(db, "SELECT count(*) FROM \"" + table + "\" WHERE " + quoted + " IS NOT NULL AND " +
                        quoted + " IS NOT (" + column.substr(name.size() + 1) + ")"),
          std::vector<std::string>{"0"})
          << table << "." << name;
    }
  }
}

// The server's counterpart of the overload above. Sorting here rather than by ORDER BY keeps the
// server's collation out of it and gives the order std::set_difference compares with.
std::vector<std::string> Texts(db::Engine& server, const std::string& select) {
  std::vector<std::string> rows;
  for (const auto& row : ServerRows(server, select))
    rows.push_back(Collapsed(zumar::testing::ValueText(row.at(0))));
  std::sort(rows.begin(), rows.end());
  return rows;
}

// The server's catalogue of the database: columns, indexes, constraints,
// triggers, views, routines (the dialect's own aside: they follow the
// connection), sequences and the schemas with their comments.
std::vector<std::string> Catalogue(db::Engine& server) {
  // Ends a condition that starts with nspname, so each WHERE below stops just before it. The
  // backslash makes the underscore literal in LIKE, where it would otherwise stand for any one
  // character: pg_temp_1 is dropped, a schema named pgdata is not.
  const std::string ours =
      " NOT IN ('pg_catalog', 'information_schema', 'pg_toast') AND nspname NOT LIKE 'pg\\_%'";
  // As on SQLite, a column's position is left out and coalesce keeps a NULL from emptying its
  // line. Internal triggers are passed over because the server makes them for constraints, which
  // have lines of their own. A routine's body and return type are reduced to an md5, so a change
  // shows without printing the body. The schema comments count because the program recognises its
  // routines by the one on ZUMAR.
  return Texts(
      server,
      "SELECT 'column ' || table_schema || '.' || table_name || ' ' || column_name || ' ' || "
      "data_type || ' ' || coalesce(character_maximum_length::text, '') || ' ' || "
      "coalesce(numeric_precision::text, '') || ' ' || coalesce(numeric_scale::text, '') || ' ' "
      "|| is_nullable || ' ' || coalesce(column_default, '') || ' ' || is_identity "
      "FROM information_schema.columns c JOIN pg_namespace n ON n.nspname = c.table_schema "
      "WHERE nspname" +
          ours +
          " UNION ALL SELECT 'index ' || schemaname || ' ' || indexdef FROM pg_indexes "
          "JOIN pg_namespace n ON n.nspname = schemaname WHERE nspname" +
          ours +
          " UNION ALL SELECT 'constraint ' || conrelid::regclass::text || ' ' || conname || ' ' || "
          "pg_get_constraintdef(c.oid) FROM pg_constraint c JOIN pg_namespace n ON n.oid = "
          "c.connamespace WHERE nspname" +
          ours +
          " UNION ALL SELECT 'trigger ' || pg_get_triggerdef(t.oid) FROM pg_trigger t "
          "WHERE NOT t.tgisinternal"
          " UNION ALL SELECT 'view ' || schemaname || '.' || viewname || ' ' || definition "
          "FROM pg_views JOIN pg_namespace n ON n.nspname = schemaname WHERE nspname" +
          ours +
          " UNION ALL SELECT 'routine ' || nspname || '.' || proname || '(' || "
          "pg_get_function_identity_arguments(p.oid) || ') ' || p.prokind::text || ' ' || "
          "md5(coalesce(p.prosrc, '') || p.prorettype::regtype::text) FROM pg_proc p JOIN "
          "pg_namespace n ON n.oid = p.pronamespace WHERE NOT (nspname = 'public' AND proname "
          "LIKE 'ora\\_%') AND nspname" +
          ours +
          " UNION ALL SELECT 'sequence ' || sequence_schema || '.' || sequence_name || ' ' || "
          "increment FROM information_schema.sequences"
          " UNION ALL SELECT 'schema ' || nspname || ' ' || coalesce(obj_description(oid, "
          "'pg_namespace'), '') FROM pg_namespace WHERE nspname" +
          ours);
}

// The server's tables ("SCHEMA"."TABLE") with their columns, as SQL names them.
ByTable Columns(db::Engine& server) {
  ByTable columns;
  for (const auto& row : ServerRows(
           server,
           "SELECT format('%I.%I', table_schema, table_name), format('%I', column_name) FROM "
           "information_schema.columns c JOIN information_schema.tables t USING (table_schema, "
           "table_name) WHERE t.table_type = 'BASE TABLE' AND table_schema NOT IN ('pg_catalog', "
           "'information_schema') ORDER BY 1, 2"))
    columns[zumar::testing::ValueText(row.at(0))].push_back(zumar::testing::ValueText(row.at(1)));
  return columns;
}

// ROW(...)::text writes NULL as nothing and an empty text as "", so the two stay distinct: 1, NULL
// and '' read (1,,""). The names arrive already quoted from Columns.
ByTable TableRows(db::Engine& server, const ByTable& columns) {
  ByTable rows;
  for (const auto& [table, names] : columns) {
    std::string list;
    for (const std::string& name : names) list += (list.empty() ? "" : ", ") + name;
    rows[table] = Texts(server, "SELECT ROW(" + list + ")::text FROM " + table);
  }
  return rows;
}

void ExpectNewColumnsDefaulted(db::Engine& server, const ByTable& columns_before) {
  for (const auto& [table, had] : columns_before) {
    for (const auto& column :
         ServerRows(server,
                    "SELECT format('%I', column_name), coalesce(column_default, "
                    "'NULL') FROM information_schema.columns WHERE "
                    "format('%I.%I', table_schema, table_name) = $1",
                    {table})) {
      const std::string name = zumar::testing::ValueText(column.at(0));
      if (std::find(had.begin(), had.end(), name) != had.end()) continue;
      EXPECT_EQ(Texts(server, "SELECT count(*) FROM " + table + " WHERE " + name +
                                  " IS DISTINCT FROM (" + zumar::testing::ValueText(column.at(1)) +
                                  ") AND " + name + " IS NOT NULL"),
                std::vector<std::string>{"0"})
          << table << "." << name;
    }
  }
}

// The same rows, over the tables and columns the first had.
void ExpectRowsKept(const ByTable& before, const ByTable& after) {
  // Both maps must come from TableRows with the same columns_before, else the texts would differ
  // by their columns alone. Row order is ignored, but a lost or added row shows.
  for (const auto& [table, rows] : before) {
    SCOPED_TRACE(table);
    const auto found = after.find(table);
    ASSERT_NE(found, after.end());
    EXPECT_EQ(found->second, rows);
  }
}

// Gives the text of the ErpError that open throws, or an empty string when it succeeds, so
// comparing with "" checks that opening works. Other exceptions pass through and fail the test.
std::string Refusal(const std::function<void()>& open) {
  try {
    open();
  } catch (const ErpError& e) {
    return e.what();
  }
  return {};
}

// Both lists must be sorted, as Catalogue returns them. Each difference is its own failure: a
// column made NOT NULL by init-db but not by a step gives one lacking line and one extra line.
void ExpectSameCatalogue(const std::vector<std::string>& got,
                         const std::vector<std::string>& expected) {
  std::vector<std::string> missing, extra;
  std::set_difference(expected.begin(), expected.end(), got.begin(), got.end(),
                      std::back_inserter(missing));
  std::set_difference(got.begin(), got.end(), expected.begin(), expected.end(),
                      std::back_inserter(extra));
  for (const auto& line : missing) ADD_FAILURE() << "the upgraded database lacks: " << line;
  for (const auto& line : extra) ADD_FAILURE() << "the upgraded database has more: " << line;
}

const std::string kOlder =
    "O banco de dados está na versão 1 do esquema e este programa usa a versão " +
    std::to_string(SchemaVersion()) +
    ": atualize-o com \"zumar-host upgrade-db\" antes de abri-lo.";

TEST(SchemaUpgrade, TheStepsOfBothEnginesAreNumberedAlike) {
  EXPECT_GE(SchemaVersion(), 2);
}

// The old rows are noted before the upgrade because it changes the file in place; the fresh file
// serves only as the model for the catalogue.
TEST(SchemaUpgrade, AFileOfTheFirstSchemaBecomesAFreshOne) {
  Folder folder;
  const fs::path old_file = folder / "versao1.db";
  FirstSchemaFile(old_file);
  EXPECT_EQ(Refusal([&] { ErpDatabase::Open(old_file); }), kOlder);
  ByTable columns_before, before;
  {
    // ErpDatabase refuses this file, so it is read over a plain connection, read-only so that
    // noting the rows cannot alter it, and closed before the upgrade opens it.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(old_file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    RegisterRoutines(db);
    columns_before = Columns(db);
    before = TableRows(db, columns_before);
    sqlite3_close_v2(db);
  }

  const UpgradeOutcome outcome = UpgradeDatabase({old_file, {}});
  EXPECT_EQ(outcome.from, 1);
  EXPECT_EQ(outcome.to, SchemaVersion());

  ErpDatabase upgraded = ErpDatabase::Open(old_file);
  const fs::path fresh_file = folder / "novo.db";
  ErpDatabase fresh = ErpDatabase::Create(fresh_file, true, kDemoDay);
  const auto expected = Catalogue(fresh.handle());
  // Two empty catalogues would be equal as well; the floor shows that the query found the schema.
  ASSERT_GT(expected.size(), 1000u);
  ExpectSameCatalogue(Catalogue(upgraded.handle()), expected);
  // Reading with the old column list keeps added columns out of the row texts, which would
  // otherwise differ.
  ExpectRowsKept(before, TableRows(upgraded.handle(), columns_before));
  ExpectNewColumnsDefaulted(upgraded.handle(), columns_before);

  // Again: nothing to do, nothing written.
  const auto schema_before = Texts(upgraded.handle(), "PRAGMA schema_version");
  const UpgradeOutcome again = UpgradeDatabase({old_file, {}});
  EXPECT_EQ(again.from, SchemaVersion());
  EXPECT_EQ(again.to, SchemaVersion());
  // SQLite raises this counter whenever the schema changes, so an equal value means the second run
  // changed no table, index, trigger or view.
  EXPECT_EQ(Texts(upgraded.handle(), "PRAGMA schema_version"), schema_before);
}

TEST(SchemaUpgrade, OpeningAFileChecksItsVersionAndWritesNothing) {
  Folder folder;
  const fs::path file = folder / "banco.db";
  ErpDatabase::Create(file, false, kDemoDay);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
  const std::unique_ptr<sqlite3, int (*)(sqlite3*)> watcher(db, sqlite3_close_v2);
  const auto before = Texts(db, "PRAGMA schema_version");
  ErpDatabase::Open(file).Close();
  EXPECT_EQ(Texts(db, "PRAGMA schema_version"), before);

  // Puts the file one version ahead of the program, as a newer program would leave it. Opening and
  // upgrading must both give the same refusal.
  ASSERT_EQ(sqlite3_exec(db, "UPDATE ZUMAR__VERSAO_ESQUEMA SET VERSAO = VERSAO + 1", nullptr,
                         nullptr, nullptr),
            SQLITE_OK);
  const std::string program = std::to_string(SchemaVersion());
  const std::string newer = "O banco de dados está na versão " +
                            std::to_string(SchemaVersion() + 1) +
                            " do esquema, mais nova que a deste programa (versão " + program +
                            "): use o programa da versão do banco ou mais novo.";
  EXPECT_EQ(Refusal([&] { ErpDatabase::Open(file); }), newer);
  EXPECT_EQ(Refusal([&] { UpgradeDatabase({file, {}}); }), newer);
}

class ServerUpgrade : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string reason;
    if (!ErpDb::Available(EngineKind::PostgreSQL, reason)) GTEST_SKIP() << reason;
  }
};

TEST_F(ServerUpgrade, ADatabaseOfTheFirstSchemaBecomesAFreshOne) {
  const std::string old_database = FirstSchemaOnServer();
  EXPECT_EQ(Refusal([&] { ErpDatabase::OpenOnServer(old_database); }), kOlder);
  ByTable columns_before, before;
  {
    auto server = db::OpenPostgres(old_database);
    columns_before = Columns(*server);
    before = TableRows(*server, columns_before);
  }

  const UpgradeOutcome outcome = UpgradeDatabase({{}, old_database});
  EXPECT_EQ(outcome.from, 1);
  EXPECT_EQ(outcome.to, SchemaVersion());
  EXPECT_TRUE(outcome.routines);

  ErpDatabase upgraded = ErpDatabase::OpenOnServer(old_database);
  ErpDatabase fresh =
      ErpDatabase::CreateOnServer(zumar::testing::PgCluster::Get()->NewDatabase(), true, kDemoDay);
  const auto expected = Catalogue(fresh.Engine());
  ASSERT_GT(expected.size(), 1000u);
  ExpectSameCatalogue(Catalogue(upgraded.Engine()), expected);
  ExpectRowsKept(before, TableRows(upgraded.Engine(), columns_before));
  ExpectNewColumnsDefaulted(upgraded.Engine(), columns_before);

  // The server has no counter like SQLite's schema_version, so the whole catalogue is compared
  // around the second run.
  const auto catalogue = Catalogue(upgraded.Engine());
  const UpgradeOutcome again = UpgradeDatabase({{}, old_database});
  EXPECT_EQ(again.from, SchemaVersion());
  EXPECT_FALSE(again.routines);
  EXPECT_EQ(Catalogue(upgraded.Engine()), catalogue);
}

// A standby at the program's version serves the lists: opening it on a
// read-only session writes nothing. Routines or dialect functions of another
// build are refused, not replaced, until upgrade-db installs this program's.
TEST_F(ServerUpgrade, OpeningChecksTheVersionTheRoutinesAndTheDialectAndWritesNothing) {
  ErpDb demo(EngineKind::PostgreSQL);
  // Each transaction of this session starts read-only, so a write during opening would fail with
  // an error; opening without a refusal shows that none was tried. The single quotes keep the
  // space inside the options value.
  const std::string read_only =
      demo.ConnectionString() + " options='-c default_transaction_read_only=on'";
  EXPECT_EQ(Refusal([&] { ErpDatabase::OpenOnServer(read_only).Rows("SELECT 1 FROM DUAL"); }), "");

  // Only the comment is replaced, the routines stay as they were: the comment is what tells whose
  // routines these are.
  demo.Database().Engine().ExecDirect("COMMENT ON SCHEMA \"ZUMAR\" IS 'rotinas de outro programa'");
  EXPECT_EQ(Refusal([&] { ErpDatabase::OpenOnServer(demo.ConnectionString()); }),
            "As rotinas do ERP no servidor não são as deste programa: atualize o banco de dados "
            "com \"zumar-host upgrade-db\" antes de abri-lo.");
  const UpgradeOutcome outcome = UpgradeDatabase({{}, demo.ConnectionString()});
  // The schema is already current, so from equals the program's version while routines is still
  // true: the two are brought up to date independently.
  EXPECT_EQ(outcome.from, SchemaVersion());
  EXPECT_TRUE(outcome.routines);
  EXPECT_EQ(Refusal([&] { ErpDatabase::OpenOnServer(read_only); }), "");

  // The dialect's functions of another version are refused the same way,
  // on a session that could not write them, and left as they are.
  const int dialect = db::PostgresDialectVersion();
  // Replaces the function that reports the dialect's version with one returning a chosen number,
  // leaving the other functions alone, so an older or newer dialect can be imitated.
  const auto set_dialect = [&](int version) {
    demo.Database().Engine().ExecDirect(
        "CREATE OR REPLACE FUNCTION ora_dialect_version() RETURNS integer LANGUAGE sql IMMUTABLE "
        "AS $$ SELECT " +
        std::to_string(version) + " $$");
  };
  set_dialect(dialect - 1);
  EXPECT_EQ(Refusal([&] { ErpDatabase::OpenOnServer(read_only); }),
            "As funções do dialeto no servidor estão na versão " + std::to_string(dialect - 1) +
                " e este programa usa a versão " + std::to_string(dialect) +
                ": atualize o banco de dados com \"zumar-host upgrade-db\" antes de abri-lo.");
  // A session that may write gets the same refusal, so opening does not quietly install the
  // dialect, as the version read next confirms.
  EXPECT_EQ(Refusal([&] { ErpDatabase::OpenOnServer(demo.ConnectionString()); }),
            Refusal([&] { ErpDatabase::OpenOnServer(read_only); }));
  EXPECT_EQ(db::InstalledPostgresDialect(demo.Database().Engine()), dialect - 1);
  EXPECT_TRUE(UpgradeDatabase({{}, demo.ConnectionString()}).routines);
  EXPECT_EQ(db::InstalledPostgresDialect(demo.Database().Engine()), dialect);
  EXPECT_EQ(Refusal([&] { ErpDatabase::OpenOnServer(read_only); }), "");
  set_dialect(dialect + 1);
  EXPECT_EQ(Refusal([&] { ErpDatabase::OpenOnServer(read_only); }),
            "As funções do dialeto no servidor estão na versão " + std::to_string(dialect + 1) +
                ", mais nova que a deste programa (versão " + std::to_string(dialect) +
                "): use o programa da versão do banco ou mais novo.");
  // Upgrading does not lower a newer dialect: it refuses, and the number stays at dialect + 1.
  EXPECT_NE(Refusal([&] {
              UpgradeDatabase({{}, demo.ConnectionString()});
            }).find("mais nova"),
            std::string::npos);
  EXPECT_EQ(db::InstalledPostgresDialect(demo.Database().Engine()), dialect + 1);
  // Put back first, so that the refusal below can only come from the schema's version.
  set_dialect(dialect);

  demo.Database().Engine().ExecDirect(
      "UPDATE \"ZUMAR\".\"VERSAO_ESQUEMA\" SET \"VERSAO\" = \"VERSAO\" + 1");
  EXPECT_NE(Refusal([&] {
              ErpDatabase::OpenOnServer(demo.ConnectionString());
            }).find("mais nova que a deste programa"),
            std::string::npos);
}

}  // namespace
}  // namespace zumar::erp::testing
