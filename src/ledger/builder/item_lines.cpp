/*
 * Turns the item lines of the chosen bills into one list of short texts per bill. Rows come from
 * one query sorted by bill; merge gathers them into the entries of the current bill, and
 * close_bill writes these out as soon as a row of another bill arrives. Texts keep the order in
 * which their entries first appeared.
 */
#include "ledger/builder/item_lines.h"

#include "core/deal.h"

#include <algorithm>

namespace ledger {
namespace {

struct ItemLine {
    int bill = 0;
    int item_code = 0;
    QString item_name, unit1, unit2, free, deal;
    Decimal quantity, case_qnt, price;
};
DB_ROW(ItemLine, bill, item_code, item_name, unit1, unit2, deal, quantity, free, case_qnt, price)

struct Entry {
    ItemLine first;
    Decimal rate;
    Decimal quantity{};
    Decimal cases{};
};

/// Only the item's first entry is compared: a third line does not join the second.
void merge(std::vector<Entry>& entries, const ItemLine& line) {
    // Free goods stay out of the rate: a price of 200 for a quantity of 20 gives 10, whatever
    // free_on_top adds below. A zero quantity gives rate 0 instead of a division by zero.
    const Decimal rate = line.quantity.is_zero() ? 0 : line.price / line.quantity;
    const auto same_item =
        std::ranges::find(entries, line.item_code, [](const Entry& entry) { return entry.first.item_code; });
    // A line of rate 0 always gets an entry of its own, even beside another of the same item.
    const bool joins = same_item != entries.end() && !rate.is_zero() && same_item->rate == rate;
    Entry& entry = joins ? *same_item : entries.emplace_back(Entry{line, rate});
    entry.quantity += line.quantity + free_on_top(line.free, line.deal);
    entry.cases += line.case_qnt;
}

QString text_of(const Entry& entry, bool with_cases) {
    return entry.first.item_name.trimmed() + "/" + entry.quantity.text(2) + " " +
           entry.first.unit1.trimmed() + (with_cases ? entry.cases.text(2) + " " : "") +
           entry.first.unit2.trimmed() + " @ " + entry.rate.text(2);
}

} // namespace

ByNumber<QStringList> read_item_lines(const Build& build, const Selection& bills, const std::string& lines,
                                      const std::string& price, const std::string& line_key) {
    ByNumber<QStringList> texts;
    if (build.year.settings.inf.led_w_item != 'Y')
        return texts;
    std::vector<Entry> entries;
    const auto close_bill = [&] {
        for (const Entry& entry : std::exchange(entries, {}))
            texts[entry.first.bill] << text_of(entry, build.ask.ask_sec_unit == 'Y');
    };
    // A line whose item is not in product1 drops out, while one without a unit stays.
    build.db.each<ItemLine>("SELECT " + bills.key + " AS bill, " + price +
                                " AS price, l.item_code, l.quantity, l.free, l.deal, "
                                "l.case_qnt, i.item_name, u1.prn_name AS unit1, u2.prn_name AS unit2" +
                                bills.from(lines + " JOIN product1 i ON i.item_code = l.item_code "
                                                   "LEFT JOIN munit u1 ON u1.u_code = i.unit_code1 "
                                                   "LEFT JOIN munit u2 ON u2.u_code = i.unit_code2") +
                                " ORDER BY bill, " + line_key,
                            bills.where.values, [&](const ItemLine& line) {
                                // This test relies on the sort by bill.
                                if (!entries.empty() && entries.front().first.bill != line.bill)
                                    close_bill();
                                merge(entries, line);
                            });
    // No later row closes the last bill; without rows this adds nothing.
    close_bill();
    return texts;
}

} // namespace ledger
