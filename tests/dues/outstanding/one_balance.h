#pragma once

#include "support/test_company.h"

#include <string>
#include <vector>

namespace outstanding {

/// Every disagreement between the reports of an account in the year, each on a line of its own: of all
/// branches together, and of each branch that `branches` names.
std::string report_disagreements(const Year& year, std::vector<int> branches = {});

/// Holds the company's running totals to its documents and to their correction, and then every report of
/// an account to every other, on several days and periods of the year.
void expect_the_reports_to_agree(TestCompany& company);

} // namespace outstanding
