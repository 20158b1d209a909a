/*
 * Checks what sale bills post to the ledger accounts. A test saves bills through the books
 * builder, sometimes rewrites stored columns or company settings with run, and then reads the
 * accounts through trial_balance or balances. Postings are worked out from the stored bills at
 * each reading, so a changed setting shows up without saving the bill again. In Balances a debit
 * is positive and a credit negative, and accounts that come to zero are not listed. One test calls
 * chk_sale4 directly to look at the valued bills behind the postings.
 */
#include "posting/posted_books.h"
#include "posting/sales.h"

namespace posting {
namespace {

using SalePostings = PostedBooks;

TEST_F(SalePostings, PartPaidBillPassesThroughCash) {
    books.sale(asha, "2025-05-10").line("Zinc", 10, 100, Gst{18}).cash(500).save();

    const TrialBalance trb = trial_balance(may);
    // Totals run as opening debit and credit, the period's debit and credit, then closing debit
    // and credit.
    EXPECT_EQ(totals_of(*trb.account(asha)), (Totals{0, 0, 1180, 500, 1180, 500}));
    // The till is debited with the whole bill and credited with the 680 left unpaid, so it keeps
    // the 500 received.
    EXPECT_EQ(totals_of(*trb.account(cash)), (Totals{0, 0, 1180, 680, 1180, 680}));
    EXPECT_EQ(balances(), (Balances{{"Asha", 680},
                                    {"CASH A/C", 500},
                                    {"SALES GST 18%", -1000},
                                    {"OUTPUT SGST 9%", -90},
                                    {"OUTPUT CGST 9%", -90}}));
}

TEST_F(SalePostings, CashTakenBeyondTheBillComesIntoTheTillAndStandsToThePartysCredit) {
    books.sale(asha, "2025-05-10").line("Zinc", 10, 100, Gst{18}).cash(1500).save();

    // The party is debited 1,180 and credited 1,500; the till takes in the whole 1,500.
    const TrialBalance trb = trial_balance(may);
    EXPECT_EQ(totals_of(*trb.account(asha)), (Totals{0, 0, 1180, 1500, 1180, 1500}));
    // Nothing is left unpaid, so no credit passes back out of the till.
    EXPECT_EQ(totals_of(*trb.account(cash)), (Totals{0, 0, 1500, 0, 1500, 0}));
    EXPECT_EQ(balances(), (Balances{{"Asha", -320},
                                    {"CASH A/C", 1500},
                                    {"SALES GST 18%", -1000},
                                    {"OUTPUT SGST 9%", -90},
                                    {"OUTPUT CGST 9%", -90}}));
}

TEST_F(SalePostings, BillPaidInCashReachesThePartyOnlyOnRequest) {
    books.sale(asha, "2025-05-10").line("Zinc", 10, 100).in_cash().save();
    EXPECT_EQ(totals_of(*trial_balance().account(asha)), Totals{});
    // The party is then debited and credited with the same 1,000. Its balance stays zero and the
    // till still holds the money, so only the turnover on the party's ledger changes.
    run("UPDATE ask_field SET cash_sale_in_ledger = 'Y'");
    EXPECT_EQ(totals_of(*trial_balance().account(asha)), (Totals{0, 0, 1000, 1000, 1000, 1000}));
    EXPECT_EQ(balances()["CASH A/C"], 1000);
}

TEST_F(SalePostings, BillBeforeThePeriodOpensThePartyAndTheSaleAccounts) {
    books.sale(asha, "2025-04-10").line("Zinc", 1, 100, Gst{18}).out_of_state().save();
    books.sale(asha, "2025-05-10").line("Zinc", 2, 100, Gst{18}).out_of_state().save();

    const TrialBalance trb = trial_balance(may);
    // The April bill of 100 with 18% falls before May, so its 118 arrives as an opening debit and
    // not as movement.
    EXPECT_EQ(trb.account(asha)->op_dr, 118);
    EXPECT_EQ(balances_of(trb),
              (Balances{{"Asha", 354}, {"SALES IGST 18%", -300}, {"OUTPUT IGST 18%", -54}}));
    const int sales =
        company.db().value<int>("SELECT igst_sl FROM tax_slab WHERE is_gst = 'Y' AND tax_per = 18");
    // The sale account opens the same way: 100 of credit brought in from April, 200 in May and 300
    // at the close.
    EXPECT_EQ(totals_of(*trb.account(sales)), (Totals{0, 100, 0, 200, 0, 300}));
}

TEST_F(SalePostings, CardsGoToTheirBankOnlyWhenTheyNameOne) {
    const int bank = books.bank("Bank");
    const int till = books.account("Second Till", "14");
    books.sale(-1, "2025-04-10")
        .retail()
        .line("Zinc", 1, 1000)
        .card(books.card("Linked", bank), 300)
        .in_cash()
        .save();
    // A card without a bank keeps the money under its own name: Asha owes 60 of the 100 and
    // Unlinked holds 40.
    books.sale(asha, "2025-04-10").line("Zinc", 1, 100).card(books.card("Unlinked"), 40).save();
    // This account's address begins with a number but names no bank, so the 2 stays on Plain
    // itself. The buyer is an account in group 14 and is still charged the other 8.
    books.sale(till, "2025-04-10")
        .line("Zinc", 1, 10)
        .card(books.bank("Plain", {{"address1", "12 Main Road"}}), 2)
        .save();

    EXPECT_EQ(balances(), (Balances{{"CASH A/C", 700},
                                    {"Bank", 300},
                                    {"Asha", 60},
                                    {"Unlinked", 40},
                                    {"Second Till", 8},
                                    {"Plain", 2},
                                    {"SALES GST 0%", -1110}}));
}

TEST_F(SalePostings, RoundOffIsNettedByDayInTheCompanysStyle) {
    books.sale(asha, "2025-04-10").line("Zinc", 1, 100.70_d).rounded().save();
    books.sale(asha, "2025-04-10").line("Zinc", 1, 100.40_d).rounded().save();
    books.sale(asha, "2025-04-11").line("Zinc", 1, 100.50_d).rounded().save();
    const int round_off = books.control_account("sl_rnd_ac");

    // On the 10th, 100.70 rounds up by 0.30 and 100.40 down by 0.40, which net to a debit of 0.10.
    // The 0.50 of the 11th stays a separate credit. Posting bill by bill would show 0.40 against
    // 0.80.
    EXPECT_EQ(totals_of(*trial_balance().account(round_off)), (Totals{0, 0, 0.10_d, 0.50_d, 0.10_d, 0.50_d}));
    run("UPDATE ask_field SET round_style = 'U'");
    // Style 'U' rounds every bill up: 0.30 + 0.60 + 0.50 = 1.40 of credit.
    EXPECT_EQ(balances()["ROUND OFF"], -1.40_d);
}

TEST_F(SalePostings, KeptReturnCountsUnderItsBillWhateverItsOwnHeaderSays) {
    const auto bill = books.sale(asha, "2025-05-10")
                          .line("Zinc", 10, 100, Gst{18})
                          .line("Zinc", 2, 100, Gst{18})
                          .returned()
                          .cash(100)
                          .tcs(1.40_d)
                          .rounded()
                          .save();
    // By its own header the return would now fall before May and belong to no party. The bill's
    // date and party must win for the balances below to hold.
    run("UPDATE return1 SET date = '20250401', ledcode = 0 WHERE return_no = ?", {bill.kept_return});

    // 1,180 less 236 returned plus 1.40 of TCS is 945.40, rounded to 945; after 100 in cash Asha
    // owes 845. The 0.40 dropped is a debit to round off.
    EXPECT_EQ(balances_of(trial_balance(may)), (Balances{{"Asha", 845},
                                                         {"CASH A/C", 100},
                                                         {"SALES GST 18%", -800},
                                                         {"OUTPUT SGST 9%", -72},
                                                         {"OUTPUT CGST 9%", -72},
                                                         {"TCS PAYABLE", -1.40_d},
                                                         {"ROUND OFF", 0.40_d}}));
}

TEST_F(SalePostings, TaxedChargesAreSalesOrGoToTheirOwnAccount) {
    const int freight = books.expense("Freight");
    books.sale(asha, "2025-04-10")
        .line("Zinc", 10, 100, Gst{18})
        .charge(freight, -100, Gst{18})
        .charge(freight, 30)
        .save();

    // The party owes 1,180 - 118 + 30. The charge of -100 debits Freight with 100 and the untaxed
    // 30 credits it, leaving 70. Tax on the negative charge takes 9 off each half of GST.
    Balances expected{{"Asha", 1092},
                      {"Freight", 70},
                      {"SALES GST 18%", -1000},
                      {"OUTPUT SGST 9%", -81},
                      {"OUTPUT CGST 9%", -81}};
    EXPECT_EQ(balances(), expected);
    run("UPDATE oth_setting SET oth_charge_in_sl_aceff = '1'");
    // The taxed charge now lowers the sale from 1,000 to 900, and Freight keeps just the credit of
    // the untaxed 30. Party and taxes do not move.
    expected["Freight"] = -30;
    expected["SALES GST 18%"] = -900;
    EXPECT_EQ(balances(), expected);
}

TEST_F(SalePostings, CalculationCodeDecidesWhereDiscountAndSchemeGo) {
    add_vat_rate(10);
    const auto bill =
        books.sale(asha, "2025-04-10").line("Zinc", 10, 100, Vat{10}).discount(10).scheme(30).save();
    struct Case {
        char calcode;
        int sep_scm;
        Decimal sales, discount, scheme;
    };
    // The party's 957 is 1,000 - 100 - 30 + 87 under every code. The codes only spread the net
    // sale of 870 differently, so sales, discount and scheme must add up to -870 in each row.
    // sep_scm matters here under code B, where 1 moves the 30 out of the sale into its own
    // account.
    for (const Case& test : {Case{'A', 0, -1000, 100, 30},
                             {'B', 0, -870, 0, 0},
                             {'B', 1, -900, 0, 30},
                             {'C', 0, -900, 0, 30},
                             {'D', 0, -970, 100, 0}}) {
        SCOPED_TRACE(test.calcode);
        run("UPDATE c_order SET calcode = ?, sep_scm = ? WHERE order_no = ?",
            {test.calcode, test.sep_scm, bill.key});
        // The copy is not const because looking up an account with [] can insert it, which is how
        // accounts without a posting read as 0.
        Balances found = balances();
        EXPECT_EQ(found["Asha"], 957);
        EXPECT_EQ(found["VAT Rate"], -87);
        EXPECT_EQ(found["VAT Sales"], test.sales);
        EXPECT_EQ(found["DISCOUNT ALLOWED"], test.discount);
        EXPECT_EQ(found["SCHEME ALLOWED"], test.scheme);
    }
}

TEST_F(SalePostings, VatOnTheRetailPriceStaysWithTheSaleUnlessKeptApart) {
    add_vat_rate(10, 'M');
    books.sale(asha, "2025-04-10").line("Zinc", 1, 100, Vat{10}).set_line("pr_vat_on", 'M').save();

    EXPECT_EQ(balances(), (Balances{{"Asha", 110}, {"VAT Sales", -110}}));
    // The party owes 110 either way. The setting only decides whether the 10 is split off from the
    // sale account.
    run("UPDATE ac_dbf SET sl_sep_vat = 'Y'");
    EXPECT_EQ(balances(), (Balances{{"Asha", 110}, {"VAT Sales", -100}, {"VAT Rate", -10}}));
}

TEST_F(SalePostings, CstComesOutOfTheSaleAndBackWithAKeptReturn) {
    add_vat_rate(0);
    // This marks every slab as meant for parties outside the state, which the bill below needs
    // because it is made out of the state.
    run("UPDATE tax_slab SET sout_state = 'Y'");
    books.sale(asha, "2025-04-10")
        .out_of_state()
        .line("Zinc", 10, 102, Vat{0})
        .set_line("cst_amt", "20")
        .line("Zinc", 1, 102, Vat{0})
        .set_line("cst_amt", "2")
        .returned()
        .save();

    // CST lies within the rate of 102, so the party owes 1,020 - 102 with nothing on top. The sale
    // account gets 1,000 - 100 and CST gets 20 - 2.
    EXPECT_EQ(balances(), (Balances{{"Asha", 918}, {"VAT Sales", -900}, {"CST", -18}}));
}

TEST_F(SalePostings, CessComesBackWithAKeptReturn) {
    books.sale(asha, "2025-04-10")
        .line("Zinc", 10, 100)
        .set_line("oth_chr_am", "120")
        .line("Zinc", 1, 100)
        .set_line("oth_chr_am", "12")
        .returned()
        .save();

    // Cess is added on top of the goods, unlike CST: 1,000 + 120 less the returned 100 + 12.
    EXPECT_EQ(balances(), (Balances{{"Asha", 1008}, {"SALES GST 0%", -900}, {"CESS", -108}}));
}

TEST_F(SalePostings, CancelledReturnsInsideBillsAreLeftOut) {
    books.sale(asha, "2025-04-10").line("Zinc", 10, 100).line("Zinc", 1, 100).returned().save();
    books.purchase(veda, "2025-04-10")
        .line("Zinc", 5, 100)
        .line("Zinc", 1, 100)
        .returned()
        .set("invval", 500)
        .save();
    // There is no WHERE clause, so the returns inside both the sale and the purchase bill are
    // cancelled. Each bill then stands at its full goods value.
    run("UPDATE return1 SET status = 'X'");

    EXPECT_EQ(balances(),
              (Balances{{"Asha", 1000}, {"SALES GST 0%", -1000}, {"Veda", -500}, {"PURCHASE GST 0%", 500}}));
}

TEST_F(SalePostings, ItemWiseChargeIsCessOrItsHeadsOrPartOfTheSale) {
    books.sale(asha, "2025-04-10")
        .line("Zinc", 10, 100)
        .set_line("oth_chr_am", "12")
        .set_line("ad_chr_per_u", "0.5")
        .save();
    // The charge per unit, 0.50 on 10, goes to its own account, whose ledger lists it.
    EXPECT_EQ(balances(),
              (Balances{{"Asha", 1017}, {"SALES GST 0%", -1000}, {"CESS", -12}, {"ADDITIONAL CHARGES", -5}}));

    // With an item-wise charge marked as affecting the taxable value, the 12 leaves CESS and joins
    // the sale. The Packing account named here receives nothing, and the charge per unit keeps its
    // own account.
    books.insert(
        "oth_charge",
        {{"ent_type", "SLE"}, {"itemwise", 'Y'}, {"eff_vat", 'Y'}, {"ledcode", books.expense("Packing")}});
    EXPECT_EQ(balances(), (Balances{{"Asha", 1017}, {"SALES GST 0%", -1012}, {"ADDITIONAL CHARGES", -5}}));
}

TEST_F(SalePostings, SpecialSaleTypesHaveAccountsOfTheirOwn) {
    const int repair = books.item("Repair", {{"grp_prod", 'N'}, {"under", books.expense("Repairs")}});
    books.sale(asha, "2025-04-10").set("sale_type", 'S').line(repair, 1, 1).save();
    books.sale(asha, "2025-04-10").set("sale_type", 'F').line("Zinc", 1, 20).save();
    // A bill of type 'C' credits the till with 300 instead of a sale account.
    books.sale(asha, "2025-04-10").set("sale_type", 'C').line("Zinc", 1, 300).save();
    // Types 'I' and 'P' and the cancelled bill post nothing. Their 4,000 is far larger than the
    // other amounts, so one that slipped through would stand out. Asha owes 1 + 20 + 300.
    books.sale(asha, "2025-04-10").set("sale_type", 'I').line("Zinc", 1, 4000).save();
    books.sale(asha, "2025-04-10").set("sale_type", 'P').line("Zinc", 1, 4000).save();
    books.cancel(books.sale(asha, "2025-04-10").line("Zinc", 1, 4000).tcs(4).charge(veda, 9).save());

    EXPECT_EQ(balances(),
              (Balances{{"Asha", 321}, {"Repairs", -1}, {"TRANSFER SALES", -20}, {"CASH A/C", -300}}));
}

TEST_F(SalePostings, NegativeBillsTakeCashOutOfTheTill) {
    books.sale(-1, "2025-04-10").retail().line("Zinc", -1, 50).in_cash().save();
    books.sale(0, "2025-04-10").line("Zinc", -1, 30).in_cash().save();
    books.sale(asha, "2025-04-10").line("Zinc", -1, 20).save();

    // The till pays out 50 and 30; the party's bill passes through it and is credited to the party.
    const TrialBalance trb = trial_balance();
    // Negative amounts stay on the side where a positive bill would put them. The debit is -50 -
    // 30 - 20 and the credit is the unpaid -20 passing through, so the balance is -80.
    EXPECT_EQ(totals_of(*trb.account(cash)), (Totals{0, 0, -100, -20, -100, -20}));
    EXPECT_EQ(balances_of(trb), (Balances{{"CASH A/C", -80}, {"Asha", -20}, {"SALES GST 0%", 100}}));
}

TEST_F(SalePostings, BillsCanBeValuedForOnePartyPeriodOrTerms) {
    const int early =
        books.sale(asha, "2025-04-10").line("Zinc", 1, 100, Gst{18}).line("Iron", 1, 50, Gst{18}).save().key;
    const int paid =
        books.sale(asha, "2025-05-10").line("Zinc", 1, 100).in_cash().set("bill_no", "A/B/123").save().key;
    const int other = books.sale(veda, "2025-05-11").line("Zinc", 1, 100).save().key;
    const auto keys = [&](const SaleFilter& filter) {
        std::vector<int> found;
        for (const SaleBill& bill : chk_sale4(company.year(), filter))
            found.push_back(bill.order_no);
        return found;
    };
    // Without date_filter the earlier bills of the party come along too, since they make up its
    // opening balance.
    EXPECT_EQ(keys({.period = may, .party = asha}), (std::vector{early, paid}));
    // date_filter leaves out bills before the period, so April's bill disappears while both May
    // bills remain.
    EXPECT_EQ(keys({.period = may, .date_filter = true}), (std::vector{paid, other}));
    EXPECT_EQ(keys({.period = may, .only = SaleTerms::Cash}), (std::vector{paid}));

    const auto bills = chk_sale4(company.year(Side::B), {may});
    // Both lines of the April bill are taxed at 18%, so they merge into one row. ASSERT stops the
    // test here if they do not, before rows[0] is read.
    ASSERT_EQ(bills[0].rows.size(), 1U);
    // 9% of 150. The bill lies before May, so its tax is held in pvat_amt and vat_amt stays 0.
    EXPECT_EQ(bills[0].rows[0].pvat_amt, 13.50_d);
    EXPECT_EQ(bills[0].rows[0].vat_amt, 0);
    EXPECT_EQ(bills[0].s_no, 177);
    // From the bill number A/B/123 the value is the last part and the series name the first.
    EXPECT_EQ(bills[1].bill_val(), 123);
    EXPECT_EQ(bills[1].ser_name(), "A");
}

TEST_F(SalePostings, VatSlabIsChosenByBasisInvoiceAndPlace) {
    // Rates of 5% in the order of their keys: two for goods sold as if out of the state, of which only the
    // second has a sale account; one within the state without a VAT account of its own; one for parties
    // outside the state.
    const auto slab = [&](char out_state, char sout_state, const QString& sale, const QString& tax) {
        books.insert("tax_slab", {{"tax_per", 5},
                                  {"tax_on", 'R'},
                                  {"out_state", out_state},
                                  {"sout_state", sout_state},
                                  {"sale_ac", sale.isEmpty() ? 0 : books.expense(sale)},
                                  {"tax_ac", tax.isEmpty() ? 0 : books.expense(tax)}});
    };
    // The slabs must be inserted in this order, because where several fit, the order of their keys
    // decides which is found first.
    slab('Y', 'N', "", "VAT Out");
    slab('Y', 'N', "Sales Out", "VAT Out 2");
    slab('N', 'N', "Sales In", "");
    slab('N', 'Y', "Sales To Outside", "VAT To Outside");
    const auto bill = books.sale(asha, "2025-04-10").line("Zinc", 1, 100, Vat{5}).save();
    run("UPDATE c_order1 SET vat_amt = 5, cst_amt = '' WHERE order_no = ?", {bill.key});

    struct Case {
        char pr_vat_on, inv_type, out_state;
        Balances expected;
        std::vector<MissingAccount> missing;
    };
    // In the first case the two accounts come from different slabs: the sale account from the
    // second, as the first has none, and the VAT account from the first. In the second case no
    // sale account is found, so the 100 is reported as missing rather than posted. In the last
    // case the slab has no VAT account and the tax falls back to the general VAT account.
    const Case cases[] = {
        {'O', 'T', 'N', {{"Asha", 105}, {"Sales Out", -100}, {"VAT Out", -5}}, {}},
        {'R', 'N', 'N', {{"Asha", 105}, {"VAT Out", -5}}, {{705, "SaleN 5.00% R  Outstate "}}},
        {'R', 'T', 'Y', {{"Asha", 105}, {"Sales To Outside", -100}, {"VAT To Outside", -5}}, {}},
        {'R', 'T', 'N', {{"Asha", 105}, {"Sales In", -100}, {"VAT", -5}}, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE((std::string{test.pr_vat_on, test.inv_type, test.out_state}));
        // The same bill is relabelled for each case, so the amounts stay equal and only the choice
        // of slab can differ.
        run("UPDATE c_order1 SET pr_vat_on = ? WHERE order_no = ?", {test.pr_vat_on, bill.key});
        run("UPDATE c_order SET inv_type = ?, out_state = ? WHERE order_no = ?",
            {test.inv_type, test.out_state, bill.key});
        const TrialBalance trb = trial_balance();
        EXPECT_EQ(balances_of(trb), test.expected);
        // The list must be empty in the other three cases, which shows that falling back to the
        // general VAT account does not count as a missing account.
        EXPECT_EQ(trb.notfoundac(), test.missing);
    }
}

TEST_F(SalePostings, SchemeOfAnInvoiceAtRetailPricesStaysInTheSaleUnlessTheCompanyPostsIt) {
    // Ten at 100 under code B, 10% off inside the value, a scheme of 30 and VAT of 100 on the retail price:
    // the party owes 1,000 + 100 - 100 - 30.
    add_vat_rate(10, 'M');
    const auto bill =
        books.sale(asha, "2025-04-10").line("Zinc", 10, 100, Vat{10}).discount(10).scheme(30).save();
    run("UPDATE c_order SET inv_type = 'M' WHERE order_no = ?", {bill.key});
    run("UPDATE c_order1 SET vat_on = 'M', pr_vat_on = 'M', prd_amt = '1000', disc_per_amt = '100', disc_amt = 0, "
        "vat_amt = 100 WHERE order_no = ?",
        {bill.key});

    // The 970 in the sale account is 1,000 - 100 - 30 with the VAT of 100 left inside.
    EXPECT_EQ(balances(), (Balances{{"Asha", 970}, {"VAT Sales", -970}}));
    run("UPDATE ac_dbf SET mrp_sale_scm_eff = 'Y'");
    EXPECT_EQ(balances(), (Balances{{"Asha", 970}, {"VAT Sales", -1000}, {"SCHEME ALLOWED", 30}}));
    // The scheme setting is put back first so that the VAT setting is tested alone. The sale then
    // drops to 870 and the scheme stays within it.
    run("UPDATE ac_dbf SET mrp_sale_scm_eff = 'N', sl_sep_vat = 'Y'");
    EXPECT_EQ(balances(), (Balances{{"Asha", 970}, {"VAT Sales", -870}, {"VAT Rate", -100}}));
}

TEST_F(SalePostings, BillOnCreditAgainstCashIsOwedWithItsTcsLessWhatWasPaidBackByCard) {
    // 100.30 and TCS of 0.30 round to 101, which the party owes: the till paid out 100.70 and 0.30 is TCS.
    // The party paid 50 of it back by card.
    books.sale(asha, "2025-04-10")
        .set("sale_type", 'C')
        .line("Zinc", 1, 100.30_d)
        .tcs(0.30_d)
        .card(books.card("Card"), 50)
        .rounded()
        .save();
    // No sale account and no round-off account appear. The 0.40 of rounding is part of what the
    // till paid: 101 - 0.30 = 100.70.
    EXPECT_EQ(balances(),
              (Balances{{"Asha", 51}, {"CASH A/C", -100.70_d}, {"Card", 50}, {"TCS PAYABLE", -0.30_d}}));
}

TEST_F(SalePostings, TillThatBuysForCashIsPostedOnlyOnRequest) {
    const int till = books.account("Second Till", "14");
    books.sale(till, "2025-04-10").line("Zinc", 1, 100).in_cash().save();

    EXPECT_EQ(balances(), (Balances{{"CASH A/C", 100}, {"SALES GST 0%", -100}}));
    run("UPDATE ask_field SET cash_sale_in_ledger = 'Y'");
    // The money moves from the till to the buying account, instead of passing through and leaving
    // zero as it does for an ordinary party.
    EXPECT_EQ(balances(), (Balances{{"Second Till", 100}, {"SALES GST 0%", -100}}));
}

TEST_F(SalePostings, CountersBillsBeforeThePeriodOpenTheTillCardsAndRoundOff) {
    const int bank = books.bank("Bank");
    books.sale(-1, "2025-04-10")
        .retail()
        .line("Zinc", 1, 1000.40_d)
        .card(books.card("Linked", bank), 300)
        .in_cash()
        .rounded()
        .save();
    books.sale(-1, "2025-05-10").retail().line("Zinc", 1, 10).in_cash().save();

    const TrialBalance trb = trial_balance(may);
    // 1,000.40 is rounded to 1,000, of which 300 went by card to the linked bank. The remaining
    // 700 opens the till, and May adds 10.
    EXPECT_EQ(totals_of(*trb.account(cash)), (Totals{700, 0, 10, 0, 710, 0}));
    EXPECT_EQ(totals_of(*trb.account(bank)), (Totals{300, 0, 0, 0, 300, 0}));
    EXPECT_EQ(totals_of(*trb.account(books.control_account("sl_rnd_ac"))),
              (Totals{0.40_d, 0, 0, 0, 0.40_d, 0}));
    const int sales =
        company.db().value<int>("SELECT scgst_sl FROM tax_slab WHERE is_gst = 'Y' AND tax_per = 0");
    // The sale account is credited with the unrounded 1,000.40. The 0.40 is balanced by the
    // opening debit of round off.
    EXPECT_EQ(totals_of(*trb.account(sales)), (Totals{0, 1000.40_d, 0, 10, 0, 1010.40_d}));
}

TEST_F(SalePostings, KeptReturnIsValuedByTheCalculationCodeOfItsOwnLine) {
    // Under code A the bill's 10% goes to the discount account; the returned line is under code B, so its
    // 10% stays inside its value: 1,000 - 90 to the sale account, 100 to discounts.
    add_vat_rate(10);
    const auto bill = books.sale(asha, "2025-04-10")
                          .calcode('A')
                          .line("Zinc", 10, 100, Vat{10})
                          .discount(10)
                          .line("Zinc", 1, 100, Vat{10})
                          .discount(10)
                          .returned()
                          .save();
    run("UPDATE c_order1 SET prd_amt = '1000', disc_per_amt = '100', disc_amt = 0, vat_amt = 90 WHERE order_no = ?",
        {bill.key});
    // Under the bill's own code A the return would give back 100 of sale and 10 of discount,
    // leaving -900 and 90 instead of -910 and 100.
    run("UPDATE return2 SET calcode = 'B', prd_amt = '100', disc_per_amt = '10', disc_amt = 0, vat_amt = 9 "
        "WHERE return_no = ?",
        {bill.kept_return});

    EXPECT_EQ(balances(),
              (Balances{{"Asha", 891}, {"VAT Sales", -910}, {"VAT Rate", -81}, {"DISCOUNT ALLOWED", 100}}));
}

TEST_F(SalePostings, KeptReturnWorthLessThanNothingGivesBackItsNegativeTaxWithItsSign) {
    // The returned line is 100 less a scheme of 80 and 30 off, -10, with SGST and CGST of -0.90 each: it
    // gives back -11.80, so Asha owes 1,180 + 11.80; the sale account takes 1,000 + 10 and each tax 90 +
    // 0.90.
    const auto bill = books.sale(asha, "2025-04-10")
                          .line("Zinc", 10, 100, Gst{18})
                          .line("Zinc", 1, 100, Gst{18})
                          .returned()
                          .save();
    run("UPDATE return2 SET calcode = 'D', prd_amt = '100', scm_amt = '80', disc_amt = '30', disc_per_amt = 0, "
        "vat_amt = '-0.90', cst_amt = '-0.90', igst_amt = 0 WHERE return_no = ?",
        {bill.kept_return});

    // Dropping the sign of the return would take 11.80 off the party's debt and leave 1,168.20.
    EXPECT_EQ(balances(), (Balances{{"Asha", 1191.80_d},
                                    {"SALES GST 18%", -1010},
                                    {"OUTPUT SGST 9%", -90.90_d},
                                    {"OUTPUT CGST 9%", -90.90_d}}));
}

TEST_F(SalePostings, StoredSharesAreBroughtToThePaisaOneByOne) {
    // 100.004 less 10.005 is 100.00 less 10.01, not 89.999 rounded; the taxes are rounded each alone.
    const auto bill = books.sale(asha, "2025-04-10").line("Zinc", 1, 100, Gst{18}).discount(10).save();
    run("UPDATE c_order1 SET prd_amt = '100.004', disc_per_amt = '10.005', disc_amt = 0, vat_amt = 8.1049, "
        "cst_amt = '8.105' WHERE order_no = ?",
        {bill.key});

    // 89.99 + 8.10 + 8.11 = 106.20. Rounding the goods after the subtraction would give 90.00, and
    // the party would owe a paisa more.
    EXPECT_EQ(balances(), (Balances{{"Asha", 106.20_d},
                                    {"SALES GST 18%", -89.99_d},
                                    {"OUTPUT SGST 9%", -8.10_d},
                                    {"OUTPUT CGST 9%", -8.11_d}}));
}

TEST_F(SalePostings, CstOfCashBillsIsNotPostedButThatOfTheCounterIs) {
    add_vat_rate(0);
    run("UPDATE tax_slab SET sout_state = 'Y'");
    // The bill is returned unsaved, so each caller can still add its own terms before saving.
    const auto bill = [&](int party) {
        return books.sale(party, "2025-04-10")
            .out_of_state()
            .line("Zinc", 1, 102, Vat{0})
            .set_line("cst_amt", "2");
    };
    // The account must be read before the next statement clears it, so that it can be put back at
    // the end.
    const int cst = books.control_account("cst_ac");
    run("UPDATE ac_dbf SET cst_ac = 0");
    bill(0).in_cash().save();
    // With no CST account set, the list of missing accounts shows whether a posting was attempted.
    // It stays empty for the cash bill of party 0, and the counter's bill below adds an entry.
    EXPECT_EQ(trial_balance().notfoundac(), std::vector<MissingAccount>{});

    bill(-1).retail().in_cash().save();
    EXPECT_EQ(trial_balance().notfoundac(), (std::vector<MissingAccount>{{4, "CST A/c"}}));
    run("UPDATE ac_dbf SET cst_ac = ?", {cst});
    // Each bill gives 102 to the till and 100 to the sale account, but only the counter's 2
    // reaches CST.
    EXPECT_EQ(balances(), (Balances{{"CASH A/C", 204}, {"VAT Sales", -200}, {"CST", -2}}));
}

TEST_F(SalePostings, ExtraTaxableAmountCountsOnTheBillButNotOnItsKeptReturn) {
    const auto bill = books.sale(asha, "2025-04-10")
                          .line("Zinc", 10, 100)
                          .set_line("vat_eff", "10")
                          .line("Zinc", 1, 100)
                          .set_line("vat_eff", "5")
                          .returned()
                          .save();
    run("UPDATE c_order1 SET prd_amt = '1000' WHERE order_no = ?", {bill.key});
    run("UPDATE return2 SET prd_amt = '100' WHERE return_no = ?", {bill.kept_return});

    // The bill counts 1,000 + 10 and the return takes back a plain 100. If the return's 5 counted
    // as well, the result would be 905.
    EXPECT_EQ(balances(), (Balances{{"Asha", 910}, {"SALES GST 0%", -910}}));
}

} // namespace
} // namespace posting
