#pragma once

#include "stockreports/goods_ledger/rare_books.h"

namespace goods_ledger {

/// The items of `write_rare_transits`.
struct TransitItems {
    int quince = 0; ///< 10 to a box: goods in transit that arrive while a sale waits for them
    int sorrel = 0; ///< 10 to a box: goods still in transit on the year's last day
    int lovage = 0; ///< 10 to a box: carried, part moved to the depot and sold from there
    int chervil =
        0; ///< 10 to a box: carried with loose units, in transit, and arriving on the year's last day
    int party = 0, supplier = 0;
    std::vector<int> all() const { return {quince, sorrel, lovage, chervil}; }
};

/// A thirteenth small year, of goods in transit and of carried batches moved, on branch 1, figured by hand:
///
/// Quince: 10 bought as Q1 on 01/04 and 15 as Q2 on 05/04, in transit; a sale of 14 on no batch on 08/04,
/// which the correction draws 10 on Q1, 4 waiting; Q2 then arrives (another program clears its mark) and the
/// correction draws the 4 on it: 10, 25 from 05/04, 11 from 08/04; Q1 0, Q2 11.
/// Sorrel: 20 bought as S1 on 01/04, 12 as S2 on 10/04 in transit, 5 of S1 sold on 15/04: 15, S2 kept apart.
/// Lovage: carried LO 10 with a carry row of branch 1; 4 of it moved to the depot on 03/04; 1 sold from the
/// moved batch on 06/04: 9; LO 6, the moved batch 3.
/// Chervil: carried CH 8 and 5 loose units (8.5) with a carry row of branch 1, in transit; it arrives on
/// 31/03 (another program clears its mark): 8.5 on every day, as a carried line stands before the year.
inline TransitItems write_rare_transits(TestCompany& company) {
    db::Connection& db = company.db();
    samples::Books books{db};
    const auto [party, supplier, maker] = open_rare_books(db, books);
    TransitItems items{.party = party, .supplier = supplier};
    const auto boxed = boxed_as(10);
    const auto item = [&](const char* name, int& code) {
        code = books.item(name, {{"under", maker}, {"boxsize", 10}});
    };
    const auto bought = [&](int code, samples::Day date, int quantity, const char* batch, bool in_transit) {
        samples::Entry entry =
            books.purchase(supplier, date).branch(1).line(code, quantity, 20).batch(batch, "122027", 50);
        if (in_transit)
            entry.set_line("in_transit", "Y");
        return boxed(entry).save().lines[0];
    };
    const auto arrives = [&](int line) {
        db.exec("UPDATE purch1 SET in_transit = '' WHERE p_rec_no = ?", {line});
    };

    item("Quince", items.quince);
    bought(items.quince, "2025-04-01", 10, "Q1", false);
    const int q2 = bought(items.quince, "2025-04-05", 15, "Q2", true);
    boxed(books.sale(party, "2025-04-08").branch(1).line(items.quince, 14, 30).estimate()).save();
    stock::cor_stk(company.year(), {.lregen = false});
    arrives(q2);

    item("Sorrel", items.sorrel);
    const int s1 = bought(items.sorrel, "2025-04-01", 20, "S1", false);
    bought(items.sorrel, "2025-04-10", 12, "S2", true);
    boxed(books.sale(party, "2025-04-15").branch(1).line(items.sorrel, 5, 30).from(s1)).save();

    item("Lovage", items.lovage);
    samples::Entry lo_carried =
        books.opening_stock().branch(1).line(items.lovage, 10, 15).batch("LO", "122027", 50);
    const int lo = boxed(lo_carried).save().lines[0];
    books.insert("l_y_stk",
                 {{"t_p_rec_no", lo}, {"f_p_rec_no", 961}, {"item_code", items.lovage}, {"br_code", 1}});
    const int lo_moved = moved_batch(books, "DEPOT", "2025-04-03", 1, items.lovage, 4, lo);
    boxed(books.sale(party, "2025-04-06").branch(1).line(items.lovage, 1, 30).from(lo_moved)).save();

    item("Chervil", items.chervil);
    samples::Entry ch_carried =
        books.opening_stock().branch(1).line(items.chervil, 8, 15).batch("CH", "122027", 50);
    const int ch = boxed(ch_carried).set_line("l_qnt", 5).set_line("in_transit", "Y").save().lines[0];
    books.insert("l_y_stk",
                 {{"t_p_rec_no", ch}, {"f_p_rec_no", 962}, {"item_code", items.chervil}, {"br_code", 1}});
    arrives(ch);

    // The sale that waited is drawn on the goods that arrived, as the next opening's correction would.
    stock::cor_stk(company.year(), {.lregen = true});
    return items;
}

} // namespace goods_ledger
