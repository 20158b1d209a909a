#pragma once

#include "core/failure.h"
#include "db/connection.h"
#include "session/changes.h"

#include <map>

namespace masters {

/// Where a small master keeps its records. A record is known by its code, the table's own key; 0 stands for
/// one that is not saved yet.
struct MasterTable {
    MasterList list; ///< what the open windows are told after a save or delete
    std::string table;
    std::string key;
    std::string name;                   ///< the column of the record's name
    std::string counted = "TRUE";       ///< the rows that the serial counts
    std::string listed;                 ///< the query of the list form: code, name and detail
    std::string parents = {};           ///< the same for the parent list, if records nest
    std::vector<std::string> uses = {}; ///< queries on a code; a row from any of them forbids the delete
};

/// A line of a small master's list.
struct ListedRecord {
    int code = 0;
    QString name;
    QString detail;
};

/// A record cannot be saved as it stands. Nothing was written.
class RefusedRecord : public Failure {
public:
    using Failure::Failure;
};

/// What the user is told of a record that was there when it was listed.
inline constexpr char record_is_gone[] = "This entry has been deleted by another user.";

/// Another user has deleted the record. Nothing was written.
class RecordIsGone : public Failure {
public:
    RecordIsGone() : Failure(record_is_gone) {}
};

/// The number of records, from which the serial of the next one follows.
int count_records(db::Connection& db, const MasterTable& master);
/// The rows of a query for code, name and detail, by name.
std::vector<ListedRecord> read_list(db::Connection& db, const std::string& query);

/// Whether any row of the table but the record's own holds that text in the column.
bool is_taken(db::Connection& db, const MasterTable& master, const std::string& column, const QString& text,
              int own_code);
/// A stored record's row. Throws when another user has deleted it.
template <class Row>
Row read_record(db::Connection& db, const MasterTable& master, const std::string& columns, int code) {
    if (auto row = db.first<Row>(
            "SELECT " + columns + " FROM " + master.table + " WHERE " + master.key + " = ?", {code}))
        return *row;
    throw RecordIsGone();
}
/// Inserts a record when the code is 0, or else updates it; gives its code. Throws when it is gone.
int write_record(db::Connection& db, const MasterTable& master, int code, const db::Assignments& columns);

/// Whether anything forbids deleting the record.
bool is_in_use(db::Connection& db, const MasterTable& master, int code);
/// Deletes a record. Throws when it has come into use since the user was asked.
void delete_record(db::Connection& db, const MasterTable& master, int code);

/// The parent of each record; 0 for none.
using ParentCodes = std::map<int, int>;

/// Reads them from a table whose column `under` holds the parent's key. Inside a transaction, `locked` makes
/// the other users' saves wait for it, so that two of them cannot close a loop between them.
ParentCodes read_parents(db::Connection& db, const MasterTable& master, bool locked = false);
/// Refuses a parent that is gone, is the record itself or lies beneath it.
void check_parent(const ParentCodes& parents, int code, int parent);

} // namespace masters
