#pragma once
// TDatabase: the named connection every query runs on.
//
// Queries find their database by name, ignoring case ("Data_Base"), in a
// registry of the databases alive in the library. The database is bound to a
// connection the host owns (SetHandle; never closed here) or opens one of its
// own from its parameters (Open: "SERVER NAME" is the file, then AfterConnect
// runs). Transactions run on the connection's session: a transaction ended by
// a block's COMMIT is tolerated by Commit and Rollback; one the server lost
// with its connection is refused by Commit and ended by Rollback.
//
// Every statement is written in the Oracle dialect and translated when it is
// prepared; OnTrace, when set, receives each statement as sent (after
// translation) with its bound values, for tests.
//
// Ownership: does not own its datasets (they register while open and are
// closed by CloseDataSets or when the database goes away).
// Threads: one thread. Errors: EDatabaseError.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/db/DBTypes.h"

struct sqlite3;
struct ZumarConnection;

namespace zumar {
namespace db {
class Engine;
}
namespace oracle {
struct SessionSettings;
}

class TDataSet;
class TQuery;

struct TTraceEntry {
  std::string sql;                  // as sent to the engine (after translation)
  std::vector<std::string> values;  // the bound values, in bind order, as SQL literals
};

class TDatabase {
 public:
  explicit TDatabase(std::string_view name = {});
  ~TDatabase();
  TDatabase(const TDatabase&) = delete;
  TDatabase& operator=(const TDatabase&) = delete;

  // The registry. Two live databases cannot share a name (EDatabaseError).
  static TDatabase* FindDatabase(std::string_view name);
  const std::string& DatabaseName() const { return name_; }
  void SetDatabaseName(std::string_view name);

  // Binding to the host's connection; nullptr unbinds. Binding runs no AfterConnect.
  void SetHandle(sqlite3* handle);
  // The same through the host's descriptor (SQLite or PostgreSQL); an engine
  // it does not name is refused.
  void SetConnection(const ZumarConnection* connection);
  bool Connected() const { return engine_ != nullptr; }
  // The session's user, user id and clock offset (what USER, UID and SYSDATE
  // answer) on the connection, on either engine; they stay with the
  // connection, so a database bound to it later reads them too. On a server
  // they are settings of its session, which a rollback of a transaction open
  // while they are set takes back.
  void SetSession(const oracle::SessionSettings& session);
  // Opens a connection of its own from the parameters, then AfterConnect.
  void Open();
  // Closes the datasets, then the connection it opened itself; a bound handle is only unbound.
  void Close();
  std::function<void(TDatabase& Sender)> AfterConnect;

  // Parameter list: "name=value" lines, replaced whole.
  void SetParams(const std::vector<std::string>& lines);
  void SetParamsText(std::string_view text);  // one line each
  const std::vector<std::string>& Params() const { return params_; }
  // The value of the first line of that name (ignoring case); empty when none.
  std::string ParamValue(std::string_view name) const;

  void CloseDataSets();
  const std::vector<TDataSet*>& DataSets() const { return datasets_; }

  bool InTransaction() const;
  void StartTransaction();  // EDatabaseError when one is already open
  void Commit();            // nothing to do when the transaction already ended
  void Rollback();

  std::function<void(const TTraceEntry&)> OnTrace;

  // For queries.
  db::Engine& CheckedEngine();  // connects from the parameters when needed
  void RegisterDataSet(TDataSet* dataset);
  void UnregisterDataSet(TDataSet* dataset);
  void Trace(std::string_view sql, const std::vector<db::SqlValue>& values) const;
  void ExecDirect(std::string_view engine_sql);  // engine SQL, no translation
  // A savepoint in the open transaction (opening one when there is none).
  void Savepoint(const std::string& name);
  void RollbackTo(const std::string& name);
  void Release(const std::string& name);

  // This program's own writes, for the save check of queries: a column this
  // connection itself set is no other user's change. Each write statement
  // sent here is numbered and kept (the latest few thousand) with the table,
  // the columns it set, the row's key values its condition names (none: any
  // row) and its author (0: a statement of its own; else the saving query).
  struct OwnWrite {
    std::uint64_t number = 0;
    std::uint64_t author = 0;
    std::string table;
    std::vector<std::string> columns;
    std::vector<std::pair<std::string, db::SqlValue>> key;
  };
  std::uint64_t WriteCount() const { return writes_; }
  void NoteWrite(OwnWrite write);
  const std::deque<OwnWrite>& OwnWrites() const { return own_writes_; }

 private:
  void Bind(void* native, std::unique_ptr<db::Engine> (*make)(void* native));

  std::string name_;
  std::unique_ptr<db::Engine> engine_;
  bool owned_ = false;  // the connection was opened by Open
  std::vector<std::string> params_;
  std::vector<TDataSet*> datasets_;
  std::uint64_t writes_ = 0;
  std::deque<OwnWrite> own_writes_;
};

}  // namespace zumar
