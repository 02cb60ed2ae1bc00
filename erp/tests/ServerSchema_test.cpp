// The ERP on the server holds what it holds on SQLite: the same tables and
// typed columns, the same demo rows, sequences past the demo keys, the
// occurrence's due-date rule and the views' rows.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <set>
#include <thread>

#include "erp/SchemaVersion.h"
#include "erp/ServerRows.h"
#include "erp/ServerSchema.h"
#include "erp/Views.h"
#include "erp/testing/ErpDb.h"
#include "platform/db/Engine.h"
#include "platform/db/tests/PgCluster.h"

namespace zumar::erp::testing {
namespace {

// Numbers as one text whichever way the engine hands them (an integer, or a
// real of a scaled column), the rest as the tests' rows show them.
std::string Canonical(const db::SqlValue& value) {
  // Indexes 1 and 2 are the variant's integer and real. Both go through double and %.15g, so 10
  // and 10.0 give "10" and 2.50 gives "2.5"; fifteen digits hide the last-bit noise of a binary
  // real.
  if (value.index() == 1 || value.index() == 2) {
    const double number = value.index() == 1 ? static_cast<double>(std::get<std::int64_t>(value))
                                             : std::get<double>(value);
    char text[40];
    // Negative zero equals 0 and is replaced by plain zero, else it would print as "-0".
    std::snprintf(text, sizeof text, "%.15g", number == 0 ? 0.0 : number);
    return text;
  }
  return zumar::testing::ValueText(value);
}

// Makes one text per row with the fields parted by "|": a row of 1 and 10.0 reads "1|10" from
// either engine.
std::vector<std::string> CanonicalRows(ErpDatabase& database, const std::string& oracle_sql) {
  std::vector<std::string> rows;
  for (const auto& row : database.Rows(oracle_sql)) {
    std::string text;
    for (std::size_t c = 0; c < row.size(); ++c) text += (c ? "|" : "") + Canonical(row[c]);
    rows.push_back(text);
  }
  std::sort(rows.begin(), rows.end());  // the same rows, whichever order ties come in
  return rows;
}

// The tables of the ERP as Oracle names them ("ZUMAR_FIN.TITULO_PAGAR").
std::vector<std::string> Tables(ErpDatabase& database) {
  // ALL_TAB_COLUMNS has a line per column, hence DISTINCT. Its list holds the views too, which the
  // type comparison below must leave out.
  std::vector<std::string> tables;
  for (const auto& row :
       database.Rows("SELECT DISTINCT OWNER || '.' || TABLE_NAME FROM ALL_TAB_COLUMNS "
                     "WHERE OWNER LIKE 'ZUMAR%' ORDER BY 1"))
    tables.push_back(std::get<std::string>(row[0]));
  return tables;
}

// The server's demo database beside SQLite's, for the comparisons.
class ServerSchema : public ::testing::Test {
 protected:
  // On a skip server stays null; GTEST_SKIP in SetUp keeps the test body, which would use it, from
  // running.
  void SetUp() override {
    std::string reason;
    if (!ErpDb::Available(EngineKind::PostgreSQL, reason)) GTEST_SKIP() << reason;
    server = std::make_unique<ErpDb>(EngineKind::PostgreSQL);
  }
  ErpDb sqlite{EngineKind::SQLite};
  std::unique_ptr<ErpDb> server;
};

TEST_F(ServerSchema, TablesAndColumnsAreSQLitesCatalogue) {
  const std::string columns =
      "SELECT OWNER, TABLE_NAME, COLUMN_NAME, COLUMN_ID, DATA_TYPE FROM ALL_TAB_COLUMNS "
      "WHERE OWNER LIKE 'ZUMAR%' ORDER BY OWNER, TABLE_NAME, COLUMN_ID";
  // The ORDER BY puts both engines' lines in the same order, so line i of one can be held against
  // line i of the other. A difference in count stops the test before the indexing.
  const auto expected = sqlite.Rows(columns);
  const auto got = server->Rows(columns);
  ASSERT_EQ(got.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    // A view's computed column has no declared type on SQLite; the server names one.
    if (expected[i].back() == '|') {
      // A line ending in "|" has an empty DATA_TYPE. Cutting the server's line after its last "|"
      // drops its type too: "S|V|TOTAL|3|NUMBER" becomes "S|V|TOTAL|3|", so owner, names and
      // position are still compared.
      EXPECT_EQ(got[i].substr(0, got[i].rfind('|') + 1), expected[i]);
      continue;
    }
    EXPECT_EQ(got[i], expected[i]);
  }
}

// Tables only: a view's computed column has no declared type on SQLite,
// while the server names the type of every column of a view.
TEST_F(ServerSchema, TableColumnsAreTypedAsOnSQLite) {
  std::set<std::string> views;
  // Spelled as Tables spells them, schema, dot, name, so the lookup below finds them.
  for (const ViewDef& view : ErpViews()) views.insert(view.schema + "." + view.name);
  for (const std::string& table : Tables(sqlite.Database())) {
    if (views.count(table)) continue;
    SCOPED_TRACE(table);
    const std::string select = "SELECT * FROM " + table + " WHERE 1 = 0";
    const auto on_sqlite = sqlite.Database().Engine().Translate(select);
    const auto on_server = server->Database().Engine().Translate(select);
    ASSERT_EQ(on_server->columns.size(), on_sqlite->columns.size());
    for (std::size_t c = 0; c < on_sqlite->columns.size(); ++c) {
      const db::ColumnInfo& expected = on_sqlite->columns[c];
      const db::ColumnInfo& got = on_server->columns[c];
      SCOPED_TRACE(expected.name);
      EXPECT_EQ(got.name, expected.name);
      EXPECT_EQ(got.type, expected.type);
      EXPECT_EQ(got.size, expected.size);
      EXPECT_EQ(got.precision, expected.precision);
      EXPECT_EQ(got.scale, expected.scale);
    }
  }
}

TEST_F(ServerSchema, EveryTableHoldsTheDemoRowsOfSQLite) {
  for (const std::string& table : Tables(sqlite.Database())) {
    SCOPED_TRACE(table);
    const std::string count = "SELECT COUNT(*) FROM " + table;
    EXPECT_EQ(server->Value(count), sqlite.Value(count));
  }
}

TEST_F(ServerSchema, EveryViewGivesTheRowsOfSQLite) {
  for (const ViewDef& view : ErpViews()) {
    SCOPED_TRACE(view.name);
    const std::string select = "SELECT * FROM " + view.schema + "." + view.name;
    // Through CanonicalRows neither the order of rows without an ORDER BY nor the form of a number
    // counts as a difference.
    const auto expected = CanonicalRows(sqlite.Database(), select);
    EXPECT_EQ(CanonicalRows(server->Database(), select), expected);
  }
}

TEST(ServerDatabase, CreateRefusesADatabaseThatHoldsTheErp) {
  std::string reason;
  if (!ErpDb::Available(EngineKind::PostgreSQL, reason)) GTEST_SKIP() << reason;
  const ErpDb server(EngineKind::PostgreSQL);
  try {
    ErpDatabase::CreateOnServer(server.ConnectionString(), false);
    FAIL() << "created twice";
  } catch (const ErpError& e) {
    EXPECT_STREQ(e.what(), "O banco de dados do servidor já contém o ERP.");
  }
}

TEST(ServerDatabase, OpenRefusesADatabaseWithoutTheErp) {
  std::string reason;
  if (!ErpDb::Available(EngineKind::PostgreSQL, reason)) GTEST_SKIP() << reason;
  // A new database of the cluster can be connected to but holds no ERP, so the refusal is about
  // its content and not the connection.
  const std::string empty = zumar::testing::PgCluster::Get()->NewDatabase();
  try {
    ErpDatabase::OpenOnServer(empty);
    FAIL() << "opened";
  } catch (const ErpError& e) {
    EXPECT_STREQ(e.what(), "O banco de dados do servidor não é um banco de dados do ERP.");
  }
}

TEST(ServerDatabase, DemoRowsAreDatedAsOfTheServersToday) {
  std::string reason;
  if (!ErpDb::Available(EngineKind::PostgreSQL, reason)) GTEST_SKIP() << reason;
  // No demo day is passed to either creation, so each dates its rows by its own today; the
  // earliest and latest dates agree only when both count from the same day.
  ErpDatabase server =
      ErpDatabase::CreateOnServer(zumar::testing::PgCluster::Get()->NewDatabase(), true);
  ErpDatabase sqlite = ErpDatabase::InMemory(true);
  const std::string dates =
      "SELECT MIN(DATA_EMISSAO), MAX(DATA_VENCIMENTO), MAX(DATA_CRIACAO) "
      "FROM ZUMAR_FIN.TITULO_PAGAR";
  EXPECT_EQ(CanonicalRows(server, dates), CanonicalRows(sqlite, dates));
}

TEST(ServerDatabase, AFailedConnectionDoesNotShowItsConnectionString) {
  try {
    // libpq takes a host that starts with a slash as the folder of a Unix socket. This one does
    // not exist, so connecting fails without any server and the test needs no Available check.
    ErpDatabase::OpenOnServer("host=/nonexistent-zumar dbname=segredo password=senha-secreta");
    FAIL() << "connected";
  } catch (const ErpError& e) {
    const std::string message = e.what();
    EXPECT_EQ(message.find("senha-secreta"), std::string::npos) << message;
    EXPECT_EQ(message.rfind("Não foi possível conectar ao servidor do banco de dados", 0), 0u)
        << message;
  }
}

TEST(ServerDatabase, TheSessionsCompanyIsASettingOfTheSession) {
  std::string reason;
  if (!ErpDb::Available(EngineKind::PostgreSQL, reason)) GTEST_SKIP() << reason;
  ErpDb server(EngineKind::PostgreSQL);
  const struct {
    const char* name;
    std::optional<std::int64_t> empresa;
    const char* setting;
  } cases[] = {{"a company", 7, "7"}, {"none", std::nullopt, ""}};
  // Both cases run on one session, in this order: "none" must clear the 7 that the first case set.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    server.Database().SetEmpresa(c.empresa);
    // The true argument makes current_setting give NULL instead of an error for a setting never
    // made.
    const auto rows =
        ServerRows(server.Database().Engine(), "SELECT current_setting('zumar.empresa', true)");
    EXPECT_EQ(zumar::testing::ValueText(rows.at(0).at(0)), c.setting);
  }
}

TEST(ServerDatabase, ACopyOfADatabaseHoldsThisBuildsRoutines) {
  std::string reason;
  if (!ErpDb::Available(EngineKind::PostgreSQL, reason)) GTEST_SKIP() << reason;
  ErpDb server(EngineKind::PostgreSQL);
  EXPECT_FALSE(InstallServerRoutines(server.Database().Engine()));
}

// Upgrades run at once take turns: one installs the routines, the others
// find them installed.
TEST(ServerDatabase, UpgradesAtOnceInstallTheRoutinesOnce) {
  std::string reason;
  if (!ErpDb::Available(EngineKind::PostgreSQL, reason)) GTEST_SKIP() << reason;
  ErpDb server(EngineKind::PostgreSQL);
  // Marks the installed routines as another program's, so that there is something to install.
  server.Database().Engine().ExecDirect("COMMENT ON SCHEMA \"ZUMAR\" IS 'rotinas antigas'");
  std::vector<std::string> failures(4);
  // Sized before the threads start, so each writes only its own element and needs no lock. int and
  // not bool: std::vector<bool> packs its elements, and writes to neighbours would then race.
  std::vector<int> installed(4);
  std::vector<std::thread> upgrades;
  for (std::size_t i = 0; i < failures.size(); ++i) {
    upgrades.emplace_back([&server, &failures, &installed, i] {
      try {
        installed[i] = UpgradeDatabase({{}, server.ConnectionString()}).routines;
        ErpDatabase::OpenOnServer(server.ConnectionString());
      } catch (const std::exception& e) {
        failures[i] = e.what();
      }
    });
  }
  for (std::thread& upgrade : upgrades) upgrade.join();
  EXPECT_EQ(failures, std::vector<std::string>(4));
  // Exactly one upgrade reports an installation; the other three found nothing left to do.
  EXPECT_EQ(std::count(installed.begin(), installed.end(), 1), 1);
  EXPECT_FALSE(InstallServerRoutines(server.Database().Engine()));
}

// Workstations opening at once each hand their own user, language and
// company to the library: each reads back and deletes only what its own
// session wrote, round after round.
TEST(ServerDatabase, EachSessionReadsOnlyItsOwnHandOver) {
  std::string reason;
  if (!ErpDb::Available(EngineKind::PostgreSQL, reason)) GTEST_SKIP() << reason;
  ErpDb server(EngineKind::PostgreSQL);
  constexpr int kStations = 4;
  constexpr int kRounds = 25;
  std::vector<std::string> failures(kStations);
  std::vector<std::thread> stations;
  for (int station = 0; station < kStations; ++station) {
    stations.emplace_back([&server, &failures, station] {
      try {
        ErpDatabase database = ErpDatabase::OpenOnServer(server.ConnectionString());
        const std::string own = std::to_string(station);
        // Stops at the station's first failure, so its text is not overwritten by later rounds.
        for (int round = 0; round < kRounds && failures[station].empty(); ++round) {
          // The values differ by station: station 2 hands over USUARIO2, language 3 and company
          // 12, so a row read from another session would not match. The language alone repeats, as
          // stations 0 and 3 both get 1.
          const std::pair<const char*, std::string> handed[] = {
              {"*BDE*USER NAME", "USUARIO" + own},
              {"*BDE*LANGUAGE", std::to_string(station % 3 + 1)},
              {"*BDE*DEFAULT COMPANY", std::to_string(10 + station)}};
          // order grows before each insert, so N_VALUE is 1, 2, 3 and the ORDER BY reads the rows
          // back as handed, ready to compare with expected.
          std::int64_t order = 0;
          for (const auto& [name, value] : handed)
            database.Execute(
                "INSERT INTO ZUMAR.ZUMAR_SESSION (NAME, C_VALUE, N_VALUE) VALUES (:1, :2, :3)",
                {std::string(name), value, ++order});
          std::vector<std::string> read;
          // select * gives the value first and the name second, hence at(1) before at(0). In LIKE
          // only the percent sign is a wildcard here; the asterisks are plain characters.
          for (const auto& row : database.Rows("select * from zumar.zumar_session where name "
                                               "like '*BDE*%' order by n_value"))
            read.push_back(zumar::testing::ValueText(row.at(1)) + "=" +
                           zumar::testing::ValueText(row.at(0)));
          // Without this the next round would find this round's three rows beside its own.
          database.Execute("delete zumar.zumar_session where name like '*BDE*%'");
          const std::vector<std::string> expected = {
              std::string(handed[0].first) + "=" + handed[0].second,
              std::string(handed[1].first) + "=" + handed[1].second,
              std::string(handed[2].first) + "=" + handed[2].second};
          if (read != expected) {
            failures[station] = "round " + std::to_string(round) + ":";
            for (const std::string& line : read) failures[station] += " " + line;
          }
        }
      } catch (const std::exception& e) {
        failures[station] = e.what();
      }
    });
  }
  for (std::thread& station : stations) station.join();
  EXPECT_EQ(failures, std::vector<std::string>(kStations));
  // Asked from the session of server itself, which wrote nothing: no station's row has come
  // through to it.
  EXPECT_EQ(server.Value("SELECT COUNT(*) FROM ZUMAR.ZUMAR_SESSION"), "0");
}

class BothEngines : public ::testing::TestWithParam<EngineKind> {
 protected:
  void SetUp() override {
    std::string reason;
    if (!ErpDb::Available(GetParam(), reason)) GTEST_SKIP() << reason;
    db = std::make_unique<ErpDb>(GetParam());
  }
  std::unique_ptr<ErpDb> db;
};

// Each TEST_P of BothEngines runs once per engine, and where the server is not available only its
// runs are skipped.
INSTANTIATE_TEST_SUITE_P(Both, BothEngines,
                         ::testing::Values(EngineKind::SQLite, EngineKind::PostgreSQL),
                         EngineNamer());

TEST_P(BothEngines, TheUserSeesThePermittedCompanies) {
  const struct {
    const char* user;
    const char* companies;
  } cases[] = {{"ZUMAR", "2"}, {"CONSULTA", "1"}, {"NINGUEM", "0"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.user);
    db->User(c.user);
    EXPECT_EQ(db->Value("SELECT COUNT(*) FROM ZUMAR.EMPRESAS_PERMITIDAS"), c.companies);
  }
}

TEST_P(BothEngines, SequencesDrawPastTheDemoKeys) {
  const struct {
    const char* sequence;
    const char* table;
    const char* key;
  } cases[] = {
      {"ZUMAR_FIN.SQ_TITULO_PAGAR", "ZUMAR_FIN.TITULO_PAGAR", "SEQUENCIAL_TITULO_PAGAR"},
      {"ZUMAR_FIN.SQ_HISTORICO_OCORRENCIA", "ZUMAR_FIN.HISTORICO_OCORRENCIA",
       "ID_HISTORICO_OCORRENCIA"},
      {"ZUMAR_FIN.SQ_ORDEM_PAGAMENTO", "ZUMAR_FIN.ORDEM_PAGAMENTO", "ID_ORDEM_PAGAMENTO"},
      {"ZUMAR_FIN.SQ_CONTRATO_CAMBIO", "ZUMAR_FIN.CONTRATO_CAMBIO", "ID_CONTRATO_CAMBIO"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sequence);
    // NVL turns the NULL of MAX over an empty table into 0, which std::stod can read. A sequence
    // left at its start would draw 1 and could give a key the demo rows already use.
    const double largest =
        std::stod(db->Value(std::string("SELECT NVL(MAX(") + c.key + "), 0) FROM " + c.table));
    const double next =
        std::stod(db->Value(std::string("SELECT ") + c.sequence + ".NEXTVAL FROM DUAL"));
    EXPECT_GT(next, largest);
  }
}

TEST_P(BothEngines, RowIdKeyNumbersANewRow) {
  // The insert leaves out ID_LIQUIDACAO_TITULO_RECEBER; the query then finds the row by its value
  // and asks that the key was filled in.
  db->Exec(
      "INSERT INTO ZUMAR_FIN.LIQUIDACAO_TITULO_RECEBER (ID_ORDEM_PAGAMENTO_ITEM, "
      "SEQUENCIAL_TITULO_RECEBER, VALOR) VALUES (1, 1, 10)");
  EXPECT_EQ(db->Value("SELECT COUNT(*) FROM ZUMAR_FIN.LIQUIDACAO_TITULO_RECEBER "
                      "WHERE ID_LIQUIDACAO_TITULO_RECEBER IS NOT NULL AND VALOR = 10"),
            "1");
}

TEST_P(BothEngines, ANewRowGetsTheDayAndUserOfItsCreation) {
  // A column default covers only an insert that leaves the column out, as the first case does; the
  // second names the stamps with NULL, which a default does not replace. Both must still get them.
  const struct {
    const char* name;
    const char* insert;
    const char* stamp;  // the row's creation day and user
  } cases[] = {
      {"link without stamps",
       "INSERT INTO ZUMAR_FIN.MOVIMENTO_CONTRATO_CAMBIO (ID_MOVIMENTO_CONTRATO_CAMBIO, "
       "ID_CONTRATO_CAMBIO, ID_INVOICE, VALOR) VALUES (90, 1, 802, 10)",
       "SELECT CASE WHEN TRUNC(DATA_CRIACAO) = TRUNC(SYSDATE) THEN 'hoje' END, USUARIO_CRIACAO "
       "FROM "
       "ZUMAR_FIN.MOVIMENTO_CONTRATO_CAMBIO WHERE ID_MOVIMENTO_CONTRATO_CAMBIO = 90"},
      {"payable naming its stamps with null",
       "INSERT INTO ZUMAR_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, VALOR, DATA_CRIACAO, "
       "USUARIO_CRIACAO) VALUES (90, 10, NULL, NULL)",
       "SELECT CASE WHEN TRUNC(DATA_CRIACAO) = TRUNC(SYSDATE) THEN 'hoje' END, USUARIO_CRIACAO "
       "FROM "
       "ZUMAR_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 90"},
  };
  db->User("CONSULTA");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    db->Exec(c.insert);
    // Reads hoje only when the creation falls on the database's current day; on another day the
    // CASE has no ELSE and gives NULL.
    EXPECT_EQ(db->Rows(c.stamp), std::vector<std::string>{"hoje|CONSULTA"});
  }
  // Stamps given by the insert stay: the user is ZUMAR though the session's is CONSULTA, so an
  // overwrite would show.
  db->Exec(
      "INSERT INTO ZUMAR_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, VALOR, DATA_CRIACAO, "
      "USUARIO_CRIACAO) VALUES (91, 10, TO_DATE('01/11/2026', 'DD/MM/YYYY'), 'ZUMAR')");
  EXPECT_EQ(db->Rows("SELECT TO_CHAR(DATA_CRIACAO, 'DD/MM/YYYY'), USUARIO_CRIACAO FROM "
                     "ZUMAR_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 91"),
            std::vector<std::string>{"01/11/2026|ZUMAR"});
}

TEST_P(BothEngines, AnOccurrenceWithADateMovesTheDueDate) {
  const char* const kNoDate = "O complemento da ocorrência não é uma data (DDMMAAAA).";
  // For a type that takes a date, eight characters count as one: "2512202" has seven and is stored
  // without touching the due date, while "25-12-27" has eight and is refused. 31022027 has the
  // right form, but February has no day 31.
  const struct {
    const char* name;
    int occurrence_type;
    const char* complement;
    const char* due;      // empty: the title's due date stays
    const char* refusal;  // empty: the occurrence is written
  } cases[] = {
      {"date of an updating type", 1, "25122027", "2027-12-25 00:00:00", ""},
      {"type that does not take a date", 2, "25122027", "", ""},
      {"complement shorter than a date", 1, "2512202", "", ""},
      {"day the month does not have", 1, "31022027", "", kNoDate},
      {"complement that is not digits", 1, "25-12-27", "", kNoDate},
  };
  const std::string due =
      "SELECT DATA_VENCIMENTO FROM ZUMAR_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 1";
  const std::string count = "SELECT COUNT(*) FROM ZUMAR_FIN.HISTORICO_OCORRENCIA";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Read anew for each case, since the first moves the date: from then on unchanged means
    // 2027-12-25, not the demo's date.
    const std::string before = db->Value(due);
    const std::string occurrences = db->Value(count);
    std::string refusal;
    try {
      db->Exec(
          "INSERT INTO ZUMAR_FIN.HISTORICO_OCORRENCIA (ID_HISTORICO_OCORRENCIA, "
          "SEQUENCIAL_TITULO_PAGAR, ID_OCORRENCIA_PAGAR, COMPLEMENTO) "
          "VALUES (ZUMAR_FIN.SQ_HISTORICO_OCORRENCIA.NEXTVAL, 1, :TIPO, :COMPLEMENTO)",
          {std::int64_t{c.occurrence_type}, std::string(c.complement)});
    } catch (const ErpError& e) {
      refusal = e.what();
    }
    EXPECT_EQ(refusal, c.refusal);
    EXPECT_EQ(db->Value(due), *c.due ? std::string(c.due) : before);
    // A refused insert leaves no occurrence behind, though the sequence may have moved on.
    if (*c.refusal) EXPECT_EQ(db->Value(count), occurrences);
  }
}

}  // namespace
}  // namespace zumar::erp::testing
