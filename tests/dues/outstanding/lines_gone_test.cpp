// What other documents set against a voucher line stands on account when the line goes, whichever row's
// delete takes it.

#include "samples/books.h"
#include "support/test_company.h"

#include "one_balance.h"

#include <gmock/gmock.h>

namespace outstanding {
namespace {

using one_balance::expect_every_report_agrees;

/// A reverse-charge entry holds two vouchers of Veda, a bill-wise supplier: his invoice of 500 for rent
/// (credited to him) and 200 that he is to pay back (debited). A payment of 500 to him is set against the
/// first line, and his purchase of 800 against the second by 200, as its own adjustment. The entry goes, or
/// the purchase that it was made for goes and takes it, and its vouchers with it: the payment's 500 is then
/// his advance, and the purchase, which keeps none, owes its 800 again, where both splits were left against
/// lines that no longer stood (the purchase paid 200 of 800).
TEST(VoucherLinesGone, WhatWasSetAgainstThemStandsOnAccount) {
    for (const bool with_its_purchase : {false, true}) {
        SCOPED_TRACE(with_its_purchase ? "the purchase goes" : "the entry goes");
        TestCompany company;
        samples::Books books(company.db());
        const int veda = books.supplier("Veda");
        const int rent = books.expense("Rent");
        const int bank = books.bank("Bank");
        const auto invoice = books.voucher("2025-05-10").debit(rent, 500).credit(veda, 500).save();
        const auto repaid = books.voucher("2025-05-12").debit(veda, 200).credit(rent, 200).save();
        company.db().exec("UPDATE vouchar SET from_other = 'R'");
        const auto bought = books.purchase(veda, "2025-04-20").line("Zinc", 2, 100).save();
        const auto purchase =
            books.purchase(veda, "2025-06-15").line("Zinc", 8, 100).settles(repaid.line(0), 200).save();
        const auto payment =
            books.payment(veda, "2025-06-20", 500).cheque(bank).settles(invoice.line(1)).save();
        ASSERT_EQ(company.db().value<Decimal>("SELECT paid_amt FROM purchase WHERE pno = ?", {purchase.key}),
                  Decimal(200));
        books.insert("rev_charge", {{"bdate", "20250510"},
                                    {"invno", "RC/1"},
                                    {"pno", bought.key},
                                    {"vno", invoice.key},
                                    {"vno1", repaid.key}});
        if (with_its_purchase)
            books.remove(bought);
        else
            company.db().exec("DELETE FROM rev_charge");
        EXPECT_EQ(company.db().value<int>("SELECT COUNT(*) FROM vouchar"), 0);
        EXPECT_THAT(
            company.db().all<QString>(
                "SELECT CONCAT_WS(' ', vrec_type, v_rec_no, sorc_type, sorc_rec, amount) FROM rct_det"),
            testing::ElementsAre(QString("D %1 A 0 500.00").arg(payment.key)));
        EXPECT_EQ(company.db().value<Decimal>("SELECT paid_amt FROM purchase WHERE pno = ?", {purchase.key}),
                  Decimal(0));
        expect_every_report_agrees(company);
    }
}

/// A purchase deleted as another program does it, with nothing released first, takes its entry's vouchers:
/// the payment set against the invoice's line stands on account, where it was left against a line that no
/// longer stood; the delete goes through though the server lets no purchase be written meanwhile.
TEST(VoucherLinesGone, APurchaseDeletedByAnotherProgramLeavesThePaymentOnAccount) {
    TestCompany company;
    samples::Books books(company.db());
    const int veda = books.supplier("Veda");
    const int rent = books.expense("Rent");
    const auto invoice = books.voucher("2025-05-10").debit(rent, 500).credit(veda, 500).save();
    const auto repaid = books.voucher("2025-05-12").debit(veda, 200).credit(rent, 200).save();
    company.db().exec("UPDATE vouchar SET from_other = 'R'");
    const auto bought = books.purchase(veda, "2025-04-20").line("Zinc", 2, 100).save();
    books.purchase(veda, "2025-06-15").line("Zinc", 8, 100).settles(repaid.line(0), 200).save();
    const auto payment = books.payment(veda, "2025-06-20", 500).settles(invoice.line(1)).save();
    books.insert("rev_charge",
                 {{"invno", "RC/1"}, {"pno", bought.key}, {"vno", invoice.key}, {"vno1", repaid.key}});
    company.db().exec("DELETE FROM purchase WHERE pno = ?", {bought.key});
    EXPECT_EQ(company.db().value<int>("SELECT COUNT(*) FROM vouchar"), 0);
    EXPECT_EQ(company.db().value<QString>("SELECT CONCAT_WS(' ', sorc_type, sorc_rec, amount) FROM rct_det "
                                          "WHERE vrec_type = 'D' AND v_rec_no = ?",
                                          {payment.key}),
              "A 0 500.00");
}

} // namespace
} // namespace outstanding
