#include "db/upgrade_steps.h"

namespace db {

// A step that needs a loop, a condition on what the database holds or arithmetic that the server would get
// wrong is written here, as a function of a Connection, and listed in the table of its structure with its
// number and a name in the manner of the SQL files. Every SQL step so far stands alone.

std::vector<UpgradeStep> code_steps(Structure structure) {
    switch (structure) {
    case Structure::company: return {};
    case Structure::master: return {};
    }
    return {};
}

} // namespace db
