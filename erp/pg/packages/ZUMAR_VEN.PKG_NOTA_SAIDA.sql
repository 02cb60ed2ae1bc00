-- ZUMAR_VEN.PKG_NOTA_SAIDA.DATA_FATURAMENTO(empresa): the company's billing
-- date: the day of its last issued invoice note, else the server's today.

CREATE OR REPLACE FUNCTION "ZUMAR_VEN"."PKG_NOTA_SAIDA__DATA_FATURAMENTO"(p_empresa numeric)
RETURNS timestamp LANGUAGE plpgsql STABLE AS $$
BEGIN
  RETURN COALESCE((SELECT date_trunc('day', MAX("DATA_EMISSAO")) FROM "ZUMAR_MAT"."NOTA_SAIDA"
                   WHERE "CODIGO_EMPRESA" = p_empresa AND "SITUACAO" = 'I'),
                  date_trunc('day', public.ora_sysdate()));
END $$;
