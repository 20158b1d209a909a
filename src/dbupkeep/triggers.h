#pragma once

#include "db/connection.h"

#include <QStringList>

class Prompter;

/// Installing and removing triggers. None of this can be done inside a transaction.
namespace dbupkeep {

/// Gives a new or restored company's database the indexes, routines and triggers that it lacks, without a
/// word to the user. A failure throws.
void equip_company(db::Connection& db);

/// Replaces the stored routines that the triggers call. A failure throws.
void sql_routine(db::Connection& db);

/// Replaces every trigger, those of the online copy included. Each posting trigger that the server refuses
/// gets a message, and the run goes on.
void sql_triger(db::Connection& db, Prompter& prompter);

/// Drops (action 'D') or creates (any other) the posting triggers of one table, which is named in upper
/// case. A name that has none does nothing.
void sql_triger(db::Connection& db, Prompter& prompter, const QString& table, char action);

/// The two halves of that.
void delete_triger(db::Connection& db, const QString& table);
void create_triger(db::Connection& db, Prompter& prompter, const QString& table);

/// Create and remove the change marks and the delete journal's triggers, passing over what the server
/// refuses.
void before_update_create(db::Connection& db);
void before_update_del(db::Connection& db);
void before_delete_create(db::Connection& db);
void before_delete_del(db::Connection& db);

/// The names of the triggers that the database lacks. After a rebuild that was cut short there are some, and
/// the totals that they keep cannot be trusted.
QStringList missing_triggers(db::Connection& db);

/// Creates the triggers that the database lacks. A failure throws.
void restore_missing_triggers(db::Connection& db);

/// Keeps triggers away while a rebuild works out their totals itself. Make it before the rebuild's
/// transaction begins, and call `restore` after that has ended.
class LiftedTriggers {
public:
    /// Drops the posting triggers of `tables`, and the change marks and journal triggers of `unjournalled`.
    /// Tables are named in upper case.
    LiftedTriggers(db::Connection& db, const QStringList& tables, const QStringList& unjournalled = {});
    /// Restores the triggers as far as it can, if the rebuild failed before it did so.
    ~LiftedTriggers();
    LiftedTriggers(const LiftedTriggers&) = delete;
    LiftedTriggers& operator=(const LiftedTriggers&) = delete;

    /// Puts the triggers back. A failure throws.
    void restore();

private:
    void restore_quietly() noexcept;

    db::Connection& db_;
    bool restored_ = false;
};

} // namespace dbupkeep
