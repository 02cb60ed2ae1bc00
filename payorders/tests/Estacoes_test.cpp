// Two workstations linking one payment order at once, each a process of its
// own with its own connection, as hosts are: on the tests' private server
// and on one shared file. Station A has the item dialog open with a value
// that fitted when it opened; station B links meanwhile, holding the order
// in its save's transaction while A saves. The order never links more than
// its value: A's save waits for B's, then is refused whole when the sum no
// longer fits, or stored when it still does.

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
#include "framework/U_ZUMAR.h"
#include "payorders/tests/Vinculos.h"
#include "platform/db/TDatabase.h"
#include "platform/db/TQuery.h"
#include "platform/db/oracle/Oracle.h"

namespace zumar::testing {
namespace {

using erp::testing::EngineKind;
using erp::testing::ErpDb;

constexpr const char* kSomaMaior =
    "Operação não permitida! A Soma Total dos valores vinculados não poderá ser maior que o "
    "Valor da Ordem de Pagamento. Por favor verifique";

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

struct Processo {
  pid_t pid;
  FILE* de;
  FILE* para;
};

Processo Inicia(const std::function<void(FILE* entrada, FILE* saida)>& corpo) {
  int ida[2], volta[2];
  if (pipe(ida) != 0 || pipe(volta) != 0) throw std::runtime_error("pipe");
  const pid_t pid = fork();
  if (pid == 0) {
    // The child leaves without the parent's destructors.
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

double Numero(const db::SqlValue& v) {
  if (const auto* i = std::get_if<std::int64_t>(&v)) return static_cast<double>(*i);
  if (const auto* d = std::get_if<double>(&v)) return *d;
  if (const auto* t = std::get_if<std::string>(&v)) return std::stod(*t);
  return 0;
}

struct Caso {
  const char* name;
  double existente;  // an item of A's stored before it opens it; 0: A adds one
  double valorA;     // what A types in the dialog
  double valorB;     // what B links while A's dialog is open
  std::vector<std::string> avisos;
  std::string itens;  // the order's items afterwards: "count|sum"
};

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

  // Order 1003's items as "count|sum".
  std::string Itens() {
    erp::ErpDatabase erp = Abre(banco);
    const auto linhas = erp.Rows(
        "SELECT COUNT(*), NVL(SUM(VALOR_VINCULADO), 0) FROM ZUMAR_FIN.ORDEM_PAGAMENTO_ITEM "
        "WHERE ID_ORDEM_PAGAMENTO = 3");
    char texto[64];
    std::snprintf(texto, sizeof texto, "%.0f|%.2f", Numero(linhas.at(0).at(0)),
                  Numero(linhas.at(0).at(1)));
    return texto;
  }
  void Executa(const std::string& sql) { Abre(banco).Execute(sql); }

  std::unique_ptr<ErpDb> servidor;
  std::unique_ptr<PastaTemporaria> pasta;
  Banco banco;
};

INSTANTIATE_TEST_SUITE_P(Both, Estacoes,
                         ::testing::Values(EngineKind::SQLite, EngineKind::PostgreSQL),
                         EngineNamer());

constexpr const char* kNovoItem =
    "INSERT INTO ZUMAR_FIN.ORDEM_PAGAMENTO_ITEM (ID_ORDEM_PAGAMENTO_ITEM, ID_ORDEM_PAGAMENTO, "
    "ID_ORDEM_VENDA, ID_INVOICE, VALOR_VINCULADO, TIPO) VALUES "
    "(ZUMAR_FIN.SQ_ORDEM_PAGAMENTO_ITEM.NEXTVAL, 3, 404, NULL, :VALOR, 'A')";

// Station A: order 1003's detail, the item dialog filled; it saves once told.
void EstacaoA(const Banco& banco, const Caso& caso, FILE* entrada, FILE* saida) {
  erp::ErpDatabase erp = Abre(banco);
  const ZumarConnection descritor = erp.Descriptor();
  TDatabase database(kDataBase);
  database.SetConnection(&descritor);
  {
    ScriptedUser usuario;
    CriaPesquisasGlobais(&Application());
    auto* lista = Create<TF_OrdemPagamento>(&Application());
    lista->Show();
    NaOrdem(*lista, usuario, 1003, [&](TF_OrdemPagamentoDetalhe& d) {
      usuario.OnModal("TF_OrdemPagamentoDetalheItem", [&](TCustomForm& f) {
        Preenche(d, {Variant(404.0), Variant::Null(), caso.valorA});
        Escreve(saida, "ABERTA");
        Le(entrada);
        Escreve(saida, "GRAVANDO");
        user::Click(static_cast<TF_OrdemPagamentoDetalheItem&>(f).B_Grava);
        const TDataSetState estado = d.Q_OrdemPagamentoItem->State();
        if (estado == dsEdit || estado == dsInsert) usuario.Answer(mrNo);
      });
      user::Click(caso.existente > 0 ? d.B_Altera : d.B_Adiciona);
    });
    user::Click(lista->B_Altera);
    for (const std::string& aviso : Avisos(usuario)) Escreve(saida, "AVISO " + aviso);
    for (const std::string& s : usuario.Surprises()) Escreve(saida, "SURPRESA " + s);
  }
  LiberaPesquisasGlobais();
  Application().Reset();
  database.SetConnection(nullptr);
}

TEST_P(Estacoes, AnOrderIsNeverLinkedPastItsValueByTwoStationsAtOnce) {
  const std::vector<Caso> casos = {
      {"a new item over another station's link", 0, 25000, 20000, {kSomaMaior}, "1|20000.00"},
      {"a new item that still fits", 0, 20000, 5000, {}, "2|25000.00"},
      {"a changed item over another station's link",
       10000,
       20000,
       10000,
       {kSomaMaior},
       "2|20000.00"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.name);
    Executa("DELETE FROM ZUMAR_FIN.ORDEM_PAGAMENTO_ITEM WHERE ID_ORDEM_PAGAMENTO = 3");
    // An existing item can be changed only with the order's financial control off.
    Executa(
        std::string("UPDATE ZUMAR_VEN.PARAMETRO_EXPORTACAO SET ATIVA_CONTROLE_FINANCEIRO_OP = ") +
        (caso.existente > 0 ? "0" : "1") + " WHERE CODIGO_EMPRESA = 1");
    if (caso.existente > 0) {
      erp::ErpDatabase erp = Abre(banco);
      erp.Execute(kNovoItem, {caso.existente});
    }
    const Processo a =
        Inicia([&](FILE* entrada, FILE* saida) { EstacaoA(banco, caso, entrada, saida); });
    ASSERT_EQ(Le(a.de), "ABERTA");

    // Station B's save holds the order's row until it commits.
    erp::ErpDatabase erp = Abre(banco);
    const ZumarConnection descritor = erp.Descriptor();
    TDatabase b("Estacao_B");
    b.SetConnection(&descritor);
    b.StartTransaction();
    TQuery trava("Estacao_B");
    trava.SQL.SetText(
        "SELECT VALOR FROM ZUMAR_FIN.ORDEM_PAGAMENTO WHERE ID_ORDEM_PAGAMENTO = 3 FOR UPDATE");
    trava.Open();
    TQuery vincula("Estacao_B");
    vincula.SQL.SetText(kNovoItem);
    vincula.ParamByName("VALOR").SetAsFloat(caso.valorB);
    vincula.ExecSQL();
    Escreve(a.para, "VAI");
    ASSERT_EQ(Le(a.de), "GRAVANDO");
    b.Commit();
    b.SetConnection(nullptr);

    std::vector<std::string> esperado;
    for (const std::string& aviso : caso.avisos) esperado.push_back("AVISO " + aviso);
    EXPECT_EQ(Termina(a), esperado);
    EXPECT_EQ(Itens(), caso.itens);
  }
}

// The order's value is shown as NVL(OP.VALOR, 0): another station's change
// of it is still compared when the detail saves the order.
TEST_P(Estacoes, AnOrdersValueAnotherStationChangedIsNotOverwritten) {
  const Processo a = Inicia([&](FILE* entrada, FILE* saida) {
    erp::ErpDatabase erp = Abre(banco);
    const ZumarConnection descritor = erp.Descriptor();
    TDatabase database(kDataBase);
    database.SetConnection(&descritor);
    {
      ScriptedUser usuario;
      CriaPesquisasGlobais(&Application());
      auto* lista = Create<TF_OrdemPagamento>(&Application());
      lista->Show();
      NaOrdem(*lista, usuario, 1003, [&](TF_OrdemPagamentoDetalhe& d) {
        TQuery& ordem = *lista->MainTable;
        if (ordem.State() == dsBrowse) ordem.Edit();
        ordem.FieldByName("VALOR").SetAsFloat(26000);
        Escreve(saida, "ABERTA");
        Le(entrada);
        usuario.ClearMessages();
        user::Click(d.B_Grava);
        for (const std::string& m : usuario.MessageTexts()) Escreve(saida, "MENSAGEM " + m);
      });
      user::Click(lista->B_Altera);
    }
    LiberaPesquisasGlobais();
    Application().Reset();
    database.SetConnection(nullptr);
  });
  ASSERT_EQ(Le(a.de), "ABERTA");
  Executa("UPDATE ZUMAR_FIN.ORDEM_PAGAMENTO SET VALOR = 30000 WHERE ID_ORDEM_PAGAMENTO = 3");
  Escreve(a.para, "VAI");
  const std::vector<std::string> linhas = Termina(a);
  ASSERT_FALSE(linhas.empty());
  EXPECT_NE(linhas[0].find("(SQLSTATE 40001)"), std::string::npos) << linhas[0];
  erp::ErpDatabase erp = Abre(banco);
  EXPECT_EQ(Numero(erp.Rows("SELECT VALOR FROM ZUMAR_FIN.ORDEM_PAGAMENTO "
                            "WHERE ID_ORDEM_PAGAMENTO = 3")
                       .at(0)
                       .at(0)),
            30000);
}

}  // namespace
}  // namespace zumar::testing
