// The modality dialog's frame: its lifetime, the tab of the paying bank, the
// show sequence and the save.
#include <string>
#include <utility>

#include "finance/modalities/AbasBanco.h"
#include "finance/modalities/ListasConsulta.h"
#include "finance/modalities/Modalidade_Dados.h"
#include "finance/modalities/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "framework/U_ZUMAR.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Strings.h"
#include "platform/db/TDataSource.h"
#include "platform/db/TQuery.h"
#include "platform/db/TUpdateSQL.h"
#include "platform/serial/DataPacket.h"
#include "platform/serial/SerialPort.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/CxEditors.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Grids.h"
#include "platform/ui/StdCtrls.h"

namespace zumar {

// Points at the live dialog. The destructor sets it back to null when it still points at the form
// being destroyed, so a reader has to test it before use.
TF_Titulo_Pagar_Detalhe_Modalidade* F_Titulo_Pagar_Detalhe_Modalidade = nullptr;

namespace {

// The texts of the lookups and of the bar-code field grid's rows.
constexpr const char* kSqlBoleto =
    "SELECT /*PRG #6018 */ '/*DESCRICAO_CAMPO*/' DESCRICAO_CAMPO, "
    "'/*VALOR_CAMPO*/' VALOR_CAMPO, '/*NOME_CAMPO*/' NOME_CAMPO FROM DUAL";

constexpr const char* kCaixaOpcao = ".:: Opção Não Disponível ::.";

// Cuts blanks, tabs and line breaks from both ends. Text made of nothing else returns early as
// empty, because substr would throw on a start of npos. For " ab\n" the first kept index is 1 and
// the last is 2, so the length is 2 - 1 + 1 = 2.
std::string Apara(std::string s) {
  const auto b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}

}  // namespace

// CriaComponentes has to run before the lines that set captions, items and handlers, since they
// dereference the controls directly.
TF_Titulo_Pagar_Detalhe_Modalidade::TF_Titulo_Pagar_Detalhe_Modalidade(TComponent* AOwner)
    : TF_DetailGrid2(AOwner), dados_(std::make_unique<Dados>()) {
  SetName("F_Titulo_Pagar_Detalhe_Modalidade");
  SetCaption("Modalidade de Pagamento");
  SetBounds(0, 0, 900, 700);
  CriaComponentes();
  // These pointers are aliases into dados_, which owns the queries. They stay valid as long as
  // dados_ does and must not be deleted through the form.
  Q_Grid = &dados_->grid;
  DS_Grid = &dados_->dsGrid;
  Upd_Grid = &dados_->updGrid;
  Q_ParametroPerifericos = &dados_->perifericos;
  Q_EmpresaLocal = &dados_->empresaLocal;
  Q_ModalidadePagFor = &dados_->modalidadePagFor;
  Q_FinalidadeDocPagto = &dados_->finalidadeDoc;
  Q_CompTipoServicoPagto = &dados_->compTipoServico;
  Q_FinalidadeTedPagto = &dados_->finalidadeTed;
  Q_EmpresaLocal->SQL.Add("select e.cgc,");
  Q_EmpresaLocal->SQL.Add("       e.razao_social,");
  Q_EmpresaLocal->SQL.Add("       e.tipo_pessoa");
  Q_EmpresaLocal->SQL.Add("  from zumar_fis.empresa e");
  Q_EmpresaLocal->SQL.Add(" where e.codigo_empresa = :codigo_empresa");
  PageControl1->SetAlign(alClient);
  B_AtualizaCadForn->SetCaption("&Atualizar Fornecedor");
  B_AtualizaCadForn->SetHint("Atualizar dados de conta corrente no cadastro do fornecedor");
  B_Leitor->SetCaption("&Leitor");
  // The order of these items is part of the rules: Grava reads item 2 as PIX. The values are the
  // codes that the sheet steps write to CODIGO_COMPENSACAO, so a changed value has to change there
  // too.
  for (auto [texto, valor] : {std::pair{"DOC", "700"}, {"TED", "018"}, {"PIX", "009"}}) {
    rgpBanrisulCamaraCompensacao->Items().Add(texto);
    rgpBanrisulCamaraCompensacao->Values().Add(valor);
  }
  rgpBanrisulCamaraCompensacao->SetDataField("CODIGO_COMPENSACAO");
  ckb_Banrisul_tipo_chave_pix->Properties.Columns = 5;
  // Position and value are both used elsewhere. "Dados Bancários" is item 4 in the tests of Grava
  // and of the Banrisul reset step, and "05" in the TIPO_CHAVE test of FormShow. A new type put
  // before it would shift the first and break those tests.
  for (auto [texto, valor] : {std::pair{"Telefone", "01"},
                              {"E-mail", "02"},
                              {"CPF/CNPJ", "03"},
                              {"Chave Aleatória", "04"},
                              {"Dados Bancários", "05"}})
    ckb_Banrisul_tipo_chave_pix->Properties.Items.push_back({texto, Variant(std::string(valor))});
  CriaFormasLancamento();
  CriaOpcoes();
  FirstTabField = DBEdit2;
  OnCreate = [this](TObject* s) { FormCreate(s); };
  OnShow = [this](TObject* s) { FormShow(s); };
  B_Grava->OnClick = [this](TObject* s) { B_GravaClick(s); };
  B_AtualizaCadForn->OnClick = [this](TObject* s) { B_AtualizaCadFornClick(s); };
  LigaGradeBoleto();
  LigaCodigoBarras();
  LigaFebraban();
  LigaPix();
  LigaLeitor();
  LigaConsultas();
  DispoeControles();
  LigaContaFornecedor();
  LigaTributos();
  // An FGTS panel shows only when the field state shows it.
  for (TPanel* fgts : {pnlFGTSBB, pnlFGTSReal, pnlFGTSSantander, pnlFGTSUnb})
    fgts->SetVisible(false);
}

TF_Titulo_Pagar_Detalhe_Modalidade::~TF_Titulo_Pagar_Detalhe_Modalidade() {
  if (F_Titulo_Pagar_Detalhe_Modalidade == this) F_Titulo_Pagar_Detalhe_Modalidade = nullptr;
}

// Walks the form's components and points the data-aware ones at the modality row. Most kinds are
// bound just when they name a column, so a control without one keeps the source it had.
void TF_Titulo_Pagar_Detalhe_Modalidade::LigaModalidades(TDataSource& modalidades) {
  for (int i = 0; i < ComponentCount(); ++i) {
    TComponent* c = Components(i);
    // The bar-code field grid's value edits stay on the grid.
    if (auto* e = dynamic_cast<TDBEdit*>(c); e != nullptr && e->DataSource() != DS_Grid)
      e->SetDataSource(&modalidades);
    if (auto* t = dynamic_cast<TDBText*>(c); t != nullptr && t->DataSource() != DS_Grid)
      t->SetDataSource(&modalidades);
    if (auto* d = dynamic_cast<TDBDateEdit*>(c); d != nullptr && !d->DataField().empty())
      d->SetDataSource(&modalidades);
    // The PIX panels' groups and memos, bound by the column they edit.
    if (auto* m = dynamic_cast<TDBMemo*>(c); m != nullptr && !m->DataField().empty())
      m->SetDataSource(&modalidades);
    if (auto* m = dynamic_cast<TcxDBMemo*>(c); m != nullptr && !m->DataBinding.DataField().empty())
      m->DataBinding.SetDataSource(&modalidades);
    // The lists, groups and boxes the rules bind to a column.
    if (auto* l = dynamic_cast<TDBComboBox*>(c); l != nullptr && !l->DataField().empty())
      l->SetDataSource(&modalidades);
    if (auto* l = dynamic_cast<TDBLookupComboBox*>(c); l != nullptr && !l->DataField().empty())
      l->SetDataSource(&modalidades);
    // A group on dsTitulo edits the payable itself, whose data set FormShow supplies, so it must
    // not be moved to the modality row.
    if (auto* g = dynamic_cast<TDBRadioGroup*>(c);
        g != nullptr && !g->DataField().empty() && g->DataSource() != &dados_->dsTitulo)
      g->SetDataSource(&modalidades);
    if (auto* b = dynamic_cast<TcxDBCheckBox*>(c);
        b != nullptr && !b->DataBinding.DataField().empty())
      b->DataBinding.SetDataSource(&modalidades);
    if (auto* g = dynamic_cast<TcxDBRadioGroup*>(c);
        g != nullptr && !g->DataBinding.DataField().empty())
      g->DataBinding.SetDataSource(&modalidades);
  }
}

// Returns 0 when there is no payable, no such column or a null value. Callers read 0 as "the
// supplier itself is paid".
int TF_Titulo_Pagar_Detalhe_Modalidade::CodigoFavorecido() const {
  if (Titulo == nullptr) return 0;
  const TField* f = Titulo->FindField("CODIGO_FAVORECIDO");
  return f == nullptr || f->IsNull() ? 0 : f->AsInteger();
}

// Takes the person type from the favoured party if the payable has one, otherwise from the
// supplier. Anything but "J" counts as "F", including a missing column or payable.
std::string TF_Titulo_Pagar_Detalhe_Modalidade::PessoaPadrao() const {
  if (Titulo == nullptr) return "F";
  const TField* f = Titulo->FindField(CodigoFavorecido() != 0 ? "TIPO_PESSOA_FAVORECIDO_CCE"
                                                              : "TIPO_PESSOA_FORNECEDOR");
  return f != nullptr && Trim(f->AsString()) == "J" ? "J" : "F";
}

void TF_Titulo_Pagar_Detalhe_Modalidade::FormCreate(TObject* Sender) {
  TF_DetailGrid2::FormCreate(Sender);
  SQL_TipoDocUnb = modalidades::SqlTipoDocUnb();
  SQL_FilialCitiBank = modalidades::SqlFilialCitiBank();
  SQL_Boleto = kSqlBoleto;
}

// Shows the tab of the row's bank and hides those of the other banks. With no open table the bank
// is 0 and the tab name empty, so no page is activated.
void TF_Titulo_Pagar_Detalhe_Modalidade::MostraTabBanco() {
  const bool aberta = MainTable != nullptr && MainTable->Active();
  const int banco = aberta ? MainTable->FieldByName("CODIGO_BANCO_MODALIDADE").AsInteger() : 0;
  // The layout takes part in the choice of tab, which is why FormShow loads leiaute_pagfor before
  // calling this method.
  const std::string_view aba = aberta ? modalidades::AbaDoBanco(banco, leiaute_pagfor) : "";
  for (const modalidades::AbaBanco& a : modalidades::AbasBanco())
    Find<TTabSheet>(a.aba)->SetTabVisible(a.aba == aba);
  if (!aba.empty()) PageControl1->SetActivePage(Find<TTabSheet>(aba));
  // This field holds the code handled by the last reset step. Emptying it makes the next credit
  // reset keep the bar-code type, as there is no earlier code to compare with.
  V_ModalidadePagamento.clear();
  if (banco == 41 || banco == 422 || banco == 637 || banco == 756) AbreConsultasPagFor();
  AtualizaEstadoCampos();
}

// Needs MainTable set, as it is dereferenced at once; Titulo may be null. The order matters: the
// layout comes before the bank's tab, and the PIX clearing comes after the steps that may touch
// the account columns.
void TF_Titulo_Pagar_Detalhe_Modalidade::FormShow(TObject* Sender) {
  DesfazTravas();
  dados_->dsTitulo.SetDataSet(Titulo);
  FirstTabField = DBEdit2;
  B_Novo->SetEnabled(true);
  TDataSet& m = *MainTable;
  const bool inclusao = m.State() == dsInsert;
  // A row being inserted skips this and keeps the leiaute_pagfor already in the form. A stored row
  // without the column gets an empty layout.
  if (!inclusao) {
    const TField* leiaute = m.FindField("LEIAUTE_PAGFOR");
    leiaute_pagfor = leiaute != nullptr ? leiaute->AsString() : "";
  }
  pnlPagadorItau->SetVisible(false);
  // The payable's electronic-payment observation, read only.
  const TField* observacao = Titulo != nullptr ? Titulo->FindField("OBSERVACAO_PAGFOR") : nullptr;
  Find<TEdit>("edtObservacaoPagFor")->SetText(observacao != nullptr ? observacao->AsString() : "");
  MostraTabBanco();
  TF_DetailGrid2::FormShow(Sender);
  Q_Grid->Close();
  const std::string codigo = m.FieldByName("MODALIDADE_PAGAMENTO").AsString();
  // Showing a row does not make the user leave the edit, so its exit handler is called by hand.
  // The PIX codes 45 and 47 skip it.
  if (codigo != "45" && codigo != "47" && !DBEdit19->Text().empty()) DBEdit19Exit(DBEdit19);
  // These edits are not bound to a column, so they would still show the text typed for the
  // previous row.
  for (TEdit* e : {ed_Codigo_Barra, edtCodBarHSBC, edtCodBarBB, edtCodBarReal, edtCodBarUnb,
                   edtCodBarCtb, edtCodBarItau, edtCodBarSantander, edtCodBarBradesco})
    e->Clear();
  // Unbound as well, so each group is put back to its first item. For the Sicoob bills layout,
  // item 0 is the mode "B" in ModoContas.
  for (TRadioGroup* g :
       {rg_Linha_Barra, rgTipoLayoutHSBC, rgTipoLayoutBB, rgTipoLayoutReal, rgTipoLayoutUnb,
        rgTipoLayoutCtb, rgTipoLayoutItau, rgTipoLayoutSantander, rgTipoLayoutBradesco,
        RdGTipoLayoutSicoob, RdGTipoLayoutTributosSicoob, rgTipoLayoutSantanderCtaTriComCodigoBarra,
        rgTipoLayoutBradescoCtaTriComCodigoBarra})
    g->SetItemIndex(0);
  MostraPaginasNaExibicao();
  TabPix->SetTabVisible(false);
  AplicaFormaLancamentoBB();
  // MostraTabBanco has already done this once, but the steps since then have changed pages and
  // controls.
  AtualizaEstadoCampos();
  ContaDoFornecedor();
  // A PIX transfer pays to a key, not to an account; a Banrisul key of type
  // "05" (bank data) pays to the account itself, which therefore stays.
  const bool chaveContaBancaria = m.FieldByName("TIPO_CHAVE").AsString() == "05";
  // With code 45 and TIPO_CHAVE "03" the six account columns are emptied; with "05" they stay.
  // Code 47 empties them just for a stored row, so a row being inserted keeps its values.
  if ((codigo == "45" && !chaveContaBancaria) || (codigo == "47" && !inclusao)) {
    for (const char* coluna :
         {"CODIGO_BANCO_FORNECEDOR", "BANCO_CREDITO", "CODIGO_AGENCIA_FORNECEDOR",
          "DIGITO_AGENCIA_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"})
      if (TField* f = m.FindField(coluna)) f->Clear();
  }
  // Code 45 pays to a key and code 47 to a QR code, so each drops the data of the other.
  if (codigo == "45") m.FieldByName("PIX_QRCODE").Clear();
  if (codigo == "47" && !inclusao) {
    m.FieldByName("TIPO_CHAVE").Clear();
    m.FieldByName("CHAVE_PIX").Clear();
  }
  // The button writes the account to the supplier's record, so it is off when the payable names a
  // separate favoured party.
  B_AtualizaCadForn->SetEnabled(CodigoFavorecido() == 0);
  ConfiguraLeitorCodBar();
  TravaFavorecido();
  const TField& bancoFornecedor = m.FieldByName("CODIGO_BANCO_FORNECEDOR");
  // Read after the clearing above, so a PIX row whose bank was emptied gives 0.
  NovoCodBanco = bancoFornecedor.IsNull() ? 0 : bancoFornecedor.AsInteger();
}

// The save can start without the focus leaving the key memo, so for PIX its exit handler is run
// first and the base save sees its result.
void TF_Titulo_Pagar_Detalhe_Modalidade::B_GravaClick(TObject* Sender) {
  if (MainTable != nullptr && MainTable->FieldByName("MODALIDADE_PAGAMENTO").AsString() == "45")
    DBM_chave_pixExit(DBM_chave_pix);
  TF_DetailGrid2::B_GravaClick(Sender);
}

// Checks first, saves last. Abort leaves the method by an exception, so after a refusal the base
// Grava is not reached.
void TF_Titulo_Pagar_Detalhe_Modalidade::Grava() {
  TDataSet& m = *MainTable;
  if (m.FieldByName("CODIGO_BANCO_MODALIDADE").AsInteger() == 41) {
    const bool pix = m.FieldByName("MODALIDADE_PAGAMENTO").AsString() == "45";
    const auto recusa = [](const char* texto) {
      MessageBox(texto, kCaixaOpcao, MB_OK | MB_ICONINFORMATION);
      Abort();
    };
    // Item 2 is PIX in the order the constructor adds the chambers.
    if (rgpBanrisulCamaraCompensacao->ItemIndex() == 2 && !pix)
      recusa(
          "Atenção: Somente é permitido PIX para Forma de Lançamento = \"Transferências via "
          "PIX\"");
    // The index is -1 while no key type is chosen.
    const int tipo = ckb_Banrisul_tipo_chave_pix->ItemIndex();
    if (pix && tipo < 0)
      recusa(
          "Atenção: para Forma de Lançamento = \"Transferências via PIX\" é obrigatório o campo "
          "\"Tipo PIX\" prenchido! Por favor verifique");
    // Items 0 to 3 need a key. Item 4 pays to the bank account, so an empty key passes; a key of
    // blanks counts as empty.
    if (pix && tipo < 4 && Apara(edt_Banrisul_chave_pix->Text()).empty())
      recusa(
          "Atenção: para Forma de Lançamento = \"Transferências via PIX\" é obrigatório o campo "
          "\"CHAVE PIX\" prenchido! Por favor verifique");
  }
  // From here on the checks apply to every bank, not just to 41.
  VerificaTributo();
  VerificaCodigoLido();
  TF_DetailGrid2::Grava();
}

}  // namespace zumar
