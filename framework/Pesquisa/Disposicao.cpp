#include "framework/Pesquisa/Disposicao.h"

#include <algorithm>

#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"

namespace zumar::pesquisa {

namespace {

constexpr int kMargem = 8;
constexpr int kEspaco = 6;
constexpr int kLinha1 = 6;
constexpr int kLinha2 = 34;
constexpr int kAlturaEdit = 21;
constexpr int kAlturaOpcao = 17;
constexpr int kLarguraColuna = 170;
constexpr int kLarguraOperador = 100;
constexpr int kLarguraBotaoPainel = 90;
constexpr int kAlturaBotaoPainel = 25;
constexpr int kLarguraOpcao = 110;
constexpr int kPalavraMinima = 120;

}  // namespace

void DispoeBarra(TToolBar& barra) {
  barra.SetHeight(kAlturaBarra);
  barra.SetButtonWidth(kLarguraBotao);
  barra.SetButtonHeight(kAlturaBotao);
}

void DispoePainel(TPanel& painel, const TPainelPesquisa& c, int largura) {
  painel.SetHeight(kAlturaPainel);
  int esquerda = kMargem;
  if (c.Coluna != nullptr) {
    c.Coluna->SetBounds(esquerda, kLinha1, kLarguraColuna, kAlturaEdit);
    esquerda += kLarguraColuna + kEspaco;
  }
  if (c.Operador != nullptr) {
    c.Operador->SetBounds(esquerda, kLinha1, kLarguraOperador, kAlturaEdit);
    esquerda += kLarguraOperador + kEspaco;
  }
  int direita = largura - kMargem;
  if (c.Botao != nullptr) {
    direita -= kLarguraBotaoPainel;
    c.Botao->SetBounds(direita, kLinha1 - 2, kLarguraBotaoPainel, kAlturaBotaoPainel);
    direita -= kEspaco;
  }
  if (c.Palavra != nullptr)
    c.Palavra->SetBounds(esquerda, kLinha1, std::max(kPalavraMinima, direita - esquerda),
                         kAlturaEdit);
  esquerda = kMargem;
  for (TControl* opcao : c.Opcoes) {
    if (opcao == nullptr) continue;
    opcao->SetBounds(esquerda, kLinha2, kLarguraOpcao, kAlturaOpcao);
    esquerda += kLarguraOpcao + kEspaco;
  }
}

}  // namespace zumar::pesquisa
