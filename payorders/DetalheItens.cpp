// The rules of an order's item: its defaults, the checks before it is saved
// (the linked sum, the sales order, its currency, the invoice, the billed
// container) and before it is deleted (production, exchange contracts).
//
// An item links a positive amount: a negative one would make room in the
// order for more than its value. The linked sum is checked as the order's
// values are kept: each side to 4 decimals, then rounded half away from zero
// to cents. The item's value is stored in cents, so the stored sum is the sum
// that was checked.

#include <string>

#include "framework/U_ZUMAR.h"
#include "payorders/InstrucoesVinculos.h"
#include "payorders/OrdemVenda.h"
#include "payorders/U_OrdemPagamentoDetalhe.h"
#include "payorders/U_OrdemPagamentoDetalheItem.h"
#include "payorders/Valores.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Rounding.h"
#include "platform/db/TQuery.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"

namespace zumar {

namespace {

constexpr const char* kSomaMaiorQueOrdem =
    "Operação não permitida! A Soma Total dos valores vinculados não poderá ser maior que o "
    "Valor da Ordem de Pagamento. Por favor verifique";
constexpr const char* kValorNaoPositivo =
    "Atenção! O Valor Vinculado deve ser maior que zero. Por favor verifique";
constexpr const char* kSemOrdemVenda =
    "Operação não permitida! É obrigatório informar a Ordem de Venda. Por favor verifique";
constexpr const char* kInvoiceDeOutraOrdem =
    "ATENÇÃO! Invoice não localizado para esta ordem de venda. Por favor verifique!";
constexpr const char* kSemContainerFaturado =
    "Não é possível gravar porque a Ordem de Venda e Invoice informados não possuem container "
    "faturado!";
constexpr const char* kComProducao =
    "Operação não permitida! Ordem de venda já possui uma produção realizada. Por favor verifique";
constexpr const char* kComVinculos =
    "Registro relacionado a outros cadastros. Operação não permitida.";

double NumeroOuZero(const TField& campo) {
  return campo.IsNull() ? 0.0 : campo.AsFloat();
}

double NumeroOuZero(const Variant& valor) {
  return valor.IsNumeric() ? valor.AsFloat() : 0.0;
}

[[noreturn]] void Recusa(const std::string& mensagem, TMsgDlgType tipo = mtError) {
  MessageDlg(mensagem, tipo, mbOK);
  Abort();
}

double Conta(std::string_view sql, const std::vector<std::pair<const char*, double>>& valores) {
  TQuery q(kDataBase);
  q.SQL.SetText(std::string(sql));
  for (const auto& [nome, valor] : valores) q.ParamByName(nome).SetAsFloat(valor);
  q.Open();
  return q.IsEmpty() || q.Fields(0).IsNull() ? 0.0 : q.Fields(0).AsFloat();
}

// Whether the order's stored items, with this item at `novo`, would link
// more than the order's stored value. Locks the order's row.
bool SomaGravadaExcede(TDataSet& item, double novo) {
  const double idOrdem = NumeroOuZero(item.FieldByName("ID_ORDEM_PAGAMENTO"));
  TQuery trava(kDataBase);
  trava.SQL.SetText(std::string(ordens::kTravaOrdem));
  trava.ParamByName("ID_ORDEM_PAGAMENTO").SetAsFloat(idOrdem);
  trava.Open();
  const double valor = trava.IsEmpty() ? 0.0 : NumeroOuZero(trava.Fields(0));
  const double outros = Conta(
      ordens::kVinculadoOutrosItens,
      {{"ID_ORDEM_PAGAMENTO", idOrdem},
       {"ID_ORDEM_PAGAMENTO_ITEM", NumeroOuZero(item.FieldByName("ID_ORDEM_PAGAMENTO_ITEM"))}});
  return RoundHalfAwayFromZero(ordens::Moeda4(ordens::Moeda4(outros) + novo), 2) >
         ordens::Centavos(valor);
}

}  // namespace

void TF_OrdemPagamentoDetalhe::Q_OrdemPagamentoItemAfterInsert(TDataSet& DataSet) {
  AtualizaTotais();
  TQuery& ordem = Ordem();
  DataSet.FieldByName("ID_ORDEM_PAGAMENTO_ITEM")
      .SetAsFloat(ProximoSequencial("ZUMAR_FIN.SQ_ORDEM_PAGAMENTO_ITEM"));
  DataSet.FieldByName("ID_ORDEM_PAGAMENTO")
      .SetValue(ordem.FieldByName("ID_ORDEM_PAGAMENTO").Value());
  DataSet.FieldByName("VALOR_VINCULADO").SetValue(ordem.FieldByName("VALOR_SALDO").Value());
  DataSet.FieldByName("TIPO").SetAsString("A");
}

void TF_OrdemPagamentoDetalhe::Q_OrdemPagamentoItemBeforePost(TDataSet& DataSet) {
  TQuery& ordem = Ordem();
  TField& valorItem = DataSet.FieldByName("VALOR_VINCULADO");

  // 1-2. The order's linked sum with this item's new value in place of its old one.
  const double antigo = DataSet.State() == dsInsert ? 0.0 : NumeroOuZero(valorItem.OldValue());
  const double novo = ordens::Centavos(NumeroOuZero(valorItem));
  if (!valorItem.IsNull() && valorItem.AsFloat() != novo) valorItem.SetAsFloat(novo);
  if (novo <= 0) {
    MessageDlg(kValorNaoPositivo, mtError, mbOK);
    FocaCampo(*F_OrdemPagamentoDetalheItem->edtValorVinculado);
    Abort();
  }
  const double vinculado = ordens::Moeda4(NumeroOuZero(ordem.FieldByName("VALOR_VINCULADO")));
  const double soma =
      RoundHalfAwayFromZero(ordens::Moeda4(vinculado + novo - ordens::Moeda4(antigo)), 2);
  if (soma > ordens::Centavos(NumeroOuZero(ordem.FieldByName("VALOR")))) Recusa(kSomaMaiorQueOrdem);
  // The sum shown was read when the dialog opened; other workstations may
  // have linked items to the order since. The order's row stays locked until
  // this save ends, so none links more meanwhile, and the sum is checked
  // again as stored.
  if (SomaGravadaExcede(DataSet, novo)) {
    AtualizaTotais();
    Recusa(kSomaMaiorQueOrdem);
  }

  // 3-5. The sales order, of the chosen company, in the order's currency.
  const double idOrdemVenda = NumeroOuZero(DataSet.FieldByName("ID_ORDEM_VENDA"));
  if (idOrdemVenda == 0) Recusa(kSemOrdemVenda);
  const std::optional<OrdemVenda> ov = BuscaOrdemVenda(Variant(idOrdemVenda), EmpresaSelecionada());
  if (!ov) Recusa(kOrdemVendaNaoLocalizada, mtWarning);
  if (ov->CodigoMoeda != NumeroOuZero(ordem.FieldByName("CODIGO_INDICE")))
    Recusa("Operação não permitida! A Moeda da Ordem de Pagamento(" +
               ordem.FieldByName("DESCRICAO_INDICE").AsString() +
               ") é diferente da Moeda da Ordem de Venda(" + ov->DescricaoIndice +
               "). Por favor verifique!",
           mtWarning);

  // 6. The invoice belongs to that sales order.
  const double idInvoice = NumeroOuZero(DataSet.FieldByName("ID_INVOICE"));
  if (idInvoice != 0 && BuscaCampo("ZUMAR_VEN.INVOICE", "NUMERO_INVOICE", "ID_INVOICE",
                                   "ID_ORDEM_VENDA = :ID_ORDEM_VENDA", Variant(idInvoice),
                                   {{"ID_ORDEM_VENDA", Variant(idOrdemVenda)}})
                            .IsNullOrEmpty())
    Recusa(kInvoiceDeOutraOrdem, mtWarning);

  // 7. A balance needs a billed container.
  if (vAtivaControleFinanceiroNaOrdemPagamento && DataSet.FieldByName("TIPO").AsString() == "S" &&
      Conta(ordens::kContainersFaturados,
            {{"ID_ORDEM_VENDA", idOrdemVenda}, {"ID_INVOICE", idInvoice}}) == 0)
    Recusa(kSemContainerFaturado, mtWarning);
}

void TF_OrdemPagamentoDetalhe::Q_OrdemPagamentoItemAfterPost(TDataSet&) {
  AtualizaTotais();
}

void TF_OrdemPagamentoDetalhe::Q_OrdemPagamentoItemBeforeDelete(TDataSet& DataSet) {
  const double idOrdemVenda = NumeroOuZero(DataSet.FieldByName("ID_ORDEM_VENDA"));
  const double idInvoice = NumeroOuZero(DataSet.FieldByName("ID_INVOICE"));
  if (Conta(ordens::kPrePagamento, {{"ID_ORDEM_VENDA", idOrdemVenda}}) == 1) {
    Q_ValidaOrdemVenda->Close();
    Q_ValidaOrdemVenda->ParamByName("id_ordem_venda").SetAsFloat(idOrdemVenda);
    Q_ValidaOrdemVenda->ParamByName("id_invoice").SetAsFloat(idInvoice);
    Q_ValidaOrdemVenda->Open();
    if (NumeroOuZero(Q_ValidaOrdemVenda->FieldByName("QUANTIDADE")) > 0) Recusa(kComProducao);
  }
  // The exchange contracts that pay through this item would point at nothing.
  if (Conta(ordens::kContratosDoItem,
            {{"ID_ORDEM_PAGAMENTO_ITEM",
              NumeroOuZero(DataSet.FieldByName("ID_ORDEM_PAGAMENTO_ITEM"))}}) > 0)
    Recusa(kComVinculos);
  ExcluiLiquidacaoItem();
}

}  // namespace zumar
