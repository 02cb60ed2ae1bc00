-- ZUMAR_FIN.PROCURA_CONTA_EMPENHO(empenho, empresa[, objeto de custo]): the
-- ledger account of a commitment: the company's commitment account for that
-- cost object (or for any cost object), else the company's account whose
-- CONTA is the commitment code (a unified chart), also through its head company.

CREATE OR REPLACE FUNCTION "ZUMAR_FIN"."PROCURA_CONTA_EMPENHO"(
  p_empenho numeric, p_empresa numeric, p_objeto_custo numeric DEFAULT NULL)
RETURNS numeric LANGUAGE plpgsql STABLE AS $$
DECLARE
  v_conta numeric;
BEGIN
  SELECT "CODIGO_CONTA_CONTABIL" INTO v_conta FROM "ZUMAR_GER"."EMPENHO_CONTA"
  WHERE "CODIGO_EMPENHO" = p_empenho AND "CODIGO_EMPRESA" = p_empresa
    AND ("CODIGO_OBJETO_CUSTO" = p_objeto_custo OR "CODIGO_OBJETO_CUSTO" IS NULL)
    AND "CODIGO_CONTA_CONTABIL" IS NOT NULL
  ORDER BY "CODIGO_OBJETO_CUSTO" IS NULL, "ID_EMPENHO_CONTA" LIMIT 1;
  IF FOUND THEN
    RETURN v_conta;
  END IF;
  SELECT c."CODIGO_CONTA_CONTABIL" INTO v_conta FROM "ZUMAR_FIS"."CONTA_CONTABIL" c
  WHERE c."CONTA" = p_empenho::text
    AND (c."CODIGO_EMPRESA" = p_empresa OR c."CODIGO_EMPRESA" IN
         (SELECT "CODIGO_EMPRESA" FROM "ZUMAR_FIS"."FILIAL" WHERE "CODIGO_EMPRESA_FILIAL" = p_empresa))
  ORDER BY c."CODIGO_EMPRESA" <> p_empresa, c."CODIGO_CONTA_CONTABIL" LIMIT 1;
  RETURN v_conta;
END $$;
