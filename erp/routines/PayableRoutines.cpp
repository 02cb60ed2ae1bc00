// Schema ZUMAR_FIN, payables: index values, open, settled, paid and updated
// values of a payable, its description and species, the release of short due
// dates and the texts of the payment receipt.

#include <algorithm>
#include <array>
#include <cmath>

#include "erp/ErpError.h"
#include "erp/Session.h"
#include "erp/routines/Registry.h"

namespace zumar::erp::routines {

namespace {

using sql::Value;

// A day as ISO text at midnight, from a date argument (NULL stays NULL).
std::optional<std::string> DayOf(const std::optional<std::string>& date) {
  if (!sql::ValidDate(date)) return std::nullopt;
  return sql::IsoDate(*sql::DayNumber(*date));
}

// The rate of an index on a day: the national currency is worth 1; any other
// index takes its rate of that day or, without one, its last rate before it.
// No rate at all gives nullopt.
std::optional<double> IndexValue(sqlite3* db, double index, const std::string& day) {
  const auto national =
      sql::QueryReal(db, "SELECT MOEDA_NACIONAL FROM ZUMAR__CONFIG_ZUMAR LIMIT 1");
  if (national && *national == index) return 1.0;
  return sql::QueryReal(db,
                        "SELECT VALOR FROM ZUMAR_FIN__MOVIMENTO_INDICE "
                        "WHERE CODIGO_INDICE = ? AND substr(DATA, 1, 10) <= substr(?, 1, 10) "
                        "ORDER BY DATA DESC LIMIT 1",
                        {index, day});
}

void ValorIndice(Call& call) {
  const auto index = call.Real(0);
  const auto day = DayOf(call.Text(1));
  if (!index || !day) {
    call.ReturnNull();
    return;
  }
  call.Return(IndexValue(call.db(), *index, *day));
}

struct Title {
  double valor = 0, abatimento = 0, multa = 0, mora_diaria = 0, valor_juros = 0;
  double desconto = 0, desconto_diario = 0, taxa_boleto = 0;
  std::string tipo_desconto, data_desconto, vencimento_original, vencimento;
  std::optional<double> codigo_indice;
};

std::optional<Title> LoadTitle(sqlite3* db, double key) {
  sql::Statement q(
      db,
      "SELECT IFNULL(VALOR,0), IFNULL(ABATIMENTO,0), IFNULL(MULTA,0), IFNULL(MORA_DIARIA,0), "
      "IFNULL(VALOR_JUROS,0), IFNULL(DESCONTO,0), IFNULL(DESCONTO_DIARIO,0), "
      "IFNULL(TAXA_BOLETO,0), IFNULL(TIPO_DESCONTO,''), IFNULL(DATA_DESCONTO,''), "
      "IFNULL(DATA_VENCIMENTO_ORIGINAL,''), IFNULL(DATA_VENCIMENTO,''), CODIGO_INDICE "
      "FROM ZUMAR_FIN__TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = ?");
  q.BindAll(key);
  if (!q.Step()) return std::nullopt;
  Title t;
  t.valor = q.Real(0);
  t.abatimento = q.Real(1);
  t.multa = q.Real(2);
  t.mora_diaria = q.Real(3);
  t.valor_juros = q.Real(4);
  t.desconto = q.Real(5);
  t.desconto_diario = q.Real(6);
  t.taxa_boleto = q.Real(7);
  t.tipo_desconto = q.Text(8);
  t.data_desconto = q.Text(9);
  t.vencimento_original = q.Text(10);
  t.vencimento = q.Text(11);
  if (!q.IsNull(12)) t.codigo_indice = q.Real(12);
  return t;
}

// Everything that settled the title up to a day (all of it without a day), in
// the title's currency: title payments, invoice payments and payments with an
// advance, less reversed payments.
double Settled(sqlite3* db, double key, const std::optional<std::string>& day) {
  const std::string limit = day ? *day : std::string("9999-12-31 23:59:59");
  const auto value = sql::QueryReal(
      db,
      "SELECT "
      " (SELECT IFNULL(SUM(VALOR),0) FROM ZUMAR_FIN__PAGAMENTO_TITULO"
      "   WHERE SEQUENCIAL_TITULO_PAGAR = ?1 AND substr(DATA_PAGAMENTO,1,10) <= substr(?2,1,10))"
      "+(SELECT IFNULL(SUM(VALOR),0) FROM ZUMAR_FIN__PAGAMENTO_FATURA"
      "   WHERE SEQUENCIAL_TITULO_PAGAR = ?1 AND substr(DATA,1,10) <= substr(?2,1,10))"
      "+(SELECT IFNULL(SUM(VALOR),0) FROM ZUMAR_FIN__PAGAMENTO_TIT_COM_ADIANTAMENTO"
      "   WHERE SEQUENCIAL_TITULO_PAGAR = ?1 AND substr(DATA,1,10) <= substr(?2,1,10))"
      "-(SELECT IFNULL(SUM(T.VALOR),0) FROM ZUMAR_FIN__ESTORNO_PAGAMENTO_TITULO T,"
      "        ZUMAR_FIN__ESTORNO_PAGAMENTO E"
      "   WHERE T.ID_ESTORNO_PAGAMENTO = E.ID_ESTORNO_PAGAMENTO"
      "     AND T.SEQUENCIAL_TITULO_PAGAR = ?1 AND substr(E.DATA,1,10) <= substr(?2,1,10))",
      {key, limit});
  return value.value_or(0.0);
}

std::optional<double> OpenValue(sqlite3* db, double key, const std::optional<std::string>& day) {
  const auto title = LoadTitle(db, key);
  if (!title) return std::nullopt;
  const double open = sql::RoundCents(title->valor - title->abatimento - Settled(db, key, day));
  return std::max(open, 0.0);
}

std::int64_t Days(const std::string& from, const std::string& to) {
  return *sql::DayNumber(to) - *sql::DayNumber(from);
}

// The open value on a day with the title's charges: fine and daily interest
// when the day is after the original due date, the fixed interest, less the
// discount up to its limit date and the daily discount before the due date,
// plus the bank-slip fee. Rounded to cents; 0 for a title with nothing open.
std::optional<double> UpdatedValue(sqlite3* db, double key, const std::string& day) {
  const auto title = LoadTitle(db, key);
  if (!title) return std::nullopt;
  const double open = *OpenValue(db, key, day);
  if (open <= 0) return 0.0;
  const std::string& due =
      title->vencimento_original.empty() ? title->vencimento : title->vencimento_original;
  double total = open + std::max(title->valor_juros, 0.0);
  if (sql::DayNumber(due)) {
    const auto late = Days(due, day);
    if (late > 0) {
      total += std::max(title->multa, 0.0) +
               static_cast<double>(late) * std::max(title->mora_diaria, 0.0);
    } else if (late < 0 && title->desconto_diario > 0) {
      total -= title->desconto_diario * static_cast<double>(-late);
    }
  }
  if (title->desconto > 0 && sql::DayNumber(title->data_desconto) &&
      Days(day, title->data_desconto) >= 0) {
    const bool percent = title->tipo_desconto == "%" || title->tipo_desconto == "P";
    total -= percent ? title->desconto / 100.0 * title->valor : title->desconto;
  }
  return sql::RoundCents(total + title->taxa_boleto);
}

// The rounding of the system's money: half to even to cents.
void ArredondaCentavos(Call& call) {
  const auto valor = call.Real(0);
  if (!valor) return call.ReturnNull();
  call.Return(sql::RoundCents(*valor));
}

void ValorAberto(Call& call) {
  const auto key = call.Real(0);
  if (!key) return call.ReturnNull();
  call.Return(OpenValue(call.db(), *key, DayOf(call.Text(1))));
}

void ValorAtualizado(Call& call) {
  const auto key = call.Real(0);
  const auto day = DayOf(call.Text(1));
  if (!key) return call.ReturnNull();
  call.Return(UpdatedValue(call.db(), *key, day ? *day : ServerToday(call.db())));
}

// The settled amount up to a day; with an index, expressed in that index
// (converted at the day's rates when it is not the title's currency).
void ValorLiquidado(Call& call) {
  const auto key = call.Real(0);
  if (!key) return call.ReturnNull();
  const auto day = DayOf(call.Text(1));
  const auto title = LoadTitle(call.db(), *key);
  if (!title) return call.ReturnNull();
  double settled = Settled(call.db(), *key, day);
  const auto index = call.Real(2);
  if (index && title->codigo_indice && *index != *title->codigo_indice) {
    const std::string when = day ? *day : ServerToday(call.db());
    const auto from = IndexValue(call.db(), *title->codigo_indice, when);
    const auto to = IndexValue(call.db(), *index, when);
    if (!from || !to || *to == 0) return call.ReturnNull();
    settled = settled * *from / *to;
  }
  call.Return(sql::RoundCents(settled));
}

// What was actually paid for the title (net of interest, fines and discounts
// of each payment), less reversed payments.
std::optional<double> PaidValue(sqlite3* db, double key) {
  if (!LoadTitle(db, key)) return std::nullopt;
  const auto value = sql::QueryReal(
      db,
      "SELECT "
      " (SELECT IFNULL(SUM(IFNULL(VALOR_LIQUIDO,VALOR)),0) FROM ZUMAR_FIN__PAGAMENTO_TITULO"
      "   WHERE SEQUENCIAL_TITULO_PAGAR = ?1)"
      "+(SELECT IFNULL(SUM(IFNULL(VALOR_LIQUIDO,VALOR)),0) FROM ZUMAR_FIN__PAGAMENTO_FATURA"
      "   WHERE SEQUENCIAL_TITULO_PAGAR = ?1)"
      "+(SELECT IFNULL(SUM(VALOR),0) FROM ZUMAR_FIN__PAGAMENTO_TIT_COM_ADIANTAMENTO"
      "   WHERE SEQUENCIAL_TITULO_PAGAR = ?1)"
      "-(SELECT IFNULL(SUM(IFNULL(VALOR_LIQUIDO,VALOR)),0) FROM ZUMAR_FIN__ESTORNO_PAGAMENTO_TITULO"
      "   WHERE SEQUENCIAL_TITULO_PAGAR = ?1)",
      {key});
  return sql::RoundCents(value.value_or(0.0));
}

void ValorPago(Call& call) {
  const auto key = call.Real(0);
  if (!key) return call.ReturnNull();
  call.Return(PaidValue(call.db(), *key));
}

// Net value of a title on a receipt: what was paid, or what is due today when
// nothing was paid yet.
void ValorLiquidoPagar(Call& call) {
  const auto key = call.Real(0);
  if (!key) return call.ReturnNull();
  const auto paid = PaidValue(call.db(), *key);
  if (!paid) return call.ReturnNull();
  if (*paid > 0) return call.Return(paid);
  call.Return(UpdatedValue(call.db(), *key, ServerToday(call.db())));
}

// Who the title pays: its favoured party, else its supplier, else its client.
void DescricaoTitulo(Call& call) {
  const auto key = call.Real(0);
  if (!key) return call.ReturnNull();
  call.Return(
      sql::QueryText(call.db(),
                     "SELECT IFNULL(IFNULL(T.RAZAO_SOCIAL_FAVORECIDO, F.RAZAO_SOCIAL), "
                     "C.RAZAO_SOCIAL) "
                     "FROM ZUMAR_FIN__TITULO_PAGAR T "
                     "LEFT JOIN ZUMAR_MAT__FORNECEDOR F ON F.CODIGO_FORNECEDOR = "
                     "T.CODIGO_FORNECEDOR "
                     "LEFT JOIN ZUMAR_FIN__CLIENTE C ON C.CODIGO_CLIENTE = T.CODIGO_CLIENTE "
                     "WHERE T.SEQUENCIAL_TITULO_PAGAR = ?",
                     {*key}));
}

// The species code of a species key.
void Especie(Call& call) {
  const auto key = call.Real(0);
  if (!key) return call.ReturnNull();
  call.Return(sql::QueryText(call.db(),
                             "SELECT CODIGO_ESPECIE FROM ZUMAR_FIN__ESPECIE_TITULO "
                             "WHERE SEQUENCIAL_ESPECIE_TITULO = ?",
                             {*key}));
}

// 1 when a release of the short due date was registered for this company,
// supplier, title number, user and due date; else 0.
void LiberacaoVencimentoPagar(Call& call) {
  const auto found =
      sql::QueryReal(call.db(),
                     "SELECT 1 FROM ZUMAR_FIN__LIBERACAO_VENCIMENTO_PAGAR "
                     "WHERE CODIGO_EMPRESA = ? AND CODIGO_FORNECEDOR = ? AND NUMERO_TITULO = ? "
                     "AND UPPER(TRIM(USUARIO_LIBERADO)) = UPPER(TRIM(?)) "
                     "AND substr(DATA_VENCIMENTO,1,10) = substr(?,1,10)",
                     {call.Value(0), call.Value(1), call.Value(2), call.Value(3), call.Value(4)});
  call.Return(found ? 1.0 : 0.0);
}

// The receipt texts: the selected titles (IN-list key 0) the receipt pays,
// in due-date order, joined into one text. A receipt pays one payee (a
// client when the title has one, else its supplier: the two are numbered
// apart, so the kind 'C' or 'F' goes with the code) on behalf of one company
// and in one currency; an argument left null does not narrow. Only a title
// with a payment that still stands (a title payment not wholly reversed, or
// an invoice payment) is paid by the receipt; given a day, only a title with
// a title payment of that day that still stands.
struct Receipt {
  Value payee;
  std::optional<std::string> day, kind;
  Value company, currency;
};

Receipt ReceiptOf(Call& call) {
  return {call.Value(0), DayOf(call.Text(1)), call.Text(2), call.Value(3), call.Value(4)};
}

std::optional<std::string> Concatenate(sqlite3* db, const Receipt& receipt, const char* column,
                                       bool as_date, const char* separator) {
  static constexpr const char* kStanding =
      "IFNULL(P.VALOR_LIQUIDO, P.VALOR) > "
      "(SELECT IFNULL(SUM(IFNULL(E.VALOR_LIQUIDO, E.VALOR)), 0) "
      "   FROM ZUMAR_FIN__ESTORNO_PAGAMENTO_TITULO E "
      "  WHERE E.SEQUENCIAL_PAGAMENTO_TITULO = P.SEQUENCIAL_PAGAMENTO_TITULO)";
  sql::Statement q(db, std::string("SELECT ") + column +
                           " FROM ZUMAR_FIN__TITULO_PAGAR T "
                           "WHERE T.SEQUENCIAL_TITULO_PAGAR IN "
                           "(SELECT NUMERO FROM ZUMAR__CLAUSULA_IN WHERE CHAVE = 0) "
                           "AND IFNULL(T.CODIGO_CLIENTE, T.CODIGO_FORNECEDOR) = ?1 "
                           "AND (?3 IS NULL OR "
                           "     ?3 = CASE WHEN T.CODIGO_CLIENTE IS NULL THEN 'F' ELSE 'C' END) "
                           "AND (?4 IS NULL OR T.CODIGO_EMPRESA = ?4) "
                           "AND (?5 IS NULL OR T.CODIGO_INDICE = ?5) "
                           "AND (EXISTS (SELECT 1 FROM ZUMAR_FIN__PAGAMENTO_TITULO P "
                           "   WHERE P.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR "
                           "     AND (?2 IS NULL OR substr(P.DATA_PAGAMENTO, 1, 10) = "
                           "substr(?2, 1, 10)) "
                           "     AND " +
                           kStanding +
                           ") "
                           " OR (?2 IS NULL AND EXISTS (SELECT 1 FROM "
                           "ZUMAR_FIN__PAGAMENTO_FATURA F "
                           "   WHERE F.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR))) "
                           "ORDER BY T.DATA_VENCIMENTO, T.SEQUENCIAL_TITULO_PAGAR");
  q.Bind(1, receipt.payee);
  q.Bind(2, receipt.day ? Value(*receipt.day) : Value());
  q.Bind(3, receipt.kind ? Value(*receipt.kind) : Value());
  q.Bind(4, receipt.company);
  q.Bind(5, receipt.currency);
  std::string text;
  while (q.Step()) {
    if (q.IsNull(0)) continue;
    std::string item = as_date ? sql::DayMonthYear(q.Text(0)) : q.Text(0);
    if (item.empty()) continue;
    if (!text.empty()) text += separator;
    text += item;
  }
  if (text.empty()) return std::nullopt;
  return text;
}
void ConcatenaNumeroTitulo(Call& call) {
  call.Return(Concatenate(call.db(), ReceiptOf(call), "T.NUMERO_TITULO", false, ", "));
}
void ConcatenaDataEmissao(Call& call) {
  call.Return(Concatenate(call.db(), ReceiptOf(call), "T.DATA_EMISSAO", true, ", "));
}
void ConcatenaDataVencimento(Call& call) {
  call.Return(Concatenate(call.db(), ReceiptOf(call), "T.DATA_VENCIMENTO", true, ", "));
}
void ConcatenaObsTituloRecibo(Call& call) {
  call.Return(Concatenate(call.db(), ReceiptOf(call), "T.OBSERVACAO", false, "; "));
}

constexpr std::array kRoutines{
    Routine{"ZUMAR_FIN__VALOR_INDICE", 2, 2, ValorIndice},
    Routine{"ZUMAR_FIN__ARREDONDA_CENTAVOS", 1, 1, ArredondaCentavos},
    Routine{"ZUMAR_FIN__PKG_TITULO_PAGAR__VALOR_ABERTO", 1, 2, ValorAberto},
    Routine{"ZUMAR_FIN__PKG_TITULO_PAGAR__VALOR_ATUALIZADO", 1, 2, ValorAtualizado},
    Routine{"ZUMAR_FIN__PKG_TITULO_PAGAR__VALOR_LIQUIDADO", 1, 3, ValorLiquidado},
    Routine{"ZUMAR_FIN__PKG_TITULO_PAGAR__VALOR_PAGO", 1, 1, ValorPago},
    Routine{"ZUMAR_FIN__PKG_TITULO_PAGAR__LIBERACAOVENCIMENTOPAGAR", 5, 5,
            LiberacaoVencimentoPagar},
    Routine{"ZUMAR_FIN__PKG_TITULO_PAGAR__CONCATENA_NUMERO_TITULO", 1, 5, ConcatenaNumeroTitulo},
    Routine{"ZUMAR_FIN__PKG_TITULO_PAGAR__CONCATENA_DATA_EMISSAO", 1, 5, ConcatenaDataEmissao},
    Routine{"ZUMAR_FIN__PKG_TITULO_PAGAR__CONCATENA_DATA_VENCIMENTO", 1, 5,
            ConcatenaDataVencimento},
    Routine{"ZUMAR_FIN__PKG_TITULO_PAGAR__CONCATENA_OBS_TITULO_RECIBO", 1, 5,
            ConcatenaObsTituloRecibo},
    Routine{"ZUMAR_FIN__VALOR_LIQUIDO_PAGAR", 1, 1, ValorLiquidoPagar},
    Routine{"ZUMAR_FIN__DESCRICAO_TITULO", 1, 1, DescricaoTitulo},
    Routine{"ZUMAR_FIN__ESPECIE", 1, 1, Especie},
};

}  // namespace

std::span<const Routine> PayableRoutines() {
  return kRoutines;
}

}  // namespace zumar::erp::routines
