/*
 * Checks the figures and texts that PrintedValues works out for a document and leaves in a
 * PrintContext: totals, rounding, taxes by rate, dues, titles and unit columns. Most tests do by
 * hand what the item lines would have done, filling the running amounts and the lists by rate, and
 * then call final_values with the document and the number of the pass. The context is shared by
 * the calls and keeps its sums between them, so tests reset the parts that must start afresh. The
 * last tests run a purchase line through the table driver and look up the printable names.
 */
#include "billprint/engine/columns.h"
#include "billprint/engine/item_table.h"
#include "billprint/engine/loaders.h"
#include "billprint/engine/names.h"
#include "billprint/engine_fixture.h"
#include "billprint/values/printed_values.h"

#include <gtest/gtest.h>

namespace billprint {
namespace {

struct PrintedValuesTest : fixtures::EngineTest {
    int asha = books.customer("Asha Medicals");
    // One object serves the whole test, so what it remembers from one pass or copy is there for
    // the next.
    PrintedValues printed{year, prompter};
    PrintContext context;
};

TEST_F(PrintedValuesTest, TotalsOfEachPassWithTheDocumentsCharges) {
    const auto sale = books.sale(asha, "2025-04-10").line("Zinc", 2, "100.00").set("rounded", "Y").save();
    const int freight = books.expense("Freight Outward");
    // The charge's printed name comes from this row; together with the "+" of the entry below it
    // gives the text "Add Freight".
    books.insert("oth_charge", {{"ledcode", freight}, {"ent_type", "SLE"}, {"print_name", "Freight"}});
    books.insert("oth_info", {{"src_rec_no", sale.key},
                              {"src_type", "S"},
                              {"ent_type", "+"},
                              {"data_code", freight},
                              {"amount", Decimal("30.40")}});
    const Document document = load_document(year, Kind::Sale, sale.key);
    context.frame.mno_of_loop = 1;

    int statements = 0;
    // Set after the document is loaded, so that only statements made by final_values are counted.
    company.db().before_statement = [&](std::string_view) { ++statements; };
    for (int pass = 1; pass <= 2; ++pass) {
        // The sums are filled again for each pass, as final_values expects them from the item
        // lines: 2 × 100.00 under a single rate of 0.
        context.amounts.gprd_amt = 200;
        context.rates.dtax = {0};
        context.rates.damt = {{200, 0}};
        context.rates.dfamt = {200};
        printed.final_values(context, document, pass);
        EXPECT_EQ(context.amounts.goth_charge, Decimal("30.40"));
        // 200 and the freight of 30.40 make 230.40. The sale is rounded, so 230 is printed and
        // -0.40 is the rounding.
        EXPECT_EQ(context.amounts.gnet_amt, Decimal("230.40"));
        EXPECT_EQ(context.amounts.mamt_a_rnd, 230);
        EXPECT_EQ(context.settlement.mrnd_amt, Decimal("-0.40"));
        ASSERT_EQ(context.rates.doth_chr.size(), 1u);
        EXPECT_EQ(context.rates.doth_chr[0].first, "Add Freight");
        // The lists by rate are read side by side by index, so the MRP list must be as long as the
        // list of rates.
        EXPECT_EQ(context.rates.dmrp_val.size(), context.rates.dtax.size());
    }
    EXPECT_EQ(statements, 3); // the heads, the document's charges and its card payments, once
    EXPECT_EQ(context.together.two_doc_tot, "Amount #2 :230.00");

    // A later copy prints the first one's text.
    context.frame.mno_of_loop = 2;
    printed.final_values(context, document, 2);
    // Still 230 and not 460: a second copy of the same bill is not added to the total of the
    // documents printed together.
    EXPECT_EQ(context.together.two_doc_amt, 230);
}

TEST_F(PrintedValuesTest, ARoundedReturnPrintsItsRoundedAmount) {
    const auto note = books.sale_return(asha, "2025-04-12").line("Zinc", 1, "100.00").rounded().save();
    const Document document = load_document(year, Kind::Return, note.key);
    context.frame.mprog = Kind::Return;
    // Differs from the saved line of 100.00 on purpose: final_values totals the running amounts in
    // the context, not the rows. 100.60 rounds up to 101, so the rounding is 0.40.
    context.amounts.gprd_amt = Decimal("100.60");
    context.rates.dtax = {0};
    context.rates.damt = {{Decimal("100.60"), 0}};
    context.rates.dfamt = {Decimal("100.60")};
    printed.final_values(context, document, 2);
    EXPECT_EQ(context.amounts.mamt_a_rnd, 101);
    EXPECT_EQ(context.settlement.mrnd_amt, Decimal("0.40"));
}

TEST_F(PrintedValuesTest, AJobCardAndItsLabourBillAreRoundedOnlyWhenTheCardIs) {
    for (const char rounded : {'N', 'Y'}) {
        const int card =
            books.insert("jcard", {{"cname", "Ravi"}, {"lab_blno", "L/4"}, {"rounded", rounded}});
        // Both documents are loaded from the same card row; only the kind differs.
        const Document bill = load_document(year, Kind::JobBill, card);
        const Document job_card = load_document(year, Kind::JobCard, card);
        for (const Document* document : {&bill, &job_card}) {
            // A line of 55 with 5 of tax and 10 per cent off: 50 + 5 - 5.50.
            context = PrintContext{};
            context.frame.mprog = document->kind;
            context.amounts.gprd_amt = 50;
            context.amounts.gvat_amt = 5;
            context.amounts.gdisc_amt = Decimal("5.50");
            printed.final_values(context, *document, 2);
            const bool whole = rounded == 'Y';
            // 50 + 5 - 5.50 is 49.50. On a rounded card the half goes up to 50, which leaves 0.50
            // as rounding; otherwise the amount stands and the rounding is zero.
            EXPECT_EQ(context.amounts.mamt_a_rnd, whole ? Decimal(50) : Decimal("49.50")) << rounded;
            EXPECT_EQ(context.settlement.mrnd_amt, whole ? Decimal("0.50") : Decimal()) << rounded;
            EXPECT_EQ(context.settlement.mdues_amt, context.amounts.mamt_a_rnd) << "a job card pays no cash";
        }
    }
}

TEST_F(PrintedValuesTest, EachRateKeepsItsTaxableValueAndBothTaxes) {
    const auto sale = books.sale(asha, "2025-04-10").line("Zinc", 1, "100.00").save();
    const Document document = load_document(year, Kind::Sale, sale.key);
    context.frame.mgst_bill = true;
    // The three lists belong together by position: rate 5 has 100 taxable with 2.50 twice, 105 in
    // all, and rate 12 has 200 with 12 twice, 224 in all. final_values must pass them through
    // without merging the two taxes or changing the order.
    context.rates.dtax = {Decimal(5), Decimal(12)};
    context.rates.damt = {{100, Decimal("2.50"), Decimal("2.50")}, {200, 12, 12}};
    context.rates.dfamt = {105, 224};
    printed.final_values(context, document, 2);
    ASSERT_EQ(context.rates.damt.size(), 2u);
    EXPECT_EQ(context.rates.damt[0].taxable, 100);
    EXPECT_EQ(context.rates.damt[0].first, Decimal("2.50"));
    EXPECT_EQ(context.rates.damt[0].second, Decimal("2.50"));
    EXPECT_EQ(context.rates.damt[1].taxable, 200);
    EXPECT_EQ(context.rates.damt[1].second, 12);
    EXPECT_EQ(context.rates.dfamt[1], 224);
}

TEST_F(PrintedValuesTest, MrpTotalsCountEachLineOnceACopy) {
    const auto sale = books.sale(asha, "2025-04-10").line("Zinc", 10, "50.00", samples::Vat{5}).save();
    // Taxes the line on its MRP of 60 with the tax included. This has to happen before the
    // document is loaded, since the loaded rows are what the calculation reads.
    company.db().exec("UPDATE c_order1 SET vat_on = 'M', mrp = 60, incl_tax = 'Y' WHERE order_no = ?",
                      {sale.key});
    const Document document = load_document(year, Kind::Sale, sale.key);
    const auto& rows = std::get<SaleDocument>(document.rows);
    for (int copy = 1; copy <= 2; ++copy) {
        context.frame.mno_of_loop = copy;
        // Both passes work through the same line, so adding it in each would double the sum to
        // 1,142.86. The second copy has to arrive at the same figure again, neither adding to the
        // first copy's nor staying empty.
        for (int pass = 1; pass <= 2; ++pass) {
            context.line = {};
            printed.cal_sale_prn_value(context, rows, rows.lines[0].row, false);
            printed.final_values(context, document, pass);
        }
        EXPECT_EQ(context.frame.mgenvat_on, Decimal("571.43")) << copy; // 10 × 60 × 100 ÷ 105
        // What is left of the 600 after the taxable 571.43.
        EXPECT_EQ(context.frame.mgen_vat, Decimal("28.57")) << copy;
    }
}

// Asha owes 250 on an earlier bill. A credit bill of 300 prints dues of 550, of which 250 were owed before
// it; a stock issue, a replacement or a cancelled bill of 300 adds nothing to her dues, so the dues before
// it are her 250 (they came to nothing, 250 less 300, when every bill was taken off).
TEST_F(PrintedValuesTest, DuesBeforeABillTakeOffOnlyWhatTheBillAddedToThem) {
    books.sale(asha, "2025-04-05").line("Zinc", 1, "250.00").cash(0).save();
    const struct {
        const char* what;
        const char* sale_type;
        const char* bil_status;
        int dues, before;
    } cases[] = {{"credit bill", "", "", 550, 250},
                 {"stock issue", "I", "", 250, 250},
                 {"replacement", "P", "", 250, 250},
                 {"cancelled bill", "", "X", 250, 250}};
    for (const auto& c : cases) {
        auto bill = books.sale(asha, "2025-04-10").line("Zinc", 3, "100.00").cash(0);
        // Sets the field only where a case gives one; the others keep what the builder puts there.
        if (*c.sale_type)
            bill.set("sale_type", c.sale_type);
        if (*c.bil_status)
            bill.set("bil_status", c.bil_status);
        const auto sale = bill.save();
        const Document document = load_document(year, Kind::Sale, sale.key);
        context = {};
        // Called while the context holds no amounts yet, so the dues of 550 for the credit bill
        // come from the saved bills: 250 and 300.
        printed.back_dues_calc(context, asha, std::nullopt);
        context.amounts.gprd_amt = 300;
        context.rates.dtax = {0};
        context.rates.damt = {{300, 0}};
        context.rates.dfamt = {300};
        printed.final_values(context, document, 2);
        EXPECT_EQ(context.header.document.mbackdues, c.dues) << c.what;
        EXPECT_EQ(context.header.document.mback_bef_dues, c.before) << c.what;
        // Takes the bill out again, so that each case starts from the 250 of the earlier bill.
        // Otherwise the credit bill's 300 would still be owed in the cases after it.
        company.db().exec("DELETE FROM c_order1 WHERE order_no = ?", {sale.key});
        company.db().exec("DELETE FROM c_order WHERE order_no = ?", {sale.key});
    }
}

TEST_F(PrintedValuesTest, TitleLabelAndDuesOfASale) {
    const auto sale =
        books.sale(asha, "2025-04-10").line("Zinc", 10, "100.00").cash("400.00").set("cs_cr", "").save();
    // The card payment: 600 on top of 400 in cash covers the 1,000 of the bill, which is why the
    // title is a cash memo although cs_cr is empty.
    books.insert("pymt_mode", {{"order_no", sale.key}, {"amount", 600}});
    const Document document = load_document(year, Kind::Sale, sale.key);
    const auto& rows = std::get<SaleDocument>(document.rows);
    format::Row label;
    label.fld_name = "MCS_CR_MEMO";
    label.print_it = 'Y';
    context.form = format::Format("F", {label});
    printed.chk_inv_name(context, rows, 1);
    EXPECT_EQ(context.header.document.mcs_cr_memo, "Cash Memo");

    // Paid in full, in cash and by card, the bill leaves nothing due.
    printed.back_dues_calc(context, asha, std::nullopt);
    EXPECT_EQ(context.header.document.mbackdues, 0);
    company.db().exec("UPDATE pymt_mode SET amount = 250 WHERE order_no = ?", {sale.key});
    printed.back_dues_calc(context, asha, std::nullopt);
    EXPECT_EQ(context.header.document.mbackdues, 350); // 1,000 less 400 and 250
    // Cleared so that the 350 below can't be left over from the call before.
    context.header.document.mbackdues = 0;
    // With 0 for the party the dues are those of the one bill named by msorc_val: again 1,000 less
    // 400 and 250.
    context.frame.msorc_val = sale.key;
    printed.back_dues_calc(context, 0, std::nullopt);
    EXPECT_EQ(context.header.document.mbackdues, 350);
}

TEST_F(PrintedValuesTest, CasesAndThirdUnitColumns) {
    ItemColumn cases;
    cases.row.fld_name = "case_qnt";
    cases.row.format_fld = "999.9999";
    ItemColumn third;
    third.row.fld_name = "QNT_IN_3RD_UNIT";
    third.row.format_fld = "99.99";
    context.line.mcase_qnt = Decimal("2.416666666667");
    printed.unit_printing(context, cases);
    // Rounded to the picture's four decimals and set to the right in its eight places.
    EXPECT_EQ(context.column.xtext, "  2.4167");
    EXPECT_TRUE(context.column.yes_data);

    // A fresh column, so that neither the text nor yes_data of the cases carries over.
    context.column = {};
    printed.unit_printing(context, third); // nothing in the third unit: blanks as wide as the picture
    EXPECT_EQ(context.column.xtext, "     ");
    EXPECT_FALSE(context.column.yes_data);

    // The format's choice of decimals for quantities holds for cases too: by default whole cases show no
    // decimals, "Print Zero Always" (1) shows them, "Print No Zero in Decimal" (3) drops trailing zeros.
    cases.row.format_fld = "999.99";
    const struct {
        int mode;
        const char* cases;
        // Each text fills the six places of the picture. Mode 0 shows both decimals or none, so
        // 2.5 is "2.50"; mode 3 cuts just the trailing zero, so 2.5 stays "2.5" and 2.25 keeps
        // both. Mode 2 shows whole cases as mode 0 does.
        const char* shown;
    } modes[] = {{0, "2", "     2"}, {0, "2.5", "  2.50"}, {1, "2", "  2.00"},
                 {2, "2", "     2"}, {3, "2.5", "   2.5"}, {3, "2.25", "  2.25"}};
    for (const auto& mode : modes) {
        context.table.mqnt_w_dec_zero = mode.mode;
        context.line.mcase_qnt = Decimal(mode.cases);
        context.column = {};
        printed.unit_printing(context, cases);
        EXPECT_EQ(context.column.xtext, QString(mode.shown)) << mode.mode << " " << mode.cases;
    }
}

TEST_F(PrintedValuesTest, APurchaseLineCountsItsCasesAsASaleLineDoes) {
    const auto purchase =
        books.purchase(books.supplier("Veda Labs"), "2025-04-02").line("Zinc", 25, 8).save();
    // The case size is stored as text on the purchase line, and must be there before the document
    // is loaded.
    company.db().exec("UPDATE purch1 SET casesize = '10' WHERE pno = ?", {purchase.key});
    const Document document = load_document(year, Kind::Purchase, purchase.key);
    context.form =
        format::Format("F", {fixtures::RowBuilder('M', "CASE_QNT", 1).column(6).picture("999.99")});
    context.run.mdos_wind = OutputKind::TextFile;
    context.frame.mprog = Kind::Purchase;
    // Gets nothing but the context, so the format, the output and the kind of document are set in
    // it first; the driver then prints through the columns built here.
    build_item_columns(context);
    ItemTableDriver driver(year, printed, prompter);
    driver.middle_print(context, document, TablePass::Print, nullptr);
    // 25 packs at 10 a case.
    ASSERT_EQ(context.tprn1.lines().size(), 1u);
    EXPECT_EQ(context.tprn1.lines()[0].line.text(), "  2.50");
    // The table's total of cases grows along with the printed column: one line, so the same 2.50.
    EXPECT_EQ(context.amounts.gsec_unit_tot, Decimal("2.50"));
}

TEST(PrintedNames, EveryValueThatFormatsPrintHasItsName) {
    PrintContext context;
    const char* names[] = {
        "MGEN_VAT",        "MGENVAT_ON",     "MFREE_VAT",        "MFREEVAT_ON",    "MINV_NAME",
        "MINV_NM_WO_CSCR", "MCS_CR_MEMO",    "GAMT_BIFUR",       "MVAT_ON_RS",     "GOTH_CHARGE",
        "SUM_OTH_CHARGE",  "GNET_AMT",       "GNET1_AMT",        "MRND_AMT",       "MAMT_A_RND",
        "MAMT_A_RND2",     "MAMT_A_ADLS",    "GADD_LESS",        "MCASH_PAID",     "MCASH1_PAID",
        "MBACKDUES",       "MBACK_BEF_DUES", "TWO_DOC_TOT",      "MDUES_AMT",      "GSALE_VALUE",
        "mCASE_PC_QNT",    "mCASE_QNT",      "MQNT_IN_3RD_UNIT", "GSEC_UNIT_TOT",  "G3RD_UNIT_TOT",
        "GCASE_PC_QNT_1",  "GCASE_PC_QNT_2", "MNET_RATE_Q",      "RATEPLUSTAX",    "RATEMINDISPLUSTAX",
        "PROP_VAT_ON",     "PROP_NET_RATE",  "AMTWODIS",         "OTH_CHR_PR_AMT", "AD_CHR_P_UNIT"};
    // Goes through the whole list even after a miss, and a failure gives the name, so one run
    // shows all the names that are not known.
    for (const char* name : names)
        EXPECT_TRUE(print_names().knows(QString(name))) << name;
}

} // namespace
} // namespace billprint
