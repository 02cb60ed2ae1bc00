/*
 * Keeps a named database attached to one engine, either wrapping a connection handed in from
 * outside or one opened from its own parameters, and passes statements to it. Named databases are
 * listed in a shared registry that lookups by name search. Calls that need an engine go through
 * CheckedEngine, which opens the connection on first use, and transaction and savepoint statements
 * are reported to Trace before the engine runs them. Datasets are closed before the engine is
 * released by Close or the destructor.
 */
#include "platform/db/TDatabase.h"

#include <algorithm>
#include <cstdio>

#include "platform/db/EDatabaseError.h"
#include "platform/db/Engine.h"
#include "platform/db/Postgres.h"
#include "platform/db/TDataSet.h"
#include "platform/db/TParams.h"
#include "zumar/connection.h"

namespace zumar {

namespace {

// The databases alive in the library, by name. A database may outlive the
// registry: one owned by an application that is freed while the library
// unloads goes after the library's other statics. The registry then tells it
// is gone, through a flag that stays readable, and nothing touches it.
class DatabaseRegistry {
 public:
  ~DatabaseRegistry() { gone_ = true; }
  // Null once the registry is destroyed.
  static std::vector<TDatabase*>* Get() {
    static DatabaseRegistry registry;
    return gone_ ? nullptr : &registry.databases_;
  }

 private:
  std::vector<TDatabase*> databases_;
  static inline bool gone_ = false;
};

// A database that is not listed is harmless here: nothing matches and the erase covers an empty
// range. SetDatabaseName relies on this for a database that had no name yet.
void Unregister(TDatabase* database) {
  if (auto* registry = DatabaseRegistry::Get())
    registry->erase(std::remove(registry->begin(), registry->end(), database), registry->end());
}

std::string Literal(const db::SqlValue& value) {
  // The case numbers are the positions of the alternatives in SqlValue, so reordering that variant
  // breaks this switch and the similar ones in the field conversions.
  switch (value.index()) {
    case 0:
      return "NULL";
    case 1:
      return std::to_string(std::get<std::int64_t>(value));
    case 2: {
      char text[32];
      // Seventeen significant digits are enough to read back the same double: 0.1 is written as
      // 0.10000000000000001.
      std::snprintf(text, sizeof text, "%.17g", std::get<double>(value));
      return text;
    }
    case 3: {
      std::string out = "'";
      for (char c : std::get<std::string>(value)) {
        // A quote inside the text is doubled, so O'Neil becomes 'O''Neil'.
        if (c == '\'') out += '\'';
        out += c;
      }
      return out + "'";
    }
    default: {
      static const char* hex = "0123456789ABCDEF";
      std::string out = "X'";
      for (std::uint8_t byte : std::get<db::Blob>(value)) {
        // The high half of the byte comes first: 0x4F is written as 4F.
        out += hex[byte >> 4];
        out += hex[byte & 15];
      }
      return out + "'";
    }
  }
}

}  // namespace

TDatabase::TDatabase(std::string_view name) {
  if (!name.empty()) SetDatabaseName(name);
}

TDatabase::~TDatabase() {
  // Datasets still open forget this database; their rows stay readable.
  const std::vector<TDataSet*> datasets = datasets_;
  // The engine is a member, destroyed only after this body ends, so the datasets still have it
  // while they close.
  for (TDataSet* dataset : datasets) dataset->Close();
  datasets_.clear();
  Unregister(this);
}

TDatabase* TDatabase::FindDatabase(std::string_view name) {
  if (const auto* registry = DatabaseRegistry::Get()) {
    for (TDatabase* database : *registry)
      if (db::SameName(database->name_, name)) return database;
  }
  return nullptr;
}

void TDatabase::SetDatabaseName(std::string_view name) {
  // A change of spelling only keeps the registry entry. Without this branch the duplicate check
  // below would find this same database and refuse the name.
  if (db::SameName(name, name_) && !name_.empty()) {
    name_ = std::string(name);
    return;
  }
  // Checked before Unregister, so a refused name leaves the old name and its registration in
  // place.
  if (!name.empty() && FindDatabase(name))
    throw EDatabaseError("Nome de banco de dados duplicado: '" + std::string(name) + "'");
  Unregister(this);
  name_ = std::string(name);
  if (auto* registry = DatabaseRegistry::Get(); registry && !name_.empty())
    registry->push_back(this);
}

void TDatabase::Bind(void* native, std::unique_ptr<db::Engine> (*make)(void* native)) {
  // Binding the same handle again changes nothing: datasets stay open and owned_ keeps its value.
  if (engine_ && native == engine_->Native()) return;
  if (owned_) CloseDataSets();
  // The new engine is made before the old one is replaced, so if make throws, engine_ still holds
  // the previous one. A null handle skips make, which is why SetConnection can pass null for both.
  std::unique_ptr<db::Engine> bound = native ? make(native) : nullptr;
  engine_ = std::move(bound);
  owned_ = false;
}

void TDatabase::SetHandle(sqlite3* handle) {
  Bind(handle, [](void* native) { return db::BindSQLite(static_cast<sqlite3*>(native)); });
}

void TDatabase::SetConnection(const ZumarConnection* connection) {
  if (connection == nullptr) return Bind(nullptr, nullptr);
  switch (connection->engine) {
    case ZumarSQLite:
      return SetHandle(static_cast<sqlite3*>(connection->handle));
    case ZumarPostgreSQL:
      return Bind(connection->handle,
                  [](void* native) { return db::BindPostgres(static_cast<PGconn*>(native)); });
    default:
      throw EDatabaseError("Banco de dados de tipo desconhecido na conexão recebida: " +
                           std::to_string(connection->engine));
  }
}

void TDatabase::Open() {
  if (Connected()) return;
  const std::string path = ParamValue("SERVER NAME");
  if (path.empty())
    throw EDatabaseError("Banco de dados '" + name_ +
                         "' sem conexão e sem o parâmetro SERVER NAME");
  engine_ = db::OpenSQLite(path);
  owned_ = true;
  // Runs last, with the engine already set, so statements the handler executes find a connection
  // and do not come back into Open.
  if (AfterConnect) AfterConnect(*this);
}

void TDatabase::Close() {
  CloseDataSets();
  engine_.reset();
  owned_ = false;
}

void TDatabase::SetSession(const oracle::SessionSettings& session) {
  CheckedEngine().SetSession(session);
}

// The reference points into engine_ and dies with it, so it must not be kept across Close or a new
// binding.
db::Engine& TDatabase::CheckedEngine() {
  if (!engine_) Open();
  return *engine_;
}

void TDatabase::SetParams(const std::vector<std::string>& lines) {
  params_ = lines;
}

void TDatabase::SetParamsText(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    // Empty pieces are skipped, which also handles CR LF: in "A=1\r\nB=2" the piece between the
    // two characters has no length and adds no line.
    if (end > start) lines.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  params_ = std::move(lines);
}

std::string TDatabase::ParamValue(std::string_view name) const {
  for (const auto& line : params_) {
    const size_t eq = line.find('=');
    // Only the first equals sign separates, so "A=b=c" gives "b=c" for A. Lines without one are
    // passed over.
    if (eq != std::string::npos && db::SameName(std::string_view(line).substr(0, eq), name))
      return line.substr(eq + 1);
  }
  return {};
}

void TDatabase::CloseDataSets() {
  // Walks a copy because a dataset may unregister itself while closing, which would erase from
  // datasets_ under the loop.
  const std::vector<TDataSet*> datasets = datasets_;
  for (TDataSet* dataset : datasets) dataset->Close();
}

void TDatabase::RegisterDataSet(TDataSet* dataset) {
  if (std::find(datasets_.begin(), datasets_.end(), dataset) == datasets_.end())
    datasets_.push_back(dataset);
}

void TDatabase::UnregisterDataSet(TDataSet* dataset) {
  datasets_.erase(std::remove(datasets_.begin(), datasets_.end(), dataset), datasets_.end());
}

bool TDatabase::InTransaction() const {
  return engine_ && engine_->InTransaction();
}

void TDatabase::StartTransaction() {
  // Connects before the check because InTransaction answers false without an engine, and an
  // AfterConnect handler could already have begun a transaction.
  CheckedEngine();
  if (InTransaction()) throw EDatabaseError("Já existe uma transação ativa");
  db::Engine& engine = CheckedEngine();
  Trace("BEGIN", {});
  engine.Begin();
}

void TDatabase::Commit() {
  // A block that ran COMMIT already ended the transaction.
  if (InTransaction()) ExecDirect("COMMIT");
}

void TDatabase::Rollback() {
  // Without an engine this does nothing, rather than opening a connection just to roll back.
  if (InTransaction()) ExecDirect("ROLLBACK");
}

void TDatabase::Trace(std::string_view sql, const std::vector<db::SqlValue>& values) const {
  // Leaves before the values are turned into literals, so binding values costs nothing extra when
  // nobody listens.
  if (!OnTrace) return;
  TTraceEntry entry{std::string(sql), {}};
  entry.values.reserve(values.size());
  for (const auto& value : values) entry.values.push_back(Literal(value));
  OnTrace(entry);
}

void TDatabase::ExecDirect(std::string_view engine_sql) {
  // The engine is obtained before tracing, so a failed connection leaves no entry and statements
  // run by AfterConnect are traced ahead of this one.
  db::Engine& engine = CheckedEngine();
  Trace(engine_sql, {});
  engine.ExecDirect(engine_sql);
}

void TDatabase::Savepoint(const std::string& name) {
  db::Engine& engine = CheckedEngine();
  Trace("SAVEPOINT " + name, {});
  engine.Savepoint(name);
}

void TDatabase::RollbackTo(const std::string& name) {
  db::Engine& engine = CheckedEngine();
  Trace("ROLLBACK TO " + name, {});
  engine.RollbackTo(name);
}

void TDatabase::Release(const std::string& name) {
  db::Engine& engine = CheckedEngine();
  Trace("RELEASE " + name, {});
  engine.Release(name);
}

void TDatabase::NoteWrite(OwnWrite write) {
  // Enough for the screens open at once; a screen older than the oldest kept
  // write is checked in full.
  constexpr std::size_t kKept = 4096;
  // Numbers start at 1 and replace whatever the caller put there, so WriteCount equals the number
  // of the latest write.
  write.number = ++writes_;
  own_writes_.push_back(std::move(write));
  // Dropping old entries does not renumber the rest: after 4097 writes the queue holds numbers 2
  // to 4097.
  if (own_writes_.size() > kKept) own_writes_.pop_front();
}

}  // namespace zumar
