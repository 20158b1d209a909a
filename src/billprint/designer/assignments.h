#pragma once

#include <QString>

#include <map>
#include <utility>
#include <vector>

namespace db {
class Connection;
}

/// Which formats print each kind of document: a first and a second format for each code.
namespace billprint::designer {

/// A kind's code and the place of its format, 1 or 2.
using AssignmentSlot = std::pair<QString, int>;

/// What the assignment window offers and shows.
struct AssignmentChoices {
    std::vector<QString> formats;               ///< every saved format's name, in name order
    std::map<AssignmentSlot, QString> assigned; ///< the stored name of each slot; empty for none
};

/// Reads the formats and the stored assignments of every kind in two queries.
AssignmentChoices read_assignments(db::Connection& db);

/// Writes the choice of every slot by the rules of its step, in one transaction.
void save_assignments(db::Connection& db, const std::map<AssignmentSlot, QString>& chosen);

} // namespace billprint::designer
