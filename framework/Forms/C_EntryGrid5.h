#pragma once

#include <memory>
#include <string>

#include "framework/Forms/BarraFerramentas.h"
#include "platform/ui/Forms.h"

// TF_EntryGrid5: the base of the newer generation's list screens. It owns the
// screen's main query (MainTable on "Data_Base", cached updates through
// UPD_MainTable, shown through DS_MainTable; the descendant supplies its
// SQL), reads the user's rights on every showing, keeps the tool bar and its
// menu in step with the rights and with whether the list has rows, runs the
// criteria filter (the kept criteria live in Q_Criterio_Filtro2 until the
// screen closes), prints the grid it is given as a listing and sorts by a
// clicked title. The detail screen (TF_DetailGrid5) receives MainTable for
// new, change and delete.
//
// B_Altera stays enabled without the update right: the detail then opens
// read-only. Handlers are public methods bound by the constructor;
// descendants call the base handler first, then add their own work.
//
// Ownership: the form owns MainTable, its update object and data source,
// the criteria table and its components; never the grid it prints.
// Thread use: the UI thread. Errors: a failing rights query or opening of
// MainTable propagates out of FormShow; the buttons keep their states.

namespace zumar {

class TQuery;
class TUpdateSQL;
class TDataSource;
class TSpeedButton;
class TPopupMenu;
class TMenuItem;
class TsiLang;
class TColumn;
class TDBGrid;
class TcxGridDBTableView;
class TcxGridDBBandedTableView;
class TcxGridTableView;
class TcxGridColumn;

class TF_EntryGrid5 : public TForm {
 public:
  explicit TF_EntryGrid5(TComponent* AOwner);
  ~TF_EntryGrid5() override;

  TPanel* Template_Panel1;
  TPanel* Panel_ToolBar;
  TPanel* Panel_TopToolBar;
  TToolBar* ToolBar1;
  TBevel* Bevel_Panel;
  TSpeedButton* B_Novo;
  TSpeedButton* B_Altera;
  TSpeedButton* B_Exclui;
  TSpeedButton* B_Localiza;
  TSpeedButton* B_Pesquisa_Principal;
  TSpeedButton* B_Filtro;
  TSpeedButton* B_Print;
  TSpeedButton* B_Sair;
  TPopupMenu* PopupMenu1;
  TMenuItem* Novo1;
  TMenuItem* Altera1;
  TMenuItem* Exclui1;
  TMenuItem* Filtro1;
  TMenuItem* Imprime1;
  TMenuItem* Sair1;
  TsiLang* siLang_F_EntryGrid5;

  TQuery* MainTable;
  TUpdateSQL* UPD_MainTable;
  TDataSource* DS_MainTable;
  TQuery* Q_Criterio_Filtro2;
  TUpdateSQL* Upd_Criterio;

  bool NO_Insert = false;
  bool NO_Update = false;
  bool NO_Delete = false;
  // The grid printed by B_Print: the first of these that is set.
  TDBGrid* Grid = nullptr;
  TcxGridDBTableView* cxGridTV = nullptr;
  TcxGridDBBandedTableView* cxGridBandTV = nullptr;
  std::string Log_Zumar;

  void Ativa_Desativa_Botoes();

  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);
  void FormDestroy(TObject* Sender);
  void FormKeyPress(TObject* Sender, TChar& Key);
  void B_AlteraClick(TObject* Sender);
  void B_ExcluiClick(TObject* Sender);
  void B_LocalizaClick(TObject* Sender);
  void B_FiltroClick(TObject* Sender);
  void B_PrintClick(TObject* Sender);
  void B_SairClick(TObject* Sender);
  void Novo1Click(TObject* Sender);
  void Altera1Click(TObject* Sender);
  void Exclui1Click(TObject* Sender);
  void Filtro1Click(TObject* Sender);
  void Imprime1Click(TObject* Sender);
  void Sair1Click(TObject* Sender);
  void MainTableAfterOpen(TObject* Sender);
  void MainTableAfterPost(TObject* Sender);
  void MainTableAfterDelete(TObject* Sender);
  void CliqueTitulo(TColumn* Column);
  void CliqueTituloCxGrid(TcxGridTableView* pGrid, TcxGridColumn* Column);

 private:
  struct Dados;
  std::unique_ptr<Dados> dados_;
};

}  // namespace zumar
