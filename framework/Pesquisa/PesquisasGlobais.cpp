#include "framework/Pesquisa/PesquisasGlobais.h"

#include "framework/Pesquisa/C_PesquisaGlobalXE.h"
#include "framework/Pesquisa/U_PesquisaGlobal.h"
#include "framework/Pesquisa/U_PesquisaGlobal2.h"
#include "framework/Pesquisa/U_PesquisaGlobal5.h"
#include "framework/Pesquisa/U_PesquisaGlobal5Report.h"

namespace zumar {

namespace {

// The global goes to none before its dialog is freed, so nothing reaches a
// dialog being freed through it.
template <class T>
void Libera(T*& global) {
  T* dialogo = global;
  global = nullptr;
  Free(dialogo);
}

}  // namespace

void CriaPesquisasGlobais(TComponent* owner) {
  F_PesquisaGlobal = Create<TF_PesquisaGlobal>(owner);
  F_PesquisaGlobal2 = Create<TF_PesquisaGlobal2>(owner);
  F_PesquisaGlobal5 = Create<TF_PesquisaGlobal5>(owner);
  RegistraFiltros();
}

void LiberaPesquisasGlobais() {
  Libera(F_PesquisaGlobal);
  Libera(F_PesquisaGlobal2);
  Libera(F_PesquisaGlobal5);
}

void CriaPesquisaGlobal5Report(TComponent* owner) {
  F_PesquisaGlobal5Report = Create<TF_PesquisaGlobal5Report>(owner);
}

void CriaPesquisaGlobalXE(TComponent* owner) {
  F_PesquisaGlobalXE = Create<TF_PesquisaGlobalXE>(owner);
}

void LiberaPesquisaGlobalXE() {
  Libera(F_PesquisaGlobalXE);
}

}  // namespace zumar
