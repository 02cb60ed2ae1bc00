#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "finance/payables/tests/Titulos.h"
#include "framework/Preview/U_Preview.h"
#include "platform/report/Render.h"
#include "platform/report/Report.h"
#include "platform/report/tests/PdfTexto.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/User.h"

namespace zumar {
namespace {

class Listagem : public testing::Titulos {
 protected:
  // The listing's text as the preview shows it, after the user's print click.
  std::string Imprime(TF_Titulo_Pagar& l) {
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

TEST_F(Listagem, TheCheckMarksFollowTheStatusBoxes) {
  TF_Titulo_Pagar& l = Cria();
  l.Show();
  user::Toggle(l.CheckBox2);
  Imprime(l);
  EXPECT_TRUE(l.myCheckBox1->Checked);
  EXPECT_TRUE(l.myCheckBox2->Checked);
  EXPECT_FALSE(l.myCheckBox3->Checked);
  EXPECT_FALSE(l.myCheckBox4->Checked);
}

TEST_F(Listagem, PrintedFilesGoToThePrivateTemporaryFolder) {
  TF_Titulo_Pagar& l = Cria();
  EXPECT_EQ(std::filesystem::path(l.ppRelatorio->PrintFileName).parent_path(),
            std::filesystem::path(GetDiretorioTemp()).parent_path());
}

}  // namespace
}  // namespace zumar
