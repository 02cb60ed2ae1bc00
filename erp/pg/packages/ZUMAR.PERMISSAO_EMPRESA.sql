-- ZUMAR.PERMISSAO_EMPRESA(empresa): 1 when the company is one of the connected
-- user's permitted companies, else 0 (also for NULL).

CREATE OR REPLACE FUNCTION "ZUMAR"."PERMISSAO_EMPRESA"(p_empresa numeric) RETURNS numeric
LANGUAGE plpgsql STABLE AS $$
BEGIN
  IF EXISTS (SELECT 1 FROM "ZUMAR"."EMPRESAS_PERMITIDAS" WHERE "CODIGO_EMPRESA" = p_empresa) THEN
    RETURN 1;
  END IF;
  RETURN 0;
END $$;
