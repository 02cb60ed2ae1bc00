-- The species code of a species key.
CREATE OR REPLACE FUNCTION "ZUMAR_FIN"."ESPECIE"(p_especie numeric) RETURNS text
LANGUAGE plpgsql STABLE AS $$
DECLARE
  codigo text;
BEGIN
  SELECT "CODIGO_ESPECIE" INTO codigo FROM "ZUMAR_FIN"."ESPECIE_TITULO"
   WHERE "SEQUENCIAL_ESPECIE_TITULO" = p_especie;
  RETURN NULLIF(codigo, '');
END $$;
