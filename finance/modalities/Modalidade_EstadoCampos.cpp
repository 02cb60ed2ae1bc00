// What the dialog shows and enables for the paying bank and launch form, as
// the tables of EstadoCampos say; the data-driven banks have routines of
// their own.
#include <string>
#include <string_view>

#include "finance/modalities/AbasCobranca.h"
#include "finance/modalities/EstadoCampos.h"
#include "finance/modalities/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "platform/db/TQuery.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/CxEditors.h"
#include "platform/ui/StdCtrls.h"

namespace zumar {

namespace {

using F = TF_Titulo_Pagar_Detalhe_Modalidade;
using namespace modalidades;

// The banks whose launch forms come from the electronic-payment tables: a
// sheet step, then a reset step.
struct PassosBanco {
  int banco;
  void (F::*pagina)();
  void (F::*limpa)();
};
// Each bank code stands here once, so the loop in AtualizaEstadoCampos runs at most one pair of
// steps. A bank without a row takes its state from EstadoDoBanco alone.
constexpr PassosBanco kBancosPorTabela[] = {
    {41, &F::MostraPaginaBanrisul, &F::LimpaCamposBanrisul},
    {422, &F::MostraPaginaSafra, &F::LimpaCamposSafra},
    {637, &F::MostraPaginaSofisa, &F::LimpaCamposSofisa},
    {756, &F::MostraPaginaSicoob, &F::LimpaCamposSicoob},
};

constexpr std::string_view kTextoTributo = "Tributos e Impostos SEM código de barras - ";

// A sheet is tested before the plain control because it is shown and hidden by its tab, not by
// Visible. A name that finds no component fails both casts and changes nothing.
void Mostra(const F& f, std::string_view nome, bool visivel) {
  TComponent* c = f.FindComponent(nome);
  if (auto* aba = dynamic_cast<TTabSheet*>(c))
    aba->SetTabVisible(visivel);
  else if (auto* controle = dynamic_cast<TControl*>(c))
    controle->SetVisible(visivel);
}

void Habilita(const F& f, std::string_view nome, bool habilitado) {
  if (auto* controle = f.Find<TControl>(nome)) controle->SetEnabled(habilitado);
}

void MostraLista(const F& f, std::string_view lista, bool visivel) {
  ParaCada(lista, [&](std::string_view n) { Mostra(f, n, visivel); });
}

void HabilitaLista(const F& f, std::string_view lista, bool habilitado) {
  ParaCada(lista, [&](std::string_view n) { Habilita(f, n, habilitado); });
}

// The text is a component name, one space and an item index: "Grupo 2" has its space at 5, so the
// name is "Grupo" and the index 2. The space is required, since without it npos + 1 wraps to 0 and
// stoi gets the name itself and throws.
void Seleciona(const F& f, std::string_view seleciona) {
  if (seleciona.empty()) return;
  const auto espaco = seleciona.find(' ');
  const int indice = std::stoi(std::string(seleciona.substr(espaco + 1)));
  TComponent* c = f.FindComponent(seleciona.substr(0, espaco));
  // The two radio group classes are tried one after the other, and the one the component belongs
  // to takes the index.
  if (auto* cx = dynamic_cast<TcxCustomRadioGroup*>(c)) cx->SetItemIndex(indice);
  if (auto* g = dynamic_cast<TCustomRadioGroup*>(c)) g->SetItemIndex(indice);
}

// Page X active with its tab shown, the tabs of the bank's other pages hidden
// (the first, the credit page, kept when the row says so).
void MostraFolha(const F& f, const EstadoBanco& e, const Forma& forma) {
  // Only the first page of the list can be spared, and sparing means left as it was, not shown.
  // With pages "A B C", sheet C and kMantemCredito set, A is untouched, B hidden and C shown;
  // without the flag A is hidden too.
  bool primeira = true;
  ParaCada(e.paginas, [&](std::string_view pagina) {
    const bool mantem = primeira && (forma.passos & kMantemCredito) != 0;
    primeira = false;
    if (!mantem) Mostra(f, pagina, pagina == forma.folha);
  });
  // The sheet a row names must exist in the dialog, as it is used unchecked; only its page control
  // may be absent.
  TTabSheet* folha = f.Find<TTabSheet>(forma.folha);
  if (folha->PageControl() != nullptr) folha->PageControl()->SetActivePage(folha);
}

// The first line that lists the launch form decides and ends the search. A form that no line lists
// leaves panels, label and reference controls as they were.
void AplicaTributos(const F& f, const Tributos& t, std::string_view codigo) {
  for (const LinhaTributo& linha : t.linhas) {
    if (!Contem(linha.codigos, codigo)) continue;
    std::size_t i = 0;
    ParaCada(t.paineis, [&](std::string_view painel) {
      // Letter i of visiveis belongs to panel i, and a panel past the end of the text is hidden.
      // With three panels and "V", the first is shown and the other two hidden.
      Mostra(f, painel, i < linha.visiveis.size() && linha.visiveis[i] == 'V');
      ++i;
    });
    if (!linha.rotulo.empty()) f.Find<TLabel>(t.rotulo)->SetCaption(std::string(linha.rotulo));
    // Three states: Inalterada keeps the controls as earlier steps left them, Habilitada enables
    // them, and any other value disables them.
    if (linha.referencia != Referencia::Inalterada)
      HabilitaLista(f, t.referencia, linha.referencia == Referencia::Habilitada);
    return;
  }
}

// Editable: writable with the window colour; read-only: with the menu colour.
// Any other control is enabled or not.
void Edita(const F& f, std::string_view lista, bool editavel) {
  ParaCada(lista, [&](std::string_view nome) {
    TComponent* c = f.FindComponent(nome);
    if (auto* e = dynamic_cast<TCustomEdit*>(c)) {
      e->SetReadOnly(!editavel);
      e->SetColor(editavel ? clWindow : clMenu);
    } else if (auto* controle = dynamic_cast<TControl*>(c)) {
      controle->SetEnabled(editavel);
    }
  });
}

// A bank without tribute tables passes null here, and then there is nothing to hide.
void EscondeTributos(const F& f, const Tributos* t) {
  if (t != nullptr) MostraLista(f, t->paineis, false);
}

}  // namespace

// Brings the whole dialog in line with the current row: the bank's own routines first, then the
// tables, then the favoured-party defaults. PadroesFavorecido has to follow the tables because it
// reads which panels are visible to decide which columns to fill or empty.
void TF_Titulo_Pagar_Detalhe_Modalidade::AtualizaEstadoCampos() {
  // Both are hidden before the early return, so they stay out of sight when no row is open. A step
  // that shows either of them must come after these lines.
  TabPix->SetTabVisible(false);
  pnlObservacao->SetVisible(false);
  if (MainTable == nullptr || !MainTable->Active()) return;
  TDataSet& m = *MainTable;
  const int banco = m.FieldByName("CODIGO_BANCO_MODALIDADE").AsInteger();
  const std::string codigo = m.FieldByName("MODALIDADE_PAGAMENTO").AsString();
  for (const PassosBanco& p : kBancosPorTabela) {
    if (p.banco != banco) continue;
    (this->*p.pagina)();
    (this->*p.limpa)();
  }
  // Runs after the bank's sheet and reset steps, so where both touch a control the table decides.
  // A null result means that the tables have no state for this bank and layout.
  if (const EstadoBanco* e = EstadoDoBanco(banco, leiaute_pagfor)) AplicaEstado(*e, banco, codigo);
  PadroesFavorecido();
  AjustaTamanhoChavesPix();
  EmpilhaPaineis();
}

// Applies one bank's tables in a fixed order: the first form that lists the code, the tribute
// panels, the common rules, then the radio buttons. A later step overrides an earlier one on the
// same control, so the order is part of the result.
void TF_Titulo_Pagar_Detalhe_Modalidade::AplicaEstado(const modalidades::EstadoBanco& estado,
                                                      int banco, const std::string& codigo) {
  const EstadoBanco* e = &estado;
  TDataSet& m = *MainTable;
  const bool inclusao = m.State() == dsInsert;
  if (e->ativaAba) PageControl1->SetActivePage(Find<TTabSheet>(AbaDoBanco(banco, leiaute_pagfor)));
  for (const Forma& forma : e->formas) {
    if (!Contem(forma.codigos, codigo)) continue;
    if (!forma.folha.empty()) MostraFolha(*this, *e, forma);
    // Nenhum hides both panels, Ambos shows both, and the remaining choice shows the name panel
    // but hides the person data. Inalterado skips the two calls.
    if (forma.favorecido != Favorecido::Inalterado) {
      Mostra(*this, e->favorecido, forma.favorecido != Favorecido::Nenhum);
      Mostra(*this, e->dados, forma.favorecido == Favorecido::Ambos);
    }
    // Showing comes before hiding and enabling before disabling, so a name listed on both sides
    // ends up hidden or disabled.
    MostraLista(*this, forma.mostra, true);
    MostraLista(*this, forma.esconde, false);
    HabilitaLista(*this, forma.habilita, true);
    HabilitaLista(*this, forma.desabilita, false);
    Seleciona(*this, forma.seleciona);
    // Null when the row names no sheet. A row with a legenda or one of the caption steps must
    // therefore name one, as the captions below go straight to it.
    TTabSheet* folha = forma.folha.empty() ? nullptr : Find<TTabSheet>(forma.folha);
    if (!forma.legenda.empty()) folha->SetCaption(std::string(forma.legenda));
    if ((forma.passos & (kLegenda | kLegendaTributo)) != 0) {
      // The caption is the text of the Santander list, or the stored description when that list is
      // empty. With kLegendaTributo and the text "GPS" it becomes "Tributos e Impostos SEM código
      // de barras - GPS".
      std::string texto = dbFormaLancamentoSantander->Text();
      if (texto.empty()) texto = m.FieldByName("DESCRICAO_MODALIDADE").AsString();
      if ((forma.passos & kLegendaTributo) != 0) texto = std::string(kTextoTributo) + texto;
      folha->SetCaption(texto);
    }
    // The tribute panels are hidden whatever the flag says, though AplicaTributos further down can
    // show them again for a code it lists. Only a row without FGTS gets purpose 98 here.
    if ((forma.passos & kFgts) != 0) {
      const bool fgts = m.FieldByName("PAGAMENTO_FGTS").AsInteger() == 1;
      Mostra(*this, e->folhaTributo, fgts);
      Mostra(*this, e->painelFgts, fgts);
      EscondeTributos(*this, e->tributos);
      if (!fgts) m.FieldByName("FINALIDADE_DOC").SetAsString("98");
    }
    if ((forma.passos & kFinalidade98) != 0) m.FieldByName("FINALIDADE_DOC").SetAsString("98");
    // The two insert-only defaults leave an existing row's stored values alone when it is merely
    // displayed or edited.
    if ((forma.passos & kTipoDoc05) != 0 && inclusao)
      m.FieldByName("TIPO_DOCUMENTO").SetAsString("05");
    if ((forma.passos & kCampoLivreC) != 0 && inclusao)
      m.FieldByName("CAMPO_LIVRE").SetAsString("C");
    // The panel needs a known supplier bank other than 237: null hides it, 237 hides it, 341 shows
    // it.
    if ((forma.passos & kPainelDDA) != 0) {
      const TField& contra = m.FieldByName("CODIGO_BANCO_FORNECEDOR");
      Panel14->SetVisible(!contra.IsNull() && contra.AsInteger() != 237);
    }
    // Mode "B" opens the bar-code field for typing and makes the four typed-line blocks read-only.
    if ((forma.passos & kCodigoBarraB) != 0) AjustaModoCodigoBarra("B");
    if ((forma.passos & kMontaGrid) != 0) MontaGridBoleto();
    break;
  }
  if (e->tributos != nullptr) AplicaTributos(*this, *e->tributos, codigo);
  for (const Comum& c : e->comuns) {
    // A rule holds when membership equals quando_contem: with quando_contem false, a code outside
    // the list gives true. A rule marked sem_favorecido also needs a payable without a favoured
    // party. The controls are set both ways, so a rule that no longer holds undoes its earlier
    // effect.
    const bool sim = Contem(c.codigos, codigo) == c.quando_contem &&
                     (!c.sem_favorecido || CodigoFavorecido() == 0);
    if (c.regra == Regra::Habilita)
      HabilitaLista(*this, c.controles, sim);
    else
      MostraLista(*this, c.controles, sim);
  }
  // The button range includes both ends: primeiro 2 and ultimo 4 set buttons 2, 3 and 4. The group
  // must exist, as it is used unchecked.
  for (const Botoes& b : e->botoes) {
    auto* grupo = Find<TCustomRadioGroup>(b.grupo);
    for (int i = b.primeiro; i <= b.ultimo; ++i)
      grupo->Buttons(i).SetEnabled(Contem(b.codigos, codigo) == b.quando_contem);
  }
  // Runs the branch field's exit handler as if the user had just left it, and only while the
  // credit tab of bank 745 is shown.
  if (banco == 745 && TabCreditoCCCtb->TabVisible()) dbeFilialCitiBankExit(dbeFilialCitiBank);
}

// Takes the first table whose bank tab is visible and, in it, the first row that lists the stored
// launch form. The outer loop returns after that table even if no row matched, so the tables
// behind it are not consulted.
void TF_Titulo_Pagar_Detalhe_Modalidade::MostraPaginasNaExibicao() {
  TDataSet& m = *MainTable;
  const std::string codigo = m.FieldByName("MODALIDADE_PAGAMENTO").AsString();
  for (const PaginasMostradas& t : PaginasNaExibicao()) {
    if (!Find<TTabSheet>(t.aba)->TabVisible()) continue;
    for (const PaginaMostrada& p : t.linhas) {
      if (!Contem(p.codigos, codigo)) continue;
      ParaCada(t.paginas,
               [&](std::string_view pagina) { Mostra(*this, pagina, pagina == p.folha); });
      TTabSheet* folha = Find<TTabSheet>(p.folha);
      folha->PageControl()->SetActivePage(folha);
      if (!p.legenda.empty()) folha->SetCaption(std::string(p.legenda));
      MostraLista(*this, p.mostra, true);
      MostraLista(*this, p.esconde, false);
      // Read-only is applied last and wins for a control named in both lists.
      Edita(*this, p.editaveis, true);
      Edita(*this, p.somenteLeitura, false);
      ParaCada(p.esvazia, [&](std::string_view nome) { Find<TControl>(nome)->SetText(""); });
      if ((p.passos & kTipoDoc05) != 0 && m.State() == dsInsert)
        m.FieldByName("TIPO_DOCUMENTO").SetAsString("05");
      if ((p.passos & kCliqueTipoDocTed) != 0) AdrockRadioGroup2Click(AdrockRadioGroup2);
      // The title's bank brings its name, bar-code type and field grid; the
      // stored bank keeps the stored type.
      if ((p.passos & kSaidaBancoTitulo) != 0 &&
          m.FieldByName("CODIGO_BANCO_FORNECEDOR").AsFloat() > 0) {
        // Set before the exit handler below is called, so the handler already finds the row's bank
        // in it.
        NovoCodBanco = m.FieldByName("CODIGO_BANCO_FORNECEDOR").AsInteger();
        // Tab TabHSBC stands for bank 399 and any other tab for 237. The billing tab of that bank
        // then gives the name of the edit whose exit handler is run.
        const int banco = t.aba == "TabHSBC" ? 399 : 237;
        auto* edit = Find<TWinControl>(modalidades::AbaCobrancaDoBanco(banco, "")->bancoFornecedor);
        if (edit->OnExit) edit->OnExit(edit);
      }
      break;
    }
    return;
  }
}

}  // namespace zumar
