/*
 * Checks the printed list of payable titles from the user's click to the finished page. The list
 * form is shown and filtered, the print button opens the preview, and a modal hook takes the
 * report from the preview's viewer while that window is open. Some tests read the text of the
 * rendered PDF, others the prepared document with the position and width of each text, so both
 * content and layout are covered. Hooks have to be registered before the click, since the click
 * returns only when the preview is done.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "finance/payables/tests/Titulos.h"
#include "framework/Preview/U_Preview.h"
#include "platform/report/Document.h"
#include "platform/report/Render.h"
#include "platform/report/Report.h"
#include "platform/report/TextMetrics.h"
#include "platform/report/tests/PdfTexto.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/User.h"

namespace zumar {
namespace {

class Listagem : public testing::Titulos {
 protected:
  // The listing's text as the preview shows it, after the user's print click.
  std::string Imprime(TF_Titulo_Pagar& l) {
    // Stays empty if the preview does not open, so a search for an expected text then fails. A
    // form of another type under that name would make the reference cast throw.
    std::string texto;
    usuario.OnModal("TF_Preview", [&](TCustomForm& f) {
      auto& preview = dynamic_cast<TF_Preview&>(f);
      texto = report::testing::PdfToText(
          report::RenderPdfBytes(preview.ppViewer1->GetReport()->Prepare()));
    });
    user::Click(l.B_Print);
    return texto;
  }
};

TEST_F(Listagem, PrintsTitleStatusCompanyOneLinePerTitleAndTotals) {
  TF_Titulo_Pagar& l = Cria();
  l.Show();
  user::Toggle(l.CheckBox3);
  user::Click(l.B_Pesquisa);  // every open title: 1, 3 to 9
  const std::string texto = Imprime(l);
  // The texts are searched anywhere in the output, so this loop proves that they are printed, not
  // where; the layout is tested separately below.
  for (const char* esperado : {"Listagem de Títulos a Pagar",
                               "Abertos",
                               "Liquidados",
                               "Vencidos",
                               "PagFor",
                               "Empresa:",
                               "<Todas>",
                               "Vr. Original",
                               "Vr.Pago",
                               "8812/1",
                               "CT-4410",
                               "INV-2026-77",
                               "REC-0091",
                               "20260002",
                               "CT-4471",
                               "1544/1",
                               "1544/2",
                               "NF123-1/4",
                               "Total",
                               "ZUMAR - Sistemas Corporativos",
                               "Usuário: ZUMAR"}) {
    SCOPED_TRACE(esperado);
    EXPECT_NE(texto.find(esperado), std::string::npos) << texto;
  }
  EXPECT_EQ(texto.find("8812/2"), std::string::npos);  // settled, not listed
  // 92.500 + 18.000 + 12.000 + 5.000 + 4.275,50 + 7.350 + 12.300 + 12.300 + 1.200 + 3.000
  // + 250 + 10.000
  EXPECT_NE(texto.find("178.175,50"), std::string::npos) << texto;
}

TEST_F(Listagem, EveryColumnPrintsWholeBesideTheNext) {
  // An amount in the tens of millions, in dollars, and so its totals.
  fixture.Exec(
      "UPDATE ZUMAR_FIN__TITULO_PAGAR SET VALOR = 12345678.9 WHERE SEQUENCIAL_TITULO_PAGAR = 4");
  TF_Titulo_Pagar& l = Cria();
  l.Show();
  user::Click(l.CheckBox2);
  user::Click(l.CheckBox3);
  user::Click(l.B_Pesquisa);  // every title
  // Filled inside the hook and examined after the click, when the preview is over. Prepare returns
  // the page operations with their measures, which the PDF text would lose.
  report::Document documento;
  usuario.OnModal("TF_Preview", [&](TCustomForm& f) {
    documento = dynamic_cast<TF_Preview&>(f).ppViewer1->GetReport()->Prepare();
  });
  user::Click(l.B_Print);
  // An assertion that stops the test, because page 0 is indexed right after it.
  ASSERT_FALSE(documento.pages.empty());
  // The lines of column titles, titles and totals: their texts by height on the page.
  std::map<long, std::vector<report::TextRun>> linhas;
  // Keeps the texts more than 90 below the first operation of the page, which leaves the heading
  // out. Rounding the top puts texts of one printed line under the same key despite small
  // differences.
  for (const report::PageOp& op : documento.pages[0].ops)
    if (op.kind == report::PageOp::Kind::Text && !op.text.text.empty() &&
        op.text.top > documento.pages[0].ops.front().text.top + 90)
      linhas[std::lround(op.text.top)].push_back(op.text);
  int colunas = 0;
  for (auto& [topo, textos] : linhas) {
    if (textos.size() < 6) continue;  // not a line of the table
    ++colunas;
    // The operations need not come from left to right, and the comparison with the next text holds
    // only in that order.
    std::sort(textos.begin(), textos.end(),
              [](const report::TextRun& a, const report::TextRun& b) { return a.left < b.left; });
    for (std::size_t i = 0; i < textos.size(); ++i) {
      const report::TextRun& t = textos[i];
      SCOPED_TRACE(t.text);
      // The text must fit its own box, with 0.01 allowed for rounding. The box must then end
      // before the next one starts and within the page, so no column is cut or overprinted.
      EXPECT_LE(report::TextWidth(t.text, {t.font_size, t.bold}), t.width + 0.01);
      if (i + 1 < textos.size()) {
        EXPECT_LE(t.left + t.width, textos[i + 1].left);
      }
      EXPECT_LE(t.left + t.width, documento.pages[0].width);
    }
  }
  // Counts the table lines that were measured. Without it the test would pass on a page where the
  // loop found none.
  EXPECT_GT(colunas, 10);
  // Compared as complete texts, so a shortened one does not count: the 12345678.9 stored above has
  // to appear as 12.345.678,90.
  for (const char* inteiro :
       {"TAR-20260002", "FRT-20260002", "05/10/2026", "18/02/2027", "12.345.678,90", "Vencimento",
        "Vr. Original", "Vr. Atualizado", "Vr.Pago"})
    EXPECT_TRUE(std::any_of(linhas.begin(), linhas.end(), [&](const auto& linha) {
      return std::any_of(linha.second.begin(), linha.second.end(),
                         [&](const report::TextRun& t) { return t.text == inteiro; });
    })) << inteiro;
}

TEST_F(Listagem, TheCheckMarksFollowTheStatusBoxes) {
  TF_Titulo_Pagar& l = Cria();
  l.Show();
  user::Toggle(l.CheckBox2);
  // Called for the click alone: the marks on the report are set on the way to the preview, so they
  // are read afterwards and the text is not needed.
  Imprime(l);
  EXPECT_TRUE(l.myCheckBox1->Checked);
  EXPECT_TRUE(l.myCheckBox2->Checked);
  EXPECT_FALSE(l.myCheckBox3->Checked);
  EXPECT_FALSE(l.myCheckBox4->Checked);
}

TEST_F(Listagem, PrintedFilesGoToThePrivateTemporaryFolder) {
  TF_Titulo_Pagar& l = Cria();
  // Nothing is printed; the file name is already set when the form is created. For a folder path
  // ending in a separator, parent_path gives the folder itself, so both sides name a folder.
  EXPECT_EQ(std::filesystem::path(l.ppRelatorio->PrintFileName).parent_path(),
            std::filesystem::path(GetDiretorioTemp()).parent_path());
}

}  // namespace
}  // namespace zumar
