-- The hand-over from the host to the library belongs to the session that
-- writes it: the host writes its connection's settings (server, user,
-- language, company) and the library, on the same connection, reads and
-- deletes them. Two workstations opening at the same moment must never read
-- each other's. As with "ZUMAR"."CLAUSULA_IN", the rows live in one table
-- under the session that wrote them and "ZUMAR"."ZUMAR_SESSION" is the view of
-- the current session's rows, through which the statements of the host and
-- the library read, insert and delete unchanged.

DROP TABLE "ZUMAR"."ZUMAR_SESSION";

CREATE TABLE public."ZUMAR_SESSION_SESSAO" (
  "SESSAO" text NOT NULL DEFAULT public."SESSAO_CLAUSULA_IN"(),
  "C_VALUE" varchar(4000),
  "NAME" varchar(60),
  "N_VALUE" numeric
);
CREATE INDEX "ZUMAR_SESSION_SESSAO_SESSAO" ON public."ZUMAR_SESSION_SESSAO" ("SESSAO");

CREATE VIEW "ZUMAR"."ZUMAR_SESSION" AS
  SELECT "C_VALUE", "NAME", "N_VALUE"
    FROM public."ZUMAR_SESSION_SESSAO"
   WHERE "SESSAO" = public."SESSAO_CLAUSULA_IN"();

-- Rows a session wrote and never read (its host stopped before the library
-- started) go with the next session's first hand-over: a session clears them
-- once, not at each of its rows.
CREATE OR REPLACE FUNCTION public."LIMPA_ZUMAR_SESSION"() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  IF current_setting('zumar.sessoes_encerradas_limpas', true) IS DISTINCT FROM 'S' THEN
    DELETE FROM public."ZUMAR_SESSION_SESSAO"
     WHERE split_part("SESSAO", '@', 1)::integer NOT IN (SELECT pid FROM pg_stat_activity);
    PERFORM set_config('zumar.sessoes_encerradas_limpas', 'S', false);
  END IF;
  RETURN NULL;
END
$$;
CREATE TRIGGER "LIMPA_ZUMAR_SESSION" AFTER INSERT ON public."ZUMAR_SESSION_SESSAO"
  FOR EACH STATEMENT EXECUTE FUNCTION public."LIMPA_ZUMAR_SESSION"();
