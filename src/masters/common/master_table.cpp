/*
 * Builds the SQL for the small masters from the names and queries kept in a MasterTable, so the
 * same functions serve them all. Those names are joined into the statement, while codes and texts
 * go in as parameters. Parents are read into a map first and checked against that map, without a
 * query for each step up the tree.
 */
#include "masters/common/master_table.h"

#include "core/tree.h"
#include "db/transaction.h"

#include <algorithm>

namespace masters {

DB_ROW(ListedRecord, code, name, detail)

namespace {

struct ParentLink {
    int code = 0;
    int under = 0;
};
DB_ROW(ParentLink, code, under)

} // namespace

int count_records(db::Connection& db, const MasterTable& master) {
    return db.value<int>("SELECT COUNT(*) FROM " + master.table + " WHERE " + master.counted);
}

std::vector<ListedRecord> read_list(db::Connection& db, const std::string& query) {
    return db.all<ListedRecord>(query + " ORDER BY name, code");
}

bool is_taken(db::Connection& db, const MasterTable& master, const std::string& column, const QString& text,
              int own_code) {
    // A new record passes 0, which no stored key equals, so no row is left out.
    return db.exists("SELECT 1 FROM " + master.table + " WHERE " + column + " = ? AND " + master.key +
                         " <> ?",
                     {text, own_code});
}

int write_record(db::Connection& db, const MasterTable& master, int code, const db::Assignments& columns) {
    if (code == 0)
        return db.insert(master.table, columns);
    // An update that reaches no row is taken to mean that the record was deleted.
    if (db.update(master.table, columns, master.key + " = ?", {code}) == 0)
        throw RecordIsGone();
    return code;
}

bool is_in_use(db::Connection& db, const MasterTable& master, int code) {
    return std::ranges::any_of(master.uses,
                               [&](const std::string& use) { return db.exists(use + " LIMIT 1", {code}); });
}

void delete_record(db::Connection& db, const MasterTable& master, int code) {
    db::Transaction transaction(db);
    // Asked again here, since a document may have taken up the code after the user agreed.
    if (is_in_use(db, master, code))
        throw Failure("Can't Be Deleted");
    db.exec("DELETE FROM " + master.table + " WHERE " + master.key + " = ?", {code});
    transaction.commit();
}

ParentCodes read_parents(db::Connection& db, const MasterTable& master, bool locked) {
    ParentCodes parents;
    db.each<ParentLink>("SELECT " + master.key + " AS code, under FROM " + master.table +
                            (locked ? " FOR UPDATE" : ""),
                        {}, [&](const ParentLink& link) { parents[link.code] = link.under; });
    return parents;
}

void check_parent(const ParentCodes& parents, int code, int parent) {
    // With parents {1: 0, 2: 1, 3: 2}, putting 1 under 3 is refused: the way up from 3 passes 2
    // and meets 1.
    if (parent != 0 && (!parents.contains(parent) || std::ranges::count(ancestry(parents, parent), code) > 0))
        throw RefusedRecord("Can't Save");
}

} // namespace masters
