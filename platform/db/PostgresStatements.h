#pragma once
// The statements a server connection runs again, kept prepared: the server
// parses and analyses a statement once per session instead of at every run.
// A statement (the engine's text and the types of its values) is prepared on
// its second run, under a name of this process's own, and executed from then
// on by that name. At most `limit` are kept per engine, the least recently
// run given back to the server (DEALLOCATE) when another comes.
//
// A statement whose table changed shape since it was prepared is prepared
// again, never run with the old shape: the engine forgets every statement
// when it changes the schema itself, and a run the server refuses because
// another session changed a table (or because the statement is gone) drops
// the statement and asks the engine to run it again (Stale).
//
// Behind a connection pooler (the session the server runs is not the one the
// client was given: PgBouncer and its kind hand each transaction to any of
// their server sessions), nothing is prepared: a name prepared on one
// server session would be missing, or another client's, on the next.
//
// Ownership: uses the connection without owning it. Threads: the engine's.

#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

typedef struct pg_conn PGconn;
typedef struct pg_result PGresult;

namespace zumar::db {

class PostgresStatements {
 public:
  static constexpr std::size_t kLimit = 256;

  explicit PostgresStatements(PGconn* connection, std::size_t limit = kLimit);
  PostgresStatements(const PostgresStatements&) = delete;
  PostgresStatements& operator=(const PostgresStatements&) = delete;

  // Runs `sql` with its values as PQexecParams takes them; the caller owns
  // the result and reads its status.
  PGresult* Run(const std::string& sql, int count, const unsigned int* types,
                const char* const* values, const int* lengths, const int* formats);

  // Whether the last failed run failed only because its prepared statement
  // no longer fit the server (gone, or its table's shape changed); the
  // statement has been dropped and a new run prepares it again. Cleared by
  // asking.
  bool TakeStale();

  // Gives back every statement prepared here: the schema may have changed.
  void Forget();
  // Forgets every statement without giving it back: the server session that
  // held them has ended (the connection was made again).
  void Reset();

  // How many statements are prepared on the server now.
  std::size_t Prepared() const { return prepared_; }
  // Whether this connection prepares at all: not behind a pooler. Asked of
  // the server once, when a statement is first run again.
  bool Preparing();

 private:
  struct Entry {
    std::string key;    // the text, then the types of its values
    std::string name;   // empty until prepared
    bool seen = false;  // run once already
  };
  using Entries = std::list<Entry>;

  Entries::iterator Touch(std::string key);
  void Drop(Entries::iterator entry, bool give_back);
  void GiveBack();
  bool MayPrepare();

  PGconn* connection_;
  std::size_t limit_;
  int pooled_ = -1;  // unknown until first asked
  int session_ = 0;  // the server session the statements were prepared on
  bool stale_ = false;
  std::size_t prepared_ = 0;
  Entries entries_;                                                 // most recently run first
  std::unordered_map<std::string_view, Entries::iterator> by_key_;  // into entries_
  std::vector<std::string> given_back_;  // to DEALLOCATE outside a transaction
};

}  // namespace zumar::db
