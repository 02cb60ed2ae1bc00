/*
 * Runs the payable title list: one large statement whose optional conditions are switched on and
 * off just before each open, and the window that shows and filters its rows. The constructor
 * builds controls and queries, and FormCreate keeps the statement as loaded, which every open
 * needs as its pattern. On an open, Q_TituloPagarBeforeOpen restores the search lines, turns the
 * blocks off, turns on those the parameters and the user's rights call for, and lets
 * AplicaPesquisa add the typed search. Changing the text rebuilds the parameters, so their values
 * are copied aside and put back around the changes. After the open the columns get their display
 * formats.
 */
#include "finance/payables/U_Titulo_Pagar.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "finance/payables/Colunas.h"
#include "finance/payables/FigurasPagFor.h"
#include "finance/payables/U_Titulo_Pagar_DataPagamento.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "framework/U_ZUMAR.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Strings.h"
#include "platform/db/TDataSource.h"
#include "platform/db/TQuery.h"
#include "platform/db/TUpdateSQL.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Grids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

namespace zumar {

// Not set by the constructor; the destructor resets it when it still points at the form being
// destroyed.
TF_Titulo_Pagar* F_Titulo_Pagar = nullptr;
// Set by the list's FormCreate and cleared by its FormDestroy, so it is null outside that span.
TF_Titulo_Pagar_Detalhe* F_Titulo_Pagar_Detalhe = nullptr;

namespace {

// Companies the user may see, plus a row with code 0 for all of them. Code 0 matches the test in
// Q_TituloPagarBeforeOpen, where an EMPRESA of 0 leaves the company condition off. The title
// statement still limits rows to the permitted companies, so choosing all does not widen the
// user's rights.
constexpr const char* kSqlEmpresa =
    "select /*PRG #4043*/ * from(\n"
    "select codigo_empresa,\n"
    "       '('||to_char(codigo_empresa,'09')||') '||razao_social razao_social\n"
    "from zumar_fis.empresa\n"
    "where ZUMAR.PERMISSAO_EMPRESA(EMPRESA.CODIGO_EMPRESA)=1\n"
    "union all\n"
    "select 0, '<Todas>' from dual \n"
    ")order by razao_social ";

// The values that the payable routines give a title (settled, open and
// updated on :HOJE) are computed by the list's own statement from the title's
// columns and its settlements, and the index rate of :HOJE is read once per
// index: asked of the routines, every row cost the server some fifty
// statements. The day's rate is written as text there too, once per index
// instead of once per row. What settled a title comes from grouped views joined on the
// title's key: the settled amount takes part in five columns, some of them
// several times, and as subqueries it cost each row some forty.

// What settled the title up to :HOJE: payments of the title, of invoices and
// with an advance, less reversed payments; rounded to cents.
#define ZUMAR_LIQUIDADO                                                  \
  "ZUMAR_FIN.ARREDONDA_CENTAVOS(NVL(LPT.VALOR, 0) + NVL(LPF.VALOR, 0)\n" \
  "                             + NVL(LPA.VALOR, 0) - NVL(LET.VALOR, 0))"

// The value less the rebate and what was settled, rounded, before the floor
// of zero.
#define ZUMAR_SALDO \
  "ZUMAR_FIN.ARREDONDA_CENTAVOS(NVL(T.VALOR, 0) - NVL(T.ABATIMENTO, 0) - " ZUMAR_LIQUIDADO ")"

// Whole days from the original due date (the due date without one) to :HOJE.
#define ZUMAR_ATRASO                                                               \
  "CAST(TRUNC(:HOJE) - TRUNC(NVL(T.DATA_VENCIMENTO_ORIGINAL, T.DATA_VENCIMENTO)) " \
  "AS NUMBER(10))"

// The open value on :HOJE with the title's charges: fine and daily interest
// after the due date, the fixed interest, less the daily discount before it
// and the discount up to its date, plus the bank-slip fee; 0 with nothing open.
#define ZUMAR_ATUALIZADO                                                                          \
  "CASE WHEN " ZUMAR_SALDO                                                                        \
  " <= 0 THEN 0\n"                                                                                \
  "     ELSE ZUMAR_FIN.ARREDONDA_CENTAVOS(" ZUMAR_SALDO                                           \
  "\n"                                                                                            \
  "            + GREATEST(NVL(T.VALOR_JUROS, 0), 0)\n"                                            \
  "            + CASE WHEN " ZUMAR_ATRASO                                                         \
  " > 0\n"                                                                                        \
  "                   THEN GREATEST(NVL(T.MULTA, 0), 0)\n"                                        \
  "                        + " ZUMAR_ATRASO                                                       \
  " * GREATEST(NVL(T.MORA_DIARIA, 0), 0)\n"                                                       \
  "                   WHEN " ZUMAR_ATRASO                                                         \
  " < 0 AND NVL(T.DESCONTO_DIARIO, 0) > 0\n"                                                      \
  "                   THEN NVL(T.DESCONTO_DIARIO, 0) * " ZUMAR_ATRASO                             \
  "\n"                                                                                            \
  "                   ELSE 0 END\n"                                                               \
  "            - CASE WHEN NVL(T.DESCONTO, 0) > 0 AND TRUNC(T.DATA_DESCONTO) >= TRUNC(:HOJE)\n"   \
  "                   THEN DECODE(T.TIPO_DESCONTO, '%', NVL(T.DESCONTO, 0) / 100 * NVL(T.VALOR, " \
  "0),\n"                                                                                         \
  "                               'P', NVL(T.DESCONTO, 0) / 100 * NVL(T.VALOR, 0),\n"             \
  "                               NVL(T.DESCONTO, 0))\n"                                          \
  "                   ELSE 0 END\n"                                                               \
  "            + NVL(T.TAXA_BOLETO, 0)) END"

// Every optional condition stands on one line between its start and end
// comments, so that it can be switched off and on, and a search line can have
// its operator changed in place.
constexpr const char* kSqlTitulos =
    "SELECT /*PRG #4043*/ T.SEQUENCIAL_TITULO_PAGAR, T.CODIGO_OBJETO_CUSTO, T.CODIGO_EMPENHO,\n"
    "       T.CODIGO_FORNECEDOR, T.DATA_EMISSAO, T.DATA_VENCIMENTO_ORIGINAL, T.DATA_VENCIMENTO,\n"
    "       T.VALOR, T.NUMERO_TITULO, T.MULTA, T.MORA_DIARIA, T.DESCONTO, T.DATA_DESCONTO,\n"
    "       T.DATA_BAIXA, T.VALOR_PAGO, T.SEQUENCIAL_ESPECIE_TITULO, T.ORIGEM, T.JUSTIFICATIVA,\n"
    "       T.USUARIO_BAIXA, T.ABATIMENTO, T.DESPESAS, T.CODIGO_EMPRESA, T.CODIGO_INDICE,\n"
    "       T.NUMERO_TITULO_BANCO, T.CODIGO_TIPO_BAIXA, T.NUMERO_RECNO_DATAFLEX, "
    "T.CODIGO_USUARIO,\n"
    "       T.CODIGO_BANCO, T.DESCONTO_DIARIO, T.SEQUENCIAL_NOTA_ENTRADA, T.JUROS_MULTA,\n"
    "       T.JUROS_MORA, T.FINALIDADE_CHEQUE, T.OBSERVACAO, T.FINALIDADE_TITULO,\n"
    "       T.CODIGO_REPRESENTANTE, T.CODIGO_CLIENTE, T.PEDIDO_CHEQUE, T.CODIGO_BANCO_FORNECEDOR,\n"
    "       T.CODIGO_AGENCIA_FORNECEDOR, T.DIGITO_AGENCIA_FORNECEDOR, "
    "T.CONTA_CORRENTE_FORNECEDOR,\n"
    "       T.DIGITO_CONTA_FORNECEDOR, T.NOSSO_NUMERO, T.ANO_NOSSO_NUMERO, T.STATUS_PAGFOR,\n"
    "       T.DATA_BAIXA_PAGFOR, T.CARTEIRA, T.VALOR_DOCUMENTO, T.FATOR_VENCIMENTO,\n"
    "       T.MODALIDADE_PAGAMENTO, T.CAMPO_LIVRE, T.FINALIDADE_DOC, T.DIGITO_CODIGO_BARRA,\n"
    "       T.TIPO_DOCUMENTO, T.USUARIO_APROVACAO_PAGTO, T.DATA_APROVACAO_PAGTO, T.INSTRUCAO,\n"
    "       T.ID_CONTRATO, T.VALOR_JUROS, T.SITUACAO_APROVACAO, T.DOCUMENTO, T.USUARIO_CRIACAO,\n"
    "       T.CODIGO_EMPRESA_LOCAL, T.TIPO_CONTA, T.USUARIO_REDIRECIONAMENTO, T.DATA_INTEGRACAO,\n"
    "       T.DATA_ENVIO, T.DATA_CRIACAO, T.RAZAO_SOCIAL_FAVORECIDO, T.TIPO_PESSOA_FAVORECIDO,\n"
    "       T.CNPJ_CPF_FAVORECIDO, T.VALOR_CARTEIRA, T.EXCLUIR_FLUXO_CAIXA,\n"
    "       T.DATA_REDIRECIONAMENTO, T.TAXA_BOLETO, T.TIPO_DESCONTO, T.DATA_FECHAMENTO_CAMBIO,\n"
    "       T.VALOR_FECHAMENTO_CAMBIO, T.COMPRA_GADO_APROVADA, T.ID_INTEGRACAO_CONTABIL,\n"
    "       T.ID_BOLETIM_OCORRENCIA_DEV, T.ID_BOLETIM_OCORRENCIA_GNRE,\n"
    "       T.SEQUENCIAL_TRIBUTACAO_ENTRADA, T.CODIGO_FAVORECIDO, T.ID_CTE_VIAGEM,\n"
    "       T.TITULO_ICMS_FRETE, T.ID_ADIANTAMENTO_FORNECEDOR, T.PAGAMENTO_ANTECIPADO_LIBERADO,\n"
    "       T.SEQUENCIAL_ROMANEIO, T.OBSERVACAO_PAGFOR, T.ID_CONTA_CORRENTE_ENTIDADE,\n"
    "       T.ID_CONTRATO_CAMBIO,\n"
    "       DECODE(T.CODIGO_INDICE, (SELECT CZ.MOEDA_NACIONAL FROM ZUMAR.CONFIG_ZUMAR CZ), "
    "T.VALOR,\n"
    "              T.VALOR * DECODE(T.ORIGEM, 'T', NVL(CC.VALOR_CAMBIO, TX.TAXA_HOJE),\n"
    "                               TX.TAXA_HOJE)) "
    "VALOR_TITULO,\n"
    "       E.CODIGO_ESPECIE, E.DESCRICAO DESCRICAO_ESPECIE_TITULO,\n"
    "       F.RAZAO_SOCIAL FAVORECIDO, F.NOME_FANTASIA NOME_FANTASIA_FORNECEDOR,\n"
    "       I.MASCARA, I.CIFRA, I.DESCRICAO DESCRICAO_INDICE,\n"
    "       " ZUMAR_ATUALIZADO
    "\n"
    "         VALOR_LIQUIDO,\n"
    "       TX.COTACAO_DIA,\n"
    "       DECODE(T.CODIGO_INDICE, (SELECT CZ.MOEDA_NACIONAL FROM ZUMAR.CONFIG_ZUMAR CZ),\n"
    "              " ZUMAR_ATUALIZADO
    ",\n"
    "              (T.VALOR - ROUND(" ZUMAR_LIQUIDADO
    ", 2))\n"
    "                * TX.TAXA_HOJE) VALOR_ATUALIZADO,\n"
    "       DECODE(T.CODIGO_INDICE, (SELECT CZ.MOEDA_NACIONAL FROM ZUMAR.CONFIG_ZUMAR CZ),\n"
    "              (" ZUMAR_ATUALIZADO
    ")\n"
    "                / TX.TAXA_HOJE,\n"
    "              T.VALOR - ROUND(" ZUMAR_LIQUIDADO
    ", 2))\n"
    "         VALOR_ATUALIZADO_DOLAR,\n"
    "       ROUND(" ZUMAR_LIQUIDADO
    ", 2)\n"
    "         VALOR_LIQUIDO_DOLAR,\n"
    "       GREATEST(" ZUMAR_SALDO
    ", 0) VALOR_ABERTO,\n"
    "       DECODE(T.CODIGO_CLIENTE, NULL, F.CGC, L.CGC) CGC_FORNECEDOR,\n"
    "       DECODE(T.CODIGO_CLIENTE, NULL, F.RAZAO_SOCIAL, L.RAZAO_SOCIAL) "
    "RAZAO_SOCIAL_FORNECEDOR,\n"
    "       DECODE(T.CODIGO_CLIENTE, NULL, F.TIPO_PESSOA, L.TIPO_PESSOA) TIPO_PESSOA_FORNECEDOR,\n"
    "       DECODE(T.CODIGO_CLIENTE, NULL, T.CODIGO_FORNECEDOR, T.CODIGO_CLIENTE)\n"
    "         CODIGO_CLIENTE_FORNECEDOR,\n"
    "       (SELECT MAX(AP.USUARIO) FROM ZUMAR_FIN.TITULO_PAGAR_APROVACAO AP\n"
    "         WHERE AP.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND AP.TIPO = 'V'\n"
    "           AND AP.DATA = (SELECT MAX(AU.DATA) FROM ZUMAR_FIN.TITULO_PAGAR_APROVACAO AU\n"
    "                           WHERE AU.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR\n"
    "                             AND AU.TIPO = 'V')) USUARIO_VISTO,\n"
    "       (SELECT TO_CHAR(MAX(AP.DATA), 'DD/MM/YYYY HH24:MI:SS')\n"
    "          FROM ZUMAR_FIN.TITULO_PAGAR_APROVACAO AP\n"
    "         WHERE AP.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND AP.TIPO = 'V')\n"
    "         DATA_VISTO,\n"
    "       (SELECT MAX(AP.USUARIO) FROM ZUMAR_FIN.TITULO_PAGAR_APROVACAO AP\n"
    "         WHERE AP.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND AP.TIPO = 'A'\n"
    "           AND AP.DATA = (SELECT MAX(AU.DATA) FROM ZUMAR_FIN.TITULO_PAGAR_APROVACAO AU\n"
    "                           WHERE AU.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR\n"
    "                             AND AU.TIPO = 'A')) USUARIO_APROVACAO,\n"
    "       (SELECT TO_CHAR(MAX(AP.DATA), 'DD/MM/YYYY HH24:MI:SS')\n"
    "          FROM ZUMAR_FIN.TITULO_PAGAR_APROVACAO AP\n"
    "         WHERE AP.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND AP.TIPO = 'A')\n"
    "         DATA_APROVACAO,\n"
    "       F.CODIGO_BANCO CODIGO_BANCO_F, F.CODIGO_AGENCIA CODIGO_AGENCIA_F,\n"
    "       F.DIGITO_AGENCIA DIGITO_AGENCIA_F, F.CONTA_CORRENTE_FORNECEDOR CONTA_CORRENTE_F,\n"
    "       F.DIGITO_CONTA_CORRENTE DIGITO_CONTA_CORRENTE_F,\n"
    "       FAVORECIDO.RAZAO_SOCIAL RAZAO_FAVORECIDO, P.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA,\n"
    "       LOCAL.RAZAO_SOCIAL RAZAO_SOCIAL_LOCAL, B.NOME NOME_BANCO,\n"
    "       DECODE(T.SITUACAO_APROVACAO, 'N', 'Pendente', 'V', 'Vistado', 'A', 'Aprovado',\n"
    "              'R', 'Não Aprovado') SITUACAO,\n"
    "       CASE WHEN T.DATA_BAIXA IS NULL\n"
    "             AND EXISTS (SELECT 1 FROM ZUMAR_FIN.ITEM_PAGAMENTO_ELETRONICO IPE\n"
    "                          WHERE IPE.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR\n"
    "                            AND IPE.RETORNO IS NULL)\n"
    "            THEN 1 ELSE 0 END RETORNO,\n"
    "       (SELECT COUNT(*) FROM ZUMAR_FIN.TITULO_PAGAR_APROVACAO AP\n"
    "         WHERE AP.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR\n"
    "           AND AP.TIPO = 'A') EXISTE_APROVACAO,\n"
    "       (SELECT COUNT(*) FROM ZUMAR_FIN.TITULO_PAGAR_APROVACAO AP\n"
    "         WHERE AP.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR\n"
    "           AND AP.TIPO = 'V') EXISTE_VISTO,\n"
    "       TO_CHAR(T.DATA_REDIRECIONAMENTO, 'DD/MM/YYYY HH24:MI:SS') DATA_HORA_REDIRECIONAMENTO,\n"
    "       DECODE(T.TIPO_DESCONTO, 'P', '%', 'V', '$') DESC_TIPO_DESCONTO,\n"
    "       (SELECT CASE WHEN COUNT(DISTINCT M.DESCRICAO_MODALIDADE) > 1 THEN 'DIVERSAS'\n"
    "                    ELSE MAX(M.DESCRICAO_MODALIDADE) END\n"
    "          FROM ZUMAR_FIN.TITULO_PAGAR_MODALIDADE M\n"
    "         WHERE M.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)\n"
    "         DESCRICAO_MODALIDADE_PAGAMENTO,\n"
    "       (SELECT CASE WHEN COUNT(DISTINCT AG.CODIGO_BANCO) > 1 THEN 'DIVERSOS'\n"
    "                    ELSE TO_CHAR(MAX(AG.CODIGO_BANCO)) END\n"
    "          FROM ZUMAR_FIN.PAGAMENTO_TITULO PT, ZUMAR_FIN.MOVIMENTO_BANCARIO MB,\n"
    "               ZUMAR_FIN.CONTA_CORRENTE CB, ZUMAR_FIN.AGENCIA AG\n"
    "         WHERE PT.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR\n"
    "           AND MB.SEQUENCIAL_MOVIMENTO_BANCARIO = PT.SEQUENCIAL_MOVIMENTO_BANCARIO\n"
    "           AND CB.SEQUENCIAL_CONTA_CORRENTE = MB.SEQUENCIAL_CONTA_CORRENTE\n"
    "           AND AG.SEQUENCIAL_AGENCIA = CB.SEQUENCIAL_AGENCIA) Codigo_Banco_Pagamento,\n"
    "       (SELECT CASE WHEN COUNT(DISTINCT AG.CODIGO_AGENCIA) > 1 THEN 'DIVERSAS'\n"
    "                    ELSE TO_CHAR(MAX(AG.CODIGO_AGENCIA)) END\n"
    "          FROM ZUMAR_FIN.PAGAMENTO_TITULO PT, ZUMAR_FIN.MOVIMENTO_BANCARIO MB,\n"
    "               ZUMAR_FIN.CONTA_CORRENTE CB, ZUMAR_FIN.AGENCIA AG\n"
    "         WHERE PT.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR\n"
    "           AND MB.SEQUENCIAL_MOVIMENTO_BANCARIO = PT.SEQUENCIAL_MOVIMENTO_BANCARIO\n"
    "           AND CB.SEQUENCIAL_CONTA_CORRENTE = MB.SEQUENCIAL_CONTA_CORRENTE\n"
    "           AND AG.SEQUENCIAL_AGENCIA = CB.SEQUENCIAL_AGENCIA) Codigo_Agencia_Pagamento,\n"
    "       (SELECT CASE WHEN COUNT(DISTINCT CB.NUMERO_CONTA) > 1 THEN 'DIVERSAS'\n"
    "                    ELSE MAX(CB.NUMERO_CONTA) END\n"
    "          FROM ZUMAR_FIN.PAGAMENTO_TITULO PT, ZUMAR_FIN.MOVIMENTO_BANCARIO MB,\n"
    "               ZUMAR_FIN.CONTA_CORRENTE CB\n"
    "         WHERE PT.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR\n"
    "           AND MB.SEQUENCIAL_MOVIMENTO_BANCARIO = PT.SEQUENCIAL_MOVIMENTO_BANCARIO\n"
    "           AND CB.SEQUENCIAL_CONTA_CORRENTE = MB.SEQUENCIAL_CONTA_CORRENTE)\n"
    "         Numero_Conta_Pagamento,\n"
    "       (SELECT CASE WHEN COUNT(DISTINCT '(' || MB.CODIGO_ESPECIE_MOVIMENTO || ') ' ||\n"
    "                                        MB.DOCUMENTO) > 1 THEN 'DIVERSOS'\n"
    "                    ELSE MAX('(' || MB.CODIGO_ESPECIE_MOVIMENTO || ') ' || MB.DOCUMENTO) END\n"
    "          FROM ZUMAR_FIN.PAGAMENTO_TITULO PT, ZUMAR_FIN.MOVIMENTO_BANCARIO MB\n"
    "         WHERE PT.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR\n"
    "           AND MB.SEQUENCIAL_MOVIMENTO_BANCARIO = PT.SEQUENCIAL_MOVIMENTO_BANCARIO)\n"
    "         Documento_Pagamento,\n"
    "       (SELECT COUNT(*) FROM ZUMAR_FIN.CONTRATO_CAMBIO C2\n"
    "         WHERE C2.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR) CONTRATO_CAMBIO,\n"
    "       DECODE(T.CODIGO_INDICE, (SELECT CZ.MOEDA_NACIONAL FROM ZUMAR.CONFIG_ZUMAR CZ), 1,\n"
    "              DECODE(T.ORIGEM, 'T', NVL(CC.VALOR_CAMBIO, TX.TAXA_HOJE),\n"
    "                     TX.TAXA_HOJE)) VALOR_CAMBIO,\n"
    "       TX.TAXA_HOJE COTACAO_HOJE, T.VALOR VALOR_TOTAL,\n"
    "       :ABERTO P_ABERTO, :VENCIDO P_VENCIDO, :LIQUIDADO P_LIQUIDADO, :CHAVE P_CHAVE,\n"
    "       :HOJE P_HOJE, :USUARIO USUARIO, :EMPRESA P_EMPRESA, :NUMERO_TITULO P_NUMERO_TITULO,\n"
    "       :CODIGO_ESPECIE P_CODIGO_ESPECIE, :NUMERO_TITULO_BANCO P_NUMERO_TITULO_BANCO,\n"
    "       :FAVORECIDO P_FAVORECIDO, :NOME_FANTASIA P_NOME_FANTASIA,\n"
    "       :DATA_EMISSAO P_DATA_EMISSAO, :DATA_VENCIMENTO P_DATA_VENCIMENTO,\n"
    "       :DATA_BAIXA P_DATA_BAIXA, :VALOR P_VALOR, :RETORNO_PAGFOR P_RETORNO_PAGFOR,\n"
    "       :CODIGO_FORNECEDOR P_CODIGO_FORNECEDOR,\n"
    "       F_FAV_CCE.CGC CGC_FAVORECIDO,\n"
    "       DECODE(NVL(CCE.CODIGO_BANCO, F_FAV_CCE.CODIGO_BANCO), NULL, NULL,\n"
    "              NVL(CCE.CODIGO_BANCO, F_FAV_CCE.CODIGO_BANCO) || '-' ||\n"
    "                NVL(BFAV_CCE.NOME, BFAV.NOME)) BANCO_FAV,\n"
    "       DECODE(NVL(CCE.AGENCIA, F_FAV_CCE.CODIGO_AGENCIA), NULL, NULL,\n"
    "              NVL(CCE.AGENCIA, F_FAV_CCE.CODIGO_AGENCIA) || '-' ||\n"
    "                NVL(CCE.DIGITO_AGENCIA, F_FAV_CCE.DIGITO_AGENCIA)) CODIGO_AGENCIA_FAV,\n"
    "       DECODE(NVL(CCE.CONTA, TO_CHAR(F_FAV_CCE.CONTA_CORRENTE_FORNECEDOR)), NULL, NULL,\n"
    "              NVL(CCE.CONTA, TO_CHAR(F_FAV_CCE.CONTA_CORRENTE_FORNECEDOR)) || '-' ||\n"
    "                NVL(CCE.DIGITO_CONTA, F_FAV_CCE.DIGITO_CONTA_CORRENTE)) CONTA_CORRENTE_FAV,\n"
    "       NVL(CCE.TIPO_PESSOA_FAVORECIDO, F_FAV_CCE.TIPO_PESSOA) TIPO_PESSOA_FAVORECIDO_CCE,\n"
    "       NVL(CCE.CODIGO_BANCO, F_FAV_CCE.CODIGO_BANCO) CODIGO_BANCO_FAVORECIDO_CCE,\n"
    "       NVL(CCE.CONTA, TO_CHAR(F_FAV_CCE.CONTA_CORRENTE_FORNECEDOR)) CONTA_FAVORECIDO_CCE,\n"
    "       NVL(CCE.DIGITO_CONTA, F_FAV_CCE.DIGITO_CONTA_CORRENTE) DIGITO_CONTA_FAVORECIDO_CCE,\n"
    "       NVL(CCE.AGENCIA, F_FAV_CCE.CODIGO_AGENCIA) AGENCIA_FAVORECIDO_CCE,\n"
    "       NVL(CCE.DIGITO_AGENCIA, F_FAV_CCE.DIGITO_AGENCIA) DIGITO_AGENCIA_CCE\n"
    "  FROM ZUMAR_FIN.INDICE I, ZUMAR_FIN.ESPECIE_TITULO E, ZUMAR_FIN.BANCO B,\n"
    "       ZUMAR_MAT.FORNECEDOR F, ZUMAR_MAT.FORNECEDOR FAVORECIDO, ZUMAR_FIN.CLIENTE L,\n"
    "       ZUMAR_FIS.EMPRESA P, ZUMAR_FIS.EMPRESA LOCAL, ZUMAR_FIN.TITULO_PAGAR T,\n"
    "       ZUMAR_FIN.CONTRATO_CAMBIO CC, ZUMAR_FIN.BANCO BFAV, ZUMAR_FIN.BANCO BFAV_CCE,\n"
    "       ZUMAR_FIN.CONTA_CORRENTE_ENTIDADE CCE, ZUMAR_MAT.FORNECEDOR F_FAV_CCE,\n"
    "       (SELECT IX.CODIGO_INDICE, MAX(ZUMAR_FIN.VALOR_INDICE(IX.CODIGO_INDICE, :HOJE)) "
    "TAXA_HOJE,\n"
    "               TO_CHAR(:HOJE, 'DD/MM/YYYY') || ' - ' ||\n"
    "                 TO_CHAR(MAX(ZUMAR_FIN.VALOR_INDICE(IX.CODIGO_INDICE, :HOJE)), 'FM9990D000')\n"
    "                 COTACAO_DIA\n"
    "          FROM ZUMAR_FIN.INDICE IX GROUP BY IX.CODIGO_INDICE) TX,\n"
    "       (SELECT PT.SEQUENCIAL_TITULO_PAGAR, SUM(PT.VALOR) VALOR\n"
    "          FROM ZUMAR_FIN.PAGAMENTO_TITULO PT\n"
    "         WHERE TRUNC(PT.DATA_PAGAMENTO) <= TRUNC(:HOJE)\n"
    "         GROUP BY PT.SEQUENCIAL_TITULO_PAGAR) LPT,\n"
    "       (SELECT PF.SEQUENCIAL_TITULO_PAGAR, SUM(PF.VALOR) VALOR\n"
    "          FROM ZUMAR_FIN.PAGAMENTO_FATURA PF\n"
    "         WHERE TRUNC(PF.DATA) <= TRUNC(:HOJE)\n"
    "         GROUP BY PF.SEQUENCIAL_TITULO_PAGAR) LPF,\n"
    "       (SELECT PA.SEQUENCIAL_TITULO_PAGAR, SUM(PA.VALOR) VALOR\n"
    "          FROM ZUMAR_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO PA\n"
    "         WHERE TRUNC(PA.DATA) <= TRUNC(:HOJE)\n"
    "         GROUP BY PA.SEQUENCIAL_TITULO_PAGAR) LPA,\n"
    "       (SELECT ET.SEQUENCIAL_TITULO_PAGAR, SUM(ET.VALOR) VALOR\n"
    "          FROM ZUMAR_FIN.ESTORNO_PAGAMENTO_TITULO ET, ZUMAR_FIN.ESTORNO_PAGAMENTO ES\n"
    "         WHERE ES.ID_ESTORNO_PAGAMENTO = ET.ID_ESTORNO_PAGAMENTO\n"
    "           AND TRUNC(ES.DATA) <= TRUNC(:HOJE)\n"
    "         GROUP BY ET.SEQUENCIAL_TITULO_PAGAR) LET\n"
    " WHERE I.CODIGO_INDICE = T.CODIGO_INDICE\n"
    "   AND TX.CODIGO_INDICE = T.CODIGO_INDICE\n"
    "   AND E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO\n"
    "   AND P.CODIGO_EMPRESA = T.CODIGO_EMPRESA\n"
    "   AND LOCAL.CODIGO_EMPRESA = T.CODIGO_EMPRESA_LOCAL\n"
    "   AND F.CODIGO_FORNECEDOR(+) = T.CODIGO_FORNECEDOR\n"
    "   AND FAVORECIDO.CODIGO_FORNECEDOR(+) = T.CODIGO_FAVORECIDO\n"
    "   AND L.CODIGO_CLIENTE(+) = T.CODIGO_CLIENTE\n"
    "   AND B.CODIGO_BANCO(+) = T.CODIGO_BANCO\n"
    "   AND CC.SEQUENCIAL_TITULO_PAGAR(+) = T.SEQUENCIAL_TITULO_PAGAR\n"
    "   AND CCE.ID_CONTA_CORRENTE_ENTIDADE(+) = T.ID_CONTA_CORRENTE_ENTIDADE\n"
    "   AND F_FAV_CCE.ID_ENTIDADE(+) = CCE.ID_ENTIDADE_FAVORECIDO\n"
    "   AND BFAV_CCE.CODIGO_BANCO(+) = CCE.CODIGO_BANCO\n"
    "   AND BFAV.CODIGO_BANCO(+) = F_FAV_CCE.CODIGO_BANCO\n"
    "   AND LPT.SEQUENCIAL_TITULO_PAGAR(+) = T.SEQUENCIAL_TITULO_PAGAR\n"
    "   AND LPF.SEQUENCIAL_TITULO_PAGAR(+) = T.SEQUENCIAL_TITULO_PAGAR\n"
    "   AND LPA.SEQUENCIAL_TITULO_PAGAR(+) = T.SEQUENCIAL_TITULO_PAGAR\n"
    "   AND LET.SEQUENCIAL_TITULO_PAGAR(+) = T.SEQUENCIAL_TITULO_PAGAR\n"
    "   AND T.CODIGO_EMPRESA            IN (SELECT EP.CODIGO_EMPRESA FROM "
    "ZUMAR.EMPRESAS_PERMITIDAS EP)\n"
    "   AND LOCAL.CODIGO_EMPRESA        IN (SELECT EP.CODIGO_EMPRESA FROM "
    "ZUMAR.EMPRESAS_PERMITIDAS EP)\n"
    "/*CRITERIO-A(I)*/AND T.DATA_BAIXA                IS NULL/*CRITERIO-A(F)*/\n"
    "/*CRITERIO-B(I)*/AND T.DATA_VENCIMENTO           >= :HOJE/*CRITERIO-B(F)*/\n"
    "/*CRITERIO-C(I)*/AND T.DATA_VENCIMENTO           < :HOJE/*CRITERIO-C(F)*/\n"
    "/*CRITERIO-D(I)*/AND T.DATA_BAIXA                > TO_DATE('01/01/1500')/*CRITERIO-D(F)*/\n"
    "/*CRITERIO-U(I)*/AND T.USUARIO_CRIACAO           = :USUARIO/*CRITERIO-U(F)*/\n"
    "/*CRITERIO-U2(I)*/AND EXISTS (SELECT 1 FROM ZUMAR_FIN.ESPECIE_TITULO_USUARIO EU"
    " WHERE EU.ID_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO"
    " AND EU.USUARIO = :USUARIO)/*CRITERIO-U2(F)*/\n"
    "/*CRITERIO-E(I)*/AND T.CODIGO_EMPRESA            = :EMPRESA/*CRITERIO-E(F)*/\n"
    "/*CRITERIO-F(I)*/AND ((T.DATA_VENCIMENTO         >= :HOJE) OR ( T.DATA_BAIXA > "
    "TO_DATE('01/01/1500')))/*CRITERIO-F(F)*/\n"
    "/*CRITERIO-00(I)*/AND T.NUMERO_TITULO = :NUMERO_TITULO/*CRITERIO-00(F)*/\n"
    "/*CRITERIO-01(I)*/AND T.SEQUENCIAL_TITULO_PAGAR = :CHAVE/*CRITERIO-01(F)*/\n"
    "/*CRITERIO-02(I)*/AND E.CODIGO_ESPECIE = :CODIGO_ESPECIE/*CRITERIO-02(F)*/\n"
    "/*CRITERIO-03(I)*/AND T.NUMERO_TITULO_BANCO = :NUMERO_TITULO_BANCO/*CRITERIO-03(F)*/\n"
    "/*CRITERIO-04(I)*/AND F.RAZAO_SOCIAL = :FAVORECIDO/*CRITERIO-04(F)*/\n"
    "/*CRITERIO-05(I)*/AND F.NOME_FANTASIA = :NOME_FANTASIA/*CRITERIO-05(F)*/\n"
    "/*CRITERIO-06(I)*/AND T.DATA_EMISSAO = :DATA_EMISSAO/*CRITERIO-06(F)*/\n"
    "/*CRITERIO-07(I)*/AND T.DATA_VENCIMENTO = :DATA_VENCIMENTO/*CRITERIO-07(F)*/\n"
    "/*CRITERIO-08(I)*/AND T.DATA_BAIXA = :DATA_BAIXA/*CRITERIO-08(F)*/\n"
    "/*CRITERIO-09(I)*/AND T.VALOR = :VALOR/*CRITERIO-09(F)*/\n"
    "/*CRITERIO-10(I)*/AND T.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR/*CRITERIO-10(F)*/\n"
    "/*CRITERIO-R(I)*/AND T.DATA_BAIXA IS NULL AND EXISTS (SELECT 1 FROM"
    " ZUMAR_FIN.ITEM_PAGAMENTO_ELETRONICO IPE WHERE IPE.SEQUENCIAL_TITULO_PAGAR ="
    " T.SEQUENCIAL_TITULO_PAGAR AND IPE.RETORNO IS NULL)/*CRITERIO-R(F)*/\n"
    "/* Clausula WHERE */\n"
    "/* Clausula ORDER BY */";

#undef ZUMAR_ATUALIZADO
#undef ZUMAR_ATRASO
#undef ZUMAR_SALDO
#undef ZUMAR_LIQUIDADO

// Every block of kSqlTitulos has to be named here. The conditions are active in the text as
// loaded, so a new block left out of this list would stay on at every open and filter rows without
// being asked to.
const std::vector<std::string> kTodosCriterios = {
    "CRITERIO-00", "CRITERIO-01", "CRITERIO-02", "CRITERIO-03", "CRITERIO-04",
    "CRITERIO-05", "CRITERIO-06", "CRITERIO-07", "CRITERIO-08", "CRITERIO-09",
    "CRITERIO-10", "CRITERIO-A",  "CRITERIO-B",  "CRITERIO-C",  "CRITERIO-D",
    "CRITERIO-E",  "CRITERIO-U",  "CRITERIO-U2", "CRITERIO-R",  "CRITERIO-F"};

// The status blocks by "Abertos", "Liquidados" and "Vencidos".
struct Situacao {
  // These mirror the parameters ABERTO, LIQUIDADO and VENCIDO, each true when its parameter holds
  // "S".
  bool aberto, liquidado, vencido;
  // Blocks to switch on together. Each starts with AND, so two blocks narrow the result; an empty
  // list sets no limit by status.
  std::vector<std::string> blocos;
};
// The eight rows hold each combination of the three flags once, so exactly one row applies. Open
// alone takes A and B: not settled and due today or later. Open with overdue keeps just A, since
// the due date no longer matters. Open with settled needs F, a single block with an OR inside,
// because two separate blocks would be joined by AND. All flags on and all flags off both leave
// the status unrestricted.
const Situacao kSituacoes[] = {
    {true, false, false, {"CRITERIO-A", "CRITERIO-B"}},
    {true, false, true, {"CRITERIO-A"}},
    {false, false, true, {"CRITERIO-A", "CRITERIO-C"}},
    {false, true, false, {"CRITERIO-D"}},
    {true, true, false, {"CRITERIO-F"}},
    {false, true, true, {"CRITERIO-C"}},
    {true, true, true, {}},
    {false, false, false, {}},
};

// The search operators the user picks and what each puts into the statement:
// only these texts of the program ever reach it.
struct Operador {
  // Text shown in ComboBox2 and the key by which the chosen operator is looked up again, so it
  // must be unique in the table.
  const char* item;
  // Replaces the equals sign of the search line; the searched text itself travels as a parameter
  // and is not written into the statement.
  const char* sql;
  // Goes before the text, as a LIKE wildcard or as nothing.
  const char* antes;  // wrapped around the searched text
  // Goes after the text in the same way; Iniciado with ABC gives ABC%.
  const char* depois;
};
// The first three differ just in where the wildcards stand, all of them using LIKE. The
// constructor fills ComboBox2 from this table, so a new operator needs a row here and no other
// change.
constexpr Operador kOperadores[] = {
    {"Contendo", "LIKE", "%", "%"},
    {"Iniciado", "LIKE", "", "%"},
    {"Finalizado", "LIKE", "%", ""},
    {"=", "=", "", ""},
    {"<", "<", "", ""},
    {"<=", "<=", "", ""},
    {">", ">", "", ""},
    {">=", ">=", "", ""},
    {"<>", "<>", "", ""},
};

// The position is what counts, not the text: entry n belongs to entry n of kPesquisas and to the
// block CRITERIO-n written with two digits. Position 7, Data_Vencimento, goes with DATA_VENCIMENTO
// and CRITERIO-07. Adding or moving a field means changing the three places together, and a new
// block also has to enter kTodosCriterios.
const char* const kCampos[] = {"Numero_Titulo",    "Sequencial_Titulo_Pagar",
                               "Codigo_Especie",   "Numero_Titulo_Banco",
                               "Favorecido",       "Nome_Fantasia_Fornecedor",
                               "Data_Emissao",     "Data_Vencimento",
                               "Data_Baixa",       "Valor",
                               "Código Fornecedor"};

// The parameter each search field fills and how its text is read.
enum class Leitura { Texto, Numero, Data };
// Couples a search field with its statement parameter; the field's number is the index into
// kPesquisas.
struct Pesquisa {
  // Name without the colon, as ParamByName takes it. It must be the parameter used inside the
  // field's own block.
  const char* parametro;
  // Decides whether the parameter is set as text, number or date, so that the database compares
  // values of the column's own kind.
  Leitura leitura;
};
// Same order and length as kCampos. AplicaPesquisa checks the field number against the size of
// this table, while Q_TituloPagarBeforeOpen restores as many lines as kCampos has entries.
constexpr Pesquisa kPesquisas[] = {
    {"NUMERO_TITULO", Leitura::Texto},     {"CHAVE", Leitura::Numero},
    {"CODIGO_ESPECIE", Leitura::Texto},    {"NUMERO_TITULO_BANCO", Leitura::Texto},
    {"FAVORECIDO", Leitura::Texto},        {"NOME_FANTASIA", Leitura::Texto},
    {"DATA_EMISSAO", Leitura::Data},       {"DATA_VENCIMENTO", Leitura::Data},
    {"DATA_BAIXA", Leitura::Data},         {"VALOR", Leitura::Numero},
    {"CODIGO_FORNECEDOR", Leitura::Texto},
};

// Columns of kSqlTitulos shown with two decimals. They are not all in one currency: VALOR is in
// the title's own index, while VALOR_TITULO and VALOR_ATUALIZADO are converted with a rate when
// that index is not the national currency.
constexpr const char* kFormatosValor[] = {"VALOR",
                                          "VALOR_TITULO",
                                          "VALOR_PAGO",
                                          "VALOR_LIQUIDO",
                                          "DESPESAS",
                                          "ABATIMENTO",
                                          "DESCONTO",
                                          "MULTA",
                                          "MORA_DIARIA",
                                          "JUROS_MULTA",
                                          "JUROS_MORA",
                                          "DESCONTO_DIARIO",
                                          "VALOR_JUROS",
                                          "VALOR_CARTEIRA",
                                          "TAXA_BOLETO",
                                          "VALOR_ATUALIZADO",
                                          "VALOR_TOTAL",
                                          "VALOR_ATUALIZADO_DOLAR",
                                          "VALOR_LIQUIDO_DOLAR"};
// Rates need four decimals, as two would hide part of them. VALOR_CAMBIO is 1 for titles in the
// national currency; for others it is the rate of the day, except that a title of origin T takes
// the rate of its exchange contract when there is one.
constexpr const char* kFormatosTaxa[] = {"VALOR_FECHAMENTO_CAMBIO", "VALOR_CAMBIO", "COTACAO_HOJE"};

// Splits at each line feed and keeps empty lines, so that Junta gives back exactly the same text.
// An empty text gives one empty line, and a line feed at the end gives a last empty line. This
// matters because TrocaTexto compares whole texts to see whether anything changed.
std::vector<std::string> Linhas(const std::string& texto) {
  std::vector<std::string> linhas;
  std::size_t inicio = 0;
  for (;;) {
    const std::size_t fim = texto.find('\n', inicio);
    // For the last line fim is npos, and the large length that results is cut by substr to the end
    // of the text.
    linhas.push_back(texto.substr(inicio, fim - inicio));
    if (fim == std::string::npos) break;
    inicio = fim + 1;
  }
  return linhas;
}

// Inverse of Linhas: the line feed goes between lines and not after the last one.
std::string Junta(const std::vector<std::string>& linhas) {
  std::string texto;
  for (std::size_t i = 0; i < linhas.size(); ++i) texto += (i ? "\n" : "") + linhas[i];
  return texto;
}

// Builds the block name from a field's position, with two digits: 4 gives CRITERIO-04 and 10 gives
// CRITERIO-10.
std::string TagCampo(int campo) {
  return std::string("CRITERIO-") + (campo < 10 ? "0" : "") + std::to_string(campo);
}

// The query's parameters kept across a change of its text, which rebuilds them.
void TrocaTexto(TQuery& q, const std::string& texto) {
  // With an equal text nothing is assigned, so the parameters are not rebuilt and need no
  // restoring.
  if (q.SQL.Text() == texto) return;
  // A copy and not a reference, because the next statement replaces the parameters it is taken
  // from.
  const TParams valores = q.Params();
  q.SQL.SetText(texto);
  q.Params().AssignValues(valores);
}

}  // namespace

// Holds the form's queries and data sources by value, so they live as long as dados_. The public
// pointers such as Q_TituloPagar point into this struct and own nothing; they must not be freed.
struct TF_Titulo_Pagar::Dados {
  TQuery empresa{kDataBase};
  // Declared after the query it points at: members are destroyed in reverse order, so the data
  // source goes first and does not outlive its query.
  TDataSource dsEmpresa{&empresa};
  TQuery titulos{kDataBase};
  TDataSource dsTitulos{&titulos};
  TUpdateSQL update;
  TQuery bloqueia{kDataBase};
  TQuery ocorrencias{kDataBase};
  TQuery validaEmpresa{kDataBase};
};

// Builds the window in code: first the queries and their statements, then the controls bound to
// them, and last the event handlers. It opens none of the queries itself; the first statement run
// by this form's own code comes from FormCreate.
TF_Titulo_Pagar::TF_Titulo_Pagar(TComponent* AOwner)
    : TF_EntryGrid2(AOwner), dados_(std::make_unique<Dados>()) {
  SetName("F_Titulo_Pagar");
  SetCaption("Título a Pagar");
  SetBounds(0, 0, 1000, 560);

  Q_Empresa = &dados_->empresa;
  Q_Empresa->Name = "Q_Empresa";
  Q_Empresa->SQL.SetText(kSqlEmpresa);
  DS_Empresa = &dados_->dsEmpresa;
  Q_TituloPagar = &dados_->titulos;
  Q_TituloPagar->Name = "Q_TituloPagar";
  // The charges are worked out in the statement. A title of 1000 with a rebate of 50, payments of
  // 300 and reversals of 100 has 200 settled and 750 open. Ten days late, with a fine of 20 and
  // daily interest of 1.50, its updated value is 750 + 20 + 15 = 785. Four days early, with a
  // daily discount of 2 instead, the delay is -4 and the product -8, which gives 742.
  Q_TituloPagar->SQL.SetText(kSqlTitulos);
  // Posted changes stay in the dataset's cache until they are applied, and then go through
  // UpdateSQL1. The list is a join with computed columns, so the database could not update it
  // directly.
  Q_TituloPagar->CachedUpdates = true;
  DS_TituloPagar = &dados_->dsTitulos;
  UpdateSQL1 = &dados_->update;
  // Fills the update statements before the object is tied to the query, so the query does not get
  // an empty one.
  titulos::PreencheUpdateSQL(*UpdateSQL1);
  Q_TituloPagar->UpdateObject = UpdateSQL1;
  Q_BloqueiaAlteracaoTitulo = &dados_->bloqueia;
  Q_BloqueiaAlteracaoTitulo->Name = "Q_BloqueiaAlteracaoTitulo";
  // Reads one parameter of a single company; FormCreate supplies the company and opens it.
  Q_BloqueiaAlteracaoTitulo->SQL.SetText(
      "SELECT /*PRG #4043*/ ALTERA_TITULO_PAGAR FROM ZUMAR_FIN.PARAMETROS\n"
      "WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");
  Q_Ocorrencias = &dados_->ocorrencias;
  Q_Ocorrencias->Name = "Q_Ocorrencias";
  Q_Ocorrencias->SQL.SetText(titulos::kSqlOcorrencias);
  Q_ValidaEmpresa = &dados_->validaEmpresa;
  Q_ValidaEmpresa->Name = "Q_ValidaEmpresa";
  // Gives a row just when the company is among those permitted to the user, so an empty result
  // means it is not.
  Q_ValidaEmpresa->SQL.SetText(
      "SELECT /*PRG #4043*/ e.codigo_empresa\n"
      "  FROM zumar.empresas_permitidas e\n"
      " WHERE e.codigo_empresa = :codigo_empresa");

  // Names, parents and places a control and hands it back with its own type, so that the result
  // can go straight into the typed member. The coordinates are relative to the parent: Panel1's
  // children count from the panel's corner.
  auto cria = [this](auto* controle, TWinControl* pai, const char* nome, int l, int t, int w,
                     int h) {
    controle->SetName(nome);
    controle->SetParent(pai);
    controle->SetBounds(l, t, w, h);
    return controle;
  };
  Panel1 = cria(Create<TPanel>(this), this, "Panel1", 0, 37, 1000, 70);
  Panel1->SetAlign(alTop);
  Panel1->SetCaption("");
  Label1 = cria(Create<TLabel>(this), Panel1, "Label1", 8, 4, 60, 13);
  Label1->SetCaption("E&mpresa");
  Combo_Empresa = cria(Create<TDBLookupComboBox>(this), Panel1, "Combo_Empresa", 8, 18, 300, 21);
  // The combo shows the company's name but holds its code, 0 for the row that stands for all
  // companies.
  Combo_Empresa->KeyField = "CODIGO_EMPRESA";
  Combo_Empresa->ListField = "RAZAO_SOCIAL";
  Combo_Empresa->SetListSource(DS_Empresa);
  Label2 = cria(Create<TLabel>(this), Panel1, "Label2", 316, 4, 60, 13);
  Label2->SetCaption("&Campo");
  ComboBox1 = cria(Create<TComboBox>(this), Panel1, "ComboBox1", 316, 18, 160, 21);
  // Only listed entries can be chosen. AplicaPesquisa relies on this, as it uses the item's
  // position as the field number.
  ComboBox1->SetStyle(csDropDownList);
  // Added in table order and not to be sorted, since the position is the link to kPesquisas and to
  // the block names.
  for (const char* campo : kCampos) ComboBox1->Items().Add(campo);
  ComboBox1->SetItemIndex(0);
  Label3 = cria(Create<TLabel>(this), Panel1, "Label3", 480, 4, 60, 13);
  Label3->SetCaption("&Operador");
  ComboBox2 = cria(Create<TComboBox>(this), Panel1, "ComboBox2", 480, 18, 100, 21);
  // A fixed list as well: AplicaOperador looks the text up in kOperadores and refuses one it does
  // not find.
  ComboBox2->SetStyle(csDropDownList);
  for (const Operador& o : kOperadores) ComboBox2->Items().Add(o.item);
  ComboBox2->SetItemIndex(0);
  Label4 = cria(Create<TLabel>(this), Panel1, "Label4", 584, 4, 60, 13);
  Label4->SetCaption("Co&nteúdo");
  Word_Search = cria(Create<TEdit>(this), Panel1, "Word_Search", 584, 18, 200, 21);
  RadioMaiuscula = cria(Create<TRadioButton>(this), Panel1, "RadioMaiuscula", 8, 46, 90, 17);
  RadioMaiuscula->SetCaption("&Maiúsculas");
  // Upper case is the starting choice, so a typed text is converted unless the user picks another
  // button.
  RadioMaiuscula->SetChecked(true);
  RadioMinuscula = cria(Create<TRadioButton>(this), Panel1, "RadioMinuscula", 100, 46, 90, 17);
  RadioMinuscula->SetCaption("Mi&núsculas");
  RadioIdentico = cria(Create<TRadioButton>(this), Panel1, "RadioIdentico", 192, 46, 90, 17);
  RadioIdentico->SetCaption("&Idêntico");
  CheckBox1 = cria(Create<TCheckBox>(this), Panel1, "CheckBox1", 316, 46, 70, 17);
  CheckBox1->SetCaption("Abertos");
  // Starts with open titles ticked and the other two states not.
  CheckBox1->SetChecked(true);
  CheckBox2 = cria(Create<TCheckBox>(this), Panel1, "CheckBox2", 390, 46, 80, 17);
  CheckBox2->SetCaption("Liquidados");
  CheckBox3 = cria(Create<TCheckBox>(this), Panel1, "CheckBox3", 474, 46, 70, 17);
  CheckBox3->SetCaption("Vencidos");
  CheckBox4 = cria(Create<TCheckBox>(this), Panel1, "CheckBox4", 548, 46, 70, 17);
  CheckBox4->SetCaption("PagFor");
  B_Pesquisa = cria(Create<TSpeedButton>(this), Panel1, "B_Pesquisa", 790, 18, 80, 21);
  B_Pesquisa->SetCaption("&Pesquisa");
  B_Recibo = CriaBotao(this, ToolBar1, "B_Recibo", "&Recibo", "Imprime o recibo de pagamento");
  DBGrid1 = cria(Create<TDBGrid>(this), this, "DBGrid1", 0, 107, 1000, 453);
  DBGrid1->SetAlign(alClient);
  DBGrid1->SetDataSource(DS_TituloPagar);
  // The PagFor column's pictures, told by their hints where a window is
  // read as text.
  Image1 = Create<TImage>(this);
  Image1->SetName("Image1");
  Image1->Picture().LoadFromBytes(pagfor::FiguraSemRetorno());
  Image1->SetHint("Sem retorno pendente");
  Image2 = Create<TImage>(this);
  Image2->SetName("Image2");
  Image2->Picture().LoadFromBytes(pagfor::FiguraAguardaRetorno());
  Image2->SetHint("Aguardando retorno");
  Permisses1->SetVisible(false);
  LigaTela();

  OnCreate = [this](TObject* s) { FormCreate(s); };
  OnDestroy = [this](TObject* s) { FormDestroy(s); };
  // The handlers capture this form, so they have to be taken off before it goes away; the
  // destructor does so. BeforeOpen is the one that makes the statement usable, since as loaded it
  // has every optional condition active at once.
  Q_TituloPagar->BeforeOpen = [this](TDataSet& d) { Q_TituloPagarBeforeOpen(d); };
  Q_TituloPagar->AfterOpen = [this](TDataSet& d) { Q_TituloPagarAfterOpen(d); };
  Q_TituloPagar->AfterInsert = [this](TDataSet& d) { Q_TituloPagarAfterInsert(d); };
  Q_TituloPagar->AfterEdit = [this](TDataSet& d) { Q_TituloPagarAfterEdit(d); };
  Q_TituloPagar->BeforePost = [this](TDataSet& d) { Q_TituloPagarBeforePost(d); };
  Q_TituloPagar->AfterPost = [this](TDataSet& d) { Q_TituloPagarAfterPost(d); };
  Q_TituloPagar->BeforeDelete = [this](TDataSet& d) { Q_TituloPagarBeforeDelete(d); };
}

// Detaches the handlers while the query still exists, so that nothing the query does during its
// own destruction can call into a form that is partly destroyed.
TF_Titulo_Pagar::~TF_Titulo_Pagar() {
  Q_TituloPagar->BeforeOpen = Q_TituloPagar->AfterOpen = nullptr;
  Q_TituloPagar->AfterInsert = Q_TituloPagar->AfterEdit = nullptr;
  Q_TituloPagar->BeforePost = Q_TituloPagar->AfterPost = nullptr;
  Q_TituloPagar->BeforeDelete = nullptr;
  // The global is cleared only if it refers to this form; if another instance has taken its place,
  // that one stays reachable.
  if (F_Titulo_Pagar == this) F_Titulo_Pagar = nullptr;
}

// Creates the detail and payment date forms and ties the detail to the list's own query, so both
// work on the same current row and the same cached changes. It must run before the first open of
// the titles, because it also stores the statement that opens are restored from.
void TF_Titulo_Pagar::FormCreate(TObject* Sender) {
  TF_EntryGrid2::FormCreate(Sender);
  F_Titulo_Pagar_Detalhe = Create<TF_Titulo_Pagar_Detalhe>(this);
  F_Titulo_Pagar_DataPagamento = Create<TF_Titulo_Pagar_DataPagamento>(this);
  MainTable = Q_TituloPagar;
  F_Titulo_Pagar_Detalhe->MainTable = Q_TituloPagar;
  F_Titulo_Pagar_Detalhe->LigaLista(*DS_TituloPagar);
  v_origem = "O";
  vCapitalGiro = false;
  // Taken before any search has changed an operator. Q_TituloPagarBeforeOpen copies the search
  // lines from here; while this is empty it finds no pattern and leaves the lines as they are.
  sql_titulo_pagar = Q_TituloPagar->SQL.Text();
  Q_BloqueiaAlteracaoTitulo->Close();
  // Uses the company current when the form is created; the parameter row is not read again here if
  // the company changes later.
  Q_BloqueiaAlteracaoTitulo->ParamByName("CODIGO_EMPRESA").SetAsFloat(GetEmpresa().AsFloat());
  Q_BloqueiaAlteracaoTitulo->Open();
}

// Frees the two helper forms. Each global is set to null before its form is freed, so code that
// runs during the destruction and checks the global finds null instead of a dying form. The null
// tests allow for a creation that did not get that far.
void TF_Titulo_Pagar::FormDestroy(TObject* Sender) {
  TF_EntryGrid2::FormDestroy(Sender);
  TF_Titulo_Pagar_Detalhe* detalhe = F_Titulo_Pagar_Detalhe;
  F_Titulo_Pagar_Detalhe = nullptr;
  if (detalhe != nullptr) Free(detalhe);
  TF_Titulo_Pagar_DataPagamento* data = F_Titulo_Pagar_DataPagamento;
  F_Titulo_Pagar_DataPagamento = nullptr;
  if (data != nullptr) Free(data);
}

// Tells whether the user may see just the titles they created. The answer is read from the
// database on each call, so a changed permission takes effect at the next open.
bool TF_Titulo_Pagar::RestringeTitulosUsuario() {
  TQuery q(kDataBase);
  // Looks the person up by the name of the database session, not by GetUsuario.
  q.SQL.SetText(
      "SELECT visualizar_titulo_pagar FROM zumar_rh.funcionario WHERE username = trim(user)");
  q.Open();
  // Restriction is the default: a user without an employee row, or with 0 in it, is limited to
  // their own titles. The empty test comes first so that no field is read without a row.
  return q.IsEmpty() || q.Fields(0).AsInteger() == 0;
}

// Prepares statement and parameters for each open, in a fixed order: restore the search lines,
// copy the parameters, switch all blocks off, switch the needed ones on, put the values back, then
// apply the search. An exception raised here, such as for an invalid number, stops the open; the
// next open starts again from clean blocks.
void TF_Titulo_Pagar::Q_TituloPagarBeforeOpen(TDataSet&) {
  TQuery& q = *Q_TituloPagar;
  // Search lines come back as loaded: an operator applied by an earlier open
  // must not be applied on top of itself.
  std::vector<std::string> linhas = Linhas(q.SQL.Text());
  // Example of the need: after a search with Contendo the line reads LIKE and has no equals sign
  // between spaces left. AplicaOperador would then find nothing to replace, and a later choice of
  // < would still run as LIKE.
  const std::vector<std::string> originais = Linhas(sql_titulo_pagar);
  for (std::string& linha : linhas)
    for (int campo = 0; campo < static_cast<int>(std::size(kCampos)); ++campo) {
      const std::string tag = TagCampo(campo);
      // Looks for the tag and its opening bracket only, so the line is found whatever follows the
      // bracket. The bracket also keeps one tag from matching a longer one that begins the same
      // way.
      if (linha.find("/*" + tag + "(") == std::string::npos) continue;
      // The stored line replaces the whole current line and comes back active, as it was loaded.
      // That is why the blocks are switched off after this loop and not before it.
      for (const std::string& original : originais)
        if (original.find("/*" + tag + "(I)*/") != std::string::npos) linha = original;
    }
  TrocaTexto(q, Junta(linhas));

  // Copy of what the caller set, taken before the switching below rebuilds the parameters. All
  // decisions that follow read this copy and not the query.
  const TParams valores = q.Params();
  AtivaDesativaCriterios(q, kTodosCriterios, false);
  // Only turns blocks on; the call above has already turned all of them off, so each open starts
  // from the same state.
  auto liga = [&](const std::vector<std::string>& blocos) {
    AtivaDesativaCriterios(q, blocos, true);
  };
  // A parameter that does not exist gives an empty Variant instead of an error.
  auto valor = [&](const char* nome) -> Variant {
    const TParam* p = valores.FindParam(nome);
    return p == nullptr ? Variant() : p->Value();
  };
  // Applies to every user at every open: a title is listed only if its kind is assigned to the
  // user in ESPECIE_TITULO_USUARIO.
  liga({"CRITERIO-U2"});
  if (RestringeTitulosUsuario()) liga({"CRITERIO-U"});
  // 0 is the entry for all companies, so no company condition is added.
  if (valor("EMPRESA").AsFloat() != 0) liga({"CRITERIO-E"});
  // Keeps unsettled titles with an electronic payment item still waiting for its return, the same
  // test that makes the RETORNO column 1.
  if (valor("RETORNO_PAGFOR").AsFloat() == 1) liga({"CRITERIO-R"});
  // A key other than 0 asks for one title, so the status flags are left aside: a settled title is
  // found by its key even with just the open ones ticked. The user, kind and company conditions
  // still hold.
  if (valor("CHAVE").AsFloat() != 0) {
    liga({"CRITERIO-01"});
  } else {
    // Just "S" counts as ticked; another value or a missing parameter counts as not ticked.
    const bool aberto = valor("ABERTO").AsString() == "S";
    const bool liquidado = valor("LIQUIDADO").AsString() == "S";
    const bool vencido = valor("VENCIDO").AsString() == "S";
    for (const Situacao& s : kSituacoes)
      if (s.aberto == aberto && s.liquidado == liquidado && s.vencido == vencido) liga(s.blocos);
  }
  // Must follow the last switch above, and come before HOJE and USUARIO are set, or the old values
  // would overwrite the new ones.
  q.Params().AssignValues(valores);
  // The server's date without its time, whatever the caller had set. Due dates are compared with
  // it directly, so with a time of day left in, a title due today would already count as overdue.
  q.ParamByName("HOJE").SetAsDate(DateOf(GetDataServidor()));
  q.ParamByName("USUARIO").SetAsString(Trim(GetUsuario()));
  // Comes last because it changes the text again and may overwrite a parameter set by the caller.
  // A search text of blanks alone counts as no search.
  if (!Trim(Word_Search->Text()).empty()) AplicaPesquisa();
}

// Puts the operator chosen in ComboBox2 into the line of the block Tag. The line must still hold
// its original equals sign, which Q_TituloPagarBeforeOpen has restored, and its block must already
// be switched on.
void TF_Titulo_Pagar::AplicaOperador(const std::string& Tag) {
  // With nothing selected the text is empty, matches no operator and ends in the exception below.
  const std::string item = ComboBox2->ItemIndex() < 0
                               ? std::string()
                               : ComboBox2->Items().Strings(ComboBox2->ItemIndex());
  const auto* operador = std::find_if(std::begin(kOperadores), std::end(kOperadores),
                                      [&](const Operador& o) { return item == o.item; });
  if (operador == std::end(kOperadores)) throw Exception("Operador de pesquisa inválido!");
  std::vector<std::string> linhas = Linhas(Q_TituloPagar->SQL.Text());
  for (std::string& linha : linhas) {
    // Demands the complete start comment, so other lines are left alone, including blocks whose
    // name merely begins alike.
    if (linha.find("/*" + Tag + "(I)*/") == std::string::npos) continue;
    // The spaces are part of the search: they separate the operator from the names around it. Only
    // the first match on the line is changed.
    const std::size_t igual = linha.find(" = ");
    // One character, the equals sign, gives way to the operator and the spaces stay: T.VALOR =
    // :VALOR becomes T.VALOR >= :VALOR.
    if (igual != std::string::npos) linha.replace(igual + 1, 1, operador->sql);
  }
  TrocaTexto(*Q_TituloPagar, Junta(linhas));
}

// Adds the typed search to the prepared statement: switches on the field's block, sets the
// operator and fills the parameter. The condition is joined by AND to those already on, so it
// narrows the result. It is called from Q_TituloPagarBeforeOpen, which supplies the restored lines
// it depends on.
void TF_Titulo_Pagar::AplicaPesquisa() {
  const int campo = ComboBox1->ItemIndex();
  // Without a chosen field the search is skipped and the list opens with the other conditions
  // alone.
  if (campo < 0 || campo >= static_cast<int>(std::size(kPesquisas))) return;
  const std::string tag = TagCampo(campo);
  // Already includes the HOJE and USUARIO just set, which would otherwise be lost when the block
  // is switched on.
  const TParams valores = Q_TituloPagar->Params();
  AtivaDesativaCriterios(*Q_TituloPagar, {tag}, true);
  Q_TituloPagar->Params().AssignValues(valores);
  // Keeps the parameter values by itself through TrocaTexto, so they need no second restoring
  // here.
  AplicaOperador(tag);

  std::string texto = Trim(Word_Search->Text());
  // Converts the typed text and not the column, so a match depends on how the data is stored. With
  // the third button the text goes as typed.
  if (RadioMaiuscula->Checked())
    texto = UpperCase(texto);
  else if (RadioMinuscula->Checked())
    texto = LowerCase(texto);
  // The index is valid here: AplicaOperador has already thrown when no operator is selected.
  const std::string item = ComboBox2->Items().Strings(ComboBox2->ItemIndex());
  // Wildcards are added after the change of case. Contendo with SILVA gives %SILVA%; the
  // comparison operators add nothing.
  for (const Operador& o : kOperadores)
    if (item == o.item) texto = o.antes + texto + o.depois;

  // Replaces what the caller gave for this parameter; searching by Sequencial_Titulo_Pagar, for
  // example, overwrites CHAVE.
  TParam& parametro = Q_TituloPagar->ParamByName(kPesquisas[campo].parametro);
  switch (kPesquisas[campo].leitura) {
    case Leitura::Texto:
      parametro.SetAsString(texto);
      break;
    case Leitura::Numero: {
      const auto numero = titulos::LeNumero(texto);
      // Raised before the statement is sent, so the user gets this message instead of a database
      // error.
      if (!numero) throw Exception("Informe um número válido para a pesquisa!");
      parametro.SetAsFloat(*numero);
      break;
    }
    case Leitura::Data: {
      // The parsed date is passed as a date parameter, so the comparison does not hang on the
      // session's date format.
      const auto data = titulos::LeData(texto);
      if (!data) throw Exception("Informe uma data válida (dd/mm/aaaa) para a pesquisa!");
      parametro.SetAsDate(*data);
      break;
    }
  }
}

// Sets the display formats again after each open. Only the display changes; the field values keep
// their full precision. A column that the result does not have is skipped.
void TF_Titulo_Pagar::Q_TituloPagarAfterOpen(TDataSet& DataSet) {
  for (const char* campo : kFormatosValor)
    if (TField* f = DataSet.FindField(campo)) f->DisplayFormat = ",0.00";
  for (const char* campo : kFormatosTaxa)
    if (TField* f = DataSet.FindField(campo)) f->DisplayFormat = ",0.0000";
}

}  // namespace zumar
