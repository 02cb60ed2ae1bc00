/*
 * Records positioned writes page by page and turns them into text lines or into words with
 * coordinates in points. Abre resets the report, Escreve stamps each write with the current page,
 * and NovaPagina moves that page on. The rendering functions read the recorded writes without
 * changing them, so they can be run repeatedly. They share one conversion of UTF-8 into
 * single-byte cells, which keeps the characters the same in both forms.
 */
#include "host/certificate/TextReport.h"

#include <algorithm>
#include <array>
#include <utility>

namespace zumar::host {
namespace {

constexpr double kPontosPorPolegada = 72.0;

// Decodes one UTF-8 character at `pos`; a malformed byte counts as itself.
char32_t ProximoCaractere(std::string_view texto, std::size_t& pos) {
  // Needs pos inside the text and always moves it forward by at least one byte, so the caller's
  // loop ends. For "ç", bytes C3 A7, the lead byte leaves 3, and (3 << 6) | 0x27 gives 231,
  // U+00E7.
  const auto c = static_cast<unsigned char>(texto[pos]);
  int extra = 0;
  char32_t valor = c;
  if (c >= 0xF0) {
    extra = 3, valor = c & 0x07;
  } else if (c >= 0xE0) {
    extra = 2, valor = c & 0x0F;
  } else if (c >= 0xC0) {
    extra = 1, valor = c & 0x1F;
  }
  // Keeps the loop below from reading past the end. The lead byte is returned as a character of
  // its own and the bytes after it are decoded separately.
  if (pos + extra >= texto.size()) {  // a sequence cut short
    ++pos;
    return c;
  }
  ++pos;
  for (int i = 0; i < extra; ++i, ++pos) {
    valor = (valor << 6) | (static_cast<unsigned char>(texto[pos]) & 0x3F);
  }
  return valor;
}

// Letters of Latin-1 and the symbols the system's texts use, with what an
// accent-less printer prints for them. `letra` is empty for a symbol that has
// no letter of its own.
struct Transliteracao {
  char32_t caractere;
  std::string_view letra;
  bool simbolo;  // not a letter: left out when accents are removed
};

// Each replacement is exactly one ASCII character, so a replaced letter still fills one cell.
constexpr std::array<Transliteracao, 64> kTransliteracoes{{
    {U'À', "A", false}, {U'Á', "A", false}, {U'Â', "A", false}, {U'Ã', "A", false},
    {U'Ä', "A", false}, {U'Å', "A", false}, {U'Ç', "C", false}, {U'È', "E", false},
    {U'É', "E", false}, {U'Ê', "E", false}, {U'Ë', "E", false}, {U'Ì', "I", false},
    {U'Í', "I", false}, {U'Î', "I", false}, {U'Ï', "I", false}, {U'Ñ', "N", false},
    {U'Ò', "O", false}, {U'Ó', "O", false}, {U'Ô', "O", false}, {U'Õ', "O", false},
    {U'Ö', "O", false}, {U'Ù', "U", false}, {U'Ú', "U", false}, {U'Û', "U", false},
    {U'Ü', "U", false}, {U'Ý', "Y", false}, {U'à', "a", false}, {U'á', "a", false},
    {U'â', "a", false}, {U'ã', "a", false}, {U'ä', "a", false}, {U'å', "a", false},
    {U'ç', "c", false}, {U'è', "e", false}, {U'é', "e", false}, {U'ê', "e", false},
    {U'ë', "e", false}, {U'ì', "i", false}, {U'í', "i", false}, {U'î', "i", false},
    {U'ï', "i", false}, {U'ñ', "n", false}, {U'ò', "o", false}, {U'ó', "o", false},
    {U'ô', "o", false}, {U'õ', "o", false}, {U'ö', "o", false}, {U'ù', "u", false},
    {U'ú', "u", false}, {U'û', "u", false}, {U'ü', "u", false}, {U'ý', "y", false},
    {U'ÿ', "y", false}, {U'º', "o", true},  {U'ª', "a", true},  {U'°', "o", true},
    {U'§', "S", true},  {U'²', "2", true},  {U'³', "3", true},  {U'¹', "1", true},
    {U'µ', "u", true},  {U'×', "x", true},  {U'–', "-", true},  {U'—', "-", true},
}};

const Transliteracao* Busca(char32_t c) {
  for (const auto& t : kTransliteracoes) {
    if (t.caractere == c) return &t;
  }
  return nullptr;
}

// The cells of a printed text: one printable byte per character.
std::string Celulas(std::string_view texto, Acentos acentos) {
  std::string saida;
  std::size_t pos = 0;
  while (pos < texto.size()) {
    const char32_t c = ProximoCaractere(texto, pos);
    if (c < 0x80) {
      // Control characters become blanks, so a tab or line break inside a text cannot disturb the
      // page's lines.
      saida += static_cast<char>(c < 0x20 ? ' ' : c);
      continue;
    }
    const auto* t = Busca(c);
    // "Nº 5" gives "No 5" with Translitera and "N 5" with Remove. A dropped symbol takes no cell,
    // so the rest of that text moves one to the left.
    if (t != nullptr && (!t->simbolo || acentos == Acentos::Translitera)) {
      saida += t->letra;
    } else if (acentos == Acentos::Translitera) {
      saida += '?';
    }
  }
  return saida;
}

}  // namespace

void TextReport::Abre(const GeometriaPagina& geometria) {
  geometria_ = geometria;
  // Opening again discards the earlier writes and starts over at page 1.
  escritas_.clear();
  aberto_ = true;
  pagina_ = 1;
}

void TextReport::Escreve(EscritaRelatorio escrita) {
  // Overrides whatever page the caller put in the write.
  escrita.pagina = pagina_;
  escritas_.push_back(std::move(escrita));
}

int TextReport::NovaPagina() {
  return ++pagina_;
}

std::string TextoImpresso(std::string_view texto, Acentos acentos) {
  return Celulas(texto, acentos);
}

std::vector<std::string> RenderizaPagina(const TextReport& relatorio, int pagina) {
  // A negative line count would turn into a huge size in the cast, so it is raised to 0 first.
  std::size_t linhas = static_cast<std::size_t>(std::max(relatorio.Geometria().linhas, 0));
  std::vector<std::string> pagina_texto(linhas);
  for (const auto& e : relatorio.Escritas()) {
    if (e.pagina != pagina) continue;
    const auto celulas = Celulas(e.texto, e.acentos);
    const auto linha = static_cast<std::size_t>(e.linha);
    // A write below the page's last line makes the page longer instead of being lost. Line and
    // column must be at least 1, as ImpF ensures, because 1 is subtracted from both.
    if (linha > pagina_texto.size()) pagina_texto.resize(linha);
    auto& alvo = pagina_texto[linha - 1];
    const auto inicio = static_cast<std::size_t>(e.coluna - 1);
    // Fills the gap up to the write with blanks: "AB" at column 5 starts at index 4 and needs a
    // line of 6 cells.
    if (alvo.size() < inicio + celulas.size()) alvo.resize(inicio + celulas.size(), ' ');
    // Blanks in the later text overwrite too, so they erase what stood there. The pitch plays no
    // part here.
    alvo.replace(inicio, celulas.size(), celulas);
  }
  for (auto& linha : pagina_texto) {
    while (!linha.empty() && linha.back() == ' ') linha.pop_back();
  }
  return pagina_texto;
}

std::string RenderizaTexto(const TextReport& relatorio) {
  std::string saida;
  // A report that was never opened has 0 pages and gives an empty text.
  for (int pagina = 1; pagina <= relatorio.Paginas(); ++pagina) {
    for (const auto& linha : RenderizaPagina(relatorio, pagina)) {
      saida += linha;
      saida += '\n';
    }
    saida += "\f\n";
  }
  return saida;
}

double EsquerdaEscrita(const EscritaRelatorio& escrita) {
  // Column 18 on a 17 cpi grid starts at 17 * 72 / 17 = 72 points, one inch from the left edge.
  return (escrita.coluna - 1) * kPontosPorPolegada / escrita.cpi_colunas;
}

double AvancoEscrita(const EscritaRelatorio& escrita) {
  // At 10 cpi each letter advances 7.2 points, even when the column grid is 17 cpi.
  return kPontosPorPolegada / escrita.cpi;
}

std::vector<PalavraImpressa> PalavrasPagina(const TextReport& relatorio, int pagina) {
  std::vector<PalavraImpressa> palavras;
  // Writes are taken one by one without overlaying them, so words covered by a later write are
  // still returned, unlike in RenderizaPagina.
  for (const auto& e : relatorio.Escritas()) {
    if (e.pagina != pagina) continue;
    const auto texto = TextoImpresso(e.texto, e.acentos);
    const double esquerda = EsquerdaEscrita(e);
    const double avanco = AvancoEscrita(e);
    std::size_t inicio = texto.find_first_not_of(' ');
    while (inicio != std::string::npos) {
      auto fim = texto.find(' ', inicio);
      if (fim == std::string::npos) fim = texto.size();
      // fim is one past the last letter, which makes it the right edge. "AB CD" at column 1 and 10
      // cpi gives AB from 0 to 14.4 and CD from 21.6 to 36.
      palavras.push_back({e.linha, esquerda + static_cast<double>(inicio) * avanco,
                          esquerda + static_cast<double>(fim) * avanco,
                          texto.substr(inicio, fim - inicio)});
      inicio = texto.find_first_not_of(' ', fim);
    }
  }
  return palavras;
}

}  // namespace zumar::host
