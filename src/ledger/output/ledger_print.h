#pragma once

#include "ledger/ledger.h"
#include "ledger/output/print_options.h"
#include "platform/printout.h"

struct YearSettings;

namespace ledger {

/// Prints ledgers one after the other, and numbers their pages through.
class LedgerPrint {
public:
    LedgerPrint(platform::Printout& out, const YearSettings& company, const PrintOptions& options);

    /// One account's headings, rows and closing balance.
    void prn_ledger(const Ledger& ledger, const PrintedAccount& account);
    /// The ledger's headings over its opening balance and its months, or half months.
    void prn_summary(const Ledger& ledger, DispType months, const PrintedAccount& account);

private:
    platform::Printout& out_;
    PrintOptions options_;
    int top_margin_;
    int last_page_;
    bool is_first_account_ = true;
};

} // namespace ledger
