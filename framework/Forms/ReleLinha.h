#pragma once

#include <string_view>

// A list's row read again from the database after its detail screen closed:
// what the detail saved (its sub-records too: expenses, links, items) shows
// in every column the list derives from them, whatever the person answered
// about the header.
//
// Errors: a statement the database refuses raises EDatabaseError; a row
// the list's statement no longer finds is left as it is.

namespace zumar {

class TQuery;

// Reads the current row of `lista` again by its key column `chave`, with the
// list's own statement and parameters. Nothing happens on an empty or closed
// list, a row being edited, or a row without key (never saved).
void ReleLinhaAtual(TQuery& lista, std::string_view chave);

}  // namespace zumar
