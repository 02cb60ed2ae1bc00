/*
 * Finds layout mistakes by walking a form's controls from the top down, each container arranged to
 * the size it was given and its shown children measured in its own coordinates. One Checker serves
 * one form and gathers its problems as text lines. Around it stands a single session for the run:
 * attaching creates it, each window check adds to it, and detaching writes the totals and ends it.
 * The session remembers the lines already written, so checking a window again repeats none of
 * them.
 */
#include "platform/ui/qt/LayoutCheck.h"

#include <algorithm>
#include <memory>
#include <set>

#include "platform/ui/ComCtrls.h"
#include "platform/ui/CxEditors.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Grids.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/qt/Arrange.h"
#include "platform/ui/qt/Measure.h"

namespace zumar::ui_qt {
namespace {

using kit::ItemPlace;
using kit::kRadioMark;
using kit::RadioItemPlaces;
using kit::TextWidth;

// Texts stand on rows about this high.
constexpr int kTextHeight = 13;
// Edges that meet within this many pixels are taken as meeting.
constexpr int kSlack = 2;
// A label labels an edit it stands this near to, on its left or above it.
constexpr int kLabelGapLeft = 120;
constexpr int kLabelGapAbove = 24;
// An edit continues the labelled field left of it within this gap (a code and
// its description, an edit and its search button).
constexpr int kChainGap = 40;

// Unnamed controls go by their class name, so two of one class on the same parent can yield the
// same problem text, which a session then writes once.
std::string NameOf(const TControl& control) {
  return control.Name().empty() ? control.ClassName() : control.Name();
}

// A control as placed, in its parent's coordinates.
struct Placed {
  const TControl* control = nullptr;
  Rect rect;
};

// The rectangles must share more than `slack` pixels in both directions. With slack 2 and a
// spanning 0 to 100, b starting at 98 merely touches (98 + 2 is not below 100), while b starting
// at 97 intersects.
bool Intersect(const Rect& a, const Rect& b, int slack) {
  return a.left + slack < b.left + b.width && b.left + slack < a.left + a.width &&
         a.top + slack < b.top + b.height && b.top + slack < a.top + a.height;
}

// A TDBText shows a field's value, so it cannot serve as the caption of another field.
bool IsLabel(const TControl& control) {
  return control.Is<TCustomLabel>() && !control.Is<TDBText>() && !control.Caption().empty();
}

// The controls that must have a label. IsField takes in more kinds, which can pass a label along a
// row but are not reported for lacking one.
bool IsDataEdit(const TControl& control) {
  return control.Is<TDBEdit>() || control.Is<TDBDateEdit>() || control.Is<TDBComboBox>() ||
         control.Is<TDBLookupComboBox>() || control.Is<TcxDBTextEdit>() ||
         control.Is<TcxDBDateEdit>() || control.Is<TcxDBCalcEdit>() ||
         control.Is<TcxDBCurrencyEdit>() || control.Is<TcxDBSpinEdit>() ||
         control.Is<TcxDBComboBox>();
}

// What stands in a row of fields: edits and the buttons beside them.
bool IsField(const TControl& control) {
  return IsDataEdit(control) || control.Is<TCustomEdit>() || control.Is<TcxCustomEdit>() ||
         control.Is<TSpeedButton>() || control.Is<TButton>() || control.Is<TCustomComboBox>();
}

// A button a person could not tell from any other: no caption, no picture.
bool ShowsNothing(const TControl& control) {
  if (!control.Caption().empty()) return false;
  if (auto* speed = const_cast<TSpeedButton*>(As<TSpeedButton>(&control)))
    return speed->Glyph().Empty();
  // This must come before the TButton test: a TBitBtn is a TButton too, and its picture would
  // otherwise go unseen.
  if (auto* bit = const_cast<TBitBtn*>(As<TBitBtn>(&control))) return bit->Glyph().Empty();
  return control.Is<TButton>();
}

// Labels size themselves to their text when told so or given no size.
Rect PlaceOf(const TControl& control) {
  // The control's own geometry, used when Arrange gives no place for it.
  Rect rect{control.Left(), control.Top(), control.Width(), control.Height()};
  if (const auto* label = As<TCustomLabel>(&control);
      label != nullptr && (label->AutoSize() || rect.width <= 0 || rect.height <= 0)) {
    rect.width = TextWidth(control.Caption(), control.Font().Size);
    rect.height = kTextHeight;
  }
  return rect;
}

class Checker {
 public:
  explicit Checker(const TCustomForm& form) : form_(NameOf(form)) {}

  // Width and height are the room the children are arranged in and measured against. Container and
  // Control call each other, so one call covers the whole tree below; a control's own problems
  // come before the overlaps and missing labels among its siblings.
  void Container(const TWinControl& container, int width, int height) {
    const auto places = Arrange(container, width, height);
    std::vector<Placed> shown;
    for (int i = 0; i < container.ControlCount(); ++i) {
      const TControl* child = container.Controls(i);
      if (const auto* sheet = As<TTabSheet>(child)) {
        // Every shown tab needs a caption; only the page in front shows.
        if (!sheet->TabVisible()) continue;
        if (sheet->Caption().empty()) Problem(*child, "is a tab without caption", container);
        // Pages behind the front one have had their caption checked by now, but their contents are
        // not walked and they do not count as overlapping.
        if (sheet->PageControl()->ActivePage() != sheet) continue;
      } else if (!child->Visible()) {
        continue;
      }
      // A label without text shows nothing to see or miss.
      if (child->Is<TCustomLabel>() && child->Caption().empty()) continue;
      Rect rect = PlaceOf(*child);
      // A place from Arrange wins over the control's own geometry, and a control it marks as not
      // shown is left out of every check below.
      if (auto found = places.find(child); found != places.end()) {
        if (!found->second.shown) continue;
        rect = found->second;
      }
      shown.push_back({child, rect});
    }
    for (const Placed& p : shown) Control(p, container, width, height);
    Overlaps(shown, container);
    Labels(shown, container);
  }

  std::vector<std::string> problems;

 private:
  void Control(const Placed& p, const TWinControl& parent, int width, int height) {
    const TControl& control = *p.control;
    const Rect& r = p.rect;
    if (r.width <= 0 || r.height <= 0) {
      Problem(control,
              "has no area (" + std::to_string(r.width) + "×" + std::to_string(r.height) + ")",
              parent);
      // Without an area the remaining checks mean nothing, and the children would only repeat the
      // same problem.
      return;
    }
    // Up to kSlack pixels may stick out on each side: in a width of 200, a control at 150 may be
    // 52 wide, but 53 is reported.
    if (r.left < -kSlack || r.top < -kSlack || r.left + r.width > width + kSlack ||
        r.top + r.height > height + kSlack)
      Problem(control,
              "lies outside the client area (" + std::to_string(r.left) + "," +
                  std::to_string(r.top) + " " + std::to_string(r.width) + "×" +
                  std::to_string(r.height) + " in " + std::to_string(width) + "×" +
                  std::to_string(height) + ")",
              parent);
    if (ShowsNothing(control))
      Problem(control, "is a button with neither caption nor picture", parent);
    RadioItems(control, r, parent);
    if (const auto* container = As<TWinControl>(&control)) Container(*container, r.width, r.height);
  }

  void RadioItems(const TControl& control, const Rect& r, const TWinControl& parent) {
    std::vector<std::string> items;
    int columns = 1;
    if (const auto* group = As<TCustomRadioGroup>(&control)) {
      items = group->Items().Items();
      columns = group->Columns();
    } else if (const auto* cx = As<TcxCustomRadioGroup>(&control)) {
      for (const auto& item : cx->Properties.Items) items.push_back(item.Caption);
      columns = cx->Properties.Columns;
    } else {
      return;
    }
    // Places and captions share their index, so items[i] is the text that has to fit places[i].
    const auto places = RadioItemPlaces(r.width, r.height, items, columns, control.Font().Size);
    for (std::size_t i = 0; i < places.size(); ++i) {
      const ItemPlace& item = places[i];
      // No slack here: the item needs a full text row in height, room for the mark and its caption
      // in width, and must end inside the group.
      const bool fits = item.height >= kTextHeight &&
                        item.width >= kRadioMark + TextWidth(items[i], control.Font().Size) &&
                        item.left + item.width <= r.width && item.top + item.height <= r.height;
      if (!fits) Problem(control, "does not fit its item \"" + items[i] + "\"", parent);
    }
  }

  void Overlaps(const std::vector<Placed>& shown, const TWinControl& parent) {
    for (std::size_t i = 0; i < shown.size(); ++i)
      for (std::size_t j = i + 1; j < shown.size(); ++j)
        if (Intersect(shown[i].rect, shown[j].rect, kSlack))
          Problem(*shown[i].control, "overlaps " + NameOf(*shown[j].control), parent);
  }

  // A label on the left in the same row, or above within a row's gap.
  static bool LabelledBy(const Rect& field, const Rect& label) {
    // Sharing any part of their height puts the two in one row, so a label need not line up
    // exactly with its field.
    const bool same_row =
        label.top < field.top + field.height && field.top < label.top + label.height;
    const int right = label.left + label.width;
    if (same_row && right <= field.left + kSlack && field.left - right <= kLabelGapLeft)
      return true;
    const int bottom = label.top + label.height;
    const bool over =
        label.left < field.left + field.width && field.left < label.left + label.width;
    // A label ending at 23 belongs to a field starting at 47 (gap 24) but not to one at 48. It may
    // also reach kSlack pixels into the field.
    return over && bottom <= field.top + kSlack && field.top - bottom <= kLabelGapAbove;
  }

  void Labels(const std::vector<Placed>& shown, const TWinControl& parent) {
    // A control grid draws its panel as rows, each with the field's caption
    // beside its value.
    if (parent.Is<TDBCtrlGrid>()) return;
    // Filled in two passes: first the fields with a label of their own, then those that continue a
    // labelled field.
    std::set<const TControl*> labelled;
    for (const Placed& p : shown) {
      if (!IsField(*p.control)) continue;
      for (const Placed& l : shown)
        if (IsLabel(*l.control) && LabelledBy(p.rect, l.rect)) labelled.insert(p.control);
    }
    // A field continues a labelled one just left of it in the same row.
    std::vector<const Placed*> fields;
    for (const Placed& p : shown)
      if (IsField(*p.control)) fields.push_back(&p);
    // Going from left to right lets one sweep carry a label along a row: a labelled code edit
    // passes it to its description, and that to the button after it. In another order a field
    // could be visited before its left neighbour is marked.
    std::sort(fields.begin(), fields.end(),
              [](const Placed* a, const Placed* b) { return a->rect.left < b->rect.left; });
    for (const Placed* f : fields) {
      if (labelled.count(f->control) != 0) continue;
      for (const Placed* g : fields) {
        const int right = g->rect.left + g->rect.width;
        const bool same_row = g->rect.top < f->rect.top + f->rect.height &&
                              f->rect.top < g->rect.top + g->rect.height;
        if (g != f && same_row && labelled.count(g->control) != 0 &&
            right <= f->rect.left + kSlack && f->rect.left - right <= kChainGap) {
          labelled.insert(f->control);
          break;
        }
      }
    }
    // Buttons and plain edits helped to carry labels but need none themselves.
    for (const Placed& p : shown)
      if (IsDataEdit(*p.control) && labelled.count(p.control) == 0)
        Problem(*p.control, "has no label", parent);
  }

  // This text is also what a session compares to tell whether a problem is new.
  void Problem(const TControl& control, const std::string& what, const TWinControl& parent) {
    problems.push_back("layout " + form_ + ": " + NameOf(control) + " " + what + " on " +
                       NameOf(parent));
  }

  std::string form_;
};

struct Session {
  std::function<void(const std::string&)> write;
  // Names, not visits: a window checked three times counts once in the summary.
  std::set<std::string> windows;
  std::set<std::string> told;
};

// Null while no check is attached. The reference lets attaching replace the session and detaching
// take it out.
std::unique_ptr<Session>& Current() {
  static std::unique_ptr<Session> session;
  return session;
}

}  // namespace

std::vector<std::string> LayoutProblems(const TCustomForm& form) {
  Checker checker(form);
  checker.Container(form, form.Width(), form.Height());
  // A member is not moved on return by itself, so the move spares copying the list.
  return std::move(checker.problems);
}

void AttachLayoutCheck(std::function<void(const std::string&)> write) {
  // Attaching again drops a running session with its counts, and no summary is written for it.
  Current() = std::make_unique<Session>();
  Current()->write = std::move(write);
}

void CheckWindowLayout(const TCustomForm& form) {
  Session* session = Current().get();
  if (session == nullptr) return;
  session->windows.insert(NameOf(form));
  for (const std::string& problem : LayoutProblems(form))
    if (session->told.insert(problem).second) session->write(problem);
}

void DetachLayoutCheck() {
  // Taking the session out first leaves none attached, so a second detach finds null and writes
  // nothing.
  auto session = std::move(Current());
  if (!session) return;
  session->write("layout: " + std::to_string(session->windows.size()) + " windows, " +
                 std::to_string(session->told.size()) + " problems");
}

}  // namespace zumar::ui_qt
