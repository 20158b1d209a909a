/*
 * Gathers the numbered steps of a structure from SQL resources and C++ code, and runs those that a
 * database has not had. The steps are merged, sorted and checked for gaps before any of them runs.
 * The recorded version is then read twice: once to return early, and again under a lock of the
 * server. It moves on after each step, so an interrupted upgrade resumes at the step that failed.
 */
#include "db/upgrade.h"

#include "db/upgrade_steps.h"

#include <QDir>
#include <QRegularExpression>

namespace db {

namespace {

QString folder_of(Structure structure) {
    return structure == Structure::company ? ":/schema/upgrades/company" : ":/schema/upgrades/master";
}

QByteArray contents_of(const QFileInfo& script) {
    QFile file(script.filePath());
    if (!file.open(QIODevice::ReadOnly))
        throw Error(0, file.errorString());
    return file.readAll();
}

std::vector<UpgradeStep> sql_steps(Structure structure) {
    static const QRegularExpression numbered("^(\\d+)_\\w+\\.sql$");
    std::vector<UpgradeStep> steps;
    for (const QFileInfo& script :
         QDir(folder_of(structure)).entryInfoList({"*.sql"}, QDir::Files, QDir::Name)) {
        const QRegularExpressionMatch match = numbered.match(script.fileName());
        if (!match.hasMatch())
            throw Error(0, "The upgrade step " + script.fileName() + " does not begin with its number");
        // The number is read as decimal, so "0002" gives 2. The script is read here, not when the
        // step runs, so an unreadable file throws before the database is touched.
        steps.push_back(
            {match.captured(1).toInt(), script.completeBaseName(),
             [script = contents_of(script).toStdString()](Connection& db) { db.exec_script(script); }});
    }
    return steps;
}

/// Every number from the first after the unrecorded version up to the last, once each.
void check_numbers(const std::vector<UpgradeStep>& steps) {
    // Starts at 2. Numbers 2, 3, 5 throw at 5, where 4 belongs; 2, 3, 3 throw at the second 3.
    int expected = unrecorded_version + 1;
    for (const UpgradeStep& step : steps) {
        if (step.number != expected)
            throw Error(0,
                        QString("The upgrade steps are not numbered in sequence: %1 stands where %2 belongs")
                            .arg(step.name)
                            .arg(expected));
        ++expected;
    }
}

bool has_version_table(Connection& db) {
    return db.exists("SELECT 1 FROM information_schema.tables"
                     " WHERE table_schema = DATABASE() AND table_name = 'schema_version'");
}

/// Keeps every other connection of the server from upgrading the same database for as long as it lives.
class UpgradeLock {
public:
    explicit UpgradeLock(Connection& db) : db_(db) {
        // GET_LOCK gives 0 when 60 seconds pass without the lock, and the loop then asks again for
        // as long as another connection holds it.
        while (!db_.value<bool>("SELECT GET_LOCK(" + name + ", 60)")) {
        }
    }
    ~UpgradeLock() {
        try {
            db_.exec("DO RELEASE_LOCK(" + name + ")");
        } catch (const Error&) {
            // The connection is lost, and the lock with it.
        }
    }
    UpgradeLock(const UpgradeLock&) = delete;
    UpgradeLock& operator=(const UpgradeLock&) = delete;

private:
    /// Lock names are shared by the whole server, and short.
    inline static const std::string name = "CONCAT(MD5(DATABASE()), ' upgrade')";
    Connection& db_;
};

void run(Connection& db, const UpgradeStep& step) {
    try {
        step.run(db);
        // Comes after the step, so that one which throws is not recorded and runs again from its
        // start next time.
        record_version(db, step.number);
    } catch (const Error& error) {
        throw Error(error.code(), QString("Upgrade step %1 of the database %2 failed:\n%3")
                                      .arg(step.name, db.database(), QString::fromUtf8(error.what())));
    }
}

} // namespace

std::vector<UpgradeStep> upgrade_steps(Structure structure) {
    std::vector<UpgradeStep> steps = sql_steps(structure);
    std::ranges::move(code_steps(structure), std::back_inserter(steps));
    std::ranges::stable_sort(steps, {}, &UpgradeStep::number);
    check_numbers(steps);
    return steps;
}

int newest_version(Structure structure) {
    const std::vector<UpgradeStep> steps = upgrade_steps(structure);
    return steps.empty() ? unrecorded_version : steps.back().number;
}

int structure_version(Connection& db) {
    if (!has_version_table(db))
        return unrecorded_version;
    // Without HAVING, MAX over an empty table would give one row holding NULL; with it there is no
    // row, and the fallback applies.
    return db.first<int>("SELECT MAX(version) FROM schema_version HAVING COUNT(*) > 0")
        .value_or(unrecorded_version);
}

void record_version(Connection& db, int version) {
    if (db.update("schema_version", {{"version", version}}, "TRUE") == 0)
        db.insert("schema_version", {{"version", version}});
}

int upgrade(Connection& db, Structure structure) { return upgrade(db, upgrade_steps(structure)); }

int upgrade(Connection& db, const std::vector<UpgradeStep>& steps) {
    // The last step is taken for the newest below, which holds only for a list in sequence.
    check_numbers(steps);
    const int newest = steps.empty() ? unrecorded_version : steps.back().number;
    if (structure_version(db) >= newest)
        return 0;
    if (db.in_transaction())
        throw Error(0, "A database cannot be upgraded inside a transaction");

    const UpgradeLock lock(db);
    // Another copy may have done the work while this one waited.
    const int version = structure_version(db);
    int ran = 0;
    for (const UpgradeStep& step : steps) {
        // At version 3, with steps up to 5, steps 4 and 5 run and the result is 2.
        if (step.number > version) {
            run(db, step);
            ++ran;
        }
    }
    return ran;
}

} // namespace db
