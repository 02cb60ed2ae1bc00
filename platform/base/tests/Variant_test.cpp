/*
 * Checks the value type that carries database and screen data: which kind each constructor
 * produces, the text form of each kind, and the conversions that read or refuse. Empty and null
 * part ways here: both give empty text, but only empty reads as the number 0.
 */
#include "platform/base/Variant.h"

#include <gtest/gtest.h>

#include "platform/base/Exceptions.h"

namespace zumar {
namespace {

TEST(Variant, KindsAreToldApart) {
  EXPECT_EQ(Variant().type(), VarType::Empty);
  EXPECT_EQ(Variant::Null().type(), VarType::Null);
  EXPECT_EQ(Variant(true).type(), VarType::Boolean);
  EXPECT_EQ(Variant(5).type(), VarType::Integer);
  // The explicit type picks the 64-bit constructor; a bare 5 is an int and gives Integer.
  EXPECT_EQ(Variant(std::int64_t{5}).type(), VarType::Int64);
  EXPECT_EQ(Variant(5.0).type(), VarType::Double);
  // The field holds the amount times 10 000, so 50000 is 5.
  EXPECT_EQ(Variant(Currency{50000}).type(), VarType::Currency);
  EXPECT_EQ(Variant(TDateTime(1)).type(), VarType::Date);
  // This relies on the const char* constructor. Without it a literal would turn into a boolean,
  // since a pointer converts to bool ahead of any string class.
  EXPECT_EQ(Variant("x").type(), VarType::String);
  EXPECT_NE(Variant(1), Variant(1.0));
  EXPECT_EQ(Variant::Null(), Variant::Null());
}

TEST(Variant, TextFormUsesTheBrazilianSettings) {
  struct Case {
    const char* name;
    Variant value;
    std::string expected;
  };
  const Case cases[] = {
      {"empty", Variant(), ""},
      {"null", Variant::Null(), ""},
      {"integer", Variant(-42), "-42"},
      {"double", Variant(1234.5), "1234,5"},
      {"currency", Variant(Currency{12345000}), "1234,5"},
      {"date", Variant(EncodeDate(2024, 1, 31)), "31/01/2024"},
      {"date and time", Variant(EncodeDate(2024, 1, 31) + EncodeTime(8, 30, 0).value),
       "31/01/2024 08:30:00"},
      {"boolean", Variant(true), "True"},
      {"text", Variant("ação"), "ação"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.value.AsString(), c.expected);
  }
}

TEST(Variant, NumbersAreReadFromText) {
  EXPECT_EQ(Variant("12,5").AsFloat(), 12.5);
  EXPECT_EQ(Variant(" 17 ").AsInteger(), 17);
  EXPECT_EQ(Variant("31/01/2024").AsDateTime(), EncodeDate(2024, 1, 31));
  // ISO text is accepted beside the dd/mm/yyyy form.
  EXPECT_EQ(Variant("2024-01-31 00:00:00").AsDateTime(), EncodeDate(2024, 1, 31));
  EXPECT_EQ(Variant(2.5).AsInteger(), 2);  // ties to even
  EXPECT_EQ(Variant().AsFloat(), 0.0);
}

TEST(Variant, ImpossibleConversionsThrow) {
  EXPECT_THROW(Variant::Null().AsFloat(), EConvertError);
  EXPECT_THROW(Variant::Null().AsInteger(), EConvertError);
  EXPECT_THROW(Variant::Null().AsDateTime(), EConvertError);
  EXPECT_THROW(Variant("abc").AsFloat(), EConvertError);
  EXPECT_THROW(Variant("12.5").AsFloat(), EConvertError);  // "." is not the separator
  EXPECT_THROW(Variant("31/02/2024").AsDateTime(), EConvertError);
  // 2^40 does not fit in 32 bits, so the conversion throws instead of cutting the value. The shift
  // has to start from a 64-bit 1.
  EXPECT_THROW(Variant(std::int64_t{1} << 40).AsInteger(), EConvertError);
}

}  // namespace
}  // namespace zumar
