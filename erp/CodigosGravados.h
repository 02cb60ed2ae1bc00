#pragma once

// The codes the screens compare stored columns against, and the check that
// refuses a database holding any other (an old 'B'/'L' layout kind, a sample
// bar code in a flag), so that the fault shows when the database is made or
// opened, not as a screen that finds nothing.

#include <span>
#include <string_view>

struct sqlite3;

namespace zumar::db {
class Engine;
}

namespace zumar::erp {

struct CodigoGravado {
  std::string_view tabela;  // as Oracle names it: "ZUMAR_FIN.CONFIG_BOLETO"
  std::string_view coluna;
  std::string_view valores;   // the SQL list of the known codes: "0, 1" or "'A', 'S'"
  std::string_view padrao;    // or the GLOB pattern every code follows: "COM[1-9]*"
  std::string_view condicao;  // the rows it applies to; empty for every row
};

std::span<const CodigoGravado> CodigosGravados();

// Throws ErpError naming the table, the column and the first unknown value.
// NULL is no code and always passes.
void VerificaCodigosGravados(sqlite3* db);
// The same check on either engine, in Oracle's dialect through the engine.
void VerificaCodigosGravados(db::Engine& engine);

}  // namespace zumar::erp
