#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "platform/db/TField.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ShortCuts.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/qt/tests/WindowsFixture.h"
#include "tests/MemDataSet.h"

namespace zumar {
namespace {

using testing_ui::TMemDataSet;
using testing_ui::WindowsTest;

struct ControlCase {
  const char* name;
  const char* widget_class;
  TControl* (*make)(TForm* form);
  const char* text;  // what the widget shows
};

template <class T>
T* Place(TForm* form, const char* name, const char* caption) {
  auto* control = Create<T>(form);
  control->SetName(name);
  control->SetParent(form);
  control->SetBounds(10, 20, 120, 24);
  control->SetCaption(caption);
  return control;
}

QString ShownText(QWidget* widget) {
  if (auto* w = qobject_cast<QLabel*>(widget)) return w->text();
  if (auto* w = qobject_cast<QLineEdit*>(widget)) return w->text();
  if (auto* w = qobject_cast<QPlainTextEdit*>(widget)) return w->toPlainText();
  if (auto* w = qobject_cast<QAbstractButton*>(widget)) return w->text();
  if (auto* w = qobject_cast<QGroupBox*>(widget)) return w->title();
  if (auto* w = qobject_cast<QComboBox*>(widget)) return w->currentText();
  return {};
}

const ControlCase kControls[] = {
    {"label", "QLabel",
     [](TForm* f) -> TControl* {
       auto* label = Place<TLabel>(f, "L_Nome", "Nome:");
       label->SetAutoSize(false);
       return label;
     },
     "Nome:"},
    {"edit", "QLineEdit",
     [](TForm* f) -> TControl* { return Place<TEdit>(f, "E_Nome", "Ana Souza"); }, "Ana Souza"},
    {"mask edit", "QLineEdit",
     [](TForm* f) -> TControl* {
       auto* edit = Place<TMaskEdit>(f, "ME_Cep", "");
       edit->SetEditMask("00000-000;0;_");
       edit->SetText("12345678");
       return edit;
     },
     "12345-678"},
    {"memo", "QPlainTextEdit",
     [](TForm* f) -> TControl* { return Place<TMemo>(f, "M_Obs", "linha um"); }, "linha um"},
    {"button", "QPushButton",
     [](TForm* f) -> TControl* { return Place<TButton>(f, "B_Gravar", "&Gravar"); }, "Gravar"},
    {"bit button", "QPushButton",
     [](TForm* f) -> TControl* { return Place<TBitBtn>(f, "BB_Ok", "Confirmar"); }, "Confirmar"},
    {"speed button", "QPushButton",
     [](TForm* f) -> TControl* { return Place<TSpeedButton>(f, "SB_Busca", "Buscar"); }, "Buscar"},
    {"check box", "QCheckBox",
     [](TForm* f) -> TControl* { return Place<TCheckBox>(f, "CB_Ativo", "Ativo"); }, "Ativo"},
    {"radio button", "QRadioButton",
     [](TForm* f) -> TControl* { return Place<TRadioButton>(f, "RB_Sim", "Sim"); }, "Sim"},
    {"group box", "QGroupBox",
     [](TForm* f) -> TControl* { return Place<TGroupBox>(f, "GB_Dados", "Dados"); }, "Dados"},
    {"radio group", "QGroupBox",
     [](TForm* f) -> TControl* { return Place<TRadioGroup>(f, "RG_Tipo", "Tipo"); }, "Tipo"},
    {"panel", "QLabel",
     [](TForm* f) -> TControl* { return Place<TPanel>(f, "P_Topo", "Contratos"); }, "Contratos"},
    {"combo box", "QComboBox",
     [](TForm* f) -> TControl* {
       auto* combo = Place<TComboBox>(f, "CB_Moeda", "");
       combo->Items().Add("Dólar");
       combo->Items().Add("Euro");
       combo->SetItemIndex(1);
       return combo;
     },
     "Euro"},
    {"page control", "QTabWidget",
     [](TForm* f) -> TControl* { return Place<TPageControl>(f, "PC_Abas", ""); }, ""},
};

TEST_F(WindowsTest, EachControlShowsAsItsWidgetWithTheDeclaredPlaceAndText) {
  form->SetName("F_Brinquedo");
  for (const auto& c : kControls) c.make(form.get());
  ShowForm();
  int index = 0;
  for (const auto& c : kControls) {
    SCOPED_TRACE(c.name);
    const std::string name = form->Components(index++)->Name();
    QWidget* widget = WindowsTest::Widget(name);
    ASSERT_NE(widget, nullptr);
    EXPECT_TRUE(widget->inherits(c.widget_class)) << widget->metaObject()->className();
    EXPECT_EQ(widget->geometry(), QRect(10, 20, 120, 24));
    EXPECT_EQ(ShownText(widget).toStdString(), c.text);
  }
}

TEST_F(WindowsTest, TheFormIsATopLevelWindowWithItsCaptionAndSize) {
  form->SetName("F_Contrato");
  form->SetCaption("Contrato de Câmbio");
  form->SetBounds(0, 0, 640, 480);
  ShowForm();
  QWidget* window = Widget("F_Contrato");
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isWindow());
  EXPECT_EQ(window->windowTitle().toStdString(), "Contrato de Câmbio");
  EXPECT_EQ(window->size(), QSize(640, 480));
}

// Placed at 10 across a width of 120: a right-aligned amount keeps its right
// edge (130) whatever its length, a centred caption its middle (70).
TEST_F(WindowsTest, AnAutoSizedLabelIsAsLargeAsItsTextAndKeepsItsAlignedEdge) {
  struct Case {
    const char* name;
    TAlignment alignment;
    int (*left)(int width);
    Qt::Alignment shown;
  };
  const Case cases[] = {
      {"left", taLeftJustify, [](int) { return 10; }, Qt::AlignLeft},
      {"right", taRightJustify, [](int width) { return 130 - width; }, Qt::AlignRight},
      {"centre", taCenter, [](int width) { return 70 - width / 2; }, Qt::AlignHCenter},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* model = Place<TLabel>(form.get(), c.name, "12.300,00");
    model->SetAlignment(c.alignment);
    ShowForm();
    auto* label = Widget<QLabel>(c.name);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->size(), label->sizeHint());
    EXPECT_NEAR(label->x(), c.left(label->width()), 1);
    EXPECT_EQ(label->y(), 20);
    EXPECT_TRUE(label->alignment() & c.shown);
    model->SetVisible(false);
  }
}

TEST_F(WindowsTest, AWindowLargerThanTheScreenShowsReducedToIt) {
  form->SetName("F_Enorme");
  form->SetBounds(0, 0, 20000, 15000);
  ShowForm();
  const QSize room = QGuiApplication::primaryScreen()->availableGeometry().size();
  EXPECT_EQ(Widget("F_Enorme")->size(), room);
  EXPECT_EQ(form->Width(), 20000);  // the model keeps its size
}

TEST_F(WindowsTest, HiddenAndDisabledControlsShowSo) {
  auto* hidden = Place<TEdit>(form.get(), "E_Oculto", "");
  auto* disabled = Place<TButton>(form.get(), "B_Inativo", "Inativo");
  hidden->SetVisible(false);
  disabled->SetEnabled(false);
  ShowForm();
  EXPECT_FALSE(Widget("E_Oculto")->isVisible());
  EXPECT_FALSE(Widget("B_Inativo")->isEnabled());
}

TEST_F(WindowsTest, TabSheetsAreThePagesOfTheirPageControl) {
  auto* pages = Place<TPageControl>(form.get(), "PC_Abas", "");
  auto* geral = Create<TTabSheet>(form.get());
  geral->SetName("TS_Geral");
  geral->SetCaption("Geral");
  geral->SetPageControl(pages);
  auto* parcelas = Create<TTabSheet>(form.get());
  parcelas->SetName("TS_Parcelas");
  parcelas->SetCaption("Parcelas");
  parcelas->SetPageControl(pages);
  pages->SetActivePage(parcelas);
  ShowForm();
  auto* tabs = Widget<QTabWidget>("PC_Abas");
  ASSERT_NE(tabs, nullptr);
  ASSERT_EQ(tabs->count(), 2);
  EXPECT_EQ(tabs->tabText(0).toStdString(), "Geral");
  EXPECT_EQ(tabs->currentIndex(), 1);
}

TEST_F(WindowsTest, AClickOnTheButtonRunsItsOnClick) {
  auto* button = Place<TButton>(form.get(), "B_Gravar", "Gravar");
  int clicks = 0;
  button->OnClick = [&](TObject*) { ++clicks; };
  ShowForm();
  QTest::mouseClick(Widget<QPushButton>("B_Gravar"), Qt::LeftButton);
  EXPECT_EQ(clicks, 1);
}

TEST_F(WindowsTest, AClickOnADisabledControlDoesNothing) {
  auto* button = Place<TButton>(form.get(), "B_Gravar", "Gravar");
  int clicks = 0;
  button->OnClick = [&](TObject*) { ++clicks; };
  ShowForm();
  button->SetEnabled(false);  // the window has not caught up yet
  Widget<QPushButton>("B_Gravar")->click();
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(Widget("B_Gravar")->isEnabled());
}

TEST_F(WindowsTest, TypingInADataAwareEditReachesItsFieldOnExit) {
  TMemDataSet data({{"NOME", ftString}}, {{std::string("Ana")}});
  TDataSource source(&data);
  data.Open();
  auto* edit = Place<TDBEdit>(form.get(), "DE_Nome", "");
  edit->SetDataSource(&source);
  edit->SetDataField("NOME");
  Place<TEdit>(form.get(), "E_Depois", "");
  ShowForm();
  auto* widget = Widget<QLineEdit>("DE_Nome");
  ASSERT_EQ(widget->text().toStdString(), "Ana");
  QTest::mouseClick(widget, Qt::LeftButton);
  QTest::keyClick(widget, Qt::Key_End);
  QTest::keyClicks(widget, " Lima");
  EXPECT_EQ(widget->text().toStdString(), "Ana Lima");
  EXPECT_EQ(data.FieldByName("NOME").AsString(), "Ana");
  QTest::keyClick(widget, Qt::Key_Tab);
  EXPECT_EQ(data.FieldByName("NOME").AsString(), "Ana Lima");
  EXPECT_EQ(form->ActiveControl()->Name(), "E_Depois");
}

struct ComboCase {
  const char* name;
  TComboBoxStyle style;
  bool read_only;
  bool types;
};

class ComboWindowsTest : public testing_ui::WindowsTest,
                         public ::testing::WithParamInterface<ComboCase> {};

TEST_P(ComboWindowsTest, KeysTypeIntoTheComboOnlyWhenItsStyleTakesText) {
  const ComboCase& c = GetParam();
  auto* combo = Place<TComboBox>(form.get(), "CB_Moeda", "");
  combo->Items().Add("Dólar");
  combo->Items().Add("Euro");
  combo->SetStyle(c.style);
  combo->SetReadOnly(c.read_only);
  int changes = 0;
  combo->OnChange = [&](TObject*) { ++changes; };
  ShowForm();
  auto* widget = Widget<QComboBox>("CB_Moeda");
  ASSERT_NE(widget, nullptr);
  EXPECT_EQ(widget->isEditable(), c.types);
  QWidget* typed_into = c.types ? static_cast<QWidget*>(widget->lineEdit()) : widget;
  QTest::mouseClick(typed_into, Qt::LeftButton);
  QTest::keyClicks(typed_into, "Iene");
  EXPECT_EQ(combo->Text(), c.types ? "Iene" : "");
  EXPECT_EQ(changes, c.types ? 4 : 0);
  EXPECT_EQ(widget->currentText().toStdString(), combo->Text());
}

INSTANTIATE_TEST_SUITE_P(Styles, ComboWindowsTest,
                         ::testing::Values(ComboCase{"DropDown", csDropDown, false, true},
                                           ComboCase{"DropDownList", csDropDownList, false, false},
                                           ComboCase{"ReadOnlyDropDown", csDropDown, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowsTest, ASpeedButtonClickLeavesTheFocusInTheEdit) {
  Place<TEdit>(form.get(), "E_Nome", "");
  auto* search = Place<TSpeedButton>(form.get(), "SB_Busca", "Buscar");
  int clicks = 0;
  search->OnClick = [&](TObject*) { ++clicks; };
  ShowForm();
  QTest::mouseClick(Widget("E_Nome"), Qt::LeftButton);
  QTest::mouseClick(Widget("SB_Busca"), Qt::LeftButton);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(form->ActiveControl()->Name(), "E_Nome");
}

TEST_F(WindowsTest, ACheckBoxShowsTheModelsStateAfterTheClick) {
  auto* box = Place<TCheckBox>(form.get(), "CB_Ativo", "Ativo");
  ShowForm();
  Widget<QCheckBox>("CB_Ativo")->click();
  EXPECT_TRUE(box->Checked());
  EXPECT_TRUE(Widget<QCheckBox>("CB_Ativo")->isChecked());
}

TEST_F(WindowsTest, AModalFormReturnsTheResultItsButtonGives) {
  form->SetName("F_Pergunta");
  auto* ok = Place<TButton>(form.get(), "B_Ok", "OK");
  ok->SetModalResult(mrOk);
  QTimer::singleShot(0, [] {
    if (auto* button = WindowsTest::Widget<QPushButton>("B_Ok")) button->click();
  });
  EXPECT_EQ(form->ShowModal(), mrOk);
  EXPECT_FALSE(form->Visible());
}

TEST_F(WindowsTest, AModalFormClosedByItsCloseBoxIsCancelled) {
  form->SetName("F_Pergunta");
  QTimer::singleShot(0, [] {
    if (auto* window = WindowsTest::Widget("F_Pergunta")) window->close();
  });
  EXPECT_EQ(form->ShowModal(), mrCancel);
}

TEST_F(WindowsTest, AMessageBoxShowsTheCaptionTextAndButtonsAsked) {
  std::string caption, text;
  QStringList buttons;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    caption = box->windowTitle().toStdString();
    text = box->text().toStdString();
    for (auto* button : box->buttons()) buttons << button->text();
    box->findChild<QAbstractButton*>("Answer7")->click();
  });
  const TModalResult answer =
      MessageDlgCaption("Excluir o contrato 12?", "Confirmação", mtConfirmation, mbYes | mbNo);
  EXPECT_EQ(caption, "Confirmação");
  EXPECT_EQ(text, "Excluir o contrato 12?");
  EXPECT_TRUE(buttons.contains("&Sim"));
  EXPECT_TRUE(buttons.contains("&Não"));
  EXPECT_EQ(answer, mrNo);
}

TEST_F(WindowsTest, APopupMenuShowsItsItemsAndRunsTheOneChosen) {
  auto* edit = Place<TEdit>(form.get(), "E_Nome", "");
  auto* menu = Create<TPopupMenu>(form.get());
  auto* hidden = Create<TMenuItem>(form.get());
  hidden->SetCaption("Oculto");
  hidden->SetVisible(false);
  menu->Items()->Add(hidden);
  auto* copy = Create<TMenuItem>(form.get());
  copy->SetCaption("Copiar");
  copy->SetShortCut(ShortCut('C', ssCtrl));
  int copies = 0;
  copy->OnClick = [&](TObject*) { ++copies; };
  menu->Items()->Add(copy);
  edit->SetPopupMenu(menu);
  ShowForm();
  QStringList shown;
  QTimer::singleShot(0, [&] {
    auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (popup == nullptr) return;
    for (QAction* action : popup->actions()) shown << action->text();
    popup->setActiveAction(popup->actions().value(0));
    QTest::keyClick(popup, Qt::Key_Return);
  });
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5));
  QApplication::sendEvent(Widget("E_Nome"), &event);
  EXPECT_EQ(shown, QStringList{"Copiar\tCtrl+C"});
  EXPECT_EQ(copies, 1);
}

}  // namespace
}  // namespace zumar
