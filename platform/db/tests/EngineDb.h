#pragma once
// A fresh database on either engine, for tests that run the same table of
// statements on both: an in-memory SQLite database, or a database of its own
// on the private PostgreSQL cluster. Tables are declared with Oracle's types
// and named as the system names them ("T.N"); statements are Oracle's and
// go through the engine's translation; results read back as text, NULL as
// "<NULL>", numbers as the embedded engine writes them.

#include <memory>
#include <string>
#include <vector>

#include "platform/db/Engine.h"

namespace zumar::testing {

enum class EngineKind { SQLite, PostgreSQL };

std::string EngineName(EngineKind kind);
// A value as the rows of these tests show it: NULL as "<NULL>", a real as
// SQLite writes it, a date as ISO text.
std::string ValueText(const db::SqlValue& value);

class EngineDb {
 public:
  // Throws when the engine cannot be reached; use Available() first.
  explicit EngineDb(EngineKind kind);
  ~EngineDb();
  EngineDb(const EngineDb&) = delete;
  EngineDb& operator=(const EngineDb&) = delete;

  // Whether the engine can run here; when not, `reason` says why.
  static bool Available(EngineKind kind, std::string& reason);

  EngineKind Kind() const { return kind_; }
  db::Engine& Engine() { return *engine_; }

  // "T.N" with columns "V NUMBER(4), NOME VARCHAR2(10)".
  void CreateTable(const std::string& name, const std::string& columns);
  void CreateSequence(const std::string& name, std::int64_t start);
  void CreateUniqueIndex(const std::string& table, const std::string& column);

  std::int64_t Exec(const std::string& oracle_sql, const std::vector<db::SqlValue>& values = {});
  // Each row as its fields joined by "|".
  std::vector<std::string> Rows(const std::string& oracle_sql,
                                const std::vector<db::SqlValue>& values = {});
  std::string Value(const std::string& oracle_sql);

 private:
  EngineKind kind_;
  void* sqlite_ = nullptr;  // the in-memory database of the SQLite kind
  std::unique_ptr<db::Engine> engine_;
};

// Names a TEST_P instance by its engine.
struct EngineNamer {
  template <typename Param>
  std::string operator()(const Param& info) const {
    return EngineName(info.param);
  }
};

}  // namespace zumar::testing
