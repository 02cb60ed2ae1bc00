// The pictures of the tabs that once were blank: each grid's title row and
// its first row (the current one, drawn in the selection colour) stand
// inside the tab, under its row of tabs.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include "host/testing/ScriptedRun.h"

namespace zumar::host {
namespace {

namespace fs = std::filesystem;

// The selection colour of the windows' classic theme.
bool Selected(QRgb pixel) {
  const QColor c(pixel);
  return std::abs(c.red() - 0x00) < 12 && std::abs(c.green() - 0x78) < 12 &&
         std::abs(c.blue() - 0xD7) < 12;
}

bool Dark(QRgb pixel) {
  const QColor c(pixel);
  return c.red() < 100 && c.green() < 100 && c.blue() < 100;
}

// The first row from `top` down with a run of selection colour a row of a
// grid would show, or -1.
int SelectedRow(const QImage& image, int top) {
  for (int y = top; y < image.height(); ++y) {
    int run = 0;
    for (int x = 0; x < image.width(); ++x) {
      run = Selected(image.pixel(x, y)) ? run + 1 : 0;
      if (run >= 60) return y;
    }
  }
  return -1;
}

// Dark pixels (the titles' letters) in the rows just above `row`.
int TitleInk(const QImage& image, int row) {
  int ink = 0;
  for (int y = std::max(0, row - 16); y < row; ++y)
    for (int x = 0; x < image.width(); ++x) ink += Dark(image.pixel(x, y)) ? 1 : 0;
  return ink;
}

class FotosTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Named per process too: test runs of several build folders may run at once.
    pasta = fs::temp_directory_path() /
            ("zumar_fotos_telas_" + std::to_string(::getpid()) + "_" +
             std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(pasta);
  }
  void TearDown() override { fs::remove_all(pasta); }

  // The pictures the run wrote, in order.
  std::vector<fs::path> Fotos(std::vector<std::string> argumentos, const std::string& roteiro) {
    argumentos.insert(argumentos.end(), {"--screenshot", pasta.string()});
    const auto r = RunScript(argumentos, roteiro);
    EXPECT_EQ(r.code, 0) << r.err;
    std::vector<fs::path> fotos;
    for (const auto& entrada : fs::directory_iterator(pasta)) fotos.push_back(entrada.path());
    std::sort(fotos.begin(), fotos.end());
    return fotos;
  }

  // Each picture named shows a grid's titles and first row below `topo`.
  void GradesNasAbas(const std::vector<fs::path>& fotos,
                     const std::vector<std::pair<std::string, int>>& esperadas) {
    for (const auto& [nome, topo] : esperadas) {
      SCOPED_TRACE(nome);
      const auto foto =
          std::find_if(fotos.begin(), fotos.end(), [&, nome = nome](const fs::path& p) {
            return p.filename().string().rfind(nome, 0) == 0;
          });
      ASSERT_NE(foto, fotos.end());
      const QImage imagem(QString::fromStdString(foto->string()));
      ASSERT_FALSE(imagem.isNull());
      const int linha = SelectedRow(imagem, topo);
      ASSERT_GE(linha, topo + 16) << "no first row drawn under the tabs";
      EXPECT_LT(linha, imagem.height() - 20);
      EXPECT_GT(TitleInk(imagem, linha), 40) << "no titles over the first row at " << linha;
    }
  }

  fs::path pasta;
};

TEST_F(FotosTest, TheTabsOfContract20260002ShowTheirGrids) {
  const auto fotos = Fotos({"finpatch", "--as-of", "17/12/2026"},
                           "retype edtDataInicial 01/10/2026\n"
                           "retype edtDataFinal 31/12/2026\n"
                           "click B_Localiza\n"
                           "select grdContratoCambio 2\n"
                           "click B_Altera\n"
                           "page PageControl1 TabDespesasFinanceiras\n"
                           "show\n"
                           "page PageControl1 TabValoresAplicados\n"
                           "show\n"
                           "page PageControl1 tabDesagio\n"
                           "show\n"
                           "page PageControl1 tabOrdensPagamento\n"
                           "show\n"
                           "close\n"
                           "click B_Sair\n");
  // Under the tool bar and the header panel, the tabs' row ends at 163.
  GradesNasAbas(fotos, {{"003-TF_ContratoCambioDetalhe", 163},
                        {"004-TF_ContratoCambioDetalhe", 163},
                        {"005-TF_ContratoCambioDetalhe", 163},
                        {"006-TF_ContratoCambioDetalhe", 163}});
}

TEST_F(FotosTest, BothTabsOfPaymentOrder1001ShowTheirGrids) {
  const auto fotos = Fotos({"certpatch"},
                           "select cxGridPrincipal 2\n"
                           "click B_Altera\n"
                           "show\n"
                           "page pgItensOrdemPagamento tabDespesasFinanceiras\n"
                           "show\n"
                           "close\n"
                           "click B_Sair\n");
  // Under the tool bar and the order's header, the tabs' row ends at 232.
  GradesNasAbas(fotos,
                {{"003-TF_OrdemPagamentoDetalhe", 232}, {"004-TF_OrdemPagamentoDetalhe", 232}});
}

// A person's run of the host that went right leaves nothing on the error
// stream: Qt's own notices (no runtime folder, a plugin's limits) stay off it.
TEST_F(FotosTest, ARunThatWentRightWritesNothingOnTheErrorStream) {
  fs::create_directories(pasta);
  const fs::path roteiro = pasta / "roteiro.txt";
  std::FILE* arquivo = std::fopen(roteiro.c_str(), "w");
  ASSERT_NE(arquivo, nullptr);
  std::fputs("show\nclick B_Sair\n", arquivo);
  std::fclose(arquivo);
  const fs::path erros = pasta / "erros.txt";
  const std::string comando = "env -u XDG_RUNTIME_DIR -u ZUMAR_QT_MESSAGES '" ZUMAR_BIN_DIR
                              "/zumar-host' open finpatch --script '" +
                              roteiro.string() + "' --screenshot '" + (pasta / "fotos").string() +
                              "' > /dev/null 2> '" + erros.string() + "'";
  ASSERT_EQ(std::system(comando.c_str()), 0);
  std::ifstream lido(erros);
  const std::string texto((std::istreambuf_iterator<char>(lido)), std::istreambuf_iterator<char>());
  EXPECT_EQ(texto, "");
  EXPECT_TRUE(fs::exists(pasta / "fotos" / "001-TF_ContratoCambio.png"));
}

}  // namespace
}  // namespace zumar::host
