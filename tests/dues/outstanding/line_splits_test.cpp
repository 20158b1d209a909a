// What a voucher line, a payment or a receipt set against bills comes off them when it goes, whichever
// program deletes it.

#include "samples/books.h"
#include "stock/rebuild/balance_rebuild.h"
#include "support/test_company.h"

#include "one_balance.h"

#include <gmock/gmock.h>

#include <string_view>

namespace outstanding {
namespace {

using one_balance::expect_every_report_agrees;

/// Asha, a bill-wise customer, buys 500 on 05/04; Veda, a bill-wise supplier, sells 800 on 20/04 and brought
/// an opening bill of 150 (a credit). Two journals of 10/05 credit Asha 300 against her bill and debit Veda
/// 200 against his purchase and 100 against his opening bill, Rent taking the other side.
struct JournalAgainstBills {
    db::Connection& db() { return company.db(); }
    Decimal figure(const char* sql, int key) { return db().value<Decimal>(sql, {key}); }
    Decimal paid_on_the_sale() { return figure("SELECT paid_amt FROM c_order WHERE order_no = ?", sale.key); }
    Decimal paid_on_the_purchase() {
        return figure("SELECT paid_amt FROM purchase WHERE pno = ?", purchase.key);
    }
    Decimal paid_on_the_opening() { return figure("SELECT ob_paid FROM led_dbf WHERE ledcode = ?", veda); }

    TestCompany company;
    samples::Books books{company.db()};
    const int asha = books.customer("Asha");
    const int veda = books.supplier("Veda");
    const int rent = books.expense("Rent");
    const samples::Saved opening = books.opening_bill(veda, "OB/1", "2025-03-20", -150);
    const samples::Saved sale = books.sale(asha, "2025-04-05").line("Zinc", 5, 100).save();
    const samples::Saved purchase = books.purchase(veda, "2025-04-20").line("Zinc", 8, 100).save();
    const samples::Saved to_asha =
        books.voucher("2025-05-10").debit(rent, 300).credit(asha, 300).settles(sale, 300).save();
    const samples::Saved to_veda = books.voucher("2025-05-10")
                                       .credit(rent, 300)
                                       .debit(veda, 300)
                                       .settles(purchase, 200)
                                       .settles(opening, 100)
                                       .save();

    void delete_the_journals() {
        db().exec("DELETE FROM vouchar WHERE vno IN (?, ?)", {to_asha.key, to_veda.key});
    }
};

/// Another program deletes the journals' lines with nothing undone first: the bill, the purchase and the
/// opening bill are paid 0, 0 and 0, where the splits went and left them paid 300, 200 and 100.
TEST(LineSplitsGone, ADeletedLineTakesWhatItSetOffTheBillsItSettled) {
    JournalAgainstBills books;
    ASSERT_EQ(books.paid_on_the_sale(), Decimal(300));
    ASSERT_EQ(books.paid_on_the_purchase(), Decimal(200));
    ASSERT_EQ(books.paid_on_the_opening(), Decimal(100));
    books.delete_the_journals();
    EXPECT_EQ(books.db().value<int>("SELECT COUNT(*) FROM rct_det"), 0);
    EXPECT_EQ(books.paid_on_the_sale(), Decimal(0));
    EXPECT_EQ(books.paid_on_the_purchase(), Decimal(0));
    EXPECT_EQ(books.db().value<Decimal>("SELECT paid_amt FROM bpurchase WHERE pno = ?", {books.purchase.key}),
              Decimal(0));
    EXPECT_EQ(books.paid_on_the_opening(), Decimal(0));
    expect_every_report_agrees(books.company);
}

/// A line of a reverse-charge entry set against Veda's opening bill goes with the purchase that the entry was
/// made for, deleted as another program does it: the delete goes through though the server lets no purchase
/// be written meanwhile, and the opening bill is paid 0 where it stayed paid 100.
TEST(LineSplitsGone, ALineGoingWithItsPurchaseTakesWhatItSetOffTheBills) {
    JournalAgainstBills books;
    const samples::Saved bought = books.books.purchase(books.veda, "2025-04-25").line("Zinc", 2, 100).save();
    const samples::Saved entry = books.books.voucher("2025-05-12")
                                     .credit(books.rent, 100)
                                     .debit(books.veda, 100)
                                     .settles(books.opening, 50)
                                     .save();
    books.db().exec("UPDATE vouchar SET from_other = 'R' WHERE vno = ?", {entry.key});
    books.books.insert("rev_charge", {{"bdate", "20250512"}, {"pno", bought.key}, {"vno", entry.key}});
    books.delete_the_journals();
    ASSERT_EQ(books.paid_on_the_opening(), Decimal(50));
    books.db().exec("DELETE FROM purchase WHERE pno = ?", {bought.key});
    EXPECT_EQ(books.db().value<int>("SELECT COUNT(*) FROM vouchar"), 0);
    EXPECT_EQ(books.paid_on_the_opening(), Decimal(0));
}

/// With the journals gone: Asha's bill of 1,000 of 05/04 and a receipt of 400 of 10/05 set against it; a
/// payment of 300 of 12/05 to Veda set 200 against his purchase of 800 and 100 against his opening bill of
/// 150. Another program then deletes both drafts, or cancels them, with nothing undone first: the bill, the
/// purchase (on both sides) and the opening bill are paid 0, where the splits went and left them paid 400,
/// 200 and 100; cancelled, the drafts stand and post nothing.
TEST(DraftSplitsGone, ADraftDeletedOrCancelledElsewhereTakesWhatItSetOffTheBills) {
    const char* const ways[] = {"DELETE FROM draft WHERE d_rec_no IN (?, ?)",
                                "UPDATE draft SET dd_status = 'X' WHERE d_rec_no IN (?, ?)"};
    for (const char* way : ways) {
        SCOPED_TRACE(way);
        JournalAgainstBills books;
        books.delete_the_journals();
        const samples::Saved bill = books.books.sale(books.asha, "2025-04-05").line("Zinc", 10, 100).save();
        const samples::Saved receipt =
            books.books.receipt(books.asha, "2025-05-10", 400).settles(bill, 400).save();
        const samples::Saved payment = books.books.payment(books.veda, "2025-05-12", 300)
                                           .settles(books.purchase, 200)
                                           .settles(books.opening, 100)
                                           .save();
        const auto paid_on_the_bill = [&] {
            return books.figure("SELECT paid_amt FROM c_order WHERE order_no = ?", bill.key);
        };
        ASSERT_EQ(paid_on_the_bill(), Decimal(400));
        ASSERT_EQ(books.paid_on_the_purchase(), Decimal(200));
        ASSERT_EQ(books.paid_on_the_opening(), Decimal(100));
        books.db().exec(way, {receipt.key, payment.key});
        EXPECT_EQ(books.db().value<int>("SELECT COUNT(*) FROM rct_det"), 0);
        EXPECT_EQ(paid_on_the_bill(), Decimal(0));
        EXPECT_EQ(books.figure("SELECT paid_amt FROM bsales WHERE order_no = ?", bill.key), Decimal(0));
        EXPECT_EQ(books.paid_on_the_purchase(), Decimal(0));
        EXPECT_EQ(books.figure("SELECT paid_amt FROM bpurchase WHERE pno = ?", books.purchase.key),
                  Decimal(0));
        EXPECT_EQ(books.paid_on_the_opening(), Decimal(0));
        // The server lets no trigger of a draft write the draft, so a cancelled one keeps the figure of what
        // it had set, which no report reads, until the balances are next corrected.
        if (std::string_view(way).starts_with("UPDATE"))
            stock::cor_bal(books.company.year());
        expect_every_report_agrees(books.company);
    }
}

} // namespace
} // namespace outstanding
