/*
 * Reads and writes the rows of bil_form with an empty for_name, each of which ties a kind's code
 * and a place to the format named in its descr. Both directions load these rows once, in key
 * order, and pair them with steps through matches. The save sends its updates and inserts in one
 * transaction, so that a failure cannot leave old and new choices mixed.
 */
#include "billprint/designer/assignments.h"

#include "billprint/format/document_kinds.h"
#include "billprint/format/format.h"
#include "db/bulk_update.h"
#include "db/connection.h"
#include "db/transaction.h"

#include <algorithm>

namespace billprint::designer {

namespace {

/// A stored assignment row.
struct Assignment {
    int fld_id = 0;
    QString fld_name;
    int prn_order = 0;
    QString descr;
};
DB_ROW(Assignment, fld_id, fld_name, prn_order, descr)

using format::AssignmentRule;

/// Whether a stored row is one that a step of this rule matches.
bool matches(const Assignment& row, const format::AssignmentStep& step) {
    if (row.fld_name.trimmed().toUpper() != step.code)
        return false;
    // The rule alone decides which prn_order passes; step.order is not looked at. A row of order 0
    // counts as a first format under A and D, but not under B.
    switch (step.rule) {
    case AssignmentRule::A:
    case AssignmentRule::D: return row.prn_order <= 1;
    case AssignmentRule::B: return row.prn_order == 1;
    case AssignmentRule::C: return row.prn_order == 2;
    case AssignmentRule::E: return true;
    }
    return false;
}

std::vector<Assignment> stored_assignments(db::Connection& db) {
    return db.all<Assignment>("SELECT fld_id, fld_name, prn_order, descr FROM bil_form WHERE for_name = '' "
                              "ORDER BY fld_id");
}

} // namespace

AssignmentChoices read_assignments(db::Connection& db) {
    AssignmentChoices choices;
    db.each<QString>("SELECT for_name FROM bil_form WHERE TRIM(for_name) <> '' ORDER BY for_name, fld_id", {},
                     [&](const QString& name) {
                         const QString trimmed = name.trimmed();
                         // The rows come sorted by name, so comparing with the last name kept is
                         // enough to list each format once.
                         if (choices.formats.empty() || !format::same_name(choices.formats.back(), trimmed))
                             choices.formats.push_back(trimmed);
                     });
    const std::vector<Assignment> rows = stored_assignments(db);
    for (const format::DocumentKind& kind : format::document_kinds())
        for (const int order : {1, 2}) {
            if (order == 2 && !kind.second_list)
                continue;
            const format::AssignmentStep step{kind.code, order,
                                              QString(kind.code) == "PURCHASE" ? AssignmentRule::E
                                              : order == 1                     ? AssignmentRule::A
                                                                               : AssignmentRule::C};
            // Where several rows match, the one with the lowest fld_id is shown, as the rows are
            // in key order.
            const auto found = std::find_if(rows.begin(), rows.end(),
                                            [&](const Assignment& row) { return matches(row, step); });
            choices.assigned[{kind.code, order}] = found == rows.end() ? QString() : found->descr.trimmed();
        }
    return choices;
}

void save_assignments(db::Connection& db, const std::map<AssignmentSlot, QString>& chosen) {
    db::Transaction transaction(db);
    const std::vector<Assignment> rows = stored_assignments(db);
    db::BulkUpdate updates(db, "bil_form", {"fld_id", "descr"});
    std::vector<std::pair<const format::AssignmentStep*, QString>> inserts;
    for (const format::AssignmentStep& step : format::assignment_steps()) {
        const auto choice = chosen.find({step.code, step.order});
        // A slot missing from the map is saved as an empty name, which clears its assignment, so a
        // caller must pass every slot it wants kept.
        const QString name = choice == chosen.end() ? QString() : choice->second.trimmed();
        bool found = false;
        for (const Assignment& row : rows)
            if (matches(row, step)) {
                found = true;
                // Every matching row gets the name, not just the first, which is the one that
                // read_assignments shows.
                updates.add({row.fld_id, name});
            }
        // A kind of sale that has no first format yet gets one as the other kinds do.
        if (!found)
            inserts.emplace_back(&step, name);
    }
    updates.finish();
    if (!inserts.empty()) {
        std::string sql = "INSERT INTO bil_form (fld_name, prn_order, descr) VALUES ";
        db::Values values;
        for (const auto& [step, name] : inserts) {
            // The first row adds no comma: two inserts give "(?, ?, ?), (?, ?, ?)".
            sql += values.empty() ? "(?, ?, ?)" : ", (?, ?, ?)";
            values.insert(values.end(), {QString(step->code), step->order, name});
        }
        db.exec(sql, values);
    }
    transaction.commit();
}

} // namespace billprint::designer
