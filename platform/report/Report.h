#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/TDateTime.h"
#include "platform/report/Band.h"
#include "platform/report/Document.h"
#include "platform/ui/TComponent.h"

// A banded report: page setup, bands with their printables, an optional
// dataset walked row by row, and the events the screens hook into. Prepare
// generates the pages (a Document); the renderers write them to PDF and PNG;
// Preview hands the report to the preview window the application installed;
// Print writes it to a PDF file (this system's printer).
//
// Ownership: a component (owned by its owner, or by a CreateOwned pointer);
// owns its bands. The dataset is not owned.
// Thread use: the UI thread. Errors: EReportError (a band that does not fit
// on an empty page, an output file that cannot be written); whatever the
// events and the dataset raise propagates out of Prepare, Preview and Print.

namespace zumar {
class TDataSet;
}

namespace zumar::report {

enum class TPrinterOrientation { poPortrait, poLandscape };
using enum TPrinterOrientation;

struct PageSetup {
  double PaperWidth = 210;  // mm, as held in portrait
  double PaperHeight = 297;
  TPrinterOrientation Orientation = poPortrait;
  double LeftMargin = 10, TopMargin = 10, RightMargin = 10, BottomMargin = 10;  // mm
};

class Report : public TComponent {
 public:
  explicit Report(TComponent* AOwner);
  ~Report() override;

  std::string ReportTitle;
  PageSetup Page;
  TDataSet* DataSet = nullptr;
  // Where Print writes the PDF; empty: "<name>.pdf" in the temporary folder.
  std::string PrintFileName;
  // The moment the report is printed at; the system clock unless replaced.
  std::function<TDateTime()> Clock;

  std::function<void(Report& Sender, bool& PrintReport)> BeforePrint;
  std::function<void(Report& Sender)> AfterPrint;

  Band& AddBand(BandType type, std::string name, double height);
  Band* FindBand(std::string_view name) const;
  Band& BandByName(std::string_view name) const;  // EReportError when absent
  int BandCount() const { return static_cast<int>(bands_.size()); }
  Band& Bands(int index) const { return *bands_[index]; }
  // A printable of any band, by name; null when absent.
  Item* FindItem(std::string_view name) const;
  template <class T>
  T& Get(std::string_view name) const {
    T* item = dynamic_cast<T*>(FindItem(name));
    if (!item) MissingItem(name);
    return *item;
  }

  // Page geometry in units, following the orientation.
  double PageWidth() const;
  double PageHeight() const;
  double PrintableWidth() const;

  // Generates the pages: BeforePrint (which may cancel: no pages), the bands
  // in order over the dataset's rows, AfterPrint. The dataset's current row
  // is kept.
  Document Prepare();
  // The same, drawing only the pages in `kept`, at `moment` when given
  // instead of the clock's (to lay out again pages of one printing).
  Document Prepare(const PageWindow& kept, std::optional<TDateTime> moment = std::nullopt);

  // Shows the report in the installed preview (nothing without one).
  virtual void Preview();
  // Writes the generated pages to PrintFileName as PDF; returns the path.
  std::string Print();

 private:
  [[noreturn]] void MissingItem(std::string_view name) const;

  std::vector<std::unique_ptr<Band>> bands_;
};

// The preview the application shows reports in (the framework's preview
// window); tests install one of their own. Returns the one it replaces.
using PreviewHandler = std::function<void(Report& report)>;
PreviewHandler SetPreviewHandler(PreviewHandler handler);

}  // namespace zumar::report
