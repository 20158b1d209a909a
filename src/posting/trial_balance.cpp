/*
 * Keeps the rows of a trial balance in one vector, with two hash maps that lead from a code to a
 * position in it. A posting adds to the opening or the period columns and to the closing totals in
 * one go, so the closing totals stay the sum of both; the balances are struck from them by a
 * separate call. Sorting moves the rows and therefore renews the positions.
 */
#include "posting/trial_balance.h"

#include <algorithm>
#include <utility>

namespace posting {
namespace {

constexpr int missing_text_width = 35;

template <class Rows>
auto* row_at(Rows& rows, const std::unordered_map<int, std::size_t>& positions, int code) {
    const auto found = positions.find(code);
    return found == positions.end() ? nullptr : &rows[found->second];
}

void add_opening(TrialRow& row, DrCr side, Decimal amount) {
    (side == DrCr::Dr ? row.op_dr : row.op_cr) += amount;
    (side == DrCr::Dr ? row.final_dr : row.final_cr) += amount;
}

void add_movement(TrialRow& row, DrCr side, Decimal amount) {
    (side == DrCr::Dr ? row.dr_amt : row.cr_amt) += amount;
    (side == DrCr::Dr ? row.final_dr : row.final_cr) += amount;
}

} // namespace

void TrialRow::strike_balance() {
    // At most one side ends above zero: closing totals of 500 debit and 700 credit give 0 and 200.
    bal_dr = std::max<Decimal>(final_dr - final_cr, 0);
    bal_cr = std::max<Decimal>(final_cr - final_dr, 0);
}

void TrialRow::strike_opening() {
    opening = (op_dr - op_cr).abs();
    op_nature = opening == 0 ? ' ' : static_cast<char>(op_dr > op_cr ? DrCr::Dr : DrCr::Cr);
}

void TrialRow::add_totals(const TrialRow& other) {
    op_dr += other.op_dr;
    op_cr += other.op_cr;
    dr_amt += other.dr_amt;
    cr_amt += other.cr_amt;
    final_dr += other.final_dr;
    final_cr += other.final_cr;
}

void TrialBalance::add(TrialRow row) {
    rows_.push_back(std::move(row));
    index_row(rows_.size() - 1);
}

void TrialBalance::index_row(std::size_t position) {
    // Each kind has its own map, so an account and a group may share a code.
    const TrialRow& row = rows_[position];
    (row.gr_ledger == RowKind::Ledger ? accounts_ : groups_)[row.ledcode] = position;
}

TrialRow* TrialBalance::account(int ledcode) { return row_at(rows_, accounts_, ledcode); }

const TrialRow* TrialBalance::account(int ledcode) const { return row_at(rows_, accounts_, ledcode); }

TrialRow* TrialBalance::group(int code) { return row_at(rows_, groups_, code); }

const TrialRow* TrialBalance::group(int code) const { return row_at(rows_, groups_, code); }

void TrialBalance::sort_as_tree() {
    std::ranges::stable_sort(rows_, [](const TrialRow& a, const TrialRow& b) {
        if (a.parent != b.parent)
            return a.parent < b.parent;
        if ((a.depth == 0) != (b.depth == 0))
            return a.depth == 0;
        return a.ledname.compare(b.ledname, Qt::CaseInsensitive) < 0;
    });
    for (std::size_t position = 0; position < rows_.size(); ++position)
        index_row(position);
}

TrialRow TrialBalance::totals() const {
    TrialRow sum;
    for (const TrialRow& row : rows_) {
        if (row.gr_ledger != RowKind::Ledger)
            continue;
        sum.add_totals(row);
        // Summed side by side, not struck from the sums, which would net accounts against each
        // other: 100 debit on one and 100 credit on another give 100 on both sides.
        sum.bal_dr += row.bal_dr;
        sum.bal_cr += row.bal_cr;
    }
    sum.strike_opening();
    return sum;
}

void TrialBalance::post(int ledcode, DrCr side, QDate date, Decimal amount) {
    TrialRow* row = account(ledcode);
    if (!row || (date > period_.to && !takes_later_))
        return;
    // A late date that `takes_later_` let through falls to the period columns here.
    if (date < period_.from)
        add_opening(*row, side, amount);
    else
        add_movement(*row, side, amount);
}

void TrialBalance::post(const Postings& postings, QDate date) {
    for (const Posting& posting : postings)
        post(posting.ledcode, posting.side, date, posting.amount);
}

void TrialBalance::change_opening(const Posting& before, const Posting& after) {
    TrialRow* row = account(before.ledcode);
    if (!row)
        return;
    // The old amount is taken off instead of the column being reset, because the column also holds
    // what was posted before the period.
    add_opening(*row, before.side, -before.amount);
    add_opening(*row, after.side, after.amount);
    row->strike_opening();
    row->strike_balance();
}

void TrialBalance::addtonotfoundac(int type, const QString& text) {
    // The list stays sorted by type number, so this is either the entry itself or the place to
    // insert it. The first text of a type is kept.
    const auto place = std::ranges::lower_bound(notfoundac_, type, {}, &MissingAccount::ledcode);
    if (place == notfoundac_.end() || place->ledcode != type)
        notfoundac_.insert(place, {type, text.left(missing_text_width)});
}

} // namespace posting
