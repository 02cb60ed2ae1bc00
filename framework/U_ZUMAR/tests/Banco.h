#pragma once
// A test database named "Data_Base" on a fresh ERP fixture, and a recorder of
// the statements the routines send (their lines and bound parameters).

#include <string>
#include <vector>

#include "erp/Fixture.h"
#include "framework/U_ZUMAR.h"
#include "platform/db/TDatabase.h"

namespace zumar::testing {

struct Enviado {
  std::vector<std::string> linhas;
  std::vector<std::pair<std::string, TParam>> parametros;  // in the statement's order

  const TParam& Param(std::string_view nome) const {
    for (const auto& [n, p] : parametros)
      if (n == nome) return p;
    throw std::out_of_range(std::string(nome));
  }
};

class Banco {
 public:
  explicit Banco(erp::Fixture::Data data = erp::Fixture::Data::SchemaOnly)
      : fixture(data), database(kDataBase) {
    database.SetHandle(fixture.db());
    uzumar::ObserveStatements([this](const TQuery& q) {
      Enviado e;
      e.linhas = q.SQL.Lines();
      for (int i = 0; i < q.ParamCount(); ++i) {
        TParam copia;
        copia.Assign(q.Params()[i]);
        e.parametros.emplace_back(q.Params()[i].Name, copia);
      }
      enviados.push_back(std::move(e));
    });
  }
  ~Banco() {
    uzumar::ObserveStatements({});
    database.SetHandle(nullptr);
  }

  erp::Fixture fixture;
  TDatabase database;
  std::vector<Enviado> enviados;
};

}  // namespace zumar::testing
