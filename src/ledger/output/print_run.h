#pragma once

#include "ledger/output/account_details.h"
#include "ledger/output/ledger_print.h"
#include "ledger/shown.h"

namespace ledger {

/// How a print names the ledger on the screen. A joint or combined ledger has no address.
PrintedAccount printed_account(db::Connection& open_year, const Shown& shown);

/// The days to which the screen is narrowed; none in the month view, or while every date is listed.
Period shown_range(const Shown& shown);

/// Makes these two ticks of a print the company's defaults.
void keep_print_ticks(db::Connection& db, bool firm_name, bool with_narration);

/// One print of ledgers or of letters, as its options say.
class PrintRun {
public:
    /// `company` is the open year's: it gives the firm and its margins, whichever year is printed.
    PrintRun(platform::Printout& out, const YearSettings& company, const PrintOptions& options);

    void print(const Ledger& ledger, const PrintedAccount& account);

    /// Builds and prints the ledger of each account that has rows, and gives their number. `codes` are those
    /// that the request's accounts have in `year`. `warn` sees every ledger, printed or not.
    int print_each(const Year& year, const Request& request, const std::vector<int>& codes,
                   const Progress& progress = {}, const std::function<void(const Ledger&)>& warn = {});

private:
    platform::Printout& out_;
    const YearSettings& company_;
    PrintOptions options_;
    std::optional<LedgerPrint> ledgers_; ///< none for letters
};

} // namespace ledger
