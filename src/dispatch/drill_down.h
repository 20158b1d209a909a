#pragma once

#include "session/command.h"

class Session;

namespace dispatch {

/// Opens the document behind a report's row in its entry screen.
///
/// `key` is the kind's letter and the document's number: P purchase, S sale, R or C return or note, D payment
/// or receipt, V voucher line. `year` is the connection of the year that holds it; null for the open year.
/// Another letter, or a document that is not there, opens nothing.
void switch_prog(Session& session, const QString& key, const QString& called_by,
                 db::Connection* year = nullptr);

} // namespace dispatch
