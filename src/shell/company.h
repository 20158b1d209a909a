#pragma once

#include "core/dates.h"

#include <vector>

class Session;

/// Opening a company and leaving it.
namespace shell {

/// A company's year in the master database.
struct CompanyYear {
    int ccode = 0;
    QString cname;
    QDate finyr;
    QDate finyr1;
    bool current = false; ///< the year last chosen of its company
};

/// Every company by name, its newest year first.
std::vector<CompanyYear> list_companies(const Session& session);

/// Whether the server answers but has no master database yet.
bool is_first_start(const Session& session);

/// Creates the master database, where there is none, and a first company that is ready for work.
void create_first_company(Session& session, const QString& name, Period year);

/// Connects the master database anew and drops what a run cut off left of a new year or company; false,
/// after a message, when it cannot be reached.
bool connect_master(Session& session);

/// Opens a company: connections, table probe, context, scratch tables and, while it has none, its state.
/// On a failure the user is told, no company is open and the result is false.
bool sel_data(Session& session, int ccode);

/// Opens a company after a login: `sel_data`, then the due-date reminders and the periodic stock rebuild.
bool sele2com(Session& session, int ccode);

/// Offers back the sale bills that were unsaved when the company was last left in a hurry, and marks it in
/// use.
void chk_lost_bill(Session& session);

/// Marks the open company as properly closed. False, after a notice, while windows are open.
bool end(Session& session);

/// The same whatever is open; the mark is left out while a sale window may hold an unsaved bill.
void force_end(Session& session);

/// F12: switches between the sides.
void bill_chal(Session& session);

/// The main window's caption for an open company.
QString company_caption(const Session& session);

} // namespace shell
