// The payable list in a window, drawn offscreen as a person sees it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QTableView>
#include <cstdlib>
#include <string>

#include "finance/payables/tests/Titulos.h"
#include "platform/ui/User.h"
#include "platform/ui/qt/Renderer.h"

namespace zumar {
namespace {

class JanelaTitulos : public testing::Titulos {
 protected:
  void SetUp() override {
    std::string erro;
    ASSERT_TRUE(ui_qt::AttachWindows(ui_qt::DrawMode::Screen, "", erro, ZUMAR_QT_MODULE)) << erro;
  }
  void TearDown() override { ui_qt::DetachWindows(); }

  // How many pixels of the cell look like the colour: each channel within 40.
  static int Pontos(const QImage& imagem, const QRect& celula, const QColor& cor) {
    int pontos = 0;
    for (int y = celula.top(); y <= celula.bottom(); ++y)
      for (int x = celula.left(); x <= celula.right(); ++x) {
        const QColor visto = imagem.pixelColor(x, y);
        if (std::abs(visto.red() - cor.red()) < 40 && std::abs(visto.green() - cor.green()) < 40 &&
            std::abs(visto.blue() - cor.blue()) < 40)
          ++pontos;
      }
    return pontos;
  }
};

// A title sent to the bank and still waiting for its return shows an amber
// clock in the PagFor column; any other title a grey ring, in 40 pixels.
TEST_F(JanelaTitulos, ThePagForColumnDrawsAPictureForTitlesAwaitingTheBanksReturn) {
  fixture.Exec(
      "INSERT INTO ZUMAR_FIN__ITEM_PAGAMENTO_ELETRONICO (ID_ITEM_PAGAMENTO_ELETRONICO, "
      "SEQUENCIAL_TITULO_PAGAR, RETORNO, VALOR) VALUES (901, 4, NULL, 12000)");
  TF_Titulo_Pagar& l = Cria();
  l.Show();
  ui_qt::RefreshWindows();
  QApplication::processEvents();
  QTableView* tabela = nullptr;
  for (QWidget* janela : QApplication::topLevelWidgets())
    if (auto* grade = janela->findChild<QWidget*>("DBGrid1"))
      tabela = grade->findChild<QTableView*>();
  ASSERT_NE(tabela, nullptr);
  constexpr int kPagFor = 10;
  const QColor ambar(245, 166, 35), cinza(150, 150, 150);
  struct Caso {
    const char* name;
    int chave;
    bool aguarda;
  };
  const Caso casos[] = {{"sent, no return yet", 4, true}, {"not sent", 1, false}};
  TQuery& q = *l.Q_TituloPagar;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(q.Locate("SEQUENCIAL_TITULO_PAGAR", Variant(c.chave)));
    const QModelIndex celula = tabela->model()->index(q.RecNo() - 1, kPagFor);
    tabela->scrollTo(celula);
    QApplication::processEvents();
    const QRect onde = tabela->visualRect(celula);
    ASSERT_NEAR(onde.width(), 40, 1);  // the column, less its grid line
    const QImage desenho = tabela->viewport()->grab().toImage();
    EXPECT_EQ(Pontos(desenho, onde, ambar) > 40, c.aguarda);
    EXPECT_EQ(Pontos(desenho, onde, cinza) > 10, !c.aguarda);
    EXPECT_EQ(tabela->model()->data(celula).toString(), "");
    EXPECT_EQ(tabela->model()->data(celula, Qt::ToolTipRole).toString().toStdString(),
              c.aguarda ? "Aguardando retorno" : "Sem retorno pendente");
  }
}

}  // namespace
}  // namespace zumar
