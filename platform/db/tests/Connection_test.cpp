// The database bound through the host's descriptor: queries, cached updates
// and their savepoint run on the engine it names.

#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <sqlite3.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "platform/base/TDateTime.h"
#include "platform/db/EDatabaseError.h"
#include "platform/db/TDatabase.h"
#include "platform/db/TQuery.h"
#include "platform/db/TUpdateSQL.h"
#include "platform/db/oracle/Oracle.h"
#include "platform/db/tests/EngineDb.h"
#include "platform/db/tests/PgCluster.h"
#include "zumar/connection.h"

namespace zumar::testing {
namespace {

// A connection the test owns, as the host owns its own, and its descriptor.
class HostConnection : public ::testing::TestWithParam<EngineKind> {
 protected:
  // A skip returns before anything is opened, yet gtest still calls TearDown, so both handles
  // start out null. Otherwise the descriptor takes its open handle first, and the database is
  // bound to it last.
  void SetUp() override {
    std::string reason;
    if (!EngineDb::Available(GetParam(), reason)) GTEST_SKIP() << reason;
    if (GetParam() == EngineKind::SQLite) {
      sqlite3_open(":memory:", &sqlite_);
      descriptor_ = {ZumarSQLite, sqlite_};
      // Raw goes straight to the driver, so the table is spelled as each engine keeps it: T__CONTA
      // here, a quoted table in schema T on the server. The tests' queries write T.CONTA for both.
      Raw("CREATE TABLE T__CONTA (ID NUMBER(10) NOT NULL, NOME VARCHAR2(30), "
          "VALOR NUMBER(15,2), DATA DATE)");
    } else {
      pg_ = PQconnectdb(PgCluster::Get()->NewDatabase().c_str());
      descriptor_ = {ZumarPostgreSQL, pg_};
      Raw("SET client_min_messages = warning; CREATE SCHEMA \"T\"; CREATE TABLE \"T\".\"CONTA\" "
          "(\"ID\" numeric(10) NOT NULL, \"NOME\" varchar(30), \"VALOR\" numeric(15,2), "
          "\"DATA\" timestamp(0))");
    }
    database_.SetConnection(&descriptor_);
  }
  // Unbinding comes before closing, or the database would stay bound to a closed connection. As a
  // member declared before descriptor_, it is also destroyed after it.
  void TearDown() override {
    database_.SetConnection(nullptr);
    if (sqlite_ != nullptr) sqlite3_close_v2(sqlite_);
    if (pg_ != nullptr) PQfinish(pg_);
  }

  // An ASSERT failure returns from Raw only, not from the test body that called it. On the server
  // one call may carry several statements: PQexec stops at the first that fails and returns the
  // last result, so one status covers them all.
  void Raw(const std::string& sql) {
    if (sqlite_ != nullptr) {
      ASSERT_EQ(sqlite3_exec(sqlite_, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
      return;
    }
    PGresult* result = PQexec(pg_, sql.c_str());
    const bool done = PQresultStatus(result) == PGRES_COMMAND_OK;
    PQclear(result);
    ASSERT_TRUE(done) << PQerrorMessage(pg_);
  }

  // Reads through a query of its own, so a test sees what the engine holds and not what a dataset
  // has cached. One row Caixa gives "Caixa;" and an empty table gives "".
  std::string Names() {
    TQuery q("Hospedeiro");
    q.SQL.Add("SELECT NOME FROM T.CONTA ORDER BY ID");
    q.Open();
    std::string out;
    for (; !q.Eof(); q.Next()) out += q.FieldByName("NOME").AsString() + ";";
    return out;
  }

  // Opens `q` over the accounts, its changes kept until applied by `update`.
  static void AbreComCache(TQuery& q, TUpdateSQL& update) {
    update.InsertSQL.SetText("INSERT INTO T.CONTA (ID, NOME) VALUES (:ID, :NOME)");
    q.SQL.Add("SELECT ID, NOME FROM T.CONTA");
    q.CachedUpdates = true;
    // The query holds a pointer to `update`, so callers declare the TUpdateSQL before the query
    // and it outlives it.
    q.UpdateObject = &update;
    q.Open();
  }

  TDatabase database_{"Hospedeiro"};
  ZumarConnection descriptor_{};
  // At most one of the two handles is set, and Raw and TearDown tell the engine by which one it
  // is.
  sqlite3* sqlite_ = nullptr;
  PGconn* pg_ = nullptr;
};

INSTANTIATE_TEST_SUITE_P(Both, HostConnection,
                         ::testing::Values(EngineKind::SQLite, EngineKind::PostgreSQL),
                         EngineNamer());

TEST_P(HostConnection, QueriesRunOnTheEngineTheDescriptorNames) {
  TQuery insert("Hospedeiro");
  insert.SQL.Add("INSERT INTO T.CONTA (ID, NOME) VALUES (:ID, :NOME)");
  insert.ParamByName("ID").SetAsInteger(1);
  insert.ParamByName("NOME").SetAsString("Caixa");
  insert.ExecSQL();
  EXPECT_EQ(insert.RowsAffected(), 1);
  EXPECT_EQ(Names(), "Caixa;");
}

// The second record leaves ID empty, so the apply fails when there is already a valid row to undo.
// Afterwards no transaction may be left open, and Names must give "", not "primeira;".
TEST_P(HostConnection, AFailedApplyOutsideATransactionUndoesItsOwnRows) {
  TUpdateSQL update;
  TQuery q("Hospedeiro");
  AbreComCache(q, update);
  q.Append();
  q.FieldByName("ID").SetAsFloat(1);
  q.FieldByName("NOME").SetAsString("primeira");
  q.Post();
  q.Append();
  q.FieldByName("NOME").SetAsString("sem código");  // ID is NOT NULL
  q.Post();
  EXPECT_THROW(q.ApplyUpdates(), EDatabaseError);
  EXPECT_FALSE(database_.InTransaction());
  EXPECT_EQ(Names(), "");
}

TEST_P(HostConnection, ApplyOutsideATransactionKeepsWhatItSent) {
  TUpdateSQL update;
  TQuery q("Hospedeiro");
  AbreComCache(q, update);
  q.Append();
  q.FieldByName("ID").SetAsFloat(1);
  q.FieldByName("NOME").SetAsString("gravada");
  // No Post comes first: the record is still being edited, and the row expected below shows that
  // ApplyUpdates sends it all the same.
  q.ApplyUpdates();
  EXPECT_FALSE(database_.InTransaction());
  EXPECT_EQ(Names(), "gravada;");
}

// As Oracle refuses a value wider than its column, on either engine: the
// record is refused when posted, naming the column, and nothing is written.
TEST_P(HostConnection, AValueWiderThanItsColumnIsRefusedAndNothingWritten) {
  struct Caso {
    const char* name;
    const char* campo;
    Variant valor;
    const char* mensagem;  // "" accepted
  };
  const std::string longo(31, 'x');
  // In UTF-8 each ç takes two bytes, so this is 60 bytes but 30 characters, which just fills
  // VARCHAR2(30) when width is counted in characters.
  const std::string acentos = [] {
    std::string s;
    for (int i = 0; i < 30; ++i) s += "ç";
    return s;
  }();
  // NUMBER(10) holds ten digits, and 12345678901 has eleven. NUMBER(15,2) leaves thirteen whole
  // digits: 9999999999999.996 rounds to 10000000000000.00, which has fourteen, so the check must
  // look at the rounded value, while 9999999999999.99 just fits.
  const Caso casos[] = {
      {"a text past its width", "NOME", Variant(longo),
       "Valor maior que o permitido para o campo NOME"},
      {"thirty accented letters are thirty characters", "NOME", Variant(acentos), ""},
      {"a whole number past its precision", "ID", Variant(12345678901.0),
       "Valor maior que o permitido para o campo ID"},
      {"a number past its whole digits", "VALOR", Variant(99999999999999999999999999.0),
       "Valor maior que o permitido para o campo VALOR"},
      {"rounding to the scale carries past them", "VALOR", Variant(9999999999999.996),
       "Valor maior que o permitido para o campo VALOR"},
      {"a negative one", "VALOR", Variant(-10000000000000.0),
       "Valor maior que o permitido para o campo VALOR"},
      {"the largest the column holds", "VALOR", Variant(9999999999999.99), ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.name);
    // The cases share one table, and a row left by an accepted case would spoil the empty result
    // expected of a refused one.
    Raw("DELETE FROM " + std::string(sqlite_ != nullptr ? "T__CONTA" : "\"T\".\"CONTA\""));
    TUpdateSQL update;
    update.InsertSQL.SetText("INSERT INTO T.CONTA (ID, NOME, VALOR) VALUES (:ID, :NOME, :VALOR)");
    TQuery q("Hospedeiro");
    q.SQL.Add("SELECT ID, NOME, VALOR FROM T.CONTA");
    q.CachedUpdates = true;
    q.UpdateObject = &update;
    q.Open();
    q.Append();
    if (std::string_view(c.campo) != "ID") q.FieldByName("ID").SetAsFloat(1);
    if (std::string_view(c.campo) != "NOME") q.FieldByName("NOME").SetAsString("conta");
    q.FieldByName(c.campo).SetValue(c.valor);
    if (std::string_view(c.mensagem).empty()) {
      q.Post();
      q.ApplyUpdates();
      EXPECT_EQ(q.RecordCount(), 1);
      continue;
    }
    try {
      q.Post();
      ADD_FAILURE() << "not refused";
    } catch (const EDatabaseError& e) {
      EXPECT_EQ(std::string(e.what()), c.mensagem);
    }
    // Cancel drops the refused record, so the apply that follows has nothing to send and the table
    // must read back empty.
    q.Cancel();
    q.ApplyUpdates();
    EXPECT_EQ(Names(), "");
  }
}

// A number as "%.15g" writes it, anything else as stored.
std::string Texto(const TField& campo) {
  if (!campo.IsNumeric()) return ValueText(campo.Cell());
  char texto[40];
  // Negative zero equals zero, so the comparison turns it into 0.0 and the text is "0", not "-0".
  std::snprintf(texto, sizeof texto, "%.15g", campo.AsFloat() == 0 ? 0.0 : campo.AsFloat());
  return texto;
}

// A number is rounded to its column's scale as Oracle stores it, before the
// rules of the post read it, and the same number is stored on either engine;
// a date no ledger can hold is refused whatever writes it.
TEST_P(HostConnection, NumbersTakeTheirColumnsScaleAndDatesStayInTheLedgersRange) {
  struct Caso {
    const char* name;
    const char* campo;
    Variant valor;
    const char* lido;      // what the rule before the post reads
    const char* mensagem;  // "" accepted
  };
  // In binary 1.005 is slightly less than 1.005, so rounding the raw double would give 1.00; the
  // expected 1.01 follows the decimal digits. -0.125 is exact and must go away from zero, to
  // -0.13. TDateTime(0.5) is noon on day zero, 30/12/1899, and passes as a bare time, though the
  // date 31/12/1899 is refused. The last case adds 31 days to 31/12/9999 and lands on 31/01/10000.
  const Caso casos[] = {
      {"below a cent is nothing", "VALOR", Variant(0.004), "0", ""},
      {"half a cent goes up", "VALOR", Variant(0.005), "0.01", ""},
      {"the decimal typed, not its binary fraction", "VALOR", Variant(1.005), "1.01", ""},
      {"half away from zero when negative", "VALOR", Variant(-0.125), "-0.13", ""},
      {"a whole-number column", "ID", Variant(1.5), "2", ""},
      {"the first day", "DATA", Variant(EncodeDate(1900, 1, 1)), "1900-01-01 00:00:00", ""},
      {"the last day", "DATA", Variant(EncodeDate(9999, 12, 31)), "9999-12-31 00:00:00", ""},
      {"a time of day with no date", "DATA", Variant(TDateTime(0.5)), "1899-12-30 12:00:00", ""},
      {"the year 1", "DATA", Variant(EncodeDate(1, 1, 1)), "",
       "Data fora do intervalo permitido (01/01/1900 a 31/12/9999): 01/01/0001 em DATA. Nada foi "
       "gravado."},
      {"the eve of 1900", "DATA", Variant(EncodeDate(1899, 12, 31)), "",
       "Data fora do intervalo permitido (01/01/1900 a 31/12/9999): 31/12/1899 em DATA. Nada foi "
       "gravado."},
      {"past the year 9999", "DATA", Variant(TDateTime(EncodeDate(9999, 12, 31).value + 31)), "",
       "Data fora do intervalo permitido (01/01/1900 a 31/12/9999): 31/01/10000 em DATA. Nada foi "
       "gravado."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.name);
    Raw("DELETE FROM " + std::string(sqlite_ != nullptr ? "T__CONTA" : "\"T\".\"CONTA\""));
    TUpdateSQL update;
    update.InsertSQL.SetText(
        "INSERT INTO T.CONTA (ID, NOME, VALOR, DATA) VALUES (:ID, :NOME, :VALOR, :DATA)");
    TQuery q("Hospedeiro");
    q.SQL.Add("SELECT ID, NOME, VALOR, DATA FROM T.CONTA");
    q.CachedUpdates = true;
    q.UpdateObject = &update;
    std::string lido;
    // Catches the field as the handler sees it during Post. The text expected is the rounded one,
    // 0.01 for 0.005, so rounding must be over before BeforePost runs. Refused cases do not check
    // it.
    q.BeforePost = [&](TDataSet& d) { lido = Texto(d.FieldByName(c.campo)); };
    q.Open();
    q.Append();
    if (std::string_view(c.campo) != "ID") q.FieldByName("ID").SetAsFloat(1);
    q.FieldByName("NOME").SetAsString("conta");
    q.FieldByName(c.campo).SetValue(c.valor);
    if (std::string_view(c.mensagem).empty()) {
      q.Post();
      q.ApplyUpdates();
      EXPECT_EQ(lido, c.lido);
      TQuery gravado("Hospedeiro");
      gravado.SQL.Add(std::string("SELECT ") + c.campo + " FROM T.CONTA");
      gravado.Open();
      EXPECT_EQ(Texto(gravado.Fields(0)), c.lido);
      continue;
    }
    try {
      q.Post();
      ADD_FAILURE() << "not refused";
    } catch (const EDatabaseError& e) {
      EXPECT_EQ(std::string(e.what()), c.mensagem);
    }
    q.Cancel();
    q.ApplyUpdates();
    EXPECT_EQ(Names(), "");
  }
}

// No dataset is involved here, only a parameter run by ExecSQL, so the message names the parameter
// VENCIMENTO and not the column DATA.
TEST_P(HostConnection, AStatementStoringADateOutsideTheLedgersRangeIsRefused) {
  TQuery insert("Hospedeiro");
  insert.SQL.Add("INSERT INTO T.CONTA (ID, NOME, DATA) VALUES (1, 'conta', :VENCIMENTO)");
  insert.ParamByName("VENCIMENTO").SetAsDateTime(EncodeDate(1, 1, 1));
  try {
    insert.ExecSQL();
    ADD_FAILURE() << "not refused";
  } catch (const EDatabaseError& e) {
    EXPECT_EQ(std::string(e.what()),
              "Data fora do intervalo permitido (01/01/1900 a 31/12/9999): 01/01/0001 em "
              "VENCIMENTO. Nada foi gravado.");
  }
  EXPECT_EQ(Names(), "");
  // A search may still name any day.
  TQuery busca("Hospedeiro");
  // The day refused above is accepted in a WHERE, since this statement stores nothing; the count
  // is 0 because the table is empty.
  busca.SQL.Add("SELECT COUNT(*) FROM T.CONTA WHERE DATA > :DESDE");
  busca.ParamByName("DESDE").SetAsDateTime(EncodeDate(1, 1, 1));
  busca.Open();
  EXPECT_EQ(busca.Fields(0).AsInteger(), 0);
}

TEST_P(HostConnection, AFailedStatementInsideATransactionUndoesOnlyItself) {
  database_.StartTransaction();
  TQuery insert("Hospedeiro");
  insert.SQL.Add("INSERT INTO T.CONTA (ID, NOME) VALUES (:ID, :NOME)");
  insert.ParamByName("ID").SetAsInteger(1);
  insert.ParamByName("NOME").SetAsString("mantida");
  insert.ExecSQL();
  insert.ParamByName("ID").Clear();
  EXPECT_THROW(insert.ExecSQL(), EDatabaseError);
  // After an error PostgreSQL refuses further work in a transaction until it goes back to a
  // savepoint, so a commit that keeps "mantida" shows the failed statement was undone alone.
  database_.Commit();
  EXPECT_EQ(Names(), "mantida;");
}

// The host sets the session on its connection; the library's database, bound
// to the same connection afterwards, answers USER and UID from it.
TEST_P(HostConnection, SessionSetByTheHostReachesADatabaseBoundLater) {
  oracle::SessionSettings session;
  session.user = "D'ÁVILA";
  session.uid = 42;
  // The session is given to database_ and not to `library`; the two share only the descriptor and
  // its connection. The apostrophe and the accented letter check that the name arrives unaltered.
  database_.SetSession(session);
  TDatabase library("Biblioteca");
  library.SetConnection(&descriptor_);
  TQuery q("Biblioteca");
  q.SQL.Add("SELECT USER, UID FROM DUAL");
  q.Open();
  EXPECT_EQ(q.Fields(0).AsString(), "D'ÁVILA");
  EXPECT_EQ(q.Fields(1).AsInteger(), 42);
  q.Close();
  // The query is closed and this database unbound while the fixture's connection is still open,
  // since TearDown closes it later.
  library.SetConnection(nullptr);
}

TEST(HostConnectionDescriptor, AnEngineItDoesNotNameIsRefused) {
  TDatabase database("Desconhecido");
  ZumarConnection descriptor{7, nullptr};
  EXPECT_THROW(database.SetConnection(&descriptor), EDatabaseError);
  EXPECT_FALSE(database.Connected());
}

}  // namespace
}  // namespace zumar::testing
