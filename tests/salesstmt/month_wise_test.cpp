/*
 * Checks the month-wise levels on statements made by hand, with no database. Detail lines go
 * through statement_of into a Statement, the level functions group them into month rows, and such
 * rows then feed the charts, workbooks and printed pages tested further down. Indexes into amt and
 * qnt follow month_list, so 0 is April wherever the period starts on 1 April 2023. Totals rows
 * carry data_type 'A', and the tests use it to keep them apart from the data.
 */
#include "salesstmt/month_wise.h"

#include "platform/workbook.h"
#include "salesstmt/print_columns.h"
#include "salesstmt/statement_print.h"
#include "salesstmt/view_sheets.h"

#include <gmock/gmock.h>
#include <numeric>

namespace salesstmt {
namespace {

using testing::ElementsAre;

Decimal dec(const char* text) { return Decimal(std::string_view(text)); }

/// A line of the detail: a sale, or with `ret` a return.
DetailRow line(QDate date, int party, int company, int item, const char* value, const char* qnt,
               bool ret = false) {
    // A return fills the ret_ fields and leaves value and qnt at their defaults, so netting is
    // left to the code under test. Names follow from the codes: company 5 is MAKER 5 with the
    // short form M5. Fields such as under, city_code and casesize stay unset until a test fills
    // them in.
    DetailRow row;
    row.date = date;
    row.ledcode = party;
    row.ledname = "PARTY " + QString::number(party);
    row.comp_code = company;
    row.comp_name = "MAKER " + QString::number(company);
    row.com_nm_cd = "M" + QString::number(company);
    row.item_code = item;
    row.item_name = "ITEM " + QString::number(item);
    row.tran_type = ret ? 'R' : 'S';
    (ret ? row.ret_val : row.value) = dec(value);
    (ret ? row.ret_qnt : row.qnt) = dec(qnt);
    return row;
}

// April to December fall in 2023 and January to March in 2024, which keeps the dates inside the
// period that statement_of sets.
QDate day(int month, int date) { return QDate(month >= 4 ? 2023 : 2024, month, date); }

Statement statement_of(std::vector<DetailRow> lines, Mode mode = Mode::Sale) {
    // Just the mode, the period and the detail lines are filled, so the levels tested on it must
    // work from tsldtl. The dates in criteria stay empty, and a test of headings that print them
    // sets them separately.
    Statement statement;
    statement.criteria.mode = mode;
    statement.period = {QDate(2023, 4, 1), QDate(2024, 3, 31)};
    statement.tsldtl = std::move(lines);
    return statement;
}

const MonthRow* row_of(const std::vector<MonthRow>& rows, int code, char kind = 'B') {
    // The first match wins, so a code that stands on two rows has to be told apart by name
    // instead. Kind 'B' marks first-level data, 'A' the totals and a blank the product rows of a
    // drill. The pointer leads into rows, so with a temporary list it holds only until the end of
    // that expression.
    for (const MonthRow& row : rows)
        if (row.compcode == code && row.data_type == kind)
            return &row;
    return nullptr;
}

TEST(MonthList, RunsOverTheMonthsOfThePeriodWithTheirYears) {
    struct Case {
        Period period;
        int months;
        QString first, last;
    };
    // Whole months count, whatever the days: 15 April to 10 March still gives 12, and two days
    // across the new year give 2. A period that ends before it starts falls back to its first
    // month alone.
    const Case cases[] = {
        {{QDate(2023, 4, 15), QDate(2024, 3, 10)}, 12, "ZAPR_AMT23", "ZMAR_AMT24"},
        {{QDate(2023, 9, 5), QDate(2023, 9, 5)}, 1, "ZSEP_AMT23", "ZSEP_AMT23"},
        {{QDate(2023, 9, 5), QDate(2023, 8, 20)}, 1, "ZSEP_AMT23", "ZSEP_AMT23"},
        {{QDate(2023, 12, 31), QDate(2024, 1, 1)}, 2, "ZDEC_AMT23", "ZJAN_AMT24"},
    };
    for (const Case& test : cases) {
        const auto months = month_list(test.period);
        ASSERT_EQ(static_cast<int>(months.size()), test.months) << test.first.toStdString();
        EXPECT_EQ(month_field(months.front(), false), test.first);
        EXPECT_EQ(month_field(months.back(), false), test.last);
    }
    EXPECT_EQ(month_field(QDate(2023, 6, 1), true), "ZJUN_QNT23");
    EXPECT_EQ(month_heading(QDate(2023, 6, 1)), "June");
    EXPECT_EQ(month_heading(QDate(2023, 7, 1)), "July");
    EXPECT_EQ(month_heading(QDate(2023, 8, 1)), "Aug");
}

TEST(CompanyFirstLevel, SumsDivisionsIntoTheirParentAndTotalsTheColumns) {
    // Company 5 sells in its own name and has division 7; company 9 stands alone.
    auto own = line(day(4, 2), 1, 5, 50, "100", "1");
    auto division = line(day(4, 9), 1, 7, 70, "40", "1");
    // under names the parent company, so the April 40 and May 60 of division 7 are expected on a
    // row of company 5.
    division.under = 5;
    auto division_may = line(day(5, 3), 2, 7, 71, "60", "1");
    division_may.under = 5;
    auto plain = line(day(5, 3), 2, 9, 90, "30", "1");
    auto returned = line(day(5, 20), 2, 9, 90, "10", "1", true);
    Statement statement = statement_of({own, division, division_may, plain, returned});
    // The group's name and short form come from this list, since the detail lines of division 7
    // know company 5 by its code alone.
    statement.criteria.companies.rows = {{.compname = "GROUP FIVE", .packsize = "G5", .compcode = 5}};
    const auto months = month_list(statement.period);

    const auto rows = first_level(statement, months, MonthWiseKind::Company);
    ASSERT_EQ(rows.size(), 4u); // 5 alone, 5 as a group, 9, totals
    const MonthRow* group = nullptr;
    // Code 5 stands on two rows here, its own sales of 100 and the group's 100 from division 7, so
    // row_of could return the wrong one.
    for (const MonthRow& row : rows)
        if (row.compcode == 5 && row.com_nm_cd == "GROUP FIVE")
            group = &row;
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->prncode, "G5");
    EXPECT_EQ(group->amt[0], Decimal(40));
    EXPECT_EQ(group->amt[1], Decimal(60));
    EXPECT_EQ(group->tot_value, Decimal(100));
    EXPECT_EQ(row_of(rows, 9)->tot_value, Decimal(20)); // sales less returns
    EXPECT_EQ(row_of(rows, 9)->prncode, "M9");
    const MonthRow* totals = row_of(rows, 0, 'A');
    ASSERT_NE(totals, nullptr);
    EXPECT_EQ(totals->com_nm_cd, "All Companies");
    // April is 100 + 40 and May is 60 + 30 - 10, which makes 220 in all. data_total leaves this
    // row out; adding it in would give 440.
    EXPECT_EQ(totals->amt[0], Decimal(140));
    EXPECT_EQ(totals->amt[1], Decimal(80));
    EXPECT_EQ(totals->tot_value, Decimal(220));
    EXPECT_EQ(data_total(rows), Decimal(220));

    // The divisions of the group one by one.
    const auto divisions = first_level(statement, months, MonthWiseKind::Company, 5);
    ASSERT_EQ(divisions.size(), 2u);
    EXPECT_EQ(divisions[0].compcode, 7);
    EXPECT_EQ(divisions[0].com_nm_cd, "MAKER 7");
    EXPECT_EQ(divisions[0].tot_value, Decimal(100));

    // A single company chosen gives no totals; several under a group give "All Division".
    statement.company = Named{"GROUP FIVE", 5};
    EXPECT_EQ(row_of(first_level(statement, months, MonthWiseKind::Company), 0, 'A'), nullptr);
    // The named company stays set; what changes is that the list now holds a second entry, under
    // 5, and that both are confirmed.
    statement.criteria.companies.rows.push_back({.compname = "MAKER 7", .compcode = 7, .under = 5});
    for (CompanyEntry& entry : statement.criteria.companies.rows)
        entry.marks.confirmed = true;
    const auto chosen = first_level(statement, months, MonthWiseKind::Company);
    ASSERT_NE(row_of(chosen, 0, 'A'), nullptr);
    EXPECT_EQ(row_of(chosen, 0, 'A')->com_nm_cd, "All Division");
}

TEST(PartyFirstLevel, KeepsCashCodesApartAndConvertsToTheSecondaryUnit) {
    auto by_pack = line(day(4, 1), 3, 5, 50, "10", "25");
    // The same 25 is read three ways: a size of 10 divides it to 2.5, 10.00/ multiplies it to 250
    // and no size leaves it at 25, together 277.5.
    by_pack.casesize = "10";
    auto by_case = line(day(4, 2), 3, 5, 51, "10", "25");
    by_case.casesize = "10.00/";
    auto plain = line(day(4, 3), 3, 5, 52, "10", "25");
    // Codes 0 and -2 carry the same name, yet must give two rows, because parties are grouped by
    // code.
    auto cash = line(day(4, 3), 0, 5, 52, "7", "1");
    cash.ledname = "Cash Sale";
    auto counter = line(day(4, 3), -2, 5, 52, "8", "1");
    counter.ledname = "Cash Sale";
    Statement statement = statement_of({by_pack, by_case, plain, cash, counter});
    statement.criteria.unit = QuantityOn::Secondary;
    const auto months = month_list(statement.period);

    const auto rows = first_level(statement, months, MonthWiseKind::Party);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(row_of(rows, 3)->qnt[0], dec("277.5")); // 2.5 + 250 + 25
    EXPECT_EQ(row_of(rows, 3)->tot_value, Decimal(30));
    EXPECT_EQ(row_of(rows, 0)->com_nm_cd, "Cash Sale");
    EXPECT_EQ(row_of(rows, -2)->tot_value, Decimal(8));
    EXPECT_EQ(row_of(rows, 0, 'A'), nullptr);

    // The drill levels count in the primary unit.
    const auto products = company_products(statement, months, 5, std::nullopt, 3);
    EXPECT_EQ(row_of(products, 51, ' ')->qnt[0], Decimal(25));
}

TEST(MonthFigures, BreakageCountsReturnsAsPositiveAndSalesNetTheirReturns) {
    const std::vector<DetailRow> lines{line(day(6, 1), 1, 5, 50, "100", "4"),
                                       line(day(7, 1), 1, 5, 50, "30", "2", true)};
    const auto months = month_list({QDate(2023, 4, 1), QDate(2024, 3, 31)});
    const auto sale = company_products(statement_of(lines), months, 5);
    ASSERT_EQ(sale.size(), 1u);
    // Index 2 is June and 3 is July. The sale mode nets the return to -30, and 100 - 30 = 70;
    // breakage drops the sale and shows the return as 30, without a minus.
    EXPECT_EQ(sale[0].amt[2], Decimal(100));
    EXPECT_EQ(sale[0].amt[3], Decimal(-30)); // a month of returns alone
    EXPECT_EQ(sale[0].qnt[3], Decimal(-2));
    EXPECT_EQ(sale[0].tot_value, Decimal(70));

    const auto breakage = company_products(statement_of(lines, Mode::CustomerBreakage), months, 5);
    EXPECT_EQ(breakage[0].amt[2], Decimal(0));
    EXPECT_EQ(breakage[0].amt[3], Decimal(30));
    EXPECT_EQ(breakage[0].tot_value, Decimal(30));
}

TEST(ProductLevel, KeepsItsTotalQuantityToTwoPlaces) {
    const auto months = month_list({QDate(2023, 4, 1), QDate(2024, 3, 31)});
    // The two halves must be added before anything is rounded to whole packs: 1.5 + 1.5 is 3,
    // while rounding each month first would give 4 or 2.
    const auto rows = company_products(
        statement_of({line(day(4, 1), 1, 5, 50, "10", "1.5"), line(day(5, 1), 1, 5, 50, "10", "1.5")}),
        months, 5);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].tot_qnt, Decimal(3));
}

TEST(DrillLevels, NarrowByCityPartyAndCompanyAndSumBackUp) {
    auto north = line(day(4, 1), 1, 5, 50, "10", "1");
    north.city_code = 1200; // codes of four digits stay apart
    auto south = line(day(4, 1), 2, 5, 50, "20", "1");
    south.city_code = 1201;
    auto nowhere = line(day(5, 1), 2, 5, 51, "40", "1");
    auto other = line(day(5, 1), 1, 9, 90, "80", "1");
    other.city_code = 1200;
    auto cash = line(day(5, 2), 0, 5, 50, "5", "1");
    const Statement statement = statement_of({north, south, nowhere, other, cash});
    const auto months = month_list(statement.period);

    const auto cities = first_level(statement, months, MonthWiseKind::City);
    // Lines without a city gather under code 0: 40 + 5 = 45. City 1200 takes 10 + 80 from two
    // companies, and 1201 stays apart with 20.
    ASSERT_EQ(cities.size(), 3u);
    EXPECT_EQ(row_of(cities, 1200)->tot_value, Decimal(90));
    EXPECT_EQ(row_of(cities, 1201)->tot_value, Decimal(20));
    EXPECT_EQ(row_of(cities, 0)->tot_value, Decimal(45));

    const auto north_companies = city_companies(statement, months, 1200);
    ASSERT_EQ(north_companies.size(), 2u);
    EXPECT_EQ(data_total(north_companies), Decimal(90));
    // The products of the lines without a place are those lines alone.
    const auto placeless = company_products(statement, months, 5, 0);
    EXPECT_EQ(data_total(placeless), Decimal(45));
    // The cash sales' products are theirs alone, not every party's.
    EXPECT_EQ(data_total(company_products(statement, months, 5, std::nullopt, 0)), Decimal(5));
    // A party's products of all companies, and its companies with their totals first.
    EXPECT_EQ(data_total(company_products(statement, months, 0, std::nullopt, 1)), Decimal(90));
    const auto party_lines = party_companies(statement, months, 1);
    ASSERT_EQ(party_lines.size(), 3u);
    EXPECT_EQ(row_of(party_lines, 0, 'A')->tot_value, Decimal(90));
    EXPECT_EQ(row_of(party_lines, 0, 'A')->amt[1], Decimal(80));
}

TEST(ProductParties, ListEachPartyOnceByNameWithItsReturnsNetted) {
    auto first = line(day(4, 1), 2, 5, 50, "100", "2");
    auto between = line(day(4, 2), 1, 5, 50, "30", "1");
    auto again = line(day(9, 1), 2, 5, 50, "50", "1");
    auto back = line(day(9, 5), 1, 5, 50, "45", "2", true);
    auto elsewhere = line(day(9, 1), 3, 5, 50, "7", "1");
    first.city_code = between.city_code = again.city_code = back.city_code = 4;
    elsewhere.city_code = 8;
    const Statement statement = statement_of({first, between, again, back, elsewhere});

    const auto parties = product_parties(statement, 4, 5, 50);
    ASSERT_EQ(parties.size(), 2u);
    // The lines name party 2 first, but the result goes by name. Party 1 nets 30 - 45 = -15 and 1
    // - 2 = -1 packs; party 2 adds 100 + 50.
    EXPECT_EQ(parties[0].ledname, "PARTY 1");
    EXPECT_EQ(parties[0].qnt, Decimal(-1));
    EXPECT_EQ(parties[0].tot_value, Decimal(-15));
    EXPECT_EQ(parties[1].tot_value, Decimal(150));
    EXPECT_EQ(product_parties(statement, std::nullopt, 5, 50).size(), 3u);
    EXPECT_TRUE(product_parties(statement, 4, 9, 50).empty());

    // Party 2 has a sale and no return here, so breakage keeps it in the list at 0 and does not
    // drop it.
    const auto breakage = product_parties(statement_of({first, back}, Mode::CustomerBreakage), 4, 5, 50);
    EXPECT_EQ(breakage[0].tot_value, Decimal(45));
    EXPECT_EQ(breakage[1].tot_value, Decimal(0));
}

TEST(PartyBills, ListEachLineByDateWithReturnsPositive) {
    auto may = line(QDate(2023, 5, 1), 1, 5, 50, "60", "3");
    may.order_no = 120345;
    auto april = line(QDate(2023, 4, 2), 1, 5, 50, "25", "1", true);
    april.order_no = 7;
    // May is given first to show the sort by date, and the line of party 2 must fall out. The
    // return keeps its amount of 25 without a sign, so a reader has to look at tran_type to net
    // it.
    const auto bills =
        party_product_bills(statement_of({may, april, line(QDate(2023, 4, 1), 2, 5, 50, "9", "1")}), 1, 50);
    ASSERT_EQ(bills.size(), 2u);
    EXPECT_EQ(bills[0].tran_type, 'R');
    EXPECT_EQ(bills[0].amount, Decimal(25));
    EXPECT_EQ(bills[0].qnt, Decimal(1));
    EXPECT_EQ(bills[1].order_no, 120345);
    EXPECT_EQ(bills[1].amount, Decimal(60));
}

TEST(Levels, DrillAndBackWalkTheOpeningsAndNameTheirViews) {
    struct Case {
        MonthLevel level;
        QString name;
        char letter;
        MonthWiseKind kind;
        QString code;
    };
    // A level opens the next one of its own kind until the Last level; the city opening has five
    // steps where the other two have four. Letters start again from 'A' in each opening, so a
    // letter names a view only together with its kind.
    const Case cases[] = {
        {MonthLevel::A, "A", 'A', MonthWiseKind::Party, "21"},
        {MonthLevel::A1, "1A", 'B', MonthWiseKind::Party, "41"},
        {MonthLevel::A2, "2A", 'C', MonthWiseKind::Party, "42"},
        {MonthLevel::LastA, "LASTA", 'D', MonthWiseKind::Party, "43"},
        {MonthLevel::B, "B", 'A', MonthWiseKind::Company, "22"},
        {MonthLevel::B1, "1B", 'B', MonthWiseKind::Company, "51"},
        {MonthLevel::B2, "2B", 'C', MonthWiseKind::Company, "52"},
        {MonthLevel::LastB, "LASTB", 'D', MonthWiseKind::Company, "53"},
        {MonthLevel::C, "C", 'A', MonthWiseKind::City, "23"},
        {MonthLevel::C1, "1C", 'B', MonthWiseKind::City, "61"},
        {MonthLevel::C2, "2C", 'C', MonthWiseKind::City, "62"},
        {MonthLevel::C3, "3C", 'D', MonthWiseKind::City, "63"},
        {MonthLevel::LastC, "LASTC", 'E', MonthWiseKind::City, "64"},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(level_name(test.level), test.name);
        EXPECT_EQ(level_letter(test.level), test.letter) << test.name.toStdString();
        EXPECT_EQ(view_code(test.kind, test.level), test.code) << test.name.toStdString();
    }
    // Drilling from the last level and going back from the first both give std::nullopt, so a
    // caller must test the result before using it.
    EXPECT_EQ(drilled_from(MonthLevel::C3), MonthLevel::LastC);
    EXPECT_EQ(drilled_from(MonthLevel::LastB), std::nullopt);
    EXPECT_EQ(back_from(MonthLevel::B2), MonthLevel::B1);
    EXPECT_EQ(back_from(MonthLevel::C), std::nullopt);
    EXPECT_EQ(back_from(MonthLevel::A1), MonthLevel::A);
}

TEST(Headings, NameWhatWasDrilledIntoAndTheSingleChoices) {
    Statement statement = statement_of({});
    statement.criteria.from = QDate(2023, 4, 1);
    statement.city = Named{"PUNE", 3};
    // product_by_code decides how a drilled product is shown: the bills further down print Z1 from
    // product_code and not the name ZINC.
    const HeadingContext context{.tran_word = "Sale", .company_label = "Company", .product_by_code = true};
    MonthPath path;
    path.party = {"RAM MEDICALS", 8};
    path.party_city = "NASIK";
    path.company = {"MAKER 5", 5};
    path.product = {"ZINC", 50};
    path.product_code = "Z1";

    const auto products = level_headings(statement, MonthWiseKind::Party, MonthLevel::A2, path, context);
    ASSERT_EQ(products.size(), 4u);
    // criteria.to was never set, hence To Last, although the statement's period has an end of 31
    // March 2024.
    EXPECT_EQ(products[0].value, "01/04/2023 To Last");
    EXPECT_EQ(products[1].caption + products[1].value, "Party : RAM MEDICALS, NASIK");
    EXPECT_EQ(products[2].caption + products[2].value, "Company : MAKER 5");
    EXPECT_EQ(products[3].caption + products[3].value, "City : PUNE");
    // run_together joins the headings with nothing between them, so one value runs straight into
    // the next caption.
    EXPECT_EQ(run_together(products),
              "Period : 01/04/2023 To LastParty : RAM MEDICALS, NASIKCompany : MAKER 5City : PUNE");

    const auto bills = level_headings(statement, MonthWiseKind::Company, MonthLevel::LastB, path, context);
    EXPECT_EQ(bills[3].caption + bills[3].value, "Product : Z1");
    // The city opening names no statement city at its first level.
    EXPECT_EQ(level_headings(statement, MonthWiseKind::City, MonthLevel::C, path, context).size(), 1u);
    path.company = {"All Companies", 0};
    EXPECT_EQ(level_headings(statement, MonthWiseKind::Party, MonthLevel::A2, path, context)[2].value,
              "All Companies");
    EXPECT_EQ(level_title(MonthWiseKind::City, MonthLevel::C, context), "City Wise Sale Summary");
}

std::vector<MonthRow> named_rows(const std::vector<std::pair<QString, int>>& values, std::size_t months) {
    std::vector<MonthRow> rows;
    int code = 1;
    for (const auto& [name, value] : values) {
        MonthRow& row = rows.emplace_back();
        row.com_nm_cd = name;
        row.compcode = code++;
        // The total and each month carry the same number, and the total is not the sum of the
        // months. A value found in a chart thus tells which row it came from, not which month.
        row.tot_value = Decimal(value);
        row.amt.assign(months, Decimal(value));
        row.qnt.assign(months, Decimal());
    }
    return rows;
}

std::vector<int> in_order(const std::vector<MonthRow>& rows) {
    std::vector<int> order(rows.size());
    std::iota(order.begin(), order.end(), 0);
    return order;
}

TEST(LevelChart, ChoosesItsFormByTicksAndMonths) {
    const std::vector<QDate> year = month_list({QDate(2023, 4, 1), QDate(2024, 3, 31)});
    const std::vector<QDate> one = {QDate(2023, 4, 1)};

    // Seven ticked over twelve months: the first two in the level's order, a series for each month.
    auto rows = named_rows({{"A", 1}, {"B", 2}, {"C", 3}, {"D", 4}, {"E", 5}, {"F", 6}, {"G", 7}}, 12);
    for (MonthRow& row : rows)
        row.ticked = true;
    // The order argument is the one on screen, so the first two are indexes 6 and 5, G and F with
    // 7 and 6. Twelve months leave room for 24 / 12 = 2 rows.
    auto chart = level_chart(MonthWiseKind::Party, MonthLevel::A, year, rows, {6, 5, 4, 3, 2, 1, 0}, 0);
    ASSERT_TRUE(chart);
    EXPECT_TRUE(chart->monthly && chart->legend);
    EXPECT_EQ(chart->labels, QStringList({"G", "F"}));
    ASSERT_EQ(chart->series.size(), 12u);
    EXPECT_EQ(chart->series[0].name, "Apr");
    EXPECT_EQ(chart->series[0].values, std::vector<Decimal>({Decimal(7), Decimal(6)}));

    // One tick over several months charts the current row along the months, and the legend names it.
    rows = named_rows({{"A", 1}, {"B", 2}}, 12);
    rows[0].ticked = true;
    // The last argument is the current row. A is ticked, but a single tick does not select here,
    // so B is charted with its value of 2.
    chart = level_chart(MonthWiseKind::City, MonthLevel::C1, year, rows, in_order(rows), 1);
    ASSERT_TRUE(chart);
    EXPECT_EQ(chart->labels.size(), 12);
    EXPECT_EQ(chart->series[0].values[0], Decimal(2));
    EXPECT_EQ(chart->series[0].name, "B");
    EXPECT_EQ(chart->label_axis, "Month");
    EXPECT_TRUE(chart->legend);

    // One month, nothing ticked: the fifteen largest and those tied with the fifteenth, the totals left out.
    std::vector<std::pair<QString, int>> values;
    for (int index = 1; index <= 20; ++index)
        values.push_back({"CO " + QString::number(index), index <= 16 ? 100 - index : 10});
    // CO 15 has 100 - 15 = 85, and CO 16 is raised from 84 to match it. The tie brings the count
    // to 16, while the rows at 10 stay out.
    values[15].second = values[14].second;
    rows = named_rows(values, 1);
    rows.push_back(named_rows({{"All Companies", 9999}}, 1)[0]);
    // Marked as totals, the 9999 must not take first place; the front label is expected to be CO 1
    // with 99.
    rows.back().data_type = 'A';
    chart = level_chart(MonthWiseKind::Company, MonthLevel::B, one, rows, in_order(rows), 0);
    ASSERT_TRUE(chart);
    EXPECT_FALSE(chart->monthly);
    EXPECT_EQ(chart->labels.size(), 16);
    EXPECT_EQ(chart->labels.front(), "CO 1");

    // The company opening charts no parties, and no level charts below.
    EXPECT_FALSE(level_chart(MonthWiseKind::Company, MonthLevel::B2, one, rows, in_order(rows), 0));
    EXPECT_FALSE(level_chart(MonthWiseKind::City, MonthLevel::C3, one, rows, in_order(rows), 0));
}

TEST(LevelChart, TakesTheTickedRowsOrTheTotalsAsTheTicksAndMonthsSay) {
    const std::vector<QDate> five = month_list({QDate(2023, 4, 1), QDate(2023, 8, 31)});
    const std::vector<QDate> one = {QDate(2023, 4, 1)};

    // Five ticked over five months: 24 / 5 lets five rows in.
    auto rows = named_rows({{"A", 1}, {"B", 2}, {"C", 3}, {"D", 4}, {"E", 5}, {"F", 6}}, 5);
    for (int index = 0; index < 5; ++index)
        rows[index].ticked = true;
    // Six rows are given, five are ticked and F is current; 24 / 5 = 4.8 counts as five, and the
    // current row is not added.
    auto chart = level_chart(MonthWiseKind::Company, MonthLevel::B1, five, rows, in_order(rows), 5);
    ASSERT_TRUE(chart);
    EXPECT_EQ(chart->labels, QStringList({"A", "B", "C", "D", "E"}));
    EXPECT_EQ(chart->label_axis, "Product");
    EXPECT_EQ(chart->series.size(), 5u);

    // Two ticked in a one-month period rank only those two, the totals row left out though ticked, by their
    // whole names.
    const QString long_name = "NORTHERN DRUG HOUSE OF PUNE LT";
    rows = named_rows({{"SMALL", 5}, {long_name, 50}, {"UNTICKED", 500}, {"All Companies", 555}}, 1);
    rows[3].data_type = 'A';
    rows[0].ticked = rows[1].ticked = rows[3].ticked = true;
    chart = level_chart(MonthWiseKind::Company, MonthLevel::B, one, rows, in_order(rows), 0);
    ASSERT_TRUE(chart);
    EXPECT_FALSE(chart->monthly || chart->legend);
    ASSERT_EQ(chart->labels.size(), 2);
    EXPECT_EQ(chart->labels[0], "NORTHERN DRUG HOUSE") << "cut at the first blank from the fifteenth place";
    EXPECT_EQ(chart->series[0].values, std::vector<Decimal>({Decimal(50), Decimal(5)}));

    // No ticks over several months, the totals row current: the months of the totals.
    rows = named_rows({{"All Companies", 9}, {"A", 4}, {"B", 5}}, 5);
    rows[0].data_type = 'A';
    // Here the totals row is charted, unlike in the ranking, because it is the current row and its
    // months are asked for. Its 9 is repeated five times, once a month.
    chart = level_chart(MonthWiseKind::Company, MonthLevel::B, five, rows, in_order(rows), 0);
    ASSERT_TRUE(chart);
    EXPECT_TRUE(chart->monthly && chart->legend);
    EXPECT_EQ(chart->labels, QStringList({"Apr", "May", "Jun", "Jul", "Aug"}));
    EXPECT_EQ(chart->series[0].values, std::vector<Decimal>(5, Decimal(9)));
}

TEST(LevelChart, ShortensLongRankedLabels) {
    // SHORT NAME fits in 25 and is kept. A longer name is cut at the first blank from the
    // fifteenth place, so PHARMACEUTICALS, fifteen letters, stands alone; the alphabet has no
    // blank and is cut to its first 25 letters.
    EXPECT_EQ(shortened_label("SHORT NAME", 25), "SHORT NAME");
    EXPECT_EQ(shortened_label("PHARMACEUTICALS LIMITED OF INDIA", 25), "PHARMACEUTICALS");
    EXPECT_EQ(shortened_label("ABCDEFGHIJKLMNOPQRSTUVWXYZ", 25), "ABCDEFGHIJKLMNOPQRSTUVWXY");
    EXPECT_EQ(shortened_label("ABCDEFGHIJKLMNOPQR(S) X", 25), "ABCDEFGHIJKLMNOPQR(");
}

TEST(MonthWorkbook, WritesTheSummarySheetByOpeningAndTheProductSheet) {
    auto sale = line(day(4, 1), 3, 5, 50, "100", "2");
    sale.address = "MAIN ROAD";
    sale.city_name = "PUNE";
    Statement statement = statement_of({sale, line(day(5, 1), 3, 5, 51, "40", "1")});
    const auto months = month_list(statement.period);
    const auto sums = first_level(statement, months, MonthWiseKind::Party);
    const auto products = company_products(statement, months, 5, std::nullopt, 3);
    MonthPath path;
    path.party = {"PARTY 3", 3};
    const HeadingContext context{.tran_word = "Sale", .company_label = "Company"};
    // The end is left empty on purpose: it shows as a dash in the file name and as // in the
    // heading line.
    const SheetPeriod period{QDate(2023, 4, 1), QDate()};

    const auto summary = month_workbook(
        statement, months, {MonthWiseKind::Party, MonthLevel::A, true, &sums, &products, nullptr, &path},
        context, period);
    EXPECT_EQ(summary.stem, "PartySummary01-04 to -");
    EXPECT_EQ(summary.book->title, "Party Wise Sale Summary");
    EXPECT_EQ(summary.book->font, "Courier New");
    EXPECT_EQ(summary.book->points, 10);
    ASSERT_EQ(summary.book->columns.size(), 28u); // three leading, two a month, the total
    EXPECT_EQ(summary.book->columns[3].title, "Qnt.April");
    EXPECT_EQ(summary.book->columns[4].title, "Amt.April");
    ASSERT_EQ(summary.book->rows.size(), 1u);
    EXPECT_EQ(std::get<QString>(summary.book->rows[0].cells[1]), "MAIN ROAD");
    EXPECT_EQ(std::get<Decimal>(summary.book->rows[0].cells[27]), Decimal(140));
    EXPECT_EQ(summary.book->headings[0].text, "01/04/23 to //");
    EXPECT_EQ(summary.book->headings.size(), 1u); // no party line at the party list

    const auto below = month_workbook(
        statement, months, {MonthWiseKind::Party, MonthLevel::A2, false, &sums, &products, nullptr, &path},
        context, period);
    ASSERT_EQ(below.book->headings.size(), 2u);
    EXPECT_EQ(below.book->headings[1].text, "Party : PARTY 3");
    EXPECT_EQ(below.book->rows.size(), 2u); // the products on screen, with their quantities

    const auto sheet = month_workbook(
        statement, months, {MonthWiseKind::Company, MonthLevel::B1, false, &sums, &products, nullptr, &path},
        context, period);
    EXPECT_EQ(sheet.stem, "prodsummary01-04 to -");
    EXPECT_EQ(sheet.book->title, "Product Wise Sale Summary");
    ASSERT_EQ(sheet.book->columns.size(), 27u);
    EXPECT_EQ(sheet.book->columns[1].title, "April QNT");
    EXPECT_EQ(sheet.book->columns[26].title, " Total Value");
    EXPECT_EQ(std::get<QString>(sheet.book->rows[0].cells[0]), "ITEM 50");

    // The bills write the rows on screen under the grid's headings, their figures summed.
    const auto bills = party_product_bills(statement, 3, 50);
    // order holds indexes into bills, so it has to be made from the same list that bills points
    // to. That list must also outlive the workbook call, because a pointer to it is passed.
    const LevelRows shown{.bills = &bills, .order = {0}};
    const auto bill_sheet = month_workbook(
        statement, months, {MonthWiseKind::Party, MonthLevel::LastA, false, &sums, &products, &shown, &path},
        context, period);
    EXPECT_EQ(bill_sheet.book->title, "Sale Statement For A Party (For A Product)");
    ASSERT_EQ(bill_sheet.book->columns.size(), 5u);
    EXPECT_EQ(bill_sheet.book->columns[4].total, platform::Total::Sum);
    ASSERT_EQ(bill_sheet.book->rows.size(), 1u);
    EXPECT_EQ(std::get<QString>(bill_sheet.book->rows[0].cells[0]), "Sale");
    EXPECT_EQ(std::get<Decimal>(bill_sheet.book->rows[0].cells[4]), Decimal(100));
}

TEST(PrintableLevel, HandsTheRowsOnScreenWithTheTotalsMarked) {
    Statement statement =
        statement_of({line(day(4, 1), 3, 5, 50, "100", "2"), line(day(4, 1), 4, 9, 50, "50", "2")});
    const std::vector<QDate> months = {QDate(2023, 4, 1), QDate(2023, 5, 1)};
    const auto rows = first_level(statement, months, MonthWiseKind::Company);
    // first_level gives MAKER 5, MAKER 9 and the totals; the order turns them round, so the totals
    // must come first in the view and keep their mark.
    LevelRows shown{.months = &rows, .order = {2, 1, 0}};
    statement.product = Named{"ZINC", 50};
    const auto view = printable_level(statement, MonthWiseKind::Company, MonthLevel::B, months, false, shown,
                                      "Company Wise Sale Summary", {});
    EXPECT_EQ(view.view_code, "22");
    EXPECT_EQ(view.family, ViewFamily::MonthWise);
    EXPECT_EQ(view.headings[4], "Product : ZINC");
    EXPECT_FALSE(view.month_quantities);
    const int may = view.field_index("ZMAY_AMT23");
    ASSERT_GE(may, 0);
    EXPECT_EQ(view.fields[may].month_label, "MAY Amt");
    // A field that the view does not have gives a negative index. The quantities are absent
    // because they were switched off with false.
    EXPECT_LT(view.field_index("ZMAY_QNT23"), 0);
    ASSERT_EQ(view.rows.size(), 3u);
    EXPECT_TRUE(view.rows[0].totals);
    EXPECT_EQ(std::get<Decimal>(view.rows[0].cells[view.field_index("TOT_VALUE")]), Decimal(150));
    EXPECT_EQ(std::get<QString>(view.rows[2].cells[0]), "MAKER 5");
}

} // namespace
} // namespace salesstmt

namespace salesstmt {
namespace {

TEST(MonthWisePrint, PrintsTheCompaniesMonthByMonthAndTheirTotalOnce) {
    YearSettings settings;
    Statement statement =
        statement_of({line(day(4, 1), 3, 5, 50, "100", "2"), line(day(5, 1), 4, 9, 90, "50", "2")});
    const std::vector<QDate> months = {QDate(2023, 4, 1), QDate(2023, 5, 1)};
    const auto rows = first_level(statement, months, MonthWiseKind::Company);
    const LevelRows shown{.months = &rows, .order = {2, 1, 0}};
    const PrintableView view = printable_level(statement, MonthWiseKind::Company, MonthLevel::B, months,
                                               false, shown, "Company Wise Sale Summary", {});
    platform::Printout out;
    compose_statement(out, view,
                      {offered_columns(default_print_columns(Mode::Sale, view.view_code), view, settings)},
                      settings);
    QStringList lines;
    for (const platform::PrintLine& printed : out.lines())
        lines << printed.text();
    const auto at = [&](const QString& start) {
        // Printed cells may be padded, so the text is trimmed before its start is compared. A
        // missing line gives lines.end(), which is why absence can be tested as well as presence.
        return std::find_if(lines.begin(), lines.end(),
                            [&](const QString& text) { return text.trimmed().startsWith(start); });
    };
    ASSERT_NE(at("Name of The Company"), lines.end());
    EXPECT_TRUE(at("Name of The Company")->contains("APR Amt"));
    ASSERT_NE(at("MAKER 9"), lines.end());
    EXPECT_LT(at("MAKER 9"), at("MAKER 5")) << "in the order on screen";
    EXPECT_EQ(at("All Companies"), lines.end()) << "the totals row is not a company";
    // April 100, May 50 and their sum. The totals row of the view comes first on screen and holds
    // the same figures, so counting it as a company would double them to 300.
    EXPECT_EQ(lines.back().simplified(), "100.00 50.00 150.00");
}

} // namespace
} // namespace salesstmt

namespace salesstmt {
namespace {

TEST(MonthWiseHeadings, PeriodNamesTheOpenEnds) {
    Criteria criteria;
    // from is left empty, which reads From Beginning. A set end is joined with a dash and an empty
    // one becomes To Last, so the joining words depend on the end.
    criteria.to = QDate(2024, 3, 31);
    EXPECT_EQ(view_period_text(criteria), "From Beginning - 31/03/2024");
    criteria.to = {};
    EXPECT_EQ(view_period_text(criteria), "From Beginning To Last");
    criteria.from = QDate(2023, 4, 1);
    EXPECT_EQ(view_period_text(criteria), "01/04/2023 To Last");
}

TEST(MonthWisePrint, HeadingLinesNameWhatWasDrilledIntoAndWhatTheCriteriaChoseAlone) {
    Statement statement = statement_of({});
    statement.city = Named{"PUNE", 7};
    statement.product = Named{"ZINC", 50};
    MonthPath path;
    // Party, company, city and product are filled together, as after several drills, so each case
    // shows what its level picks and what it leaves out.
    path.party = {"ROHINI CHEMISTS", 3};
    path.company = {"MAKER 5", 5};
    path.city = {"BARAMATI", 9};
    path.product = {"ALACIN", 51};
    using L = MonthLevel;
    struct Case {
        L level;
        std::array<QString, 5> lines;
    };
    // The five places are fixed and an unused one is an empty string. In the party and company
    // openings the city is PUNE from the statement; in the city opening it gives way to the
    // drilled BARAMATI, and at its first level no city is printed.
    const Case cases[] = {
        {L::A, {"", "", "City : PUNE", "", "Product : ZINC"}},
        {L::A2, {"Party : ROHINI CHEMISTS", "Company : MAKER 5", "City : PUNE", "", ""}},
        {L::LastA, {"Party : ROHINI CHEMISTS", "Company : MAKER 5", "City : PUNE", "", "Product : ZINC"}},
        {L::B2, {"", "Company : MAKER 5  Product : ALACIN", "City : PUNE", "", ""}},
        {L::LastB, {"Party : ROHINI CHEMISTS", "Company : MAKER 5  Product : ALACIN", "City : PUNE", "", ""}},
        {L::C, {"", "", "", "", "Product : ZINC"}},
        {L::C1, {"City : BARAMATI", "", "", "", "Product : ZINC"}},
        // The parties of a product name the product, not a party of an earlier drill.
        {L::C3, {"Company : MAKER 5", "City : BARAMATI  Product : ALACIN", "", "", ""}},
        {L::LastC,
         {"Company : MAKER 5 Product : ALACIN", "City : BARAMATI Party : ROHINI CHEMISTS", "", "", ""}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(print_headings(statement, c.level, path), c.lines) << level_name(c.level).toStdString();
}

} // namespace
} // namespace salesstmt
