#pragma once

#include <string>
#include <string_view>
#include <vector>

// Text measurement for layout, with the same face the renderers draw with
// (DejaVu Sans through cairo), so that what the layout wraps and aligns is
// what the page shows. Sizes in points, results in report units.
//
// Thread use: any thread; measures go one at a time through one scratch
// surface, released when the program (or the library holding it) ends.

typedef struct _cairo cairo_t;

namespace zumar::report {

// Sets the font options layout measures with (for the renderers).
void ApplyReportFontOptions(cairo_t* cr);

struct FontSpec {
  double size = 8;  // points
  bool bold = false;
  bool italic = false;
};

// The font family every report is drawn with.
inline constexpr const char* kReportFontFamily = "DejaVu Sans";

double TextWidth(std::string_view text, const FontSpec& font);
// The distance between two lines of text, and the ascent above the baseline.
double LineHeight(const FontSpec& font);
double Ascent(const FontSpec& font);

// Breaks text into lines no wider than width: at line breaks in the text, and
// between words when word_wrap is set (a word longer than the width stays whole).
std::vector<std::string> WrapText(std::string_view text, const FontSpec& font, double width,
                                  bool word_wrap);

}  // namespace zumar::report
