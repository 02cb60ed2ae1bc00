#pragma once

#include <functional>

// What the detail screens of both generations share: saving and deleting
// the current row of a list's query in a database transaction, the rights
// those operations demand, and running the focused edit's exit handler once
// before saving.
//
// Errors: the operations rethrow whatever failed after rolling back; a
// missing right shows its refusal and raises EAbort before anything changes.

namespace zumar {

class TQuery;
class TCustomForm;
struct Direitos;

// Called inside the transaction: 0 after a save, 1 after a delete.
using TOnCommit = std::function<void(int)>;

namespace detalhe {

// Whether saving the query's current row is an insert (else a change).
bool GravaInclusao(const TQuery& tabela);
// Refuses saving without the right the pending change needs; nothing pending needs none.
void ExigeDireitoGravar(const TQuery& tabela, const Direitos& direitos);

// Starts a transaction when none is open; posts, applies, OnCommit(0) and
// commits (the caller's transaction too). On error: rollback, `altera` (back
// to edit with the user's input), rethrow. After the commit the cached
// updates are marked applied.
void Grava(TQuery& tabela, const TOnCommit& onCommit, const std::function<void()>& altera);
// The same for deleting the current row, with OnCommit(1); on error the
// cached updates are cancelled (`cancela`).
void Exclui(TQuery& tabela, const TOnCommit& onCommit, const std::function<void()>& cancela);

// After a modal showing: a row still being inserted or edited is dropped.
void CancelaPendente(TQuery* tabela);

// Stores the focused data-aware edit's text and runs its exit handler once,
// then gives the handler back and the focus when the control can take it.
// `soEditDeDados`: act only when the focused control is a TDBEdit.
void ExecutaOnExit(TCustomForm& form, bool soEditDeDados);

// The same when the screen is being closed: a value the exit check refuses
// (its message shown once, as on leaving the field) must not keep the person
// in the screen. The field is put back to its stored value (the record's
// value as read; on a new record, empty) or, when the typed text could not
// even be stored, the edit shows the field's value again. The closing then
// goes on to the question about unsaved changes. Other errors propagate.
void ExecutaOnExitAoFechar(TCustomForm& form, bool soEditDeDados);

}  // namespace detalhe
}  // namespace zumar
