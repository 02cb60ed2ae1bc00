// The settlement of an item's titles by the database's package. Both calls
// run in the transaction of the item dialog's save or delete and commit
// nothing themselves: the item and its settlement are stored, or refused,
// together, and a failed save can be tried again.

#include <regex>
#include <string>

#include "framework/U_ZUMAR.h"
#include "payorders/InstrucoesVinculos.h"
#include "payorders/U_OrdemPagamentoDetalhe.h"
#include "platform/db/EDatabaseError.h"
#include "platform/db/TQuery.h"

namespace zumar {

namespace {

void VinculaNumero(TQuery& bloco, const char* nome, const TField& campo) {
  bloco.ParamByName(nome).SetAsFloat(campo.IsNull() ? 0.0 : campo.AsFloat());
}

// A failure of the settlement reaches the person in the system's words: the
// package's own message, else what the database said, never the statement
// that failed (the block's or one inside it). A conflict with another
// workstation or a lost connection keeps the marks the error window knows.
[[noreturn]] void FalhaNaLiquidacao(const EDatabaseError& e) {
  const std::string tecnica = e.what();
  if (tecnica.find("(SQLSTATE ") != std::string::npos) throw;
  static const std::regex kPropria(R"(ORA-(20[0-9]{3}): *([^\r\n]*))");
  std::smatch propria;
  if (std::regex_search(tecnica, propria, kPropria)) {
    std::string texto = propria[2].str();
    if (const auto outra = texto.find("ORA-"); outra != std::string::npos) texto.erase(outra);
    throw EDatabaseError("ORA-" + propria[1].str() + ": " + texto, e.ErrorCode);
  }
  std::string texto = tecnica.substr(0, tecnica.find_first_of("\r\n"));
  if (!e.SQL.empty())
    if (const auto onde = texto.find(e.SQL); onde != std::string::npos)
      texto.erase(onde, e.SQL.size());
  // The engines name the statement inside the block after " em: " or " in: ".
  for (const char* antes : {" em: ", " in: "})
    if (const auto onde = texto.find(antes); onde != std::string::npos) texto.erase(onde);
  while (!texto.empty() && (texto.back() == ' ' || texto.back() == ':')) texto.pop_back();
  throw EDatabaseError("ORA-20000: Não foi possível liquidar os títulos do item: " + texto,
                       e.ErrorCode);
}

}  // namespace

void TF_OrdemPagamentoDetalhe::GeraLiquidacaoItem() {
  if (!vAtivaControleFinanceiroNaOrdemPagamento) return;
  TQuery& item = *Q_OrdemPagamentoItem;
  TQuery& ordem = Ordem();
  TQuery bloco(kDataBase);
  bloco.SQL.SetText(std::string(ordens::kGeraLiquidacao));
  VinculaNumero(bloco, "id_ordem_pagamento_item", item.FieldByName("ID_ORDEM_PAGAMENTO_ITEM"));
  VinculaNumero(bloco, "id_ordem_pagamento", item.FieldByName("ID_ORDEM_PAGAMENTO"));
  VinculaNumero(bloco, "id_ordem_venda", item.FieldByName("ID_ORDEM_VENDA"));
  VinculaNumero(bloco, "id_invoice", item.FieldByName("ID_INVOICE"));
  VinculaNumero(bloco, "codigo_empresa", ordem.FieldByName("CODIGO_EMPRESA"));
  bloco.ParamByName("data_liquidacao").SetAsDate(ordem.FieldByName("DATA").AsDateTime());
  VinculaNumero(bloco, "valor_liquidacao", item.FieldByName("VALOR_VINCULADO"));
  try {
    bloco.ExecSQL();
  } catch (const EDatabaseError& e) {
    FalhaNaLiquidacao(e);
  }
}

void TF_OrdemPagamentoDetalhe::ExcluiLiquidacaoItem() {
  if (!vAtivaControleFinanceiroNaOrdemPagamento) return;
  TQuery bloco(kDataBase);
  bloco.SQL.SetText(std::string(ordens::kExcluiLiquidacao));
  VinculaNumero(bloco, "id_ordem_pagamento_item",
                Q_OrdemPagamentoItem->FieldByName("ID_ORDEM_PAGAMENTO_ITEM"));
  bloco.ExecSQL();
}

}  // namespace zumar
