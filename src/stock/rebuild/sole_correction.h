#pragma once

#include "db/connection.h"

#include <QStringList>

namespace stock {

/// A correction of running totals.
struct Correction {
    /// The tables whose posting triggers are lifted, and those whose changes are not journalled meanwhile.
    QStringList tables;
    QStringList unjournalled;
    /// Follows the reason of a failure that was rolled back.
    QString unchanged;
};

/// Runs `work` in one transaction, with the triggers lifted and other copies of the program kept out. The
/// triggers come back on every way out; only a killed program leaves them for `recover_corrections`.
void run_alone(db::Connection& db, const Correction& correction, const std::function<void()>& work);

} // namespace stock
