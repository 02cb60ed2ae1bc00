#pragma once
// A fresh ERP database named "Data_Base" with a few banks and payables for
// the dialogs to search and filter, and small readers of a query's rows.

#include <algorithm>
#include <string>
#include <vector>

#include "erp/Fixture.h"
#include "platform/db/TDatabase.h"
#include "platform/db/TQuery.h"
#include "platform/ui/Application.h"

namespace zumar::testing {

class BancoPesquisa {
 public:
  BancoPesquisa() : database("Data_Base") {
    database.SetHandle(fixture.db());
    const std::vector<std::pair<int, const char*>> bancos = {
        {1, "Banco do Brasil"}, {33, "Santander"},      {104, "Caixa Econômica Federal"},
        {237, "Bradesco"},      {341, "Itaú Unibanco"}, {999, "Banco D'Ávila"}};
    for (const auto& [codigo, nome] : bancos)
      fixture.Insert("ZUMAR_FIN.BANCO", {{"CODIGO_BANCO", codigo}, {"NOME", nome}});
    const std::vector<std::tuple<int, const char*, double>> titulos = {
        {1, "2026-01-05", 100.0}, {2, "2026-01-20", 250.5}, {3, "2026-02-10", 80.0}};
    for (const auto& [seq, vencimento, valor] : titulos)
      fixture.Insert(
          "ZUMAR_FIN.TITULO_PAGAR",
          {{"SEQUENCIAL_TITULO_PAGAR", seq}, {"DATA_VENCIMENTO", vencimento}, {"VALOR", valor}});
  }
  ~BancoPesquisa() {
    Application().Reset();
    database.SetHandle(nullptr);
  }

  erp::Fixture fixture;
  TDatabase database;
};

// The first column of every row, as whole numbers, in the query's order.
inline std::vector<int> Coluna1(TQuery& q) {
  std::vector<int> r;
  if (!q.Active()) return r;
  for (q.First(); !q.Eof(); q.Next()) r.push_back(q.Fields(0).AsInteger());
  return r;
}

inline std::vector<int> Ordenados(std::vector<int> v) {
  std::sort(v.begin(), v.end());
  return v;
}

inline const std::string kBancos =
    "select codigo_banco \"Código\", nome \"Nome\" from zumar_fin.banco";

}  // namespace zumar::testing
