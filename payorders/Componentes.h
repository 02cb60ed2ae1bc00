#pragma once
// Small builders of the payment-order screens' components beside the
// screens' shared ones: a data-aware field, a looked-up field, a docked panel.
//
// Ownership: the components belong to `dono`. Thread use: the UI thread.

#include <type_traits>

#include "framework/Forms/Componentes.h"
#include "platform/db/TDataSource.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ThemeIcons.h"

namespace zumar::componentes {

template <class T>
T* Campo(TComponent* dono, TWinControl* pai, TDataSource* fonte, const char* nome,
         const char* campo, int left, int top, int width) {
  T* c = Cria<T>(dono, pai, nome, left, top, width, 21);
  c->SetDataSource(fonte);
  c->SetDataField(campo);
  if constexpr (std::is_base_of_v<TWinControl, T>) {
    c->SetTabStop(true);
    c->SetColor(clWindow);
  }
  return c;
}

// A looked-up field: the edit of the code, its search button just right of
// it and, beside the button, the text the code names.
template <class T>
T* Pesquisavel(TComponent* dono, TWinControl* pai, TDataSource* fonte, const char* nome,
               const char* campo, int left, int top, int largura, TSpeedButton*& botao,
               const char* nomeBotao, TDBText*& texto, const char* nomeTexto,
               const char* campoTexto, int larguraTexto) {
  T* edit = Campo<T>(dono, pai, fonte, nome, campo, left, top, largura);
  botao = Cria<TSpeedButton>(dono, pai, nomeBotao, left + largura + 2, top, 21, 21);
  botao->Glyph().LoadFromBytes(ThemeIcon("edit-find"));
  texto = Campo<TDBText>(dono, pai, fonte, nomeTexto, campoTexto, left + largura + 28, top + 4,
                         larguraTexto);
  return edit;
}

inline TPanel* Painel(TComponent* dono, TWinControl* pai, const char* nome, TAlign alinhamento,
                      int tamanho) {
  auto* p = Create<TPanel>(dono);
  p->SetName(nome);
  p->SetParent(pai);
  p->SetAlign(alinhamento);
  if (alinhamento == alLeft || alinhamento == alRight)
    p->SetWidth(tamanho);
  else
    p->SetHeight(tamanho);
  p->SetCaption("");
  p->SetBevelOuter(TPanelBevel::bvNone);
  return p;
}

}  // namespace zumar::componentes
