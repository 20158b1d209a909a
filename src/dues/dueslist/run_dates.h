#pragma once

#include "dues/dueslist/dues.h"

namespace dues {

/// The dates of a run, with the year's filled in where the user left one empty.
struct RunDates {
    bool period = false;
    QDate from{};      ///< the as-on date or the period's first day; items are aged from it
    QDate to{};        ///< the period's last day
    QDate reference{}; ///< what a sale must be due by
    /// The last day whose documents count: the as-on date or the period's last day, or none when that is the
    /// year's last day, on which a document dated after it counts too.
    QDate last{};
};

inline RunDates run_dates(const YearSettings& settings, const DuesCriteria& criteria) {
    RunDates dates{.period = criteria.period};
    dates.from = criteria.from.value_or(criteria.period ? settings.inf.finyr : settings.inf.finyr1);
    dates.to = criteria.to.value_or(settings.inf.finyr1);
    dates.reference = criteria.period ? dates.to : dates.from;
    dates.last = settings.counts_up_to(dates.reference);
    return dates;
}

} // namespace dues
