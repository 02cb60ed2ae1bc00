#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/StdCtrls.h"

// Panels, bevels, images, shapes, speed buttons and bitmap buttons.
//
// Thread use: the UI thread only. Errors: none of their own.

namespace zumar {

// A picture held as the bytes of its file (bitmap, JPEG); a renderer decodes it.
class TPicture {
 public:
  bool Empty() const { return data_.empty(); }
  const std::vector<std::uint8_t>& Data() const { return data_; }
  void LoadFromBytes(std::vector<std::uint8_t> data) { data_ = std::move(data); }
  void Clear() { data_.clear(); }
  void Assign(const TPicture& other) { data_ = other.data_; }

 private:
  std::vector<std::uint8_t> data_;
};

enum class TPanelBevel { bvNone, bvLowered, bvRaised, bvSpace };

class TCustomPanel : public TCustomControl {
 public:
  explicit TCustomPanel(TComponent* AOwner);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment a) { alignment_ = a; }
  TPanelBevel BevelInner() const { return bevel_inner_; }
  void SetBevelInner(TPanelBevel b) { bevel_inner_ = b; }
  TPanelBevel BevelOuter() const { return bevel_outer_; }
  void SetBevelOuter(TPanelBevel b) { bevel_outer_ = b; }

 private:
  TAlignment alignment_ = taCenter;
  TPanelBevel bevel_inner_ = TPanelBevel::bvNone;
  TPanelBevel bevel_outer_ = TPanelBevel::bvRaised;
};

class TPanel : public TCustomPanel {
 public:
  using TCustomPanel::TCustomPanel;
};

enum class TBevelShape {
  bsBox,
  bsFrame,
  bsTopLine,
  bsBottomLine,
  bsLeftLine,
  bsRightLine,
  bsSpacer
};
enum class TBevelStyle { bsLowered, bsRaised };

class TBevel : public TGraphicControl {
 public:
  using TGraphicControl::TGraphicControl;
  TBevelShape Shape() const { return shape_; }
  void SetShape(TBevelShape s) { shape_ = s; }
  TBevelStyle Style() const { return style_; }
  void SetStyle(TBevelStyle s) { style_ = s; }

 private:
  TBevelShape shape_ = TBevelShape::bsBox;
  TBevelStyle style_ = TBevelStyle::bsLowered;
};

class TImage : public TGraphicControl {
 public:
  using TGraphicControl::TGraphicControl;
  TPicture& Picture() { return picture_; }
  const TPicture& Picture() const { return picture_; }
  bool Stretch() const { return stretch_; }
  void SetStretch(bool v) { stretch_ = v; }
  bool Center() const { return center_; }
  void SetCenter(bool v) { center_ = v; }
  bool Proportional() const { return proportional_; }
  void SetProportional(bool v) { proportional_ = v; }

 private:
  TPicture picture_;
  bool stretch_ = false;
  bool center_ = false;
  bool proportional_ = false;
};

enum class TShapeType { stRectangle, stSquare, stRoundRect, stRoundSquare, stEllipse, stCircle };

class TShape : public TGraphicControl {
 public:
  using TGraphicControl::TGraphicControl;
  TShapeType Shape() const { return shape_; }
  void SetShape(TShapeType s) { shape_ = s; }
  TColor BrushColor() const { return brush_color_; }
  void SetBrushColor(TColor c) { brush_color_ = c; }
  TColor PenColor() const { return pen_color_; }
  void SetPenColor(TColor c) { pen_color_ = c; }

 private:
  TShapeType shape_ = TShapeType::stRectangle;
  TColor brush_color_ = clWhite;
  TColor pen_color_ = clBlack;
};

// A lamp: a small round light that is on or off. What lights it is the
// descendant's (a serial port's connection, for one); the windows draw it in
// its colour for the state it is in.
class TCustomLed : public TGraphicControl {
 public:
  using TGraphicControl::TGraphicControl;
  virtual bool Lit() const = 0;
  TColor LitColor() const { return lit_color_; }
  void SetLitColor(TColor c) { lit_color_ = c; }

 private:
  TColor lit_color_ = clLime;
};

// A tool-bar button without a window: it never takes the focus, so clicking
// it leaves the focus (and a pending edit) where it was.
class TSpeedButton : public TGraphicControl {
 public:
  using TGraphicControl::TGraphicControl;
  bool Down() const { return down_; }
  // Down buttons of one group index exclude each other.
  void SetDown(bool v);
  int GroupIndex() const { return group_index_; }
  void SetGroupIndex(int g) { group_index_ = g; }
  bool AllowAllUp() const { return allow_all_up_; }
  void SetAllowAllUp(bool v) { allow_all_up_ = v; }
  bool Flat() const { return flat_; }
  void SetFlat(bool v) { flat_ = v; }
  TPicture& Glyph() { return glyph_; }
  void Click() override;

 private:
  bool down_ = false;
  int group_index_ = 0;
  bool allow_all_up_ = false;
  bool flat_ = false;
  TPicture glyph_;
};

enum class TBitBtnKind {
  bkCustom,
  bkOK,
  bkCancel,
  bkHelp,
  bkYes,
  bkNo,
  bkClose,
  bkAbort,
  bkRetry,
  bkIgnore,
  bkAll
};

class TBitBtn : public TButton {
 public:
  using TButton::TButton;
  TBitBtnKind Kind() const { return kind_; }
  // A kind other than custom gives the button its modal result.
  void SetKind(TBitBtnKind k);
  TPicture& Glyph() { return glyph_; }

 private:
  TBitBtnKind kind_ = TBitBtnKind::bkCustom;
  TPicture glyph_;
};

}  // namespace zumar
