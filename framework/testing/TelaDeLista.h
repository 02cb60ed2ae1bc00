#pragma once
// For the list benchmarks: a list form of one engine's database, with what
// every screen needs around it (the library's database bound to the
// connection, the global search dialogs, a scripted user that answers the
// dialogs), made anew by Nova() and freed before the next one.
//
//   TelaDeLista<TF_OrdemPagamento> tela(*banco);
//   tela.Nova().Show();
//   ... tela.Lista().MainTable ...
//
// `global`, when given, is the form's global instance, kept pointing at the
// form shown (some lists reach themselves through it).

#include "erp/ErpDatabase.h"
#include "framework/Pesquisa/PesquisasGlobais.h"
#include "framework/U_ZUMAR.h"
#include "platform/db/TDatabase.h"
#include "platform/ui/Application.h"
#include "platform/ui/ScriptedUser.h"

namespace zumar::testing {

template <class Form>
class TelaDeLista {
 public:
  explicit TelaDeLista(erp::ErpDatabase& banco, Form** global = nullptr)
      : descritor_(banco.Descriptor()), global_(global) {
    database_.SetConnection(&descritor_);
    CriaPesquisasGlobais(&Application());
  }
  ~TelaDeLista() {
    Libera();
    LiberaPesquisasGlobais();
    Application().Reset();
    database_.SetConnection(nullptr);
  }
  TelaDeLista(const TelaDeLista&) = delete;
  TelaDeLista& operator=(const TelaDeLista&) = delete;

  Form& Nova() {
    Libera();
    lista_ = Create<Form>(&Application());
    if (global_ != nullptr) *global_ = lista_;
    return *lista_;
  }
  Form& Lista() { return *lista_; }

 private:
  void Libera() {
    if (lista_ != nullptr) Free(lista_);
    lista_ = nullptr;
    if (global_ != nullptr) *global_ = nullptr;
  }
  ZumarConnection descritor_;
  TDatabase database_{kDataBase};
  ScriptedUser usuario_;
  Form** global_;
  Form* lista_ = nullptr;
};

}  // namespace zumar::testing
