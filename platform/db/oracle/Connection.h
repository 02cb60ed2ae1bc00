#pragma once
// What the dialect keeps per connection: the session, the translation cache,
// the statements blocks keep prepared, and the sequence numbers drawn. It
// lives as long as the connection: SQLite destroys it when the connection
// closes. Used on the connection's thread.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/db/oracle/Oracle.h"
#include "platform/db/oracle/StatementCache.h"

namespace zumar::oracle {

struct ConnectionState {
  sqlite3* db = nullptr;
  // Names this state apart from any other, also one at the same address later.
  std::int64_t serial = 0;
  SessionSettings session;
  std::unordered_map<std::string, std::shared_ptr<const Translation>> cache;
  StatementCache statements;
  // Last number drawn per sequence on this connection: a rollback of the
  // caller's transaction does not give a number back.
  std::unordered_map<std::string, std::int64_t> drawn;
  std::unordered_map<std::string, std::int64_t> current;
  // An owner's: the guests' hooks, called when the connection closes.
  std::vector<const GuestHook*> guests;
  // A guest's: its hook, whether the owner holds it, and whether the owner's
  // close has called it (the connection is gone).
  GuestHook hook;
  bool joined = false;
  bool owner_closed = false;
};

// The state of a connection, installing the dialect first when needed.
ConnectionState& StateOf(sqlite3* db);

// Registers the Oracle built-in functions (ORA_…) on a connection.
void RegisterBuiltins(sqlite3* db, ConnectionState* state);

// Next value of a sequence (name as written in Oracle, any case).
std::int64_t NextValue(ConnectionState& state, const std::string& name);
std::int64_t CurrentValue(ConnectionState& state, const std::string& name);

// Throws DatabaseError with the connection's last error.
[[noreturn]] void ThrowEngineError(sqlite3* db, int code, const std::string& sql);

}  // namespace zumar::oracle
