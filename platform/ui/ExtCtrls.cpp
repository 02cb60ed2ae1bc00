/*
 * Gives grouped speed buttons their one-down-at-a-time behaviour, and bitmap buttons the settings
 * that go with their kind.
 */
#include "platform/ui/ExtCtrls.h"

#include <array>

namespace zumar {

TCustomPanel::TCustomPanel(TComponent* AOwner) : TCustomControl(AOwner) {}

void TSpeedButton::SetDown(bool v) {
  if (v == down_) return;
  down_ = v;
  // Only pressing a grouped button goes on to release its siblings; in group 0, or without a
  // parent, a button affects itself alone.
  if (!v || group_index_ == 0 || Parent() == nullptr) return;
  for (int i = 0; i < Parent()->ControlCount(); ++i) {
    auto* other = As<TSpeedButton>(Parent()->Controls(i));
    if (other != nullptr && other != this && other->group_index_ == group_index_)
      other->down_ = false;
  }
}

void TSpeedButton::Click() {
  // Without allow_all_up_, clicking the button that is down keeps it down; with it, each click
  // toggles. The state is set before the inherited Click runs.
  if (group_index_ != 0) SetDown(allow_all_up_ ? !down_ : true);
  TGraphicControl::Click();
}

void TBitBtn::SetKind(TBitBtnKind k) {
  struct KindResult {
    TBitBtnKind kind;
    TModalResult result;
  };
  static constexpr std::array kResults{
      KindResult{TBitBtnKind::bkOK, mrOk},         KindResult{TBitBtnKind::bkCancel, mrCancel},
      KindResult{TBitBtnKind::bkYes, mrYes},       KindResult{TBitBtnKind::bkNo, mrNo},
      KindResult{TBitBtnKind::bkAbort, mrAbort},   KindResult{TBitBtnKind::bkRetry, mrRetry},
      KindResult{TBitBtnKind::bkIgnore, mrIgnore}, KindResult{TBitBtnKind::bkAll, mrAll},
  };
  kind_ = k;
  // bkCustom, bkHelp and bkClose have no row and leave the modal result unchanged.
  for (const auto& r : kResults)
    if (r.kind == k) SetModalResult(r.result);
  if (k == TBitBtnKind::bkOK) SetDefault(true);
  if (k == TBitBtnKind::bkCancel) SetCancel(true);
}

}  // namespace zumar
