#pragma once

#include <string>
#include <vector>

#include "platform/ui/Events.h"
#include "platform/ui/TComponent.h"

// Controls: what a screen shows. A control has a parent (the container that
// shows it, which also frees it when it has no owner), geometry kept for a
// renderer, visibility, enabling, texts, colour, font, cursor and a pop-up
// menu. Windowed controls (TWinControl) contain other controls, take the
// focus, sit in their parent's tab order and receive keys.
//
// Thread use: the UI thread only. Errors: EInvalidOperation when a control
// that cannot take the focus is asked to, or a control is made its own parent.

namespace zumar {

class TWinControl;
class TCustomForm;
class TPopupMenu;

class TControl : public TComponent {
 public:
  explicit TControl(TComponent* AOwner);
  ~TControl() override;

  TWinControl* Parent() const { return parent_; }
  virtual void SetParent(TWinControl* parent);

  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetLeft(int v) { left_ = v; }
  void SetTop(int v) { top_ = v; }
  void SetWidth(int v) { width_ = v; }
  void SetHeight(int v) { height_ = v; }
  void SetBounds(int left, int top, int width, int height);
  TAlign Align() const { return align_; }
  void SetAlign(TAlign a) { align_ = a; }

  bool Visible() const { return visible_; }
  virtual void SetVisible(bool visible);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  bool Enabled() const { return enabled_; }
  virtual void SetEnabled(bool enabled);
  // Visible with every container up to and including the form.
  bool Showing() const;

  // Caption and Text are one text, as in the toolkit; editors override Text.
  std::string Caption() const { return GetText(); }
  void SetCaption(const std::string& caption) { SetText(caption); }
  std::string Text() const { return GetText(); }
  void SetText(const std::string& text) { SetTextValue(text); }

  const std::string& Hint() const { return hint_; }
  void SetHint(std::string hint) { hint_ = std::move(hint); }
  bool ShowHint() const { return show_hint_; }
  void SetShowHint(bool v) { show_hint_ = v; }
  TColor Color() const { return color_; }
  void SetColor(TColor c) { color_ = c; }
  TFont& Font() { return font_; }
  const TFont& Font() const { return font_; }
  TCursor Cursor() const { return cursor_; }
  void SetCursor(TCursor c) { cursor_ = c; }
  TPopupMenu* PopupMenu() const { return popup_menu_; }
  void SetPopupMenu(TPopupMenu* menu);

  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;

  // Programmatic click, as the toolkit's Click: runs the control's click
  // behaviour and OnClick whatever its Enabled (callers check it where the
  // rules say "when enabled"). User clicks go through platform/ui/User.h.
  virtual void Click();
  virtual void DblClick();

 protected:
  virtual std::string GetText() const { return text_; }
  virtual void SetTextValue(const std::string& text) { text_ = text; }
  void Notification(TComponent* component, TOperation operation) override;
  // Changes the flag alone, without the effects of SetVisible.
  void StoreVisible(bool visible) { visible_ = visible; }

  std::string text_;

 private:
  friend class TWinControl;
  TWinControl* parent_ = nullptr;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  TAlign align_ = alNone;
  bool visible_ = true;
  bool enabled_ = true;
  std::string hint_;
  bool show_hint_ = false;
  TColor color_ = clBtnFace;
  TFont font_;
  TCursor cursor_ = crDefault;
  TPopupMenu* popup_menu_ = nullptr;
};

// Controls without a window of their own: labels, speed buttons, bevels,
// images. They never take the focus.
class TGraphicControl : public TControl {
 public:
  using TControl::TControl;
};

class TWinControl : public TControl {
 public:
  explicit TWinControl(TComponent* AOwner);
  ~TWinControl() override;

  int ControlCount() const { return static_cast<int>(controls_.size()); }
  TControl* Controls(int index) const;
  bool ContainsControl(const TControl* control) const;

  int TabOrder() const;
  void SetTabOrder(int order);
  bool TabStop() const { return tab_stop_; }
  void SetTabStop(bool v) { tab_stop_ = v; }

  // Visible and enabled up to the form, and the form is shown.
  bool CanFocus() const;
  void SetFocus();
  bool Focused() const;

  // The controls in tab order, containers before their contents.
  std::vector<TWinControl*> GetTabOrderList() const;
  TWinControl* FindNextControl(TWinControl* current, bool goForward, bool checkTabStop,
                               bool checkParent) const;
  // Moves the focus to the next control in tab order that can take it
  // (skipping disabled and hidden ones), wrapping around.
  void SelectNext(TWinControl* current, bool goForward, bool checkTabStop);
  void SelectFirst();

  TNotifyEvent OnEnter;
  TNotifyEvent OnExit;
  TKeyEvent OnKeyDown;
  TKeyEvent OnKeyUp;
  TKeyPressEvent OnKeyPress;

  // Focus arriving and leaving: DoExit may throw to keep the focus (a check
  // that refuses the value); data-aware controls store their text first.
  virtual void DoEnter();
  virtual void DoExit();
  // The control's own handling of a key that no handler swallowed.
  virtual void KeyDown(TKey& key, TShiftState shift);
  virtual void KeyPress(TChar& key);
  // Whether the control takes Enter/Tab/Escape itself instead of the form.
  virtual bool WantsKey(TKey key) const;

 private:
  friend class TControl;
  void InsertControl(TControl* control);
  void RemoveControl(TControl* control);

  std::vector<TControl*> controls_;
  std::vector<TWinControl*> tab_list_;
  bool tab_stop_ = false;
};

// A windowed control that paints itself (panels, grids, editors of the grid library).
class TCustomControl : public TWinControl {
 public:
  using TWinControl::TWinControl;
};

// The form that contains a control (none when it is not on a form).
TCustomForm* GetParentForm(const TControl* control);

}  // namespace zumar
