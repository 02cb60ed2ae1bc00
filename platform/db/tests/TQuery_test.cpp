/*
 * Runs queries against a real database table and checks what the dataset hands back: field types,
 * converted values, parameters, SQL editing, errors, tracing and closing. SetUp builds the same
 * two rows before each test, so the expected counts and values below all come from those rows. A
 * test usually gets a query from the fixture, binds parameters by name, then calls Open for rows
 * or ExecSQL for a change. Scalar runs a separate statement to see what really ended up in the
 * table.
 */
#include "platform/db/TQuery.h"

#include <gtest/gtest.h>

#include "platform/db/EDatabaseError.h"
#include "platform/db/tests/DbFixture.h"

namespace zumar {
namespace {

class TQueryTest : public testing::DbTest {
 protected:
  void SetUp() override {
    Exec(
        "CREATE TABLE TITULO (ID NUMBER(10), VALOR NUMBER(15,2), NOME VARCHAR2(60), "
        "VENCIMENTO DATE, ARQUIVO BLOB)");
    // Row 1 fills each column except the blob; row 2 is the reverse, with only its key and three
    // blob bytes. The tests count on IDs 1 and 2 and on this split between values and NULLs.
    Exec("INSERT INTO TITULO VALUES (1, 10.5, 'Ação', '2024-01-31 00:00:00', NULL)");
    Exec("INSERT INTO TITULO VALUES (2, NULL, NULL, NULL, X'00FF10')");
  }
};

struct TypeCase {
  std::string field;
  TFieldType type;
};

TEST_F(TQueryTest, FieldsAreTypedFromTheDeclaredColumns) {
  auto q = Query("select * from TITULO");
  q->Open();
  const std::vector<TypeCase> cases = {{"ID", ftFloat},
                                       {"VALOR", ftFloat},
                                       {"NOME", ftString},
                                       {"VENCIMENTO", ftDateTime},
                                       {"ARQUIVO", ftBlob}};
  ASSERT_EQ(q->FieldCount(), 5);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    EXPECT_EQ(q->FieldByName(c.field).DataType(), c.type);
  }
}

// An expression has no declared column to take a type from: the count comes out as ftFloat, the
// literal as ftString, and a bare NULL, which has no kind at all, also as ftString.
TEST_F(TQueryTest, ExpressionsTakeTheKindOfTheirValue) {
  auto q = Query("select count(*) N, 'x' T, NULL Z from TITULO");
  q->Open();
  EXPECT_EQ(q->FieldByName("N").DataType(), ftFloat);
  EXPECT_EQ(q->FieldByName("T").DataType(), ftString);
  EXPECT_EQ(q->FieldByName("Z").DataType(), ftString);
}

TEST_F(TQueryTest, ValuesReadAsTheirTypes) {
  auto q = Query("select * from TITULO order by ID");
  q->Open();
  // The lower-case name still finds the column ID.
  EXPECT_EQ(q->FieldByName("id").AsFloat(), 1.0);
  EXPECT_EQ(q->FieldByName("VALOR").AsFloat(), 10.5);
  // Text conversion uses a decimal comma, and the date below is written day first, without a time
  // because it is midnight.
  EXPECT_EQ(q->FieldByName("VALOR").AsString(), "10,5");
  EXPECT_EQ(q->FieldByName("NOME").AsString(), "Ação");
  EXPECT_EQ(q->FieldByName("VENCIMENTO").AsDateTime(), EncodeDate(2024, 1, 31));
  EXPECT_EQ(q->FieldByName("VENCIMENTO").AsString(), "31/01/2024");
  EXPECT_EQ(q->FieldByName("VENCIMENTO").Value(), Variant(EncodeDate(2024, 1, 31)));
  EXPECT_EQ(q->FieldByName("VALOR").Value(), Variant(10.5));
  // The ordering by ID guarantees that this step lands on row 2, the one with the NULLs.
  q->Next();
  EXPECT_TRUE(q->FieldByName("VALOR").IsNull());
  EXPECT_EQ(q->FieldByName("VALOR").AsFloat(), 0.0);  // an empty key reads as 0
  EXPECT_EQ(q->FieldByName("NOME").AsString(), "");
  EXPECT_TRUE(q->FieldByName("VENCIMENTO").Value().IsNull());
  // The blob begins with a zero byte, so reading it as a terminated string would give nothing; all
  // three bytes must arrive.
  EXPECT_EQ(q->FieldByName("ARQUIVO").AsBytes(), (db::Blob{0x00, 0xFF, 0x10}));
}

TEST_F(TQueryTest, UnknownFieldIsRejected) {
  auto q = Query("select ID from TITULO");
  q->Open();
  EXPECT_THROW(q->FieldByName("NADA"), EDatabaseError);
  // FindField is the lookup for optional columns: it answers null where FieldByName throws.
  EXPECT_EQ(q->FindField("nada"), nullptr);
}

TEST_F(TQueryTest, ParametersBindByNameAndUnboundOnesAreNull) {
  // Row 1 matches through ID = 1 and row 2 only through the NULL test on :NOME, so a count of 2
  // proves that an unbound parameter is sent as NULL.
  auto q = Query("select ID from TITULO where ID = :ID or (:NOME is null and ID = 2)");
  q->ParamByName("id").SetAsFloat(1);
  q->Open();
  EXPECT_EQ(q->RecordCount(), 2);  // :NOME was never bound: NULL
}

TEST_F(TQueryTest, ARepeatedParameterIsOneValue) {
  // Binding K once must fill both places: row 2 passes as 2 = 2 and 2 = 2. If the second :K stayed
  // NULL, the condition could not be true and no row would come back.
  auto q = Query("select ID from TITULO where ID = :K and :K = 2");
  q->ParamByName("K").SetAsFloat(2);
  q->Open();
  ASSERT_EQ(q->RecordCount(), 1);
  EXPECT_EQ(q->FieldByName("ID").AsInteger(), 2);
}

TEST_F(TQueryTest, ChangingTheSqlClosesAndDropsParameterValues) {
  auto q = Query("select ID from TITULO where ID = :ID");
  q->ParamByName("ID").SetAsFloat(1);
  q->Open();
  // Editing the SQL closes the open query and unbinds :ID. The reopened statement therefore
  // compares ID with NULL, which is never true, and the result is empty although ID 1 exists.
  q->SQL.Add("and 1 = 1");
  EXPECT_FALSE(q->Active());
  EXPECT_FALSE(q->ParamByName("ID").Bound());
  q->Open();
  EXPECT_TRUE(q->IsEmpty());
}

TEST_F(TQueryTest, SqlLinesEditing) {
  TQuery q("Data_Base");
  q.SQL.Add("select ID");
  q.SQL.Add("from TITULO");
  // Inserting at 1 pushes the FROM line to position 2. The search then finds the comment line
  // whatever its letter case, and deleting it restores the two original lines.
  q.SQL.Insert(1, "/* Clausula WHERE */");
  EXPECT_EQ(q.SQL.IndexOf("/* CLAUSULA where */"), 1);
  q.SQL.Delete(1);
  EXPECT_EQ(q.SQL.Text(), "select ID\nfrom TITULO\n");
  // Both CRLF and LF end a line, and the last line counts without a terminator. That gives three
  // lines at positions 0 to 2, so position 3 is the first one out of range.
  q.SQL.SetText("a\r\nb\nc");
  EXPECT_EQ(q.SQL.Count(), 3);
  EXPECT_THROW(q.SQL.Delete(3), std::out_of_range);
}

TEST_F(TQueryTest, ExecSqlReportsRowsAffected) {
  auto q = Query("update TITULO set NOME = :N where ID >= :I");
  q->ParamByName("N").SetAsString("novo");
  q->ParamByName("I").SetAsFloat(1);
  q->ExecSQL();
  // Both IDs are at least 1, so two rows change; row 2, whose NOME was NULL, is then read back to
  // confirm it.
  EXPECT_EQ(q->RowsAffected(), 2);
  EXPECT_EQ(Scalar("select NOME from TITULO where ID = 2"), "novo");
}

TEST_F(TQueryTest, EngineErrorsCarryCodeAndStatement) {
  auto q = Query("insert into NAO_EXISTE values (1)");
  try {
    q->ExecSQL();
    // Reached only if ExecSQL returns normally, which would otherwise let the test pass without
    // checking anything.
    FAIL();
  } catch (const EDatabaseError& e) {
    EXPECT_NE(e.ErrorCode, 0);
    EXPECT_NE(e.SQL.find("NAO_EXISTE"), std::string::npos);
  }
}

TEST_F(TQueryTest, OpeningAStatementWithoutRowsIsRejected) {
  auto q = Query("delete from TITULO");
  EXPECT_THROW(q->Open(), EDatabaseError);
  // The count is still 2, so the DELETE was refused before it took effect, not run and then
  // reported.
  EXPECT_EQ(Scalar("select count(*) from TITULO"), "2");
}

TEST_F(TQueryTest, UnknownDatabaseNameIsRejected) {
  // The name is not checked on construction; the unknown database shows up only when the query
  // opens.
  TQuery q("Outro");
  q.SQL.Add("select 1 X");
  EXPECT_THROW(q.Open(), EDatabaseError);
}

TEST_F(TQueryTest, DatabaseIsFoundIgnoringCase) {
  TQuery q("data_base");
  q.SQL.Add("select 1 X");
  q.Open();
  EXPECT_EQ(q.FieldByName("X").AsInteger(), 1);
}

TEST_F(TQueryTest, TraceShowsStatementAndBoundValues) {
  std::vector<TTraceEntry> trace;
  // The hook is set after SetUp has run its statements, so the single entry expected below belongs
  // to this query alone.
  database_.OnTrace = [&trace](const TTraceEntry& e) { trace.push_back(e); };
  auto q = Query("select ID from TITULO where NOME = :N and ID = :I");
  q->ParamByName("N").SetAsString("O'Neil");
  q->ParamByName("I").SetAsFloat(1);
  q->Open();
  ASSERT_EQ(trace.size(), 1u);
  // The named parameters reach the engine as numbered ones. The traced values follow in that
  // order, with text quoted and its inner quote doubled, and the number 1 without decimals.
  EXPECT_NE(trace[0].sql.find("?1"), std::string::npos);
  EXPECT_EQ(trace[0].values, (std::vector<std::string>{"'O''Neil'", "1"}));
}

TEST_F(TQueryTest, DeclaredFieldFixesTheTypeAndMustExist) {
  auto q = Query("select ID, NOME from TITULO");
  // Without this declaration NOME would be ftString; the declared type wins over the column's own.
  q->AddField("NOME", ftMemo);
  q->Open();
  EXPECT_EQ(q->FieldByName("NOME").DataType(), ftMemo);
  q->Close();
  q->AddField("FALTANDO", ftString);
  // A declared field that the result lacks makes the whole Open fail, and the query must be left
  // closed, not half open.
  EXPECT_THROW(q->Open(), EDatabaseError);
  EXPECT_FALSE(q->Active());
}

TEST_F(TQueryTest, FieldPointersSurviveReopening) {
  auto q = Query("select ID from TITULO order by ID");
  q->Open();
  // Code may keep a field's address across Close and Open: the same object is reused and reads the
  // new current row.
  TField* id = &q->FieldByName("ID");
  q->Close();
  q->Open();
  EXPECT_EQ(&q->FieldByName("ID"), id);
  EXPECT_EQ(id->AsInteger(), 1);
}

TEST_F(TQueryTest, CloseDataSetsClosesEveryOpenQuery) {
  auto a = Query("select ID from TITULO");
  auto b = Query("select NOME from TITULO");
  a->Open();
  b->Open();
  database_.CloseDataSets();
  EXPECT_FALSE(a->Active());
  EXPECT_FALSE(b->Active());
}

}  // namespace
}  // namespace zumar
