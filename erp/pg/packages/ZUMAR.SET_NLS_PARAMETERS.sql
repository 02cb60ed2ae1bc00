-- ZUMAR.SET_NLS_PARAMETERS: formats of dates and numbers are the client's
-- business here (the dialect's TO_CHAR and TO_DATE take them from the call);
-- the call only has to succeed.

CREATE OR REPLACE FUNCTION "ZUMAR"."SET_NLS_PARAMETERS"() RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
END $$;
