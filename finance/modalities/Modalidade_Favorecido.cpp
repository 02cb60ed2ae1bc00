// The favoured party, payer and drawer of a modality row, the supplier's
// account on a new row, and the lock of the favoured data while the payable
// names a favoured party.
#include <string>
#include <string_view>

#include "finance/modalities/AbasBanco.h"
#include "finance/modalities/Modalidade_Dados.h"
#include "finance/modalities/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "framework/U_ZUMAR.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"

namespace zumar {

namespace {

using F = TF_Titulo_Pagar_Detalhe_Modalidade;

// Any of these shown: the row has a place for the favoured name (step 1) or
// for the favoured person data (step 3).
constexpr std::string_view kLugaresNome[] = {"pnlFavorecidoBradesco",
                                             "pnlFavorecidoBB",
                                             "pnlFavorecidoReal",
                                             "pnlFavorecidoSantander",
                                             "pnlFavorecidoUnb",
                                             "pnlFavorecidoCtb",
                                             "TabBradesco",
                                             "TabBradescoCNAB240",
                                             "TabHSBC",
                                             "PnlFavorecidoSicoob"};
constexpr std::string_view kLugaresDados[] = {"TabHSBC",
                                              "TabBradesco",
                                              "pnlDadosFavorecidoBB",
                                              "pnlDadosFavorecidoReal",
                                              "pnlDadosFavorecidoUnb",
                                              "pnlDadosFavorecidoCtb",
                                              "pnlFavorecidoSantander",
                                              "pnlFavorecidoBradesco",
                                              "PnlFavorecidoSicoob"};

// Per paying bank, the panel whose hiding empties the favoured name and the
// one whose hiding empties the person data.
struct PaineisBanco {
  // The layout matters only where one bank has two rows; Qualquer serves every layout.
  int banco;
  modalidades::Leiaute leiaute;
  std::string_view nome;
  std::string_view dados;
};
// Bank 237 has one row per layout, and Serve accepts exactly one of them, since the Cnab240 row
// needs the layout to equal kCnab240 and the Antigo row needs it to differ. Where both names are
// the same, name and person data are kept or emptied together.
constexpr PaineisBanco kPaineis[] = {
    {341, modalidades::Leiaute::Qualquer, "pnlFavorecidoItau", "pnlDadosFavorecidoItau"},
    {237, modalidades::Leiaute::Antigo, "TabBradesco", "TabBradesco"},
    {237, modalidades::Leiaute::Cnab240, "pnlDadosFavorecidoBradesco",
     "pnlDadosFavorecidoBradesco"},
    {1, modalidades::Leiaute::Qualquer, "pnlFavorecidoBB", "pnlDadosFavorecidoBB"},
    {33, modalidades::Leiaute::Qualquer, "pnlFavorecidoSantander", "pnlDadosFavorecidoSantander"},
    {41, modalidades::Leiaute::Qualquer, "PnlBanrisulFavorecido", "PnlBanrisulFavorecido"},
    {422, modalidades::Leiaute::Qualquer, "PnlSafraFavorecido", "PnlSafraFavorecido"},
    {356, modalidades::Leiaute::Qualquer, "pnlFavorecidoReal", "pnlDadosFavorecidoReal"},
    {409, modalidades::Leiaute::Qualquer, "pnlFavorecidoUnb", "pnlDadosFavorecidoUnb"},
    {745, modalidades::Leiaute::Qualquer, "pnlFavorecidoCtb", "pnlDadosFavorecidoCtb"},
    {399, modalidades::Leiaute::Qualquer, "TabHSBC", "TabHSBC"},
    {637, modalidades::Leiaute::Qualquer, "pnlSofisaFavorecido", "pnlSofisaFavorecido"},
    {756, modalidades::Leiaute::Qualquer, "PnlFavorecidoCPF_CNPJSicoob",
     "PnlFavorecidoCPF_CNPJSicoob"},
};

// The favoured party of the payable replaces the supplier: row column, payable column.
constexpr std::pair<std::string_view, std::string_view> kFavorecidoDoTitulo[] = {
    {"TIPO_PESSOA_FAVORECIDO", "TIPO_PESSOA_FAVORECIDO_CCE"},
    {"CNPJ_CPF_FAVORECIDO", "CGC_FAVORECIDO"},
    {"CODIGO_BANCO_FORNECEDOR", "CODIGO_BANCO_FAVORECIDO_CCE"},
    {"CODIGO_AGENCIA_FORNECEDOR", "AGENCIA_FAVORECIDO_CCE"},
    {"CONTA_CORRENTE_FORNECEDOR", "CONTA_FAVORECIDO_CCE"},
    {"DIGITO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_CCE"},
    {"DIGITO_CONTA_FORNECEDOR", "DIGITO_CONTA_FAVORECIDO_CCE"},
    {"RAZAO_SOCIAL_FAVORECIDO", "RAZAO_FAVORECIDO"},
};

// The account columns of a new row and the supplier's columns they come from.
constexpr std::pair<std::string_view, std::string_view> kContaDoFornecedor[] = {
    {"codigo_banco_fornecedor", "codigo_banco"},
    {"conta_corrente_fornecedor", "conta_corrente_fornecedor"},
    {"digito_conta_fornecedor", "digito_conta_corrente"},
    {"codigo_agencia_fornecedor", "codigo_agencia"},
    {"digito_agencia_fornecedor", "digito_agencia"},
};

// The columns the favoured party's lock makes read-only.
constexpr std::string_view kColunasTravadas[] = {
    "CODIGO_BANCO_FORNECEDOR", "CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR",
    "DIGITO_CONTA_FORNECEDOR", "RAZAO_SOCIAL_FAVORECIDO",   "CONTA_CORRENTE_FORNECEDOR",
    "CNPJ_CPF_FAVORECIDO"};
constexpr std::string_view kBuscasTravadas[] = {
    "SpeedButton29", "SpeedButton2", "SpeedButton8",  "psqBancoBB1",        "psqBancoReal1",
    "psqBancoUnb1",  "psqBancoCtb1", "psqBancoItau1", "psqBancoSantander1", "psqBancoBradesco"};

// Null and empty text count alike, so a column emptied with "" is filled again by the defaults
// just like one never set.
bool Vazio(const TField& f) {
  return f.IsNull() || f.AsString().empty();
}

// A sheet is judged by its tab, any other control by its own Visible; no parent is looked at here.
// A name that finds no component counts as not visible.
bool Visivel(const F& f, std::string_view nome) {
  TComponent* c = f.FindComponent(nome);
  if (auto* aba = dynamic_cast<TTabSheet*>(c)) return aba->TabVisible();
  auto* controle = dynamic_cast<TControl*>(c);
  return controle != nullptr && controle->Visible();
}

template <std::size_t N>
bool AlgumVisivel(const F& f, const std::string_view (&nomes)[N]) {
  for (std::string_view n : nomes)
    if (Visivel(f, n)) return true;
  return false;
}

// For bank 237 with layout kCnab240 the Antigo row is refused and the Cnab240 row accepted; with
// any other layout it is the reverse.
bool Serve(const PaineisBanco& p, int banco, std::string_view leiaute) {
  if (p.banco != banco) return false;
  if (p.leiaute == modalidades::Leiaute::Antigo) return leiaute != modalidades::kCnab240;
  if (p.leiaute == modalidades::Leiaute::Cnab240) return leiaute == modalidades::kCnab240;
  return true;
}

}  // namespace

// Fills the empty party columns from the payable, lets the payable's favoured party replace them,
// and finally empties what the bank's hidden panels stand for. It reads panel visibility
// throughout, so it must run after the dialog has settled what it shows, as AtualizaEstadoCampos
// does.
void TF_Titulo_Pagar_Detalhe_Modalidade::PadroesFavorecido() {
  if (MainTable == nullptr || !MainTable->Active()) return;
  TDataSet& m = *MainTable;
  const bool inclusao = m.State() == dsInsert;
  // A missing payable or a column it does not have reads as empty text, so the defaults below need
  // no checks of their own.
  const auto titulo = [this](std::string_view coluna) {
    const TField* f = Titulo != nullptr ? Titulo->FindField(coluna) : nullptr;
    return f == nullptr ? std::string() : f->AsString();
  };
  TField& nome = m.FieldByName("RAZAO_SOCIAL_FAVORECIDO");
  TField& pessoa = m.FieldByName("TIPO_PESSOA_FAVORECIDO");
  TField& documento = m.FieldByName("CNPJ_CPF_FAVORECIDO");
  // Only a new row takes the supplier's name, and only into an empty column, so a name already
  // typed survives each further refresh.
  if (inclusao && Vazio(nome) && AlgumVisivel(*this, kLugaresNome))
    nome.SetAsString(titulo("RAZAO_SOCIAL_FORNECEDOR"));
  // Drawer and payer are filled while the Itaú panel is visible. Unlike the name above, this is
  // not tied to a new row; the empty columns alone decide.
  const bool itau = pnlFavorecidoItau->Visible();
  if (itau) {
    Q_EmpresaLocal->Close();
    Q_EmpresaLocal->ParamByName("codigo_empresa").SetValue(Variant(titulo("CODIGO_EMPRESA_LOCAL")));
    Q_EmpresaLocal->Open();
    // Comes after the default for the favoured name, so on a new row the drawer receives the
    // supplier's name and not an empty one.
    if (Vazio(m.FieldByName("RAZAO_SOCIAL_SACADOR")))
      m.FieldByName("RAZAO_SOCIAL_SACADOR").SetAsString(nome.AsString());
    // An empty payer name stands for the whole payer: name, kind and document are then written
    // together from the local company. With a name present, none of the three is touched.
    if (!Q_EmpresaLocal->IsEmpty() && Vazio(m.FieldByName("RAZAO_SOCIAL_PAGADOR"))) {
      m.FieldByName("RAZAO_SOCIAL_PAGADOR")
          .SetAsString(Q_EmpresaLocal->FieldByName("razao_social").AsString());
      m.FieldByName("TIPO_PESSOA_PAGADOR")
          .SetAsString(Q_EmpresaLocal->FieldByName("tipo_pessoa").AsString());
      m.FieldByName("CNPJ_CPF_PAGADOR").SetAsString(Q_EmpresaLocal->FieldByName("cgc").AsString());
    }
  }
  // The paying bank's own person-data panel counts too: every tab that shows
  // the kind and the CPF/CNPJ starts with the supplier's, so that a company
  // is not paid as a natural person.
  const int banco = m.FieldByName("CODIGO_BANCO_MODALIDADE").AsInteger();
  bool dadosDoBanco = false;
  for (const PaineisBanco& p : kPaineis)
    if (Serve(p, banco, leiaute_pagfor) && Visivel(*this, p.dados)) dadosDoBanco = true;
  // The document decides for the pair: when it is empty, kind and document are both taken from the
  // supplier, even over a kind already set, so the two always belong to the same party.
  if (inclusao && Vazio(documento) && (AlgumVisivel(*this, kLugaresDados) || dadosDoBanco)) {
    pessoa.SetAsString(titulo("TIPO_PESSOA_FORNECEDOR"));
    documento.SetAsString(titulo("CGC_FORNECEDOR"));
  }
  // Covers a document without a kind, for example when the payable has the supplier's document but
  // no person type. It has to follow the step above, which can write an empty kind.
  if (inclusao && Vazio(pessoa) && !Vazio(documento) && dadosDoBanco)
    pessoa.SetAsString(PessoaPadrao());
  // The drawer copies kind and document only now that the favoured party's own values are settled.
  if (itau && Vazio(m.FieldByName("CNPJ_CPF_SACADOR"))) {
    m.FieldByName("TIPO_PESSOA_SACADOR").SetAsString(pessoa.AsString());
    m.FieldByName("CNPJ_CPF_SACADOR").SetAsString(documento.AsString());
  }
  // An existing row stops here: neither the replacement by the payable's favoured party nor the
  // emptying below touches it.
  if (!inclusao) return;
  // This replacement is unconditional. It overwrites values already in the row, and a column that
  // is empty in the payable empties the row's column.
  if (CodigoFavorecido() != 0)
    for (auto [coluna, doTitulo] : kFavorecidoDoTitulo)
      m.FieldByName(coluna).SetAsString(titulo(doTitulo));
  // Emptying comes last so that no default above remains behind a hidden panel. For bank 33 with
  // pnlFavorecidoSantander shown and pnlDadosFavorecidoSantander hidden, the document is first
  // filled, because the name panel is among kLugaresDados, and is emptied again here, while the
  // name stays.
  for (const PaineisBanco& p : kPaineis) {
    if (!Serve(p, banco, leiaute_pagfor)) continue;
    // A null column is left null and not turned into empty text.
    if (!nome.IsNull() && !Visivel(*this, p.nome)) nome.SetAsString("");
    if (!documento.IsNull() && !Visivel(*this, p.dados)) {
      pessoa.SetAsString("");
      documento.SetAsString("");
    }
  }
}

// Gives a new row the supplier's account, looked up by the payable's supplier code. Existing rows,
// and payables without that column, are left alone.
void TF_Titulo_Pagar_Detalhe_Modalidade::ContaDoFornecedor() {
  TDataSet& m = *MainTable;
  if (m.State() != dsInsert || Titulo == nullptr) return;
  const TField* fornecedor = Titulo->FindField("CODIGO_FORNECEDOR");
  if (fornecedor == nullptr) return;
  for (auto [coluna, doFornecedor] : kContaDoFornecedor) {
    // Each column on its own: one that cannot be read leaves the others.
    try {
      TField& f = m.FieldByName(coluna);
      // An account value already present is kept; the lookup runs for empty columns only.
      if (!Vazio(f)) continue;
      f.SetValue(BuscaCampo("ZUMAR_MAT.Fornecedor", doFornecedor, "Codigo_Fornecedor", "",
                            fornecedor->Value()));
    } catch (const std::exception&) {
    }
  }
}

// Puts back what TravaFavorecido recorded, then empties the lists, so that a second call does
// nothing. Controls that were already read-only or disabled before the lock are not in the lists
// and stay as they were.
void TF_Titulo_Pagar_Detalhe_Modalidade::DesfazTravas() {
  for (TCustomEdit* e : dados_->travados) e->SetReadOnly(false);
  for (auto [e, cor] : dados_->coloridos) e->SetColor(cor);
  for (TControl* c : dados_->desabilitados) c->SetEnabled(true);
  for (TDBRadioGroup* g : dados_->gruposTravados) g->SetReadOnly(false);
  dados_->gruposTravados.clear();
  dados_->travados.clear();
  dados_->coloridos.clear();
  dados_->desabilitados.clear();
}

// Locks the search buttons, the person-kind groups and the edits of the favoured columns while the
// payable has a favoured party. Each change is recorded in dados_ only where the control was still
// open, which is what lets DesfazTravas restore the former state.
void TF_Titulo_Pagar_Detalhe_Modalidade::TravaFavorecido() {
  if (CodigoFavorecido() <= 0) return;
  for (std::string_view nome : kBuscasTravadas) {
    auto* b = Find<TControl>(nome);
    // Recorded before it is disabled, and only if it was enabled; otherwise undoing the lock would
    // enable a button that another rule had disabled.
    if (b->Enabled()) dados_->desabilitados.push_back(b);
    b->SetEnabled(false);
  }
  // Goes through every component and picks by bound column, not by name, so an edit added later on
  // one of these columns is locked without a change here.
  for (int i = ComponentCount() - 1; i >= 0; --i) {
    if (auto* g = dynamic_cast<TDBRadioGroup*>(Components(i));
        g != nullptr && g->DataField() == "TIPO_PESSOA_FAVORECIDO" && !g->ReadOnly()) {
      g->SetReadOnly(true);
      dados_->gruposTravados.push_back(g);
    }
    auto* e = dynamic_cast<TDBEdit*>(Components(i));
    if (e == nullptr) continue;
    for (std::string_view coluna : kColunasTravadas) {
      // An edit that is already read-only is skipped, so repeating the lock does not record it
      // twice.
      if (e->DataField() != coluna || e->ReadOnly()) continue;
      e->SetReadOnly(true);
      dados_->travados.push_back(e);
    }
    // Also reaches edits that were read-only for another reason, which is why colours have their
    // own list apart from travados. The test against clBtnFace keeps a second call from recording
    // the lock's grey as the original colour.
    if (e->ReadOnly() && e->Color() != clBtnFace) {
      dados_->coloridos.emplace_back(e, e->Color());
      e->SetColor(clBtnFace);
    }
  }
}

}  // namespace zumar
