#pragma once

#include <QString>

#include <vector>

namespace db {
class Connection;
}

namespace lookups {

/// A branch of the firm.
struct Branch {
    int br_code = 0;
    QString br_name;
};

/// The branches, by name.
std::vector<Branch> branches(db::Connection& db);

} // namespace lookups
