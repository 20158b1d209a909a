#pragma once

#include "ledger/ledger.h"

#include <span>

namespace ledger {

/// A line of a printed ledger or letter.
struct PrintRow {
    QDate date{};         ///< none on the opening row
    QString particular{}; ///< of a posting or the opening row
    QString remark{};     ///< the text of a continuation row; empty on every other
    Decimal db_amt{};
    Decimal cr_amt{};
    std::optional<Decimal> balance{}; ///< debit positive
    bool show_date = false;           ///< a posting
    int malong = 0;                   ///< the lines of a posting: its own and those of its items
    bool in_register = false;         ///< a continuation row of a register kept beside the account

    bool is_continuation() const { return !remark.isEmpty(); }
    /// How many of those lines a page break must not part.
    int lines_kept_together() const { return std::min(malong, 3); }
};

/// What is printed of one ledger.
struct PrintCopy {
    /// The year's opening balance, debit positive. It is zero when the print has a first day: the balance
    /// before that day is then the first of the rows.
    Decimal opening{};
    std::vector<PrintRow> rows{};

    /// The rows, a day at a time.
    std::vector<std::span<const PrintRow>> days() const;
};

/// The days that a print of `range` spans, the year's where it names none. Without a last day it runs on to
/// the ledger's last row where that stands later, as a reconciliation's cheques cleared after the year do.
Period printed_period(const Ledger& ledger, const Period& range);

/// The rows of `range`, of which either day may be null; a bill's items and charges only `with_items`.
PrintCopy prepare_print(const Ledger& ledger, const Period& range, bool with_items);

} // namespace ledger
