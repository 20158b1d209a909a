/*
 * Gives goods ledger tests a small set of books and short ways to read a ledger from them. A test
 * saves purchases through buy, then asks ledger, ledger_of or shown for the rows, and outline
 * turns rows into strings to compare. The reading helpers share request_side, which picks the side
 * of the year.
 */
#pragma once

#include "samples/books.h"
#include "stockreports/goods_ledger/balance.h"
#include "stockreports/goods_ledger/build.h"
#include "stockreports/goods_ledger/filter.h"
#include "support/test_company.h"

#include <gmock/gmock.h>

namespace goods_ledger {

/// A company with a supplier, a customer and one item of a maker.
class LedgerFixture : public testing::Test {
protected:
    // Returns the number of the purchase's one saved line, which later entries can name as the
    // batch they draw on.
    int buy(int item, const char* date, Decimal quantity, Decimal rate, const QString& batch = "B1") {
        return books.purchase(supplier, date)
            .line(item, quantity, rate)
            .batch(batch, "122027", 50)
            .save()
            .lines[0];
    }
    std::vector<Movement> ledger(Request request) { return get_data(company.year(request_side), request); }
    std::vector<Movement> ledger_of(int item, ReportType type = ReportType::GoodsLedger) {
        return ledger({.type = type, .code = item});
    }
    /// The rows as the display shows them after its first, empty filter, with their balances.
    std::vector<Movement> shown(Request request, const Filter& filter = {}) {
        std::vector<Movement> rows = ledger(request);
        // The rows are filtered in place, so this must run before the totals are taken from them.
        ledger_filter(company.year(request_side), request, false, filter, rows);
        totals = get_bal(
            rows, [&](const Movement& row) { return passes(row, filter, company.year().settings.period()); });
        return rows;
    }

    /// Each row as its nature, received, issued and balance.
    static std::vector<std::string> outline(const std::vector<Movement>& rows) {
        std::vector<std::string> lines;
        for (const Movement& row : rows)
            lines.push_back(
                QString("%1 %2 %3 %4")
                    .arg(row.tran_nat.trimmed(), row.pur_qty.text(), row.iss_qty.text(), row.balance.text())
                    .toStdString());
        return lines;
    }

    // Members are initialised in declaration order: books needs the company's database, and zinc
    // needs maker's number.
    TestCompany company;
    samples::Books books{company.db()};
    Side request_side = Side::A;
    const int party = books.customer("Asha Medicals");
    const int supplier = books.supplier("Veda Labs");
    const int maker = books.company("Veda");
    const int zinc = books.item("Zinc", {{"under", maker}});
    // Holds the result of the latest shown call; ledger and ledger_of leave it alone.
    Totals totals;
};

} // namespace goods_ledger
