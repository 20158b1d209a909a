// A note raised against another party than its own posts both: its own party on the note's side and the party
// it is raised against on the other. Splits that another program set against the items of that other party
// settle nothing there: every report holds both parties at their ledgers.

#include "db/groups.h"
#include "db/schema.h"
#include "db/upgrade.h"
#include "samples/books.h"
#include "samples/company/sample_company.h"
#include "stock/rebuild/balance_rebuild.h"
#include "support/step_guards.h"
#include "support/test_company.h"
#include "support/test_server.h"

#include "one_balance.h"

#include <gmock/gmock.h>

namespace outstanding {
namespace {

using one_balance::disagreements;
using one_balance::ledger_on;
using one_balance::owed_on;

enum class NoteKind { OurCredit, OurDebit, CompanysCredit, CompanysDebit };
enum class Against { Bill, Purchase, Opening, Nothing };

/// One note of 100 of 10/05 from or to `own`, raised against `other`, and set against what `item` names of
/// the other party (a bill or purchase of 1,000 of 01/05, an opening bill of 1,000 of 10/03, or nothing).
/// Each party starts with 1,000 on its side: a customer owes it, we owe it to a supplier. Ledgers are
/// debit above 0 and hold from 10/05 on.
struct Case {
    const char* name;
    NoteKind kind;
    bool own_supplier;
    bool other_supplier;
    Against item;
    Decimal own_ledger;
    Decimal other_ledger;
};

// Our credit note credits its own party and debits the other; our debit note the other way round. A
// company's credit note to us debits it and credits the other; its debit note the other way round.
const Case cases[] = {
    {"our credit note to a customer, against another's bill", NoteKind::OurCredit, false, false,
     Against::Bill, 900_d, 1100_d},
    {"our credit note to a customer, against another's opening", NoteKind::OurCredit, false, false,
     Against::Opening, 900_d, 1100_d},
    {"our credit note to a customer, against nothing of another", NoteKind::OurCredit, false, false,
     Against::Nothing, 900_d, 1100_d},
    {"our debit note to a customer, against another's bill", NoteKind::OurDebit, false, false, Against::Bill,
     1100_d, 900_d},
    {"our credit note to a customer, against a supplier's purchase", NoteKind::OurCredit, false, true,
     Against::Purchase, 900_d, -900_d},
    {"our debit note to a supplier, against another's purchase", NoteKind::OurDebit, true, true,
     Against::Purchase, -900_d, -1100_d},
    {"our credit note to a supplier, against another's opening", NoteKind::OurCredit, true, true,
     Against::Opening, -1100_d, -900_d},
    {"our debit note to a supplier, against a customer's bill", NoteKind::OurDebit, true, false,
     Against::Bill, -900_d, 900_d},
    {"a company's credit note, against another supplier's purchase", NoteKind::CompanysCredit, true, true,
     Against::Purchase, -900_d, -1100_d},
    {"a company's debit note, against another supplier's opening", NoteKind::CompanysDebit, true, true,
     Against::Opening, -1100_d, -900_d},
    {"a company's debit note, against nothing of another supplier", NoteKind::CompanysDebit, true, true,
     Against::Nothing, -1100_d, -900_d},
    {"a company's credit note, against a customer's bill", NoteKind::CompanysCredit, true, false,
     Against::Bill, -900_d, 900_d},
    {"a company's debit note, against a customer's opening", NoteKind::CompanysDebit, true, false,
     Against::Opening, -1100_d, 1100_d},
};

/// Every shape of the table in one company, each case with its own two parties. As stored, on both sides,
/// on the note's eve (each party at its 1,000) and from its day, and after a correction, which raises no paid
/// figure of the other party's item.
TEST(NotesRaisedAgainstAnotherParty, PostBothPartiesAndSettleNothingOfTheOther) {
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    struct Made {
        const Case& shape;
        int own = 0;
        int other = 0;
    };
    std::vector<Made> made;
    Decimal openings;
    // Every customer is Mohan's, so that his own bills of each are held to her outstanding too.
    const int mohan = books.salesman("Mohan");
    int n = 0;
    for (const Case& shape : cases) {
        ++n;
        const auto party = [&](bool supplier, const char* role) {
            const QString name = QString("%1 %2").arg(role).arg(n);
            return supplier ? books.supplier(name, {{"balmthd", "B"}})
                            : books.customer(name, {{"balmthd", "B"}, {"mr_code", mohan}});
        };
        const int own = party(shape.own_supplier, "Own");
        const int other = party(shape.other_supplier, "Other");
        const auto holding = [&](int account, bool supplier, bool opening) {
            if (opening) {
                openings += supplier ? -1000_d : 1000_d;
                return supplier ? books.opening_bill(account, "OB/" + QString::number(n), "2025-03-10", -1000)
                                : books.opening_bill(account, "OB/" + QString::number(n), "2025-03-10", 1000,
                                                     {{"rep_code", mohan}});
            }
            return supplier ? books.purchase(account, "2025-05-01").line("Iron", 10, 100).save()
                            : books.sale(account, "2025-05-01").line("Zinc", 10, 100).salesman(mohan).save();
        };
        holding(own, shape.own_supplier, false);
        const samples::Saved item = holding(other, shape.other_supplier, shape.item == Against::Opening);
        samples::Entry note = [&] {
            switch (shape.kind) {
            case NoteKind::OurCredit: return books.credit_note_to(own, "2025-05-10", other);
            case NoteKind::OurDebit: return books.debit_note_to(own, "2025-05-10", other);
            case NoteKind::CompanysCredit: return books.credit_note_from(own, "2025-05-10", other);
            case NoteKind::CompanysDebit: return books.debit_note_from(own, "2025-05-10", other);
            }
            return books.credit_note_to(own, "2025-05-10", other);
        }();
        note.amount(100);
        if (shape.item != Against::Nothing)
            note.settles(item, 100);
        note.save();
        made.push_back({shape, own, other});
    }
    books.opening_balance(books.account("Capital", db::group::capital), -openings);

    const auto held = [&](const char* when) {
        for (const Side side : {Side::A, Side::B}) {
            SCOPED_TRACE(std::string(when) + (side == Side::A ? ", side A" : ", side B"));
            const Year year = company.year(side);
            EXPECT_EQ(disagreements(year), "");
            for (const Made& one : made) {
                SCOPED_TRACE(one.shape.name);
                for (const auto& [party, supplier, from_its_day] :
                     {std::tuple(one.own, one.shape.own_supplier, one.shape.own_ledger),
                      {one.other, one.shape.other_supplier, one.shape.other_ledger}}) {
                    const Decimal before = supplier ? -1000_d : 1000_d;
                    const Decimal sign = supplier ? -1_d : 1_d;
                    for (const auto& [on, balance] : {std::pair("2025-05-09", before),
                                                      {"2025-05-10", from_its_day},
                                                      {"2026-03-31", from_its_day}}) {
                        EXPECT_EQ(ledger_on(year, party, day(on)), balance) << party << " ledger on " << on;
                        EXPECT_EQ(owed_on(year, party, supplier, day(on)), balance * sign)
                            << party << " outstanding on " << on;
                    }
                }
            }
        }
        for (const Made& one : made) {
            SCOPED_TRACE(one.shape.name);
            EXPECT_EQ(
                db.value<Decimal>("SELECT COALESCE(SUM(paid_amt), 0) FROM c_order WHERE ledcode = ?",
                                  {one.other}) +
                    db.value<Decimal>("SELECT COALESCE(SUM(paid_amt), 0) FROM purchase WHERE ledcode = ?",
                                      {one.other}) +
                    db.value<Decimal>("SELECT ob_paid FROM led_dbf WHERE ledcode = ?", {one.other}),
                0_d)
                << when;
        }
    };
    held("as stored");
    stock::cor_bal(company.year());
    held("corrected");
    one_balance::expect_correction_keeps_and_reports_agree(db, company.year());
    one_balance::expect_the_carry_agrees(company);
}

/// Our credit notes of 100 and 50 to Bina of 10/05, raised against Asha and set against Asha's OB/1 and her
/// bill: each credits Bina and debits Asha. Asha opens at OB/1 1,000 and is billed 1,000 on 01/05, Bina is
/// billed 1,000: Asha's ledger 2,150 (the outstanding gave 2,000), Bina's 850 (it gave 1,000).
TEST(NotesRaisedAgainstAnotherParty, TwoCreditNotesToOneCustomerAgainstAnothersOpeningAndBill) {
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    const int bina = books.customer("Bina", {{"balmthd", "B"}});
    books.opening_balance(books.account("Capital", db::group::capital), -1000);
    const auto ob1 = books.opening_bill(asha, "OB/1", "2025-03-10", 1000);
    const auto ashas = books.sale(asha, "2025-05-01").line("Zinc", 10, 100).save();
    books.sale(bina, "2025-05-01").line("Zinc", 10, 100).save();
    books.credit_note_to(bina, "2025-05-10", asha).amount(100).settles(ob1, 100).save();
    books.credit_note_to(bina, "2025-05-10", asha).amount(50).settles(ashas, 50).save();
    const auto held = [&](const char* when) {
        for (const Side side : {Side::A, Side::B}) {
            SCOPED_TRACE(std::string(when) + (side == Side::A ? ", side A" : ", side B"));
            const Year year = company.year(side);
            EXPECT_EQ(disagreements(year), "");
            for (const auto& [party, owed] : {std::pair(asha, 2150_d), {bina, 850_d}}) {
                EXPECT_EQ(ledger_on(year, party, day("2026-03-31")), owed) << party;
                EXPECT_EQ(owed_on(year, party, false), owed) << party;
            }
        }
        EXPECT_EQ(db.value<Decimal>("SELECT ob_paid FROM led_dbf WHERE ledcode = ?", {asha}), 0_d) << when;
        EXPECT_EQ(db.value<Decimal>("SELECT paid_amt FROM c_order WHERE order_no = ?", {ashas.key}), 0_d)
            << when;
    };
    held("as stored");
    // The correction deletes a note's split against another party's opening bill, naming both parties; the
    // note's 100 then stands unallocated on Bina's account, as it stood as the note's advance.
    EXPECT_EQ(stock::cor_bal(company.year()), QStringList({"Bina", "Asha"}));
    held("corrected");
    one_balance::expect_correction_keeps_and_reports_agree(db, company.year());
    one_balance::expect_the_carry_agrees(company);
}

/// The party that a note is raised against, setting its own money against that note, which is another party's
/// item: it settles nothing of it and stands as its advance. Asha is billed 1,000 on 01/05, and Bina and Veda
/// hold 1,000 each. Our debit note of 100 to Bina of 10/05 is raised against Asha (crediting her, debiting
/// Bina) and Asha's receipt of 60 of 12/05 is set against it; Veda's credit note of 100 of 10/05 is raised
/// against Asha too (crediting her, debiting Veda) and our payment of 40 to Asha of 12/05 is set against it.
/// Asha 1,000 - 100 - 60 - 100 + 40 = 780 (the outstanding gave 840), Bina 1,100 (it gave 1,040), we owe
/// Veda 900; nothing is used of either note as an item.
TEST(NotesRaisedAgainstAnotherParty, MoneyOfThePartyTheyAreRaisedAgainstSettlesNothingOfThem) {
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    const int bina = books.customer("Bina", {{"balmthd", "B"}});
    const int veda = books.supplier("Veda", {{"balmthd", "B"}});
    books.sale(asha, "2025-05-01").line("Zinc", 10, 100).save();
    books.sale(bina, "2025-05-01").line("Zinc", 10, 100).save();
    books.purchase(veda, "2025-05-01").line("Iron", 10, 100).save();
    const auto to_bina = books.debit_note_to(bina, "2025-05-10", asha).amount(100).save();
    books.receipt(asha, "2025-05-12", 60).settles(to_bina, 60).save();
    const auto from_veda = books.credit_note_from(veda, "2025-05-10", asha).amount(100).save();
    books.payment(asha, "2025-05-12", 40).settles(from_veda, 40).save();
    for (const Side side : {Side::A, Side::B}) {
        SCOPED_TRACE(side == Side::A ? "side A" : "side B");
        const Year year = company.year(side);
        EXPECT_EQ(disagreements(year), "");
        for (const auto& [party, supplier, ledger] :
             {std::tuple(asha, false, 780_d), {bina, false, 1100_d}, {veda, true, -900_d}})
            for (const char* on : {"2025-05-12", "2026-03-31"}) {
                EXPECT_EQ(ledger_on(year, party, day(on)), ledger) << party << " on " << on;
                EXPECT_EQ(owed_on(year, party, supplier, day(on)), supplier ? -ledger : ledger)
                    << party << " on " << on;
            }
    }
    EXPECT_EQ(db.value<Decimal>("SELECT SUM(adj_amt) FROM return1 WHERE return_no = ?", {to_bina.key}), 0_d);
    one_balance::expect_correction_keeps_and_reports_agree(db, company.year());
    one_balance::expect_the_carry_agrees(company);
}

/// A guard: the steps that mark earlier books holding notes set against the items of the party they are
/// raised against, merged accounts' paid and used figures apart from their splits, returns used apart from
/// their splits, or returns that reach no account set against items, mark neither year of the sample
/// company, whose documents its windows made.
TEST(NotesRaisedAgainstAnotherParty, TheStepsForEarlierBooksMarkNothingInTheSampleCompany) {
    samples::make_sample_company(test_server(), "raisedagainst", day("2026-06-15"));
    for (const int code : {samples::sample_last_year, samples::sample_this_year}) {
        SCOPED_TRACE(code);
        db::Connection db(test_server(), db::company_database("raisedagainst", code));
        expect_steps_mark_nothing(
            db,
            {"items_of_the_party_they_are_raised_against", "merged_accounts_apart",
             "opening_paid_figures_of_merged", "money_set_against_another_partys_note",
             "notes_used_below_their_splits", "openings_of_merged_accounts_paid_by_debit_notes",
             "returns_used_apart_from_their_splits", "returns_off_the_books_set_against_items"},
            CorrectionMark::balances);
    }
}

} // namespace
} // namespace outstanding
