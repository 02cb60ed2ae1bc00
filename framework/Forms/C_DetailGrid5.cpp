/*
 * Runs a modal detail screen on a query lent by the caller. The entry methods store that query in
 * MainTable; those for new and change also read the rights, put a row into insert or edit and show
 * the form, while delete works with no showing at all. The buttons and the close handler then
 * settle the pending row through Grava or Cancela, and the popup items click the buttons, so both
 * routes share one path. SaveObjectsNow carries the read-only request from AlteraRegistro to
 * FormActivate, where the controls are disabled.
 */
#include "framework/Forms/C_DetailGrid5.h"

#include "framework/Forms/Direitos.h"
#include "framework/Forms/Idioma.h"
#include "framework/Forms/OrdenacaoTitulo.h"
#include "framework/Forms/RegraEnter.h"
#include "framework/U_ZUMAR.h"
#include "platform/db/TQuery.h"
#include "platform/lang/TsiLang.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Grids.h"
#include "platform/ui/Menus.h"

namespace zumar {

namespace {
// Each text serves both as the Portuguese entry in siLang_F_DetailGrid5 and as the fallback given
// to GetTextOrDefault, so the two uses cannot differ.
constexpr const char* kPerguntaExcluir = "Deseja excluir registro?";
constexpr const char* kPerguntaGravar = "Dados alterados. Deseja gravar o registro?";
}  // namespace

TF_DetailGrid5::TF_DetailGrid5(TComponent* AOwner) : TForm(AOwner) {
  // The form must see keystrokes before the focused control does, or FormKeyPress could not apply
  // the Enter rule.
  SetKeyPreview(true);
  const BarraFerramentas barra = CriaBarraFerramentas(this, this, 70, 26);
  Panel_ToolBar = barra.Panel_ToolBar;
  Panel_TopToolBar = barra.Panel_TopToolBar;
  ToolBar1 = barra.ToolBar1;
  Bevel_Panel = barra.Bevel_Panel;
  B_Novo = CriaBotao(this, ToolBar1, "B_Novo", "&Novo", "Gravar e inserir um registro");
  B_Grava = CriaBotao(this, ToolBar1, "B_Grava", "&Grava", "Gravar e fechar a tela");
  CriaDivisor(this, ToolBar1, "ToolButton1");
  B_Sair = CriaBotao(this, ToolBar1, "B_Sair", "&Sair", "Fechar a janela");

  PopupMenu1 = Create<TPopupMenu>(this);
  PopupMenu1->SetName("PopupMenu1");
  Novo1 = CriaItem(this, PopupMenu1, "Novo1", "&Novo", "Insert");
  Grava1 = CriaItem(this, PopupMenu1, "Grava1", "&Grava", "Ctrl+S");
  Sair1 = CriaItem(this, PopupMenu1, "Sair1", "&Sair", "Esc");
  SetPopupMenu(PopupMenu1);
  PopupMenu2 = Create<TPopupMenu>(this);
  PopupMenu2->SetName("PopupMenu2");
  Adiciona1 = CriaItem(this, PopupMenu2, "Adiciona1", "&Adiciona", "Insert");
  Modifica1 = CriaItem(this, PopupMenu2, "Modifica1", "&Modifica", "Enter");
  Exclui1 = CriaItem(this, PopupMenu2, "Exclui1", "&Exclui", "Ctrl+Del");

  siLang_F_DetailGrid5 = Create<TsiLang>(this);
  siLang_F_DetailGrid5->SetName("siLang_F_DetailGrid5");
  siLang_F_DetailGrid5->AddCaption("B_Novo", {"&Novo", "&Nuevo", "&New"});
  siLang_F_DetailGrid5->AddCaption("B_Sair", {"&Sair", "&Salir", "E&xit"});
  siLang_F_DetailGrid5->AddString(
      "IDS_0", {kPerguntaExcluir, "Desea borrar el registro?", "Do you delete record?"});
  siLang_F_DetailGrid5->AddString(
      "IDS_1", {kPerguntaGravar, "Desea gravar el registro?", "Do you save record?"});
  LigaTradutor(*siLang_F_DetailGrid5);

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

void TF_DetailGrid5::Notification(TComponent* component, TOperation operation) {
  TForm::Notification(component, operation);
  // A component being destroyed is dropped from SavedObjects, so that a later Restaura does not
  // reach a dead pointer.
  if (operation == TOperation::opRemove) SavedObjects.Esquece(component);
}

void TF_DetailGrid5::LeDireitos() {
  // The zumar:: prefix is needed: inside the class the plain name finds this method, which hides
  // the free function.
  const Direitos d = zumar::LeDireitos();
  NO_Insert = d.NO_Insert;
  NO_Update = d.NO_Update;
  NO_Delete = d.NO_Delete;
}

// One modal showing; a row still being inserted or edited afterwards was not
// saved and is dropped.
void TF_DetailGrid5::MostraModal() {
  // The cancel sits in a destructor so that it runs whether ShowModal returns or throws. Its own
  // errors are swallowed because an exception leaving a destructor would end the program.
  struct Cancela {
    TQuery* tabela;
    ~Cancela() {
      try {
        detalhe::CancelaPendente(tabela);
      } catch (...) {
      }
    }
  } cancela{MainTable};
  ShowModal();
}

void TF_DetailGrid5::NovoRegistro(TQuery& MTable) {
  MainTable = &MTable;
  LeDireitos();
  // The same form may have been shown read-only before. Its controls are given back and the flag
  // is cleared before the row is inserted, or a new record could open with disabled fields.
  SavedObjects.DevolveOnShow(*this);
  SavedObjects.Restaura();
  SaveObjectsNow = false;
  ExigeDireito(NO_Insert, kSemDireitoIncluir);
  Novo();
  MostraModal();
}

void TF_DetailGrid5::AlteraRegistro(TQuery& MTable) {
  MainTable = &MTable;
  LeDireitos();
  SavedObjects.DevolveOnShow(*this);
  // Altera puts the row into edit even without the update right. Nothing is saved then: FormClose
  // returns early on NO_Update, and MostraModal drops the edit afterwards.
  SaveObjectsNow = NO_Update;
  Altera();
  MostraModal();
}

void TF_DetailGrid5::ExcluiRegistro(TQuery& MTable, bool Pergunta, int Retorno) {
  // With Pergunta false and Retorno 7 the method ends here, before the rights are queried; with 6
  // it goes on and deletes with no dialog. With Pergunta true the dialog's answer overwrites
  // Retorno.
  if (!Pergunta && Retorno != mrYes) return;
  const Direitos d = zumar::LeDireitos();
  ExigeDireito(d.NO_Delete, kSemDireitoExcluir);
  if (Pergunta)
    Retorno = MessageDlg(siLang_F_DetailGrid5->GetTextOrDefault("IDS_0", kPerguntaExcluir),
                         mtConfirmation, mbYesNo);
  if (Retorno != mrYes) return;
  // The form's state changes only once the delete is both allowed and confirmed, so a refusal or a
  // "No" leaves MainTable and the flags as they were.
  MainTable = &MTable;
  NO_Insert = d.NO_Insert;
  NO_Update = d.NO_Update;
  NO_Delete = d.NO_Delete;
  detalhe::Exclui(*MainTable, OnCommit, [this] { Cancela(); });
}

void TF_DetailGrid5::ConsultaRegistro(TQuery& MTable) {
  MainTable = &MTable;
  SavedObjects.DevolveOnShow(*this);
  // Each button is disabled together with its menu item, since the items have shortcuts of their
  // own, Ctrl+S and Insert.
  TSpeedButton* botoes[] = {B_Grava, B_Novo};
  TMenuItem* itens[] = {Grava1, Novo1};
  bool botoesAntes[2], itensAntes[2];
  for (int i = 0; i < 2; ++i) {
    botoesAntes[i] = botoes[i]->Enabled();
    itensAntes[i] = itens[i]->Enabled();
    botoes[i]->SetEnabled(false);
    itens[i]->SetEnabled(false);
  }
  // Puts back the states found on entry rather than enabling everything, so a button that was
  // already disabled stays so, even when ShowModal throws.
  struct Devolve {
    TSpeedButton** botoes;
    TMenuItem** itens;
    bool* botoesAntes;
    bool* itensAntes;
    ~Devolve() {
      for (int i = 0; i < 2; ++i) {
        botoes[i]->SetEnabled(botoesAntes[i]);
        itens[i]->SetEnabled(itensAntes[i]);
      }
    }
  } devolve{botoes, itens, botoesAntes, itensAntes};
  ShowModal();
}

void TF_DetailGrid5::Novo() {
  MainTable->Insert();
}

void TF_DetailGrid5::Altera() {
  MainTable->Edit();
}

void TF_DetailGrid5::Grava() {
  // The right is checked before anything is posted, so a refused save leaves the row pending.
  detalhe::ExigeDireitoGravar(*MainTable, {NO_Insert, NO_Update, NO_Delete});
  detalhe::Grava(*MainTable, OnCommit, [this] { Altera(); });
}

void TF_DetailGrid5::Cancela() {
  MainTable->CancelUpdates();
}

void TF_DetailGrid5::ExecutaOnExit() {
  detalhe::ExecutaOnExit(*this, false);
}

void TF_DetailGrid5::FormCreate(TObject*) {
  // Empty callbacks allow a call with no test for an unset handler until the caller assigns its
  // own.
  OnCommit = [](int) {};
  OnCancel = [](int) {};
  FirstTabField = ActiveControl();
}

void TF_DetailGrid5::FormShow(TObject*) {
  if (FirstTabField != nullptr && FirstTabField->CanFocus()) FirstTabField->SetFocus();
}

void TF_DetailGrid5::FormActivate(TObject*) {
  if (!SaveObjectsNow) return;
  SavedObjects.GuardaOnShow(*this);
  SavedObjects.Desabilita(*this, B_Sair, Sair1);
  // Lowered so that later activations, such as coming back from another window, do not record and
  // disable the controls again.
  SaveObjectsNow = false;
}

void TF_DetailGrid5::FormClose(TObject*, TCloseAction& Action) {
  if (MainTable == nullptr || NO_Update) return;
  // Text still in the focused edit has to count as a change, so its exit handler runs before the
  // tests below.
  if (MainTable->State() == dsInsert || MainTable->State() == dsEdit)
    detalhe::ExecutaOnExitAoFechar(*this, false);
  if (!MainTable->CachedUpdates) return;
  if (!MainTable->UpdatesPending() && !RegistroAlterado(MainTable)) return;
  const TModalResult resposta =
      MessageDlg(siLang_F_DetailGrid5->GetTextOrDefault("IDS_1", kPerguntaGravar), mtConfirmation,
                 mbYesNoCancel);
  if (resposta == mrYes) {
    Grava();
  } else if (resposta == mrNo) {
    Cancela();
  } else {
    // An answer other than Yes or No keeps the form open with the row still pending.
    Action = caNone;
  }
}

void TF_DetailGrid5::FormKeyPress(TObject*, TChar& Key) {
  AplicaRegraEnter(*this, Key, {.colunaNaGrade = true, .linhaNoMemo = true});
}

void TF_DetailGrid5::B_NovoClick(TObject*) {
  // Checked before the save, so a user who may not insert gets the refusal without the current row
  // being stored first.
  ExigeDireito(NO_Insert, kSemDireitoIncluir);
  ExecutaOnExit();
  Grava();
  Novo();
  // Runs the show handler again, which takes the focus back to FirstTabField for the new row.
  if (OnShow) OnShow(this);
}

void TF_DetailGrid5::B_GravaClick(TObject*) {
  ExecutaOnExit();
  // If the save throws, Close is not reached and the form stays open.
  Grava();
  Close();
}

void TF_DetailGrid5::B_SairClick(TObject*) {
  Close();
}

void TF_DetailGrid5::Novo1Click(TObject*) {
  B_Novo->Click();
}

void TF_DetailGrid5::Grava1Click(TObject*) {
  B_Grava->Click();
}

void TF_DetailGrid5::Sair1Click(TObject*) {
  B_Sair->Click();
}

void TF_DetailGrid5::CliqueTitulo(TColumn* Column) {
  auto* query = dynamic_cast<TQuery*>(Column->Grid()->DataSet());
  if (query == nullptr) return;
  OrdenaPorMarcas(*query, Column->FieldName, {}, true);
}

}  // namespace zumar
