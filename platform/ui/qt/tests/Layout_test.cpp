// Where the windows place what the screens align: controls on tab sheets
// whatever size the sheets were declared with, and the items of radio groups.

#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

#include "platform/ui/ComCtrls.h"
#include "platform/ui/CxEditors.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Grids.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/qt/LayoutCheck.h"
#include "platform/ui/qt/tests/WindowsFixture.h"

namespace zumar {
namespace {

using testing_ui::WindowsTest;

template <class T>
T* Place(TWinControl* parent, TForm* owner, const char* name, TAlign align = alNone) {
  auto* control = Create<T>(owner);
  control->SetName(name);
  control->SetParent(parent);
  control->SetAlign(align);
  return control;
}

// A sheet given no size of its own, as the screens declare them: a header
// panel on top and a memo filling the rest, on each of two sheets.
class SheetLayoutTest : public WindowsTest {
 public:
  void SetUp() override {
    WindowsTest::SetUp();
    form->SetName("F_Abas");
    form->SetBounds(0, 0, 500, 360);
    auto* top = Place<TPanel>(form.get(), form.get(), "P_Topo", alTop);
    top->SetHeight(60);
    pages = Place<TPageControl>(form.get(), form.get(), "PC_Abas", alClient);
    for (const char* name : {"TS_Um", "TS_Dois"}) {
      auto* sheet = Create<TTabSheet>(form.get());
      sheet->SetName(name);
      sheet->SetCaption(name + 3);
      sheet->SetPageControl(pages);
      const std::string suffix = name + 3;
      auto* header = Place<TPanel>(sheet, form.get(), ("P_" + suffix).c_str(), alTop);
      header->SetHeight(40);
      Place<TMemo>(sheet, form.get(), ("M_" + suffix).c_str(), alClient);
    }
  }
  TPageControl* pages = nullptr;
};

TEST_F(SheetLayoutTest, AlignedControlsFillEachSheetUnderTheTabs) {
  for (int page = 0; page < 2; ++page) {
    SCOPED_TRACE(page);
    pages->SetActivePageIndex(page);
    ShowForm();
    const std::string suffix = page == 0 ? "Um" : "Dois";
    QWidget* sheet = Widget("TS_" + suffix);
    QWidget* header = Widget("P_" + suffix);
    QWidget* memo = Widget("M_" + suffix);
    ASSERT_TRUE(sheet && header && memo);
    EXPECT_TRUE(memo->isVisible());
    const QRect room = sheet->rect();
    EXPECT_EQ(header->geometry().top(), 0);
    EXPECT_EQ(header->height(), 40);
    EXPECT_GT(header->width(), 480);
    EXPECT_EQ(memo->geometry().top(), 40);
    EXPECT_GT(memo->width(), 480);
    EXPECT_GT(memo->height(), 200);
    // Exactly the page the tab widget gives the sheet, which the layout
    // check reckons with too.
    EXPECT_EQ(memo->geometry(), QRect(0, 40, room.width(), room.height() - 40));
  }
}

struct RadioCase {
  const char* name;
  int width, height, columns;
  std::vector<std::string> items;
};

const RadioCase kRadios[] = {
    {"three columns in a narrow group", 160, 41, 3, {"Pronto", "ACC", "ACE"}},
    {"two columns one row", 250, 40, 2, {"Adiantamento", "Saldo"}},
    {"one column", 120, 80, 1, {"Débito", "Crédito", "Ambos"}},
    {"two columns two rows", 200, 60, 2, {"Um", "Dois", "Três", "Quatro"}},
};

TEST_F(WindowsTest, ARadioGroupDrawsItsItemsInItsColumnsInsideItsFrame) {
  for (const auto& c : kRadios) {
    SCOPED_TRACE(c.name);
    auto* group = Place<TRadioGroup>(form.get(), form.get(), "RG_Tipo");
    group->SetBounds(10, 10, c.width, c.height);
    group->SetCaption("Tipo");
    group->SetColumns(c.columns);
    for (const auto& item : c.items) group->Items().Add(item);
    ShowForm();
    auto* frame = Widget<QGroupBox>("RG_Tipo");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->title().toStdString(), "Tipo");
    const auto radios = frame->findChildren<QRadioButton*>();
    ASSERT_EQ(radios.size(), static_cast<qsizetype>(c.items.size()));
    const int per_column = (static_cast<int>(c.items.size()) + c.columns - 1) / c.columns;
    for (int i = 0; i < radios.size(); ++i) {
      QRadioButton* radio = radios[i];
      SCOPED_TRACE(radio->text().toStdString());
      EXPECT_TRUE(frame->rect().contains(radio->geometry()));
      EXPECT_GE(radio->width(), radio->sizeHint().width());  // the whole text shows
      if (i % per_column != 0) {
        // Below the item before it in its column.
        EXPECT_EQ(radio->x(), radios[i - 1]->x());
        EXPECT_GT(radio->y(), radios[i - 1]->y());
      } else if (i > 0) {
        // The next column starts on the first row.
        EXPECT_GT(radio->x(), radios[i - per_column]->x());
        EXPECT_EQ(radio->y(), radios[0]->y());
      }
    }
    delete group;
  }
}

TEST_F(WindowsTest, AnEditorsRadioGroupShowsItsCaptionNotItsValue) {
  auto* group = Place<TcxRadioGroup>(form.get(), form.get(), "cxRG_Operacao");
  group->SetBounds(10, 10, 160, 41);
  group->SetCaption("Operação");
  group->Properties.Columns = 3;
  group->Properties.Items = {
      {"Pronto", Variant("P")}, {"ACC", Variant("C")}, {"ACE", Variant("E")}};
  group->SetEditValue(Variant("C"));
  ShowForm();
  EXPECT_EQ(group->ItemIndex(), 1);
  EXPECT_EQ(group->Caption(), "Operação");
  auto* frame = Widget<QGroupBox>("cxRG_Operacao");
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->title().toStdString(), "Operação");
  const auto radios = frame->findChildren<QRadioButton*>();
  ASSERT_EQ(radios.size(), 3);
  EXPECT_TRUE(radios[1]->isChecked());
  for (QRadioButton* radio : radios) {
    SCOPED_TRACE(radio->text().toStdString());
    EXPECT_TRUE(frame->rect().contains(radio->geometry()));
    EXPECT_EQ(radio->y(), radios[0]->y());
  }
}

TEST_F(WindowsTest, AnEditsTextLongerThanItsFieldShowsItsStartWithinItsField) {
  auto* edit = Place<TEdit>(form.get(), form.get(), "E_Nome");
  edit->SetBounds(10, 10, 60, 21);
  auto* next = Place<TEdit>(form.get(), form.get(), "E_Depois");
  next->SetBounds(74, 10, 60, 21);
  edit->SetText("BANCO DO ESTADO DO RIO GRANDE DO SUL S.A.");
  ShowForm();
  auto* shown = Widget<QLineEdit>("E_Nome");
  EXPECT_EQ(shown->cursorPosition(), 0);
  EXPECT_EQ(shown->geometry(), QRect(10, 10, 60, 21));
  EXPECT_FALSE(shown->geometry().intersects(Widget("E_Depois")->geometry()));
}

TEST_F(WindowsTest, AButtonWithoutCaptionTellsItsHintWhereHintsAreShown) {
  auto* panel = Place<TPanel>(form.get(), form.get(), "P_Botoes", alLeft);
  panel->SetWidth(31);
  panel->SetShowHint(true);
  auto* add = Place<TSpeedButton>(panel, form.get(), "B_Adiciona");
  add->SetBounds(4, 4, 23, 22);
  add->SetHint("Inclui Itens Vinculados");
  auto* quiet = Place<TSpeedButton>(form.get(), form.get(), "B_Calado");
  quiet->SetBounds(40, 4, 23, 22);
  quiet->SetHint("Não mostrada");
  ShowForm();
  EXPECT_EQ(Widget("B_Adiciona")->toolTip().toStdString(), "Inclui Itens Vinculados");
  EXPECT_TRUE(Widget("B_Calado")->toolTip().isEmpty());
}

// The check over toy windows, one fault each; a sound window first.
struct CheckCase {
  const char* name;
  void (*spoil)(TForm& form, TPageControl& pages);
  std::vector<std::string> expected;
};

template <class T>
T* At(TWinControl* parent, TForm& owner, const char* name, int left, int top, int width,
      int height) {
  auto* control = Place<T>(parent, &owner, name);
  control->SetBounds(left, top, width, height);
  return control;
}

const CheckCase kChecks[] = {
    {"a sound window", [](TForm&, TPageControl&) {}, {}},
    {"a control of no size",
     [](TForm& f, TPageControl&) { At<TButton>(&f, f, "B_Zero", 10, 10, 0, 0); },
     {"layout F_Toy: B_Zero has no area (0×0) on F_Toy"}},
    {"a control past its parent's edge",
     [](TForm& f, TPageControl&) {
       At<TButton>(&f, f, "B_Fora", 380, 10, 60, 25)->SetCaption("Fora");
     },
     {"layout F_Toy: B_Fora lies outside the client area (380,10 60×25 in 400×300) on F_Toy"}},
    {"two siblings on one place",
     [](TForm& f, TPageControl&) {
       At<TButton>(&f, f, "B_Um", 10, 10, 60, 25)->SetCaption("Um");
       At<TButton>(&f, f, "B_Dois", 40, 20, 60, 25)->SetCaption("Dois");
     },
     {"layout F_Toy: B_Um overlaps B_Dois on F_Toy"}},
    {"a tab without caption",
     [](TForm& f, TPageControl& pages) {
       auto* sheet = Create<TTabSheet>(&f);
       sheet->SetName("TS_Vazia");
       sheet->SetPageControl(&pages);
     },
     {"layout F_Toy: TS_Vazia is a tab without caption on PC_Abas"}},
    {"a data edit without a label",
     [](TForm& f, TPageControl&) { At<TDBEdit>(&f, f, "E_Solto", 200, 10, 80, 21); },
     {"layout F_Toy: E_Solto has no label on F_Toy"}},
    {"a control grid's edit beside its row's caption",
     [](TForm& f, TPageControl&) {
       auto* grade = At<TDBCtrlGrid>(&f, f, "G_Campos", 200, 10, 190, 80);
       At<TDBText>(grade, f, "T_Campo", 4, 4, 80, 17);
       At<TDBEdit>(grade, f, "E_Valor", 90, 2, 90, 21);
     },
     {}},
    {"a radio group too low for its items",
     [](TForm& f, TPageControl&) {
       auto* group = At<TRadioGroup>(&f, f, "RG_Baixo", 200, 10, 150, 30);
       group->SetCaption("Classe");
       group->Items().Add("Adiantamento");
       group->Items().Add("Saldo");
     },
     {"layout F_Toy: RG_Baixo does not fit its item \"Adiantamento\" on F_Toy",
      "layout F_Toy: RG_Baixo does not fit its item \"Saldo\" on F_Toy"}},
    {"a button with neither caption nor picture",
     [](TForm& f, TPageControl&) {
       At<TSpeedButton>(&f, f, "B_Mudo", 200, 10, 23, 22)->SetHint("Pesquisa");
       At<TSpeedButton>(&f, f, "B_Figura", 230, 10, 23, 22)->Glyph().LoadFromBytes({1, 2, 3});
       At<TSpeedButton>(&f, f, "B_Texto", 260, 10, 60, 22)->SetCaption("Texto");
     },
     {"layout F_Toy: B_Mudo is a button with neither caption nor picture on F_Toy"}},
};

TEST_F(WindowsTest, TheLayoutCheckNamesWhatAPersonWouldMiss) {
  for (const auto& c : kChecks) {
    SCOPED_TRACE(c.name);
    Owned<TForm> toy = CreateOwned<TForm>();
    toy->SetName("F_Toy");
    toy->SetBounds(0, 0, 400, 300);
    // A labelled edit, and a page control whose sheet (given no size) holds
    // a grid aligned to fill it.
    At<TLabel>(toy.get(), *toy, "L_Nome", 10, 60, 0, 0)->SetCaption("Nome");
    At<TDBEdit>(toy.get(), *toy, "E_Nome", 10, 76, 120, 21);
    auto* pages = At<TPageControl>(toy.get(), *toy, "PC_Abas", 0, 120, 400, 180);
    auto* sheet = Create<TTabSheet>(toy.get());
    sheet->SetName("TS_Itens");
    sheet->SetCaption("Itens");
    sheet->SetPageControl(pages);
    Place<TMemo>(sheet, toy.get(), "M_Itens", alClient);
    c.spoil(*toy, *pages);
    EXPECT_EQ(ui_qt::LayoutProblems(*toy), c.expected);
  }
}

}  // namespace
}  // namespace zumar
