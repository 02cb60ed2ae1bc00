#pragma once

#include <functional>
#include <vector>

#include "platform/ui/ExtCtrls.h"

// Page controls and tab sheets, tool bars and tool buttons.
//
// A program that sets the active page shows it (the sheet's OnShow runs) but
// fires no change event; the user's choice of a tab (SelectPage) asks
// OnChanging first and fires OnChange once the new page is active.
//
// Thread use: the UI thread only. Errors: EInvalidOperation when a sheet of
// another page control is made active or a page index is out of range.

namespace zumar {

class TPageControl;

class TTabSheet : public TWinControl {
 public:
  explicit TTabSheet(TComponent* AOwner);
  ~TTabSheet() override;
  TPageControl* PageControl() const { return page_control_; }
  // Moves the sheet into a page control (its pages are its sheets in order).
  void SetPageControl(TPageControl* pc);
  int PageIndex() const;
  bool TabVisible() const { return tab_visible_; }
  void SetTabVisible(bool v);
  int ImageIndex() const { return image_index_; }
  void SetImageIndex(int i) { image_index_ = i; }

  TNotifyEvent OnShow;
  TNotifyEvent OnHide;

 private:
  friend class TPageControl;
  TPageControl* page_control_ = nullptr;
  bool tab_visible_ = true;
  int image_index_ = -1;
};

using TTabChangingEvent = std::function<void(TObject* Sender, bool& AllowChange)>;

class TPageControl : public TWinControl {
 public:
  explicit TPageControl(TComponent* AOwner);
  ~TPageControl() override;

  int PageCount() const { return static_cast<int>(pages_.size()); }
  TTabSheet* Pages(int index) const;
  TTabSheet* ActivePage() const { return active_; }
  void SetActivePage(TTabSheet* page);
  int ActivePageIndex() const;
  void SetActivePageIndex(int index);
  // The sheet after (or before) `current` whose tab is visible, wrapping.
  TTabSheet* FindNextPage(TTabSheet* current, bool goForward, bool checkTabVisible) const;
  void SelectNextPage(bool goForward);

  TNotifyEvent OnChange;
  TTabChangingEvent OnChanging;

  // The user's click on a tab: OnChanging may refuse; OnChange follows.
  // Returns whether the page changed.
  bool SelectPage(TTabSheet* page);

 private:
  friend class TTabSheet;
  void InsertPage(TTabSheet* page);
  void RemovePage(TTabSheet* page);
  std::vector<TTabSheet*> pages_;
  TTabSheet* active_ = nullptr;
};

class TToolBar : public TWinControl {
 public:
  explicit TToolBar(TComponent* AOwner);
  int ButtonWidth() const { return button_width_; }
  void SetButtonWidth(int w) { button_width_ = w; }
  int ButtonHeight() const { return button_height_; }
  void SetButtonHeight(int h) { button_height_ = h; }

 private:
  int button_width_ = 23;
  int button_height_ = 22;
};

enum class TToolButtonStyle { tbsButton, tbsCheck, tbsDropDown, tbsSeparator, tbsDivider };

class TToolButton : public TGraphicControl {
 public:
  using TGraphicControl::TGraphicControl;
  TToolButtonStyle Style() const { return style_; }
  void SetStyle(TToolButtonStyle s) { style_ = s; }

 private:
  TToolButtonStyle style_ = TToolButtonStyle::tbsButton;
};

}  // namespace zumar
