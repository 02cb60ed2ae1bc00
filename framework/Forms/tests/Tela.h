#pragma once
// A small list and detail pair on a table of their own in a fresh ERP
// database named "Data_Base", with the rights of the connected user set per
// test, and a transcript of what a save or delete sends and runs.

#include <string>
#include <vector>

#include "erp/Fixture.h"
#include "framework/U_ZUMAR.h"
#include "platform/db/TDatabase.h"
#include "platform/db/TQuery.h"
#include "platform/db/TUpdateSQL.h"
#include "platform/ui/Application.h"

namespace zumar::testing {

class Banco {
 public:
  Banco() : database(kDataBase) {
    fixture.Exec(
        "CREATE TABLE ZUMAR__TESTE_TELA (ID NUMBER(10) PRIMARY KEY, NOME VARCHAR2(30), "
        "VALOR NUMBER(15,2) CHECK (VALOR >= 0))");
    fixture.Insert("ZUMAR.TESTE_TELA", {{"ID", 1}, {"NOME", "um"}, {"VALOR", 10.0}});
    fixture.Insert("ZUMAR.TESTE_TELA", {{"ID", 2}, {"NOME", "dois"}, {"VALOR", 20.0}});
    fixture.Insert("ZUMAR.TESTE_TELA", {{"ID", 3}, {"NOME", "três"}, {"VALOR", 5.0}});
    fixture.User("JOAO");
    database.SetHandle(fixture.db());
    database.OnTrace = [this](const TTraceEntry& e) {
      if (gravando && Conta(e.sql)) transcricao.push_back(Resumo(e.sql));
    };
  }
  ~Banco() {
    Application().Reset();
    database.SetHandle(nullptr);
  }

  // Rights of the connected user: 1 denies.
  void Direitos(int no_insert, int no_update, int no_delete) {
    fixture.Rights("JOAO", no_insert, no_update, no_delete);
  }
  std::string Nome(int id) {
    return fixture.Text("SELECT NOME FROM ZUMAR__TESTE_TELA WHERE ID = " + std::to_string(id))
        .value_or("<nenhum>");
  }
  int Linhas() { return static_cast<int>(*fixture.Real("SELECT COUNT(*) FROM ZUMAR__TESTE_TELA")); }

  // What a save or delete is told by: the transaction and the rows sent, not
  // the savepoint the dataset keeps inside it nor the rights read before.
  static bool Conta(const std::string& sql) {
    for (const char* fora : {"SAVEPOINT", "RELEASE", "ROLLBACK TO", "SELECT"})
      if (sql.rfind(fora, 0) == 0) return false;
    return true;
  }
  // Puts the three rows back as they were.
  void Restaura() {
    fixture.Exec(
        "DELETE FROM ZUMAR__TESTE_TELA; INSERT INTO ZUMAR__TESTE_TELA VALUES (1, 'um', 10), "
        "(2, 'dois', 20), (3, 'três', 5)");
  }
  // The first word of each statement: BEGIN, INSERT, UPDATE, COMMIT…
  static std::string Resumo(const std::string& sql) {
    const auto fim = sql.find_first_of(" \n(");
    return sql.substr(0, fim);
  }
  void Anota(std::string passo) {
    if (gravando) transcricao.push_back(std::move(passo));
  }

  erp::Fixture fixture;
  TDatabase database;
  bool gravando = false;
  std::vector<std::string> transcricao;
};

// The list's statement and how its cached rows reach the table.
inline void PreparaTabela(TQuery& q, TUpdateSQL& upd) {
  q.SQL.SetText(
      "SELECT ID, NOME, VALOR FROM ZUMAR.TESTE_TELA\n"
      "/* Clausula WHERE */\n"
      "/* Clausula ORDER BY */\n"
      "ORDER BY ID");
  upd.InsertSQL.SetText(
      "INSERT INTO ZUMAR.TESTE_TELA (ID, NOME, VALOR) VALUES (:ID, :NOME, :VALOR)");
  upd.ModifySQL.SetText(
      "UPDATE ZUMAR.TESTE_TELA SET NOME = :NOME, VALOR = :VALOR WHERE ID = :OLD_ID");
  upd.DeleteSQL.SetText("DELETE FROM ZUMAR.TESTE_TELA WHERE ID = :OLD_ID");
}

}  // namespace zumar::testing
