#include "framework/buttons.h"
#include "framework/theme.h"
#include "framework/window.h"
#include "masters/colours/colour_settings.h"
#include "masters/colours/ui/screens.h"
#include "session/session.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

namespace masters {
namespace {

constexpr ui::ButtonKind cmdsave{"cmdSave", "&Save", "save", "Save the colours"};
constexpr ui::ButtonKind exit_colours{"cmdExit", "E&xit", "exit", "Close the window"};

/// Lines of swatches in one column of a page before a second column begins.
constexpr int lines_per_column = 14;
constexpr int column_gap = 32;
constexpr QSize swatch_size{44, 20};
constexpr QSize pointer_size{32, 32};

/// A stored colour as the user sees it; a click or the space bar asks for another.
class Swatch : public QPushButton {
public:
    Swatch(const QString& name, const QString& tip) {
        setObjectName(name);
        setToolTip(tip);
        setFixedSize(swatch_size);
        setAutoDefault(false);
    }

    int colour() const { return colour_; }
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

QString swatch_name(ColourSlot slot) {
    const char* prefix = slot.palette == Palette::back       ? "shpBk_"
                         : slot.palette == Palette::fore     ? "shpFr_"
                         : slot.palette == Palette::rpt_back ? "shpRptBk_"
                                                             : "shpRptFr_";
    return prefix + QString(slot.column);
}

/// A spinner that shows a stored number even where it lies outside the range offered.
QSpinBox* new_spinner(const QString& name, int least, int most, int value) {
    auto* spinner = new QSpinBox;
    spinner->setObjectName(name);
    spinner->setRange(std::min(least, value), std::max(most, value));
    spinner->setValue(value);
    return spinner;
}

class ColourWindow : public ui::Window {
public:
    explicit ColourWindow(const dispatch::Opening& opening)
        : Window(opening, {.modal = true}),
          form_(add_form({.name = "frmColorSet", .title = "Color Setting"})),
          settings_(read_colour_settings(session().colours(), session().context())) {
        auto* pages = form_->add(new QTabWidget, 1);
        pages->setObjectName("PgfColor");
        QTabWidget* vouchers = nullptr;
        for (const ColourPage& page : colour_pages()) {
            const QString caption = page.caption;
            QWidget* shown = caption == "Tool Tip" ? tool_tip_page(page) : swatch_page(page);
            if (!caption.startsWith("Vouchar/")) {
                pages->addTab(shown, caption);
                continue;
            }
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
    }

private:
    QWidget* swatch_page(const ColourPage& page) {
        auto* shown = new QWidget;
        auto* grid = new QGridLayout(shown);
        grid->setHorizontalSpacing(12);
        grid->setVerticalSpacing(6);
        int line = 0;
        for (const SwatchLine& swatches : page.lines) {
            const int column = 4 * (line / lines_per_column);
            const int row = 1 + line % lines_per_column;
            if (row == 1) {
                if (column > 0)
                    grid->setColumnMinimumWidth(column - 1, column_gap);
                grid->addWidget(new QLabel(page.statement ? "Back Color" : "BackColor"), 0, column + 1);
                grid->addWidget(new QLabel("Fore Color"), 0, column + 2);
            }
            grid->addWidget(new QLabel(swatches.caption), row, column);
            int place = column + 1;
            for (const ColourSlot slot : {swatches.back, swatches.fore}) {
                if (slot.exists())
                    grid->addWidget(swatch(slot, swatches.caption, page.statement), row, place);
                ++place;
            }
            ++line;
        }
        grid->setColumnStretch(grid->columnCount(), 1);
        grid->setRowStretch(lines_per_column + 1, 1);
        return shown;
    }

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
        add("Hot Key", pointer("Image1", "lblHotKey", &settings_.cur_hotkey));
        add("Command Button", pointer("Image2", "Label25", &settings_.cur_cmdbtn));
        options->setRowStretch(row, 1);
        return shown;
    }

    static QCheckBox* check(const QString& name, const QString& caption, bool ticked) {
        auto* box = new QCheckBox(caption);
        box->setObjectName(name);
        box->setChecked(ticked);
        return box;
    }

    Swatch* swatch(ColourSlot slot, const QString& caption, bool statement) {
        auto* shown = new Swatch(swatch_name(slot), caption);
        shown->set_colour(settings_.colours.at(slot));
        connect(shown, &QPushButton::clicked, this, [this, shown, slot, statement] {
            // A cancelled dialog keeps the colour; black would leave a statement's text unreadable.
            const auto picked = session().prompter().choose_colour(shown->colour());
            if (!picked || (statement && *picked == 0))
                return;
            shown->set_colour(*picked);
            settings_.colours[slot] = *picked;
        });
        return shown;
    }

    /// An image of the pointer file, which a click changes, and its name beside it.
    QWidget* pointer(const QString& image_name, const QString& label_name, QString* path) {
        auto* shown = new QWidget;
        auto* line = new QHBoxLayout(shown);
        line->setContentsMargins({});
        auto* image = new QPushButton;
        image->setObjectName(image_name);
        image->setFixedSize(pointer_size + QSize(8, 8));
        image->setIconSize(pointer_size);
        image->setAutoDefault(false);
        image->setToolTip("Choose a mouse pointer file");
        auto* label = new QLabel;
        label->setObjectName(label_name);
        line->addWidget(image);
        line->addWidget(label, 1);
        const auto show_file = [image, label, path] {
            label->setText(path->isEmpty() ? QString() : QFileInfo(*path).fileName());
            image->setIcon(QIcon(QPixmap(*path)));
        };
        show_file();
        connect(image, &QPushButton::clicked, this, [this, path, show_file] {
            if (const auto chosen = session().prompter().choose_file(
                    {.kind = FileRequest::Kind::open,
                     .title = "Mouse Pointer",
                     .proposal = *path,
                     .filter = "Pointers (*.cur *.ani *.ico *.png *.bmp)"})) {
                *path = *chosen;
                show_file();
            }
        });
        return shown;
    }

    void save() {
        ColourSettings saved = settings_;
        saved.cmd_grad_mode = grad_mode_->value();
        saved.cmd_whiteness = whiteness_->value();
        saved.cmd_height = height_->value();
        saved.hotkey_font_size = font_size_->value();
        if (style_->currentIndex() >= 0)
            saved.button_style = style_->currentIndex();
        saved.hotkey_border = border_->isChecked();
        saved.hotkey_background = background_->isChecked();
        saved.font_bold = bold_->isChecked();
        save_colour_settings(session().db(), session().context().ask.ccode, saved);
        settings_ = saved;
        // The open windows take the new colours, and the new look of buttons and tiles, from here on.
        session().create_setting();
        session().create_master();
    }

    ui::Form* form_;
    ColourSettings settings_;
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

void add_colour_screens(dispatch::Screens& screens) { screens.add("FRMcolor_set", ui::open<ColourWindow>); }

} // namespace masters
