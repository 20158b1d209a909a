// A trial balance of part of the year: every document before the period stands in the openings, every one to
// its end in the closings, so that each column balances and a period opens where the one before it closed.

#include "posting/posted_books.h"

namespace posting {
namespace {

class Periods : public PostedBooks {
protected:
    const Period april{day("2025-04-01"), day("2025-04-30")};
    const Period rest_of_year{day("2025-05-01"), day("2026-03-31")};

    /// The columns that do not balance, by name.
    static std::vector<std::string> unbalanced_columns(const TrialBalance& trb) {
        const TrialRow sum = trb.totals();
        std::vector<std::string> found;
        for (const auto& [name, dr, cr] : {std::tuple("opening", sum.op_dr, sum.op_cr),
                                           {"period", sum.dr_amt, sum.cr_amt},
                                           {"closing", sum.final_dr, sum.final_cr}})
            if (dr != cr)
                found.push_back(std::string(name) + " Dr " + dr.std_text() + " Cr " + cr.std_text());
        return found;
    }

    /// The accounts whose opening in a later period differs from their closing in the one before it.
    static std::vector<std::string> broken_chain(const TrialBalance& before, const TrialBalance& after) {
        std::vector<std::string> found;
        for (const TrialRow& row : before.rows()) {
            const TrialRow* next = after.account(row.ledcode);
            if (row.gr_ledger == RowKind::Ledger && next &&
                row.final_dr - row.final_cr != next->op_dr - next->op_cr)
                found.push_back(row.ledname.toStdString());
        }
        return found;
    }

    /// Opening debit less opening credit, by account name.
    static Balances openings_of(const TrialBalance& trb) {
        Balances openings;
        for (const TrialRow& row : trb.rows())
            if (row.gr_ledger == RowKind::Ledger && row.op_dr != row.op_cr)
                openings[row.ledname.toStdString()] = row.op_dr - row.op_cr;
        return openings;
    }

    /// Holds a period that starts later in the year to what its days and the days before them hold.
    void expect_periods_agree(const Balances& opening_of_may) {
        const TrialBalance before = trial_balance(april);
        const TrialBalance after = trial_balance(rest_of_year);
        EXPECT_EQ(unbalanced_columns(before), std::vector<std::string>{});
        EXPECT_EQ(unbalanced_columns(after), std::vector<std::string>{});
        EXPECT_EQ(broken_chain(before, after), std::vector<std::string>{});
        EXPECT_EQ(openings_of(after), opening_of_may);
        EXPECT_EQ(balances_of(after), balances());
    }
};

TEST_F(Periods, ASaleBeforeThePeriodOpensEveryAccountItPosts) {
    // 1,000 with 60 and 60 of tax, 40 of freight and 1.10 of TCS come to 1,161.10, rounded to 1,161.
    const int freight = books.expense("Freight");
    books.sale(asha, "2025-04-10")
        .line("Zinc", 10, 100, Gst{12})
        .charge(freight, 40)
        .tcs(1.10_d)
        .rounded()
        .save();
    books.sale(asha, "2025-05-10").line("Zinc", 1, 100, Gst{12}).save();

    expect_periods_agree({{"Asha", 1161},
                          {"SALES GST 12%", -1000},
                          {"OUTPUT SGST 6%", -60},
                          {"OUTPUT CGST 6%", -60},
                          {"Freight", -40},
                          {"TCS PAYABLE", -1.10_d},
                          {"ROUND OFF", 0.10_d}});
    const TrialBalance may_only = trial_balance(may);
    EXPECT_EQ(totals_of(*may_only.account(books.control_account("sl_rnd_ac"))),
              (Totals{0.10_d, 0, 0, 0, 0.10_d, 0}));
    const int sales =
        company.db().value<int>("SELECT scgst_sl FROM tax_slab WHERE is_gst = 'Y' AND tax_per = 12");
    EXPECT_EQ(totals_of(*may_only.account(sales)), (Totals{0, 1000, 0, 100, 0, 1100}));
}

TEST_F(Periods, SchemesDiscountsServicesTransfersAndCstBeforeThePeriodOpenTheirAccounts) {
    add_vat_rate(10);
    books.insert("tax_slab", {{"tax_per", 0},
                              {"tax_on", 'R'},
                              {"sout_state", 'Y'},
                              {"sale_ac", books.expense("Outstate Sales")},
                              {"tax_ac", books.expense("Outstate VAT")}});
    const int repair = books.item("Repair", {{"grp_prod", 'N'}, {"under", books.expense("Repairs")}});
    // Under code A nothing comes off before the tax: 1,000 less 100 and 30, with 100 of VAT, is 970, and the
    // discount and the scheme go to their accounts.
    books.sale(asha, "2025-04-10").calcode('A').line("Zinc", 10, 100, Vat{10}).discount(10).scheme(30).save();
    books.sale(asha, "2025-04-10").set("sale_type", 'S').line(repair, 1, 1).save();
    books.sale(asha, "2025-04-10").set("sale_type", 'F').line("Zinc", 1, 20).save();
    books.sale(asha, "2025-04-10")
        .out_of_state()
        .line("Zinc", 1, 102, Vat{0})
        .set_line("cst_amt", "2")
        .save();

    expect_periods_agree({{"Asha", 1093},
                          {"VAT Sales", -1000},
                          {"VAT Rate", -100},
                          {"DISCOUNT ALLOWED", 100},
                          {"SCHEME ALLOWED", 30},
                          {"Repairs", -1},
                          {"TRANSFER SALES", -20},
                          {"Outstate Sales", -100},
                          {"CST", -2}});
}

TEST_F(Periods, AReturnToASupplierIsPostedOnTheDayOfItsCreditNote) {
    // Entered on 20/04, credited on 10/05: April never had it, so May cannot open with it.
    books.purchase_return(veda, "2025-04-20").line("Zinc", 1, 521).set("cn_date", day("2025-05-10")).save();

    const TrialBalance may_only = trial_balance(may);
    EXPECT_EQ(totals_of(*may_only.account(veda)), (Totals{0, 0, 521, 0, 521, 0}));
    expect_periods_agree({});
}

TEST_F(Periods, ACancelledPurchasePostsNoneOfItsCharges) {
    const int freight = books.expense("Freight");
    books.purchase(veda, "2025-04-10").line("Zinc", 1, 100).charge(freight, 15).save();
    books.cancel(books.purchase(veda, "2025-04-12").line("Zinc", 1, 100).charge(freight, 45).save());
    books.cancel(books.purchase(veda, "2025-05-12")
                     .line("Zinc", 1, 100)
                     .charge(freight, 75, {}, {{"not_ef_vl", 'Y'}})
                     .save());

    EXPECT_EQ(balances()["Freight"], 15);
    EXPECT_EQ(balances().count("CASH A/C"), 0U);
    expect_periods_agree({{"Veda", -115}, {"PURCHASE GST 0%", 100}, {"Freight", 15}});
}

TEST_F(Periods, TheTillTakesTheWholeOfABillWithoutAPartyTcsAndAll) {
    // 560 with 0.56 of TCS at the counter, and 224 with 0.22 on a cash bill: 784.78 comes into the till.
    books.sale(-1, "2025-04-10").retail().line("Zinc", 1, 560).tcs(0.56_d).in_cash().save();
    books.sale(0, "2025-04-11").line("Zinc", 1, 224).tcs(0.22_d).in_cash().save();

    const Balances year{{"CASH A/C", 784.78_d}, {"SALES GST 0%", -784}, {"TCS PAYABLE", -0.78_d}};
    EXPECT_EQ(balances(), year);
    expect_periods_agree(year);
}

TEST_F(Periods, APartysBillBelowNothingPassesThroughTheTillWithTheCashPaidOnIt) {
    // 10 sold and 21 kept back on the bill: Asha is owed 11, which passes through the till and out again, and
    // the 30 that she paid on it besides comes into the till.
    books.sale(asha, "2025-04-10").line("Zinc", 1, 10).line("Zinc", 1, 21).returned().cash(30).save();

    const Balances year{{"Asha", -41}, {"CASH A/C", 30}, {"SALES GST 0%", 11}};
    EXPECT_EQ(balances(), year);
    expect_periods_agree(year);
}

TEST_F(Periods, EveryBillThatChargesTcsCreditsItToItsAccount) {
    const int repair = books.item("Repair", {{"grp_prod", 'N'}, {"under", books.expense("Repairs")}});
    books.sale(asha, "2025-04-10").set("sale_type", 'S').line(repair, 1, 1).tcs(1).save();
    books.sale(asha, "2025-04-10").set("sale_type", 'F').line("Zinc", 1, 20).tcs(2).save();
    books.sale(asha, "2025-04-10").set("sale_type", 'I').line("Zinc", 1, 4000).tcs(4).save();
    books.sale(asha, "2025-04-10").set("sale_type", 'C').line("Zinc", 1, 300).tcs(0.30_d).save();

    // The service, the transfer and the cash lent charge Asha 1, 2 and 0.30 of TCS; a stock issue owes
    // nothing.
    const Balances year{{"Asha", 324.30_d},
                        {"Repairs", -1},
                        {"TRANSFER SALES", -20},
                        {"CASH A/C", -300},
                        {"TCS PAYABLE", -3.30_d}};
    EXPECT_EQ(balances(), year);
    expect_periods_agree(year);
}

TEST_F(Periods, ABillOfReturnedGoodsBeforeThePeriodOpensWhereItsDaysCloseIt) {
    // 112 of goods less 224 returned on the bill: Asha is owed 112. On a cash bill 56 less 112 returned, the
    // till pays the 56 back.
    books.sale(asha, "2025-04-10")
        .line("Zinc", 1, 100, Gst{12})
        .line("Zinc", 2, 100, Gst{12})
        .returned()
        .save();
    books.sale(asha, "2025-04-12")
        .line("Zinc", 1, 50, Gst{12})
        .line("Zinc", 1, 100, Gst{12})
        .returned()
        .in_cash()
        .save();

    const Balances year{{"Asha", -112},
                        {"CASH A/C", -56},
                        {"SALES GST 12%", 150},
                        {"OUTPUT SGST 6%", 9},
                        {"OUTPUT CGST 6%", 9}};
    EXPECT_EQ(balances(), year);
    expect_periods_agree(year);
}

} // namespace
} // namespace posting
