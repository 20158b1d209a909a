/*
 * Pins down how rows of a book become text, figures, groups, search hits and summary lines, on
 * rows built in memory without a database. The helpers entry and remark make the two usual kinds
 * of row, and flags such as opening, is_detail or show_it are then set by hand where a case needs
 * them. The search tests share a fixture that carries the current line from one find to the next,
 * so the order of calls within a test matters and restart() divides one search from another.
 */
#include "books/book_search.h"
#include "books/book_summary.h"
#include "books/book_view.h"

#include <gmock/gmock.h>

namespace books {
namespace {

using posting::CashRow;
using posting::DayBalance;

// The ledger name is the particular without its first three characters, "To Asha" giving "Asha",
// so callers must begin it with "To " or "By ".
CashRow entry(const char* date, const QString& particular, Decimal debit, Decimal credit) {
    return {.date = QDate::fromString(date, Qt::ISODate),
            .particular = particular,
            .db_amt = debit,
            .cr_amt = credit,
            .show_date = true,
            .ledname = particular.mid(3)};
}

// A remark gets a date and a text but no amounts and no ledger name, so the tests can check that
// it adds nothing to figures or summaries.
CashRow remark(const char* date, const QString& text) {
    return {.date = QDate::fromString(date, Qt::ISODate), .particular = text, .yes_rem = true};
}

// The detail view pads the amount to 15 characters after the colon and the day view does not pad
// it. Digits group the Indian way, 150000 becoming 1,50,000.00, and equal sides give "Net" whether
// they are 100 each or nothing.
TEST(BookFigures, BalanceTellsTheLargerSideOrNet) {
    struct Case {
        BookTotals totals;
        BookView view;
        const char* text;
    };
    for (const auto& [totals, view, text] : std::vector<Case>{
             {{100, 100}, BookView::Detail, "Net"},
             {{100, 250}, BookView::Detail, "Cr. :         150.00"},
             {{150000, 0}, BookView::Detail, "Dr. :    1,50,000.00"},
             {{100, 250}, BookView::DayBalance, "Cr.150.00"},
             {{0, 0}, BookView::DayBalance, "Net"},
         })
        EXPECT_EQ(balance_text(totals, view), text);
}

TEST(BookFigures, TotalsCountEntriesAndTheOpeningRowOnly) {
    CashRow opening{.db_amt = 500, .opening = true};
    std::vector<CashRow> rows{opening, entry("2025-04-02", "To Asha", 100, 0),
                              entry("2025-04-02", "By Veda", 0, 40), remark("2025-04-02", "(Bill No. 1)")};
    rows.back().db_amt = 999; // a detail tells its amount in words; one in its columns must not count
    EXPECT_EQ(book_totals(rows, BookKind::Cash).debit, 600);
    EXPECT_EQ(book_totals(rows, BookKind::Cash).credit, 40);
    // The journal leaves the opening row out: 600 less the opening 500 is 100.
    EXPECT_EQ(book_totals(rows, BookKind::Journal).debit, 100);
}

TEST(BookFigures, CellsShowWhatEachRowHas) {
    CashRow paid = entry("2025-04-02", "By Veda", 0, 40);
    // A balance is signed, with debit positive, so -50 must print as "Cr." and 50.00 without a
    // minus.
    paid.balance = -50;
    CashRow received = entry("2025-04-03", "To Asha", Decimal("1234.50"), 0);
    received.balance = Decimal("1234.50");
    const CashRow opening{.cr_amt = 500, .opening = true};
    const CashRow note = remark("2025-04-03", "(Bill No. 1)");

    EXPECT_EQ(detail_date(paid), "02/04");
    EXPECT_EQ(detail_debit(paid), "");
    EXPECT_EQ(detail_credit(paid), "       40.00");
    EXPECT_EQ(detail_balance(paid), "Cr.         50.00");
    EXPECT_EQ(detail_balance(received), "Dr.      1,234.50");
    // An entry leaves its empty side blank, but the opening row prints both sides, the empty one
    // as 0.00.
    EXPECT_EQ(detail_debit(opening), "        0.00");
    EXPECT_EQ(detail_credit(opening), "      500.00");
    EXPECT_EQ(detail_balance(opening), "");
    // The note has a date of its own, yet neither date cell may show it.
    for (const QString& cell :
         {detail_date(note), detail_debit(note), detail_balance(note), journal_date(note)})
        EXPECT_EQ(cell, "");
    EXPECT_EQ(journal_date(received), "03/04/25");
    EXPECT_EQ(journal_debit(received), "    1,234.50");

    // Day rows mark the sign with (+) and (-) instead of Dr. and Cr. A balance of zero still gets
    // (-), while a change of zero gets no sign, and an empty debit or cumulative credit is blank
    // rather than 0.00.
    const DayBalance quiet{.balance = 0};
    const DayBalance busy{.db_amt = 200, .balance = 150, .cash_chng = -25, .cum_db_amt = 1234567};
    EXPECT_EQ(day_balance(quiet), "(-)          0.00");
    EXPECT_EQ(day_change(quiet), "             0.00");
    EXPECT_EQ(day_debit(quiet), "");
    EXPECT_EQ(day_balance(busy), "(+)        150.00");
    EXPECT_EQ(day_change(busy), "(-)         25.00");
    EXPECT_EQ(day_cum_debit(busy), "  12,34,567.00");
    EXPECT_EQ(day_cum_credit(busy), "");
}

// The two headings stand on different days with different indx_fld values, yet toggling one opens
// and closes the bills under both. The entry between them stays visible throughout.
TEST(BookGroups, AHeadingOpensItsGroupOnEveryDayAndClosesOnlyItsBills) {
    const auto heading = [](const char* date, const char* indx_fld) {
        CashRow row = entry(date, "To Cash Sales", 150, 0);
        row.indx_fld = indx_fld;
        return row;
    };
    const auto bill = [](const char* date, const char* indx_fld) {
        CashRow row{.date = QDate::fromString(date, Qt::ISODate), .particular = "  Bill No. 1"};
        // Bills start hidden, so the first toggle has something to open.
        row.indx_fld = indx_fld, row.is_detail = true, row.show_it = false;
        return row;
    };
    CashRow other = entry("2025-04-02", "To Asha", 5, 0);
    other.indx_fld = "020000003";
    // Unlike the headings, this row carries a src_rec; toggling it at the end must return false.
    other.src_rec = "D1";
    std::vector<CashRow> rows{heading("2025-04-02", "010000001"), bill("2025-04-02", "010000001"), other,
                              heading("2025-04-05", "010000004"), bill("2025-04-05", "010000004")};
    // The lambda holds rows by reference, so each call reads the flags as the latest toggle left
    // them.
    const auto shown = [&] {
        std::vector<bool> flags;
        for (const CashRow& row : rows)
            flags.push_back(row.show_it);
        return flags;
    };

    EXPECT_TRUE(toggle_group(rows, 3));
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, true, true, true}));
    EXPECT_TRUE(rows[3].expand);
    EXPECT_TRUE(toggle_group(rows, 3));
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, true, true, false}));
    EXPECT_FALSE(toggle_group(rows, 2));
}

// change_opening takes the old opening and the new one, negative meaning credit. Going from 0 to
// -50 puts an opening row in front and shifts each balance by -50, so 30 becomes -20; going back
// to 0 removes that row and restores 30.
TEST(BookGroups, AChangedOpeningMovesTheOpeningRowAndEveryBalance) {
    posting::CashBook book{.rows = {entry("2025-04-02", "To Asha", 30, 0)},
                           .days = {{QDate(2025, 4, 1)}, {QDate(2025, 4, 2), 30}}};
    // Running balances have to be worked out first, as the test expects the change of opening to
    // move them.
    posting::cal_balance(book);

    change_opening(book, 0, -50);
    // Stops the test if no row was inserted, since rows[1] would then lie past the end.
    ASSERT_EQ(book.rows.size(), 2U);
    EXPECT_TRUE(book.rows[0].opening);
    EXPECT_EQ(book.rows[0].cr_amt, 50);
    EXPECT_EQ(book.rows[1].balance, -20);
    EXPECT_EQ(book.days[0].balance, -50);
    EXPECT_EQ(book.days[1].balance, -20);

    change_opening(book, -50, 0);
    EXPECT_EQ(book.rows.size(), 1U);
    EXPECT_EQ(book.rows[0].balance, 30);
}

class BookSearches : public testing::Test {
protected:
    // A hit becomes the current line for the next call, while a miss leaves it where it was. The
    // notice is replaced on each call, so an empty one means that this very search said nothing.
    std::optional<int> find(const FindRequest& request, SearchedList list = SearchedList::CashBook) {
        const Found found = search.find_next(lines, current, request, list, year);
        notice = found.notice;
        if (found.line)
            current = *found.line;
        return found.line;
    }

    // The figures are debit, credit and running balance: 500, then 500 - 120 = 380, then 380 +
    // 1500 = 1880. The last flag marks a remark.
    std::vector<SearchLine> lines{
        {QDate(2025, 4, 2), 500, 0, 500, "TO ASHA MEDICALS"},
        {QDate(2025, 4, 2), 0, 0, 0, "(BILL NO. 7)", true},
        {QDate(2025, 4, 3), 0, 120, 380, "BY VEDA PHARMA"},
        {QDate(2025, 4, 4), 1500, 0, 1880, "TO ASHA MEDICALS"},
    };
    const Period year{QDate(2025, 4, 1), QDate(2026, 3, 31)};
    BookSearch search;
    int current = 0;
    QString notice;
};

TEST_F(BookSearches, DatesMustLieInTheYearAndAreFoundRoundAndRound) {
    EXPECT_EQ(find({.option = FindOption::Date, .text = "02/04/2024"}), std::nullopt);
    EXPECT_EQ(notice, "Invalid Date");
    // The first search may answer with the current line itself; repeats go on from there and wrap
    // round, giving 0, 1 and 0 again.
    EXPECT_EQ(find({.option = FindOption::Date, .text = "02/04/2025"}), 0);
    EXPECT_EQ(find({.option = FindOption::Date, .text = "02/04/2025"}), 1);
    EXPECT_EQ(find({.option = FindOption::Date, .text = "02/04/2025"}), 0);

    search.restart();
    // A date within the year that no line has misses silently at first, and only the repeated
    // search tells the user.
    EXPECT_EQ(find({.option = FindOption::Date, .text = "10/04/2025"}), std::nullopt);
    EXPECT_EQ(notice, "");
    EXPECT_EQ(find({.option = FindOption::Date, .text = "10/04/2025"}), std::nullopt);
    EXPECT_EQ(notice, " No Record Found ! ");
}

TEST_F(BookSearches, AnAmountFallsBackFromDebitToCreditToBalance) {
    struct Case {
        const char* text;
        Criterion criterion;
        SearchedList list;
        std::optional<int> line;
    };
    for (const auto& [text, criterion, list, line] : std::vector<Case>{
             {"120", Criterion::EqualTo, SearchedList::CashBook, 2},
             {"380", Criterion::EqualTo, SearchedList::CashBook, 2},
             {"380", Criterion::EqualTo, SearchedList::Journal, std::nullopt},
             {"1,500", Criterion::EqualTo, SearchedList::CashBook, std::nullopt}, // read as 1
             {"100", Criterion::LessThan, SearchedList::CashBook, 1},             // no debit at all is less
             {"600", Criterion::GreaterThan, SearchedList::DayBalances, 3},
         }) {
        // The cases share one fixture, so each must forget the search and the line of the case
        // before.
        search.restart();
        current = 0;
        EXPECT_EQ(find({.option = FindOption::Amount, .text = text, .criterion = criterion}, list), line)
            << text;
    }
    search.restart();
    EXPECT_EQ(find({.option = FindOption::Amount, .text = "100", .criterion = Criterion::GreaterThan}), 0);
    EXPECT_EQ(find({.option = FindOption::Amount, .text = "100", .criterion = Criterion::GreaterThan}), 3);
}

TEST_F(BookSearches, TextsAreFoundByTheirBeginningOrAnyPartAndRemarksApart) {
    // Matching is by beginning unless told otherwise, and the line reads "BY VEDA PHARMA". Case
    // does not matter, as the later search for "veda" shows.
    EXPECT_EQ(find({.option = FindOption::Particular, .text = "veda"}), std::nullopt);
    search.restart();
    EXPECT_EQ(find({.option = FindOption::Particular, .text = "veda", .match = TextMatch::PartOf}), 2);
    // The current line is still 2 here, so finding 0 before 3 shows that a restarted search begins
    // at the top.
    search.restart();
    EXPECT_EQ(find({.option = FindOption::Particular, .text = "TO ASHA"}), 0);
    EXPECT_EQ(find({.option = FindOption::Particular, .text = "TO ASHA"}), 3);
    search.restart();
    EXPECT_EQ(find({.option = FindOption::Remark, .text = "(BILL"}), 1);
    search.restart();
    EXPECT_EQ(find({.option = FindOption::Particular, .text = "(BILL"}), std::nullopt);
}

// Hidden rows count, so ASHA comes to 100 + 70 = 170 from two entries. The opening row, the remark
// and the entry of 1 May stay out, and the lines come sorted by name although VEDA is first in the
// book.
TEST(BookSummary, SumsTheWholeBookByNameBetweenTwoDates) {
    CashRow hidden = entry("2025-04-03", "To ASHA", 70, 0);
    hidden.show_it = false;
    const std::vector<CashRow> rows{CashRow{.db_amt = 900, .opening = true, .ledname = "OPENING BALANCE"},
                                    entry("2025-04-02", "To VEDA", 0, 40),
                                    remark("2025-04-02", "(VEDA)"),
                                    entry("2025-04-02", "To ASHA", 100, 0),
                                    hidden,
                                    entry("2025-05-01", "To ASHA", 5, 0)};
    const auto lines = summary_of(rows, BookKind::Cash, {QDate(2025, 4, 1), QDate(2025, 4, 30)});
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[0].particular, "ASHA");
    EXPECT_EQ(lines[0].rcount, 2);
    EXPECT_EQ(lines[0].db_amt, 170);
    EXPECT_EQ(lines[1].particular, "VEDA");
    EXPECT_EQ(lines[1].cr_amt, 40);
    // The journal groups by the particular as written, so the "To " remains.
    EXPECT_EQ(summary_of(rows, BookKind::Journal, {QDate(2025, 4, 1), QDate(2025, 4, 30)})[0].particular,
              "To ASHA");
}

} // namespace
} // namespace books
