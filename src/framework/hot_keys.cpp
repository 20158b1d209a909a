/*
 * Draws the key tiles of a form and lays them out in rows. `HotKey` paints a key and its
 * description side by side, or the key and a picture when the description is empty. `HotKeyPanel`
 * holds the tiles in a child widget whose `FlowLayout` wraps them to the width at hand. Once
 * `fold` has been called, the pointer's entering and leaving drive `set_folded`, which shows
 * either the tiles or the button that stands in for them.
 */
#include "framework/hot_keys.h"

#include <QBoxLayout>
#include <QPainter>
#include <algorithm>

#include "framework/buttons.h"
#include "framework/icons.h"
#include "framework/style.h"

namespace ui {
namespace {

constexpr int tile_padding = 7;
constexpr int picture_side = 16;
constexpr int fold_milliseconds = 2000;

// The highlighted font is one pixel larger, which is why `sizeHint` measures with it while
// `paintEvent` takes the size that matches the tile's state.
QFont tile_font(bool bold, bool highlighted) {
    QFont font = theme().label_font();
    font.setPixelSize(theme().tiles.font_size + (highlighted ? 1 : 0));
    font.setBold(bold);
    return font;
}

/// Puts its items side by side, and starts a new row when the next one does not fit.
class FlowLayout : public QLayout {
public:
    explicit FlowLayout(QWidget* parent) : QLayout(parent) { setContentsMargins({}); }
    // A layout owns its items, so they are deleted here; the widgets in them belong to their
    // parent widget.
    ~FlowLayout() override { qDeleteAll(items_); }

    void addItem(QLayoutItem* item) override { items_.append(item); }
    int count() const override { return static_cast<int>(items_.size()); }
    QLayoutItem* itemAt(int index) const override { return items_.value(index); }
    // Gives null past the end, as Qt's loops that empty a layout expect; `QList::takeAt` itself
    // needs a valid index.
    QLayoutItem* takeAt(int index) override { return itemAt(index) ? items_.takeAt(index) : nullptr; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return flow({0, 0, width, 0}, false).height(); }
    // At the greatest width a widget can have the tiles stay in one row, so the preferred size is
    // that single row.
    QSize sizeHint() const override { return flow({0, 0, QWIDGETSIZE_MAX, 0}, false); }
    // A minimum width of 0 lets the form grow narrower than the row of tiles, which then wraps.
    QSize minimumSize() const override { return {0, sizeHint().height()}; }
    void setGeometry(const QRect& area) override {
        QLayout::setGeometry(area);
        flow(area, true);
    }

private:
    // Walks the items once, for measuring and placing alike, so both agree on where rows break. In
    // a width of 200, tiles of 90, 80 and 60 go to x 0, 96 and, since 182 + 60 is too much, to 0
    // in a second row; the extent is 176 wide and two rows and one gap high.
    QSize flow(const QRect& area, bool place) const {
        constexpr int gap = 6;
        const int row_height = theme().buttons.height;
        QSize extent(0, 0);
        QPoint at;
        for (QLayoutItem* item : items_) {
            if (item->isEmpty())
                continue;
            const int width = item->sizeHint().width();
            // The test for x above 0 keeps a tile wider than the whole area from leaving an empty
            // row before it.
            if (at.x() > 0 && at.x() + width > area.width())
                at = {0, at.y() + row_height + gap};
            if (place)
                item->setGeometry({area.topLeft() + at, QSize(width, row_height)});
            extent = extent.expandedTo({at.x() + width, at.y() + row_height});
            at.rx() += width + gap;
        }
        return extent;
    }

    QList<QLayoutItem*> items_;
};

} // namespace

// For Ctrl+A the label reads "^A", while the object name keeps the full spelling, "hotCtrl+A".
HotKey::HotKey(const QKeySequence& key, const QString& description)
    : key_label_(key.toString().replace("Ctrl+", "^")) {
    setObjectName("hot" + key.toString());
    setText(description);
    // A click on a tile must not take the focus from the field that is being filled in.
    setFocusPolicy(Qt::NoFocus);
    // Has Qt repaint the tile when the pointer comes or goes, since `paintEvent` chooses its
    // colours and fonts by `underMouse`.
    setAttribute(Qt::WA_Hover);
    if (description.isEmpty())
        setIcon(ui::icon("print", theme().tiles.description));
    if (const QPixmap pointer(theme().tiles.pointer_file); !pointer.isNull())
        setCursor(QCursor(pointer));
}

// The label's width is part of `sizeHint`, so the layout is told as well as the tile repainted.
void HotKey::set_key_label(const QString& label) {
    key_label_ = label;
    updateGeometry();
    update();
}

// Measured in the larger font, so that highlighting never moves a tile.
QSize HotKey::sizeHint() const {
    const int key = QFontMetrics(tile_font(true, true)).horizontalAdvance(key_label_);
    const int rest =
        text().isEmpty() ? picture_side : QFontMetrics(tile_font(false, true)).horizontalAdvance(text());
    // The painted gap between key and description takes `tile_padding - 1`, or 6 pixels, of the 19
    // added here. The other 13 are left for the two sides, and a little more while the smaller
    // font is in use.
    return {key + rest + 3 * tile_padding - 2, theme().buttons.height};
}

void HotKey::paintEvent(QPaintEvent*) {
    const TileLook& look = theme().tiles;
    const bool lit = underMouse() && isEnabled();
    const Ink& ink = lit ? look.selected_key : look.key;
    QPainter painter(this);
    if (!isEnabled())
        painter.setOpacity(0.45);
    if (lit || look.bordered || look.filled)
        draw_rounded(painter, rect().adjusted(0, 1, 0, -1), ink.back,
                     look.bordered ? palette().color(QPalette::Mid) : QColor(), 6);

    const QFontMetrics bold(tile_font(true, lit));
    const int key = bold.horizontalAdvance(key_label_) + tile_padding - 1;
    const int rest =
        text().isEmpty() ? picture_side : QFontMetrics(tile_font(false, lit)).horizontalAdvance(text());
    // Only the left edge moves, to centre key and rest together: in a tile 99 wide, with 26 for
    // the key and its gap and 60 for the description, the text starts at (99 - 86) / 2 = 6.
    QRect room = rect().adjusted((width() - key - rest) / 2, 0, 0, 0);
    painter.setFont(tile_font(true, lit));
    painter.setPen(ink.fore);
    painter.drawText(room, Qt::AlignVCenter, key_label_);

    room.adjust(key, 0, 0, 0);
    painter.setFont(tile_font(false, lit));
    painter.setPen(lit ? look.selected_description : look.description);
    painter.drawText(room, Qt::AlignVCenter, text());
    if (text().isEmpty())
        icon().paint(&painter, room.left(), (height() - picture_side) / 2, picture_side, picture_side);
}

HotKeyPanel::HotKeyPanel()
    : tiles_(new QWidget), cmd_hotkey_(new Button({"cmdHotkey", "Hot Keys", "up", "", true})) {
    setObjectName("hkeys");
    // The layout installs itself on `tiles_`, where `add` and `set_folded` reach it through
    // `layout()`.
    new FlowLayout(tiles_);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->addWidget(cmd_hotkey_, 0, Qt::AlignLeft);
    row->addWidget(tiles_, 1);
    row->addStretch();
    cmd_hotkey_->setFocusPolicy(Qt::NoFocus);
    cmd_hotkey_->hide();
    connect(cmd_hotkey_, &QPushButton::clicked, this, [this] { set_folded(false); });
    fold_timer_.setSingleShot(true);
    fold_timer_.setInterval(fold_milliseconds);
    connect(&fold_timer_, &QTimer::timeout, this, [this] { set_folded(true); });
}

void HotKeyPanel::add(QWidget* tile) { tiles_->layout()->addWidget(tile); }

void HotKeyPanel::fold() {
    folds_ = true;
    set_folded(true);
}

void HotKeyPanel::set_folded(bool folded) {
    // With nothing in the layout to show, the button stays even when unfolding is asked for, so
    // the panel does not go blank.
    folded = folded || tiles_->layout()->isEmpty();
    tiles_->setVisible(!folded);
    cmd_hotkey_->setVisible(folded);
}

// Stopping the timer first means that a pointer that returns before the time is up keeps the tiles
// open.
void HotKeyPanel::enterEvent(QEnterEvent*) {
    fold_timer_.stop();
    if (folds_)
        set_folded(false);
}

void HotKeyPanel::leaveEvent(QEvent*) {
    if (folds_)
        fold_timer_.start();
}

} // namespace ui
