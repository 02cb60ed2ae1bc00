// The shared windows every screen opens, drawn offscreen as a person sees
// them: the search dialogs with their tool bar and search panel above the
// grid, the preview with its tool bar and the page itself, the error window.

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "framework/Erro/U_Erro.h"
#include "framework/Pesquisa/U_PesquisaGlobal.h"
#include "framework/Pesquisa/U_PesquisaGlobal5.h"
#include "framework/Pesquisa/U_PesquisaGlobal5Report.h"
#include "framework/Pesquisa/tests/BancoPesquisa.h"
#include "framework/Preview/U_Preview.h"
#include "platform/report/Report.h"
#include "platform/ui/User.h"
#include "platform/ui/qt/LayoutCheck.h"
#include "platform/ui/qt/Renderer.h"
#include "platform/ui/qt/tests/WindowsFixture.h"

namespace zumar {
namespace {

using testing_ui::WindowsTest;

void Mostra(TForm& janela) {
  janela.Show();
  ui_qt::RefreshWindows();
  QApplication::processEvents();
}

QRect Onde(const char* nome) {
  QWidget* w = WindowsTest::Widget(nome);
  return w != nullptr ? w->geometry() : QRect();
}

TEST_F(WindowsTest, TheSearchDialogsShowTheirToolBarAndSearchPanelAboveTheGrid) {
  struct Caso {
    const char* nome;
    std::function<Owned<TForm>()> cria;
    std::vector<const char*> barra;
    std::vector<const char*> painel;
  };
  const Caso casos[] = {
      {"F_PesquisaGlobal5",
       []() -> Owned<TForm> { return CreateOwned<TF_PesquisaGlobal5>(); },
       {"B_OK", "B_Cancela", "B_Localiza"},
       {"ComboBox1", "ComboBox2", "Word_Search", "RadioMaiuscula", "RadioMinuscula",
        "RadioIdentico"}},
      {"F_PesquisaGlobal",
       []() -> Owned<TForm> {
         auto d = CreateOwned<TF_PesquisaGlobal>();
         d->Query.SQL.SetText(testing::kBancos + " where nome like :WordSearch");
         d->WordSearch = true;
         return d;
       },
       {"B_OK", "B_Cancela"},
       {"Word_Search", "B_Pesquisa", "RadioButton1", "RadioButton2", "RadioButton3"}},
      {"F_PesquisaGlobal5Report",
       []() -> Owned<TForm> {
         auto d = CreateOwned<TF_PesquisaGlobal5Report>();
         d->parametrosPesquisa.Sql = "select codigo_banco, nome, 1 ativo from zumar_fin.banco";
         d->parametrosPesquisa.nomeCampoAtivo = "ATIVO";
         d->ComboBox1->Items().Add("NOME");
         d->ComboBox1->SetItemIndex(0);
         d->ComboBox2->SetItemIndex(2);
         return d;
       },
       {"B_OK", "B_Cancela", "B_Localiza"},
       {"ComboBox1", "ComboBox2", "Word_Search", "RadioMaiuscula", "chkAtivos"}},
  };
  testing::BancoPesquisa banco;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Owned<TForm> janela = c.cria();
    Mostra(*janela);
    EXPECT_TRUE(ui_qt::LayoutProblems(*janela).empty()) << ui_qt::LayoutProblems(*janela).front();
    const QRect barra = Onde("ToolBar1");
    const QRect painel = Onde("Panel1");
    const QRect grade =
        Onde(c.nome == std::string("F_PesquisaGlobal5Report") ? "cxGrid1" : "DBGrid1");
    EXPECT_EQ(barra.top(), 0);
    EXPECT_GT(barra.height(), 20);
    EXPECT_EQ(painel.top(), barra.bottom() + 1);
    EXPECT_GT(painel.height(), 40);
    EXPECT_GT(grade.top(), painel.bottom());
    for (const char* nome : c.barra) {
      SCOPED_TRACE(nome);
      auto* botao = Widget<QPushButton>(nome);
      ASSERT_NE(botao, nullptr);
      EXPECT_TRUE(botao->isVisible());
      EXPECT_FALSE(botao->text().isEmpty());
    }
    for (const char* nome : c.painel) {
      SCOPED_TRACE(nome);
      QWidget* w = Widget(nome);
      ASSERT_NE(w, nullptr);
      EXPECT_TRUE(w->isVisible());
      EXPECT_TRUE(QRect(QPoint(), painel.size()).contains(w->geometry()));
    }
    janela->Hide();
  }
}

// A report of `paginas` pages, a title on each.
Owned<TppReport> Relatorio(int paginas) {
  auto relatorio = CreateOwned<TppReport>();
  for (int i = 1; i <= paginas; ++i) {
    auto& banda = relatorio->AddBand(report::BandType::Detail, "Pagina" + std::to_string(i), 1000);
    auto& titulo = banda.Add<TppLabel>("Titulo" + std::to_string(i));
    titulo.Caption = "LISTAGEM DE CONTRATOS " + std::to_string(i);
    titulo.Font.Size = 24;
  }
  return relatorio;
}

// How many pixels of the picture are dark (text) and how many white (paper).
std::pair<int, int> Tinta(const QImage& imagem) {
  int escuros = 0, brancos = 0;
  for (int y = 0; y < imagem.height(); y += 2)
    for (int x = 0; x < imagem.width(); x += 2) {
      const QColor cor = imagem.pixelColor(x, y);
      if (cor.lightness() < 80) ++escuros;
      if (cor == Qt::white) ++brancos;
    }
  return {escuros, brancos};
}

TEST_F(WindowsTest, ThePreviewShowsItsToolBarAndThePageAsItPrints) {
  auto relatorio = Relatorio(3);
  auto preview = CreateOwned<TF_Preview>();
  preview->ppViewer1->SetReport(relatorio.get());
  preview->ppViewer1->PrintToDevices();
  Mostra(*preview);
  EXPECT_TRUE(ui_qt::LayoutProblems(*preview).empty()) << ui_qt::LayoutProblems(*preview).front();
  for (const char* nome :
       {"B_Sair", "B_Imprime", "SpeedButton3", "SpeedButton4", "SpeedButton5", "SpeedButton6"}) {
    SCOPED_TRACE(nome);
    auto* botao = Widget<QPushButton>(nome);
    ASSERT_NE(botao, nullptr);
    EXPECT_TRUE(botao->isVisible());
    EXPECT_TRUE(!botao->text().isEmpty() || !botao->icon().isNull());
  }
  EXPECT_TRUE(Widget("NumEdit1")->isVisible());
  EXPECT_TRUE(Widget("AdrockComboBox1")->isVisible());
  EXPECT_FALSE(Widget("Label1")->isVisible());
  EXPECT_GT(Onde("ppViewer1").top(), Onde("ToolBar1").bottom());

  auto* pagina = Widget<QLabel>("ppViewer1");
  ASSERT_NE(pagina, nullptr);
  const QImage imagem = pagina->pixmap().toImage();
  ASSERT_FALSE(imagem.isNull());
  EXPECT_EQ(imagem.size(), pagina->size());
  const auto [escuros, brancos] = Tinta(imagem);
  EXPECT_GT(brancos, imagem.width() * imagem.height() / 16);  // the paper
  EXPECT_GT(escuros, 20);                                     // the title's letters

  // Another page is another picture.
  user::Click(preview->SpeedButton5);
  ui_qt::RefreshWindows();
  EXPECT_EQ(preview->L_Status->Caption(), "Página 2 de 3");
  EXPECT_NE(pagina->pixmap().toImage(), imagem);
  preview->Hide();
}

TEST_F(WindowsTest, TheErrorWindowShowsItsIconAndTextSideBySide) {
  auto erro = CreateOwned<TF_Erro>();
  erro->Memo1->SetText("Registro já cadastrado.");
  Mostra(*erro);
  EXPECT_TRUE(ui_qt::LayoutProblems(*erro).empty()) << ui_qt::LayoutProblems(*erro).front();
  EXPECT_FALSE(Widget<QLabel>("Image2")->pixmap().isNull());
  erro->Hide();
}

}  // namespace
}  // namespace zumar
