#pragma once

#include <memory>
#include <string>

#include "framework/Forms/C_DetailGrid2.h"
#include "platform/base/CheckDocument.h"

// TF_Titulo_Pagar_Detalhe: the record of one payable title, the current row
// of the payable list's Q_TituloPagar, which it edits in place; its save
// posts the row (the list's rules check it) and applies it through the
// list's update object.
//
// One form, one header: every component, dataset, update object, menu and
// member that the screen's concerns use is declared here, and the concerns
// live in their own files: the record and its life (U_Titulo_Pagar_Detalhe
// .cpp), the components (…_Componentes.cpp), field states (…_Estados.cpp),
// header lookups (…_Pesquisas.cpp), values and currency (…_Valores.cpp),
// the origin, the history tabs, links and refresh, cost lines, occurrences,
// attachments and modality rows.
//
// Ownership: created and released by the payable list; owns its components
// and queries, never the list's query. Thread use: the UI thread. Errors: a
// refused value shows its message and ends in a silent abort (EAbort) with
// the focus on the edit; database errors propagate (TF_DetailGrid2).

namespace zumar {

class TQuery;
class TDataSet;
class TDataSource;
class TUpdateSQL;
class TLabel;
class TDBText;
class TDBEdit;
class TDBMemo;
class TDBComboBox;
class TDBDateEdit;
class TDBRadioGroup;
class TDBGrid;
class TEdit;
class TGroupBox;
class TPageControl;
class TTabSheet;
class TToolButton;
class TcxGrid;
class TcxGridDBTableView;
class TColumn;
namespace report {
class Report;
}

class TF_Titulo_Pagar_Detalhe : public TF_DetailGrid2 {
 public:
  explicit TF_Titulo_Pagar_Detalhe(TComponent* AOwner);
  ~TF_Titulo_Pagar_Detalhe() override;

  // ---- Header (Panel1): key, company, billing place, species, supplier,
  // origin, contract and enrolment.
  TPanel* Panel1;
  TDBText* DBText1;   // SEQUENCIAL_TITULO_PAGAR
  TDBEdit* DBEdit20;  // CODIGO_EMPRESA
  TSpeedButton* b_Empresa;
  TDBText* DBText2;   // RAZAO_SOCIAL_EMPRESA
  TDBEdit* DBEdit13;  // CODIGO_EMPRESA_LOCAL
  TSpeedButton* B_Local;
  TDBText* DBText16;  // RAZAO_SOCIAL_LOCAL
  TDBEdit* DBEdit15;  // CODIGO_ESPECIE
  TSpeedButton* B_Especie;
  TDBText* DBText3;  // DESCRICAO_ESPECIE_TITULO
  TDBEdit* DBEdit2;  // CODIGO_FORNECEDOR
  TSpeedButton* b_Fornecedor;
  TDBText* DBText4;          // RAZAO_SOCIAL_FORNECEDOR
  TDBText* DBText25;         // CGC_FORNECEDOR
  TDBRadioGroup* RG_Origem;  // ORIGEM
  TLabel* Label32;           // beside the entry-note origins
  TDBEdit* DBEdit18;         // ID_CONTRATO
  TSpeedButton* B_Contrato;
  TLabel* lblDocumento;    // "Documento"
  TLabel* Label40;         // "Contrato"
  TDBEdit* dbdtDocumento;  // DOCUMENTO
  TSpeedButton* b_Matricula;

  TPageControl* PageControl1;

  // ---- "Documento" (TabSheet1): number, dates, value, currency, charges,
  // discount, bank, fee, net value, exchange closing, users, observations.
  TTabSheet* TabSheet1;
  TDBEdit* DBEdit1;          // NUMERO_TITULO
  TLabel* Label6;            // "Emissão" or "Movimento"
  TDBDateEdit* DBDateEdit1;  // DATA_EMISSAO
  TDBDateEdit* DBDateEdit2;  // DATA_VENCIMENTO_ORIGINAL
  TDBDateEdit* DBDateEdit3;  // DATA_VENCIMENTO
  TDBEdit* DBEdit7;          // VALOR
  TDBEdit* DBEdit4;          // CODIGO_INDICE
  TSpeedButton* b_indice;
  TDBText* DBText5;   // DESCRICAO_INDICE
  TLabel* Label45;    // "Cotação Dia"
  TDBText* DBText28;  // COTACAO_DIA
  TDBText* DBText32;
  TDBEdit* DBEdit8;            // MULTA
  TDBEdit* dbMultaPerc;        // JUROS_MULTA
  TDBEdit* DBEdit9;            // MORA_DIARIA
  TDBEdit* dbMoraPerc;         // JUROS_MORA
  TDBEdit* DBEdit12;           // VALOR_JUROS
  TDBEdit* DBEdit14;           // DESPESAS
  TDBEdit* AdrockDBCalcEdit4;  // DESCONTO
  TDBComboBox* DBComboBox1;    // DESC_TIPO_DESCONTO
  TDBDateEdit* DBDateEdit4;    // DATA_DESCONTO
  TDBEdit* DBEdit16;           // DESCONTO_DIARIO
  TDBText* DBText26;           // ABATIMENTO
  TDBEdit* dbEdtTaxaBoleto;    // TAXA_BOLETO
  TDBEdit* DBEdit11;           // NUMERO_TITULO_BANCO
  TDBEdit* DBEdit10;           // CODIGO_BANCO
  TSpeedButton* b_Banco;
  TDBText* DBText6;  // NOME_BANCO
  TDBText* DBText7;  // VALOR_LIQUIDO
  TPanel* pnlFechamentoCambio;
  TDBDateEdit* cxDBDateEdit1;  // DATA_FECHAMENTO_CAMBIO
  TDBEdit* DBEdit3;            // VALOR_FECHAMENTO_CAMBIO
  TGroupBox* gbUsuarios;       // "Usuários"
  TDBText* DBText18;           // USUARIO_CRIACAO
  TDBText* DBText19;           // DATA_CRIACAO
  TDBText* DBText20;           // USUARIO_VISTO
  TDBText* DBText21;           // DATA_VISTO
  TDBText* DBText22;           // USUARIO_APROVACAO
  TDBText* DBText23;           // DATA_APROVACAO
  TDBText* DBText24;           // USUARIO_REDIRECIONAMENTO
  TDBText* DBText29;           // DATA_HORA_REDIRECIONAMENTO
  TPageControl* pgcObservacao;
  TTabSheet* tbsObservacao;               // "Observação"
  TTabSheet* tbsObservacaoPagEletronico;  // "Observação Pagamento Eletrônico"
  TDBMemo* edmObservacao;                 // OBSERVACAO
  TDBMemo* edmObservacaoPagEletronico;    // OBSERVACAO_PAGFOR

  // ---- "Distribuição Financeira" (TabSheet2): cost lines and the
  // apportionment table.
  TTabSheet* TabSheet2;
  TPanel* Panel12;
  TEdit* Edit2;
  TSpeedButton* SpeedButton4;
  TLabel* Label44;
  TSpeedButton* SpeedButton5;
  TDBGrid* DBGrid2;
  TSpeedButton* b_adiciona;
  TSpeedButton* b_modifica;
  TSpeedButton* b_exclui;
  TQuery* Q_Custo_Titulo_Pagar;
  TDataSource* DS_Custo_Titulo_Pagar;
  TUpdateSQL* Upd_Custo_Titulo_Pagar;
  TQuery* Q_Total_Custo;
  TDataSource* DS_Total_Custo;
  TDBText* DBTextValorTitulo;  // "Valor Título"
  TDBText* DBTextDistribuido;  // "Distribuído"
  TLabel* LabelADistribuir;    // "A Distribuir"

  // ---- "Favorecido" (tbFavorecido).
  TTabSheet* tbFavorecido;
  TDBEdit* edtFavorecido;  // CODIGO_FAVORECIDO
  TSpeedButton* btnFavorecido;
  TDBText* dbtRazaoFavorecido;  // RAZAO_FAVORECIDO
  TLabel* lblCNPJ;              // "CNPJ" or "CPF"
  TDBEdit* dbtCGCFavorecido;    // CGC_FAVORECIDO
  TDBText* dbtBancoFav;         // BANCO_FAV
  TDBText* dbtAgenciaFav;       // CODIGO_AGENCIA_FAV
  TDBText* dbtContaFav;         // CONTA_CORRENTE_FAV
  TQuery* Q_Aux;

  // ---- "Modalidade Pagamento" (TabSheet4).
  TTabSheet* TabSheet4;
  TPanel* Panel7;
  TLabel* Label36;    // "Valor Carteira"
  TDBText* DBText17;  // VALOR_CARTEIRA
  TDBGrid* DBGrid3;
  TSpeedButton* SpeedButton1;
  TSpeedButton* SpeedButton2;
  TSpeedButton* SpeedButton3;
  TPopupMenu* PopupMenu3;
  TMenuItem* MenuItem1;
  TMenuItem* MenuItem2;
  TMenuItem* MenuItem3;
  TQuery* Q_Titulo_Modalidade;
  TDataSource* DS_Titulo_Modalidade;
  TUpdateSQL* Upd_Titulo_Modalidade;
  TQuery* Q_Total_Modalidade;
  TCheckCPF CheckCPF1;
  TCheckCGC CheckCGC1;

  // ---- "Histórico Pagamento" (TabSheet3).
  TTabSheet* TabSheet3;
  TDBGrid* DBGrid1;
  TPanel* Panel3;
  TPanel* pMoedaNacional;
  TPanel* pMoedaEstrangeira;
  TPanel* pCotacao;
  TPanel* pLegenda;
  TPanel* p_Total;
  TLabel* lbMoedaNacional;
  TLabel* lbMoedaEstrangeira;
  TLabel* LbNacional;
  TLabel* LbEstrangeira1;
  TLabel* LbEstrangeira2;
  TSpeedButton* b_imprimir;
  TPopupMenu* PopupMenu5;
  TMenuItem* MenuItem6;
  TQuery* Q_Baixa;
  TDataSource* DSQ_Baixa;
  TQuery* Q_Resumo;
  TDataSource* DS_Resumo;
  TQuery* Q_ConfigZumar;
  report::Report* RB_Relatorio;
  // The summary: its legend, the quotation column's heading, and the rows'
  // captions and values (national, quotation, foreign): the title's value,
  // its updated value, what was settled in each currency and the open amount.
  TLabel* lbLegenda;
  TLabel* lbLiquidacao;
  TLabel* lbEstorno;
  TLabel* lbCotacao;
  TLabel* lbOriginal;
  TDBText* dbtOriginal;
  TDBText* dbtOriginalCotacao;
  TDBText* dbtOriginalME;
  TLabel* lbAtualizado;
  TDBText* dbtAtualizado;
  TDBText* dbtAtualizadoCotacao;
  TDBText* dbtAtualizadoME;
  TDBText* dbtLiquidadoN;
  TDBText* dbtLiquidadoNME;
  TDBText* dbtLiquidado1;
  TDBText* dbtLiquidado1ME;
  TDBText* dbtLiquidado2;
  TDBText* dbtLiquidado2ME;
  TLabel* lbEmAberto;
  TDBText* dbtEmAberto;
  TDBText* dbtEmAbertoCotacao;
  TDBText* dbtEmAbertoME;

  // ---- "Ocorrências" (TabSheet5).
  TTabSheet* TabSheet5;
  TDBGrid* DBGrid4;
  TSpeedButton* b_add_ocorrencia;
  TSpeedButton* b_del_ocorrencia;
  TSpeedButton* b_ocorrencia;
  TPopupMenu* PopupMenu4;
  TMenuItem* Adiciona2;
  TMenuItem* Exclui2;
  TQuery* Q_HistoricoOcorrencia;
  TDataSource* DS_HistoricoOcorrencia;
  TUpdateSQL* Upd_HistoricoOcorrencia;

  // ---- "Anexos" (tabAnexos).
  TTabSheet* tabAnexos;
  TcxGrid* cxGridAnexos;
  TcxGridDBTableView* cxGridAnexosDBTV;
  TSpeedButton* B_AdicionaAnexos;
  TSpeedButton* B_ModificaAnexos;
  TSpeedButton* B_ExcluiAnexos;
  TPopupMenu* PopupMenu7;
  TQuery* Q_TituloPagarAnexos;
  TDataSource* DS_TituloPagarAnexos;
  TUpdateSQL* UPD_TituloPagarAnexos;

  // ---- "Nota Entrada" / "Compensação" (TabSheet6).
  TTabSheet* TabSheet6;
  TGroupBox* gbNotaEntrada;
  TcxGrid* cxGridNotaEntrada;
  TcxGridDBTableView* cxGridDBTableView2;
  TSpeedButton* SpeedButton6;
  TSpeedButton* B_AnexosNotaEntrada;
  TPopupMenu* PopupMenu6;
  TMenuItem* Vencimentos1;
  TGroupBox* gbTipoBaixa;
  TcxGrid* cxGridTipoBaixa;
  TcxGridDBTableView* cxGridDBTableView1;
  // The advance's totals (p_Total): "Valor Título", "Compensado",
  // "Ressarcido", "Saldo".
  TDBText* dbtTotalValor;
  TDBText* dbtTotalCompensado;
  TDBText* dbtTotalRessarcido;
  TDBText* dbtTotalSaldo;
  TQuery* Q_NotaEntrada;
  TDataSource* DS_NotaEntrada;
  TQuery* Q_Total;
  TDataSource* Ds_Total;
  TQuery* Q_TipoBaixa;
  TDataSource* DS_TipoBaixa;

  // ---- "Histórico Cancelamento PagFor" (TabSheet7).
  TTabSheet* TabSheet7;
  TDBGrid* DBGrid6;
  TQuery* Q_HistoricoCancelamentoPagFor;
  TDataSource* DTS_HistoricoCancelamentoPagFor;

  // ---- "Conversão" (tbs_Conversao).
  TTabSheet* tbs_Conversao;
  TDBGrid* dbg_Origem;
  TDBGrid* dbg_Destino;
  TDBText* txt_Conversao;
  TDBText* txt_Data;
  TDBText* txt_Valor;
  TQuery* Q_Conversao;
  TDataSource* ds_Conversao;
  TQuery* Q_ConversaoOrigem;
  TDataSource* ds_ConversaoOrigem;
  TQuery* Q_ConversaoDestino;
  TDataSource* ds_ConversaoDestino;

  // ---- "Títulos de Adiantamento" (tabTitulosAdiantamento).
  TTabSheet* tabTitulosAdiantamento;
  TDBGrid* DBGrid7;
  TDBText* dbtTotalPago;  // "Total Pago"
  TQuery* Q_TitulosAdiantamento;
  TDataSource* DS_TitulosAdiantamento;

  // ---- "Hist. Cancelamento Baixa" (tbHistoricoCancelamentoBaixa).
  TTabSheet* tbHistoricoCancelamentoBaixa;
  TDBGrid* dbgHistoricoCancelamento;
  TQuery* Q_HistoricoCancelamento;
  TDataSource* dsHistoricoCancelamento;

  // ---- Values of the record.
  TQuery* Q_Cotacao;
  TDataSource* DS_Cotacao;
  TQuery* Q_ValorAtualizado;

  // ---- Toolbar.
  TToolButton* ToolButton1;
  TSpeedButton* b_parcela;  // "G&erar Parcelas"

  // ---- Form fields.
  bool AtivaOuDesativa = false;
  int gerou_parcela = 0;
  bool altera_distribuicao = false;
  int plano_contas_unificado = 0;
  bool nao_gravou = false;
  bool aprovacao = false;

  // ---- The record and its life.
  // Binds the data-aware controls of the header and of the "Documento" and
  // "Favorecido" tabs to the list's record.
  void LigaLista(TDataSource& Titulo);
  void FormCreate(TObject* Sender);
  void FormDestroy(TObject* Sender);
  void FormShow(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);
  void B_GravaClick(TObject* Sender);
  void B_NovoClick(TObject* Sender);
  // Posts the title, applies and commits its cached update and puts it back
  // into edit; on a failure puts it into edit and raises again. Without an
  // open transaction it runs in one of its own, from the post to its COMMIT
  // (rolled back on a failure); inside one it joins it.
  void Gravar(TDataSet& Titulo);
  // The record's row is read again from the database.
  void AtualizaRegistroTitulo();

  // ---- Field states.
  void AtivaDesativaControle();
  void habilita_origem_previsao();
  // The origin "Outras Despesas" cannot be chosen when the title came from elsewhere.
  void desabilita_origem_avulso();
  void VerificaLocalCobranca();
  void HabilitaDataEmissao();
  // Whether the supplier-advance origin may be chosen: nothing grants it.
  bool AdiantamentoFornecedorDetalhe();

  // ---- Header lookups.
  void VerificaEmpresaPermitida(int CodigoEmpresa, TWinControl* Controle);
  void b_EmpresaClick(TObject* Sender);
  void B_LocalClick(TObject* Sender);
  void B_EspecieClick(TObject* Sender);
  void b_FornecedorClick(TObject* Sender);
  void b_BancoClick(TObject* Sender);
  void b_indiceClick(TObject* Sender);
  void btnFavorecidoClick(TObject* Sender);
  void DBEdit20Exit(TObject* Sender);
  void DBEdit13Exit(TObject* Sender);
  void DBEdit15Exit(TObject* Sender);
  void DBEdit2Exit(TObject* Sender);
  void DBEdit10Exit(TObject* Sender);
  void DBEdit1Exit(TObject* Sender);
  void edtFavorecidoExit(TObject* Sender);
  void EditKeyDown(TObject* Sender, TKey& Key, TShiftState Shift);
  void MascaraFavorecido(const std::string& TipoPessoa);

  // ---- Values, currency and net value.
  void Calcula_Valor_Liquido();
  double ValorLiquidoTitulo();
  void AtualizaFechamentoCambio();
  std::string BuscaCifraMoeda(double Codigo);
  double BuscaValorIndice(double Codigo);
  double ArredondaValor(int Decimais, double Valor);
  double TotalPagoSemModalidade();
  void DBEdit4Exit(TObject* Sender);
  void DBEdit7Exit(TObject* Sender);
  void dbMultaPercExit(TObject* Sender);
  void DBEdit8Exit(TObject* Sender);
  void dbMoraPercExit(TObject* Sender);
  void DBEdit9Exit(TObject* Sender);
  void DBEdit12Exit(TObject* Sender);
  void DBEdit16Exit(TObject* Sender);
  void AdrockDBCalcEdit4Exit(TObject* Sender);
  void DBComboBox1Exit(TObject* Sender);
  void dbEdtTaxaBoletoExit(TObject* Sender);
  void DBDateEdit2Exit(TObject* Sender);
  void DBDateEdit3Exit(TObject* Sender);
  void Q_CotacaoBeforeOpen(TDataSet& DataSet);

  // ---- Origin.
  // The origin buttons, "Acadêmico" only where the academic module is used.
  void CriaOrigens();
  void RG_OrigemEnter(TObject* Sender);
  void RG_OrigemExit(TObject* Sender);
  void RG_OrigemClick(TObject* Sender);
  void RG_OrigemChange(TObject* Sender);
  void B_ContratoClick(TObject* Sender);
  void b_MatriculaClick(TObject* Sender);
  void DBEdit18Exit(TObject* Sender);
  void DBEdit18KeyPress(TObject* Sender, TChar& Key);
  void DBEdit18KeyDown(TObject* Sender, TKey& Key, TShiftState Shift);
  void dbdtDocumentoKeyDown(TObject* Sender, TKey& Key, TShiftState Shift);

  // ---- History tabs.
  void MostraPaineisMoeda(bool Estrangeira);
  void b_imprimirClick(TObject* Sender);
  void MenuItem6Click(TObject* Sender);
  void SpeedButton6Click(TObject* Sender);
  void Vencimentos1Click(TObject* Sender);

  // ---- Links and refresh: installments, apportionment, tab changes.
  void b_parcelaClick(TObject* Sender);
  // Closing after installments were made: the list shown behind searches
  // again for the open titles of every company.
  void PesquisaListaNovamente();
  void PageControl1Change(TObject* Sender);
  void SpeedButton4Click(TObject* Sender);
  void Edit2Exit(TObject* Sender);
  void SpeedButton5Click(TObject* Sender);
  void Adiciona2Click(TObject* Sender);
  void Exclui2Click(TObject* Sender);
  // Rights on the cost lines for Acao 0 add, 1 alter, 2 delete: true, or the
  // refusal is shown and the caller's action aborted.
  bool VerificaPermissaoDistribuicao(int Acao);

  // ---- Cost lines.
  // The title's lines made from its entry invoice's cost, when the title has
  // none yet or its value changed; inside an open transaction they join it.
  void GeraCustoTituloPagar();
  // Aborts with its message when the species asks for a distribution and the
  // stored lines do not add up to the title's value.
  void Verifica_Rateio();
  // Reopens the cost lines of the title on the screen.
  void ReabreCustoTitulo();
  void b_adicionaClick(TObject* Sender);
  void b_modificaClick(TObject* Sender);
  void b_excluiClick(TObject* Sender);
  void Q_Custo_Titulo_PagarAfterOpen(TDataSet& DataSet);
  void Q_Custo_Titulo_PagarAfterInsert(TDataSet& DataSet);
  void Q_Custo_Titulo_PagarBeforePost(TDataSet& DataSet);
  void Q_Custo_Titulo_PagarAfterPost(TDataSet& DataSet);
  void Q_Custo_Titulo_PagarBeforeDelete(TDataSet& DataSet);
  void Q_Custo_Titulo_PagarAfterScroll(TDataSet& DataSet);
  void Q_Total_CustoAfterOpen(TDataSet& DataSet);

  // ---- Occurrences.
  void b_add_ocorrenciaClick(TObject* Sender);
  void b_del_ocorrenciaClick(TObject* Sender);
  void b_ocorrenciaClick(TObject* Sender);
  void DBGrid4CellClick(TColumn* Column);
  void Q_HistoricoOcorrenciaAfterInsert(TDataSet& DataSet);
  void Q_HistoricoOcorrenciaBeforePost(TDataSet& DataSet);
  void Q_HistoricoOcorrenciaAfterPost(TDataSet& DataSet);
  void Q_HistoricoOcorrenciaBeforeDelete(TDataSet& DataSet);

  // ---- Attachments.
  void tabAnexosShow(TObject* Sender);
  void B_AdicionaAnexosClick(TObject* Sender);
  void B_ModificaAnexosClick(TObject* Sender);
  void B_ExcluiAnexosClick(TObject* Sender);
  void B_AnexosNotaEntradaClick(TObject* Sender);
  void Q_TituloPagarAnexosAfterOpen(TDataSet& DataSet);
  void cxGridAnexosDBTVDblClick(TObject* Sender);
  void cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(TObject* Sender);
  void Q_TituloPagarAnexosAfterInsert(TDataSet& DataSet);
  void Q_TituloPagarAnexosBeforePost(TDataSet& DataSet);
  // Stores the file chosen in the attachment dialog with the row just written.
  void Q_TituloPagarAnexosAfterPost(TDataSet& DataSet);
  void Q_NotaEntradaAfterScroll(TDataSet& DataSet);

  // ---- Modality rows.
  void SpeedButton1Click(TObject* Sender);
  void SpeedButton2Click(TObject* Sender);
  void SpeedButton3Click(TObject* Sender);
  void DBGrid3DblClick(TObject* Sender);
  void Q_Titulo_ModalidadeAfterOpen(TDataSet& DataSet);
  void Q_Titulo_ModalidadeAfterInsert(TDataSet& DataSet);
  void Q_Titulo_ModalidadeBeforePost(TDataSet& DataSet);

 private:
  // FormShow, one member per step, in this order.
  void MostraObservacao();              // 1
  void LayoutNotaEntrada();             // 2
  void GuardaSqlBaixa();                // 3
  void RotuloMovimento();               // 4
  void PrimeiroCampo(TObject* Sender);  // 5
  void LePlanoContasUnificado();        // 6
  void LigaRegistro();                  // 7
  void FormatosValores();               // 8
  void PaineisMoeda();                  // 9
  void ReabreConsultas();               // 10
  void OrigemPadrao();                  // 11
  void AvisaPedidoCheque();             // 12
  void EstadosIniciais();               // 13
  void PainelRateio();                  // 14
  void EstadosOrigem();                 // 15
  void AbasConversaoAdiantamento();     // 16
  void EstadosFinais();                 // 17
  void ReabreHistoricoCancelamento();   // 18

  void CriaComponentes();
  void LigaEventos();
  // The modality rows' statements, grid, buttons and dialog.
  void CriaModalidades();
  void ReabreModalidades();
  // What the stored modality rows already cover (Q_Total_Modalidade reopened).
  double ValorComprometidoModalidades();
  void LigaCustos();
  // The history queries' texts, parameters and display formats, the
  // summary's values and the history commands.
  void LigaHistorico();
  // The summary's currency headings and foreign rows (showing, step 9).
  void LegendasMoeda();
  void LigaEmAberto();
  TDataSource* FonteTitulo() const;
  // The bands of the printed history.
  void MontaRelatorio();
  // The columns, headings and footers of the history tabs' grids.
  void MontaGradesHistorico();
  // The summary's legend, columns and rows below the history grid.
  void MontaResumo();
  // The occurrence list's statements, grid, buttons and dialog.
  void CriaOcorrencias();
  void ReabreOcorrencias();
  // The attachment list's statements, view, buttons, menu and dialog.
  void CriaAnexos();
  void ReabreAnexos();

  int oldOrigem = 0;
  std::string sql_baixa;
  // While the screen is being shown: the showing stores nothing.
  bool mostrando_ = false;

  struct Dados;
  std::unique_ptr<Dados> dados_;
};

}  // namespace zumar
