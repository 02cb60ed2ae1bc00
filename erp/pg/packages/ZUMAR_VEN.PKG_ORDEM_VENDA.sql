-- ZUMAR_VEN.PKG_ORDEM_VENDA.VALIDA_PRE_PAGTO_FATURAMENTO(ordem): the
-- pre-payment billing control of the sales order's company; 0 when unset.

CREATE OR REPLACE FUNCTION "ZUMAR_VEN"."PKG_ORDEM_VENDA__VALIDA_PRE_PAGTO_FATURAMENTO"(
  p_ordem_venda numeric) RETURNS numeric LANGUAGE plpgsql STABLE AS $$
BEGIN
  RETURN COALESCE((SELECT p."VALIDA_PRE_PAGTO_FATURAMENTO"
                   FROM "ZUMAR_VEN"."ORDEM_VENDA" o, "ZUMAR_VEN"."PARAMETRO_EXPORTACAO" p
                   WHERE o."ID_ORDEM_VENDA" = p_ordem_venda
                     AND p."CODIGO_EMPRESA" = o."CODIGO_EMPRESA"
                   LIMIT 1), 0);
END $$;
