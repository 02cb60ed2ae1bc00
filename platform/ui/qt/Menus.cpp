#include "platform/ui/qt/Menus.h"

#include "platform/ui/Application.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ShortCuts.h"
#include "platform/ui/TControl.h"

namespace zumar::ui_qt {
namespace {

void AddItems(const TMenuItem& parent, int depth, std::vector<kit::MenuEntry>& entries,
              std::vector<TMenuItem*>& items) {
  for (int i = 0; i < parent.Count(); ++i) {
    TMenuItem* item = parent.Items(i);
    if (!item->Visible()) continue;
    kit::MenuEntry entry;
    entry.text = item->Caption();
    entry.separator = entry.text == "-";
    entry.depth = depth;
    entry.enabled = item->Enabled();
    entry.checked = item->Checked();
    if (item->ShortCut() != scNone) entry.shortcut = ShortCutToText(item->ShortCut());
    entries.push_back(entry);
    items.push_back(item);
    AddItems(*item, depth + 1, entries, items);
  }
}

}  // namespace

TPopupMenu* PopupMenuOf(const TControl& control) {
  for (const TControl* c = &control; c != nullptr; c = c->Parent())
    if (c->PopupMenu() != nullptr) return c->PopupMenu();
  return nullptr;
}

std::vector<kit::MenuEntry> MenuEntriesOf(TPopupMenu& menu, TControl& over,
                                          std::vector<TMenuItem*>& items) {
  menu.SetPopupComponent(&over);
  try {
    menu.Popup(over.Left(), over.Top());
  } catch (...) {
    Application().HandleCurrentException(&menu);
  }
  std::vector<kit::MenuEntry> entries;
  AddItems(*menu.Items(), 0, entries, items);
  return entries;
}

std::vector<kit::MenuEntry> MainMenuEntriesOf(const TMainMenu& menu,
                                              std::vector<TMenuItem*>& items) {
  std::vector<kit::MenuEntry> entries;
  AddItems(*menu.Items(), 0, entries, items);
  return entries;
}

}  // namespace zumar::ui_qt
