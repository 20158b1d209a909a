#pragma once

// The steps that `compute_trial_balance` runs, in its order. Only this folder calls them.

#include "posting/group_tree.h"
#include "posting/returns.h"
#include "posting/sales.h"
#include "posting/tax_slabs.h"

namespace posting {

/// One computation of a trial balance: what every step reads, and the rows that it posts to.
struct Run {
    const Year& year;
    const Scope& scope;
    const TaxSlabs& slabs;
    TrialBalance& trb;
};

/// Every group of the year.
std::vector<Group> read_groups(const Year& year);
/// Gives every account its row, with its own opening balance.
void prepare_tb1(const Year& year, TrialBalance& trb);
/// Posts the voucher lines.
void chk_vch(const Run& run);
/// Posts the payments and receipts with their commissions.
void chk_draft(const Run& run);
/// Posts the sale bills to parties, cash, cards, CST and round-off.
void calc_sale1(const Run& run, const std::vector<SaleBill>& bills);
/// Posts the sale bills to the sale, tax, scheme and discount accounts.
void calc_sale2(const Run& run, const std::vector<SaleBill>& bills);
/// Posts the returns.
void chk_return(const Run& run, const std::vector<ReturnDocument>& documents);
/// Posts the credit and debit notes.
void chk_breakage(const Run& run, const std::vector<ReturnDocument>& documents);
/// Posts the bills' charges to their own accounts.
void poth_info(const Run& run);
/// Posts the labour bills of job cards.
void job_card(const Run& run);
/// Posts the tax of reverse-charge entries, which name no branch: only a trial balance of all branches
/// takes them.
void chk_rev_charge(const Run& run);
/// Sets the closing debit of each stock account to the closing stock that is noted on it.
void chk_stk_ac(TrialBalance& trb);

} // namespace posting
