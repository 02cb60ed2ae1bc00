#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

// Sizes both halves of the windows agree on without asking the toolkit: how
// wide a text is about to be drawn, and where a radio group's items stand.
// The toolkit half draws by them; the layout check and the grids' widths
// reckon with them where no toolkit is loaded.

namespace zumar::kit {

// The width of `text` (UTF-8) in pixels at `points` of the windows' font: an
// estimate by the letters' classes, close enough to tell what fits.
inline int TextWidth(const std::string& text, int points = 8) {
  const double em = points * 96 / 72;  // whole pixels, as the windows set the font
  double width = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if ((c & 0xC0) == 0x80) continue;  // the rest of a letter already counted
    double share = 0.62;
    if (std::string_view(" .,:;'!|()[]ijlrtfI").find(static_cast<char>(c)) !=
        std::string_view::npos)
      share = 0.36;
    else if (std::string_view("mwMW").find(static_cast<char>(c)) != std::string_view::npos)
      share = 0.92;
    else if (c >= 'A' && c <= 'Z')
      share = 0.70;
    width += share * em;
  }
  return static_cast<int>(width + 0.999);
}

// A radio button's mark and the space before its text.
inline constexpr int kRadioMark = 25;
inline constexpr int kRadioCaption = 14;  // the frame's caption above the items
inline constexpr int kRadioHeight = 17;   // an item's own height, at most
inline constexpr int kRadioMargin = 4;    // left and right of the items

struct ItemPlace {
  int left = 0, top = 0, width = 0, height = 0;
};

// Where each of a radio group's items stands inside the group (`width` by
// `height`, its caption on the frame above them): the items fill the columns
// top to bottom, one column after the other, in rows of equal height under
// the caption. The columns share the width equally unless that cuts an item
// another column could spare room for; then each gets what its widest item
// needs and the rest is shared.
inline std::vector<ItemPlace> RadioItemPlaces(int width, int height,
                                              const std::vector<std::string>& items, int columns,
                                              int points = 8) {
  const int count = static_cast<int>(items.size());
  std::vector<ItemPlace> places;
  if (count == 0) return places;
  columns = std::clamp(columns, 1, count);
  const int per_column = (count + columns - 1) / columns;
  const int room = std::max(0, width - 2 * kRadioMargin);
  std::vector<int> need(static_cast<std::size_t>(columns), 0);
  for (int i = 0; i < count; ++i) {
    int& widest = need[static_cast<std::size_t>(i / per_column)];
    widest = std::max(widest, kRadioMark + TextWidth(items[static_cast<std::size_t>(i)], points));
  }
  std::vector<int> widths(static_cast<std::size_t>(columns), room / columns);
  int needed = 0;
  bool cut = false;
  for (int c = 0; c < columns; ++c) {
    needed += need[static_cast<std::size_t>(c)];
    cut = cut || need[static_cast<std::size_t>(c)] > widths[static_cast<std::size_t>(c)];
  }
  if (cut && needed <= room)
    for (int c = 0; c < columns; ++c)
      widths[static_cast<std::size_t>(c)] =
          need[static_cast<std::size_t>(c)] + (room - needed) / columns;
  const int row_height = std::max(0, (height - kRadioCaption - 4) / per_column);
  const int item_height = std::min(row_height, kRadioHeight);
  int left = kRadioMargin;
  for (int c = 0, i = 0; c < columns; ++c) {
    for (int row = 0; row < per_column && i < count; ++row, ++i)
      places.push_back({left, kRadioCaption + row * row_height + (row_height - item_height) / 2,
                        widths[static_cast<std::size_t>(c)], item_height});
    left += widths[static_cast<std::size_t>(c)];
  }
  return places;
}

}  // namespace zumar::kit
