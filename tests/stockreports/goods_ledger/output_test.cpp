#include "platform/printout.h"
#include "stockreports/goods_ledger/output.h"
#include "stockreports/goods_ledger/run.h"

#include <gmock/gmock.h>

#include <map>

namespace goods_ledger {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

QDate may(int day) { return {2025, 5, day}; }

/// Two draws of one sale line print as one line; a purchase and a sale as their own.
std::vector<Movement> sample_rows() {
    std::vector<Movement> rows(3);
    rows[0].tdate = may(2), rows[0].tran_nat = "Purchase", rows[0].doc_no = "INV-1", rows[0].batch = "B1";
    rows[0].pur_qty = 50, rows[0].balance = 50, rows[0].amount = 1000, rows[0].tran_type = 1;
    rows[0].ledname = "Veda Labs";
    for (int at : {1, 2}) {
        rows[at].tdate = may(3), rows[at].tran_nat = "Sale", rows[at].doc_no = "12", rows[at].batch = "B1";
        rows[at].iss_qty = 5, rows[at].amount = 150, rows[at].tran_type = 2, rows[at].ledname = "Asha";
    }
    rows[1].balance = 45, rows[2].balance = 40;
    return rows;
}

std::vector<std::string> text_of(const platform::Printout& out) {
    std::vector<std::string> lines;
    for (const platform::PrintLine& line : out.lines())
        lines.push_back(line.text().toStdString());
    return lines;
}

platform::PrintColumns ledger_columns() {
    return printed_columns(default_columns(ReportType::GoodsLedger), figure_columns());
}

/// The sale's second draw names its batch in other letters, "b1 ", which is B1 as the server compares it.
TEST(Printing, RowsOfOneDocumentAndBatchPrintAsOneLineWithTheLastBalance) {
    std::vector<Movement> rows = sample_rows();
    rows[2].batch = "b1 ";
    ShownReport shown{
        .period = {may(1), may(31)}, .particular = "Zinc, 10 TAB", .stock_decimals = 0, .rows = &rows};
    shown.totals = {.balance = 40, .receipt = 50, .sold = 10};
    platform::Printout out;
    print_ledger(out, shown, ledger_columns());
    const auto lines = text_of(out);

    const auto sale = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("Sale") != std::string::npos && line.find("03/05/25") != std::string::npos;
    });
    ASSERT_NE(sale, lines.end());
    EXPECT_THAT(*sale, HasSubstr("         10          40       300.00 Asha"));
    EXPECT_EQ(
        std::count_if(lines.begin(), lines.end(),
                      [](const std::string& line) { return line.find("03/05/25") != std::string::npos; }),
        1);
    EXPECT_THAT(lines, Contains("Balance Qnty. :       40"));
    EXPECT_THAT(lines, Contains("Opening Qnty. :        0"));
    EXPECT_THAT(lines, Contains(HasSubstr("Zinc, 10 TAB")));
    EXPECT_THAT(lines, Contains(HasSubstr("01/05/2025 - 31/05/2025")));
}

/// The closing lines show a total's fraction, as the band does: a company's free goods of 0.47 cases
/// received and 0.09 left printed as 0 and 0. A fraction that leaves no room is rounded away.
TEST(Printing, TheClosingLinesShowTheFractionOfATotal) {
    const std::vector<Movement> rows = sample_rows();
    ShownReport shown{.period = {may(1), may(31)}, .stock_decimals = 2, .rows = &rows};
    shown.totals = {.balance = Decimal("0.09"), .receipt = Decimal("0.47"), .sold = Decimal("123456.5")};
    platform::Printout out;
    print_ledger(out, shown, ledger_columns());
    const auto lines = text_of(out);
    EXPECT_THAT(lines, Contains("Received Qnty.:     0.47"));
    EXPECT_THAT(lines, Contains("Balance Qnty. :     0.09"));
    EXPECT_THAT(lines, Contains("Sold Qnty.    :   123457"));
    EXPECT_THAT(lines, Contains("Opening Qnty. :        0"));
}

TEST(Printing, ANatureFilterDropsTheBalanceAndTotalsTheShownRows) {
    const std::vector<Movement> rows = sample_rows();
    ShownReport shown{.period = {may(1), may(31)}, .stock_decimals = 0, .nature_filter = true, .rows = &rows};
    platform::Printout out;
    print_ledger(out, shown, ledger_columns());
    const auto lines = text_of(out);
    EXPECT_THAT(lines, Not(Contains(HasSubstr("Balance"))));
    EXPECT_THAT(lines, Not(Contains(HasSubstr("Qnty."))));
    EXPECT_THAT(lines, Contains(HasSubstr("         50          10")));
}

/// Under a nature's condition the total line holds what the band counts: a purchase of 20 and a sale of 10,
/// beside a cancelled purchase of 7 and sale of 5, a purchase line without stock effect of 4 and an
/// estimate of 3 that found no batch, total 20 received and 10 sold, in the detail and the day summary alike.
TEST(Printing, UnderANatureFilterTheTotalLineCountsOnlyWhatMovesStockAsTheBandDoes) {
    struct Line {
        const char* tran_nat;
        const char* doc_no;
        int tran_type;
        int quantity;
        bool cancelled, eff_stock;
    };
    const Line lines[] = {{"Purchase", "INV-1", 1, 20, false, true}, {"Purchase", "INV-2", 1, 7, true, true},
                          {"Purchase", "INV-3", 1, 4, false, false}, {"Sale", "12", 2, 10, false, true},
                          {"Sale", "13", 2, 5, true, true},          {"Sale(E)", "14", 2, 3, false, false}};
    std::vector<Movement> rows;
    for (const Line& line : lines) {
        Movement row;
        row.tdate = may(line.tran_type == 1 ? 2 : 3), row.tran_nat = line.tran_nat, row.doc_no = line.doc_no;
        row.tran_type = line.tran_type, row.cancelled = line.cancelled, row.eff_stock = line.eff_stock;
        (line.tran_type == 1 ? row.pur_qty : row.iss_qty) = line.quantity;
        rows.push_back(row);
    }
    const Totals band = get_bal(rows, {});
    ASSERT_EQ(band.receipt, 20);
    ASSERT_EQ(band.sold, 10);
    const std::vector<DaySummaryRow> days = day_summary(rows);
    for (const bool by_day : {false, true}) {
        ShownReport shown{.period = {may(1), may(31)},
                          .stock_decimals = 0,
                          .nature_filter = true,
                          .rows = &rows,
                          .day_summary = by_day ? &days : nullptr};
        platform::Printout out;
        print_ledger(out, shown, ledger_columns());
        const std::vector<std::string> printed = text_of(out);
        ASSERT_FALSE(printed.empty());
        EXPECT_THAT(printed.back(), HasSubstr("         20          10"))
            << (by_day ? "day summary" : "detail");
        EXPECT_THAT(printed.back(), Not(HasSubstr("31"))) << (by_day ? "day summary" : "detail");
        EXPECT_THAT(printed.back(), Not(HasSubstr("18"))) << (by_day ? "day summary" : "detail");
    }
}

/// A cancelled bill is listed but moves no balance, and the grid shows none on its row: nor does its printed
/// line, where a running balance of 0 would stand between 50 and 40.
TEST(Printing, ACancelledDocumentsLinePrintsNoBalance) {
    std::vector<Movement> rows = sample_rows();
    rows.resize(2);
    rows[1].iss_qty = 10, rows[1].amount = 300;
    Movement cancelled = rows[1];
    cancelled.doc_no = "13", cancelled.iss_qty = 5, cancelled.amount = 75, cancelled.cancelled = true;
    cancelled.balance = 0; // as built: the running balance writes none on it
    rows.insert(rows.begin() + 1, cancelled);
    const Totals band = get_bal(rows, {});
    ASSERT_EQ(band.balance, 40);
    ShownReport shown{.period = {may(1), may(31)}, .stock_decimals = 0, .rows = &rows, .totals = band};
    platform::Printout out;
    print_ledger(out, shown, ledger_columns());
    const auto lines = text_of(out);
    EXPECT_THAT(lines, Contains(HasSubstr("          5                    75.00 Asha")));
    EXPECT_THAT(lines, Contains(HasSubstr("         10          40       300.00 Asha")));
    EXPECT_THAT(lines, Contains(HasSubstr("         50                      50     1,000.00 Veda Labs")));
}

TEST(Printing, TheDaySummaryLeavesOutTheColumnsThatADayDoesNotHave) {
    const std::vector<Movement> rows = sample_rows();
    const std::vector<DaySummaryRow> days{
        {.tdate = may(2),
         .tran_nat = "Purchase",
         .tran_type = 1,
         .pur_qty = 50,
         .amount = 1000,
         .balance = 50},
        {.tdate = may(3), .tran_nat = "Sale", .tran_type = 2, .iss_qty = 10, .amount = 300, .balance = 40}};
    const ShownReport shown{.stock_decimals = 0, .rows = &rows, .day_summary = &days};
    platform::Printout out;
    print_ledger(out, shown, ledger_columns());
    const auto lines = text_of(out);
    // Date 8, nature 10, received and issued 11, balance 11, amount 12, each behind a blank.
    EXPECT_THAT(lines, Contains(" Date     Nature        Received      Issued     Balance       Amount"));
    EXPECT_THAT(lines, Contains(" 03/05/25 Sale                            10          40       300.00"));
    EXPECT_THAT(lines, Not(Contains(HasSubstr("Batch"))));
}

TEST(Printing, WithTheFirstListedColumnUntickedABarStandsBeforeThePrintedOnes) {
    const std::vector<Movement> rows = sample_rows();
    ReportColumns columns = default_columns(ReportType::GoodsLedger);
    columns.front().print_this = false;
    const ShownReport shown{.stock_decimals = 0, .bar_before_first = true, .rows = &rows};
    platform::Printout out(platform::PrintSetup{.heading = {.line_between = true}});
    print_ledger(out, shown, printed_columns(columns, figure_columns()));
    EXPECT_THAT(text_of(out), Contains(testing::StartsWith("|Purchase  |INV-1")));
}

TEST(Printing, APageOfTwentyLinesBreaksWhereItsCountedLinesLeaveNoRoomForTheFoot) {
    const std::vector<Movement> rows = sample_rows();
    ShownReport shown{.period = {may(1), may(31)},
                      .particular = "Zinc, 10 TAB",
                      .later_particular = "Zinc",
                      .stock_decimals = 0,
                      .rows = &rows};
    shown.totals = {.balance = 40, .receipt = 50, .sold = 10};
    platform::Printout out(platform::PrintSetup{.page_length = 20,
                                                .heading = {.firm_name = true, .with_address = true},
                                                .firm = {.name = "Asha Traders", .address = {"Main Road"}}});
    print_ledger(out, shown, ledger_columns());
    const auto lines = text_of(out);
    const std::string rule(static_cast<std::size_t>(platform::heading_line(ledger_columns()).size()), '-');
    const std::string empty;

    // Counted: the name 2, the address 1, the empty line 1, the period 2 and the column heading 3 make 9, so
    // the fifth line of the body brings the count to 14, where 14 + 6 reaches the page length. The rule and
    // "Contd." make 16, and four empty lines fill the page to 20.
    ASSERT_EQ(lines.size(), 36u);
    EXPECT_EQ(lines[0], empty);
    EXPECT_EQ(lines[1], empty) << "the codes alone";
    EXPECT_EQ(lines[2], std::string(34, ' ') + "Asha Traders") << "40 less half of 12";
    EXPECT_EQ(lines[3], std::string(35, ' ') + "Main Road") << "40 less 4.5";
    EXPECT_EQ(lines[4], empty);
    EXPECT_EQ(lines[5], std::string(32, ' ') + "Goods Ledger") << "40 less 0.6 times 12";
    EXPECT_EQ(lines[6], std::string(32, ' ') + "Zinc, 10 TAB");
    EXPECT_EQ(lines[7], std::string(28, ' ') + "01/05/2025 - 31/05/2025") << "40 less 11.5";
    EXPECT_EQ(lines[8], rule);
    EXPECT_EQ(lines[10], rule);
    EXPECT_THAT(lines[11], testing::StartsWith(" 02/05/25 Purchase"));
    EXPECT_THAT(lines[15], testing::StartsWith("Received Qnty.:"));
    EXPECT_EQ(lines[16], rule);
    EXPECT_EQ(lines[17], std::string(rule.size() - 6, ' ') + "Contd.");
    for (std::size_t at = 18; at < 28; ++at)
        EXPECT_EQ(lines[at], empty) << "four to fill the page, three of margin and three of the heading: "
                                    << at;
    EXPECT_EQ(lines[28], "Goods Ledger");
    EXPECT_EQ(lines[29], "Zinc  01/05/25 - 31/05/25") << "later pages name no pack size";
    EXPECT_EQ(lines[30], rule);
    EXPECT_EQ(lines[32], rule);
    EXPECT_THAT(lines[33], testing::StartsWith("Sold Qnty."));
    EXPECT_THAT(lines[35], testing::StartsWith("Balance Qnty."));
}

TEST(Printing, TheFirstPageNamesTheItemWithItsPackSizeAndLaterPagesWithoutIt) {
    YearSettings settings;
    settings.ask.ask_prod_pack = 'Y';
    const goods_ledger::Run run{.chosen = {.item_name = "Zinc", .packsize = "10 TAB"}};
    const ShownReport shown = shown_report(run, settings, {}, nullptr);
    EXPECT_EQ(shown.particular, "Zinc, 10 TAB");
    EXPECT_EQ(shown.later_particular, "Zinc");
}

TEST(Workbooks, TheSheetNamesTheItemByItsCodeOrWithItsPackSizeAndThePartyByItsName) {
    YearSettings by_code;
    by_code.ask.prod_srch_on = 'C';
    by_code.ask.ask_prd_cd = 'Y';
    const ListRow zinc{.prod_code = "ZN10", .item_name = "Zinc", .packsize = "10 TAB"};
    const struct {
        ReportType type;
        const YearSettings& settings;
        ListRow row;
        const char* name;
    } cases[] = {{ReportType::GoodsLedger, {}, zinc, "Zinc (10 TAB)"},
                 {ReportType::GoodsLedger, {}, {.item_name = "Zinc"}, "Zinc"},
                 {ReportType::GoodsLedger, by_code, zinc, "ZN10 (Zinc)"},
                 {ReportType::PartySalePurchase, by_code, {.prod_code = "A1", .item_name = "Asha"}, "Asha"}};
    for (const auto& given : cases)
        EXPECT_EQ(sheet_name_of({.request = {.type = given.type}, .chosen = given.row}, given.settings),
                  given.name);
}

TEST(Workbooks, AListIsExportedByNameCodeAndPackOrByCompanyFirstInCompanyOrder) {
    const auto names = [](const std::vector<ListRow>& rows) {
        std::vector<std::string> texts;
        for (const ListRow& row : rows)
            texts.push_back((row.item_name + " " + row.prod_code + " " + row.packsize).toStdString());
        return texts;
    };
    const std::vector<ListRow> shown{
        {.prod_code = "B", .item_name = "Zinc", .packsize = "10", .comp_name = "Asha"},
        {.prod_code = "A", .item_name = "Zinc", .packsize = "20", .comp_name = "Asha"},
        {.prod_code = "C", .item_name = "Amox", .packsize = "10", .comp_name = "Veda"}};
    EXPECT_THAT(names(in_sheet_order(shown, true, false)),
                testing::ElementsAre("Amox C 10", "Zinc A 20", "Zinc B 10"));
    EXPECT_THAT(names(in_sheet_order(shown, true, true)),
                testing::ElementsAre("Zinc A 20", "Zinc B 10", "Amox C 10"));
    EXPECT_THAT(names(in_sheet_order(shown, false, true)),
                testing::ElementsAre("Amox C 10", "Zinc B 10", "Zinc A 20"));
}

/// A purchase worth a crore widens the amount column from 12 to the 14 places of "1,00,00,000.00"; the
/// other lines and the heading stand right-aligned in the same 14, in the ledger and in its day summary.
TEST(Printing, AnAmountOfACroreWidensItsColumnRatherThanPrintingAsterisks) {
    std::vector<Movement> rows = sample_rows();
    rows[0].amount = 10000000;
    const std::vector<DaySummaryRow> days{{.tdate = may(2),
                                           .tran_nat = "Purchase",
                                           .tran_type = 1,
                                           .pur_qty = 50,
                                           .amount = 10000000,
                                           .balance = 50},
                                          {.tdate = may(3),
                                           .tran_nat = "Sale",
                                           .tran_type = 2,
                                           .iss_qty = 10,
                                           .amount = 8800000,
                                           .balance = 40}};
    for (const bool by_day : {false, true}) {
        ShownReport shown{.period = {may(1), may(31)}, .stock_decimals = 0, .rows = &rows};
        if (by_day)
            shown.day_summary = &days;
        platform::Printout out;
        print_ledger(out, shown, ledger_columns());
        const auto lines = text_of(out);
        EXPECT_THAT(lines, Not(Contains(HasSubstr("*")))) << by_day;
        EXPECT_THAT(lines, Contains(HasSubstr("Balance         Amount"))) << by_day;
        EXPECT_THAT(lines,
                    Contains(HasSubstr(by_day ? " 50 1,00,00,000.00" : " 50 1,00,00,000.00 Veda Labs")));
        EXPECT_THAT(lines, Contains(HasSubstr(by_day ? " 40   88,00,000.00" : " 40         300.00 Asha")));
    }
}

TEST(Printing, AOneLineReportHasNoContdAndNoFilling) {
    const std::vector<Movement> rows{sample_rows().front()};
    const ShownReport shown{.period = {may(1), may(31)}, .particular = "Zinc", .rows = &rows};
    platform::Printout out(platform::PrintSetup{.page_length = 20});
    print_ledger(out, shown, ledger_columns());
    const auto lines = text_of(out);
    EXPECT_THAT(lines, Not(Contains(HasSubstr("Contd."))));
    EXPECT_THAT(lines.back(), testing::StartsWith("Balance Qnty."));
}

TEST(Printing, ANumberTooWideForItsColumnShowsAsterisksRatherThanItsLastDigits) {
    EXPECT_EQ(fitted_number("   1234.50", 7), "1234.50");
    EXPECT_EQ(fitted_number("12345678.50", 7), "*******");
    EXPECT_EQ(fitted_number("12.5", 7), "   12.5");
}

TEST(Workbooks, TheLedgerSheetTakesTheOptionalColumnsAndSumsTheQuantities) {
    YearSettings settings;
    settings.ask.ask_mrp = 'Y';
    const std::vector<Movement> rows = sample_rows();
    const ShownReport shown{.rows = &rows};
    const platform::Workbook book =
        goods_ledger_workbook(settings, shown, {}, "Zinc (10 TAB)", true, false, false);
    ASSERT_EQ(book.columns.size(), 11u);
    EXPECT_EQ(book.columns[5].title, "Batch");
    EXPECT_EQ(book.columns[6].title, "M.R.P.");
    EXPECT_EQ(book.columns[7].title, "Received");
    ASSERT_EQ(book.total_row.size(), 11u);
    EXPECT_EQ(book.total_row[7], platform::CellValue(Decimal(50)));
    EXPECT_EQ(book.total_row[8], platform::CellValue(Decimal(10)));
    EXPECT_EQ(book.rows.size(), 3u);
    EXPECT_EQ(book.notes.front().text, "SUMMARY");
    ASSERT_EQ(book.notes.size(), 3u) << "a purchase and one sale document";
    EXPECT_THAT(book.notes[2].text.toStdString(), HasSubstr("Sale         1"));
}

/// The sheet lists every row the grid shows, but its totals are what the rows moved, so that Received less
/// Issued is the balance they reach (40): a cancelled sale of 5, a purchase of 7 without stock effect, broken
/// goods of 2 listed beside the rows and a godown move of 3 show their goods and count in no total.
TEST(Workbooks, TheLedgerSheetsTotalsCountWhatTheRowsMoved) {
    std::vector<Movement> rows = sample_rows();
    Movement cancelled = rows[1];
    cancelled.cancelled = true;
    Movement no_stock = rows[0];
    no_stock.pur_qty = 7, no_stock.eff_stock = false;
    Movement broken = rows[1];
    broken.nature = nature::memo, broken.iss_qty = 2;
    Movement moved = rows[0];
    moved.nature = nature::transfer, moved.pur_qty = 3;
    rows.insert(rows.end(), {cancelled, no_stock, broken, moved});
    const ShownReport shown{.rows = &rows};
    const platform::Workbook book =
        goods_ledger_workbook(YearSettings{}, shown, {}, "Zinc", false, false, false);
    ASSERT_EQ(book.columns.size(), 9u);
    ASSERT_EQ(book.columns[5].title, "Received");
    EXPECT_EQ(book.rows.size(), 7u);
    ASSERT_EQ(book.total_row.size(), 9u);
    EXPECT_EQ(book.total_row[5], platform::CellValue(Decimal(50)));
    EXPECT_EQ(book.total_row[6], platform::CellValue(Decimal(10)));
}

/// A row that moves no balance shows none in the sheet, as on the screen and in the print, where its 0 would
/// read as no stock: a godown move of 3, a cancelled sale of 5 and broken goods of 2 listed beside the rows,
/// each on 04/05 after the sales leave 40. A row that does move shows its balance, 0 too: the sale of the
/// last 40 on 05/05 closes at 0.
TEST(Workbooks, TheLedgerSheetShowsNoBalanceOnARowThatMovesNone) {
    std::vector<Movement> rows = sample_rows();
    Movement moved = rows[0];
    moved.nature = nature::transfer, moved.tran_nat = "God.Tran", moved.doc_no = "T-3", moved.pur_qty = 3;
    Movement cancelled = rows[1];
    cancelled.cancelled = true, cancelled.doc_no = "C-5";
    Movement broken = rows[1];
    broken.nature = nature::memo, broken.doc_no = "M-2", broken.iss_qty = 2;
    for (Movement* row : {&moved, &cancelled, &broken})
        row->tdate = may(4), row->balance = 0;
    Movement last = rows[1];
    last.tdate = may(5), last.doc_no = "14", last.iss_qty = 40, last.balance = 0;
    rows.insert(rows.end(), {moved, cancelled, broken, last});
    const ShownReport shown{.rows = &rows};
    const platform::Workbook book =
        goods_ledger_workbook(YearSettings{}, shown, {}, "Zinc", false, false, false);
    ASSERT_EQ(book.columns.size(), 9u);
    ASSERT_EQ(book.columns[2].title, "Document No.");
    ASSERT_EQ(book.columns[7].title, "Balance");
    std::map<QString, platform::CellValue> balances;
    for (const platform::SheetRow& row : book.rows)
        balances[std::get<QString>(row.cells[2]).trimmed()] = row.cells[7];
    const std::map<QString, platform::CellValue> wanted{
        {"INV-1", Decimal(50)}, {"T-3", {}}, {"C-5", {}}, {"M-2", {}}, {"14", Decimal(0)}};
    for (const auto& [document, balance] : wanted)
        EXPECT_EQ(balances[document], balance) << document.toStdString();
}

} // namespace
} // namespace goods_ledger
