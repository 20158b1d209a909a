#pragma once

#include "ledger/builder/context.h"

namespace ledger {

/// A charge or deduction of a sale bill.
struct BillCharge {
    int order_no = 0;
    bool is_added = true;
    int data_code = 0; ///< its account
    Decimal amount{};
    Decimal sgst_amt{};
    Decimal cgst_amt{};
    Decimal igst_amt{};
    bool paid_beside = false; ///< untaxed and paid in cash beside the bill, so no part of its value
    Decimal owed{};           ///< what it adds to the bill's value, before its sign
};
DB_ROW(BillCharge, order_no, is_added, data_code, amount, sgst_amt, cgst_amt, igst_amt, paid_beside, owed)

/// What the lines and charges of a sale bill come to, as the party is charged: before TCS, returns and
/// rounding.
struct BillTotal {
    Decimal value{};
    Decimal sgst{};
    Decimal cgst{};
    Decimal igst{};
    std::vector<BillCharge> charges{};
};

/// The totals of some sale bills `o`, whose lines `lines` joins as `l`.
ByNumber<BillTotal> read_bill_totals(const Build& build, const Selection& bills, const std::string& lines);

/// Takes off the totals of the bills what the returns kept on them give back, as their parties are charged.
void deduct_kept_returns(const Build& build, const Selection& bills, ByNumber<BillTotal>& totals);

} // namespace ledger
