#include "framework/Preview/U_Preview.h"

#include <array>
#include <string>

#include "platform/base/Convert.h"
#include "platform/base/Exceptions.h"
#include "platform/base/FormatFloat.h"
#include "platform/base/NumberEdit.h"
#include "platform/ui/Application.h"
#include "platform/ui/ThemeIcons.h"

namespace zumar {

TF_Preview* F_Preview = nullptr;

namespace {

struct ZoomItem {
  const char* text;
  TppZoomSettingType setting;
  int percentage;
};

// The zoom list's items and what each sets, in list order.
constexpr std::array<ZoomItem, 9> kZoomItems{{
    {"Largura da Página", zsPageWidth, 0},
    {"Página Inteira", zsWholePage, 0},
    {"Tamanho Normal", zsPercentage, 100},
    {"10%", zsPercentage, 10},
    {"25%", zsPercentage, 25},
    {"50%", zsPercentage, 50},
    {"75%", zsPercentage, 75},
    {"100%", zsPercentage, 100},
    {"150%", zsPercentage, 150},
}};

constexpr int kScrollSteps = 10;
// The tool bar holds buttons 50 high and a line under them.
constexpr int kAlturaBarra = 56;

template <class T>
T* Make(TComponent* owner, TWinControl* parent, const char* name) {
  T* control = Create<T>(owner);
  control->SetName(name);
  if (parent) control->SetParent(parent);
  return control;
}

TMenuItem* MenuItem(TF_Preview* form, const char* name, const char* caption, TShortCut shortcut) {
  TMenuItem* item = Create<TMenuItem>(form);
  item->SetName(name);
  item->SetCaption(caption);
  item->SetShortCut(shortcut);
  form->PopupMenu1->Items()->Add(item);
  return item;
}

}  // namespace

TF_Preview::TF_Preview(TComponent* AOwner) : TForm(AOwner) {
  SetName("F_Preview");
  SetCaption("Visualização");
  SetBounds(0, 0, 1024, 768);

  ToolBar1 = Make<TToolBar>(this, this, "ToolBar1");
  ToolBar1->SetAlign(alTop);
  ToolBar1->SetButtonHeight(50);
  ToolBar1->SetButtonWidth(87);
  ToolBar1->SetTabOrder(0);
  ToolBar1->SetHeight(kAlturaBarra);
  ToolBar1->SetShowHint(true);
  B_Sair = Make<TToolButton>(this, ToolBar1, "B_Sair");
  B_Sair->SetCaption("&Sair");
  B_Sair->SetHint("Fechar a janela");
  B_Imprime = Make<TToolButton>(this, ToolBar1, "B_Imprime");
  B_Imprime->SetCaption("&Imprime");
  B_Imprime->SetHint("Imprimir o relatório");
  ToolButton7 = Make<TToolButton>(this, ToolBar1, "ToolButton7");
  ToolButton7->SetStyle(TToolButtonStyle::tbsDivider);
  Panel4 = Make<TPanel>(this, ToolBar1, "Panel4");
  Panel4->SetCaption("");
  Panel4->SetTabOrder(0);
  Panel4->SetBounds(0, 0, 412, 50);
  Panel2 = Make<TPanel>(this, Panel4, "Panel2");
  Panel2->SetCaption("Paginação");
  Panel2->SetTabOrder(0);
  Panel2->SetBounds(2, 0, 236, 50);
  SpeedButton3 = Make<TSpeedButton>(this, Panel2, "SpeedButton3");
  SpeedButton3->SetHint("Primeira página");
  SpeedButton3->SetBounds(6, 20, 26, 25);
  SpeedButton4 = Make<TSpeedButton>(this, Panel2, "SpeedButton4");
  SpeedButton4->SetHint("Página anterior");
  SpeedButton4->SetBounds(34, 20, 26, 25);
  NumEdit1 = Make<TNumEdit>(this, Panel2, "NumEdit1");
  NumEdit1->SetHint("Ir para a página ...");
  NumEdit1->SetDecimals(0);
  NumEdit1->SetThousandSeparator(true);
  NumEdit1->SetValue(1);
  NumEdit1->SetTabOrder(0);
  NumEdit1->SetBounds(64, 22, 108, 21);
  SpeedButton5 = Make<TSpeedButton>(this, Panel2, "SpeedButton5");
  SpeedButton5->SetHint("Próxima página");
  SpeedButton5->SetBounds(176, 20, 26, 25);
  SpeedButton6 = Make<TSpeedButton>(this, Panel2, "SpeedButton6");
  SpeedButton6->SetHint("Última página");
  SpeedButton6->SetBounds(204, 20, 26, 25);
  SetButtonIcons(*this, {{"SpeedButton3", "go-first"},
                         {"SpeedButton4", "go-previous"},
                         {"SpeedButton5", "go-next"},
                         {"SpeedButton6", "go-last"}});
  Panel3 = Make<TPanel>(this, Panel4, "Panel3");
  Panel3->SetCaption("Zoom");
  Panel3->SetTabOrder(1);
  Panel3->SetBounds(242, 0, 168, 50);
  AdrockComboBox1 = Make<TComboBox>(this, Panel3, "AdrockComboBox1");
  AdrockComboBox1->SetStyle(csOwnerDrawFixed);
  AdrockComboBox1->SetHint("Zoom");
  AdrockComboBox1->SetBounds(6, 22, 156, 21);
  for (const ZoomItem& item : kZoomItems) AdrockComboBox1->Items().Add(item.text);

  Panel1 = Make<TPanel>(this, this, "Panel1");
  Panel1->SetAlign(alBottom);
  Panel1->SetHeight(15);
  Panel1->SetCaption("");
  L_Status = Make<TLabel>(this, Panel1, "L_Status");
  L_Status->SetCaption("...");
  L_Status->Font().Style = fsBold;
  L_Status->SetBounds(8, 1, 600, 13);

  ppViewer1 = Make<TppViewer>(this, this, "ppViewer1");
  ppViewer1->SetAlign(alClient);
  ppViewer1->SetColor(clBtnShadow);
  ppViewer1->DeadSpace = 30;
  ppViewer1->PageColor = clWindow;
  ppViewer1->SetZoomSetting(zsPageWidth);
  Label1 = Make<TLabel>(this, ppViewer1, "Label1");
  Label1->SetCaption("Label1");
  // Nothing ever writes to it: it would only stand over the page.
  Label1->SetVisible(false);

  PopupMenu1 = Create<TPopupMenu>(this);
  PopupMenu1->SetName("PopupMenu1");
  Imprime1 = MenuItem(this, "Imprime1", "Imprime", scCtrl | 'P');
  N1 = MenuItem(this, "N1", "-", scNone);
  Irparapgina1 = MenuItem(this, "Irparapgina1", "Ir para página ...", scCtrl | 'G');
  Zoom1 = MenuItem(this, "Zoom1", "Zoom", scCtrl | 'Z');
  N3 = MenuItem(this, "N3", "-", scNone);
  Sair1 = MenuItem(this, "Sair1", "Sair", VK_ESCAPE);
  SetPopupMenu(PopupMenu1);

  OnShow = [this](TObject* s) { FormShow(s); };
  NumEdit1->OnEnter = [this](TObject* s) { NumEdit1Enter(s); };
  NumEdit1->OnExit = [this](TObject* s) { NumEdit1Exit(s); };
  NumEdit1->OnKeyDown = [this](TObject* s, TKey& k, TShiftState sh) { NumEdit1KeyDown(s, k, sh); };
  ppViewer1->OnPageChange = [this](TObject* s) { ppViewer1PageChange(s); };
  ppViewer1->OnStatusChange = [this](TObject* s) { ppViewer1StatusChange(s); };
  AdrockComboBox1->OnChange = [this](TObject* s) { AdrockComboBox1Change(s); };
  SpeedButton3->OnClick = [this](TObject*) { ppViewer1->FirstPage(); };
  SpeedButton4->OnClick = [this](TObject*) { ppViewer1->PriorPage(); };
  SpeedButton5->OnClick = [this](TObject*) { ppViewer1->NextPage(); };
  SpeedButton6->OnClick = [this](TObject*) { ppViewer1->LastPage(); };
  B_Imprime->OnClick = [this](TObject*) { ppViewer1->Print(); };
  B_Sair->OnClick = [this](TObject*) { Close(); };
  Imprime1->OnClick = [this](TObject*) { B_Imprime->Click(); };
  Irparapgina1->OnClick = [this](TObject*) { NumEdit1->SetFocus(); };
  Zoom1->OnClick = [this](TObject*) { AdrockComboBox1->SetFocus(); };
  Sair1->OnClick = [this](TObject*) { B_Sair->Click(); };
}

void TF_Preview::Execute(TppReport& Report) {
  ppViewer1->SetReport(&Report);
  ShowModal();
}

void TF_Preview::FormShow(TObject*) {
  executed_ = false;
  AdrockComboBox1->SetItemIndex(0);
}

void TF_Preview::NumEdit1Enter(TObject*) {
  if (executed_) return;
  ppViewer1->PrintToDevices();
  executed_ = true;
}

// Enter runs this handler while the edit still has the focus, before the
// edit has read its text into its value: the value is read from the typed
// text as the edit reads it (a text that is no number is 0), then written
// without decimals, so "2,6" goes to page 3.
void TF_Preview::NumEdit1Exit(TObject*) {
  double valor = 0;
  try {
    valor = NumEditValue(NumEdit1->Text());
  } catch (const EConvertError&) {
    valor = 0;
  }
  ppViewer1->GotoPage(StrToInt(FormatFloat("0", valor)));
}

void TF_Preview::ppViewer1PageChange(TObject*) {
  NumEdit1->SetValue(ppViewer1->AbsolutePageNo());
}

void TF_Preview::ppViewer1StatusChange(TObject*) {
  L_Status->SetCaption(ppViewer1->Status());
}

void TF_Preview::AdrockComboBox1Change(TObject*) {
  const int index = AdrockComboBox1->ItemIndex();
  if (index >= 0) {
    const std::string& text = AdrockComboBox1->Items()[index];
    for (const ZoomItem& item : kZoomItems) {
      if (text != item.text) continue;
      if (item.setting == zsPercentage) {
        ppViewer1->SetZoomPercentage(item.percentage);
      } else {
        ppViewer1->SetZoomSetting(item.setting);
      }
      break;
    }
  }
  NumEdit1->SetFocus();
}

void TF_Preview::NumEdit1KeyDown(TObject* Sender, TKey& Key, TShiftState Shift) {
  TppViewer& v = *ppViewer1;
  const int vstep = v.VertScrollBar().Increment;
  const int hstep = v.HorzScrollBar().Increment;
  const bool ctrl_only = KeyModifiers(Shift) == ssCtrl;
  switch (Key) {
    case VK_RETURN:
      NumEdit1Exit(Sender);
      break;
    case VK_PRIOR:
      if (v.VertScrollBar().Position > 0) {
        v.SetVertPosition(v.VertScrollBar().Position - kScrollSteps * vstep);
      } else {
        v.PriorPage();
        v.SetVertPosition(v.VertBottom());
      }
      break;
    case VK_NEXT:
      if (v.VertScrollBar().Position != v.VertBottom()) {
        v.SetVertPosition(v.VertScrollBar().Position + kScrollSteps * vstep);
      } else {
        v.NextPage();
        v.SetVertPosition(0);
      }
      break;
    case VK_END:
      if (ctrl_only) {
        v.LastPage();
      } else {
        v.SetVertPosition(v.VertBottom());
      }
      break;
    case VK_HOME:
      if (ctrl_only) {
        v.FirstPage();
      } else {
        v.SetVertPosition(0);
      }
      break;
    case VK_LEFT:
      v.SetHorzPosition(v.HorzScrollBar().Position - hstep);
      break;
    case VK_UP:
      v.SetVertPosition(v.VertScrollBar().Position - vstep);
      break;
    case VK_RIGHT:
      v.SetHorzPosition(v.HorzScrollBar().Position + hstep);
      break;
    case VK_DOWN:
      v.SetVertPosition(v.VertScrollBar().Position + vstep);
      break;
    default:
      break;
  }
}

void UsePreviewWindow() {
  report::SetPreviewHandler([](report::Report& report) {
    Owned<TF_Preview> preview = CreateOwned<TF_Preview>();
    preview->Execute(report);
  });
}

}  // namespace zumar
