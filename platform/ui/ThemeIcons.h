#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

// Pictures for buttons that show no caption: the standard action icons
// ("list-add", "edit-find", "go-next"…, the freedesktop names) of the icon
// theme the windows use (Breeze, which the setup installs), as the bytes of
// the icon's file, ready for a button's Glyph.
//
// Thread use: any thread. Errors: none; an icon the theme lacks (or a
// machine without the theme) gives no bytes, and the layout check then
// names the button that shows nothing.

namespace zumar {

class TComponent;

std::vector<std::uint8_t> ThemeIcon(std::string_view name);

// Gives each named speed or bitmap button of `owner` its icon: pairs of a
// component name and an icon name. A name the owner lacks is skipped.
void SetButtonIcons(TComponent& owner,
                    std::initializer_list<std::pair<std::string_view, std::string_view>> icons);

}  // namespace zumar
