#include "framework/Forms/C_Global_Form5.h"

#include "framework/Forms/RegraEnter.h"
#include "platform/ui/Application.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"

namespace zumar {

TF_Global_Form5::TF_Global_Form5(TComponent* AOwner) : TForm(AOwner) {
  SetCaption("<Inserir um Título>");
  const BarraFerramentas barra = CriaBarraFerramentas(this, this, 70, 26);
  Panel_ToolBar = barra.Panel_ToolBar;
  Panel_TopToolBar = barra.Panel_TopToolBar;
  ToolBar1 = barra.ToolBar1;
  Bevel_Panel = barra.Bevel_Panel;
  Panel_Separator_1 = Create<TPanel>(this);
  Panel_Separator_1->SetName("Panel_Separator_1");
  Panel_Separator_1->SetParent(ToolBar1);
  Panel_Separator_1->SetWidth(1);
  Panel_Separator_1->SetColor(clWhite);
  Panel_Separator_1->SetBevelOuter(TPanelBevel::bvNone);
  Panel_Separator_1->SetCaption("");
}

TF_Single_Form5::TF_Single_Form5(TComponent* AOwner) : TF_Global_Form5(AOwner) {
  SetKeyPreview(true);
  B_Sair = CriaBotao(this, ToolBar1, "B_Sair", "&Sair", "Fechar a tela");
  PopupMenu3 = Create<TPopupMenu>(this);
  PopupMenu3->SetName("PopupMenu3");
  Sair1 = CriaItem(this, PopupMenu3, "Sair1", "&Sair", "Esc");
  SetPopupMenu(PopupMenu3);

  B_Sair->OnClick = [this](TObject* s) { B_SairClick(s); };
  Sair1->OnClick = [this](TObject* s) { Sair1Click(s); };
  OnCreate = [this](TObject* s) { FormCreate(s); };
  OnShow = [this](TObject* s) { FormShow(s); };
  OnDestroy = [this](TObject* s) { FormDestroy(s); };
  OnKeyPress = [this](TObject* s, TChar& k) { FormKeyPress(s, k); };
}

// The screen repaints before the new window is built.
void TF_Single_Form5::FormCreate(TObject*) {
  Application().ProcessMessages();
}

void TF_Single_Form5::FormShow(TObject*) {}

void TF_Single_Form5::FormDestroy(TObject*) {}

void TF_Single_Form5::FormKeyPress(TObject*, TChar& Key) {
  AplicaRegraEnter(*this, Key, {.colunaNaGrade = true, .linhaNoMemo = true});
}

void TF_Single_Form5::B_SairClick(TObject*) {
  Close();
}

void TF_Single_Form5::Sair1Click(TObject*) {
  B_Sair->Click();
}

}  // namespace zumar
