#pragma once
// The text report the host opens for a print call: every write the report
// components accept is recorded with its page, position, text and font, and
// the pages can be rendered to text (one character per cell) or PDF.
//
// A report is opened once with a page geometry; writes land on the current
// page; NovaPagina starts the next one. The report keeps the writes in the
// order they were made, so a later write over the same cells wins when the
// page is rendered.
//
// Ownership: owns its writes. Threads: one thread. Errors: the rendering
// functions throw std::runtime_error when a file cannot be written; nothing
// else throws.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zumar::host {

// How a component prints letters the printer's character set lacks.
enum class Acentos {
  Remove,      // accented letters lose their accent, other symbols are left out
  Translitera  // accented letters lose their accent, other symbols become their nearest letter or
               // '?'
};

struct EscritaRelatorio {
  int pagina = 1;
  int linha = 0;
  int coluna = 0;
  std::string texto;  // UTF-8, as the routine wrote it
  std::uint16_t fonte = 0;
  std::string componente;  // "RDprint1", "RDprint2"
  Acentos acentos = Acentos::Remove;
  double cpi = 17.0;          // pitch of the characters written
  double cpi_colunas = 17.0;  // pitch of the component's column grid
  bool negrito = false;
  bool operator==(const EscritaRelatorio&) const = default;
};

struct GeometriaPagina {
  int linhas = 66;
  int colunas = 136;
  double lpi = 6.0;   // lines per inch
  double cpi = 17.0;  // characters per inch of the column grid
};

class TextReport {
 public:
  void Abre(const GeometriaPagina& geometria);
  void Fecha() { aberto_ = false; }
  bool Aberto() const { return aberto_; }

  const GeometriaPagina& Geometria() const { return geometria_; }
  int PaginaAtual() const { return pagina_; }
  int Paginas() const { return aberto_ || pagina_ > 0 ? pagina_ : 0; }

  void Escreve(EscritaRelatorio escrita);  // on the current page
  int NovaPagina();                        // the new page number

  const std::vector<EscritaRelatorio>& Escritas() const { return escritas_; }

 private:
  bool aberto_ = false;
  int pagina_ = 0;
  GeometriaPagina geometria_;
  std::vector<EscritaRelatorio> escritas_;
};

// A text as the component prints it: accents handled as the component says.
std::string TextoImpresso(std::string_view texto, Acentos acentos);

// The lines of one page, one character per cell (later writes overwrite),
// at least the page's lines and columns, trailing blanks removed.
std::vector<std::string> RenderizaPagina(const TextReport& relatorio, int pagina);

// Every page, each followed by a form feed line.
std::string RenderizaTexto(const TextReport& relatorio);

// Where a write's letters stand on the sheet, in points from the print
// area's left edge: the first letter's left edge (its column on the
// component's grid) and the advance of each letter (the write's own pitch).
double EsquerdaEscrita(const EscritaRelatorio& escrita);
double AvancoEscrita(const EscritaRelatorio& escrita);

// A word of a page (a run of printed characters without blanks) as the PDF
// draws it: its line and the left and right edges of its letters.
struct PalavraImpressa {
  int linha = 0;
  double esquerda = 0;
  double direita = 0;
  std::string texto;
};

// The words of page `pagina`, in the order they were written.
std::vector<PalavraImpressa> PalavrasPagina(const TextReport& relatorio, int pagina);

// Every page as a PDF page: monospaced letters, each write at the position
// its line and column give on the component's grid, in its own pitch.
void GravaPdf(const TextReport& relatorio, const std::filesystem::path& arquivo);

}  // namespace zumar::host
