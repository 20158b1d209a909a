#pragma once

#include <QString>

#include <string>
#include <vector>

namespace dbupkeep {

/// One trigger of a company's database.
struct Trigger {
    std::string name;
    /// In lower case.
    std::string table;
    /// The statement that creates it.
    std::string sql;
    /// Follows the server's reason in the message for a refused creation; the online copy's triggers have
    /// none.
    QString step_mark = {};
};

/// The triggers that keep stock, ledger totals and dependent rows, in the order of their creation.
const std::vector<Trigger>& posting_triggers();

/// The triggers that turn `online_status` "I" (synchronised) into "E" (edited since).
const std::vector<Trigger>& change_marks();

/// The triggers that note each deleted row in `delete_log`.
const std::vector<Trigger>& delete_journal();

/// The three sets, one after the other.
const std::vector<Trigger>& all_triggers();

} // namespace dbupkeep
