#pragma once
// TDataSet: rows in memory with a current record, states, events and a cache
// of changes. TQuery fills it from a statement and sends its changes.
//
// States: dsInactive (closed), dsBrowse, dsEdit (the current row is being
// changed in an edit buffer), dsInsert (a new row, placed before the current
// row by Insert or at the end by Append). Post moves the buffer into the row,
// Cancel drops it. Moving to another row first posts a changed buffer (an
// unchanged one is cancelled), as the original platform did.
//
// Events run in the original order. A Before event that raises (EAbort
// included) stops the action before anything changed: the state, the current
// row and the user's input stay as they were, and the exception propagates.
//
// Changes: with CachedUpdates every posted insert, change and delete goes into
// a change log that the dataset owns (UpdatesPending); ApplyUpdates (TQuery)
// sends the log and keeps it, CommitUpdates forgets it, CancelUpdates undoes
// it in memory. Without CachedUpdates TQuery sends each change when posted or
// deleted. A dataset that cannot send (no update object) cannot be edited.
//
// Ownership: owns its fields, rows and log; data sources attached to it are
// not owned and are detached when either side goes away.
// Threads: one thread at a time; nothing is shared between datasets.
// Errors: EDatabaseError for misuse (closed dataset, wrong state, unknown
// field, empty dataset on Delete…) and whatever the events or the engine raise.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Variant.h"
#include "platform/db/DBTypes.h"
#include "platform/db/RowStore.h"
#include "platform/db/TField.h"

namespace zumar {

class TDataSource;
enum class TDataEvent;

using TDataSetNotifyEvent = std::function<void(TDataSet& DataSet)>;

// A position that survives scrolling, inserts and deletes of other rows.
struct TBookmark {
  std::uint64_t id = 0;
  bool operator==(const TBookmark&) const = default;
};

class TDataSet {
 public:
  TDataSet();
  virtual ~TDataSet();
  TDataSet(const TDataSet&) = delete;
  TDataSet& operator=(const TDataSet&) = delete;

  std::string Name;  // the component name, used in messages

  // Opening and closing.
  void Open();
  void Close();
  void SetActive(bool active) { active ? Open() : Close(); }
  bool Active() const { return state_ != dsInactive; }
  TDataSetState State() const { return state_; }

  // Fields.
  int FieldCount() const { return static_cast<int>(fields_.size()); }
  TField& Fields(int index) const;
  TField& FieldByName(std::string_view name) const;  // EDatabaseError when absent
  TField* FindField(std::string_view name) const;    // ignoring case
  std::vector<std::string> FieldNames() const;
  // Declares a field before opening, as a form's persistent field: a data
  // field fixes the type of the column of that name (the column must exist
  // when the dataset opens); a calculated field gets its value from
  // OnCalcFields.
  TField& AddField(std::string_view name, TFieldType type, TFieldKind kind = fkData, int size = 0);

  // Navigation. Each move posts or cancels a pending edit first and runs
  // BeforeScroll / AfterScroll.
  void First();
  void Next();
  void Prior();
  void Last();
  int MoveBy(int distance);
  bool Eof() const { return eof_; }
  bool Bof() const { return bof_; }
  bool IsEmpty() const { return visible_count_ == 0 && state_ != dsInsert; }
  int RecordCount() const;
  int RecNo() const;  // 1-based; 0 when empty or inserting
  void SetRecNo(int recno);
  TBookmark GetBookmark() const;
  void GotoBookmark(const TBookmark& bookmark);  // EDatabaseError for a row that is gone
  bool BookmarkValid(const TBookmark& bookmark) const;
  // Finds the first row whose fields (names separated by ';') equal the
  // values; moves there and returns true, or stays and returns false.
  bool Locate(std::string_view key_fields, const Variant& value, TLocateOption options = loNone);
  bool Locate(std::string_view key_fields, const std::vector<Variant>& values,
              TLocateOption options = loNone);
  // The value of result_field in the first row matching, without moving; Null when none.
  Variant Lookup(std::string_view key_fields, const std::vector<Variant>& values,
                 std::string_view result_field);

  // Editing.
  void Insert();
  void Append();
  void Edit();  // on an empty dataset, Insert
  void Post();
  void Cancel();
  void Delete();
  void CheckBrowseMode();  // posts a changed buffer, cancels an unchanged one
  void UpdateRecord();     // links write their pending input into the fields
  bool Modified() const { return modified_; }
  virtual bool CanModify() const { return !ReadOnly; }
  bool ReadOnly = false;

  // Cached updates.
  bool CachedUpdates = false;
  bool UpdatesPending() const { return !log_.empty(); }
  TUpdateStatus UpdateStatus() const;
  void CommitUpdates();
  void CancelUpdates();
  // The current row takes the values of the source's current row (data
  // fields by name; a field the source lacks keeps its value) as what the
  // database holds: an edit in progress is dropped, nothing is posted or
  // sent, and a pending cached change of this row is forgotten.
  void RefreshRecord(const TDataSet& source);

  // Controls.
  void DisableControls() { ++disable_count_; }
  void EnableControls();
  bool ControlsDisabled() const { return disable_count_ > 0; }

  TDataSetNotifyEvent BeforeOpen, AfterOpen, BeforeClose, AfterClose;
  TDataSetNotifyEvent BeforeInsert, AfterInsert, BeforeEdit, AfterEdit;
  TDataSetNotifyEvent BeforePost, AfterPost, BeforeCancel, AfterCancel;
  TDataSetNotifyEvent BeforeDelete, AfterDelete, BeforeScroll, AfterScroll;
  TDataSetNotifyEvent OnCalcFields, OnNewRecord;

  // For fields and data sources.
  db::SqlValue CellAt(int index) const;
  bool CellIsNull(int index) const;
  void SetCellAt(int index, db::SqlValue value);
  db::SqlValue OldCellAt(int index) const;
  void DataEvent(TDataEvent event, TField* field, int info);

 protected:
  // A row: as fetched (packed, never changed), and values of its own once
  // changed or inserted here; original holds the last committed values when
  // they are no longer the fetched ones.
  struct Record {
    std::uint64_t id = 0;
    const char* packed = nullptr;
    std::unique_ptr<std::vector<db::SqlValue>> values;
    std::unique_ptr<std::vector<db::SqlValue>> original;
    TUpdateStatus status = usUnmodified;
  };
  struct ColumnDef {
    std::string name;
    TFieldType type = ftUnknown;
    int size = 0;
    int precision = 0;
    int scale = 0;
  };

  // Subclasses: produce the rows (DefineColumns, then AppendFetched for each) and
  // send changes. SendChange is called for a posted or deleted row when the
  // dataset has no cached updates.
  virtual void InternalOpen() = 0;
  virtual void InternalClose() {}
  virtual void SendChange(const Record& record, TUpdateStatus kind) = 0;

  void DefineColumns(const std::vector<ColumnDef>& columns);
  void AppendFetched(std::string_view packed);  // a row packed by db::RowPacker
  // A row given as values (an in-memory dataset): sized to the field count, NULLs.
  std::vector<db::SqlValue>& NewRow();
  int DataFieldCount() const { return data_field_count_; }
  const std::vector<Record*>& ChangeLog() const { return log_; }
  // The values a change sends: current (NEW) and as last committed (OLD; NULLs
  // for a row inserted here).
  std::vector<db::SqlValue> NewValues(const Record& record) const;
  std::vector<db::SqlValue> OldValues(const Record& record) const;
  db::SqlValue ValueOf(const Record& record, int index) const;

 private:
  friend class TDataSource;
  void AttachSource(TDataSource* source);
  void DetachSource(TDataSource* source);
  void SetState(TDataSetState state);
  void Notify(TDataEvent event, TField* field = nullptr, int info = 0);
  void Fire(const TDataSetNotifyEvent& event) {
    if (event) event(*this);
  }
  void CheckActive() const;
  void CheckEditable() const;
  Record* Current() const;
  int FirstVisible() const;
  int LastVisible() const;
  int NextVisible(int from) const;
  int PriorVisible(int from) const;
  int IndexOfId(std::uint64_t id) const;
  void MoveTo(int index, bool eof, bool bof);
  void BeginInsertAppend(bool append);
  void CalculateFields(std::vector<db::SqlValue>& values);
  std::vector<db::SqlValue>& Materialize(Record& record);
  static void KeepOriginal(Record& record);
  void CalculateAll();
  bool HasCalculatedFields() const { return data_field_count_ < FieldCount(); }
  void Logged(Record* record);
  void Unlog(Record* record);
  void ClearBlobFlags();
  std::vector<int> ResolveKeys(std::string_view key_fields) const;
  int FindRow(const std::vector<int>& keys, const std::vector<Variant>& values,
              TLocateOption options) const;

  TDataSetState state_ = dsInactive;
  std::vector<std::unique_ptr<TField>> field_pool_;  // every field ever made; never shrinks
  std::vector<TField*> fields_;                      // the listed ones, data fields first
  int data_field_count_ = 0;
  std::vector<std::unique_ptr<Record>> rows_;  // display order; deleted rows stay until committed
  db::RowArena arena_;
  int visible_count_ = 0;
  int cursor_ = -1;  // index into rows_ of the current row; -1 when empty
  bool eof_ = true;
  bool bof_ = true;
  std::uint64_t next_id_ = 1;
  std::vector<db::SqlValue> buffer_;                  // edit/insert buffer
  std::vector<db::SqlValue>* calc_target_ = nullptr;  // record being calculated
  TDataSetState calc_saved_state_ = dsInactive;
  int insert_index_ = -1;  // where the row being inserted goes
  int cursor_before_insert_ = -1;
  bool modified_ = false;
  std::vector<Record*> log_;
  std::vector<TDataSource*> sources_;
  int disable_count_ = 0;
};

}  // namespace zumar
