-- Payables: the open, settled, paid and updated values of a payable, the
-- release of short due dates and the texts of the payment receipt.

-- The settled amount up to a day (everything without a day): title payments,
-- invoice payments and payments with an advance, less reversed payments. With
-- an index other than the payable's currency, converted at that index's rate
-- of the day (of the server's today without a day); NULL without a rate.
CREATE OR REPLACE FUNCTION "ZUMAR_FIN"."PKG_TITULO_PAGAR__VALOR_LIQUIDADO"(
  p_titulo numeric, p_data timestamp DEFAULT NULL, p_indice numeric DEFAULT NULL)
RETURNS numeric LANGUAGE plpgsql STABLE AS $$
DECLARE
  limite date := COALESCE(CAST(p_data AS date), DATE '9999-12-31');
  indice_titulo numeric;
  liquidado numeric;
  de numeric;
  para numeric;
  dia timestamp;
BEGIN
  IF p_titulo IS NULL THEN
    RETURN NULL;
  END IF;
  SELECT "CODIGO_INDICE" INTO indice_titulo FROM "ZUMAR_FIN"."TITULO_PAGAR"
   WHERE "SEQUENCIAL_TITULO_PAGAR" = p_titulo;
  IF NOT FOUND THEN
    RETURN NULL;
  END IF;
  liquidado :=
      (SELECT COALESCE(SUM("VALOR"), 0) FROM "ZUMAR_FIN"."PAGAMENTO_TITULO"
        WHERE "SEQUENCIAL_TITULO_PAGAR" = p_titulo AND CAST("DATA_PAGAMENTO" AS date) <= limite)
    + (SELECT COALESCE(SUM("VALOR"), 0) FROM "ZUMAR_FIN"."PAGAMENTO_FATURA"
        WHERE "SEQUENCIAL_TITULO_PAGAR" = p_titulo AND CAST("DATA" AS date) <= limite)
    + (SELECT COALESCE(SUM("VALOR"), 0) FROM "ZUMAR_FIN"."PAGAMENTO_TIT_COM_ADIANTAMENTO"
        WHERE "SEQUENCIAL_TITULO_PAGAR" = p_titulo AND CAST("DATA" AS date) <= limite)
    - (SELECT COALESCE(SUM(T."VALOR"), 0)
         FROM "ZUMAR_FIN"."ESTORNO_PAGAMENTO_TITULO" T
         JOIN "ZUMAR_FIN"."ESTORNO_PAGAMENTO" E ON E."ID_ESTORNO_PAGAMENTO" = T."ID_ESTORNO_PAGAMENTO"
        WHERE T."SEQUENCIAL_TITULO_PAGAR" = p_titulo AND CAST(E."DATA" AS date) <= limite);
  IF p_indice IS NOT NULL AND indice_titulo IS NOT NULL AND p_indice <> indice_titulo THEN
    dia := COALESCE(p_data, date_trunc('day', public.ora_sysdate()));
    de := "ZUMAR_FIN"."VALOR_INDICE"(indice_titulo, dia);
    para := "ZUMAR_FIN"."VALOR_INDICE"(p_indice, dia);
    IF de IS NULL OR para IS NULL OR para = 0 THEN
      RETURN NULL;
    END IF;
    liquidado := liquidado * de / para;
  END IF;
  RETURN "ZUMAR_FIN"."ARREDONDA_CENTAVOS"(liquidado);
END $$;

-- The value less the rebate and what was settled up to the day (everything
-- without a day); never below zero. NULL for an unknown payable.
CREATE OR REPLACE FUNCTION "ZUMAR_FIN"."PKG_TITULO_PAGAR__VALOR_ABERTO"(
  p_titulo numeric, p_data timestamp DEFAULT NULL)
RETURNS numeric LANGUAGE plpgsql STABLE AS $$
DECLARE
  valor numeric;
  abatimento numeric;
BEGIN
  IF p_titulo IS NULL THEN
    RETURN NULL;
  END IF;
  SELECT COALESCE("VALOR", 0), COALESCE("ABATIMENTO", 0) INTO valor, abatimento
    FROM "ZUMAR_FIN"."TITULO_PAGAR" WHERE "SEQUENCIAL_TITULO_PAGAR" = p_titulo;
  IF NOT FOUND THEN
    RETURN NULL;
  END IF;
  RETURN greatest("ZUMAR_FIN"."ARREDONDA_CENTAVOS"(
                      valor - abatimento
                      - "ZUMAR_FIN"."PKG_TITULO_PAGAR__VALOR_LIQUIDADO"(p_titulo, p_data)), 0);
END $$;

-- The open value on a day (the server's today without one) with the
-- payable's charges: fine and daily interest when the day is after the
-- original due date, the fixed interest, less the discount up to its limit
-- date and the daily discount before the due date, plus the bank-slip fee.
-- Rounded to cents; 0 for a payable with nothing open.
CREATE OR REPLACE FUNCTION "ZUMAR_FIN"."PKG_TITULO_PAGAR__VALOR_ATUALIZADO"(
  p_titulo numeric, p_data timestamp DEFAULT NULL)
RETURNS numeric LANGUAGE plpgsql STABLE AS $$
DECLARE
  dia date := COALESCE(CAST(p_data AS date), CAST(public.ora_sysdate() AS date));
  t record;
  aberto numeric;
  total numeric;
  vencimento date;
  atraso integer;
BEGIN
  IF p_titulo IS NULL THEN
    RETURN NULL;
  END IF;
  SELECT COALESCE("VALOR", 0) AS valor, COALESCE("MULTA", 0) AS multa,
         COALESCE("MORA_DIARIA", 0) AS mora_diaria, COALESCE("VALOR_JUROS", 0) AS valor_juros,
         COALESCE("DESCONTO", 0) AS desconto, COALESCE("DESCONTO_DIARIO", 0) AS desconto_diario,
         COALESCE("TAXA_BOLETO", 0) AS taxa_boleto, "TIPO_DESCONTO" AS tipo_desconto,
         CAST("DATA_DESCONTO" AS date) AS data_desconto,
         CAST(COALESCE("DATA_VENCIMENTO_ORIGINAL", "DATA_VENCIMENTO") AS date) AS vencimento
    INTO t FROM "ZUMAR_FIN"."TITULO_PAGAR" WHERE "SEQUENCIAL_TITULO_PAGAR" = p_titulo;
  IF NOT FOUND THEN
    RETURN NULL;
  END IF;
  aberto := "ZUMAR_FIN"."PKG_TITULO_PAGAR__VALOR_ABERTO"(p_titulo, dia);
  IF aberto <= 0 THEN
    RETURN 0;
  END IF;
  total := aberto + greatest(t.valor_juros, 0);
  IF t.vencimento IS NOT NULL THEN
    atraso := dia - t.vencimento;
    IF atraso > 0 THEN
      total := total + greatest(t.multa, 0) + atraso * greatest(t.mora_diaria, 0);
    ELSIF atraso < 0 AND t.desconto_diario > 0 THEN
      total := total - t.desconto_diario * (-atraso);
    END IF;
  END IF;
  IF t.desconto > 0 AND t.data_desconto IS NOT NULL AND t.data_desconto >= dia THEN
    IF t.tipo_desconto IN ('%', 'P') THEN
      total := total - t.desconto / 100 * t.valor;
    ELSE
      total := total - t.desconto;
    END IF;
  END IF;
  RETURN "ZUMAR_FIN"."ARREDONDA_CENTAVOS"(total + t.taxa_boleto);
END $$;

-- What was actually paid for the payable (net of the interest, fines and
-- discounts of each payment), less reversed payments. NULL for an unknown payable.
CREATE OR REPLACE FUNCTION "ZUMAR_FIN"."PKG_TITULO_PAGAR__VALOR_PAGO"(p_titulo numeric)
RETURNS numeric LANGUAGE plpgsql STABLE AS $$
BEGIN
  IF p_titulo IS NULL OR NOT EXISTS (SELECT 1 FROM "ZUMAR_FIN"."TITULO_PAGAR"
                                      WHERE "SEQUENCIAL_TITULO_PAGAR" = p_titulo) THEN
    RETURN NULL;
  END IF;
  RETURN "ZUMAR_FIN"."ARREDONDA_CENTAVOS"(
      (SELECT COALESCE(SUM(COALESCE("VALOR_LIQUIDO", "VALOR")), 0) FROM "ZUMAR_FIN"."PAGAMENTO_TITULO"
        WHERE "SEQUENCIAL_TITULO_PAGAR" = p_titulo)
    + (SELECT COALESCE(SUM(COALESCE("VALOR_LIQUIDO", "VALOR")), 0) FROM "ZUMAR_FIN"."PAGAMENTO_FATURA"
        WHERE "SEQUENCIAL_TITULO_PAGAR" = p_titulo)
    + (SELECT COALESCE(SUM("VALOR"), 0) FROM "ZUMAR_FIN"."PAGAMENTO_TIT_COM_ADIANTAMENTO"
        WHERE "SEQUENCIAL_TITULO_PAGAR" = p_titulo)
    - (SELECT COALESCE(SUM(COALESCE("VALOR_LIQUIDO", "VALOR")), 0)
         FROM "ZUMAR_FIN"."ESTORNO_PAGAMENTO_TITULO" WHERE "SEQUENCIAL_TITULO_PAGAR" = p_titulo));
END $$;

-- 1 when a release of the short due date was registered for this company,
-- supplier, title number, user (case and outer blanks aside) and due date
-- (its time aside); else 0.
CREATE OR REPLACE FUNCTION "ZUMAR_FIN"."PKG_TITULO_PAGAR__LIBERACAOVENCIMENTOPAGAR"(
  p_empresa numeric, p_fornecedor numeric, p_numero_titulo text, p_usuario text,
  p_vencimento timestamp)
RETURNS numeric LANGUAGE plpgsql STABLE AS $$
BEGIN
  IF EXISTS (SELECT 1 FROM "ZUMAR_FIN"."LIBERACAO_VENCIMENTO_PAGAR"
              WHERE "CODIGO_EMPRESA" = p_empresa AND "CODIGO_FORNECEDOR" = p_fornecedor
                AND "NUMERO_TITULO" = p_numero_titulo
                AND upper(btrim("USUARIO_LIBERADO")) = upper(btrim(p_usuario))
                AND CAST("DATA_VENCIMENTO" AS date) = CAST(p_vencimento AS date)) THEN
    RETURN 1;
  END IF;
  RETURN 0;
END $$;

-- The receipt texts: one column of the selected payables (the IN-list of key
-- 0) the receipt pays, in due-date order (undated first), joined by a
-- separator; dates as dd/mm/yyyy. NULL when nothing is left. A receipt pays
-- one payee (a client when the payable has one, else its supplier: the two
-- are numbered apart, so the kind 'C' or 'F' goes with the code) on behalf of
-- one company and in one currency; an argument left null does not narrow.
-- Only a payable with a payment that still stands (a title payment not
-- wholly reversed, or an invoice payment) is paid by the receipt; given a
-- day, only one with a title payment of that day that still stands.
DROP FUNCTION IF EXISTS "ZUMAR_FIN"."PKG_TITULO_PAGAR__CONCATENA_NUMERO_TITULO"(numeric, timestamp);
DROP FUNCTION IF EXISTS "ZUMAR_FIN"."PKG_TITULO_PAGAR__CONCATENA_DATA_EMISSAO"(numeric, timestamp);
DROP FUNCTION IF EXISTS "ZUMAR_FIN"."PKG_TITULO_PAGAR__CONCATENA_DATA_VENCIMENTO"(numeric, timestamp);
DROP FUNCTION IF EXISTS "ZUMAR_FIN"."PKG_TITULO_PAGAR__CONCATENA_OBS_TITULO_RECIBO"(numeric, timestamp);
DROP FUNCTION IF EXISTS "ZUMAR_FIN"."PKG_TITULO_PAGAR__CONCATENA_TEXTO"(numeric, timestamp, text, text);

CREATE OR REPLACE FUNCTION "ZUMAR_FIN"."PKG_TITULO_PAGAR__CONCATENA_TEXTO"(
  p_fornecedor numeric, p_data timestamp, p_tipo text, p_empresa numeric, p_indice numeric,
  p_coluna text, p_separador text)
RETURNS text LANGUAGE plpgsql STABLE AS $$
DECLARE
  texto text;
BEGIN
  SELECT string_agg(item, p_separador ORDER BY vencimento NULLS FIRST, sequencial) INTO texto
    FROM (SELECT NULLIF(CASE p_coluna
                          WHEN 'NUMERO_TITULO' THEN T."NUMERO_TITULO"
                          WHEN 'DATA_EMISSAO' THEN to_char(T."DATA_EMISSAO", 'DD/MM/YYYY')
                          WHEN 'DATA_VENCIMENTO' THEN to_char(T."DATA_VENCIMENTO", 'DD/MM/YYYY')
                          WHEN 'OBSERVACAO' THEN T."OBSERVACAO" END, '') AS item,
                 T."DATA_VENCIMENTO" AS vencimento, T."SEQUENCIAL_TITULO_PAGAR" AS sequencial
            FROM "ZUMAR_FIN"."TITULO_PAGAR" T
           WHERE T."SEQUENCIAL_TITULO_PAGAR" IN
                 (SELECT "NUMERO" FROM "ZUMAR"."CLAUSULA_IN" WHERE "CHAVE" = 0)
             AND COALESCE(T."CODIGO_CLIENTE", T."CODIGO_FORNECEDOR") = p_fornecedor
             AND (p_tipo IS NULL
                  OR p_tipo = CASE WHEN T."CODIGO_CLIENTE" IS NULL THEN 'F' ELSE 'C' END)
             AND (p_empresa IS NULL OR T."CODIGO_EMPRESA" = p_empresa)
             AND (p_indice IS NULL OR T."CODIGO_INDICE" = p_indice)
             AND (EXISTS (
                   SELECT 1 FROM "ZUMAR_FIN"."PAGAMENTO_TITULO" P
                    WHERE P."SEQUENCIAL_TITULO_PAGAR" = T."SEQUENCIAL_TITULO_PAGAR"
                      AND (p_data IS NULL OR CAST(P."DATA_PAGAMENTO" AS date) = CAST(p_data AS date))
                      AND COALESCE(P."VALOR_LIQUIDO", P."VALOR") >
                          (SELECT COALESCE(SUM(COALESCE(E."VALOR_LIQUIDO", E."VALOR")), 0)
                             FROM "ZUMAR_FIN"."ESTORNO_PAGAMENTO_TITULO" E
                            WHERE E."SEQUENCIAL_PAGAMENTO_TITULO" =
                                  P."SEQUENCIAL_PAGAMENTO_TITULO"))
                  OR (p_data IS NULL AND EXISTS (
                   SELECT 1 FROM "ZUMAR_FIN"."PAGAMENTO_FATURA" F
                    WHERE F."SEQUENCIAL_TITULO_PAGAR" = T."SEQUENCIAL_TITULO_PAGAR")))) itens
   WHERE item IS NOT NULL;
  RETURN NULLIF(texto, '');
END $$;

CREATE OR REPLACE FUNCTION "ZUMAR_FIN"."PKG_TITULO_PAGAR__CONCATENA_NUMERO_TITULO"(
  p_fornecedor numeric, p_data timestamp DEFAULT NULL, p_tipo text DEFAULT NULL,
  p_empresa numeric DEFAULT NULL, p_indice numeric DEFAULT NULL)
RETURNS text LANGUAGE plpgsql STABLE AS $$
BEGIN
  RETURN "ZUMAR_FIN"."PKG_TITULO_PAGAR__CONCATENA_TEXTO"(p_fornecedor, p_data, p_tipo, p_empresa,
                                                         p_indice, 'NUMERO_TITULO', ', ');
END $$;

CREATE OR REPLACE FUNCTION "ZUMAR_FIN"."PKG_TITULO_PAGAR__CONCATENA_DATA_EMISSAO"(
  p_fornecedor numeric, p_data timestamp DEFAULT NULL, p_tipo text DEFAULT NULL,
  p_empresa numeric DEFAULT NULL, p_indice numeric DEFAULT NULL)
RETURNS text LANGUAGE plpgsql STABLE AS $$
BEGIN
  RETURN "ZUMAR_FIN"."PKG_TITULO_PAGAR__CONCATENA_TEXTO"(p_fornecedor, p_data, p_tipo, p_empresa,
                                                         p_indice, 'DATA_EMISSAO', ', ');
END $$;

CREATE OR REPLACE FUNCTION "ZUMAR_FIN"."PKG_TITULO_PAGAR__CONCATENA_DATA_VENCIMENTO"(
  p_fornecedor numeric, p_data timestamp DEFAULT NULL, p_tipo text DEFAULT NULL,
  p_empresa numeric DEFAULT NULL, p_indice numeric DEFAULT NULL)
RETURNS text LANGUAGE plpgsql STABLE AS $$
BEGIN
  RETURN "ZUMAR_FIN"."PKG_TITULO_PAGAR__CONCATENA_TEXTO"(p_fornecedor, p_data, p_tipo, p_empresa,
                                                         p_indice, 'DATA_VENCIMENTO', ', ');
END $$;

CREATE OR REPLACE FUNCTION "ZUMAR_FIN"."PKG_TITULO_PAGAR__CONCATENA_OBS_TITULO_RECIBO"(
  p_fornecedor numeric, p_data timestamp DEFAULT NULL, p_tipo text DEFAULT NULL,
  p_empresa numeric DEFAULT NULL, p_indice numeric DEFAULT NULL)
RETURNS text LANGUAGE plpgsql STABLE AS $$
BEGIN
  RETURN "ZUMAR_FIN"."PKG_TITULO_PAGAR__CONCATENA_TEXTO"(p_fornecedor, p_data, p_tipo, p_empresa,
                                                         p_indice, 'OBSERVACAO', '; ');
END $$;
