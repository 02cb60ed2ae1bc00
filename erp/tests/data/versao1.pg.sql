-- An ERP database of schema version 1, the first released, as its init-db
-- --pg made it (demo rows as of 17/12/2026), dumped by pg_dump --inserts
-- --no-owner --no-privileges. The upgrade tests start from it: never edit it.
--
-- PostgreSQL database dump
--


-- Dumped from database version 15.18 (Debian 15.18-0+deb12u1)
-- Dumped by pg_dump version 15.18 (Debian 15.18-0+deb12u1)

SET statement_timeout = 0;
SET lock_timeout = 0;
SET idle_in_transaction_session_timeout = 0;
SET client_encoding = 'UTF8';
SET standard_conforming_strings = on;
SELECT pg_catalog.set_config('search_path', '', false);
SET check_function_bodies = false;
SET xmloption = content;
SET client_min_messages = warning;
SET row_security = off;

--
-- Name: ZUMAR; Type: SCHEMA; Schema: -; Owner: -
--

CREATE SCHEMA "ZUMAR";


--
-- Name: SCHEMA "ZUMAR"; Type: COMMENT; Schema: -; Owner: -
--

COMMENT ON SCHEMA "ZUMAR" IS 'rotinas do ERP 6ba88a0fcbe6b169';


--
-- Name: ZUMAR_ACAD; Type: SCHEMA; Schema: -; Owner: -
--

CREATE SCHEMA "ZUMAR_ACAD";


--
-- Name: ZUMAR_FIN; Type: SCHEMA; Schema: -; Owner: -
--

CREATE SCHEMA "ZUMAR_FIN";


--
-- Name: ZUMAR_FIS; Type: SCHEMA; Schema: -; Owner: -
--

CREATE SCHEMA "ZUMAR_FIS";


--
-- Name: ZUMAR_FRO; Type: SCHEMA; Schema: -; Owner: -
--

CREATE SCHEMA "ZUMAR_FRO";


--
-- Name: ZUMAR_GER; Type: SCHEMA; Schema: -; Owner: -
--

CREATE SCHEMA "ZUMAR_GER";


--
-- Name: ZUMAR_MAT; Type: SCHEMA; Schema: -; Owner: -
--

CREATE SCHEMA "ZUMAR_MAT";


--
-- Name: ZUMAR_PCP; Type: SCHEMA; Schema: -; Owner: -
--

CREATE SCHEMA "ZUMAR_PCP";


--
-- Name: ZUMAR_PEC; Type: SCHEMA; Schema: -; Owner: -
--

CREATE SCHEMA "ZUMAR_PEC";


--
-- Name: ZUMAR_RH; Type: SCHEMA; Schema: -; Owner: -
--

CREATE SCHEMA "ZUMAR_RH";


--
-- Name: ZUMAR_VEN; Type: SCHEMA; Schema: -; Owner: -
--

CREATE SCHEMA "ZUMAR_VEN";


--
-- Name: FORMATA_CNPJ(numeric); Type: FUNCTION; Schema: ZUMAR; Owner: -
--

CREATE FUNCTION "ZUMAR"."FORMATA_CNPJ"(p_documento numeric) RETURNS text
    LANGUAGE plpgsql IMMUTABLE
    AS $$
BEGIN
  RETURN "ZUMAR"."FORMATA_CNPJ"(trunc(p_documento)::text);
END $$;


--
-- Name: FORMATA_CNPJ(text); Type: FUNCTION; Schema: ZUMAR; Owner: -
--

CREATE FUNCTION "ZUMAR"."FORMATA_CNPJ"(p_documento text) RETURNS text
    LANGUAGE plpgsql IMMUTABLE
    AS $$
BEGIN
  RETURN "ZUMAR"."FORMATA_DOCUMENTO"(p_documento, '99.999.999/9999-99');
END $$;


--
-- Name: FORMATA_CPF(numeric); Type: FUNCTION; Schema: ZUMAR; Owner: -
--

CREATE FUNCTION "ZUMAR"."FORMATA_CPF"(p_documento numeric) RETURNS text
    LANGUAGE plpgsql IMMUTABLE
    AS $$
BEGIN
  RETURN "ZUMAR"."FORMATA_CPF"(trunc(p_documento)::text);
END $$;


--
-- Name: FORMATA_CPF(text); Type: FUNCTION; Schema: ZUMAR; Owner: -
--

CREATE FUNCTION "ZUMAR"."FORMATA_CPF"(p_documento text) RETURNS text
    LANGUAGE plpgsql IMMUTABLE
    AS $$
BEGIN
  RETURN "ZUMAR"."FORMATA_DOCUMENTO"(p_documento, '999.999.999-99');
END $$;


--
-- Name: FORMATA_DOCUMENTO(text, text); Type: FUNCTION; Schema: ZUMAR; Owner: -
--

CREATE FUNCTION "ZUMAR"."FORMATA_DOCUMENTO"(p_documento text, p_mascara text) RETURNS text
    LANGUAGE plpgsql IMMUTABLE
    AS $$
DECLARE
  v_digitos text := regexp_replace(p_documento, '[^0-9]', '', 'g');
  v_lugares integer := length(p_mascara) - length(replace(p_mascara, '9', ''));
  v_resultado text := '';
  v_proximo integer := 1;
  v_caractere text;
BEGIN
  IF v_digitos = '' OR length(v_digitos) > v_lugares THEN
    RETURN p_documento;
  END IF;
  v_digitos := lpad(v_digitos, v_lugares, '0');
  FOREACH v_caractere IN ARRAY regexp_split_to_array(p_mascara, '') LOOP
    IF v_caractere = '9' THEN
      v_resultado := v_resultado || substr(v_digitos, v_proximo, 1);
      v_proximo := v_proximo + 1;
    ELSE
      v_resultado := v_resultado || v_caractere;
    END IF;
  END LOOP;
  RETURN v_resultado;
END $$;


--
-- Name: FORMATA_RG_INSCRICAO(numeric); Type: FUNCTION; Schema: ZUMAR; Owner: -
--

CREATE FUNCTION "ZUMAR"."FORMATA_RG_INSCRICAO"(p_documento numeric) RETURNS text
    LANGUAGE plpgsql IMMUTABLE
    AS $$
BEGIN
  RETURN p_documento::text;
END $$;


--
-- Name: FORMATA_RG_INSCRICAO(text); Type: FUNCTION; Schema: ZUMAR; Owner: -
--

CREATE FUNCTION "ZUMAR"."FORMATA_RG_INSCRICAO"(p_documento text) RETURNS text
    LANGUAGE plpgsql IMMUTABLE
    AS $$
BEGIN
  RETURN p_documento;
END $$;


--
-- Name: PERMISSAO_EMPRESA(numeric); Type: FUNCTION; Schema: ZUMAR; Owner: -
--

CREATE FUNCTION "ZUMAR"."PERMISSAO_EMPRESA"(p_empresa numeric) RETURNS numeric
    LANGUAGE plpgsql STABLE
    AS $$
BEGIN
  IF EXISTS (SELECT 1 FROM "ZUMAR"."EMPRESAS_PERMITIDAS" WHERE "CODIGO_EMPRESA" = p_empresa) THEN
    RETURN 1;
  END IF;
  RETURN 0;
END $$;


--
-- Name: PKG_ERRO__MENSAGEM_ERRO(text); Type: FUNCTION; Schema: ZUMAR; Owner: -
--

CREATE FUNCTION "ZUMAR"."PKG_ERRO__MENSAGEM_ERRO"(p_mensagem text) RETURNS text
    LANGUAGE plpgsql STABLE
    AS $$
DECLARE
  v_texto text := (regexp_match(p_mensagem, 'ORA-20[0-9]{3}:(?=.) *([^\r\n]*)'))[1];
BEGIN
  IF v_texto IS NOT NULL THEN
    IF strpos(v_texto, 'ORA-') > 0 THEN
      v_texto := substr(v_texto, 1, strpos(v_texto, 'ORA-') - 1);
    END IF;
    RETURN rtrim(v_texto, E' \t\n\r\f\v');
  END IF;
  RETURN (SELECT "MENSAGEM" FROM "ZUMAR"."MENSAGEM_ERRO"
          WHERE strpos(upper(p_mensagem), upper("CHAVE")) > 0
          ORDER BY length("CHAVE") DESC, "CHAVE" COLLATE "C" LIMIT 1);
END $$;


--
-- Name: PKG_ZUMAR__GET_EMPRESA(); Type: FUNCTION; Schema: ZUMAR; Owner: -
--

CREATE FUNCTION "ZUMAR"."PKG_ZUMAR__GET_EMPRESA"() RETURNS numeric
    LANGUAGE plpgsql STABLE
    AS $$
BEGIN
  RETURN NULLIF(current_setting('zumar.empresa', true), '')::numeric;
END $$;


--
-- Name: PKG_ZUMAR__GET_NO_DELETE(); Type: FUNCTION; Schema: ZUMAR; Owner: -
--

CREATE FUNCTION "ZUMAR"."PKG_ZUMAR__GET_NO_DELETE"() RETURNS numeric
    LANGUAGE plpgsql STABLE
    AS $$
BEGIN
  RETURN "ZUMAR"."PKG_ZUMAR__SEM_DIREITO"('NO_DELETE');
END $$;


--
-- Name: PKG_ZUMAR__GET_NO_INSERT(); Type: FUNCTION; Schema: ZUMAR; Owner: -
--

CREATE FUNCTION "ZUMAR"."PKG_ZUMAR__GET_NO_INSERT"() RETURNS numeric
    LANGUAGE plpgsql STABLE
    AS $$
BEGIN
  RETURN "ZUMAR"."PKG_ZUMAR__SEM_DIREITO"('NO_INSERT');
END $$;


--
-- Name: PKG_ZUMAR__GET_NO_UPDATE(); Type: FUNCTION; Schema: ZUMAR; Owner: -
--

CREATE FUNCTION "ZUMAR"."PKG_ZUMAR__GET_NO_UPDATE"() RETURNS numeric
    LANGUAGE plpgsql STABLE
    AS $$
BEGIN
  RETURN "ZUMAR"."PKG_ZUMAR__SEM_DIREITO"('NO_UPDATE');
END $$;


--
-- Name: PKG_ZUMAR__SEM_DIREITO(text); Type: FUNCTION; Schema: ZUMAR; Owner: -
--

CREATE FUNCTION "ZUMAR"."PKG_ZUMAR__SEM_DIREITO"(p_coluna text) RETURNS numeric
    LANGUAGE plpgsql STABLE
    AS $$
BEGIN
  RETURN COALESCE((SELECT CASE p_coluna
                            WHEN 'NO_INSERT' THEN "NO_INSERT"
                            WHEN 'NO_UPDATE' THEN "NO_UPDATE"
                            WHEN 'NO_DELETE' THEN "NO_DELETE" END
                     FROM "ZUMAR"."DIREITO_USUARIO"
                    WHERE UPPER("USUARIO") = UPPER("ZUMAR"."USUARIO_SESSAO"()) LIMIT 1), 0);
END $$;


--
-- Name: PKG_ZUMAR__SET_EMPRESA(numeric); Type: FUNCTION; Schema: ZUMAR; Owner: -
--

CREATE FUNCTION "ZUMAR"."PKG_ZUMAR__SET_EMPRESA"(p_empresa numeric) RETURNS void
    LANGUAGE plpgsql
    AS $$
BEGIN
  PERFORM set_config('zumar.empresa', COALESCE(trunc(p_empresa)::text, ''), false);
END $$;


--
-- Name: SET_NLS_PARAMETERS(); Type: FUNCTION; Schema: ZUMAR; Owner: -
--

CREATE FUNCTION "ZUMAR"."SET_NLS_PARAMETERS"() RETURNS void
    LANGUAGE plpgsql
    AS $$
BEGIN
END $$;


--
-- Name: USUARIO_SESSAO(); Type: FUNCTION; Schema: ZUMAR; Owner: -
--

CREATE FUNCTION "ZUMAR"."USUARIO_SESSAO"() RETURNS text
    LANGUAGE sql STABLE
    AS $$ SELECT public.ora_user() $$;


--
-- Name: ARREDONDA_CENTAVOS(numeric); Type: FUNCTION; Schema: ZUMAR_FIN; Owner: -
--

CREATE FUNCTION "ZUMAR_FIN"."ARREDONDA_CENTAVOS"(valor numeric) RETURNS numeric
    LANGUAGE plpgsql IMMUTABLE
    AS $$
DECLARE
  centavos numeric := round(valor * 100, 6);
  inteiro numeric := round(centavos);
BEGIN
  IF centavos IS NULL THEN
    RETURN NULL;
  END IF;
  IF abs(centavos - trunc(centavos)) = 0.5 THEN
    inteiro := 2 * round(centavos / 2);
  END IF;
  RETURN trim_scale(inteiro / 100);
END $$;


--
-- Name: DESCRICAO_TITULO(numeric); Type: FUNCTION; Schema: ZUMAR_FIN; Owner: -
--

CREATE FUNCTION "ZUMAR_FIN"."DESCRICAO_TITULO"(p_titulo numeric) RETURNS text
    LANGUAGE plpgsql STABLE
    AS $$
DECLARE
  descricao text;
BEGIN
  SELECT COALESCE(T."RAZAO_SOCIAL_FAVORECIDO", F."RAZAO_SOCIAL", C."RAZAO_SOCIAL") INTO descricao
    FROM "ZUMAR_FIN"."TITULO_PAGAR" T
    LEFT JOIN "ZUMAR_MAT"."FORNECEDOR" F ON F."CODIGO_FORNECEDOR" = T."CODIGO_FORNECEDOR"
    LEFT JOIN "ZUMAR_FIN"."CLIENTE" C ON C."CODIGO_CLIENTE" = T."CODIGO_CLIENTE"
   WHERE T."SEQUENCIAL_TITULO_PAGAR" = p_titulo;
  RETURN NULLIF(descricao, '');
END $$;


--
-- Name: ESPECIE(numeric); Type: FUNCTION; Schema: ZUMAR_FIN; Owner: -
--

CREATE FUNCTION "ZUMAR_FIN"."ESPECIE"(p_especie numeric) RETURNS text
    LANGUAGE plpgsql STABLE
    AS $$
DECLARE
  codigo text;
BEGIN
  SELECT "CODIGO_ESPECIE" INTO codigo FROM "ZUMAR_FIN"."ESPECIE_TITULO"
   WHERE "SEQUENCIAL_ESPECIE_TITULO" = p_especie;
  RETURN NULLIF(codigo, '');
END $$;


--
-- Name: HISTORICO_OCORRENCIA_VENCIMENTO(); Type: FUNCTION; Schema: ZUMAR_FIN; Owner: -
--

CREATE FUNCTION "ZUMAR_FIN"."HISTORICO_OCORRENCIA_VENCIMENTO"() RETURNS trigger
    LANGUAGE plpgsql
    AS $_$
DECLARE
  vencimento timestamp(0);
BEGIN
  IF length(NEW."COMPLEMENTO") = 8 AND EXISTS (
       SELECT 1 FROM "ZUMAR_FIN"."OCORRENCIA_PAGAR" O
        WHERE O."ID_OCORRENCIA_PAGAR" = NEW."ID_OCORRENCIA_PAGAR"
          AND O."ATUALIZA_TITULO" = 1 AND O."TIPO_COMPLEMENTO" = 'D') THEN
    BEGIN
      IF NEW."COMPLEMENTO" !~ '^[0-9]{8}$' THEN
        RAISE invalid_datetime_format;
      END IF;
      vencimento := make_timestamp(substr(NEW."COMPLEMENTO", 5, 4)::integer,
                                   substr(NEW."COMPLEMENTO", 3, 2)::integer,
                                   substr(NEW."COMPLEMENTO", 1, 2)::integer, 0, 0, 0);
    EXCEPTION WHEN invalid_datetime_format OR datetime_field_overflow THEN
      RAISE EXCEPTION 'O complemento da ocorrência não é uma data (DDMMAAAA).';
    END;
    UPDATE "ZUMAR_FIN"."TITULO_PAGAR" SET "DATA_VENCIMENTO" = vencimento
     WHERE "SEQUENCIAL_TITULO_PAGAR" = NEW."SEQUENCIAL_TITULO_PAGAR";
  END IF;
  RETURN NULL;
END
$_$;


--
-- Name: PKG_MOVIMENTO_CONTRATO_CAMBIO__RETORNA_SALDO_APLICACAO(numeric, numeric); Type: FUNCTION; Schema: ZUMAR_FIN; Owner: -
--

CREATE FUNCTION "ZUMAR_FIN"."PKG_MOVIMENTO_CONTRATO_CAMBIO__RETORNA_SALDO_APLICACAO"(p_invoice numeric, p_movimento numeric) RETURNS numeric
    LANGUAGE plpgsql STABLE
    AS $$
BEGIN
  RETURN "ZUMAR_FIN"."PKG_MOVIMENTO_CONTRATO_CAMBIO__RETORNA_SALDO_INVOICE"(
      p_movimento, p_invoice, NULL, NULL);
END $$;


--
-- Name: PKG_MOVIMENTO_CONTRATO_CAMBIO__RETORNA_SALDO_CONTRATO(numeric, numeric); Type: FUNCTION; Schema: ZUMAR_FIN; Owner: -
--

CREATE FUNCTION "ZUMAR_FIN"."PKG_MOVIMENTO_CONTRATO_CAMBIO__RETORNA_SALDO_CONTRATO"(p_movimento numeric, p_contrato numeric) RETURNS numeric
    LANGUAGE plpgsql STABLE
    AS $$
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


--
-- Name: PKG_MOVIMENTO_CONTRATO_CAMBIO__RETORNA_SALDO_INVOICE(numeric, numeric, timestamp without time zone, text); Type: FUNCTION; Schema: ZUMAR_FIN; Owner: -
--

CREATE FUNCTION "ZUMAR_FIN"."PKG_MOVIMENTO_CONTRATO_CAMBIO__RETORNA_SALDO_INVOICE"(p_movimento numeric, p_invoice numeric, p_data timestamp without time zone DEFAULT NULL::timestamp without time zone, p_operacao text DEFAULT NULL::text) RETURNS numeric
    LANGUAGE plpgsql STABLE
    AS $$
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


--
-- Name: PKG_MOVIMENTO_CONTRATO_CAMBIO__RETORNA_SALDO_INVOICE_FINANC(numeric, numeric, timestamp without time zone); Type: FUNCTION; Schema: ZUMAR_FIN; Owner: -
--

CREATE FUNCTION "ZUMAR_FIN"."PKG_MOVIMENTO_CONTRATO_CAMBIO__RETORNA_SALDO_INVOICE_FINANC"(p_movimento numeric, p_invoice numeric, p_data timestamp without time zone DEFAULT NULL::timestamp without time zone) RETURNS numeric
    LANGUAGE plpgsql STABLE
    AS $$
BEGIN
  RETURN "ZUMAR_FIN"."PKG_MOVIMENTO_CONTRATO_CAMBIO__RETORNA_SALDO_INVOICE"(
      p_movimento, p_invoice, p_data, NULL);
END $$;


--
-- Name: PKG_OCORRENCIA_PAGAR__PERMISSAO_USUARIO(numeric); Type: FUNCTION; Schema: ZUMAR_FIN; Owner: -
--

CREATE FUNCTION "ZUMAR_FIN"."PKG_OCORRENCIA_PAGAR__PERMISSAO_USUARIO"(p_ocorrencia numeric) RETURNS numeric
    LANGUAGE plpgsql STABLE
    AS $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM "ZUMAR_FIN"."OCORRENCIA_PAGAR"
                 WHERE "ID_OCORRENCIA_PAGAR" = p_ocorrencia) THEN
    RETURN 0;
  END IF;
  IF NOT EXISTS (SELECT 1 FROM "ZUMAR_FIN"."OCORRENCIA_PAGAR_USUARIO"
                 WHERE "ID_OCORRENCIA_PAGAR" = p_ocorrencia) THEN
    RETURN 1;
  END IF;
  IF EXISTS (SELECT 1 FROM "ZUMAR_FIN"."OCORRENCIA_PAGAR_USUARIO"
             WHERE "ID_OCORRENCIA_PAGAR" = p_ocorrencia
               AND UPPER("USUARIO") = UPPER("ZUMAR"."USUARIO_SESSAO"())) THEN
    RETURN 1;
  END IF;
  RETURN 0;
END $$;


--
-- Name: PKG_ORDEM_PAGAMENTO_ITEM__ABERTO_LIQUIDAR(numeric, numeric); Type: FUNCTION; Schema: ZUMAR_FIN; Owner: -
--

CREATE FUNCTION "ZUMAR_FIN"."PKG_ORDEM_PAGAMENTO_ITEM__ABERTO_LIQUIDAR"(p_titulo numeric, p_item numeric) RETURNS numeric
    LANGUAGE plpgsql STABLE
    AS $$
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


--
-- Name: PKG_ORDEM_PAGAMENTO_ITEM__ATUALIZA_DATA_BAIXA(numeric); Type: FUNCTION; Schema: ZUMAR_FIN; Owner: -
--

CREATE FUNCTION "ZUMAR_FIN"."PKG_ORDEM_PAGAMENTO_ITEM__ATUALIZA_DATA_BAIXA"(p_titulo numeric) RETURNS void
    LANGUAGE plpgsql
    AS $$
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


--
-- Name: PKG_ORDEM_PAGAMENTO_ITEM__EXCLUI_LIQUIDACAO_TITULOS(numeric); Type: FUNCTION; Schema: ZUMAR_FIN; Owner: -
--

CREATE FUNCTION "ZUMAR_FIN"."PKG_ORDEM_PAGAMENTO_ITEM__EXCLUI_LIQUIDACAO_TITULOS"(p_item numeric) RETURNS void
    LANGUAGE plpgsql
    AS $$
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


--
-- Name: PKG_ORDEM_PAGAMENTO_ITEM__GERA_LIQUIDACAO_TITULOS(numeric, numeric, numeric, numeric, numeric, timestamp without time zone, numeric); Type: FUNCTION; Schema: ZUMAR_FIN; Owner: -
--

CREATE FUNCTION "ZUMAR_FIN"."PKG_ORDEM_PAGAMENTO_ITEM__GERA_LIQUIDACAO_TITULOS"(p_item numeric, p_ordem numeric, p_ordem_venda numeric, p_invoice numeric, p_empresa numeric, p_data timestamp without time zone, p_valor numeric) RETURNS void
    LANGUAGE plpgsql
    AS $$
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
      CONTINUE;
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


--
-- Name: PKG_RECEBIMENTO_FATURA__VALOR_RECEBIMENTO_MOEDA(numeric); Type: FUNCTION; Schema: ZUMAR_FIN; Owner: -
--

CREATE FUNCTION "ZUMAR_FIN"."PKG_RECEBIMENTO_FATURA__VALOR_RECEBIMENTO_MOEDA"(p_recebimento numeric) RETURNS numeric
    LANGUAGE plpgsql STABLE
    AS $$
DECLARE
  valor numeric;
BEGIN
  SELECT "VALOR_MOEDA" INTO valor FROM "ZUMAR_FIN"."RECEBIMENTO_FATURA"
   WHERE "ID_RECEBIMENTO_FATURA" = p_recebimento;
  RETURN trim_scale(valor);
END $$;


--
-- Name: PKG_TITULO_PAGAR__CONCATENA_DATA_EMISSAO(numeric, timestamp without time zone); Type: FUNCTION; Schema: ZUMAR_FIN; Owner: -
--

CREATE FUNCTION "ZUMAR_FIN"."PKG_TITULO_PAGAR__CONCATENA_DATA_EMISSAO"(p_fornecedor numeric, p_data timestamp without time zone DEFAULT NULL::timestamp without time zone) RETURNS text
    LANGUAGE plpgsql STABLE
    AS $$
BEGIN
  RETURN "ZUMAR_FIN"."PKG_TITULO_PAGAR__CONCATENA_TEXTO"(p_fornecedor, p_data, 'DATA_EMISSAO', ', ');
END $$;


--
-- Name: PKG_TITULO_PAGAR__CONCATENA_DATA_VENCIMENTO(numeric, timestamp without time zone); Type: FUNCTION; Schema: ZUMAR_FIN; Owner: -
--

CREATE FUNCTION "ZUMAR_FIN"."PKG_TITULO_PAGAR__CONCATENA_DATA_VENCIMENTO"(p_fornecedor numeric, p_data timestamp without time zone DEFAULT NULL::timestamp without time zone) RETURNS text
    LANGUAGE plpgsql STABLE
    AS $$
BEGIN
  RETURN "ZUMAR_FIN"."PKG_TITULO_PAGAR__CONCATENA_TEXTO"(p_fornecedor, p_data, 'DATA_VENCIMENTO',
                                                         ', ');
END $$;


--
-- Name: PKG_TITULO_PAGAR__CONCATENA_NUMERO_TITULO(numeric, timestamp without time zone); Type: FUNCTION; Schema: ZUMAR_FIN; Owner: -
--

CREATE FUNCTION "ZUMAR_FIN"."PKG_TITULO_PAGAR__CONCATENA_NUMERO_TITULO"(p_fornecedor numeric, p_data timestamp without time zone DEFAULT NULL::timestamp without time zone) RETURNS text
    LANGUAGE plpgsql STABLE
    AS $$
BEGIN
  RETURN "ZUMAR_FIN"."PKG_TITULO_PAGAR__CONCATENA_TEXTO"(p_fornecedor, p_data, 'NUMERO_TITULO', ', ');
END $$;


--
-- Name: PKG_TITULO_PAGAR__CONCATENA_OBS_TITULO_RECIBO(numeric, timestamp without time zone); Type: FUNCTION; Schema: ZUMAR_FIN; Owner: -
--

CREATE FUNCTION "ZUMAR_FIN"."PKG_TITULO_PAGAR__CONCATENA_OBS_TITULO_RECIBO"(p_fornecedor numeric, p_data timestamp without time zone DEFAULT NULL::timestamp without time zone) RETURNS text
    LANGUAGE plpgsql STABLE
    AS $$
BEGIN
  RETURN "ZUMAR_FIN"."PKG_TITULO_PAGAR__CONCATENA_TEXTO"(p_fornecedor, p_data, 'OBSERVACAO', '; ');
END $$;


--
-- Name: PKG_TITULO_PAGAR__CONCATENA_TEXTO(numeric, timestamp without time zone, text, text); Type: FUNCTION; Schema: ZUMAR_FIN; Owner: -
--

CREATE FUNCTION "ZUMAR_FIN"."PKG_TITULO_PAGAR__CONCATENA_TEXTO"(p_fornecedor numeric, p_data timestamp without time zone, p_coluna text, p_separador text) RETURNS text
    LANGUAGE plpgsql STABLE
    AS $$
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
             AND (T."CODIGO_FORNECEDOR" = p_fornecedor
                  OR (T."CODIGO_FORNECEDOR" IS NULL AND T."CODIGO_CLIENTE" = p_fornecedor))
             AND (p_data IS NULL OR EXISTS (
                   SELECT 1 FROM "ZUMAR_FIN"."PAGAMENTO_TITULO" P
                    WHERE P."SEQUENCIAL_TITULO_PAGAR" = T."SEQUENCIAL_TITULO_PAGAR"
                      AND CAST(P."DATA_PAGAMENTO" AS date) = CAST(p_data AS date)
                      AND COALESCE(P."VALOR_LIQUIDO", P."VALOR") >
                          (SELECT COALESCE(SUM(COALESCE(E."VALOR_LIQUIDO", E."VALOR")), 0)
                             FROM "ZUMAR_FIN"."ESTORNO_PAGAMENTO_TITULO" E
                            WHERE E."SEQUENCIAL_PAGAMENTO_TITULO" =
                                  P."SEQUENCIAL_PAGAMENTO_TITULO")))) itens
   WHERE item IS NOT NULL;
  RETURN NULLIF(texto, '');
END $$;


--
-- Name: PKG_TITULO_PAGAR__LIBERACAOVENCIMENTOPAGAR(numeric, numeric, text, text, timestamp without time zone); Type: FUNCTION; Schema: ZUMAR_FIN; Owner: -
--

CREATE FUNCTION "ZUMAR_FIN"."PKG_TITULO_PAGAR__LIBERACAOVENCIMENTOPAGAR"(p_empresa numeric, p_fornecedor numeric, p_numero_titulo text, p_usuario text, p_vencimento timestamp without time zone) RETURNS numeric
    LANGUAGE plpgsql STABLE
    AS $$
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


--
-- Name: PKG_TITULO_PAGAR__VALOR_ABERTO(numeric, timestamp without time zone); Type: FUNCTION; Schema: ZUMAR_FIN; Owner: -
--

CREATE FUNCTION "ZUMAR_FIN"."PKG_TITULO_PAGAR__VALOR_ABERTO"(p_titulo numeric, p_data timestamp without time zone DEFAULT NULL::timestamp without time zone) RETURNS numeric
    LANGUAGE plpgsql STABLE
    AS $$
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


--
-- Name: PKG_TITULO_PAGAR__VALOR_ATUALIZADO(numeric, timestamp without time zone); Type: FUNCTION; Schema: ZUMAR_FIN; Owner: -
--

CREATE FUNCTION "ZUMAR_FIN"."PKG_TITULO_PAGAR__VALOR_ATUALIZADO"(p_titulo numeric, p_data timestamp without time zone DEFAULT NULL::timestamp without time zone) RETURNS numeric
    LANGUAGE plpgsql STABLE
    AS $$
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


--
-- Name: PKG_TITULO_PAGAR__VALOR_LIQUIDADO(numeric, timestamp without time zone, numeric); Type: FUNCTION; Schema: ZUMAR_FIN; Owner: -
--

CREATE FUNCTION "ZUMAR_FIN"."PKG_TITULO_PAGAR__VALOR_LIQUIDADO"(p_titulo numeric, p_data timestamp without time zone DEFAULT NULL::timestamp without time zone, p_indice numeric DEFAULT NULL::numeric) RETURNS numeric
    LANGUAGE plpgsql STABLE
    AS $$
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


--
-- Name: PKG_TITULO_PAGAR__VALOR_PAGO(numeric); Type: FUNCTION; Schema: ZUMAR_FIN; Owner: -
--

CREATE FUNCTION "ZUMAR_FIN"."PKG_TITULO_PAGAR__VALOR_PAGO"(p_titulo numeric) RETURNS numeric
    LANGUAGE plpgsql STABLE
    AS $$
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


--
-- Name: PKG_TITULO_RECEBER__VALOR_ABERTO(numeric, timestamp without time zone); Type: FUNCTION; Schema: ZUMAR_FIN; Owner: -
--

CREATE FUNCTION "ZUMAR_FIN"."PKG_TITULO_RECEBER__VALOR_ABERTO"(p_titulo numeric, p_data timestamp without time zone DEFAULT NULL::timestamp without time zone) RETURNS numeric
    LANGUAGE plpgsql STABLE
    AS $$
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


--
-- Name: PROCURA_CONTA_EMPENHO(numeric, numeric, numeric); Type: FUNCTION; Schema: ZUMAR_FIN; Owner: -
--

CREATE FUNCTION "ZUMAR_FIN"."PROCURA_CONTA_EMPENHO"(p_empenho numeric, p_empresa numeric, p_objeto_custo numeric DEFAULT NULL::numeric) RETURNS numeric
    LANGUAGE plpgsql STABLE
    AS $$
DECLARE
  v_conta numeric;
BEGIN
  SELECT "CODIGO_CONTA_CONTABIL" INTO v_conta FROM "ZUMAR_GER"."EMPENHO_CONTA"
  WHERE "CODIGO_EMPENHO" = p_empenho AND "CODIGO_EMPRESA" = p_empresa
    AND ("CODIGO_OBJETO_CUSTO" = p_objeto_custo OR "CODIGO_OBJETO_CUSTO" IS NULL)
    AND "CODIGO_CONTA_CONTABIL" IS NOT NULL
  ORDER BY "CODIGO_OBJETO_CUSTO" IS NULL, "ID_EMPENHO_CONTA" LIMIT 1;
  IF FOUND THEN
    RETURN v_conta;
  END IF;
  SELECT c."CODIGO_CONTA_CONTABIL" INTO v_conta FROM "ZUMAR_FIS"."CONTA_CONTABIL" c
  WHERE c."CONTA" = p_empenho::text
    AND (c."CODIGO_EMPRESA" = p_empresa OR c."CODIGO_EMPRESA" IN
         (SELECT "CODIGO_EMPRESA" FROM "ZUMAR_FIS"."FILIAL" WHERE "CODIGO_EMPRESA_FILIAL" = p_empresa))
  ORDER BY c."CODIGO_EMPRESA" <> p_empresa, c."CODIGO_CONTA_CONTABIL" LIMIT 1;
  RETURN v_conta;
END $$;


--
-- Name: VALOR_INDICE(numeric, timestamp without time zone); Type: FUNCTION; Schema: ZUMAR_FIN; Owner: -
--

CREATE FUNCTION "ZUMAR_FIN"."VALOR_INDICE"(p_indice numeric, p_data timestamp without time zone) RETURNS numeric
    LANGUAGE plpgsql STABLE
    AS $$
DECLARE
  nacional numeric;
  taxa numeric;
BEGIN
  IF p_indice IS NULL OR p_data IS NULL THEN
    RETURN NULL;
  END IF;
  SELECT "MOEDA_NACIONAL" INTO nacional FROM "ZUMAR"."CONFIG_ZUMAR" LIMIT 1;
  IF nacional = p_indice THEN
    RETURN 1;
  END IF;
  SELECT "VALOR" INTO taxa FROM "ZUMAR_FIN"."MOVIMENTO_INDICE"
   WHERE "CODIGO_INDICE" = p_indice AND CAST("DATA" AS date) <= CAST(p_data AS date)
   ORDER BY "DATA" DESC LIMIT 1;
  RETURN trim_scale(taxa);
END $$;


--
-- Name: VALOR_INDICE(text, timestamp without time zone); Type: FUNCTION; Schema: ZUMAR_FIN; Owner: -
--

CREATE FUNCTION "ZUMAR_FIN"."VALOR_INDICE"(p_indice text, p_data timestamp without time zone) RETURNS numeric
    LANGUAGE sql STABLE
    AS $$
  SELECT "ZUMAR_FIN"."VALOR_INDICE"(ora_to_number(p_indice), p_data) $$;


--
-- Name: VALOR_LIQUIDO_PAGAR(numeric); Type: FUNCTION; Schema: ZUMAR_FIN; Owner: -
--

CREATE FUNCTION "ZUMAR_FIN"."VALOR_LIQUIDO_PAGAR"(p_titulo numeric) RETURNS numeric
    LANGUAGE plpgsql STABLE
    AS $$
DECLARE
  pago numeric := "ZUMAR_FIN"."PKG_TITULO_PAGAR__VALOR_PAGO"(p_titulo);
BEGIN
  IF pago IS NULL OR pago > 0 THEN
    RETURN pago;
  END IF;
  RETURN "ZUMAR_FIN"."PKG_TITULO_PAGAR__VALOR_ATUALIZADO"(p_titulo, NULL);
END $$;


--
-- Name: PKG_CONTA_CONTABIL__POSSUI_FILHOS(numeric); Type: FUNCTION; Schema: ZUMAR_FIS; Owner: -
--

CREATE FUNCTION "ZUMAR_FIS"."PKG_CONTA_CONTABIL__POSSUI_FILHOS"(p_conta numeric) RETURNS numeric
    LANGUAGE plpgsql STABLE
    AS $$
BEGIN
  IF EXISTS (SELECT 1 FROM "ZUMAR_FIS"."CONTA_CONTABIL" p, "ZUMAR_FIS"."CONTA_CONTABIL" f
             WHERE p."CODIGO_CONTA_CONTABIL" = p_conta
               AND f."CODIGO_EMPRESA" = p."CODIGO_EMPRESA"
               AND f."CODIGO_CONTA_CONTABIL" <> p."CODIGO_CONTA_CONTABIL"
               AND substr(f."CONTA", 1, length(p."CONTA") + 1) = p."CONTA" || '.') THEN
    RETURN 1;
  END IF;
  RETURN 0;
END $$;


--
-- Name: PKG_INCONSISTENCIA_CONTABIL__GRAVA_INCONSISTENCIA(); Type: FUNCTION; Schema: ZUMAR_FIS; Owner: -
--

CREATE FUNCTION "ZUMAR_FIS"."PKG_INCONSISTENCIA_CONTABIL__GRAVA_INCONSISTENCIA"() RETURNS void
    LANGUAGE plpgsql
    AS $$
BEGIN
  INSERT INTO "ZUMAR_FIS"."INCONSISTENCIA_CONTABILIZACAO"
    ("CODIGO_EMPRESA", "DATA", "CHAVE", "ESPECIE", "DOCUMENTO", "DESCRICAO_ERRO")
  SELECT (i ->> 'CODIGO_EMPRESA')::numeric, (i ->> 'DATA')::timestamp, (i ->> 'CHAVE')::numeric,
         i ->> 'ESPECIE', i ->> 'DOCUMENTO', i ->> 'DESCRICAO_ERRO'
  FROM jsonb_array_elements(
         COALESCE(NULLIF(current_setting('zumar.inconsistencias', true), ''), '[]')::jsonb)
       WITH ORDINALITY AS pendente(i, ordem)
  ORDER BY ordem;
END $$;


--
-- Name: PKG_INCONSISTENCIA_CONTABIL__ZERA_INCONSISTENCIA(); Type: FUNCTION; Schema: ZUMAR_FIS; Owner: -
--

CREATE FUNCTION "ZUMAR_FIS"."PKG_INCONSISTENCIA_CONTABIL__ZERA_INCONSISTENCIA"() RETURNS void
    LANGUAGE plpgsql
    AS $$
BEGIN
  PERFORM set_config('zumar.inconsistencias', '', false);
END $$;


--
-- Name: DESCRICAO_EQUIPAMENTO(numeric); Type: FUNCTION; Schema: ZUMAR_FRO; Owner: -
--

CREATE FUNCTION "ZUMAR_FRO"."DESCRICAO_EQUIPAMENTO"(p_equipamento numeric) RETURNS text
    LANGUAGE plpgsql STABLE
    AS $$
BEGIN
  RETURN (SELECT "DESCRICAO" FROM "ZUMAR_FRO"."EQUIPAMENTO" WHERE "CODIGO_EQUIPAMENTO" = p_equipamento);
END $$;


--
-- Name: PKG_TABELA_RATEIO_ITEM__GRAVA_LINHAS_CUSTO(numeric, numeric[], numeric[], numeric[], text); Type: FUNCTION; Schema: ZUMAR_GER; Owner: -
--

CREATE FUNCTION "ZUMAR_GER"."PKG_TABELA_RATEIO_ITEM__GRAVA_LINHAS_CUSTO"(p_titulo numeric, p_empenhos numeric[], p_objetos numeric[], p_pesos numeric[], p_origem text) RETURNS void
    LANGUAGE plpgsql
    AS $$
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


--
-- Name: PKG_TABELA_RATEIO_ITEM__INCLUIR_CUSTO_TITULO_PAGAR(numeric, numeric); Type: FUNCTION; Schema: ZUMAR_GER; Owner: -
--

CREATE FUNCTION "ZUMAR_GER"."PKG_TABELA_RATEIO_ITEM__INCLUIR_CUSTO_TITULO_PAGAR"(p_tabela_rateio numeric, p_titulo numeric) RETURNS void
    LANGUAGE plpgsql
    AS $$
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


--
-- Name: PKG_NOTA_ENTRADA_CUSTO__GERA_CUSTO_TITULO_PAGAR(numeric, numeric, timestamp without time zone); Type: FUNCTION; Schema: ZUMAR_MAT; Owner: -
--

CREATE FUNCTION "ZUMAR_MAT"."PKG_NOTA_ENTRADA_CUSTO__GERA_CUSTO_TITULO_PAGAR"(p_nota_entrada numeric, p_titulo numeric, p_vencimento timestamp without time zone DEFAULT NULL::timestamp without time zone) RETURNS void
    LANGUAGE plpgsql
    AS $$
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


--
-- Name: PKG_ORDEM_COMPRA_ENTREGUE__CONCATENA_ORDEM_COMPRA(numeric); Type: FUNCTION; Schema: ZUMAR_MAT; Owner: -
--

CREATE FUNCTION "ZUMAR_MAT"."PKG_ORDEM_COMPRA_ENTREGUE__CONCATENA_ORDEM_COMPRA"(p_nota_entrada numeric) RETURNS text
    LANGUAGE plpgsql STABLE
    AS $$
BEGIN
  RETURN (SELECT string_agg("NUMERO_ORDEM_COMPRA", ', ' ORDER BY "NUMERO_ORDEM_COMPRA" COLLATE "C")
          FROM "ZUMAR_MAT"."ORDEM_COMPRA_ENTREGUE"
          WHERE "SEQUENCIAL_NOTA_ENTRADA" = p_nota_entrada AND "NUMERO_ORDEM_COMPRA" <> '');
END $$;


--
-- Name: SITUACAO_FORNECEDOR(numeric); Type: FUNCTION; Schema: ZUMAR_MAT; Owner: -
--

CREATE FUNCTION "ZUMAR_MAT"."SITUACAO_FORNECEDOR"(p_fornecedor numeric) RETURNS text
    LANGUAGE plpgsql STABLE
    AS $$
BEGIN
  RETURN (SELECT "SITUACAO" FROM "ZUMAR_MAT"."FORNECEDOR" WHERE "CODIGO_FORNECEDOR" = p_fornecedor);
END $$;


--
-- Name: PKG_NOTA_SAIDA__DATA_FATURAMENTO(numeric); Type: FUNCTION; Schema: ZUMAR_VEN; Owner: -
--

CREATE FUNCTION "ZUMAR_VEN"."PKG_NOTA_SAIDA__DATA_FATURAMENTO"(p_empresa numeric) RETURNS timestamp without time zone
    LANGUAGE plpgsql STABLE
    AS $$
BEGIN
  RETURN COALESCE((SELECT date_trunc('day', MAX("DATA_EMISSAO")) FROM "ZUMAR_MAT"."NOTA_SAIDA"
                   WHERE "CODIGO_EMPRESA" = p_empresa AND "SITUACAO" = 'I'),
                  date_trunc('day', public.ora_sysdate()));
END $$;


--
-- Name: PKG_ORDEM_VENDA__VALIDA_PRE_PAGTO_FATURAMENTO(numeric); Type: FUNCTION; Schema: ZUMAR_VEN; Owner: -
--

CREATE FUNCTION "ZUMAR_VEN"."PKG_ORDEM_VENDA__VALIDA_PRE_PAGTO_FATURAMENTO"(p_ordem_venda numeric) RETURNS numeric
    LANGUAGE plpgsql STABLE
    AS $$
BEGIN
  RETURN COALESCE((SELECT p."VALIDA_PRE_PAGTO_FATURAMENTO"
                   FROM "ZUMAR_VEN"."ORDEM_VENDA" o, "ZUMAR_VEN"."PARAMETRO_EXPORTACAO" p
                   WHERE o."ID_ORDEM_VENDA" = p_ordem_venda
                     AND p."CODIGO_EMPRESA" = o."CODIGO_EMPRESA"
                   LIMIT 1), 0);
END $$;


--
-- Name: CARIMBO_CRIACAO(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public."CARIMBO_CRIACAO"() RETURNS trigger
    LANGUAGE plpgsql
    AS $$
DECLARE
  linha jsonb := to_jsonb(NEW);
  carimbo jsonb := '{}';
BEGIN
  IF linha ? 'DATA_CRIACAO' AND jsonb_typeof(linha -> 'DATA_CRIACAO') = 'null' THEN
    carimbo := carimbo || jsonb_build_object('DATA_CRIACAO', public.ora_sysdate());
  END IF;
  IF linha ? 'USUARIO_CRIACAO' AND jsonb_typeof(linha -> 'USUARIO_CRIACAO') = 'null' THEN
    carimbo := carimbo || jsonb_build_object('USUARIO_CRIACAO', public.ora_user());
  END IF;
  IF carimbo <> '{}' THEN
    NEW := jsonb_populate_record(NEW, carimbo);
  END IF;
  RETURN NEW;
END
$$;


--
-- Name: LIMPA_CLAUSULA_IN(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public."LIMPA_CLAUSULA_IN"() RETURNS trigger
    LANGUAGE plpgsql
    AS $$
BEGIN
  IF coalesce(current_setting('zumar.clausula_in_limpa', true), '') = '' THEN
    DELETE FROM public."CLAUSULA_IN_SESSAO"
     WHERE split_part("SESSAO", '@', 1)::integer NOT IN (SELECT pid FROM pg_stat_activity);
    PERFORM set_config('zumar.clausula_in_limpa', '1', false);
  END IF;
  RETURN NULL;
END
$$;


--
-- Name: SESSAO_CLAUSULA_IN(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public."SESSAO_CLAUSULA_IN"() RETURNS text
    LANGUAGE plpgsql STABLE
    AS $$
DECLARE
  sessao text := current_setting('zumar.sessao_clausula_in', true);
BEGIN
  IF sessao IS NULL OR sessao = '' THEN
    SELECT pg_backend_pid()::text || '@' || extract(epoch FROM backend_start)::text
      INTO sessao FROM pg_stat_activity WHERE pid = pg_backend_pid();
    PERFORM set_config('zumar.sessao_clausula_in', sessao, false);
  END IF;
  RETURN sessao;
END
$$;


--
-- Name: ZUMAR_SESSION_EXCLUI(text[]); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public."ZUMAR_SESSION_EXCLUI"(nomes text[]) RETURNS integer
    LANGUAGE plpgsql
    AS $$
DECLARE
  linhas jsonb := coalesce(nullif(current_setting('zumar.zumar_session', true), ''), '[]')::jsonb;
  ficam jsonb;
BEGIN
  SELECT coalesce(jsonb_agg(l ORDER BY n), '[]'::jsonb) INTO ficam
    FROM jsonb_array_elements(linhas) WITH ORDINALITY AS e(l, n)
   WHERE NOT (l->>'NAME' = ANY (coalesce(nomes, '{}')));
  PERFORM set_config('zumar.zumar_session', ficam::text, false);
  RETURN jsonb_array_length(linhas) - jsonb_array_length(ficam);
END
$$;


--
-- Name: ZUMAR_SESSION_INSERE(text, text, numeric); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public."ZUMAR_SESSION_INSERE"(nome text, valor text, numero numeric) RETURNS integer
    LANGUAGE plpgsql
    AS $$
BEGIN
  PERFORM set_config('zumar.zumar_session',
    (coalesce(nullif(current_setting('zumar.zumar_session', true), ''), '[]')::jsonb
       || jsonb_build_array(jsonb_build_object('NAME', nome, 'C_VALUE', valor,
                                               'N_VALUE', numero)))::text,
    false);
  RETURN 1;
END
$$;


--
-- Name: ora_add(numeric, numeric); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.ora_add(a numeric, b numeric) RETURNS numeric
    LANGUAGE sql IMMUTABLE
    AS $$ SELECT a + b $$;


--
-- Name: ora_add(numeric, text); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.ora_add(a numeric, b text) RETURNS numeric
    LANGUAGE sql IMMUTABLE
    AS $$ SELECT a + ora_to_number(b) $$;


--
-- Name: ora_add(numeric, timestamp without time zone); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.ora_add(a numeric, b timestamp without time zone) RETURNS timestamp without time zone
    LANGUAGE sql IMMUTABLE
    AS $$ SELECT CAST(b + a * INTERVAL '1 day' AS timestamp(0)) $$;


--
-- Name: ora_add(text, numeric); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.ora_add(a text, b numeric) RETURNS numeric
    LANGUAGE sql IMMUTABLE
    AS $$ SELECT ora_to_number(a) + b $$;


--
-- Name: ora_add(text, text); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.ora_add(a text, b text) RETURNS numeric
    LANGUAGE sql IMMUTABLE
    AS $$ SELECT ora_to_number(a) + ora_to_number(b) $$;


--
-- Name: ora_add(timestamp without time zone, numeric); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.ora_add(a timestamp without time zone, b numeric) RETURNS timestamp without time zone
    LANGUAGE sql IMMUTABLE
    AS $$ SELECT CAST(a + b * INTERVAL '1 day' AS timestamp(0)) $$;


--
-- Name: ora_add(timestamp without time zone, text); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.ora_add(a timestamp without time zone, b text) RETURNS timestamp without time zone
    LANGUAGE sql IMMUTABLE
    AS $$ SELECT ora_add(a, ora_to_number(b)) $$;


--
-- Name: ora_add(timestamp without time zone, timestamp without time zone); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.ora_add(a timestamp without time zone, b timestamp without time zone) RETURNS timestamp without time zone
    LANGUAGE plpgsql IMMUTABLE
    AS $$
BEGIN
  IF a IS NULL OR b IS NULL THEN RETURN NULL; END IF;
  RAISE EXCEPTION 'Não é possível somar duas datas';
END $$;


--
-- Name: ora_add_months(timestamp without time zone, numeric); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.ora_add_months(v timestamp without time zone, n numeric) RETURNS timestamp without time zone
    LANGUAGE sql IMMUTABLE
    AS $$
  SELECT CASE WHEN v::date = (date_trunc('month', v) + INTERVAL '1 month' - INTERVAL '1 day')::date
              THEN date_trunc('month', v) + trunc(n)::integer * INTERVAL '1 month' + INTERVAL '1 month'
                   - INTERVAL '1 day' + (v - date_trunc('day', v))
              ELSE v + trunc(n)::integer * INTERVAL '1 month' END $$;


--
-- Name: ora_date_mask(text); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.ora_date_mask(m text, OUT tokens text[], OUT texts text[], OUT fills boolean[]) RETURNS record
    LANGUAGE plpgsql IMMUTABLE
    AS $_$
DECLARE
  elements constant text[] := ARRAY['YYYY', 'RRRR', 'HH24', 'HH12', 'MONTH', 'MON', 'DDD', 'DAY', 'DY',
                                    'DD', 'D', 'YY', 'RR', 'MM', 'MI', 'SS', 'HH', 'WW', 'Q'];
  up text := upper(m);
  n integer := length(m);
  i integer := 1;
  fill boolean := false;
  closing integer;
  token text;
  candidate text;
  run integer;
BEGIN
  tokens := '{}';
  texts := '{}';
  fills := '{}';
  WHILE i <= n LOOP
    IF substr(up, i, 2) = 'FM' THEN
      fill := NOT fill;
      i := i + 2;
      CONTINUE;
    END IF;
    IF substr(m, i, 1) = '"' THEN
      closing := strpos(substr(m, i + 1), '"');
      IF closing = 0 THEN RAISE EXCEPTION 'Formato de data inválido: %', m; END IF;
      tokens := tokens || NULL::text;
      texts := texts || substr(m, i + 1, closing - 1);
      fills := fills || fill;
      i := i + closing + 1;
      CONTINUE;
    END IF;
    token := NULL;
    FOREACH candidate IN ARRAY elements LOOP
      IF substr(up, i, length(candidate)) = candidate THEN
        token := candidate;
        EXIT;
      END IF;
    END LOOP;
    IF token IS NOT NULL THEN
      tokens := tokens || token;
      texts := texts || substr(m, i, length(token));
      fills := fills || fill;
      i := i + length(token);
      CONTINUE;
    END IF;
    IF substr(up, i, 1) ~ '^[A-Z0-9]$' THEN
      run := 1;
      WHILE i + run <= n AND substr(up, i + run, 1) ~ '^[A-Z0-9]$' LOOP run := run + 1; END LOOP;
      RAISE EXCEPTION 'Elemento de formato de data não suportado: % em "%"', substr(up, i, run), m;
    END IF;
    tokens := tokens || NULL::text;
    texts := texts || substr(m, i, 1);
    fills := fills || fill;
    i := i + 1;
  END LOOP;
END $_$;


--
-- Name: ora_date_match(text, text[], text[], text, integer, integer, integer[]); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.ora_date_match(t text, tokens text[], texts text[], lang text, k integer, i integer, s integer[]) RETURNS integer[]
    LANGUAGE plpgsql STABLE
    AS $_$
DECLARE
  n integer := length(t);
  token text := tokens[k];
  literal text;
  ch text;
  run integer := 0;
  width integer;
  widths integer[];
  v integer;
  next integer[];
  found integer[];
  names text[];
  name text;
  this_year integer;
  century integer;
BEGIN
  IF k > coalesce(array_length(tokens, 1), 0) THEN
    WHILE i <= n AND substr(t, i, 1) = ' ' LOOP i := i + 1; END LOOP;
    RETURN CASE WHEN i > n THEN s END;
  END IF;
  IF i > n THEN RETURN s; END IF;
  IF token IS NULL THEN
    literal := texts[k];
    FOR c IN 1 .. length(literal) LOOP
      EXIT WHEN i > n;
      ch := substr(literal, c, 1);
      IF ch !~ '^[A-Za-z0-9]$' THEN
        -- Any punctuation in the text stands for the mask's; it may be left out.
        WHILE i <= n AND substr(t, i, 1) = ' ' LOOP i := i + 1; END LOOP;
        IF i <= n AND substr(t, i, 1) !~ '^[A-Za-z0-9]$' THEN i := i + 1; END IF;
        CONTINUE;
      END IF;
      IF upper(substr(t, i, 1)) <> upper(ch) THEN RETURN NULL; END IF;
      i := i + 1;
    END LOOP;
    RETURN ora_date_match(t, tokens, texts, lang, k + 1, i, s);
  END IF;
  WHILE i <= n AND substr(t, i, 1) = ' ' LOOP i := i + 1; END LOOP;
  IF i > n THEN RETURN s; END IF;
  IF token IN ('MONTH', 'MON') OR (token = 'MM' AND substr(t, i, 1) ~ '^[A-Za-z]$') THEN
    -- Full names first, then abbreviations.
    FOR kind IN 1 .. 2 LOOP
      names := ora_date_names(lang, kind);
      FOR month_number IN 1 .. 12 LOOP
        name := names[month_number];
        CONTINUE WHEN ora_upper_latin(substr(t, i, length(name))) <> name;
        next := s;
        next[2] := month_number;
        next[8] := 1;
        found := ora_date_match(t, tokens, texts, lang, k + 1, i + length(name), next);
        IF found IS NOT NULL THEN RETURN found; END IF;
      END LOOP;
    END LOOP;
    RETURN NULL;
  END IF;
  WHILE i + run <= n AND run < 9 AND substr(t, i + run, 1) ~ '^[0-9]$' LOOP run := run + 1; END LOOP;
  IF run = 0 THEN RETURN NULL; END IF;
  widths := ARRAY[least(run, CASE WHEN token IN ('YYYY', 'RRRR') THEN 4 WHEN token = 'DDD' THEN 3
                                  ELSE 2 END)];
  IF token IN ('YY', 'RR') AND run > 2 THEN widths := widths || least(run, 4); END IF;
  FOREACH width IN ARRAY widths LOOP
    v := substr(t, i, width)::integer;
    next := s;
    this_year := extract(year FROM localtimestamp)::integer;
    century := this_year / 100 * 100;
    CASE
      WHEN token = 'YYYY' OR (token IN ('RRRR', 'RR') AND width > 2) OR (token = 'YY' AND width > 2) THEN
        next[1] := v;
        next[7] := 1;
      WHEN token IN ('RRRR', 'RR') THEN
        -- RR: a year below 50 is in the current year's century when that year
        -- is below 50 too, else in the next; 50 and over likewise.
        next[1] := CASE WHEN v < 50 THEN CASE WHEN this_year % 100 < 50 THEN century + v
                                              ELSE century + 100 + v END
                        ELSE CASE WHEN this_year % 100 < 50 THEN century - 100 + v
                                  ELSE century + v END END;
        next[7] := 1;
      WHEN token = 'YY' THEN
        next[1] := century + v;
        next[7] := 1;
      WHEN token = 'MM' THEN
        next[2] := v;
        next[8] := 1;
      WHEN token = 'DDD' THEN
        next[10] := v;
      WHEN token = 'DD' THEN
        next[3] := v;
        next[9] := 1;
      WHEN token = 'HH24' THEN
        next[4] := v;
      WHEN token IN ('HH12', 'HH') THEN
        next[4] := CASE WHEN v = 12 THEN 0 WHEN v > 12 THEN 99 ELSE v END;
      WHEN token = 'MI' THEN
        next[5] := v;
      WHEN token = 'SS' THEN
        next[6] := v;
      ELSE
        NULL;
    END CASE;
    found := ora_date_match(t, tokens, texts, lang, k + 1, i + width, next);
    IF found IS NOT NULL THEN RETURN found; END IF;
  END LOOP;
  RETURN NULL;
END $_$;


--
-- Name: ora_date_names(text, integer); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.ora_date_names(lang text, kind integer) RETURNS text[]
    LANGUAGE sql IMMUTABLE
    AS $$
  SELECT CASE WHEN lang = 'ENGLISH' THEN
    CASE kind
      WHEN 1 THEN ARRAY['JANUARY', 'FEBRUARY', 'MARCH', 'APRIL', 'MAY', 'JUNE', 'JULY', 'AUGUST',
                        'SEPTEMBER', 'OCTOBER', 'NOVEMBER', 'DECEMBER']
      WHEN 2 THEN ARRAY['JAN', 'FEB', 'MAR', 'APR', 'MAY', 'JUN', 'JUL', 'AUG', 'SEP', 'OCT', 'NOV', 'DEC']
      WHEN 3 THEN ARRAY['SUNDAY', 'MONDAY', 'TUESDAY', 'WEDNESDAY', 'THURSDAY', 'FRIDAY', 'SATURDAY']
      ELSE ARRAY['SUN', 'MON', 'TUE', 'WED', 'THU', 'FRI', 'SAT'] END
  ELSE
    CASE kind
      WHEN 1 THEN ARRAY['JANEIRO', 'FEVEREIRO', 'MARÇO', 'ABRIL', 'MAIO', 'JUNHO', 'JULHO', 'AGOSTO',
                        'SETEMBRO', 'OUTUBRO', 'NOVEMBRO', 'DEZEMBRO']
      WHEN 2 THEN ARRAY['JAN', 'FEV', 'MAR', 'ABR', 'MAI', 'JUN', 'JUL', 'AGO', 'SET', 'OUT', 'NOV', 'DEZ']
      WHEN 3 THEN ARRAY['DOMINGO', 'SEGUNDA-FEIRA', 'TERÇA-FEIRA', 'QUARTA-FEIRA', 'QUINTA-FEIRA',
                        'SEXTA-FEIRA', 'SÁBADO']
      ELSE ARRAY['DOM', 'SEG', 'TER', 'QUA', 'QUI', 'SEX', 'SÁB'] END
  END $$;


--
-- Name: ora_date_unit(text); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.ora_date_unit(m text) RETURNS text
    LANGUAGE sql IMMUTABLE
    AS $$
  SELECT CASE WHEN upper(m) IN ('', 'DD', 'DDD', 'J') THEN 'day'
              WHEN upper(m) IN ('D', 'DY', 'DAY') THEN 'week start'
              WHEN upper(m) = 'WW' THEN 'week'
              WHEN upper(m) IN ('MM', 'MON', 'MONTH') THEN 'month'
              WHEN upper(m) = 'Q' THEN 'quarter'
              WHEN upper(m) IN ('YYYY', 'YY', 'YEAR', 'RRRR', 'RR') THEN 'year'
              WHEN upper(m) IN ('HH', 'HH24', 'HH12') THEN 'hour'
              WHEN upper(m) = 'MI' THEN 'minute' END $$;


--
-- Name: ora_dialect_version(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.ora_dialect_version() RETURNS integer
    LANGUAGE sql IMMUTABLE
    AS $$ SELECT 5 $$;


--
-- Name: ora_div(numeric, numeric); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.ora_div(a numeric, b numeric) RETURNS numeric
    LANGUAGE sql IMMUTABLE
    AS $$
  SELECT trim_scale(a / b) $$;


--
-- Name: ora_fit_text(text, integer, integer); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.ora_fit_text(s text, n integer, mode integer) RETURNS text
    LANGUAGE sql IMMUTABLE
    AS $$
  SELECT CASE WHEN s IS NULL THEN NULL
              WHEN mode = 1 THEN left(s, n)
              WHEN mode = 0 AND length(s) >= n THEN s
              ELSE rpad(s, n) END $$;


--
-- Name: ora_format_date(timestamp without time zone, text, text); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.ora_format_date(v timestamp without time zone, m text, lang text) RETURNS text
    LANGUAGE plpgsql IMMUTABLE
    AS $_$
DECLARE
  tokens text[];
  texts text[];
  fills boolean[];
  weekday integer := extract(dow FROM v)::integer + 1;
  day_of_year integer := extract(doy FROM v)::integer;
  result text := '';
  token text;
  written text;
  names text[];
  name text;
  width integer;
  number integer;
  digits integer;
BEGIN
  SELECT * INTO tokens, texts, fills FROM ora_date_mask(m);
  FOR k IN 1 .. coalesce(array_length(tokens, 1), 0) LOOP
    token := tokens[k];
    written := texts[k];
    IF token IS NULL THEN
      result := result || written;
      CONTINUE;
    END IF;
    IF token IN ('MONTH', 'MON', 'DAY', 'DY') THEN
      names := ora_date_names(lang, CASE token WHEN 'MONTH' THEN 1 WHEN 'MON' THEN 2
                                                   WHEN 'DAY' THEN 3 ELSE 4 END);
      name := names[CASE WHEN token IN ('MONTH', 'MON') THEN extract(month FROM v)::integer
                         ELSE weekday END];
      width := 0;
      IF token IN ('MONTH', 'DAY') THEN
        SELECT max(length(x)) INTO width FROM unnest(names) AS x;
      END IF;
      IF substr(written, 1, 1) ~ '^[a-z]$' THEN
        name := ora_lower_latin(name);
      ELSIF substr(written, 2, 1) ~ '^[a-z]$' THEN
        name := substr(name, 1, 1) || ora_lower_latin(substr(name, 2));
      END IF;
      IF NOT fills[k] AND length(name) < width THEN name := rpad(name, width); END IF;
      result := result || name;
      CONTINUE;
    END IF;
    digits := CASE WHEN token IN ('YYYY', 'RRRR') THEN 4 WHEN token = 'DDD' THEN 3
                   WHEN token IN ('D', 'Q') THEN 1 ELSE 2 END;
    number := CASE
      WHEN token IN ('YYYY', 'RRRR') THEN extract(year FROM v)::integer
      WHEN token IN ('YY', 'RR') THEN extract(year FROM v)::integer % 100
      WHEN token = 'MM' THEN extract(month FROM v)::integer
      WHEN token = 'DDD' THEN day_of_year
      WHEN token = 'DD' THEN extract(day FROM v)::integer
      WHEN token = 'D' THEN weekday
      WHEN token = 'HH24' THEN extract(hour FROM v)::integer
      WHEN token IN ('HH12', 'HH') THEN CASE WHEN extract(hour FROM v)::integer % 12 = 0 THEN 12
                                             ELSE extract(hour FROM v)::integer % 12 END
      WHEN token = 'MI' THEN extract(minute FROM v)::integer
      WHEN token = 'SS' THEN extract(second FROM v)::integer
      WHEN token = 'Q' THEN (extract(month FROM v)::integer - 1) / 3 + 1
      ELSE (day_of_year - 1) / 7 + 1 END;
    result := result || CASE WHEN fills[k] THEN number::text ELSE lpad(number::text, digits, '0') END;
  END LOOP;
  RETURN result;
END $_$;


--
-- Name: ora_format_number(numeric, text, text[]); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.ora_format_number(v numeric, m text, nls text[]) RETURNS text
    LANGUAGE plpgsql IMMUTABLE
    AS $$
DECLARE
  mask record;
  rounded numeric;
  shown text;
  digits text;
  fraction text;
  negative boolean;
  int_positions integer;
  show_zero_units boolean;
  first_zero integer;
  position_left integer;
  out_int text := '';
  ch text;
  digit_left boolean;
  frac text;
  keep integer;
  body text;
  lead text;
  currency text;
  sign_text text;
  result text;
BEGIN
  SELECT * INTO mask FROM ora_number_mask(m, nls[1]);
  rounded := round(abs(v), length(mask.frac_mask));
  shown := rounded::text;
  digits := ltrim(split_part(shown, '.', 1), '0');
  fraction := rtrim(split_part(shown, '.', 2), '0');
  negative := v < 0 AND (digits <> '' OR fraction <> '');
  int_positions := length(mask.int_mask) - length(replace(replace(mask.int_mask, '9', ''), '0', ''));
  IF length(digits) > int_positions THEN RETURN repeat('#', mask.mask_length + 1); END IF;
  -- Zero shows as "0" unless the mask only has fraction positions.
  show_zero_units := digits = '' AND (mask.frac_mask = '' OR right(mask.int_mask, 1) = '0');
  first_zero := strpos(mask.int_mask, '0');
  position_left := length(digits);
  FOR i IN REVERSE length(mask.int_mask) .. 1 LOOP
    ch := substr(mask.int_mask, i, 1);
    IF ch IN ('G', ',') THEN
      digit_left := position_left >= 1
        OR (first_zero > 0 AND first_zero < i
            AND substr(mask.int_mask, first_zero, i - first_zero) ~ '[90]');
      out_int := CASE WHEN NOT digit_left THEN ' ' WHEN ch = 'G' THEN nls[2] ELSE ',' END || out_int;
    ELSIF position_left >= 1 THEN
      out_int := substr(digits, position_left, 1) || out_int;
      position_left := position_left - 1;
    ELSIF (first_zero > 0 AND i >= first_zero)
          OR (show_zero_units AND i = length(mask.int_mask)) THEN
      out_int := '0' || out_int;
    ELSE
      out_int := ' ' || out_int;
    END IF;
  END LOOP;
  -- B: a zero integer part is blank whatever zeros the mask forces.
  IF mask.blank_zero AND digits = '' THEN out_int := repeat(' ', length(out_int)); END IF;
  frac := rpad(fraction, length(mask.frac_mask), '0');
  IF mask.fill THEN
    -- FM drops the fraction's trailing zeros that fall on 9 positions.
    keep := length(frac);
    WHILE keep > 0 AND substr(frac, keep, 1) = '0' AND substr(mask.frac_mask, keep, 1) = '9' LOOP
      keep := keep - 1;
    END LOOP;
    frac := left(frac, keep);
  END IF;
  body := ltrim(out_int, ' ');
  lead := repeat(' ', length(out_int) - length(body));
  IF mask.has_decimal THEN body := body || mask.decimal_shown || frac; END IF;
  currency := CASE WHEN mask.currency THEN nls[3] ELSE '' END;
  -- L takes the room of the widest currency symbol outside fill mode.
  IF mask.currency AND NOT mask.fill AND length(currency) < 10 THEN
    lead := lead || repeat(' ', 10 - length(currency));
  END IF;
  sign_text := CASE WHEN mask.sign_at = 'AUTO' THEN CASE WHEN negative THEN '-' WHEN mask.fill THEN '' ELSE ' ' END
               WHEN negative THEN '-' ELSE '+' END;
  result := CASE WHEN mask.fill THEN '' ELSE lead END
            || CASE WHEN mask.sign_at = 'TRAILING' THEN currency || body || sign_text ELSE sign_text || currency || body END;
  -- B with a zero value: nothing but blanks.
  IF mask.blank_zero AND digits = '' AND fraction = '' THEN
    RETURN CASE WHEN mask.fill THEN '' ELSE repeat(' ', length(result)) END;
  END IF;
  RETURN result;
END $$;


--
-- Name: ora_instr(text, text, numeric, numeric); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.ora_instr(s text, t text, p numeric DEFAULT 1, o numeric DEFAULT 1) RETURNS numeric
    LANGUAGE plpgsql IMMUTABLE
    AS $$
DECLARE
  pos integer := trunc(p)::integer;
  found integer := 0;
  i integer;
BEGIN
  IF s IS NULL OR t IS NULL OR p IS NULL OR o IS NULL THEN RETURN NULL; END IF;
  IF pos > 0 THEN
    i := pos;
    WHILE i <= length(s) - length(t) + 1 LOOP
      IF substr(s, i, length(t)) = t THEN
        found := found + 1;
        IF found = o THEN RETURN i; END IF;
      END IF;
      i := i + 1;
    END LOOP;
  ELSIF pos < 0 THEN
    i := length(s) + pos + 1;
    IF i > length(s) - length(t) + 1 THEN i := length(s) - length(t) + 1; END IF;
    WHILE i >= 1 LOOP
      IF substr(s, i, length(t)) = t THEN
        found := found + 1;
        IF found = o THEN RETURN i; END IF;
      END IF;
      i := i - 1;
    END LOOP;
  END IF;
  RETURN 0;
END $$;


--
-- Name: ora_last_day(timestamp without time zone); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.ora_last_day(v timestamp without time zone) RETURNS timestamp without time zone
    LANGUAGE sql IMMUTABLE
    AS $$
  SELECT date_trunc('month', v) + INTERVAL '1 month' - INTERVAL '1 day' + (v - date_trunc('day', v)) $$;


--
-- Name: ora_lower_latin(text); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.ora_lower_latin(s text) RETURNS text
    LANGUAGE sql IMMUTABLE
    AS $$
  SELECT translate(lower(s), 'ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖØÙÚÛÜÝÞ', 'àáâãäåæçèéêëìíîïðñòóôõöøùúûüýþ') $$;


--
-- Name: ora_lpad(text, numeric, text); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.ora_lpad(s text, n numeric, p text DEFAULT ' '::text) RETURNS text
    LANGUAGE sql IMMUTABLE
    AS $$ SELECT NULLIF(lpad(s, trunc(n)::integer, p), '') $$;


--
-- Name: ora_mod(numeric, numeric); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.ora_mod(a numeric, b numeric) RETURNS numeric
    LANGUAGE sql IMMUTABLE
    AS $$
  SELECT CASE WHEN b = 0 THEN a ELSE mod(a, b) END $$;


--
-- Name: ora_months_between(timestamp without time zone, timestamp without time zone); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.ora_months_between(a timestamp without time zone, b timestamp without time zone) RETURNS numeric
    LANGUAGE sql IMMUTABLE
    AS $$
  SELECT CASE WHEN extract(day FROM a) = extract(day FROM b)
                   OR (a::date = ora_last_day(a)::date AND b::date = ora_last_day(b)::date)
              THEN ((extract(year FROM a) - extract(year FROM b)) * 12 + extract(month FROM a) - extract(month FROM b))::numeric
              ELSE ((extract(year FROM a) - extract(year FROM b)) * 12 + extract(month FROM a) - extract(month FROM b)
                    + (extract(epoch FROM a - date_trunc('month', a)) - extract(epoch FROM b - date_trunc('month', b))) / 86400 / 31)::numeric END $$;


--
-- Name: ora_nls(text); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.ora_nls(nls text) RETURNS text[]
    LANGUAGE plpgsql IMMUTABLE
    AS $_$
DECLARE
  result text[] := ARRAY[',', '.', 'R$', 'PORTUGUESE'];
  up text := upper(nls);
  n integer := length(nls);
  i integer := 1;
  start integer;
  name text;
  value text;
  closing integer;
  next integer;
  lang text;
BEGIN
  IF nls IS NULL THEN RETURN result; END IF;
  LOOP
    WHILE i <= n AND substr(up, i, 1) IN (' ', E'\t', E'\n') LOOP i := i + 1; END LOOP;
    EXIT WHEN i > n;
    start := i;
    WHILE i <= n AND substr(up, i, 1) ~ '^[A-Z0-9_]$' LOOP i := i + 1; END LOOP;
    name := substr(up, start, i - start);
    WHILE i <= n AND substr(up, i, 1) IN (' ', E'\t', E'\n') LOOP i := i + 1; END LOOP;
    IF name = '' OR i > n OR substr(up, i, 1) <> '=' THEN
      RAISE EXCEPTION 'Parâmetro NLS inválido: "%"', nls;
    END IF;
    i := i + 1;
    WHILE i <= n AND substr(up, i, 1) IN (' ', E'\t', E'\n') LOOP i := i + 1; END LOOP;
    IF i <= n AND substr(up, i, 1) IN ('''', '"') THEN
      closing := strpos(substr(up, i + 1), substr(up, i, 1));
      IF closing = 0 THEN RAISE EXCEPTION 'Parâmetro NLS inválido: "%"', nls; END IF;
      value := substr(nls, i + 1, closing - 1);
      i := i + closing + 1;
    ELSE
      -- A bare value runs up to the next parameter.
      next := strpos(substr(up, i), 'NLS_');
      IF next = 0 THEN next := n + 2 - i; END IF;
      value := btrim(substr(nls, i, next - 1), E' \t\r\n');
      i := i + next - 1;
    END IF;
    IF name = 'NLS_NUMERIC_CHARACTERS' THEN
      IF octet_length(value) <> 2 OR length(value) <> 2 OR substr(value, 1, 1) = substr(value, 2, 1)
         OR value ~ '[0-9+<>-]' THEN
        RAISE EXCEPTION 'Valor inválido para NLS_NUMERIC_CHARACTERS: "%"', value;
      END IF;
      result[1] := substr(value, 1, 1);
      result[2] := substr(value, 2, 1);
    ELSIF name = 'NLS_DATE_LANGUAGE' THEN
      lang := upper(btrim(value, E' \t\r\n'));
      IF lang IN ('BRAZILIAN PORTUGUESE', 'PORTUGUESE') THEN
        result[4] := 'PORTUGUESE';
      ELSIF lang IN ('AMERICAN', 'ENGLISH') THEN
        result[4] := 'ENGLISH';
      ELSE
        RAISE EXCEPTION 'Idioma não suportado em NLS_DATE_LANGUAGE: %', value;
      END IF;
    ELSIF name = 'NLS_CURRENCY' THEN
      IF value = '' OR octet_length(value) > 10 THEN
        RAISE EXCEPTION 'Valor inválido para NLS_CURRENCY: "%"', value;
      END IF;
      result[3] := value;
    ELSE
      RAISE EXCEPTION 'Parâmetro NLS não suportado: %', name;
    END IF;
  END LOOP;
  RETURN result;
END $_$;


--
-- Name: ora_number_mask(text, text); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.ora_number_mask(m text, decimal_character text, OUT fill boolean, OUT blank_zero boolean, OUT sign_at text, OUT currency boolean, OUT int_mask text, OUT frac_mask text, OUT has_decimal boolean, OUT decimal_shown text, OUT mask_length integer) RETURNS record
    LANGUAGE plpgsql IMMUTABLE
    AS $_$
DECLARE
  up text := upper(m);
  n integer := length(up);
  i integer := 1;
  ch text;
  more boolean := true;
  stop integer;
BEGIN
  fill := false; blank_zero := false; sign_at := 'AUTO'; currency := false;
  int_mask := ''; frac_mask := ''; has_decimal := false; decimal_shown := '';
  WHILE more AND i <= n LOOP
    IF substr(up, i, 2) = 'FM' AND NOT fill THEN
      fill := true; i := i + 2;
    ELSIF substr(up, i, 1) = 'B' AND NOT blank_zero THEN
      blank_zero := true; i := i + 1;
    ELSIF substr(up, i, 1) = 'S' AND sign_at = 'AUTO' THEN
      sign_at := 'LEADING'; i := i + 1;
    ELSIF substr(up, i, 1) = 'L' AND NOT currency THEN
      currency := true; i := i + 1;
    ELSE
      more := false;
    END IF;
  END LOOP;
  WHILE i <= n LOOP
    ch := substr(up, i, 1);
    IF NOT has_decimal AND ch IN ('D', '.') THEN
      has_decimal := true;
      decimal_shown := CASE ch WHEN 'D' THEN decimal_character ELSE '.' END;
    ELSIF ch IN ('9', '0') THEN
      IF has_decimal THEN frac_mask := frac_mask || ch; ELSE int_mask := int_mask || ch; END IF;
    ELSIF ch IN ('G', ',') AND NOT has_decimal AND int_mask <> '' THEN
      int_mask := int_mask || ch;
    ELSE
      EXIT;
    END IF;
    i := i + 1;
  END LOOP;
  IF i <= n AND substr(up, i, 1) = 'S' AND sign_at = 'AUTO' THEN
    sign_at := 'TRAILING'; i := i + 1;
  END IF;
  IF i <= n OR (int_mask = '' AND frac_mask = '') THEN
    stop := i + 1;
    WHILE stop <= n AND substr(up, stop, 1) ~ '^[A-Z]$' AND substr(up, i, 1) ~ '^[A-Z]$' LOOP
      stop := stop + 1;
    END LOOP;
    RAISE EXCEPTION 'Elemento de formato de número não suportado: % em "%"',
      CASE WHEN i <= n THEN substr(up, i, stop - i) ELSE up END, m;
  END IF;
  mask_length := octet_length(up) - CASE WHEN fill THEN 2 ELSE 0 END;
END $_$;


--
-- Name: ora_replace(text, text, text); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.ora_replace(s text, f text, t text DEFAULT NULL::text) RETURNS text
    LANGUAGE sql IMMUTABLE
    AS $$
  SELECT NULLIF(CASE WHEN f IS NULL THEN s ELSE replace(s, f, COALESCE(t, '')) END, '') $$;


--
-- Name: ora_round(numeric, integer); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.ora_round(v numeric, d integer DEFAULT 0) RETURNS numeric
    LANGUAGE sql IMMUTABLE
    AS $$ SELECT round(v, d) $$;


--
-- Name: ora_round(timestamp without time zone, text); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.ora_round(v timestamp without time zone, m text DEFAULT 'DD'::text) RETURNS timestamp without time zone
    LANGUAGE sql IMMUTABLE
    AS $$ SELECT ora_round_date(v, m) $$;


--
-- Name: ora_round_date(timestamp without time zone, text); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.ora_round_date(v timestamp without time zone, m text DEFAULT 'DD'::text) RETURNS timestamp without time zone
    LANGUAGE plpgsql IMMUTABLE
    AS $$
DECLARE
  unit text := ora_date_unit(m);
  start timestamp;
  next timestamp;
BEGIN
  IF v IS NULL OR m IS NULL THEN RETURN NULL; END IF;
  IF unit IS NULL THEN RAISE EXCEPTION 'Formato de data não suportado: %', m; END IF;
  start := ora_trunc_date(v, m);
  CASE unit
    WHEN 'day' THEN
      next := start + INTERVAL '1 day';
      RETURN CASE WHEN extract(hour FROM v) >= 12 THEN next ELSE start END;
    WHEN 'week start', 'week' THEN
      next := start + INTERVAL '7 days';
      IF unit = 'week' THEN next := least(next, date_trunc('year', v) + INTERVAL '1 year'); END IF;
      RETURN CASE WHEN v >= start + (next - start) / 2 THEN next ELSE start END;
    WHEN 'month' THEN
      RETURN CASE WHEN extract(day FROM v) >= 16 THEN start + INTERVAL '1 month' ELSE start END;
    WHEN 'quarter' THEN
      RETURN CASE WHEN (extract(month FROM v)::integer - 1) % 3 = 2
                       OR ((extract(month FROM v)::integer - 1) % 3 = 1 AND extract(day FROM v) >= 16)
                  THEN start + INTERVAL '3 months' ELSE start END;
    WHEN 'year' THEN
      RETURN CASE WHEN extract(month FROM v) >= 7 THEN start + INTERVAL '1 year' ELSE start END;
    WHEN 'hour' THEN
      RETURN CASE WHEN extract(minute FROM v) >= 30 THEN start + INTERVAL '1 hour' ELSE start END;
    ELSE
      RETURN CASE WHEN extract(second FROM v) >= 30 THEN start + INTERVAL '1 minute' ELSE start END;
  END CASE;
END $$;


--
-- Name: ora_round_number(numeric, integer); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.ora_round_number(v numeric, d integer DEFAULT 0) RETURNS numeric
    LANGUAGE sql IMMUTABLE
    AS $$ SELECT round(v, d) $$;


--
-- Name: ora_rpad(text, numeric, text); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.ora_rpad(s text, n numeric, p text DEFAULT ' '::text) RETURNS text
    LANGUAGE sql IMMUTABLE
    AS $$ SELECT NULLIF(rpad(s, trunc(n)::integer, p), '') $$;


--
-- Name: ora_sub(numeric, numeric); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.ora_sub(a numeric, b numeric) RETURNS numeric
    LANGUAGE sql IMMUTABLE
    AS $$ SELECT a - b $$;


--
-- Name: ora_sub(numeric, text); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.ora_sub(a numeric, b text) RETURNS numeric
    LANGUAGE sql IMMUTABLE
    AS $$ SELECT a - ora_to_number(b) $$;


--
-- Name: ora_sub(numeric, timestamp without time zone); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.ora_sub(a numeric, b timestamp without time zone) RETURNS timestamp without time zone
    LANGUAGE plpgsql IMMUTABLE
    AS $$
BEGIN
  IF a IS NULL OR b IS NULL THEN RETURN NULL; END IF;
  RAISE EXCEPTION 'Não é possível subtrair uma data de um número';
END $$;


--
-- Name: ora_sub(text, numeric); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.ora_sub(a text, b numeric) RETURNS numeric
    LANGUAGE sql IMMUTABLE
    AS $$ SELECT ora_to_number(a) - b $$;


--
-- Name: ora_sub(text, text); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.ora_sub(a text, b text) RETURNS numeric
    LANGUAGE sql IMMUTABLE
    AS $$ SELECT ora_to_number(a) - ora_to_number(b) $$;


--
-- Name: ora_sub(timestamp without time zone, numeric); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.ora_sub(a timestamp without time zone, b numeric) RETURNS timestamp without time zone
    LANGUAGE sql IMMUTABLE
    AS $$ SELECT CAST(a - b * INTERVAL '1 day' AS timestamp(0)) $$;


--
-- Name: ora_sub(timestamp without time zone, text); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.ora_sub(a timestamp without time zone, b text) RETURNS timestamp without time zone
    LANGUAGE sql IMMUTABLE
    AS $$ SELECT ora_sub(a, ora_to_number(b)) $$;


--
-- Name: ora_sub(timestamp without time zone, timestamp without time zone); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.ora_sub(a timestamp without time zone, b timestamp without time zone) RETURNS double precision
    LANGUAGE sql IMMUTABLE
    AS $$ SELECT EXTRACT(EPOCH FROM a - b)::float8 / 86400 $$;


--
-- Name: ora_substr(text, numeric, numeric); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.ora_substr(s text, p numeric, n numeric DEFAULT NULL::numeric) RETURNS text
    LANGUAGE sql IMMUTABLE
    AS $$
  SELECT CASE WHEN s IS NULL OR p IS NULL THEN NULL
              WHEN n IS NOT NULL AND n < 1 THEN NULL
              WHEN trunc(p) < 0 AND -trunc(p) > length(s) THEN NULL
              ELSE NULLIF(CASE WHEN n IS NULL
                               THEN substr(s, CASE WHEN trunc(p) < 0 THEN length(s) + trunc(p)::integer + 1
                                                   WHEN trunc(p) = 0 THEN 1 ELSE trunc(p)::integer END)
                               ELSE substr(s, CASE WHEN trunc(p) < 0 THEN length(s) + trunc(p)::integer + 1
                                                   WHEN trunc(p) = 0 THEN 1 ELSE trunc(p)::integer END,
                                           trunc(n)::integer) END, '') END $$;


--
-- Name: ora_sysdate(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.ora_sysdate() RETURNS timestamp without time zone
    LANGUAGE sql STABLE
    AS $$
  SELECT CAST(LOCALTIMESTAMP + COALESCE(NULLIF(current_setting('zumar.clock_offset_days', true), '')::float8, 0)
              * INTERVAL '1 day' AS timestamp(0)) $$;


--
-- Name: ora_text_to_meet(text, numeric); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.ora_text_to_meet(v text, other numeric) RETURNS numeric
    LANGUAGE sql IMMUTABLE
    AS $$ SELECT ora_to_number(v) $$;


--
-- Name: ora_text_to_meet(text, text); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.ora_text_to_meet(v text, other text) RETURNS text
    LANGUAGE sql IMMUTABLE
    AS $$ SELECT v $$;


--
-- Name: ora_text_to_meet(text, timestamp without time zone); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.ora_text_to_meet(v text, other timestamp without time zone) RETURNS timestamp without time zone
    LANGUAGE sql STABLE
    AS $$ SELECT ora_to_date(v) $$;


--
-- Name: ora_to_char(numeric, text, text); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.ora_to_char(v numeric, m text, nls text DEFAULT ''::text) RETURNS text
    LANGUAGE sql IMMUTABLE
    AS $$ SELECT ora_to_char_number(v, m, nls) $$;


--
-- Name: ora_to_char(text, text, text); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.ora_to_char(v text, m text DEFAULT ''::text, nls text DEFAULT ''::text) RETURNS text
    LANGUAGE sql STABLE
    AS $_$
  SELECT CASE WHEN v IS NULL OR m IS NULL OR nls IS NULL THEN NULL
              WHEN v ~ '^\d{4}-\d\d-\d\d( \d\d:\d\d(:\d\d)?)?$' THEN ora_to_char_date(v::timestamp, m, nls)
              WHEN m = '' THEN NULLIF(v, '')
              ELSE ora_to_char_number(ora_to_number(v), m, nls) END $_$;


--
-- Name: ora_to_char(timestamp without time zone, text, text); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.ora_to_char(v timestamp without time zone, m text, nls text DEFAULT ''::text) RETURNS text
    LANGUAGE sql IMMUTABLE
    AS $$ SELECT ora_to_char_date(v, m, nls) $$;


--
-- Name: ora_to_char_date(timestamp without time zone, text, text); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.ora_to_char_date(v timestamp without time zone, m text DEFAULT 'DD/MM/YYYY'::text, nls text DEFAULT ''::text) RETURNS text
    LANGUAGE sql IMMUTABLE
    AS $$
  SELECT CASE WHEN v IS NULL OR m IS NULL OR nls IS NULL THEN NULL
              -- Masks of digits only, which the server's to_char writes alike.
              WHEN nls = '' AND m IN ('DD/MM/YYYY', 'DD/MM/YYYY HH24:MI:SS', 'DD/MM/YYYY HH24:MI', 'HH24:MI',
                                      'HH24:MI:SS', 'YYYY-MM-DD', 'DD-MM-YYYY', 'MM/YYYY', 'YYYY', 'MM', 'DD')
                THEN to_char(v, m)
              ELSE NULLIF(ora_format_date(v, CASE WHEN m = '' THEN 'DD/MM/YYYY' ELSE m END, (ora_nls(nls))[4]), '') END $$;


--
-- Name: ora_to_char_number(numeric); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.ora_to_char_number(v numeric) RETURNS text
    LANGUAGE sql IMMUTABLE
    AS $$
  SELECT replace(regexp_replace(trim_scale(v)::text, '^(-?)0\.', '\1.'), '.', ',') $$;


--
-- Name: ora_to_char_number(numeric, text, text); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.ora_to_char_number(v numeric, m text, nls text DEFAULT ''::text) RETURNS text
    LANGUAGE sql IMMUTABLE
    AS $$
  SELECT CASE WHEN v IS NULL OR m IS NULL OR nls IS NULL THEN NULL
              WHEN m = '' THEN ora_to_char_number(v)
              ELSE NULLIF(ora_format_number(v, m, ora_nls(nls)), '') END $$;


--
-- Name: ora_to_date(timestamp without time zone); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.ora_to_date(v timestamp without time zone) RETURNS timestamp without time zone
    LANGUAGE sql IMMUTABLE
    AS $$ SELECT v $$;


--
-- Name: ora_to_date(text, text, text); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.ora_to_date(v text, m text DEFAULT 'DD/MM/YYYY'::text, nls text DEFAULT ''::text) RETURNS timestamp without time zone
    LANGUAGE plpgsql STABLE
    AS $_$
DECLARE
  used text := CASE WHEN m = '' THEN 'DD/MM/YYYY' ELSE m END;
  tokens text[];
  texts text[];
  fills boolean[];
  d integer[];
  read_day date;
BEGIN
  IF v IS NULL OR v = '' OR m IS NULL OR nls IS NULL THEN RETURN NULL; END IF;
  -- The session's form written whole, as most dates come, is read directly.
  IF nls = '' AND ((used = 'DD/MM/YYYY' AND v ~ '^\d\d/\d\d/\d\d\d\d$')
                   OR (used = 'DD/MM/YYYY HH24:MI:SS' AND v ~ '^\d\d/\d\d/\d\d\d\d \d\d:\d\d:\d\d$')) THEN
    d := ARRAY[substr(v, 7, 4), substr(v, 4, 2), substr(v, 1, 2), COALESCE(NULLIF(substr(v, 12, 2), ''), '0'),
               COALESCE(NULLIF(substr(v, 15, 2), ''), '0'), COALESCE(NULLIF(substr(v, 18, 2), ''), '0'),
               '1', '1', '1', '0']::integer[];
  ELSE
    SELECT * INTO tokens, texts, fills FROM ora_date_mask(used);
    FOR k IN 1 .. coalesce(array_length(tokens, 1), 0) LOOP
      IF tokens[k] IN ('DAY', 'DY', 'D', 'WW', 'Q') THEN
        RAISE EXCEPTION 'Elemento de formato % não é aceito na leitura de uma data: "%"',
          upper(texts[k]), used;
      END IF;
    END LOOP;
    d := ora_date_match(v, tokens, texts, (ora_nls(nls))[4], 1, 1, ARRAY[1, 1, 1, 0, 0, 0, 0, 0, 0, 0]);
  END IF;
  IF d IS NOT NULL THEN
    IF d[7] = 0 THEN d[1] := extract(year FROM localtimestamp)::integer; END IF;
    IF d[10] <> 0 AND d[1] >= 1 THEN
      IF d[10] > extract(doy FROM make_date(d[1], 12, 31))::integer THEN
        d := NULL;
      ELSE
        read_day := make_date(d[1], 1, 1) + (d[10] - 1);
        d[2] := extract(month FROM read_day)::integer;
        d[3] := extract(day FROM read_day)::integer;
      END IF;
    ELSIF d[1] >= 1 THEN
      IF d[8] = 0 THEN d[2] := extract(month FROM localtimestamp)::integer; END IF;
      IF d[9] = 0 THEN d[3] := 1; END IF;
    END IF;
    IF d[1] >= 1 AND d[2] BETWEEN 1 AND 12 AND d[3] >= 1 AND d[4] <= 23 AND d[5] <= 59 AND d[6] <= 59
       AND d[3] <= extract(day FROM make_date(d[1], d[2], 1) + INTERVAL '1 month' - INTERVAL '1 day') THEN
      RETURN make_timestamp(d[1], d[2], d[3], d[4], d[5], d[6]);
    END IF;
  END IF;
  RAISE EXCEPTION 'Data inválida: "%" não corresponde ao formato "%"', v, used;
END $_$;


--
-- Name: ora_to_date(timestamp without time zone, text, text); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.ora_to_date(v timestamp without time zone, m text, nls text DEFAULT ''::text) RETURNS timestamp without time zone
    LANGUAGE sql STABLE
    AS $$ SELECT ora_to_date(ora_to_char_date(v, m, nls), m, nls) $$;


--
-- Name: ora_to_number(numeric); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.ora_to_number(v numeric) RETURNS numeric
    LANGUAGE sql IMMUTABLE
    AS $$ SELECT v $$;


--
-- Name: ora_to_number(text, text, text); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.ora_to_number(v text, m text DEFAULT ''::text, nls text DEFAULT ''::text) RETURNS numeric
    LANGUAGE plpgsql IMMUTABLE
    AS $_$
DECLARE
  settings text[];
  mask record;
  t text := replace(v, ' ', '');
  point text;
  groups text := '';
  found_at integer;
  clean text := '';
  seen_decimal boolean := false;
  ch text;
BEGIN
  IF v IS NULL OR v = '' OR m IS NULL OR nls IS NULL THEN RETURN NULL; END IF;
  settings := ora_nls(nls);
  IF t = '' THEN RAISE EXCEPTION 'Número inválido: "%"', v; END IF;
  point := settings[1];
  IF m <> '' THEN
    SELECT * INTO mask FROM ora_number_mask(m, settings[1]);
    point := CASE WHEN mask.has_decimal THEN mask.decimal_shown END;
    IF strpos(mask.int_mask, 'G') > 0 THEN groups := groups || settings[2]; END IF;
    IF strpos(mask.int_mask, ',') > 0 THEN groups := groups || ','; END IF;
    IF mask.sign_at = 'TRAILING' AND right(t, 1) IN ('-', '+') THEN
      t := right(t, 1) || left(t, -1);
    END IF;
    IF mask.currency THEN
      found_at := strpos(t, settings[3]);
      IF found_at = (CASE WHEN left(t, 1) IN ('-', '+') THEN 2 ELSE 1 END) THEN
        t := overlay(t PLACING '' FROM found_at FOR length(settings[3]));
      END IF;
    END IF;
  ELSIF strpos(t, settings[1]) = 0 THEN
    -- A plain conversion also takes a point as the decimal character.
    point := '.';
  END IF;
  FOR i IN 1 .. length(t) LOOP
    ch := substr(t, i, 1);
    IF ch ~ '^[0-9]$' THEN
      clean := clean || ch;
    ELSIF ch IN ('-', '+') AND i = 1 THEN
      clean := clean || ch;
    ELSIF ch = point AND NOT seen_decimal THEN
      clean := clean || '.';
      seen_decimal := true;
    ELSIF strpos(groups, ch) > 0 AND NOT seen_decimal THEN
      CONTINUE;
    ELSE
      RAISE EXCEPTION 'Número inválido: "%"', v;
    END IF;
  END LOOP;
  IF clean !~ '^[+-]?([0-9]+[.]?[0-9]*|[.][0-9]+)$' THEN
    RAISE EXCEPTION 'Número inválido: "%"', v;
  END IF;
  RETURN trim_scale(clean::numeric);
END $_$;


--
-- Name: ora_translate(text, text, text); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.ora_translate(s text, f text, t text) RETURNS text
    LANGUAGE sql IMMUTABLE
    AS $$ SELECT NULLIF(translate(s, f, t), '') $$;


--
-- Name: ora_trunc(numeric, integer); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.ora_trunc(v numeric, d integer DEFAULT 0) RETURNS numeric
    LANGUAGE sql IMMUTABLE
    AS $$ SELECT trunc(v, d) $$;


--
-- Name: ora_trunc(timestamp without time zone, text); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.ora_trunc(v timestamp without time zone, m text DEFAULT 'DD'::text) RETURNS timestamp without time zone
    LANGUAGE sql IMMUTABLE
    AS $$ SELECT ora_trunc_date(v, m) $$;


--
-- Name: ora_trunc_date(timestamp without time zone, text); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.ora_trunc_date(v timestamp without time zone, m text DEFAULT 'DD'::text) RETURNS timestamp without time zone
    LANGUAGE plpgsql IMMUTABLE
    AS $$
DECLARE unit text := ora_date_unit(m);
BEGIN
  IF v IS NULL OR m IS NULL THEN RETURN NULL; END IF;
  IF unit IS NULL THEN RAISE EXCEPTION 'Formato de data não suportado: %', m; END IF;
  IF unit = 'week start' THEN
    RETURN date_trunc('day', v) - extract(dow FROM v)::integer * INTERVAL '1 day';
  END IF;
  IF unit = 'week' THEN
    RETURN date_trunc('day', v) - (extract(doy FROM v)::integer - 1) % 7 * INTERVAL '1 day';
  END IF;
  RETURN date_trunc(unit, v);
END $$;


--
-- Name: ora_trunc_number(numeric, integer); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.ora_trunc_number(v numeric, d integer DEFAULT 0) RETURNS numeric
    LANGUAGE sql IMMUTABLE
    AS $$ SELECT trunc(v, d) $$;


--
-- Name: ora_uid(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.ora_uid() RETURNS numeric
    LANGUAGE sql STABLE
    AS $$
  SELECT COALESCE(NULLIF(current_setting('zumar.uid', true), ''), '1')::numeric $$;


--
-- Name: ora_upper_latin(text); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.ora_upper_latin(s text) RETURNS text
    LANGUAGE sql IMMUTABLE
    AS $$
  SELECT translate(upper(s), 'àáâãäåæçèéêëìíîïðñòóôõöøùúûüýþ', 'ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖØÙÚÛÜÝÞ') $$;


--
-- Name: ora_user(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.ora_user() RETURNS text
    LANGUAGE sql STABLE
    AS $$
  SELECT COALESCE(NULLIF(current_setting('zumar.user', true), ''), 'ZUMAR') $$;


SET default_tablespace = '';

SET default_table_access_method = heap;

--
-- Name: CLAUSULA_IN_SESSAO; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public."CLAUSULA_IN_SESSAO" (
    "SESSAO" text DEFAULT public."SESSAO_CLAUSULA_IN"() NOT NULL,
    "CHAVE" numeric(15,0),
    "NUMERO" numeric,
    "DATA" timestamp(0) without time zone,
    "CARACTER" character varying(4000),
    "SITUACAO" character varying(1)
);


--
-- Name: CLAUSULA_IN; Type: VIEW; Schema: ZUMAR; Owner: -
--

CREATE VIEW "ZUMAR"."CLAUSULA_IN" AS
 SELECT "CLAUSULA_IN_SESSAO"."CHAVE",
    "CLAUSULA_IN_SESSAO"."NUMERO",
    "CLAUSULA_IN_SESSAO"."DATA",
    "CLAUSULA_IN_SESSAO"."CARACTER",
    "CLAUSULA_IN_SESSAO"."SITUACAO"
   FROM public."CLAUSULA_IN_SESSAO"
  WHERE ("CLAUSULA_IN_SESSAO"."SESSAO" = public."SESSAO_CLAUSULA_IN"());


--
-- Name: CONFIG_ZUMAR; Type: TABLE; Schema: ZUMAR; Owner: -
--

CREATE TABLE "ZUMAR"."CONFIG_ZUMAR" (
    "APROVACAO_PAGAMENTO" numeric(1,0),
    "ATIVA_LOG_AUDITORIA" numeric(1,0),
    "CALCULO_FATURAMENTO" character varying(20),
    "CONTA_MOEDA_INTERNACIONAL" numeric(4,0),
    "DATA_SISTEMA_CUSTO_NE" timestamp(0) without time zone,
    "IMPRIME_RECIBO_PAGAR" character varying(20),
    "MASCARA_CNPJ" character varying(30),
    "MASCARA_CPF" character varying(30),
    "MOEDA_ESTRANGEIRA1" numeric(4,0),
    "MOEDA_ESTRANGEIRA2" numeric(4,0),
    "MOEDA_NACIONAL" numeric(4,0),
    "PLANO_CONTAS_UNIFICADO" numeric(1,0),
    "RECIBO_TITULO_PAGAR" numeric(1,0),
    "UTILIZA_ACADEMICO" numeric(1,0),
    "UTILIZA_EMPRESA_LOCAL" numeric(1,0),
    "UTILIZA_REPLICACAO_DADOS" numeric(1,0),
    "VALIDAR_CNPJ_CPF" numeric(1,0)
);


--
-- Name: DIREITO_USUARIO; Type: TABLE; Schema: ZUMAR; Owner: -
--

CREATE TABLE "ZUMAR"."DIREITO_USUARIO" (
    "USUARIO" character varying(30) NOT NULL,
    "NO_INSERT" numeric(1,0),
    "NO_UPDATE" numeric(1,0),
    "NO_DELETE" numeric(1,0)
);


--
-- Name: DUAL; Type: TABLE; Schema: ZUMAR; Owner: -
--

CREATE TABLE "ZUMAR"."DUAL" (
    "DUMMY" character varying(1)
);


--
-- Name: USUARIO_EMPRESA; Type: TABLE; Schema: ZUMAR; Owner: -
--

CREATE TABLE "ZUMAR"."USUARIO_EMPRESA" (
    "USUARIO" character varying(30) NOT NULL,
    "CODIGO_EMPRESA" numeric(4,0) NOT NULL
);


--
-- Name: EMPRESAS_PERMITIDAS; Type: VIEW; Schema: ZUMAR; Owner: -
--

CREATE VIEW "ZUMAR"."EMPRESAS_PERMITIDAS" AS
 SELECT "USUARIO_EMPRESA"."CODIGO_EMPRESA"
   FROM "ZUMAR"."USUARIO_EMPRESA" "USUARIO_EMPRESA"
  WHERE (upper(("USUARIO_EMPRESA"."USUARIO")::text) = upper(public.ora_user()));


--
-- Name: LOG_ZUMAR; Type: TABLE; Schema: ZUMAR; Owner: -
--

CREATE TABLE "ZUMAR"."LOG_ZUMAR" (
    "ACTION" character varying(60),
    "DATA" timestamp(0) without time zone,
    "FORM" character varying(60),
    "OBSERVACAO" character varying(2000),
    "USUARIO" character varying(30)
);


--
-- Name: MENSAGEM_ERRO; Type: TABLE; Schema: ZUMAR; Owner: -
--

CREATE TABLE "ZUMAR"."MENSAGEM_ERRO" (
    "CHAVE" character varying(200) NOT NULL,
    "MENSAGEM" character varying(1000) NOT NULL
);


--
-- Name: ZUMAR_SESSION; Type: VIEW; Schema: ZUMAR; Owner: -
--

CREATE VIEW "ZUMAR"."ZUMAR_SESSION" AS
 SELECT (r."C_VALUE")::character varying(4000) AS "C_VALUE",
    (r."NAME")::character varying(60) AS "NAME",
    r."N_VALUE"
   FROM jsonb_to_recordset((COALESCE(NULLIF(current_setting('zumar.zumar_session'::text, true), ''::text), '[]'::text))::jsonb) r("C_VALUE" text, "NAME" text, "N_VALUE" numeric);


--
-- Name: CURSO; Type: TABLE; Schema: ZUMAR_ACAD; Owner: -
--

CREATE TABLE "ZUMAR_ACAD"."CURSO" (
    "ID_CURSO" numeric(10,0) NOT NULL,
    "CODIGO_EMPRESA" numeric(4,0),
    "DESCRICAO" character varying(100)
);


--
-- Name: MATRICULA; Type: TABLE; Schema: ZUMAR_ACAD; Owner: -
--

CREATE TABLE "ZUMAR_ACAD"."MATRICULA" (
    "ID_MATRICULA" numeric(10,0) NOT NULL,
    "ANO" numeric(4,0),
    "ID_PESSOA_MATRICULADA" numeric(10,0),
    "SITUACAO" character varying(1),
    "ID_SERIE" numeric(10,0),
    "ID_PESSOA_CONTRATANTE" numeric(10,0)
);


--
-- Name: PESSOA; Type: TABLE; Schema: ZUMAR_ACAD; Owner: -
--

CREATE TABLE "ZUMAR_ACAD"."PESSOA" (
    "ID_PESSOA" numeric(10,0) NOT NULL,
    "NOME" character varying(60)
);


--
-- Name: SERIE; Type: TABLE; Schema: ZUMAR_ACAD; Owner: -
--

CREATE TABLE "ZUMAR_ACAD"."SERIE" (
    "ID_SERIE" numeric(10,0) NOT NULL,
    "ID_CURSO" numeric(10,0),
    "DESCRICAO" character varying(100)
);


--
-- Name: ADIANTAMENTO_FORNECEDOR; Type: TABLE; Schema: ZUMAR_FIN; Owner: -
--

CREATE TABLE "ZUMAR_FIN"."ADIANTAMENTO_FORNECEDOR" (
    "ID_ADIANTAMENTO_FORNECEDOR" numeric(10,0) NOT NULL,
    "CODIGO_EMPRESA" numeric(4,0),
    "CODIGO_FORNECEDOR" numeric(10,0),
    "DATA" timestamp(0) without time zone,
    "VALOR_ADIANTAMENTO" numeric(15,2),
    "SEQUENCIAL_TITULO_PAGAR" numeric(10,0)
);


--
-- Name: ADIANTAMENTO_RESARCIMENTO; Type: TABLE; Schema: ZUMAR_FIN; Owner: -
--

CREATE TABLE "ZUMAR_FIN"."ADIANTAMENTO_RESARCIMENTO" (
    "ID_ADIANTAMENTO_RESARCIMENTO" numeric(10,0) NOT NULL,
    "ID_ADIANTAMENTO_FORNECEDOR" numeric(10,0),
    "SEQUENCIAL_TITULO_RECEBER" numeric(10,0)
);


--
-- Name: AGENCIA; Type: TABLE; Schema: ZUMAR_FIN; Owner: -
--

CREATE TABLE "ZUMAR_FIN"."AGENCIA" (
    "SEQUENCIAL_AGENCIA" numeric(10,0) NOT NULL,
    "CODIGO_AGENCIA" numeric(6,0),
    "ATIVA" character varying(1),
    "CODIGO_BANCO" numeric(4,0),
    "DIGITO_AGENCIA" character varying(2),
    "NOME" character varying(60)
);


--
-- Name: BANCO; Type: TABLE; Schema: ZUMAR_FIN; Owner: -
--

CREATE TABLE "ZUMAR_FIN"."BANCO" (
    "CODIGO_BANCO" numeric(4,0) NOT NULL,
    "NOME" character varying(60),
    "HOME_PAGE" character varying(100),
    "QUANTIDADE_LINHAS" numeric(4,0),
    "LARGURA" numeric(4,0),
    "IMPRESSAO_OITAVOS" numeric(4,0),
    "LINHA_VALOR" numeric(4,0),
    "LINHA_EXTENSO1" numeric(4,0),
    "LINHA_EXTENSO2" numeric(4,0),
    "LINHA_NOMINAL" numeric(4,0),
    "LINHA_DATA" numeric(4,0),
    "QUANTIDADE_CHEQUES" numeric(4,0),
    "COLUNA_VALOR" numeric(4,0),
    "COLUNA_VALOR_CHEQUE2" numeric(4,0),
    "COLUNA_EXTENSO1" numeric(4,0),
    "COLUNA_EXTENSO1_CHEQUE2" numeric(4,0),
    "COLUNA_EXTENSO2" numeric(4,0),
    "COLUNA_EXTENSO2_CHEQUE2" numeric(4,0),
    "COLUNA_NOMINAL" numeric(4,0),
    "COLUNA_NOMINAL_CHEQUE2" numeric(4,0),
    "COLUNA_DATA" numeric(4,0),
    "COLUNA_DATA_CHEQUE2" numeric(4,0),
    "COLUNA_VALOR_CHEQUE3" numeric(4,0),
    "COLUNA_EXTENSO1_CHEQUE3" numeric(4,0),
    "COLUNA_EXTENSO2_CHEQUE3" numeric(4,0),
    "COLUNA_NOMINAL_CHEQUE3" numeric(4,0),
    "COLUNA_DATA_CHEQUE3" numeric(4,0),
    "LINHA_ANO" numeric(4,0),
    "COLUNA_ANO" numeric(4,0),
    "COLUNA_ANO_CHEQUE2" numeric(4,0),
    "COLUNA_ANO_CHEQUE3" numeric(4,0),
    "TAXA" numeric(15,2),
    "ENDERECO" character varying(100),
    "CIDADE" character varying(60),
    "CEP" character varying(9),
    "SEQUENCIAL_CONTA_GARANTIDA" numeric(10,0),
    "INCIDE_FLUXO" numeric(1,0),
    "SEQUENCIAL_CONTA_COBRANCA" numeric(10,0),
    "DIGITO_IMPRESSORA_CHEQUE" numeric(4,0),
    "BANCO_CORRESPONDENTE" numeric(1,0),
    "REMESSA_PAGAMENTO_ELETRONICO" character varying(60),
    "RETORNO_PAGAMENTO_ELETRONICO" character varying(60),
    "TIPO_NUMERACAO_BOLETO" character(1),
    "NUMERO_DOCUMENTO_BOLETO" character(1),
    "COLUNA_VENCIMENTO" numeric(4,0),
    "LINHA_VENCIMENTO" numeric(4,0),
    "DESCRICAO_VENCIMENTO" character varying(30),
    "ANO_QUANTIDADE_CASAS" numeric(4,0),
    "LEIAUTE_PAGFOR" character varying(10),
    "CODIGO_ISPB" character varying(20),
    "VERSAO_LEIAUTE_ARQUIVO_PAGFOR" character varying(3),
    "DENSIDADE_GRAVACAO_PAGFOR" character varying(5),
    "NUMERO_INICIAL_REMESSA_PAGFOR" numeric(5,0),
    "SEQUENCIAL_CONTA_CORRENTE" numeric(10,0)
);


--
-- Name: BANCO_PRODUTO_FINANCEIRO; Type: TABLE; Schema: ZUMAR_FIN; Owner: -
--

CREATE TABLE "ZUMAR_FIN"."BANCO_PRODUTO_FINANCEIRO" (
    "ID_BANCO_PRODUTO_FINANCEIRO" numeric(10,0) NOT NULL,
    "CODIGO_BANCO" numeric(4,0),
    "ID_PRODUTO_FINANCEIRO" numeric(10,0)
);


--
-- Name: CLIENTE; Type: TABLE; Schema: ZUMAR_FIN; Owner: -
--

CREATE TABLE "ZUMAR_FIN"."CLIENTE" (
    "CODIGO_CLIENTE" numeric(10,0) NOT NULL,
    "CIDADE" character varying(60),
    "ENDERECO" character varying(100),
    "NUMERO" character varying(10),
    "RAZAO_SOCIAL" character varying(100),
    "UF" character varying(2),
    "CGC" character varying(18),
    "TIPO_PESSOA" character(1),
    "BAIRRO" character varying(60),
    "CEP" character varying(9),
    "FONE" character varying(20)
);


--
-- Name: CONFIG_BOLETO; Type: TABLE; Schema: ZUMAR_FIN; Owner: -
--

CREATE TABLE "ZUMAR_FIN"."CONFIG_BOLETO" (
    "SEQUENCIAL_CONFIG_BOLETO" numeric(10,0) NOT NULL,
    "CODIGO_BANCO" numeric(4,0),
    "DESCRICAO" character varying(100),
    "ID_TIPO_CODBAR" numeric(10,0),
    "NOME_CAMPO" character varying(30),
    "ORDEM" numeric(4,0),
    "POSICAO" numeric(4,0),
    "TAMANHO" numeric(4,0),
    "TIPO" numeric(1,0)
);


--
-- Name: CONTA_CORRENTE; Type: TABLE; Schema: ZUMAR_FIN; Owner: -
--

CREATE TABLE "ZUMAR_FIN"."CONTA_CORRENTE" (
    "SEQUENCIAL_CONTA_CORRENTE" numeric(10,0) NOT NULL,
    "CODIGO_INDICE" numeric(4,0),
    "NOME" character varying(60),
    "NUMERO_CONTA" character varying(20),
    "SEQUENCIAL_AGENCIA" numeric(10,0),
    "CODIGO_EMPRESA" numeric(4,0),
    "DIGITO_CONTA" character varying(2),
    "ATIVA" character varying(1),
    "SEQ_CONTA_CORRESPONDENTE" numeric(10,0),
    "ID_ENTIDADE" numeric(10,0)
);


--
-- Name: CONTA_CORRENTE_ENTIDADE; Type: TABLE; Schema: ZUMAR_FIN; Owner: -
--

CREATE TABLE "ZUMAR_FIN"."CONTA_CORRENTE_ENTIDADE" (
    "ID_CONTA_CORRENTE_ENTIDADE" numeric(10,0) NOT NULL,
    "AGENCIA" numeric(6,0),
    "ATIVA" character varying(1),
    "CODIGO_BANCO" numeric(4,0),
    "CONTA" character varying(30),
    "DIGITO_AGENCIA" character varying(2),
    "DIGITO_CONTA" character varying(2),
    "ID_ENTIDADE" numeric(10,0),
    "ID_ENTIDADE_FAVORECIDO" numeric(10,0),
    "TIPO_PESSOA_FAVORECIDO" character(1)
);


--
-- Name: CONTRATO; Type: TABLE; Schema: ZUMAR_FIN; Owner: -
--

CREATE TABLE "ZUMAR_FIN"."CONTRATO" (
    "ID_CONTRATO" numeric(10,0) NOT NULL,
    "CODIGO_EMPRESA" numeric(4,0),
    "CODIGO_FORNECEDOR" numeric(10,0),
    "DATA" timestamp(0) without time zone,
    "DATA_VENCIMENTO" timestamp(0) without time zone,
    "ID_TIPO_CONTRATO" numeric(10,0),
    "VALOR" numeric(15,2)
);


--
-- Name: CONTRATO_CAMBIO; Type: TABLE; Schema: ZUMAR_FIN; Owner: -
--

CREATE TABLE "ZUMAR_FIN"."CONTRATO_CAMBIO" (
    "ID_CONTRATO_CAMBIO" numeric(10,0) NOT NULL,
    "CODIGO_BANCO" numeric(4,0),
    "CODIGO_CONTA_CONTABIL" numeric(10,0),
    "CODIGO_EMPRESA" numeric(4,0),
    "CODIGO_HISTORICO" numeric(6,0),
    "CODIGO_OBJETO_CUSTO" numeric(10,0),
    "DATA_CONTRATO" timestamp(0) without time zone,
    "DATA_CREDITO" timestamp(0) without time zone,
    "DATA_ENCERRAMENTO" timestamp(0) without time zone,
    "DATA_ENTREGA_DOCUMENTOS" timestamp(0) without time zone,
    "DATA_VALIDADE" timestamp(0) without time zone,
    "ID_PRODUTO_FINANCEIRO" numeric(10,0),
    "MOEDA" numeric(4,0),
    "NUMERO_CONTRATO" character varying(30),
    "OBSERVACAO" character varying(2000),
    "OPERACAO" character varying(20),
    "SEQUENCIAL_CONTA_CORRENTE" numeric(10,0),
    "SEQUENCIAL_MOVIMENTO_BANCARIO" numeric(10,0),
    "SEQUENCIAL_TITULO_PAGAR" numeric(10,0),
    "VALOR_CAMBIO" numeric(15,6),
    "VALOR_DESAGIO" numeric(15,2),
    "VALOR_TOTAL" numeric(15,2)
);


--
-- Name: CONTRATO_CAMBIO_MOVIMENTO; Type: TABLE; Schema: ZUMAR_FIN; Owner: -
--

CREATE TABLE "ZUMAR_FIN"."CONTRATO_CAMBIO_MOVIMENTO" (
    "ID_CONTRATO_CAMBIO_MOVIMENTO" numeric(10,0) NOT NULL,
    "CODIGO_EMPENHO" numeric(10,0),
    "CODIGO_HISTORICO" numeric(6,0),
    "DATA" timestamp(0) without time zone,
    "ID_CONTRATO_CAMBIO" numeric(10,0),
    "SEQUENCIAL_CONTA_CORRENTE" numeric(10,0),
    "TIPO" character varying(20),
    "VALOR" numeric(15,2)
);


--
-- Name: CONVERSAO_TITULO_PAGAR; Type: TABLE; Schema: ZUMAR_FIN; Owner: -
--

CREATE TABLE "ZUMAR_FIN"."CONVERSAO_TITULO_PAGAR" (
    "SEQUENCIAL_CONVERSAO" numeric(10,0) NOT NULL,
    "CODIGO_EMPRESA" numeric(4,0),
    "DATA" timestamp(0) without time zone
);


--
-- Name: CUSTO_TITULO_PAGAR; Type: TABLE; Schema: ZUMAR_FIN; Owner: -
--

CREATE TABLE "ZUMAR_FIN"."CUSTO_TITULO_PAGAR" (
    "ID_CUSTO_TITULO_PAGAR" numeric(10,0) NOT NULL,
    "CODIGO_EMPENHO" numeric(10,0),
    "CODIGO_HISTORICO" numeric(6,0),
    "CODIGO_OBJETO_CUSTO" numeric(10,0),
    "DESCRICAO_EMPENHO" character varying(100),
    "DESCRICAO_HISTORICO" character varying(100),
    "DESCRICAO_OBJETO_CUSTO" character varying(100),
    "ID_HISTORICO" numeric(10,0),
    "OBSERVACAO" character varying(2000),
    "ORIGEM" character(1),
    "SEQUENCIAL_TITULO_PAGAR" numeric(10,0),
    "VALOR" numeric(15,2)
);


--
-- Name: DOMINIO_PAGAMENTO; Type: TABLE; Schema: ZUMAR_FIN; Owner: -
--

CREATE TABLE "ZUMAR_FIN"."DOMINIO_PAGAMENTO" (
    "DOMINIO" character varying(30) NOT NULL,
    "CODIGO_BANCO" numeric(4,0) NOT NULL,
    "CODIGO" character varying(5) NOT NULL,
    "DESCRICAO" character varying(100),
    "TIPO" character varying(5),
    "ENVIAR_OBSERVACAO" character(1)
);


--
-- Name: ESPECIE_MOVIMENTO; Type: TABLE; Schema: ZUMAR_FIN; Owner: -
--

CREATE TABLE "ZUMAR_FIN"."ESPECIE_MOVIMENTO" (
    "CODIGO_ESPECIE_MOVIMENTO" numeric(4,0) NOT NULL,
    "TIPO" character varying(20),
    "DESCRICAO" character varying(100)
);


--
-- Name: ESPECIE_TITULO; Type: TABLE; Schema: ZUMAR_FIN; Owner: -
--

CREATE TABLE "ZUMAR_FIN"."ESPECIE_TITULO" (
    "SEQUENCIAL_ESPECIE_TITULO" numeric(10,0) NOT NULL,
    "CODIGO_ESPECIE" character varying(20),
    "DESCRICAO" character varying(100),
    "OBRIGATORIO_RATEIO_CUSTO_PAGAR" numeric(1,0)
);


--
-- Name: ESPECIE_TITULO_USUARIO; Type: TABLE; Schema: ZUMAR_FIN; Owner: -
--

CREATE TABLE "ZUMAR_FIN"."ESPECIE_TITULO_USUARIO" (
    "ID_ESPECIE_TITULO_USUARIO" numeric(10,0) NOT NULL,
    "ID_ESPECIE_TITULO" numeric(10,0),
    "USUARIO" character varying(30)
);


--
-- Name: ESTORNO_PAGAMENTO; Type: TABLE; Schema: ZUMAR_FIN; Owner: -
--

CREATE TABLE "ZUMAR_FIN"."ESTORNO_PAGAMENTO" (
    "ID_ESTORNO_PAGAMENTO" numeric(10,0) NOT NULL,
    "ID_MOVIMENTO_ESTORNADO" numeric(10,0),
    "ID_MOVIMENTO_GERADO" numeric(10,0),
    "DATA" timestamp(0) without time zone,
    "USUARIO_CRIACAO" character varying(30),
    "DATA_CRIACAO" timestamp(0) without time zone
);


--
-- Name: ESTORNO_PAGAMENTO_TITULO; Type: TABLE; Schema: ZUMAR_FIN; Owner: -
--

CREATE TABLE "ZUMAR_FIN"."ESTORNO_PAGAMENTO_TITULO" (
    "ID_ESTORNO_PAGAMENTO_TITULO" numeric(10,0) NOT NULL,
    "ID_ESTORNO_PAGAMENTO" numeric(10,0),
    "SEQUENCIAL_TITULO_PAGAR" numeric(10,0),
    "SEQUENCIAL_PAGAMENTO_TITULO" numeric(10,0),
    "VALOR_LIQUIDO" numeric(15,2),
    "VALOR" numeric(15,2)
);


--
-- Name: HISTORICO_BANCARIO; Type: TABLE; Schema: ZUMAR_FIN; Owner: -
--

CREATE TABLE "ZUMAR_FIN"."HISTORICO_BANCARIO" (
    "CODIGO_HISTORICO_BANCARIO" numeric(6,0) NOT NULL,
    "CODIGO_ESPECIE_MOVIMENTO" numeric(4,0),
    "DESCRICAO" character varying(100)
);


--
-- Name: HISTORICO_CANCELAMENTO_LIQUIDA; Type: TABLE; Schema: ZUMAR_FIN; Owner: -
--

CREATE TABLE "ZUMAR_FIN"."HISTORICO_CANCELAMENTO_LIQUIDA" (
    "ID_HISTORICO_CANCELAMENTO_LIQUIDA" numeric(10,0) NOT NULL,
    "DATA" timestamp(0) without time zone,
    "DATA_CRIACAO" timestamp(0) without time zone,
    "TIPO" character varying(20),
    "USUARIO" character varying(30),
    "VALOR" numeric(15,2),
    "SEQUENCIAL_TITULO_PAGAR" numeric(10,0)
);


--
-- Name: HISTORICO_CANCELAMENTO_PAGFOR; Type: TABLE; Schema: ZUMAR_FIN; Owner: -
--

CREATE TABLE "ZUMAR_FIN"."HISTORICO_CANCELAMENTO_PAGFOR" (
    "ID_HISTORICO_CANCELAMENTO_PAGFOR" numeric(10,0) NOT NULL,
    "SEQUENCIAL_PAGAMENTO" numeric(10,0),
    "ID_TITULO_PAGAR_MODALIDADE" numeric(10,0),
    "DATA_CANCELAMENTO" timestamp(0) without time zone,
    "USUARIO" character varying(30),
    "MOTIVO" character varying(200),
    "RETORNO" character varying(1),
    "DATA_BAIXA" timestamp(0) without time zone
);


--
-- Name: HISTORICO_CONCILIACAO_EXTRATO; Type: TABLE; Schema: ZUMAR_FIN; Owner: -
--

CREATE TABLE "ZUMAR_FIN"."HISTORICO_CONCILIACAO_EXTRATO" (
    "ATUALIZA_EXTRATO" numeric(1,0),
    "CODIGO_BANCO" numeric(4,0),
    "CODIGO_HISTORICO_BANCARIO" numeric(6,0),
    "CODIGO_HISTORICO_BANCARIO_DEB" numeric(6,0),
    "FORMA_BUSCA_HIST_BANCARIO" numeric(1,0),
    "HISTORICO_CORRESPONDENTE" character varying(60),
    "ID_HISTOR_CONCILIACAO_EXTRATO" numeric(10,0) NOT NULL
);


--
-- Name: HISTORICO_OCORRENCIA; Type: TABLE; Schema: ZUMAR_FIN; Owner: -
--

CREATE TABLE "ZUMAR_FIN"."HISTORICO_OCORRENCIA" (
    "ID_HISTORICO_OCORRENCIA" numeric(10,0) NOT NULL,
    "COMPLEMENTO" character varying(60),
    "DATA" timestamp(0) without time zone,
    "DATA_CRIACAO" timestamp(0) without time zone,
    "ID_OCORRENCIA_PAGAR" numeric(10,0),
    "OBSERVACAO" character varying(2000),
    "SEQUENCIAL_TITULO_PAGAR" numeric(10,0),
    "USUARIO" character varying(30),
    "ORIGEM" character varying(1),
    "SEQUENCIAL_NOTA_ENTRADA" numeric(10,0)
);


--
-- Name: HOMOLOGACAO_BOLETO; Type: TABLE; Schema: ZUMAR_FIN; Owner: -
--

CREATE TABLE "ZUMAR_FIN"."HOMOLOGACAO_BOLETO" (
    "ID_HOMOLOGACAO_BOLETO" numeric(10,0) NOT NULL,
    "SEQUENCIAL_CONTA_CORRENTE" numeric(10,0),
    "DATA" timestamp(0) without time zone
);


--
-- Name: INDICE; Type: TABLE; Schema: ZUMAR_FIN; Owner: -
--

CREATE TABLE "ZUMAR_FIN"."INDICE" (
    "CODIGO_INDICE" numeric(4,0) NOT NULL,
    "CIFRA" character varying(5),
    "DESCRICAO" character varying(100),
    "MASCARA" character varying(30)
);


--
-- Name: ITEM_CONVERSAO_PAGAR; Type: TABLE; Schema: ZUMAR_FIN; Owner: -
--

CREATE TABLE "ZUMAR_FIN"."ITEM_CONVERSAO_PAGAR" (
    "SEQUENCIAL_CONVERSAO" numeric(10,0),
    "SEQUENCIAL_TITULO_DESTINO" numeric(10,0),
    "SEQUENCIAL_TITULO_ORIGEM" numeric(10,0),
    "SEQUENCIAL_TITULO_PAGAR" numeric(10,0),
    "VALOR" numeric(15,2),
    "ID_ITEM_CONVERSAO_PAGAR" numeric(10,0)
);


--
-- Name: ITEM_PAGAMENTO_ELETRONICO; Type: TABLE; Schema: ZUMAR_FIN; Owner: -
--

CREATE TABLE "ZUMAR_FIN"."ITEM_PAGAMENTO_ELETRONICO" (
    "ID_ITEM_PAGAMENTO_ELETRONICO" numeric(10,0) NOT NULL,
    "ID_TITULO_PAGAR_MODALIDADE" numeric(10,0),
    "RETORNO" character(1),
    "SEQUENCIAL_PAGAMENTO" numeric(10,0),
    "SEQUENCIAL_TITULO_PAGAR" numeric(10,0),
    "VALOR" numeric(15,2)
);


--
-- Name: LIBERACAO_VENCIMENTO_PAGAR; Type: TABLE; Schema: ZUMAR_FIN; Owner: -
--

CREATE TABLE "ZUMAR_FIN"."LIBERACAO_VENCIMENTO_PAGAR" (
    "ID_LIBERACAO_VENCIMENTO_PAGAR" numeric(10,0) NOT NULL,
    "CODIGO_EMPRESA" numeric(4,0),
    "CODIGO_FORNECEDOR" numeric(10,0),
    "NUMERO_TITULO" character varying(20),
    "USUARIO_LIBERADO" character varying(30),
    "DATA_VENCIMENTO" timestamp(0) without time zone
);


--
-- Name: LIQUIDACAO_TITULO_RECEBER; Type: TABLE; Schema: ZUMAR_FIN; Owner: -
--

CREATE TABLE "ZUMAR_FIN"."LIQUIDACAO_TITULO_RECEBER" (
    "ID_LIQUIDACAO_TITULO_RECEBER" bigint NOT NULL,
    "ID_ORDEM_PAGAMENTO_ITEM" numeric(10,0) NOT NULL,
    "ID_ORDEM_PAGAMENTO" numeric(10,0),
    "SEQUENCIAL_TITULO_RECEBER" numeric(10,0) NOT NULL,
    "DATA_LIQUIDACAO" timestamp(0) without time zone,
    "VALOR" numeric(15,2)
);


--
-- Name: LIQUIDACAO_TITULO_RECEBER_ID_LIQUIDACAO_TITULO_RECEBER_seq; Type: SEQUENCE; Schema: ZUMAR_FIN; Owner: -
--

ALTER TABLE "ZUMAR_FIN"."LIQUIDACAO_TITULO_RECEBER" ALTER COLUMN "ID_LIQUIDACAO_TITULO_RECEBER" ADD GENERATED BY DEFAULT AS IDENTITY (
    SEQUENCE NAME "ZUMAR_FIN"."LIQUIDACAO_TITULO_RECEBER_ID_LIQUIDACAO_TITULO_RECEBER_seq"
    START WITH 1
    INCREMENT BY 1
    NO MINVALUE
    NO MAXVALUE
    CACHE 1
);


--
-- Name: MOVIMENTO_BANCARIO; Type: TABLE; Schema: ZUMAR_FIN; Owner: -
--

CREATE TABLE "ZUMAR_FIN"."MOVIMENTO_BANCARIO" (
    "SEQUENCIAL_MOVIMENTO_BANCARIO" numeric(10,0) NOT NULL,
    "SEQUENCIAL_CONTA_CORRENTE" numeric(10,0),
    "CODIGO_EMPRESA" numeric(4,0),
    "CODIGO_ESPECIE_MOVIMENTO" numeric(4,0),
    "CODIGO_HISTORICO_BANCARIO" numeric(6,0),
    "DATA" timestamp(0) without time zone,
    "VALOR" numeric(15,2),
    "DOCUMENTO" character varying(30),
    "USUARIO_CRIACAO" character varying(30),
    "DATA_CRIACAO" timestamp(0) without time zone,
    "SITUACAO" character varying(1)
);


--
-- Name: MOVIMENTO_CONTRATO_CAMBIO; Type: TABLE; Schema: ZUMAR_FIN; Owner: -
--

CREATE TABLE "ZUMAR_FIN"."MOVIMENTO_CONTRATO_CAMBIO" (
    "ID_MOVIMENTO_CONTRATO_CAMBIO" numeric(10,0) NOT NULL,
    "ADIANTAMENTO" numeric(1,0),
    "CODIGO_EMPRESA" numeric(4,0),
    "DATA_CRIACAO" timestamp(0) without time zone,
    "DATA_LIQUIDACAO" timestamp(0) without time zone,
    "DATA_MOVIMENTO" timestamp(0) without time zone,
    "ID_CONTRATO_CAMBIO" numeric(10,0),
    "ID_INVOICE" numeric(10,0),
    "OBSERVACAO" character varying(2000),
    "SEQUENCIAL_NOTA_SAIDA" numeric(10,0),
    "TAXA_CONVERSAO" numeric(15,6),
    "USUARIO_CRIACAO" character varying(30),
    "VALOR" numeric(15,2)
);


--
-- Name: MOVIMENTO_INDICE; Type: TABLE; Schema: ZUMAR_FIN; Owner: -
--

CREATE TABLE "ZUMAR_FIN"."MOVIMENTO_INDICE" (
    "CODIGO_INDICE" numeric(4,0) NOT NULL,
    "DATA" timestamp(0) without time zone NOT NULL,
    "VALOR" numeric(15,6)
);


--
-- Name: OCORRENCIA_LOGISTICA; Type: TABLE; Schema: ZUMAR_FIN; Owner: -
--

CREATE TABLE "ZUMAR_FIN"."OCORRENCIA_LOGISTICA" (
    "ID_OCORRENCIA_LOGISTICA" numeric(10,0) NOT NULL,
    "ID_HISTORICO_OCORRENCIA" numeric(10,0)
);


--
-- Name: OCORRENCIA_PAGAR; Type: TABLE; Schema: ZUMAR_FIN; Owner: -
--

CREATE TABLE "ZUMAR_FIN"."OCORRENCIA_PAGAR" (
    "ID_OCORRENCIA_PAGAR" numeric(10,0) NOT NULL,
    "ATUALIZA_TITULO" numeric(1,0),
    "CAMPO_MODIFICACAO" character varying(30),
    "COMPLEMENTO" character varying(60),
    "DESCRICAO" character varying(100),
    "PERMISSAO_USUARIO" numeric(1,0),
    "TIPO_COMPLEMENTO" character(1),
    "TIPO_MODIFICACAO" character(1)
);


--
-- Name: OCORRENCIA_PAGAR_USUARIO; Type: TABLE; Schema: ZUMAR_FIN; Owner: -
--

CREATE TABLE "ZUMAR_FIN"."OCORRENCIA_PAGAR_USUARIO" (
    "ID_OCORRENCIA_PAGAR" numeric(10,0) NOT NULL,
    "USUARIO" character varying(30) NOT NULL
);


--
-- Name: ORDEM_PAGAMENTO; Type: TABLE; Schema: ZUMAR_FIN; Owner: -
--

CREATE TABLE "ZUMAR_FIN"."ORDEM_PAGAMENTO" (
    "ID_ORDEM_PAGAMENTO" numeric(10,0) NOT NULL,
    "CODIGO_BANCO" numeric(4,0),
    "CODIGO_EMPRESA" numeric(4,0),
    "CODIGO_INDICE" numeric(4,0),
    "DATA" timestamp(0) without time zone,
    "NUMERO_ORDEM_PAGAMENTO" numeric(10,0),
    "SEQUENCIAL_CONTA_CORRENTE" numeric(10,0),
    "VALOR" numeric(15,2)
);


--
-- Name: ORDEM_PAGAMENTO_CONTRATO; Type: TABLE; Schema: ZUMAR_FIN; Owner: -
--

CREATE TABLE "ZUMAR_FIN"."ORDEM_PAGAMENTO_CONTRATO" (
    "ID_ORDEM_PAGAMENTO_CONTRATO" numeric(10,0) NOT NULL,
    "ID_CONTRATO_CAMBIO" numeric(10,0),
    "ID_ORDEM_PAGAMENTO_ITEM" numeric(10,0),
    "VALOR_VINCULADO" numeric(15,2)
);


--
-- Name: ORDEM_PAGAMENTO_ITEM; Type: TABLE; Schema: ZUMAR_FIN; Owner: -
--

CREATE TABLE "ZUMAR_FIN"."ORDEM_PAGAMENTO_ITEM" (
    "ID_ORDEM_PAGAMENTO_ITEM" numeric(10,0) NOT NULL,
    "ID_INVOICE" numeric(10,0),
    "ID_ORDEM_PAGAMENTO" numeric(10,0),
    "ID_ORDEM_VENDA" numeric(10,0),
    "TIPO" character varying(20),
    "VALOR_VINCULADO" numeric(15,2)
);


--
-- Name: ORDEM_PAGAMENTO_MOVIMENTO; Type: TABLE; Schema: ZUMAR_FIN; Owner: -
--

CREATE TABLE "ZUMAR_FIN"."ORDEM_PAGAMENTO_MOVIMENTO" (
    "ID_ORDEM_PAGAMENTO_MOVIMENTO" numeric(10,0) NOT NULL,
    "CODIGO_CONTA_CONTABIL" numeric(10,0),
    "CODIGO_HISTORICO" numeric(6,0),
    "DATA" timestamp(0) without time zone,
    "ID_INVOICE" numeric(10,0),
    "ID_ORDEM_PAGAMENTO" numeric(10,0),
    "ID_ORDEM_VENDA" numeric(10,0),
    "SEQUENCIAL_MOVIMENTO_BANCARIO" numeric(10,0),
    "TIPO" character varying(20),
    "VALOR" numeric(15,2)
);


--
-- Name: PAGAMENTO_ELETRONICO; Type: TABLE; Schema: ZUMAR_FIN; Owner: -
--

CREATE TABLE "ZUMAR_FIN"."PAGAMENTO_ELETRONICO" (
    "SEQUENCIAL_PAGAMENTO" numeric(10,0) NOT NULL,
    "NUMERO_PAGAMENTO" numeric(10,0),
    "DATA_PAGAMENTO" timestamp(0) without time zone,
    "CODIGO_BANCO" numeric(4,0),
    "CODIGO_EMPRESA" numeric(4,0)
);


--
-- Name: PAGAMENTO_FATURA; Type: TABLE; Schema: ZUMAR_FIN; Owner: -
--

CREATE TABLE "ZUMAR_FIN"."PAGAMENTO_FATURA" (
    "ID_PAGAMENTO_FATURA" numeric(10,0) NOT NULL,
    "SEQUENCIAL_TITULO_PAGAR" numeric(10,0),
    "DATA" timestamp(0) without time zone,
    "VALOR" numeric(15,2),
    "VALOR_LIQUIDO" numeric(15,2),
    "USUARIO_CRIACAO" character varying(30),
    "DATA_CRIACAO" timestamp(0) without time zone,
    "CODIGO_TIPO_PAGAMENTO" numeric(4,0),
    "OBSERVACAO" character varying(2000),
    "CODIGO_TIPO_BAIXA" numeric(4,0),
    "ACRESCIMO1" numeric(15,2),
    "ACRESCIMO2" numeric(15,2),
    "DESCONTO1" numeric(15,2),
    "DESCONTO2" numeric(15,2)
);


--
-- Name: PAGAMENTO_TITULO; Type: TABLE; Schema: ZUMAR_FIN; Owner: -
--

CREATE TABLE "ZUMAR_FIN"."PAGAMENTO_TITULO" (
    "SEQUENCIAL_PAGAMENTO_TITULO" numeric(10,0) NOT NULL,
    "MOEDA_PAGAMENTO" numeric(4,0),
    "SEQUENCIAL_TITULO_PAGAR" numeric(10,0),
    "SEQUENCIAL_MOVIMENTO_BANCARIO" numeric(10,0),
    "ID_TITULO_PAGAR_MODALIDADE" numeric(10,0),
    "DATA_PAGAMENTO" timestamp(0) without time zone,
    "VALOR" numeric(15,2),
    "JUROS" numeric(15,2),
    "MULTA" numeric(15,2),
    "DESCONTO" numeric(15,2),
    "VALOR_LIQUIDO" numeric(15,2),
    "USUARIO_CRIACAO" character varying(30),
    "DATA_CRIACAO" timestamp(0) without time zone,
    "CODIGO_TIPO_PAGAMENTO" numeric(4,0),
    "OBSERVACAO" character varying(2000),
    "CODIGO_TIPO_BAIXA" numeric(4,0),
    "ACRESCIMO1" numeric(15,2),
    "ACRESCIMO2" numeric(15,2),
    "DESCONTO1" numeric(15,2),
    "DESCONTO2" numeric(15,2),
    "VALOR_COTACAO" numeric(15,6)
);


--
-- Name: PAGAMENTO_TIT_COM_ADIANTAMENTO; Type: TABLE; Schema: ZUMAR_FIN; Owner: -
--

CREATE TABLE "ZUMAR_FIN"."PAGAMENTO_TIT_COM_ADIANTAMENTO" (
    "ID_PAGAMENTO_TIT_COM_ADIANTAMENTO" numeric(10,0) NOT NULL,
    "SEQUENCIAL_TITULO_ADIANTAMENTO" numeric(10,0),
    "SEQUENCIAL_TITULO_PAGAR" numeric(10,0),
    "VALOR" numeric(15,2),
    "DATA" timestamp(0) without time zone,
    "CODIGO_FORNECEDOR" numeric(10,0)
);


--
-- Name: PARAMETROS; Type: TABLE; Schema: ZUMAR_FIN; Owner: -
--

CREATE TABLE "ZUMAR_FIN"."PARAMETROS" (
    "ALTERA_TITULO_PAGAR" numeric(1,0),
    "CODIGO_EMPRESA" numeric(4,0),
    "CODIGO_EMPRESA_LOCAL_TIT_PAGAR" numeric(4,0),
    "DIAS_MINIMO_VENCIMENTO" numeric(4,0),
    "DIAS_VENCIMENTO_FUTURO_PAGAR" numeric(4,0),
    "ID_PARAMETRO" numeric(10,0) NOT NULL,
    "PRODUTO_FINANCEIRO_COD_INDICE" character varying(60),
    "OCORRENCIA_ADIANTAMENTO" numeric(10,0)
);


--
-- Name: PARAMETROS_EMPENHO; Type: TABLE; Schema: ZUMAR_FIN; Owner: -
--

CREATE TABLE "ZUMAR_FIN"."PARAMETROS_EMPENHO" (
    "CODIGO_EMPENHO" numeric(10,0),
    "DIAS_MINIMO_VENCIMENTO" numeric(4,0),
    "ID_PARAMETRO" numeric(10,0)
);


--
-- Name: PARAMETRO_LOCAL_COBRANCA; Type: TABLE; Schema: ZUMAR_FIN; Owner: -
--

CREATE TABLE "ZUMAR_FIN"."PARAMETRO_LOCAL_COBRANCA" (
    "CODIGO_EMPRESA" numeric(4,0),
    "CODIGO_EMPRESA_LOCAL" numeric(4,0),
    "USUARIO" character varying(30)
);


--
-- Name: PRODUTO_FINANCEIRO; Type: TABLE; Schema: ZUMAR_FIN; Owner: -
--

CREATE TABLE "ZUMAR_FIN"."PRODUTO_FINANCEIRO" (
    "ID_PRODUTO_FINANCEIRO" numeric(10,0) NOT NULL,
    "ATIVO" numeric(1,0),
    "DESCRICAO" character varying(100),
    "INICIO_VIGENCIA" timestamp(0) without time zone,
    "OPERACAO" character varying(20),
    "ID_ROTINA_CALCULO" numeric(10,0),
    "TARIFA" numeric(15,2),
    "CODIGO_INDICE" numeric(4,0),
    "CODIGO_BANCO" numeric(4,0),
    "SEQUENCIAL_CONTA_CORRENTE" numeric(10,0),
    "TAC" numeric(15,2),
    "TAXA" numeric(15,6),
    "PERCENTUAL_CDI" numeric(15,6),
    "SPREAD" numeric(15,6),
    "OUTRAS_TARIFAS" numeric(15,2)
);


--
-- Name: RECEBIMENTO_FATURA; Type: TABLE; Schema: ZUMAR_FIN; Owner: -
--

CREATE TABLE "ZUMAR_FIN"."RECEBIMENTO_FATURA" (
    "ID_RECEBIMENTO_FATURA" numeric(10,0) NOT NULL,
    "ID_MOVIMENTO_CONTRATO_CAMBIO" numeric(10,0),
    "SEQUENCIAL_TITULO_RECEBER" numeric(10,0),
    "DATA" timestamp(0) without time zone,
    "VALOR" numeric(15,2),
    "VALOR_MOEDA" numeric(15,2)
);


--
-- Name: RELACIONAMENTO_TITULO_RECEBER; Type: TABLE; Schema: ZUMAR_FIN; Owner: -
--

CREATE TABLE "ZUMAR_FIN"."RELACIONAMENTO_TITULO_RECEBER" (
    "ID_RELACIONAMENTO_TITULO_RECEBER" numeric(10,0) NOT NULL,
    "SEQUENCIAL_TITULO_RECEBER" numeric(10,0),
    "SEQUENCIAL_TITULO_ORIGEM" numeric(10,0)
);


--
-- Name: ROTINA_CALCULO; Type: TABLE; Schema: ZUMAR_FIN; Owner: -
--

CREATE TABLE "ZUMAR_FIN"."ROTINA_CALCULO" (
    "ID_ROTINA_CALCULO" numeric(10,0) NOT NULL,
    "NOME_ROTINA" character varying(60),
    "FORMULA" character varying(4000),
    "FORMULA_VALIDA" character(1)
);


--
-- Name: SQ_BANCO_PRODUTO_FINANCEIRO; Type: SEQUENCE; Schema: ZUMAR_FIN; Owner: -
--

CREATE SEQUENCE "ZUMAR_FIN"."SQ_BANCO_PRODUTO_FINANCEIRO"
    START WITH 5
    INCREMENT BY 1
    NO MINVALUE
    NO MAXVALUE
    CACHE 1;


--
-- Name: SQ_CONFIG_BOLETO; Type: SEQUENCE; Schema: ZUMAR_FIN; Owner: -
--

CREATE SEQUENCE "ZUMAR_FIN"."SQ_CONFIG_BOLETO"
    START WITH 13
    INCREMENT BY 1
    NO MINVALUE
    NO MAXVALUE
    CACHE 1;


--
-- Name: SQ_CONTRATO_CAMBIO; Type: SEQUENCE; Schema: ZUMAR_FIN; Owner: -
--

CREATE SEQUENCE "ZUMAR_FIN"."SQ_CONTRATO_CAMBIO"
    START WITH 6
    INCREMENT BY 1
    NO MINVALUE
    NO MAXVALUE
    CACHE 1;


--
-- Name: SQ_CONTRATO_CAMBIO_MOVIMENTO; Type: SEQUENCE; Schema: ZUMAR_FIN; Owner: -
--

CREATE SEQUENCE "ZUMAR_FIN"."SQ_CONTRATO_CAMBIO_MOVIMENTO"
    START WITH 5
    INCREMENT BY 1
    NO MINVALUE
    NO MAXVALUE
    CACHE 1;


--
-- Name: SQ_CUSTO_TITULO_PAGAR; Type: SEQUENCE; Schema: ZUMAR_FIN; Owner: -
--

CREATE SEQUENCE "ZUMAR_FIN"."SQ_CUSTO_TITULO_PAGAR"
    START WITH 16
    INCREMENT BY 1
    NO MINVALUE
    NO MAXVALUE
    CACHE 1;


--
-- Name: SQ_HISTORICO_OCORRENCIA; Type: SEQUENCE; Schema: ZUMAR_FIN; Owner: -
--

CREATE SEQUENCE "ZUMAR_FIN"."SQ_HISTORICO_OCORRENCIA"
    START WITH 4
    INCREMENT BY 1
    NO MINVALUE
    NO MAXVALUE
    CACHE 1;


--
-- Name: SQ_HISTOR_CONCILIACAO_EXTRATO; Type: SEQUENCE; Schema: ZUMAR_FIN; Owner: -
--

CREATE SEQUENCE "ZUMAR_FIN"."SQ_HISTOR_CONCILIACAO_EXTRATO"
    START WITH 3
    INCREMENT BY 1
    NO MINVALUE
    NO MAXVALUE
    CACHE 1;


--
-- Name: SQ_MOVIMENTO_CONTRATO_CAMBIO; Type: SEQUENCE; Schema: ZUMAR_FIN; Owner: -
--

CREATE SEQUENCE "ZUMAR_FIN"."SQ_MOVIMENTO_CONTRATO_CAMBIO"
    START WITH 45
    INCREMENT BY 1
    NO MINVALUE
    NO MAXVALUE
    CACHE 1;


--
-- Name: SQ_ORDEM_PAGAMENTO; Type: SEQUENCE; Schema: ZUMAR_FIN; Owner: -
--

CREATE SEQUENCE "ZUMAR_FIN"."SQ_ORDEM_PAGAMENTO"
    START WITH 4
    INCREMENT BY 1
    NO MINVALUE
    NO MAXVALUE
    CACHE 1;


--
-- Name: SQ_ORDEM_PAGAMENTO_CONTRATO; Type: SEQUENCE; Schema: ZUMAR_FIN; Owner: -
--

CREATE SEQUENCE "ZUMAR_FIN"."SQ_ORDEM_PAGAMENTO_CONTRATO"
    START WITH 2
    INCREMENT BY 1
    NO MINVALUE
    NO MAXVALUE
    CACHE 1;


--
-- Name: SQ_ORDEM_PAGAMENTO_ITEM; Type: SEQUENCE; Schema: ZUMAR_FIN; Owner: -
--

CREATE SEQUENCE "ZUMAR_FIN"."SQ_ORDEM_PAGAMENTO_ITEM"
    START WITH 3
    INCREMENT BY 1
    NO MINVALUE
    NO MAXVALUE
    CACHE 1;


--
-- Name: SQ_ORDEM_PAGAMENTO_MOVIMENTO; Type: SEQUENCE; Schema: ZUMAR_FIN; Owner: -
--

CREATE SEQUENCE "ZUMAR_FIN"."SQ_ORDEM_PAGAMENTO_MOVIMENTO"
    START WITH 3
    INCREMENT BY 1
    NO MINVALUE
    NO MAXVALUE
    CACHE 1;


--
-- Name: SQ_TIPO_CODBAR; Type: SEQUENCE; Schema: ZUMAR_FIN; Owner: -
--

CREATE SEQUENCE "ZUMAR_FIN"."SQ_TIPO_CODBAR"
    START WITH 4
    INCREMENT BY 1
    NO MINVALUE
    NO MAXVALUE
    CACHE 1;


--
-- Name: SQ_TITULO_PAGAR; Type: SEQUENCE; Schema: ZUMAR_FIN; Owner: -
--

CREATE SEQUENCE "ZUMAR_FIN"."SQ_TITULO_PAGAR"
    START WITH 15
    INCREMENT BY 1
    NO MINVALUE
    NO MAXVALUE
    CACHE 1;


--
-- Name: SQ_TITULO_PAGAR_ANEXOS; Type: SEQUENCE; Schema: ZUMAR_FIN; Owner: -
--

CREATE SEQUENCE "ZUMAR_FIN"."SQ_TITULO_PAGAR_ANEXOS"
    START WITH 3
    INCREMENT BY 1
    NO MINVALUE
    NO MAXVALUE
    CACHE 1;


--
-- Name: SQ_TITULO_PAGAR_MODALIDADE; Type: SEQUENCE; Schema: ZUMAR_FIN; Owner: -
--

CREATE SEQUENCE "ZUMAR_FIN"."SQ_TITULO_PAGAR_MODALIDADE"
    START WITH 7
    INCREMENT BY 1
    NO MINVALUE
    NO MAXVALUE
    CACHE 1;


--
-- Name: TIPO_CODBAR; Type: TABLE; Schema: ZUMAR_FIN; Owner: -
--

CREATE TABLE "ZUMAR_FIN"."TIPO_CODBAR" (
    "ID_TIPO_CODBAR" numeric(10,0) NOT NULL,
    "CODIGO_BANCO" numeric(4,0),
    "CODIGO_BARRA_PADRAO" numeric(1,0),
    "DESCRICAO" character varying(100)
);


--
-- Name: TIPO_CONTRATO; Type: TABLE; Schema: ZUMAR_FIN; Owner: -
--

CREATE TABLE "ZUMAR_FIN"."TIPO_CONTRATO" (
    "ID_TIPO_CONTRATO" numeric(10,0) NOT NULL,
    "CODIGO_FORNECEDOR_TIT" numeric(10,0),
    "TIPO" character varying(20),
    "DESCRICAO" character varying(100)
);


--
-- Name: TIPO_PAGAMENTO; Type: TABLE; Schema: ZUMAR_FIN; Owner: -
--

CREATE TABLE "ZUMAR_FIN"."TIPO_PAGAMENTO" (
    "CODIGO_TIPO_PAGAMENTO" numeric(4,0) NOT NULL,
    "DESCRICAO" character varying(60),
    "PAGAR" numeric(1,0),
    "TIPO" character(1)
);


--
-- Name: TITULO_PAGAR; Type: TABLE; Schema: ZUMAR_FIN; Owner: -
--

CREATE TABLE "ZUMAR_FIN"."TITULO_PAGAR" (
    "SEQUENCIAL_TITULO_PAGAR" numeric(10,0) NOT NULL,
    "CODIGO_OBJETO_CUSTO" numeric(10,0),
    "CODIGO_EMPENHO" numeric(10,0),
    "CODIGO_FORNECEDOR" numeric(10,0),
    "DATA_EMISSAO" timestamp(0) without time zone,
    "DATA_VENCIMENTO_ORIGINAL" timestamp(0) without time zone,
    "DATA_VENCIMENTO" timestamp(0) without time zone,
    "VALOR" numeric(15,2),
    "NUMERO_TITULO" character varying(20),
    "MULTA" numeric(15,2),
    "MORA_DIARIA" numeric(15,2),
    "DESCONTO" numeric(15,2),
    "DATA_DESCONTO" timestamp(0) without time zone,
    "DATA_BAIXA" timestamp(0) without time zone,
    "VALOR_PAGO" numeric(15,2),
    "SEQUENCIAL_ESPECIE_TITULO" numeric(10,0),
    "ORIGEM" character(1),
    "JUSTIFICATIVA" character varying(500),
    "USUARIO_BAIXA" character varying(30),
    "ABATIMENTO" numeric(15,2),
    "DESPESAS" numeric(15,2),
    "CODIGO_EMPRESA" numeric(4,0),
    "CODIGO_INDICE" numeric(4,0),
    "NUMERO_TITULO_BANCO" character varying(20),
    "CODIGO_TIPO_BAIXA" character varying(20),
    "NUMERO_RECNO_DATAFLEX" numeric(10,0),
    "CODIGO_USUARIO" numeric(10,0),
    "CODIGO_BANCO" numeric(4,0),
    "DESCONTO_DIARIO" numeric(15,2),
    "SEQUENCIAL_NOTA_ENTRADA" numeric(10,0),
    "JUROS_MULTA" numeric(15,2),
    "JUROS_MORA" numeric(15,2),
    "FINALIDADE_CHEQUE" character varying(60),
    "OBSERVACAO" character varying(2000),
    "FINALIDADE_TITULO" character varying(60),
    "CODIGO_REPRESENTANTE" numeric(10,0),
    "CODIGO_CLIENTE" numeric(10,0),
    "PEDIDO_CHEQUE" numeric(1,0),
    "CODIGO_BANCO_FORNECEDOR" numeric(10,0),
    "CODIGO_AGENCIA_FORNECEDOR" numeric(6,0),
    "DIGITO_AGENCIA_FORNECEDOR" character varying(2),
    "CONTA_CORRENTE_FORNECEDOR" numeric(15,0),
    "DIGITO_CONTA_FORNECEDOR" character varying(2),
    "NOSSO_NUMERO" character varying(20),
    "ANO_NOSSO_NUMERO" numeric(4,0),
    "STATUS_PAGFOR" character varying(2),
    "DATA_BAIXA_PAGFOR" timestamp(0) without time zone,
    "CARTEIRA" character varying(5),
    "VALOR_DOCUMENTO" numeric(15,2),
    "FATOR_VENCIMENTO" character varying(4),
    "MODALIDADE_PAGAMENTO" character varying(3),
    "CAMPO_LIVRE" character varying(30),
    "FINALIDADE_DOC" character varying(5),
    "DIGITO_CODIGO_BARRA" character varying(1),
    "TIPO_DOCUMENTO" character varying(10),
    "USUARIO_APROVACAO_PAGTO" character varying(30),
    "DATA_APROVACAO_PAGTO" timestamp(0) without time zone,
    "INSTRUCAO" character varying(60),
    "ID_CONTRATO" numeric(10,0),
    "VALOR_JUROS" numeric(15,2),
    "SITUACAO_APROVACAO" character(1),
    "DOCUMENTO" character varying(30),
    "USUARIO_CRIACAO" character varying(30),
    "CODIGO_EMPRESA_LOCAL" numeric(4,0),
    "TIPO_CONTA" character varying(2),
    "USUARIO_REDIRECIONAMENTO" character varying(30),
    "DATA_INTEGRACAO" timestamp(0) without time zone,
    "DATA_ENVIO" timestamp(0) without time zone,
    "DATA_CRIACAO" timestamp(0) without time zone,
    "RAZAO_SOCIAL_FAVORECIDO" character varying(100),
    "TIPO_PESSOA_FAVORECIDO" character(1),
    "CNPJ_CPF_FAVORECIDO" character varying(18),
    "VALOR_CARTEIRA" numeric(15,2),
    "EXCLUIR_FLUXO_CAIXA" numeric(1,0),
    "DATA_REDIRECIONAMENTO" timestamp(0) without time zone,
    "TAXA_BOLETO" numeric(15,2),
    "TIPO_DESCONTO" character(1),
    "DATA_FECHAMENTO_CAMBIO" timestamp(0) without time zone,
    "VALOR_FECHAMENTO_CAMBIO" numeric(15,2),
    "COMPRA_GADO_APROVADA" numeric(1,0),
    "ID_INTEGRACAO_CONTABIL" numeric(10,0),
    "ID_BOLETIM_OCORRENCIA_DEV" numeric(10,0),
    "ID_BOLETIM_OCORRENCIA_GNRE" numeric(10,0),
    "SEQUENCIAL_TRIBUTACAO_ENTRADA" numeric(10,0),
    "CODIGO_FAVORECIDO" numeric(10,0),
    "ID_CTE_VIAGEM" numeric(10,0),
    "TITULO_ICMS_FRETE" numeric(1,0),
    "ID_ADIANTAMENTO_FORNECEDOR" numeric(10,0),
    "PAGAMENTO_ANTECIPADO_LIBERADO" numeric(1,0),
    "SEQUENCIAL_ROMANEIO" numeric(10,0),
    "OBSERVACAO_PAGFOR" character varying(40),
    "ID_CONTA_CORRENTE_ENTIDADE" numeric(10,0),
    "ID_CONTRATO_CAMBIO" numeric(10,0)
);


--
-- Name: TITULO_PAGAR_ANEXOS; Type: TABLE; Schema: ZUMAR_FIN; Owner: -
--

CREATE TABLE "ZUMAR_FIN"."TITULO_PAGAR_ANEXOS" (
    "ID_TITULO_PAGAR_ANEXOS" numeric(10,0) NOT NULL,
    "ARQUIVO" bytea,
    "DESCRICAO" character varying(250),
    "NOME_ARQUIVO" character varying(255),
    "SEQUENCIAL_TITULO_PAGAR" numeric(10,0)
);


--
-- Name: TITULO_PAGAR_APROVACAO; Type: TABLE; Schema: ZUMAR_FIN; Owner: -
--

CREATE TABLE "ZUMAR_FIN"."TITULO_PAGAR_APROVACAO" (
    "ID_TITULO_PAGAR_APROVACAO" numeric(10,0) NOT NULL,
    "SEQUENCIAL_TITULO_PAGAR" numeric(10,0),
    "TIPO" character varying(20),
    "USUARIO" character varying(30),
    "DATA" timestamp(0) without time zone
);


--
-- Name: TITULO_PAGAR_MODALIDADE; Type: TABLE; Schema: ZUMAR_FIN; Owner: -
--

CREATE TABLE "ZUMAR_FIN"."TITULO_PAGAR_MODALIDADE" (
    "ID_TITULO_PAGAR_MODALIDADE" numeric(10,0) NOT NULL,
    "SEQUENCIAL_TITULO_PAGAR" numeric(10,0),
    "VALOR" numeric(15,2),
    "MODALIDADE_PAGAMENTO" character varying(3),
    "RAZAO_SOCIAL_FAVORECIDO" character varying(100),
    "TIPO_PESSOA_FAVORECIDO" character(1),
    "CNPJ_CPF_FAVORECIDO" character varying(18),
    "CODIGO_BANCO_FORNECEDOR" numeric(10,0),
    "CODIGO_AGENCIA_FORNECEDOR" numeric(6,0),
    "DIGITO_AGENCIA_FORNECEDOR" character varying(2),
    "CONTA_CORRENTE_FORNECEDOR" numeric(15,0),
    "DIGITO_CONTA_FORNECEDOR" character varying(2),
    "TIPO_DOCUMENTO" character varying(10),
    "CAMPO_LIVRE" character varying(30),
    "FINALIDADE_DOC" character varying(5),
    "TIPO_CONTA" character varying(2),
    "INSTRUCAO" character varying(60),
    "CARTEIRA" character varying(5),
    "VALOR_DOCUMENTO" numeric(15,2),
    "FATOR_VENCIMENTO" character varying(4),
    "CODIGO_BANCO" numeric(4,0),
    "CODIGO_EMPRESA_LOCAL" numeric(4,0),
    "DIGITO_CODIGO_BARRA" character varying(1),
    "NOSSO_NUMERO" character varying(20),
    "HORA_CONSULTA_SALDO" timestamp(0) without time zone,
    "CODIGO_BANCO_MODALIDADE" numeric(10,0),
    "CODIGO_COMPENSACAO" character varying(20),
    "ID_PARAMETRO_PAGAMENTO_INSS" numeric(10,0),
    "DESCRICAO_MODALIDADE" character varying(100),
    "TIPO_CONTRIBUINTE" numeric(2,0),
    "ID_CONTRIBUINTE" character varying(20),
    "NOME_CONTRIBUINTE" character varying(100),
    "CODIGO_RECEITA_TRIBUTO" character varying(20),
    "NUMERO_REFERENCIA_TRIBUTO" character varying(30),
    "CODIGO_DIVIDA_ATIVA" character varying(20),
    "INSCRICAO_ESTADUAL" character varying(20),
    "NUMERO_PARCELA_NOTIFICACAO" character varying(20),
    "EXERCICIO" character varying(10),
    "RENAVAM" character varying(20),
    "UNIDADE_FEDERATIVA" character varying(2),
    "CODIGO_MUNICIPIO" character varying(20),
    "PLACA" character varying(10),
    "VALOR_RECEITA_BRUTA_ACUMULADA" numeric(15,2),
    "PAGAMENTO_FGTS" numeric(1,0),
    "ID_FGTS" character varying(20),
    "NUMERO_LACRE_CONECT_SOCIAL" character varying(20),
    "DIGITO_LACRE_CONECT_SOCIAL" character varying(2),
    "CODIGO_FILIAL" character varying(20),
    "LINHA_DIGITAVEL_BOLETO" character varying(60),
    "VALOR_HONORARIO" numeric(15,2),
    "CODIGO_INDICE" numeric(4,0),
    "CODIGO_BARRA_BOLETO" character varying(60),
    "VALOR_OUTRAS_ENTIDADES" numeric(15,2),
    "ID_TIPO_CODBAR" numeric(10,0),
    "NOVO_RENAVAM" character varying(20),
    "CODIGO_RASTREAMENTO" character varying(20),
    "RECONHECIMENTO_DIVIDA" character varying(5),
    "CODIGO_MOTIVO_ALEGACAO" character varying(20),
    "MOEDA" numeric(4,0),
    "DATA_VENCIMENTO_BOLETO" timestamp(0) without time zone,
    "DATA_PAGAMENTO_BOLETO" timestamp(0) without time zone,
    "RAZAO_SOCIAL_PAGADOR" character varying(100),
    "TIPO_PESSOA_PAGADOR" character(1),
    "CNPJ_CPF_PAGADOR" character varying(18),
    "RAZAO_SOCIAL_SACADOR" character varying(100),
    "TIPO_PESSOA_SACADOR" character(1),
    "CNPJ_CPF_SACADOR" character varying(18),
    "TIPO_CHAVE" character varying(2),
    "CHAVE_PIX" character varying(100),
    "PIX_QRCODE" character varying(1000),
    "INDICATIVO_FORMA_PAGAMENTO" character varying(5),
    "COMP_TIPO_SERVICO" character varying(5),
    "FINALIDADE_TED" character varying(5)
);


--
-- Name: TITULO_RECEBER; Type: TABLE; Schema: ZUMAR_FIN; Owner: -
--

CREATE TABLE "ZUMAR_FIN"."TITULO_RECEBER" (
    "SEQUENCIAL_TITULO_RECEBER" numeric(10,0) NOT NULL,
    "CODIGO_EMPRESA" numeric(4,0),
    "CODIGO_CLIENTE" numeric(10,0),
    "NUMERO_TITULO" character varying(20),
    "DATA_EMISSAO" timestamp(0) without time zone,
    "DATA_VENCIMENTO" timestamp(0) without time zone,
    "VALOR" numeric(15,2),
    "DATA_BAIXA" timestamp(0) without time zone,
    "CODIGO_INDICE" numeric(4,0),
    "ID_INVOICE" numeric(10,0),
    "ID_ORDEM_VENDA" numeric(10,0),
    "VALOR_FECHAMENTO_CAMBIO" numeric(15,6)
);


--
-- Name: VARIAVEL_CALCULO_CUSTO; Type: TABLE; Schema: ZUMAR_FIN; Owner: -
--

CREATE TABLE "ZUMAR_FIN"."VARIAVEL_CALCULO_CUSTO" (
    "OPERACAO" character varying(20) NOT NULL,
    "NOME" character varying(30) NOT NULL,
    "DESCRICAO" character varying(100),
    "ORDEM" numeric(4,0)
);


--
-- Name: V_COMP_TIPO_SERVICO_PAGTO; Type: VIEW; Schema: ZUMAR_FIN; Owner: -
--

CREATE VIEW "ZUMAR_FIN"."V_COMP_TIPO_SERVICO_PAGTO" AS
 SELECT "DOMINIO_PAGAMENTO"."CODIGO" AS "COMP_TIPO_SERVICO",
    "DOMINIO_PAGAMENTO"."DESCRICAO" AS "DESCRICAO_COMP_TIPO_SERVICO",
    "DOMINIO_PAGAMENTO"."CODIGO_BANCO"
   FROM "ZUMAR_FIN"."DOMINIO_PAGAMENTO" "DOMINIO_PAGAMENTO"
  WHERE (("DOMINIO_PAGAMENTO"."DOMINIO")::text = 'COMP_TIPO_SERVICO'::text);


--
-- Name: V_CONFIG_BOLETO; Type: VIEW; Schema: ZUMAR_FIN; Owner: -
--

CREATE VIEW "ZUMAR_FIN"."V_CONFIG_BOLETO" AS
 SELECT "CONFIG_BOLETO"."SEQUENCIAL_CONFIG_BOLETO",
    "CONFIG_BOLETO"."ID_TIPO_CODBAR",
    "CONFIG_BOLETO"."CODIGO_BANCO",
    "CONFIG_BOLETO"."NOME_CAMPO",
    "CONFIG_BOLETO"."DESCRICAO",
    "CONFIG_BOLETO"."POSICAO",
    "CONFIG_BOLETO"."TAMANHO",
    "CONFIG_BOLETO"."TIPO",
    "CONFIG_BOLETO"."ORDEM",
        CASE "CONFIG_BOLETO"."TIPO"
            WHEN 0 THEN 'Código Barra'::text
            WHEN 1 THEN 'Linha Digitável'::text
            ELSE NULL::text
        END AS "DESCRICAO_TIPO"
   FROM "ZUMAR_FIN"."CONFIG_BOLETO" "CONFIG_BOLETO";


--
-- Name: V_DESCRICAO_MODALIDADE_PAGTO; Type: VIEW; Schema: ZUMAR_FIN; Owner: -
--

CREATE VIEW "ZUMAR_FIN"."V_DESCRICAO_MODALIDADE_PAGTO" AS
 SELECT "DOMINIO_PAGAMENTO"."CODIGO" AS "MODALIDADE_PAGAMENTO",
    "DOMINIO_PAGAMENTO"."DESCRICAO" AS "DESCRICAO_MODALIDADE",
    "DOMINIO_PAGAMENTO"."CODIGO_BANCO",
    "DOMINIO_PAGAMENTO"."TIPO",
    "DOMINIO_PAGAMENTO"."ENVIAR_OBSERVACAO" AS "EVIAR_OBSERVACAO"
   FROM "ZUMAR_FIN"."DOMINIO_PAGAMENTO" "DOMINIO_PAGAMENTO"
  WHERE (("DOMINIO_PAGAMENTO"."DOMINIO")::text = 'MODALIDADE'::text);


--
-- Name: V_FINALIDADE_DOC_PAGTO; Type: VIEW; Schema: ZUMAR_FIN; Owner: -
--

CREATE VIEW "ZUMAR_FIN"."V_FINALIDADE_DOC_PAGTO" AS
 SELECT "DOMINIO_PAGAMENTO"."CODIGO" AS "FINALIDADE_DOC",
    "DOMINIO_PAGAMENTO"."DESCRICAO" AS "DESCRICAO_FINALIDADE_DOC",
    "DOMINIO_PAGAMENTO"."CODIGO_BANCO"
   FROM "ZUMAR_FIN"."DOMINIO_PAGAMENTO" "DOMINIO_PAGAMENTO"
  WHERE (("DOMINIO_PAGAMENTO"."DOMINIO")::text = 'FINALIDADE_DOC'::text);


--
-- Name: V_FINALIDADE_TED_PAGTO; Type: VIEW; Schema: ZUMAR_FIN; Owner: -
--

CREATE VIEW "ZUMAR_FIN"."V_FINALIDADE_TED_PAGTO" AS
 SELECT "DOMINIO_PAGAMENTO"."CODIGO" AS "FINALIDADE_TED",
    "DOMINIO_PAGAMENTO"."DESCRICAO" AS "DESCRICAO_FINALIDADE_TED",
    "DOMINIO_PAGAMENTO"."CODIGO_BANCO"
   FROM "ZUMAR_FIN"."DOMINIO_PAGAMENTO" "DOMINIO_PAGAMENTO"
  WHERE (("DOMINIO_PAGAMENTO"."DOMINIO")::text = 'FINALIDADE_TED'::text);


--
-- Name: V_TITULO_PAGAR; Type: VIEW; Schema: ZUMAR_FIN; Owner: -
--

CREATE VIEW "ZUMAR_FIN"."V_TITULO_PAGAR" AS
 SELECT "T"."SEQUENCIAL_TITULO_PAGAR",
    "T"."CODIGO_OBJETO_CUSTO",
    "T"."CODIGO_EMPENHO",
    "T"."CODIGO_FORNECEDOR",
    "T"."DATA_EMISSAO",
    "T"."DATA_VENCIMENTO_ORIGINAL",
    "T"."DATA_VENCIMENTO",
    "T"."VALOR",
    "T"."NUMERO_TITULO",
    "T"."MULTA",
    "T"."MORA_DIARIA",
    "T"."DESCONTO",
    "T"."DATA_DESCONTO",
    "T"."DATA_BAIXA",
    "T"."VALOR_PAGO",
    "T"."SEQUENCIAL_ESPECIE_TITULO",
    "T"."ORIGEM",
    "T"."JUSTIFICATIVA",
    "T"."USUARIO_BAIXA",
    "T"."ABATIMENTO",
    "T"."DESPESAS",
    "T"."CODIGO_EMPRESA",
    "T"."CODIGO_INDICE",
    "T"."NUMERO_TITULO_BANCO",
    "T"."CODIGO_TIPO_BAIXA",
    "T"."NUMERO_RECNO_DATAFLEX",
    "T"."CODIGO_USUARIO",
    "T"."CODIGO_BANCO",
    "T"."DESCONTO_DIARIO",
    "T"."SEQUENCIAL_NOTA_ENTRADA",
    "T"."JUROS_MULTA",
    "T"."JUROS_MORA",
    "T"."FINALIDADE_CHEQUE",
    "T"."OBSERVACAO",
    "T"."FINALIDADE_TITULO",
    "T"."CODIGO_REPRESENTANTE",
    "T"."CODIGO_CLIENTE",
    "T"."PEDIDO_CHEQUE",
    "T"."CODIGO_BANCO_FORNECEDOR",
    "T"."CODIGO_AGENCIA_FORNECEDOR",
    "T"."DIGITO_AGENCIA_FORNECEDOR",
    "T"."CONTA_CORRENTE_FORNECEDOR",
    "T"."DIGITO_CONTA_FORNECEDOR",
    "T"."NOSSO_NUMERO",
    "T"."ANO_NOSSO_NUMERO",
    "T"."STATUS_PAGFOR",
    "T"."DATA_BAIXA_PAGFOR",
    "T"."CARTEIRA",
    "T"."VALOR_DOCUMENTO",
    "T"."FATOR_VENCIMENTO",
    "T"."MODALIDADE_PAGAMENTO",
    "T"."CAMPO_LIVRE",
    "T"."FINALIDADE_DOC",
    "T"."DIGITO_CODIGO_BARRA",
    "T"."TIPO_DOCUMENTO",
    "T"."USUARIO_APROVACAO_PAGTO",
    "T"."DATA_APROVACAO_PAGTO",
    "T"."INSTRUCAO",
    "T"."ID_CONTRATO",
    "T"."VALOR_JUROS",
    "T"."SITUACAO_APROVACAO",
    "T"."DOCUMENTO",
    "T"."USUARIO_CRIACAO",
    "T"."CODIGO_EMPRESA_LOCAL",
    "T"."TIPO_CONTA",
    "T"."USUARIO_REDIRECIONAMENTO",
    "T"."DATA_INTEGRACAO",
    "T"."DATA_ENVIO",
    "T"."DATA_CRIACAO",
    "T"."RAZAO_SOCIAL_FAVORECIDO",
    "T"."TIPO_PESSOA_FAVORECIDO",
    "T"."CNPJ_CPF_FAVORECIDO",
    "T"."VALOR_CARTEIRA",
    "T"."EXCLUIR_FLUXO_CAIXA",
    "T"."DATA_REDIRECIONAMENTO",
    "T"."TAXA_BOLETO",
    "T"."TIPO_DESCONTO",
    "T"."DATA_FECHAMENTO_CAMBIO",
    "T"."VALOR_FECHAMENTO_CAMBIO",
    "T"."COMPRA_GADO_APROVADA",
    "T"."ID_INTEGRACAO_CONTABIL",
    "T"."ID_BOLETIM_OCORRENCIA_DEV",
    "T"."ID_BOLETIM_OCORRENCIA_GNRE",
    "T"."SEQUENCIAL_TRIBUTACAO_ENTRADA",
    "T"."CODIGO_FAVORECIDO",
    "T"."ID_CTE_VIAGEM",
    "T"."TITULO_ICMS_FRETE",
    "T"."ID_ADIANTAMENTO_FORNECEDOR",
    "T"."PAGAMENTO_ANTECIPADO_LIBERADO",
    "T"."SEQUENCIAL_ROMANEIO",
    "T"."OBSERVACAO_PAGFOR",
    "T"."ID_CONTA_CORRENTE_ENTIDADE",
    "T"."ID_CONTRATO_CAMBIO",
    "E"."CODIGO_ESPECIE",
    "E"."DESCRICAO" AS "DESCRICAO_ESPECIE"
   FROM ("ZUMAR_FIN"."TITULO_PAGAR" "T"
     LEFT JOIN "ZUMAR_FIN"."ESPECIE_TITULO" "E" ON (("E"."SEQUENCIAL_ESPECIE_TITULO" = "T"."SEQUENCIAL_ESPECIE_TITULO")));


--
-- Name: V_VARIAVEIS_CALCULO_CUSTO; Type: VIEW; Schema: ZUMAR_FIN; Owner: -
--

CREATE VIEW "ZUMAR_FIN"."V_VARIAVEIS_CALCULO_CUSTO" AS
 SELECT "VARIAVEL_CALCULO_CUSTO"."OPERACAO",
    "VARIAVEL_CALCULO_CUSTO"."NOME",
    "VARIAVEL_CALCULO_CUSTO"."DESCRICAO"
   FROM "ZUMAR_FIN"."VARIAVEL_CALCULO_CUSTO" "VARIAVEL_CALCULO_CUSTO"
  ORDER BY "VARIAVEL_CALCULO_CUSTO"."OPERACAO", "VARIAVEL_CALCULO_CUSTO"."ORDEM", "VARIAVEL_CALCULO_CUSTO"."NOME";


--
-- Name: CONTA_CONTABIL; Type: TABLE; Schema: ZUMAR_FIS; Owner: -
--

CREATE TABLE "ZUMAR_FIS"."CONTA_CONTABIL" (
    "CODIGO_CONTA_CONTABIL" numeric(10,0) NOT NULL,
    "CODIGO_EMPRESA" numeric(4,0),
    "CONTA" character varying(30),
    "DESCRICAO" character varying(100),
    "POSSUI_CENTRO_CUSTO" numeric(1,0),
    "CLASSIFICACAO" character varying(20),
    "ATIVA" numeric(1,0),
    "FINANCEIRO" numeric(1,0),
    "CODIGO_GRUPO_EMPENHO" numeric(10,0)
);


--
-- Name: CONTA_CONTABIL_OBJETO_CUSTO; Type: TABLE; Schema: ZUMAR_FIS; Owner: -
--

CREATE TABLE "ZUMAR_FIS"."CONTA_CONTABIL_OBJETO_CUSTO" (
    "ID_CONTA_CONTABIL_OBJETO_CUSTO" numeric(10,0) NOT NULL,
    "CODIGO_CONTA_CONTABIL" numeric(10,0),
    "CODIGO_OBJETO_CUSTO" numeric(10,0)
);


--
-- Name: EMPRESA; Type: TABLE; Schema: ZUMAR_FIS; Owner: -
--

CREATE TABLE "ZUMAR_FIS"."EMPRESA" (
    "CODIGO_EMPRESA" numeric(4,0) NOT NULL,
    "CGC" character varying(18),
    "CIDADE" character varying(60),
    "CODIGO_INDICE" numeric(4,0),
    "ENDERECO" character varying(100),
    "ESTABELECIMENTO_ORIGEM" character varying(100),
    "LOGOTIPO" bytea,
    "NUMERO" character varying(10),
    "RAZAO_SOCIAL" character varying(100),
    "SIF" character varying(10),
    "TIPO_PESSOA" character(1),
    "UF" character varying(2),
    "NOME_FANTASIA" character varying(60),
    "BAIRRO" character varying(60),
    "CEP" character varying(9),
    "INSCRICAO_ESTADUAL" character varying(20),
    "FONE" character varying(20)
);


--
-- Name: FILIAL; Type: TABLE; Schema: ZUMAR_FIS; Owner: -
--

CREATE TABLE "ZUMAR_FIS"."FILIAL" (
    "CODIGO_EMPRESA" numeric(4,0),
    "CODIGO_EMPRESA_FILIAL" numeric(4,0),
    "COLIGADA" numeric(1,0)
);


--
-- Name: HISTORICO; Type: TABLE; Schema: ZUMAR_FIS; Owner: -
--

CREATE TABLE "ZUMAR_FIS"."HISTORICO" (
    "CODIGO_HISTORICO" numeric(6,0),
    "ID_HISTORICO" numeric(10,0) NOT NULL,
    "DESCRICAO" character varying(100)
);


--
-- Name: INCONSISTENCIA_CONTABILIZACAO; Type: TABLE; Schema: ZUMAR_FIS; Owner: -
--

CREATE TABLE "ZUMAR_FIS"."INCONSISTENCIA_CONTABILIZACAO" (
    "DATA" timestamp(0) without time zone,
    "DESCRICAO_ERRO" character varying(4000),
    "ESPECIE" character varying(5),
    "CODIGO_EMPRESA" numeric(4,0),
    "CHAVE" numeric(15,0),
    "DOCUMENTO" character varying(30)
);


--
-- Name: PARAMETRO_CONTABIL; Type: TABLE; Schema: ZUMAR_FIS; Owner: -
--

CREATE TABLE "ZUMAR_FIS"."PARAMETRO_CONTABIL" (
    "NOME" character varying(60),
    "VALOR_N" numeric
);


--
-- Name: EQUIPAMENTO; Type: TABLE; Schema: ZUMAR_FRO; Owner: -
--

CREATE TABLE "ZUMAR_FRO"."EQUIPAMENTO" (
    "CODIGO_EQUIPAMENTO" numeric(10,0) NOT NULL,
    "DESCRICAO" character varying(100),
    "PLACA" character varying(10)
);


--
-- Name: EMPENHO; Type: TABLE; Schema: ZUMAR_GER; Owner: -
--

CREATE TABLE "ZUMAR_GER"."EMPENHO" (
    "CODIGO_EMPENHO" numeric(10,0) NOT NULL,
    "ATIVO" numeric(1,0),
    "DESCRICAO" character varying(100),
    "TIPO_EMPENHO_FINANCEIRO" numeric(1,0),
    "CODIGO_GRUPO_EMPENHO" numeric(10,0)
);


--
-- Name: EMPENHO_CONTA; Type: TABLE; Schema: ZUMAR_GER; Owner: -
--

CREATE TABLE "ZUMAR_GER"."EMPENHO_CONTA" (
    "ID_EMPENHO_CONTA" numeric(10,0) NOT NULL,
    "CODIGO_EMPENHO" numeric(10,0),
    "CODIGO_EMPRESA" numeric(4,0),
    "CODIGO_OBJETO_CUSTO" numeric(10,0),
    "CODIGO_CONTA_CONTABIL" numeric(10,0)
);


--
-- Name: GRUPO_EMPENHO; Type: TABLE; Schema: ZUMAR_GER; Owner: -
--

CREATE TABLE "ZUMAR_GER"."GRUPO_EMPENHO" (
    "CODIGO_GRUPO_EMPENHO" numeric(10,0) NOT NULL,
    "DESCRICAO" character varying(100),
    "TIPO" character(1)
);


--
-- Name: OBJETO_CUSTO; Type: TABLE; Schema: ZUMAR_GER; Owner: -
--

CREATE TABLE "ZUMAR_GER"."OBJETO_CUSTO" (
    "CODIGO_OBJETO_CUSTO" numeric(10,0) NOT NULL,
    "ATIVO" numeric(1,0),
    "DESCRICAO" character varying(100)
);


--
-- Name: OBJETO_CUSTO_FUNCIONARIO; Type: TABLE; Schema: ZUMAR_GER; Owner: -
--

CREATE TABLE "ZUMAR_GER"."OBJETO_CUSTO_FUNCIONARIO" (
    "ID_OBJETO_CUSTO_FUNCIONARIO" numeric(10,0) NOT NULL,
    "CODIGO_OBJETO_CUSTO" numeric(10,0),
    "CODIGO_FUNCIONARIO" numeric(10,0)
);


--
-- Name: PAGAMENTO_FATURA_WF; Type: TABLE; Schema: ZUMAR_GER; Owner: -
--

CREATE TABLE "ZUMAR_GER"."PAGAMENTO_FATURA_WF" (
    "ID_PAGAMENTO_FATURA_WF" numeric(10,0) NOT NULL,
    "SITUACAO" character varying(1),
    "SEQUENCIAL_TITULO_PAGAR" numeric(10,0),
    "DATA" timestamp(0) without time zone,
    "VALOR" numeric(15,2),
    "VALOR_LIQUIDO" numeric(15,2),
    "USUARIO_CRIACAO" character varying(30),
    "DATA_CRIACAO" timestamp(0) without time zone,
    "CODIGO_TIPO_BAIXA" numeric(4,0),
    "ACRESCIMO1" numeric(15,2),
    "ACRESCIMO2" numeric(15,2),
    "DESCONTO1" numeric(15,2),
    "DESCONTO2" numeric(15,2),
    "OBSERVACAO" character varying(200)
);


--
-- Name: TABELA_RATEIO; Type: TABLE; Schema: ZUMAR_GER; Owner: -
--

CREATE TABLE "ZUMAR_GER"."TABELA_RATEIO" (
    "ID_TABELA_RATEIO" numeric(10,0) NOT NULL,
    "DESCRICAO" character varying(100),
    "ATIVO" numeric(1,0)
);


--
-- Name: TABELA_RATEIO_ITEM; Type: TABLE; Schema: ZUMAR_GER; Owner: -
--

CREATE TABLE "ZUMAR_GER"."TABELA_RATEIO_ITEM" (
    "ID_TABELA_RATEIO_ITEM" numeric(10,0) NOT NULL,
    "ID_TABELA_RATEIO" numeric(10,0) NOT NULL,
    "CODIGO_EMPENHO" numeric(10,0),
    "CODIGO_OBJETO_CUSTO" numeric(10,0),
    "PERCENTUAL" numeric(7,3)
);


--
-- Name: CATEGORIA_NOTA_ENTRADA; Type: TABLE; Schema: ZUMAR_MAT; Owner: -
--

CREATE TABLE "ZUMAR_MAT"."CATEGORIA_NOTA_ENTRADA" (
    "ID_CATEGORIA_NOTA_ENTRADA" numeric(10,0) NOT NULL,
    "DESCRICAO" character varying(100)
);


--
-- Name: FORNECEDOR; Type: TABLE; Schema: ZUMAR_MAT; Owner: -
--

CREATE TABLE "ZUMAR_MAT"."FORNECEDOR" (
    "CODIGO_FORNECEDOR" numeric(10,0) NOT NULL,
    "CGC" character varying(18),
    "CHAVE_PIX" character varying(100),
    "CODIGO_AGENCIA" numeric(6,0),
    "CODIGO_BANCO" numeric(4,0),
    "CONTA_CORRENTE_FORNECEDOR" numeric(15,0),
    "DIGITO_AGENCIA" character varying(2),
    "DIGITO_CONTA_CORRENTE" character varying(2),
    "ID_ENTIDADE" numeric(10,0),
    "NOME_FANTASIA" character varying(60),
    "RAZAO_SOCIAL" character varying(100),
    "SITUACAO" character varying(1),
    "TIPO_CHAVE" character varying(2),
    "TIPO_CONTA" character varying(2),
    "TIPO_PESSOA" character(1),
    "ENDERECO" character varying(100),
    "NUMERO" character varying(10),
    "BAIRRO" character varying(60),
    "CIDADE" character varying(60),
    "UF" character varying(2),
    "CEP" character varying(9),
    "FONE" character varying(20)
);


--
-- Name: NOTA_DEVOLUCAO; Type: TABLE; Schema: ZUMAR_MAT; Owner: -
--

CREATE TABLE "ZUMAR_MAT"."NOTA_DEVOLUCAO" (
    "ID_NOTA_DEVOLUCAO" numeric(10,0) NOT NULL,
    "NUMERO_NOTA_SAIDA" character varying(30),
    "SEQUENCIAL_NOTA_SAIDA" numeric(10,0)
);


--
-- Name: NOTA_DEVOLUCAO_ABATIMENTO; Type: TABLE; Schema: ZUMAR_MAT; Owner: -
--

CREATE TABLE "ZUMAR_MAT"."NOTA_DEVOLUCAO_ABATIMENTO" (
    "ID_NOTA_DEVOLUCAO_ABATIMENTO" numeric(10,0) NOT NULL,
    "ID_PAGAMENTO_FATURA" numeric(10,0),
    "ID_NOTA_DEVOLUCAO" numeric(10,0)
);


--
-- Name: NOTA_ENTRADA; Type: TABLE; Schema: ZUMAR_MAT; Owner: -
--

CREATE TABLE "ZUMAR_MAT"."NOTA_ENTRADA" (
    "SEQUENCIAL_NOTA_ENTRADA" numeric(10,0) NOT NULL,
    "DATA_EMISSAO" timestamp(0) without time zone,
    "DATA_ENTRADA" timestamp(0) without time zone,
    "ESPECIE" character varying(5),
    "NOTA_ENTRADA" numeric(10,0),
    "SERIE" character varying(5),
    "VALOR_TOTAL" numeric(15,2),
    "ID_CATEGORIA_NOTA_ENTRADA" numeric(10,0),
    "CODIGO_FORNECEDOR" numeric(10,0),
    "CODIGO_EMPRESA" numeric(4,0),
    "ORIGEM" character(1)
);


--
-- Name: NOTA_ENTRADA_ANEXOS; Type: TABLE; Schema: ZUMAR_MAT; Owner: -
--

CREATE TABLE "ZUMAR_MAT"."NOTA_ENTRADA_ANEXOS" (
    "ID_NOTA_ENTRADA_ANEXOS" numeric(10,0) NOT NULL,
    "ARQUIVO" bytea,
    "DESCRICAO" character varying(100),
    "NOME_ARQUIVO" character varying(255),
    "SEQUENCIAL_NOTA_ENTRADA" numeric(10,0)
);


--
-- Name: NOTA_ENTRADA_CUSTO; Type: TABLE; Schema: ZUMAR_MAT; Owner: -
--

CREATE TABLE "ZUMAR_MAT"."NOTA_ENTRADA_CUSTO" (
    "ID_NOTA_ENTRADA_CUSTO" numeric(10,0) NOT NULL,
    "SEQUENCIAL_NOTA_ENTRADA" numeric(10,0) NOT NULL,
    "CODIGO_EMPENHO" numeric(10,0),
    "CODIGO_OBJETO_CUSTO" numeric(10,0),
    "VALOR" numeric(15,2)
);


--
-- Name: NOTA_SAIDA; Type: TABLE; Schema: ZUMAR_MAT; Owner: -
--

CREATE TABLE "ZUMAR_MAT"."NOTA_SAIDA" (
    "SEQUENCIAL_NOTA_SAIDA" numeric(10,0) NOT NULL,
    "CODIGO_CLIENTE" numeric(10,0),
    "CODIGO_EMPRESA" numeric(4,0),
    "DATA_EMISSAO" timestamp(0) without time zone,
    "MARCA" character varying(60),
    "NOTA_SAIDA" numeric(10,0),
    "SEQUENCIAL_PEDIDO" numeric(10,0),
    "SEQUENCIAL_ROMANEIO" numeric(10,0),
    "SITUACAO" character varying(1),
    "SERIE" character varying(5),
    "VALOR_TOTAL" numeric(15,2)
);


--
-- Name: ORDEM_COMPRA_ENTREGUE; Type: TABLE; Schema: ZUMAR_MAT; Owner: -
--

CREATE TABLE "ZUMAR_MAT"."ORDEM_COMPRA_ENTREGUE" (
    "ID_ORDEM_COMPRA_ENTREGUE" numeric(10,0) NOT NULL,
    "SEQUENCIAL_NOTA_ENTRADA" numeric(10,0) NOT NULL,
    "NUMERO_ORDEM_COMPRA" character varying(20)
);


--
-- Name: VENCIMENTOS_NOTA; Type: TABLE; Schema: ZUMAR_MAT; Owner: -
--

CREATE TABLE "ZUMAR_MAT"."VENCIMENTOS_NOTA" (
    "ID_VENCIMENTOS_NOTA" numeric(10,0) NOT NULL,
    "SEQUENCIAL_NOTA_ENTRADA" numeric(10,0),
    "SEQUENCIAL_TITULO_PAGAR" numeric(10,0),
    "DATA_VENCIMENTO" timestamp(0) without time zone,
    "VALOR" numeric(15,2),
    "VALOR_PAGO" numeric(15,2)
);


--
-- Name: ITEM_TABELA_PCP; Type: TABLE; Schema: ZUMAR_PCP; Owner: -
--

CREATE TABLE "ZUMAR_PCP"."ITEM_TABELA_PCP" (
    "ID_ITEM_TABELA_PCP" numeric(10,0) NOT NULL,
    "ID_ORDEM_VENDA" numeric(10,0)
);


--
-- Name: LOTE_ENTRADA; Type: TABLE; Schema: ZUMAR_PCP; Owner: -
--

CREATE TABLE "ZUMAR_PCP"."LOTE_ENTRADA" (
    "ID_LOTE_ENTRADA" numeric(10,0) NOT NULL,
    "CODIGO_SIF" character varying(20),
    "ID_ITEM_PEDIDO_LOTE" numeric(10,0),
    "NUMERO_DOCUMENTO" character varying(30),
    "TIPO_DOCUMENTO" character varying(10)
);


--
-- Name: PARAMETRO_BALANCA; Type: TABLE; Schema: ZUMAR_PCP; Owner: -
--

CREATE TABLE "ZUMAR_PCP"."PARAMETRO_BALANCA" (
    "BITS_DADOS_LEITOR" numeric(4,0),
    "BITS_PARADA_LEITOR" numeric(4,0),
    "BITS_SEGUNDOS_LEITOR" numeric(4,0),
    "CODIGO_EMPRESA" numeric(4,0),
    "CONTROLE_FLUXO_LEITOR" character varying(10),
    "ESTACAO" character varying(60),
    "PARIDADE_LEITOR" character varying(10),
    "PORTA_LEITOR" character varying(20)
);


--
-- Name: ACERTO; Type: TABLE; Schema: ZUMAR_PEC; Owner: -
--

CREATE TABLE "ZUMAR_PEC"."ACERTO" (
    "ID_ACERTO" numeric(10,0) NOT NULL,
    "CODIGO_EMPRESA" numeric(4,0),
    "DATA" timestamp(0) without time zone,
    "VALOR_ADIANTAMENTO" numeric(15,2),
    "ID_ORDEM_COMPRA_GADO" numeric(10,0)
);


--
-- Name: ACERTO_FORMA_PAGAMENTO; Type: TABLE; Schema: ZUMAR_PEC; Owner: -
--

CREATE TABLE "ZUMAR_PEC"."ACERTO_FORMA_PAGAMENTO" (
    "ID_ACERTO_FORMA_PAGAMENTO" numeric(10,0) NOT NULL,
    "ID_ACERTO" numeric(10,0),
    "SEQUENCIAL_TITULO_PAGAR" numeric(10,0)
);


--
-- Name: ACERTO_NOTA_FISCAL; Type: TABLE; Schema: ZUMAR_PEC; Owner: -
--

CREATE TABLE "ZUMAR_PEC"."ACERTO_NOTA_FISCAL" (
    "ID_ACERTO_NOTA_FISCAL" numeric(10,0) NOT NULL,
    "ID_ACERTO" numeric(10,0),
    "SEQUENCIAL_NOTA_ENTRADA" numeric(10,0)
);


--
-- Name: FUNCIONARIO; Type: TABLE; Schema: ZUMAR_RH; Owner: -
--

CREATE TABLE "ZUMAR_RH"."FUNCIONARIO" (
    "CODIGO_FUNCIONARIO" numeric(10,0) NOT NULL,
    "ALTERAR_DISTRIBUICAO" numeric(1,0),
    "PERMITE_EXCLUIR_DISTRIB_FIN" numeric(1,0),
    "PERMITE_EXCLUIR_OCORRENCIA" numeric(1,0),
    "USERNAME" character varying(30),
    "VISUALIZAR_TITULO_PAGAR" numeric(1,0),
    "NOME" character varying(60)
);


--
-- Name: PARAMETRO_PAGAMENTO_INSS; Type: TABLE; Schema: ZUMAR_RH; Owner: -
--

CREATE TABLE "ZUMAR_RH"."PARAMETRO_PAGAMENTO_INSS" (
    "ID_PARAMETRO_PAGAMENTO_INSS" numeric(10,0) NOT NULL,
    "CODIGO" character varying(60),
    "DESCRICAO" character varying(100)
);


--
-- Name: ADIANTAMENTO_VIAGEM; Type: TABLE; Schema: ZUMAR_VEN; Owner: -
--

CREATE TABLE "ZUMAR_VEN"."ADIANTAMENTO_VIAGEM" (
    "ID_ADIANTAMENTO_VIAGEM" numeric(10,0) NOT NULL,
    "ID_ADIANTAMENTO_FORNECEDOR" numeric(10,0)
);


--
-- Name: BOLETIM_OCORRENCIA_DEV; Type: TABLE; Schema: ZUMAR_VEN; Owner: -
--

CREATE TABLE "ZUMAR_VEN"."BOLETIM_OCORRENCIA_DEV" (
    "ID_BOLETIM_OCORRENCIA_DEV" numeric(10,0) NOT NULL,
    "SEQUENCIAL_PEDIDO" numeric(10,0)
);


--
-- Name: BOLETIM_PEDIDO_REFATURADO; Type: TABLE; Schema: ZUMAR_VEN; Owner: -
--

CREATE TABLE "ZUMAR_VEN"."BOLETIM_PEDIDO_REFATURADO" (
    "ID_BOLETIM_PEDIDO_REFATURADO" numeric(10,0) NOT NULL,
    "ID_BOLETIM_OCORRENCIA_DEV" numeric(10,0),
    "SEQUENCIAL_PEDIDO_REFATURADO" numeric(10,0)
);


--
-- Name: COMPOSICAO_CERTIFICADO; Type: TABLE; Schema: ZUMAR_VEN; Owner: -
--

CREATE TABLE "ZUMAR_VEN"."COMPOSICAO_CERTIFICADO" (
    "DESCRICAO" character varying(100),
    "PERCENTUAL" numeric(7,3),
    "SEQUENCIAL_PRODUTO" numeric(10,0),
    "QUANTIDADE" numeric(15,3)
);


--
-- Name: CONTAINER; Type: TABLE; Schema: ZUMAR_VEN; Owner: -
--

CREATE TABLE "ZUMAR_VEN"."CONTAINER" (
    "ID_CONTAINER" numeric(10,0) NOT NULL,
    "DATA_LIBERACAO_EXPEDICAO" timestamp(0) without time zone,
    "SITUACAO" character varying(1),
    "ID_INVOICE" numeric(10,0),
    "SEQUENCIAL_PEDIDO" numeric(10,0),
    "NUMERO_CONTAINER" character varying(20),
    "VALOR_TAXA_CAMBIO" numeric(15,6)
);


--
-- Name: CONTAINER_PRODUTO; Type: TABLE; Schema: ZUMAR_VEN; Owner: -
--

CREATE TABLE "ZUMAR_VEN"."CONTAINER_PRODUTO" (
    "ID_CONTAINER_PRODUTO" numeric(10,0) NOT NULL,
    "TIPO_UNIDADE" character varying(5),
    "VALOR" numeric(15,2),
    "ID_CONTAINER" numeric(10,0),
    "SEQUENCIAL_PRODUTO" numeric(10,0),
    "QUANTIDADE" numeric(15,3),
    "PESO" numeric(15,3)
);


--
-- Name: ENTIDADE; Type: TABLE; Schema: ZUMAR_VEN; Owner: -
--

CREATE TABLE "ZUMAR_VEN"."ENTIDADE" (
    "ID_ENTIDADE" numeric(10,0) NOT NULL,
    "ATIVA" character varying(1),
    "NOME" character varying(60)
);


--
-- Name: INVOICE; Type: TABLE; Schema: ZUMAR_VEN; Owner: -
--

CREATE TABLE "ZUMAR_VEN"."INVOICE" (
    "ID_INVOICE" numeric(10,0) NOT NULL,
    "NUMERO_INVOICE" character varying(30),
    "CODIGO_EMPRESA" numeric(4,0),
    "ID_ORDEM_VENDA" numeric(10,0),
    "DATA_EMISSAO" timestamp(0) without time zone,
    "VALOR" numeric(15,2)
);


--
-- Name: ITEM_PEDIDO; Type: TABLE; Schema: ZUMAR_VEN; Owner: -
--

CREATE TABLE "ZUMAR_VEN"."ITEM_PEDIDO" (
    "SEQUENCIAL_ITEM_PEDIDO" numeric(10,0) NOT NULL,
    "SEQUENCIAL_PEDIDO" numeric(10,0),
    "SEQUENCIAL_PRODUTO" numeric(10,0),
    "QUANTIDADE" numeric(15,3),
    "PESO" numeric(15,3)
);


--
-- Name: ITEM_PEDIDO_LOTE; Type: TABLE; Schema: ZUMAR_VEN; Owner: -
--

CREATE TABLE "ZUMAR_VEN"."ITEM_PEDIDO_LOTE" (
    "ID_ITEM_PEDIDO_LOTE" numeric(10,0) NOT NULL,
    "SEQUENCIAL_ITEM_PEDIDO" numeric(10,0)
);


--
-- Name: ITEM_SAIDA_PRODUTO; Type: TABLE; Schema: ZUMAR_VEN; Owner: -
--

CREATE TABLE "ZUMAR_VEN"."ITEM_SAIDA_PRODUTO" (
    "PESO" numeric(15,3),
    "SEQUENCIAL_NOTA_SAIDA" numeric(10,0),
    "SEQUENCIAL_PRODUTO" numeric(10,0),
    "QUANTIDADE" numeric(15,3)
);


--
-- Name: ORDEM_VENDA; Type: TABLE; Schema: ZUMAR_VEN; Owner: -
--

CREATE TABLE "ZUMAR_VEN"."ORDEM_VENDA" (
    "ID_ORDEM_VENDA" numeric(10,0) NOT NULL,
    "CODIGO_MOEDA" character varying(20),
    "CODIGO_EMPRESA" numeric(4,0),
    "NUMERO_REFERENCIA_FRIGORIFICO" character varying(30),
    "DATA" timestamp(0) without time zone,
    "CODIGO_CLIENTE" numeric(10,0),
    "DESCRICAO" character varying(100),
    "CATEGORIA" character varying(1),
    "PRE_PAGAMENTO" character varying(1)
);


--
-- Name: PARAMETRO_CERTIFICADO; Type: TABLE; Schema: ZUMAR_VEN; Owner: -
--

CREATE TABLE "ZUMAR_VEN"."PARAMETRO_CERTIFICADO" (
    "CODIGO_EMPRESA" numeric(4,0) NOT NULL,
    "IMPRIME_DADOS_CERTIFICADO" numeric(1,0),
    "SOMA_FRETE_NOTA" numeric(1,0)
);


--
-- Name: PARAMETRO_EXPORTACAO; Type: TABLE; Schema: ZUMAR_VEN; Owner: -
--

CREATE TABLE "ZUMAR_VEN"."PARAMETRO_EXPORTACAO" (
    "ATIVA_CONTROLE_FINANCEIRO_OP" numeric(1,0),
    "CODIGO_EMPRESA" numeric(4,0),
    "MASCARA_CONTRATO_CAMBIO" character varying(30),
    "OSGT_PERMITE_EDITAR_CONTRATO" numeric(1,0),
    "UTILIZA_INTEGRACAO_OSGT" numeric(1,0),
    "VALIDA_PRE_PAGTO_FATURAMENTO" numeric(1,0)
);


--
-- Name: PEDIDO; Type: TABLE; Schema: ZUMAR_VEN; Owner: -
--

CREATE TABLE "ZUMAR_VEN"."PEDIDO" (
    "SEQUENCIAL_PEDIDO" numeric(10,0) NOT NULL,
    "CODIGO_EMPRESA" numeric(4,0),
    "OBSERVACAO_CERTIFICADO" character varying(2000),
    "SEQUENCIAL_ROMANEIO" numeric(10,0),
    "ID_ORDEM_VENDA" numeric(10,0),
    "CODIGO_CLIENTE" numeric(10,0),
    "DATA_PEDIDO" timestamp(0) without time zone
);


--
-- Name: PRODUTO; Type: TABLE; Schema: ZUMAR_VEN; Owner: -
--

CREATE TABLE "ZUMAR_VEN"."PRODUTO" (
    "CODIGO_PRODUTO" character varying(20),
    "COMESTIVEL" character(1),
    "DESCRICAO_CERTIFICADO" character varying(100),
    "DESCRICAO_FATURAMENTO" character varying(100),
    "ESPECIE_VOLUME" character varying(30),
    "SEQUENCIAL_PRODUTO" numeric(10,0) NOT NULL,
    "SIF" character varying(10),
    "UNIDADE" character varying(60)
);


--
-- Name: ROMANEIO; Type: TABLE; Schema: ZUMAR_VEN; Owner: -
--

CREATE TABLE "ZUMAR_VEN"."ROMANEIO" (
    "SEQUENCIAL_ROMANEIO" numeric(10,0) NOT NULL,
    "CODIGO_VEICULO" numeric(10,0),
    "DATA_SAIDA" timestamp(0) without time zone,
    "NUMERO_LACRE" character varying(60),
    "PLACA_VEICULO" character varying(10),
    "CODIGO_EMPRESA" numeric(4,0)
);


--
-- Name: TEMP_CERTIFICADO_AVULSA; Type: TABLE; Schema: ZUMAR_VEN; Owner: -
--

CREATE TABLE "ZUMAR_VEN"."TEMP_CERTIFICADO_AVULSA" (
    "DESCRICAO" character varying(100),
    "PESO" numeric(15,3),
    "VOLUME" numeric(15,3),
    "NATUREZA" character varying(30)
);


--
-- Name: V_ENTIDADE; Type: VIEW; Schema: ZUMAR_VEN; Owner: -
--

CREATE VIEW "ZUMAR_VEN"."V_ENTIDADE" AS
 SELECT "ENTIDADE"."ID_ENTIDADE",
    "ENTIDADE"."ATIVA",
    "ENTIDADE"."NOME"
   FROM "ZUMAR_VEN"."ENTIDADE" "ENTIDADE";


--
-- Name: DUAL; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public."DUAL" (
    "DUMMY" character varying(1)
);


--
-- Data for Name: CONFIG_ZUMAR; Type: TABLE DATA; Schema: ZUMAR; Owner: -
--

INSERT INTO "ZUMAR"."CONFIG_ZUMAR" VALUES
	(1, 1, 'METODO_A', 0, '2026-01-01 00:00:00', 'LAYOUT_A', '99.999.999/9999-99', '999.999.999-99', 2, 3, 1, 0, 1, 0, 1, 0, 1);


--
-- Data for Name: DIREITO_USUARIO; Type: TABLE DATA; Schema: ZUMAR; Owner: -
--

INSERT INTO "ZUMAR"."DIREITO_USUARIO" VALUES
	('ZUMAR', 0, 0, 0),
	('CONSULTA', 1, 1, 1);


--
-- Data for Name: DUAL; Type: TABLE DATA; Schema: ZUMAR; Owner: -
--

INSERT INTO "ZUMAR"."DUAL" VALUES
	('X');


--
-- Data for Name: LOG_ZUMAR; Type: TABLE DATA; Schema: ZUMAR; Owner: -
--



--
-- Data for Name: MENSAGEM_ERRO; Type: TABLE DATA; Schema: ZUMAR; Owner: -
--

INSERT INTO "ZUMAR"."MENSAGEM_ERRO" VALUES
	('UNIQUE constraint failed', 'Registro já cadastrado.'),
	('FOREIGN KEY constraint failed', 'Registro relacionado a outros cadastros. Operação não permitida.'),
	('NOT NULL constraint failed', 'Campo obrigatório não informado.'),
	('database is locked', 'Registro em uso por outro usuário. Tente novamente.'),
	('SQLSTATE 40001', 'O registro foi alterado ou excluído por outro usuário depois de aberto. Nada foi gravado: abra o registro novamente e refaça a alteração.'),
	('SQLSTATE 40P01', 'Operação cancelada por conflito com outro usuário. Nada foi gravado: tente novamente.'),
	('SQLSTATE 55P03', 'Registro em uso por outro usuário. Tente novamente.'),
	('SQLSTATE 23505', 'Registro já cadastrado.'),
	('SQLSTATE 23503', 'Registro relacionado a outros cadastros. Operação não permitida.'),
	('SQLSTATE 23502', 'Campo obrigatório não informado.'),
	('SQLSTATE 57014', 'A operação demorou além do limite do servidor e foi cancelada. Nada foi gravado.'),
	('SQLSTATE 53100', 'O servidor do banco de dados está sem espaço em disco. Nada foi gravado: avise o responsável pelo servidor.'),
	('SQLSTATE 53300', 'O servidor do banco de dados atingiu o limite de conexões. Tente novamente em alguns minutos.'),
	('SQLSTATE 57P01', 'O servidor do banco de dados encerrou a conexão. Nada foi gravado: abra a tela novamente e refaça a alteração.'),
	('SQLSTATE 57P02', 'O servidor do banco de dados encerrou a conexão. Nada foi gravado: abra a tela novamente e refaça a alteração.'),
	('SQLSTATE 57P03', 'O servidor do banco de dados está sendo iniciado ou encerrado. Tente novamente em alguns minutos.'),
	('SQLSTATE 08006', 'A conexão com o servidor do banco de dados foi perdida. Nada foi gravado: abra a tela novamente e refaça a alteração.'),
	('SQLSTATE 08006 durante a gravação', 'A conexão com o servidor do banco de dados foi perdida durante a gravação. Não é possível saber se ela foi concluída: abra a tela novamente e confira o registro.'),
	('SQLSTATE 08006 depois da gravação', 'A conexão com o servidor do banco de dados foi perdida depois da gravação. A gravação foi concluída: abra a tela novamente.'),
	('SQLSTATE 25006', 'O banco de dados está aberto somente para leitura. Nada foi gravado.');


--
-- Data for Name: USUARIO_EMPRESA; Type: TABLE DATA; Schema: ZUMAR; Owner: -
--

INSERT INTO "ZUMAR"."USUARIO_EMPRESA" VALUES
	('ZUMAR', 1),
	('ZUMAR', 2),
	('CONSULTA', 1);


--
-- Data for Name: CURSO; Type: TABLE DATA; Schema: ZUMAR_ACAD; Owner: -
--

INSERT INTO "ZUMAR_ACAD"."CURSO" VALUES
	(1, 1, 'TÉCNICO EM AGROPECUÁRIA'),
	(2, 2, 'TÉCNICO EM ALIMENTOS');


--
-- Data for Name: MATRICULA; Type: TABLE DATA; Schema: ZUMAR_ACAD; Owner: -
--

INSERT INTO "ZUMAR_ACAD"."MATRICULA" VALUES
	(1, 2026, 1, 'A', 1, 1),
	(2, 2026, 2, 'A', 2, 2),
	(3, 2025, 3, 'A', 1, 3);


--
-- Data for Name: PESSOA; Type: TABLE DATA; Schema: ZUMAR_ACAD; Owner: -
--

INSERT INTO "ZUMAR_ACAD"."PESSOA" VALUES
	(1, 'MARIA APARECIDA SOUZA'),
	(2, 'ANTÔNIO BEZERRA LIMA'),
	(3, 'CARLA DUARTE');


--
-- Data for Name: SERIE; Type: TABLE DATA; Schema: ZUMAR_ACAD; Owner: -
--

INSERT INTO "ZUMAR_ACAD"."SERIE" VALUES
	(1, 1, '1º ANO'),
	(2, 2, '1º ANO');


--
-- Data for Name: ADIANTAMENTO_FORNECEDOR; Type: TABLE DATA; Schema: ZUMAR_FIN; Owner: -
--



--
-- Data for Name: ADIANTAMENTO_RESARCIMENTO; Type: TABLE DATA; Schema: ZUMAR_FIN; Owner: -
--



--
-- Data for Name: AGENCIA; Type: TABLE DATA; Schema: ZUMAR_FIN; Owner: -
--

INSERT INTO "ZUMAR_FIN"."AGENCIA" VALUES
	(1, 1234, 'S', 1, '5', 'PEMBORAL CENTRO'),
	(2, 2271, 'S', 33, '0', 'PEMBORAL'),
	(3, 3345, 'S', 237, '7', 'PEMBORAL AGRO'),
	(4, 512, 'S', 341, '0', 'BRACUNHA'),
	(5, 880, 'S', 41, '2', 'PORTO ALEGRE CÂMBIO'),
	(6, 3010, 'S', 756, '1', 'SICOOB PEMBORAL');


--
-- Data for Name: BANCO; Type: TABLE DATA; Schema: ZUMAR_FIN; Owner: -
--

INSERT INTO "ZUMAR_FIN"."BANCO" VALUES
	(1, 'BANCO DO BRASIL S.A.', 'www.bb.com.br', 24, 80, 0, 2, 5, 7, 9, 11, 1, 58, 0, 14, 0, 4, 0, 8, 0, 40, 0, 0, 0, 0, 0, 0, 11, 62, 0, 0, 0.00, 'SBS QUADRA 1', 'BRASÍLIA', '70073-900', NULL, 1, NULL, 0, 0, 'remessa_bb', 'retorno_bb', 'B', 'T', 0, 0, 'BOM PARA ', 4, 'CNAB 240', '00000000', '084', '01600', 1, 1),
	(33, 'BANCO SANTANDER (BRASIL) S.A.', 'www.santander.com.br', 24, 80, 0, 2, 5, 7, 9, 11, 1, 58, 0, 14, 0, 4, 0, 8, 0, 40, 0, 0, 0, 0, 0, 0, 11, 62, 0, 0, 0.00, 'AV. PRES. JUSCELINO KUBITSCHEK 2041', 'SÃO PAULO', '04543-011', NULL, 1, NULL, 0, 0, 'remessa_santander', 'retorno_santander', 'B', 'T', 0, 0, 'BOM PARA ', 4, 'CNAB 240', '90400888', '060', '01600', 1, 2),
	(237, 'BANCO BRADESCO S.A.', 'www.bradesco.com.br', 24, 80, 0, 2, 5, 7, 9, 11, 1, 58, 0, 14, 0, 4, 0, 8, 0, 40, 0, 0, 0, 0, 0, 0, 11, 62, 0, 0, 0.00, 'CIDADE DE DEUS S/N', 'OSASCO', '06029-900', NULL, 1, NULL, 0, 0, 'remessa_bradesco', 'retorno_bradesco', 'B', 'T', 0, 0, 'BOM PARA ', 4, 'CNAB 500', '60746948', '500', '01600', 1, 3),
	(341, 'ITAÚ UNIBANCO S.A.', 'www.itau.com.br', 24, 80, 0, 2, 5, 7, 9, 11, 1, 58, 0, 14, 0, 4, 0, 8, 0, 40, 0, 0, 0, 0, 0, 0, 11, 62, 0, 0, 0.00, 'PRAÇA ALFREDO EGYDIO DE SOUZA ARANHA 100', 'SÃO PAULO', '04344-902', NULL, 1, NULL, 0, 0, 'remessa_itau', 'retorno_itau', 'B', 'T', 0, 0, 'BOM PARA ', 4, 'CNAB 240', '60701190', '040', '01600', 1, 4),
	(41, 'BANCO DO ESTADO DO RIO GRANDE DO SUL S.A.', 'www.banrisul.com.br', 24, 80, 0, 2, 5, 7, 9, 11, 1, 58, 0, 14, 0, 4, 0, 8, 0, 40, 0, 0, 0, 0, 0, 0, 11, 62, 0, 0, 0.00, 'RUA CALDAS JÚNIOR 108', 'PORTO ALEGRE', '90018-900', NULL, 1, NULL, 0, 0, 'remessa_banrisul', 'retorno_banrisul', 'B', 'T', 0, 0, 'BOM PARA ', 4, 'CNAB 240', '92702067', '040', '01600', 1, 5),
	(756, 'BANCO COOPERATIVO SICOOB S.A.', 'www.sicoob.com.br', 24, 80, 0, 2, 5, 7, 9, 11, 1, 58, 0, 14, 0, 4, 0, 8, 0, 40, 0, 0, 0, 0, 0, 0, 11, 62, 0, 0, 0.00, 'SIG QUADRA 6', 'BRASÍLIA', '70610-460', NULL, 1, NULL, 0, 0, 'remessa_sicoob', 'retorno_sicoob', 'B', 'T', 0, 0, 'BOM PARA ', 4, 'CNAB 240', '02038232', '081', '01600', 1, 6),
	(356, 'BANCO REAL S.A.', 'www.bancoreal.com.br', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'SÃO PAULO', NULL, NULL, 1, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'CNAB 240', NULL, NULL, NULL, NULL, NULL),
	(399, 'HSBC BANK BRASIL S.A.', 'www.hsbc.com.br', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'CURITIBA', NULL, NULL, 1, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'CNAB 240', NULL, NULL, NULL, NULL, NULL),
	(409, 'UNIBANCO - UNIÃO DE BANCOS BRASILEIROS S.A.', 'www.unibanco.com.br', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'SÃO PAULO', NULL, NULL, 1, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'CNAB 240', NULL, NULL, NULL, NULL, NULL),
	(422, 'BANCO SAFRA S.A.', 'www.safra.com.br', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'SÃO PAULO', NULL, NULL, 1, NULL, NULL, NULL, 'remessa_safra', 'retorno_safra', NULL, NULL, NULL, NULL, NULL, NULL, 'CNAB 240', NULL, NULL, NULL, NULL, NULL),
	(637, 'BANCO SOFISA S.A.', 'www.sofisa.com.br', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'SÃO PAULO', NULL, NULL, 1, NULL, NULL, NULL, 'remessa_sofisa', 'retorno_sofisa', NULL, NULL, NULL, NULL, NULL, NULL, 'CNAB 240', NULL, NULL, NULL, NULL, NULL),
	(745, 'BANCO CITIBANK S.A.', 'www.citibank.com.br', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'SÃO PAULO', NULL, NULL, 1, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'CNAB 240', NULL, NULL, NULL, NULL, NULL);


--
-- Data for Name: BANCO_PRODUTO_FINANCEIRO; Type: TABLE DATA; Schema: ZUMAR_FIN; Owner: -
--

INSERT INTO "ZUMAR_FIN"."BANCO_PRODUTO_FINANCEIRO" VALUES
	(1, 41, 1),
	(2, 41, 2),
	(3, 1, 3),
	(4, 1, 1);


--
-- Data for Name: CLIENTE; Type: TABLE DATA; Schema: ZUMAR_FIN; Owner: -
--

INSERT INTO "ZUMAR_FIN"."CLIENTE" VALUES
	(201, 'HONG KONG', 'QUEEN''S ROAD CENTRAL', '88', 'ORIENT MEAT TRADING LTD', 'EX', NULL, 'J', 'CENTRAL', NULL, NULL),
	(202, 'DUBAI', 'SHEIKH ZAYED ROAD', '12', 'GULF FOOD IMPORTS LLC', 'EX', NULL, 'J', 'TRADE CENTRE', NULL, NULL),
	(203, 'SÃO PAULO', 'AV. DOS ESTADOS', '3000', 'DISTRIBUIDORA DE CARNES PAULISTA LTDA', 'SP', '55666777000145', 'J', 'CAMBUCI', '01500-000', NULL);


--
-- Data for Name: CONFIG_BOLETO; Type: TABLE DATA; Schema: ZUMAR_FIN; Owner: -
--

INSERT INTO "ZUMAR_FIN"."CONFIG_BOLETO" VALUES
	(1, 1, 'Banco', 1, 'CODIGO_BANCO', 1, 1, 3, 0),
	(2, 1, 'Moeda', 1, 'MOEDA', 2, 4, 1, 0),
	(3, 1, 'Fator Vencimento', 1, 'FATOR_VENCIMENTO', 3, 6, 4, 0),
	(4, 1, 'Valor', 1, 'VALOR_DOCUMENTO', 4, 10, 10, 0),
	(5, 1, 'Campo Livre', 1, 'CAMPO_LIVRE', 5, 20, 25, 0),
	(6, 237, 'Banco', 2, 'CODIGO_BANCO', 1, 1, 3, 0),
	(7, 237, 'Fator Vencimento', 2, 'FATOR_VENCIMENTO', 2, 6, 4, 0),
	(8, 237, 'Valor', 2, 'VALOR_DOCUMENTO', 3, 10, 10, 0),
	(9, 237, 'Carteira', 2, 'CARTEIRA', 4, 24, 2, 0),
	(10, 237, 'Nosso Número', 2, 'NOSSO_NUMERO', 5, 26, 11, 0),
	(11, 341, 'Banco', 3, 'CODIGO_BANCO', 1, 1, 3, 1),
	(12, 341, 'Valor', 3, 'VALOR_DOCUMENTO', 2, 38, 10, 1);


--
-- Data for Name: CONTA_CORRENTE; Type: TABLE DATA; Schema: ZUMAR_FIN; Owner: -
--

INSERT INTO "ZUMAR_FIN"."CONTA_CORRENTE" VALUES
	(1, 1, 'BB MOVIMENTO', '45678', 1, 1, '9', 'S', NULL, NULL),
	(2, 1, 'SANTANDER MOVIMENTO', '13000456', 2, 1, '1', 'S', NULL, NULL),
	(3, 1, 'BRADESCO MOVIMENTO', '77123', 3, 1, '4', 'S', NULL, NULL),
	(4, 1, 'ITAÚ FILIAL', '09876', 4, 2, '3', 'S', NULL, NULL),
	(5, 2, 'BANRISUL CÂMBIO US$', '350001', 5, 1, '8', 'S', NULL, 1),
	(6, 1, 'SICOOB MOVIMENTO', '22001', 6, 1, '6', 'S', NULL, NULL),
	(7, 2, 'BB CÂMBIO US$', '99001', 1, 1, '0', 'S', 1, NULL),
	(8, 2, 'BANRISUL EXPORTAÇÃO US$', '350002', 5, 1, '2', 'S', NULL, NULL),
	(9, 2, 'BANRISUL ADIANTAMENTOS US$', '350002', 5, 1, '7', 'S', NULL, NULL),
	(20, 1, 'BB MOVIMENTO ENCERRADA', '45679', 1, 1, '7', 'N', NULL, NULL);


--
-- Data for Name: CONTA_CORRENTE_ENTIDADE; Type: TABLE DATA; Schema: ZUMAR_FIN; Owner: -
--

INSERT INTO "ZUMAR_FIN"."CONTA_CORRENTE_ENTIDADE" VALUES
	(1, 1234, '1', 1, '11223', '5', '4', 1, 1, 'J'),
	(2, 3345, '1', 237, '55001', '7', '2', 2, 2, 'J'),
	(3, 3010, '1', 756, '8812', '1', '3', 4, 4, 'F'),
	(4, 2271, '1', 33, '4455', '0', '7', 1, 4, 'F');


--
-- Data for Name: CONTRATO; Type: TABLE DATA; Schema: ZUMAR_FIN; Owner: -
--

INSERT INTO "ZUMAR_FIN"."CONTRATO" VALUES
	(1, 1, 101, '2026-09-01 00:00:00', '2027-08-31 00:00:00', 1, 1200000.00),
	(2, 1, NULL, '2026-10-01 00:00:00', '2026-12-31 00:00:00', 2, 300000.00),
	(3, 1, 102, '2026-10-15 00:00:00', '2027-10-14 00:00:00', 1, 96000.00),
	(4, 1, 102, '2026-11-01 00:00:00', '2027-04-30 00:00:00', 3, 24000.00);


--
-- Data for Name: CONTRATO_CAMBIO; Type: TABLE DATA; Schema: ZUMAR_FIN; Owner: -
--

INSERT INTO "ZUMAR_FIN"."CONTRATO_CAMBIO" VALUES
	(1, 1, NULL, 1, 40, NULL, '2026-10-02 00:00:00', '2026-10-02 00:00:00', '2026-10-30 00:00:00', '2026-10-05 00:00:00', '2026-10-30 00:00:00', 3, 2, '20260001', 'CÂMBIO PRONTO DA INVOICE ZU-1001', 'P', 7, NULL, NULL, 5.312500, 0.00, 250000.00),
	(2, 41, 7, 1, 40, NULL, '2026-10-20 00:00:00', '2026-10-20 00:00:00', NULL, NULL, '2027-02-18 00:00:00', 1, 2, '20260002', 'ACC COM LIQUIDAÇÃO PELAS INVOICES DE DEZEMBRO', 'C', 5, 5, 6, 5.325000, 4275.50, 500000.00),
	(3, 41, NULL, 2, 40, NULL, '2026-11-18 00:00:00', '2026-11-18 00:00:00', NULL, '2026-11-25 00:00:00', '2027-01-17 00:00:00', 2, 3, '20260003', 'ACE DA FILIAL', 'E', 5, NULL, NULL, 5.790000, 0.00, 120000.00),
	(4, 1, 6, 1, 40, NULL, '2026-10-05 00:00:00', '2026-10-05 00:00:00', NULL, NULL, '2026-11-05 00:00:00', 3, 2, '20260004', 'CÂMBIO PRONTO GRAVADO COM O CÓDIGO ANTIGO', 'F', 7, NULL, NULL, 5.300000, 0.00, 50000.00),
	(5, 1, 6, 1, 40, NULL, '2026-12-14 00:00:00', '2026-12-14 00:00:00', NULL, NULL, '2027-01-13 00:00:00', 3, 2, '20260005', 'CÂMBIO PRONTO DA SEMANA', 'P', 7, NULL, NULL, 5.340000, 0.00, 80000.00);


--
-- Data for Name: CONTRATO_CAMBIO_MOVIMENTO; Type: TABLE DATA; Schema: ZUMAR_FIN; Owner: -
--

INSERT INTO "ZUMAR_FIN"."CONTRATO_CAMBIO_MOVIMENTO" VALUES
	(1, 3104, 30, '2026-10-02 00:00:00', 1, 7, 'D', 350.00),
	(2, 3104, 40, '2026-10-02 00:00:00', 1, 7, 'M', 250000.00),
	(3, 3104, 30, '2026-10-20 00:00:00', 2, 5, 'D', 420.00),
	(4, 3104, 40, '2026-10-20 00:00:00', 2, 5, 'M', 300000.00);


--
-- Data for Name: CONVERSAO_TITULO_PAGAR; Type: TABLE DATA; Schema: ZUMAR_FIN; Owner: -
--

INSERT INTO "ZUMAR_FIN"."CONVERSAO_TITULO_PAGAR" VALUES
	(1, 1, '2026-11-02 00:00:00');


--
-- Data for Name: CUSTO_TITULO_PAGAR; Type: TABLE DATA; Schema: ZUMAR_FIN; Owner: -
--

INSERT INTO "ZUMAR_FIN"."CUSTO_TITULO_PAGAR" VALUES
	(1, 3101, NULL, 10, NULL, NULL, NULL, 1, NULL, 'A', 1, 92500.00),
	(2, 3101, NULL, 10, NULL, NULL, NULL, 1, NULL, 'A', 2, 92500.00),
	(3, 3102, NULL, 30, NULL, NULL, NULL, 1, NULL, 'M', 3, 18000.00),
	(4, 3103, NULL, 20, NULL, NULL, NULL, 1, NULL, 'M', 4, 12000.00),
	(5, 3101, NULL, 10, NULL, NULL, NULL, 1, NULL, 'M', 5, 5000.00),
	(6, 3105, NULL, NULL, NULL, NULL, NULL, 3, NULL, 'M', 6, 4275.50),
	(7, 3102, NULL, 30, NULL, NULL, NULL, 1, NULL, 'M', 7, 7350.00),
	(8, 3103, NULL, 20, NULL, NULL, NULL, 1, NULL, 'A', 8, 7300.00),
	(9, 3103, NULL, 30, NULL, NULL, NULL, 1, NULL, 'A', 8, 5000.00),
	(10, 3103, NULL, 20, NULL, NULL, NULL, 1, NULL, 'A', 9, 7300.00),
	(11, 3103, NULL, 30, NULL, NULL, NULL, 1, NULL, 'A', 9, 5000.00),
	(12, 3105, NULL, NULL, NULL, NULL, NULL, 3, NULL, 'M', 10, 1200.00),
	(13, 3105, NULL, NULL, NULL, NULL, NULL, 3, NULL, 'M', 11, 3000.00),
	(14, 3103, NULL, 20, NULL, NULL, NULL, 1, NULL, 'A', 13, 250.00),
	(15, 3103, NULL, 20, NULL, NULL, NULL, 1, NULL, 'M', 14, 10000.00);


--
-- Data for Name: DOMINIO_PAGAMENTO; Type: TABLE DATA; Schema: ZUMAR_FIN; Owner: -
--

INSERT INTO "ZUMAR_FIN"."DOMINIO_PAGAMENTO" VALUES
	('MODALIDADE', 41, '01', 'CRÉDITO EM CONTA CORRENTE', 'C', 'N'),
	('MODALIDADE', 41, '03', 'DOC/TED', 'T', 'S'),
	('MODALIDADE', 41, '31', 'LIQUIDAÇÃO DE TÍTULOS DE OUTROS BANCOS', 'B', 'N'),
	('MODALIDADE', 41, '45', 'PIX TRANSFERÊNCIA', 'P', 'S'),
	('MODALIDADE', 422, 'CC', 'CRÉDITO EM CONTA CORRENTE', 'C', 'N'),
	('MODALIDADE', 422, 'DOC', 'DOC', 'T', 'S'),
	('MODALIDADE', 422, 'TED', 'TED', 'T', 'S'),
	('MODALIDADE', 422, 'CHQ', 'CHEQUE ADMINISTRATIVO', 'C', 'N'),
	('MODALIDADE', 422, 'CAB', 'LIQUIDAÇÃO DE TÍTULOS DO PRÓPRIO BANCO', 'B', 'N'),
	('MODALIDADE', 422, 'COB', 'LIQUIDAÇÃO DE TÍTULOS DE OUTROS BANCOS', 'B', 'N'),
	('MODALIDADE', 637, '01', 'CRÉDITO EM CONTA CORRENTE', 'C', 'N'),
	('MODALIDADE', 637, '31', 'PAGAMENTO DE TÍTULOS', 'B', 'N'),
	('MODALIDADE', 756, '01', 'CRÉDITO EM CONTA CORRENTE', 'C', 'N'),
	('MODALIDADE', 756, '31', 'LIQUIDAÇÃO DE TÍTULOS', 'B', 'N'),
	('MODALIDADE', 756, '45', 'PIX TRANSFERÊNCIA', 'P', 'S'),
	('MODALIDADE', 41, '11', 'PAGAMENTO DE CONTAS E TRIBUTOS COM CÓDIGO DE BARRAS', 'B', 'N'),
	('MODALIDADE', 41, '16', 'TRIBUTO - DARF NORMAL', 'R', 'N'),
	('MODALIDADE', 756, '03', 'DOC/TED', 'T', 'S'),
	('MODALIDADE', 756, '11', 'PAGAMENTO DE CONTAS E TRIBUTOS COM CÓDIGO DE BARRAS', 'B', 'N'),
	('MODALIDADE', 756, '16', 'TRIBUTO - DARF NORMAL', 'R', 'N'),
	('MODALIDADE', 637, '03', 'DOC/TED', 'T', 'S'),
	('MODALIDADE', 637, '30', 'LIQUIDAÇÃO DE TÍTULOS DO PRÓPRIO BANCO', 'B', 'N'),
	('MODALIDADE', 637, '45', 'PIX TRANSFERÊNCIA', 'P', 'S'),
	('MODALIDADE', 637, '47', 'PIX QR-CODE', 'P', 'N'),
	('FINALIDADE_DOC', 41, '01', 'CRÉDITO EM CONTA CORRENTE', NULL, NULL),
	('FINALIDADE_DOC', 41, '20', 'PAGAMENTO DE FORNECEDORES', NULL, NULL),
	('FINALIDADE_DOC', 41, '3', 'PAGAMENTO DE TÍTULOS E TRIBUTOS', NULL, NULL),
	('FINALIDADE_DOC', 756, '20', 'PAGAMENTO DE FORNECEDORES', NULL, NULL),
	('FINALIDADE_DOC', 756, '3', 'PAGAMENTO DE TÍTULOS E TRIBUTOS', NULL, NULL),
	('FINALIDADE_TED', 41, '5', 'PAGAMENTO DE FORNECEDORES', NULL, NULL),
	('FINALIDADE_TED', 756, '5', 'PAGAMENTO DE FORNECEDORES', NULL, NULL),
	('COMP_TIPO_SERVICO', 41, '01', 'CRÉDITO EM CONTA', NULL, NULL),
	('COMP_TIPO_SERVICO', 756, '01', 'CRÉDITO EM CONTA', NULL, NULL);


--
-- Data for Name: ESPECIE_MOVIMENTO; Type: TABLE DATA; Schema: ZUMAR_FIN; Owner: -
--

INSERT INTO "ZUMAR_FIN"."ESPECIE_MOVIMENTO" VALUES
	(1, 'C', 'CRÉDITO'),
	(2, 'D', 'DÉBITO'),
	(3, 'D', 'TARIFA BANCÁRIA'),
	(4, 'C', 'CÂMBIO');


--
-- Data for Name: ESPECIE_TITULO; Type: TABLE DATA; Schema: ZUMAR_FIN; Owner: -
--

INSERT INTO "ZUMAR_FIN"."ESPECIE_TITULO" VALUES
	(1, 'DUP', 'DUPLICATA', NULL),
	(2, 'NF', 'NOTA FISCAL', 1),
	(3, 'REC', 'RECIBO', NULL),
	(4, 'BOL', 'BOLETO', NULL),
	(5, 'CTR', 'CONTRATO', NULL),
	(6, 'DES', 'DESÁGIO DE CÂMBIO', NULL),
	(7, 'TIT', 'TÍTULO', NULL);


--
-- Data for Name: ESPECIE_TITULO_USUARIO; Type: TABLE DATA; Schema: ZUMAR_FIN; Owner: -
--

INSERT INTO "ZUMAR_FIN"."ESPECIE_TITULO_USUARIO" VALUES
	(1, 1, 'ZUMAR'),
	(2, 2, 'ZUMAR'),
	(3, 3, 'ZUMAR'),
	(4, 4, 'ZUMAR'),
	(5, 5, 'ZUMAR'),
	(6, 6, 'ZUMAR'),
	(7, 7, 'ZUMAR');


--
-- Data for Name: ESTORNO_PAGAMENTO; Type: TABLE DATA; Schema: ZUMAR_FIN; Owner: -
--

INSERT INTO "ZUMAR_FIN"."ESTORNO_PAGAMENTO" VALUES
	(1, 3, 4, '2026-11-26 00:00:00', 'ZUMAR', '2026-11-26 08:30:00');


--
-- Data for Name: ESTORNO_PAGAMENTO_TITULO; Type: TABLE DATA; Schema: ZUMAR_FIN; Owner: -
--

INSERT INTO "ZUMAR_FIN"."ESTORNO_PAGAMENTO_TITULO" VALUES
	(1, 1, 3, 3, 3000.00, 3000.00);


--
-- Data for Name: HISTORICO_BANCARIO; Type: TABLE DATA; Schema: ZUMAR_FIN; Owner: -
--

INSERT INTO "ZUMAR_FIN"."HISTORICO_BANCARIO" VALUES
	(10, 1, 'DEPÓSITO'),
	(20, 2, 'PAGAMENTO DE TÍTULO'),
	(30, 3, 'TARIFA DE CÂMBIO'),
	(40, 4, 'LIBERAÇÃO DE CONTRATO DE CÂMBIO'),
	(50, 2, 'ESTORNO DE PAGAMENTO');


--
-- Data for Name: HISTORICO_CANCELAMENTO_LIQUIDA; Type: TABLE DATA; Schema: ZUMAR_FIN; Owner: -
--

INSERT INTO "ZUMAR_FIN"."HISTORICO_CANCELAMENTO_LIQUIDA" VALUES
	(1, '2026-11-21 00:00:00', '2026-11-22 10:15:00', 'P', 'ZUMAR', 2000.00, 3);


--
-- Data for Name: HISTORICO_CANCELAMENTO_PAGFOR; Type: TABLE DATA; Schema: ZUMAR_FIN; Owner: -
--

INSERT INTO "ZUMAR_FIN"."HISTORICO_CANCELAMENTO_PAGFOR" VALUES
	(1, 1, 3, '2026-11-19 08:00:00', 'ZUMAR', 'REJEITADO PELO BANCO', 'R', NULL);


--
-- Data for Name: HISTORICO_CONCILIACAO_EXTRATO; Type: TABLE DATA; Schema: ZUMAR_FIN; Owner: -
--

INSERT INTO "ZUMAR_FIN"."HISTORICO_CONCILIACAO_EXTRATO" VALUES
	(1, 1, 10, 20, 1, 'DEPOSITO', 1),
	(0, 237, 10, 30, 0, 'TAR', 2);


--
-- Data for Name: HISTORICO_OCORRENCIA; Type: TABLE DATA; Schema: ZUMAR_FIN; Owner: -
--

INSERT INTO "ZUMAR_FIN"."HISTORICO_OCORRENCIA" VALUES
	(1, 'PIX', '2026-11-02 00:00:00', '2026-11-02 09:00:00', 4, 'PAGAR VIA PIX NA CHAVE DO CELULAR', 5, 'ZUMAR', NULL, NULL),
	(2, '.', '2026-11-10 00:00:00', '2026-11-10 08:00:00', 11, '(CVF) VENCIMENTO AJUSTADO PARA O DIA FIXO 10', 8, 'ZUMAR', 'A', 502),
	(3, '.', '2026-11-12 00:00:00', '2026-11-12 14:20:00', 5, 'MERCADORIA ENTREGUE COM AVARIA', 8, 'ZUMAR', NULL, NULL);


--
-- Data for Name: HOMOLOGACAO_BOLETO; Type: TABLE DATA; Schema: ZUMAR_FIN; Owner: -
--

INSERT INTO "ZUMAR_FIN"."HOMOLOGACAO_BOLETO" VALUES
	(1, 1, '2026-03-10 00:00:00');


--
-- Data for Name: INDICE; Type: TABLE DATA; Schema: ZUMAR_FIN; Owner: -
--

INSERT INTO "ZUMAR_FIN"."INDICE" VALUES
	(1, 'R$', 'REAL', ',0.00'),
	(2, 'US$', 'DÓLAR AMERICANO', ',0.00'),
	(3, '€', 'EURO', ',0.00'),
	(4, '%', 'CDI', ',0.0000');


--
-- Data for Name: ITEM_CONVERSAO_PAGAR; Type: TABLE DATA; Schema: ZUMAR_FIN; Owner: -
--

INSERT INTO "ZUMAR_FIN"."ITEM_CONVERSAO_PAGAR" VALUES
	(1, 3, 5, NULL, 5000.00, 1);


--
-- Data for Name: ITEM_PAGAMENTO_ELETRONICO; Type: TABLE DATA; Schema: ZUMAR_FIN; Owner: -
--



--
-- Data for Name: LIBERACAO_VENCIMENTO_PAGAR; Type: TABLE DATA; Schema: ZUMAR_FIN; Owner: -
--

INSERT INTO "ZUMAR_FIN"."LIBERACAO_VENCIMENTO_PAGAR" VALUES
	(1, 1, 104, 'REC-0091', 'ZUMAR', '2026-12-01 00:00:00');


--
-- Data for Name: LIQUIDACAO_TITULO_RECEBER; Type: TABLE DATA; Schema: ZUMAR_FIN; Owner: -
--



--
-- Data for Name: MOVIMENTO_BANCARIO; Type: TABLE DATA; Schema: ZUMAR_FIN; Owner: -
--

INSERT INTO "ZUMAR_FIN"."MOVIMENTO_BANCARIO" VALUES
	(1, 1, 1, 2, 20, '2026-11-05 00:00:00', 92500.00, '8812/2', 'ZUMAR', '2026-11-05 10:00:00', NULL),
	(2, 3, 1, 2, 20, '2026-11-20 00:00:00', 10000.00, 'CT-4410', 'ZUMAR', '2026-11-20 09:00:00', NULL),
	(3, 3, 1, 2, 20, '2026-11-25 00:00:00', 3000.00, 'CT-4410', 'ZUMAR', '2026-11-25 09:00:00', NULL),
	(4, 3, 1, 1, 50, '2026-11-26 00:00:00', 3000.00, 'EST CT-4410', 'ZUMAR', '2026-11-26 08:30:00', NULL),
	(5, 5, 1, 4, 40, '2026-10-20 00:00:00', 500000.00, 'ACC 2026/0002', 'ZUMAR', '2026-10-20 11:00:00', NULL),
	(6, 1, 1, 2, 20, '2026-11-10 00:00:00', 2500.00, 'DEB-1110', 'ZUMAR', '2026-11-10 09:00:00', NULL),
	(7, 1, 1, 2, 20, '2026-11-20 00:00:00', 3500.00, 'CX-2011', 'ZUMAR', '2026-11-20 10:00:00', NULL);


--
-- Data for Name: MOVIMENTO_CONTRATO_CAMBIO; Type: TABLE DATA; Schema: ZUMAR_FIN; Owner: -
--

INSERT INTO "ZUMAR_FIN"."MOVIMENTO_CONTRATO_CAMBIO" VALUES
	(1, 0, 1, '2026-11-27 10:00:00', '2026-11-30 00:00:00', '2026-11-27 00:00:00', 1, 801, NULL, 701, 5.312500, 'ZUMAR', 240000.00),
	(2, 1, 1, '2026-11-28 10:00:00', NULL, '2026-11-28 00:00:00', 2, 802, NULL, 702, NULL, 'ZUMAR', 100000.00),
	(3, 0, 2, '2026-12-05 15:00:00', NULL, NULL, 3, 803, NULL, 703, NULL, 'ZUMAR', 16000.00),
	(44, 1, 1, '2026-11-30 10:00:00', '2026-12-10 00:00:00', '2026-11-30 00:00:00', 2, 844, NULL, 744, 5.350000, 'ZUMAR', 150000.00);


--
-- Data for Name: MOVIMENTO_INDICE; Type: TABLE DATA; Schema: ZUMAR_FIN; Owner: -
--

INSERT INTO "ZUMAR_FIN"."MOVIMENTO_INDICE" VALUES
	(2, '2026-10-01 00:00:00', 5.300000),
	(2, '2026-10-02 00:00:00', 5.312500),
	(2, '2026-10-03 00:00:00', 5.325000),
	(2, '2026-10-04 00:00:00', 5.337500),
	(2, '2026-10-05 00:00:00', 5.350000),
	(2, '2026-10-06 00:00:00', 5.362500),
	(2, '2026-10-07 00:00:00', 5.375000),
	(2, '2026-10-08 00:00:00', 5.300000),
	(2, '2026-10-09 00:00:00', 5.312500),
	(2, '2026-10-10 00:00:00', 5.325000),
	(2, '2026-10-11 00:00:00', 5.337500),
	(2, '2026-10-12 00:00:00', 5.350000),
	(2, '2026-10-13 00:00:00', 5.362500),
	(2, '2026-10-14 00:00:00', 5.375000),
	(2, '2026-10-15 00:00:00', 5.300000),
	(2, '2026-10-16 00:00:00', 5.312500),
	(2, '2026-10-17 00:00:00', 5.325000),
	(2, '2026-10-18 00:00:00', 5.337500),
	(2, '2026-10-19 00:00:00', 5.350000),
	(2, '2026-10-20 00:00:00', 5.362500),
	(2, '2026-10-21 00:00:00', 5.375000),
	(2, '2026-10-22 00:00:00', 5.300000),
	(2, '2026-10-23 00:00:00', 5.312500),
	(2, '2026-10-24 00:00:00', 5.325000),
	(2, '2026-10-25 00:00:00', 5.337500),
	(2, '2026-10-26 00:00:00', 5.350000),
	(2, '2026-10-27 00:00:00', 5.362500),
	(2, '2026-10-28 00:00:00', 5.375000),
	(2, '2026-10-29 00:00:00', 5.300000),
	(2, '2026-10-30 00:00:00', 5.312500),
	(2, '2026-10-31 00:00:00', 5.325000),
	(2, '2026-11-01 00:00:00', 5.337500),
	(2, '2026-11-02 00:00:00', 5.350000),
	(2, '2026-11-03 00:00:00', 5.362500),
	(2, '2026-11-04 00:00:00', 5.375000),
	(2, '2026-11-05 00:00:00', 5.300000),
	(2, '2026-11-06 00:00:00', 5.312500),
	(2, '2026-11-07 00:00:00', 5.325000),
	(2, '2026-11-08 00:00:00', 5.337500),
	(2, '2026-11-09 00:00:00', 5.350000),
	(2, '2026-11-10 00:00:00', 5.362500),
	(2, '2026-11-11 00:00:00', 5.375000),
	(2, '2026-11-12 00:00:00', 5.300000),
	(2, '2026-11-13 00:00:00', 5.312500),
	(2, '2026-11-14 00:00:00', 5.325000),
	(2, '2026-11-15 00:00:00', 5.337500),
	(2, '2026-11-16 00:00:00', 5.350000),
	(2, '2026-11-17 00:00:00', 5.362500),
	(2, '2026-11-18 00:00:00', 5.375000),
	(2, '2026-11-19 00:00:00', 5.300000),
	(2, '2026-11-20 00:00:00', 5.312500),
	(2, '2026-11-21 00:00:00', 5.325000),
	(2, '2026-11-22 00:00:00', 5.337500),
	(2, '2026-11-23 00:00:00', 5.350000),
	(2, '2026-11-24 00:00:00', 5.362500),
	(2, '2026-11-25 00:00:00', 5.375000),
	(2, '2026-11-26 00:00:00', 5.300000),
	(2, '2026-11-27 00:00:00', 5.312500),
	(2, '2026-11-28 00:00:00', 5.325000),
	(2, '2026-11-29 00:00:00', 5.337500),
	(2, '2026-11-30 00:00:00', 5.350000),
	(2, '2026-12-01 00:00:00', 5.362500),
	(2, '2026-12-02 00:00:00', 5.375000),
	(2, '2026-12-03 00:00:00', 5.300000),
	(2, '2026-12-04 00:00:00', 5.312500),
	(2, '2026-12-05 00:00:00', 5.325000),
	(2, '2026-12-06 00:00:00', 5.337500),
	(2, '2026-12-07 00:00:00', 5.350000),
	(2, '2026-12-08 00:00:00', 5.362500),
	(2, '2026-12-09 00:00:00', 5.375000),
	(2, '2026-12-10 00:00:00', 5.300000),
	(2, '2026-12-11 00:00:00', 5.312500),
	(2, '2026-12-12 00:00:00', 5.325000),
	(2, '2026-12-13 00:00:00', 5.337500),
	(2, '2026-12-14 00:00:00', 5.350000),
	(2, '2026-12-15 00:00:00', 5.362500),
	(2, '2026-12-16 00:00:00', 5.375000),
	(2, '2026-12-17 00:00:00', 5.300000),
	(2, '2026-12-18 00:00:00', 5.312500),
	(2, '2026-12-19 00:00:00', 5.325000),
	(2, '2026-12-20 00:00:00', 5.337500),
	(2, '2026-12-21 00:00:00', 5.350000),
	(2, '2026-12-22 00:00:00', 5.362500),
	(2, '2026-12-23 00:00:00', 5.375000),
	(2, '2026-12-24 00:00:00', 5.300000),
	(2, '2026-12-25 00:00:00', 5.312500),
	(2, '2026-12-26 00:00:00', 5.325000),
	(2, '2026-12-27 00:00:00', 5.337500),
	(2, '2026-12-28 00:00:00', 5.350000),
	(2, '2026-12-29 00:00:00', 5.362500),
	(2, '2026-12-30 00:00:00', 5.375000),
	(2, '2026-12-31 00:00:00', 5.300000),
	(3, '2026-10-01 00:00:00', 5.750000),
	(3, '2026-10-02 00:00:00', 5.765000),
	(3, '2026-10-03 00:00:00', 5.780000),
	(3, '2026-10-04 00:00:00', 5.795000),
	(3, '2026-10-05 00:00:00', 5.810000),
	(3, '2026-10-06 00:00:00', 5.750000),
	(3, '2026-10-07 00:00:00', 5.765000),
	(3, '2026-10-08 00:00:00', 5.780000),
	(3, '2026-10-09 00:00:00', 5.795000),
	(3, '2026-10-10 00:00:00', 5.810000),
	(3, '2026-10-11 00:00:00', 5.750000),
	(3, '2026-10-12 00:00:00', 5.765000),
	(3, '2026-10-13 00:00:00', 5.780000),
	(3, '2026-10-14 00:00:00', 5.795000),
	(3, '2026-10-15 00:00:00', 5.810000),
	(3, '2026-10-16 00:00:00', 5.750000),
	(3, '2026-10-17 00:00:00', 5.765000),
	(3, '2026-10-18 00:00:00', 5.780000),
	(3, '2026-10-19 00:00:00', 5.795000),
	(3, '2026-10-20 00:00:00', 5.810000),
	(3, '2026-10-21 00:00:00', 5.750000),
	(3, '2026-10-22 00:00:00', 5.765000),
	(3, '2026-10-23 00:00:00', 5.780000),
	(3, '2026-10-24 00:00:00', 5.795000),
	(3, '2026-10-25 00:00:00', 5.810000),
	(3, '2026-10-26 00:00:00', 5.750000),
	(3, '2026-10-27 00:00:00', 5.765000),
	(3, '2026-10-28 00:00:00', 5.780000),
	(3, '2026-10-29 00:00:00', 5.795000),
	(3, '2026-10-30 00:00:00', 5.810000),
	(3, '2026-10-31 00:00:00', 5.750000),
	(3, '2026-11-01 00:00:00', 5.765000),
	(3, '2026-11-02 00:00:00', 5.780000),
	(3, '2026-11-03 00:00:00', 5.795000),
	(3, '2026-11-04 00:00:00', 5.810000),
	(3, '2026-11-05 00:00:00', 5.750000),
	(3, '2026-11-06 00:00:00', 5.765000),
	(3, '2026-11-07 00:00:00', 5.780000),
	(3, '2026-11-08 00:00:00', 5.795000),
	(3, '2026-11-09 00:00:00', 5.810000),
	(3, '2026-11-10 00:00:00', 5.750000),
	(3, '2026-11-11 00:00:00', 5.765000),
	(3, '2026-11-12 00:00:00', 5.780000),
	(3, '2026-11-13 00:00:00', 5.795000),
	(3, '2026-11-14 00:00:00', 5.810000),
	(3, '2026-11-15 00:00:00', 5.750000),
	(3, '2026-11-16 00:00:00', 5.765000),
	(3, '2026-11-17 00:00:00', 5.780000),
	(3, '2026-11-18 00:00:00', 5.795000),
	(3, '2026-11-19 00:00:00', 5.810000),
	(3, '2026-11-20 00:00:00', 5.750000),
	(3, '2026-11-21 00:00:00', 5.765000),
	(3, '2026-11-22 00:00:00', 5.780000),
	(3, '2026-11-23 00:00:00', 5.795000),
	(3, '2026-11-24 00:00:00', 5.810000),
	(3, '2026-11-25 00:00:00', 5.750000),
	(3, '2026-11-26 00:00:00', 5.765000),
	(3, '2026-11-27 00:00:00', 5.780000),
	(3, '2026-11-28 00:00:00', 5.795000),
	(3, '2026-11-29 00:00:00', 5.810000),
	(3, '2026-11-30 00:00:00', 5.750000),
	(3, '2026-12-01 00:00:00', 5.765000),
	(3, '2026-12-02 00:00:00', 5.780000),
	(3, '2026-12-03 00:00:00', 5.795000),
	(3, '2026-12-04 00:00:00', 5.810000),
	(3, '2026-12-05 00:00:00', 5.750000),
	(3, '2026-12-06 00:00:00', 5.765000),
	(3, '2026-12-07 00:00:00', 5.780000),
	(3, '2026-12-08 00:00:00', 5.795000),
	(3, '2026-12-09 00:00:00', 5.810000),
	(3, '2026-12-10 00:00:00', 5.750000),
	(3, '2026-12-11 00:00:00', 5.765000),
	(3, '2026-12-12 00:00:00', 5.780000),
	(3, '2026-12-13 00:00:00', 5.795000),
	(3, '2026-12-14 00:00:00', 5.810000),
	(3, '2026-12-15 00:00:00', 5.750000),
	(3, '2026-12-16 00:00:00', 5.765000),
	(3, '2026-12-17 00:00:00', 5.780000),
	(3, '2026-12-18 00:00:00', 5.795000),
	(3, '2026-12-19 00:00:00', 5.810000),
	(3, '2026-12-20 00:00:00', 5.750000),
	(3, '2026-12-21 00:00:00', 5.765000),
	(3, '2026-12-22 00:00:00', 5.780000),
	(3, '2026-12-23 00:00:00', 5.795000),
	(3, '2026-12-24 00:00:00', 5.810000),
	(3, '2026-12-25 00:00:00', 5.750000),
	(3, '2026-12-26 00:00:00', 5.765000),
	(3, '2026-12-27 00:00:00', 5.780000),
	(3, '2026-12-28 00:00:00', 5.795000),
	(3, '2026-12-29 00:00:00', 5.810000),
	(3, '2026-12-30 00:00:00', 5.750000),
	(3, '2026-12-31 00:00:00', 5.765000),
	(4, '2026-10-01 00:00:00', 13.650000),
	(4, '2026-10-02 00:00:00', 13.650000),
	(4, '2026-10-03 00:00:00', 13.650000),
	(4, '2026-10-04 00:00:00', 13.650000),
	(4, '2026-10-05 00:00:00', 13.650000),
	(4, '2026-10-06 00:00:00', 13.650000),
	(4, '2026-10-07 00:00:00', 13.650000),
	(4, '2026-10-08 00:00:00', 13.650000),
	(4, '2026-10-09 00:00:00', 13.650000),
	(4, '2026-10-10 00:00:00', 13.650000),
	(4, '2026-10-11 00:00:00', 13.650000),
	(4, '2026-10-12 00:00:00', 13.650000),
	(4, '2026-10-13 00:00:00', 13.650000),
	(4, '2026-10-14 00:00:00', 13.650000),
	(4, '2026-10-15 00:00:00', 13.650000),
	(4, '2026-10-16 00:00:00', 13.650000);
INSERT INTO "ZUMAR_FIN"."MOVIMENTO_INDICE" VALUES
	(4, '2026-10-17 00:00:00', 13.650000),
	(4, '2026-10-18 00:00:00', 13.650000),
	(4, '2026-10-19 00:00:00', 13.650000),
	(4, '2026-10-20 00:00:00', 13.650000),
	(4, '2026-10-21 00:00:00', 13.650000),
	(4, '2026-10-22 00:00:00', 13.650000),
	(4, '2026-10-23 00:00:00', 13.650000),
	(4, '2026-10-24 00:00:00', 13.650000),
	(4, '2026-10-25 00:00:00', 13.650000),
	(4, '2026-10-26 00:00:00', 13.650000),
	(4, '2026-10-27 00:00:00', 13.650000),
	(4, '2026-10-28 00:00:00', 13.650000),
	(4, '2026-10-29 00:00:00', 13.650000),
	(4, '2026-10-30 00:00:00', 13.650000),
	(4, '2026-10-31 00:00:00', 13.650000),
	(4, '2026-11-01 00:00:00', 13.650000),
	(4, '2026-11-02 00:00:00', 13.650000),
	(4, '2026-11-03 00:00:00', 13.650000),
	(4, '2026-11-04 00:00:00', 13.650000),
	(4, '2026-11-05 00:00:00', 13.650000),
	(4, '2026-11-06 00:00:00', 13.650000),
	(4, '2026-11-07 00:00:00', 13.650000),
	(4, '2026-11-08 00:00:00', 13.650000),
	(4, '2026-11-09 00:00:00', 13.650000),
	(4, '2026-11-10 00:00:00', 13.650000),
	(4, '2026-11-11 00:00:00', 13.650000),
	(4, '2026-11-12 00:00:00', 13.650000),
	(4, '2026-11-13 00:00:00', 13.650000),
	(4, '2026-11-14 00:00:00', 13.650000),
	(4, '2026-11-15 00:00:00', 13.650000),
	(4, '2026-11-16 00:00:00', 13.650000),
	(4, '2026-11-17 00:00:00', 13.650000),
	(4, '2026-11-18 00:00:00', 13.650000),
	(4, '2026-11-19 00:00:00', 13.650000),
	(4, '2026-11-20 00:00:00', 13.650000),
	(4, '2026-11-21 00:00:00', 13.650000),
	(4, '2026-11-22 00:00:00', 13.650000),
	(4, '2026-11-23 00:00:00', 13.650000),
	(4, '2026-11-24 00:00:00', 13.650000),
	(4, '2026-11-25 00:00:00', 13.650000),
	(4, '2026-11-26 00:00:00', 13.650000),
	(4, '2026-11-27 00:00:00', 13.650000),
	(4, '2026-11-28 00:00:00', 13.650000),
	(4, '2026-11-29 00:00:00', 13.650000),
	(4, '2026-11-30 00:00:00', 13.650000),
	(4, '2026-12-01 00:00:00', 13.650000),
	(4, '2026-12-02 00:00:00', 13.650000),
	(4, '2026-12-03 00:00:00', 13.650000),
	(4, '2026-12-04 00:00:00', 13.650000),
	(4, '2026-12-05 00:00:00', 13.650000),
	(4, '2026-12-06 00:00:00', 13.650000),
	(4, '2026-12-07 00:00:00', 13.650000),
	(4, '2026-12-08 00:00:00', 13.650000),
	(4, '2026-12-09 00:00:00', 13.650000),
	(4, '2026-12-10 00:00:00', 13.650000),
	(4, '2026-12-11 00:00:00', 13.650000),
	(4, '2026-12-12 00:00:00', 13.650000),
	(4, '2026-12-13 00:00:00', 13.650000),
	(4, '2026-12-14 00:00:00', 13.650000),
	(4, '2026-12-15 00:00:00', 13.650000),
	(4, '2026-12-16 00:00:00', 13.650000),
	(4, '2026-12-17 00:00:00', 13.650000),
	(4, '2026-12-18 00:00:00', 13.650000),
	(4, '2026-12-19 00:00:00', 13.650000),
	(4, '2026-12-20 00:00:00', 13.650000),
	(4, '2026-12-21 00:00:00', 13.650000),
	(4, '2026-12-22 00:00:00', 13.650000),
	(4, '2026-12-23 00:00:00', 13.650000),
	(4, '2026-12-24 00:00:00', 13.650000),
	(4, '2026-12-25 00:00:00', 13.650000),
	(4, '2026-12-26 00:00:00', 13.650000),
	(4, '2026-12-27 00:00:00', 13.650000),
	(4, '2026-12-28 00:00:00', 13.650000),
	(4, '2026-12-29 00:00:00', 13.650000),
	(4, '2026-12-30 00:00:00', 13.650000),
	(4, '2026-12-31 00:00:00', 13.650000);


--
-- Data for Name: OCORRENCIA_LOGISTICA; Type: TABLE DATA; Schema: ZUMAR_FIN; Owner: -
--

INSERT INTO "ZUMAR_FIN"."OCORRENCIA_LOGISTICA" VALUES
	(31, 3);


--
-- Data for Name: OCORRENCIA_PAGAR; Type: TABLE DATA; Schema: ZUMAR_FIN; Owner: -
--

INSERT INTO "ZUMAR_FIN"."OCORRENCIA_PAGAR" VALUES
	(1, 1, 'V', '1', 'PRORROGAÇÃO DE VENCIMENTO', NULL, 'D', NULL),
	(2, 1, 'A', '1', 'ABATIMENTO', NULL, 'N', 'A'),
	(3, 0, NULL, '0', 'PROTESTO', NULL, NULL, NULL),
	(4, 0, NULL, '1', 'INSTRUÇÃO AO BANCO', NULL, 'T', NULL),
	(5, 0, NULL, '0', 'OCORRÊNCIA DE LOGÍSTICA', NULL, NULL, NULL),
	(6, 0, 'U', '1', 'ALTERAÇÃO DO NÚMERO DO TÍTULO', NULL, 'C', NULL),
	(7, 0, 'R', '1', 'NÚMERO DO TÍTULO NO BANCO', NULL, 'C', NULL),
	(8, 0, 'G', '1', 'BAIXA POR ACORDO', NULL, 'C', NULL),
	(9, 0, NULL, '1', 'VALOR CONFERIDO', NULL, 'V', NULL),
	(10, 0, NULL, '0', 'SUSTAÇÃO DE PROTESTO', NULL, NULL, NULL),
	(11, 0, NULL, '0', 'VENCIMENTO EM DIAS FIXOS', NULL, NULL, NULL);


--
-- Data for Name: OCORRENCIA_PAGAR_USUARIO; Type: TABLE DATA; Schema: ZUMAR_FIN; Owner: -
--

INSERT INTO "ZUMAR_FIN"."OCORRENCIA_PAGAR_USUARIO" VALUES
	(2, 'ZUMAR'),
	(3, 'ZUMAR'),
	(10, 'GERENTE');


--
-- Data for Name: ORDEM_PAGAMENTO; Type: TABLE DATA; Schema: ZUMAR_FIN; Owner: -
--

INSERT INTO "ZUMAR_FIN"."ORDEM_PAGAMENTO" VALUES
	(1, 41, 1, 2, '2026-12-01 00:00:00', 1001, 5, 100000.00),
	(2, 1, 2, 3, '2026-12-10 00:00:00', 1002, 7, 16000.00),
	(3, 41, 1, 2, '2026-12-14 00:00:00', 1003, 5, 25000.00);


--
-- Data for Name: ORDEM_PAGAMENTO_CONTRATO; Type: TABLE DATA; Schema: ZUMAR_FIN; Owner: -
--

INSERT INTO "ZUMAR_FIN"."ORDEM_PAGAMENTO_CONTRATO" VALUES
	(1, 2, 1, 100000.00);


--
-- Data for Name: ORDEM_PAGAMENTO_ITEM; Type: TABLE DATA; Schema: ZUMAR_FIN; Owner: -
--

INSERT INTO "ZUMAR_FIN"."ORDEM_PAGAMENTO_ITEM" VALUES
	(1, 802, 1, 402, 'A', 100000.00),
	(2, 803, 2, 403, 'S', 16000.00);


--
-- Data for Name: ORDEM_PAGAMENTO_MOVIMENTO; Type: TABLE DATA; Schema: ZUMAR_FIN; Owner: -
--

INSERT INTO "ZUMAR_FIN"."ORDEM_PAGAMENTO_MOVIMENTO" VALUES
	(1, 6, 10, '2026-12-01 00:00:00', 802, 1, 402, NULL, 'M', 100000.00),
	(2, 6, 30, '2026-12-01 00:00:00', 802, 1, 402, NULL, 'M', 45.00);


--
-- Data for Name: PAGAMENTO_ELETRONICO; Type: TABLE DATA; Schema: ZUMAR_FIN; Owner: -
--

INSERT INTO "ZUMAR_FIN"."PAGAMENTO_ELETRONICO" VALUES
	(1, 15, '2026-11-18 00:00:00', 237, 1);


--
-- Data for Name: PAGAMENTO_FATURA; Type: TABLE DATA; Schema: ZUMAR_FIN; Owner: -
--



--
-- Data for Name: PAGAMENTO_TITULO; Type: TABLE DATA; Schema: ZUMAR_FIN; Owner: -
--

INSERT INTO "ZUMAR_FIN"."PAGAMENTO_TITULO" VALUES
	(1, 1, 2, 1, 2, '2026-11-05 00:00:00', 92500.00, 0.00, 0.00, 0.00, 92500.00, 'ZUMAR', '2026-11-05 10:00:00', 3, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
	(2, 1, 3, 2, 3, '2026-11-20 00:00:00', 10000.00, 0.00, 0.00, 0.00, 10000.00, 'ZUMAR', '2026-11-20 09:00:00', 2, 'PRIMEIRA PARTE DOS FRETES', NULL, NULL, NULL, NULL, NULL, NULL),
	(3, 1, 3, 3, 3, '2026-11-25 00:00:00', 3000.00, 0.00, 0.00, 0.00, 3000.00, 'ZUMAR', '2026-11-25 09:00:00', 2, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
	(4, 1, 12, 6, NULL, '2026-11-10 00:00:00', 2500.00, 0.00, 0.00, 0.00, 2500.00, 'ZUMAR', '2026-11-10 09:00:00', 29, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
	(5, 1, 12, 7, NULL, '2026-11-20 00:00:00', 3500.00, 0.00, 0.00, 0.00, 3500.00, 'ZUMAR', '2026-11-20 10:00:00', 1, 'SALDO PAGO NO CAIXA DA FAZENDA', NULL, NULL, NULL, NULL, NULL, NULL);


--
-- Data for Name: PAGAMENTO_TIT_COM_ADIANTAMENTO; Type: TABLE DATA; Schema: ZUMAR_FIN; Owner: -
--

INSERT INTO "ZUMAR_FIN"."PAGAMENTO_TIT_COM_ADIANTAMENTO" VALUES
	(1, 14, 9, 4000.00, '2026-11-10 00:00:00', 103);


--
-- Data for Name: PARAMETROS; Type: TABLE DATA; Schema: ZUMAR_FIN; Owner: -
--

INSERT INTO "ZUMAR_FIN"."PARAMETROS" VALUES
	(1, 1, NULL, 3, 365, 1, '4', NULL),
	(0, 2, 1, 5, 180, 2, '4', NULL);


--
-- Data for Name: PARAMETROS_EMPENHO; Type: TABLE DATA; Schema: ZUMAR_FIN; Owner: -
--

INSERT INTO "ZUMAR_FIN"."PARAMETROS_EMPENHO" VALUES
	(3101, 0, 1);


--
-- Data for Name: PARAMETRO_LOCAL_COBRANCA; Type: TABLE DATA; Schema: ZUMAR_FIN; Owner: -
--

INSERT INTO "ZUMAR_FIN"."PARAMETRO_LOCAL_COBRANCA" VALUES
	(2, 1, 'CONSULTA');


--
-- Data for Name: PRODUTO_FINANCEIRO; Type: TABLE DATA; Schema: ZUMAR_FIN; Owner: -
--

INSERT INTO "ZUMAR_FIN"."PRODUTO_FINANCEIRO" VALUES
	(1, 1, 'ACC - ADIANTAMENTO SOBRE CONTRATO DE CÂMBIO', '2026-01-01 00:00:00', 'ACC', 1, 350.00, 4, 41, 5, 0.50, NULL, 100.000000, 2.350000, NULL),
	(2, 1, 'ACE - ADIANTAMENTO SOBRE CAMBIAIS ENTREGUES', '2026-01-01 00:00:00', 'ACE', 1, 350.00, 4, 41, 5, 0.50, NULL, 100.000000, 2.350000, NULL),
	(3, 1, 'CÂMBIO PRONTO', '2026-01-01 00:00:00', 'CP', 2, 120.00, 4, 1, 7, NULL, NULL, NULL, NULL, NULL),
	(5, 1, 'CÂMBIO PRONTO - TABELA DE DEZEMBRO', '2026-12-01 00:00:00', 'CP', 2, 100.00, 4, 1, 7, NULL, NULL, NULL, NULL, NULL);


--
-- Data for Name: RECEBIMENTO_FATURA; Type: TABLE DATA; Schema: ZUMAR_FIN; Owner: -
--

INSERT INTO "ZUMAR_FIN"."RECEBIMENTO_FATURA" VALUES
	(1, 1, 901, '2026-11-30 00:00:00', 1275000.00, 240000.00),
	(44, 44, 944, '2026-12-10 00:00:00', 802500.00, 150000.00);


--
-- Data for Name: RELACIONAMENTO_TITULO_RECEBER; Type: TABLE DATA; Schema: ZUMAR_FIN; Owner: -
--



--
-- Data for Name: ROTINA_CALCULO; Type: TABLE DATA; Schema: ZUMAR_FIN; Owner: -
--

INSERT INTO "ZUMAR_FIN"."ROTINA_CALCULO" VALUES
	(1, 'JUROS ACC/ACE', 'VALOR*(VALOR_CDI*PERCENTUAL_CDI/100+SPREAD)
/100/360*DIAS_ANTECIPACAO', 'S'),
	(2, 'JUROS PRONTO', NULL, 'S');


--
-- Data for Name: TIPO_CODBAR; Type: TABLE DATA; Schema: ZUMAR_FIN; Owner: -
--

INSERT INTO "ZUMAR_FIN"."TIPO_CODBAR" VALUES
	(1, 1, 1, 'BOLETO BANCO DO BRASIL'),
	(2, 237, 1, 'BOLETO BRADESCO'),
	(3, 341, 1, 'BOLETO ITAÚ');


--
-- Data for Name: TIPO_CONTRATO; Type: TABLE DATA; Schema: ZUMAR_FIN; Owner: -
--

INSERT INTO "ZUMAR_FIN"."TIPO_CONTRATO" VALUES
	(1, 101, 'FO', 'FORNECIMENTO'),
	(2, 102, 'CG', 'COMPRA DE GADO'),
	(3, 102, 'LO', 'LOCAÇÃO');


--
-- Data for Name: TIPO_PAGAMENTO; Type: TABLE DATA; Schema: ZUMAR_FIN; Owner: -
--

INSERT INTO "ZUMAR_FIN"."TIPO_PAGAMENTO" VALUES
	(1, 'DINHEIRO', 1, 'D'),
	(2, 'CHEQUE', 1, 'C'),
	(3, 'TRANSFERÊNCIA', 1, 'B'),
	(4, 'COMPENSAÇÃO DE ADIANTAMENTO', 1, 'A'),
	(5, 'RECEBIMENTO EM CONTA', 0, 'B'),
	(29, 'DÉBITO AUTOMÁTICO', 1, 'B');


--
-- Data for Name: TITULO_PAGAR; Type: TABLE DATA; Schema: ZUMAR_FIN; Owner: -
--

INSERT INTO "ZUMAR_FIN"."TITULO_PAGAR" VALUES
	(1, 10, 3101, 101, '2026-10-05 00:00:00', '2026-12-28 00:00:00', '2026-12-28 00:00:00', 92500.00, '8812/1', 0.00, 0.00, 0.00, NULL, NULL, 0.00, 1, 'M', NULL, NULL, 0.00, 0.00, 1, 1, NULL, NULL, NULL, 1, 1, 0.00, 501, 0.00, 0.00, NULL, 'PRIMEIRA PARCELA DO GADO DE OUTUBRO', NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0.00, 'A', NULL, 'ZUMAR', 1, NULL, NULL, NULL, NULL, '2026-10-06 09:12:00', NULL, NULL, NULL, NULL, 0, NULL, 0.00, NULL, NULL, 0.00, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
	(2, 10, 3101, 101, '2026-10-05 00:00:00', '2026-11-05 00:00:00', '2026-11-05 00:00:00', 92500.00, '8812/2', 0.00, 0.00, 0.00, NULL, '2026-11-05 00:00:00', 92500.00, 1, 'M', NULL, NULL, 0.00, 0.00, 1, 1, NULL, NULL, NULL, 1, 1, 0.00, 501, 0.00, 0.00, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0.00, 'A', NULL, 'ZUMAR', 1, NULL, NULL, NULL, NULL, '2026-10-06 09:12:00', NULL, NULL, NULL, NULL, 0, NULL, 0.00, NULL, NULL, 0.00, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
	(3, 30, 3102, 102, '2026-11-01 00:00:00', '2026-11-20 00:00:00', '2026-11-20 00:00:00', 18000.00, 'CT-4410', 0.00, 0.00, 0.00, NULL, NULL, 0.00, 4, 'D', NULL, NULL, 0.00, 0.00, 1, 1, NULL, NULL, NULL, 1, 237, 0.00, NULL, 0.00, 0.00, NULL, 'FRETES DE OUTUBRO', NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0.00, 'A', NULL, 'ZUMAR', 1, NULL, NULL, NULL, NULL, '2026-11-01 14:00:00', NULL, NULL, NULL, NULL, 0, NULL, 3.50, NULL, NULL, 0.00, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
	(4, 20, 3103, 103, '2026-11-15 00:00:00', '2027-01-15 00:00:00', '2027-01-15 00:00:00', 12000.00, 'INV-2026-77', 0.00, 0.00, 0.00, NULL, NULL, 0.00, 2, 'D', NULL, NULL, 0.00, 0.00, 1, 2, NULL, NULL, NULL, 1, 341, 0.00, NULL, 0.00, 0.00, NULL, 'IMPORTAÇÃO DE FILME TERMOENCOLHÍVEL', NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0.00, 'V', NULL, 'ZUMAR', 1, NULL, NULL, NULL, NULL, '2026-11-15 10:30:00', NULL, NULL, NULL, NULL, 0, NULL, 0.00, NULL, NULL, 0.00, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
	(5, 10, 3101, 104, '2026-11-01 00:00:00', '2026-12-01 00:00:00', '2026-12-01 00:00:00', 5000.00, 'REC-0091', 100.00, 1.65, 0.00, NULL, NULL, 0.00, 3, 'D', NULL, NULL, 0.00, 0.00, 1, 1, NULL, NULL, NULL, 1, 756, 0.00, NULL, 2.00, 0.03, NULL, 'ARRENDAMENTO DE PASTO', NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0.00, 'A', NULL, 'ZUMAR', 1, NULL, NULL, NULL, NULL, '2026-11-01 08:00:00', 'JOÃO CARLOS PEREIRA', 'F', '12345678909', NULL, 0, NULL, 0.00, NULL, NULL, 0.00, NULL, NULL, NULL, NULL, NULL, 104, NULL, NULL, NULL, NULL, NULL, NULL, 3, NULL),
	(6, NULL, 3105, 101, '2026-11-20 00:00:00', '2027-02-18 00:00:00', '2027-02-18 00:00:00', 4275.50, '20260002', 0.00, 0.00, 150.00, '2027-02-10 00:00:00', NULL, 0.00, 6, 'D', NULL, NULL, 0.00, 0.00, 1, 1, NULL, NULL, NULL, 1, 41, 0.00, NULL, 0.00, 0.00, NULL, 'DESÁGIO DO CONTRATO ACC 2026/0002', NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0.00, 'N', NULL, 'ZUMAR', 1, NULL, NULL, NULL, NULL, '2026-11-20 16:45:00', NULL, NULL, NULL, NULL, 0, NULL, 0.00, '$', NULL, 0.00, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 2),
	(7, 30, 3102, 102, '2026-12-01 00:00:00', '2026-12-21 00:00:00', '2026-12-21 00:00:00', 7350.00, 'CT-4471', 0.00, 0.00, 0.00, NULL, NULL, 0.00, 4, 'D', NULL, NULL, 0.00, 0.00, 2, 1, NULL, NULL, NULL, 1, 341, 0.00, NULL, 0.00, 0.00, NULL, 'FRETES DA FILIAL', NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0.00, 'N', NULL, 'ZUMAR', 2, NULL, NULL, NULL, NULL, '2026-12-01 11:00:00', NULL, NULL, NULL, NULL, 0, NULL, 0.00, NULL, NULL, 0.00, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
	(8, 20, 3103, 103, '2026-11-10 00:00:00', '2026-12-10 00:00:00', '2026-12-10 00:00:00', 12300.00, '1544/1', 0.00, 0.00, 0.00, NULL, NULL, 0.00, 2, 'M', NULL, NULL, 0.00, 0.00, 1, 1, NULL, NULL, NULL, 1, 341, 0.00, 502, 0.00, 0.00, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0.00, 'A', NULL, 'ZUMAR', 1, NULL, NULL, NULL, NULL, '2026-11-10 15:20:00', NULL, NULL, NULL, NULL, 0, NULL, 0.00, NULL, NULL, 0.00, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
	(9, 20, 3103, 103, '2026-11-10 00:00:00', '2027-01-10 00:00:00', '2027-01-10 00:00:00', 12300.00, '1544/2', 0.00, 0.00, 0.00, NULL, NULL, 0.00, 2, 'M', NULL, NULL, 0.00, 0.00, 1, 1, NULL, NULL, NULL, 1, 341, 0.00, 502, 0.00, 0.00, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0.00, 'A', NULL, 'ZUMAR', 1, NULL, NULL, NULL, NULL, '2026-11-10 15:20:00', NULL, NULL, NULL, NULL, 0, NULL, 0.00, NULL, NULL, 0.00, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
	(10, NULL, 3105, 101, '2026-11-20 00:00:00', '2027-02-18 00:00:00', '2027-02-18 00:00:00', 1200.00, 'TAR-20260002', 0.00, 0.00, 0.00, NULL, NULL, 0.00, 6, 'D', NULL, NULL, 0.00, 0.00, 1, 1, NULL, NULL, NULL, 1, 41, 0.00, NULL, 0.00, 0.00, NULL, 'TARIFA DO CONTRATO ACC 2026/0002', NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0.00, 'N', NULL, 'ZUMAR', 1, NULL, NULL, NULL, NULL, '2026-11-20 16:50:00', NULL, NULL, NULL, NULL, 0, NULL, 0.00, NULL, NULL, 0.00, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 2),
	(11, NULL, 3105, 102, '2026-11-20 00:00:00', '2027-02-18 00:00:00', '2027-02-18 00:00:00', 3000.00, 'FRT-20260002', 0.00, 0.00, 0.00, NULL, NULL, 0.00, 6, 'D', NULL, NULL, 0.00, 0.00, 1, 1, NULL, NULL, NULL, 1, 237, 0.00, NULL, 0.00, 0.00, NULL, 'FRETE DO CONTRATO ACC 2026/0002', NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0.00, 'N', NULL, 'ZUMAR', 1, NULL, NULL, NULL, NULL, '2026-11-20 16:55:00', 'JOÃO CARLOS PEREIRA', 'F', '12345678909', NULL, 0, NULL, 0.00, NULL, NULL, 0.00, NULL, NULL, NULL, NULL, NULL, 104, NULL, NULL, NULL, NULL, NULL, 'AVISAR EMBARQUE AO FAVORECIDO', 3, 2),
	(12, 10, 3101, 101, '2026-11-01 00:00:00', '2026-11-20 00:00:00', '2026-11-20 00:00:00', 6000.00, 'REC-0107', 0.00, 0.00, 0.00, NULL, '2026-11-20 00:00:00', 6000.00, 3, 'D', NULL, NULL, 0.00, 0.00, 1, 1, NULL, NULL, NULL, 1, 1, 0.00, NULL, 0.00, 0.00, NULL, 'SILAGEM DE OUTUBRO', NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0.00, 'A', NULL, 'ZUMAR', 1, NULL, NULL, NULL, NULL, '2026-11-01 10:00:00', NULL, NULL, NULL, NULL, 0, NULL, 0.00, NULL, NULL, 0.00, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
	(13, 20, 3103, 103, '2026-12-01 00:00:00', '2026-12-31 00:00:00', '2026-12-31 00:00:00', 250.00, 'NF123-1/4', 0.00, 0.00, 0.00, NULL, NULL, 0.00, 2, 'M', NULL, NULL, 0.00, 0.00, 1, 1, NULL, NULL, NULL, 1, 341, 0.00, 503, 0.00, 0.00, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0.00, 'N', NULL, 'ZUMAR', 1, NULL, NULL, NULL, NULL, '2026-12-01 10:00:00', NULL, NULL, NULL, NULL, 0, NULL, 0.00, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
	(14, 20, 3103, 103, '2026-11-01 00:00:00', '2026-11-01 00:00:00', '2026-11-01 00:00:00', 10000.00, 'ADT-1', 0.00, 0.00, 0.00, NULL, NULL, 0.00, 2, 'A', NULL, NULL, 0.00, 0.00, 1, 1, NULL, NULL, NULL, 1, 341, 0.00, NULL, 0.00, 0.00, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0.00, 'A', NULL, 'ZUMAR', 1, NULL, NULL, NULL, NULL, '2026-11-01 09:00:00', NULL, NULL, NULL, NULL, 0, NULL, 0.00, NULL, NULL, 0.00, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);


--
-- Data for Name: TITULO_PAGAR_ANEXOS; Type: TABLE DATA; Schema: ZUMAR_FIN; Owner: -
--

INSERT INTO "ZUMAR_FIN"."TITULO_PAGAR_ANEXOS" VALUES
	(1, '\x436f6e686563696d656e746f206465207472616e73706f7274652043542d34343130202d20667265746573206465206f75747562726f', 'CONHECIMENTO DE TRANSPORTE', 'ct_4410.txt', 3),
	(2, '\x426f6c65746f2064612070617263656c612031206461206e6f74612066697363616c2031353434', 'BOLETO DA PRIMEIRA PARCELA', 'boleto_1544_1.txt', 8);


--
-- Data for Name: TITULO_PAGAR_APROVACAO; Type: TABLE DATA; Schema: ZUMAR_FIN; Owner: -
--

INSERT INTO "ZUMAR_FIN"."TITULO_PAGAR_APROVACAO" VALUES
	(1, 1, 'V', 'ZUMAR', '2026-10-06 10:00:00'),
	(2, 1, 'A', 'ZUMAR', '2026-10-07 09:30:00'),
	(3, 4, 'V', 'ZUMAR', '2026-11-16 08:45:00');


--
-- Data for Name: TITULO_PAGAR_MODALIDADE; Type: TABLE DATA; Schema: ZUMAR_FIN; Owner: -
--

INSERT INTO "ZUMAR_FIN"."TITULO_PAGAR_MODALIDADE" VALUES
	(1, 1, 92500.00, '01', 'AGROPECUÁRIA BOA VISTA LTDA', 'J', '11222333000181', 1, 1234, '5', 11223, '4', NULL, NULL, NULL, '1', NULL, NULL, NULL, NULL, 1, NULL, NULL, NULL, NULL, 1, NULL, NULL, 'CRÉDITO EM CONTA CORRENTE', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
	(2, 2, 92500.00, '01', 'AGROPECUÁRIA BOA VISTA LTDA', 'J', '11222333000181', 1, 1234, '5', 11223, '4', NULL, NULL, NULL, '1', NULL, NULL, NULL, NULL, 1, NULL, NULL, NULL, NULL, 1, NULL, NULL, 'CRÉDITO EM CONTA CORRENTE', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
	(3, 3, 18003.50, '31', 'TRANSPORTES RODOSUL LTDA', 'J', '22333444000181', 237, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 18003.50, NULL, 237, NULL, NULL, NULL, NULL, 237, NULL, NULL, 'LIQUIDAÇÃO DE TÍTULOS DE OUTROS BANCOS', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, '23791927000018003503345090000000001200550010', NULL, 2, NULL, NULL, NULL, NULL, NULL, '2026-11-20 00:00:00', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
	(4, 5, 5000.00, '45', 'JOÃO CARLOS PEREIRA', 'F', '12345678909', 756, 3010, '1', 8812, '3', NULL, NULL, NULL, '01', NULL, NULL, NULL, NULL, 756, NULL, NULL, NULL, NULL, 756, '009', NULL, 'PIX TRANSFERÊNCIA', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '01', '+5565999990001', NULL, NULL, NULL, NULL),
	(5, 11, 1500.00, '31', 'TRANSPORTES RODOSUL LTDA', 'J', '22333444000181', 237, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1500.00, NULL, 237, NULL, NULL, NULL, NULL, 237, NULL, NULL, 'LIQUIDAÇÃO DE TÍTULOS DE OUTROS BANCOS', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, '23791927000001500000334509000000000120055002', NULL, 2, NULL, NULL, NULL, NULL, NULL, '2027-02-18 00:00:00', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
	(6, 11, 1000.00, '45', 'TRANSPORTES RODOSUL LTDA', 'J', '22333444000181', 237, 3345, '7', 55001, '2', NULL, NULL, NULL, '01', NULL, NULL, NULL, NULL, 41, NULL, NULL, NULL, NULL, 41, '009', NULL, 'PIX TRANSFERÊNCIA', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '05', NULL, NULL, NULL, NULL, NULL);


--
-- Data for Name: TITULO_RECEBER; Type: TABLE DATA; Schema: ZUMAR_FIN; Owner: -
--

INSERT INTO "ZUMAR_FIN"."TITULO_RECEBER" VALUES
	(901, 1, 201, 'ZU-1001', '2026-11-27 00:00:00', '2026-11-30 00:00:00', 1275000.00, '2026-11-30 00:00:00', 1, 801, 401, NULL),
	(902, 1, 202, 'ZU-1002', '2026-11-27 00:00:00', '2027-01-26 00:00:00', 640000.00, NULL, 1, 802, 402, NULL),
	(903, 2, 201, 'ZU-1003', '2026-12-04 00:00:00', '2027-02-02 00:00:00', 92480.00, NULL, 1, 803, 403, NULL),
	(944, 1, 202, 'ZU-1004', '2026-11-29 00:00:00', '2026-12-10 00:00:00', 802500.00, '2026-12-10 00:00:00', 1, 844, 444, 5.350000);


--
-- Data for Name: VARIAVEL_CALCULO_CUSTO; Type: TABLE DATA; Schema: ZUMAR_FIN; Owner: -
--

INSERT INTO "ZUMAR_FIN"."VARIAVEL_CALCULO_CUSTO" VALUES
	('ACE_ACC_CP', 'VALOR', 'Valor vinculado na moeda do contrato', 1),
	('ACE_ACC_CP', 'DIAS_ANTECIPACAO', 'Dias entre liberação e liquidação', 2),
	('ACE_ACC_CP', 'VALOR_CDI', 'CDI do dia da liberação', 3),
	('ACE_ACC_CP', 'PERCENTUAL_CDI', 'Percentual do CDI', 4),
	('ACE_ACC_CP', 'SPREAD', 'Spread ao ano', 5),
	('ACE_ACC_CP', 'TAXA_JUROS', 'Taxa de juros ao ano', 6);


--
-- Data for Name: CONTA_CONTABIL; Type: TABLE DATA; Schema: ZUMAR_FIS; Owner: -
--

INSERT INTO "ZUMAR_FIS"."CONTA_CONTABIL" VALUES
	(1, 1, '3', 'DESPESAS', 0, 'S', 1, 1, 1),
	(2, 1, '3.1', 'DESPESAS OPERACIONAIS', 0, 'S', 1, 1, 1),
	(3, 1, '3101', 'COMPRA DE GADO', 1, 'A', 1, 1, 1),
	(4, 1, '3102', 'FRETES E CARRETOS', 1, 'A', 1, 1, 1),
	(5, 1, '3103', 'EMBALAGENS', 1, 'A', 1, 1, 1),
	(6, 1, '3104', 'DESPESAS BANCÁRIAS', 0, 'A', 1, 1, 1),
	(7, 1, '3105', 'JUROS SOBRE ADIANTAMENTO DE CÂMBIO', 0, 'A', 1, 1, 1),
	(8, 1, '3.1.1', 'CUSTOS DE PRODUÇÃO', 1, 'S', 1, 1, 1),
	(9, 1, '3199', 'INATIVO', 0, 'A', 0, 1, 1);


--
-- Data for Name: CONTA_CONTABIL_OBJETO_CUSTO; Type: TABLE DATA; Schema: ZUMAR_FIS; Owner: -
--

INSERT INTO "ZUMAR_FIS"."CONTA_CONTABIL_OBJETO_CUSTO" VALUES
	(1, 3, 10),
	(2, 4, 30),
	(3, 5, 20),
	(4, 5, 30);


--
-- Data for Name: EMPRESA; Type: TABLE DATA; Schema: ZUMAR_FIS; Owner: -
--

INSERT INTO "ZUMAR_FIS"."EMPRESA" VALUES
	(1, '12345678000195', 'PEMBORAL', 1, 'RODOVIA BR 163 KM 12', 'FRIGORÍFICO ZUMAR - MATRIZ', NULL, 'S/N', 'FRIGORÍFICO ZUMAR S.A.', '1234', 'J', 'MT', 'ZUMAR', 'DISTRITO INDUSTRIAL', '78000-000', '131234567', '(65) 3321-4000'),
	(2, '12345678000276', 'BRACUNHA', 1, 'AVENIDA DAS INDÚSTRIAS', 'FRIGORÍFICO ZUMAR - FILIAL BRACUNHA', NULL, '1500', 'FRIGORÍFICO ZUMAR S.A. - FILIAL BRACUNHA', '4321', 'J', 'GO', 'ZUMAR BRACUNHA', 'CENTRO', '75000-000', '101234567', '(62) 3355-1500');


--
-- Data for Name: FILIAL; Type: TABLE DATA; Schema: ZUMAR_FIS; Owner: -
--

INSERT INTO "ZUMAR_FIS"."FILIAL" VALUES
	(1, 2, 0);


--
-- Data for Name: HISTORICO; Type: TABLE DATA; Schema: ZUMAR_FIS; Owner: -
--

INSERT INTO "ZUMAR_FIS"."HISTORICO" VALUES
	(101, 1, 'PAGAMENTO A FORNECEDOR'),
	(102, 2, 'DESPESA BANCÁRIA'),
	(103, 3, 'JUROS DE CÂMBIO');


--
-- Data for Name: INCONSISTENCIA_CONTABILIZACAO; Type: TABLE DATA; Schema: ZUMAR_FIS; Owner: -
--



--
-- Data for Name: PARAMETRO_CONTABIL; Type: TABLE DATA; Schema: ZUMAR_FIS; Owner: -
--

INSERT INTO "ZUMAR_FIS"."PARAMETRO_CONTABIL" VALUES
	('CTB_ONLINE', 1),
	('p$dias_emissao_titulo_avulso', 5),
	('p$_visualiza_historico_titulo_pagar', 1);


--
-- Data for Name: EQUIPAMENTO; Type: TABLE DATA; Schema: ZUMAR_FRO; Owner: -
--

INSERT INTO "ZUMAR_FRO"."EQUIPAMENTO" VALUES
	(1, 'CAMINHÃO FRIGORÍFICO SCANIA R450', 'QBA1D23'),
	(2, 'CARRETA FRIGORÍFICA RANDON', 'QBB2E34');


--
-- Data for Name: EMPENHO; Type: TABLE DATA; Schema: ZUMAR_GER; Owner: -
--

INSERT INTO "ZUMAR_GER"."EMPENHO" VALUES
	(3101, 1, 'COMPRA DE GADO', 1, 1),
	(3102, 1, 'FRETES E CARRETOS', 1, 1),
	(3103, 1, 'EMBALAGENS', 1, 1),
	(3104, 1, 'DESPESAS BANCÁRIAS', 1, 1),
	(3105, 1, 'JUROS SOBRE ADIANTAMENTO DE CÂMBIO', 1, 1),
	(3199, 0, 'INATIVO', NULL, 1),
	(3106, 1, 'VARIAÇÃO CAMBIAL', 0, 2),
	(3201, 1, 'VENDA DE SUBPRODUTOS', 1, 3);


--
-- Data for Name: EMPENHO_CONTA; Type: TABLE DATA; Schema: ZUMAR_GER; Owner: -
--

INSERT INTO "ZUMAR_GER"."EMPENHO_CONTA" VALUES
	(1, 3101, 1, 10, 3),
	(2, 3102, 1, 30, 4),
	(3, 3103, 1, 20, 5),
	(4, 3103, 1, 30, 5),
	(5, 3104, 1, NULL, 6),
	(6, 3105, 1, NULL, 7),
	(7, 3101, 2, 10, 3),
	(8, 3201, 1, 40, NULL);


--
-- Data for Name: GRUPO_EMPENHO; Type: TABLE DATA; Schema: ZUMAR_GER; Owner: -
--

INSERT INTO "ZUMAR_GER"."GRUPO_EMPENHO" VALUES
	(1, 'DESPESAS', 'D'),
	(2, 'NÃO OPERACIONAIS', 'I'),
	(3, 'RECEITAS', 'R');


--
-- Data for Name: OBJETO_CUSTO; Type: TABLE DATA; Schema: ZUMAR_GER; Owner: -
--

INSERT INTO "ZUMAR_GER"."OBJETO_CUSTO" VALUES
	(10, 1, 'ABATE'),
	(20, 1, 'DESOSSA'),
	(30, 1, 'EXPEDIÇÃO'),
	(40, 1, 'ADMINISTRATIVO'),
	(90, 0, 'DESATIVADO');


--
-- Data for Name: OBJETO_CUSTO_FUNCIONARIO; Type: TABLE DATA; Schema: ZUMAR_GER; Owner: -
--

INSERT INTO "ZUMAR_GER"."OBJETO_CUSTO_FUNCIONARIO" VALUES
	(1, 10, 1),
	(2, 20, 1),
	(3, 30, 1),
	(4, 40, 1),
	(5, 90, 1),
	(6, 10, 2);


--
-- Data for Name: PAGAMENTO_FATURA_WF; Type: TABLE DATA; Schema: ZUMAR_GER; Owner: -
--

INSERT INTO "ZUMAR_GER"."PAGAMENTO_FATURA_WF" VALUES
	(1, 'P', 7, '2026-12-15 00:00:00', 2000.00, 2000.00, 'ZUMAR', '2026-12-15 16:20:00', NULL, NULL, NULL, NULL, NULL, NULL);


--
-- Data for Name: TABELA_RATEIO; Type: TABLE DATA; Schema: ZUMAR_GER; Owner: -
--

INSERT INTO "ZUMAR_GER"."TABELA_RATEIO" VALUES
	(1, 'RATEIO PRODUÇÃO', 1),
	(2, 'RATEIO EMBALAGENS', 1);


--
-- Data for Name: TABELA_RATEIO_ITEM; Type: TABLE DATA; Schema: ZUMAR_GER; Owner: -
--

INSERT INTO "ZUMAR_GER"."TABELA_RATEIO_ITEM" VALUES
	(1, 1, 3101, 10, 60.000),
	(2, 1, 3102, 30, 40.000),
	(3, 2, 3103, 20, 50.000),
	(4, 2, 3103, 30, 50.000);


--
-- Data for Name: CATEGORIA_NOTA_ENTRADA; Type: TABLE DATA; Schema: ZUMAR_MAT; Owner: -
--

INSERT INTO "ZUMAR_MAT"."CATEGORIA_NOTA_ENTRADA" VALUES
	(1, 'GADO'),
	(2, 'MATERIAIS');


--
-- Data for Name: FORNECEDOR; Type: TABLE DATA; Schema: ZUMAR_MAT; Owner: -
--

INSERT INTO "ZUMAR_MAT"."FORNECEDOR" VALUES
	(101, '11222333000181', 'financeiro@boavista.com.br', 1234, 1, 11223, '5', '4', 1, 'BOA VISTA', 'AGROPECUÁRIA BOA VISTA LTDA', 'A', '02', NULL, 'J', 'ESTRADA MUNICIPAL', 'KM 4', 'ZONA RURAL', 'PEMBORAL', 'MT', '78000-100', NULL),
	(102, '22333444000181', '22333444000181', 3345, 237, 55001, '7', '2', 2, 'RODOSUL', 'TRANSPORTES RODOSUL LTDA', 'A', '03', NULL, 'J', 'AV. BRASIL', '900', 'CENTRO', 'CAMPO GRANDE', 'MS', '79000-000', NULL),
	(103, '33444555000181', NULL, 512, 341, 70011, '0', '9', 3, 'PLASTIFORT', 'EMBALAGENS PLASTIFORT S.A.', 'A', NULL, NULL, 'J', 'RUA DAS FÁBRICAS', '45', 'INDUSTRIAL', 'SÃO PAULO', 'SP', '01000-000', NULL),
	(104, '12345678909', '+5565999990001', 3010, 756, 8812, '1', '3', 4, 'JOÃO CARLOS', 'JOÃO CARLOS PEREIRA', 'A', '01', NULL, 'F', 'SÍTIO ESPERANÇA', 'S/N', 'ZONA RURAL', 'PEMBORAL', 'MT', '78000-200', NULL),
	(105, '44555666000181', '7d9f0a4e-1c2b-4e5f-8a9b-0c1d2e3f4a5b', 880, 41, 99002, '2', '5', 5, 'SANTA LUZIA', 'FAZENDA SANTA LUZIA', 'B', '04', NULL, 'J', 'FAZENDA SANTA LUZIA', 'S/N', 'ZONA RURAL', 'BRACUNHA', 'GO', '75000-300', NULL);


--
-- Data for Name: NOTA_DEVOLUCAO; Type: TABLE DATA; Schema: ZUMAR_MAT; Owner: -
--



--
-- Data for Name: NOTA_DEVOLUCAO_ABATIMENTO; Type: TABLE DATA; Schema: ZUMAR_MAT; Owner: -
--



--
-- Data for Name: NOTA_ENTRADA; Type: TABLE DATA; Schema: ZUMAR_MAT; Owner: -
--

INSERT INTO "ZUMAR_MAT"."NOTA_ENTRADA" VALUES
	(501, '2026-10-05 00:00:00', '2026-10-06 00:00:00', 'NFE', 8812, '1', 185000.00, 1, 101, 1, 'M'),
	(502, '2026-11-10 00:00:00', '2026-11-10 00:00:00', 'NFE', 1544, '2', 24600.00, 2, 103, 1, 'M'),
	(503, '2026-12-01 00:00:00', '2026-12-01 00:00:00', 'NFE', 123, '1', 1000.01, 2, 103, 1, 'M');


--
-- Data for Name: NOTA_ENTRADA_ANEXOS; Type: TABLE DATA; Schema: ZUMAR_MAT; Owner: -
--

INSERT INTO "ZUMAR_MAT"."NOTA_ENTRADA_ANEXOS" VALUES
	(1, '\x44414e4645206461206e6f74612066697363616c20313534342073c3a97269652032', 'DANFE', 'nfe_1544.txt', 502);


--
-- Data for Name: NOTA_ENTRADA_CUSTO; Type: TABLE DATA; Schema: ZUMAR_MAT; Owner: -
--

INSERT INTO "ZUMAR_MAT"."NOTA_ENTRADA_CUSTO" VALUES
	(1, 501, 3101, 10, 185000.00),
	(2, 502, 3103, 20, 14600.00),
	(3, 502, 3103, 30, 10000.00),
	(4, 503, 3103, 20, 1000.01);


--
-- Data for Name: NOTA_SAIDA; Type: TABLE DATA; Schema: ZUMAR_MAT; Owner: -
--

INSERT INTO "ZUMAR_MAT"."NOTA_SAIDA" VALUES
	(701, 201, 1, '2026-11-27 00:00:00', 'ZUMAR', 10451, 601, 301, 'I', '1', 1270000.00),
	(702, 202, 1, '2026-11-27 00:00:00', 'ZUMAR', 10452, 602, 301, 'I', '1', 640000.00),
	(703, 201, 2, '2026-12-04 00:00:00', 'ZUMAR', 2210, 603, 302, 'I', '1', 92000.00),
	(704, 203, 1, '2026-12-02 00:00:00', 'ZUMAR', 10460, 604, NULL, 'C', '1', 45000.00),
	(8100, 201, 1, '2026-11-20 00:00:00', 'ZUMAR', 10470, 810, 301, 'I', '1', 55000.00),
	(8640, 202, 1, '2026-11-20 00:00:00', 'ZUMAR', 10471, 864, 864, 'I', '1', 14000.00),
	(8320, 201, 1, '2026-11-20 00:00:00', 'ZUMAR', 10472, 832, 301, 'I', '1', 5280.00),
	(8560, 201, 1, '2026-11-20 00:00:00', 'ZUMAR', 10473, 856, 301, 'I', '1', 5000.00),
	(8810, 201, 1, NULL, 'ZUMAR', 10474, 881, 301, 'I', '1', 1000.00),
	(9901, 201, 1, '2026-11-20 00:00:00', 'MARCA-901', 10901, 901, 1901, 'I', '1', 1000.00),
	(9902, 201, 1, '2026-11-20 00:00:00', 'MARCA-902', 10902, 902, 1902, 'I', '1', 1000.00),
	(9903, 201, 1, '2026-11-20 00:00:00', 'MARCA-903', 10903, 903, 1903, 'I', '1', 1000.00),
	(9904, 201, 1, '2026-11-20 00:00:00', 'MARCA-904', 10904, 904, 1904, 'I', '1', 1000.00),
	(9905, 201, 1, '2026-11-20 00:00:00', 'MARCA-905', 10905, 905, 1905, 'I', '1', 1000.00),
	(9906, 201, 1, '2026-11-20 00:00:00', 'MARCA-906', 10906, 906, 1906, 'I', '1', 1000.00),
	(9907, 201, 1, '2026-11-20 00:00:00', 'MARCA-907', 10907, 907, 1907, 'I', '1', 1000.00),
	(9908, 201, 1, '2026-11-20 00:00:00', 'MARCA-908', 10908, 908, 1908, 'I', '1', 1000.00),
	(9909, 201, 1, '2026-11-20 00:00:00', 'MARCA-909', 10909, 909, 1909, 'I', '1', 1000.00),
	(9910, 201, 1, '2026-11-20 00:00:00', 'MARCA-910', 10910, 910, 1910, 'I', '1', 1000.00),
	(9911, 201, 1, '2026-11-20 00:00:00', 'MARCA-911', 10911, 911, 1911, 'I', '1', 1000.00),
	(9912, 201, 1, '2026-11-20 00:00:00', 'MARCA-912', 10912, 912, 1912, 'I', '1', 1000.00),
	(9913, 201, 1, '2026-11-20 00:00:00', 'MARCA-913', 10913, 913, 1913, 'I', '1', 1000.00),
	(9914, 201, 1, '2026-11-20 00:00:00', 'MARCA-914', 10914, 914, 1914, 'I', '1', 1000.00),
	(9915, 201, 1, '2026-11-20 00:00:00', 'MARCA-915', 10915, 915, 1915, 'I', '1', 1000.00),
	(9916, 201, 1, '2026-11-20 00:00:00', 'MARCA-916', 10916, 916, 1916, 'I', '1', 1000.00),
	(9917, 201, 1, '2026-11-20 00:00:00', 'MARCA-917', 10917, 917, 1917, 'I', '1', 1000.00),
	(9918, 201, 1, '2026-11-20 00:00:00', 'MARCA-918', 10918, 918, 1918, 'I', '1', 1000.00),
	(9919, 201, 1, '2026-11-20 00:00:00', 'MARCA-919', 10919, 919, 1919, 'I', '1', 1000.00),
	(9920, 201, 1, '2026-11-20 00:00:00', 'MARCA-920', 10920, 920, 1920, 'I', '1', 1000.00),
	(9921, 201, 1, '2026-11-20 00:00:00', 'MARCA-921', 10921, 921, 1921, 'I', '1', 1000.00),
	(9922, 201, 1, '2026-11-20 00:00:00', 'MARCA-922', 10922, 922, 1922, 'I', '1', 1000.00),
	(9923, 201, 1, '2026-11-20 00:00:00', 'MARCA-923', 10923, 923, 1923, 'I', '1', 1000.00),
	(9924, 201, 1, '2026-11-20 00:00:00', 'MARCA-924', 10924, 924, 1924, 'I', '1', 1000.00),
	(9925, 201, 1, '2026-11-20 00:00:00', 'MARCA-925', 10925, 925, 1925, 'I', '1', 1000.00),
	(9970, 201, 1, '2026-11-20 00:00:00', 'ZUMAR', 10970, 970, 1970, 'I', '1', 10500.00),
	(9971, 201, 1, '2026-11-20 00:00:00', 'ZUMAR', 10971, 971, 1971, 'I', '1', 1100.00),
	(744, 202, 1, '2026-11-27 00:00:00', 'ZUMAR', 10465, 644, NULL, 'I', '1', 800000.00);


--
-- Data for Name: ORDEM_COMPRA_ENTREGUE; Type: TABLE DATA; Schema: ZUMAR_MAT; Owner: -
--

INSERT INTO "ZUMAR_MAT"."ORDEM_COMPRA_ENTREGUE" VALUES
	(1, 502, '7701'),
	(2, 502, '7702'),
	(3, 501, '7650');


--
-- Data for Name: VENCIMENTOS_NOTA; Type: TABLE DATA; Schema: ZUMAR_MAT; Owner: -
--

INSERT INTO "ZUMAR_MAT"."VENCIMENTOS_NOTA" VALUES
	(1, 502, 8, '2026-12-10 00:00:00', 12300.00, 12300.00),
	(2, 502, 9, '2027-01-10 00:00:00', 12300.00, 12300.00);


--
-- Data for Name: ITEM_TABELA_PCP; Type: TABLE DATA; Schema: ZUMAR_PCP; Owner: -
--

INSERT INTO "ZUMAR_PCP"."ITEM_TABELA_PCP" VALUES
	(1, 402),
	(2, 402);


--
-- Data for Name: LOTE_ENTRADA; Type: TABLE DATA; Schema: ZUMAR_PCP; Owner: -
--

INSERT INTO "ZUMAR_PCP"."LOTE_ENTRADA" VALUES
	(1, '1234', 1, NULL, NULL),
	(2, '1234', 2, NULL, NULL),
	(3, '1234', 3, NULL, NULL),
	(4, '4321', 4, NULL, NULL),
	(9901, '1234', 9901, NULL, NULL),
	(9902, '4321', 9902, NULL, NULL),
	(9903, '1234', 9903, NULL, NULL),
	(9904, '4321', 9904, NULL, NULL),
	(9905, '1234', 9905, NULL, NULL),
	(9906, '4321', 9906, NULL, NULL),
	(9907, '1234', 9907, NULL, NULL),
	(9908, '4321', 9908, NULL, NULL),
	(9909, '1234', 9909, NULL, NULL),
	(9910, '4321', 9910, NULL, NULL),
	(9911, '1234', 9911, NULL, NULL),
	(9912, '4321', 9912, NULL, NULL),
	(9913, '1234', 9913, NULL, NULL),
	(9914, '4321', 9914, NULL, NULL),
	(9915, '1234', 9915, NULL, NULL),
	(9916, '4321', 9916, NULL, NULL),
	(9917, '1234', 9917, NULL, NULL),
	(9918, '4321', 9918, NULL, NULL),
	(9919, '1234', 9919, NULL, NULL),
	(9920, '4321', 9920, NULL, NULL),
	(9921, '1234', 9921, NULL, NULL),
	(9922, '4321', 9922, NULL, NULL),
	(9923, '1234', 9923, NULL, NULL),
	(9924, '4321', 9924, NULL, NULL),
	(9925, '1234', 9925, NULL, NULL);


--
-- Data for Name: PARAMETRO_BALANCA; Type: TABLE DATA; Schema: ZUMAR_PCP; Owner: -
--

INSERT INTO "ZUMAR_PCP"."PARAMETRO_BALANCA" VALUES
	(8, 1, 9600, 1, 'Nenhum', 'FINANCEIRO01', 'Nenhum', 'COM1');


--
-- Data for Name: ACERTO; Type: TABLE DATA; Schema: ZUMAR_PEC; Owner: -
--



--
-- Data for Name: ACERTO_FORMA_PAGAMENTO; Type: TABLE DATA; Schema: ZUMAR_PEC; Owner: -
--



--
-- Data for Name: ACERTO_NOTA_FISCAL; Type: TABLE DATA; Schema: ZUMAR_PEC; Owner: -
--



--
-- Data for Name: FUNCIONARIO; Type: TABLE DATA; Schema: ZUMAR_RH; Owner: -
--

INSERT INTO "ZUMAR_RH"."FUNCIONARIO" VALUES
	(1, 1, 1, 1, 'ZUMAR', 1, 'ADMINISTRADOR DO SISTEMA'),
	(2, 0, 0, 0, 'CONSULTA', 1, 'USUÁRIO DE CONSULTA');


--
-- Data for Name: PARAMETRO_PAGAMENTO_INSS; Type: TABLE DATA; Schema: ZUMAR_RH; Owner: -
--

INSERT INTO "ZUMAR_RH"."PARAMETRO_PAGAMENTO_INSS" VALUES
	(1, '2100', 'EMPRESAS EM GERAL - CNPJ'),
	(2, '2631', 'CONTRIBUIÇÃO RETIDA SOBRE NF/FATURA');


--
-- Data for Name: ADIANTAMENTO_VIAGEM; Type: TABLE DATA; Schema: ZUMAR_VEN; Owner: -
--



--
-- Data for Name: BOLETIM_OCORRENCIA_DEV; Type: TABLE DATA; Schema: ZUMAR_VEN; Owner: -
--



--
-- Data for Name: BOLETIM_PEDIDO_REFATURADO; Type: TABLE DATA; Schema: ZUMAR_VEN; Owner: -
--



--
-- Data for Name: COMPOSICAO_CERTIFICADO; Type: TABLE DATA; Schema: ZUMAR_VEN; Owner: -
--

INSERT INTO "ZUMAR_VEN"."COMPOSICAO_CERTIFICADO" VALUES
	('CARNE BOVINA', 100.000, 1, NULL),
	('CARNE BOVINA', 100.000, 2, NULL),
	('GORDURA BOVINA', 98.000, 3, NULL),
	('UMIDADE', 2.000, 3, NULL);


--
-- Data for Name: CONTAINER; Type: TABLE DATA; Schema: ZUMAR_VEN; Owner: -
--

INSERT INTO "ZUMAR_VEN"."CONTAINER" VALUES
	(1, '2026-11-28 00:00:00', 'L', 801, 601, 'MSKU1234567', 5.337500),
	(2, '2026-11-28 00:00:00', 'L', 802, 602, 'MSKU7654321', 5.337500),
	(3, '2026-12-05 00:00:00', 'L', 803, 603, 'CMAU5550001', 5.780000),
	(4, NULL, 'F', 804, NULL, 'MSKU4440004', 5.410000),
	(44, '2026-11-30 00:00:00', 'L', 844, 644, 'MSKU2468013', 5.325000);


--
-- Data for Name: CONTAINER_PRODUTO; Type: TABLE DATA; Schema: ZUMAR_VEN; Owner: -
--

INSERT INTO "ZUMAR_VEN"."CONTAINER_PRODUTO" VALUES
	(1, 'KG', 144000.00, 1, 1, 1200.000, 24000.000),
	(2, 'KG', 96000.00, 1, 2, 800.000, 16000.000),
	(3, 'KG', 120000.00, 2, 2, 1000.000, 20000.000),
	(4, 'KG', 16000.00, 3, 3, 80.000, 16000.000),
	(44, 'KG', 150000.00, 44, 2, 1250.000, 25000.000);


--
-- Data for Name: ENTIDADE; Type: TABLE DATA; Schema: ZUMAR_VEN; Owner: -
--

INSERT INTO "ZUMAR_VEN"."ENTIDADE" VALUES
	(1, '1', 'AGROPECUÁRIA BOA VISTA LTDA'),
	(2, '1', 'TRANSPORTES RODOSUL LTDA'),
	(3, '1', 'EMBALAGENS PLASTIFORT S.A.'),
	(4, '1', 'JOÃO CARLOS PEREIRA'),
	(5, '1', 'FAZENDA SANTA LUZIA');


--
-- Data for Name: INVOICE; Type: TABLE DATA; Schema: ZUMAR_VEN; Owner: -
--

INSERT INTO "ZUMAR_VEN"."INVOICE" VALUES
	(801, 'ZU-1001', 1, 401, '2026-11-27 00:00:00', 240000.00),
	(802, 'ZU-1002', 1, 402, '2026-11-27 00:00:00', 120000.00),
	(803, 'ZU-1003', 2, 403, '2026-12-04 00:00:00', 16000.00),
	(804, 'ZU-1054', 1, 404, '2026-12-08 00:00:00', 30000.00),
	(844, 'ZU-1004', 1, 444, '2026-11-29 00:00:00', 150000.00);


--
-- Data for Name: ITEM_PEDIDO; Type: TABLE DATA; Schema: ZUMAR_VEN; Owner: -
--

INSERT INTO "ZUMAR_VEN"."ITEM_PEDIDO" VALUES
	(1, 601, 1, 1200.000, 24000.000),
	(2, 601, 2, 800.000, 16000.000),
	(3, 602, 2, 1000.000, 20000.000),
	(4, 603, 3, 80.000, 16000.000),
	(5, 604, 1, 50.000, 1000.000),
	(8101, 810, 1, 10.000, 100.000),
	(8102, 810, 2, 20.000, 200.000),
	(8103, 810, 1, 30.000, 300.000),
	(8104, 810, 2, 40.000, 400.000),
	(8105, 810, 1, 50.000, 500.000),
	(8106, 810, 2, 60.000, 600.000),
	(8107, 810, 1, 70.000, 700.000),
	(8108, 810, 2, 80.000, 800.000),
	(8109, 810, 1, 90.000, 900.000),
	(8110, 810, 2, 100.000, 1000.000),
	(8641, 864, 1, 30.000, 600.000),
	(8642, 864, 2, 40.000, 800.000),
	(8301, 832, 3, 1.000, 1.000),
	(8302, 832, 3, 1.000, 2.000),
	(8303, 832, 3, 1.000, 3.000),
	(8304, 832, 3, 1.000, 4.000),
	(8305, 832, 3, 1.000, 5.000),
	(8306, 832, 3, 1.000, 6.000),
	(8307, 832, 3, 1.000, 7.000),
	(8308, 832, 3, 1.000, 8.000),
	(8309, 832, 3, 1.000, 9.000),
	(8310, 832, 3, 1.000, 10.000),
	(8311, 832, 3, 1.000, 11.000),
	(8312, 832, 3, 1.000, 12.000),
	(8313, 832, 3, 1.000, 13.000),
	(8314, 832, 3, 1.000, 14.000),
	(8315, 832, 3, 1.000, 15.000),
	(8316, 832, 3, 1.000, 16.000),
	(8317, 832, 3, 1.000, 17.000),
	(8318, 832, 3, 1.000, 18.000),
	(8319, 832, 3, 1.000, 19.000),
	(8320, 832, 3, 1.000, 20.000),
	(8321, 832, 3, 1.000, 21.000),
	(8322, 832, 3, 1.000, 22.000),
	(8323, 832, 3, 1.000, 23.000),
	(8324, 832, 3, 1.000, 24.000),
	(8325, 832, 3, 1.000, 25.000),
	(8326, 832, 3, 1.000, 26.000),
	(8327, 832, 3, 1.000, 27.000),
	(8328, 832, 3, 1.000, 28.000),
	(8329, 832, 3, 1.000, 29.000),
	(8330, 832, 3, 1.000, 30.000),
	(8331, 832, 3, 1.000, 31.000),
	(8332, 832, 3, 1.000, 32.000),
	(8561, 856, 1, 25.000, 500.000),
	(8811, 881, 1, 5.000, 100.000),
	(9901, 901, 1, 1.000, 10.500),
	(9902, 902, 3, 2.000, 20.500),
	(9903, 903, 1, 3.000, 30.500),
	(9904, 904, 3, 4.000, 40.500),
	(9905, 905, 1, 5.000, 50.500),
	(9906, 906, 3, 6.000, 60.500),
	(9907, 907, 1, 7.000, 70.500),
	(9908, 908, 3, 8.000, 80.500),
	(9909, 909, 1, 9.000, 90.500),
	(9910, 910, 3, 10.000, 100.500),
	(9911, 911, 1, 11.000, 110.500),
	(9912, 912, 3, 12.000, 120.500),
	(9913, 913, 1, 13.000, 130.500),
	(9914, 914, 3, 14.000, 140.500),
	(9915, 915, 1, 15.000, 150.500),
	(9916, 916, 3, 16.000, 160.500),
	(9917, 917, 1, 17.000, 170.500),
	(9918, 918, 3, 18.000, 180.500),
	(9919, 919, 1, 19.000, 190.500),
	(9920, 920, 3, 20.000, 200.500),
	(9921, 921, 1, 21.000, 210.500),
	(9922, 922, 3, 22.000, 220.500),
	(9923, 923, 1, 23.000, 230.500),
	(9924, 924, 3, 24.000, 240.500),
	(9925, 925, 1, 25.000, 250.500),
	(9701, 970, 1, 1.000, 100.000),
	(9702, 970, 2, 2.000, 200.000),
	(9703, 970, 1, 3.000, 300.000),
	(9704, 970, 2, 4.000, 400.000),
	(9705, 970, 1, 5.000, 500.000),
	(9706, 970, 2, 6.000, 600.000),
	(9707, 970, 1, 7.000, 700.000),
	(9708, 970, 2, 8.000, 800.000),
	(9709, 970, 1, 9.000, 900.000),
	(9710, 970, 2, 10.000, 1000.000),
	(9711, 970, 1, 11.000, 1100.000),
	(9712, 970, 2, 12.000, 1200.000),
	(9713, 970, 1, 13.000, 1300.000),
	(9714, 970, 2, 14.000, 1400.000),
	(9721, 971, 1, 5.000, 500.000),
	(9722, 971, 2, 6.000, 600.000),
	(644, 644, 2, 1250.000, 25000.000);


--
-- Data for Name: ITEM_PEDIDO_LOTE; Type: TABLE DATA; Schema: ZUMAR_VEN; Owner: -
--

INSERT INTO "ZUMAR_VEN"."ITEM_PEDIDO_LOTE" VALUES
	(1, 1),
	(2, 2),
	(3, 3),
	(4, 4),
	(9901, 9901),
	(9902, 9902),
	(9903, 9903),
	(9904, 9904),
	(9905, 9905),
	(9906, 9906),
	(9907, 9907),
	(9908, 9908),
	(9909, 9909),
	(9910, 9910),
	(9911, 9911),
	(9912, 9912),
	(9913, 9913),
	(9914, 9914),
	(9915, 9915),
	(9916, 9916),
	(9917, 9917),
	(9918, 9918),
	(9919, 9919),
	(9920, 9920),
	(9921, 9921),
	(9922, 9922),
	(9923, 9923),
	(9924, 9924),
	(9925, 9925);


--
-- Data for Name: ITEM_SAIDA_PRODUTO; Type: TABLE DATA; Schema: ZUMAR_VEN; Owner: -
--

INSERT INTO "ZUMAR_VEN"."ITEM_SAIDA_PRODUTO" VALUES
	(24000.000, 701, 1, 1200.000),
	(16000.000, 701, 2, 800.000),
	(20000.000, 702, 2, 1000.000),
	(16000.000, 703, 3, 80.000),
	(1000.000, 704, 1, 50.000),
	(3000.000, 8100, 1, 150.000),
	(2500.000, 8100, 2, 125.000),
	(600.000, 8640, 1, 30.000),
	(800.000, 8640, 2, 40.000),
	(528.000, 8320, 3, 32.000),
	(500.000, 8560, 1, 25.000),
	(100.000, 8810, 1, 5.000),
	(10.500, 9901, 1, 1.000),
	(20.500, 9902, 3, 2.000),
	(30.500, 9903, 1, 3.000),
	(40.500, 9904, 3, 4.000),
	(50.500, 9905, 1, 5.000),
	(60.500, 9906, 3, 6.000),
	(70.500, 9907, 1, 7.000),
	(80.500, 9908, 3, 8.000),
	(90.500, 9909, 1, 9.000),
	(100.500, 9910, 3, 10.000),
	(110.500, 9911, 1, 11.000),
	(120.500, 9912, 3, 12.000),
	(130.500, 9913, 1, 13.000),
	(140.500, 9914, 3, 14.000),
	(150.500, 9915, 1, 15.000),
	(160.500, 9916, 3, 16.000),
	(170.500, 9917, 1, 17.000),
	(180.500, 9918, 3, 18.000),
	(190.500, 9919, 1, 19.000),
	(200.500, 9920, 3, 20.000),
	(210.500, 9921, 1, 21.000),
	(220.500, 9922, 3, 22.000),
	(230.500, 9923, 1, 23.000),
	(240.500, 9924, 3, 24.000),
	(250.500, 9925, 1, 25.000),
	(100.000, 9970, 1, 1.000),
	(200.000, 9970, 2, 2.000),
	(300.000, 9970, 1, 3.000),
	(400.000, 9970, 2, 4.000),
	(500.000, 9970, 1, 5.000),
	(600.000, 9970, 2, 6.000),
	(700.000, 9970, 1, 7.000),
	(800.000, 9970, 2, 8.000),
	(900.000, 9970, 1, 9.000),
	(1000.000, 9970, 2, 10.000),
	(1100.000, 9970, 1, 11.000),
	(1200.000, 9970, 2, 12.000),
	(1300.000, 9970, 1, 13.000),
	(1400.000, 9970, 2, 14.000),
	(500.000, 9971, 1, 5.000),
	(600.000, 9971, 2, 6.000),
	(25000.000, 744, 2, 1250.000);


--
-- Data for Name: ORDEM_VENDA; Type: TABLE DATA; Schema: ZUMAR_VEN; Owner: -
--

INSERT INTO "ZUMAR_VEN"."ORDEM_VENDA" VALUES
	(401, '2', 1, 'ZU-OV-2026-041', '2026-09-20 00:00:00', 201, 'CARNE BOVINA CONGELADA - XANGAI', 'C', 'P'),
	(402, '2', 1, 'ZU-OV-2026-042', '2026-10-15 00:00:00', 202, 'CORTES BOVINOS HALAL - DUBAI', 'C', 'P'),
	(403, '3', 2, 'ZU-OV-2026-043', '2026-11-10 00:00:00', 201, 'MIÚDOS BOVINOS - HONG KONG', 'C', 'P'),
	(404, '2', 1, 'ZU-OV-2026-054', '2026-11-20 00:00:00', 202, 'CARNE BOVINA RESFRIADA - SANTIAGO', 'C', 'P'),
	(405, '2', 1, 'ZU-OV-2026-055', '2026-11-22 00:00:00', 203, 'SEBO BOVINO - MERCADO INTERNO', 'N', 'P'),
	(406, '2', 2, 'ZU-OV-2026-056', '2026-11-25 00:00:00', 201, 'MIÚDOS BOVINOS - FILIAL - DUBAI', 'C', 'P'),
	(444, '2', 1, 'ZU-OV-2026-044', '2026-11-05 00:00:00', 202, 'CORTES BOVINOS - RIADE', 'C', 'P');


--
-- Data for Name: PARAMETRO_CERTIFICADO; Type: TABLE DATA; Schema: ZUMAR_VEN; Owner: -
--

INSERT INTO "ZUMAR_VEN"."PARAMETRO_CERTIFICADO" VALUES
	(1, 0, 0),
	(2, 0, 0);


--
-- Data for Name: PARAMETRO_EXPORTACAO; Type: TABLE DATA; Schema: ZUMAR_VEN; Owner: -
--

INSERT INTO "ZUMAR_VEN"."PARAMETRO_EXPORTACAO" VALUES
	(1, 1, '9999/9999', 0, 0, 1),
	(0, 2, '9999/9999', 0, 0, 0);


--
-- Data for Name: PEDIDO; Type: TABLE DATA; Schema: ZUMAR_VEN; Owner: -
--

INSERT INTO "ZUMAR_VEN"."PEDIDO" VALUES
	(601, 1, 'PRODUTO DESTINADO À EXPORTAÇÃO. TEMPERATURA -18 °C.', 301, 401, 201, '2026-09-25 00:00:00'),
	(602, 1, 'HALAL.', 301, 402, 202, '2026-10-20 00:00:00'),
	(603, 2, NULL, 302, 403, 201, '2026-11-12 00:00:00'),
	(604, 1, NULL, NULL, NULL, 203, '2026-12-01 00:00:00'),
	(810, 1, NULL, 301, NULL, 201, '2026-12-08 00:00:00'),
	(864, 1, NULL, 864, NULL, 202, '2026-12-08 00:00:00'),
	(832, 1, 'CARGA DE SEBO BOVINO INDUSTRIAL PARA USO NAO COMESTIVEL, ACONDICIONADA EM TAMBORES LACRADOS E NUMERADOS. TRANSPORTE EM VEICULO FECHADO, SEM MISTURA COM PRODUTOS COMESTIVEIS. DESTINO: INDUSTRIA QUIMICA', 301, NULL, 201, '2026-12-08 00:00:00'),
	(856, 1, 'PRODUTO ARMAZENADO EM CAMARA FRIA A -18 GRAUS E TRANSPORTADO EM VEICULO FRIGORIFICO LACRADO NA ORIGEM SOB INSPECAO DO SERVICO DE INSPECAO FEDERAL, ACOMPANHADO DA NOTA FISCAL E DO CERTIFICADO SANITARIO NACIONAL DA CARGA.', 301, NULL, 201, '2026-12-08 00:00:00'),
	(880, 1, NULL, 301, NULL, 201, '2026-12-08 00:00:00'),
	(881, 1, NULL, 301, NULL, 201, '2026-12-08 00:00:00'),
	(901, 1, 'OBS PEDIDO 901', 1901, NULL, 201, '2026-12-08 00:00:00'),
	(902, 1, 'OBS PEDIDO 902', 1902, NULL, 201, '2026-12-08 00:00:00'),
	(903, 1, 'OBS PEDIDO 903', 1903, NULL, 201, '2026-12-08 00:00:00'),
	(904, 1, 'OBS PEDIDO 904', 1904, NULL, 201, '2026-12-08 00:00:00'),
	(905, 1, 'OBS PEDIDO 905', 1905, NULL, 201, '2026-12-08 00:00:00'),
	(906, 1, 'OBS PEDIDO 906', 1906, NULL, 201, '2026-12-08 00:00:00'),
	(907, 1, 'OBS PEDIDO 907', 1907, NULL, 201, '2026-12-08 00:00:00'),
	(908, 1, 'OBS PEDIDO 908', 1908, NULL, 201, '2026-12-08 00:00:00'),
	(909, 1, 'OBS PEDIDO 909', 1909, NULL, 201, '2026-12-08 00:00:00'),
	(910, 1, 'OBS PEDIDO 910', 1910, NULL, 201, '2026-12-08 00:00:00'),
	(911, 1, 'OBS PEDIDO 911', 1911, NULL, 201, '2026-12-08 00:00:00'),
	(912, 1, 'OBS PEDIDO 912', 1912, NULL, 201, '2026-12-08 00:00:00'),
	(913, 1, 'OBS PEDIDO 913', 1913, NULL, 201, '2026-12-08 00:00:00'),
	(914, 1, 'OBS PEDIDO 914', 1914, NULL, 201, '2026-12-08 00:00:00'),
	(915, 1, 'OBS PEDIDO 915', 1915, NULL, 201, '2026-12-08 00:00:00'),
	(916, 1, 'OBS PEDIDO 916', 1916, NULL, 201, '2026-12-08 00:00:00'),
	(917, 1, 'OBS PEDIDO 917', 1917, NULL, 201, '2026-12-08 00:00:00'),
	(918, 1, 'OBS PEDIDO 918', 1918, NULL, 201, '2026-12-08 00:00:00'),
	(919, 1, 'OBS PEDIDO 919', 1919, NULL, 201, '2026-12-08 00:00:00'),
	(920, 1, 'OBS PEDIDO 920', 1920, NULL, 201, '2026-12-08 00:00:00'),
	(921, 1, 'OBS PEDIDO 921', 1921, NULL, 201, '2026-12-08 00:00:00'),
	(922, 1, 'OBS PEDIDO 922', 1922, NULL, 201, '2026-12-08 00:00:00'),
	(923, 1, 'OBS PEDIDO 923', 1923, NULL, 201, '2026-12-08 00:00:00'),
	(924, 1, 'OBS PEDIDO 924', 1924, NULL, 201, '2026-12-08 00:00:00'),
	(925, 1, 'OBS PEDIDO 925', 1925, NULL, 201, '2026-12-08 00:00:00'),
	(970, 1, NULL, 1970, NULL, 201, '2026-12-08 00:00:00'),
	(971, 1, NULL, 1971, NULL, 201, '2026-12-08 00:00:00'),
	(644, 1, 'HALAL.', NULL, 444, 202, '2026-11-10 00:00:00');


--
-- Data for Name: PRODUTO; Type: TABLE DATA; Schema: ZUMAR_VEN; Owner: -
--

INSERT INTO "ZUMAR_VEN"."PRODUTO" VALUES
	('10010', '1', 'CARNE BOVINA DESOSSADA CONGELADA - ALCATRA', 'ALCATRA BOVINA CONGELADA', 'CAIXAS', 1, '1234', 'KG'),
	('10020', '1', 'CARNE BOVINA DESOSSADA CONGELADA - CONTRAFILÉ', 'CONTRAFILÉ BOVINO CONGELADO', 'CAIXAS', 2, '1234', 'KG'),
	('20010', '0', 'SEBO BOVINO INDUSTRIAL', 'SEBO BOVINO', 'TAMBORES', 3, '4321', 'KG');


--
-- Data for Name: ROMANEIO; Type: TABLE DATA; Schema: ZUMAR_VEN; Owner: -
--

INSERT INTO "ZUMAR_VEN"."ROMANEIO" VALUES
	(301, 1, '2026-11-28 00:00:00', 'LC-889120', 'QBA1D23', 1),
	(302, 2, '2026-12-05 00:00:00', 'LC-889311', 'QBB2E34', 2),
	(864, 2, '2026-12-10 00:00:00', 'LC-889864', 'QBC3F45', 1),
	(1901, 1, '2026-12-10 00:00:00', 'LACRE-901', 'PLC901', 1),
	(1902, 1, '2026-12-10 00:00:00', 'LACRE-902', 'PLC902', 1),
	(1903, 1, '2026-12-10 00:00:00', 'LACRE-903', 'PLC903', 1),
	(1904, 1, '2026-12-10 00:00:00', 'LACRE-904', 'PLC904', 1),
	(1905, 1, '2026-12-10 00:00:00', 'LACRE-905', 'PLC905', 1),
	(1906, 1, '2026-12-10 00:00:00', 'LACRE-906', 'PLC906', 1),
	(1907, 1, '2026-12-10 00:00:00', 'LACRE-907', 'PLC907', 1),
	(1908, 1, '2026-12-10 00:00:00', 'LACRE-908', 'PLC908', 1),
	(1909, 1, '2026-12-10 00:00:00', 'LACRE-909', 'PLC909', 1),
	(1910, 1, '2026-12-10 00:00:00', 'LACRE-910', 'PLC910', 1),
	(1911, 1, '2026-12-10 00:00:00', 'LACRE-911', 'PLC911', 1),
	(1912, 1, '2026-12-10 00:00:00', 'LACRE-912', 'PLC912', 1),
	(1913, 1, '2026-12-10 00:00:00', 'LACRE-913', 'PLC913', 1),
	(1914, 1, '2026-12-10 00:00:00', 'LACRE-914', 'PLC914', 1),
	(1915, 1, '2026-12-10 00:00:00', 'LACRE-915', 'PLC915', 1),
	(1916, 1, '2026-12-10 00:00:00', 'LACRE-916', 'PLC916', 1),
	(1917, 1, '2026-12-10 00:00:00', 'LACRE-917', 'PLC917', 1),
	(1918, 1, '2026-12-10 00:00:00', 'LACRE-918', 'PLC918', 1),
	(1919, 1, '2026-12-10 00:00:00', 'LACRE-919', 'PLC919', 1),
	(1920, 1, '2026-12-10 00:00:00', 'LACRE-920', 'PLC920', 1),
	(1921, 1, '2026-12-10 00:00:00', 'LACRE-921', 'PLC921', 1),
	(1922, 1, '2026-12-10 00:00:00', 'LACRE-922', 'PLC922', 1),
	(1923, 1, '2026-12-10 00:00:00', 'LACRE-923', 'PLC923', 1),
	(1924, 1, '2026-12-10 00:00:00', 'LACRE-924', 'PLC924', 1),
	(1925, 1, '2026-12-10 00:00:00', 'LACRE-925', 'PLC925', 1),
	(1971, 2, '2026-12-10 00:00:00', 'LACRE-971', 'PLC971', 1);


--
-- Data for Name: TEMP_CERTIFICADO_AVULSA; Type: TABLE DATA; Schema: ZUMAR_VEN; Owner: -
--

INSERT INTO "ZUMAR_VEN"."TEMP_CERTIFICADO_AVULSA" VALUES
	('CARNE BOVINA DESOSSADA CONGELADA - ALCATRA', 1000.000, 50.000, 'CAIXAS'),
	('SEBO BOVINO INDUSTRIAL', 800.000, 4.000, 'TAMBORES');


--
-- Data for Name: CLAUSULA_IN_SESSAO; Type: TABLE DATA; Schema: public; Owner: -
--



--
-- Data for Name: DUAL; Type: TABLE DATA; Schema: public; Owner: -
--

INSERT INTO public."DUAL" VALUES
	('X');


--
-- Name: LIQUIDACAO_TITULO_RECEBER_ID_LIQUIDACAO_TITULO_RECEBER_seq; Type: SEQUENCE SET; Schema: ZUMAR_FIN; Owner: -
--

SELECT pg_catalog.setval('"ZUMAR_FIN"."LIQUIDACAO_TITULO_RECEBER_ID_LIQUIDACAO_TITULO_RECEBER_seq"', 1, false);


--
-- Name: SQ_BANCO_PRODUTO_FINANCEIRO; Type: SEQUENCE SET; Schema: ZUMAR_FIN; Owner: -
--

SELECT pg_catalog.setval('"ZUMAR_FIN"."SQ_BANCO_PRODUTO_FINANCEIRO"', 5, false);


--
-- Name: SQ_CONFIG_BOLETO; Type: SEQUENCE SET; Schema: ZUMAR_FIN; Owner: -
--

SELECT pg_catalog.setval('"ZUMAR_FIN"."SQ_CONFIG_BOLETO"', 13, false);


--
-- Name: SQ_CONTRATO_CAMBIO; Type: SEQUENCE SET; Schema: ZUMAR_FIN; Owner: -
--

SELECT pg_catalog.setval('"ZUMAR_FIN"."SQ_CONTRATO_CAMBIO"', 6, false);


--
-- Name: SQ_CONTRATO_CAMBIO_MOVIMENTO; Type: SEQUENCE SET; Schema: ZUMAR_FIN; Owner: -
--

SELECT pg_catalog.setval('"ZUMAR_FIN"."SQ_CONTRATO_CAMBIO_MOVIMENTO"', 5, false);


--
-- Name: SQ_CUSTO_TITULO_PAGAR; Type: SEQUENCE SET; Schema: ZUMAR_FIN; Owner: -
--

SELECT pg_catalog.setval('"ZUMAR_FIN"."SQ_CUSTO_TITULO_PAGAR"', 16, false);


--
-- Name: SQ_HISTORICO_OCORRENCIA; Type: SEQUENCE SET; Schema: ZUMAR_FIN; Owner: -
--

SELECT pg_catalog.setval('"ZUMAR_FIN"."SQ_HISTORICO_OCORRENCIA"', 4, false);


--
-- Name: SQ_HISTOR_CONCILIACAO_EXTRATO; Type: SEQUENCE SET; Schema: ZUMAR_FIN; Owner: -
--

SELECT pg_catalog.setval('"ZUMAR_FIN"."SQ_HISTOR_CONCILIACAO_EXTRATO"', 3, false);


--
-- Name: SQ_MOVIMENTO_CONTRATO_CAMBIO; Type: SEQUENCE SET; Schema: ZUMAR_FIN; Owner: -
--

SELECT pg_catalog.setval('"ZUMAR_FIN"."SQ_MOVIMENTO_CONTRATO_CAMBIO"', 45, false);


--
-- Name: SQ_ORDEM_PAGAMENTO; Type: SEQUENCE SET; Schema: ZUMAR_FIN; Owner: -
--

SELECT pg_catalog.setval('"ZUMAR_FIN"."SQ_ORDEM_PAGAMENTO"', 4, false);


--
-- Name: SQ_ORDEM_PAGAMENTO_CONTRATO; Type: SEQUENCE SET; Schema: ZUMAR_FIN; Owner: -
--

SELECT pg_catalog.setval('"ZUMAR_FIN"."SQ_ORDEM_PAGAMENTO_CONTRATO"', 2, false);


--
-- Name: SQ_ORDEM_PAGAMENTO_ITEM; Type: SEQUENCE SET; Schema: ZUMAR_FIN; Owner: -
--

SELECT pg_catalog.setval('"ZUMAR_FIN"."SQ_ORDEM_PAGAMENTO_ITEM"', 3, false);


--
-- Name: SQ_ORDEM_PAGAMENTO_MOVIMENTO; Type: SEQUENCE SET; Schema: ZUMAR_FIN; Owner: -
--

SELECT pg_catalog.setval('"ZUMAR_FIN"."SQ_ORDEM_PAGAMENTO_MOVIMENTO"', 3, false);


--
-- Name: SQ_TIPO_CODBAR; Type: SEQUENCE SET; Schema: ZUMAR_FIN; Owner: -
--

SELECT pg_catalog.setval('"ZUMAR_FIN"."SQ_TIPO_CODBAR"', 4, false);


--
-- Name: SQ_TITULO_PAGAR; Type: SEQUENCE SET; Schema: ZUMAR_FIN; Owner: -
--

SELECT pg_catalog.setval('"ZUMAR_FIN"."SQ_TITULO_PAGAR"', 15, false);


--
-- Name: SQ_TITULO_PAGAR_ANEXOS; Type: SEQUENCE SET; Schema: ZUMAR_FIN; Owner: -
--

SELECT pg_catalog.setval('"ZUMAR_FIN"."SQ_TITULO_PAGAR_ANEXOS"', 3, false);


--
-- Name: SQ_TITULO_PAGAR_MODALIDADE; Type: SEQUENCE SET; Schema: ZUMAR_FIN; Owner: -
--

SELECT pg_catalog.setval('"ZUMAR_FIN"."SQ_TITULO_PAGAR_MODALIDADE"', 7, false);


--
-- Name: DIREITO_USUARIO DIREITO_USUARIO_pkey; Type: CONSTRAINT; Schema: ZUMAR; Owner: -
--

ALTER TABLE ONLY "ZUMAR"."DIREITO_USUARIO"
    ADD CONSTRAINT "DIREITO_USUARIO_pkey" PRIMARY KEY ("USUARIO");


--
-- Name: MENSAGEM_ERRO MENSAGEM_ERRO_pkey; Type: CONSTRAINT; Schema: ZUMAR; Owner: -
--

ALTER TABLE ONLY "ZUMAR"."MENSAGEM_ERRO"
    ADD CONSTRAINT "MENSAGEM_ERRO_pkey" PRIMARY KEY ("CHAVE");


--
-- Name: USUARIO_EMPRESA USUARIO_EMPRESA_pkey; Type: CONSTRAINT; Schema: ZUMAR; Owner: -
--

ALTER TABLE ONLY "ZUMAR"."USUARIO_EMPRESA"
    ADD CONSTRAINT "USUARIO_EMPRESA_pkey" PRIMARY KEY ("USUARIO", "CODIGO_EMPRESA");


--
-- Name: CURSO CURSO_pkey; Type: CONSTRAINT; Schema: ZUMAR_ACAD; Owner: -
--

ALTER TABLE ONLY "ZUMAR_ACAD"."CURSO"
    ADD CONSTRAINT "CURSO_pkey" PRIMARY KEY ("ID_CURSO");


--
-- Name: MATRICULA MATRICULA_pkey; Type: CONSTRAINT; Schema: ZUMAR_ACAD; Owner: -
--

ALTER TABLE ONLY "ZUMAR_ACAD"."MATRICULA"
    ADD CONSTRAINT "MATRICULA_pkey" PRIMARY KEY ("ID_MATRICULA");


--
-- Name: PESSOA PESSOA_pkey; Type: CONSTRAINT; Schema: ZUMAR_ACAD; Owner: -
--

ALTER TABLE ONLY "ZUMAR_ACAD"."PESSOA"
    ADD CONSTRAINT "PESSOA_pkey" PRIMARY KEY ("ID_PESSOA");


--
-- Name: SERIE SERIE_pkey; Type: CONSTRAINT; Schema: ZUMAR_ACAD; Owner: -
--

ALTER TABLE ONLY "ZUMAR_ACAD"."SERIE"
    ADD CONSTRAINT "SERIE_pkey" PRIMARY KEY ("ID_SERIE");


--
-- Name: ADIANTAMENTO_FORNECEDOR ADIANTAMENTO_FORNECEDOR_pkey; Type: CONSTRAINT; Schema: ZUMAR_FIN; Owner: -
--

ALTER TABLE ONLY "ZUMAR_FIN"."ADIANTAMENTO_FORNECEDOR"
    ADD CONSTRAINT "ADIANTAMENTO_FORNECEDOR_pkey" PRIMARY KEY ("ID_ADIANTAMENTO_FORNECEDOR");


--
-- Name: ADIANTAMENTO_RESARCIMENTO ADIANTAMENTO_RESARCIMENTO_pkey; Type: CONSTRAINT; Schema: ZUMAR_FIN; Owner: -
--

ALTER TABLE ONLY "ZUMAR_FIN"."ADIANTAMENTO_RESARCIMENTO"
    ADD CONSTRAINT "ADIANTAMENTO_RESARCIMENTO_pkey" PRIMARY KEY ("ID_ADIANTAMENTO_RESARCIMENTO");


--
-- Name: AGENCIA AGENCIA_pkey; Type: CONSTRAINT; Schema: ZUMAR_FIN; Owner: -
--

ALTER TABLE ONLY "ZUMAR_FIN"."AGENCIA"
    ADD CONSTRAINT "AGENCIA_pkey" PRIMARY KEY ("SEQUENCIAL_AGENCIA");


--
-- Name: BANCO_PRODUTO_FINANCEIRO BANCO_PRODUTO_FINANCEIRO_pkey; Type: CONSTRAINT; Schema: ZUMAR_FIN; Owner: -
--

ALTER TABLE ONLY "ZUMAR_FIN"."BANCO_PRODUTO_FINANCEIRO"
    ADD CONSTRAINT "BANCO_PRODUTO_FINANCEIRO_pkey" PRIMARY KEY ("ID_BANCO_PRODUTO_FINANCEIRO");


--
-- Name: BANCO BANCO_pkey; Type: CONSTRAINT; Schema: ZUMAR_FIN; Owner: -
--

ALTER TABLE ONLY "ZUMAR_FIN"."BANCO"
    ADD CONSTRAINT "BANCO_pkey" PRIMARY KEY ("CODIGO_BANCO");


--
-- Name: CLIENTE CLIENTE_pkey; Type: CONSTRAINT; Schema: ZUMAR_FIN; Owner: -
--

ALTER TABLE ONLY "ZUMAR_FIN"."CLIENTE"
    ADD CONSTRAINT "CLIENTE_pkey" PRIMARY KEY ("CODIGO_CLIENTE");


--
-- Name: CONFIG_BOLETO CONFIG_BOLETO_pkey; Type: CONSTRAINT; Schema: ZUMAR_FIN; Owner: -
--

ALTER TABLE ONLY "ZUMAR_FIN"."CONFIG_BOLETO"
    ADD CONSTRAINT "CONFIG_BOLETO_pkey" PRIMARY KEY ("SEQUENCIAL_CONFIG_BOLETO");


--
-- Name: CONTA_CORRENTE_ENTIDADE CONTA_CORRENTE_ENTIDADE_pkey; Type: CONSTRAINT; Schema: ZUMAR_FIN; Owner: -
--

ALTER TABLE ONLY "ZUMAR_FIN"."CONTA_CORRENTE_ENTIDADE"
    ADD CONSTRAINT "CONTA_CORRENTE_ENTIDADE_pkey" PRIMARY KEY ("ID_CONTA_CORRENTE_ENTIDADE");


--
-- Name: CONTA_CORRENTE CONTA_CORRENTE_pkey; Type: CONSTRAINT; Schema: ZUMAR_FIN; Owner: -
--

ALTER TABLE ONLY "ZUMAR_FIN"."CONTA_CORRENTE"
    ADD CONSTRAINT "CONTA_CORRENTE_pkey" PRIMARY KEY ("SEQUENCIAL_CONTA_CORRENTE");


--
-- Name: CONTRATO_CAMBIO_MOVIMENTO CONTRATO_CAMBIO_MOVIMENTO_pkey; Type: CONSTRAINT; Schema: ZUMAR_FIN; Owner: -
--

ALTER TABLE ONLY "ZUMAR_FIN"."CONTRATO_CAMBIO_MOVIMENTO"
    ADD CONSTRAINT "CONTRATO_CAMBIO_MOVIMENTO_pkey" PRIMARY KEY ("ID_CONTRATO_CAMBIO_MOVIMENTO");


--
-- Name: CONTRATO_CAMBIO CONTRATO_CAMBIO_pkey; Type: CONSTRAINT; Schema: ZUMAR_FIN; Owner: -
--

ALTER TABLE ONLY "ZUMAR_FIN"."CONTRATO_CAMBIO"
    ADD CONSTRAINT "CONTRATO_CAMBIO_pkey" PRIMARY KEY ("ID_CONTRATO_CAMBIO");


--
-- Name: CONTRATO CONTRATO_pkey; Type: CONSTRAINT; Schema: ZUMAR_FIN; Owner: -
--

ALTER TABLE ONLY "ZUMAR_FIN"."CONTRATO"
    ADD CONSTRAINT "CONTRATO_pkey" PRIMARY KEY ("ID_CONTRATO");


--
-- Name: CONVERSAO_TITULO_PAGAR CONVERSAO_TITULO_PAGAR_pkey; Type: CONSTRAINT; Schema: ZUMAR_FIN; Owner: -
--

ALTER TABLE ONLY "ZUMAR_FIN"."CONVERSAO_TITULO_PAGAR"
    ADD CONSTRAINT "CONVERSAO_TITULO_PAGAR_pkey" PRIMARY KEY ("SEQUENCIAL_CONVERSAO");


--
-- Name: CUSTO_TITULO_PAGAR CUSTO_TITULO_PAGAR_pkey; Type: CONSTRAINT; Schema: ZUMAR_FIN; Owner: -
--

ALTER TABLE ONLY "ZUMAR_FIN"."CUSTO_TITULO_PAGAR"
    ADD CONSTRAINT "CUSTO_TITULO_PAGAR_pkey" PRIMARY KEY ("ID_CUSTO_TITULO_PAGAR");


--
-- Name: DOMINIO_PAGAMENTO DOMINIO_PAGAMENTO_pkey; Type: CONSTRAINT; Schema: ZUMAR_FIN; Owner: -
--

ALTER TABLE ONLY "ZUMAR_FIN"."DOMINIO_PAGAMENTO"
    ADD CONSTRAINT "DOMINIO_PAGAMENTO_pkey" PRIMARY KEY ("DOMINIO", "CODIGO_BANCO", "CODIGO");


--
-- Name: ESPECIE_MOVIMENTO ESPECIE_MOVIMENTO_pkey; Type: CONSTRAINT; Schema: ZUMAR_FIN; Owner: -
--

ALTER TABLE ONLY "ZUMAR_FIN"."ESPECIE_MOVIMENTO"
    ADD CONSTRAINT "ESPECIE_MOVIMENTO_pkey" PRIMARY KEY ("CODIGO_ESPECIE_MOVIMENTO");


--
-- Name: ESPECIE_TITULO_USUARIO ESPECIE_TITULO_USUARIO_pkey; Type: CONSTRAINT; Schema: ZUMAR_FIN; Owner: -
--

ALTER TABLE ONLY "ZUMAR_FIN"."ESPECIE_TITULO_USUARIO"
    ADD CONSTRAINT "ESPECIE_TITULO_USUARIO_pkey" PRIMARY KEY ("ID_ESPECIE_TITULO_USUARIO");


--
-- Name: ESPECIE_TITULO ESPECIE_TITULO_pkey; Type: CONSTRAINT; Schema: ZUMAR_FIN; Owner: -
--

ALTER TABLE ONLY "ZUMAR_FIN"."ESPECIE_TITULO"
    ADD CONSTRAINT "ESPECIE_TITULO_pkey" PRIMARY KEY ("SEQUENCIAL_ESPECIE_TITULO");


--
-- Name: ESTORNO_PAGAMENTO_TITULO ESTORNO_PAGAMENTO_TITULO_pkey; Type: CONSTRAINT; Schema: ZUMAR_FIN; Owner: -
--

ALTER TABLE ONLY "ZUMAR_FIN"."ESTORNO_PAGAMENTO_TITULO"
    ADD CONSTRAINT "ESTORNO_PAGAMENTO_TITULO_pkey" PRIMARY KEY ("ID_ESTORNO_PAGAMENTO_TITULO");


--
-- Name: ESTORNO_PAGAMENTO ESTORNO_PAGAMENTO_pkey; Type: CONSTRAINT; Schema: ZUMAR_FIN; Owner: -
--

ALTER TABLE ONLY "ZUMAR_FIN"."ESTORNO_PAGAMENTO"
    ADD CONSTRAINT "ESTORNO_PAGAMENTO_pkey" PRIMARY KEY ("ID_ESTORNO_PAGAMENTO");


--
-- Name: HISTORICO_BANCARIO HISTORICO_BANCARIO_pkey; Type: CONSTRAINT; Schema: ZUMAR_FIN; Owner: -
--

ALTER TABLE ONLY "ZUMAR_FIN"."HISTORICO_BANCARIO"
    ADD CONSTRAINT "HISTORICO_BANCARIO_pkey" PRIMARY KEY ("CODIGO_HISTORICO_BANCARIO");


--
-- Name: HISTORICO_CANCELAMENTO_LIQUIDA HISTORICO_CANCELAMENTO_LIQUIDA_pkey; Type: CONSTRAINT; Schema: ZUMAR_FIN; Owner: -
--

ALTER TABLE ONLY "ZUMAR_FIN"."HISTORICO_CANCELAMENTO_LIQUIDA"
    ADD CONSTRAINT "HISTORICO_CANCELAMENTO_LIQUIDA_pkey" PRIMARY KEY ("ID_HISTORICO_CANCELAMENTO_LIQUIDA");


--
-- Name: HISTORICO_CANCELAMENTO_PAGFOR HISTORICO_CANCELAMENTO_PAGFOR_pkey; Type: CONSTRAINT; Schema: ZUMAR_FIN; Owner: -
--

ALTER TABLE ONLY "ZUMAR_FIN"."HISTORICO_CANCELAMENTO_PAGFOR"
    ADD CONSTRAINT "HISTORICO_CANCELAMENTO_PAGFOR_pkey" PRIMARY KEY ("ID_HISTORICO_CANCELAMENTO_PAGFOR");


--
-- Name: HISTORICO_CONCILIACAO_EXTRATO HISTORICO_CONCILIACAO_EXTRATO_pkey; Type: CONSTRAINT; Schema: ZUMAR_FIN; Owner: -
--

ALTER TABLE ONLY "ZUMAR_FIN"."HISTORICO_CONCILIACAO_EXTRATO"
    ADD CONSTRAINT "HISTORICO_CONCILIACAO_EXTRATO_pkey" PRIMARY KEY ("ID_HISTOR_CONCILIACAO_EXTRATO");


--
-- Name: HISTORICO_OCORRENCIA HISTORICO_OCORRENCIA_pkey; Type: CONSTRAINT; Schema: ZUMAR_FIN; Owner: -
--

ALTER TABLE ONLY "ZUMAR_FIN"."HISTORICO_OCORRENCIA"
    ADD CONSTRAINT "HISTORICO_OCORRENCIA_pkey" PRIMARY KEY ("ID_HISTORICO_OCORRENCIA");


--
-- Name: HOMOLOGACAO_BOLETO HOMOLOGACAO_BOLETO_pkey; Type: CONSTRAINT; Schema: ZUMAR_FIN; Owner: -
--

ALTER TABLE ONLY "ZUMAR_FIN"."HOMOLOGACAO_BOLETO"
    ADD CONSTRAINT "HOMOLOGACAO_BOLETO_pkey" PRIMARY KEY ("ID_HOMOLOGACAO_BOLETO");


--
-- Name: INDICE INDICE_pkey; Type: CONSTRAINT; Schema: ZUMAR_FIN; Owner: -
--

ALTER TABLE ONLY "ZUMAR_FIN"."INDICE"
    ADD CONSTRAINT "INDICE_pkey" PRIMARY KEY ("CODIGO_INDICE");


--
-- Name: ITEM_PAGAMENTO_ELETRONICO ITEM_PAGAMENTO_ELETRONICO_pkey; Type: CONSTRAINT; Schema: ZUMAR_FIN; Owner: -
--

ALTER TABLE ONLY "ZUMAR_FIN"."ITEM_PAGAMENTO_ELETRONICO"
    ADD CONSTRAINT "ITEM_PAGAMENTO_ELETRONICO_pkey" PRIMARY KEY ("ID_ITEM_PAGAMENTO_ELETRONICO");


--
-- Name: LIBERACAO_VENCIMENTO_PAGAR LIBERACAO_VENCIMENTO_PAGAR_pkey; Type: CONSTRAINT; Schema: ZUMAR_FIN; Owner: -
--

ALTER TABLE ONLY "ZUMAR_FIN"."LIBERACAO_VENCIMENTO_PAGAR"
    ADD CONSTRAINT "LIBERACAO_VENCIMENTO_PAGAR_pkey" PRIMARY KEY ("ID_LIBERACAO_VENCIMENTO_PAGAR");


--
-- Name: LIQUIDACAO_TITULO_RECEBER LIQUIDACAO_TITULO_RECEBER_pkey; Type: CONSTRAINT; Schema: ZUMAR_FIN; Owner: -
--

ALTER TABLE ONLY "ZUMAR_FIN"."LIQUIDACAO_TITULO_RECEBER"
    ADD CONSTRAINT "LIQUIDACAO_TITULO_RECEBER_pkey" PRIMARY KEY ("ID_LIQUIDACAO_TITULO_RECEBER");


--
-- Name: MOVIMENTO_BANCARIO MOVIMENTO_BANCARIO_pkey; Type: CONSTRAINT; Schema: ZUMAR_FIN; Owner: -
--

ALTER TABLE ONLY "ZUMAR_FIN"."MOVIMENTO_BANCARIO"
    ADD CONSTRAINT "MOVIMENTO_BANCARIO_pkey" PRIMARY KEY ("SEQUENCIAL_MOVIMENTO_BANCARIO");


--
-- Name: MOVIMENTO_CONTRATO_CAMBIO MOVIMENTO_CONTRATO_CAMBIO_pkey; Type: CONSTRAINT; Schema: ZUMAR_FIN; Owner: -
--

ALTER TABLE ONLY "ZUMAR_FIN"."MOVIMENTO_CONTRATO_CAMBIO"
    ADD CONSTRAINT "MOVIMENTO_CONTRATO_CAMBIO_pkey" PRIMARY KEY ("ID_MOVIMENTO_CONTRATO_CAMBIO");


--
-- Name: MOVIMENTO_INDICE MOVIMENTO_INDICE_pkey; Type: CONSTRAINT; Schema: ZUMAR_FIN; Owner: -
--

ALTER TABLE ONLY "ZUMAR_FIN"."MOVIMENTO_INDICE"
    ADD CONSTRAINT "MOVIMENTO_INDICE_pkey" PRIMARY KEY ("CODIGO_INDICE", "DATA");


--
-- Name: OCORRENCIA_LOGISTICA OCORRENCIA_LOGISTICA_pkey; Type: CONSTRAINT; Schema: ZUMAR_FIN; Owner: -
--

ALTER TABLE ONLY "ZUMAR_FIN"."OCORRENCIA_LOGISTICA"
    ADD CONSTRAINT "OCORRENCIA_LOGISTICA_pkey" PRIMARY KEY ("ID_OCORRENCIA_LOGISTICA");


--
-- Name: OCORRENCIA_PAGAR_USUARIO OCORRENCIA_PAGAR_USUARIO_pkey; Type: CONSTRAINT; Schema: ZUMAR_FIN; Owner: -
--

ALTER TABLE ONLY "ZUMAR_FIN"."OCORRENCIA_PAGAR_USUARIO"
    ADD CONSTRAINT "OCORRENCIA_PAGAR_USUARIO_pkey" PRIMARY KEY ("ID_OCORRENCIA_PAGAR", "USUARIO");


--
-- Name: OCORRENCIA_PAGAR OCORRENCIA_PAGAR_pkey; Type: CONSTRAINT; Schema: ZUMAR_FIN; Owner: -
--

ALTER TABLE ONLY "ZUMAR_FIN"."OCORRENCIA_PAGAR"
    ADD CONSTRAINT "OCORRENCIA_PAGAR_pkey" PRIMARY KEY ("ID_OCORRENCIA_PAGAR");


--
-- Name: ORDEM_PAGAMENTO_CONTRATO ORDEM_PAGAMENTO_CONTRATO_pkey; Type: CONSTRAINT; Schema: ZUMAR_FIN; Owner: -
--

ALTER TABLE ONLY "ZUMAR_FIN"."ORDEM_PAGAMENTO_CONTRATO"
    ADD CONSTRAINT "ORDEM_PAGAMENTO_CONTRATO_pkey" PRIMARY KEY ("ID_ORDEM_PAGAMENTO_CONTRATO");


--
-- Name: ORDEM_PAGAMENTO_ITEM ORDEM_PAGAMENTO_ITEM_pkey; Type: CONSTRAINT; Schema: ZUMAR_FIN; Owner: -
--

ALTER TABLE ONLY "ZUMAR_FIN"."ORDEM_PAGAMENTO_ITEM"
    ADD CONSTRAINT "ORDEM_PAGAMENTO_ITEM_pkey" PRIMARY KEY ("ID_ORDEM_PAGAMENTO_ITEM");


--
-- Name: ORDEM_PAGAMENTO_MOVIMENTO ORDEM_PAGAMENTO_MOVIMENTO_pkey; Type: CONSTRAINT; Schema: ZUMAR_FIN; Owner: -
--

ALTER TABLE ONLY "ZUMAR_FIN"."ORDEM_PAGAMENTO_MOVIMENTO"
    ADD CONSTRAINT "ORDEM_PAGAMENTO_MOVIMENTO_pkey" PRIMARY KEY ("ID_ORDEM_PAGAMENTO_MOVIMENTO");


--
-- Name: ORDEM_PAGAMENTO ORDEM_PAGAMENTO_pkey; Type: CONSTRAINT; Schema: ZUMAR_FIN; Owner: -
--

ALTER TABLE ONLY "ZUMAR_FIN"."ORDEM_PAGAMENTO"
    ADD CONSTRAINT "ORDEM_PAGAMENTO_pkey" PRIMARY KEY ("ID_ORDEM_PAGAMENTO");


--
-- Name: PAGAMENTO_ELETRONICO PAGAMENTO_ELETRONICO_pkey; Type: CONSTRAINT; Schema: ZUMAR_FIN; Owner: -
--

ALTER TABLE ONLY "ZUMAR_FIN"."PAGAMENTO_ELETRONICO"
    ADD CONSTRAINT "PAGAMENTO_ELETRONICO_pkey" PRIMARY KEY ("SEQUENCIAL_PAGAMENTO");


--
-- Name: PAGAMENTO_FATURA PAGAMENTO_FATURA_pkey; Type: CONSTRAINT; Schema: ZUMAR_FIN; Owner: -
--

ALTER TABLE ONLY "ZUMAR_FIN"."PAGAMENTO_FATURA"
    ADD CONSTRAINT "PAGAMENTO_FATURA_pkey" PRIMARY KEY ("ID_PAGAMENTO_FATURA");


--
-- Name: PAGAMENTO_TITULO PAGAMENTO_TITULO_pkey; Type: CONSTRAINT; Schema: ZUMAR_FIN; Owner: -
--

ALTER TABLE ONLY "ZUMAR_FIN"."PAGAMENTO_TITULO"
    ADD CONSTRAINT "PAGAMENTO_TITULO_pkey" PRIMARY KEY ("SEQUENCIAL_PAGAMENTO_TITULO");


--
-- Name: PAGAMENTO_TIT_COM_ADIANTAMENTO PAGAMENTO_TIT_COM_ADIANTAMENTO_pkey; Type: CONSTRAINT; Schema: ZUMAR_FIN; Owner: -
--

ALTER TABLE ONLY "ZUMAR_FIN"."PAGAMENTO_TIT_COM_ADIANTAMENTO"
    ADD CONSTRAINT "PAGAMENTO_TIT_COM_ADIANTAMENTO_pkey" PRIMARY KEY ("ID_PAGAMENTO_TIT_COM_ADIANTAMENTO");


--
-- Name: PARAMETROS PARAMETROS_pkey; Type: CONSTRAINT; Schema: ZUMAR_FIN; Owner: -
--

ALTER TABLE ONLY "ZUMAR_FIN"."PARAMETROS"
    ADD CONSTRAINT "PARAMETROS_pkey" PRIMARY KEY ("ID_PARAMETRO");


--
-- Name: PRODUTO_FINANCEIRO PRODUTO_FINANCEIRO_pkey; Type: CONSTRAINT; Schema: ZUMAR_FIN; Owner: -
--

ALTER TABLE ONLY "ZUMAR_FIN"."PRODUTO_FINANCEIRO"
    ADD CONSTRAINT "PRODUTO_FINANCEIRO_pkey" PRIMARY KEY ("ID_PRODUTO_FINANCEIRO");


--
-- Name: RECEBIMENTO_FATURA RECEBIMENTO_FATURA_pkey; Type: CONSTRAINT; Schema: ZUMAR_FIN; Owner: -
--

ALTER TABLE ONLY "ZUMAR_FIN"."RECEBIMENTO_FATURA"
    ADD CONSTRAINT "RECEBIMENTO_FATURA_pkey" PRIMARY KEY ("ID_RECEBIMENTO_FATURA");


--
-- Name: RELACIONAMENTO_TITULO_RECEBER RELACIONAMENTO_TITULO_RECEBER_pkey; Type: CONSTRAINT; Schema: ZUMAR_FIN; Owner: -
--

ALTER TABLE ONLY "ZUMAR_FIN"."RELACIONAMENTO_TITULO_RECEBER"
    ADD CONSTRAINT "RELACIONAMENTO_TITULO_RECEBER_pkey" PRIMARY KEY ("ID_RELACIONAMENTO_TITULO_RECEBER");


--
-- Name: ROTINA_CALCULO ROTINA_CALCULO_pkey; Type: CONSTRAINT; Schema: ZUMAR_FIN; Owner: -
--

ALTER TABLE ONLY "ZUMAR_FIN"."ROTINA_CALCULO"
    ADD CONSTRAINT "ROTINA_CALCULO_pkey" PRIMARY KEY ("ID_ROTINA_CALCULO");


--
-- Name: TIPO_CODBAR TIPO_CODBAR_pkey; Type: CONSTRAINT; Schema: ZUMAR_FIN; Owner: -
--

ALTER TABLE ONLY "ZUMAR_FIN"."TIPO_CODBAR"
    ADD CONSTRAINT "TIPO_CODBAR_pkey" PRIMARY KEY ("ID_TIPO_CODBAR");


--
-- Name: TIPO_CONTRATO TIPO_CONTRATO_pkey; Type: CONSTRAINT; Schema: ZUMAR_FIN; Owner: -
--

ALTER TABLE ONLY "ZUMAR_FIN"."TIPO_CONTRATO"
    ADD CONSTRAINT "TIPO_CONTRATO_pkey" PRIMARY KEY ("ID_TIPO_CONTRATO");


--
-- Name: TIPO_PAGAMENTO TIPO_PAGAMENTO_pkey; Type: CONSTRAINT; Schema: ZUMAR_FIN; Owner: -
--

ALTER TABLE ONLY "ZUMAR_FIN"."TIPO_PAGAMENTO"
    ADD CONSTRAINT "TIPO_PAGAMENTO_pkey" PRIMARY KEY ("CODIGO_TIPO_PAGAMENTO");


--
-- Name: TITULO_PAGAR_ANEXOS TITULO_PAGAR_ANEXOS_pkey; Type: CONSTRAINT; Schema: ZUMAR_FIN; Owner: -
--

ALTER TABLE ONLY "ZUMAR_FIN"."TITULO_PAGAR_ANEXOS"
    ADD CONSTRAINT "TITULO_PAGAR_ANEXOS_pkey" PRIMARY KEY ("ID_TITULO_PAGAR_ANEXOS");


--
-- Name: TITULO_PAGAR_APROVACAO TITULO_PAGAR_APROVACAO_pkey; Type: CONSTRAINT; Schema: ZUMAR_FIN; Owner: -
--

ALTER TABLE ONLY "ZUMAR_FIN"."TITULO_PAGAR_APROVACAO"
    ADD CONSTRAINT "TITULO_PAGAR_APROVACAO_pkey" PRIMARY KEY ("ID_TITULO_PAGAR_APROVACAO");


--
-- Name: TITULO_PAGAR_MODALIDADE TITULO_PAGAR_MODALIDADE_pkey; Type: CONSTRAINT; Schema: ZUMAR_FIN; Owner: -
--

ALTER TABLE ONLY "ZUMAR_FIN"."TITULO_PAGAR_MODALIDADE"
    ADD CONSTRAINT "TITULO_PAGAR_MODALIDADE_pkey" PRIMARY KEY ("ID_TITULO_PAGAR_MODALIDADE");


--
-- Name: TITULO_PAGAR TITULO_PAGAR_pkey; Type: CONSTRAINT; Schema: ZUMAR_FIN; Owner: -
--

ALTER TABLE ONLY "ZUMAR_FIN"."TITULO_PAGAR"
    ADD CONSTRAINT "TITULO_PAGAR_pkey" PRIMARY KEY ("SEQUENCIAL_TITULO_PAGAR");


--
-- Name: TITULO_RECEBER TITULO_RECEBER_pkey; Type: CONSTRAINT; Schema: ZUMAR_FIN; Owner: -
--

ALTER TABLE ONLY "ZUMAR_FIN"."TITULO_RECEBER"
    ADD CONSTRAINT "TITULO_RECEBER_pkey" PRIMARY KEY ("SEQUENCIAL_TITULO_RECEBER");


--
-- Name: VARIAVEL_CALCULO_CUSTO VARIAVEL_CALCULO_CUSTO_pkey; Type: CONSTRAINT; Schema: ZUMAR_FIN; Owner: -
--

ALTER TABLE ONLY "ZUMAR_FIN"."VARIAVEL_CALCULO_CUSTO"
    ADD CONSTRAINT "VARIAVEL_CALCULO_CUSTO_pkey" PRIMARY KEY ("OPERACAO", "NOME");


--
-- Name: CONTA_CONTABIL_OBJETO_CUSTO CONTA_CONTABIL_OBJETO_CUSTO_pkey; Type: CONSTRAINT; Schema: ZUMAR_FIS; Owner: -
--

ALTER TABLE ONLY "ZUMAR_FIS"."CONTA_CONTABIL_OBJETO_CUSTO"
    ADD CONSTRAINT "CONTA_CONTABIL_OBJETO_CUSTO_pkey" PRIMARY KEY ("ID_CONTA_CONTABIL_OBJETO_CUSTO");


--
-- Name: CONTA_CONTABIL CONTA_CONTABIL_pkey; Type: CONSTRAINT; Schema: ZUMAR_FIS; Owner: -
--

ALTER TABLE ONLY "ZUMAR_FIS"."CONTA_CONTABIL"
    ADD CONSTRAINT "CONTA_CONTABIL_pkey" PRIMARY KEY ("CODIGO_CONTA_CONTABIL");


--
-- Name: EMPRESA EMPRESA_pkey; Type: CONSTRAINT; Schema: ZUMAR_FIS; Owner: -
--

ALTER TABLE ONLY "ZUMAR_FIS"."EMPRESA"
    ADD CONSTRAINT "EMPRESA_pkey" PRIMARY KEY ("CODIGO_EMPRESA");


--
-- Name: HISTORICO HISTORICO_pkey; Type: CONSTRAINT; Schema: ZUMAR_FIS; Owner: -
--

ALTER TABLE ONLY "ZUMAR_FIS"."HISTORICO"
    ADD CONSTRAINT "HISTORICO_pkey" PRIMARY KEY ("ID_HISTORICO");


--
-- Name: EQUIPAMENTO EQUIPAMENTO_pkey; Type: CONSTRAINT; Schema: ZUMAR_FRO; Owner: -
--

ALTER TABLE ONLY "ZUMAR_FRO"."EQUIPAMENTO"
    ADD CONSTRAINT "EQUIPAMENTO_pkey" PRIMARY KEY ("CODIGO_EQUIPAMENTO");


--
-- Name: EMPENHO_CONTA EMPENHO_CONTA_pkey; Type: CONSTRAINT; Schema: ZUMAR_GER; Owner: -
--

ALTER TABLE ONLY "ZUMAR_GER"."EMPENHO_CONTA"
    ADD CONSTRAINT "EMPENHO_CONTA_pkey" PRIMARY KEY ("ID_EMPENHO_CONTA");


--
-- Name: EMPENHO EMPENHO_pkey; Type: CONSTRAINT; Schema: ZUMAR_GER; Owner: -
--

ALTER TABLE ONLY "ZUMAR_GER"."EMPENHO"
    ADD CONSTRAINT "EMPENHO_pkey" PRIMARY KEY ("CODIGO_EMPENHO");


--
-- Name: GRUPO_EMPENHO GRUPO_EMPENHO_pkey; Type: CONSTRAINT; Schema: ZUMAR_GER; Owner: -
--

ALTER TABLE ONLY "ZUMAR_GER"."GRUPO_EMPENHO"
    ADD CONSTRAINT "GRUPO_EMPENHO_pkey" PRIMARY KEY ("CODIGO_GRUPO_EMPENHO");


--
-- Name: OBJETO_CUSTO_FUNCIONARIO OBJETO_CUSTO_FUNCIONARIO_pkey; Type: CONSTRAINT; Schema: ZUMAR_GER; Owner: -
--

ALTER TABLE ONLY "ZUMAR_GER"."OBJETO_CUSTO_FUNCIONARIO"
    ADD CONSTRAINT "OBJETO_CUSTO_FUNCIONARIO_pkey" PRIMARY KEY ("ID_OBJETO_CUSTO_FUNCIONARIO");


--
-- Name: OBJETO_CUSTO OBJETO_CUSTO_pkey; Type: CONSTRAINT; Schema: ZUMAR_GER; Owner: -
--

ALTER TABLE ONLY "ZUMAR_GER"."OBJETO_CUSTO"
    ADD CONSTRAINT "OBJETO_CUSTO_pkey" PRIMARY KEY ("CODIGO_OBJETO_CUSTO");


--
-- Name: PAGAMENTO_FATURA_WF PAGAMENTO_FATURA_WF_pkey; Type: CONSTRAINT; Schema: ZUMAR_GER; Owner: -
--

ALTER TABLE ONLY "ZUMAR_GER"."PAGAMENTO_FATURA_WF"
    ADD CONSTRAINT "PAGAMENTO_FATURA_WF_pkey" PRIMARY KEY ("ID_PAGAMENTO_FATURA_WF");


--
-- Name: TABELA_RATEIO_ITEM TABELA_RATEIO_ITEM_pkey; Type: CONSTRAINT; Schema: ZUMAR_GER; Owner: -
--

ALTER TABLE ONLY "ZUMAR_GER"."TABELA_RATEIO_ITEM"
    ADD CONSTRAINT "TABELA_RATEIO_ITEM_pkey" PRIMARY KEY ("ID_TABELA_RATEIO_ITEM");


--
-- Name: TABELA_RATEIO TABELA_RATEIO_pkey; Type: CONSTRAINT; Schema: ZUMAR_GER; Owner: -
--

ALTER TABLE ONLY "ZUMAR_GER"."TABELA_RATEIO"
    ADD CONSTRAINT "TABELA_RATEIO_pkey" PRIMARY KEY ("ID_TABELA_RATEIO");


--
-- Name: CATEGORIA_NOTA_ENTRADA CATEGORIA_NOTA_ENTRADA_pkey; Type: CONSTRAINT; Schema: ZUMAR_MAT; Owner: -
--

ALTER TABLE ONLY "ZUMAR_MAT"."CATEGORIA_NOTA_ENTRADA"
    ADD CONSTRAINT "CATEGORIA_NOTA_ENTRADA_pkey" PRIMARY KEY ("ID_CATEGORIA_NOTA_ENTRADA");


--
-- Name: FORNECEDOR FORNECEDOR_pkey; Type: CONSTRAINT; Schema: ZUMAR_MAT; Owner: -
--

ALTER TABLE ONLY "ZUMAR_MAT"."FORNECEDOR"
    ADD CONSTRAINT "FORNECEDOR_pkey" PRIMARY KEY ("CODIGO_FORNECEDOR");


--
-- Name: NOTA_DEVOLUCAO_ABATIMENTO NOTA_DEVOLUCAO_ABATIMENTO_pkey; Type: CONSTRAINT; Schema: ZUMAR_MAT; Owner: -
--

ALTER TABLE ONLY "ZUMAR_MAT"."NOTA_DEVOLUCAO_ABATIMENTO"
    ADD CONSTRAINT "NOTA_DEVOLUCAO_ABATIMENTO_pkey" PRIMARY KEY ("ID_NOTA_DEVOLUCAO_ABATIMENTO");


--
-- Name: NOTA_DEVOLUCAO NOTA_DEVOLUCAO_pkey; Type: CONSTRAINT; Schema: ZUMAR_MAT; Owner: -
--

ALTER TABLE ONLY "ZUMAR_MAT"."NOTA_DEVOLUCAO"
    ADD CONSTRAINT "NOTA_DEVOLUCAO_pkey" PRIMARY KEY ("ID_NOTA_DEVOLUCAO");


--
-- Name: NOTA_ENTRADA_ANEXOS NOTA_ENTRADA_ANEXOS_pkey; Type: CONSTRAINT; Schema: ZUMAR_MAT; Owner: -
--

ALTER TABLE ONLY "ZUMAR_MAT"."NOTA_ENTRADA_ANEXOS"
    ADD CONSTRAINT "NOTA_ENTRADA_ANEXOS_pkey" PRIMARY KEY ("ID_NOTA_ENTRADA_ANEXOS");


--
-- Name: NOTA_ENTRADA_CUSTO NOTA_ENTRADA_CUSTO_pkey; Type: CONSTRAINT; Schema: ZUMAR_MAT; Owner: -
--

ALTER TABLE ONLY "ZUMAR_MAT"."NOTA_ENTRADA_CUSTO"
    ADD CONSTRAINT "NOTA_ENTRADA_CUSTO_pkey" PRIMARY KEY ("ID_NOTA_ENTRADA_CUSTO");


--
-- Name: NOTA_ENTRADA NOTA_ENTRADA_pkey; Type: CONSTRAINT; Schema: ZUMAR_MAT; Owner: -
--

ALTER TABLE ONLY "ZUMAR_MAT"."NOTA_ENTRADA"
    ADD CONSTRAINT "NOTA_ENTRADA_pkey" PRIMARY KEY ("SEQUENCIAL_NOTA_ENTRADA");


--
-- Name: NOTA_SAIDA NOTA_SAIDA_pkey; Type: CONSTRAINT; Schema: ZUMAR_MAT; Owner: -
--

ALTER TABLE ONLY "ZUMAR_MAT"."NOTA_SAIDA"
    ADD CONSTRAINT "NOTA_SAIDA_pkey" PRIMARY KEY ("SEQUENCIAL_NOTA_SAIDA");


--
-- Name: ORDEM_COMPRA_ENTREGUE ORDEM_COMPRA_ENTREGUE_pkey; Type: CONSTRAINT; Schema: ZUMAR_MAT; Owner: -
--

ALTER TABLE ONLY "ZUMAR_MAT"."ORDEM_COMPRA_ENTREGUE"
    ADD CONSTRAINT "ORDEM_COMPRA_ENTREGUE_pkey" PRIMARY KEY ("ID_ORDEM_COMPRA_ENTREGUE");


--
-- Name: VENCIMENTOS_NOTA VENCIMENTOS_NOTA_pkey; Type: CONSTRAINT; Schema: ZUMAR_MAT; Owner: -
--

ALTER TABLE ONLY "ZUMAR_MAT"."VENCIMENTOS_NOTA"
    ADD CONSTRAINT "VENCIMENTOS_NOTA_pkey" PRIMARY KEY ("ID_VENCIMENTOS_NOTA");


--
-- Name: ITEM_TABELA_PCP ITEM_TABELA_PCP_pkey; Type: CONSTRAINT; Schema: ZUMAR_PCP; Owner: -
--

ALTER TABLE ONLY "ZUMAR_PCP"."ITEM_TABELA_PCP"
    ADD CONSTRAINT "ITEM_TABELA_PCP_pkey" PRIMARY KEY ("ID_ITEM_TABELA_PCP");


--
-- Name: LOTE_ENTRADA LOTE_ENTRADA_pkey; Type: CONSTRAINT; Schema: ZUMAR_PCP; Owner: -
--

ALTER TABLE ONLY "ZUMAR_PCP"."LOTE_ENTRADA"
    ADD CONSTRAINT "LOTE_ENTRADA_pkey" PRIMARY KEY ("ID_LOTE_ENTRADA");


--
-- Name: ACERTO_FORMA_PAGAMENTO ACERTO_FORMA_PAGAMENTO_pkey; Type: CONSTRAINT; Schema: ZUMAR_PEC; Owner: -
--

ALTER TABLE ONLY "ZUMAR_PEC"."ACERTO_FORMA_PAGAMENTO"
    ADD CONSTRAINT "ACERTO_FORMA_PAGAMENTO_pkey" PRIMARY KEY ("ID_ACERTO_FORMA_PAGAMENTO");


--
-- Name: ACERTO_NOTA_FISCAL ACERTO_NOTA_FISCAL_pkey; Type: CONSTRAINT; Schema: ZUMAR_PEC; Owner: -
--

ALTER TABLE ONLY "ZUMAR_PEC"."ACERTO_NOTA_FISCAL"
    ADD CONSTRAINT "ACERTO_NOTA_FISCAL_pkey" PRIMARY KEY ("ID_ACERTO_NOTA_FISCAL");


--
-- Name: ACERTO ACERTO_pkey; Type: CONSTRAINT; Schema: ZUMAR_PEC; Owner: -
--

ALTER TABLE ONLY "ZUMAR_PEC"."ACERTO"
    ADD CONSTRAINT "ACERTO_pkey" PRIMARY KEY ("ID_ACERTO");


--
-- Name: FUNCIONARIO FUNCIONARIO_pkey; Type: CONSTRAINT; Schema: ZUMAR_RH; Owner: -
--

ALTER TABLE ONLY "ZUMAR_RH"."FUNCIONARIO"
    ADD CONSTRAINT "FUNCIONARIO_pkey" PRIMARY KEY ("CODIGO_FUNCIONARIO");


--
-- Name: PARAMETRO_PAGAMENTO_INSS PARAMETRO_PAGAMENTO_INSS_pkey; Type: CONSTRAINT; Schema: ZUMAR_RH; Owner: -
--

ALTER TABLE ONLY "ZUMAR_RH"."PARAMETRO_PAGAMENTO_INSS"
    ADD CONSTRAINT "PARAMETRO_PAGAMENTO_INSS_pkey" PRIMARY KEY ("ID_PARAMETRO_PAGAMENTO_INSS");


--
-- Name: ADIANTAMENTO_VIAGEM ADIANTAMENTO_VIAGEM_pkey; Type: CONSTRAINT; Schema: ZUMAR_VEN; Owner: -
--

ALTER TABLE ONLY "ZUMAR_VEN"."ADIANTAMENTO_VIAGEM"
    ADD CONSTRAINT "ADIANTAMENTO_VIAGEM_pkey" PRIMARY KEY ("ID_ADIANTAMENTO_VIAGEM");


--
-- Name: BOLETIM_OCORRENCIA_DEV BOLETIM_OCORRENCIA_DEV_pkey; Type: CONSTRAINT; Schema: ZUMAR_VEN; Owner: -
--

ALTER TABLE ONLY "ZUMAR_VEN"."BOLETIM_OCORRENCIA_DEV"
    ADD CONSTRAINT "BOLETIM_OCORRENCIA_DEV_pkey" PRIMARY KEY ("ID_BOLETIM_OCORRENCIA_DEV");


--
-- Name: BOLETIM_PEDIDO_REFATURADO BOLETIM_PEDIDO_REFATURADO_pkey; Type: CONSTRAINT; Schema: ZUMAR_VEN; Owner: -
--

ALTER TABLE ONLY "ZUMAR_VEN"."BOLETIM_PEDIDO_REFATURADO"
    ADD CONSTRAINT "BOLETIM_PEDIDO_REFATURADO_pkey" PRIMARY KEY ("ID_BOLETIM_PEDIDO_REFATURADO");


--
-- Name: CONTAINER_PRODUTO CONTAINER_PRODUTO_pkey; Type: CONSTRAINT; Schema: ZUMAR_VEN; Owner: -
--

ALTER TABLE ONLY "ZUMAR_VEN"."CONTAINER_PRODUTO"
    ADD CONSTRAINT "CONTAINER_PRODUTO_pkey" PRIMARY KEY ("ID_CONTAINER_PRODUTO");


--
-- Name: CONTAINER CONTAINER_pkey; Type: CONSTRAINT; Schema: ZUMAR_VEN; Owner: -
--

ALTER TABLE ONLY "ZUMAR_VEN"."CONTAINER"
    ADD CONSTRAINT "CONTAINER_pkey" PRIMARY KEY ("ID_CONTAINER");


--
-- Name: ENTIDADE ENTIDADE_pkey; Type: CONSTRAINT; Schema: ZUMAR_VEN; Owner: -
--

ALTER TABLE ONLY "ZUMAR_VEN"."ENTIDADE"
    ADD CONSTRAINT "ENTIDADE_pkey" PRIMARY KEY ("ID_ENTIDADE");


--
-- Name: INVOICE INVOICE_pkey; Type: CONSTRAINT; Schema: ZUMAR_VEN; Owner: -
--

ALTER TABLE ONLY "ZUMAR_VEN"."INVOICE"
    ADD CONSTRAINT "INVOICE_pkey" PRIMARY KEY ("ID_INVOICE");


--
-- Name: ITEM_PEDIDO_LOTE ITEM_PEDIDO_LOTE_pkey; Type: CONSTRAINT; Schema: ZUMAR_VEN; Owner: -
--

ALTER TABLE ONLY "ZUMAR_VEN"."ITEM_PEDIDO_LOTE"
    ADD CONSTRAINT "ITEM_PEDIDO_LOTE_pkey" PRIMARY KEY ("ID_ITEM_PEDIDO_LOTE");


--
-- Name: ITEM_PEDIDO ITEM_PEDIDO_pkey; Type: CONSTRAINT; Schema: ZUMAR_VEN; Owner: -
--

ALTER TABLE ONLY "ZUMAR_VEN"."ITEM_PEDIDO"
    ADD CONSTRAINT "ITEM_PEDIDO_pkey" PRIMARY KEY ("SEQUENCIAL_ITEM_PEDIDO");


--
-- Name: ORDEM_VENDA ORDEM_VENDA_pkey; Type: CONSTRAINT; Schema: ZUMAR_VEN; Owner: -
--

ALTER TABLE ONLY "ZUMAR_VEN"."ORDEM_VENDA"
    ADD CONSTRAINT "ORDEM_VENDA_pkey" PRIMARY KEY ("ID_ORDEM_VENDA");


--
-- Name: PARAMETRO_CERTIFICADO PARAMETRO_CERTIFICADO_pkey; Type: CONSTRAINT; Schema: ZUMAR_VEN; Owner: -
--

ALTER TABLE ONLY "ZUMAR_VEN"."PARAMETRO_CERTIFICADO"
    ADD CONSTRAINT "PARAMETRO_CERTIFICADO_pkey" PRIMARY KEY ("CODIGO_EMPRESA");


--
-- Name: PEDIDO PEDIDO_pkey; Type: CONSTRAINT; Schema: ZUMAR_VEN; Owner: -
--

ALTER TABLE ONLY "ZUMAR_VEN"."PEDIDO"
    ADD CONSTRAINT "PEDIDO_pkey" PRIMARY KEY ("SEQUENCIAL_PEDIDO");


--
-- Name: PRODUTO PRODUTO_pkey; Type: CONSTRAINT; Schema: ZUMAR_VEN; Owner: -
--

ALTER TABLE ONLY "ZUMAR_VEN"."PRODUTO"
    ADD CONSTRAINT "PRODUTO_pkey" PRIMARY KEY ("SEQUENCIAL_PRODUTO");


--
-- Name: ROMANEIO ROMANEIO_pkey; Type: CONSTRAINT; Schema: ZUMAR_VEN; Owner: -
--

ALTER TABLE ONLY "ZUMAR_VEN"."ROMANEIO"
    ADD CONSTRAINT "ROMANEIO_pkey" PRIMARY KEY ("SEQUENCIAL_ROMANEIO");


--
-- Name: CONFIG_BOLETO_ID_TIPO_CODBAR_idx; Type: INDEX; Schema: ZUMAR_FIN; Owner: -
--

CREATE INDEX "CONFIG_BOLETO_ID_TIPO_CODBAR_idx" ON "ZUMAR_FIN"."CONFIG_BOLETO" USING btree ("ID_TIPO_CODBAR");


--
-- Name: CONTRATO_CAMBIO_MOVIMENTO_ID_CONTRATO_CAMBIO_idx; Type: INDEX; Schema: ZUMAR_FIN; Owner: -
--

CREATE INDEX "CONTRATO_CAMBIO_MOVIMENTO_ID_CONTRATO_CAMBIO_idx" ON "ZUMAR_FIN"."CONTRATO_CAMBIO_MOVIMENTO" USING btree ("ID_CONTRATO_CAMBIO");


--
-- Name: CONTRATO_CAMBIO_SEQUENCIAL_TITULO_PAGAR_idx; Type: INDEX; Schema: ZUMAR_FIN; Owner: -
--

CREATE INDEX "CONTRATO_CAMBIO_SEQUENCIAL_TITULO_PAGAR_idx" ON "ZUMAR_FIN"."CONTRATO_CAMBIO" USING btree ("SEQUENCIAL_TITULO_PAGAR");


--
-- Name: CUSTO_TITULO_PAGAR_SEQUENCIAL_TITULO_PAGAR_idx; Type: INDEX; Schema: ZUMAR_FIN; Owner: -
--

CREATE INDEX "CUSTO_TITULO_PAGAR_SEQUENCIAL_TITULO_PAGAR_idx" ON "ZUMAR_FIN"."CUSTO_TITULO_PAGAR" USING btree ("SEQUENCIAL_TITULO_PAGAR");


--
-- Name: ESPECIE_TITULO_USUARIO_ID_ESPECIE_TITULO_idx; Type: INDEX; Schema: ZUMAR_FIN; Owner: -
--

CREATE INDEX "ESPECIE_TITULO_USUARIO_ID_ESPECIE_TITULO_idx" ON "ZUMAR_FIN"."ESPECIE_TITULO_USUARIO" USING btree ("ID_ESPECIE_TITULO");


--
-- Name: ITEM_CONVERSAO_PAGAR_SEQUENCIAL_TITULO_DESTINO_idx; Type: INDEX; Schema: ZUMAR_FIN; Owner: -
--

CREATE INDEX "ITEM_CONVERSAO_PAGAR_SEQUENCIAL_TITULO_DESTINO_idx" ON "ZUMAR_FIN"."ITEM_CONVERSAO_PAGAR" USING btree ("SEQUENCIAL_TITULO_DESTINO");


--
-- Name: ITEM_CONVERSAO_PAGAR_SEQUENCIAL_TITULO_ORIGEM_idx; Type: INDEX; Schema: ZUMAR_FIN; Owner: -
--

CREATE INDEX "ITEM_CONVERSAO_PAGAR_SEQUENCIAL_TITULO_ORIGEM_idx" ON "ZUMAR_FIN"."ITEM_CONVERSAO_PAGAR" USING btree ("SEQUENCIAL_TITULO_ORIGEM");


--
-- Name: ITEM_PAGAMENTO_ELETRONICO_SEQUENCIAL_TITULO_PAGAR_idx; Type: INDEX; Schema: ZUMAR_FIN; Owner: -
--

CREATE INDEX "ITEM_PAGAMENTO_ELETRONICO_SEQUENCIAL_TITULO_PAGAR_idx" ON "ZUMAR_FIN"."ITEM_PAGAMENTO_ELETRONICO" USING btree ("SEQUENCIAL_TITULO_PAGAR");


--
-- Name: MOVIMENTO_CONTRATO_CAMBIO_ID_CONTRATO_CAMBIO_idx; Type: INDEX; Schema: ZUMAR_FIN; Owner: -
--

CREATE INDEX "MOVIMENTO_CONTRATO_CAMBIO_ID_CONTRATO_CAMBIO_idx" ON "ZUMAR_FIN"."MOVIMENTO_CONTRATO_CAMBIO" USING btree ("ID_CONTRATO_CAMBIO");


--
-- Name: ORDEM_PAGAMENTO_ITEM_ID_ORDEM_PAGAMENTO_idx; Type: INDEX; Schema: ZUMAR_FIN; Owner: -
--

CREATE INDEX "ORDEM_PAGAMENTO_ITEM_ID_ORDEM_PAGAMENTO_idx" ON "ZUMAR_FIN"."ORDEM_PAGAMENTO_ITEM" USING btree ("ID_ORDEM_PAGAMENTO");


--
-- Name: PAGAMENTO_TITULO_SEQUENCIAL_TITULO_PAGAR_idx; Type: INDEX; Schema: ZUMAR_FIN; Owner: -
--

CREATE INDEX "PAGAMENTO_TITULO_SEQUENCIAL_TITULO_PAGAR_idx" ON "ZUMAR_FIN"."PAGAMENTO_TITULO" USING btree ("SEQUENCIAL_TITULO_PAGAR");


--
-- Name: TITULO_PAGAR_APROVACAO_SEQUENCIAL_TITULO_PAGAR_idx; Type: INDEX; Schema: ZUMAR_FIN; Owner: -
--

CREATE INDEX "TITULO_PAGAR_APROVACAO_SEQUENCIAL_TITULO_PAGAR_idx" ON "ZUMAR_FIN"."TITULO_PAGAR_APROVACAO" USING btree ("SEQUENCIAL_TITULO_PAGAR");


--
-- Name: TITULO_PAGAR_CODIGO_FORNECEDOR_idx; Type: INDEX; Schema: ZUMAR_FIN; Owner: -
--

CREATE INDEX "TITULO_PAGAR_CODIGO_FORNECEDOR_idx" ON "ZUMAR_FIN"."TITULO_PAGAR" USING btree ("CODIGO_FORNECEDOR");


--
-- Name: TITULO_PAGAR_ID_CONTRATO_CAMBIO_idx; Type: INDEX; Schema: ZUMAR_FIN; Owner: -
--

CREATE INDEX "TITULO_PAGAR_ID_CONTRATO_CAMBIO_idx" ON "ZUMAR_FIN"."TITULO_PAGAR" USING btree ("ID_CONTRATO_CAMBIO");


--
-- Name: TITULO_PAGAR_MODALIDADE_SEQUENCIAL_TITULO_PAGAR_idx; Type: INDEX; Schema: ZUMAR_FIN; Owner: -
--

CREATE INDEX "TITULO_PAGAR_MODALIDADE_SEQUENCIAL_TITULO_PAGAR_idx" ON "ZUMAR_FIN"."TITULO_PAGAR_MODALIDADE" USING btree ("SEQUENCIAL_TITULO_PAGAR");


--
-- Name: VENCIMENTOS_NOTA_SEQUENCIAL_TITULO_PAGAR_idx; Type: INDEX; Schema: ZUMAR_MAT; Owner: -
--

CREATE INDEX "VENCIMENTOS_NOTA_SEQUENCIAL_TITULO_PAGAR_idx" ON "ZUMAR_MAT"."VENCIMENTOS_NOTA" USING btree ("SEQUENCIAL_TITULO_PAGAR");


--
-- Name: LOTE_ENTRADA_ID_ITEM_PEDIDO_LOTE_idx; Type: INDEX; Schema: ZUMAR_PCP; Owner: -
--

CREATE INDEX "LOTE_ENTRADA_ID_ITEM_PEDIDO_LOTE_idx" ON "ZUMAR_PCP"."LOTE_ENTRADA" USING btree ("ID_ITEM_PEDIDO_LOTE");


--
-- Name: ITEM_PEDIDO_LOTE_SEQUENCIAL_ITEM_PEDIDO_idx; Type: INDEX; Schema: ZUMAR_VEN; Owner: -
--

CREATE INDEX "ITEM_PEDIDO_LOTE_SEQUENCIAL_ITEM_PEDIDO_idx" ON "ZUMAR_VEN"."ITEM_PEDIDO_LOTE" USING btree ("SEQUENCIAL_ITEM_PEDIDO");


--
-- Name: ITEM_PEDIDO_SEQUENCIAL_PEDIDO_SEQUENCIAL_PRODUTO_idx; Type: INDEX; Schema: ZUMAR_VEN; Owner: -
--

CREATE INDEX "ITEM_PEDIDO_SEQUENCIAL_PEDIDO_SEQUENCIAL_PRODUTO_idx" ON "ZUMAR_VEN"."ITEM_PEDIDO" USING btree ("SEQUENCIAL_PEDIDO", "SEQUENCIAL_PRODUTO");


--
-- Name: ITEM_SAIDA_PRODUTO_SEQUENCIAL_NOTA_SAIDA_idx; Type: INDEX; Schema: ZUMAR_VEN; Owner: -
--

CREATE INDEX "ITEM_SAIDA_PRODUTO_SEQUENCIAL_NOTA_SAIDA_idx" ON "ZUMAR_VEN"."ITEM_SAIDA_PRODUTO" USING btree ("SEQUENCIAL_NOTA_SAIDA");


--
-- Name: CLAUSULA_IN_SESSAO_CHAVE; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX "CLAUSULA_IN_SESSAO_CHAVE" ON public."CLAUSULA_IN_SESSAO" USING btree ("SESSAO", "CHAVE");


--
-- Name: ESTORNO_PAGAMENTO CARIMBO_CRIACAO; Type: TRIGGER; Schema: ZUMAR_FIN; Owner: -
--

CREATE TRIGGER "CARIMBO_CRIACAO" BEFORE INSERT ON "ZUMAR_FIN"."ESTORNO_PAGAMENTO" FOR EACH ROW EXECUTE FUNCTION public."CARIMBO_CRIACAO"();


--
-- Name: HISTORICO_CANCELAMENTO_LIQUIDA CARIMBO_CRIACAO; Type: TRIGGER; Schema: ZUMAR_FIN; Owner: -
--

CREATE TRIGGER "CARIMBO_CRIACAO" BEFORE INSERT ON "ZUMAR_FIN"."HISTORICO_CANCELAMENTO_LIQUIDA" FOR EACH ROW EXECUTE FUNCTION public."CARIMBO_CRIACAO"();


--
-- Name: HISTORICO_OCORRENCIA CARIMBO_CRIACAO; Type: TRIGGER; Schema: ZUMAR_FIN; Owner: -
--

CREATE TRIGGER "CARIMBO_CRIACAO" BEFORE INSERT ON "ZUMAR_FIN"."HISTORICO_OCORRENCIA" FOR EACH ROW EXECUTE FUNCTION public."CARIMBO_CRIACAO"();


--
-- Name: MOVIMENTO_BANCARIO CARIMBO_CRIACAO; Type: TRIGGER; Schema: ZUMAR_FIN; Owner: -
--

CREATE TRIGGER "CARIMBO_CRIACAO" BEFORE INSERT ON "ZUMAR_FIN"."MOVIMENTO_BANCARIO" FOR EACH ROW EXECUTE FUNCTION public."CARIMBO_CRIACAO"();


--
-- Name: MOVIMENTO_CONTRATO_CAMBIO CARIMBO_CRIACAO; Type: TRIGGER; Schema: ZUMAR_FIN; Owner: -
--

CREATE TRIGGER "CARIMBO_CRIACAO" BEFORE INSERT ON "ZUMAR_FIN"."MOVIMENTO_CONTRATO_CAMBIO" FOR EACH ROW EXECUTE FUNCTION public."CARIMBO_CRIACAO"();


--
-- Name: PAGAMENTO_FATURA CARIMBO_CRIACAO; Type: TRIGGER; Schema: ZUMAR_FIN; Owner: -
--

CREATE TRIGGER "CARIMBO_CRIACAO" BEFORE INSERT ON "ZUMAR_FIN"."PAGAMENTO_FATURA" FOR EACH ROW EXECUTE FUNCTION public."CARIMBO_CRIACAO"();


--
-- Name: PAGAMENTO_TITULO CARIMBO_CRIACAO; Type: TRIGGER; Schema: ZUMAR_FIN; Owner: -
--

CREATE TRIGGER "CARIMBO_CRIACAO" BEFORE INSERT ON "ZUMAR_FIN"."PAGAMENTO_TITULO" FOR EACH ROW EXECUTE FUNCTION public."CARIMBO_CRIACAO"();


--
-- Name: TITULO_PAGAR CARIMBO_CRIACAO; Type: TRIGGER; Schema: ZUMAR_FIN; Owner: -
--

CREATE TRIGGER "CARIMBO_CRIACAO" BEFORE INSERT ON "ZUMAR_FIN"."TITULO_PAGAR" FOR EACH ROW EXECUTE FUNCTION public."CARIMBO_CRIACAO"();


--
-- Name: HISTORICO_OCORRENCIA HISTORICO_OCORRENCIA_VENCIMENTO; Type: TRIGGER; Schema: ZUMAR_FIN; Owner: -
--

CREATE TRIGGER "HISTORICO_OCORRENCIA_VENCIMENTO" AFTER INSERT ON "ZUMAR_FIN"."HISTORICO_OCORRENCIA" FOR EACH ROW EXECUTE FUNCTION "ZUMAR_FIN"."HISTORICO_OCORRENCIA_VENCIMENTO"();


--
-- Name: PAGAMENTO_FATURA_WF CARIMBO_CRIACAO; Type: TRIGGER; Schema: ZUMAR_GER; Owner: -
--

CREATE TRIGGER "CARIMBO_CRIACAO" BEFORE INSERT ON "ZUMAR_GER"."PAGAMENTO_FATURA_WF" FOR EACH ROW EXECUTE FUNCTION public."CARIMBO_CRIACAO"();


--
-- Name: CLAUSULA_IN_SESSAO LIMPA_CLAUSULA_IN; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER "LIMPA_CLAUSULA_IN" AFTER INSERT ON public."CLAUSULA_IN_SESSAO" FOR EACH STATEMENT EXECUTE FUNCTION public."LIMPA_CLAUSULA_IN"();


--
-- PostgreSQL database dump complete
--


