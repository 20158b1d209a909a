/*
 * Shows the colour settings on the tabs of a modal window and saves them on request. The
 * constructor reads the settings, then builds a page of swatches for each ColourPage. Picked
 * colours and pointer files go straight into settings_, while the spinners, the style list and the
 * check boxes hold their own values until save() collects them. save() writes to the database
 * first, then brings settings_ and stored_ up to date, and last has the session apply the result.
 */
#include "framework/buttons.h"
#include "framework/theme.h"
#include "framework/window.h"
#include "masters/colours/colour_settings.h"
#include "masters/colours/ui/screens.h"
#include "session/session.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>

namespace masters {
namespace {

constexpr ui::ButtonKind cmdsave{"cmdSave", "&Save", "save", "Save the colours"};
constexpr ui::ButtonKind exit_colours{"cmdExit", "E&xit", "exit", "Close the window"};

constexpr int column_gap = 32;
constexpr QSize swatch_size{44, 20};
constexpr QSize pointer_size{32, 32};
constexpr int pointer_path_width = 220;

/// A stored colour as the user sees it; a click or the space bar asks for another.
class Swatch : public QPushButton {
public:
    Swatch(const QString& name, const QString& tip) {
        setObjectName(name);
        setToolTip(tip);
        setFixedSize(swatch_size);
        // An auto-default button would take the Enter key in a dialog while it has the focus.
        setAutoDefault(false);
    }

    int colour() const { return colour_; }
    // Keeps the stored number beside the paint, since the style sheet holds only the converted
    // colour: QColor::name() gives it as #rrggbb, the form that the sheet's background takes.
    void set_colour(int colour) {
        colour_ = colour;
        const QColor fill = ui::from_stored(colour);
        setStyleSheet(QString("QPushButton { background: %1; border: 1px solid #6b7b8c; border-radius: 3px; }"
                              "QPushButton:focus { border: 2px solid #123a63; }")
                          .arg(fill.name()));
    }

private:
    int colour_ = 0;
};

// The prefix tells the tables apart, so a column name that occurs in two of them still gives two
// object names. The last prefix also serves any palette not tested before it.
QString swatch_name(ColourSlot slot) {
    const char* prefix = slot.palette == Palette::back       ? "shpBk_"
                         : slot.palette == Palette::fore     ? "shpFr_"
                         : slot.palette == Palette::rpt_back ? "shpRptBk_"
                                                             : "shpRptFr_";
    return prefix + QString(slot.column);
}

/// A spinner that shows a stored number even where it lies outside the range offered; once the user steps or
/// types in it, only the offered range can be reached.
class OfferedSpinner : public QSpinBox {
public:
    OfferedSpinner(const QString& name, int least, int most, int value) : least_(least), most_(most) {
        setObjectName(name);
        // The range is widened before the value is set, because setValue() clamps to the range in
        // force. A stored height of 60 with 25 to 55 on offer gives the range 25 to 60 and is
        // shown as 60.
        setRange(std::min(least, value), std::max(most, value));
        setValue(value);
    }

    // Narrowing comes before the step, and setRange() clamps the value at once: a stored 60 with
    // 55 as the most becomes 55, so one step down shows 54 and one step up stays at 55.
    void stepBy(int steps) override {
        keep_to_offer();
        QSpinBox::stepBy(steps);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        // Only keys that edit the number narrow the range. Tab or Enter carries no printable text,
        // so passing through the field leaves an outlying stored value as it is.
        const bool types = !event->text().isEmpty() && event->text().front().isPrint();
        if (types || event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete)
            keep_to_offer();
        QSpinBox::keyPressEvent(event);
    }

private:
    void keep_to_offer() {
        // Once the range is the offered one, later keys and steps skip the call.
        if (minimum() != least_ || maximum() != most_)
            setRange(least_, most_);
    }

    int least_;
    int most_;
};

QSpinBox* new_spinner(const QString& name, int least, int most, int value) {
    return new OfferedSpinner(name, least, most, value);
}

class ColourWindow : public ui::Window {
public:
    explicit ColourWindow(const dispatch::Opening& opening)
        : Window(opening, {.modal = true}),
          form_(add_form({.name = "frmColorSet", .title = "Color Setting"})),
          settings_(read_colour_settings(session().colours(), session().context())), stored_(settings_) {
        auto* pages = form_->add(new QTabWidget, 1);
        pages->setObjectName("PgfColor");
        QTabWidget* vouchers = nullptr;
        for (const ColourPage& page : colour_pages()) {
            const QString caption = page.caption;
            QWidget* shown = caption == "Tool Tip" ? tool_tip_page(page) : swatch_page(page);
            // leaves_ takes the page itself and not the tab widget "Vouchar" around some of them,
            // so turn_page() steps through the sub-pages one by one.
            leaves_.push_back(shown);
            if (!caption.startsWith("Vouchar/")) {
                pages->addTab(shown, caption);
                continue;
            }
            // The inner tab widget is created at the first "Vouchar/" page, which fixes its place
            // among the outer tabs; later ones join it. section('/', 1) keeps what follows the
            // slash: "Vouchar/Contra" becomes "Contra".
            if (!vouchers) {
                vouchers = new QTabWidget;
                vouchers->setObjectName("pgfVouchar");
                pages->addTab(vouchers, "Vouchar");
            }
            vouchers->addTab(shown, caption.section('/', 1));
        }
        form_->add_button(cmdsave, [this] { save(); });
        form_->add_button(exit_colours, [this] { exit(); });
        form_->on_back([this] { exit(); });
        form_->bind(QKeySequence("Ctrl+PgDown"), [this] { turn_page(1); });
        form_->bind(QKeySequence("Ctrl+PgUp"), [this] { turn_page(-1); });
    }

private:
    /// Shows the next or the previous page, the voucher kinds' pages among them, and puts the keyboard on its
    /// first swatch.
    void turn_page(int by) {
        const int count = static_cast<int>(leaves_.size());
        // A page on a tab that is not in front is not visible, so the first visible leaf is the
        // current one. If none is visible, counting starts from the first page.
        const auto at = std::ranges::find_if(leaves_, [](QWidget* page) { return page->isVisible(); });
        const int current = at == leaves_.end() ? 0 : static_cast<int>(at - leaves_.begin());
        // Adding count keeps the left side of % from going negative: with 10 pages, one back from
        // page 0 is (0 - 1 + 10) % 10 = 9, and one on from page 9 is 10 % 10 = 0.
        QWidget* page = leaves_[static_cast<size_t>((current + by + count) % count)];
        // A QTabWidget keeps its pages in an inner QStackedWidget. Climbing from the page to the
        // window and selecting the branch at each such pair brings a sub-page to the front in its
        // own tab widget and then that widget in the outer one.
        for (QWidget* inside = page; inside->parentWidget(); inside = inside->parentWidget())
            if (auto* stack = qobject_cast<QStackedWidget*>(inside->parentWidget()))
                if (auto* pages = qobject_cast<QTabWidget*>(stack->parentWidget()))
                    pages->setCurrentWidget(inside);
        for (QWidget* child : page->findChildren<QWidget*>())
            if (child->focusPolicy() != Qt::NoFocus && child->isEnabled() && child->isVisibleTo(page)) {
                child->setFocus();
                return;
            }
    }

    /// The captions over a layout's swatch columns: the colour kind, and beneath it the part of a grid or
    /// list.
    static std::pair<QString, QString> heading_of(const ColourPage& page, Kind kind) {
        // The statements and the Tool Tip page spell the back colour apart; the entry screens do not.
        const QString back =
            page.statement || QString(page.caption) == "Tool Tip" ? "Back Color" : "BackColor";
        // The first string goes into grid row 0 and the second into row 1; an empty one gets no
        // label. The second background therefore stands without a heading.
        switch (kind) {
        case Kind::back: return {back, {}};
        case Kind::back_header:
        case Kind::fore_header: return {{}, "Header"};
        case Kind::back_selection:
        case Kind::fore_selection: return {{}, "Selection"};
        case Kind::back_second: return {};
        case Kind::fore: return {"Fore Color", {}};
        case Kind::line: return {"Line", {}};
        }
        return {};
    }

    QWidget* swatch_page(const ColourPage& page) {
        auto* shown = new QWidget;
        auto* grid = new QGridLayout(shown);
        grid->setHorizontalSpacing(12);
        grid->setVerticalSpacing(6);
        const std::vector<Kind> kinds = kinds_of(page.layout);
        // Each block of lines has a group column, a caption column and a column for each kind of swatch.
        const int kind_columns = static_cast<int>(kinds.size());
        // Two columns for group and caption, one for each kind, and one left empty as the gap to
        // the next block. Three kinds make a block 6 columns wide.
        const int block_width = 2 + kind_columns + 1;
        constexpr int heading_rows = 2;
        // line counts swatch lines and decides the block; row is the place in the grid and runs
        // ahead of it, since headings and dividers take rows too.
        int line = 0;
        int row = heading_rows;
        for (const SwatchLine& swatches : page.lines) {
            const int left = block_width * (line / page.lines_per_column);
            // The first line of a block starts again under the headings and repeats them. It gets
            // no divider, even if it opens a group, as the headings are already above it.
            if (line % page.lines_per_column == 0) {
                row = heading_rows;
                if (left > 0)
                    grid->setColumnMinimumWidth(left - 1, column_gap);
                for (int k = 0; k < kind_columns; ++k) {
                    const auto [kind_caption, part] = heading_of(page, kinds[static_cast<size_t>(k)]);
                    if (!kind_caption.isEmpty())
                        grid->addWidget(new QLabel(kind_caption), 0, left + 2 + k);
                    if (!part.isEmpty())
                        grid->addWidget(new QLabel(part), 1, left + 2 + k);
                }
            } else if (*swatches.group) {
                // A group after the first one is set apart by a line.
                auto* divider = new QFrame;
                divider->setFrameShape(QFrame::HLine);
                divider->setFrameShadow(QFrame::Sunken);
                grid->addWidget(divider, row++, left, 1, 2 + kind_columns);
            }
            if (*swatches.group)
                grid->addWidget(new QLabel(swatches.group), row, left);
            grid->addWidget(new QLabel(swatches.caption), row, left + 1);
            const QString tip = QString(swatches.group) + (*swatches.group ? " " : "") + swatches.caption;
            for (const SwatchCell& cell : swatches.cells) {
                // The position in kinds selects the column, so a line without some kind leaves
                // that place empty and its other swatches stay under their headings. A cell's kind
                // must be one that the page's layout lists.
                const auto place = std::ranges::find(kinds, cell.kind) - kinds.begin();
                grid->addWidget(swatch(cell, tip.trimmed(), page.statement), row,
                                left + 2 + static_cast<int>(place));
            }
            ++row;
            ++line;
        }
        // The counts are the indexes just past the last column and row. Stretching these empty
        // ones takes up the spare space and keeps the swatches together at the top left.
        grid->setColumnStretch(grid->columnCount(), 1);
        grid->setRowStretch(grid->rowCount(), 1);
        return shown;
    }

    // Puts the page's swatches on the left and the other settings on the right. This is the only
    // place that creates the controls which save() reads, so colour_pages() must hold a page
    // captioned exactly "Tool Tip".
    QWidget* tool_tip_page(const ColourPage& page) {
        auto* shown = new QWidget;
        auto* columns = new QHBoxLayout(shown);
        columns->addWidget(swatch_page(page), 1);
        auto* options = new QGridLayout;
        columns->addLayout(options);

        grad_mode_ = new_spinner("spnGradMode", -1, 9, settings_.cmd_grad_mode);
        whiteness_ = new_spinner("spnWhiteness", -100, 100, settings_.cmd_whiteness);
        height_ = new_spinner("spnCmdHeight", 25, 55, settings_.cmd_height);
        font_size_ = new_spinner("SpnHotKeyFontSize", 8, 18, settings_.hotkey_font_size);
        style_ = new QComboBox;
        style_->setObjectName("CboButtonStyle");
        // The index of an entry is the number that is stored, so the order must stay 0, 1, 2.
        style_->addItems({"3D", "Plain", "Hot Tracking"});
        // A style that no entry stands for shows none, and is stored again as it was.
        style_->setCurrentIndex(
            settings_.button_style >= 0 && settings_.button_style <= 2 ? settings_.button_style : -1);
        border_ = check("HkeyBorder", "Border In Hotkey", settings_.hotkey_border);
        background_ = check("HkeyBackGround", "Hot Key Back Color", settings_.hotkey_background);
        bold_ = check("HkeyFontBold", "Entry in Bold Font", settings_.font_bold);

        int row = 0;
        const auto add = [&](const QString& caption, QWidget* control) {
            options->addWidget(new QLabel(caption), row, 0);
            options->addWidget(control, row++, 1);
        };
        add("Gradiant Mode (0-9)", grad_mode_);
        add("Whiteness (-100 to 100)", whiteness_);
        add("Button Height (25-55)", height_);
        add("Button Style", style_);
        add("Hot Key Font Size", font_size_);
        for (QCheckBox* box : {border_, background_, bold_})
            options->addWidget(box, row++, 0, 1, 2);
        // Each pointer row gets the address of a member of settings_ and writes the chosen path
        // there directly, so save() has nothing to collect from it.
        add("Hot Key", pointer("Image1", "lblHotKey", "Cursors (*.cur)", &settings_.cur_hotkey));
        add("Command Button", pointer("Image2", "Label25", "Cursors (*.cur *.ani)", &settings_.cur_cmdbtn));
        options->setRowStretch(row, 1);
        return shown;
    }

    static QCheckBox* check(const QString& name, const QString& caption, bool ticked) {
        auto* box = new QCheckBox(caption);
        box->setObjectName(name);
        box->setChecked(ticked);
        return box;
    }

    Swatch* swatch(const SwatchCell& cell, const QString& caption, bool statement) {
        const ColourSlot slot = cell.slot;
        auto* shown = new Swatch(swatch_name(slot), caption);
        // at() throws for a slot that is not in the map. read_colour_settings() fills it from the
        // same colour_pages() that the window is built from, so each cell finds its entry.
        shown->set_colour(settings_.colours.at(slot));
        // Returning before the connection is what makes the swatch inert; without a focus policy
        // the keyboard does not stop on it either.
        if (cell.shown_only) {
            shown->setFocusPolicy(Qt::NoFocus);
            return shown;
        }
        connect(shown, &QPushButton::clicked, this, [this, shown, slot, statement] {
            ui::guarded(shown, [&] {
                // The dialog starts from the stored colour, whatever was picked since. A cancelled dialog
                // keeps the colour; black would leave a statement's text unreadable.
                const auto picked = session().prompter().choose_colour(stored_.colours.at(slot));
                // Only the statement pages refuse 0; on the other pages a picked black is kept
                // like any other colour.
                if (!picked || (statement && *picked == 0))
                    return;
                shown->set_colour(*picked);
                settings_.colours[slot] = *picked;
            });
        });
        return shown;
    }

    /// An image of the pointer file, which a click changes, and its name beside it.
    QWidget* pointer(const QString& image_name, const QString& label_name, const QString& filter,
                     QString* path) {
        auto* shown = new QWidget;
        auto* line = new QHBoxLayout(shown);
        line->setContentsMargins({});
        auto* image = new QPushButton;
        image->setObjectName(image_name);
        // Four pixels are left on each side of the icon for the button's frame: 40 by 40 around 32
        // by 32.
        image->setFixedSize(pointer_size + QSize(8, 8));
        image->setIconSize(pointer_size);
        image->setAutoDefault(false);
        image->setToolTip("Choose a mouse pointer file");
        auto* label = new QLabel;
        label->setObjectName(label_name);
        line->addWidget(image);
        line->addWidget(label, 1);
        // Runs once for the stored path and again after each choice. The click handler keeps its
        // own copy, which works because the lambda holds pointers to the widgets and to the path,
        // not their contents.
        const auto show_file = [image, label, path] {
            // The path as chosen; a long one is shortened in its middle and shown whole as the tip.
            label->setText(label->fontMetrics().elidedText(*path, Qt::ElideMiddle, pointer_path_width));
            label->setToolTip(*path);
            image->setIcon(QIcon(QPixmap(*path)));
        };
        show_file();
        connect(image, &QPushButton::clicked, this, [this, image, path, filter, show_file] {
            ui::guarded(image, [&] {
                // Without a chosen file both the path and the image stay as they are.
                if (const auto chosen = session().prompter().choose_file({.kind = FileRequest::Kind::open,
                                                                          .title = "Mouse Pointer",
                                                                          .proposal = *path,
                                                                          .filter = filter})) {
                    *path = *chosen;
                    show_file();
                }
            });
        });
        return shown;
    }

    void save() {
        // Starts from settings_, which already holds the picked colours and pointer paths. Working
        // on a copy leaves settings_ and stored_ unchanged if the write below throws.
        ColourSettings saved = settings_;
        saved.cmd_grad_mode = grad_mode_->value();
        saved.cmd_whiteness = whiteness_->value();
        saved.cmd_height = height_->value();
        saved.hotkey_font_size = font_size_->value();
        // With no entry selected the index is -1 and the copied value stands: a stored style of 5
        // is saved as 5 until the user selects an entry.
        if (style_->currentIndex() >= 0)
            saved.button_style = style_->currentIndex();
        saved.hotkey_border = border_->isChecked();
        saved.hotkey_background = background_->isChecked();
        saved.font_bold = bold_->isChecked();
        save_colour_settings(session().db(), session().context().ask.ccode, saved);
        settings_ = saved;
        // From now on the colour dialogs start from the colours just saved.
        stored_ = saved;
        // The open windows take the new colours, and the new look of buttons and tiles, from here on.
        session().create_setting();
        session().create_master();
    }

    ui::Form* form_;
    std::vector<QWidget*> leaves_; ///< the pages of swatches, in their order
    ColourSettings settings_;      ///< as the window shows them
    // Must be declared after settings_, because members are initialised in the order of
    // declaration and this one is copied from it.
    ColourSettings stored_;        ///< as the company holds them
    // The controls below are null until tool_tip_page() has run in the constructor; save() uses
    // them without a test.
    QSpinBox* grad_mode_ = nullptr;
    QSpinBox* whiteness_ = nullptr;
    QSpinBox* height_ = nullptr;
    QSpinBox* font_size_ = nullptr;
    QComboBox* style_ = nullptr;
    QCheckBox* border_ = nullptr;
    QCheckBox* background_ = nullptr;
    QCheckBox* bold_ = nullptr;
};

} // namespace

// Ties the screen name to a function that opens the window; the class itself stays private to this
// unit.
void add_colour_screens(dispatch::Screens& screens) { screens.add("FRMcolor_set", ui::open<ColourWindow>); }

} // namespace masters
