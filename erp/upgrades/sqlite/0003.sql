-- Version 3: the IN-list changes nothing on a file (each connection to it
-- keeps its own IN-list); that part of the step is the server's.

-- Version 3: what settled a payable besides its own payments (invoices,
-- advances and reversals) is found by the title's key.
CREATE INDEX ZUMAR_FIN__PAGAMENTO_FATURA_TITULO ON ZUMAR_FIN__PAGAMENTO_FATURA (SEQUENCIAL_TITULO_PAGAR);
CREATE INDEX ZUMAR_FIN__PAGAMENTO_TIT_COM_ADIANTAMENTO_TITULO ON ZUMAR_FIN__PAGAMENTO_TIT_COM_ADIANTAMENTO (SEQUENCIAL_TITULO_PAGAR);
CREATE INDEX ZUMAR_FIN__ESTORNO_PAGAMENTO_TITULO_TITULO ON ZUMAR_FIN__ESTORNO_PAGAMENTO_TITULO (SEQUENCIAL_TITULO_PAGAR);
