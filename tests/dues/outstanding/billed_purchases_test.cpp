// The billed side (side B) of a supplier's account: every report takes his purchases as that side's ledger
// and trial balance post them, billed ones only, with what was paid on them and the vouchers that book them.

#include "books/cash_paid_register.h"
#include "books/day_book.h"
#include "dues/dueslist/dues.h"
#include "dues/interest/interest.h"
#include "dues/outstanding/due_dates.h"
#include "dues/outstanding/outstanding.h"
#include "ledger/build.h"
#include "posting/adjustment/adjustment.h"
#include "posting/cash_book.h"
#include "posting/engine.h"
#include "samples/books.h"
#include "session/document_key.h"
#include "stock/rebuild/balance_rebuild.h"
#include "support/test_company.h"

#include <gmock/gmock.h>

namespace {

using outstanding::OutstandingRow;
using outstanding::RowKind;

class BilledPurchases : public testing::Test {
protected:
    /// A supplier's balance in the reports of one side, debit positive, as on a day.
    struct Reports {
        Decimal ledger, outstanding, dues_list, interest;
    };

    Reports reports_of(Side side, int supplier, const char* as_on) {
        const Year year = company.year(side);
        Reports reports;
        const ledger::Ledger built = ledger::build_ledger(year, {supplier});
        reports.ledger = built.r_op_bal();
        for (const ledger::Row& row : built.rows)
            if (row.date.isValid() && row.date <= day(as_on))
                reports.ledger += row.db_amt - row.cr_amt;
        for (const OutstandingRow& row : outstanding::supplier_outstanding(
                                             year, {.as_on = day(as_on), .parties = {{.ledcode = supplier}}})
                                             .rows)
            if (row.kind == RowKind::Item)
                reports.outstanding -= row.outstanding();
        for (const dues::PartyDues& dues : dues::get_data(year, {.suppliers = true,
                                                                .from = day(as_on),
                                                                .report_on = dues::ReportOn::BillDate,
                                                                .with_advance = true,
                                                                .parties = {supplier}})
                                               .summary)
            reports.dues_list -= dues.amount;
        for (const interest::InterestEntry& entry : interest::copy_ledger(year, supplier))
            if (!entry.edate.isValid() || entry.edate <= day(as_on))
                reports.interest += entry.dr_amt - entry.cr_amt;
        return reports;
    }

    void expect_reports(Side side, int supplier, const char* as_on, Decimal owed) {
        const Reports reports = reports_of(side, supplier, as_on);
        const std::string where = std::string("side ") + static_cast<char>(side) + " as on " + as_on;
        EXPECT_EQ(reports.ledger, owed) << where;
        EXPECT_EQ(reports.outstanding, owed) << where;
        EXPECT_EQ(reports.dues_list, owed) << where;
        EXPECT_EQ(reports.interest, owed) << where;
    }

    static QDate day(const char* text) { return QDate::fromString(text, Qt::ISODate); }

    Decimal paid_on(const char* table, int pno) {
        return db.value<Decimal>(std::string("SELECT paid_amt FROM ") + table + " WHERE pno = ?", {pno});
    }

    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books{db};
    const int veda = books.supplier("Veda Labs");
    const int shree = books.supplier("Shree Pharma");
};

/// Veda: a billed purchase of 1,000 (10/04), one not billed of 500 (12/04), and a payment of 300 (20/04) set
/// against the one not billed. Side B's ledger holds the billed bill less the payment, 700; the payment's
/// split against a bill the side does not hold is on account there. Shree: 500 not billed with 200 paid in
/// cash, 400 billed with 100 paid in cash: side B owes him 300. Side A owes them 1,200 and 600 throughout,
/// and neither is owed anything before the first bill. The outstanding, the dues list and the interest's
/// principal of side B read all the purchases, and so gave 1,200 and 600; so did the due-date report and the
/// cash paid register.
TEST_F(BilledPurchases, EveryReportOfTheBilledSideOwesASupplierWhatItsLedgerHolds) {
    books.purchase(veda, "2025-04-10").line("Zinc 20", 10, 100).save();
    const samples::Saved unbilled =
        books.purchase(veda, "2025-04-12").line("Zinc 20", 5, 100).unbilled().save();
    books.payment(veda, "2025-04-20", 300).settles(unbilled, 300).save();
    books.purchase(shree, "2025-04-14").line("Zinc 20", 5, 100).cash(200).unbilled().save();
    books.purchase(shree, "2025-04-15").line("Zinc 20", 4, 100).cash(100).save();

    const struct {
        Side side;
        int supplier;
        const char* as_on;
        int owed;
    } cases[] = {
        {Side::B, veda, "2025-04-30", -700},   {Side::B, veda, "2026-03-31", -700},
        {Side::B, veda, "2025-04-15", -1'000}, {Side::B, veda, "2025-04-05", 0},
        {Side::B, shree, "2025-04-30", -300},  {Side::A, veda, "2025-04-30", -1'200},
        {Side::A, veda, "2025-04-15", -1'500}, {Side::A, shree, "2025-04-30", -600},
    };
    for (const auto& [side, supplier, as_on, owed] : cases)
        expect_reports(side, supplier, as_on, owed);

    // On side B Veda's outstanding lists his billed bill whole and the payment's 300 on account beside it.
    const outstanding::Outstanding owed =
        outstanding::supplier_outstanding(company.year(Side::B), {.parties = {{.ledcode = veda}}});
    std::vector<std::pair<QString, Decimal>> rows;
    for (const OutstandingRow& row : owed.rows)
        rows.emplace_back(row.bill_no1 == "Advance" ? row.bill_no1 : row.sorc_id.left(1), row.outstanding());
    EXPECT_THAT(rows, testing::UnorderedElementsAre(std::pair{QString("P"), Decimal(1'000)},
                                                    std::pair{QString("Advance"), Decimal(-300)}));

    // The due-date report of side B lists the two billed bills alone, with what is left on them; side A all
    // four, Veda's bill not billed with the payment's 300 taken off.
    const auto due = [&](Side side) {
        QStringList bills;
        for (const outstanding::DueBill& bill :
             outstanding::bills_due(db, day("2025-04-01"), {}, nullptr, side))
            bills << bill.ledname + " " + bill.rest_amt.text(2);
        return bills;
    };
    EXPECT_THAT(due(Side::B), testing::UnorderedElementsAre("Veda Labs 1000.00", "Shree Pharma 300.00"));
    EXPECT_THAT(due(Side::A), testing::UnorderedElementsAre("Veda Labs 1000.00", "Veda Labs 200.00",
                                                            "Shree Pharma 300.00", "Shree Pharma 300.00"));

    // The cash paid register of side B gives Shree the 100 paid on his billed bill, as its ledger shows it
    // paid out of the cash account (it gave 300); Veda's payment of 300 stands on both sides.
    const auto paid = [&](Side side) {
        std::vector<std::pair<QString, Decimal>> parties;
        for (const books::RegisterRow& row : books::cash_paid_register(company.year(side), {}).by_party)
            parties.emplace_back(row.ledname, row.cash);
        return parties;
    };
    EXPECT_THAT(paid(Side::B), testing::UnorderedElementsAre(std::pair{QString("Shree Pharma"), Decimal(100)},
                                                             std::pair{QString("Veda Labs"), Decimal(300)}));
    EXPECT_THAT(paid(Side::A), testing::UnorderedElementsAre(std::pair{QString("Shree Pharma"), Decimal(300)},
                                                             std::pair{QString("Veda Labs"), Decimal(300)}));
}

/// Veda's purchase of 1,000 with 100 in cash (05/05), booked through its voucher: Cr Veda 1,000, Dr goods 600
/// and freight 400, Dr Veda 300 and Cr cash 300, Dr Asha 50 and Cr freight 50. Not billed, side B holds
/// neither the purchase nor its voucher: its trial balance, day book and cash book gave Veda -700, Asha 50,
/// goods 600, freight 350 and cash -300, the cash paid register 300 and the dues list Veda -700, where every
/// ledger gave nothing; now none posts it. Billed, side B posts the voucher as side A does.
TEST(BilledPurchaseVouchers, APurchasesVoucherPostsOnTheSideOfItsPurchase) {
    for (const bool billed : {false, true}) {
        TestCompany company;
        samples::Books books{company.db()};
        const int veda = books.supplier("Veda Labs");
        const int asha = books.customer("Asha Medicals");
        const int goods = books.expense("Goods");
        const int freight = books.expense("Freight");
        const int cash = books.control_account("cash_ac");
        samples::Entry purchase = books.purchase(veda, "2025-05-05");
        purchase.line("Zinc 20", 10, 100).cash(100);
        if (!billed)
            purchase.unbilled();
        const int pno = purchase.save().key;
        const int vno = books.voucher("2025-05-05")
                            .credit(veda, 1'000)
                            .debit(goods, 600)
                            .debit(freight, 400)
                            .debit(veda, 300)
                            .credit(cash, 300)
                            .debit(asha, 50)
                            .credit(freight, 50)
                            .save()
                            .key;
        for (const char* table : {"purchase", "bpurchase"})
            company.db().exec(std::string("UPDATE ") + table + " SET vno = ? WHERE pno = ?", {vno, pno});
        company.db().exec("UPDATE vouchar SET transact = 'H', from_other = 'P' WHERE vno = ?", {vno});

        for (const Side side : {Side::A, Side::B}) {
            const bool holds = billed || side == Side::A;
            const std::string where =
                std::string(billed ? "billed" : "not billed") + ", side " + static_cast<char>(side);
            const Year year = company.year(side);
            const posting::TrialBalance trb =
                posting::compute_trial_balance(year, posting::Scope::whole(year));
            const std::pair<int, int> expected[] = {
                {veda, -700}, {goods, 600}, {freight, 350}, {cash, -300}, {asha, 50}};
            for (const auto& [account, balance] : expected) {
                const posting::TrialRow& row = *trb.account(account);
                EXPECT_EQ(row.bal_dr - row.bal_cr, holds ? balance : 0) << where << ", " << account;
                EXPECT_EQ(ledger::build_ledger(year, {account}).closing_balance(), holds ? balance : 0)
                    << where << ", " << account;
            }
            EXPECT_EQ(books::day_book(year, year.settings.period()).closing(), holds ? -300 : 0) << where;
            EXPECT_EQ(posting::cashbook(year).days.back().balance, holds ? -300 : 0) << where;
            Decimal owed;
            for (const OutstandingRow& row :
                 outstanding::supplier_outstanding(year, {.parties = {{.ledcode = veda}}}).rows)
                owed -= row.outstanding();
            EXPECT_EQ(owed, holds ? -700 : 0) << where;
            Decimal charged;
            for (const OutstandingRow& row :
                 outstanding::customer_outstanding(year, {.parties = {{.ledcode = asha}}}).rows)
                if (row.kind == RowKind::Item)
                    charged += row.outstanding();
            EXPECT_EQ(charged, holds ? 50 : 0) << where;
            for (const bool suppliers : {true, false}) {
                Decimal listed;
                for (const dues::PartyDues& dues : dues::get_data(year, {.suppliers = suppliers,
                                                                        .report_on = dues::ReportOn::BillDate,
                                                                        .with_advance = true,
                                                                        .parties = {suppliers ? veda : asha}})
                                                       .summary)
                    listed += suppliers ? -dues.amount : dues.amount;
                EXPECT_EQ(listed, holds ? (suppliers ? -700 : 50) : 0)
                    << where << (suppliers ? ", Veda" : ", Asha");
            }
            EXPECT_EQ(books::cash_paid_register(year, {}).total, holds ? 300 : 0) << where;
        }
    }
}

/// What is paid on a billed purchase stands on its billed copy too, as on a billed sale, wherever the program
/// moves it: a payment's split of 400 raises both to 400 and its undoing lowers both to 0; what the purchase
/// set against our debit note (60) is given back on both when the note goes; and the balance correction
/// works both out afresh from the splits (400). The copy kept 0, 0, 60 and 0 before.
TEST_F(BilledPurchases, APurchasesPaidFigureStandsOnItsBilledCopyToo) {
    const int pno = books.purchase(veda, "2025-04-10").line("Zinc 20", 10, 100).save().key;
    const DocumentKey payment{DocumentKind::Draft, books.payment(veda, "2025-04-20", 400).save().key};
    const posting::AdjustmentRow split{
        .item = {posting::ItemKind::purchase, pno}, .amount = 400, .ledcode = veda};
    const auto both = [&] { return std::pair{paid_on("purchase", pno), paid_on("bpurchase", pno)}; };

    posting::add_adj(db, payment, split);
    EXPECT_EQ(both(), std::pair(Decimal(400), Decimal(400)));
    posting::reset_adj(db, payment);
    EXPECT_EQ(both(), std::pair(Decimal(0), Decimal(0)));

    const int note = books.debit_note_to(veda, "2025-04-05", books.expense("Rebate")).amount(100).save().key;
    const int settling = books.purchase(veda, "2025-04-12")
                             .line("Zinc 20", 3, 100)
                             .settles({.kind = samples::Kind::PartyNote, .key = note}, 60)
                             .save()
                             .key;
    EXPECT_EQ(paid_on("bpurchase", settling), 60);
    posting::release_splits_against(db, posting::ItemKind::note, {note});
    EXPECT_EQ(paid_on("purchase", settling), 0);
    EXPECT_EQ(paid_on("bpurchase", settling), 0);

    db.exec("DELETE FROM rct_det WHERE vrec_type = 'D'");
    posting::add_adj(db, payment, split);
    db.exec("UPDATE purchase SET paid_amt = 0");
    db.exec("UPDATE bpurchase SET paid_amt = 0");
    stock::cor_bal(company.year(), {});
    EXPECT_EQ(both(), std::pair(Decimal(400), Decimal(400)));
}

} // namespace
