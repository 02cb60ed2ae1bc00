-- ZUMAR_GER.PKG_TABELA_RATEIO_ITEM: a payable's cost distribution.

-- GRAVA_LINHAS_CUSTO(title, commitments, cost objects, weights, origin), this
-- package's own and also used by ZUMAR_MAT.PKG_NOTA_ENTRADA_CUSTO: replaces the
-- cost lines of a title by its value split in proportion to the weights; each
-- line is rounded to cents (ZUMAR_FIN.ARREDONDA_CENTAVOS) and the last one takes the
-- remainder, so the lines add up to the title's value.
CREATE OR REPLACE FUNCTION "ZUMAR_GER"."PKG_TABELA_RATEIO_ITEM__GRAVA_LINHAS_CUSTO"(
  p_titulo numeric, p_empenhos numeric[], p_objetos numeric[], p_pesos numeric[], p_origem text)
RETURNS void LANGUAGE plpgsql AS $$
DECLARE
  v_valor numeric;
  v_total numeric := 0;
  v_resto numeric;
  v_linha numeric;
  v_linhas integer := COALESCE(array_length(p_pesos, 1), 0);
BEGIN
  SELECT COALESCE("VALOR", 0) INTO v_valor FROM "ZUMAR_FIN"."TITULO_PAGAR"
  WHERE "SEQUENCIAL_TITULO_PAGAR" = p_titulo;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Título a pagar não encontrado.';
  END IF;
  FOR i IN 1 .. v_linhas LOOP
    v_total := v_total + p_pesos[i];
  END LOOP;
  DELETE FROM "ZUMAR_FIN"."CUSTO_TITULO_PAGAR" WHERE "SEQUENCIAL_TITULO_PAGAR" = p_titulo;
  IF v_linhas = 0 OR v_total = 0 THEN
    RETURN;
  END IF;
  v_resto := v_valor;
  FOR i IN 1 .. v_linhas LOOP
    v_linha := "ZUMAR_FIN"."ARREDONDA_CENTAVOS"(
      CASE WHEN i = v_linhas THEN v_resto ELSE v_valor * p_pesos[i] / v_total END);
    v_resto := v_resto - v_linha;
    INSERT INTO "ZUMAR_FIN"."CUSTO_TITULO_PAGAR" ("ID_CUSTO_TITULO_PAGAR",
      "SEQUENCIAL_TITULO_PAGAR", "CODIGO_EMPENHO", "CODIGO_OBJETO_CUSTO", "VALOR", "ORIGEM")
    VALUES (nextval('"ZUMAR_FIN"."SQ_CUSTO_TITULO_PAGAR"'::regclass), p_titulo, p_empenhos[i],
            p_objetos[i], v_linha, p_origem);
  END LOOP;
END $$;

-- INCLUIR_CUSTO_TITULO_PAGAR(table, title): the title's distribution becomes
-- that of the apportionment table (its items' percentages).
CREATE OR REPLACE FUNCTION "ZUMAR_GER"."PKG_TABELA_RATEIO_ITEM__INCLUIR_CUSTO_TITULO_PAGAR"(
  p_tabela_rateio numeric, p_titulo numeric)
RETURNS void LANGUAGE plpgsql AS $$
DECLARE
  v_empenhos numeric[];
  v_objetos numeric[];
  v_pesos numeric[];
BEGIN
  SELECT array_agg("CODIGO_EMPENHO" ORDER BY "ID_TABELA_RATEIO_ITEM"),
         array_agg("CODIGO_OBJETO_CUSTO" ORDER BY "ID_TABELA_RATEIO_ITEM"),
         array_agg(COALESCE("PERCENTUAL", 0) ORDER BY "ID_TABELA_RATEIO_ITEM")
    INTO v_empenhos, v_objetos, v_pesos
  FROM "ZUMAR_GER"."TABELA_RATEIO_ITEM" WHERE "ID_TABELA_RATEIO" = p_tabela_rateio;
  IF v_pesos IS NULL THEN
    RAISE EXCEPTION 'Tabela de rateio sem itens.';
  END IF;
  PERFORM "ZUMAR_GER"."PKG_TABELA_RATEIO_ITEM__GRAVA_LINHAS_CUSTO"(
    p_titulo, v_empenhos, v_objetos, v_pesos, 'M');
END $$;
