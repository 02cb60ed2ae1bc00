// The control walkers of U_ZUMAR: which controls of a container become
// editable or read-only, and focusing a control behind tab sheets. The class
// rules are tables; a rule tests either "is" (the class or a descendant) or
// "exactly" (that very class), as each walker has always done.

#include <vector>

#include "framework/U_ZUMAR.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/CxEditors.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace zumar {

namespace {

using Teste = bool (*)(const TControl&);

template <class T>
bool E(const TControl& c) {
  return c.Is<T>();
}
template <class T>
bool Exatamente(const TControl& c) {
  return c.IsExactly<T>();
}

bool Algum(const std::vector<Teste>& testes, const TControl& c) {
  for (Teste t : testes)
    if (t(c)) return true;
  return false;
}

// HabilitaControles: editors whose ReadOnly follows, and controls whose
// Enabled follows.
const std::vector<Teste>& SomenteLeituraControles() {
  static const std::vector<Teste> t = {E<TEdit>, E<TDBEdit>};
  return t;
}
const std::vector<Teste>& HabilitadosControles() {
  static const std::vector<Teste> t = {E<TCustomEdit>,       E<TButton>,           E<TSpeedButton>,
                                       E<TCustomRadioGroup>, E<TCheckBox>,         E<TDBCheckBox>,
                                       E<TcxRadioGroup>,     E<TcxDBRadioGroup>,   E<TcxDateEdit>,
                                       E<TcxDBDateEdit>,     E<TDBLookupComboBox>, E<TcxGrid>,
                                       E<TcxDBCheckBox>};
  return t;
}

// HabilitaCampos: editors handed to HabilitaCampoModo, and controls whose
// Enabled follows the mode.
const std::vector<Teste>& EditoresCampos() {
  static const std::vector<Teste> t = {E<TEdit>,         E<TDBEdit>,       E<TCustomEdit>,
                                       E<TcxDateEdit>,   E<TcxDBDateEdit>, E<TDBLookupComboBox>,
                                       E<TcxDBCalcEdit>, E<TDBComboBox>};
  return t;
}
const std::vector<Teste>& HabilitadosCampos() {
  static const std::vector<Teste> t = {E<TButton>,   E<TSpeedButton>, E<TCustomRadioGroup>,
                                       E<TCheckBox>, E<TDBCheckBox>,  E<TcxRadioGroup>};
  return t;
}

// HabilitaCampoModo acts on these exact classes only.
enum class TabSomenteLeitura { Sai, Fica, Intocado };
struct Editor {
  Teste teste;
  void (*somente_leitura)(TControl& c, bool v);
  bool mexe_enabled;       // Enabled := True when editable
  bool mexe_tab_editavel;  // TabStop := True when editable
  TabSomenteLeitura tab_leitura;
  bool estilo = false;  // the grid library's editors keep their colour in Style
};

template <class T>
void ReadOnlyDe(TControl& c, bool v) {
  static_cast<T&>(c).SetReadOnly(v);
}
void ReadOnlyCx(TControl& c, bool v) {
  static_cast<TcxCustomEdit&>(c).EditProperties().ReadOnly = v;
}

const std::vector<Editor>& Editores() {
  static const std::vector<Editor> t = {
      {Exatamente<TEdit>, ReadOnlyDe<TCustomEdit>, true, true, TabSomenteLeitura::Sai},
      {Exatamente<TDBEdit>, ReadOnlyDe<TCustomEdit>, true, true, TabSomenteLeitura::Sai},
      {Exatamente<TMemo>, ReadOnlyDe<TCustomEdit>, true, true, TabSomenteLeitura::Fica},
      {Exatamente<TDBMemo>, ReadOnlyDe<TCustomEdit>, true, true, TabSomenteLeitura::Fica},
      {Exatamente<TDBLookupComboBox>, ReadOnlyDe<TDBLookupComboBox>, true, true,
       TabSomenteLeitura::Sai},
      {Exatamente<TDBDateEdit>, ReadOnlyDe<TCustomEdit>, true, true, TabSomenteLeitura::Sai},
      {Exatamente<TDBComboBox>, ReadOnlyDe<TCustomComboBox>, true, true, TabSomenteLeitura::Sai},
      {Exatamente<TcxDateEdit>, ReadOnlyCx, true, true, TabSomenteLeitura::Sai, true},
      {Exatamente<TcxDBDateEdit>, ReadOnlyCx, true, true, TabSomenteLeitura::Sai, true},
      {Exatamente<TcxDBCalcEdit>, ReadOnlyCx, true, true, TabSomenteLeitura::Sai, true},
      {Exatamente<TcxDBMemo>, ReadOnlyCx, false, false, TabSomenteLeitura::Intocado, true},
  };
  return t;
}

void Pinta(const Editor& e, TControl& c, TColor cor) {
  if (e.estilo)
    static_cast<TcxCustomEdit&>(c).Style.Color = cor;
  else
    c.SetColor(cor);
}

void Walk(TWinControl& container, const std::function<void(TControl&)>& regra) {
  for (int i = 0; i < container.ControlCount(); ++i) regra(*container.Controls(i));
}

}  // namespace

void HabilitaControles(TWinControl& Container, bool Habilita) {
  Walk(Container, [&](TControl& filho) {
    if (auto* w = As<TWinControl>(&filho); w && w->ControlCount() > 0)
      HabilitaControles(*w, Habilita);
    if (Algum(SomenteLeituraControles(), filho))
      static_cast<TCustomEdit&>(filho).SetReadOnly(!Habilita);
    else if (Algum(HabilitadosControles(), filho))
      filho.SetEnabled(Habilita);
  });
}

void HabilitaCampos(TWinControl& Container, int Modo) {
  Walk(Container, [&](TControl& filho) {
    if (auto* w = As<TWinControl>(&filho); w && w->ControlCount() > 1) {
      HabilitaCampos(*w, Modo);
      return;
    }
    if (Algum(EditoresCampos(), filho))
      HabilitaCampoModo(filho, Modo);
    else if (Algum(HabilitadosCampos(), filho))
      filho.SetEnabled(Modo == 1);
    else if (auto* grupo = As<TcxDBRadioGroup>(&filho))
      grupo->Properties.ReadOnly = Modo == 0;
  });
}

void HabilitaCampoModo(TControl& Controle, int Modo) {
  for (const Editor& e : Editores()) {
    if (!e.teste(Controle)) continue;
    auto* janela = As<TWinControl>(&Controle);
    if (Modo != 0) {
      if (e.mexe_enabled) Controle.SetEnabled(true);
      e.somente_leitura(Controle, false);
      if (e.mexe_tab_editavel && janela) janela->SetTabStop(true);
      Pinta(e, Controle, clWhite);
    } else {
      e.somente_leitura(Controle, true);
      if (janela && e.tab_leitura != TabSomenteLeitura::Intocado)
        janela->SetTabStop(e.tab_leitura == TabSomenteLeitura::Fica);
      Pinta(e, Controle, clMenu);
    }
    return;
  }
}

void HabilitaCampo(TWinControl& Controle, bool Habilita) {
  HabilitaCampoModo(Controle, Habilita ? 1 : 0);
}

void FocaCampo(TWinControl& Controle) {
  std::vector<TWinControl*> caminho;
  for (TWinControl* c = &Controle; c != nullptr && c->Parent() != nullptr; c = c->Parent())
    caminho.push_back(c);
  for (auto it = caminho.rbegin(); it != caminho.rend(); ++it) {
    TWinControl* c = *it;
    if (auto* folha = As<TTabSheet>(c))
      if (auto* paginas = As<TPageControl>(folha->Parent())) paginas->SetActivePage(folha);
    if (c->CanFocus()) c->SetFocus();
  }
}

}  // namespace zumar
