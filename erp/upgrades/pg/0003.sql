-- Version 3: a workstation's IN-list rows on the server are keyed by the mark its
-- session left on its server process too, so a session that takes over a
-- process behind a pooler reads none of the rows the session before it left.
CREATE OR REPLACE FUNCTION public."SESSAO_CLAUSULA_IN"() RETURNS text
LANGUAGE plpgsql STABLE AS $$
DECLARE
  sessao text := current_setting('zumar.sessao_clausula_in', true);
BEGIN
  IF sessao IS NULL OR sessao = '' THEN
    SELECT pg_backend_pid()::text || '@' || extract(epoch FROM backend_start)::text
           || coalesce('@' || nullif(current_setting('zumar.marca_sessao', true), ''), '')
      INTO sessao FROM pg_stat_activity WHERE pid = pg_backend_pid();
    PERFORM set_config('zumar.sessao_clausula_in', sessao, false);
  END IF;
  RETURN sessao;
END
$$;

-- Version 3: what settled a payable besides its own payments (invoices,
-- advances and reversals) is found by the title's key.
CREATE INDEX ON "ZUMAR_FIN"."PAGAMENTO_FATURA" ("SEQUENCIAL_TITULO_PAGAR");
CREATE INDEX ON "ZUMAR_FIN"."PAGAMENTO_TIT_COM_ADIANTAMENTO" ("SEQUENCIAL_TITULO_PAGAR");
CREATE INDEX ON "ZUMAR_FIN"."ESTORNO_PAGAMENTO_TITULO" ("SEQUENCIAL_TITULO_PAGAR");
