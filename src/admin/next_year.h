#pragma once

#include "admin/carry.h"
#include "db/endpoint.h"
#include "db/rows/master/compinfo.h"

#include <optional>

namespace admin {

/// Where a carry runs and for whom.
struct YearRun {
    db::Endpoint server;
    QString base_name;
    int ccode = 0; ///< the open year
    Side side = Side::A;
    /// This computer runs the database server, as the making of a database asks.
    bool is_server = false;
    Progress progress;
    std::function<void(const Year& year)> warn_of_false_accounts;
    FreeGoodsLeft free_goods_left;
    /// The base name of the transfer family, in which a year's twin lies; empty for none.
    QString transfer_base;
    /// Given each connection that the run opens, before the run works through it, for a caller that follows
    /// the run's statements.
    std::function<void(db::Connection& db)> watch;

    void observe(db::Connection& db) const {
        if (watch)
            watch(db);
    }
};

/// How a run ended.
struct CarryResult {
    int ccode = 0; ///< the year that received the carry
    /// The documents left out, named for the user.
    QStringList left_out;
};

/// The row that the master database of a family lists for a year; none when it lists no such year.
std::optional<rows::master::Compinfo> listed_year(db::Connection& master, int ccode);

/// Makes the next year of the open year, carries into it what the options choose and rebuilds its stock.
/// Either the whole run is done, the master database listing the new year and the open year naming it as its
/// next, or nothing of it: a failure throws and leaves no new database and both years as they were. The
/// caller opens the new year afterwards.
CarryResult create_next_year(const YearRun& run, const CarryOptions& options);

/// Carries again into the open year from its previous year, in one transaction on each.
CarryResult carry_again(const YearRun& run, const CarryOptions& options);

} // namespace admin
