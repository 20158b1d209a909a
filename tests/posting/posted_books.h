#pragma once

#include "posting/engine.h"
#include "samples/books.h"
#include "support/test_company.h"

namespace posting {

using samples::Gst;
using samples::Vat;

/// Amounts by account name, debit positive. Accounts without one are left out.
using Balances = std::map<std::string, Decimal>;

/// Opening, period and closing totals of a row: each a debit and a credit.
using Totals = std::array<Decimal, 6>;

inline Totals totals_of(const TrialRow& row) {
    return {row.op_dr, row.op_cr, row.dr_amt, row.cr_amt, row.final_dr, row.final_cr};
}

/// A fresh company with a customer and a supplier, whose trial balance is a call away.
class PostedBooks : public testing::Test {
protected:
    TrialBalance trial_balance(Period period = financial_year_of(day("2025-04-01")), const Take& take = {}) {
        return compute_trial_balance(company.year(side), {period, day("2025-04-01"), branch}, take);
    }

    static Balances balances_of(const TrialBalance& trb) {
        Balances balances;
        for (const TrialRow& row : trb.rows())
            if (row.gr_ledger == RowKind::Ledger && row.bal_dr != row.bal_cr)
                balances[row.ledname.toStdString()] = row.bal_dr - row.bal_cr;
        return balances;
    }

    /// The closing balances of the whole year.
    Balances balances() { return balances_of(trial_balance()); }

    void run(const std::string& sql, const db::Values& values = {}) { company.db().exec(sql, values); }

    /// Adds a VAT rate with the accounts "VAT Sales", "VAT Purchases" and "VAT Rate".
    void add_vat_rate(Decimal rate, char tax_on = 'R') {
        books.insert("tax_slab", {{"tax_per", rate},
                                  {"tax_on", tax_on},
                                  {"sale_ac", books.expense("VAT Sales")},
                                  {"purchase_ac", books.expense("VAT Purchases")},
                                  {"tax_ac", books.expense("VAT Rate")}});
    }

    TestCompany company;
    samples::Books books{company.db()};
    const int asha = books.customer("Asha");
    const int veda = books.supplier("Veda");
    const int cash = books.control_account("cash_ac");
    const Period may{day("2025-05-01"), day("2025-05-31")};
    Side side = Side::A;
    int branch = 0;
};

} // namespace posting
