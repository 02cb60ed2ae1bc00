/*
 * Checks that the two validators of Brazilian tax numbers, CPF and CNPJ, accept well-formed
 * numbers and refuse wrong check digits, wrong lengths and each other's numbers. Both tests run a
 * table of texts through one const validator, and the trace names the row that failed.
 */
#include "platform/base/CheckDocument.h"

#include <gtest/gtest.h>

namespace zumar {
namespace {

struct Case {
  const char* name;
  const char* text;
  bool expected;
};

// The check digits are sums modulo 11: for 529982247 the weights 10 down to 2 give 295, the
// remainder is 9 and the first digit is 11 - 9 = 2. The repeated 1s satisfy that sum too, so they
// need a rule of their own.
TEST(CheckDocument, Cpf) {
  const Case cases[] = {
      {"digits only", "52998224725", true},
      {"punctuated", "529.982.247-25", true},
      {"surrounding blanks", " 111.444.777-35 ", true},
      {"first digit wrong", "52998224735", false},
      {"second digit wrong", "52998224726", false},
      {"one repeated digit", "111.111.111-11", false},
      {"all zeros", "00000000000", false},
      {"too short", "5299822472", false},
      {"too long", "529982247250", false},
      {"a CNPJ", "11222333000181", false},
      {"letters", "5299822472X", false},
      {"empty", "", false},
  };
  const TCheckCPF check;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(check.Check(c.text), c.expected);
  }
}

TEST(CheckDocument, Cnpj) {
  const Case cases[] = {
      {"digits only", "11222333000181", true},
      {"punctuated", "11.222.333/0001-81", true},
      {"another", "11.444.777/0001-61", true},
      {"first digit wrong", "11222333000191", false},
      {"second digit wrong", "11222333000182", false},
      {"one repeated digit", "22.222.222/2222-22", false},
      {"too short", "1122233300018", false},
      {"a CPF", "52998224725", false},
      {"other punctuation", "11_222_333_0001_81", false},
      {"empty", "", false},
  };
  const TCheckCGC check;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(check.Check(c.text), c.expected);
  }
}

}  // namespace
}  // namespace zumar
