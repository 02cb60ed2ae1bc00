#pragma once

#include <memory>

#include "framework/Forms/C_EntryGrid5.h"

// TF_ContratoCambio: the exchange contracts of one company, or of every
// company the user may see, whose issue or due date falls in a period, with
// each contract's linked, settled and open amounts. The list never edits a
// row itself: its main query is the record that the contract detail
// (TF_ContratoCambioDetalhe) inserts, changes and deletes, and its update
// object writes ZUMAR_FIN.CONTRATO_CAMBIO.
//
// Ownership: created by the library's entry point with the application as
// owner; owns the company query, the grid and the detail form (created in
// FormCreate, released in FormDestroy). Thread use: the UI thread.
// Errors: database errors of the search and of the mask query propagate to
// the application's error handling; refusals show their message and end
// with a silent abort.

namespace zumar {

class TQuery;
class TDataSource;
class TLabel;
class TComboBox;
class TcxDateEdit;
class TDBLookupComboBox;
class TcxGrid;
class TcxGridDBTableView;
class TF_ContratoCambioDetalhe;

class TF_ContratoCambio : public TF_EntryGrid5 {
 public:
  explicit TF_ContratoCambio(TComponent* AOwner);
  ~TF_ContratoCambio() override;

  TPanel* Panel1;
  TLabel* Label1;
  TDBLookupComboBox* DBLookupComboBox1;
  TLabel* Label2;
  TcxDateEdit* edtDataInicial;
  TcxDateEdit* edtDataFinal;
  TComboBox* cbxTipoPeriodo;
  TQuery* Q_Empresa;
  TDataSource* DS_Empresa;
  TcxGrid* grdContratoCambio;
  TcxGridDBTableView* grdContratoCambioDBTV;

  TF_ContratoCambioDetalhe* F_ContratoCambioDetalhe = nullptr;

  void FormCreate(TObject* Sender);
  void FormDestroy(TObject* Sender);
  void FormShow(TObject* Sender);
  void B_LocalizaClick(TObject* Sender);
  void DBLookupComboBox1CloseUp(TObject* Sender);
  void B_NovoClick(TObject* Sender);
  void B_AlteraClick(TObject* Sender);
  void B_ExcluiClick(TObject* Sender);
  void B_PrintClick(TObject* Sender);
  void MainTableAfterOpen(TObject* Sender);
  void MainTableAfterInsert(TObject* Sender);
  void MainTableBeforePost(TObject* Sender);

 private:
  void ParametrosDaBusca();

  struct Dados;
  std::unique_ptr<Dados> dados_;
};

}  // namespace zumar
