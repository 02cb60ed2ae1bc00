#pragma once
// The two ways the tests of the print routines print an export as the host
// does: inside the test process through the host's own print path, and
// `zumar-host print` run as a user runs it (the host and certpatch built side
// by side in one folder, which the tests name through ZUMAR_BIN_DIR). Both
// print on a fresh demo database and read the text pages back; the output
// files are removed.

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "erp/Fixture.h"
#include "host/certificate/PrintCommand.h"
#include "platform/db/TDatabase.h"
#include "platform/ui/ScriptedUser.h"

namespace zumar::teste {

inline std::string LeArquivo(const std::filesystem::path& arquivo) {
  std::ifstream entrada(arquivo, std::ios::binary);
  return {std::istreambuf_iterator<char>(entrada), std::istreambuf_iterator<char>()};
}

struct ImpressaoPeloHost {
  int status = -1;        // the host's exit status; -1 when it did not exit
  std::string mensagens;  // what it wrote to its output and error streams
  std::string paginas;    // the text file of the printed pages
};

// Prints one export through the host in `pasta`, with any further arguments
// (`--orders …`). The output files are named per process and export and are
// removed before returning.
inline ImpressaoPeloHost ImprimePeloHost(std::string_view pasta, std::string_view exportacao,
                                         std::string_view argumentos = {}) {
  const auto saida =
      (std::filesystem::temp_directory_path() /
       ("zumar_host_print_" + std::to_string(::getpid()) + "_" + std::string(exportacao)))
          .string();
  const std::string comando = std::string(pasta) + "/zumar-host print " + std::string(exportacao) +
                              " " + std::string(argumentos) + " --out '" + saida + "' 2>&1";
  ImpressaoPeloHost resultado;
  FILE* processo = ::popen(comando.c_str(), "r");
  if (processo == nullptr) return resultado;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, processo) != nullptr) resultado.mensagens += buffer;
  const int status = ::pclose(processo);
  resultado.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  resultado.paginas = LeArquivo(saida + ".txt");
  std::filesystem::remove(saida + ".txt");
  std::filesystem::remove(saida + ".pdf");
  return resultado;
}

// The host's print path in this process: the demo database, the library's
// connection "Data_Base" on the host's handle, a scripted user, and the
// messages of the host's error box collected in `caixas`.
class ImpressaoNoProcesso {
 public:
  ImpressaoNoProcesso() { biblioteca.SetHandle(fixture.db()); }

  struct Impressa {
    int paginas = 0;
    std::string texto;  // the text pages
    bool pdf = false;   // whether a PDF document was written

    // The text of page `pagina` (from 1); "" beyond the last.
    std::string Pagina(int pagina) const {
      std::size_t inicio = 0;
      for (int p = 1; p < pagina; ++p) {
        inicio = texto.find("\f\n", inicio);
        if (inicio == std::string::npos) return {};
        inicio += 2;
      }
      const auto fim = texto.find("\f\n", inicio);
      return texto.substr(inicio, fim == std::string::npos ? std::string::npos : fim - inicio);
    }
    // Line `linha` (from 1) of page `pagina` (from 1) as printed; "" beyond it.
    std::string Linha(int pagina, int linha) const {
      const auto pagina_texto = Pagina(pagina);
      std::size_t inicio = 0;
      for (int l = 1; l < linha; ++l) {
        inicio = pagina_texto.find('\n', inicio);
        if (inicio == std::string::npos) return {};
        ++inicio;
      }
      return pagina_texto.substr(inicio, pagina_texto.find('\n', inicio) - inicio);
    }
  };

  // Prints the export on `pedidos` (empty: the plant's demo orders) with the
  // form's fields the user typed, by the form's names.
  Impressa Imprime(const std::string& exportacao, const host::RotinaHost& rotina,
                   std::int32_t numero_certificado, std::vector<std::int64_t> pedidos = {},
                   const std::vector<std::string>& campos = {}) {
    const auto saida = std::filesystem::temp_directory_path() /
                       ("zumar_print_" + std::to_string(::getpid()) + "_" + exportacao);
    host::PedidoImpressao pedido{exportacao, std::move(pedidos), saida, numero_certificado};
    for (const auto& campo : campos) {
      pedido.campos.push_back(host::LeCampo(campo, host::ExportacaoAvulsa(exportacao)));
    }
    const auto resultado =
        host::ExecutaImpressao({ZumarSQLite, fixture.db()}, pedido, rotina,
                               [this](const std::string& m) { caixas.push_back(m); });
    Impressa impressa{resultado.paginas, LeArquivo(resultado.texto),
                      LeArquivo(resultado.pdf).rfind("%PDF", 0) == 0};
    std::filesystem::remove(resultado.texto);
    std::filesystem::remove(resultado.pdf);
    return impressa;
  }

  // TIPO_DOCUMENTO || NUMERO_DOCUMENTO of each entry lot, "-" when unstamped.
  std::string Lotes(std::initializer_list<int> lotes) {
    std::string texto;
    for (const int lote : lotes) {
      if (!texto.empty()) texto += ' ';
      texto += fixture
                   .Text(
                       "SELECT TIPO_DOCUMENTO || NUMERO_DOCUMENTO FROM ZUMAR_PCP__LOTE_ENTRADA "
                       "WHERE ID_LOTE_ENTRADA = " +
                       std::to_string(lote))
                   .value_or("-");
    }
    return texto;
  }

  erp::Fixture fixture{erp::Fixture::Data::Demo};
  TDatabase biblioteca{"Data_Base"};
  ScriptedUser usuario;
  std::vector<std::string> caixas;
};

}  // namespace zumar::teste
