/*
 * Checks the printed cash book and journal, line by line on text pages and by drawn text on
 * graphic ones, and the workbook made from the same rows. Tests build rows with small helpers, let
 * the fixture work out the balances, then print with the fixture's options and compare the result.
 * Balances must be worked out before anything is printed, because the day openings and closings
 * depend on them. The expected strings fix exact columns, so a shift of one blank in the layout
 * fails a test.
 */
#include "books/book_workbook.h"
#include "books/cash_book_print.h"

#include <gmock/gmock.h>

#include <QRegularExpression>

namespace books {
namespace {

using posting::CashRow;
using testing::ElementsAre;

// The number sno ties the rows of one voucher together: a remark or a second journal leg takes the
// number of the entry it belongs to.
CashRow entry(const char* date, const char* particular, int debit, int credit, int sno) {
    return {.date = QDate::fromString(date, Qt::ISODate),
            .particular = particular,
            .db_amt = debit,
            .cr_amt = credit,
            .show_date = true,
            .sno = sno};
}

CashRow remark(const char* date, const char* text, int sno) {
    return {.date = QDate::fromString(date, Qt::ISODate), .particular = text, .yes_rem = true, .sno = sno};
}

class BookPrint : public testing::Test {
protected:
    BookPrint() {
        // The year supplies the dates in the page heading when a print has no range of its own,
        // and its "F.Y. 2025 - 2026" line.
        company.inf.finyr = QDate(2025, 4, 1);
        company.inf.finyr1 = QDate(2026, 3, 31);
    }

    /// The book with an opening row, worked out as the builder leaves it.
    void set_book(std::vector<CashRow> rows, Decimal opening) {
        // Replaces the whole book, so pointers taken into earlier rows are no longer valid after
        // this call.
        book = {.rows = std::move(rows), .r_op_bal = opening};
        // An opening of zero gets no row. The amount goes to the debit side as it is, so a test
        // that needs a credit opening has to insert its own row and work out the balances again.
        if (opening != 0)
            book.rows.insert(book.rows.begin(),
                             CashRow{.particular = "OPENING BALANCE", .db_amt = opening, .opening = true});
        posting::cal_balance(book);
    }

    QStringList cash_lines() {
        // A new printout for each call, so a test can change the options or the page length and
        // print the same book again.
        platform::Printout out({.page_length = page_length});
        print_cash_book(out, book, company, options);
        return texts(out);
    }

    static QStringList texts(const platform::Printout& out) {
        QStringList lines;
        // Blanks at the end of a line are dropped, so expected lines stop at their last visible
        // character; leading blanks stay and are compared.
        for (const platform::PrintLine& line : out.lines())
            lines << line.trimmed_right().text();
        return lines;
    }

    YearSettings company;
    posting::CashBook book;
    BookPrintOptions options{.title = "CASH BOOK", .with_narration = true};
    int page_length = 72;
};

TEST_F(BookPrint, EachDayOpensWithItsBalanceAndClosesWithItsTotals) {
    // The first day has 1,000 + 500 = 1,500 on the debit side and nothing on the other, so a
    // closing balance of 1,500 is set on the credit side to make both equal. That balance opens
    // the next day, where 300 paid leaves 1,200.
    set_book({entry("2025-04-10", "To Asha", 500, 0, 1), remark("2025-04-10", "(April dues)", 1),
              entry("2025-04-12", "By Veda", 0, 300, 2)},
             1000);
    const QStringList lines = cash_lines();
    // A page is filled up with empty lines to its full length, so even this short book gives 72;
    // the last check finds those lines empty.
    ASSERT_EQ(lines.size(), 72);
    EXPECT_THAT(lines.mid(0, 9),
                ElementsAre("", "", QString(35, ' ') + "CASH BOOK", QString(32, ' ') + "F.Y. 2025 - 2026",
                            "                            01/04/2025 to 31/03/2026             Page No.    1",
                            QString(79, '-'),
                            " Date    Particulars                                   Debit          Credit",
                            QString(79, '-'), ""));
    const QString rule = "                                                --------------- ---------------";
    const QString double_rule =
        "                                                =============== ===============";
    const QString balanced =
        "                                                       1,500.00        1,500.00";
    EXPECT_THAT(
        lines.mid(9, 18),
        ElementsAre(
            "10/04/25  Opening Balance                              1,000.00",
            "          To Asha                                        500.00", "            (April dues)",
            rule, "                                                       1,500.00            0.00",
            "          Dr.  Closing Balance                                         1,500.00", rule, balanced,
            double_rule, "", "12/04/25  Opening Balance                              1,500.00",
            "          By Veda                                                        300.00", rule,
            "                                                       1,500.00          300.00",
            "          Dr.  Closing Balance                                         1,200.00", rule, balanced,
            double_rule));
    EXPECT_THAT(lines.mid(27), testing::Each(""));
}

TEST_F(BookPrint, ADayThatBreaksCarriesItsRunningTotalsOver) {
    // The fifth entry does not fit on the first page. By then the debit side holds 100 + 4 x 10 =
    // 140, which must appear as C/F there and as B/F on the next page, before the last 10 makes it
    // 150.
    set_book({entry("2025-04-10", "To A", 10, 0, 1), entry("2025-04-10", "To B", 10, 0, 2),
              entry("2025-04-10", "To C", 10, 0, 3), entry("2025-04-10", "To D", 10, 0, 4),
              entry("2025-04-10", "To E", 10, 0, 5)},
             100);
    page_length = 20;
    const QStringList lines = cash_lines();
    ASSERT_EQ(lines.size(), 40);
    EXPECT_EQ(lines[13], "          To D                                            10.00");
    EXPECT_EQ(lines[15], "          C/F                                            140.00            0.00");
    EXPECT_THAT(lines.mid(17, 3), testing::Each(""));
    // The heading of a second page stands one line higher than that of the first: its date line is
    // at index 3 of the page, not 4.
    EXPECT_EQ(lines[23], "                            01/04/2025 to 31/03/2026             Page No.    2");
    // The carried total comes before the entry, and the entry shows its date again although the
    // day began on the page before.
    EXPECT_EQ(lines[28], "          B/F                                            140.00            0.00");
    EXPECT_EQ(lines[29], "10/04/25  To E                                            10.00");
    EXPECT_EQ(lines[31], "                                                         150.00            0.00");
}

/// The texts drawn on each page.
std::vector<QStringList> drawn_pages(const platform::Printout& out) {
    std::vector<QStringList> pages;
    for (const platform::Page& page : out.canvas().pages()) {
        QStringList texts;
        // Marks of other kinds are skipped, so the result holds whole drawn texts in the order of
        // drawing.
        for (const platform::Mark& mark : page)
            if (const auto* text = std::get_if<platform::TextMark>(&mark))
                texts << text->text;
        pages.push_back(texts);
    }
    return pages;
}

TEST_F(BookPrint, EveryDrawnPageOfALongBookBeginsWithItsHeadingAndCarriedTotalsStayTogether) {
    // Days of two receipts each: every day closes with a balance, in six lines, and a day's first entry keeps
    // no lines with it (its last one keeps the closing block). Where a day's closing block fills a page to
    // its last lines, the next day's first entry must still find room for the carried totals on that page.
    std::vector<CashRow> rows;
    for (int day = 0; day < 120; ++day) {
        const QString date = QDate(2025, 4, 1).addDays(day).toString(Qt::ISODate);
        // Two numbers for each day, 1 and 2 on the first, 3 and 4 on the second, so every entry is
        // a voucher of its own.
        rows.push_back(entry(qPrintable(date), "To Asha", 100, 0, 2 * day + 1));
        rows.push_back(entry(qPrintable(date), "To Veda", 50, 0, 2 * day + 2));
    }
    set_book(std::move(rows), 1000);
    platform::Printout out({.type = platform::PrintType::Pages});
    print_cash_book(out, book, company, options);
    const std::vector<QStringList> pages = drawn_pages(out);
    // More than two pages are needed for the loop to meet a page with neighbours on both sides.
    ASSERT_GT(pages.size(), 2u);
    for (size_t page = 0; page < pages.size(); ++page) {
        SCOPED_TRACE(page + 1);
        // The list must hold this exact text as one mark. The number is padded to four places, so
        // page 1 has three blanks before its digit in addition to the one after the dot.
        EXPECT_TRUE(pages[page].contains("Page No. " + QString::number(page + 1).rightJustified(4)));
        // A page that carries totals over ends with them, and the next one brings them in.
        EXPECT_EQ(pages[page].count("C/F"), page + 1 < pages.size() ? pages[page + 1].count("B/F") : 0);
    }
}

TEST_F(BookPrint, PagesBeforeTheFirstToPrintAreLaidOutButLeftOut) {
    set_book({entry("2025-04-10", "To A", 10, 0, 1), entry("2025-04-10", "To B", 10, 0, 2),
              entry("2025-04-10", "To C", 10, 0, 3), entry("2025-04-10", "To D", 10, 0, 4),
              entry("2025-04-10", "To E", 10, 0, 5)},
             100);
    page_length = 20;
    // The page that is left out still counts: the output is one page of 20 lines, but its number
    // is 2 and its carried totals include the first page.
    options.pages.first = 2;
    QStringList lines = cash_lines();
    ASSERT_EQ(lines.size(), 20);
    EXPECT_EQ(lines[3], "                            01/04/2025 to 31/03/2026             Page No.    2");

    options.pages.first = 1;
    options.pages.last = 1;
    lines = cash_lines();
    ASSERT_EQ(lines.size(), 20);
    EXPECT_EQ(lines[15], "          C/F                                            140.00            0.00");

    // A range that ends before it starts prints nothing, not even a heading.
    options.pages.first = 3;
    options.pages.last = 2;
    EXPECT_TRUE(cash_lines().isEmpty());
}

TEST_F(BookPrint, ARangeStartsAtItsFirstDayWithRowsAndACreditOpeningStandsOnTheRight) {
    // The opening passed here is zero, so no opening row is made; the credit one is inserted by
    // hand, and cal_balance has to run again to take it in.
    set_book({entry("2025-04-10", "By Asha", 0, 50, 1), entry("2025-04-12", "By Veda", 0, 30, 2)}, 0);
    book.rows.insert(book.rows.begin(),
                     CashRow{.particular = "OPENING BALANCE", .cr_amt = 20, .opening = true});
    book.r_op_bal = -20;
    posting::cal_balance(book);
    // The range starts on a day without rows. The first day printed is the 12th, and it opens with
    // what came before the range: 20 + 50 = 70 on the credit side.
    options.range = {QDate(2025, 4, 11), QDate(2025, 4, 30)};
    const QStringList lines = cash_lines();
    EXPECT_EQ(lines[4], "                            11/04/2025 to 30/04/2025             Page No.    1");
    EXPECT_EQ(lines[9], "12/04/25  Opening Balance                                                 70.00");
    // After a further 30 the balance is 100 in credit, which is set on the debit side to make the
    // two columns equal.
    EXPECT_EQ(lines[13], "          Cr.  Closing Balance                           100.00");
}

TEST_F(BookPrint, WithoutDatesOfItsOwnAPrintIsHeadedByTheDaysOfTheBookInTheWindow) {
    set_book({entry("2025-12-27", "By Electricity", 0, 50, 1), entry("2025-12-29", "To Asha", 80, 0, 2)},
             100);
    // The window's days only serve as a default for the heading; the range set further down takes
    // precedence over them.
    options.shown = {QDate(2025, 12, 27), QDate(2025, 12, 29)};
    EXPECT_EQ(cash_lines()[4],
              "                            27/12/2025 to 29/12/2025             Page No.    1");
    // A window that shows the days up to the year's end names that end.
    options.shown.to = {};
    EXPECT_EQ(cash_lines()[4],
              "                            27/12/2025 to 31/03/2026             Page No.    1");
    options.range = {QDate(2025, 12, 28), QDate(2025, 12, 28)};
    EXPECT_EQ(cash_lines()[4],
              "                            28/12/2025 to 28/12/2025             Page No.    1");
}

/// A sheet row as "date|text|debit|credit", a bold one marked with "*". A cell that departs from its column's
/// look is followed by its marks: "^" a rule above, "_" one below, ">" at the right, and its size.
QStringList sheet_lines(const platform::Workbook& sheet) {
    QStringList lines;
    for (const platform::SheetRow& row : sheet.rows) {
        QStringList cells;
        // A row may have more looks than cells, as when a rule stands over an empty column, so the
        // longer of the two sets the count.
        for (size_t column = 0; column < std::max(row.cells.size(), row.looks.size()); ++column) {
            const platform::CellValue cell =
                column < row.cells.size() ? row.cells[column] : platform::CellValue();
            if (const auto* text = std::get_if<QString>(&cell))
                cells << *text;
            else if (const auto* amount = std::get_if<Decimal>(&cell))
                cells << amount->text(2);
            else
                cells << QString();
            if (column >= row.looks.size())
                continue;
            const platform::CellLook& look = row.looks[column];
            cells.back() += QString(look.rule_above ? "^" : "") + (look.rule_below ? "_" : "") +
                            (look.right ? ">" : "") + (look.points ? QString::number(look.points) : "");
        }
        // Empty cells at the end are dropped down to two, so every line keeps its date and text
        // columns. A cell with only marks is not empty and stays.
        while (!cells.isEmpty() && cells.back().isEmpty() && cells.size() > 2)
            cells.removeLast();
        lines << (row.bold ? "*" : "") + cells.join('|');
    }
    return lines;
}

TEST_F(BookPrint, TheSheetOfTheDetailViewClosesEachDayAndTheDaySheetSumsTheDays) {
    // The first day comes out even: 1,000 + 500 received against 1,500 paid. It therefore closes
    // without a balance line, and the next day starts without an opening one. The 40 of that day
    // then needs a closing balance of 40 to even out the columns.
    set_book({entry("2025-04-10", "To Asha", 500, 0, 1), remark("2025-04-10", "  (April dues)", 1),
              entry("2025-04-10", "By Veda", 0, 1500, 2), entry("2025-04-12", "To Bela", 40, 0, 3)},
             1000);
    // These point into the rows of the book, so they are taken after set_book and the rows must
    // not change while they are in use.
    std::vector<const CashRow*> shown;
    for (const CashRow& row : book.rows)
        shown.push_back(&row);
    company.inf.gstn = "27AAA";
    const platform::Workbook sheet = book_workbook(company, shown, book, BookKind::Cash, BookView::Detail);
    EXPECT_EQ(sheet.sheet_name, "Cash Book");
    EXPECT_EQ(sheet.title, "01/04/2025 - 31/03/2026");
    EXPECT_EQ(sheet.headings[0].text, "GSTIN : 27AAA");
    EXPECT_EQ(sheet.headings[1].text, "CASH BOOK");
    // Remarks are small, totals ruled, and the line after a day's totals stands at the right.
    EXPECT_THAT(sheet_lines(sheet),
                ElementsAre(" 10/04/2025|Opening Balance|1000.00", "|To Asha|500.00", "|(April dues)8",
                            "|By Veda||1500.00", "||1500.00^|1500.00^", " 12/04/2025|To Bela>|40.00",
                            "||40.00^|^", "|Dr.  Closing Balance>||40.00", "||40.00_|40.00_"));
    // The looks of the total row are kept apart from the rows, so sheet_lines does not show them
    // and they are checked here.
    ASSERT_EQ(sheet.total_looks.size(), 4U);
    for (size_t column : {0, 3}) {
        EXPECT_TRUE(sheet.total_looks[column].rule_above && sheet.total_looks[column].bold);
        EXPECT_EQ(sheet.total_looks[column].rule_colour, 0xA80000U);
    }
    EXPECT_TRUE(sheet.total_looks[3].right);
    EXPECT_FALSE(sheet.total_looks[1].rule_above || sheet.total_looks[2].rule_above);

    // The day totals are set by hand, and dl_cl_bal works out the balances from them: 1,000 at the
    // start, and 1,000 + 500 - 1,500 = 0 at the end. The sheet puts "(-)" before both, even before
    // the zero.
    book.days = {{.date = QDate(2025, 4, 10), .db_amt = 500, .cr_amt = 1500}};
    posting::dl_cl_bal(book);
    const platform::Workbook days = book_workbook(company, shown, book, BookKind::Cash, BookView::DayBalance);
    ASSERT_EQ(days.columns.size(), 5U);
    EXPECT_EQ(days.columns[1].total, platform::Total::Sum);
    EXPECT_EQ(sheet_lines(days).at(0), " 10/04/2025|500.00|1500.00|(-)      1,000.00|(-)          0.00");
}

TEST(NarrationWrap, BreaksAtALateBlankOrWithAHyphen) {
    // Despite its name it holds 49 characters; the blank added after it makes the piece 50 long.
    const QString fifty(49, 'a');
    EXPECT_THAT(wrap_narration(QString(55, 'x')), ElementsAre(QString(55, 'x')));
    // The whole text has 60 characters and must be split. The blank at position 50 is late enough
    // to break at, and it stays at the end of the first piece.
    EXPECT_THAT(wrap_narration(fifty + ' ' + QString(10, 'b')), ElementsAre(fifty + ' ', QString(10, 'b')));
    // Here the only blank is at position 41, too early to break at, so the piece is filled to 55
    // characters and gets a hyphen, leaving five for the next.
    EXPECT_THAT(wrap_narration(QString(40, 'a') + ' ' + QString(19, 'b')),
                ElementsAre(QString(40, 'a') + ' ' + QString(14, 'b') + '-', QString(5, 'b')));
    // Long text is cut off: 55 characters, a hyphen and 45 more make 101, so only 100 of the 130
    // are kept.
    EXPECT_EQ(wrap_narration(QString(130, 'c')).join("").size(), 101);
}

TEST_F(BookPrint, TheJournalHasNoBalancesAndGoesOnAfterContd) {
    std::vector<CashRow> rows;
    for (int sno = 1; sno <= 6; ++sno) {
        rows.push_back(entry("2025-05-02", "Rent", 100, 0, sno));
        rows.push_back(entry("2025-05-02", "Asha", 0, 100, sno));
    }
    rows.push_back(remark("2025-05-02", "(Set off)", 6));
    rows.push_back(entry("2025-05-09", "Tea", 5, 0, 7));
    options.title = "JOURNAL BOOK";
    platform::Printout out({.page_length = 20});
    print_journal_book(out, rows, company, options);
    const QStringList lines = texts(out);
    EXPECT_EQ(lines[9], "02/05/25  Rent                                           100.00");
    EXPECT_EQ(lines[10], "          Asha                                                           100.00");
    EXPECT_EQ(lines[15], QString(74, ' ') + "Contd.");
    // The first voucher of the second page shows its date again, although the day has not changed.
    EXPECT_EQ(lines[28], "02/05/25  Rent                                           100.00");
    const qsizetype tea = lines.indexOf("09/05/25  Tea                                              5.00");
    // Also stops the test when the line is not found, as indexOf then gives -1 and the lookup
    // below would read the wrong line. An index above 40 puts it on the third page.
    ASSERT_GT(tea, 40);
    EXPECT_EQ(lines[tea + 1],
              "                                                --------------- ---------------");
    // One for each page that is followed by another; the last page has none.
    EXPECT_EQ(lines.count(QString(74, ' ') + "Contd."), 2);
}

TEST_F(BookPrint, AJournalVoucherAndItsNarrationAreNotPartedByAPageFoot) {
    // Two vouchers leave room for two more lines, above the five that a page keeps at its foot; the third
    // has three, so it goes on to the next page whole.
    std::vector<CashRow> rows;
    for (int sno = 1; sno <= 3; ++sno) {
        rows.push_back(entry("2025-05-02", "Rent", 100, 0, sno));
        rows.push_back(entry("2025-05-02", "Asha", 0, 100, sno));
    }
    rows.push_back(remark("2025-05-02", "(Set off)", 3));
    options.title = "JOURNAL BOOK";
    platform::Printout out({.page_length = 20});
    print_journal_book(out, rows, company, options);
    const QStringList lines = texts(out);
    EXPECT_EQ(lines[13], QString(74, ' ') + "Contd.");
    // Three vouchers but two dated lines: the date is shown for the first voucher of the day and
    // again at the top of the new page.
    EXPECT_EQ(lines.count("02/05/25  Rent                                           100.00"), 2);
    // The expression has to match a whole line, hence the blanks at its start.
    const qsizetype narration = lines.indexOf(QRegularExpression(" +\\(Set off\\)"));
    ASSERT_GT(narration, 20);
    EXPECT_EQ(lines[narration - 2], "02/05/25  Rent                                           100.00");
    EXPECT_EQ(lines[narration - 1],
              "          Asha                                                           100.00");
}

/// On a drawn page the column heads stand as the report engine sets them for print: "Debit" and "Credit"
/// end at columns 63 and 79, where the figures under them end, in the cash book and the journal alike.
TEST_F(BookPrint, OnADrawnPageTheDebitAndCreditHeadsEndWithTheirFigures) {
    // The widths add up to the two ends: 5 + 7 + 11 + 35 + 5 = 63 for "Debit", then 10 + 6 more
    // give 79 for "Credit". The asserts below keep a miscounted string from being taken for a
    // layout error.
    const QString heads = QString(" Date") + QString(7, ' ') + "Particulars" + QString(35, ' ') + "Debit" +
                          QString(10, ' ') + "Credit";
    ASSERT_EQ(heads.indexOf("Particulars"), 12);
    ASSERT_EQ(heads.indexOf("Debit") + 5, 63);
    ASSERT_EQ(heads.size(), 79);
    set_book({entry("2025-04-10", "To Asha", 500, 0, 1)}, 1000);
    platform::Printout cash({.type = platform::PrintType::Pages});
    print_cash_book(cash, book, company, options);
    // The heads must be drawn as one text, since contains compares whole entries of the list.
    EXPECT_TRUE(drawn_pages(cash).front().contains(heads))
        << drawn_pages(cash).front().join("|").toStdString();
    options.title = "JOURNAL BOOK";
    platform::Printout journal({.type = platform::PrintType::Pages});
    print_journal_book(journal,
                       {entry("2025-05-02", "Rent", 100, 0, 1), entry("2025-05-02", "Asha", 0, 100, 1)},
                       company, options);
    EXPECT_TRUE(drawn_pages(journal).front().contains(heads));
}

} // namespace
} // namespace books
