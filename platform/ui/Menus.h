#pragma once

#include <string>
#include <vector>

#include "platform/ui/Events.h"
#include "platform/ui/TComponent.h"

// Menus: pop-up menus (a control's or the form's) and main menus, whose items
// carry a caption, a shortcut, enabling, visibility, a check mark and a click
// handler. Items are components owned like any other (usually by the form)
// and contained by their menu or parent item. A menu answers a shortcut by
// clicking the enabled, visible item that carries it.
//
// Thread use: the UI thread only. Errors: EInvalidOperation for an index out
// of range.

namespace zumar {

class TMenuItem : public TComponent {
 public:
  explicit TMenuItem(TComponent* AOwner);
  ~TMenuItem() override;

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string c) { caption_ = std::move(c); }
  bool IsLine() const { return caption_ == "-"; }
  TShortCut ShortCut() const { return shortcut_; }
  void SetShortCut(TShortCut s) { shortcut_ = s; }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool v) { enabled_ = v; }
  bool Visible() const { return visible_; }
  void SetVisible(bool v) { visible_ = v; }
  bool Checked() const { return checked_; }
  void SetChecked(bool v) { checked_ = v; }
  const std::string& Hint() const { return hint_; }
  void SetHint(std::string h) { hint_ = std::move(h); }

  int Count() const { return static_cast<int>(items_.size()); }
  TMenuItem* Items(int index) const;
  void Add(TMenuItem* item);
  void Remove(TMenuItem* item);
  TMenuItem* Parent() const { return parent_; }

  TNotifyEvent OnClick;
  // Runs OnClick when the item is enabled.
  virtual void Click();
  // The enabled, visible item here or below that carries the shortcut.
  TMenuItem* FindShortCut(TShortCut shortcut);

 private:
  std::string caption_;
  TShortCut shortcut_ = scNone;
  bool enabled_ = true;
  bool visible_ = true;
  bool checked_ = false;
  std::string hint_;
  std::vector<TMenuItem*> items_;
  TMenuItem* parent_ = nullptr;
};

class TMenu : public TComponent {
 public:
  explicit TMenu(TComponent* AOwner);
  ~TMenu() override;
  // The root item whose children are the menu's items.
  TMenuItem* Items() const { return items_.get(); }
  // Clicks the item with this shortcut; true when one took it.
  bool IsShortCut(TShortCut shortcut);

 private:
  Owned<TMenuItem> items_;
};

class TPopupMenu : public TMenu {
 public:
  using TMenu::TMenu;
  TNotifyEvent OnPopup;
  // The component the menu was last shown over.
  TComponent* PopupComponent() const { return popup_component_; }
  void SetPopupComponent(TComponent* c) { popup_component_ = c; }
  void Popup(int x, int y);

 private:
  TComponent* popup_component_ = nullptr;
};

class TMainMenu : public TMenu {
 public:
  using TMenu::TMenu;
};

}  // namespace zumar
