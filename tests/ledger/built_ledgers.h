#pragma once

#include "ledger/build.h"
#include "posting/engine.h"
#include "samples/books.h"
#include "support/test_company.h"

namespace ledger {

using samples::Gst;
using samples::Vat;
using Lines = std::vector<std::string>;

/// A posting as "10/04 Sale Bill No. 1 [Sale] Dr 118.00 S1", a remark as "  text", a detail as "  + text",
/// and a line that is none of these as "  = text".
inline std::string shown(const Row& row) {
    if (!row.show_date)
        return (row.data_type == DataType::Detail ? "  + "
                : row.yes_rem                     ? "  "
                                                  : "  = ") +
               row.particular.toStdString();
    const QString amount = row.cr_amt != 0   ? "Cr " + row.cr_amt.text(2)
                           : row.db_amt != 0 ? "Dr " + row.db_amt.text(2)
                                             : "nil";
    return QString("%1 %2 [%3] %4 %5")
        .arg(row.date.toString("dd/MM"), row.particular, conv_tran(row.tran_type), amount, row.src_rec)
        .trimmed()
        .toStdString();
}

inline Lines shown(const Ledger& ledger) {
    Lines lines;
    for (const Row& row : ledger.rows)
        lines.push_back(shown(row));
    return lines;
}

/// A fresh company with a customer, a supplier and a bank, whose ledgers are a call away.
class BuiltLedgers : public testing::Test {
protected:
    Ledger built(const std::vector<int>& accounts) {
        return build_ledger(company.year(side), accounts, options);
    }
    Lines rows(int account) { return shown(built({account})); }
    Lines rows(const QString& name) { return rows(code_of(name)); }
    Lines rows(GstLedger which) { return shown(build_ledger(company.year(side), which, options)); }

    int code_of(const QString& name) {
        return company.db().first<int>("SELECT ledcode FROM led_dbf WHERE ledname = ?", {name}).value();
    }
    /// What the whole year's trial balance shows for an account: debit positive, credit negative.
    Decimal trial_balance_of(int account, int branch = 0) {
        const Year year = company.year(side);
        const posting::TrialBalance trb =
            posting::compute_trial_balance(year, posting::Scope::whole(year, branch));
        const posting::TrialRow* row = trb.account(account);
        return row ? row->bal_dr - row->bal_cr : Decimal{};
    }
    void run(const std::string& sql, const db::Values& values = {}) { company.db().exec(sql, values); }

    /// A sale of one piece, to be added to.
    samples::Entry sale(int party, samples::Day date, samples::Number price, Gst tax = {}) {
        return books.sale(party, date).line("Zinc", 1, price, tax);
    }
    /// A purchase of one piece, to be added to.
    samples::Entry purchase(samples::Day date, samples::Number price, Gst tax = {}) {
        return books.purchase(veda, date).line("Zinc", 1, price, tax);
    }

    TestCompany company;
    samples::Books books{company.db()};
    const int asha = books.customer("Asha");
    const int veda = books.supplier("Veda");
    const int bank = books.bank("Bank");
    const int cash = books.control_account("cash_ac");
    Side side = Side::A;
    Options options;
};

} // namespace ledger
