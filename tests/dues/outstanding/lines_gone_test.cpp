// What other documents set against a voucher line stands on account when the line goes, whichever row's
// delete takes it.

#include "samples/books.h"
#include "support/test_company.h"

#include "one_balance.h"

#include <gmock/gmock.h>

namespace outstanding {
namespace {

using one_balance::expect_every_report_agrees;

/// A reverse-charge entry made for Veda's purchase of 200 holds two vouchers of his, a bill-wise supplier:
/// his invoice of 500 for rent (credited to him) and 200 that he is to pay back (debited). A payment of 500
/// to him is set against the first line, and his purchase of 800 against the second by 200, as its own
/// adjustment.
struct EntryOfAPurchase {
    EntryOfAPurchase() {
        db().exec("UPDATE vouchar SET from_other = 'R'");
        books.insert("rev_charge", {{"bdate", "20250510"},
                                    {"invno", "RC/1"},
                                    {"pno", bought.key},
                                    {"vno", invoice.key},
                                    {"vno1", repaid.key}});
    }

    db::Connection& db() { return company.db(); }
    Decimal paid_on_the_purchase() {
        return db().value<Decimal>("SELECT paid_amt FROM purchase WHERE pno = ?", {purchase.key});
    }

    TestCompany company;
    samples::Books books{company.db()};
    const int veda = books.supplier("Veda");
    const int rent = books.expense("Rent");
    const samples::Saved invoice = books.voucher("2025-05-10").debit(rent, 500).credit(veda, 500).save();
    const samples::Saved repaid = books.voucher("2025-05-12").debit(veda, 200).credit(rent, 200).save();
    const samples::Saved bought = books.purchase(veda, "2025-04-20").line("Zinc", 2, 100).save();
    const samples::Saved purchase =
        books.purchase(veda, "2025-06-15").line("Zinc", 8, 100).settles(repaid.line(0), 200).save();
    const samples::Saved payment =
        books.payment(veda, "2025-06-20", 500).cheque(books.bank("Bank")).settles(invoice.line(1)).save();
};

/// The entry goes, or the purchase that it was made for goes and takes it, and its vouchers with it: the
/// payment's 500 is then his advance, and the purchase, which keeps none, owes its 800 again, where both
/// splits were left against lines that no longer stood (the purchase paid 200 of 800).
TEST(VoucherLinesGone, WhatWasSetAgainstThemStandsOnAccountWhenTheirEntryGoes) {
    for (const bool with_its_purchase : {false, true}) {
        SCOPED_TRACE(with_its_purchase ? "the purchase goes" : "the entry goes");
        EntryOfAPurchase entry;
        ASSERT_EQ(entry.paid_on_the_purchase(), Decimal(200));
        if (with_its_purchase)
            entry.books.remove(entry.bought);
        else
            entry.db().exec("DELETE FROM rev_charge");
        EXPECT_EQ(entry.db().value<int>("SELECT COUNT(*) FROM vouchar"), 0);
        EXPECT_THAT(
            entry.db().all<QString>(
                "SELECT CONCAT_WS(' ', vrec_type, v_rec_no, sorc_type, sorc_rec, amount) FROM rct_det"),
            testing::ElementsAre(QString("D %1 A 0 500.00").arg(entry.payment.key)));
        EXPECT_EQ(entry.paid_on_the_purchase(), Decimal(0));
        expect_every_report_agrees(entry.company);
    }
}

/// The purchase deleted as another program does it, with nothing released first, takes the entry's vouchers:
/// the payment set against the invoice's line stands on account, where it was left against a line that no
/// longer stood; the delete goes through though the server lets no purchase be written meanwhile.
TEST(VoucherLinesGone, APurchaseDeletedByAnotherProgramLeavesThePaymentOnAccount) {
    EntryOfAPurchase entry;
    entry.db().exec("DELETE FROM purchase WHERE pno = ?", {entry.bought.key});
    EXPECT_EQ(entry.db().value<int>("SELECT COUNT(*) FROM vouchar"), 0);
    EXPECT_EQ(entry.db().value<QString>("SELECT CONCAT_WS(' ', sorc_type, sorc_rec, amount) FROM rct_det "
                                        "WHERE vrec_type = 'D' AND v_rec_no = ?",
                                        {entry.payment.key}),
              "A 0 500.00");
}

} // namespace
} // namespace outstanding
