#pragma once

#include "dues/outstanding/outstanding.h"

#include <map>

namespace outstanding {

/// A party as the outstanding reads it from its ledger.
struct PartyLedger {
    int ledcode = 0;
    QString ledname;
    QString address1;
    int city_code = 0;
    QString city_name;
    Decimal opbal;
    char opbalnat = ' ';
    char balmthd = ' ';
    int cr_days = 0;
};

/// The chosen parties' ledgers, each once, by code.
std::map<int, PartyLedger> read_parties(db::Connection& db, const std::vector<ChosenParty>& chosen);

/// The codes of a set of parties, for a query's list.
std::vector<int> codes_of(const std::map<int, PartyLedger>& parties);

/// The parties by which the settlements are narrowed: a few are read by their items, many by reading all.
std::vector<int> narrowing(const std::vector<int>& codes);

/// The day and month of a date, as "dd/mm"; blanks for none.
QString dd_mm(QDate day);

/// How rows are aged as on one day.
struct Ageing {
    QDate as_on;
    std::array<int, 4> limits{};

    static Ageing of(const Year& year, QDate as_on);
    /// Sets the row's days and puts its rest into its period.
    void age(OutstandingRow& row) const;
};

/// A party's heading row.
OutstandingRow heading_of(int ledcode, const QString& name, const QString& address1,
                          const QString& city_name);

/// Puts the rows in the grid's order: print order, party name, code, city, heading first, then the items by
/// date and number, the total last. Equal rows keep their order.
void sort_rows(std::vector<OutstandingRow>& rows);

/// Calls `visit` with each run of rows of one party, in the order of the rows.
template <class Visit>
void each_party(std::vector<OutstandingRow>& rows, Visit&& visit) {
    for (auto begin = rows.begin(); begin != rows.end();) {
        auto end = std::find_if(begin, rows.end(), [&](const OutstandingRow& row) {
            return row.ledcode != begin->ledcode || row.ledname1 != begin->ledname1;
        });
        visit(begin, end);
        begin = end;
    }
}

} // namespace outstanding
