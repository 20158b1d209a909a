#pragma once

#include "billprint/engine/document.h"
#include "session/year.h"

namespace billprint {

class BillValues;
struct PrintContext;

/// Where a document's header values are read from.
struct HeaderSources {
    const Year& year;
    db::Connection& master; ///< the users who entered the sales
    BillValues& values;     ///< the titles and the party's dues
};

/// Fills the header values of a document before its first copy: its numbers, dates, party, addresses,
/// dispatch and titles, as ready texts. A value that the kind does not fill is left empty.
void fill_header_values(PrintContext& context, const Document& document, const HeaderSources& sources);

/// Joins a city to an address line when both fit in 54 characters: ", " and the city.
bool join_city(QString& line, const QString& city);

/// A stored time of day on the twelve-hour clock: 13:05 is 1:05 PM, 09:30 is 09:30 AM.
QString twelve_hour(const QString& stored);

/// Whether a document is a GST one.
bool is_gst_document(const Document& document);

} // namespace billprint
