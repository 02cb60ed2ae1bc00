#pragma once

#include <sqlite3.h>

#include <memory>
#include <string>

#include "platform/db/TDatabase.h"
#include "platform/db/TQuery.h"

// A fresh in-memory database with one table of items, and a query over it.
namespace zumar::report::testing {

struct SqliteClose {
  void operator()(sqlite3* db) const { sqlite3_close(db); }
};

class ItemsDatabase {
 public:
  explicit ItemsDatabase(int rows, int long_text_every = 0) : database_("Report_Test_Base") {
    sqlite3* raw = nullptr;
    sqlite3_open(":memory:", &raw);
    handle_.reset(raw);
    Exec(
        "CREATE TABLE ITENS (CODIGO NUMBER(10), NOME VARCHAR2(200), GRUPO VARCHAR2(10), VALOR "
        "NUMBER(15,2))");
    for (int i = 1; i <= rows; ++i) {
      std::string name = "Item " + std::to_string(i);
      if (long_text_every && i % long_text_every == 0) {
        name +=
            " com uma descrição bem mais longa que a largura da coluna reservada para ela no "
            "relatório";
      }
      Exec("INSERT INTO ITENS VALUES (" + std::to_string(i) + ", '" + name + "', 'G" +
           std::to_string((i - 1) / 3 + 1) + "', " + std::to_string(i * 10) + ".5)");
    }
    database_.SetHandle(handle_.get());
    query.DatabaseName = "Report_Test_Base";
    query.SQL.Add("SELECT CODIGO, NOME, GRUPO, VALOR FROM ITENS ORDER BY CODIGO");
  }
  ~ItemsDatabase() {
    query.Close();
    database_.SetHandle(nullptr);
  }

  TQuery query;

 private:
  void Exec(const std::string& sql) {
    sqlite3_exec(handle_.get(), sql.c_str(), nullptr, nullptr, nullptr);
  }

  std::unique_ptr<sqlite3, SqliteClose> handle_;
  TDatabase database_;
};

}  // namespace zumar::report::testing
