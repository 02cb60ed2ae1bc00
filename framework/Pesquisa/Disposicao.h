#pragma once

#include <array>

// Where the search dialogs place their tool bar and search panel: the bar
// across the top with its buttons side by side, the panel under it with the
// column and operator lists, the word and the search button in a first row
// and the case or mode choices in a second, the grid filling the rest.

namespace zumar {

class TControl;
class TPanel;
class TToolBar;

namespace pesquisa {

// Height of the tool bar and of its buttons, width of each button.
constexpr int kAlturaBarra = 32;
constexpr int kAlturaBotao = 28;
constexpr int kLarguraBotao = 75;
// Height of the search panel: two rows of controls.
constexpr int kAlturaPainel = 58;

void DispoeBarra(TToolBar& barra);

// The panel's controls; a null entry is a control the dialog has not. The
// word takes the width the lists and the button leave in the panel's row.
struct TPainelPesquisa {
  TControl* Coluna = nullptr;
  TControl* Operador = nullptr;
  TControl* Palavra = nullptr;
  TControl* Botao = nullptr;  // the search button, when it sits in the panel
  std::array<TControl*, 3> Opcoes{};
};
void DispoePainel(TPanel& painel, const TPainelPesquisa& controles, int largura);

}  // namespace pesquisa
}  // namespace zumar
