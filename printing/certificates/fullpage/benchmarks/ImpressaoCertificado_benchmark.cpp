// The cost of printing: a 200-row full-page certificate printed through the
// host's print path (form preparation, the routine, lot stamping, text and
// PDF), in this process and by `zumar-host print`, beyond the same print of a
// one-line order, against cairo alone drawing the same page text into a PDF.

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
#include <optional>
#include <string>
#include <vector>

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

constexpr std::int64_t kPedidoDeUmaLinha = 602;  // the demo's order of one product line

host::ResultadoImpressao Imprime(erp::Fixture& fixture, std::int64_t numero = 601) {
  host::PedidoImpressao pedido{kExportacao, {numero}, Saida("certificado"), 1};
  return host::ExecutaImpressao({ZumarSQLite, fixture.db()}, pedido,
                                {&ImprimeCertificadoSanitarioPemboral, nullptr},
                                [](const std::string&) {});
}

double CpuDaThread() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

double Mediana(std::vector<double> valores) {
  if (valores.empty()) return 0;
  const auto meio = valores.begin() + static_cast<std::ptrdiff_t>(valores.size() / 2);
  std::nth_element(valores.begin(), meio, valores.end());
  return *meio;
}

// Draws the text of a print, line by line, with cairo into a PDF: one page
// per form feed, one text call per line, monospace 6 pt.
void DesenhaComCairo(const std::string& texto, const std::filesystem::path& pdf) {
  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> superficie(
      cairo_pdf_surface_create(pdf.c_str(), 612, 1008), &cairo_surface_destroy);
  std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr(cairo_create(superficie.get()),
                                                        &cairo_destroy);
  cairo_select_font_face(cr.get(), "monospace", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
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
  for (auto _ : state) DesenhaComCairo(texto, pdf);
  if (state.iterations() > 0) {
    const double n = static_cast<double>(state.iterations());
    cairo_segundos =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count() / n;
    cairo_cpu = (CpuDoProcesso() - cpu) / n;
  }
  std::filesystem::remove(pdf);
}
BENCHMARK(BM_CairoDesenhaOMesmoTexto)->Unit(benchmark::kMillisecond);

// The host's print path in this process (form preparation, the routine, lot
// stamping, text and PDF) on a file as the host opens it: the 200-row
// certificate, the one-line order of the same database and cairo's drawing of
// the 200-row text, in turn, so that the three share the machine's load of
// the moment. What the 200 rows cost beyond the one-line print, in this
// thread's CPU time, against cairo's drawing (`vezes_cairo_cpu`, the median
// of the rounds).
void BM_ImprimeCertificadoPeloHost(benchmark::State& state) {
  erp::Fixture fixture(erp::Fixture::Data::Demo, erp::Fixture::Storage::TempFile);
  CertificadoDeDuzentasLinhas(fixture);
  TDatabase biblioteca("Data_Base");
  biblioteca.SetHandle(fixture.db());
  ScriptedUser usuario;
  const auto pdf = Saida("cairo_rodada.pdf");
  int paginas = 0;
  std::vector<double> vezes;
  for (auto _ : state) {
    const double inicio = CpuDaThread();
    const auto resultado = Imprime(fixture);
    const double duzentas = CpuDaThread() - inicio;
    state.PauseTiming();
    paginas = resultado.paginas;
    const std::string texto = LeArquivo(resultado.texto);
    double marca = CpuDaThread();
    Imprime(fixture, kPedidoDeUmaLinha);
    const double uma = CpuDaThread() - marca;
    marca = CpuDaThread();
    DesenhaComCairo(texto, pdf);
    const double cairo = CpuDaThread() - marca;
    if (cairo > 0) vezes.push_back((duzentas - uma) / cairo);
    state.ResumeTiming();
  }
  state.counters["paginas"] = paginas;
  state.counters["vezes_cairo_cpu"] = Mediana(vezes);
  std::filesystem::remove(pdf);
}
BENCHMARK(BM_ImprimeCertificadoPeloHost)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The same certificate printed by `zumar-host print`, a process of its own
// whose library is a guest on the host's connection, beside the same print
// of the demo's order as it ships (the run's fixed cost: loading, opening,
// one page). The 200-row run prints the demo's order right after each of its
// own prints, so that a change in the machine's load between the two falls
// on both alike, and reports what it costs beyond the fixed one (the median
// of those pairs) against cairo drawing the same text (`vezes_cairo`), and
// the same in CPU time (`vezes_cairo_cpu`: the processes' own against
// cairo's), which a machine shared with other work leaves nearly as it is.
int ImprimePeloProcesso(const std::filesystem::path& banco, const std::filesystem::path& saida) {
  const auto host = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "zumar-host";
  const std::string comando = "'" + host.string() + "' print " + kExportacao +
                              " --orders 601 --db '" + banco.string() + "' --out '" +
                              saida.string() + "' > /dev/null 2>&1";
  return std::system(comando.c_str());
}

struct Medida {
  bool ok = false;
  double segundos = 0;
  double cpu = 0;  // the process's own and its children's
};

Medida MedeProcesso(const std::filesystem::path& banco, const std::filesystem::path& saida) {
  const double cpu = CpuDosFilhos();
  const auto inicio = std::chrono::steady_clock::now();
  const bool ok = ImprimePeloProcesso(banco, saida) == 0;
  return {ok, std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count(),
          CpuDosFilhos() - cpu};
}

void BM_ZumarHostImprimeCertificado(benchmark::State& state) {
  const bool duzentas = state.range(0) == 1;
  erp::Fixture demo(erp::Fixture::Data::Demo, erp::Fixture::Storage::TempFile);
  std::optional<erp::Fixture> grande;
  if (duzentas) {
    grande.emplace(erp::Fixture::Data::Demo, erp::Fixture::Storage::TempFile);
    CertificadoDeDuzentasLinhas(*grande);
  }
  const auto saida = Saida(duzentas ? "processo_200" : "processo_demo");
  const auto saida_demo = Saida("processo_fixo");
  std::vector<double> a_mais, a_mais_cpu;
  double cpu_total = 0;
  for (auto _ : state) {
    const Medida medida = MedeProcesso(duzentas ? grande->path() : demo.path(), saida);
    const Medida fixo = duzentas ? MedeProcesso(demo.path(), saida_demo) : Medida{true};
    if (!medida.ok || !fixo.ok) {
      state.SkipWithError("zumar-host print falhou");
      break;
    }
    state.SetIterationTime(medida.segundos);
    cpu_total += medida.cpu;
    a_mais.push_back(medida.segundos - fixo.segundos);
    a_mais_cpu.push_back(medida.cpu - fixo.cpu);
  }
  state.counters["cpu_ms"] =
      1000.0 * cpu_total /
      static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
  if (duzentas && cairo_segundos > 0)
    state.counters["vezes_cairo"] = Mediana(a_mais) / cairo_segundos;
  if (duzentas && cairo_cpu > 0)
    state.counters["vezes_cairo_cpu"] = Mediana(a_mais_cpu) / cairo_cpu;
  for (const auto& arquivo : {saida, saida_demo})
    for (const char* extensao : {".txt", ".pdf"})
      std::filesystem::remove(arquivo.string() + extensao);
}
// Enough pairs for their median to stand still on a busy machine.
BENCHMARK(BM_ZumarHostImprimeCertificado)
    ->Arg(0)
    ->Arg(1)
    ->ArgNames({"duzentas"})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0)
    ->UseManualTime();

}  // namespace
