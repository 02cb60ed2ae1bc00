#include "platform/db/TQuery.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <optional>

#include "platform/db/ChangeTarget.h"
#include "platform/db/ColumnValues.h"
#include "platform/db/EDatabaseError.h"
#include "platform/db/Engine.h"
#include "platform/db/TDatabase.h"
#include "platform/db/TUpdateSQL.h"

namespace zumar {

namespace {
std::atomic<std::uint64_t> savers{0};
}

TQuery::TQuery() : SQL([this] { SQLChanged(); }), saver_(++savers) {}

TQuery::TQuery(std::string_view database_name) : TQuery() {
  DatabaseName = database_name;
}

TQuery::~TQuery() {
  // The owner is going away: its handlers must not run any more.
  BeforeOpen = AfterOpen = BeforeClose = AfterClose = nullptr;
  BeforeScroll = AfterScroll = OnCalcFields = nullptr;
  Close();
  master_link_.SetDataSource(nullptr);
}

TDatabase& TQuery::Database() const {
  if (TDatabase* database = TDatabase::FindDatabase(DatabaseName)) return *database;
  throw EDatabaseError((Name.empty() ? std::string() : Name + ": ") + "Banco de dados '" +
                       DatabaseName + "' não encontrado");
}

bool TQuery::CanModify() const {
  return !ReadOnly && (CachedUpdates || UpdateObject != nullptr);
}

void TQuery::SQLChanged() {
  Close();
  params_stale_ = true;
  text_stale_ = true;
  master_bound_ = false;
}

TParams& TQuery::CurrentParams() const {
  if (params_stale_) {
    params_.ParseSQL(SQL.Text());
    params_stale_ = false;
  }
  return params_;
}

const std::string& TQuery::StatementText() const {
  if (text_stale_) {
    text_ = db::ParseSQL(SQL.Text()).text;
    text_stale_ = false;
  }
  return text_;
}

void TQuery::SetDataSource(TDataSource* master) {
  master_link_.SetDataSource(master);
}

void TQuery::BindFromMaster() {
  TDataSet* master = master_link_.DataSet();
  if (!master || !master->Active()) return;
  TParams& params = CurrentParams();
  for (int i = 0; i < params.Count(); ++i) {
    TParam& param = params[i];
    // Values the caller bound stay; the ones taken from the master follow it.
    if (param.Bound() && !master_bound_) continue;
    if (TField* field = master->FindField(param.Name)) param.AssignField(*field);
  }
  master_bound_ = true;
}

std::vector<db::SqlValue> TQuery::ValuesFor(const std::vector<std::string>& names) const {
  std::vector<db::SqlValue> values;
  values.reserve(names.size());
  for (const auto& name : names) {
    const TParam* param = CurrentParams().FindParam(name);
    values.push_back(param ? param->ToSqlValue() : db::SqlValue{});
  }
  return values;
}

void TQuery::InternalOpen() {
  TDatabase& database = Database();
  db::Engine& engine = database.CheckedEngine();
  BindFromMaster();
  const std::string text = StatementText();
  const auto statement = engine.Translate(text);
  if (statement->kind != db::StatementKind::Select)
    throw EDatabaseError(
        (Name.empty() ? std::string() : Name + ": ") + "O comando não retorna um conjunto de dados",
        0, text);
  const std::vector<db::SqlValue> values = ValuesFor(statement->parameters);
  database.Trace(statement->sql, values);
  const std::unique_ptr<db::Cursor> opened = engine.Open(*statement, values, text);
  db::Cursor& cursor = *opened;
  const int count = cursor.ColumnCount();
  const bool typed = static_cast<int>(statement->columns.size()) == count;
  bool more = cursor.Step();
  std::vector<ColumnDef> columns(static_cast<size_t>(count));
  for (int c = 0; c < count; ++c) {
    ColumnDef& column = columns[static_cast<size_t>(c)];
    if (typed) {
      const db::ColumnInfo& info = statement->columns[static_cast<size_t>(c)];
      column = ColumnDef{info.name, info.type, info.size, info.precision, info.scale};
    } else {
      column.name = cursor.ColumnName(c);
    }
    if (column.name.empty()) column.name = cursor.ColumnName(c);
    if (column.type == ftUnknown) column.type = cursor.DeclaredType(c);
    // Untyped expressions take the kind of their first value.
    if (column.type == ftUnknown && more) column.type = cursor.StoredType(c);
    if (column.type == ftUnknown) column.type = ftString;
  }
  DefineColumns(columns);
  origins_.clear();
  written_.clear();
  read_at_ = database.WriteCount();
  others_at_read_ = engine.OthersWriteMark();
  if (UpdateObject != nullptr) {
    for (int c = 0; c < count; ++c) {
      db::ColumnOrigin origin = cursor.Origin(c);
      // A column read through NVL, TRIM, TO_CHAR… of one stored column is
      // edited and saved as that column.
      if (origin.table.empty() && typed) origin = statement->columns[static_cast<size_t>(c)].source;
      // By the field that holds this column: a name read twice (an
      // expression "NVL(M.X, …) X" before an M.* that reads X again) gives
      // the later column a field of its own ("X_1"), which holds what was
      // read of the stored column.
      if (!origin.table.empty())
        origins_.push_back(Origin{Fields(c).FieldName(), std::move(origin.table),
                                  std::move(origin.column), std::move(origin.expression)});
    }
  }
  db::RowPacker packer;
  for (; more; more = cursor.Step()) {
    packer.Begin(count);
    for (int c = 0; c < count; ++c) cursor.Pack(c, packer);
    AppendFetched(packer.Packed());
  }
  registered_ = &database;
  database.RegisterDataSet(this);
}

void TQuery::InternalClose() {
  if (registered_) {
    if (TDatabase::FindDatabase(DatabaseName) == registered_) registered_->UnregisterDataSet(this);
    registered_ = nullptr;
  }
}

void TQuery::ExecSQL() {
  TDatabase& database = Database();
  db::Engine& engine = database.CheckedEngine();
  const std::string text = StatementText();
  const auto statement = engine.Translate(text);
  const std::vector<db::SqlValue> values = ValuesFor(statement->parameters);
  // A date parameter is stored by an insert or an update: only a day a
  // ledger can hold goes in, on either engine.
  if (statement->kind == db::StatementKind::Insert || statement->kind == db::StatementKind::Update)
    for (std::size_t i = 0; i < values.size(); ++i) {
      const TParam* param = CurrentParams().FindParam(statement->parameters[i]);
      const auto* iso = std::get_if<std::string>(&values[i]);
      if (param != nullptr && iso != nullptr &&
          (param->DataType == ftDate || param->DataType == ftDateTime) && !db::StorableDate(*iso))
        throw EDatabaseError(db::OutOfLedgerRange(param->Name, *iso), 0, text);
    }
  database.Trace(statement->kind == db::StatementKind::Block ? text : statement->sql, values);
  rows_affected_ = static_cast<int>(engine.Execute(*statement, values, text));
  if (statement->kind == db::StatementKind::Update)
    if (const auto target = db::ReadChangeTarget(text)) {
      std::vector<std::string> names;
      for (const auto& key : target->keys) names.push_back(key.parameter);
      NoteOwnWrite(database, *target, ValuesFor(names), 0);
    }
}

std::vector<db::SqlValue> TQuery::BindRecord(const std::vector<std::string>& names,
                                             const Record& record) const {
  const std::vector<db::SqlValue> old_values = OldValues(record);
  const std::vector<db::SqlValue> new_values = NewValues(record);
  const std::vector<db::SqlValue>& current = record.status == usDeleted ? old_values : new_values;
  std::vector<db::SqlValue> values;
  values.reserve(names.size());
  for (const auto& name : names) {
    const bool old = name.size() > 4 && db::SameName(std::string_view(name).substr(0, 4), "OLD_");
    const TField* field = old ? FindField(std::string_view(name).substr(4)) : nullptr;
    if (field && field->FieldKind() == fkData) {
      values.push_back(record.status == usInserted
                           ? db::SqlValue{}
                           : old_values[static_cast<size_t>(field->Index())]);
      continue;
    }
    field = FindField(name);
    values.push_back(field ? current[static_cast<size_t>(field->Index())] : db::SqlValue{});
  }
  return values;
}

namespace {

// The same stored value: a number read back whole is an integer, one typed in
// a real.
bool SameValue(const db::SqlValue& a, const db::SqlValue& b) {
  const auto number = [](const db::SqlValue& v) -> std::optional<double> {
    if (const auto* i = std::get_if<std::int64_t>(&v)) return static_cast<double>(*i);
    if (const auto* d = std::get_if<double>(&v)) return *d;
    return std::nullopt;
  };
  const auto x = number(a), y = number(b);
  if (x && y) return *x == *y;
  // An empty text is no value, as on the ERP's own server.
  const auto empty = [](const db::SqlValue& v) {
    const auto* text = std::get_if<std::string>(&v);
    return v.index() == 0 || (text != nullptr && text->empty());
  };
  if (empty(a) && empty(b)) return true;
  return a == b;
}

// A literal of a condition as the value it stands for.
db::SqlValue LiteralValue(const db::ChangeTarget::Key& key) {
  if (!key.parameter.empty()) return {};
  char* end = nullptr;
  const double number = std::strtod(key.literal.c_str(), &end);
  if (!key.literal.empty() && end == key.literal.c_str() + key.literal.size()) return number;
  return key.literal;
}

// Whether a row this program wrote, named by its key, may be the change's
// row; a write or change that names no key may be any row.
bool SameRow(const std::vector<std::pair<std::string, db::SqlValue>>& written,
             const db::ChangeTarget& target, const std::vector<db::SqlValue>& key) {
  if (written.empty() || target.keys.empty()) return true;
  return std::all_of(written.begin(), written.end(), [&](const auto& w) {
    for (std::size_t i = 0; i < target.keys.size(); ++i)
      if (db::SameName(target.keys[i].column, w.first) && SameValue(key[i], w.second)) return true;
    return false;
  });
}

}  // namespace

// The values of the change's key for this record, in the order of its terms.
std::vector<db::SqlValue> TQuery::KeyValues(const db::ChangeTarget& target,
                                            const Record& record) const {
  std::vector<std::string> names;
  for (const auto& key : target.keys) names.push_back(key.parameter);
  std::vector<db::SqlValue> values = BindRecord(names, record);
  for (std::size_t i = 0; i < target.keys.size(); ++i)
    if (target.keys[i].parameter.empty()) values[i] = LiteralValue(target.keys[i]);
  return values;
}

void TQuery::NoteOwnWrite(TDatabase& database, const db::ChangeTarget& target,
                          std::vector<db::SqlValue> key, std::uint64_t author) {
  TDatabase::OwnWrite write;
  write.author = author;
  write.table = target.table;
  write.columns = target.columns;
  for (std::size_t i = 0; i < target.keys.size(); ++i)
    write.key.emplace_back(target.keys[i].column, target.keys[i].parameter.empty()
                                                      ? LiteralValue(target.keys[i])
                                                      : std::move(key[i]));
  database.NoteWrite(std::move(write));
}

std::vector<TQuery::Checked> TQuery::CheckedColumns(const db::ChangeTarget& target,
                                                    TUpdateStatus status) const {
  std::vector<Checked> checked;
  for (const Origin& origin : origins_) {
    if (!db::SameName(origin.table, target.table)) continue;
    if (status == usModified &&
        std::none_of(target.columns.begin(), target.columns.end(),
                     [&](const std::string& set) { return db::SameName(set, origin.column); }))
      continue;
    const TField* field = FindField(origin.field);
    if (field == nullptr || field->FieldKind() != fkData) continue;
    checked.push_back({origin.column, field->Index(),
                       origin.expression.empty() ? origin.column : origin.expression});
  }
  return checked;
}

std::unique_ptr<db::Cursor> TQuery::ReadTarget(const db::ChangeTarget& target,
                                               const std::vector<Checked>& checked,
                                               const Record& record, bool as_written) {
  std::vector<std::string> columns;
  columns.reserve(checked.size());
  for (const Checked& c : checked) columns.push_back(c.read);
  TDatabase& database = Database();
  db::Engine& engine = database.CheckedEngine();
  const std::string text = db::LockingRead(target, columns);
  const auto statement = engine.Translate(text);
  std::vector<db::SqlValue> values;
  if (as_written) {
    // The row as it now stands: its key is the one just written.
    const std::vector<db::SqlValue> row = NewValues(record);
    for (const auto& name : statement->parameters) {
      const bool old = name.size() > 4 && db::SameName(std::string_view(name).substr(0, 4), "OLD_");
      const TField* field = FindField(old ? std::string_view(name).substr(4) : name);
      values.push_back(field && field->FieldKind() == fkData
                           ? row[static_cast<size_t>(field->Index())]
                           : db::SqlValue{});
    }
  } else {
    values = BindRecord(statement->parameters, record);
  }
  database.Trace(statement->sql, values);
  return engine.Open(*statement, values, text);
}

const TQuery::Written* TQuery::WrittenFor(const Record& record) const {
  const auto found = written_.find(record.id);
  if (found == written_.end()) return nullptr;
  // Only while the row's committed values are the ones that were written:
  // a save rolled back or a row read again leaves the snapshot behind.
  const std::vector<db::SqlValue> old_values = OldValues(record);
  const auto data = static_cast<std::ptrdiff_t>(DataFieldCount());
  for (const Written& written : found->second)
    if (std::equal(written.sent.begin(), written.sent.begin() + data, old_values.begin()))
      return &written;
  return nullptr;
}

// Another session may have written the row since it was read, or since this
// query last wrote it: the row is locked until the transaction ends and the
// columns this change would overwrite must still hold what this query last
// knew of them, or the change is refused.
void TQuery::CheckUnchanged(const std::string& oracle_sql, const Record& record) {
  if (origins_.empty() || record.status == usInserted) return;
  const Written* written = WrittenFor(record);
  // A row given as values, never read nor written by this query, has nothing to compare.
  if (record.packed == nullptr && written == nullptr) return;
  // No other connection has written since this query knew the row: any
  // difference is this program's own.
  const std::optional<std::int64_t> known_mark = written ? written->others : others_at_read_;
  if (known_mark && Database().CheckedEngine().OthersWriteMark() == known_mark) return;
  const std::optional<db::ChangeTarget> target = db::ReadChangeTarget(oracle_sql);
  if (!target) return;
  std::vector<Checked> checked = CheckedColumns(*target, record.status);
  // Of a row this query inserted, only what it read back after writing is known.
  if (record.packed == nullptr)
    std::erase_if(checked, [&](const Checked& c) { return !written->Find(c.read); });
  // What this program itself set in the row since it knew it is no other
  // user's work.
  const std::uint64_t known_at = written ? written->at : read_at_;
  const std::vector<db::SqlValue> key = KeyValues(*target, record);
  for (const TDatabase::OwnWrite& own : Database().OwnWrites()) {
    if (own.number <= known_at || own.author == saver_ || !db::SameName(own.table, target->table))
      continue;
    if (!SameRow(own.key, *target, key)) continue;
    std::erase_if(checked, [&](const Checked& c) {
      return std::any_of(own.columns.begin(), own.columns.end(),
                         [&](const std::string& set) { return db::SameName(set, c.column); });
    });
  }
  if (checked.empty()) return;
  const std::unique_ptr<db::Cursor> row = ReadTarget(*target, checked, record, false);
  bool same = row->Step();
  const std::vector<db::SqlValue> old_values = OldValues(record);
  const std::vector<db::SqlValue> new_values = NewValues(record);
  for (std::size_t i = 0; same && i < checked.size(); ++i) {
    db::SqlValue stored;
    row->Read(static_cast<int>(i), stored);
    const auto field = static_cast<size_t>(checked[i].field);
    const db::SqlValue* known = written ? written->Find(checked[i].read) : nullptr;
    // A column that already holds what this change writes loses nothing.
    same = SameValue(stored, known ? *known : old_values[field]) ||
           (record.status == usModified && SameValue(stored, new_values[field]));
  }
  if (!same)
    throw EDatabaseError(
        "Registro alterado ou excluído por outro usuário: " + target->table + " (SQLSTATE 40001)",
        1, oracle_sql);
}

const db::SqlValue* TQuery::Written::Find(const std::string& column) const {
  for (std::size_t i = 0; i < columns.size(); ++i)
    if (db::SameName(columns[i], column)) return &stored[i];
  return nullptr;
}

// What the database holds of the row just written becomes what the row's next
// save compares against: the statement's own expressions (NVL, TRUNC…) and
// the database's defaults may store other values than the ones sent.
void TQuery::RememberWritten(const Record& record) {
  if (origins_.empty() || UpdateObject == nullptr) return;
  if (record.status == usDeleted) {
    written_.erase(record.id);
    return;
  }
  const std::optional<db::ChangeTarget> target =
      db::ReadChangeTarget(db::ParseSQL(UpdateObject->ModifySQL.Text()).text);
  if (!target) return;
  const std::vector<Checked> checked = CheckedColumns(*target, usModified);
  if (checked.empty()) return;
  const std::unique_ptr<db::Cursor> row = ReadTarget(*target, checked, record, true);
  if (!row->Step()) return;
  Written written{NewValues(record),
                  {},
                  {},
                  Database().WriteCount(),
                  Database().CheckedEngine().OthersWriteMark()};
  for (std::size_t i = 0; i < checked.size(); ++i) {
    written.columns.push_back(checked[i].read);
    row->Read(static_cast<int>(i), written.stored.emplace_back());
  }
  // The last write, and the one before it for a save that is undone after
  // this apply.
  std::vector<Written>& kept = written_[record.id];
  if (kept.size() > 1) kept.erase(kept.begin());
  kept.push_back(std::move(written));
}

void TQuery::SendOne(const std::string& oracle_sql, const Record& record) {
  if (IsCommentOnly(oracle_sql)) return;
  TDatabase& database = Database();
  db::Engine& engine = database.CheckedEngine();
  const std::string text = db::ParseSQL(oracle_sql).text;
  const auto statement = engine.Translate(text);
  if (statement->kind == db::StatementKind::NoOp) return;
  if (record.status != usInserted) CheckUnchanged(text, record);
  const std::vector<db::SqlValue> values = BindRecord(statement->parameters, record);
  database.Trace(statement->kind == db::StatementKind::Block ? text : statement->sql, values);
  const std::int64_t affected = engine.Execute(*statement, values, text);
  // A block reports no count of its own; a plain statement must hit its one row.
  if (statement->kind != db::StatementKind::Block && affected != 1)
    throw EDatabaseError("Update failed", 0, oracle_sql);
  if (record.status == usModified)
    if (const auto target = db::ReadChangeTarget(text))
      NoteOwnWrite(database, *target, KeyValues(*target, record), saver_);
  RememberWritten(record);
}

void TQuery::SendChange(const Record& record, TUpdateStatus kind) {
  if (!UpdateObject) return;
  const TSQLLines& lines = kind == usInserted   ? UpdateObject->InsertSQL
                           : kind == usModified ? UpdateObject->ModifySQL
                                                : UpdateObject->DeleteSQL;
  SendOne(lines.Text(), record);
}

void TQuery::ApplyUpdates() {
  if (!CachedUpdates)
    throw EDatabaseError((Name.empty() ? std::string() : Name + ": ") +
                         "Atualizações em cache não estão habilitadas");
  CheckBrowseMode();
  if (!UpdatesPending()) return;
  if (!UpdateObject)
    throw EDatabaseError((Name.empty() ? std::string() : Name + ": ") +
                         "Não há objeto de atualização para gravar as alterações");
  TDatabase& database = Database();
  database.CheckedEngine();
  // A savepoint of its own: a failure undoes only this apply, inside the
  // caller's transaction or, without one, entirely.
  static std::atomic<int> counter{0};
  const std::string savepoint = "zumar_apply_" + std::to_string(++counter);
  database.Savepoint(savepoint);
  try {
    for (const Record* record : ChangeLog()) {
      const TSQLLines& lines = record->status == usInserted   ? UpdateObject->InsertSQL
                               : record->status == usModified ? UpdateObject->ModifySQL
                                                              : UpdateObject->DeleteSQL;
      SendOne(lines.Text(), *record);
    }
  } catch (...) {
    if (database.InTransaction()) {
      try {
        database.RollbackTo(savepoint);
        database.Release(savepoint);
      } catch (...) {
        // The original error is the one worth reporting.
      }
    }
    throw;
  }
  // A block that committed has already ended the savepoint with its transaction.
  if (database.InTransaction()) database.Release(savepoint);
}

void TQuery::MasterLink::Refresh() {
  if (!query_.Active() || !Active()) return;
  query_.master_bound_ = true;
  query_.DisableControls();
  try {
    query_.Close();
    query_.Open();
  } catch (...) {
    query_.EnableControls();
    throw;
  }
  query_.EnableControls();
}

void TQuery::MasterLink::ActiveChanged() {
  Refresh();
}
void TQuery::MasterLink::DataSetScrolled(int) {
  Refresh();
}
void TQuery::MasterLink::DataSetChanged() {
  Refresh();
}

}  // namespace zumar
