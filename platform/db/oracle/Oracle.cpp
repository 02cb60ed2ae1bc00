#include "platform/db/oracle/Oracle.h"

#include <sqlite3.h>

#include <algorithm>
#include <mutex>
#include <random>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/db/oracle/Connection.h"
#include "platform/db/oracle/Emitter.h"
#include "platform/db/oracle/Parser.h"
#include "platform/db/oracle/Plsql.h"
#include "platform/db/oracle/Typer.h"

namespace zumar::oracle {
namespace {

// Connections with the dialect installed, as this copy of the layer knows
// them. The first copy to install the dialect on a connection owns its state:
// it registers the functions, whose code and state live as long as the
// connection, and SQLite destroys the state when the connection closes.
// Another copy of this layer in the same process (a plug-in library bound to
// its host's connection) finds those functions there and becomes a guest: it
// keeps a translation cache of its own and registers nothing, so nothing on
// the connection points into a library that is unloaded before the
// connection closes, and SQL keeps seeing the owner's session and sequences.
// A guest's state withdraws its hook from a living owner as it goes.
void LeaveOwner(ConnectionState& guest);
struct GuestDeleter {
  void operator()(ConnectionState* state) const {
    LeaveOwner(*state);
    delete state;
  }
};
struct Entry {
  ConnectionState* state = nullptr;
  std::unique_ptr<ConnectionState, GuestDeleter> guest;  // set for a guest's own state
  std::int64_t owner_serial = 0;                         // a guest: the owner it was made for
};
//
// A connection may close after the registry is gone: a program that keeps its
// database in a static closes it after this layer's own statics. The
// registry then tells it is gone, through a flag that stays readable, and
// nothing touches it.
using Entries = std::unordered_map<sqlite3*, Entry>;
class Registry {
 public:
  ~Registry() { gone_ = true; }
  // Null once the registry is destroyed.
  static Entries* Get() {
    static Registry registry;
    return gone_ ? nullptr : &registry.entries_;
  }

 private:
  Entries entries_;
  static inline bool gone_ = false;
};
std::mutex registry_mutex;

void DestroyState(void* p) {
  auto* state = static_cast<ConnectionState*>(p);
  {
    std::lock_guard lock(registry_mutex);
    if (Entries* registry = Registry::Get()) {
      auto it = registry->find(state->db);
      if (it != registry->end() && it->second.state == state) registry->erase(it);
    }
  }
  delete state;
}

// The first thing a closing connection does: the kept statements go, so
// neither sqlite3_close finds them open nor sqlite3_close_v2 waits for them.
// The guests' statements go first too, through the hooks they handed over.
int OnClose(unsigned, void* p, void*, void*) {
  auto* state = static_cast<ConnectionState*>(p);
  state->statements.Clear();
  const std::vector<const GuestHook*> guests = std::move(state->guests);
  state->guests.clear();
  for (const GuestHook* guest : guests) guest->closing(guest->context);
  return 0;
}

// The owner's side of a guest's hook (see Install).
void GuestJoin(sqlite3_context* cx, int, sqlite3_value** argv) {
  auto* state = static_cast<ConnectionState*>(sqlite3_user_data(cx));
  const auto* hook = static_cast<const GuestHook*>(sqlite3_value_pointer(argv[0], kGuestHookType));
  if (hook != nullptr && hook->closing != nullptr) state->guests.push_back(hook);
  sqlite3_result_int(cx, hook != nullptr ? 1 : 0);
}
void GuestLeave(sqlite3_context* cx, int, sqlite3_value** argv) {
  auto* state = static_cast<ConnectionState*>(sqlite3_user_data(cx));
  const auto* hook = static_cast<const GuestHook*>(sqlite3_value_pointer(argv[0], kGuestHookType));
  std::erase(state->guests, hook);
  sqlite3_result_int(cx, 1);
}

// Runs ORA_GUEST_JOIN or ORA_GUEST_LEAVE with the guest's hook; false when the
// owner has no such function (an older copy of the layer).
bool HandHook(ConnectionState& guest, const char* sql) {
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(guest.db, sql, -1, &stmt, nullptr) != SQLITE_OK) {
    sqlite3_finalize(stmt);
    return false;
  }
  sqlite3_bind_pointer(stmt, 1, &guest.hook, kGuestHookType, nullptr);
  const bool done = sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_int(stmt, 0) == 1;
  sqlite3_finalize(stmt);
  return done;
}

// Called by the owner's close: the statements go while the connection can
// still finalise them, and nothing is kept any more.
void GuestClosing(void* context) {
  auto* guest = static_cast<ConnectionState*>(context);
  guest->statements.Clear();
  guest->statements.keep = false;
  guest->owner_closed = true;
}

void JoinOwner(ConnectionState& guest) {
  guest.hook = GuestHook{&GuestClosing, &guest};
  guest.joined = HandHook(guest, "SELECT ORA_GUEST_JOIN(?1)");
  guest.statements.keep = guest.joined;
}

void LeaveOwner(ConnectionState& guest) {
  if (guest.joined && !guest.owner_closed) HandHook(guest, "SELECT ORA_GUEST_LEAVE(?1)");
  guest.statements.Clear();
}

// Answers the owner's serial, by which a guest tells the connection it was
// made for from a later one at the same address.
void Marker(sqlite3_context* cx, int, sqlite3_value**) {
  sqlite3_result_int64(cx, static_cast<ConnectionState*>(sqlite3_user_data(cx))->serial);
}

std::int64_t NewSerial() {
  static std::mt19937_64 generator{std::random_device{}()};
  std::int64_t serial = 0;
  while (serial == 0) serial = static_cast<std::int64_t>(generator());
  return serial;
}

// The serial of the state that owns the connection's functions; 0 when no
// copy of the layer has installed the dialect on it.
std::int64_t OwnerSerial(sqlite3* db) {
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT ORA_SESSION_STATE()", -1, &stmt, nullptr) != SQLITE_OK) {
    sqlite3_finalize(stmt);
    return 0;
  }
  std::int64_t serial = 0;
  if (sqlite3_step(stmt) == SQLITE_ROW) serial = sqlite3_column_int64(stmt, 0);
  sqlite3_finalize(stmt);
  return serial;
}

// The state of a connection this copy knows; a guest whose owner has gone
// (the connection closed and another opened at its address) is forgotten.
ConnectionState* Find(sqlite3* db) {
  std::lock_guard lock(registry_mutex);
  Entries* registry = Registry::Get();
  if (registry == nullptr) return nullptr;
  auto it = registry->find(db);
  if (it == registry->end()) return nullptr;
  if (!it->second.guest) return it->second.state;
  // A guest the owner holds the hook of learns of the close from it; another
  // asks the connection whether its owner is still the one it joined.
  const ConnectionState& guest = *it->second.guest;
  if (guest.joined ? !guest.owner_closed : OwnerSerial(db) == it->second.owner_serial)
    return it->second.state;
  registry->erase(it);
  return nullptr;
}

// The registry while it lasts; installing after it is gone is refused.
Entries& LiveRegistry() {
  Entries* registry = Registry::Get();
  if (registry == nullptr) throw DatabaseError(SQLITE_MISUSE, "Conexão inexistente");
  return *registry;
}

bool IsBlockStart(const std::vector<Token>& tokens) {
  for (const auto& t : tokens) {
    if (t.kind == TokenKind::Comment) continue;
    return t.kind == TokenKind::Word && (t.text == "BEGIN" || t.text == "DECLARE");
  }
  return false;
}

// A statement taken from the connection's kept ones for one run and given
// back (reset) on every path: a save or a print that runs the same text page
// after page prepares it once.
class KeptStmt {
 public:
  KeptStmt(sqlite3* db, const std::string& sql) : db_(db), stmt_(TakeStatement(db, sql)) {}
  ~KeptStmt() { GiveStatement(db_, stmt_); }
  KeptStmt(const KeptStmt&) = delete;
  KeptStmt& operator=(const KeptStmt&) = delete;
  sqlite3_stmt* get() const { return stmt_; }

 private:
  sqlite3* db_;
  sqlite3_stmt* stmt_;
};

}  // namespace

void ThrowEngineError(sqlite3* db, int code, const std::string& sql) {
  std::string message = sqlite3_errmsg(db);
  (void)sql;
  throw DatabaseError(code, message);
}

void Install(sqlite3* db) {
  if (db == nullptr) throw DatabaseError(SQLITE_MISUSE, "Conexão inexistente");
  if (Find(db) != nullptr) return;
  if (const std::int64_t owner = OwnerSerial(db); owner != 0) {
    Entry entry;
    entry.guest.reset(new ConnectionState);
    entry.guest->db = db;
    entry.state = entry.guest.get();
    entry.owner_serial = owner;
    JoinOwner(*entry.guest);
    std::lock_guard lock(registry_mutex);
    LiveRegistry()[db] = std::move(entry);
    return;
  }
  auto* state = new ConnectionState;
  state->db = db;
  state->serial = NewSerial();
  int rc = sqlite3_create_function_v2(db, "ORA_SESSION_STATE", 0, SQLITE_UTF8, state, Marker,
                                      nullptr, nullptr, DestroyState);
  if (rc != SQLITE_OK) {
    delete state;
    ThrowEngineError(db, rc, "ORA_SESSION_STATE");
  }
  {
    std::lock_guard lock(registry_mutex);
    LiveRegistry()[db] = Entry{state, nullptr, 0};
  }
  for (const auto& [name, function] :
       {std::pair{"ORA_GUEST_JOIN", &GuestJoin}, std::pair{"ORA_GUEST_LEAVE", &GuestLeave}})
    sqlite3_create_function_v2(db, name, 1, SQLITE_UTF8 | SQLITE_DIRECTONLY, state, function,
                               nullptr, nullptr, nullptr);
  RegisterBuiltins(db, state);
  // Only the owner sees the connection close, so only the owner keeps
  // statements between runs. The connection's one trace slot is taken for it.
  state->statements.keep = true;
  sqlite3_trace_v2(db, SQLITE_TRACE_CLOSE, OnClose, state);
  // Oracle's LIKE tells upper from lower case.
  sqlite3_exec(db, "PRAGMA case_sensitive_like = ON", nullptr, nullptr, nullptr);
  // Oracle enforces the references a schema declares; SQLite does so only on
  // a connection that asks (outside a transaction, hence here at the start).
  sqlite3_exec(db, "PRAGMA foreign_keys = ON", nullptr, nullptr, nullptr);
  // The emitter quotes every identifier; SQLite would otherwise read a quoted
  // name it does not know as a text literal, so a misspelt column would
  // silently give its own name instead of failing as Oracle does.
  sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
}

bool IsGuest(sqlite3* db) {
  ConnectionState* state = Find(db);
  std::lock_guard lock(registry_mutex);
  const Entries* registry = Registry::Get();
  if (state == nullptr || registry == nullptr) return false;
  auto it = registry->find(db);
  return it != registry->end() && it->second.guest != nullptr;
}

ConnectionState& StateOf(sqlite3* db) {
  if (ConnectionState* s = Find(db)) return *s;
  Install(db);
  return *Find(db);
}

namespace {

// The kept statements of a connection this copy owns or is a joined guest
// on; none on one it does not know or whose owner took no hook, whose
// statements are prepared and finalised each time, without asking the
// connection who owns it.
StatementCache* OwnedStatements(sqlite3* db) {
  std::lock_guard lock(registry_mutex);
  Entries* registry = Registry::Get();
  if (registry == nullptr) return nullptr;
  auto it = registry->find(db);
  return it != registry->end() && it->second.state->statements.keep ? &it->second.state->statements
                                                                    : nullptr;
}

}  // namespace

sqlite3_stmt* TakeStatement(sqlite3* db, const std::string& sqlite_sql) {
  if (StatementCache* kept = OwnedStatements(db)) return kept->Take(db, sqlite_sql);
  return StatementCache::Prepare(db, sqlite_sql);
}

void GiveStatement(sqlite3* db, sqlite3_stmt* stmt) {
  if (StatementCache* kept = OwnedStatements(db)) return kept->Give(stmt);
  sqlite3_finalize(stmt);
}

SessionSettings& Session(sqlite3* db) {
  return StateOf(db).session;
}

std::vector<std::string> ParameterNames(std::string_view oracle_sql) {
  std::vector<std::string> names;
  std::vector<ValueType> types;
  for (const auto& t : Tokenize(oracle_sql)) {
    if (t.kind == TokenKind::Parameter) ParameterIndex(names, types, t.text);
  }
  return names;
}

namespace {

constexpr std::size_t kCacheLimit = 4096;

std::shared_ptr<const Translation> Build(sqlite3* db, std::string_view text, bool& cacheable,
                                         Target target = Target::SQLite,
                                         const ColumnReader* reader = nullptr) {
  auto t = std::make_shared<Translation>();
  std::vector<ValueType> types;
  for (const auto& tok : Tokenize(text)) {
    if (tok.kind == TokenKind::Parameter) ParameterIndex(t->parameters, types, tok.text);
  }
  t->parameter_types = types;
  Parser parser(text);
  if (IsBlockStart(Tokenize(text))) {
    t->kind = StatementKind::Block;
    t->block = reader != nullptr
                   ? ParseBlock(parser, Catalog(*reader), target, t->parameters, t->parameter_types,
                                cacheable)
                   : ParseBlock(parser, db, t->parameters, t->parameter_types, cacheable);
    t->parameter_types.resize(t->parameters.size(), ValueType::Unknown);
    return t;
  }
  Statement st = parser.ParseStatement();
  t->kind = st.kind;
  if (st.kind == StatementKind::Update && st.update->target.names.size() <= 2 &&
      st.update->target.names.back() == "DUAL" &&
      (st.update->target.names.size() == 1 || st.update->target.names[0] == "ZUMAR")) {
    // "UPDATE DUAL SET DUMMY = DUMMY" stands for "change nothing".
    t->kind = StatementKind::NoOp;
    return t;
  }
  if (st.kind == StatementKind::NoOp) return t;
  Catalog catalog = reader != nullptr ? Catalog(*reader) : Catalog(db);
  TypingContext cx;
  cx.catalog = &catalog;
  cx.text = text;
  cx.parameters = &t->parameters;
  cx.parameter_types = &t->parameter_types;
  TypeStatement(st, cx);
  cacheable = cx.all_tables_known;
  t->sqlite_sql = EmitStatement(st, text, target);
  t->draws_sequence =
      target == Target::SQLite && t->sqlite_sql.find("ORA_NEXTVAL(") != std::string::npos;
  if (st.kind == StatementKind::Select) {
    t->columns = st.select->columns;
    t->sources = ColumnSources(*st.select);
  }
  return t;
}

}  // namespace

std::shared_ptr<const Translation> TranslateFor(Target target, const ColumnReader& columns,
                                                std::string_view oracle_sql, bool* cacheable) {
  bool known = true;
  auto t = Build(nullptr, oracle_sql, known, target, &columns);
  if (cacheable != nullptr) *cacheable = known;
  return t;
}

std::shared_ptr<const Translation> Translate(sqlite3* db, std::string_view oracle_sql) {
  ConnectionState& state = StateOf(db);
  std::string key(oracle_sql);
  if (auto hit = state.cache.find(key); hit != state.cache.end()) return hit->second;
  bool cacheable = true;
  auto t = Build(db, oracle_sql, cacheable);
  // A statement typed without its tables is translated again once they exist.
  if (cacheable) {
    // Statements with values written into their text would grow the cache
    // without end over a long session; start again past a generous size.
    if (state.cache.size() >= kCacheLimit) state.cache.clear();
    state.cache.emplace(std::move(key), t);
  }
  return t;
}

void BindValue(sqlite3_stmt* stmt, int index, const SqlValue& v) {
  switch (v.index()) {
    case 0:
      sqlite3_bind_null(stmt, index);
      break;
    case 1:
      sqlite3_bind_int64(stmt, index, std::get<std::int64_t>(v));
      break;
    case 2:
      sqlite3_bind_double(stmt, index, std::get<double>(v));
      break;
    case 3: {
      const auto& s = std::get<std::string>(v);
      // Oracle has no empty text: it binds as NULL.
      if (s.empty()) {
        sqlite3_bind_null(stmt, index);
      } else {
        sqlite3_bind_text(stmt, index, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
      }
      break;
    }
    case 4: {
      const auto& b = std::get<Blob>(v);
      sqlite3_bind_blob(stmt, index, b.data(), static_cast<int>(b.size()), SQLITE_TRANSIENT);
      break;
    }
    default:
      break;
  }
}

std::int64_t ExecuteSql(sqlite3* db, const std::string& sql, std::span<const SqlValue> params,
                        bool count_changes) {
  KeptStmt stmt(db, sql);
  int n = sqlite3_bind_parameter_count(stmt.get());
  for (int i = 1; i <= n && static_cast<std::size_t>(i) <= params.size(); ++i) {
    BindValue(stmt.get(), i, params[static_cast<std::size_t>(i - 1)]);
  }
  int rc;
  while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
  }
  if (rc != SQLITE_DONE) ThrowEngineError(db, rc, sql);
  return count_changes ? sqlite3_changes64(db) : 0;
}

std::int64_t Execute(sqlite3* db, const Translation& t, std::span<const SqlValue> params) {
  StateOf(db);
  if (params.size() < t.parameters.size()) {
    throw DatabaseError(SQLITE_RANGE,
                        "Faltam valores de parâmetros: " + std::to_string(t.parameters.size()) +
                            " esperados, " + std::to_string(params.size()) + " recebidos");
  }
  switch (t.kind) {
    case StatementKind::NoOp:
      return 0;
    case StatementKind::Block:
      return RunBlock(db, *t.block, t.parameters, params);
    case StatementKind::Select:
      return ExecuteSql(db, t.sqlite_sql, params, false);
    case StatementKind::Insert:
    case StatementKind::Update:
    case StatementKind::Delete:
    case StatementKind::Other:
      return ExecuteSql(db, t.sqlite_sql, params, true);
  }
  return 0;
}

}  // namespace zumar::oracle
