/*
 * Composes customer ledgers, confirmation letters, account lists, summaries and workbooks from a
 * small set of books made by hand, and compares the result with exact text. A shared fixture holds
 * the books, the options and the print setup. Its helpers add rows, recompute the balances, run
 * one of the print functions on a new Printout and return the lines as strings. A test changes the
 * fixture first and composes afterwards, since a composed result does not follow later changes.
 * Columns are counted from 1 and lines from 0. Tests of drawn pages, printer codes and copied rows
 * call the print functions themselves and so must call get_bal first.
 */
#include "ledger/output/confirmation.h"
#include "ledger/output/ledger_print.h"
#include "ledger/output/list_print.h"
#include "ledger/output/print_copy.h"
#include "ledger/output/workbooks.h"
#include "session/year.h"

#include <QRegularExpression>
#include <gmock/gmock.h>

using namespace ledger;
using platform::Printout;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

namespace {

QDate april(int day) { return {2025, 4, day}; }

/// A line with each text at its position; a negative position is the one at which the text ends.
QString line(std::initializer_list<std::pair<int, QString>> parts) {
    // A positive position pads to one column less, so the part begins there; a negative one pads
    // by its size less. {-62, "500.00"} pads to 56 and fills columns 57 to 62. Parts must be given
    // from left to right, because leftJustified never shortens the text: a part that starts too
    // early is joined straight on.
    QString text;
    for (const auto& [position, part] : parts)
        text = text.leftJustified(position > 0 ? position - 1 : -position - part.size()) + part;
    return text;
}

QString dashes(int count) { return QString(count, '-'); }

QString words_on(const platform::Page& page) {
    // The texts are joined without a separator, in the order of the marks, and marks of other
    // kinds are passed over. A search can therefore rely on words within one mark, not on spaces
    // between two.
    QString text;
    for (const platform::Mark& mark : page)
        if (const auto* words = std::get_if<platform::TextMark>(&mark))
            text += words->text;
    return text;
}

/// A customer's ledger, made by hand.
struct Printed : testing::Test {
    Printed() { company.inf.prn_cname = "Veda Pharma"; }

    // The sign picks the side: 100 becomes a debit of 100 and a credit of 0, -1000 a debit of 0
    // and a credit of 1000. The serial number is raised before use, so the first row has 1.
    void post(int day, const QString& text, int amount) {
        books.rows.push_back({.sno = ++serial,
                              .date = april(day),
                              .particular = text,
                              .show_date = true,
                              .db_amt = std::max(amount, 0),
                              .cr_amt = std::max(-amount, 0)});
    }
    // The row takes its date from the row before it, so something must have been posted first. A
    // Detail also shares that row's serial number, which ties it to its posting, while a plain
    // remark takes the next number.
    void remark(const QString& text, DataType type = DataType::Plain) {
        books.rows.push_back({.sno = type == DataType::Detail ? serial : ++serial,
                              .date = books.rows.back().date,
                              .particular = text,
                              .data_type = type,
                              .yes_rem = true});
    }
    // With a day for each bill the bill's number is its day in April, so the count may not pass
    // 30. Otherwise all the bills fall on 1 April.
    void post_bills(int count, bool each_on_its_day) {
        for (int bill = 1; bill <= count; ++bill)
            post(each_on_its_day ? bill : 1, "Bill " + QString::number(bill), 100);
    }
    // A positive opening is a debit and a negative one a credit. The reference goes into the first
    // account, so the books must keep at least one.
    Decimal& opening() { return books.accounts.front().opening; }

    // The balances are computed again on each call, so rows added since the last one count, and
    // the Printout takes the setup as it stands now. Trailing blanks are cut from the lines, which
    // is why expected lines end at their last character.
    QStringList composed(const std::function<void(Printout&)>& compose) {
        get_bal(books);
        Printout out(setup);
        compose(out);
        QStringList lines;
        for (const platform::PrintLine& printed : out.lines())
            lines << printed.trimmed_right().text();
        return lines;
    }
    // One LedgerPrint prints all the copies, so page numbers and the room left on a page carry
    // over from one account to the next. A separate object for each would not show how continuous
    // accounts share a page.
    QStringList ledgers(int count = 1) {
        return composed([&](Printout& out) {
            LedgerPrint print(out, company, options);
            while (count-- > 0)
                print.prn_ledger(books, account);
        });
    }
    QStringList letter() {
        return composed([&](Printout& out) { prn_confirmation(out, company, options, books, account); });
    }

    Ledger books{.year = {april(1), {2026, 3, 31}}, .accounts = {{.ledcode = 1, .org_group = "32"}}};
    int serial = 0;
    YearSettings company;
    PrintOptions options;
    // The ledger's heading shows the first three texts: title, address and group. The letter
    // addresses the last three: name and two lines of address.
    PrintedAccount account{"Ledger of Asha", "MG Road", "Debtors", "Asha", "MG Road", "Pune"};
    platform::PrintSetup setup{.heading = {.firm_name = true},
                               .firm = {.name = "Veda Pharma", .address = {"Nasik"}, .gstin = "27X"}};
};

// The opening is a credit of 500, so the balance runs 123456 - 500 = 122956, then 122956 - 1000 =
// 121956. The credits total 500 + 1000 = 1500, and the closing balance of 121956 is set on the
// credit side to bring both sides to 123456. The second row of the same day has no date, and the
// detail "Zinc 20" is absent, as the options ask for the balance and the narration alone.
TEST_F(Printed, ALedgerStandsOnItsGrid) {
    opening() = -500;
    post(10, "Bill 1", 123456);
    remark("Zinc 20", DataType::Detail);
    post(10, "Cheque", -1000);
    remark("on account");
    options.with_balance = options.with_narration = true;

    const QStringList page = ledgers();
    const QString rule = line({{48, dashes(15)}, {64, dashes(15)}});
    EXPECT_EQ(page.size(), 72);
    EXPECT_THAT(
        page.mid(2, 21),
        ElementsAre(line({{35, "Veda Pharma"}}), line({{38, "Nasik"}}), line({{35, "GSTIN : 27X"}}),
                    line({{33, "F.Y. 2025 - 2026"}}), line({{34, "Ledger of Asha"}}), line({{37, "MG Road"}}),
                    line({{36, "(Debtors)"}}),
                    line({{29, "01/04/2025 to 31/03/2026"}, {66, "Page No.    1"}}), dashes(95),
                    line({{2, "Date"}, {11, "Particulars"}, {56, "Debit"}, {71, "Credit"}, {87, "Balance"}}),
                    dashes(95), line({{11, "Opening Balance"}, {-78, "500.00"}}),
                    line({{1, "10/04/25  Bill 1"}, {-62, "1,23,456.00"}, {81, "Dr."}, {-95, "122956.00"}}),
                    line({{11, "Cheque"}, {-78, "1,000.00"}, {81, "Dr."}, {-95, "121956.00"}}),
                    line({{13, "on account"}}), line({{47, dashes(32)}}),
                    line({{-62, "1,23,456.00"}, {-78, "1,500.00"}}),
                    line({{11, "Dr.  Closing Balance"}, {-78, "1,21,956.00"}}), rule,
                    line({{-62, "1,23,456.00"}, {-78, "1,23,456.00"}}), rule));

    // Nothing but the account's group changes here, from 32 to 11. The lines matched above contain
    // no (+), and now two lines do.
    books.accounts.front().org_group = "11";
    EXPECT_EQ(ledgers().filter("(+)").size(), 2);
}

TEST_F(Printed, ATitleWiderThanATextPageGoesOnOverTheNextLine) {
    post(10, "Bill 1", 100);
    // The heading is centred on 80 columns although the table is 95 wide. The first part has 79
    // characters and starts in column 1; the second has 23, which leaves (80 - 23) / 2 = 28 blanks
    // and starts it in column 29.
    account.title = "Ledger of Asha Medical And General Stores Wholesale Pharmaceutical Distributors "
                    "(GSTIN-27ABCDE1234F1Z5)";

    const QStringList page = ledgers();
    EXPECT_THAT(page.mid(6, 4),
                ElementsAre(line({{1, "Ledger of Asha Medical And General Stores Wholesale Pharmaceutical "
                                      "Distributors"}}),
                            line({{29, "(GSTIN-27ABCDE1234F1Z5)"}}), line({{37, "MG Road"}}),
                            line({{36, "(Debtors)"}})));
    // The extra heading line comes out of the same page, which keeps its 72 lines.
    EXPECT_EQ(page.size(), 72);
}

/// A total that is nothing is left blank beside one that is something, but an account to which nothing is
/// posted, as the claims account that lists its claims apart, totals 0.00 on both sides, not an empty line.
TEST_F(Printed, AnAccountWithNothingPostedTotalsNilOnBothSides) {
    EXPECT_THAT(ledgers(),
                testing::IsSupersetOf({line({{47, dashes(32)}}), line({{-62, "0.00"}, {-78, "0.00"}})}));
    books.rows.clear();
    post(10, "Bill 1", 500);
    // The debit total stands alone on its line: with 500 on one side, the nil on the other is
    // blank.
    EXPECT_THAT(ledgers(), Contains(line({{-62, "500.00"}})));
}

TEST_F(Printed, ARangeOpensWithTheBalanceBeforeIt) {
    opening() = 300;
    post(2, "Bill 1", 700);
    post(12, "Bill 2", 200);
    for (const char* item : {"A", "B", "C"})
        remark(item, DataType::Detail);
    remark("urgent");
    post(25, "Bill 3", 50);
    get_bal(books);

    // The balance before 10 April, 300 + 700 = 1000, becomes a first row on the debit side, and
    // the copy's own opening is set to 0 so that it does not count twice. The six rows are that
    // one, Bill 2, its three details and the remark.
    const PrintCopy copy = prepare_print(books, {april(10), april(20)}, true);
    ASSERT_EQ(copy.rows.size(), 6u);
    EXPECT_EQ(copy.opening, 0);
    EXPECT_EQ(copy.rows[0].db_amt, 1000);
    EXPECT_EQ(copy.rows[1].malong, 4);
    // Without details A, B and C drop out, leaving the opening row, Bill 2 and "urgent".
    EXPECT_EQ(prepare_print(books, {april(10), april(20)}, false).rows.size(), 3u);
    // No posting falls in these days, yet the balance of 300 + 700 + 200 = 1200 still gives a row.
    EXPECT_THAT(prepare_print(books, {april(13), april(20)}, false).rows,
                ElementsAre(testing::Field(&PrintRow::db_amt, 1200)));
    // With no first day there is nothing before the range to bring forward, so no opening row is
    // made, and the first posting is on 2 April.
    EXPECT_TRUE(prepare_print(books, {{}, april(1)}, false).rows.empty());
}

/// A reconciliation lists a cheque on the day the bank cleared it, which may come after the year's last day,
/// and a print without an end day takes it as the screen does: 500 deposited on 10/04/25 and 200 paid that
/// the bank cleared on 05/04/26 close at 300, where the print left the payment out and closed at 500.
TEST_F(Printed, APrintWithoutAnEndDayTakesTheRowsClearedAfterTheYear) {
    post(10, "Cheque 1", 500);
    books.rows.push_back(
        {.sno = ++serial, .date = {2026, 4, 5}, .particular = "Cheque 2", .show_date = true, .cr_amt = 200});
    EXPECT_THAT(ledgers(), Contains(line({{11, "Dr.  Closing Balance"}, {-78, "300.00"}})));
    EXPECT_THAT(letter(), Contains(line({{11, "Dr.  Closing Balance"}, {-77, "300.00"}})));
    // An end day that is given still cuts the rows: the cheque cleared in April 2026 stays out,
    // and Cheque 1 is left.
    EXPECT_EQ(prepare_print(books, {{}, april(30)}, false).rows.size(), 1u);
}

TEST_F(Printed, ALongNarrationTakesTwoLines) {
    post(1, "Bill 1", 100);
    // The 80 characters do not fit on one line, so the text breaks at its space, which is dropped.
    remark(QString(49, 'a') + ' ' + QString(30, 'b'));
    // Without a space the word is cut after 55 characters and a hyphen fills the 56th column; the
    // other 25 follow on the next line.
    remark(QString(80, 'c'));
    options.with_narration = true;
    EXPECT_THAT(ledgers().mid(14, 4),
                ElementsAre(line({{13, QString(49, 'a')}}), line({{13, QString(30, 'b')}}),
                            line({{13, QString(55, 'c') + '-'}}), line({{13, QString(25, 'c')}})));
}

TEST_F(Printed, ARemarkIndentedUnderAnotherKeepsItsIndent) {
    post(1, "Bill 1", 100);
    remark(" Inv.No.7");
    remark("Zinc A/c (30): 6.67");
    // Two leading blanks move the text from column 13 to column 15, while the single blank before
    // "Inv.No.7" is not printed.
    remark("  dt. 01/04/25, received 01/04/25");
    options.with_narration = true;
    EXPECT_THAT(ledgers().mid(14, 3),
                ElementsAre(line({{13, "Inv.No.7"}}), line({{13, "Zinc A/c (30): 6.67"}}),
                            line({{15, "dt. 01/04/25, received 01/04/25"}})));
}

TEST_F(Printed, TotalsAreCarriedOverAndAnyPageCanBePrintedAlone) {
    setup.page_length = 24; // 13 lines of heading, and a row needs 7
    post_bills(20, false);

    const QStringList all = ledgers();
    ASSERT_EQ(all.size(), 72);
    // The carried totals and their rules end where the amounts above and below them end.
    EXPECT_EQ(all[18], line({{48, dashes(15)}, {64, dashes(15)}}));
    EXPECT_EQ(all[19], line({{11, "C/F"}, {-62, "500.00"}, {-78, "0.00"}}));
    EXPECT_EQ(all[20], line({{48, QString(15, '=')}, {64, QString(15, '=')}}));
    EXPECT_TRUE(all[28].endsWith("Page No.    2"));
    EXPECT_EQ(all[32], line({{11, "B/F"}, {-62, "500.00"}, {-78, "0.00"}}));
    EXPECT_EQ(all[33], line({{1, "01/04/25  Bill 6"}, {-62, "100.00"}}));

    // The first page is left out of the output but still worked through, so page two keeps its
    // number and its brought forward total of 500.
    options.act_prn_from = 2;
    EXPECT_EQ(ledgers(), all.mid(24));
    // The range now runs from page 2 to page 1, which holds no page, and nothing at all is
    // printed.
    options.act_prn_end = 1;
    EXPECT_TRUE(ledgers().isEmpty());
}

TEST_F(Printed, NoRowFollowsTheLastPageHoweverThatEnded) {
    setup.page_length = 24;
    options.act_prn_end = 1;
    post_bills(20, false);
    EXPECT_EQ(ledgers().filter("Bill").size(), 5);
    books.rows.clear();
    // Bills on different days fill the page one bill sooner than bills of one day: four fit where
    // five did. The page thus ends at another point of the row loop, and the rows after it must
    // stay out in both cases.
    post_bills(20, true);
    EXPECT_EQ(ledgers().filter("Bill").size(), 4);
}

TEST_F(Printed, EveryDrawnPageHasItsHeadingAndCarriesTheTotals) {
    post_bills(200, false);
    get_bal(books);
    setup.type = platform::PrintType::Pages;
    for (const bool as_letter : {false, true}) {
        Printout out(setup);
        if (as_letter)
            prn_confirmation(out, company, options, books, account);
        else
            LedgerPrint(out, company, options).prn_ledger(books, account);

        const auto pages = out.canvas().pages();
        // More than two pages guarantee one in the middle, which must have both B/F and C/F. The
        // assertion also keeps front() and back() below valid.
        ASSERT_GT(pages.size(), 2u);
        for (const platform::Page& page : pages) {
            const QString text = words_on(page);
            EXPECT_TRUE(text.contains("Asha"));
            // The first and last pages are recognised by address, so the loop must go over
            // references into the same container; copies would never match.
            EXPECT_EQ(text.contains("B/F"), &page != &pages.front());
            EXPECT_EQ(text.contains("C/F"), &page != &pages.back());
        }
    }
}

TEST_F(Printed, ContinuousAccountsShareAPageWhileTheirHeadingsFit) {
    setup.page_length = 45; // the first takes 21 lines, the others 17
    post_bills(1, false);
    options.continuous = true;
    const QStringList lines = ledgers(3);
    EXPECT_EQ(lines.filter("F.Y.").size(), 1);
    EXPECT_EQ(lines[23].trimmed(), "Ledger of Asha");
    EXPECT_EQ(lines[47].trimmed(), "Ledger of Asha");
    EXPECT_EQ(lines.filter("Page No.").size(), 2);
    EXPECT_TRUE(lines[50].endsWith("Page No.    2"));

    options.continuous = false;
    options.reset_page_no = true;
    // Each account now fills a page of its own, 3 x 45 = 135 lines, and the numbering starts again
    // at 1 for each.
    EXPECT_EQ(ledgers(3).size(), 135);
    EXPECT_EQ(ledgers(3).filter("Page No.    1").size(), 3);
}

TEST_F(Printed, TheLetterHasCreditsBeforeDebits) {
    opening() = -500;
    post(10, "Bill 1", 200);
    remark("urgent");
    post(10, "Bill 2", 100);
    options.range.to = {2025, 12, 31};
    company.ask.ac_cnf_bmes = "Please sign.";

    const QStringList page = letter();
    const QString rule = line({{63, dashes(15)}, {80, dashes(15)}});
    // Credits end in column 77 and debits in column 94, the reverse of the ledger's order. The
    // credit of 500 less the debits of 300 leaves 200, which is set on the debit side to make both
    // 500. Unlike the ledger, the letter repeats the date on the second bill of a day, and it
    // prints the remark although the narration option is not set.
    EXPECT_THAT(page.mid(3, 4),
                ElementsAre(line({{1, "From :"}, {42, "To"}}), line({{3, "Veda Pharma"}, {43, "Asha"}}),
                            line({{43, "MG Road"}}), line({{43, "Pune"}})));
    EXPECT_EQ(page[8], line({{29, "01/04/2025 to 31/12/2025"}}));
    EXPECT_THAT(page.mid(16, 14),
                ElementsAre(line({{11, "Opening Balance"}, {-77, "500.00"}}),
                            line({{1, "10/04/25  Bill 1"}, {-94, "200.00"}}), line({{11, "urgent"}}),
                            line({{1, "10/04/25  Bill 2"}, {-94, "100.00"}}), rule,
                            line({{-77, "500.00"}, {-94, "300.00"}}),
                            line({{11, "Cr.  Closing Balance"}, {-94, "200.00"}}), rule,
                            line({{-77, "500.00"}, {-94, "500.00"}}), QString(rule).replace('-', '='), "",
                            "Please sign.", "", line({{-80, "For, Veda Pharma"}})));
}

TEST_F(Printed, ALongNameInTheLetterGoesOnBelowItselfWithinTheLine) {
    post(10, "Bill 1", 200);
    // The name breaks between words and continues in column 43, where its 37 remaining characters
    // end in column 79. The address moves down by one line instead of being overwritten.
    account.ledname = "Asha Medical And General Stores Wholesale Pharmaceutical Distributors";

    const QStringList page = letter();
    EXPECT_THAT(page.mid(3, 5),
                ElementsAre(line({{1, "From :"}, {42, "To"}}),
                            line({{3, "Veda Pharma"}, {43, "Asha Medical And General Stores"}}),
                            line({{43, "Wholesale Pharmaceutical Distributors"}}), line({{43, "MG Road"}}),
                            line({{43, "Pune"}})));
}

TEST_F(Printed, OnlyTheSubjectOfTheLetterIsBoldOnATextPrinter) {
    options.range.from = april(10);
    setup.to_printer = true;
    get_bal(books);
    // Printer codes are kept beside the text of a line, and composed() returns text alone, so this
    // test reads the Printout directly.
    Printout out(setup);
    prn_confirmation(out, company, options, books, account);
    // The text must occur in some line, because the result of the search is dereferenced
    // unchecked. The first line that contains it is returned.
    const auto line_with = [&](const QString& text) {
        return *std::ranges::find_if(out.lines(),
                                     [&](const auto& printed) { return printed.text().contains(text); });
    };
    EXPECT_EQ(line_with("10/04/2025 to 31/03/2026").codes().size(), 0u);
    EXPECT_THAT(line_with("Subject :-").codes(),
                ElementsAre(testing::Field(&platform::PrintLine::PlacedCode::code, platform::Code::BoldOn),
                            testing::Field(&platform::PrintLine::PlacedCode::code, platform::Code::BoldOff)));
}

TEST_F(Printed, TheLetterBreaksAtTheCompanysPageLength) {
    // The letter takes its page length from the company, not from the print setup, which is left
    // alone here. Nine bills fit, as 15 + 8 + 7 = 30, so 900 is carried over and bills 10 to 12
    // follow on the second page.
    company.inf.page_len = 30; // 15 lines of heading, and a row needs 7
    post_bills(12, false);
    const QStringList lines = letter();
    ASSERT_EQ(lines.size(), 60);
    EXPECT_EQ(lines[25], line({{11, "C/F"}, {-94, "900.00"}}));
    EXPECT_EQ(lines[33], line({{25, "Confirmation of Account to Asha"}}));
    EXPECT_EQ(lines[38], line({{11, "B/F"}, {-94, "900.00"}}));
}

TEST_F(Printed, ALetterEndsWithinItsLastPageWhateverItsLength) {
    company.inf.page_len = 36;
    company.ask.ac_cnf_bmes = "Please sign.";
    // The books keep their rows from round to round, so the letter grows by one bill at a time and
    // its closing part moves down until it crosses the end of a page. In each round the closing
    // balance and the signature must stand together on the last page.
    for (int bills = 1; bills <= 20; ++bills) {
        post(1, "Bill", 100);
        const QStringList lines = letter();
        ASSERT_EQ(lines.size() % 36, 0) << bills;
        EXPECT_EQ(lines.last(36).filter(QRegularExpression("Closing Balance|For, Veda")).size(), 2) << bills;
    }
}

TEST_F(Printed, AnAccountThatStartsLowOnADrawnPageSpillsNothingOntoAPageOfItsOwn) {
    setup.type = platform::PrintType::Pages;
    options.continuous = true;
    opening() = 100;
    post(1, "Bill", 100);
    get_bal(books);
    // The copy is taken after get_bal, so it has its balances, and it keeps its single bill while
    // the other ledger grows.
    const Ledger short_one = books;
    // A longer first ledger makes the second start lower on the page, so the rounds try many
    // starting heights. A page that held nothing but the rest of an account would have no page
    // number, which is what the check looks for.
    for (int bills = 2; bills <= 60; ++bills) {
        post(1, "Bill", 100);
        get_bal(books);
        Printout out(setup);
        LedgerPrint print(out, company, options);
        print.prn_ledger(books, account);
        print.prn_ledger(short_one, account);
        for (const platform::Page& page : out.canvas().pages())
            ASSERT_TRUE(words_on(page).contains("Page No.")) << bills;
    }
}

TEST_F(Printed, TheListKeepsToPagesOf72Lines) {
    setup.page_length = 30;
    const QStringList lines = composed([](Printout& out) {
        print_ac_list(out, std::vector<AccountDetails>(70, {.ledname = "A"}), {{"LEDNAME", "Name", 10}});
    });
    EXPECT_EQ(lines[4], QString(29, ' ') + "List of A/c Heads");
    EXPECT_THAT(lines.filter("Contd."), ElementsAre("     Contd."));
    EXPECT_EQ(lines[67], "     Contd.");
}

TEST_F(Printed, AnOpeningBalanceTooWideForItsColumnIsNotCutToASmallerOne) {
    const AccountDetails big{.ledname = "Asha", .opbal = Decimal("1234567.89"), .opbalnat = 'D'};
    const AccountDetails small{.ledname = "Veda", .opbal = Decimal("12.50"), .opbalnat = 'C'};
    const QStringList lines = composed([&](Printout& out) {
        print_ac_list(out, {big, small}, {{"LEDNAME", "Name", 6}, {"OPBAL", "Opening", 12}});
    });
    // Without its padding "Dr. 1234567.89" still takes 14 characters, "Cr. 12.50" only 9.
    EXPECT_THAT(lines, Contains(" Asha   ************"));
    // The padded form that the next test prints in 15 characters does not fit in 12, so the blanks
    // between side and amount shrink to one.
    EXPECT_THAT(lines, Contains(" Veda   Cr. 12.50"));
}

/// An opening stored under no side ('D' and 'C' are the only ones) counts in no book, so the list shows none,
/// as for a nil opening; it showed "Dr. 500.00".
TEST_F(Printed, AnOpeningOfNoSideIsListedAsNone) {
    const QStringList lines = composed([&](Printout& out) {
        print_ac_list(out,
                      {{.ledname = "Asha", .opbal = 500, .opbalnat = 'X'},
                       {.ledname = "Bina", .opbal = 500, .opbalnat = ' '},
                       {.ledname = "Veda", .opbal = 500, .opbalnat = 'C'}},
                      {{"LEDNAME", "Name", 6}, {"OPBAL", "Opening", 15}});
    });
    // The amount column is blank here, and composed() trims it away, leaving the name alone.
    EXPECT_THAT(lines, Contains(" Asha"));
    EXPECT_THAT(lines, Contains(" Bina"));
    EXPECT_THAT(lines, Contains(" Veda   Cr.      500.00"));
}

TEST_F(Printed, TheSummaryListsMonthsOrTheirHalves) {
    opening() = 100;
    post(10, "Bill 1", 1500);
    post(20, "Cheque", -1600);
    const auto summary = [&](DispType months) {
        return composed(
            [&](Printout& out) { LedgerPrint(out, company, options).prn_summary(books, months, account); });
    };
    const QStringList months = summary(DispType::Month);
    const QStringList halves = summary(DispType::HalfMonth);
    // April's balance is 100 + 1500 - 1600 = 0, and a month that ends at nil shows neither side
    // nor balance.
    EXPECT_THAT(months, Contains(line({{1, "April"}, {-46, "1,500.00"}, {-62, "1,600.00"}})));
    // By the 15th only the bill is posted, so the balance is 100 + 1500 = 1600 on the debit side.
    EXPECT_THAT(halves,
                Contains(line(
                    {{1, "April(1-15)"}, {-46, "1,500.00"}, {-62, "0.00"}, {64, "Dr."}, {-82, "1,600.00"}})));
    // The debit total takes in the opening: 100 + 1500 = 1600. The total line does print its nil
    // balance, and cutting the months in halves must not change it.
    EXPECT_EQ(months.back(),
              line({{1, "Total"}, {-46, "1,600.00"}, {-62, "1,600.00"}, {64, "Cr."}, {-82, "0.00"}}));
    EXPECT_EQ(halves.back(), months.back());
}

TEST_F(Printed, TheWorkbooksHoldEveryRow) {
    using platform::CellValue;
    opening() = -500;
    post(10, "Bill 1", 2000);
    remark("Zinc 20", DataType::Detail);
    get_bal(books);
    const platform::Workbook book = ledger_workbook(company, books, "Asha");
    // The opening has a row of its own, followed by the bill and its detail.
    ASSERT_EQ(book.rows.size(), 3u);
    EXPECT_TRUE(book.rows[0].cells[4] == CellValue(Decimal(500)));
    EXPECT_EQ(std::get<QString>(book.rows[1].cells[0]), " 10/04/2025");
    // The balance is 2000 - 500 = 1500. The sheet marks a debit "Db.", where the printed ledger
    // has "Dr.".
    EXPECT_EQ(std::get<QString>(book.rows[1].cells[5]), "Db.       1,500.00");
    // The row's detail is no posting: it has no amounts, as it has no balance.
    for (const int column : {3, 4})
        EXPECT_TRUE(std::holds_alternative<std::monostate>(book.rows[2].cells[column])) << column;
    // A posting's unused side holds a real 0, unlike the empty cells of the detail.
    EXPECT_TRUE(book.rows[1].cells[4] == CellValue(Decimal(0)));

    const platform::Workbook list = list_workbook(
        company, {{.ledname = "A", .group_code = "31"}, {.group_code = "32", .opbal = 75, .opbalnat = 'C'}},
        "32");
    // The group code picks the accounts, so the one in group 31 is left out. The other stands
    // second in the input, yet its first cell is 1.
    ASSERT_EQ(list.rows.size(), 1u);
    EXPECT_THAT(list.columns, Not(Contains(testing::Field(&platform::SheetColumn::title, "Code"))));
    EXPECT_EQ(std::get<int>(list.rows[0].cells[0]), 1);
    EXPECT_EQ(std::get<QString>(list.rows[0].cells[8]), "Cr.      75.00");
}

} // namespace
