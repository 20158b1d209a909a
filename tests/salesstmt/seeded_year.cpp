/*
 * Fills a test company's books with a fixed year of trade and keeps the codes that tests look
 * records up by. Cities, makers, items and parties go in first, because later entries need the
 * codes that these calls return. A loop then enters twelve months of purchases, sales, returns and
 * breakages, and a few single entries and the hand party's August follow. Choices within the loop
 * come from remainders of the month and bill numbers, so tests can work out their counts by hand.
 */
#include "tests/salesstmt/seeded_year.h"

#include "support/test_company.h"

namespace salesstmt {

SeededYear::SeededYear(samples::Books& books) {
    // QUILON lies under KOLLAM and PUNE stands apart, so choosing KOLLAM with its sub-areas
    // reaches the first two customers but neither CITY CHEMISTS nor the hand party.
    const int kollam = books.city("KOLLAM");
    const int quilon = books.city("QUILON", {{"under", kollam}});
    const int pune = books.city("PUNE");
    first_maker = books.company("VEDA LABS", {{"packsize", "VED"}});
    second_maker = books.company("ABC PHARMA", {{"packsize", "ABC"}, {"alias_name", "ABC"}});
    zinc = books.item(
        "ZINC",
        {{"under", first_maker}, {"boxsize", 10}, {"casesize", "10"}, {"alias_name", "ZINC SULPHATE"}});
    iron = books.item("IRON", {{"under", first_maker}, {"casesize", "1/2"}});
    calcium = books.item("CALCIUM", {{"under", first_maker}});
    vitamin = books.item("VITAMIN", {{"under", second_maker}});
    supplier = books.supplier("VEDA DISTRIBUTORS");
    for (const char* name : {"RAVI", "MANI", "GITA"})
        salesmen.push_back(books.salesman(name, {{"ledalias", QString(name) + " K"}}));
    customers = {books.customer("ASHA MEDICALS", {{"city_code", kollam}}),
                 books.customer("BINA STORES", {{"city_code", quilon}, {"ledalias", "BINA"}}),
                 books.customer("CITY CHEMISTS", {{"city_code", pune}})};
    hand_party = books.customer("HAND MEDICALS", {{"city_code", pune}, {"address1", "MAIN ROAD"}});
    // The codes match the prefixes of the bill numbers below: series 2 is "B", as in "B/11".
    books.insert("sl_type", {{"ser_code", 1}, {"ser_name", "A"}});
    books.insert("sl_type", {{"ser_code", 2}, {"ser_name", "B"}});

    const int items[] = {zinc, iron, calcium, vitamin};
    // These codes take the place of a customer's code on a cash bill. With month % 3 each serves
    // four of the twelve months.
    const int cash[] = {0, -1, -2};
    // Month 0 is April 2025 and month 11 is March 2026.
    for (int month = 0; month < 12; ++month) {
        const QDate first = QDate(2025, 4, 1).addMonths(month);
        const QString purchased = first.toString("yyyy-MM-dd");
        // Four items at 200 each make 800 a month and 9600 a year, the figure that the purchase
        // statement is held to. Changing the quantity or the number of items changes that sum.
        for (int item : items)
            books.purchase(supplier, purchased.toStdString().c_str())
                .line(item, 200, 10 + month)
                .batch(QString("B%1").arg(month))
                .save();
        // Bills fall on the 4th, 8th, 12th, 16th, 20th and 24th. Bills 0 to 4 go round the three
        // customers and bill 5 is for cash.
        for (int bill = 0; bill < 6; ++bill) {
            const QDate date = first.addDays(3 + bill * 4);
            // Kept in a named string because the entry is built over several statements; a pointer
            // into a temporary would dangle after the first of them.
            const std::string day_text = date.toString("yyyy-MM-dd").toStdString();
            const bool by_cash = bill == 5;
            const int party = by_cash ? cash[month % 3] : customers[static_cast<std::size_t>(bill % 3)];
            auto sale = books.sale(party, day_text.c_str());
            // Even bills are series A and branch 1, odd ones series B and branch 2. The number is
            // month x 10 + bill, so month 1 gives "A/10" to "B/15", and no two bills share one.
            sale.salesman(salesmen[static_cast<std::size_t>((bill + month) % 3)])
                .set("bill_no", QString("%1/%2").arg(bill % 2 == 0 ? "A" : "B").arg(month * 10 + bill))
                .branch(1 + bill % 2);
            // Bill 4 is retail, counted in strips: 15 in April, which is 1.5 packs at ZINC's box
            // size of 10. The other bills have two lines of neighbouring items, so the twelve cash
            // bills give 24 lines.
            if (bill == 4)
                sale.retail().line(zinc, 15 + month, 3).set_line("tot_qnt", 15 + month);
            else
                sale.line(items[bill % 4], 3 + bill, 20 + month)
                    .line(items[(bill + 1) % 4], 1 + month % 4, 30)
                    .set_line("casesize", bill % 2 == 0 ? "10" : "1/2");
            sale.save();
        }
        // The 21st of the month, shared by the sale return and both breakages.
        const std::string mid = first.addDays(20).toString("yyyy-MM-dd").toStdString();
        const int customer = customers[static_cast<std::size_t>(month % 3)];
        // Item, salesman and series turn with the month at different lengths (4, 3 and 2), so that
        // the returns do not repeat one combination.
        books.sale_return(customer, mid.c_str())
            .line(items[month % 4], 1 + month % 3, 20)
            .set("mr_code", salesmen[static_cast<std::size_t>(month % 3)])
            .set("ser_code", 1 + month % 2)
            .save();
        books.customer_breakage(customer, mid.c_str()).line(iron, 1, 20).save();
        books.self_breakage(mid.c_str()).line(calcium, 1, 10).save();
    }
    // The bill must be saved first, since the return beside it is tied to the saved bill.
    const auto bill = books.sale(customers[0], "2025-09-09").line(vitamin, 6, 40).save();
    books.return_beside(bill, customers[0], "2025-09-09").line(vitamin, 2, 40).save();
    // Neither this cancelled purchase nor the one marked "T" belongs in the purchase statement's
    // total. Their quantities, 999 and 888, would show at once in a sum made up of 200s.
    books.cancel(books.purchase(supplier, "2025-06-10").line(zinc, 999, 10).batch("X").save());
    books.purchase(supplier, "2025-06-11").line(zinc, 888, 10).batch("T").set_line("rec_type", "T").save();

    // The hand party's August.
    books.sale(hand_party, "2025-08-05")
        .line(zinc, 10, 50)
        .set_line("tot_qnt", "10")
        .set_line("prd_amt", "500.00")
        .set_line("vat_amt", "30")
        .set_line("cst_amt", "30")
        .set_line("igst_amt", "0")
        .set_line("disc_per_amt", "50")
        .set_line("scm_amt", "10")
        .set_line("disc_amt", "5")
        .set_line("ad_chr_per_u", "1")
        .save();
    // The stored amount is 25 strips at 5, so the price here is for a strip, while the quantity is
    // reported in packs.
    books.sale(hand_party, "2025-08-12")
        .retail()
        .line(zinc, 25, 5)
        .set_line("tot_qnt", "25")
        .set_line("prd_amt", "125.00")
        .set_line("vat_amt", "0")
        .set_line("cst_amt", "0")
        .set_line("igst_amt", "0")
        .set_line("disc_per_amt", "")
        .set_line("scm_amt", "")
        .set_line("disc_amt", "0")
        .save();
    // The free unit raises the returned quantity from 4 to 5 but not the stored amount, which
    // stays 4 x 20 = 80.
    books.sale_return(hand_party, "2025-08-20")
        .line(zinc, 4, 20)
        .set_line("free", "1")
        .set_line("prd_amt", "80.00")
        .set_line("vat_amt", "4")
        .set_line("cst_amt", "4")
        .set_line("igst_amt", "0")
        .set_line("disc_per_amt", "8")
        .set_line("scm_amt", "2")
        .set_line("disc_amt", "3")
        .set_line("calcode", "B")
        .save();
    // Worth 2 x 20 = 40, with no tax: a statement that takes customer breakages shows 75 + 40 =
    // 115 as returned.
    books.customer_breakage(hand_party, "2025-08-25")
        .line(zinc, 2, 20)
        .set_line("prd_amt", "40.00")
        .set_line("vat_amt", "0")
        .set_line("cst_amt", "0")
        .set_line("igst_amt", "0")
        .set_line("disc_per_amt", "")
        .set_line("scm_amt", "")
        .set_line("disc_amt", "0")
        .save();
}

} // namespace salesstmt
