-- Items of payment orders: the settlement of receivables an item pays.

-- Undoes the item's settlement: its settlement rows go and the receivables
-- they settled lose their settlement date; the item row stays.
CREATE OR REPLACE FUNCTION "ZUMAR_FIN"."PKG_ORDEM_PAGAMENTO_ITEM__EXCLUI_LIQUIDACAO_TITULOS"(
  p_item numeric)
RETURNS void LANGUAGE plpgsql VOLATILE AS $$
DECLARE
  titulos numeric[];
BEGIN
  SELECT array_agg(DISTINCT "SEQUENCIAL_TITULO_RECEBER") INTO titulos
    FROM "ZUMAR_FIN"."LIQUIDACAO_TITULO_RECEBER" WHERE "ID_ORDEM_PAGAMENTO_ITEM" = p_item;
  DELETE FROM "ZUMAR_FIN"."LIQUIDACAO_TITULO_RECEBER" WHERE "ID_ORDEM_PAGAMENTO_ITEM" = p_item;
  UPDATE "ZUMAR_FIN"."TITULO_RECEBER" SET "DATA_BAIXA" = NULL
   WHERE "SEQUENCIAL_TITULO_RECEBER" = ANY (titulos);
END $$;

-- Settles the open receivables of the invoice (of the sales order when the
-- invoice is 0 or missing) in the company, oldest due date first, up to the
-- value; a receivable settled in full gets the day as its settlement date.
-- Running it again for the same item replaces the item's previous
-- settlement. A value larger than the open receivables leaves the rest
-- unsettled. Each receivable is locked before its open value is read, so two
-- items settling the same receivables at once settle them one after the
-- other and never beyond their value.
CREATE OR REPLACE FUNCTION "ZUMAR_FIN"."PKG_ORDEM_PAGAMENTO_ITEM__GERA_LIQUIDACAO_TITULOS"(
  p_item numeric, p_ordem numeric, p_ordem_venda numeric, p_invoice numeric, p_empresa numeric,
  p_data timestamp, p_valor numeric)
RETURNS void LANGUAGE plpgsql VOLATILE AS $$
DECLARE
  resto numeric := COALESCE(p_valor, 0);
  por_invoice boolean := COALESCE(p_invoice, 0) <> 0;
  titulo numeric;
  aberto numeric;
  liquidado numeric;
BEGIN
  IF p_item IS NULL OR p_data IS NULL THEN
    RAISE EXCEPTION 'Liquidação sem item ou sem data.';
  END IF;
  PERFORM "ZUMAR_FIN"."PKG_ORDEM_PAGAMENTO_ITEM__EXCLUI_LIQUIDACAO_TITULOS"(p_item);
  FOR titulo IN
    SELECT "SEQUENCIAL_TITULO_RECEBER" FROM "ZUMAR_FIN"."TITULO_RECEBER"
     WHERE "CODIGO_EMPRESA" = p_empresa
       AND CASE WHEN por_invoice THEN "ID_INVOICE" = p_invoice ELSE "ID_ORDEM_VENDA" = p_ordem_venda END
     ORDER BY "DATA_VENCIMENTO" NULLS FIRST, "SEQUENCIAL_TITULO_RECEBER"
       FOR UPDATE
  LOOP
    EXIT WHEN resto <= 0;
    aberto := COALESCE("ZUMAR_FIN"."PKG_TITULO_RECEBER__VALOR_ABERTO"(titulo, p_data), 0);
    CONTINUE WHEN aberto <= 0;
    liquidado := least(aberto, resto);
    INSERT INTO "ZUMAR_FIN"."LIQUIDACAO_TITULO_RECEBER"
           ("ID_ORDEM_PAGAMENTO_ITEM", "ID_ORDEM_PAGAMENTO", "SEQUENCIAL_TITULO_RECEBER",
            "DATA_LIQUIDACAO", "VALOR")
    VALUES (p_item, p_ordem, titulo, p_data, liquidado);
    IF liquidado >= aberto THEN
      UPDATE "ZUMAR_FIN"."TITULO_RECEBER" SET "DATA_BAIXA" = p_data
       WHERE "SEQUENCIAL_TITULO_RECEBER" = titulo;
    END IF;
    resto := "ZUMAR_FIN"."ARREDONDA_CENTAVOS"(resto - liquidado);
  END LOOP;
END $$;
