#pragma once

// Nothing is posted to a journal: a ledger is derived from the documents whenever it is wanted. A build reads
// one snapshot and changes nothing. A failed read throws, so there is never a ledger with rows missing.

#include "ledger/ledger.h"
#include "session/progress.h"
#include "session/year.h"

#include <array>
#include <span>

class Session;

namespace ledger {

/// Which documents a ledger takes.
enum class View : char {
    All = ' ',      ///< those of the books' side
    Unbilled = 'K', ///< those that have no copy on side B
    Billed = 'P',   ///< those of side B
};

/// The choices that hold for every account of a build.
struct Options {
    int branch = 0; ///< 0 for all
    int series = 0; ///< bill series; 0 for all
    View show_ledger_of = View::All;
    bool is_brs = false; ///< bank reconciliation: cheques count on the day that they clear
    /// The books of the years before, the year before first, whose cheques that had not cleared by this
    /// year's first day a bank reconciliation takes: they stand in its opening and on the days on which they
    /// clear. None for none.
    std::vector<db::Connection*> years_before{};
};

/// The ledgers of one tax, or of all GST, over all rates.
enum class GstLedger { SgstInput, SgstOutput, CgstInput, CgstOutput, IgstInput, IgstOutput, All };

/// The names of those ledgers, in their order.
inline constexpr std::array gst_ledger_names{"SGST INPUT A/C",  "SGST OUTPUT A/C", "CGST INPUT A/C",
                                             "CGST OUTPUT A/C", "IGST INPUT A/C",  "IGST OUTPUT A/C",
                                             "GST A/C"};

/// The ledger of one account, or the joint ledger of several. The codes are those of `year`; one that is
/// given twice counts once.
Ledger build_ledger(const Year& year, const std::vector<int>& accounts, const Options& options = {},
                    const Progress& progress = {});

/// A combined GST ledger.
Ledger build_ledger(const Year& year, GstLedger which, const Options& options = {},
                    const Progress& progress = {});

/// Builds a ledger for each of the accounts in turn, from one reading of the documents, and hands it over
/// with its place in `accounts`. All is read before the first is handed over.
void each_ledger(const Year& year, const std::vector<int>& accounts, const Options& options,
                 const std::function<void(std::size_t place, Ledger& ledger)>& visit,
                 const Progress& progress = {});

/// The codes that accounts of the open year have in the year of company code `ccode`, in the same order.
/// Throws when a year in between cannot be reached.
std::vector<int> codes_in_year(const Session& session, std::vector<int> accounts, int ccode);

/// Shows what a build found amiss: opening bills that do not add up, and documents without an account.
void show_warnings(const Session& session, const Year& year, const Ledger& ledger);

} // namespace ledger
