/*
 * Measures text in report units through cairo and breaks it into lines. TextWidth, LineHeight and
 * Ascent go through Scratch::With, which locks the one shared context, selects the font and runs
 * the measurement. The font is set on each call, so a result does not depend on the call before.
 * WrapText builds on TextWidth and measures each candidate line separately.
 */
#include "platform/report/TextMetrics.h"

#include <cairo.h>

#include <memory>
#include <mutex>

#include "platform/report/Units.h"

namespace zumar::report {
namespace {

struct ScratchDeleter {
  void operator()(cairo_t* cr) const {
    // The surface has two references, one from its creation and one held by the context, so both
    // are released. The pointer must be fetched before the context is destroyed.
    cairo_surface_t* surface = cairo_get_target(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
  }
};

// Measures in units on a 1×1 surface, with the font options the renderers
// draw with: unhinted metrics, so that widths do not depend on the surface.
// One context serves every thread, one measure at a time, and goes with the
// program or with the library that holds it when it is unloaded (a context
// kept per thread would keep a loaded library from ever being unloaded).
class Scratch {
 public:
  // The mutex is held while measure runs and is not recursive, so measure must not call TextWidth,
  // LineHeight or Ascent. It also covers the creation of the context on first use.
  template <typename Measure>
  static auto With(const FontSpec& font, Measure&& measure) {
    Scratch& scratch = Instance();
    std::lock_guard lock(scratch.mutex_);
    cairo_t* cr = scratch.Context();
    cairo_select_font_face(cr, kReportFontFamily,
                           font.italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                           font.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, PointsToUnits(font.size));
    return measure(cr);
  }

 private:
  static Scratch& Instance() {
    static Scratch scratch;
    return scratch;
  }
  cairo_t* Context() {
    if (!cr_) {
      cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
      cr_.reset(cairo_create(surface));
      ApplyReportFontOptions(cr_.get());
    }
    return cr_.get();
  }

  std::mutex mutex_;
  std::unique_ptr<cairo_t, ScratchDeleter> cr_;
};

}  // namespace

void ApplyReportFontOptions(cairo_t* cr) {
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  // cairo copies the options, so they can be destroyed right after.
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
}

double TextWidth(std::string_view text, const FontSpec& font) {
  if (text.empty()) return 0;
  const std::string copy(text);
  return Scratch::With(font, [&](cairo_t* cr) {
    cairo_text_extents_t extents;
    cairo_text_extents(cr, copy.c_str(), &extents);
    // The advance, unlike the width of the ink, counts spaces at the ends.
    return extents.x_advance;
  });
}

namespace {

cairo_font_extents_t FontExtents(const FontSpec& font) {
  return Scratch::With(font, [](cairo_t* cr) {
    cairo_font_extents_t extents;
    cairo_font_extents(cr, &extents);
    return extents;
  });
}

}  // namespace

double LineHeight(const FontSpec& font) {
  return FontExtents(font).height;
}

double Ascent(const FontSpec& font) {
  return FontExtents(font).ascent;
}

// Returns at least one line: empty text gives one empty line, and "a\n" gives "a" and an empty
// line.
std::vector<std::string> WrapText(std::string_view text, const FontSpec& font, double width,
                                  bool word_wrap) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (true) {
    std::size_t end = text.find('\n', start);
    std::string_view paragraph =
        text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
    if (!word_wrap || TextWidth(paragraph, font) <= width) {
      lines.emplace_back(paragraph);
    } else {
      std::string line;
      std::size_t pos = 0;
      while (pos < paragraph.size()) {
        std::size_t space = paragraph.find(' ', pos);
        if (space == std::string_view::npos) space = paragraph.size();
        const std::string_view word = paragraph.substr(pos, space - pos);
        const std::string candidate =
            line.empty() ? std::string(word) : line + " " + std::string(word);
        // Words are added while the line fits: if five letters fit, "aa bb cc" becomes "aa bb" and
        // "cc". The test for an empty line lets an overlong word stand alone without an empty line
        // before it.
        if (!line.empty() && TextWidth(candidate, font) > width) {
          lines.push_back(line);
          line = std::string(word);
        } else {
          line = candidate;
        }
        pos = space + 1;
      }
      lines.push_back(line);
    }
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return lines;
}

}  // namespace zumar::report
