#include "platform/ui/qt/Arrange.h"

#include <algorithm>
#include <vector>

#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace zumar::ui_qt {
namespace {

// A group box's caption takes the top of its client area.
constexpr int kGroupCaption = 16;

// A page control's row of tabs and its frame: each sheet fills what is left,
// whatever size the sheet was declared with (sheets are seldom given one).
constexpr int kTabRow = 23;
constexpr int kPageFrame = 2;

// One pass per alignment, in the order the toolkit fills them.
constexpr TAlign kOrder[] = {alTop, alBottom, alLeft, alRight, alClient};

// A separator or divider keeps its own width; a tool bar gives one that has none this one.
constexpr int kSeparatorWidth = 8;

// A button that would show neither a caption nor a picture: an empty box a
// person could not tell from any other.
bool EmptyButton(const TControl& control) {
  if (!control.Caption().empty()) return false;
  if (const auto* button = As<TToolButton>(&control))
    return button->Style() != TToolButtonStyle::tbsSeparator &&
           button->Style() != TToolButtonStyle::tbsDivider;
  if (const auto* button = As<TSpeedButton>(&control))
    return const_cast<TSpeedButton*>(button)->Glyph().Empty();
  return false;
}

// A tool bar sets its controls side by side from the left, in the order of
// their declared places: its tool buttons ButtonWidth by ButtonHeight, a
// separator its own width, any other control its own size. An empty button
// is left out.
std::map<const TControl*, Rect> ArrangeToolBar(const TToolBar& bar) {
  std::map<const TControl*, Rect> places;
  std::vector<const TControl*> shown;
  for (int i = 0; i < bar.ControlCount(); ++i) {
    const TControl* control = bar.Controls(i);
    if (!control->Visible()) continue;
    if (EmptyButton(*control))
      places[control] = Rect{.shown = false};
    else
      shown.push_back(control);
  }
  std::stable_sort(shown.begin(), shown.end(),
                   [](const TControl* a, const TControl* b) { return a->Left() < b->Left(); });
  int left = 0;
  for (const TControl* control : shown) {
    Rect place{left, 0, control->Width(), control->Height()};
    if (const auto* button = As<TToolButton>(control)) {
      const bool separator = button->Style() == TToolButtonStyle::tbsSeparator ||
                             button->Style() == TToolButtonStyle::tbsDivider;
      place.width = separator ? (control->Width() > 0 ? control->Width() : kSeparatorWidth)
                              : bar.ButtonWidth();
      place.height = bar.ButtonHeight();
    }
    places[control] = place;
    left += place.width;
  }
  return places;
}

}  // namespace

std::map<const TControl*, Rect> Arrange(const TWinControl& container, int width, int height) {
  if (const auto* bar = As<TToolBar>(&container)) return ArrangeToolBar(*bar);
  std::map<const TControl*, Rect> places;
  if (const auto* pages = As<TPageControl>(&container)) {
    const Rect sheet{kPageFrame, kTabRow, std::max(0, width - 2 * kPageFrame),
                     std::max(0, height - kTabRow - kPageFrame)};
    for (int i = 0; i < pages->PageCount(); ++i) places[pages->Pages(i)] = sheet;
    return places;
  }
  Rect client{0, 0, width, height};
  if (container.Is<TCustomGroupBox>()) {
    client.top = kGroupCaption;
    client.height = std::max(0, client.height - kGroupCaption);
  }
  for (TAlign align : kOrder) {
    for (int i = 0; i < container.ControlCount(); ++i) {
      const TControl* child = container.Controls(i);
      if (child->Align() != align || !child->Visible()) continue;
      Rect place = client;
      switch (align) {
        case alTop:
          place.height = std::min(child->Height(), client.height);
          client.top += place.height;
          client.height -= place.height;
          break;
        case alBottom:
          place.height = std::min(child->Height(), client.height);
          place.top = client.top + client.height - place.height;
          client.height -= place.height;
          break;
        case alLeft:
          place.width = std::min(child->Width(), client.width);
          client.left += place.width;
          client.width -= place.width;
          break;
        case alRight:
          place.width = std::min(child->Width(), client.width);
          place.left = client.left + client.width - place.width;
          client.width -= place.width;
          break;
        default:
          break;
      }
      places[child] = place;
    }
  }
  return places;
}

}  // namespace zumar::ui_qt
