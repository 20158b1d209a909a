/*
 * Makes the master and company databases and tells finished ones from those whose making was cut
 * off. A new database gets a marker table first and loses it only when its contents are complete;
 * the test for existence and the tidying up rest on that marker. A row of 1 in the marker counts
 * as finished too, so that a transaction can finish a database by its own commit. create_company
 * joins the steps and lists the company in the master database last.
 */
#include "db/schema.h"

#include "db/script.h"
#include "db/transaction.h"
#include "db/upgrade.h"

namespace db {

namespace {

/// A database holds this table until it is complete, so that one whose making was cut off is known.
const std::string unfinished_mark = "unfinished";

/// Creates a database and has `fill` fill it; when that fails the database is dropped again.
void create_database(const Endpoint& server, const QString& name,
                     const std::function<void(Connection&)>& fill) {
    // This connection names no database, since `name` does not exist yet. It outlives the inner
    // one, which is closed before the handler drops the database.
    Connection admin(server);
    // This stands outside the try on purpose: when the name is taken, the statement fails here and
    // the database that already bears it is not dropped.
    admin.exec("CREATE DATABASE " + quoted_name(name) + " CHARACTER SET utf8mb4 COLLATE utf8mb4_general_ci");
    try {
        Connection db(server, name);
        fill(db);
    } catch (...) {
        try {
            admin.exec("DROP DATABASE IF EXISTS " + quoted_name(name));
        } catch (const Error&) {
            // The failure that led here is the one to tell; the database stays marked unfinished.
        }
        // The inner handler has ended by now, so this passes on the first failure and not that of
        // the drop.
        throw;
    }
}

// The same columns go into the company's own compinfo and the master's, so both tables must have
// them. The two running dates start at the year's first date: for a year from 1 April, finyr,
// currdate and lastdate all hold 1 April.
Assignments identity_of(const NewCompany& company) {
    return {{"ccode", company.ccode},       {"cname", company.name},     {"prn_cname", company.name},
            {"finyr", company.year.from},   {"finyr1", company.year.to}, {"currdate", company.year.from},
            {"lastdate", company.year.from}};
}

} // namespace

// The second query names the mark table itself and would fail without it, so it runs only when the
// first has found the table. No table gives false, a table without a row of 1 gives true, and one
// with such a row gives false.
bool is_unfinished(const Endpoint& server, const QString& name) {
    Connection admin(server);
    // A mark that holds a row was taken off by a commit whose run ended well, before the table could go.
    return admin.exists("SELECT 1 FROM information_schema.tables WHERE table_schema = ? AND table_name = '" +
                            unfinished_mark + "'",
                        {name}) &&
           !admin.exists("SELECT 1 FROM " + quoted_name(name) + "." + unfinished_mark + " WHERE mark = 1");
}

void drop_database(const Endpoint& server, const QString& name) {
    Connection(server).exec("DROP DATABASE IF EXISTS " + quoted_name(name));
}

QStringList drop_unfinished_databases(const Endpoint& server, const QString& base_name) {
    Connection admin(server);
    QStringList dropped;
    for (const QString& name : admin.all<QString>("SELECT table_schema FROM information_schema.tables "
                                                  "WHERE table_name = '" +
                                                      unfinished_mark + "' AND table_schema LIKE ?",
                                                  {like_literal(base_name) + '%'})) {
        const std::string database = quoted_name(name);
        // The run was committed and only the removal of its mark is left to do, so the database
        // itself stays.
        if (admin.exists("SELECT 1 FROM " + database + "." + unfinished_mark + " WHERE mark = 1")) {
            admin.exec("DROP TABLE IF EXISTS " + database + "." + unfinished_mark);
            continue;
        }
        // Another connection that has this database as its current one is taken as a run still at
        // work. The database is then left for a later call.
        if (admin.exists("SELECT 1 FROM information_schema.processlist WHERE id <> CONNECTION_ID() AND "
                         "LOWER(db) = LOWER(?)",
                         {name}))
            continue;
        admin.exec("DROP DATABASE IF EXISTS " + database);
        dropped << name;
    }
    return dropped;
}

QString company_database(const QString& base_name, int ccode) { return base_name + QString::number(ccode); }

bool database_exists(const Endpoint& server, const QString& name) {
    return Connection(server).exists(
               "SELECT 1 FROM information_schema.schemata WHERE LOWER(schema_name) = LOWER(?)", {name}) &&
           !is_unfinished(server, name);
}

void create_master(const Endpoint& server, const QString& base_name) {
    // A leftover is dropped first because CREATE DATABASE refuses a name in use. A finished master
    // is left alone, and the creation below then throws.
    if (is_unfinished(server, base_name))
        Connection(server).exec("DROP DATABASE " + quoted_name(base_name));
    create_database(server, base_name, [](Connection& master) {
        // The mark is the first table made, so a run cut off at any later step leaves it behind.
        master.exec("CREATE TABLE " + unfinished_mark + " (mark INT)");
        run_scripts(master, ":/schema/master");
        run_scripts(master, ":/schema/master_seed");
        // The scripts already build the newest structure, so its version is recorded without any
        // upgrade step.
        record_version(master, newest_version(Structure::master));
        master.exec("DROP TABLE " + unfinished_mark);
    });
}

void make_company_database(const Endpoint& server, const QString& name) {
    if (is_unfinished(server, name))
        drop_database(server, name);
    create_database(server, name, [](Connection& db) {
        // The row that finish_database_in writes must vanish with a rollback, so the mark needs an
        // engine with transactions. The mark is still there when this function returns; the caller
        // takes it off.
        db.exec("CREATE TABLE " + unfinished_mark + " (mark INT) ENGINE=InnoDB");
        run_scripts(db, ":/schema/company");
        record_version(db, newest_version(Structure::company));
    });
}

void make_marked_database(const Endpoint& server, const QString& name) {
    if (is_unfinished(server, name))
        drop_database(server, name);
    create_database(server, name,
                    [](Connection& db) { db.exec("CREATE TABLE " + unfinished_mark + " (mark INT)"); });
}

void seed_company(Connection& db, const NewCompany& company) {
    // The seed rows and the company's identity take effect together at commit(); an exception
    // before that leaves them uncommitted.
    Transaction seeding(db);
    run_scripts(db, ":/schema/company_seed");
    const Assignments identity = identity_of(company);
    // A compinfo row from the seed scripts is overwritten with this company's identity; when the
    // update reports no row, one is inserted.
    if (db.update("compinfo", identity, "TRUE") == 0)
        db.insert("compinfo", identity);
    for (const char* table : {"ac_dbf", "ask_field"})
        db.update(table, {{"ccode", company.ccode}}, "TRUE");
    seeding.commit();
}

// MySQL commits a running transaction at a DROP TABLE, so call this only after the run's own
// commit. Calling it twice does no harm.
void finish_database(Connection& db) { db.exec("DROP TABLE IF EXISTS " + unfinished_mark); }

// An INSERT, unlike a DROP TABLE, belongs to the open transaction, so a rollback leaves the
// database unfinished.
void finish_database_in(Connection& db, const QString& name) {
    db.exec("INSERT INTO " + quoted_name(name) + "." + unfinished_mark + " (mark) VALUES (1)");
}

void create_company(const Endpoint& server, const QString& base_name, const NewCompany& company,
                    const std::function<void(Connection&)>& equip) {
    const QString name = company_database(base_name, company.ccode);
    // This cleans up after itself and stands outside the try: if it refuses a complete database of
    // that name, the handler below must not drop it.
    make_company_database(server, name);
    try {
        Connection db(server, name);
        seed_company(db, company);
        // An empty std::function throws when it is called, and the default argument is one.
        if (equip)
            equip(db);
        // The mark goes before the company is listed, so that the master's new row does not name a
        // database that counts as absent.
        finish_database(db);

        Assignments identity = identity_of(company);
        identity.push_back({"current", true});
        // The master database may have been made by an earlier version, and must know every column named.
        Connection master(server, base_name);
        upgrade(master, Structure::master);
        master.insert("compinfo", identity);
    } catch (...) {
        try {
            drop_database(server, name);
        } catch (const Error&) {
            // The failure that led here is the one to tell.
        }
        throw;
    }
}

// The first statement to fail ends the run, with the earlier ones already carried out. MySQL
// cannot roll back a CREATE TABLE, which is why the functions that make a database drop the whole
// of it on failure.
void run_scripts(Connection& db, const QString& folder) {
    for (const std::string& statement : statements_in(folder))
        db.exec(statement);
}

} // namespace db
