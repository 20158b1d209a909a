#include "admin/year_change.h"

#include "db/transaction.h"
#include "session/session.h"

#include <map>
#include <set>

namespace admin {

DB_ROW(ChainYear, ccode, finyr, finyr1, nextcode, backcode)

namespace {

std::map<int, ChainYear> chain_years(db::Connection& master) {
    std::map<int, ChainYear> years;
    for (const ChainYear& year :
         master.all<ChainYear>("SELECT ccode, finyr, finyr1, nextcode, backcode FROM compinfo"))
        years.emplace(year.ccode, year);
    return years;
}

bool holds(const ChainYear& year, QDate date) { return year.finyr <= date && date <= year.finyr1; }

/// The codes of a chain in one direction from a year, that year left out, each once.
template <class Step>
std::vector<int> walk_from(const std::map<int, ChainYear>& years, int ccode, Step step) {
    std::vector<int> codes;
    std::set<int> seen{ccode};
    for (auto at = years.find(ccode); at != years.end();) {
        const int code = step(at->second);
        if (code == 0 || !seen.insert(code).second)
            break;
        at = years.find(code);
        if (at != years.end())
            codes.push_back(code);
    }
    return codes;
}

int next_of(const ChainYear& year) { return year.nextcode; }
int back_of(const ChainYear& year) { return year.backcode; }

} // namespace

YearSearch find_year(db::Connection& master, int ccode, QDate date) {
    const std::map<int, ChainYear> years = chain_years(master);
    const auto open = years.find(ccode);
    if (open == years.end() || holds(open->second, date))
        return {YearWalk::inside};

    const bool later = date > open->second.finyr1;
    const int first_step = later ? open->second.nextcode : open->second.backcode;
    if (first_step == 0)
        return {later ? YearWalk::no_next : YearWalk::no_previous};
    for (const int code : walk_from(years, ccode, later ? next_of : back_of)) {
        if (holds(years.at(code), date))
            return {YearWalk::found, years.at(code)};
    }
    return {YearWalk::not_found};
}

void set_working_date(Session& session, QDate date) {
    session.db().update("compinfo", {{"currdate", date}}, "TRUE");
    session.create_master();
}

void mark_current(db::Connection& master, int ccode) {
    const std::map<int, ChainYear> years = chain_years(master);
    std::vector<int> others = walk_from(years, ccode, next_of);
    std::ranges::copy(walk_from(years, ccode, back_of), std::back_inserter(others));

    db::Transaction marking(master);
    master.exec("UPDATE compinfo SET `current` = 'Y' WHERE ccode = ?", {ccode});
    if (!others.empty())
        master.exec("UPDATE compinfo SET `current` = 'N' WHERE ccode IN (?)", {db::list(others)});
    marking.commit();
}

bool change_year(Session& session, int ccode) {
    const int open = session.ccode();
    if (!session.hooks.sel_data(ccode)) {
        if (open != 0)
            session.hooks.sel_data(open);
        return false;
    }
    try {
        mark_current(session.master(), ccode);
    } catch (...) {
        // The year stays the one that the master marks, which is the one the next start opens.
        if (open != 0 && open != ccode)
            session.hooks.sel_data(open);
        throw;
    }
    return true;
}

} // namespace admin
