#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The boundary between the windows of the screens and the toolkit that draws
// them. The libraries hold the half that reads the UI model (platform/ui/qt/
// Renderer.h); the toolkit half lives in a module of its own, loaded only
// when a run asks for windows, so a run without windows loads no toolkit.
// Nothing here names a model class or a toolkit class: widgets are numbers,
// their looks plain values, a person's input comes back through KitEvents.
//
// Thread use: the UI thread only.

namespace zumar::kit {

enum class Kind : int {
  Window,
  Label,
  Edit,
  Memo,
  Button,
  CheckBox,
  RadioButton,
  RadioGroup,
  ComboBox,
  ListBox,
  GroupBox,
  Panel,
  PageControl,
  TabSheet,
  Grid,
  Bevel,
  Shape,
  Image,
  Navigator
};

enum class ShapeKind : int { Rectangle, Square, RoundRect, RoundSquare, Ellipse, Circle };
// Bevels, and the divider between the buttons of a tool bar.
enum class BevelKind : int {
  Box,
  Frame,
  TopLine,
  BottomLine,
  LeftLine,
  RightLine,
  Spacer,
  Divider
};

enum class Align : int { Left, Right, Center };

// What a widget shows. Colours are 0xRRGGBB.
struct Look {
  int left = 0, top = 0, width = 0, height = 0;
  bool visible = true;
  bool enabled = true;
  bool read_only = false;
  bool password = false;
  bool modal = false;      // windows: application-modal
  bool auto_size = false;  // labels: as large as their text
  // Labels: where the text stands in the label's width; a right-aligned
  // label as large as its text keeps its right edge, a centred one its middle.
  Align align = Align::Left;
  bool text_top = false;  // panels: the caption on the top edge, not in the middle
  bool focusable = true;  // false: a click leaves the focus where it was
  bool editable = false;  // combo boxes: a text box one types into
  std::string text;       // caption, or an editor's text
  std::string hint;       // shown when the mouse rests on the widget; empty: none
  std::vector<std::string> items;
  int index = -1;   // item index, check state (0, 1, 2 grayed) or active page
  int columns = 1;  // radio groups: the columns their items stand in
  std::uint32_t color = 0xF0F0F0;
  std::uint32_t font_color = 0;
  int font_size = 8;  // points
  bool bold = false;
  bool italic = false;
  // Shapes: the figure, filled with `color` and outlined in `pen_color`.
  ShapeKind shape = ShapeKind::Rectangle;
  std::uint32_t pen_color = 0;
  // Bevels: the figure, sunk into the window or raised from it.
  BevelKind bevel = BevelKind::Box;
  bool raised = false;
  // Images: the bytes of the picture's file (valid during the Update call;
  // null for none) and how it fills its place.
  const std::vector<std::uint8_t>* picture = nullptr;
  bool stretch = false;
  bool center = false;
  bool proportional = false;
};

// The frame of a grid: its rows are asked for one by one, only when seen.
struct GridShape {
  std::vector<std::string> titles;
  std::vector<int> widths;
  std::vector<Align> alignments;  // of each column's cells
  std::vector<Align> title_alignments;
  std::vector<std::uint32_t> title_colors;  // of each column's title; empty: the style's own
  std::vector<std::string> footer;          // under each column; empty: no footer row
  // Captions over runs of columns, in order (`columns` of them each); empty:
  // no band row.
  struct Band {
    std::string caption;
    int columns = 0;
    bool painted = false;  // in `color` (0xRRGGBB), not the style's
    std::uint32_t color = 0;
    bool operator==(const Band&) const = default;
  };
  std::vector<Band> bands;
  bool fit = false;  // the columns share the grid's width, none scrolled out of sight
  int rows = 0;
  int current = -1;
  int sort_column = -1;
  bool sort_descending = false;
  bool row_marker = false;       // an indicator column marks the current row
  std::uint64_t generation = 0;  // changes whenever rows may have changed
};

// One cell as the grid's drawing paints it: its text and colours (0xRRGGBB).
struct CellLook {
  std::string text;
  // A picture drawn in the cell (its encoded bytes, as a picture file holds
  // them) and the words that tell it.
  std::vector<std::uint8_t> picture;
  std::string picture_hint;
  std::uint32_t color = 0xFFFFFF;
  std::uint32_t font_color = 0;
  bool bold = false;
  bool italic = false;
};

struct MessageSpec {
  std::string caption;
  std::string text;
  int icon = 0;  // 0 none, 1 information, 2 warning, 3 error, 4 question
  std::vector<std::string> buttons;
  std::vector<int> results;  // the answer of each button
  int default_button = 0;
};

// An open or save dialog; filters read "Planilhas (*.xls *.xlsx)".
struct FileSpec {
  bool save = false;
  std::string title;
  std::vector<std::string> filters;
  std::string directory;
  std::string file;  // shown on entry; the chosen one on OK
};

// One line of a pop-up menu; a line one level deeper than the one before it
// opens a submenu under that one.
struct MenuEntry {
  std::string text;
  std::string shortcut;  // as shown: "Ctrl+F"
  int depth = 0;
  bool enabled = true;
  bool checked = false;
  bool separator = false;
  bool operator==(const MenuEntry&) const = default;
};

class KitEvents {
 public:
  virtual ~KitEvents() = default;
  virtual void Clicked(int id) = 0;
  virtual void ItemChosen(int id, int index) = 0;
  virtual void FocusEntered(int id) = 0;
  // A key on the widget: its virtual key code, shift bits as the model keeps
  // them, and the character it types (UTF-8, empty for none).
  virtual void KeyPressed(int id, int key, int shift, const std::string& text) = 0;
  virtual void CloseAsked(int id) = 0;
  // A click on a cell of a grid: its row, its column among those shown and
  // the shift bits held (Ctrl marks rows of a multi-selection grid).
  virtual void CellClicked(int id, int row, int column, int shift) = 0;
  virtual void DoubleClicked(int id) = 0;
  virtual void HeaderClicked(int id, int column) = 0;
  // The person asked for the pop-up menu of the widget (right button, menu key).
  virtual void MenuAsked(int id) = 0;
  // A line of a window's menu bar was chosen (its index among the entries).
  virtual void MenuChosen(int window, int index) = 0;
  virtual CellLook Cell(int id, int row, int column) = 0;
};

class Kit {
 public:
  virtual ~Kit() = default;
  // A widget under `parent` (0: a top-level window).
  virtual int Create(Kind kind, int parent, const std::string& name) = 0;
  virtual void Update(int id, const Look& look) = 0;
  virtual void UpdateGrid(int id, const GridShape& shape) = 0;
  virtual void Destroy(int id) = 0;
  virtual void Focus(int id) = 0;
  // Runs the toolkit's events; waits up to `wait_ms` for one when none is pending.
  virtual void ProcessEvents(int wait_ms) = 0;
  // Writes the window as a PNG file; false with the reason in `error`.
  virtual bool Grab(int id, const std::string& path, std::string& error) = 0;
  // Shows a message box until answered; returns the chosen button's result.
  virtual int Message(const MessageSpec& spec) = 0;
  // Draws the message box as it would show and writes it as a PNG file.
  virtual bool GrabMessage(const MessageSpec& spec, const std::string& path,
                           std::string& error) = 0;
  // Shows a pop-up menu at the mouse until a line is chosen; its index, or -1.
  virtual int Popup(const std::vector<MenuEntry>& entries) = 0;
  // The window's menu bar: entries of depth 0 are its menus, deeper ones their
  // lines; none removes it. The window's controls stand below it.
  virtual void SetMenuBar(int window, const std::vector<MenuEntry>& entries) = 0;
  // A file dialog until answered: true for OK with the chosen file in spec.file.
  virtual bool ChooseFile(FileSpec& spec) = 0;
  // An input prompt: true for OK with the answer in `value`.
  virtual bool Prompt(const std::string& caption, const std::string& prompt,
                      std::string& value) = 0;
};

// The module's only entry: a kit for `platform` ("offscreen" for pictures,
// empty for the screen), or none with the reason in `error`.
using KitFactory = Kit* (*)(KitEvents* events, const char* platform, std::string* error);
inline constexpr const char* kFactoryName = "zumar_qt_kit";
inline constexpr const char* kModuleName = "libzumar_ui_qt.so";

}  // namespace zumar::kit
