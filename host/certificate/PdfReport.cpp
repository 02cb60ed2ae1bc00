// PDF rendering of the text report. Kept apart so that only this file sees cairo.
#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "host/certificate/TextReport.h"

namespace zumar::host {
namespace {

constexpr double kPontosPorPolegada = 72.0;
constexpr double kMargem = 18.0;  // a quarter of an inch around the print area

struct FechaSuperficie {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct FechaContexto {
  void operator()(cairo_t* c) const { cairo_destroy(c); }
};

// The largest line and the rightmost point any write reaches, so that a
// layout that goes beyond the design size still fits on the sheet.
void Extensao(const TextReport& relatorio, double& largura, double& altura) {
  const auto& g = relatorio.Geometria();
  largura = g.colunas * kPontosPorPolegada / g.cpi;
  altura = g.linhas * kPontosPorPolegada / g.lpi;
  for (const auto& e : relatorio.Escritas()) {
    const double x = (e.coluna - 1) * kPontosPorPolegada / e.cpi_colunas +
                     TextoImpresso(e.texto, e.acentos).size() * kPontosPorPolegada / e.cpi;
    largura = std::max(largura, x);
    altura = std::max(altura, e.linha * kPontosPorPolegada / g.lpi);
  }
}

}  // namespace

void GravaPdf(const TextReport& relatorio, const std::filesystem::path& arquivo) {
  double largura = 0, altura = 0;
  Extensao(relatorio, largura, altura);
  std::unique_ptr<cairo_surface_t, FechaSuperficie> superficie(cairo_pdf_surface_create(
      arquivo.c_str(), largura + 2 * kMargem, altura + 2 * kMargem + kMargem));
  if (cairo_surface_status(superficie.get()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("Não foi possível gravar " + arquivo.string());
  }
  std::unique_ptr<cairo_t, FechaContexto> cr(cairo_create(superficie.get()));
  const double passo_linha = kPontosPorPolegada / relatorio.Geometria().lpi;
  for (int pagina = 1; pagina <= relatorio.Paginas(); ++pagina) {
    cairo_set_source_rgb(cr.get(), 0, 0, 0);
    for (const auto& e : relatorio.Escritas()) {
      if (e.pagina != pagina) continue;
      cairo_select_font_face(cr.get(), "monospace", CAIRO_FONT_SLANT_NORMAL,
                             e.negrito ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
      // A monospaced letter is about 0.6 em wide; size the font so that its
      // advance is exactly one character of the write's pitch.
      cairo_set_font_size(cr.get(), 10.0);
      cairo_text_extents_t m;
      cairo_text_extents(cr.get(), "M", &m);
      const double avanco = kPontosPorPolegada / e.cpi;
      cairo_set_font_size(cr.get(), m.x_advance > 0 ? 10.0 * avanco / m.x_advance : 10.0);
      const auto texto = TextoImpresso(e.texto, e.acentos);
      const double x0 = kMargem + (e.coluna - 1) * kPontosPorPolegada / e.cpi_colunas;
      const double y = kMargem + e.linha * passo_linha;
      // Letter by letter, so every character sits on its own cell.
      char letra[2] = {0, 0};
      for (std::size_t i = 0; i < texto.size(); ++i) {
        letra[0] = texto[i];
        cairo_move_to(cr.get(), x0 + i * avanco, y);
        cairo_show_text(cr.get(), letra);
      }
    }
    cairo_show_page(cr.get());
  }
  cr.reset();
  cairo_surface_finish(superficie.get());
  if (cairo_surface_status(superficie.get()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("Não foi possível gravar " + arquivo.string());
  }
}

}  // namespace zumar::host
