#include "platform/db/oracle/StatementCache.h"

#include <sqlite3.h>

#include "platform/db/oracle/Connection.h"

namespace zumar::oracle {
namespace {
// Enough for the statements a screen or a print runs over and over; past it
// the one given back longest ago goes, so a run of one-off texts (a search's
// own conditions, rows written with texts of their own) neither holds memory
// for ever nor pushes out the statements in use.
constexpr std::size_t kKeptLimit = 256;
}  // namespace

StatementCache::~StatementCache() {
  Clear();
}

sqlite3_stmt* StatementCache::Take(sqlite3* db, const std::string& sql) {
  if (auto it = idle_.find(sql); it != idle_.end()) {
    sqlite3_stmt* stmt = it->second.stmt;
    order_.erase(it->second.place);
    idle_.erase(it);
    return stmt;
  }
  return Prepare(db, sql, keep);
}

sqlite3_stmt* StatementCache::Prepare(sqlite3* db, const std::string& sql, bool persistent) {
  sqlite3_stmt* stmt = nullptr;
  // A statement meant to be kept tells the engine so, which then takes its
  // memory from the heap rather than the connection's small look-aside slots.
  const int rc = sqlite3_prepare_v3(db, sql.c_str(), static_cast<int>(sql.size()),
                                    persistent ? SQLITE_PREPARE_PERSISTENT : 0, &stmt, nullptr);
  if (rc != SQLITE_OK) {
    sqlite3_finalize(stmt);
    ThrowEngineError(db, rc, sql);
  }
  return stmt;
}

void StatementCache::Give(sqlite3_stmt* stmt) {
  if (stmt == nullptr) return;
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  const char* sql = sqlite3_sql(stmt);
  if (!keep || sql == nullptr || idle_.contains(sql)) {
    sqlite3_finalize(stmt);
    return;
  }
  if (idle_.size() >= kKeptLimit) {
    auto oldest = idle_.find(*order_.front());
    sqlite3_finalize(oldest->second.stmt);
    idle_.erase(oldest);
    order_.pop_front();
  }
  auto [it, added] = idle_.emplace(sql, Kept{stmt, {}});
  it->second.place = order_.insert(order_.end(), &it->first);
}

void StatementCache::Clear() {
  for (auto& [sql, kept] : idle_) sqlite3_finalize(kept.stmt);
  idle_.clear();
  order_.clear();
}

}  // namespace zumar::oracle
