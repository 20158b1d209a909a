#pragma once

#include <QDate>

class Session;

namespace db {
class Connection;
}

/// Company and year administration.
namespace admin {

/// A year of a company's chain, as the master list has it.
struct ChainYear {
    int ccode = 0;
    QDate finyr;
    QDate finyr1;
    int nextcode = 0; ///< the next year; 0 for none
    int backcode = 0; ///< the previous year; 0 for none
};

/// Where a date leads from the open year.
enum class YearWalk {
    inside,      ///< the date lies in the open year
    no_next,     ///< it lies after the open year, which has no next year
    no_previous, ///< it lies before the open year, which has no previous year
    not_found,   ///< no year of the chain holds it
    found,
};

struct YearSearch {
    YearWalk walk;
    ChainYear year = {}; ///< the year found
};

/// Walks the chain of the master list from the open year, towards later years or earlier ones as the date
/// lies, to the year that holds the date. A walk ends at a year that it has met before.
YearSearch find_year(db::Connection& master, int ccode, QDate date);

/// Makes a date of the open year its working date, and reloads the context.
void set_working_date(Session& session, QDate date);

/// Opens another year of the company; only once it is open does the master list mark it as the current year
/// of its chain. When it cannot be opened the year that was open is opened again, and the result is false;
/// when it cannot be marked that year is opened again too, and the failure is thrown.
bool change_year(Session& session, int ccode);

/// Marks a year 'Y' and every other year of its chain 'N', in one transaction.
void mark_current(db::Connection& master, int ccode);

} // namespace admin
