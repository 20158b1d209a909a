#pragma once

#include "support/test_company.h"

namespace outstanding {

/// Holds the company's running totals to its documents and to their correction, and then every report of
/// an account to every other, on several days and periods of the year.
void expect_the_reports_to_agree(TestCompany& company);

} // namespace outstanding
