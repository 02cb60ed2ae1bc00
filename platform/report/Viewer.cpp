/*
 * Shows one page of a document at a time: it tracks the current page, zoom and scroll positions
 * and renders the view as PNG bytes. PrintToDevices has the report draw only the pages near the
 * first; ShowPage prepares it again when a page outside that window is asked for. A document given
 * to ShowDocument is shown as it is. Page numbers start at 1, and page_ is 0 when there is none.
 * Changes of page, size or zoom must be followed by UpdateRanges.
 */
#include "platform/report/Viewer.h"

#include <algorithm>
#include <cmath>

#include "platform/report/Render.h"
#include "platform/report/Report.h"

namespace zumar::report {

TppViewer::TppViewer(TComponent* AOwner) : TCustomControl(AOwner) {
  SetColor(clBtnShadow);
  SetTabStop(false);
  SetBounds(0, 0, 1024, 700);
}

void TppViewer::SetReport(Report* report) {
  report_ = report;
  document_ = Document{};
  kept_ = PageWindow{};
  generated_ = false;
  page_ = 0;
  UpdateRanges();
}

PageWindow TppViewer::Around(int page) {
  // The upper end is not limited to the last page, because the page count is unknown before the
  // layout.
  return PageWindow{std::max(1, page - kPagesAround), page + kPagesAround};
}

void TppViewer::PrintToDevices() {
  if (!report_) return;
  SetStatus("Gerando o relatório...");
  // Both fields are set before Show, whose ShowPage(1) reads them; page 1 is in the window, so the
  // report is not prepared twice.
  kept_ = Around(1);
  generated_ = true;
  Show(report_->Prepare(kept_));
}

void TppViewer::ShowDocument(Document document) {
  kept_ = PageWindow{};
  generated_ = false;
  Show(std::move(document));
}

void TppViewer::Show(Document document) {
  document_ = std::move(document);
  page_ = 0;
  if (document_.PageCount() == 0) {
    UpdateRanges();
    SetStatus("Nenhuma página");
    if (OnPageChange) OnPageChange(this);
    return;
  }
  ShowPage(1);
}

const DocumentPage* TppViewer::CurrentPage() const {
  if (page_ < 1 || page_ > document_.PageCount()) return nullptr;
  return &document_.pages[page_ - 1];
}

void TppViewer::ShowPage(int page) {
  if (document_.PageCount() == 0) return;
  page = std::clamp(page, 1, document_.PageCount());
  if (generated_ && report_ && !kept_.Holds(page)) {
    kept_ = Around(page);
    // Passing the old moment keeps all pages part of one printing. The data may have changed
    // since, so the new document can have fewer pages or none, and the page is clamped again.
    document_ = report_->Prepare(kept_, document_.moment);
    if (document_.PageCount() == 0) {
      page_ = 0;
      UpdateRanges();
      return;
    }
    page = std::clamp(page, 1, document_.PageCount());
  }
  page_ = page;
  UpdateRanges();
  SetStatus("Página " + std::to_string(page_) + " de " + std::to_string(document_.PageCount()));
  if (OnPageChange) OnPageChange(this);
}

void TppViewer::FirstPage() {
  ShowPage(1);
}
void TppViewer::PriorPage() {
  ShowPage(page_ - 1);
}
void TppViewer::NextPage() {
  ShowPage(page_ + 1);
}
void TppViewer::LastPage() {
  ShowPage(document_.PageCount());
}
void TppViewer::GotoPage(int page) {
  ShowPage(page);
}

void TppViewer::SetZoomSetting(TppZoomSettingType setting) {
  zoom_setting_ = setting;
  UpdateRanges();
}

void TppViewer::SetZoomPercentage(int percentage) {
  zoom_percentage_ = std::max(1, percentage);
  zoom_setting_ = zsPercentage;
  UpdateRanges();
}

double TppViewer::Scale() const {
  const DocumentPage* page = CurrentPage();
  if (!page && document_.PageCount() > 0) page = &document_.pages[0];
  if (zoom_setting_ == zsPercentage || !page) return zoom_percentage_ / 100.0;
  // The lower limit of 1 keeps the scale above zero when the window is narrower than its margins.
  const double fit_width = std::max(1, ClientWidth() - 2 * DeadSpace) / page->width;
  if (zoom_setting_ == zsPageWidth) return fit_width;
  const double fit_height = std::max(1, ClientHeight() - 2 * DeadSpace) / page->height;
  return std::min(fit_width, fit_height);
}

void TppViewer::UpdateRanges() {
  const DocumentPage* page = CurrentPage();
  if (!page) {
    vert_.Range = horz_.Range = 0;
  } else {
    vert_.Range = static_cast<int>(std::lround(page->height * Scale())) + 2 * DeadSpace;
    horz_.Range = static_cast<int>(std::lround(page->width * Scale())) + 2 * DeadSpace;
  }
  // The setters clamp to the ranges just computed, so a smaller page or zoom pulls the scroll
  // position back; a range of 0 puts it at 0.
  SetVertPosition(vert_.Position);
  SetHorzPosition(horz_.Position);
}

// When the whole page fits, the bottom is the top: paging down then moves on
// to the next page instead of waiting for a scroll that cannot happen.
int TppViewer::VertBottom() const {
  // A range of 900 in a client height of 700 gives 200; a range of 600 gives 0.
  return std::max(0, vert_.Range - ClientHeight());
}
int TppViewer::HorzRight() const {
  return std::max(0, horz_.Range - ClientWidth());
}

void TppViewer::SetVertPosition(int position) {
  vert_.Position = std::clamp(position, 0, VertBottom());
}
void TppViewer::SetHorzPosition(int position) {
  horz_.Position = std::clamp(position, 0, HorzRight());
}

void TppViewer::SetStatus(std::string status) {
  status_ = std::move(status);
  if (OnStatusChange) OnStatusChange(this);
}

const std::vector<std::uint8_t>& TppViewer::Picture(int width, int height) {
  // The size is applied first because Scale and the scroll limits depend on it.
  if (width != Width() || height != Height()) {
    SetWidth(width);
    SetHeight(height);
    UpdateRanges();
  }
  const double scale = Scale();
  // A page narrower than the view stands in its middle.
  const DocumentPage* page = CurrentPage();
  int left = DeadSpace - horz_.Position;
  if (page != nullptr) {
    const int shown = static_cast<int>(std::lround(page->width * scale));
    if (shown + 2 * DeadSpace < width) left = (width - shown) / 2;
  }
  const int top = DeadSpace - vert_.Position;
  // The address of the page storage stands for the document, not its content: code that edits a
  // page in place must also clear drawn_.bytes.
  const void* pages = document_.pages.empty() ? nullptr : document_.pages.data();
  if (!drawn_.bytes.empty() && drawn_.page == page_ && drawn_.width == width &&
      drawn_.height == height && drawn_.left == left && drawn_.top == top &&
      drawn_.scale == scale && drawn_.pages == pages)
    return drawn_.bytes;
  // The bytes start empty and empty bytes never count as a match, so if rendering throws, the next
  // call draws again.
  drawn_ = Drawn{page_, width, height, left, top, scale, pages, {}};
  if (page == nullptr) {
    drawn_.bytes.clear();
    return drawn_.bytes;
  }
  ViewPlace view{width, height, scale, left, top, 0xA0A0A0};
  drawn_.bytes = RenderViewPngBytes(document_, page_ - 1, view);
  return drawn_.bytes;
}

std::string TppViewer::Print() {
  if (!report_) return {};
  SetStatus("Imprimindo...");
  // The report lays out and draws all its pages anew, since document_ may hold drawings only for
  // those near the current page.
  const std::string path = report_->Print();
  SetStatus("Relatório impresso em " + path);
  return path;
}

}  // namespace zumar::report
