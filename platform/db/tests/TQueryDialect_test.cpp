// Queries written in the Oracle dialect, as the screens write them.
#include <gtest/gtest.h>

#include "platform/db/EDatabaseError.h"
#include "platform/db/TUpdateSQL.h"
#include "platform/db/oracle/Oracle.h"
#include "platform/db/tests/DbFixture.h"

namespace zumar {
namespace {

// The tables are created under their stored names, where the dot of ZUMAR_FIN.TITULO is two
// underscores. Queries use the dotted form and are translated; Exec and Scalar use the stored form
// directly. Row 2 is null apart from its key, for the tests of null handling.
class DialectTest : public testing::DbTest {
 protected:
  void SetUp() override {
    Exec(
        "CREATE TABLE ZUMAR_FIN__TITULO (SEQUENCIAL NUMBER(10), NUMERO VARCHAR2(20), "
        "VALOR NUMBER(15,2), VENCIMENTO DATE)");
    Exec(
        "INSERT INTO ZUMAR_FIN__TITULO VALUES (1, 'A-1', 100.5, '2024-03-15 10:20:30'), "
        "(2, NULL, NULL, NULL)");
    Exec(
        "CREATE TABLE ZUMAR__CLAUSULA_IN (CHAVE NUMBER(10), NUMERO NUMBER, DATA DATE, "
        "CARACTER VARCHAR2(100))");
  }
};

TEST_F(DialectTest, ExpressionsAreTypedByTheTranslator) {
  auto q = Query(
      "SELECT /*PRG# 3466*/ TRUNC(T.VENCIMENTO) DIA, NVL(T.VALOR, 0) VALOR, "
      "DECODE(T.NUMERO, NULL, 'sem', T.NUMERO) NUMERO "
      "FROM ZUMAR_FIN.TITULO T ORDER BY T.SEQUENCIAL");
  q->Open();
  // These columns are results of functions, not plain table columns, so their types must come from
  // the translation. TRUNC also cuts the stored 10:20:30 off the date.
  EXPECT_EQ(q->FieldByName("DIA").DataType(), ftDateTime);
  EXPECT_EQ(q->FieldByName("VALOR").DataType(), ftFloat);
  EXPECT_EQ(q->FieldByName("NUMERO").DataType(), ftString);
  EXPECT_EQ(q->FieldByName("DIA").AsDateTime(), EncodeDate(2024, 3, 15));
  // Row 2 has nulls: NVL turns the missing value into 0, and DECODE treats null as equal to NULL
  // and gives 'sem', which a plain = would not.
  q->Next();
  EXPECT_EQ(q->FieldByName("VALOR").AsFloat(), 0.0);
  EXPECT_EQ(q->FieldByName("NUMERO").AsString(), "sem");
}

TEST_F(DialectTest, DateParametersCompareWithStoredDates) {
  auto q = Query("select SEQUENCIAL from ZUMAR_FIN.TITULO where TRUNC(VENCIMENTO) = :DIA");
  // The row is stored with a time of 10:20:30. TRUNC takes it to midnight, the same form in which
  // a date parameter is bound, so the two are equal.
  q->ParamByName("DIA").SetAsDate(EncodeDate(2024, 3, 15));
  q->Open();
  ASSERT_EQ(q->RecordCount(), 1);
  EXPECT_EQ(q->FieldByName("SEQUENCIAL").AsInteger(), 1);
}

TEST_F(DialectTest, NumberedParameterBoundAsText) {
  auto q = Query("SELECT NUMERO FROM ZUMAR_FIN.TITULO WHERE SEQUENCIAL = :1");
  // The text "1" is compared with a numeric column and still has to find row 1.
  q->ParamByName("1").SetAsString("1");
  q->Open();
  EXPECT_EQ(q->FieldByName("NUMERO").AsString(), "A-1");
}

TEST_F(DialectTest, DeleteWithoutFromAndInsertOfAnInList) {
  auto insert =
      Query("INSERT INTO ZUMAR.CLAUSULA_IN ( CHAVE , \nNUMERO ) \nVALUES ( :CHAVE , :DADOS )");
  insert->ParamByName("CHAVE").SetAsInteger(7);
  // Text goes into a numeric column here. The DELETE below uses the Oracle form without FROM, and
  // both statements must report one affected row.
  insert->ParamByName("DADOS").SetAsString("42");
  insert->ExecSQL();
  EXPECT_EQ(insert->RowsAffected(), 1);
  auto clear = Query("DELETE ZUMAR.CLAUSULA_IN WHERE CHAVE = :Chave");
  clear->ParamByName("Chave").SetAsInteger(7);
  clear->ExecSQL();
  EXPECT_EQ(clear->RowsAffected(), 1);
}

TEST_F(DialectTest, SequenceValues) {
  oracle::CreateSequence(handle_, "ZUMAR_FIN.SQ_TITULO", 10);
  auto q = Query("SELECT ZUMAR_FIN.SQ_TITULO.NEXTVAL SEQUENCIAL FROM DUAL");
  q->Open();
  EXPECT_EQ(q->FieldByName("SEQUENCIAL").AsFloat(), 10.0);
  // Opening again runs the statement again and takes another value: 10 the first time, then 11.
  // Each reopening uses up a number.
  q->Close();
  q->Open();
  EXPECT_EQ(q->FieldByName("SEQUENCIAL").AsFloat(), 11.0);
}

TEST_F(DialectTest, BlockRunsOnTheSessionAndItsCommitIsTolerated) {
  database_.StartTransaction();
  auto block = Query(
      "BEGIN\n"
      "  UPDATE ZUMAR_FIN.TITULO SET NUMERO = :N WHERE SEQUENCIAL = :S;\n"
      "  COMMIT;\n"
      "END;");
  block->ParamByName("N").SetAsString("B-2");
  block->ParamByName("S").SetAsFloat(2);
  // The COMMIT inside the block ends the transaction started above. The database notices this, and
  // its own Commit afterwards does nothing and does not throw.
  block->ExecSQL();
  EXPECT_FALSE(database_.InTransaction());
  EXPECT_NO_THROW(database_.Commit());
  EXPECT_EQ(Scalar("select NUMERO from ZUMAR_FIN__TITULO where SEQUENCIAL = 2"), "B-2");
}

TEST_F(DialectTest, UntranslatableStatementIsRefusedWithItsText) {
  auto q = Query("SELECT SEQUENCIAL FROM ZUMAR_FIN.TITULO CONNECT BY PRIOR X = Y");
  // A try block is used because the test reads the exception's SQL member, which has to carry the
  // text of the refused statement.
  try {
    q->Open();
    FAIL();
  } catch (const EDatabaseError& e) {
    EXPECT_NE(e.SQL.find("CONNECT BY"), std::string::npos);
  }
}

TEST_F(DialectTest, DisabledCriterionBlockKeepsItsParameterOut) {
  auto q = Query(
      "select SEQUENCIAL from ZUMAR_FIN.TITULO\n"
      "where 1 = 1\n"
      "/*CRITERIO-01(R) and SEQUENCIAL = ::SEQ CRITERIO-01(R)*/\n"
      "order by SEQUENCIAL");
  // The doubled colon keeps SEQ from counting as a parameter. With a single colon it would count
  // even inside a comment, and the query would ask for a value.
  EXPECT_EQ(q->ParamCount(), 0);
  q->Open();
  EXPECT_EQ(q->RecordCount(), 2);
}

TEST_F(DialectTest, CachedUpdatesThroughQualifiedTables) {
  TUpdateSQL upd;
  // New values come from the plain names, while the row is found by OLD_SEQUENCIAL, the key as it
  // was fetched.
  upd.ModifySQL.SetText(
      "UPDATE /*PROG# 7548*/ ZUMAR_FIN.TITULO SET NUMERO = :NUMERO, VALOR = :VALOR, "
      "VENCIMENTO = :VENCIMENTO WHERE SEQUENCIAL = :OLD_SEQUENCIAL");
  upd.InsertSQL.SetText(
      "INSERT INTO ZUMAR_FIN.TITULO (SEQUENCIAL, NUMERO, VALOR, VENCIMENTO) "
      "VALUES (:SEQUENCIAL, :NUMERO, :VALOR, :VENCIMENTO)");
  upd.DeleteSQL.SetText("DELETE ZUMAR_FIN.TITULO WHERE SEQUENCIAL = :OLD_SEQUENCIAL");
  auto q = Query("select * from ZUMAR_FIN.TITULO order by SEQUENCIAL");
  q->CachedUpdates = true;
  q->UpdateObject = &upd;
  q->Open();
  // Goes to row 2, whose date and value are null. The added 0.5 of a day is stored as 12:00:00.
  q->Last();
  q->Edit();
  q->FieldByName("VENCIMENTO").SetAsDateTime(EncodeDate(2025, 1, 2) + 0.5);
  q->FieldByName("VALOR").SetAsFloat(12.34);
  q->Append();  // posts the edit first
  q->FieldByName("SEQUENCIAL").SetAsFloat(3);
  q->FieldByName("NUMERO").SetAsString("");  // '' is NULL
  database_.StartTransaction();
  // The order matters: the cached changes are written inside the transaction, and CommitUpdates
  // clears the cache only after Commit has succeeded. If writing fails, the changes are still
  // there to be applied again.
  q->ApplyUpdates();
  database_.Commit();
  q->CommitUpdates();
  EXPECT_EQ(Scalar("select VENCIMENTO from ZUMAR_FIN__TITULO where SEQUENCIAL = 2"),
            "2025-01-02 12:00:00");
  EXPECT_EQ(Scalar("select VALOR from ZUMAR_FIN__TITULO where SEQUENCIAL = 2"), "12.34");
  EXPECT_EQ(Scalar("select NUMERO from ZUMAR_FIN__TITULO where SEQUENCIAL = 3"), "<null>");
}

}  // namespace
}  // namespace zumar
