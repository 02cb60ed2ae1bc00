-- The rounding of the system's money, shared by the financial packages: half
-- to even to cents. A value within a millionth of a cent of a half is read as
-- that half, as the embedded routines read binary noise.
CREATE OR REPLACE FUNCTION "ZUMAR_FIN"."ARREDONDA_CENTAVOS"(valor numeric) RETURNS numeric
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  centavos numeric := round(valor * 100, 6);
  inteiro numeric := round(centavos);
BEGIN
  IF centavos IS NULL THEN
    RETURN NULL;
  END IF;
  IF abs(centavos - trunc(centavos)) = 0.5 THEN
    inteiro := 2 * round(centavos / 2);
  END IF;
  RETURN trim_scale(inteiro / 100);
END $$;
