// How the SQLite target writes text meeting a number: only the text side is
// read as a number. What such comparisons give is a table both engines run
// (the engine tests).

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/db/oracle/tests/TestDb.h"

namespace zumar::oracle {
namespace {

class TextNumber : public ::testing::Test {
 protected:
  void SetUp() override {
    db.Raw("CREATE TABLE F__CONTA (ID NUMBER(4), NUMERO_CONTA VARCHAR2(20), AGENCIA NUMBER(5));");
  }
  testing::TestDb db;
};

TEST_F(TextNumber, TranslatesTheTextSideOnly) {
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"SELECT ID FROM F.CONTA WHERE NUMERO_CONTA = 9876",
       "(ORA_TO_NUMBER(\"CONTA\".\"NUMERO_CONTA\") = 9876)"},
      {"SELECT ID FROM F.CONTA WHERE AGENCIA = '12'",
       "(\"CONTA\".\"AGENCIA\" = ORA_TO_NUMBER('12'))"},
      {"SELECT ID FROM F.CONTA WHERE NUMERO_CONTA = :n",
       "(ORA_TEXT_TO_MEET(\"CONTA\".\"NUMERO_CONTA\", ?1) = ?1)"},
      {"SELECT ID FROM F.CONTA WHERE NUMERO_CONTA = 'x'", "(\"CONTA\".\"NUMERO_CONTA\" = 'x')"},
      {"SELECT ID FROM F.CONTA WHERE AGENCIA = :n", "(\"CONTA\".\"AGENCIA\" = ?1)"},
  };
  for (const auto& [oracle, condition] : cases) {
    SCOPED_TRACE(oracle);
    const std::string sqlite = Translate(db.get(), oracle)->sqlite_sql;
    EXPECT_NE(sqlite.find(condition), std::string::npos) << sqlite;
  }
}

}  // namespace
}  // namespace zumar::oracle
