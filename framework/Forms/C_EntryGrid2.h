#pragma once

#include <string>

#include "framework/Forms/BarraFerramentas.h"
#include "platform/ui/Forms.h"

// TF_EntryGrid2: the base of the older generation's list screens. The
// descendant assigns MainTable (and, when the filter should work on another
// query, MainTableFiltro). On showing it reads the user's rights, sets the
// tool bar (without the update right B_Altera reads "&Visualiza" and the
// detail opens read-only) and opens MainTable; enabling by rows is left to
// the descendants. The Filter button runs the registered condition dialog
// and keeps its last WHERE text, order and extra condition for the next
// run; AplicaFiltro re-applies it with an extra condition without showing
// it; a clicked title sorts ascending, then descending; AtualizaValueFields
// refreshes the current row from the database and leaves no pending change.
//
// Handlers are public methods bound by the constructor; descendants call the
// base handler first.
//
// Ownership: never owns MainTable or the grids it prints. Thread use: the UI
// thread. Errors: database errors propagate; the wait cursor and the update
// object's modify statement are restored on every path.

namespace zumar {

class TQuery;
class TSpeedButton;
class TPopupMenu;
class TMenuItem;
class TColumn;
class TDBGrid;
class TcxGridDBTableView;
class TcxGridDBBandedTableView;

class TF_EntryGrid2 : public TForm {
 public:
  explicit TF_EntryGrid2(TComponent* AOwner);

  TPanel* Panel_ToolBar;
  TPanel* Panel_TopToolBar;
  TToolBar* ToolBar1;
  TBevel* Bevel_Panel;
  TSpeedButton* B_Novo;
  TSpeedButton* B_Altera;
  TSpeedButton* B_Exclui;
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
  TMenuItem* Permisses1;

  std::string SQL_INICIAL_Filtro;
  std::string ULTIMO_CRITERIO_Filtro;
  std::string ULTIMO_ORDER_BY_Filtro;
  std::string ULTIMA_CONDICAO_EXTRA;
  bool NO_Insert = false;
  bool NO_Update = false;
  bool NO_Delete = false;
  TQuery* MainTableFiltro = nullptr;
  TDBGrid* Grid = nullptr;
  TcxGridDBTableView* cxGridTV = nullptr;
  TcxGridDBBandedTableView* cxGridBandTV = nullptr;
  TQuery* MainTable = nullptr;
  std::string Log_Zumar;

  void SetMaintableFiltro(TQuery& Query) { MainTableFiltro = &Query; }
  std::string GetCriterioFiltro() const { return ULTIMO_CRITERIO_Filtro; }
  std::string GetSQLPrincipal() const { return SQL_INICIAL_Filtro; }
  void AplicaFiltro(const std::string& Condicao);
  void AtualizaValueFields(const std::string& pChaveUnica);

  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);
  void FormDestroy(TObject* Sender);
  void FormKeyPress(TObject* Sender, TChar& Key);
  void B_AlteraClick(TObject* Sender);
  void B_ExcluiClick(TObject* Sender);
  void B_FiltroClick(TObject* Sender);
  void B_PrintClick(TObject* Sender);
  void B_SairClick(TObject* Sender);
  void Novo1Click(TObject* Sender);
  void Altera1Click(TObject* Sender);
  void Exclui1Click(TObject* Sender);
  void Filtro1Click(TObject* Sender);
  void Imprime1Click(TObject* Sender);
  void Sair1Click(TObject* Sender);
  void OnCliqueTitulo(TColumn* Column);

 private:
  void Filtra(const std::string& condicaoExtra, bool mostra);
};

// Orders the grid's query by the clicked column (no direction toggle).
void CliqueTituloGrid(TDBGrid& Grid, TColumn* Column);

}  // namespace zumar
