#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/report/Document.h"

// Writes generated pages with cairo: every page into one PDF (texts stay
// text, so they can be searched and copied), or one page into a PNG. The
// same document gives the same bytes: the PDF's creation date is the
// document's print moment, not the clock.
//
// Thread use: any thread. Errors: EReportError when the file cannot be
// written or the document has no page to write.

namespace zumar::report {

void RenderPdf(const Document& document, const std::string& path);
std::vector<std::uint8_t> RenderPdfBytes(const Document& document);

// dpi 96 gives one pixel per report unit (an A4 page is 794 × 1123).
void RenderPng(const Document& document, int page_index, const std::string& path, double dpi = 96);
std::vector<std::uint8_t> RenderPngBytes(const Document& document, int page_index, double dpi = 96);

// What a viewer of width × height pixels shows: its background colour
// (0xRRGGBB) with the page drawn at `scale` (1.0: one pixel per report unit)
// and its top left corner at (left, top), which may lie outside the view.
// Only this one page is drawn.
struct ViewPlace {
  int width = 0;
  int height = 0;
  double scale = 1.0;
  int left = 0;
  int top = 0;
  std::uint32_t background = 0xA0A0A0;
};
std::vector<std::uint8_t> RenderViewPngBytes(const Document& document, int page_index,
                                             const ViewPlace& view);

// The size in pixels of a page drawn at dpi.
struct PixelSize {
  int width = 0;
  int height = 0;
};
PixelSize PagePixels(const DocumentPage& page, double dpi);

}  // namespace zumar::report
