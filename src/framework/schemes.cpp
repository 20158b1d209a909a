// Which columns of the colour tables colour which part of a form.

#include "framework/theme.h"
#include "session/colours.h"
#include "session/session.h"

namespace ui {
namespace {

constexpr QRgb cornsilk = 0xfff8dc;
constexpr QRgb ghost_white = 0xf8f8ff;

// Text colour first, background second. Both are plain ints, so swapped arguments would still
// compile; keep the fore, back order in the calls.
Ink ink(int fore, int back) { return {from_stored(fore), from_stored(back)}; }

// A stored 0 in top or bottom means that no colour was set, and a default takes its place; strip
// has no default and is converted as it stands. So band(0, 0, 0) gives from_stored(0), 0xfff8dc
// and 0xf8f8ff.
BandColours band(int strip, int top, int bottom) {
    const auto or_else = [](int stored, QRgb unset) {
        return stored == 0 ? QColor(unset) : from_stored(stored);
    };
    return {from_stored(strip), or_else(top, cornsilk), or_else(bottom, ghost_white)};
}

// The two base schemes fill every part; each of the others changes the parts for which its page has columns.
Scheme stock_statement(const Colours& colours) {
    // The names bind by position to the members of Colours and differ from page to page: here back
    // and fore are the third and fourth tables, while in other() they are the first and second.
    // Check this line when copying code between the two kinds of page.
    const auto& [entry_back, entry_fore, back, fore] = colours;
    // The band and title are read from the entry tables, the rest from the report tables. The
    // initialisers must keep the declaration order of Scheme. attention_back is not named, so it
    // holds its default unless a page sets it.
    return {.band =
                band(entry_back.rpt_form_top_clr, entry_back.rpt_form_tit_clr1, entry_back.rpt_form_tit_clr2),
            .form = ink(fore.label_stk_stmt, back.frm_stk_stmt),
            .input = ink(fore.input_stk_stmt, back.input_stk_stmt),
            .list = ink(fore.grd_comp_list_stk_stmt, back.grd_comp_list_stk_stmt),
            .list_selected = ink(fore.grd_sel_comp_list_stk_stmt, back.grd_sel_comp_list_stk_stmt),
            .list_heading = ink(fore.lbl_hdr, back.lbl_hdr),
            .grid = ink(fore.grd_stk_stmt, back.grd_1_stk_stmt),
            .grid_selected = ink(fore.grd_sel_stk_stmt, back.grd_sel_stk_stmt),
            .grid_heading = ink(fore.grd_hdr_stk_stmt, back.grd_hdr_stk_stmt),
            .grid_line = from_stored(fore.grd_line_stk_stmt),
            .group_heading = ink(fore.grd_group_hdr_stk_stmt, back.grd_group_hdr_stk_stmt),
            .group_total = ink(fore.grd_group_ftr_stk_stmt, back.grd_group_ftr_stk_stmt),
            .title = from_stored(entry_fore.prog_title)};
}

// Base of the entry, attention and voucher pages. It begins as a full stock_statement() scheme and
// overwrites what the entry tables cover; list_heading, group_heading, group_total and title stay
// as the stock statement set them.
Scheme other(const Colours& colours) {
    const auto& [back, fore, report_back, report_fore] = colours;
    Scheme scheme = stock_statement(colours);
    scheme.band = band(back.ent_form_top_clr, back.ent_form_tit_clr1, back.ent_form_tit_clr2);
    scheme.form = ink(fore.label_other, back.frm_other);
    scheme.input = ink(fore.input_other, back.input_other);
    scheme.list = ink(fore.lst_other, back.lst_other);
    scheme.list_selected = ink(fore.lst_sel_other, back.lst_sel_other);
    scheme.grid = ink(fore.grd_other, back.grd_other);
    scheme.grid_selected = ink(fore.grd_sel_other, back.grd_sel_other);
    scheme.grid_heading = ink(fore.grd_hdr_other, back.grd_hdr_other);
    // The line colour is in the back table here, but in the fore table for the stock statement,
    // purchase entry, sale and trial balance, so it cannot be copied from one page to another
    // unchecked.
    scheme.grid_line = from_stored(back.grd_line_other);
    return scheme;
}

Scheme account_head(const Colours& colours) {
    const auto& [back, fore, report_back, report_fore] = colours;
    Scheme scheme = other(colours);
    scheme.form = ink(fore.label_achead_ent, back.frm_achead_ent);
    scheme.input = ink(fore.input_achead_ent, back.input_achead_ent);
    scheme.list = ink(fore.lst_achead_ent, back.lst_achead_ent);
    scheme.list_selected = ink(fore.lst_sel_achead_ent, back.lst_sel_achead_ent);
    // No other page sets attention_back. The grid colours are not touched in this function, so
    // they remain those of other().
    scheme.attention_back = from_stored(back.frm_in_achead);
    return scheme;
}

// Gives the form, box, list and grid their own colours. The assignments must follow the call of
// other(), whose result they partly replace.
Scheme purchase_entry(const Colours& colours) {
    const auto& [back, fore, report_back, report_fore] = colours;
    Scheme scheme = other(colours);
    scheme.form = ink(fore.label_pur_ent, back.frm_pur_ent);
    scheme.input = ink(fore.input_pur_ent, back.input_pur_ent);
    scheme.list = ink(fore.lst_pur_ent, back.lst_pur_ent);
    scheme.list_selected = ink(fore.lst_sel_pur_ent, back.lst_sel_pur_ent);
    scheme.grid = ink(fore.grd_main_pur_ent, back.grd_main_pur_ent);
    scheme.grid_selected = ink(fore.grd_main_sel_pur_ent, back.grd_main_sel_pur_ent);
    scheme.grid_heading = ink(fore.grd_hdr_main_pur_ent, back.grd_hdr_main_pur_ent);
    scheme.grid_line = from_stored(fore.grd_grdline_main_pur_ent);
    return scheme;
}

Scheme sale(const Colours& colours) {
    const auto& [back, fore, report_back, report_fore] = colours;
    Scheme scheme = other(colours);
    scheme.form = ink(fore.label_sale, back.frm_sale);
    scheme.input = ink(fore.input_sale, back.input_sale);
    scheme.list = ink(fore.lst_sale, back.lst_sale);
    scheme.list_selected = ink(fore.lst_sel_sale, back.lst_sel_sale);
    scheme.grid = ink(fore.grd_main_sale, back.grd_main_sale);
    scheme.grid_selected = ink(fore.grd_main_sel_sale, back.grd_main_sel_sale);
    scheme.grid_heading = ink(fore.grd_main_hdr_sale, back.grd_main_hdr_sale);
    scheme.grid_line = from_stored(fore.grd_line_main_sale);
    return scheme;
}

// label_nor_attention colours the form's text and label_attention its title. This is the one page
// that replaces the title set by stock_statement().
Scheme attention(const Colours& colours) {
    Scheme scheme = other(colours);
    scheme.form = ink(colours.fore.label_nor_attention, colours.back.frm_attention);
    scheme.title = from_stored(colours.fore.label_attention);
    return scheme;
}

// Leaves the band, list_heading and title of the stock statement. sale_register() is built on this
// result, so a change to the list colours here shows there too.
Scheme purchase_register(const Colours& colours) {
    const auto& [entry_back, entry_fore, back, fore] = colours;
    Scheme scheme = stock_statement(colours);
    scheme.form = ink(fore.label_pur_reg, back.frm_pur_reg);
    scheme.input = ink(fore.input_pur_reg, back.input_pur_reg);
    scheme.list = ink(fore.grd_prt_list_pur_reg, back.grd_prt_list_pur_reg);
    scheme.list_selected = ink(fore.grd_sel_prt_list_pur_reg, back.grd_sel_prt_list_pur_reg);
    scheme.grid = ink(fore.grd_pur_reg, back.grd_pur_reg);
    scheme.grid_selected = ink(fore.grd_sel_pur_reg, back.grd_sel_pur_reg);
    scheme.grid_heading = ink(fore.grd_hdr_pur_reg, back.grd_hdr_pur_reg);
    scheme.grid_line = from_stored(back.grd_line_pur_reg);
    scheme.group_heading = ink(fore.grd_group_hdr_pur_reg, back.grd_group_hdr_pur_reg);
    scheme.group_total = ink(fore.grd_group_ftr_pur_reg, back.grd_group_ftr_pur_reg);
    return scheme;
}

// Starts from purchase_register() and sets no list colours of its own, so list and list_selected
// remain the purchase register's.
Scheme sale_register(const Colours& colours) {
    const auto& [entry_back, entry_fore, back, fore] = colours;
    Scheme scheme = purchase_register(colours);
    scheme.form = ink(fore.label_sale_reg, back.frm_sale_reg);
    scheme.input = ink(fore.input_sale_reg, back.input_sale_reg);
    scheme.grid = ink(fore.grd_sale_reg, back.grd_sale_reg);
    scheme.grid_selected = ink(fore.grd_sel_sale_reg, back.grd_sel_sale_reg);
    scheme.grid_heading = ink(fore.grd_hdr_sale_reg, back.grd_hdr_sale_reg);
    scheme.grid_line = from_stored(back.grd_line_sale_reg);
    scheme.group_heading = ink(fore.grd_group_hdr_sale_reg, back.grd_group_hdr_sale_reg);
    scheme.group_total = ink(fore.grd_group_ftr_sale_reg, back.grd_group_ftr_sale_reg);
    return scheme;
}

Scheme cash_book(const Colours& colours) {
    const auto& [entry_back, entry_fore, back, fore] = colours;
    Scheme scheme = stock_statement(colours);
    scheme.form = ink(fore.label_cbook, back.frm_cbook);
    scheme.input = ink(fore.input_cbook, back.input_cbook);
    scheme.grid = ink(fore.grd_cbook, back.grd_cbook);
    scheme.grid_selected = ink(fore.grd_sel_cbook, back.grd_sel_cbook);
    scheme.grid_heading = ink(fore.grd_hdr_cbook, back.grd_hdr_cbook);
    scheme.grid_line = from_stored(back.grd_line_cbook);
    return scheme;
}

// The box, lists and group rows keep the stock statement's colours. The grid line comes from the
// fore table, unlike that of cash_book().
Scheme trial_balance(const Colours& colours) {
    const auto& [entry_back, entry_fore, back, fore] = colours;
    Scheme scheme = stock_statement(colours);
    scheme.form = ink(fore.label_tbal, back.frm_tbal);
    scheme.grid = ink(fore.grd_tbal, back.grd_tbal);
    scheme.grid_selected = ink(fore.grd_sel_tbal, back.grd_sel_tbal);
    scheme.grid_heading = ink(fore.grd_hdr_tbal, back.grd_hdr_tbal);
    scheme.grid_line = from_stored(fore.grd_line_tbal);
    return scheme;
}

/// The columns of one voucher type: its form and labels, the box that has the focus, and its ledger list.
struct VoucherColumns {
    // Pointers to members let one voucher() read a different set of columns for each row of the
    // table. Their types keep a fore column out of a back slot, but not two columns of the same
    // table from changing places. The background stands before the text, the reverse of ink().
    int rows::BackColor::*form;
    int rows::ForeColor::*label;
    int rows::BackColor::*input_back;
    int rows::ForeColor::*input_fore;
    int rows::BackColor::*list_back;
    int rows::ForeColor::*list_fore;
    int rows::BackColor::*selected_back;
    int rows::ForeColor::*selected_fore;
};

using B = rows::BackColor;
using F = rows::ForeColor;

// In the order of the voucher looks.
constexpr VoucherColumns voucher_columns[] = {
    {&B::frm_vch_cont, &F::label_vch_cont, &B::input_vch_cont, &F::input_vch_cont, &B::lst_vch_cont,
     &F::lst_vch_cont, &B::lst_sel_vch_cont, &F::lst_sel_vch_cont},
    {&B::frm_vch_sale, &F::label_vch_sale, &B::input_vch_sale, &F::input_vch_sale, &B::lst_vch_sale,
     &F::lst_vch_sale, &B::lst_sel_vch_sale, &F::lst_sel_vch_sale},
    {&B::frm_vch_purc, &F::label_vch_purc, &B::input_vch_purc, &F::input_vch_purc, &B::lst_vch_purc,
     &F::lst_vch_purc, &B::lst_sel_vch_purc, &F::lst_sel_vch_purc},
    {&B::frm_vch_pymt, &F::label_vch_pymt, &B::input_vch_pymt, &F::input_vch_pymt, &B::lst_vch_pymt,
     &F::lst_vch_pymt, &B::lst_sel_vch_pymt, &F::lst_sel_vch_pymt},
    {&B::frm_vch_rcpt, &F::label_vch_rcpt, &B::input_vch_rcpt, &F::input_vch_rcpt, &B::lst_vch_rcpt,
     &F::lst_vch_rcpt, &B::lst_sel_vch_rcpt, &F::lst_sel_vch_rcpt},
    {&B::frm_vch_jrnl, &F::label_vch_jrnl, &B::input_vch_jrnl, &F::input_vch_jrnl, &B::lst_vch_jrnl,
     &F::lst_vch_jrnl, &B::lst_sel_vch_jrnl, &F::lst_sel_vch_jrnl},
    {&B::frm_vch_cnote, &F::label_vch_cnote, &B::input_vch_cnote, &F::input_vch_cnote, &B::lst_vch_cnote,
     &F::lst_vch_cnote, &B::lst_sel_vch_cnote, &F::lst_sel_vch_cnote},
    {&B::frm_vch_dnote, &F::label_vch_dnote, &B::input_vch_dnote, &F::input_vch_dnote, &B::lst_vch_dnote,
     &F::lst_vch_dnote, &B::lst_sel_vch_dnote, &F::lst_sel_vch_dnote},
};

// Index, 0 to 7, picks the row at compile time, which gives each voucher type a function with the
// plain signature that the table in scheme() needs. voucher<3> reads the pymt columns. Band, grid
// and title are those of other().
template <int Index>
Scheme voucher(const Colours& colours) {
    const VoucherColumns& columns = voucher_columns[Index];
    Scheme scheme = other(colours);
    scheme.form = ink(colours.fore.*columns.label, colours.back.*columns.form);
    scheme.input = ink(colours.fore.*columns.input_fore, colours.back.*columns.input_back);
    scheme.list = ink(colours.fore.*columns.list_fore, colours.back.*columns.list_back);
    scheme.list_selected = ink(colours.fore.*columns.selected_fore, colours.back.*columns.selected_back);
    return scheme;
}

} // namespace

// Used while no company is open, so it reads no stored table. The look changes just the form and
// title, and just for Attention. The local constant ink hides the function ink(), hence the
// braces.
Scheme built_in_scheme(Look look) {
    constexpr QRgb ink = 0x17212b, slate = 0x37475a, navy = 0x123a63, accent = 0x1f5c99, paper = 0xffffff;
    constexpr QRgb panel = 0xecf1f6, heading = 0xdee8f2, chosen = 0xc5dffa;
    const bool warns = look == Look::Attention;
    return {.band = {accent, panel, 0xd2e3f3},
            .form = warns ? Ink{ink, 0xfffaeb} : Ink{slate, 0xf5f7fa},
            .input = {ink, 0xfff6d1},
            .list = {ink, paper},
            .list_selected = {ink, chosen},
            .list_heading = {navy, heading},
            .grid = {ink, paper},
            .grid_selected = {ink, chosen},
            .grid_heading = {navy, heading},
            .grid_line = 0xcbd5e0,
            .group_heading = {navy, panel},
            .group_total = {0x0b4f4a, 0xe6f2ea},
            .title = warns ? 0x8c1d18 : navy};
}

// A look's number is its position in the table: the 18 entries answer to 0 to 17, and 13 leads to
// voucher<3>. A look added to the enum or moved in it needs the same change here.
Scheme scheme(const Session& session, Look look) {
    // In the order of `Look`.
    constexpr Scheme (*pages[])(const Colours&) = {
        other,           account_head,      purchase_entry, sale,       attention,
        stock_statement, purchase_register, sale_register,  cash_book,  trial_balance,
        voucher<0>,      voucher<1>,        voucher<2>,     voucher<3>, voucher<4>,
        voucher<5>,      voucher<6>,        voucher<7>};
    // colours() is called only with a company open. The scheme is built afresh at each call, and
    // nothing is kept in between.
    return session.is_company_open() ? pages[static_cast<int>(look)](session.colours())
                                     : built_in_scheme(look);
}

} // namespace ui
