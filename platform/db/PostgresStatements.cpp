#include "platform/db/PostgresStatements.h"

#include <libpq-fe.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <random>
#include <utility>

namespace zumar::db {
namespace {

// A name no other process, and no other engine of this one, gives a
// statement: a random mark of the process and a running number. Two engines
// may share the host's connection, and a pooler may hand a session another
// client's statements.
std::string NewName() {
  static const std::string process = [] {
    std::random_device random;
    char mark[32];
    std::snprintf(mark, sizeof mark, "zumar_%08x%08x_", random(), random());
    return std::string(mark);
  }();
  static std::atomic<unsigned long long> next{0};
  return process + std::to_string(++next);
}

bool Failed(const PGresult* result) {
  const ExecStatusType status = PQresultStatus(result);
  return status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK;
}

// The server refused the prepared form, not the statement: the name is gone
// (26000), or a table the statement reads changed the shape of its result
// since it was prepared (0A000, "cached plan must not change result type").
enum class Refusal { None, Gone, Changed };
Refusal RefusalOf(const PGresult* result) {
  const char* state = PQresultErrorField(result, PG_DIAG_SQLSTATE);
  if (state == nullptr) return Refusal::None;
  const std::string_view code(state);
  if (code == "26000") return Refusal::Gone;
  if (code == "0A000") return Refusal::Changed;
  return Refusal::None;
}

}  // namespace

PostgresStatements::PostgresStatements(PGconn* connection, std::size_t limit)
    : connection_(connection), limit_(limit < 1 ? 1 : limit) {}

PGresult* PostgresStatements::Run(const std::string& sql, int count, const unsigned int* types,
                                  const char* const* values, const int* lengths,
                                  const int* formats) {
  stale_ = false;
  // The connection was made again: the old session took its statements along.
  if (prepared_ > 0 && PQbackendPID(connection_) != session_) Reset();
  const auto unprepared = [&] {
    return PQexecParams(connection_, sql.c_str(), count, types, values, lengths, formats, 0);
  };
  // The same text with values of other types is another statement: the
  // server types its places from the first values it is given.
  std::string key = sql;
  key.push_back('\0');
  key.append(reinterpret_cast<const char*>(types), sizeof(unsigned int) * count);
  const auto entry = Touch(std::move(key));
  if (entry->name.empty()) {
    if (!entry->seen || !MayPrepare()) {
      entry->seen = true;
      return unprepared();
    }
    std::string name = NewName();
    PGresult* prepared = PQprepare(connection_, name.c_str(), sql.c_str(), count, types);
    // The statement's own error, as its run would have told it.
    if (Failed(prepared)) return prepared;
    PQclear(prepared);
    entry->name = std::move(name);
    ++prepared_;
  }
  PGresult* result =
      PQexecPrepared(connection_, entry->name.c_str(), count, values, lengths, formats, 0);
  if (!Failed(result)) return result;
  const Refusal refusal = RefusalOf(result);
  if (refusal == Refusal::None) return result;
  Drop(entry, refusal == Refusal::Changed);
  // Outside a transaction nothing was undone: run it again at once. Inside
  // one, the engine undoes the failed statement first.
  if (PQtransactionStatus(connection_) == PQTRANS_IDLE) {
    PQclear(result);
    return unprepared();
  }
  stale_ = true;
  return result;
}

bool PostgresStatements::TakeStale() {
  return std::exchange(stale_, false);
}

void PostgresStatements::Forget() {
  while (!entries_.empty()) Drop(std::prev(entries_.end()), true);
}

void PostgresStatements::Reset() {
  entries_.clear();
  by_key_.clear();
  given_back_.clear();
  prepared_ = 0;
  session_ = PQbackendPID(connection_);
}

bool PostgresStatements::Preparing() {
  if (pooled_ < 0) {
    // A pooler speaks to the client in its own name: the session number it
    // gives the client is not that of the server session the statement runs on.
    PGresult* result = PQexec(connection_, "SELECT pg_backend_pid()");
    if (PQresultStatus(result) == PGRES_TUPLES_OK && PQntuples(result) == 1) {
      const int server = std::atoi(PQgetvalue(result, 0, 0));
      session_ = PQbackendPID(connection_);
      pooled_ = server == session_ ? 0 : 1;
    }
    PQclear(result);
  }
  return pooled_ == 0;
}

PostgresStatements::Entries::iterator PostgresStatements::Touch(std::string key) {
  if (const auto found = by_key_.find(key); found != by_key_.end()) {
    entries_.splice(entries_.begin(), entries_, found->second);
    return entries_.begin();
  }
  while (entries_.size() >= limit_) Drop(std::prev(entries_.end()), true);
  entries_.push_front({std::move(key), {}, false});
  by_key_.emplace(entries_.front().key, entries_.begin());
  return entries_.begin();
}

void PostgresStatements::Drop(Entries::iterator entry, bool give_back) {
  if (!entry->name.empty()) {
    --prepared_;
    if (give_back) given_back_.push_back(std::move(entry->name));
  }
  by_key_.erase(entry->key);
  entries_.erase(entry);
}

bool PostgresStatements::MayPrepare() {
  if (!Preparing()) return false;
  if (prepared_ == 0) session_ = PQbackendPID(connection_);
  // DEALLOCATE of a name the server no longer holds would end a transaction,
  // so what was given back goes outside one; inside a long one, no more
  // than the bound waits.
  if (PQtransactionStatus(connection_) == PQTRANS_IDLE) {
    GiveBack();
    return true;
  }
  return given_back_.size() < limit_;
}

void PostgresStatements::GiveBack() {
  if (given_back_.empty()) return;
  std::string sql;
  for (const auto& name : given_back_) sql += "DEALLOCATE " + name + ";";
  given_back_.clear();
  PQclear(PQexec(connection_, sql.c_str()));
}

}  // namespace zumar::db
