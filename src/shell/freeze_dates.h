#pragma once

#include <QDate>

class Session;

namespace shell {

/// The dates on or before which entries may no longer be made, changed or removed, as the company keeps them.
struct FreezeDates {
    QDate all;                  ///< every kind of entry
    QDate receipts;             ///< receipts from parties
    int receipts_back_days = 0; ///< days before the latest receipt that are frozen; 0 for none

    bool operator==(const FreezeDates&) const = default;
};

/// Those of the open company.
FreezeDates freeze_dates(const Session& session);

/// Stores them. While they are unchanged the server is not needed.
void save_freeze_dates(Session& session, const FreezeDates& dates);

} // namespace shell
