-- The rate of an index on a day: the national currency is worth 1; any other
-- index takes its rate of that day or, without one, its last rate before it.
-- No rate at all gives NULL. The time of the day does not count.
CREATE OR REPLACE FUNCTION "ZUMAR_FIN"."VALOR_INDICE"(p_indice numeric, p_data timestamp)
RETURNS numeric LANGUAGE plpgsql STABLE AS $$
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

-- An index code kept in a text column (the financial product's index in
-- ZUMAR_FIN.PARAMETROS), which Oracle converts to the number.
CREATE OR REPLACE FUNCTION "ZUMAR_FIN"."VALOR_INDICE"(p_indice text, p_data timestamp)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT "ZUMAR_FIN"."VALOR_INDICE"(ora_to_number(p_indice), p_data) $$;
