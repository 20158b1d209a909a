/*
 * Checks how purchase invoices of a second company are filtered, sorted, listed and shown, and how
 * their rates are carried into the open company. The first tests call functions on values built in
 * memory; the later ones share a fixture with two databases, where `there` supplies the invoices
 * and `here` receives the rates. Documents are saved through the sample books, bent into the
 * wanted state with direct SQL and then read back through the functions under test.
 */
#include "transfer/tagged_invoices.h"

#include "samples/books.h"
#include "session/year.h"
#include "support/faults.h"
#include "support/test_company.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace transfer {
namespace {

using samples::Gst;

// take_rates writes the new rate and mrp into the first pair and empties a later pair when both
// its numbers equal the new ones. Taking 11/13 over 10/12, 11/13, 11/13 leaves one pair, while
// taking 10/12 keeps the second pair 9/12, as an equal mrp is not enough. With 7/10, which matches
// nothing, the old first pair 10/12 is overwritten and not moved down.
TEST(TakeRates, ClearsThePairsThatRepeatTheNewFirst) {
    const auto d = [](const char* text) { return Decimal(text); };
    struct Case {
        ItemRates before;
        const char *rate, *mrp;
        ItemRates after;
    };
    for (const Case& c : std::vector<Case>{
             {{d("10"), d("12"), d("11"), d("13"), d("11"), d("13")},
              "11",
              "13",
              {d("11"), d("13"), {}, {}, {}, {}}},
             {{d("10"), d("12"), d("9"), d("12"), d("10"), d("12")},
              "10",
              "12",
              {d("10"), d("12"), d("9"), d("12"), {}, {}}},
             {{d("10"), d("12"), d("9"), d("12"), d("8"), d("11")},
              "7",
              "10",
              {d("7"), d("10"), d("9"), d("12"), d("8"), d("11")}},
         })
        EXPECT_EQ(take_rates(c.before, d(c.rate), d(c.mrp)), c.after) << c.rate;
}

// An empty box lets an invoice through. invno is trimmed and compared without regard to case, so "
// ab " finds both AB123 and ab9, whereas chalno is compared as typed, so ab misses AB1. The date
// limits include their own day: rcv_from 12 May passes an invoice received on 12 May.
TEST(InvoiceFilter, NarrowsByEachBoxThatIsFilled) {
    const TaggedInvoice invoice{.chalno = "AB1",
                                .invsedt = day("2025-05-10"),
                                .invrcvdt = day("2025-05-12"),
                                .invno = "AB123",
                                .ledcode = 7};
    // Has no dates, challan or party, so a filled box for one of these must drop it. That holds
    // for an upper limit alone too: rcv_to 11 May does not pass an empty receipt date.
    const TaggedInvoice undated{.invno = "ab9"};
    struct Case {
        InvoiceFilter filter;
        bool dated, undated;
    };
    for (const Case& c : std::vector<Case>{
             {{.view = View::All}, true, true},
             {{.invno = " ab ", .view = View::All}, true, true},
             {{.invno = "XAB", .view = View::All}, false, false},
             {{.chalno = "ab", .view = View::All}, false, false},
             {{.chalno = "AB", .view = View::All}, true, false},
             {{.ledcode = 7, .view = View::All}, true, false},
             {{.rcv_from = day("2025-05-12"), .view = View::All}, true, false},
             {{.rcv_to = day("2025-05-11"), .view = View::All}, false, false},
             {{.inv_from = day("2025-05-01"), .inv_to = day("2025-05-10"), .view = View::All}, true, false},
             {{.view = View::Imported}, false, false},
             {{.view = View::Pending}, true, true},
         }) {
        EXPECT_EQ(passes(c.filter, invoice), c.dated) << c.filter.invno.toStdString();
        EXPECT_EQ(passes(c.filter, undated), c.undated) << c.filter.invno.toStdString();
    }
}

// By receipt date invoice 3 comes first, as it has none; 1 and 2 share 9 May, and 2 goes ahead
// with the earlier invsedt. Values are compared as numbers, giving 90, 900, 1000; as text 1000
// would come first.
TEST(InvoiceOrder, PutsEmptyDatesFirstAndBreaksTiesByTheNextPart) {
    std::vector<TaggedInvoice> invoices{
        {.invsedt = day("2025-05-02"),
         .invrcvdt = day("2025-05-09"),
         .invval = Decimal("900"),
         .ledname = "B",
         .pno = 1},
        {.invsedt = day("2025-05-01"),
         .invrcvdt = day("2025-05-09"),
         .invval = Decimal("1000"),
         .ledname = "A",
         .pno = 2},
        {.invval = Decimal("90"), .ledname = "C", .pno = 3},
    };
    const auto order_of = [&](InvoiceOrder order) {
        std::ranges::sort(invoices, {},
                          [&](const TaggedInvoice& invoice) { return order_key(order, invoice); });
        std::vector<int> keys;
        for (const TaggedInvoice& invoice : invoices)
            keys.push_back(invoice.pno);
        return keys;
    };
    EXPECT_EQ(order_of(InvoiceOrder::ReceiptDate), (std::vector{3, 2, 1}));
    EXPECT_EQ(order_of(InvoiceOrder::Party), (std::vector{2, 1, 3}));
    EXPECT_EQ(order_of(InvoiceOrder::Value), (std::vector{3, 1, 2}));
}

TEST(Views, FollowEachOtherInARing) {
    View view = View::Pending;
    QStringList seen;
    for (int step = 0; step < 3; ++step) {
        view = next_view(view);
        seen << view_message(view) + "/" + view_name(view);
    }
    EXPECT_EQ(seen, (QStringList{"All purchase Invoice/All", "Imported Invoice/Imported",
                                 "Pending Invoice/Pending"}));
}

/// The open company and a tagged one.
struct TaggedCompany : ::testing::Test {
    // Members are initialised in the order they stand: the references need the company, the books
    // need the references, and the supplier is written through books_there.
    TestCompany company;
    db::Connection& here = company.db();
    db::Connection& there = company.add_company(2, financial_year_of(day("2025-04-01")));
    samples::Books books_here{here};
    samples::Books books_there{there};
    int supplier = books_there.supplier("Veda Labs");
};

TEST_F(TaggedCompany, ListsTheInvoicesOfTheSideWithTheChallanAndTheMarkOfSideA) {
    const auto plain = books_there.purchase(supplier, "2025-05-02").line("Zinc 20", 1, "10.00").save();
    const auto unbilled = books_there.purchase(supplier, "2025-05-03").line("Zinc 20", 1, "10.00").save();
    // With its bpurchase row deleted, this invoice stays on side A alone, hence 3 rows there and 2
    // on side B.
    there.exec("DELETE FROM bpurchase WHERE pno = ?", {unbilled.key});
    // Longer than the 15 characters the list keeps, so it must come out as CH-0001-LONGER- on both
    // sides.
    there.exec("UPDATE purchase SET chalno = 'CH-0001-LONGER-THAN-15', chaldate = '20250501' WHERE pno = ?",
               {plain.key});
    // A different challan in bpurchase shows where side B reads the number from: it must still
    // give the one in purchase.
    there.exec("UPDATE bpurchase SET chalno = 'NOT THIS' WHERE pno = ?", {plain.key});
    std::vector<int> left_out;
    for (const char kind : {'G', 'C', 'V', 'R'}) {
        left_out.push_back(books_there.purchase(supplier, "2025-05-04")
                               .line("Zinc 20", 1, "10.00")
                               .set("inv_type", kind)
                               .save()
                               .key);
    }
    const auto lost_party = books_there.purchase(supplier, "2025-05-05").line("Zinc 20", 1, "10.00").save();
    // No ledger has the code 999, so the invoice must stay in the list with an empty name and
    // ledcode 0; an inner join on the ledger would lose it.
    there.exec("UPDATE purchase SET ledcode = 999, inv_stat = 'X' WHERE pno = ?", {lost_party.key});
    // This row, tied to the invoice through src_rec_no, is what makes imported true for it; the
    // second invoice has no such row and stays false.
    books_there.insert("oth_info", {{"ent_type", "PEXP"},
                                    {"src_type", "P"},
                                    {"src_rec_no", plain.key},
                                    {"data_code", 5},
                                    {"data_type", "P"}});
    // The sample books write every purchase as of kind V, which the list leaves out.
    for (const char* table : {"purchase", "bpurchase"})
        there.exec(std::string("UPDATE ") + table + " SET inv_type = 'T' WHERE pno IN (?)",
                   {db::list(std::vector{plain.key, unbilled.key, lost_party.key})});

    // Sorting by pno makes the indexes below follow the order of saving, whatever order the list
    // itself has.
    const auto listed = [](std::vector<TaggedInvoice> invoices) {
        std::ranges::sort(invoices, {}, &TaggedInvoice::pno);
        return invoices;
    };
    const auto side_a = listed(create_pur_list(there, Side::A));
    ASSERT_EQ(side_a.size(), 3u);
    EXPECT_EQ(side_a[0].pno, plain.key);
    EXPECT_TRUE(side_a[0].imported);
    EXPECT_EQ(side_a[0].chalno, "CH-0001-LONGER-");
    EXPECT_EQ(side_a[0].chaldate, day("2025-05-01"));
    EXPECT_EQ(side_a[0].ledname, "Veda Labs");
    EXPECT_FALSE(side_a[1].imported);
    EXPECT_EQ(side_a[2].ledname, "");
    EXPECT_EQ(side_a[2].ledcode, 0);

    const auto side_b = listed(create_pur_list(there, Side::B));
    ASSERT_EQ(side_b.size(), 2u);
    EXPECT_EQ(side_b[0].chalno, "CH-0001-LONGER-");
    EXPECT_TRUE(side_b[0].imported);
}

// A party with an alias is offered twice, under ledname and under ledalias, both with its city.
// The second argument widens the list: with false the customer is absent, with true he is offered
// too.
TEST_F(TaggedCompany, OffersSuppliersAndCashAccountsUnderTheirNamesAndAliases) {
    const int city = books_there.city("Pune");
    books_there.supplier("Asha Traders", {{"ledalias", "ZED"}, {"city_code", city}});
    const int customer = books_there.customer("Big Buyer");
    const auto names = [](const std::vector<TaggedParty>& parties) {
        QStringList found;
        for (const TaggedParty& party : parties)
            found << party.ledname.trimmed() + "|" + party.city_name;
        return found;
    };
    const QStringList suppliers = names(tagged_parties(there, false));
    EXPECT_TRUE(suppliers.contains("Asha Traders| Pune"));
    EXPECT_TRUE(suppliers.contains("ZED| Pune"));
    EXPECT_TRUE(suppliers.contains("Veda Labs| "));
    EXPECT_FALSE(suppliers.contains("Big Buyer| "));
    EXPECT_TRUE(std::ranges::is_sorted(suppliers));
    EXPECT_TRUE(names(tagged_parties(there, true)).contains("Big Buyer| "));
    EXPECT_NE(customer, 0);
}

// Free goods are shown as the free quantity alone, or as free+deal when a deal is set: 5 without a
// deal gives 5, and with a deal of 1 gives 5+1. The expiry 122027 is shown as 12/27.
TEST_F(TaggedCompany, ShowsTheLinesWithTheirUnitPriceAndFreeGoods) {
    const auto invoice = books_there.purchase(supplier, "2025-05-02")
                             .line("Zinc 20", 10, "8.00")
                             .free(5)
                             .batch("Z1", "122027")
                             .line("Iron 10", 10, "4.00")
                             .set_line("free", "5")
                             .set_line("deal", "1")
                             .save();
    const auto lines = invoice_lines(there, invoice.key);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].item_name, "Zinc 20");
    EXPECT_EQ(lines[0].exp_dt, "12/27");
    EXPECT_EQ(lines[0].freedeal, "5");
    EXPECT_EQ(lines[0].pur_price, Decimal("8.00"));
    EXPECT_EQ(lines[1].freedeal, "5+1");
}

// The zinc lines are taken in the order of the invoice. From 10/12, 11/13, 11/13 the first gives
// 9/14, 11/13, 11/13; the second puts 11/13 in front and clears the two repeats, so the six
// numbers add up to 24. In the reverse order 9/14 would end in front and the sum would be 23.
TEST_F(TaggedCompany, TakesTheRatesOfTheLinesTheLaterLineOfAnItemLast) {
    const int zinc = books_here.item("Zinc 20", {{"rate1", "10.00"},
                                                 {"mrp1", "12.00"},
                                                 {"rate2", "11.00"},
                                                 {"mrp2", "13.00"},
                                                 {"rate3", "11.00"},
                                                 {"mrp3", "13.00"}});
    // tag_id holds the item code of the open company, which tells the import which product1 row to
    // change. Salt 1 has no tag, so its line is reported in untagged.
    const int zinc_there = books_there.item("Zinc 20", {{"tag_id", zinc}});
    const int salt_there = books_there.item("Salt 1");
    const auto invoice = books_there.purchase(supplier, "2025-05-02")
                             .line(zinc_there, 1, "10.00")
                             .set_line("wh_sl_rate", "9.00")
                             .set_line("mrp", "14.00")
                             .line(salt_there, 1, "10.00")
                             .line(zinc_there, 1, "10.00")
                             .set_line("wh_sl_rate", "11.00")
                             .set_line("mrp", "13.00")
                             .save();

    const auto before = table_checksums(here);
    fail_each_statement(here, [&] { import_rates(here, there, invoice.key); });
    const RatesTaken taken = import_rates(here, there, invoice.key);
    EXPECT_EQ(taken.untagged, QStringList{"Item Salt 1 Not Tagged "});
    EXPECT_EQ(taken.items, std::vector<int>{zinc});
    // In SQL one NULL makes the whole sum NULL, so the cleared pairs have to be stored as zeros
    // for it to reach 24.
    EXPECT_EQ(here.value<Decimal>("SELECT rate1 + mrp1 + rate2 + mrp2 + rate3 + mrp3 FROM product1 WHERE "
                                  "item_code = ?",
                                  {zinc}),
              Decimal("24.00"));
    EXPECT_EQ(import_rates(here, there, 4242).items, std::vector<int>{});
    EXPECT_NE(table_checksums(here), before);
}

} // namespace
} // namespace transfer
