#pragma once
// Prepared statements kept on a connection between runs of the blocks that
// use them, so a block run once per printed row prepares its statements once.
//
// A statement is taken for the length of a run and given back reset; while
// one is taken, another use of the same text (a block run from inside a
// routine of the first) gets a statement of its own. The connection's owner
// empties the cache when the connection closes (see Install), so the kept
// statements never hold a close back. Used on the connection's thread.

#include <cstddef>
#include <list>
#include <string>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace zumar::oracle {

class StatementCache {
 public:
  StatementCache() = default;
  ~StatementCache();
  StatementCache(const StatementCache&) = delete;
  StatementCache& operator=(const StatementCache&) = delete;

  // A kept statement for the text, or a new one (throws DatabaseError when the
  // engine refuses the text).
  sqlite3_stmt* Take(sqlite3* db, const std::string& sql);
  // Gives a statement taken back (it is reset here); it is kept, under its
  // own text, when keeping is on.
  void Give(sqlite3_stmt* stmt);
  // Finalises every kept statement.
  void Clear();
  // A new statement for the text (throws DatabaseError); `persistent` when
  // it is to be kept.
  static sqlite3_stmt* Prepare(sqlite3* db, const std::string& sql, bool persistent = false);

  // Off on a connection whose close this copy of the layer cannot see.
  bool keep = false;
  std::size_t size() const { return idle_.size(); }

 private:
  struct Kept {
    sqlite3_stmt* stmt;
    std::list<const std::string*>::iterator place;  // in order_
  };
  std::unordered_map<std::string, Kept> idle_;
  std::list<const std::string*> order_;  // keys of idle_, the longest idle first
};

}  // namespace zumar::oracle
