/*
 * Builds, entirely in code, the window that edits one exchange contract, and gives it small
 * helpers for reading and writing that contract. The constructor first points the named query
 * members at objects held in one private structure, then creates the header and the tab sheets,
 * and attaches the event handlers last. Controls that show the contract get only a field name
 * while they are built; their links are collected in a shared list, and LigaLista later points
 * them all at the list's data source. Until that call they have no record to show. FormCreate adds
 * the two child forms for movements and payment orders, which work on this form's own data
 * sources.
 */
#include "finance/contracts/U_ContratoCambioDetalhe.h"

#include <vector>

#include "finance/contracts/Componentes.h"
#include "finance/contracts/Desagio.h"
#include "finance/contracts/U_ContratoCambioDetalheMovimento.h"
#include "finance/contracts/U_ContratoCambioDetalheOrdemPagamento.h"
#include "framework/U_ZUMAR.h"
#include "platform/db/TDataSource.h"
#include "platform/db/TQuery.h"
#include "platform/db/TUpdateSQL.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/CxEditors.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ThemeIcons.h"

namespace zumar {

using contratos::Cria;
using contratos::Legenda;

// Owns the queries, update objects and data sources behind the form's public pointers. Each data
// source takes the address of a query in its initializer, so it is declared after that query: it
// is then constructed later and destroyed earlier than the object it points to. Keep that order
// when adding a pair.
struct TF_ContratoCambioDetalhe::Dados {
  TQuery contaContabil{kDataBase};
  TQuery produtoFinanceiro{kDataBase};
  TQuery movimentoContrato{kDataBase};
  TUpdateSQL updMovimentoContrato;
  TDataSource dsMovimentoContrato{&movimentoContrato};
  TQuery validaValorMovimento{kDataBase};
  TDataSource dsValidaValorMovimento{&validaValorMovimento};
  TQuery valoresAplicados{kDataBase};
  TDataSource dsValoresAplicados{&valoresAplicados};
  TQuery ordensPagamento{kDataBase};
  TUpdateSQL updOrdensPagamento;
  TDataSource dsOrdensPagamento{&ordensPagamento};
  TQuery saldoOrdemPagamentoItem{kDataBase};
  // The links of the controls that show the list's record.
  std::vector<TFieldDataLink*> registro;
};

namespace {

// The cost-object state of a commitment code in the company or in the
// company whose branch it is.
constexpr const char* kSqlContaContabil =
    "SELECT /*PRG# 7489*/ X.CODIGO_EMPENHO, X.POSSUI_CENTRO_CUSTO, X.POSSUI_OBJETO_CUSTO,\n"
    "       DECODE(X.POSSUI_OBJETO_CUSTO, 1, X.OBJETO_UNICO, NULL) CODIGO_OBJETO_CUSTO,\n"
    "       X.CODIGO_CONTA_CONTABIL, X.CONTA,\n"
    "       (SELECT O.DESCRICAO FROM ZUMAR_GER.OBJETO_CUSTO O\n"
    "         WHERE O.CODIGO_OBJETO_CUSTO = DECODE(X.POSSUI_OBJETO_CUSTO, 1, X.OBJETO_UNICO,\n"
    "                                              NULL)) DESCRICAO\n"
    "  FROM (SELECT CC.CONTA CODIGO_EMPENHO, CC.POSSUI_CENTRO_CUSTO, CC.CODIGO_CONTA_CONTABIL,\n"
    "               CC.CONTA, COUNT(CO.CODIGO_OBJETO_CUSTO) POSSUI_OBJETO_CUSTO,\n"
    "               MAX(CO.CODIGO_OBJETO_CUSTO) OBJETO_UNICO\n"
    "          FROM ZUMAR_FIS.CONTA_CONTABIL CC, ZUMAR_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO\n"
    "         WHERE CO.CODIGO_CONTA_CONTABIL(+) = CC.CODIGO_CONTA_CONTABIL\n"
    "           AND CC.CONTA = :codigo_empenho\n"
    "           AND (CC.CODIGO_EMPRESA = :codigo_empresa\n"
    "                OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM ZUMAR_FIS.FILIAL F\n"
    "                                          WHERE F.CODIGO_EMPRESA_FILIAL = :codigo_empresa))\n"
    "         GROUP BY CC.CONTA, CC.POSSUI_CENTRO_CUSTO, CC.CODIGO_CONTA_CONTABIL) X";

// The product with the latest validity start, on or before the day, of the
// contract's operation, bank and account; one id when given.
constexpr const char* kSqlProdutoFinanceiro =
    "SELECT * FROM (\n"
    "SELECT /*PRG# 7489*/ P.TAXA OUTRAS_TAXAS, P.TAC, P.ID_PRODUTO_FINANCEIRO,\n"
    "       ZUMAR_FIN.VALOR_INDICE(PA.PRODUTO_FINANCEIRO_COD_INDICE, :DATA) / 100 VALOR_INDICE,\n"
    "       P.TARIFA TARIFA_TITULO, P.DESCRICAO, R.FORMULA_VALIDA, R.NOME_ROTINA\n"
    "  FROM ZUMAR_FIN.PRODUTO_FINANCEIRO P, ZUMAR_FIN.CONTA_CORRENTE CC,\n"
    "       ZUMAR_FIN.PARAMETROS PA, ZUMAR_FIN.ROTINA_CALCULO R\n"
    " WHERE P.OPERACAO = DECODE(:OPERACAO, 'P', 'CP', 'C', 'ACC', 'E', 'ACE', :OPERACAO)\n"
    "   AND P.CODIGO_BANCO = :CODIGO_BANCO\n"
    "   AND P.SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE\n"
    "   AND P.INICIO_VIGENCIA <= :DATA\n"
    "   AND (NVL(:ID_PRODUTO_FINANCEIRO, 0) = 0\n"
    "        OR P.ID_PRODUTO_FINANCEIRO = :ID_PRODUTO_FINANCEIRO)\n"
    "   AND CC.SEQUENCIAL_CONTA_CORRENTE(+) = P.SEQUENCIAL_CONTA_CORRENTE\n"
    "   AND PA.CODIGO_EMPRESA(+) = CC.CODIGO_EMPRESA\n"
    "   AND R.ID_ROTINA_CALCULO(+) = P.ID_ROTINA_CALCULO\n"
    " ORDER BY P.INICIO_VIGENCIA DESC)\n"
    " WHERE ROWNUM = 1";

}  // namespace

// The order of the steps matters: query pointers first, then the page control and its sheets, then
// the methods that place controls on those sheets, then whatever refers to finished controls, such
// as icons and handlers.
TF_ContratoCambioDetalhe::TF_ContratoCambioDetalhe(TComponent* AOwner)
    : TF_DetailGrid5(AOwner), dados_(std::make_unique<Dados>()) {
  SetName("F_ContratoCambioDetalhe");
  SetCaption("Detalhes do Contrato de Câmbio");
  SetBounds(0, 0, 760, 520);
  // The Q_, Upd_ and DS_ members set from here on are plain aliases into Dados. They must not be
  // deleted, and they are valid only as long as dados_ lives.
  Q_ContaContabil = &dados_->contaContabil;
  Q_ContaContabil->Name = "Q_ContaContabil";
  // POSSUI_OBJETO_CUSTO comes back as a count, not a yes/no flag. The outer join keeps accounts
  // without cost objects: with 0 linked objects the code and description are null, with exactly 1
  // they are that object's, and with 3 they are null again because no single object can be chosen.
  // Rows are grouped per account, so one commitment code found in several companies can return
  // several rows.
  Q_ContaContabil->SQL.SetText(kSqlContaContabil);
  Q_ProdutoFinanceiro = &dados_->produtoFinanceiro;
  Q_ProdutoFinanceiro->Name = "Q_ProdutoFinanceiro";
  // An ID_PRODUTO_FINANCEIRO of null or 0 means any product. The inner query sorts by validity
  // start, newest first, and the outer ROWNUM keeps one row; filtering by ROWNUM inside would cut
  // before the sort. With starts on 1 January and 1 March, a DATA of 15 February gives the January
  // product. The index is divided by 100, so 2.5 is returned as 0.025. Outer joins keep a product
  // that has no matching account, parameter or routine row.
  Q_ProdutoFinanceiro->SQL.SetText(kSqlProdutoFinanceiro);
  // DATA is compared with INICIO_VIGENCIA and also passed to VALOR_INDICE, so it is declared as a
  // date. The SQL text is set first because it is what introduces the parameter looked up here.
  Q_ProdutoFinanceiro->ParamByName("DATA").DataType = ftDate;
  Q_MovimentoContrato = &dados_->movimentoContrato;
  Upd_MovimentoContrato = &dados_->updMovimentoContrato;
  DS_MovimentoContrato = &dados_->dsMovimentoContrato;
  Q_ValidaValorMovimento = &dados_->validaValorMovimento;
  DS_ValidaValorMovimento = &dados_->dsValidaValorMovimento;
  Q_ValoresAplicados = &dados_->valoresAplicados;
  DS_ValoresAplicados = &dados_->dsValoresAplicados;
  Q_OrdensPagamento = &dados_->ordensPagamento;
  UPD_OrdensPagamento = &dados_->updOrdensPagamento;
  DS_OrdensPagamento = &dados_->dsOrdensPagamento;
  Q_SaldoOrdemPagamentoItem = &dados_->saldoOrdemPagamentoItem;

  CriaCabecalho();
  // The top of 140 is where the header ends (37 + 103), and 140 + 380 fills the form height of
  // 520. With client alignment the pages then take whatever space the header leaves.
  PageControl1 = Cria<TPageControl>(this, this, "PageControl1", 0, 140, 760, 380);
  PageControl1->SetAlign(alClient);
  PageControl1->SetTabOrder(1);
  // Pairs a sheet's component name and caption with a pointer to the form member that will hold
  // it, so one loop can create the sheets and fill the members.
  struct Folha {
    TTabSheet* TF_ContratoCambioDetalhe::*folha;
    const char* nome;
    const char* caption;
  };
  // The sheets are attached to the page control in the order of this table, so moving a row moves
  // its tab.
  constexpr Folha kFolhas[] = {
      {&TF_ContratoCambioDetalhe::TabGeral, "TabGeral", "Geral"},
      {&TF_ContratoCambioDetalhe::TabMovimento, "TabMovimento", "Liberação Crédito"},
      {&TF_ContratoCambioDetalhe::TabMovimentoFechado, "TabMovimentoFechado", "Movimento Bancário"},
      {&TF_ContratoCambioDetalhe::TabDespesasFinanceiras, "TabDespesasFinanceiras",
       "Despesas Financeiras"},
      {&TF_ContratoCambioDetalhe::TabValoresAplicados, "TabValoresAplicados",
       "Invoices Vinculadas"},
      {&TF_ContratoCambioDetalhe::tabDesagio, "tabDesagio", "Deságio"},
      {&TF_ContratoCambioDetalhe::tabOrdensPagamento, "tabOrdensPagamento", "Ordens Pagamento"},
      {&TF_ContratoCambioDetalhe::TabTitulosPagarDesagio, "TabTitulosPagarDesagio",
       "Títulos a Pagar"},
  };
  for (const Folha& f : kFolhas) {
    // Created without a parent, because SetPageControl on the next line is what places the sheet
    // in the page control.
    TTabSheet* folha = Cria<TTabSheet>(this, nullptr, f.nome);
    folha->SetPageControl(PageControl1);
    folha->SetCaption(f.caption);
    // Stores the sheet in its named member. The methods called after the loop use these members as
    // parents, so none of them may run before it.
    this->*f.folha = folha;
  }
  // Only a fourth operation would show it, and the group offers three.
  TabMovimentoFechado->SetTabVisible(false);
  // OnChange is still unassigned here, so choosing the first page does not run PageControl1Change
  // during construction.
  PageControl1->SetActivePage(TabGeral);
  CriaGeral();
  CriaLiberacaoCredito();
  CriaDespesasFinanceiras();
  CriaValoresAplicados();
  CriaOrdensPagamento();
  // The contract's value on the expenses tab shows the list's record.
  dados_->registro.push_back(&DBTextVALOR_CONTRATO->DataLink());
  CriaDesagio();
  LigaPesquisas();
  CriaTitulosPagar();
  // Icons are matched by component name, so renaming a button where it is created means renaming
  // it here too. The call follows the methods that build the tabs because the buttons have to
  // exist by then.
  SetButtonIcons(*this, {{"SpeedButton1", "edit-find"},
                         {"SpeedButton3", "edit-find"},
                         {"SpeedButton2", "edit-find"},
                         {"BtnBuscaProdutoFinanceiro", "edit-find"},
                         {"SpeedButton4", "edit-find"},
                         {"SpeedButton5", "edit-find"},
                         {"b_objeto_custo", "edit-find"},
                         {"btnPesqTitulosPagarDesagio", "edit-find"},
                         {"b_AdicionaDespesa", "list-add"},
                         {"b_AlteraDespesa", "document-edit"},
                         {"b_ExcluirDespesa", "edit-delete"},
                         {"B_Adiciona", "list-add"},
                         {"B_Altera", "document-edit"},
                         {"B_Exclui", "edit-delete"},
                         {"btnInserirValoresAplicados", "list-add"},
                         {"btnAlterarValoresAplicados", "document-edit"},
                         {"btnExcluirValoresAplicados", "edit-delete"},
                         {"btnAdicionaOrdemPagamento", "list-add"},
                         {"btnAlteraOrdemPagamento", "document-edit"},
                         {"btnExcluiOrdemPagamento", "edit-delete"}});

  // Handlers are attached only after the controls are built, so setting captions, fields and pages
  // above cannot trigger them. Each lambda captures the form itself, so it must not be called once
  // the form is gone.
  OnCreate = [this](TObject* s) { FormCreate(s); };
  OnShow = [this](TObject* s) { FormShow(s); };
  PageControl1->OnChange = [this](TObject* s) { PageControl1Change(s); };
  cxDBRadioGroupOPERACAO->OnClick = [this](TObject* s) { cxDBRadioGroupOPERACAOClick(s); };
  // The date, value, rate and discount handlers run when focus leaves the field, not on each
  // keystroke, so a half-typed number does not start them.
  cxDBDateEditDATA_CONTRATO->OnExit = [this](TObject* s) { cxDBDateEditDATA_CONTRATOExit(s); };
  DBEditVALOR_TOTAL->OnExit = [this](TObject* s) { DBEditVALOR_TOTALExit(s); };
  DBEditVALOR_CAMBIO->OnExit = [this](TObject* s) { DBEditVALOR_CAMBIOExit(s); };
  edtValorDesagioMovimentoBancario->OnExit = [this](TObject* s) {
    edtValorDesagioMovimentoBancarioExit(s);
  };
  // Entry starts at the contract number, which is also first in the header's tab order.
  SetActiveControl(DBEdit1);
}

// Defined here rather than in the class because destroying dados_ needs the complete Dados type,
// which exists only in this source.
TF_ContratoCambioDetalhe::~TF_ContratoCambioDetalhe() = default;

// Runs through OnCreate, after the constructor has set the DS_ pointers that are handed over here.
// Each child form is linked right after it is created, and it receives this form's data source, so
// parent and child share the same rows and current position.
void TF_ContratoCambioDetalhe::FormCreate(TObject* Sender) {
  TF_DetailGrid5::FormCreate(Sender);
  F_ContratoCambioDetalheMovimento = Create<TF_ContratoCambioDetalheMovimento>(this);
  F_ContratoCambioDetalheMovimento->LigaMovimento(*DS_MovimentoContrato);
  F_ContratoCambioDetalheOrdemPagamento = Create<TF_ContratoCambioDetalheOrdemPagamento>(this);
  F_ContratoCambioDetalheOrdemPagamento->LigaOrdens(*DS_OrdensPagamento);
}

// Creates the panel above the tabs, with the fields that stay visible whichever page is open.
void TF_ContratoCambioDetalhe::CriaCabecalho() {
  // Sets the field name and remembers the control's link for LigaLista. A contract control that
  // skips this step keeps its field name but never gets the list's data source. The control is
  // returned so creation and binding fit in one expression.
  auto registro = [this](auto* controle, const char* campo) {
    controle->SetDataField(campo);
    dados_->registro.push_back(&controle->DataLink());
    return controle;
  };
  // The panel begins at 37, leaving that strip of the form above it free, and its height of 103
  // brings it down to the page control's top.
  Panel2 = Cria<TPanel>(this, this, "Panel2", 0, 37, 760, 103);
  Panel2->SetAlign(alTop);
  Panel2->SetCaption("");
  Panel2->SetTabOrder(0);
  LabelCodigo = Legenda(this, Panel2, "LabelCodigo", "Código", 8, 6);
  DBTextID_CONTRATO_CAMBIO = registro(
      Cria<TDBText>(this, Panel2, "DBTextID_CONTRATO_CAMBIO", 8, 22, 80, 17), "ID_CONTRATO_CAMBIO");
  LabelEmpresa = Legenda(this, Panel2, "LabelEmpresa", "Empresa", 96, 6);
  // Left out of the contract links on purpose: the company name comes from the company data
  // source, which LigaLista assigns separately.
  DBTextRAZAO_SOCIAL = Cria<TDBText>(this, Panel2, "DBTextRAZAO_SOCIAL", 96, 22, 360, 17);
  DBTextRAZAO_SOCIAL->SetDataField("RAZAO_SOCIAL");
  LabelNumeroContrato = Legenda(this, Panel2, "LabelNumeroContrato", "Número Contrato", 464, 6);
  DBEdit1 = registro(Cria<TDBEdit>(this, Panel2, "DBEdit1", 464, 22, 120, 21), "NUMERO_CONTRATO");
  DBEdit1->SetTabOrder(0);
  cxDBRadioGroupOPERACAO =
      Cria<TcxDBRadioGroup>(this, Panel2, "cxDBRadioGroupOPERACAO", 592, 2, 160, 41);
  cxDBRadioGroupOPERACAO->SetCaption("Operação");
  cxDBRadioGroupOPERACAO->Properties.Columns = 3;
  // The letters are the values stored in OPERACAO. The product query translates the same three (P
  // to CP, C to ACC, E to ACE) and passes others through unchanged, so a new letter here needs a
  // matching entry in its DECODE.
  cxDBRadioGroupOPERACAO->Properties.Items = {
      {"Pronto", Variant("P")}, {"ACC", Variant("C")}, {"ACE", Variant("E")}};
  // The product follows the operation at once.
  cxDBRadioGroupOPERACAO->Properties.ImmediatePost = true;
  cxDBRadioGroupOPERACAO->DataBinding.SetDataField("OPERACAO");
  // This editor exposes its link through DataBinding, so the lambda above does not fit and the
  // link is added by hand.
  dados_->registro.push_back(&cxDBRadioGroupOPERACAO->DataBinding.Link);
  cxDBRadioGroupOPERACAO->SetTabOrder(1);
  LabelBanco = Legenda(this, Panel2, "LabelBanco", "Banco", 8, 50);
  DBEditCODIGO_BANCO =
      registro(Cria<TDBEdit>(this, Panel2, "DBEditCODIGO_BANCO", 8, 66, 50, 21), "CODIGO_BANCO");
  DBEditCODIGO_BANCO->SetTabOrder(2);
  SpeedButton1 = Cria<TSpeedButton>(this, Panel2, "SpeedButton1", 60, 66, 21, 21);
  DBTextBANCO = registro(Cria<TDBText>(this, Panel2, "DBTextBANCO", 86, 70, 260, 17), "BANCO");
  LabelContaCorrente = Legenda(this, Panel2, "LabelContaCorrente", "Conta Corrente", 352, 50);
  DBEditCONTA_CORRENTE = registro(
      Cria<TDBEdit>(this, Panel2, "DBEditCONTA_CORRENTE", 352, 66, 90, 21), "CONTA_CORRENTE");
  DBEditCONTA_CORRENTE->SetTabOrder(3);
  SpeedButton3 = Cria<TSpeedButton>(this, Panel2, "SpeedButton3", 444, 66, 21, 21);
  DBTextDESC_CONTA_CORRENTE =
      registro(Cria<TDBText>(this, Panel2, "DBTextDESC_CONTA_CORRENTE", 470, 70, 280, 17),
               "DESC_CONTA_CORRENTE");
}

// Fills the first page with the contract's main terms: dates, amounts, rate, currency, product and
// notes. All of its bound controls belong to the contract record.
void TF_ContratoCambioDetalhe::CriaGeral() {
  auto registro = [this](auto* controle, const char* campo) {
    controle->SetDataField(campo);
    dados_->registro.push_back(&controle->DataLink());
    return controle;
  };
  // Does for date editors what the other lambda does for plain ones, since their field and link
  // sit under DataBinding. It also hides the time part, and fixes the parent to this page.
  auto data = [this](const char* nome, const char* campo, int left, int top) {
    auto* edit = Cria<TcxDBDateEdit>(this, TabGeral, nome, left, top, 100, 21);
    edit->Properties.ShowTime = false;
    edit->DataBinding.SetDataField(campo);
    dados_->registro.push_back(&edit->DataBinding.Link);
    return edit;
  };
  // Counts up as editors are created, from 0 for the contract date to 9 for the notes. An editor
  // inserted in between takes its place in the Tab sequence by the position of its code, and those
  // after it shift by one.
  int ordem = 0;
  LabelDataContrato = Legenda(this, TabGeral, "LabelDataContrato", "Data Contrato", 8, 8);
  cxDBDateEditDATA_CONTRATO = data("cxDBDateEditDATA_CONTRATO", "DATA_CONTRATO", 8, 24);
  // Writes a chosen date to the record at once instead of waiting for the editor to lose focus.
  // The other dates on this page do not have this set.
  cxDBDateEditDATA_CONTRATO->Properties.ImmediatePost = true;
  cxDBDateEditDATA_CONTRATO->SetTabOrder(ordem++);
  LabelValorTotal = Legenda(this, TabGeral, "LabelValorTotal", "Valor Contrato", 116, 8);
  DBEditVALOR_TOTAL =
      registro(Cria<TDBEdit>(this, TabGeral, "DBEditVALOR_TOTAL", 116, 24, 110, 21), "VALOR_TOTAL");
  DBEditVALOR_TOTAL->SetTabOrder(ordem++);
  LabelCotacao = Legenda(this, TabGeral, "LabelCotacao", "Cotação", 232, 8);
  DBEditVALOR_CAMBIO = registro(
      Cria<TDBEdit>(this, TabGeral, "DBEditVALOR_CAMBIO", 232, 24, 90, 21), "VALOR_CAMBIO");
  DBEditVALOR_CAMBIO->SetTabOrder(ordem++);
  LabelVencimento = Legenda(this, TabGeral, "LabelVencimento", "Vencimento", 328, 8);
  cxDBDateEditDATA_VALIDADE = data("cxDBDateEditDATA_VALIDADE", "DATA_VALIDADE", 328, 24);
  cxDBDateEditDATA_VALIDADE->SetTabOrder(ordem++);
  LabelEncerramento = Legenda(this, TabGeral, "LabelEncerramento", "Encerramento", 436, 8);
  cxDBDateEditDATA_ENCERRAMENTO =
      data("cxDBDateEditDATA_ENCERRAMENTO", "DATA_ENCERRAMENTO", 436, 24);
  cxDBDateEditDATA_ENCERRAMENTO->SetTabOrder(ordem++);
  LabelEntregaDocs = Legenda(this, TabGeral, "LabelEntregaDocs", "Data Entrega Docs", 544, 8);
  cxDBDateEditDATA_ENTREGA_DOCUMENTOS =
      data("cxDBDateEditDATA_ENTREGA_DOCUMENTOS", "DATA_ENTREGA_DOCUMENTOS", 544, 24);
  cxDBDateEditDATA_ENTREGA_DOCUMENTOS->SetTabOrder(ordem++);
  LabelMoeda = Legenda(this, TabGeral, "LabelMoeda", "Moeda", 8, 52);
  DBEditMOEDA = registro(Cria<TDBEdit>(this, TabGeral, "DBEditMOEDA", 8, 68, 50, 21), "MOEDA");
  DBEditMOEDA->SetTabOrder(ordem++);
  SpeedButton2 = Cria<TSpeedButton>(this, TabGeral, "SpeedButton2", 60, 68, 21, 21);
  DBTextINDICE = registro(Cria<TDBText>(this, TabGeral, "DBTextINDICE", 86, 72, 200, 17), "INDICE");
  LabelValorConversao = Legenda(this, TabGeral, "LabelValorConversao", "Valor R$", 328, 52);
  DBEditVALOR_TOTAL_CONVERSAO =
      registro(Cria<TDBEdit>(this, TabGeral, "DBEditVALOR_TOTAL_CONVERSAO", 328, 68, 120, 21),
               "VALOR_TOTAL_CONVERSAO");
  DBEditVALOR_TOTAL_CONVERSAO->SetTabOrder(ordem++);
  LabelProduto = Legenda(this, TabGeral, "LabelProduto", "Produto Financeiro", 8, 96);
  NumEditProdutoFinanceiro =
      registro(Cria<TDBEdit>(this, TabGeral, "NumEditProdutoFinanceiro", 8, 112, 60, 21),
               "ID_PRODUTO_FINANCEIRO");
  NumEditProdutoFinanceiro->SetTabOrder(ordem++);
  BtnBuscaProdutoFinanceiro =
      Cria<TSpeedButton>(this, TabGeral, "BtnBuscaProdutoFinanceiro", 70, 112, 21, 21);
  // Despite its name this is a bound text, not a fixed caption: it shows PRODUTO_FINANCEIRO from
  // the contract record, beside the id that can be edited.
  LabelProdutoFinanceiro =
      registro(Cria<TDBText>(this, TabGeral, "LabelProdutoFinanceiro", 96, 116, 400, 17),
               "PRODUTO_FINANCEIRO");
  LabelObservacao = Legenda(this, TabGeral, "LabelObservacao", "Observação", 8, 140);
  DBMemo1 = registro(Cria<TDBMemo>(this, TabGeral, "DBMemo1", 8, 156, 740, 80), "OBSERVACAO");
  DBMemo1->SetTabOrder(ordem++);
}

// Fills the credit release page. Its fields are columns of the contract record too, not of the
// movement query, so they are registered with the same list of links.
void TF_ContratoCambioDetalhe::CriaLiberacaoCredito() {
  auto registro = [this](auto* controle, const char* campo) {
    controle->SetDataField(campo);
    dados_->registro.push_back(&controle->DataLink());
    return controle;
  };
  int ordem = 0;
  LabelContaContabil = Legenda(this, TabMovimento, "LabelContaContabil", "Empenho", 8, 8);
  // The control's name suggests the internal account code, but it edits CONTA. That is the column
  // the commitment query compares with codigo_empenho, whereas CODIGO_CONTA_CONTABIL is a separate
  // key that the query returns.
  DBEditCODIGO_CONTA_CONTABIL = registro(
      Cria<TDBEdit>(this, TabMovimento, "DBEditCODIGO_CONTA_CONTABIL", 8, 24, 90, 21), "CONTA");
  DBEditCODIGO_CONTA_CONTABIL->SetTabOrder(ordem++);
  SpeedButton4 = Cria<TSpeedButton>(this, TabMovimento, "SpeedButton4", 100, 24, 21, 21);
  DBTextDESC_CONTA_CONTABIL =
      registro(Cria<TDBText>(this, TabMovimento, "DBTextDESC_CONTA_CONTABIL", 126, 28, 300, 17),
               "DESC_CONTA_CONTABIL");
  LabelHistorico = Legenda(this, TabMovimento, "LabelHistorico", "Histórico", 8, 52);
  DBEditCODIGO_HISTORICO =
      registro(Cria<TDBEdit>(this, TabMovimento, "DBEditCODIGO_HISTORICO", 8, 68, 90, 21),
               "CODIGO_HISTORICO");
  DBEditCODIGO_HISTORICO->SetTabOrder(ordem++);
  SpeedButton5 = Cria<TSpeedButton>(this, TabMovimento, "SpeedButton5", 100, 68, 21, 21);
  DBTextDESC_HISTORICO =
      registro(Cria<TDBText>(this, TabMovimento, "DBTextDESC_HISTORICO", 126, 72, 300, 17),
               "DESC_HISTORICO");
  LabelDataLiberacao = Legenda(this, TabMovimento, "LabelDataLiberacao", "Data Liberação", 440, 8);
  // Built step by step because the date helper is local to CriaGeral and places its editors on
  // that page. The link still has to be registered, or the release date would stay empty.
  cxDBDateEdit1 = Cria<TcxDBDateEdit>(this, TabMovimento, "cxDBDateEdit1", 440, 24, 100, 21);
  cxDBDateEdit1->Properties.ShowTime = false;
  cxDBDateEdit1->DataBinding.SetDataField("DATA_CREDITO");
  dados_->registro.push_back(&cxDBDateEdit1->DataBinding.Link);
  cxDBDateEdit1->SetTabOrder(ordem++);
  LabelObjetoCusto = Legenda(this, TabMovimento, "LabelObjetoCusto", "Objeto Custo", 8, 96);
  DBEditCODIGO_OBJETO_CUSTO =
      registro(Cria<TDBEdit>(this, TabMovimento, "DBEditCODIGO_OBJETO_CUSTO", 8, 112, 90, 21),
               "CODIGO_OBJETO_CUSTO");
  DBEditCODIGO_OBJETO_CUSTO->SetTabOrder(ordem++);
  b_objeto_custo = Cria<TSpeedButton>(this, TabMovimento, "b_objeto_custo", 100, 112, 21, 21);
  DBTextDESC_OBJETO_CUSTO =
      registro(Cria<TDBText>(this, TabMovimento, "DBTextDESC_OBJETO_CUSTO", 126, 116, 300, 17),
               "DESC_OBJETO_CUSTO");
  // Groups three amounts of the contract; the controls inside are positioned relative to this box,
  // not to the page.
  GroupBoxMovimentoBancario =
      Cria<TGroupBox>(this, TabMovimento, "GroupBoxMovimentoBancario", 8, 144, 540, 70);
  GroupBoxMovimentoBancario->SetCaption("Movimento Bancário");
  GroupBoxMovimentoBancario->SetTabOrder(ordem++);
  LabelValorContratoCC =
      Legenda(this, GroupBoxMovimentoBancario, "LabelValorContratoCC", "Valor Contrato", 8, 18);
  DBEditVALOR_CONTRATO_CC = registro(
      Cria<TDBEdit>(this, GroupBoxMovimentoBancario, "DBEditVALOR_CONTRATO_CC", 8, 34, 160, 21),
      "VALOR_CONTRATO_CC");
  // The contract value is shown here but cannot be typed, and the menu colour signals that. Of the
  // three amounts in the box, only the discount accepts input.
  DBEditVALOR_CONTRATO_CC->SetReadOnly(true);
  DBEditVALOR_CONTRATO_CC->SetColor(clMenu);
  LabelValorDesagio = Legenda(this, GroupBoxMovimentoBancario, "LabelValorDesagio",
                              "Valor Deságio na Operação", 184, 18);
  edtValorDesagioMovimentoBancario =
      registro(Cria<TDBEdit>(this, GroupBoxMovimentoBancario, "edtValorDesagioMovimentoBancario",
                             184, 34, 160, 21),
               "VALOR_DESAGIO");
  // Tab order is counted within each parent, so this 0 is the first place inside the box and does
  // not clash with the page's own 0.
  edtValorDesagioMovimentoBancario->SetTabOrder(0);
  LabelValorLiquido =
      Legenda(this, GroupBoxMovimentoBancario, "LabelValorLiquido", "Valor Líquido", 360, 18);
  DBEditVALOR_LIQUIDO_CONTRATO_CC =
      registro(Cria<TDBEdit>(this, GroupBoxMovimentoBancario, "DBEditVALOR_LIQUIDO_CONTRATO_CC",
                             360, 34, 160, 21),
               "VALOR_LIQUIDO_CONTRATO_CC");
  // The net value is likewise display only; it shows whatever VALOR_LIQUIDO_CONTRATO_CC holds in
  // the record, and nothing is calculated by the control.
  DBEditVALOR_LIQUIDO_CONTRATO_CC->SetReadOnly(true);
  DBEditVALOR_LIQUIDO_CONTRATO_CC->SetColor(clMenu);
}

// Connects the finished form to the list that opens it. It must be called before the form is used,
// because the constructor leaves the contract controls without a data source. Both sources stay
// the caller's: the form keeps only their addresses, so they must outlive its use of them. Calling
// it again redirects every registered control.
void TF_ContratoCambioDetalhe::LigaLista(TDataSource& registro, TDataSource& empresa) {
  for (TFieldDataLink* link : dados_->registro) link->SetDataSource(&registro);
  DBTextRAZAO_SOCIAL->SetDataSource(&empresa);
  // Kept so that other methods can reach the selected company without going through the list form.
  empresa_ = &empresa;
}

// True only while the contract is being changed or inserted. A missing MainTable counts as not
// editing, so this can be asked before a table is assigned; browsing or a closed query also gives
// false.
bool TF_ContratoCambioDetalhe::EmEdicao() const {
  return MainTable != nullptr && (MainTable->State() == dsEdit || MainTable->State() == dsInsert);
}

// Unlike EmEdicao, this does not test MainTable, so it must be assigned first. The reference
// belongs to the query and must not be kept beyond the life of its fields.
TField& TF_ContratoCambioDetalhe::Campo(std::string_view nome) const {
  return MainTable->FieldByName(nome);
}

// Sets one field of the contract from code. A record that is only being browsed is put into edit
// mode first, because a dataset rejects field changes in that state; one already in edit or insert
// is left as it is, so earlier changes are kept. Nothing is posted here: the value stays pending
// until the caller or the user saves or cancels. MainTable must be assigned and open.
void TF_ContratoCambioDetalhe::Escreve(std::string_view nome, const Variant& valor) {
  if (MainTable->State() == dsBrowse) MainTable->Edit();
  MainTable->FieldByName(nome).SetValue(valor);
}

}  // namespace zumar
