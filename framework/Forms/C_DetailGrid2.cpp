/*
 * Base window for inserting, changing, deleting or viewing one row of a query that the caller
 * passes in. The entry methods store that query in MainTable, on which the other methods work, and
 * most of them read the user's rights into the NO_ flags, where true means refused. Inserting and
 * changing put the query into its state and then show the window modally; deleting only asks for
 * confirmation. The buttons save through Grava, and closing with unsaved changes asks what to do
 * with them.
 */
#include "framework/Forms/C_DetailGrid2.h"

#include "framework/Forms/Direitos.h"
#include "framework/Forms/Idioma.h"
#include "framework/Forms/RegraEnter.h"
#include "framework/U_ZUMAR.h"
#include "platform/db/TQuery.h"
#include "platform/lang/TsiLang.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"

namespace zumar {

TF_DetailGrid2::TF_DetailGrid2(TComponent* AOwner) : TForm(AOwner) {
  // Lets the form see each key before the focused control does, which the Enter rule in
  // FormKeyPress depends on.
  SetKeyPreview(true);
  const BarraFerramentas barra = CriaBarraFerramentas(this, this, 67, 26);
  Panel_ToolBar = barra.Panel_ToolBar;
  Panel_TopToolBar = barra.Panel_TopToolBar;
  ToolBar1 = barra.ToolBar1;
  Bevel_Panel = barra.Bevel_Panel;
  B_Novo = CriaBotao(this, ToolBar1, "B_Novo", "&Novo", "Grava e insere um novo registro");
  B_Grava = CriaBotao(this, ToolBar1, "B_Grava", "&Grava", "Grava e fecha a tela");
  B_Sair = CriaBotao(this, ToolBar1, "B_Sair", "&Sair", "Fechar a tela");

  PopupMenu1 = Create<TPopupMenu>(this);
  PopupMenu1->SetName("PopupMenu1");
  Novo1 = CriaItem(this, PopupMenu1, "Novo1", "&Novo", "Insert");
  Grava1 = CriaItem(this, PopupMenu1, "Grava1", "&Grava", "Ctrl+S");
  Sair1 = CriaItem(this, PopupMenu1, "Sair1", "&Sair", "Esc");
  SetPopupMenu(PopupMenu1);
  PopupMenu2 = Create<TPopupMenu>(this);
  PopupMenu2->SetName("PopupMenu2");
  Adiciona1 = CriaItem(this, PopupMenu2, "Adiciona1", "&Adiciona", "Insert");
  Modifica1 = CriaItem(this, PopupMenu2, "Modifica1", "&Modifica", "Alt+Enter");
  Exclui1 = CriaItem(this, PopupMenu2, "Exclui1", "&Exclui", "Ctrl+Del");

  siLang_F_DetailGrid2 = Create<TsiLang>(this);
  siLang_F_DetailGrid2->SetName("siLang_F_DetailGrid2");
  LigaTradutor(*siLang_F_DetailGrid2);

  B_Novo->OnClick = [this](TObject* s) { B_NovoClick(s); };
  B_Grava->OnClick = [this](TObject* s) { B_GravaClick(s); };
  B_Sair->OnClick = [this](TObject* s) { B_SairClick(s); };
  Novo1->OnClick = [this](TObject* s) { Novo1Click(s); };
  Grava1->OnClick = [this](TObject* s) { Grava1Click(s); };
  Sair1->OnClick = [this](TObject* s) { Sair1Click(s); };
  OnCreate = [this](TObject* s) { FormCreate(s); };
  OnShow = [this](TObject* s) { FormShow(s); };
  OnActivate = [this](TObject* s) { FormActivate(s); };
  OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
  OnKeyPress = [this](TObject* s, TChar& k) { FormKeyPress(s, k); };
}

void TF_DetailGrid2::Notification(TComponent* component, TOperation operation) {
  TForm::Notification(component, operation);
  // A component being freed must also leave SavedObjects, or a later restore would touch a dead
  // pointer.
  if (operation == TOperation::opRemove) SavedObjects.Esquece(component);
}

void TF_DetailGrid2::LeDireitos() {
  // The qualifier is needed: the bare name would find this method instead of the free function.
  const Direitos d = zumar::LeDireitos();
  NO_Insert = d.NO_Insert;
  NO_Update = d.NO_Update;
  NO_Delete = d.NO_Delete;
}

void TF_DetailGrid2::ExigeDireitoGravar() {
  if (MainTable != nullptr)
    detalhe::ExigeDireitoGravar(*MainTable, {NO_Insert, NO_Update, NO_Delete});
}

namespace {
// One modal showing; a row still being inserted or edited afterwards was not
// saved and is dropped.
void MostraModal(TCustomForm& form, TQuery* tabela) {
  // The clean-up sits in a destructor so that it also runs when ShowModal raises. Its own errors
  // are swallowed, since an exception leaving a destructor ends the program.
  struct Cancela {
    TQuery* tabela;
    ~Cancela() {
      try {
        detalhe::CancelaPendente(tabela);
      } catch (...) {
      }
    }
  } cancela{tabela};
  form.ShowModal();
}
}  // namespace

void TF_DetailGrid2::NovoRegistro(TQuery& MTable) {
  MainTable = &MTable;
  LeDireitos();
  SavedObjects.DevolveOnShow(*this);
  // Gives back the controls that an earlier read-only showing of this same window had disabled.
  SavedObjects.Restaura();
  SaveObjectsNow = false;
  // Checked before Novo, so a refusal leaves no half-inserted row in the query.
  ExigeDireito(NO_Insert, kSemDireitoIncluir);
  Novo();
  MostraModal(*this, MainTable);
}

void TF_DetailGrid2::AlteraRegistro(TQuery& MTable) {
  MainTable = &MTable;
  LeDireitos();
  SavedObjects.DevolveOnShow(*this);
  // A user without the right to change still gets the window, but FormActivate then disables its
  // controls.
  SaveObjectsNow = NO_Update;
  Altera();
  MostraModal(*this, MainTable);
}

void TF_DetailGrid2::ExcluiRegistro(TQuery& MTable) {
  // The rights stay in a local until the user confirms, so a refusal or a "No" leaves MainTable
  // and the flags as they were.
  const Direitos d = zumar::LeDireitos();
  ExigeDireito(d.NO_Delete, kSemDireitoExcluir);
  if (MessageDlg("Deseja excluir registro?", mtConfirmation, mbYesNo) != mrYes) return;
  MainTable = &MTable;
  NO_Insert = d.NO_Insert;
  NO_Update = d.NO_Update;
  NO_Delete = d.NO_Delete;
  detalhe::Exclui(*MainTable, OnCommit, [this] { Cancela(); });
}

void TF_DetailGrid2::ConsultaRegistro(TQuery& MTable) {
  MainTable = &MTable;
  SavedObjects.DevolveOnShow(*this);
  auto habilita = [this](bool v) {
    B_Grava->SetEnabled(v);
    B_Novo->SetEnabled(v);
    Grava1->SetEnabled(v);
    Novo1->SetEnabled(v);
  };
  habilita(false);
  // Enables the buttons and menu items again on every way out, including an exception from
  // ShowModal.
  struct Reabilita {
    decltype(habilita)& h;
    ~Reabilita() { h(true); }
  } reabilita{habilita};
  ShowModal();
}

void TF_DetailGrid2::Novo() {
  MainTable->Insert();
}

void TF_DetailGrid2::Altera() {
  MainTable->Edit();
}

void TF_DetailGrid2::Grava() {
  // Clicking a speed button does not take the focus, so the field being edited has not run its
  // exit handler yet; running it first gets its value into the row before the save.
  ExecutaOnExit();
  ExigeDireitoGravar();
  detalhe::Grava(*MainTable, OnCommit, [this] { Altera(); });
}

void TF_DetailGrid2::Cancela() {
  MainTable->CancelUpdates();
}

void TF_DetailGrid2::ExecutaOnExit() {
  detalhe::ExecutaOnExit(*this, true);
}

void TF_DetailGrid2::FormCreate(TObject*) {
  // Empty handlers let both events be called without a test when no one has set them.
  OnCommit = [](int) {};
  OnCancel = [](int) {};
}

void TF_DetailGrid2::FormShow(TObject*) {
  try {
    if (FirstTabField != nullptr && FirstTabField->Enabled() && FirstTabField->CanFocus())
      FirstTabField->SetFocus();
  } catch (...) {
  }
}

void TF_DetailGrid2::FormActivate(TObject*) {
  if (!SaveObjectsNow) return;
  SavedObjects.GuardaOnShow(*this);
  SavedObjects.Desabilita(*this, B_Sair, Sair1);
  // Activation happens again whenever the user returns to the window; clearing the flag keeps a
  // second pass from saving the disabled state as if it were the original one.
  SaveObjectsNow = false;
}

void TF_DetailGrid2::FormClose(TObject*, TCloseAction& Action) {
  if (MainTable == nullptr || NO_Update || !MainTable->CachedUpdates) return;
  // Asks only if an update is pending or the current row has changed. "Yes" saves, "No" drops the
  // changes, and any other answer sets caNone, which keeps the window open.
  if (!MainTable->UpdatesPending() && !RegistroAlterado(MainTable)) return;
  const TModalResult resposta =
      MessageDlg("Dados alterados. Deseja gravar o registro?", mtConfirmation, mbYesNoCancel);
  if (resposta == mrYes) {
    ExigeDireitoGravar();
    Grava();
  } else if (resposta == mrNo) {
    Cancela();
  } else {
    Action = caNone;
  }
}

void TF_DetailGrid2::FormKeyPress(TObject*, TChar& Key) {
  AplicaRegraEnter(*this, Key, {.colunaNaGrade = true, .linhaNoMemo = true});
}

void TF_DetailGrid2::B_NovoClick(TObject*) {
  // The right to insert is checked before the current row is saved, so a refusal changes nothing.
  ExigeDireito(NO_Insert, kSemDireitoIncluir);
  ExigeDireitoGravar();
  Grava();
  Novo();
  // The window is already visible and will not be shown again, so the show handler is called by
  // hand to put the cursor back in the first field.
  if (OnShow) OnShow(this);
}

void TF_DetailGrid2::B_GravaClick(TObject*) {
  ExigeDireitoGravar();
  Grava();
  // Reached only if the save raised nothing; after a failure the window stays open with the typed
  // data.
  Close();
}

void TF_DetailGrid2::B_SairClick(TObject*) {
  Close();
}

void TF_DetailGrid2::Novo1Click(TObject*) {
  B_Novo->Click();
}

void TF_DetailGrid2::Grava1Click(TObject*) {
  B_Grava->Click();
}

void TF_DetailGrid2::Sair1Click(TObject*) {
  B_Sair->Click();
}

}  // namespace zumar
