#pragma once
// The block the print exports run to stamp the lots of the selected orders
// with the printed document: a FOR loop over a five-table join, an UPDATE
// with two binds. The translator's tests and the engines' tests run this same
// text on the same small set of lots (orders 10 and 12 selected; lots 1 and 4
// match their company's inspection number).

namespace zumar::oracle::testing {

inline constexpr const char* kStampingBlock =
    "BEGIN\n"
    "FOR REG IN (SELECT LE.ID_LOTE_ENTRADA\n"
    "FROM ZUMAR_FIS.EMPRESA E, ZUMAR_VEN.PEDIDO P, ZUMAR_VEN.ITEM_PEDIDO IP, "
    "ZUMAR_VEN.ITEM_PEDIDO_LOTE IPL, ZUMAR_PCP.LOTE_ENTRADA LE\n"
    "WHERE E.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"
    "AND P.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO\n"
    "AND IP.SEQUENCIAL_ITEM_PEDIDO = IPL.SEQUENCIAL_ITEM_PEDIDO\n"
    "AND IPL.ID_ITEM_PEDIDO_LOTE = LE.ID_ITEM_PEDIDO_LOTE\n"
    "AND TO_CHAR(E.SIF) = LE.CODIGO_SIF\n"
    "AND IP.SEQUENCIAL_PEDIDO IN (select numero from zumar.clausula_in where chave = 0))\n"
    "LOOP\n"
    "UPDATE ZUMAR_PCP.LOTE_ENTRADA SET TIPO_DOCUMENTO = :TIPO_DOCUMENTO, NUMERO_DOCUMENTO = "
    ":NUMERO_DOCUMENTO WHERE ID_LOTE_ENTRADA = REG.ID_LOTE_ENTRADA;\n"
    "END LOOP;\n"
    "END;";

}  // namespace zumar::oracle::testing
