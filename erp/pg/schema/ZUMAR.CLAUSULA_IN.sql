-- The IN-list through which a screen hands a set of values to its queries
-- belongs to the session that fills it, as on the ERP's own server: two
-- workstations filling key 0 at once must never read each other's values (a
-- print station would print and stamp the other station's orders). The rows
-- live in one table under the session that wrote them, and "ZUMAR"."CLAUSULA_IN"
-- is the view of the current session's rows, through which the ERP's
-- statements read, insert and delete unchanged. The table and its functions
-- are the server's own machinery, beside the dialect's functions in public,
-- so the ERP's schemas hold what SQLite's catalogue holds.

DROP TABLE "ZUMAR"."CLAUSULA_IN";

-- The session: its server process and the moment it started (a process
-- number alone comes back for a later session), and the mark the
-- workstation's session left on the process: behind a pooler one server
-- process serves one workstation's session after another's, and the rows the
-- one before left there are not the next one's. Kept in a setting after the
-- first call (cleared when another session marks the process).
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

CREATE TABLE public."CLAUSULA_IN_SESSAO" (
  "SESSAO" text NOT NULL DEFAULT public."SESSAO_CLAUSULA_IN"(),
  "CHAVE" numeric(15),
  "NUMERO" numeric,
  "DATA" timestamp(0),
  "CARACTER" varchar(4000),
  "SITUACAO" varchar(1)
);
CREATE INDEX "CLAUSULA_IN_SESSAO_CHAVE" ON public."CLAUSULA_IN_SESSAO" ("SESSAO", "CHAVE");

CREATE VIEW "ZUMAR"."CLAUSULA_IN" AS
  SELECT "CHAVE", "NUMERO", "DATA", "CARACTER", "SITUACAO"
    FROM public."CLAUSULA_IN_SESSAO"
   WHERE "SESSAO" = public."SESSAO_CLAUSULA_IN"();

-- The rows of sessions that ended are removed by the next session's first
-- insert, so the table holds no more than the live sessions' lists.
CREATE OR REPLACE FUNCTION public."LIMPA_CLAUSULA_IN"() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  IF coalesce(current_setting('zumar.clausula_in_limpa', true), '') = '' THEN
    DELETE FROM public."CLAUSULA_IN_SESSAO"
     WHERE split_part("SESSAO", '@', 1)::integer NOT IN (SELECT pid FROM pg_stat_activity);
    PERFORM set_config('zumar.clausula_in_limpa', '1', false);
  END IF;
  RETURN NULL;
END
$$;
CREATE TRIGGER "LIMPA_CLAUSULA_IN" AFTER INSERT ON public."CLAUSULA_IN_SESSAO"
  FOR EACH STATEMENT EXECUTE FUNCTION public."LIMPA_CLAUSULA_IN"();
