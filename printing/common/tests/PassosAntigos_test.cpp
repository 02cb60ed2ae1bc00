#include "printing/common/PassosAntigos.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "printing/common/tests/AmbienteImpressao.h"

namespace zumar {
namespace {

using teste::AmbienteImpressao;

// The font set a write was recorded with on page 1; -1 when there is none.
int FonteEm(const AmbienteImpressao& a, int linha, int coluna) {
  for (const auto& e : a.form->relatorio.Escritas()) {
    if (e.pagina == 1 && e.linha == linha && e.coluna == coluna) return e.fonte;
  }
  return -1;
}

TEST(FatiasObservacaoAntiga, SlicesWhileTheTrimmedTextReachesThem) {
  struct Caso {
    const char* name;
    std::string texto;
    int largura, maximo;
    std::vector<std::string> esperado;
  };
  const Caso casos[] = {
      {"empty", "", 5, 3, {}},
      {"only blanks", "     ", 5, 3, {}},
      {"one character is not an observation", "A", 5, 3, {}},
      {"two characters", "AB", 5, 3, {"AB"}},
      {"exactly one slice", "ABCDE", 5, 3, {"ABCDE"}},
      {"one past the slice", "ABCDEF", 5, 3, {"ABCDE", "F"}},
      {"beyond the last slice is dropped", "ABCDEFGHIJKLMNOPQ", 5, 3, {"ABCDE", "FGHIJ", "KLMNO"}},
      {"slices trimmed, breaks made blanks", "AB\r\nC DEFG ", 5, 3, {"AB  C", "DEFG"}},
      {"trailing blanks do not open a slice", "ABCDE     ", 5, 3, {"ABCDE"}},
      {"counted in characters", "ÀÉÎÕÜÇ", 5, 3, {"ÀÉÎÕÜ", "Ç"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FatiasObservacaoAntiga(c.texto, c.largura, c.maximo), c.esperado);
  }
}

TEST(FatiasObservacaoAntiga, ThirdSliceMayWaitForALongerText) {
  struct Caso {
    const char* name;
    int tamanho;
    int limiar_terceira;
    std::size_t fatias;
  };
  const Caso casos[] = {
      {"default threshold, 11 characters", 11, 0, 3},
      {"threshold 11, 11 characters", 11, 11, 2},
      {"threshold 11, 12 characters", 12, 11, 3},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FatiasObservacaoAntiga(std::string(c.tamanho, 'A'), 5, 3, c.limiar_terceira).size(),
              c.fatias);
  }
}

TEST(ImprimeLinhaProduto, WidthsAndTheDefaultFontOfAnOlderLayout) {
  AmbienteImpressao a({601});
  auto& r = *a.Form().Q_Relatorio;
  r.First();
  PaginaImpressao p{12, 10, 12};
  const ColunasProduto colunas{.descricao = 4,
                               .peso = 55,
                               .quantidade = 66,
                               .natureza = 78,
                               .largura_quantidade = 9,
                               .largura_peso = 10,
                               .largura_descricao = 12,
                               .fonte_valores = kFontePadrao};
  ImprimeLinhaProduto(*a.Form().RDprint1, r, p, colunas);
  EXPECT_EQ(a.Em(1, 12, 4), "CARNE BOVINA");
  EXPECT_EQ(a.Em(1, 12, 55), "24.000,000");
  EXPECT_EQ(a.Em(1, 12, 66), " 1.200,00");
  EXPECT_EQ(a.Em(1, 12, 78), "CAIXAS");
  EXPECT_EQ(FonteEm(a, 12, 4), forms::kFonteNormal);
  EXPECT_EQ(FonteEm(a, 12, 55), 0);  // the component's default set
  EXPECT_EQ(p.peso, 24000.0);
}

TEST(LinhaEstrelasAntiga, OneLineUnderTheRowsWhenSomethingFollowsOrThereIsRoom) {
  struct Caso {
    const char* name;
    int linha_atual;
    bool observacao;
    int linha_estrelas;  // 0 none
    int quebras;
  };
  const Caso casos[] = {
      {"room, nothing follows", 14, false, 14, 0},
      {"room, observation follows", 14, true, 14, 0},
      {"full, nothing follows", 22, false, 0, 0},
      {"full, observation follows: break and no line", 22, true, 0, 1},
      {"empty body", 12, true, 0, 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    AmbienteImpressao a({601});
    auto& rd = *a.Form().RDprint2;
    PaginaImpressao p{12, 10, c.linha_atual};
    int quebras = 0;
    LinhaEstrelasAntiga(rd, p, c.observacao, 3, "***", forms::kFonteExpandida, [&] {
      ++quebras;
      p.linha_atual = p.linha_inicial;
    });
    EXPECT_EQ(quebras, c.quebras);
    int linha = 0;
    for (const auto& e : a.form->relatorio.Escritas()) {
      if (e.texto == "***") linha = e.linha;
    }
    EXPECT_EQ(linha, c.linha_estrelas);
    EXPECT_EQ(p.linha_atual,
              c.linha_estrelas == 0 ? (c.quebras ? 12 : c.linha_atual) : c.linha_atual + 1);
  }
}

TEST(ImprimeLinhasObservacao, BreaksBeforeALineThatDoesNotFit) {
  AmbienteImpressao a({601});
  auto& rd = *a.Form().RDprint1;
  PaginaImpressao p{12, 2, 13};
  const auto quebra = [&] { QuebraPagina(rd, p, {}, PosicaoContinua{4, 14, kFontePadrao}); };
  ImprimeLinhasObservacao(rd, p, {"UM", "DOIS", "TRES"}, 4, kFontePadrao, quebra);
  EXPECT_EQ(a.Em(1, 13, 4), "UM");
  EXPECT_EQ(a.Em(1, 14, 4), "CONTINUA...");
  EXPECT_EQ(FonteEm(a, 14, 4), 0);
  EXPECT_EQ(a.Em(2, 12, 4), "DOIS");
  EXPECT_EQ(a.Em(2, 13, 4), "TRES");
  EXPECT_EQ(p.linha_atual, 14);
}

TEST(ConfiguracaoPaginaTemporaria, PutsEverySettingBack) {
  AmbienteImpressao a({601});
  auto& rd = *a.Form().RDprint1;
  const auto linhas = rd.TamanhoQteLinhas();
  const auto colunas = rd.TamanhoQteColunas();
  const auto lpp = rd.TamanhoQteLPP();
  const auto fonte = rd.FonteTamanhoPadrao();
  try {
    ConfiguracaoPaginaTemporaria configuracao(rd);
    rd.SetTamanhoQteLinhas(57);
    rd.SetTamanhoQteColunas(94);
    rd.SetTamanhoQteLPP(1);
    rd.SetFonteTamanhoPadrao(4);
    throw std::runtime_error("falha no meio da impressão");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(rd.TamanhoQteLinhas(), linhas);
  EXPECT_EQ(rd.TamanhoQteColunas(), colunas);
  EXPECT_EQ(rd.TamanhoQteLPP(), lpp);
  EXPECT_EQ(rd.FonteTamanhoPadrao(), fonte);
}

}  // namespace
}  // namespace zumar
