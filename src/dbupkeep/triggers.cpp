/*
 * Installs, drops and restores the triggers that trigger_set lists. Two ways of running a
 * statement are kept apart: attempt lets the run go on after a refusal, while require throws.
 * Restoring does not rely on a record of what was dropped; it asks the server which names exist
 * and creates the rest. LiftedTriggers builds on that to drop triggers for a while and bring them
 * back even when the work between fails.
 */
#include "dbupkeep/triggers.h"

#include "core/text.h"
#include "db/script.h"
#include "dbupkeep/attempt.h"
#include "dbupkeep/indexes.h"
#include "dbupkeep/trigger_set.h"
#include "session/prompter.h"

namespace dbupkeep {

namespace {

/// Callers may leave blanks after a table's name.
bool is_on(const Trigger& trigger, const QString& table) {
    // The whole name has to match: "C_ORDER " finds the triggers of c_order but not those of
    // c_order1. A name in lower case finds none.
    return QString::fromStdString(trigger.table).toUpper() == trim_right(table);
}

std::string removal_of(const Trigger& trigger) { return "DROP TRIGGER IF EXISTS " + trigger.name; }

void create_or_report(db::Connection& db, Prompter& prompter, const Trigger& trigger) {
    if (const auto reason = attempt(db, trigger.sql))
        prompter.message(*reason + trigger.step_mark, Icon::none, "Dunmarrow");
}

// A trigger that still exists is refused and keeps its old body, so drop the set first to replace
// it.
void create_each(db::Connection& db, const std::vector<Trigger>& triggers) {
    for (const Trigger& trigger : triggers)
        attempt(db, trigger.sql);
}

void drop_each(db::Connection& db, const std::vector<Trigger>& triggers) {
    for (const Trigger& trigger : triggers)
        attempt(db, removal_of(trigger));
}

void lift(db::Connection& db, const std::vector<Trigger>& triggers, const QStringList& tables) {
    for (const QString& table : tables)
        for (const Trigger& trigger : triggers)
            if (is_on(trigger, table))
                require(db, removal_of(trigger));
}

// Compares names alone, minding letter case. A trigger with an outdated body counts as present.
std::vector<Trigger> absent_triggers(db::Connection& db) {
    const auto listed =
        db.all<QString>("SELECT trigger_name FROM information_schema.triggers WHERE event_object_schema = ?",
                        {db.database()});
    const std::set<QString> present(listed.begin(), listed.end());
    std::vector<Trigger> absent;
    std::ranges::copy_if(all_triggers(), std::back_inserter(absent), [&](const Trigger& trigger) {
        return !present.contains(QString::fromStdString(trigger.name));
    });
    return absent;
}

} // namespace

// The routines come before the triggers that call them.
void equip_company(db::Connection& db) {
    add_missing_indexes(db);
    sql_routine(db);
    restore_missing_triggers(db);
}

void sql_routine(db::Connection& db) {
    for (const std::string& creation : db::statements_in(":/schema/routines")) {
        // As in "CREATE PROCEDURE post_sale(".
        const QStringList words = QString::fromStdString(creation.substr(0, creation.find('('))).split(' ');
        // The second word is the kind, so functions and procedures share this path. The split
        // needs single blanks and the name as third word.
        require(db, ("DROP " + words.at(1) + " IF EXISTS " + words.at(2)).toStdString());
        require(db, creation);
    }
}

void sql_triger(db::Connection& db, Prompter& prompter) {
    guarded(prompter, [&] {
        for (const Trigger& trigger : posting_triggers()) {
            // The old trigger is gone before the new one is tried, so after a refusal the table
            // has neither.
            attempt(db, removal_of(trigger));
            create_or_report(db, prompter, trigger);
        }
        before_update_del(db);
        before_update_create(db);
        before_delete_del(db);
        before_delete_create(db);
    });
}

void sql_triger(db::Connection& db, Prompter& prompter, const QString& table, char action) {
    if (action == 'D')
        delete_triger(db, table);
    else
        create_triger(db, prompter, table);
}

void delete_triger(db::Connection& db, const QString& table) {
    for (const Trigger& trigger : posting_triggers())
        if (is_on(trigger, table))
            attempt(db, removal_of(trigger));
}

// Does not drop first: a trigger that still exists leads to a message.
void create_triger(db::Connection& db, Prompter& prompter, const QString& table) {
    for (const Trigger& trigger : posting_triggers())
        if (is_on(trigger, table))
            create_or_report(db, prompter, trigger);
}

void before_update_create(db::Connection& db) { create_each(db, change_marks()); }

void before_update_del(db::Connection& db) { drop_each(db, change_marks()); }

void before_delete_create(db::Connection& db) { create_each(db, delete_journal()); }

void before_delete_del(db::Connection& db) { drop_each(db, delete_journal()); }

QStringList missing_triggers(db::Connection& db) {
    QStringList names;
    for (const Trigger& trigger : absent_triggers(db))
        names << QString::fromStdString(trigger.name);
    return names;
}

// Stops at the first failure; another call goes on with what is still absent.
void restore_missing_triggers(db::Connection& db) {
    for (const Trigger& trigger : absent_triggers(db))
        require(db, trigger.sql);
}

LiftedTriggers::LiftedTriggers(db::Connection& db, const QStringList& tables, const QStringList& unjournalled)
    : db_(db) {
    // The destructor does not run for an object whose constructor threw, so what was already
    // dropped has to be put back here.
    try {
        lift(db, posting_triggers(), tables);
        lift(db, change_marks(), unjournalled);
        lift(db, delete_journal(), unjournalled);
    } catch (const db::Error&) {
        restore_quietly();
        throw;
    }
}

LiftedTriggers::~LiftedTriggers() {
    if (!restored_)
        restore_quietly();
}

void LiftedTriggers::restore() {
    restore_missing_triggers(db_);
    // Reached on success alone, so after a failed restore the destructor tries again.
    restored_ = true;
}

void LiftedTriggers::restore_quietly() noexcept {
    try {
        restore();
    } catch (const db::Error&) {
        // The server is out of reach. When it is back, nothing may be written before the triggers are.
        db_.after_reconnect = [&db = db_, earlier = db_.after_reconnect] {
            // The hook may run after this object is gone, so it holds the connection and the
            // earlier hook, not the object. Hooks set before it keep working and run first.
            if (earlier)
                earlier();
            restore_missing_triggers(db);
        };
    }
}

} // namespace dbupkeep
