/*
 * Checks the words that head a bill, first the plain title tables and then the cash or credit
 * words put after a title. Those words go either into the title or into a label of their own,
 * depending on whether the format prints such a label. Payments are handed in as a function, so
 * that a test can see whether they were asked for.
 */
#include "billprint/format_rows.h"
#include "billprint/values/titles.h"

#include <gtest/gtest.h>

namespace billprint {
namespace {

// Letters not given stay blank, which leaves the titles and the cash or credit question undecided.
rows::COrder sale(char inv_type, char sale_type = ' ', char cs_cr = ' ') {
    rows::COrder header;
    header.inv_type = inv_type;
    header.sale_type = sale_type;
    header.cs_cr = cs_cr;
    return header;
}

TEST(Titles, SaleTitleByInvoiceTypeThenSaleType) {
    EXPECT_EQ(sale_title(sale('F'), true), "BILL OF SUPPLY");
    EXPECT_EQ(sale_title(sale('F'), false), "TAX-FREE INVOICE");
    // The invoice type goes first: with T the sale type P has no say, and with a blank type it
    // gives the title.
    EXPECT_EQ(sale_title(sale('T', 'P'), true), "TAX INVOICE");
    EXPECT_EQ(sale_title(sale(' ', 'P'), true), "REPLACEMENT NOTE");
    EXPECT_EQ(sale_title(sale('N'), true), "M.R.P. INVOICE");
    EXPECT_EQ(sale_title(sale('X'), true), "");
}

TEST(Titles, OtherKindsByTheirOwnTable) {
    const TitleTerms plain;
    TitleTerms broken;
    broken.breakage = true;
    broken.brk_exp_name = " EXPIRY ";
    EXPECT_EQ(kind_title(Kind::Purchase, 'H', plain), "CHALLAN");
    EXPECT_EQ(kind_title(Kind::Purchase, 'Z', plain), "");
    EXPECT_EQ(kind_title(Kind::Breakage, ' ', plain), "Purchase Return");
    EXPECT_EQ(kind_title(Kind::Return, ' ', plain), "SALES RETURN");
    // The breakage name is trimmed before RETURN is put after it. An empty name still leaves the
    // blank between them, as the next line shows.
    EXPECT_EQ(kind_title(Kind::Return, ' ', broken), "EXPIRY RETURN");
    EXPECT_EQ(kind_title(Kind::Breakage, ' ', TitleTerms{false, true, "", false}), " RETURN");
    EXPECT_EQ(kind_title(Kind::Quotation, ' ', plain), "");
    EXPECT_EQ(kind_title(Kind::DuesSlip, ' ', plain), "DUES SLIP");
    // A sale gets no value here, which differs from the empty title of an unknown purchase letter;
    // its title comes from sale_title.
    EXPECT_FALSE(kind_title(Kind::Sale, ' ', plain));
}

TEST(Titles, CashOrCreditWordsAndLabel) {
    PrintContext context;
    TitleTerms terms{true, false, "", true};
    int asked = 0;
    const auto payments = [&] {
        ++asked;
        return Decimal(600);
    };
    rows::COrder credit = sale('T', ' ', 'C');
    put_sale_title(context, credit, 1, terms, payments);
    // Called twice on one context: the second call builds the title anew and does not add the
    // words again.
    put_sale_title(context, credit, 2, terms, payments);
    EXPECT_EQ(context.header.document.minv_name, "TAX INVOICE (Credit Memo)");
    EXPECT_EQ(context.header.document.minv_nm_wo_cscr, "TAX INVOICE");
    EXPECT_EQ(context.header.document.mcs_cr_memo, "");

    // The walk-in party's sale says cash in its title, but its label follows its own letter.
    format::Row label;
    // Once the format prints this field, the words move to the label and the title stays without
    // them.
    label.fld_name = "mcs_cr_memo";
    label.print_it = 'Y';
    context.form = format::Format("F", {label});
    rows::COrder walk_in = sale('X', ' ', 'C');
    walk_in.ledcode = -1;
    put_sale_title(context, walk_in, 1, terms, payments);
    EXPECT_EQ(context.header.document.minv_name, "");
    EXPECT_EQ(context.header.document.mcs_cr_memo, "Credit Memo");
    // With the label gone the words return to the title. Type X has no title of its own, so they
    // stand alone after their leading blank.
    context.form = format::Format();
    put_sale_title(context, walk_in, 1, terms, payments);
    EXPECT_EQ(context.header.document.minv_name, " (Cash Memo)");
    // The letter or the walk-in party settled every case, so the payments were not asked for.
    EXPECT_EQ(asked, 0);
}

// No letter is set, so the sums decide. 400 + 600 meets the total of 1000 exactly and is cash,
// while 999 and 1100 both give credit. When the cash alone equals the total, the further 5 does
// not change the answer.
TEST(Titles, LabelOfAnOpenSaleByItsPayments) {
    rows::COrder open = sale('T');
    open.cash = 400;
    open.total = 1000;
    EXPECT_EQ(memo_label(open, [] { return Decimal(600); }), "Cash Memo");
    EXPECT_EQ(memo_label(open, [] { return Decimal(599); }), "Credit Memo");
    EXPECT_EQ(memo_label(open, [] { return Decimal(700); }), "Credit Memo");
    open.cash = 1000;
    EXPECT_EQ(memo_label(open, [] { return Decimal(5); }), "Cash Memo");
}

} // namespace
} // namespace billprint
