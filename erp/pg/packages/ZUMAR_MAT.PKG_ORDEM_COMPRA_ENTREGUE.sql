-- ZUMAR_MAT.PKG_ORDEM_COMPRA_ENTREGUE.CONCATENA_ORDEM_COMPRA(nota): the
-- purchase orders delivered by an entry note, in order, joined by ", ";
-- NULL when it delivered none.

CREATE OR REPLACE FUNCTION "ZUMAR_MAT"."PKG_ORDEM_COMPRA_ENTREGUE__CONCATENA_ORDEM_COMPRA"(
  p_nota_entrada numeric) RETURNS text LANGUAGE plpgsql STABLE AS $$
BEGIN
  RETURN (SELECT string_agg("NUMERO_ORDEM_COMPRA", ', ' ORDER BY "NUMERO_ORDEM_COMPRA" COLLATE "C")
          FROM "ZUMAR_MAT"."ORDEM_COMPRA_ENTREGUE"
          WHERE "SEQUENCIAL_NOTA_ENTRADA" = p_nota_entrada AND "NUMERO_ORDEM_COMPRA" <> '');
END $$;
