#pragma once

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/TDateTime.h"
#include "platform/report/Picture.h"
#include "platform/ui/Types.h"

// A generated report: its pages, each a list of things drawn at absolute
// positions (units of 1/96 inch from the page's top left corner). What the
// viewer shows, what the renderers write to PDF and PNG, and what tests read.
//
// Value type; pictures are shared between pages that draw the same one.

namespace zumar::report {

struct TextRun {
  double left = 0, top = 0, width = 0, height = 0;  // the box the text sits in
  std::string text;                                 // one line
  TAlignment alignment = taLeftJustify;
  double font_size = 8;  // points
  bool bold = false, italic = false, underline = false;
  TColor color = clBlack;
};

struct LineRun {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  double pen_width = 1;
  TColor color = clBlack;
};

struct RectRun {
  double left = 0, top = 0, width = 0, height = 0;
  double pen_width = 1;
  TColor pen_color = clBlack;
  TColor fill = clNone;  // clNone: not filled
};

struct ImageRun {
  double left = 0, top = 0, width = 0, height = 0;
  std::shared_ptr<const Picture> picture;
  bool stretch = false;  // fill the box; else drawn at its size, clipped to the box
  bool center = false;
};

struct PageOp {
  enum class Kind { Text, Line, Rect, Image } kind;
  TextRun text;
  LineRun line;
  RectRun rect;
  ImageRun image;
};

struct DocumentPage {
  double width = 0, height = 0;  // units
  std::vector<PageOp> ops;

  // The texts of the page in drawing order, for tests and text output.
  std::vector<std::string> Texts() const;
};

// Which pages of a generation keep what they draw: the others are laid out
// all the same (their breaks, numbers and sums count) and stay empty.
struct PageWindow {
  int first = 1;
  int last = std::numeric_limits<int>::max();
  bool Holds(int page) const { return page >= first && page <= last; }
};

struct Document {
  std::string title;
  std::vector<DocumentPage> pages;
  // Written into the PDF's metadata so that the same report gives the same
  // bytes: the moment the report was printed, as "YYYY-MM-DDTHH:MM:SS".
  std::string creation_date;
  // The same moment, for laying out again pages of the same printing.
  TDateTime moment{};

  int PageCount() const { return static_cast<int>(pages.size()); }
};

}  // namespace zumar::report
