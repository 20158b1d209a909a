#pragma once

#include "ledger/output/print_options.h"
#include "platform/printout.h"

namespace ledger {

/// The headings of one account's pages.
struct Headings {
    const PrintOptions& options;
    const PrintedAccount& account;
    Period year;   ///< the financial year, which the year line names
    Period period; ///< the days that the period line names
    int top_margin = 0;
    bool with_firm = true; ///< the firm and the year stand above the title
    bool numbered = true;  ///< the first page has not shown its number yet

    /// Above the account's first rows.
    void prn1head(platform::Printout& out) const;
    /// On every further page.
    void prn1a_head(platform::Printout& out) const;
    /// The captions of the columns, between two rules.
    void each1pageprn(platform::Printout& out) const;
    /// The code that sets a text printer to the pitch of the rows.
    platform::Code xprn_code(const platform::Printout& out) const;
};

} // namespace ledger
