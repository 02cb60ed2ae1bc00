#pragma once

// The connected user's insert, update and delete rights, as the ERP's
// package reports them (a right is missing when its function answers 1;
// NULL reads as 0), and the refusals the screens show when an operation is
// tried without its right.
//
// Errors: a failing rights query propagates (EDatabaseError). Each Exige…
// shows its refusal in a warning box and ends the operation with EAbort.

namespace zumar {

struct Direitos {
  bool NO_Insert = false;
  bool NO_Update = false;
  bool NO_Delete = false;
};

// Reads them afresh on a query of its own on "Data_Base", freed on every path.
Direitos LeDireitos();

inline constexpr const char* kSemDireitoIncluir = "Usuário sem permissão para incluir registros.";
inline constexpr const char* kSemDireitoAlterar = "Usuário sem permissão para alterar registros.";
inline constexpr const char* kSemDireitoExcluir = "Usuário sem permissão para excluir registros.";

// Shows `mensagem` and aborts when `negado`.
void ExigeDireito(bool negado, const char* mensagem);

}  // namespace zumar
