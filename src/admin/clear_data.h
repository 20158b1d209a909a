#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace db {
class Connection;
}

namespace admin {

/// A table of a company's database that may be emptied.
struct ClearableTable {
    int fid = 0; ///< its place in the server's list of tables, counting those that are not offered
    QString name;
    bool ticked = false;

    bool operator==(const ClearableTable&) const = default;
};

/// The tables of a company's database in the server's order, less the company's identity and settings;
/// all ticked but the accounts, users and places.
std::vector<ClearableTable> clearable_tables(db::Connection& db);

/// Deletes every row of the tables, whose delete triggers act as on any delete, in one transaction. When the
/// server refuses one, nothing is deleted and the failure names the table.
void clear_tables(db::Connection& db, const QStringList& tables);

} // namespace admin
