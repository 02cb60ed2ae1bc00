// Several workstations on one database, each a process of its own with its
// own connection, as hosts are: on the tests' private server and on one
// shared file. A payable opened from a contract's "Títulos a Pagar" stores
// nothing by being shown; its save is refused when another workstation
// changed the payable meanwhile, and the other's change stands. Payables
// added to one contract at once never share a number.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "erp/ErpDatabase.h"
#include "erp/PastaTemporaria.h"
#include "erp/testing/ErpDb.h"
#include "finance/contracts/U_ContratoCambio.h"
#include "finance/contracts/U_ContratoCambioDetalhe.h"
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "framework/Pesquisa/PesquisasGlobais.h"
#include "framework/U_ZUMAR.h"
#include "platform/base/Strings.h"
#include "platform/db/TDatabase.h"
#include "platform/db/TQuery.h"
#include "platform/db/oracle/Oracle.h"
#include "platform/ui/Application.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/CxEditors.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ScriptedUser.h"
#include "platform/ui/User.h"

namespace zumar::testing {
namespace {

using erp::testing::EngineKind;
using erp::testing::ErpDb;

// The shared database: a file the parent made, or the server's copy.
struct Banco {
  EngineKind engine;
  std::string lugar;  // the file's path or the connection string
};

erp::ErpDatabase Abre(const Banco& banco) {
  erp::ErpDatabase erp = banco.engine == EngineKind::SQLite
                             ? erp::ErpDatabase::Open(banco.lugar)
                             : erp::ErpDatabase::OpenOnServer(banco.lugar);
  oracle::SessionSettings sessao;
  sessao.user = "ZUMAR";
  sessao.uid = 1;
  erp.Engine().SetSession(sessao);
  erp.SetEmpresa(1);
  return erp;
}

// The system's text for a technical message, as the error window asks it.
std::string MensagemDoSistema(const std::string& tecnica) {
  TQuery q(kDataBase);
  q.SQL.Add("select ZUMAR.pkg_erro.mensagem_erro(:1) mensagem from dual");
  q.ParamByName("1").SetAsString(tecnica);
  q.Open();
  return q.FieldByName("mensagem").AsString();
}

// A statement that writes a payable or its modality rows.
bool EscreveTitulo(const std::string& sql) {
  const std::string texto = UpperCase(sql);
  const auto inicio = texto.find_first_not_of(" \n\t");
  if (inicio == std::string::npos || texto.find("TITULO_PAGAR") == std::string::npos) return false;
  for (const char* verbo : {"UPDATE", "INSERT", "DELETE"})
    if (texto.compare(inicio, 6, verbo) == 0) return true;
  return false;
}

// One line between processes.
void Escreve(FILE* para, const std::string& linha) {
  std::fprintf(para, "%s\n", linha.c_str());
  std::fflush(para);
}
std::string Le(FILE* de) {
  char buffer[4096];
  if (std::fgets(buffer, sizeof buffer, de) == nullptr) return {};
  std::string linha(buffer);
  if (!linha.empty() && linha.back() == '\n') linha.pop_back();
  return linha;
}

// A workstation with the contract list of company 1 on contract 2's
// "Títulos a Pagar" tab; `passo` plays in the contract detail.
void NaAbaDoContrato(const Banco& banco,
                     const std::function<void(ScriptedUser&, TF_ContratoCambioDetalhe&)>& passo) {
  erp::ErpDatabase erp = Abre(banco);
  const ZumarConnection descritor = erp.Descriptor();
  TDatabase database(kDataBase);
  database.SetConnection(&descritor);
  ScriptedUser usuario;
  CriaPesquisasGlobais(&Application());
  auto* lista = Create<TF_ContratoCambio>(&Application());
  lista->Show();
  lista->edtDataInicial->SetDate(EncodeDate(2000, 1, 1));
  lista->edtDataFinal->SetDate(EncodeDate(2100, 12, 31));
  lista->DBLookupComboBox1->Choose(Variant(1));
  if (!lista->MainTable->Locate("ID_CONTRATO_CAMBIO", Variant(2)))
    throw std::runtime_error("contrato 2 não listado");
  usuario.OnModal("TF_ContratoCambioDetalhe", [&](TCustomForm&) {
    TF_ContratoCambioDetalhe& d = *lista->F_ContratoCambioDetalhe;
    user::SelectPage(d.PageControl1, d.TabTitulosPagarDesagio);
    passo(usuario, d);
    if (d.MainTable->State() != dsBrowse) d.MainTable->Cancel();
  });
  user::Click(lista->B_Altera);
  LiberaPesquisasGlobais();
  Application().Reset();
  database.SetConnection(nullptr);
}

struct Processo {
  pid_t pid;
  FILE* de;    // what the child writes
  FILE* para;  // what the child reads
};

// Runs `corpo` in a child process; its lines come back through `de`.
Processo Inicia(const std::function<void(FILE* entrada, FILE* saida)>& corpo) {
  int ida[2], volta[2];
  if (pipe(ida) != 0 || pipe(volta) != 0) throw std::runtime_error("pipe");
  const pid_t pid = fork();
  if (pid == 0) {
    // The child leaves without the parent's destructors, which would close
    // the parent's connection.
    close(ida[1]);
    close(volta[0]);
    FILE* entrada = fdopen(ida[0], "r");
    FILE* saida = fdopen(volta[1], "w");
    int codigo = 0;
    try {
      corpo(entrada, saida);
    } catch (const std::exception& e) {
      Escreve(saida, std::string("ERRO ") + e.what());
      codigo = 1;
    }
    std::fflush(saida);
    _exit(codigo);
  }
  close(ida[0]);
  close(volta[1]);
  return {pid, fdopen(volta[0], "r"), fdopen(ida[1], "w")};
}

std::vector<std::string> Termina(Processo p) {
  std::vector<std::string> linhas;
  for (std::string linha = Le(p.de); !linha.empty(); linha = Le(p.de)) linhas.push_back(linha);
  std::fclose(p.de);
  std::fclose(p.para);
  int status = 0;
  waitpid(p.pid, &status, 0);
  return linhas;
}

class Estacoes : public ::testing::TestWithParam<EngineKind> {
 protected:
  void SetUp() override {
    std::string motivo;
    if (!ErpDb::Available(GetParam(), motivo)) GTEST_SKIP() << motivo;
    if (GetParam() == EngineKind::PostgreSQL) {
      servidor = std::make_unique<ErpDb>(EngineKind::PostgreSQL);
      banco = {GetParam(), servidor->ConnectionString()};
      return;
    }
    pasta = std::make_unique<PastaTemporaria>();
    banco = {GetParam(), (std::filesystem::path(std::getenv("TMPDIR")) / "erp.sqlite").string()};
    erp::ErpDatabase::Create(banco.lugar);
  }
  // A statement of the parent's own session (another workstation).
  std::string Valor(const std::string& sql) {
    erp::ErpDatabase erp = Abre(banco);
    const auto linhas = erp.Rows(sql);
    if (linhas.size() != 1) return "<" + std::to_string(linhas.size()) + " linhas>";
    const db::SqlValue& v = linhas[0][0];
    if (const auto* t = std::get_if<std::string>(&v)) return *t;
    if (const auto* i = std::get_if<std::int64_t>(&v)) return std::to_string(*i);
    if (const auto* d = std::get_if<double>(&v)) return std::to_string(*d);
    return "<nulo>";
  }
  void Executa(const std::string& sql) { Abre(banco).Execute(sql); }

  std::unique_ptr<ErpDb> servidor;
  std::unique_ptr<PastaTemporaria> pasta;
  Banco banco;
};

INSTANTIATE_TEST_SUITE_P(Both, Estacoes,
                         ::testing::Values(EngineKind::SQLite, EngineKind::PostgreSQL),
                         EngineNamer());

TEST_P(Estacoes, ASaveOverAnotherStationsChangeIsRefusedAndShowingWroteNothing) {
  const Processo a = Inicia([&](FILE* entrada, FILE* saida) {
    NaAbaDoContrato(banco, [&](ScriptedUser& usuario, TF_ContratoCambioDetalhe& d) {
      if (!d.Q_TitulosPagarDesagio->Locate("CHAVE", Variant(10)))
        throw std::runtime_error("título 10 não listado");
      int escritas = 0;
      TDatabase& database = *TDatabase::FindDatabase(kDataBase);
      database.OnTrace = [&](const TTraceEntry& entrada) {
        if (EscreveTitulo(entrada.sql)) ++escritas;
      };
      usuario.OnModal("TF_Titulo_Pagar_Detalhe", [&](TCustomForm&) {
        TF_Titulo_Pagar_Detalhe& t = *F_Titulo_Pagar_Detalhe;
        Escreve(saida, "ESCRITAS " + std::to_string(escritas));
        t.MainTable->FieldByName("OBSERVACAO").SetAsString("OBSERVAÇÃO DA ESTAÇÃO A");
        Escreve(saida, "ABERTA");
        Le(entrada);  // the other station has saved
        usuario.ClearMessages();
        // The refusal reaches the person through the error window, which
        // tells it in the system's words.
        user::Click(t.B_Grava);
        for (const std::string& m : usuario.MessageTexts())
          Escreve(saida, "MENSAGEM " + MensagemDoSistema(m));
        Escreve(saida, "NA TELA " + t.MainTable->FieldByName("OBSERVACAO").AsString());
        t.MainTable->Cancel();
      });
      d.btnTitulosPagarDesagioAlterarClick(nullptr);
      database.OnTrace = nullptr;
    });
  });
  const std::string observacao =
      Valor("SELECT OBSERVACAO FROM ZUMAR_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 10");
  ASSERT_EQ(Le(a.de), "ESCRITAS 0");
  ASSERT_EQ(Le(a.de), "ABERTA");
  Executa("UPDATE ZUMAR_FIN.TITULO_PAGAR SET VALOR = 1500 WHERE SEQUENCIAL_TITULO_PAGAR = 10");
  Escreve(a.para, "VAI");
  const std::vector<std::string> linhas = Termina(a);
  ASSERT_EQ(linhas.size(), 2u) << (linhas.empty() ? "" : linhas[0] + " / " + linhas.back());
  EXPECT_EQ(linhas[0].rfind(
                "MENSAGEM O registro foi alterado ou excluído por outro usuário depois de aberto. "
                "Nada foi gravado",
                0),
            0u)
      << linhas[0];
  EXPECT_EQ(linhas[1], "NA TELA OBSERVAÇÃO DA ESTAÇÃO A");
  EXPECT_EQ(Valor("SELECT VALOR || '|' || OBSERVACAO FROM ZUMAR_FIN.TITULO_PAGAR "
                  "WHERE SEQUENCIAL_TITULO_PAGAR = 10"),
            "1500|" + observacao);
}

TEST_P(Estacoes, PayablesAddedToOneContractAtOnceNeverShareANumber) {
  constexpr int kEstacoes = 8;
  constexpr int kTitulos = 2;  // added by each station
  std::vector<Processo> estacoes;
  for (int e = 0; e < kEstacoes; ++e)
    estacoes.push_back(Inicia([&](FILE* entrada, FILE* saida) {
      NaAbaDoContrato(banco, [&](ScriptedUser& usuario, TF_ContratoCambioDetalhe& d) {
        Escreve(saida, "PRONTA");
        Le(entrada);  // all start together
        for (int i = 0; i < kTitulos; ++i) {
          usuario.OnModal("TF_Titulo_Pagar_Detalhe",
                          [&](TCustomForm&) { user::Click(F_Titulo_Pagar_Detalhe->B_Grava); });
          try {
            d.btnTitulosPagarDesagioAdicionarClick(nullptr);
            Escreve(saida, "NOVO");
          } catch (const std::exception& e) {
            Escreve(saida, "FALHA " + MensagemDoSistema(e.what()));
          }
        }
      });
    }));
  for (const Processo& p : estacoes) ASSERT_EQ(Le(p.de), "PRONTA");
  for (const Processo& p : estacoes) Escreve(p.para, "VAI");
  int novos = 0;
  for (const Processo& p : estacoes)
    for (const std::string& linha : Termina(p)) {
      SCOPED_TRACE(linha);
      if (linha == "NOVO")
        ++novos;
      else
        EXPECT_EQ(linha.rfind("FALHA ", 0), 0u);
    }
  EXPECT_GT(novos, 0);
  EXPECT_EQ(Valor("SELECT COUNT(*) || '|' || COUNT(DISTINCT NUMERO_TITULO) FROM "
                  "ZUMAR_FIN.TITULO_PAGAR WHERE ID_CONTRATO_CAMBIO = 2 AND ORIGEM = 'T'"),
            std::to_string(novos) + "|" + std::to_string(novos));
}

}  // namespace
}  // namespace zumar::testing
