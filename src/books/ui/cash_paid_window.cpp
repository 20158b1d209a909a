/*
 * Shows the cash paid in a period, either by date or by party, and prints it or exports the
 * parties. get_data reads the register once for both views and ends in arrange_data, which applies
 * the amount filter and chooses the visible grid. A change of the filter or of the view therefore
 * calls arrange_data alone, without another reading. Narrations typed into a small list are left
 * out of the register the next time it is gathered.
 */
#include "books/ui/cash_register_window.h"
#include "books/ui/screens.h"
#include "framework/output/delivery.h"
#include "session/session.h"

#include <QApplication>
#include <QKeyEvent>

namespace books {
namespace {

// The masks have places for seven digits before the point in a row (2 + 2 + 3) and for nine in the
// total (4 + 2 + 3).
constexpr Picture cash_mask{"99,99,999.99"};
constexpr Picture total_mask{"9999,99,999.99"};
constexpr int narration_length = 50;
/// The register goes to a workbook only, without the choice of formats.
constexpr ui::ButtonKind cmdexcel{"cmdExcel", "Excel", "export"};
constexpr ui::ButtonKind cmdexit{"cmdExit", "E&xit", "exit"};

enum class PaidView { ByDate, ByParty };
/// The date-wise column that a typed letter jumps by.
constexpr int name_column = 1;

/// A narration to leave out.
struct Exclusion {
    QString narr;
};

// A row's date is blank unless show_date is set. A total row leaves the party's name blank and has
// "Total :" in the address column, beside its amount.
ui::Columns<RegisterRow> by_date_columns() {
    return {{" Date",
             [](const RegisterRow& row) { return row.show_date ? row.date.toString("dd/MM") : QString(); },
             ui::Chars{5}, ui::AlignLeft},
            {" Name of The Party",
             [](const RegisterRow& row) { return row.is_total ? QString() : row.ledname; }, ui::Chars{30}},
            {" Address",
             [](const RegisterRow& row) { return row.is_total ? QString("Total :") : row.address1; },
             ui::Chars{27}},
            {" TIN (VAT)", &RegisterRow::tin_vat, ui::Chars{11}},
            {" Cash Paid", &RegisterRow::cash, ui::Chars{12}, cash_mask}};
}

ui::Columns<RegisterRow> by_party_columns() {
    return {{" Name of The Party", &RegisterRow::ledname, ui::Chars{32}},
            {" Address", &RegisterRow::address1, ui::Chars{30}},
            {" TIN (VAT)", &RegisterRow::tin_vat, ui::Chars{11}},
            {" Cash Paid", &RegisterRow::cash, ui::Chars{12}, cash_mask}};
}

/// The cash paid to suppliers in a period, day by day or by party, with narrations to leave out and an
/// amount filter.
class FrmCashPReg : public CashRegisterWindow {
public:
    // The filter callback reads view_ when it runs, so a new amount filters the view that is open
    // at that time, whereas the first gathering starts by date.
    explicit FrmCashPReg(const dispatch::Opening& opening) : CashRegisterWindow(opening) {
        add_register_form();
        add_filter_form([this] { arrange_data(view_); });
        gather_once([this] { get_data(PaidView::ByDate); });
        show_form(register_form_);
    }

private:
    void add_register_form() {
        ui::FieldRows* criteria =
            add_criteria({"frmCashP_reg", "Cash Paid Register", ui::Look::CashBook, ui::Extent::Tall});
        narrations_ = criteria->add("Narration to Exclude :", narrations_);
        narrations_->set_lines_wanted(3);
        // One blank row, not an empty list, so that there is a row to type the first narration
        // into.
        narrations_->set_rows({{}});
        add_narration_editor();

        register_form_->add(by_date_, 1)->jump_by_letter(name_column);
        register_form_->add(by_party_, 1);
        for (ui::Grid<RegisterRow>* grid : {by_date_, by_party_})
            grid->on_activate([](const RegisterRow&) {});
        show_totals(by_date_);

        add_search_key("Search");
        view_tile_ = register_form_->add_hot_key(Qt::Key_F3, "Party Summ.", [this] { switch_view(); });
        view_tile_->setToolTip("Party Summary");
        register_form_->add_print_key([this] { print(); })->setToolTip("Print This Report");
        excel_ = register_form_->add_button(cmdexcel, [this] {
            // Exports the party rows that pass the amount filter. The button is visible in the
            // party view only, so the workbook matches what is on screen.
            ui::export_workbook(session(), cash_paid_workbook(session().context(), by_party_->shown_rows()),
                                "CASHPAIDSTMT");
        });
        register_form_->add_button(cmdexit, [this] { exit(); });
        register_form_->bind(Qt::Key_F2, [this] { dates_->from_box()->setFocus(); });
        // Esc in a date closes the window, so elsewhere in the date-wise view it leads there.
        register_form_->on_back([this] {
            if (view_ == PaidView::ByParty)
                switch_view();
            else
                dates_->from_box()->setFocus();
        });

        gather_on_criteria([this] { get_data(view_); });
        for (ui::DateBox* box : {dates_->from_box(), dates_->to_box()})
            register_form_->chain().on_key(box, Qt::Key_Escape, [this] { exit(); });
        // Esc steps backwards: from the party to the second date, and from either date out of the
        // window.
        register_form_->chain().on_key(party_, Qt::Key_Escape, [this] { dates_->to_box()->setFocus(); });
    }

    /// Typing into the list of narrations: Enter on a filled last row opens another; Tab, or Enter on a blank
    /// row, gathers the register again without them.
    void add_narration_editor() {
        auto* field = new ui::TextField("txtNarr", narration_length);
        narration_field_ = field;
        // Sends the field's key presses through eventFilter below, which makes the register follow
        // the typing.
        field->installEventFilter(this);
        narrations_->edit_column(
            0, field,
            [field](const Exclusion& row) {
                field->set_value(row.narr);
                return true;
            },
            [field](Exclusion& row) {
                row.narr = field->value();
                return true;
            });
        // Limits the two keys below to the list. While a narration is being typed, the focus is in
        // the editing field inside the grid and not on the grid itself, so both cases are tested.
        const auto in_list = [this] {
            return narrations_->hasFocus() || narrations_->isAncestorOf(QApplication::focusWidget());
        };
        register_form_->bind(
            Qt::Key_Return,
            [this] {
                // The edit must be finished first, so that the row holds the typed text when it is
                // tested below; if it cannot be finished, the key does nothing more.
                if (!narrations_->finish_edit())
                    return;
                const Exclusion* row = narrations_->current();
                const bool last = narrations_->current_line() + 1 == narrations_->line_count();
                // With two filled rows, Enter on the first (0 + 1 is not 2) moves down, and Enter
                // on the second (1 + 1 = 2) adds a blank third row. Enter on that blank row leaves
                // the list.
                if (row && !row->narr.trimmed().isEmpty() && last) {
                    // Adding may move the rows in memory, so the row pointer must not be used
                    // after this. The refresh comes before line_count is read, so that the new row
                    // is counted and becomes the current one.
                    narrations_->rows().push_back({});
                    narrations_->refresh();
                    narrations_->set_current_line(narrations_->line_count() - 1);
                } else if (!row || row->narr.trimmed().isEmpty()) {
                    leave_narrations();
                } else {
                    narrations_->move_current(1);
                }
            },
            in_list);
        register_form_->bind(
            Qt::Key_Tab,
            [this] {
                if (narrations_->finish_edit())
                    leave_narrations();
            },
            in_list);
    }

    /// A letter typed into a narration goes into it, and jumps the date-wise register as well.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == narration_field_ && event->type() == QEvent::KeyPress && view_ == PaidView::ByDate) {
            const auto* key = static_cast<QKeyEvent*>(event);
            // Shift is the only modifier let through, so Shift+R jumps to R but Ctrl+R does not.
            // The event is passed on afterwards, so the letter is still typed.
            if (key->key() >= Qt::Key_A && key->key() <= Qt::Key_Z &&
                !(key->modifiers() & ~Qt::ShiftModifier))
                by_date_->jump_to(QChar(key->key()));
        }
        return Window::eventFilter(watched, event);
    }

    // Goes to the date-wise view even if the parties were shown. The focus is set last, when
    // get_data has made that grid visible.
    void leave_narrations() {
        get_data(PaidView::ByDate);
        by_date_->setFocus();
    }

    PaidCriteria criteria() const {
        PaidCriteria criteria{.period = period(), .party = party()};
        // Blank rows, such as the one waiting at the end of the list, exclude nothing. The others
        // are passed on as typed, with any spaces around them.
        for (const Exclusion& row : narrations_->rows())
            if (!row.narr.trimmed().isEmpty())
                criteria.excluded << row.narr;
        return criteria;
    }

    void get_data(PaidView view) {
        register_ = cash_paid_register(session().year(), criteria());
        by_date_->set_rows(register_.by_date);
        by_party_->set_rows(register_.by_party);
        // The total is that of the whole register and is set only here, so the amount filter hides
        // rows without changing it.
        total_->setText(total_mask.in_full(register_.total));
        arrange_data(view);
    }

    void arrange_data(PaidView view) {
        view_ = view;
        // The limit and test are read once and copied into both filters, so a later change of the
        // amount has no effect until this runs again. Both grids are filtered, including the
        // hidden one.
        const Decimal limit = amount();
        const AmountTest test = amount_test();
        for (ui::Grid<RegisterRow>* grid : {by_date_, by_party_}) {
            grid->set_filter([limit, test](const RegisterRow& row) { return passes(row, limit, test); });
            grid->set_current_line(0);
        }
        const bool by_date = view == PaidView::ByDate;
        by_date_->setVisible(by_date);
        by_party_->setVisible(!by_date);
        total_under(by_date ? by_date_ : by_party_);
        // The tile names the view it leads to, not the one that is open.
        view_tile_->set_description(by_date ? "Party Summ." : "Date Wise");
        excel_->setVisible(!by_date);
    }

    /// The register as it is shown, in a preview from which it is printed.
    void print() {
        // Prints the rows that pass the filter, but with the total of the whole register.
        const bool by_party = view_ == PaidView::ByParty;
        print_register("Cash Paid Register", cash_paid_print((by_party ? by_party_ : by_date_)->shown_rows(),
                                                             by_party, register_.total));
    }

    void switch_view() {
        arrange_data(view_ == PaidView::ByDate ? PaidView::ByParty : PaidView::ByDate);
        (view_ == PaidView::ByDate ? by_date_ : by_party_)->setFocus();
    }

    // The grids are made here so that they already exist when the constructor's body puts them
    // into the form.
    ui::Grid<Exclusion>* narrations_ =
        new ui::Grid<Exclusion>("grdNarr", {{"", &Exclusion::narr, ui::Chars{50}}});
    ui::Grid<RegisterRow>* by_date_ = new ui::Grid<RegisterRow>("grdCashRec", by_date_columns());
    ui::Grid<RegisterRow>* by_party_ = new ui::Grid<RegisterRow>("grdCashRec", by_party_columns());
    ui::TextField* narration_field_ = nullptr;
    ui::HotKey* view_tile_ = nullptr;
    ui::Button* excel_ = nullptr;
    // Kept after the grids are filled because print needs its total.
    PaidRegister register_;
    PaidView view_ = PaidView::ByDate;
};

} // namespace

void add_cash_paid_screen(dispatch::Screens& screens) { screens.add("FRMCASHP_REG", ui::open<FrmCashPReg>); }

} // namespace books
