#pragma once

#include "billprint/engine/document.h"
#include "core/dates.h"
#include "session/year.h"

namespace billprint {

/// The kinds of document that can be chosen for printing, each with its caption.
struct Printable {
    QString caption;
    Kind kind;
    char variety = ' '; ///< the return's letter (`SALEPUR`), or 'V' for the sales of vehicles
};

/// Every kind that a user can print from the list, in the order offered.
const std::vector<Printable>& printables();

/// A document offered for printing.
struct Listed {
    int doc_key = 0;
    QDate date;
    QString number;
    QString party;
    Decimal amount;
    bool ticked = false;
};

/// The documents of a kind between two dates, sales and purchases on the year's side, by date and key.
std::vector<Listed> documents_of(const Year& year, const Printable& printable, Period period);

} // namespace billprint
