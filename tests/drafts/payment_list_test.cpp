/*
 * Checks the list of supplier payments, and the figures offered while a payment is entered,
 * against rows written straight into the draft table. One helper stores a payment; another runs
 * the list query over the company's year and flattens each returned row to a line of text, so that
 * a test compares whole lists at once. Both work on the books of one test company, and an expected
 * figure follows from the rows a test stored before it.
 */
#include "drafts/payment_list.h"

#include "samples/books.h"
#include "support/test_company.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

struct PaymentList : testing::Test {
    // A status of "X" stores a cancelled payment, and an amount of 0 with a cheque number stores a
    // blank cheque. The key returned lets a test change or name the row afterwards.
    int pay(int party, const char* date, const char* amount, const char* status = "",
            const char* cheque = "") {
        const int key = db.insert("draft", {{"dd_nature", 'O'}});
        db.update("draft",
                  {{"date", date},
                   {"paid_to", party},
                   {"paid_by", bank},
                   {"amount", Decimal(amount)},
                   {"cash_bank", 'Q'},
                   {"cheque", cheque},
                   {"dd_status", status}},
                  "d_rec_no = ?", {key});
        return key;
    }

    // A line reads name, day, amount, the payment's number within its party and the party's
    // running total up to it.
    std::vector<QString> listed(bool blank_cheques = false) {
        std::vector<QString> rows;
        for (const drafts::ListedPayment& row :
             drafts::create_dd_list(company.year(), blank_cheques, company.year().settings.period()))
            rows.push_back(QString("%1 %2 %3 %4 %5")
                               .arg(row.ledname, row.date.toString("dd/MM"), row.amount.text(2))
                               .arg(row.tot_entry)
                               .arg(row.total_paid.text(2)));
        return rows;
    }

    // Members are built in the order declared, so each may use those above it.
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books{db};
    const int bank = books.bank("CITY BANK");
};

TEST_F(PaymentList, CountsAndSumsEachPartysPaymentsByDateLeavingCancelledOnesOut) {
    const int veda = books.supplier("VEDA LABS");
    // A second account of the same name is another party.
    const int twin = books.supplier("VEDA LABS");
    // Stored before the earlier payment of 05/06, yet numbered 2 with 100 + 70 = 170.00: the
    // running figures follow the date, not the key.
    pay(veda, "20250612", "70");
    pay(veda, "20250605", "100");
    pay(twin, "20250606", "40");
    pay(veda, "20250609", "50", "X");
    pay(veda, "20250610", "0", "", "777");
    // A payment of an account that is gone is not listed.
    pay(99999, "20250607", "10");
    // Nor is one of another year.
    pay(veda, "20240607", "10");
    EXPECT_THAT(listed(), ElementsAre("VEDA LABS 05/06 100.00 1 100.00", "VEDA LABS 06/06 40.00 1 40.00",
                                      "VEDA LABS 09/06 50.00 0 0.00", "VEDA LABS 12/06 70.00 2 170.00"));
    EXPECT_THAT(listed(true), ElementsAre("VEDA LABS 10/06 0.00 0 0.00"))
        << "blank cheques are listed apart, and not counted";
}

TEST_F(PaymentList, ReadsWhatTheEntryOffersFromStoredPayments) {
    const int veda = books.supplier("VEDA LABS");
    pay(veda, "20250601", "200", "", "501");
    pay(veda, "20250602", "300", "", "501");
    const int cancelled = pay(veda, "20250603", "50", "X", "502");
    // The cheque of a cancelled payment still counts as the bank's last.
    EXPECT_EQ(drafts::last_cheque(db, bank), "502");
    // The blank after 501 does not matter: both payments are found, 200 + 300 = 500.
    const drafts::ChequeUses uses = drafts::cheque_uses(db, "501 ", bank, cancelled);
    EXPECT_EQ(uses.count, 2);
    EXPECT_EQ(uses.amount, Decimal(500));
    // Three payments are stored, so the next is 4; blank cheques are numbered apart and start at
    // 1.
    EXPECT_EQ(drafts::serial_preview(db, false), 4);
    EXPECT_EQ(drafts::serial_preview(db, true), 1);

    // The commission follows the first draft of the same amount, else the first draft scaled to the amount:
    // 10,000.00 after a first draft of 5,000.00 at 26.00 is offered 52.00, whatever came after it.
    for (const auto& [amount, commission, date] :
         {std::tuple{"5000", "26", "20250604"}, std::tuple{"2000", "50", "20250605"},
          std::tuple{"5000", "30", "20250606"}, std::tuple{"1000", "9", "20250607"}}) {
        const int key = pay(veda, date, amount);
        db.update("draft", {{"dd_no", "D1"}, {"commission", Decimal(commission)}, {"cash_bank", 'D'}},
                  "d_rec_no = ?", {key});
    }
    EXPECT_EQ(drafts::suggested_commission(db, bank, Decimal(5000)), Decimal(26));
    EXPECT_EQ(drafts::suggested_commission(db, bank, Decimal(2000)), Decimal(50));
    EXPECT_EQ(drafts::suggested_commission(db, bank, Decimal(10000)), Decimal(52));
    // An account without drafts gives no value at all, not a zero.
    EXPECT_EQ(drafts::suggested_commission(db, bank + 1, Decimal(3000)), std::nullopt);
}

} // namespace
