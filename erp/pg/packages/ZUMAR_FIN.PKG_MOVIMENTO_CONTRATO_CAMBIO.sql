-- Links of exchange contracts to export invoices: the balances left on
-- contracts and invoices. A link's day is its movement date, else the day it
-- was created.

-- The invoice's value less its links other than `p_movimento`: only those up
-- to the day and of contracts of that operation, when given. NULL for an
-- unknown invoice.
CREATE OR REPLACE FUNCTION "ZUMAR_FIN"."PKG_MOVIMENTO_CONTRATO_CAMBIO__RETORNA_SALDO_INVOICE"(
  p_movimento numeric, p_invoice numeric, p_data timestamp DEFAULT NULL,
  p_operacao text DEFAULT NULL)
RETURNS numeric LANGUAGE plpgsql STABLE AS $$
DECLARE
  total numeric;
BEGIN
  SELECT COALESCE("VALOR", 0) INTO total FROM "ZUMAR_VEN"."INVOICE" WHERE "ID_INVOICE" = p_invoice;
  IF NOT FOUND THEN
    RETURN NULL;
  END IF;
  RETURN "ZUMAR_FIN"."ARREDONDA_CENTAVOS"(total - (
    SELECT COALESCE(SUM(M."VALOR"), 0)
      FROM "ZUMAR_FIN"."MOVIMENTO_CONTRATO_CAMBIO" M
      JOIN "ZUMAR_FIN"."CONTRATO_CAMBIO" C ON C."ID_CONTRATO_CAMBIO" = M."ID_CONTRATO_CAMBIO"
     WHERE M."ID_INVOICE" = p_invoice
       AND M."ID_MOVIMENTO_CONTRATO_CAMBIO" <> COALESCE(p_movimento, -1)
       AND (p_data IS NULL
            OR CAST(COALESCE(M."DATA_MOVIMENTO", M."DATA_CRIACAO") AS date) <= CAST(p_data AS date))
       AND (NULLIF(p_operacao, '') IS NULL OR C."OPERACAO" = p_operacao)));
END $$;

-- The invoice's balance still open to financing by contracts on that day,
-- whatever their operation (a link is only accepted while this is above zero,
-- so no contract kind may take an invoice beyond its value).
CREATE OR REPLACE FUNCTION "ZUMAR_FIN"."PKG_MOVIMENTO_CONTRATO_CAMBIO__RETORNA_SALDO_INVOICE_FINANC"(
  p_movimento numeric, p_invoice numeric, p_data timestamp DEFAULT NULL)
RETURNS numeric LANGUAGE plpgsql STABLE AS $$
BEGIN
  RETURN "ZUMAR_FIN"."PKG_MOVIMENTO_CONTRATO_CAMBIO__RETORNA_SALDO_INVOICE"(
      p_movimento, p_invoice, p_data, NULL);
END $$;

-- The invoice's balance left for this link.
CREATE OR REPLACE FUNCTION "ZUMAR_FIN"."PKG_MOVIMENTO_CONTRATO_CAMBIO__RETORNA_SALDO_APLICACAO"(
  p_invoice numeric, p_movimento numeric)
RETURNS numeric LANGUAGE plpgsql STABLE AS $$
BEGIN
  RETURN "ZUMAR_FIN"."PKG_MOVIMENTO_CONTRATO_CAMBIO__RETORNA_SALDO_INVOICE"(
      p_movimento, p_invoice, NULL, NULL);
END $$;

-- The contract's value not yet linked to invoices by links other than this
-- one. NULL for an unknown contract.
CREATE OR REPLACE FUNCTION "ZUMAR_FIN"."PKG_MOVIMENTO_CONTRATO_CAMBIO__RETORNA_SALDO_CONTRATO"(
  p_movimento numeric, p_contrato numeric)
RETURNS numeric LANGUAGE plpgsql STABLE AS $$
DECLARE
  total numeric;
BEGIN
  SELECT COALESCE("VALOR_TOTAL", 0) INTO total FROM "ZUMAR_FIN"."CONTRATO_CAMBIO"
   WHERE "ID_CONTRATO_CAMBIO" = p_contrato;
  IF NOT FOUND THEN
    RETURN NULL;
  END IF;
  RETURN "ZUMAR_FIN"."ARREDONDA_CENTAVOS"(total - (
    SELECT COALESCE(SUM("VALOR"), 0) FROM "ZUMAR_FIN"."MOVIMENTO_CONTRATO_CAMBIO"
     WHERE "ID_CONTRATO_CAMBIO" = p_contrato
       AND "ID_MOVIMENTO_CONTRATO_CAMBIO" <> COALESCE(p_movimento, -1)));
END $$;
