#include "ledger/build.h"
#include "notes/note.h"
#include "notes/print.h"
#include "platform/printout.h"
#include "posting/engine.h"
#include "samples/audit.h"
#include "samples/books.h"
#include "stock/rebuild/balance_rebuild.h"
#include "support/faults.h"
#include "support/test_company.h"

#include <gmock/gmock.h>

#include <map>

namespace {

using notes::Mode;
using notes::Note;
using notes::RateRow;
using posting::ItemKind;
using testing::IsEmpty;

/// Notes of every mode and nature, lump and by rate, in and out of the state, GST and VAT, with add/less and
/// TCS, for parties kept bill by bill and by balance, saved, changed, cancelled and deleted as clerks do;
/// then the books, the list, the ledgers, the open items and the prints must all tell the same story.
class NoteBooks : public testing::Test {
protected:
    NoteBooks() {
        books.sale(asha, "2025-05-03").line("Zinc 20", 1, 400).set("bill_no", "A/1").save();
        books.sale(far, "2025-05-04").line("Zinc 20", 2, 400).set("bill_no", "A/2").save();
        books.purchase(veda, "2025-05-05").line("Zinc 20", 10, 50).set("invno", "V/9").save();
    }

    static RateRow row(Decimal rate, Decimal amount, bool out_state = false) {
        RateRow typed{.tax_per = rate, .amount = amount};
        notes::amount_left(typed, true, out_state);
        return typed;
    }

    /// The party's open items as the note's window lists them, with `amount` set against the item
    /// `reference`.
    posting::AdjustmentTable allocated(Note& note, const QString& reference = {}, Decimal amount = {}) {
        posting::AdjustmentTable tadj;
        note.listed = note.return_no != 0 ? note.key() : DocumentKey{};
        posting::chk_adj(company.year(), tadj, note.ledcode, note.listed);
        const bool receivable = note.mode == Mode::ToParty &&
                                !(note.ledcode == veda && !note.credit); // a debit note to a supplier
        if (receivable)
            posting::rcpt_adj(company.year(), tadj, note.ledcode, note.listed);
        else
            posting::pymt_adj(company.year(), tadj, note.ledcode, note.listed);
        for (posting::AdjustmentRow& item : tadj)
            if (item.document == note.listed)
                item.amount = item.dues_natur == reference ? amount : Decimal();
        return tadj;
    }

    /// Saves the note under every failing statement in turn, and keeps it as typed.
    int save(Note note, const QString& reference = {}, Decimal amount = {}) {
        if (note.mode == Mode::ToParty && note.ref_no.isEmpty())
            note.ref_no = notes::proposed_reference(db, note.credit, 0);
        const posting::AdjustmentTable tadj = allocated(note, reference, amount);
        notes::SavedNote saved;
        fail_each_statement(db, [&] { saved = notes::save_note(company.year(), note, tadj); });
        note.return_no = saved.return_no;
        // Lines stored anew are the rows' lines from now on.
        if (!note.lines().empty()) {
            const std::vector<int> stored = db.all<int>(
                "SELECT rt_rec_no FROM return2 WHERE return_no = ? ORDER BY rt_rec_no", {saved.return_no});
            size_t next = 0;
            for (RateRow& rate : note.rates)
                if (!rate.is_empty() && next < stored.size())
                    rate.rt_rec_no = stored[next++];
        }
        typed[saved.return_no] = note;
        return saved.return_no;
    }

    /// What the party's ledger holds for the note, credit positive.
    Decimal ledger_credit(int ledcode, int return_no) {
        const ledger::Ledger built = ledger::build_ledger(company.year(), {ledcode});
        Decimal credit;
        for (const ledger::Row& posted : built.rows)
            if (posted.src_rec.trimmed() == "R" + QString::number(return_no))
                credit += posted.cr_amt - posted.db_amt;
        return credit;
    }

    /// The printed total: the lump amount, or the figure of the total line.
    Decimal printed_total(int return_no) {
        platform::Printout out;
        notes::note_print(out, company.year(), return_no);
        for (const platform::PrintLine& line : out.lines()) {
            const QString text = line.text();
            for (const QString& caption : {QString("Total : "), QString("Amount  : ")})
                if (const qsizetype at = text.indexOf(caption);
                    at >= 0 && !text.startsWith("         Amount"))
                    return Decimal::parse(text.mid(at + caption.size()).remove(',').trimmed().toStdString())
                        .value_or(Decimal(-1));
        }
        return -1;
    }

    /// What other documents have set against an item, by the stored splits.
    Decimal settled(char kind, int number) {
        return db.value<Decimal>(
            "SELECT COALESCE(SUM(amount), 0) FROM rct_det WHERE sorc_type = ? AND sorc_rec = ?",
            {QString(QChar(kind)), number});
    }

    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books{db};
    const int delhi = books.city("DELHI", {{"out_state", "Y"}});
    const int asha = books.customer("Asha Medicals");
    const int far = books.customer("Far Chemists", {{"city_code", delhi}});
    const int walk_in = books.customer("Walk In", {{"balmthd", "S"}});
    const int veda = books.supplier("Veda Labs");
    const int rate_difference = books.expense("Rate Difference");
    std::map<int, Note> typed;
};

TEST_F(NoteBooks, EveryKindOfNoteAgreesInTheBooksTheListTheLedgerTheItemsAndThePrint) {
    const QDate on(2025, 6, 10);
    const auto note = [&](Mode mode, bool credit, int party) {
        return Note{.mode = mode, .credit = credit, .ledcode = party, .against = rate_difference, .date = on};
    };
    // To a party in the state, by two rates with add/less and TCS, set against its bill.
    Note by_rates = note(Mode::ToParty, true, asha);
    by_rates.rates = {row(12, 1000), row(5, 333)};
    by_rates.add_less = -10;
    by_rates.tcs_amt = 5;
    const int n1 = save(by_rates, "A/1", 300);
    // A debit note to a party out of the state, by IGST.
    Note igst = note(Mode::ToParty, false, far);
    igst.out_state = true;
    igst.rates = {row(18, 500, true)};
    igst.add_less = 4;
    const int n2 = save(igst);
    // From a company: a credit note by rate with TCS, set against its purchase; a lump debit note.
    Note from_company = note(Mode::FromCompany, true, veda);
    from_company.ref_no = "VCN/1";
    from_company.rates = {row(5, 200)};
    from_company.tcs_amt = 2;
    const int n3 = save(from_company, "V/9", 100);
    Note lump_debit = note(Mode::FromCompany, false, veda);
    lump_debit.ref_no = "VDN/1";
    lump_debit.amount = 150;
    lump_debit.add_less = 3;
    const int n4 = save(lump_debit);
    // A note of the VAT years, a debit note to a supplier, and a note to a party kept by balance.
    Note vat = note(Mode::ToParty, true, asha);
    vat.is_gst = false;
    vat.rates = {{.tax_per = 12.5_d, .amount = 400, .sgst_amt = 50}};
    const int n5 = save(vat);
    Note to_supplier = note(Mode::ToParty, false, veda);
    to_supplier.amount = 80;
    const int n6 = save(to_supplier, "V/9", 80);
    Note by_balance = note(Mode::ToParty, true, walk_in);
    by_balance.amount = 60;
    const int n7 = save(by_balance);

    // A receipt settles the debit note to the far party, which is then changed: its settlement becomes an
    // advance of the receipt.
    const samples::Saved debit_note{samples::Kind::PartyNote, n2, 594};
    books.receipt(far, "2025-06-12", 200).settles(debit_note, 200).save();
    EXPECT_EQ(settled('R', n2), 200);

    // Changed: a lump made rates, another party, other allocations, the settled note a lump.
    Note& changed_lump = typed[n4];
    changed_lump.amount = 0;
    changed_lump.rates = {row(12, 100)};
    save(changed_lump);
    Note& moved = typed[n1];
    moved.ledcode = far;
    moved.out_state = true;
    for (RateRow& rate : moved.rates)
        notes::amount_left(
            rate = {.tax_per = rate.tax_per, .amount = rate.amount, .rt_rec_no = rate.rt_rec_no}, true, true);
    save(moved, "A/2", 500);
    save(typed[n3], "V/9", 50);
    Note& settled_note = typed[n2];
    settled_note.amount = 450;
    save(settled_note);
    EXPECT_EQ(settled('R', n2), 0) << "its settlement became an advance";

    notes::set_cancelled(company.year(), n5, true);
    notes::set_cancelled(company.year(), n5, false);
    fail_each_statement(db, [&] { notes::delete_note(company.year(), n7); });
    typed.erase(n7);

    // The running totals stand as building them again gives, and the trial balance balances.
    const auto stored =
        db.all<QString>("SELECT CONCAT(ledcode, ' ', cldr, ' ', clcr) FROM led_dbf ORDER BY ledcode");
    stock::cor_bal(company.year());
    EXPECT_EQ(db.all<QString>("SELECT CONCAT(ledcode, ' ', cldr, ' ', clcr) FROM led_dbf ORDER BY ledcode"),
              stored);
    EXPECT_THAT(samples::ledger_faults(db), IsEmpty());
    const posting::TrialBalance trb = posting::compute_trial_balance(
        company.year(), {financial_year_of(day("2025-04-01")), day("2025-04-01"), 0});
    Decimal debits, credits;
    for (const posting::TrialRow& line : trb.rows())
        if (line.gr_ledger == posting::RowKind::Ledger) {
            debits += line.bal_dr;
            credits += line.bal_cr;
        }
    EXPECT_EQ(debits, credits);

    // Every note: the list value is the screen total; the ledger has V + T + AL + TCS, as the trial balance
    // posts it; the print has V + T.
    std::map<int, Decimal> listed;
    for (const Mode mode : {Mode::FromCompany, Mode::ToParty})
        for (const notes::ListedNote& one : notes::list_notes(db, mode, on, on))
            listed[one.return_no] = one.value;
    EXPECT_EQ(listed.size(), typed.size());
    for (const auto& [number, one] : typed) {
        SCOPED_TRACE(number);
        const Decimal value = notes::value(one), taxes = notes::taxes(one);
        EXPECT_EQ(listed[number], notes::total(one));
        const Decimal posted = value + taxes + one.add_less + one.tcs_amt;
        // A credit note to a party or from a company credits the party; a debit note debits it.
        const bool credits_party = one.mode == Mode::ToParty ? one.credit : !one.credit;
        EXPECT_EQ(ledger_credit(one.ledcode, number), credits_party ? posted : -posted);
        EXPECT_EQ(printed_total(number), value + taxes);
    }
    // Hand sums of the notes that matter most: 1000 + 333 at 12% and 5% out of the state (IGST 120 + 16.65),
    // less 10, with TCS of 5; the lump of 450 with 4 added; 100 at 12% from the company, with 3 added.
    EXPECT_EQ(ledger_credit(far, n1), 1464.65_d);
    EXPECT_EQ(ledger_credit(far, n2), -454);
    EXPECT_EQ(ledger_credit(veda, n4), 115);

    // The debit note to the far party is an open item of a receipt for all that the party owes on it, as the
    // ledger has it: its value and taxes with the 4 added.
    posting::AdjustmentTable items;
    posting::rcpt_adj(company.year(), items, far, {});
    const auto open =
        std::ranges::find(items, posting::ItemKey{ItemKind::note, n2}, &posting::AdjustmentRow::item);
    ASSERT_NE(open, items.end());
    EXPECT_EQ(open->bill_amt, 454);

    // Paid figures and the adjusted amount of every note from a company follow the stored splits.
    for (const char* bill : {"A/1", "A/2"})
        EXPECT_EQ(db.value<Decimal>("SELECT paid_amt FROM c_order WHERE bill_no = ?", {bill}),
                  settled('S', db.value<int>("SELECT order_no FROM c_order WHERE bill_no = ?", {bill})))
            << bill;
    EXPECT_EQ(db.value<Decimal>("SELECT paid_amt FROM c_order WHERE bill_no = 'A/1'"), 0)
        << "the note moved away";
    EXPECT_EQ(db.value<Decimal>("SELECT paid_amt FROM c_order WHERE bill_no = 'A/2'"), 500);
    const int pno = db.value<int>("SELECT pno FROM purchase WHERE invno = 'V/9'");
    EXPECT_EQ(db.value<Decimal>("SELECT paid_amt FROM purchase WHERE pno = ?", {pno}), settled('P', pno));
    EXPECT_EQ(settled('P', pno), 130) << "50 by the company's credit note and 80 by our debit note";
    // A note from a company counts what settles it, and a credit note also what it settles itself.
    for (const int number : {n3, n4}) {
        const Decimal own = typed[number].credit
                                ? db.value<Decimal>("SELECT COALESCE(SUM(amount), 0) FROM rct_det WHERE "
                                                    "vrec_type = 'R' AND v_rec_no = ?",
                                                    {number})
                                : Decimal();
        EXPECT_EQ(db.value<Decimal>("SELECT adj_amt FROM return1 WHERE return_no = ?", {number}),
                  settled('R', number) + own);
    }
    EXPECT_EQ(db.value<Decimal>("SELECT adj_amt FROM return1 WHERE return_no = ?", {n3}), 50);
    EXPECT_EQ(db.value<Decimal>("SELECT amount FROM rct_det WHERE vrec_type = 'R' AND v_rec_no = ?", {n6}),
              80)
        << "a debit note to a supplier sets off what we owe him";
}

} // namespace
