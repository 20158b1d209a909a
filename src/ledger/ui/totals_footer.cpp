/*
 * Lays out the figures under the month and detail grids and fills them. The constructors tie each
 * figure to a grid column, and each show_totals call has calc_total work out the sums from the
 * rows it is handed, then writes them into the labels, so no sums are kept between calls.
 */
#include "ledger/ui/totals_footer.h"

#include "framework/fields.h"
#include "ledger/totals.h"
#include "ledger/ui/columns.h"

#include <algorithm>

namespace ledger {
namespace {

enum FooterLine { opening_line, totals_line };

} // namespace

MonthFooter::MonthFooter(const ui::GridView* grid) : GridFooter(grid) {
    place(debit_, totals_line, month_debit);
    place(credit_, totals_line, month_credit);
    place(balance_, totals_line, month_balance);
    balance_->stand_out();
}

void MonthFooter::show_totals(const std::vector<MonthRow>& months, DispType listed) {
    const MonthTotals totals = calc_total(months, listed);
    debit_->set({}, totals.debit);
    credit_->set({}, totals.credit);
    balance_->set({}, totals.balance);
}

DetailFooter::DetailFooter(const ui::GridView* grid)
    : GridFooter(grid), records_(ui::value_label("lblRecCnt")) {
    place(records_, totals_line, detail_date, Qt::AlignLeft);
    place(opening_, opening_line, detail_debit);
    place(debit_, totals_line, detail_debit);
    place(credit_, totals_line, detail_credit);
    place(balance_, totals_line, detail_balance);
    balance_->stand_out();
}

void DetailFooter::show_totals(std::span<const Row* const> listed, Decimal brought_forward) {
    const DetailTotals totals = calc_total(listed, brought_forward);
    // Rows with yes_rem set are not counted, though calc_total gets them too: five rows, two of
    // them with it set, give "3 Records".
    records_->setText(QString::number(std::ranges::count(listed, false, &Row::yes_rem)) + " Records");
    opening_->set(totals.opening_caption, totals.opening);
    debit_->set("Dr.Total ", totals.debit);
    credit_->set("Cr.Total ", totals.credit);
    balance_->set(totals.balance_caption.value_or(QString()), totals.balance);
    // The opening figure moves to its side's column on each call, so the constructor's debit
    // column is only a starting place.
    place(opening_, opening_line, totals.opening_is_debit ? detail_debit : detail_credit);
}

} // namespace ledger
