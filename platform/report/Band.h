#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/report/Items.h"

// A band: a strip of the page that the report prints at its place (page
// header and footer on every page, title once at the start, column headers
// under the page header, a detail per row, group headers and footers when a
// field's value changes, the summary at the end). It owns its printables,
// which may be added and removed while the report is built at run time.
//
// BeforePrint runs each time the band is about to print; setting PrintBand
// to false skips it this time. Thread use: the UI thread. Errors:
// EReportError for a printable asked for by a name the band does not hold.

namespace zumar::report {

class Report;

enum class BandType {
  Title,
  PageHeader,
  ColumnHeader,
  GroupHeader,
  Detail,
  GroupFooter,
  Summary,
  PageFooter
};

class Band {
 public:
  Band(Report* report, BandType type, std::string name, double height);
  Band(const Band&) = delete;
  Band& operator=(const Band&) = delete;

  const std::string& Name() const { return name_; }
  BandType Type() const { return type_; }
  Report* GetReport() const { return report_; }

  double Height;
  bool Visible = true;
  // A group header starts a new group when the value of this field of the
  // report's dataset changes; its footer is printed when the group ends.
  std::string GroupField;
  Band* FooterBand = nullptr;
  bool ForceNewPage = false;  // a group header starts on a new page

  std::function<void(Band& Sender, bool& PrintBand)> BeforePrint;
  std::function<void(Band& Sender)> AfterPrint;

  // The printable width: the page's width less its margins.
  double Width() const;

  template <class T>
  T& Add(std::string name) {
    auto item = std::make_unique<T>(std::move(name));
    T& ref = *item;
    Adopt(std::move(item));
    return ref;
  }
  // Frees the printable; it must belong to this band.
  void Remove(Item& item);
  Item* Find(std::string_view name) const;
  template <class T>
  T& Get(std::string_view name) const {
    T* item = dynamic_cast<T*>(Find(name));
    if (!item) MissingItem(name);
    return *item;
  }
  int ItemCount() const { return static_cast<int>(items_.size()); }
  Item& Items(int index) const { return *items_[index]; }

  // The right edge of the rightmost printable (0 for an empty band).
  double RightmostEdge() const;

  // The band's height on this print: its own, or more when a stretching
  // printable needs more room.
  double PrintHeight(const PrintContext& context) const;
  void Emit(const PrintContext& context, double x, double y, DocumentPage& page) const;

 private:
  [[noreturn]] void MissingItem(std::string_view name) const;
  void Adopt(std::unique_ptr<Item> item);

  Report* report_;
  BandType type_;
  std::string name_;
  std::vector<std::unique_ptr<Item>> items_;
};

}  // namespace zumar::report
