#include "dues/outstanding/print.h"

#include "core/text.h"

#include <gmock/gmock.h>

namespace outstanding {
namespace {

using platform::Code;
using platform::PrintLine;

OutstandingRow bill(const QString& number, QDate date, Decimal amount, Decimal paid = {}) {
    OutstandingRow row{.bill_no = number,
                       .bill_no1 = number,
                       .date = date,
                       .inv_date = date,
                       .date1 = date,
                       .due_on = date.addDays(30),
                       .bill_amt = amount,
                       .paid_amt = paid,
                       .dues_amt = amount - paid,
                       .ledname = number,
                       .ledname1 = "VEDA LABS",
                       .due_per = 10,
                       .chq_no = "CH-77"};
    row.periods[0] = row.dues_amt;
    return row;
}

platform::Printout text_printout() {
    return platform::Printout(platform::PrintSetup{.to_printer = true, .firm = {.name = "SAHYADRI TRADERS"}});
}

QStringList texts(const platform::Printout& out) {
    QStringList lines;
    for (const PrintLine& line : out.lines())
        lines << line.text();
    return lines;
}

TEST(OutstandingPrint, AOneSupplierLineHasItsColumnsAndTheTotalStandsUnderTheDues) {
    platform::Printout out = text_printout();
    const PrintRequest request{
        .suppliers = true, .due_dates = true, .with_cheque = true, .as_on = "30/06/25"};
    print_outstanding(out, request, {bill("V-1", QDate(2025, 6, 20), 1000, 400)});

    const QStringList lines = texts(out);
    const auto heading =
        std::ranges::find_if(lines, [](const QString& line) { return line.startsWith("Invoice"); });
    ASSERT_NE(heading, lines.end());
    EXPECT_EQ(heading->size(), 91);
    const PrintLine& coded = out.lines()[static_cast<std::size_t>(heading - lines.begin())];
    EXPECT_EQ(coded.codes().front().code, Code::CondensedOn);

    const auto row = std::ranges::find_if(lines, [](const QString& line) { return line.startsWith("V-1"); });
    ASSERT_NE(row, lines.end());
    EXPECT_EQ(*row,
              "V-1             20/06 20/06     1,000.00 20/07   10       400.00          600.00 CH-77     ");
    EXPECT_EQ(trim_right(lines.back()), QString(65, ' ') + "         600.00");
}

TEST(OutstandingPrint, Style2RunsACustomersDuesTogetherAndWrapsAt95) {
    platform::Printout out = text_printout();
    std::vector<OutstandingRow> rows;
    for (int number = 1; number <= 12; ++number)
        rows.push_back(bill("A/" + QString::number(number), QDate(2025, 6, number), 1000));
    rows.push_back(bill("A/13", QDate(2025, 6, 13), -50));
    const PrintRequest request{.style = PrintStyle::Style2,
                               .with_bill_no = true,
                               .with_total = true,
                               .as_on = "30/06/25",
                               .party_name = "ASHA MEDICALS"};
    print_outstanding(out, request, rows);

    QStringList body;
    for (const QString& line : texts(out))
        if (line.startsWith("ASHA") || line.startsWith(QString(35, ' ') + "A/") ||
            line.startsWith(QString(35, ' ') + ", "))
            body << trim_right(line);
    // 35 + 8 + 5 x 10 = 93 leaves no room for ", A/7-1000"; the second line stops at 87 + 11 > 95.
    EXPECT_THAT(
        body, testing::ElementsAre("ASHA MEDICALS" + QString(22, ' ') +
                                       "A/1-1000, A/2-1000, A/3-1000, A/4-1000, A/5-1000, A/6-1000",
                                   QString(35, ' ') + ", A/7-1000, A/8-1000, A/9-1000, A/10-1000, A/11-1000",
                                   QString(35, ' ') + ", A/12-1000, A/13-(-)50, Total : 11950.00"));
    for (const QString& line : body)
        EXPECT_LE(line.size(), 95);
}

} // namespace
} // namespace outstanding
