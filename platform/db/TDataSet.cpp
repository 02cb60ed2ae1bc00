// Opening, fields, states and events of a dataset.
#include "platform/db/TDataSet.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Strings.h"
#include "platform/db/ColumnValues.h"
#include "platform/db/EDatabaseError.h"
#include "platform/db/TDataSource.h"
#include "platform/db/TParams.h"

namespace zumar {

namespace {
// Holds the variant's first alternative, so a test for index() == 0 is the test for null.
const db::SqlValue kNull{};
}

TDataSet::TDataSet() = default;

TDataSet::~TDataSet() {
  // Works on a copy, since a source may call DetachSource while it is being told and so change
  // sources_ under the loop.
  const std::vector<TDataSource*> sources = sources_;
  for (TDataSource* source : sources) source->SetDataSet(nullptr);
}

void TDataSet::AttachSource(TDataSource* source) {
  sources_.push_back(source);
}

void TDataSet::DetachSource(TDataSource* source) {
  sources_.erase(std::remove(sources_.begin(), sources_.end(), source), sources_.end());
}

void TDataSet::DataEvent(TDataEvent event, TField* field, int info) {
  // Events raised while controls are disabled are dropped, not queued; EnableControls makes up for
  // them with a general refresh.
  if (disable_count_ > 0) return;
  // A handler may attach or detach sources. The copy keeps the loop valid, and the search in the
  // live list skips a source that was detached by an earlier one.
  const std::vector<TDataSource*> sources = sources_;
  for (TDataSource* source : sources)
    if (std::find(sources_.begin(), sources_.end(), source) != sources_.end())
      source->DataEvent(event, field, info);
}

void TDataSet::Notify(TDataEvent event, TField* field, int info) {
  DataEvent(event, field, info);
}

void TDataSet::EnableControls() {
  // Calls nest: from a count of 2 the first call only lowers it to 1 and the second notifies. An
  // extra call at 0 does nothing, so the count never goes negative here.
  if (disable_count_ == 0 || --disable_count_ > 0) return;
  Notify(TDataEvent::deActiveChange);
  Notify(TDataEvent::deUpdateState);
  if (Active()) Notify(TDataEvent::deDataSetChange);
}

void TDataSet::SetState(TDataSetState state) {
  if (state == state_) return;
  state_ = state;
  Notify(TDataEvent::deUpdateState);
}

void TDataSet::CheckActive() const {
  if (state_ == dsInactive)
    throw EDatabaseError((Name.empty() ? std::string() : Name + ": ") +
                         "Não é possível executar esta operação com o conjunto de dados fechado");
}

void TDataSet::CheckEditable() const {
  if (!CanModify())
    throw EDatabaseError((Name.empty() ? std::string() : Name + ": ") +
                         "Não é possível alterar um conjunto de dados somente leitura");
}

// Fields.

TField& TDataSet::Fields(int index) const {
  if (index < 0 || index >= FieldCount())
    throw EDatabaseError("Índice de campo fora dos limites: " + std::to_string(index));
  return *fields_[static_cast<size_t>(index)];
}

TField* TDataSet::FindField(std::string_view name) const {
  for (TField* field : fields_)
    if (db::SameName(field->FieldName(), name)) return field;
  return nullptr;
}

TField& TDataSet::FieldByName(std::string_view name) const {
  if (TField* field = FindField(name)) return *field;
  throw EDatabaseError((Name.empty() ? std::string() : Name + ": ") + "Campo '" +
                       std::string(name) + "' não encontrado");
}

std::vector<std::string> TDataSet::FieldNames() const {
  std::vector<std::string> names;
  for (TField* field : fields_) names.push_back(field->FieldName());
  return names;
}

TField& TDataSet::AddField(std::string_view name, TFieldType type, TFieldKind kind, int size) {
  if (Active())
    throw EDatabaseError("Não é possível declarar o campo '" + std::string(name) +
                         "' com o conjunto de dados aberto");
  TField* field = nullptr;
  // The pool owns the fields and fields_ only points into it. Declaring a name again reuses its
  // object, so pointers to the field that callers hold stay valid.
  for (auto& pooled : field_pool_)
    if (db::SameName(pooled->FieldName(), name)) field = pooled.get();
  if (!field) {
    field_pool_.push_back(std::make_unique<TField>(this, std::string(name), type, kind, size));
    field = field_pool_.back().get();
  }
  field->type_ = type;
  field->kind_ = kind;
  field->size_ = size;
  field->declared_ = true;
  if (std::find(fields_.begin(), fields_.end(), field) == fields_.end()) fields_.push_back(field);
  // Keep data fields ahead of calculated ones, as the rows are laid out.
  std::stable_partition(fields_.begin(), fields_.end(),
                        [](const TField* f) { return f->kind_ == fkData; });
  // index_ is the field's place in every row of values, so it has to be renumbered after each
  // reordering of fields_.
  for (size_t i = 0; i < fields_.size(); ++i) fields_[i]->index_ = static_cast<int>(i);
  return *field;
}

// Matches the columns of a result to fields of the pool, creating those that lack one, and
// rebuilds fields_ as data columns in result order followed by the declared calculated fields. A
// field seen in an earlier opening is reused, so pointers to it survive a reopen.
void TDataSet::DefineColumns(const std::vector<ColumnDef>& columns) {
  std::vector<TField*> listed;
  std::vector<TField*> used;
  // Looks for a data field of this name that no earlier column of this result has claimed.
  auto take = [&](std::string_view name) -> TField* {
    for (auto& pooled : field_pool_)
      if (pooled->kind_ == fkData && db::SameName(pooled->FieldName(), name) &&
          std::find(used.begin(), used.end(), pooled.get()) == used.end())
        return pooled.get();
    return nullptr;
  };
  for (const ColumnDef& column : columns) {
    // A second column of the same name gets a suffix, so both stay reachable.
    std::string name = column.name;
    // Three columns named TOTAL become TOTAL, TOTAL_1 and TOTAL_2. The search goes on past a
    // suffixed name that the result already listed.
    for (int n = 1; std::any_of(listed.begin(), listed.end(),
                                [&](TField* f) { return db::SameName(f->FieldName(), name); });
         ++n)
      name = column.name + "_" + std::to_string(n);
    TField* field = take(name);
    if (!field) {
      field_pool_.push_back(std::make_unique<TField>(this, name, column.type, fkData, column.size));
      field = field_pool_.back().get();
    } else if (!field->declared_ || field->type_ == ftUnknown) {
      // A declared field keeps the type and size it was declared with, unless its type is unknown;
      // an undeclared one follows the column each time.
      field->type_ = column.type;
      field->size_ = column.size;
    }
    if (!field->declared_) {
      field->Precision = column.precision;
      field->Scale = column.scale;
    }
    used.push_back(field);
    listed.push_back(field);
  }
  // A declared data field with no column in the result is an error. It is raised before fields_ is
  // replaced, so the previous list stays in place.
  for (auto& pooled : field_pool_)
    if (pooled->declared_ && pooled->kind_ == fkData &&
        std::find(used.begin(), used.end(), pooled.get()) == used.end())
      throw EDatabaseError((Name.empty() ? std::string() : Name + ": ") + "Campo '" +
                           pooled->FieldName() + "' não encontrado");
  // Counted before the calculated fields are added: an index below this count is a column of the
  // packed row, and one at or above it is calculated and has no packed form.
  data_field_count_ = static_cast<int>(listed.size());
  for (auto& pooled : field_pool_)
    if (pooled->declared_ && pooled->kind_ == fkCalculated) listed.push_back(pooled.get());
  fields_ = std::move(listed);
  for (size_t i = 0; i < fields_.size(); ++i) fields_[i]->index_ = static_cast<int>(i);
}

// The record gets only a pointer into the arena, and its values are unpacked when something needs
// them. Records must therefore not outlive the arena's next Clear.
void TDataSet::AppendFetched(std::string_view packed) {
  auto record = std::make_unique<Record>();
  record->id = next_id_++;
  record->packed = arena_.Store(packed);
  rows_.push_back(std::move(record));
}

std::vector<db::SqlValue>& TDataSet::NewRow() {
  auto record = std::make_unique<Record>();
  record->id = next_id_++;
  // Sized from fields_, so the fields have to be defined before rows are added. The vector has its
  // own allocation, and the returned reference stays good when rows_ grows.
  record->values = std::make_unique<std::vector<db::SqlValue>>(fields_.size());
  rows_.push_back(std::move(record));
  return *rows_.back()->values;
}

// A row given as values has no fetched form to fall back on: keep its values
// before they are first overwritten.
void TDataSet::KeepOriginal(Record& record) {
  // A fetched row still has its packed bytes to serve as the old values, and an inserted one has
  // no old values. Once an original is kept, a later call leaves it alone.
  if (!record.original && !record.packed && record.values && record.status != usInserted)
    record.original = std::make_unique<std::vector<db::SqlValue>>(*record.values);
}

// Unpacks the row once and keeps the result. From then on the values are what readers get, with
// the packed bytes left as the fetched state; calculated places start as null.
std::vector<db::SqlValue>& TDataSet::Materialize(Record& record) {
  if (!record.values)
    record.values = std::make_unique<std::vector<db::SqlValue>>(
        db::UnpackRow(record.packed, data_field_count_, fields_.size()));
  return *record.values;
}

// Values, when present, win over the packed bytes, as they carry later edits. A calculated field
// of a row that is still packed reads as null.
db::SqlValue TDataSet::ValueOf(const Record& record, int index) const {
  if (record.values) return (*record.values)[static_cast<size_t>(index)];
  if (record.packed && index < data_field_count_) return db::Unpack(record.packed, index);
  return kNull;
}

std::vector<db::SqlValue> TDataSet::NewValues(const Record& record) const {
  if (record.values) return *record.values;
  return db::UnpackRow(record.packed, data_field_count_, fields_.size());
}

std::vector<db::SqlValue> TDataSet::OldValues(const Record& record) const {
  // The kept original comes first because a post sent at once stores there what the database now
  // holds, which is newer than the packed bytes.
  if (record.original) return *record.original;
  if (record.status == usInserted) return std::vector<db::SqlValue>(fields_.size());
  if (record.packed) return db::UnpackRow(record.packed, data_field_count_, fields_.size());
  return record.values ? *record.values : std::vector<db::SqlValue>(fields_.size());
}

// Values.

TDataSet::Record* TDataSet::Current() const {
  return cursor_ >= 0 ? rows_[static_cast<size_t>(cursor_)].get() : nullptr;
}

// The state decides where a value comes from: the edit buffer while editing or inserting, the row
// being calculated inside OnCalcFields, and the current record while browsing.
db::SqlValue TDataSet::CellAt(int index) const {
  if (index < 0 || index >= FieldCount()) return kNull;
  switch (state_) {
    case dsEdit:
    case dsInsert:
      return buffer_[static_cast<size_t>(index)];
    case dsCalcFields:
      return (*calc_target_)[static_cast<size_t>(index)];
    case dsBrowse:
      if (Record* record = Current()) return ValueOf(*record, index);
      return kNull;
    case dsInactive:
      break;
  }
  return kNull;
}

bool TDataSet::CellIsNull(int index) const {
  if (state_ == dsBrowse && index >= 0 && index < data_field_count_) {
    const Record* record = Current();
    if (!record) return true;
    // A row still packed is answered from its tag byte, without building a text or blob only to
    // see whether it is null.
    if (!record->values) return db::IsNullAt(record->packed, index);
  }
  return CellAt(index).index() == 0;
}

db::SqlValue TDataSet::OldCellAt(int index) const {
  if (index < 0 || index >= FieldCount() || state_ == dsInsert) return kNull;
  // During a calculation the row at hand may not be the one under the cursor, so the value being
  // calculated on is returned.
  if (state_ == dsCalcFields) return CellAt(index);
  const Record* record = Current();
  if (!record || record->status == usInserted) return kNull;
  if (record->original) return (*record->original)[static_cast<size_t>(index)];
  if (record->packed && index < data_field_count_) return db::Unpack(record->packed, index);
  // A row given as values and not changed yet has no separate original: its values are still the
  // old ones.
  if (!record->packed && record->values) return (*record->values)[static_cast<size_t>(index)];
  return kNull;
}

void TDataSet::SetCellAt(int index, db::SqlValue value) {
  TField& field = Fields(index);
  // Inside OnCalcFields only calculated fields may be written. The write goes straight to the
  // target row and neither marks the dataset modified nor notifies, as it is not a user's change.
  if (state_ == dsCalcFields) {
    if (field.kind_ != fkCalculated)
      throw EDatabaseError("Campo '" + field.FieldName() + "' não pode ser modificado");
    (*calc_target_)[static_cast<size_t>(index)] = std::move(value);
    return;
  }
  if (state_ != dsEdit && state_ != dsInsert)
    throw EDatabaseError((Name.empty() ? std::string() : Name + ": ") +
                         "Conjunto de dados não está em modo de edição ou inserção");
  if (field.ReadOnly)
    throw EDatabaseError("Campo '" + field.FieldName() + "' não pode ser modificado");
  buffer_[static_cast<size_t>(index)] = std::move(value);
  modified_ = true;
  // Recalculated before the notification, so that a listener reading calculated fields sees them
  // in step with the new value.
  if (field.kind_ == fkData && HasCalculatedFields()) CalculateFields(buffer_);
  Notify(TDataEvent::deFieldChange, &field);
}

void TDataSet::CalculateFields(std::vector<db::SqlValue>& values) {
  if (!HasCalculatedFields()) return;
  // Cleared first, so a field the handler does not set ends as null and keeps nothing from the
  // previous calculation.
  for (size_t i = static_cast<size_t>(data_field_count_); i < values.size(); ++i) values[i] = kNull;
  if (!OnCalcFields) return;
  const TDataSetState saved = state_;
  calc_target_ = &values;
  // Set directly and not through SetState, because listeners must not see this passing state.
  // While it lasts, CellAt and SetCellAt work on the target row; it is put back even when the
  // handler throws.
  state_ = dsCalcFields;
  try {
    OnCalcFields(*this);
  } catch (...) {
    state_ = saved;
    calc_target_ = nullptr;
    throw;
  }
  state_ = saved;
  calc_target_ = nullptr;
}

void TDataSet::CalculateAll() {
  if (!HasCalculatedFields()) return;
  // Calculated values need a place to live, so every row is unpacked here. A dataset without
  // calculated fields returns above and keeps its rows packed.
  for (auto& record : rows_) CalculateFields(Materialize(*record));
}

void TDataSet::ClearBlobFlags() {
  for (TField* field : fields_) field->modified_ = false;
}

// Opening and closing.

void TDataSet::Open() {
  if (Active()) return;
  Fire(BeforeOpen);
  // Rows go before the arena is cleared, since their records point into its blocks.
  rows_.clear();
  arena_.Clear();
  log_.clear();
  buffer_.clear();
  cursor_ = -1;
  try {
    InternalOpen();
  } catch (...) {
    // The state is still inactive at this point, so dropping the rows read so far is enough to
    // leave the dataset closed.
    rows_.clear();
    arena_.Clear();
    throw;
  }
  visible_count_ = static_cast<int>(rows_.size());
  cursor_ = rows_.empty() ? -1 : 0;
  bof_ = true;
  eof_ = rows_.empty();
  modified_ = false;
  ClearBlobFlags();
  // Set without notifying: listeners hear of the opening only after the calculated fields are
  // filled in. If that calculation fails, Close undoes the opening and AfterOpen is not fired.
  state_ = dsBrowse;
  try {
    CalculateAll();
  } catch (...) {
    Close();
    throw;
  }
  Notify(TDataEvent::deActiveChange);
  Notify(TDataEvent::deUpdateState);
  Notify(TDataEvent::deDataSetChange);
  Fire(AfterOpen);
  Fire(AfterScroll);
}

void TDataSet::Close() {
  if (!Active()) return;
  // Runs before anything is changed, so a handler that throws leaves the dataset open as it was.
  Fire(BeforeClose);
  InternalClose();
  state_ = dsInactive;
  rows_.clear();
  arena_.Clear();
  log_.clear();
  buffer_.clear();
  visible_count_ = 0;
  cursor_ = -1;
  eof_ = bof_ = true;
  modified_ = false;
  ClearBlobFlags();
  Notify(TDataEvent::deActiveChange);
  Notify(TDataEvent::deUpdateState);
  Fire(AfterClose);
}

// Editing.

void TDataSet::UpdateRecord() {
  if (state_ == dsEdit || state_ == dsInsert) Notify(TDataEvent::deUpdateRecord);
}

void TDataSet::CheckBrowseMode() {
  CheckActive();
  if (state_ != dsEdit && state_ != dsInsert) return;
  // Sources are told first, because one that writes a pending value in answer sets modified_,
  // which decides between posting and cancelling.
  UpdateRecord();
  if (modified_) {
    Post();
  } else {
    Cancel();
  }
}

void TDataSet::Edit() {
  CheckActive();
  if (state_ == dsEdit || state_ == dsInsert) return;
  // With no visible row there is nothing to edit, so an insert is started in its place.
  if (visible_count_ == 0) {
    Insert();
    return;
  }
  CheckEditable();
  Fire(BeforeEdit);
  // Edits go to this copy, and the record stays untouched until Post. The buffer is filled before
  // SetState, whose listeners already read from it in the edit state.
  buffer_ = NewValues(*Current());
  modified_ = false;
  SetState(dsEdit);
  Notify(TDataEvent::deRecordChange);
  Fire(AfterEdit);
}

void TDataSet::Insert() {
  BeginInsertAppend(false);
}
void TDataSet::Append() {
  BeginInsertAppend(true);
}

void TDataSet::BeginInsertAppend(bool append) {
  // Ends an edit in progress first. That may post a row and move the cursor, so the positions
  // below are taken only afterwards.
  CheckBrowseMode();
  CheckEditable();
  Fire(BeforeInsert);
  Fire(BeforeScroll);
  cursor_before_insert_ = cursor_;
  // With five rows and the cursor at 2, Insert gives 2, ahead of the current row, and Append gives
  // 5. The new row enters rows_ only when it is posted.
  insert_index_ = (append || cursor_ < 0) ? static_cast<int>(rows_.size()) : cursor_;
  buffer_.assign(fields_.size(), kNull);
  modified_ = false;
  ClearBlobFlags();
  SetState(dsInsert);
  try {
    // Runs in the insert state, so defaults set by the handler land in the buffer.
    Fire(OnNewRecord);
    CalculateFields(buffer_);
  } catch (...) {
    buffer_.clear();
    SetState(dsBrowse);
    Notify(TDataEvent::deDataSetChange);
    throw;
  }
  // Defaults do not count as a change: leaving a new row that nobody touched makes CheckBrowseMode
  // cancel it and not post it.
  modified_ = false;
  Notify(TDataEvent::deDataSetChange);
  Fire(AfterInsert);
  Fire(AfterScroll);
}

namespace {

// Whether a value is wider than its column holds: a text longer than
// VARCHAR2(n) or CHAR(n), a number with more whole digits than NUMBER(p,s)
// keeps once rounded to its scale.
bool TooWide(const TField& field, const db::SqlValue& value) {
  if (field.IsText() && field.Size() > 0) {
    const auto* text = std::get_if<std::string>(&value);
    return text != nullptr && Utf8Length(*text) > static_cast<std::size_t>(field.Size());
  }
  if (field.IsNumeric() && field.Precision > 0) {
    double number = 0;
    if (const auto* i = std::get_if<std::int64_t>(&value)) {
      number = static_cast<double>(*i);
    } else if (const auto* d = std::get_if<double>(&value)) {
      number = *d;
    } else {
      return false;
    }
    // NUMBER(5,2) leaves three whole digits, a limit of 1000. 999.994 rounds to 999.99 and fits,
    // while 999.996 rounds to 1000 and is too wide.
    const int whole = field.Precision - field.Scale;
    // A scale that is negative or larger than the precision is not judged here, and the value is
    // let through.
    if (whole < 0 || field.Scale < 0) return false;
    const double unit = std::pow(10.0, field.Scale);
    const double rounded = std::round(std::fabs(number) * unit) / unit;
    // A number that is not finite, or becomes so when scaled, counts as too wide.
    return !std::isfinite(rounded) || rounded >= std::pow(10.0, whole);
  }
  return false;
}

// A number posted to a column with a scale, rounded as the column keeps it.
void RoundToColumn(const TField& field, db::SqlValue& value) {
  if (!field.IsNumeric() || field.Precision <= 0) return;
  if (auto* number = std::get_if<double>(&value)) *number = db::RoundToScale(*number, field.Scale);
}

// A date no ledger can hold (before 1900 or past 9999).
bool OutOfRange(const TField& field, const db::SqlValue& value) {
  if (field.DataType() != ftDate && field.DataType() != ftDateTime) return false;
  const auto* text = std::get_if<std::string>(&value);
  return text != nullptr && !db::StorableDate(*text);
}

}  // namespace

void TDataSet::Post() {
  CheckActive();
  // Comes before the state is tested, as a handler may end the edit while answering.
  UpdateRecord();
  if (state_ != dsEdit && state_ != dsInsert) return;
  // Checked before BeforePost, so required values have to be in the buffer by now. An error leaves
  // the buffer and state as they are, and the user can correct the row and post again.
  for (TField* field : fields_)
    if (field->Required && field->kind_ == fkData &&
        buffer_[static_cast<size_t>(field->index_)].index() == 0) {
      throw EDatabaseError("O campo '" + field->DisplayName() + "' deve ter um valor");
    }
  // The rules read what the column will hold: 0,004 in a NUMBER(15,2) is 0.
  const auto roundChanged = [this] {
    // An insert has no stored row to compare with, so each of its data values counts as changed.
    const Record* stored = state_ == dsEdit ? Current() : nullptr;
    for (const TField* field : fields_) {
      if (field->kind_ != fkData) continue;
      db::SqlValue& value = buffer_[static_cast<std::size_t>(field->index_)];
      if (stored != nullptr && value == ValueOf(*stored, field->index_)) continue;
      RoundToColumn(*field, value);
    }
  };
  roundChanged();
  Fire(BeforePost);
  // Done again because the BeforePost handler may have set values of its own.
  roundChanged();
  // Oracle refuses a value wider than its column; the record is refused here,
  // before anything is sent, so that either engine behaves as Oracle does.
  // Only values changed in this edit are looked at: what is stored stays
  // readable and savable.
  const Record* stored = state_ == dsEdit ? Current() : nullptr;
  for (const TField* field : fields_) {
    if (field->kind_ != fkData) continue;
    const db::SqlValue& value = buffer_[static_cast<std::size_t>(field->index_)];
    if (value.index() == 0) continue;
    if (stored != nullptr && value == ValueOf(*stored, field->index_)) continue;
    if (TooWide(*field, value))
      throw EDatabaseError("Valor maior que o permitido para o campo " + field->FieldName());
    if (OutOfRange(*field, value))
      throw EDatabaseError(
          db::OutOfLedgerRange(field->DisplayName(), std::get<std::string>(value)));
  }
  if (state_ == dsEdit) {
    Record* record = Current();
    // Has to happen before the record's values are replaced below, or the old ones would be lost.
    KeepOriginal(*record);
    if (!CachedUpdates) {
      // The change is sent from a separate record, so that if SendChange throws, the stored row
      // keeps its values and the dataset stays in edit.
      Record pending;
      pending.id = record->id;
      pending.packed = record->packed;
      pending.values = std::make_unique<std::vector<db::SqlValue>>(buffer_);
      if (record->original)
        pending.original = std::make_unique<std::vector<db::SqlValue>>(*record->original);
      pending.status = usModified;
      SendChange(pending, usModified);
      // What was sent is now what the database holds.
      record->original = std::make_unique<std::vector<db::SqlValue>>(buffer_);
    } else if (record->status == usUnmodified) {
      // Only the first change of an unmodified row is logged. A row inserted and not yet sent
      // keeps its inserted status, and one already modified is in the log.
      record->status = usModified;
      Logged(record);
    }
    record->values = std::make_unique<std::vector<db::SqlValue>>(buffer_);
  } else {
    auto record = std::make_unique<Record>();
    record->id = next_id_++;
    record->values = std::make_unique<std::vector<db::SqlValue>>(buffer_);
    record->status = usInserted;
    if (!CachedUpdates) {
      // Sent before the row joins rows_: a failure leaves the list as it was and the insert still
      // open.
      SendChange(*record, usInserted);
      record->status = usUnmodified;
      record->original = std::make_unique<std::vector<db::SqlValue>>(buffer_);
    } else {
      // The log can hold this pointer across the move below, because the move hands over ownership
      // without relocating the record.
      Logged(record.get());
    }
    // Handlers may have changed the number of rows since the insert began: a place of 5 in a list
    // now of 3 becomes 3.
    insert_index_ = std::clamp(insert_index_, 0, static_cast<int>(rows_.size()));
    rows_.insert(rows_.begin() + insert_index_, std::move(record));
    ++visible_count_;
    cursor_ = insert_index_;
  }
  buffer_.clear();
  modified_ = false;
  ClearBlobFlags();
  eof_ = bof_ = false;
  SetState(dsBrowse);
  Notify(TDataEvent::deDataSetChange);
  Fire(AfterPost);
}

void TDataSet::Cancel() {
  if (state_ != dsEdit && state_ != dsInsert) return;
  Fire(BeforeCancel);
  if (state_ == dsInsert) {
    // The unposted row was never in rows_, so only the cursor needs restoring. If its old place is
    // gone, the first visible row is taken.
    cursor_ = cursor_before_insert_ < static_cast<int>(rows_.size()) ? cursor_before_insert_ : -1;
    if (cursor_ < 0) cursor_ = FirstVisible();
  }
  buffer_.clear();
  modified_ = false;
  ClearBlobFlags();
  SetState(dsBrowse);
  Notify(TDataEvent::deDataSetChange);
  Fire(AfterCancel);
}

void TDataSet::Delete() {
  CheckActive();
  if (state_ == dsInsert) {
    Cancel();
    return;
  }
  if (visible_count_ == 0)
    throw EDatabaseError((Name.empty() ? std::string() : Name + ": ") +
                         "Não é possível executar esta operação em um conjunto de dados vazio");
  CheckEditable();
  Fire(BeforeDelete);
  Fire(BeforeScroll);
  Record* record = Current();
  const int position = cursor_;
  if (!CachedUpdates) {
    // The row is removed only after the change was sent, so it stays in the list if sending
    // throws.
    SendChange(*record, usDeleted);
    rows_.erase(rows_.begin() + position);
  } else if (record->status == usInserted) {
    // Never sent: forgetting it is enough.
    Unlog(record);
    rows_.erase(rows_.begin() + position);
  } else {
    // A modified row is in the log already. The deleted record itself remains in rows_, hidden,
    // and still holds its old values.
    if (record->status == usUnmodified) Logged(record);
    record->status = usDeleted;
  }
  --visible_count_;
  buffer_.clear();
  modified_ = false;
  ClearBlobFlags();
  // Set directly, because the cursor may now point at a removed or hidden row. The notification
  // waits until the cursor has been settled.
  state_ = dsBrowse;
  // The row after the deleted one becomes current; after the last, the one before.
  int next = NextVisible(position - 1);
  eof_ = next < 0;
  // After deleting the last of three rows at once, two remain and the search backwards starts from
  // 2, giving row 1. The end mark set above stays on, since there was no row after it.
  if (next < 0) next = PriorVisible(std::min(position, static_cast<int>(rows_.size())));
  cursor_ = next;
  bof_ = cursor_ < 0;
  if (cursor_ < 0) eof_ = true;
  Notify(TDataEvent::deUpdateState);
  Notify(TDataEvent::deDataSetChange);
  Fire(AfterDelete);
  Fire(AfterScroll);
}

TUpdateStatus TDataSet::UpdateStatus() const {
  // A row being inserted is not in rows_ yet, so the current record would give the status of
  // another row.
  if (state_ == dsInsert) return usInserted;
  const Record* record = Current();
  return record ? record->status : usUnmodified;
}

}  // namespace zumar
