// A second copy of the dialect layer in one process (a plug-in library bound
// to its host's connection) stays a guest on the connection: it registers no
// function there, so nothing on the connection points into it.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdint>
#include <stdexcept>

#include "platform/db/oracle/Oracle.h"

namespace zumar::oracle {
namespace {

// Stands for the functions another copy of the layer registered: its marker
// answers the serial in its user data.
void ForeignMarker(sqlite3_context* cx, int, sqlite3_value**) {
  sqlite3_result_int64(cx, *static_cast<std::int64_t*>(sqlite3_user_data(cx)));
}

class RawDb {
 public:
  RawDb() {
    if (sqlite3_open(":memory:", &db_) != SQLITE_OK) throw std::runtime_error("open");
  }
  ~RawDb() { sqlite3_close(db_); }
  sqlite3* get() const { return db_; }
  void OwnedElsewhere(std::int64_t* serial) {
    sqlite3_create_function_v2(db_, "ORA_SESSION_STATE", 0, SQLITE_UTF8, serial, ForeignMarker,
                               nullptr, nullptr, nullptr);
  }
  std::int64_t Marker() const {
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db_, "SELECT ORA_SESSION_STATE()", -1, &stmt, nullptr);
    sqlite3_step(stmt);
    const std::int64_t value = sqlite3_column_int64(stmt, 0);
    sqlite3_finalize(stmt);
    return value;
  }

 private:
  sqlite3* db_ = nullptr;
};

TEST(Guest, AConnectionNobodyInstalledOnIsOwned) {
  RawDb db;
  Install(db.get());
  EXPECT_FALSE(IsGuest(db.get()));
  EXPECT_NE(db.Marker(), 0);
}

TEST(Guest, AConnectionAnotherCopyOwnsKeepsItsFunctions) {
  RawDb db;
  std::int64_t serial = 4242;
  db.OwnedElsewhere(&serial);
  Install(db.get());
  EXPECT_TRUE(IsGuest(db.get()));
  EXPECT_EQ(db.Marker(), 4242);
}

TEST(Guest, TranslatesOnTheOwnersConnection) {
  RawDb db;
  std::int64_t serial = 7;
  db.OwnedElsewhere(&serial);
  sqlite3_exec(db.get(), "CREATE TABLE T (A INTEGER)", nullptr, nullptr, nullptr);
  auto insert = Translate(db.get(), "INSERT INTO T (A) VALUES (:a)");
  const SqlValue value = std::int64_t{5};
  EXPECT_EQ(Execute(db.get(), *insert, {&value, 1}), 1);
  EXPECT_TRUE(IsGuest(db.get()));
}

TEST(Guest, ANewOwnerAtTheSameConnectionIsNotTakenForTheOldOne) {
  RawDb db;
  std::int64_t first = 11;
  db.OwnedElsewhere(&first);
  Install(db.get());
  ASSERT_TRUE(IsGuest(db.get()));
  std::int64_t second = 12;
  db.OwnedElsewhere(&second);
  EXPECT_FALSE(IsGuest(db.get()));  // the old guest state is forgotten
  Install(db.get());
  EXPECT_TRUE(IsGuest(db.get()));
  EXPECT_EQ(db.Marker(), 12);
}

}  // namespace
}  // namespace zumar::oracle
