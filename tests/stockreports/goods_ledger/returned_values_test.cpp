// A customer's sold or returned line with an amount off, valued by the goods ledger and the stock statement
// as the books take it.

#include "stock/statement/chosen_items.h"
#include "stock/statement/statement.h"
#include "stockreports/goods_ledger/ledger_fixture.h"

namespace goods_ledger {
namespace {

using ReturnedValues = LedgerFixture;

/// One figure of the stock statement, with taxes, summed by item.
std::map<int, Decimal> stated_by_item(const Year& year, Decimal stock::BatchRow::*figure) {
    stock::StatementOptions options{.period = year.settings.period(),
                                    .companies = stock::all_companies(year.db)};
    options.with_tax = true;
    std::map<int, Decimal> stated;
    for (const stock::BatchRow& batch : stock::batch_stock(year, options))
        stated[batch.item_code] += batch.*figure;
    return stated;
}

/// The value of the rows of one nature of an item in the party report or the category report, which name the
/// item apart.
Decimal value_of_item(const std::vector<Movement>& rows, int item, const QString& nature) {
    Decimal value;
    for (const Movement& row : rows)
        if ((row.item_code == item || row.ledcode == item) && row.tran_nat.trimmed() == nature)
            value += row.amount;
    return value;
}

/// The value of the ledger's rows of one nature.
Decimal ledger_value(const std::vector<Movement>& rows, const QString& nature) {
    Decimal value;
    for (const Movement& row : rows)
        if (row.tran_nat.trimmed() == nature)
            value += row.amount;
    return value;
}

/// How a returned line is stored: where it came back, under which code, and what its stored discount holds.
struct Returned {
    char calcode;
    bool on_its_bill;
    const char* stored; ///< `DISC_PER_AMT` as another program stores it; none: the percent alone (0)
    Decimal books;      ///< what the books take the line back at, by hand
};

/// Each line is 1 at 100 with GST 12% and 2 off. The books take a customer's own return with its amount off
/// under every code but A (100 + 12 = 112 under A; 100 - 2 + 12 = 110 under blank; under B the 2 comes off
/// before tax: 98 + 11.76 = 109.76), and goods returned on their bill under A too, after tax: 110. The
/// return window stores a discount that holds the amount off ("2.00"); another program stores the percent
/// alone. The goods ledger's return row and the statement's value of goods taken back took the stored
/// discount and the amount off besides: under A 110 (108 where the discount holds it), and where it holds it
/// 107.76 under B and 108 under blank.
TEST_F(ReturnedValues, AReturnedLineIsWorthWhatTheBooksTakeItBackAt) {
    const std::vector<Returned> cases{
        {'A', false, nullptr, 112},     {'A', false, "2.00", 112},  {'B', false, nullptr, 109.76_d},
        {'B', false, "2.00", 109.76_d}, {' ', false, nullptr, 110}, {' ', false, "2.00", 110},
        {'A', true, nullptr, 110},      {' ', true, nullptr, 110},
    };
    std::vector<int> items;
    for (const Returned& returned : cases) {
        const int item = books.item("Iron " + QString::number(items.size() + 1), {{"under", maker}});
        items.push_back(item);
        const int batch = buy(item, "2025-05-01", 10, 50);
        if (returned.on_its_bill) {
            books.sale(party, "2025-06-01")
                .calcode(returned.calcode)
                .line(item, 5, 100, samples::Gst{12})
                .from(batch)
                .line(item, 1, 100, samples::Gst{12})
                .returned()
                .discount_amount(2)
                .save();
            continue;
        }
        const int sold = books.sale(party, "2025-06-01")
                             .calcode(returned.calcode)
                             .line(item, 5, 100, samples::Gst{12})
                             .from(batch)
                             .save()
                             .lines[0];
        // Brought back into the batch that the sale drew on.
        samples::Entry entry = books.sale_return(party, "2025-06-02");
        entry.calcode(returned.calcode)
            .line(item, 1, 100, samples::Gst{12})
            .discount_amount(2)
            .set_line("sp_rec_no", sold)
            .set_line("ccode", TestCompany::ccode)
            .set_line("p_rec_no", 0);
        if (returned.stored)
            entry.set_line("disc_per_amt", returned.stored);
        entry.save();
    }

    const std::map<int, Decimal> stated = stated_by_item(company.year(), &stock::BatchRow::s_ret_val);
    const std::vector<Movement> of_party = ledger({.type = ReportType::PartySalePurchase, .code = party});
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Returned& returned = cases[i];
        SCOPED_TRACE("code '" + std::string(1, returned.calcode) + "', " +
                     (returned.on_its_bill ? "on its bill" : "its own return") + ", stored discount " +
                     (returned.stored ? returned.stored : "the percent's"));
        EXPECT_EQ(ledger_value(ledger_of(items[i]), "Sl.Ret."), returned.books);
        EXPECT_EQ(value_of_item(of_party, items[i], "Sl.Ret."), returned.books) << "the party report";
        // Goods returned on their bill come back as a batch of their own, which the statement takes at cost.
        if (!returned.on_its_bill) {
            EXPECT_EQ(stated.at(items[i]), returned.books);
        }
    }
}

/// Each bill sells 1 at 100 with GST 12% and 2 off. The bill's total takes the amount off under every code:
/// before tax under B and D (98 + 11.76 = 109.76), after it under A, C and blank (112 - 2 = 110). The stock
/// statement took it under B alone: 112 under A, C and blank, 111.76 under D. The party report and the
/// category report value the sale row as the ledger does.
TEST_F(ReturnedValues, ASoldLineIsWorthWhatItsBillTakes) {
    const std::vector<std::pair<char, Decimal>> cases{
        {'A', 110}, {'B', 109.76_d}, {'C', 110}, {'D', 109.76_d}, {' ', 110}};
    const int category = books.insert("mfg", {{"mfg_name", "Tonics"}, {"ent_type", "C"}});
    std::vector<int> items;
    for (const auto& [calcode, books_value] : cases) {
        const int item = books.item("Iron " + QString::number(items.size() + 1),
                                    {{"under", maker}, {"type_code", category}});
        items.push_back(item);
        const int batch = buy(item, "2025-05-01", 10, 50);
        books.sale(party, "2025-06-01")
            .calcode(calcode)
            .line(item, 1, 100, samples::Gst{12})
            .discount_amount(2)
            .from(batch)
            .save();
    }

    const std::map<int, Decimal> stated = stated_by_item(company.year(), &stock::BatchRow::sl_value);
    const std::vector<Movement> of_party = ledger({.type = ReportType::PartySalePurchase, .code = party});
    const std::vector<Movement> of_category = ledger({.type = ReportType::CategoryReport, .code = category});
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto& [calcode, books_value] = cases[i];
        SCOPED_TRACE("code '" + std::string(1, calcode) + "'");
        EXPECT_EQ(ledger_value(ledger_of(items[i]), "Sale"), books_value);
        EXPECT_EQ(stated.at(items[i]), books_value);
        EXPECT_EQ(value_of_item(of_party, items[i], "Sale"), books_value) << "the party report";
        EXPECT_EQ(value_of_item(of_category, items[i], "Sale"), books_value) << "the category report";
    }
}

} // namespace
} // namespace goods_ledger
