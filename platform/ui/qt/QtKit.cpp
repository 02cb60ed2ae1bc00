// The toolkit half of the windows: Qt 6 Widgets drawn from the plain looks the
// libraries send (platform/ui/qt/WidgetKit.h). A widget never changes itself
// on a person's input: the input goes back as an event, the model decides,
// and the next look tells the widget what to show.

#include <QAbstractTableModel>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QCursor>
#include <QEventLoop>
#include <QFileDialog>
#include <QFocusEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <map>
#include <memory>
#include <set>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/ui/qt/Measure.h"
#include "platform/ui/qt/QtEnvironment.h"
#include "platform/ui/qt/QtKeys.h"
#include "platform/ui/qt/WidgetKit.h"

namespace zumar::kit {
namespace {

QString Q(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

Qt::Alignment Horizontal(Align align) {
  return align == Align::Right    ? Qt::AlignRight
         : align == Align::Center ? Qt::AlignHCenter
                                  : Qt::AlignLeft;
}

QColor Colour(std::uint32_t rgb) {
  return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

// The points of the model's fonts at the 96 dots per inch its pixels assume.
QFont FontOf(const Look& look) {
  QFont font = QApplication::font();
  font.setPixelSize(look.font_size * 96 / 72);
  font.setBold(look.bold);
  font.setItalic(look.italic);
  return font;
}

class Window final : public QWidget {
 public:
  Window(KitEvents* events, int id) : events_(events), id_(id) {}

 protected:
  void closeEvent(QCloseEvent* event) override {
    // The model decides whether the window closes.
    event->ignore();
    events_->CloseAsked(id_);
  }

 private:
  KitEvents* events_;
  int id_;
};

// A figure filled with its brush and outlined with its pen; the square and
// circle kinds take the smaller side and stand in the middle.
class ShapeWidget final : public QWidget {
 public:
  using QWidget::QWidget;
  void Set(ShapeKind kind, QColor brush, QColor pen) {
    kind_ = kind;
    brush_ = brush;
    pen_ = pen;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setBrush(brush_);
    painter.setPen(pen_);
    QRect area = rect().adjusted(0, 0, -1, -1);
    const bool even =
        kind_ == ShapeKind::Square || kind_ == ShapeKind::RoundSquare || kind_ == ShapeKind::Circle;
    if (even) {
      const int side = std::min(area.width(), area.height());
      area = QRect(area.left() + (area.width() - side) / 2, area.top() + (area.height() - side) / 2,
                   side, side);
    }
    switch (kind_) {
      case ShapeKind::Rectangle:
      case ShapeKind::Square:
        painter.drawRect(area);
        break;
      case ShapeKind::RoundRect:
      case ShapeKind::RoundSquare: {
        const int corner = std::min(area.width(), area.height()) / 4;
        painter.drawRoundedRect(area, corner, corner);
        break;
      }
      case ShapeKind::Ellipse:
      case ShapeKind::Circle:
        painter.drawEllipse(area);
        break;
    }
  }

 private:
  ShapeKind kind_ = ShapeKind::Rectangle;
  QColor brush_ = Qt::white;
  QColor pen_ = Qt::black;
};

// A bevel's lines: the shadow and the light of a line sunk into the window
// (swapped when raised), along the side its kind names.
class BevelWidget final : public QWidget {
 public:
  using QWidget::QWidget;
  void Set(BevelKind kind, bool raised) {
    kind_ = kind;
    raised_ = raised;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const QColor shadow = palette().color(QPalette::Dark);
    const QColor light = palette().color(QPalette::Light);
    const QColor first = raised_ ? light : shadow;
    const QColor second = raised_ ? shadow : light;
    const int right = width() - 1, bottom = height() - 1;
    auto across = [&](int y) {
      painter.setPen(first);
      painter.drawLine(0, y, right, y);
      painter.setPen(second);
      painter.drawLine(0, y + 1, right, y + 1);
    };
    auto down = [&](int x) {
      painter.setPen(first);
      painter.drawLine(x, 0, x, bottom);
      painter.setPen(second);
      painter.drawLine(x + 1, 0, x + 1, bottom);
    };
    switch (kind_) {
      case BevelKind::Box:
      case BevelKind::Frame:
        painter.setPen(first);
        painter.drawLine(0, 0, right, 0);
        painter.drawLine(0, 0, 0, bottom);
        painter.setPen(second);
        painter.drawLine(right, 0, right, bottom);
        painter.drawLine(0, bottom, right, bottom);
        break;
      case BevelKind::TopLine:
        across(0);
        break;
      case BevelKind::BottomLine:
        across(bottom - 1);
        break;
      case BevelKind::LeftLine:
        down(0);
        break;
      case BevelKind::RightLine:
        down(right - 1);
        break;
      case BevelKind::Divider:
        down(width() / 2 - 1);
        break;
      case BevelKind::Spacer:
        break;
    }
  }

 private:
  BevelKind kind_ = BevelKind::Box;
  bool raised_ = false;
};

// Cells are painted in the colours the grid's own drawing gives them, the
// current and marked rows too (that drawing paints them selected): the view's
// own selection would cover what the screen's handlers chose.
class ModelColours final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    option->state &= ~QStyle::State_Selected;
    // A picture without text stands in the middle of its cell.
    if (option->text.isEmpty() && (option->features & QStyleOptionViewItem::HasDecoration)) {
      option->decorationPosition = QStyleOptionViewItem::Top;
      option->decorationAlignment = Qt::AlignCenter;
      option->displayAlignment = Qt::AlignCenter;
    }
  }
};

// The buttons of a data navigator, in the order of the model's buttons.
constexpr const char* kNavigatorButtons[] = {"|◀", "◀", "▶", "▶|", "+", "−", "▲", "✓", "✕", "↻"};

// Rows are asked for only when the view paints them.
class GridModel final : public QAbstractTableModel {
 public:
  GridModel(KitEvents* events, int id) : events_(events), id_(id) {}

  void SetShape(const GridShape& shape) {
    const bool reset = shape.rows != shape_.rows || shape.titles != shape_.titles;
    const bool changed = shape.generation != shape_.generation;
    if (changed || reset) cells_.clear();
    if (reset) beginResetModel();
    shape_ = shape;
    if (reset) {
      endResetModel();
      return;
    }
    // The same frame: the rows in sight are read again, the scroll stays.
    if (changed && shape_.rows > 0 && columnCount() > 0)
      emit dataChanged(index(0, 0), index(shape_.rows - 1, columnCount() - 1));
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    if (shape_.rows > 0) emit headerDataChanged(Qt::Vertical, 0, shape_.rows - 1);
  }

  int rowCount(const QModelIndex& parent) const override {
    return parent.isValid() ? 0 : shape_.rows;
  }
  int columnCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : static_cast<int>(shape_.titles.size());
  }
  QVariant data(const QModelIndex& index, int role) const override {
    switch (role) {
      case Qt::DisplayRole:
        return Q(CellOf(index).text);
      case Qt::BackgroundRole:
        return QBrush(Colour(CellOf(index).color));
      case Qt::ForegroundRole:
        return QBrush(Colour(CellOf(index).font_color));
      case Qt::FontRole: {
        const CellLook& cell = CellOf(index);
        if (!cell.bold && !cell.italic) return {};
        QFont font;
        font.setBold(cell.bold);
        font.setItalic(cell.italic);
        return font;
      }
      case Qt::TextAlignmentRole:
        return QVariant::fromValue(AlignmentOf(index.column()));
      case Qt::DecorationRole:
        return PictureOf(CellOf(index));
      case Qt::ToolTipRole: {
        const CellLook& cell = CellOf(index);
        if (cell.picture_hint.empty()) return {};
        return Q(cell.picture_hint);
      }
      default:
        return {};
    }
  }
  // Each picture is decoded once, however many cells draw it.
  QVariant PictureOf(const CellLook& cell) const {
    if (cell.picture.empty()) return {};
    const std::string key(cell.picture.begin(), cell.picture.end());
    auto found = pictures_.find(key);
    if (found == pictures_.end()) {
      QPixmap pixmap;
      pixmap.loadFromData(cell.picture.data(), static_cast<uint>(cell.picture.size()));
      found = pictures_.emplace(key, pixmap).first;
    }
    if (found->second.isNull()) return {};
    return QVariant::fromValue(found->second);
  }
  Qt::Alignment AlignmentOf(int column) const {
    return Across(shape_.alignments, column) | Qt::AlignVCenter;
  }
  // A title in its own colour; none leaves it to the style.
  QVariant TitleBrush(int section) const {
    const auto at = static_cast<std::size_t>(section);
    if (section < 0 || at >= shape_.title_colors.size()) return {};
    return QBrush(Colour(shape_.title_colors[at]));
  }
  static Qt::Alignment Across(const std::vector<Align>& alignments, int column) {
    const auto at = static_cast<std::size_t>(column);
    return Horizontal(column >= 0 && at < alignments.size() ? alignments[at] : Align::Left);
  }
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (role == Qt::TextAlignmentRole && orientation == Qt::Horizontal)
      return QVariant::fromValue(Across(shape_.title_alignments, section) | Qt::AlignVCenter);
    if (role == Qt::BackgroundRole && orientation == Qt::Horizontal) return TitleBrush(section);
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Vertical)
      return section == shape_.current && shape_.row_marker ? QString("▶") : QString();
    if (section < 0 || section >= columnCount()) return {};
    QString title = Q(shape_.titles[static_cast<std::size_t>(section)]);
    if (section == shape_.sort_column) title += shape_.sort_descending ? " ▼" : " ▲";
    return title;
  }

 private:
  // Each cell is asked once per refresh, whatever the roles the view reads.
  const CellLook& CellOf(const QModelIndex& index) const {
    const auto key = std::make_pair(index.row(), index.column());
    auto found = cells_.find(key);
    if (found != cells_.end()) return found->second;
    // Told as a property, so that a check can see how little was read.
    const_cast<GridModel*>(this)->setProperty("cellsRead", ++fetched_);
    return cells_.emplace(key, events_->Cell(id_, index.row(), index.column())).first->second;
  }

  KitEvents* events_;
  int id_;
  GridShape shape_;
  mutable std::map<std::pair<int, int>, CellLook> cells_;
  mutable std::map<std::string, QPixmap> pictures_;
  mutable int fetched_ = 0;
};

struct Node {
  Kind kind = Kind::Window;
  QWidget* widget = nullptr;
  int parent = 0;
  GridModel* grid = nullptr;
  QWidget* footer = nullptr;
  QWidget* bands = nullptr;  // the captions over runs of columns
  QTableView* table = nullptr;
  // Grids: the columns' widths as the model gives them, and whether they
  // share the grid's width instead.
  std::vector<int> widths;
  bool fit = false;
  std::vector<QRadioButton*> radios;
  // Windows: the area below the menu bar that holds the controls, the bar,
  // and the client size last asked for.
  QWidget* client = nullptr;
  QMenuBar* menu_bar = nullptr;
  QSize client_size;
  // Images: the picture's bytes as last drawn.
  std::vector<std::uint8_t> picture;
};

class QtKit final : public Kit, public QObject {
 public:
  // `pictures`: windows are drawn whole for their pictures, whatever the screen.
  QtKit(KitEvents* events, bool pictures) : events_(events), pictures_(pictures) {}
  ~QtKit() override {
    for (auto& [id, node] : nodes_)
      if (node.parent == 0) delete node.widget;
  }

  int Create(Kind kind, int parent, const std::string& name) override {
    const int id = ++last_id_;
    QWidget* host = nullptr;
    if (parent != 0) {
      const Node& above = nodes_.at(parent);
      host = above.client != nullptr ? above.client : above.widget;
    }
    Node node;
    node.kind = kind;
    node.parent = parent;
    switch (kind) {
      case Kind::Window: {
        auto* window = new Window(events_, id);
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        node.widget = window;
        node.client = new QWidget(window);
        node.client->setObjectName("Area");
        break;
      }
      case Kind::Shape:
        node.widget = new ShapeWidget(host);
        break;
      case Kind::Image: {
        auto* image = new QLabel(host);
        image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        node.widget = image;
        break;
      }
      case Kind::Navigator: {
        auto* bar = new QWidget(host);
        auto* layout = new QHBoxLayout(bar);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        for (int i = 0; i < static_cast<int>(std::size(kNavigatorButtons)); ++i) {
          auto* button = new QToolButton(bar);
          button->setObjectName(Q(name) + "_" + QString::number(i));
          button->setText(QString::fromUtf8(kNavigatorButtons[i]));
          button->setFocusPolicy(Qt::NoFocus);
          button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
          connect(button, &QToolButton::clicked, this,
                  [this, id, i] { events_->ItemChosen(id, i); });
          layout->addWidget(button);
        }
        node.widget = bar;
        break;
      }
      case Kind::Label:
        node.widget = new QLabel(host);
        break;
      case Kind::Edit:
        node.widget = new QLineEdit(host);
        break;
      case Kind::Memo:
        node.widget = new QPlainTextEdit(host);
        break;
      case Kind::Button: {
        auto* button = new QPushButton(host);
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, id] { events_->Clicked(id); });
        node.widget = button;
        break;
      }
      case Kind::CheckBox: {
        auto* box = new QCheckBox(host);
        connect(box, &QCheckBox::clicked, this, [this, id] { events_->Clicked(id); });
        node.widget = box;
        break;
      }
      case Kind::RadioButton: {
        auto* radio = new QRadioButton(host);
        radio->setAutoExclusive(false);
        connect(radio, &QRadioButton::clicked, this, [this, id] { events_->Clicked(id); });
        node.widget = radio;
        break;
      }
      case Kind::RadioGroup:
      case Kind::GroupBox:
        node.widget = new QGroupBox(host);
        break;
      case Kind::ComboBox: {
        auto* combo = new QComboBox(host);
        connect(combo, &QComboBox::activated, this,
                [this, id](int index) { events_->ItemChosen(id, index); });
        node.widget = combo;
        break;
      }
      case Kind::ListBox: {
        auto* list = new QListWidget(host);
        connect(list, &QListWidget::itemClicked, this, [this, id, list](QListWidgetItem* item) {
          events_->ItemChosen(id, list->row(item));
        });
        node.widget = list;
        break;
      }
      case Kind::Panel: {
        auto* panel = new QLabel(host);
        panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
        panel->setAlignment(Qt::AlignCenter);
        panel->setAutoFillBackground(true);
        node.widget = panel;
        break;
      }
      case Kind::Bevel:
        node.widget = new BevelWidget(host);
        break;
      case Kind::PageControl: {
        auto* tabs = new QTabWidget(host);
        connect(tabs->tabBar(), &QTabBar::tabBarClicked, this,
                [this, id](int index) { events_->ItemChosen(id, index); });
        node.widget = tabs;
        break;
      }
      case Kind::TabSheet: {
        auto* sheet = new QWidget();
        node.widget = sheet;
        if (auto* tabs = qobject_cast<QTabWidget*>(host)) tabs->addTab(sheet, QString());
        break;
      }
      case Kind::Grid: {
        auto* frame = new QWidget(host);
        auto* layout = new QVBoxLayout(frame);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        auto* table = new QTableView(frame);
        auto* model = new GridModel(events_, id);
        model->setParent(table);
        table->setModel(model);
        table->setItemDelegate(new ModelColours(table));
        table->setSelectionBehavior(QAbstractItemView::SelectRows);
        table->setSelectionMode(QAbstractItemView::SingleSelection);
        table->setEditTriggers(QAbstractItemView::NoEditTriggers);
        table->verticalHeader()->setDefaultSectionSize(18);
        table->verticalHeader()->setFixedWidth(12);
        table->horizontalHeader()->setSectionsClickable(true);
        connect(table, &QTableView::clicked, this, [this, id](const QModelIndex& index) {
          const KeyCode held = ModelKey(0, QGuiApplication::keyboardModifiers(), QString());
          events_->CellClicked(id, index.row(), index.column(), held.shift);
        });
        connect(table, &QTableView::doubleClicked, this,
                [this, id](const QModelIndex&) { events_->DoubleClicked(id); });
        connect(table->horizontalHeader(), &QHeaderView::sectionClicked, this,
                [this, id](int column) { events_->HeaderClicked(id, column); });
        // The footer's texts stand under their columns, wherever they scroll.
        auto* footer = new QFrame(frame);
        footer->setObjectName("Footer");
        footer->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        footer->setFixedHeight(20);
        footer->hide();
        // The band captions stand over their columns the same way.
        auto* bands = new QFrame(frame);
        bands->setObjectName("Bands");
        bands->setFrameStyle(QFrame::Panel | QFrame::Raised);
        bands->setFixedHeight(20);
        bands->hide();
        auto place = [this, id] {
          if (auto found = nodes_.find(id); found != nodes_.end()) {
            PlaceFooter(found->second);
            PlaceBands(found->second);
          }
        };
        connect(table->horizontalHeader(), &QHeaderView::sectionResized, this, place);
        connect(table->horizontalHeader(), &QHeaderView::geometriesChanged, this, place);
        connect(table->horizontalScrollBar(), &QScrollBar::valueChanged, this, place);
        layout->addWidget(bands);
        layout->addWidget(table);
        layout->addWidget(footer);
        node.widget = frame;
        node.grid = model;
        node.table = table;
        node.footer = footer;
        node.bands = bands;
        table->installEventFilter(this);
        // A grid whose columns share its width fits them again as it resizes.
        table->viewport()->installEventFilter(this);
        viewports_[table->viewport()] = id;
        break;
      }
    }
    node.widget->setObjectName(Q(name));
    // A window hears the keys no control of it took; the grid's table hears its own.
    if (kind != Kind::Grid) node.widget->installEventFilter(this);
    nodes_.emplace(id, node);
    ids_[node.widget] = id;
    if (node.table != nullptr) ids_[node.table] = id;
    return id;
  }

  void Update(int id, const Look& look) override {
    Node& node = nodes_.at(id);
    QWidget* w = node.widget;
    const QString text = Q(look.text);
    w->setFont(FontOf(look));
    if (!look.focusable) w->setFocusPolicy(Qt::NoFocus);
    w->setEnabled(look.enabled);
    if (w->toolTip() != Q(look.hint)) w->setToolTip(Q(look.hint));
    QPalette palette = w->palette();
    palette.setColor(QPalette::WindowText, Colour(look.font_color));
    palette.setColor(QPalette::Text, Colour(look.font_color));
    switch (node.kind) {
      case Kind::Window:
        w->setWindowTitle(text);
        node.client_size = QSize(look.width, look.height);
        PlaceClient(id, node);
        palette.setColor(QPalette::Window, Colour(look.color));
        if (look.modal) w->setWindowModality(Qt::ApplicationModal);
        break;
      case Kind::Shape:
        static_cast<ShapeWidget*>(w)->Set(look.shape, Colour(look.color), Colour(look.pen_color));
        break;
      case Kind::Image:
        UpdateImage(node, look);
        break;
      case Kind::Navigator:
        break;
      case Kind::Label: {
        auto* label = static_cast<QLabel*>(w);
        label->setText(text);
        label->setAlignment(Qt::AlignVCenter | Horizontal(look.align));
        break;
      }
      case Kind::Edit: {
        auto* edit = static_cast<QLineEdit*>(w);
        if (edit->text() != text) {
          edit->setText(text);
          // A text longer than its field shows its start unless it is being typed.
          if (!edit->hasFocus()) edit->setCursorPosition(0);
        }
        edit->setReadOnly(look.read_only);
        edit->setEchoMode(look.password ? QLineEdit::Password : QLineEdit::Normal);
        palette.setColor(QPalette::Base, Colour(look.color));
        break;
      }
      case Kind::Memo: {
        auto* memo = static_cast<QPlainTextEdit*>(w);
        if (memo->toPlainText() != text) memo->setPlainText(text);
        memo->setReadOnly(look.read_only);
        palette.setColor(QPalette::Base, Colour(look.color));
        break;
      }
      case Kind::Button: {
        auto* button = static_cast<QPushButton*>(w);
        button->setText(QString(text).replace("&&", "\x01").remove('&').replace("\x01", "&"));
        button->setCheckable(look.index >= 0);
        button->setChecked(look.index > 0);
        UpdateButtonPicture(node, *button, look);
        break;
      }
      case Kind::CheckBox: {
        auto* box = static_cast<QCheckBox*>(w);
        box->setText(text);
        box->setTristate(look.index == 2);
        box->setCheckState(look.index == 1   ? Qt::Checked
                           : look.index == 2 ? Qt::PartiallyChecked
                                             : Qt::Unchecked);
        break;
      }
      case Kind::RadioButton: {
        auto* radio = static_cast<QRadioButton*>(w);
        radio->setText(text);
        radio->setChecked(look.index == 1);
        break;
      }
      case Kind::RadioGroup:
        UpdateRadioGroup(id, node, look);
        break;
      case Kind::GroupBox:
        static_cast<QGroupBox*>(w)->setTitle(text);
        break;
      case Kind::ComboBox: {
        auto* combo = static_cast<QComboBox*>(w);
        QStringList items;
        for (const auto& item : look.items) items << Q(item);
        QStringList shown;
        for (int i = 0; i < combo->count(); ++i) shown << combo->itemText(i);
        if (shown != items) {
          combo->clear();
          combo->addItems(items);
        }
        SetEditable(id, combo, look.editable);
        if (look.editable) {
          // The typed text is the model's: an item chosen, or what the keys wrote.
          if (look.index >= 0 && combo->currentIndex() != look.index)
            combo->setCurrentIndex(look.index);
          if (combo->lineEdit()->text() != text) combo->lineEdit()->setText(text);
        } else if (look.index < 0 && !look.text.empty()) {
          // A text that is no item of the list still shows.
          if (combo->findText(text) < 0) combo->addItem(text);
          combo->setCurrentIndex(combo->findText(text));
        } else {
          combo->setCurrentIndex(look.index);
        }
        palette.setColor(QPalette::Base, Colour(look.color));
        break;
      }
      case Kind::ListBox: {
        auto* list = static_cast<QListWidget*>(w);
        QStringList items;
        for (const auto& item : look.items) items << Q(item);
        QStringList shown;
        for (int i = 0; i < list->count(); ++i) shown << list->item(i)->text();
        if (shown != items) {
          list->clear();
          list->addItems(items);
        }
        list->setCurrentRow(look.index);
        palette.setColor(QPalette::Base, Colour(look.color));
        break;
      }
      case Kind::Panel:
        static_cast<QLabel*>(w)->setText(text);
        static_cast<QLabel*>(w)->setAlignment(look.text_top ? Qt::AlignHCenter | Qt::AlignTop
                                                            : Qt::AlignCenter);
        palette.setColor(QPalette::Window, Colour(look.color));
        break;
      case Kind::Bevel:
        static_cast<BevelWidget*>(w)->Set(look.bevel, look.raised);
        break;
      case Kind::PageControl: {
        auto* tabs = static_cast<QTabWidget*>(w);
        if (look.index >= 0 && look.index < tabs->count()) tabs->setCurrentIndex(look.index);
        break;
      }
      case Kind::TabSheet: {
        auto* tabs = qobject_cast<QTabWidget*>(nodes_.at(node.parent).widget);
        if (tabs != nullptr) {
          const int at = tabs->indexOf(w);
          tabs->setTabText(at, text);
          tabs->setTabVisible(at, look.visible);
          tabs->setTabEnabled(at, look.enabled);
        }
        palette.setColor(QPalette::Window, Colour(look.color));
        w->setPalette(palette);
        return;  // the tab widget places and shows its pages
      }
      case Kind::Grid:
        palette.setColor(QPalette::Base, Colour(look.color));
        break;
    }
    w->setPalette(palette);
    if (node.kind == Kind::Label && (look.auto_size || look.width <= 0 || look.height <= 0)) {
      w->adjustSize();
      // As large as its text, a right-aligned label keeps its right edge and a
      // centred one its middle, where the form placed them.
      const int free = look.width > 0 ? look.width - w->width() : 0;
      const int shift = look.align == Align::Right    ? free
                        : look.align == Align::Center ? free / 2
                                                      : 0;
      w->move(look.left + shift, look.top);
      w->setVisible(look.visible);
    } else if (node.kind == Kind::Label) {
      // A label lower than its font would cut the accents off its capitals:
      // it grows down to the font's line.
      w->setGeometry(look.left, look.top, look.width,
                     std::max(look.height, w->fontMetrics().height()));
      w->setVisible(look.visible);
    } else if (node.kind != Kind::Window) {
      w->setGeometry(look.left, look.top, look.width, look.height);
      w->setVisible(look.visible);
    } else if (look.visible != w->isVisible()) {
      w->setVisible(look.visible);
      if (look.visible && QGuiApplication::platformName() != "offscreen") {
        w->raise();
        w->activateWindow();
      }
    }
  }

  void UpdateGrid(int id, const GridShape& shape) override {
    Node& node = nodes_.at(id);
    if (node.grid == nullptr) return;
    node.grid->SetShape(shape);
    node.widths = shape.widths;
    node.fit = shape.fit;
    node.table->setHorizontalScrollBarPolicy(shape.fit ? Qt::ScrollBarAlwaysOff
                                                       : Qt::ScrollBarAsNeeded);
    SizeColumns(node);
    node.table->verticalHeader()->setVisible(shape.row_marker);
    if (shape.current >= 0 && shape.current < shape.rows) {
      node.table->selectRow(shape.current);
      node.table->scrollTo(node.grid->index(shape.current, 0));
    } else {
      node.table->clearSelection();
    }
    UpdateFooter(node, shape);
    UpdateBands(node, shape);
  }

  void Destroy(int id) override {
    auto found = nodes_.find(id);
    if (found == nodes_.end()) return;
    // Children go with their parent widget; forget them first.
    std::vector<int> children;
    for (const auto& [child, node] : nodes_)
      if (node.parent == id) children.push_back(child);
    for (int child : children) Forget(child);
    QWidget* widget = found->second.widget;
    ForgetWidgets(found->second);
    nodes_.erase(found);
    delete widget;
  }

  void Focus(int id) override {
    auto found = nodes_.find(id);
    if (found == nodes_.end()) return;
    QWidget* target = found->second.table != nullptr ? found->second.table : found->second.widget;
    target->setFocus(Qt::OtherFocusReason);
  }

  void ProcessEvents(int wait_ms) override {
    QCoreApplication::sendPostedEvents();
    if (wait_ms > 0)
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents,
                                      wait_ms);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
  }

  bool Grab(int id, const std::string& path, std::string& error) override {
    auto found = nodes_.find(id);
    if (found == nodes_.end()) {
      error = "a janela não está desenhada";
      return false;
    }
    ProcessEvents(0);
    const QPixmap picture = found->second.widget->grab();
    if (picture.isNull() || !picture.save(Q(path), "PNG")) {
      error = "não foi possível gravar " + path;
      return false;
    }
    return true;
  }

  int Message(const MessageSpec& spec) override {
    auto box = MakeBox(spec);
    box->exec();
    for (std::size_t i = 0; i < buttons_.size(); ++i)
      if (box->clickedButton() == buttons_[i]) return spec.results[i];
    return spec.results.empty() ? 0 : spec.results[static_cast<std::size_t>(spec.default_button)];
  }

  bool GrabMessage(const MessageSpec& spec, const std::string& path, std::string& error) override {
    auto box = MakeBox(spec);
    box->show();
    ProcessEvents(0);
    const bool saved = box->grab().save(Q(path), "PNG");
    box->hide();
    if (!saved) error = "não foi possível gravar " + path;
    return saved;
  }

  int Popup(const std::vector<MenuEntry>& entries) override {
    QMenu root;
    root.setObjectName("PopupMenu");
    std::vector<QMenu*> levels{&root};
    std::map<QAction*, int> chosen;
    QAction* last = nullptr;
    for (std::size_t i = 0; i < entries.size(); ++i) {
      const MenuEntry& entry = entries[i];
      const std::size_t depth = static_cast<std::size_t>(std::max(0, entry.depth));
      if (depth >= levels.size() && last != nullptr) {
        auto* sub = new QMenu(levels.back());
        last->setMenu(sub);
        levels.push_back(sub);
      }
      levels.resize(std::min(levels.size(), depth + 1));
      QMenu* menu = levels.back();
      if (entry.separator) {
        menu->addSeparator();
        last = nullptr;
        continue;
      }
      QString text = Q(entry.text);
      if (!entry.shortcut.empty()) text += "\t" + Q(entry.shortcut);
      last = menu->addAction(text);
      last->setEnabled(entry.enabled);
      last->setCheckable(entry.checked);
      last->setChecked(entry.checked);
      chosen[last] = static_cast<int>(i);
    }
    QAction* action = root.exec(QCursor::pos());
    auto found = chosen.find(action);
    return found == chosen.end() ? -1 : found->second;
  }

  void SetMenuBar(int window, const std::vector<MenuEntry>& entries) override {
    auto found = nodes_.find(window);
    if (found == nodes_.end() || found->second.kind != Kind::Window) return;
    Node& node = found->second;
    if (entries.empty()) {
      delete node.menu_bar;
      node.menu_bar = nullptr;
      PlaceClient(window, node);
      return;
    }
    if (node.menu_bar == nullptr) {
      node.menu_bar = new QMenuBar(node.widget);
      node.menu_bar->setObjectName("MenuBar");
      node.menu_bar->setNativeMenuBar(false);
    }
    node.menu_bar->clear();
    QMenu* menu = nullptr;
    std::vector<QMenu*> levels;
    QAction* last = nullptr;
    for (std::size_t i = 0; i < entries.size(); ++i) {
      const MenuEntry& entry = entries[i];
      const int index = static_cast<int>(i);
      if (entry.depth <= 0) {
        // A menu of the bar; one without lines is a command of its own.
        const bool has_lines = i + 1 < entries.size() && entries[i + 1].depth > 0;
        if (has_lines) {
          menu = node.menu_bar->addMenu(Q(entry.text));
          menu->setEnabled(entry.enabled);
          levels.assign(1, menu);
        } else {
          levels.clear();
          last = node.menu_bar->addAction(Q(entry.text));
          last->setEnabled(entry.enabled);
          ConnectChoice(last, window, index);
        }
        last = nullptr;
        continue;
      }
      const auto depth = static_cast<std::size_t>(entry.depth);
      if (levels.empty()) continue;
      if (depth > levels.size() && last != nullptr) {
        auto* sub = new QMenu(levels.back());
        last->setMenu(sub);
        levels.push_back(sub);
      }
      levels.resize(std::min(levels.size(), depth));
      QMenu* into = levels.back();
      if (entry.separator) {
        into->addSeparator();
        last = nullptr;
        continue;
      }
      QString text = Q(entry.text);
      if (!entry.shortcut.empty()) text += "\t" + Q(entry.shortcut);
      last = into->addAction(text);
      last->setEnabled(entry.enabled);
      last->setCheckable(entry.checked);
      last->setChecked(entry.checked);
      ConnectChoice(last, window, index);
    }
    PlaceClient(window, node);
  }

  bool ChooseFile(FileSpec& spec) override {
    QFileDialog dialog(nullptr, Q(spec.title), Q(spec.directory));
    dialog.setObjectName("FileDialog");
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(spec.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(spec.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    QStringList filters;
    for (const auto& filter : spec.filters) filters << Q(filter);
    if (!filters.isEmpty()) dialog.setNameFilters(filters);
    if (!spec.file.empty()) dialog.selectFile(Q(spec.file));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    spec.file = dialog.selectedFiles().first().toStdString();
    return true;
  }

  bool Prompt(const std::string& caption, const std::string& prompt, std::string& value) override {
    bool ok = false;
    const QString answer =
        QInputDialog::getText(nullptr, Q(caption), Q(prompt), QLineEdit::Normal, Q(value), &ok);
    if (ok) value = answer.toStdString();
    return ok;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Resize) {
      if (auto grid = viewports_.find(watched); grid != viewports_.end()) {
        if (auto found = nodes_.find(grid->second); found != nodes_.end() && found->second.fit)
          SizeColumns(found->second);
        return false;
      }
    }
    auto found = ids_.find(static_cast<QWidget*>(watched));
    if (found == ids_.end()) return false;
    const int id = found->second;
    if (event->type() == QEvent::FocusIn) {
      events_->FocusEntered(id);
      return false;
    }
    if (event->type() == QEvent::ContextMenu) {
      events_->MenuAsked(id);
      return true;
    }
    if (event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const KeyCode code = ModelKey(key->key(), key->modifiers(), key->text());
    if (code.key == 0 && code.text.empty()) return false;
    events_->KeyPressed(id, code.key, code.shift, code.text);
    return true;  // the model types; the next look shows the text
  }

 private:
  // The choice reaches the model once the menu has closed: the model may
  // draw the bar again, which replaces the line chosen.
  void ConnectChoice(QAction* action, int window, int index) {
    connect(action, &QAction::triggered, this, [this, window, index] {
      QTimer::singleShot(0, this, [this, window, index] { events_->MenuChosen(window, index); });
    });
  }

  // The window is its client size, plus the menu bar above the controls.
  void PlaceClient(int id, Node& node) {
    const int bar = node.menu_bar != nullptr ? node.menu_bar->sizeHint().height() : 0;
    if (node.menu_bar != nullptr) {
      node.menu_bar->setGeometry(0, 0, node.client_size.width(), bar);
      node.menu_bar->show();
    }
    const QSize whole = FitScreen(id,
                                  node.widget->windowTitle().isEmpty() ? node.widget->objectName()
                                                                       : node.widget->windowTitle(),
                                  node.client_size + QSize(0, bar));
    node.widget->resize(whole);
    node.client->setGeometry(0, bar, whole.width(), std::max(0, whole.height() - bar));
  }

  // A button's picture (an icon file's bytes) as its icon, as large as the
  // button leaves room for; decoded again only when its bytes change.
  void UpdateButtonPicture(Node& node, QPushButton& button, const Look& look) {
    static const std::vector<std::uint8_t> kNone;
    const std::vector<std::uint8_t>& bytes = look.picture != nullptr ? *look.picture : kNone;
    const int side = std::clamp(std::min(look.width, look.height) - 6, 8, 22);
    if (bytes == node.picture && button.iconSize() == QSize(side, side)) return;
    node.picture = bytes;
    QIcon icon;
    if (!bytes.empty()) {
      QPixmap pixmap;
      pixmap.loadFromData(bytes.data(), static_cast<unsigned>(bytes.size()));
      if (!pixmap.isNull())
        icon = QIcon(pixmap.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    button.setIcon(icon);
    button.setIconSize(QSize(side, side));
  }

  // The picture is decoded again only when its bytes change.
  void UpdateImage(Node& node, const Look& look) {
    auto* image = static_cast<QLabel*>(node.widget);
    static const std::vector<std::uint8_t> kNone;
    const std::vector<std::uint8_t>& bytes = look.picture != nullptr ? *look.picture : kNone;
    if (bytes != node.picture) {
      node.picture = bytes;
      QPixmap pixmap;
      if (!bytes.empty()) pixmap.loadFromData(bytes.data(), static_cast<unsigned>(bytes.size()));
      if (look.proportional && !pixmap.isNull() &&
          (look.stretch || pixmap.width() > look.width || pixmap.height() > look.height))
        pixmap =
            pixmap.scaled(look.width, look.height, Qt::KeepAspectRatio, Qt::SmoothTransformation);
      image->setPixmap(pixmap);
    }
    image->setScaledContents(look.stretch && !look.proportional);
    image->setAlignment(look.center ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
  }

  void Forget(int id) {
    std::vector<int> children;
    for (const auto& [child, node] : nodes_)
      if (node.parent == id) children.push_back(child);
    for (int child : children) Forget(child);
    auto found = nodes_.find(id);
    ForgetWidgets(found->second);
    nodes_.erase(found);
  }

  // The text box of a combo one types into hears its keys as the combo's.
  void SetEditable(int id, QComboBox* combo, bool editable) {
    if (combo->isEditable() == editable) return;
    if (combo->lineEdit() != nullptr) ids_.erase(combo->lineEdit());
    combo->setEditable(editable);
    if (!editable) return;
    QLineEdit* line = combo->lineEdit();
    line->setObjectName(combo->objectName() + "_texto");
    line->installEventFilter(this);
    ids_[line] = id;
  }

  // Forgets the widgets that stand for a node's control.
  void ForgetWidgets(const Node& node) {
    ids_.erase(node.widget);
    if (node.table != nullptr) {
      ids_.erase(node.table);
      viewports_.erase(node.table->viewport());
    }
    if (auto* combo = qobject_cast<QComboBox*>(node.widget); combo && combo->lineEdit())
      ids_.erase(combo->lineEdit());
  }

  void UpdateFooter(Node& node, const GridShape& shape) {
    auto labels = node.footer->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    const auto count = static_cast<qsizetype>(shape.footer.size());
    while (labels.size() > count) delete labels.takeLast();
    while (labels.size() < count) {
      auto* label = new QLabel(node.footer);
      label->setObjectName(QString("Footer%1").arg(labels.size()));
      label->show();
      labels.push_back(label);
    }
    for (qsizetype c = 0; c < count; ++c) {
      labels[c]->setText(Q(shape.footer[static_cast<std::size_t>(c)]));
      labels[c]->setAlignment(node.grid->AlignmentOf(static_cast<int>(c)));
    }
    node.footer->setVisible(!shape.footer.empty());
    PlaceFooter(node);
  }

  // The model's widths, or, for a grid whose columns fit its width, those
  // widths scaled to share the room the rows have.
  void SizeColumns(Node& node) {
    const auto count = node.widths.size();
    std::vector<int> widths = node.widths;
    const int room = node.table->viewport()->width();
    int total = 0;
    for (int width : widths) total += width;
    if (node.fit && total > 0 && room > 0) {
      int left = room;
      for (std::size_t c = 0; c < count; ++c) {
        widths[c] = c + 1 == count
                        ? left
                        : static_cast<int>(static_cast<long long>(node.widths[c]) * room / total);
        left -= widths[c];
      }
    }
    for (std::size_t c = 0; c < count; ++c)
      node.table->setColumnWidth(static_cast<int>(c), widths[c]);
  }

  void UpdateBands(Node& node, const GridShape& shape) {
    auto labels = node.bands->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    const auto count = static_cast<qsizetype>(shape.bands.size());
    while (labels.size() > count) delete labels.takeLast();
    while (labels.size() < count) {
      auto* label = new QLabel(node.bands);
      label->setObjectName(QString("Band%1").arg(labels.size()));
      label->setAlignment(Qt::AlignCenter);
      label->setFrameStyle(QFrame::Panel | QFrame::Raised);
      label->show();
      labels.push_back(label);
    }
    int first = 0;
    for (qsizetype b = 0; b < count; ++b) {
      const auto& band = shape.bands[static_cast<std::size_t>(b)];
      labels[b]->setText(Q(band.caption));
      PaintBand(*labels[b], band);
      labels[b]->setProperty("first", first);
      labels[b]->setProperty("last", first + band.columns - 1);
      first += band.columns;
    }
    node.bands->setVisible(!shape.bands.empty());
    PlaceBands(node);
  }

  // A band in a colour of its own; otherwise as the style draws it.
  static void PaintBand(QLabel& label, const GridShape::Band& band) {
    label.setAutoFillBackground(band.painted);
    QPalette palette = label.parentWidget()->palette();
    if (band.painted) palette.setColor(QPalette::Window, Colour(band.color));
    label.setPalette(palette);
  }

  void PlaceBands(const Node& node) {
    if (node.bands == nullptr) return;
    const QHeaderView* header = node.table->horizontalHeader();
    const int start =
        node.table->frameWidth() +
        (node.table->verticalHeader()->isVisible() ? node.table->verticalHeader()->width() : 0);
    for (QLabel* label : node.bands->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
      const int first = label->property("first").toInt();
      const int last = label->property("last").toInt();
      const int left = header->sectionViewportPosition(first);
      const int right = header->sectionViewportPosition(last) + header->sectionSize(last);
      label->setGeometry(start + left, 1, std::max(0, right - left), node.bands->height() - 2);
    }
  }

  void PlaceFooter(const Node& node) {
    if (node.footer == nullptr) return;
    const QHeaderView* header = node.table->horizontalHeader();
    const int start =
        node.table->frameWidth() +
        (node.table->verticalHeader()->isVisible() ? node.table->verticalHeader()->width() : 0);
    for (QLabel* label : node.footer->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
      const int column = label->objectName().mid(6).toInt();
      label->setGeometry(start + header->sectionViewportPosition(column) + 2, 1,
                         header->sectionSize(column) - 4, node.footer->height() - 2);
    }
  }

  void UpdateRadioGroup(int id, Node& node, const Look& look) {
    auto* group = static_cast<QGroupBox*>(node.widget);
    group->setTitle(Q(look.text));
    if (node.radios.size() != look.items.size()) {
      for (auto* radio : node.radios) delete radio;
      node.radios.clear();
      for (std::size_t i = 0; i < look.items.size(); ++i) {
        auto* radio = new QRadioButton(group);
        radio->setAutoExclusive(false);
        radio->setObjectName(group->objectName() + "_" + QString::number(i));
        const int index = static_cast<int>(i);
        connect(radio, &QRadioButton::clicked, this,
                [this, id, index] { events_->ItemChosen(id, index); });
        radio->show();
        node.radios.push_back(radio);
      }
    }
    const auto places =
        RadioItemPlaces(look.width, look.height, look.items, look.columns, look.font_size);
    for (std::size_t i = 0; i < places.size(); ++i) {
      auto* radio = node.radios[i];
      radio->setText(Q(look.items[i]));
      radio->setChecked(static_cast<int>(i) == look.index);
      radio->setGeometry(places[i].left, places[i].top, places[i].width, places[i].height);
    }
  }

  std::unique_ptr<QMessageBox> MakeBox(const MessageSpec& spec) {
    auto box = std::make_unique<QMessageBox>();
    box->setObjectName("MessageBox");
    box->setWindowTitle(Q(spec.caption));
    box->setText(Q(spec.text));
    constexpr QMessageBox::Icon kIcons[] = {QMessageBox::NoIcon, QMessageBox::Information,
                                            QMessageBox::Warning, QMessageBox::Critical,
                                            QMessageBox::Question};
    box->setIcon(kIcons[spec.icon >= 0 && spec.icon < 5 ? spec.icon : 0]);
    buttons_.clear();
    for (std::size_t i = 0; i < spec.buttons.size(); ++i) {
      auto* button = box->addButton(Q(spec.buttons[i]), QMessageBox::ActionRole);
      button->setObjectName(QString("Answer%1").arg(spec.results[i]));
      buttons_.push_back(button);
      if (static_cast<int>(i) == spec.default_button) box->setDefaultButton(button);
    }
    return box;
  }

  // A window larger than the screen shows reduced to it, once told why.
  QSize FitScreen(int id, const QString& title, QSize size) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (pictures_ || screen == nullptr) return size;
    const QSize room = screen->availableGeometry().size();
    if (size.width() <= room.width() && size.height() <= room.height()) return size;
    if (told_.insert(id).second)
      std::fprintf(stderr,
                   "janelas: a janela \"%s\" (%dx%d) é maior que a tela (%dx%d); "
                   "mostrada reduzida\n",
                   title.toUtf8().constData(), size.width(), size.height(), room.width(),
                   room.height());
    return size.boundedTo(room);
  }

  KitEvents* events_;
  bool pictures_;
  std::set<int> told_;
  int last_id_ = 0;
  std::map<int, Node> nodes_;
  std::map<QObject*, int> viewports_;  // the rows' area of each grid
  std::map<QWidget*, int> ids_;
  std::vector<QAbstractButton*> buttons_;
};

// Qt ends the whole process when its platform cannot start (a display that
// does not answer, a platform plugin that is missing), so a child process
// starts it first and the run learns the outcome without dying of it.
bool PlatformStarts(int argc, char** argv) {
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child < 0) return true;  // no child to try with: Qt tries itself
  if (child == 0) {
    const int quiet = open("/dev/null", O_WRONLY);
    if (quiet >= 0) {
      dup2(quiet, STDOUT_FILENO);
      dup2(quiet, STDERR_FILENO);
    }
    { QGuiApplication probe(argc, argv); }
    _exit(0);
  }
  // A display that takes the connection but never answers counts as none.
  int status = 0;
  for (int waited_ms = 0;; waited_ms += 20) {
    const pid_t done = waitpid(child, &status, WNOHANG);
    if (done == child) break;
    if (done < 0 && errno != EINTR) return false;
    if (waited_ms >= 15000) {
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      return false;
    }
    usleep(20 * 1000);
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string PlatformFailure(const char* platform) {
  std::string name = platform != nullptr && *platform != '\0' ? platform : "";
  if (name.empty() && std::getenv("QT_QPA_PLATFORM") != nullptr)
    name = std::getenv("QT_QPA_PLATFORM");
  std::string message = "não foi possível abrir a tela para as janelas (plataforma \"" +
                        (name.empty() ? std::string("padrão") : name) + "\"";
  if (const char* display = std::getenv("DISPLAY"); display != nullptr)
    message += std::string(", DISPLAY \"") + display + "\"";
  return message + "): a tela não responde ou falta o plugin da plataforma";
}

// One application for every library of the process; never destroyed, so a
// library that stops drawing leaves it to the others.
bool EnsureApplication(const char* platform, std::string* error) {
  if (QApplication::instance() != nullptr) return true;
  static std::string name = "zumar";
  static std::string option = "-platform";
  static std::string chosen;
  static char* argv[4] = {name.data(), nullptr, nullptr, nullptr};
  static int argc = 1;
  if (platform != nullptr && *platform != '\0') {
    chosen = platform;
    argv[1] = option.data();
    argv[2] = chosen.data();
    argc = 3;
  } else if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr &&
             std::getenv("QT_QPA_PLATFORM") == nullptr) {
    if (error != nullptr) *error = "não há tela para as janelas (DISPLAY não está definido)";
    return false;
  }
  PrepareQtEnvironment();
  if (!PlatformStarts(argc, argv)) {
    if (error != nullptr) *error = PlatformFailure(platform);
    return false;
  }
  new QApplication(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  return true;
}

}  // namespace
}  // namespace zumar::kit

extern "C" __attribute__((visibility("default"))) zumar::kit::Kit* zumar_qt_kit(
    zumar::kit::KitEvents* events, const char* platform, std::string* error) {
  if (!zumar::kit::EnsureApplication(platform, error)) return nullptr;
  const bool pictures = platform != nullptr && std::string(platform) == "offscreen";
  return new zumar::kit::QtKit(events, pictures);
}
