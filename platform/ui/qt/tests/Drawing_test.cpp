// Controls the windows draw themselves: tool bars laid out by their button
// size, shapes, pictures, the data navigator and the main menu.

#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>

#include "platform/db/TField.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ShortCuts.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ThemeIcons.h"
#include "platform/ui/qt/tests/WindowsFixture.h"
#include "tests/MemDataSet.h"

namespace zumar {
namespace {

using testing_ui::TMemDataSet;
using testing_ui::WindowsTest;

// The form owns the control even when it sits inside a tool bar or a tab sheet, so owner and
// parent are passed apart. The name is what Widget() looks the drawn widget up by, so each control
// of a test gets its own.
template <class T>
T* Place(TWinControl* parent, TForm* owner, const char* name) {
  auto* control = Create<T>(owner);
  control->SetName(name);
  control->SetParent(parent);
  return control;
}

TEST_F(WindowsTest, ToolButtonsStandSideBySideAsWideAsTheBarsButtonWidth) {
  auto* bar = Place<TToolBar>(form.get(), form.get(), "ToolBar1");
  bar->SetAlign(alTop);
  bar->SetHeight(34);
  bar->SetButtonWidth(60);
  bar->SetButtonHeight(30);
  Place<TToolButton>(bar, form.get(), "B_OK")->SetCaption("&OK");
  auto* divider = Place<TToolButton>(bar, form.get(), "Divisor");
  divider->SetStyle(TToolButtonStyle::tbsDivider);
  divider->SetWidth(8);
  Place<TToolButton>(bar, form.get(), "B_Cancela")->SetCaption("&Cancela");
  ShowForm();
  // Each left edge is the sum of the widths before it: 0, then 60, then 60 + 8 = 68. The divider
  // keeps its own width of 8, and all three take the button height of 30 rather than the bar's 34.
  EXPECT_EQ(Widget("B_OK")->geometry(), QRect(0, 0, 60, 30));
  EXPECT_EQ(Widget("Divisor")->geometry(), QRect(60, 0, 8, 30));
  EXPECT_EQ(Widget("B_Cancela")->geometry(), QRect(68, 0, 60, 30));
}

TEST_F(WindowsTest, AToolBarLeavesOutAButtonWithNeitherCaptionNorPicture) {
  auto* bar = Place<TToolBar>(form.get(), form.get(), "ToolBar1");
  bar->SetAlign(alTop);
  bar->SetButtonWidth(60);
  auto* novo = Place<TSpeedButton>(bar, form.get(), "B_Novo");
  novo->SetCaption("&Novo");
  novo->SetWidth(60);
  Place<TToolButton>(bar, form.get(), "ToolButton1");  // no caption, no picture
  Place<TSpeedButton>(bar, form.get(), "B_Vazio");
  auto* grava = Place<TSpeedButton>(bar, form.get(), "B_Grava");
  grava->SetCaption("&Grava");
  grava->SetLeft(60);
  ShowForm();
  EXPECT_FALSE(Widget("ToolButton1")->isVisible());
  EXPECT_FALSE(Widget("B_Vazio")->isVisible());
  // The left edge of 60 expected for B_Grava is the width of B_Novo alone, so the two empty
  // buttons must take no room between them.
  EXPECT_EQ(Widget("B_Novo")->geometry().left(), 0);
  EXPECT_EQ(Widget("B_Grava")->geometry().left(), 60);
}

// A button without caption shows its picture, an icon of the theme, and
// keeps its hint.
TEST_F(WindowsTest, AButtonWithoutCaptionShowsItsThemePicture) {
  // Only the form is told to show hints. The tooltip checked below therefore depends on the form's
  // setting reaching the button.
  form->SetShowHint(true);
  auto* busca = Place<TSpeedButton>(form.get(), form.get(), "B_Busca");
  busca->SetBounds(10, 10, 23, 22);
  busca->SetHint("Pesquisa");
  busca->Glyph().LoadFromBytes(ThemeIcon("edit-find"));
  // Stops the test here when the icon could not be loaded, because the icon and pixel checks below
  // would then fail for a reason outside the button.
  ASSERT_FALSE(busca->Glyph().Empty()) << "the Breeze icon theme is not installed";
  ShowForm();
  auto* botao = Widget<QPushButton>("B_Busca");
  ASSERT_NE(botao, nullptr);
  EXPECT_FALSE(botao->icon().isNull());
  EXPECT_EQ(botao->toolTip().toStdString(), "Pesquisa");
  // The picture is drawn: the button holds the icon's strokes, darker than
  // its face.
  const QImage imagem = botao->grab().toImage();
  // The face is sampled three pixels from the left edge at half height, away from a centred icon.
  // The limit is relative to it: with a face of 240, pixels below 180 count as strokes. This
  // relies on a light face, as one under 60 would leave nothing to count.
  const int face = imagem.pixelColor(3, imagem.height() / 2).lightness();
  int tinta = 0;
  for (int y = 0; y < imagem.height(); ++y)
    for (int x = 0; x < imagem.width(); ++x)
      if (imagem.pixelColor(x, y).lightness() < face - 60) ++tinta;
  EXPECT_GT(tinta, 10);
}

// The divider is 8 pixels wide, so x = 3 is just left of its middle, where the line is expected.
// The colour comes from the widget's own palette, so the check follows the style in use.
TEST_F(WindowsTest, ADividerOfAToolBarIsALineBetweenItsButtons) {
  auto* bar = Place<TToolBar>(form.get(), form.get(), "ToolBar1");
  bar->SetAlign(alTop);
  auto* divider = Place<TToolButton>(bar, form.get(), "Divisor");
  divider->SetStyle(TToolButtonStyle::tbsDivider);
  divider->SetWidth(8);
  ShowForm();
  QWidget* drawn = Widget("Divisor");
  EXPECT_FALSE(drawn->inherits("QAbstractButton"));
  EXPECT_EQ(drawn->grab().toImage().pixel(3, 10), drawn->palette().color(QPalette::Dark).rgb());
}

// One run of the bevel test. The name ends up in the test's name, and the point is given in the
// bevel's own coordinates, within 100 by 10 pixels.
struct BevelCase {
  const char* name;
  TBevelShape shape;
  QPoint shadow;  // a point of its sunken line
};

// Adding the parameter to the window fixture lets GetParam() give the case, and every case gets a
// fresh fixture and form.
class BevelWindowsTest : public WindowsTest, public ::testing::WithParamInterface<BevelCase> {};

TEST_P(BevelWindowsTest, ABevelDrawsTheLinesOfItsShape) {
  auto* bevel = Place<TBevel>(form.get(), form.get(), "Bevel_Panel");
  bevel->SetBounds(0, 0, 100, 10);
  bevel->SetShape(GetParam().shape);
  ShowForm();
  QWidget* drawn = Widget("Bevel_Panel");
  const QImage picture = drawn->grab().toImage();
  const QRgb dark = drawn->palette().color(QPalette::Dark).rgb();
  EXPECT_EQ(picture.pixel(GetParam().shadow), dark);
  // The middle of the bevel lies off all the edges, so a shape that filled its whole area with the
  // dark colour would fail here.
  EXPECT_NE(picture.pixel(50, 5), dark);
}

// With a size of 100 by 10 the last row is 9 and the last column 99. The dark line is expected one
// pixel inside those edges, at row 8 and column 98, but on the edge itself at the top and left.
// GoogleTest wants the names from the lambda unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Bevels, BevelWindowsTest,
    ::testing::Values(BevelCase{"box", TBevelShape::bsBox, {50, 0}},
                      BevelCase{"top_line", TBevelShape::bsTopLine, {50, 0}},
                      BevelCase{"bottom_line", TBevelShape::bsBottomLine, {50, 8}},
                      BevelCase{"left_line", TBevelShape::bsLeftLine, {0, 5}},
                      BevelCase{"right_line", TBevelShape::bsRightLine, {98, 5}}),
    [](const auto& info) { return std::string(info.param.name); });

struct ShapeCase {
  const char* name;
  TShapeType shape;
  bool corner_filled;  // a round figure leaves its corners to the window
};

class ShapeWindowsTest : public WindowsTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(ShapeWindowsTest, AShapeIsDrawnInItsBrushAndPen) {
  auto* shape = Place<TShape>(form.get(), form.get(), "ShapePadrao");
  shape->SetBounds(8, 8, 40, 40);
  shape->SetShape(GetParam().shape);
  shape->SetBrushColor(clLime);
  shape->SetPenColor(clBlue);
  ShowForm();
  const QImage drawn = Widget("ShapePadrao")->grab().toImage();
  // In a figure of 40 by 40, (20, 20) is the centre and (0, 20) the middle of the left edge, which
  // all four shapes touch. For the round ones (2, 2) lies about 25 pixels from the centre, beyond
  // the radius of 20, so the brush must not reach it.
  EXPECT_EQ(drawn.pixelColor(20, 20), QColor(Qt::green));
  EXPECT_EQ(drawn.pixelColor(0, 20), QColor(Qt::blue));
  EXPECT_EQ(drawn.pixelColor(2, 2) == QColor(Qt::green), GetParam().corner_filled);
}

// The bounds are square, so square and circle must give the same results here as rectangle and
// ellipse.
INSTANTIATE_TEST_SUITE_P(Shapes, ShapeWindowsTest,
                         ::testing::Values(ShapeCase{"rectangle", TShapeType::stRectangle, true},
                                           ShapeCase{"square", TShapeType::stSquare, true},
                                           ShapeCase{"ellipse", TShapeType::stEllipse, false},
                                           ShapeCase{"circle", TShapeType::stCircle, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A lamp whose state the test sets.
class TLampada : public TCustomLed {
 public:
  using TCustomLed::TCustomLed;
  // Reads the field at each call, so a test can switch the lamp after the form is shown.
  bool Lit() const override { return lit; }
  bool lit = false;

 protected:
  // This text is expected as the widget's tooltip, which lets the test see that the words change
  // together with the light.
  std::string GetText() const override { return lit ? "aceso" : "apagado"; }
};

TEST_F(WindowsTest, ALampIsARoundLightInItsColourWhileLitAndDarkWhileOff) {
  auto* lampada = Place<TLampada>(form.get(), form.get(), "Lampada");
  lampada->SetBounds(8, 8, 16, 16);
  ShowForm();
  QWidget* widget = Widget("Lampada");
  ASSERT_NE(widget, nullptr);
  EXPECT_EQ(widget->size(), QSize(16, 16));
  const QColor apagada = widget->grab().toImage().pixelColor(8, 8);
  EXPECT_NE(apagada, QColor(Qt::green));
  // Pure green has a lightness of 127, so a bound of 100 rules out a lamp that is still fully lit
  // while allowing any dark shade.
  EXPECT_LT(apagada.lightness(), 100);
  EXPECT_EQ(widget->toolTip(), "apagado");

  // Setting a plain field announces nothing. RefreshWindows() carries the new state to the widget,
  // and processEvents() handles what is still pending before the picture is taken.
  lampada->lit = true;
  ui_qt::RefreshWindows();
  QApplication::processEvents();
  const QImage acesa = widget->grab().toImage();
  // Pixel (8, 8) is the middle of the lamp. Pixel (1, 1) is about 9.9 away from it, outside a
  // radius of 8.
  EXPECT_EQ(acesa.pixelColor(8, 8), QColor(Qt::green));
  // Round: the corners are the window's.
  EXPECT_NE(acesa.pixelColor(1, 1), QColor(Qt::green));
  EXPECT_EQ(widget->toolTip(), "aceso");
}

// Encodes a plain red picture in memory, so the image test needs no file. The buffer writes into
// the byte array and has to be open before save() can use it.
std::vector<std::uint8_t> PngOf(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::red);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return {bytes.begin(), bytes.end()};
}

TEST_F(WindowsTest, ALabelIsWrittenInItsFontsColour) {
  auto* label = Place<TLabel>(form.get(), form.get(), "lbEstorno");
  label->SetBounds(8, 8, 80, 16);
  label->SetCaption("Estorno");
  label->Font().Color = clRed;
  ShowForm();
  const QImage picture = Widget("lbEstorno")->grab().toImage();
  int red = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) {
      const QColor c = picture.pixelColor(x, y);
      // Smoothed letters blend red into the background, so few pixels are pure red. The limits
      // accept strong reds and reject a light background, whose green and blue are high.
      if (c.red() > 150 && c.green() < 90 && c.blue() < 90) ++red;
    }
  EXPECT_GT(red, 10);
}

TEST_F(WindowsTest, AHeaderAlignedToTheTopClearsThePagesAndAGroupFillsItsPage) {
  form->SetBounds(0, 0, 600, 400);
  auto* header = Place<TPanel>(form.get(), form.get(), "Panel1");
  // The top of 37 gives way to the alignment: the drawn header is expected at 0.
  header->SetBounds(0, 37, 600, 150);
  header->SetAlign(alTop);
  auto* pages = Place<TPageControl>(form.get(), form.get(), "PageControl1");
  pages->SetAlign(alClient);
  auto* sheet = Create<TTabSheet>(form.get());
  sheet->SetName("TabSheet6");
  // A sheet joins its pages through SetPageControl() instead of SetParent(), which is why Place()
  // is not used for it.
  sheet->SetPageControl(pages);
  auto* group = Place<TGroupBox>(sheet, form.get(), "gbNotaEntrada");
  group->SetCaption("Nota Entrada");
  group->SetAlign(alClient);
  ShowForm();
  QWidget* drawnHeader = Widget("Panel1");
  QWidget* drawnPages = Widget("PageControl1");
  ASSERT_TRUE(drawnHeader && drawnPages);
  EXPECT_EQ(drawnHeader->geometry().top(), 0);
  // QRect::bottom() is the last row inside the rectangle: a header 150 high at 0 ends at 149, so
  // pages starting at 150 pass.
  EXPECT_LE(drawnHeader->geometry().bottom(), drawnPages->geometry().top());
  QWidget* drawnSheet = Widget("TabSheet6");
  QWidget* drawnGroup = Widget("gbNotaEntrada");
  ASSERT_TRUE(drawnSheet && drawnGroup);
  // The 8 pixels leave room for frames and margins around the group.
  EXPECT_GT(drawnGroup->width(), drawnSheet->width() - 8);
  EXPECT_GT(drawnGroup->height(), drawnSheet->height() - 8);
}

TEST_F(WindowsTest, AnImageShowsItsPictureAndStretchedFillsItsPlace) {
  auto* plain = Place<TImage>(form.get(), form.get(), "Image1");
  plain->SetBounds(0, 0, 100, 80);
  plain->Picture().LoadFromBytes(PngOf(10, 8));
  auto* stretched = Place<TImage>(form.get(), form.get(), "Image2");
  stretched->SetBounds(100, 0, 100, 80);
  stretched->Picture().LoadFromBytes(PngOf(10, 8));
  stretched->SetStretch(true);
  Place<TImage>(form.get(), form.get(), "Image3")->SetBounds(200, 0, 10, 10);
  ShowForm();
  auto* image = Widget<QLabel>("Image1");
  // The label is 100 by 80, yet its pixmap keeps the picture's own 10 by 8. Stretching is left to
  // QLabel's scaled contents, so that flag is what tells the two images apart.
  EXPECT_EQ(image->pixmap().size(), QSize(10, 8));
  EXPECT_FALSE(image->hasScaledContents());
  EXPECT_TRUE(Widget<QLabel>("Image2")->hasScaledContents());
  EXPECT_TRUE(Widget<QLabel>("Image3")->pixmap().isNull());
}

// Puts a navigator over three records. Opening the dataset leaves it on record 1, from which the
// tests count their moves.
class NavigatorWindowsTest : public WindowsTest {
 public:
  NavigatorWindowsTest() : data({{"VALOR", ftFloat}}, {{1.0}, {2.0}, {3.0}}), source(&data) {}
  void SetUp() override {
    WindowsTest::SetUp();
    data.Open();
    navigator = Place<TDBNavigator>(form.get(), form.get(), "DBNavigator1");
    navigator->SetBounds(0, 0, 240, 25);
    navigator->SetDataSource(&source);
  }
  // The navigator's buttons are named after it, with the number of the TNavigateBtn value behind
  // an underscore. Call this after ShowForm(), since the widget found is used without a check.
  static void Press(int button) {
    Widget<QToolButton>("DBNavigator1_" + std::to_string(button))->click();
  }
  // The source is built with the address of the dataset, and members are constructed in the order
  // declared, so data stays before source.
  TMemDataSet data;
  TDataSource source;
  TDBNavigator* navigator = nullptr;
};

TEST_F(NavigatorWindowsTest, ItsButtonsMoveThroughTheDataset) {
  ShowForm();
  Press(static_cast<int>(TNavigateBtn::nbNext));
  EXPECT_EQ(data.RecNo(), 2);
  Press(static_cast<int>(TNavigateBtn::nbLast));
  EXPECT_EQ(data.RecNo(), 3);
  Press(static_cast<int>(TNavigateBtn::nbFirst));
  EXPECT_EQ(data.RecNo(), 1);
}

TEST_F(NavigatorWindowsTest, ADisabledNavigatorMovesNothing) {
  navigator->SetEnabled(false);
  ShowForm();
  // QAbstractButton::click() does nothing on a disabled button, so the record stays at 1 when the
  // navigator's state reaches its buttons.
  Press(static_cast<int>(TNavigateBtn::nbNext));
  EXPECT_EQ(data.RecNo(), 1);
}

// Builds a form with two menus, of which only the first has a line, and an edit in the form's top
// left corner. Tests may still change the items before ShowForm().
class MainMenuWindowsTest : public WindowsTest {
 public:
  void SetUp() override {
    WindowsTest::SetUp();
    form->SetName("F_Menu");
    form->SetBounds(0, 0, 300, 200);
    auto* menu = Create<TMainMenu>(form.get());
    auto* file = Create<TMenuItem>(form.get());
    file->SetCaption("&Arquivo");
    menu->Items()->Add(file);
    close = Create<TMenuItem>(form.get());
    close->SetCaption("&Sair");
    close->SetShortCut(ShortCut('S', ssCtrl));
    // The handler counts its calls in the fixture, so a test can tell one run from none or two.
    close->OnClick = [this](TObject*) { ++closes; };
    file->Add(close);
    auto* help = Create<TMenuItem>(form.get());
    help->SetCaption("Aj&uda");
    menu->Items()->Add(help);
    form->SetMenu(menu);
    Place<TEdit>(form.get(), form.get(), "E_Nome")->SetBounds(0, 0, 100, 21);
  }
  TMenuItem* close = nullptr;
  int closes = 0;
};

TEST_F(MainMenuWindowsTest, TheMenuBarShowsTheMenusAndTheirLinesWithShortcuts) {
  ShowForm();
  auto* bar = Widget<QMenuBar>("MenuBar");
  ASSERT_NE(bar, nullptr);
  QStringList menus;
  for (QAction* action : bar->actions()) menus << action->text();
  EXPECT_EQ(menus, (QStringList{"&Arquivo", "Aj&uda"}));
  ASSERT_NE(bar->actions().value(0)->menu(), nullptr);
  // Qt shows what follows the tab in an action's text as its shortcut, so caption and key are
  // checked as one string.
  EXPECT_EQ(bar->actions().value(0)->menu()->actions().value(0)->text().toStdString(),
            "&Sair\tCtrl+S");
}

TEST_F(MainMenuWindowsTest, ALineChosenRunsItsItem) {
  ShowForm();
  // Triggering the action stands for choosing the line, without opening the menu on the screen.
  Widget<QMenuBar>("MenuBar")->actions().value(0)->menu()->actions().value(0)->trigger();
  QApplication::processEvents();
  EXPECT_EQ(closes, 1);
}

TEST_F(MainMenuWindowsTest, TheControlsStandBelowTheBarAndTheWindowGrowsByIt) {
  ShowForm();
  const int bar = Widget<QMenuBar>("MenuBar")->height();
  QWidget* window = Widget("F_Menu");
  // The edit was placed at (0, 0) of the form, so in the window it must start right under the bar.
  // The form's 200 rows stay whole: a bar of 22 would make the window 222 high.
  EXPECT_EQ(Widget("E_Nome")->mapTo(window, QPoint(0, 0)), QPoint(0, bar));
  EXPECT_EQ(window->size(), QSize(300, 200 + bar));
}

TEST_F(MainMenuWindowsTest, AHiddenLineLeavesTheMenu) {
  close->SetVisible(false);
  ShowForm();
  // The hidden item is the only line of its menu, so no empty drop-down may remain, while the
  // title itself stays in the bar.
  EXPECT_TRUE(Widget<QMenuBar>("MenuBar")->actions().value(0)->menu() == nullptr);
}

}  // namespace
}  // namespace zumar
