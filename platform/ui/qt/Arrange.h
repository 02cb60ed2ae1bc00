#pragma once

#include <map>

// Where aligned controls sit: a container gives its top, bottom, left and
// right aligned children their strips in order and the client-aligned ones
// what is left, as the toolkit the screens were drawn with does; a page
// control gives each sheet the page under its tabs; a tool bar sets its
// buttons side by side. Controls without alignment keep their declared place
// (absent from the result).

namespace zumar {

class TControl;
class TWinControl;

namespace ui_qt {

struct Rect {
  int left = 0, top = 0, width = 0, height = 0;
  bool shown = true;  // false: the control is not drawn here at all
};

// `width` and `height`: the container's own size as drawn (its place, when
// it is aligned itself).
std::map<const TControl*, Rect> Arrange(const TWinControl& container, int width, int height);

}  // namespace ui_qt
}  // namespace zumar
