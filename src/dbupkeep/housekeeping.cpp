/*
 * Clears a database of views and work tables, and converts tables to InnoDB. Both jobs go through
 * attempt, so a refusal by the server does not stop the run, while a lost connection throws. Work
 * tables are told by name alone.
 */
#include "dbupkeep/housekeeping.h"

#include "db/script.h"
#include "dbupkeep/attempt.h"

#include <QRegularExpression>

namespace dbupkeep {

namespace {

constexpr int last_scratch_number = 4000;

struct Listed {
    QString name;
    bool is_view = false;
};
DB_ROW(Listed, name, is_view)

bool is_of_numbered_family(const QString& name) {
    // With the limit checked below, FK4000 belongs, while FK4001 and FK012 do not.
    static const QRegularExpression family(QRegularExpression::anchoredPattern(
        "(?:VPUR|MSLPRD|PRG_PT|GRP_TBL|VTORD|FK|DRAFT_NARR|L_DISP)([1-9][0-9]{0,3})"));
    const QRegularExpressionMatch match = family.match(name);
    return match.hasMatch() && match.captured(1).toInt() <= last_scratch_number;
}

// A name starting with _, X or T counts as scratch unless listed here, so a new lasting table
// named that way must be added, or del_sql drops it.
bool has_cleared_initial(const QString& name) {
    static const QStringList lasting{"XTSL",   "TSL",  "T_GROUP",  "TAX_SLAB", "THAN_DETAIL",
                                     "TCS_DN", "TANK", "TANK_DIP", "TNK_CHRT"};
    return (name.startsWith('_') || name.startsWith('X') || name.startsWith('T')) && !lasting.contains(name);
}

} // namespace

bool is_scratch_table(const QString& name) {
    return is_of_numbered_family(name.toUpper()) || has_cleared_initial(name.toUpper());
}

void del_sql(db::Connection& db, const QString& database) {
    const QString target = database.isEmpty() ? db.database() : database;
    const std::string in_target = db::quoted_name(target) + '.';
    for (const auto& [name, is_view] :
         db.all<Listed>("SELECT table_name AS name, table_type = 'VIEW' AS is_view"
                        " FROM information_schema.tables WHERE table_schema = ?",
                        {target}))
        if (is_view || is_scratch_table(name))
            attempt(db, (is_view ? "DROP VIEW IF EXISTS " : "DROP TABLE IF EXISTS ") + in_target +
                            db::quoted_name(name));
    // The loop drops tproduct1 for its initial T, so it has to be made again here.
    attempt(db, db::creation_if_missing(target, "tproduct1"));
}

void change_engine(db::Connection& db, const std::function<void(int result)>& print) {
    // A value from attempt is the reason for a refusal, hence -1. SHOW TABLES lists views too,
    // which ALTER TABLE refuses.
    for (const QString& table : db.all<QString>("SHOW TABLES"))
        print(attempt(db, "ALTER TABLE " + db::quoted_name(table) + " ENGINE=InnoDB") ? -1 : 1);
}

} // namespace dbupkeep
