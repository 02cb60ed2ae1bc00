#pragma once

#include <string>
#include <string_view>

#include "platform/ui/Types.h"

// Shortcuts of menu items and their text form ("Ctrl+Del", "F3", "Alt+Enter",
// "Insert", "Esc"), and the character a key produces when typed.
//
// Errors: TextToShortCut returns scNone for a text it cannot read (an unknown
// key name must never become some other key).

namespace zumar {

TShortCut ShortCut(TKey key, TShiftState shift = TShiftState::None);
// Key and modifiers of a shortcut.
void ShortCutToKey(TShortCut shortcut, TKey& key, TShiftState& shift);
std::string ShortCutToText(TShortCut shortcut);
TShortCut TextToShortCut(std::string_view text);

// The character a key press produces (0 when none): Enter 13, Escape 27,
// Backspace 8, digits, letters (upper case with Shift), Ctrl+letter control
// characters. Keys with Alt produce none.
TChar KeyToChar(TKey key, TShiftState shift);

}  // namespace zumar
