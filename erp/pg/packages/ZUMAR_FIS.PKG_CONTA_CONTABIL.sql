-- ZUMAR_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(conta): 1 when another account of
-- the same company sits below this one in the chart (its CONTA starts with
-- this CONTA and a dot); 0 for a leaf or an unknown account.

CREATE OR REPLACE FUNCTION "ZUMAR_FIS"."PKG_CONTA_CONTABIL__POSSUI_FILHOS"(p_conta numeric)
RETURNS numeric LANGUAGE plpgsql STABLE AS $$
BEGIN
  IF EXISTS (SELECT 1 FROM "ZUMAR_FIS"."CONTA_CONTABIL" p, "ZUMAR_FIS"."CONTA_CONTABIL" f
             WHERE p."CODIGO_CONTA_CONTABIL" = p_conta
               AND f."CODIGO_EMPRESA" = p."CODIGO_EMPRESA"
               AND f."CODIGO_CONTA_CONTABIL" <> p."CODIGO_CONTA_CONTABIL"
               AND substr(f."CONTA", 1, length(p."CONTA") + 1) = p."CONTA" || '.') THEN
    RETURN 1;
  END IF;
  RETURN 0;
END $$;
