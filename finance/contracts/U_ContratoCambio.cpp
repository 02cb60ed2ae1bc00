/*
 * Lists foreign exchange contracts by company and period in a grid, and hands adding, changing and
 * deleting them to a detail form that works on the same MainTable. The constructor sets the SQL,
 * the controls and the events; FormCreate then makes the detail form, which the button and dataset
 * handlers use without a null check. A search runs from the company list and date editors through
 * ParametrosDaBusca into the query's parameters, and opening the list leads to MainTableAfterOpen,
 * which puts masks and formats on the fields. Posted rows are written by statements generated from
 * one column list.
 */
#include "finance/contracts/U_ContratoCambio.h"

#include <string>
#include <string_view>
#include <vector>

#include "finance/contracts/Componentes.h"
#include "finance/contracts/U_ContratoCambioDetalhe.h"
#include "framework/Forms/NomeLivre.h"
#include "framework/Forms/ReleLinha.h"
#include "framework/U_ZUMAR.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Strings.h"
#include "platform/db/TDataSource.h"
#include "platform/db/TQuery.h"
#include "platform/db/TUpdateSQL.h"
#include "platform/ui/CxEditors.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace zumar {

using contratos::Cria;
using contratos::Legenda;

namespace {

// Amounts show two decimals and the exchange rate four, so a rate of 5.1234 is not shown as 5.12.
// The formats change the display, not the stored value.
constexpr const char* kFormatoValor = "##,###,##0.00";
constexpr const char* kFormatoTaxa = "##,###,##0.0000";

// The companies the user may see and the row that stands for all of them.
constexpr const char* kSqlEmpresa =
    "SELECT E.CODIGO_EMPRESA, E.UF,\n"
    "       '(' || TO_CHAR(E.CODIGO_EMPRESA, '09') || ') ' || E.RAZAO_SOCIAL RAZAO_SOCIAL\n"
    "  FROM ZUMAR_FIS.EMPRESA E\n"
    " WHERE ZUMAR.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1\n"
    "UNION\n"
    "SELECT 0 CODIGO_EMPRESA, '' UF, '(00) ' || '<Todas> ' RAZAO_SOCIAL FROM DUAL\n"
    "ORDER BY 3";

// One row per contract with its descriptions and totals; the companies the
// user may see are read with the contracts, not asked of the permission
// routine once a contract. An expense is
// converted by the contract's rate only when its account is in another
// currency, and never by a rate of 0 (then only expenses in the contract's
// own currency count).
constexpr const char* kSqlContratos =
    "SELECT /*PRG# 7488*/ X.*,\n"
    "       X.VALOR_TOTAL - X.VALOR_APLICADO - X.VALOR_DESPESA SALDO,\n"
    "       DECODE(SIGN(X.VALOR_TOTAL - X.VALOR_VINCULADO), -1, 0,\n"
    "              X.VALOR_TOTAL - X.VALOR_VINCULADO) SALDO_VINCULAR,\n"
    "       DECODE(SIGN(X.VALOR_VINCULADO - X.VALOR_LIQUIDACAO), -1, 0,\n"
    "              X.VALOR_VINCULADO - X.VALOR_LIQUIDACAO) SALDO_LIQUIDAR,\n"
    "       X.VALOR_CONTRATO_CC - X.VALOR_DESAGIO VALOR_LIQUIDO_CONTRATO_CC\n"
    "  FROM (SELECT C.ID_CONTRATO_CAMBIO, C.CODIGO_BANCO, C.MOEDA,\n"
    "               DECODE(C.OPERACAO, 'F', 'P', C.OPERACAO) OPERACAO,\n"
    "               C.DATA_CONTRATO, C.VALOR_TOTAL, C.VALOR_CAMBIO, C.DATA_ENTREGA_DOCUMENTOS,\n"
    "               C.DATA_VALIDADE, C.DATA_ENCERRAMENTO, C.CODIGO_EMPRESA, C.NUMERO_CONTRATO,\n"
    "               C.SEQUENCIAL_TITULO_PAGAR, C.SEQUENCIAL_MOVIMENTO_BANCARIO,\n"
    "               C.SEQUENCIAL_CONTA_CORRENTE, C.CODIGO_CONTA_CONTABIL, C.CODIGO_HISTORICO,\n"
    "               C.OBSERVACAO, C.DATA_CREDITO, C.CODIGO_OBJETO_CUSTO, C.ID_PRODUTO_FINANCEIRO,\n"
    "               NVL(C.VALOR_TOTAL, 0) * NVL(C.VALOR_CAMBIO, 1) VALOR_TOTAL_CONVERSAO,\n"
    "               NVL(C.VALOR_TOTAL, 0) * NVL(C.VALOR_CAMBIO, 1) VALOR_CONTRATO_CC,\n"
    "               CCE.NUMERO_CONTA CONTA_CORRENTE, CCE.NOME DESC_CONTA_CORRENTE,\n"
    "               CCE.CODIGO_INDICE CODIGO_INDICE_CC, CCI.CIFRA CIFRA_CC,\n"
    "               CCL.CONTA, CCL.DESCRICAO DESC_CONTA_CONTABIL,\n"
    "               H.DESCRICAO DESC_HISTORICO, B.NOME BANCO, I.DESCRICAO INDICE, I.CIFRA,\n"
    "               OC.DESCRICAO DESC_OBJETO_CUSTO, PF.DESCRICAO PRODUTO_FINANCEIRO,\n"
    "               DECODE(C.OPERACAO, 'P', 'Pronto', 'C', 'ACC', 'E', 'ACE',\n"
    "                      'F', 'Pronto') DESCRICAO_OPERACAO,\n"
    "               NVL((SELECT SUM(MC.VALOR) FROM ZUMAR_FIN.MOVIMENTO_CONTRATO_CAMBIO MC\n"
    "                     WHERE MC.ID_CONTRATO_CAMBIO = C.ID_CONTRATO_CAMBIO), 0) VALOR_APLICADO,\n"
    "               NVL((SELECT SUM(DECODE(CCD.CODIGO_INDICE, C.MOEDA, D.VALOR,\n"
    "                                      DECODE(NVL(C.VALOR_CAMBIO, 0), 0, 0,\n"
    "                                             D.VALOR / C.VALOR_CAMBIO)))\n"
    "                      FROM ZUMAR_FIN.CONTRATO_CAMBIO_MOVIMENTO D,\n"
    "                           ZUMAR_FIN.CONTA_CORRENTE CCD\n"
    "                     WHERE D.ID_CONTRATO_CAMBIO = C.ID_CONTRATO_CAMBIO\n"
    "                       AND D.TIPO = 'D'\n"
    "                       AND CCD.SEQUENCIAL_CONTA_CORRENTE(+) = D.SEQUENCIAL_CONTA_CORRENTE),\n"
    "                   0) VALOR_DESPESA,\n"
    "               MV.VALOR_VINCULADO, MV.VALOR_LIQUIDACAO,\n"
    "               NVL(C.VALOR_DESAGIO, 0) VALOR_DESAGIO\n"
    "          FROM ZUMAR_FIN.CONTRATO_CAMBIO C, ZUMAR_FIN.BANCO B, ZUMAR_FIN.INDICE I,\n"
    "               ZUMAR_FIN.CONTA_CORRENTE CCE, ZUMAR_FIN.INDICE CCI,\n"
    "               ZUMAR_FIS.CONTA_CONTABIL CCL, ZUMAR_FIN.HISTORICO_BANCARIO H,\n"
    "               ZUMAR_GER.OBJETO_CUSTO OC, ZUMAR_FIN.PRODUTO_FINANCEIRO PF,\n"
    "               (SELECT M.ID_CONTRATO_CAMBIO, SUM(M.VALOR) VALOR_VINCULADO,\n"
    "                       SUM(DECODE(R.ID_MOVIMENTO_CONTRATO_CAMBIO, NULL, 0, M.VALOR))\n"
    "                         VALOR_LIQUIDACAO\n"
    "                  FROM ZUMAR_FIN.MOVIMENTO_CONTRATO_CAMBIO M, ZUMAR_VEN.INVOICE IV,\n"
    "                       ZUMAR_VEN.ORDEM_VENDA OV,\n"
    "                       (SELECT DISTINCT RF.ID_MOVIMENTO_CONTRATO_CAMBIO\n"
    "                          FROM ZUMAR_FIN.RECEBIMENTO_FATURA RF) R\n"
    "                 WHERE IV.ID_INVOICE = M.ID_INVOICE\n"
    "                   AND OV.ID_ORDEM_VENDA = IV.ID_ORDEM_VENDA\n"
    "                   AND R.ID_MOVIMENTO_CONTRATO_CAMBIO(+) = M.ID_MOVIMENTO_CONTRATO_CAMBIO\n"
    "                 GROUP BY M.ID_CONTRATO_CAMBIO) MV\n"
    "         WHERE B.CODIGO_BANCO = C.CODIGO_BANCO\n"
    "           AND I.CODIGO_INDICE = C.MOEDA\n"
    "           AND CCE.SEQUENCIAL_CONTA_CORRENTE(+) = C.SEQUENCIAL_CONTA_CORRENTE\n"
    "           AND CCI.CODIGO_INDICE(+) = CCE.CODIGO_INDICE\n"
    "           AND CCL.CODIGO_CONTA_CONTABIL(+) = C.CODIGO_CONTA_CONTABIL\n"
    "           AND H.CODIGO_HISTORICO_BANCARIO(+) = C.CODIGO_HISTORICO\n"
    "           AND OC.CODIGO_OBJETO_CUSTO(+) = C.CODIGO_OBJETO_CUSTO\n"
    "           AND PF.ID_PRODUTO_FINANCEIRO(+) = C.ID_PRODUTO_FINANCEIRO\n"
    "           AND MV.ID_CONTRATO_CAMBIO(+) = C.ID_CONTRATO_CAMBIO\n"
    "           AND (NVL(:CODIGO_EMPRESA, 0) = 0 OR C.CODIGO_EMPRESA = :CODIGO_EMPRESA)\n"
    "           AND C.CODIGO_EMPRESA IN (SELECT EP.CODIGO_EMPRESA\n"
    "                                      FROM ZUMAR.EMPRESAS_PERMITIDAS EP)\n"
    "           AND DECODE(:TIPO, 'V', C.DATA_VALIDADE, C.DATA_CONTRATO)\n"
    "               BETWEEN :DATA_INICIAL AND :DATA_FINAL) X\n"
    "/* Clausula WHERE */\n"
    "/* Clausula ORDER BY */\n"
    "ORDER BY X.ID_CONTRATO_CAMBIO";

// Insert() and Update() both build their SQL from this list. Each name serves as a column of
// CONTRATO_CAMBIO and as a parameter filled from the list's field of the same name, so a column
// added here must also be selected in kSqlContratos. The key is left out because Insert() adds it
// and Update() needs it only in the WHERE. Keep the comma at the end of each piece but the last:
// without it two names would run together.
constexpr const char* kColunasGravadas =
    "CODIGO_BANCO, MOEDA, OPERACAO, DATA_CONTRATO, VALOR_TOTAL, VALOR_CAMBIO, "
    "DATA_ENTREGA_DOCUMENTOS, DATA_VALIDADE, DATA_ENCERRAMENTO, CODIGO_EMPRESA, NUMERO_CONTRATO, "
    "SEQUENCIAL_CONTA_CORRENTE, CODIGO_CONTA_CONTABIL, CODIGO_HISTORICO, OBSERVACAO, "
    "DATA_CREDITO, CODIGO_OBJETO_CUSTO, ID_PRODUTO_FINANCEIRO, VALOR_DESAGIO";

// A null mask comes back empty; without the DECODE, Oracle would join null and ';0' into ';0',
// which is not blank and would be taken for a mask. In the VCL's edit mask format the 0 after the
// semicolon keeps the mask's literal characters out of the stored text.
constexpr const char* kSqlMascara =
    "SELECT DECODE(P.MASCARA_CONTRATO_CAMBIO,null,'',P.MASCARA_CONTRATO_CAMBIO || ';0') "
    "MASCARA_CONTRATO_CAMBIO FROM ZUMAR_VEN.PARAMETRO_EXPORTACAO P WHERE P.CODIGO_EMPRESA = "
    ":CODIGO_EMPRESA";

// A contract still pointed at by invoice links, expenses or bank movements,
// payment-order assignments or payables; the embedded database keeps no
// foreign keys, so the screen must not leave them orphaned.
constexpr const char* kSqlVinculos =
    "SELECT /*PRG# 7488*/ 1 FROM ZUMAR_FIN.MOVIMENTO_CONTRATO_CAMBIO\n"
    " WHERE ID_CONTRATO_CAMBIO = :ID_CONTRATO_CAMBIO\n"
    "UNION ALL SELECT 1 FROM ZUMAR_FIN.CONTRATO_CAMBIO_MOVIMENTO\n"
    " WHERE ID_CONTRATO_CAMBIO = :ID_CONTRATO_CAMBIO\n"
    "UNION ALL SELECT 1 FROM ZUMAR_FIN.ORDEM_PAGAMENTO_CONTRATO\n"
    " WHERE ID_CONTRATO_CAMBIO = :ID_CONTRATO_CAMBIO\n"
    "UNION ALL SELECT 1 FROM ZUMAR_FIN.TITULO_PAGAR\n"
    " WHERE ID_CONTRATO_CAMBIO = :ID_CONTRATO_CAMBIO";

constexpr const char* kMensagemVinculos =
    "Contrato de Câmbio possui movimentos vinculados e não pode ser excluído!";

// campo must be a field of kSqlContratos. It also ends the grid column's component name, so a
// field may appear only once in the table below.
struct Coluna {
  const char* caption;
  const char* campo;
};
// The grid creates its columns in this order. The two balances are cut at zero by the query: a
// contract of 1,000 with 1,200 in linked invoices shows 0 to link, not -200.
constexpr Coluna kColunas[] = {
    {"Empresa", "CODIGO_EMPRESA"},
    {"Nro. Contrato", "NUMERO_CONTRATO"},
    {"Emissão", "DATA_CONTRATO"},
    {"Entrega Docs", "DATA_ENTREGA_DOCUMENTOS"},
    {"Vencimento", "DATA_VALIDADE"},
    {"Banco", "BANCO"},
    {"Operação", "DESCRICAO_OPERACAO"},
    {"Valor Contrato", "VALOR_TOTAL"},
    {"Invoices Vinculadas", "VALOR_APLICADO"},
    {"Saldo a Vincular", "SALDO_VINCULAR"},
    {"Valor Liquidado", "VALOR_LIQUIDACAO"},
    {"Saldo a Liquidar", "SALDO_LIQUIDAR"},
    {"Despesas", "VALOR_DESPESA"},
    {"Moeda", "INDICE"},
    {"Código Banco", "CODIGO_BANCO"},
    {"Conta Corrente", "CONTA_CORRENTE"},
    {"Cód. Contrato", "ID_CONTRATO_CAMBIO"},
    {"Produto Financeiro", "PRODUTO_FINANCEIRO"},
};

// Pairs a field of the list with its DisplayFormat. MainTableAfterOpen looks each one up by name,
// so campo must stay in step with the aliases of kSqlContratos.
struct Formato {
  const char* campo;
  const char* formato;
};
// Some of these fields, such as SALDO and VALOR_CONTRATO_CC, have no grid column. The format sits
// on the dataset field, so it also serves controls bound to DS_MainTable, which the detail form
// receives.
constexpr Formato kFormatos[] = {
    {"VALOR_TOTAL", kFormatoValor},
    {"VALOR_APLICADO", kFormatoValor},
    {"SALDO_VINCULAR", kFormatoValor},
    {"VALOR_LIQUIDACAO", kFormatoValor},
    {"SALDO_LIQUIDAR", kFormatoValor},
    {"VALOR_DESPESA", kFormatoValor},
    {"SALDO", kFormatoValor},
    {"VALOR_TOTAL_CONVERSAO", kFormatoValor},
    {"VALOR_DESAGIO", kFormatoValor},
    {"VALOR_CONTRATO_CC", kFormatoValor},
    {"VALOR_LIQUIDO_CONTRATO_CC", kFormatoValor},
    {"VALOR_CAMBIO", kFormatoTaxa},
};

// Splits a list at its commas and trims each name. Empty items are kept: "A," gives "A" and "",
// which would put a bare ":" in the generated SQL, so the column list must not end with a comma.
std::vector<std::string> Colunas(std::string_view lista) {
  std::vector<std::string> colunas;
  // The last item moves inicio to one past the size, which ends the loop. For "A,B", of size 3,
  // inicio goes 0, 2, 4.
  for (std::size_t inicio = 0; inicio <= lista.size();) {
    std::size_t fim = lista.find(',', inicio);
    if (fim == std::string_view::npos) fim = lista.size();
    colunas.push_back(Trim(lista.substr(inicio, fim - inicio)));
    inicio = fim + 1;
  }
  return colunas;
}

// Names and values come from the same string, so their order cannot drift apart:
// "ID_CONTRATO_CAMBIO, CODIGO_BANCO" gives ":ID_CONTRATO_CAMBIO, :CODIGO_BANCO". The key is bound
// like the other columns, so the statement takes it from the row and does not generate it.
std::string Insert() {
  std::string valores;
  const std::string colunas = std::string("ID_CONTRATO_CAMBIO, ") + kColunasGravadas;
  for (const std::string& coluna : Colunas(colunas)) {
    if (!valores.empty()) valores += ", ";
    valores += ":" + coluna;
  }
  return "INSERT /*PRG# 7488*/ INTO ZUMAR_FIN.CONTRATO_CAMBIO (" + colunas + ")\nVALUES (" +
         valores + ")";
}

// Builds pairs such as "MOEDA = :MOEDA". The OLD_ prefix asks TUpdateSQL for the value the row had
// before the edit, so the statement finds the stored row by its original key, and the key itself
// is not among the columns set.
std::string Update() {
  std::string sets;
  for (const std::string& coluna : Colunas(kColunasGravadas)) {
    if (!sets.empty()) sets += ",\n       ";
    sets += coluna + " = :" + coluna;
  }
  return "UPDATE /*PRG# 7488*/ ZUMAR_FIN.CONTRATO_CAMBIO\n   SET " + sets +
         "\n WHERE ID_CONTRATO_CAMBIO = :OLD_ID_CONTRATO_CAMBIO";
}

}  // namespace

// Owned by the form through dados_; Q_Empresa and DS_Empresa only point into it and must not be
// freed. The query is declared first because the data source takes its address: it is built before
// the data source and destroyed after it.
struct TF_ContratoCambio::Dados {
  TQuery empresa{kDataBase};
  TDataSource dsEmpresa{&empresa};
};

TF_ContratoCambio::TF_ContratoCambio(TComponent* AOwner)
    : TF_EntryGrid5(AOwner), dados_(std::make_unique<Dados>()) {
  // A second list opened beside the first takes the next free name.
  SetName(NomeLivre(AOwner, "F_ContratoCambio"));
  SetCaption("Contratos de Câmbio");
  SetBounds(0, 0, 1000, 560);

  Q_Empresa = &dados_->empresa;
  Q_Empresa->Name = "Q_Empresa";
  Q_Empresa->SQL.SetText(kSqlEmpresa);
  DS_Empresa = &dados_->dsEmpresa;

  // The list is a join with computed columns, so edits are written by the three statements below,
  // which touch CONTRATO_CAMBIO alone.
  MainTable->SQL.SetText(kSqlContratos);
  UPD_MainTable->InsertSQL.SetText(Insert());
  UPD_MainTable->ModifySQL.SetText(Update());
  UPD_MainTable->DeleteSQL.SetText(
      "DELETE /*PRG# 7488*/ FROM ZUMAR_FIN.CONTRATO_CAMBIO\n"
      " WHERE ID_CONTRATO_CAMBIO = :OLD_ID_CONTRATO_CAMBIO");
  // The parameters come from the SQL text, so it has to be set first. Their types are fixed here
  // because a value may be null when bound: a blank date editor clears its parameter.
  MainTable->ParamByName("CODIGO_EMPRESA").DataType = ftFloat;
  MainTable->ParamByName("TIPO").DataType = ftString;
  MainTable->ParamByName("DATA_INICIAL").DataType = ftDate;
  MainTable->ParamByName("DATA_FINAL").DataType = ftDate;

  Panel1 = Cria<TPanel>(this, this, "Panel1", 0, 37, 1000, 45);
  Panel1->SetAlign(alTop);
  Panel1->SetCaption("");
  Label1 = Legenda(this, Panel1, "Label1", "Empresa", 8, 4);
  DBLookupComboBox1 = Cria<TDBLookupComboBox>(this, Panel1, "DBLookupComboBox1", 8, 18, 360, 21);
  DBLookupComboBox1->KeyField = "CODIGO_EMPRESA";
  DBLookupComboBox1->ListField = "RAZAO_SOCIAL";
  DBLookupComboBox1->SetListSource(DS_Empresa);
  DBLookupComboBox1->SetTabOrder(0);
  Label2 = Legenda(this, Panel1, "Label2", "Data", 376, 4);
  edtDataInicial = Cria<TcxDateEdit>(this, Panel1, "edtDataInicial", 376, 18, 100, 21);
  edtDataFinal = Cria<TcxDateEdit>(this, Panel1, "edtDataFinal", 480, 18, 100, 21);
  edtDataInicial->Properties.ShowTime = false;
  edtDataFinal->Properties.ShowTime = false;
  edtDataInicial->SetTabOrder(1);
  edtDataFinal->SetTabOrder(2);
  cbxTipoPeriodo = Cria<TComboBox>(this, Panel1, "cbxTipoPeriodo", 584, 18, 100, 21);
  cbxTipoPeriodo->SetStyle(csDropDownList);
  // The order of the items matters: ParametrosDaBusca takes index 1 as the due date and any other
  // index as the issue date.
  cbxTipoPeriodo->Items().Add("Emissão");
  cbxTipoPeriodo->Items().Add("Vencimento");
  cbxTipoPeriodo->SetItemIndex(0);
  cbxTipoPeriodo->SetTabOrder(3);

  grdContratoCambio = Cria<TcxGrid>(this, this, "grdContratoCambio", 0, 82, 1000, 478);
  grdContratoCambio->SetAlign(alClient);
  grdContratoCambio->SetTabOrder(4);
  // Created without a parent; AddLevel below attaches it to the grid once its columns exist.
  grdContratoCambioDBTV = Cria<TcxGridDBTableView>(this, nullptr, "grdContratoCambioDBTV");
  grdContratoCambioDBTV->DBDataController().SetDataSource(DS_MainTable);
  grdContratoCambioDBTV->OptionsData = {false, false, false};
  grdContratoCambioDBTV->OptionsView.GroupByBox = false;
  for (const Coluna& c : kColunas) {
    TcxGridColumn* coluna = grdContratoCambioDBTV->CreateColumn();
    coluna->SetName(std::string("grdContratoCambioDBTV") + c.campo);
    coluna->Caption = c.caption;
    coluna->FieldName = c.campo;
    // The grid only shows the rows; changes go through the detail form, where BeforePost can check
    // them.
    coluna->Editing = false;
  }
  grdContratoCambio->AddLevel(grdContratoCambioDBTV);

  OnCreate = [this](TObject* s) { FormCreate(s); };
  OnDestroy = [this](TObject* s) { FormDestroy(s); };
  OnShow = [this](TObject* s) { FormShow(s); };
  B_Localiza->OnClick = [this](TObject* s) { B_LocalizaClick(s); };
  B_Novo->OnClick = [this](TObject* s) { B_NovoClick(s); };
  B_Altera->OnClick = [this](TObject* s) { B_AlteraClick(s); };
  B_Exclui->OnClick = [this](TObject* s) { B_ExcluiClick(s); };
  B_Print->OnClick = [this](TObject* s) { B_PrintClick(s); };
  DBLookupComboBox1->OnCloseUp = [this](TObject* s) { DBLookupComboBox1CloseUp(s); };
  // A double click changes the row the grid shows, as the button would.
  grdContratoCambioDBTV->OnDblClick = [this](TObject*) {
    // The test keeps a double click from opening a change while the button is disabled.
    if (B_Altera->Enabled()) B_Altera->Click();
  };
  MainTable->AfterOpen = [this](TDataSet&) { MainTableAfterOpen(this); };
  // These two fire for any insert or post on MainTable, including those the detail form makes on
  // the dataset it is handed.
  MainTable->AfterInsert = [this](TDataSet&) { MainTableAfterInsert(this); };
  MainTable->BeforePost = [this](TDataSet&) { MainTableBeforePost(this); };
}

TF_ContratoCambio::~TF_ContratoCambio() {
  // Both handlers reach the detail form through this object, whose own members are gone while the
  // base class is still being destroyed. Clearing them keeps a late dataset event from calling
  // into it.
  MainTable->AfterInsert = MainTable->BeforePost = nullptr;
}

// The base runs first. The detail form is then tied to the list's data source and to the
// companies, so it follows the row selected in the grid instead of holding a copy.
void TF_ContratoCambio::FormCreate(TObject* Sender) {
  TF_EntryGrid5::FormCreate(Sender);
  F_ContratoCambioDetalhe = Create<TF_ContratoCambioDetalhe>(this);
  F_ContratoCambioDetalhe->LigaLista(*DS_MainTable, *DS_Empresa);
}

void TF_ContratoCambio::FormDestroy(TObject* Sender) {
  TF_EntryGrid5::FormDestroy(Sender);
  TF_ContratoCambioDetalhe* detalhe = F_ContratoCambioDetalhe;
  // Cleared before the form is freed, so code that runs during the destruction finds null and not
  // a half-destroyed form.
  F_ContratoCambioDetalhe = nullptr;
  Free(detalhe);
}

// The list opens once, on the company and period it shows: the search's
// values are set before the entry form opens the list, which would
// otherwise plan and run the server's statement for no company first, on
// every workstation's start.
void TF_ContratoCambio::FormShow(TObject* Sender) {
  // Closing first makes each showing read the companies again. The key is set after the opening,
  // when there are rows to find it in.
  Q_Empresa->Close();
  Q_Empresa->Open();
  DBLookupComboBox1->SetKeyValue(GetEmpresa());
  // The date comes from the server, so a wrong workstation clock does not shift the period. DateOf
  // drops the time. The range includes both ends: shown on 31 March, it runs from 1 to 31 March.
  const TDateTime hoje = DateOf(GetDataServidor());
  edtDataInicial->SetDate(hoje - 30);
  edtDataFinal->SetDate(hoje);
  ParametrosDaBusca();
  TF_EntryGrid5::FormShow(Sender);
  // Where the search leaves it.
  TF_EntryGrid5::B_LocalizaClick(Sender);
}

// ParametrosDaBusca closes the list and leaves it closed, so the opening must come last; it runs
// the query with the new values and triggers MainTableAfterOpen.
void TF_ContratoCambio::B_LocalizaClick(TObject* Sender) {
  TF_EntryGrid5::B_LocalizaClick(Sender);
  ParametrosDaBusca();
  MainTable->Open();
}

// The company, period and kind of date searched, on the closed list.
void TF_ContratoCambio::ParametrosDaBusca() {
  // The query compares only with 'V', which selects DATA_VALIDADE; "E", like any other value,
  // falls to DATA_CONTRATO.
  const std::string tipo = cbxTipoPeriodo->ItemIndex() == 1 ? "V" : "E";
  MainTable->Close();
  // The company is read from the current row of Q_Empresa, which the lookup list moves as the user
  // picks. The row for all companies, a closed query and an empty one all give 0, which lifts the
  // company filter; the query still limits the contracts to the permitted companies.
  const double empresa = Q_Empresa->Active() && !Q_Empresa->IsEmpty()
                             ? Q_Empresa->FieldByName("CODIGO_EMPRESA").AsFloat()
                             : 0.0;
  MainTable->ParamByName("CODIGO_EMPRESA").SetAsFloat(empresa);
  for (auto [nome, edit] :
       {std::pair{"DATA_INICIAL", edtDataInicial}, std::pair{"DATA_FINAL", edtDataFinal}}) {
    TParam& parametro = MainTable->ParamByName(nome);
    // A blank editor is bound as null, not as the NullDate value. BETWEEN with a null bound is
    // never true, so such a search lists no contracts.
    if (edit->Date().value == NullDate)
      parametro.Clear();
    else
      parametro.SetAsDate(edit->Date());
  }
  MainTable->ParamByName("TIPO").SetAsString(tipo);
}

// Closing the company list searches at once, by the same path as the button. A change of dates or
// of the kind of date waits for the button.
void TF_ContratoCambio::DBLookupComboBox1CloseUp(TObject*) {
  B_Localiza->Click();
}

// Adding the row is left to NovoRegistro; the insert it makes on MainTable fires
// MainTableAfterInsert. The row is read again afterwards because the bank name, descriptions and
// totals come from the query's joins, not from the fields typed in.
void TF_ContratoCambio::B_NovoClick(TObject*) {
  F_ContratoCambioDetalhe->NovoRegistro(*MainTable);
  ReleLinhaAtual(*MainTable, "ID_CONTRATO_CAMBIO");
}

void TF_ContratoCambio::B_AlteraClick(TObject* Sender) {
  TF_EntryGrid5::B_AlteraClick(Sender);
  F_ContratoCambioDetalhe->AlteraRegistro(*MainTable);
  // The detail saves its expenses, links and items on their own: the row
  // shows their totals only once read again.
  ReleLinhaAtual(*MainTable, "ID_CONTRATO_CAMBIO");
}

// Deletes the current contract only if nothing refers to it. The links are looked up at the moment
// of the click, since the totals in the list may date from before another user added one.
void TF_ContratoCambio::B_ExcluiClick(TObject* Sender) {
  TF_EntryGrid5::B_ExcluiClick(Sender);
  if (!MainTable->Active() || MainTable->IsEmpty()) return;
  TQuery vinculos(kDataBase);
  vinculos.SQL.SetText(kSqlVinculos);
  vinculos.ParamByName("ID_CONTRATO_CAMBIO")
      .SetAsFloat(MainTable->FieldByName("ID_CONTRATO_CAMBIO").AsFloat());
  vinculos.Open();
  // One row from any of the four tables is enough to refuse, so the query selects a constant and
  // does not count.
  if (!vinculos.IsEmpty()) {
    MessageDlg(kMensagemVinculos, mtWarning, mbOK);
    // Abort raises the VCL's silent exception, which also stops the code that called this handler.
    // It shows no text of its own, so the message has to come first.
    Abort();
  }
  F_ContratoCambioDetalhe->ExcluiRegistro(*MainTable, true, 0);
}

void TF_ContratoCambio::B_PrintClick(TObject* Sender) {
  // Set before the base call, so the base prints from this form's grid view.
  cxGridTV = grdContratoCambioDBTV;
  TF_EntryGrid5::B_PrintClick(Sender);
}

// Runs after each opening of the list. With all companies listed, one mask serves every row: that
// of the first row's company, the row with the lowest ID_CONTRATO_CAMBIO.
void TF_ContratoCambio::MainTableAfterOpen(TObject* Sender) {
  TF_EntryGrid5::MainTableAfterOpen(Sender);
  // The field outlives the search: a company without a mask must not keep the
  // mask of the company listed before.
  MainTable->FieldByName("NUMERO_CONTRATO").EditMask = "";
  if (!MainTable->IsEmpty()) {
    TQuery mascara(kDataBase);
    mascara.SQL.SetText(kSqlMascara);
    mascara.ParamByName("CODIGO_EMPRESA")
        .SetAsFloat(MainTable->FieldByName("CODIGO_EMPRESA").AsFloat());
    mascara.Open();
    if (!mascara.IsEmpty()) {
      const std::string texto = mascara.FieldByName("MASCARA_CONTRATO_CAMBIO").AsString();
      // A company without a mask gives an empty text here, and the field keeps the blank mask set
      // above.
      if (!Trim(texto).empty()) MainTable->FieldByName("NUMERO_CONTRATO").EditMask = texto;
    }
  }
  for (const Formato& f : kFormatos) MainTable->FieldByName(f.campo).DisplayFormat = f.formato;
}

// Fires when the new row exists but is not yet posted, so values the detail form sets now are
// saved with it.
void TF_ContratoCambio::MainTableAfterInsert(TObject*) {
  F_ContratoCambioDetalhe->PreparaNovoContrato();
}

// Last check before the row is written. An exception from ConfereGravacao stops the post and
// leaves the row in edit, with what was typed still there.
void TF_ContratoCambio::MainTableBeforePost(TObject*) {
  F_ContratoCambioDetalhe->ConfereGravacao();
}

}  // namespace zumar
