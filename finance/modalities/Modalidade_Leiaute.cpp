// Places every control of the dialog by the layout tables, and makes the
// labels, edits and panels that only the layout names.
#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>
#include <utility>

#include "finance/modalities/LeiauteModalidade.h"
#include "finance/modalities/Modalidade_Dados.h"
#include "finance/modalities/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/CxEditors.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Grids.h"
#include "platform/ui/StdCtrls.h"

namespace zumar {
namespace {

using F = TF_Titulo_Pagar_Detalhe_Modalidade;
using modalidades::Lugar;
using modalidades::Peca;

// "COLUMN|caption|item=value;item=value": the parts of a group's text.
struct TextoGrupo {
  std::string coluna;
  std::string legenda;
  std::vector<std::pair<std::string, std::string>> itens;
};

TextoGrupo LeGrupo(std::string_view texto) {
  TextoGrupo g;
  const auto a = texto.find('|');
  g.coluna = std::string(texto.substr(0, a));
  if (a == std::string_view::npos) return g;
  const std::string_view resto = texto.substr(a + 1);
  const auto b = resto.find('|');
  g.legenda = std::string(resto.substr(0, b));
  if (b == std::string_view::npos) return g;
  std::string_view itens = resto.substr(b + 1);
  while (!itens.empty()) {
    const auto fim = itens.find(';');
    const std::string_view item = itens.substr(0, fim);
    const auto igual = item.find('=');
    g.itens.emplace_back(
        std::string(item.substr(0, igual)),
        std::string(igual == std::string_view::npos ? item : item.substr(igual + 1)));
    if (fim == std::string_view::npos) break;
    itens.remove_prefix(fim + 1);
  }
  return g;
}

TControl* Cria(F& f, const Lugar& l) {
  TControl* c = nullptr;
  switch (l.peca) {
    case Peca::Rotulo:
      c = Create<TLabel>(&f);
      break;
    case Peca::Edit:
      c = Create<TDBEdit>(&f);
      break;
    case Peca::Texto:
      c = Create<TDBText>(&f);
      break;
    case Peca::Painel: {
      auto* p = Create<TPanel>(&f);
      p->SetCaption("");
      c = p;
      break;
    }
    case Peca::Grupo:
    case Peca::GrupoPessoa:
      c = Create<TDBRadioGroup>(&f);
      break;
    case Peca::Leitura: {
      auto* e = Create<TEdit>(&f);
      e->SetReadOnly(true);
      c = e;
      break;
    }
    case Peca::Lista:
      c = Create<TDBLookupComboBox>(&f);
      break;
    case Peca::Existente:
    case Peca::Folha:
      return nullptr;
  }
  c->SetName(std::string(l.nome));
  return c;
}

// The caption or column of a row, given only where the control has none yet:
// the rules set some captions and columns of their own.
void Completa(TControl& c, const Lugar& l) {
  if (l.texto.empty()) return;
  if (auto* r = dynamic_cast<TLabel*>(&c)) {
    if (r->Caption().empty()) r->SetCaption(std::string(l.texto));
    return;
  }
  const TextoGrupo g = LeGrupo(l.texto);
  if (g.coluna.empty()) {
    // A caption alone: nothing to bind.
  } else if (auto* e = dynamic_cast<TDBEdit*>(&c); e != nullptr && e->DataField().empty())
    e->SetDataField(g.coluna);
  if (auto* t = dynamic_cast<TDBText*>(&c); t != nullptr && t->DataField().empty())
    t->SetDataField(g.coluna);
  if (auto* lista = dynamic_cast<TDBLookupComboBox*>(&c);
      lista != nullptr && lista->DataField().empty()) {
    // The bank's list of a column names its code as the column and its
    // caption as "descricao_" and the column.
    std::string chave = g.coluna;
    std::ranges::transform(chave, chave.begin(), [](unsigned char x) { return std::tolower(x); });
    lista->SetDataField(g.coluna);
    lista->KeyField = chave;
    lista->ListField = "descricao_" + chave;
  }
  if (auto* d = dynamic_cast<TDBDateEdit*>(&c); d != nullptr && d->DataField().empty())
    d->SetDataField(g.coluna);
  if (auto* r = dynamic_cast<TCustomRadioGroup*>(&c); r != nullptr && r->Caption().empty())
    r->SetCaption(g.legenda);
  if (auto* r = dynamic_cast<TDBRadioGroup*>(&c)) {
    if (r->DataField().empty() && !g.coluna.empty()) r->SetDataField(g.coluna);
    if (r->Caption().empty()) r->SetCaption(g.legenda);
    if (r->Items().Count() == 0) {
      for (const auto& [texto, valor] : g.itens) {
        r->Items().Add(texto);
        r->Values().Add(valor);
      }
      if (!g.itens.empty())
        r->SetColumns(static_cast<int>(g.itens.size()) > 3 ? 3 : static_cast<int>(g.itens.size()));
    }
  }
  if (auto* r = dynamic_cast<TcxDBRadioGroup*>(&c)) {
    if (r->DataBinding.DataField().empty()) r->DataBinding.SetDataField(g.coluna);
    if (r->Text().empty()) r->SetCaption(g.legenda);
    if (r->Properties.Items.empty()) {
      for (const auto& [texto, valor] : g.itens)
        r->Properties.Items.push_back({texto, Variant(valor)});
    }
  }
}

// A radio group whose items do not fit one under the other in its height
// spreads them over as many columns as that needs.
constexpr int kLegendaGrupo = 18;  // the frame's caption and margin
constexpr int kLinhaGrupo = 13;    // the least height an item reads in

int ColunasPara(int itens, int altura) {
  const int linhas = std::max(1, (altura - kLegendaGrupo) / kLinhaGrupo);
  return std::max(1, (itens + linhas - 1) / linhas);
}

void Colunas(TControl& c) {
  if (auto* g = dynamic_cast<TCustomRadioGroup*>(&c); g != nullptr && g->Columns() == 1)
    g->SetColumns(ColunasPara(g->Items().Count(), g->Height()));
  if (auto* g = dynamic_cast<TcxCustomRadioGroup*>(&c); g != nullptr && g->Properties.Columns == 1)
    g->Properties.Columns = ColunasPara(static_cast<int>(g->Properties.Items.size()), g->Height());
}

void Dispoe(F& f, const Lugar& l) {
  if (l.peca == Peca::Folha) {
    auto* folha = f.Find<TTabSheet>(l.nome);
    if (folha != nullptr && folha->Caption().empty()) folha->SetCaption(std::string(l.texto));
    return;
  }
  TControl* c = f.Find<TControl>(l.nome);
  if (c == nullptr) c = Cria(f, l);
  if (c == nullptr) return;
  TWinControl* pai = l.pai.empty() ? &f : f.Find<TWinControl>(l.pai);
  if (auto* barra = dynamic_cast<TToolBar*>(pai)) {
    // A tool bar's button follows the buttons before it, at the bar's height.
    int esquerda = 0;
    for (int i = 0; i < barra->ControlCount(); ++i) {
      const TControl* antes = barra->Controls(i);
      if (antes != c) esquerda = std::max(esquerda, antes->Left() + antes->Width());
    }
    if (c->Parent() != barra) c->SetParent(barra);
    c->SetBounds(esquerda, 0, l.largura, barra->ButtonHeight());
    return;
  }
  if (pai != nullptr && c->Parent() != pai) c->SetParent(pai);
  c->SetBounds(l.esquerda, l.topo, l.largura > 0 ? l.largura : c->Width(),
               l.altura > 0 ? l.altura : c->Height());
  Completa(*c, l);
  Colunas(*c);
}

}  // namespace

void TF_Titulo_Pagar_Detalhe_Modalidade::DispoeControles() {
  for (const Lugar& l : modalidades::Leiaute()) Dispoe(*this, l);
  // Each field grid's rows: the field's caption beside its value.
  for (int i = 0; i < ComponentCount(); ++i) {
    auto* texto = dynamic_cast<TDBText*>(Components(i));
    if (texto != nullptr && dynamic_cast<TDBCtrlGrid*>(texto->Parent()) != nullptr)
      texto->SetDataSource(DS_Grid);
  }
  // The lists of the data-driven banks' credit sheets read the bank's lists.
  const std::pair<std::string_view, TDataSource*> listas[] = {
      {"FINALIDADE_DOC", &dados_->dsFinalidadeDoc},
      {"COMP_TIPO_SERVICO", &dados_->dsCompTipoServico},
      {"FINALIDADE_TED", &dados_->dsFinalidadeTed},
  };
  for (int i = 0; i < ComponentCount(); ++i) {
    auto* lista = dynamic_cast<TDBLookupComboBox*>(Components(i));
    if (lista == nullptr) continue;
    for (const auto& [coluna, fonte] : listas)
      if (lista->DataField() == coluna) lista->SetListSource(fonte);
  }
  // The paying bank stands between the toolbar and the bank tabs.
  Find<TPanel>("pnlBancoModalidade")->SetAlign(alTop);
}

namespace {

// A panel the layout makes to hold one row of plain controls shows while one
// of them does: the rules switch the controls, never the row's panel.
void MostraLinhaPelosControles(TPanel& painel) {
  if (painel.ControlCount() == 0) return;
  bool algum = false;
  for (int i = 0; i < painel.ControlCount(); ++i) algum = algum || painel.Controls(i)->Visible();
  painel.SetVisible(algum);
}

// A bank tab's favoured block stands at its top as an alTop panel would:
// where the rules hide it, or its person data, the rows below move up and
// the pages take the room.
void EmpilhaFavorecido(F& f) {
  for (const modalidades::TabelaLeiaute& t : modalidades::TabelasLeiaute()) {
    if (t.aba.empty()) continue;
    // The favoured panel is the tab's first panel; its person-data panel,
    // when it has one, the first panel inside it.
    const Lugar* favorecido = nullptr;
    const Lugar* dados = nullptr;
    for (const Lugar& l : t.lugares) {
      if (favorecido == nullptr) {
        if (l.pai == t.aba && f.Find<TPanel>(l.nome) != nullptr) favorecido = &l;
      } else if (dados == nullptr && l.pai == favorecido->nome &&
                 f.Find<TPanel>(l.nome) != nullptr) {
        dados = &l;
      }
    }
    if (favorecido == nullptr) continue;
    TPanel* painel = f.Find<TPanel>(favorecido->nome);
    int abaixo = 1 << 20;  // the top of the highest row below the block
    for (const Lugar& l : t.lugares)
      if (l.pai == t.aba && &l != favorecido) abaixo = std::min(abaixo, l.topo);
    int altura = favorecido->altura;
    if (dados != nullptr && !f.Find<TPanel>(dados->nome)->Visible()) altura = dados->topo;
    painel->SetHeight(altura);
    const int sobe = painel->Visible() ? favorecido->altura - altura : abaixo - favorecido->topo;
    for (const Lugar& l : t.lugares) {
      if (l.pai != t.aba || &l == favorecido) continue;
      TControl* c = f.Find<TControl>(l.nome);
      if (c == nullptr) continue;
      c->SetTop(l.topo - sobe);
      // The pages take the room given up.
      if (dynamic_cast<TPageControl*>(c) != nullptr) c->SetHeight(l.altura + sobe);
    }
  }
}

}  // namespace

void TF_Titulo_Pagar_Detalhe_Modalidade::EmpilhaPaineis() {
  constexpr int kIntervalo = 5;
  EmpilhaFavorecido(*this);
  for (const std::string_view pagina : modalidades::PaginasEmColuna()) {
    // The rows in the table's order, each its top there and its panels.
    std::vector<std::pair<int, std::vector<TPanel*>>> linhas;
    for (const Lugar& l : modalidades::Leiaute()) {
      if (l.pai != pagina) continue;
      auto* painel = Find<TPanel>(l.nome);
      if (painel == nullptr) continue;
      if (l.peca == Peca::Painel) MostraLinhaPelosControles(*painel);
      auto linha = std::ranges::find(linhas, l.topo, [](const auto& x) { return x.first; });
      if (linha == linhas.end()) linha = linhas.insert(linhas.end(), {l.topo, {}});
      linha->second.push_back(painel);
    }
    if (linhas.empty()) continue;
    int topo = std::ranges::min(linhas, {}, [](const auto& x) { return x.first; }).first;
    const auto visivel = [](const auto& linha) {
      return std::ranges::any_of(linha.second, [](const TPanel* p) { return p->Visible(); });
    };
    const auto coloca = [&topo](const auto& linha) {
      int altura = 0;
      for (TPanel* p : linha.second) {
        p->SetTop(topo);
        altura = std::max(altura, p->Height());
      }
      topo += altura + kIntervalo;
    };
    // The hidden rows follow the visible ones, so no two panels ever overlap.
    for (const auto& linha : linhas)
      if (visivel(linha)) coloca(linha);
    for (const auto& linha : linhas)
      if (!visivel(linha)) coloca(linha);
  }
}

}  // namespace zumar
