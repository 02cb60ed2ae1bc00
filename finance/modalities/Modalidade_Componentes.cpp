// The dialog's components: one table per kind, each row the member, its
// name and the container it sits in (the form when empty). A tab sheet's
// container is its page control.
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

#include "finance/modalities/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "platform/serial/ComLed.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/CxEditors.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBTimeEdit.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Grids.h"
#include "platform/ui/StdCtrls.h"

namespace zumar {
namespace {

using F = TF_Titulo_Pagar_Detalhe_Modalidade;

template <class T>
struct Peca {
  T* F::*membro;
  std::string_view nome;
  std::string_view pai;
};

constexpr Peca<TDBComboBox> kDBComboBox[] = {
    {&F::DBCBFormaLancamentoBradesco, "DBCBFormaLancamentoBradesco", "TabBradescoCNAB240"},
    {&F::DBComboBox1, "DBComboBox1", ""},
    {&F::DBComboBox2, "DBComboBox2", ""},
    {&F::dbFormaLancamento, "dbFormaLancamento", ""},
    {&F::dbFormaLancamentoCtb, "dbFormaLancamentoCtb", "TabCitibank"},
    {&F::dbFormaLancamentoItau, "dbFormaLancamentoItau", "TabItau"},
    {&F::dbFormaLancamentoReal, "dbFormaLancamentoReal", "TabReal"},
    {&F::dbFormaLancamentoSantander, "dbFormaLancamentoSantander", "TabSantander"},
    {&F::dbFormaLancamentoUnb, "dbFormaLancamentoUnb", "TabUnibanco"},
};
constexpr Peca<TDBCtrlGrid> kDBCtrlGrid[] = {
    {&F::dbCtrlGrdCtb, "dbCtrlGrdCtb", "TabCitibank"},
    {&F::dbCtrlGrdUnb, "dbCtrlGrdUnb", "TabUnibanco"},
    {&F::DBCtrlGrid1, "DBCtrlGrid1", ""},
    {&F::DBCtrlGrid10, "DBCtrlGrid10", ""},
    {&F::DBCtrlGrid2, "DBCtrlGrid2", ""},
    {&F::DBCtrlGrid3, "DBCtrlGrid3", ""},
    {&F::DBCtrlGrid4, "DBCtrlGrid4", ""},
    {&F::DBCtrlGrid5, "DBCtrlGrid5", ""},
    {&F::DBCtrlGrid6, "DBCtrlGrid6", ""},
    {&F::DBCtrlGrid7, "DBCtrlGrid7", ""},
    {&F::DBCtrlGrid8, "DBCtrlGrid8", ""},
    {&F::DBCtrlGrid9, "DBCtrlGrid9", ""},
    {&F::grdSafraCodigoBarras, "grdSafraCodigoBarras", "tabSafra"},
};
constexpr Peca<TDBDateEdit> kDBDateEdit[] = {
    {&F::AdrockDBDateTimeEdit1, "AdrockDBDateTimeEdit1", ""},
    {&F::AdrockDBDateTimeEdit4, "AdrockDBDateTimeEdit4", ""},
};
constexpr Peca<TDBEdit> kDBEdit[] = {
    {&F::dbAgFornBB, "dbAgFornBB", "TabBrasil"},
    {&F::dbAgFornBradesco, "dbAgFornBradesco", "TabBradescoCNAB240"},
    {&F::dbAgFornItau, "dbAgFornItau", "TabItau"},
    {&F::dbCcFornBB, "dbCcFornBB", "TabBrasil"},
    {&F::dbCcFornBradesco, "dbCcFornBradesco", "TabBradescoCNAB240"},
    {&F::dbCcFornItau, "dbCcFornItau", "TabItau"},
    {&F::dbCcFornReal, "dbCcFornReal", "TabReal"},
    {&F::dbDigAgFornBB, "dbDigAgFornBB", "TabBrasil"},
    {&F::dbDigAgFornBradesco, "dbDigAgFornBradesco", "TabBradescoCNAB240"},
    {&F::dbDigAgFornItau, "dbDigAgFornItau", "TabItau"},
    {&F::dbDigCcFornBB, "dbDigCcFornBB", "TabBrasil"},
    {&F::dbDigCcFornBradesco, "dbDigCcFornBradesco", "TabBradescoCNAB240"},
    {&F::dbDigCcFornItau, "dbDigCcFornItau", "TabItau"},
    {&F::dbDigCcFornReal, "dbDigCcFornReal", "TabReal"},
    {&F::dbeCampoBoletoBB, "dbeCampoBoletoBB", "TabBrasil"},
    {&F::dbeCampoBoletoBrd, "dbeCampoBoletoBrd", ""},
    {&F::dbeCampoBoletoHSBC, "dbeCampoBoletoHSBC", "TabHSBC"},
    {&F::dbeCampoBoletoItau, "dbeCampoBoletoItau", "TabItau"},
    {&F::dbeCampoBoletoReal, "dbeCampoBoletoReal", "TabReal"},
    {&F::dbeCampoBoletoSantander, "dbeCampoBoletoSantander", "TabSantander"},
    {&F::dbeCampoBoletouCtb, "dbeCampoBoletouCtb", "TabCitibank"},
    {&F::dbeCampoBoletoUnb, "dbeCampoBoletoUnb", "TabUnibanco"},
    {&F::dbeCodBancoForn, "dbeCodBancoForn", ""},
    {&F::dbeCodBancoFornBradesco, "dbeCodBancoFornBradesco", "TabBradescoCNAB240"},
    {&F::dbeCodBancoFornCtb, "dbeCodBancoFornCtb", "TabCitibank"},
    {&F::dbeCodBancoFornItau, "dbeCodBancoFornItau", "TabItau"},
    {&F::dbeCodBancoFornReal, "dbeCodBancoFornReal", "TabReal"},
    {&F::dbeCodBancoFornSantander, "dbeCodBancoFornSantander", "TabSantander"},
    {&F::dbeCodBancoFornUnb, "dbeCodBancoFornUnb", "TabUnibanco"},
    {&F::dbeCodReceitaUnb, "dbeCodReceitaUnb", "TabUnibanco"},
    {&F::DBEdit1, "DBEdit1", ""},
    {&F::Edit1, "Edit1", ""},
    {&F::DBEdit10, "DBEdit10", ""},
    {&F::DBEdit11, "DBEdit11", ""},
    {&F::DBEdit115, "DBEdit115", ""},
    {&F::DBEdit13, "DBEdit13", ""},
    {&F::DBEdit156, "DBEdit156", ""},
    {&F::DBEdit157, "DBEdit157", ""},
    {&F::DBEdit184, "DBEdit184", ""},
    {&F::DBEdit189, "DBEdit189", ""},
    {&F::DBEdit19, "DBEdit19", ""},
    {&F::DBEdit2, "DBEdit2", ""},
    {&F::DBEdit26, "DBEdit26", ""},
    {&F::DBEdit3, "DBEdit3", ""},
    {&F::DBEdit32, "DBEdit32", ""},
    {&F::DBEdit4, "DBEdit4", ""},
    {&F::DBEdit5, "DBEdit5", ""},
    {&F::DBEdit6, "DBEdit6", ""},
    {&F::DBEdit7, "DBEdit7", ""},
    {&F::DBEdit8, "DBEdit8", ""},
    {&F::DBEdit9, "DBEdit9", ""},
    {&F::DBEditExercicioSicoob, "DBEditExercicioSicoob", "TbSSicoob"},
    {&F::DBEdtCodBancoFornSicoob, "DBEdtCodBancoFornSicoob", "TbSSicoob"},
    {&F::DBEdTipoCodBarSicoob, "DBEdTipoCodBarSicoob", "TbSSicoob"},
    {&F::dbeFilialCitiBank, "dbeFilialCitiBank", "TabCitibank"},
    {&F::dbeReferenciaTributo, "dbeReferenciaTributo", ""},
    {&F::dbeReferenciaTributoSantander, "dbeReferenciaTributoSantander", "TabSantander"},
    {&F::dbeReferenciaTributoUnb, "dbeReferenciaTributoUnb", "TabUnibanco"},
    {&F::dbeTipoDocUnb, "dbeTipoDocUnb", "TabUnibanco"},
    {&F::dbtCodBancoFornBB, "dbtCodBancoFornBB", "TabBrasil"},
    {&F::dbtCodBancoFornBradesco, "dbtCodBancoFornBradesco", "TabBradescoCNAB240"},
    {&F::dbtCodBancoFornCtb, "dbtCodBancoFornCtb", "TabCitibank"},
    {&F::dbtCodBancoFornItau, "dbtCodBancoFornItau", "TabItau"},
    {&F::dbtCodBancoFornReal, "dbtCodBancoFornReal", "TabReal"},
    {&F::dbtCodBancoFornSantander, "dbtCodBancoFornSantander", "TabSantander"},
    {&F::dbtCodBancoFornUnb, "dbtCodBancoFornUnb", "TabUnibanco"},
    {&F::dbtCodigoPagamentoBradesco, "dbtCodigoPagamentoBradesco", "TabBradescoCNAB240"},
    {&F::dbtCodigoPagamentoItau, "dbtCodigoPagamentoItau", "TabItau"},
    {&F::dbtTipoCodBar, "dbtTipoCodBar", ""},
    {&F::dbtTipoCodBarBB, "dbtTipoCodBarBB", "TabBrasil"},
    {&F::dbtTipoCodBarBradesco, "dbtTipoCodBarBradesco", "TabBradescoCNAB240"},
    {&F::dbtTipoCodBarCtb, "dbtTipoCodBarCtb", "TabCitibank"},
    {&F::dbtTipoCodBarHSBC, "dbtTipoCodBarHSBC", "TabHSBC"},
    {&F::dbtTipoCodBarItau, "dbtTipoCodBarItau", "TabItau"},
    {&F::dbtTipoCodBarReal, "dbtTipoCodBarReal", "TabReal"},
    {&F::dbtTipoCodBarSantander, "dbtTipoCodBarSantander", "TabSantander"},
    {&F::dbtTipoCodBarUnb, "dbtTipoCodBarUnb", "TabUnibanco"},
    {&F::edBanco, "edBanco", ""},
    {&F::Edt_CodigoPagamentoSicoob, "Edt_CodigoPagamentoSicoob", "TbSSicoob"},
    {&F::edtBanrisulAgenciaFornecedor, "edtBanrisulAgenciaFornecedor", "tabBanrisul"},
    {&F::edtBanrisulBancoFornecedor, "edtBanrisulBancoFornecedor", "tabBanrisul"},
    {&F::edtBanrisulBancoFornecedorTT, "edtBanrisulBancoFornecedorTT", "tabBanrisul"},
    {&F::edtBanrisulCampoCodBarraTT, "edtBanrisulCampoCodBarraTT", "tabBanrisul"},
    {&F::edtBanrisulContaCorrenteFornecedor, "edtBanrisulContaCorrenteFornecedor", "tabBanrisul"},
    {&F::edtBanrisulDigitoAgenciaFornecedor, "edtBanrisulDigitoAgenciaFornecedor", "tabBanrisul"},
    {&F::edtBanrisulDigitoContaCorrenteFornecedor, "edtBanrisulDigitoContaCorrenteFornecedor",
     "tabBanrisul"},
    {&F::edtBanrisulFavorecido, "edtBanrisulFavorecido", "tabBanrisul"},
    {&F::edtBanrisulTipoCodBarraTT, "edtBanrisulTipoCodBarraTT", "tabBanrisul"},
    {&F::edtBanrisulTributoCodPagamento, "edtBanrisulTributoCodPagamento", "tabBanrisul"},
    {&F::edtBanrisulTributoNumeroReferencia, "edtBanrisulTributoNumeroReferencia", "tabBanrisul"},
    {&F::EdtCodBarraBanrisulCtaTriComCodigoBarra, "EdtCodBarraBanrisulCtaTriComCodigoBarra",
     "tabBanrisul"},
    {&F::edtCodBarraBradescoCtaTriComCodigoBarra, "edtCodBarraBradescoCtaTriComCodigoBarra",
     "TabBradescoCNAB240"},
    {&F::edtCodBarraSantanderCtaTriComCodigoBarra, "edtCodBarraSantanderCtaTriComCodigoBarra",
     "TabSantander"},
    {&F::EdtCodBarraSicoobCtaTriComCodigoBarra, "EdtCodBarraSicoobCtaTriComCodigoBarra",
     "TbSSicoob"},
    {&F::EdtCodBarraSofisaCtaTriComCodigoBarra, "EdtCodBarraSofisaCtaTriComCodigoBarra",
     "tabSofisa"},
    {&F::edtDataVencimentoBanrisulCtaTriComCodigoBarra,
     "edtDataVencimentoBanrisulCtaTriComCodigoBarra", "tabBanrisul"},
    {&F::edtDataVencimentoCtaTriComCodigoBarra, "edtDataVencimentoCtaTriComCodigoBarra", ""},
    {&F::edtDataVencimentoSantanderCtaTriComCodigoBarra,
     "edtDataVencimentoSantanderCtaTriComCodigoBarra", "TabSantander"},
    {&F::EdtDataVencimentoSicoobCtaTriComCodigoBarra, "EdtDataVencimentoSicoobCtaTriComCodigoBarra",
     "TbSSicoob"},
    {&F::EdtDataVencimentoSofisaCtaTriComCodigoBarra, "EdtDataVencimentoSofisaCtaTriComCodigoBarra",
     "tabSofisa"},
    {&F::edtExercicioBanrisul, "edtExercicioBanrisul", "tabBanrisul"},
    {&F::edtExercicioSofisa, "edtExercicioSofisa", "tabSofisa"},
    {&F::EdtLinDig1BanrisulCtaTriComCodigoBarra, "EdtLinDig1BanrisulCtaTriComCodigoBarra",
     "tabBanrisul"},
    {&F::edtLinDig1BradescoCtaTriComCodigoBarra, "edtLinDig1BradescoCtaTriComCodigoBarra",
     "TabBradescoCNAB240"},
    {&F::edtLinDig1SantanderCtaTriComCodigoBarra, "edtLinDig1SantanderCtaTriComCodigoBarra",
     "TabSantander"},
    {&F::EdtLinDig1SicoobCtaTriComCodigoBarra, "EdtLinDig1SicoobCtaTriComCodigoBarra", "TbSSicoob"},
    {&F::EdtLinDig1SofisaCtaTriComCodigoBarra, "EdtLinDig1SofisaCtaTriComCodigoBarra", "tabSofisa"},
    {&F::edtLinDig2BanrisulCtaTriComCodigoBarra, "edtLinDig2BanrisulCtaTriComCodigoBarra",
     "tabBanrisul"},
    {&F::edtLinDig2BradescoCtaTriComCodigoBarra, "edtLinDig2BradescoCtaTriComCodigoBarra",
     "TabBradescoCNAB240"},
    {&F::edtLinDig2SantanderCtaTriComCodigoBarra, "edtLinDig2SantanderCtaTriComCodigoBarra",
     "TabSantander"},
    {&F::EdtLinDig2SicoobCtaTriComCodigoBarra, "EdtLinDig2SicoobCtaTriComCodigoBarra", "TbSSicoob"},
    {&F::EdtLinDig2SofisaCtaTriComCodigoBarra, "EdtLinDig2SofisaCtaTriComCodigoBarra", "tabSofisa"},
    {&F::edtLinDig3BanrisulCtaTriComCodigoBarra, "edtLinDig3BanrisulCtaTriComCodigoBarra",
     "tabBanrisul"},
    {&F::edtLinDig3BradescoCtaTriComCodigoBarra, "edtLinDig3BradescoCtaTriComCodigoBarra",
     "TabBradescoCNAB240"},
    {&F::edtLinDig3SantanderCtaTriComCodigoBarra, "edtLinDig3SantanderCtaTriComCodigoBarra",
     "TabSantander"},
    {&F::EdtLinDig3SicoobCtaTriComCodigoBarra, "EdtLinDig3SicoobCtaTriComCodigoBarra", "TbSSicoob"},
    {&F::EdtLinDig3SofisaCtaTriComCodigoBarra, "EdtLinDig3SofisaCtaTriComCodigoBarra", "tabSofisa"},
    {&F::edtLinDig4BanrisulCtaTriComCodigoBarra, "edtLinDig4BanrisulCtaTriComCodigoBarra",
     "tabBanrisul"},
    {&F::edtLinDig4BradescoCtaTriComCodigoBarra, "edtLinDig4BradescoCtaTriComCodigoBarra",
     "TabBradescoCNAB240"},
    {&F::edtLinDig4SantanderCtaTriComCodigoBarra, "edtLinDig4SantanderCtaTriComCodigoBarra",
     "TabSantander"},
    {&F::EdtLinDig4SicoobCtaTriComCodigoBarra, "EdtLinDig4SicoobCtaTriComCodigoBarra", "TbSSicoob"},
    {&F::EdtLinDig4SofisaCtaTriComCodigoBarra, "EdtLinDig4SofisaCtaTriComCodigoBarra", "tabSofisa"},
    {&F::edtSafraBancoFornecedor, "edtSafraBancoFornecedor", "tabSafra"},
    {&F::edtSafraBancoFornecedorTT, "edtSafraBancoFornecedorTT", "tabSafra"},
    {&F::edtSafraCampoCodBarraTT, "edtSafraCampoCodBarraTT", "tabSafra"},
    {&F::edtSafraFavorecido, "edtSafraFavorecido", "tabSafra"},
    {&F::edtSafraTipoCodBarraTT, "edtSafraTipoCodBarraTT", "tabSafra"},
    {&F::edtSofisaBancoFornecedor, "edtSofisaBancoFornecedor", "tabSofisa"},
    {&F::edtSofisaBancoFornecedorTT, "edtSofisaBancoFornecedorTT", "tabSofisa"},
    {&F::edtSofisaCampoCodBarraTT, "edtSofisaCampoCodBarraTT", "tabSofisa"},
    {&F::edtSofisaFavorecido, "edtSofisaFavorecido", "tabSofisa"},
    {&F::edtSofisaTipoCodBarraTT, "edtSofisaTipoCodBarraTT", "tabSofisa"},
    {&F::edtSofisaTributoCodPagamento, "edtSofisaTributoCodPagamento", "tabSofisa"},
    {&F::edtSofisaTributoNumeroReferencia, "edtSofisaTributoNumeroReferencia", "tabSofisa"},
    {&F::edtValorBanrisulCtaTriComCodigoBarra, "edtValorBanrisulCtaTriComCodigoBarra",
     "tabBanrisul"},
    {&F::edtValorCtaTriComCodigoBarra, "edtValorCtaTriComCodigoBarra", ""},
    {&F::edtValorSantanderCtaTriComCodigoBarra, "edtValorSantanderCtaTriComCodigoBarra",
     "TabSantander"},
    {&F::edtValorSicoobCtaTriComCodigoBarra, "edtValorSicoobCtaTriComCodigoBarra", "TbSSicoob"},
    {&F::edtValorSofisaCtaTriComCodigoBarra, "edtValorSofisaCtaTriComCodigoBarra", "tabSofisa"},
};
constexpr Peca<TDBLookupComboBox> kDBLookupComboBox[] = {
    {&F::cmbBanrisulModalidade, "cmbBanrisulModalidade", "tabBanrisul"},
    {&F::cmbSafraModalidade, "cmbSafraModalidade", "tabSafra"},
    {&F::cmbSofisaModalidade, "cmbSofisaModalidade", "tabSofisa"},
    {&F::DBLkC_ModalidadeSicoob, "DBLkC_ModalidadeSicoob", "TbSSicoob"},
};
constexpr Peca<TDBMemo> kDBMemo[] = {
    {&F::DBM_chave_pix, "DBM_chave_pix", ""},
    {&F::DBM_pix_qrcode, "DBM_pix_qrcode", ""},
};
constexpr Peca<TDBRadioGroup> kDBRadioGroup[] = {
    {&F::AdrockRadioGroup2, "AdrockRadioGroup2", ""},
    {&F::AdrockRadioGroup3, "AdrockRadioGroup3", ""},
    {&F::AdrockRadioGroup4, "AdrockRadioGroup4", ""},
    {&F::AdrockRadioGroup5, "AdrockRadioGroup5", ""},
    {&F::AdrockDBRadioGroup1, "AdrockDBRadioGroup1", ""},
    {&F::AdrockDBRadioGroup12, "AdrockDBRadioGroup12", ""},
    {&F::AdrockDBRadioGroup16, "AdrockDBRadioGroup16", ""},
    {&F::AdrockDBRadioGroup6, "AdrockDBRadioGroup6", ""},
    {&F::rgCamaraCompensacaoBB, "rgCamaraCompensacaoBB", "TabBrasil"},
    {&F::rgCamaraCompensacaoReal, "rgCamaraCompensacaoReal", "TabReal"},
    {&F::rgCamaraCompensacaoSantander, "rgCamaraCompensacaoSantander", "TabSantander"},
    {&F::rgCamaraCompensacaoUnb, "rgCamaraCompensacaoUnb", "TabUnibanco"},
    {&F::rgpBanrisulCamaraCompensacao, "rgpBanrisulCamaraCompensacao", "tabBanrisul"},
    {&F::rgpSafraCamaraCompensacao, "rgpSafraCamaraCompensacao", "tabSafra"},
    {&F::rgpSofisaCamaraCompensacao, "rgpSofisaCamaraCompensacao", "tabSofisa"},
    {&F::rgSafraCodigoOcorrencia, "rgSafraCodigoOcorrencia", "tabSafra"},
    {&F::rgSafraCodigoOcorrenciaTT, "rgSafraCodigoOcorrenciaTT", "tabSafra"},
    {&F::rgSafraTipoDocumento, "rgSafraTipoDocumento", "tabSafra"},
    {&F::rgSafraTipoDocumentoTT, "rgSafraTipoDocumentoTT", "tabSafra"},
    {&F::rgTipoConta, "rgTipoConta", ""},
    {&F::rgTipoPessoaBB, "rgTipoPessoaBB", "TabBrasil"},
    {&F::rgTipoPessoaReal, "rgTipoPessoaReal", "TabReal"},
    {&F::rgTipoServicoBB, "rgTipoServicoBB", "TabBrasil"},
    {&F::rgTipoServicoBradesco, "rgTipoServicoBradesco", "TabBradescoCNAB240"},
    {&F::rgTipoServicoDupBB, "rgTipoServicoDupBB", "TabBrasil"},
    {&F::rgTipoServicoDupBradesco, "rgTipoServicoDupBradesco", "TabBradescoCNAB240"},
    {&F::rgTipoServicoDupItau, "rgTipoServicoDupItau", "TabItau"},
    {&F::rgTipoServicoDupReal, "rgTipoServicoDupReal", "TabReal"},
    {&F::rgTipoServicoItau, "rgTipoServicoItau", "TabItau"},
    {&F::rgTipoServicoReal, "rgTipoServicoReal", "TabReal"},
    {&F::rgTipoServicoUnb, "rgTipoServicoUnb", "TabUnibanco"},
};
constexpr Peca<TDBText> kDBText[] = {
    {&F::DBText2, "DBText2", ""},
    {&F::DBText25, "DBText25", ""},
    {&F::DBText4, "DBText4", ""},
    {&F::ettBanrisulTributoCodPagamento, "ettBanrisulTributoCodPagamento", "tabBanrisul"},
    {&F::ettSofisaTributoCodPagamento, "ettSofisaTributoCodPagamento", "tabSofisa"},
};
constexpr Peca<TEdit> kEdit[] = {
    {&F::ed_Codigo_Barra, "ed_Codigo_Barra", ""},
    {&F::edtBanrisulCodBarraTT, "edtBanrisulCodBarraTT", "tabBanrisul"},
    {&F::edtCodBarBB, "edtCodBarBB", "TabBrasil"},
    {&F::edtCodBarBradesco, "edtCodBarBradesco", "TabBradescoCNAB240"},
    {&F::edtCodBarCtb, "edtCodBarCtb", "TabCitibank"},
    {&F::edtCodBarHSBC, "edtCodBarHSBC", "TabHSBC"},
    {&F::edtCodBarItau, "edtCodBarItau", "TabItau"},
    {&F::EdtCodBarraSicoob, "EdtCodBarraSicoob", "TbSSicoob"},
    {&F::edtCodBarReal, "edtCodBarReal", "TabReal"},
    {&F::edtCodBarSantander, "edtCodBarSantander", "TabSantander"},
    {&F::edtCodBarUnb, "edtCodBarUnb", "TabUnibanco"},
    {&F::edtSafraCodBarraTT, "edtSafraCodBarraTT", "tabSafra"},
    {&F::edtSofisaCodBarraTT, "edtSofisaCodBarraTT", "tabSofisa"},
};
constexpr Peca<TLabel> kLabel[] = {
    {&F::Label17, "Label17", ""},
    {&F::Label2, "Label2", ""},
    {&F::Label20, "Label20", ""},
    {&F::Label21, "Label21", ""},
    {&F::Label230, "Label230", ""},
    {&F::Label235, "Label235", ""},
    {&F::Label263, "Label263", ""},
    {&F::Label269, "Label269", ""},
    {&F::Label296, "Label296", ""},
    {&F::Label3, "Label3", ""},
    {&F::Label310, "Label310", ""},
    {&F::Label320, "Label320", ""},
    {&F::Label45, "Label45", ""},
    {&F::lb_Linha_Barra, "lb_Linha_Barra", ""},
    {&F::lbbanco, "lbbanco", ""},
    {&F::lblAgFornBradesco, "lblAgFornBradesco", "TabBradescoCNAB240"},
    {&F::lblAgFornItau, "lblAgFornItau", "TabItau"},
    {&F::lblBancoForn, "lblBancoForn", ""},
    {&F::LblBancoFornBanrisul, "LblBancoFornBanrisul", "tabBanrisul"},
    {&F::lblBancoFornBradesco, "lblBancoFornBradesco", "TabBradescoCNAB240"},
    {&F::lblBancoFornCtb, "lblBancoFornCtb", "TabCitibank"},
    {&F::lblBancoFornItau, "lblBancoFornItau", "TabItau"},
    {&F::lblBancoFornReal, "lblBancoFornReal", "TabReal"},
    {&F::LblBancoFornSafra, "LblBancoFornSafra", "tabSafra"},
    {&F::lblBancoFornSantander, "lblBancoFornSantander", "TabSantander"},
    {&F::LblBancoFornSicoob, "LblBancoFornSicoob", "TbSSicoob"},
    {&F::LblBancoFornSofisa, "LblBancoFornSofisa", "tabSofisa"},
    {&F::lblBancoFornUnb, "lblBancoFornUnb", "TabUnibanco"},
    {&F::lblBanrisulCodBarras, "lblBanrisulCodBarras", "tabBanrisul"},
    {&F::lblBanrisulLeitorCodBarraDesativado, "lblBanrisulLeitorCodBarraDesativado", "tabBanrisul"},
    {&F::lblBanrisulTributoCodPagamento, "lblBanrisulTributoCodPagamento", "tabBanrisul"},
    {&F::lblBanrisulTributoNumeroReferencia, "lblBanrisulTributoNumeroReferencia", "tabBanrisul"},
    {&F::lblCodBarBB, "lblCodBarBB", "TabBrasil"},
    {&F::lblCodBarBrasil, "lblCodBarBrasil", "TabBrasil"},
    {&F::lblCodBarBrd, "lblCodBarBrd", ""},
    {&F::lblCodBarCtb, "lblCodBarCtb", "TabCitibank"},
    {&F::LblCodBarCtoSicoob, "LblCodBarCtoSicoob", "TbSSicoob"},
    {&F::lblCodBarHSBC, "lblCodBarHSBC", "TabHSBC"},
    {&F::lblCodBarItau, "lblCodBarItau", "TabItau"},
    {&F::lblCodBarraCtb, "lblCodBarraCtb", "TabCitibank"},
    {&F::lblCodBarraItau, "lblCodBarraItau", "TabItau"},
    {&F::lblCodBarraReal, "lblCodBarraReal", "TabReal"},
    {&F::lblCodBarraSantander, "lblCodBarraSantander", "TabSantander"},
    {&F::lblCodBarraUnb, "lblCodBarraUnb", "TabUnibanco"},
    {&F::lblCodBarReal, "lblCodBarReal", "TabReal"},
    {&F::lblCodBarSantander, "lblCodBarSantander", "TabSantander"},
    {&F::LblCodBarSicoob, "LblCodBarSicoob", "TbSSicoob"},
    {&F::lblCodBarUnb, "lblCodBarUnb", "TabUnibanco"},
    {&F::lblContaFornBradesco, "lblContaFornBradesco", "TabBradescoCNAB240"},
    {&F::lblContaFornItau, "lblContaFornItau", "TabItau"},
    {&F::lblDigAgFornBradesco, "lblDigAgFornBradesco", "TabBradescoCNAB240"},
    {&F::lblDigAgFornItau, "lblDigAgFornItau", "TabItau"},
    {&F::lblDigContaFornBradesco, "lblDigContaFornBradesco", "TabBradescoCNAB240"},
    {&F::lblDigContaFornItau, "lblDigContaFornItau", "TabItau"},
    {&F::lblExercicio, "lblExercicio", ""},
    {&F::LblExercicioBanrisul, "LblExercicioBanrisul", "tabBanrisul"},
    {&F::lblExercicioBB, "lblExercicioBB", "TabBrasil"},
    {&F::lblExercicioBradesco, "lblExercicioBradesco", "TabBradescoCNAB240"},
    {&F::lblExercicioItau, "lblExercicioItau", "TabItau"},
    {&F::lblExercicioSantander, "lblExercicioSantander", "TabSantander"},
    {&F::LblExercicioSicoob, "LblExercicioSicoob", "TbSSicoob"},
    {&F::LblExercicioSofisa, "LblExercicioSofisa", "tabSofisa"},
    {&F::lblExercicioUnb, "lblExercicioUnb", "TabUnibanco"},
    {&F::lblFilialCitiBank, "lblFilialCitiBank", "TabCitibank"},
    {&F::lblReferenciaTributo, "lblReferenciaTributo", ""},
    {&F::lblReferenciaTributoSantander, "lblReferenciaTributoSantander", "TabSantander"},
    {&F::lblReferenciaTributoUnb, "lblReferenciaTributoUnb", "TabUnibanco"},
    {&F::lblSafraCodBarras, "lblSafraCodBarras", "tabSafra"},
    {&F::lblSafraLeitorCodBarraDesativado, "lblSafraLeitorCodBarraDesativado", "tabSafra"},
    {&F::lblSofisaCodBarras, "lblSofisaCodBarras", "tabSofisa"},
    {&F::lblSofisaLeitorCodBarraDesativado, "lblSofisaLeitorCodBarraDesativado", "tabSofisa"},
    {&F::lblSofisaTributoCodPagamento, "lblSofisaTributoCodPagamento", "tabSofisa"},
    {&F::lblSofisaTributoNumeroReferencia, "lblSofisaTributoNumeroReferencia", "tabSofisa"},
    {&F::lblTipoCodBar, "lblTipoCodBar", ""},
    {&F::lblTipoCodBarBB, "lblTipoCodBarBB", "TabBrasil"},
    {&F::lblTipoCodBarBradesco, "lblTipoCodBarBradesco", "TabBradescoCNAB240"},
    {&F::lblTipoCodBarCtb, "lblTipoCodBarCtb", "TabCitibank"},
    {&F::lblTipoCodBarHSBC, "lblTipoCodBarHSBC", "TabHSBC"},
    {&F::lblTipoCodBarItau, "lblTipoCodBarItau", "TabItau"},
    {&F::lblTipoCodBarReal, "lblTipoCodBarReal", "TabReal"},
    {&F::lblTipoCodBarSantander, "lblTipoCodBarSantander", "TabSantander"},
    {&F::lblTipoCodBarUnb, "lblTipoCodBarUnb", "TabUnibanco"},
    {&F::LblTipoCodigoBarraBanrisul, "LblTipoCodigoBarraBanrisul", "tabBanrisul"},
    {&F::LblTipoCodigoBarraSafra, "LblTipoCodigoBarraSafra", "tabSafra"},
    {&F::LblTipoCodigoBarraSicoob, "LblTipoCodigoBarraSicoob", "TbSSicoob"},
    {&F::LblTipoCodigoBarraSofisa, "LblTipoCodigoBarraSofisa", "tabSofisa"},
};
constexpr Peca<TPageControl> kPageControl[] = {
    {&F::PageControl1, "PageControl1", ""},
    {&F::PageControl2, "PageControl2", "TabBradesco"},
    {&F::PageControl3, "PageControl3", "TabHSBC"},
    {&F::pgcBanrisulTipoDocumentos, "pgcBanrisulTipoDocumentos", "tabBanrisul"},
    {&F::pgcSafraTipoDocumentos, "pgcSafraTipoDocumentos", "tabSafra"},
    {&F::PgCSicoob, "PgCSicoob", "TbSSicoob"},
    {&F::pgcSofisaTipoDocumentos, "pgcSofisaTipoDocumentos", "tabSofisa"},
    {&F::pgFormaLancBB, "pgFormaLancBB", "TabBrasil"},
    {&F::pgFormaLancBradesco, "pgFormaLancBradesco", "TabBradescoCNAB240"},
    {&F::pgFormaLancCtb, "pgFormaLancCtb", "TabCitibank"},
    {&F::pgFormaLancItau, "pgFormaLancItau", "TabItau"},
    {&F::pgFormaLancReal, "pgFormaLancReal", "TabReal"},
    {&F::pgFormaLancSantander, "pgFormaLancSantander", "TabSantander"},
    {&F::pgFormaLancUnb, "pgFormaLancUnb", "TabUnibanco"},
};
constexpr Peca<TPanel> kPanel[] = {
    {&F::P_PrincPix, "P_PrincPix", ""},
    {&F::Panel14, "Panel14", ""},
    {&F::PnlBanrisulFavorecido, "PnlBanrisulFavorecido", "tabBanrisul"},
    {&F::pnlBanrisulPix, "pnlBanrisulPix", "tabBanrisul"},
    {&F::pnlCamaraCompensacaoSantander, "pnlCamaraCompensacaoSantander", "TabSantander"},
    {&F::pnlCodigoPagamento, "pnlCodigoPagamento", ""},
    {&F::pnlCodigoPagamentoBradesco, "pnlCodigoPagamentoBradesco", "TabBradescoCNAB240"},
    {&F::pnlDadosFavorecidoBB, "pnlDadosFavorecidoBB", "TabBrasil"},
    {&F::pnlDadosFavorecidoBradesco, "pnlDadosFavorecidoBradesco", "TabBradescoCNAB240"},
    {&F::pnlDadosFavorecidoCtb, "pnlDadosFavorecidoCtb", "TabCitibank"},
    {&F::pnlDadosFavorecidoItau, "pnlDadosFavorecidoItau", "TabItau"},
    {&F::pnlDadosFavorecidoReal, "pnlDadosFavorecidoReal", "TabReal"},
    {&F::pnlDadosFavorecidoSantander, "pnlDadosFavorecidoSantander", "TabSantander"},
    {&F::pnlDadosFavorecidoUnb, "pnlDadosFavorecidoUnb", "TabUnibanco"},
    {&F::pnlDataExercicio, "pnlDataExercicio", ""},
    {&F::pnlDataExercicioBB, "pnlDataExercicioBB", "TabBrasil"},
    {&F::pnlDataExercicioBradesco, "pnlDataExercicioBradesco", "TabBradescoCNAB240"},
    {&F::pnlDataExercicioItau, "pnlDataExercicioItau", "TabItau"},
    {&F::pnlDataExercicioSantander, "pnlDataExercicioSantander", "TabSantander"},
    {&F::pnlDataExercicioUnb, "pnlDataExercicioUnb", "TabUnibanco"},
    {&F::pnlDividaAtivaTributoBB, "pnlDividaAtivaTributoBB", "TabBrasil"},
    {&F::pnlDividaAtivaTributoBradesco, "pnlDividaAtivaTributoBradesco", "TabBradescoCNAB240"},
    {&F::pnlDividaAtivaTributoItau, "pnlDividaAtivaTributoItau", "TabItau"},
    {&F::pnlDividaAtivaTributoReal, "pnlDividaAtivaTributoReal", "TabReal"},
    {&F::pnlDividaAtivaTributoSantander, "pnlDividaAtivaTributoSantander", "TabSantander"},
    {&F::pnlDividaAtivaTributoUnb, "pnlDividaAtivaTributoUnb", "TabUnibanco"},
    {&F::pnlFavorecidoBB, "pnlFavorecidoBB", "TabBrasil"},
    {&F::pnlFavorecidoBradesco, "pnlFavorecidoBradesco", "TabBradescoCNAB240"},
    {&F::PnlFavorecidoCPF_CNPJSicoob, "PnlFavorecidoCPF_CNPJSicoob", "TbSSicoob"},
    {&F::pnlFavorecidoCtb, "pnlFavorecidoCtb", "TabCitibank"},
    {&F::pnlFavorecidoItau, "pnlFavorecidoItau", "TabItau"},
    {&F::pnlFavorecidoReal, "pnlFavorecidoReal", "TabReal"},
    {&F::pnlFavorecidoSantander, "pnlFavorecidoSantander", "TabSantander"},
    {&F::PnlFavorecidoSicoob, "PnlFavorecidoSicoob", "TbSSicoob"},
    {&F::pnlFavorecidoUnb, "pnlFavorecidoUnb", "TabUnibanco"},
    {&F::pnlFGTSBB, "pnlFGTSBB", "TabBrasil"},
    {&F::pnlFGTSReal, "pnlFGTSReal", "TabReal"},
    {&F::pnlFGTSSantander, "pnlFGTSSantander", "TabSantander"},
    {&F::pnlFGTSUnb, "pnlFGTSUnb", "TabUnibanco"},
    {&F::pnlFilialCCCtb, "pnlFilialCCCtb", "TabCitibank"},
    {&F::pnlHonorarioBradesco, "pnlHonorarioBradesco", "TabBradescoCNAB240"},
    {&F::pnlHonorarioItau, "pnlHonorarioItau", "TabItau"},
    {&F::pnlIeTributoBB, "pnlIeTributoBB", "TabBrasil"},
    {&F::pnlIeTributoBradesco, "pnlIeTributoBradesco", "TabBradescoCNAB240"},
    {&F::pnlIeTributoItau, "pnlIeTributoItau", "TabItau"},
    {&F::pnlIeTributoReal, "pnlIeTributoReal", "TabReal"},
    {&F::pnlIeTributoSantander, "pnlIeTributoSantander", "TabSantander"},
    {&F::pnlIeTributoUnb, "pnlIeTributoUnb", "TabUnibanco"},
    {&F::pnlNumReferenciaBradesco, "pnlNumReferenciaBradesco", "TabBradescoCNAB240"},
    {&F::pnlNumReferenciaItau, "pnlNumReferenciaItau", "TabItau"},
    {&F::pnlObservacao, "pnlObservacao", ""},
    {&F::pnlPagadorItau, "pnlPagadorItau", "TabItau"},
    {&F::pnlParcelaIpvaReal, "pnlParcelaIpvaReal", "TabReal"},
    {&F::pnlParcelaTributoBB, "pnlParcelaTributoBB", "TabBrasil"},
    {&F::pnlParcelaTributoBradesco, "pnlParcelaTributoBradesco", "TabBradescoCNAB240"},
    {&F::pnlParcelaTributoItau, "pnlParcelaTributoItau", "TabItau"},
    {&F::pnlParcelaTributoReal, "pnlParcelaTributoReal", "TabReal"},
    {&F::pnlParcelaTributoSantander, "pnlParcelaTributoSantander", "TabSantander"},
    {&F::pnlParcelaTributoUnb, "pnlParcelaTributoUnb", "TabUnibanco"},
    {&F::pnlReceitaTributoBB, "pnlReceitaTributoBB", "TabBrasil"},
    {&F::pnlReceitaTributoBradesco, "pnlReceitaTributoBradesco", "TabBradescoCNAB240"},
    {&F::pnlReceitaTributoItau, "pnlReceitaTributoItau", "TabItau"},
    {&F::pnlReceitaTributoReal, "pnlReceitaTributoReal", "TabReal"},
    {&F::pnlReceitaTributoSantander, "pnlReceitaTributoSantander", "TabSantander"},
    {&F::pnlReceitaTributoUnb, "pnlReceitaTributoUnb", "TabUnibanco"},
    {&F::pnlSafraCamaraCompensacao, "pnlSafraCamaraCompensacao", "tabSafra"},
    {&F::PnlSafraFavorecido, "PnlSafraFavorecido", "tabSafra"},
    {&F::pnlSofisaFavorecido, "pnlSofisaFavorecido", "tabSofisa"},
    {&F::pnlTipoContaSantander, "pnlTipoContaSantander", "TabSantander"},
    {&F::pnlTipoDocumentoTribUnb, "pnlTipoDocumentoTribUnb", "TabUnibanco"},
    {&F::pnlTipoServicoSantander, "pnlTipoServicoSantander", "TabSantander"},
    {&F::pnlTipoServicoTributoBB, "pnlTipoServicoTributoBB", "TabBrasil"},
    {&F::pnlTipoServicoTributoBradesco, "pnlTipoServicoTributoBradesco", "TabBradescoCNAB240"},
    {&F::pnlTipoServicoTributoItau, "pnlTipoServicoTributoItau", "TabItau"},
    {&F::pnlTipoServicoTributoReal, "pnlTipoServicoTributoReal", "TabReal"},
    {&F::pnlTipoServicoTributoSantander, "pnlTipoServicoTributoSantander", "TabSantander"},
    {&F::pnlTipoServicoTributoUnb, "pnlTipoServicoTributoUnb", "TabUnibanco"},
    {&F::pnlTipoServPagBB, "pnlTipoServPagBB", "TabBrasil"},
    {&F::pnlValorOutrasEntidadesBB, "pnlValorOutrasEntidadesBB", "TabBrasil"},
    {&F::pnlValorOutrasEntidadesBradesco, "pnlValorOutrasEntidadesBradesco", "TabBradescoCNAB240"},
    {&F::pnlValorOutrasEntidadesItau, "pnlValorOutrasEntidadesItau", "TabItau"},
    {&F::pnlValorOutrasEntidadesReal, "pnlValorOutrasEntidadesReal", "TabReal"},
    {&F::pnlValorOutrasEntidadesSantander, "pnlValorOutrasEntidadesSantander", "TabSantander"},
    {&F::pnlValorOutrasEntidadesUnb, "pnlValorOutrasEntidadesUnb", "TabUnibanco"},
};
constexpr Peca<TRadioGroup> kRadioGroup[] = {
    {&F::RdGTipoLayoutSicoob, "RdGTipoLayoutSicoob", "TbSSicoob"},
    {&F::RdGTipoLayoutTributosBanrisul, "RdGTipoLayoutTributosBanrisul", "tabBanrisul"},
    {&F::RdGTipoLayoutTributosSicoob, "RdGTipoLayoutTributosSicoob", "TbSSicoob"},
    {&F::RdGTipoLayoutTributosSofisa, "RdGTipoLayoutTributosSofisa", "tabSofisa"},
    {&F::rg_Linha_Barra, "rg_Linha_Barra", ""},
    {&F::rgpBanrisulTipoLayout, "rgpBanrisulTipoLayout", "tabBanrisul"},
    {&F::rgpSafraTipoLayout, "rgpSafraTipoLayout", "tabSafra"},
    {&F::rgpSofisaTipoLayout, "rgpSofisaTipoLayout", "tabSofisa"},
    {&F::rgTipoLayoutBB, "rgTipoLayoutBB", "TabBrasil"},
    {&F::rgTipoLayoutBradesco, "rgTipoLayoutBradesco", "TabBradescoCNAB240"},
    {&F::rgTipoLayoutBradescoCtaTriComCodigoBarra, "rgTipoLayoutBradescoCtaTriComCodigoBarra",
     "TabBradescoCNAB240"},
    {&F::rgTipoLayoutCtb, "rgTipoLayoutCtb", "TabCitibank"},
    {&F::rgTipoLayoutHSBC, "rgTipoLayoutHSBC", "TabHSBC"},
    {&F::rgTipoLayoutItau, "rgTipoLayoutItau", "TabItau"},
    {&F::rgTipoLayoutReal, "rgTipoLayoutReal", "TabReal"},
    {&F::rgTipoLayoutSantander, "rgTipoLayoutSantander", "TabSantander"},
    {&F::rgTipoLayoutSantanderCtaTriComCodigoBarra, "rgTipoLayoutSantanderCtaTriComCodigoBarra",
     "TabSantander"},
    {&F::rgTipoLayoutUnb, "rgTipoLayoutUnb", "TabUnibanco"},
};
constexpr Peca<TComLed> kComLed[] = {
    {&F::ComLed1, "ComLed1", ""},
    {&F::ComLed10, "ComLed10", ""},
    {&F::ComLed11, "ComLed11", ""},
    {&F::ComLed12, "ComLed12", ""},
    {&F::ComLed13, "ComLed13", ""},
    {&F::ComLed14, "ComLed14", ""},
    {&F::ComLed2, "ComLed2", ""},
    {&F::ComLed3, "ComLed3", ""},
    {&F::ComLed4, "ComLed4", ""},
    {&F::ComLed5, "ComLed5", ""},
    {&F::ComLed6, "ComLed6", ""},
    {&F::ComLed7, "ComLed7", ""},
    {&F::ComLed8, "ComLed8", ""},
    {&F::ComLed9, "ComLed9", ""},
    {&F::ComLedCtoSicoob, "ComLedCtoSicoob", "TbSSicoob"},
    {&F::ComLedSicoob, "ComLedSicoob", "TbSSicoob"},
};
constexpr Peca<TSpeedButton> kSpeedButton[] = {
    {&F::B_AtualizaCadForn, "B_AtualizaCadForn", ""},
    {&F::B_Banco_Pagfor, "B_Banco_Pagfor", ""},
    {&F::B_Leitor, "B_Leitor", ""},
    {&F::btnApagaCodBarBB, "btnApagaCodBarBB", "TabBrasil"},
    {&F::btnBanrisulBancoFornecedor, "btnBanrisulBancoFornecedor", "tabBanrisul"},
    {&F::btnBanrisulBancoTT, "btnBanrisulBancoTT", "tabBanrisul"},
    {&F::btnBanrisulCodBarraLimpa, "btnBanrisulCodBarraLimpa", "tabBanrisul"},
    {&F::btnBanrisulCodBrrasLimpaLinhaDigitavel, "btnBanrisulCodBrrasLimpaLinhaDigitavel",
     "tabBanrisul"},
    {&F::btnBanrisulTipoCodigoBarra, "btnBanrisulTipoCodigoBarra", "tabBanrisul"},
    {&F::btnBanrisulTributoCodPagamento, "btnBanrisulTributoCodPagamento", "tabBanrisul"},
    {&F::btnCadastraBancoSafra, "btnCadastraBancoSafra", "tabSafra"},
    {&F::btnCodBarraSofisaCtaTriComCodigoBarra, "btnCodBarraSofisaCtaTriComCodigoBarra",
     "tabSofisa"},
    {&F::btnSafraBancoFornecedor, "btnSafraBancoFornecedor", "tabSafra"},
    {&F::btnSafraBancoTT, "btnSafraBancoTT", "tabSafra"},
    {&F::btnSafraCodBarraLimpa, "btnSafraCodBarraLimpa", "tabSafra"},
    {&F::btnSafraTipoCodigoBarra, "btnSafraTipoCodigoBarra", "tabSafra"},
    {&F::btnSofisaBancoFornecedor, "btnSofisaBancoFornecedor", "tabSofisa"},
    {&F::btnSofisaBancoTT, "btnSofisaBancoTT", "tabSofisa"},
    {&F::btnSofisaCodBarraLimpa, "btnSofisaCodBarraLimpa", "tabSofisa"},
    {&F::btnSofisaCodBrrasLimpaLinhaDigitavel, "btnSofisaCodBrrasLimpaLinhaDigitavel", "tabSofisa"},
    {&F::btnSofisaTipoCodigoBarra, "btnSofisaTipoCodigoBarra", "tabSofisa"},
    {&F::btnSofisaTributoCodPagamento, "btnSofisaTributoCodPagamento", "tabSofisa"},
    {&F::cadBanco, "cadBanco", ""},
    {&F::psqBancoBB, "psqBancoBB", "TabBrasil"},
    {&F::psqBancoBB1, "psqBancoBB1", "TabBrasil"},
    {&F::psqBancoBradesco, "psqBancoBradesco", "TabBradescoCNAB240"},
    {&F::psqBancoBradesco1, "psqBancoBradesco1", "TabBradescoCNAB240"},
    {&F::psqBancoCtb, "psqBancoCtb", "TabCitibank"},
    {&F::psqBancoCtb1, "psqBancoCtb1", "TabCitibank"},
    {&F::psqBancoItau, "psqBancoItau", "TabItau"},
    {&F::psqBancoItau1, "psqBancoItau1", "TabItau"},
    {&F::psqBancoReal, "psqBancoReal", "TabReal"},
    {&F::psqBancoReal1, "psqBancoReal1", "TabReal"},
    {&F::psqBancoSantander, "psqBancoSantander", "TabSantander"},
    {&F::psqBancoSantander1, "psqBancoSantander1", "TabSantander"},
    {&F::psqBancoUnb, "psqBancoUnb", "TabUnibanco"},
    {&F::psqBancoUnb1, "psqBancoUnb1", "TabUnibanco"},
    {&F::psqCodigoPagamentoBradesco, "psqCodigoPagamentoBradesco", "TabBradescoCNAB240"},
    {&F::psqCodigoPagamentoItau, "psqCodigoPagamentoItau", "TabItau"},
    {&F::psqCodPagGPSUnb, "psqCodPagGPSUnb", "TabUnibanco"},
    {&F::psqFilialCitiBank, "psqFilialCitiBank", "TabCitibank"},
    {&F::psqTipoCodBar, "psqTipoCodBar", ""},
    {&F::psqTipoCodBarBB, "psqTipoCodBarBB", "TabBrasil"},
    {&F::psqTipoCodBarbradesco, "psqTipoCodBarbradesco", "TabBradescoCNAB240"},
    {&F::psqTipoCodBarCtb, "psqTipoCodBarCtb", "TabCitibank"},
    {&F::psqTipoCodBarHSBC, "psqTipoCodBarHSBC", "TabHSBC"},
    {&F::psqTipoCodBarItau, "psqTipoCodBarItau", "TabItau"},
    {&F::psqTipoCodBarReal, "psqTipoCodBarReal", "TabReal"},
    {&F::psqTipoCodBarSantander, "psqTipoCodBarSantander", "TabSantander"},
    {&F::psqTipoCodBarUnb, "psqTipoCodBarUnb", "TabUnibanco"},
    {&F::psqTipoDocUnb, "psqTipoDocUnb", "TabUnibanco"},
    {&F::SpBBancoFornSicoob, "SpBBancoFornSicoob", "TbSSicoob"},
    {&F::SpBCodigoBarraSicoob, "SpBCodigoBarraSicoob", "TbSSicoob"},
    {&F::SpBCodigoPagamentoSicoob, "SpBCodigoPagamentoSicoob", "TbSSicoob"},
    {&F::SpBTipoCodigoBarraSicoob, "SpBTipoCodigoBarraSicoob", "TbSSicoob"},
    {&F::SpeedButton1, "SpeedButton1", ""},
    {&F::SpeedButton10, "SpeedButton10", ""},
    {&F::SpeedButton11, "SpeedButton11", ""},
    {&F::SpeedButton12, "SpeedButton12", ""},
    {&F::SpeedButton13, "SpeedButton13", ""},
    {&F::SpeedButton14, "SpeedButton14", ""},
    {&F::SpeedButton15, "SpeedButton15", ""},
    {&F::SpeedButton16, "SpeedButton16", ""},
    {&F::SpeedButton17, "SpeedButton17", ""},
    {&F::SpeedButton18, "SpeedButton18", ""},
    {&F::SpeedButton19, "SpeedButton19", ""},
    {&F::SpeedButton2, "SpeedButton2", ""},
    {&F::SpeedButton20, "SpeedButton20", ""},
    {&F::SpeedButton21, "SpeedButton21", ""},
    {&F::SpeedButton22, "SpeedButton22", ""},
    {&F::SpeedButton23, "SpeedButton23", ""},
    {&F::SpeedButton24, "SpeedButton24", ""},
    {&F::SpeedButton25, "SpeedButton25", ""},
    {&F::SpeedButton26, "SpeedButton26", ""},
    {&F::SpeedButton27, "SpeedButton27", ""},
    {&F::SpeedButton28, "SpeedButton28", ""},
    {&F::SpeedButton29, "SpeedButton29", ""},
    {&F::SpeedButton3, "SpeedButton3", ""},
    {&F::SpeedButton30, "SpeedButton30", ""},
    {&F::SpeedButton31, "SpeedButton31", ""},
    {&F::SpeedButton32, "SpeedButton32", ""},
    {&F::SpeedButton35, "SpeedButton35", ""},
    {&F::SpeedButton36, "SpeedButton36", ""},
    {&F::SpeedButton39, "SpeedButton39", ""},
    {&F::SpeedButton4, "SpeedButton4", ""},
    {&F::SpeedButton5, "SpeedButton5", ""},
    {&F::SpeedButton6, "SpeedButton6", ""},
    {&F::SpeedButton7, "SpeedButton7", ""},
    {&F::SpeedButton8, "SpeedButton8", ""},
    {&F::SpeedButton9, "SpeedButton9", ""},
};
constexpr Peca<TTabSheet> kTabSheet[] = {
    {&F::tabBanrisul, "tabBanrisul", "PageControl1"},
    {&F::tabBanrisulContaCorrente, "tabBanrisulContaCorrente", "pgcBanrisulTipoDocumentos"},
    {&F::tabBanrisulContasTributosComCodigoBarras, "tabBanrisulContasTributosComCodigoBarras",
     "pgcBanrisulTipoDocumentos"},
    {&F::tabBanrisulTributo, "tabBanrisulTributo", "pgcBanrisulTipoDocumentos"},
    {&F::tabBanrisulTT, "tabBanrisulTT", "pgcBanrisulTipoDocumentos"},
    {&F::TabBradesco, "TabBradesco", "PageControl1"},
    {&F::TabBradescoCNAB240, "TabBradescoCNAB240", "PageControl1"},
    {&F::TabBrasil, "TabBrasil", "PageControl1"},
    {&F::TabCitibank, "TabCitibank", "PageControl1"},
    {&F::TabContasTributosComCodigoBarras, "TabContasTributosComCodigoBarras",
     "pgFormaLancBradesco"},
    {&F::TabContasTributosComCodigoBarrasSantander, "TabContasTributosComCodigoBarrasSantander",
     "pgFormaLancSantander"},
    {&F::TabCreditoCCBB, "TabCreditoCCBB", "pgFormaLancBB"},
    {&F::TabCreditoCCBradesco, "TabCreditoCCBradesco", "pgFormaLancBradesco"},
    {&F::TabCreditoCCCtb, "TabCreditoCCCtb", "pgFormaLancCtb"},
    {&F::TabCreditoCCItau, "TabCreditoCCItau", "pgFormaLancItau"},
    {&F::TabCreditoCCReal, "TabCreditoCCReal", "pgFormaLancReal"},
    {&F::TabCreditoCCSantander, "TabCreditoCCSantander", "pgFormaLancSantander"},
    {&F::TabCreditoCCUnb, "TabCreditoCCUnb", "pgFormaLancUnb"},
    {&F::TabDDA, "TabDDA", "PageControl2"},
    {&F::TabDupBancariaBB, "TabDupBancariaBB", "pgFormaLancBB"},
    {&F::TabDupBancariaBradesco, "TabDupBancariaBradesco", "pgFormaLancBradesco"},
    {&F::TabDupBancariaCtb, "TabDupBancariaCtb", "pgFormaLancCtb"},
    {&F::TabDupBancariaItau, "TabDupBancariaItau", "pgFormaLancItau"},
    {&F::TabDupBancariaReal, "TabDupBancariaReal", "pgFormaLancReal"},
    {&F::TabDupBancariaSantander, "TabDupBancariaSantander", "pgFormaLancSantander"},
    {&F::TabDupBancariaUnb, "TabDupBancariaUnb", "pgFormaLancUnb"},
    {&F::TabHSBC, "TabHSBC", "PageControl1"},
    {&F::TabIpvaBradeco, "TabIpvaBradeco", "pgFormaLancBradesco"},
    {&F::TabIpvaItau, "TabIpvaItau", "pgFormaLancItau"},
    {&F::TabIpvaReal, "TabIpvaReal", "pgFormaLancReal"},
    {&F::TabIpvaSantander, "TabIpvaSantander", "pgFormaLancSantander"},
    {&F::TabItau, "TabItau", "PageControl1"},
    {&F::TabPix, "TabPix", "pgFormaLancBradesco"},
    {&F::TabReal, "TabReal", "PageControl1"},
    {&F::tabSafra, "tabSafra", "PageControl1"},
    {&F::tabSafraContaCorrente, "tabSafraContaCorrente", "pgcSafraTipoDocumentos"},
    {&F::tabSafraTitulo, "tabSafraTitulo", "pgcSafraTipoDocumentos"},
    {&F::TabSantander, "TabSantander", "PageControl1"},
    {&F::TabSheet1, "TabSheet1", "PageControl3"},
    {&F::TabSheet2, "TabSheet2", "PageControl3"},
    {&F::TabSheet_cc, "TabSheet_cc", "PageControl2"},
    {&F::TabSheet_ChequeOp, "TabSheet_ChequeOp", "PageControl2"},
    {&F::TabSheet_doc, "TabSheet_doc", "PageControl2"},
    {&F::TabSheet_terceiro, "TabSheet_terceiro", "PageControl2"},
    {&F::tabSofisa, "tabSofisa", "PageControl1"},
    {&F::tabSofisaContaCorrente, "tabSofisaContaCorrente", "pgcSofisaTipoDocumentos"},
    {&F::tabSofisaContasTributosComCodigoBarras, "tabSofisaContasTributosComCodigoBarras",
     "pgcSofisaTipoDocumentos"},
    {&F::tabSofisaPIX, "tabSofisaPIX", "pgcSofisaTipoDocumentos"},
    {&F::tabSofisaTributo, "tabSofisaTributo", "pgcSofisaTipoDocumentos"},
    {&F::tabSofisaTT, "tabSofisaTT", "pgcSofisaTipoDocumentos"},
    {&F::TabTributoBB, "TabTributoBB", "pgFormaLancBB"},
    {&F::TabTributoBradesco, "TabTributoBradesco", "pgFormaLancBradesco"},
    {&F::TabTributoItau, "TabTributoItau", "pgFormaLancItau"},
    {&F::TabTributoReal, "TabTributoReal", "pgFormaLancReal"},
    {&F::TabTributoSantander, "TabTributoSantander", "pgFormaLancSantander"},
    {&F::TabTributoUnb, "TabTributoUnb", "pgFormaLancUnb"},
    {&F::TabUnibanco, "TabUnibanco", "PageControl1"},
    {&F::tbPIX, "tbPIX", "pgFormaLancItau"},
    {&F::TbSContasTributosComCodigoBarrasSicoob, "TbSContasTributosComCodigoBarrasSicoob",
     "PgCSicoob"},
    {&F::TbSCreditoCCSicoob, "TbSCreditoCCSicoob", "PgCSicoob"},
    {&F::TbSDupBancariaSicoob, "TbSDupBancariaSicoob", "PgCSicoob"},
    {&F::TbSSicoob, "TbSSicoob", "PageControl1"},
    {&F::TbSTributoSicoob, "TbSTributoSicoob", "PgCSicoob"},
};
constexpr Peca<TcxDBCheckBox> kcxDBCheckBox[] = {
    {&F::CkBPgtoFGTSSicoob, "CkBPgtoFGTSSicoob", "TbSSicoob"},
    {&F::ckPagFGTSBB, "ckPagFGTSBB", "TabBrasil"},
    {&F::ckPagFGTSReal, "ckPagFGTSReal", "TabReal"},
    {&F::cxDBCheckBox1, "cxDBCheckBox1", ""},
    {&F::cxDBCheckBox2, "cxDBCheckBox2", ""},
};
constexpr Peca<TcxDBMemo> kcxDBMemo[] = {
    {&F::edt_Banrisul_chave_pix, "edt_Banrisul_chave_pix", "tabBanrisul"},
    {&F::edt_Sofisa_chave_pix, "edt_Sofisa_chave_pix", "tabSofisa"},
    {&F::edt_sofisa_pix_qrcode, "edt_sofisa_pix_qrcode", "tabSofisa"},
    {&F::memoChave, "memoChave", ""},
    {&F::memoQRCode, "memoQRCode", ""},
};
constexpr Peca<TcxDBRadioGroup> kcxDBRadioGroup[] = {
    {&F::ckb_Banrisul_tipo_chave_pix, "ckb_Banrisul_tipo_chave_pix", "tabBanrisul"},
    {&F::ckb_Banrisul_tipo_conta_pix, "ckb_Banrisul_tipo_conta_pix", "tabBanrisul"},
    {&F::ckb_Sofisa_tipo_chave_pix, "ckb_Sofisa_tipo_chave_pix", "tabSofisa"},
    {&F::ckb_sofisa_tipo_do_pagamento, "ckb_sofisa_tipo_do_pagamento", "tabSofisa"},
    {&F::cxDBRadioGroup10, "cxDBRadioGroup10", ""},
    {&F::cxDBRadioGroup18, "cxDBRadioGroup18", ""},
    {&F::cxDBRadioGroup28, "cxDBRadioGroup28", ""},
    {&F::cxDBRadioGroup34, "cxDBRadioGroup34", ""},
    {&F::cxDBRG_itau_pix, "cxDBRG_itau_pix", "TabItau"},
    {&F::cxDBRG_tipo_chave_pix, "cxDBRG_tipo_chave_pix", ""},
    {&F::cxDBRG_tipo_conta, "cxDBRG_tipo_conta", ""},
    {&F::cxDBRG_tipo_do_pagamento, "cxDBRG_tipo_do_pagamento", ""},
    {&F::cxTipoChave, "cxTipoChave", ""},
};

// Makes each control of a table as a T, or as the kind of T given.
template <class Criado = void, class T, std::size_t N>
void Cria(F& f, const Peca<T> (&pecas)[N]) {
  using Tipo = std::conditional_t<std::is_void_v<Criado>, T, Criado>;
  for (const Peca<T>& p : pecas) {
    T* c = Create<Tipo>(&f);
    c->SetName(std::string(p.nome));
    f.*p.membro = c;
  }
}

template <class T, std::size_t N>
void Coloca(F& f, const Peca<T> (&pecas)[N]) {
  for (const Peca<T>& p : pecas) {
    T* c = f.*p.membro;
    if constexpr (std::is_same_v<T, TTabSheet>) {
      c->SetPageControl(f.Find<TPageControl>(p.pai));
    } else {
      TWinControl* pai = p.pai.empty() ? &f : f.Find<TWinControl>(p.pai);
      c->SetParent(pai);
    }
  }
}

// The radio groups whose items the field state enables one by one.
struct Item {
  std::string_view texto;
  std::string_view valor;
};
constexpr Item kListaA[] = {{"Dividendos", "10"},
                            {"Debêntures ", "15"},
                            {"Fornecedores", "20"},
                            {"Tributos", "22"},
                            {"Salários", "30"},
                            {"Fundos De Investimentos", "40"},
                            {"Sinistros De Seguros", "50"},
                            {"Despesas Viajante Em Trânsito", "60"},
                            {"Representantes Autorizados", "80"},
                            {"Benefícios", "90"},
                            {"Diversos", "98"}};
constexpr Item kListaB[] = {{" Crédito em Conta", "01"},
                            {"Pagamento de Aluguel/Condomínio", "02"},
                            {"Pagamento de Duplicata/Títulos", "03"},
                            {"Pagamento de Dividendos", "04"},
                            {"Pagamento de Mensalidade Escolar", "05"},
                            {"Pagamento de Salários", "06"},
                            {"Pagamento a Fornecedores", "07"},
                            {"Operações de Câmbios/Fundos/Bolsa de Valores", "08"},
                            {"Repasse de Arrecadação/Pagamento de Tributos", "09"},
                            {"Transferência Internacional em Real", "10"},
                            {"DOC para Poupança", "11"},
                            {"DOC para Depósito Judicial", "12"},
                            {"Outros", "13"},
                            {"Pagamento de bolsa auxílio", "16"},
                            {"Remuneração à cooperado", "17"},
                            {"Pagamento de honorários", "18"},
                            {"Pagamento de prebenda (Remuneração a padres e sacerdotes)", "19"}};
constexpr Item kTipoServicoDup[] = {{"Fornecedores", "20"}, {"Diversos", "98"}, {"Tributos", "22"}};
constexpr Item kTipoServicoBB[] = {{"Pagamento Fornecedor", "20"}};
constexpr Item kTipoServicoUnb[] = {{"Salários", "1"},           {"Fornecedores", "2"},
                                    {"Terceiros", "3"},          {"Serviços", "4"},
                                    {"Ordem de Pagamento", "7"}, {"Cheque Administrativo", "8"}};
constexpr Item kCamaraUnb[] = {{"DOC", "5"}, {"TED", "7"}, {"TED Especial", "8"}};

template <std::size_t N>
void Itens(TDBRadioGroup* g, const Item (&itens)[N]) {
  for (const Item& i : itens) {
    g->Items().Add(std::string(i.texto));
    g->Values().Add(std::string(i.valor));
  }
}

template <std::size_t N>
void Itens(TcxDBRadioGroup* g, const Item (&itens)[N]) {
  for (const Item& i : itens)
    g->Properties.Items.push_back({std::string(i.texto), Variant(std::string(i.valor))});
}

void DesenhaGrupos(F& f) {
  Itens(f.rgTipoServicoItau, kListaA);
  Itens(f.cxDBRG_itau_pix, kListaA);
  Itens(f.rgTipoServicoBradesco, kListaB);
  Itens(f.cxDBRG_tipo_do_pagamento, kListaB);
  Itens(f.ckb_sofisa_tipo_do_pagamento, kListaB);
  Itens(f.rgTipoServicoDupItau, kTipoServicoDup);
  Itens(f.rgTipoServicoDupBradesco, kTipoServicoDup);
  Itens(f.rgTipoServicoBB, kTipoServicoBB);
  Itens(f.rgTipoServicoUnb, kTipoServicoUnb);
  Itens(f.rgCamaraCompensacaoUnb, kCamaraUnb);
}

// The columns of the data-aware controls the dialog's rules name by column.
struct Campo {
  std::string_view controle;
  std::string_view coluna;
};
constexpr Campo kCampos[] = {
    {"dbAgFornBB", "CODIGO_AGENCIA_FORNECEDOR"},
    {"dbDigAgFornBB", "DIGITO_AGENCIA_FORNECEDOR"},
    {"dbCcFornBB", "CONTA_CORRENTE_FORNECEDOR"},
    {"dbDigCcFornBB", "DIGITO_CONTA_FORNECEDOR"},
    {"dbAgFornItau", "CODIGO_AGENCIA_FORNECEDOR"},
    {"dbDigAgFornItau", "DIGITO_AGENCIA_FORNECEDOR"},
    {"dbCcFornItau", "CONTA_CORRENTE_FORNECEDOR"},
    {"dbDigCcFornItau", "DIGITO_CONTA_FORNECEDOR"},
    {"dbAgFornBradesco", "CODIGO_AGENCIA_FORNECEDOR"},
    {"dbDigAgFornBradesco", "DIGITO_AGENCIA_FORNECEDOR"},
    {"dbCcFornBradesco", "CONTA_CORRENTE_FORNECEDOR"},
    {"dbDigCcFornBradesco", "DIGITO_CONTA_FORNECEDOR"},
    {"dbCcFornReal", "CONTA_CORRENTE_FORNECEDOR"},
    {"dbDigCcFornReal", "DIGITO_CONTA_FORNECEDOR"},
    {"dbeCodBancoForn", "CODIGO_BANCO_FORNECEDOR"},
    {"dbeCodBancoFornSantander", "CODIGO_BANCO_FORNECEDOR"},
    {"dbeCodBancoFornItau", "CODIGO_BANCO_FORNECEDOR"},
    {"dbeCodBancoFornReal", "CODIGO_BANCO_FORNECEDOR"},
    {"dbeCodBancoFornUnb", "CODIGO_BANCO_FORNECEDOR"},
    {"dbeCodBancoFornCtb", "CODIGO_BANCO_FORNECEDOR"},
    {"dbeCodBancoFornBradesco", "CODIGO_BANCO_FORNECEDOR"},
    {"DBEdit19", "CODIGO_BANCO_FORNECEDOR"},
    {"DBEdtCodBancoFornSicoob", "CODIGO_BANCO_FORNECEDOR"},
    {"edtBanrisulBancoFornecedor", "CODIGO_BANCO_FORNECEDOR"},
    {"edtSafraBancoFornecedor", "CODIGO_BANCO_FORNECEDOR"},
    {"edtSofisaBancoFornecedor", "CODIGO_BANCO_FORNECEDOR"},
    {"DBEdit7", "CODIGO_AGENCIA_FORNECEDOR"},
    {"DBEdit9", "DIGITO_AGENCIA_FORNECEDOR"},
    {"DBEdit8", "CONTA_CORRENTE_FORNECEDOR"},
    {"DBEdit10", "DIGITO_CONTA_FORNECEDOR"},
    {"edtBanrisulAgenciaFornecedor", "CODIGO_AGENCIA_FORNECEDOR"},
    {"edtBanrisulDigitoAgenciaFornecedor", "DIGITO_AGENCIA_FORNECEDOR"},
    {"edtBanrisulContaCorrenteFornecedor", "CONTA_CORRENTE_FORNECEDOR"},
    {"edtBanrisulDigitoContaCorrenteFornecedor", "DIGITO_CONTA_FORNECEDOR"},
    {"DBEdit2", "CODIGO_BANCO_MODALIDADE"},
    {"DBText2", "BANCO_MODALIDADE"},
    {"DBEdit1", "VALOR"},
    {"DBEdit3", "VALOR"},
    {"dbeReferenciaTributo", "NUMERO_REFERENCIA_TRIBUTO"},
    {"dbeReferenciaTributoSantander", "NUMERO_REFERENCIA_TRIBUTO"},
    {"dbeReferenciaTributoUnb", "NUMERO_REFERENCIA_TRIBUTO"},
    {"dbeFilialCitiBank", "CODIGO_FILIAL"},
};

void LigaCampos(F& f) {
  for (const Campo& c : kCampos) {
    if (auto* e = f.Find<TDBEdit>(c.controle)) e->SetDataField(std::string(c.coluna));
    if (auto* t = f.Find<TDBText>(c.controle)) t->SetDataField(std::string(c.coluna));
  }
}

}  // namespace

void TF_Titulo_Pagar_Detalhe_Modalidade::CriaComponentes() {
  Cria(*this, kDBComboBox);
  Cria(*this, kDBCtrlGrid);
  // The balance-check time is a time of day.
  Cria<TDBTimeEdit>(*this, kDBDateEdit);
  Cria(*this, kDBEdit);
  Cria(*this, kDBLookupComboBox);
  Cria(*this, kDBMemo);
  Cria(*this, kDBRadioGroup);
  Cria(*this, kDBText);
  Cria(*this, kEdit);
  Cria(*this, kLabel);
  Cria(*this, kPageControl);
  Cria(*this, kPanel);
  Cria(*this, kRadioGroup);
  Cria(*this, kComLed);
  Cria(*this, kSpeedButton);
  Cria(*this, kTabSheet);
  Cria(*this, kcxDBCheckBox);
  Cria(*this, kcxDBMemo);
  Cria(*this, kcxDBRadioGroup);
  Coloca(*this, kDBComboBox);
  Coloca(*this, kDBCtrlGrid);
  Coloca(*this, kDBDateEdit);
  Coloca(*this, kDBEdit);
  Coloca(*this, kDBLookupComboBox);
  Coloca(*this, kDBMemo);
  Coloca(*this, kDBRadioGroup);
  Coloca(*this, kDBText);
  Coloca(*this, kEdit);
  Coloca(*this, kLabel);
  Coloca(*this, kPageControl);
  Coloca(*this, kPanel);
  Coloca(*this, kRadioGroup);
  Coloca(*this, kComLed);
  Coloca(*this, kSpeedButton);
  Coloca(*this, kTabSheet);
  Coloca(*this, kcxDBCheckBox);
  Coloca(*this, kcxDBMemo);
  Coloca(*this, kcxDBRadioGroup);
  DesenhaGrupos(*this);
  LigaCampos(*this);
}

}  // namespace zumar
