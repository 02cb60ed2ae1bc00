/*
 * Paints a Document through cairo, as a PDF of all its pages or a PNG of one page. DrawPage runs
 * through a page's operations in order and works in report units; WritePdf, DrawPng and DrawView
 * prepare the surface, the scale and any background before calling it. The public rendering
 * functions send the result to a file or to a byte vector, which Append fills. Cairo records
 * errors as a status instead of throwing, so failures become EReportError only where that status
 * is tested.
 */
#include "platform/report/Render.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/report/ReportError.h"
#include "platform/report/TextMetrics.h"
#include "platform/report/Units.h"

namespace zumar::report {
namespace {

struct SurfaceDeleter {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextDeleter {
  void operator()(cairo_t* c) const { cairo_destroy(c); }
};
using SurfacePtr = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
using ContextPtr = std::unique_ptr<cairo_t, ContextDeleter>;

void SetColor(cairo_t* cr, TColor color) {
  // System colours resolve to what a printed page uses: ink black, paper white.
  if (IsSystemColor(color)) {
    const int index = color & 0xFF;
    const bool paper = index == 5 || index == 15 || index == 20 || index == 24;
    color = paper ? clWhite : clBlack;
  }
  // TColor keeps red in the low byte, so 0x0000FF is pure red, the reverse of the order in Picture
  // pixels.
  const auto c = static_cast<std::uint32_t>(color);
  cairo_set_source_rgb(cr, (c & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0,
                       ((c >> 16) & 0xFF) / 255.0);
}

void DrawText(cairo_t* cr, const TextRun& t) {
  if (t.text.empty()) return;
  // A clip can only shrink within the current state, so without the matching restore later
  // operations would stay cut to this box.
  cairo_save(cr);
  // A glyph may reach a little past its advance: the box keeps a pixel of slack.
  cairo_rectangle(cr, t.left - 1, t.top - t.height, t.width + 2, t.height * 3);
  // Vertically the clip reaches one line height above and below the line: top 100 and height 12
  // clip from 88 to 124.
  cairo_clip(cr);
  const FontSpec spec{t.font_size, t.bold, t.italic};
  cairo_select_font_face(cr, kReportFontFamily,
                         t.italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                         t.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, PointsToUnits(t.font_size));
  // Alignment needs the width of the text, as the run's own width is that of its box. For an
  // autosized run the two match, so the shift comes to nothing.
  const double width = TextWidth(t.text, spec);
  double x = t.left;
  if (t.alignment == taRightJustify) x = t.left + t.width - width;
  if (t.alignment == taCenter) x = t.left + (t.width - width) / 2;
  // cairo_show_text places text by its baseline, while a run carries the top of its line.
  const double baseline = t.top + Ascent(spec);
  SetColor(cr, t.color);
  cairo_move_to(cr, x, baseline);
  cairo_show_text(cr, t.text.c_str());
  if (t.underline) {
    cairo_set_line_width(cr, 0.75);
    cairo_move_to(cr, x, baseline + 1.5);
    cairo_line_to(cr, x + width, baseline + 1.5);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

void DrawImage(cairo_t* cr, const ImageRun& run) {
  const Picture& p = *run.picture;
  SurfacePtr image(cairo_image_surface_create(CAIRO_FORMAT_RGB24, p.width, p.height));
  // Cairo needs a flush before its pixels are written directly and cairo_surface_mark_dirty
  // afterwards, or it may use stale contents.
  cairo_surface_flush(image.get());
  unsigned char* data = cairo_image_surface_get_data(image.get());
  const int stride = cairo_image_surface_get_stride(image.get());
  for (int y = 0; y < p.height; ++y) {
    // Rows are stepped by cairo's own stride, which need not equal the width. An RGB24 pixel is a
    // 32-bit value laid out like a Picture pixel, so it is copied unchanged.
    auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < p.width; ++x) row[x] = p.At(x, y);
  }
  cairo_surface_mark_dirty(image.get());
  cairo_save(cr);
  cairo_rectangle(cr, run.left, run.top, run.width, run.height);
  cairo_clip(cr);
  // Without stretch, one pixel covers one unit. Centring a picture 40 wide in a box of 100 shifts
  // it by 30; one wider than the box gets a negative shift and the clip trims both sides equally.
  double sx = 1, sy = 1, x = run.left, y = run.top;
  if (run.stretch) {
    sx = run.width / p.width;
    sy = run.height / p.height;
  } else if (run.center) {
    x += (run.width - p.width) / 2;
    y += (run.height - p.height) / 2;
  }
  cairo_translate(cr, x, y);
  cairo_scale(cr, sx, sy);
  cairo_set_source_surface(cr, image.get(), 0, 0);
  cairo_paint(cr);
  cairo_restore(cr);
}

// Draws one page in report units; the caller scales the context.
void DrawPage(cairo_t* cr, const DocumentPage& page) {
  for (const PageOp& op : page.ops) {
    switch (op.kind) {
      case PageOp::Kind::Text:
        DrawText(cr, op.text);
        break;
      case PageOp::Kind::Line:
        SetColor(cr, op.line.color);
        cairo_set_line_width(cr, op.line.pen_width);
        cairo_move_to(cr, op.line.x1, op.line.y1);
        cairo_line_to(cr, op.line.x2, op.line.y2);
        cairo_stroke(cr);
        break;
      case PageOp::Kind::Rect:
        cairo_rectangle(cr, op.rect.left, op.rect.top, op.rect.width, op.rect.height);
        if (op.rect.fill != clNone) {
          SetColor(cr, op.rect.fill);
          // The path is kept only when a border follows: cairo_fill clears it, and the stroke
          // below would then have nothing to draw.
          if (op.rect.pen_color != clNone && op.rect.pen_width > 0) {
            cairo_fill_preserve(cr);
          } else {
            cairo_fill(cr);
          }
        }
        if (op.rect.pen_color != clNone && op.rect.pen_width > 0) {
          SetColor(cr, op.rect.pen_color);
          cairo_set_line_width(cr, op.rect.pen_width);
          cairo_stroke(cr);
        }
        // With neither fill nor border the path is still pending, and would otherwise be drawn
        // along with the next operation.
        cairo_new_path(cr);
        break;
      case PageOp::Kind::Image:
        if (op.image.picture && !op.image.picture->Empty()) DrawImage(cr, op.image);
        break;
    }
  }
}

// Cairo calls this repeatedly with consecutive pieces of output. closure is the target vector,
// which must outlive the writing.
cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(closure);
  out->insert(out->end(), data, data + length);
  return CAIRO_STATUS_SUCCESS;
}

void CheckPages(const Document& document) {
  if (document.pages.empty()) throw EReportError("O relatório não tem páginas");
}

void WritePdf(const Document& document, cairo_surface_t* surface) {
  if (!document.creation_date.empty()) {
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATE_DATE,
                                   document.creation_date.c_str());
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_MOD_DATE,
                                   document.creation_date.c_str());
  }
  if (!document.title.empty()) {
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, document.title.c_str());
  }
  ContextPtr cr(cairo_create(surface));
  ApplyReportFontOptions(cr.get());
  for (const DocumentPage& page : document.pages) {
    // Set before the page is drawn, since pages may differ in size and the surface was created
    // with a placeholder of 1 by 1.
    cairo_pdf_surface_set_size(surface, UnitsToPoints(page.width), UnitsToPoints(page.height));
    // Keeps the scale from piling up: with 72 points and 96 units to the inch the factor is 0.75,
    // and a second page would get 0.5625.
    cairo_save(cr.get());
    cairo_scale(cr.get(), kPointsPerInch / kUnitsPerInch, kPointsPerInch / kUnitsPerInch);
    DrawPage(cr.get(), page);
    cairo_restore(cr.get());
    cairo_show_page(cr.get());
  }
  // The context is released first. Finishing writes what is still pending, so the status is tested
  // after it to catch late write errors too.
  cr.reset();
  cairo_surface_finish(surface);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    throw EReportError(std::string("Erro ao gravar o PDF: ") +
                       cairo_status_to_string(cairo_surface_status(surface)));
  }
}

SurfacePtr DrawPng(const Document& document, int page_index, double dpi) {
  CheckPages(document);
  if (page_index < 0 || page_index >= document.PageCount()) {
    throw EReportError("Página inexistente: " + std::to_string(page_index + 1));
  }
  const DocumentPage& page = document.pages[page_index];
  const PixelSize size = PagePixels(page, dpi);
  SurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, size.width, size.height));
  ContextPtr cr(cairo_create(surface.get()));
  ApplyReportFontOptions(cr.get());
  // A new RGB24 surface is all zero, which is black, so the paper has to be painted white first.
  cairo_set_source_rgb(cr.get(), 1, 1, 1);
  cairo_paint(cr.get());
  cairo_scale(cr.get(), dpi / kUnitsPerInch, dpi / kUnitsPerInch);
  DrawPage(cr.get(), page);
  return surface;
}

SurfacePtr DrawView(const Document& document, int page_index, const ViewPlace& view) {
  CheckPages(document);
  if (page_index < 0 || page_index >= document.PageCount()) {
    throw EReportError("Página inexistente: " + std::to_string(page_index + 1));
  }
  const DocumentPage& page = document.pages[page_index];
  SurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, std::max(1, view.width),
                                                std::max(1, view.height)));
  ContextPtr cr(cairo_create(surface.get()));
  ApplyReportFontOptions(cr.get());
  // The background holds red in its high byte, unlike a TColor, so it does not go through
  // SetColor.
  cairo_set_source_rgb(cr.get(), ((view.background >> 16) & 0xFF) / 255.0,
                       ((view.background >> 8) & 0xFF) / 255.0, (view.background & 0xFF) / 255.0);
  cairo_paint(cr.get());
  // Translating before scaling keeps left and top in pixels: with left 20 and scale 0.5, page
  // position 100 lands on pixel 70.
  cairo_translate(cr.get(), view.left, view.top);
  cairo_scale(cr.get(), view.scale, view.scale);
  cairo_rectangle(cr.get(), 0, 0, page.width, page.height);
  cairo_set_source_rgb(cr.get(), 1, 1, 1);
  cairo_fill(cr.get());
  DrawPage(cr.get(), page);
  return surface;
}

}  // namespace

std::vector<std::uint8_t> RenderViewPngBytes(const Document& document, int page_index,
                                             const ViewPlace& view) {
  SurfacePtr surface = DrawView(document, page_index, view);
  std::vector<std::uint8_t> bytes;
  cairo_surface_write_to_png_stream(surface.get(), Append, &bytes);
  return bytes;
}

// Rounds to the nearest pixel: at 96 units to the inch, a page 794 units wide at 192 dpi gives
// 1588.
PixelSize PagePixels(const DocumentPage& page, double dpi) {
  return PixelSize{static_cast<int>(std::lround(page.width * dpi / kUnitsPerInch)),
                   static_cast<int>(std::lround(page.height * dpi / kUnitsPerInch))};
}

void RenderPdf(const Document& document, const std::string& path) {
  CheckPages(document);
  SurfacePtr surface(cairo_pdf_surface_create(path.c_str(), 1, 1));
  // Tested at once so that the message can name the path; later write errors are raised by
  // WritePdf.
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
    throw EReportError("Não foi possível criar o arquivo " + path);
  }
  WritePdf(document, surface.get());
}

std::vector<std::uint8_t> RenderPdfBytes(const Document& document) {
  CheckPages(document);
  std::vector<std::uint8_t> bytes;
  // bytes is declared before the surface, so it is still alive when the surface is destroyed, even
  // if WritePdf throws.
  SurfacePtr surface(cairo_pdf_surface_create_for_stream(Append, &bytes, 1, 1));
  WritePdf(document, surface.get());
  surface.reset();
  return bytes;
}

void RenderPng(const Document& document, int page_index, const std::string& path, double dpi) {
  // The page index is checked while drawing, so a page that does not exist raises an error before
  // the file is touched.
  SurfacePtr surface = DrawPng(document, page_index, dpi);
  if (cairo_surface_write_to_png(surface.get(), path.c_str()) != CAIRO_STATUS_SUCCESS) {
    throw EReportError("Não foi possível gravar o arquivo " + path);
  }
}

std::vector<std::uint8_t> RenderPngBytes(const Document& document, int page_index, double dpi) {
  SurfacePtr surface = DrawPng(document, page_index, dpi);
  std::vector<std::uint8_t> bytes;
  cairo_surface_write_to_png_stream(surface.get(), Append, &bytes);
  return bytes;
}

}  // namespace zumar::report
