// Several workstations on one server or one shared file: each session is a
// connection of its own, as each host has. Row locks really lock, sequences
// never hand out a number twice, and a save over a row another session
// changed since it was read, or since this session last saved it, is refused
// whole instead of overwriting that work.

#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/db/EDatabaseError.h"
#include "platform/db/Postgres.h"
#include "platform/db/TDatabase.h"
#include "platform/db/TQuery.h"
#include "platform/db/TUpdateSQL.h"
#include "platform/db/oracle/Oracle.h"
#include "platform/db/tests/PgCluster.h"
#include "zumar/connection.h"

namespace zumar::testing {
namespace {

// One workstation: its connection and the database the dataset layer binds.
class Workstation {
 public:
  Workstation(const std::string& name, const std::string& connection_string)
      : connection_(PQconnectdb(connection_string.c_str())), database_(name) {
    descriptor_ = {ZumarPostgreSQL, connection_};
    database_.SetConnection(&descriptor_);
  }
  ~Workstation() {
    database_.SetConnection(nullptr);
    PQfinish(connection_);
  }
  Workstation(const Workstation&) = delete;
  Workstation& operator=(const Workstation&) = delete;

  TDatabase& Database() { return database_; }
  const std::string& Name() const { return database_.DatabaseName(); }

  // A statement in the Oracle dialect through the dataset layer.
  void Exec(const std::string& oracle_sql) {
    TQuery q(Name());
    q.SQL.SetText(oracle_sql);
    q.ExecSQL();
  }
  std::string Value(const std::string& oracle_sql) {
    TQuery q(Name());
    q.SQL.SetText(oracle_sql);
    q.Open();
    return q.Fields(0).AsString();
  }
  // How many sessions of the server wait for a lock.
  int Waiting() {
    PGresult* result =
        PQexec(connection_, "SELECT count(*) FROM pg_stat_activity WHERE wait_event_type = 'Lock'");
    const int waiting =
        PQresultStatus(result) == PGRES_TUPLES_OK ? std::atoi(PQgetvalue(result, 0, 0)) : -1;
    PQclear(result);
    return waiting;
  }
  // The server's own SQL, as a DBA would type it.
  void Raw(const std::string& sql) {
    PGresult* result = PQexec(connection_, sql.c_str());
    const ExecStatusType status = PQresultStatus(result);
    PQclear(result);
    ASSERT_TRUE(status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK)
        << PQerrorMessage(connection_);
  }

 private:
  PGconn* connection_;
  ZumarConnection descriptor_{};
  TDatabase database_;
};

class Workstations : public ::testing::Test {
 protected:
  void SetUp() override {
    PgCluster* cluster = PgCluster::Get();
    if (cluster == nullptr) GTEST_SKIP() << PgCluster::Reason();
    database = cluster->NewDatabase();
    a = std::make_unique<Workstation>("Estacao_A", database);
    b = std::make_unique<Workstation>("Estacao_B", database);
    a->Raw(
        "SET client_min_messages = warning; CREATE SCHEMA \"T\"; CREATE TABLE \"T\".\"CONTA\" "
        "(\"ID\" numeric(10) PRIMARY KEY, \"NOME\" varchar(30), \"SALDO\" numeric(15,2)); "
        "CREATE SEQUENCE \"T\".\"SQ_CONTA\"; "
        "INSERT INTO \"T\".\"CONTA\" VALUES (1, 'Caixa', 10), (2, 'Banco', 20), (3, 'Cofre', 30)");
  }

  // The accounts as a screen opens them, saved through `update` on `who`'s database.
  static void Abre(Workstation& who, TQuery& q, TUpdateSQL& update) {
    update.ModifySQL.SetText("UPDATE T.CONTA SET NOME = :NOME\n WHERE ID = :OLD_ID");
    update.DeleteSQL.SetText("DELETE FROM T.CONTA WHERE ID = :OLD_ID");
    q.DatabaseName = who.Name();
    q.SQL.SetText("SELECT ID, NOME, SALDO FROM T.CONTA ORDER BY ID");
    q.CachedUpdates = true;
    q.UpdateObject = &update;
    q.Open();
  }

  // Saves the pending changes as the detail screens do: one transaction,
  // rolled back whole when any part fails.
  static void Grava(TQuery& q) {
    TDatabase& database = q.Database();
    database.StartTransaction();
    try {
      q.ApplyUpdates();
      database.Commit();
    } catch (...) {
      database.Rollback();
      throw;
    }
    q.CommitUpdates();
  }

  static void Renomeia(TQuery& q, double id, const std::string& nome) {
    ASSERT_TRUE(q.Locate("ID", Variant(id), {}));
    q.Edit();
    q.FieldByName("NOME").SetAsString(nome);
    q.Post();
  }

  std::string database;  // the connection string
  std::unique_ptr<Workstation> a, b;
};

TEST_F(Workstations, ARowLockedForUpdateMakesAnotherSessionWaitAndGiveUp) {
  a->Database().StartTransaction();
  a->Value("SELECT NOME FROM T.CONTA WHERE ID = 1 FOR UPDATE");
  b->Raw("SET lock_timeout = '50ms'");
  try {
    b->Value("SELECT NOME FROM T.CONTA WHERE ID = 1 FOR UPDATE");
    FAIL() << "the second session was not held";
  } catch (const EDatabaseError& e) {
    EXPECT_NE(std::string(e.what()).find("(SQLSTATE 55P03)"), std::string::npos) << e.what();
  }
  a->Database().Commit();
  EXPECT_EQ(b->Value("SELECT NOME FROM T.CONTA WHERE ID = 1 FOR UPDATE"), "Caixa");
}

TEST_F(Workstations, ARowLockedForUpdateIsRefusedAtOnceToNowait) {
  a->Database().StartTransaction();
  a->Value("SELECT NOME FROM T.CONTA WHERE ID = 1 FOR UPDATE");
  try {
    b->Value("SELECT NOME FROM T.CONTA WHERE ID = 1 FOR UPDATE NOWAIT");
    FAIL() << "the locked row was handed out";
  } catch (const EDatabaseError& e) {
    EXPECT_NE(std::string(e.what()).find("(SQLSTATE 55P03)"), std::string::npos) << e.what();
  }
  EXPECT_EQ(b->Value("SELECT NOME FROM T.CONTA WHERE ID = 2 FOR UPDATE NOWAIT"), "Banco");
  a->Database().Rollback();
}

// Workstations starting at once on a database holding an older set of the
// dialect's functions all connect and leave the set as it is (only the
// database's upgrade replaces it); upgrades installing it at once take
// turns instead of failing on the functions another is replacing.
TEST_F(Workstations, SessionsStartingAtOnceOverAnOlderSetConnectAndInstallsAtOnceAllSucceed) {
  a->Raw(
      "CREATE OR REPLACE FUNCTION ora_dialect_version() RETURNS integer LANGUAGE sql IMMUTABLE AS "
      "$$ SELECT 1 $$");
  const auto at_once = [&](const std::function<void(db::Engine&)>& work) {
    std::atomic<bool> go{false};
    std::atomic<int> failed{0};
    std::vector<std::thread> sessions;
    for (int i = 0; i < 6; ++i) {
      sessions.emplace_back([&] {
        while (!go) std::this_thread::yield();
        try {
          work(*db::OpenPostgres(database));
        } catch (const std::exception&) {
          ++failed;
        }
      });
    }
    go = true;
    for (auto& session : sessions) session.join();
    return failed.load();
  };
  EXPECT_EQ(at_once([](db::Engine&) {}), 0);
  EXPECT_EQ(db::InstalledPostgresDialect(*db::OpenPostgres(database)), 1);
  EXPECT_EQ(at_once([](db::Engine& engine) { db::InstallPostgresDialect(engine); }), 0);
  EXPECT_EQ(db::InstalledPostgresDialect(*db::OpenPostgres(database)),
            db::PostgresDialectVersion());
}

TEST_F(Workstations, TheFirstRowTakenWithRownumIsLockedToo) {
  a->Database().StartTransaction();
  EXPECT_EQ(a->Value("SELECT NOME FROM T.CONTA WHERE ROWNUM = 1 FOR UPDATE"), "Caixa");
  EXPECT_THROW(b->Value("SELECT NOME FROM T.CONTA WHERE ID = 1 FOR UPDATE NOWAIT"), EDatabaseError);
  a->Database().Rollback();
}

TEST_F(Workstations, SequencesNeverHandOutANumberTwice) {
  std::set<std::string> numbers;
  int drawn = 0;
  // One session's numbers drawn in a transaction it rolls back are gone too.
  b->Database().StartTransaction();
  for (int i = 0; i < 50; ++i) {
    for (Workstation* who : {a.get(), b.get()}) {
      numbers.insert(who->Value("SELECT T.SQ_CONTA.NEXTVAL FROM DUAL"));
      ++drawn;
    }
  }
  b->Database().Rollback();
  numbers.insert(b->Value("SELECT T.SQ_CONTA.NEXTVAL FROM DUAL"));
  EXPECT_EQ(numbers.size(), static_cast<std::size_t>(drawn + 1));
}

// What the other session did between this session's read and its save.
struct Conflict {
  const char* name;
  const char* other;  // the other session's statement, committed
  bool delete_here;   // this session deletes the row instead of renaming it
  bool refused;
};

class SaveAfterAnotherSession : public Workstations,
                                public ::testing::WithParamInterface<Conflict> {};

INSTANTIATE_TEST_SUITE_P(
    Cases, SaveAfterAnotherSession,
    ::testing::Values(
        Conflict{"RenamedThenRenamedHere", "UPDATE T.CONTA SET NOME = 'Outro' WHERE ID = 1", false,
                 true},
        Conflict{"DeletedThenRenamedHere", "DELETE FROM T.CONTA WHERE ID = 1", false, true},
        Conflict{"RenamedThenDeletedHere", "UPDATE T.CONTA SET NOME = 'Outro' WHERE ID = 1", true,
                 true},
        Conflict{"RenamedToWhatThisSaveWrites",
                 "UPDATE T.CONTA SET NOME = 'Caixa novo' WHERE ID = 1", false, false},
        Conflict{"ColumnTheSaveDoesNotWrite", "UPDATE T.CONTA SET SALDO = 99 WHERE ID = 1", false,
                 false},
        Conflict{"OtherRow", "UPDATE T.CONTA SET NOME = 'Outro' WHERE ID = 3", false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(SaveAfterAnotherSession, IsRefusedWholeOnlyWhenItWouldOverwriteThatWork) {
  const Conflict& c = GetParam();
  TUpdateSQL update;
  TQuery q;
  Abre(*a, q, update);
  Renomeia(q, 2, "Banco novo");  // saved first, undone with the rest when refused
  if (c.delete_here) {
    ASSERT_TRUE(q.Locate("ID", Variant(1.0), {}));
    q.Delete();
  } else {
    Renomeia(q, 1, "Caixa novo");
  }
  b->Exec(c.other);
  if (!c.refused) {
    Grava(q);
    EXPECT_EQ(a->Value("SELECT COUNT(*) FROM T.CONTA WHERE NOME LIKE '% novo'"),
              c.delete_here ? "1" : "2");
    return;
  }
  try {
    Grava(q);
    FAIL() << "the save overwrote the other session's work";
  } catch (const EDatabaseError& e) {
    EXPECT_NE(std::string(e.what()).find("(SQLSTATE 40001)"), std::string::npos) << e.what();
  }
  EXPECT_EQ(b->Value("SELECT COUNT(*) FROM T.CONTA WHERE NOME LIKE '% novo'"), "0");
  EXPECT_TRUE(q.UpdatesPending());
}

TEST_F(Workstations, ASaveWaitingForAnotherSessionsSaveIsRefusedWhenThatOneCommits) {
  TUpdateSQL update_a, update_b;
  TQuery qa, qb;
  Abre(*a, qa, update_a);
  Abre(*b, qb, update_b);
  Renomeia(qa, 1, "Caixa de A");
  Renomeia(qb, 1, "Caixa de B");
  a->Database().StartTransaction();
  qa.ApplyUpdates();  // holds the row until A's transaction ends
  std::string refusal;
  std::jthread save_b([&] {
    try {
      Grava(qb);
    } catch (const EDatabaseError& e) {
      refusal = e.what();
    }
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  a->Database().Commit();
  save_b.join();
  EXPECT_NE(refusal.find("(SQLSTATE 40001)"), std::string::npos) << refusal;
  EXPECT_EQ(a->Value("SELECT NOME FROM T.CONTA WHERE ID = 1"), "Caixa de A");
}

TEST_F(Workstations, TwoSavesTakingRowsInOppositeOrderEndInOneRefusedWhole) {
  a->Raw("SET deadlock_timeout = '50ms'");
  b->Raw("SET deadlock_timeout = '50ms'");
  TUpdateSQL update;
  TQuery qb;
  Abre(*b, qb, update);
  Renomeia(qb, 2, "Banco de B");
  Renomeia(qb, 1, "Caixa de B");
  a->Database().StartTransaction();
  a->Exec("UPDATE T.CONTA SET NOME = 'Caixa de A' WHERE ID = 1");
  std::string refusal_b;
  std::jthread save_b([&] {
    try {
      Grava(qb);
    } catch (const EDatabaseError& e) {
      refusal_b = e.what();
    }
  });
  // B holds row 2 and waits for row 1.
  for (int i = 0; i < 2000 && a->Waiting() == 0; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  std::string refusal_a;
  try {
    a->Exec("UPDATE T.CONTA SET NOME = 'Banco de A' WHERE ID = 2");
    a->Database().Commit();
  } catch (const EDatabaseError& e) {
    refusal_a = e.what();
    a->Database().Rollback();
  }
  save_b.join();
  const std::string& refusal = refusal_a.empty() ? refusal_b : refusal_a;
  EXPECT_NE(refusal.find("(SQLSTATE 40P01)"), std::string::npos) << refusal;
  EXPECT_TRUE(refusal_a.empty() || refusal_b.empty());
  // Each row holds the work of one session only: the refused one left nothing.
  EXPECT_EQ(b->Value("SELECT COUNT(DISTINCT SUBSTR(NOME, -1)) FROM T.CONTA WHERE ID IN (1, 2)"),
            "1");
}

TEST_F(Workstations, EverySaveOfAnOpenScreenIsCheckedNotOnlyTheFirst) {
  TUpdateSQL update;
  TQuery q;
  Abre(*a, q, update);
  Renomeia(q, 1, "Caixa novo");
  Grava(q);
  // What the first save stored is what the next compares with.
  Renomeia(q, 1, "Caixa de novo");
  Grava(q);
  b->Exec("UPDATE T.CONTA SET NOME = 'Outro' WHERE ID = 1");
  Renomeia(q, 1, "Caixa outra vez");
  try {
    Grava(q);
    FAIL() << "the second save overwrote the other session's work";
  } catch (const EDatabaseError& e) {
    EXPECT_NE(std::string(e.what()).find("(SQLSTATE 40001)"), std::string::npos) << e.what();
  }
  EXPECT_EQ(b->Value("SELECT NOME FROM T.CONTA WHERE ID = 1"), "Outro");
}

// A screen that reads a column through an expression first and the stored
// column again after it (NVL(C.NOME, 'sem nome') NOME, C.*) shows the
// expression: its save compares what is stored with what was read of it, not
// the expression's value.
TEST_F(Workstations, AColumnReadTwiceIsComparedAsStoredNotAsTheExpressionShown) {
  a->Exec("UPDATE T.CONTA SET NOME = NULL WHERE ID = 2");
  TUpdateSQL update;
  update.DeleteSQL.SetText("DELETE FROM T.CONTA WHERE ID = :OLD_ID");
  update.ModifySQL.SetText("UPDATE T.CONTA SET NOME = :NOME\n WHERE ID = :OLD_ID");
  TQuery q;
  q.DatabaseName = a->Name();
  q.SQL.SetText("SELECT NVL(C.NOME, 'sem nome') NOME, C.* FROM T.CONTA C ORDER BY C.ID");
  q.CachedUpdates = true;
  q.UpdateObject = &update;
  q.Open();
  ASSERT_TRUE(q.Locate("ID", Variant(2.0), {}));
  EXPECT_EQ(q.FieldByName("NOME").AsString(), "sem nome");
  q.Delete();
  Grava(q);
  EXPECT_EQ(b->Value("SELECT COUNT(*) FROM T.CONTA WHERE ID = 2"), "0");
  // The stored column is still checked: another session's name is kept.
  b->Exec("UPDATE T.CONTA SET NOME = 'De B' WHERE ID = 3");
  Renomeia(q, 3, "Cofre novo");
  EXPECT_THROW(Grava(q), EDatabaseError);
  EXPECT_EQ(b->Value("SELECT NOME FROM T.CONTA WHERE ID = 3"), "De B");
}

// A column shown through an expression of one stored column (a default for
// NULL, trimmed, in capitals, as text or number, a code shown as another,
// also through a subquery) is saved into that column: its save compares the
// column read through the same expression, so another session's change of
// it is refused and kept; an unchanged one lets the save through.
struct Expressao {
  const char* name;
  const char* select;  // ID and the field X, read through the expression
  const char* column;  // the stored column X is saved into
  const char* other;   // the other session's change of that column
  const char* value;   // what this session types into X
};
const Expressao kExpressoes[] = {
    {"NVL", "SELECT C.ID, NVL(C.SALDO, 0) X FROM T.CONTA C", "SALDO",
     "UPDATE T.CONTA SET SALDO = 30000 WHERE ID = 1", "26000"},
    {"COALESCE", "SELECT ID, COALESCE(SALDO, 0) X FROM T.CONTA", "SALDO",
     "UPDATE T.CONTA SET SALDO = 30000 WHERE ID = 1", "26000"},
    {"TO_CHAR", "SELECT C.ID, TO_CHAR(C.SALDO) X FROM T.CONTA C", "SALDO",
     "UPDATE T.CONTA SET SALDO = 30000 WHERE ID = 1", "26000"},
    {"TO_NUMBER", "SELECT C.ID, TO_NUMBER(TO_CHAR(C.SALDO)) X FROM T.CONTA C", "SALDO",
     "UPDATE T.CONTA SET SALDO = 30000 WHERE ID = 1", "26000"},
    {"TRIM", "SELECT C.ID, TRIM(C.NOME) X FROM T.CONTA C", "NOME",
     "UPDATE T.CONTA SET NOME = 'De B' WHERE ID = 1", "De A"},
    {"UPPER", "SELECT C.ID, UPPER(C.NOME) X FROM T.CONTA C", "NOME",
     "UPDATE T.CONTA SET NOME = 'De B' WHERE ID = 1", "DE A"},
    {"DECODE", "SELECT C.ID, DECODE(C.NOME, 'Caixa', 'CX', C.NOME) X FROM T.CONTA C", "NOME",
     "UPDATE T.CONTA SET NOME = 'De B' WHERE ID = 1", "De A"},
    {"through a subquery", "SELECT Y.* FROM (SELECT C.ID, NVL(C.SALDO, 0) X FROM T.CONTA C) Y",
     "SALDO", "UPDATE T.CONTA SET SALDO = 30000 WHERE ID = 1", "26000"},
};

// One case on two sessions of one database: `other` is the other session's
// statement (run when `mudou`). Returns the save's error, empty when stored.
std::string SalvaPelaExpressao(const std::string& database, const Expressao& c, bool mudou,
                               const std::function<void(const std::string&)>& other) {
  TUpdateSQL update;
  update.ModifySQL.SetText(std::string("UPDATE T.CONTA SET ") + c.column +
                           " = :X\n WHERE ID = :OLD_ID");
  TQuery q;
  q.DatabaseName = database;
  q.SQL.SetText(c.select);
  q.CachedUpdates = true;
  q.UpdateObject = &update;
  q.Open();
  if (!q.Locate("ID", Variant(1.0), {})) return "sem a linha 1";
  if (mudou) other(c.other);
  q.Edit();
  q.FieldByName("X").SetAsString(c.value);
  q.Post();
  TDatabase& db = q.Database();
  db.StartTransaction();
  try {
    q.ApplyUpdates();
    db.Commit();
  } catch (const EDatabaseError& e) {
    db.Rollback();
    return e.what();
  }
  q.CommitUpdates();
  return {};
}

TEST_F(Workstations, AColumnShownThroughAnExpressionIsComparedThroughIt) {
  for (const Expressao& c : kExpressoes) {
    SCOPED_TRACE(c.name);
    a->Exec("UPDATE T.CONTA SET NOME = 'Caixa', SALDO = 10 WHERE ID = 1");
    EXPECT_NE(SalvaPelaExpressao(a->Name(), c, true, [&](const std::string& sql) { b->Exec(sql); })
                  .find("(SQLSTATE 40001)"),
              std::string::npos);
    EXPECT_EQ(b->Value(std::string("SELECT ") + c.column + " FROM T.CONTA WHERE ID = 1"),
              c.column == std::string("NOME") ? "De B" : "30000");
    a->Exec("UPDATE T.CONTA SET NOME = 'Caixa', SALDO = 10 WHERE ID = 1");
    EXPECT_EQ(SalvaPelaExpressao(a->Name(), c, false, {}), "");
  }
}

// What this program changed itself since it read a row is no other user's
// work: a statement it ran on its connection, or another screen's save
// there. The rows it did not touch stay checked.
TEST_F(Workstations, ThisProgramsOwnChangesAreNoOtherUsersWork) {
  TUpdateSQL update, other_update;
  TQuery q, other;
  Abre(*a, q, update);
  Abre(*a, other, other_update);
  a->Exec("UPDATE T.CONTA SET NOME = 'Direto' WHERE ID = 1");
  Renomeia(other, 2, "Outra tela");
  Grava(other);
  b->Exec("UPDATE T.CONTA SET NOME = 'De B' WHERE ID = 3");
  Renomeia(q, 1, "Caixa novo");
  Renomeia(q, 2, "Banco novo");
  EXPECT_NO_THROW(Grava(q));
  Renomeia(q, 3, "Cofre novo");
  EXPECT_THROW(Grava(q), EDatabaseError);
  EXPECT_EQ(b->Value("SELECT NOME FROM T.CONTA WHERE ID = 1"), "Caixa novo");
  EXPECT_EQ(b->Value("SELECT NOME FROM T.CONTA WHERE ID = 2"), "Banco novo");
  EXPECT_EQ(b->Value("SELECT NOME FROM T.CONTA WHERE ID = 3"), "De B");
}

// Two processes on one file: each a connection of its own. A save's check
// runs inside its write transaction, which holds the file, so another
// process cannot write between the check and the save.
class FileWorkstations : public ::testing::Test {
 protected:
  void SetUp() override {
    path_ = std::filesystem::temp_directory_path() /
            ("zumar_estacoes_" + std::to_string(::getpid()) + ".sqlite");
    std::filesystem::remove(path_);
    for (int i = 0; i < 2; ++i) {
      ASSERT_EQ(sqlite3_open(path_.c_str(), &handles_[i]), SQLITE_OK);
      sqlite3_busy_timeout(handles_[i], 5000);
      databases_[i] = std::make_unique<TDatabase>(i == 0 ? "Arquivo_A" : "Arquivo_B");
      databases_[i]->SetHandle(handles_[i]);
    }
    Exec(0,
         "CREATE TABLE T__CONTA (ID NUMBER(10) PRIMARY KEY, NOME VARCHAR(30), "
         "SALDO NUMBER(15,2)); INSERT INTO T__CONTA VALUES (1, 'Caixa', 10), (2, 'Banco', 20)");
  }
  void TearDown() override {
    for (int i = 0; i < 2; ++i) {
      if (databases_[i]) databases_[i]->SetHandle(nullptr);
      if (handles_[i]) sqlite3_close_v2(handles_[i]);
    }
    std::filesystem::remove(path_);
  }

  void Exec(int who, const std::string& sql) {
    ASSERT_EQ(sqlite3_exec(handles_[who], sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(handles_[who]);
  }
  std::string Value(const std::string& oracle_sql) {
    TQuery q("Arquivo_A");
    q.SQL.SetText(oracle_sql);
    q.Open();
    return q.Fields(0).AsString();
  }
  // The saldo goes through NVL, so the row stores another value than the one sent.
  void Abre(int who, TQuery& q, TUpdateSQL& update) {
    update.ModifySQL.SetText(
        "UPDATE T.CONTA SET NOME = :NOME, SALDO = NVL(:SALDO, 0)\n WHERE ID = :OLD_ID");
    q.DatabaseName = databases_[who]->DatabaseName();
    q.SQL.SetText("SELECT ID, NOME, SALDO FROM T.CONTA ORDER BY ID");
    q.CachedUpdates = true;
    q.UpdateObject = &update;
    q.Open();
  }
  static void Altera(TQuery& q, double id, const std::string& nome) {
    ASSERT_TRUE(q.Locate("ID", Variant(id), {}));
    q.Edit();
    q.FieldByName("NOME").SetAsString(nome);
    q.FieldByName("SALDO").Clear();
    q.Post();
  }
  static std::string Grava(TQuery& q) {
    TDatabase& database = q.Database();
    database.StartTransaction();
    try {
      q.ApplyUpdates();
      database.Commit();
    } catch (const EDatabaseError& e) {
      database.Rollback();
      return e.what();
    }
    q.CommitUpdates();
    return {};
  }

  std::filesystem::path path_;
  sqlite3* handles_[2] = {};
  std::unique_ptr<TDatabase> databases_[2];
};

TEST_F(FileWorkstations, ASaveOverAnotherProcesssChangeIsRefusedAtEverySave) {
  TUpdateSQL update_a, update_b;
  TQuery qa, qb;
  Abre(0, qa, update_a);
  Abre(1, qb, update_b);
  Altera(qa, 1, "Caixa de A");
  EXPECT_EQ(Grava(qa), "");
  // The stored 0 of the NVL is no other session's work.
  Altera(qa, 1, "Caixa de A outra vez");
  EXPECT_EQ(Grava(qa), "");
  Altera(qb, 1, "Caixa de B");
  EXPECT_NE(Grava(qb).find("(SQLSTATE 40001)"), std::string::npos);
  qb.CancelUpdates();
  Altera(qb, 2, "Banco de B");
  EXPECT_EQ(Grava(qb), "");
  Altera(qa, 2, "Banco de A");
  EXPECT_NE(Grava(qa).find("(SQLSTATE 40001)"), std::string::npos);
  EXPECT_EQ(Value("SELECT NOME FROM T.CONTA WHERE ID = 1"), "Caixa de A outra vez");
  EXPECT_EQ(Value("SELECT NOME FROM T.CONTA WHERE ID = 2"), "Banco de B");
}

// As on a server: what this program changed itself is no other process's work.
TEST_F(FileWorkstations, ThisProgramsOwnChangesAreNoOtherProcesssWork) {
  TUpdateSQL update, other_update;
  TQuery q, other;
  Abre(0, q, update);
  Abre(0, other, other_update);
  TQuery direct("Arquivo_A");
  direct.SQL.SetText("UPDATE T.CONTA SET NOME = 'Direto' WHERE ID = 1");
  direct.ExecSQL();
  Altera(other, 1, "Outra tela");
  EXPECT_EQ(Grava(other), "");
  Exec(1, "UPDATE T__CONTA SET NOME = 'De B' WHERE ID = 2");
  Altera(q, 1, "Caixa novo");
  EXPECT_EQ(Grava(q), "");
  Altera(q, 2, "Banco novo");
  EXPECT_NE(Grava(q).find("(SQLSTATE 40001)"), std::string::npos);
  EXPECT_EQ(Value("SELECT NOME FROM T.CONTA WHERE ID = 1"), "Caixa novo");
  EXPECT_EQ(Value("SELECT NOME FROM T.CONTA WHERE ID = 2"), "De B");
}

TEST_F(FileWorkstations, AColumnShownThroughAnExpressionIsComparedThroughIt) {
  for (const Expressao& c : kExpressoes) {
    SCOPED_TRACE(c.name);
    Exec(0, "UPDATE T__CONTA SET NOME = 'Caixa', SALDO = 10 WHERE ID = 1");
    const auto outro = [&](const std::string& sql) {
      TQuery q("Arquivo_B");
      q.SQL.SetText(sql);
      q.ExecSQL();
    };
    EXPECT_NE(SalvaPelaExpressao("Arquivo_A", c, true, outro).find("(SQLSTATE 40001)"),
              std::string::npos);
    EXPECT_EQ(Value(std::string("SELECT ") + c.column + " FROM T.CONTA WHERE ID = 1"),
              c.column == std::string("NOME") ? "De B" : "30000");
    Exec(0, "UPDATE T__CONTA SET NOME = 'Caixa', SALDO = 10 WHERE ID = 1");
    EXPECT_EQ(SalvaPelaExpressao("Arquivo_A", c, false, {}), "");
  }
}

TEST_F(FileWorkstations, AWriteTransactionHoldsTheFileUntilItEnds) {
  databases_[0]->StartTransaction();
  sqlite3_busy_timeout(handles_[1], 50);
  EXPECT_THROW(databases_[1]->StartTransaction(), EDatabaseError);
  databases_[0]->Commit();
  databases_[1]->StartTransaction();
  databases_[1]->Commit();
}

// Processes on one file, each a connection of its own, told what to do and
// answering through pipes. No process keeps a connection across a fork: the
// file's locks would be another process's.
class FileProcesses {
 public:
  struct Child {
    pid_t pid;
    FILE* from;
    FILE* to;
  };
  using Body = std::function<void(sqlite3*, TDatabase&, FILE* in, FILE* out)>;

  explicit FileProcesses(const std::string& name)
      : path_(std::filesystem::temp_directory_path() /
              (name + "_" + std::to_string(::getpid()) + ".sqlite")) {
    std::filesystem::remove(path_);
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
    TDatabase setup("Arquivo");
    setup.SetHandle(db);
    EXPECT_EQ(sqlite3_exec(db,
                           "CREATE TABLE T__CONTA (ID NUMBER(10) PRIMARY KEY, SALDO NUMBER(15,2));"
                           "INSERT INTO T__CONTA VALUES (1, 10)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    oracle::CreateSequence(db, "T.SQ_CONTA", 1);
    setup.SetHandle(nullptr);
    sqlite3_close_v2(db);
  }
  ~FileProcesses() { std::filesystem::remove(path_); }
  FileProcesses(const FileProcesses&) = delete;
  FileProcesses& operator=(const FileProcesses&) = delete;

  // Runs `body` in a process of its own with a connection to the file.
  Child Start(const Body& body) const {
    int down[2], up[2];
    if (pipe(down) != 0 || pipe(up) != 0) throw std::runtime_error("pipe");
    const pid_t pid = fork();
    if (pid == 0) {
      close(down[1]);
      close(up[0]);
      FILE* in = fdopen(down[0], "r");
      FILE* out = fdopen(up[1], "w");
      sqlite3* db = nullptr;
      int code = 0;
      try {
        if (sqlite3_open(path_.c_str(), &db) != SQLITE_OK) throw std::runtime_error("open");
        // Generous: a loaded machine may keep a process waiting its turn
        // for seconds. A lock that can never be had still fails at once,
        // without waiting, which is what these tests look for.
        sqlite3_busy_timeout(db, 60000);
        TDatabase database("Processo");
        database.SetHandle(db);
        body(db, database, in, out);
        database.SetHandle(nullptr);
      } catch (const std::exception& e) {
        std::fprintf(out, "ERRO %s\n", e.what());
        code = 1;
      }
      std::fclose(out);
      sqlite3_close_v2(db);
      _exit(code);
    }
    close(down[0]);
    close(up[1]);
    return Child{pid, fdopen(up[0], "r"), fdopen(down[1], "w")};
  }
  // A process that holds the file's write lock, with what `change` wrote,
  // until it is told to let go.
  Child Holder(const std::string& change = {}) const {
    Child holder = Start([&](sqlite3*, TDatabase& database, FILE* in, FILE* out) {
      database.StartTransaction();
      if (!change.empty()) {
        TQuery q("Processo");
        q.SQL.SetText(change);
        q.ExecSQL();
      }
      std::fprintf(out, "PRESO\n");
      std::fflush(out);
      char text[16];
      if (std::fgets(text, sizeof text, in) == nullptr) return;
      database.Commit();
    });
    EXPECT_EQ(Line(holder.from), "PRESO");
    return holder;
  }
  static void Tell(const Child& child, const char* what) {
    std::fprintf(child.to, "%s\n", what);
    std::fflush(child.to);
  }
  static std::string Line(FILE* from) {
    char text[512];
    if (std::fgets(text, sizeof text, from) == nullptr) return std::string();
    std::string read(text);
    if (!read.empty() && read.back() == '\n') read.pop_back();
    return read;
  }
  static bool Wait(const Child& child) {
    std::fclose(child.from);
    std::fclose(child.to);
    int status = 0;
    waitpid(child.pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
  std::string Value(const std::string& oracle_sql) const {
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
    TDatabase check("Arquivo");
    check.SetHandle(db);
    std::string value;
    {
      TQuery q("Arquivo");
      q.SQL.SetText(oracle_sql);
      q.Open();
      value = q.Fields(0).AsString();
    }
    check.SetHandle(nullptr);
    sqlite3_close_v2(db);
    return value;
  }

 private:
  std::filesystem::path path_;
};

// Eight processes drawing keys from one sequence of a file while saving:
// each waits behind another process's write transaction, then all draw at
// once. Every number is handed out once and no draw is refused.
TEST(FileSequences, EightProcessesDrawingKeysNeverShareOne) {
  constexpr int kProcesses = 8;
  constexpr int kDraws = 12;
  const FileProcesses file("zumar_sequencias");
  using Child = FileProcesses::Child;
  const auto line = FileProcesses::Line;
  const auto wait = FileProcesses::Wait;

  // Another process holds the file's write lock while the eight start.
  const Child holder = file.Holder();
  std::vector<Child> children;
  for (int p = 0; p < kProcesses; ++p)
    children.push_back(file.Start([&](sqlite3*, TDatabase& database, FILE*, FILE* out) {
      for (int i = 0; i < kDraws; ++i) {
        TQuery draw("Processo");
        draw.SQL.SetText("SELECT T.SQ_CONTA.NEXTVAL FROM DUAL");
        draw.Open();
        std::fprintf(out, "%s\n", draw.Fields(0).AsString().c_str());
        std::fflush(out);
        // A save of this process between its draws.
        if (i % 4 == 0) {
          database.StartTransaction();
          TQuery save("Processo");
          save.SQL.SetText("UPDATE T.CONTA SET SALDO = SALDO + 1 WHERE ID = 1");
          save.ExecSQL();
          database.Commit();
        }
      }
    }));
  FileProcesses::Tell(holder, "SOLTA");
  EXPECT_TRUE(wait(holder));
  std::set<std::string> numbers;
  int drawn = 0;
  for (const Child& child : children) {
    for (std::string text = line(child.from); !text.empty(); text = line(child.from)) {
      EXPECT_EQ(text.rfind("ERRO", 0), std::string::npos) << text;
      numbers.insert(text);
      ++drawn;
    }
    EXPECT_TRUE(wait(child));
  }
  EXPECT_EQ(drawn, kProcesses * kDraws);
  EXPECT_EQ(numbers.size(), static_cast<std::size_t>(drawn));
  EXPECT_EQ(file.Value("SELECT SALDO FROM T.CONTA WHERE ID = 1"),
            std::to_string(10 + kProcesses * kDraws / 4));
}

// A block run alone on the file reads before it draws a key and writes, and
// commits on its own halfway: it waits its turn behind another process's
// write transaction instead of failing with "database is locked", and all its
// work is stored once the other process commits. The waiting process says so
// from the file's busy handler, so the test lets the lock go only then.
TEST(FileBlocks, ABlockRunAloneWaitsBehindAnotherProcesssWrite) {
  const FileProcesses file("zumar_blocos");
  const FileProcesses::Child holder = file.Holder("UPDATE T.CONTA SET SALDO = 20 WHERE ID = 1");
  const FileProcesses::Child station = file.Start([](sqlite3* db, TDatabase&, FILE*, FILE* out) {
    struct Announce {
      FILE* out;
      static int Busy(void* self, int tries) {
        if (tries == 0) {
          std::fprintf(static_cast<Announce*>(self)->out, "ESPERA\n");
          std::fflush(static_cast<Announce*>(self)->out);
        }
        sqlite3_sleep(5);
        return tries < 1000;
      }
    } announce{out};
    sqlite3_busy_handler(db, &Announce::Busy, &announce);
    TQuery block("Processo");
    block.SQL.SetText(
        "DECLARE v_saldo NUMBER; v_chave NUMBER;\n"
        "BEGIN\n"
        "  SELECT SALDO INTO v_saldo FROM T.CONTA WHERE ID = 1;\n"
        "  SELECT T.SQ_CONTA.NEXTVAL INTO v_chave FROM DUAL;\n"
        "  INSERT INTO T.CONTA (ID, SALDO) VALUES (v_chave + 100, v_saldo);\n"
        "  COMMIT;\n"
        "  SELECT SALDO INTO v_saldo FROM T.CONTA WHERE ID = 1;\n"
        "  UPDATE T.CONTA SET SALDO = v_saldo + 1 WHERE ID = 1;\n"
        "END;");
    block.ExecSQL();
    std::fprintf(out, "GRAVADO\n");
  });
  EXPECT_EQ(FileProcesses::Line(station.from), "ESPERA");
  FileProcesses::Tell(holder, "SOLTA");
  EXPECT_TRUE(FileProcesses::Wait(holder));
  EXPECT_EQ(FileProcesses::Line(station.from), "GRAVADO");
  EXPECT_TRUE(FileProcesses::Wait(station));
  EXPECT_EQ(file.Value("SELECT COUNT(*) FROM T.CONTA"), "2");
  // The block read the balance as the other process left it.
  EXPECT_EQ(file.Value("SELECT SALDO FROM T.CONTA WHERE ID = 101"), "20");
  EXPECT_EQ(file.Value("SELECT SALDO FROM T.CONTA WHERE ID = 1"), "21");
}

}  // namespace
}  // namespace zumar::testing
