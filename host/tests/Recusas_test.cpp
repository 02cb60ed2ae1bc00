// A save the database refuses shows its error window once: a key already
// registered, on both engines; on the server also a read-only connection, a
// row another workstation changed since the order was read, and a
// connection lost in the middle of the save. The workstation that saves is a
// process of its own playing a script on the payment orders; the test is
// the other workstation, and a lock it holds makes the first one wait at the
// moment that matters (a file has one lock for everything, which would stop
// the first workstation's start).

#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "erp/ErpDatabase.h"
#include "erp/testing/ErpDb.h"
#include "host/OpenCommand.h"
#include "platform/db/Engine.h"

namespace zumar::host {
namespace {

using erp::testing::EngineKind;

struct Estacao {
  int codigo = 0;
  std::string saida;  // what the run showed, why it stopped among it
};

// `zumar-host open` with the script in a process of its own; `a_cada_linha`
// sees each line of its output as it comes, while the run goes on.
Estacao RodaEmOutroProcesso(std::vector<std::string> argumentos, const std::string& roteiro,
                            const std::function<void(const std::string&)>& a_cada_linha) {
  int canal[2];
  if (pipe(canal) != 0) throw std::runtime_error("pipe");
  argumentos.insert(argumentos.end(), {"--script", "-"});
  const pid_t filho = fork();
  if (filho == 0) {
    close(canal[0]);
    std::FILE* saida = fdopen(canal[1], "w");
    setvbuf(saida, nullptr, _IOLBF, 0);
    std::istringstream entrada(roteiro);
    const int codigo = ComandoAbre(argumentos, saida, saida, entrada);
    std::fflush(saida);
    _exit(codigo);
  }
  close(canal[1]);
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> leitura(fdopen(canal[0], "r"), std::fclose);
  Estacao estacao;
  char buffer[8192];
  while (std::fgets(buffer, sizeof buffer, leitura.get()) != nullptr) {
    std::string linha(buffer);
    estacao.saida += linha;
    if (!linha.empty() && linha.back() == '\n') linha.pop_back();
    a_cada_linha(linha);
  }
  int status = 0;
  waitpid(filho, &status, 0);
  estacao.codigo = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return estacao;
}

constexpr const char* kLida = "ordem lida";

// The error windows that opened from the save until the order's detail was
// the window shown again.
int JanelasDeErroNaGravacao(const std::string& saida) {
  std::istringstream linhas(saida);
  bool gravando = false;
  int janelas = 0;
  for (std::string linha; std::getline(linhas, linha);) {
    if (linha == kLida) gravando = true;
    if (!gravando) continue;
    if (linha.starts_with("janela TF_OrdemPagamentoDetalhe ")) break;
    if (linha.starts_with("janela TF_Erro ")) ++janelas;
  }
  return janelas;
}

// The second workstation: what it holds before the first one starts, and
// what it does when the first has read the order and is about to save it.
struct OutraEstacao {
  std::function<void()> antes = [] {};
  std::function<void()> ao_ler = [] {};
};

class Recusas : public ::testing::TestWithParam<EngineKind> {
 protected:
  void SetUp() override {
    std::string motivo;
    if (!erp::testing::ErpDb::Available(GetParam(), motivo)) GTEST_SKIP() << motivo;
    if (GetParam() == EngineKind::PostgreSQL) {
      servidor_.emplace(GetParam());
      return;
    }
    pasta_ =
        std::filesystem::temp_directory_path() / ("zumar_recusas_" + std::to_string(::getpid()));
    std::filesystem::remove_all(pasta_);
    std::filesystem::create_directories(pasta_);
    arquivo_ = pasta_ / "erp.db";
    using namespace std::chrono;
    erp::ErpDatabase::Create(arquivo_, true, year_month_day{year{2026}, month{12}, day{17}});
  }
  void TearDown() override {
    if (!pasta_.empty()) std::filesystem::remove_all(pasta_);
  }
  bool NoServidor() const { return servidor_.has_value(); }

  // The payment orders on the test's database; `opcoes` go with the
  // server's connection string.
  std::vector<std::string> Argumentos(const std::string& opcoes) const {
    if (servidor_)
      return {"certpatch", "--pg", servidor_->ConnectionString() + opcoes, "--as-of", "17/12/2026"};
    return {"certpatch", "--db", arquivo_.string(), "--as-of", "17/12/2026"};
  }
  erp::ErpDatabase Abre() const {
    return servidor_ ? erp::ErpDatabase::OpenOnServer(servidor_->ConnectionString())
                     : erp::ErpDatabase::Open(arquivo_);
  }
  const std::string& ConexaoServidor() const { return servidor_->ConnectionString(); }

  // Plays `preparo`, then saves the order, closes the error window and
  // shows the detail again before leaving without saving.
  Estacao Grava(const std::string& preparo, const OutraEstacao& outra,
                const std::string& opcoes = {}) const {
    const std::string roteiro = preparo + "sql SELECT '" + kLida +
                                "' FROM DUAL\n"
                                "click B_Grava\n"
                                "click SpeedButton1\n"
                                "show\n"
                                "answer No\n"
                                "close\n"
                                "click B_Sair\n";
    outra.antes();
    bool lida = false;
    return RodaEmOutroProcesso(Argumentos(opcoes), roteiro, [&](const std::string& linha) {
      if (!lida && linha == kLida) {
        lida = true;
        outra.ao_ler();
      }
    });
  }

 private:
  std::optional<erp::testing::ErpDb> servidor_;
  std::filesystem::path pasta_;
  std::filesystem::path arquivo_;
};

INSTANTIATE_TEST_SUITE_P(Both, Recusas,
                         ::testing::Values(EngineKind::SQLite, EngineKind::PostgreSQL),
                         erp::testing::EngineNamer());

constexpr const char* kOrdem1003 =
    "select cxGridPrincipal 1\n"
    "click B_Altera\n"
    "retype edtValor 30000\n";

// A second session of the server, for what only the server does.
class SessaoServidor {
 public:
  explicit SessaoServidor(const std::string& conexao) : pg_(PQconnectdb(conexao.c_str())) {
    if (PQstatus(pg_) != CONNECTION_OK) throw std::runtime_error(PQerrorMessage(pg_));
  }
  ~SessaoServidor() { PQfinish(pg_); }
  SessaoServidor(const SessaoServidor&) = delete;
  SessaoServidor& operator=(const SessaoServidor&) = delete;
  // The first value of the statement's first row; empty when none.
  std::string Valor(const std::string& sql) {
    PGresult* r = PQexec(pg_, sql.c_str());
    std::string valor =
        PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0 ? PQgetvalue(r, 0, 0) : "";
    PQclear(r);
    return valor;
  }

 private:
  PGconn* pg_;
};

TEST_P(Recusas, EachRefusedSaveOpensOneErrorWindow) {
  struct Caso {
    const char* nome;
    bool so_servidor;
    std::string preparo;
    std::function<OutraEstacao()> outra = [] { return OutraEstacao{}; };
    std::string opcoes;
    const char* mensagem = nullptr;
  };
  // The other workstation's open transaction, shared by its two moves.
  std::optional<erp::ErpDatabase> outra;
  std::optional<SessaoServidor> sessao;
  const std::vector<Caso> casos = {
      {"a read-only connection", true, kOrdem1003, [] { return OutraEstacao{}; },
       " options='-c default_transaction_read_only=on'",
       "O banco de dados está aberto somente para leitura. Nada foi gravado."},
      {"an order another workstation changed since it was read", true, kOrdem1003,
       [&] {
         // Its change waits uncommitted, holding the row, from before the
         // order is read until just before the save, which waits for it.
         outra.emplace(Abre());
         return OutraEstacao{[&] {
                               outra->Engine().Begin();
                               outra->Execute(
                                   "UPDATE ZUMAR_FIN.ORDEM_PAGAMENTO SET VALOR = 26000 "
                                   "WHERE NUMERO_ORDEM_PAGAMENTO = 1003");
                             },
                             [&] { outra->Engine().ExecDirect("COMMIT"); }};
       },
       "",
       "O registro foi alterado ou excluído por outro usuário depois de aberto. Nada foi "
       "gravado: abra o registro novamente e refaça a alteração."},
      {"a connection lost in the middle of the save", true, kOrdem1003,
       [&] {
         // The row held from the start makes the save wait; the other
         // session ends the waiting one.
         sessao.emplace(ConexaoServidor());
         return OutraEstacao{
             [&] {
               sessao->Valor("BEGIN");
               sessao->Valor(
                   "SELECT 1 FROM \"ZUMAR_FIN\".\"ORDEM_PAGAMENTO\" "
                   "WHERE \"NUMERO_ORDEM_PAGAMENTO\" = 1003 FOR UPDATE");
             },
             [&] {
               for (int vez = 0;
                    vez < 2000 && sessao->Valor("SELECT pg_terminate_backend(pid) FROM "
                                                "pg_stat_activity WHERE datname = "
                                                "current_database() AND wait_event_type = "
                                                "'Lock'") != "t";
                    ++vez)
                 std::this_thread::sleep_for(std::chrono::milliseconds(5));
               sessao->Valor("ROLLBACK");
             }};
       },
       "",
       "A conexão com o servidor do banco de dados foi perdida. Nada foi gravado: abra a tela "
       "novamente e refaça a alteração."},
      {"a key already registered (last: it adds an order)", false,
       "click B_Novo\n"
       "type edtBancoRecebedor 41\n"
       "type edtContaCorente 350001\n"
       "type edtMoeda 2\n"
       "retype edtValor 10\n"
       "sql INSERT INTO ZUMAR_FIN.ORDEM_PAGAMENTO (ID_ORDEM_PAGAMENTO, NUMERO_ORDEM_PAGAMENTO, "
       "CODIGO_EMPRESA) VALUES (ZUMAR_FIN.SQ_ORDEM_PAGAMENTO.CURRVAL, "
       "ZUMAR_FIN.SQ_ORDEM_PAGAMENTO.CURRVAL, 1)\n",
       [] { return OutraEstacao{}; }, "", "Registro já cadastrado."},
  };
  for (const auto& c : casos) {
    if (c.so_servidor && !NoServidor()) continue;
    SCOPED_TRACE(c.nome);
    const Estacao r = Grava(c.preparo, c.outra(), c.opcoes);
    outra.reset();
    sessao.reset();
    EXPECT_EQ(JanelasDeErroNaGravacao(r.saida), 1) << r.saida;
    EXPECT_NE(r.saida.find(c.mensagem), std::string::npos) << r.saida;
    // The detail and the list close afterwards.
    EXPECT_EQ(r.codigo, 0) << r.saida;
    EXPECT_NE(r.saida.find("certpatch: LibExit"), std::string::npos) << r.saida;
  }
}

}  // namespace
}  // namespace zumar::host
