-- ZUMAR_FIN.PKG_OCORRENCIA_PAGAR.PERMISSAO_USUARIO(ocorrencia): 1 when the
-- connected user may use the occurrence type: a type without registered users
-- is open to everyone, otherwise only to the users listed; 0 for an unknown type.

CREATE OR REPLACE FUNCTION "ZUMAR_FIN"."PKG_OCORRENCIA_PAGAR__PERMISSAO_USUARIO"(
  p_ocorrencia numeric) RETURNS numeric LANGUAGE plpgsql STABLE AS $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM "ZUMAR_FIN"."OCORRENCIA_PAGAR"
                 WHERE "ID_OCORRENCIA_PAGAR" = p_ocorrencia) THEN
    RETURN 0;
  END IF;
  IF NOT EXISTS (SELECT 1 FROM "ZUMAR_FIN"."OCORRENCIA_PAGAR_USUARIO"
                 WHERE "ID_OCORRENCIA_PAGAR" = p_ocorrencia) THEN
    RETURN 1;
  END IF;
  IF EXISTS (SELECT 1 FROM "ZUMAR_FIN"."OCORRENCIA_PAGAR_USUARIO"
             WHERE "ID_OCORRENCIA_PAGAR" = p_ocorrencia
               AND UPPER("USUARIO") = UPPER("ZUMAR"."USUARIO_SESSAO"())) THEN
    RETURN 1;
  END IF;
  RETURN 0;
END $$;
