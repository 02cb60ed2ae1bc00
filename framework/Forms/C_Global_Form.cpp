#include "framework/Forms/C_Global_Form.h"

#include "framework/Forms/RegraEnter.h"
#include "platform/ui/Application.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"

namespace zumar {

TF_Global_Form::TF_Global_Form(TComponent* AOwner) : TForm(AOwner) {
  SetCaption("<Inserir um Título>");
  const BarraFerramentas barra = CriaBarraFerramentas(this, this, 70, 26);
  Panel_ToolBar = barra.Panel_ToolBar;
  Panel_TopToolBar = barra.Panel_TopToolBar;
  ToolBar1 = barra.ToolBar1;
  Bevel_Panel = barra.Bevel_Panel;
}

void TF_Global_Form::B_SairClick(TObject*) {
  Close();
}

TF_Single_Form::TF_Single_Form(TComponent* AOwner) : TF_Global_Form(AOwner) {
  SetKeyPreview(true);
  B_Sair = CriaBotao(this, ToolBar1, "B_Sair", "&Sair", "Cerra la pantalla");
  PopupMenu3 = Create<TPopupMenu>(this);
  PopupMenu3->SetName("PopupMenu3");
  Sair1 = CriaItem(this, PopupMenu3, "Sair1", "&Salir", "Esc");
  SetPopupMenu(PopupMenu3);

  B_Sair->OnClick = [this](TObject* s) { B_SairClick(s); };
  Sair1->OnClick = [this](TObject* s) { Sair1Click(s); };
  OnCreate = [this](TObject* s) { FormCreate(s); };
  OnShow = [this](TObject* s) { FormShow(s); };
  OnDestroy = [this](TObject* s) { FormDestroy(s); };
  OnKeyPress = [this](TObject* s, TChar& k) { FormKeyPress(s, k); };
}

// The screen repaints before the new window is built.
void TF_Single_Form::FormCreate(TObject*) {
  Application().ProcessMessages();
}

void TF_Single_Form::FormShow(TObject*) {}

void TF_Single_Form::FormDestroy(TObject*) {}

void TF_Single_Form::FormKeyPress(TObject*, TChar& Key) {
  AplicaRegraEnter(*this, Key, {.colunaNaGrade = true, .linhaNoMemo = false});
}

void TF_Single_Form::B_SairClick(TObject* Sender) {
  TF_Global_Form::B_SairClick(Sender);
  Close();
}

void TF_Single_Form::Sair1Click(TObject*) {
  B_Sair->Click();
}

}  // namespace zumar
