#include "platform/ui/Forms.h"

#include "platform/ui/Application.h"
#include "platform/ui/Exceptions.h"
#include "platform/ui/Menus.h"

namespace zumar {

TCustomForm::TCustomForm(TComponent* AOwner) : TWinControl(AOwner) {
  StoreVisible(false);
  SetTabStop(false);
}

TCustomForm::~TCustomForm() {
  Application().CancelRelease(this);
  Application().FormHidden(this);
}

void TCustomForm::AfterConstruction() {
  if (created_) return;
  created_ = true;
  if (OnCreate) OnCreate(this);
}

void TCustomForm::BeforeDestruction() {
  Application().CancelRelease(this);
  try {
    if (OnDestroy) OnDestroy(this);
  } catch (...) {
    Application().HandleCurrentException(this);
  }
  Application().FormHidden(this);
}

void TCustomForm::Notification(TComponent* component, TOperation operation) {
  TWinControl::Notification(component, operation);
  if (operation == TOperation::opRemove && component == active_control_) active_control_ = nullptr;
  if (operation == TOperation::opRemove && component == menu_) menu_ = nullptr;
}

void TCustomForm::SetMenu(TMainMenu* menu) {
  if (menu_ != nullptr) RemoveFreeNotification(menu_);
  menu_ = menu;
  if (menu != nullptr) FreeNotification(menu);
}

void TCustomForm::ControlLeaving(TControl* control) {
  if (active_control_ == nullptr) return;
  const auto* win = As<TWinControl>(control);
  if (control == active_control_ || (win != nullptr && win->ContainsControl(active_control_)))
    active_control_ = nullptr;
}

void TCustomForm::SetActiveControl(TWinControl* control) {
  if (control == active_control_) return;
  if (control != nullptr && GetParentForm(control) != this)
    throw EInvalidOperation("O controle " + control->Name() + " não está nesta janela");
  if (!Visible()) {
    // The focus arrives when the form is shown.
    active_control_ = control;
    return;
  }
  if (control != nullptr && !control->CanFocus())
    throw EInvalidOperation("Não é possível dar o foco a uma janela desabilitada ou invisível (" +
                            control->Name() + ")");
  // An exit handler may place the focus itself; the control being left is
  // then not left a second time.
  static TWinControl* saindo = nullptr;
  if (TWinControl* old = active_control_; old != nullptr && old != saindo) {
    struct Saida {
      TWinControl* anterior;
      ~Saida() { saindo = anterior; }
    } saida{saindo};
    saindo = old;
    old->DoExit();
    if (active_control_ != old) return;
  }
  active_control_ = control;
  if (control != nullptr) control->DoEnter();
}

void TCustomForm::SetVisible(bool visible) {
  if (visible == Visible()) return;
  if (visible) {
    TWinControl* pending = active_control_;
    active_control_ = nullptr;
    StoreVisible(true);
    Application().FormShown(this);
    if (OnShow) OnShow(this);
    Activate();
    if (active_control_ == nullptr && Visible()) {
      if (pending != nullptr && pending->CanFocus())
        SetActiveControl(pending);
      else
        SelectFirst();
    }
  } else {
    StoreVisible(false);
    if (OnHide) OnHide(this);
    Deactivate();
  }
}

void TCustomForm::Activate() {
  if (OnActivate) OnActivate(this);
}

void TCustomForm::Deactivate() {
  Application().FormHidden(this);
  if (OnDeactivate) OnDeactivate(this);
}

bool TCustomForm::Active() const {
  return Application().ActiveForm() == this;
}

TModalResult TCustomForm::ShowModal() {
  if (Visible() || modal_)
    throw EInvalidOperation("Não é possível exibir como modal uma janela visível");
  modal_result_ = mrNone;
  modal_ = true;
  try {
    Show();
    Application().RunModal(*this);
  } catch (...) {
    modal_ = false;
    if (Visible()) {
      try {
        Hide();
      } catch (...) {
      }
    }
    throw;
  }
  modal_ = false;
  Hide();
  return modal_result_;
}

void TCustomForm::Close() {
  if (modal_) {
    modal_result_ = mrCancel;
    return;
  }
  if (!CloseQuery()) return;
  TCloseAction action = caHide;
  if (OnClose) OnClose(this, action);
  switch (action) {
    case caHide:
      Hide();
      break;
    case caFree:
      Release();
      break;
    case caNone:
    case caMinimize:
      break;
  }
}

bool TCustomForm::CloseQuery() {
  bool canClose = true;
  if (OnCloseQuery) OnCloseQuery(this, canClose);
  return canClose;
}

void TCustomForm::CloseModal() {
  TCloseAction action = caNone;
  if (CloseQuery()) {
    action = caHide;
    if (OnClose) OnClose(this, action);
  }
  switch (action) {
    case caNone:
      modal_result_ = mrNone;
      break;
    case caFree:
      Release();
      break;
    case caHide:
    case caMinimize:
      break;
  }
}

void TCustomForm::Release() {
  Application().ScheduleRelease(this);
}

void TDataModule::AfterConstruction() {
  if (OnCreate) OnCreate(this);
}

void TDataModule::BeforeDestruction() {
  try {
    if (OnDestroy) OnDestroy(this);
  } catch (...) {
    Application().HandleCurrentException(this);
  }
}

}  // namespace zumar
