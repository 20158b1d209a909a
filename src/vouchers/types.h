#pragma once

#include "db/where.h"

#include <QString>
#include <vector>

namespace vouchers {

/// The accounts that one side of a voucher may name.
enum class SideAccounts {
    Every,
    CashAndBank,
    AllButCashAndBank,
    Expenses, ///< the expense accounts, suppliers and customers
    Incomes,  ///< the income accounts, suppliers and customers
    Parties,  ///< the customers and suppliers
    Charges,  ///< every account that is neither cash, bank nor a party
};

/// A type of voucher: how its lines are stored, and which accounts each side offers.
struct VoucherType {
    const char* code; ///< its colours and its place in the lists: "CO", "SL" ...
    const char* name;
    int nature; ///< 1 contra, 2 sale, 3 purchase, 4 payment, 5 receipt, 6 credit note, 7 debit note, 8
                ///< journal
    char transact;
    SideAccounts debit;
    SideAccounts credit;
};

/// The eight types of the voucher window, Contra first.
const std::vector<VoucherType>& general_types();
/// The journal, with which the voucher window opens.
const VoucherType& journal();
/// The expense and the income voucher.
const VoucherType& expense_voucher();
const VoucherType& income_voucher();
/// The general type of a stored nature; null for one that no window enters.
const VoucherType* type_of_nature(int nature);

/// The condition on `led_dbf` of a side's list.
db::Where side_condition(SideAccounts accounts);

} // namespace vouchers
