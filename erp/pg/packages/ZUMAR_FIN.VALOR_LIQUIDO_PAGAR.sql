-- Net value of a payable on a receipt: what was paid, or what is due on the
-- server's today when nothing was paid yet.
CREATE OR REPLACE FUNCTION "ZUMAR_FIN"."VALOR_LIQUIDO_PAGAR"(p_titulo numeric) RETURNS numeric
LANGUAGE plpgsql STABLE AS $$
DECLARE
  pago numeric := "ZUMAR_FIN"."PKG_TITULO_PAGAR__VALOR_PAGO"(p_titulo);
BEGIN
  IF pago IS NULL OR pago > 0 THEN
    RETURN pago;
  END IF;
  RETURN "ZUMAR_FIN"."PKG_TITULO_PAGAR__VALOR_ATUALIZADO"(p_titulo, NULL);
END $$;
