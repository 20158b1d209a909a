#pragma once

#include "db/connection.h"

#include <functional>

// A database records the version of its structure. A program that knows later versions brings it up to
// date at its opening, one numbered step at a time, so that books kept by an earlier version open with every
// table, column and seed row that the program expects, and keep every row they had.

namespace db {

/// The two kinds of database, whose versions are counted apart.
enum class Structure { company, master };

/// The structure of a database made before versions were recorded.
inline constexpr int unrecorded_version = 1;

/// One change of structure: it takes a database from the version before its number to its number.
struct UpgradeStep {
    int number = 0;
    QString name;
    /// Runs outside a transaction, since a change of structure would end one. Each statement must be able
    /// to run again, as it does after a failure part-way.
    std::function<void(Connection&)> run;
};

/// The steps of a structure in the order of their numbers: the SQL files of ":/schema/upgrades/company" (or
/// "master"), named after their number as in "0002_recorded_version.sql", and the C++ steps of
/// `upgrade_steps.cpp`. Throws when a number is missing or taken twice.
std::vector<UpgradeStep> upgrade_steps(Structure structure);

/// The version of a database made now: that of the last step.
int newest_version(Structure structure);

/// The version that a database records; `unrecorded_version` when it records none.
int structure_version(Connection& db);

/// Records the version of a database whose structure is that of `version`.
void record_version(Connection& db, int version);

/// Runs each step whose number is above the database's version, in order, and records the version after
/// each one. Another copy that does the same for the same database meanwhile waits, and then finds nothing
/// left to run. A step that fails throws its number and the server's message, and leaves the database at the
/// version of the last step that completed. Gives the number of steps that ran.
int upgrade(Connection& db, Structure structure);
int upgrade(Connection& db, const std::vector<UpgradeStep>& steps);

} // namespace db
