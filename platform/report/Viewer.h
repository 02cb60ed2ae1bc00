#pragma once

#include <functional>
#include <string>

#include "platform/report/Document.h"
#include "platform/ui/DrawsItself.h"
#include "platform/ui/TControl.h"

// The viewer behind the report preview: it generates a report into pages,
// shows one page at a time at a zoom, inside a scroll box with dead space
// around the page, and tells its window when the page or the status text
// changes. Print writes the report to its print file. Of a report it
// generates, only the pages around the one shown keep what they draw: going
// further lays the report out again around the new page, at the moment of
// the first generation, so that a long listing opens at once.
//
// Geometry: the control's Width and Height are the scroll box's client
// area, in screen pixels (one pixel per report unit at 100%).
//
// Ownership: a control owned by its form; the report is not owned.
// Thread use: the UI thread. Errors: whatever the report raises while it is
// generated or printed propagates (the preview lets it reach the
// application's handler).

namespace zumar::report {

class Report;

enum class TppZoomSettingType { zsWholePage, zsPageWidth, zsPercentage };
using enum TppZoomSettingType;

// One scroll bar of the scroll box: position from 0 to Range minus the
// client size, moved by Increment.
struct TppScrollBar {
  int Position = 0;
  int Range = 0;
  int Increment = 8;
};

class TppViewer : public TCustomControl, public IDrawsItself {
 public:
  explicit TppViewer(TComponent* AOwner);

  Report* GetReport() const { return report_; }
  void SetReport(Report* report);

  // Generates the report into the viewer and shows its first page.
  void PrintToDevices();
  // Shows pages generated elsewhere (all of them kept).
  void ShowDocument(Document document);
  // The pages on each side of the one shown that keep their drawing.
  static constexpr int kPagesAround = 20;
  const Document& GetDocument() const { return document_; }

  int AbsolutePageNo() const { return page_; }  // 1-based; 0 when empty
  int PageCount() const { return document_.PageCount(); }
  const DocumentPage* CurrentPage() const;

  // Paging past either end stays at the end; GotoPage clamps to the pages.
  void FirstPage();
  void PriorPage();
  void NextPage();
  void LastPage();
  void GotoPage(int page);

  TppZoomSettingType ZoomSetting() const { return zoom_setting_; }
  void SetZoomSetting(TppZoomSettingType setting);
  int ZoomPercentage() const { return zoom_percentage_; }
  void SetZoomPercentage(int percentage);  // also makes the setting zsPercentage
  // The scale the page is drawn at (1.0 = 100%).
  double Scale() const;

  int DeadSpace = 30;
  TColor PageColor = clWindow;

  TppScrollBar& VertScrollBar() { return vert_; }
  TppScrollBar& HorzScrollBar() { return horz_; }
  const TppScrollBar& VertScrollBar() const { return vert_; }
  const TppScrollBar& HorzScrollBar() const { return horz_; }
  int ClientWidth() const { return Width(); }
  int ClientHeight() const { return Height(); }
  // Largest positions the scroll bars can take.
  int VertBottom() const;
  int HorzRight() const;
  void SetVertPosition(int position);
  void SetHorzPosition(int position);

  std::string Status() const { return status_; }

  // Prints the report shown (to its print file); returns the path.
  std::string Print();

  // What the viewer shows at its placed size: the dead space in its colour
  // and the current page at the zoom, scrolled to the bars' positions. The
  // page is drawn only when asked for and again only when something of it
  // changed, so a long report costs no drawing for the pages not looked at.
  const std::vector<std::uint8_t>& Picture(int width, int height) override;

  TNotifyEvent OnPageChange;
  TNotifyEvent OnStatusChange;

 private:
  void ShowPage(int page);
  void Show(Document document);
  static PageWindow Around(int page);
  void UpdateRanges();
  void SetStatus(std::string status);

  Report* report_ = nullptr;
  Document document_;
  // What of document_ holds its drawing; laid out again from report_ when
  // the page shown leaves it.
  PageWindow kept_;
  bool generated_ = false;
  int page_ = 0;
  TppZoomSettingType zoom_setting_ = zsPageWidth;
  int zoom_percentage_ = 100;
  TppScrollBar vert_, horz_;
  std::string status_;
  struct Drawn {
    int page = 0, width = 0, height = 0, left = 0, top = 0;
    double scale = 0;
    const void* pages = nullptr;
    std::vector<std::uint8_t> bytes;
  } drawn_;
};

}  // namespace zumar::report
