#pragma once

#include "core/dates.h"
#include "db/connection.h"
#include "db/rows/ac_dbf.h"
#include "db/rows/ask_field.h"
#include "db/rows/compinfo.h"
#include "db/rows/oth_setting.h"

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
};

/// The books that an engine computes: the open year's or an earlier year's, on one side.
struct Year {
    db::Connection& db;
    const YearSettings& settings;
    Side side = Side::A;
};
