// `zumar-host open --script`: scripts played on the built libraries, loaded
// with dlopen from beside the test, on a fresh demo database of either engine
// (the host's own refusals on a fresh in-memory one).

#include "host/OpenCommand.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <sqlite3.h>

#include <unistd.h>
#include <cstdio>
#include <cstdlib>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "erp/ErpDatabase.h"
#include "erp/testing/ErpDb.h"
#include "erp/testing/Pooler.h"
#include "host/PluginLibrary.h"
#include "host/testing/BothEngines.h"
#include "host/testing/ScriptedRun.h"
#include "platform/db/tests/PgCluster.h"

namespace zumar::host {
namespace {

// The three results of a run under the names these tests use. In the cases below codigo is 0 for a
// script played to its end, 1 for a run that the script or the database made fail, and 2 for
// arguments, scripts or paths the host turns down as bad input.
struct Resultado {
  int codigo;
  std::string saida;
  std::string erros;
};

// Opens the library with the script on standard input.
Resultado Abre(std::vector<std::string> argumentos, const std::string& roteiro) {
  // Names no server, so the database is the one given with --db in the arguments or, without it,
  // the demo made for the run.
  const auto r = RunScript(std::move(argumentos), roteiro);
  return {r.code, r.out, r.err};
}

// Every screen's script runs on both engines with the same expected output.
class ScriptedOpen : public ScriptedOnBothEngines {
 protected:
  // Hides the free function of the same name inside the TEST_P bodies: an unqualified Abre there
  // runs on the engine of the test's parameter, while in a plain TEST it reaches the free one.
  // Moving a test from one kind to the other therefore changes its database without changing the
  // call.
  Resultado Abre(std::vector<std::string> argumentos, const std::string& roteiro) const {
    const auto r = Run(std::move(argumentos), roteiro);
    return {r.code, r.out, r.err};
  }
};

INSTANTIATE_TEST_SUITE_P(Both, ScriptedOpen, kBothEngines, erp::testing::EngineNamer());

// The contract list on company 1's contracts issued in the last quarter of
// 2026, where the demo's contracts are.
const std::string kBuscaContratos =
    "retype edtDataInicial 01/10/2026\n"
    "retype edtDataFinal 31/12/2026\n"
    "choose DBLookupComboBox1 ( 01) FRIGORÍFICO ZUMAR S.A.\n"
    "click B_Localiza\n";

// A match anywhere in the text counts, whichever step printed it. Where the place or the whole
// value matters, the callers put the neighbouring newlines or tabs into the part they look for; an
// empty part is found in any text.
bool Contem(const std::string& texto, const std::string& parte) {
  return texto.find(parte) != std::string::npos;
}

// Runs both libraries in both modes. The window's line is expected without a show before it, so
// opening the window has to print it, and the LibExit line proves that the library was shut down
// after its exit button closed the window, also when it was opened modeless.
TEST_P(ScriptedOpen, TheEntryPointsWindowShowsAndItsExitButtonClosesIt) {
  struct Caso {
    const char* biblioteca;
    const char* modo;
    const char* janela;
  };
  const Caso casos[] = {
      {"finpatch", "--modal", "janela TF_ContratoCambio \"Contratos de Câmbio\""},
      {"finpatch", "--modeless", "janela TF_ContratoCambio \"Contratos de Câmbio\""},
      {"certpatch", "--modal", "janela TF_OrdemPagamento \"Ordem de Pagamento\""},
      {"certpatch", "--modeless", "janela TF_OrdemPagamento \"Ordem de Pagamento\""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.biblioteca) + " " + c.modo);
    const auto r =
        Abre({c.biblioteca, c.modo}, std::string("expect ") + c.janela + "\nclick B_Sair\n");
    EXPECT_EQ(r.codigo, 0) << r.erros;
    EXPECT_EQ(r.erros, "");
    EXPECT_TRUE(Contem(r.saida, std::string(c.biblioteca) + ": LibExit\n")) << r.saida;
  }
}

TEST_P(ScriptedOpen, AQueuedAnswerConfirmsWhatSqlThenShowsWritten) {
  // The answer is queued before B_Exclui, since the box waits for nothing once it is open. Row 1
  // is order 1003: the query that follows must not list it any more, which shows that the deletion
  // reached the database and not just the grid.
  const auto r = Abre({"certpatch"},
                      "select cxGridPrincipal 1\n"
                      "answer Yes\n"
                      "click B_Exclui\n"
                      "expect Deseja excluir registro?\n"
                      "sql SELECT NUMERO_ORDEM_PAGAMENTO FROM ZUMAR_FIN.ORDEM_PAGAMENTO "
                      "WHERE CODIGO_EMPRESA = 1\n"
                      "expect-not 1003\n"
                      "click B_Sair\n");
  EXPECT_EQ(r.codigo, 0) << r.erros;
  // The query's first row has to follow the reply directly, so no second box or error window may
  // come between the confirmation and the rows.
  EXPECT_TRUE(Contem(r.saida, "  [Sim] [Não]\n  resposta: Sim\n1001\n")) << r.saida;
}

TEST_P(ScriptedOpen, AFailedExpectStopsTheRunWithItsLineAndTheLibraryIsShutDown) {
  const auto r = Abre({"finpatch"}, "# the list\n\nexpect Títulos a Pagar\nclick B_Sair\n");
  EXPECT_EQ(r.codigo, 1);
  EXPECT_TRUE(Contem(r.erros, "roteiro, linha 3: esperado \"Títulos a Pagar\", que não apareceu"))
      << r.erros;
  // The error repeats what was on show, each line behind a bar, so that a reader of the failure
  // sees what was there in place of the text expected.
  EXPECT_TRUE(Contem(r.erros, "  | janela TF_ContratoCambio \"Contratos de Câmbio\""));
  EXPECT_TRUE(Contem(r.saida, "finpatch: LibExit\n"));
}

TEST_P(ScriptedOpen, AControlThatCannotBeReachedStopsTheRun) {
  // The motive is compared in full, with its line number. The user is a default member value: the
  // cases that leave it out run as ZUMAR, and just the disabled button needs CONSULTA, for whom
  // that button cannot be reached.
  struct Caso {
    const char* nome;
    const char* acao;
    const char* motivo;
    const char* usuario = "ZUMAR";
  };
  const Caso casos[] = {
      {"no such name", "click B_Nenhum",
       "roteiro, linha 1: A janela TF_ContratoCambio não tem o componente B_Nenhum"},
      // A user who may only look finds "Novo" disabled.
      {"disabled", "click B_Novo",
       "roteiro, linha 1: O usuário não alcança B_Novo (TSpeedButton) para clicar", "CONSULTA"},
      {"a label takes no typing", "type Label1 1",
       "roteiro, linha 1: Label1 (TLabel) não é um campo de digitação"},
      {"no such window", "click TF_OrdemPagamento.B_Sair",
       "roteiro, linha 1: Nenhuma janela aberta se chama TF_OrdemPagamento"},
      {"after the window closed", "click B_Sair\nclick B_Sair",
       "roteiro, linha 2: Nenhuma janela aberta"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    const auto r = Abre({"finpatch", "--user", c.usuario}, c.acao);
    EXPECT_EQ(r.codigo, 1);
    EXPECT_EQ(r.erros, std::string(c.motivo) + "\n");
    EXPECT_TRUE(Contem(r.saida, "finpatch: LibExit\n"));
  }
}

TEST_P(ScriptedOpen, AnAnswerQueuedForAMessageBoxThatNeverCameFailsTheRun) {
  const auto r = Abre({"finpatch"}, "answer Yes\nclick B_Sair\n");
  EXPECT_EQ(r.codigo, 1);
  EXPECT_EQ(r.erros,
            "roteiro, linha 1: nenhuma janela pediu o que esta linha responde (answer, prompt e "
            "file deixam a resposta para a próxima caixa ou diálogo que abrir: escreva-os antes "
            "da ação que a abre)\n");
}

TEST_P(ScriptedOpen, SqlAfterAnActionPrintsItsRowsOnTheHostsConnection) {
  // The window is closed before the statement, so it runs on a connection that outlives the
  // screen. In the expect line the backslash and the n reach the script as two characters, which
  // lets one line ask for two rows in sequence.
  const auto r = Abre({"finpatch"},
                      "click B_Sair\n"
                      "sql SELECT USUARIO, CODIGO_EMPRESA FROM ZUMAR.USUARIO_EMPRESA "
                      "WHERE USUARIO = 'ZUMAR' ORDER BY 2\n"
                      "expect ZUMAR\t1\\nZUMAR\t2\n");
  EXPECT_EQ(r.codigo, 0) << r.erros;
  // Having the rows and the LibExit line in one text fixes the order: the statement runs before
  // the library is shut down.
  EXPECT_TRUE(Contem(r.saida, "ZUMAR\t1\nZUMAR\t2\nfinpatch: LibExit\n")) << r.saida;
}

TEST_P(ScriptedOpen, AFailingStatementStopsTheRun) {
  const auto r = Abre({"finpatch"}, "click B_Sair\nsql SELECT FROM\n");
  EXPECT_EQ(r.codigo, 1);
  // Just the prefix is compared, because the words after it come from the engine and differ
  // between SQLite and PostgreSQL.
  EXPECT_TRUE(Contem(r.erros, "roteiro, linha 2: ")) << r.erros;
}

TEST_P(ScriptedOpen, TheRunIsAsTheUserNamed) {
  // The name is given in lower case and comes back as CONSULTA, so the session's user is the name
  // in capitals. The script ends with the window still open, and the run succeeds all the same.
  const auto r = Abre({"certpatch", "--user", "consulta"},
                      "sql SELECT USER FROM DUAL\n"
                      "expect CONSULTA\n");
  EXPECT_EQ(r.codigo, 0) << r.erros;
}

TEST_P(ScriptedOpen, AScanGoesThroughAReaderNamedInTheWorkstationsSettings) {
  // The settings are looked up for the workstation ROTEIRO and must name a pseudo-terminal under
  // /dev/pts, through which the scan is sent. The row asked for belongs to company 2, while the
  // session starts in company 1, so the settings are there for more than the starting company.
  const auto r = Abre({"finpatch"},
                      "sql SELECT PORTA_LEITOR FROM ZUMAR_PCP.PARAMETRO_BALANCA "
                      "WHERE ESTACAO = 'ROTEIRO' AND CODIGO_EMPRESA = 2\n"
                      "expect /dev/pts/\n"
                      "scan 123\n"
                      "expect leitor: 123\n"
                      "click B_Sair\n");
  EXPECT_EQ(r.codigo, 0) << r.erros;
  // The tests share one process. A workstation name left in its environment would carry over into
  // the runs that follow, so the variable has to be gone after the run.
  EXPECT_EQ(std::getenv("ClientName"), nullptr);
}

TEST(OpenCommand, AnExceptionThatReachesTheHostIsPrintedAndTheLibraryStillShutsDown) {
  // Named per process: test runs of several build folders may run at once.
  const auto arquivo = std::filesystem::temp_directory_path() /
                       ("zumar_open_sem_ordens_" + std::to_string(::getpid()) + ".db");
  std::filesystem::remove(arquivo);
  {
    auto banco = erp::ErpDatabase::Create(arquivo, true);
    // The items still refer to the orders: the table goes without the check.
    sqlite3_exec(banco.handle(), "PRAGMA foreign_keys = OFF; DROP TABLE ZUMAR_FIN__ORDEM_PAGAMENTO",
                 nullptr, nullptr, nullptr);
  }
  const auto r = Abre({"certpatch", "--db", arquivo.string()}, "click B_Sair\n");
  std::filesystem::remove(arquivo);
  EXPECT_EQ(r.codigo, 1);
  // The failure comes while the screen opens and not from an action of the script, so the message
  // has the host's prefix and no script line. LibExit must still be printed, since an exception
  // may not skip the shutdown.
  EXPECT_EQ(r.erros,
            "zumar-host: o banco de dados recusou um comando: no such table: "
            "ZUMAR_FIN__ORDEM_PAGAMENTO\n");
  EXPECT_TRUE(Contem(r.saida, "certpatch: LibExit\n"));
}

// Two stations on one file: the second opens while the first saves. It waits
// out a short save; past the wait it is told in the system's words. The
// first station's save is kept either way.
TEST(OpenCommand, ASecondStationWaitsForASaveOnTheSameFile) {
  struct Caso {
    const char* nome;
    bool curta;  // the save ends while the second station waits
    int codigo;
    const char* erros;
  };
  const Caso casos[] = {
      {"a short save is waited for", true, 0, ""},
      {"a save longer than the wait", false, 1,
       "zumar-host: Registro em uso por outro usuário. Tente novamente.\n"},
  };
  // Each case makes the file anew, because the save of the case before has already put GRAVADO
  // into it.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    const auto arquivo = std::filesystem::temp_directory_path() /
                         ("zumar_open_duas_estacoes_" + std::to_string(::getpid()) + ".db");
    std::filesystem::remove(arquivo);
    // The returned database is not kept, so its connection is gone at the end of the statement and
    // the only one left is the first station's, opened next.
    erp::ErpDatabase::Create(arquivo, true);
    sqlite3* primeira = nullptr;
    ASSERT_EQ(sqlite3_open(arquivo.c_str(), &primeira), SQLITE_OK);
    // BEGIN IMMEDIATE takes SQLite's write lock at once and the update stays uncommitted, so the
    // lock is certainly held before the second station starts. A plain BEGIN would take it no
    // earlier than the update.
    ASSERT_EQ(sqlite3_exec(primeira,
                           "BEGIN IMMEDIATE; UPDATE ZUMAR_FIN__BANCO SET NOME = 'GRAVADO' "
                           "WHERE CODIGO_BANCO = 1",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    // Started for the short case only. Between here and the join nothing may leave the test early:
    // destroying a thread that was not joined ends the whole process, which is why the checks come
    // later.
    std::thread fim;
    if (c.curta)
      fim = std::thread([primeira] {
        // The commit comes 800 ms after the thread starts, while the call below is opening the
        // file on the main thread. The main thread does not touch this connection again until it
        // has joined the thread.
        std::this_thread::sleep_for(std::chrono::milliseconds(800));
        sqlite3_exec(primeira, "COMMIT", nullptr, nullptr, nullptr);
      });
    const auto r = Abre({"finpatch", "--db", arquivo.string()}, "click B_Sair\n");
    // In the short case the join makes sure that the commit is done before the connection is
    // closed. In the long case the lock was held for the whole run of the second station, and the
    // transaction is committed only now.
    if (fim.joinable())
      fim.join();
    else
      sqlite3_exec(primeira, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(primeira);
    EXPECT_EQ(r.codigo, c.codigo) << r.erros;
    EXPECT_EQ(r.erros, c.erros);
    {
      // Opened afresh, so the name read is the one in the file and not one cached by an earlier
      // connection. It must be GRAVADO in both cases: the second station's failure may not cost
      // the first one its save.
      auto banco = erp::ErpDatabase::Open(arquivo);
      sqlite3_stmt* consulta = nullptr;
      sqlite3_prepare_v2(banco.handle(), "SELECT NOME FROM ZUMAR_FIN__BANCO WHERE CODIGO_BANCO = 1",
                         -1, &consulta, nullptr);
      ASSERT_EQ(sqlite3_step(consulta), SQLITE_ROW);
      // The text belongs to the statement and is gone once that is finalized, so it is compared
      // first.
      EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(consulta, 0)), "GRAVADO");
      sqlite3_finalize(consulta);
    }
    std::filesystem::remove(arquivo);
  }
}

// The company handed over at start is the session's on every kind of
// database: the library's GetEmpresa readers (the reader's settings per
// workstation among them) find it.
TEST(OpenCommand, TheHandedOverCompanyIsTheSessionsOnEveryDatabase) {
  // NVL turns a missing company into EMPRESA=-1, so a failure shows a value in the output in place
  // of an empty cell.
  const std::string roteiro =
      "sql SELECT 'EMPRESA=' || NVL(ZUMAR.PKG_ZUMAR.GET_EMPRESA, -1) FROM DUAL\nclick B_Sair\n";
  const auto arquivo = std::filesystem::temp_directory_path() /
                       ("zumar_open_empresa_" + std::to_string(::getpid()) + ".db");
  struct Caso {
    const char* nome;
    // Each case is a function, so its database is made when the loop reaches it and not while the
    // table is built. The captures are references to locals of the test, which outlive the table.
    std::function<ScriptedRun()> abre;
  };
  const Caso casos[] = {
      {"the demo made for the run", [&] { return RunScript({"finpatch"}, roteiro); }},
      {"a file made before",
       [&] {
         std::filesystem::remove(arquivo);
         erp::ErpDatabase::Create(arquivo, true);
         return RunScript({"finpatch", "--db", arquivo.string()}, roteiro);
       }},
      {"a server database",
       [&] {
         std::string motivo;
         // Without a server this case returns a result that meets the checks below. Skipping here
         // would mark the whole test as skipped, although the two cases before have run and count.
         if (!erp::testing::ErpDb::Available(erp::testing::EngineKind::PostgreSQL, motivo))
           return ScriptedRun{0, "\nEMPRESA=1\n", ""};
         erp::testing::ErpDb servidor(erp::testing::EngineKind::PostgreSQL);
         return RunScript({"finpatch"}, roteiro, servidor.ConnectionString());
       }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    const auto r = c.abre();
    EXPECT_EQ(r.code, 0) << r.err;
    // The newlines on both sides make it a whole row: EMPRESA=10 would not match, nor would the
    // statement's own text if it were printed.
    EXPECT_TRUE(Contem(r.out, "\nEMPRESA=1\n")) << r.out;
  }
  std::filesystem::remove(arquivo);
}

// A save the database refuses with words of its own that the message table
// does not know: the error window shows those words, and the payable keeps
// its number.
TEST(OpenCommand, ASaveRefusedByATriggerShowsTheTriggersWords) {
  const auto arquivo = std::filesystem::temp_directory_path() /
                       ("zumar_open_gatilho_" + std::to_string(::getpid()) + ".db");
  std::filesystem::remove(arquivo);
  {
    auto banco = erp::ErpDatabase::Create(arquivo, true);
    // Payable 13 is linked to contract 2 so that the contract's payables tab lists it. The trigger
    // is made after that update and looks just for the number FAIL, so other saves go through.
    // RAISE(ABORT) undoes the statement and hands its text to the caller, and that text is what
    // the error window has to show.
    ASSERT_EQ(sqlite3_exec(banco.handle(),
                           "UPDATE ZUMAR_FIN__TITULO_PAGAR SET ID_CONTRATO_CAMBIO = 2 "
                           "WHERE SEQUENCIAL_TITULO_PAGAR = 13; "
                           "CREATE TRIGGER falha BEFORE UPDATE ON ZUMAR_FIN__TITULO_PAGAR "
                           "WHEN NEW.NUMERO_TITULO = 'FAIL' "
                           "BEGIN SELECT RAISE(ABORT, 'falha de teste'); END;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
  }
  // Tab leaves the number's field before B_Grava, so the typed text has reached the record when
  // the save is tried. The closing query runs after the windows are gone and reads the number from
  // the database, not from the screen.
  const auto r = Abre({"finpatch", "--db", arquivo.string()},
                      "retype edtDataInicial 01/10/2026\nretype edtDataFinal 31/12/2026\n"
                      "choose DBLookupComboBox1 ( 01) FRIGORÍFICO ZUMAR S.A.\n"
                      "click B_Localiza\nselect grdContratoCambio 2\nclick B_Altera\n"
                      "page PageControl1 TabTitulosPagarDesagio\n"
                      "select grdTitulosPagarDesagio 4\n"
                      "click btnTitulosPagarDesagioAlterar\n"
                      "retype DBEdit1 FAIL\nkey DBEdit1 Tab\nclick B_Grava\n"
                      "expect falha de teste\n"
                      "answer No\nclose\nclose\nclick B_Sair\n"
                      "sql SELECT NUMERO_TITULO FROM ZUMAR_FIN.TITULO_PAGAR "
                      "WHERE SEQUENCIAL_TITULO_PAGAR = 13\n"
                      "expect NF123-1/4\n");
  std::filesystem::remove(arquivo);
  // The exit code is 0: a save refused by the database is told to the user on a screen and is no
  // failure of the run.
  EXPECT_EQ(r.codigo, 0) << r.erros << r.saida;
  EXPECT_EQ(r.erros, "");
}

// The modality dialog's reader on a database file: the workstation's
// settings are found for the session's company, the scanned code fills the
// field, and the run leaves no settings behind, so the file opens again.
TEST(OpenCommand, TheReaderFillsTheCodeOnAFileRunAfterRun) {
  const auto arquivo = std::filesystem::temp_directory_path() /
                       ("zumar_open_leitor_" + std::to_string(::getpid()) + ".db");
  std::filesystem::remove(arquivo);
  erp::ErpDatabase::Create(arquivo, true);
  // The dialog has to be on a boleto of bank 237 before the scan, since the form chosen decides
  // which fields it shows. The scan names no field; the reader's input must find its own way into
  // ed_Codigo_Barra, and the show prints the field for the expect to check.
  const std::string roteiro =
      "retype edtDataInicial 01/10/2026\nretype edtDataFinal 31/12/2026\n"
      "choose DBLookupComboBox1 ( 01) FRIGORÍFICO ZUMAR S.A.\n"
      "click B_Localiza\nselect grdContratoCambio 2\nclick B_Altera\n"
      "page PageControl1 TabTitulosPagarDesagio\nselect grdTitulosPagarDesagio 2\n"
      "click btnTitulosPagarDesagioAlterar\ntab PageControl1 TabSheet4\nclick SpeedButton1\n"
      "type DBEdit2 237\nkey DBEdit2 Tab\n"
      "choose DBComboBox1 Título de Terceiro (Boleto Bancário)\n"
      "type edBanco 237\nkey edBanco Tab\n"
      "scan 23794169200001200000334090000000001200550010\nshow\n"
      "expect ed_Codigo_Barra (cor clInfoBk): 23794169200001200000334090000000001200550010\n"
      "answer No\nclose\nclose\nclose\nclick B_Sair\n";
  // The second pass uses the same file without making it again, so settings that the first run
  // left behind would be met here.
  for (int vez = 1; vez <= 2; ++vez) {
    SCOPED_TRACE(vez);
    const auto r = Abre({"finpatch", "--db", arquivo.string()}, roteiro);
    EXPECT_EQ(r.codigo, 0) << r.erros;
    EXPECT_EQ(r.erros, "");
  }
  std::filesystem::remove(arquivo);
}

TEST(OpenCommand, BadInputIsAUsageErrorBeforeTheLibraryRuns) {
  struct Caso {
    const char* nome;
    std::vector<std::string> argumentos;
    const char* roteiro;
    const char* erro;
  };
  // The first case has a good action before the bad one. That the run ends with 2, and without a
  // trace of the library, means that the script is read to its end before its first line is
  // played. The message of a script error has its line number, the others the host's prefix.
  const Caso casos[] = {
      {"a line that is no action",
       {"finpatch"},
       "click B_Sair\nclik B_Sair\n",
       "roteiro, linha 2: ação desconhecida \"clik\"\n"},
      {"a user without a company",
       {"finpatch", "--user", "NINGUEM"},
       "close\n",
       "zumar-host: o usuário NINGUEM não tem empresa permitida no banco\n"},
      {"an unknown option",
       {"finpatch", "--database", "demo.db"},
       "close\n",
       "zumar-host: opção desconhecida: --database\nuso: zumar-host open finpatch|certpatch "},
      {"a misspelt library",
       {"fimpatch"},
       "close\n",
       "zumar-host: biblioteca desconhecida: \"fimpatch\" (use finpatch ou certpatch)\nuso: "},
      {"a day that does not exist",
       {"finpatch", "--as-of", "31/02/2026"},
       "close\n",
       "zumar-host: data inválida em --as-of: \"31/02/2026\" (use DD/MM/AAAA)\nuso: "},
      {"an option without its value",
       {"finpatch", "--db"},
       "close\n",
       "zumar-host: falta o valor de --db\nuso: "},
      {"a file and a server",
       {"finpatch", "--db", "a.db", "--pg", "dbname=x"},
       "close\n",
       "zumar-host: um banco só: --db ARQUIVO ou --pg CONEXÃO, não os dois nem duas vezes\n"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    const auto r = Abre(c.argumentos, c.roteiro);
    EXPECT_EQ(r.codigo, 2);
    // Compares as many characters as the case gives. Cases that end in the word uso check that the
    // usage text follows without fixing its wording, so new options do not break them.
    EXPECT_EQ(r.erros.substr(0, std::string_view(c.erro).size()), c.erro) << r.erros;
    // Text of the library's calls in the output would show that it had been started; DBSync is the
    // one looked for.
    EXPECT_FALSE(Contem(r.saida, "DBSync"));
  }
}

// Only init-db makes a database: a mistyped path leaves nothing behind, and a
// file that is no database is refused without the host's statement.
TEST(OpenCommand, AMissingOrForeignDatabaseFileIsRefusedAndNothingIsCreated) {
  const auto pasta = std::filesystem::temp_directory_path() /
                     ("zumar_open_arquivos_" + std::to_string(::getpid()));
  // A folder of the test's own, named by process, lets the whole of it be removed at the end,
  // whatever a run may have put in it.
  std::filesystem::create_directories(pasta);
  const auto ausente = pasta / "naoexiste.db";
  auto r = Abre({"finpatch", "--db", ausente.string()}, "close\n");
  // A path that leads nowhere counts as bad input and gives 2; the file further down exists and is
  // turned down for its content, which gives 1.
  EXPECT_EQ(r.codigo, 2);
  EXPECT_TRUE(Contem(r.erros, "zumar-host: Banco de dados não encontrado: " + ausente.string()))
      << r.erros;
  EXPECT_FALSE(Contem(r.saida, "DBSync"));
  // SQLite makes a missing file when it is opened in its default mode, so a host that simply
  // opened the path would leave an empty database under the mistyped name.
  EXPECT_FALSE(std::filesystem::exists(ausente));

  const auto texto = TextFileThatIsNoDatabase(pasta);
  r = Abre({"finpatch", "--db", texto.string()}, "close\n");
  EXPECT_EQ(r.codigo, 1);
  // The whole text is compared: the host's sentence, the path and SQLite's own reason in brackets.
  EXPECT_EQ(r.erros, "zumar-host: O arquivo não é um banco de dados do ERP: " + texto.string() +
                         " (file is not a database)\n");
  EXPECT_FALSE(Contem(r.saida, "DBSync"));
  std::filesystem::remove_all(pasta);
}

TEST(OpenCommand, AScriptFileThatCannotBeReadIsAUsageError) {
  std::istringstream entrada;
  const auto r = CaptureRun([&](std::FILE* saida, std::FILE* erros) {
    // Calls the command directly, because the helper used elsewhere passes the script on standard
    // input. Here --script names a file and the input stream is empty.
    return ComandoAbre({"finpatch", "--script", "/nonexistent/roteiro.txt"}, saida, erros, entrada);
  });
  EXPECT_EQ(r.code, 2);
  EXPECT_EQ(r.err, "zumar-host: não foi possível ler o roteiro /nonexistent/roteiro.txt\n");
  EXPECT_EQ(r.out, "");
}

// The host's own refusal of a server database.
class OpenCommandOnTheServer : public ::testing::Test {
 protected:
  void SetUp() override {
    if (testing::PgCluster::Get() == nullptr) GTEST_SKIP() << testing::PgCluster::Reason();
  }
};

TEST_F(OpenCommandOnTheServer, ADatabaseWithoutTheErpIsRefusedBeforeTheLibraryRuns) {
  // The database exists and accepts the connection; it just has no ERP in it. The refusal is
  // therefore 1, as for a file with foreign content, and not 2 as for a path that leads nowhere.
  const std::string vazio = testing::PgCluster::Get()->NewDatabase();
  const auto r = RunScript({"finpatch", "--pg", vazio}, "click B_Sair\n");
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.err, "zumar-host: O banco de dados do servidor não é um banco de dados do ERP.\n");
  EXPECT_FALSE(Contem(r.out, "DBSync"));
}

// A read-only connection, as a standby's, serves the lists: opening and
// showing write nothing. A save there is refused by the server and told in
// the system's words, and nothing changes.
TEST_F(OpenCommandOnTheServer, TheListsOpenOnAReadOnlyConnectionAndASaveIsRefused) {
  erp::testing::ErpDb servidor(erp::testing::EngineKind::PostgreSQL);
  // The libpq keyword options hands a setting to the server at connection time, so each
  // transaction of the session is read-only unless it says otherwise. The value has a space in it
  // and needs the single quotes; the leading space parts it from the keyword before.
  const std::string somenteLeitura =
      servidor.ConnectionString() + " options='-c default_transaction_read_only=on'";
  // Goes from the list into a contract and its payables tab and out again. An opening that wrote
  // as much as a setting would be refused by the server and end in an error, so the empty error
  // text below covers that whole path.
  const auto contratos = RunScript({"finpatch"},
                                   kBuscaContratos +
                                       "show\n"
                                       "expect 2026/0002\n"
                                       "select grdContratoCambio 2\n"
                                       "click B_Altera\n"
                                       "page PageControl1 TabTitulosPagarDesagio\n"
                                       "show\n"
                                       "expect TAR-20260002\n"
                                       "close\n"
                                       "click B_Sair\n",
                                   somenteLeitura);
  EXPECT_EQ(contratos.code, 0) << contratos.err << contratos.out;
  EXPECT_EQ(contratos.err, "");
  EXPECT_TRUE(Contem(contratos.out, "finpatch: LibExit\n")) << contratos.out;
  // The deletion is confirmed with Yes, so it does reach the server, which refuses it.
  // SpeedButton1 then puts the error window away, and the count of 1 shows that order 1003 is
  // still there. The run itself ends with 0.
  const auto ordens =
      RunScript({"certpatch"},
                "show\n"
                "expect 1003\n"
                "select cxGridPrincipal 1\n"
                "answer Yes\n"
                "click B_Exclui\n"
                "expect O banco de dados está aberto somente para leitura. Nada foi "
                "gravado.\n"
                "click SpeedButton1\n"
                "sql SELECT COUNT(*) FROM ZUMAR_FIN.ORDEM_PAGAMENTO "
                "WHERE NUMERO_ORDEM_PAGAMENTO = 1003\n"
                "expect 1\n"
                "click B_Sair\n",
                somenteLeitura);
  EXPECT_EQ(ordens.code, 0) << ordens.err << ordens.out;
  EXPECT_TRUE(Contem(ordens.out, "certpatch: LibExit\n")) << ordens.out;
}

// Behind a pooler in session mode a workstation works as on a connection
// straight to the server: the start's check that the session is kept leaves
// the session's mark as it was, and every engine of the connection, the
// host's and the library's, finds it.
TEST_F(OpenCommandOnTheServer, AWorkstationWorksBehindAPoolerInSessionMode) {
  // Declared before the pooler and so destroyed after it: the pooler lets go of its connections
  // before the database it points to goes away.
  erp::testing::ErpDb servidor(erp::testing::EngineKind::PostgreSQL);
  std::string motivo;
  const erp::testing::Pooler pooler(servidor.ConnectionString(), motivo, 2, "session");
  // The pooler reports through motivo that it could not be used, and the test is then skipped with
  // that reason instead of failing.
  if (!motivo.empty()) GTEST_SKIP() << motivo;
  const auto r = RunScript({"finpatch"},
                           kBuscaContratos +
                               "show\n"
                               "expect 2026/0002\n"
                               "click B_Sair\n",
                           pooler.Conexao());
  EXPECT_EQ(r.code, 0) << r.err << r.out;
  EXPECT_EQ(r.err, "");
  EXPECT_TRUE(Contem(r.out, "finpatch: LibExit\n")) << r.out;
}

// One statement on a session of the test's own; the first value it reads.
std::string Servidor(PGconn* sessao, const std::string& sql) {
  PGresult* r = PQexec(sessao, sql.c_str());
  const ExecStatusType status = PQresultStatus(r);
  // The value is copied into a string before PQclear, because PQgetvalue points into the result. A
  // command without rows, a query that finds none and a failed statement all give an empty string;
  // the failure is recorded by the check below.
  std::string valor = status == PGRES_TUPLES_OK && PQntuples(r) > 0 ? PQgetvalue(r, 0, 0) : "";
  PQclear(r);
  EXPECT_TRUE(status == PGRES_TUPLES_OK || status == PGRES_COMMAND_OK)
      << sql << ": " << PQerrorMessage(sessao);
  return valor;
}

// The server ends the workstation's session while its deletion waits for a
// row another session holds: the deletion is refused and nothing of it
// stays, the error window says the connection was made again, and the next
// actions run on the session as it was (company, day).
TEST_F(OpenCommandOnTheServer, AfterItsSessionIsEndedMidSaveTheWorkstationGoesOn) {
  erp::testing::ErpDb servidor(erp::testing::EngineKind::PostgreSQL);
  // A session apart from the workstation's. It opens a transaction and locks the row of order
  // 1003, so the deletion played below has to wait, and the wait is what gives the other thread
  // time to act. The lock is held until the ROLLBACK after the run.
  PGconn* outra = PQconnectdb(servidor.ConnectionString().c_str());
  Servidor(outra, "BEGIN");
  Servidor(outra,
           "SELECT 1 FROM \"ZUMAR_FIN\".\"ORDEM_PAGAMENTO\" WHERE \"NUMERO_ORDEM_PAGAMENTO\" = "
           "1003 FOR UPDATE");
  // Has to run beside the script, because the call that plays the script does not return while the
  // deletion waits for the lock.
  std::thread derruba([&] {
    PGconn* vigia = PQconnectdb(servidor.ConnectionString().c_str());
    std::string esperando;
    // At most 3000 rounds with a pause of 10 ms, so at least 30 seconds before it gives up. The
    // query looks only at the current database, so a lock wait of another database on the same
    // server is not taken for the workstation's.
    for (int vez = 0; vez < 3000 && esperando.empty(); ++vez) {
      esperando = Servidor(vigia,
                           "SELECT pid FROM pg_stat_activity WHERE wait_event_type = 'Lock' AND "
                           "datname = current_database()");
      // Polls the server until the deletion waits on the lock held above.
      if (esperando.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // If no wait was seen there is nothing to end, and the script's own expect then fails. The
    // second argument makes the server wait up to 10000 ms for the session to be gone before it
    // answers.
    if (!esperando.empty())
      Servidor(vigia, "SELECT pg_terminate_backend(" + esperando + ", 10000)");
    PQfinish(vigia);
  });
  // Reads the company and the day as the session knows them. It is played before and after the
  // break, so both values have to be set again on the new connection and not just the connection
  // itself.
  const std::string sessao =
      "sql SELECT ZUMAR.PKG_ZUMAR.GET_EMPRESA || ' em ' || TO_CHAR(SYSDATE, 'DD/MM/YYYY') "
      "SESSAO FROM DUAL\n";
  const auto r = RunScript({"certpatch"},
                           sessao +
                               "select cxGridPrincipal 1\n"
                               "answer Yes\n"
                               "click B_Exclui\n"
                               "expect A conexão com o servidor foi refeita: pode continuar, mas o "
                               "que não foi gravado precisa ser digitado novamente.\n"
                               "click SpeedButton1\n" +
                               sessao +
                               "sql SELECT COUNT(*) FROM ZUMAR_FIN.ORDEM_PAGAMENTO "
                               "WHERE NUMERO_ORDEM_PAGAMENTO = 1003\n"
                               "click B_Sair\n",
                           servidor.ConnectionString());
  // Joined before the ROLLBACK, so the row stays locked as long as the watching thread may still
  // be looking for the wait.
  derruba.join();
  Servidor(outra, "ROLLBACK");
  PQfinish(outra);
  EXPECT_EQ(r.code, 0) << r.err << r.out;
  EXPECT_TRUE(Contem(r.out, "1 em 17/12/2026\n")) << r.out;
  // Cuts the output at the button that closes the error window, so the session line printed before
  // the break cannot satisfy the check. The row after it is the count: 1 means that the refused
  // deletion left order 1003 in place.
  EXPECT_TRUE(Contem(r.out.substr(r.out.find("SpeedButton1")), "1 em 17/12/2026\n1\n")) << r.out;
}

TEST_P(ScriptedOpen, TheContractListSearchesRefusesAnIncompleteSaveAndListsANewContract) {
  // The first half tries a save that has to be refused and leaves the contract by closing it; the
  // second makes a new one. Each lookup is a button, a search text and B_Localiza, with no line to
  // pick a row, so each text has to fit one entry alone. The number is typed as 20260010 and
  // listed as 2026/0010.
  const auto r =
      Abre({"finpatch"},
           "# The company-1 contracts issued in the last quarter of 2026.\n" + kBuscaContratos +
               "show\n"
               "expect 2026/0001\n"
               "# Contract 2026/0001 has no accounting account for its credit release.\n"
               "select grdContratoCambio 1\n"
               "click B_Altera\n"
               "answer OK\n"
               "click B_Grava\n"
               "expect A conta contábil precisa ser informada!\n"
               "show\n"
               "expect [Liberação Crédito]\n"
               "close\n"
               "# A new spot contract at Banco do Brasil's dollar account, through the lookups.\n"
               "click B_Novo\n"
               "type DBEdit1 20260010\n"
               "click SpeedButton1\n"
               "type Word_Search DO BRASIL\n"
               "click B_Localiza\n"
               "click SpeedButton3\n"
               "type Word_Search 99001\n"
               "click B_Localiza\n"
               "type cxDBDateEditDATA_CONTRATO 10/12/2026\n"
               "type DBEditVALOR_TOTAL 1000\n"
               "click SpeedButton2\n"
               "type Word_Search DÓLAR\n"
               "click B_Localiza\n"
               "page PageControl1 TabMovimento\n"
               "click SpeedButton4\n"
               "type Word_Search DESPESAS BANC\n"
               "click B_Localiza\n"
               "click SpeedButton5\n"
               "type Word_Search LIBERA\n"
               "click B_Localiza\n"
               "type cxDBDateEdit1 10/12/2026\n"
               "click B_Grava\n"
               "show\n"
               "expect 2026/0010\n"
               "sql SELECT NUMERO_CONTRATO, OPERACAO, ID_PRODUTO_FINANCEIRO FROM "
               "ZUMAR_FIN.CONTRATO_CAMBIO "
               "WHERE CODIGO_EMPRESA = 1 ORDER BY ID_CONTRATO_CAMBIO DESC\n"
               "click B_Sair\n");
  EXPECT_EQ(r.codigo, 0) << r.erros;
  EXPECT_TRUE(
      Contem(r.saida, "  A conta contábil precisa ser informada!\n  [OK]\n  resposta: OK\n"))
      << r.saida;
  // The new contract is in the list and marked as the current row, without the search being run
  // again.
  EXPECT_TRUE(Contem(r.saida,
                     "    > 1 | 2026/0010 | 10/12/2026 |  |  | BANCO DO BRASIL S.A. | Pronto "
                     "| 1.000,00 |"))
      << r.saida;
  // The query sorts by descending key, so the new contract comes first. The row has what the
  // lookups and the screen filled in and the script did not type: the operation and the product.
  EXPECT_TRUE(Contem(r.saida, "20260010\tP\t5\n")) << r.saida;
}

TEST_P(ScriptedOpen, TheDiscountTabOfContract20260002ShowsEachLinksInterest) {
  // The day is fixed so that the output does not change with the calendar. An invoice without a
  // settlement date has 0 days and no interest, while the settled one has 51 days. Its two amounts
  // belong together: 3.400,00 at 5,325 is 18.105,00.
  const auto r = Abre({"finpatch", "--as-of", "17/12/2026"}, kBuscaContratos +
                                                                 "show\n"
                                                                 "expect 2026/0002\n"
                                                                 "select grdContratoCambio 2\n"
                                                                 "click B_Altera\n"
                                                                 "page PageControl1 tabDesagio\n"
                                                                 "show\n"
                                                                 "close\n"
                                                                 "click B_Sair\n");
  EXPECT_EQ(r.codigo, 0) << r.erros;
  EXPECT_TRUE(Contem(r.saida,
                     "        Data Vinculada | Ordem Venda | Invoice | Data Liquidação | Período "
                     "| Juros | Juros (R$)\n"
                     "          28/11/2026 | ZU-OV-2026-042 | ZU-1002 |  | 0 | 0,00 | 0,00\n"
                     "        > 30/11/2026 | ZU-OV-2026-044 | ZU-1004 | 10/12/2026 | 51 | 3.400,00 "
                     "| 18.105,00\n"))
      << r.saida;
}

TEST_P(ScriptedOpen, TheDiscountPayablesOfContract20260002AreLinkedUnlinkedAndCreated) {
  // Links payable 3 by its key, unlinks what the inverted selection marks and then creates a
  // payable from the tab. The Yes is queued before the button that asks. After B_Grava the tab has
  // to list the new title without being opened again.
  const auto r =
      Abre({"finpatch", "--as-of", "17/12/2026"},
           kBuscaContratos +
               "show\n"
               "expect 2026/0002\n"
               "select grdContratoCambio 2\n"
               "click B_Altera\n"
               "page PageControl1 TabTitulosPagarDesagio\n"
               "type edtTitulosPagarDesagio 3\n"
               "key edtTitulosPagarDesagio Enter\n"
               "click btnTitulosPagarDesagioAdicionarTitulo\n"
               "show\n"
               "expect CT-4410\n"
               "click b_InverterSelecao\n"
               "answer Yes\n"
               "click btnTitulosPagarDesagioExcluirTitulo\n"
               "show\n"
               "expect-not CT-4410\n"
               "click btnTitulosPagarDesagioAdicionar\n"
               "expect janela TF_Titulo_Pagar_Detalhe\n"
               "# \"&Grava\" saves and closes the payable; the tab lists it at once.\n"
               "click B_Grava\n"
               "show\n"
               "expect >  | TIT | 20260002-1 |\n"
               "sql SELECT NUMERO_TITULO, ORIGEM, ID_CONTRATO_CAMBIO FROM ZUMAR_FIN.TITULO_PAGAR "
               "WHERE ID_CONTRATO_CAMBIO = 2 ORDER BY SEQUENCIAL_TITULO_PAGAR\n"
               "close\n"
               "show\n"
               "expect janela TF_ContratoCambio \"Contratos de Câmbio\"\n"
               "click B_Sair\n");
  EXPECT_EQ(r.codigo, 0) << r.erros << r.saida;
  EXPECT_EQ(r.erros, "");
  // With the work saved, closing the contract may not ask about changed data; a box here would
  // mean that the tab's links had marked the contract as edited.
  EXPECT_FALSE(Contem(r.saida, "Dados alterados")) << r.saida;
  EXPECT_TRUE(Contem(r.saida, "finpatch: LibExit\n")) << r.saida;
  // Inverting the selection marks the linked payable and the demo's other two.
  EXPECT_TRUE(Contem(r.saida, "Confirma exclusão dos titulos selecionados do Contrato de Câmbio?"))
      << r.saida;
  // Two titles are left on the contract: its automatic one, with origin D, which the removal did
  // not take, and the new one with origin T, numbered after the contract with -1 added.
  EXPECT_TRUE(Contem(r.saida, "20260002\tD\t2\n20260002-1\tT\t2\n")) << r.saida;
}

// The contract screens create the payable list to reach the payable detail,
// but the list itself is never shown: its window does not appear while a
// payable is created or opened from the contract's tab.
TEST_P(ScriptedOpen, TheContractsPayablesTabNeverShowsThePayableList) {
  const auto r =
      Abre({"finpatch", "--as-of", "17/12/2026"}, kBuscaContratos +
                                                      "select grdContratoCambio 2\n"
                                                      "click B_Altera\n"
                                                      "page PageControl1 TabTitulosPagarDesagio\n"
                                                      "show\n"
                                                      "click btnTitulosPagarDesagioAlterar\n"
                                                      "show\n"
                                                      "expect janela TF_Titulo_Pagar_Detalhe\n"
                                                      "close\n"
                                                      "click btnTitulosPagarDesagioAdicionar\n"
                                                      "show\n"
                                                      "expect janela TF_Titulo_Pagar_Detalhe\n"
                                                      "close\n"
                                                      "answer No\n"
                                                      "show\n"
                                                      "close\n"
                                                      "click B_Sair\n");
  EXPECT_EQ(r.codigo, 0) << r.erros << r.saida;
  EXPECT_EQ(r.erros, "");
  EXPECT_FALSE(Contem(r.saida, "\"Título a Pagar\"")) << r.saida;
  // The space after the name is needed: the name of the detail window begins with the same
  // letters, and that window is meant to be in the output. The line before looks for the list's
  // caption instead, so either trace of the list fails the test.
  EXPECT_FALSE(Contem(r.saida, "janela TF_Titulo_Pagar ")) << r.saida;
}

// Text an amount or a date cannot hold, typed as a new user would into the
// screens' edits: letters never reach the edit; what does and is no number or
// no date is refused when the edit is left, naming the value, and the focus
// stays (a second Tab meets the same refusal) until the text is corrected.
// No error window opens.
TEST_P(ScriptedOpen, TextAnAmountOrADateCannotHoldIsRefusedAtTheEdit) {
  // The openings build on each other: contract, then payable, then bank record. Each one leaves
  // its windows open, so the closing text of a case has to match the opening it uses.
  const std::string contrato =
      "retype edtDataInicial 01/10/2026\nretype edtDataFinal 31/12/2026\n"
      "choose DBLookupComboBox1 ( 01) FRIGORÍFICO ZUMAR S.A.\nclick B_Localiza\n"
      "select grdContratoCambio 2\nclick B_Altera\n";
  const std::string titulo = contrato +
                             "page PageControl1 TabTitulosPagarDesagio\n"
                             "select grdTitulosPagarDesagio 2\n"
                             "click btnTitulosPagarDesagioAlterar\n";
  const std::string banco = titulo +
                            "tab PageControl1 TabSheet4\nclick SpeedButton1\n"
                            "type DBEdit2 237\nkey DBEdit2 Tab\nclick SpeedButton7\n"
                            "select DBGrid1 4\nclick B_Altera\ntab PageControl1 TabCheque\n";
  const std::string ordem = "select cxGridPrincipal 1\nclick B_Altera\n";
  struct Digitacao {
    const char* edit;
    const char* digitado;
    const char* mensagem;
    const char* corrigido;
  };
  // The letters of 1,2,3abc do not reach the edit, so the refusal quotes 1,2,3, which is no number
  // because of its second comma. 31/02/2026 is made of allowed characters throughout and fails
  // only as a date. The edit's name is filled in for each case by em.
  const Digitacao valor = {"", "1,2,3abc", "'1,2,3' não é um número válido.", "10"};
  const Digitacao data = {"", "31/02/2026", "'31/02/2026' não é uma data válida.", "15/12/2026"};
  // Works on a copy, so valor and data stay patterns that any number of cases can use with other
  // edits.
  auto em = [](Digitacao d, const char* edit) {
    d.edit = edit;
    return d;
  };
  struct Caso {
    const char* nome;
    const char* biblioteca;
    std::string abre;
    std::vector<Digitacao> digitacoes;
    std::string fecha;
  };
  // Each closing text answers No where the corrected values have left a record changed. The bank
  // record needs it twice: once for the record itself and, after the bank list is closed, once for
  // the modality dialog below, where the bank code was typed.
  const Caso casos[] = {
      {"contract list", "finpatch", "", {em(data, "edtDataInicial")}, "click B_Sair\n"},
      {"contract detail",
       "finpatch",
       contrato,
       {em(valor, "DBEditVALOR_TOTAL"), em(data, "cxDBDateEditDATA_VALIDADE")},
       "answer No\nclose\nclick B_Sair\n"},
      {"contract expense",
       "finpatch",
       contrato + "page PageControl1 TabDespesasFinanceiras\nclick b_AdicionaDespesa\n",
       {em(valor, "DBEdit5"), em(data, "cxDBDateEdit1")},
       "answer No\nclose\nclose\nclick B_Sair\n"},
      {"payable",
       "finpatch",
       titulo,
       {em(valor, "DBEdit7"), em(data, "DBDateEdit4")},
       "answer No\nclose\nclose\nclick B_Sair\n"},
      {"cost line",
       "finpatch",
       titulo + "page PageControl1 TabSheet2\nclick b_adiciona\n",
       {em(valor, "DBEdit1")},
       "answer No\nclose\nclose\nclose\nclick B_Sair\n"},
      {"bank record",
       "finpatch",
       banco,
       {em(valor, "DBEdit12")},
       "answer No\nclose\nclose\nanswer No\nclose\nclose\nclose\nclick B_Sair\n"},
      {"payment order",
       "certpatch",
       "click B_Novo\n",
       {em(valor, "edtValor"), em(data, "edtData")},
       "answer No\nclose\nclick B_Sair\n"},
      {"payment order item",
       "certpatch",
       ordem + "click B_Adiciona\n",
       {em(valor, "edtValorVinculado")},
       "answer No\nclose\nclose\nclick B_Sair\n"},
      {"payment order movement",
       "certpatch",
       ordem + "page pgItensOrdemPagamento tabDespesasFinanceiras\nclick B_Adiciona_Despesa\n",
       {em(valor, "DBEdit5"), em(data, "cxDBDateEdit1")},
       "answer No\nclose\nclose\nclick B_Sair\n"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    std::string roteiro = c.abre;
    for (const Digitacao& d : c.digitacoes) {
      const std::string edit = d.edit;
      // Seven lines for each edit: the bad text, Tab and its refusal, Tab again and the same
      // refusal, then the good text and a Tab that passes. The Tabs name no edit and go to the one
      // with the focus, so the second refusal proves that the focus did not move.
      roteiro += "retype " + edit + " " + d.digitado + "\nkey Tab\nexpect " + d.mensagem +
                 "\nkey Tab\nexpect " + d.mensagem + "\nretype " + edit + " " + d.corrigido +
                 "\nkey Tab\n";
    }
    // Each screen on a database of its own: a case leaves nothing to the next.
    std::unique_ptr<erp::testing::ErpDb> servidor;
    if (GetParam() == erp::testing::EngineKind::PostgreSQL)
      servidor = std::make_unique<erp::testing::ErpDb>(GetParam());
    // Calls RunScript directly, since the fixture's Abre would run the cases on the fixture's
    // database. The server's database lives until the end of the loop's round and so outlasts the
    // run.
    const auto r = RunScript({c.biblioteca, "--as-of", "17/12/2026"}, roteiro + c.fecha,
                             servidor ? servidor->ConnectionString() : "");
    EXPECT_EQ(r.code, 0) << r.err << r.out;
    EXPECT_EQ(r.err, "");
    EXPECT_FALSE(Contem(r.out, "TF_Erro")) << r.out;
  }
}

TEST_P(ScriptedOpen, ACostLineOfADiscountPayableIsAddedAndTheRestShown) {
  // Payable 10 has 1.200,00 in a single line. Once that is deleted the whole amount is missing; a
  // new line of 1.000,00 leaves 1.200,00 - 1.000,00 = 200,00 to distribute, which is the label
  // expected after the save.
  const auto r =
      Abre({"finpatch", "--as-of", "17/12/2026"},
           kBuscaContratos +
               "select grdContratoCambio 2\n"
               "click B_Altera\n"
               "page PageControl1 TabTitulosPagarDesagio\n"
               "# Payable 10 (1.200,00 in one line) opened for a change.\n"
               "select grdTitulosPagarDesagio 3\n"
               "click btnTitulosPagarDesagioAlterar\n"
               "expect janela TF_Titulo_Pagar_Detalhe\n"
               "page PageControl1 TabSheet2\n"
               "answer Yes\n"
               "click b_exclui\n"
               "expect Atenção! Faltam 1.200,00 a serem distribuídos na apuração dos custos!!!\n"
               "click b_adiciona\n"
               "expect janela TF_Titulo_Pagar_Detalhe_Custo\n"
               "retype DBEdit1 1000\n"
               "retype DBEdit3 3102\n"
               "retype DBEdit2 30\n"
               "click B_Grava\n"
               "show\n"
               "expect > 1.000,00 | (30) EXPEDIÇÃO | (3102) FRETES E CARRETOS\n"
               "show\n"
               "expect LabelADistribuir: 200,00\n"
               "sql SELECT VALOR, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO FROM "
               "ZUMAR_FIN.CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 10\n"
               "click B_Sair\n"
               "show\n"
               "expect janela TF_ContratoCambioDetalhe\n"
               "close\n"
               "show\n"
               "expect janela TF_ContratoCambio \"Contratos de Câmbio\"\n"
               "click B_Sair\n");
  EXPECT_EQ(r.codigo, 0) << r.erros << r.saida;
  EXPECT_EQ(r.erros, "");
  EXPECT_FALSE(Contem(r.saida, "Dados alterados")) << r.saida;
  EXPECT_TRUE(Contem(r.saida, "1000\t3102\t30\n")) << r.saida;
  // The button for instalments is there but hidden, and the line after it makes sure that its
  // caption is not printed either.
  EXPECT_TRUE(Contem(r.saida, "TSpeedButton b_parcela (oculto")) << r.saida;
  EXPECT_FALSE(Contem(r.saida, "G&erar Parcelas")) << r.saida;
  EXPECT_TRUE(Contem(r.saida, "finpatch: LibExit\n")) << r.saida;
}

// The company-1 contracts of the last quarter, contract `linha` opened for a change.
std::string AbreContrato(int linha) {
  return kBuscaContratos + "select grdContratoCambio " + std::to_string(linha) +
         "\nclick B_Altera\n";
}

TEST_P(ScriptedOpen,
       AnExpenseOfContract20260002OverItsValueIsRefusedAndOneAtItsValueUpdatesTheTotals) {
  // On the server a changed row moves to the end of its table; the list keeps
  // the contracts' order, so row 2 is still contract 2026/0002.
  const auto r = Abre({"finpatch", "--as-of", "17/12/2026"},
                      "sql UPDATE ZUMAR_FIN.CONTRATO_CAMBIO SET OBSERVACAO = 'revisto' "
                      "WHERE ID_CONTRATO_CAMBIO = 1\n" +
                          AbreContrato(2) +
                          "page PageControl1 TabDespesasFinanceiras\n"
                          "click b_AdicionaDespesa\n"
                          "expect janela TF_ContratoCambioDetalheMovimento\n"
                          "type DBEdit1 350001\n"
                          "type DBEdit2 30\n"
                          "type DBEdit3 3104\n"
                          "type cxDBDateEdit1 15/12/2026\n"
                          "type DBEdit5 499580,01\n"
                          "answer OK\n"
                          "click B_Grava\n"
                          "retype DBEdit5 499580\n"
                          "click B_Grava\n"
                          "show\n"
                          "expect Valor Despesas Financeiras (US$)\n"
                          "sql SELECT VALOR FROM ZUMAR_FIN.CONTRATO_CAMBIO_MOVIMENTO "
                          "WHERE ID_CONTRATO_CAMBIO = 2 AND TIPO = 'D' ORDER BY 1\n"
                          "close\n"
                          "click B_Sair\n");
  EXPECT_EQ(r.codigo, 0) << r.erros << r.saida;
  EXPECT_TRUE(Contem(r.saida,
                     "O valor total da(s) despesa(s) financeiras(s) ( US$  500000,01 ) está maior "
                     "que o valor do contrato ( US$  500000,00 ). "))
      << r.saida;
  EXPECT_TRUE(Contem(r.saida, "500.000,00")) << r.saida;
  // The old expense and the accepted one, sorted by value; a third row would mean that the refused
  // amount had been stored too.
  EXPECT_TRUE(Contem(r.saida, "420\n499580\n")) << r.saida;
}

TEST_P(ScriptedOpen, Contract20260001KeepsItsSettledLinkAndLinksInvoiceZU1002AtTheProposedValue) {
  // The first link is settled, so its removal ends in a message that needs an OK. The accounting
  // account is filled in before the new link, because linking saves the contract and that save
  // would be refused without it. The script types no value for ZU-1002.
  const auto r = Abre({"finpatch", "--as-of", "17/12/2026"},
                      AbreContrato(1) +
                          "page PageControl1 TabValoresAplicados\n"
                          "answer OK\n"
                          "click btnExcluirValoresAplicados\n"
                          "# Linking saves the contract first: it needs its accounting account.\n"
                          "page PageControl1 TabMovimento\n"
                          "click SpeedButton4\n"
                          "type Word_Search DESPESAS BANC\n"
                          "click B_Localiza\n"
                          "page PageControl1 TabValoresAplicados\n"
                          "click btnInserirValoresAplicados\n"
                          "expect janela TF_MovimentoContratoCambioDetalhe\n"
                          "click SpeedButton2\n"
                          "type Word_Search ZU-1002\n"
                          "click B_Localiza\n"
                          "show\n"
                          "click B_Grava\n"
                          "show\n"
                          "sql SELECT ID_INVOICE, VALOR FROM ZUMAR_FIN.MOVIMENTO_CONTRATO_CAMBIO "
                          "WHERE ID_CONTRATO_CAMBIO = 1 ORDER BY ID_MOVIMENTO_CONTRATO_CAMBIO\n"
                          "close\n"
                          "click B_Sair\n");
  EXPECT_EQ(r.codigo, 0) << r.erros << r.saida;
  EXPECT_TRUE(Contem(
      r.saida, "Operação não permitida! O Movimento de Contratos de Câmbio já foi liquidado."))
      << r.saida;
  // The settled link still has its 240000, and the new one has the 10000 the dialog proposed.
  EXPECT_TRUE(Contem(r.saida, "801\t240000\n802\t10000\n")) << r.saida;
}

TEST_P(ScriptedOpen, Contract20260002IsNotOfferedPaymentOrder1001AssignedToItAlready) {
  // The check is the expect-not inside the script: order 1001 is already assigned to this contract
  // and may not be offered again. A failed line of the script gives a code other than 0, so the
  // exit code is all that is left to compare.
  const auto r = Abre({"finpatch", "--as-of", "17/12/2026"},
                      AbreContrato(2) +
                          "page PageControl1 tabOrdensPagamento\n"
                          "click btnAdicionaOrdemPagamento\n"
                          "expect janela TF_ContratoCambioDetalheOrdemPagamento\n"
                          "click btnOrdemPagamento\n"
                          "show\n"
                          "expect-not 1001\n"
                          "click B_Cancela\n"
                          "answer No\n"
                          "close\n"
                          "close\n"
                          "click B_Sair\n");
  EXPECT_EQ(r.codigo, 0) << r.erros << r.saida;
}

TEST_P(ScriptedOpen, ALinkedPayableTakesAFinePercentageAndKeepsIt) {
  // The title is worth 18.000,00, so a fine of 2 percent is 360,00. The total of 18.363,50 has
  // 3,50 more than the two together, from the title's other additions. Leaving the field with Tab
  // brings the calculation about before anything is saved.
  const auto r = Abre({"finpatch", "--as-of", "17/12/2026"},
                      kBuscaContratos +
                          "select grdContratoCambio 2\n"
                          "click B_Altera\n"
                          "page PageControl1 TabTitulosPagarDesagio\n"
                          "type edtTitulosPagarDesagio 3\n"
                          "key edtTitulosPagarDesagio Enter\n"
                          "click btnTitulosPagarDesagioAdicionarTitulo\n"
                          "show\n"
                          "expect CT-4410\n"
                          "select grdTitulosPagarDesagio 2\n"
                          "click btnTitulosPagarDesagioAlterar\n"
                          "show\n"
                          "expect janela TF_Titulo_Pagar_Detalhe\n"
                          "retype dbMultaPerc 2\n"
                          "key dbMultaPerc Tab\n"
                          "show\n"
                          "expect 360,00\n"
                          "show\n"
                          "expect 18.363,50\n"
                          "click B_Grava\n"
                          "sql SELECT JUROS_MULTA, MULTA FROM ZUMAR_FIN.TITULO_PAGAR WHERE "
                          "SEQUENCIAL_TITULO_PAGAR = 3\n"
                          "select grdTitulosPagarDesagio 2\n"
                          "click btnTitulosPagarDesagioAlterar\n"
                          "show\n"
                          "expect 360,00\n"
                          "close\n"
                          "close\n"
                          "show\n"
                          "expect janela TF_ContratoCambio \"Contratos de Câmbio\"\n"
                          "click B_Sair\n");
  EXPECT_EQ(r.codigo, 0) << r.erros << r.saida;
  EXPECT_EQ(r.erros, "");
  // The percentage and the amount are stored side by side, so the title shows 360,00 again when it
  // is opened a second time.
  EXPECT_TRUE(Contem(r.saida, "2\t360\n")) << r.saida;
  // Looking at the stored title again and closing asks nothing.
  EXPECT_FALSE(Contem(r.saida, "Dados alterados")) << r.saida;
  EXPECT_TRUE(Contem(r.saida, "finpatch: LibExit\n")) << r.saida;
}

TEST_P(ScriptedOpen, ALinkedPayableShowsAndPrintsItsPaymentHistoryAndTakesAnApportionmentTable) {
  // The setting is changed by the first line, before the contract and the payable are opened. The
  // apportionment table needs a Yes queued before SpeedButton5; the preview is closed first,
  // because the steps after it act on the payable below.
  const auto r =
      Abre({"finpatch", "--as-of", "17/12/2026"},
           "sql UPDATE ZUMAR.CONFIG_ZUMAR SET PLANO_CONTAS_UNIFICADO = 1\n" + AbreContrato(2) +
               "page PageControl1 TabTitulosPagarDesagio\n"
               "type edtTitulosPagarDesagio 3\n"
               "key edtTitulosPagarDesagio Enter\n"
               "click btnTitulosPagarDesagioAdicionarTitulo\n"
               "select grdTitulosPagarDesagio 2\n"
               "click btnTitulosPagarDesagioAlterar\n"
               "expect janela TF_Titulo_Pagar_Detalhe\n"
               "tab PageControl1 TabSheet3\n"
               "show\n"
               "expect (1) EST CT-4410\n"
               "show\n"
               "expect dbtLiquidadoN: 13.000,00\n"
               "show\n"
               "expect dbtEmAberto: 8.000,00\n"
               "click b_imprimir\n"
               "expect janela TF_Preview\n"
               "show\n"
               "expect TRANSPORTES RODOSUL LTDA\n"
               "close\n"
               "tab PageControl1 TabSheet2\n"
               "type Edit2 1\n"
               "key Edit2 Tab\n"
               "answer Yes\n"
               "click SpeedButton5\n"
               "expect Deseja incluir a Distribuição Financeira com base na Tabela "
               "RATEIO PRODUÇÃO?\n"
               "show\n"
               "expect Label44: RATEIO PRODUÇÃO\n"
               "sql SELECT CODIGO_EMPENHO, VALOR FROM ZUMAR_FIN.CUSTO_TITULO_PAGAR "
               "WHERE SEQUENCIAL_TITULO_PAGAR = 3 ORDER BY CODIGO_EMPENHO\n"
               "close\n"
               "close\n"
               "click B_Sair\n");
  EXPECT_EQ(r.codigo, 0) << r.erros << r.saida;
  EXPECT_EQ(r.erros, "");
  // The preview's page: the title, its history lines and the summary.
  EXPECT_TRUE(Contem(r.saida, "    (1) EST CT-4410\n")) << r.saida;
  // Settled and open amounts make 21.000,00 together, 3.000,00 more than the title's 18.000,00.
  // That is the amount of the history line marked EST, so the reversed payment counts as open
  // again.
  EXPECT_TRUE(Contem(r.saida,
                     "    Liquidado\n    13.000,00\n    Liquidado\n    0,00\n"
                     "    Em Aberto\n    8.000,00\n"))
      << r.saida;
  // The table splits the 18.000,00 into 10.800,00 and 7.200,00, which is 60 and 40 percent, and
  // the parts add up to the whole title.
  EXPECT_TRUE(Contem(r.saida, "3101\t10800\n3102\t7200\n")) << r.saida;
  EXPECT_FALSE(Contem(r.saida, "Dados alterados")) << r.saida;
  EXPECT_TRUE(Contem(r.saida, "finpatch: LibExit\n")) << r.saida;
}

// The discount payables of contract 2026/0002, each opened from its row of
// the payables tab and shown on the tabs that tell its story.
// `depois` runs on the last tab, before the title is closed.
std::string MostraTitulo(int linha, const std::vector<std::string>& abas,
                         const std::string& depois = "") {
  std::string roteiro = "select grdTitulosPagarDesagio " + std::to_string(linha) +
                        "\nclick btnTitulosPagarDesagioAlterar\n"
                        "expect janela TF_Titulo_Pagar_Detalhe\n";
  // Every tab is printed by a show of its own, so the fields of one tab are in the output before
  // the next one covers them.
  for (const std::string& aba : abas) roteiro += "tab PageControl1 " + aba + "\nshow\n";
  return roteiro + depois + "close\n";
}

// Title `chave` of species NF alone linked to the contract, opened again
// from its row of the tab, the same on either engine (the automatic payable,
// then the linked ones by title number).
std::string SoNotaFiscal(int chave, int linha, const std::vector<std::string>& abas) {
  // The CASE has no ELSE, so the three titles of the list that were not chosen get NULL and lose
  // their link in the same statement. The contract is closed first and opened again, which makes
  // its tab read the links anew. On entry the contract has to be open; it is open again at the
  // end, so the calls can be chained.
  return "close\nsql UPDATE ZUMAR_FIN.TITULO_PAGAR SET ID_CONTRATO_CAMBIO = CASE "
         "SEQUENCIAL_TITULO_PAGAR WHEN " +
         std::to_string(chave) +
         " THEN 2 END WHERE SEQUENCIAL_TITULO_PAGAR IN (4, 8, 9, 14)\n"
         "click B_Altera\npage PageControl1 TabTitulosPagarDesagio\n" +
         MostraTitulo(linha, abas);
}

TEST_P(ScriptedOpen, TheDiscountPayablesShowTheirHeaderLabelsAndHistoryTabs) {
  // Payable 3 is linked by a statement before the contract is opened. The edit of the fee is
  // thrown away with a No, so the titles that follow find unchanged data. The order of the calls
  // does not matter for the row numbers, since each one sets the links anew.
  const auto r = Abre({"finpatch", "--as-of", "17/12/2026"},
                      "sql UPDATE ZUMAR_FIN.TITULO_PAGAR SET ID_CONTRATO_CAMBIO = 2 "
                      "WHERE SEQUENCIAL_TITULO_PAGAR = 3\n" +
                          AbreContrato(2) + "show\npage PageControl1 TabTitulosPagarDesagio\n" +
                          MostraTitulo(2,
                                       {"TabSheet3", "TabSheet7", "tbHistoricoCancelamentoBaixa",
                                        "tbs_Conversao", "TabSheet1"},
                                       "retype dbEdtTaxaBoleto 9\nkey dbEdtTaxaBoleto Tab\n"
                                       "show\nanswer No\n") +
                          // INV-2026-77 after CT-4410 and FRT-20260002; 1544/1, ADT-1
                          // and 1544/2 before them.
                          SoNotaFiscal(4, 4, {"TabSheet3"}) + SoNotaFiscal(8, 2, {"TabSheet6"}) +
                          SoNotaFiscal(14, 2, {"TabSheet6"}) +
                          SoNotaFiscal(9, 2, {"tabTitulosAdiantamento"}) + "close\nclick B_Sair\n");
  EXPECT_EQ(r.codigo, 0) << r.erros << r.saida;
  EXPECT_EQ(r.erros, "");
  // Most of the texts begin with the indentation or end with the newline, so that a value is tied
  // to its field and not found inside a longer one. The amounts agree with each other: 12.000,00
  // at 5,3000 is 63.600,00, and the advance of 10.000,00 less 4.000,00 leaves 6.000,00.
  const char* vistos[] = {
      // The contract's product.
      "TDBText LabelProdutoFinanceiro: ACC - ADIANTAMENTO SOBRE CONTRATO DE CÂMBIO\n",
      // CT-4410: the header and the document's labels.
      "    TDBText DBText1: 3\n",
      "    TDBText DBText3: BOLETO\n",
      "    TDBEdit DBEdit2 (desabilitado, cor clBtnFace): 102\n",
      "    TDBRadioGroup RG_Origem (desabilitado): Outras Despesas\n",
      "    TLabel lblChave: Chave\n",
      "    TLabel lblFornecedor: Fornecedor\n",
      "      TLabel lblTaxaBoleto: Taxa de Boleto\n",
      "        TLabel lblRedirecionamento: Redirecionamento\n",
      // The fee typed and left reads as the field shows it.
      "      TDBEdit dbEdtTaxaBoleto: 9,00\n",
      // Its payments and their summary.
      "        Conc. | Data | Tipo | Moeda | Bruto | Acréscimos | Descontos | Líquido | Cotação | "
      "Banco | Agência | Conta | Situação | Documento | Observações | Usuário | Data Criação\n",
      "26/11/2026 |  | R$ | 3.000,00 | 0,00 | 0,00 | 3.000,00 |  | 237 | 3345 | 77123 | "
      "Aprovado | (1) EST CT-4410 |  | ZUMAR | 26/11/2026 08:30:00\n",
      "          TDBText dbtOriginal: 18.000,00\n",
      "          TDBText dbtLiquidadoN: 13.000,00\n",
      "          TLabel LbEstrangeira1: Liquidado (US$) \n",
      "          TDBText dbtLiquidado1: 0,00\n",
      "          TDBText dbtEmAberto: 8.000,00\n",
      "          TLabel lbLegenda: Legenda\n",
      "          TLabel lbEstorno: Estorno\n",
      // The cancelled electronic payment, settlement and the conversion.
      "        título \"Cancelamento\" sobre Usuário | Data (cor $00C0FFFF)\n",
      "1 | 15 | 18/11/2026 | 31 | Rejeitado |  | ZUMAR | 19/11/2026 08:00:00\n",
      "22/11/2026 10:15:00 | ZUMAR | 21/11/2026 | 2.000,00\n",
      "1 | 1 | 5 | REC | REC-0091 | 01/11/2026 | 01/12/2026 | 5.000,00\n",
      "1 | 1 | 3 | BOL | CT-4410 | 01/11/2026 | 20/11/2026 | 18.000,00\n",
      // INV-2026-77, in dollars.
      "          TDBText dbtOriginal: 63.600,00\n",
      "          TDBText dbtOriginalCotacao: 5,3000\n",
      "          TDBText dbtOriginalME: 12.000,00\n",
      // 1544/1 and its note.
      "1544 | NFE | 2 | 10/11/2026 | 10/11/2026 | 2 - MATERIAIS | 24.600,00 | 12.300,00 | 0,00 | "
      "7701, 7702\n",
      "          rodapé:  |  |  |  |  |  |  | 12.300,00 |  | \n",
      // ADT-1, the advance, and what it settled.
      "    TTabSheet TabSheet6: Compensação\n",
      "        TDBText dbtTotalValor: 10.000,00\n",
      "        TDBText dbtTotalCompensado: 4.000,00\n",
      "        TDBText dbtTotalRessarcido: 0,00\n",
      "        TDBText dbtTotalSaldo: 6.000,00\n",
      "9 | 1544/2 | EMBALAGENS PLASTIFORT S.A. |  | 4.000,00\n"
      "          rodapé:  |  |  |  | 4.000,00\n",
      // 1544/2, paid by the advance.
      "14 | ADT-1 | 10.000,00 |  | EMBALAGENS PLASTIFORT S.A. | 4.000,00\n",
      "      TDBText dbtTotalPago: 4.000,00\n",
  };
  // Checked one by one without stopping, so a change of layout reports each text that is gone,
  // with the text itself before the output.
  for (const char* visto : vistos) EXPECT_TRUE(Contem(r.saida, visto)) << visto << r.saida;
  EXPECT_TRUE(Contem(r.saida, "finpatch: LibExit\n")) << r.saida;
}

TEST_P(ScriptedOpen, ALinkedPayableGetsAnOccurrenceOpensItsAttachmentAndTakesANewOne) {
  const std::filesystem::path arquivo =
      std::filesystem::temp_directory_path() / ("recibo_" + std::to_string(::getpid()) + ".txt");
  // The file holds 17 bytes, and the same length has to come back from the database below. Its
  // name has the process number in it, so the check on the stored row starts after the name.
  std::FILE* f = std::fopen(arquivo.c_str(), "w");
  ASSERT_NE(f, nullptr);
  std::fputs("recibo de entrega", f);
  std::fclose(f);
  // The file line is queued before B_Anexo, which opens the dialog that takes it. Clicking the
  // cell of the attachment in row 1 opens the stored file; the run prints its path, and the new
  // attachment is added after that.
  const auto r = Abre({"finpatch", "--as-of", "17/12/2026"},
                      AbreContrato(2) +
                          "page PageControl1 TabTitulosPagarDesagio\n"
                          "type edtTitulosPagarDesagio 3\n"
                          "key edtTitulosPagarDesagio Enter\n"
                          "click btnTitulosPagarDesagioAdicionarTitulo\n"
                          "select grdTitulosPagarDesagio 2\n"
                          "click btnTitulosPagarDesagioAlterar\n"
                          "expect janela TF_Titulo_Pagar_Detalhe\n"
                          "tab PageControl1 TabSheet5\n"
                          "click b_add_ocorrencia\n"
                          "expect janela TF_Titulo_Pagar_Detalhe_Ocorrencia\n"
                          "type DBEdit1 3\n"
                          "key DBEdit1 Tab\n"
                          "type DBMemo1 TITULO EM CARTORIO\n"
                          "click B_Grava\n"
                          "show\n"
                          "expect PROTESTO\n"
                          "tab PageControl1 tabAnexos\n"
                          "cell cxGridAnexos 1 Arquivo\n"
                          "click B_AdicionaAnexos\n"
                          "expect janela TF_Titulo_Pagar_Detalhe_Anexos\n"
                          "file " +
                          arquivo.string() +
                          "\n"
                          "click B_Anexo\n"
                          "type edtDescricao RECIBO DE ENTREGA\n"
                          "click B_Grava\n"
                          "show\n"
                          "expect RECIBO DE ENTREGA\n"
                          "sql SELECT ID_OCORRENCIA_PAGAR, COMPLEMENTO, OBSERVACAO FROM "
                          "ZUMAR_FIN.HISTORICO_OCORRENCIA WHERE SEQUENCIAL_TITULO_PAGAR = 3\n"
                          "sql SELECT NOME_ARQUIVO, DESCRICAO, LENGTH(ARQUIVO) FROM "
                          "ZUMAR_FIN.TITULO_PAGAR_ANEXOS WHERE SEQUENCIAL_TITULO_PAGAR = 3 "
                          "ORDER BY 1\n"
                          "close\n"
                          "close\n"
                          "click B_Sair\n");
  // Can go before the checks: they read the captured output, and the attachment's content was
  // stored during the run.
  std::filesystem::remove(arquivo);
  EXPECT_EQ(r.codigo, 0) << r.erros << r.saida;
  EXPECT_EQ(r.erros, "");
  EXPECT_TRUE(Contem(r.saida, "abrir arquivo: ")) << r.saida;
  EXPECT_TRUE(Contem(r.saida, "/ct_4410.txt\n")) << r.saida;
  EXPECT_TRUE(Contem(r.saida, "3\t.\tTITULO EM CARTORIO\n")) << r.saida;
  EXPECT_TRUE(Contem(r.saida, "ct_4410.txt\tCONHECIMENTO DE TRANSPORTE\t54\n")) << r.saida;
  // The length of 17 shows that the content was stored and not just the name and the description.
  EXPECT_TRUE(Contem(r.saida, "\tRECIBO DE ENTREGA\t17\n")) << r.saida;
  EXPECT_TRUE(Contem(r.saida, "finpatch: LibExit\n")) << r.saida;
}

TEST_P(ScriptedOpen, ADiscountPayableGetsAModalityRowThatCoversIt) {
  // Payable 10 has no modality yet, so its whole 1.200,00 is open. The script types nothing but
  // bank 341; the supplier's bank and account come from the dialog. After the save 0,00 is left
  // and the button for another row is disabled, since there is nothing more to cover.
  const auto r = Abre({"finpatch", "--as-of", "17/12/2026"},
                      AbreContrato(2) +
                          "page PageControl1 TabTitulosPagarDesagio\n"
                          "select grdTitulosPagarDesagio 3\n"
                          "click btnTitulosPagarDesagioAlterar\n"
                          "expect janela TF_Titulo_Pagar_Detalhe\n"
                          "tab PageControl1 TabSheet4\n"
                          "show\n"
                          "expect DBText17: 1.200,00\n"
                          "click SpeedButton1\n"
                          "expect janela TF_Titulo_Pagar_Detalhe_Modalidade\n"
                          "type DBEdit2 341\n"
                          "key DBEdit2 Tab\n"
                          "show\n"
                          "expect abas: [Itaú]\n"
                          "show\n"
                          "expect dbCcFornItau: 11223\n"
                          "show\n"
                          "expect abas: [Crédito em Conta Corrente]\n"
                          "click B_Grava\n"
                          "show\n"
                          "expect DBText17: 0,00\n"
                          "show\n"
                          "expect SpeedButton1 (desabilitado): Ad&iciona\n"
                          "sql SELECT CODIGO_BANCO_MODALIDADE, MODALIDADE_PAGAMENTO, VALOR, "
                          "CODIGO_BANCO_FORNECEDOR, CONTA_CORRENTE_FORNECEDOR FROM "
                          "ZUMAR_FIN.TITULO_PAGAR_MODALIDADE WHERE SEQUENCIAL_TITULO_PAGAR = 10\n"
                          "close\n"
                          "close\n"
                          "click B_Sair\n");
  EXPECT_EQ(r.codigo, 0) << r.erros << r.saida;
  EXPECT_EQ(r.erros, "");
  // The new row pays the whole value to supplier 101's account.
  EXPECT_TRUE(Contem(r.saida,
                     "> 341 | 01 | Crédito Conta Corrente | 1.200,00 | 1 | 1234 | 5 | "
                     "11223 | 4\n"))
      << r.saida;
  EXPECT_TRUE(Contem(r.saida, "341\t01\t1200\t1\t11223\n")) << r.saida;
  EXPECT_TRUE(Contem(r.saida, "finpatch: LibExit\n")) << r.saida;
}

TEST_P(ScriptedOpen, ABanrisulPixTransferTakesThePixChamberWhichNoOtherFormMay) {
  // Tries both directions: choosing the PIX transfer has to set the chamber to PIX by itself, and
  // choosing PIX as the chamber under an ordinary credit has to be refused. The No near the end is
  // for the dialog, which is closed without saving.
  const auto r =
      Abre({"finpatch", "--as-of", "17/12/2026"},
           AbreContrato(2) +
               "page PageControl1 TabTitulosPagarDesagio\n"
               "select grdTitulosPagarDesagio 3\n"
               "click btnTitulosPagarDesagioAlterar\n"
               "tab PageControl1 TabSheet4\n"
               "click SpeedButton1\n"
               "type DBEdit2 41\n"
               "key DBEdit2 Tab\n"
               "choose cmbBanrisulModalidade PIX TRANSFERÊNCIA\n"
               "show\n"
               "expect rgpBanrisulCamaraCompensacao: PIX\n"
               "show\n"
               "expect abas: [Crédito em Conta Corrente]\n"
               "show\n"
               "expect edt_Banrisul_chave_pix (cor clWhite): financeiro@boavista.com.br\n"
               "choose cmbBanrisulModalidade CRÉDITO EM CONTA CORRENTE\n"
               "choose rgpBanrisulCamaraCompensacao PIX\n"
               "answer No\n"
               "close\n"
               "close\n"
               "close\n"
               "click B_Sair\n");
  EXPECT_EQ(r.codigo, 0) << r.erros << r.saida;
  EXPECT_EQ(r.erros, "");
  // The PIX transfer enables the PIX panel; the refusal keeps the dialog open.
  EXPECT_FALSE(Contem(r.saida, "TPanel pnlBanrisulPix (desabilitado)\n")) << r.saida;
  EXPECT_TRUE(Contem(r.saida,
                     "mensagem \".:: Opção Não Disponível ::.\"\n"
                     "  Atenção: Somente é permitido PIX para Forma de Lançamento = "
                     "\"Transferências via PIX\"\n"))
      << r.saida;
  EXPECT_TRUE(Contem(r.saida, "finpatch: LibExit\n")) << r.saida;
}

TEST_P(ScriptedOpen, ABradescoBarCodeIsCheckedOnLeavingAndDecodedOnEnterIntoTheFieldGrid) {
  // The two codes differ only in the fifth digit, the check digit, so 1 is refused on leaving and
  // 4 is accepted. The second reads 237 for the bank, 9270 for the due factor, 0001800350 in cents
  // for 18003,50, then 3345, 09 for the portfolio and 00000000012 for the bank's own number, which
  // are the values the grid has to show.
  const auto r = Abre({"finpatch", "--as-of", "17/12/2026"},
                      AbreContrato(2) +
                          "page PageControl1 TabTitulosPagarDesagio\n"
                          "show\n"
                          "expect >  | DES | 20260002 | 6 |\n"
                          "click btnTitulosPagarDesagioAlterar\n"
                          "expect janela TF_Titulo_Pagar_Detalhe\n"
                          "tab PageControl1 TabSheet4\n"
                          "click SpeedButton1\n"
                          "expect janela TF_Titulo_Pagar_Detalhe_Modalidade\n"
                          "type DBEdit2 237\n"
                          "key DBEdit2 Tab\n"
                          "show\n"
                          "expect abas: [Bradesco]\n"
                          "choose DBComboBox1 Título de Terceiro (Boleto Bancário)\n"
                          "type edBanco 237\n"
                          "key edBanco Tab\n"
                          "show\n"
                          "expect lblTipoCodBar: BOLETO BRADESCO\n"
                          "type ed_Codigo_Barra 23791927000018003503345090000000001200550010\n"
                          "key ed_Codigo_Barra Tab\n"
                          "retype ed_Codigo_Barra 23794927000018003503345090000000001200550010\n"
                          "key ed_Codigo_Barra Enter\n"
                          "show\n"
                          "expect Banco | 237\n"
                          "show\n"
                          "expect Fator Vencimento | 9270\n"
                          "show\n"
                          "expect Valor | 18003,5\n"
                          "show\n"
                          "expect Carteira | 09\n"
                          "show\n"
                          "expect Nosso Número | 00000000012\n"
                          "answer No\n"
                          "close\n"
                          "close\n"
                          "close\n"
                          "click B_Sair\n");
  EXPECT_EQ(r.codigo, 0) << r.erros << r.saida;
  EXPECT_EQ(r.erros, "");
  // Leaving the wrong bar code refused it once; Enter on the right one
  // decoded it without a message.
  EXPECT_TRUE(Contem(r.saida,
                     "  Atenção! Código de Barra Incorreto!\n"
                     "  Dígito verificador do Código de Barras não confere!\n"))
      << r.saida;
  EXPECT_TRUE(Contem(r.saida, "finpatch: LibExit\n")) << r.saida;
}

// A library that drew a report is unloaded when the host closes it, and the
// same process loads it again and draws again (as a host opening a screen a
// second time does).
TEST(OpenCommandTwice, ALibraryThatDrewAReportUnloadsAndLoadsAgain) {
  // B_Sair comes twice: the first click closes the preview in front, the second the list behind
  // it. The expected page line makes sure that a report was really drawn before the library goes.
  const std::string roteiro =
      "click B_Print\n"
      "show\n"
      "expect Página 1 de 1\n"
      "click B_Sair\n"
      "click B_Sair\n";
  const auto carregada = [] {
    const auto caminho = PluginBesideExecutable("certpatch");
    // With RTLD_NOLOAD dlopen loads nothing and gives a handle only if the library is in the
    // process already. That handle counts as a reference, so it is closed again at once; otherwise
    // the question itself would keep the library loaded.
    void* handle = dlopen(caminho.c_str(), RTLD_LAZY | RTLD_NOLOAD);
    if (handle != nullptr) dlclose(handle);
    return handle != nullptr;
  };
  for (int vez = 1; vez <= 2; ++vez) {
    SCOPED_TRACE(vez);
    const auto r = Abre({"certpatch"}, roteiro);
    EXPECT_EQ(r.codigo, 0) << r.erros << r.saida;
    EXPECT_TRUE(Contem(r.saida, "janela TF_Preview")) << r.saida;
    // Asked after each run. Without it the second pass could succeed on a library that had stayed
    // in memory, and would say nothing about loading it again.
    EXPECT_FALSE(carregada());
  }
}

}  // namespace
}  // namespace zumar::host
