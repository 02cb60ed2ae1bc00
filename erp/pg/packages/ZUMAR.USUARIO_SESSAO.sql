-- ZUMAR.USUARIO_SESSAO: the connected user, for the statements and routines
-- that read a user's rows. It is the user the dialect's USER answers (the
-- session's zumar.user), as on the embedded engine.

CREATE OR REPLACE FUNCTION "ZUMAR"."USUARIO_SESSAO"() RETURNS text
LANGUAGE sql STABLE AS $$ SELECT public.ora_user() $$;
