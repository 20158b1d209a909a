/*
 * Saves purchase bills of one or two suppliers through the sample books and checks what is due on
 * them, as a list from bills_due, as totals from due_summary, on paper from print_due_bills and in
 * the DUES_DATE_RPT window. The amount paid on a bill joins the cash given with it and the
 * payments settled against it, including those of the next year when its connection is handed
 * over. Bills are named V-1, V-2 and so on in the order a test saves them, so moving a purchase
 * changes the expected lines.
 */
#include "admin/next_year.h"
#include "db/schema.h"
#include "dues/outstanding/due_dates.h"
#include "dues/outstanding/ui/screens.h"
#include "samples/books.h"
#include "support/windows/window_test.h"

namespace outstanding {
namespace {

struct DueDates : WindowTest {
    DueDates() { add_screens(screens); }

    // The due date goes in as yyyymmdd text, and an empty one leaves the bill without a due date.
    // Cash counts as paid on the bill from the start, before any payment is settled against it.
    samples::Saved purchase(const char* received, const char* due, int amount, int cash = 0) {
        return books.purchase(veda, received)
            .line("Zinc 20", 1, amount)
            .cash(cash)
            .set("invno", QString("V-") + QString::number(++number))
            .set("due_date", due)
            .save();
    }

    // The " paid" ending follows is_pending() and not the sign of the rest, so an overpaid bill
    // with a rest of -50.00 is still listed as pending.
    static QStringList shown(const std::vector<DueBill>& bills) {
        QStringList lines;
        for (const DueBill& bill : bills)
            lines << bill.invno + '|' + bill.due_date.toString("dd/MM") + '|' + bill.amount.text(2) + '|' +
                         bill.paid_amt.text(2) + '|' + bill.rest_amt.text(2) +
                         (bill.is_pending() ? "" : " paid");
        return lines;
    }

    // Members are initialised in the order they are declared, so books must stay above veda, which
    // is made through it.
    samples::Books books{company.db()};
    const int veda = books.supplier("Veda Labs");
    int number = 0;
};

// V-1 and V-4 fall due on the first and last day asked for, so both ends of the range count. V-5
// has no due date, V-6 is cancelled and V-7 is due a day late, so these three stay out. V-3 has
// 100 in cash and 50 settled, 150 paid in all.
TEST_F(DueDates, ListsTheBillsDueInTheRangeWithWhatWasPaid) {
    const auto settled = purchase("2025-04-02", "20250502", 100);
    purchase("2025-04-03", "20250510", 200, 50);
    const auto both = purchase("2025-04-04", "20250520", 300, 100);
    const auto over = purchase("2025-04-05", "20250531", 400);
    purchase("2025-04-06", "", 500);
    books.cancel(purchase("2025-04-07", "20250515", 600));
    purchase("2025-04-08", "20250601", 700);
    books.payment(veda, "2025-05-01", 100).settles(settled, 100).save();
    books.payment(veda, "2025-05-02", 50).settles(both, 50).save();
    books.payment(veda, "2025-05-03", 450).settles(over, 450).save();
    const auto cancelled = books.payment(veda, "2025-05-04", 100).settles(both, 100).save();
    // This statement changes the status of the payment and leaves what it settled alone. The paid
    // sum has to heed that status, or V-3 would show 250.00 paid.
    company.db().exec("UPDATE draft SET dd_status = 'X' WHERE d_rec_no = ?", {cancelled.key});

    const auto bills = bills_due(company.db(), day("2025-05-02"), day("2025-05-31"));
    EXPECT_THAT(shown(bills),
                testing::ElementsAre("V-1|02/05|100.00|100.00|0.00 paid", "V-2|10/05|200.00|50.00|150.00",
                                     "V-3|20/05|300.00|150.00|150.00", "V-4|31/05|400.00|450.00|-50.00"));
    // An empty end date leaves the range open: from 21/05 it takes V-4 and V-7, but still not V-5,
    // which has no due date.
    EXPECT_EQ(bills_due(company.db(), day("2025-05-21"), {}).size(), 2U);

    // The paid V-1 is not counted, which leaves three bills. The overpayment of V-4 lowers the
    // total: 150 + 150 - 50 = 250.
    const auto summary = due_summary(bills);
    ASSERT_EQ(summary.size(), 1U);
    EXPECT_EQ(summary[0].inv_cnt, 3);
    EXPECT_EQ(summary[0].rest_amt, 250);
}

/// A bill of the year before is paid by what that year set against it and by what the open year set against
/// the opening bill that the carry made of it. Veda's bill of 1,000 of 10/12, due 15/04, had 100 paid in cash
/// and 300 on 10/01; the open year pays 500 against its carried bill on 20/04: paid 100 + 300 + 500 = 900,
/// rest 100 (it gave 400 paid and 600 due). Her bill of 200 due 10/04, paid in full on 20/04, is paid (it
/// gave 200 due).
TEST_F(DueDates, ABillOfTheYearBeforeIsPaidByWhatTheOpenYearSetAgainstItsCarriedBill) {
    const auto first = purchase("2025-12-10", "20260415", 1000, 100);
    const auto second = purchase("2025-12-11", "20260410", 200);
    // This payment must be saved before the carry, so that it belongs to the old year and the
    // opening bill is made after it.
    books.payment(veda, "2026-01-10", 300).settles(first, 300).save();
    const admin::CarryResult made = admin::create_next_year(
        {test_server(), company.base_name(), TestCompany::ccode, Side::A, true}, {.balances = true});
    db::Connection next(test_server(), db::company_database(company.base_name(), made.ccode));
    // The carried bill has a new key in the next year; its l_y_code holds "P" and the old key,
    // which is how the two are matched.
    const auto carried = [&](const samples::Saved& bill) {
        return samples::Saved{.kind = samples::Kind::OpeningBill,
                              .key = next.value<int>("SELECT o_rec_no FROM op_date WHERE l_y_code = ?",
                                                     {"P" + QString::number(bill.key)})};
    };
    // The supplier too is looked up by her old code, as her ledger code in the next year need not
    // be the same. The 700 is split into 500 and 200 over the two carried bills.
    samples::Books(next)
        .payment(next.value<int>("SELECT ledcode FROM led_dbf WHERE l_y_code = ?", {veda}), "2026-04-20", 700)
        .settles(carried(first), 500)
        .settles(carried(second), 200)
        .save();

    EXPECT_THAT(shown(bills_due(company.db(), day("2026-04-01"), day("2026-04-30"), &next)),
                testing::ElementsAre("V-2|10/04|200.00|200.00|0.00 paid", "V-1|15/04|1000.00|900.00|100.00"));
}

TEST_F(DueDates, APrintOfOnePageHasThePageLengthAndALongerOneBreaksBeforeTheFoot) {
    std::vector<DueBill> bills(3,
                               DueBill{.ledname = "VEDA LABS", .amount = 100, .due_date = day("2025-05-02")});
    platform::Printout out(platform::PrintSetup{.page_length = 20});
    print_due_bills(out, {.to_printer = false, .from = "01/05/2025", .to = "31/05/2025"}, bills);
    EXPECT_EQ(out.lines().size(), 20U);
    // Lines are counted from 0, so the date line is the fifth of the first page.
    EXPECT_EQ(out.lines()[4].text(),
              QString(22, ' ') + "Date From : 01/05/2025 to 31/05/2025" + QString(7, ' ') + "Page No.    1");
    EXPECT_EQ(out.lines()[6].text().mid(69, 5), "Value");
    // The name fills 63 columns and the value the next 11, ending under the heading "Value". With
    // nothing paid, the paid column stays blank instead of showing 0.00.
    EXPECT_EQ(out.lines()[8].text(),
              "VEDA LABS" + QString(54, ' ') + "     100.00  02/05" + QString(13, ' '));

    // Rows start at index 8, so twelve of them would run to index 19, the last line of the page.
    // That line is blank instead, and the second page has its date line at index 20 + 2.
    bills.resize(12, bills.front());
    platform::Printout longer(platform::PrintSetup{.page_length = 20});
    print_due_bills(longer, {.to_printer = false, .from = "01/05/2025", .to = "31/05/2025"}, bills);
    // Two lines of margin, the title, the date line and a block that counts four leave 12 for the rows.
    EXPECT_EQ(longer.lines()[19].text(), "");
    EXPECT_TRUE(longer.lines()[22].text().contains("Page No.    2"));
}

/// A figure of ten lakh or more does not fit the picture of its column, which printed it as asterisks; it
/// prints whole in the column's eleven characters, up to a crore.
TEST_F(DueDates, AFigureTooLargeForItsPicturePrintsWholeInItsColumn) {
    struct Case {
        int amount, paid;
        const char *value, *paid_text;
    };
    // 9,99,999.00 fills the eleven characters exactly. 12,50,000.00 would need twelve, so the
    // commas are dropped, and 10000000.00 is again exactly eleven.
    for (const Case& c :
         {Case{999999, 0, "9,99,999.00", "           "}, Case{1250000, 1000000, " 1250000.00", " 1000000.00"},
          Case{10000000, 0, "10000000.00", "           "}}) {
        platform::Printout out(platform::PrintSetup{.page_length = 20});
        print_due_bills(out, {.to_printer = false, .from = "01/05/2025", .to = "31/05/2025"},
                        {DueBill{.ledname = "VEDA LABS",
                                 .amount = c.amount,
                                 .due_date = day("2025-05-02"),
                                 .paid_amt = c.paid}});
        const QString row = out.lines()[8].text();
        EXPECT_EQ(row.mid(63, 11), c.value) << c.amount;
        EXPECT_EQ(row.mid(83, 11), c.paid_text) << c.amount;
    }
}

TEST_F(DueDates, DrawnPagesNumberTheDateLineAndRuleTheColumnHeadingWithoutAClosingRule) {
    platform::Printout out(platform::PrintSetup{
        .type = platform::PrintType::Pages, .font = {.family = "Courier New", .points = 8, .bold = true}});
    print_due_bills(out, {.from = "01/05/2025", .to = "31/05/2025"},
                    {DueBill{.ledname = "VEDA LABS", .amount = 100, .due_date = day("2025-05-02")}});
    const platform::Page& page = out.canvas().pages().front();
    std::vector<const platform::TextMark*> texts;
    int rules = 0;
    for (const platform::Mark& mark : page) {
        if (const auto* text = std::get_if<platform::TextMark>(&mark))
            texts.push_back(text);
        rules += std::holds_alternative<platform::LineMark>(mark) ? 1 : 0;
    }
    // Texts are trimmed before they are compared, because drawn text may carry leading blanks. The
    // pointers lead into the pages of the printout, so it must outlive them.
    const auto find = [&](const QString& start) {
        const auto found = std::ranges::find_if(
            texts, [&](const auto* text) { return text->text.trimmed().startsWith(start); });
        return found == texts.end() ? nullptr : *found;
    };
    const platform::TextMark* dates = find("Date From");
    const platform::TextMark* page_no = find("Page No.");
    ASSERT_TRUE(dates && page_no);
    EXPECT_EQ(page_no->at.y(), dates->at.y());
    // Two rules around the heading, and neither dashes nor the closing line of equals signs as text.
    EXPECT_EQ(rules, 2);
    EXPECT_EQ(find("-"), nullptr);
    EXPECT_EQ(find("="), nullptr);
    ASSERT_TRUE(find("Party") && find("VEDA LABS"));
    EXPECT_TRUE(find("Party")->font.bold);
    EXPECT_TRUE(find("VEDA LABS")->font.bold);
    // The setup asks for a bold font, which the heading and the rows keep while the date line is
    // drawn without it.
    EXPECT_FALSE(dates->font.bold);
}

TEST_F(DueDates, TheWindowFiltersSumsAndOpensABill) {
    const auto bill = purchase("2025-04-02", "20250502", 100);
    const auto settled = purchase("2025-04-03", "20250503", 200);
    books.payment(veda, "2025-05-01", 200).settles(settled, 200).save();

    // The date is typed in pieces so that the to-date can be read after the month and before the
    // year completes the entry.
    open("DUES_DATE_RPT");
    // The month typed anew empties the to-date, which then starts at the from-date.
    type("01");
    type("05");
    EXPECT_EQ(text_of("txtLDate").remove('/').trimmed(), "");
    type("25\n");
    type("200525\n");
    // Both bills are due by 20/05, but the settled one is left out until F8 is pressed.
    EXPECT_EQ(lines_of("grdExpn_Rpt").size(), 1);
    EXPECT_EQ(text_of("lblRest"), "Rest Amount : 100.00");
    // The same month again keeps the to-date, which moves to that month's end.
    find("txtSDate").setFocus();
    type("020525\n");
    EXPECT_EQ(text_of("txtLDate"), "31/05/25");
    press("F8");
    EXPECT_EQ(lines_of("grdExpn_Rpt").size(), 2);
    // The summary counts one bill of 100.00 even while the list shows the paid one as well.
    press("F5");
    EXPECT_EQ(lines_of("GrdSummary"), QStringList{"Veda Labs|1|100.00|0.00|100.00"});
    press("Esc F8");
    find<ui::GridView>("grdExpn_Rpt").setFocus();
    press("Return");
    // Return on a row asks for the window of that bill, and the request is kept in unbuilt with
    // the key of the bill as its first argument.
    ASSERT_EQ(unbuilt.size(), 1U);
    EXPECT_EQ(unbuilt[0].argument(0).number(), bill.key);
}

TEST_F(DueDates, AHeadingSortsEqualNamesByTheirInvoiceDates) {
    const int arun = books.supplier("Arun Pharma");
    // The bills share the received date and the amount, so their order can come from the supplier,
    // the invoice date or the due date.
    const auto bill = [&](int supplier, const char* invoice, const char* invoiced, const char* due) {
        books.purchase(supplier, "2025-04-08")
            .line("Zinc 20", 1, 100)
            .set("invno", invoice)
            .set("invsedt", invoiced)
            .set("due_date", due)
            .save();
    };
    bill(veda, "V-LATE", "20250406", "20250505");
    bill(arun, "A-1", "20250401", "20250506");
    bill(veda, "V-EARLY", "20250402", "20250507");

    open("DUES_DATE_RPT");
    type("010525\n");
    type("310525\n");
    const auto invoices = [&] {
        QStringList numbers;
        for (const QString& line : lines_of("grdExpn_Rpt"))
            numbers << line.section('|', 1, 1);
        return numbers;
    };
    // The list opens in order of due date: 05/05, 06/05, 07/05.
    EXPECT_THAT(invoices(), testing::ElementsAre("V-LATE", "A-1", "V-EARLY"));
    auto& grid = find<ui::GridView>("grdExpn_Rpt");
    grid.click_heading(0);
    // V-EARLY, invoiced on 02/04, comes before V-LATE of 06/04 although it is due later, so equal
    // names do not simply keep the order they had.
    EXPECT_THAT(invoices(), testing::ElementsAre("A-1", "V-EARLY", "V-LATE"));
    grid.click_heading(0);
    // A second click turns the whole order round, the invoice dates within a name included.
    EXPECT_THAT(invoices(), testing::ElementsAre("V-LATE", "V-EARLY", "A-1"));
}

} // namespace
} // namespace outstanding
