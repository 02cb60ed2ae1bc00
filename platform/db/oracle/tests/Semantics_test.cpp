// What the dialect keeps per SQLite connection: the session's clock. The
// table of Oracle's semantics runs on both engines in the dataset layer's
// engine tests.

#include <gtest/gtest.h>

#include "platform/db/oracle/Oracle.h"
#include "platform/db/oracle/tests/TestDb.h"

namespace zumar::oracle {
namespace {

using testing::TestDb;

TEST(Semantics, SysdateFollowsTheSessionClock) {
  TestDb db;
  std::string today = db.Value("SELECT TRUNC(SYSDATE) FROM DUAL");
  Session(db.get()).clock_offset_days = 1;
  EXPECT_EQ(db.Value("SELECT TRUNC(SYSDATE) - 1 FROM DUAL"), today);
}

}  // namespace
}  // namespace zumar::oracle
