// The cost of printing: a 200-row full-page certificate printed in process
// through the host's print path (form preparation, the routine, lot stamping,
// text and PDF), against cairo alone drawing the same page text into a PDF.

#include <benchmark/benchmark.h>
#include <cairo-pdf.h>
#include <cairo.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "erp/Fixture.h"
#include "host/certificate/PrintCommand.h"
#include "platform/db/TDatabase.h"
#include "platform/ui/ScriptedUser.h"
#include "printing/certificates/fullpage/CertificadosPaginaCheia.h"

namespace {

using namespace zumar;

constexpr int kLinhas = 200;
constexpr const char* kExportacao = "ex_impressao_certificado_sanitario_pemboral";

// The demo database with order 601 holding 200 items, each of a product of
// its own (copies of the order's first product) and with an entry lot of its
// own to stamp.
void CertificadoDeDuzentasLinhas(erp::Fixture& fixture) {
  const std::string n = std::to_string(kLinhas);
  fixture.Exec(
      "CREATE TEMP TABLE MODELO AS SELECT * FROM ZUMAR_VEN__PRODUTO WHERE "
      "SEQUENCIAL_PRODUTO = (SELECT SEQUENCIAL_PRODUTO FROM ZUMAR_VEN__ITEM_PEDIDO WHERE "
      "SEQUENCIAL_PEDIDO = 601 ORDER BY SEQUENCIAL_ITEM_PEDIDO LIMIT 1)");
  fixture.Exec("WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < " + n +
               ") INSERT INTO ZUMAR_VEN__PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, COMESTIVEL, "
               "DESCRICAO_CERTIFICADO, DESCRICAO_FATURAMENTO, ESPECIE_VOLUME, SIF, UNIDADE) "
               "SELECT 900000 + I, CODIGO_PRODUTO, COMESTIVEL, DESCRICAO_CERTIFICADO, "
               "DESCRICAO_FATURAMENTO, ESPECIE_VOLUME, SIF, UNIDADE FROM MODELO, N");
  fixture.Exec("WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < " + n +
               ") INSERT INTO ZUMAR_VEN__ITEM_PEDIDO SELECT 900000 + I, SEQUENCIAL_PEDIDO, "
               "900000 + I, QUANTIDADE, PESO FROM N, (SELECT * FROM ZUMAR_VEN__ITEM_PEDIDO "
               "WHERE SEQUENCIAL_PEDIDO = 601 ORDER BY SEQUENCIAL_ITEM_PEDIDO LIMIT 1)");
  fixture.Exec(
      "DELETE FROM ZUMAR_VEN__ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = 601 AND "
      "SEQUENCIAL_ITEM_PEDIDO < 900000");
  fixture.Exec(
      "INSERT INTO ZUMAR_VEN__ITEM_PEDIDO_LOTE SELECT SEQUENCIAL_ITEM_PEDIDO, "
      "SEQUENCIAL_ITEM_PEDIDO FROM ZUMAR_VEN__ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO > 900000");
  fixture.Exec(
      "INSERT INTO ZUMAR_PCP__LOTE_ENTRADA (ID_LOTE_ENTRADA, CODIGO_SIF, ID_ITEM_PEDIDO_LOTE) "
      "SELECT IPL.ID_ITEM_PEDIDO_LOTE, (SELECT CAST(E.SIF AS TEXT) FROM ZUMAR_FIS__EMPRESA E, "
      "ZUMAR_VEN__PEDIDO P WHERE P.SEQUENCIAL_PEDIDO = 601 AND E.CODIGO_EMPRESA = "
      "P.CODIGO_EMPRESA), IPL.ID_ITEM_PEDIDO_LOTE FROM ZUMAR_VEN__ITEM_PEDIDO_LOTE IPL WHERE "
      "IPL.ID_ITEM_PEDIDO_LOTE > 900000");
}

std::string LeArquivo(const std::filesystem::path& arquivo) {
  std::ifstream entrada(arquivo, std::ios::binary);
  return {std::istreambuf_iterator<char>(entrada), std::istreambuf_iterator<char>()};
}

std::filesystem::path Saida(const char* nome) {
  return std::filesystem::temp_directory_path() /
         ("zumar_bench_" + std::to_string(::getpid()) + "_" + nome);
}

double cairo_segundos = 0;  // cairo's drawing of the 200 rows, once measured
double cairo_cpu = 0;       // the same in CPU time

double CpuDoProcesso() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// CPU time of the children that ended, theirs and their own children's.
double CpuDosFilhos() {
  rusage uso{};
  getrusage(RUSAGE_CHILDREN, &uso);
  auto segundos = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
  };
  return segundos(uso.ru_utime) + segundos(uso.ru_stime);
}

host::ResultadoImpressao Imprime(erp::Fixture& fixture) {
  host::PedidoImpressao pedido{kExportacao, {601}, Saida("certificado"), 1};
  return host::ExecutaImpressao({ZumarSQLite, fixture.db()}, pedido,
                                {&ImprimeCertificadoSanitarioPemboral, nullptr},
                                [](const std::string&) {});
}

void BM_ImprimeCertificadoPeloHost(benchmark::State& state) {
  erp::Fixture fixture(erp::Fixture::Data::Demo);
  CertificadoDeDuzentasLinhas(fixture);
  TDatabase biblioteca("Data_Base");
  biblioteca.SetHandle(fixture.db());
  ScriptedUser usuario;
  int paginas = 0;
  for (auto _ : state) paginas = Imprime(fixture).paginas;
  state.counters["paginas"] = paginas;
}
BENCHMARK(BM_ImprimeCertificadoPeloHost)->Unit(benchmark::kMillisecond);

// The same pages' text, line by line, drawn by cairo into a PDF.
void BM_CairoDesenhaOMesmoTexto(benchmark::State& state) {
  std::string texto;
  {
    erp::Fixture fixture(erp::Fixture::Data::Demo);
    CertificadoDeDuzentasLinhas(fixture);
    TDatabase biblioteca("Data_Base");
    biblioteca.SetHandle(fixture.db());
    ScriptedUser usuario;
    const auto resultado = Imprime(fixture);
    texto = LeArquivo(resultado.texto);
    std::filesystem::remove(resultado.texto);
    std::filesystem::remove(resultado.pdf);
  }
  const auto pdf = Saida("cairo.pdf");
  const double cpu = CpuDoProcesso();
  const auto inicio = std::chrono::steady_clock::now();
  for (auto _ : state) {
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> superficie(
        cairo_pdf_surface_create(pdf.c_str(), 612, 1008), &cairo_surface_destroy);
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr(cairo_create(superficie.get()),
                                                          &cairo_destroy);
    cairo_select_font_face(cr.get(), "monospace", CAIRO_FONT_SLANT_NORMAL,
                           CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr.get(), 6.0);
    double y = 18;
    std::size_t inicio = 0;
    while (inicio < texto.size()) {
      auto fim = texto.find('\n', inicio);
      if (fim == std::string::npos) fim = texto.size();
      const std::string linha = texto.substr(inicio, fim - inicio);
      if (linha == "\f") {
        cairo_show_page(cr.get());
        y = 18;
      } else {
        cairo_move_to(cr.get(), 18, y);
        cairo_show_text(cr.get(), linha.c_str());
        y += 12;
      }
      inicio = fim + 1;
    }
    cairo_show_page(cr.get());
    cr.reset();
    cairo_surface_finish(superficie.get());
  }
  if (state.iterations() > 0) {
    const double n = static_cast<double>(state.iterations());
    cairo_segundos =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count() / n;
    cairo_cpu = (CpuDoProcesso() - cpu) / n;
  }
  std::filesystem::remove(pdf);
}
BENCHMARK(BM_CairoDesenhaOMesmoTexto)->Unit(benchmark::kMillisecond);

// The same certificate printed by `zumar-host print`, a process of its own
// whose library is a guest on the host's connection, beside the same print
// of the demo's order as it ships (the run's fixed cost: loading, opening,
// one page). The 200-row run reports what it costs beyond the fixed one
// against cairo drawing the same text (`vezes_cairo`), and the same in CPU
// time (`vezes_cairo_cpu`: the processes' own against cairo's), which a
// machine shared with other work leaves nearly as it is.
int ImprimePeloProcesso(const std::filesystem::path& banco, const std::filesystem::path& saida) {
  const auto host = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "zumar-host";
  const std::string comando = "'" + host.string() + "' print " + kExportacao +
                              " --orders 601 --db '" + banco.string() + "' --out '" +
                              saida.string() + "' > /dev/null 2>&1";
  return std::system(comando.c_str());
}

void BM_ZumarHostImprimeCertificado(benchmark::State& state) {
  const bool duzentas = state.range(0) == 1;
  erp::Fixture fixture(erp::Fixture::Data::Demo, erp::Fixture::Storage::TempFile);
  if (duzentas) CertificadoDeDuzentasLinhas(fixture);
  const auto saida = Saida(duzentas ? "processo_200" : "processo_demo");
  const double cpu = CpuDosFilhos();
  const auto inicio = std::chrono::steady_clock::now();
  for (auto _ : state) {
    if (ImprimePeloProcesso(fixture.path(), saida) != 0) {
      state.SkipWithError("zumar-host print falhou");
      break;
    }
  }
  const double segundos =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count() /
      static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
  const double segundos_cpu =
      (CpuDosFilhos() - cpu) /
      static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
  state.counters["cpu_ms"] = 1000.0 * segundos_cpu;
  static double demo_segundos = 0;
  static double demo_cpu = 0;
  if (!duzentas) {
    demo_segundos = segundos;
    demo_cpu = segundos_cpu;
  }
  if (duzentas && demo_segundos > 0 && cairo_segundos > 0)
    state.counters["vezes_cairo"] = (segundos - demo_segundos) / cairo_segundos;
  if (duzentas && demo_cpu > 0 && cairo_cpu > 0)
    state.counters["vezes_cairo_cpu"] = (segundos_cpu - demo_cpu) / cairo_cpu;
  for (const char* extensao : {".txt", ".pdf"}) std::filesystem::remove(saida.string() + extensao);
}
BENCHMARK(BM_ZumarHostImprimeCertificado)
    ->Arg(0)
    ->Arg(1)
    ->ArgNames({"duzentas"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
