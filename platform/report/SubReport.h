#pragma once

#include <string>

#include "platform/report/Items.h"
#include "platform/report/Report.h"
#include "platform/ui/TComponent.h"

// A printable holding a child report over its own dataset: each time its
// band prints, the child's title, one detail band per row of the child's
// dataset, and its summary print inside the band, starting at the
// sub-report's Top and Left. The band stretches to hold them and the rows
// continue on the next page when the page fills; the parent's page header
// and footer frame every page. The child's dataset is walked from its first
// row and its current row is kept; the child's page bands and group bands
// are not printed. Printables placed below the sub-report in the same band
// keep their place: put what follows the child's rows in the next band.
//
// Ownership: the band owns the sub-report; the sub-report owns its child
// report (Report()); the child's dataset is not owned. Thread use: the UI
// thread. Errors: whatever the child's dataset and events raise propagates
// out of the parent's Prepare.

namespace zumar::report {

class SubReport : public Item {
 public:
  explicit SubReport(std::string name) : Item(std::move(name)), child_(CreateOwned<Report>()) {
    Height = 0;
  }
  // The child report: its bands, printables and dataset (Child().DataSet).
  Report& Child() const { return *child_; }
  // The child's rows are laid out by the report, not by the band.
  double NeededHeight(const PrintContext&) const override { return Top; }
  void Emit(const PrintContext&, double, double, DocumentPage&) const override {}

 private:
  Owned<Report> child_;
};

}  // namespace zumar::report
