#include "erp/ErpDatabase.h"

#include <sqlite3.h>

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "erp/CodigosGravados.h"
#include "erp/SchemaVersion.h"
#include "erp/ServerRows.h"
#include "erp/ServerSchema.h"
#include "erp/Session.h"
#include "erp/Views.h"
#include "erp/routines/Registry.h"
#include "erp/routines/Sql.h"
#include "platform/db/EDatabaseError.h"
#include "platform/db/Engine.h"
#include "platform/db/Postgres.h"
#include "platform/db/oracle/Oracle.h"

namespace zumar::erp {

namespace sql {
extern const char k_schema_sql[];
extern const char k_demo_sql[];
}  // namespace sql

namespace {

// Each sequence with the key it draws, so that the demo rows can be skipped.
struct SequenceDef {
  std::string_view name;
  const char* table;
  const char* key;
};
constexpr std::array<SequenceDef, 16> kSequenceDefs{{
    {"ZUMAR_FIN.SQ_BANCO_PRODUTO_FINANCEIRO", "ZUMAR_FIN__BANCO_PRODUTO_FINANCEIRO",
     "ID_BANCO_PRODUTO_FINANCEIRO"},
    {"ZUMAR_FIN.SQ_CONFIG_BOLETO", "ZUMAR_FIN__CONFIG_BOLETO", "SEQUENCIAL_CONFIG_BOLETO"},
    {"ZUMAR_FIN.SQ_CONTRATO_CAMBIO", "ZUMAR_FIN__CONTRATO_CAMBIO", "ID_CONTRATO_CAMBIO"},
    {"ZUMAR_FIN.SQ_CONTRATO_CAMBIO_MOVIMENTO", "ZUMAR_FIN__CONTRATO_CAMBIO_MOVIMENTO",
     "ID_CONTRATO_CAMBIO_MOVIMENTO"},
    {"ZUMAR_FIN.SQ_CUSTO_TITULO_PAGAR", "ZUMAR_FIN__CUSTO_TITULO_PAGAR", "ID_CUSTO_TITULO_PAGAR"},
    {"ZUMAR_FIN.SQ_HISTORICO_OCORRENCIA", "ZUMAR_FIN__HISTORICO_OCORRENCIA",
     "ID_HISTORICO_OCORRENCIA"},
    {"ZUMAR_FIN.SQ_HISTOR_CONCILIACAO_EXTRATO", "ZUMAR_FIN__HISTORICO_CONCILIACAO_EXTRATO",
     "ID_HISTOR_CONCILIACAO_EXTRATO"},
    {"ZUMAR_FIN.SQ_MOVIMENTO_CONTRATO_CAMBIO", "ZUMAR_FIN__MOVIMENTO_CONTRATO_CAMBIO",
     "ID_MOVIMENTO_CONTRATO_CAMBIO"},
    {"ZUMAR_FIN.SQ_ORDEM_PAGAMENTO", "ZUMAR_FIN__ORDEM_PAGAMENTO", "ID_ORDEM_PAGAMENTO"},
    {"ZUMAR_FIN.SQ_ORDEM_PAGAMENTO_CONTRATO", "ZUMAR_FIN__ORDEM_PAGAMENTO_CONTRATO",
     "ID_ORDEM_PAGAMENTO_CONTRATO"},
    {"ZUMAR_FIN.SQ_ORDEM_PAGAMENTO_ITEM", "ZUMAR_FIN__ORDEM_PAGAMENTO_ITEM",
     "ID_ORDEM_PAGAMENTO_ITEM"},
    {"ZUMAR_FIN.SQ_ORDEM_PAGAMENTO_MOVIMENTO", "ZUMAR_FIN__ORDEM_PAGAMENTO_MOVIMENTO",
     "ID_ORDEM_PAGAMENTO_MOVIMENTO"},
    {"ZUMAR_FIN.SQ_TIPO_CODBAR", "ZUMAR_FIN__TIPO_CODBAR", "ID_TIPO_CODBAR"},
    {"ZUMAR_FIN.SQ_TITULO_PAGAR", "ZUMAR_FIN__TITULO_PAGAR", "SEQUENCIAL_TITULO_PAGAR"},
    {"ZUMAR_FIN.SQ_TITULO_PAGAR_ANEXOS", "ZUMAR_FIN__TITULO_PAGAR_ANEXOS",
     "ID_TITULO_PAGAR_ANEXOS"},
    {"ZUMAR_FIN.SQ_TITULO_PAGAR_MODALIDADE", "ZUMAR_FIN__TITULO_PAGAR_MODALIDADE",
     "ID_TITULO_PAGAR_MODALIDADE"},
}};

constexpr auto kSequences = [] {
  std::array<std::string_view, kSequenceDefs.size()> names{};
  for (std::size_t i = 0; i < names.size(); ++i) names[i] = kSequenceDefs[i].name;
  return names;
}();

// Draws values from a sequence until it has passed the largest key of its table.
void SkipSequencePast(sqlite3* db, const SequenceDef& def) {
  const auto largest =
      sql::QueryReal(db, std::string("SELECT MAX(") + def.key + ") FROM " + def.table);
  if (!largest) return;
  const auto translation =
      oracle::Translate(db, "SELECT " + std::string(def.name) + ".NEXTVAL FROM DUAL");
  sql::Statement next(db, translation->sqlite_sql);
  for (;;) {
    if (!next.Step()) throw ErpError("Sequência sem valor: " + std::string(def.name));
    if (static_cast<double>(next.Int(0)) >= *largest) return;
    next.Reset();
  }
}

// Runs `work` inside one transaction, rolled back when it throws.
template <typename Work>
void InTransaction(sqlite3* db, Work&& work) {
  sql::ExecScript(db, "SAVEPOINT zumar_erp");
  try {
    work();
  } catch (...) {
    sqlite3_exec(db, "ROLLBACK TO zumar_erp; RELEASE zumar_erp", nullptr, nullptr, nullptr);
    throw;
  }
  sql::ExecScript(db, "RELEASE zumar_erp");
}

bool HasObject(sqlite3* db, const char* name) {
  return sql::QueryReal(db, "SELECT 1 FROM sqlite_schema WHERE upper(name) = upper(?)",
                        {std::string(name)})
      .has_value();
}

// Fails naming the first rows that point at a row their reference lacks.
void RefuseDanglingReferences(sqlite3* db) {
  sql::Statement check(db, "PRAGMA foreign_key_check");
  std::string rows;
  for (int n = 0; n < 5 && check.Step(); ++n) {
    rows += (rows.empty() ? "" : "; ") + check.Text(0) + " (linha " + check.Text(1) + ") -> " +
            check.Text(2);
  }
  if (!rows.empty()) throw ErpError("Registros que apontam para registros inexistentes: " + rows);
}

// The server's today as a calendar day.
std::chrono::year_month_day ServerDay(sqlite3* db) {
  const auto day = sql::DayNumber(ServerToday(db).substr(0, 10));
  if (!day) throw ErpError("Data do servidor ilegível: " + ServerToday(db));
  return std::chrono::year_month_day{std::chrono::sys_days{std::chrono::days{*day}}};
}

// Moves every date of every table by whole days (times of day kept).
void ShiftDates(sqlite3* db, std::chrono::days days) {
  if (days.count() == 0) return;
  const std::string shift = (days.count() > 0 ? "+" : "") + std::to_string(days.count()) + " days";
  std::vector<std::pair<std::string, std::string>> columns;
  {
    sql::Statement list(
        db,
        "SELECT m.name, p.name FROM sqlite_schema AS m, pragma_table_info(m.name) AS p "
        "WHERE m.type = 'table' AND upper(p.type) = 'DATE'");
    while (list.Step()) columns.emplace_back(list.Text(0), list.Text(1));
  }
  // A date in a unique key would meet its neighbour's old value half way:
  // the moved dates are marked first and unmarked after.
  for (const auto& [table, column] : columns) {
    const std::string t = "\"" + table + "\"", c = "\"" + column + "\"";
    sql::Statement mark(db, "UPDATE " + t + " SET " + c + " = '~' || datetime(" + c +
                                ", ?1) WHERE " + c + " IS NOT NULL");
    mark.Bind(1, shift);
    mark.Step();
    sql::Exec(db,
              "UPDATE " + t + " SET " + c + " = substr(" + c + ", 2) WHERE " + c + " IS NOT NULL");
  }
}

// The server's today as a calendar day, read in the server's own words: a
// database being made holds no dialect functions yet, and a connection just
// made has no clock of its own.
std::chrono::year_month_day ServerDay(db::Engine& server) {
  const auto rows = ServerRows(server, "SELECT to_char(LOCALTIMESTAMP, 'YYYY-MM-DD')");
  const auto* text = rows.empty() ? nullptr : std::get_if<std::string>(&rows[0][0]);
  const auto day = text ? sql::DayNumber(*text) : std::nullopt;
  if (!day) throw ErpError("Data do servidor ilegível.");
  return std::chrono::year_month_day{std::chrono::sys_days{std::chrono::days{*day}}};
}

// A connection to the server; its failure says the server's reason, never
// the connection string.
std::unique_ptr<db::Engine> ConnectServer(const std::string& connection_string) {
  try {
    return db::OpenPostgres(connection_string);
  } catch (const EDatabaseError& e) {
    throw ErpError(std::string("Não foi possível conectar ao servidor do banco de dados: ") +
                   e.what());
  }
}

// Runs `work` through an engine, its failures as ErpError with the engine's text.
template <typename Work>
auto EngineErrors(Work&& work) {
  try {
    return work();
  } catch (const EDatabaseError& e) {
    throw ErpError(e.what(), e.ErrorCode);
  }
}

[[noreturn]] void FailOpen(sqlite3* db, const std::string& what) {
  std::string message = what + ": " + (db != nullptr ? sqlite3_errmsg(db) : "sem memória");
  sqlite3_close_v2(db);
  throw ErpError(message);
}

sqlite3* OpenConnection(const std::string& name, int flags) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(name.c_str(), &db, flags, nullptr) != SQLITE_OK) {
    FailOpen(db, "Não foi possível abrir o banco de dados \"" + name + "\"");
  }
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, db::kSqliteBusyTimeoutMs);
  return db;
}

// The IN-list through which a screen hands a set of values to its queries
// (ZUMAR.CLAUSULA_IN) belongs to the connection that fills it, as a server
// keeps it per session: two workstations on one file filling key 0 at once
// must never read each other's values (a receipt would discharge titles the
// other station chose). Each connection gets a temporary table of the same
// name and columns, which SQLite finds before the file's own, so the
// statements read, insert and delete it unchanged. A file whose catalogue
// cannot be read, or that holds no IN-list, is left to the caller's check.
void MakeInListPrivate(sqlite3* db) {
  std::optional<std::string> table;
  try {
    table =
        sql::QueryText(db, "SELECT sql FROM main.sqlite_schema WHERE type = 'table' AND name = ?",
                       {std::string("ZUMAR__CLAUSULA_IN")});
  } catch (const ErpError&) {
    return;
  }
  constexpr std::string_view kCreate = "CREATE TABLE ";
  if (!table || table->compare(0, kCreate.size(), kCreate) != 0) return;
  sql::Exec(db, "CREATE TEMP TABLE IF NOT EXISTS " + table->substr(kCreate.size()));
  sql::Exec(
      db, "CREATE INDEX IF NOT EXISTS temp.ZUMAR__CLAUSULA_IN_CHAVE ON ZUMAR__CLAUSULA_IN (CHAVE)");
}

}  // namespace

std::span<const std::string_view> SequenceNames() {
  return kSequences;
}

void RegisterRoutines(sqlite3* db) {
  oracle::Install(db);
  // Registering again would fail while statements of the connection run.
  if (!detail::AttachSession(db)) return;
  routines::RegisterAll(db);
  MakeInListPrivate(db);
}

void CreateSchema(sqlite3* db) {
  RegisterRoutines(db);
  InTransaction(db, [db] {
    sql::ExecScript(db, sql::k_schema_sql);
    RecordSchemaVersion(db);
    // The bare DUAL belongs to the Oracle layer when it makes one.
    if (!HasObject(db, "DUAL")) {
      sql::ExecScript(db, "CREATE TABLE DUAL (DUMMY VARCHAR2(1)); INSERT INTO DUAL VALUES ('X');");
    }
    for (const auto name : kSequences) oracle::CreateSequence(db, name);
    for (const ViewDef& view : ErpViews()) {
      const auto select = oracle::Translate(db, view.select);
      if (select->kind != oracle::StatementKind::Select || !select->parameters.empty())
        throw ErpError("Visão sem SELECT próprio: " + view.schema + "." + view.name);
      sql::Exec(db, "CREATE VIEW " + view.schema + "__" + view.name + " AS " + select->sqlite_sql);
    }
  });
  MakeInListPrivate(db);
}

void AddCreationStamps(sqlite3* db) {
  std::vector<std::pair<std::string, std::vector<std::string>>> tables;
  {
    sql::Statement q(
        db,
        "SELECT m.name, p.name FROM sqlite_schema AS m, pragma_table_info(m.name) AS p "
        "WHERE m.type = 'table' AND p.name IN ('DATA_CRIACAO', 'USUARIO_CRIACAO') "
        "ORDER BY m.name, p.name");
    while (q.Step()) {
      if (tables.empty() || tables.back().first != q.Text(0)) tables.push_back({q.Text(0), {}});
      tables.back().second.push_back(q.Text(1));
    }
  }
  for (const auto& [table, columns] : tables) {
    std::string empty, fill;
    for (const std::string& column : columns) {
      empty += std::string(empty.empty() ? "" : " OR ") + "NEW." + column + " IS NULL";
      fill += std::string(fill.empty() ? "" : ", ") + column + " = IFNULL(" + column + ", " +
              (column == "DATA_CRIACAO" ? "ORA_SYSDATE()" : "ORA_USER()") + ")";
    }
    sql::Exec(db, "CREATE TRIGGER IF NOT EXISTS " + table + "__CARIMBO_CRIACAO AFTER INSERT ON " +
                      table + " WHEN " + empty + " BEGIN UPDATE " + table + " SET " + fill +
                      " WHERE rowid = NEW.rowid; END");
  }
}

void LoadDemoData(sqlite3* db, std::optional<std::chrono::year_month_day> as_of) {
  RegisterRoutines(db);
  const std::chrono::year_month_day day = as_of ? *as_of : ServerDay(db);
  if (!day.ok()) throw ErpError("Data inválida para os dados de demonstração.");
  InTransaction(db, [db, day] {
    // The script writes a register after the rows that name it (and a
    // contract and its payable name each other): the references are checked
    // once it has run, and any row left pointing at nothing is refused.
    sql::ExecScript(db, "PRAGMA defer_foreign_keys = ON");
    sql::ExecScript(db, sql::k_demo_sql);
    RefuseDanglingReferences(db);
    ShiftDates(db, std::chrono::sys_days{day} - std::chrono::sys_days{kDemoDay});
    // Keys drawn from the sequences must follow the demo rows.
    for (const auto& def : kSequenceDefs) SkipSequencePast(db, def);
    VerificaCodigosGravados(db);
  });
  Session(db).empresa = 1;
}

ErpDatabase ErpDatabase::Open(const std::filesystem::path& path) {
  if (!std::filesystem::exists(path)) {
    throw ErpError("Banco de dados não encontrado: " + path.string());
  }
  ErpDatabase database(OpenConnection(path.string(), SQLITE_OPEN_READWRITE));
  RegisterRoutines(database.db_);
  // SQLite reads the file only now: a file that is no database is told as
  // such, without the statement that found it out.
  bool erp = false;
  try {
    erp = HasObject(database.db_, "ZUMAR_FIN__TITULO_PAGAR");
  } catch (const std::exception&) {
    throw ErpError("O arquivo não é um banco de dados do ERP: " + path.string() + " (" +
                   sqlite3_errmsg(database.db_) + ")");
  }
  if (!erp) throw ErpError("O arquivo não é um banco de dados do ERP: " + path.string());
  CheckSchemaVersion(StoredSchemaVersion(database.db_));
  MakeInListPrivate(database.db_);
  VerificaCodigosGravados(database.db_);
  return database;
}

void ErpDatabase::RefuseReadOnly() const {
  if (db_ == nullptr || sqlite3_db_readonly(db_, "main") != 1) return;
  const char* arquivo = sqlite3_db_filename(db_, "main");
  throw ErpError("O arquivo do banco de dados só pode ser lido por este usuário: " +
                 std::string(arquivo != nullptr ? arquivo : "") +
                 ". As telas e as impressões gravam nele; peça permissão de gravação no arquivo "
                 "e na sua pasta.");
}

ErpDatabase ErpDatabase::Create(const std::filesystem::path& path, bool with_demo_data,
                                std::optional<std::chrono::year_month_day> as_of) {
  if (std::filesystem::exists(path)) {
    throw ErpError("O arquivo já existe: " + path.string());
  }
  ErpDatabase database(OpenConnection(path.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE));
  try {
    CreateSchema(database.db_);
    if (with_demo_data) LoadDemoData(database.db_, as_of);
    AddCreationStamps(database.db_);
  } catch (...) {
    sqlite3_close_v2(std::exchange(database.db_, nullptr));
    std::filesystem::remove(path);
    throw;
  }
  return database;
}

ErpDatabase ErpDatabase::InMemory(bool with_demo_data,
                                  std::optional<std::chrono::year_month_day> as_of) {
  ErpDatabase database(OpenConnection(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE));
  CreateSchema(database.db_);
  if (with_demo_data) LoadDemoData(database.db_, as_of);
  AddCreationStamps(database.db_);
  return database;
}

ErpDatabase ErpDatabase::CreateOnServer(const std::string& connection_string, bool with_demo_data,
                                        std::optional<std::chrono::year_month_day> as_of) {
  ErpDatabase database(ConnectServer(connection_string));
  db::Engine& server = *database.engine_;
  EngineErrors([&] {
    if (ServerHoldsErp(server)) throw ErpError("O banco de dados do servidor já contém o ERP.");
    // The same schema and rows SQLite gets, read from a copy made here.
    const ErpDatabase source = InMemory(with_demo_data, as_of ? *as_of : ServerDay(server));
    CreateServerSchema(server, source.handle());
  });
  if (with_demo_data) database.SetEmpresa(1);
  return database;
}

ErpDatabase ErpDatabase::OpenOnServer(const std::string& connection_string) {
  ErpDatabase database(ConnectServer(connection_string));
  db::Engine& server = *database.engine_;
  EngineErrors([&] {
    if (!ServerHoldsErp(server))
      throw ErpError("O banco de dados do servidor não é um banco de dados do ERP.");
    // Only init-db and upgrade-db write the schema: a standby opens too.
    CheckSchemaVersion(StoredSchemaVersion(server));
    CheckServerDialect(server);
    if (!ServerRoutinesAreCurrent(server))
      throw ErpError(
          "As rotinas do ERP no servidor não são as deste programa: atualize o banco de dados "
          "com \"zumar-host upgrade-db\" antes de abri-lo.");
  });
  VerificaCodigosGravados(server);
  return database;
}

ErpDatabase::ErpDatabase(sqlite3* db) : db_(db) {}

ErpDatabase::ErpDatabase(std::unique_ptr<db::Engine> server) : engine_(std::move(server)) {}

ErpDatabase::ErpDatabase(ErpDatabase&& other) noexcept
    : db_(std::exchange(other.db_, nullptr)), engine_(std::move(other.engine_)) {}

ErpDatabase& ErpDatabase::operator=(ErpDatabase&& other) noexcept {
  if (this != &other) {
    Close();
    db_ = std::exchange(other.db_, nullptr);
    engine_ = std::move(other.engine_);
  }
  return *this;
}

ErpDatabase::~ErpDatabase() {
  Close();
}

bool ErpDatabase::OnServer() const {
  return db_ == nullptr && engine_ != nullptr;
}

ZumarConnection ErpDatabase::Descriptor() const {
  if (OnServer()) return {ZumarPostgreSQL, engine_->Native()};
  return {ZumarSQLite, db_};
}

db::Engine& ErpDatabase::Engine() {
  if (engine_ == nullptr) {
    if (db_ == nullptr) throw ErpError("Banco de dados fechado.");
    engine_ = db::BindSQLite(db_);
  }
  return *engine_;
}

std::int64_t ErpDatabase::Execute(std::string_view oracle_sql,
                                  const std::vector<db::SqlValue>& values) {
  return EngineErrors([&] {
    const auto statement = Engine().Translate(oracle_sql);
    return Engine().Execute(*statement, values, oracle_sql);
  });
}

std::vector<std::vector<db::SqlValue>> ErpDatabase::Rows(std::string_view oracle_sql,
                                                         const std::vector<db::SqlValue>& values) {
  return EngineErrors([&] {
    const auto statement = Engine().Translate(oracle_sql);
    const auto cursor = Engine().Open(*statement, values, oracle_sql);
    std::vector<std::vector<db::SqlValue>> rows;
    while (cursor->Step()) {
      auto& row = rows.emplace_back(cursor->ColumnCount());
      for (int c = 0; c < cursor->ColumnCount(); ++c) cursor->Read(c, row[c]);
    }
    return rows;
  });
}

void ErpDatabase::SetEmpresa(std::optional<std::int64_t> empresa) {
  if (!OnServer()) {
    Session(db_).empresa = empresa;
    return;
  }
  // The server's packages read it with current_setting('zumar.empresa'); '' is unset.
  EngineErrors([&] {
    RunServer(*engine_, "SELECT set_config('zumar.empresa', coalesce($1, ''), false)",
              {empresa ? db::SqlValue(std::to_string(*empresa)) : db::SqlValue(std::string())});
  });
}

void ErpDatabase::Close() {
  engine_.reset();
  sqlite3_close_v2(std::exchange(db_, nullptr));
}

}  // namespace zumar::erp
