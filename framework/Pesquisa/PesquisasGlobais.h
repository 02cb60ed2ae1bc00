#pragma once

// The search dialogs each library creates once at start-up and reuses for
// every look-up: F_PesquisaGlobal, F_PesquisaGlobal2 and F_PesquisaGlobal5 in
// both libraries, F_PesquisaGlobal5Report in the finance library (freed with
// its owner when the library unloads), F_PesquisaGlobalXE in the
// payment-order library.
//
// Create… makes the dialogs with `owner` (the library's application object)
// and sets their globals; Libera… frees them in the same order, each global
// set to none before its dialog is freed. Freeing a dialog that is not there
// does nothing. Thread use: the UI thread.

namespace zumar {

class TComponent;

// F_PesquisaGlobal, F_PesquisaGlobal2, F_PesquisaGlobal5, in this order; the
// filter dialogs are registered with the list screens as well (RegistraFiltros).
void CriaPesquisasGlobais(TComponent* owner);
void LiberaPesquisasGlobais();

// F_PesquisaGlobal5Report: its owner frees it.
void CriaPesquisaGlobal5Report(TComponent* owner);

// F_PesquisaGlobalXE.
void CriaPesquisaGlobalXE(TComponent* owner);
void LiberaPesquisaGlobalXE();

// Makes the list screens' filter button run TF_FiltroGlobal2 (newer lists)
// and TF_FiltroGlobal (older lists).
void RegistraFiltros();

}  // namespace zumar
