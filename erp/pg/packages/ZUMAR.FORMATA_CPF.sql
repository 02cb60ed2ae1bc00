-- ZUMAR.FORMATA_CPF(documento): the digits of the document in the mask
-- 999.999.999-99, left-padded with zeros (a number loses its leading zeros);
-- a document without digits or with more than 11 comes back as it was.
-- The mask is filled by ZUMAR.FORMATA_DOCUMENTO, shared with FORMATA_CNPJ.

CREATE OR REPLACE FUNCTION "ZUMAR"."FORMATA_CPF"(p_documento text) RETURNS text
LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
  RETURN "ZUMAR"."FORMATA_DOCUMENTO"(p_documento, '999.999.999-99');
END $$;

CREATE OR REPLACE FUNCTION "ZUMAR"."FORMATA_CPF"(p_documento numeric) RETURNS text
LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
  RETURN "ZUMAR"."FORMATA_CPF"(trunc(p_documento)::text);
END $$;
