/*
 * Checks how a report's columns are seeded on first load, read back, rearranged and saved, and how
 * the month placeholder is expanded. The expectations compare the short form that names makes of
 * the columns, which shows their order and print state together.
 */
#include "session/report_columns.h"
#include "support/test_company.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

// A star marks a column that is printed: ITEM_NAME printed and QNT not printed give "ITEM_NAME*"
// and "QNT".
std::vector<std::string> names(const ReportColumns& columns) {
    std::vector<std::string> found;
    for (const ReportColumn& column : columns)
        found.push_back(column.fldname.toStdString() + (column.print_this ? "*" : ""));
    return found;
}

TEST(ViewColumns, EachViewOfAReportIsSeededOnceUnderItsCode) {
    TestCompany company;
    db::Connection& db = company.db();
    const ReportColumns products{{"ITEM_NAME", "Product", "Product", 30}, {"QNT", "Qnt", "Qnt", 10, false}};
    const ReportColumns parties{{"LEDNAME", "Party", "Party", 30}};

    EXPECT_THAT(names(load_report_columns(db, "Product Sale Statement", "11", products)),
                ElementsAre("ITEM_NAME*", "QNT"));
    EXPECT_THAT(names(load_report_columns(db, "Product Sale Statement", "12", parties)),
                ElementsAre("LEDNAME*"))
        << "a second view is seeded beside the first";
    EXPECT_THAT(names(load_report_columns(db, "PRODUCT SALE STATEMENT", "11", parties)),
                ElementsAre("ITEM_NAME*", "QNT"))
        << "a stored view keeps its columns, whatever the case of the title";
    EXPECT_THAT(names(load_report_columns(db, "Agent Sale Statement", "11", products)),
                ElementsAre("ITEM_NAME*", "QNT"));
    // Two reports have a view "11" with two columns each, which makes four rows. A fifth would
    // mean that the load with the title in capitals had seeded a view of its own.
    EXPECT_EQ(db.value<int>("SELECT COUNT(*) FROM rpt_fld_order WHERE dvalue = '11'"), 4);

    ReportColumns stored = load_report_columns(db, "Product Sale Statement", "11", products);
    // The order of the vector is what gets stored. The later load passes the defaults in their old
    // order, so the swapped result can come from the table alone.
    std::swap(stored[0], stored[1]);
    stored[0].print_this = true;
    save_report_columns(db, stored);
    EXPECT_THAT(names(load_report_columns(db, "Product Sale Statement", "11", products)),
                ElementsAre("QNT*", "ITEM_NAME*"));
}

TEST(ViewColumns, TheMonthPlaceholderBecomesAColumnForEachMonthThatIsNotKept) {
    const ReportColumns columns{{"COM_NM_CD", "Company", "Company", 30},
                                {"", "Months", "", 12, false, 0, "21", 7},
                                {"TOT_VALUE", "Total", "Total", 15}};
    // The two months take the placeholder's place, between company and total, so three columns
    // become four. Each takes over the placeholder's width of 12, but has 0 as its fldid.
    const ReportColumns shown =
        with_month_columns(columns, {{"ZAPR_AMT25", "APR Amt"}, {"ZMAY_AMT25", "MAY Amt"}});
    EXPECT_THAT(names(shown), ElementsAre("COM_NM_CD*", "ZAPR_AMT25*", "ZMAY_AMT25*", "TOT_VALUE*"));
    EXPECT_EQ(shown[1].prn_width, 12);
    EXPECT_EQ(shown[1].fldid, 0);
    EXPECT_EQ(shown[2].prn_caption, "MAY Amt");
    // Without months the placeholder is dropped, so no column without a field name is left over.
    EXPECT_THAT(names(with_month_columns(columns, {})), ElementsAre("COM_NM_CD*", "TOT_VALUE*"));
}

} // namespace
