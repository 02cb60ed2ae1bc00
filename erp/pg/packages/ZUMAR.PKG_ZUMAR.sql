-- ZUMAR.PKG_ZUMAR: the session's company and the connected user's rights.
-- The company is a setting of the session (zumar.empresa; unset or empty is
-- NULL), so each workstation keeps its own.

CREATE OR REPLACE FUNCTION "ZUMAR"."PKG_ZUMAR__GET_EMPRESA"() RETURNS numeric
LANGUAGE plpgsql STABLE AS $$
BEGIN
  RETURN NULLIF(current_setting('zumar.empresa', true), '')::numeric;
END $$;

-- The company is kept as a whole number, as the ERP's company codes are.
CREATE OR REPLACE FUNCTION "ZUMAR"."PKG_ZUMAR__SET_EMPRESA"(p_empresa numeric) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  PERFORM set_config('zumar.empresa', COALESCE(trunc(p_empresa)::text, ''), false);
END $$;

-- A user without a row, or without a value in the column, has the right (0).
CREATE OR REPLACE FUNCTION "ZUMAR"."PKG_ZUMAR__GET_NO_INSERT"() RETURNS numeric
LANGUAGE plpgsql STABLE AS $$
BEGIN
  RETURN COALESCE((SELECT "NO_INSERT" FROM "ZUMAR"."DIREITO_USUARIO"
                   WHERE UPPER("USUARIO") = UPPER("ZUMAR"."USUARIO_SESSAO"()) LIMIT 1), 0);
END $$;

CREATE OR REPLACE FUNCTION "ZUMAR"."PKG_ZUMAR__GET_NO_UPDATE"() RETURNS numeric
LANGUAGE plpgsql STABLE AS $$
BEGIN
  RETURN COALESCE((SELECT "NO_UPDATE" FROM "ZUMAR"."DIREITO_USUARIO"
                   WHERE UPPER("USUARIO") = UPPER("ZUMAR"."USUARIO_SESSAO"()) LIMIT 1), 0);
END $$;

CREATE OR REPLACE FUNCTION "ZUMAR"."PKG_ZUMAR__GET_NO_DELETE"() RETURNS numeric
LANGUAGE plpgsql STABLE AS $$
BEGIN
  RETURN COALESCE((SELECT "NO_DELETE" FROM "ZUMAR"."DIREITO_USUARIO"
                   WHERE UPPER("USUARIO") = UPPER("ZUMAR"."USUARIO_SESSAO"()) LIMIT 1), 0);
END $$;
