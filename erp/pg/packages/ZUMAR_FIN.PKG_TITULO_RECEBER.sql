-- Receivables.

-- The receivable's value less what was received up to the day (the server's
-- today without one): settlements and invoice receipts; never below zero.
-- NULL for an unknown receivable.
CREATE OR REPLACE FUNCTION "ZUMAR_FIN"."PKG_TITULO_RECEBER__VALOR_ABERTO"(
  p_titulo numeric, p_data timestamp DEFAULT NULL)
RETURNS numeric LANGUAGE plpgsql STABLE AS $$
DECLARE
  dia date := COALESCE(CAST(p_data AS date), CAST(public.ora_sysdate() AS date));
  valor numeric;
BEGIN
  SELECT COALESCE("VALOR", 0) INTO valor FROM "ZUMAR_FIN"."TITULO_RECEBER"
   WHERE "SEQUENCIAL_TITULO_RECEBER" = p_titulo;
  IF NOT FOUND THEN
    RETURN NULL;
  END IF;
  RETURN greatest("ZUMAR_FIN"."ARREDONDA_CENTAVOS"(valor
    - (SELECT COALESCE(SUM("VALOR"), 0) FROM "ZUMAR_FIN"."LIQUIDACAO_TITULO_RECEBER"
        WHERE "SEQUENCIAL_TITULO_RECEBER" = p_titulo AND CAST("DATA_LIQUIDACAO" AS date) <= dia)
    - (SELECT COALESCE(SUM("VALOR"), 0) FROM "ZUMAR_FIN"."RECEBIMENTO_FATURA"
        WHERE "SEQUENCIAL_TITULO_RECEBER" = p_titulo AND CAST("DATA" AS date) <= dia)), 0);
END $$;
