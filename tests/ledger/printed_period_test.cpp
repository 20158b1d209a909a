#include "ledger/output/confirmation.h"
#include "ledger/output/ledger_print.h"
#include "session/year.h"

#include <gmock/gmock.h>

using namespace ledger;
using platform::Printout;

namespace {

/// A bank's reconciliation of the year 2025-26: 500 deposited on 10/04/25, and 200 paid that the bank cleared
/// on 05/04/26, after the year's last day, where the reconciliation lists it.
struct PrintedPeriod : testing::Test {
    PrintedPeriod() {
        books.rows.push_back(
            {.sno = 1, .date = {2025, 4, 10}, .particular = "Cheque 1", .show_date = true, .db_amt = 500});
        books.rows.push_back(
            {.sno = 2, .date = {2026, 4, 5}, .particular = "Cheque 2", .show_date = true, .cr_amt = 200});
        get_bal(books);
    }

    /// The printed lines that name a period.
    std::vector<std::string> periods(const std::function<void(Printout&)>& compose) {
        Printout out;
        compose(out);
        std::vector<std::string> named;
        for (const platform::PrintLine& line : out.lines())
            if (line.text().contains(" to "))
                named.push_back(line.text().simplified().toStdString());
        return named;
    }

    Ledger books{.year = {{2025, 4, 1}, {2026, 3, 31}}, .accounts = {{.ledcode = 1, .org_group = "11"}}};
    YearSettings company;
    PrintedAccount account{"Bank Reconcillation Statement of State Bank", "", "Bank Accounts", "State Bank"};
};

/// A print without a last day takes the rows that the bank cleared after the year, and its heading names the
/// days that it takes: the ledger, the month summary and the letter said "to 31/03/2026" over a cheque of
/// 05/04/2026, and now say "to 05/04/2026". A print with a last day names that day.
TEST_F(PrintedPeriod, APrintWithoutALastDayNamesTheDayOfItsLastRow) {
    const auto ledger = [&](const Period& range) {
        return periods(
            [&](Printout& out) { LedgerPrint(out, company, {.range = range}).prn_ledger(books, account); });
    };
    EXPECT_THAT(ledger({}), testing::ElementsAre(testing::StartsWith("01/04/2025 to 05/04/2026")));
    EXPECT_THAT(ledger({{2025, 4, 1}, {2025, 4, 30}}),
                testing::ElementsAre(testing::StartsWith("01/04/2025 to 30/04/2025")));

    EXPECT_THAT(periods([&](Printout& out) {
                    LedgerPrint(out, company, {}).prn_summary(books, DispType::Month, account);
                }),
                testing::ElementsAre(testing::StartsWith("01/04/2025 to 05/04/2026")));

    EXPECT_THAT(periods([&](Printout& out) {
                    prn_confirmation(out, company, {.range = {{2025, 4, 1}, {}}}, books, account);
                }),
                testing::Contains(testing::HasSubstr("01/04/2025 to 05/04/2026")));

    // An ordinary ledger's rows stand within the year, and its heading names the year.
    books.rows.pop_back();
    get_bal(books);
    EXPECT_THAT(ledger({}), testing::ElementsAre(testing::StartsWith("01/04/2025 to 31/03/2026")));
}

} // namespace
