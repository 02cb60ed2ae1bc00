#include "platform/ui/qt/Adapters.h"

#include <iterator>

#include "platform/ui/ComCtrls.h"
#include "platform/ui/CxEditors.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DrawsItself.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Grids.h"
#include "platform/ui/Mask.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/qt/CtrlGridRows.h"

namespace zumar::ui_qt {
namespace {

using kit::Kind;
using kit::Look;

template <class T>
bool IsA(const TControl& control) {
  return control.Is<T>();
}

template <class T>
const T& Of(const TControl& control) {
  return *As<T>(&control);
}

void Nothing(const TControl&, Look&) {}

// A label's "&" marks the letter of its shortcut, "&&" stands for "&"; a
// data label shows its field's text as it is.
std::string WithoutAccelerator(const std::string& text) {
  std::string shown;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '&' && i + 1 < text.size()) ++i;
    shown += text[i];
  }
  return shown;
}

void FillLabel(const TControl& c, Look& look) {
  const auto& label = Of<TCustomLabel>(c);
  if (!c.Is<TDBText>()) look.text = WithoutAccelerator(look.text);
  look.auto_size = label.AutoSize();
  look.align = AlignOf(label.Alignment());
}

void FillForm(const TControl& c, Look& look) {
  look.modal = Of<TCustomForm>(c).Modal();
}

void FillEdit(const TControl& c, Look& look) {
  const auto& edit = Of<TCustomEdit>(c);
  look.read_only = edit.ReadOnly();
  look.password = edit.PasswordChar() != 0;
  if (const auto* masked = As<TCustomMaskEdit>(&c); masked != nullptr && masked->IsMasked())
    look.text = masked->EditText();
}

void FillMemo(const TControl& c, Look& look) {
  look.read_only = Of<TCustomMemo>(c).ReadOnly();
}

void FillSpeedButton(const TControl& c, Look& look) {
  auto& button = const_cast<TSpeedButton&>(Of<TSpeedButton>(c));
  look.index = button.GroupIndex() != 0 ? (button.Down() ? 1 : 0) : -1;
  if (!button.Glyph().Empty()) look.picture = &button.Glyph().Data();
}

void FillButton(const TControl& c, Look& look) {
  if (auto* bit = const_cast<TBitBtn*>(As<TBitBtn>(&c)); bit != nullptr && !bit->Glyph().Empty())
    look.picture = &bit->Glyph().Data();
}

void FillCheckBox(const TControl& c, Look& look) {
  look.index = static_cast<int>(Of<TCustomCheckBox>(c).State());
}

void FillRadioButton(const TControl& c, Look& look) {
  look.index = Of<TRadioButton>(c).Checked() ? 1 : 0;
}

void FillRadioGroup(const TControl& c, Look& look) {
  const auto& group = Of<TCustomRadioGroup>(c);
  look.items = group.Items().Items();
  look.index = group.ItemIndex();
  look.columns = group.Columns();
}

void FillComboBox(const TControl& c, Look& look) {
  const auto& combo = Of<TCustomComboBox>(c);
  look.items = combo.Items().Items();
  look.index = combo.ItemIndex();
  look.read_only = combo.ReadOnly();
  look.editable = combo.Typeable();
}

void FillLookupCombo(const TControl& c, Look& look) {
  const auto& combo = Of<TDBLookupComboBox>(c);
  look.text = combo.ListText();
  look.read_only = combo.ReadOnly();
}

void FillListBox(const TControl& c, Look& look) {
  const auto& list = Of<TCustomListBox>(c);
  look.items = list.Items().Items();
  look.index = list.ItemIndex();
}

void FillPageControl(const TControl& c, Look& look) {
  look.index = Of<TPageControl>(c).ActivePageIndex();
}

void FillTabSheet(const TControl& c, Look& look) {
  const auto& sheet = Of<TTabSheet>(c);
  look.visible = sheet.TabVisible();
  look.index = sheet.PageIndex();
}

// In the order of TShapeType.
constexpr kit::ShapeKind kShapes[] = {kit::ShapeKind::Rectangle, kit::ShapeKind::Square,
                                      kit::ShapeKind::RoundRect, kit::ShapeKind::RoundSquare,
                                      kit::ShapeKind::Ellipse,   kit::ShapeKind::Circle};

void FillShape(const TControl& c, Look& look) {
  const auto& shape = Of<TShape>(c);
  look.shape = kShapes[static_cast<std::size_t>(shape.Shape())];
  look.color = Rgb(shape.BrushColor());
  look.pen_color = Rgb(shape.PenColor());
}

// A lamp is a circle in its colour while lit and dark while off; hovering it
// reads its state.
constexpr std::uint32_t kLedOff = 0x3C4A3C;
constexpr std::uint32_t kLedRim = 0x303030;

void FillLed(const TControl& c, Look& look) {
  const auto& led = Of<TCustomLed>(c);
  look.shape = kit::ShapeKind::Circle;
  look.color = led.Lit() ? Rgb(led.LitColor()) : kLedOff;
  look.pen_color = kLedRim;
  look.hint = look.text;
}

// In the order of TBevelShape.
constexpr kit::BevelKind kBevels[] = {kit::BevelKind::Box,      kit::BevelKind::Frame,
                                      kit::BevelKind::TopLine,  kit::BevelKind::BottomLine,
                                      kit::BevelKind::LeftLine, kit::BevelKind::RightLine,
                                      kit::BevelKind::Spacer};

void FillBevel(const TControl& c, Look& look) {
  const auto& bevel = Of<TBevel>(c);
  look.bevel = kBevels[static_cast<std::size_t>(bevel.Shape())];
  look.raised = bevel.Style() == TBevelStyle::bsRaised;
}

bool IsToolSeparator(const TControl& c) {
  const auto* button = As<TToolButton>(&c);
  return button != nullptr && (button->Style() == TToolButtonStyle::tbsSeparator ||
                               button->Style() == TToolButtonStyle::tbsDivider);
}

void FillToolSeparator(const TControl& c, Look& look) {
  look.bevel = Of<TToolButton>(c).Style() == TToolButtonStyle::tbsDivider ? kit::BevelKind::Divider
                                                                          : kit::BevelKind::Spacer;
}

// A caption in the middle of a panel would stand behind the controls it
// holds: a panel with controls shows it on its top edge, as a group's title.
void FillPanel(const TControl& c, Look& look) {
  look.text_top = Of<TCustomPanel>(c).ControlCount() > 0;
}

void FillImage(const TControl& c, Look& look) {
  const auto& image = Of<TImage>(c);
  if (!image.Picture().Empty()) look.picture = &image.Picture().Data();
  look.stretch = image.Stretch();
  look.center = image.Center();
  look.proportional = image.Proportional();
}

void FillCxEdit(const TControl& c, Look& look) {
  look.read_only = Of<TcxCustomEdit>(c).ReadOnly();
}

void FillCxCheckBox(const TControl& c, Look& look) {
  look.index = Of<TcxCustomCheckBox>(c).Checked() ? 1 : 0;
  look.read_only = Of<TcxCustomCheckBox>(c).ReadOnly();
}

void FillCxRadioGroup(const TControl& c, Look& look) {
  auto& group = const_cast<TcxCustomRadioGroup&>(Of<TcxCustomRadioGroup>(c));
  for (const auto& item : group.Properties.Items) look.items.push_back(item.Caption);
  look.index = group.ItemIndex();
  look.columns = group.Properties.Columns;
}

void FillCxComboBox(const TControl& c, Look& look) {
  auto& combo = const_cast<TcxCustomComboBox&>(Of<TcxCustomComboBox>(c));
  look.items = combo.Properties.Items.Items();
  look.index = combo.ItemIndex();
  look.editable = !combo.ReadOnly() && !combo.Properties.DropDownListStyle;
}

bool DrawsItself(const TControl& c) {
  return dynamic_cast<const IDrawsItself*>(&c) != nullptr;
}

// The most derived classes first: the first entry that matches draws.
const Adapter kAdapters[] = {
    {"form", IsA<TCustomForm>, Kind::Window, FillForm},
    {"memo", IsA<TCustomMemo>, Kind::Memo, FillMemo},
    {"edit", IsA<TCustomEdit>, Kind::Edit, FillEdit},
    {"label", IsA<TCustomLabel>, Kind::Label, FillLabel},
    {"speed button", IsA<TSpeedButton>, Kind::Button, FillSpeedButton},
    {"tool separator", IsToolSeparator, Kind::Bevel, FillToolSeparator},
    {"tool button", IsA<TToolButton>, Kind::Button, Nothing},
    {"button", IsA<TButton>, Kind::Button, FillButton},
    {"check box", IsA<TCustomCheckBox>, Kind::CheckBox, FillCheckBox},
    {"radio button", IsA<TRadioButton>, Kind::RadioButton, FillRadioButton},
    {"radio group", IsA<TCustomRadioGroup>, Kind::RadioGroup, FillRadioGroup},
    {"group box", IsA<TCustomGroupBox>, Kind::GroupBox, Nothing},
    {"combo box", IsA<TCustomComboBox>, Kind::ComboBox, FillComboBox},
    {"lookup combo box", IsA<TDBLookupComboBox>, Kind::ComboBox, FillLookupCombo},
    {"list box", IsA<TCustomListBox>, Kind::ListBox, FillListBox},
    {"page control", IsA<TPageControl>, Kind::PageControl, FillPageControl},
    {"tab sheet", IsA<TTabSheet>, Kind::TabSheet, FillTabSheet},
    {"data grid", IsA<TDBGrid>, Kind::Grid, Nothing},
    {"grid view", IsA<TcxGrid>, Kind::Grid, Nothing},
    {"control grid", IsA<TDBCtrlGrid>, Kind::Grid, Nothing},
    {"cx check box", IsA<TcxCustomCheckBox>, Kind::CheckBox, FillCxCheckBox},
    {"cx radio group", IsA<TcxCustomRadioGroup>, Kind::RadioGroup, FillCxRadioGroup},
    {"cx combo box", IsA<TcxCustomComboBox>, Kind::ComboBox, FillCxComboBox},
    {"cx memo", IsA<TcxCustomMemo>, Kind::Memo, FillCxEdit},
    {"cx edit", IsA<TcxCustomEdit>, Kind::Edit, FillCxEdit},
    {"bevel", IsA<TBevel>, Kind::Bevel, FillBevel},
    {"shape", IsA<TShape>, Kind::Shape, FillShape},
    {"led", IsA<TCustomLed>, Kind::Shape, FillLed},
    {"image", IsA<TImage>, Kind::Image, FillImage},
    // Its picture is asked for once the windows have placed it (Renderer).
    {"drawn", DrawsItself, Kind::Image, Nothing},
    {"db navigator", IsA<TDBNavigator>, Kind::Navigator, Nothing},
    {"panel", IsA<TCustomPanel>, Kind::Panel, FillPanel},
    {"tool bar", IsA<TToolBar>, Kind::Panel, Nothing},
};
// Any other windowed control is drawn as a plain container.
const Adapter kContainer{"container", IsA<TWinControl>, Kind::GroupBox, Nothing};
const Adapter kPlain{"graphic", IsA<TControl>, Kind::Label, Nothing};

// The classic theme the screens were drawn with.
constexpr std::uint32_t kSystemColours[] = {
    0xC8C8C8, 0x000000, 0x99B4D1, 0xBFCDDB, 0xF0F0F0, 0xFFFFFF, 0x646464, 0x000000, 0x000000,
    0x000000, 0xB4B4B4, 0xF4F7FC, 0xABABAB, 0x0078D7, 0xFFFFFF, 0xF0F0F0, 0xA0A0A0, 0x6D6D6D,
    0x000000, 0x000000, 0xFFFFFF, 0x696969, 0xE3E3E3, 0x000000, 0xFFFFE1,
};

}  // namespace

const Adapter& AdapterFor(const TControl& control) {
  for (const auto& adapter : kAdapters)
    if (adapter.matches(control)) return adapter;
  return control.Is<TWinControl>() ? kContainer : kPlain;
}

kit::Align AlignOf(TAlignment alignment) {
  switch (alignment) {
    case taRightJustify:
      return kit::Align::Right;
    case taCenter:
      return kit::Align::Center;
    case taLeftJustify:
      break;
  }
  return kit::Align::Left;
}

std::uint32_t Rgb(TColor colour) {
  if (IsSystemColor(colour)) {
    const unsigned index = static_cast<unsigned>(colour) & 0xFF;
    return index < std::size(kSystemColours) ? kSystemColours[index] : 0xF0F0F0;
  }
  const auto bgr = static_cast<std::uint32_t>(colour);
  return ((bgr & 0xFF) << 16) | (bgr & 0xFF00) | ((bgr >> 16) & 0xFF);
}

Look LookOf(const TControl& control, const Adapter& adapter) {
  Look look;
  look.left = control.Left();
  look.top = control.Top();
  look.width = control.Width();
  look.height = control.Height();
  look.visible = control.Visible();
  look.enabled = control.Enabled();
  look.text = control.Text();
  look.focusable = control.Is<TWinControl>();
  // A hint shows where the control or one of its parents asks for hints.
  for (const TControl* c = &control; c != nullptr && look.hint.empty(); c = c->Parent())
    if (c->ShowHint()) look.hint = control.Hint();
  look.color = Rgb(control.Color());
  look.font_color = Rgb(control.Font().Color);
  look.font_size = control.Font().Size;
  look.bold = Has(control.Font().Style, fsBold);
  look.italic = Has(control.Font().Style, fsItalic);
  adapter.fill(control, look);
  OnCtrlGridPanel(control, look);
  return look;
}

}  // namespace zumar::ui_qt
