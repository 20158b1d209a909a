#pragma once

#include "db/connection.h"

#include <QStringList>

class Prompter;

namespace dbupkeep {

enum class AskFirst { yes, no };

/// Makes the secondary indexes afresh: those of every table, or of the one whose upper-case name begins
/// `table`. BSALES, C_ORDER and JCARD are named with a blank after them. A failure does not stop the run.
void sql_index(db::Connection& db, Prompter& prompter, const QString& table = {},
               AskFirst ask = AskFirst::yes);

/// The tables that have secondary indexes, in upper case and in alphabetical order.
QStringList indexed_tables();

/// Drops the index `name` and makes it again on `column`, with a notice before and a message if that fails.
void index_columns(db::Connection& db, Prompter& prompter, const QString& table, const QString& column,
                   const QString& name);

/// Adds the indexes that are missing, in one pass over each table. A failure throws.
void add_missing_indexes(db::Connection& db);

} // namespace dbupkeep
