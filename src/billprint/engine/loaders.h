#pragma once

#include "billprint/engine/document.h"
#include "session/year.h"

namespace billprint {

/// Reads a document of `kind` by its key on the year's side, its lines in the order of their keys with their
/// items' names. A key that names no document throws a Failure.
Document load_document(const Year& year, Kind kind, int key, const QString& number = {});

/// The document code whose formats print a sale bill.
QString sale_code(const rows::COrder& header);

/// The document code of a return or note, by whose side it is, whether it is breakage, and its credit note.
QString return_code(const rows::Return1& header);

/// The document code of any other kind.
QString document_code(Kind kind);

/// The kind in which a return prints: breakage notes apart from returns.
Kind return_kind(const rows::Return1& header);

} // namespace billprint
