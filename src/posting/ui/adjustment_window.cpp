/*
 * Shows the rows of one document in a pop-up grid and writes each typed amount through row
 * pointers straight into the caller's table, so leaving by Back undoes nothing. An ended edit and
 * a key that leaves the cell both go through `judge`, which renews the message, the rest and the
 * Continue button from the sum of all rows. The caller gets back whether Continue closed the
 * window and which key last left the cell. The table's rows must stay where they are in memory
 * while the window is open.
 */
#include "posting/ui/adjustment_window.h"

#include "framework/fields.h"
#include "framework/form.h"
#include "framework/grid.h"
#include "framework/theme.h"
#include "session/colours.h"
#include "session/session.h"
#include "session/year.h"

#include <QApplication>
#include <QRegularExpression>

namespace posting {

namespace {

using ui::Chars;
using Line = AdjustmentRow*;

constexpr Picture money{"99999999.99"};
// Zero-based place of " Amount" in `columns`. Hidden columns stay in that list, so the number is
// the same for receipts and purchases; it must change when a column is put in before it.
constexpr int amount_column = 8;
constexpr ui::ButtonKind cmdcontinue{"cmdContinue", "", "next", "Continue"};
constexpr ui::ButtonKind cmdback{"cmdBack", "", "back", "Back"};

/// A blank date shows its slashes.
QString shown(QDate day, const QString& format) {
    // Each letter of the format becomes a space, so "dd/MM" leaves a slash between two pairs of
    // spaces.
    return day.isValid() ? day.toString(format) : QString(format).replace(QRegularExpression("\\w"), " ");
}

// Makes a column's getter from a pointer to one of the row's dates. An advance gets no slashes
// either, since its " Date " column already says ADVANCE.
auto day_and_month(QDate AdjustmentRow::*date) {
    return [date](Line row) { return row->is_advance() ? QString() : shown(row->*date, "dd/MM"); };
}

ui::Columns<Line> columns(bool is_receivable) {
    const ui::ColumnFlag purchase_only = is_receivable ? ui::Hidden : ui::AlignLeft;
    return {
        {"Ref.No.", &AdjustmentRow::dues_natur, Chars{is_receivable ? 13 : 16}},
        {" Date ", [](Line row) { return row->is_advance() ? " ADVANCE" : shown(row->date, "dd/MM/yy"); },
         Chars{9}},
        {"Inv.Dt", day_and_month(&AdjustmentRow::invsedt), Chars{6}, purchase_only},
        {"LR Dt", day_and_month(&AdjustmentRow::lr_date), Chars{6}, purchase_only},
        {"DueDt", day_and_month(&AdjustmentRow::due_date), Chars{6}},
        {"Bill Amt.", &AdjustmentRow::bill_amt, Chars{11}, money, ui::Summed},
        {"Paid Amt.", &AdjustmentRow::paid_amt, Chars{11}, money, ui::Summed},
        {"Rest Amt.", &AdjustmentRow::rest_amt, Chars{11}, money, ui::Summed},
        {" Amount", &AdjustmentRow::amount, Chars{11}, money, ui::Summed},
    };
}

class FrmAdjustment : public ui::Dialog {
public:
    FrmAdjustment(Session& session, std::vector<Line> rows, const AdjustmentRequest& request)
        : Dialog(session, {.name = "frmadjustment", .title = "Bill-wise Adjustment", .look = ui::Look::Sale},
                 request.over),
          amount_(request.amount), over_(request.over), at_box_(request.at_box), within_(request.within),
          colours_(request.colours),
          grid_(add(new ui::Grid<Line>("grdAdjustment", columns(request.is_receivable)), 1)) {
        band().hide();
        // The count is read before the next line moves `rows` away.
        grid_->set_total_caption(QString::number(rows.size()) + " Doc.");
        grid_->set_rows(std::move(rows));
        // The foot comes first, because `take_font` and `judge` use the labels and the button that
        // it makes.
        lay_out_foot();
        take_font();
        take_colours();
        take_amounts();
        bind_keys();

        if (!grid_->select([](Line row) { return !row->amount.is_zero(); }))
            grid_->set_current_line(1);
        // No edit has called `judge` yet, so the rest and the button are set here from amounts
        // that the rows may already hold.
        show_rest();
        continue_->setVisible(can_continue(grid_->rows(), amount_));
    }

    int last_key() const { return last_key_; }

private:
    void showEvent(QShowEvent* event) override {
        Dialog::showEvent(event);
        // `over_` goes before `at_box_`; with neither, the window stays where the base class put
        // it.
        if (over_)
            setGeometry({over_->mapToGlobal(QPoint()), QSize(width(), over_->height())});
        else if (at_box_)
            place_at_box();
    }

    /// Below the box with the height that the rows need, else above it, else in the larger room, shorter.
    void place_at_box() {
        const QWidget* area = within_ ? within_ : at_box_->window();
        // Both rectangles are in screen coordinates, so they can be compared although the widgets
        // have different parents.
        const QRect room = QRect(area->mapToGlobal(QPoint()), area->size());
        const QRect box = QRect(at_box_->mapToGlobal(QPoint()), at_box_->size());
        const int needed = sizeHint().height();
        const int below = room.bottom() - box.bottom() - 6;
        const int above = box.top() - room.top();
        // Keeps 4 pixels from the right edge of the room, but a window wider than the room starts
        // at its left edge.
        const int left = std::max(room.left(), room.right() - width() - 4);
        int height = needed;
        bool opens_above = false;
        if (needed > below) {
            // With 300 free below and 400 above, a needed height of 350 opens above in full, while
            // 500 opens above with 385, the larger room less 15. With only 200 above, 350 stays
            // below and is cut to 285.
            opens_above = needed <= above || above > below;
            height = needed <= above ? needed : std::max(above, below) - 15;
        }
        setGeometry(left, opens_above ? box.top() - height : box.bottom() + 1, width(), height);
    }

    bool is_bold() const { return session().context().ac.pur_ent_font_bold == 'Y'; }

    void lay_out_foot() {
        message_ = ui::value_label("lblMessage");
        message_->setStyleSheet("color: rgb(240, 0, 0)");
        rest_ = ui::value_label("lblRest", {}, is_bold());
        hot_keys().add(ui::side_by_side({message_, rest_}));
        continue_ = add_button(cmdcontinue, [this] { go_on(); });
        add_button(cmdback, [this] { dismiss(); });
    }

    /// The pop-up is set in a typewriter face, so that references and amounts line up as on a bill.
    void take_font() {
        QFont font("Courier New");
        font.setPixelSize(ui::theme().text_font().pixelSize());
        setFont(font);
        grid_->setFont(font);
        for (QLabel* label : {message_, rest_}) {
            // Face and size are shared, but each label keeps its own weight, as `lblRest` may be
            // bold by the setting.
            font.setBold(label->font().bold());
            label->setFont(font);
        }
    }

    void take_colours() {
        // The caller's scheme replaces the whole one; without it only the form and input colours
        // change and the rest of the scheme stays.
        if (colours_) {
            set_scheme(*colours_);
            return grid_->style_rows([bold = is_bold()](Line) { return ui::RowStyle{.bold = bold}; });
        }
        const Colours& colours = session().colours();
        ui::Scheme own = scheme();
        own.form = {ui::from_stored(colours.fore.frm_vch_ent_list),
                    ui::from_stored(colours.back.frm_vch_ent_list)};
        own.input = {ui::from_stored(colours.fore.input_pur_ent),
                     ui::from_stored(colours.back.input_pur_ent)};
        set_scheme(own);
        grid_->style_rows([bold = is_bold()](Line) { return ui::RowStyle{.bold = bold}; });
    }

    void take_amounts() {
        auto* field = new ui::NumberField("txtAmount", {.digits = 8, .negative = true});
        const auto load = [this, field](Line row) {
            message_->clear();
            field->set_value(row->amount);
            return true;
        };
        grid_->edit_column(amount_column, field, load, [this, field](Line row) {
            // The amount must be in the row before `judge` runs, because `judge` adds up the rows.
            // An overpaid amount is stored too; it is `leave_cell` that holds the user on such a
            // row.
            row->amount = field->value();
            judge(*row);
            return true;
        });
    }

    void bind_keys() {
        // The focus may lie on the grid or on a widget inside it, such as the amount field.
        // Elsewhere, as on the buttons, the keys bound below do not apply.
        const auto in_grid = [this] {
            return grid_->hasFocus() || grid_->isAncestorOf(QApplication::focusWidget());
        };
        for (const int key :
             {Qt::Key_Return, Qt::Key_Tab, Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown})
            bind(
                key, [this, key] { leave_cell(key); }, in_grid);
        for (const QKeySequence& key : {QKeySequence("Esc"), QKeySequence("Shift+Tab")})
            bind(
                key, [this] { go_back(); }, in_grid);
    }

    /// A click can reach Continue although the amount that it ended has just taken the button away.
    void go_on() {
        grid_->finish_edit();
        if (!continue_->isHidden())
            accept();
    }

    void go_back() {
        // Esc and Shift+Tab are both reported to the caller as a back-tab. The Back button does
        // not come through here and leaves the last key as it was.
        last_key_ = Qt::Key_Backtab;
        grid_->finish_edit();
        dismiss();
    }

    void leave_cell(int key) {
        last_key_ = key;
        grid_->finish_edit();
        const Line* row = grid_->current();
        if (row && !judge(**row))
            return;
        // Enter and Tab go to Continue as soon as `can_continue` allows it; until then they move
        // on a line, and the arrow and page keys move through the rows in either case.
        if ((key == Qt::Key_Return || key == Qt::Key_Tab) &&
            can_continue(grid_->rows(), amount_, row ? *row : nullptr))
            continue_->setFocus();
        else
            grid_->set_current_line(grid_->current_line() + lines_moved_by(key));
    }

    int lines_moved_by(int key) const {
        const int lines = key == Qt::Key_PageUp || key == Qt::Key_PageDown ? grid_->page_lines() : 1;
        // Enter and Tab count as Down. With 10 lines to a page, PageUp gives -10 and Down gives 1.
        return key == Qt::Key_Up || key == Qt::Key_PageUp ? -lines : lines;
    }

    /// Shows where the allocation stands after a row was left; false when that row cannot be left so.
    bool judge(const AdjustmentRow& row) {
        const Decimal total = allocated(grid_->rows());
        // An overpaid row is reported ahead of a total that is too high, since it alone makes the
        // result false; the total only warns, and the user may go on to correct another row.
        if (row.is_overpaid())
            message_->setText("Paid More Than Dues !");
        else if (total > amount_)
            message_->setText("Please, Check Amount ! " + Picture("99,99,999.99").trimmed(total));
        else
            message_->clear();
        show_rest();
        continue_->setVisible(can_continue(grid_->rows(), amount_, &row));
        return !row.is_overpaid();
    }

    void show_rest() {
        rest_->setText("Rest " + Picture("9999999.99").trimmed(amount_ - allocated(grid_->rows())));
    }

    Decimal amount_;
    // These three widgets belong to the caller and are only read for their place and size.
    const QWidget* over_;
    const QWidget* at_box_;
    const QWidget* within_;
    std::optional<ui::Scheme> colours_;
    ui::Grid<Line>* grid_;
    QLabel* message_ = nullptr;
    QLabel* rest_ = nullptr;
    ui::Button* continue_ = nullptr;
    // Stays 0 when the window is left by its buttons before any key has left the cell.
    int last_key_ = 0;
};

} // namespace

AdjustmentAnswer frmadjustment(Session& session, AdjustmentTable& tadj, const AdjustmentRequest& request) {
    FrmAdjustment window(session, rows_in_date_order(tadj, request.document), request);
    const bool continued = window.exec();
    return {continued, window.last_key()};
}

} // namespace posting
