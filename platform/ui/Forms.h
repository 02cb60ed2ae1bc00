#pragma once

#include "platform/ui/TControl.h"

// Forms. A form is created with an owner (the application object or another
// screen), shown non-modally (Show) or modally (ShowModal, which hands the
// form to the application's modal driver and returns its modal result), and
// closed with a close action (hide, free, none). Release frees it once the
// application next processes its messages, so a handler may release its own
// form. The form keeps the active control and, with KeyPreview, sees keys
// before its controls.
//
// OnCreate runs once the whole form is built (Create/CreateOwned call
// AfterConstruction); OnDestroy runs while the form is still whole.
//
// Errors: EInvalidOperation when a visible form is shown modally or the focus
// is given to a control that cannot take it. Handlers' exceptions propagate
// to the caller, except inside a modal showing, where they go to the
// application's exception handling and the form stays open.

namespace zumar {

class TApplication;
class TMainMenu;

class TCustomForm : public TWinControl {
 public:
  explicit TCustomForm(TComponent* AOwner);
  ~TCustomForm() override;

  bool KeyPreview() const { return key_preview_; }
  void SetKeyPreview(bool v) { key_preview_ = v; }

  TModalResult ModalResult() const { return modal_result_; }
  void SetModalResult(TModalResult r) { modal_result_ = r; }
  bool Modal() const { return modal_; }

  // The control with the focus (or the one that gets it when the form shows).
  TWinControl* ActiveControl() const { return active_control_; }
  // Moves the focus: the old control's exit runs first and may refuse by
  // throwing; then the new one's enter. None clears the focus.
  void SetActiveControl(TWinControl* control);

  void SetVisible(bool visible) override;
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  TModalResult ShowModal();
  // Asks OnCloseQuery, then OnClose with caHide and does what it chose.
  // A modal form only sets its result to mrCancel; the modal loop closes it.
  void Close();
  bool CloseQuery();
  // Frees the form when the application next processes its messages.
  void Release();
  bool Active() const;
  // The main menu, whose shortcuts the form answers after its controls' menus.
  TMainMenu* Menu() const { return menu_; }
  void SetMenu(TMainMenu* menu);

  TNotifyEvent OnCreate;
  TNotifyEvent OnShow;
  TNotifyEvent OnHide;
  TNotifyEvent OnActivate;
  TNotifyEvent OnDeactivate;
  TCloseEvent OnClose;
  TCloseQueryEvent OnCloseQuery;
  TNotifyEvent OnDestroy;

  // Runs the OnCreate handler; Create/CreateOwned call it once the form is built.
  virtual void AfterConstruction();

 protected:
  void BeforeDestruction() override;
  void Notification(TComponent* component, TOperation operation) override;

 private:
  friend class TApplication;
  friend class TControl;
  friend class TWinControl;
  void CloseModal();
  void Activate();
  void Deactivate();
  void ControlLeaving(TControl* control);

  bool key_preview_ = false;
  bool modal_ = false;
  TModalResult modal_result_ = mrNone;
  TWinControl* active_control_ = nullptr;
  TMainMenu* menu_ = nullptr;
  bool created_ = false;
};

class TForm : public TCustomForm {
 public:
  using TCustomForm::TCustomForm;
};

// Container of non-visual components (queries, data sources) shared by screens.
class TDataModule : public TComponent {
 public:
  explicit TDataModule(TComponent* AOwner) : TComponent(AOwner) {}
  TNotifyEvent OnCreate;
  TNotifyEvent OnDestroy;
  virtual void AfterConstruction();

 protected:
  void BeforeDestruction() override;
};

}  // namespace zumar
