#include "db/upgrade_steps.h"

#include <QFile>

namespace db {

// A step that needs a loop, a condition on what the database holds or arithmetic that the server would get
// wrong is written here, as a function of a Connection, and listed in the table of its structure with its
// number and a name in the manner of the SQL files.

namespace {

/// Runs a file of seed rows again. Each of its inserts leaves a row of the same key alone, so the file that
/// seeds a new company also brings its rows to an earlier one, and they are written once.
UpgradeStep seed_again(int number, const QString& name, const QString& seed_file) {
    return {number, name, [seed_file](Connection& db) {
                QFile file(":/schema/" + seed_file);
                if (!file.open(QIODevice::ReadOnly))
                    throw Error(0, seed_file + ": " + file.errorString());
                db.exec_script(file.readAll().toStdString());
            }};
}

} // namespace

std::vector<UpgradeStep> code_steps(Structure structure) {
    switch (structure) {
    case Structure::company:
        return {seed_again(3, "0003_bill_formats", "company_seed/70_bill_formats.sql"),
                seed_again(7, "0007_document_formats", "company_seed/71_document_formats.sql"),
                seed_again(8, "0008_predefined_formats", "company_seed/75_predefined_formats.sql")};
    case Structure::master: return {};
    }
    return {};
}

} // namespace db
