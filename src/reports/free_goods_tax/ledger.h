#pragma once

#include "core/decimal.h"
#include "session/year.h"

#include <QDate>
#include <QString>

#include <vector>

/// The tax carried by the free goods of purchases and sales.
namespace reports {

/// A document whose free goods carry tax: purchases on the debit side, sales on the credit side.
struct FreeTaxRow {
    QDate tdate;
    QString descr; ///< a purchase's invoice and date, a sale's bill number or party
    Decimal dr_amt;
    Decimal cr_amt;
};

/// An item's tax on free goods over the period.
struct FreeTaxItem {
    int item_code = 0;
    QString item_name; ///< with its packing where the company asks for one
    Decimal dr_amt;
    Decimal cr_amt;
};

/// The ledger of a period.
struct FreeTaxLedger {
    std::vector<FreeTaxRow> rows;   ///< by date; purchases before sales on one day
    std::vector<FreeTaxItem> items; ///< by name
    Decimal debit, credit;

    /// "Total Dr.:456.00  Cr.:90.50".
    QString totals_line() const;
    /// "Balance :Dr.365.50".
    QString balance_line() const;
};

/// The share of a line's stored tax that falls on its free units: with no deal the quantity is charged and
/// the free number comes on top; with a deal the quantity holds both in the proportion free : deal.
Decimal free_goods_tax(Decimal quantity, const QString& free, const QString& deal, Decimal vat_amt);

/// The ledger from `from` (no lower bound when null) to `to` (an empty ledger when null). Purchases come
/// from side A by their receipt date, sales from the year's side; cancelled documents post nothing, so they
/// are left out.
FreeTaxLedger free_tax_ledger(const Year& year, QDate from, QDate to);

} // namespace reports
