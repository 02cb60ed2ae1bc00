-- ZUMAR_FIS.PKG_INCONSISTENCIA_CONTABIL: the accounting inconsistencies found
-- during the current operation wait in the session (setting
-- zumar.inconsistencias: a JSON array of objects with CODIGO_EMPRESA, DATA
-- "YYYY-MM-DD HH:MM:SS", CHAVE, ESPECIE, DOCUMENTO and DESCRICAO_ERRO), each
-- workstation its own. GRAVA_INCONSISTENCIA writes the pending ones into
-- ZUMAR_FIS.INCONSISTENCIA_CONTABILIZACAO; ZERA_INCONSISTENCIA forgets them.

CREATE OR REPLACE FUNCTION "ZUMAR_FIS"."PKG_INCONSISTENCIA_CONTABIL__GRAVA_INCONSISTENCIA"()
RETURNS void LANGUAGE plpgsql AS $$
BEGIN
  INSERT INTO "ZUMAR_FIS"."INCONSISTENCIA_CONTABILIZACAO"
    ("CODIGO_EMPRESA", "DATA", "CHAVE", "ESPECIE", "DOCUMENTO", "DESCRICAO_ERRO")
  SELECT (i ->> 'CODIGO_EMPRESA')::numeric, (i ->> 'DATA')::timestamp, (i ->> 'CHAVE')::numeric,
         i ->> 'ESPECIE', i ->> 'DOCUMENTO', i ->> 'DESCRICAO_ERRO'
  FROM jsonb_array_elements(
         COALESCE(NULLIF(current_setting('zumar.inconsistencias', true), ''), '[]')::jsonb)
       WITH ORDINALITY AS pendente(i, ordem)
  ORDER BY ordem;
END $$;

CREATE OR REPLACE FUNCTION "ZUMAR_FIS"."PKG_INCONSISTENCIA_CONTABIL__ZERA_INCONSISTENCIA"()
RETURNS void LANGUAGE plpgsql AS $$
BEGIN
  PERFORM set_config('zumar.inconsistencias', '', false);
END $$;
