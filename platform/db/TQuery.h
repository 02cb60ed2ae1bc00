#pragma once
// TQuery: a statement in the Oracle dialect on a named database, with bind
// parameters, its result rows as a dataset, and the sending of changes
// through a TUpdateSQL.
//
// SQL is a list of lines; changing it rebuilds Params (values dropped).
// Open runs a SELECT and reads all its rows; ExecSQL runs anything else (a
// PL/SQL block included) and sets RowsAffected. Parameters bind by name; one
// never given a value binds NULL. With DataSource set (master-detail), a
// parameter that was not bound takes the value of the master's field of the
// same name, and the query reopens when the master moves.
//
// ApplyUpdates sends the change log row by row (deletes, changes and inserts in
// the order they were made) inside a savepoint, so a failure undoes its own
// work even when the caller opened no transaction; the log is kept until
// CommitUpdates, and on failure the rows stay as the user left them.
//
// Several workstations: where the engine tells which table column a result
// column reads, a change or delete of a row first locks the row (its
// statement's own WHERE; on a shared file the write transaction holds the
// file) and reads again the columns it would write; when another session
// changed or deleted them since this query last knew them (to other values
// than this change writes), the apply is refused ("… (SQLSTATE 40001)")
// instead of overwriting that work. Every save is checked: after a row is
// written, what the database then holds of it is what the next save of the
// row compares against. A column this program itself set in that row since
// (an UPDATE run on the same connection, or another query's save there; an
// UPDATE whose condition names no key counts for every row) is not
// compared: that change is no other user's. Where the engine tells that no
// other connection has written since the row was known (a shared file), the
// row is not compared at all.
//
// Ownership: the query owns its parameters, fields and rows, and the
// statement while it runs (finalised on every path); it points at its
// database (found by name at each use) and update object without owning them.
// Threads: one thread. Errors: EDatabaseError (engine code and SQL attached);
// "Update failed" when a sent statement touches other than one row.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/db/TDataSet.h"
#include "platform/db/TDataSource.h"
#include "platform/db/TParams.h"
#include "platform/db/TSQLLines.h"

namespace zumar {
namespace db {
struct ChangeTarget;
class Cursor;
}  // namespace db

class TDatabase;
class TUpdateSQL;

class TQuery : public TDataSet {
 public:
  TQuery();
  explicit TQuery(std::string_view database_name);
  ~TQuery() override;

  std::string DatabaseName;
  TSQLLines SQL;
  TUpdateSQL* UpdateObject = nullptr;

  TParams& Params() { return CurrentParams(); }
  const TParams& Params() const { return CurrentParams(); }
  int ParamCount() const { return CurrentParams().Count(); }
  TParam& ParamByName(std::string_view name) { return CurrentParams().ParamByName(name); }

  void ExecSQL();
  int RowsAffected() const { return rows_affected_; }
  // Sends the change log; see the class comment.
  void ApplyUpdates();

  // Master-detail.
  void SetDataSource(TDataSource* master);
  TDataSource* DataSource() const { return master_link_.DataSource(); }

  TDatabase& Database() const;  // the database named DatabaseName; EDatabaseError when none
  bool CanModify() const override;

 protected:
  void InternalOpen() override;
  void InternalClose() override;
  void SendChange(const Record& record, TUpdateStatus kind) override;

 private:
  class MasterLink : public TDataLink {
   public:
    explicit MasterLink(TQuery& query) : query_(query) {}

   protected:
    void ActiveChanged() override;
    void DataSetScrolled(int distance) override;
    void DataSetChanged() override;

   private:
    void Refresh();
    TQuery& query_;
  };

  void SQLChanged();
  // The parameters of the text as it stands: a statement built line by line
  // is read for its parameters once, when they are first asked for.
  TParams& CurrentParams() const;
  // The text as the engine is given it (parameter marks read), made again
  // only when the SQL changes: a query reopened once per printed row or per
  // master row keeps its text.
  const std::string& StatementText() const;
  void BindFromMaster();
  std::vector<db::SqlValue> ValuesFor(const std::vector<std::string>& names) const;
  void SendOne(const std::string& oracle_sql, const Record& record);
  std::vector<db::SqlValue> BindRecord(const std::vector<std::string>& names,
                                       const Record& record) const;
  void CheckUnchanged(const std::string& oracle_sql, const Record& record);
  std::vector<db::SqlValue> KeyValues(const db::ChangeTarget& target, const Record& record) const;
  static void NoteOwnWrite(TDatabase& database, const db::ChangeTarget& target,
                           std::vector<db::SqlValue> key, std::uint64_t author);
  void RememberWritten(const Record& record);

  // The query's own number among the savers of the connection, and the
  // connection's write count when the rows were read.
  const std::uint64_t saver_;
  std::uint64_t read_at_ = 0;
  std::optional<std::int64_t> others_at_read_;  // the engine's mark of others' writes
  mutable TParams params_;
  mutable bool params_stale_ = false;
  mutable std::string text_;
  mutable bool text_stale_ = true;
  int rows_affected_ = 0;
  TDatabase* registered_ = nullptr;
  MasterLink master_link_{*this};
  bool master_bound_ = false;
  // The stored table column a column of the open read comes from, and the
  // expression it was read through (empty for the column itself).
  struct Origin {
    std::string field;
    std::string table;
    std::string column;
    std::string expression;
  };
  std::vector<Origin> origins_;
  // A table column a change writes and the field that holds it.
  struct Checked {
    std::string column;
    int field;
    std::string read;  // what the locking read selects: the column or its expression
  };
  std::vector<Checked> CheckedColumns(const db::ChangeTarget& target, TUpdateStatus status) const;
  // The target row's checked columns, locked; by the row as last known, or
  // (as_written) as it stands after this query wrote it.
  std::unique_ptr<db::Cursor> ReadTarget(const db::ChangeTarget& target,
                                         const std::vector<Checked>& checked, const Record& record,
                                         bool as_written);
  // A row's checked columns as the database held them right after this
  // query wrote the row with the values `sent`.
  struct Written {
    std::vector<db::SqlValue> sent;
    std::vector<std::string> columns;  // as read (a column or its expression)
    std::vector<db::SqlValue> stored;
    std::uint64_t at = 0;                // the connection's write count after the write
    std::optional<std::int64_t> others;  // the engine's mark of others' writes then
    const db::SqlValue* Find(const std::string& column) const;
  };
  const Written* WrittenFor(const Record& record) const;
  std::unordered_map<std::uint64_t, std::vector<Written>> written_;  // by row id
};

}  // namespace zumar
