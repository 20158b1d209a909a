#include "upkeep_test.h"

#include <tuple>

namespace {

constexpr int party = 501;
constexpr int other = 502;

class LedgerTriggers : public UpkeepTest {
protected:
    LedgerTriggers() {
        run(R"(
            DELETE FROM led_dbf;
            INSERT INTO led_dbf (ledcode, ledname) VALUES
                (501, 'party'), (502, 'other'), (503, 'cash'), (504, 'tax'), (505, 'addless'), (506, 'commission'),
                (507, 'tcs sold'), (508, 'tcs bought');
            UPDATE ac_dbf SET cash_ac = 503, vat_ac = 504, ret_ad_ls = 505, bnk_com_ac = 506;
            UPDATE oth_setting SET tcs_in_sale_ac = 507, tcs_out_ac = 508;)");
    }

    /// The accounts that hold anything, as in "party 300/0, cash 200/0": debits, then credits.
    QString totals() {
        return texts("CONCAT(ledname, ' ', cldr + 0e0, '/', clcr + 0e0)",
                     "led_dbf WHERE cldr <> 0 OR clcr <> 0 ORDER BY ledcode")
            .join(", ");
    }

    /// Saves a document, then cancels, revives and deletes it. Cancelled, it posts `cancelled`.
    void expect_posting(const std::string& table, const std::string& status, const std::string& values,
                        const QString& posting, const QString& cancelled = {}) {
        SCOPED_TRACE(table + ": " + values);
        db.exec("INSERT INTO " + table + " () VALUES ()");
        db.exec("UPDATE " + table + " SET " + values);
        EXPECT_EQ(totals(), posting);
        db.exec("UPDATE " + table + " SET " + status + " = 'X'");
        EXPECT_EQ(totals(), cancelled);
        db.exec("UPDATE " + table + " SET " + status + " = ''");
        db.exec("UPDATE " + table + " SET online_status = 'I'");
        EXPECT_EQ(totals(), posting);
        db.exec("DELETE FROM " + table);
        EXPECT_EQ(totals(), "");
    }
};

// A cancelled payment's payer still bears its commission, as the trial balance has it.
TEST_F(LedgerTriggers, BillsPaymentsAndReceipts) {
    expect_posting("purchase", "inv_stat", "ledcode = 501, invval = 1000, cash = 200",
                   "party 200/1000, cash 0/200");
    // A stock receipt owes nothing and pays nothing.
    expect_posting("purchase", "inv_stat", "ledcode = 501, invval = 1000, cash = 200, inv_type = 'R'", "");
    expect_posting("c_order", "bil_status", "ledcode = 501, total = 500, cash = 200",
                   "party 300/0, cash 200/0");
    // A walk-in's bill is the till's whole, whatever its cash column says, as the trial balance takes it.
    expect_posting("c_order", "bil_status", "ledcode = -1, total = 500, cash = 400", "cash 500/0");
    expect_posting("draft", "dd_status",
                   "dd_nature = 'O', paid_by = 502, paid_to = 501, amount = 1000, commission = 20",
                   "party 1000/0, other 0/1020, commission 20/0", "other 0/20, commission 20/0");
    expect_posting("draft", "dd_status",
                   "dd_nature = 'I', paid_by = 501, paid_to = 503, amount = 500, commission = 20",
                   "party 0/500, cash 500/0");
}

TEST_F(LedgerTriggers, CardsFollowTheKindOfTheirSale) {
    run(R"(INSERT INTO c_order (order_no, ledcode, total, cash) VALUES (1, 501, 0, 0);
           INSERT INTO pymt_mode (order_no, ledcode, amount) VALUES (1, 502, 80);)");
    const QString taken = "party 0/80, other 80/0";
    EXPECT_EQ(totals(), taken);
    // A stock issue or a replacement is paid nothing by card, nor is cash lent to no party; cash lent to a
    // party is paid back by it.
    for (const auto& [kind, party, posting] : {std::tuple{"I", 501, ""},
                                               {"P", 501, ""},
                                               {"C", 0, ""},
                                               {"C", 501, "party 0/80, other 80/0"},
                                               {"", 501, "party 0/80, other 80/0"}}) {
        db.exec("UPDATE c_order SET sale_type = ?, ledcode = ?", {QString(kind), party});
        EXPECT_EQ(totals(), posting) << kind << " " << party;
    }
    db.exec("DELETE FROM pymt_mode");
    EXPECT_EQ(totals(), "");
}

TEST_F(LedgerTriggers, SalesWrittenWithTheirAmountsPostTogetherAsEachWould) {
    // A cancelled sale, and one outside the keys, post nothing; a walk-in customer's cash reaches the cash
    // account alone.
    run(R"(INSERT INTO c_order (order_no, ledcode, total, cash, bil_status) VALUES
               (1, 501, 500, 200, ''), (2, 501, 300, 0, ''), (3, 502, 100, 0, 'X'), (4, -1, 400, 400, ''),
               (5, 502, 50, 0, '');)");
    db.exec("CALL post_new_sales(1, 4)");
    EXPECT_EQ(totals(), "party 600/0, cash 600/0");
}

// A return of goods posts to its party alone: the account that it names as raised against takes nothing, as
// in the trial balance.
TEST_F(LedgerTriggers, ReturnsPostByTheirKind) {
    const char* const from_customer = "party 0/100";
    const char* const to_supplier = "party 100/0";
    const std::pair<std::string, const char*> cases[] = {
        {"'J', with_bill = 'N'", from_customer},
        {"'J', with_bill = 'Y'", ""},
        {"'S', credit_nt = 1, eff_ac = 'Y', cn_date = '20250601'", from_customer},
        {"'C', credit_nt = 1, eff_ac = 'Y', cn_date = '20250601'", from_customer},
        {"'S', credit_nt = 0, eff_ac = 'Y', cn_date = '20250601'", ""},
        // A customer's return credited apart reaches the accounts only when it is marked to.
        {"'S', credit_nt = 1, cn_date = '20250601'", ""},
        {"'C', credit_nt = 1, eff_ac = 'N', cn_date = '20250601'", ""},
        {"'K'", to_supplier},
        {"'P', credit_nt = 1, cn_date = '20250601'", to_supplier},
        {"'M', credit_nt = 1, cn_date = '20250601'", to_supplier},
        {"'M', credit_nt = 0, cn_date = '20250601'", ""},
        // A return of goods whose credit note has no day yet reaches no account.
        {"'S', credit_nt = 1, eff_ac = 'Y'", ""},
        {"'C', credit_nt = 1, eff_ac = 'Y'", ""},
        {"'P', credit_nt = 1", ""},
        {"'M', credit_nt = 1", ""},
        {"'G', credit_nt = 1", ""},
    };
    for (const auto& [kind, posting] : cases)
        expect_posting("return1", "status",
                       "ledcode = 501, against = 502, amount = 100, tax_amt = 18, salepur = " + kind,
                       posting);
}

// A note without lines is worth its amount; the tax in its header and its export marks post nothing, so that
// its party stands at the same figure as in the trial balance.
TEST_F(LedgerTriggers, ANotesDebitsEqualItsCredits) {
    const std::pair<std::string, const char*> cases[] = {
        {"'L', credit_nt = 1, add_less = 2", "party 102/0, other 0/100, addless 0/2"},
        {"'X', credit_nt = 0, add_less = -2", "party 98/0, other 0/100, addless 2/0"},
        {"'L', credit_nt = 0, add_less = 2", "party 0/102, other 100/0, addless 2/0"},
        {"'X', credit_nt = 1, add_less = -2", "party 0/98, other 100/0, addless 0/2"},
        // The party takes the TCS too, and the TCS account of purchases or of sales the other side of it.
        {"'L', credit_nt = 1, add_less = 2, tcs_amt = 1",
         "party 103/0, other 0/100, addless 0/2, tcs bought 0/1"},
        {"'X', credit_nt = 1, add_less = -2, tcs_amt = 1",
         "party 0/99, other 100/0, addless 0/2, tcs sold 1/0"},
    };
    const std::string note = "ledcode = 501, against = 502, amount = 100, tax_amt = 18, salepur = ";
    for (const auto& [kind, posting] : cases)
        expect_posting("return1", "status", note + kind + ", eff_amount = 'Y', eff_tax_ac = 'Y'", posting);
    expect_posting("return1", "status", note + cases[0].first + ", eff_amount = 'N', eff_tax_ac = 'N'",
                   cases[0].second);
}

class NoteLines : public LedgerTriggers {
protected:
    NoteLines() {
        run(R"(
            DELETE FROM tax_slab;
            INSERT INTO led_dbf (ledcode, ledname) VALUES (509, 'sgst'), (510, 'cgst'), (511, 'igst'), (512, 'vat5');
            INSERT INTO tax_slab (taxid, tax_per, is_gst, i_sgst, i_cgst, i_igst, o_sgst, o_cgst, o_igst, tax_ac,
                                  out_state) VALUES
                (1, 18, 'Y', 509, 510, 511, 0, 0, 511, 0, ''), (2, 5, 'Y', 509, 510, 511, 0, 0, 0, 0, ''),
                (3, 5, 'N', 0, 0, 0, 0, 0, 0, 511, 'Y'), (4, 5, 'N', 0, 0, 0, 0, 0, 0, 512, '');)");
    }

    void add_line(int rt_rec_no, const std::string& values) {
        db.exec("INSERT INTO return2 (rt_rec_no, return_no) VALUES (?, 1)", {rt_rec_no});
        db.exec("UPDATE return2 SET " + values + " WHERE rt_rec_no = ?", {rt_rec_no});
    }
};

// A note with lines is worth what its lines are, whatever its header states, and each line's tax goes to the
// accounts of its rate, whether or not the header marks its tax for the VAT account.
TEST_F(NoteLines, ANoteWithLinesIsWorthItsLinesAndTheirTaxGoesToTheirRatesAccounts) {
    db.exec("INSERT INTO return1 (return_no) VALUES (1)");
    db.exec("UPDATE return1 SET ledcode = 501, against = 502, salepur = 'L', credit_nt = 1, amount = 500, "
            "tax_amt = 90, add_less = 2, is_gst = 'Y', eff_amount = 'Y', eff_tax_ac = 'N'");
    EXPECT_EQ(totals(), "party 502/0, other 0/500, addless 0/2");
    add_line(11, "prd_amt = '100', gst = 18, vat_amt = 9, cst_amt = '9'");
    EXPECT_EQ(totals(), "party 120/0, other 0/100, addless 0/2, sgst 0/9, cgst 0/9");
    add_line(12, "prd_amt = '50', gst = 5, vat_amt = 1.25, cst_amt = '1.25'");
    const QString both = "party 172.5/0, other 0/150, addless 0/2, sgst 0/10.25, cgst 0/10.25";
    EXPECT_EQ(totals(), both);
    db.exec("UPDATE return1 SET status = 'X'");
    EXPECT_EQ(totals(), "");
    db.exec("UPDATE return1 SET status = ''");
    EXPECT_EQ(totals(), both);
    db.exec("DELETE FROM return2 WHERE rt_rec_no = 12");
    EXPECT_EQ(totals(), "party 120/0, other 0/100, addless 0/2, sgst 0/9, cgst 0/9");
    db.exec("DELETE FROM return2");
    EXPECT_EQ(totals(), "party 502/0, other 0/500, addless 0/2");
    add_line(13, "prd_amt = '100', gst = 18, vat_amt = 9, cst_amt = '9'");
    db.exec("DELETE FROM return1");
    EXPECT_EQ(totals(), "");
}

TEST_F(NoteLines, EachLinesTaxGoesToTheAccountsOfItsRate) {
    const std::pair<std::string, const char*> cases[] = {
        // Outside the state only the IGST posts, to the slab's output account on our note.
        {"'X', credit_nt = 0, is_gst = 'Y', out_state = 'Y'|prd_amt = '200', gst = 18, igst_amt = 36",
         "party 236/0, other 0/200, igst 0/36"},
        // A VAT line goes to the account of its rate within the state, or to the VAT account.
        {"'L', credit_nt = 0, is_gst = 'N', eff_tax_ac = 'N'|prd_amt = '100', ic = 5, vat_amt = 5",
         "party 0/105, other 100/0, vat5 5/0"},
        {"'L', credit_nt = 0, is_gst = 'N', eff_tax_ac = 'N'|prd_amt = '100', ic = 12, vat_amt = 12",
         "party 0/112, other 100/0, tax 12/0"},
    };
    for (const auto& [note, posting] : cases) {
        SCOPED_TRACE(note);
        const auto bar = note.find('|');
        db.exec("INSERT INTO return1 (return_no) VALUES (1)");
        db.exec("UPDATE return1 SET ledcode = 501, against = 502, amount = 300, tax_amt = 50, salepur = " +
                note.substr(0, bar));
        add_line(21, note.substr(bar + 1));
        EXPECT_EQ(totals(), posting);
        // Moving the line to another note takes it out of this one, and the amount counts again.
        db.exec("UPDATE return2 SET return_no = 2");
        EXPECT_NE(totals(), posting);
        db.exec("UPDATE return2 SET return_no = 1");
        EXPECT_EQ(totals(), posting);
        run("DELETE FROM return1;\nDELETE FROM return2;");
        EXPECT_EQ(totals(), "");
    }
}

// A billed job card is owed from its delivery at its lines less their discounts, rounded when the card says
// so, by the party whose code follows the blank of its customer's name, or paid into the till by a walk-in
// customer.
TEST_F(LedgerTriggers, AJobCardPostsItsBillAsItsHeaderAndLinesChange) {
    const int card = db.insert(
        "jcard", {{"cname", " 501"}, {"lab_blno", "L/1"}, {"rounded", 'Y'}, {"del_date", "2025-04-03"}});
    EXPECT_EQ(totals(), "");
    // 118 less 10% is 106.20, and 59.25 more comes to 165.45, billed at 165.
    const int first = db.insert("jcard_det", {{"jcid", card}, {"amt", Decimal("118.00")}, {"discount", 10}});
    const int second = db.insert("jcard_det", {{"jcid", card}, {"amt", Decimal("59.25")}});
    EXPECT_EQ(totals(), "party 165/0");
    db.exec("DELETE FROM jcard_det WHERE detid = ?", {second});
    EXPECT_EQ(totals(), "party 106/0");
    // 118 less 5% is 112.10.
    db.exec("UPDATE jcard_det SET discount = 5 WHERE detid = ?", {first});
    EXPECT_EQ(totals(), "party 112/0");
    const std::pair<std::string, const char*> headers[] = {
        {"rounded = 'N'", "party 112.1/0"},
        {"cname = 'Walk-in'", "cash 112.1/0"},
        {"lab_blno = ''", ""},
        {"cname = ' 502', lab_blno = 'L/2'", "other 112.1/0"},
        {"del_date = NULL", ""},
        {"del_date = '2025-04-05'", "other 112.1/0"},
    };
    for (const auto& [change, posting] : headers) {
        db.exec("UPDATE jcard SET " + change);
        EXPECT_EQ(totals(), posting) << change;
    }
    // A line moved to another card leaves this one's bill.
    const int other_card =
        db.insert("jcard", {{"cname", " 501"}, {"lab_blno", "L/3"}, {"del_date", "2025-04-03"}});
    db.exec("UPDATE jcard_det SET jcid = ? WHERE detid = ?", {other_card, first});
    EXPECT_EQ(totals(), "party 112.1/0");
    db.exec("DELETE FROM jcard WHERE jcid = ?", {other_card});
    EXPECT_EQ(totals(), "");
    db.exec("DELETE FROM jcard_det");
    db.exec("DELETE FROM jcard");
    EXPECT_EQ(totals(), "");
}

// An untaxed charge paid in cash beside a bill moves the till, to the paisa, as long as its bill takes it: a
// live sale but a stock issue or a replacement, or a live purchase of any kind whose voucher number no
// voucher bears. A charge spread into the lines, taxed or in the bill's value moves nothing.
TEST_F(LedgerTriggers, ChargesPaidInCashBesideABillFollowTheirBill) {
    run(R"(INSERT INTO c_order (order_no, ledcode) VALUES (1, 501);
           UPDATE c_order SET total = 1000;
           INSERT INTO oth_info (ent_type, src_type, src_rec_no, data_code, amount, not_ef_vl, eff_vat, gst) VALUES
               ('+', 'S', 1, 502, 40.004, 'Y', '', 0), ('-', 'S', 1, 502, 5, 'Y', '', 0),
               ('+', 'S', 1, 502, 7, '', '', 0), ('+', 'S', 1, 502, 8, 'Y', 'Y', 0), ('+', 'S', 1, 502, 9, 'Y', '', 5);)");
    const QString sold = "party 1000/0, cash 40/5";
    EXPECT_EQ(totals(), sold);
    for (const auto& [change, posting] : {std::pair<const char*, QString>{"bil_status = 'X'", ""},
                                          {"bil_status = ''", sold},
                                          {"sale_type = 'I'", ""},
                                          {"sale_type = 'P'", ""},
                                          {"sale_type = ''", sold}}) {
        db.exec(std::string("UPDATE c_order SET ") + change);
        EXPECT_EQ(totals(), posting) << change;
    }
    db.exec("UPDATE oth_info SET amount = 45 WHERE amount = 40.004");
    EXPECT_EQ(totals(), "party 1000/0, cash 45/5");
    db.exec("UPDATE oth_info SET not_ef_vl = '' WHERE amount = 45");
    EXPECT_EQ(totals(), "party 1000/0, cash 0/5");
    db.exec("DELETE FROM c_order");
    EXPECT_EQ(totals(), "");
    EXPECT_EQ(count("oth_info"), 0);

    run(R"(INSERT INTO purchase (pno, ledcode, invval) VALUES (1, 501, 1000);
           INSERT INTO oth_info (ent_type, src_type, src_rec_no, data_code, amount, not_ef_vl) VALUES
               ('+', 'P', 1, 502, 75, 'Y'), ('-', 'P', 1, 502, 5, 'Y');)");
    const QString bought = "party 0/1000, cash 5/75";
    EXPECT_EQ(totals(), bought);
    for (const auto& [change, posting] : {std::pair<const char*, QString>{"inv_stat = 'X'", ""},
                                          {"inv_stat = ''", bought},
                                          {"inv_type = 'G'", "cash 5/75"},
                                          {"inv_type = 'R', pur_type = 'A'", "cash 5/75"},
                                          {"inv_type = '', pur_type = ''", bought}}) {
        db.exec(std::string("UPDATE purchase SET ") + change);
        EXPECT_EQ(totals(), posting) << change;
    }
    // Booked through the voucher that it made, its lines post it, and the charges are in them.
    db.insert("vouchar",
              {{"vno", 9}, {"ledcode", other}, {"amount", 1000}, {"cr_dr", 'C'}, {"from_other", 'P'}});
    db.exec("UPDATE purchase SET vno = 9");
    EXPECT_EQ(totals(), "other 0/1000");
    db.exec("UPDATE purchase SET vno = 0");
    EXPECT_EQ(totals(), "party 0/1000, other 0/1000, cash 5/75");
    db.exec("DELETE FROM purchase");
    EXPECT_EQ(totals(), "other 0/1000");
    db.exec("DELETE FROM vouchar");
    EXPECT_EQ(count("oth_info"), 0);
}

// A voucher line posts on the side that it names; an item's line names an item's code, not an account.
TEST_F(LedgerTriggers, VoucherLinesPostOnTheSideTheyNameAndItemLinesPostNothing) {
    const int line =
        db.insert("vouchar", {{"ledcode", party}, {"amount", 9}, {"cr_dr", 'D'}, {"transact", 'I'}});
    db.insert("vouchar", {{"ledcode", other}, {"amount", 4}, {"cr_dr", ' '}});
    EXPECT_EQ(totals(), "");
    for (const auto& [change, posting] : {std::pair{"transact = ''", "party 9/0"},
                                          {"cr_dr = 'C'", "party 0/9"},
                                          {"transact = 'E'", ""},
                                          {"transact = 'J', cr_dr = 'D'", "party 9/0"}}) {
        db.exec(std::string("UPDATE vouchar SET ") + change + " WHERE v_rec_no = ?", {line});
        EXPECT_EQ(totals(), posting) << change;
    }
    db.exec("DELETE FROM vouchar");
    EXPECT_EQ(totals(), "");
}

// A bill to a cash account other than the till is that account's whole, cash column and all, unless it was
// all paid in cash and the company keeps such bills out of their party's account; the account's bills follow
// it into and out of the cash group.
TEST_F(LedgerTriggers, ABillToACashAccountIsTakenWholeByIt) {
    run(R"(INSERT INTO led_dbf (ledcode, ledname, org_group) VALUES (509, 'till', '14');
           INSERT INTO c_order (order_no, ledcode) VALUES (1, 509), (2, 509);
           UPDATE c_order SET total = 300, cash = IF(order_no = 1, 100, 300);)");
    EXPECT_EQ(totals(), "cash 300/0, till 300/0");
    const auto regroup = [&](const char* group) {
        db.exec("CALL post_card_takings(-1, 509)");
        db.exec("UPDATE led_dbf SET org_group = ? WHERE ledcode = 509", {QString(group)});
        db.exec("CALL post_card_takings(1, 509)");
    };
    regroup("32");
    EXPECT_EQ(totals(), "cash 400/0, till 200/0");
    regroup("14");
    EXPECT_EQ(totals(), "cash 300/0, till 300/0");
    db.exec("DELETE FROM c_order");
    EXPECT_EQ(totals(), "");

    run(R"(UPDATE ask_field SET cash_sale_in_ledger = 'Y';
           INSERT INTO c_order (order_no, ledcode) VALUES (3, 509), (4, 509);
           UPDATE c_order SET total = 300, cash = IF(order_no = 3, 100, 300);)");
    EXPECT_EQ(totals(), "till 600/0");
    db.exec("CALL post_new_sales(3, 4)");
    EXPECT_EQ(totals(), "till 1200/0");
}

// A bill to a cash account paid all in cash goes to the company's cash account unless the company shows such
// bills to their parties; a change of that setting moves the bills at once, so that a bill deleted after it
// takes out what it put in. A bill to an ordinary party, a cancelled one and a stock issue move nothing.
TEST_F(LedgerTriggers, AChangeOfWhetherBillsPaidInCashAreShownMovesThemAtOnce) {
    run(R"(INSERT INTO led_dbf (ledcode, ledname, org_group) VALUES (509, 'till', '14');
           UPDATE ask_field SET cash_sale_in_ledger = 'N';
           INSERT INTO c_order (order_no, ledcode) VALUES (1, 509), (2, 509), (3, 501), (4, 509), (5, 509);
           UPDATE c_order SET total = 300, cash = IF(order_no = 2, 100, 300);
           UPDATE c_order SET bil_status = 'X' WHERE order_no = 4;
           UPDATE c_order SET sale_type = 'I' WHERE order_no = 5;)");
    const QString kept_out = "cash 600/0, till 300/0";
    EXPECT_EQ(totals(), kept_out);
    for (const auto& [setting, posting] : {std::pair<const char*, QString>{"Y", "cash 300/0, till 600/0"},
                                           {"Y", "cash 300/0, till 600/0"},
                                           {"", kept_out},
                                           {"N", kept_out},
                                           {"Y", "cash 300/0, till 600/0"}}) {
        db.exec("UPDATE ask_field SET cash_sale_in_ledger = ?", {QString(setting)});
        EXPECT_EQ(totals(), posting) << setting;
    }
    db.exec("DELETE FROM c_order");
    EXPECT_EQ(totals(), "");
}

// Lines that bear a purchase's voucher number may be written after the purchase, and removed while it stays:
// while a line that the purchase made bears it, the voucher books the purchase and the charges paid in cash
// beside it, which are then not in the till; an ordinary line that only bears the number leaves the purchase
// standing by itself with its charges, as the trial balance takes them.
TEST_F(LedgerTriggers, APurchaseFollowsTheVoucherLinesOfItsNumberInWhateverOrderTheyCome) {
    run(R"(INSERT INTO purchase (pno, ledcode, invval, cash, vno) VALUES (1, 501, 1000, 200, 9);
           INSERT INTO oth_info (ent_type, src_type, src_rec_no, data_code, amount, not_ef_vl) VALUES
               ('+', 'P', 1, 502, 75, 'Y');)");
    const QString alone = "party 200/1000, cash 0/275";
    EXPECT_EQ(totals(), alone);
    db.insert("vouchar", {{"vno", 9}, {"ledcode", other}, {"amount", 50}, {"cr_dr", 'D'}});
    const QString beside_a_voucher = "party 200/1000, other 50/0, cash 0/275";
    EXPECT_EQ(totals(), beside_a_voucher);
    const int made = db.insert(
        "vouchar", {{"vno", 9}, {"ledcode", other}, {"amount", 1000}, {"cr_dr", 'C'}, {"from_other", 'P'}});
    const QString booked = "other 50/1000";
    EXPECT_EQ(totals(), booked);
    for (const auto& [change, posting] :
         {std::pair<const char*, QString>{"vno = 10", "party 200/1000, other 50/1000, cash 0/275"},
          {"vno = 9", booked},
          {"from_other = ''", "party 200/1000, other 50/1000, cash 0/275"},
          {"from_other = 'P'", booked}}) {
        db.exec(std::string("UPDATE vouchar SET ") + change + " WHERE v_rec_no = ?", {made});
        EXPECT_EQ(totals(), posting) << change;
    }
    db.exec("DELETE FROM vouchar WHERE v_rec_no <> ?", {made});
    EXPECT_EQ(totals(), "other 0/1000");
    db.exec("DELETE FROM vouchar");
    EXPECT_EQ(totals(), alone);
    db.insert("vouchar",
              {{"vno", 9}, {"ledcode", other}, {"amount", 1000}, {"cr_dr", 'C'}, {"from_other", 'P'}});
    EXPECT_EQ(totals(), "other 0/1000");
    // Deleted, the purchase takes the lines that it made with it.
    db.exec("DELETE FROM purchase");
    EXPECT_EQ(totals(), "");
    EXPECT_EQ(count("vouchar"), 0);
}

TEST_F(LedgerTriggers, PurchasesAndVoucherLinesPostWhenInsertedAndMoveWhenEdited) {
    db.insert("purchase", {{"ledcode", party}, {"invval", 70}});
    db.insert("purchase", {{"ledcode", party}, {"invval", 5}, {"inv_stat", 'X'}});
    db.insert("vouchar", {{"ledcode", other}, {"amount", 30}, {"cr_dr", 'D'}, {"online_status", 'I'}});
    EXPECT_EQ(totals(), "party 0/70, other 30/0");
    db.exec("UPDATE purchase SET ledcode = ?", {other});
    db.exec("UPDATE vouchar SET ledcode = ?, cr_dr = 'C', amount = 31", {party});
    EXPECT_EQ(totals(), "party 0/31, other 0/70");
    run("DELETE FROM vouchar;\nDELETE FROM purchase;");
    EXPECT_EQ(totals(), "");
}

// What a payment sets against a purchase changes its paid figure alone: no account moves, and neither the
// supplier's nor the till's row is touched, so the online copy has nothing of them to send again. A change
// that posts still moves them, with the paid figure or without it.
TEST_F(LedgerTriggers, APurchasesPaidFigureAloneMovesNoAccount) {
    db.insert("purchase", {{"ledcode", party}, {"invval", 1000}, {"cash", 200}, {"online_status", 'I'}});
    db.exec("UPDATE led_dbf SET online_status = 'I'");
    const auto marked = [&] { return texts("ledname", "led_dbf WHERE online_status <> 'I'").join(", "); };

    db.exec("UPDATE purchase SET paid_amt = paid_amt + 300");
    EXPECT_EQ(totals(), "party 200/1000, cash 0/200");
    EXPECT_EQ(marked(), "");
    EXPECT_EQ(numbers("paid_amt, invval, cash", "purchase"), "300 1000 200");

    db.exec("UPDATE purchase SET paid_amt = paid_amt - 300, invval = 1100");
    EXPECT_EQ(totals(), "party 200/1100, cash 0/200");
    EXPECT_EQ(marked(), "party, cash");
    db.exec("UPDATE purchase SET paid_amt = 50, inv_stat = 'X'");
    EXPECT_EQ(totals(), "");
}

} // namespace
