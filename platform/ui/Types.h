#pragma once

#include <cstdint>

// The small value types every screen names: colours, modal results, close
// actions, keys and shift states, cursors, alignment, font styles. Kept free
// of other includes because every screen header reaches this file.

namespace zumar {

// Colours as the toolkit stores them: 0x00BBGGRR for plain colours; system
// colours carry the high byte 0xFF and the system index in the low byte, so a
// renderer resolves them from its theme.
using TColor = std::int32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clMaroon = 0x000080;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clOlive = 0x008080;
inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clPurple = 0x800080;
inline constexpr TColor clTeal = 0x808000;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clFuchsia = 0xFF00FF;
inline constexpr TColor clAqua = 0xFFFF00;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clNone = 0x1FFFFFFF;
inline constexpr TColor clDefault = 0x20000000;

constexpr TColor SystemColor(int index) {
  return static_cast<TColor>(0xFF000000u | unsigned(index));
}
inline constexpr TColor clScrollBar = SystemColor(0);
inline constexpr TColor clBackground = SystemColor(1);
inline constexpr TColor clActiveCaption = SystemColor(2);
inline constexpr TColor clInactiveCaption = SystemColor(3);
inline constexpr TColor clMenu = SystemColor(4);
inline constexpr TColor clWindow = SystemColor(5);
inline constexpr TColor clWindowFrame = SystemColor(6);
inline constexpr TColor clMenuText = SystemColor(7);
inline constexpr TColor clWindowText = SystemColor(8);
inline constexpr TColor clCaptionText = SystemColor(9);
inline constexpr TColor clActiveBorder = SystemColor(10);
inline constexpr TColor clInactiveBorder = SystemColor(11);
inline constexpr TColor clAppWorkSpace = SystemColor(12);
inline constexpr TColor clHighlight = SystemColor(13);
inline constexpr TColor clHighlightText = SystemColor(14);
inline constexpr TColor clBtnFace = SystemColor(15);
inline constexpr TColor clBtnShadow = SystemColor(16);
inline constexpr TColor clGrayText = SystemColor(17);
inline constexpr TColor clBtnText = SystemColor(18);
inline constexpr TColor clInactiveCaptionText = SystemColor(19);
inline constexpr TColor clBtnHighlight = SystemColor(20);
inline constexpr TColor cl3DDkShadow = SystemColor(21);
inline constexpr TColor cl3DLight = SystemColor(22);
inline constexpr TColor clInfoText = SystemColor(23);
inline constexpr TColor clInfoBk = SystemColor(24);

constexpr bool IsSystemColor(TColor c) {
  return (static_cast<std::uint32_t>(c) & 0xFF000000u) == 0xFF000000u;
}

// Modal results; message-box answers use the same numbers (IDYES = mrYes = 6).
using TModalResult = int;
inline constexpr TModalResult mrNone = 0;
inline constexpr TModalResult mrOk = 1;
inline constexpr TModalResult mrCancel = 2;
inline constexpr TModalResult mrAbort = 3;
inline constexpr TModalResult mrRetry = 4;
inline constexpr TModalResult mrIgnore = 5;
inline constexpr TModalResult mrYes = 6;
inline constexpr TModalResult mrNo = 7;
inline constexpr TModalResult mrAll = 8;
inline constexpr TModalResult mrNoToAll = 9;
inline constexpr TModalResult mrYesToAll = 10;
inline constexpr TModalResult mrClose = 11;

enum class TCloseAction { caNone, caHide, caFree, caMinimize };
using enum TCloseAction;

enum class TAlignment { taLeftJustify, taRightJustify, taCenter };
using enum TAlignment;

enum class TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom };
using enum TAlign;

// Small sets are bit masks: `ssCtrl | ssShift`, `Has(shift, ssCtrl)`.
enum class TShiftState : std::uint8_t {
  None = 0,
  ssShift = 1,
  ssAlt = 2,
  ssCtrl = 4,
  ssLeft = 8,
  ssRight = 16,
  ssMiddle = 32,
  ssDouble = 64
};
inline constexpr TShiftState ssShift = TShiftState::ssShift;
inline constexpr TShiftState ssAlt = TShiftState::ssAlt;
inline constexpr TShiftState ssCtrl = TShiftState::ssCtrl;
inline constexpr TShiftState ssLeft = TShiftState::ssLeft;
inline constexpr TShiftState ssRight = TShiftState::ssRight;
inline constexpr TShiftState ssMiddle = TShiftState::ssMiddle;
inline constexpr TShiftState ssDouble = TShiftState::ssDouble;
constexpr TShiftState operator|(TShiftState a, TShiftState b) {
  return static_cast<TShiftState>(std::uint8_t(a) | std::uint8_t(b));
}
constexpr bool Has(TShiftState set, TShiftState flag) {
  return (std::uint8_t(set) & std::uint8_t(flag)) != 0;
}
// Only the keyboard modifiers (Shift, Alt, Ctrl) of a shift state.
constexpr TShiftState KeyModifiers(TShiftState s) {
  return static_cast<TShiftState>(
      std::uint8_t(s) & (std::uint8_t(ssShift) | std::uint8_t(ssAlt) | std::uint8_t(ssCtrl)));
}

enum class TFontStyle : std::uint8_t {
  None = 0,
  fsBold = 1,
  fsItalic = 2,
  fsUnderline = 4,
  fsStrikeOut = 8
};
inline constexpr TFontStyle fsBold = TFontStyle::fsBold;
inline constexpr TFontStyle fsItalic = TFontStyle::fsItalic;
inline constexpr TFontStyle fsUnderline = TFontStyle::fsUnderline;
inline constexpr TFontStyle fsStrikeOut = TFontStyle::fsStrikeOut;
using TFontStyles = TFontStyle;
constexpr TFontStyles operator|(TFontStyle a, TFontStyle b) {
  return static_cast<TFontStyle>(std::uint8_t(a) | std::uint8_t(b));
}
constexpr bool Has(TFontStyles set, TFontStyle flag) {
  return (std::uint8_t(set) & std::uint8_t(flag)) != 0;
}

struct TFont {
  TColor Color = clWindowText;
  int Size = 8;
  TFontStyles Style = TFontStyle::None;
};

// Cursors: the screen's cursor and each control's own.
using TCursor = int;
inline constexpr TCursor crDefault = 0;
inline constexpr TCursor crArrow = -2;
inline constexpr TCursor crIBeam = -4;
inline constexpr TCursor crHourGlass = -11;
inline constexpr TCursor crSQLWait = -17;
inline constexpr TCursor crNo = -18;
inline constexpr TCursor crHandPoint = -21;

// Keys: virtual key codes of the keyboard and the characters typed.
using TKey = std::uint16_t;
using TChar = char32_t;
inline constexpr TKey VK_BACK = 8;
inline constexpr TKey VK_TAB = 9;
inline constexpr TKey VK_RETURN = 13;
inline constexpr TKey VK_SHIFT = 16;
inline constexpr TKey VK_CONTROL = 17;
inline constexpr TKey VK_MENU = 18;
inline constexpr TKey VK_ESCAPE = 27;
inline constexpr TKey VK_SPACE = 32;
inline constexpr TKey VK_PRIOR = 33;
inline constexpr TKey VK_NEXT = 34;
inline constexpr TKey VK_END = 35;
inline constexpr TKey VK_HOME = 36;
inline constexpr TKey VK_LEFT = 37;
inline constexpr TKey VK_UP = 38;
inline constexpr TKey VK_RIGHT = 39;
inline constexpr TKey VK_DOWN = 40;
inline constexpr TKey VK_INSERT = 45;
inline constexpr TKey VK_DELETE = 46;
inline constexpr TKey VK_NUMPAD0 = 96;
inline constexpr TKey VK_NUMPAD9 = 105;
inline constexpr TKey VK_MULTIPLY = 106;
inline constexpr TKey VK_ADD = 107;
inline constexpr TKey VK_SUBTRACT = 109;
inline constexpr TKey VK_DECIMAL = 110;
inline constexpr TKey VK_DIVIDE = 111;
inline constexpr TKey VK_F1 = 112;
inline constexpr TKey VK_F2 = 113;
inline constexpr TKey VK_F3 = 114;
inline constexpr TKey VK_F4 = 115;
inline constexpr TKey VK_F5 = 116;
inline constexpr TKey VK_F6 = 117;
inline constexpr TKey VK_F7 = 118;
inline constexpr TKey VK_F8 = 119;
inline constexpr TKey VK_F9 = 120;
inline constexpr TKey VK_F10 = 121;
inline constexpr TKey VK_F11 = 122;
inline constexpr TKey VK_F12 = 123;

// A shortcut is a key with modifier bits, as menu items store it.
using TShortCut = std::uint16_t;
inline constexpr TShortCut scShift = 0x2000;
inline constexpr TShortCut scCtrl = 0x4000;
inline constexpr TShortCut scAlt = 0x8000;
inline constexpr TShortCut scNone = 0;

}  // namespace zumar
