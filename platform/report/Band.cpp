/*
 * Manages the printables a band owns and works out how tall the band is on a given print. Adopt
 * takes ownership and sets the back link, and PrintHeight and Emit then pass over the visible
 * items, measuring and drawing them. The report supplies the width and the name check, so the band
 * needs a valid report pointer.
 */
#include "platform/report/Band.h"

#include <algorithm>

#include "platform/base/Strings.h"
#include "platform/report/Report.h"
#include "platform/report/ReportError.h"

namespace zumar::report {

Band::Band(Report* report, BandType type, std::string name, double height)
    : Height(height), report_(report), type_(type), name_(std::move(name)) {}

double Band::Width() const {
  return report_->PrintableWidth();
}

void Band::Adopt(std::unique_ptr<Item> item) {
  // Names must be unique across the whole report, not just this band; unnamed items are exempt. On
  // a clash the item is destroyed and the band is unchanged.
  if (!item->Name().empty() && report_->FindItem(item->Name())) {
    throw EReportError("Já existe um componente com o nome " + item->Name());
  }
  item->parent_ = this;
  items_.push_back(std::move(item));
}

void Band::Remove(Item& item) {
  const auto it = std::find_if(items_.begin(), items_.end(),
                               [&](const std::unique_ptr<Item>& p) { return p.get() == &item; });
  if (it == items_.end())
    throw EReportError("O componente " + item.Name() + " não pertence à banda " + name_);
  // Destroys the item, so the caller's reference is invalid from here on.
  items_.erase(it);
}

Item* Band::Find(std::string_view name) const {
  for (const auto& item : items_) {
    if (UpperCase(item->Name()) == UpperCase(name)) return item.get();
  }
  return nullptr;
}

void Band::MissingItem(std::string_view name) const {
  throw EReportError("Componente não encontrado na banda " + name_ + ": " + std::string(name));
}

// Hidden items count here, unlike in PrintHeight.
double Band::RightmostEdge() const {
  double edge = 0;
  for (const auto& item : items_) edge = std::max(edge, item->Left + item->Width);
  return edge;
}

double Band::PrintHeight(const PrintContext& context) const {
  double height = Height;
  for (const auto& item : items_) {
    // Measured from the band's top: with Height 20, an item at Top 10 needing 30 makes the band 40
    // high. The band never shrinks below its own Height.
    if (item->Visible) height = std::max(height, item->Top + item->NeededHeight(context));
  }
  return height;
}

void Band::Emit(const PrintContext& context, double x, double y, DocumentPage& page) const {
  // Items draw in the order they were added, which fixes the order of the page's operations.
  for (const auto& item : items_) {
    if (item->Visible) item->Emit(context, x, y, page);
  }
}

}  // namespace zumar::report
