/*
 * Words the texts of ledger rows and gathers bills into one range per series. A bill number is
 * split into series and number, the range of that series is widened and takes the bill's share,
 * and the range then words itself.
 */
#include "ledger/builder/texts.h"

#include "core/phrases.h"
#include "core/picture.h"
#include "core/text.h"
#include "ledger/row.h"

#include <algorithm>

namespace ledger {

QString digits(Decimal number, int most) { return fixed_width(number, most).trimmed(); }

QString sale_title(const QString& bill_no, Decimal s_no, bool has_serial) {
    return "Sale " +
           (is_blank(bill_no) && has_serial ? "S.No. " + digits(s_no) : labelled("Bill No. ", bill_no));
}

// The figure is made first and the text gets the width it leaves: ": 12.50" takes 7 characters, so
// the text keeps at most particular_width - 7.
QString memorandum_text(const QString& text, Decimal amount) {
    const QString figure = ": " + Picture("999,99,99,999.99").in_full(amount).trimmed();
    return cut(text, particular_width - figure.size()).trimmed() + figure;
}

QString invoice_number(const QString& invno) {
    return is_blank(invno) ? QString() : "Inv.No." + invno.trimmed() + " ";
}

// Without a slash the index is -1, so the series is empty and mid(0) reads the whole text.
BillNumber BillNumber::of(const QString& bill_no) {
    const qsizetype slash = bill_no.lastIndexOf('/');
    return {slash < 0 ? QString() : bill_no.left(slash), leading_number(bill_no.mid(slash + 1))};
}

BillNumber BillNumber::of(const QString& bill_no, Decimal s_no) {
    return is_blank(bill_no) ? BillNumber{"C", s_no} : of(bill_no);
}

void BillRange::add(Decimal number, Decimal share) {
    first = std::min(first, number);
    last = std::max(last, number);
    amount += share;
}

// Only the ends show: bills 5 and 9 give "5-9" even if none between was added.
QString BillRange::text() const {
    constexpr int most_digits = 6;
    return "Sale Bill " + (series.isEmpty() ? "" : series + "/") + digits(first, most_digits) +
           (first == last ? "" : "-" + digits(last, most_digits));
}

QString BillRange::text_with_amount() const {
    return text() + " Rs." + Picture("9999999.99").trimmed(amount);
}

// A new range holds its bill's number but a nil amount, so the opening bill goes through add too.
void add_to_series(std::vector<BillRange>& ranges, const BillNumber& bill, Decimal share) {
    const auto found = std::ranges::find(ranges, bill.series, &BillRange::series);
    (found == ranges.end() ? ranges.emplace_back(bill) : *found).add(bill.number, share);
}

} // namespace ledger
