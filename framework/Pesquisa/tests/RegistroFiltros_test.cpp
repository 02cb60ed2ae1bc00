#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/Forms/Filtros.h"
#include "framework/Pesquisa/PesquisasGlobais.h"
#include "framework/Pesquisa/U_FiltroGlobal2.h"
#include "framework/Pesquisa/tests/BancoPesquisa.h"
#include "platform/base/Strings.h"
#include "platform/db/TUpdateSQL.h"
#include "platform/ui/ScriptedUser.h"
#include "platform/ui/User.h"

namespace zumar {
namespace {

using testing::BancoPesquisa;
using testing::Coluna1;

// The criteria a newer list keeps between filter runs: a table in memory.
struct CriteriosGuardados {
  CriteriosGuardados() : query("Data_Base") {
    query.SQL.SetText(
        "select rpad(' ',2) conector, rpad(' ',30) campo, rpad(' ',15) operador, "
        "rpad(' ',40) valor1, rpad(' ',40) valor2 from dual where 1 = 0");
    query.CachedUpdates = true;
    update.InsertSQL.SetText("/* inserido para permitir inserir */");
    update.ModifySQL.SetText("/* inserido para permitir alterar */");
    update.DeleteSQL.SetText("/* inserido para permitir excluir */");
    query.UpdateObject = &update;
    query.Open();
  }
  TQuery query;
  TUpdateSQL update;
};

TEST(RegistraFiltros, TheNewerListKeepsTheConfirmedCriteria) {
  BancoPesquisa banco;
  RegistraFiltros();
  CriteriosGuardados guardados;
  TQuery lista("Data_Base");
  lista.SQL.SetLines({"SELECT * FROM (select codigo_banco CODIGO, nome NOME from zumar_fin.banco)",
                      "/* Clausula WHERE */", "/* Clausula ORDER BY */", "ORDER BY CODIGO"});
  lista.Open();
  auto dono = CreateOwned<TComponent>();
  ScriptedUser user;
  user.OnModal([&](TCustomForm& f) {
        auto& d = dynamic_cast<TF_FiltroGlobal2&>(f);
        d.Q_Criterio.Append();
        d.Q_Criterio.FieldByName("OPERADOR").SetAsString("INICIADO");
        d.Q_Criterio.FieldByName("CAMPO").SetAsString("NOME");
        d.Q_Criterio.FieldByName("VALOR1").SetAsString("Banco");
        d.Q_Criterio.Post();
        user::Click(d.B_OK);
      })
      .OnModal([&](TCustomForm& f) {
        auto& d = dynamic_cast<TF_FiltroGlobal2&>(f);
        EXPECT_EQ(d.Q_Criterio.RecordCount(), 1);
        d.Q_Criterio.Edit();
        d.Q_Criterio.FieldByName("VALOR1").SetAsString("Santander");
        d.Q_Criterio.Post();
        user::Click(d.B_Cancela);
      });
  EXPECT_TRUE(FiltroCriteriosRegistrado()(*dono, guardados.query, lista));
  EXPECT_EQ(Coluna1(lista), (std::vector<int>{1, 999}));
  EXPECT_FALSE(FiltroCriteriosRegistrado()(*dono, guardados.query, lista));
  ASSERT_EQ(guardados.query.RecordCount(), 1);
  guardados.query.First();
  EXPECT_EQ(Trim(guardados.query.FieldByName("VALOR1").AsString()), "Banco");
  EXPECT_EQ(Coluna1(lista), (std::vector<int>{1, 999}));
  EXPECT_EQ(dono->ComponentCount(), 0);
}

TEST(RegistraFiltros, TheOlderListGetsTheStatementAndItsTexts) {
  BancoPesquisa banco;
  RegistraFiltros();
  const std::string base =
      "select codigo_banco CODIGO, nome NOME from zumar_fin.banco where codigo_banco < :LIMITE";
  TQuery lista("Data_Base");
  lista.SQL.SetText(base);
  lista.ParamByName("LIMITE").SetAsFloat(500);
  lista.Open();
  const RespostaFiltroCondicao r =
      FiltroCondicaoRegistrado()(lista, {.SQLInicial = base,
                                         .Criterio = "\"NOME\" like 'B%'",
                                         .CondicaoExtra = "",
                                         .OrderBy = "\"NOME\"",
                                         .Mostra = false});
  EXPECT_EQ(r.SQL, "SELECT * FROM ( " + base +
                       ") X where (\"NOME\" like 'B%')/* Clausula ORDER BY */ order by \"NOME\"");
  ASSERT_EQ(r.Parametros.size(), 1u);
  EXPECT_EQ(r.Parametros[0].Nome, "LIMITE");
  EXPECT_EQ(r.Parametros[0].Valor.AsFloat(), 500.0);
  EXPECT_EQ(r.Criterio, "\"NOME\" like 'B%'");
  EXPECT_EQ(r.OrderBy, "NOME");
}

}  // namespace
}  // namespace zumar
