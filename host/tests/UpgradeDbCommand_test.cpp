// `zumar-host upgrade-db`: two workstations upgrading one database at once
// are two processes; the second waits for the first's lock and then finds
// nothing to do. The test holds the lock first, so both wait, and lets go.

#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "erp/SchemaVersion.h"
#include "erp/testing/FirstSchema.h"
#include "host/UpgradeDbCommand.h"
#include "host/testing/ScriptedRun.h"
#include "platform/db/tests/PgCluster.h"

namespace zumar::host {
namespace {

namespace fs = std::filesystem;

// A zumar-host running beside the test, its output read line by line.
class Processo {
 public:
  // popen goes through the shell, so each argument is wrapped in single quotes to stay one word
  // and must contain none itself. Standard error is merged into the pipe, so Linha sees messages
  // from either stream. The call returns while the program is still running.
  explicit Processo(const std::vector<std::string>& argumentos) {
    std::string comando = "'" ZUMAR_BIN_DIR "/zumar-host'";
    for (const std::string& a : argumentos) comando += " '" + a + "'";
    saida_ = popen((comando + " 2>&1").c_str(), "r");
  }
  ~Processo() { Termina(); }
  // Blocks until the program writes a whole line or ends. The line break is kept, and an empty
  // string means the end of the output.
  std::string Linha() {
    char linha[1024];
    return saida_ != nullptr && std::fgets(linha, sizeof linha, saida_) != nullptr ? linha : "";
  }
  // Waits for the program to exit and gives its exit code, or -1 when it ended by a signal or was
  // already collected. Clearing saida_ lets the destructor call this again without closing the
  // pipe twice.
  int Termina() {
    if (saida_ == nullptr) return -1;
    const int estado = pclose(saida_);
    saida_ = nullptr;
    return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
  }

 private:
  std::FILE* saida_ = nullptr;
};

// Holds the upgrade's lock as another upgrade would, until Solta().
class Trava {
 public:
  virtual ~Trava() = default;
  virtual void Solta() = 0;
};

class TravaDoArquivo : public Trava {
 public:
  explicit TravaDoArquivo(const fs::path& arquivo) {
    // Opened without the create flag, so the database file must be in place before the lock is
    // built.
    sqlite3_open_v2(arquivo.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr);
    // IMMEDIATE takes the write lock at once; a plain BEGIN would wait for the first write and
    // hold nobody back.
    EXPECT_EQ(sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  }
  ~TravaDoArquivo() override { sqlite3_close_v2(db_); }
  void Solta() override { sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr); }

 private:
  sqlite3* db_ = nullptr;
};

class TravaDoServidor : public Trava {
 public:
  explicit TravaDoServidor(const std::string& conexao) : conexao_(PQconnectdb(conexao.c_str())) {
    // An advisory lock belongs to the session, so it lasts as long as conexao_ stays open or until
    // Solta. It blocks only those who ask for the same key, here the hash of zumar.esquema.
    PQclear(PQexec(conexao_, "SELECT pg_advisory_lock(hashtext('zumar.esquema'))"));
  }
  ~TravaDoServidor() override { PQfinish(conexao_); }
  void Solta() override { PQclear(PQexec(conexao_, "SELECT pg_advisory_unlock_all()")); }

 private:
  PGconn* conexao_;
};

class AtualizaBanco : public ::testing::TestWithParam<bool> {};

TEST_P(AtualizaBanco, TwoAtOnceOneWaitsAndTheOtherFindsItDone) {
  const bool no_servidor = GetParam();
  if (no_servidor && zumar::testing::PgCluster::Get() == nullptr)
    GTEST_SKIP() << zumar::testing::PgCluster::Reason();
  std::string pasta = (fs::temp_directory_path() / "zumar_upgrade_XXXXXX").string();
  // mkdtemp replaces the six X in place, which is why pasta is not const.
  ASSERT_NE(mkdtemp(pasta.data()), nullptr);
  // A shared_ptr runs its deleter even for a null pointer, so the folder goes on every way out of
  // the test. Being declared before trava and estacoes, it is destroyed after them, when the
  // database is closed.
  const std::shared_ptr<void> remove(nullptr, [&](void*) { fs::remove_all(pasta); });
  std::vector<std::string> banco;
  std::unique_ptr<Trava> trava;
  if (no_servidor) {
    banco = {"--pg", erp::testing::FirstSchemaOnServer()};
    trava = std::make_unique<TravaDoServidor>(banco[1]);
  } else {
    banco = {"--db", pasta + "/versao1.db"};
    erp::testing::FirstSchemaFile(banco[1]);
    trava = std::make_unique<TravaDoArquivo>(banco[1]);
  }
  std::vector<std::unique_ptr<Processo>> estacoes;
  for (int i = 0; i < 2; ++i) {
    estacoes.push_back(
        std::make_unique<Processo>(std::vector<std::string>{"upgrade-db", banco[0], banco[1]}));
    // Reading this line proves that the process has reached the lock. Without it, Solta could come
    // too early and a process might never have to wait.
    EXPECT_EQ(estacoes.back()->Linha(),
              "zumar-host: aguardando outra atualização do banco de dados...\n");
  }
  trava->Solta();
  const std::string versao = std::to_string(erp::SchemaVersion());
  std::vector<std::string> ditos;
  for (auto& estacao : estacoes) {
    ditos.push_back(estacao->Linha());
    EXPECT_EQ(estacao->Termina(), 0) << ditos.back();
  }
  // Either process may get the lock first, so the two lines are sorted: Banco comes before O banco
  // whoever won.
  std::sort(ditos.begin(), ditos.end());
  EXPECT_EQ(ditos,
            (std::vector<std::string>{
                "Banco de dados atualizado da versão 1 para a versão " + versao + " do esquema.\n",
                "O banco de dados já está na versão " + versao + " do esquema.\n"}));
}

// The parameter is no_servidor: false runs on a file, true on a server.
INSTANTIATE_TEST_SUITE_P(Engines, AtualizaBanco, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Servidor" : "Arquivo"; });

TEST(AtualizaBancoUso, NamesOneDatabase) {
  // An empty argument list is refused as wrong usage with code 2, before any database is involved.
  const auto r = CaptureRun(
      [](std::FILE* saida, std::FILE* erros) { return ComandoAtualizaBanco({}, saida, erros); });
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.err.find("nenhum banco foi nomeado"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace zumar::host
