#pragma once

#include <string>

#include "framework/Forms/BarraFerramentas.h"
#include "framework/Forms/Detalhe.h"
#include "framework/Forms/SomenteLeitura.h"
#include "platform/ui/Forms.h"

// TF_DetailGrid2: the base of the older generation's modal detail screens.
// The same protocol as TF_DetailGrid5 (the caller's query becomes MainTable;
// new, change, delete and consult; saving and deleting in a transaction;
// read-only showing without the update right; the close prompt), with these
// differences: Novo and Grava are virtual (a descendant may replace them;
// the buttons and the close prompt call the descendant's), Grava runs the
// focused edit's exit handler first, ExcluiRegistro always asks, the texts
// are fixed Portuguese, the exit handler is run only for a TDBEdit, closing
// runs no exit handler before deciding whether to ask, and FirstTabField is
// set by the descendant.
//
// Rights are read by NovoRegistro, AlteraRegistro and ExcluiRegistro, and
// insert, save and delete are refused without their right, whatever a
// descendant's Grava does.
//
// Ownership: never owns MainTable; components are owned by the form.
// Thread use: the UI thread. Errors: as TF_DetailGrid5.

namespace zumar {

class TQuery;
class TSpeedButton;
class TPopupMenu;
class TMenuItem;
class TsiLang;

class TF_DetailGrid2 : public TForm {
 public:
  explicit TF_DetailGrid2(TComponent* AOwner);

  TPanel* Panel_ToolBar;
  TPanel* Panel_TopToolBar;
  TToolBar* ToolBar1;
  TBevel* Bevel_Panel;
  TSpeedButton* B_Novo;
  TSpeedButton* B_Grava;
  TSpeedButton* B_Sair;
  TPopupMenu* PopupMenu1;
  TMenuItem* Novo1;
  TMenuItem* Grava1;
  TMenuItem* Sair1;
  TPopupMenu* PopupMenu2;
  TMenuItem* Adiciona1;
  TMenuItem* Modifica1;
  TMenuItem* Exclui1;
  TsiLang* siLang_F_DetailGrid2;

  std::string LogZumar;
  TWinControl* CurrentComponent = nullptr;
  TSavedObjects SavedObjects;
  bool SaveObjectsNow = false;
  TQuery* MainTable = nullptr;
  TModalResult ButtonResult = mrNone;
  TWinControl* FirstTabField = nullptr;
  bool NO_Insert = false;
  bool NO_Update = false;
  bool NO_Delete = false;
  TOnCommit OnCommit;
  TOnCommit OnCancel;

  int SavedObjectsCount() const { return SavedObjects.Count(); }

  void NovoRegistro(TQuery& MTable);
  void AlteraRegistro(TQuery& MTable);
  void ExcluiRegistro(TQuery& MTable);
  void ConsultaRegistro(TQuery& MTable);
  virtual void Novo();
  void Altera();
  virtual void Grava();
  void Cancela();
  void ExecutaOnExit();

  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);
  void FormActivate(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);
  void FormKeyPress(TObject* Sender, TChar& Key);
  void B_NovoClick(TObject* Sender);
  void B_GravaClick(TObject* Sender);
  void B_SairClick(TObject* Sender);
  void Novo1Click(TObject* Sender);
  void Grava1Click(TObject* Sender);
  void Sair1Click(TObject* Sender);

 protected:
  void Notification(TComponent* component, TOperation operation) override;

 private:
  void LeDireitos();
  // The rights a save needs, checked before any Grava runs.
  void ExigeDireitoGravar();
};

}  // namespace zumar
