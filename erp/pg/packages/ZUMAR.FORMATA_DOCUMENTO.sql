-- ZUMAR.FORMATA_DOCUMENTO(documento, mascara): the mask filler shared by
-- FORMATA_CNPJ and FORMATA_CPF (not a routine of the ERP's own). Every 9 of the
-- mask takes the next digit of the document, left-padded with zeros; a document
-- without digits or with more digits than the mask has places comes back as it
-- was.

CREATE OR REPLACE FUNCTION "ZUMAR"."FORMATA_DOCUMENTO"(p_documento text, p_mascara text)
RETURNS text LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  v_digitos text := regexp_replace(p_documento, '[^0-9]', '', 'g');
  v_lugares integer := length(p_mascara) - length(replace(p_mascara, '9', ''));
  v_resultado text := '';
  v_proximo integer := 1;
  v_caractere text;
BEGIN
  IF v_digitos = '' OR length(v_digitos) > v_lugares THEN
    RETURN p_documento;
  END IF;
  v_digitos := lpad(v_digitos, v_lugares, '0');
  FOREACH v_caractere IN ARRAY regexp_split_to_array(p_mascara, '') LOOP
    IF v_caractere = '9' THEN
      v_resultado := v_resultado || substr(v_digitos, v_proximo, 1);
      v_proximo := v_proximo + 1;
    ELSE
      v_resultado := v_resultado || v_caractere;
    END IF;
  END LOOP;
  RETURN v_resultado;
END $$;
