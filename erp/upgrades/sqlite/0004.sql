-- Version 4: the payables due from a day on, which the payable list opens on,
-- are found by their due date.
CREATE INDEX ZUMAR_FIN__TITULO_PAGAR_VENCIMENTO ON ZUMAR_FIN__TITULO_PAGAR (DATA_VENCIMENTO);
