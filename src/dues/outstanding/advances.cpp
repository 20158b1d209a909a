/*
 * Lists what suppliers, customers and loan parties have on account, and turns that list into a
 * workbook. `unadjusted_advances` reads the parties first, gathers advances from two sources,
 * drops those that do not count, then sorts the rest and marks where a new party name begins.
 * `advances_workbook` does no reading or sorting of its own, so its rows appear in the order in
 * which they are passed.
 */
#include "dues/outstanding/advances.h"

#include "db/connection.h"
#include "db/groups.h"
#include "db/transaction.h"
#include "posting/adjustment/settlements.h"

#include <algorithm>
#include <iterator>

namespace outstanding {

namespace {

// The members carry the names of the columns that the query selects, and `DB_ROW` lists them in
// the same order.
struct Party {
    int ledcode = 0;
    QString ledname;
};
DB_ROW(Party, ledcode, ledname)

} // namespace

// The key is the record's letter followed by its number: 'D' and 125 give "D125". A number of 0
// gives an empty key too, whatever the letter.
QString AdvanceRow::document_key() const {
    if (v_rec_no == 0 || vrec_type == 'O')
        return {};
    return QChar(vrec_type) + QString::number(v_rec_no);
}

// The snapshot is taken before the first query and lives to the end, so the parties and both sets
// of advances are read from one state of the books.
std::vector<AdvanceRow> unadjusted_advances(db::Connection& db) {
    const db::Snapshot snapshot(db);
    std::map<int, QString> parties;
    db.each<Party>(
        "SELECT ledcode, ledname FROM led_dbf WHERE org_group IN (?)",
        {db::list(std::vector<QString>{db::group::suppliers, db::group::customers, db::group::loans})},
        [&](const Party& party) { parties[party.ledcode] = party.ledname.trimmed(); });
    std::vector<AdvanceRow> rows;
    posting::SplitLookups looked_up;
    std::vector<posting::AdvanceSplit> advances = posting::advance_splits(db, {}, &looked_up);
    // A payment or receipt whose other account is a party is on that party's account, unsplit.
    std::vector<int> codes;
    for (const auto& [ledcode, name] : parties)
        codes.push_back(ledcode);
    // `looked_up` was filled by the reading above and is handed on here, so the two calls must
    // keep this order. The drafts join the same list and pass through the same tests below.
    std::ranges::move(posting::drafts_through(db, codes, {}, &looked_up), std::back_inserter(advances));
    for (const posting::AdvanceSplit& advance : advances) {
        // The test on the party also guards `parties.at` below, which would throw for a code that
        // is not in the map.
        if (!advance.found || advance.cancelled || !parties.contains(advance.ledcode))
            continue;
        // `show_name` stays false here because it depends on the neighbouring row, which is known
        // only after sorting. The document number is cut to ten characters: "INV/2024/00157"
        // becomes "INV/2024/0".
        rows.push_back({.vrec_type = advance.vrec_type,
                        .v_rec_no = advance.v_rec_no,
                        .ledcode = advance.ledcode,
                        .ledname = parties.at(advance.ledcode),
                        .date = advance.shown_date,
                        .doc_no = advance.doc_no.left(10),
                        .doc_type = advance.doc_type,
                        .doc_amt = advance.doc_amt,
                        .amount = advance.amount});
    }
    // A row without a date comes first among its party's.
    std::ranges::stable_sort(rows, {}, [](const AdvanceRow& row) {
        // A missing date counts as day 0, far below the Julian day of any modern date, which is
        // above two million. Rows with the same name and date keep the order in which they were
        // gathered.
        return std::pair(row.ledname, row.date.isValid() ? row.date.toJulianDay() : 0);
    });
    // This compares names, not codes, and relies on the sort: names A, A, B give true, false,
    // true. Index 0 is tested first so that no row before the first is read.
    for (std::size_t index = 0; index < rows.size(); ++index)
        rows[index].show_name = index == 0 || rows[index].ledname != rows[index - 1].ledname;
    return rows;
}

// The heading takes the calendar years of both ends of the period, so April 2024 to March 2025
// reads "For 2024 - 2025".
platform::Workbook advances_workbook(const std::vector<AdvanceRow>& rows, const YearSettings& settings) {
    const Period year = settings.period();
    platform::Workbook book{
        .title = "ADVANCE REPORT",
        .headings = {{"For " + QString::number(year.from.year()) + " - " + QString::number(year.to.year())}},
        .title_row_height = 25.5,
        // The company's export font, when it has one, takes the place of this one.
        .font = "Courier New",
        .points = 10};
    using platform::amount_format;
    // The name is written without regard to `show_name`, so a row still tells its party if the
    // sheet is sorted or filtered. A missing date leaves its cell empty.
    book.fill<AdvanceRow>(rows, {{"Name of The Party", [](const AdvanceRow& row) { return row.ledname; }},
                                 {"Date",
                                  [](const AdvanceRow& row) {
                                      return row.date.isValid() ? row.date.toString("dd/MM/yy") : "";
                                  }},
                                 {"Doc.Type", [](const AdvanceRow& row) { return row.doc_type; }},
                                 {"Doc.No.", [](const AdvanceRow& row) { return row.doc_no; }},
                                 {"Doc.Amount", [](const AdvanceRow& row) { return row.doc_amt; },
                                  amount_format, platform::Total::None, 14},
                                 {"Amount", [](const AdvanceRow& row) { return row.amount; }, amount_format,
                                  platform::Total::None, 14}});
    return book;
}

} // namespace outstanding
