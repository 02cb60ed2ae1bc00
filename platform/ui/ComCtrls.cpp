#include "platform/ui/ComCtrls.h"

#include <algorithm>

#include "platform/ui/Exceptions.h"

namespace zumar {

TTabSheet::TTabSheet(TComponent* AOwner) : TWinControl(AOwner) {}

TTabSheet::~TTabSheet() {
  if (page_control_ != nullptr) page_control_->RemovePage(this);
}

void TTabSheet::SetPageControl(TPageControl* pc) {
  if (pc == page_control_) return;
  if (page_control_ != nullptr) page_control_->RemovePage(this);
  if (pc != nullptr) pc->InsertPage(this);
}

int TTabSheet::PageIndex() const {
  if (page_control_ == nullptr) return -1;
  const auto& pages = page_control_->pages_;
  return static_cast<int>(std::find(pages.begin(), pages.end(), this) - pages.begin());
}

void TTabSheet::SetTabVisible(bool v) {
  tab_visible_ = v;
  if (!v && page_control_ != nullptr && page_control_->ActivePage() == this)
    page_control_->SetActivePage(page_control_->FindNextPage(this, true, true));
}

TPageControl::TPageControl(TComponent* AOwner) : TWinControl(AOwner) {
  SetTabStop(true);
}

TPageControl::~TPageControl() {
  for (TTabSheet* page : pages_) page->page_control_ = nullptr;
}

TTabSheet* TPageControl::Pages(int index) const {
  if (index < 0 || index >= PageCount())
    throw EInvalidOperation("Índice de página fora dos limites (" + std::to_string(index) + ")");
  return pages_[static_cast<std::size_t>(index)];
}

void TPageControl::InsertPage(TTabSheet* page) {
  pages_.push_back(page);
  page->page_control_ = this;
  page->SetParent(this);
  page->SetVisible(false);
  if (active_ == nullptr) SetActivePage(page);
}

void TPageControl::RemovePage(TTabSheet* page) {
  TTabSheet* next = active_ == page ? FindNextPage(page, true, true) : active_;
  pages_.erase(std::remove(pages_.begin(), pages_.end(), page), pages_.end());
  page->page_control_ = nullptr;
  if (active_ == page) {
    active_ = nullptr;
    SetActivePage(next == page ? nullptr : next);
  }
}

void TPageControl::SetActivePage(TTabSheet* page) {
  if (page == active_) return;
  if (page != nullptr && page->page_control_ != this)
    throw EInvalidOperation("A página " + page->Name() + " não pertence a " + Name());
  TTabSheet* old = active_;
  active_ = page;
  if (old != nullptr) {
    old->SetVisible(false);
    if (old->OnHide) old->OnHide(old);
  }
  if (page != nullptr) {
    page->SetVisible(true);
    if (page->OnShow) page->OnShow(page);
  }
}

int TPageControl::ActivePageIndex() const {
  return active_ == nullptr ? -1 : active_->PageIndex();
}

void TPageControl::SetActivePageIndex(int index) {
  SetActivePage(index < 0 ? nullptr : Pages(index));
}

TTabSheet* TPageControl::FindNextPage(TTabSheet* current, bool goForward,
                                      bool checkTabVisible) const {
  const int count = PageCount();
  if (count == 0) return nullptr;
  int start = static_cast<int>(std::find(pages_.begin(), pages_.end(), current) - pages_.begin());
  if (start == count) start = goForward ? count - 1 : 0;
  int i = start;
  do {
    i = goForward ? (i + 1) % count : (i - 1 + count) % count;
    TTabSheet* page = pages_[static_cast<std::size_t>(i)];
    if (!checkTabVisible || page->TabVisible()) return page;
  } while (i != start);
  return nullptr;
}

void TPageControl::SelectNextPage(bool goForward) {
  if (TTabSheet* next = FindNextPage(active_, goForward, true)) SelectPage(next);
}

bool TPageControl::SelectPage(TTabSheet* page) {
  if (page == active_) return false;
  if (page != nullptr && (!page->TabVisible() || page->page_control_ != this))
    throw EInvalidOperation("A página não pode ser escolhida");
  bool allow = true;
  if (OnChanging) OnChanging(this, allow);
  if (!allow) return false;
  SetActivePage(page);
  if (OnChange) OnChange(this);
  return true;
}

TToolBar::TToolBar(TComponent* AOwner) : TWinControl(AOwner) {}

}  // namespace zumar
