/*
 * Checks how a ledger's rows become running totals, month and half-month balances, day-wise
 * balances and the texts of its totals. No database is needed: a signed amount is made into a row,
 * the rows and openings go into a Ledger, and get_bal works out the rest. The tests then read that
 * ledger directly, or pass it or its rows on to daily_bal, calc_total, show_sum or Shown. Expected
 * balances are debit positive where they are numbers, and carry Dr., Cr. or Nett where they are
 * texts.
 */
#include "ledger/analysis.h"
#include "ledger/shown.h"
#include "ledger/totals.h"

namespace ledger {
namespace {

using testing::ElementsAre;

// The sign of the amount picks the column: 50 becomes a debit of 50 and a credit of 0, -200 a
// debit of 0 and a credit of 200, so neither column is ever negative. An empty date makes an
// undated row.
Row posting(const char* date, Decimal debit, int sno = 1) {
    return {.sno = sno,
            .date = date_from_ymd(date),
            .show_date = true,
            .db_amt = std::max<Decimal>(debit, 0),
            .cr_amt = std::max<Decimal>(-debit, 0)};
}

Ledger balanced(std::vector<Row> rows, std::vector<Account> accounts,
                Period year = financial_year_of({2025, 4, 1})) {
    Ledger ledger{.year = year, .accounts = std::move(accounts), .rows = std::move(rows)};
    // Row order, ids, running totals and months are read by the tests only after this call, since
    // the ledger holds just the given rows and openings until then.
    get_bal(ledger);
    return ledger;
}

// A zero balance gives its word alone, so "Nett" is a month settled at nought and an empty text a
// month that shows no balance. The count must not exceed the entries of that kind, as first()
// requires.
QStringList balances(const Ledger& ledger, DispType kind, qsizetype count) {
    QStringList texts;
    for (const MonthRow& month : ledger.months)
        if (month.disp_type == kind)
            texts << month.bal_nat + (month.bal_amt == 0 ? "" : month.bal_amt.text());
    return texts.first(count);
}

TEST(LedgerTexts, LongNarrationsBreakAtALateBlankIntoAtMostThreePieces) {
    const auto x = [](int count) { return QString(count, 'x'); };
    EXPECT_THAT(brek_narr(x(53)), ElementsAre(x(53)));
    EXPECT_THAT(brek_narr(x(60)), ElementsAre(x(53) + "-", x(7)));
    // A blank at index 43 is too early to break at, so the piece is cut at 53 characters. One
    // place later, at index 44, the blank becomes the break and stays before the hyphen.
    EXPECT_THAT(brek_narr(x(43) + " " + x(10)), ElementsAre(x(43) + " " + x(9) + "-", "x"));
    EXPECT_THAT(brek_narr(x(44) + " " + x(10)), ElementsAre(x(44) + " -", x(10)));
    // The third piece takes all that is left, here 90 characters, though the others stop at 53.
    EXPECT_THAT(brek_narr(x(49) + " " + x(49) + " " + x(90)), ElementsAre(x(49) + " -", x(49) + " -", x(90)));
}

TEST(LedgerTexts, CodesOutsideTheTablesHaveNoWord) {
    EXPECT_EQ(conv_tran(tran_type_of(1)) + conv_tran(tran_type_of(9)), "ContSer");
    EXPECT_EQ(conv_tran(tran_type_of(0)) + conv_tran(tran_type_of(10)) + conv_tran(tran_type_of(-1)), "");
}

TEST(LedgerBalances, UndatedAndUnnumberedRowsComeFirstAndUndatedOnesCountNowhere) {
    const Ledger ledger = balanced({posting("2025-05-02", 1, 7), posting("2025-05-02", 20, 0),
                                    posting("2025-05-02", -300, 0), posting("", 4000, 9)},
                                   {{.opening = 1000}, {.opening = -400}});

    std::vector<std::tuple<int, Decimal, Decimal>> totals;
    for (const Row& row : ledger.rows)
        totals.emplace_back(row.id, row.g_db_amt, row.g_cr_amt);
    // The undated row sorts first with totals of 0. The rest follow by number, the two numbered 0
    // in the order given: debits run 1000 + 20 = 1020, then 1021, and credits 400, then 400 + 300
    // = 700.
    EXPECT_EQ(totals, (decltype(totals){{2, 0, 0}, {3, 1020, 400}, {4, 1020, 700}, {5, 1021, 700}}));
    // The opening line nets the two accounts, 1000 - 400 = 600, while the running totals keep
    // their sides apart.
    EXPECT_EQ(ledger.months[0].db_amt, 600);
    EXPECT_EQ(ledger.months[0].cr_amt, 0);
    EXPECT_EQ(ledger.closing_balance(), 321);
}

TEST(LedgerBalances, MonthsShowABalanceOnlyFromTheFirstRowToTheLastAndFollowAChangedOpening) {
    Ledger ledger =
        balanced({posting("2025-05-15", 50), posting("2025-05-16", -200), posting("2025-07-20", 50)},
                 {{.ledcode = 7, .opening = 100}});
    EXPECT_THAT(balances(ledger, DispType::Month, 5), ElementsAre("", "Cr.50", "Cr.50", "Nett", ""));
    // The May rows fall on either side of the half-month: 100 + 50 = 150 in debit up to the 15th,
    // then 200 less from the 16th.
    EXPECT_THAT(balances(ledger, DispType::HalfMonth, 9),
                ElementsAre("", "", "Dr.150", "Cr.50", "Cr.50", "Cr.50", "Cr.50", "Nett", ""));

    EXPECT_FALSE(change_opening(ledger, {.ledcode = 8, .new_opening = {30, false}}));
    // The false puts the new opening in credit: -30 + 50 - 200 = -180 at the end of May, and
    // July's 50 leaves -130.
    EXPECT_TRUE(change_opening(ledger, {.ledcode = 7, .new_opening = {30, false}}));
    EXPECT_THAT(balances(ledger, DispType::Month, 5), ElementsAre("", "Cr.180", "Cr.180", "Cr.130", ""));
    EXPECT_EQ(calc_total(ledger.months, DispType::HalfMonth).balance.simplified(), "Cr. 130.00");
}

/// A reconciliation lists a cheque on the day the bank cleared it, which may come after the year: 100 brought
/// forward, 500 in on 02/05/25 and 200 out on 05/04/26 give 370 days, the last at 400, where the days stopped
/// at 31/03/26 at 600.
TEST(LedgerBalances, DayWiseBalancesRunOnToARowClearedAfterTheYear) {
    const std::vector<DayBalance> days =
        daily_bal(balanced({posting("2025-05-02", 500), posting("2026-04-05", -200, 2)}, {{.opening = 100}}));
    // An ASSERT, because back() and days[364] below need the entries to exist. The 365 days of the
    // year end at index 364, and five more lead to 05/04/26.
    ASSERT_EQ(days.size(), 370u);
    EXPECT_EQ(days.back().date, QDate(2026, 4, 5));
    EXPECT_EQ(days.back().balance, 400);
    EXPECT_EQ(days.back().cum_cr_amt, 200);
    EXPECT_EQ(days[364].balance, 600);
}

TEST(LedgerBalances, BrokenAndOverlongYearsAreLabelled) {
    const auto names = [](const Ledger& ledger) {
        QStringList texts;
        for (const MonthRow& month : ledger.months)
            texts << month.mon_name + month.ad_mon_nm;
        return texts;
    };
    EXPECT_THAT(names(balanced({}, {}, {{2025, 6, 15}, {2025, 7, 15}})),
                ElementsAre("Opening Balance", "June (15-30)", "June(1-15)", "June(16-30)", "July(1-15)",
                            "July(1-15)", "July ( 1-15)"));
    // Skips the opening line and June's three entries, to look at the month that the year's end
    // cuts short.
    EXPECT_EQ(names(balanced({}, {}, {{2025, 6, 1}, {2025, 7, 5}})).mid(4),
              (QStringList{"July(1-5)", "July(1-15)", "July ( 1-5)"}));
    // Thirteen months hold April twice, so the first one is told apart by its year.
    EXPECT_THAT(names(balanced({}, {}, {{2024, 4, 1}, {2025, 4, 30}})).mid(1, 2),
                ElementsAre("April,24", "April(1-15)"));
    EXPECT_EQ(create_tmon({2025, 4, 1}, {}).size(), 1U);
}

TEST(LedgerTotals, TheOpeningIsWhatIsBroughtForwardToTheFirstRowShown) {
    const Ledger ledger =
        balanced({posting("2025-04-01", 60), posting("2025-05-01", 50), posting("2025-05-02", -200)},
                 {{.opening = 40}});
    const std::vector<const Row*> may{&ledger.rows[1], &ledger.rows[2]};

    // Only the May rows are passed, so the opening has to come from the totals they carry: 150 in
    // debit up to the first row, less its own 50, is 100. Then 100 + 50 - 200 is 50 in credit.
    const DetailTotals totals = calc_total(may);
    EXPECT_EQ(QStringList({totals.debit, totals.credit, totals.opening_caption, totals.opening,
                           *totals.balance_caption, totals.balance})
                  .join(' ')
                  .simplified(),
              "50.00 200.00 Dr.Opening : 100.00 Cr.Balance : 50.00");
    EXPECT_EQ(show_sum(may), "Debit        50.00\nCredit       200.00");
    EXPECT_EQ(calc_total({}).balance, "Nett");
    EXPECT_FALSE(calc_total({}).balance_caption);
}

TEST(LedgerTotals, ARangeWithoutRowsShowsTheBalanceBroughtForwardToIt) {
    Shown shown;
    shown.ledger = balanced({posting("2025-04-01", 60), posting("2025-05-01", 50)}, {{.opening = 40}});
    shown.detail = true;
    const auto totals_in = [&](Period period) {
        shown.period = period;
        // No rows are passed, whatever the period holds, so the balance has to equal the amount
        // brought forward.
        const DetailTotals totals = calc_total({}, shown.brought_forward());
        return (totals.opening_caption + totals.opening + " " + totals.balance_caption.value_or("") +
                totals.balance)
            .simplified();
    };
    // The posting of 01/04 falls on the period's first day, so it is not brought forward; a period
    // from 15/04 adds its 60 to the opening of 40.
    EXPECT_EQ(totals_in({{2025, 4, 1}, {2025, 4, 30}}), "Dr.Opening : 40.00 Dr.Balance 40.00");
    EXPECT_EQ(totals_in({{2025, 6, 1}, {2025, 6, 30}}), "Dr.Opening : 150.00 Dr.Balance 150.00");
    EXPECT_EQ(totals_in({{2025, 4, 15}, {2025, 4, 30}}), "Dr.Opening : 100.00 Dr.Balance 100.00");
    shown.tran_type = "Sale";
    // The postings name no transaction type, so with Sale chosen only the opening of 40 is brought
    // forward.
    EXPECT_EQ(totals_in({{2025, 6, 1}, {2025, 6, 30}}), "Dr.Opening : 40.00 Dr.Balance 40.00");
}

} // namespace
} // namespace ledger
