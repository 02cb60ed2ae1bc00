#pragma once

#include <string>
#include <vector>

#include "platform/ui/CxGrid.h"
#include "platform/ui/Events.h"

// The read-only showing of a detail screen: every speed button and menu item
// of the form but the exit ones is disabled and every grid made read-only,
// each remembering the state it had, so the next showing for a new record
// gives them back. The form's OnShow handler is kept aside meanwhile.
//
// The remembered states grow with the form (no fixed table). A component
// already remembered keeps its first remembered state, so two read-only
// showings in a row still give back the states from before the first.
//
// Ownership: remembers components of the form without owning them; the form
// tells it (Esquece) when one is freed. Thread use: the UI thread.

namespace zumar {

class TComponent;
class TCustomForm;

struct TSavedObject {
  TComponent* SavedObject = nullptr;
  std::string SavedClass;
  bool Enabled = true;
  bool ReadOnly = false;
  TcxGridTableOptionsData OpcoesGrade;  // a grid view's editing options
};

class TSavedObjects {
 public:
  // Disables the form's own speed buttons and menu items (exactly of those
  // classes, other than the named exits) and makes its grids read-only.
  void Desabilita(TCustomForm& form, const TComponent* botaoSair, const TComponent* itemSair);
  // Gives every remembered component its state back and forgets them all.
  void Restaura();
  void Esquece(const TComponent* component);

  int Count() const { return static_cast<int>(entries_.size()); }
  const std::vector<TSavedObject>& Entries() const { return entries_; }

  // The form's OnShow handler while a read-only showing holds it.
  bool GuardaOnShow(TCustomForm& form);
  // Gives it back when the form has none; true when it did.
  bool DevolveOnShow(TCustomForm& form);

 private:
  TSavedObject* Find(const TComponent* component);
  std::vector<TSavedObject> entries_;
  TNotifyEvent onShow_;
  bool temOnShow_ = false;
};

}  // namespace zumar
