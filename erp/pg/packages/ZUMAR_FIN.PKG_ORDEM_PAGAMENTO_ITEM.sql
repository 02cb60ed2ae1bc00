-- Items of payment orders: the settlement of receivables an item pays.

-- What a settlement may still take of a receivable: its value less every
-- settlement by other items and every receipt, whatever their dates (an order
-- dated before another must not settle again what the other settled).
CREATE OR REPLACE FUNCTION "ZUMAR_FIN"."PKG_ORDEM_PAGAMENTO_ITEM__ABERTO_LIQUIDAR"(
  p_titulo numeric, p_item numeric)
RETURNS numeric LANGUAGE plpgsql STABLE AS $$
DECLARE
  valor numeric;
BEGIN
  SELECT COALESCE("VALOR", 0) INTO valor FROM "ZUMAR_FIN"."TITULO_RECEBER"
   WHERE "SEQUENCIAL_TITULO_RECEBER" = p_titulo;
  IF NOT FOUND THEN
    RETURN NULL;
  END IF;
  RETURN greatest("ZUMAR_FIN"."ARREDONDA_CENTAVOS"(valor
    - (SELECT COALESCE(SUM("VALOR"), 0) FROM "ZUMAR_FIN"."LIQUIDACAO_TITULO_RECEBER"
        WHERE "SEQUENCIAL_TITULO_RECEBER" = p_titulo AND "ID_ORDEM_PAGAMENTO_ITEM" <> p_item)
    - (SELECT COALESCE(SUM("VALOR"), 0) FROM "ZUMAR_FIN"."RECEBIMENTO_FATURA"
        WHERE "SEQUENCIAL_TITULO_RECEBER" = p_titulo)), 0);
END $$;

-- A receivable is settled exactly while its settlements and receipts cover
-- its value, on the day they reach it taken in date order.
CREATE OR REPLACE FUNCTION "ZUMAR_FIN"."PKG_ORDEM_PAGAMENTO_ITEM__ATUALIZA_DATA_BAIXA"(
  p_titulo numeric)
RETURNS void LANGUAGE plpgsql VOLATILE AS $$
DECLARE
  valor numeric;
  coberto numeric := 0;
  baixa timestamp;
  movimento record;
BEGIN
  SELECT COALESCE("VALOR", 0) INTO valor FROM "ZUMAR_FIN"."TITULO_RECEBER"
   WHERE "SEQUENCIAL_TITULO_RECEBER" = p_titulo;
  FOR movimento IN
    SELECT dia, quanto FROM (
      SELECT "DATA_LIQUIDACAO" AS dia, COALESCE("VALOR", 0) AS quanto
        FROM "ZUMAR_FIN"."LIQUIDACAO_TITULO_RECEBER" WHERE "SEQUENCIAL_TITULO_RECEBER" = p_titulo
      UNION ALL
      SELECT "DATA", COALESCE("VALOR", 0)
        FROM "ZUMAR_FIN"."RECEBIMENTO_FATURA" WHERE "SEQUENCIAL_TITULO_RECEBER" = p_titulo) m
     WHERE dia IS NOT NULL ORDER BY CAST(dia AS date)
  LOOP
    coberto := coberto + movimento.quanto;
    IF "ZUMAR_FIN"."ARREDONDA_CENTAVOS"(coberto) >= valor THEN
      baixa := movimento.dia;
      EXIT;
    END IF;
  END LOOP;
  UPDATE "ZUMAR_FIN"."TITULO_RECEBER" SET "DATA_BAIXA" = baixa
   WHERE "SEQUENCIAL_TITULO_RECEBER" = p_titulo;
END $$;

-- Undoes the item's settlement: its settlement rows go and the receivables
-- they settled keep a settlement date only while what is left covers them;
-- the item row stays.
CREATE OR REPLACE FUNCTION "ZUMAR_FIN"."PKG_ORDEM_PAGAMENTO_ITEM__EXCLUI_LIQUIDACAO_TITULOS"(
  p_item numeric)
RETURNS void LANGUAGE plpgsql VOLATILE AS $$
DECLARE
  titulo numeric;
BEGIN
  FOR titulo IN
    DELETE FROM "ZUMAR_FIN"."LIQUIDACAO_TITULO_RECEBER" WHERE "ID_ORDEM_PAGAMENTO_ITEM" = p_item
    RETURNING "SEQUENCIAL_TITULO_RECEBER"
  LOOP
    PERFORM "ZUMAR_FIN"."PKG_ORDEM_PAGAMENTO_ITEM__ATUALIZA_DATA_BAIXA"(titulo);
  END LOOP;
END $$;

-- A currency as the screens write it: "US$ - DÓLAR AMERICANO".
CREATE OR REPLACE FUNCTION "ZUMAR_FIN"."PKG_ORDEM_PAGAMENTO_ITEM__MOEDA"(p_indice numeric)
RETURNS text LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN p_indice IS NULL THEN 'sem moeda'
              ELSE COALESCE((SELECT "CIFRA" || ' - ' || "DESCRICAO" FROM "ZUMAR_FIN"."INDICE"
                              WHERE "CODIGO_INDICE" = p_indice), p_indice::text) END
$$;

-- Settles the open receivables of the invoice (of the sales order when the
-- invoice is 0 or missing) in the company, oldest due date first, up to the
-- value, which is in the order's currency. Each receivable is settled in its
-- own currency: one in the order's at face value; one in the national
-- currency (or in none) at the rate its value was made with, else at the
-- order's currency rate of the day; one still open in a third currency
-- refuses the item, naming the currencies.
-- Running it again for the same item replaces the item's previous
-- settlement. A value larger than the open receivables leaves the rest
-- unsettled; without a rate the call fails and nothing is written. Each
-- receivable is locked before its open value is read, so two items settling
-- the same receivables at once settle them one after the other and never
-- beyond their value.
CREATE OR REPLACE FUNCTION "ZUMAR_FIN"."PKG_ORDEM_PAGAMENTO_ITEM__GERA_LIQUIDACAO_TITULOS"(
  p_item numeric, p_ordem numeric, p_ordem_venda numeric, p_invoice numeric, p_empresa numeric,
  p_data timestamp, p_valor numeric)
RETURNS void LANGUAGE plpgsql VOLATILE AS $$
DECLARE
  resto numeric := "ZUMAR_FIN"."ARREDONDA_CENTAVOS"(COALESCE(p_valor, 0));
  por_invoice boolean := COALESCE(p_invoice, 0) <> 0;
  moeda numeric;
  nacional numeric;
  cotacao_dia numeric;
  taxa numeric;
  titulo record;
  aberto numeric;
  maximo numeric;
  liquidado numeric;
BEGIN
  IF p_item IS NULL OR p_data IS NULL THEN
    RAISE EXCEPTION 'Liquidação sem item ou sem data.';
  END IF;
  SELECT "CODIGO_INDICE" INTO moeda FROM "ZUMAR_FIN"."ORDEM_PAGAMENTO"
   WHERE "ID_ORDEM_PAGAMENTO" = p_ordem;
  SELECT "MOEDA_NACIONAL" INTO nacional FROM "ZUMAR"."CONFIG_ZUMAR" LIMIT 1;
  PERFORM "ZUMAR_FIN"."PKG_ORDEM_PAGAMENTO_ITEM__EXCLUI_LIQUIDACAO_TITULOS"(p_item);
  FOR titulo IN
    SELECT "SEQUENCIAL_TITULO_RECEBER" AS chave, "CODIGO_INDICE" AS indice,
           COALESCE("VALOR_FECHAMENTO_CAMBIO", 0) AS fechamento
      FROM "ZUMAR_FIN"."TITULO_RECEBER"
     WHERE "CODIGO_EMPRESA" = p_empresa
       AND CASE WHEN por_invoice THEN "ID_INVOICE" = p_invoice ELSE "ID_ORDEM_VENDA" = p_ordem_venda END
     ORDER BY "DATA_VENCIMENTO" NULLS FIRST, "SEQUENCIAL_TITULO_RECEBER"
       FOR UPDATE
  LOOP
    EXIT WHEN resto <= 0;
    aberto := COALESCE("ZUMAR_FIN"."PKG_ORDEM_PAGAMENTO_ITEM__ABERTO_LIQUIDAR"(titulo.chave, p_item), 0);
    CONTINUE WHEN aberto <= 0;
    IF titulo.indice = moeda THEN
      taxa := 1;
    ELSIF titulo.indice IS NOT NULL AND titulo.indice IS DISTINCT FROM nacional THEN
      RAISE EXCEPTION 'ORA-20002: Operação não permitida! O Título a Receber % está em %, moeda diferente da Ordem de Pagamento (%) e da moeda nacional (%): não há como liquidá-lo. Por favor verifique!',
        COALESCE((SELECT "NUMERO_TITULO" FROM "ZUMAR_FIN"."TITULO_RECEBER"
                   WHERE "SEQUENCIAL_TITULO_RECEBER" = titulo.chave), titulo.chave::text),
        "ZUMAR_FIN"."PKG_ORDEM_PAGAMENTO_ITEM__MOEDA"(titulo.indice),
        "ZUMAR_FIN"."PKG_ORDEM_PAGAMENTO_ITEM__MOEDA"(moeda),
        "ZUMAR_FIN"."PKG_ORDEM_PAGAMENTO_ITEM__MOEDA"(nacional);
    ELSIF titulo.fechamento > 0 THEN
      taxa := titulo.fechamento;
    ELSE
      IF cotacao_dia IS NULL THEN
        cotacao_dia := "ZUMAR_FIN"."VALOR_INDICE"(moeda, p_data);
        IF cotacao_dia IS NULL OR cotacao_dia <= 0 THEN
          RAISE EXCEPTION 'ORA-20001: Não há cotação da moeda da Ordem de Pagamento na data da liquidação.';
        END IF;
      END IF;
      taxa := cotacao_dia;
    END IF;
    maximo := "ZUMAR_FIN"."ARREDONDA_CENTAVOS"(resto * taxa);
    EXIT WHEN maximo <= 0;
    IF maximo >= aberto THEN
      liquidado := aberto;
      resto := "ZUMAR_FIN"."ARREDONDA_CENTAVOS"(resto - "ZUMAR_FIN"."ARREDONDA_CENTAVOS"(aberto / taxa));
    ELSE
      liquidado := maximo;
      resto := 0;
    END IF;
    INSERT INTO "ZUMAR_FIN"."LIQUIDACAO_TITULO_RECEBER"
           ("ID_ORDEM_PAGAMENTO_ITEM", "ID_ORDEM_PAGAMENTO", "SEQUENCIAL_TITULO_RECEBER",
            "DATA_LIQUIDACAO", "VALOR")
    VALUES (p_item, p_ordem, titulo.chave, p_data, liquidado);
    PERFORM "ZUMAR_FIN"."PKG_ORDEM_PAGAMENTO_ITEM__ATUALIZA_DATA_BAIXA"(titulo.chave);
  END LOOP;
END $$;
