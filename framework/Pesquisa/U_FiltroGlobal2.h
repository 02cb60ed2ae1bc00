#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/Pesquisa/Criterios.h"
#include "platform/db/TDataSource.h"
#include "platform/db/TParams.h"
#include "platform/db/TQuery.h"
#include "platform/db/TUpdateSQL.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Grids.h"
#include "platform/ui/StdCtrls.h"

// TF_FiltroGlobal2: the filter dialog of the newer list screens. The user
// edits rows of connector, column, operator and values in Q_Criterio (a
// table that lives in memory; the list screen copies its kept rows in before
// Filtro and back out when OK is true). On OK the list's statement is
// rebuilt with one WHERE line per row, every value bound as a parameter of
// its own, tested with a condition no row meets, and only then given to the
// list's query and opened.
//
// Ownership: created by the list screen (its owner) for one filter run; owns
// its controls and queries; never the filtered query. Thread use: the UI
// thread. Errors: a value of a date column that is no date shows "Data
// Inválida!" and ends silently (EAbort); a statement the test refuses shows
// "Erro no Critério de Seleção!" and leaves the list's query as it was; an
// error opening the list's query after a passed test propagates.

namespace zumar {

class TF_FiltroGlobal2 : public TForm {
 public:
  explicit TF_FiltroGlobal2(TComponent* AOwner);
  ~TF_FiltroGlobal2() override;

  TToolBar* ToolBar1;
  TToolButton* B_OK;
  TToolButton* B_Cancela;
  TLabel* Label1;
  TLabel* Label2;
  TLabel* Label3;
  TLabel* Label4;
  TDBCtrlGrid* DBCtrlGrid1;
  TDBComboBox* DBComboBox3;
  TDBComboBox* DBComboBox1;
  TDBComboBox* DBComboBox2;
  TDBEdit* DBEdit1;
  TDBEdit* DBEdit2;
  TDBNavigator* DBNavigator1;
  TQuery& Q_Criterio;
  TUpdateSQL Upd_Criterio;
  TDataSource DS_Criterio;
  TQuery& QryTeste;

  TParams ParametersValues;  // the filtered query's parameters while Filtro runs
  std::string CampoDefault;
  bool OK = false;

  // Shows the dialog over `MTable`'s columns and rewrites and reopens it on OK.
  void Filtro(TQuery& MTable);
  // The criteria rows as they stand (the pending row posted first).
  std::vector<pesquisa::TCriterio> Criterios();

  void B_OKClick(TObject* Sender);
  void B_CancelaClick(TObject* Sender);
  void Q_CriterioAfterInsert(TDataSet& DataSet);
  void DBComboBox2Change(TObject* Sender);
  void DBEdit1Click(TObject* Sender);
  void DBEdit2Click(TObject* Sender);

 private:
  // Runs the statement with the condition no row meets; false when it fails.
  bool Testa(const pesquisa::TFiltroMontado& filtro, bool temCriterios);
  void Vincula(TQuery& query, const pesquisa::TFiltroMontado& filtro) const;
  std::string Operador() const;

  std::unique_ptr<TQuery> criterio_;
  std::unique_ptr<TQuery> teste_;
  TQuery* filtrada_ = nullptr;
};

}  // namespace zumar
