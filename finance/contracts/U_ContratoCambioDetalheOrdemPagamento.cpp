#include "finance/contracts/U_ContratoCambioDetalheOrdemPagamento.h"

#include <string>

#include "finance/contracts/Componentes.h"
#include "finance/contracts/OrdensPagamentoElegiveis.h"
#include "finance/contracts/U_ContratoCambioDetalhe.h"
#include "framework/Pesquisa/U_PesquisaGlobal5.h"
#include "framework/U_ZUMAR.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Strings.h"
#include "platform/db/TDataSource.h"
#include "platform/db/TQuery.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ThemeIcons.h"

namespace zumar {

using contratos::Cria;
using contratos::Legenda;
using Dialogo = TF_ContratoCambioDetalheOrdemPagamento;

namespace {
constexpr int kContendo = 3;
}  // namespace

Dialogo::TF_ContratoCambioDetalheOrdemPagamento(TComponent* AOwner) : TF_DetailGrid5(AOwner) {
  SetName("F_ContratoCambioDetalheOrdemPagamento");
  SetCaption("Detalhes Ordens de Pagamento");
  SetBounds(0, 0, 520, 200);
  LabelOrdemPagamento = Legenda(this, this, "LabelOrdemPagamento", "Ordem Pagamento", 8, 44);
  edtOrdemPagamento = Cria<TDBEdit>(this, this, "edtOrdemPagamento", 8, 60, 100, 21);
  edtOrdemPagamento->SetDataField("NUMERO_ORDEM_PAGAMENTO");
  btnOrdemPagamento = Cria<TSpeedButton>(this, this, "btnOrdemPagamento", 110, 60, 21, 21);
  DBTextDESCRICAO_ORDEM_PAGAMENTO =
      Cria<TDBText>(this, this, "DBTextDESCRICAO_ORDEM_PAGAMENTO", 136, 64, 370, 17);
  DBTextDESCRICAO_ORDEM_PAGAMENTO->SetDataField("DESCRICAO_ORDEM_PAGAMENTO");
  LabelValorVinculado = Legenda(this, this, "LabelValorVinculado", "Valor Vinculado", 8, 86);
  edtValorVinculado = Cria<TDBEdit>(this, this, "edtValorVinculado", 8, 102, 120, 21);
  edtValorVinculado->SetDataField("VALOR_VINCULADO");
  edtOrdemPagamento->SetTabOrder(0);
  edtValorVinculado->SetTabOrder(1);
  SetActiveControl(edtOrdemPagamento);

  OnShow = [this](TObject* s) { FormShow(s); };
  btnOrdemPagamento->OnClick = [this](TObject* s) { btnOrdemPagamentoClick(s); };
  SetButtonIcons(*this, {{"btnOrdemPagamento", "edit-find"}});
  edtOrdemPagamento->OnExit = [this](TObject* s) { edtOrdemPagamentoExit(s); };
  edtOrdemPagamento->OnKeyDown = [this](TObject* s, TKey& k, TShiftState sh) {
    edtOrdemPagamentoKeyDown(s, k, sh);
  };
}

void Dialogo::LigaOrdens(TDataSource& ordens) {
  edtOrdemPagamento->SetDataSource(&ordens);
  edtValorVinculado->SetDataSource(&ordens);
  DBTextDESCRICAO_ORDEM_PAGAMENTO->SetDataSource(&ordens);
}

TF_ContratoCambioDetalhe& Dialogo::Contrato() const {
  auto* detalhe = dynamic_cast<TF_ContratoCambioDetalhe*>(Owner());
  if (detalhe == nullptr) throw Exception("Detalhe de ordem de pagamento sem contrato");
  return *detalhe;
}

void Dialogo::FormShow(TObject* Sender) {
  TF_DetailGrid5::FormShow(Sender);
  numeroOrdemPagamentoOld = MainTable->State() == dsInsert
                                ? std::string()
                                : MainTable->FieldByName("NUMERO_ORDEM_PAGAMENTO").AsString();
}

void Dialogo::edtOrdemPagamentoKeyDown(TObject*, TKey& Key, TShiftState) {
  if (Key == VK_F3 && btnOrdemPagamento->Enabled()) btnOrdemPagamento->Click();
}

void Dialogo::btnOrdemPagamentoClick(TObject*) {
  if (!btnOrdemPagamento->Enabled()) return;
  contratos::Foca(edtOrdemPagamento);
  const Variant item = F_PesquisaGlobal5->Open(
      contratos::SqlPesquisaOrdensElegiveis(), 1, 2, kContendo, pgWordSearch, "",
      {{"ID_CONTRATO_CAMBIO", Contrato().Campo("ID_CONTRATO_CAMBIO").Value()},
       {"ID_ITEM_ATUAL", MainTable->FieldByName("ID_ORDEM_PAGAMENTO_ITEM").OldValue()}});
  if (item.IsNullOrEmpty()) return;
  if (MainTable->State() == dsBrowse) MainTable->Edit();
  MainTable->FieldByName("ID_ORDEM_PAGAMENTO_ITEM").SetValue(item);
  edtOrdemPagamentoExit(btnOrdemPagamento);
}

void Dialogo::Limpa() {
  for (const char* campo :
       {"NUMERO_ORDEM_PAGAMENTO", "ID_ORDEM_PAGAMENTO_ITEM", "DESCRICAO_ORDEM_PAGAMENTO"})
    MainTable->FieldByName(campo).Clear();
  numeroOrdemPagamentoOld.clear();
}

void Dialogo::edtOrdemPagamentoExit(TObject* Sender) {
  if (MainTable == nullptr || !MainTable->Active() || MainTable->State() == dsBrowse) return;
  TQuery& m = *MainTable;
  const Variant contrato = Contrato().Campo("ID_CONTRATO_CAMBIO").Value();
  const Variant itemGravado = m.FieldByName("ID_ORDEM_PAGAMENTO_ITEM").OldValue();
  std::optional<contratos::OrdemElegivel> ordem;
  if (Sender == btnOrdemPagamento) {
    ordem = contratos::OrdemElegivelPorItem(
        contrato, m.FieldByName("ID_ORDEM_PAGAMENTO_ITEM").Value(), itemGravado);
    if (ordem) {
      m.FieldByName("NUMERO_ORDEM_PAGAMENTO").SetValue(ordem->numero);
      m.FieldByName("DESCRICAO_ORDEM_PAGAMENTO").SetValue(ordem->descricao);
      numeroOrdemPagamentoOld = ordem->numero.AsString();
    }
  } else {
    const std::string numero = Trim(edtOrdemPagamento->Text());
    if (numero.empty()) {
      Limpa();
      return;
    }
    if (numero == numeroOrdemPagamentoOld) return;
    ordem = contratos::OrdemElegivelPorNumero(contrato, numero, itemGravado);
    if (ordem) {
      m.FieldByName("ID_ORDEM_PAGAMENTO_ITEM").SetValue(ordem->item);
      m.FieldByName("DESCRICAO_ORDEM_PAGAMENTO").SetValue(ordem->descricao);
      numeroOrdemPagamentoOld = numero;
    }
  }
  if (ordem) return;
  MessageDlg("ATENÇÃO! Ordem Pagamento não Localizado. Por favor verifique", mtWarning, mbOK);
  Limpa();
  contratos::Foca(edtOrdemPagamento);
  Abort();
}

}  // namespace zumar
