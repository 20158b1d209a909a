/*
 * Works out a ledger's running balance and summary figures in one pass over the sorted rows, then
 * turns the figures into texts of limited width.
 */
#include "stockreports/goods_ledger/balance.h"

namespace goods_ledger {

// Rows out of view or not listed are passed over and keep the balance they had. An opening of 10,
// a receipt of 5 and an issue of 3 give balances of 10, 15 and 12.
Totals get_bal(std::vector<Movement>& rows, const InView& in_view) {
    sort_by_date_nature(rows);
    Totals totals;
    for (Movement& row : rows) {
        if ((in_view && !in_view(row)) || !row.is_listed_movement())
            continue;
        const bool effective = row.eff_stock;
        if (effective)
            totals.balance += row.pur_qty - row.iss_qty;
        if (row.tran_nat == "OS" && effective) {
            totals.opening += row.pur_qty;
            totals.opening_value += row.amount;
        } else if (effective) {
            totals.receipt += row.pur_qty;
        }
        // Values are summed even for rows that do not affect stock, unlike quantities: a sale of
        // that kind goes to estimate_sold, and its amount still joins the sale value.
        switch (row.tran_type) {
        case 1: totals.receipt_value += row.amount; break;
        case 2:
            (effective ? totals.sold : totals.estimate_sold) += row.iss_qty;
            totals.sale_value += row.amount;
            break;
        case 3:
        case 5:
            if (effective)
                totals.issued += row.iss_qty;
            break;
        default: break;
        }
        row.balance = totals.balance;
    }
    return totals;
}

// The width is checked on the finished text, counting neither the minus sign nor the decimals.
// With 7 digits, -1234567 is kept, while 12345678 becomes seven asterisks.
QString band_quantity(Decimal quantity, int digits) {
    const bool whole = quantity.abs() == quantity.abs().round(0);
    const QString text = whole ? quantity.round(0).text() : quantity.text(2);
    const int integer_digits =
        static_cast<int>(text.indexOf('.') < 0 ? text.size() : text.indexOf('.')) - (quantity < 0 ? 1 : 0);
    return integer_digits > digits ? QString(digits, '*') : text;
}

namespace {

/// The values are money, whose labels are as wide as their texts: a value of a crore or more keeps its
/// digits, which a row of asterisks would hide.
constexpr int value_digits = 15;

QString nil_or(Decimal quantity, int digits) {
    return quantity == 0 ? "Nil" : band_quantity(quantity, digits);
}

QString value_text(Decimal value) { return value.text(2); }

} // namespace

BandTexts band_texts(const Totals& totals) {
    return {.opening = nil_or(totals.opening, 7),
            .opening_value = nil_or(totals.opening_value, value_digits),
            .receipt = band_quantity(totals.receipt, 8),
            .receipt_value = value_text(totals.receipt_value),
            .sold = band_quantity(totals.sold, 8),
            .estimate = totals.estimate_sold == 0 ? QString() : band_quantity(totals.estimate_sold, 8),
            .sale_value = value_text(totals.sale_value),
            .issued = band_quantity(totals.issued, 8),
            .balance = band_quantity(totals.balance, 9)};
}

} // namespace goods_ledger
