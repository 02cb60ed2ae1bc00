#pragma once
// What a list screen costs on the enlarged demo, against its own statement run
// straight on the engine, for the list benchmarks.
//
//   std::string motivo;
//   erp::ErpDatabase* banco = erp::testing::BancoDeVolume(1, 5000, motivo);
//   ... show the list ...
//   erp::testing::LeituraDireta direta(*lista->MainTable);  // its text and values as opened
//   direta.Le();        // opens and steps every row, reading every column
//
// BancoDeVolume makes each engine's enlarged demo once per program (0 the
// embedded SQLite, 1 the tests' private PostgreSQL cluster) and keeps it to
// the process's end, after the forms that used it, with the server's
// statistics gathered as a plant's server keeps them; nullptr, with the
// reason, when the cluster cannot run here. LeituraDireta translates the query's text
// once, as a program that prepares its statement once would, and binds the
// values the query's parameters hold when it is made.
// Errors: what the engine refuses (EDatabaseError, ErpError).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "erp/ErpDatabase.h"
#include "platform/db/DBTypes.h"

namespace zumar {
class TQuery;
namespace db {
class Cursor;
class Engine;
struct Translated;
}  // namespace db
}  // namespace zumar

namespace zumar::erp::testing {

ErpDatabase* BancoDeVolume(int motor, int n, std::string& motivo);

// The CPU time, in seconds, the server has spent so far on the session of the
// database's connection (its process's user and system time, as the kernel
// counts it in ticks); 0 on the embedded engine.
double CpuDaSessao(ErpDatabase& banco);

class LeituraDireta {
 public:
  explicit LeituraDireta(TQuery& query);
  ~LeituraDireta();
  LeituraDireta(const LeituraDireta&) = delete;
  LeituraDireta& operator=(const LeituraDireta&) = delete;

  // Opens the statement and reads every row to the end; returns the rows read.
  std::int64_t Le();
  // Page by page: opens the statement anew when none is open, then reads up to
  // `linhas` rows; returns the rows read (fewer at the end, which closes it).
  std::int64_t LePagina(int linhas);

 private:
  std::int64_t Passos(std::int64_t limite);
  db::Engine& engine_;
  std::string texto_;
  std::shared_ptr<const db::Translated> traduzido_;
  std::vector<db::SqlValue> valores_;
  std::unique_ptr<db::Cursor> aberto_;
};

}  // namespace zumar::erp::testing
