/*
 * Lets the user split an opening balance into bills. The dialog edits its own copy of the entry's
 * bills in a grid, where each cell leads to the next and the last cell of a bill to the bill
 * below. Every stored cell refreshes the total and the rest, which is the opening balance less the
 * bills. The caller gets the rows of the grid back whichever button closes the dialog.
 */
#include "framework/date_box.h"
#include "framework/form.h"
#include "framework/grid.h"
#include "masters/accounts/ui/head/dialogs.h"
#include "session/codes.h"
#include "session/session.h"

#include <QRegularExpressionValidator>

namespace masters {
namespace {

// In the order of `bill_columns`; stepping to the next cell adds one to the column, so the order
// is also the order of typing.
enum BillColumn { RefNo, BillDate, DueDate, Nature, Amount };

constexpr int ref_no_length = 15;

QString nature_text(const OpeningBill& bill) { return QChar(bill.nature); }

const ui::Columns<OpeningBill> bill_columns{
    {" Ref.No.", &OpeningBill::ref_no, ui::Chars{22}},
    {" Date", &OpeningBill::rdate, ui::Chars{11}},
    {" Due Date", &OpeningBill::ddate, ui::Chars{11}},
    {" D/C", nature_text, ui::Chars{5}},
    {" Amount", &OpeningBill::amount, ui::Chars{14}, Picture{"999999999999.99"}, ui::BlankWhenZero},
};

class FrmBillWiseDetail : public ui::Dialog {
public:
    FrmBillWiseDetail(Session& session, const AccountEntry& entry)
        : Dialog(session, {"frmBillWiseDetail", "Bill wise Balance", ui::Look::AccountHead}),
          opening_(entry.opbal), side_(entry.opbalnat) {
        std::vector<OpeningBill> bills = entry.bills;
        // There has to be one row, as the dialog starts by editing the first cell of row 0.
        if (bills.empty())
            bills.emplace_back();
        // In a new account every bill takes the side of the opening balance, since that side may
        // have changed since the bills were typed. In a stored account only bills without a side
        // get it.
        for (OpeningBill& bill : bills)
            if (entry.is_new() || bill.nature == ' ')
                bill.nature = side_;
        add(grid_, 1)->set_rows(std::move(bills));
        add(ui::side_by_side({nullptr, new QLabel("Rest :"), rest_, new QLabel("Total :"), total_}));
        continue_ = add_button({"cmdContinue", "&Continue", "next"}, [this] { go_on(); });
        add_button(ui::cmdback, [this] { leave(); });
        bind(Qt::Key_Escape, [this] { leave(); });

        edit_number();
        edit_date(BillDate, "txtBillDate", &OpeningBill::rdate);
        edit_date(DueDate, "txtDueDate", &OpeningBill::ddate);
        edit_nature();
        edit_amount();
        show_totals();
        on_activate([this] { grid_->edit_cell(0, RefNo); });
    }

    const std::vector<OpeningBill>& bills() const { return grid_->rows(); }

private:
    /// Enter and Tab lead from a cell straight into the next.
    void edit(BillColumn column, QLineEdit* field, const std::function<void(const OpeningBill&)>& load,
              const std::function<void(OpeningBill&)>& store) {
        grid_->edit_column(
            column, field,
            [load](const OpeningBill& bill) {
                load(bill);
                return true;
            },
            [this, store](OpeningBill& bill) {
                // The totals are computed from the rows, so they are shown after the cell is
                // stored.
                store(bill);
                show_totals();
                return true;
            });
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Tab})
            chain().on_key(field, key, [this, column] {
                column == Amount ? finish_bill() : grid_->edit_cell(grid_->current_line(), column + 1);
            });
    }

    void edit_number() {
        auto* field = new ui::TextField("txtRefNo", ref_no_length);
        edit(
            RefNo, field,
            [field](const OpeningBill& bill) {
                // Bills carried from the year before may have longer numbers.
                field->setMaxLength(std::max(ref_no_length, static_cast<int>(bill.ref_no.size())));
                // The limit had to be raised before this, because a line edit cuts a text that
                // exceeds its maximum length. A number of 18 characters raises it from 15 to 18
                // for this bill, and the next bill sets it anew.
                field->set_value(bill.ref_no);
            },
            [field](OpeningBill& bill) { bill.ref_no = field->text(); });
    }

    void edit_date(BillColumn column, const char* name, QDate OpeningBill::*date) {
        auto* field = new ui::DateBox(
            name, {.first = {}, .last = {}, .complete_year = false, .outside = ui::Outside::Accepted});
        edit(
            column, field, [=](const OpeningBill& bill) { field->set_date(bill.*date); },
            [=](OpeningBill& bill) { bill.*date = field->date(); });
    }

    // The pattern lets the field be blank, and a blank field leaves the bill's side unchanged. A
    // small letter is stored as a capital. Space switches debit to credit and anything else, a
    // blank included, to debit.
    void edit_nature() {
        auto* field = new ui::TextField("txtNature", 1);
        field->setValidator(new QRegularExpressionValidator(QRegularExpression("[DCdc]?"), field));
        edit(
            Nature, field, [field](const OpeningBill& bill) { field->setText(nature_text(bill)); },
            [field](OpeningBill& bill) {
                if (!field->value().isEmpty())
                    bill.nature = field->value().front().toUpper().toLatin1();
            });
        chain().on_key(field, Qt::Key_Space, [field] {
            field->setText(QChar(field->value().toUpper() == QChar(debit_side) ? credit_side : debit_side));
            field->selectAll();
        });
    }

    void edit_amount() {
        auto* field = new ui::NumberField("txtAmount", {.negative = true});
        edit(
            Amount, field, [field](const OpeningBill& bill) { field->set_value(bill.amount); },
            [this, field](OpeningBill& bill) {
                // Stored before the warning, which compares the sum of the bills with the opening
                // balance.
                bill.amount = field->value();
                warn_of_excess();
            });
    }

    // With an opening balance of 1000 and a first bill of 600, the rest is 400, so a new row is
    // added on the opening's side and its number is edited. At a rest of zero the focus goes to
    // "Continue". After the last row a new one follows only if its amount is above zero, so an
    // empty last row also ends the typing. A cell that can't be finished keeps the user where he
    // is.
    void finish_bill() {
        if (!grid_->finish_edit())
            return;
        if (rest().is_zero())
            return continue_->setFocus();
        const int next = grid_->current_line() + 1;
        if (next == grid_->line_count() && grid_->current()->amount > 0) {
            grid_->rows().push_back({.nature = side_});
            grid_->refresh();
        }
        if (next < grid_->line_count())
            grid_->edit_cell(next, RefNo);
        else
            continue_->setFocus();
    }

    Decimal total() const { return bills_total(bills(), side_); }
    // Above zero while the bills fall short, below zero once they exceed the opening balance.
    Decimal rest() const { return opening_ - total(); }

    void show_totals() {
        for (const auto& [label, figure] : {std::pair{total_, total()}, {rest_, rest()}}) {
            // A zero figure shows as blank.
            label->setText(figure.is_zero() ? QString() : figure.text(2));
            label->setMinimumWidth(label->fontMetrics().horizontalAdvance("-99999999.99"));
        }
    }

    void warn_of_excess() {
        if (rest() < 0)
            session().prompter().notice("Wrong amount");
    }

    // Too little is accepted, too much is not: against an opening of 1000, bills of 900 close the
    // dialog, while bills of 1100 bring the warning and leave it open.
    void go_on() {
        warn_of_excess();
        if (rest() >= 0)
            accept();
    }

    // The open cell is finished first, because the caller takes the rows after this way out as
    // well.
    void leave() {
        grid_->finish_edit();
        dismiss();
    }

    Decimal opening_;
    char side_;
    ui::Grid<OpeningBill>* grid_ = new ui::Grid<OpeningBill>("grdBillDetail", bill_columns);
    QLabel* total_ = ui::value_label("txtTotal");
    QLabel* rest_ = ui::value_label("txtRest");
    ui::Button* continue_;
};

} // namespace

// The result of `exec` is not looked at. The rows are copied out before the dialog and its grid
// are destroyed, and an entry without bills comes back with at least the one row that the dialog
// added.
std::vector<OpeningBill> frmbillwisedetail(Session& session, const AccountEntry& entry) {
    FrmBillWiseDetail dialog(session, entry);
    dialog.exec();
    return dialog.bills();
}

} // namespace masters
