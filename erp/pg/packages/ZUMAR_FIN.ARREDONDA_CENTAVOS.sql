-- The rounding of the system's money, shared by the financial packages: half
-- to even to cents. A value within a millionth of a cent of a half is read as
-- that half, as the embedded routines read binary noise.
-- One expression after the cents, and no call at all for NULL (STRICT): the
-- payable list rounds several values of every row it shows. As a SQL function
-- the server would inline it only where its argument is cheap, and run it
-- several times slower where the list nests one rounding in another.
CREATE OR REPLACE FUNCTION "ZUMAR_FIN"."ARREDONDA_CENTAVOS"(valor numeric) RETURNS numeric
LANGUAGE plpgsql IMMUTABLE STRICT AS $$
DECLARE
  centavos numeric := round(valor * 100, 6);
BEGIN
  RETURN trim_scale(CASE WHEN abs(centavos - trunc(centavos)) = 0.5 THEN 2 * round(centavos / 2)
                         ELSE round(centavos) END / 100);
END $$;
