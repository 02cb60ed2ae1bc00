/*
 * Declares the dialog as one class whose public control pointers are shared by handlers spread
 * over several sources. The controls are created first and wired next, each showing picks the tab
 * and the field state for the row, and a save runs the checks that can refuse it. The row itself
 * is reached through the inherited MainTable, so handlers pass values on through its columns and
 * through a few working members such as codigo_lido. Wiring has to follow creation, because it
 * works on the controls that exist at that moment.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/Forms/C_DetailGrid2.h"

// TF_Titulo_Pagar_Detalhe_Modalidade ("Modalidade de Pagamento"): edits one
// payment modality of a payable, a row of the payable detail's modality
// dataset, which the detail hands over through the base protocol
// (NovoRegistro, AlteraRegistro, ExcluiRegistro). One tab per paying bank,
// each with one page per kind of launch form; only the tab of the row's bank
// is shown, and what the tab shows and enables follows the bank, the launch
// form and, for Bradesco, the bank's layout.
//
// Every component the dialog's handlers name is declared here once and
// created, named and placed by the constructor; the field-state tables name
// controls by these names. Handlers live in one file per concern.
//
// Ownership: created once by the payable detail and owned by it; never owns
// MainTable nor the payable row it reads. Thread use: the UI thread. Errors:
// refusals show their message and end with a silent abort; a failed save
// rolls back whole and leaves the row in edit (base behaviour).

namespace zumar {

// Names are enough here because the class holds only pointers and references to these types. A
// source that calls their methods or casts to them includes the control's own header, as the
// tribute routines do with DBCtrls.h and StdCtrls.h. TPanel and TSpeedButton are not named here,
// so the included framework header has to supply them.
class TQuery;
class TDataSet;
class TDataSource;
class TUpdateSQL;
class TLabel;
class TEdit;
class TDBEdit;
class TDBText;
class TDBMemo;
class TDBComboBox;
class TDBLookupComboBox;
class TDBRadioGroup;
class TDBDateEdit;
class TDBCtrlGrid;
class TRadioGroup;
class TPageControl;
class TTabSheet;
class TComLed;
class TcxDBMemo;
class TcxDBRadioGroup;
class TcxDBCheckBox;
namespace modalidades {
struct EstadoBanco;
}  // namespace modalidades
namespace serial {
// Held by unique_ptr below: the class can be declared without their definitions, but the source
// that defines its constructor and destructor needs them complete.
class SerialPort;
class DataPacket;
}  // namespace serial

// Recusa ends an action by an exception, so the code after a check in a handler runs only if the
// data was accepted. MainTable comes from the base and can be null: the tribute check then takes
// the contributor's kind as blank. Apart from the reader's two objects and dados_, the pointers
// here are plain ones, which free nothing by themselves when the dialog goes.
class TF_Titulo_Pagar_Detalhe_Modalidade : public TF_DetailGrid2 {
 public:
  // AOwner frees the dialog by the usual component ownership. The controls in turn must be owned
  // by the dialog, since LigaTributos and the tribute checks find them through ComponentCount and
  // Components, which list only owned components.
  explicit TF_Titulo_Pagar_Detalhe_Modalidade(TComponent* AOwner);
  // Has to be defined in a source where SerialPort, DataPacket and Dados are complete, because the
  // unique_ptr members delete them there; a default body in this header would not compile while
  // they are only named.
  ~TF_Titulo_Pagar_Detalhe_Modalidade() override;

  // TDBComboBox
  TDBComboBox* DBCBFormaLancamentoBradesco = nullptr;
  TDBComboBox* DBComboBox1 = nullptr;
  TDBComboBox* DBComboBox2 = nullptr;
  TDBComboBox* dbFormaLancamento = nullptr;
  TDBComboBox* dbFormaLancamentoCtb = nullptr;
  TDBComboBox* dbFormaLancamentoItau = nullptr;
  TDBComboBox* dbFormaLancamentoReal = nullptr;
  TDBComboBox* dbFormaLancamentoSantander = nullptr;
  TDBComboBox* dbFormaLancamentoUnb = nullptr;
  // TDBCtrlGrid
  TDBCtrlGrid* dbCtrlGrdCtb = nullptr;
  TDBCtrlGrid* dbCtrlGrdUnb = nullptr;
  TDBCtrlGrid* DBCtrlGrid1 = nullptr;
  TDBCtrlGrid* DBCtrlGrid10 = nullptr;
  TDBCtrlGrid* DBCtrlGrid2 = nullptr;
  TDBCtrlGrid* DBCtrlGrid3 = nullptr;
  TDBCtrlGrid* DBCtrlGrid4 = nullptr;
  TDBCtrlGrid* DBCtrlGrid5 = nullptr;
  TDBCtrlGrid* DBCtrlGrid6 = nullptr;
  TDBCtrlGrid* DBCtrlGrid7 = nullptr;
  TDBCtrlGrid* DBCtrlGrid8 = nullptr;
  TDBCtrlGrid* DBCtrlGrid9 = nullptr;
  TDBCtrlGrid* grdSafraCodigoBarras = nullptr;
  // TDBDateEdit
  TDBDateEdit* AdrockDBDateTimeEdit1 = nullptr;
  TDBDateEdit* AdrockDBDateTimeEdit4 = nullptr;
  // TDBEdit
  TDBEdit* dbAgFornBB = nullptr;
  // A data-aware edit hands a typed text to its column only when it is left or the record is
  // updated. ConfereEdit looks at Text() and not at the field, so at a save it judges what the
  // person sees, even in the edit that still has the focus.
  TDBEdit* dbAgFornBradesco = nullptr;
  TDBEdit* dbAgFornItau = nullptr;
  TDBEdit* dbCcFornBB = nullptr;
  TDBEdit* dbCcFornBradesco = nullptr;
  TDBEdit* dbCcFornItau = nullptr;
  TDBEdit* dbCcFornReal = nullptr;
  TDBEdit* dbDigAgFornBB = nullptr;
  TDBEdit* dbDigAgFornBradesco = nullptr;
  TDBEdit* dbDigAgFornItau = nullptr;
  TDBEdit* dbDigCcFornBB = nullptr;
  TDBEdit* dbDigCcFornBradesco = nullptr;
  TDBEdit* dbDigCcFornItau = nullptr;
  TDBEdit* dbDigCcFornReal = nullptr;
  TDBEdit* dbeCampoBoletoBB = nullptr;
  TDBEdit* dbeCampoBoletoBrd = nullptr;
  TDBEdit* dbeCampoBoletoHSBC = nullptr;
  TDBEdit* dbeCampoBoletoItau = nullptr;
  TDBEdit* dbeCampoBoletoReal = nullptr;
  TDBEdit* dbeCampoBoletoSantander = nullptr;
  TDBEdit* dbeCampoBoletouCtb = nullptr;
  TDBEdit* dbeCampoBoletoUnb = nullptr;
  TDBEdit* dbeCodBancoForn = nullptr;
  TDBEdit* dbeCodBancoFornBradesco = nullptr;
  TDBEdit* dbeCodBancoFornCtb = nullptr;
  TDBEdit* dbeCodBancoFornItau = nullptr;
  TDBEdit* dbeCodBancoFornReal = nullptr;
  TDBEdit* dbeCodBancoFornSantander = nullptr;
  TDBEdit* dbeCodBancoFornUnb = nullptr;
  TDBEdit* dbeCodReceitaUnb = nullptr;
  TDBEdit* DBEdit1 = nullptr;
  TDBEdit* DBEdit10 = nullptr;
  TDBEdit* DBEdit11 = nullptr;
  TDBEdit* DBEdit115 = nullptr;
  TDBEdit* DBEdit13 = nullptr;
  TDBEdit* DBEdit156 = nullptr;
  TDBEdit* DBEdit157 = nullptr;
  TDBEdit* DBEdit184 = nullptr;
  TDBEdit* DBEdit189 = nullptr;
  TDBEdit* DBEdit19 = nullptr;
  TDBEdit* DBEdit2 = nullptr;
  TDBEdit* DBEdit26 = nullptr;
  TDBEdit* DBEdit3 = nullptr;
  TDBEdit* DBEdit32 = nullptr;
  TDBEdit* DBEdit4 = nullptr;
  TDBEdit* DBEdit5 = nullptr;
  TDBEdit* DBEdit6 = nullptr;
  TDBEdit* DBEdit7 = nullptr;
  TDBEdit* DBEdit8 = nullptr;
  TDBEdit* DBEdit9 = nullptr;
  // LigaTributos does not know the period edits by their members: it takes every TDBEdit whose
  // DataField is EXERCICIO or ID_CONTRIBUINTE. An edit on a new page gets the check once it is
  // bound to one of these columns, and the comparison is exact, so a column name in another case
  // would leave the edit out.
  TDBEdit* DBEditExercicioSicoob = nullptr;
  TDBEdit* DBEdtCodBancoFornSicoob = nullptr;
  TDBEdit* DBEdTipoCodBarSicoob = nullptr;
  TDBEdit* dbeFilialCitiBank = nullptr;
  TDBEdit* dbeReferenciaTributo = nullptr;
  TDBEdit* dbeReferenciaTributoSantander = nullptr;
  TDBEdit* dbeReferenciaTributoUnb = nullptr;
  TDBEdit* dbeTipoDocUnb = nullptr;
  // An input edit like dbeCodBancoFornBradesco and its kind, in spite of a prefix that recalls
  // TDBText. Bradesco, Ctb, Itau, Real, Santander and Unb have one of each, so check which of the
  // two a page holds before changing either.
  TDBEdit* dbtCodBancoFornBB = nullptr;
  TDBEdit* dbtCodBancoFornBradesco = nullptr;
  TDBEdit* dbtCodBancoFornCtb = nullptr;
  TDBEdit* dbtCodBancoFornItau = nullptr;
  TDBEdit* dbtCodBancoFornReal = nullptr;
  TDBEdit* dbtCodBancoFornSantander = nullptr;
  TDBEdit* dbtCodBancoFornUnb = nullptr;
  TDBEdit* dbtCodigoPagamentoBradesco = nullptr;
  TDBEdit* dbtCodigoPagamentoItau = nullptr;
  TDBEdit* dbtTipoCodBar = nullptr;
  TDBEdit* dbtTipoCodBarBB = nullptr;
  TDBEdit* dbtTipoCodBarBradesco = nullptr;
  TDBEdit* dbtTipoCodBarCtb = nullptr;
  TDBEdit* dbtTipoCodBarHSBC = nullptr;
  TDBEdit* dbtTipoCodBarItau = nullptr;
  TDBEdit* dbtTipoCodBarReal = nullptr;
  TDBEdit* dbtTipoCodBarSantander = nullptr;
  TDBEdit* dbtTipoCodBarUnb = nullptr;
  TDBEdit* edBanco = nullptr;
  TDBEdit* Edt_CodigoPagamentoSicoob = nullptr;
  TDBEdit* edtBanrisulAgenciaFornecedor = nullptr;
  TDBEdit* edtBanrisulBancoFornecedor = nullptr;
  TDBEdit* edtBanrisulBancoFornecedorTT = nullptr;
  // Bound to a column, while edtBanrisulCodBarraTT is a plain TEdit; Safra and Sofisa have the
  // same pair. The names differ only by Campo, and text put in the plain one does not reach the
  // row by itself.
  TDBEdit* edtBanrisulCampoCodBarraTT = nullptr;
  TDBEdit* edtBanrisulContaCorrenteFornecedor = nullptr;
  TDBEdit* edtBanrisulDigitoAgenciaFornecedor = nullptr;
  TDBEdit* edtBanrisulDigitoContaCorrenteFornecedor = nullptr;
  TDBEdit* edtBanrisulFavorecido = nullptr;
  TDBEdit* edtBanrisulTipoCodBarraTT = nullptr;
  TDBEdit* edtBanrisulTributoCodPagamento = nullptr;
  TDBEdit* edtBanrisulTributoNumeroReferencia = nullptr;
  TDBEdit* EdtCodBarraBanrisulCtaTriComCodigoBarra = nullptr;
  TDBEdit* edtCodBarraBradescoCtaTriComCodigoBarra = nullptr;
  TDBEdit* edtCodBarraSantanderCtaTriComCodigoBarra = nullptr;
  TDBEdit* EdtCodBarraSicoobCtaTriComCodigoBarra = nullptr;
  TDBEdit* EdtCodBarraSofisaCtaTriComCodigoBarra = nullptr;
  TDBEdit* edtDataVencimentoBanrisulCtaTriComCodigoBarra = nullptr;
  // There is no bank in this name or in edtValorCtaTriComCodigoBarra, although the bar-code and
  // line edits with the same ending name Bradesco. Banrisul, Santander, Sicoob and Sofisa name
  // theirs in both edits.
  TDBEdit* edtDataVencimentoCtaTriComCodigoBarra = nullptr;
  TDBEdit* edtDataVencimentoSantanderCtaTriComCodigoBarra = nullptr;
  TDBEdit* EdtDataVencimentoSicoobCtaTriComCodigoBarra = nullptr;
  TDBEdit* EdtDataVencimentoSofisaCtaTriComCodigoBarra = nullptr;
  TDBEdit* edtExercicioBanrisul = nullptr;
  TDBEdit* edtExercicioSofisa = nullptr;
  // For Banrisul the first piece is spelled Edt and the next three edt, while Sicoob and Sofisa
  // use Edt for all four. C++ tells the two apart, so the member names cannot be built from one
  // pattern per bank. The field-state tables name controls too, so a rename has to reach them as
  // well.
  TDBEdit* EdtLinDig1BanrisulCtaTriComCodigoBarra = nullptr;
  TDBEdit* edtLinDig1BradescoCtaTriComCodigoBarra = nullptr;
  TDBEdit* edtLinDig1SantanderCtaTriComCodigoBarra = nullptr;
  TDBEdit* EdtLinDig1SicoobCtaTriComCodigoBarra = nullptr;
  TDBEdit* EdtLinDig1SofisaCtaTriComCodigoBarra = nullptr;
  TDBEdit* edtLinDig2BanrisulCtaTriComCodigoBarra = nullptr;
  TDBEdit* edtLinDig2BradescoCtaTriComCodigoBarra = nullptr;
  TDBEdit* edtLinDig2SantanderCtaTriComCodigoBarra = nullptr;
  TDBEdit* EdtLinDig2SicoobCtaTriComCodigoBarra = nullptr;
  TDBEdit* EdtLinDig2SofisaCtaTriComCodigoBarra = nullptr;
  TDBEdit* edtLinDig3BanrisulCtaTriComCodigoBarra = nullptr;
  TDBEdit* edtLinDig3BradescoCtaTriComCodigoBarra = nullptr;
  TDBEdit* edtLinDig3SantanderCtaTriComCodigoBarra = nullptr;
  TDBEdit* EdtLinDig3SicoobCtaTriComCodigoBarra = nullptr;
  TDBEdit* EdtLinDig3SofisaCtaTriComCodigoBarra = nullptr;
  TDBEdit* edtLinDig4BanrisulCtaTriComCodigoBarra = nullptr;
  TDBEdit* edtLinDig4BradescoCtaTriComCodigoBarra = nullptr;
  TDBEdit* edtLinDig4SantanderCtaTriComCodigoBarra = nullptr;
  TDBEdit* EdtLinDig4SicoobCtaTriComCodigoBarra = nullptr;
  TDBEdit* EdtLinDig4SofisaCtaTriComCodigoBarra = nullptr;
  TDBEdit* edtSafraBancoFornecedor = nullptr;
  TDBEdit* edtSafraBancoFornecedorTT = nullptr;
  TDBEdit* edtSafraCampoCodBarraTT = nullptr;
  TDBEdit* edtSafraFavorecido = nullptr;
  TDBEdit* edtSafraTipoCodBarraTT = nullptr;
  TDBEdit* edtSofisaBancoFornecedor = nullptr;
  TDBEdit* edtSofisaBancoFornecedorTT = nullptr;
  TDBEdit* edtSofisaCampoCodBarraTT = nullptr;
  TDBEdit* edtSofisaFavorecido = nullptr;
  TDBEdit* edtSofisaTipoCodBarraTT = nullptr;
  TDBEdit* edtSofisaTributoCodPagamento = nullptr;
  TDBEdit* edtSofisaTributoNumeroReferencia = nullptr;
  TDBEdit* edtValorBanrisulCtaTriComCodigoBarra = nullptr;
  TDBEdit* edtValorCtaTriComCodigoBarra = nullptr;
  TDBEdit* edtValorSantanderCtaTriComCodigoBarra = nullptr;
  TDBEdit* edtValorSicoobCtaTriComCodigoBarra = nullptr;
  TDBEdit* edtValorSofisaCtaTriComCodigoBarra = nullptr;
  // TDBLookupComboBox
  TDBLookupComboBox* cmbBanrisulModalidade = nullptr;
  TDBLookupComboBox* cmbSafraModalidade = nullptr;
  TDBLookupComboBox* cmbSofisaModalidade = nullptr;
  TDBLookupComboBox* DBLkC_ModalidadeSicoob = nullptr;
  // TDBMemo
  TDBMemo* DBM_chave_pix = nullptr;
  TDBMemo* DBM_pix_qrcode = nullptr;
  // TDBRadioGroup
  TDBRadioGroup* AdrockDBRadioGroup1 = nullptr;
  TDBRadioGroup* AdrockDBRadioGroup12 = nullptr;
  TDBRadioGroup* AdrockDBRadioGroup16 = nullptr;
  TDBRadioGroup* AdrockDBRadioGroup6 = nullptr;
  TDBRadioGroup* rgCamaraCompensacaoBB = nullptr;
  TDBRadioGroup* rgCamaraCompensacaoReal = nullptr;
  TDBRadioGroup* rgCamaraCompensacaoSantander = nullptr;
  TDBRadioGroup* rgCamaraCompensacaoUnb = nullptr;
  TDBRadioGroup* rgpBanrisulCamaraCompensacao = nullptr;
  TDBRadioGroup* rgpSafraCamaraCompensacao = nullptr;
  TDBRadioGroup* rgpSofisaCamaraCompensacao = nullptr;
  TDBRadioGroup* rgSafraCodigoOcorrencia = nullptr;
  TDBRadioGroup* rgSafraCodigoOcorrenciaTT = nullptr;
  TDBRadioGroup* rgSafraTipoDocumento = nullptr;
  TDBRadioGroup* rgSafraTipoDocumentoTT = nullptr;
  TDBRadioGroup* rgTipoConta = nullptr;
  TDBRadioGroup* rgTipoPessoaBB = nullptr;
  TDBRadioGroup* rgTipoPessoaReal = nullptr;
  TDBRadioGroup* rgTipoServicoBB = nullptr;
  TDBRadioGroup* rgTipoServicoBradesco = nullptr;
  TDBRadioGroup* rgTipoServicoDupBB = nullptr;
  TDBRadioGroup* rgTipoServicoDupBradesco = nullptr;
  TDBRadioGroup* rgTipoServicoDupItau = nullptr;
  TDBRadioGroup* rgTipoServicoDupReal = nullptr;
  TDBRadioGroup* rgTipoServicoItau = nullptr;
  TDBRadioGroup* rgTipoServicoReal = nullptr;
  TDBRadioGroup* rgTipoServicoUnb = nullptr;
  // TDBText
  TDBText* DBText2 = nullptr;
  TDBText* DBText25 = nullptr;
  TDBText* DBText4 = nullptr;
  // One letter apart from edtBanrisulTributoCodPagamento: this is a TDBText, which only displays a
  // column, and the other is the TDBEdit that takes the input. Sofisa has the same pair.
  TDBText* ettBanrisulTributoCodPagamento = nullptr;
  TDBText* ettSofisaTributoCodPagamento = nullptr;
  // TEdit
  TEdit* ed_Codigo_Barra = nullptr;
  // A TDBEdit among plain edits: its text belongs to a column and is replaced when the row
  // changes, while the neighbours keep what was typed until code clears them.
  TDBEdit* Edit1 = nullptr;
  TEdit* edtBanrisulCodBarraTT = nullptr;
  // What is typed into these plain edits is not part of the row until it is decoded.
  // VerificaCodigoLido relies on codigo_lido to tell a decoded code from one that is only shown,
  // so code that changes such a text has to have it decoded again before a save.
  TEdit* edtCodBarBB = nullptr;
  TEdit* edtCodBarBradesco = nullptr;
  TEdit* edtCodBarCtb = nullptr;
  TEdit* edtCodBarHSBC = nullptr;
  TEdit* edtCodBarItau = nullptr;
  TEdit* EdtCodBarraSicoob = nullptr;
  TEdit* edtCodBarReal = nullptr;
  TEdit* edtCodBarSantander = nullptr;
  TEdit* edtCodBarUnb = nullptr;
  TEdit* edtSafraCodBarraTT = nullptr;
  TEdit* edtSofisaCodBarraTT = nullptr;
  // TLabel
  TLabel* Label17 = nullptr;
  TLabel* Label2 = nullptr;
  TLabel* Label20 = nullptr;
  TLabel* Label21 = nullptr;
  TLabel* Label230 = nullptr;
  TLabel* Label235 = nullptr;
  TLabel* Label263 = nullptr;
  TLabel* Label269 = nullptr;
  TLabel* Label296 = nullptr;
  TLabel* Label3 = nullptr;
  TLabel* Label310 = nullptr;
  TLabel* Label320 = nullptr;
  TLabel* Label45 = nullptr;
  TLabel* lb_Linha_Barra = nullptr;
  TLabel* lbbanco = nullptr;
  TLabel* lblAgFornBradesco = nullptr;
  TLabel* lblAgFornItau = nullptr;
  TLabel* lblBancoForn = nullptr;
  TLabel* LblBancoFornBanrisul = nullptr;
  TLabel* lblBancoFornBradesco = nullptr;
  TLabel* lblBancoFornCtb = nullptr;
  TLabel* lblBancoFornItau = nullptr;
  TLabel* lblBancoFornReal = nullptr;
  TLabel* LblBancoFornSafra = nullptr;
  TLabel* lblBancoFornSantander = nullptr;
  TLabel* LblBancoFornSicoob = nullptr;
  TLabel* LblBancoFornSofisa = nullptr;
  TLabel* lblBancoFornUnb = nullptr;
  TLabel* lblBanrisulCodBarras = nullptr;
  TLabel* lblBanrisulLeitorCodBarraDesativado = nullptr;
  TLabel* lblBanrisulTributoCodPagamento = nullptr;
  TLabel* lblBanrisulTributoNumeroReferencia = nullptr;
  TLabel* lblCodBarBB = nullptr;
  TLabel* lblCodBarBrasil = nullptr;
  TLabel* lblCodBarBrd = nullptr;
  TLabel* lblCodBarCtb = nullptr;
  TLabel* LblCodBarCtoSicoob = nullptr;
  TLabel* lblCodBarHSBC = nullptr;
  TLabel* lblCodBarItau = nullptr;
  TLabel* lblCodBarraCtb = nullptr;
  TLabel* lblCodBarraItau = nullptr;
  TLabel* lblCodBarraReal = nullptr;
  TLabel* lblCodBarraSantander = nullptr;
  TLabel* lblCodBarraUnb = nullptr;
  TLabel* lblCodBarReal = nullptr;
  TLabel* lblCodBarSantander = nullptr;
  TLabel* LblCodBarSicoob = nullptr;
  TLabel* lblCodBarUnb = nullptr;
  TLabel* lblContaFornBradesco = nullptr;
  TLabel* lblContaFornItau = nullptr;
  TLabel* lblDigAgFornBradesco = nullptr;
  TLabel* lblDigAgFornItau = nullptr;
  TLabel* lblDigContaFornBradesco = nullptr;
  TLabel* lblDigContaFornItau = nullptr;
  // A caption that begins with "Exercício" also sets a rule: the tribute check takes the pattern
  // from its parentheses. Under "(MMAAAA)" 022024 passes and 01022024 is refused; under
  // "(DDMMAAAA)" it is the other way round. A caption without a pattern is passed over, and if no
  // shown label gives one, the period is not checked.
  TLabel* lblExercicio = nullptr;
  // Only the first shown label with a pattern counts, in the order of Components, so two period
  // labels visible at once would have the edit checked against just one of them.
  TLabel* LblExercicioBanrisul = nullptr;
  TLabel* lblExercicioBB = nullptr;
  TLabel* lblExercicioBradesco = nullptr;
  TLabel* lblExercicioItau = nullptr;
  TLabel* lblExercicioSantander = nullptr;
  TLabel* LblExercicioSicoob = nullptr;
  TLabel* LblExercicioSofisa = nullptr;
  TLabel* lblExercicioUnb = nullptr;
  TLabel* lblFilialCitiBank = nullptr;
  TLabel* lblReferenciaTributo = nullptr;
  TLabel* lblReferenciaTributoSantander = nullptr;
  TLabel* lblReferenciaTributoUnb = nullptr;
  TLabel* lblSafraCodBarras = nullptr;
  TLabel* lblSafraLeitorCodBarraDesativado = nullptr;
  TLabel* lblSofisaCodBarras = nullptr;
  TLabel* lblSofisaLeitorCodBarraDesativado = nullptr;
  TLabel* lblSofisaTributoCodPagamento = nullptr;
  TLabel* lblSofisaTributoNumeroReferencia = nullptr;
  TLabel* lblTipoCodBar = nullptr;
  TLabel* lblTipoCodBarBB = nullptr;
  TLabel* lblTipoCodBarBradesco = nullptr;
  TLabel* lblTipoCodBarCtb = nullptr;
  TLabel* lblTipoCodBarHSBC = nullptr;
  TLabel* lblTipoCodBarItau = nullptr;
  TLabel* lblTipoCodBarReal = nullptr;
  TLabel* lblTipoCodBarSantander = nullptr;
  TLabel* lblTipoCodBarUnb = nullptr;
  TLabel* LblTipoCodigoBarraBanrisul = nullptr;
  TLabel* LblTipoCodigoBarraSafra = nullptr;
  TLabel* LblTipoCodigoBarraSicoob = nullptr;
  TLabel* LblTipoCodigoBarraSofisa = nullptr;
  // TPageControl
  TPageControl* PageControl1 = nullptr;
  // The active page decides what the tribute check can see. Mostrado climbs from a control through
  // each Parent() to the dialog, and one invisible page on the way hides the control. The
  // launch-form pages lie inside the bank tabs, so an edit counts only if it is on the active page
  // at both levels.
  TPageControl* PageControl2 = nullptr;
  TPageControl* PageControl3 = nullptr;
  TPageControl* pgcBanrisulTipoDocumentos = nullptr;
  TPageControl* pgcSafraTipoDocumentos = nullptr;
  TPageControl* PgCSicoob = nullptr;
  TPageControl* pgcSofisaTipoDocumentos = nullptr;
  TPageControl* pgFormaLancBB = nullptr;
  TPageControl* pgFormaLancBradesco = nullptr;
  TPageControl* pgFormaLancCtb = nullptr;
  TPageControl* pgFormaLancItau = nullptr;
  TPageControl* pgFormaLancReal = nullptr;
  TPageControl* pgFormaLancSantander = nullptr;
  TPageControl* pgFormaLancUnb = nullptr;
  // TPanel
  TPanel* P_PrincPix = nullptr;
  // Hiding a panel also takes its edits out of the check at the save: EditMostrado passes over an
  // EXERCICIO edit on a hidden panel, so a period that the current launch form does not show is
  // not judged.
  TPanel* Panel14 = nullptr;
  TPanel* PnlBanrisulFavorecido = nullptr;
  TPanel* pnlBanrisulPix = nullptr;
  TPanel* pnlCamaraCompensacaoSantander = nullptr;
  TPanel* pnlCodigoPagamento = nullptr;
  TPanel* pnlCodigoPagamentoBradesco = nullptr;
  TPanel* pnlDadosFavorecidoBB = nullptr;
  TPanel* pnlDadosFavorecidoBradesco = nullptr;
  TPanel* pnlDadosFavorecidoCtb = nullptr;
  TPanel* pnlDadosFavorecidoItau = nullptr;
  TPanel* pnlDadosFavorecidoReal = nullptr;
  TPanel* pnlDadosFavorecidoSantander = nullptr;
  TPanel* pnlDadosFavorecidoUnb = nullptr;
  TPanel* pnlDataExercicio = nullptr;
  TPanel* pnlDataExercicioBB = nullptr;
  TPanel* pnlDataExercicioBradesco = nullptr;
  TPanel* pnlDataExercicioItau = nullptr;
  TPanel* pnlDataExercicioSantander = nullptr;
  TPanel* pnlDataExercicioUnb = nullptr;
  TPanel* pnlDividaAtivaTributoBB = nullptr;
  TPanel* pnlDividaAtivaTributoBradesco = nullptr;
  TPanel* pnlDividaAtivaTributoItau = nullptr;
  TPanel* pnlDividaAtivaTributoReal = nullptr;
  TPanel* pnlDividaAtivaTributoSantander = nullptr;
  TPanel* pnlDividaAtivaTributoUnb = nullptr;
  TPanel* pnlFavorecidoBB = nullptr;
  TPanel* pnlFavorecidoBradesco = nullptr;
  TPanel* PnlFavorecidoCPF_CNPJSicoob = nullptr;
  TPanel* pnlFavorecidoCtb = nullptr;
  TPanel* pnlFavorecidoItau = nullptr;
  TPanel* pnlFavorecidoReal = nullptr;
  TPanel* pnlFavorecidoSantander = nullptr;
  TPanel* PnlFavorecidoSicoob = nullptr;
  TPanel* pnlFavorecidoUnb = nullptr;
  TPanel* pnlFGTSBB = nullptr;
  TPanel* pnlFGTSReal = nullptr;
  TPanel* pnlFGTSSantander = nullptr;
  TPanel* pnlFGTSUnb = nullptr;
  TPanel* pnlFilialCCCtb = nullptr;
  TPanel* pnlHonorarioBradesco = nullptr;
  TPanel* pnlHonorarioItau = nullptr;
  TPanel* pnlIeTributoBB = nullptr;
  TPanel* pnlIeTributoBradesco = nullptr;
  TPanel* pnlIeTributoItau = nullptr;
  TPanel* pnlIeTributoReal = nullptr;
  TPanel* pnlIeTributoSantander = nullptr;
  TPanel* pnlIeTributoUnb = nullptr;
  TPanel* pnlNumReferenciaBradesco = nullptr;
  TPanel* pnlNumReferenciaItau = nullptr;
  TPanel* pnlObservacao = nullptr;
  TPanel* pnlPagadorItau = nullptr;
  TPanel* pnlParcelaIpvaReal = nullptr;
  TPanel* pnlParcelaTributoBB = nullptr;
  TPanel* pnlParcelaTributoBradesco = nullptr;
  TPanel* pnlParcelaTributoItau = nullptr;
  TPanel* pnlParcelaTributoReal = nullptr;
  TPanel* pnlParcelaTributoSantander = nullptr;
  TPanel* pnlParcelaTributoUnb = nullptr;
  TPanel* pnlReceitaTributoBB = nullptr;
  TPanel* pnlReceitaTributoBradesco = nullptr;
  TPanel* pnlReceitaTributoItau = nullptr;
  TPanel* pnlReceitaTributoReal = nullptr;
  TPanel* pnlReceitaTributoSantander = nullptr;
  TPanel* pnlReceitaTributoUnb = nullptr;
  TPanel* pnlSafraCamaraCompensacao = nullptr;
  TPanel* PnlSafraFavorecido = nullptr;
  TPanel* pnlSofisaFavorecido = nullptr;
  TPanel* pnlTipoContaSantander = nullptr;
  TPanel* pnlTipoDocumentoTribUnb = nullptr;
  TPanel* pnlTipoServicoSantander = nullptr;
  TPanel* pnlTipoServicoTributoBB = nullptr;
  TPanel* pnlTipoServicoTributoBradesco = nullptr;
  TPanel* pnlTipoServicoTributoItau = nullptr;
  TPanel* pnlTipoServicoTributoReal = nullptr;
  TPanel* pnlTipoServicoTributoSantander = nullptr;
  TPanel* pnlTipoServicoTributoUnb = nullptr;
  TPanel* pnlTipoServPagBB = nullptr;
  TPanel* pnlValorOutrasEntidadesBB = nullptr;
  TPanel* pnlValorOutrasEntidadesBradesco = nullptr;
  TPanel* pnlValorOutrasEntidadesItau = nullptr;
  TPanel* pnlValorOutrasEntidadesReal = nullptr;
  TPanel* pnlValorOutrasEntidadesSantander = nullptr;
  TPanel* pnlValorOutrasEntidadesUnb = nullptr;
  // TRadioGroup
  TDBRadioGroup* AdrockRadioGroup2 = nullptr;
  // AdrockRadioGroup2 to AdrockRadioGroup5 are data-aware in spite of the heading above: their
  // choice is stored in a column.
  TDBRadioGroup* AdrockRadioGroup3 = nullptr;
  TDBRadioGroup* AdrockRadioGroup4 = nullptr;
  TDBRadioGroup* AdrockRadioGroup5 = nullptr;
  // The groups from here on have no column behind them, so moving to another row does not change
  // their choice; code has to set it.
  TRadioGroup* RdGTipoLayoutSicoob = nullptr;
  TRadioGroup* RdGTipoLayoutTributosBanrisul = nullptr;
  TRadioGroup* RdGTipoLayoutTributosSicoob = nullptr;
  TRadioGroup* RdGTipoLayoutTributosSofisa = nullptr;
  TRadioGroup* rg_Linha_Barra = nullptr;
  TRadioGroup* rgpBanrisulTipoLayout = nullptr;
  TRadioGroup* rgpSafraTipoLayout = nullptr;
  TRadioGroup* rgpSofisaTipoLayout = nullptr;
  TRadioGroup* rgTipoLayoutBB = nullptr;
  TRadioGroup* rgTipoLayoutBradesco = nullptr;
  TRadioGroup* rgTipoLayoutBradescoCtaTriComCodigoBarra = nullptr;
  TRadioGroup* rgTipoLayoutCtb = nullptr;
  TRadioGroup* rgTipoLayoutHSBC = nullptr;
  TRadioGroup* rgTipoLayoutItau = nullptr;
  TRadioGroup* rgTipoLayoutReal = nullptr;
  TRadioGroup* rgTipoLayoutSantander = nullptr;
  TRadioGroup* rgTipoLayoutSantanderCtaTriComCodigoBarra = nullptr;
  TRadioGroup* rgTipoLayoutUnb = nullptr;
  // TComLed
  TComLed* ComLed1 = nullptr;
  TComLed* ComLed10 = nullptr;
  TComLed* ComLed11 = nullptr;
  TComLed* ComLed12 = nullptr;
  TComLed* ComLed13 = nullptr;
  TComLed* ComLed14 = nullptr;
  TComLed* ComLed2 = nullptr;
  TComLed* ComLed3 = nullptr;
  TComLed* ComLed4 = nullptr;
  TComLed* ComLed5 = nullptr;
  TComLed* ComLed6 = nullptr;
  TComLed* ComLed7 = nullptr;
  TComLed* ComLed8 = nullptr;
  TComLed* ComLed9 = nullptr;
  TComLed* ComLedCtoSicoob = nullptr;
  TComLed* ComLedSicoob = nullptr;
  // TSpeedButton
  TSpeedButton* B_AtualizaCadForn = nullptr;
  // A speed button does not take the focus, so clicking one does not leave the edit being typed in
  // and the OnExit check of that edit does not run. The check at the save covers this case. A
  // handler that reads a column here can still find the value from before the typing.
  TSpeedButton* B_Banco_Pagfor = nullptr;
  TSpeedButton* B_Leitor = nullptr;
  TSpeedButton* btnApagaCodBarBB = nullptr;
  TSpeedButton* btnBanrisulBancoFornecedor = nullptr;
  TSpeedButton* btnBanrisulBancoTT = nullptr;
  TSpeedButton* btnBanrisulCodBarraLimpa = nullptr;
  TSpeedButton* btnBanrisulCodBrrasLimpaLinhaDigitavel = nullptr;
  TSpeedButton* btnBanrisulTipoCodigoBarra = nullptr;
  TSpeedButton* btnBanrisulTributoCodPagamento = nullptr;
  TSpeedButton* btnCadastraBancoSafra = nullptr;
  TSpeedButton* btnCodBarraSofisaCtaTriComCodigoBarra = nullptr;
  TSpeedButton* btnSafraBancoFornecedor = nullptr;
  TSpeedButton* btnSafraBancoTT = nullptr;
  TSpeedButton* btnSafraCodBarraLimpa = nullptr;
  TSpeedButton* btnSafraTipoCodigoBarra = nullptr;
  TSpeedButton* btnSofisaBancoFornecedor = nullptr;
  TSpeedButton* btnSofisaBancoTT = nullptr;
  TSpeedButton* btnSofisaCodBarraLimpa = nullptr;
  TSpeedButton* btnSofisaCodBrrasLimpaLinhaDigitavel = nullptr;
  TSpeedButton* btnSofisaTipoCodigoBarra = nullptr;
  TSpeedButton* btnSofisaTributoCodPagamento = nullptr;
  TSpeedButton* cadBanco = nullptr;
  TSpeedButton* psqBancoBB = nullptr;
  TSpeedButton* psqBancoBB1 = nullptr;
  TSpeedButton* psqBancoBradesco = nullptr;
  TSpeedButton* psqBancoBradesco1 = nullptr;
  TSpeedButton* psqBancoCtb = nullptr;
  TSpeedButton* psqBancoCtb1 = nullptr;
  TSpeedButton* psqBancoItau = nullptr;
  TSpeedButton* psqBancoItau1 = nullptr;
  TSpeedButton* psqBancoReal = nullptr;
  TSpeedButton* psqBancoReal1 = nullptr;
  TSpeedButton* psqBancoSantander = nullptr;
  TSpeedButton* psqBancoSantander1 = nullptr;
  TSpeedButton* psqBancoUnb = nullptr;
  TSpeedButton* psqBancoUnb1 = nullptr;
  TSpeedButton* psqCodigoPagamentoBradesco = nullptr;
  TSpeedButton* psqCodigoPagamentoItau = nullptr;
  TSpeedButton* psqCodPagGPSUnb = nullptr;
  TSpeedButton* psqFilialCitiBank = nullptr;
  TSpeedButton* psqTipoCodBar = nullptr;
  TSpeedButton* psqTipoCodBarBB = nullptr;
  TSpeedButton* psqTipoCodBarbradesco = nullptr;
  TSpeedButton* psqTipoCodBarCtb = nullptr;
  TSpeedButton* psqTipoCodBarHSBC = nullptr;
  TSpeedButton* psqTipoCodBarItau = nullptr;
  TSpeedButton* psqTipoCodBarReal = nullptr;
  TSpeedButton* psqTipoCodBarSantander = nullptr;
  TSpeedButton* psqTipoCodBarUnb = nullptr;
  TSpeedButton* psqTipoDocUnb = nullptr;
  TSpeedButton* SpBBancoFornSicoob = nullptr;
  TSpeedButton* SpBCodigoBarraSicoob = nullptr;
  TSpeedButton* SpBCodigoPagamentoSicoob = nullptr;
  TSpeedButton* SpBTipoCodigoBarraSicoob = nullptr;
  TSpeedButton* SpeedButton1 = nullptr;
  TSpeedButton* SpeedButton10 = nullptr;
  TSpeedButton* SpeedButton11 = nullptr;
  TSpeedButton* SpeedButton12 = nullptr;
  TSpeedButton* SpeedButton13 = nullptr;
  TSpeedButton* SpeedButton14 = nullptr;
  TSpeedButton* SpeedButton15 = nullptr;
  TSpeedButton* SpeedButton16 = nullptr;
  TSpeedButton* SpeedButton17 = nullptr;
  TSpeedButton* SpeedButton18 = nullptr;
  TSpeedButton* SpeedButton19 = nullptr;
  TSpeedButton* SpeedButton2 = nullptr;
  TSpeedButton* SpeedButton20 = nullptr;
  TSpeedButton* SpeedButton21 = nullptr;
  TSpeedButton* SpeedButton22 = nullptr;
  TSpeedButton* SpeedButton23 = nullptr;
  TSpeedButton* SpeedButton24 = nullptr;
  TSpeedButton* SpeedButton25 = nullptr;
  TSpeedButton* SpeedButton26 = nullptr;
  TSpeedButton* SpeedButton27 = nullptr;
  TSpeedButton* SpeedButton28 = nullptr;
  TSpeedButton* SpeedButton29 = nullptr;
  TSpeedButton* SpeedButton3 = nullptr;
  TSpeedButton* SpeedButton30 = nullptr;
  TSpeedButton* SpeedButton31 = nullptr;
  TSpeedButton* SpeedButton32 = nullptr;
  TSpeedButton* SpeedButton35 = nullptr;
  TSpeedButton* SpeedButton36 = nullptr;
  TSpeedButton* SpeedButton39 = nullptr;
  TSpeedButton* SpeedButton4 = nullptr;
  TSpeedButton* SpeedButton5 = nullptr;
  TSpeedButton* SpeedButton6 = nullptr;
  TSpeedButton* SpeedButton7 = nullptr;
  TSpeedButton* SpeedButton8 = nullptr;
  TSpeedButton* SpeedButton9 = nullptr;
  // TTabSheet
  TTabSheet* tabBanrisul = nullptr;
  // A sheet is the Parent of its controls and the child of its page control, and Mostrado depends
  // on this link. A control given the page control itself as Parent would count as shown whichever
  // sheet is active.
  TTabSheet* tabBanrisulContaCorrente = nullptr;
  TTabSheet* tabBanrisulContasTributosComCodigoBarras = nullptr;
  TTabSheet* tabBanrisulTributo = nullptr;
  TTabSheet* tabBanrisulTT = nullptr;
  TTabSheet* TabBradesco = nullptr;
  // Bradesco has two tabs, this one and TabBradesco, and leiaute_pagfor decides between them. The
  // bank's code alone therefore does not tell which controls are on the screen.
  TTabSheet* TabBradescoCNAB240 = nullptr;
  TTabSheet* TabBrasil = nullptr;
  TTabSheet* TabCitibank = nullptr;
  TTabSheet* TabContasTributosComCodigoBarras = nullptr;
  TTabSheet* TabContasTributosComCodigoBarrasSantander = nullptr;
  TTabSheet* TabCreditoCCBB = nullptr;
  TTabSheet* TabCreditoCCBradesco = nullptr;
  TTabSheet* TabCreditoCCCtb = nullptr;
  TTabSheet* TabCreditoCCItau = nullptr;
  TTabSheet* TabCreditoCCReal = nullptr;
  TTabSheet* TabCreditoCCSantander = nullptr;
  TTabSheet* TabCreditoCCUnb = nullptr;
  TTabSheet* TabDDA = nullptr;
  TTabSheet* TabDupBancariaBB = nullptr;
  TTabSheet* TabDupBancariaBradesco = nullptr;
  TTabSheet* TabDupBancariaCtb = nullptr;
  TTabSheet* TabDupBancariaItau = nullptr;
  TTabSheet* TabDupBancariaReal = nullptr;
  TTabSheet* TabDupBancariaSantander = nullptr;
  TTabSheet* TabDupBancariaUnb = nullptr;
  TTabSheet* TabHSBC = nullptr;
  TTabSheet* TabIpvaBradeco = nullptr;
  TTabSheet* TabIpvaItau = nullptr;
  TTabSheet* TabIpvaReal = nullptr;
  TTabSheet* TabIpvaSantander = nullptr;
  TTabSheet* TabItau = nullptr;
  TTabSheet* TabPix = nullptr;
  TTabSheet* TabReal = nullptr;
  TTabSheet* tabSafra = nullptr;
  TTabSheet* tabSafraContaCorrente = nullptr;
  TTabSheet* tabSafraTitulo = nullptr;
  TTabSheet* TabSantander = nullptr;
  TTabSheet* TabSheet1 = nullptr;
  TTabSheet* TabSheet2 = nullptr;
  TTabSheet* TabSheet_cc = nullptr;
  TTabSheet* TabSheet_ChequeOp = nullptr;
  TTabSheet* TabSheet_doc = nullptr;
  TTabSheet* TabSheet_terceiro = nullptr;
  TTabSheet* tabSofisa = nullptr;
  TTabSheet* tabSofisaContaCorrente = nullptr;
  TTabSheet* tabSofisaContasTributosComCodigoBarras = nullptr;
  TTabSheet* tabSofisaPIX = nullptr;
  TTabSheet* tabSofisaTributo = nullptr;
  TTabSheet* tabSofisaTT = nullptr;
  TTabSheet* TabTributoBB = nullptr;
  TTabSheet* TabTributoBradesco = nullptr;
  TTabSheet* TabTributoItau = nullptr;
  TTabSheet* TabTributoReal = nullptr;
  TTabSheet* TabTributoSantander = nullptr;
  TTabSheet* TabTributoUnb = nullptr;
  TTabSheet* TabUnibanco = nullptr;
  TTabSheet* tbPIX = nullptr;
  TTabSheet* TbSContasTributosComCodigoBarrasSicoob = nullptr;
  TTabSheet* TbSCreditoCCSicoob = nullptr;
  TTabSheet* TbSDupBancariaSicoob = nullptr;
  TTabSheet* TbSSicoob = nullptr;
  TTabSheet* TbSTributoSicoob = nullptr;
  // TcxDBCheckBox
  TcxDBCheckBox* CkBPgtoFGTSSicoob = nullptr;
  TcxDBCheckBox* ckPagFGTSBB = nullptr;
  TcxDBCheckBox* ckPagFGTSReal = nullptr;
  TcxDBCheckBox* cxDBCheckBox1 = nullptr;
  TcxDBCheckBox* cxDBCheckBox2 = nullptr;
  // TcxDBMemo
  TcxDBMemo* edt_Banrisul_chave_pix = nullptr;
  TcxDBMemo* edt_Sofisa_chave_pix = nullptr;
  TcxDBMemo* edt_sofisa_pix_qrcode = nullptr;
  TcxDBMemo* memoChave = nullptr;
  TcxDBMemo* memoQRCode = nullptr;
  // TcxDBRadioGroup
  TcxDBRadioGroup* ckb_Banrisul_tipo_chave_pix = nullptr;
  TcxDBRadioGroup* ckb_Banrisul_tipo_conta_pix = nullptr;
  TcxDBRadioGroup* ckb_Sofisa_tipo_chave_pix = nullptr;
  TcxDBRadioGroup* ckb_sofisa_tipo_do_pagamento = nullptr;
  TcxDBRadioGroup* cxDBRadioGroup10 = nullptr;
  TcxDBRadioGroup* cxDBRadioGroup18 = nullptr;
  TcxDBRadioGroup* cxDBRadioGroup28 = nullptr;
  TcxDBRadioGroup* cxDBRadioGroup34 = nullptr;
  TcxDBRadioGroup* cxDBRG_itau_pix = nullptr;
  TcxDBRadioGroup* cxDBRG_tipo_chave_pix = nullptr;
  TcxDBRadioGroup* cxDBRG_tipo_conta = nullptr;
  TcxDBRadioGroup* cxDBRG_tipo_do_pagamento = nullptr;
  TcxDBRadioGroup* cxTipoChave = nullptr;

  // Non-visual: the bar-code field grid, the reader's settings, the local
  // company and the launch-form lists of the data-driven banks.
  TQuery* Q_Grid = nullptr;
  // A data source shows a query's rows to the controls bound to it, and a TUpdateSQL holds the
  // statements that write cached changes back. A column added to the query and meant to be stored
  // has to be added to those statements too.
  TDataSource* DS_Grid = nullptr;
  TUpdateSQL* Upd_Grid = nullptr;
  TQuery* Q_ParametroPerifericos = nullptr;
  TQuery* Q_EmpresaLocal = nullptr;
  TQuery* Q_ModalidadePagFor = nullptr;
  TQuery* Q_FinalidadeDocPagto = nullptr;
  TQuery* Q_CompTipoServicoPagto = nullptr;
  TQuery* Q_FinalidadeTedPagto = nullptr;
  // The serial bar-code reader; set up by ConfiguraLeitorCodBar.
  std::unique_ptr<serial::SerialPort> ComPortLeitor;
  // Declared after the port and therefore destroyed before it, since members go in reverse order;
  // keep the two in this order. Both are null until ConfiguraLeitorCodBar has set them up, so code
  // that can run earlier has to test them.
  std::unique_ptr<serial::DataPacket> ComDataPacketLeitor;

  // The GPS payment-code list and the Citibank branch list of the lookups.
  std::string SQL_TipoDocUnb;
  std::string SQL_FilialCitiBank;
  // The row template of the bar-code field grid.
  std::string SQL_Boleto;
  // Working value of the per-bank rule routines; emptied by MostraTabBanco.
  std::string V_ModalidadePagamento;
  // The paying bank's electronic-payment layout ("CNAB 240" selects the
  // newer Bradesco tab).
  std::string leiaute_pagfor;
  // The collection-title bank for which the default bar-code type was last
  // applied.
  int NovoCodBanco = 0;

  // The payable the rows belong to: the payable list's current row, read
  // only (supplier, favoured party, company).
  TDataSet* Titulo = nullptr;
  // The audit trail of the payable list (its Registra_Log_Zumar), set by the
  // payable detail; the supplier update writes through it.
  std::function<void(std::string& log, const std::string& action, const std::string& form)>
      Registra_Log_Zumar;
  // The data source every data-aware control of the dialog is bound to.
  void LigaModalidades(TDataSource& modalidades);

  // FormCreate happens once for the dialog and FormShow at each showing. The dialog is used again
  // for other rows, so whatever depends on the row belongs to the showing, and whatever must not
  // be repeated, such as LigaTributos, belongs to the creation.
  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);
  // Shows the tab of the row's paying bank, then sets the field state.
  void MostraTabBanco();
  // Overrides the base's save, so it also runs when the base class calls it. VerificaTributo
  // refuses through Recusa, which does not return, so nothing that follows it in a save is carried
  // out for a refused row.
  void Grava() override;
  void B_GravaClick(TObject* Sender);
  // The supplier update writes its trail through Registra_Log_Zumar, which starts empty. Calling
  // an empty std::function throws std::bad_function_call, so it has to be set, or tested, before
  // it is used.
  void B_AtualizaCadFornClick(TObject* Sender);

  // Filled by the bar-code, PIX, reader and lookup handlers.
  void MontaGridBoleto();
  void AjustaModoCodigoBarra(const std::string& modo);
  void AbreConsultasPagFor();
  void AplicaFormaLancamentoBB();
  void MostraPaginaBanrisul();
  void LimpaCamposBanrisul();
  void MostraPaginaSafra();
  void LimpaCamposSafra();
  void MostraPaginaSofisa();
  void LimpaCamposSofisa();
  void MostraPaginaSicoob();
  void LimpaCamposSicoob();
  void ConfiguraLeitorCodBar();
  void SetaValorCampoBoleto(bool todosCampos);
  void DBM_chave_pixExit(TObject* Sender);
  // Each key memo takes the length of the key type the row holds, however it
  // got there (typed, stored, the supplier's).
  void AjustaTamanhoChavesPix();
  // The Banrisul account is usable for the key type "Dados Bancários".
  void ckb_Banrisul_tipo_chave_pixClick(TObject* Sender);
  // An exit handler shares OnExit with the tribute check only if it was assigned before
  // LigaTributos. That routine keeps the handler it finds, calls it first and then runs its check;
  // a plain assignment made afterwards replaces both.
  void dbeFilialCitiBankExit(TObject* Sender);
  void DBEdit19Exit(TObject* Sender);

  // The payable's favoured party (null read as 0).
  int CodigoFavorecido() const;
  // The person kind a new row's favoured party starts with: the payable's
  // favoured party's, else its supplier's; "F" when neither says "J".
  std::string PessoaPadrao() const;
  // The bar code (without separators) the collection-title tab last decoded
  // into the row; what the bar-code edit shows must be it for a save.
  std::string codigo_lido;

  // Bar codes: the decoding of the bank's bar-code edit by its layout, the
  // bank's default bar-code type, the older Bradesco layout-kind click.
  void SetarCodBarraBoleto();
  // The codes are double because the database's numbers reach the screens as floating point. Whole
  // codes stay exact in a double, so 33.0 equals the int 33 and a comparison with NovoCodBanco
  // needs no tolerance.
  double BuscaTipoCodBarPadrao(double CodigoBanco);
  void rg_Linha_BarraClick(TObject* Sender);
  // The lookups: the older Bradesco title's bank and the paying bank.
  void edBancoExit(TObject* Sender);
  // Exit events follow the focus, not a change: leaving the edit untouched runs the handler again,
  // and a value set by code does not run it. Work that must not be repeated has to compare with an
  // earlier value, as NovoCodBanco allows for the default bar-code type.
  void DBEdit2Exit(TObject* Sender);
  // The bar-code reader: its settings dialog and each code it reads.
  void B_LeitorClick(TObject* Sender);
  void ComDataPacketLeitorPacket(TObject* Sender, const std::string& Str);

  // Launch forms: the fixed lists' change handlers run their table
  // (FormasLancamento); the electronic-payment tables' lists store the chosen
  // row's code and text.
  void DBComboBox1Change(TObject* Sender);
  void DBComboBox2Change(TObject* Sender);
  void dbFormaLancamentoChange(TObject* Sender);
  void dbFormaLancamentoRealChange(TObject* Sender);
  void dbFormaLancamentoUnbChange(TObject* Sender);
  void dbFormaLancamentoCtbChange(TObject* Sender);
  void dbFormaLancamentoItauChange(TObject* Sender);
  void dbFormaLancamentoSantanderChange(TObject* Sender);
  void DBCBFormaLancamentoBradescoChange(TObject* Sender);
  void cmbBanrisulModalidadeChange(TObject* Sender);
  void cmbSafraModalidadeChange(TObject* Sender);
  void cmbSofisaModalidadeChange(TObject* Sender);
  void DBLkC_ModalidadeSicoobChange(TObject* Sender);
  // Key comes by reference so that the handler can swallow a keystroke by setting it to zero.
  // Delete and the arrows reach only the key-down event, while characters reach the key-press
  // event too, so keeping a person from typing over the list's text takes both handlers.
  void DBComboBox1KeyDown(TObject* Sender, TKey& Key, TShiftState Shift);
  void DBComboBox1KeyPress(TObject* Sender, TChar& Key);
  void DBComboBox2KeyDown(TObject* Sender, TKey& Key, TShiftState Shift);
  void DBComboBox2KeyPress(TObject* Sender, TChar& Key);
  void PageControl1Change(TObject* Sender);
  void TabBrasilShow(TObject* Sender);
  void TabRealShow(TObject* Sender);
  void TabCreditoCCBBShow(TObject* Sender);
  // The supplier's PIX key, then its key type, into the row's empty fields.
  void PixDoFornecedor();

  // Options: layout groups, compensation chambers, FGTS boxes and the older
  // Bradesco DOC sheet.
  void TipoLayoutClick(TObject* Sender);
  void rgTipoLayoutBradescoClick(TObject* Sender);
  void rgpBanrisulCamaraCompensacaoClick(TObject* Sender);
  void rgCamaraCompensacaoSantanderPropertiesChange(TObject* Sender);
  void cxDBCheckBox1PropertiesChange(TObject* Sender);
  void ckPagFGTSRealPropertiesChange(TObject* Sender);
  void CkBPgtoFGTSSicoobPropertiesChange(TObject* Sender);
  void AdrockRadioGroup2Click(TObject* Sender);
  void AdrockRadioGroup2Exit(TObject* Sender);
  void AdrockRadioGroup3Exit(TObject* Sender);

 private:
  // Comes before the Liga routines and DispoeControles, since they work on controls that must
  // exist. An edit created later would miss the exit check, because LigaTributos goes through
  // Components once; the save would still find it, because VerificaTributo searches anew.
  void CriaComponentes();
  // The handlers of the bar-code, bills, PIX, reader and lookup controls.
  void LigaGradeBoleto();
  // Wiring is to be done once. LigaTributos shows the reason: it wraps the handler it finds, so a
  // second call would wrap its own check and run it twice on each exit with accepted data.
  void LigaCodigoBarras();
  void LigaFebraban();
  void LigaPix();
  void LigaLeitor();
  void LigaConsultas();
  // The agency and account edits refuse anything but digits when left.
  void LigaContaFornecedor();
  // The tribute's period and contributor checked when left and at the save.
  void LigaTributos();
  // Takes EXERCICIO first and ID_CONTRIBUINTE second, and for each checks the first shown edit
  // bound to it; a column with no shown edit is skipped. The first refusal ends the save, so with
  // both wrong only the period's message appears. The contributor's kind comes from
  // TIPO_CONTRIBUINTE in MainTable; without the table or the field it counts as blank, and the
  // identification must still be a CPF or a CNPJ.
  void VerificaTributo();
  // A collection title's bar code shown but not decoded cannot be saved.
  void VerificaCodigoLido();
  // Every control in its place by the layout tables.
  void DispoeControles();
  // The panels of a page in rows one under the other, the visible ones first.
  void EmpilhaPaineis();
  // EmpilhaPaineis places the visible panels first, so it has to come after whatever shows or
  // hides a panel for the new state. Otherwise a panel just shown keeps its old place and one just
  // hidden leaves a gap.
  void AtualizaEstadoCampos();
  // The older Bradesco or HSBC pages for the stored code, at each showing.
  void MostraPaginasNaExibicao();
  void AplicaEstado(const modalidades::EstadoBanco& estado, int banco, const std::string& codigo);
  void AtualizaContaFornecedor();
  // The favoured party, payer and drawer a row takes, and their clean-up.
  void PadroesFavorecido();
  // On insert, the empty account columns taken from the supplier.
  void ContaDoFornecedor();
  // The favoured party's data locked while the payable names one; the locks
  // of an earlier showing are undone first.
  void DesfazTravas();
  // DesfazTravas has to run first: the dialog is used again for other rows, so a lock set for an
  // earlier favoured party would otherwise stay on for a payable that names none. CodigoFavorecido
  // reads null as 0, so the two cannot be told apart through it.
  void TravaFavorecido();
  void CriaFormasLancamento();
  void CriaOpcoes();
  // Takes the list by reference, so the control must already exist when a change handler passes it
  // on. Which bank is meant has to follow from the list or the row, as there is no other argument.
  void LancamentoPorTabela(TDBLookupComboBox& lista);

  // Only named here: its fields can change without recompiling the sources that merely include
  // this header, and those sources cannot reach them.
  struct Dados;
  // The last member, so it is destroyed first, while the reader's objects and the strings above
  // still exist.
  std::unique_ptr<Dados> dados_;
};

// Only a declaration, so exactly one source of the program has to define the pointer. It does not
// keep the dialog alive: the payable detail owns the dialog, and the pointer must not be followed
// before the dialog is created or after it is destroyed.
extern TF_Titulo_Pagar_Detalhe_Modalidade* F_Titulo_Pagar_Detalhe_Modalidade;

}  // namespace zumar
