#pragma once
// What a selection of orders must be before any document is printed for it:
// every order on an existing load, with a valid invoice ('G' or 'I') and
// products, and all of one company. A report query that joins an order to its
// load or its invoice would leave it out without a word; an order printed
// under another company's block would carry the wrong shipping point, sender
// and seal.
//
// Reads the selection of ZUMAR.CLAUSULA_IN key 0 on the library's connection
// "Data_Base"; writes nothing.
//
// Errors: an error box naming the order (the lowest one that fails) or the
// orders and their companies, then EAbort; database failures pass through.

namespace zumar {

void VerificaPedidosImpressao();

// The load part of it alone ("O pedido N não possui romaneio."), for the
// routines that join the orders to their loads in a report query of their
// own; the entry points run the whole check before them.
void VerificaRomaneios();

}  // namespace zumar
