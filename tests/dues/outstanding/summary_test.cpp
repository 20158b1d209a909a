#include "dues/outstanding/summary.h"

#include <gmock/gmock.h>

namespace outstanding {
namespace {

OutstandingRow row(RowKind kind, const QString& party, int ledcode, Decimal dues = {}) {
    return {.kind = kind,
            .date1 = QDate(2025, 4, 1),
            .bill_amt = dues,
            .dues_amt = kind == RowKind::Item ? dues : Decimal(),
            .ledcode = ledcode,
            .ledname = party,
            .ledname1 = party,
            .tot_dues = kind == RowKind::Total ? dues : Decimal()};
}

const std::vector<OutstandingRow> rows{
    row(RowKind::Heading, "ZETA", 2),    row(RowKind::Item, "ZETA", 2, 50),
    row(RowKind::Item, "ZETA", 2, -80),  row(RowKind::Total, "ZETA", 2, -30),
    row(RowKind::Heading, "ASHA", 1),    row(RowKind::Item, "ASHA", 1, 100),
    row(RowKind::Total, "ASHA", 1, 100),
};

TEST(OutstandingSummary, SumsEachPartyAndTheWorkbooksOrderThemByName) {
    const std::vector<SummaryRow> summary = summary_of(rows);
    ASSERT_EQ(summary.size(), 2U);
    EXPECT_EQ(summary[0].ledname, "ZETA");
    EXPECT_EQ(summary[0].inv_cnt, 2);
    EXPECT_EQ(summary[0].amount, -30);
    EXPECT_EQ(summary_total(summary), 100);
    EXPECT_TRUE(
        summary_of({row(RowKind::Item, "ASHA", 1, 100), row(RowKind::Total, "ASHA", 1, 100)}).empty());

    const platform::Workbook sums = summary_workbook(summary, {.as_on = "30/04/25"});
    EXPECT_EQ(sums.title, "Party Outstanding Summary");
    ASSERT_EQ(sums.rows.size(), 2U);
    EXPECT_EQ(sums.rows[0].cells[0], platform::CellValue(1));
    EXPECT_EQ(sums.rows[0].cells[1], platform::CellValue(QString("ASHA")));

    const platform::Workbook detail = detail_workbook(rows, {.suppliers = true, .as_on = "30/04/25"});
    EXPECT_EQ(detail.title, "Company Outstanding Detail");
    EXPECT_EQ(detail.page_header, "Company Outstanding Detail (As on :30/04/25)");
    ASSERT_EQ(detail.rows.size(), 7U);
    EXPECT_EQ(detail.rows[0].cells[0], platform::CellValue(QString("ASHA  ")));
    EXPECT_EQ(detail.rows[1].cells[0], platform::CellValue(QString("  ASHA")));
    // A total row's outstanding stands under "Total Dues" alone, and a bill's under its own columns; the
    // party's heading row holds no figure.
    const platform::CellValue empty;
    EXPECT_EQ(detail.rows[2].cells[3], empty);
    EXPECT_EQ(detail.rows[2].cells[4], platform::CellValue(Decimal(100)));
    EXPECT_EQ(detail.rows[1].cells[3], platform::CellValue(Decimal(100)));
    EXPECT_EQ(detail.rows[1].cells[4], empty);
    for (const int column : {1, 2, 3, 4})
        EXPECT_EQ(detail.rows[0].cells[column], empty) << column;
}

} // namespace
} // namespace outstanding
