/*
 * Reads the whole reminder table into memory and rebuilds it whole from a list. A caller changes
 * reminders by reading the list, editing it and handing all of it back, since a reminder left out
 * is not written again. Both directions use the same column names and date formats, so what one
 * writes the other can read.
 */
#include "session/reminders.h"

#include "platform/dbf.h"
#include "platform/files.h"

#include <algorithm>

namespace {

constexpr auto table_file = "/SCROLL.DBF";
constexpr auto date_format = "yyyyMMdd";
constexpr int before_first_sid = 100000;

} // namespace

std::vector<Reminder> read_reminders(const QString& program_folder) {
    std::vector<Reminder> reminders;
    try {
        for (const platform::DbfRow& row : platform::read_dbf(program_folder + table_file).rows) {
            // The values are matched to the fields of `Reminder` by position, so their order must
            // follow the struct. Text that is no number becomes 0; a row whose `SID` reads as 0 is
            // therefore numbered anew at the next write.
            reminders.push_back({row["FLD1"], row["ENT_TYPE"], row["CCODE"].toInt(),
                                 QDateTime::fromString(row["FROM_TIME"], Qt::ISODate),
                                 QDateTime::fromString(row["TO_TIME"], Qt::ISODate), row["VISITED"] == "T",
                                 row["SNOOZE"].toInt(), row["SID"].toInt(),
                                 QDate::fromString(row["FOR_DATE"], date_format)});
        }
    } catch (const platform::FileError&) {
        // An empty list thus stands for an unreadable table as well as for one without rows.
        return {};
    }
    return reminders;
}

void write_reminders(const QString& program_folder, const std::vector<Reminder>& reminders) {
    using Type = platform::DbfField::Type;
    platform::DbfTable table{{{"FLD1", Type::text, 200},
                              {"ENT_TYPE", Type::text, 5},
                              {"CCODE", Type::number, 5},
                              {"FROM_TIME", Type::text, 19},
                              {"TO_TIME", Type::text, 19},
                              {"VISITED", Type::logical},
                              {"SNOOZE", Type::number, 2},
                              {"SID", Type::number, 6},
                              {"FOR_DATE", Type::date, 8}}};
    // The highest number is sought over the whole list before any is given out, so a new reminder
    // cannot take a number that stands further on. Reminders numbered 0, 100007, 0 are stored as
    // 100008, 100007, 100009; a list of new ones alone starts at 100001.
    int last_sid = before_first_sid;
    for (const Reminder& reminder : reminders)
        last_sid = std::max(last_sid, reminder.sid);
    for (const Reminder& reminder : reminders) {
        // The new number goes into the table only. The caller's list is const and keeps its 0, so
        // it must be read again to learn the number.
        table.rows.push_back({{"FLD1", reminder.fld1},
                              {"ENT_TYPE", reminder.ent_type},
                              {"CCODE", QString::number(reminder.ccode)},
                              {"FROM_TIME", reminder.from_time.toString(Qt::ISODate)},
                              {"TO_TIME", reminder.to_time.toString(Qt::ISODate)},
                              {"VISITED", reminder.visited ? "T" : "F"},
                              {"SNOOZE", QString::number(reminder.snooze)},
                              {"SID", QString::number(reminder.sid != 0 ? reminder.sid : ++last_sid)},
                              {"FOR_DATE", reminder.for_date.toString(date_format)}});
    }
    platform::write_dbf(program_folder + table_file, table);
}
