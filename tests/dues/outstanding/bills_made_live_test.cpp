// A cancelled bill or purchase made live again, or a stock issue made an ordinary bill, after money of
// another party was set against it: its paid figures on both sides follow what its splits take as it stands
// now, and every account report agrees. A live bill or purchase of no account is no one's, and takes nothing
// of a party's money nor, a purchase, of the till's.

#include "samples/audit.h"
#include "samples/books.h"
#include "stock/rebuild/balance_rebuild.h"
#include "support/step_guards.h"
#include "support/test_company.h"

#include "one_balance.h"

#include <gmock/gmock.h>

#include <array>

namespace outstanding {
namespace {

using one_balance::disagreements;
using one_balance::expect_correction_keeps_and_reports_agree;
using one_balance::expect_the_carry_agrees;
using one_balance::ledger_on;
using one_balance::owed_on;

/// Where the split of the settling document stands at the end: on the bill ('S' or 'P') or on account ('A').
char split_stands(db::Connection& db, const samples::Saved& settler, char vrec_type) {
    const QString kind = db.value<QString>(
        "SELECT COALESCE(MIN(sorc_type), '-') FROM rct_det WHERE vrec_type = ? AND v_rec_no = ?",
        {vrec_type, settler.key});
    return kind.at(0).toLatin1();
}

/// The balance correction writes the figures that the triggers kept.
void expect_correction_keeps(db::Connection& db, const Year& year) {
    const samples::Figures kept = samples::stored_figures(db);
    stock::cor_bal(year);
    EXPECT_THAT(samples::changed_figures(kept, samples::stored_figures(db)), testing::IsEmpty());
}

Decimal paid_on(db::Connection& db, const std::string& table, const std::string& key, int number) {
    return db.value<Decimal>("SELECT paid_amt FROM " + table + " WHERE " + key + " = ?", {number});
}

/// Asha is billed 100 on 01/10 and the bill is cancelled; Ravi's voucher line, credit note or receipt of
/// 10/10 sets 3 against it while it stands cancelled (which takes nothing of it until it is live: paid 0).
/// The bill is then made live by its saver or by its mark alone, under Asha, under Ravi or under Cara. Under
/// Asha or Cara the bill owes its party 100 and takes nothing of Ravi's money, which stands on his account
/// (-3); under Ravi his own money pays 3 of it (97). Paid on both sides: 0, 3, 0.
TEST(BillsMadeLive, ACancelledBillMadeLiveTakesOnlyWhatItsOwnPartySetAgainstIt) {
    struct Case {
        char by;   ///< 'V' Ravi's voucher line, 'N' his credit note, 'R' his receipt
        char to;   ///< 'A' Asha, 'R' Ravi, 'C' Cara
        char road; ///< 'W' saved again by its saver, 'M' made live by its mark and party alone
    };
    std::vector<Case> cases;
    for (const char by : {'V', 'N', 'R'})
        for (const char to : {'A', 'R', 'C'})
            for (const char road : {'W', 'M'})
                cases.push_back({by, to, road});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("by ") + c.by + ", to " + c.to + ", road " + c.road);
        TestCompany company;
        db::Connection& db = company.db();
        samples::Books books(db);
        const int asha = books.customer("Asha", {{"balmthd", "B"}});
        const int ravi = books.customer("Ravi", {{"balmthd", "B"}});
        const int cara = books.customer("Cara", {{"balmthd", "B"}});
        const int city = books.bank("City Bank");
        const int rebate = books.expense("Rebate");
        const auto bill = books.sale(asha, "2025-10-01").line("Zinc", 1, 100).save();
        books.cancel(bill);
        samples::Saved settler;
        const char vrec_type = c.by == 'V' ? 'V' : c.by == 'N' ? 'R' : 'D';
        if (c.by == 'V') {
            const auto voucher = books.voucher("2025-10-10", samples::Nature::Receipt)
                                     .debit(city, 3)
                                     .credit(ravi, 3)
                                     .settles(bill, 3)
                                     .save();
            settler.key = db.value<int>("SELECT v_rec_no FROM vouchar WHERE vno = ? AND ledcode = ?",
                                        {voucher.key, ravi});
        } else if (c.by == 'N') {
            settler = books.credit_note_to(ravi, "2025-10-10", rebate).amount(3).settles(bill, 3).save();
        } else {
            settler = books.receipt(ravi, "2025-10-10", 3).cheque(city).settles(bill, 3).save();
        }
        EXPECT_EQ(paid_on(db, "c_order", "order_no", bill.key), 0_d);

        const int party = c.to == 'A' ? asha : c.to == 'R' ? ravi : cara;
        if (c.road == 'W') {
            books.sale(party, "2025-10-01").line("Zinc", 1, 100).save_over(bill);
        } else {
            db.exec("UPDATE bsales SET ledcode = ? WHERE order_no = ?", {party, bill.key});
            db.exec("UPDATE c_order SET bil_status = '', ledcode = ? WHERE order_no = ?", {party, bill.key});
        }

        const Decimal paid = c.to == 'R' ? 3_d : 0_d;
        for (const char* sales : {"c_order", "bsales"})
            EXPECT_EQ(paid_on(db, sales, "order_no", bill.key), paid) << sales;
        EXPECT_EQ(split_stands(db, settler, vrec_type), c.to == 'R' ? 'S' : 'A');
        const std::array<Decimal, 3> owed{c.to == 'A' ? 100_d : 0_d, c.to == 'R' ? 97_d : -3_d,
                                          c.to == 'C' ? 100_d : 0_d};
        for (const Side side : {Side::A, Side::B}) {
            SCOPED_TRACE(side == Side::A ? "side A" : "side B");
            const Year year = company.year(side);
            EXPECT_EQ(disagreements(year), "");
            for (std::size_t place = 0; const int customer : {asha, ravi, cara}) {
                EXPECT_EQ(ledger_on(year, customer, QDate(2026, 3, 31)), owed[place]) << customer;
                EXPECT_EQ(owed_on(year, customer, false), owed[place]) << customer;
                ++place;
            }
        }
        expect_correction_keeps_and_reports_agree(db, company.year());
    }
}

/// Asha's bill of 100 of 01/10 turned into a stock issue by its kind alone, which owes nothing; Ravi's
/// voucher line of 3 of 10/10 set against it takes nothing there (another party's issue), standing on his
/// account. The issue then made an ordinary bill under Ravi takes his 3 (paid 3, Ravi 97, Asha 0); cancelled,
/// it takes nothing, and his 3 stands on account (paid 0, Ravi -3, Asha 0).
TEST(BillsMadeLive, AStockIssueMadeABillOfTheSettlingPartyOrCancelledFollowsItsSplits) {
    for (const bool to_ravi : {true, false}) {
        SCOPED_TRACE(to_ravi ? "a bill of Ravi's" : "cancelled");
        TestCompany company;
        db::Connection& db = company.db();
        samples::Books books(db);
        const int asha = books.customer("Asha", {{"balmthd", "B"}});
        const int ravi = books.customer("Ravi", {{"balmthd", "B"}});
        const int city = books.bank("City Bank");
        const auto bill = books.sale(asha, "2025-10-01").line("Zinc", 1, 100).save();
        for (const char* sales : {"bsales", "c_order"})
            db.exec(std::string("UPDATE ") + sales + " SET sale_type = 'I' WHERE order_no = ?", {bill.key});
        books.voucher("2025-10-10", samples::Nature::Receipt)
            .debit(city, 3)
            .credit(ravi, 3)
            .settles(bill, 3)
            .save();
        EXPECT_EQ(paid_on(db, "c_order", "order_no", bill.key), 0_d);

        if (to_ravi) {
            db.exec("UPDATE bsales SET sale_type = '', ledcode = ? WHERE order_no = ?", {ravi, bill.key});
            db.exec("UPDATE c_order SET sale_type = '', ledcode = ? WHERE order_no = ?", {ravi, bill.key});
        } else {
            db.exec("UPDATE c_order SET bil_status = 'X' WHERE order_no = ?", {bill.key});
        }
        for (const char* sales : {"c_order", "bsales"})
            EXPECT_EQ(paid_on(db, sales, "order_no", bill.key), to_ravi ? 3_d : 0_d) << sales;
        for (const Side side : {Side::A, Side::B}) {
            SCOPED_TRACE(side == Side::A ? "side A" : "side B");
            const Year year = company.year(side);
            EXPECT_EQ(disagreements(year), "");
            for (const int customer : {asha, ravi}) {
                const Decimal owed = customer == asha ? 0_d : to_ravi ? 97_d : -3_d;
                EXPECT_EQ(ledger_on(year, customer, QDate(2026, 3, 31)), owed) << customer;
                EXPECT_EQ(owed_on(year, customer, false), owed) << customer;
            }
        }
        expect_correction_keeps_and_reports_agree(db, company.year());
    }
}

/// Veda sells us 100 on 01/06 and the purchase is cancelled; our payment of 3 to Hari of 10/06, or a
/// payment voucher's line debiting him, is set against it while it stands cancelled (paid 0). Made live by
/// its saver or by its mark, under Veda, Hari or Mira: we owe Veda or Mira 100 and Hari's 3 stands on his
/// account (-3), or Hari's own money pays 3 of his (97). Paid on both sides: 0, 3, 0.
TEST(BillsMadeLive, ACancelledPurchaseMadeLiveTakesOnlyWhatItsOwnSupplierWasPaid) {
    struct Case {
        char by;   ///< 'D' our payment to Hari, 'V' a voucher line of his
        char to;   ///< 'V' Veda, 'H' Hari, 'M' Mira
        char road; ///< 'W' saved again by its saver, 'M' made live by its mark and party alone
    };
    std::vector<Case> cases;
    for (const char by : {'D', 'V'})
        for (const char to : {'V', 'H', 'M'})
            for (const char road : {'W', 'M'})
                cases.push_back({by, to, road});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("by ") + c.by + ", to " + c.to + ", road " + c.road);
        TestCompany company;
        db::Connection& db = company.db();
        samples::Books books(db);
        const int veda = books.supplier("Veda", {{"balmthd", "B"}});
        const int hari = books.supplier("Hari", {{"balmthd", "B"}});
        const int mira = books.supplier("Mira", {{"balmthd", "B"}});
        const int city = books.bank("City Bank");
        const auto bought = books.purchase(veda, "2025-06-01").line("Iron", 1, 100).save();
        books.cancel(bought);
        samples::Saved settler;
        if (c.by == 'V') {
            const auto voucher = books.voucher("2025-06-10", samples::Nature::Payment)
                                     .credit(city, 3)
                                     .debit(hari, 3)
                                     .settles(bought, 3)
                                     .save();
            settler.key = db.value<int>("SELECT v_rec_no FROM vouchar WHERE vno = ? AND ledcode = ?",
                                        {voucher.key, hari});
        } else {
            settler = books.payment(hari, "2025-06-10", 3).cheque(city).settles(bought, 3).save();
        }
        EXPECT_EQ(paid_on(db, "purchase", "pno", bought.key), 0_d);

        const int party = c.to == 'V' ? veda : c.to == 'H' ? hari : mira;
        if (c.road == 'W') {
            books.purchase(party, "2025-06-01").line("Iron", 1, 100).save_over(bought);
        } else {
            db.exec("UPDATE bpurchase SET ledcode = ? WHERE pno = ?", {party, bought.key});
            db.exec("UPDATE purchase SET inv_stat = '', ledcode = ? WHERE pno = ?", {party, bought.key});
        }

        const Decimal paid = c.to == 'H' ? 3_d : 0_d;
        for (const char* purchases : {"purchase", "bpurchase"})
            EXPECT_EQ(paid_on(db, purchases, "pno", bought.key), paid) << purchases;
        EXPECT_EQ(split_stands(db, settler, c.by == 'V' ? 'V' : 'D'), c.to == 'H' ? 'P' : 'A');
        const std::array<Decimal, 3> owed{c.to == 'V' ? 100_d : 0_d, c.to == 'H' ? 97_d : -3_d,
                                          c.to == 'M' ? 100_d : 0_d};
        for (const Side side : {Side::A, Side::B}) {
            SCOPED_TRACE(side == Side::A ? "side A" : "side B");
            const Year year = company.year(side);
            EXPECT_EQ(disagreements(year), "");
            for (std::size_t place = 0; const int supplier : {veda, hari, mira}) {
                EXPECT_EQ(ledger_on(year, supplier, QDate(2026, 3, 31)), -owed[place]) << supplier;
                EXPECT_EQ(owed_on(year, supplier, true), owed[place]) << supplier;
                ++place;
            }
        }
        expect_correction_keeps_and_reports_agree(db, company.year());
    }
}

/// A bill of no account (a cash bill, ledger code 0, or a walk-in customer's, -1) stands in no party's
/// ledger, so it takes nothing of what a party's documents set against it, as another party's bill takes
/// nothing: the money stands on the party's account. A bill of 100 of 01/10, cash or Asha's, is cancelled;
/// Ravi's receipt of 3 of 10/10 is set against it (paid 0). Made live again by its mark or by its saver, of
/// no account, it still takes nothing: paid 0 on both sides, the split goes on account, Ravi's ledger and
/// outstanding -3, and the correction writes the same figures.
TEST(BillsMadeLive, ACancelledBillMadeLiveOfNoAccountTakesNothingOfWhatWasSetAgainstItMeanwhile) {
    struct Case {
        bool of_asha; ///< while it stood cancelled
        int to;       ///< the ledger code it is made live under
        char road;    ///< 'W' saved again by its saver, 'M' made live by its mark and party alone
    };
    for (const Case& c : {Case{false, 0, 'M'}, Case{false, 0, 'W'}, Case{false, -1, 'W'}, Case{true, -1, 'W'},
                          Case{true, 0, 'M'}}) {
        SCOPED_TRACE(std::string(c.of_asha ? "Asha's" : "a cash") + " bill made live under " +
                     std::to_string(c.to) + ", road " + c.road);
        TestCompany company;
        db::Connection& db = company.db();
        samples::Books books(db);
        const int asha = books.customer("Asha", {{"balmthd", "B"}});
        const int ravi = books.customer("Ravi", {{"balmthd", "B"}});
        const int city = books.bank("City Bank");
        const auto bill = books.sale(c.of_asha ? asha : 0, "2025-10-01").line("Zinc", 1, 100).save();
        books.cancel(bill);
        const auto settler = books.receipt(ravi, "2025-10-10", 3).cheque(city).settles(bill, 3).save();
        EXPECT_EQ(paid_on(db, "c_order", "order_no", bill.key), 0_d);

        if (c.road == 'W') {
            books.sale(c.to, "2025-10-01").line("Zinc", 1, 100).save_over(bill);
        } else {
            db.exec("UPDATE bsales SET ledcode = ? WHERE order_no = ?", {c.to, bill.key});
            db.exec(
                "UPDATE c_order SET bil_status = '', ledcode = ?, cash = total, cs_cr = 'S' WHERE order_no = ?",
                {c.to, bill.key});
        }

        for (const char* sales : {"c_order", "bsales"})
            EXPECT_EQ(paid_on(db, sales, "order_no", bill.key), 0_d) << sales;
        EXPECT_EQ(split_stands(db, settler, 'D'), 'A');
        for (const Side side : {Side::A, Side::B}) {
            SCOPED_TRACE(side == Side::A ? "side A" : "side B");
            const Year year = company.year(side);
            EXPECT_EQ(disagreements(year), "");
            EXPECT_EQ(ledger_on(year, ravi, QDate(2026, 3, 31)), -3_d);
            EXPECT_EQ(owed_on(year, ravi, false), -3_d);
            EXPECT_EQ(owed_on(year, asha, false), 0_d);
        }
        expect_correction_keeps_and_reports_agree(db, company.year());
    }
}

/// So too a purchase of no account. A purchase of 100 of 01/06 from no account is cancelled; our payment of 3
/// to Hari of 10/06 is set against it (paid 0). Made live again by its mark or by its saver it takes nothing:
/// paid 0 on both sides, the split on account, Hari's ledger 3 in his debit and his outstanding -3.
TEST(BillsMadeLive, ACancelledPurchaseOfNoAccountMadeLiveTakesNothingOfWhatWasSetAgainstItMeanwhile) {
    for (const char road : {'M', 'W'}) {
        SCOPED_TRACE(std::string("road ") + road);
        TestCompany company;
        db::Connection& db = company.db();
        samples::Books books(db);
        const int hari = books.supplier("Hari", {{"balmthd", "B"}});
        const int city = books.bank("City Bank");
        const auto bought = books.purchase(0, "2025-06-01").line("Iron", 1, 100).save();
        books.cancel(bought);
        const auto settler = books.payment(hari, "2025-06-10", 3).cheque(city).settles(bought, 3).save();
        EXPECT_EQ(paid_on(db, "purchase", "pno", bought.key), 0_d);

        if (road == 'W') {
            books.purchase(0, "2025-06-01").line("Iron", 1, 100).save_over(bought);
        } else {
            db.exec("UPDATE bpurchase SET inv_stat = '' WHERE pno = ?", {bought.key});
            db.exec("UPDATE purchase SET inv_stat = '' WHERE pno = ?", {bought.key});
        }

        for (const char* purchases : {"purchase", "bpurchase"})
            EXPECT_EQ(paid_on(db, purchases, "pno", bought.key), 0_d) << purchases;
        EXPECT_EQ(split_stands(db, settler, 'D'), 'A');
        for (const Side side : {Side::A, Side::B}) {
            SCOPED_TRACE(side == Side::A ? "side A" : "side B");
            const Year year = company.year(side);
            EXPECT_EQ(ledger_on(year, hari, QDate(2026, 3, 31)), 3_d);
            EXPECT_EQ(owed_on(year, hari, true), -3_d);
        }
        expect_correction_keeps(db, company.year());
    }
}

/// Another program sets a party's money against a live bill or purchase of no account. Ravi (bill-wise)
/// pays 3 on 10/10 by a receipt or a voucher line, set against a cash bill (0) or a walk-in customer's (-1)
/// of 100 of 01/10: the bill takes nothing (paid 0 on both sides) and the 3 stands on his account, his
/// ledger and his outstanding -3 on 31/10 and at the year's end. Our
/// payment of 3 to Hari of 10/06 set against a purchase of 100 of 01/06 of no account likewise: paid 0, his
/// ledger 3 in his debit, his outstanding -3. The split stays where it was set; the bill then cancelled or
/// given to Asha takes nothing off (paid 0) and lets the split go on
/// account; every report (Asha's outstanding with her ledger), the correction and the carry into the next
/// year agree.
TEST(BillsMadeLive, ALiveBillOrPurchaseOfNoAccountTakesNothingOfAPartysMoney) {
    struct Case {
        char by;    ///< 'R' a receipt (or our payment), 'V' a voucher line
        int of;     ///< the bill's or purchase's ledger code
        char after; ///< ' ' left so, 'X' cancelled, 'A' given to Asha (a bill) or to Veda (a purchase)
    };
    std::vector<Case> cases;
    for (const char by : {'R', 'V'})
        for (const int of : {0, -1})
            for (const char after : {' ', 'X', 'A'})
                cases.push_back({by, of, after});
    for (const bool purchase : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(purchase ? "purchase" : "bill") + " of " + std::to_string(c.of) +
                         ", by " + c.by + ", then '" + c.after + "'");
            TestCompany company;
            db::Connection& db = company.db();
            samples::Books books(db);
            const int asha = purchase ? books.supplier("Veda", {{"balmthd", "B"}})
                                      : books.customer("Asha", {{"balmthd", "B"}});
            const int ravi = purchase ? books.supplier("Hari", {{"balmthd", "B"}})
                                      : books.customer("Ravi", {{"balmthd", "B"}});
            const int city = books.bank("City Bank");
            const char* on = purchase ? "2025-06-01" : "2025-10-01";
            const char* paid_day = purchase ? "2025-06-10" : "2025-10-10";
            const auto item = purchase ? books.purchase(c.of, on).line("Iron", 1, 100).save()
                                       : books.sale(c.of, on).line("Zinc", 1, 100).save();
            samples::Saved settler;
            char vrec_type = 'D';
            if (c.by == 'V') {
                auto voucher =
                    books.voucher(paid_day, purchase ? samples::Nature::Payment : samples::Nature::Receipt);
                if (purchase)
                    voucher.credit(city, 3).debit(ravi, 3);
                else
                    voucher.debit(city, 3).credit(ravi, 3);
                const auto saved = voucher.settles(item, 3).save();
                settler.key = db.value<int>("SELECT v_rec_no FROM vouchar WHERE vno = ? AND ledcode = ?",
                                            {saved.key, ravi});
                vrec_type = 'V';
            } else {
                settler = purchase ? books.payment(ravi, paid_day, 3).cheque(city).settles(item, 3).save()
                                   : books.receipt(ravi, paid_day, 3).cheque(city).settles(item, 3).save();
            }
            const std::string table = purchase ? "purchase" : "c_order";
            const std::string billed = purchase ? "bpurchase" : "bsales";
            const std::string key = purchase ? "pno" : "order_no";
            const std::string status = purchase ? "inv_stat" : "bil_status";
            if (c.after == 'X') {
                books.cancel(item);
            } else if (c.after == 'A') {
                for (const std::string& stored : {billed, table})
                    db.exec("UPDATE " + stored + " SET ledcode = ? WHERE " + key + " = ?", {asha, item.key});
            }

            for (const std::string& stored : {table, billed})
                EXPECT_EQ(paid_on(db, stored, key, item.key), 0_d) << stored;
            EXPECT_EQ(split_stands(db, settler, vrec_type), c.after == ' ' ? (purchase ? 'P' : 'S') : 'A');
            // The ledger of a customer is in his debit above 0, a supplier's owed to him above 0.
            const Decimal ravi_owes = -3_d;
            for (const Side side : {Side::A, Side::B}) {
                SCOPED_TRACE(side == Side::A ? "side A" : "side B");
                const Year year = company.year(side);
                EXPECT_EQ(disagreements(year), "");
                for (const QDate as_on : {day(purchase ? "2025-06-30" : "2025-10-31"), QDate(2026, 3, 31)}) {
                    EXPECT_EQ(ledger_on(year, ravi, as_on), purchase ? -ravi_owes : ravi_owes);
                    EXPECT_EQ(owed_on(year, ravi, purchase, as_on), ravi_owes);
                }
            }
            expect_correction_keeps_and_reports_agree(db, company.year());
            expect_the_carry_agrees(company);
        }
    }
}

/// The steps for books in which an earlier version made a bill or purchase of no account live again, or
/// counted a party's money as paid on one, mark nothing in books this version made live. A cash bill of 100
/// of 01/10, cancelled, with Ravi's receipt of 3 of 10/10 set against it, and a purchase of 100 of 01/06 of
/// no account, cancelled, with our payment of 3 to Hari of 10/06 set against it, are made live by their
/// marks: each is paid 0 on both rows, the 3 standing as its payer's advance, and neither step marks anything
/// (the upgrade tests hold the books they mark).
TEST(BillsMadeLive, TheStepsForBillsOfNoAccountMarkNothingInBooksThisVersionMadeLive) {
    for (const bool sale : {true, false}) {
        SCOPED_TRACE(sale ? "a cash bill" : "a purchase of no account");
        TestCompany company;
        db::Connection& db = company.db();
        samples::Books books(db);
        const int ravi = books.customer("Ravi", {{"balmthd", "B"}});
        const int hari = books.supplier("Hari", {{"balmthd", "B"}});
        const int city = books.bank("City Bank");
        const std::string table = sale ? "c_order" : "purchase", copy = sale ? "bsales" : "bpurchase";
        const std::string key = sale ? "order_no" : "pno";
        const auto item = sale ? books.sale(0, "2025-10-01").line("Zinc", 1, 100).save()
                               : books.purchase(0, "2025-06-01").line("Iron", 1, 100).save();
        books.cancel(item);
        if (sale) {
            books.receipt(ravi, "2025-10-10", 3).cheque(city).settles(item, 3).save();
            db.exec("UPDATE c_order SET bil_status = '', cash = total, cs_cr = 'S' WHERE order_no = ?",
                    {item.key});
        } else {
            books.payment(hari, "2025-06-10", 3).cheque(city).settles(item, 3).save();
            db.exec("UPDATE bpurchase SET inv_stat = '' WHERE pno = ?", {item.key});
            db.exec("UPDATE purchase SET inv_stat = '' WHERE pno = ?", {item.key});
        }
        for (const std::string& rows : {table, copy})
            EXPECT_EQ(paid_on(db, rows, key, item.key), 0_d) << rows;
        expect_steps_mark_nothing(db,
                                  {"money_set_against_bills_of_no_account_made_live",
                                   "party_money_set_against_bills_of_no_account"},
                                  CorrectionMark::balances);
    }
}

/// An account and where it stands at the year's end; `kept` where the running totals keep it (they keep no
/// account of goods, taxes or charges).
struct Stands {
    int account;
    Decimal figure;
    bool kept = true;
};

/// The till `cash` opens and closes each of `periods` as given on every report, and each of `accounts`
/// stands at its figure on the year's trial balance and, where kept, in its running totals; the audit finds
/// nothing and the correction changes nothing.
void expect_the_till_and_accounts(db::Connection& db, const Year& year, int cash,
                                  const std::vector<one_balance::TillPeriod>& periods,
                                  std::initializer_list<Stands> accounts) {
    one_balance::expect_the_till(year, cash, periods);
    for (const Stands& each : accounts) {
        EXPECT_EQ(one_balance::trial_line(year, each.account), each.figure) << each.account;
        if (each.kept) {
            EXPECT_EQ(db.value<Decimal>("SELECT cldr - clcr FROM led_dbf WHERE ledcode = ?", {each.account}),
                      each.figure)
                << each.account;
        }
    }
    EXPECT_EQ(disagreements(year), "");
    // The audit of the running totals works them out from the documents by the same rule.
    EXPECT_THAT(samples::ledger_faults(db), testing::IsEmpty());
    expect_correction_keeps_and_reports_agree(db, year);
}

/// Another program deletes the accounts `codes` while documents name them: the delete marks the books for the
/// balance correction, which then runs, and every month's trial balance agrees with the reports.
Year deleted_and_corrected(TestCompany& company, std::initializer_list<int> codes) {
    db::Connection& db = company.db();
    db.exec("UPDATE schema_version SET correct_balances = 0");
    for (const int code : codes)
        db.exec("DELETE FROM led_dbf WHERE ledcode = ?", {code});
    EXPECT_EQ(db.value<int>("SELECT correct_balances FROM schema_version"), 1);
    const Year year = company.year();
    stock::cor_bal(year);
    one_balance::expect_every_month_agrees(year);
    return year;
}

/// A purchase of no account is no one's: the trial balance posts nothing of it, neither its goods nor the
/// cash paid on it, and so the till pays nothing on it in any report. The till takes 500 from a walk-in
/// customer on 05/05; a purchase of 100 of no account (0) on 01/06 with cartage of 20 paid beside it, and one
/// of 200 of a walk-in's code (-1) on 10/08, each paid in cash; Veda is paid 300 in cash on her purchase of
/// 300 of 15/09. The cartage is the till's (Cartage 20 in its debit), as the trial balance posts a charge
/// paid beside any live purchase; the two purchases themselves pay out nothing. The till stands at 500 on
/// 31/05, 500 - 20 = 480 on 30/06 and 31/08, and 480 - 300 = 180 on 30/09 and 31/03: in its ledger, in the
/// trial balance of each month (opening at the month before) and of the year, the day book, the cash book and
/// the running totals, before and after the correction.
TEST(BillsMadeLive, APurchaseOfNoAccountPaysNothingFromTheTill) {
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    const int cash = books.control_account("cash_ac");
    const int veda = books.supplier("Veda");
    const int cartage = books.expense("Cartage");
    books.sale(-1, "2025-05-05").line("Zinc", 1, 500).in_cash().save();
    books.purchase(0, "2025-06-01").line("Iron", 1, 100).charge(cartage, 20, {}, {{"not_ef_vl", 'Y'}}).save();
    books.purchase(-1, "2025-08-10").line("Iron", 2, 100).save();
    books.purchase(veda, "2025-09-15").line("Iron", 3, 100).cash(300).save();
    expect_the_till_and_accounts(db, company.year(), cash,
                                 {{"2025-05-01", "2025-05-31", 0_d, 500_d},
                                  {"2025-06-01", "2025-06-30", 500_d, 480_d},
                                  {"2025-07-01", "2025-08-31", 480_d, 480_d},
                                  {"2025-09-01", "2025-09-30", 480_d, 180_d},
                                  {"2025-10-01", "2026-03-31", 180_d, 180_d}},
                                 {{cash, 180_d}, {cartage, 20_d, false}});
}

/// On the billed side every report of the till takes a purchase by its header, as the trial balance does,
/// the copy only telling that it is billed: another program that gives a header alone to another party
/// leaves its copy naming the old one. A purchase of 500 of no account (0) paid in cash on 05/05 whose header
/// is given to Veda pays 500 out of the till; Veda's purchase of 300 paid in cash on 10/06 whose header is
/// given to no account (0) pays nothing. On side B the till stands at -500 from 05/05 on, in its ledger, the
/// trial balance of each month, the day book and the cash book, as on side A.
TEST(BillsMadeLive, ABilledPurchaseGivenToAnotherPartyOnItsHeaderAlonePaysAsItsHeaderSays) {
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    const int cash = books.control_account("cash_ac");
    const int veda = books.supplier("Veda");
    const samples::Saved bought = books.purchase(0, "2025-05-05").line("Iron", 5, 100).save();
    const samples::Saved paid = books.purchase(veda, "2025-06-10").line("Iron", 3, 100).cash(300).save();
    db.exec("UPDATE purchase SET ledcode = ? WHERE pno = ?", {veda, bought.key});
    db.exec("UPDATE purchase SET ledcode = 0 WHERE pno = ?", {paid.key});
    for (const Side side : {Side::A, Side::B}) {
        SCOPED_TRACE(side == Side::A ? "side A" : "side B");
        one_balance::expect_the_till(company.year(side), cash,
                                     {{"2025-04-01", "2025-04-30", 0_d, 0_d},
                                      {"2025-05-01", "2025-05-31", 0_d, -500_d},
                                      {"2025-06-01", "2026-03-31", -500_d, -500_d}});
        EXPECT_EQ(disagreements(company.year(side)), "");
    }
}

/// A purchase is booked through a voucher only when a line of its own booking voucher bears its number; its
/// charges and its rounding post with it. Another program leaves a purchase the number of an ordinary journal
/// (as when its booking voucher is deleted and the next voucher takes the number): the journal of 01/05
/// debits Rebate 30 and credits Veda 30; Veda's purchase of 05/05 of 99.75 with Freight 10 in its value is
/// rounded to 110 (0.25), and cartage of 20 is paid in cash beside it. The purchase stands by itself: Veda
/// -30 - 110 = -140, Freight 10, ROUND OFF 0.25, Cartage 20, the till -20 from 05/05, in every ledger, the
/// trial balance of each month (both columns balancing), the day book, the cash book and the running totals.
TEST(BillsMadeLive, TheChargesOfAPurchaseWhoseNumberAnotherVoucherBearsPostWithIt) {
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    const int cash = books.control_account("cash_ac");
    const int round_off = books.control_account("sl_rnd_ac");
    const int veda = books.supplier("Veda");
    const int freight = books.expense("Freight");
    const int cartage = books.expense("Cartage");
    const int rebate = books.expense("Rebate");
    const samples::Saved journal = books.voucher("2025-05-01").debit(rebate, 30).credit(veda, 30).save();
    const samples::Saved bought = books.purchase(veda, "2025-05-05")
                                      .line("Iron", 1, 99.75_d)
                                      .charge(freight, 10)
                                      .charge(cartage, 20, {}, {{"not_ef_vl", 'Y'}})
                                      .rounded()
                                      .save();
    for (const char* table : {"purchase", "bpurchase"})
        db.exec(std::string("UPDATE ") + table + " SET vno = ? WHERE pno = ?", {journal.key, bought.key});
    expect_the_till_and_accounts(db, company.year(), cash,
                                 {{"2025-04-01", "2025-04-30", 0_d, 0_d},
                                  {"2025-05-01", "2025-05-31", 0_d, -20_d},
                                  {"2025-06-01", "2026-03-31", -20_d, -20_d}},
                                 {{cash, -20_d},
                                  {veda, -140_d},
                                  {freight, 10_d, false},
                                  {round_off, 0.25_d, false},
                                  {cartage, 20_d, false}});
    one_balance::expect_every_month_agrees(company.year());
}

/// A voucher line that names no account is the till's, so that a voucher posts whole and every column of the
/// trial balance balances. Another program books a purchase of 100 of no account (0) of 01/06 through its
/// voucher: the voucher credits code 0 with 100 and debits Goods 100 that day, and on 10/08 pays 40 of it,
/// debiting code 0 and crediting the till. The till takes 500 from a walk-in customer on 05/05, pays the 100
/// of the goods on 01/06, and takes in the 40 that code 0 is debited as it pays it out: 500 on 31/05, 400 on
/// 30/06, 31/08 and 31/03. Goods stands at 0 on 31/05 and 100 from 30/06, in its ledger, the trial balance
/// and the running totals, before and after the correction.
TEST(BillsMadeLive, AVoucherLineOfNoAccountIsTheTills) {
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    const int cash = books.control_account("cash_ac");
    const int goods = books.expense("Goods");
    books.sale(-1, "2025-05-05").line("Zinc", 1, 500).in_cash().save();
    const auto bought = books.purchase(0, "2025-06-01").line("Iron", 1, 100).save();
    const int voucher =
        books.voucher("2025-06-01").credit(0, 100).debit(goods, 100).debit(0, 40).credit(cash, 40).save().key;
    for (const char* table : {"purchase", "bpurchase"})
        db.exec(std::string("UPDATE ") + table + " SET vno = ? WHERE pno = ?", {voucher, bought.key});
    db.exec("UPDATE vouchar SET transact = 'H', from_other = 'P' WHERE vno = ?", {voucher});
    db.exec("UPDATE vouchar SET date = ? WHERE vno = ? AND (ledcode = ? OR ledcode = 0 AND cr_dr = 'D')",
            {day("2025-08-10"), voucher, cash});
    const Year year = company.year();
    for (const auto& [on, figure] :
         {std::pair{"2025-05-31", 0_d}, {"2025-06-30", 100_d}, {"2026-03-31", 100_d}})
        EXPECT_EQ(ledger_on(year, goods, day(on)), figure) << on;
    expect_the_till_and_accounts(db, year, cash,
                                 {{"2025-05-01", "2025-05-31", 0_d, 500_d},
                                  {"2025-06-01", "2025-06-30", 500_d, 400_d},
                                  {"2025-07-01", "2025-08-31", 400_d, 400_d},
                                  {"2025-09-01", "2026-03-31", 400_d, 400_d}},
                                 {{cash, 400_d}, {goods, 100_d}});
}

/// Another program deletes a customer and a supplier while their documents stand; the books are marked for
/// the balance correction, and from then on their documents are of no account: the customer's bill and return
/// are the till's, as a cash bill's, his note posts nothing, and his voucher line and his side of a receipt
/// are the till's; the supplier's purchase, his return and note post nothing, and his voucher line and his
/// side of a payment are the till's. The till takes 500 from a walk-in customer on 05/05. Asha is billed
/// 1,000 at GST 12% on 01/06 (1,120), brings back goods of 100 at 12% (112) with her credit note of 10/07, is
/// given our credit note of 50 against Rebate on 15/07, pays 80 into City Bank by a voucher of 20/07 and 70
/// by a cheque of 22/07. Veda sells us goods of 1,000 on 05/06, paid 200 in cash, takes 100 back on 12/08, is
/// paid 90 from the till by a voucher of 25/08 and 30 by a cheque on City Bank of 26/08. Deleted: the till at
/// 500 on 31/05, 500 + 1,120 = 1,620 on 30/06, 1,620 - 112 - 80 - 70 = 1,358 on 31/07 (money into the bank
/// from no account came out of the till), 1,358 + 30 = 1,388 on 31/08 and on to 31/03 (Veda's voucher is the
/// till's on both sides); City Bank 80 + 70 - 30 = 120, Rebate 0; every month's trial balance balances in
/// each column. Deleting an account that no document names marks nothing.
TEST(BillsMadeLive, TheDocumentsOfADeletedPartyAreOfNoAccount) {
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    const int cash = books.control_account("cash_ac");
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    const int veda = books.supplier("Veda", {{"balmthd", "B"}});
    const int unused = books.customer("Unused");
    const int city = books.bank("City Bank");
    const int rebate = books.expense("Rebate");
    books.sale(-1, "2025-05-05").line("Zinc", 1, 500).in_cash().save();
    books.sale(asha, "2025-06-01").line("Zinc", 1, 1000, samples::Gst{12}).cash(0).save();
    books.purchase(veda, "2025-06-05").line("Iron", 1, 1000).cash(200).save();
    books.sale_return(asha, "2025-07-10").line("Zinc", 1, 100, samples::Gst{12}).save();
    books.credit_note_to(asha, "2025-07-15", rebate).amount(50).save();
    books.voucher("2025-07-20").debit(city, 80).credit(asha, 80).save();
    books.receipt(asha, "2025-07-22", 70).cheque(city).save();
    books.purchase_return(veda, "2025-08-12").line("Iron", 1, 100).save();
    books.voucher("2025-08-25").debit(veda, 90).credit(cash, 90).save();
    books.payment(veda, "2025-08-26", 30).cheque(city).save();
    const auto marked = [&] { return db.value<int>("SELECT correct_balances FROM schema_version"); };
    db.exec("UPDATE schema_version SET correct_balances = 0");
    db.exec("DELETE FROM led_dbf WHERE ledcode = ?", {unused});
    EXPECT_EQ(marked(), 0);
    const Year year = deleted_and_corrected(company, {asha, veda});
    expect_the_till_and_accounts(db, year, cash,
                                 {{"2025-05-01", "2025-05-31", 0_d, 500_d},
                                  {"2025-06-01", "2025-06-30", 500_d, 1620_d},
                                  {"2025-07-01", "2025-07-31", 1620_d, 1358_d},
                                  {"2025-08-01", "2025-08-31", 1358_d, 1388_d},
                                  {"2025-09-01", "2026-03-31", 1388_d, 1388_d}},
                                 {{cash, 1388_d}, {city, 120_d}, {rebate, 0_d}});
}

/// A job card whose customer names no account is the till's, as a bill of no party is: Asha's card billed
/// L/118 of 118 (labour 100, GST 18) delivered on 05/06, Asha then deleted by another program, and a card of
/// no name billed L/100 of 100 delivered on 10/08. The delete marks the books; after the correction, by hand:
/// the till 500 on 31/05 (a walk-in's bill of 05/05), 618 on 30/06, 718 on 31/08 and to 31/03, every month's
/// trial balance balancing in each column.
TEST(BillsMadeLive, AJobCardOfNoAccountIsTheTills) {
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    const int cash = books.control_account("cash_ac");
    const int asha = books.customer("Asha");
    books.sale(-1, "2025-05-05").line("Zinc", 1, 500).in_cash().save();
    const auto card = [&](const QString& cname, const char* bill, const char* delivered, int amount,
                          int tax) {
        const int jcid = books.insert("jcard", {{"cname", cname},
                                                {"jcno", amount},
                                                {"jdate", day(delivered)},
                                                {"del_date", day(delivered)},
                                                {"lab_blno", bill},
                                                {"is_gst", tax > 0 ? 'Y' : 'N'},
                                                {"gst", tax > 0 ? 18 : 0}});
        books.insert(
            "jcard_det",
            {{"jcid", jcid}, {"amt", amount}, {"tax_amt", tax / 2}, {"cgst_amt", tax / 2}, {"ttype", "B"}});
    };
    card(" " + QString::number(asha), "L/118", "2025-06-05", 118, 18);
    card("", "L/100", "2025-08-10", 100, 0);
    const Year year = deleted_and_corrected(company, {asha});
    expect_the_till_and_accounts(db, year, cash,
                                 {{"2025-05-01", "2025-05-31", 0_d, 500_d},
                                  {"2025-06-01", "2025-06-30", 500_d, 618_d},
                                  {"2025-07-01", "2025-08-31", 618_d, 718_d},
                                  {"2025-09-01", "2026-03-31", 718_d, 718_d}},
                                 {{cash, 718_d}});
}

/// A note raised against an account that another program then deletes (our window refuses such a delete)
/// is the till's on that side, as a voucher line of no account is. The till takes 500 from a walk-in customer
/// on 05/05; our credit note to Asha of 300 at GST 12% against Rent on 10/08 (Asha 336 in her credit, the
/// output taxes 18 each in their debit) and Veda's credit note to us of 120 against Rent on 12/09 (Veda 120
/// in his debit); Rent is then deleted, which marks the books. The till stands at 500 to 31/07, 500 + 300 =
/// 800 on 31/08 and 800 - 120 = 680 from 30/09, in every report and every month's trial balance.
TEST(BillsMadeLive, ANoteRaisedAgainstAnAccountThatIsGoneIsTheTills) {
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    const int cash = books.control_account("cash_ac");
    const int asha = books.customer("Asha");
    const int veda = books.supplier("Veda");
    const int rent = books.expense("Rent");
    books.sale(-1, "2025-05-05").line("Zinc", 1, 500).in_cash().save();
    books.credit_note_to(asha, "2025-08-10", rent).amount(300, samples::Gst{12}).save();
    books.credit_note_from(veda, "2025-09-12", rent).amount(120).save();
    const Year year = deleted_and_corrected(company, {rent});
    expect_the_till_and_accounts(db, year, cash,
                                 {{"2025-05-01", "2025-07-31", 0_d, 500_d},
                                  {"2025-08-01", "2025-08-31", 500_d, 800_d},
                                  {"2025-09-01", "2026-03-31", 800_d, 680_d}},
                                 {{cash, 680_d}, {asha, -336_d}, {veda, 120_d}});
}

/// What a bill's card paid into an account that another program then deletes is the till's, as a voucher
/// line of no account is. The till takes 500 from a walk-in customer on 05/05; Asha is billed 500 on 06/06
/// and pays 100 in cash and 50 by card into City Bank; a walk-in customer is billed 300 on 10/07 and pays 100
/// of it by card into City Bank; City Bank is then deleted, which marks the books. The till stands at 500 on
/// 31/05, 500 + 100 + 50 = 650 on 30/06 and 650 + 300 = 950 from 31/07, and Asha owes 350, in every report
/// and every month's trial balance.
TEST(BillsMadeLive, WhatACardPaidIntoAnAccountThatIsGoneIsTheTills) {
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    const int cash = books.control_account("cash_ac");
    const int asha = books.customer("Asha");
    const int city = books.bank("City Bank");
    books.sale(-1, "2025-05-05").line("Zinc", 1, 500).in_cash().save();
    books.sale(asha, "2025-06-06").line("Zinc", 1, 500).cash(100).card(city, 50).save();
    books.sale(-1, "2025-07-10").line("Zinc", 1, 300).card(city, 100).save();
    const Year year = deleted_and_corrected(company, {city});
    expect_the_till_and_accounts(db, year, cash,
                                 {{"2025-05-01", "2025-05-31", 0_d, 500_d},
                                  {"2025-06-01", "2025-06-30", 500_d, 650_d},
                                  {"2025-07-01", "2026-03-31", 650_d, 950_d}},
                                 {{cash, 950_d}, {asha, 350_d}});
}

/// A charge whose account another program then deletes is the till's, as a voucher line of no account is: the
/// till takes the account's side of it, so that a charge paid in cash beside its bill moves the till not at
/// all. The till takes 500 from a walk-in customer on 05/05; Asha is billed 500 on 06/06 with Freight 10 in
/// its value and cartage of 20 paid in cash beside it; Veda's purchase of 1,000 of 10/07 holds Freight 45 in
/// its value and cartage of 15 paid in cash beside it; Freight and Cartage are then deleted, which marks the
/// books. The till stands at 500 on 31/05, 500 - 10 = 490 on 30/06 and 490 + 45 = 535 from 31/07; Asha owes
/// 510 and Veda is owed 1,045, in every report and every month's trial balance. The bill then cancelled, the
/// till stands at 500 on 30/06 and 545 from 31/07.
TEST(BillsMadeLive, AChargeOfAnAccountThatIsGoneIsTheTills) {
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    const int cash = books.control_account("cash_ac");
    const int asha = books.customer("Asha");
    const int veda = books.supplier("Veda");
    const int freight = books.expense("Freight");
    const int cartage = books.expense("Cartage");
    books.sale(-1, "2025-05-05").line("Zinc", 1, 500).in_cash().save();
    const samples::Saved bill = books.sale(asha, "2025-06-06")
                                    .line("Zinc", 1, 500)
                                    .charge(freight, 10)
                                    .charge(cartage, 20, {}, {{"not_ef_vl", 'Y'}})
                                    .save();
    books.purchase(veda, "2025-07-10")
        .line("Iron", 1, 1000)
        .charge(freight, 45)
        .charge(cartage, 15, {}, {{"not_ef_vl", 'Y'}})
        .save();
    const Year year = deleted_and_corrected(company, {freight, cartage});
    expect_the_till_and_accounts(db, year, cash,
                                 {{"2025-05-01", "2025-05-31", 0_d, 500_d},
                                  {"2025-06-01", "2025-06-30", 500_d, 490_d},
                                  {"2025-07-01", "2026-03-31", 490_d, 535_d}},
                                 {{cash, 535_d}, {asha, 510_d}, {veda, -1045_d}});
    // Cancelled afterwards by its mark, the bill takes its charges out of the till as the triggers follow it:
    // 500 on 30/06 and 545 from 31/07.
    books.cancel_by_its_mark(bill);
    expect_the_till_and_accounts(
        db, year, cash,
        {{"2025-06-01", "2025-06-30", 500_d, 500_d}, {"2025-07-01", "2026-03-31", 500_d, 545_d}},
        {{cash, 545_d}, {asha, 0_d}, {veda, -1045_d}});
}

/// A card account whose bank another program then deletes keeps what its cards took, as one that names no
/// bank does. The till takes 500 from a walk-in customer on 05/05; Asha is billed 500 on 06/06 and pays 100
/// in cash and 50 by Visa, whose card account settles into City Bank; a walk-in customer is billed 300 on
/// 10/07 and pays 100 of it by Visa; City Bank is then deleted, which marks the books. Visa holds 50 + 100 =
/// 150; the till stands at 500 on 31/05, 600 on 30/06 and 600 + 200 = 800 from 31/07, and Asha owes 350, in
/// every report and every month's trial balance.
TEST(BillsMadeLive, ACardAccountWhoseBankIsGoneKeepsItsTakings) {
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    const int cash = books.control_account("cash_ac");
    const int asha = books.customer("Asha");
    const int city = books.bank("City Bank");
    const int visa = books.card("Visa", city);
    books.sale(-1, "2025-05-05").line("Zinc", 1, 500).in_cash().save();
    books.sale(asha, "2025-06-06").line("Zinc", 1, 500).cash(100).card(visa, 50).save();
    books.sale(-1, "2025-07-10").line("Zinc", 1, 300).card(visa, 100).save();
    const Year year = deleted_and_corrected(company, {city});
    expect_the_till_and_accounts(db, year, cash,
                                 {{"2025-05-01", "2025-05-31", 0_d, 500_d},
                                  {"2025-06-01", "2025-06-30", 500_d, 600_d},
                                  {"2025-07-01", "2026-03-31", 600_d, 800_d}},
                                 {{cash, 800_d}, {asha, 350_d}, {visa, 150_d}});
}

/// Another program writes a split straight against a live bill or purchase, raising no paid figure: Asha's
/// receipt of 60 of 10/10 set against her bill of 100 of 01/10, or our payment of 60 to Hari of 10/06 against
/// his purchase of 100 of 01/06, each paid 0 on both sides. A cancel by the mark then takes off no more than
/// the paid figure holds: paid 0 on both sides, as the balance correction writes it, where it went to -60.
TEST(BillsMadeLive, ACancelTakesOffNoMoreThanThePaidFigureHolds) {
    for (const bool purchase : {false, true}) {
        SCOPED_TRACE(purchase ? "a purchase" : "a bill");
        TestCompany company;
        db::Connection& db = company.db();
        samples::Books books(db);
        const int party = purchase ? books.supplier("Hari", {{"balmthd", "B"}})
                                   : books.customer("Asha", {{"balmthd", "B"}});
        const int city = books.bank("City Bank");
        const auto item = purchase ? books.purchase(party, "2025-06-01").line("Iron", 1, 100).save()
                                   : books.sale(party, "2025-10-01").line("Zinc", 1, 100).save();
        const auto money = purchase ? books.payment(party, "2025-06-10", 60).cheque(city).save()
                                    : books.receipt(party, "2025-10-10", 60).cheque(city).save();
        db.exec("DELETE FROM rct_det WHERE vrec_type = 'D' AND v_rec_no = ?", {money.key});
        db.insert("rct_det", {{"vrec_type", "D"},
                              {"v_rec_no", money.key},
                              {"sorc_type", purchase ? "P" : "S"},
                              {"sorc_rec", item.key},
                              {"amount", 60}});
        const std::string table = purchase ? "purchase" : "c_order", copy = purchase ? "bpurchase" : "bsales";
        const std::string key = purchase ? "pno" : "order_no";
        for (const std::string& rows : {table, copy})
            ASSERT_EQ(paid_on(db, rows, key, item.key), 0_d) << rows;

        db.exec("UPDATE " + table + " SET " + (purchase ? "inv_stat" : "bil_status") + " = 'X' WHERE " + key +
                    " = ?",
                {item.key});
        for (const std::string& rows : {table, copy})
            EXPECT_EQ(paid_on(db, rows, key, item.key), 0_d) << rows;
        stock::cor_bal(company.year());
        for (const std::string& rows : {table, copy})
            EXPECT_EQ(paid_on(db, rows, key, item.key), 0_d) << rows << " corrected";
    }
}

/// A bill of no party (a cash bill, a walk-in customer's) is the till's whole, whatever its cash column says:
/// the trial balance takes it so, and so every report of the till and the running totals take it. The till
/// takes 500 from a walk-in customer (-1) on 05/05, paid in cash; another program writes a bill of 100 of no
/// party (0) on 01/06 on credit (cash 0), and one of 200 of a walk-in's code (-2) on 10/08 with 50 in its
/// cash column and 30 paid by card into City Bank; Asha's bill of 300 of 15/09 on credit is hers (a guard).
/// The till stands at 500 on 31/05, 600 on 30/06, 600 + 200 - 30 = 770 on 31/08 and 770 on 30/09 and 31/03,
/// City Bank at 30: in the till's ledger, the trial balance of each month (opening at the month before) and
/// of the year, the day book, the cash book and the running totals, before and after the correction.
TEST(BillsMadeLive, ABillOfNoPartyOnCreditIsTheTillsWhole) {
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    const int cash = books.control_account("cash_ac");
    const int asha = books.customer("Asha");
    const int city = books.bank("City Bank");
    books.sale(-1, "2025-05-05").line("Zinc", 1, 500).in_cash().save();
    books.sale(0, "2025-06-01").line("Zinc", 1, 100).set("cash", 0).save();
    books.sale(-2, "2025-08-10")
        .line("Zinc", 2, 100)
        .set("cash", 50)
        .card(books.card("Swipe", city), 30)
        .save();
    books.sale(asha, "2025-09-15").line("Zinc", 3, 100).cash(0).save();
    expect_the_till_and_accounts(db, company.year(), cash,
                                 {{"2025-05-01", "2025-05-31", 0_d, 500_d},
                                  {"2025-06-01", "2025-06-30", 500_d, 600_d},
                                  {"2025-07-01", "2025-08-31", 600_d, 770_d},
                                  {"2025-09-01", "2025-09-30", 770_d, 770_d},
                                  {"2025-10-01", "2026-03-31", 770_d, 770_d}},
                                 {{cash, 770_d}, {city, 30_d}, {asha, 300_d}});
}

/// On the billed side a purchase is taken by its header, its copy only telling that it is billed; a bill by
/// its copy there. Another program leaves a copy apart from its document in one column: every report of
/// side B still takes the document alike, as its trial balance posts it.
TEST(BillsMadeLive, ACopyApartFromItsDocumentOnTheBilledSideIsTakenAlikeByEveryReport) {
    struct Case {
        const char* table;
        const char* column;
        const char* value;
    };
    for (const Case& each : std::vector<Case>{{"bpurchase", "invval", "450"},
                                              {"bpurchase", "totval", "450"},
                                              {"bpurchase", "invrcvdt", "20250720"},
                                              {"bpurchase", "invno", "'Z9'"},
                                              {"bpurchase", "cash", "50"},
                                              {"bpurchase", "inv_stat", "'X'"},
                                              {"bpurchase", "ledcode", "0"},
                                              {"bpurchase", "paid_amt", "70"},
                                              {"bpurchase", "due_date", "20250620"},
                                              {"purchase", "invrcvdt", "20250720"},
                                              {"purchase", "cash", "50"},
                                              {"purchase", "inv_stat", "'X'"},
                                              {"bpurchase", "vno", "77"},
                                              {"purchase", "ledcode", "0"},
                                              {"purchase", "invval", "450"},
                                              {"bsales", "date", "20250720"},
                                              {"bsales", "bill_no", "'Z9'"},
                                              {"bsales", "cash", "50"},
                                              {"bsales", "bil_status", "'X'"},
                                              {"bsales", "ledcode", "0"},
                                              {"bsales", "paid_amt", "70"},
                                              {"bsales", "due_on", "20250620"},
                                              {"c_order", "total", "450"},
                                              {"c_order", "date", "20250720"},
                                              {"c_order", "cash", "50"},
                                              {"c_order", "ledcode", "0"},
                                              {"c_order", "due_on", "20250620"}}) {
        SCOPED_TRACE(std::string(each.table) + "." + each.column + " = " + each.value);
        TestCompany company;
        db::Connection& db = company.db();
        samples::Books books(db);
        const int veda = books.supplier("Veda", {{"balmthd", "B"}});
        const int asha = books.customer("Asha", {{"balmthd", "B"}});
        const samples::Saved bought =
            books.purchase(veda, "2025-05-05").line("Iron", 5, 100).cash(200).save();
        books.payment(veda, "2025-08-10", "100.00").settles(bought, "100.00").save();
        const int city = books.bank("City Bank");
        const samples::Saved sold =
            books.sale(asha, "2025-05-06").line("Zinc", 5, 100).cash(200).card(city, 50).save();
        books.return_beside(sold, asha, "2025-06-15").line("Zinc", 1, 100).save();
        books.receipt(asha, "2025-08-11", "100.00").settles(sold, "100.00").save();
        const bool purchase = std::string(each.table).ends_with("purchase");
        std::string value = each.value;
        if (value.size() == 8)
            value = "'" + value + "'";
        db.exec(std::string("UPDATE ") + each.table + " SET " + each.column + " = " + value + " WHERE " +
                    (purchase ? "pno" : "order_no") + " = ?",
                {purchase ? bought.key : sold.key});
        EXPECT_EQ(disagreements(company.year(Side::B)), "");
        one_balance::expect_every_month_agrees(company.year(Side::B));
    }
}

/// On the billed side a bill is what its copy there says: a copy that another program cancelled, made a stock
/// issue or gave to another party is not the party's bill there, and what she set against it stands on her
/// account, as that side's ledger and trial balance credit her with her money and charge the bill to no one
/// of hers. Asha (kept bill by bill) is billed 500 on 06/05 with 200 in cash and sets her receipt of 100 of
/// 11/08 against the bill. Side A: she owes 300 on 31/07 and 200 from 31/08. Side B, with the copy apart: 0
/// on 31/07 and -100 from 31/08 (her receipt on account); Bina, given the copy, owes its 300 there.
TEST(BillsMadeLive, OnTheBilledSideMoneySetAgainstABillWhoseCopyIsNotHersStandsOnHerAccount) {
    struct Case {
        const char* change;
        Decimal asha_b, bina_b;
    };
    for (const Case& each : std::vector<Case>{{"bil_status = 'X'", -100_d, 0_d},
                                              {"bil_status = 'x'", -100_d, 0_d},
                                              {"sale_type = 'I'", -100_d, 0_d},
                                              {"ledcode = 0", -100_d, 0_d},
                                              {"ledcode = :bina", -100_d, 300_d}}) {
        SCOPED_TRACE(each.change);
        TestCompany company;
        db::Connection& db = company.db();
        samples::Books books(db);
        const int asha = books.customer("Asha", {{"balmthd", "B"}});
        const int bina = books.customer("Bina", {{"balmthd", "B"}});
        const samples::Saved sold = books.sale(asha, "2025-05-06").line("Zinc", 5, 100).cash(200).save();
        books.receipt(asha, "2025-08-11", "100.00").settles(sold, "100.00").save();
        QString change = each.change;
        change.replace(":bina", QString::number(bina));
        db.exec("UPDATE bsales SET " + change.toStdString() + " WHERE order_no = ?", {sold.key});
        const Year a = company.year(Side::A);
        const Year b = company.year(Side::B);
        EXPECT_EQ(owed_on(a, asha, false, QDate(2025, 7, 31)), 300_d);
        EXPECT_EQ(owed_on(a, asha, false), 200_d);
        EXPECT_EQ(owed_on(b, asha, false, QDate(2025, 7, 31)), 0_d);
        EXPECT_EQ(owed_on(b, asha, false), each.asha_b);
        EXPECT_EQ(owed_on(b, bina, false), each.bina_b);
        EXPECT_EQ(ledger_on(b, asha, QDate(2026, 3, 31)), each.asha_b);
        EXPECT_EQ(disagreements(b), "");
    }
}

/// The supplier's side of the same: Veda (a supplier kept bill by bill) is billed 500 on 06/05 with 200 in
/// cash and sets her receipt of 100 of 11/08 against the bill. Side A: she owes us 300 on 31/07 and 200 from
/// 31/08 (-300 and -200 in her outstanding, which counts what we owe). Side B, with the copy apart: nothing
/// on 31/07 and 100 that we owe her from 31/08, her receipt on account, as her ledger there credits her;
/// Hari, a supplier given the copy, owes its 300 there.
TEST(BillsMadeLive, OnTheBilledSideASuppliersMoneySetAgainstABillWhoseCopyIsNotHersStandsOnHerAccount) {
    struct Case {
        const char* change;
        Decimal veda_b, hari_b;
    };
    for (const Case& each : std::vector<Case>{{"bil_status = 'X'", 100_d, 0_d},
                                              {"bil_status = 'x'", 100_d, 0_d},
                                              {"sale_type = 'P'", 100_d, 0_d},
                                              {"ledcode = 0", 100_d, 0_d},
                                              {"ledcode = :hari", 100_d, -300_d}}) {
        SCOPED_TRACE(each.change);
        TestCompany company;
        db::Connection& db = company.db();
        samples::Books books(db);
        const int veda = books.supplier("Veda", {{"balmthd", "B"}});
        const int hari = books.supplier("Hari", {{"balmthd", "B"}});
        const samples::Saved sold = books.sale(veda, "2025-05-06").line("Zinc", 5, 100).cash(200).save();
        books.receipt(veda, "2025-08-11", "100.00").settles(sold, "100.00").save();
        QString change = each.change;
        change.replace(":hari", QString::number(hari));
        db.exec("UPDATE bsales SET " + change.toStdString() + " WHERE order_no = ?", {sold.key});
        const Year a = company.year(Side::A);
        const Year b = company.year(Side::B);
        EXPECT_EQ(owed_on(a, veda, true, QDate(2025, 7, 31)), -300_d);
        EXPECT_EQ(owed_on(a, veda, true), -200_d);
        EXPECT_EQ(owed_on(b, veda, true, QDate(2025, 7, 31)), 0_d);
        EXPECT_EQ(owed_on(b, veda, true), each.veda_b);
        EXPECT_EQ(owed_on(b, hari, true), each.hari_b);
        EXPECT_EQ(ledger_on(b, veda, QDate(2026, 3, 31)), -each.veda_b);
        EXPECT_EQ(disagreements(b), "");
    }
}

/// On the billed side a bill's charges go with the bill as its copy there says, as its value does. Asha is
/// billed 500 on 06/05 with Freight 10 in its value (510) and cartage of 20 paid in cash beside it: on side A
/// Asha 510, Freight -10, Cartage -20, the till 20. Another program changes the copy alone: cancelled or made
/// a stock issue, side B posts nothing of the bill; dated 20/07, nothing until then and all of it from that
/// day; given to no party (0), the till takes the whole bill and the cartage, 530, and Asha nothing; the bill
/// made on branch 1 and its copy moved to branch 2, all of it in branch 2 and nothing in branch 1. Each trial
/// balance of a month balances in every column, and each ledger closes at its line, in each branch too.
TEST(BillsMadeLive, OnTheBilledSideABillsChargesGoWithItsCopy) {
    struct Case {
        const char* change;
        Decimal asha, freight, cartage, till;
        Decimal till_on_30_06;
    };
    for (const Case& each : std::vector<Case>{{"bil_status = 'X'", 0_d, 0_d, 0_d, 0_d, 0_d},
                                              {"sale_type = 'I'", 0_d, 0_d, 0_d, 0_d, 0_d},
                                              {"date = '20250720'", 510_d, -10_d, -20_d, 20_d, 0_d},
                                              {"ledcode = 0", 0_d, -10_d, -20_d, 530_d, 530_d},
                                              {"br_code = 2", 510_d, -10_d, -20_d, 20_d, 20_d}}) {
        SCOPED_TRACE(each.change);
        TestCompany company;
        db::Connection& db = company.db();
        samples::Books books(db);
        const int cash = books.control_account("cash_ac");
        const int asha = books.customer("Asha");
        const int freight = books.expense("Freight");
        const int cartage = books.expense("Cartage");
        const samples::Saved sold = books.sale(asha, "2025-05-06")
                                        .line("Zinc", 5, 100)
                                        .charge(freight, 10)
                                        .charge(cartage, 20, {}, {{"not_ef_vl", 'Y'}})
                                        .branch(1)
                                        .save();
        one_balance::expect_closings(company.year(Side::A),
                                     {{asha, 510_d}, {freight, -10_d}, {cartage, -20_d}, {cash, 20_d}});
        db.exec(std::string("UPDATE bsales SET ") + each.change + " WHERE order_no = ?", {sold.key});
        const Year b = company.year(Side::B);
        one_balance::expect_closings(
            b, {{asha, each.asha}, {freight, each.freight}, {cartage, each.cartage}, {cash, each.till}});
        EXPECT_EQ(ledger_on(b, cash, QDate(2025, 6, 30)), each.till_on_30_06);
        EXPECT_EQ(disagreements(b, {1, 2}), "");
        one_balance::expect_every_month_agrees(b);
    }
}

} // namespace
} // namespace outstanding
