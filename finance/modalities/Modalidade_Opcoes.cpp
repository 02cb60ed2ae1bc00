// The options of the modality dialog's bank sheets: the layout of a sheet
// that reads a bar code (bar code or typed line), the compensation chamber
// of the credit sheets, the FGTS boxes, and the DOC/TED type and purpose
// groups of the older Bradesco DOC sheet.
#include <span>
#include <string>
#include <string_view>

#include "finance/modalities/Modalidade_Dados.h"
#include "finance/modalities/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "framework/U_ZUMAR.h"
#include "platform/base/Exceptions.h"
#include "platform/db/TQuery.h"
#include "platform/ui/CxEditors.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace zumar {

namespace {

using F = TF_Titulo_Pagar_Detalhe_Modalidade;

// A layout group either shows its choice in a label and rebuilds the field
// grid (title sheets) or sets the bar-code entry's mode (bills and taxes).
enum class Layout { Rotulo, Modo };
struct GrupoLayout {
  std::string_view grupo;
  Layout tipo;
  // Empty in the Modo rows, where it is never looked up.
  std::string_view rotulo;
};
// CriaOpcoes walks this table to prepare the groups and TipoLayoutClick searches it by component
// name. A new layout group therefore needs a row here to get its caption, items and click handler.
constexpr GrupoLayout kLayouts[] = {
    {"rgTipoLayoutBB", Layout::Rotulo, "lblCodBarBB"},
    {"rgTipoLayoutSantander", Layout::Rotulo, "lblCodBarSantander"},
    {"rgpBanrisulTipoLayout", Layout::Rotulo, "lblBanrisulCodBarras"},
    {"rgTipoLayoutItau", Layout::Rotulo, "lblCodBarItau"},
    {"rgTipoLayoutReal", Layout::Rotulo, "lblCodBarReal"},
    {"rgTipoLayoutHSBC", Layout::Rotulo, "Label20"},
    {"rgTipoLayoutUnb", Layout::Rotulo, "lblCodBarUnb"},
    {"rgpSafraTipoLayout", Layout::Rotulo, "lblSafraCodBarras"},
    {"rgpSofisaTipoLayout", Layout::Rotulo, "lblSofisaCodBarras"},
    {"rgTipoLayoutCtb", Layout::Rotulo, "lblCodBarCtb"},
    {"RdGTipoLayoutSicoob", Layout::Rotulo, "Label296"},
    {"rgTipoLayoutBradesco", Layout::Rotulo, "Label230"},
    {"RdGTipoLayoutTributosBanrisul", Layout::Modo, ""},
    {"RdGTipoLayoutTributosSofisa", Layout::Modo, ""},
    {"RdGTipoLayoutTributosSicoob", Layout::Modo, ""},
    {"rgTipoLayoutBradescoCtaTriComCodigoBarra", Layout::Modo, ""},
    {"rgTipoLayoutSantanderCtaTriComCodigoBarra", Layout::Modo, ""},
};

// The compensation chambers, caption and stored value.
struct Camara {
  // Itens puts texto in the group's Items and valor in its Values at the same position. The pair
  // also serves lists that are not chambers, such as kTipoConta.
  std::string_view texto;
  std::string_view valor;
};
constexpr Camara kDocTed[] = {{"DOC", "700"}, {"TED", "018"}};
constexpr Camara kSantander[] = {
    {"TED CIP", "018"}, {"TED STR", "810"}, {"DOC", "700"}, {"TED CIP ou STR", "888"}};
// Safra has its own codes for the same column: DOC is stored as "01" here but as "700" in kDocTed.
constexpr Camara kSafra[] = {{"DOC", "01"}, {"TED", "02"}, {"CC", "03"}};
// The span only refers to the constant arrays above, and an empty one adds no items.
struct GrupoCamara {
  std::string_view grupo;
  std::span<const Camara> itens;
};
// Banrisul's and Unibanco's groups get their items with the components.
constexpr GrupoCamara kCamaras[] = {
    {"rgCamaraCompensacaoBB", kDocTed},    {"rgCamaraCompensacaoSantander", kSantander},
    {"rgCamaraCompensacaoReal", kDocTed},  {"AdrockDBRadioGroup16", kDocTed},
    {"rgpSafraCamaraCompensacao", kSafra}, {"rgpSofisaCamaraCompensacao", kDocTed},
    {"rgCamaraCompensacaoUnb", {}},        {"rgpBanrisulCamaraCompensacao", {}},
};

// The order matters: AdrockRadioGroup2Click takes index 1 to be "D (Mesma Titularidade)".
constexpr Camara kTipoDocTed[] = {{"C (Outra Titularidade)", "C"}, {"D (Mesma Titularidade)", "D"}};
// The credit sheet stores the one document type its launch form writes.
constexpr Camara kTipoDocumentoCredito[] = {{"05", "05"}};
// The values carry no leading zero; AdrockRadioGroup2Exit writes "1", the first item, when no
// purpose was chosen.
constexpr Camara kFinalidadeDoc[] = {
    {"Crédito em Conta Corrente", "1"},
    {"Pagamento de Aluguel/Condomínios", "2"},
    {"Pagamento de Duplicatas/Títulos", "3"},
    {"Pagamento de Dividendos", "4"},
    {"Pagamento de Mensalidades Escolares", "5"},
    {"Pagamento de Salários", "6"},
    {"Pagamento de Fornec/Honor.", "7"},
    {"Operações de Câmbio/Fundos/Bolsa Valores", "8"},
    {"Repasse Arrec./Pagto Tributos", "9"},
    {"Transferência Internac. em Reais", "10"},
    {"DOC/TED para Poupança", "11"},
    {"DOC/TED para Depósito Judicial", "12"},
    {"Pensão Alimentícia", "13"},
    {"Restituição de Imposto de Renda", "14"},
    {"Outros", "99"},
};
// Both values mean the same as in kFinalidadeDoc, so "1" selects the first item in either list.
constexpr Camara kFinalidadeDocCurta[] = {{"Crédito em Conta Corrente", "1"},
                                          {"DOC para Depósito Judicial", "12"}};
// These values do have a leading zero, and "01" is what AdrockRadioGroup3Exit stores by default.
constexpr Camara kTipoConta[] = {
    {"Conta Corrente Individual", "01"},
    {"Conta Poupança Individual", "02"},
    {"Cota Depósito judicial/Dep. consignação Individual", "03"},
    {"Conta Corrente Conjunta", "11"},
    {"Conta Poupança Conjunta", "12"},
    {"Conta depósito judicial/Dep. consignação conjunta", "13"},
};

// Safra's occurrence and document groups of the credit and titles sheets.
constexpr Camara kOcorrenciaSafra[] = {{"Inclusão", "01"}, {"Alteração", "02"},
                                       {"Exclusão", "03"}, {"Autorização", "04"},
                                       {"Bloqueio", "05"}, {"Desbloqueio", "06"}};
constexpr Camara kDocumentoSafra[] = {
    {"Duplicata", "DUP"}, {"Nota Fiscal", "NF"}, {"Recibo", "REC"},         {"NFF", "NFF"},
    {"Bloqueto", "BLQ"},  {"Outros", "OUT"},     {"Nota Promissória", "NP"}};

// A data-aware group stores the value of its item; a plain one its index.
template <class Grupo>
void Itens(Grupo& g, std::span<const Camara> itens) {
  // Items are appended to whatever the group already has. The requires test is settled at compile
  // time, so a group type without Values still compiles and simply gets the captions.
  for (const Camara& c : itens) {
    g.Items().Add(std::string(c.texto));
    if constexpr (requires { g.Values(); }) g.Values().Add(std::string(c.valor));
  }
}

// Guards the field writes of the handlers below: a null, closed or merely browsed table gives
// false.
bool Editando(const TDataSet* m) {
  return m != nullptr && m->Active() && (m->State() == dsEdit || m->State() == dsInsert);
}

}  // namespace

// Fills the groups, binds them to their columns and attaches the handlers. The lists are appended
// without being cleared, so it is meant to run once, after the components and dados_ exist.
void TF_Titulo_Pagar_Detalhe_Modalidade::CriaOpcoes() {
  for (const GrupoLayout& l : kLayouts) {
    auto* g = Find<TRadioGroup>(l.grupo);
    g->SetCaption(" Tipo Lay-Out ");
    g->SetColumns(2);
    // Groups that already bring their items keep them. In either case index 0 must be the bar code
    // and index 1 the typed line, because TipoLayoutClick decides by position.
    if (g->Items().Count() == 0) {
      g->Items().Add("Código de Barra");
      g->Items().Add("Linha Digitável");
      // The first choice is made before OnClick is attached, so it cannot set off TipoLayoutClick
      // and a rebuild of the grid while the dialog is still being prepared.
      g->SetItemIndex(0);
    }
    g->OnClick = [this](TObject* s) { TipoLayoutClick(s); };
    // The label starts with the caption of item 0; later clicks replace it with the caption of the
    // chosen item.
    if (l.tipo == Layout::Rotulo) Find<TLabel>(l.rotulo)->SetCaption("Código de Barra");
  }
  rgTipoLayoutBradesco->OnClick = [this](TObject* s) { rgTipoLayoutBradescoClick(s); };

  for (const GrupoCamara& c : kCamaras) {
    // A chamber group that is not found is skipped, unlike the layout groups above, which must
    // exist.
    if (auto* g = Find<TDBRadioGroup>(c.grupo)) {
      Itens(*g, c.itens);
      g->SetDataField("CODIGO_COMPENSACAO");
    }
  }
  // This group keeps caption and value together in Properties.Items, so the Itens helper does not
  // fit it and the pairs are pushed by hand.
  for (const Camara& c : kDocTed)
    cxDBRadioGroup28->Properties.Items.push_back(
        {std::string(c.texto), Variant(std::string(c.valor))});
  cxDBRadioGroup28->DataBinding.SetDataField("CODIGO_COMPENSACAO");
  for (TDBRadioGroup* g : {rgpBanrisulCamaraCompensacao, rgpSafraCamaraCompensacao})
    g->OnClick = [this](TObject* s) { rgpBanrisulCamaraCompensacaoClick(s); };

  using Handler = void (F::*)(TObject*);
  // The names do not line up: cxDBCheckBox1PropertiesChange serves ckPagFGTSBB, while the box
  // cxDBCheckBox1 gets the Sicoob handler. All of them end in cxDBCheckBox1PropertiesChange, so a
  // change there affects the five boxes.
  const std::pair<TcxDBCheckBox*, Handler> fgts[] = {
      {ckPagFGTSBB, &F::cxDBCheckBox1PropertiesChange},
      {ckPagFGTSReal, &F::ckPagFGTSRealPropertiesChange},
      {CkBPgtoFGTSSicoob, &F::CkBPgtoFGTSSicoobPropertiesChange},
      {cxDBCheckBox1, &F::CkBPgtoFGTSSicoobPropertiesChange},
      {cxDBCheckBox2, &F::CkBPgtoFGTSSicoobPropertiesChange},
  };
  for (const auto& [caixa, handler] : fgts) {
    caixa->SetCaption("Pagamento de FGTS");
    caixa->DataBinding.SetDataField("PAGAMENTO_FGTS");
    caixa->Properties.ValueChecked = Variant(std::string("1"));
    // The tick goes to the row without waiting for the box to lose focus, which matters because
    // the handler reads PAGAMENTO_FGTS from the row and not from the box.
    caixa->Properties.ImmediatePost = true;
    // The closure keeps its own copy of the member pointer, since the local table is gone when the
    // box is clicked.
    caixa->Properties.OnChange = [this, handler = handler](TObject* s) { (this->*handler)(s); };
  }
  // Only these three boxes get an explicit "0" for unticked; the other two keep the unchecked
  // value they already have.
  for (TcxDBCheckBox* caixa : {CkBPgtoFGTSSicoob, cxDBCheckBox1, cxDBCheckBox2})
    caixa->Properties.ValueUnchecked = Variant(std::string("0"));

  for (TDBRadioGroup* g : {rgSafraCodigoOcorrencia, rgSafraCodigoOcorrenciaTT}) {
    Itens(*g, kOcorrenciaSafra);
    g->SetDataField("INDICATIVO_FORMA_PAGAMENTO");
  }
  for (TDBRadioGroup* g : {rgSafraTipoDocumento, rgSafraTipoDocumentoTT}) {
    Itens(*g, kDocumentoSafra);
    g->SetDataField("TIPO_DOCUMENTO");
  }

  AdrockRadioGroup2->SetCaption("Tipo DOC/TED");
  Itens(*AdrockRadioGroup2, kTipoDocTed);
  // The column receives the letter, "C" or "D", not the caption.
  AdrockRadioGroup2->SetDataField("CAMPO_LIVRE");
  AdrockRadioGroup3->SetCaption("Finalidade");
  Itens(*AdrockRadioGroup3, kFinalidadeDoc);
  AdrockRadioGroup3->SetDataField("FINALIDADE_DOC");
  // The short purpose list of a DOC between accounts of one holder is kept
  // on the payable itself.
  AdrockRadioGroup4->SetCaption("Finalidade");
  Itens(*AdrockRadioGroup4, kFinalidadeDocCurta);
  AdrockRadioGroup4->SetDataField("FINALIDADE_DOC");
  AdrockRadioGroup4->SetDataSource(&dados_->dsTitulo);
  Itens(*AdrockRadioGroup5, kTipoDocumentoCredito);
  AdrockRadioGroup5->SetDataField("TIPO_DOCUMENTO");
  AdrockDBRadioGroup1->SetCaption("Tipo Conta");
  Itens(*AdrockDBRadioGroup1, kTipoConta);
  AdrockDBRadioGroup1->SetDataField("TIPO_CONTA");
  AdrockRadioGroup2->OnClick = [this](TObject* s) { AdrockRadioGroup2Click(s); };
  AdrockRadioGroup2->OnExit = [this](TObject* s) { AdrockRadioGroup2Exit(s); };
  AdrockRadioGroup3->OnExit = [this](TObject* s) { AdrockRadioGroup3Exit(s); };
}

// Finds the row of the clicked group by its component name. A Modo group only switches the entry
// mode; a Rotulo group shows its choice in the label and then rebuilds the field grid. A sender
// that is no radio group, or is not in kLayouts, changes nothing.
void TF_Titulo_Pagar_Detalhe_Modalidade::TipoLayoutClick(TObject* Sender) {
  auto* grupo = dynamic_cast<TRadioGroup*>(Sender);
  if (grupo == nullptr) return;
  for (const GrupoLayout& l : kLayouts) {
    if (l.grupo != grupo->Name()) continue;
    if (l.tipo == Layout::Modo) {
      // Only index 0 gives "B"; the typed line gives "L", and so does a group with nothing chosen
      // (-1).
      AjustaModoCodigoBarra(grupo->ItemIndex() == 0 ? "B" : "L");
      return;
    }
    const int i = grupo->ItemIndex();
    // With nothing chosen the index is -1, which must not reach Items, so the label is emptied
    // instead.
    Find<TLabel>(l.rotulo)->SetCaption(i >= 0 ? grupo->Items()[i] : std::string());
    MontaGridBoleto();
    return;
  }
}

// The Bradesco "CNAB 240" title sheet shows its own choice in its own label,
// as every other title sheet does.
void TF_Titulo_Pagar_Detalhe_Modalidade::rgTipoLayoutBradescoClick(TObject* Sender) {
  TipoLayoutClick(Sender);
}

// Enables the PIX controls to suit the chosen chamber, clears the key when the launch form is not
// "45", and refuses PIX for any other form by restoring the last accepted chamber.
void TF_Titulo_Pagar_Detalhe_Modalidade::rgpBanrisulCamaraCompensacaoClick(TObject*) {
  TDBRadioGroup& g = *rgpBanrisulCamaraCompensacao;
  // PIX is recognised by position, so it has to stay the third item of the group.
  const bool pix = g.ItemIndex() == 2;
  // While the group is disabled, the PIX controls keep the state they were given elsewhere.
  if (g.Enabled()) {
    pnlBanrisulPix->SetEnabled(pix);
    ckb_Banrisul_tipo_chave_pix->SetEnabled(pix);
    ckb_Banrisul_tipo_conta_pix->SetEnabled(pix);
    HabilitaCampo(*edt_Banrisul_chave_pix, pix);
  }
  TDataSet* m = MainTable;
  const bool transferenciaPix =
      m != nullptr && m->Active() && m->FieldByName("MODALIDADE_PAGAMENTO").AsString() == "45";
  // The key and its type are cleared on every click outside launch form "45", whichever chamber
  // was chosen, so that no PIX key stays behind in a row of another kind.
  if (!transferenciaPix && Editando(m)) {
    m->FieldByName("CHAVE_PIX").Clear();
    m->FieldByName("TIPO_CHAVE").Clear();
  }
  if (pix && !transferenciaPix) {
    MessageBox(
        "Atenção: Somente é permitido PIX para Forma de Lançamento = \"Transferências via PIX\"",
        ".:: Opção Não Disponível ::.", MB_OK | MB_ICONINFORMATION);
    // The chamber the user had stays chosen.
    const int anterior = dados_->camaraBanrisul;
    if (Editando(m)) {
      TField& camara = m->FieldByName("CODIGO_COMPENSACAO");
      // The saved index is checked against the list before use: 1 writes the second stored value,
      // while -1, meaning nothing was chosen before, clears the column.
      if (anterior >= 0 && anterior < g.Values().Count())
        camara.SetAsString(g.Values()[anterior]);
      else
        camara.Clear();
    }
    g.SetItemIndex(anterior);
    // Abort leaves by an exception that shows no message, so the assignment at the end is skipped
    // and camaraBanrisul still holds the last accepted index.
    Abort();
  }
  // Reached only when the choice was accepted; this is the index a later refused PIX click returns
  // to.
  dados_->camaraBanrisul = g.ItemIndex();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::rgCamaraCompensacaoSantanderPropertiesChange(TObject*) {}

// Shared by the FGTS boxes. Outside edit or insert it does nothing, so moving between records does
// not alter them.
void TF_Titulo_Pagar_Detalhe_Modalidade::cxDBCheckBox1PropertiesChange(TObject*) {
  TDataSet* m = MainTable;
  if (!Editando(m)) return;
  // The contributor type is preset to 2 only in a new row; ticking the box in an existing row
  // keeps the type it has.
  if (m->State() == dsInsert && m->FieldByName("PAGAMENTO_FGTS").AsInteger() == 1)
    m->FieldByName("TIPO_CONTRIBUINTE").SetAsFloat(2);
  AtualizaEstadoCampos();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ckPagFGTSRealPropertiesChange(TObject* Sender) {
  cxDBCheckBox1PropertiesChange(Sender);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::CkBPgtoFGTSSicoobPropertiesChange(TObject* Sender) {
  cxDBCheckBox1PropertiesChange(Sender);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::AdrockRadioGroup2Click(TObject*) {
  // Any index other than 1, including -1 for no choice, shows the full purpose list in
  // AdrockRadioGroup3.
  const bool mesmaTitularidade = AdrockRadioGroup2->ItemIndex() == 1;
  AdrockRadioGroup3->SetVisible(!mesmaTitularidade);
  AdrockRadioGroup4->SetVisible(mesmaTitularidade);
}

// Needs an open MainTable, which it uses untested. A missing purpose becomes "1" before the focus
// moves on, and a purpose already chosen is kept.
void TF_Titulo_Pagar_Detalhe_Modalidade::AdrockRadioGroup2Exit(TObject*) {
  TField& finalidade = MainTable->FieldByName("FINALIDADE_DOC");
  if (finalidade.IsNull()) finalidade.SetAsString("1");
  // Which purpose group comes next follows from the visibility set by AdrockRadioGroup2Click.
  TDBRadioGroup* proximo = AdrockRadioGroup3->Visible() ? AdrockRadioGroup3 : AdrockRadioGroup4;
  // Focusing a hidden or disabled control raises an error, hence the test.
  if (proximo->CanFocus()) proximo->SetFocus();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::AdrockRadioGroup3Exit(TObject*) {
  TField& tipo = MainTable->FieldByName("TIPO_CONTA");
  // A type such as "03" or "11" is kept and the focus is left alone; an empty one goes on to
  // become "01", with the focus moved to the account types.
  if (!tipo.IsNull() && tipo.AsString() != "1" && tipo.AsString() != "2") return;
  tipo.SetAsString("01");
  if (AdrockDBRadioGroup1->CanFocus()) AdrockDBRadioGroup1->SetFocus();
}

}  // namespace zumar
