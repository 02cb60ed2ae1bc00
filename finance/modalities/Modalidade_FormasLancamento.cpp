// The launch-form lists of the modality dialog: the nine fixed lists, whose
// items and rules are the tables of FormasLancamento, run by one engine with
// each bank's steps before and after its table; and the four lists of the
// banks whose launch forms come from the electronic-payment tables.
#include <string>
#include <string_view>

#include "finance/modalities/EstadoCampos.h"
#include "finance/modalities/FormasLancamento.h"
#include "finance/modalities/Modalidade_Dados.h"
#include "finance/modalities/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "framework/U_ZUMAR.h"
#include "platform/db/TDataSource.h"
#include "platform/db/TQuery.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/CxEditors.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace zumar {

namespace {

using F = TF_Titulo_Pagar_Detalhe_Modalidade;
using namespace modalidades;

constexpr const char* kObservacaoNaoPermitida =
    "Atenção! O Título possui observação Pagamento Eletrônico e a Modalidade selecionada não "
    "permite o envio.\nPor Favor verificar.";
constexpr const char* kSomenteSantander =
    "Atenção !\r\n\r\nÉ necessário que o fornecedor, possua uma conta no Banco Santander para "
    "efetuar o pagamento!!";

// The Santander items with which an electronic-payment observation travels.
constexpr int kSantanderComObservacao[] = {0, 1, 2, 3, 8};

// The Santander supplier bank: the stored row's, else the supplier's, else
// that of the supplier entity's first active account.
constexpr const char* kBancoSantander =
    "SELECT /*PRG #6018 */ NVL((SELECT MIN(M.CODIGO_BANCO_FORNECEDOR)\n"
    "                           FROM ZUMAR_FIN.TITULO_PAGAR_MODALIDADE M\n"
    "                          WHERE M.ID_TITULO_PAGAR_MODALIDADE = :titulo_modalidade),\n"
    "           NVL(F.CODIGO_BANCO, CCE.CODIGO_BANCO)) CODIGO_BANCO_FORNECEDOR\n"
    "  FROM ZUMAR_FIN.TITULO_PAGAR T\n"
    "  JOIN ZUMAR_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR\n"
    "  LEFT JOIN ZUMAR_FIN.CONTA_CORRENTE_ENTIDADE CCE\n"
    "    ON CCE.ID_CONTA_CORRENTE_ENTIDADE =\n"
    "       (SELECT MIN(E.ID_CONTA_CORRENTE_ENTIDADE) FROM ZUMAR_FIN.CONTA_CORRENTE_ENTIDADE E\n"
    "         WHERE E.ID_ENTIDADE = F.ID_ENTIDADE AND E.ATIVA = 1)\n"
    " WHERE T.SEQUENCIAL_TITULO_PAGAR = :titulo";

// Column list and view of each lookup, in the order of the consultas array in
// CriaFormasLancamento, which pairs them by position. Each view must offer codigo_banco, as the
// query filters on it.
constexpr const char* kConsultasPagFor[][2] = {
    {"modalidade_pagamento, descricao_modalidade, codigo_banco, tipo, eviar_observacao",
     "zumar_fin.v_descricao_modalidade_pagto"},
    {"finalidade_doc, descricao_finalidade_doc, codigo_banco", "zumar_fin.v_finalidade_doc_pagto"},
    {"comp_tipo_servico, descricao_comp_tipo_servico, codigo_banco",
     "zumar_fin.v_comp_tipo_servico_pagto"},
    {"finalidade_ted, descricao_finalidade_ted, codigo_banco", "zumar_fin.v_finalidade_ted_pagto"},
};

bool Editando(const TDataSet& m) {
  return m.State() == dsEdit || m.State() == dsInsert;
}

// A value of the tables written into its column: a number column takes it as
// a number.
void Escreve(TField& campo, std::string_view valor) {
  // The same table value can end up different by column type: "05" becomes 5 in a number column
  // and stays "05" in a text column. A value for a number column must parse as a number, or stod
  // throws.
  if (campo.IsNumeric())
    campo.SetAsFloat(std::stod(std::string(valor)));
  else
    campo.SetAsString(std::string(valor));
}

// The names are separated by spaces, and a column the row does not have is skipped, so one list
// can serve data sets with different columns.
void Limpa(TDataSet& m, std::string_view colunas) {
  ParaCada(colunas, [&](std::string_view c) {
    if (TField* f = m.FindField(c)) f->Clear();
  });
}

constexpr std::string_view kConta =
    "CODIGO_AGENCIA_FORNECEDOR DIGITO_AGENCIA_FORNECEDOR CONTA_CORRENTE_FORNECEDOR "
    "DIGITO_CONTA_FORNECEDOR";

// Edits are switched by read-only and colour, so their text can still be selected and copied;
// other controls are enabled or disabled.
void Edita(F& f, std::string_view nomes, bool editavel) {
  ParaCada(nomes, [&](std::string_view nome) {
    TComponent* c = f.FindComponent(nome);
    if (auto* e = dynamic_cast<TCustomEdit*>(c)) {
      e->SetReadOnly(!editavel);
      e->SetColor(editavel ? clWindow : clMenu);
    } else if (auto* controle = dynamic_cast<TControl*>(c)) {
      controle->SetEnabled(editavel);
    }
  });
}

void Visivel(F& f, std::string_view nomes, bool visivel) {
  ParaCada(nomes, [&](std::string_view nome) {
    if (auto* c = f.Find<TControl>(nome)) c->SetVisible(visivel);
  });
}

// Runs the control's exit handler as if the user had left it, for the lookups and side effects
// that hang on that event. A missing control or one without a handler is passed over.
void SaiDe(F& f, std::string_view nome) {
  if (auto* c = f.Find<TWinControl>(nome); c != nullptr && c->OnExit) c->OnExit(c);
}

// Carries out one table effect. The action decides how alvo is read: as a column, a list of
// columns, a sheet or a control, with valor as the text, index or page list that goes with it.
void Aplica(F& f, const Efeito& e) {
  TDataSet& m = *f.MainTable;
  const bool inclusao = m.State() == dsInsert;
  switch (e.acao) {
    case Acao::Nenhuma:
      return;
    case Acao::Define:
      Escreve(m.FieldByName(e.alvo), e.valor);
      return;
    // Written on a new row only, so choosing a form again on an existing row keeps its stored
    // value.
    case Acao::DefineInclusao:
      if (inclusao) Escreve(m.FieldByName(e.alvo), e.valor);
      return;
    case Acao::Limpa:
      Limpa(m, e.alvo);
      return;
    // Writes empty text where Limpa sets null; the column has to exist, as it is fetched by
    // FieldByName.
    case Acao::Esvazia:
      m.FieldByName(e.alvo).SetAsString("");
      return;
    case Acao::LimpaContribuinte:
      Limpa(m, "TIPO_CONTRIBUINTE ID_CONTRIBUINTE");
      return;
    case Acao::LimpaInss:
      Limpa(m, "CODIGO_PARAMETRO_PAG_INSS ID_PARAMETRO_PAGAMENTO_INSS");
      return;
    case Acao::LimpaConta:
      Limpa(m, kConta);
      return;
    case Acao::LimpaDadosBanco:
      Limpa(m, "CODIGO_BANCO_FORNECEDOR BANCO_CREDITO");
      Limpa(m, kConta);
      return;
    // Drops only a bank equal to 399; any other supplier bank stays.
    case Acao::LimpaBanco399:
      if (m.FieldByName("CODIGO_BANCO_FORNECEDOR").AsInteger() == 399)
        Limpa(m, "CODIGO_BANCO_FORNECEDOR");
      return;
    case Acao::PixFornecedor:
      f.PixDoFornecedor();
      return;
    // In valor stand the sheets of the group, and only the one equal to alvo keeps its tab. With
    // alvo "B" and valor "A B C", A and C are hidden and B is shown and made active. A target
    // missing from its own list would be activated without its tab being set visible.
    case Acao::Folha: {
      auto* folha = f.Find<TTabSheet>(e.alvo);
      ParaCada(e.valor, [&](std::string_view nome) {
        if (auto* p = f.Find<TTabSheet>(nome)) p->SetTabVisible(nome == e.alvo);
      });
      folha->PageControl()->SetActivePage(folha);
      return;
    }
    // Activates the sheet but leaves all tabs as they are, unlike Folha.
    case Acao::Ativa: {
      auto* folha = f.Find<TTabSheet>(e.alvo);
      folha->PageControl()->SetActivePage(folha);
      return;
    }
    case Acao::Legenda:
      f.Find<TTabSheet>(e.alvo)->SetCaption(std::string(e.valor));
      return;
    case Acao::Editavel:
      Edita(f, e.alvo, true);
      return;
    case Acao::SomenteLeitura:
      Edita(f, e.alvo, false);
      return;
    case Acao::Mostra:
      Visivel(f, e.alvo, true);
      return;
    case Acao::Oculta:
      Visivel(f, e.alvo, false);
      return;
    case Acao::Habilita:
      ParaCada(e.alvo, [&](std::string_view nome) { f.Find<TControl>(nome)->SetEnabled(true); });
      return;
    // 399 is only a default for a null bank, but the exit handler runs either way, so whatever
    // hangs on the bank is refreshed for a stored one too.
    case Acao::Banco399: {
      TField& banco = m.FieldByName("CODIGO_BANCO_FORNECEDOR");
      if (banco.IsNull()) banco.SetAsFloat(399);
      SaiDe(f, e.alvo);
      return;
    }
    case Acao::Seleciona: {
      const int indice = std::stoi(std::string(e.valor));
      TComponent* c = f.FindComponent(e.alvo);
      if (auto* cx = dynamic_cast<TcxCustomRadioGroup*>(c)) cx->SetItemIndex(indice);
      if (auto* g = dynamic_cast<TCustomRadioGroup*>(c)) g->SetItemIndex(indice);
      return;
    }
    // The exit handler runs only for a bank above zero; a null bank reads as 0 and skips it.
    case Acao::SaidaBanco:
      if (m.FieldByName("CODIGO_BANCO_FORNECEDOR").AsFloat() > 0) SaiDe(f, e.alvo);
      return;
    case Acao::CliqueTipoDocTed:
      f.AdrockRadioGroup2Click(f.AdrockRadioGroup2);
      return;
    // Shown for a known supplier bank other than 237, the same condition AplicaEstado uses for
    // Panel14.
    case Acao::PainelDDA: {
      const TField& banco = m.FieldByName("CODIGO_BANCO_FORNECEDOR");
      f.Find<TControl>(e.alvo)->SetVisible(!banco.IsNull() && banco.AsInteger() != 237);
      return;
    }
  }
}

// The chosen item of a fixed list: its text stored, its code and effects.
// An index without an item sets nothing.
const ItemForma* Item(const F& f, std::string_view lista, int indice) {
  // The list's ItemIndex is a position in formas->itens, since CriaFormasLancamento adds the texts
  // in table order. Index -1, an index past the end and an unknown list all give null, and the
  // callers then apply no item.
  const ListaFormas* formas = FormasDaLista(lista);
  if (formas == nullptr || indice < 0 || indice >= static_cast<int>(formas->itens.size()))
    return nullptr;
  (void)f;
  return &formas->itens[static_cast<std::size_t>(indice)];
}

void AplicaItem(F& f, const ItemForma& item) {
  TDataSet& m = *f.MainTable;
  // The code is written before the effects, so an effect that reads or rewrites
  // MODALIDADE_PAGAMENTO sees the new form. An item without a code keeps the stored one.
  if (!item.codigo.empty())
    m.FieldByName("MODALIDADE_PAGAMENTO").SetAsString(std::string(item.codigo));
  for (const Efeito& e : item.efeitos) Aplica(f, e);
}

void DefineNaInclusao(TDataSet& m, std::string_view coluna, std::string_view valor) {
  if (m.State() == dsInsert) Escreve(m.FieldByName(coluna), valor);
}

void LimpaInssSemDarf(TDataSet& m) {
  // Looks at the code now in the row, so it belongs after AplicaItem: only form "16" keeps its
  // INSS parameters.
  if (m.FieldByName("MODALIDADE_PAGAMENTO").AsString() != "16")
    Limpa(m, "CODIGO_PARAMETRO_PAG_INSS ID_PARAMETRO_PAGAMENTO_INSS");
}

}  // namespace

// One-time wiring: fills the fixed lists, attaches the change handlers, points the four
// table-driven lists at their shared source and builds the lookup queries. Nothing is opened here;
// AbreConsultasPagFor does that once the paying bank is known.
void TF_Titulo_Pagar_Detalhe_Modalidade::CriaFormasLancamento() {
  for (const ListaFormas& l : ListasFormas()) {
    auto* lista = Find<TDBComboBox>(l.lista);
    lista->SetDataField("DESCRICAO_MODALIDADE");
    // Table order is binding: the handlers identify an item by its index, some with fixed numbers
    // such as 4 or 21, so a sorted list or an item inserted in the middle would apply the wrong
    // rules.
    for (const ItemForma& item : l.itens) lista->Items().Add(std::string(item.texto));
  }
  using Handler = void (F::*)(TObject*);
  const std::pair<TDBComboBox*, Handler> fixas[] = {
      {DBComboBox1, &F::DBComboBox1Change},
      {DBComboBox2, &F::DBComboBox2Change},
      {dbFormaLancamento, &F::dbFormaLancamentoChange},
      {dbFormaLancamentoReal, &F::dbFormaLancamentoRealChange},
      {dbFormaLancamentoUnb, &F::dbFormaLancamentoUnbChange},
      {dbFormaLancamentoCtb, &F::dbFormaLancamentoCtbChange},
      {dbFormaLancamentoItau, &F::dbFormaLancamentoItauChange},
      {dbFormaLancamentoSantander, &F::dbFormaLancamentoSantanderChange},
      {DBCBFormaLancamentoBradesco, &F::DBCBFormaLancamentoBradescoChange},
  };
  // A rule runs on the user's choice of an item, not on every text the list
  // shows for the row.
  for (const auto& [lista, handler] : fixas)
    lista->OnSelect = [this, handler = handler](TObject* s) { (this->*handler)(s); };
  // The two older lists take no typing: an item is only picked.
  for (TDBComboBox* antiga : {DBComboBox1}) {
    // Key down and key press are both taken over, since one covers the editing keys and the other
    // the typed characters.
    antiga->OnKeyDown = [this](TObject* s, TKey& k, TShiftState sh) {
      DBComboBox1KeyDown(s, k, sh);
    };
    antiga->OnKeyPress = [this](TObject* s, TChar& k) { DBComboBox1KeyPress(s, k); };
  }
  DBComboBox2->OnKeyDown = [this](TObject* s, TKey& k, TShiftState sh) {
    DBComboBox2KeyDown(s, k, sh);
  };
  DBComboBox2->OnKeyPress = [this](TObject* s, TChar& k) { DBComboBox2KeyPress(s, k); };

  const std::pair<TDBLookupComboBox*, Handler> porTabela[] = {
      {cmbBanrisulModalidade, &F::cmbBanrisulModalidadeChange},
      {cmbSafraModalidade, &F::cmbSafraModalidadeChange},
      {cmbSofisaModalidade, &F::cmbSofisaModalidadeChange},
      {DBLkC_ModalidadeSicoob, &F::DBLkC_ModalidadeSicoobChange},
  };
  // These lists store the code themselves through their bound column MODALIDADE_PAGAMENTO and show
  // the description. All four share one source, which holds the forms of a single bank at a time.
  for (const auto& [lista, handler] : porTabela) {
    lista->SetDataField("MODALIDADE_PAGAMENTO");
    lista->SetListSource(&dados_->dsModalidadePagFor);
    lista->KeyField = "modalidade_pagamento";
    lista->ListField = "descricao_modalidade";
    lista->OnClick = [this, handler = handler](TObject* s) { (this->*handler)(s); };
  }
  TQuery* consultas[] = {Q_ModalidadePagFor, Q_FinalidadeDocPagto, Q_CompTipoServicoPagto,
                         Q_FinalidadeTedPagto};
  // Query i gets row i of kConsultasPagFor. For i = 1 the text selects from
  // zumar_fin.v_finalidade_doc_pagto where codigo_banco = :codigo_banco; only query 0, the launch
  // forms, is also sorted by description.
  for (std::size_t i = 0; i < std::size(consultas); ++i)
    consultas[i]->SQL.SetText(std::string("select /*PRG #6018 */ ") + kConsultasPagFor[i][0] +
                              "\n  from " + kConsultasPagFor[i][1] +
                              "\n where codigo_banco = :codigo_banco" +
                              (i == 0 ? "\n order by descricao_modalidade" : ""));
  PageControl1->OnChange = [this](TObject* s) { PageControl1Change(s); };
  TabBrasil->OnShow = [this](TObject* s) { TabBrasilShow(s); };
  TabReal->OnShow = [this](TObject* s) { TabRealShow(s); };
  // The six credit sheets share one handler, which only resets the font of two groups.
  for (TTabSheet* credito : {TabCreditoCCBB, TabCreditoCCReal, TabCreditoCCUnb, TabCreditoCCItau,
                             TabCreditoCCSantander, TabCreditoCCBradesco})
    credito->OnShow = [this](TObject* s) { TabCreditoCCBBShow(s); };
}

// Copies the supplier's PIX key and key type into the row, each only where the row's column is
// empty, so a key already entered is kept. A lookup that returns null writes nothing.
void TF_Titulo_Pagar_Detalhe_Modalidade::PixDoFornecedor() {
  TDataSet& m = *MainTable;
  // Without a payable the supplier is a null value, and the lookup below is made with that.
  const Variant fornecedor =
      Titulo != nullptr ? Titulo->FieldByName("CODIGO_FORNECEDOR").Value() : Variant();
  for (const char* coluna : {"CHAVE_PIX", "TIPO_CHAVE"}) {
    TField& campo = m.FieldByName(coluna);
    if (!campo.AsString().empty()) continue;
    const Variant valor =
        BuscaCampo("ZUMAR_MAT.Fornecedor", coluna, "Codigo_Fornecedor", "", fornecedor);
    if (!valor.IsNull()) campo.SetAsString(valor.AsString());
  }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::AbreConsultasPagFor() {
  const double banco = MainTable->FieldByName("CODIGO_BANCO_MODALIDADE").AsFloat();
  for (TQuery* q :
       {Q_ModalidadePagFor, Q_FinalidadeDocPagto, Q_CompTipoServicoPagto, Q_FinalidadeTedPagto}) {
    // Closed first because a query keeps the rows of its last opening: the new bank counts only
    // when the query is opened again after the parameter is set.
    q->Close();
    q->ParamByName("codigo_banco").SetAsFloat(banco);
    q->Open();
  }
}

// Stores the text shown and applies the item's effects. It does not call AtualizaEstadoCampos as
// the bank-specific handlers do, so what the dialog shows here comes from PageControl2 and the
// item's own effects.
void TF_Titulo_Pagar_Detalhe_Modalidade::DBComboBox1Change(TObject*) {
  const ItemForma* item = Item(*this, "DBComboBox1", DBComboBox1->ItemIndex());
  MainTable->FieldByName("DESCRICAO_MODALIDADE").SetAsString(DBComboBox1->Text());
  PageControl2->SetVisible(true);
  if (item != nullptr) AplicaItem(*this, *item);
}

// Same course as DBComboBox1Change, with the page control and table of the second list.
void TF_Titulo_Pagar_Detalhe_Modalidade::DBComboBox2Change(TObject*) {
  const ItemForma* item = Item(*this, "DBComboBox2", DBComboBox2->ItemIndex());
  MainTable->FieldByName("DESCRICAO_MODALIDADE").SetAsString(DBComboBox2->Text());
  PageControl3->SetVisible(true);
  if (item != nullptr) AplicaItem(*this, *item);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::DBComboBox1KeyDown(TObject*, TKey& Key, TShiftState) {
  // A key set to 0 counts as handled, so the list never sees it.
  Key = 0;
}

void TF_Titulo_Pagar_Detalhe_Modalidade::DBComboBox1KeyPress(TObject*, TChar& Key) {
  Key = 0;
}

void TF_Titulo_Pagar_Detalhe_Modalidade::DBComboBox2KeyDown(TObject*, TKey& Key, TShiftState) {
  Key = 0;
}

void TF_Titulo_Pagar_Detalhe_Modalidade::DBComboBox2KeyPress(TObject*, TChar& Key) {
  Key = 0;
}

// Kept apart from the change handler so that it can be applied without storing the description.
// The guard makes it do nothing unless the paying bank is 1.
void TF_Titulo_Pagar_Detalhe_Modalidade::AplicaFormaLancamentoBB() {
  TDataSet& m = *MainTable;
  if (m.FieldByName("CODIGO_BANCO_MODALIDADE").AsInteger() != 1) return;
  Limpa(m, "CODIGO_PARAMETRO_PAG_INSS ID_PARAMETRO_PAGAMENTO_INSS");
  // The defaults for a new row come before the item, so an effect of the item on the same column
  // has the last word.
  DefineNaInclusao(m, "TIPO_PESSOA_FAVORECIDO", PessoaPadrao());
  DefineNaInclusao(m, "FINALIDADE_DOC", "20");
  if (const ItemForma* item = Item(*this, "dbFormaLancamento", dbFormaLancamento->ItemIndex()))
    AplicaItem(*this, *item);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::dbFormaLancamentoChange(TObject*) {
  MainTable->FieldByName("DESCRICAO_MODALIDADE").SetAsString(dbFormaLancamento->Text());
  AplicaFormaLancamentoBB();
  // Refreshing comes last because it reads the code and columns that the item has just set.
  AtualizaEstadoCampos();
}

// Clears the INSS parameters, sets the new-row defaults, applies the item, then makes the two
// corrections by index. They follow AplicaItem so that they override its effects.
void TF_Titulo_Pagar_Detalhe_Modalidade::dbFormaLancamentoRealChange(TObject*) {
  TDataSet& m = *MainTable;
  // The index is taken once at the start, so the item and both corrections below work on the same
  // choice even after the row has been written to.
  const int indice = dbFormaLancamentoReal->ItemIndex();
  m.FieldByName("DESCRICAO_MODALIDADE").SetAsString(dbFormaLancamentoReal->Text());
  Limpa(m, "CODIGO_PARAMETRO_PAG_INSS ID_PARAMETRO_PAGAMENTO_INSS");
  DefineNaInclusao(m, "TIPO_PESSOA_FAVORECIDO", PessoaPadrao());
  DefineNaInclusao(m, "TIPO_CONTRIBUINTE", "2");
  DefineNaInclusao(m, "FINALIDADE_DOC", "20");
  if (const ItemForma* item = Item(*this, "dbFormaLancamentoReal", indice))
    AplicaItem(*this, *item);
  // Bills with bar code: an FGTS bill is a tribute (a null flag is no FGTS).
  if (indice == 4)
    DefineNaInclusao(m, "FINALIDADE_DOC",
                     m.FieldByName("PAGAMENTO_FGTS").AsFloat() != 0 ? "22" : "98");
  // The tributes and the authenticated payment name no favoured party.
  if (indice >= 5 && indice <= 14) {
    // Done in any editing state, not just on insert: a party left over from a form chosen earlier
    // must not stay on items 5 to 14.
    m.FieldByName("RAZAO_SOCIAL_FAVORECIDO").SetAsString("");
    m.FieldByName("TIPO_PESSOA_FAVORECIDO").SetAsString("");
  }
  AtualizaEstadoCampos();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::dbFormaLancamentoUnbChange(TObject*) {
  TDataSet& m = *MainTable;
  m.FieldByName("DESCRICAO_MODALIDADE").SetAsString(dbFormaLancamentoUnb->Text());
  Limpa(m, "CODIGO_PARAMETRO_PAG_INSS ID_PARAMETRO_PAGAMENTO_INSS");
  DefineNaInclusao(m, "TIPO_PESSOA_FAVORECIDO", PessoaPadrao());
  // This bank's default is a compensation code; no document purpose is preset here as the Real and
  // Itaú handlers do.
  DefineNaInclusao(m, "CODIGO_COMPENSACAO", "5");
  if (const ItemForma* item =
          Item(*this, "dbFormaLancamentoUnb", dbFormaLancamentoUnb->ItemIndex()))
    AplicaItem(*this, *item);
  AtualizaEstadoCampos();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::dbFormaLancamentoCtbChange(TObject*) {
  TDataSet& m = *MainTable;
  m.FieldByName("DESCRICAO_MODALIDADE").SetAsString(dbFormaLancamentoCtb->Text());
  // Document purpose and compensation code are cleared on every choice, also on an existing row,
  // so that nothing of the former form remains; the item then sets what its own form needs.
  Limpa(m,
        "CODIGO_PARAMETRO_PAG_INSS ID_PARAMETRO_PAGAMENTO_INSS FINALIDADE_DOC CODIGO_COMPENSACAO");
  DefineNaInclusao(m, "TIPO_PESSOA_FAVORECIDO", PessoaPadrao());
  if (const ItemForma* item =
          Item(*this, "dbFormaLancamentoCtb", dbFormaLancamentoCtb->ItemIndex()))
    AplicaItem(*this, *item);
  AtualizaEstadoCampos();
}

// Sets the new-row defaults first and applies the item over them. The INSS parameters are cleared
// after the item, and only if the resulting code is not "16", where the Real and Unb handlers
// clear them on each choice.
void TF_Titulo_Pagar_Detalhe_Modalidade::dbFormaLancamentoItauChange(TObject*) {
  TDataSet& m = *MainTable;
  const int indice = dbFormaLancamentoItau->ItemIndex();
  m.FieldByName("DESCRICAO_MODALIDADE").SetAsString(dbFormaLancamentoItau->Text());
  DefineNaInclusao(m, "TIPO_PESSOA_FAVORECIDO", PessoaPadrao());
  DefineNaInclusao(m, "TIPO_CONTRIBUINTE", "2");
  DefineNaInclusao(m, "FINALIDADE_DOC", "20");
  if (const ItemForma* item = Item(*this, "dbFormaLancamentoItau", indice))
    AplicaItem(*this, *item);
  LimpaInssSemDarf(m);
  // A PIX payment has no account to credit.
  TabCreditoCCItau->SetTabVisible(indice != 21 && indice != 22);
  AtualizaEstadoCampos();
}

// Resolves the supplier's bank, applies the item, enforces bank 33 for item 0 and warns about an
// observation the form cannot carry. The bank is written before the item, so effects that depend
// on CODIGO_BANCO_FORNECEDOR see the resolved value.
void TF_Titulo_Pagar_Detalhe_Modalidade::dbFormaLancamentoSantanderChange(TObject*) {
  TDataSet& m = *MainTable;
  const int indice = dbFormaLancamentoSantander->ItemIndex();
  m.FieldByName("DESCRICAO_MODALIDADE").SetAsString(dbFormaLancamentoSantander->Text());
  Limpa(m, "CODIGO_PARAMETRO_PAG_INSS ID_PARAMETRO_PAGAMENTO_INSS");
  // Item 0 is left out because it has its own rule below, which demands bank 33. For every other
  // item the query replaces the bank in the row, including one typed by hand but not yet stored.
  if (Editando(m) && m.FieldByName("CODIGO_BANCO_MODALIDADE").AsInteger() == 33 && indice != 0) {
    TQuery q(kDataBase);
    q.SQL.SetText(kBancoSantander);
    q.ParamByName("titulo").SetAsString(m.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsString());
    q.ParamByName("titulo_modalidade")
        .SetAsString(m.FieldByName("ID_TITULO_PAGAR_MODALIDADE").AsString());
    q.Open();
    if (!q.IsEmpty()) {
      // The first column falls through three sources: a stored row with bank 237 gives 237;
      // without one the supplier's bank counts, and if that is null, the bank of the entity's
      // active account with the lowest ID. If all are null, the row's bank becomes null too.
      const Variant banco = q.Fields(0).Value();
      m.FieldByName("CODIGO_BANCO_FORNECEDOR").SetValue(banco);
      // The bank name is refreshed with the code so that the two do not disagree; it is skipped
      // where the row has no such column.
      if (TField* nome = m.FindField("BANCO_CREDITO"))
        nome->SetAsString(
            BuscaCampo("ZUMAR_FIN.BANCO", "NOME", "CODIGO_BANCO", "", banco).AsString());
    }
  }
  DefineNaInclusao(m, "FINALIDADE_DOC", "20");
  if (const ItemForma* item = Item(*this, "dbFormaLancamentoSantander", indice)) {
    AplicaItem(*this, *item);
    // Item 0 pays only into an account at bank 33. Any other bank, or none, brings the notice and
    // is then replaced by 33; agency and account are not changed here.
    if (indice == 0 && m.FieldByName("CODIGO_BANCO_FORNECEDOR").AsInteger() != 33) {
      MessageBox(kSomenteSantander, ".:: Somente Transferência Bancária ::.",
                 MB_OK | MB_ICONINFORMATION);
      m.FieldByName("CODIGO_BANCO_FORNECEDOR").SetAsFloat(33);
    }
  }
  LimpaInssSemDarf(m);
  // Indices 0, 1, 2, 3 and 8 let an observation through; any other index, including -1 for no
  // item, does not.
  bool permite = false;
  for (int i : kSantanderComObservacao) permite = permite || i == indice;
  const std::string observacao =
      Titulo != nullptr && Titulo->FindField("OBSERVACAO_PAGFOR") != nullptr
          ? Titulo->FieldByName("OBSERVACAO_PAGFOR").AsString()
          : std::string();
  // Only a warning: the chosen form stays in the row and the dialog is refreshed for it.
  if (!permite && !observacao.empty()) MessageDlg(kObservacaoNaoPermitida, mtWarning, {mbOK});
  AtualizaEstadoCampos();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::DBCBFormaLancamentoBradescoChange(TObject*) {
  TDataSet& m = *MainTable;
  m.FieldByName("DESCRICAO_MODALIDADE").SetAsString(DBCBFormaLancamentoBradesco->Text());
  DefineNaInclusao(m, "TIPO_PESSOA_FAVORECIDO", PessoaPadrao());
  DefineNaInclusao(m, "TIPO_CONTRIBUINTE", "2");
  // This bank starts new rows with purpose "01", where the BB, Real, Itaú and Santander handlers
  // use "20".
  DefineNaInclusao(m, "FINALIDADE_DOC", "01");
  if (const ItemForma* item =
          Item(*this, "DBCBFormaLancamentoBradesco", DBCBFormaLancamentoBradesco->ItemIndex()))
    AplicaItem(*this, *item);
  // Must follow the item, which sets the code this test reads.
  LimpaInssSemDarf(m);
  AtualizaEstadoCampos();
}

// Common handler of the four table-driven lists. Their bound column already holds the code, so
// only the description is copied, and the refresh then runs the bank's sheet and reset steps from
// kBancosPorTabela.
void TF_Titulo_Pagar_Detalhe_Modalidade::LancamentoPorTabela(TDBLookupComboBox& lista) {
  TDataSet& m = *MainTable;
  // Outside edit and insert the row may not be written, but the refresh still runs.
  if (Editando(m)) m.FieldByName("DESCRICAO_MODALIDADE").SetAsString(lista.ListText());
  AtualizaEstadoCampos();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::cmbBanrisulModalidadeChange(TObject*) {
  LancamentoPorTabela(*cmbBanrisulModalidade);
}
void TF_Titulo_Pagar_Detalhe_Modalidade::cmbSafraModalidadeChange(TObject*) {
  LancamentoPorTabela(*cmbSafraModalidade);
}
void TF_Titulo_Pagar_Detalhe_Modalidade::cmbSofisaModalidadeChange(TObject*) {
  LancamentoPorTabela(*cmbSofisaModalidade);
}
void TF_Titulo_Pagar_Detalhe_Modalidade::DBLkC_ModalidadeSicoobChange(TObject*) {
  LancamentoPorTabela(*DBLkC_ModalidadeSicoob);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::PageControl1Change(TObject*) {
  // A change of tab reapplies the whole state, including the bank's own tab where its table sets
  // ativaAba.
  AtualizaEstadoCampos();
}

// The groups of these sheets show in the plain style.
void TF_Titulo_Pagar_Detalhe_Modalidade::TabBrasilShow(TObject*) {
  rgTipoPessoaBB->Font().Style = TFontStyle::None;
}

void TF_Titulo_Pagar_Detalhe_Modalidade::TabRealShow(TObject*) {
  rgTipoPessoaReal->Font().Style = TFontStyle::None;
}

void TF_Titulo_Pagar_Detalhe_Modalidade::TabCreditoCCBBShow(TObject*) {
  // Resets the two groups of the Real sheet whichever of the six credit sheets was shown.
  rgCamaraCompensacaoReal->Font().Style = TFontStyle::None;
  rgTipoServicoReal->Font().Style = TFontStyle::None;
}

}  // namespace zumar
