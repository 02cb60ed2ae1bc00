// The queries of the payment receipts. Every one reads the titles the user
// selected in the list through key 0 of ZUMAR.CLAUSULA_IN. A receipt is
// signed by one payee (a client when the title has one, else its supplier;
// the two are numbered apart, so the kind goes with the code), for one paying
// company and in one currency, and discharges only the titles it pays: those
// with a payment that still stands.

#include <string>

#include "finance/payables/ReciboBlocos.h"

namespace zumar::recibos {

namespace {

// Starts with IN, so {sel} must directly follow a column. Key 0 is the one B_ReciboClick clears
// and fills with the selected SEQUENCIAL_TITULO_PAGAR values.
constexpr const char* kSelecao = "IN (select numero from zumar.clausula_in where chave=0)";

// The payee of a title and its kind: 'C' for a client, 'F' for a supplier.
constexpr const char* kFavorecido = "NVL(T.CODIGO_CLIENTE, T.CODIGO_FORNECEDOR)";
// DECODE treats NULL as equal to NULL, which = would not, so a title without a client gives 'F'.
// This and kFavorecido both read T, so the query around them must give TITULO_PAGAR that alias.
constexpr const char* kTipo = "DECODE(T.CODIGO_CLIENTE, NULL, 'F', 'C')";

// What reversals took back of title payment P; a payment counts less it and,
// with nothing left, not at all.
constexpr const char* kEstornado =
    "NVL((SELECT SUM(NVL(E.VALOR_LIQUIDO, E.VALOR)) FROM ZUMAR_FIN.ESTORNO_PAGAMENTO_TITULO E\n"
    "      WHERE E.SEQUENCIAL_PAGAMENTO_TITULO = P.SEQUENCIAL_PAGAMENTO_TITULO), 0)";

// The payments a receipt lists: title payments that still stand and invoice
// payments, of the types of the payables kept in a bank, cheque or cash.
constexpr const char* kPagamentos =
    "(SELECT P.SEQUENCIAL_TITULO_PAGAR, P.DATA_PAGAMENTO, P.VALOR_LIQUIDO - {estornado} "
    "VALOR_LIQUIDO,\n"
    "        P.CODIGO_TIPO_PAGAMENTO, P.SEQUENCIAL_MOVIMENTO_BANCARIO, P.OBSERVACAO,\n"
    "        P.SEQUENCIAL_PAGAMENTO_TITULO ORDEM\n"
    "   FROM ZUMAR_FIN.PAGAMENTO_TITULO P, ZUMAR_FIN.TIPO_PAGAMENTO TP\n"
    "  WHERE TP.CODIGO_TIPO_PAGAMENTO = P.CODIGO_TIPO_PAGAMENTO\n"
    "    AND TP.PAGAR = 1 AND TP.TIPO IN ('B', 'C', 'D')\n"
    "    AND P.VALOR_LIQUIDO > {estornado}\n"
    " UNION ALL\n"
    " SELECT F.SEQUENCIAL_TITULO_PAGAR, F.DATA, F.VALOR_LIQUIDO, F.CODIGO_TIPO_PAGAMENTO,\n"
    "        NULL, F.OBSERVACAO, F.ID_PAGAMENTO_FATURA\n"
    "   FROM ZUMAR_FIN.PAGAMENTO_FATURA F, ZUMAR_FIN.TIPO_PAGAMENTO TP\n"
    "  WHERE TP.CODIGO_TIPO_PAGAMENTO = F.CODIGO_TIPO_PAGAMENTO\n"
    "    AND TP.PAGAR = 1 AND TP.TIPO IN ('B', 'C', 'D'))";

// Fills all occurrences of a mark in a SQL template, working on its own copy. The text put in may
// hold other marks for later calls to fill, which is why the order of calls matters in the
// builders below. marca must not be empty: find would succeed at every position and the loop would
// not end.
std::string Substitui(std::string texto, const std::string& marca, const std::string& valor) {
  // The search resumes behind the inserted text, so a value that contains the mark itself is not
  // expanded again.
  for (std::size_t p = 0; (p = texto.find(marca, p)) != std::string::npos; p += valor.size())
    texto.replace(p, marca.size(), valor);
  return texto;
}

// data is the text of a SQL expression, not a date, and lands in the result three times. For 5
// March 2024 the finished expression yields "05 de Março de 2024".
std::string Extenso(const std::string& data) {
  return "TO_CHAR(" + data + ", 'DD') || ' de ' || " + Mes(data) + " || ' de ' || TO_CHAR(" + data +
         ", 'YYYY')";
}

std::string Pagamentos() {
  // The mark stands in both the amount and the filter. A payment of 100 with 30 reversed is listed
  // as 70; with 100 reversed, 100 > 100 fails and the row drops out. kEstornado refers to the
  // payment as P, the alias it has in the first half of the union.
  return Substitui(kPagamentos, "{estornado}", kEstornado);
}

// A paid title of the selection belongs to the receipt of its payee,
// company and currency: the values given as the four texts (columns of the
// receipt's row, or parameters).
struct Chave {
  // SQL fragments that are inserted as they stand, without quoting, so they must be column or
  // parameter names and not data.
  std::string favorecido, tipo, empresa, indice;
};
// The key for queries run on a single receipt. The names are those of the SqlRecibo columns that
// ChaveDoRecibo binds, so a rename has to cover both. :codigo_fornecedor carries a client's code
// when :tipo_favorecido is 'C'.
const Chave kParametros = {":codigo_fornecedor", ":tipo_favorecido", ":codigo_empresa",
                           ":codigo_indice"};

// A title the receipt pays: one with a title payment that still stands or
// an invoice payment; for the receipt of one day's payments (`dia`, a
// parameter that may be null), one with a title payment of that day that
// still stands.
constexpr const char* kPagaTitulo =
    "EXISTS (SELECT 1 FROM ZUMAR_FIN.PAGAMENTO_TITULO P\n"
    "         WHERE P.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR{doDia}\n"
    "           AND NVL(P.VALOR_LIQUIDO, P.VALOR) > {estornado})";
// Existence alone decides here: unlike kPagaTitulo, no amount is compared and no reversal is
// looked up.
constexpr const char* kPagaFatura =
    "EXISTS (SELECT 1 FROM ZUMAR_FIN.PAGAMENTO_FATURA PF\n"
    "         WHERE PF.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)";

// Builds the condition on T that admits paid titles. The result still holds the {estornado} mark,
// so the caller has to fill it after inserting this text.
std::string Paga(const std::string& dia = {}) {
  const std::string sempre =
      "(" + Substitui(kPagaTitulo, "{doDia}", "") + "\n     OR " + kPagaFatura + ")";
  // An empty dia asks for SQL without a day parameter at all; a null bound to the parameter is a
  // different case, decided inside the SQL built below.
  if (dia.empty()) return sempre;
  // TRUNC drops the time of day, so a payment made at 14:30 on the 10th matches a parameter
  // holding midnight of the 10th.
  const std::string doDia =
      Substitui(kPagaTitulo, "{doDia}", "\n           AND TRUNC(P.DATA_PAGAMENTO) = " + dia);
  // The null tests make the two branches exclude each other, so one SQL text serves receipts with
  // and without a day. With a day bound, an invoice payment alone does not admit a title.
  return "((" + dia + " IS NOT NULL AND " + doDia + ")\n     OR (" + dia + " IS NULL AND " +
         sempre + "))";
}

// Builds the condition that ties T to one receipt. It comes back with its marks filled, so it fits
// into a query that reads TITULO_PAGAR as T. The EXISTS tests inside declare their own P, which
// hides a P of the surrounding query.
std::string DoRecibo(const Chave& c) {
  std::string sql =
      "T.SEQUENCIAL_TITULO_PAGAR {sel}\n"
      "           AND {fav} = {quem} AND {tipo} = {qual}\n"
      "           AND T.CODIGO_EMPRESA = {empresa}\n"
      // A title without an index shares the receipt of the others without one.
      "           AND DECODE(T.CODIGO_INDICE, {indice}, 1, 0) = 1\n"
      "           AND {paga}";
  // {paga} goes first because its text brings in {estornado}. The replacements after these two do
  // not depend on each other.
  sql = Substitui(sql, "{paga}", Paga());
  sql = Substitui(sql, "{estornado}", kEstornado);
  sql = Substitui(sql, "{quem}", c.favorecido);
  sql = Substitui(sql, "{qual}", c.tipo);
  sql = Substitui(sql, "{empresa}", c.empresa);
  // The fragment goes inside a DECODE, which gives 1 when both sides are null; a plain = against
  // null would match no title.
  sql = Substitui(sql, "{indice}", c.indice);
  sql = Substitui(sql, "{fav}", kFavorecido);
  sql = Substitui(sql, "{tipo}", kTipo);
  return Substitui(sql, "{sel}", kSelecao);
}

// Everything paid on the receipt's titles, as Q_Pagamento sums it.
std::string PagoAo(const Chave& chave) {
  // Adds title payments and invoice payments, takes off reversals and adds the complements of the
  // occurrences that pass the last filter: 100 + 50 - 30 + (-5) gives 115. Title payments enter in
  // full, since the third term takes the reversals off. SUM over no rows is null and would turn
  // the whole total null, hence the NVL around each.
  const std::string sql =
      "(SELECT NVL(SUM(P.VALOR_LIQUIDO), 0)\n"
      "    FROM ZUMAR_FIN.PAGAMENTO_TITULO P, ZUMAR_FIN.TITULO_PAGAR T\n"
      "   WHERE P.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR\n"
      "     AND {recibo})\n"
      " + (SELECT NVL(SUM(F.VALOR_LIQUIDO), 0)\n"
      "      FROM ZUMAR_FIN.PAGAMENTO_FATURA F, ZUMAR_FIN.TITULO_PAGAR T\n"
      "     WHERE F.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR\n"
      "       AND {recibo})\n"
      " - (SELECT NVL(SUM(E.VALOR_LIQUIDO), 0)\n"
      "      FROM ZUMAR_FIN.ESTORNO_PAGAMENTO_TITULO E, ZUMAR_FIN.ESTORNO_PAGAMENTO EP,\n"
      "           ZUMAR_FIN.MOVIMENTO_BANCARIO ESTORNADO, ZUMAR_FIN.MOVIMENTO_BANCARIO GERADO,\n"
      "           ZUMAR_FIN.TITULO_PAGAR T\n"
      "     WHERE EP.ID_ESTORNO_PAGAMENTO = E.ID_ESTORNO_PAGAMENTO\n"
      "       AND ESTORNADO.SEQUENCIAL_MOVIMENTO_BANCARIO = EP.ID_MOVIMENTO_ESTORNADO\n"
      "       AND GERADO.SEQUENCIAL_MOVIMENTO_BANCARIO = EP.ID_MOVIMENTO_GERADO\n"
      "       AND E.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR\n"
      "       AND {recibo})\n"
      " + (SELECT NVL(SUM(TO_NUMBER(H.COMPLEMENTO)), 0)\n"
      "      FROM ZUMAR_FIN.HISTORICO_OCORRENCIA H, ZUMAR_FIN.OCORRENCIA_PAGAR O,\n"
      "           ZUMAR_FIN.TITULO_PAGAR T\n"
      "     WHERE O.ID_OCORRENCIA_PAGAR = H.ID_OCORRENCIA_PAGAR\n"
      "       AND O.COMPLEMENTO = 1 AND O.TIPO_COMPLEMENTO = 'N'\n"
      "       AND O.ATUALIZA_TITULO = 1 AND O.CAMPO_MODIFICACAO = 'A'\n"
      "       AND H.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR\n"
      "       AND {recibo})";
  // The condition goes into all four subqueries, where T is each subquery's own title; the
  // receipt's key reaches them from outside through chave.
  return Substitui(sql, "{recibo}", DoRecibo(chave));
}

}  // namespace

std::string Mes(const std::string& data) {
  // TO_CHAR gives the month as two digits, so the keys need their leading zero. Spelling out the
  // names keeps them Portuguese whatever date language the session uses. A null date matches no
  // pair and gives null.
  return Substitui(
      "DECODE(TO_CHAR({d},'MM'),'01','Janeiro','02','Fevereiro','03','Março','04','Abril',"
      "'05','Maio','06','Junho','07','Julho','08','Agosto','09','Setembro','10','Outubro',"
      "'11','Novembro','12','Dezembro')",
      "{d}", data);
}

// The inner query groups titles into receipts; the outer one keeps those with a positive total.
// RECIBO joins the key into one text: company 1 with supplier 20 and no index gives "1/F20/", with
// client 20 "1/C20/", so equal codes of the two kinds stay apart. The payee columns pass through
// MAX only to satisfy the grouping, as the rows of a group share one payee. The bank columns have
// no DECODE default and are null for a client.
std::string SqlRecibo() {
  // One row per paying company, payee and currency of the paid titles of
  // the selection; a payee paid nothing gets no receipt. The receipts of one
  // day's payments (:dia, null for the others) take only the titles with a
  // payment of that day that still stands.
  std::string sql =
      "SELECT /*PRG #4043*/ R.*,\n"
      "       R.CODIGO_EMPRESA || '/' || R.TIPO_FAVORECIDO || R.CODIGO_FORNECEDOR || '/' ||\n"
      "       R.CODIGO_INDICE RECIBO\n"
      "  FROM (\n"
      "SELECT {emissao} ATUAL_EMISSAO,\n"
      "       T.CODIGO_EMPRESA CODIGO_EMPRESA, {fav} CODIGO_FORNECEDOR, {tipo} TIPO_FAVORECIDO,\n"
      "       T.CODIGO_INDICE CODIGO_INDICE, MAX(I.CIFRA) CIFRA, MAX(I.DESCRICAO) "
      "DESCRICAO_INDICE,\n"
      "       MAX(DECODE(T.CODIGO_CLIENTE, NULL, F.RAZAO_SOCIAL, L.RAZAO_SOCIAL))\n"
      "         RAZAO_SOCIAL_FORNECEDOR,\n"
      "       MAX(DECODE(T.CODIGO_CLIENTE, NULL, F.ENDERECO || ', ' || F.NUMERO,\n"
      "                  L.ENDERECO || ', ' || L.NUMERO)) ENDERECO_FORNECEDOR,\n"
      "       MAX(DECODE(T.CODIGO_CLIENTE, NULL, F.UF, L.UF)) UF,\n"
      "       MAX(DECODE(T.CODIGO_CLIENTE, NULL, F.CIDADE, L.CIDADE)) CIDADE_FORNECEDOR,\n"
      "       MAX(DECODE(T.CODIGO_CLIENTE, NULL, F.CGC, L.CGC)) CNPJ,\n"
      "       MAX(DECODE(T.CODIGO_CLIENTE, NULL, F.FONE, L.FONE)) FONE,\n"
      "       MAX(DECODE(T.CODIGO_CLIENTE, NULL, F.TIPO_PESSOA, L.TIPO_PESSOA)) TIPO_PESSOA,\n"
      "       MAX(DECODE(T.CODIGO_CLIENTE, NULL, F.CODIGO_BANCO)) CODIGO_BANCO,\n"
      "       MAX(DECODE(T.CODIGO_CLIENTE, NULL, F.CODIGO_AGENCIA || '-' || F.DIGITO_AGENCIA))\n"
      "         CODIGO_AGENCIA,\n"
      "       MAX(DECODE(T.CODIGO_CLIENTE, NULL,\n"
      "                  F.CONTA_CORRENTE_FORNECEDOR || '-' || F.DIGITO_CONTA_CORRENTE))\n"
      "         CONTA_CORRENTE_FORNECEDOR,\n"
      "       MIN(E.RAZAO_SOCIAL) RAZAO_SOCIAL_EMPRESA, MIN(E.CIDADE) CIDADE_EMPRESA,\n"
      "       MAX(DECODE(DECODE(T.CODIGO_CLIENTE, NULL, F.TIPO_PESSOA, L.TIPO_PESSOA), 'J',\n"
      "              ZUMAR.FORMATA_CNPJ(DECODE(T.CODIGO_CLIENTE, NULL, F.CGC, L.CGC)),\n"
      "              ZUMAR.FORMATA_CPF(DECODE(T.CODIGO_CLIENTE, NULL, F.CGC, L.CGC)))) CGC,\n"
      "       SUM(ZUMAR_FIN.VALOR_LIQUIDO_PAGAR(T.SEQUENCIAL_TITULO_PAGAR)) VALOR_LIQUIDO,\n"
      "       ZUMAR_FIN.PKG_TITULO_PAGAR.concatena_numero_titulo({rotina}) NUMERO_TITULO,\n"
      "       TRIM(ZUMAR_FIN.PKG_TITULO_PAGAR.concatena_data_emissao({rotina})) EMISSAO,\n"
      "       TRIM(ZUMAR_FIN.PKG_TITULO_PAGAR.concatena_data_vencimento({rotina})) VENCIMENTO,\n"
      "       TRIM(ZUMAR_FIN.PKG_TITULO_PAGAR.CONCATENA_OBS_TITULO_RECIBO({rotina})) OBSERVACAO,\n"
      "       SUM(T.VALOR) VALOR_TITULO,\n"
      // Settled only when every title of the receipt is.
      "       MIN(DECODE(T.DATA_BAIXA, NULL, 0, 1)) BAIXA_LIQUIDADA\n"
      "  FROM ZUMAR_FIN.TITULO_PAGAR T, ZUMAR_FIS.EMPRESA E, ZUMAR_MAT.FORNECEDOR F,\n"
      "       ZUMAR_FIN.CLIENTE L, ZUMAR_FIN.INDICE I\n"
      " WHERE T.SEQUENCIAL_TITULO_PAGAR {sel}\n"
      "   AND T.CODIGO_EMPRESA IN (SELECT EP.CODIGO_EMPRESA FROM ZUMAR.EMPRESAS_PERMITIDAS EP)\n"
      "   AND E.CODIGO_EMPRESA = T.CODIGO_EMPRESA\n"
      "   AND F.CODIGO_FORNECEDOR(+) = T.CODIGO_FORNECEDOR\n"
      "   AND L.CODIGO_CLIENTE(+) = T.CODIGO_CLIENTE\n"
      "   AND I.CODIGO_INDICE(+) = T.CODIGO_INDICE\n"
      "   AND {paga}\n"
      // A day's receipt with no valid day pays nothing.
      "   AND (NOT EXISTS (SELECT 1 FROM ZUMAR.CONFIG_ZUMAR C\n"
      "                     WHERE C.IMPRIME_RECIBO_PAGAR IN ('LAYOUT_C', 'LAYOUT_D'))\n"
      "        OR :data IS NOT NULL)\n"
      " GROUP BY T.CODIGO_EMPRESA, {tipo}, {fav}, T.CODIGO_INDICE) R\n"
      " WHERE {pago} > 0\n"
      " ORDER BY R.CODIGO_EMPRESA, R.CODIGO_FORNECEDOR, R.TIPO_FAVORECIDO, R.CODIGO_INDICE";
  // With :data null the receipt carries today's date. :data does not choose titles by payment day;
  // that is the part of :dia.
  sql = Substitui(sql, "{emissao}", Extenso("NVL(:data, TRUNC(SYSDATE))"));
  // The common arguments of the functions that concatenate numbers, dates and remarks. They bring
  // in {fav} and {tipo}, so this has to run before those two marks are filled.
  sql = Substitui(sql, "{rotina}", "{fav}, :dia, {tipo}, T.CODIGO_EMPRESA, T.CODIGO_INDICE");
  sql = Substitui(sql, "{paga}", Paga(":dia"));
  // Has to follow {paga}, whose text has just brought this mark in.
  sql = Substitui(sql, "{estornado}", kEstornado);
  // T is out of scope outside the inline view, so the key is given as columns of R. PagoAo takes
  // no day, so the total tested here covers payments of all days even when :dia is set.
  sql = Substitui(
      sql, "{pago}",
      PagoAo({"R.CODIGO_FORNECEDOR", "R.TIPO_FAVORECIDO", "R.CODIGO_EMPRESA", "R.CODIGO_INDICE"}));
  // The same constants fill the select list and the GROUP BY. Oracle rejects a selected expression
  // that differs from the grouped one, so both places must keep using the marks.
  sql = Substitui(sql, "{fav}", kFavorecido);
  sql = Substitui(sql, "{tipo}", kTipo);
  return Substitui(sql, "{sel}", kSelecao);
}

// Sums the same four kinds of amount as PagoAo, here for the receipt named by the parameters. A
// change to one has to be made in the other, or the receipts listed and the amount tested before
// printing no longer agree. UNION ALL is needed because UNION would merge two payments of 100 into
// one. The query returns one row in any case, with a null sum when nothing qualifies.
std::string SqlPagamento() {
  // A reversal takes back the amount of the payment it reverses once,
  // matched by both its bank movements.
  const std::string sql =
      "select  sum(tabela.Valor_Liquido) valor_pago\n"
      "  from (select p.valor_liquido\n"
      "          from zumar_fin.pagamento_titulo p, zumar_fin.titulo_pagar t\n"
      "         where p.sequencial_titulo_pagar = t.sequencial_titulo_pagar\n"
      "           and {recibo}\n"
      "        union all\n"
      "        select f.valor_liquido\n"
      "          from zumar_fin.pagamento_fatura f, zumar_fin.titulo_pagar t\n"
      "         where f.sequencial_titulo_pagar = t.sequencial_titulo_pagar\n"
      "           and {recibo}\n"
      "        union all\n"
      "        select - e.valor_liquido\n"
      "          from zumar_fin.estorno_pagamento_titulo e, zumar_fin.estorno_pagamento ep,\n"
      "               zumar_fin.movimento_bancario estornado, zumar_fin.movimento_bancario "
      "gerado,\n"
      "               zumar_fin.titulo_pagar t\n"
      "         where ep.id_estorno_pagamento = e.id_estorno_pagamento\n"
      "           and estornado.sequencial_movimento_bancario = ep.id_movimento_estornado\n"
      "           and gerado.sequencial_movimento_bancario = ep.id_movimento_gerado\n"
      "           and e.sequencial_titulo_pagar = t.sequencial_titulo_pagar\n"
      "           and {recibo}\n"
      "        union all\n"
      "        select to_number(h.complemento)\n"
      "          from zumar_fin.historico_ocorrencia h, zumar_fin.ocorrencia_pagar o,\n"
      "               zumar_fin.titulo_pagar t\n"
      "         where o.id_ocorrencia_pagar = h.id_ocorrencia_pagar\n"
      "           and o.complemento = 1 and o.tipo_complemento = 'N'\n"
      "           and o.atualiza_titulo = 1 and o.campo_modificacao = 'A'\n"
      "           and h.sequencial_titulo_pagar = t.sequencial_titulo_pagar\n"
      "           and {recibo}) tabela";
  // The branches name the title t in lower case; Oracle ignores case in unquoted names, so the T
  // in the condition finds it.
  return Substitui(sql, "{recibo}", DoRecibo(kParametros));
}

// Lists the payments made on :Data for one receipt, with reversals already taken off by
// Pagamentos. total_valor_liquido is a window sum over the rows the WHERE leaves, repeated on each
// of them, while qtd_baixas counts the title's payments on all days.
std::string SqlHistoricoPagamento() {
  // The amount joins the description only when the title has several payments: a count of 3 gives
  // SIGN(2) = 1 and adds it; a count of 1 gives SIGN(0) = 0, so DECODE yields null, which ||
  // treats as empty text. Invoice payments have no bank movement, so the joins from M through B
  // are all outer; a plain join at one step would drop those rows.
  std::string sql =
      "SELECT /*PRG #4044*/ X.DATA_PAGAMENTO Data_Pagamento, T.DATA_BAIXA Data_Baixa,\n"
      "       SUM(X.VALOR_LIQUIDO) OVER () total_valor_liquido,\n"
      "       (SELECT COUNT(*) FROM {pag} Q\n"
      "         WHERE Q.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR) qtd_baixas,\n"
      "       DECODE(X.CODIGO_TIPO_PAGAMENTO, 29,\n"
      "              TP.DESCRICAO || ' do Banco ' || B.CODIGO_BANCO || ' - ' || B.NOME,\n"
      "              TP.DESCRICAO || ' Nº ' || M.DOCUMENTO || ' do Banco ' || B.CODIGO_BANCO ||\n"
      "              ' - ' || B.NOME) ||\n"
      "       DECODE(SIGN((SELECT COUNT(*) FROM {pag} Q\n"
      "                     WHERE Q.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR) - 1),\n"
      "              1, ' no valor de ' || I.CIFRA || TO_CHAR(X.VALOR_LIQUIDO, "
      "'FM99G999G990D00'))\n"
      "         DESCRICAO,\n"
      "       T.SEQUENCIAL_TITULO_PAGAR,\n"
      "       'Título No. ' || T.NUMERO_TITULO || ': ' NUMERO_TITULO, X.OBSERVACAO\n"
      "  FROM {pag} X, ZUMAR_FIN.TITULO_PAGAR T, ZUMAR_FIN.TIPO_PAGAMENTO TP,\n"
      "       ZUMAR_FIN.MOVIMENTO_BANCARIO M, ZUMAR_FIN.CONTA_CORRENTE C, ZUMAR_FIN.AGENCIA A,\n"
      "       ZUMAR_FIN.BANCO B, ZUMAR_FIN.INDICE I\n"
      " WHERE T.SEQUENCIAL_TITULO_PAGAR = X.SEQUENCIAL_TITULO_PAGAR\n"
      "   AND {recibo}\n"
      "   AND TRUNC(X.DATA_PAGAMENTO) = :Data\n"
      "   AND TP.CODIGO_TIPO_PAGAMENTO = X.CODIGO_TIPO_PAGAMENTO\n"
      "   AND M.SEQUENCIAL_MOVIMENTO_BANCARIO(+) = X.SEQUENCIAL_MOVIMENTO_BANCARIO\n"
      "   AND C.SEQUENCIAL_CONTA_CORRENTE(+) = M.SEQUENCIAL_CONTA_CORRENTE\n"
      "   AND A.SEQUENCIAL_AGENCIA(+) = C.SEQUENCIAL_AGENCIA\n"
      "   AND B.CODIGO_BANCO(+) = A.CODIGO_BANCO\n"
      "   AND I.CODIGO_INDICE(+) = T.CODIGO_INDICE\n"
      " ORDER BY T.NUMERO_TITULO, T.SEQUENCIAL_TITULO_PAGAR, X.ORDEM";
  // The list goes in three times, once as the source of rows and twice for counting, so rows and
  // counts follow one definition of a payment.
  sql = Substitui(sql, "{pag}", Pagamentos());
  return Substitui(sql, "{recibo}", DoRecibo(kParametros));
}

// Shows payments in full, where Pagamentos nets them: 100 paid and 30 reversed print as two lines,
// 100 and -30, the second on the reversal's own date. Using the netted list here would take the
// reversal off twice. NVL hands RPAD a blank to pad, since RPAD of null is null and the column
// would lose its fixed width.
std::string SqlFormaPagamento() {
  // One line per payment of the supplier's selected titles; a reversal
  // prints with its amount taken back.
  std::string sql =
      "SELECT 'Tipo: ' || RPAD(NVL(X.TIPO, ' '), 30) TIPO,\n"
      "       'Documento: ' || RPAD(NVL(X.DOCUMENTO, ' '), 35) DOCUMENTO,\n"
      "       'Data: ' || TO_CHAR(X.DATA, 'dd/mm/rrrr') DATA,\n"
      "       'Valor : ' || TO_CHAR(X.VALOR, 'FM99G999G990D00') VALOR\n"
      "  FROM (SELECT TP.DESCRICAO TIPO,\n"
      "               '(' || EM.DESCRICAO || ') ' || M.DOCUMENTO DOCUMENTO,\n"
      "               P.DATA_PAGAMENTO DATA, P.VALOR_LIQUIDO VALOR\n"
      "          FROM ZUMAR_FIN.PAGAMENTO_TITULO P, ZUMAR_FIN.TITULO_PAGAR T,\n"
      "               ZUMAR_FIN.TIPO_PAGAMENTO TP, ZUMAR_FIN.MOVIMENTO_BANCARIO M,\n"
      "               ZUMAR_FIN.ESPECIE_MOVIMENTO EM\n"
      "         WHERE T.SEQUENCIAL_TITULO_PAGAR = P.SEQUENCIAL_TITULO_PAGAR\n"
      "           AND {recibo}\n"
      "           AND TP.CODIGO_TIPO_PAGAMENTO(+) = P.CODIGO_TIPO_PAGAMENTO\n"
      "           AND M.SEQUENCIAL_MOVIMENTO_BANCARIO(+) = P.SEQUENCIAL_MOVIMENTO_BANCARIO\n"
      "           AND EM.CODIGO_ESPECIE_MOVIMENTO(+) = M.CODIGO_ESPECIE_MOVIMENTO\n"
      "        UNION ALL\n"
      "        SELECT TP.DESCRICAO, '(' || ET.CODIGO_ESPECIE || ') ' || T.NUMERO_TITULO,\n"
      "               F.DATA, F.VALOR_LIQUIDO\n"
      "          FROM ZUMAR_FIN.PAGAMENTO_FATURA F, ZUMAR_FIN.TITULO_PAGAR T,\n"
      "               ZUMAR_FIN.TIPO_PAGAMENTO TP, ZUMAR_FIN.ESPECIE_TITULO ET\n"
      "         WHERE T.SEQUENCIAL_TITULO_PAGAR = F.SEQUENCIAL_TITULO_PAGAR\n"
      "           AND {recibo}\n"
      "           AND TP.CODIGO_TIPO_PAGAMENTO(+) = F.CODIGO_TIPO_PAGAMENTO\n"
      "           AND ET.SEQUENCIAL_ESPECIE_TITULO(+) = T.SEQUENCIAL_ESPECIE_TITULO\n"
      "        UNION ALL\n"
      "        SELECT TP.DESCRICAO, '(' || EM.DESCRICAO || ') ' || M.DOCUMENTO,\n"
      "               EP.DATA, - E.VALOR_LIQUIDO\n"
      "          FROM ZUMAR_FIN.ESTORNO_PAGAMENTO_TITULO E, ZUMAR_FIN.ESTORNO_PAGAMENTO EP,\n"
      "               ZUMAR_FIN.TITULO_PAGAR T, ZUMAR_FIN.PAGAMENTO_TITULO P,\n"
      "               ZUMAR_FIN.TIPO_PAGAMENTO TP, ZUMAR_FIN.MOVIMENTO_BANCARIO M,\n"
      "               ZUMAR_FIN.ESPECIE_MOVIMENTO EM\n"
      "         WHERE EP.ID_ESTORNO_PAGAMENTO = E.ID_ESTORNO_PAGAMENTO\n"
      "           AND T.SEQUENCIAL_TITULO_PAGAR = E.SEQUENCIAL_TITULO_PAGAR\n"
      "           AND {recibo}\n"
      "           AND P.SEQUENCIAL_PAGAMENTO_TITULO(+) = E.SEQUENCIAL_PAGAMENTO_TITULO\n"
      "           AND TP.CODIGO_TIPO_PAGAMENTO(+) = P.CODIGO_TIPO_PAGAMENTO\n"
      "           AND M.SEQUENCIAL_MOVIMENTO_BANCARIO(+) = EP.ID_MOVIMENTO_GERADO\n"
      "           AND EM.CODIGO_ESPECIE_MOVIMENTO(+) = M.CODIGO_ESPECIE_MOVIMENTO\n"
      "        UNION ALL\n"
      "        SELECT O.DESCRICAO, '(OCOR.)', H.DATA, TO_NUMBER(H.COMPLEMENTO)\n"
      "          FROM ZUMAR_FIN.HISTORICO_OCORRENCIA H, ZUMAR_FIN.OCORRENCIA_PAGAR O,\n"
      "               ZUMAR_FIN.TITULO_PAGAR T\n"
      "         WHERE O.ID_OCORRENCIA_PAGAR = H.ID_OCORRENCIA_PAGAR\n"
      "           AND O.COMPLEMENTO = 1 AND O.TIPO_COMPLEMENTO = 'N'\n"
      "           AND O.ATUALIZA_TITULO = 1 AND O.CAMPO_MODIFICACAO = 'A'\n"
      "           AND T.SEQUENCIAL_TITULO_PAGAR = H.SEQUENCIAL_TITULO_PAGAR\n"
      "           AND {recibo}) X\n"
      " ORDER BY X.DATA";
  // X.DATA in the ORDER BY is the date of the inner query. The bare name DATA would mean the
  // output text, which starts with the day and would sort 02/05 before 10/03.
  return Substitui(sql, "{recibo}", DoRecibo(kParametros));
}

std::string SqlUltimoPagamento() {
  // MAX returns one row even for a title without payments, with DATA null, and B_ReciboClick stops
  // on a null date. Wholly reversed payments are absent from the list: paid on 5 March and again
  // on 9 March, with the second taken back in full, a title gives 5 March. This reads one title by
  // its own parameter, not the selection under key 0.
  return Substitui(
      "SELECT MAX(TRUNC(X.DATA_PAGAMENTO)) DATA\n"
      "  FROM {pag} X\n"
      " WHERE X.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR",
      "{pag}", Pagamentos());
}

}  // namespace zumar::recibos
