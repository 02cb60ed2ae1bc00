-- Version 4: the payables due from a day on, which the payable list opens on,
-- are found by their due date.
CREATE INDEX ON "ZUMAR_FIN"."TITULO_PAGAR" ("DATA_VENCIMENTO");
