#include <sqlite3.h>

#include <gtest/gtest.h>

#include "erp/Fixture.h"

namespace zumar::erp {
namespace {

TEST(Schema, BuildsOnAFreshDatabase) {
  Fixture f;
  EXPECT_EQ(f.Real("SELECT COUNT(*) FROM ZUMAR_FIN__TITULO_PAGAR"), 0.0);
}

}  // namespace
}  // namespace zumar::erp
