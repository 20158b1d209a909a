#pragma once

#include "posting/scope.h"
#include "posting/trial_balance.h"
#include "session/progress.h"

class Prompter;

namespace posting {

/// Which kinds of document a trial balance takes.
struct Take {
    bool vouchar = true;
    bool draft = true; ///< payments and receipts
    bool purchase = true;
    bool sale = true;
    bool returns = true; ///< and notes
    bool othinfo = true; ///< the charges of bills
    bool jcard = true;
    bool rev_charge = true;     ///< reverse-charge entries
    bool closing_stock = false; ///< stock accounts close at the value that is noted on them
};

/// Computes the finished trial balance from one snapshot of the documents, or from inside the caller's
/// transaction. It changes nothing on the server. A failed read throws, with the code of its step.
TrialBalance compute_trial_balance(const Year& year, const Scope& scope, const Take& take = {},
                                   const Progress& progress = {});

/// Warns of documents whose amount reaches no account: the first voucher line of the year so far that has
/// none, and every payment or receipt with one that does not exist. Whoever shows the engine's figures calls
/// it.
void warn_of_false_accounts(const Year& year, const Scope& scope, Prompter& prompter);

} // namespace posting
