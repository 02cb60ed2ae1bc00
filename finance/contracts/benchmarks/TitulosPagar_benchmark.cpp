// What a plant's volume costs the contract's payables: a new payable added to
// contract 2026/0002 from its tab "Títulos a Pagar" and saved, and its
// automatic payable opened, on the demo enlarged by the volume fixture at
// N = 1,000 and 5,000 (10,000 and 50,000 payables), on SQLite and on the
// tests' private PostgreSQL cluster. Each run at 5,000 reports its time
// against the same action at 1,000 (`vezes_1000`): the action must not grow
// with the number of payables.

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <string>

#include "erp/ErpDatabase.h"
#include "erp/testing/ListaVolume.h"
#include "finance/contracts/U_ContratoCambio.h"
#include "finance/contracts/U_ContratoCambioDetalhe.h"
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "framework/Pesquisa/PesquisasGlobais.h"
#include "framework/U_ZUMAR.h"
#include "platform/base/TDateTime.h"
#include "platform/db/TDatabase.h"
#include "platform/db/TQuery.h"
#include "platform/ui/Application.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/CxEditors.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ScriptedUser.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/User.h"

namespace {

using namespace zumar;

enum Motor { kSQLite = 0, kPostgreSQL = 1 };
constexpr int kContrato = 2;  // the demo's ACC contract, with its automatic payable 6

// The contract list and the contract's detail open on its payables' tab, as
// the user reaches it; the step runs inside the detail.
template <typename Passo>
void NaAbaDoContrato(erp::ErpDatabase& banco, Passo passo) {
  const ZumarConnection descritor = banco.Descriptor();
  TDatabase database(kDataBase);
  database.SetConnection(&descritor);
  CriaPesquisasGlobais(&Application());
  {
    ScriptedUser usuario;
    auto* lista = Create<TF_ContratoCambio>(&Application());
    lista->Show();
    lista->edtDataInicial->SetDate(EncodeDate(2026, 10, 1));
    lista->edtDataFinal->SetDate(EncodeDate(2026, 12, 31));
    user::Choose(lista->cbxTipoPeriodo, 0);
    lista->DBLookupComboBox1->Choose(Variant(1));
    if (lista->MainTable->Locate("ID_CONTRATO_CAMBIO", Variant(kContrato))) {
      usuario.OnModal("TF_ContratoCambioDetalhe", [&](TCustomForm&) {
        TF_ContratoCambioDetalhe& d = *lista->F_ContratoCambioDetalhe;
        user::SelectPage(d.PageControl1, d.TabTitulosPagarDesagio);
        passo(d, usuario);
        if (d.MainTable->State() != dsBrowse) d.MainTable->Cancel();
      });
      user::Click(lista->B_Altera);
    }
  }
  LiberaPesquisasGlobais();
  Application().Reset();
  database.SetConnection(nullptr);
}

// Times the action per iteration and, at 5,000, its ratio to the run at 1,000.
template <typename Acao>
void Mede(benchmark::State& state, const std::string& acaoNome, Acao acao) {
  const Motor motor = static_cast<Motor>(state.range(0));
  const int n = static_cast<int>(state.range(1));
  std::string motivo;
  erp::ErpDatabase* banco = erp::testing::BancoDeVolume(motor, n, motivo);
  if (banco == nullptr) {
    state.SkipWithError(motivo.c_str());
    return;
  }
  double segundos = 0;
  NaAbaDoContrato(*banco, [&](TF_ContratoCambioDetalhe& d, ScriptedUser& usuario) {
    for (auto _ : state) {
      const auto inicio = std::chrono::steady_clock::now();
      acao(d, usuario);
      segundos += std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    }
  });
  if (state.iterations() == 0) return;
  const double media = segundos / static_cast<double>(state.iterations());
  static std::map<std::string, double> aMil;
  const std::string nome = acaoNome + "/" + std::to_string(static_cast<int>(motor));
  if (n == 1000) aMil[nome] = media;
  if (n != 1000 && aMil.count(nome) != 0) state.counters["vezes_1000"] = media / aMil[nome];
  state.counters["titulos"] = 10.0 * n;
}

void BM_NovoTituloDoContrato(benchmark::State& state) {
  Mede(state, "novo", [](TF_ContratoCambioDetalhe& d, ScriptedUser& usuario) {
    usuario.OnModal("TF_Titulo_Pagar_Detalhe",
                    [](TCustomForm&) { user::Click(F_Titulo_Pagar_Detalhe->B_Grava); });
    d.btnTitulosPagarDesagioAdicionarClick(nullptr);
  });
}

void BM_TituloAutomaticoDoContratoAberto(benchmark::State& state) {
  Mede(state, "aberto", [](TF_ContratoCambioDetalhe& d, ScriptedUser& usuario) {
    d.Q_TitulosPagarDesagio->First();  // the automatic payable comes first
    usuario.OnModal("TF_Titulo_Pagar_Detalhe", [](TCustomForm&) {});
    d.btnTitulosPagarDesagioAlterarClick(nullptr);
  });
}

void Tamanhos(benchmark::internal::Benchmark* b) {
  for (int motor : {kSQLite, kPostgreSQL})
    for (int n : {1000, 5000}) b->Args({motor, n});
  b->ArgNames({"motor", "n"})->Unit(benchmark::kMillisecond)->UseRealTime();
}
BENCHMARK(BM_NovoTituloDoContrato)->Apply(Tamanhos);
BENCHMARK(BM_TituloAutomaticoDoContratoAberto)->Apply(Tamanhos);

}  // namespace
