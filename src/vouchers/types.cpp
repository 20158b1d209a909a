/*
 * Holds the fixed table of voucher types and turns a side's choice of accounts into an SQL
 * condition on the account's group. Callers get references and pointers to constants that live as
 * long as the program, so they may keep them and compare types by address.
 */
#include "vouchers/types.h"

#include "db/groups.h"

#include <algorithm>

namespace vouchers {

namespace {

using enum SideAccounts;

// journal() takes the last entry and the voucher window uses positions as choice codes, so Journal
// has to stay last.
const std::vector<VoucherType> types{
    {"CO", "Contra", 1, 'N', CashAndBank, CashAndBank},
    {"SL", "Sale", 2, 'S', Every, Every},
    {"PR", "Purchase", 3, 'H', Every, Every},
    {"PY", "Payment", 4, 'P', AllButCashAndBank, CashAndBank},
    {"RC", "Receipt", 5, 'R', CashAndBank, AllButCashAndBank},
    {"CN", "Credit Note", 6, 'C', Every, Every},
    {"DN", "Debit Note", 7, 'D', Every, Every},
    {"JR", "Journal", 8, 'J', Every, Every},
};

// These share natures 4 and 5 with Payment and Receipt, and type_of_nature searches the table
// above alone, so the nature of a stored expense voucher leads back to Payment.
const VoucherType expense{"EX", "Expense", 4, 'P', Expenses, CashAndBank};
const VoucherType income{"IN", "Income", 5, 'R', CashAndBank, Incomes};

} // namespace

const std::vector<VoucherType>& general_types() { return types; }
const VoucherType& journal() { return types.back(); }
const VoucherType& expense_voucher() { return expense; }
const VoucherType& income_voucher() { return income; }

const VoucherType* type_of_nature(int nature) {
    const auto found = std::ranges::find(types, nature, &VoucherType::nature);
    return found == types.end() ? nullptr : &*found;
}

db::Where side_condition(SideAccounts accounts) {
    namespace group = db::group;
    const auto in = [](std::initializer_list<const char*> groups) {
        QStringList codes;
        for (const char* code : groups)
            codes << code;
        return db::Where{}.add("TRIM(org_group) IN (?)", {db::list(codes)});
    };
    switch (accounts) {
    case CashAndBank: return in({group::cash, group::bank, group::bank_overdraft});
    case AllButCashAndBank:
        return db::Where{}.add("TRIM(org_group) NOT IN (?)",
                               {db::list(QStringList{group::cash, group::bank, group::bank_overdraft})});
    case Expenses:
        return in({group::direct_expenses, group::indirect_expenses, group::manufacturing_expenses,
                   group::suppliers, group::customers});
    case Incomes: return in({group::income, group::suppliers, group::customers});
    case Parties: return in({group::suppliers, group::customers});
    case Charges:
        return db::Where{}.add("TRIM(org_group) NOT IN (?)",
                               {db::list(QStringList{group::cash, group::bank, group::bank_overdraft,
                                                     group::suppliers, group::customers})});
    // Every adds no condition, so the empty Where lets all accounts through.
    case Every: break;
    }
    return {};
}

} // namespace vouchers
