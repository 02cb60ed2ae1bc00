#pragma once
// The contract list on the demo database named "Data_Base", as the demo
// user sees it, with the search dialogs of the library, a scripted user and
// helpers to read what the grid shows.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "erp/Fixture.h"
#include "erp/PastaTemporaria.h"
#include "finance/contracts/U_ContratoCambio.h"
#include "finance/contracts/U_ContratoCambioDetalhe.h"
#include "framework/Pesquisa/PesquisasGlobais.h"
#include "framework/U_ZUMAR.h"
#include "platform/base/TDateTime.h"
#include "platform/db/TDatabase.h"
#include "platform/db/TQuery.h"
#include "platform/ui/Application.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/CxEditors.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ScriptedUser.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/User.h"

namespace zumar::testing {

using Textos = std::vector<std::string>;
// Values of the contract's fields, by name.
using Valores = std::vector<std::pair<const char*, Variant>>;

// A day of the demo data's year (or another).
inline TDateTime Dia(int dia, int mes, int ano = 2026) {
  return EncodeDate(ano, mes, dia);
}

class Contratos : public ::testing::Test {
 protected:
  Contratos() : database(kDataBase) {
    database.SetHandle(fixture.db());
    CriaPesquisasGlobais(&Application());
  }
  ~Contratos() override {
    LiberaPesquisasGlobais();
    Application().Reset();
    database.SetHandle(nullptr);
  }

  // The list shown and searched: company (0 for "<Todas>"), the period by
  // its type (0 issue, 1 due) and its days.
  TF_ContratoCambio* Lista(int empresa = 1, int tipo = 0, TDateTime inicio = Dia(1, 10),
                           TDateTime fim = Dia(31, 12)) {
    auto* lista = Create<TF_ContratoCambio>(&Application());
    lista->Show();
    Pesquisa(lista, empresa, tipo, inicio, fim);
    return lista;
  }
  static void Pesquisa(TF_ContratoCambio* lista, int empresa, int tipo, TDateTime inicio,
                       TDateTime fim) {
    lista->edtDataInicial->SetDate(inicio);
    lista->edtDataFinal->SetDate(fim);
    user::Choose(lista->cbxTipoPeriodo, tipo);
    lista->DBLookupComboBox1->Choose(Variant(empresa));
  }

  // The ids of the contracts listed, in the order shown.
  static std::vector<int> Ids(TF_ContratoCambio* lista) {
    std::vector<int> ids;
    TQuery& q = *lista->MainTable;
    for (q.First(); !q.Eof(); q.Next())
      ids.push_back(q.FieldByName("ID_CONTRATO_CAMBIO").AsInteger());
    return ids;
  }
  // What the grid shows for a contract under a caption.
  static std::string Celula(TF_ContratoCambio* lista, int id, const std::string& caption) {
    TcxGridDBTableView& v = *lista->grdContratoCambioDBTV;
    int coluna = -1, chave = -1;
    for (int c = 0; c < v.ColumnCount(); ++c) {
      if (v.Columns(c)->Caption == caption) coluna = c;
      if (v.Columns(c)->FieldName == "ID_CONTRATO_CAMBIO") chave = c;
    }
    for (int r = 0; r < v.DataController().RecordCount(); ++r)
      if (v.DataController().Value(r, chave).AsInteger() == id) return v.DisplayText(r, coluna);
    return "<não listado>";
  }
  // Moves the list to a contract.
  static void Vai(TF_ContratoCambio* lista, int id) {
    ASSERT_TRUE(lista->MainTable->Locate("ID_CONTRATO_CAMBIO", Variant(id)));
  }

  // Opens the detail through a tool-bar button and plays one step in it.
  void NoDetalhe(TF_ContratoCambio* lista, TControl* botao,
                 const std::function<void(TF_ContratoCambioDetalhe&)>& passo) {
    usuario.OnModal("TF_ContratoCambioDetalhe",
                    [&](TCustomForm&) { passo(*lista->F_ContratoCambioDetalhe); });
    user::Click(botao);
  }
  // Contract `id` of company `empresa` opened for a change on tab `aba`, one
  // step played in it; what the step leaves unsaved is dropped.
  void NaAbaDoContrato(int id, TTabSheet* TF_ContratoCambioDetalhe::*aba,
                       const std::function<void(TF_ContratoCambioDetalhe&)>& passo,
                       int empresa = 1) {
    auto* lista = Lista(empresa);
    Vai(lista, id);
    NoDetalhe(lista, lista->B_Altera, [&](TF_ContratoCambioDetalhe& d) {
      user::SelectPage(d.PageControl1, d.*aba);
      passo(d);
      if (d.MainTable->State() != dsBrowse) d.MainTable->Cancel();
    });
  }
  // A new contract of company 1 with these values, one step played in it.
  void NovoContrato(const Valores& valores,
                    const std::function<void(TF_ContratoCambioDetalhe&)>& passo) {
    auto* lista = Lista(1);
    NoDetalhe(lista, lista->B_Novo, [&](TF_ContratoCambioDetalhe& d) {
      for (const auto& [campo, valor] : valores) d.MainTable->FieldByName(campo).SetValue(valor);
      passo(d);
      d.MainTable->Cancel();
    });
  }
  // What was typed, then the focus leaves for the contract number.
  static void DigitaESai(TF_ContratoCambioDetalhe& d, TWinControl* edit, const std::string& texto) {
    user::Retype(edit, texto);
    user::Focus(d.DBEdit1);
  }
  static std::string Texto(TF_ContratoCambioDetalhe& d, const char* campo) {
    return d.MainTable->FieldByName(campo).AsString();
  }
  std::string Banco(const std::string& sqlite_sql) {
    return fixture.Text(sqlite_sql).value_or("<nulo>");
  }

  PastaTemporaria temporaria;
  erp::Fixture fixture{erp::Fixture::Data::Demo};
  TDatabase database;
  ScriptedUser usuario;
};

}  // namespace zumar::testing
