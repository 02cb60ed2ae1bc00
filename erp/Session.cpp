#include "erp/Session.h"

#include <sqlite3.h>

#include <cmath>
#include <ctime>
#include <map>
#include <mutex>

#include "erp/ErpError.h"
#include "erp/routines/Sql.h"
#include "platform/db/oracle/Oracle.h"

namespace zumar::erp {

namespace {

// Sessions by connection. The entry is removed by the destructor callback of
// the function that carries the session, which SQLite runs when the
// connection closes, so a later connection at the same address starts afresh.
// A connection may close after the map is gone (a program that keeps its
// database in a static closes it after this file's statics): the map then
// tells it is gone, through a flag that stays readable, and nothing touches it.
std::mutex sessions_mutex;
using SessionMap = std::map<sqlite3*, ErpSession*>;
class SessionRegistry {
 public:
  ~SessionRegistry() { gone_ = true; }
  // Null once the map is destroyed.
  static SessionMap* Get() {
    static SessionRegistry registry;
    return gone_ ? nullptr : &registry.sessions_;
  }

 private:
  SessionMap sessions_;
  static inline bool gone_ = false;
};

SessionMap& Sessions() {
  SessionMap* sessions = SessionRegistry::Get();
  if (sessions == nullptr) throw ErpError("Rotinas do ERP não registradas nesta conexão.");
  return *sessions;
}

struct Carrier {
  sqlite3* db;
  ErpSession session;
};

void DestroyCarrier(void* pointer) {
  auto* carrier = static_cast<Carrier*>(pointer);
  {
    std::lock_guard lock(sessions_mutex);
    if (SessionMap* sessions = SessionRegistry::Get()) {
      auto it = sessions->find(carrier->db);
      if (it != sessions->end() && it->second == &carrier->session) sessions->erase(it);
    }
  }
  delete carrier;
}

// ZUMAR__USUARIO_SESSAO(): the connected user, for the views that filter by it.
void UsuarioSessao(sqlite3_context* context, int, sqlite3_value**) {
  const auto user = SessionUser(sqlite3_context_db_handle(context));
  sqlite3_result_text(context, user.data(), static_cast<int>(user.size()), SQLITE_TRANSIENT);
}

}  // namespace

ErpSession& Session(sqlite3* db) {
  std::lock_guard lock(sessions_mutex);
  auto& sessions = Sessions();
  auto it = sessions.find(db);
  if (it == sessions.end()) {
    throw ErpError("Rotinas do ERP não registradas nesta conexão.");
  }
  return *it->second;
}

std::string SessionUser(sqlite3* db) {
  return oracle::Session(db).user;
}

std::string ServerToday(sqlite3* db) {
  const double offset_days = oracle::Session(db).clock_offset_days;
  const std::time_t now =
      std::time(nullptr) + static_cast<std::time_t>(std::llround(offset_days * 86400.0));
  std::tm local{};
  localtime_r(&now, &local);
  char buffer[32];
  std::strftime(buffer, sizeof buffer, "%Y-%m-%d 00:00:00", &local);
  return buffer;
}

namespace detail {

bool AttachSession(sqlite3* db) {
  {
    std::lock_guard lock(sessions_mutex);
    if (Sessions().count(db) != 0) return false;
  }
  auto* carrier = new Carrier{db, {}};
  {
    std::lock_guard lock(sessions_mutex);
    Sessions()[db] = &carrier->session;
  }
  // SQLite owns the carrier from here on: it runs DestroyCarrier also when
  // the registration itself fails.
  if (sqlite3_create_function_v2(db, "ZUMAR__USUARIO_SESSAO", 0, SQLITE_UTF8, carrier,
                                 UsuarioSessao, nullptr, nullptr, DestroyCarrier) != SQLITE_OK) {
    throw ErpError(sqlite3_errmsg(db), sqlite3_extended_errcode(db));
  }
  return true;
}

}  // namespace detail

}  // namespace zumar::erp
