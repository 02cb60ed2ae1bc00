// Moving through a dataset: navigation, bookmarks, Locate and Lookup.
#include <cmath>

#include "platform/base/Convert.h"
#include "platform/base/Strings.h"
#include "platform/db/EDatabaseError.h"
#include "platform/db/TDataSet.h"
#include "platform/db/TDataSource.h"
#include "platform/db/TParams.h"

namespace zumar {

// Deleted rows keep their slot in rows_ until the changes are committed, so stepping has to skip
// them by status. Passing -1 scans from the first slot, and a result of -1 means no row is left in
// that direction.
int TDataSet::NextVisible(int from) const {
  for (int i = from + 1; i < static_cast<int>(rows_.size()); ++i)
    if (rows_[static_cast<size_t>(i)]->status != usDeleted) return i;
  return -1;
}

int TDataSet::PriorVisible(int from) const {
  for (int i = from - 1; i >= 0; --i)
    if (rows_[static_cast<size_t>(i)]->status != usDeleted) return i;
  return -1;
}

int TDataSet::FirstVisible() const {
  return NextVisible(-1);
}
int TDataSet::LastVisible() const {
  return PriorVisible(static_cast<int>(rows_.size()));
}

// Ids, unlike indexes, do not shift when rows are erased, at the price of a linear scan. A deleted
// row counts as not found even while its slot remains.
int TDataSet::IndexOfId(std::uint64_t id) const {
  for (size_t i = 0; i < rows_.size(); ++i)
    if (rows_[i]->id == id && rows_[i]->status != usDeleted) return static_cast<int>(i);
  return -1;
}

// A negative index stands for an empty dataset and sets both flags. Cursor and flags are set
// before the notification, so a link that reads the dataset from its hook sees the new row. If
// only a flag changes, no scroll is reported.
void TDataSet::MoveTo(int index, bool eof, bool bof) {
  const int before = cursor_;
  cursor_ = index;
  eof_ = eof || index < 0;
  bof_ = bof || index < 0;
  if (cursor_ != before) {
    ClearBlobFlags();
    Notify(TDataEvent::deDataSetScroll, nullptr, cursor_ - before);
  }
}

void TDataSet::First() {
  CheckBrowseMode();
  Fire(BeforeScroll);
  // The target is looked up after BeforeScroll has run, so rows the handler added or removed are
  // taken into account.
  MoveTo(FirstVisible(), false, true);
  Fire(AfterScroll);
}

void TDataSet::Last() {
  CheckBrowseMode();
  Fire(BeforeScroll);
  MoveTo(LastVisible(), true, false);
  Fire(AfterScroll);
}

void TDataSet::Next() {
  MoveBy(1);
}
void TDataSet::Prior() {
  MoveBy(-1);
}

// Returns the signed number of visible rows actually passed. With three visible rows and the
// cursor on the second, MoveBy(5) steps once, finds no further row, sets eof on the third and
// returns 1. MoveBy(1) on the last row leaves the cursor there, sets eof and returns 0.
int TDataSet::MoveBy(int distance) {
  CheckBrowseMode();
  Fire(BeforeScroll);
  int moved = 0;
  // When the flag for this direction is already set there is nothing to search, but both scroll
  // events still run.
  if ((distance > 0 && !eof_) || (distance < 0 && !bof_)) {
    int index = cursor_;
    bool eof = false;
    bool bof = false;
    const int direction = distance > 0 ? 1 : -1;
    while (distance != 0) {
      const int step = direction > 0 ? NextVisible(index) : PriorVisible(index);
      if (step < 0) {
        (direction > 0 ? eof : bof) = true;
        break;
      }
      index = step;
      distance -= direction;
      moved += direction;
    }
    MoveTo(index, eof, bof);
  }
  Fire(AfterScroll);
  return moved;
}

int TDataSet::RecordCount() const {
  return Active() ? visible_count_ : 0;
}

int TDataSet::RecNo() const {
  // The position is counted over visible rows, since cursor_ also counts deleted slots: with slots
  // kept, deleted, kept and the cursor on index 2, the result is 2.
  if (state_ == dsInsert || cursor_ < 0) return 0;
  int recno = 0;
  for (int i = 0; i <= cursor_; ++i)
    if (rows_[static_cast<size_t>(i)]->status != usDeleted) ++recno;
  return recno;
}

void TDataSet::SetRecNo(int recno) {
  CheckBrowseMode();
  int index = -1;
  // Walks to the recno-th visible row. A number past the end returns from inside the loop; zero or
  // a negative number never enters it and leaves index at -1. In both cases the cursor stays and
  // no scroll event runs.
  for (int seen = 0; seen < recno;) {
    index = NextVisible(index);
    if (index < 0) return;
    ++seen;
  }
  if (index < 0 || index == cursor_) return;
  Fire(BeforeScroll);
  MoveTo(index, false, false);
  Fire(AfterScroll);
}

TBookmark TDataSet::GetBookmark() const {
  const Record* record = Current();
  // Id 0 means no row: ids are counted from 1, and BookmarkValid and GotoBookmark both refuse 0.
  return TBookmark{record && state_ != dsInsert ? record->id : 0};
}

bool TDataSet::BookmarkValid(const TBookmark& bookmark) const {
  return bookmark.id != 0 && IndexOfId(bookmark.id) >= 0;
}

void TDataSet::GotoBookmark(const TBookmark& bookmark) {
  CheckBrowseMode();
  const int index = bookmark.id ? IndexOfId(bookmark.id) : -1;
  // Raised before BeforeScroll, so the row does not change, but a pending edit has already been
  // posted or cancelled by then.
  if (index < 0) throw EDatabaseError("Registro não encontrado");
  Fire(BeforeScroll);
  MoveTo(index, false, false);
  Fire(AfterScroll);
}

// Turns "A; B" into field indexes, trimming spaces and skipping empty pieces. The loop ends
// because start becomes size + 1 after the last piece. An unknown name raises from FieldByName.
std::vector<int> TDataSet::ResolveKeys(std::string_view key_fields) const {
  std::vector<int> keys;
  size_t start = 0;
  while (start <= key_fields.size()) {
    size_t end = key_fields.find(';', start);
    if (end == std::string_view::npos) end = key_fields.size();
    std::string_view name = key_fields.substr(start, end - start);
    while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    if (!name.empty()) keys.push_back(FieldByName(name).Index());
    start = end + 1;
  }
  if (keys.empty()) throw EDatabaseError("Nenhum campo informado para a busca");
  return keys;
}

namespace {

bool Matches(const db::SqlValue& cell, TFieldType type, const Variant& value,
             TLocateOption options) {
  // A null or empty wanted value matches NULL cells and nothing else; a NULL cell matches no other
  // value.
  if (value.IsNullOrEmpty()) return cell.index() == 0;
  if (cell.index() == 0) return false;
  const bool numeric = type == ftFloat || type == ftCurrency || type == ftInteger;
  if (numeric && value.IsNumeric()) return db::CellAsFloat(cell) == value.AsFloat();
  // Text searched in a numeric column is compared as a number, so differences in formatting do not
  // matter. Text that does not parse matches no row.
  if (numeric && value.type() == VarType::String) {
    double wanted = 0;
    if (!TryStrToFloat(value.AsString(), wanted)) return false;
    return db::CellAsFloat(cell) == wanted;
  }
  if ((type == ftDate || type == ftDateTime) && value.type() != VarType::String) {
    // Stored dates keep whole seconds; compare to the millisecond.
    return std::abs(db::CellAsDateTime(cell).value - value.AsDateTime().value) < 0.5 / 86400000.0;
  }
  // Everything else is compared as text, including a date column searched with a string, which
  // must therefore equal the text CellAsString gives for that column type.
  std::string have = db::CellAsString(cell, type);
  std::string want = value.AsString();
  if (options & loCaseInsensitive) {
    have = UpperCase(have);
    want = UpperCase(want);
  }
  // compare clamps to the length of have, so a cell shorter than the wanted prefix simply does not
  // match.
  if (options & loPartialKey) return have.compare(0, want.size(), want) == 0;
  return have == want;
}

}  // namespace

// Scans in display order, so the first matching row wins, and a row matches only if all its keys
// do. values and keys are paired by position and must have equal length.
int TDataSet::FindRow(const std::vector<int>& keys, const std::vector<Variant>& values,
                      TLocateOption options) const {
  if (values.size() != keys.size())
    throw EDatabaseError("Número de valores diferente do número de campos da busca");
  for (size_t i = 0; i < rows_.size(); ++i) {
    const Record& record = *rows_[i];
    if (record.status == usDeleted) continue;
    bool all = true;
    for (size_t k = 0; k < keys.size() && all; ++k) {
      const TField& field = *fields_[static_cast<size_t>(keys[k])];
      all = Matches(ValueOf(record, keys[k]), field.DataType(), values[k], options);
    }
    if (all) return static_cast<int>(i);
  }
  return -1;
}

// Passes one value, so key_fields must name exactly one field; "A;B" raises the count mismatch in
// FindRow.
bool TDataSet::Locate(std::string_view key_fields, const Variant& value, TLocateOption options) {
  return Locate(key_fields, std::vector<Variant>{value}, options);
}

bool TDataSet::Locate(std::string_view key_fields, const std::vector<Variant>& values,
                      TLocateOption options) {
  CheckBrowseMode();
  // Keys are resolved before BeforeScroll, so a bad field name raises without the event having
  // run.
  const std::vector<int> keys = ResolveKeys(key_fields);
  Fire(BeforeScroll);
  const int index = FindRow(keys, values, options);
  if (index < 0) return false;
  MoveTo(index, false, false);
  Fire(AfterScroll);
  return true;
}

// Unlike Locate it does not end a pending edit, run scroll events or touch the cursor, and it
// matches with loNone.
Variant TDataSet::Lookup(std::string_view key_fields, const std::vector<Variant>& values,
                         std::string_view result_field) {
  CheckActive();
  const std::vector<int> keys = ResolveKeys(key_fields);
  const TField& result = FieldByName(result_field);
  const int index = FindRow(keys, values, loNone);
  if (index < 0) return Variant::Null();
  return db::ToVariant(ValueOf(*rows_[static_cast<size_t>(index)], result.Index()),
                       result.DataType());
}

// The change log.

void TDataSet::Logged(Record* record) {
  // A row is logged once however often it is changed; its status and values carry the net change.
  if (std::find(log_.begin(), log_.end(), record) == log_.end()) log_.push_back(record);
}

void TDataSet::Unlog(Record* record) {
  log_.erase(std::remove(log_.begin(), log_.end(), record), log_.end());
}

void TDataSet::CommitUpdates() {
  if (log_.empty()) return;
  // Erasing rows shifts indexes, so the current row is remembered by id and looked up again
  // afterwards.
  const std::uint64_t current = Current() ? Current()->id : 0;
  for (Record* record : log_) {
    if (record->status == usDeleted) continue;
    record->status = usUnmodified;
    // What was applied is now the row as the database holds it.
    if (record->values)
      record->original = std::make_unique<std::vector<db::SqlValue>>(*record->values);
  }
  // The log holds raw pointers to records owned by rows_, so it is emptied before the deleted ones
  // are destroyed.
  log_.clear();
  std::erase_if(rows_, [](const std::unique_ptr<Record>& r) { return r->status == usDeleted; });
  if (state_ != dsInsert) {
    const int index = current ? IndexOfId(current) : -1;
    cursor_ = index >= 0 ? index : FirstVisible();
  } else {
    cursor_before_insert_ = FirstVisible();
    insert_index_ = std::min(insert_index_, static_cast<int>(rows_.size()));
  }
}

void TDataSet::RefreshRecord(const TDataSet& source) {
  CheckActive();
  Record* record = Current();
  if (record == nullptr || state_ == dsInsert)
    throw EDatabaseError((Name.empty() ? std::string() : Name + ": ") +
                         "não há registro para atualizar");
  // The edit is dropped directly rather than through Cancel, so BeforeCancel and AfterCancel do
  // not run.
  if (state_ == dsEdit) {
    buffer_.clear();
    modified_ = false;
    ClearBlobFlags();
    SetState(dsBrowse);
  }
  std::vector<db::SqlValue>& values = Materialize(*record);
  for (int i = 0; i < data_field_count_; ++i) {
    const TField* from = source.FindField(fields_[static_cast<size_t>(i)]->FieldName());
    if (from != nullptr) values[static_cast<size_t>(i)] = source.CellAt(from->Index());
  }
  // Calculated fields may depend on the data fields just copied, so they are computed after them
  // and before the copy into original.
  CalculateFields(values);
  Unlog(record);
  record->status = usUnmodified;
  // The refreshed values become the committed ones, so a later CancelUpdates returns to them and
  // not to the row as first fetched.
  record->original = std::make_unique<std::vector<db::SqlValue>>(values);
  Notify(TDataEvent::deDataSetChange);
}

void TDataSet::CancelUpdates() {
  if (!Active()) {
    log_.clear();
    return;
  }
  // Ends a pending edit or insert first, so that the rollback works on posted rows only.
  Cancel();
  const std::uint64_t current = Current() ? Current()->id : 0;
  for (Record* record : log_) {
    if (record->status == usInserted) {
      record->status = usDeleted;  // dropped below
      // Id 0 marks the row for the erase below. Rows deleted here but known to the database are
      // not marked: they return to usUnmodified and become visible again.
      record->id = 0;
      continue;
    }
    if (record->original) {
      record->values = std::make_unique<std::vector<db::SqlValue>>(*record->original);
    } else {
      // Without an original the committed values are still the fetched ones, so dropping the row's
      // own values exposes the packed row again.
      record->values.reset();
    }
    record->status = usUnmodified;
  }
  log_.clear();
  std::erase_if(rows_, [](const std::unique_ptr<Record>& r) { return r->id == 0; });
  visible_count_ = 0;
  for (const auto& record : rows_)
    if (record->status != usDeleted) ++visible_count_;
  // The current row may have been a dropped insert; its id is then no longer found and the cursor
  // goes to the first visible row.
  const int index = current ? IndexOfId(current) : -1;
  cursor_ = index >= 0 ? index : FirstVisible();
  bof_ = cursor_ <= FirstVisible();
  eof_ = cursor_ < 0;
  // Calculated values must follow the data values just rolled back, and be ready before the links
  // redraw.
  CalculateAll();
  Notify(TDataEvent::deDataSetChange);
}

}  // namespace zumar
