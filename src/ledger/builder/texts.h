#pragma once

// The wordings that several sources share.

#include "core/decimal.h"

#include <QDate>
#include <QString>

#include <vector>

namespace ledger {

/// A whole number without blanks; asterisks when it has more than `most` digits.
QString digits(Decimal number, int most = 5);

/// "Sale Bill No. A/12". A bill without a number is "Sale S.No. 7", or where it has no serial just "Sale ".
QString sale_title(const QString& bill_no, Decimal s_no, bool has_serial = true);

/// "Inv.No.512 ", to stand before the invoice's date; nothing for an invoice without a number.
QString invoice_number(const QString& invno);

/// A memorandum's text, which ends with its amount and is cut to keep it: "Total of the claims: 12.50".
QString memorandum_text(const QString& text, Decimal amount);

/// A bill number taken apart at its last "/".
struct BillNumber {
    QString series;
    Decimal number;

    static BillNumber of(const QString& bill_no);
    /// The same, but a bill without a number counts in series "C" by its serial.
    static BillNumber of(const QString& bill_no, Decimal s_no);
};

/// The bills of one series within a day.
struct BillRange {
    QString series;
    Decimal first;
    Decimal last;
    Decimal amount{};

    explicit BillRange(const BillNumber& bill) : series(bill.series), first(bill.number), last(bill.number) {}

    /// Takes in one more bill.
    void add(Decimal number, Decimal share);
    /// "Sale Bill A/5-9".
    QString text() const;
    /// "Sale Bill A/5-9 Rs.120.00".
    QString text_with_amount() const;
};

/// Adds a bill to the range of its series, which it opens if there is none.
void add_to_series(std::vector<BillRange>& ranges, const BillNumber& bill, Decimal share);

} // namespace ledger
