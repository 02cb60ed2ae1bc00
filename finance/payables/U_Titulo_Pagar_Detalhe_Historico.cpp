// The payable detail's history tabs: read-only views of what happened to the
// title after it was entered — its payments and their summary in national
// and foreign currency, the entry notes it pays or the compensation of an
// advance, the conversion it took part in, the advance titles that paid it,
// cancelled electronic payments and cancelled settlements. Every query is
// keyed by the title and reopened at each showing; nothing here writes.

#include <initializer_list>
#include <string>
#include <string_view>

#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "finance/payables/U_Titulo_Pagar_Vencimentos_Notas_Entrada.h"
#include "framework/U_ZUMAR.h"
#include "platform/db/TDataSource.h"
#include "platform/db/TQuery.h"
#include "platform/ui/Application.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Grids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

namespace zumar {

namespace {

using Detalhe = TF_Titulo_Pagar_Detalhe;

// The notes a title pays: its own note when the note has no due-date rows,
// the notes whose due-date rows name it, and the notes of the cattle
// settlements it pays.
constexpr std::string_view kNotaEntrada =
    "SELECT /*PRG #4044*/ N.SEQUENCIAL_NOTA_ENTRADA, N.NOTA_ENTRADA, N.ESPECIE, N.SERIE,\n"
    "       N.DATA_ENTRADA, N.DATA_EMISSAO, N.VALOR_TOTAL,\n"
    "       C.ID_CATEGORIA_NOTA_ENTRADA || ' - ' || C.DESCRICAO DESC_CATEGORIA,\n"
    "       N.VALOR_TOTAL VALOR_PAGO,\n"
    "       DECODE(T.ORIGEM, 'A', DECODE((SELECT COUNT(*) FROM ZUMAR_MAT.VENCIMENTOS_NOTA V2\n"
    "                                      WHERE V2.SEQUENCIAL_TITULO_PAGAR =\n"
    "                                            T.SEQUENCIAL_TITULO_PAGAR), 0, T.VALOR, 0), 0)\n"
    "         ADIANTAMENTO,\n"
    "       SUBSTR(ZUMAR_MAT.PKG_ORDEM_COMPRA_ENTREGUE.CONCATENA_ORDEM_COMPRA(\n"
    "                NVL(N.SEQUENCIAL_NOTA_ENTRADA, 0)), 1, 250) ORDEM_COMPRA\n"
    "  FROM ZUMAR_FIN.TITULO_PAGAR T, ZUMAR_MAT.NOTA_ENTRADA N,\n"
    "       ZUMAR_MAT.CATEGORIA_NOTA_ENTRADA C\n"
    " WHERE T.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR\n"
    "   AND N.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA\n"
    "   AND C.ID_CATEGORIA_NOTA_ENTRADA(+) = N.ID_CATEGORIA_NOTA_ENTRADA\n"
    "   AND NOT EXISTS (SELECT 1 FROM ZUMAR_MAT.VENCIMENTOS_NOTA V\n"
    "                    WHERE V.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA)\n"
    "   AND NOT EXISTS (SELECT 1 FROM ZUMAR_PEC.ACERTO_FORMA_PAGAMENTO P\n"
    "                    WHERE P.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)\n"
    "UNION ALL\n"
    "SELECT N.SEQUENCIAL_NOTA_ENTRADA, N.NOTA_ENTRADA, N.ESPECIE, N.SERIE,\n"
    "       N.DATA_ENTRADA, N.DATA_EMISSAO, N.VALOR_TOTAL,\n"
    "       C.ID_CATEGORIA_NOTA_ENTRADA || ' - ' || C.DESCRICAO DESC_CATEGORIA,\n"
    "       V.VALOR_PAGO,\n"
    "       NVL((SELECT SUM(V3.VALOR_PAGO)\n"
    "              FROM ZUMAR_MAT.VENCIMENTOS_NOTA V3, ZUMAR_FIN.TITULO_PAGAR T3\n"
    "             WHERE V3.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA\n"
    "               AND T3.SEQUENCIAL_TITULO_PAGAR = V3.SEQUENCIAL_TITULO_PAGAR\n"
    "               AND T3.ORIGEM = 'A'), 0) ADIANTAMENTO,\n"
    "       SUBSTR(ZUMAR_MAT.PKG_ORDEM_COMPRA_ENTREGUE.CONCATENA_ORDEM_COMPRA(\n"
    "                NVL(N.SEQUENCIAL_NOTA_ENTRADA, 0)), 1, 250) ORDEM_COMPRA\n"
    "  FROM ZUMAR_MAT.VENCIMENTOS_NOTA V, ZUMAR_MAT.NOTA_ENTRADA N,\n"
    "       ZUMAR_MAT.CATEGORIA_NOTA_ENTRADA C\n"
    " WHERE V.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR\n"
    "   AND N.SEQUENCIAL_NOTA_ENTRADA = V.SEQUENCIAL_NOTA_ENTRADA\n"
    "   AND C.ID_CATEGORIA_NOTA_ENTRADA(+) = N.ID_CATEGORIA_NOTA_ENTRADA\n"
    "   AND NOT EXISTS (SELECT 1 FROM ZUMAR_PEC.ACERTO_FORMA_PAGAMENTO P\n"
    "                    WHERE P.SEQUENCIAL_TITULO_PAGAR = V.SEQUENCIAL_TITULO_PAGAR)\n"
    "UNION ALL\n"
    "SELECT N.SEQUENCIAL_NOTA_ENTRADA, N.NOTA_ENTRADA, N.ESPECIE, N.SERIE,\n"
    "       N.DATA_ENTRADA, N.DATA_EMISSAO, N.VALOR_TOTAL,\n"
    "       C.ID_CATEGORIA_NOTA_ENTRADA || ' - ' || C.DESCRICAO DESC_CATEGORIA,\n"
    "       N.VALOR_TOTAL VALOR_PAGO,\n"
    "       NVL((SELECT SUM(A2.VALOR_ADIANTAMENTO)\n"
    "              FROM ZUMAR_PEC.ACERTO A2, ZUMAR_PEC.ACERTO_NOTA_FISCAL F2,\n"
    "                   ZUMAR_MAT.NOTA_ENTRADA N2\n"
    "             WHERE A2.ID_ACERTO = A.ID_ACERTO\n"
    "               AND F2.ID_ACERTO = A2.ID_ACERTO\n"
    "               AND N2.SEQUENCIAL_NOTA_ENTRADA = F2.SEQUENCIAL_NOTA_ENTRADA), 0)\n"
    "         ADIANTAMENTO,\n"
    "       A.ID_ORDEM_COMPRA_GADO || ' - ' || TO_CHAR(A.DATA, 'DD/MM/YYYY') ORDEM_COMPRA\n"
    "  FROM ZUMAR_PEC.ACERTO_FORMA_PAGAMENTO P, ZUMAR_PEC.ACERTO A,\n"
    "       ZUMAR_PEC.ACERTO_NOTA_FISCAL F, ZUMAR_MAT.NOTA_ENTRADA N,\n"
    "       ZUMAR_MAT.CATEGORIA_NOTA_ENTRADA C\n"
    " WHERE P.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR\n"
    "   AND A.ID_ACERTO = P.ID_ACERTO\n"
    "   AND F.ID_ACERTO = A.ID_ACERTO\n"
    "   AND N.SEQUENCIAL_NOTA_ENTRADA = F.SEQUENCIAL_NOTA_ENTRADA\n"
    "   AND C.ID_CATEGORIA_NOTA_ENTRADA(+) = N.ID_CATEGORIA_NOTA_ENTRADA";

// The configuration's account of international currencies and the first two
// foreign currencies the title was paid in, in payment order.
constexpr std::string_view kConfigZumar =
    "SELECT /*PRG #4044*/ C.CONTA_MOEDA_INTERNACIONAL,\n"
    "       (SELECT X.MOEDA_PAGAMENTO FROM (SELECT ROWNUM N, Y.MOEDA_PAGAMENTO FROM\n"
    "          (SELECT P.MOEDA_PAGAMENTO FROM ZUMAR_FIN.PAGAMENTO_TITULO P, ZUMAR.CONFIG_ZUMAR C2\n"
    "            WHERE P.SEQUENCIAL_TITULO_PAGAR = :sequencial_titulo_pagar\n"
    "              AND P.MOEDA_PAGAMENTO <> C2.MOEDA_NACIONAL\n"
    "            ORDER BY P.SEQUENCIAL_MOVIMENTO_BANCARIO) Y) X WHERE X.N = 1) "
    "MOEDA_INTERNACIONAL1,\n"
    "       (SELECT X.MOEDA_PAGAMENTO FROM (SELECT ROWNUM N, Y.MOEDA_PAGAMENTO FROM\n"
    "          (SELECT P.MOEDA_PAGAMENTO FROM ZUMAR_FIN.PAGAMENTO_TITULO P, ZUMAR.CONFIG_ZUMAR C2\n"
    "            WHERE P.SEQUENCIAL_TITULO_PAGAR = :sequencial_titulo_pagar\n"
    "              AND P.MOEDA_PAGAMENTO <> C2.MOEDA_NACIONAL\n"
    "            ORDER BY P.SEQUENCIAL_MOVIMENTO_BANCARIO) Y) X WHERE X.N = 2) "
    "MOEDA_INTERNACIONAL2\n"
    "  FROM ZUMAR.CONFIG_ZUMAR C";

// What was settled, by currency: the title's payments by their currency and
// its invoice payments by the title's (any but the first foreign one counts
// as national).
constexpr std::string_view kResumo =
    "SELECT /*PRG #4044*/\n"
    "       TO_NUMBER(NVL(SUM(DECODE(X.MOEDA, C.MOEDA_NACIONAL, X.VALOR, 0)), 0))\n"
    "         valor_liquidado_n,\n"
    "       TO_NUMBER(DECODE(C.CONTA_MOEDA_INTERNACIONAL, 0,\n"
    "         DECODE(NVL(SUM(DECODE(X.MOEDA, NVL(C.MOEDA_ESTRANGEIRA1, 0), X.VALOR, 0)), 0), 0,\n"
    "                NVL(SUM(DECODE(X.MOEDA, NVL(:moeda_internacional1, 0), X.VALOR, 0)), 0),\n"
    "                NVL(SUM(DECODE(X.MOEDA, NVL(C.MOEDA_ESTRANGEIRA1, 0), X.VALOR, 0)), 0)),\n"
    "         NVL(SUM(DECODE(X.MOEDA, NVL(:moeda_internacional1, 0), X.VALOR, 0)), 0)))\n"
    "         valor_liquidado1_e,\n"
    "       TO_NUMBER(DECODE(C.CONTA_MOEDA_INTERNACIONAL, 0,\n"
    "         DECODE(NVL(SUM(DECODE(X.MOEDA, NVL(C.MOEDA_ESTRANGEIRA2, 0), X.VALOR, 0)), 0), 0,\n"
    "                NVL(SUM(DECODE(X.MOEDA, NVL(:moeda_internacional2, 0), X.VALOR, 0)), 0),\n"
    "                NVL(SUM(DECODE(X.MOEDA, NVL(C.MOEDA_ESTRANGEIRA2, 0), X.VALOR, 0)), 0)),\n"
    "         NVL(SUM(DECODE(X.MOEDA, NVL(:moeda_internacional2, 0), X.VALOR, 0)), 0)))\n"
    "         valor_liquidado2_e\n"
    "  FROM (SELECT P.MOEDA_PAGAMENTO MOEDA, P.VALOR_LIQUIDO VALOR\n"
    "          FROM ZUMAR_FIN.PAGAMENTO_TITULO P\n"
    "         WHERE P.SEQUENCIAL_TITULO_PAGAR = :sequencial\n"
    "        UNION ALL\n"
    "        SELECT DECODE(T.CODIGO_INDICE, C2.MOEDA_ESTRANGEIRA1, T.CODIGO_INDICE,\n"
    "                      C2.MOEDA_NACIONAL) MOEDA, F.VALOR_LIQUIDO VALOR\n"
    "          FROM ZUMAR_FIN.PAGAMENTO_FATURA F, ZUMAR_FIN.TITULO_PAGAR T, ZUMAR.CONFIG_ZUMAR C2\n"
    "         WHERE F.SEQUENCIAL_TITULO_PAGAR = :sequencial\n"
    "           AND T.SEQUENCIAL_TITULO_PAGAR = F.SEQUENCIAL_TITULO_PAGAR) X,\n"
    "       ZUMAR.CONFIG_ZUMAR C\n"
    " GROUP BY C.CONTA_MOEDA_INTERNACIONAL, C.MOEDA_NACIONAL, C.MOEDA_ESTRANGEIRA1,\n"
    "          C.MOEDA_ESTRANGEIRA2";

// The currency symbols of the summary's headings.
constexpr std::string_view kCifras =
    "SELECT /*PRG #4044*/\n"
    "       (SELECT I.CIFRA FROM ZUMAR_FIN.INDICE I WHERE I.CODIGO_INDICE = C.MOEDA_NACIONAL)\n"
    "         cifra_nacional,\n"
    "       (SELECT I.CIFRA FROM ZUMAR_FIN.INDICE I WHERE I.CODIGO_INDICE = C.MOEDA_ESTRANGEIRA1)\n"
    "         cifra_estrangeira1,\n"
    "       C.conta_moeda_internacional,\n"
    "       (SELECT I.CIFRA FROM ZUMAR_FIN.INDICE I WHERE I.CODIGO_INDICE = "
    ":moeda_internacional1)\n"
    "         cifra_internacional1,\n"
    "       (SELECT I.CIFRA FROM ZUMAR_FIN.INDICE I WHERE I.CODIGO_INDICE = "
    ":moeda_internacional2)\n"
    "         cifra_internacional2\n"
    "  FROM ZUMAR.CONFIG_ZUMAR C";

// The conditions an advance's rows share: an advance not refused, of an
// existing supplier and company, with a cost line on a commitment (any cost
// line when {custo} is empty), not a travel advance.
std::string Usuais(bool qualquerCusto) {
  // The text is meant to follow a WHERE directly: it opens with a condition and closes with a line
  // break, so callers go on with further AND lines. The enclosing query must call TITULO_PAGAR by
  // the alias TP and bind the title's key as :CHAVE. A null approval state counts as 'N' and
  // passes, since only 'R' is refused. A null ID_ADIANTAMENTO_FORNECEDOR matches no travel
  // advance, so such a title passes that last test too.
  return std::string(
             "TP.SEQUENCIAL_TITULO_PAGAR = :CHAVE\n"
             "   AND TP.ORIGEM = 'A'\n"
             "   AND NVL(TP.SITUACAO_APROVACAO, 'N') <> 'R'\n"
             "   AND EXISTS (SELECT 1 FROM ZUMAR_MAT.FORNECEDOR F\n"
             "                WHERE F.CODIGO_FORNECEDOR = TP.CODIGO_FORNECEDOR)\n"
             "   AND EXISTS (SELECT 1 FROM ZUMAR_FIS.EMPRESA E\n"
             "                WHERE E.CODIGO_EMPRESA = TP.CODIGO_EMPRESA)\n") +
         (qualquerCusto
              ? "   AND EXISTS (SELECT 1 FROM ZUMAR_FIN.CUSTO_TITULO_PAGAR CT\n"
                "                WHERE CT.SEQUENCIAL_TITULO_PAGAR = TP.SEQUENCIAL_TITULO_PAGAR)\n"
              : "   AND EXISTS (SELECT 1 FROM ZUMAR_FIN.CUSTO_TITULO_PAGAR CT, ZUMAR_GER.EMPENHO "
                "EM\n"
                "                WHERE CT.SEQUENCIAL_TITULO_PAGAR = TP.SEQUENCIAL_TITULO_PAGAR\n"
                "                  AND EM.CODIGO_EMPENHO = CT.CODIGO_EMPENHO)\n") +
         "   AND NOT EXISTS (SELECT 1 FROM ZUMAR_VEN.ADIANTAMENTO_VIAGEM AV\n"
         "                    WHERE AV.ID_ADIANTAMENTO_FORNECEDOR = "
         "TP.ID_ADIANTAMENTO_FORNECEDOR)\n";
}

// How much of an advance was compensated or reimbursed, one row per advance
// value its rows carry.
std::string SqlTotal() {
  // The branches line up by position as value, compensated and reimbursed, and take their names
  // from the first one. UNION ALL matters: a plain UNION would merge two equal payments into one.
  // An advance of 1000 with due-date rows of 300 and 200, no note of its own and no reimbursement
  // gives (1000, 300, 0), (1000, 200, 0) and (1000, null, null), so 500 is compensated and 500
  // remains. The occurrence branch adds just what the due dates leave, here another 500, which
  // brings the balance to 0.
  return "SELECT /*PRG #4044*/ X.VALOR_ADIANTAMENTO,\n"
         "       SUM(NVL(X.COMPENSADO, 0)) T_COMPENSADO, SUM(NVL(X.RESARCIDO, 0)) T_RESARCIDO,\n"
         "       X.VALOR_ADIANTAMENTO - (SUM(NVL(X.COMPENSADO, 0)) + SUM(NVL(X.RESARCIDO, 0))) "
         "SALDO\n"
         "  FROM (\n"
         // Reimbursed by receivables.
         "SELECT AF.VALOR_ADIANTAMENTO, 0 COMPENSADO,\n"
         "       R.VALOR - ZUMAR_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(R.SEQUENCIAL_TITULO_RECEBER,\n"
         "                                                          SYSDATE) RESARCIDO\n"
         "  FROM ZUMAR_FIN.TITULO_PAGAR TP, ZUMAR_FIN.ADIANTAMENTO_FORNECEDOR AF,\n"
         "       ZUMAR_FIN.ADIANTAMENTO_RESARCIMENTO AR, ZUMAR_FIN.TITULO_RECEBER R\n"
         " WHERE " +
         Usuais(false) +
         "   AND AF.ID_ADIANTAMENTO_FORNECEDOR = TP.ID_ADIANTAMENTO_FORNECEDOR\n"
         "   AND AR.ID_ADIANTAMENTO_FORNECEDOR = AF.ID_ADIANTAMENTO_FORNECEDOR\n"
         "   AND R.SEQUENCIAL_TITULO_RECEBER = AR.SEQUENCIAL_TITULO_RECEBER\n"
         "UNION ALL\n"
         // Compensated by note due dates.
         "SELECT TP.VALOR, V.VALOR_PAGO, 0\n"
         "  FROM ZUMAR_FIN.TITULO_PAGAR TP, ZUMAR_MAT.VENCIMENTOS_NOTA V\n"
         " WHERE " +
         Usuais(false) +
         "   AND V.SEQUENCIAL_TITULO_PAGAR = TP.SEQUENCIAL_TITULO_PAGAR\n"
         "UNION ALL\n"
         // Compensated by the company's advance occurrence.
         "SELECT TP.VALOR, TP.VALOR - NVL((SELECT SUM(V.VALOR_PAGO) FROM "
         "ZUMAR_MAT.VENCIMENTOS_NOTA V\n"
         "                                 WHERE V.SEQUENCIAL_TITULO_PAGAR =\n"
         "                                       TP.SEQUENCIAL_TITULO_PAGAR), 0), 0\n"
         "  FROM ZUMAR_FIN.TITULO_PAGAR TP\n"
         " WHERE " +
         Usuais(true) +
         "   AND EXISTS (SELECT 1 FROM ZUMAR_FIN.HISTORICO_OCORRENCIA H, ZUMAR_FIN.PARAMETROS PA\n"
         "                WHERE H.SEQUENCIAL_TITULO_PAGAR = TP.SEQUENCIAL_TITULO_PAGAR\n"
         "                  AND PA.CODIGO_EMPRESA = TP.CODIGO_EMPRESA\n"
         "                  AND H.ID_OCORRENCIA_PAGAR = PA.OCORRENCIA_ADIANTAMENTO)\n"
         "UNION ALL\n"
         // Compensated by the one note the title names.
         "SELECT TP.VALOR, LEAST(N.VALOR_TOTAL, TP.VALOR), 0\n"
         "  FROM ZUMAR_FIN.TITULO_PAGAR TP, ZUMAR_MAT.NOTA_ENTRADA N\n"
         " WHERE " +
         Usuais(false) +
         "   AND N.SEQUENCIAL_NOTA_ENTRADA = TP.SEQUENCIAL_NOTA_ENTRADA\n"
         "   AND NOT EXISTS (SELECT 1 FROM ZUMAR_MAT.VENCIMENTOS_NOTA V\n"
         "                    WHERE V.SEQUENCIAL_TITULO_PAGAR = TP.SEQUENCIAL_TITULO_PAGAR)\n"
         "UNION ALL\n"
         // Compensated by paying other titles with it.
         "SELECT TP.VALOR, PA.VALOR, 0\n"
         "  FROM ZUMAR_FIN.TITULO_PAGAR TP, ZUMAR_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO PA\n"
         " WHERE TP.SEQUENCIAL_TITULO_PAGAR = :CHAVE\n"
         "   AND PA.SEQUENCIAL_TITULO_ADIANTAMENTO = TP.SEQUENCIAL_TITULO_PAGAR\n"
         "UNION ALL\n"
         // The advance itself.
         "SELECT TP.VALOR, NULL, NULL\n"
         "  FROM ZUMAR_FIN.TITULO_PAGAR TP\n"
         " WHERE " +
         Usuais(false) +
         "   AND TP.SEQUENCIAL_NOTA_ENTRADA IS NULL\n"
         "   AND NOT EXISTS (SELECT 1 FROM ZUMAR_FIN.ADIANTAMENTO_RESARCIMENTO AR\n"
         "                    WHERE AR.ID_ADIANTAMENTO_FORNECEDOR = "
         "TP.ID_ADIANTAMENTO_FORNECEDOR)\n"
         ") X\n"
         " GROUP BY X.VALOR_ADIANTAMENTO";
}

// This reads the payments from the advance's side: the key is matched to the title that paid, and
// T is the title that was paid. VALOR is repeated as VALOR_PAGO because the format table looks the
// amount up by that name. The outer join keeps a payment whose supplier is not found, with an
// empty RAZAO_SOCIAL.
constexpr std::string_view kTipoBaixa =
    "SELECT /*PRG #4044*/ PA.*, PA.VALOR VALOR_PAGO, T.NUMERO_TITULO, T.DATA_BAIXA,\n"
    "       F.RAZAO_SOCIAL\n"
    "  FROM ZUMAR_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO PA, ZUMAR_FIN.TITULO_PAGAR T,\n"
    "       ZUMAR_MAT.FORNECEDOR F\n"
    " WHERE PA.SEQUENCIAL_TITULO_ADIANTAMENTO = :CHAVE\n"
    "   AND T.SEQUENCIAL_TITULO_PAGAR = PA.SEQUENCIAL_TITULO_PAGAR\n"
    "   AND F.CODIGO_FORNECEDOR(+) = PA.CODIGO_FORNECEDOR";

// The titles of a conversion, on the side {lado} (ORIGEM or DESTINO).
std::string SqlConversao(bool origem) {
  // The word completes the item's column name, SEQUENCIAL_TITULO_ORIGEM or
  // SEQUENCIAL_TITULO_DESTINO, so it must match those names exactly.
  const std::string lado = origem ? "ORIGEM" : "DESTINO";
  // An item pairs an origin title with a destination title. If titles A and B were converted into
  // X, X is named by two items, and DISTINCT brings it back to one row with its own value. The
  // origin side shows the item's value instead and must keep equal rows: a title split into two
  // items of 250 each has to appear twice. The quoted aliases are case-sensitive in Oracle, and
  // the grids and the format table look up "Chave" and "Valor" in that spelling.
  return std::string("SELECT /*PRG #4044*/ ") + (origem ? "" : "DISTINCT ") +
         "T.SEQUENCIAL_TITULO_PAGAR \"Chave\", T.CODIGO_FORNECEDOR \"Fornecedor\",\n"
         "       T.DATA_EMISSAO \"Emissão\", T.DATA_VENCIMENTO \"Vencimento\",\n"
         "       " +
         (origem ? "I.VALOR" : "T.VALOR") +
         " \"Valor\", T.CODIGO_EMPRESA_LOCAL \"Local\",\n"
         "       T.CODIGO_EMPRESA \"Empresa\", T.NUMERO_TITULO \"Número Título\",\n"
         "       C.SEQUENCIAL_CONVERSAO \"Conversão\", C.DATA \"Data\", E.CODIGO_ESPECIE \"Esp\"\n"
         "  FROM ZUMAR_FIN.CONVERSAO_TITULO_PAGAR C, ZUMAR_FIN.ITEM_CONVERSAO_PAGAR I,\n"
         "       ZUMAR_FIN.TITULO_PAGAR T, ZUMAR_FIN.ESPECIE_TITULO E\n"
         " WHERE C.SEQUENCIAL_CONVERSAO = :SEQUENCIAL_CONVERSAO\n"
         "   AND I.SEQUENCIAL_CONVERSAO = C.SEQUENCIAL_CONVERSAO\n"
         "   AND T.SEQUENCIAL_TITULO_PAGAR = I.SEQUENCIAL_TITULO_" +
         lado +
         "\n"
         "   AND T.CODIGO_EMPRESA = C.CODIGO_EMPRESA\n"
         "   AND E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO\n"
         " ORDER BY 1";
}

// The title may stand on either side of an item, so both columns are tested. A title named by
// several items brings a row for each of them, and AbasConversaoAdiantamento takes the first.
constexpr std::string_view kConversaoDoTitulo =
    "SELECT SEQUENCIAL_CONVERSAO\n"
    "FROM ZUMAR_FIN.ITEM_CONVERSAO_PAGAR\n"
    "WHERE SEQUENCIAL_TITULO_ORIGEM = :SEQUENCIAL_TITULO\n"
    "OR SEQUENCIAL_TITULO_DESTINO = :SEQUENCIAL_TITULO";

// The opposite direction of kTipoBaixa: the key is the title that was paid, and A is the advance
// that paid it. The total is a subquery, so it is repeated on the rows and the label below the
// grid can read it from whichever row is current. With advances paying 300 and 200, both rows
// carry a total_pago of 500.
constexpr std::string_view kTitulosAdiantamento =
    "SELECT /*PRG #4044*/ A.sequencial_titulo_pagar, A.numero_titulo, A.valor, A.data_baixa,\n"
    "       A.codigo_fornecedor, F.razao_social, PA.VALOR valor_pago,\n"
    "       (SELECT SUM(P2.VALOR) FROM ZUMAR_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO P2\n"
    "         WHERE P2.SEQUENCIAL_TITULO_PAGAR = :sequencial_titulo_pagar) total_pago\n"
    "  FROM ZUMAR_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO PA, ZUMAR_FIN.TITULO_PAGAR A,\n"
    "       ZUMAR_MAT.FORNECEDOR F\n"
    " WHERE PA.SEQUENCIAL_TITULO_PAGAR = :sequencial_titulo_pagar\n"
    "   AND A.SEQUENCIAL_TITULO_PAGAR = PA.SEQUENCIAL_TITULO_ADIANTAMENTO\n"
    "   AND F.CODIGO_FORNECEDOR(+) = A.CODIGO_FORNECEDOR\n"
    " ORDER BY A.sequencial_titulo_pagar";

// The title is reached through the payment modality M, whose row names it. A return code outside
// the four listed, or a null one, becomes NULL and shows as blank, while the cancellation itself
// stays in the list.
constexpr std::string_view kCancelamentoPagFor =
    "SELECT /*PRG #4044*/ H.sequencial_pagamento, E.numero_pagamento, E.data_pagamento,\n"
    "       H.id_titulo_pagar_modalidade,\n"
    "       DECODE(H.retorno, 'E', 'Enviado', 'O', 'OK', 'R', 'Rejeitado', 'F', 'Finalizado',\n"
    "              NULL) retorno,\n"
    "       H.usuario usuario_cancelamento, H.data_cancelamento, M.modalidade_pagamento,\n"
    "       H.data_baixa\n"
    "  FROM zumar_fin.historico_cancelamento_pagfor H, zumar_fin.pagamento_eletronico E,\n"
    "       zumar_fin.titulo_pagar_modalidade M\n"
    " WHERE E.sequencial_pagamento = H.sequencial_pagamento\n"
    "   AND M.id_titulo_pagar_modalidade = H.id_titulo_pagar_modalidade\n"
    "   AND M.sequencial_titulo_pagar = :sequencial_titulo_pagar\n"
    " ORDER BY H.data_cancelamento DESC";

// The parameter is called sequencial_titulo although the column it is compared with is
// sequencial_titulo_pagar. Whoever reopens the query has to use the parameter's name, as
// ReabreHistoricoCancelamento does.
constexpr std::string_view kCancelamentoBaixa =
    "SELECT /*PRG #4044*/ data_criacao, data, usuario, valor\n"
    "  FROM zumar_fin.historico_cancelamento_liquida\n"
    " WHERE tipo = 'P'\n"
    "   AND sequencial_titulo_pagar = :sequencial_titulo\n"
    " ORDER BY data_criacao DESC";

// Gives a query its text just when it has none, so a text already set on the component wins and a
// repeated call changes nothing. The text has to be in place before a parameter is looked up by
// name.
void Prepara(TQuery& q, std::string_view texto) {
  if (q.SQL.Text().empty()) q.SQL.SetText(std::string(texto));
}

// The display formats each history query gives its amounts when it opens.
struct Formato {
  // A pointer to member rather than a query, so that the table can be a compile-time constant
  // shared by all forms. LigaHistorico resolves it against its own form with this->*.
  TQuery* Detalhe::*consulta;
  // Places left unfilled are null and mark the end of the list. Q_Baixa fills all eight, so there
  // the end of the array stops the loop. A ninth name needs a larger array.
  const char* campos[8];
  const char* formato;
};
constexpr const char* kMoeda = "##,###,##0.00";
constexpr const char* kValor = ",0.00";
// The part after the semicolon formats negative amounts and must carry its own minus sign, since
// the plain pattern is not applied to them.
constexpr const char* kValorNegativo = ",0.00;-,0.00";
// An entry here does more than choose formats: LigaHistorico installs an AfterOpen handler on each
// query listed, and that handler also serves the attachments button and the open amount. Q_Baixa
// and Q_NotaEntrada must therefore stay in the table even if their formats were no longer wanted.
constexpr Formato kFormatos[] = {
    {&Detalhe::Q_Baixa,
     {"Acrescimos", "Descontos", "Valor_Liquido", "Valor_Bruto", "Desconto_Diario", "Valor_Aberto",
      "VALOR_COTACAO", "Valor_Liquidado"},
     kMoeda},
    {&Detalhe::Q_Resumo, {"valor_liquidado_n", "valor_liquidado1_e", "valor_liquidado2_e"}, kValor},
    {&Detalhe::Q_NotaEntrada, {"VALOR_TOTAL", "VALOR_PAGO", "ADIANTAMENTO"}, kValor},
    {&Detalhe::Q_Total, {"SALDO", "VALOR_ADIANTAMENTO", "T_RESARCIDO", "T_COMPENSADO"}, kMoeda},
    {&Detalhe::Q_TipoBaixa, {"VALOR_PAGO"}, kValor},
    {&Detalhe::Q_ConversaoOrigem, {"Valor"}, kValorNegativo},
    {&Detalhe::Q_ConversaoDestino, {"Valor"}, kValorNegativo},
    {&Detalhe::Q_TitulosAdiantamento, {"VALOR", "VALOR_PAGO", "TOTAL_PAGO"}, kValorNegativo},
    {&Detalhe::Q_HistoricoCancelamento, {"valor"}, kMoeda},
};

// The controls showing the rows take the formats at once.
void AplicaFormatos(TDataSet& d, const Formato& f) {
  for (const char* campo : f.campos) {
    if (campo == nullptr) break;
    // FindField gives null for a name the query does not return, and such a name is passed over. A
    // format entry may thus list a field that a changed query text no longer selects, without an
    // error at opening.
    if (TField* c = d.FindField(campo)) c->DisplayFormat = f.formato;
  }
  // The change is announced by hand because AfterOpen runs when the data is already open. The
  // bound controls then read their text again with the new formats.
  d.DataEvent(TDataEvent::deDataSetChange, nullptr, 0);
}

// The summary's lines, from the top of the panel: the columns' headings, the
// title's value and its updated value, the settled rows and the open row,
// which moves up into the first foreign line when no foreign row is shown.
constexpr int kLinhaTitulos = 4;
// The lines are 18 pixels apart and the values 13 high, which leaves 5 between them. A new line in
// the middle means moving all those below it by 18.
constexpr int kLinhaOriginal = 22;
constexpr int kLinhaAtualizado = 40;
constexpr int kLinhaNacional = 58;
constexpr int kLinhaEstrangeira1 = 76;
constexpr int kLinhaEstrangeira2 = 94;
constexpr int kLinhaEmAberto = 112;
// Where the values stand in their columns.
constexpr int kValorNacional = 160;
// With the left edge at 160, the national values end at 270, so pMoedaNacional has to be at least
// that wide.
constexpr int kLarguraNacional = 110;
// The rate and foreign values start at 2 in their own panels and end at 74 and 106.
constexpr int kLarguraCotacao = 72;
constexpr int kLarguraEstrangeira = 104;
// The notes' grid fills its group: the whole tab, or the top of an advance's.
constexpr int kAlturaNotasSozinhas = 330;
// LayoutNotaEntrada makes the group 132 high for an advance, which leaves 24 pixels around the
// grid for the group's caption and frame.
constexpr int kAlturaNotasAdiantamento = 108;

// The order is the point of this helper. Opening an already open query would not run it again, so
// it is closed first, then given its key, then opened. Each call therefore reads the database anew
// and fires the AfterOpen handler that sets the formats. The name passed must be a parameter of
// the query's text, so Prepara has to have run before.
void Reabre(TQuery& q, const char* parametro, const Variant& valor) {
  q.Close();
  q.ParamByName(parametro).SetValue(valor);
  q.Open();
}

// A value of the summary, right-aligned in its column.
TDBText* Valor(TForm& f, const char* nome, TWinControl* pai, int esquerda, int topo,
               TDataSource* fonte, const char* campo) {
  TDBText* t = Create<TDBText>(&f);
  t->SetName(nome);
  t->SetParent(pai);
  // The width is chosen by the name of the parent panel. Renaming pMoedaNacional or pCotacao would
  // bring no error but would give their values the 104 pixels of the foreign column.
  const int largura = pai->Name() == "pMoedaNacional" ? kLarguraNacional
                      : pai->Name() == "pCotacao"     ? kLarguraCotacao
                                                      : kLarguraEstrangeira;
  t->SetBounds(esquerda, topo, largura, 13);
  // With automatic sizing the control would shrink to its text, and right alignment would have no
  // width to work in. Amounts would then no longer line up by their last digit.
  t->SetAutoSize(false);
  t->SetAlignment(taRightJustify);
  // The source may be null. The control is then blank until LegendasMoeda or LigaEmAberto binds
  // it, although its field name is already set.
  t->SetDataSource(fonte);
  t->SetDataField(campo);
  return t;
}

TLabel* Legenda(TForm& f, const char* nome, TWinControl* pai, int esquerda, int topo,
                const char* texto, TColor cor = clWindowText) {
  TLabel* l = Create<TLabel>(&f);
  l->SetName(nome);
  l->SetParent(pai);
  l->SetBounds(esquerda, topo, 150, 13);
  l->SetCaption(texto);
  l->Font().Color = cor;
  return l;
}

// A cell of a grid: white when selected in the focused grid, else in its
// colour and style.
void Pinta(TDBGrid& grade, const TGridDrawState& estado, TColor cor, bool negrito) {
  // The canvas is shared by the grid's cells, so both branches set colour and style alike. If one
  // branch left the style alone, a bold row would pass its bold on to the cell drawn next. The
  // cell's text is not drawn here; the caller must do that afterwards.
  TGridCanvas& c = grade.Canvas();
  if (estado.Selected && estado.Focused) {
    c.Font.Color = clWhite;
    c.Font.Style = TFontStyle::None;
  } else {
    c.Font.Color = cor;
    c.Font.Style = negrito ? TFontStyle::fsBold : TFontStyle::None;
  }
}

}  // namespace

// Meant to run once for a form, before its history queries are first opened. It creates named
// controls and installs handlers, and a second run would create the same names again. The record
// in MainTable is not read here but within the handlers, so it need not be loaded yet.
void Detalhe::LigaHistorico() {
  for (const Formato& f : kFormatos) {
    TQuery& q = *(this->*f.consulta);
    // The handler keeps a reference to the table entry, not a copy. That holds because kFormatos
    // lives as long as the program; a reference to a local entry would be left dangling once this
    // method returns.
    q.AfterOpen = [this, &f](TDataSet& d) {
      AplicaFormatos(d, f);
      // The attachments belong to a note, so the button follows each opening: enabled with at
      // least one note, disabled with none.
      if (&d == Q_NotaEntrada) B_AnexosNotaEntrada->SetEnabled(!d.IsEmpty());
      // An opening can turn an empty history into a filled one or the reverse, so the source of
      // the open amount is chosen again each time.
      if (&d == Q_Baixa) LigaEmAberto();
    };
  }
  Prepara(*Q_NotaEntrada, kNotaEntrada);
  // The key is bound at the last moment, so code that opens the notes need not set it and gets the
  // title that is current then. MainTable must have a record by that time.
  Q_NotaEntrada->BeforeOpen = [this](TDataSet&) {
    Q_NotaEntrada->ParamByName("SEQUENCIAL_TITULO_PAGAR")
        .SetValue(MainTable->FieldByName("SEQUENCIAL_TITULO_PAGAR").Value());
  };
  Prepara(*Q_ConfigZumar, kConfigZumar);
  Prepara(*Q_Resumo, kResumo);
  // The built text is a temporary that lasts until the call ends. Prepara takes its own string
  // from the view before that, so no view of it remains.
  Prepara(*Q_Total, SqlTotal());
  Prepara(*Q_TipoBaixa, kTipoBaixa);
  Prepara(*Q_ConversaoOrigem, SqlConversao(true));
  Prepara(*Q_ConversaoDestino, SqlConversao(false));
  Prepara(*Q_TitulosAdiantamento, kTitulosAdiantamento);
  Prepara(*Q_HistoricoCancelamentoPagFor, kCancelamentoPagFor);
  Prepara(*Q_HistoricoCancelamento, kCancelamentoBaixa);

  // This creates dbtEmAberto, which Q_Baixa's AfterOpen handler uses through LigaEmAberto. The
  // history query must not be opened before this call.
  MontaResumo();
  MontaGradesHistorico();

  DBGrid1->OnDrawColumnCell = [this](TObject*, const TRect& r, int i, TColumn* c,
                                     TGridDrawState e) {
    // The grid may be painted while the history is closed, or with a query that has no ESTORNO.
    // Both leave the pointer null and the row black; a value of 1 makes it red.
    const TField* estorno = Q_Baixa->Active() ? Q_Baixa->FindField("ESTORNO") : nullptr;
    Pinta(*DBGrid1, e, estorno != nullptr && estorno->AsInteger() == 1 ? clRed : clBlack, false);
    // The default drawing uses the font that Pinta has just set on the canvas, so it has to come
    // after it.
    DBGrid1->DefaultDrawColumnCell(r, i, c, e);
  };
  for (TDBGrid* grade : {dbg_Origem, dbg_Destino}) {
    grade->OnDrawColumnCell = [this, grade](TObject*, const TRect& r, int i, TColumn* c,
                                            TGridDrawState e) {
      // A grid can be painted before it has a dataset or while that dataset is closed, so both are
      // checked before the field is looked up. Without the field no row is marked.
      const TField* chave = grade->DataSet() != nullptr && grade->DataSet()->Active()
                                ? grade->DataSet()->FindField("Chave")
                                : nullptr;
      // Marks the title being viewed among the titles of its conversion, so that it stands out in
      // bold navy on whichever side it is listed. The keys are compared as floating-point numbers
      // on both sides, which is exact for whole numbers up to 2 to the 53rd.
      const bool esta =
          chave != nullptr && MainTable != nullptr &&
          chave->AsFloat() == MainTable->FieldByName("SEQUENCIAL_TITULO_PAGAR").AsFloat();
      Pinta(*grade, e, esta ? clNavy : clBlack, esta);
      grade->DefaultDrawColumnCell(r, i, c, e);
    };
  }
  SpeedButton6->OnClick = [this](TObject* s) { SpeedButton6Click(s); };
  Vencimentos1->OnClick = [this](TObject* s) { Vencimentos1Click(s); };
  b_imprimir->OnClick = [this](TObject* s) { b_imprimirClick(s); };
  MenuItem6->OnClick = [this](TObject* s) { MenuItem6Click(s); };
  MontaRelatorio();
}

// The summary below the history grid: the legend of the rows' colours, then
// a row per amount with its caption and its values in national currency, as
// a rate and in the title's foreign currency. The title's own amounts come
// from the record, bound when the history is shown.
void Detalhe::MontaResumo() {
  TForm& f = *this;
  lbLegenda = Legenda(f, "lbLegenda", pLegenda, 8, kLinhaTitulos, "Legenda", clNavy);
  lbLegenda->Font().Style = TFontStyle::fsBold;
  lbLiquidacao = Legenda(f, "lbLiquidacao", pLegenda, 8, kLinhaOriginal, "Liquidação");
  lbEstorno = Legenda(f, "lbEstorno", pLegenda, 8, kLinhaAtualizado, "Estorno", clRed);
  lbCotacao = Legenda(f, "lbCotacao", pCotacao, 4, kLinhaTitulos, "Cotação");
  // lbCotacao was created on the line before, so this loop cannot move above it. The other two
  // headings must already exist when the method runs.
  for (TLabel* titulo : {lbMoedaNacional, lbMoedaEstrangeira, lbCotacao})
    titulo->Font().Style = TFontStyle::fsBold;

  TPanel* n = pMoedaNacional;
  TPanel* c = pCotacao;
  TPanel* e = pMoedaEstrangeira;
  lbOriginal = Legenda(f, "lbOriginal", n, 4, kLinhaOriginal, "Original");
  // The title's own values get a field but no source here. LegendasMoeda later gives them the one
  // returned by FonteTitulo, in a single loop. A value added to this group must be added to that
  // loop too, or it stays blank.
  dbtOriginal = Valor(f, "dbtOriginal", n, kValorNacional, kLinhaOriginal, nullptr, "VALOR_TITULO");
  dbtOriginalCotacao =
      Valor(f, "dbtOriginalCotacao", c, 2, kLinhaOriginal, nullptr, "VALOR_CAMBIO");
  dbtOriginalME = Valor(f, "dbtOriginalME", e, 2, kLinhaOriginal, nullptr, "VALOR_TOTAL");
  lbAtualizado = Legenda(f, "lbAtualizado", n, 4, kLinhaAtualizado, "Atualizado");
  dbtAtualizado =
      Valor(f, "dbtAtualizado", n, kValorNacional, kLinhaAtualizado, nullptr, "VALOR_ATUALIZADO");
  dbtAtualizadoCotacao =
      Valor(f, "dbtAtualizadoCotacao", c, 2, kLinhaAtualizado, nullptr, "COTACAO_HOJE");
  dbtAtualizadoME =
      Valor(f, "dbtAtualizadoME", e, 2, kLinhaAtualizado, nullptr, "VALOR_ATUALIZADO_DOLAR");

  // The settled captions share the national column's lines with their values.
  LbNacional->SetTop(kLinhaNacional);
  // The parent is changed before the tops are set, because a position counts from the parent's
  // corner and the lines are measured in the national panel.
  for (TLabel* rotulo : {LbEstrangeira1, LbEstrangeira2}) rotulo->SetParent(n);
  LbEstrangeira1->SetTop(kLinhaEstrangeira1);
  LbEstrangeira2->SetTop(kLinhaEstrangeira2);
  // The settled amounts come from the summary query and not from the title, so they are bound to
  // DS_Resumo at once and fill in when Q_Resumo is opened.
  dbtLiquidadoN =
      Valor(f, "dbtLiquidadoN", n, kValorNacional, kLinhaNacional, DS_Resumo, "valor_liquidado_n");
  dbtLiquidadoNME =
      Valor(f, "dbtLiquidadoNME", e, 2, kLinhaNacional, nullptr, "VALOR_LIQUIDO_DOLAR");
  dbtLiquidado1 = Valor(f, "dbtLiquidado1", n, kValorNacional, kLinhaEstrangeira1, DS_Resumo,
                        "valor_liquidado1_e");
  dbtLiquidado2 = Valor(f, "dbtLiquidado2", n, kValorNacional, kLinhaEstrangeira2, DS_Resumo,
                        "valor_liquidado2_e");
  dbtLiquidado1ME =
      Valor(f, "dbtLiquidado1ME", e, 2, kLinhaEstrangeira1, nullptr, "VALOR_LIQUIDO_DOLAR");
  dbtLiquidado2ME =
      Valor(f, "dbtLiquidado2ME", e, 2, kLinhaEstrangeira2, nullptr, "VALOR_LIQUIDO_DOLAR");
  lbEmAberto = Legenda(f, "lbEmAberto", n, 4, kLinhaEmAberto, "Em Aberto");
  // Source and field are both left open, because this value alone changes field as well as source.
  // LigaEmAberto sets the two together.
  dbtEmAberto = Valor(f, "dbtEmAberto", n, kValorNacional, kLinhaEmAberto, nullptr, "");
  dbtEmAbertoCotacao =
      Valor(f, "dbtEmAbertoCotacao", c, 2, kLinhaEmAberto, nullptr, "COTACAO_HOJE");
  dbtEmAbertoME =
      Valor(f, "dbtEmAbertoME", e, 2, kLinhaEmAberto, nullptr, "VALOR_ATUALIZADO_DOLAR");

  // The advance's totals, on the entry-note tab.
  p_Total->SetAlign(alBottom);
  // Each entry joins the member that will hold the control with its texts and its field in
  // Q_Total, so that one loop can create all the totals.
  struct Total {
    TDBText* Detalhe::*valor;
    const char* nome;
    const char* nomeLegenda;
    const char* legenda;
    const char* campo;
  };
  const Total totais[] = {
      {&Detalhe::dbtTotalValor, "dbtTotalValor", "lbTotalValor", "Valor Título",
       "VALOR_ADIANTAMENTO"},
      {&Detalhe::dbtTotalCompensado, "dbtTotalCompensado", "lbTotalCompensado", "Compensado",
       "T_COMPENSADO"},
      {&Detalhe::dbtTotalRessarcido, "dbtTotalRessarcido", "lbTotalRessarcido", "Ressarcido",
       "T_RESARCIDO"},
      {&Detalhe::dbtTotalSaldo, "dbtTotalSaldo", "lbTotalSaldo", "Saldo", "SALDO"},
  };
  int esquerda = 8;
  for (const Total& t : totais) {
    Legenda(f, t.nomeLegenda, p_Total, esquerda, 14, t.legenda)->SetAutoSize(true);
    TDBText* valor = Create<TDBText>(this);
    valor->SetName(t.nome);
    valor->SetParent(p_Total);
    // A total takes 196 pixels: the value starts 80 after its caption and is 100 wide, which
    // leaves 16 before the next. The captions thus stand at 8, 204, 400 and 596, and the last
    // value ends at 776.
    valor->SetBounds(esquerda + 80, 14, 100, 13);
    valor->SetAlignment(taRightJustify);
    valor->SetDataSource(Ds_Total);
    valor->SetDataField(t.campo);
    this->*t.valor = valor;
    esquerda += 196;
  }

  // What the advances paid, below their grid.
  Legenda(f, "lbTotalPago", tabTitulosAdiantamento, 560, 340, "Total Pago")->SetAutoSize(true);
  dbtTotalPago = Create<TDBText>(this);
  dbtTotalPago->SetName("dbtTotalPago");
  dbtTotalPago->SetParent(tabTitulosAdiantamento);
  dbtTotalPago->SetBounds(640, 340, 110, 13);
  dbtTotalPago->SetAlignment(taRightJustify);
  // The query repeats the total on its rows, so the label shows the same amount whichever advance
  // is selected in the grid.
  dbtTotalPago->SetDataSource(DS_TitulosAdiantamento);
  dbtTotalPago->SetDataField("TOTAL_PAGO");
}

// The open amount of the history, or the title's updated value while the
// history has no rows.
void Detalhe::LigaEmAberto() {
  // A closed history counts as an empty one. With rows, the amount is VALOR_ABERTO of the row the
  // history stands on, so it follows the selection in the grid.
  const bool historico = Q_Baixa->Active() && !Q_Baixa->IsEmpty();
  dbtEmAberto->SetDataSource(historico ? DSQ_Baixa : FonteTitulo());
  dbtEmAberto->SetDataField(historico ? "VALOR_ABERTO" : "VALOR_ATUALIZADO");
}

TDataSource* Detalhe::FonteTitulo() const {
  // The title's source is borrowed from a control that already shows the title, so the summary
  // follows the same record. DBText1 must be bound before LegendasMoeda or LigaEmAberto asks for
  // it.
  return DBText1->DataSource();
}

// The headings get the symbols of the currencies, and the settled rows of
// the foreign currencies are shown as the configuration and the payments
// ask.
void Detalhe::LegendasMoeda() {
  const Variant chave = MainTable->FieldByName("SEQUENCIAL_TITULO_PAGAR").Value();
  // The configuration is read first because the two foreign currencies it finds are the parameters
  // of the symbols query just below.
  Reabre(*Q_ConfigZumar, "sequencial_titulo_pagar", chave);
  TQuery cifras(kDataBase);
  cifras.SQL.SetText(std::string(kCifras));
  // Without a configuration row the currencies are bound as null. Nothing equals null in SQL, so
  // their symbols come back null and the foreign lines are decided as if no foreign payment
  // existed.
  for (const char* moeda : {"moeda_internacional1", "moeda_internacional2"})
    cifras.ParamByName(moeda).SetValue(
        Q_ConfigZumar->IsEmpty() ? Variant::Null() : Q_ConfigZumar->FieldByName(moeda).Value());
  cifras.Open();
  auto cifra = [&](const char* campo) { return cifras.FieldByName(campo).AsString(); };
  auto nula = [&](const char* campo) { return cifras.FieldByName(campo).IsNull(); };

  lbMoedaNacional->SetCaption(lbMoedaNacional->Caption() + " (" + cifra("cifra_nacional") + ") ");
  const TField* simbolo = MainTable->FindField("CIFRA");
  lbMoedaEstrangeira->SetCaption(simbolo != nullptr ? simbolo->AsString() : std::string());
  const TField& indice = MainTable->FieldByName("CODIGO_INDICE");
  // The title is foreign when its index differs from the configured national currency. The answer
  // is handed to MostraPaineisMoeda, and a foreign title's heading then replaces the record's
  // CIFRA with the symbol found for its index.
  const bool estrangeira = indice.AsFloat() != GetConfiguracao("MOEDA_NACIONAL").AsFloat();
  MostraPaineisMoeda(estrangeira);
  if (estrangeira) lbMoedaEstrangeira->SetCaption(BuscaCifraMoeda(indice.AsFloat()));

  const int conta = cifras.FieldByName("conta_moeda_internacional").AsInteger();
  const bool semInternacional = nula("cifra_internacional1") && nula("cifra_internacional2");
  bool primeira = false, segunda = false;
  // The first case that fits decides the foreign lines. A conta of 0 with no symbol at all shows
  // none. Without payments in foreign currency and with a conta other than 1, the first line
  // appears under the configured foreign symbol. Otherwise a line appears for each symbol found
  // among the payments: a title paid in one foreign currency gets the first line and not the
  // second.
  if (nula("cifra_estrangeira1") && conta == 0 && semInternacional) {
    // No foreign currency anywhere.
  } else if (conta != 1 && semInternacional) {
    primeira = true;
    LbEstrangeira1->SetCaption(LbEstrangeira1->Caption() + " (" + cifra("cifra_estrangeira1") +
                               ") ");
  } else {
    lbMoedaEstrangeira->SetCaption(lbMoedaEstrangeira->Caption() + " (" +
                                   cifra("cifra_internacional1") + ") ");
    primeira = !nula("cifra_internacional1");
    if (primeira)
      LbEstrangeira1->SetCaption(LbEstrangeira1->Caption() + " (" + cifra("cifra_internacional1") +
                                 ") ");
    segunda = !nula("cifra_internacional2");
    if (segunda)
      LbEstrangeira2->SetCaption(LbEstrangeira2->Caption() + " (" + cifra("cifra_internacional2") +
                                 ") ");
  }
  // Caption, settled value and title's value are switched together, so that no amount is left
  // standing on a line without its caption.
  for (TControl* c :
       std::initializer_list<TControl*>{LbEstrangeira1, dbtLiquidado1, dbtLiquidado1ME})
    c->SetVisible(primeira);
  for (TControl* c :
       std::initializer_list<TControl*>{LbEstrangeira2, dbtLiquidado2, dbtLiquidado2ME})
    c->SetVisible(segunda);
  // The open line moves up to 76 only when both foreign lines are hidden. With just the first one
  // shown it stays at 112, and the second line's place remains empty.
  const int linha = primeira || segunda ? kLinhaEmAberto : kLinhaEstrangeira1;
  for (TControl* c :
       std::initializer_list<TControl*>{lbEmAberto, dbtEmAberto, dbtEmAbertoCotacao, dbtEmAbertoME})
    c->SetTop(linha);
  // dbtEmAberto is left out on purpose of this list: its source depends on whether the history has
  // rows, and LigaEmAberto decides that right after.
  for (TDBText* t : {dbtOriginal, dbtOriginalCotacao, dbtOriginalME, dbtAtualizado,
                     dbtAtualizadoCotacao, dbtAtualizadoME, dbtLiquidadoNME, dbtLiquidado1ME,
                     dbtLiquidado2ME, dbtEmAbertoCotacao, dbtEmAbertoME})
    t->SetDataSource(FonteTitulo());
  LigaEmAberto();
}

void Detalhe::LayoutNotaEntrada() {
  // Origin 'A' is the same mark by which the SQL recognises an advance, so the totals are shown
  // for titles that Q_Total can find.
  const bool adiantamento = MainTable->FieldByName("ORIGEM").AsString() == "A";
  p_Total->SetVisible(adiantamento);
  gbTipoBaixa->SetVisible(adiantamento);
  // A title that is no advance leaves here without reopening Q_Total. The query may still hold an
  // earlier title's totals, but the panel that shows them has just been hidden.
  if (!adiantamento) {
    gbNotaEntrada->SetAlign(alClient);
    cxGridNotaEntrada->SetHeight(kAlturaNotasSozinhas);
    TabSheet6->SetCaption("Nota Entrada");
    return;
  }
  Reabre(*Q_Total, "CHAVE", MainTable->FieldByName("SEQUENCIAL_TITULO_PAGAR").Value());
  // The alignment changes before the height is given, because a group that fills its parent takes
  // its height from the parent. Once it is at the top, the fixed 132 holds, and gbTipoBaixa fills
  // what is left below.
  gbNotaEntrada->SetAlign(alTop);
  gbNotaEntrada->SetHeight(132);
  cxGridNotaEntrada->SetHeight(kAlturaNotasAdiantamento);
  gbTipoBaixa->SetAlign(alClient);
  TabSheet6->SetCaption("Compensação");
}

void Detalhe::AbasConversaoAdiantamento() {
  const Variant chave = MainTable->FieldByName("SEQUENCIAL_TITULO_PAGAR").Value();
  // Zero stands for a title that took part in no conversion. Both side queries are opened with it
  // all the same, so that rows of a title shown earlier do not stay in the grids. This relies on
  // no conversion being numbered 0.
  Variant conversao(0);
  {
    // The inner block limits the query's life to the lookup; its first value is copied into
    // conversao before the query goes away.
    TQuery q(kDataBase);
    q.SQL.SetText(std::string(kConversaoDoTitulo));
    q.ParamByName("SEQUENCIAL_TITULO").SetValue(chave);
    q.Open();
    if (!q.IsEmpty() && !q.Fields(0).IsNull()) conversao = q.Fields(0).Value();
  }
  Reabre(*Q_ConversaoOrigem, "SEQUENCIAL_CONVERSAO", conversao);
  Reabre(*Q_ConversaoDestino, "SEQUENCIAL_CONVERSAO", conversao);
  // The tab is judged by the destination side alone, so a conversion whose destination titles are
  // not found hides the tab even if its origin side has rows.
  tbs_Conversao->SetTabVisible(!Q_ConversaoDestino->IsEmpty());
  Reabre(*Q_TitulosAdiantamento, "sequencial_titulo_pagar", chave);
  // Checked after the reopening, so the tab appears for titles that at least one advance paid and
  // disappears again for the next title without any.
  tabTitulosAdiantamento->SetTabVisible(!Q_TitulosAdiantamento->IsEmpty());
}

void Detalhe::ReabreHistoricoCancelamento() {
  Reabre(*Q_HistoricoCancelamento, "sequencial_titulo",
         MainTable->FieldByName("SEQUENCIAL_TITULO_PAGAR").Value());
}

void Detalhe::SpeedButton6Click(TObject*) {
  TQuery& notas = *Q_NotaEntrada;
  // The selection is read from the current row, so a closed query or an empty one ends the click
  // quietly before a field is looked up.
  if (!notas.Active() || notas.IsEmpty()) return;
  const TField& nota = notas.FieldByName("SEQUENCIAL_NOTA_ENTRADA");
  // The window needs the key of an existing note, and a null, zero or negative one is taken as no
  // note.
  if (nota.IsNull() || nota.AsInteger() < 1) return;
  Owned<TF_Titulo_Pagar_Vencimentos_Notas_Entrada> janela(
      Create<TF_Titulo_Pagar_Vencimentos_Notas_Entrada>(&Application()));
  // The key has to be set before the window is shown, because ShowModal returns only when the user
  // has closed it. The owner object then releases the window at the end of the method.
  janela->pb_Sequencial_Nota_Entrada = nota.AsInteger();
  janela->ShowModal();
}

void Detalhe::Vencimentos1Click(TObject*) {
  // The menu item goes through the button instead of calling the handler itself, so the button's
  // enabled state governs both ways of opening the due dates.
  if (SpeedButton6->Enabled()) SpeedButton6->Click();
}

}  // namespace zumar
