#pragma once

#include "core/dates.h"
#include "db/connection.h"
#include "db/rows/ac_dbf.h"
#include "db/rows/ask_field.h"
#include "db/rows/compinfo.h"
#include "db/rows/oth_setting.h"

#include <vector>

/// Which documents count: side A holds them all, side B the billed ones.
enum class Side : char { A = 'A', B = 'B' };

/// The one-row settings tables of one company and financial year.
struct YearSettings {
    rows::Compinfo inf;   ///< the company, its year and its counters
    rows::AskField ask;   ///< entry and screen options
    rows::AcDbf ac;       ///< account options and control accounts
    rows::OthSetting oth; ///< further options

    /// Reads them from a year's database. Throws when it has no company row.
    static YearSettings read(db::Connection& db);

    /// The financial year.
    Period period() const { return {inf.finyr, inf.finyr1}; }

    /// The accounts that these settings name for the postings of bills, returns, notes, drafts and charges
    /// (cash, round-off, schemes, discounts, taxes, TCS, cess, commission, breakage and the like), without 0.
    std::vector<int> posting_accounts() const;

    /// The last day whose documents a report that ends on `to` counts. A document dated after the year's last
    /// day (which only another program writes) counts on that day, so that no balance of the year loses it
    /// and the year's carry takes it: a report that ends there reads on without end, one of an earlier day
    /// leaves it out as it leaves out any later document.
    QDate counts_up_to(QDate to) const {
        return inf.finyr1.isValid() && to >= inf.finyr1 ? QDate(9999, 12, 31) : to;
    }
    /// The same over a period.
    Period counted(Period period) const { return {period.from, counts_up_to(period.to)}; }
    /// The day on which the reports count a document of `day`: the year's last day for one dated after it.
    QDate counted_on(QDate day) const {
        return day.isValid() && inf.finyr1.isValid() && day > inf.finyr1 ? inf.finyr1 : day;
    }
};

/// The books that an engine computes: the open year's or an earlier year's, on one side.
struct Year {
    db::Connection& db;
    const YearSettings& settings;
    Side side = Side::A;
};
