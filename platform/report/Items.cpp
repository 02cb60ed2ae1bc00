/*
 * Turns report items into drawing operations appended to a DocumentPage; nothing is painted here.
 * Text items build a string in the virtual CurrentText, then Emit splits it into lines and
 * EmitLines adds a text run, with an optional background, for each line. Memo uses one wrapping
 * step for both measuring and emitting, so NeededHeight and Emit agree on the line count. DBCalc
 * gathers its sum through OnDetail, so its text depends on the rows counted before it is emitted.
 */
#include "platform/report/Items.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/base/FormatDateTime.h"
#include "platform/base/FormatFloat.h"
#include "platform/db/TDataSet.h"
#include "platform/db/TField.h"
#include "platform/report/TextMetrics.h"

namespace zumar::report {
namespace {

FontSpec SpecOf(const ItemFont& font) {
  return FontSpec{font.Size, Has(font.Style, fsBold), Has(font.Style, fsItalic)};
}

// The field's value with a display mask, or its own display text.
std::string FieldText(const TField& field, const std::string& mask) {
  if (mask.empty()) return field.DisplayText();
  // Null is settled before the mask is applied, so with a mask a null number or date prints as
  // blank.
  if (field.IsNull()) return "";
  switch (field.DataType()) {
    case ftInteger:
    case ftFloat:
    case ftCurrency:
      return FormatFloat(mask, field.AsFloat());
    case ftDate:
    case ftDateTime:
      return FormatDateTime(mask, field.AsDateTime());
    default:
      return field.DisplayText();
  }
}

}  // namespace

void TextItem::EmitLines(const std::vector<std::string>& lines, double x, double y,
                         DocumentPage& page) const {
  const FontSpec spec = SpecOf(Font);
  const double line_height = LineHeight(spec);
  double top = y + Top;
  for (const std::string& line : lines) {
    double left = x + Left;
    double width = Width;
    // AutoSize fits the run to the measured text but leaves the item's Width alone, which still
    // fixes the edge. With Left 10, Width 65 and text 40 wide, right alignment starts at x + 35
    // and centring at x + 22.5.
    if (AutoSize) {
      width = TextWidth(line, spec);
      if (Alignment == taRightJustify) left = x + Left + Width - width;
      if (Alignment == taCenter) left = x + Left + (Width - width) / 2;
    }
    // The background goes in before its text because DrawPage paints operations in list order. It
    // has no border and is one line high.
    if (!Transparent && Color != clNone) {
      PageOp fill{PageOp::Kind::Rect, {}, {}, {}, {}};
      fill.rect = RectRun{left, top, width, line_height, 0, clNone, Color};
      page.ops.push_back(std::move(fill));
    }
    PageOp op{PageOp::Kind::Text, {}, {}, {}, {}};
    op.text.left = left;
    op.text.top = top;
    op.text.width = width;
    op.text.height = line_height;
    op.text.text = line;
    op.text.alignment = Alignment;
    op.text.font_size = Font.Size;
    op.text.bold = Has(Font.Style, fsBold);
    op.text.italic = Has(Font.Style, fsItalic);
    op.text.underline = Has(Font.Style, fsUnderline);
    op.text.color = Font.Color;
    page.ops.push_back(std::move(op));
    top += line_height;
  }
}

void TextItem::Emit(const PrintContext& context, double x, double y, DocumentPage& page) const {
  const std::string text = CurrentText(context);
  // Wrapping needs a fixed width, so AutoSize wins over WordWrap and the text goes out as a single
  // run.
  if (WordWrap && !AutoSize) {
    EmitLines(WrapText(text, SpecOf(Font), Width, true), x, y, page);
  } else {
    EmitLines({text}, x, y, page);
  }
}

std::string DBText::CurrentText(const PrintContext&) const {
  if (!DataSet || DataField.empty() || !DataSet->Active()) return "";
  return FieldText(DataSet->FieldByName(DataField), DisplayFormat);
}

// Breaks go between entries only: "a", "", "b" keeps its blank middle line, and no break is added
// at the end.
std::string Memo::CurrentText(const PrintContext&) const {
  std::string text;
  for (std::size_t i = 0; i < Lines.size(); ++i) {
    if (i) text += '\n';
    text += Lines[i];
  }
  return text;
}

// CurrentText is virtual, so DBMemo gets its wrapping and measuring from here too. Empty text
// gives no lines, not one blank line.
std::vector<std::string> Memo::Wrapped(const PrintContext& context) const {
  const std::string text = CurrentText(context);
  if (text.empty()) return {};
  return WrapText(text, SpecOf(Font), Width, WordWrap);
}

double Memo::NeededHeight(const PrintContext& context) const {
  if (!Stretch) return Height;
  const double needed = static_cast<double>(Wrapped(context).size()) * LineHeight(SpecOf(Font));
  return std::max(Height, needed);
}

void Memo::Emit(const PrintContext& context, double x, double y, DocumentPage& page) const {
  std::vector<std::string> lines = Wrapped(context);
  if (!Stretch) {
    // A memo that does not stretch shows what fits in its box.
    const double line_height = LineHeight(SpecOf(Font));
    // The quotient is cut to whole lines, with at least one kept: Height 30 over lines of 12 gives
    // 2, Height 5 still gives 1.
    const auto fit = static_cast<std::size_t>(std::max(1.0, Height / line_height));
    if (lines.size() > fit) lines.resize(fit);
  }
  EmitLines(lines, x, y, page);
}

std::string DBMemo::CurrentText(const PrintContext&) const {
  if (!DataSet || DataField.empty() || !DataSet->Active()) return "";
  return DataSet->FieldByName(DataField).AsString();
}

// DisplayFormat affects only the date and time kinds. For PageNofM, Text "Pág. " on page 3 of 12
// gives "Pág. 3 de 12".
std::string SysData::CurrentText(const PrintContext& context) const {
  std::string value;
  switch (Data) {
    case SysDataKind::Date:
      value = DisplayFormat.empty() ? DateToStr(context.moment)
                                    : FormatDateTime(DisplayFormat, context.moment);
      break;
    case SysDataKind::Time:
      value = DisplayFormat.empty() ? TimeToStr(context.moment)
                                    : FormatDateTime(DisplayFormat, context.moment);
      break;
    case SysDataKind::DateTime:
      value = DisplayFormat.empty() ? DateTimeToStr(context.moment)
                                    : FormatDateTime(DisplayFormat, context.moment);
      break;
    case SysDataKind::PageNumber:
      value = std::to_string(context.page_number);
      break;
    case SysDataKind::PageCount:
      value = std::to_string(context.page_count);
      break;
    case SysDataKind::PageNofM:
      value = std::to_string(context.page_number) + " de " + std::to_string(context.page_count);
      break;
    case SysDataKind::ReportTitle:
      value = ReportTitle;
      break;
  }
  return Text + value;
}

std::string DBCalc::CurrentText(const PrintContext&) const {
  return DisplayFormat.empty() ? FloatToStr(sum_) : FormatFloat(DisplayFormat, sum_);
}

// A null field, or a dataset that is unset or inactive, leaves the sum as it is. CurrentText shows
// the running value, so a row must be counted before the total that includes it is emitted.
void DBCalc::OnDetail() {
  if (!DataSet || DataField.empty() || !DataSet->Active()) return;
  const TField& field = DataSet->FieldByName(DataField);
  if (!field.IsNull()) sum_ += field.AsFloat();
}

void Image::LoadFromBytes(std::span<const std::uint8_t> bytes) {
  // Decoding comes first, so bytes that raise an error leave the earlier picture in place. Emitted
  // pages share the const picture, so replacing it later does not alter them.
  picture_ = std::make_shared<const Picture>(DecodePicture(bytes));
}

void Image::SetPicture(Picture picture) {
  picture_ = std::make_shared<const Picture>(std::move(picture));
}

void Image::Emit(const PrintContext&, double x, double y, DocumentPage& page) const {
  if (Empty()) return;
  PageOp op{PageOp::Kind::Image, {}, {}, {}, {}};
  op.image = ImageRun{x + Left, y + Top, Width, Height, picture_, Stretch, Center};
  page.ops.push_back(std::move(op));
}

void Shape::Emit(const PrintContext&, double x, double y, DocumentPage& page) const {
  const double left = x + Left, top = y + Top;
  auto line = [&](double x1, double y1, double x2, double y2) {
    PageOp op{PageOp::Kind::Line, {}, {}, {}, {}};
    op.line = LineRun{x1, y1, x2, y2, PenWidth, PenColor};
    page.ops.push_back(std::move(op));
  };
  // Single lines run through the middle of the box: with Height 4, a horizontal line lies 2 units
  // below the top.
  switch (Kind) {
    case ShapeKind::HorizontalLine:
      line(left, top + Height / 2, left + Width, top + Height / 2);
      break;
    case ShapeKind::VerticalLine:
      line(left + Width / 2, top, left + Width / 2, top + Height);
      break;
    case ShapeKind::TopAndBottom:
      line(left, top, left + Width, top);
      line(left, top + Height, left + Width, top + Height);
      break;
    case ShapeKind::Rectangle: {
      PageOp op{PageOp::Kind::Rect, {}, {}, {}, {}};
      op.rect = RectRun{left, top, Width, Height, PenWidth, PenColor, BrushColor};
      page.ops.push_back(std::move(op));
      break;
    }
  }
}

void CheckBox::Emit(const PrintContext&, double x, double y, DocumentPage& page) const {
  const double left = x + Left, top = y + Top;
  PageOp box{PageOp::Kind::Rect, {}, {}, {}, {}};
  box.rect = RectRun{left, top, Width, Height, 1, clBlack, clNone};
  page.ops.push_back(std::move(box));
  if (!Checked) return;
  // The mark is two diagonals kept 2 units inside the box: at the default size of 13 they run
  // between 2 and 11 on both axes.
  for (const auto& [x1, y1, x2, y2] :
       {std::array{left + 2, top + 2, left + Width - 2, top + Height - 2},
        std::array{left + 2, top + Height - 2, left + Width - 2, top + 2}}) {
    PageOp op{PageOp::Kind::Line, {}, {}, {}, {}};
    op.line = LineRun{x1, y1, x2, y2, 1.5, clBlack};
    page.ops.push_back(std::move(op));
  }
}

}  // namespace zumar::report
