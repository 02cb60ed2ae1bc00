#pragma once

#include <vector>

#include "platform/ui/qt/WidgetKit.h"

// The menus of the windows. Pop-up menus: the menu a control shows is its own or its
// nearest container's; before it shows, the menu hears which control it is
// over and runs its OnPopup, which may enable, hide or check its items.

namespace zumar {

class TControl;
class TMenuItem;
class TPopupMenu;
class TMainMenu;

namespace ui_qt {

TPopupMenu* PopupMenuOf(const TControl& control);
// The menu's visible lines (submenus one level deeper), with the item of each.
std::vector<kit::MenuEntry> MenuEntriesOf(TPopupMenu& menu, TControl& over,
                                          std::vector<TMenuItem*>& items);
// A main menu's visible lines: its menus at depth 0, their lines deeper.
std::vector<kit::MenuEntry> MainMenuEntriesOf(const TMainMenu& menu,
                                              std::vector<TMenuItem*>& items);

}  // namespace ui_qt
}  // namespace zumar
