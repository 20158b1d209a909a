#pragma once

// The one-balance audit, for the suites of this folder that hold a kind of document to it.

#include "admin/next_year.h"
#include "db/connection.h"
#include "session/year.h"
#include "support/test_company.h"

#include <QStringList>

#include <string>
#include <vector>

namespace outstanding::one_balance {

/// Every disagreement between the reports of the company's accounts, on a line of its own: of all branches
/// together, and of each branch that `branches` names.
std::string disagreements(const Year& year, std::vector<int> branches = {});

/// Runs a balance correction of the year and holds that it changed no stored figure and that every report of
/// the year agrees, of each branch that `branches` names too; gives what the correction named.
QStringList expect_correction_keeps_and_reports_agree(db::Connection& db, const Year& year,
                                                      const std::vector<int>& branches = {});

/// The running totals, the correction of the balances, the splits and every report agree with one another,
/// and so do the reports of each branch that `branches` names.
void expect_every_report_agrees(TestCompany& company, const std::vector<int>& branches = {});

/// Each month's trial balance balances in every column, and every account's ledger opens and closes each
/// month where that month's trial balance opens and closes it.
void expect_every_month_agrees(const Year& year);

/// The next year, carried with its balances and every kind of pending document, opens as this year closes,
/// and its reports agree with the documents carried into it.
void expect_the_carry_agrees(TestCompany& company);

/// The carry that these tests make: the balances and every kind of pending document that it can bring over.
inline constexpr admin::CarryOptions with_documents{.items = false,
                                                    .balances = true,
                                                    .sale_notes = true,
                                                    .purchase_returns = true,
                                                    .heads = true,
                                                    .stock = false,
                                                    .supplier_notes = true,
                                                    .breakage_returns = true};

/// Makes the company's next year by `with_documents`.
admin::CarryResult carry_next_year(TestCompany& company);

/// The next year that `made` names, opened.
db::Connection open_next_year(TestCompany& company, const admin::CarryResult& made);

/// The code in the next year `next` of the account carried from `account` of the year before.
int carried_code(db::Connection& next, int account);

/// What a party's open items come to in its outstanding as on a day (the year's last day where none is
/// given), with what stands on account beside them; of one bill series where `series` is given.
Decimal owed_on(const Year& year, int party, bool supplier, QDate as_on = {}, int series = 0);

/// A ledger's balance at the end of a day, debit above 0.
Decimal ledger_on(const Year& year, int account, QDate day);

/// An account's closing line in the trial balance of the whole year, debit above 0.
Decimal trial_line(const Year& year, int account);

/// An account and where it closes, debit above 0.
struct Closing {
    int account = 0;
    Decimal closing{};
};

/// Each account closes at its figure in the year's trial balance and in its ledger.
void expect_closings(const Year& year, const std::vector<Closing>& closings);

/// The account that a column of the GST tax slab of a rate names, such as "scgst_sl" or "o_sgst".
int gst_slab_account(db::Connection& db, const std::string& column, int rate);

/// A period and where the till opens and closes it, debit above 0.
struct TillPeriod {
    const char* from;
    const char* to;
    Decimal opens, closes;
};

/// The till `cash` opens and closes each period at its figures in its ledger, the period's trial balance
/// (whose columns balance), the day book and the cash book.
void expect_the_till(const Year& year, int cash, const std::vector<TillPeriod>& periods);

} // namespace outstanding::one_balance
