#include "books/cash_book_print.h"
#include "samples/books.h"
#include "support/test_company.h"

#include <QRegularExpression>
#include <gmock/gmock.h>

namespace books {
namespace {

using testing::ElementsAre;

/// The balances that a printed cash book opens and closes its days at, as "Dr 485.56" or "Cr 75.00".
QStringList printed_balances(const Year& year, Period range) {
    platform::Printout out(platform::PrintSetup{});
    print_cash_book(out, posting::cashbook(year), year.settings, {.range = range, .title = "CASH BOOK"});
    static const QRegularExpression closing("(Dr|Cr)\\.  Closing Balance +([0-9,.]+)$");
    static const QRegularExpression opening("Opening Balance +([0-9,.]+)( +)?$");
    QStringList balances;
    for (const platform::PrintLine& printed : out.lines()) {
        const QString line = printed.trimmed_right().text();
        if (const auto found = closing.match(line); found.hasMatch())
            balances << found.captured(1) + " " + found.captured(2);
        else if (const auto opened = opening.match(line); opened.hasMatch())
            // An opening stands in the debit column, or further on in the credit column.
            balances << QString(line.size() > 70 ? "Opening Cr " : "Opening Dr ") + opened.captured(1);
    }
    return balances;
}

/// The till's rare documents, printed: cartage of 75 paid in cash beside a purchase on 10/08, a walk-in bill
/// of 500 + 60 of GST + 0.56 of TCS on 20/08 and a cash bill of 200 + 24 + 0.22 on 25/11, both in cash with
/// their TCS, Asha's receipt of 500 on 10/12, and a cancelled purchase with cartage paid beside it that
/// moves no cash. The days close at the cash account's ledger: Cr 75, Dr 485.56, Dr 709.78, Dr 1,209.78.
TEST(PrintedCashBook, ClosesEachDayAtTheCashLedgerWithTheTillsRareDocuments) {
    TestCompany company;
    samples::Books books(company.db());
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    const int veda = books.supplier("Veda", {{"balmthd", "B"}});
    const int cartage = books.expense("Cartage");
    const samples::Fields beside{{"not_ef_vl", 'Y'}};
    books.cancel(
        books.purchase(veda, "2025-07-15").line("Zinc", 10, 100).charge(cartage, 20, {}, beside).save());
    books.purchase(veda, "2025-08-10").line("Zinc", 10, 100).charge(cartage, 75, {}, beside).save();
    books.sale(-1, "2025-08-20").line("Zinc", 1, 500, samples::Gst{12}).tcs(0.56_d).in_cash().save();
    books.sale(asha, "2025-11-25").line("Zinc", 1, 200, samples::Gst{12}).tcs(0.22_d).in_cash().save();
    books.receipt(asha, "2025-12-10", 500).save();
    const Year year = company.year();

    EXPECT_THAT(printed_balances(year, {}),
                ElementsAre("Cr 75.00", "Opening Cr 75.00", "Dr 485.56", "Opening Dr 485.56", "Dr 709.78",
                            "Opening Dr 709.78", "Dr 1,209.78"));
    // A period opens at the ledger's balance of the day before it.
    EXPECT_THAT(printed_balances(year, {QDate(2025, 9, 1), QDate(2025, 11, 30)}),
                ElementsAre("Opening Dr 485.56", "Dr 709.78"));
}

} // namespace
} // namespace books
