#pragma once

#include "db/connection.h"
#include "posting/job_cards.h"
#include "session/codes.h"
#include "session/year.h"

#include <QDate>

#include <optional>

namespace billprint {

/// What a party owes by its opening balance and all its documents of side A: what puts it in debit less what
/// puts it in credit, and 0 when that is negative. The cash parties of sales and the cash accounts owe
/// nothing. `until` limits the sales and job cards alone (one on the year's last day takes those dated
/// after it too); every other document counts whatever its date.
Decimal party_dues(const Year& year, int ledcode, std::optional<QDate> until = std::nullopt);

/// A return or note of a party: the side on which it stands in the party's account, and what it stands for
/// there, as the party's ledger and the trial balance take it (a return from a customer by the lines that it
/// settles, or its stated amount when it has none; a note by its lines with their taxes, or its amount when
/// it has none, with its add/less and TCS).
struct PartyReturn {
    QDate date;
    QDate posted; ///< the day it reaches the accounts: a return credited by a note on that note's day
    DrCr side = DrCr::Dr;
    Decimal amount;
    /// Posted before the year, it counts in the openings all the same: goods taken back beside a sale bill,
    /// which the carry never brings, or a return that it did not copy. Any other is one that the carry
    /// brought over to be settled here.
    bool counted_before_the_year = false;

    /// A copy that the carry brought over from the year before, whose party's opening balance holds it.
    bool carried(QDate year_start) const {
        return posted.isValid() && posted < year_start && !counted_before_the_year;
    }
};

/// The party's live returns and notes of side A that reach its account, by date.
std::vector<PartyReturn> party_returns(const Year& year, int ledcode);

/// The live notes of side A of other parties raised against the party (from a company or to a party), by
/// date, as its ledger takes them: at their value before taxes, add/less and TCS, on the side opposite their
/// own party's.
std::vector<PartyReturn> notes_raised_against(const Year& year, int ledcode);

/// The job cards billed to a party and delivered, with their lines, by day of delivery.
std::vector<posting::JobCard> party_job_cards(db::Connection& db, int ledcode);

} // namespace billprint
