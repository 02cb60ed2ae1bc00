-- ZUMAR_MAT.PKG_NOTA_ENTRADA_CUSTO.GERA_CUSTO_TITULO_PAGAR(note, title[, due
-- date]): the title's distribution follows the cost of its entry note, split
-- by ZUMAR_GER.PKG_TABELA_RATEIO_ITEM's writer; the lines are marked automatic
-- ('A'). A note without cost leaves the title without lines.

CREATE OR REPLACE FUNCTION "ZUMAR_MAT"."PKG_NOTA_ENTRADA_CUSTO__GERA_CUSTO_TITULO_PAGAR"(
  p_nota_entrada numeric, p_titulo numeric, p_vencimento timestamp DEFAULT NULL)
RETURNS void LANGUAGE plpgsql AS $$
DECLARE
  v_empenhos numeric[];
  v_objetos numeric[];
  v_pesos numeric[];
BEGIN
  SELECT array_agg("CODIGO_EMPENHO" ORDER BY "ID_NOTA_ENTRADA_CUSTO"),
         array_agg("CODIGO_OBJETO_CUSTO" ORDER BY "ID_NOTA_ENTRADA_CUSTO"),
         array_agg(COALESCE("VALOR", 0) ORDER BY "ID_NOTA_ENTRADA_CUSTO")
    INTO v_empenhos, v_objetos, v_pesos
  FROM "ZUMAR_MAT"."NOTA_ENTRADA_CUSTO" WHERE "SEQUENCIAL_NOTA_ENTRADA" = p_nota_entrada;
  PERFORM "ZUMAR_GER"."PKG_TABELA_RATEIO_ITEM__GRAVA_LINHAS_CUSTO"(
    p_titulo, v_empenhos, v_objetos, v_pesos, 'A');
END $$;
