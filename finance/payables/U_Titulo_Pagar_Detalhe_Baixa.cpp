// The payable detail's payment history statement: payments, invoice
// payments, invoice payments waiting for approval, reversed payments and
// their reversals, with the title's open amount. Only the branch of ordinary
// payments carries the "/*FILTRO*/" marker, so the amount paid outside the
// modality rows can leave modality payments out and keep the rest whole.

#include <string>
#include <string_view>

#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "platform/db/TQuery.h"

namespace zumar {

namespace {

using Detalhe = TF_Titulo_Pagar_Detalhe;

// The branches must keep the same columns in the same order, as UNION ALL matches them by position
// and takes the names from the first. VALOR_LIQUIDADO repeats one total on each row: approved rows
// of 100 and 50 and a waiting one of 30 give 150. For a title outside the national currency,
// VALOR_ABERTO rounds before converting: 1000 less 400 settled, at an index value of 5, gives
// 3000. CONFIG_ZUMAR has no join condition, so it must hold exactly one row. A title without
// history returns no rows, hence no open amount either.
constexpr std::string_view kBaixa =
    "SELECT /*PRG #4044*/ B.*,\n"
    "       DECODE(T.CODIGO_INDICE, Z.MOEDA_NACIONAL,\n"
    "              ZUMAR_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(T.SEQUENCIAL_TITULO_PAGAR),\n"
    "              ROUND(T.VALOR - ZUMAR_FIN.PKG_TITULO_PAGAR.VALOR_LIQUIDADO(\n"
    "                      T.SEQUENCIAL_TITULO_PAGAR, :HOJE, T.CODIGO_INDICE), 2) *\n"
    "              ZUMAR_FIN.VALOR_INDICE(T.CODIGO_INDICE, :HOJE)) VALOR_ABERTO,\n"
    "       SUM(DECODE(B.SITUACAO, 'Aprovado', B.VALOR_LIQUIDO, 0)) OVER () VALOR_LIQUIDADO\n"
    "  FROM (\n"
    // Payments.
    "SELECT 0 ESTORNO, 'Aprovado' SITUACAO, pagamento_titulo.DATA_PAGAMENTO DATA,\n"
    "       pagamento_titulo.CODIGO_TIPO_BAIXA, pagamento_titulo.USUARIO_CRIACAO USUARIO,\n"
    "       pagamento_titulo.DATA_CRIACAO,\n"
    "       NVL(A.CODIGO_BANCO, 0) CODIGO_BANCO, TO_CHAR(NVL(A.CODIGO_AGENCIA, 0)) "
    "CODIGO_AGENCIA,\n"
    "       NVL(C.NUMERO_CONTA, '0') NUMERO_CONTA,\n"
    "       '(' || NVL(TO_CHAR(M.CODIGO_ESPECIE_MOVIMENTO), '0') || ') ' || NVL(M.DOCUMENTO, '0')\n"
    "         DOCUMENTO,\n"
    "       NVL(pagamento_titulo.ACRESCIMO1, 0) + NVL(pagamento_titulo.ACRESCIMO2, 0) ACRESCIMOS,\n"
    "       NVL(pagamento_titulo.DESCONTO1, 0) + NVL(pagamento_titulo.DESCONTO2, 0) DESCONTOS,\n"
    "       pagamento_titulo.VALOR_LIQUIDO, pagamento_titulo.VALOR VALOR_BRUTO,\n"
    "       TP.DESCONTO_DIARIO, DECODE(M.SITUACAO, 'C', '*', '') CONCILIADO, I.CIFRA,\n"
    "       pagamento_titulo.VALOR_COTACAO, pagamento_titulo.OBSERVACAO\n"
    "  FROM ZUMAR_FIN.PAGAMENTO_TITULO pagamento_titulo, ZUMAR_FIN.TITULO_PAGAR TP,\n"
    "       ZUMAR_FIN.MOVIMENTO_BANCARIO M, ZUMAR_FIN.CONTA_CORRENTE C, ZUMAR_FIN.AGENCIA A,\n"
    "       ZUMAR_FIN.INDICE I\n"
    " WHERE pagamento_titulo.SEQUENCIAL_TITULO_PAGAR = :sequencial\n"
    "   AND TP.SEQUENCIAL_TITULO_PAGAR = pagamento_titulo.SEQUENCIAL_TITULO_PAGAR\n"
    "   AND pagamento_titulo.SEQUENCIAL_MOVIMENTO_BANCARIO = M.SEQUENCIAL_MOVIMENTO_BANCARIO (+)\n"
    "   AND M.SEQUENCIAL_CONTA_CORRENTE = C.SEQUENCIAL_CONTA_CORRENTE (+)\n"
    "   AND C.SEQUENCIAL_AGENCIA = A.SEQUENCIAL_AGENCIA (+)\n"
    "   AND pagamento_titulo.MOEDA_PAGAMENTO = I.CODIGO_INDICE (+) /*FILTRO*/\n"
    "UNION ALL\n"
    // Invoice payments.
    "SELECT 0 ESTORNO, 'Aprovado' SITUACAO, F.DATA, F.CODIGO_TIPO_BAIXA, F.USUARIO_CRIACAO "
    "USUARIO,\n"
    "       F.DATA_CRIACAO, 0 CODIGO_BANCO, '' CODIGO_AGENCIA, '0' NUMERO_CONTA,\n"
    "       NVL((SELECT MAX('(DEV-NF: ' || D.NUMERO_NOTA_SAIDA || ')')\n"
    "              FROM ZUMAR_MAT.NOTA_DEVOLUCAO_ABATIMENTO DA, ZUMAR_MAT.NOTA_DEVOLUCAO D\n"
    "             WHERE DA.ID_PAGAMENTO_FATURA = F.ID_PAGAMENTO_FATURA\n"
    "               AND D.ID_NOTA_DEVOLUCAO = DA.ID_NOTA_DEVOLUCAO),\n"
    "           '(' || E.CODIGO_ESPECIE || ') ' || TP.NUMERO_TITULO) DOCUMENTO,\n"
    "       NVL(F.ACRESCIMO1, 0) + NVL(F.ACRESCIMO2, 0) ACRESCIMOS,\n"
    "       NVL(F.DESCONTO1, 0) + NVL(F.DESCONTO2, 0) DESCONTOS,\n"
    "       F.VALOR_LIQUIDO, F.VALOR VALOR_BRUTO, TP.DESCONTO_DIARIO, '' CONCILIADO,\n"
    "       (SELECT I.CIFRA FROM ZUMAR_FIN.INDICE I, ZUMAR.CONFIG_ZUMAR Z\n"
    "         WHERE I.CODIGO_INDICE = DECODE(TP.CODIGO_INDICE, Z.MOEDA_ESTRANGEIRA1,\n"
    "                                        Z.MOEDA_ESTRANGEIRA1, Z.MOEDA_NACIONAL)) CIFRA,\n"
    "       0 VALOR_COTACAO, F.OBSERVACAO\n"
    "  FROM ZUMAR_FIN.PAGAMENTO_FATURA F, ZUMAR_FIN.TITULO_PAGAR TP, ZUMAR_FIN.ESPECIE_TITULO E\n"
    " WHERE F.SEQUENCIAL_TITULO_PAGAR = :sequencial\n"
    "   AND TP.SEQUENCIAL_TITULO_PAGAR = F.SEQUENCIAL_TITULO_PAGAR\n"
    "   AND TP.SEQUENCIAL_ESPECIE_TITULO = E.SEQUENCIAL_ESPECIE_TITULO (+)\n"
    "UNION ALL\n"
    // Invoice payments waiting for approval.
    "SELECT 0 ESTORNO, 'Aguardando Aprovação' SITUACAO, W.DATA, W.CODIGO_TIPO_BAIXA,\n"
    "       W.USUARIO_CRIACAO USUARIO, W.DATA_CRIACAO, 0 CODIGO_BANCO, '' CODIGO_AGENCIA,\n"
    "       '0' NUMERO_CONTA, '(' || E.CODIGO_ESPECIE || ') ' || TP.NUMERO_TITULO DOCUMENTO,\n"
    "       NVL(W.ACRESCIMO1, 0) + NVL(W.ACRESCIMO2, 0) ACRESCIMOS,\n"
    "       NVL(W.DESCONTO1, 0) + NVL(W.DESCONTO2, 0) DESCONTOS,\n"
    "       W.VALOR_LIQUIDO, W.VALOR VALOR_BRUTO, TP.DESCONTO_DIARIO, '' CONCILIADO,\n"
    "       (SELECT I.CIFRA FROM ZUMAR_FIN.INDICE I, ZUMAR.CONFIG_ZUMAR Z\n"
    "         WHERE I.CODIGO_INDICE = DECODE(TP.CODIGO_INDICE, Z.MOEDA_ESTRANGEIRA1,\n"
    "                                        Z.MOEDA_ESTRANGEIRA1, Z.MOEDA_NACIONAL)) CIFRA,\n"
    "       0 VALOR_COTACAO, W.OBSERVACAO\n"
    "  FROM ZUMAR_GER.PAGAMENTO_FATURA_WF W, ZUMAR_FIN.TITULO_PAGAR TP,\n"
    "       ZUMAR_FIN.ESPECIE_TITULO E\n"
    " WHERE W.SEQUENCIAL_TITULO_PAGAR = :sequencial\n"
    "   AND W.SITUACAO = 'P'\n"
    "   AND TP.SEQUENCIAL_TITULO_PAGAR = W.SEQUENCIAL_TITULO_PAGAR\n"
    "   AND TP.SEQUENCIAL_ESPECIE_TITULO = E.SEQUENCIAL_ESPECIE_TITULO (+)\n"
    "UNION ALL\n"
    // Reversed payments: the movement that was reversed.
    "SELECT 0 ESTORNO, 'Aprovado' SITUACAO, M.DATA, P.CODIGO_TIPO_BAIXA,\n"
    "       M.USUARIO_CRIACAO USUARIO, M.DATA_CRIACAO,\n"
    "       NVL(A.CODIGO_BANCO, 0) CODIGO_BANCO, TO_CHAR(NVL(A.CODIGO_AGENCIA, 0)) "
    "CODIGO_AGENCIA,\n"
    "       NVL(C.NUMERO_CONTA, '0') NUMERO_CONTA,\n"
    "       '(' || NVL(TO_CHAR(M.CODIGO_ESPECIE_MOVIMENTO), '0') || ') ' || NVL(M.DOCUMENTO, '0')\n"
    "         DOCUMENTO,\n"
    "       NVL(P.ACRESCIMO1, 0) + NVL(P.ACRESCIMO2, 0) ACRESCIMOS,\n"
    "       NVL(P.DESCONTO1, 0) + NVL(P.DESCONTO2, 0) DESCONTOS,\n"
    "       EPT.VALOR_LIQUIDO, EPT.VALOR VALOR_BRUTO, TP.DESCONTO_DIARIO, '' CONCILIADO, I.CIFRA,\n"
    "       P.VALOR_COTACAO, '' OBSERVACAO\n"
    "  FROM ZUMAR_FIN.ESTORNO_PAGAMENTO EP, ZUMAR_FIN.ESTORNO_PAGAMENTO_TITULO EPT,\n"
    "       ZUMAR_FIN.TITULO_PAGAR TP, ZUMAR_FIN.PAGAMENTO_TITULO P,\n"
    "       ZUMAR_FIN.MOVIMENTO_BANCARIO M, ZUMAR_FIN.CONTA_CORRENTE C, ZUMAR_FIN.AGENCIA A,\n"
    "       ZUMAR_FIN.INDICE I\n"
    " WHERE EPT.SEQUENCIAL_TITULO_PAGAR = :sequencial\n"
    "   AND EPT.ID_ESTORNO_PAGAMENTO = EP.ID_ESTORNO_PAGAMENTO\n"
    "   AND TP.SEQUENCIAL_TITULO_PAGAR = EPT.SEQUENCIAL_TITULO_PAGAR\n"
    "   AND EPT.SEQUENCIAL_PAGAMENTO_TITULO = P.SEQUENCIAL_PAGAMENTO_TITULO (+)\n"
    "   AND EP.ID_MOVIMENTO_ESTORNADO = M.SEQUENCIAL_MOVIMENTO_BANCARIO (+)\n"
    "   AND M.SEQUENCIAL_CONTA_CORRENTE = C.SEQUENCIAL_CONTA_CORRENTE (+)\n"
    "   AND C.SEQUENCIAL_AGENCIA = A.SEQUENCIAL_AGENCIA (+)\n"
    "   AND P.MOEDA_PAGAMENTO = I.CODIGO_INDICE (+)\n"
    "UNION ALL\n"
    // Reversals: the movement the reversal made.
    "SELECT 1 ESTORNO, 'Aprovado' SITUACAO, EP.DATA, P.CODIGO_TIPO_BAIXA,\n"
    "       EP.USUARIO_CRIACAO USUARIO, EP.DATA_CRIACAO,\n"
    "       NVL(A.CODIGO_BANCO, 0) CODIGO_BANCO, TO_CHAR(NVL(A.CODIGO_AGENCIA, 0)) "
    "CODIGO_AGENCIA,\n"
    "       NVL(C.NUMERO_CONTA, '0') NUMERO_CONTA,\n"
    "       '(' || NVL(TO_CHAR(M.CODIGO_ESPECIE_MOVIMENTO), '0') || ') ' || NVL(M.DOCUMENTO, '0')\n"
    "         DOCUMENTO,\n"
    "       NVL(P.ACRESCIMO1, 0) + NVL(P.ACRESCIMO2, 0) ACRESCIMOS,\n"
    "       NVL(P.DESCONTO1, 0) + NVL(P.DESCONTO2, 0) DESCONTOS,\n"
    "       EPT.VALOR_LIQUIDO, EPT.VALOR VALOR_BRUTO, TP.DESCONTO_DIARIO, '' CONCILIADO, I.CIFRA,\n"
    "       P.VALOR_COTACAO, '' OBSERVACAO\n"
    "  FROM ZUMAR_FIN.ESTORNO_PAGAMENTO EP, ZUMAR_FIN.ESTORNO_PAGAMENTO_TITULO EPT,\n"
    "       ZUMAR_FIN.TITULO_PAGAR TP, ZUMAR_FIN.PAGAMENTO_TITULO P,\n"
    "       ZUMAR_FIN.MOVIMENTO_BANCARIO M, ZUMAR_FIN.CONTA_CORRENTE C, ZUMAR_FIN.AGENCIA A,\n"
    "       ZUMAR_FIN.INDICE I\n"
    " WHERE EPT.SEQUENCIAL_TITULO_PAGAR = :sequencial\n"
    "   AND EPT.ID_ESTORNO_PAGAMENTO = EP.ID_ESTORNO_PAGAMENTO\n"
    "   AND TP.SEQUENCIAL_TITULO_PAGAR = EPT.SEQUENCIAL_TITULO_PAGAR\n"
    "   AND EPT.SEQUENCIAL_PAGAMENTO_TITULO = P.SEQUENCIAL_PAGAMENTO_TITULO (+)\n"
    "   AND EP.ID_MOVIMENTO_GERADO = M.SEQUENCIAL_MOVIMENTO_BANCARIO (+)\n"
    "   AND M.SEQUENCIAL_CONTA_CORRENTE = C.SEQUENCIAL_CONTA_CORRENTE (+)\n"
    "   AND C.SEQUENCIAL_AGENCIA = A.SEQUENCIAL_AGENCIA (+)\n"
    "   AND P.MOEDA_PAGAMENTO = I.CODIGO_INDICE (+)\n"
    "       ) B, ZUMAR_FIN.TITULO_PAGAR T, ZUMAR.CONFIG_ZUMAR Z\n"
    " WHERE T.SEQUENCIAL_TITULO_PAGAR = :sequencial\n"
    " ORDER BY B.DATA, B.DATA_CRIACAO";

}  // namespace

// The history is always captured from its designed text, so a filtered text
// left by the amount paid outside modalities never reaches a later showing.
void Detalhe::GuardaSqlBaixa() {
  // The flag is a member shared with the rest of the form, so it is reset together with the
  // statement and does not carry over from an earlier use.
  aprovacao = false;
  // Closed before the text changes, so no rows of the former statement stay on view. This method
  // does not open the query again: whoever does must first give values to :sequencial, which
  // appears in each branch and in the outer WHERE, and to :HOJE, which VALOR_ABERTO uses for
  // titles outside the national currency.
  Q_Baixa->Close();
  // Replaces the whole text, including any condition added at the FILTRO marker. The marker stands
  // at the end of the first branch's WHERE, so a condition put in its place has to start with AND
  // and can use the alias pagamento_titulo. Moving the marker or renaming that alias would break
  // such a condition. The string is built explicitly because kBaixa is a string_view, which does
  // not convert to std::string by itself.
  Q_Baixa->SQL.SetText(std::string(kBaixa));
  // Keeps the unfiltered statement for later use as a starting point. It is read back from the
  // query, so it has the form the SQL list gives it, and it must come after SetText: taken
  // earlier, it would save the previous text, possibly one already filtered.
  sql_baixa = Q_Baixa->SQL.Text();
}

}  // namespace zumar
