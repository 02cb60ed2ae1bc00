#pragma once

#include <string>
#include <vector>

#include "platform/db/TDataSet.h"

namespace zumar::testing_ui {

// A dataset over fixed rows, for the data-aware controls' tests: the rows
// are given as SQL cells, changes stay in memory.
class TMemDataSet : public TDataSet {
 public:
  struct Column {
    std::string name;
    TFieldType type;
    int size = 0;  // a text's width, 0 unbounded
  };
  TMemDataSet(std::vector<Column> columns, std::vector<std::vector<db::SqlValue>> rows)
      : columns_(std::move(columns)), rows_(std::move(rows)) {}

 protected:
  void InternalOpen() override {
    std::vector<ColumnDef> defs;
    for (const auto& c : columns_) defs.push_back({c.name, c.type, c.size, 0, 0});
    DefineColumns(defs);
    for (const auto& row : rows_) NewRow() = row;
  }
  void SendChange(const Record&, TUpdateStatus) override {}

 private:
  std::vector<Column> columns_;
  std::vector<std::vector<db::SqlValue>> rows_;
};

}  // namespace zumar::testing_ui
