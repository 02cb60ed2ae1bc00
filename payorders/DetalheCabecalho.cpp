// The order header's look-ups: the receiving bank and the currency, typed
// or chosen in their searches, and the value.

#include "framework/Pesquisa/U_PesquisaGlobal5.h"
#include "payorders/Codigos.h"
#include "payorders/Instrucoes.h"
#include "payorders/U_OrdemPagamentoDetalhe.h"
#include "payorders/Valores.h"
#include "platform/base/Exceptions.h"
#include "platform/db/TQuery.h"
#include "platform/ui/ExtCtrls.h"

namespace zumar {

namespace {

// The search of a code: result column 1, default field 2, "Iniciado".
Variant PesquisaCodigo(std::string_view sql) {
  return F_PesquisaGlobal5->Open(sql, 1, 2, 1, pgWordSearch, "");
}

bool EmEdicao(const TDataSet& ordem) {
  return ordem.State() == dsEdit || ordem.State() == dsInsert;
}

}  // namespace

void TF_OrdemPagamentoDetalhe::edtBancoRecebedorExit(TObject*) {
  if (edtBancoRecebedor->Text().empty()) return;
  if (!ConfereCodigo(kBuscaBanco, Ordem(), edtBancoRecebedor->Text())) Abort();
}

void TF_OrdemPagamentoDetalhe::edtBancoRecebedorKeyDown(TObject*, TKey& Key, TShiftState) {
  if (Key == VK_F3) btnBancoRecebedor->Click();
}

void TF_OrdemPagamentoDetalhe::btnBancoRecebedorClick(TObject*) {
  if (!btnBancoRecebedor->Enabled()) return;
  edtBancoRecebedor->SetFocus();
  const Variant codigo = PesquisaCodigo(ordens::kPesquisaBancos);
  if (codigo.IsNullOrEmpty()) return;
  Ordem().FieldByName("CODIGO_BANCO").SetValue(codigo);
  edtBancoRecebedorExit(edtBancoRecebedor);
}

void TF_OrdemPagamentoDetalhe::edtMoedaExit(TObject*) {
  if (edtMoeda->Text().empty()) return;
  if (!ConfereCodigo(kBuscaMoeda, Ordem(), edtMoeda->Text())) Abort();
}

void TF_OrdemPagamentoDetalhe::btnMoedaClick(TObject*) {
  if (!btnMoeda->Enabled()) return;
  edtMoeda->SetFocus();
  const Variant codigo = PesquisaCodigo(ordens::kPesquisaMoedas);
  if (codigo.IsNullOrEmpty()) return;
  Ordem().FieldByName("CODIGO_INDICE").SetValue(codigo);
  edtMoedaExit(edtMoeda);
}

// Amounts are kept in cents, rounded as the items' sum check rounds them.
void TF_OrdemPagamentoDetalhe::edtValorExit(TObject*) {
  TQuery& ordem = Ordem();
  TField& valor = ordem.FieldByName("VALOR");
  if (EmEdicao(ordem) && !valor.IsNull()) {
    const double centavos = ordens::Centavos(valor.AsFloat());
    if (centavos != valor.AsFloat()) valor.SetAsFloat(centavos);
  }
  AtualizaTotais();
}

}  // namespace zumar
