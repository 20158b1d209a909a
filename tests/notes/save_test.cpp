#include "notes/note.h"

#include "core/failure.h"
#include "posting/engine.h"
#include "samples/audit.h"
#include "samples/books.h"
#include "stock/rebuild/balance_rebuild.h"
#include "support/faults.h"
#include "support/test_company.h"

#include <gmock/gmock.h>

namespace {

using notes::Mode;
using notes::Note;
using notes::RateRow;
using testing::ElementsAre;
using testing::IsEmpty;

class NoteSave : public testing::Test {
protected:
    NoteSave() { books.sale(asha, "2025-05-03").line("Zinc 20", 1, 400).set("bill_no", "A/1").save(); }

    /// A GST row typed in the state: its amount and, on leaving it, its two halves.
    static RateRow typed(Decimal rate, Decimal amount) {
        RateRow row{.tax_per = rate, .amount = amount};
        notes::amount_left(row, true, false);
        return row;
    }

    /// The note of the test: 1000.00 at 12% and 333.00 at 5% to Asha, less 10.00, with 5.00 of TCS.
    Note credit_note() {
        return {.mode = Mode::ToParty,
                .credit = true,
                .ledcode = asha,
                .against = rate_difference,
                .date = QDate(2025, 6, 10),
                .ref_no = notes::proposed_reference(db, true, 0),
                .add_less = -10,
                .tcs_amt = 5,
                .remark = "  Rate difference ",
                .rates = {typed(12, 1000), typed(5, 333), typed(18, 0)}};
    }

    /// Lists Asha's items for the note as its window does, and sets the bill's amount.
    void allocate(Note& note, Decimal amount) {
        tadj.clear();
        note.listed = note.return_no != 0 ? note.key() : DocumentKey{};
        posting::chk_adj(company.year(), tadj, asha, note.listed);
        posting::rcpt_adj(company.year(), tadj, asha, note.listed);
        for (posting::AdjustmentRow& row : tadj)
            if (row.dues_natur == "A/1")
                row.amount = amount;
    }

    /// What the party and the account against have, credit less debit and debit less credit.
    std::pair<Decimal, Decimal> running_totals() {
        return {db.value<Decimal>("SELECT clcr - cldr FROM led_dbf WHERE ledcode = ?", {asha}),
                db.value<Decimal>("SELECT cldr - clcr FROM led_dbf WHERE ledcode = ?", {rate_difference})};
    }

    /// The party's closing balance in the trial balance of the year, as a credit.
    Decimal trial_credit() {
        const posting::TrialBalance trb = posting::compute_trial_balance(
            company.year(), {financial_year_of(day("2025-04-01")), day("2025-04-01"), 0});
        Decimal debits, credits;
        for (const posting::TrialRow& row : trb.rows())
            if (row.gr_ledger == posting::RowKind::Ledger) {
                debits += row.bal_dr;
                credits += row.bal_cr;
            }
        EXPECT_EQ(debits, credits) << "the trial balance balances";
        const posting::TrialRow* party = trb.account(asha);
        return party ? party->bal_cr - party->bal_dr : Decimal();
    }

    /// The running totals stand as building them again gives.
    void expect_rebuilt_alike() {
        const auto stored = db.all<QString>("SELECT CONCAT(ledcode, ' ', cldr, ' ', clcr) FROM led_dbf");
        stock::cor_bal(company.year());
        EXPECT_EQ(db.all<QString>("SELECT CONCAT(ledcode, ' ', cldr, ' ', clcr) FROM led_dbf"), stored);
        EXPECT_THAT(samples::ledger_faults(db), IsEmpty());
    }

    Decimal paid() { return db.value<Decimal>("SELECT paid_amt FROM c_order WHERE bill_no = 'A/1'"); }

    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books{db};
    const int asha = books.customer("Asha Medicals");
    const int rate_difference = books.expense("Rate Difference");
    posting::AdjustmentTable tadj;
};

/// Every account's balance, debit less credit, in the running totals and in the trial balance of the year.
struct Balances {
    std::map<int, Decimal> running, trial;
};

Balances balances(TestCompany& company) {
    Balances balances;
    for (const QString& account : company.db().all<QString>(
             "SELECT CONCAT(ledcode, ' ', cldr - clcr) FROM led_dbf WHERE cldr <> clcr"))
        balances.running[account.section(' ', 0, 0).toInt()] =
            Decimal(account.section(QChar(0x20), 1, 1).toStdString());
    const posting::TrialBalance trb = posting::compute_trial_balance(
        company.year(), {financial_year_of(day("2025-04-01")), day("2025-04-01"), 0});
    for (const posting::TrialRow& row : trb.rows())
        if (row.gr_ledger == posting::RowKind::Ledger && row.bal_dr != row.bal_cr)
            balances.trial[row.ledcode] = row.bal_dr - row.bal_cr;
    return balances;
}

/// What each account moved by between two sets of balances, leaving out the ones that did not move.
std::map<int, Decimal> moved(const std::map<int, Decimal>& before, const std::map<int, Decimal>& after) {
    std::map<int, Decimal> moves = after;
    for (const auto& [code, balance] : before)
        moves[code] -= balance;
    std::erase_if(moves, [](const auto& move) { return move.second.is_zero(); });
    return moves;
}

// Notes that the note window does not write, as books kept elsewhere hold them: a lump note whose header
// bears a tax and no export mark for its amount, a note with both an amount and lines, and one whose tax is
// not marked for the VAT account. Each stands in the running totals, the balance correction, the audit and
// the trial balance at the same figures.
TEST_F(NoteSave, NotesOfEveryMakeStandAlikeInTheRunningTotalsAndTheTrialBalance) {
    const auto output = [&](int rate) {
        return db
            .value<QString>("SELECT CONCAT(o_sgst, ' ', o_cgst) FROM tax_slab WHERE is_gst = 'Y' AND "
                            "tax_per = ? ORDER BY taxid LIMIT 1",
                            {rate})
            .split(' ');
    };
    const QStringList at18 = output(18), at5 = output(5);
    ASSERT_EQ(at18.size(), 2);
    ASSERT_EQ(at5.size(), 2);
    const Balances before = balances(company);
    // Written as every writer writes a note: a placeholder header first, then its figures, then its lines.
    db.exec("INSERT INTO return1 (return_no) VALUES (901), (902), (903)");
    const std::string header = "UPDATE return1 SET ledcode = ?, against = ?, is_gst = 'Y', salepur = 'X', ";
    db.exec(header + "date = '20250410', credit_nt = 1, amount = 200, tax_amt = 36, eff_amount = 'N', "
                     "eff_tax_ac = 'N' WHERE return_no = 901",
            {asha, rate_difference});
    db.exec(header + "date = '20250411', credit_nt = 1, amount = 500, eff_amount = 'Y', eff_tax_ac = 'Y' "
                     "WHERE return_no = 902",
            {asha, rate_difference});
    db.exec(header +
                "date = '20250412', credit_nt = 0, eff_amount = 'Y', eff_tax_ac = 'N' WHERE return_no = 903",
            {asha, rate_difference});
    db.exec("INSERT INTO return2 (return_no, prd_amt, gst, vat_amt, cst_amt) VALUES "
            "(902, '100', 18, 9, '9'), (903, '200', 5, 5, '5')");

    // 901 credits Asha 200 and debits Rate Difference 200, with no tax; 902 is worth its line, 100 + 9 + 9,
    // not its amount of 500; 903 debits Asha 200 + 5 + 5, its taxes on the output accounts of 5%.
    std::map<int, Decimal> due;
    due[asha] = -200 - 118 + 210;
    due[rate_difference] = 200 + 100 - 200;
    due[at18[0].toInt()] += 9;
    due[at18[1].toInt()] += 9;
    due[at5[0].toInt()] -= 5;
    due[at5[1].toInt()] -= 5;
    std::erase_if(due, [](const auto& move) { return move.second.is_zero(); });
    const Balances after = balances(company);
    EXPECT_EQ(moved(before.running, after.running), due);
    EXPECT_EQ(moved(before.trial, after.trial), due);
    expect_rebuilt_alike();
}

// More that no window writes: a line carrying both halves of GST and IGST, marks other than 0 and 1, and a
// VAT line carrying CST.
TEST_F(NoteSave, OddNotesStandAlikeInTheRunningTotalsTheCorrectionAndTheTrialBalance) {
    const auto slab = [&](int rate) {
        return db
            .value<QString>("SELECT CONCAT(o_sgst, ' ', o_cgst, ' ', o_igst, ' ', i_igst) FROM tax_slab "
                            "WHERE is_gst = 'Y' AND tax_per = ? ORDER BY taxid LIMIT 1",
                            {rate})
            .split(' ');
    };
    const QStringList at18 = slab(18);
    ASSERT_EQ(at18.size(), 4);
    const int veda = books.supplier("Veda");
    const Balances before = balances(company);
    db.exec("INSERT INTO return1 (return_no) VALUES (904), (905), (906)");
    db.exec("UPDATE return1 SET ledcode = ?, against = ?, is_gst = 'Y', out_state = 'N', salepur = 'X', "
            "date = '20250410', credit_nt = 2 WHERE return_no = 904",
            {asha, rate_difference});
    db.exec("UPDATE return1 SET ledcode = ?, against = ?, is_gst = 'Y', out_state = 'Y', salepur = 'L', "
            "date = '20250411', credit_nt = -1 WHERE return_no = 905",
            {veda, rate_difference});
    db.exec("UPDATE return1 SET ledcode = ?, against = ?, is_gst = 'N', salepur = 'X', date = '20250412', "
            "credit_nt = 1 WHERE return_no = 906",
            {asha, rate_difference});
    db.exec("INSERT INTO return2 (return_no, prd_amt, gst, ic, vat_amt, cst_amt, igst_amt) VALUES "
            "(904, '100', 18, 0, 9, '9', 18), (905, '50', 18, 0, 0, '0', 9), (906, '100', 0, 4, 4, '2', 0)");
    const int vat = db.value<int>("SELECT vat_ac FROM ac_dbf");
    const int cst = db.value<int>("SELECT cst_ac FROM ac_dbf");

    // 904 is our debit note: Asha owes 100 + 9 + 9 + 18, each tax on its own output account. 905 is the
    // company's debit note: Veda is owed 50 + 9, its IGST on the input account. 906 is our credit note of
    // 100 with VAT 4 and CST 2.
    std::map<int, Decimal> due;
    due[asha] = 136 - 106;
    due[veda] = -59;
    due[rate_difference] = -100 + 50 + 100;
    due[vat] += 4;
    due[cst] += 2;
    due[at18[0].toInt()] -= 9;
    due[at18[1].toInt()] -= 9;
    due[at18[2].toInt()] -= 18;
    due[at18[3].toInt()] += 9;
    const Balances after = balances(company);
    EXPECT_EQ(moved(before.running, after.running), due);
    EXPECT_EQ(moved(before.trial, after.trial), due);
    expect_rebuilt_alike();
}

TEST(NoteTaxes, FollowTheRateTable) {
    // 333.00 at 5%: each half is 8.325, rounded by itself away from zero.
    EXPECT_EQ(notes::taxes_at(5, 333, true, false).sgst_amt, 8.33_d);
    EXPECT_EQ(notes::taxes_at(5, 333, true, false).cgst_amt, 8.33_d);
    EXPECT_EQ(notes::taxes_at(5, 333, true, true).igst_amt, 16.65_d);
    EXPECT_EQ(notes::taxes_at(5, -333, true, false).sgst_amt, -8.33_d);
    EXPECT_EQ(notes::taxes_at(14.5_d, 100, false, false).sgst_amt, 14.50_d);

    // Enter fills only zero taxes; leaving with a changed amount recomputes a GST row but not a VAT amount.
    RateRow gst{.tax_per = 12, .amount = 100, .sgst_amt = 7};
    notes::amount_entered(gst, true, false);
    EXPECT_EQ(gst.sgst_amt, 7);
    EXPECT_EQ(gst.cgst_amt, 6);
    notes::amount_left(gst, true, false);
    EXPECT_EQ(gst.sgst_amt, 6);
    gst.sgst_amt = 7;
    notes::amount_left(gst, true, false);
    EXPECT_EQ(gst.sgst_amt, 7) << "an unchanged amount keeps a typed tax";
    RateRow vat{.tax_per = 5, .amount = 100, .sgst_amt = 4};
    vat.amount = 200;
    notes::amount_left(vat, false, false);
    EXPECT_EQ(vat.sgst_amt, 4);
}

TEST_F(NoteSave, ANoteByRateReachesTheBooksAndIsChangedCancelledAndDeleted) {
    const auto [party_before, against_before] = running_totals();
    const Decimal trial_before = trial_credit();
    Note note = credit_note();
    EXPECT_EQ(note.ref_no, "1         ");
    // V 1333.00, T 120.00 + 16.66, add/less -10.00, TCS 5.00.
    EXPECT_EQ(notes::total(note), 1464.66_d);
    allocate(note, 300);
    notes::SavedNote saved;
    fail_each_statement(db, [&] { saved = notes::save_note(company.year(), note, tadj); });
    const int number = saved.return_no;
    EXPECT_EQ(saved.change.kind, 'R');
    EXPECT_THAT(saved.change.accounts, testing::IsSupersetOf({asha, rate_difference}));

    EXPECT_EQ(db.value<QString>("SELECT CONCAT_WS('|', salepur, credit_nt, date, ledcode = ?, against = ?, "
                                "ref_no, cn_no, amount, add_less, tcs_amt, is_gst, out_state, reg_unreg, "
                                "eff_amount, eff_tax_ac) FROM return1 WHERE return_no = ?",
                                {asha, rate_difference, number}),
              "X|1|20250610|1|1|1         |1|0.00|-10.00|5.00|Y|N|U|Y|Y");
    EXPECT_THAT(db.all<QString>("SELECT CONCAT_WS('|', quantity, rate, prd_amt, gst, vat_amt, cst_amt, "
                                "igst_amt, salepur) FROM return2 WHERE return_no = ? ORDER BY rt_rec_no",
                                {number}),
                ElementsAre("1.000|1000.00|1000.00|12.00|60.00|60.00|0.00|X",
                            "1.000|333.00|333.00|5.00|8.33|8.33|0.00|X"));
    EXPECT_EQ(
        db.value<QString>("SELECT narration FROM narration WHERE ent_type = 'CN' AND s_no = ?", {number}),
        "Rate difference");
    EXPECT_EQ(db.value<QString>("SELECT CONCAT(no_of_tran, ' ', crn_no) FROM compinfo"), "1 2");
    EXPECT_EQ(paid(), 300);
    EXPECT_EQ(db.value<QString>("SELECT CONCAT(sorc_type, vrec_type, v_rec_no = ?, ' ', amount) FROM rct_det",
                                {number}),
              "SR1 300.00");
    // The party is credited V + T + add/less + TCS in the running totals, as in the trial balance.
    EXPECT_EQ(running_totals().first - party_before, 1464.66_d);
    EXPECT_EQ(running_totals().second - against_before, 1333);
    EXPECT_EQ(trial_credit() - trial_before, 1464.66_d);
    expect_rebuilt_alike();

    // Opened again and made a lump 800.00: its lines go, and it is set against the bill for 200.00.
    Note changed = credit_note();
    changed.return_no = number;
    changed.ref_no = "1";
    changed.amount = 800;
    changed.rates[0].rt_rec_no = db.value<int>("SELECT MIN(rt_rec_no) FROM return2");
    allocate(changed, 200);
    fail_each_statement(db, [&] { notes::save_note(company.year(), changed, tadj); });
    EXPECT_EQ(db.value<int>("SELECT COUNT(*) FROM return2"), 0);
    EXPECT_EQ(db.value<QString>("SELECT CONCAT(no_of_tran, ' ', crn_no) FROM compinfo"), "1 2");
    EXPECT_EQ(paid(), 200);
    EXPECT_EQ(running_totals().first - party_before, 795);
    EXPECT_EQ(trial_credit() - trial_before, 795);
    expect_rebuilt_alike();

    // Cancelled, the note leaves the totals and keeps its allocation, which pays nothing of the bill until
    // the note is resumed: then both are back.
    notes::set_cancelled(company.year(), number, true);
    EXPECT_EQ(running_totals().first, party_before);
    EXPECT_EQ(db.value<int>("SELECT COUNT(*) FROM rct_det"), 1);
    EXPECT_EQ(paid(), 0);
    expect_rebuilt_alike();
    EXPECT_THAT([&] { notes::save_note(company.year(), changed, tadj); },
                testing::ThrowsMessage<Failure>(testing::StrEq("")));
    notes::set_cancelled(company.year(), number, false);
    EXPECT_EQ(running_totals().first - party_before, 795);
    EXPECT_EQ(paid(), 200);
    expect_rebuilt_alike();

    // Back to rates, then deleted with all that hangs on it.
    changed.amount = 0;
    changed.rates[0].rt_rec_no = 0;
    fail_each_statement(db, [&] { notes::save_note(company.year(), changed, tadj); });
    EXPECT_EQ(running_totals().first - party_before, 1464.66_d);
    fail_each_statement(db, [&] { notes::delete_note(company.year(), number); });
    EXPECT_THAT(db.all<int>("SELECT COUNT(*) FROM return1 UNION ALL SELECT COUNT(*) FROM return2 UNION ALL "
                            "SELECT COUNT(*) FROM rct_det UNION ALL SELECT COUNT(*) FROM narration"),
                ElementsAre(0, 0, 0, 0));
    EXPECT_EQ(paid(), 0);
    EXPECT_EQ(running_totals(), std::pair(party_before, against_before));
    expect_rebuilt_alike();
    EXPECT_THAT([&] { notes::delete_note(company.year(), number); },
                testing::ThrowsMessage<Failure>(testing::StrEq(notes::deleted_meanwhile)));
}

TEST_F(NoteSave, ACompanysNoteSettledByARefundTurnsThatSettlementIntoAnAdvance) {
    const int veda = books.supplier("Veda Labs");
    Note note{.mode = Mode::FromCompany,
              .credit = true,
              .ledcode = veda,
              .against = rate_difference,
              .date = QDate(2025, 6, 1),
              .ref_no = "VL/7",
              .is_gst = false,
              .rates = {{.tax_per = 5, .amount = 200, .sgst_amt = 10}}};
    const int number = notes::save_note(company.year(), note, tadj).return_no;
    EXPECT_EQ(db.value<QString>("SELECT CONCAT(ic, ' ', vat_amt, ' ', gst) FROM return2"), "5.00 10.00 0.00");
    // Veda's credit note debits him 210.00, of which his refund of 150.00 then settles 150.00.
    EXPECT_EQ(db.value<Decimal>("SELECT cldr - clcr FROM led_dbf WHERE ledcode = ?", {veda}), 210);
    const int refund = books.receipt(veda, "2025-06-02", 150).save().key;
    posting::add_adj(db, {DocumentKind::Draft, refund},
                     {.item = {posting::ItemKind::note, number}, .amount = 150});
    EXPECT_EQ(db.value<Decimal>("SELECT adj_amt FROM return1"), 150);

    note.return_no = number;
    note.rates[0].rt_rec_no = db.value<int>("SELECT rt_rec_no FROM return2");
    note.rates[0].amount = 300;
    notes::save_note(company.year(), note, tadj);
    EXPECT_EQ(db.value<QString>("SELECT CONCAT(sorc_type, sorc_rec, ' ', amount) FROM rct_det"), "A0 150.00");
    EXPECT_EQ(db.value<Decimal>("SELECT adj_amt FROM return1"), 0);
    EXPECT_EQ(db.value<Decimal>("SELECT cldr - clcr FROM led_dbf WHERE ledcode = ?", {veda}), 160)
        << "310.00 of the note less the refund of 150.00";
    EXPECT_EQ(db.value<int>("SELECT COUNT(*) FROM return2"), 1);
    expect_rebuilt_alike();
}

TEST_F(NoteSave, APartysDebitNoteSettledByAReceiptIsPaidNothingOnceThatSettlementIsAnAdvance) {
    // A debit note of 250.00 to Asha, which a receipt of hers settles for 100.00.
    Note note{.mode = Mode::ToParty,
              .credit = false,
              .ledcode = asha,
              .against = rate_difference,
              .date = QDate(2025, 6, 1),
              .ref_no = notes::proposed_reference(db, false, 0),
              .amount = 250};
    const int number = notes::save_note(company.year(), note, tadj).return_no;
    const int receipt = books.receipt(asha, "2025-06-02", 100).save().key;
    posting::add_adj(db, {DocumentKind::Draft, receipt},
                     {.item = {posting::ItemKind::note, number}, .amount = 100});
    ASSERT_THAT(samples::settlement_faults(db), IsEmpty());

    // Saved again at 300.00: the receipt's 100.00 is its advance, and nothing stands paid on the note.
    note.return_no = number;
    note.amount = 300;
    notes::save_note(company.year(), note, tadj);
    EXPECT_EQ(db.value<QString>("SELECT CONCAT(sorc_type, sorc_rec, ' ', amount) FROM rct_det"), "A0 100.00");
    EXPECT_EQ(db.value<Decimal>("SELECT adj_amt FROM return1 WHERE return_no = ?", {number}), 0);
    EXPECT_THAT(samples::settlement_faults(db), IsEmpty());
}

TEST_F(NoteSave, IsRefusedWithoutWritingAnything) {
    Note note = credit_note();
    note.ref_no = "7";
    notes::save_note(company.year(), note, tadj);
    const auto before = table_checksums(db);
    const auto refusal = [&](const Note& refused, const posting::AdjustmentTable& rows = {}) {
        try {
            notes::save_note(company.year(), refused, rows);
        } catch (const Failure& failure) {
            return failure.message();
        }
        return QString("saved");
    };
    EXPECT_EQ(refusal(note), "Duplicate C.N.");
    Note debit = note;
    debit.credit = false;
    debit.date = QDate(2025, 4, 30);
    db.exec("UPDATE compinfo SET lock_date = '20250430'");
    EXPECT_EQ(refusal(debit), notes::not_allowed);
    db.exec("UPDATE compinfo SET lock_date = ''");
    Note empty = credit_note();
    empty.rates.clear();
    empty.add_less = empty.tcs_amt = {};
    EXPECT_EQ(refusal(empty), "");
    Note partyless = credit_note();
    partyless.ledcode = 0;
    EXPECT_EQ(refusal(partyless), "Empty..");
    Note overallocated = credit_note();
    overallocated.amount = 100;
    overallocated.rates.clear();
    allocate(overallocated, 150);
    EXPECT_EQ(refusal(overallocated, tadj), "");
    Note gone = credit_note();
    gone.return_no = 999;
    EXPECT_EQ(refusal(gone), notes::deleted_meanwhile);
    // The next note would be numbered above the largest number that the serial's column holds.
    for (const char* reference : {"2147483647", "-99999999999999"}) {
        Note huge = credit_note();
        huge.ref_no = reference;
        EXPECT_EQ(refusal(huge), "The Ref.No. is too large") << reference;
    }
    EXPECT_EQ(table_checksums(db), before);
}

} // namespace
