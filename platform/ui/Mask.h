#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/StdCtrls.h"

// Edit masks ("!99/99/0000;0;", "999.999.999-99;0;_") and the masked edit.
//
// A mask has up to three parts separated by ";": the pattern, whether the
// literal characters are kept in the stored text ("1") or not ("0", the
// default when absent is to keep them), and the character shown for an empty
// position ("_" when absent). Pattern characters: 0 digit required, 9 digit
// optional, # digit or sign optional, L letter required, l letter optional,
// A letter or digit required, a optional, C any character required, c
// optional; > upper-cases and < lower-cases what follows (<> stops); !
// (leading) only changes how optional blanks are trimmed; \ makes the next
// character a literal; every other character is a literal shown as is.
//
// Errors: TCustomMaskEdit::ValidateEdit raises EInvalidOperation
// ("Valor inválido para a máscara") when a required position is empty.

namespace zumar {

class TEditMask {
 public:
  TEditMask() = default;
  explicit TEditMask(std::string_view mask);

  bool Empty() const { return slots_.empty(); }
  bool SaveLiterals() const { return save_literals_; }
  char32_t Blank() const { return blank_; }
  // Characters the masked text shows.
  int Length() const { return static_cast<int>(slots_.size()); }

  // The shown text of a stored value: stored characters go to the free
  // positions in order (literals too, when they are stored), blanks elsewhere.
  std::string Format(std::string_view stored) const;
  // The stored text of a shown one: literals dropped unless kept, blanks
  // removed, trailing blanks of optional positions trimmed.
  std::string Strip(std::string_view shown) const;
  bool IsLiteral(int position) const;
  // Whether `c` may stand at `position`, after the case rule of the position.
  bool Accepts(int position, char32_t& c) const;
  // Every required position holds a character.
  bool IsComplete(std::string_view shown) const;

 private:
  enum class Kind { Literal, Digit, DigitOrSign, Letter, AlphaNum, Any };
  enum class Case { Keep, Upper, Lower };
  struct Slot {
    Kind kind = Kind::Literal;
    bool required = false;
    Case letter_case = Case::Keep;
    char32_t literal = 0;
  };
  std::vector<Slot> slots_;
  bool save_literals_ = true;
  char32_t blank_ = U'_';
};

class TCustomMaskEdit : public TCustomEdit {
 public:
  explicit TCustomMaskEdit(TComponent* AOwner);

  const std::string& EditMask() const { return mask_text_; }
  void SetEditMask(const std::string& mask);
  const TEditMask& Mask() const { return mask_; }
  bool IsMasked() const { return !mask_.Empty(); }
  // The text as shown, literals and blanks included.
  std::string EditText() const;
  void SetEditText(const std::string& shown);
  // Raises when a required position is empty (an empty text passes).
  void ValidateEdit() const;

  void KeyPress(TChar& key) override;

 protected:
  std::string GetText() const override;
  void SetTextValue(const std::string& text) override;
  std::string ShownText() const override { return text_; }

 private:
  std::string mask_text_;
  TEditMask mask_;
};

class TMaskEdit : public TCustomMaskEdit {
 public:
  using TCustomMaskEdit::TCustomMaskEdit;
};

}  // namespace zumar
