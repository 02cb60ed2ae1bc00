-- ZUMAR.PKG_ERRO.MENSAGEM_ERRO(mensagem): the user text of a technical
-- message: the text of an application error (ORA-20000 to ORA-20999, up to
-- the end of its line or the next ORA- code), else the registered text whose
-- key occurs in the message (the longest key wins), else NULL.

CREATE OR REPLACE FUNCTION "ZUMAR"."PKG_ERRO__MENSAGEM_ERRO"(p_mensagem text) RETURNS text
LANGUAGE plpgsql STABLE AS $$
DECLARE
  v_texto text := (regexp_match(p_mensagem, 'ORA-20[0-9]{3}:(?=.) *([^\r\n]*)'))[1];
BEGIN
  IF v_texto IS NOT NULL THEN
    IF strpos(v_texto, 'ORA-') > 0 THEN
      v_texto := substr(v_texto, 1, strpos(v_texto, 'ORA-') - 1);
    END IF;
    RETURN rtrim(v_texto, E' \t\n\r\f\v');
  END IF;
  RETURN (SELECT "MENSAGEM" FROM "ZUMAR"."MENSAGEM_ERRO"
          WHERE strpos(upper(p_mensagem), upper("CHAVE")) > 0
          ORDER BY length("CHAVE") DESC, "CHAVE" COLLATE "C" LIMIT 1);
END $$;
