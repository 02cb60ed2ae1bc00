#include "platform/report/TextMetrics.h"

#include <cairo.h>

#include <memory>

#include "platform/report/Units.h"

namespace zumar::report {
namespace {

struct ScratchDeleter {
  void operator()(cairo_t* cr) const {
    cairo_surface_t* surface = cairo_get_target(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
  }
};

// Measures in units on a 1×1 surface, with the font options the renderers
// draw with: unhinted metrics, so that widths do not depend on the surface.
cairo_t* Scratch(const FontSpec& font) {
  thread_local std::unique_ptr<cairo_t, ScratchDeleter> cr = [] {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    std::unique_ptr<cairo_t, ScratchDeleter> context(cairo_create(surface));
    ApplyReportFontOptions(context.get());
    return context;
  }();
  cairo_select_font_face(cr.get(), kReportFontFamily,
                         font.italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                         font.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr.get(), PointsToUnits(font.size));
  return cr.get();
}

}  // namespace

void ApplyReportFontOptions(cairo_t* cr) {
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
}

double TextWidth(std::string_view text, const FontSpec& font) {
  if (text.empty()) return 0;
  cairo_t* cr = Scratch(font);
  cairo_text_extents_t extents;
  const std::string copy(text);
  cairo_text_extents(cr, copy.c_str(), &extents);
  return extents.x_advance;
}

double LineHeight(const FontSpec& font) {
  cairo_font_extents_t extents;
  cairo_font_extents(Scratch(font), &extents);
  return extents.height;
}

double Ascent(const FontSpec& font) {
  cairo_font_extents_t extents;
  cairo_font_extents(Scratch(font), &extents);
  return extents.ascent;
}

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
