#pragma once

#include <span>

namespace db {
class Connection;
}

namespace masters {

/// A column of the documents that holds the code of a master.
struct Reference {
    const char* table;
    const char* column;
};

/// Whether any of the columns holds the code.
bool is_referred_to(db::Connection& db, std::span<const Reference> references, int code);

/// Makes every row that names `source` name `target`: all of them, or after a failure none.
void merge_references(db::Connection& db, std::span<const Reference> references, int source, int target);

} // namespace masters
