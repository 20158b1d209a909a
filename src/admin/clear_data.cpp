#include "admin/clear_data.h"

#include "core/failure.h"
#include "db/transaction.h"

namespace admin {
namespace {

/// A table whose name begins with one of these is the company's identity or settings, and never offered.
/// The version of the structure counts among them, since the upgrades of the next opening go by it.
const QStringList protected_tables{"AC_DBF",          "ASK_FIELD",      "COMPINFO",       "BACK_COLOR",
                                   "FORE_COLOR",      "RPT_BACK_COLOR", "RPT_FORE_COLOR", "BIL_FORM",
                                   "PUR_ENT_SETTING", "T_GROUP",        "RPT_FLD_ORDER",  "SCHEMA_VERSION"};

/// Offered, but left unticked.
const QStringList kept_tables{"LED_DBF", "USER", "CITY"};

bool begins_with_one_of(const QString& name, const QStringList& beginnings) {
    return std::ranges::any_of(
        beginnings, [&](const QString& beginning) { return name.toUpper().startsWith(beginning); });
}

} // namespace

std::vector<ClearableTable> clearable_tables(db::Connection& db) {
    std::vector<ClearableTable> tables;
    int fid = 0;
    for (const QString& name :
         db.all<QString>("SELECT table_name FROM information_schema.tables WHERE table_schema = "
                         "DATABASE() AND table_type = 'BASE TABLE' ORDER BY table_name")) {
        ++fid;
        if (!begins_with_one_of(name, protected_tables))
            tables.push_back({fid, name, !begins_with_one_of(name, kept_tables)});
    }
    return tables;
}

void clear_tables(db::Connection& db, const QStringList& tables) {
    db::Transaction clearing(db);
    for (const QString& table : tables) {
        try {
            db.exec("DELETE FROM " + db::quoted_name(table));
        } catch (const db::Error& error) {
            throw Failure(table + ": " + error.message());
        }
    }
    clearing.commit();
}

} // namespace admin
