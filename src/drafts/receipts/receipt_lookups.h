#pragma once

#include "core/choice.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace db {
class Connection;
}

namespace drafts {

/// The salesmen a receipt may name, by name; hidden ones left out.
std::vector<Choice> receipt_salesmen(db::Connection& db);

/// The areas by name, which narrow the receipt's party list.
std::vector<Choice> receipt_areas(db::Connection& db);

/// The banks that earlier receipts name, each once, in order: what the bank box completes from.
QStringList known_receipt_banks(db::Connection& db);

/// The party's first address line and its city, joined by a comma; either left out when blank.
QString party_address_line(db::Connection& db, int party);

/// The instrument number of the party's earliest draft that has one; empty when none has.
QString earliest_instrument(db::Connection& db, int party);

/// The area of a party; 0 when it names none or is not stored.
int party_area(db::Connection& db, int party);

} // namespace drafts
