#include "core/picture.h"
#include "db/connection.h"
#include "db/transaction.h"
#include "framework/choices.h"
#include "framework/fields.h"
#include "samples/books.h"
#include "tour/fixture/tour.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {

struct BooksOutputTour : Tour {
    /// Opens the print options of the book in view, and shows them and what they give; `choose` sets the
    /// options beside the kind of page.
    void print(
        const QString& name, int print_type, const Steps& choose = [] {}) {
        press("Ctrl+P", [&] {
            find<ui::OptionField>("OptPrintType").set_index(print_type);
            choose();
            shot(name + "-criteria");
            press("Alt+O");
        });
        shot(name);
        save_previewed(name);
        press("Esc");
    }
};

TEST_F(BooksOutputTour, CashBook) {
    open("CASHBOOK");
    type("\n\n");
    print("books-cash-print-pages", 1);
    print("books-cash-print-text", 0);
    press("Ctrl+P", [&] {
        find<ui::OptionField>("OptPrintType").set_index(1);
        press("Alt+O");
    });
    press("Ctrl+PgDown");
    shot("books-cash-print-second-page");
    press("Esc");
    press("Alt+M", [&] { shot("books-cash-mail"); });
}

TEST_F(BooksOutputTour, JournalBook) {
    open("JRNLBOOK");
    type("\n\n");
    print("books-journal-print-pages", 1);
    print("books-journal-print-text", 0);
}

TEST_F(BooksOutputTour, DayBook) {
    open("TRANS_RPT");
    type("01/04\n");
    press("Alt+R");
    print("books-day-book-print-pages", 1);
    print("books-day-book-print-text", 0);
}

TEST_F(BooksOutputTour, EmptyPeriod) {
    // The sample year has no documents after December.
    open("CASHBOOK");
    type("01/01/27\n31/01/27\n");
    shot("books-cash-empty");
    print("books-cash-empty-print", 1);
    press("Esc");
    open("JRNLBOOK");
    type("01/01/27\n31/01/27\n");
    shot("books-journal-empty");
    print("books-journal-empty-print", 1);
    press("Esc");
    open("TRANS_RPT");
    type("01/01/27\n31/01/27\n");
    press("Alt+R");
    shot("books-day-book-empty");
    print("books-day-book-empty-print", 1);
}

} // namespace

namespace {

/// A figure as the screens and the pages group it.
QString grouped(Decimal figure) { return Picture{"99,99,99,999.99"}.trimmed(figure); }

/// The text of a text preview that `save_previewed` kept as NAME.txt.
QString kept_text(const QString& name) {
    QFile file(QDir(qEnvironmentVariable("TOUR_PICTURES", ".")).filePath(name + ".txt"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

Decimal figure_of(QString text) {
    text.remove(',').remove("Dr.").remove("Cr.").remove(':');
    return Decimal(text.trimmed().toStdString());
}

/// A March of documents of no account beside the till, each as a clerk keys it: a walk-in's bill W/1 of 500
/// paid in cash on 05/03; a purchase NA/1 of 100 of no account on 08/03 with cartage of 20 paid in cash
/// beside it; a bill W/2 of 100 of no party written on credit (its cash column 0) on 10/03; a walk-in's bill
/// W/3 of 200 on 11/03 with 50 in its cash column and 30 by card into the bank; goods of 100 sent back to no
/// account on 12/03 and our credit note of 80 to no account against the till on 14/03, which post nothing;
/// VEDA PHARMACEUTICAL DISTRIBUTORS paid 300 in cash on his purchase VP/50 of 15/03. The till takes
/// 500 + 100 + (200 - 30) = 770 and pays 20 + 300 = 320, so March closes 450 above where it opens, on the
/// cash book, the day book, the cash account's ledger and the trial balance of March and of the year, on the
/// screen and on every page each offers.
TEST_F(BooksOutputTour, TheTillOverAMonthOfDocumentsOfNoAccount) {
    const db::Transaction undone(session.db());
    samples::Books books(session.db());
    const int cash = books.control_account("cash_ac");
    const int cartage = books.expense("CARTAGE");
    const int veda = books.supplier("VEDA PHARMACEUTICAL DISTRIBUTORS");
    const int bank = session.db().value<int>("SELECT MIN(ledcode) FROM led_dbf WHERE TRIM(org_group) = '11'");
    const int swipe = books.card("SWIPE MACHINE", bank);
    books.sale(-1, "2027-03-05").line("Vat Syrup", 5, 100).in_cash().set("bill_no", "W/1").save();
    books.purchase(0, "2027-03-08")
        .line("Vat Syrup", 1, 100)
        .charge(cartage, 20, {}, {{"not_ef_vl", 'Y'}})
        .set("invno", "NA/1")
        .save();
    books.sale(0, "2027-03-10").line("Vat Syrup", 1, 100).set("cash", 0).set("bill_no", "W/2").save();
    books.sale(-2, "2027-03-11")
        .line("Vat Syrup", 2, 100)
        .set("cash", 50)
        .card(swipe, 30)
        .set("bill_no", "W/3")
        .save();
    books.purchase_return(0, "2027-03-12").line("Vat Syrup", 1, 100).save();
    books.credit_note_to(0, "2027-03-14", cash).amount(80).save();
    books.purchase(veda, "2027-03-15").line("Vat Syrup", 3, 100).cash(300).set("invno", "VP/50").save();

    // The cash book: the month's rows, by hand, beside the opening that the sample leaves.
    open("CASHBOOK");
    type("01/03/27\n31/03/27\n");
    const QStringList rows = lines_of("grdCashBook");
    ASSERT_FALSE(rows.isEmpty());
    ASSERT_TRUE(rows[0].startsWith("|OPENING BALANCE|"));
    const Decimal opening = figure_of(rows[0].section('|', 2, 2));
    const Decimal closing = opening + 450;
    const auto dr = [](Decimal balance) { return "Dr.     " + grouped(balance); };
    EXPECT_EQ(rows.mid(1), (QStringList{
                               "05/03|To Cash Sales|500.00||" + dr(opening + 500),
                               "08/03|By CARTAGE||20.00|" + dr(opening + 480),
                               "|(Inv.No.NA/1)|||",
                               "10/03|To Cash Sales|100.00||" + dr(opening + 580),
                               "11/03|To Cash Sales|170.00||" + dr(opening + 750),
                               "15/03|By VEDA PHARMACEUTICAL DISTRIBUTORS||300.00|" + dr(closing),
                               "|(Inv.No.VP/50)|||",
                           }));
    shot("books-cash-no-account");
    print("books-cash-no-account-print", 1);
    print("books-cash-no-account-text", 0);
    EXPECT_TRUE(kept_text("books-cash-no-account-text").contains(grouped(closing)));
    press("Alt+M", [&] { shot("books-cash-no-account-mail"); });
    // The cash book's Exit takes Alt+X as well, so its Export is clicked.
    keep_exported_workbook("CASHBOOK", "books-cash-no-account", "cmdExcel");
    EXPECT_TRUE(kept_document_text("books-cash-no-account-workbook.xlsx", "xl/worksheets/sheet1.xml")
                    .contains("|" + closing.text() + "|"))
        << kept_document_text("books-cash-no-account-workbook.xlsx", "xl/worksheets/sheet1.xml")
               .toStdString();
    press("Esc Esc");

    // The day book: the till's opening, 770 in, 320 out, and each document's cash by its line.
    open("TRANS_RPT");
    type("01/03/27\n31/03/27\n");
    press("Alt+R");
    EXPECT_EQ(figure_of(text_of("TxtOpeningCash")), opening);
    EXPECT_EQ(figure_of(text_of("TxtCashInward")), 770);
    EXPECT_EQ(figure_of(text_of("TxtCashOutward")), 320);
    EXPECT_EQ(figure_of(text_of("TxtClosingCash")), closing);
    shot("books-day-book-no-account");
    press("End");
    shot("books-day-book-no-account-end");
    const auto with_cash = [&] { find<ui::CheckField>("ChkWithCashBalance").setChecked(true); };
    print("books-day-book-no-account-print", 1, with_cash);
    print("books-day-book-no-account-text", 0, with_cash);
    const QString day_book = kept_text("books-day-book-no-account-text");
    for (const QString& line : {"Opening Cash :" + Picture{"999999999.99"}.format(opening),
                                " Cash Inward :" + Picture{"999999999.99"}.format(770),
                                "Cash Outward :" + Picture{"999999999.99"}.format(320),
                                "Closing Cash :" + Picture{"999999999.99"}.format(closing)})
        EXPECT_TRUE(day_book.contains(line)) << line.toStdString();
    keep_exported_workbook("TRANSACTION REPORT 01-03 to 31-03", "books-day-book-no-account");
    // The workbook holds the lines as the screen shows them, without their cash.
    const QString sheet =
        kept_document_text("books-day-book-no-account-workbook.xlsx", "xl/worksheets/sheet1.xml");
    for (const char* line :
         {"| W/3            | CASH A/C                      |                             |    200.00|",
          "PR/13   |                                    |               |      100.00|"})
        EXPECT_TRUE(sheet.contains(line)) << line;
    press("Esc Esc");

    // The cash account's ledger closes March where the cash book does.
    open("ACLEDGER");
    type(session.db().value<QString>("SELECT ledname FROM led_dbf WHERE ledcode = ?", {cash}));
    press("Enter");
    const QStringList march = cells_of("grdMonLedger", "March", {3});
    ASSERT_EQ(march.size(), 1);
    EXPECT_EQ(figure_of(march[0]), closing);
    EXPECT_THAT(cells_of("grdMonLedger", "February", {3}), testing::ElementsAre("Dr. " + grouped(opening)));
    shot("books-cash-ledger-no-account");
    press("F5 End");
    shot("books-cash-ledger-no-account-detail");
    print("books-cash-ledger-no-account-print", 1);
    // The text printer's preview opens over the print options, which stay open after it.
    press("Ctrl+P", [&] {
        find<ui::OptionField>("OptPrintType").set_index(0);
        find<ui::CheckField>("ChkPreview").setChecked(true);
        on_dialog([&] { save_previewed("books-cash-ledger-no-account-text"); });
        click("cmdOk");
    });
    EXPECT_TRUE(kept_text("books-cash-ledger-no-account-text").contains(grouped(closing)));
    on_dialog([&] { press("Alt+O"); });
    on_dialog([&] { press("Enter"); });
    click("CmdExcel");
    const QDir pictures(qEnvironmentVariable("TOUR_PICTURES", "."));
    QFile::remove(pictures.filePath("books-cash-ledger-no-account-workbook.xlsx"));
    ASSERT_TRUE(QFile::copy(QDir(session.settings().rep_path()).filePath("ACBOOK.xlsx"),
                            pictures.filePath("books-cash-ledger-no-account-workbook.xlsx")));
    // Its last row's balance, as a text with its sign.
    EXPECT_TRUE(kept_document_text("books-cash-ledger-no-account-workbook.xlsx", "xl/worksheets/sheet1.xml")
                    .contains("|300|(+)      " + grouped(closing) + "|"));
    press("Esc Esc Esc");

    // The trial balance of March opens the till where the cash book does and closes it 450 higher, and
    // that of the year closes it there too; both balance, Cartage debited the 20 paid beside NA/1.
    for (const auto& [from, name] :
         {std::pair{QString("010327"), QString("books-trial-balance-no-account-march")},
          std::pair{QString(), QString("books-trial-balance-no-account-year")}}) {
        open("TRIAL_BALANCE");
        if (!from.isEmpty()) {
            type(from);
            press("Enter");
            type("310327");
            press("Enter Enter");
        } else {
            press("Enter Enter Enter");
        }
        EXPECT_EQ(text_of("lblDifference"), "");
        const QString till =
            session.db().value<QString>("SELECT ledname FROM led_dbf WHERE ledcode = ?", {cash});
        const QStringList line = cells_of("grdTrailBal", till, {1, 4});
        ASSERT_EQ(line.size(), 1) << name.toStdString();
        EXPECT_EQ(figure_of(line[0].section('|', 1, 1)), closing) << name.toStdString();
        shot(name);
        print_preview(name + "-preview");
        press("Esc");
        print_preview(name + "-text-preview", Output::text);
        EXPECT_TRUE(kept_text(name + "-text-preview").contains(grouped(closing))) << name.toStdString();
        if (!from.isEmpty()) {
            EXPECT_EQ(figure_of(line[0].section('|', 0, 0)), opening);
            EXPECT_THAT(cells_of("grdTrailBal", "CARTAGE", {2}), testing::ElementsAre("20.00"));
            // The month's debits: the till 770, the bank 30 by card, Cartage 20, the goods of VP/50 300 and
            // Veda's 300 paid; its credits: the till 320, the sales 800 and Veda's 300 owed.
            const QString text = kept_text(name + "-text-preview");
            EXPECT_TRUE(text.contains(QRegularExpression("\\n Total +1,420.00 +1,420.00 ")));
        }
        press("Esc Esc Esc");
    }
}

} // namespace

namespace {

/// A February of what the till takes and pays on documents of no account and on notes raised against it, each
/// as the clerk keys it or another program leaves it: a walk-in's bill W/5 of 500 paid in cash on 05/02; our
/// credit note of 300 to ASHA MEDICAL AND GENERAL STORES raised against the till on 10/02, which debits it,
/// and our debit note of 120 to her against it on 12/02, which credits it; a job card billed L/118 of labour
/// 100 and GST 18 delivered on 15/02 to a customer whom another program then deleted, and one of no name
/// billed L/100 of 100 delivered on 18/02, both the till's; a voucher of 20/02 paying VEDA PHARMACEUTICAL
/// DISTRIBUTORS 100 against a line of no account, and one of 22/02 taking 60 from Asha against such a line.
/// The till takes 500 + 300 + 118 + 100 + 60 = 1,078 and pays 120 + 100 = 220, so February closes 858 above
/// where it opens in the cash book and the day book, on the screen and on every page; the register of cash
/// paid lists Veda's 100 and the register of cash received Asha's 60, on the screen, on the page and in the
/// workbook; the cash account's ledger closes the month where the cash book does.
TEST_F(BooksOutputTour, TheTillOnNotesRaisedAgainstItAndCardsAndLinesOfNoAccount) {
    const db::Transaction undone(session.db());
    samples::Books books(session.db());
    const int cash = books.control_account("cash_ac");
    const int asha = books.customer("ASHA MEDICAL AND GENERAL STORES");
    const int veda = books.supplier("VEDA PHARMACEUTICAL DISTRIBUTORS");
    books.sale(-1, "2027-02-05").line("Vat Syrup", 5, 100).in_cash().set("bill_no", "W/5").save();
    books.credit_note_to(asha, "2027-02-10", cash).amount(300).save();
    books.debit_note_to(asha, "2027-02-12", cash).amount(120).save();
    const int gone = books.customer("MOHINI MEDICAL STORES");
    const auto card = [&](const QString& cname, const char* bill, const char* delivered, int amount,
                          int tax) {
        const QString day = QString(delivered).remove('-');
        const int jcid = books.insert("jcard", {{"cname", cname},
                                                {"jcno", amount},
                                                {"jdate", day},
                                                {"del_date", delivered},
                                                {"lab_blno", bill},
                                                {"is_gst", tax > 0 ? 'Y' : 'N'},
                                                {"gst", tax > 0 ? 18 : 0},
                                                {"rounded", 'N'}});
        books.insert(
            "jcard_det",
            {{"jcid", jcid}, {"amt", amount}, {"tax_amt", tax / 2}, {"cgst_amt", tax / 2}, {"ttype", "B"}});
    };
    card(" " + QString::number(gone).rightJustified(6, '0'), "L/118", "2027-02-15", 118, 18);
    card("", "L/100", "2027-02-18", 100, 0);
    session.db().exec("DELETE FROM led_dbf WHERE ledcode = ?", {gone});
    books.voucher("2027-02-20", samples::Nature::Payment).debit(veda, 100).credit(0, 100).save();
    books.voucher("2027-02-22", samples::Nature::Receipt).debit(0, 60).credit(asha, 60).save();

    open("CASHBOOK");
    type("01/02/27\n28/02/27\n");
    const QStringList rows = lines_of("grdCashBook");
    ASSERT_FALSE(rows.isEmpty());
    ASSERT_TRUE(rows[0].startsWith("|OPENING BALANCE|"));
    const Decimal opening = figure_of(rows[0].section('|', 2, 2));
    const Decimal closing = opening + 858;
    const auto dr = [](Decimal balance) { return "Dr.     " + grouped(balance); };
    EXPECT_EQ(rows.mid(1), (QStringList{
                               "05/02|To Cash Sales|500.00||" + dr(opening + 500),
                               "10/02|To ASHA MEDICAL AND GENERAL STORES|300.00||" + dr(opening + 800),
                               "|(C.N.No. 25)|||",
                               "12/02|By ASHA MEDICAL AND GENERAL STORES||120.00|" + dr(opening + 680),
                               "|(D.N.No. 26)|||",
                               "15/02|To LABOUR CHARGES|118.00||" + dr(opening + 798),
                               "|(Labour Bill No.L/118)|||",
                               "18/02|To LABOUR CHARGES|100.00||" + dr(opening + 898),
                               "|(Labour Bill No.L/100)|||",
                               "20/02|By VEDA PHARMACEUTICAL DISTRIBUTORS||100.00|" + dr(opening + 798),
                               "22/02|To ASHA MEDICAL AND GENERAL STORES|60.00||" + dr(closing),
                           }));
    shot("books-cash-notes-and-cards");
    print("books-cash-notes-and-cards-print", 1);
    print("books-cash-notes-and-cards-text", 0);
    EXPECT_TRUE(kept_text("books-cash-notes-and-cards-text").contains(grouped(closing)));
    keep_exported_workbook("CASHBOOK", "books-cash-notes-and-cards", "cmdExcel");
    EXPECT_TRUE(kept_document_text("books-cash-notes-and-cards-workbook.xlsx", "xl/worksheets/sheet1.xml")
                    .contains("|" + closing.text() + "|"));
    press("Esc Esc");

    open("TRANS_RPT");
    type("01/02/27\n28/02/27\n");
    press("Alt+R");
    EXPECT_EQ(figure_of(text_of("TxtOpeningCash")), opening);
    EXPECT_EQ(figure_of(text_of("TxtCashInward")), 1078);
    EXPECT_EQ(figure_of(text_of("TxtCashOutward")), 220);
    EXPECT_EQ(figure_of(text_of("TxtClosingCash")), closing);
    shot("books-day-book-notes-and-cards");
    press("End");
    shot("books-day-book-notes-and-cards-end");
    const auto with_cash = [&] { find<ui::CheckField>("ChkWithCashBalance").setChecked(true); };
    print("books-day-book-notes-and-cards-print", 1, with_cash);
    print("books-day-book-notes-and-cards-text", 0, with_cash);
    const QString day_book = kept_text("books-day-book-notes-and-cards-text");
    for (const QString& line : {"Opening Cash :" + Picture{"999999999.99"}.format(opening),
                                " Cash Inward :" + Picture{"999999999.99"}.format(1078),
                                "Cash Outward :" + Picture{"999999999.99"}.format(220),
                                "Closing Cash :" + Picture{"999999999.99"}.format(closing)})
        EXPECT_TRUE(day_book.contains(line)) << line.toStdString();
    keep_exported_workbook("TRANSACTION REPORT 01-02 to 28-02", "books-day-book-notes-and-cards");
    press("Esc Esc");

    // The cash account's ledger closes February where the cash book does, its rows as the book's.
    open("ACLEDGER");
    type(session.db().value<QString>("SELECT ledname FROM led_dbf WHERE ledcode = ?", {cash}));
    press("Enter");
    EXPECT_THAT(cells_of("grdMonLedger", "February", {3}), testing::ElementsAre("Dr. " + grouped(closing)));
    EXPECT_THAT(cells_of("grdMonLedger", "January", {3}), testing::ElementsAre("Dr. " + grouped(opening)));
    press("F5");
    // Each row's date, account, kind, debit and credit: the cards by their labour and taxes, as the till's
    // ledger posts a walk-in's card.
    const QStringList february =
        cells_of("grdLedger", "", {0, 1, 2, 3, 4}).filter(QRegularExpression("^../02\\|"));
    EXPECT_EQ(february, (QStringList{"05/02|Bill No. W/5|Rcpt|500.00|",
                                     "10/02|ASHA MEDICAL AND GENERAL STORES|C.N.|300.00|",
                                     "12/02|ASHA MEDICAL AND GENERAL STORES|D.N.||120.00",
                                     "15/02|LABOUR CHARGES|Pymt|100.00|", "15/02|OUTPUT SGST 9%|Pymt|9.00|",
                                     "15/02|OUTPUT CGST 9%|Pymt|9.00|", "18/02|LABOUR CHARGES|Pymt|100.00|",
                                     "20/02|VEDA PHARMACEUTICAL DISTRIBUTORS|Pymt||100.00",
                                     "22/02|ASHA MEDICAL AND GENERAL STORES|Rcpt|60.00|"}));
    shot("books-cash-ledger-notes-and-cards");
    press("Esc Esc Esc");

    // Of the month's cash, the registers list what the till paid a supplier and took from a customer, by
    // day and by party, alike on the screen, the page and in the workbook.
    struct Register {
        const char* screen;
        QString stem, name;
        QStringList days, parties;
        QString total, workbook;
    };
    for (const Register& shown :
         {Register{"CASH_PAID_REG",
                   "CASHPAIDSTMT",
                   "books-cash-paid-no-account",
                   {"20/02|VEDA PHARMACEUTICAL DISTRIBUTORS|||100.00", "||Total :||100.00"},
                   {"VEDA PHARMACEUTICAL DISTRIBUTORS|||100.00"},
                   "100.00",
                   "|VEDA PHARMACEUTICAL DISTRIBUTORS|100||1 Parties|SUM(D6:D6)100|"},
          Register{"CASH_RCVD_REG",
                   "CASHRCVDSTMT",
                   "books-cash-received-no-account",
                   {"22/02|ASHA MEDICAL AND GENERAL STORES||60.00", "||Total :|60.00"},
                   {"ASHA MEDICAL AND GENERAL STORES|||60.00"},
                   "60.00",
                   "|ASHA MEDICAL AND GENERAL STORES|60||1 Parties|SUM(D6:D6)60|"}}) {
        open(shown.screen);
        press("F2");
        type("010227\n280227\n");
        EXPECT_EQ(lines_of("grdCashRec"), shown.days);
        EXPECT_EQ(text_of("LBLDRBAL"), shown.total);
        shot(shown.name);
        press("Ctrl+P");
        save_previewed(shown.name + "-print");
        press("Esc F3");
        EXPECT_EQ(lines_of("grdCashRec"), shown.parties);
        shot(shown.name + "-parties");
        press("Ctrl+P");
        save_previewed(shown.name + "-parties-print");
        press("Esc");
        keep_written_workbook(shown.stem, shown.name, "cmdExcel");
        EXPECT_TRUE(kept_document_text(shown.name + "-workbook.xlsx", "xl/worksheets/sheet1.xml")
                        .contains(shown.workbook));
        press("Alt+X");
    }
}

} // namespace

namespace {

/// A January of what the till takes on a note and a card that name accounts another program deleted: a
/// walk-in's bill W/7 of 500 paid in cash on 05/01; our credit note of 300 to ASHA MEDICAL AND GENERAL
/// STORES raised against STORE RENT on 10/01, which debits the till once STORE RENT is gone; a walk-in's bill
/// W/8 of 300 on 12/01 with 100 by card into CITY CO-OP BANK, all the till's once that bank is gone, so the
/// cash book takes it whole among the cash sales. The till takes 500 + 300 + 300 = 1,100 beside the month's
/// own documents, so January closes 1,100 above where it closed without them, in the cash book and the day
/// book, on the screen and on every page, and in the cash account's ledger.
TEST_F(BooksOutputTour, TheTillOnANoteAndACardOfAccountsThatAreGone) {
    const db::Transaction undone(session.db());
    open("TRANS_RPT");
    type("01/01/27\n31/01/27\n");
    press("Alt+R");
    // The day book leaves a figure of no cash blank.
    const auto moved = [&](const char* field) {
        const QString shown = text_of(field);
        return shown.trimmed().isEmpty() ? Decimal() : figure_of(shown);
    };
    const Decimal inward = moved("TxtCashInward");
    const Decimal outward = moved("TxtCashOutward");
    press("Esc Esc");
    samples::Books books(session.db());
    const int cash = books.control_account("cash_ac");
    const int asha = books.customer("ASHA MEDICAL AND GENERAL STORES");
    const int rent = books.expense("STORE RENT");
    const int city = books.bank("CITY CO-OP BANK");
    books.sale(-1, "2027-01-05").line("Vat Syrup", 5, 100).in_cash().set("bill_no", "W/7").save();
    books.credit_note_to(asha, "2027-01-10", rent).amount(300).save();
    books.sale(-1, "2027-01-12").line("Vat Syrup", 3, 100).card(city, 100).set("bill_no", "W/8").save();
    session.db().exec("DELETE FROM led_dbf WHERE ledcode IN (?, ?)", {rent, city});
    // The month's own documents of the sample company, kept out of the figures by reading them first.
    const QRegularExpression ours("^(05|10|12)/01\\|");

    open("CASHBOOK");
    type("01/01/27\n31/01/27\n");
    const QStringList rows = lines_of("grdCashBook");
    ASSERT_FALSE(rows.isEmpty());
    ASSERT_TRUE(rows[0].startsWith("|OPENING BALANCE|"));
    const Decimal opening = figure_of(rows[0].section('|', 2, 2));
    const qsizetype first = rows.indexOf(QRegularExpression("05/01\\|.*"));
    ASSERT_GT(first, 0);
    const Decimal before = opening + inward - outward;
    const Decimal closing = before + 1100;
    const auto dr = [](Decimal balance) { return "Dr.     " + grouped(balance); };
    EXPECT_EQ(rows.mid(first), (QStringList{
                                   "05/01|To Cash Sales|500.00||" + dr(before + 500),
                                   "10/01|To ASHA MEDICAL AND GENERAL STORES|300.00||" + dr(before + 800),
                                   "|(C.N.No. 25)|||",
                                   "12/01|To Cash Sales|300.00||" + dr(closing),
                               }));
    shot("books-cash-accounts-gone");
    print("books-cash-accounts-gone-print", 1);
    print("books-cash-accounts-gone-text", 0);
    EXPECT_TRUE(kept_text("books-cash-accounts-gone-text").contains(grouped(closing)));
    keep_exported_workbook("CASHBOOK", "books-cash-accounts-gone", "cmdExcel");
    EXPECT_TRUE(kept_document_text("books-cash-accounts-gone-workbook.xlsx", "xl/worksheets/sheet1.xml")
                    .contains("|" + closing.text() + "|"));
    press("Esc Esc");

    open("TRANS_RPT");
    type("01/01/27\n31/01/27\n");
    press("Alt+R");
    EXPECT_EQ(figure_of(text_of("TxtOpeningCash")), opening);
    EXPECT_EQ(moved("TxtCashInward"), inward + 1100);
    EXPECT_EQ(moved("TxtCashOutward"), outward);
    EXPECT_EQ(figure_of(text_of("TxtClosingCash")), closing);
    shot("books-day-book-accounts-gone");
    const auto with_cash = [&] { find<ui::CheckField>("ChkWithCashBalance").setChecked(true); };
    print("books-day-book-accounts-gone-print", 1, with_cash);
    print("books-day-book-accounts-gone-text", 0, with_cash);
    const QString day_book = kept_text("books-day-book-accounts-gone-text");
    for (const QString& line : {" Cash Inward :" + Picture{"999999999.99"}.format(inward + 1100),
                                "Closing Cash :" + Picture{"999999999.99"}.format(closing)})
        EXPECT_TRUE(day_book.contains(line)) << line.toStdString();
    press("Esc Esc");

    open("ACLEDGER");
    type(session.db().value<QString>("SELECT ledname FROM led_dbf WHERE ledcode = ?", {cash}));
    press("Enter");
    EXPECT_THAT(cells_of("grdMonLedger", "January", {3}), testing::ElementsAre("Dr. " + grouped(closing)));
    press("F5");
    EXPECT_EQ(
        cells_of("grdLedger", "", {0, 1, 2, 3, 4}).filter(ours),
        (QStringList{"05/01|Bill No. W/7|Rcpt|500.00|", "10/01|ASHA MEDICAL AND GENERAL STORES|C.N.|300.00|",
                     "12/01|Bill No.W/8|Rcpt|100.00|", "12/01|Bill No. W/8|Rcpt|200.00|"}));
    shot("books-cash-ledger-accounts-gone");
    press("Esc Esc Esc");
}

} // namespace
