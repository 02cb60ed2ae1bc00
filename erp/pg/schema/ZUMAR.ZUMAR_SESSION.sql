-- The hand-over from the host to the library belongs to the session that
-- writes it: the host writes its connection's settings (server, user,
-- language, company) and the library, on the same connection, reads and
-- deletes them. Two workstations opening at the same moment must never read
-- each other's, and a read-only connection (a standby serving the lists)
-- must hand over too, where no table may be written. The rows are therefore
-- a setting of the session, "zumar.zumar_session" (a JSON array of rows),
-- and "ZUMAR"."ZUMAR_SESSION" is the view that reads them. The dialect sends
-- the statements that insert into and delete from the view to the two
-- functions below, so the statements of the host and the library stay as
-- they are written.

DROP TABLE "ZUMAR"."ZUMAR_SESSION";

CREATE VIEW "ZUMAR"."ZUMAR_SESSION" AS
  SELECT r."C_VALUE"::varchar(4000) AS "C_VALUE", r."NAME"::varchar(60) AS "NAME",
         r."N_VALUE"::numeric AS "N_VALUE"
    FROM jsonb_to_recordset(coalesce(nullif(current_setting('zumar.zumar_session', true), ''),
                                     '[]')::jsonb)
         AS r("C_VALUE" text, "NAME" text, "N_VALUE" numeric);

-- One row more for the session; 1, the rows inserted.
CREATE OR REPLACE FUNCTION public."ZUMAR_SESSION_INSERE"(nome text, valor text, numero numeric)
RETURNS integer LANGUAGE plpgsql VOLATILE AS $$
BEGIN
  PERFORM set_config('zumar.zumar_session',
    (coalesce(nullif(current_setting('zumar.zumar_session', true), ''), '[]')::jsonb
       || jsonb_build_array(jsonb_build_object('NAME', nome, 'C_VALUE', valor,
                                               'N_VALUE', numero)))::text,
    false);
  RETURN 1;
END
$$;

-- The session's rows of these names go; the rows removed.
CREATE OR REPLACE FUNCTION public."ZUMAR_SESSION_EXCLUI"(nomes text[])
RETURNS integer LANGUAGE plpgsql VOLATILE AS $$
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
