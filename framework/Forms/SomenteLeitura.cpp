#include "framework/Forms/SomenteLeitura.h"

#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Grids.h"
#include "platform/ui/Menus.h"

namespace zumar {

TSavedObject* TSavedObjects::Find(const TComponent* component) {
  for (auto& e : entries_)
    if (e.SavedObject == component) return &e;
  return nullptr;
}

void TSavedObjects::Desabilita(TCustomForm& form, const TComponent* botaoSair,
                               const TComponent* itemSair) {
  for (int i = 0; i < form.ComponentCount(); ++i) {
    TComponent* c = form.Components(i);
    if (c == botaoSair || c == itemSair) continue;
    const bool conhecido = Find(c) != nullptr;
    TSavedObject e;
    e.SavedObject = c;
    e.SavedClass = c->ClassName();
    if (auto* botao = As<TSpeedButton>(c); botao != nullptr && c->IsExactly<TSpeedButton>()) {
      e.Enabled = botao->Enabled();
      botao->SetEnabled(false);
    } else if (auto* item = As<TMenuItem>(c); item != nullptr && c->IsExactly<TMenuItem>()) {
      e.Enabled = item->Enabled();
      item->SetEnabled(false);
    } else if (auto* grade = As<TDBGrid>(c)) {
      e.ReadOnly = grade->ReadOnly();
      grade->SetReadOnly(true);
    } else if (auto* visao = As<TcxCustomGridTableView>(c)) {
      e.OpcoesGrade = visao->OptionsData;
      visao->OptionsData = {.Editing = false, .Inserting = false, .Deleting = false};
    } else {
      continue;
    }
    if (!conhecido) entries_.push_back(std::move(e));
  }
}

void TSavedObjects::Restaura() {
  for (const auto& e : entries_) {
    TComponent* c = e.SavedObject;
    if (auto* botao = As<TSpeedButton>(c)) {
      botao->SetEnabled(e.Enabled);
    } else if (auto* item = As<TMenuItem>(c)) {
      item->SetEnabled(e.Enabled);
    } else if (auto* grade = As<TDBGrid>(c)) {
      grade->SetReadOnly(e.ReadOnly);
    } else if (auto* visao = As<TcxCustomGridTableView>(c)) {
      visao->OptionsData = e.OpcoesGrade;
    }
  }
  entries_.clear();
}

void TSavedObjects::Esquece(const TComponent* component) {
  std::erase_if(entries_,
                [component](const TSavedObject& e) { return e.SavedObject == component; });
}

bool TSavedObjects::GuardaOnShow(TCustomForm& form) {
  if (!temOnShow_) {
    onShow_ = form.OnShow;
    temOnShow_ = true;
  }
  form.OnShow = nullptr;
  return true;
}

bool TSavedObjects::DevolveOnShow(TCustomForm& form) {
  if (!temOnShow_) return false;
  if (!form.OnShow) form.OnShow = onShow_;
  onShow_ = nullptr;
  temOnShow_ = false;
  return true;
}

}  // namespace zumar
