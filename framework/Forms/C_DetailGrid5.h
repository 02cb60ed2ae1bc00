#pragma once

#include <string>

#include "framework/Forms/BarraFerramentas.h"
#include "framework/Forms/Detalhe.h"
#include "framework/Forms/SomenteLeitura.h"
#include "platform/ui/Forms.h"

// TF_DetailGrid5: the base of the newer generation's modal detail screens.
// The screen that holds a query (usually a TF_EntryGrid5) passes it in; the
// detail works on that very query under cached updates: NovoRegistro inserts
// a row, AlteraRegistro edits the current one (read-only without the update
// right), ExcluiRegistro deletes it, ConsultaRegistro shows it without saving
// or new, and Grava posts and applies the change in a database transaction
// (OnCommit(0) inside it; OnCommit(1) after a delete). Closing with unsaved
// changes asks whether to save (Yes/No/Cancel).
//
// Rights are read from the database by NovoRegistro, AlteraRegistro and
// ExcluiRegistro, and the operations themselves refuse what a missing right
// forbids (insert, save, delete) with a message and a silent abort.
//
// Handlers are public methods bound by the constructor; a descendant binds
// its own controls and calls the base handlers first.
//
// Ownership: the form never owns MainTable (the caller's query); components
// are owned by the form. Thread use: the UI thread. Errors: a failing save or
// delete rolls back and propagates (after a save the row is back in edit with
// the user's input; after a delete the cached updates are cancelled); a
// failing rights query propagates before the form is shown.

namespace zumar {

class TQuery;
class TSpeedButton;
class TPopupMenu;
class TMenuItem;
class TsiLang;
class TColumn;

class TF_DetailGrid5 : public TForm {
 public:
  explicit TF_DetailGrid5(TComponent* AOwner);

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
  // Offered to the descendants' child grids; no handlers here.
  TPopupMenu* PopupMenu2;
  TMenuItem* Adiciona1;
  TMenuItem* Modifica1;
  TMenuItem* Exclui1;
  TsiLang* siLang_F_DetailGrid5;

  std::string LogZumar;
  TSavedObjects SavedObjects;
  bool SaveObjectsNow = false;  // the read-only showing is armed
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
  // Pergunta: ask first; otherwise Retorno is the answer (mrYes = 6 deletes).
  void ExcluiRegistro(TQuery& MTable, bool Pergunta, int Retorno);
  void ConsultaRegistro(TQuery& MTable);
  void Novo();
  void Altera();
  void Grava();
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
  void CliqueTitulo(TColumn* Column);

 protected:
  void Notification(TComponent* component, TOperation operation) override;

 private:
  void LeDireitos();
  void MostraModal();
};

}  // namespace zumar
