#pragma once

#include "core/choice.h"
#include "core/dates.h"
#include "db/endpoint.h"

#include <vector>

class Session;

namespace db {
class Connection;
}

namespace admin {

/// A new company as the creation window takes it.
struct CompanyEntry {
    QString cname;
    QString prn_cname;
    QString cadd1;
    QString cadd2;
    QString cadd3;
    QString ccity;
    QString place;
    QString tin_vat;
    QString tin_cst;
    QString dlno;
    QDate dl_upto;
    QString bus_style;
    Period year;
    /// The company whose structure, settings and chosen rows the new one takes.
    int base_ccode = 0;

    bool carry_heads = false;
    bool with_opening = false; ///< with the heads: their balances and opening bills
    bool carry_products = false;
    bool carry_vouchers = false;
    bool carry_purchases = false;
    bool carry_sales = false;
    bool carry_returns = false;
    /// The new company becomes the base company's tagged company, or its transfer company; either links the
    /// copied rows to their originals by `tag_id`.
    bool tag = false;
    bool for_transfer = false;
    /// The name of a new master database that lists the new company in place of ours; empty for ours.
    QString separate_master;
};

/// The companies of the master list that a new one may be based on, highest code first, each shown with its
/// code, name and year.
std::vector<Choice> base_companies(db::Connection& master);

/// The financial year that a new company is offered on a day: from the 1st of April of that year, or of the
/// year before in January to March.
Period proposed_year(QDate today);

/// Whether a database's name begins with `name`, as a separate master's would be taken.
bool name_in_use(const db::Endpoint& server, const QString& name);

/// Makes the new company under the next free code, fills it, lists it and opens it, and gives its code. A
/// separate master becomes the base name for the rest of the run. On a failure it throws, and what it made
/// and changed is taken back: the databases, the master row, and the base company's links. Chosen documents
/// of the base company dated outside the new company's year are refused so, before anything is made, with
/// "Date is outside Financial Year".
int create_comp(Session& session, const CompanyEntry& entry);

} // namespace admin
