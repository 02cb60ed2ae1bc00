// How the SQLite target writes a comparison of one-character CHAR columns.
// The comparison rules themselves (DECODE's and GREATEST's conversions,
// blank-padded text and CHAR values, CAST to a text type) are cases of the
// tables both engines run (SemanticsCases.h, the engine tests).

#include <gtest/gtest.h>

#include "platform/db/oracle/Oracle.h"
#include "platform/db/oracle/tests/TestDb.h"

namespace zumar::oracle {
namespace {

using testing::TestDb;

TEST(Comparisons, OneCharacterColumnsTranslateAsBefore) {
  TestDb db;
  db.Raw("CREATE TABLE T__U (U CHAR(1));");
  EXPECT_EQ(Translate(db.get(), "SELECT U FROM T.U WHERE U = 'S'")->sqlite_sql,
            "SELECT \"U\".\"U\" AS \"U\" FROM \"T__U\" AS \"U\" WHERE (\"U\".\"U\" = 'S')");
  EXPECT_EQ(Translate(db.get(), "INSERT INTO T.U (U) VALUES (:u)")->sqlite_sql,
            "INSERT INTO \"T__U\" AS \"U\" (\"U\") VALUES (?1)");
}

}  // namespace
}  // namespace zumar::oracle
