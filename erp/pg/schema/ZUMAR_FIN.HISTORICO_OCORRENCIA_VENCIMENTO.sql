-- An occurrence of a type that updates the title and takes a date as its
-- complement (DDMMYYYY) moves the title's due date to that date; a complement
-- that is no date refuses the occurrence instead of writing a date that is none.
CREATE OR REPLACE FUNCTION "ZUMAR_FIN"."HISTORICO_OCORRENCIA_VENCIMENTO"() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
  vencimento timestamp(0);
BEGIN
  IF length(NEW."COMPLEMENTO") = 8 AND EXISTS (
       SELECT 1 FROM "ZUMAR_FIN"."OCORRENCIA_PAGAR" O
        WHERE O."ID_OCORRENCIA_PAGAR" = NEW."ID_OCORRENCIA_PAGAR"
          AND O."ATUALIZA_TITULO" = 1 AND O."TIPO_COMPLEMENTO" = 'D') THEN
    BEGIN
      IF NEW."COMPLEMENTO" !~ '^[0-9]{8}$' THEN
        RAISE invalid_datetime_format;
      END IF;
      vencimento := make_timestamp(substr(NEW."COMPLEMENTO", 5, 4)::integer,
                                   substr(NEW."COMPLEMENTO", 3, 2)::integer,
                                   substr(NEW."COMPLEMENTO", 1, 2)::integer, 0, 0, 0);
    EXCEPTION WHEN invalid_datetime_format OR datetime_field_overflow THEN
      RAISE EXCEPTION 'O complemento da ocorrência não é uma data (DDMMAAAA).';
    END;
    UPDATE "ZUMAR_FIN"."TITULO_PAGAR" SET "DATA_VENCIMENTO" = vencimento
     WHERE "SEQUENCIAL_TITULO_PAGAR" = NEW."SEQUENCIAL_TITULO_PAGAR";
  END IF;
  RETURN NULL;
END
$$;

DROP TRIGGER IF EXISTS "HISTORICO_OCORRENCIA_VENCIMENTO" ON "ZUMAR_FIN"."HISTORICO_OCORRENCIA";
CREATE TRIGGER "HISTORICO_OCORRENCIA_VENCIMENTO"
AFTER INSERT ON "ZUMAR_FIN"."HISTORICO_OCORRENCIA"
FOR EACH ROW EXECUTE FUNCTION "ZUMAR_FIN"."HISTORICO_OCORRENCIA_VENCIMENTO"();
