-- ZUMAR.FORMATA_RG_INSCRICAO(documento): state registrations follow a
-- different pattern in every state, so the document is shown as stored.

CREATE OR REPLACE FUNCTION "ZUMAR"."FORMATA_RG_INSCRICAO"(p_documento text) RETURNS text
LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
  RETURN p_documento;
END $$;

CREATE OR REPLACE FUNCTION "ZUMAR"."FORMATA_RG_INSCRICAO"(p_documento numeric) RETURNS text
LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
  RETURN p_documento::text;
END $$;
