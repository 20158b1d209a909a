/*
 * Checks how column_step turns one field of an item's line into text: cut, padded, aligned,
 * blanked or replaced by a word. Most tests go through the fixture's print, which builds a Format
 * from one field row and optional settings, lets build_item_columns lay out dfld_array, runs
 * column_step on the first column and returns the text in mfld. The sale row, the item and the
 * context keep their values between prints, so later expectations in a test often rest on values
 * set earlier. Besides the text, the tests read yes_data, which a column sets when what it shows
 * counts as data for the line.
 */
#include "billprint/engine/column_step.h"
#include "billprint/engine/context.h"
#include "billprint/format_rows.h"

#include <gmock/gmock.h>

namespace billprint {
namespace {

using fixtures::RowBuilder;
using fixtures::setting;

// Mode 1 always prints the picture's decimals, mode 0 drops them when the value is whole, and mode
// 3 drops trailing zeros: 12.5 gives 12.500, 12.500 and 12.5. The result keeps the picture's
// width. When centring leaves an odd blank it goes to the right, as in "1234 ", and a picture
// without decimals rounds, so 2.6 shows 3.
TEST(NumericArrange, DecimalsByTheFormatsWayAndAlignment) {
    struct Case {
        const char* picture;
        const char* value;
        char align;
        int mode;
        const char* shown;
    } const cases[] = {
        {"999.999", "12.5", 'R', 1, " 12.500"}, {"999.999", "12.5", 'R', 0, " 12.500"},
        {"999.999", "12.5", 'R', 3, "   12.5"}, {"999.999", "12", 'R', 1, " 12.000"},
        {"999.999", "12", 'R', 0, "     12"},   {"999.999", "12", 'L', 3, "12     "},
        {"99999", "123", 'C', 0, " 123 "},      {"99999", "1234", 'C', 0, "1234 "},
        {"999", "2.6", 'R', 1, "  3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(numeric_arrange(c.picture, Decimal(c.value), c.align, c.mode), c.shown)
            << c.picture << " " << c.value;
}

struct Columns : ::testing::Test {
    PrintContext context;
    rows::Product1 item;
    rows::COrder1 sale;
    Document bill;

    /// The lines print on a retail sale bill from here on.
    void on_a_retail_bill() {
        // The context holds just a pointer to the document, so the bill has to be a fixture member
        // that outlives this call. A test that wants the ordinary rules back sets context.document
        // to null again.
        SaleDocument retail;
        retail.header.sale_type = 'R';
        bill.rows = retail;
        context.document = &bill;
    }

    QString print(format::Row row, std::vector<format::Row> settings = {}) {
        context.frame.is_preview = true;
        // The tested row goes in last but is read back as the first column. Where the settings
        // include another column, that one needs a higher place, as RATE_SCM has with 2 against 1.
        settings.push_back(row);
        context.form = format::Format("F", settings);
        build_item_columns(context);
        // Column state is cleared so that mfld holds this column alone. The flags in context.table
        // are left as they are, which is why tests reset is_case by hand.
        context.column = {};
        column_step(context, context.columns.dfld_array.front(),
                    {.row = &sale, .item = &item, .hsn_code = "30049099"});
        return context.column.mfld.text();
    }
};

TEST_F(Columns, TextsAreCutOrPaddedAfterTheirLabels) {
    item.packsize = "10 TAB";
    // From the left: the opening bar, one blank, the label, "10 TAB" cut to 4 characters, two
    // blanks and the closing bar. The label is not counted in the column's width.
    EXPECT_EQ(print(RowBuilder('M', "PACKSIZE", 1).column(4).separators('|', '|').blanks(1, 2).text("P:")),
              "| P:10 T  |");
    EXPECT_TRUE(context.column.yes_data);
    // The code is the first four digits of 30049099. A width of 0 does not cut it away.
    EXPECT_EQ(print(RowBuilder('M', "HSN_4_CODE", 1).column(0)), "3004 ");
    // An unknown field still prints its separators, but nothing for its 6 places.
    EXPECT_EQ(print(RowBuilder('M', "NO_SUCH", 1).column(6).separators(':', ';')), ":;");
}

TEST_F(Columns, RatesOfGstLoseTheirDecimalsWhenWhole) {
    sale.gst = 18;
    // A whole rate drops the picture's decimals but stays right-aligned in its 5 places, and SGST
    // shows half of GST. A rate of 0 leaves blanks and does not count as data.
    EXPECT_EQ(print(RowBuilder('M', "GST", 1).column(5).picture("99.99")), "   18");
    EXPECT_EQ(print(RowBuilder('M', "SGST", 1).column(5).picture("99.99")), "    9");
    sale.gst = Decimal("2.5");
    EXPECT_EQ(print(RowBuilder('M', "GST", 1).column(5).picture("99.99")), " 2.50");
    sale.gst = 0;
    EXPECT_EQ(print(RowBuilder('M', "GST", 1).column(5).picture("99.99")), "     ");
    EXPECT_FALSE(context.column.yes_data);

    // An order's line has its rate too.
    rows::Order2 order;
    order.gst = 12;
    context.frame.mprog = Kind::Order;
    context.column = {};
    // Uses the GST column laid out by the last print; just the kind of document and the row passed
    // in have changed.
    column_step(context, context.columns.dfld_array.front(), {.row = &order, .item = &item});
    EXPECT_EQ(context.column.mfld.text(), "   12");
}

TEST_F(Columns, ALongNameEndsInAHyphenAndCarriesItsRest) {
    item.item_name = "PARACETAMOL SYRUP";
    EXPECT_EQ(print(RowBuilder('M', "ITEM_NAME", 1).column(10)), "PARACETAMO");
    // The hyphen takes the tenth place, so nine letters print and the rest, from the tenth letter
    // on, waits in xtext1.
    EXPECT_EQ(print(RowBuilder('M', "ITEM_NAME", 1).column(10), {setting("ITEM_IN_2ND_LN", "1")}),
              "PARACETAM-");
    EXPECT_EQ(context.column.xtext1, "OL SYRUP");
    item.item_name = "ABCDEFGHIJK";
    print(RowBuilder('M', "ITEM_NAME", 1).column(10), {setting("ITEM_IN_2ND_LN", "1")});
    // One letter too many carries two over, because the hyphen pushes the tenth letter out as
    // well. A name of exactly ten letters needs no hyphen and carries nothing.
    EXPECT_EQ(context.column.xtext1, "JK");
    item.item_name = "ABCDEFGHIJ";
    EXPECT_EQ(print(RowBuilder('M', "ITEM_NAME", 1).column(10), {setting("ITEM_IN_2ND_LN", "1")}),
              "ABCDEFGHIJ");
    EXPECT_EQ(context.column.xtext1, "");
}

TEST_F(Columns, TaxedFreeGoodsMarkTheNameOnEveryKindOfLine) {
    item.item_name = "ZINC";
    context.copy.mtof_symbl = "#";
    sale.free = "2";
    sale.tax_o_free = 'Y';
    // The symbol stands after the column's 5 places. With tax_o_free at 'N' a blank takes that
    // place, so the columns after the name keep their position.
    EXPECT_EQ(print(RowBuilder('M', "ITEM_NAME", 1).column(5)), "ZINC #");
    sale.tax_o_free = 'N';
    EXPECT_EQ(print(RowBuilder('M', "ITEM_NAME", 1).column(5)), "ZINC  ");

    rows::Purch1 purchase;
    purchase.free = "1";
    purchase.tax_o_free = 'Y';
    context.frame.mprog = Kind::Purchase;
    context.column = {};
    column_step(context, context.columns.dfld_array.front(), {.row = &purchase, .item = &item});
    EXPECT_EQ(context.column.mfld.text(), "ZINC #");
}

TEST_F(Columns, StripsAndLooseUnitsOnlyWithAPicture) {
    sale.case_qnt = 2;
    sale.quantity = Decimal("7.5");
    // Without a picture the column vanishes altogether, width included. With one, a count of zero
    // still fills its 4 places with blanks.
    EXPECT_EQ(print(RowBuilder('M', "STRIP", 1).column(4)), "");
    EXPECT_EQ(print(RowBuilder('M', "STRIP", 1).column(4).picture("9999")), "   2");
    EXPECT_EQ(
        print(RowBuilder('M', "LOOSE", 1).column(6).picture("999.99"), {setting("QNT_W_DEC_ZERO", "3")}),
        "   7.5");
    sale.case_qnt = 0;
    EXPECT_EQ(print(RowBuilder('M', "STRIP", 1).column(4).picture("9999")), "    ");
}

TEST_F(Columns, AmountsPrintThroughTheirPicturesAndNetRatesNeverLoseADigit) {
    context.item.mprd_amt = Decimal("123.4");
    EXPECT_EQ(print(RowBuilder('M', "PRD_AMT", 1).column(7)), " 123.40");
    context.item.mprd_amt = 0;
    // A zero amount keeps its place as blanks and does not mark the line as having data.
    EXPECT_EQ(print(RowBuilder('M', "PRD_AMT", 1).column(7)), "       ");
    EXPECT_FALSE(context.column.yes_data);
    struct Case {
        const char* picture;
        int width;
        const char* rate;
        const char* shown;
    } const cases[] = {
        {"", 5, "123.45", "*****"}, {"", 5, "23.45", "23.45"},    {"", 6, "-3.45", " -3.45"},
        {"", 5, "-23.45", "*****"}, {"999.99", 6, "0", "  0.00"}, {"99999.9", 7, "12.34", "   12.3"},
    };
    for (const auto& c : cases) {
        context.line.prop_net_rate = Decimal(c.rate);
        EXPECT_EQ(print(RowBuilder('M', "NET_RATE", 1).column(c.width).picture(c.picture)), c.shown)
            << c.rate << " in " << c.width;
    }
    // The line's extra charge takes its picture as it stands, commas and all.
    context.item.mext_charge = Decimal("1234.5");
    EXPECT_EQ(print(RowBuilder('M', "OTH_CHARGE", 1).column(8).picture("9,999.99")), "1,234.50");
}

TEST_F(Columns, NetDiscountsAndDiscountAmountsByTheFormatsSettings) {
    context.item.mnet_disc = 0;
    // The column is one place wider than its picture to leave room for a sign, and NET fills the
    // same 6 places as -10.00. A net discount of 0 still counts as data.
    EXPECT_EQ(print(RowBuilder('M', "NET_DISC", 1).column(5).picture("99.99")), "NET   ");
    EXPECT_TRUE(context.column.yes_data);
    context.item.mnet_disc = -10;
    EXPECT_EQ(print(RowBuilder('M', "NET_DISC", 1).column(5).picture("99.99")), "-10.00");

    // The four amounts differ, so the 7 shown without settings can only be mdisc1_amt.
    sale.disc_amt = 2;
    context.item.mscm_amt = 3;
    context.item.mdisc_amt = 5;
    context.item.mdisc1_amt = 7;
    const auto discount = RowBuilder('M', "DISC_AMT", 1).column(6).picture("999.99");
    EXPECT_EQ(print(discount), "  7.00");
    EXPECT_EQ(print(discount, {setting("DISC_SCM_COL", "1"), setting("MDISC_PER_AMT", "1")}), " 10.00");
}

TEST_F(Columns, TaxSymbolsAndChargesOnlyWhereTheyApply) {
    sale.ic = Decimal("13.5");
    EXPECT_EQ(print(RowBuilder('M', "TAX_SYMBOL", 1).column(1)), "*");
    sale.ic = 5;
    EXPECT_EQ(print(RowBuilder('M', "TAX_SYMBOL", 1).column(1)), " ");
    EXPECT_FALSE(context.column.yes_data);
    sale.oth_chr_am = "12.5";
    EXPECT_EQ(print(RowBuilder('M', "OTH_CHR_AMT", 1).column(6).picture("999.99")), " 12.50");
    // The same sale row is passed again; changing the kind of document is enough to empty the
    // column, its width included.
    context.frame.mprog = Kind::Purchase;
    EXPECT_EQ(print(RowBuilder('M', "OTH_CHR_AMT", 1).column(6).picture("999.99")), "");
}

TEST_F(Columns, DiscountsAsWordsOrSignedNumbers) {
    const auto reversed = RowBuilder('M', "REV_DISC", 1).column(5).picture("99.99");
    sale.discount = Decimal("12.5");
    // The 12.5 prints with a minus while ic is 0 and with a blank in the sign's place once ic is
    // 5. A discount of 0 becomes NET in the same 6 places.
    EXPECT_EQ(print(reversed), "-12.50");
    sale.ic = 5;
    EXPECT_EQ(print(reversed), " 12.50");
    sale.discount = 0;
    EXPECT_EQ(print(reversed), " NET  ");

    sale.discount = 5;
    EXPECT_EQ(print(RowBuilder('M', "DISC_MIN_TAX", 1).column(5).picture("99.99")), "   Net");
    sale.discount = 2;
    // 2 against 5 leaves 3, and the plus here marks a discount smaller than ic. Equal values give
    // the word Net instead of a zero.
    EXPECT_EQ(print(RowBuilder('M', "DISC_MIN_TAX", 1).column(4).picture("9.99")), "+3.00");
    EXPECT_TRUE(context.column.xtext.isEmpty());
    EXPECT_TRUE(context.column.yes_data);
}

TEST_F(Columns, TheDiscountColumnSaysNetWhereTheFormatAsks) {
    const auto discount = RowBuilder('M', "DISCOUNT", 1).column(7);
    // A discount of 0 has three forms: blanks by default, 0.00 when the row's print_zero is 'Y',
    // and NET when mnet_0_disc_tax is set.
    EXPECT_EQ(print(discount), "       ");
    EXPECT_FALSE(context.column.yes_data);
    auto zeros = discount;
    zeros.row.print_zero = 'Y';
    EXPECT_EQ(print(zeros), "   0.00");
    EXPECT_TRUE(context.column.yes_data) << "a zero that prints marks the line";
    context.table.mnet_0_disc_tax = 1;
    EXPECT_EQ(print(discount), "    NET");
    sale.discount = Decimal("7.5");
    EXPECT_EQ(print(discount), "   7.50");
    sale.s_rec_no = 3;
    // The adjustment is found by the row's s_rec_no and, while mwith_adj is on, replaces the
    // line's own 7.5.
    context.table.adjustments[3] = Decimal("2.5");
    context.frame.mwith_adj = 1;
    EXPECT_EQ(print(discount), "   2.50");
    context.frame.mwith_adj = 0;
    sale.disc_amt = 30;
    // With this flag the amount of 30 is shown in place of the percentage of 7.5.
    context.table.mdiscamt_discper = 1;
    EXPECT_EQ(print(discount), "  30.00");

    // mnet_0_disc_tax is still 1 here, and a purchase line without a discount says NET as well.
    rows::Purch1 purchase;
    context.form = format::Format("F", {RowBuilder('M', "DISCOUNT", 1).column(7)});
    build_item_columns(context);
    context.column = {};
    column_step(context, context.columns.dfld_array.front(), {.row = &purchase, .item = &item});
    EXPECT_EQ(context.column.mfld.text(), "    NET");
}

TEST_F(Columns, DealRatesAndMrpMargins) {
    sale.sale_price = 110;
    sale.quantity = 11;
    sale.free = "10";
    sale.deal = "1";
    // 110 / 11 x 10 / (10 + 1)
    EXPECT_EQ(print(RowBuilder('M', "DEAL_RATE", 1).column(5).picture("99.99")), " 9.09");
    sale.deal.clear();
    EXPECT_EQ(print(RowBuilder('M', "DEAL_RATE", 1).column(5).picture("99.99")), "     ");

    sale.sale_price = 100;
    sale.quantity = 10;
    sale.mrp = 12;
    // The rate is 100 / 10 = 10, and an MRP of 12 lies 2 above it, which is 20% of the rate, not
    // of the MRP. The figure prints but does not mark the line as having data.
    context.line.mtot_qnt = 10;
    EXPECT_EQ(print(RowBuilder('M', "SPR_MRP_DF", 1).column(5).picture("99.99")), "20.00");
    EXPECT_FALSE(context.column.yes_data);
    sale.mrp = 0;
    EXPECT_EQ(print(RowBuilder('M', "SPR_MRP_DF", 1).column(5)), "     ");
}

TEST_F(Columns, QuantitiesByTheFormatsWayWithDecimalsAndCases) {
    const auto quantity = RowBuilder('M', "QUANTITY", 1).column(7).picture("999.999");
    sale.quantity = Decimal("2.5");
    context.table.mqnt_w_dec_zero = 3;
    EXPECT_EQ(print(quantity), "    2.5");
    sale.quantity = 2;
    EXPECT_EQ(print(quantity), "      2");
    context.table.mqnt_w_dec_zero = 1;
    sale.quantity = Decimal("2.5");
    EXPECT_EQ(print(quantity), "  2.500");
    sale.quantity = 0;
    // A quantity of 0 prints as a bare 0, without the decimals that this mode gives other values,
    // and does not count as data.
    EXPECT_EQ(print(quantity), "      0");
    EXPECT_FALSE(context.column.yes_data);

    // 24 is two full cases of 12, so 2 is shown and is_case is set for the unit column. 25 does
    // not divide evenly and stays in units, and a case size of 1 converts nothing.
    context.table.mqnt_to_case = 1;
    sale.casesize = "12";
    sale.quantity = 24;
    EXPECT_EQ(print(RowBuilder('M', "QUANTITY", 1).column(3).picture("999")), "  2");
    EXPECT_TRUE(context.table.is_case);
    context.table.is_case = false;
    sale.quantity = 25;
    EXPECT_EQ(print(RowBuilder('M', "QUANTITY", 1).column(3).picture("999")), " 25");
    EXPECT_FALSE(context.table.is_case);
    sale.casesize = "1";
    sale.quantity = 24;
    EXPECT_EQ(print(RowBuilder('M', "QUANTITY", 1).column(3).picture("999")), " 24");

    struct Case {
        char unit;
        int cases, quantity;
        // With a blank unit the 3 cases of 10 come from case_qnt; with 'C' the quantity itself
        // counts cases, giving 30 again. With 'P' it is already in the lower unit.
        const char* shown;
    } const lower[] = {{' ', 3, 0, " 30"}, {'C', 0, 3, " 30"}, {'P', 0, 7, "  7"}};
    context.table.mqnt_to_case = 0;
    sale.casesize = "10";
    for (const auto& c : lower) {
        sale.qnt_unit = c.unit;
        sale.case_qnt = c.cases;
        sale.quantity = c.quantity;
        EXPECT_EQ(print(RowBuilder('M', "QNT_IN_LWR_UNIT", 1).column(3).picture("999")), c.shown) << c.unit;
    }
}

/// On a retail bill a whole box is its box size in loose units, and one unit where the item has no box size:
/// 1 box and 5 loose units of 10 are 15 units, at 300 ÷ 15 = 20 the pack; of no size 6 units at 156 ÷ 6 = 26
/// (the bill showed 5 at 31.20).
TEST_F(Columns, AWholeBoxOfNoSizeIsOneLooseUnitOnARetailBill) {
    on_a_retail_bill();
    context.frame.mprog = Kind::Sale;
    struct Case {
        int box;
        const char* stored;
        const char* units;
        const char* rate;
    } const cases[] = {{10, "300", " 15", " 20.00"}, {0, "156", "  6", " 26.00"}};
    for (const Case& c : cases) {
        sale.case_qnt = 1;
        sale.quantity = 5;
        sale.boxsize = c.box;
        sale.sale_price = Decimal(c.stored);
        // Both quantity columns and the rate must use the same count of units, so that quantity
        // times rate gives back the stored amount: 15 x 20 = 300 and 6 x 26 = 156.
        EXPECT_EQ(print(RowBuilder('M', "QUANTITY", 1).column(3).picture("999")), c.units) << c.box;
        EXPECT_EQ(print(RowBuilder('M', "QNT_IN_LWR_UNIT", 1).column(3).picture("999")), c.units) << c.box;
        EXPECT_EQ(print(RowBuilder('M', "SALE_PRICE", 1).column(6).picture("999.99")), c.rate) << c.box;
    }
}

TEST_F(Columns, QuantitiesWithTheirFreeGoodsAndDeals) {
    const auto together = RowBuilder('M', "QNT_FREE_DEAL", 1).column(15);
    sale.quantity = 10;
    sale.free = "2";
    sale.deal = "10";
    context.table.mdeal_seperator = "(";
    // With a deal, the free goods and the deal stand in brackets after the quantity, opened by the
    // format's separator.
    EXPECT_EQ(print(together), "10  (2+10)     ");
    sale.deal.clear();
    // Without a deal the free quantity comes from context.item, not from sale.free, which stays at
    // 2 while the next print shows .5. A fraction loses its leading zero.
    context.item.mfree_qnt = 2;
    EXPECT_EQ(print(together), "10+2           ");
    context.item.mfree_qnt = Decimal("0.5");
    EXPECT_EQ(print(together), "10+.5          ");
    sale.quantity = Decimal("2.5");
    context.table.qnt_deci = 2;
    context.table.mqnt_w_dec_zero = 1;
    EXPECT_EQ(print(RowBuilder('M', "QNT_FREE", 1).column(8)), "2.5+.5  ");

    context.item.mfree_qnt = 0;
    // Free goods of 0 print a 0 and count as data, whereas a QUANTITY of 0 prints but does not.
    EXPECT_EQ(print(RowBuilder('M', "FREE_QNT", 1).column(2).picture("99")), " 0");
    EXPECT_TRUE(context.column.yes_data);
}

TEST_F(Columns, RatesInTheirSeveralForms) {
    on_a_retail_bill();
    sale.case_qnt = 2;
    sale.boxsize = 10;
    sale.quantity = 5;
    sale.sale_price = 250;
    // 250 for 2 x 10 + 5 loose units
    EXPECT_EQ(print(RowBuilder('M', "SALE_PRICE", 1).column(6).picture("999.99")), " 10.00");
    // Takes the line off the retail bill, so the rates below no longer divide by loose units.
    context.document = nullptr;

    sale.case_qnt = 0;
    sale.quantity = 1;
    sale.sale_price = 118;
    sale.gst = 18;
    // 118 / 1.18 = 100. The result is also kept in context.line, where the next check finds it.
    EXPECT_EQ(print(RowBuilder('M', "RATEDIVTAX", 1).column(6).picture("999.99")), "100.00");
    EXPECT_EQ(context.line.ratedivtax, Decimal(100));

    sale.sale_price = 100;
    sale.discount = 10;
    EXPECT_EQ(print(RowBuilder('M', "RATEMINUSDIS", 1).column(8)), " 90.00  ");

    sale.gst = 0;
    sale.ic = 5;
    sale.discount = 12;
    const auto less_tax = RowBuilder('M', "DISCMINTAX", 1).column(6).picture("99.99");
    // 12 less 5 is 7, and here the plus marks a discount larger than ic, the reverse of
    // DISC_MIN_TAX. Equal values leave blanks, not a word.
    EXPECT_EQ(print(less_tax), "+7.00 ");
    sale.discount = 5;
    EXPECT_EQ(print(less_tax), "      ");

    sale.mrp = 100;
    context.line.prop_net_rate = 80;
    // The gap of 20 is taken as a share of the MRP: 20 / 100 is 20%, where a share of the net rate
    // would be 25%.
    EXPECT_EQ(print(RowBuilder('M', "MRP_NRT_DFPER", 1).column(7)), "  20.00");

    rows::Purch1 purchase;
    purchase.wh_sl_rate = Decimal("45.5");
    context.form = format::Format("F", {RowBuilder('M', "RATEPLUSTAX", 1).column(8)});
    build_item_columns(context);
    context.column = {};
    column_step(context, context.columns.dfld_array.front(), {.row = &purchase, .item = &item});
    EXPECT_EQ(context.column.mfld.text(), " 45.50  ");
}

TEST_F(Columns, UnitsNameTheUnitThatTheQuantityWasShownIn) {
    context.table.unit_names = {{1, "TAB"}, {2, "BOX"}, {3, "CARTON"}};
    item.unit_code1 = 1;
    item.unit_code2 = 2;
    item.unit_code3 = 3;
    context.table.mqnt_to_case = 1;
    sale.casesize = "12";
    // Runs both columns as one line would, because QNT_UNIT depends on is_case, which QUANTITY
    // sets before it. The column state is cleared once, so mfld gathers both texts, and is_case is
    // reset or the 24 would leave its BOX to the 25.
    const auto line = [&] {
        context.frame.is_preview = true;
        context.form = format::Format("F", {RowBuilder('M', "QUANTITY", 1).column(3).picture("999"),
                                            RowBuilder('M', "QNT_UNIT", 2).column(4)});
        build_item_columns(context);
        context.column = {};
        context.table.is_case = false;
        for (const auto& column : context.columns.dfld_array)
            column_step(context, column, {.row = &sale, .item = &item});
        return context.column.mfld.text();
    };
    sale.quantity = 24;
    EXPECT_EQ(line(), "  2BOX ");
    sale.quantity = 25;
    EXPECT_EQ(line(), " 25TAB ");

    // The third unit's name is cut to 4 places and does not count as data.
    EXPECT_EQ(print(RowBuilder('M', "3RD_UNIT", 1).column(4)), "CART");
    EXPECT_FALSE(context.column.yes_data);
    sale.free = "2";
    EXPECT_EQ(print(RowBuilder('M', "FREE_UNIT", 1).column(4)), "TAB ");
    sale.deal = "10";
    // The free goods have a unit of their own just while there is no deal.
    EXPECT_EQ(print(RowBuilder('M', "FREE_UNIT", 1).column(4)), "    ");
    EXPECT_TRUE(context.column.xtext.isEmpty());
    sale.quantity = 0;
    EXPECT_EQ(print(RowBuilder('M', "LOWER_UNIT", 1).column(4)), "    ");
    EXPECT_EQ(print(RowBuilder('M', "RATE_UNIT", 1).column(4)), "    ");
    // The character before keeps its place as a blank while there is no unit to show.
    EXPECT_EQ(print(RowBuilder('M', "RATE_UNIT", 1).column(4).separators('/')), "     ");
    sale.quantity = 2;
    sale.sale_price = 20;
    // A rate per 'C' names the second unit, BOX, although the quantity of 2 is not shown in cases
    // here.
    sale.rate_of = 'C';
    EXPECT_EQ(print(RowBuilder('M', "RATE_UNIT", 1).column(4)), "BOX ");
    EXPECT_EQ(print(RowBuilder('M', "RATE_UNIT", 1).column(4).separators('/')), "/BOX ");
}

TEST_F(Columns, SchemesByPercentageAmountOrRate) {
    sale.s_rec_no = 4;
    const auto percent = RowBuilder('M', "DISC_SCM", 1).column(7).picture("9999.99");
    // Schemes are looked up by the pair of 'S' and the row's s_rec_no, so the 4 must match in both
    // places.
    context.table.schemes[{'S', 4}] = {.per = 10};
    EXPECT_EQ(print(percent), " 10.00%");
    context.table.schemes[{'S', 4}] = {.on_amt = 5};
    // An amount prints with Rs before it and overruns the column's 7 places. When the format also
    // has a RATE_SCM column, this one stays blank.
    EXPECT_EQ(print(percent), "Rs   5.00");
    EXPECT_EQ(print(percent, {RowBuilder('M', "RATE_SCM", 2).column(6)}), "       ");
    context.table.schemes[{'S', 4}] = {.amount = 3};
    EXPECT_EQ(print(RowBuilder('M', "RATE_SCM", 1).column(6)), "  3.00");
    context.table.schemes.clear();
    EXPECT_EQ(print(percent), "       ");
    EXPECT_FALSE(context.column.yes_data);
}

TEST_F(Columns, UnderFreeAlignmentTheQuantityEndsInTheSignOfItsFreeGoods) {
    const auto quantity =
        RowBuilder('M', "QUANTITY", 1).column(3).picture("999").separators(' ', '|').blanks(0, 1);
    const auto aligned = setting("QNT_FREE_ALIGN", "1");
    sale.quantity = 10;
    sale.free = "2";
    // The sign takes the place of the blank after the number, and the closing bar gives way to a
    // blank, so the text keeps the 5 places of " 10 |". A plus stands for free goods alone, a
    // slash for free goods with a deal.
    EXPECT_EQ(print(quantity, {aligned}), " 10+ ");
    sale.deal = "10";
    EXPECT_EQ(print(quantity, {aligned}), " 10/ ");
    EXPECT_EQ(context.column.xtext, " 10/ ");
    EXPECT_EQ(print(quantity), " 10 |");
    sale.quantity = 0;
    // A quantity of 0 gets neither sign nor closing, although free goods and a deal are still set.
    EXPECT_EQ(print(quantity, {aligned}), "  0");
}

TEST_F(Columns, UnderFreeAlignmentFreeGoodsOpenWithTheirSign) {
    const auto freedeal = RowBuilder('M', "FREEDEAL", 1).column(2).separators('|').blanks(1, 0);
    const auto aligned = setting("QNT_FREE_ALIGN", "1");
    struct Case {
        // The sign replaces the opening bar, and with no free goods a blank does. Only the opening
        // is compared, since the free goods' own text follows it.
        const char *free, *deal, *opening;
    } const cases[] = {{"2", "", "+ "}, {"2", "1", "/ "}, {"", "", " "}};
    for (const auto& c : cases) {
        sale.free = c.free;
        sale.deal = c.deal;
        EXPECT_TRUE(print(freedeal, {aligned}).startsWith(c.opening)) << c.free << "+" << c.deal;
    }
    sale.free = "2";
    EXPECT_TRUE(print(freedeal).startsWith("| ")); // an ordinary opening without free alignment

    const auto free_qnt =
        RowBuilder('M', "FREE_QNT", 1).column(3).picture("999").separators('+').blanks(1, 0);
    context.item.mfree_qnt = 2;
    EXPECT_TRUE(print(free_qnt, {aligned}).startsWith("+ "));
    context.item.mfree_qnt = 0;
    // With nothing free, the column's own plus is blanked too, or it would stand before an empty
    // place.
    EXPECT_TRUE(print(free_qnt, {aligned}).startsWith("  "));
}

TEST_F(Columns, TheBasicRateTakesOffTheTaxThatTheRateCarries) {
    const auto basic = RowBuilder('M', "BAS_RATE", 1).column(6).picture("999.99");
    sale.s_rec_no = 8;
    sale.quantity = 10;
    sale.sale_price = 1050;
    sale.ic = 5;
    EXPECT_EQ(print(basic), "105.00");
    sale.tax_in_rt = 'Y';
    context.item.mvat_amt = 50;
    // 105 less the tax of a unit, 50 / 10
    EXPECT_EQ(print(basic), "100.00");
    sale.tax_in_rt = ' ';
    // An entry for the line in vat_effects takes off the same 5 as the 'Y' in tax_in_rt did.
    context.table.vat_effects.insert({'S', 8});
    EXPECT_EQ(print(basic), "100.00");
    context.table.vat_effects.clear();
    context.frame.mgst_bill = true;
    sale.tax_in_rt = 'Y';
    sale.sale_price = 1180;
    sale.gst = 18;
    // On a GST bill the tax comes off by rate: 1180 / 10 = 118, and 118 / 1.18 = 100. The mvat_amt
    // of 50 is still set, and using it would give 113.
    EXPECT_EQ(print(basic), "100.00");
}

TEST_F(Columns, TheFirstLineRecordsEachRuleOnceOnDrawnPages) {
    context.run.mdos_wind = OutputKind::Pages;
    context.ors.emplace(platform::PageFormat{});
    auto ruled = RowBuilder('M', "PACKSIZE", 1).column(4);
    ruled.row.line_bef = ruled.row.line_after = 'Y';
    ruled.row.gwid = 40;
    context.form = format::Format("F", {ruled});
    build_item_columns(context);
    context.copy.msno = 1;
    // The item's line, then a continuation pass for its further serial numbers, then the table's next line.
    for (const auto& [line, first_run] : {std::pair(1, true), std::pair(1, false), std::pair(2, true)}) {
        context.copy.msno = line;
        context.column = {};
        context.column.org_rec = first_run;
        column_step(context, context.columns.dfld_array.front(), {.row = &sale, .item = &item});
    }
    // Of the three passes, the one with msno 1 and org_rec true records the rules; otherwise each
    // position would be listed again for every line. The rule after the column lies at its drawn
    // width of 40 plus 2.
    EXPECT_THAT(context.copy.mvline_bef, ::testing::ElementsAre(0));
    EXPECT_THAT(context.copy.mvline_aft, ::testing::ElementsAre(42));
}

} // namespace
} // namespace billprint
