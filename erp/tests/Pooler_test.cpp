// Eight workstations reaching the server through PgBouncer in transaction
// mode, each a process of its own: the pooler hands their transactions to
// two server processes, where another workstation's settings (user, clock,
// company) may sit. No row a workstation stores carries another's day, user
// or company: a transaction that lands on another session's process is
// refused before it reads or writes, with the system's message.

#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "erp/ServerRows.h"
#include "erp/testing/ErpDb.h"
#include "erp/testing/Pooler.h"
#include "platform/db/EDatabaseError.h"
#include "platform/db/Postgres.h"
#include "platform/db/TDatabase.h"
#include "platform/db/TQuery.h"
#include "platform/db/oracle/Oracle.h"
#include "zumar/connection.h"

namespace zumar::testing {
namespace {

using erp::testing::EngineKind;
using erp::testing::ErpDb;
using erp::testing::Pooler;

constexpr int kEstacoes = 8;
constexpr int kVezes = 6;  // transactions of each station, and as many single statements
// Each station's rows: who wrote them, on which day, for which company.
constexpr const char* kTabelaEstacoes =
    "CREATE TABLE \"ZUMAR\".\"ESTACAO_TESTE\" (\"ESTACAO\" numeric(2), \"DIA\" timestamp(0), "
    "\"USUARIO\" varchar(30), \"EMPRESA\" varchar(10))";
constexpr const char* kRecusa =
    "A conexão com o servidor do banco de dados não manteve a sessão desta estação";

// Station i: user ESTACAO<i>, clock moved by 100·(i+1) days, company 1 or 2.
void Estacao(const std::string& conexao, int i, FILE* saida) {
  const auto linha = [&](const std::string& texto) {
    std::fprintf(saida, "%s\n", texto.c_str());
    std::fflush(saida);
  };
  // The station's own engine makes the connection and starts its session,
  // as the host's does; its database binds to that connection.
  std::unique_ptr<db::Engine> motor;
  try {
    motor = db::OpenPostgres(conexao);
  } catch (const std::exception& e) {
    linha(std::string("RECUSA ") + e.what());
    return;
  }
  ZumarConnection descritor{ZumarPostgreSQL, motor->Native()};
  {
    TDatabase database("Estacao");
    try {
      database.SetConnection(&descritor);
      oracle::SessionSettings sessao;
      sessao.user = "ESTACAO" + std::to_string(i);
      sessao.uid = i + 1;
      sessao.clock_offset_days = 100.0 * (i + 1);
      database.CheckedEngine().SetSession(sessao);
      erp::RunServer(database.CheckedEngine(), "SELECT set_config('zumar.empresa', $1, false)",
                     {std::to_string(i % 2 + 1)});
    } catch (const std::exception& e) {
      linha(std::string("RECUSA ") + e.what());
      database.SetConnection(nullptr);
      return;
    }
    const auto grava = [&](bool transacao) {
      try {
        if (transacao) database.StartTransaction();
        TQuery q("Estacao");
        q.SQL.SetText(
            "INSERT INTO ZUMAR.ESTACAO_TESTE (ESTACAO, DIA, USUARIO, EMPRESA) "
            "VALUES (:ESTACAO, SYSDATE, USER, ZUMAR.PKG_ZUMAR.GET_EMPRESA)");
        q.ParamByName("ESTACAO").SetAsInteger(i);
        q.ExecSQL();
        if (transacao) database.Commit();
        linha("GRAVOU");
      } catch (const std::exception& e) {
        if (database.InTransaction()) database.Rollback();
        linha(std::string("RECUSA ") + e.what());
      }
    };
    for (int vez = 0; vez < kVezes; ++vez) {
      grava(true);
      grava(false);
    }
    database.SetConnection(nullptr);
  }
}

// Every row with its own station's user and company, and its day as its
// station's clock gave it (100·(i+1) days ahead of the same base).
void ConfereLinhas(ErpDb& db, int esperadas) {
  const std::vector<std::string> linhas = db.Rows(
      "SELECT ESTACAO, USUARIO, EMPRESA, TO_CHAR(DIA, 'YYYY-MM-DD') FROM ZUMAR.ESTACAO_TESTE");
  EXPECT_EQ(static_cast<int>(linhas.size()), esperadas);
  std::map<long, int> bases;
  for (const std::string& linha : linhas) {
    SCOPED_TRACE(linha);
    const auto a = linha.find('|'), b = linha.find('|', a + 1), c = linha.find('|', b + 1);
    const int estacao = std::stoi(linha.substr(0, a));
    EXPECT_EQ(linha.substr(a + 1, b - a - 1), "ESTACAO" + std::to_string(estacao));
    EXPECT_EQ(linha.substr(b + 1, c - b - 1), std::to_string(estacao % 2 + 1));
    const std::string dia = linha.substr(c + 1);
    ASSERT_EQ(dia.size(), 10u);
    const std::chrono::sys_days dias{std::chrono::year{std::stoi(dia.substr(0, 4))} /
                                     std::stoi(dia.substr(5, 2)) / std::stoi(dia.substr(8, 2))};
    ++bases[dias.time_since_epoch().count() - 100 * (estacao + 1)];
  }
  EXPECT_LE(bases.size(), 1u);
}

TEST(PoolerInTransactionMode, NoStationsDayUserOrCompanyReachesAnothersRows) {
  std::string motivo;
  if (!ErpDb::Available(EngineKind::PostgreSQL, motivo)) GTEST_SKIP() << motivo;
  ErpDb db(EngineKind::PostgreSQL);
  db.Database().Engine().ExecDirect(kTabelaEstacoes);
  Pooler pooler(db.ConnectionString(), motivo);
  if (!motivo.empty()) GTEST_SKIP() << motivo;

  struct Processo {
    pid_t pid;
    FILE* de;
  };
  std::vector<Processo> estacoes;
  for (int i = 0; i < kEstacoes; ++i) {
    int canal[2];
    ASSERT_EQ(pipe(canal), 0);
    const pid_t pid = fork();
    if (pid == 0) {
      close(canal[0]);
      FILE* saida = fdopen(canal[1], "w");
      try {
        Estacao(pooler.Conexao(), i, saida);
      } catch (const std::exception& e) {
        std::fprintf(saida, "ERRO %s\n", e.what());
      }
      std::fclose(saida);
      _exit(0);
    }
    close(canal[1]);
    estacoes.push_back({pid, fdopen(canal[0], "r")});
  }
  int gravadas = 0, recusadas = 0;
  for (const Processo& p : estacoes) {
    char buffer[2048];
    while (std::fgets(buffer, sizeof buffer, p.de) != nullptr) {
      const std::string linha(buffer);
      if (linha.rfind("GRAVOU", 0) == 0) {
        ++gravadas;
      } else {
        ++recusadas;
        EXPECT_EQ(linha.rfind(std::string("RECUSA ") + kRecusa, 0), 0u) << linha;
      }
    }
    std::fclose(p.de);
    waitpid(p.pid, nullptr, 0);
  }
  // Two server processes for eight stations: sessions were mixed.
  EXPECT_GT(recusadas, 0);

  ConfereLinhas(db, gravadas);
}

// One server process behind the pooler: station B's session takes over the
// process station A left idle, where A's IN-list rows stay. B reads none of
// them, its own values reach only B, and A, whose process B took, is refused
// instead of reading B's.
TEST(PoolerInTransactionMode, ASessionTakingOverAProcessReadsNoneOfThePreviousSessionsInList) {
  std::string motivo;
  if (!ErpDb::Available(EngineKind::PostgreSQL, motivo)) GTEST_SKIP() << motivo;
  ErpDb db(EngineKind::PostgreSQL);
  Pooler pooler(db.ConnectionString(), motivo, 1);
  if (!motivo.empty()) GTEST_SKIP() << motivo;
  constexpr const char* kConta = "SELECT COUNT(*) FROM ZUMAR.CLAUSULA_IN WHERE CHAVE = 0";
  const auto valor = [](const std::string& base, const char* sql) {
    TQuery q(base);
    q.SQL.SetText(sql);
    q.Open();
    return q.Fields(0).AsString();
  };
  const auto executa = [](const std::string& base, const char* sql) {
    TQuery q(base);
    q.SQL.SetText(sql);
    q.ExecSQL();
  };

  // Station B, a process of its own, starts when told to.
  int ordem[2], resposta[2];
  ASSERT_EQ(pipe(ordem), 0);
  ASSERT_EQ(pipe(resposta), 0);
  const pid_t b = fork();
  if (b == 0) {
    close(ordem[1]);
    close(resposta[0]);
    FILE* saida = fdopen(resposta[1], "w");
    char vai[8];
    if (read(ordem[0], vai, sizeof vai) > 0) {
      try {
        const auto motor = db::OpenPostgres(pooler.Conexao());
        ZumarConnection descritor{ZumarPostgreSQL, motor->Native()};
        TDatabase database("Estacao_B");
        database.SetConnection(&descritor);
        std::fprintf(saida, "%s\n", valor("Estacao_B", kConta).c_str());
        executa("Estacao_B", "INSERT INTO ZUMAR.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, 8)");
        std::fprintf(saida, "%s\n",
                     valor("Estacao_B", "SELECT SUM(NUMERO) FROM ZUMAR.CLAUSULA_IN WHERE CHAVE = 0")
                         .c_str());
        database.SetConnection(nullptr);
      } catch (const std::exception& e) {
        std::fprintf(saida, "ERRO %s\n", e.what());
      }
    }
    std::fclose(saida);
    _exit(0);
  }
  close(ordem[0]);
  close(resposta[1]);
  FILE* de_b = fdopen(resposta[0], "r");
  const auto linha = [&] {
    char texto[2048];
    if (std::fgets(texto, sizeof texto, de_b) == nullptr) return std::string();
    std::string lida(texto);
    if (!lida.empty() && lida.back() == '\n') lida.pop_back();
    return lida;
  };

  const auto motor = db::OpenPostgres(pooler.Conexao());
  ZumarConnection descritor{ZumarPostgreSQL, motor->Native()};
  {
    TDatabase database("Estacao_A");
    database.SetConnection(&descritor);
    executa("Estacao_A", "DELETE FROM ZUMAR.CLAUSULA_IN WHERE CHAVE = 0");
    executa("Estacao_A", "INSERT INTO ZUMAR.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, 7)");
    EXPECT_EQ(valor("Estacao_A", kConta), "1");
    ASSERT_EQ(write(ordem[1], "VAI", 3), 3);
    EXPECT_EQ(linha(), "0");
    EXPECT_EQ(linha(), "8");
    try {
      valor("Estacao_A", "SELECT SUM(NUMERO) FROM ZUMAR.CLAUSULA_IN WHERE CHAVE = 0");
      ADD_FAILURE() << "A read on the process B took over";
    } catch (const std::exception& e) {
      EXPECT_EQ(std::string(e.what()).rfind(kRecusa, 0), 0u) << e.what();
    }
    database.SetConnection(nullptr);
  }
  close(ordem[1]);
  std::fclose(de_b);
  waitpid(b, nullptr, 0);
}

// A workstation started as the host starts it: its own engine makes the
// connection and the session (user ESTACAO<i>, clock 100·(i+1) days ahead,
// company i%2+1), and each database of its libraries binds an engine of its
// own to that connection.
class EstacaoIniciada {
 public:
  EstacaoIniciada(const std::string& conexao, int i)
      : i_(i), motor_(db::OpenPostgres(conexao)), descritor_{ZumarPostgreSQL, motor_->Native()} {
    oracle::SessionSettings sessao;
    sessao.user = "ESTACAO" + std::to_string(i);
    sessao.uid = i + 1;
    sessao.clock_offset_days = 100.0 * (i + 1);
    motor_->SetSession(sessao);
    erp::RunServer(*motor_, "SELECT set_config('zumar.empresa', $1, false)",
                   {std::to_string(i % 2 + 1)});
  }
  ~EstacaoIniciada() {
    for (auto& database : bancos_) database->SetConnection(nullptr);
  }
  // A library's database bound to the station's connection.
  const std::string& Liga(const std::string& nome) {
    bancos_.push_back(std::make_unique<TDatabase>(nome));
    bancos_.back()->SetConnection(&descritor_);
    return bancos_.back()->DatabaseName();
  }
  // A row with the station's user, day and company, written through `banco`:
  // "GRAVOU", or "RECUSA " and the refusal.
  std::string Grava(const std::string& banco) const {
    try {
      TQuery q(banco);
      q.SQL.SetText(
          "INSERT INTO ZUMAR.ESTACAO_TESTE (ESTACAO, DIA, USUARIO, EMPRESA) "
          "VALUES (:ESTACAO, SYSDATE, USER, ZUMAR.PKG_ZUMAR.GET_EMPRESA)");
      q.ParamByName("ESTACAO").SetAsInteger(i_);
      q.ExecSQL();
      return "GRAVOU";
    } catch (const std::exception& e) {
      return std::string("RECUSA ") + e.what();
    }
  }
  db::Engine& Motor() const { return *motor_; }

 private:
  int i_;
  std::unique_ptr<db::Engine> motor_;
  ZumarConnection descritor_;
  std::vector<std::unique_ptr<TDatabase>> bancos_;
};

// Two server processes behind the pooler. Station A is a process of its
// own, which answers each order with a line: a row written ("GRAVA"), a
// transaction held open on its server process ("SEGURA") or ended there
// ("SOLTA"). Station B is the test's process. A third client holding a
// transaction keeps a server process to itself, which leaves the stations
// one to land on.
class PoolerInTransactionModeStations : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string motivo;
    if (!ErpDb::Available(EngineKind::PostgreSQL, motivo)) GTEST_SKIP() << motivo;
    db_ = std::make_unique<ErpDb>(EngineKind::PostgreSQL);
    db_->Database().Engine().ExecDirect(kTabelaEstacoes);
    pooler_ = std::make_unique<Pooler>(db_->ConnectionString(), motivo, 2);
    if (!motivo.empty()) GTEST_SKIP() << motivo;
    int ordem[2], resposta[2];
    ASSERT_EQ(pipe(ordem), 0);
    ASSERT_EQ(pipe(resposta), 0);
    a_ = fork();
    if (a_ == 0) {
      close(ordem[1]);
      close(resposta[0]);
      EstacaoA(fdopen(ordem[0], "r"), fdopen(resposta[1], "w"));
      _exit(0);
    }
    close(ordem[0]);
    close(resposta[1]);
    para_a_ = ordem[1];
    de_a_ = fdopen(resposta[0], "r");
    terceiro_ = PQconnectdb(pooler_->Conexao().c_str());
    ASSERT_EQ(PedeA(""), "PRONTA");
  }
  void TearDown() override {
    if (para_a_ >= 0) close(para_a_);
    if (de_a_ != nullptr) std::fclose(de_a_);
    if (a_ > 0) waitpid(a_, nullptr, 0);
    if (terceiro_ != nullptr) PQfinish(terceiro_);
  }

  void EstacaoA(FILE* de, FILE* para) {
    const auto responde = [&](const std::string& texto) {
      std::fprintf(para, "%s\n", texto.c_str());
      std::fflush(para);
    };
    std::unique_ptr<EstacaoIniciada> estacao;
    try {
      estacao = std::make_unique<EstacaoIniciada>(pooler_->Conexao(), 0);
      responde("PRONTA");
    } catch (const std::exception& e) {
      responde(std::string("ERRO ") + e.what());
    }
    const std::string banco = estacao ? estacao->Liga("Estacao_A") : "";
    char pedido[64];
    while (std::fgets(pedido, sizeof pedido, de) != nullptr) {
      const std::string comando(pedido, std::strcspn(pedido, "\n"));
      try {
        if (!estacao) throw std::runtime_error("sem sessão");
        if (comando == "GRAVA") {
          responde(estacao->Grava(banco));
        } else if (comando == "SEGURA") {
          estacao->Motor().ExecDirect("BEGIN");
          responde("SEGUROU");
        } else if (comando == "SOLTA") {
          estacao->Motor().ExecDirect("ROLLBACK");
          responde("SOLTOU");
        }
      } catch (const std::exception& e) {
        responde(std::string("ERRO ") + e.what());
      }
    }
    estacao.reset();
    std::fclose(para);
  }

  std::string PedeA(const std::string& comando) {
    if (!comando.empty()) {
      const std::string linha = comando + "\n";
      EXPECT_EQ(write(para_a_, linha.data(), linha.size()), static_cast<ssize_t>(linha.size()));
    }
    char texto[2048];
    if (std::fgets(texto, sizeof texto, de_a_) == nullptr) return "(sem resposta)";
    return std::string(texto, std::strcspn(texto, "\n"));
  }
  void TerceiroSegura(bool segura) {
    PQclear(PQexec(terceiro_, segura ? "BEGIN; SELECT 1" : "COMMIT"));
  }

  // A wrote a row and held its process while B's session started on the
  // other one, B's host bound its database there and wrote a row. Then the
  // third client holds B's process and A lets its own go: the only one
  // free is A's, with A's settings.
  void SoOProcessoDeAFica(EstacaoIniciada*& b, const std::string*& hospedeiro) {
    EXPECT_EQ(PedeA("GRAVA"), "GRAVOU");
    ASSERT_EQ(PedeA("SEGURA"), "SEGUROU");
    b_ = std::make_unique<EstacaoIniciada>(pooler_->Conexao(), 1);
    b = b_.get();
    hospedeiro = &b->Liga("Estacao_B");
    EXPECT_EQ(b->Grava(*hospedeiro), "GRAVOU");
    TerceiroSegura(true);
    ASSERT_EQ(PedeA("SOLTA"), "SOLTOU");
  }

  static void Recusada(const std::string& gravou) {
    EXPECT_EQ(gravou.rfind(std::string("RECUSA ") + kRecusa, 0), 0u) << gravou;
  }

  std::unique_ptr<ErpDb> db_;
  std::unique_ptr<Pooler> pooler_;
  std::unique_ptr<EstacaoIniciada> b_;
  pid_t a_ = -1;
  int para_a_ = -1;
  FILE* de_a_ = nullptr;
  PGconn* terceiro_ = nullptr;
};

// A library of B binds its database to B's connection while only A's
// process is free: its set-up lands there and must not take that process as
// B's. B's statements there are refused, A's go on with A's settings, and
// the library's statements on B's own process carry B's.
TEST_F(PoolerInTransactionModeStations, ALibraryBindingLaterNeverTakesAnotherStationsProcess) {
  EstacaoIniciada* b = nullptr;
  const std::string* hospedeiro = nullptr;
  ASSERT_NO_FATAL_FAILURE(SoOProcessoDeAFica(b, hospedeiro));
  const std::string& biblioteca = b->Liga("Biblioteca_B");
  for (const std::string* banco : {&biblioteca, hospedeiro}) {
    SCOPED_TRACE(*banco);
    Recusada(b->Grava(*banco));
  }
  EXPECT_EQ(PedeA("GRAVA"), "GRAVOU");
  // A holds its process again: B's library reaches B's own.
  EXPECT_EQ(PedeA("SEGURA"), "SEGUROU");
  TerceiroSegura(false);
  EXPECT_EQ(b->Grava(biblioteca), "GRAVOU");
  EXPECT_EQ(PedeA("SOLTA"), "SOLTOU");
  b_.reset();
  ConfereLinhas(*db_, 4);
}

// B's connection to the pooler is cut while only A's process is free. An
// engine that makes it again with nothing of the session kept (the library
// bound while on A's process) leaves A's process as it is; one that kept the
// session's settings takes A's process only by giving it B's settings with
// its mark, in the same round trip. No row carries another station's user,
// day or company, or none at all.
TEST_F(PoolerInTransactionModeStations,
       AConnectionMadeAgainTakesAProcessOnlyWithTheSessionsSettings) {
  EstacaoIniciada* b = nullptr;
  const std::string* hospedeiro = nullptr;
  ASSERT_NO_FATAL_FAILURE(SoOProcessoDeAFica(b, hospedeiro));
  const std::string& biblioteca = b->Liga("Biblioteca_B");
  const auto corta = [&] {
    ASSERT_EQ(shutdown(PQsocket(static_cast<PGconn*>(b->Motor().Native())), SHUT_RDWR), 0);
  };
  const auto perdida = [](const std::string& gravou) {
    EXPECT_NE(gravou.find("SQLSTATE 08006"), std::string::npos) << gravou;
  };

  // Refused on A's process, as in the test above; the library has read
  // what it needs of the table.
  Recusada(b->Grava(biblioteca));
  corta();
  perdida(b->Grava(biblioteca));
  Recusada(b->Grava(biblioteca));  // made again by the library's engine
  Recusada(b->Grava(*hospedeiro));
  EXPECT_EQ(PedeA("GRAVA"), "GRAVOU");
  // B's own process keeps B's session for every engine of B.
  EXPECT_EQ(PedeA("SEGURA"), "SEGUROU");
  TerceiroSegura(false);
  EXPECT_EQ(b->Grava(biblioteca), "GRAVOU");
  EXPECT_EQ(b->Grava(*hospedeiro), "GRAVOU");
  TerceiroSegura(true);
  EXPECT_EQ(PedeA("SOLTA"), "SOLTOU");

  corta();
  perdida(b->Grava(*hospedeiro));
  EXPECT_EQ(b->Grava(*hospedeiro), "GRAVOU");  // made again by the host's engine
  EXPECT_EQ(b->Grava(biblioteca), "GRAVOU");
  Recusada(PedeA("GRAVA"));
  TerceiroSegura(false);
  b_.reset();
  ConfereLinhas(*db_, 7);
}

// Behind a pooler in session mode every engine of a station, the one that
// started its session and those its libraries bind later, works in that
// session: the station's rows carry its user, day and company.
TEST(PoolerInSessionMode, EveryEngineOfAStationWorksInItsSession) {
  std::string motivo;
  if (!ErpDb::Available(EngineKind::PostgreSQL, motivo)) GTEST_SKIP() << motivo;
  ErpDb db(EngineKind::PostgreSQL);
  db.Database().Engine().ExecDirect(kTabelaEstacoes);
  Pooler pooler(db.ConnectionString(), motivo, 2, "session");
  if (!motivo.empty()) GTEST_SKIP() << motivo;
  {
    EstacaoIniciada a(pooler.Conexao(), 0);
    EstacaoIniciada b(pooler.Conexao(), 1);
    const std::string bancos[] = {a.Liga("Hospedeiro_A"), b.Liga("Hospedeiro_B"),
                                  a.Liga("Biblioteca_A"), b.Liga("Biblioteca_B")};
    for (int vez = 0; vez < 2; ++vez)
      for (int i = 0; i < 4; ++i)
        EXPECT_EQ((i % 2 == 0 ? a : b).Grava(bancos[i]), "GRAVOU") << bancos[i];
  }
  ConfereLinhas(db, 8);
}

}  // namespace
}  // namespace zumar::testing
