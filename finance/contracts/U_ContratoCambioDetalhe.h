#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/Forms/C_DetailGrid5.h"
#include "platform/base/Variant.h"

// TF_ContratoCambioDetalhe: the record of one exchange contract, the row of
// the contract list's main query that NovoRegistro, AlteraRegistro or
// ExcluiRegistro hands it. The header (bank, account, number, operation) and
// the tabs "Geral" and "Liberação Crédito" edit the contract itself; the
// other tabs (expenses, invoice links, discount, payment orders, discount
// payables) each bring their own components and handlers to this form.
//
// The list owns the form, creates it once and reuses it for every contract;
// its data-aware controls are bound to the list's data source (LigaLista).
// The list's own dataset events delegate here: PreparaNovoContrato fills a
// new row, ConfereGravacao checks it before it is posted.
//
// Behaviour lives in several files by concern: the record and its showing
// and save checks, the field lookups, the financial product, the values.
//
// Ownership: the form owns its components and queries, never the list's
// query. Thread use: the UI thread. Errors: a refused value or save shows
// its message and ends with a silent abort (EAbort), the focus on the edit
// named; database errors propagate.

namespace zumar {

class TQuery;
class TField;
class TDataSource;
class TLabel;
class TDBText;
class TDBEdit;
class TDBMemo;
class TGroupBox;
class TcxDBRadioGroup;
class TcxDBDateEdit;
class TPageControl;
class TTabSheet;
class TUpdateSQL;
class TDataSet;
class TEdit;
class TButton;
class TcxGrid;
class TcxGridDBTableView;
class TF_ContratoCambioDetalheMovimento;
class TF_ContratoCambioDetalheOrdemPagamento;
class TcxGrid;
class TcxGridDBTableView;
namespace sheet {
class Workbook;
}

class TF_ContratoCambioDetalhe : public TF_DetailGrid5 {
 public:
  explicit TF_ContratoCambioDetalhe(TComponent* AOwner);
  ~TF_ContratoCambioDetalhe() override;

  // Header.
  TPanel* Panel2;
  TLabel* LabelCodigo;
  TDBText* DBTextID_CONTRATO_CAMBIO;
  TLabel* LabelBanco;
  TDBText* DBTextBANCO;
  TLabel* LabelEmpresa;
  TDBText* DBTextRAZAO_SOCIAL;
  TLabel* LabelNumeroContrato;
  TDBEdit* DBEdit1;
  TcxDBRadioGroup* cxDBRadioGroupOPERACAO;
  TDBEdit* DBEditCODIGO_BANCO;
  TSpeedButton* SpeedButton1;
  TLabel* LabelContaCorrente;
  TDBEdit* DBEditCONTA_CORRENTE;
  TSpeedButton* SpeedButton3;
  TDBText* DBTextDESC_CONTA_CORRENTE;

  TPageControl* PageControl1;
  TTabSheet* TabGeral;
  TTabSheet* TabMovimento;
  TTabSheet* TabMovimentoFechado;
  TTabSheet* TabDespesasFinanceiras;
  TTabSheet* TabValoresAplicados;
  TTabSheet* tabDesagio;
  TTabSheet* tabOrdensPagamento;
  TTabSheet* TabTitulosPagarDesagio;

  // "Geral".
  TLabel* LabelDataContrato;
  TcxDBDateEdit* cxDBDateEditDATA_CONTRATO;
  TLabel* LabelValorTotal;
  TDBEdit* DBEditVALOR_TOTAL;
  TLabel* LabelCotacao;
  TDBEdit* DBEditVALOR_CAMBIO;
  TLabel* LabelVencimento;
  TcxDBDateEdit* cxDBDateEditDATA_VALIDADE;
  TLabel* LabelEncerramento;
  TcxDBDateEdit* cxDBDateEditDATA_ENCERRAMENTO;
  TLabel* LabelEntregaDocs;
  TcxDBDateEdit* cxDBDateEditDATA_ENTREGA_DOCUMENTOS;
  TLabel* LabelMoeda;
  TDBEdit* DBEditMOEDA;
  TSpeedButton* SpeedButton2;
  TDBText* DBTextINDICE;
  TLabel* LabelObservacao;
  TDBMemo* DBMemo1;
  TLabel* LabelValorConversao;
  TDBEdit* DBEditVALOR_TOTAL_CONVERSAO;
  TLabel* LabelProduto;
  TDBEdit* NumEditProdutoFinanceiro;
  TSpeedButton* BtnBuscaProdutoFinanceiro;
  TDBText* LabelProdutoFinanceiro;  // PRODUTO_FINANCEIRO

  // "Liberação Crédito".
  TLabel* LabelContaContabil;
  TDBEdit* DBEditCODIGO_CONTA_CONTABIL;
  TSpeedButton* SpeedButton4;
  TDBText* DBTextDESC_CONTA_CONTABIL;
  TLabel* LabelHistorico;
  TDBEdit* DBEditCODIGO_HISTORICO;
  TSpeedButton* SpeedButton5;
  TDBText* DBTextDESC_HISTORICO;
  TLabel* LabelDataLiberacao;
  TcxDBDateEdit* cxDBDateEdit1;
  TLabel* LabelObjetoCusto;
  TDBEdit* DBEditCODIGO_OBJETO_CUSTO;
  TSpeedButton* b_objeto_custo;
  TDBText* DBTextDESC_OBJETO_CUSTO;
  TGroupBox* GroupBoxMovimentoBancario;
  TLabel* LabelValorContratoCC;
  TDBEdit* DBEditVALOR_CONTRATO_CC;
  TLabel* LabelValorDesagio;
  TDBEdit* edtValorDesagioMovimentoBancario;
  TLabel* LabelValorLiquido;
  TDBEdit* DBEditVALOR_LIQUIDO_CONTRATO_CC;

  // "Despesas Financeiras": the totals in the contract's currency, the
  // expenses and their buttons; the hidden "Movimento Bancário" tab keeps its
  // three buttons, which the context menu and the double click go through.
  TPanel* PanelDespesas;
  TLabel* LabelValorContrato;
  TDBText* DBTextVALOR_CONTRATO;
  TLabel* LabelValorMovimentoBancario;
  TDBText* DBTextVALOR_MOEDA_CONTRATO;
  TLabel* LabelValorDespesasFinanceiras;
  TDBText* DBTextVALOR_DESPESA_CONTRATO;
  TLabel* LabelValorAberto;
  TDBText* DBTextVALOR_ABERTO;
  TSpeedButton* b_AdicionaDespesa;
  TSpeedButton* b_AlteraDespesa;
  TSpeedButton* b_ExcluirDespesa;
  TcxGrid* cxGrid2;
  TcxGridDBTableView* cxGrid2DBTableView1;
  TSpeedButton* B_Adiciona;
  TSpeedButton* B_Altera;
  TSpeedButton* B_Exclui;
  TQuery* Q_MovimentoContrato;
  TUpdateSQL* Upd_MovimentoContrato;
  TDataSource* DS_MovimentoContrato;
  TQuery* Q_ValidaValorMovimento;
  TDataSource* DS_ValidaValorMovimento;

  // "Invoices Vinculadas": the links of the contract to export invoices.
  TPanel* PanelValoresAplicados;
  TLabel* LabelTotalVinculado;
  TDBText* DBTextTOTAL_APLICADO;
  TLabel* LabelSaldoVincular;
  TDBText* DBTextSALDO_APLICAR;
  TLabel* LabelDespesasFinanceiras;
  TDBText* DBTextVALOR_DESPESAS;
  TLabel* LabelSaldoLiquidar;
  TDBText* DBTextSALDO_LIQUIDAR;
  TSpeedButton* btnInserirValoresAplicados;
  TSpeedButton* btnAlterarValoresAplicados;
  TSpeedButton* btnExcluirValoresAplicados;
  TcxGrid* grdValoresAplicados;
  TcxGridDBTableView* grdValoresAplicadosDBTV;
  TQuery* Q_ValoresAplicados;
  TDataSource* DS_ValoresAplicados;

  // "Ordens Pagamento": the contract's share of payment-order items.
  TPanel* PanelOrdensPagamento;
  TSpeedButton* btnAdicionaOrdemPagamento;
  TSpeedButton* btnAlteraOrdemPagamento;
  TSpeedButton* btnExcluiOrdemPagamento;
  TcxGrid* grdOrdensPagamento;
  TcxGridDBTableView* grdOrdensPagamentoDBTV;
  TQuery* Q_OrdensPagamento;
  TUpdateSQL* UPD_OrdensPagamento;
  TDataSource* DS_OrdensPagamento;
  TQuery* Q_SaldoOrdemPagamentoItem;

  TQuery* Q_ContaContabil;
  TQuery* Q_ProdutoFinanceiro;

  // "Deságio": each linked invoice's interest by the formula of the contract's
  // calculation routine, worked out in the workbook `xls` (owned by the form)
  // and kept only in the discount query's cache.
  TQuery* Q_Desagio;
  TQuery* Q_CamposFormula;
  TcxGrid* grdDesagio;
  TcxGridDBTableView* grdDesagioDBTV;
  sheet::Workbook* xls;

  // 1 when the company works with a unified chart of accounts (read at every showing).
  int plano_contas_unificado = 0;
  double vValorTotalOrdensPagamento = 0;
  int Result2 = 0;
  // The sub-dialogs of the expense and payment-order tabs.
  TF_ContratoCambioDetalheMovimento* F_ContratoCambioDetalheMovimento = nullptr;
  TF_ContratoCambioDetalheOrdemPagamento* F_ContratoCambioDetalheOrdemPagamento = nullptr;

  // Binds every data-aware control to the list's record and the company label
  // to the list's company row.
  void LigaLista(TDataSource& registro, TDataSource& empresa);

  // The list's dataset events, delegated.
  void PreparaNovoContrato();
  void ConfereGravacao();

  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);
  void PageControl1Change(TObject* Sender);
  void cxDBRadioGroupOPERACAOClick(TObject* Sender);
  void cxDBDateEditDATA_CONTRATOExit(TObject* Sender);
  void DBEditVALOR_TOTALExit(TObject* Sender);
  void DBEditVALOR_CAMBIOExit(TObject* Sender);
  void edtValorDesagioMovimentoBancarioExit(TObject* Sender);

  // Lookups: each button searches, each exit checks what was typed.
  void SpeedButton1Click(TObject* Sender);
  void SpeedButton2Click(TObject* Sender);
  void SpeedButton3Click(TObject* Sender);
  void SpeedButton4Click(TObject* Sender);
  void SpeedButton5Click(TObject* Sender);
  void b_objeto_custoClick(TObject* Sender);
  void BtnBuscaProdutoFinanceiroClick(TObject* Sender);
  void DBEditCODIGO_BANCOExit(TObject* Sender);
  void DBEditMOEDAExit(TObject* Sender);
  void DBEditCONTA_CORRENTEExit(TObject* Sender);
  void DBEditCODIGO_CONTA_CONTABILExit(TObject* Sender);
  void DBEditCODIGO_HISTORICOExit(TObject* Sender);
  void DBEditCODIGO_OBJETO_CUSTOExit(TObject* Sender);
  void NumEditProdutoFinanceiroExit(TObject* Sender);
  // F3 in a lookup edit clicks its search button.
  void EditPesquisaKeyDown(TObject* Sender, TKey& Key, TShiftState Shift);

  // Financial product.
  void alimentaInformacoesProduto();
  bool ValidaPrenchimentoCamposProdutoFinanceiro();
  void LimpaCamposProdutoFinanceiro();

  // Cost object of the accounting account (unified chart of accounts).
  void verifica_conta_contabil(const std::string& conta);

  // Values.
  void atualizaValorCambio();
  void atualizaValoresMovimentoBancario();
  void atribuirCifraMovimentoBancario();

  // Expenses and bank movements of the contract.
  void B_AdicionaClick(TObject* Sender);
  void B_AlteraClick(TObject* Sender);
  void B_ExcluiClick(TObject* Sender);
  void Adiciona1Click(TObject* Sender);
  void Modifica1Click(TObject* Sender);
  void Exclui1Click(TObject* Sender);
  void cxGrid2DBTableView1DblClick(TObject* Sender);
  void Q_MovimentoContratoAfterInsert(TObject* Sender);
  void Q_MovimentoContratoBeforePost(TObject* Sender);
  void Q_MovimentoContratoAfterOpen(TObject* Sender);
  void Q_MovimentoContratoAfterPost(TObject* Sender);
  void AtualizaTotalMovimento();
  void AbreMovimentoContrato();

  // Invoice links of the contract.
  void btnInserirValoresAplicadosClick(TObject* Sender);
  void btnAlterarValoresAplicadosClick(TObject* Sender);
  void btnExcluirValoresAplicadosClick(TObject* Sender);
  void Q_ValoresAplicadosAfterOpen(TObject* Sender);
  // 0 new, 1 change, 2 delete, through a carrier list made for the action.
  void AbreMovimentoContratoCambio(int acao);
  void AbreValoresAplicados();
  void atribuirCifraMoeda();

  // Payment-order assignments of the contract.
  void btnAdicionaOrdemPagamentoClick(TObject* Sender);
  void btnAlteraOrdemPagamentoClick(TObject* Sender);
  void btnExcluiOrdemPagamentoClick(TObject* Sender);
  void Q_OrdensPagamentoAfterOpen(TObject* Sender);
  void Q_OrdensPagamentoAfterInsert(TObject* Sender);
  void Q_OrdensPagamentoBeforePost(TObject* Sender);
  void AbreOrdensPagamento();

  // Saves a contract being edited or inserted and puts it back into edit, so
  // that what a tab adds points at a stored contract.
  void GravaEContinua();

  // Whether the contract's row is being edited or inserted.
  bool EmEdicao() const;
  // A field of the contract's row.
  TField& Campo(std::string_view nome) const;
  // Writes a field of the contract, putting a browsed row into edit first.
  void Escreve(std::string_view nome, const Variant& valor);

  // "Títulos a Pagar": the contract's discount payables (TitulosPagar.cpp).
  TSpeedButton* btnTitulosPagarDesagioAdicionar = nullptr;
  TSpeedButton* btnTitulosPagarDesagioAlterar = nullptr;
  TSpeedButton* btnTitulosPagarDesagioExcluir = nullptr;
  TLabel* lblTitulosPagarDesagio = nullptr;
  TEdit* edtTitulosPagarDesagio = nullptr;
  TSpeedButton* btnPesqTitulosPagarDesagio = nullptr;
  TButton* btnTitulosPagarDesagioAdicionarTitulo = nullptr;
  TButton* btnTitulosPagarDesagioExcluirTitulo = nullptr;
  TButton* b_SelecionarTodos = nullptr;
  TButton* b_DesmarcarTodos = nullptr;
  TButton* b_InverterSelecao = nullptr;
  TLabel* lblTituloGeradoAutomatico = nullptr;
  TPanel* pnlTituloGeradoAutomatico = nullptr;
  TcxGrid* grdTitulosPagarDesagio = nullptr;
  TcxGridDBTableView* view_TitulosPagarDesagio = nullptr;
  TQuery* Q_TitulosPagarDesagio = nullptr;
  TDataSource* DS_TitulosPagarDesagio = nullptr;

  void Q_TitulosPagarDesagioBeforeOpen(TDataSet& DataSet);
  void Q_TitulosPagarDesagioAfterOpen(TDataSet& DataSet);
  void Q_TitulosPagarDesagioAfterDelete(TDataSet& DataSet);
  void edtTitulosPagarDesagioChange(TObject* Sender);
  void edtTitulosPagarDesagioExit(TObject* Sender);
  void edtTitulosPagarDesagioKeyDown(TObject* Sender, TKey& Key, TShiftState Shift);
  void btnPesqTitulosPagarDesagioClick(TObject* Sender);
  void btnTitulosPagarDesagioAdicionarTituloClick(TObject* Sender);
  void btnTitulosPagarDesagioExcluirTituloClick(TObject* Sender);
  void b_SelecionarTodosClick(TObject* Sender);
  void b_DesmarcarTodosClick(TObject* Sender);
  void b_InverterSelecaoClick(TObject* Sender);
  void btnTitulosPagarDesagioAdicionarClick(TObject* Sender);
  void btnTitulosPagarDesagioAlterarClick(TObject* Sender);
  void btnTitulosPagarDesagioExcluirClick(TObject* Sender);
  bool TituloPagarDisponivel(const std::string& chave);
  std::string ProximoNumeroTituloDesagio();
  void NumeraAoGravar(TQuery& titulo, const std::string& numero);
  int ContaTitulosSelecionados();
  void MarcaTitulosPagarDesagio(int valor);
  void InverteSelecaoTitulosPagarDesagio();
  void DesvinculaTitulosSelecionados();
  // Reopens the tab's list on the contract; the second form then goes to a payable.
  void AbreTitulosPagarDesagio();
  void ReabreTitulosPagarDesagio(double chave);

 private:
  struct TitulosPagar;
  std::shared_ptr<TitulosPagar> titulosPagar_;
  void CriaTitulosPagar();

  struct Dados;
  std::unique_ptr<Dados> dados_;
  void CriaCabecalho();
  void CriaGeral();
  void CriaLiberacaoCredito();
  void CriaDespesasFinanceiras();
  void CriaValoresAplicados();
  void CriaOrdensPagamento();
  void HabilitaBotoesOrdensPagamento();
  // Reopens the assignments on the one whose id is given, when still there.
  void ReabreOrdensPagamentoEm(const Variant& id);
  void HabilitaBotoesValoresAplicados();
  void HabilitaBotoesDespesa();
  void ReabreTotaisMovimento(double idMovimento);
  void LigaPesquisas();
  void TravaCamposDoContrato(bool trava);
  void RecusaNaLiberacao(const std::string& mensagem, TWinControl* controle);
  TDataSource* empresa_ = nullptr;

  // "Deságio".
  struct Desagio;
  std::unique_ptr<Desagio> desagio_;
  void CriaDesagio();
  void DefineArquivoJuros();
  void ReabreDesagio();
  void Q_DesagioAfterOpen();
  void CalculaDesagio();
  std::vector<std::string> VariaveisFormula() const;
  void DefineNomePlanilha(sheet::Workbook& planilha, int folha, std::string_view nome,
                          std::string_view coluna, int linha, int colunaRotulo,
                          std::string_view formula, double valor);
  void PreparaPlanilhaJuros(sheet::Workbook& planilha);
  void CarregaVariaveisFormula(sheet::Workbook& planilha, TQuery& desagio);
};

}  // namespace zumar
