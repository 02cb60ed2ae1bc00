// The values the payable list shows for a title on today (settled, open and
// updated with its charges, and the index rate) are those the payable routines
// give it, on both engines, whatever charges the title carries and whether
// today is before or after its due date.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "erp/testing/ErpDb.h"
#include "finance/payables/U_Titulo_Pagar.h"
#include "framework/U_ZUMAR.h"
#include "platform/db/TDatabase.h"
#include "platform/db/TField.h"
#include "platform/db/TQuery.h"
#include "platform/ui/Application.h"
#include "platform/ui/ScriptedUser.h"

namespace zumar::testing {
namespace {

using erp::testing::EngineKind;
using erp::testing::EngineNamer;
using erp::testing::ErpDb;

class ValoresLista : public ::testing::TestWithParam<EngineKind> {
 protected:
  void SetUp() override {
    std::string reason;
    if (!ErpDb::Available(GetParam(), reason)) GTEST_SKIP() << reason;
    db = std::make_unique<ErpDb>(GetParam());
    descritor = db->Database().Descriptor();
    database.SetConnection(&descritor);
  }
  void TearDown() override {
    if (lista != nullptr) Free(lista);
    Application().Reset();
    database.SetConnection(nullptr);
  }

  TQuery& AbreLista() {
    if (lista == nullptr) {
      lista = Create<TF_Titulo_Pagar>(&Application());
      F_Titulo_Pagar = lista;
      lista->SQL_INICIAL_Filtro = lista->Q_TituloPagar->SQL.Text();
      lista->Q_Empresa->Open();
    }
    TQuery& q = *lista->Q_TituloPagar;
    q.Close();
    q.ParamByName("chave").SetAsFloat(0);
    q.ParamByName("empresa").SetAsFloat(0);
    q.ParamByName("Usuario").SetAsString(GetUsuario());
    q.ParamByName("aberto").SetAsString("S");
    q.ParamByName("liquidado").SetAsString("S");
    q.ParamByName("vencido").SetAsString("S");
    q.Open();
    return q;
  }

  // A routine's value for the current title on the list's today (the
  // server's date), as the list shows a number.
  std::string Rotina(std::string chamada, TQuery& q) {
    const std::pair<const char*, std::string> valores[] = {
        {":1", q.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsString()},
        {":2", "TRUNC(SYSDATE)"},
        {":3", q.FieldByName("CODIGO_INDICE").AsString()},
    };
    for (const auto& [nome, valor] : valores)
      for (auto at = chamada.find(nome); at != std::string::npos; at = chamada.find(nome))
        chamada.replace(at, 2, valor);
    return db->Value("SELECT " + chamada + " FROM DUAL");
  }

  std::unique_ptr<ErpDb> db;
  ZumarConnection descritor{};
  TDatabase database{kDataBase};
  ScriptedUser usuario;
  TF_Titulo_Pagar* lista = nullptr;
};

INSTANTIATE_TEST_SUITE_P(Both, ValoresLista,
                         ::testing::Values(EngineKind::SQLite, EngineKind::PostgreSQL),
                         EngineNamer());

TEST_P(ValoresLista, EveryTitleShowsWhatThePayableRoutinesGiveIt) {
  // Charges the demo's titles do not carry: a percentage discount with its
  // date, a daily discount, fixed interest and a rebate; a fee and a daily
  // interest below a cent.
  db->Exec(
      "UPDATE ZUMAR_FIN.TITULO_PAGAR SET DESCONTO = 2.5, TIPO_DESCONTO = 'P', "
      "DATA_DESCONTO = TO_DATE('20/12/2026', 'DD/MM/YYYY'), DESCONTO_DIARIO = 0.37, "
      "VALOR_JUROS = 7.77, ABATIMENTO = 33.3 WHERE SEQUENCIAL_TITULO_PAGAR = 1");
  db->Exec(
      "UPDATE ZUMAR_FIN.TITULO_PAGAR SET TAXA_BOLETO = 2.35, MORA_DIARIA = 0.015, MULTA = 1.11 "
      "WHERE SEQUENCIAL_TITULO_PAGAR = 7");
  struct Coluna {
    const char* nome;
    const char* rotina;  // of the title :1 on the day :2 (its index :3)
  };
  const Coluna colunas[] = {
      {"VALOR_LIQUIDO", "ZUMAR_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO(:1, :2)"},
      {"VALOR_ABERTO", "ZUMAR_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(:1, :2)"},
      {"VALOR_LIQUIDO_DOLAR", "ROUND(ZUMAR_FIN.PKG_TITULO_PAGAR.VALOR_LIQUIDADO(:1, :2, :3), 2)"},
      {"COTACAO_HOJE", "ZUMAR_FIN.VALOR_INDICE(:3, :2)"},
  };
  for (const double dias : {-40.0, 0.0, 3.0, 45.0}) {
    SCOPED_TRACE("hoje + " + std::to_string(dias));
    db->ClockOffset(dias);
    TQuery& q = AbreLista();
    ASSERT_GE(q.RecordCount(), 10);
    for (q.First(); !q.Eof(); q.Next()) {
      SCOPED_TRACE("título " + q.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsString());
      for (const auto& c : colunas) {
        SCOPED_TRACE(c.nome);
        const std::string rotina = Rotina(c.rotina, q);
        const TField& campo = q.FieldByName(c.nome);
        if (rotina == "<NULL>") {
          EXPECT_TRUE(campo.IsNull());
        } else {
          EXPECT_DOUBLE_EQ(campo.AsFloat(), std::stod(rotina));
        }
      }
    }
  }
}

}  // namespace
}  // namespace zumar::testing
