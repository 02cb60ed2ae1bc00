/*
 * Lays a report's bands out into the pages of a Document and hands the result to the PDF writer,
 * or the report to the installed preview. Prepare fixes the print moment, lets BeforePrint cancel,
 * then runs a new Paginator for each pass, since one object serves a single Run. Body bands go
 * through PrintBand, which moves y_ down the page and calls NewPage when a band does not fit. Page
 * headers and footers take the same path as frame bands, exempt from that test. Sub-reports print
 * on the same pages with the same y_.
 */
#include "platform/report/Report.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "platform/base/FormatDateTime.h"
#include "platform/base/Strings.h"
#include "platform/db/TDataSet.h"
#include "platform/report/Render.h"
#include "platform/report/ReportError.h"
#include "platform/report/SubReport.h"
#include "platform/report/Units.h"

namespace zumar::report {
namespace {

PreviewHandler& InstalledPreview() {
  static PreviewHandler handler;
  return handler;
}

// Keeps a dataset's current row while a report walks it.
class KeepRow {
 public:
  explicit KeepRow(TDataSet& data) : data_(data) {
    if (!data_.Active()) data_.Open();
    had_rows_ = !data_.IsEmpty();
    if (had_rows_) mark_ = data_.GetBookmark();
    data_.DisableControls();
  }
  KeepRow(const KeepRow&) = delete;
  KeepRow& operator=(const KeepRow&) = delete;
  ~KeepRow() {
    // An event may have deleted the marked row during the walk; the dataset then stays where the
    // walk ended. The move comes before EnableControls, so the controls return after the last one.
    if (had_rows_ && data_.BookmarkValid(mark_)) data_.GotoBookmark(mark_);
    data_.EnableControls();
  }

 private:
  TDataSet& data_;
  bool had_rows_ = false;
  TBookmark mark_{};
};

// Starts the items afresh. Otherwise the counting pass of a report laid out twice would carry over
// into the drawn one, and a child report's rows into its next printing.
void ResetItems(const Report& report) {
  for (int i = 0; i < report.BandCount(); ++i) {
    Band& band = report.Bands(i);
    for (int j = 0; j < band.ItemCount(); ++j) band.Items(j).Reset();
  }
}

void CountDetail(const Report& report) {
  for (int i = 0; i < report.BandCount(); ++i) {
    Band& band = report.Bands(i);
    for (int j = 0; j < band.ItemCount(); ++j) band.Items(j).OnDetail();
  }
}

// Lays the bands out page by page for one pass over the data.
class Paginator {
 public:
  Paginator(Report& report, TDateTime moment, int page_count, PageWindow kept = {})
      : report_(report), kept_(kept) {
    context_.moment = moment;
    context_.page_count = page_count;
    context_.page_number = 0;
  }

  std::vector<DocumentPage> Run() {
    ResetItems(report_);
    for (int i = 0; i < report_.BandCount(); ++i) {
      Band& band = report_.Bands(i);
      // Groups stay in band order, outermost first. A header without a GroupField is not
      // collected, and since nothing else prints group headers, it does not appear.
      if (band.Type() == BandType::GroupHeader && !band.GroupField.empty())
        groups_.push_back(&band);
    }
    StartPage();
    TDataSet* data = report_.DataSet;
    if (data) {
      WalkRows(*data);
    } else {
      PrintBands(BandType::Detail);
    }
    PrintBands(BandType::Summary);
    EndPage();
    // StartPage empties a left-out page only when the next one begins, so the last page is emptied
    // here.
    if (!kept_.Holds(static_cast<int>(pages_.size()))) pages_.back().ops.clear();
    return std::move(pages_);
  }

 private:
  // A group footer prints while its group's last row is still current, so
  // its fields and events see that group and not the one that follows.
  void WalkRows(TDataSet& data) {
    // The row is restored when this function returns, so the summary bands print with the dataset
    // already back on it.
    const KeepRow keep(data);
    std::vector<std::string> values(groups_.size());
    data.First();
    std::size_t changed = 0;
    for (std::size_t g = 0; g < groups_.size(); ++g) values[g] = GroupValue(data, g);
    bool first = true;
    while (!data.Eof()) {
      // Headers print from the changed group inwards: with three groups, a change in group 1
      // prints headers 1 and 2. On the first row changed is 0, so all print.
      for (std::size_t g = changed; g < groups_.size(); ++g) {
        if (groups_[g]->ForceNewPage && !first && body_started_) NewPage();
        PrintBand(*groups_[g]);
      }
      PrintBands(BandType::Detail);
      CountDetail(report_);
      first = false;
      data.Next();
      if (data.Eof()) break;
      changed = groups_.size();
      // Finds the outermost group whose value differs; inner groups restart with it even if theirs
      // is equal. From (A, 1) to (B, 1) changed is 0, so both close and reopen. The loop does not
      // stop there, because every stored value must move to the new row.
      for (std::size_t g = 0; g < groups_.size(); ++g) {
        std::string value = GroupValue(data, g);
        if (value != values[g] && changed == groups_.size()) changed = g;
        values[g] = std::move(value);
      }
      // The step back is made only when a footer needs it; values already holds the next row's
      // values.
      if (changed < groups_.size() && HasFooter(changed)) {
        data.Prior();
        CloseGroups(changed);
        data.Next();
      }
    }
    if (!first) CloseGroups(0);
  }

  std::string GroupValue(TDataSet& data, std::size_t g) const {
    return data.FieldByName(groups_[g]->GroupField).AsString();
  }

  bool HasFooter(std::size_t from) const {
    for (std::size_t g = from; g < groups_.size(); ++g)
      if (groups_[g]->FooterBand) return true;
    return false;
  }

  void CloseGroups(std::size_t from) {
    // Inner groups close before outer ones. The index is compared before it is lowered, so from =
    // 0 also ends the loop; three groups with from = 1 give 2, then 1.
    for (std::size_t g = groups_.size(); g-- > from;) {
      if (groups_[g]->FooterBand) PrintBand(*groups_[g]->FooterBand);
    }
  }

  void PrintBands(BandType type) { PrintBands(report_, type); }

  void PrintBands(const Report& report, BandType type) {
    for (int i = 0; i < report.BandCount(); ++i) {
      if (report.Bands(i).Type() == type) PrintBand(report.Bands(i));
    }
  }

  // Prints a sub-report's child inside the band that starts at `top` on the
  // current page; leaves y_ below the child's last band.
  void PrintChild(const SubReport& sub, double top) {
    const Report& child = sub.Child();
    const double indent = indent_;
    // Indents add up through nested sub-reports: Left 20 inside Left 30 prints 50 units from the
    // margin.
    indent_ += sub.Left;
    y_ = top + sub.Top;
    ResetItems(child);
    PrintBands(child, BandType::Title);
    if (child.DataSet) {
      TDataSet& data = *child.DataSet;
      const KeepRow keep(data);
      for (data.First(); !data.Eof(); data.Next()) {
        PrintBands(child, BandType::Detail);
        CountDetail(child);
      }
    } else {
      PrintBands(child, BandType::Detail);
    }
    PrintBands(child, BandType::Summary);
    indent_ = indent;
  }

  // Runs the band's event and prints it below what the page holds, on a new
  // page when it does not fit.
  void PrintBand(Band& band, bool page_frame = false) {
    if (!band.Visible) return;
    bool print = true;
    if (band.BeforePrint) band.BeforePrint(band, print);
    // The event can refuse through print or by hiding the band; either way no room is used and
    // AfterPrint does not run.
    if (!print || !band.Visible) return;
    const double height = band.PrintHeight(context_);
    // The 0.001 absorbs rounding, so a band that exactly fills the page stays on it. Frame bands
    // skip the test because NewPage itself prints them and would recurse. body_started_ keeps a
    // page's first body band from asking for another page, which would leave an empty one behind.
    if (!page_frame && y_ + height > footer_top_ + 0.001 && body_started_) {
      NewPage();
    }
    const double top = y_;
    // A page left out is laid out without drawing: only where things fall counts.
    if (kept_.Holds(context_.page_number))
      band.Emit(context_, page_frame ? left_ : left_ + indent_, top, pages_.back());
    y_ += height;
    if (!page_frame) body_started_ = true;
    // Sub-reports stretch the band: what follows prints below both the
    // band's own height and the child's last row, wherever that fell.
    double bottom = y_;
    // While no page changes, each sub-report starts from the band's top: with top 100, height 40
    // and children ending at 180 and 150, bottom goes 140, 180, 180. After a page change the old
    // bottom belongs to another page, so y_ replaces it even when smaller, and the next sub-report
    // starts there.
    std::size_t page = pages_.size();
    for (int i = 0; i < band.ItemCount(); ++i) {
      const auto* sub = dynamic_cast<const SubReport*>(&band.Items(i));
      if (!sub || !sub->Visible) continue;
      const double start = pages_.size() == page ? top : y_;
      PrintChild(*sub, start);
      if (pages_.size() != page)
        bottom = y_, page = pages_.size();
      else
        bottom = std::max(bottom, y_);
    }
    y_ = bottom;
    if (band.AfterPrint) band.AfterPrint(band);
  }

  void StartPage() {
    ++context_.page_number;
    DocumentPage page;
    // A page left out gives its room to the next one.
    if (!pages_.empty() && !kept_.Holds(static_cast<int>(pages_.size()))) {
      page.ops = std::move(pages_.back().ops);
      page.ops.clear();
      pages_.back().ops = {};
    }
    page.width = report_.PageWidth();
    page.height = report_.PageHeight();
    // Left-out pages keep their entry and size, so page n stays at index n - 1 and the vector's
    // size is the page count.
    pages_.push_back(std::move(page));
    left_ = MmToUnits(report_.Page.LeftMargin);
    y_ = MmToUnits(report_.Page.TopMargin);
    double footer = 0;
    for (int i = 0; i < report_.BandCount(); ++i) {
      const Band& band = report_.Bands(i);
      if (band.Type() == BandType::PageFooter && band.Visible) footer += band.Height;
    }
    // The body ends and the footers start here. A4 portrait with a 10 mm bottom margin and 20
    // units of footers gives 1122.52 - 37.80 - 20 = 1064.72.
    footer_top_ = report_.PageHeight() - MmToUnits(report_.Page.BottomMargin) - footer;
    body_started_ = false;
    for (BandType type : {BandType::PageHeader, BandType::Title, BandType::ColumnHeader}) {
      if (type == BandType::Title && context_.page_number != 1) continue;
      for (int i = 0; i < report_.BandCount(); ++i) {
        if (report_.Bands(i).Type() == type) PrintBand(report_.Bands(i), true);
      }
    }
  }

  void EndPage() {
    // Footers stand at a fixed place however little the body used, and print before StartPage
    // raises page_number.
    y_ = footer_top_;
    for (int i = 0; i < report_.BandCount(); ++i) {
      if (report_.Bands(i).Type() == BandType::PageFooter) PrintBand(report_.Bands(i), true);
    }
  }

  void NewPage() {
    EndPage();
    StartPage();
  }

  Report& report_;
  PageWindow kept_;
  PrintContext context_;
  std::vector<Band*> groups_;
  std::vector<DocumentPage> pages_;
  double left_ = 0, y_ = 0, footer_top_ = 0;
  double indent_ = 0;  // of a sub-report's bands from the left margin
  bool body_started_ = false;
};

bool CountsPages(const Report& report) {
  for (int i = 0; i < report.BandCount(); ++i) {
    const Band& band = report.Bands(i);
    for (int j = 0; j < band.ItemCount(); ++j) {
      const auto* sys = dynamic_cast<const SysData*>(&band.Items(j));
      if (sys && (sys->Data == SysDataKind::PageCount || sys->Data == SysDataKind::PageNofM))
        return true;
    }
  }
  return false;
}

}  // namespace

Report::Report(TComponent* AOwner) : TComponent(AOwner) {}
Report::~Report() = default;

// Names are unique regardless of case, but several bands may be unnamed. The returned reference
// survives later additions because the vector holds pointers to the bands.
Band& Report::AddBand(BandType type, std::string name, double height) {
  if (!name.empty() && FindBand(name)) throw EReportError("Já existe uma banda com o nome " + name);
  bands_.push_back(std::make_unique<Band>(this, type, std::move(name), height));
  return *bands_.back();
}

Band* Report::FindBand(std::string_view name) const {
  for (const auto& band : bands_) {
    if (UpperCase(band->Name()) == UpperCase(name)) return band.get();
  }
  return nullptr;
}

Band& Report::BandByName(std::string_view name) const {
  Band* band = FindBand(name);
  if (!band) throw EReportError("Banda não encontrada: " + std::string(name));
  return *band;
}

Item* Report::FindItem(std::string_view name) const {
  for (const auto& band : bands_) {
    if (Item* item = band->Find(name)) return item;
  }
  return nullptr;
}

void Report::MissingItem(std::string_view name) const {
  throw EReportError("Componente não encontrado no relatório: " + std::string(name));
}

double Report::PageWidth() const {
  return MmToUnits(Page.Orientation == poPortrait ? Page.PaperWidth : Page.PaperHeight);
}

double Report::PageHeight() const {
  return MmToUnits(Page.Orientation == poPortrait ? Page.PaperHeight : Page.PaperWidth);
}

double Report::PrintableWidth() const {
  return PageWidth() - MmToUnits(Page.LeftMargin + Page.RightMargin);
}

Document Report::Prepare() {
  return Prepare(PageWindow{});
}

Document Report::Prepare(const PageWindow& kept, std::optional<TDateTime> at) {
  // A moment passed in wins over Clock, and Clock over the system time. Reading it once gives both
  // passes the same one.
  const TDateTime moment = at ? *at : Clock ? Clock() : SystemNow();
  Document document;
  document.title = ReportTitle;
  document.moment = moment;
  document.creation_date = FormatDateTime("yyyy-mm-dd'T'hh:nn:ss", moment);
  bool print = true;
  if (BeforePrint) BeforePrint(*this, print);
  // A cancelled report keeps its title and moment but has no pages, and AfterPrint is not called.
  if (!print) return document;
  for (auto& band : bands_) {
    for (int j = 0; j < band->ItemCount(); ++j) {
      if (auto* sys = dynamic_cast<SysData*>(&band->Items(j))) sys->ReportTitle = ReportTitle;
    }
  }
  // Band events and the dataset walk run in both passes, so a handler that keeps its own totals
  // meets each row twice. The counting pass uses the empty window 1 to 0 and draws nothing.
  int page_count = 0;
  // The page count is known only once every page is laid out: a report that
  // prints it is laid out twice.
  if (CountsPages(*this))
    page_count = static_cast<int>(Paginator(*this, moment, 0, PageWindow{1, 0}).Run().size());
  document.pages = Paginator(*this, moment, page_count, kept).Run();
  if (AfterPrint) AfterPrint(*this);
  return document;
}

void Report::Preview() {
  if (InstalledPreview()) InstalledPreview()(*this);
}

std::string Report::Print() {
  std::string path = PrintFileName;
  if (path.empty()) {
    const std::string base = Name().empty() ? std::string("Relatorio") : Name();
    path = (std::filesystem::temp_directory_path() / (base + ".pdf")).string();
  }
  // After a cancel in BeforePrint there is no page to write, and RenderPdf raises EReportError.
  RenderPdf(Prepare(), path);
  return path;
}

PreviewHandler SetPreviewHandler(PreviewHandler handler) {
  PreviewHandler previous = std::move(InstalledPreview());
  InstalledPreview() = std::move(handler);
  return previous;
}

}  // namespace zumar::report
