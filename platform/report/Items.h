#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/base/TDateTime.h"
#include "platform/report/Document.h"
#include "platform/report/Picture.h"
#include "platform/ui/Types.h"

// The printables a band holds: labels, field texts, memos that stretch,
// system data (date, time, page number), images, shapes and lines, check
// boxes and sums. They stand in for the printables of both report libraries
// the screens were designed with; the aliases in platform/report/Aliases.h
// give them those names.
//
// Geometry in units of 1/96 inch relative to the band's top left corner.
// Ownership: a band owns its printables (Band::Add / Band::Remove).
// Thread use: the UI thread. Errors: a field text whose field is missing
// raises the dataset layer's EDatabaseError while the report is generated.

namespace zumar {
class TDataSet;
}

namespace zumar::report {

class Band;

// What a printable sees while the report is generated.
struct PrintContext {
  TDateTime moment;       // when the report was printed
  int page_number = 1;    // of the page being filled
  bool last_pass = true;  // page count known
  int page_count = 0;
};

// Stands in the text until the page count is known.
inline constexpr const char* kPageCountMark = "\x01#pages#\x01";

class Item {
 public:
  explicit Item(std::string name) : name_(std::move(name)) {}
  virtual ~Item() = default;
  Item(const Item&) = delete;
  Item& operator=(const Item&) = delete;

  const std::string& Name() const { return name_; }
  Band* Parent() const { return parent_; }

  double Left = 0, Top = 0, Width = 65, Height = 17;
  bool Visible = true;
  bool Enabled = true;
  std::intptr_t Tag = 0;

  // The height the printable needs on this row (stretching ones grow).
  virtual double NeededHeight(const PrintContext&) const { return Height; }
  // Adds what it draws, the band's top left corner at (x, y).
  virtual void Emit(const PrintContext& context, double x, double y, DocumentPage& page) const = 0;
  // Called once per printed detail row (sums count there).
  virtual void OnDetail() {}
  virtual void Reset() {}

 private:
  friend class Band;
  std::string name_;
  Band* parent_ = nullptr;
};

struct ItemFont {
  double Size = 8;  // points
  TFontStyles Style = TFontStyle::None;
  TColor Color = clBlack;
};

// One line of text in a box: the common part of labels, field texts and
// system data. AutoSize fits the box to the text, keeping the edge the
// alignment holds to.
class TextItem : public Item {
 public:
  using Item::Item;
  ItemFont Font;
  TAlignment Alignment = taLeftJustify;
  bool AutoSize = true;
  bool Transparent = true;
  bool WordWrap = false;
  TColor Color = clWhite;

  // The text printed now.
  virtual std::string CurrentText(const PrintContext& context) const = 0;
  void Emit(const PrintContext& context, double x, double y, DocumentPage& page) const override;

 protected:
  void EmitLines(const std::vector<std::string>& lines, double x, double y,
                 DocumentPage& page) const;
};

class Label : public TextItem {
 public:
  using TextItem::TextItem;
  std::string Caption;
  std::string CurrentText(const PrintContext&) const override { return Caption; }
};

// The current row's value of a field: its display text, or the value
// formatted with DisplayFormat (a number or date mask) when one is given.
class DBText : public TextItem {
 public:
  explicit DBText(std::string name) : TextItem(std::move(name)) { AutoSize = false; }
  TDataSet* DataSet = nullptr;
  std::string DataField;
  std::string DisplayFormat;
  std::string CurrentText(const PrintContext& context) const override;
};

// Several lines of text; with Stretch the box grows to hold every line,
// wrapped at its width, and the band grows with it.
class Memo : public TextItem {
 public:
  explicit Memo(std::string name) : TextItem(std::move(name)) {
    AutoSize = false;
    WordWrap = true;
  }
  std::vector<std::string> Lines;
  bool Stretch = false;
  std::string CurrentText(const PrintContext& context) const override;
  double NeededHeight(const PrintContext& context) const override;
  void Emit(const PrintContext& context, double x, double y, DocumentPage& page) const override;

 protected:
  std::vector<std::string> Wrapped(const PrintContext& context) const;
};

// A memo whose text is the current row's value of a field.
class DBMemo : public Memo {
 public:
  using Memo::Memo;
  TDataSet* DataSet = nullptr;
  std::string DataField;
  std::string CurrentText(const PrintContext& context) const override;
};

enum class SysDataKind { Date, Time, DateTime, PageNumber, PageCount, PageNofM, ReportTitle };

// Data of the print run itself: date and time of printing, page number,
// page count. Text is written before the value; DisplayFormat formats dates.
class SysData : public TextItem {
 public:
  using TextItem::TextItem;
  SysDataKind Data = SysDataKind::DateTime;
  std::string Text;
  std::string DisplayFormat;
  std::string ReportTitle;  // set by the report for SysDataKind::ReportTitle
  std::string CurrentText(const PrintContext& context) const override;
};

// The sum of a numeric field over the detail rows printed since the last
// reset (the start of the report).
class DBCalc : public TextItem {
 public:
  explicit DBCalc(std::string name) : TextItem(std::move(name)) { AutoSize = false; }
  TDataSet* DataSet = nullptr;
  std::string DataField;
  std::string DisplayFormat;
  double Value() const { return sum_; }
  std::string CurrentText(const PrintContext& context) const override;
  void OnDetail() override;
  void Reset() override { sum_ = 0; }

 private:
  double sum_ = 0;
};

class Image : public Item {
 public:
  using Item::Item;
  bool Stretch = false;
  bool Center = false;
  // Decodes the bytes of a JPEG or bitmap file (EReportError when they are neither).
  void LoadFromBytes(std::span<const std::uint8_t> bytes);
  void SetPicture(Picture picture);
  void Clear() { picture_.reset(); }
  bool Empty() const { return !picture_ || picture_->Empty(); }
  const Picture* GetPicture() const { return picture_.get(); }
  void Emit(const PrintContext& context, double x, double y, DocumentPage& page) const override;

 private:
  std::shared_ptr<const Picture> picture_;
};

enum class ShapeKind { HorizontalLine, VerticalLine, Rectangle, TopAndBottom };

class Shape : public Item {
 public:
  using Item::Item;
  ShapeKind Kind = ShapeKind::HorizontalLine;
  double PenWidth = 1;
  TColor PenColor = clBlack;
  TColor BrushColor = clNone;
  void Emit(const PrintContext& context, double x, double y, DocumentPage& page) const override;
};

class CheckBox : public Item {
 public:
  explicit CheckBox(std::string name) : Item(std::move(name)) { Width = Height = 13; }
  bool Checked = false;
  void Emit(const PrintContext& context, double x, double y, DocumentPage& page) const override;
};

}  // namespace zumar::report
