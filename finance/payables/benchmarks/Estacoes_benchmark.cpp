// Several workstations on one server: 1, 2, 4, 8, 16 and 32 clients, each a
// thread with a connection of its own, each opening a payable through the
// payable list's query and saving a change to it as the detail saves it (one
// transaction). Reports the operations per second of every client count and
// their ratio to one client's on the same data (vezes_um_cliente) and to half
// as many clients' (vezes_metade: 32 against 16 above 1), and the CPU each
// operation costs the server's sessions (cpu_servidor_ms) and this process,
// the clients' layers (cpu_cliente_ms): on a shared machine the times vary
// with the other work, the CPU per operation much less; each
// client changes a title of its own, so the ratio measures the server and
// the layers, not waits on one row. The server commits as a production
// server does (its commits wait for the disk), and holds the ERP demo with a
// plant's volume added: 1,000 contracts and 10,000 payables, and 5,000 and
// 50,000 (the second argument).
//
// The stations measured are at work: each has opened and saved its title a
// few times before (kAquecimento rounds), as a plant's workstations have
// long since done. A session's first runs of a statement are planned by the
// server one by one (its first, then five with their values) before it keeps
// one plan, and the list's statement takes tens of milliseconds to plan: at
// 32 stations the two seconds measured used to hold little else, so that
// more stations seemed to do less work. What those first rounds cost the
// server is reported apart, per station (cpu_servidor_inicio_ms).

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "erp/ErpDatabase.h"
#include "erp/testing/ListaVolume.h"
#include "erp/testing/Volume.h"
#include "finance/payables/Colunas.h"
#include "finance/payables/U_Titulo_Pagar.h"
#include "framework/U_ZUMAR.h"
#include "platform/db/Engine.h"
#include "platform/db/TDatabase.h"
#include "platform/db/TField.h"
#include "platform/db/TQuery.h"
#include "platform/db/TUpdateSQL.h"
#include "platform/db/tests/PgCluster.h"
#include "platform/ui/Application.h"

namespace {

using namespace zumar;

constexpr int kRodadas = 4;      // list-and-save rounds of each client per iteration
constexpr int kAquecimento = 8;  // rounds of each client before the measure: plans kept
constexpr int kClientes = 32;    // the most clients a run has, each with a title of its own

// The demo with the volume on the server, and the list's query as the list
// sends it for one title.
struct Demo {
  std::string conexao;
  std::string sql;
  TParams parametros;
  std::vector<double> titulos;  // one per client
};

std::unique_ptr<Demo> FazDemo(int volume) {
  testing::PgCluster* cluster = testing::PgCluster::Durable();
  if (cluster == nullptr) return nullptr;
  auto feito = std::make_unique<Demo>();
  feito->conexao = cluster->NewDatabase();
  erp::ErpDatabase erp = erp::ErpDatabase::CreateOnServer(feito->conexao, true, erp::kDemoDay);
  erp::testing::AddVolume(erp, volume);
  // A plant's server knows its tables' sizes (its autovacuum keeps their
  // statistics): the stations' statements are planned for the volume, and no
  // autovacuum's analysis of the new rows runs among the measured rounds.
  erp.Engine().ExecDirect("ANALYZE");
  const ZumarConnection descritor = erp.Descriptor();
  TDatabase database(kDataBase);
  database.SetConnection(&descritor);
  TF_Titulo_Pagar* lista = Create<TF_Titulo_Pagar>(&Application());
  TQuery& q = *lista->Q_TituloPagar;
  for (double chave : {0.0, 1.0}) {
    q.Close();
    q.ParamByName("chave").SetAsFloat(chave);
    q.ParamByName("empresa").SetAsFloat(0);
    q.ParamByName("aberto").SetAsString("S");
    q.ParamByName("liquidado").SetAsString("S");
    q.ParamByName("vencido").SetAsString("S");
    q.Open();
    if (chave != 0) break;
    for (q.First(); !q.Eof() && feito->titulos.size() < static_cast<std::size_t>(kClientes);
         q.Next())
      feito->titulos.push_back(q.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsFloat());
  }
  feito->sql = q.SQL.Text();
  feito->parametros = q.Params();
  q.Close();
  Free(lista);
  database.SetConnection(nullptr);
  return feito;
}

const Demo* Servidor(int volume) {
  static std::map<int, std::unique_ptr<Demo>> demos;
  auto& demo = demos[volume];
  if (demo == nullptr) demo = FazDemo(volume);
  return demo.get();
}

// A workstation: its connection, its database and the list's query over its title.
struct Cliente {
  Cliente(const Demo& demo, int numero)
      : erp(erp::ErpDatabase::OpenOnServer(demo.conexao)),
        descritor(erp.Descriptor()),
        database("Estacao_" + std::to_string(numero)) {
    erp.SetEmpresa(1);
    database.SetConnection(&descritor);
    titulos::PreencheUpdateSQL(update);
    q.DatabaseName = database.DatabaseName();
    q.SQL.SetText(demo.sql);
    q.Params().AssignValues(demo.parametros);
    q.ParamByName("chave").SetAsFloat(
        demo.titulos[static_cast<std::size_t>(numero) % demo.titulos.size()]);
    q.CachedUpdates = true;
    q.UpdateObject = &update;
  }
  ~Cliente() { database.SetConnection(nullptr); }

  void Rodada(int vez) {
    q.Close();
    q.Open();
    q.Edit();
    q.FieldByName("OBSERVACAO").SetAsString("RODADA " + std::to_string(vez));
    q.Post();
    database.StartTransaction();
    q.ApplyUpdates();
    database.Commit();
    q.CommitUpdates();
  }

  erp::ErpDatabase erp;
  ZumarConnection descritor;
  TDatabase database;
  TUpdateSQL update;
  TQuery q;
};

// Every station does its rounds in a thread of its own, all at once.
void Rodam(std::vector<std::unique_ptr<Cliente>>& estacoes, int rodadas) {
  std::vector<std::thread> threads;
  for (auto& estacao : estacoes)
    threads.emplace_back([&estacao, rodadas] {
      for (int vez = 0; vez < rodadas; ++vez) estacao->Rodada(vez);
    });
  for (auto& t : threads) t.join();
}

void BM_ListaEGravacaoPorClientes(benchmark::State& state) {
  const int volume = static_cast<int>(state.range(1));
  const Demo* demo = Servidor(volume);
  if (demo == nullptr || demo->titulos.empty()) {
    state.SkipWithError(testing::PgCluster::Reason().c_str());
    return;
  }
  const int clientes = static_cast<int>(state.range(0));
  // Made here, in one thread: the registry of databases is only read by the clients.
  std::vector<std::unique_ptr<Cliente>> estacoes;
  for (int c = 0; c < clientes; ++c) estacoes.push_back(std::make_unique<Cliente>(*demo, c));
  const auto cpu_servidor = [&estacoes] {
    double segundos = 0;
    for (auto& estacao : estacoes) segundos += erp::testing::CpuDaSessao(estacao->erp);
    return segundos;
  };
  const auto cpu_cliente = [] {
    timespec agora{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &agora);
    return static_cast<double>(agora.tv_sec) + static_cast<double>(agora.tv_nsec) * 1e-9;
  };
  const double servidor_inicio = cpu_servidor();
  Rodam(estacoes, kAquecimento);
  const double servidor_antes = cpu_servidor();
  const double cliente_antes = cpu_cliente();
  const auto inicio = std::chrono::steady_clock::now();
  for (auto _ : state) Rodam(estacoes, kRodadas);
  const std::chrono::duration<double> tempo = std::chrono::steady_clock::now() - inicio;
  const double cliente = cpu_cliente() - cliente_antes;
  const double servidor = cpu_servidor() - servidor_antes;
  const double operacoes = static_cast<double>(state.iterations()) * clientes * kRodadas;
  state.counters["operacoes"] = benchmark::Counter(operacoes, benchmark::Counter::kIsRate);
  state.counters["cpu_servidor_inicio_ms"] = 1000.0 * (servidor_antes - servidor_inicio) / clientes;
  if (operacoes > 0) {
    state.counters["cpu_servidor_ms"] = 1000.0 * servidor / operacoes;
    state.counters["cpu_cliente_ms"] = 1000.0 * cliente / operacoes;
  }
  // The throughput against one client's on the same volume, measured first.
  static std::map<int, double> um_cliente;
  const double por_segundo = operacoes / tempo.count();
  if (clientes == 1) um_cliente[volume] = por_segundo;
  if (um_cliente[volume] > 0) state.counters["vezes_um_cliente"] = por_segundo / um_cliente[volume];
  // And against half as many clients': above 1 while more stations still add throughput.
  static std::map<std::pair<int, int>, double> por_clientes;
  por_clientes[{volume, clientes}] = por_segundo;
  if (const double metade = por_clientes[{volume, clientes / 2}]; clientes > 1 && metade > 0)
    state.counters["vezes_metade"] = por_segundo / metade;
}

void ClientesEVolumes(benchmark::internal::Benchmark* benchmark) {
  for (int volume : {1000, 5000})
    for (int clientes = 1; clientes <= kClientes; clientes *= 2)
      benchmark->Args({clientes, volume});
}
BENCHMARK(BM_ListaEGravacaoPorClientes)
    ->Apply(ClientesEVolumes)
    ->ArgNames({"clientes", "volume"})
    ->MinTime(2.0)  // a commit waits for the shared disk: a few rounds alone say little
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
