#include "platform/ui/Mask.h"

#include "platform/ui/Exceptions.h"
#include "platform/ui/Utf8.h"

namespace zumar {

using ui_detail::Decode;
using ui_detail::Encode;

namespace {

bool IsDigit(char32_t c) {
  return c >= U'0' && c <= U'9';
}
bool IsLetter(char32_t c) {
  return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') ||
         (c >= 0xC0 && c <= 0xFF && c != 0xD7 && c != 0xF7);
}

// Splits at the separators that end the pattern (a "\;" stays in it).
std::vector<std::u32string> SplitMask(const std::u32string& mask) {
  std::vector<std::u32string> parts(1);
  for (std::size_t i = 0; i < mask.size(); ++i) {
    if (mask[i] == U'\\' && i + 1 < mask.size() && parts.size() == 1) {
      parts.back().push_back(mask[i]);
      parts.back().push_back(mask[++i]);
    } else if (mask[i] == U';' && parts.size() < 3) {
      parts.emplace_back();
    } else {
      parts.back().push_back(mask[i]);
    }
  }
  return parts;
}

}  // namespace

TEditMask::TEditMask(std::string_view mask) {
  const auto parts = SplitMask(Decode(mask));
  if (parts.size() > 1 && parts[1] == U"0") save_literals_ = false;
  if (parts.size() > 2 && !parts[2].empty()) blank_ = parts[2][0];
  Case letter_case = Case::Keep;
  const std::u32string& pattern = parts[0];
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char32_t c = pattern[i];
    Slot slot;
    slot.letter_case = letter_case;
    switch (c) {
      case U'!':
        continue;
      case U'>':
        if (i + 1 < pattern.size() && pattern[i + 1] == U'<') {
          letter_case = Case::Keep;
          ++i;
        } else {
          letter_case = Case::Upper;
        }
        continue;
      case U'<':
        letter_case = Case::Lower;
        continue;
      case U'\\':
        if (i + 1 < pattern.size()) slot.literal = pattern[++i];
        break;
      case U'0':
        slot = {Kind::Digit, true, letter_case, 0};
        break;
      case U'9':
        slot = {Kind::Digit, false, letter_case, 0};
        break;
      case U'#':
        slot = {Kind::DigitOrSign, false, letter_case, 0};
        break;
      case U'L':
        slot = {Kind::Letter, true, letter_case, 0};
        break;
      case U'l':
        slot = {Kind::Letter, false, letter_case, 0};
        break;
      case U'A':
        slot = {Kind::AlphaNum, true, letter_case, 0};
        break;
      case U'a':
        slot = {Kind::AlphaNum, false, letter_case, 0};
        break;
      case U'C':
        slot = {Kind::Any, true, letter_case, 0};
        break;
      case U'c':
        slot = {Kind::Any, false, letter_case, 0};
        break;
      default:
        slot.literal = c;
        break;
    }
    slots_.push_back(slot);
  }
}

bool TEditMask::IsLiteral(int position) const {
  return position >= 0 && position < Length() &&
         slots_[static_cast<std::size_t>(position)].kind == Kind::Literal;
}

bool TEditMask::Accepts(int position, char32_t& c) const {
  if (position < 0 || position >= Length()) return false;
  const Slot& slot = slots_[static_cast<std::size_t>(position)];
  if (slot.letter_case == Case::Upper) c = ui_detail::ToUpper(c);
  if (slot.letter_case == Case::Lower) c = ui_detail::ToLower(c);
  switch (slot.kind) {
    case Kind::Literal:
      return c == slot.literal;
    case Kind::Digit:
      return IsDigit(c);
    case Kind::DigitOrSign:
      return IsDigit(c) || c == U'+' || c == U'-';
    case Kind::Letter:
      return IsLetter(c);
    case Kind::AlphaNum:
      return IsLetter(c) || IsDigit(c);
    case Kind::Any:
      return c >= U' ';
  }
  return false;
}

std::string TEditMask::Format(std::string_view stored) const {
  const std::u32string value = Decode(stored);
  std::u32string shown;
  std::size_t next = 0;
  for (const Slot& slot : slots_) {
    if (slot.kind == Kind::Literal) {
      shown.push_back(slot.literal);
      if (save_literals_ && next < value.size() && value[next] == slot.literal) ++next;
      continue;
    }
    shown.push_back(next < value.size() && value[next] != U' ' ? value[next] : blank_);
    if (next < value.size()) ++next;
  }
  return Encode(shown);
}

std::string TEditMask::Strip(std::string_view shown) const {
  const std::u32string text = Decode(shown);
  std::u32string stored;
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    const char32_t c = i < text.size() ? text[i] : blank_;
    if (slots_[i].kind == Kind::Literal) {
      if (save_literals_) stored.push_back(slots_[i].literal);
      continue;
    }
    stored.push_back(c == blank_ ? U' ' : c);
  }
  while (!stored.empty() && stored.back() == U' ') stored.pop_back();
  // A mask that was never filled stores nothing, not its literals.
  bool any = false;
  for (std::size_t i = 0; i < slots_.size() && i < text.size(); ++i)
    if (slots_[i].kind != Kind::Literal && text[i] != blank_ && text[i] != U' ') any = true;
  return any ? Encode(stored) : std::string();
}

bool TEditMask::IsComplete(std::string_view shown) const {
  const std::u32string text = Decode(shown);
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    if (!slots_[i].required) continue;
    if (i >= text.size() || text[i] == blank_ || text[i] == U' ') return false;
  }
  return true;
}

TCustomMaskEdit::TCustomMaskEdit(TComponent* AOwner) : TCustomEdit(AOwner) {}

void TCustomMaskEdit::SetEditMask(const std::string& mask) {
  if (mask == mask_text_) return;
  const std::string stored = GetText();
  mask_text_ = mask;
  mask_ = TEditMask(mask);
  text_ = IsMasked() ? mask_.Format(stored) : stored;
}

std::string TCustomMaskEdit::EditText() const {
  return text_;
}

void TCustomMaskEdit::SetEditText(const std::string& shown) {
  if (shown == text_) return;
  text_ = shown;
  Change();
}

std::string TCustomMaskEdit::GetText() const {
  return IsMasked() ? mask_.Strip(text_) : text_;
}

void TCustomMaskEdit::SetTextValue(const std::string& text) {
  if (!IsMasked()) {
    TCustomEdit::SetTextValue(text);
    return;
  }
  SetEditText(mask_.Format(text));
}

void TCustomMaskEdit::ValidateEdit() const {
  if (!IsMasked() || GetText().empty()) return;
  if (!mask_.IsComplete(text_))
    throw EInvalidOperation("Valor inválido para a máscara " + mask_text_);
}

void TCustomMaskEdit::KeyPress(TChar& key) {
  if (!IsMasked()) {
    TCustomEdit::KeyPress(key);
    return;
  }
  if (key == 0 || !CanType()) return;
  std::u32string shown = Decode(text_);
  int pos = SelStart();
  if (key == 8) {
    // Backspace empties the previous free position.
    for (int p = pos - 1; p >= 0; --p) {
      if (mask_.IsLiteral(p)) continue;
      shown[static_cast<std::size_t>(p)] = mask_.Blank();
      SetEditText(Encode(shown));
      SetSelStart(p);
      return;
    }
    return;
  }
  if (key < 32) return;
  // A selection is emptied first, as typing over it would.
  for (int p = pos; p < pos + SelLength() && p < mask_.Length(); ++p)
    if (!mask_.IsLiteral(p)) shown[static_cast<std::size_t>(p)] = mask_.Blank();
  while (pos < mask_.Length() && mask_.IsLiteral(pos)) {
    char32_t literal = key;
    if (mask_.Accepts(pos, literal)) {  // typing the literal itself steps over it
      SetSelStart(pos + 1);
      return;
    }
    ++pos;
  }
  char32_t c = key;
  if (pos >= mask_.Length() || !mask_.Accepts(pos, c)) return;
  shown[static_cast<std::size_t>(pos)] = c;
  SetEditText(Encode(shown));
  ++pos;
  while (pos < mask_.Length() && mask_.IsLiteral(pos)) ++pos;
  SetSelStart(pos);
}

}  // namespace zumar
