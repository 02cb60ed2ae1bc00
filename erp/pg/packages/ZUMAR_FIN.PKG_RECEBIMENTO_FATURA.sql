-- Receipts of export invoices.

-- The amount of an invoice receipt in the contract's currency.
CREATE OR REPLACE FUNCTION "ZUMAR_FIN"."PKG_RECEBIMENTO_FATURA__VALOR_RECEBIMENTO_MOEDA"(
  p_recebimento numeric)
RETURNS numeric LANGUAGE plpgsql STABLE AS $$
DECLARE
  valor numeric;
BEGIN
  SELECT "VALOR_MOEDA" INTO valor FROM "ZUMAR_FIN"."RECEBIMENTO_FATURA"
   WHERE "ID_RECEBIMENTO_FATURA" = p_recebimento;
  RETURN trim_scale(valor);
END $$;
