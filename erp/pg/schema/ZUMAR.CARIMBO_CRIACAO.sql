-- Every new row of a table that keeps its creation date and user
-- (DATA_CRIACAO, USUARIO_CRIACAO) gets the server's clock and the session
-- user wherever the insert leaves them null, also when it names them with
-- null: the screens that list a row by its creation day, and the audit of who
-- made it, find it. Values an insert gives are kept.
CREATE OR REPLACE FUNCTION public."CARIMBO_CRIACAO"() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
  linha jsonb := to_jsonb(NEW);
  carimbo jsonb := '{}';
BEGIN
  IF linha ? 'DATA_CRIACAO' AND jsonb_typeof(linha -> 'DATA_CRIACAO') = 'null' THEN
    carimbo := carimbo || jsonb_build_object('DATA_CRIACAO', public.ora_sysdate());
  END IF;
  IF linha ? 'USUARIO_CRIACAO' AND jsonb_typeof(linha -> 'USUARIO_CRIACAO') = 'null' THEN
    carimbo := carimbo || jsonb_build_object('USUARIO_CRIACAO', public.ora_user());
  END IF;
  IF carimbo <> '{}' THEN
    NEW := jsonb_populate_record(NEW, carimbo);
  END IF;
  RETURN NEW;
END
$$;

DO $$
DECLARE
  tabela record;
BEGIN
  FOR tabela IN
    SELECT DISTINCT c.table_schema, c.table_name
      FROM information_schema.columns c
      JOIN information_schema.tables t
        ON t.table_schema = c.table_schema AND t.table_name = c.table_name
     WHERE t.table_type = 'BASE TABLE' AND c.table_schema LIKE 'ZUMAR%'
       AND c.column_name IN ('DATA_CRIACAO', 'USUARIO_CRIACAO')
  LOOP
    EXECUTE format('CREATE TRIGGER "CARIMBO_CRIACAO" BEFORE INSERT ON %I.%I '
                   'FOR EACH ROW EXECUTE FUNCTION public."CARIMBO_CRIACAO"()',
                   tabela.table_schema, tabela.table_name);
  END LOOP;
END
$$;
