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

-- The connected user's mark in one column of the rights table (NO_INSERT,
-- NO_UPDATE or NO_DELETE), this package's own for the three getters below. A
-- user without a row, or without a value in the column, has the right (0).
CREATE OR REPLACE FUNCTION "ZUMAR"."PKG_ZUMAR__SEM_DIREITO"(p_coluna text) RETURNS numeric
LANGUAGE plpgsql STABLE AS $$
BEGIN
  RETURN COALESCE((SELECT CASE p_coluna
                            WHEN 'NO_INSERT' THEN "NO_INSERT"
                            WHEN 'NO_UPDATE' THEN "NO_UPDATE"
                            WHEN 'NO_DELETE' THEN "NO_DELETE" END
                     FROM "ZUMAR"."DIREITO_USUARIO"
                    WHERE UPPER("USUARIO") = UPPER("ZUMAR"."USUARIO_SESSAO"()) LIMIT 1), 0);
END $$;

CREATE OR REPLACE FUNCTION "ZUMAR"."PKG_ZUMAR__GET_NO_INSERT"() RETURNS numeric
LANGUAGE plpgsql STABLE AS $$
BEGIN
  RETURN "ZUMAR"."PKG_ZUMAR__SEM_DIREITO"('NO_INSERT');
END $$;

CREATE OR REPLACE FUNCTION "ZUMAR"."PKG_ZUMAR__GET_NO_UPDATE"() RETURNS numeric
LANGUAGE plpgsql STABLE AS $$
BEGIN
  RETURN "ZUMAR"."PKG_ZUMAR__SEM_DIREITO"('NO_UPDATE');
END $$;

CREATE OR REPLACE FUNCTION "ZUMAR"."PKG_ZUMAR__GET_NO_DELETE"() RETURNS numeric
LANGUAGE plpgsql STABLE AS $$
BEGIN
  RETURN "ZUMAR"."PKG_ZUMAR__SEM_DIREITO"('NO_DELETE');
END $$;
