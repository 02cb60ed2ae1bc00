#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/TDateTime.h"
#include "printing/common/PassosImpressao.h"
#include "printing/guides/standalone/GuiasAvulsas.h"
#include "printing/guides/standalone/tests/ApoioGuia.h"
#include "printing/guides/standalone/tests/SqlEsperada.h"

namespace zumar {
namespace {

using teste::AmbienteImpressao;
using teste::Repete;
using teste::W;

void Minduro(AmbienteImpressao& a) {
  TF_CertificadoInspecao* variavel = &a.Form();
  ImprimeGuiaTransitoMinduro(variavel);
}

const std::string kX = Repete('X', 126);
const std::string kAsteriscos = Repete('*', 126);

// Order 601 with `linhas` product lines and the memo's text.
void Prepara(AmbienteImpressao& a, int linhas, const std::string& memo) {
  teste::NotaComLinhas(a, linhas);
  a.form->observacoes.SetText(memo.c_str());
}

TEST(GuiaMinduro, InstallsItsReportQueryOnOneLine) {
  AmbienteImpressao a({601});
  Minduro(a);
  auto& q = *a.Form().Q_Relatorio;
  ASSERT_EQ(q.SQLCount(), 1);
  EXPECT_EQ(std::string(q.SQLLine(0)), teste::kSqlMinduro);
  EXPECT_TRUE(q.Active());
  EXPECT_TRUE(q.Eof());
}

TEST(GuiaMinduro, RowsAndMemoAroundAFullPage) {
  struct Caso {
    const char* name;
    int linhas;
    std::string memo;
    int paginas;
    // The body lines of the last page from `de` on, as written.
    int de;
    std::vector<std::string> corpo;
  };
  const std::string dez = "DEZ LETRAS";
  std::vector<std::string> obs_dez{W(15, 5, kAsteriscos),
                                   W(16, 5, "Obs:" + dez + Repete('X', 112))};
  for (int l = 17; l <= 26; ++l) obs_dez.push_back(W(l, 5, kX));
  const Caso casos[] = {
      {"15 rows fill the page, no memo",
       15,
       "",
       1,
       26,
       {W(26, 5, "PRODUTO 15"), W(26, 76, "      1.500,000"), W(26, 96, "    15,00"),
        W(26, 115, "CAIXAS")}},
      {"16 rows: the 16th opens page 2",
       16,
       "",
       2,
       12,
       {W(12, 5, "PRODUTO 16"), W(12, 76, "      1.600,000"), W(12, 96, "    16,00"),
        W(12, 115, "CAIXAS"), W(13, 5, Repete('*', 74), 16)}},
      {"3 rows and an empty memo", 3, "", 1, 15, {W(15, 5, Repete('*', 74), 16)}},
      {"3 rows and a memo of ten letters", 3, dez, 1, 15, obs_dez},
      {"a memo of one letter prints nothing after the rows", 3, " A ", 1, 15, {}},
      {"no rows: the observation from line 12", 0, "AB", 1, 12,
       [] {
         std::vector<std::string> v{W(12, 5, Repete('*', 126)),
                                    W(13, 5, "Obs:AB" + Repete('X', 120))};
         for (int l = 14; l <= 26; ++l) v.push_back(W(l, 5, Repete('X', 126)));
         return v;
       }()},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    AmbienteImpressao a({601});
    Prepara(a, c.linhas, c.memo);
    Minduro(a);
    ASSERT_EQ(teste::Paginas(a), c.paginas);
    EXPECT_EQ(teste::EscritasEntre(a, c.paginas, c.de, 26), c.corpo);
  }
}

TEST(GuiaMinduro, PageBreakClosesThePageWithItsOwnTotals) {
  AmbienteImpressao a({601});
  Prepara(a, 16, "");
  Minduro(a);
  ASSERT_EQ(teste::Paginas(a), 2);
  EXPECT_EQ(a.Em(1, 27, 76), FormataPeso(100.0 * 15 * 16 / 2, 15));
  EXPECT_EQ(a.Em(1, 27, 96), FormataQuantidade(15 * 16 / 2, 9));
  EXPECT_EQ(a.Em(2, 27, 76), FormataPeso(1600, 15));
  EXPECT_EQ(a.Em(2, 27, 96), FormataQuantidade(16, 9));
  EXPECT_EQ(a.Em(1, 31, 28), "CARIMBO OFICIAL");
  EXPECT_EQ(a.Em(2, 31, 28), "CARIMBO OFICIAL");
}

TEST(GuiaMinduro, ObservationInsideTheLoopTakesThePagesLastLines) {
  const std::string memo = "MEMO CURTO";  // 126 + 4 + 10 characters: two slices
  {
    SCOPED_TRACE("13 rows: lines 25 and 26");
    AmbienteImpressao a({601});
    Prepara(a, 13, memo);
    Minduro(a);
    ASSERT_EQ(teste::Paginas(a), 1);
    EXPECT_EQ(teste::EscritasEntre(a, 1, 25, 26),
              (std::vector<std::string>{W(25, 5, kAsteriscos),
                                        W(26, 5, "Obs:" + memo + Repete('X', 112))}));
  }
  {
    SCOPED_TRACE("14 rows: again after the last products");
    AmbienteImpressao a({601});
    Prepara(a, 14, memo);
    Minduro(a);
    ASSERT_EQ(teste::Paginas(a), 2);
    EXPECT_EQ(a.Em(1, 25, 5), kAsteriscos);
    EXPECT_EQ(a.Em(1, 26, 5), "Obs:" + memo + Repete('X', 112));
    EXPECT_EQ(a.Em(2, 12, 5), "PRODUTO 14");
    EXPECT_EQ(a.Em(2, 13, 5), kAsteriscos);
    EXPECT_EQ(a.Em(2, 14, 5), "Obs:" + memo + Repete('X', 112));
    EXPECT_EQ(a.Em(2, 26, 5), kX);
  }
}

// A last slice of one character is text the user typed: it prints.
TEST(GuiaMinduro, LastCharacterOfTheObservationIsPrinted) {
  AmbienteImpressao a({601});
  const std::string memo = Repete('M', 122) + "Z";  // 126 + 4 + 123 = 253 characters
  Prepara(a, 12, memo);
  Minduro(a);
  ASSERT_EQ(teste::Paginas(a), 1);
  EXPECT_EQ(a.Em(1, 24, 5), kAsteriscos);
  EXPECT_EQ(a.Em(1, 25, 5), "Obs:" + Repete('M', 122));
  EXPECT_EQ(a.Em(1, 26, 5), "Z" + Repete('X', 125));
}

// An observation longer than the body goes on on a new page, whole.
TEST(GuiaMinduro, LongObservationGoesOnOnANewPage) {
  AmbienteImpressao a({601});
  std::string memo;
  for (int i = 0; i < 2000; ++i) memo += static_cast<char>('A' + i % 26);
  // 126 + 4 + 2000 characters: 17 slices, more than a body holds.
  Prepara(a, 3, memo);
  Minduro(a);
  ASSERT_EQ(teste::Paginas(a), 2);
  EXPECT_EQ(a.Em(1, 15, 5), kAsteriscos);
  EXPECT_EQ(a.Em(1, 16, 5), "Obs:" + memo.substr(0, 122));
  EXPECT_EQ(a.Em(1, 26, 5), memo.substr(122 + 126 * 9, 126));
  EXPECT_EQ(a.Em(2, 12, 5), memo.substr(122 + 126 * 10, 126));
  // The 17th slice holds the last 114 characters and 12 X.
  EXPECT_EQ(a.Em(2, 16, 5), memo.substr(122 + 126 * 14) + Repete('X', 12));
  EXPECT_EQ(a.Em(2, 17, 5), kX);
  EXPECT_EQ(a.Em(2, 26, 5), kX);
  EXPECT_EQ(a.Em(1, 31, 28), "CARIMBO OFICIAL");
  EXPECT_EQ(a.Em(2, 27, 76), FormataPeso(0, 15));
}

TEST(GuiaMinduro, LineBreaksInTheMemoPrintAsBlanks) {
  AmbienteImpressao a({601});
  Prepara(a, 1, "LINHA UM\r\nLINHA DOIS");
  Minduro(a);
  EXPECT_EQ(a.Em(1, 14, 5), "Obs:LINHA UM  LINHA DOIS" + Repete('X', 102));
}

TEST(GuiaMinduro, SenderAndShipper) {
  struct Caso {
    const char* name;
    const char* cidade;
    bool desdobramento;
    const char* edit_remetente;
    const char* remetente;
    const char* embarcador;
  };
  const Caso casos[] = {
      {"report's values", "", false, "", "FRIGORÍFICO ZUMAR S.A.", "FRIGORÍFICO ZUMAR S.A."},
      {"edits win over the report", "", false, "REM EDIT", "REM EDIT", "EMB EDIT"},
      {"the plant's town ignores the edits", "FRIGORÍFICO ZUMAR S.A.", false, "REM EDIT",
       "MINDURO ALIMENTOS LTDA", "MINDURO FRIGORIFICO S.A."},
      {"the split edits win, empty as they are", "FRIGORÍFICO ZUMAR S.A.", true, "REM EDIT", "",
       ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    teste::DadosMinduroTeste dados(c.cidade, "MINDURO FRIGORIFICO S.A.");
    AmbienteImpressao a({601});
    a.fixture.Insert("ZUMAR_FIS.EMPRESA",
                     {{"CODIGO_EMPRESA", 3}, {"RAZAO_SOCIAL", "MINDURO ALIMENTOS LTDA"}});
    a.form->desdobramento.marcado = c.desdobramento;
    a.form->remetente.SetText(c.edit_remetente);
    a.form->embarcador.SetText(*c.edit_remetente ? "EMB EDIT" : "  ");
    Minduro(a);
    EXPECT_EQ(a.Em(1, 29, 84), c.remetente);
    EXPECT_EQ(a.Em(1, 32, 86), c.embarcador);
    if (c.desdobramento) {
      EXPECT_EQ(a.Em(1, 29, 28), "");
      EXPECT_EQ(a.Em(1, 32, 35), "");
    }
  }
}

TEST(GuiaMinduro, IssueDateConsigneeAndCopies) {
  AmbienteImpressao a({601});
  a.form->data_emissao.data = EncodeDate(2025, 3, 9).value;
  a.form->consignatario.SetText("CONSIGNATÁRIO DIGITADO");
  a.form->vias.SetValue(0);
  Minduro(a);
  EXPECT_EQ(a.Em(1, 31, 84), "CONSIGNATÁRIO DIGITADO");
  EXPECT_EQ(a.Em(1, 39, 98), "09");
  EXPECT_EQ(a.Em(1, 39, 110), "Março");
  EXPECT_EQ(a.Em(1, 39, 128), "2025");
  // No copies typed: nothing at line 37.
  EXPECT_TRUE(teste::EscritasEntre(a, 1, 37, 37).empty());
}

}  // namespace
}  // namespace zumar
