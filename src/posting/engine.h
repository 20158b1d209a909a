#pragma once

#include "posting/scope.h"
#include "posting/trial_balance.h"
#include "session/progress.h"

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
    bool closing_stock = false; ///< stock accounts close at the value that is noted on them
};

/// Computes the finished trial balance from one snapshot of the documents, or from inside the caller's
/// transaction. It changes nothing on the server. A failed read throws, with the code of its step.
TrialBalance compute_trial_balance(const Year& year, const Scope& scope, const Take& take = {},
                                   const Progress& progress = {});

/// Something to tell the user about a document whose amount reaches no account.
struct Warning {
    enum class Level { Information, Exclamation };

    Level level = Level::Information;
    QString text;
};

/// The first voucher line of the year so far that has no account, and every payment or receipt with an
/// account that does not exist. Whoever shows figures of the engine shows these, titled "Attention".
std::vector<Warning> account_warnings(const Year& year, const Scope& scope);

} // namespace posting
