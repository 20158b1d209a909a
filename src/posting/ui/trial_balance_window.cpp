/*
 * Asks for a date range in one form and shows the trial balance of that period in another.
 * `show_period` checks the range and hands it to `compute`, which replaces `trb_` and refills the
 * grids, the totals and the period line from it. A saved document only marks the figures as stale,
 * and they are worked out again when the balance form is next activated. A changed account has its
 * opening balance replaced in `trb_` at once, without a new computation.
 */
#include "core/picture.h"
#include "framework/date_box.h"
#include "framework/grid.h"
#include "framework/output/grid_print.h"
#include "framework/window.h"
#include "posting/engine.h"
#include "posting/ui/screens.h"
#include "session/codes.h"
#include "session/session.h"

namespace posting {
namespace {

constexpr Picture money{"9,99,99,99,999.99"};
constexpr int most_missing_lines = 4;

/// A balance with its side, as in "1,200.00 Dr."; empty for none.
QString with_side(Decimal debit) {
    // A credit comes in below zero: -1200 gives "1,200.00 Cr.".
    return debit == 0 ? QString() : money.trimmed(debit.abs()) + (debit > 0 ? " Dr." : " Cr.");
}

// Nets the two totals, so 500 debit and 200 credit read "300.00 Dr.".
QString opening_text(const TrialRow& row) { return with_side(row.op_dr - row.op_cr); }

/// The caption of a row; an account stands in from its group.
QString caption(const TrialRow& row) {
    // An account gets two spaces for each underscore in its `parent` path, so three underscores
    // indent it by six. A group's caption is taken as it is.
    return row.gr_ledger == RowKind::Group ? row.ledname1
                                           : QString(2 * row.parent.count('_'), ' ') + row.ledname1;
}

ui::Column<TrialRow> amount_column(const QString& heading, Decimal TrialRow::*amount) {
    return {heading, amount, ui::Chars{15}, money, ui::BlankWhenZero};
}

ui::Columns<TrialRow> trial_columns() {
    return {{"Particulars", caption, ui::Chars{34}},
            {"Opening", opening_text, ui::Chars{18}, ui::AlignRight},
            amount_column("Debit", &TrialRow::dr_amt),
            amount_column("Credit", &TrialRow::cr_amt),
            amount_column("Closing Dr.", &TrialRow::bal_dr),
            amount_column("Closing Cr.", &TrialRow::bal_cr)};
}

ui::RowStyle row_style(const TrialRow& row) {
    const bool is_group = row.gr_ledger == RowKind::Group;
    // Only a root group, which has no group above it, is styled as a heading; the groups below it
    // are just bold.
    return {.kind = is_group && row.under == 0 ? ui::RowStyle::GroupHeading : ui::RowStyle::Plain,
            .bold = is_group};
}

/// The accounts and groups that have a figure to show: an opening, something posted in the period or a
/// closing balance. One whose documents before the period come to nothing and that moves nothing in it would
/// stand as a row of blanks.
std::vector<TrialRow> rows_to_show(const TrialBalance& trb) {
    std::vector<TrialRow> rows;
    std::ranges::copy_if(trb.rows(), std::back_inserter(rows), [](const TrialRow& row) {
        // The opening counts by its difference, the period by each side: 300 debit and 300 credit
        // keep the row when posted in the period, but not when posted before it.
        return row.op_dr != row.op_cr || row.dr_amt != 0 || row.cr_amt != 0 || row.bal_dr != 0 ||
               row.bal_cr != 0;
    });
    return rows;
}

Posting opening_of(int ledcode, const OpeningBalance& opening) {
    return {ledcode, opening.is_debit ? DrCr::Dr : DrCr::Cr, opening.amount};
}

class FrmTrialBal : public ui::Window {
public:
    explicit FrmTrialBal(const dispatch::Opening& opening) : Window(opening) {
        add_range_form();
        add_balance_form();
        connect(&session(), &Session::account_changed, this, &FrmTrialBal::trial_bal_upd);
        connect(&session(), &Session::document_changed, this, [this] { is_stale_ = true; });
    }

private:
    void add_range_form() {
        range_form_ = add_form({"frmDateRange", "Trial Balance", ui::Look::TrialBalance});
        dates_ = range_form_->add(new ui::FieldRows)
                     ->add("Period :", new ui::DateRange(ui::year_rules(session()), ui::RangeFill::Nothing));
        const Period year = session().context().period();
        dates_->set_dates(year.from, year.to);
        range_form_->add_button(ui::cmdok, [this] { show_period(); });
        range_form_->add_button(ui::cmdback, [this] { range_form_->back(); });
        range_form_->on_back([this] {
            // Without rows there is no balance to return to, so Back closes the window. After F2
            // it leads back to the figures that are still held.
            if (trb_.rows().empty())
                exit();
            else
                show_form(balance_form_);
        });
    }

    void add_balance_form() {
        balance_form_ = add_form({"frmTrailBal", "Trial Balance", ui::Look::TrialBalance, ui::Extent::Full});
        period_ = ui::value_label("lblPeriod");
        difference_ = ui::value_label("lblDifference");
        balance_form_->add(ui::side_by_side({period_, nullptr, difference_}));

        grid_ = balance_form_->add(new ui::Grid<TrialRow>("grdTrailBal", trial_columns()), 1);
        grid_->style_rows(row_style);
        grid_->jump_by_letter(0);
        grid_->on_activate([this](const TrialRow& row) { open_ledger(row); });

        missing_ = balance_form_->add(new ui::Grid<MissingAccount>(
            "grdNotFoundAc", {{"Accounts that are not set (their amounts are left out)",
                               &MissingAccount::ledname, ui::Chars{60}}}));

        balance_form_->add_hot_key(Qt::Key_F2, "Date Range", [this] { show_form(range_form_); });
        balance_form_->add_print_key([this] { print(); });
        balance_form_->add_button(ui::cmdexit, [this] { exit(); });
        balance_form_->on_back([this] { exit(); });
        balance_form_->on_activate(balance_form_->guard([this] {
            // Takes the period of the figures on show, not the dates in the range form, which may
            // have been changed since without being confirmed.
            if (is_stale_)
                compute(trb_.period());
        }));
    }

    void show_period() {
        const Year year = session().year();
        // A date left blank keeps the bound that the whole scope has, so a start date alone runs
        // to the end of that scope.
        Scope scope = Scope::whole(year);
        if (dates_->from().isValid())
            scope.period.from = dates_->from();
        if (dates_->to().isValid())
            scope.period.to = dates_->to();
        // Tested once blanks are filled in, so a single date is checked against the bound that
        // stands in for the other. Equal dates pass as a period of one day. The throw comes before
        // anything is replaced, so earlier figures survive it.
        if (scope.period.to < scope.period.from)
            throw Failure("Invalid Range");
        warn_of_false_accounts(year, scope, session().prompter());
        // Runs before the form is shown: it clears `is_stale_`, so the activation does not compute
        // a second time, and if it throws, the range form stays in front.
        compute(scope.period);
        show_form(balance_form_);
        grid_->setFocus();
    }

    void compute(Period period) {
        const Year year = session().year();
        trb_ = compute_trial_balance(year, {period, year.settings.period().from}, {}, session().progress());
        // Cleared only once the new figures are in `trb_`; a computation that throws leaves the
        // old ones there, still marked as stale if they were.
        is_stale_ = false;
        session().prompter().clear_notice();
        show_rows();
        show_totals();
        missing_->set_rows(trb_.notfoundac());
        // The list asks for a line per missing account up to four, so that a long one leaves room
        // for the balances; with none it is hidden.
        missing_->set_lines_wanted(std::min(missing_->line_count(), most_missing_lines));
        missing_->setVisible(missing_->line_count() > 0);
    }

    void show_rows() {
        grid_->update_rows(rows_to_show(trb_),
                           [](const TrialRow& row) { return std::pair(row.gr_ledger, row.ledcode); });
    }

    void show_totals() {
        // Sums all accounts, also those that `rows_to_show` leaves out. Their opening nets to
        // nothing and their other figures are zero, so the line still agrees with the grid.
        const TrialRow sum = trb_.totals();
        grid_->set_totals(
            {QString("Total"), opening_text(sum), sum.dr_amt, sum.cr_amt, sum.bal_dr, sum.bal_cr});
        period_->setText("From " + dmy(trb_.period().from) + " to " + dmy(trb_.period().to));
        difference_->setText(sum.bal_dr == sum.bal_cr ? QString()
                                                      : "Difference " + with_side(sum.bal_dr - sum.bal_cr));
    }

    /// The accounts as the grid shows them, with their totals and any difference under them.
    void print() {
        if (!output_)
            output_ = std::make_unique<ui::OutputDialog>(
                session(), ui::OutputSpec{.files = {"TRIAL_BAL", "TRIAL_BAL", "TRIAL_BAL"}}, this);
        QStringList closing;
        // The label is blank when both closing sums are equal, and then nothing is printed under
        // the totals.
        if (!difference_->text().isEmpty())
            closing << difference_->text();
        ui::print_grid(*output_, ui::Purpose::Print, *grid_,
                       {"Trial Balance", trb_.period().from, trb_.period().to, closing, true});
    }

    void open_ledger(const TrialRow& row) {
        // Activating a group does nothing, as only an account has a ledger to open.
        if (row.gr_ledger == RowKind::Ledger)
            session().menu_prog({"ACLEDGER", row.ledcode, name()});
    }

    void trial_bal_upd(const AccountChange& change) {
        trb_.change_opening(opening_of(change.ledcode, change.old_opening),
                            opening_of(change.ledcode, change.new_opening));
        // The rows are chosen anew, because the changed opening can give a blank row a figure or
        // take away its last one.
        show_rows();
    }

    TrialBalance trb_;
    bool is_stale_ = false; ///< a document was saved since the figures were worked out
    ui::Form* range_form_ = nullptr;
    ui::Form* balance_form_ = nullptr;
    ui::DateRange* dates_ = nullptr;
    QLabel* period_ = nullptr;
    QLabel* difference_ = nullptr;
    ui::Grid<TrialRow>* grid_ = nullptr;
    ui::Grid<MissingAccount>* missing_ = nullptr;
    std::unique_ptr<ui::OutputDialog> output_;
};

} // namespace

void add_screens(dispatch::Screens& screens) { screens.add("FRMtrial_bal", ui::open<FrmTrialBal>); }

} // namespace posting
