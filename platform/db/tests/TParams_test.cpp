/*
 * Covers the way of a parameter from statement text to bound value. ParseSQL finds the names and
 * produces the text to send, TParams keeps one entry per name, and TParam turns what was set into
 * the value handed to the database. Most checks are tables of cases run by one loop, so a new rule
 * usually needs just a new row.
 */
#include "platform/db/TParams.h"

#include <gtest/gtest.h>

#include "platform/base/Exceptions.h"
#include "platform/db/EDatabaseError.h"

namespace zumar {
namespace {

// The names are expected in order of first appearance and in their first spelling, so :Valor,
// :VALOR and :valor give one entry, "Valor".
struct ParseCase {
  std::string name;
  std::string sql;
  std::vector<std::string> names;
  std::string text;  // as sent; empty: unchanged
};

TEST(ParseSQL, FindsParametersAsTheStatementNamesThem) {
  // Quoted text is skipped but comments are not, so :dentro counts although it stands in one. A
  // doubled colon gives no parameter and is sent as a single colon, and := is left alone.
  const std::vector<ParseCase> cases = {
      {"plain", "select * from t where a = :A and b = :b", {"A", "b"}, ""},
      {"numbered", "SELECT X FROM T WHERE K = :1", {"1"}, ""},
      {"repeated ignoring case", "where a = :Valor or b = :VALOR or c = :valor", {"Valor"}, ""},
      {"double colon is a literal colon",
       "select '1' || ::x from t where a = :a",
       {"a"},
       "select '1' || :x from t where a = :a"},
      {"in a literal", "select ':nao' from t where a = ':x' and b = :sim", {"sim"}, ""},
      {"in a quoted identifier", "select \"A:B\" from t", {}, ""},
      {"assignment is no parameter", "BEGIN x := 1; END;", {}, ""},
      {"in a block comment", "select 1 /* :dentro */ from t", {"dentro"}, ""},
      {"doubled inside a disabled block",
       "select 1 from t /*C1(R) and a = ::a C1(R)*/ where b = :b",
       {"b"},
       "select 1 from t /*C1(R) and a = :a C1(R)*/ where b = :b"},
      {"quote inside a comment opens no literal",
       "select 1 /* it's */ from t where a = :a",
       {"a"},
       ""},
      {"line comment tag", "select --PRG# 3467\n x from t where k = :k", {"k"}, ""},
      {"quoted name", "select * from t where a = :\"Meu Nome\"", {"Meu Nome"}, ""},
      {"names with digits and underscores", ":OLD_ID_1 :ID_1", {"OLD_ID_1", "ID_1"}, ""},
      {"colon at the end", "select 1 from t where a = :", {}, ""},
      {"unterminated literal", "select ':a", {}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const db::ParsedSql parsed = db::ParseSQL(c.sql);
    EXPECT_EQ(parsed.names, c.names);
    EXPECT_EQ(parsed.text, c.text.empty() ? c.sql : c.text);
  }
}

TEST(TParams, ParamByNameIgnoresCaseAndRejectsUnknownNames) {
  TParams params;
  params.ParseSQL("select * from t where a = :Codigo");
  // Comparing addresses shows that lookup by name gives the list's own entry, so a value set
  // through it is the one the list holds.
  EXPECT_EQ(&params.ParamByName("CODIGO"), &params[0]);
  // FindParam answers an unknown name with null, while ParamByName throws.
  EXPECT_EQ(params.FindParam("outro"), nullptr);
  EXPECT_THROW(params.ParamByName("outro"), EDatabaseError);
}

// The comparison covers the kind of value as well as its content: an integer 7 must bind as a
// 64-bit integer, not as 7.0.
struct BindCase {
  std::string name;
  std::function<void(TParam&)> set;
  db::SqlValue bound;
};

TEST(TParam, BindsByItsType) {
  // A parameter never set binds as null, but empty text stays an empty string. Times are fractions
  // of a day: SetAsDate drops the added 0.5, while SetAsDateTime keeps 0.25 as 06:00:00.
  const std::vector<BindCase> cases = {
      {"never set", [](TParam&) {}, std::monostate{}},
      {"float key", [](TParam& p) { p.SetAsFloat(42); }, 42.0},
      {"integer", [](TParam& p) { p.SetAsInteger(7); }, std::int64_t{7}},
      {"text", [](TParam& p) { p.SetAsString("Zé"); }, std::string("Zé")},
      {"empty text", [](TParam& p) { p.SetAsString(""); }, std::string("")},
      {"date drops the time", [](TParam& p) { p.SetAsDate(EncodeDate(2024, 2, 29) + 0.5); },
       std::string("2024-02-29 00:00:00")},
      {"date and time", [](TParam& p) { p.SetAsDateTime(EncodeDate(2024, 1, 31) + 0.25); },
       std::string("2024-01-31 06:00:00")},
      {"blob",
       [](TParam& p) {
         p.SetAsBlob({0, 1, 255});
       },
       db::Blob{0, 1, 255}},
      {"cleared",
       [](TParam& p) {
         // Clear has to win over the number set just before it, so the parameter binds as null.
         p.SetAsFloat(1);
         p.Clear();
       },
       std::monostate{}},
      {"boolean", [](TParam& p) { p.SetAsBoolean(true); }, std::int64_t{1}},
      {"variant double, no type", [](TParam& p) { p.SetValue(Variant(1.5)); }, 1.5},
      {"text into a float parameter",
       [](TParam& p) {
         // The declared type decides how text is bound: with ftFloat, "2,5" is read with a decimal
         // comma and becomes the number 2.5.
         p.DataType = ftFloat;
         p.SetValue(Variant("2,5"));
       },
       2.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TParam param("P");
    c.set(param);
    EXPECT_EQ(param.ToSqlValue(), c.bound);
  }
}

TEST(TParam, TextThatIsNoNumberIsRejectedForAFloatParameter) {
  TParam param("P", ftFloat);
  // Setting the text is accepted; the conversion and its error come only in ToSqlValue, so a bad
  // value shows up when it is bound.
  param.SetValue(Variant("abc"));
  EXPECT_THROW(param.ToSqlValue(), EConvertError);
}

TEST(TParams, AssignCopiesNamesTypesAndValues) {
  TParams source;
  source.ParseSQL(":a :b");
  source.ParamByName("a").SetAsFloat(1);
  source.ParamByName("b").SetAsString("x");
  TParams copy;
  copy.Assign(source);
  // Changed after Assign to show that the copy holds its own values: its "a" must still be 1.
  source.ParamByName("a").SetAsFloat(2);
  ASSERT_EQ(copy.Count(), 2);
  EXPECT_EQ(copy.ParamByName("a").AsFloat(), 1.0);
  EXPECT_EQ(copy.ParamByName("b").AsString(), "x");
  EXPECT_EQ(copy.ParamByName("b").DataType, ftString);
}

}  // namespace
}  // namespace zumar
