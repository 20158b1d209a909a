#pragma once

#include "dues/outstanding/outstanding.h"

namespace outstanding {

/// A reminder of the outstanding to one mobile number (TSMS).
struct SmsLine {
    QString mobile;  ///< 11 characters at most
    QString message; ///< 160 characters at most
    bool sent = false;
};

/// The reminders of the rows that the grid shows: for one party, the sum of its dues; for several, each
/// party's total, so a list whose total rows are filtered out reminds nobody. `text` is the company's
/// reminder text.
std::vector<SmsLine> sms_list(db::Connection& db, const std::vector<OutstandingRow>& all,
                              const std::vector<OutstandingRow>& shown, const QString& text);

} // namespace outstanding
