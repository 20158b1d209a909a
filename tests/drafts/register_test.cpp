/*
 * Puts a handful of receipts and payments into a test company's books and compares what the
 * register makes of them with figures worked out by hand. The Registers tests call the functions
 * themselves: rows from read_register, or made by hand in one case, go on to filters, totals,
 * summaries, the printed text and the workbook. The RegisterWindow tests reach the register
 * through its screen with keys and clicks. Both fixtures write through Drafts straight into the
 * database, so the window fixture reloads once its data is in. Expected keys, sums and line
 * positions rest on the order, dates and amounts of those few drafts.
 */
#include "drafts/registers/register.h"
#include "drafts/ui/screens.h"
#include "framework/fields.h"
#include "framework/grid_view.h"
#include "framework/picker.h"
#include "platform/files.h"

#include "platform/printout.h"
#include "platform/workbook.h"
#include "samples/books.h"
#include "support/test_company.h"
#include "support/windows/window_test.h"

#include <QDir>

#include <gmock/gmock.h>

namespace {

using namespace drafts::registers;
using testing::ElementsAre;
using testing::IsEmpty;

/// Receipts and payments of all kinds, written as the entry windows store them.
struct Drafts {
    explicit Drafts(db::Connection& db) : db(db) {
        db.exec("UPDATE sl_type SET ser_name = 'A' WHERE ser_code = 1");
    }

    // Inserts the row with its nature alone to get a key, then fills in the rest under that key
    // and returns it. Payments get a commission of 5, receipts none. Only the draft table is
    // written, with no splits or postings.
    int draft(char nature, const char* date, int paid_by, int paid_to, const char* amount, char mode,
              const char* dd_no, const char* cheque = "", const char* status = "", int ser_code = 0) {
        const int key = db.insert("draft", {{"dd_nature", nature}});
        db.update("draft",
                  {{"date", date},
                   {"paid_by", paid_by},
                   {"paid_to", paid_to},
                   {"amount", Decimal(amount)},
                   {"commission", nature == 'O' ? Decimal(5) : Decimal()},
                   {"cash_bank", mode},
                   {"dd_no", dd_no},
                   {"cheque", cheque},
                   {"dd_status", status},
                   {"ser_code", ser_code}},
                  "d_rec_no = ?", {key});
        return key;
    }

    db::Connection& db;
    samples::Books books{db};
    const int asha = books.customer("ASHA MEDICALS");
    const int bharat = books.customer("BHARAT STORES");
    const int veda = books.supplier("VEDA LABS");
    const int bank = books.bank("CITY BANK");
};

class Registers : public testing::Test {
protected:
    // Keys follow the order of these calls: the five receipts take 1 to 5 and the payments 6 and
    // 7, and a test names 1 to 4 outright. A draft added between them would shift the numbers.
    Registers() {
        made.draft('I', "20250601", made.bharat, made.bank, "300", 'Q', "501");
        made.draft('I', "20250601", made.asha, made.bank, "200", 'D', "D-9", "", "", 1);
        made.draft('I', "20250602", made.asha, made.bank, "50", 'N', "UTR7");
        made.draft('I', "20250603", made.bharat, made.bank, "25", 'C', "", "", "X");
        made.draft('I', "20240603", made.bharat, made.bank, "999", 'C', "");
        made.draft('O', "20250604", made.bank, made.veda, "0", 'Q', "", "777");
        made.draft('O', "20250605", made.bank, made.veda, "400", 'Q', "", "778");
        // Belongs to the first receipt through s_no 1, and at 120 characters is longer than the
        // register keeps.
        db.insert("narration", {{"ent_type", "DR"}, {"s_no", 1}, {"narration", QString(120, 'r')}});
    }

    TestCompany company;
    db::Connection& db = company.db();
    Drafts made{db};
};

TEST_F(Registers, TheIncomingRegisterListsTheYearsReceiptsWithTheirNumbersByMode) {
    std::vector<RegisterRow> rows = read_register(company.year(), DraftNature::Receipt);
    // Joined by bars, an empty field shows as two bars side by side, so a number in the wrong
    // column changes the line.
    const auto shown = [](const RegisterRow& row) {
        return QStringList{row.dd_date.toString("dd/MM"),
                           row.dd_no,
                           row.cheque,
                           row.amount.text(2),
                           row.paid_thru,
                           row.paid_to}
            .join('|');
    };
    std::vector<QString> lines;
    for (const RegisterRow& row : rows)
        lines.push_back(shown(row));
    EXPECT_THAT(lines,
                ElementsAre("01/06||501|300.00|BHARAT STORES|CITY BANK",
                            "01/06|D-9||200.00|ASHA MEDICALS|CITY BANK",
                            "02/06|||50.00|ASHA MEDICALS|CITY BANK", "03/06|||25.00|BHARAT STORES|CITY BANK"))
        << "a cheque's number under Cheque No., a draft's under Draft No., a transfer's under neither; the "
           "cancelled receipt too, the earlier year's not";
    EXPECT_EQ(rows[0].remark.size(), 100) << "remarks are cut to 100";

    // Hand sums: 300 + 200 + 50 + 25 over four drafts, the cancelled one counted.
    EXPECT_EQ(totals_text(totals_of(rows)), " 4  Drafts    D.D.Amount : 575.00    Commission 0.00 ");
    std::vector<RegisterRow> asha;
    for (const RegisterRow& row : rows)
        if ((RegisterFilter{.party = made.asha}.passes(row)))
            asha.push_back(row);
    EXPECT_EQ(totals_of(asha).amount, Decimal(250));
    EXPECT_EQ(std::ranges::count_if(
                  rows, [](const RegisterRow& row) { return RegisterFilter{.ser_code = 1}.passes(row); }),
              1);
    // From and to are the same day and one receipt still passes, so both ends of the range are
    // included.
    EXPECT_EQ(std::ranges::count_if(
                  rows,
                  [](const RegisterRow& row) {
                      return RegisterFilter{.from = day("2025-06-02"), .to = day("2025-06-02")}.passes(row);
                  }),
              1);

    // With true the rows go by the party's name, so ASHA MEDICALS comes ahead of the 300 from
    // BHARAT STORES that led by date.
    put_in_order(rows, DraftNature::Receipt, true);
    EXPECT_EQ(rows.front().paid_thru, "ASHA MEDICALS");
    // False groups by the payer, true by the account received into. By hand, 200 + 50 = 250 for
    // one payer and 300 + 25 = 325 for the other, the cancelled 25 included.
    const std::vector<SummaryRow> summary = party_summary(rows, false);
    ASSERT_EQ(summary.size(), 2u);
    EXPECT_EQ(summary[0].name + ' ' + QString::number(summary[0].count) + ' ' + summary[0].amount.text(2),
              "ASHA MEDICALS 2 250.00");
    EXPECT_EQ(summary[1].name + ' ' + QString::number(summary[1].count) + ' ' + summary[1].amount.text(2),
              "BHARAT STORES 2 325.00");
    EXPECT_THAT(party_summary(rows, true), testing::SizeIs(1)) << "all were received into the one bank";
}

TEST_F(Registers, AReceiptDatedAfterTheYearStandsOnItsLastDay) {
    made.draft('I', "20260410", made.asha, made.bank, "80", 'Q', "601");
    const std::vector<RegisterRow> rows = read_register(company.year(), DraftNature::Receipt);
    // The four of the year and the late one. The receipt of June 2024 is still left out, so a date
    // before the year is treated differently from one after it.
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows.back().dd_date, day("2026-03-31"));
    EXPECT_EQ(rows.back().amount, Decimal(80));
    // Hand sums: the 575 of the year's four receipts and the 80 after it.
    EXPECT_EQ(totals_of(rows).amount, Decimal(655));
    // The filter sees the moved date: by its stored date, 10 April 2026, the receipt would fall
    // outside this range. The extra parentheses keep the comma between the braces from splitting
    // the macro's argument.
    EXPECT_TRUE((RegisterFilter{.from = day("2026-03-01"), .to = day("2026-03-31")}.passes(rows.back())));
}

TEST_F(Registers, TheOutgoingRegisterListsBlankChequesAndPrintsItsTotalUnderTheAmounts) {
    const std::vector<RegisterRow> rows = read_register(company.year(), DraftNature::Payment);
    ASSERT_EQ(rows.size(), 2u);
    // For a payment the party is the supplier paid, where for a receipt it is the payer.
    EXPECT_EQ(rows[0].party, made.veda);
    EXPECT_EQ(rows[0].cheque, "777");
    ReportColumns columns = register_columns(db, DraftNature::Payment);
    for (ReportColumn& column : columns)
        column.print_this = column.fldname != "REMARK" && column.fldname != "DD_NO";
    platform::Printout out({.type = platform::PrintType::Text, .page_length = 60});
    print_register(out, rows, columns, {.nature = DraftNature::Payment, .party = "VEDA LABS"});
    QStringList lines;
    // Empty lines are dropped here, so the positions used below, from either end, count only lines
    // with text.
    for (const platform::PrintLine& line : out.lines())
        if (!line.text().trimmed().isEmpty())
            lines << line.text();
    // Date 8, amount 13, commission 9, cheque 12, paid by 25; the supplier's own column is left out.
    const int rule = 9 + 14 + 10 + 13 + 26;
    EXPECT_EQ(lines.filter("For Party :VEDA LABS").size(), 1);
    // Under the page number, the column heading stands between two rows of dots as long as it.
    const qsizetype page_number = lines.indexOf(QString(80 - 9, ' ') + "Page-   1");
    // indexOf gives -1 when the line is missing, and the lookups after it would then read the
    // wrong lines. The page number's text is 9 characters long, so it ends at place 80.
    ASSERT_GE(page_number, 0) << lines.join('\n').toStdString();
    // Each column takes its width and a blank before it: 9 + 14 + 10 + 13 + 26 = 72 dots.
    EXPECT_EQ(lines.at(page_number + 1), QString(rule, '.'));
    EXPECT_TRUE(lines.at(page_number + 2).startsWith(" Date     "))
        << lines.at(page_number + 2).toStdString();
    EXPECT_EQ(lines.at(page_number + 3), QString(rule, '.'));
    EXPECT_THAT(lines.filter("778").value(0).toStdString(),
                testing::HasSubstr(" 05/06/25        400.00      5.00 778          CITY BANK"));
    EXPECT_EQ(lines.filter("CITY BANK").size(), 2) << "the blank cheque is listed";
    EXPECT_EQ(lines.at(lines.size() - 3), QString(rule, '_'));
    // Date and amount take 9 + 14 = 23 places; 8 blanks and a total 15 wide end at the same place
    // 23. The blank cheque adds nothing to the 400.
    EXPECT_EQ(lines.at(lines.size() - 2), QString(8, ' ') + "         400.00")
        << "the total ends under the amount column";
    EXPECT_EQ(lines.back(), "     2 Drafts ");

    const platform::Workbook book = register_workbook(company.year(), DraftNature::Payment, rows, {}, {});
    EXPECT_EQ(book.headings.at(0).text, "01/04/25 to 05/06/25") << "to the latest payment";
    EXPECT_EQ(workbook_name(DraftNature::Payment, day("2025-04-01"), day("2025-06-05")),
              "OUTGOING-DRAFT 01-04 to 05-06");
    ASSERT_EQ(book.rows.size(), 2u);
    // std::get throws if the cell holds something other than text, so the kind of the cell is
    // checked along with its words.
    EXPECT_EQ(std::get<QString>(book.total_row.at(1)), "   2 Records");
    EXPECT_EQ(book.columns.at(0).width, 8) << "column A is set to width 8";
}

TEST_F(Registers, DraftsStandByDateWhateverTheirKeysEachWithItsFirstRemarkAndAMissingAccountLeftBlank) {
    // Entered after the others, dated before them all; then one from a party and one to a supplier whose
    // accounts are gone.
    const int late = made.draft('I', "20250531", made.asha, made.bank, "70", 'C', "");
    // No account has this number. The register keeps 99999 as the receipt's party and leaves the
    // name blank, while the payment to the missing 99998 comes out with party 0.
    const int gone = made.draft('I', "20250602", 99999, made.bank, "15", 'C', "");
    const int unpaid = made.draft('O', "20250604", made.bank, 99998, "60", 'Q', "", "779");
    // A second remark for draft 1, which must not replace the row of r's written by the fixture.
    db.insert("narration", {{"ent_type", "DR"}, {"s_no", 1}, {"narration", "second"}});
    db.insert("narration", {{"ent_type", "DR"}, {"s_no", late}, {"narration", "  LATE ENTRY  "}});
    db.insert("narration", {{"ent_type", "DR"}, {"s_no", unpaid}, {"narration", "NO SUPPLIER"}});

    std::vector<QString> receipts;
    for (const RegisterRow& row : read_register(company.year(), DraftNature::Receipt))
        receipts.push_back(QStringList{row.dd_date.toString("dd/MM"), QString::number(row.d_rec_no),
                                       row.amount.text(2), row.paid_thru, QString::number(row.party),
                                       row.remark.left(3)}
                               .join('|'));
    const QString asha = QString::number(made.asha), bharat = QString::number(made.bharat);
    EXPECT_THAT(receipts,
                ElementsAre("31/05|" + QString::number(late) + "|70.00|ASHA MEDICALS|" + asha + "|LAT",
                            "01/06|1|300.00|BHARAT STORES|" + bharat + "|rrr",
                            "01/06|2|200.00|ASHA MEDICALS|" + asha + "|",
                            "02/06|3|50.00|ASHA MEDICALS|" + asha + "|",
                            "02/06|" + QString::number(gone) + "|15.00||99999|",
                            "03/06|4|25.00|BHARAT STORES|" + bharat + "|"))
        << "by date, and by key within a day; the first remark holds";
    EXPECT_EQ(read_register(company.year(), DraftNature::Receipt).front().remark, "LATE ENTRY");

    std::vector<QString> payments;
    for (const RegisterRow& row : read_register(company.year(), DraftNature::Payment))
        payments.push_back(
            QStringList{row.cheque, row.paid_thru, row.paid_to, QString::number(row.party), row.remark}.join(
                '|'));
    // 779 has the highest key of the three but is dated 4 June, so it stands after 777 of the same
    // day and before 778 of the 5th.
    EXPECT_THAT(payments, ElementsAre("777|CITY BANK|VEDA LABS|" + QString::number(made.veda) + "|",
                                      "779|CITY BANK||0|NO SUPPLIER",
                                      "778|CITY BANK|VEDA LABS|" + QString::number(made.veda) + "|"))
        << "a supplier that is gone is no party";
}

TEST_F(Registers, WithLinesBetweenABarStandsBeforeEveryColumnButTheFirstChosenEvenWhenThatIsNotPrinted) {
    const std::vector<RegisterRow> rows = read_register(company.year(), DraftNature::Payment);
    ReportColumns columns = register_columns(db, DraftNature::Payment);
    // Only the cheque column is ticked, yet the date and the amount are printed as well: those two
    // do not depend on print_this.
    for (ReportColumn& column : columns)
        column.print_this = column.fldname == "CHEQUE";
    const auto data_lines = [&](const ReportColumns& chosen) {
        platform::Printout out(
            {.type = platform::PrintType::Text, .page_length = 60, .heading = {.line_between = true}});
        print_register(out, rows, chosen, {.nature = DraftNature::Payment});
        QStringList found;
        // Both payments are of June 2025, so this part of the date picks out their rows and passes
        // over the headings and totals.
        for (const platform::PrintLine& line : out.lines())
            if (line.text().contains("/06/25"))
                found << line.text().trimmed();
        return found;
    };
    // Date 8, amount 13 and cheque 12, the date first.
    EXPECT_THAT(data_lines(columns),
                ElementsAre("04/06/25|" + QString(13, ' ') + "|777", "05/06/25|       400.00|778"));
    // The remark, not printed, put first: the date takes a bar too.
    std::rotate(columns.begin(), std::ranges::find(columns, QString("REMARK"), &ReportColumn::fldname),
                columns.end());
    // Bars go by place among the chosen columns, not among the printed ones. With the unprinted
    // remark first, the date is second and gets a bar. The zero amount still fills its 13 places
    // with blanks.
    EXPECT_THAT(data_lines(columns),
                ElementsAre("|04/06/25|" + QString(13, ' ') + "|777", "|05/06/25|       400.00|778"));
}

TEST_F(Registers, ATextPageEndsFiveLinesEarlyWithARuleAsLongAsItsLastRowAndFourEmptyLines) {
    const std::vector<RegisterRow> rows = read_register(company.year(), DraftNature::Payment);
    ReportColumns columns = register_columns(db, DraftNature::Payment);
    for (ReportColumn& column : columns)
        column.print_this = column.fldname != "REMARK" && column.fldname != "DD_NO";
    // The heading counts 9 lines: 3 empty ones, the title, the party, the page number and the column heading
    // between its rules; so with 15 to a page each row leaves five and ends its page.
    platform::Printout out({.type = platform::PrintType::Text, .page_length = 15});
    print_register(out, rows, columns, {.nature = DraftNature::Payment, .party = "VEDA LABS"});
    QStringList lines;
    for (const platform::PrintLine& line : out.lines())
        lines << line.text().trimmed();
    const int rule = 9 + 14 + 10 + 13 + 26;
    const QString dots(rule, '.'), underscores(rule, '_');
    const QStringList empty7(7, QString());
    const auto page = [&](int number) {
        return QStringList{"Outgoing Draft Register", "For Party :VEDA LABS",
                           "Page-   " + QString::number(number), dots};
    };
    // Nine heading lines; then for each of the two rows the row, its rule, seven empty lines, four
    // of heading text and two of column heading and dots, which is 15; then three lines of totals:
    // 9 + 30 + 3 = 42. So the rows stand at 9 and 24 and the totals from 39.
    ASSERT_EQ(lines.size(), 9 + (1 + 1 + 7 + 4 + 2) * 2 + 3) << lines.join('\n').toStdString();
    EXPECT_EQ(lines.mid(0, 3), QStringList(3, QString()));
    EXPECT_EQ(lines.mid(3, 4), page(1));
    EXPECT_EQ(lines.at(8), dots);
    EXPECT_TRUE(lines.at(9).contains("777")) << lines.at(9).toStdString();
    EXPECT_EQ(lines.at(10), underscores) << "as long as the row";
    EXPECT_EQ(lines.mid(11, 7), empty7) << "four empty lines, then the heading's own three";
    EXPECT_EQ(lines.mid(18, 4), page(2));
    EXPECT_TRUE(lines.at(24).contains("778"));
    EXPECT_EQ(lines.at(25), underscores);
    EXPECT_EQ(lines.mid(26, 7), empty7) << "the last row breaks its page too";
    EXPECT_EQ(lines.mid(33, 4), page(3));
    EXPECT_EQ(lines.at(38), dots);
    // The last page has a heading and totals but no rows, as the second row already ended page 2.
    EXPECT_EQ(lines.mid(39), (QStringList{underscores, "400.00", "2 Drafts"}));
}

TEST_F(Registers, AnAmountTooWideForItsPictureIsPrintedInFullOrAsStarsNeverCut) {
    // A crore needs more room than "99,99,999.99" gives; its plain digits still fit the 13 places of the
    // amount column, while a thousand crore fits neither.
    std::vector<RegisterRow> rows{
        {.d_rec_no = 1, .dd_date = day("2025-06-01"), .amount = Decimal(12345678)},
        {.d_rec_no = 2, .dd_date = day("2025-06-02"), .amount = Decimal("99999999999")}};
    ReportColumns columns = register_columns(db, DraftNature::Receipt);
    for (ReportColumn& column : columns) {
        column.print_this = false;
        if (column.fldname == "AMOUNT")
            column.prn_caption = "Amount Received";
    }
    platform::Printout out({.type = platform::PrintType::Text, .page_length = 60});
    print_register(out, rows, columns, {.nature = DraftNature::Receipt});
    QStringList lines;
    for (const platform::PrintLine& line : out.lines())
        lines << line.text();
    EXPECT_THAT(lines, testing::Contains(" Date     Amount Receiv")) << "a caption is cut, never starred";
    // Grouped, 1,23,45,678.00 takes 14 places; without commas 12345678.00 takes 11 and fits.
    EXPECT_THAT(lines, testing::Contains(" 01/06/25   12345678.00"));
    // 99999999999.00 takes 14 places even without commas, one more than the column has, so 13
    // stars stand in for it.
    EXPECT_THAT(lines, testing::Contains(" 02/06/25 *************"));
    // 12345678 + 99999999999 = 100012345677, 15 characters with its decimals, which after the 8
    // blanks ends at place 23 like the amounts.
    EXPECT_THAT(lines, testing::Contains(QString(8, ' ') + "100012345677.00")) << "the total in full";
}

TEST_F(Registers, ATextHeadingNamesTheAddressOnlyUnderTheFirmsNameAndTheTaxNumberAlways) {
    const std::vector<RegisterRow> rows = read_register(company.year(), DraftNature::Payment);
    const ReportColumns columns = register_columns(db, DraftNature::Payment);
    // Prints the same rows with the address, tax numbers and licence all asked for and only the
    // firm's name switched on or off, so a difference between two prints comes from that switch.
    const auto printed = [&](bool firm_name) {
        platform::Printout out(
            {.type = platform::PrintType::Text,
             .page_length = 60,
             .heading = {.firm_name = firm_name, .with_address = true, .with_tin = true, .with_dl_no = true},
             .firm = {.name = "SAHYADRI",
                      .address = {"14 MARKET ROAD"},
                      .tin_cst = "C-1",
                      .tin_vat = "27AAA",
                      .dl_no = "DL-5"}});
        print_register(out, rows, columns, {.nature = DraftNature::Payment});
        QStringList lines;
        for (const platform::PrintLine& line : out.lines())
            lines << line.text().trimmed();
        return lines;
    };
    EXPECT_THAT(printed(false), testing::Not(testing::Contains("14 MARKET ROAD")));
    EXPECT_THAT(printed(false), testing::Contains("TIN(CST) : C-1TIN(VAT) : 27AAA")) << "run on in one line";
    EXPECT_THAT(printed(true), testing::Contains("14 MARKET ROAD"));
    EXPECT_THAT(printed(true).filter("DL-5"), IsEmpty()) << "the register names no drug licence";
}

struct RegisterWindow : WindowTest {
    RegisterWindow() {
        drafts::add_screens(screens);
        made.draft('I', "20250601", made.bharat, made.bank, "300", 'Q', "501");
        made.draft('I', "20250602", made.asha, made.bank, "200", 'D', "D-9");
        // The accounts and drafts are written directly to the database, so reload() comes last; a
        // test that adds accounts calls it again before opening the register.
        reload();
    }

    db::Connection& db = company.db();
    Drafts made{db};
};

TEST_F(RegisterWindow, ListsTheYearNarrowsItToAPartyAndSummarisesIt) {
    open("DD_IN_STMT");
    EXPECT_THAT(prompter.messages(), IsEmpty());
    EXPECT_THAT(lines_of("grdDraft"), ElementsAre("01/06||300.00||501|BHARAT STORES|CITY BANK|",
                                                  "02/06|D-9|200.00|||ASHA MEDICALS|CITY BANK|"));
    EXPECT_EQ(text_of("lblTotals"), " 2  Drafts    D.D.Amount : 500.00    Commission 0.00 ");
    // F3 puts the rows in order of party, so the receipt of 2 June moves above that of 1 June.
    press("F3");
    EXPECT_THAT(lines_of("grdDraft").value(0).toStdString(), testing::HasSubstr("ASHA MEDICALS"))
        << "by the party's name";
    find<QWidget>("txtParty").setFocus();
    type("BH\n");
    EXPECT_THAT(lines_of("grdDraft"), ElementsAre("01/06||300.00||501|CITY BANK|"))
        << "the party's own column goes";
    EXPECT_EQ(text_of("lblTotals"), " 1  Drafts    D.D.Amount : 300.00    Commission 0.00 ");
    find<QWidget>("txtParty").setFocus();
    press("Ctrl+A");
    EXPECT_THAT(lines_of("grdDraft"), testing::SizeIs(2));
    click("cmdSummary");
    click("cmdContinue");
    EXPECT_THAT(lines_of("grdSumm"), ElementsAre("ASHA MEDICALS|1|200.00|", "BHARAT STORES|1|300.00|"));
    EXPECT_EQ(text_of("LBLCOUNT"), "    2 Party");
    press("Esc");
    // The summary starts grouped by payer, choice 1; choice 0 groups by account, and both receipts
    // fall under the one bank.
    find<ui::OptionField>("Optiongroup1").set_index(0);
    click("cmdContinue");
    EXPECT_THAT(lines_of("grdSumm"), ElementsAre("CITY BANK|2|500.00|")) << "by the account received into";
    press("Esc");
    EXPECT_EQ(find<ui::OptionField>("Optiongroup1").index(), 1) << "back to Group By Paid By";
    press("Esc");
    find<QWidget>("grdDraft").setFocus();
    press("Escape");
    EXPECT_EQ(focused(), "txtParty");

    // The entry opens over the register, which is there again once it closes.
    find<QWidget>("grdDraft").setFocus();
    press("Home Enter");
    EXPECT_EQ(text_of("txtAmount"), "300.00");
    EXPECT_EQ(text_of("lblMode"), "Saved Entry No. 1");
}

TEST_F(RegisterWindow, TheWithBoxesTickTheirColumnsAndTheCountOfCharactersFollows) {
    open("DD_IN_STMT");
    press("Ctrl+P", [&] {
        QStringList ticked;
        for (const char* name :
             {"chkDDNo", "chkCommission", "chkChqNo", "chkPaidBy", "chkPaidTo", "chkRemark"})
            ticked << (find<ui::CheckField>(name).isChecked() ? "Y" : "N");
        EXPECT_EQ(ticked.join(""), "YNYYYN") << "as the incoming register's columns are seeded";
        EXPECT_FALSE(find<QWidget>("ChkTINVAT").isHidden()) << "the heading may name the tax number";
        // Date 8, draft 12, amount 13, cheque 12, paid by 25 and paid to 25, each behind a blank.
        EXPECT_EQ(text_of("lblCharCount"), "Total Characters :101");
        // The six columns give 9 + 13 + 14 + 13 + 26 + 26 = 101. Without the cheque it is 101 - 13
        // = 88, and the remark then adds 31: 88 + 31 = 119.
        click("chkChqNo");
        EXPECT_EQ(text_of("lblCharCount"), "Total Characters :88");
        click("chkRemark");
        EXPECT_EQ(text_of("lblCharCount"), "Total Characters :119");
        find<ui::OptionField>("OptPrintType").set_index(0);
        find<ui::CheckField>("ChkPreview").setChecked(true);
        press("Ctrl+Right");
    });
    press("Esc");
    // The text print is read back from the report folder: the column ticked last is in it, the one
    // cleared is not.
    const QString printed = platform::read_file(QDir(settings.rep_path()).filePath("DD_REG.TXT"));
    EXPECT_THAT(printed.toStdString(), testing::HasSubstr(" Remark"));
    EXPECT_THAT(printed.toStdString(), testing::Not(testing::HasSubstr("Cheque No.")));
}

TEST_F(RegisterWindow, APartyHoldsOnlyWhenTakenGoingOnAndEscStepsBackToItThenOut) {
    open("DD_IN_STMT");
    const auto& grid = find<ui::GridView>("grdDraft");
    find<QWidget>("txtParty").setFocus();
    type("BH");
    // Only the start of a name is typed and not taken with Enter; going back must clear it instead
    // of narrowing the list to BHARAT STORES.
    press("Shift+Tab");
    EXPECT_EQ(text_of("txtParty"), "");
    EXPECT_THAT(lines_of("grdDraft"), testing::SizeIs(2)) << "left backwards, the box shows all parties";

    find<QWidget>("txtParty").setFocus();
    type("BH\n");
    EXPECT_EQ(focused(), "grdDraft");
    EXPECT_THAT(lines_of("grdDraft"), ElementsAre("01/06||300.00||501|CITY BANK|"));
    // Column 6 is still the account with a party chosen, though the party's own column is no
    // longer shown: that one is hidden and keeps its place in the count.
    EXPECT_EQ(grid.column(6).heading, " Paid TO") << "the account column under its own heading";
    find<QWidget>("txtParty").setFocus();
    press("Ctrl+A");
    EXPECT_EQ(grid.column(6).heading, " Paid To");

    // Starts in the end date, so each Esc is seen to go one step back: to the start date, to the
    // party, then out.
    find<QWidget>("txtDtTo").setFocus();
    press("Escape");
    EXPECT_EQ(focused(), "txtDtFrom");
    press("Escape");
    EXPECT_EQ(focused(), "txtParty");
    press("Escape");
    EXPECT_EQ(window(), nullptr) << "Esc in the party closes the register";
}

TEST_F(RegisterWindow, PageKeysInThePartyListGoFromTheFirstEntryInView) {
    // Thirty parties on top of the fixture's two make the list longer than 23 entries, so the page
    // keys have room to move; the leading zero keeps P02 ahead of P10.
    for (int at = 1; at <= 30; ++at)
        made.books.customer(QString("P%1").arg(at, 2, 10, QChar('0')));
    reload();
    open("DD_IN_STMT");
    const auto& list = find<ui::Picker>("txtParty").list();
    find<QWidget>("txtParty").setFocus();
    press("Home PgDown");
    EXPECT_EQ(list.current_line(), 23) << "23 entries below the first in view";
    // The first PgUp only reaches the top of what is in view, which depends on the height of the
    // list, so the test asks just that it is not yet the first entry.
    press("PgUp");
    EXPECT_GT(list.current_line(), 0) << "first to the top of the view";
    press("PgUp");
    EXPECT_EQ(list.current_line(), 0) << "then 23 up, not before the first";
}

} // namespace
