#include "finance/modalities/AbasCobranca.h"

#include "platform/ui/TControl.h"

namespace zumar::modalidades {
namespace {

using enum CondicaoF3;

constexpr AbaCobranca kAbas[] = {
    {1, "", "edtCodBarBB", "rgTipoLayoutBB", "DBCtrlGrid3", "dbeCampoBoletoBB", "btnApagaCodBarBB",
     "dbtTipoCodBarBB", "psqTipoCodBarBB", "lblTipoCodBarBB", CampoHabilitado, "dbtCodBancoFornBB",
     "psqBancoBB", "lblBancoForn", "cadBanco", CampoHabilitado, false},
    {33, "", "edtCodBarSantander", "rgTipoLayoutSantander", "DBCtrlGrid6",
     "dbeCampoBoletoSantander", "SpeedButton23", "dbtTipoCodBarSantander", "psqTipoCodBarSantander",
     "lblTipoCodBarSantander", BotaoHabilitado, "dbtCodBancoFornSantander", "psqBancoSantander",
     "lblBancoFornSantander", "SpeedButton14", CampoHabilitado, false},
    {41, "", "edtBanrisulCodBarraTT", "rgpBanrisulTipoLayout", "DBCtrlGrid10",
     "edtBanrisulCampoCodBarraTT", "btnBanrisulCodBarraLimpa", "edtBanrisulTipoCodBarraTT",
     "btnBanrisulTipoCodigoBarra", "LblTipoCodigoBarraBanrisul", BotaoVisivel,
     "edtBanrisulBancoFornecedorTT", "btnBanrisulBancoTT", "LblBancoFornBanrisul", "SpeedButton35",
     Sempre, true},
    {237, "ANTIGO", "ed_Codigo_Barra", "rg_Linha_Barra", "DBCtrlGrid1", "dbeCampoBoletoBrd",
     "SpeedButton1", "dbtTipoCodBar", "psqTipoCodBar", "lblTipoCodBar", BotaoHabilitado, "edBanco",
     "B_Banco_Pagfor", "lbbanco", "SpeedButton5", Sempre, false},
    {237, "CNAB 240", "edtCodBarBradesco", "rgTipoLayoutBradesco", "DBCtrlGrid7", "DBEdit157",
     "SpeedButton26", "dbtTipoCodBarBradesco", "psqTipoCodBarbradesco", "lblTipoCodBarBradesco",
     BotaoHabilitado, "dbtCodBancoFornBradesco", "psqBancoBradesco1", "lblBancoFornBradesco",
     "SpeedButton25", CampoHabilitado, false},
    {341, "", "edtCodBarItau", "rgTipoLayoutItau", "DBCtrlGrid5", "dbeCampoBoletoItau",
     "SpeedButton22", "dbtTipoCodBarItau", "psqTipoCodBarItau", "lblTipoCodBarItau",
     BotaoHabilitado, "dbtCodBancoFornItau", "psqBancoItau", "lblBancoFornItau", "SpeedButton21",
     CampoHabilitado, false},
    {356, "", "edtCodBarReal", "rgTipoLayoutReal", "DBCtrlGrid4", "dbeCampoBoletoReal",
     "SpeedButton16", "dbtTipoCodBarReal", "psqTipoCodBarReal", "lblTipoCodBarReal",
     BotaoHabilitado, "dbtCodBancoFornReal", "psqBancoReal", "lblBancoFornReal", "SpeedButton15",
     CampoHabilitado, false},
    {399, "", "edtCodBarHSBC", "rgTipoLayoutHSBC", "DBCtrlGrid2", "dbeCampoBoletoHSBC",
     "SpeedButton12", "dbtTipoCodBarHSBC", "psqTipoCodBarHSBC", "lblTipoCodBarHSBC",
     BotaoHabilitado, "DBEdit13", "SpeedButton10", "Label21", "SpeedButton11", Sempre, false},
    {409, "", "edtCodBarUnb", "rgTipoLayoutUnb", "dbCtrlGrdUnb", "dbeCampoBoletoUnb",
     "SpeedButton18", "dbtTipoCodBarUnb", "psqTipoCodBarUnb", "lblTipoCodBarUnb", BotaoHabilitado,
     "dbtCodBancoFornUnb", "psqBancoUnb", "lblBancoFornUnb", "SpeedButton17", CampoHabilitado,
     false},
    {422, "", "edtSafraCodBarraTT", "rgpSafraTipoLayout", "grdSafraCodigoBarras",
     "edtSafraCampoCodBarraTT", "btnSafraCodBarraLimpa", "edtSafraTipoCodBarraTT",
     "btnSafraTipoCodigoBarra", "LblTipoCodigoBarraSafra", BotaoVisivel,
     "edtSafraBancoFornecedorTT", "btnSafraBancoTT", "LblBancoFornSafra", "btnCadastraBancoSafra",
     Sempre, true},
    {637, "", "edtSofisaCodBarraTT", "rgpSofisaTipoLayout", "DBCtrlGrid9",
     "edtSofisaCampoCodBarraTT", "btnSofisaCodBarraLimpa", "edtSofisaTipoCodBarraTT",
     "btnSofisaTipoCodigoBarra", "LblTipoCodigoBarraSofisa", BotaoVisivel,
     "edtSofisaBancoFornecedorTT", "btnSofisaBancoTT", "LblBancoFornSofisa", "SpeedButton36",
     Sempre, true},
    {745, "", "edtCodBarCtb", "rgTipoLayoutCtb", "dbCtrlGrdCtb", "dbeCampoBoletouCtb",
     "SpeedButton20", "dbtTipoCodBarCtb", "psqTipoCodBarCtb", "lblTipoCodBarCtb", BotaoHabilitado,
     "dbtCodBancoFornCtb", "psqBancoCtb", "lblBancoFornCtb", "SpeedButton19", CampoHabilitado,
     false},
    {756, "", "EdtCodBarraSicoob", "RdGTipoLayoutSicoob", "DBCtrlGrid8", "DBEdit184",
     "SpBCodigoBarraSicoob", "DBEdTipoCodBarSicoob", "SpBTipoCodigoBarraSicoob",
     "LblTipoCodigoBarraSicoob", Nunca, "DBEdtCodBancoFornSicoob", "SpBBancoFornSicoob",
     "LblBancoFornSicoob", "SpeedButton31", Sempre, true},
};

}  // namespace

std::span<const AbaCobranca> AbasCobranca() {
  return kAbas;
}

const AbaCobranca* AbaCobrancaDoBanco(int banco, std::string_view leiaute_pagfor) {
  for (const AbaCobranca& aba : kAbas) {
    if (aba.banco != banco) continue;
    if (aba.leiaute.empty()) return &aba;
    if ((aba.leiaute == "CNAB 240") == (leiaute_pagfor == "CNAB 240")) return &aba;
  }
  return nullptr;
}

bool AtendeF3(const TComponent& dono, CondicaoF3 condicao, std::string_view campo,
              std::string_view botao) {
  const TControl* b = dono.Find<TControl>(botao);
  switch (condicao) {
    case CondicaoF3::Sempre:
      return true;
    case CondicaoF3::CampoHabilitado:
      return dono.Find<TControl>(campo)->Enabled();
    case CondicaoF3::BotaoHabilitado:
      return b->Enabled();
    case CondicaoF3::BotaoVisivel:
      return b->Visible();
    case CondicaoF3::Nunca:
      break;
  }
  return false;
}

}  // namespace zumar::modalidades
