#pragma once

// The one-balance audit, for the suites of this folder that hold a kind of document to it.

#include "session/year.h"
#include "support/test_company.h"

#include <string>
#include <vector>

namespace outstanding::one_balance {

/// Every disagreement between the reports of the company's accounts, on a line of its own: of all branches
/// together, and of each branch that `branches` names.
std::string disagreements(const Year& year, std::vector<int> branches = {});

/// The running totals, the correction of the balances, the splits and every report agree with one another,
/// and so do the reports of each branch that `branches` names.
void expect_every_report_agrees(TestCompany& company, const std::vector<int>& branches = {});

/// What a party's open items come to in its outstanding as on a day (the year's last day where none is
/// given), with what stands on account beside them.
Decimal owed_on(const Year& year, int party, bool supplier, QDate as_on = {});

} // namespace outstanding::one_balance
