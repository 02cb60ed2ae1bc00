/*
 * Checks a paged text report whose components place strings at a line and column, both counted
 * from 1. Each test builds its own fixture, normally opens the report through one component,
 * writes with ImpF, then looks at the rendered lines, the recorded writes or the collected errors.
 * Both components share one report, so what either opens or writes is seen by the other, while
 * width, default pitch and error handlers belong to each component. The last tests save the report
 * as a PDF.
 */
#include "host/certificate/TextReport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "host/certificate/RDprintHost.h"

namespace zumar::host {
namespace {

// A report opened on a RDprint1-like component that keeps every refusal.
struct Relatorio {
  // Declared before the components because members are built in this order and both constructors
  // take the report.
  TextReport relatorio;
  RDprintHost rd1{"RDprint1", relatorio, ProjetoRDprint1()};
  RDprintHost rd2{"RDprint2", relatorio, ProjetoRDprint2()};
  std::vector<std::string> erros;
  std::vector<std::string> caixas;
  // The handlers capture this, so a copied fixture would still log into the original's list.
  Relatorio() {
    for (auto* rd : {&rd1, &rd2}) {
      rd->OnErro = [this](const std::string& m) { erros.push_back(m); };
    }
  }
  // Takes line numbers from 1 and returns an empty string past the last rendered line, so a test
  // can ask for a line nobody wrote. Zero would index outside the vector.
  std::string Linha(int pagina, int linha) const {
    const auto linhas = RenderizaPagina(relatorio, pagina);
    return linha <= static_cast<int>(linhas.size()) ? linhas[linha - 1] : std::string();
  }
};

TEST(TextReport, WriteLandsAtItsLineAndColumn) {
  Relatorio r;
  r.rd1.AbreRelatorio();
  EXPECT_TRUE(r.rd1.ImpF(3, 5, "ABC", 64, forms::clNone));
  EXPECT_EQ(r.Linha(1, 3), "    ABC");
  EXPECT_EQ(r.Linha(1, 2), "");
}

// Columns 4 and 5 are replaced, and the zeros on both sides stay.
TEST(TextReport, LaterWriteOverwritesTheCellsItCovers) {
  Relatorio r;
  r.rd1.AbreRelatorio();
  r.rd1.ImpF(1, 1, "0000000000", 64, forms::clNone);
  r.rd1.ImpF(1, 4, "XY", 64, forms::clNone);
  EXPECT_EQ(r.Linha(1, 1), "000XY00000");
}

// The two modes differ on characters without a plain letter: Remove drops the degree and euro
// signs, while Translitera turns them into "o" and "?". A tab becomes one space, which keeps its
// cell.
TEST(TextReport, AccentsAreHandledAsTheComponentSays) {
  struct Caso {
    const char* name;
    const char* texto;
    Acentos acentos;
    const char* impresso;
  };
  const Caso casos[] = {
      {"removed letters", "Não há Março", Acentos::Remove, "Nao ha Marco"},
      {"removed symbol", "-18 °C", Acentos::Remove, "-18 C"},
      {"transliterated symbol", "-18 °C", Acentos::Translitera, "-18 oC"},
      {"transliterated unknown", "a€b", Acentos::Translitera, "a?b"},
      {"removed unknown", "a€b", Acentos::Remove, "ab"},
      {"control character", "a\tb", Acentos::Remove, "a b"},
      {"plain", "CONTINUA...", Acentos::Remove, "CONTINUA..."},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(TextoImpresso(c.texto, c.acentos), c.impresso);
  }
}

// The first two letters take two bytes each in UTF-8. Counting bytes would push the bar from
// column 4 to column 6.
TEST(TextReport, AccentedTextTakesOneCellPerCharacter) {
  Relatorio r;
  r.rd1.AbreRelatorio();
  r.rd1.ImpF(1, 1, "ÇÃO|", 64, forms::clNone);
  EXPECT_EQ(r.Linha(1, 1), "CAO|");
}

// The second component writes without opening anything itself. DOIS fills columns 1 to 4, so UM at
// column 6 leaves one blank between them.
TEST(TextReport, TwoComponentsWriteOntoTheOneOpenReport) {
  Relatorio r;
  r.rd1.AbreRelatorio();
  r.rd2.ImpF(2, 1, "DOIS", 0, forms::clNone);
  r.rd1.ImpF(2, 6, "UM", 64, forms::clNone);
  EXPECT_EQ(r.Linha(1, 2), "DOIS UM");
  ASSERT_EQ(r.relatorio.Escritas().size(), 2u);
  EXPECT_EQ(r.relatorio.Escritas()[0].componente, "RDprint2");
  EXPECT_EQ(r.relatorio.Escritas()[0].cpi, 10.0);  // RDprint2's default pitch
  EXPECT_EQ(r.relatorio.Escritas()[1].cpi, 17.0);
}

TEST(TextReport, NewPageStartsAnEmptyPage) {
  Relatorio r;
  r.rd1.AbreRelatorio();
  r.rd1.ImpF(1, 1, "UM", 64, forms::clNone);
  std::vector<int> eventos;
  // Set after the opening, so the list holds only what NovaPagina announces.
  r.rd1.OnNewPage = [&](int p) { eventos.push_back(p); };
  EXPECT_EQ(r.rd1.NovaPagina(), 2);
  r.rd1.ImpF(1, 1, "DOIS", 64, forms::clNone);
  EXPECT_EQ(r.Linha(1, 1), "UM");
  EXPECT_EQ(r.Linha(2, 1), "DOIS");
  EXPECT_EQ(eventos, std::vector<int>{2});
  const auto texto = RenderizaTexto(r.relatorio);
  // Two pages give two form feeds: one for each page, not just one between them.
  EXPECT_EQ(std::count(texto.begin(), texto.end(), '\f'), 2);
}

TEST(TextReport, PositionOutsideThePageIsRefusedThroughTheEventOnly) {
  struct Caso {
    const char* name;
    int linha;
    int coluna;
    const char* erro;
  };
  const Caso casos[] = {
      {"line 0", 0, 5, "Erro #09 - (POSIÇÃO INVÁLIDA) Linha 0, Coluna 5"},
      {"line 1000", 1000, 5, "Erro #09 - (POSIÇÃO INVÁLIDA) Linha 1000, Coluna 5"},
      {"column 0", 5, 0, "Erro #09 - (POSIÇÃO INVÁLIDA) Linha 5, Coluna 0"},
      {"negative column", 5, -3, "Erro #09 - (POSIÇÃO INVÁLIDA) Linha 5, Coluna -3"},
      {"beyond the column count", 5, 137, "Erro #09 - (POSIÇÃO INVÁLIDA) Linha 5, Coluna 137"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    // A fresh fixture for each case keeps the error list at exactly one message.
    Relatorio r;
    r.rd1.CaixaErro = [&](const std::string& m) { r.caixas.push_back(m); };
    r.rd1.AbreRelatorio();
    EXPECT_FALSE(r.rd1.ImpF(c.linha, c.coluna, "X", 64, forms::clNone));
    EXPECT_EQ(r.erros, std::vector<std::string>{c.erro});
    EXPECT_TRUE(r.relatorio.Escritas().empty());
    // With no event handler the same write is repeated, to show that a bad position does not fall
    // back to the error box as a closed report does.
    r.rd1.OnErro = nullptr;
    r.rd1.ImpF(c.linha, c.coluna, "X", 64, forms::clNone);
    EXPECT_TRUE(r.caixas.empty());  // never a box for a position
  }
}

TEST(TextReport, LastColumnAndLine999AreAccepted) {
  Relatorio r;
  r.rd1.AbreRelatorio();
  EXPECT_TRUE(r.rd1.ImpF(999, 136, "X", 64, forms::clNone));
  EXPECT_TRUE(r.erros.empty());
}

// The limit is checked at each write against the writing component's current width, so widening it
// after the opening takes effect at once.
TEST(TextReport, ColumnBoundFollowsTheComponentsWidth) {
  Relatorio r;
  r.rd1.AbreRelatorio();
  EXPECT_FALSE(r.rd2.ImpF(1, 93, "X", 64, forms::clNone));  // RDprint2 has 92 columns
  r.rd1.SetTamanhoQteColunas(155);
  EXPECT_TRUE(r.rd1.ImpF(1, 150, "X", 64, forms::clNone));
}

TEST(TextReport, ClosedReportRefusesEveryWrite) {
  Relatorio r;
  EXPECT_FALSE(r.rd1.ImpF(1, 1, "X", 64, forms::clNone));
  EXPECT_FALSE(r.rd1.Imp(1, 1, "X", forms::clNone));
  EXPECT_EQ(r.rd1.NovaPagina(), -1);
  EXPECT_EQ(r.erros, (std::vector<std::string>{
                         "Erro #06 - (IMP/IMPF) Relatório não foi aberto...",
                         "Erro #06 - (IMP/IMPF) Relatório não foi aberto...",
                         "Erro #04 - (NOVA PÁGINA) Relatório não foi aberto...",
                     }));
  EXPECT_EQ(r.relatorio.Paginas(), 0);
}

// Without an OnErro handler, these two errors go to CaixaErro with the same texts.
TEST(TextReport, ClosedReportWithoutEventGoesToTheErrorBox) {
  Relatorio r;
  r.rd1.OnErro = nullptr;
  r.rd1.CaixaErro = [&](const std::string& m) { r.caixas.push_back(m); };
  r.rd1.ImpF(1, 1, "X", 64, forms::clNone);
  r.rd1.NovaPagina();
  EXPECT_EQ(r.caixas, (std::vector<std::string>{
                          "Erro #06 - (IMP/IMPF) Relatório não foi aberto...",
                          "Erro #04 - (NOVA PÁGINA) Relatório não foi aberto...",
                      }));
}

// A font value may leave the pitch unset: 8 adds only bold and 0 adds nothing, so both keep this
// component's default of 17.
TEST(TextReport, FontSetChoosesPitchAndStyle) {
  struct Caso {
    const char* name;
    forms::TFonte fonte;
    double cpi;
    bool negrito;
  };
  const Caso casos[] = {
      {"body", 64, 17.0, false},
      {"date in words", 16, 10.0, false},
      {"narrowest", 128, 20.0, false},
      {"bold on default pitch", 8, 17.0, true},
      {"default attributes", 0, 17.0, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    Relatorio r;
    r.rd1.AbreRelatorio();
    r.rd1.ImpF(1, 1, "X", c.fonte, forms::clNone);
    ASSERT_EQ(r.relatorio.Escritas().size(), 1u);
    EXPECT_EQ(r.relatorio.Escritas()[0].cpi, c.cpi);
    EXPECT_EQ(r.relatorio.Escritas()[0].negrito, c.negrito);
  }
}

TEST(TextReport, PdfHasOnePagePerReportPage) {
  Relatorio r;
  r.rd1.AbreRelatorio();
  r.rd1.ImpF(1, 1, "CERTIFICADO", 64, forms::clNone);
  r.rd1.NovaPagina();
  // Column 136, the last one this component accepts.
  r.rd1.ImpF(50, 150 - 14, "Dezembro", 16, forms::clNone);
  const auto arquivo = std::filesystem::temp_directory_path() / "zumar_text_report_test.pdf";
  GravaPdf(r.relatorio, arquivo);
  std::ifstream entrada(arquivo, std::ios::binary);
  const std::string pdf((std::istreambuf_iterator<char>(entrada)),
                        std::istreambuf_iterator<char>());
  // Removed before the checks, so a failed expectation leaves no file behind.
  std::filesystem::remove(arquivo);
  // Searching backwards from position 0 can match only at the start, so this tests the file's
  // signature.
  EXPECT_EQ(pdf.rfind("%PDF", 0), 0u);
  EXPECT_NE(pdf.find("/Count 2"), std::string::npos);
}

TEST(TextReport, PdfToAFolderThatDoesNotExistFails) {
  Relatorio r;
  r.rd1.AbreRelatorio();
  EXPECT_THROW(GravaPdf(r.relatorio, "/nonexistent-folder/x.pdf"), std::runtime_error);
}

}  // namespace
}  // namespace zumar::host
