#pragma once

#include <QDateTime>
#include <QString>

#include <vector>

/// A row of the local table `SCROLL`, which the main window's ticker shows. All companies share the table.
struct Reminder {
    QString fld1;     ///< the text
    QString ent_type; ///< "DUE" for a due bill, "EXP" for an expiring batch
    int ccode = 0;
    QDateTime from_time = {};
    QDateTime to_time = {};
    bool visited = false;
    int snooze = 0;
    int sid = 0; ///< its number; 0 until it is stored
    QDate for_date = {};
};

/// Every reminder; none when the table is missing or damaged.
std::vector<Reminder> read_reminders(const QString& program_folder);
/// Replaces the table, numbering the new reminders. `Session::reminders_changed` then renews the ticker.
void write_reminders(const QString& program_folder, const std::vector<Reminder>& reminders);
