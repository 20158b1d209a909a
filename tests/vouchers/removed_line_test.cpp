#include "vouchers/voucher.h"

#include "samples/books.h"
#include "support/test_company.h"

#include <gmock/gmock.h>

namespace {

using vouchers::provisional_key;

/// A voucher's line set against a bill takes what it set off the bill once when the voucher is saved without
/// it or deleted: the line's own delete takes off the bill what its splits still raise, and the window has
/// undone them and taken them away first.
TEST(VoucherLineRemoved, TakesWhatItSetOffTheBillOnce) {
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books{db};
    const int asha = books.customer("Asha Medicals");
    const int bina = books.customer("Bina Stores");
    const int freight = books.expense("Freight");
    books.sale(asha, "2025-05-03").line("Zinc 20", 1, 400).set("bill_no", "A/1").save();
    const auto paid = [&] { return db.value<Decimal>("SELECT paid_amt FROM c_order"); };

    // Freight 400 against Asha 400, all of it set against her bill A/1 of 400.
    posting::AdjustmentTable tadj;
    posting::rcpt_adj(company.year(), tadj, asha, provisional_key(1));
    const auto bill = std::ranges::find(tadj, QString("A/1"), &posting::AdjustmentRow::dues_natur);
    ASSERT_NE(bill, tadj.end());
    bill->amount = 400;
    vouchers::Voucher voucher{.date = day("2025-06-01"),
                              .rows = {{0, DrCr::Dr, freight, 400, "", provisional_key(0)},
                                       {0, DrCr::Cr, asha, 400, "", provisional_key(1)}}};
    const vouchers::SavedVoucher saved = vouchers::save_voucher(company.year(), voucher, tadj);
    ASSERT_EQ(paid(), Decimal(400));

    // Saved again with Bina in Asha's place: the bill is paid 0, not -400.
    voucher = vouchers::load_voucher(company.year(), saved.vno).voucher;
    voucher.rows[1] = {0, DrCr::Cr, bina, 400, "", provisional_key(1)};
    tadj.clear();
    vouchers::save_voucher(company.year(), voucher, tadj);
    EXPECT_EQ(paid(), Decimal(0));
    EXPECT_EQ(db.value<int>("SELECT COUNT(*) FROM rct_det"), 0);

    // Saved again with Asha's line and split back, then deleted: 400, then 0, not -400.
    voucher = vouchers::load_voucher(company.year(), saved.vno).voucher;
    voucher.rows[1] = {0, DrCr::Cr, asha, 400, "", provisional_key(1)};
    posting::rcpt_adj(company.year(), tadj, asha, provisional_key(1));
    std::ranges::find(tadj, QString("A/1"), &posting::AdjustmentRow::dues_natur)->amount = 400;
    vouchers::save_voucher(company.year(), voucher, tadj);
    ASSERT_EQ(paid(), Decimal(400));
    vouchers::delete_voucher(company.year(), saved.vno);
    EXPECT_EQ(paid(), Decimal(0));
}

} // namespace
