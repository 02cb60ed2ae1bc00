#pragma once
// The statements of an order's items and movements: the sales-order look-up,
// the item checks, the settlement blocks and the item dialog's contract
// links, as the database receives them (Oracle's dialect). Values always
// travel as the named parameters.
//
// Thread use: constants. Errors: none here; the database refuses a
// statement when the queries open.

#include <string_view>

namespace zumar::ordens {

// An export sales order (:ID_ORDEM_VENDA, category 'C') of the company
// (:CODIGO_EMPRESA) or of one of its branches, with its currency's text.
inline constexpr std::string_view kOrdemVenda =
    "SELECT OV.DESCRICAO, OV.CODIGO_MOEDA, I.CIFRA || '-' || I.DESCRICAO DESCRICAO_INDICE\n"
    "  FROM ZUMAR_VEN.ORDEM_VENDA OV, ZUMAR_FIN.INDICE I\n"
    " WHERE OV.ID_ORDEM_VENDA = :ID_ORDEM_VENDA\n"
    "   AND OV.CODIGO_MOEDA = I.CODIGO_INDICE\n"
    "   AND OV.CATEGORIA = 'C'\n"
    "   AND (OV.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
    "        OR OV.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA_FILIAL\n"
    "                                   FROM ZUMAR_FIS.FILIAL F\n"
    "                                  WHERE F.CODIGO_EMPRESA = :CODIGO_EMPRESA))";
// The sales-order search of the item and movement dialogs: the company's (or
// its branches') export orders in the payment order's currency (:CODIGO_MOEDA).
inline constexpr std::string_view kPesquisaOrdensVenda =
    "SELECT OV.ID_ORDEM_VENDA \"Código\", OV.DESCRICAO \"Descrição\"\n"
    "  FROM ZUMAR_VEN.ORDEM_VENDA OV\n"
    " WHERE OV.CODIGO_MOEDA = :CODIGO_MOEDA\n"
    "   AND OV.CATEGORIA = 'C'\n"
    "   AND (OV.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
    "        OR OV.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA_FILIAL\n"
    "                                   FROM ZUMAR_FIS.FILIAL F\n"
    "                                  WHERE F.CODIGO_EMPRESA = :CODIGO_EMPRESA))\n"
    " ORDER BY OV.ID_ORDEM_VENDA";
// The invoices of a sales order (:ID_ORDEM_VENDA).
inline constexpr std::string_view kPesquisaInvoices =
    "SELECT ID_INVOICE \"Código\", NUMERO_INVOICE \"Invoice\"\n"
    "  FROM ZUMAR_VEN.INVOICE\n"
    " WHERE ID_ORDEM_VENDA = :ID_ORDEM_VENDA\n"
    " ORDER BY NUMERO_INVOICE";

// The billed containers ('F') of the sales order's invoices (:ID_ORDEM_VENDA),
// of one invoice (:ID_INVOICE) or of all of them when it is 0.
inline constexpr std::string_view kContainersFaturados =
    "SELECT COUNT(*) FATURADO\n"
    "  FROM ZUMAR_VEN.CONTAINER C, ZUMAR_VEN.INVOICE I\n"
    " WHERE C.ID_INVOICE = I.ID_INVOICE\n"
    "   AND C.SITUACAO = 'F'\n"
    "   AND I.ID_ORDEM_VENDA = :ID_ORDEM_VENDA\n"
    "   AND (I.ID_INVOICE = :ID_INVOICE OR :ID_INVOICE = 0)";

// The pre-payment billing control of a sales order (:ID_ORDEM_VENDA).
inline constexpr std::string_view kPrePagamento =
    "SELECT ZUMAR_VEN.PKG_ORDEM_VENDA.VALIDA_PRE_PAGTO_FATURAMENTO(:ID_ORDEM_VENDA) FLAG\n"
    "  FROM DUAL";

// Production of the sales order (:id_ordem_venda) or of the invoice's
// (:id_invoice) sales order, when under pre-payment: QUANTIDADE is above 0
// exactly when one of them has production-table rows (null when none has);
// LIBERADA_EXPEDICAO repeats it when the sales order has a container released
// for shipping.
inline constexpr std::string_view kValidaOrdemVenda = R"(SELECT P.QUANTIDADE,
       CASE WHEN EXISTS (SELECT 1
                           FROM ZUMAR_VEN.INVOICE INV, ZUMAR_VEN.CONTAINER C
                          WHERE INV.ID_ORDEM_VENDA = :id_ordem_venda
                            AND C.ID_INVOICE = INV.ID_INVOICE
                            AND C.DATA_LIBERACAO_EXPEDICAO IS NOT NULL)
            THEN P.QUANTIDADE END LIBERADA_EXPEDICAO
  FROM (SELECT NULLIF(COUNT(*), 0) QUANTIDADE
          FROM (SELECT OV.ID_ORDEM_VENDA, T.ID_ITEM_TABELA_PCP, OPI.ID_ORDEM_PAGAMENTO_ITEM
                  FROM ZUMAR_VEN.ORDEM_VENDA OV,
                       ZUMAR_VEN.PARAMETRO_EXPORTACAO PE,
                       ZUMAR_PCP.ITEM_TABELA_PCP T,
                       ZUMAR_FIN.ORDEM_PAGAMENTO_ITEM OPI
                 WHERE OV.ID_ORDEM_VENDA = :id_ordem_venda
                   AND NVL(OV.PRE_PAGAMENTO, 'P') = 'P'
                   AND PE.CODIGO_EMPRESA = OV.CODIGO_EMPRESA
                   AND T.ID_ORDEM_VENDA = OV.ID_ORDEM_VENDA
                   AND OPI.ID_ORDEM_VENDA(+) = OV.ID_ORDEM_VENDA
                UNION
                SELECT OV.ID_ORDEM_VENDA, T.ID_ITEM_TABELA_PCP, OPI.ID_ORDEM_PAGAMENTO_ITEM
                  FROM ZUMAR_VEN.INVOICE INV,
                       ZUMAR_VEN.ORDEM_VENDA OV,
                       ZUMAR_VEN.PARAMETRO_EXPORTACAO PE,
                       ZUMAR_PCP.ITEM_TABELA_PCP T,
                       ZUMAR_FIN.ORDEM_PAGAMENTO_ITEM OPI
                 WHERE INV.ID_INVOICE = :id_invoice
                   AND OV.ID_ORDEM_VENDA = INV.ID_ORDEM_VENDA
                   AND NVL(OV.PRE_PAGAMENTO, 'P') = 'P'
                   AND PE.CODIGO_EMPRESA = OV.CODIGO_EMPRESA
                   AND T.ID_ORDEM_VENDA = OV.ID_ORDEM_VENDA
                   AND OPI.ID_INVOICE(+) = INV.ID_INVOICE)) P)";

// The exchange-contract links of an item (:ID_ORDEM_PAGAMENTO_ITEM).
// The order's row (:ID_ORDEM_PAGAMENTO), locked until the item's save ends,
// and its value.
inline constexpr std::string_view kTravaOrdem =
    "SELECT NVL(OP.VALOR, 0) VALOR FROM ZUMAR_FIN.ORDEM_PAGAMENTO OP\n"
    " WHERE OP.ID_ORDEM_PAGAMENTO = :ID_ORDEM_PAGAMENTO FOR UPDATE";
// What the order's other items (all but :ID_ORDEM_PAGAMENTO_ITEM) link, as stored.
inline constexpr std::string_view kVinculadoOutrosItens =
    "SELECT NVL(SUM(VALOR_VINCULADO), 0) VALOR_VINCULADO\n"
    "  FROM ZUMAR_FIN.ORDEM_PAGAMENTO_ITEM\n"
    " WHERE ID_ORDEM_PAGAMENTO = :ID_ORDEM_PAGAMENTO\n"
    "   AND ID_ORDEM_PAGAMENTO_ITEM <> :ID_ORDEM_PAGAMENTO_ITEM";
inline constexpr std::string_view kContratosDoItem =
    "SELECT COUNT(*) QUANTIDADE FROM ZUMAR_FIN.ORDEM_PAGAMENTO_CONTRATO\n"
    " WHERE ID_ORDEM_PAGAMENTO_ITEM = :ID_ORDEM_PAGAMENTO_ITEM";
inline constexpr std::string_view kContratosVinculados = R"(SELECT CC.DATA_CONTRATO,
       CC.CODIGO_BANCO,
       B.NOME DESCRICAO_BANCO,
       CC.NUMERO_CONTRATO,
       DECODE(CC.OPERACAO, 'P', 'Pronto', 'C', 'ACC', 'E', 'ACE', '') DESCRICAO_OPERACAO,
       OPC.VALOR_VINCULADO,
       CC.OBSERVACAO
  FROM ZUMAR_FIN.ORDEM_PAGAMENTO_CONTRATO OPC,
       ZUMAR_FIN.CONTRATO_CAMBIO CC,
       ZUMAR_FIN.BANCO B
 WHERE CC.ID_CONTRATO_CAMBIO = OPC.ID_CONTRATO_CAMBIO
   AND B.CODIGO_BANCO = CC.CODIGO_BANCO
   AND OPC.ID_ORDEM_PAGAMENTO_ITEM = :ID_ORDEM_PAGAMENTO_ITEM)";

// The settlement of an item's titles and its undoing. Neither commits: they
// run in the transaction that saves or deletes the item.
inline constexpr std::string_view kGeraLiquidacao =
    "BEGIN\n"
    "  zumar_fin.pkg_ordem_pagamento_item.gera_liquidacao_titulos(:id_ordem_pagamento_item,\n"
    "    :id_ordem_pagamento, :id_ordem_venda, :id_invoice, :codigo_empresa, :data_liquidacao,\n"
    "    :valor_liquidacao);\n"
    "END;";
inline constexpr std::string_view kExcluiLiquidacao =
    "BEGIN\n"
    "  zumar_fin.pkg_ordem_pagamento_item.exclui_liquidacao_titulos(:id_ordem_pagamento_item);\n"
    "END;";

// The bank histories of a movement, and with credit and debit species only.
inline constexpr std::string_view kPesquisaHistoricos =
    "/*PRG #8384*/\n"
    "SELECT HB.DESCRICAO \"Descrição\", HB.CODIGO_HISTORICO_BANCARIO \"Código\"\n"
    "  FROM ZUMAR_FIN.HISTORICO_BANCARIO HB";
inline constexpr std::string_view kPesquisaHistoricosCreditoDebito =
    "/*PRG #8384*/\n"
    "SELECT HB.DESCRICAO \"Descrição\", HB.CODIGO_HISTORICO_BANCARIO \"Código\"\n"
    "  FROM ZUMAR_FIN.HISTORICO_BANCARIO HB, ZUMAR_FIN.ESPECIE_MOVIMENTO EM\n"
    " WHERE EM.CODIGO_ESPECIE_MOVIMENTO = HB.CODIGO_ESPECIE_MOVIMENTO\n"
    "   AND EM.TIPO IN ('D', 'C')";
// A history (:CODIGO_HISTORICO) with its species' type.
inline constexpr std::string_view kHistorico =
    "SELECT HB.DESCRICAO, EM.TIPO,\n"
    "       DECODE(EM.TIPO, 'D', 'DEB', 'C', 'CRE', '') DESC_TIPO_ESPECIE\n"
    "  FROM ZUMAR_FIN.HISTORICO_BANCARIO HB, ZUMAR_FIN.ESPECIE_MOVIMENTO EM\n"
    " WHERE EM.CODIGO_ESPECIE_MOVIMENTO(+) = HB.CODIGO_ESPECIE_MOVIMENTO\n"
    "   AND HB.CODIGO_HISTORICO_BANCARIO = :CODIGO_HISTORICO";
// The ledger accounts of the head company (:CODIGO_EMPRESA).
inline constexpr std::string_view kPesquisaContasContabeis =
    "SELECT CONTA \"Conta Contábil\", DESCRICAO \"Descrição\", CLASSIFICACAO \"Classificação\"\n"
    "  FROM ZUMAR_FIS.CONTA_CONTABIL\n"
    " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA";
// A ledger account of the head company by its number (:CONTA, as text).
inline constexpr std::string_view kContaContabil =
    "SELECT CODIGO_CONTA_CONTABIL, DESCRICAO\n"
    "  FROM ZUMAR_FIS.CONTA_CONTABIL\n"
    " WHERE CONTA = :CONTA\n"
    "   AND CODIGO_EMPRESA = :CODIGO_EMPRESA";

}  // namespace zumar::ordens
