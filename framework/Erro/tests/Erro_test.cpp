// The error window on a fixture ERP database, with a scripted user.

#include "framework/Erro/U_Erro.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "erp/Fixture.h"
#include "erp/Session.h"
#include "erp/testing/ErpDb.h"
#include "framework/Erro/U_ProcessarContabilizacaoInconsistencia.h"
#include "framework/U_ZUMAR.h"
#include "platform/base/Exceptions.h"
#include "platform/db/EDatabaseError.h"
#include "platform/db/TDatabase.h"
#include "platform/db/TQuery.h"
#include "platform/db/tests/PgCluster.h"
#include "platform/ui/Application.h"
#include "platform/ui/ScriptedUser.h"
#include "platform/ui/User.h"
#include "zumar/connection.h"

namespace zumar {
namespace {

// Each test gets its own demo database, a TDatabase under the name "Data_Base" that points at it,
// and one error window. form_ is a plain pointer that the fixture never deletes; the window is
// created with the application object as owner. Reset runs in the destructor's body, so it comes
// before any member is destroyed, and base_, declared after f_, goes before the database whose
// handle it holds.
class ErroTest : public ::testing::Test {
 protected:
  ErroTest() : base_("Data_Base") {
    base_.SetHandle(f_.db());
    form_ = Create<TF_Erro>(&Application());
  }
  ~ErroTest() override { Application().Reset(); }

  erp::Fixture f_{erp::Fixture::Data::Demo};
  TDatabase base_;
  TF_Erro* form_ = nullptr;
};

// Translate shows the window modally, so Memo1 can be read only from the handler that runs during
// the call, and that handler must be registered first. The friendly sentence goes to the memo,
// while sMensagemTecnica keeps the raw text unchanged.
TEST_F(ErroTest, ShowsTheDatabasesTextForTheMessage) {
  ScriptedUser user;
  std::string mostrado;
  user.OnModal("TF_Erro", [&](TCustomForm&) { mostrado = form_->Memo1->Text(); });
  form_->Translate(nullptr, Exception("UNIQUE constraint failed: ZUMAR_FIN__BANCO.CODIGO_BANCO"));
  EXPECT_EQ(mostrado, "Registro já cadastrado.");
  EXPECT_EQ(form_->sMensagemTecnica, "UNIQUE constraint failed: ZUMAR_FIN__BANCO.CODIGO_BANCO");
}

// Two differently worded messages with SQLSTATE 40001 must give the same sentence, while 40P01 and
// 55P03 each have their own. The last case repeats 55P03 with a Portuguese server text, so a
// translation that relied on the server's English words would fail here.
TEST_F(ErroTest, AnotherWorkstationsRefusalIsToldInTheSystemsWords) {
  struct Case {
    const char* name;
    const char* technical;
    const char* shown;
  } cases[] = {
      {"row changed since it was read",
       "Registro alterado ou excluído por outro usuário: ZUMAR_FIN.TITULO_PAGAR (SQLSTATE 40001)",
       "O registro foi alterado ou excluído por outro usuário depois de aberto. Nada foi gravado: "
       "abra o registro novamente e refaça a alteração."},
      {"serialization", "could not serialize access due to concurrent update (SQLSTATE 40001)",
       "O registro foi alterado ou excluído por outro usuário depois de aberto. Nada foi gravado: "
       "abra o registro novamente e refaça a alteração."},
      {"deadlock", "deadlock detected (SQLSTATE 40P01)",
       "Operação cancelada por conflito com outro usuário. Nada foi gravado: tente novamente."},
      {"lock wait ended", "canceling statement due to lock timeout (SQLSTATE 55P03)",
       "Registro em uso por outro usuário. Tente novamente."},
      {"server writing Portuguese",
       "não pôde obter bloqueio na linha da relação \"TITULO_PAGAR\" (SQLSTATE 55P03)",
       "Registro em uso por outro usuário. Tente novamente."},
  };
  // The window is the same for every case and only the scripted user is new, so a text left over
  // from the case before would show up as a mismatch.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedUser user;
    std::string mostrado;
    user.OnModal("TF_Erro", [&](TCustomForm&) { mostrado = form_->Memo1->Text(); });
    form_->Translate(nullptr, Exception(c.technical));
    EXPECT_EQ(mostrado, c.shown);
  }
}

// The copy command is clicked while the window is open. The clipboard must hold the shown text and
// the technical one, each under its heading, with CRLF line ends and one blank line between the
// two blocks.
TEST_F(ErroTest, CopiesBothTextsToTheClipboard) {
  ScriptedUser user;
  user.OnModal("TF_Erro", [&](TCustomForm&) { form_->Copiarinformaestcnicas1->Click(); });
  form_->Translate(nullptr, Exception("NOT NULL constraint failed: T.C"));
  EXPECT_EQ(Application().Clipboard().AsText(),
            "****** Mensagem Exibida ******\r\nCampo obrigatório não informado.\r\n\r\n"
            "****** Mensagem Técnica ******\r\nNOT NULL constraint failed: T.C\r\n");
}

// The cases are functions that throw, not ready-made messages, so that each error reaches
// Translate with its own type and, for EDatabaseError, the statement it carries. In the SELEC case
// the text ends in the statement itself, and what is shown stops at "syntax error in". In the
// connection case only the password's value becomes ***, and the host and database name stay.
TEST_F(ErroTest, WithoutATranslationTheErrorsOwnTextIsShown) {
  struct Case {
    const char* name;
    std::function<void()> raise;
    const char* shown;
  } cases[] = {
      {"an exception's message", [] { throw Exception("algo inesperado"); }, "algo inesperado"},
      {"a trigger's refusal keeps its words",
       [] { throw EDatabaseError("falha de teste", 1, "UPDATE T SET A = 1"); }, "falha de teste"},
      {"the statement stays out",
       [] {
         throw EDatabaseError("near \"SELEC\": syntax error in SELEC * FROM T", 1,
                              "SELEC * FROM T");
       },
       "near \"SELEC\": syntax error in"},
      {"a password stays out",
       [] { throw Exception("connection refused: host=db password=segredo dbname=erp"); },
       "connection refused: host=db password=*** dbname=erp"},
      {"no words at all", [] { throw Exception(""); }, "Erro sem descrição."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedUser user;
    // The "?" stands for a window that never opened, which an empty string could not tell from a
    // window showing an empty text.
    std::string mostrado = "?";
    user.OnModal("TF_Erro", [&](TCustomForm&) {
      mostrado = form_->Memo1->Text();
      form_->Copiarinformaestcnicas1->Click();
    });
    // The error is caught by reference to std::exception and handed on as it is; a copy would cut
    // it down to the base class and lose the message and the statement.
    try {
      c.raise();
    } catch (const std::exception& e) {
      form_->Translate(nullptr, e);
    }
    EXPECT_EQ(mostrado, c.shown);
    EXPECT_NE(Application().Clipboard().AsText().find("Mensagem Técnica"), std::string::npos);
  }
}

// The new in-memory database has no tables, so looking up a translation there cannot succeed. The
// user must still see the original error and not the failure of the lookup.
TEST_F(ErroTest, AFailingLookupShowsTheTechnicalMessage) {
  base_.SetHandle(nullptr);
  sqlite3* vazio = nullptr;
  ASSERT_EQ(sqlite3_open(":memory:", &vazio), SQLITE_OK);
  base_.SetHandle(vazio);
  ScriptedUser user;
  std::string mostrado;
  user.OnModal("TF_Erro", [&](TCustomForm&) { mostrado = form_->Memo1->Text(); });
  form_->Translate(nullptr, Exception("falha original"));
  EXPECT_EQ(mostrado, "falha original");
  // The handle is withdrawn before it is closed, because base_ lives until the fixture is
  // destroyed and would otherwise keep a closed handle.
  base_.SetHandle(nullptr);
  sqlite3_close(vazio);
}

// Enter pressed in the memo must end the showing with mrOk. The second answer would give mrCancel;
// that it is still unused at the end shows that the window was shown once and closed by the key
// alone.
TEST_F(ErroTest, EnterInTheTextClosesTheWindow) {
  ScriptedUser user;
  user.OnModal("TF_Erro", [&](TCustomForm&) { user::PressKey(form_->Memo1, VK_RETURN); });
  user.OnModal("TF_Erro", [&](TCustomForm& f) { f.SetModalResult(mrCancel); });
  form_->Translate(nullptr, Exception("x"));
  EXPECT_EQ(form_->ModalResult(), mrOk);
  EXPECT_EQ(user.Unused(), 1u);
}

// A message containing CTB_ONLINE takes another path: the inconsistencies pending in the session
// are recorded in the table and listed in their own window instead of the error window. Afterwards
// the table is empty again, the global window pointer is null and sMensagemTecnica stays empty.
TEST_F(ErroTest, AccountingErrorsListTheRecordedInconsistencies) {
  erp::Session(f_.db()).inconsistencias_pendentes.push_back(
      {1, "2026-12-01 00:00:00", 77, "NF", "123", "Conta contábil não encontrada"});
  ScriptedUser user;
  int linhas = -1;
  std::string rodape;
  std::string periodo;
  user.OnModal("TF_ProcessarContabilizacaoInconsistencia", [&](TCustomForm&) {
    // The global pointer is valid only during the showing, so the handler copies what the checks
    // need into locals.
    auto* janela = F_ProcessarContabilizacaoInconsistencia;
    linhas = janela->cxGrid1DBTableView1->DataController().RecordCount();
    rodape = janela->cxGrid1DBTableView1->DataController().FooterSummaryText(0);
    periodo = janela->sPeriodoContabil;
  });
  form_->Translate(nullptr, Exception("ORA-20001: CTB_ONLINE"));
  EXPECT_EQ(linhas, 1);
  EXPECT_EQ(rodape, "Total:1");
  // Only the length is compared, 10 + 3 + 10 = 23 characters, so the check holds for whatever
  // dates the period has, as long as both are written as dd/mm/yyyy with " a " between them.
  EXPECT_EQ(periodo.size(), std::string("01/01/2026 a 01/01/2026").size());
  EXPECT_EQ(F_ProcessarContabilizacaoInconsistencia, nullptr);
  EXPECT_EQ(f_.Real("SELECT COUNT(*) FROM ZUMAR_FIS__INCONSISTENCIA_CONTABILIZACAO"), 0.0);
  EXPECT_EQ(form_->sMensagemTecnica, "");
}

TEST_F(ErroTest, TheInconsistencyReportPrintsCompanyAndPeriod) {
  erp::Session(f_.db()).inconsistencias_pendentes.push_back(
      {1, "2026-12-01 00:00:00", 77, "NF", "123", "Conta contábil não encontrada"});
  const auto arquivo = std::filesystem::path(::testing::TempDir()) / "inconsistencias.pdf";
  // A PDF left by an earlier run would satisfy the existence check at the end, so it is removed
  // first.
  std::filesystem::remove(arquivo);
  ScriptedUser user;
  std::string empresa;
  user.OnModal("TF_ProcessarContabilizacaoInconsistencia", [&](TCustomForm&) {
    auto* janela = F_ProcessarContabilizacaoInconsistencia;
    // The file name has to be set before the click, since the click is what prints the report.
    janela->Relatorio->PrintFileName = arquivo.string();
    janela->B_Imprime->Click();
    empresa = janela->pplbEmpresa->Caption;
  });
  form_->Translate(nullptr, Exception("CTB_ONLINE"));
  EXPECT_FALSE(empresa.empty());
  EXPECT_TRUE(std::filesystem::exists(arquivo));
}

// The insert followed by the delete leaves the table existing but empty, and nothing is pending in
// the session. No answer is scripted, because neither the list nor the error window may open.
TEST_F(ErroTest, AnAccountingErrorWithoutInconsistenciesShowsNothing) {
  f_.Insert("ZUMAR_FIS.INCONSISTENCIA_CONTABILIZACAO", {{"CODIGO_EMPRESA", 1}, {"CHAVE", 5}});
  f_.Exec("DELETE FROM ZUMAR_FIS__INCONSISTENCIA_CONTABILIZACAO");
  ScriptedUser user;
  form_->Translate(nullptr, Exception("CTB_ONLINE"));
  EXPECT_EQ(user.ModalForms(), std::vector<std::string>{});
}

// With the table dropped, the pending inconsistency cannot be recorded. The failure must leave
// Translate as an exception before any window is created, so the list of modal forms is empty and
// the global pointer is still null.
TEST_F(ErroTest, AFailingRecordingStopsBeforeTheWindow) {
  erp::Session(f_.db()).inconsistencias_pendentes.push_back(
      {1, "2026-12-01 00:00:00", 77, "NF", "123", "x"});
  f_.Exec("DROP TABLE ZUMAR_FIS__INCONSISTENCIA_CONTABILIZACAO");
  ScriptedUser user;
  EXPECT_THROW(form_->Translate(nullptr, Exception("CTB_ONLINE")), std::exception);
  EXPECT_EQ(user.ModalForms(), std::vector<std::string>{});
  EXPECT_EQ(F_ProcessarContabilizacaoInconsistencia, nullptr);
}

// The window on the demo database of either engine: a save the database
// refuses reads the same to the user whichever engine refused it.
class ErroEngines : public ::testing::TestWithParam<erp::testing::EngineKind> {
 protected:
  // The availability check is here and not in the constructor because GTEST_SKIP returns from the
  // function it is in, which a constructor does not allow.
  void SetUp() override {
    std::string reason;
    if (!erp::testing::ErpDb::Available(GetParam(), reason)) GTEST_SKIP() << reason;
  }
  ~ErroEngines() override { Application().Reset(); }
};

INSTANTIATE_TEST_SUITE_P(Both, ErroEngines,
                         ::testing::Values(erp::testing::EngineKind::SQLite,
                                           erp::testing::EngineKind::PostgreSQL),
                         erp::testing::EngineNamer());

// Each case builds a fresh database of the engine under test, so one refused statement cannot
// affect the next. Both engines word these refusals differently, yet one expected text serves for
// the two.
TEST_P(ErroEngines, ARefusedSaveShowsTheSameTextOnEitherEngine) {
  struct Case {
    const char* name;
    const char* statement;
    const char* shown;
  } cases[] = {
      {"duplicate key",
       "INSERT INTO ZUMAR_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, VALOR) VALUES (1, 10)",
       "Registro já cadastrado."},
      {"required value missing", "INSERT INTO ZUMAR.USUARIO_EMPRESA (USUARIO) VALUES ('MARIA')",
       "Campo obrigatório não informado."},
  };
  auto* form = Create<TF_Erro>(&Application());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    erp::testing::ErpDb db(GetParam());
    // The descriptor is kept in a local because base is given its address; it must stay alive
    // until the SetConnection(nullptr) at the end of the pass.
    const ZumarConnection connection = db.Database().Descriptor();
    TDatabase base("Data_Base");
    base.SetConnection(&connection);
    std::string mostrado;
    ScriptedUser user;
    user.OnModal("TF_Erro", [&](TCustomForm&) { mostrado = form->Memo1->Text(); });
    try {
      db.Exec(c.statement);
      // ADD_FAILURE does not throw, so a statement that is accepted by mistake is reported here
      // and the loop still goes on to the next case.
      ADD_FAILURE() << "no refusal";
    } catch (const std::exception& e) {
      form->Translate(nullptr, e);
    }
    EXPECT_EQ(mostrado, c.shown) << form->sMensagemTecnica;
    base.SetConnection(nullptr);
  }
}

// The server's failures on its own side, each met by one workstation while a
// second session of the same data holds a row or ends the first one's
// connection.
class ErroServidor : public ::testing::Test {
 protected:
  // Sets up two sessions on one database: estacao_ is the workstation, which base_ and the queries
  // use, and outra_ is a bare libpq connection that interferes from outside. descritor_ is a
  // member because base_ keeps its address for the whole test.
  void SetUp() override {
    std::string reason;
    if (!erp::testing::ErpDb::Available(erp::testing::EngineKind::PostgreSQL, reason))
      GTEST_SKIP() << reason;
    // emplace puts a new database in the place of an old one, which lets a test call SetUp again
    // for a fresh start.
    db_.emplace(erp::testing::EngineKind::PostgreSQL);
    estacao_.emplace(erp::ErpDatabase::OpenOnServer(db_->ConnectionString()));
    descritor_ = estacao_->Descriptor();
    base_.SetConnection(&descritor_);
    outra_ = PQconnectdb(db_->ConnectionString().c_str());
    ASSERT_EQ(PQstatus(outra_), CONNECTION_OK);
    form_ = Create<TF_Erro>(&Application());
  }
  // googletest calls this after a skipped SetUp too, when outra_ is still null. base_ lets go of
  // the descriptor before anything else is taken down.
  void TearDown() override {
    base_.SetConnection(nullptr);
    if (outra_ != nullptr) PQfinish(outra_);
    Application().Reset();
  }
  // Runs a statement of the second session.
  std::string Outra(const std::string& sql) {
    PGresult* r = PQexec(outra_, sql.c_str());
    const ExecStatusType status = PQresultStatus(r);
    // Gives the first column of the first row, or an empty string for a command or a query without
    // rows.
    std::string valor = status == PGRES_TUPLES_OK && PQntuples(r) > 0 ? PQgetvalue(r, 0, 0) : "";
    // The result can be freed before the check because the error text below is read from the
    // connection, not from the result.
    PQclear(r);
    EXPECT_TRUE(status == PGRES_TUPLES_OK || status == PGRES_COMMAND_OK)
        << sql << ": " << PQerrorMessage(outra_);
    return valor;
  }
  // Updates title 1 and neither opens nor ends a transaction; that is left to the caller. The
  // update needs the row's lock, so it waits while the other session holds it.
  void Grava(double valor) {
    TQuery q(kDataBase);
    q.SQL.Add("UPDATE ZUMAR_FIN.TITULO_PAGAR SET VALOR = :valor");
    q.SQL.Add(" WHERE SEQUENCIAL_TITULO_PAGAR = 1");
    q.ParamByName("valor").SetAsFloat(valor);
    q.ExecSQL();
  }
  // The value read is thrown away; what counts is whether opening the query raises.
  void Le() {
    TQuery q(kDataBase);
    q.SQL.Add("SELECT VALOR FROM ZUMAR_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 1");
    q.Open();
  }
  // Asks through the second session, which does not see what the workstation has not committed.
  // The cast to float8 drops trailing zeros, so a stored 1234.50 reads as "1234.5".
  std::string ValorGravado() {
    return Outra(
        "SELECT \"VALOR\"::float8::text FROM \"ZUMAR_FIN\".\"TITULO_PAGAR\" "
        "WHERE \"SEQUENCIAL_TITULO_PAGAR\" = 1");
  }
  // Whether the server lets a session into the database again, set from
  // outside it.
  void AceitaConexoes(bool aceita) {
    // Connects to the postgres database because the test's own one takes no new session once
    // connections are off. Sessions already open, such as outra_, are not ended by the setting.
    PGconn* fora =
        PQconnectdb(zumar::testing::PgCluster::Get()->ConnectionString("postgres").c_str());
    const std::string sql = std::string("ALTER DATABASE \"") + PQdb(outra_) +
                            "\" ALLOW_CONNECTIONS " + (aceita ? "true" : "false");
    PGresult* r = PQexec(fora, sql.c_str());
    EXPECT_EQ(PQresultStatus(r), PGRES_COMMAND_OK) << PQerrorMessage(fora);
    PQclear(r);
    PQfinish(fora);
  }
  void DerrubaEstacao() {
    // libpq keeps the process number on the client side, so reading it sends nothing over the
    // connection about to be ended.
    const int pid = PQbackendPID(static_cast<PGconn*>(descritor_.handle));
    // The second argument makes the server wait up to 10000 ms for the process to end, so the
    // workstation's next statement meets a connection that is already gone.
    Outra("SELECT pg_terminate_backend(" + std::to_string(pid) + ", 10000)");
  }
  // What the error window shows for the failure of `passo`.
  std::string Janela(const std::function<void()>& passo) {
    // Stays as it is when `passo` raises nothing, and then turns up in the failed comparison as
    // the reason.
    std::string mostrado = "<nenhuma falha>";
    ScriptedUser user;
    user.OnModal("TF_Erro", [&](TCustomForm&) { mostrado = form_->Memo1->Text(); });
    try {
      passo();
    } catch (const std::exception& e) {
      form_->Translate(nullptr, e);
    }
    return mostrado;
  }

  std::optional<erp::testing::ErpDb> db_;
  std::optional<erp::ErpDatabase> estacao_;
  ZumarConnection descritor_{};
  TDatabase base_{"Data_Base"};
  PGconn* outra_ = nullptr;
  TF_Erro* form_ = nullptr;
};

// The other session locks the title, so the workstation's update can only wait until its 300 ms
// limit ends it. The window must say that nothing was saved, and the stored value must equal the
// one read at the start.
TEST_F(ErroServidor, AStatementPastTheServersTimeLimitIsCancelledAndSaysNothingWasSaved) {
  const std::string antes = ValorGravado();
  // A row lock lasts until its transaction ends, so without BEGIN it would be released as soon as
  // the SELECT finished.
  Outra("BEGIN");
  Outra(
      "SELECT 1 FROM \"ZUMAR_FIN\".\"TITULO_PAGAR\" WHERE \"SEQUENCIAL_TITULO_PAGAR\" = 1 "
      "FOR UPDATE");
  // SET applies to the workstation's session alone; the one holding the lock has no such limit.
  base_.ExecDirect("SET statement_timeout = '300ms'");
  const std::string mostrado = Janela([&] {
    base_.StartTransaction();
    try {
      Grava(4321);
      base_.Commit();
    } catch (...) {
      // The transaction is closed before the error travels on, so the window opens with no
      // transaction pending.
      base_.Rollback();
      throw;
    }
  });
  Outra("ROLLBACK");
  EXPECT_EQ(mostrado,
            "A operação demorou além do limite do servidor e foi cancelada. Nada foi gravado.")
      << form_->sMensagemTecnica;
  EXPECT_EQ(ValorGravado(), antes);
}

// The same loss must be told in two ways, depending on whether the commit had been acknowledged.
// The sentence about the connection being restored appears only if the server accepts a new one
// while the window is being prepared.
TEST_F(ErroServidor, ALostConnectionSaysWhetherTheSaveWasRecorded) {
  struct Case {
    const char* name;
    bool gravaAntes;    // the save's commit was acknowledged before the loss
    bool servidorFora;  // the server takes no connection while the window asks it
    const char* shown;
  } cases[] = {
      {"lost in the middle of the save", false, false,
       "A conexão com o servidor do banco de dados foi perdida. Nada foi gravado: abra a tela "
       "novamente e refaça a alteração.\r\nA conexão com o servidor foi refeita: pode continuar, "
       "mas o que não foi gravado precisa ser digitado novamente."},
      {"lost when the screen reopens after the save", true, false,
       "A conexão com o servidor do banco de dados foi perdida depois da gravação. A gravação foi "
       "concluída: abra a tela novamente.\r\nA conexão com o servidor foi refeita: pode continuar, "
       "mas o que não foi gravado precisa ser digitado novamente."},
      {"lost in the middle of the save, the server still away", false, true,
       "A conexão com o servidor do banco de dados foi perdida. Nada foi gravado: abra a tela "
       "novamente e refaça a alteração."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Every pass ends with a broken or replaced connection, so each case starts from new sessions
    // and new data; the first pass discards what googletest had just set up.
    TearDown();
    SetUp();
    const std::string antes = ValorGravado();
    // Closing the door before the session is ended makes only the reconnection fail, since
    // sessions already open go on working.
    if (c.servidorFora) AceitaConexoes(false);
    std::string mostrado;
    if (c.gravaAntes) {
      base_.StartTransaction();
      Grava(1234.5);
      base_.Commit();
      // The commit is complete by now, so the loss strikes the read that follows and 1234.5 must
      // still be stored.
      DerrubaEstacao();
      mostrado = Janela([&] { Le(); });
      EXPECT_EQ(ValorGravado(), "1234.5");
    } else {
      base_.StartTransaction();
      Grava(1234.5);
      // The session ends with its update uncommitted, so the server discards it. The workstation
      // notices only at its next statement, the second Grava.
      DerrubaEstacao();
      mostrado = Janela([&] {
        try {
          Grava(1234.5);
          base_.Commit();
        } catch (...) {
          base_.Rollback();
          throw;
        }
      });
      EXPECT_EQ(ValorGravado(), antes);
    }
    EXPECT_EQ(mostrado, c.shown) << form_->sMensagemTecnica;
    // 08006 is the SQLSTATE for a connection failure; it must reach the technical text in every
    // case, whatever the user is told.
    EXPECT_NE(form_->sMensagemTecnica.find("SQLSTATE 08006"), std::string::npos);
    // Once the server takes connections again, the next action works.
    if (c.servidorFora) AceitaConexoes(true);
    EXPECT_NO_THROW(Le());
  }
}

}  // namespace
}  // namespace zumar
