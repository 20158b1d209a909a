/*
 * Cuts a ledger down to the rows of a period, in the form in which they are printed. prepare_print
 * finds the range, works out the balance before it and has copy_rows turn each row into a posting
 * or a remark. PrintCopy::days then parts the copy by date for the printer. All of this searches
 * by halving, so the rows must be in date order.
 */
#include "ledger/output/print_copy.h"

#include "core/text.h"
#include "ledger/output/figures.h"

#include <algorithm>
#include <unordered_map>

namespace ledger {
namespace {

constexpr int printed_particular_width = 36;

PrintRow opening_row(Decimal balance) {
    const Totals sides = Totals::of_balance(balance);
    return {
        .particular = "Opening Balance", .db_amt = sides.tot_dr, .cr_amt = sides.tot_cr, .balance = balance};
}

PrintRow main_row(const Row& row) {
    return {.date = row.date,
            .particular = cut(row.particular, printed_particular_width),
            .db_amt = row.db_amt,
            .cr_amt = row.cr_amt,
            .balance = row.yes_rem ? std::nullopt : std::optional(row.balance()),
            .show_date = true,
            .malong = 1};
}

/// A remark as printed, without the blanks around it; one indented under the remark above it, by two blanks
/// or more, keeps its indent.
QString remark_text(const QString& text) {
    const QString words = text.trimmed();
    const qsizetype indent = words.isEmpty() ? 0 : text.indexOf(words);
    // Three blanks before a word are kept, a single one is dropped.
    return indent >= 2 ? QString(indent, ' ') + words : words;
}

void copy_rows(std::span<const Row> rows, bool with_items, std::vector<PrintRow>& copied) {
    // Holds indexes and not pointers, since copied may move its rows as it grows.
    std::unordered_map<int, std::size_t> posting_of_serial;
    for (const Row& row : rows) {
        if (row.show_date) {
            posting_of_serial.emplace(row.sno, copied.size());
            copied.push_back(main_row(row));
        } else if ((with_items || row.data_type != DataType::Detail) && !is_blank(row.particular)) {
            copied.push_back(
                {.date = row.date, .remark = remark_text(row.particular), .in_register = row.in_register});
            // Only remarks that are copied count, so malong matches what is printed. One whose
            // posting lies outside the range is still copied, but counted nowhere.
            if (const auto posting = posting_of_serial.find(row.sno); posting != posting_of_serial.end())
                ++copied[posting->second].malong;
        }
    }
}

} // namespace

std::vector<std::span<const PrintRow>> PrintCopy::days() const {
    // The spans point into rows and hold only while these stay unchanged. An opening row has no
    // date, which sorts before any real one, so it forms a day of its own.
    std::vector<std::span<const PrintRow>> days;
    for (auto first = rows.begin(); first != rows.end();) {
        const auto last = std::ranges::upper_bound(first, rows.end(), first->date, {}, &PrintRow::date);
        days.emplace_back(std::exchange(first, last), last);
    }
    return days;
}

Period printed_period(const Ledger& ledger, const Period& range) {
    // For a ledger without rows this is a null date, which is less than the year's end and so
    // loses in max below.
    const QDate last_row = ledger.rows.empty() ? QDate() : ledger.rows.back().date;
    return {range.from.isValid() ? range.from : ledger.year.from,
            range.to.isValid() ? range.to : std::max(ledger.year.to, last_row)};
}

PrintCopy prepare_print(const Ledger& ledger, const Period& range, bool with_items) {
    const std::vector<Row>& rows = ledger.rows;
    // Without a last day every row is printed, as the screen lists them: in a reconciliation also those that
    // the bank cleared after the year.
    const QDate last_day = printed_period(ledger, range).to;
    // A null first day sorts before every date, so the range then starts at the first row.
    const auto first = std::ranges::lower_bound(rows, range.from, {}, &Row::date);
    const auto last = std::ranges::upper_bound(first, rows.end(), last_day, {}, &Row::date);
    // With rows on 1, 5 and 9 April and a range from the 5th, the opening is the balance after the
    // 1st. If no dated row comes before, it is the ledger's own opening.
    const bool follows_a_posting = first != rows.begin() && std::prev(first)->date.isValid();
    const Decimal opening = follows_a_posting ? std::prev(first)->balance() : ledger.r_op_bal();

    PrintCopy copy;
    if (range.from.isNull())
        copy.opening = opening;
    else if (opening != 0)
        copy.rows.push_back(opening_row(opening));
    copy_rows({first, last}, with_items, copy.rows);
    return copy;
}

} // namespace ledger
