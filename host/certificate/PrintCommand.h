#pragma once
// One print of a certpatch print entry point, end to end, as the host does it:
// the certificate form prepared on the ERP database inside a transaction, the
// report opened, the routine called with the host's form variable, the pages
// written to FILE.txt and FILE.pdf, the transaction committed.
//
// Errors: whatever the routine throws (its silent abort included) propagates
// after the transaction is rolled back and nothing is written; dataset errors
// of the preparation throw EDatabaseError; a file that cannot be written
// throws std::runtime_error.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "host/certificate/CamposFormulario.h"
#include "zumar/connection.h"
#include "zumar/exports.h"

namespace zumar::host {

struct PedidoImpressao {
  std::string exportacao;
  std::vector<std::int64_t> pedidos;  // empty: the demo orders of the export's plant
  std::filesystem::path saida;        // FILE: FILE.txt and FILE.pdf are written
  std::int32_t numero_certificado = 1;
  std::vector<CampoDefinido> campos;  // what the user typed on the form, set after the preparation
};

struct ResultadoImpressao {
  int paginas = 0;
  std::filesystem::path texto;
  std::filesystem::path pdf;
};

// The routine the entry point runs (one of the two, by the export's form).
struct RotinaHost {
  PrintCertificadoFn certificado = nullptr;
  PrintCertificadoAvulsaFn avulsa = nullptr;
};

// True for the two exports that take the stand-alone form.
bool ExportacaoAvulsa(std::string_view exportacao);

// The demo orders that show an export's plant: the branch's order for the
// Bracunha plants, the head office's export orders for the others.
std::vector<std::int64_t> PedidosDemonstracao(std::string_view exportacao);

// Runs one print on the host's connection, named by its descriptor (SQLite or
// PostgreSQL; the preparation's statements are written once, in the Oracle
// dialect, and translated for the engine). `caixa_erro` is the host's error
// box (the report kit's refusals when no error event is set).
ResultadoImpressao ExecutaImpressao(const ZumarConnection& conexao, const PedidoImpressao& pedido,
                                    const RotinaHost& rotina,
                                    std::function<void(const std::string&)> caixa_erro);

// `zumar-host print EXPORT [--orders N,…] [--set NAME=VALUE …] --out FILE
// [--db PATH | --pg CONNINFO]`: loads certpatch beside the host, hands it the
// database (the ERP on the PostgreSQL server CONNINFO names, libpq's
// environment when it is empty; the database file; or the demo database in
// memory), sets the form's fields the user named and prints; a message box
// the routine shows is written to the error stream as the user would have
// seen it. The connection string is never written anywhere. Returns the exit
// status: 0 printed, 1 cancelled or failed, 2 a command line it cannot run.
int ComandoImprime(const std::vector<std::string>& argumentos);

}  // namespace zumar::host
