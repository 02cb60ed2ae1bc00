// PDF rendering of the text report. Kept apart so that only this file sees cairo.
#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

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
    const double x =
        EsquerdaEscrita(e) + TextoImpresso(e.texto, e.acentos).size() * AvancoEscrita(e);
    largura = std::max(largura, x);
    altura = std::max(altura, e.linha * kPontosPorPolegada / g.lpi);
  }
}

// A font of the page's writes: weight and pitch. Each keeps the glyphs of a
// page so that the page is drawn with one glyph run per font: cairo's PDF
// writer analyses every drawing operation against the page's regions, so one
// operation per letter costs far more than the letters themselves.
struct FontePagina {
  bool negrito = false;
  double cpi = 0;
  cairo_scaled_font_t* fonte = nullptr;  // owned by the cairo context's cache
  double tamanho = 10.0;
  std::vector<cairo_glyph_t> glifos;
  // The glyph of each character met so far: a report writes the same few
  // letters thousands of times, and asking the font for each costs more than
  // drawing them.
  std::array<long, 128> glifo_ascii = MapaVazio();
  std::unordered_map<std::string, unsigned long> glifo_outros;

  static std::array<long, 128> MapaVazio() {
    std::array<long, 128> mapa{};
    mapa.fill(-1);
    return mapa;
  }
};

// The glyph of one character (its UTF-8 bytes) in the font, or nothing when
// the font does not give exactly one glyph for it.
std::optional<unsigned long> GlifoDe(FontePagina& f, std::string_view caractere) {
  const auto byte = static_cast<unsigned char>(caractere[0]);
  if (caractere.size() == 1 && byte < 128 && f.glifo_ascii[byte] >= 0)
    return static_cast<unsigned long>(f.glifo_ascii[byte]);
  if (caractere.size() > 1)
    if (auto it = f.glifo_outros.find(std::string(caractere)); it != f.glifo_outros.end())
      return it->second;
  cairo_glyph_t* glifos = nullptr;
  int quantos = 0;
  const bool ok = cairo_scaled_font_text_to_glyphs(
                      f.fonte, 0, 0, caractere.data(), static_cast<int>(caractere.size()), &glifos,
                      &quantos, nullptr, nullptr, nullptr) == CAIRO_STATUS_SUCCESS &&
                  quantos == 1;
  const unsigned long indice = ok ? glifos[0].index : 0;
  cairo_glyph_free(glifos);
  if (!ok) return std::nullopt;
  if (caractere.size() == 1 && byte < 128)
    f.glifo_ascii[byte] = static_cast<long>(indice);
  else
    f.glifo_outros.emplace(caractere, indice);
  return indice;
}

// The length of the UTF-8 character that starts with `byte` (1 for a byte
// that starts none, which the font then refuses).
std::size_t TamanhoCaractere(unsigned char byte) {
  if (byte >= 0xF0) return 4;
  if (byte >= 0xE0) return 3;
  if (byte >= 0xC0) return 2;
  return 1;
}

// The glyphs of a write, each on its own cell of the write's pitch; false when
// the text is not one the font can draw.
bool GlifosDaEscrita(FontePagina& f, std::string_view texto, double x0, double y, double avanco) {
  const std::size_t antes = f.glifos.size();
  std::size_t i = 0;
  for (std::size_t inicio = 0; inicio < texto.size(); ++i) {
    const std::size_t tamanho = std::min(
        TamanhoCaractere(static_cast<unsigned char>(texto[inicio])), texto.size() - inicio);
    const auto glifo = GlifoDe(f, texto.substr(inicio, tamanho));
    if (!glifo) {
      f.glifos.resize(antes);
      return false;
    }
    f.glifos.push_back({*glifo, x0 + static_cast<double>(i) * avanco, y});
    inicio += tamanho;
  }
  return true;
}

FontePagina& FonteDe(std::vector<FontePagina>& fontes, cairo_t* cr, bool negrito, double cpi) {
  for (auto& f : fontes)
    if (f.negrito == negrito && f.cpi == cpi) return f;
  FontePagina f{negrito, cpi};
  cairo_select_font_face(cr, "monospace", CAIRO_FONT_SLANT_NORMAL,
                         negrito ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  // A monospaced letter is about 0.6 em wide; size the font so that its
  // advance is exactly one character of the write's pitch.
  cairo_set_font_size(cr, 10.0);
  cairo_text_extents_t m;
  cairo_text_extents(cr, "M", &m);
  const double avanco = kPontosPorPolegada / cpi;
  f.tamanho = m.x_advance > 0 ? 10.0 * avanco / m.x_advance : 10.0;
  cairo_set_font_size(cr, f.tamanho);
  f.fonte = cairo_get_scaled_font(cr);
  cairo_scaled_font_reference(f.fonte);
  fontes.push_back(std::move(f));
  return fontes.back();
}

struct LiberaFontes {
  std::vector<FontePagina>& fontes;
  ~LiberaFontes() {
    for (auto& f : fontes) cairo_scaled_font_destroy(f.fonte);
  }
};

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
  std::vector<FontePagina> fontes;
  LiberaFontes libera{fontes};
  for (int pagina = 1; pagina <= relatorio.Paginas(); ++pagina) {
    for (const auto& e : relatorio.Escritas()) {
      if (e.pagina != pagina) continue;
      FontePagina& f = FonteDe(fontes, cr.get(), e.negrito, e.cpi);
      const auto texto = TextoImpresso(e.texto, e.acentos);
      const double avanco = AvancoEscrita(e);
      const double x0 = kMargem + EsquerdaEscrita(e);
      const double y = kMargem + e.linha * passo_linha;
      if (GlifosDaEscrita(f, texto, x0, y, avanco)) continue;
      // A text the font does not draw letter by letter goes to it whole.
      cairo_glyph_t* glifos = nullptr;
      int quantos = 0;
      if (cairo_scaled_font_text_to_glyphs(f.fonte, x0, y, texto.data(),
                                           static_cast<int>(texto.size()), &glifos, &quantos,
                                           nullptr, nullptr, nullptr) != CAIRO_STATUS_SUCCESS) {
        continue;
      }
      // Every character sits on its own cell of the write's pitch.
      for (int i = 0; i < quantos; ++i) {
        glifos[i].x = x0 + i * avanco;
        glifos[i].y = y;
        f.glifos.push_back(glifos[i]);
      }
      cairo_glyph_free(glifos);
    }
    cairo_set_source_rgb(cr.get(), 0, 0, 0);
    for (auto& f : fontes) {
      if (f.glifos.empty()) continue;
      cairo_set_scaled_font(cr.get(), f.fonte);
      cairo_show_glyphs(cr.get(), f.glifos.data(), static_cast<int>(f.glifos.size()));
      f.glifos.clear();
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
