/*
 * Builds the tree of containers and contents, and moves the focus through it. The fields parent_,
 * controls_ and tab_list_ describe one tree from both ends, so InsertControl and RemoveControl
 * change them together. SetVisible, SetParent and ~TControl report a departing control to its form
 * through ControlLeaving, the last two before they unlink it, since the form is found by climbing
 * the parents. Focus moves go from SelectNext or SelectFirst through FindNextControl and CanFocus
 * to SetFocus, which hands the control to the form.
 */
#include "platform/ui/TControl.h"

#include <algorithm>

#include "platform/ui/Exceptions.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"

namespace zumar {

// Climbs to the topmost container and tests only that one, so the result is null when the tree is
// not on a form. A form without a parent returns itself.
TCustomForm* GetParentForm(const TControl* control) {
  if (control == nullptr) return nullptr;
  while (control->Parent() != nullptr) control = control->Parent();
  return const_cast<TCustomForm*>(As<TCustomForm>(control));
}

TControl::TControl(TComponent* AOwner) : TComponent(AOwner) {}

TControl::~TControl() {
  if (parent_ != nullptr) {
    if (TCustomForm* form = GetParentForm(this); form != nullptr && !form->Destroying())
      form->ControlLeaving(this);
    parent_->RemoveControl(this);
  }
}

void TControl::SetParent(TWinControl* parent) {
  if (parent == parent_) return;
  if (parent == this) throw EInvalidOperation("Um controle não pode ser pai de si mesmo");
  // Refuses a loop in the tree, which would make every climb through Parent() endless. If A holds
  // B and B holds C, A.SetParent(C) climbs C, B, A, meets A and throws. The checks come before any
  // change, so a refused call leaves the old parent in place.
  if (const auto* self = As<TWinControl>(this);
      self != nullptr && parent != nullptr && self->ContainsControl(parent))
    throw EInvalidOperation("Um controle não pode ser pai de quem o contém");
  if (parent_ != nullptr) {
    if (TCustomForm* form = GetParentForm(this)) form->ControlLeaving(this);
    parent_->RemoveControl(this);
  }
  if (parent != nullptr) parent->InsertControl(this);
}

void TControl::SetBounds(int left, int top, int width, int height) {
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
}

void TControl::SetVisible(bool visible) {
  if (visible == visible_) return;
  // Stored before the form is told, so CanFocus already answers false for this control and its
  // contents during ControlLeaving.
  visible_ = visible;
  if (!visible) {
    // A hidden control loses the focus it or its contents held.
    if (TCustomForm* form = GetParentForm(this)) form->ControlLeaving(this);
  }
}

void TControl::SetEnabled(bool enabled) {
  enabled_ = enabled;
}

// A visible button on a hidden panel gives false. Only the visible flags count, so enabling and
// the presence of a form play no part.
bool TControl::Showing() const {
  for (const TControl* c = this; c != nullptr; c = c->parent_)
    if (!c->visible_) return false;
  return true;
}

void TControl::SetPopupMenu(TPopupMenu* menu) {
  // Drops the link to the old menu before the pointer is replaced; the new link lets Notification
  // clear popup_menu_ when the menu is freed, so it does not dangle.
  if (popup_menu_ != nullptr) RemoveFreeNotification(popup_menu_);
  popup_menu_ = menu;
  if (menu != nullptr) FreeNotification(menu);
}

void TControl::Notification(TComponent* component, TOperation operation) {
  TComponent::Notification(component, operation);
  if (operation == TOperation::opRemove && component == popup_menu_) popup_menu_ = nullptr;
}

void TControl::Click() {
  if (OnClick) OnClick(this);
}

void TControl::DblClick() {
  if (OnDblClick) OnDblClick(this);
}

TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner) {}

TWinControl::~TWinControl() {
  // Contents with an owner are freed by it; contents without one go with
  // their container.
  const std::vector<TControl*> contents = controls_;
  // The lists are emptied and each parent_ cleared before Free, so that ~TControl of a content
  // does not call back into this half-destroyed container.
  controls_.clear();
  tab_list_.clear();
  for (TControl* c : contents) {
    c->parent_ = nullptr;
    if (c->Owner() == nullptr) Free(c);
  }
}

TControl* TWinControl::Controls(int index) const {
  if (index < 0 || index >= ControlCount())
    throw EInvalidOperation("Índice de controle fora dos limites (" + std::to_string(index) + ")");
  return controls_[static_cast<std::size_t>(index)];
}

bool TWinControl::ContainsControl(const TControl* control) const {
  for (const TControl* c = control; c != nullptr; c = c->Parent())
    if (c == this) return true;
  return false;
}

// Appends in both lists, so a control that changes parent becomes the last in tab order. The
// caller must have taken it out of its old parent first.
void TWinControl::InsertControl(TControl* control) {
  controls_.push_back(control);
  control->parent_ = this;
  if (auto* win = As<TWinControl>(control)) tab_list_.push_back(win);
}

void TWinControl::RemoveControl(TControl* control) {
  controls_.erase(std::remove(controls_.begin(), controls_.end(), control), controls_.end());
  // Compares addresses instead of casting: when ~TControl calls this, the TWinControl part is
  // already gone and a dynamic_cast to it would fail.
  tab_list_.erase(std::remove(tab_list_.begin(), tab_list_.end(), control), tab_list_.end());
  control->parent_ = nullptr;
}

int TWinControl::TabOrder() const {
  if (Parent() == nullptr) return -1;
  const auto& list = Parent()->tab_list_;
  return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

void TWinControl::SetTabOrder(int order) {
  if (Parent() == nullptr) return;
  auto& list = Parent()->tab_list_;
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  // Clamped after the control itself is taken out, so the largest order is the last place: among
  // three controls, 9 becomes 2.
  order = std::clamp(order, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + order, this);
}

bool TWinControl::CanFocus() const {
  const TControl* top = this;
  for (const TControl* c = this; c != nullptr; c = c->Parent()) {
    if (!c->Visible() || !c->Enabled()) return false;
    top = c;
  }
  // The form itself does not count as focusable, nor does a control whose topmost container is not
  // a form.
  return top->Is<TCustomForm>() && top != this;
}

void TWinControl::SetFocus() {
  TCustomForm* form = GetParentForm(this);
  // Asking a form to focus itself is ignored rather than refused with an error.
  if (form == this) return;
  if (form == nullptr || !CanFocus())
    throw EInvalidOperation("Não é possível dar o foco a uma janela desabilitada ou invisível (" +
                            Name() + ")");
  form->SetActiveControl(this);
}

bool TWinControl::Focused() const {
  const TCustomForm* form = GetParentForm(this);
  return form != nullptr && form->ActiveControl() == this;
}

// Goes depth first: a panel P with edits E1 and E2, followed by a button B, gives P, E1, E2, B.
// Disabled controls and those without a tab stop are included; FindNextControl filters them.
std::vector<TWinControl*> TWinControl::GetTabOrderList() const {
  std::vector<TWinControl*> list;
  for (TWinControl* c : tab_list_) {
    list.push_back(c);
    const auto inner = c->GetTabOrderList();
    list.insert(list.end(), inner.begin(), inner.end());
  }
  return list;
}

TWinControl* TWinControl::FindNextControl(TWinControl* current, bool goForward, bool checkTabStop,
                                          bool checkParent) const {
  const auto list = GetTabOrderList();
  const int count = static_cast<int>(list.size());
  if (count == 0) return nullptr;
  int start = static_cast<int>(std::find(list.begin(), list.end(), current) - list.begin());
  // An unknown or null current starts one step before the first candidate. With three controls,
  // forward starts at 2 and looks at 0 first; backward starts at 0 and looks at 2 first.
  if (start == count) start = goForward ? count - 1 : 0;
  int i = start;
  do {
    // Adding count keeps the remainder from going negative when stepping back from 0. The loop
    // tests the start position last, so each control is looked at once before null is returned.
    i = goForward ? (i + 1) % count : (i - 1 + count) % count;
    TWinControl* candidate = list[static_cast<std::size_t>(i)];
    if (candidate != current && candidate->CanFocus() && (!checkTabStop || candidate->TabStop()) &&
        (!checkParent || candidate->Parent() == this))
      return candidate;
  } while (i != start);
  return nullptr;
}

void TWinControl::SelectNext(TWinControl* current, bool goForward, bool checkTabStop) {
  // Ignoring tab stops also limits the search to direct children of this container. When nothing
  // qualifies, the focus stays where it is.
  if (TWinControl* next = FindNextControl(current, goForward, checkTabStop, !checkTabStop))
    next->SetFocus();
}

void TWinControl::SelectFirst() {
  TWinControl* first = FindNextControl(nullptr, true, true, false);
  // Falls back to a focusable control without a tab stop when no tab stop can take the focus.
  if (first == nullptr) first = FindNextControl(nullptr, true, false, false);
  if (first != nullptr) first->SetFocus();
}

void TWinControl::DoEnter() {
  if (OnEnter) OnEnter(this);
}

void TWinControl::DoExit() {
  if (OnExit) OnExit(this);
}

void TWinControl::KeyDown(TKey&, TShiftState) {}
void TWinControl::KeyPress(TChar&) {}
bool TWinControl::WantsKey(TKey) const {
  return false;
}

}  // namespace zumar
