#pragma once

#include "core/dates.h"
#include "db/connection.h"

#include <QStringList>

/// The copy of a period's purchases, sales and returns into the tagged company.
namespace transfer {

/// A line for each party, ledger and item that the copy would have to write by a tag that it lacks, one
/// for each time it is met: the sales first, then the purchases, then the returns, each document with its
/// party, its ledgers and then its items. A code that names no ledger or item, as those of cash sales and
/// of a note's lines by tax rate, is copied as it stands.
QStringList untagged_for_export(db::Connection& company, const Period& period);

/// What the copy wrote.
struct Exported {
    int purchases = 0;
    int sales = 0;
    int returns = 0;
};

/// Copies the documents of the period (purchases by their receipt date) into the tagged company, in one
/// transaction there. The caller has checked the tags; a failure throws and writes nothing. A period that
/// does not lie within the tagged company's year is refused so, with `outside_the_year`.
Exported export_documents(db::Connection& company, db::Connection& tagged, const Period& period);

} // namespace transfer
