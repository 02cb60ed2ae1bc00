// Schema ZUMAR_FIN, exchange contracts and receivables: balances of contracts
// and export invoices, received amounts, open receivables and the settlement
// of receivables by payment-order items.

#include <algorithm>
#include <array>
#include <vector>

#include "erp/ErpError.h"
#include "erp/Session.h"
#include "erp/routines/Registry.h"

namespace zumar::erp::routines {

namespace {

using sql::Value;

// A link's date: its movement date, else the day it was created.
constexpr const char* kLinkDay = "substr(IFNULL(M.DATA_MOVIMENTO, M.DATA_CRIACAO), 1, 10)";

// What an export invoice is worth, less its links to contracts other than
// `link`; `extra` narrows the links counted.
std::optional<double> InvoiceBalance(sqlite3* db, const Value& invoice, const Value& link,
                                     const std::string& extra, std::vector<Value> values) {
  const auto total = sql::QueryReal(
      db, "SELECT IFNULL(VALOR,0) FROM ZUMAR_VEN__INVOICE WHERE ID_INVOICE = ?", {invoice});
  if (!total) return std::nullopt;
  std::vector<Value> all{invoice, link};
  all.insert(all.end(), values.begin(), values.end());
  const auto linked =
      sql::QueryReal(db,
                     "SELECT IFNULL(SUM(M.VALOR),0) FROM ZUMAR_FIN__MOVIMENTO_CONTRATO_CAMBIO M, "
                     "ZUMAR_FIN__CONTRATO_CAMBIO C "
                     "WHERE C.ID_CONTRATO_CAMBIO = M.ID_CONTRATO_CAMBIO AND M.ID_INVOICE = ? "
                     "AND M.ID_MOVIMENTO_CONTRATO_CAMBIO <> IFNULL(?, -1)" +
                         extra,
                     all);
  return sql::RoundCents(*total - linked.value_or(0.0));
}

// RETORNA_SALDO_INVOICE(link, invoice, date, operation): the invoice's balance
// for links of contracts of that operation up to that date (either may be null).
void RetornaSaldoInvoice(Call& call) {
  std::string extra;
  std::vector<Value> values;
  if (const auto day = sql::ValidDate(call.Text(2))) {
    extra += std::string(" AND ") + kLinkDay + " <= substr(?, 1, 10)";
    values.emplace_back(*day);
  }
  if (const auto operation = call.Text(3)) {
    extra += " AND C.OPERACAO = ?";
    values.emplace_back(*operation);
  }
  call.Return(InvoiceBalance(call.db(), call.Value(1), call.Value(0), extra, values));
}

// RETORNA_SALDO_INVOICE_FINANC(link, invoice, date): the invoice's balance
// still open to financing by contracts on that date, whatever their operation
// (a link is only accepted while this is above zero, so no contract kind may
// take an invoice beyond its value).
void RetornaSaldoInvoiceFinanc(Call& call) {
  std::string extra;
  std::vector<Value> values;
  if (const auto day = sql::ValidDate(call.Text(2))) {
    extra += std::string(" AND ") + kLinkDay + " <= substr(?, 1, 10)";
    values.emplace_back(*day);
  }
  call.Return(InvoiceBalance(call.db(), call.Value(1), call.Value(0), extra, values));
}

// RETORNA_SALDO_APLICACAO(invoice, link): the invoice's balance left for this link.
void RetornaSaldoAplicacao(Call& call) {
  call.Return(InvoiceBalance(call.db(), call.Value(0), call.Value(1), "", {}));
}

// RETORNA_SALDO_CONTRATO(link, contract): the contract's value not yet linked
// to invoices by links other than this one.
void RetornaSaldoContrato(Call& call) {
  const auto total = sql::QueryReal(
      call.db(),
      "SELECT IFNULL(VALOR_TOTAL,0) FROM ZUMAR_FIN__CONTRATO_CAMBIO WHERE ID_CONTRATO_CAMBIO = ?",
      {call.Value(1)});
  if (!total) return call.ReturnNull();
  const auto linked = sql::QueryReal(
      call.db(),
      "SELECT IFNULL(SUM(VALOR),0) FROM ZUMAR_FIN__MOVIMENTO_CONTRATO_CAMBIO "
      "WHERE ID_CONTRATO_CAMBIO = ? AND ID_MOVIMENTO_CONTRATO_CAMBIO <> IFNULL(?, -1)",
      {call.Value(1), call.Value(0)});
  call.Return(sql::RoundCents(*total - linked.value_or(0.0)));
}

// The amount of an invoice receipt in the contract's currency.
void ValorRecebimentoMoeda(Call& call) {
  call.Return(sql::QueryReal(
      call.db(),
      "SELECT VALOR_MOEDA FROM ZUMAR_FIN__RECEBIMENTO_FATURA WHERE ID_RECEBIMENTO_FATURA = ?",
      {call.Value(0)}));
}

// The receivable's value less what `received` (a sum over ?1, the key, and ?2)
// counts as received, never below zero; nothing when there is no such receivable.
std::optional<double> ValueLess(sqlite3* db, const Value& key, std::string_view received,
                                const Value& second) {
  const auto valor = sql::QueryReal(
      db,
      "SELECT IFNULL(VALOR,0) FROM ZUMAR_FIN__TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = ?",
      {key});
  if (!valor) return std::nullopt;
  const auto sum = sql::QueryReal(db, received, {key, second});
  return std::max(sql::RoundCents(*valor - sum.value_or(0.0)), 0.0);
}

std::optional<double> ReceivableOpen(sqlite3* db, const Value& key, const std::string& day) {
  return ValueLess(
      db, key,
      "SELECT (SELECT IFNULL(SUM(VALOR),0) FROM ZUMAR_FIN__LIQUIDACAO_TITULO_RECEBER "
      "         WHERE SEQUENCIAL_TITULO_RECEBER = ?1 AND substr(DATA_LIQUIDACAO,1,10) <= "
      "substr(?2,1,10))"
      "     + (SELECT IFNULL(SUM(VALOR),0) FROM ZUMAR_FIN__RECEBIMENTO_FATURA "
      "         WHERE SEQUENCIAL_TITULO_RECEBER = ?1 AND substr(DATA,1,10) <= substr(?2,1,10))",
      Value(day));
}

// PKG_TITULO_RECEBER.VALOR_ABERTO(key, date): the receivable's value less what
// was received up to that date.
void ValorAbertoReceber(Call& call) {
  const auto day = sql::ValidDate(call.Text(1));
  call.Return(ReceivableOpen(call.db(), call.Value(0), day ? *day : ServerToday(call.db())));
}

// What a settlement may still take of a receivable: its value less every
// settlement by other items and every receipt, whatever their dates (an order
// dated before another must not settle again what the other settled).
std::optional<double> OpenToSettle(sqlite3* db, const Value& key, const Value& item) {
  return ValueLess(
      db, key,
      "SELECT (SELECT IFNULL(SUM(VALOR),0) FROM ZUMAR_FIN__LIQUIDACAO_TITULO_RECEBER "
      "         WHERE SEQUENCIAL_TITULO_RECEBER = ?1 AND ID_ORDEM_PAGAMENTO_ITEM <> ?2)"
      "     + (SELECT IFNULL(SUM(VALOR),0) FROM ZUMAR_FIN__RECEBIMENTO_FATURA "
      "         WHERE SEQUENCIAL_TITULO_RECEBER = ?1)",
      item);
}

// A receivable is settled exactly while its settlements and receipts cover its
// value, on the day they reach it taken in date order.
void RefreshSettlementDate(sqlite3* db, const Value& key) {
  const double valor =
      sql::QueryReal(
          db, "SELECT VALOR FROM ZUMAR_FIN__TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = ?",
          {key})
          .value_or(0.0);
  sql::Statement q(db,
                   "SELECT DIA, VALOR FROM ("
                   "  SELECT DATA_LIQUIDACAO AS DIA, IFNULL(VALOR,0) AS VALOR "
                   "    FROM ZUMAR_FIN__LIQUIDACAO_TITULO_RECEBER "
                   "   WHERE SEQUENCIAL_TITULO_RECEBER = ?1 "
                   "  UNION ALL "
                   "  SELECT DATA, IFNULL(VALOR,0) FROM ZUMAR_FIN__RECEBIMENTO_FATURA "
                   "   WHERE SEQUENCIAL_TITULO_RECEBER = ?1) "
                   "WHERE DIA IS NOT NULL ORDER BY substr(DIA, 1, 10)");
  q.Bind(1, key);
  double covered = 0;
  Value day;
  while (q.Step()) {
    covered += q.Real(1);
    if (sql::RoundCents(covered) >= valor) {
      day = q.Text(0);
      break;
    }
  }
  sql::ExecKept(db,
                "UPDATE ZUMAR_FIN__TITULO_RECEBER SET DATA_BAIXA = ? "
                "WHERE SEQUENCIAL_TITULO_RECEBER = ?",
                {day, key});
}

void UndoSettlement(sqlite3* db, const Value& item) {
  std::vector<Value> titles;
  {
    sql::Statement q(db,
                     "SELECT DISTINCT SEQUENCIAL_TITULO_RECEBER FROM "
                     "ZUMAR_FIN__LIQUIDACAO_TITULO_RECEBER WHERE ID_ORDEM_PAGAMENTO_ITEM = ?");
    q.Bind(1, item);
    while (q.Step()) titles.emplace_back(q.Int(0));
  }
  sql::ExecKept(
      db, "DELETE FROM ZUMAR_FIN__LIQUIDACAO_TITULO_RECEBER WHERE ID_ORDEM_PAGAMENTO_ITEM = ?",
      {item});
  for (const auto& title : titles) RefreshSettlementDate(db, title);
}

constexpr const char* kSemCotacao =
    "ORA-20001: Não há cotação da moeda da Ordem de Pagamento na data da liquidação.";

// A currency as the screens write it: "US$ - DÓLAR AMERICANO".
std::string Moeda(sqlite3* db, const std::optional<double>& codigo) {
  if (!codigo) return "sem moeda";
  return sql::QueryText(db,
                        "SELECT CIFRA || ' - ' || DESCRICAO FROM ZUMAR_FIN__INDICE "
                        "WHERE CODIGO_INDICE = ?",
                        {*codigo})
      .value_or(std::to_string(static_cast<long long>(*codigo)));
}

// An open receivable in neither the order's currency nor the national one
// has no rate the settlement could use: the item is refused rather than
// stored with the receivable left unsettled.
[[noreturn]] void RecusaTerceiraMoeda(sqlite3* db, std::int64_t titulo,
                                      const std::optional<double>& moeda,
                                      const std::optional<double>& da_ordem,
                                      const std::optional<double>& nacional) {
  const std::string numero = sql::QueryText(db,
                                            "SELECT NUMERO_TITULO FROM ZUMAR_FIN__TITULO_RECEBER "
                                            "WHERE SEQUENCIAL_TITULO_RECEBER = ?",
                                            {titulo})
                                 .value_or(std::to_string(titulo));
  throw ErpError("ORA-20002: Operação não permitida! O Título a Receber " + numero + " está em " +
                 Moeda(db, moeda) + ", moeda diferente da Ordem de Pagamento (" +
                 Moeda(db, da_ordem) + ") e da moeda nacional (" + Moeda(db, nacional) +
                 "): não há como liquidá-lo. Por favor verifique!");
}

// gera_liquidacao_titulos(item, order, sales order, invoice, company, date, value):
// settles the open receivables of the invoice (of the sales order when the
// invoice is 0) in the company, oldest due date first, up to the value, which
// is in the order's currency. Each receivable is settled in its own currency:
// one in the order's at face value; one in the national currency (or in none)
// at the rate its value was made with, else at the order's currency rate of
// the day; one in a third currency stays open. Running it again for the same
// item replaces the item's previous settlement. A value larger than the open
// receivables leaves the rest unsettled. Without a rate nothing is written.
void GeraLiquidacaoTitulos(Call& call) {
  sqlite3* db = call.db();
  const Value item = call.Value(0);
  const auto day = sql::ValidDate(call.Text(5));
  if (std::holds_alternative<std::monostate>(item) || !day) {
    throw ErpError("Liquidação sem item ou sem data.");
  }
  const auto currency = sql::QueryReal(
      db, "SELECT CODIGO_INDICE FROM ZUMAR_FIN__ORDEM_PAGAMENTO WHERE ID_ORDEM_PAGAMENTO = ?",
      {call.Value(1)});
  const auto national =
      sql::QueryReal(db, "SELECT MOEDA_NACIONAL FROM ZUMAR__CONFIG_ZUMAR LIMIT 1");
  double rest = sql::RoundCents(call.Real(6).value_or(0.0));
  const bool by_invoice = call.Real(3).value_or(0.0) != 0.0;
  struct Receivable {
    std::int64_t key;
    std::optional<double> currency;
    double closing_rate;
  };
  std::vector<Receivable> receivables;
  {
    sql::Statement q(db, std::string("SELECT SEQUENCIAL_TITULO_RECEBER, CODIGO_INDICE, "
                                     "IFNULL(VALOR_FECHAMENTO_CAMBIO, 0) FROM "
                                     "ZUMAR_FIN__TITULO_RECEBER WHERE CODIGO_EMPRESA = ? AND ") +
                             (by_invoice ? "ID_INVOICE = ?" : "ID_ORDEM_VENDA = ?") +
                             " ORDER BY DATA_VENCIMENTO, SEQUENCIAL_TITULO_RECEBER");
    q.Bind(1, call.Value(4)).Bind(2, by_invoice ? call.Value(3) : call.Value(2));
    while (q.Step()) {
      receivables.push_back(
          {q.Int(0), q.IsNull(1) ? std::nullopt : std::optional(q.Real(1)), q.Real(2)});
    }
  }
  // The order's currency rate of the day, read once when a receivable needs it.
  std::optional<double> day_rate;
  const auto rate_of = [&](const Receivable& r) -> std::optional<double> {
    if (r.currency && currency && *r.currency == *currency) return 1.0;
    if (r.currency && (!national || *r.currency != *national)) return std::nullopt;
    if (r.closing_rate > 0) return r.closing_rate;
    if (!day_rate) {
      day_rate = sql::QueryReal(db, "SELECT ZUMAR_FIN__VALOR_INDICE(?, ?)",
                                {currency ? Value(*currency) : Value(), *day});
      if (!day_rate || *day_rate <= 0) throw ErpError(kSemCotacao);
    }
    return day_rate;
  };
  std::vector<std::pair<std::int64_t, double>> settlements;
  for (const auto& r : receivables) {
    if (rest <= 0) break;
    const double open = OpenToSettle(db, r.key, item).value_or(0.0);
    if (open <= 0) continue;
    const auto rate = rate_of(r);
    if (!rate) RecusaTerceiraMoeda(db, r.key, r.currency, currency, national);
    const double most = sql::RoundCents(rest * *rate);
    if (most <= 0) break;
    if (most >= open) {
      settlements.emplace_back(r.key, open);
      rest = sql::RoundCents(rest - sql::RoundCents(open / *rate));
    } else {
      settlements.emplace_back(r.key, most);
      rest = 0;
    }
  }
  UndoSettlement(db, item);
  for (const auto& [title, value] : settlements) {
    sql::ExecKept(db,
                  "INSERT INTO ZUMAR_FIN__LIQUIDACAO_TITULO_RECEBER (ID_ORDEM_PAGAMENTO_ITEM, "
                  "ID_ORDEM_PAGAMENTO, SEQUENCIAL_TITULO_RECEBER, DATA_LIQUIDACAO, VALOR) "
                  "VALUES (?, ?, ?, ?, ?)",
                  {item, call.Value(1), title, *day, value});
    RefreshSettlementDate(db, title);
  }
  call.ReturnNull();
}

// exclui_liquidacao_titulos(item): undoes the item's settlement; the item row stays.
void ExcluiLiquidacaoTitulos(Call& call) {
  UndoSettlement(call.db(), call.Value(0));
  call.ReturnNull();
}

constexpr std::array kRoutines{
    Routine{"ZUMAR_FIN__PKG_MOVIMENTO_CONTRATO_CAMBIO__RETORNA_SALDO_INVOICE", 2, 4,
            RetornaSaldoInvoice},
    Routine{"ZUMAR_FIN__PKG_MOVIMENTO_CONTRATO_CAMBIO__RETORNA_SALDO_INVOICE_FINANC", 2, 3,
            RetornaSaldoInvoiceFinanc},
    Routine{"ZUMAR_FIN__PKG_MOVIMENTO_CONTRATO_CAMBIO__RETORNA_SALDO_APLICACAO", 2, 2,
            RetornaSaldoAplicacao},
    Routine{"ZUMAR_FIN__PKG_MOVIMENTO_CONTRATO_CAMBIO__RETORNA_SALDO_CONTRATO", 2, 2,
            RetornaSaldoContrato},
    Routine{"ZUMAR_FIN__PKG_RECEBIMENTO_FATURA__VALOR_RECEBIMENTO_MOEDA", 1, 1,
            ValorRecebimentoMoeda},
    Routine{"ZUMAR_FIN__PKG_TITULO_RECEBER__VALOR_ABERTO", 1, 2, ValorAbertoReceber},
    Routine{"ZUMAR_FIN__PKG_ORDEM_PAGAMENTO_ITEM__GERA_LIQUIDACAO_TITULOS", 7, 7,
            GeraLiquidacaoTitulos},
    Routine{"ZUMAR_FIN__PKG_ORDEM_PAGAMENTO_ITEM__EXCLUI_LIQUIDACAO_TITULOS", 1, 1,
            ExcluiLiquidacaoTitulos},
};

}  // namespace

std::span<const Routine> ExchangeRoutines() {
  return kRoutines;
}

}  // namespace zumar::erp::routines
