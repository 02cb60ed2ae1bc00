-- ZUMAR.FORMATA_CNPJ(documento): the digits of the document in the mask
-- 99.999.999/9999-99, left-padded with zeros (a number loses its leading
-- zeros); a document without digits or with more than 14 comes back as it was.
-- The mask is filled by ZUMAR.FORMATA_DOCUMENTO, shared with FORMATA_CPF.

CREATE OR REPLACE FUNCTION "ZUMAR"."FORMATA_CNPJ"(p_documento text) RETURNS text
LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
  RETURN "ZUMAR"."FORMATA_DOCUMENTO"(p_documento, '99.999.999/9999-99');
END $$;

CREATE OR REPLACE FUNCTION "ZUMAR"."FORMATA_CNPJ"(p_documento numeric) RETURNS text
LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
  RETURN "ZUMAR"."FORMATA_CNPJ"(trunc(p_documento)::text);
END $$;
