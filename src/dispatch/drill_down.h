#pragma once

#include "session/command.h"
#include "session/document_key.h"

class Session;

namespace dispatch {

/// Opens the document behind a report's row in its entry screen.
///
/// `key` is the kind's letter and the document's number: P purchase, S sale, R or C return or note, D payment
/// or receipt, V voucher line; the number may have blanks before it and is read to its last digit. `year` is
/// the connection of the year that holds it; null for the open year. Another letter, or a document that is
/// not there, opens nothing.
void switch_prog(Session& session, const QString& key, const QString& called_by,
                 db::Connection* year = nullptr);
void switch_prog(Session& session, const DocumentKey& key, const QString& called_by,
                 db::Connection* year = nullptr);

} // namespace dispatch
