-- ZUMAR.FORMATA_CNPJ(documento): the digits of the document in the mask
-- 99.999.999/9999-99, left-padded with zeros (a number loses its leading
-- zeros); a document without digits or with more than 14 comes back as it was.

CREATE OR REPLACE FUNCTION "ZUMAR"."FORMATA_CNPJ"(p_documento text) RETURNS text
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  v_digitos text := regexp_replace(p_documento, '[^0-9]', '', 'g');
BEGIN
  IF v_digitos = '' OR length(v_digitos) > 14 THEN
    RETURN p_documento;
  END IF;
  RETURN regexp_replace(lpad(v_digitos, 14, '0'), '^(\d{2})(\d{3})(\d{3})(\d{4})(\d{2})$',
                        '\1.\2.\3/\4-\5');
END $$;

CREATE OR REPLACE FUNCTION "ZUMAR"."FORMATA_CNPJ"(p_documento numeric) RETURNS text
LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
  RETURN "ZUMAR"."FORMATA_CNPJ"(trunc(p_documento)::text);
END $$;
