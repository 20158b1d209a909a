#pragma once

#include "core/dates.h"
#include "db/endpoint.h"

#include <QStringList>

#include <functional>

namespace db {

class Connection;

/// What a new company starts with; everything else comes from the seed rows.
struct NewCompany {
    int ccode = 1;
    QString name;
    Period year;
};

/// The database of a company and year: the base name followed by the company's code.
QString company_database(const QString& base_name, int ccode);

/// Whether the server has a database of this name, in any letter case.
bool database_exists(const Endpoint& server, const QString& name);

/// Creates the master database, which bears the base name, at the newest version of its structure. A failure
/// leaves no database behind.
void create_master(const Endpoint& server, const QString& base_name);

/// Creates an empty company's database with its seed rows, at the newest version of its structure, has
/// `equip` give it what the schema files do not (the triggers and secondary indexes of `dbupkeep`), and only
/// then lists it in the master database, which it brings up to date first. A failure leaves neither behind.
void create_company(const Endpoint& server, const QString& base_name, const NewCompany& company,
                    const std::function<void(Connection&)>& equip = {});

/// Makes a company's database from the schema files, at the newest version of its structure and without seed
/// rows, for a run that fills it. The database bears the unfinished mark until `finish_database`, so that one
/// left by a run that was cut off counts as absent; such a one is dropped here before its name is used again.
/// A database of that name that is complete is refused. A failure leaves no database behind.
void make_company_database(const Endpoint& server, const QString& name);

/// Makes an empty database that bears the unfinished mark, for a run that gives it its own tables, as a copy
/// of another database does; one left marked by a run that was cut off is dropped first.
void make_marked_database(const Endpoint& server, const QString& name);

/// Gives a company's database, just made, its seed rows and the company's code, name and year.
void seed_company(Connection& db, const NewCompany& company);

/// Takes the unfinished mark off a database whose run has ended well.
void finish_database(Connection& db);

/// Marks the database `name`, made by `make_company_database`, as complete within the transaction of `db`,
/// which may be a connection to another database of the server: the commit that ends the run finishes it
/// together with what else that transaction writes. `finish_database` then takes the mark away.
void finish_database_in(Connection& db, const QString& name);

/// Whether a database bears the unfinished mark.
bool is_unfinished(const Endpoint& server, const QString& name);

/// Drops a database if it exists.
void drop_database(const Endpoint& server, const QString& name);

/// Tidies up after runs that were cut off, as a killed program or server leaves them: of the databases whose
/// names begin with `base_name`, one whose run ended well loses its mark, and one left unfinished is dropped
/// unless a connection still works in it, as another copy's run does. Gives the names of those dropped.
QStringList drop_unfinished_databases(const Endpoint& server, const QString& base_name);

/// Runs the SQL files of a resource folder, such as ":/schema/company", in the order of their names.
void run_scripts(Connection& db, const QString& folder);

} // namespace db
