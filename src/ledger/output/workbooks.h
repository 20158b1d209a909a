#pragma once

#include "ledger/ledger.h"
#include "ledger/output/account_details.h"
#include "platform/workbook.h"

struct YearSettings;

namespace ledger {

/// The opening balance and every row of a ledger, titled with the account's name; a reconciliation's bears
/// the title of its window.
platform::Workbook ledger_workbook(const YearSettings& company, const Ledger& ledger, const QString& ledname,
                                   bool reconciliation = false);

/// The details of the accounts; with a `group_code` only of those that stand directly in that group.
platform::Workbook list_workbook(const YearSettings& company, std::vector<AccountDetails> accounts,
                                 const QString& group_code = {});

} // namespace ledger
