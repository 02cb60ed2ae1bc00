// Every field the contract, payable and payment-modality screens show
// through an expression of one stored column and save into it, listed; for
// each, a workstation (a process of its own) has the row open and changed
// while another changes that column, and the first one's save is refused,
// on the tests' private server and on one shared file.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "erp/ErpDatabase.h"
#include "erp/PastaTemporaria.h"
#include "erp/testing/ErpDb.h"
#include "finance/contracts/U_ContratoCambio.h"
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "framework/Pesquisa/PesquisasGlobais.h"
#include "framework/U_ZUMAR.h"
#include "framework/testing/CamposPorExpressao.h"
#include "platform/db/EDatabaseError.h"
#include "platform/db/TDatabase.h"
#include "platform/db/TQuery.h"
#include "platform/db/oracle/Oracle.h"
#include "platform/ui/Application.h"
#include "platform/ui/CxEditors.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ScriptedUser.h"

namespace zumar::testing {
namespace {

using erp::testing::EngineKind;
using erp::testing::ErpDb;

// Says how to reach the database rather than holding it open: `lugar` is a file path for SQLite
// and a connection string for PostgreSQL. Each process can so open a connection of its own after
// the fork.
struct Banco {
  EngineKind engine;
  std::string lugar;
};

// Called by station A for its whole run and by the parent once for each statement of the other
// station. Both sign on as user ZUMAR, uid 1, in company 1, so the stations differ only in their
// connection.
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

void Escreve(FILE* para, const std::string& linha) {
  std::fprintf(para, "%s\n", linha.c_str());
  // A stream on a pipe is fully buffered. Without the flush the line would stay here while each
  // process waits for the other to speak.
  std::fflush(para);
}
// An empty result means the other end has closed, which is what ends the parent's loop. A message
// must therefore be one line, not blank, and fit the buffer.
std::string Le(FILE* de) {
  char buffer[4096];
  if (std::fgets(buffer, sizeof buffer, de) == nullptr) return {};
  std::string linha(buffer);
  if (!linha.empty() && linha.back() == '\n') linha.pop_back();
  return linha;
}

// A screen's query opened on its row, as the screen opens it; called again
// to read the row anew.
using AbreTela = std::function<TQuery&()>;

struct Tela {
  const char* nome;
  // Compared with the station's own list as one text joined by commas, so the order counts too. An
  // empty list states that the screen has no such field.
  std::vector<std::string> campos;  // the fields compared through an expression
  // Run only in the station's process, once its database is connected; the function it returns may
  // be called many times.
  std::function<AbreTela()> prepara;
};

// Building the list creates no form: the parent only reads names and fields, and the forms come to
// life in the child when `prepara` runs.
const std::vector<Tela>& Telas() {
  static const std::vector<Tela> telas = {
      {"contrato",
       {"OPERACAO", "DESCRICAO_OPERACAO", "VALOR_DESAGIO"},
       [] {
         auto* lista = Create<TF_ContratoCambio>(&Application());
         lista->Show();
         // A period this wide keeps contract 2 in the list whatever its dates.
         lista->edtDataInicial->SetDate(EncodeDate(2000, 1, 1));
         lista->edtDataFinal->SetDate(EncodeDate(2100, 12, 31));
         lista->DBLookupComboBox1->Choose(Variant(1));
         return [lista]() -> TQuery& {
           TQuery& q = *lista->MainTable;
           // Reopening brings in what the other station saved in the previous round, so each
           // refusal comes from the column under test and not from an older change.
           q.Close();
           q.Open();
           if (!q.Locate("ID_CONTRATO_CAMBIO", Variant(2)))
             throw std::runtime_error("contrato 2 não listado");
           return q;
         };
       }},
      {"título a pagar",
       {"DESC_TIPO_DESCONTO"},
       [] {
         // The form is created but not shown, so the global pointer, the kept SQL text and the
         // company query are set here by hand.
         auto* lista = Create<TF_Titulo_Pagar>(&Application());
         F_Titulo_Pagar = lista;
         lista->SQL_INICIAL_Filtro = lista->Q_TituloPagar->SQL.Text();
         lista->Q_Empresa->Open();
         return [lista]() -> TQuery& {
           TQuery& q = *lista->Q_TituloPagar;
           q.Close();
           q.ParamByName("chave").SetAsFloat(10);
           q.ParamByName("empresa").SetAsFloat(0);
           q.ParamByName("Usuario").SetAsString(GetUsuario());
           q.ParamByName("aberto").SetAsString("S");
           q.ParamByName("liquidado").SetAsString("S");
           q.ParamByName("vencido").SetAsString("S");
           q.Open();
           return q;
         };
       }},
      {"modalidade do título",
       {},
       [] {
         auto* lista = Create<TF_Titulo_Pagar>(&Application());
         F_Titulo_Pagar = lista;
         lista->SQL_INICIAL_Filtro = lista->Q_TituloPagar->SQL.Text();
         lista->Q_Empresa->Open();
         return [lista]() -> TQuery& {
           TQuery& titulo = *lista->Q_TituloPagar;
           titulo.Close();
           titulo.ParamByName("chave").SetAsFloat(6);
           titulo.ParamByName("empresa").SetAsFloat(0);
           titulo.ParamByName("Usuario").SetAsString(GetUsuario());
           titulo.ParamByName("aberto").SetAsString("S");
           titulo.ParamByName("liquidado").SetAsString("S");
           titulo.ParamByName("vencido").SetAsString("S");
           titulo.Open();
           TF_Titulo_Pagar_Detalhe& d = *F_Titulo_Pagar_Detalhe;
           // The detail works on the list's query, opened just above for payable 6; its modalities
           // are then opened for the same payable.
           d.MainTable = &titulo;
           TQuery& q = *d.Q_Titulo_Modalidade;
           q.Close();
           q.ParamByName("SEQUENCIAL_TITULO_PAGAR").SetAsFloat(6);
           q.Open();
           return q;
         };
       }},
  };
  return telas;
}

// Station A in a process of its own: lists the screen's fields, then for
// each changes the row, hands the parent the other station's statement and
// saves once told.
void EstacaoA(const Banco& banco, const Tela& tela, FILE* entrada, FILE* saida) {
  erp::ErpDatabase erp = Abre(banco);
  const ZumarConnection descritor = erp.Descriptor();
  TDatabase database(kDataBase);
  // The database keeps using the descriptor through this pointer, so it is taken back at the end,
  // before `descritor` goes out of scope.
  database.SetConnection(&descritor);
  {
    ScriptedUser usuario;
    CriaPesquisasGlobais(&Application());
    const AbreTela abre = tela.prepara();
    TQuery* q = &abre();
    std::string lista;
    for (const CampoPorExpressao& c : CamposPorExpressao(*q))
      lista += (lista.empty() ? "" : ",") + c.campo;
    Escreve(saida, "CAMPOS " + lista);
    for (const CampoPorExpressao& c : CamposPorExpressao(*q)) {
      q = &abre();
      // Taken while the row is still as read, before this station's own change touches it.
      const std::string outra = OutraEstacaoAltera(*q, c);
      PessoaAltera(*q, c.campo);
      q->Post();
      Escreve(saida, "OUTRA " + outra);
      // Waits until the parent has run the statement. The transaction starts only afterwards, so
      // this station has none of its own open while the other one writes.
      Le(entrada);
      database.StartTransaction();
      try {
        // The pending changes are forgotten only after the commit succeeds. On a refusal the
        // rollback and the cancel leave nothing over for the next field.
        q->ApplyUpdates();
        database.Commit();
        q->CommitUpdates();
        Escreve(saida, "GRAVOU " + c.campo);
      } catch (const EDatabaseError& e) {
        database.Rollback();
        q->CancelUpdates();
        Escreve(saida, "RECUSOU " + c.campo + " " + e.what());
      }
    }
    LiberaPesquisasGlobais();
    Application().Reset();
  }
  database.SetConnection(nullptr);
}

class CamposPorExpressaoNasTelas : public ::testing::TestWithParam<EngineKind> {
 protected:
  void SetUp() override {
    std::string motivo;
    if (!ErpDb::Available(GetParam(), motivo)) GTEST_SKIP() << motivo;
    if (GetParam() == EngineKind::PostgreSQL) {
      servidor = std::make_unique<ErpDb>(EngineKind::PostgreSQL);
      banco = {GetParam(), servidor->ConnectionString()};
      return;
    }
    // The folder comes before the reading of TMPDIR, from which the file's path is made, and lives
    // as long as the test.
    pasta = std::make_unique<PastaTemporaria>();
    banco = {GetParam(), (std::filesystem::path(std::getenv("TMPDIR")) / "erp.sqlite").string()};
    // The database returned is not kept, so no connection to the file is open when the test forks.
    erp::ErpDatabase::Create(banco.lugar);
  }

  std::unique_ptr<ErpDb> servidor;
  std::unique_ptr<PastaTemporaria> pasta;
  Banco banco;
};

INSTANTIATE_TEST_SUITE_P(Both, CamposPorExpressaoNasTelas,
                         ::testing::Values(EngineKind::SQLite, EngineKind::PostgreSQL),
                         EngineNamer());

TEST_P(CamposPorExpressaoNasTelas, AnotherStationsChangeOfEachIsRefused) {
  for (const Tela& tela : Telas()) {
    SCOPED_TRACE(tela.nome);
    // `ida` carries the parent's go-ahead to the station, `volta` the station's messages back.
    int ida[2], volta[2];
    ASSERT_EQ(pipe(ida), 0);
    ASSERT_EQ(pipe(volta), 0);
    const pid_t pid = fork();
    if (pid == 0) {
      close(ida[1]);
      close(volta[0]);
      FILE* entrada = fdopen(ida[0], "r");
      FILE* saida = fdopen(volta[1], "w");
      try {
        EstacaoA(banco, tela, entrada, saida);
      } catch (const std::exception& e) {
        Escreve(saida, std::string("ERRO ") + e.what());
      }
      std::fflush(saida);
      // Leaves without running destructors or the test framework's exit in the copied process;
      // hence the explicit flush before it.
      _exit(0);
    }
    close(ida[0]);
    // If the parent kept this writing end, `Le(de)` would never meet the end of the stream and the
    // loop below would hang.
    close(volta[1]);
    FILE* de = fdopen(volta[0], "r");
    FILE* para = fdopen(ida[1], "w");
    std::string campos;
    for (const std::string& c : tela.campos) campos += (campos.empty() ? "" : ",") + c;
    EXPECT_EQ(Le(de), "CAMPOS " + campos);
    for (std::string linha = Le(de); !linha.empty(); linha = Le(de)) {
      if (linha.rfind("OUTRA ", 0) == 0) {
        // The temporary database is closed at the end of this statement, so the other station's
        // change is done before "VAI" is sent.
        Abre(banco).Execute(linha.substr(6));
        Escreve(para, "VAI");
        continue;
      }
      // A "GRAVOU" or an "ERRO" line fails here and is shown whole.
      EXPECT_EQ(linha.rfind("RECUSOU ", 0), 0u) << linha;
      EXPECT_NE(linha.find("(SQLSTATE 40001)"), std::string::npos) << linha;
    }
    std::fclose(de);
    std::fclose(para);
    waitpid(pid, nullptr, 0);
  }
}

}  // namespace
}  // namespace zumar::testing
