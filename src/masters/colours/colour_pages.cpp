/*
 * Describes the colour settings as data: pages made of lines, and lines made of swatch cells,
 * where a cell names its kind, its palette and a column in that palette. Short helpers build
 * single cells, larger ones build the recurring lines and the voucher pages, and colour_pages
 * assembles the whole table once, on its first call. kinds_of lists the kinds belonging to a
 * layout, in the same order in which the grid and list helpers emit their cells. Cells hold bare
 * pointers to column names, so a name has to be a literal or be kept in storage that lasts as long
 * as the table.
 */
#include "masters/colours/colour_settings.h"

#include <memory>

namespace masters {

namespace {

using P = Palette;

// Does not copy the column name; the pointer given here is the one the cell keeps.
SwatchCell cell(Kind kind, Palette palette, const char* column) { return {kind, {palette, column}}; }

// The background and text palettes share column names: bk("lst_sale") and fr("lst_sale") are two
// separate colours, told apart by the palette alone.
SwatchCell bk(const char* column) { return cell(Kind::back, P::back, column); }
SwatchCell fr(const char* column) { return cell(Kind::fore, P::fore, column); }
// A line colour is stored in the text palette but has a kind of its own, which only the grids
// layout offers. Pages of the other layouts therefore give their lines through fr or rf.
SwatchCell ln(const char* column) { return cell(Kind::line, P::fore, column); }
// Same kind as bk, but taken from the report palette. The palette belongs to the cell and not to
// the page, so one page may mix both, as the "Heading Label:" line among the tool tip colours
// does.
SwatchCell rb(const char* column) { return cell(Kind::back, P::rpt_back, column); }
SwatchCell rf(const char* column) { return cell(Kind::fore, P::rpt_fore, column); }

/// A grid of a screen: its rows, heading and selected row, back and fore, and its lines where it has them.
SwatchLine grid(const char* group, const char* caption, const char* rows, const char* header,
                const char* selection, const char* lines = nullptr) {
    // The six cells follow the order of the grids layout: three backgrounds, then three text
    // colours, each as rows, heading, selection. The three column names are each used twice, once
    // in either palette. So "grd_other", "grd_hdr_other" and "grd_sel_other" make six swatches,
    // and "grd_line_other" adds a seventh.
    SwatchLine line{
        group,
        caption,
        {bk(rows), cell(Kind::back_header, P::back, header), cell(Kind::back_selection, P::back, selection),
         fr(rows), cell(Kind::fore_header, P::fore, header), cell(Kind::fore_selection, P::fore, selection)}};
    // A null pointer means that the grid has no line colour. The stock detail grid of the sale
    // edit form passes none and stays at six cells. The line cell goes last, where the grids
    // layout has its line kind.
    if (lines)
        line.cells.push_back(ln(lines));
    return line;
}

/// A list: its rows and its selected row, back and fore.
SwatchLine list(const char* group, const char* rows, const char* selection) {
    // These four cells match the pairs layout in kind and order. The Sale, Purchase and Others
    // pages spell out the same four by hand, so a change made here does not reach them.
    return {group,
            "List",
            {bk(rows), cell(Kind::back_selection, P::back, selection), fr(rows),
             cell(Kind::fore_selection, P::fore, selection)}};
}

/// A voucher kind's page: the same ten swatches, their columns ending in the kind's suffix.
ColourPage voucher_page(const char* tab, const std::string& suffix) {
    // The columns' names must outlive the page, which is kept for the program's life.
    static std::vector<std::unique_ptr<std::string>> names;
    // Joins stem and suffix and keeps the result: "lst_vch_" with "cont" gives "lst_vch_cont".
    // Each string is allocated by itself because the vector moves its elements when it grows. Only
    // the owning pointers move then, and the addresses handed out earlier stay valid. Strings held
    // directly in the vector would move with it, and a short one stores its characters inside
    // itself, so its cells would be left pointing at freed memory.
    const auto named = [&](const char* stem) {
        names.push_back(std::make_unique<std::string>(stem + suffix));
        // The text must not be changed after this, since the cell reads it through this pointer.
        return names.back()->c_str();
    };
    // One call stores eight names, so the eight voucher pages together keep 64. The list line uses
    // each of its two names for both background and text. The label line needs two different
    // stems, "lbl_vch_" for the background and "label_vch_" for the text, so the two cannot be
    // merged into one.
    return {tab,
            PageLayout::pairs,
            {
                list("", named("lst_vch_"), named("lst_sel_vch_")),
                {"", "Form", {bk(named("frm_vch_"))}},
                {"", "Input", {bk(named("input_vch_")), fr(named("input_vch_"))}},
                {"", "Label", {bk(named("lbl_vch_")), fr(named("label_vch_"))}},
                {"", "Line", {fr(named("line_vch_"))}},
            }};
}

} // namespace

// The cells of every page in the table below are of kinds that this function returns for the
// page's layout. A new cell has to keep to that, or the page needs another layout.
std::vector<Kind> kinds_of(PageLayout layout) {
    // There is no default case, so a compiler that checks switches over enums can point out a
    // layout added without its kinds.
    switch (layout) {
    case PageLayout::grids:
        // The order matches the cells that grid() emits, with the line kind at the end.
        return {Kind::back,           Kind::back_header, Kind::back_selection, Kind::fore, Kind::fore_header,
                Kind::fore_selection, Kind::line};
    // Used by the account head and voucher pages, which have lists with a selected row but no grid
    // headings.
    case PageLayout::pairs: return {Kind::back, Kind::back_selection, Kind::fore, Kind::fore_selection};
    // The second background serves lines with two of them, such as the form title colours
    // ("rpt_form_tit_clr1" and "rpt_form_tit_clr2") or the detail rows of the stock statement.
    case PageLayout::plain: return {Kind::back, Kind::back_second, Kind::fore};
    }
    // Reached only by a value that has no case above; the result is then an empty list.
    return {};
}

// Returns the same table on each call, so references and pointers into it stay valid until the
// program ends.
const std::vector<ColourPage>& colour_pages() {
    // Built once, on the first call, and the language makes that first call thread-safe. The name
    // store in voucher_page is completed while this table is still being built, so at exit it is
    // destroyed after the table. Column names are typed out because they follow no single pattern:
    // the heading is "grd_main_hdr_sale" on one page and "grd_hdr_main_pur_ent" on another. The
    // pages with true after their lines take their cells from the report palettes alone.
    static const std::vector<ColourPage> pages{
        {"Sale",
         PageLayout::grids,
         {
             {"Entry Form",
              "List",
              {bk("lst_sale"), cell(Kind::back_selection, P::back, "lst_sel_sale"), fr("lst_sale"),
               cell(Kind::fore_selection, P::fore, "lst_sel_sale")}},
             {"", "Form", {bk("frm_sale")}},
             {"", "Input", {bk("input_sale"), fr("input_sale")}},
             grid("", "Grid Main Entry", "grd_main_sale", "grd_main_hdr_sale", "grd_main_sel_sale",
                  "grd_line_main_sale"),
             grid("", "Grid Product List", "grd_prod_sale", "grd_prod_hdr_sale", "grd_prod_sel_sale",
                  "grd_line_prod_sale"),
             grid("", "Grid Stock Detail", "grd_stk_sale", "grd_stk_hdr_sale", "grd_stk_sel_sale",
                  "grd_line_stk_sale"),
             {"", "Label", {fr("label_sale")}},
             {"Edit Form", "Form", {bk("frm_in_sale_ent")}},
             grid("", "Grid Main Edit", "grd_sale_edt", "grd_hdr_sale_edt", "grd_sel_sale_edt",
                  "grd_line_sale_edt"),
             grid("", "Grid Stock Detail", "grd_prd_sale_edt", "grd_hdr_prd_sale_edt",
                  "grd_sel_prd_sale_edt"),
             {"", "Gird Back Color (Special )", {bk("grd_main_spl_sale")}},
             {"", "Spl.Color", {fr("grd_prod_spl_sale")}},
         }},
        {"Purchase",
         PageLayout::grids,
         {
             {"",
              "List",
              {bk("lst_pur_ent"), cell(Kind::back_selection, P::back, "lst_sel_pur_ent"), fr("lst_pur_ent"),
               cell(Kind::fore_selection, P::fore, "lst_sel_pur_ent")}},
             {"", "Form", {bk("frm_pur_ent")}},
             {"", "Input", {bk("input_pur_ent"), fr("input_pur_ent")}},
             grid("", "Grid Main Entry", "grd_main_pur_ent", "grd_hdr_main_pur_ent", "grd_main_sel_pur_ent",
                  "grd_grdline_main_pur_ent"),
             grid("", "Grid Invoice List", "grd_invlist_pur_ent", "grd_hdr_invlist_pur_ent",
                  "grd_invlist_sel_pur_ent", "grd_grdline_invlist_pur_ent"),
             grid("", "Grid Invoice Detail", "grd_invdet_pur_ent", "grd_hdr_invdet_pur_ent",
                  "grd_invdet_sel_pur_ent", "grd_grdline_invdet_pur_ent"),
             {"", "Label", {fr("label_pur_ent")}},
             {"", "Selected Label", {fr("label_sel_pur_ent")}},
             {"", "Special Selection", {bk("grd_main_spl_pur_ent"), fr("grd_main_spl_pur_ent")}},
             {"", "Form", {bk("frm_in_pur_ent")}},
         }},
        {"A/c Head",
         PageLayout::pairs,
         {
             list("", "lst_achead_ent", "lst_sel_achead_ent"),
             {"", "Form", {bk("frm_achead_ent")}},
             {"", "Input", {bk("input_achead_ent"), fr("input_achead_ent")}},
             {"", "Label", {fr("label_achead_ent")}},
         }},
        voucher_page("Vouchar/Contra", "cont"),
        voucher_page("Vouchar/Payment", "pymt"),
        voucher_page("Vouchar/Receipt", "rcpt"),
        voucher_page("Vouchar/Journal", "jrnl"),
        voucher_page("Vouchar/Purchase", "purc"),
        voucher_page("Vouchar/Sale", "sale"),
        voucher_page("Vouchar/Cr.Note", "cnote"),
        voucher_page("Vouchar/Dr. Note", "dnote"),
        {"Vouchar/EDIT",
         PageLayout::plain,
         {
             {"", "List Color #1", {bk("grd_vch_ent_list_1"), fr("grd_vch_ent_list")}},
             {"", "List Color #2", {bk("grd_vch_ent_list_2")}},
             {"", "List Highlight Color", {bk("grd_vch_ent_list_sel"), fr("grd_vch_ent_list_sel")}},
             {"", "Form", {bk("frm_vch_ent_list")}},
             {"", "Label", {fr("frm_vch_edt_lbl")}},
         }},
        {"Tool Tip",
         PageLayout::plain,
         {
             {"", "Tool Tip Back Color", {bk("tool_tip")}},
             {"", "Tool Tip Text Color", {fr("tool_tip")}},
             {"", "Report Form Top Color", {bk("rpt_form_top_clr")}},
             {"", "Entry Form Top Color", {bk("ent_form_top_clr")}},
             {"",
              "Report Form Title Color From",
              {bk("rpt_form_tit_clr1"), cell(Kind::back_second, P::back, "rpt_form_tit_clr2")}},
             {"",
              "Entry Form Title Color From",
              {bk("ent_form_tit_clr1"), cell(Kind::back_second, P::back, "ent_form_tit_clr2")}},
             {"", "Button Back Color", {bk("cmd_button")}},
             {"", "Button Back Color #2", {bk("cmd_button_2")}},
             {"", "Button Selection Color", {bk("cmd_sel_color")}},
             {"", "Button Selection Color #2", {bk("cmd_sel_color_2")}},
             {"", "Button Fore Color", {fr("cmd_button")}},
             {"", "Button Selection Fore Color", {fr("cmd_sel_btn")}},
             {"", "Button Border Color", {bk("cmd_border_color")}},
             {"", "Program Title Text Color", {fr("prog_title")}},
             {"", "Program Title Back Color", {bk("prog_title")}},
             {"", "Heading Label:", {rb("lbl_hdr"), rf("lbl_hdr")}},
             {"", "Hot Key Back Color", {bk("hotkey")}},
             {"", "Selected Hot Key Back Color", {bk("hotkey_selected")}},
             {"", "Hot Key Fore Color", {fr("hotkey")}},
             {"", "Selected Hot Key Fore Color", {fr("hotkey_selected")}},
             {"", "Hot Key Desc. Fore Color", {fr("hotkey_desc")}},
             {"", "Selected Hot Key Desc.Fore Color", {fr("hotkey_desc_selected")}},
         },
         false,
         13},
        {"Others",
         PageLayout::grids,
         {
             {"",
              "List",
              {bk("lst_other"), cell(Kind::back_selection, P::back, "lst_sel_other"), fr("lst_other"),
               cell(Kind::fore_selection, P::fore, "lst_sel_other")}},
             {"", "Form", {bk("frm_other")}},
             {"", "Child Form", {bk("frm_in_other")}},
             {"", "Input", {bk("input_other"), fr("input_other")}},
             {"", "Label", {fr("label_other")}},
             {"", "Label Selection", {fr("label_sel_other")}},
             grid("", "Grid", "grd_other", "grd_hdr_other", "grd_sel_other", "grd_line_other"),
             {"", "Title Box", {bk("cnt_title_other")}},
             {"", "Main Box", {bk("cnt_main_other")}},
             {"", "Line", {fr("line_other")}},
         }},
        {"Stock Statement",
         PageLayout::plain,
         {
             {"", "Form", {rb("frm_stk_stmt")}},
             {"List", "", {rb("grd_comp_list_stk_stmt"), rf("grd_comp_list_stk_stmt")}},
             {"", "Selection", {rb("grd_sel_comp_list_stk_stmt"), rf("grd_sel_comp_list_stk_stmt")}},
             {"Report",
              "Detail",
              {rb("grd_1_stk_stmt"), cell(Kind::back_second, P::rpt_back, "grd_2_stk_stmt"),
               rf("grd_stk_stmt")}},
             {"", "Header", {rb("grd_hdr_stk_stmt"), rf("grd_hdr_stk_stmt")}},
             {"", "Selection", {rb("grd_sel_stk_stmt"), rf("grd_sel_stk_stmt")}},
             {"", "Line", {rf("grd_line_stk_stmt")}},
             {"", "Heading", {rf("grd_group_hdr_stk_stmt")}},
             {"", "Footer", {rf("grd_group_ftr_stk_stmt")}},
             {"", "Group Footer", {rf("grd_ftr_stk_stmt")}},
             {"Criteria", "Input", {rb("input_stk_stmt"), rf("input_stk_stmt")}},
             {"", "Label", {rb("label_stk_stmt"), rf("label_stk_stmt")}},
         },
         true},
        {"Purchase Statement",
         PageLayout::plain,
         {
             {"", "Form", {rb("frm_pur_reg")}},
             {"", "Other Form", {rb("frm_in_pur_reg")}},
             {"List", "", {rb("grd_prt_list_pur_reg"), rf("grd_prt_list_pur_reg")}},
             {"", "Selection", {rb("grd_sel_prt_list_pur_reg"), rf("grd_sel_prt_list_pur_reg")}},
             {"Report", "Detail", {rb("grd_pur_reg"), rf("grd_pur_reg")}},
             {"", "Header", {rb("grd_hdr_pur_reg"), rf("grd_hdr_pur_reg")}},
             {"", "Selection", {rb("grd_sel_pur_reg"), rf("grd_sel_pur_reg")}},
             {"", "Line", {rf("grd_line_pur_reg")}},
             {"", "Heading", {rb("grd_group_hdr_pur_reg"), rf("grd_group_hdr_pur_reg")}},
             {"", "Footer", {rb("grd_group_ftr_pur_reg"), rf("grd_group_ftr_pur_reg")}},
             {"", "Column1", {rb("grd_col1_pur_reg")}},
             {"Criteria", "Input", {rb("input_pur_reg"), rf("input_pur_reg")}},
             {"", "Label", {rb("label_pur_reg"), rf("label_pur_reg")}},
         },
         true},
        {"Sale Statement",
         PageLayout::plain,
         {
             {"", "Form", {rb("frm_sale_reg")}},
             {"", "Other Form", {rb("frm_in_sale_reg")}},
             {"Report", "Detail", {rb("grd_sale_reg"), rf("grd_sale_reg")}},
             {"", "Header", {rb("grd_hdr_sale_reg"), rf("grd_hdr_sale_reg")}},
             {"", "Selection", {rb("grd_sel_sale_reg"), rf("grd_sel_sale_reg")}},
             {"", "Line", {rf("grd_line_sale_reg")}},
             {"", "Heading", {rb("grd_group_hdr_sale_reg"), rf("grd_group_hdr_sale_reg")}},
             {"", "Footer", {rb("grd_group_ftr_sale_reg"), rf("grd_group_ftr_sale_reg")}},
             {"", "Column1", {rb("grd_col1_sale_reg")}},
             {"Criteria", "Input", {rb("input_sale_reg"), rf("input_sale_reg")}},
             {"", "Label", {{Kind::fore, {P::rpt_fore, "label_sale_reg"}, true}}},
         },
         true},
        {"Cash Book",
         PageLayout::plain,
         {
             {"", "Form", {rb("frm_cbook")}},
             {"", "Other Form", {rb("frm_in_cbook")}},
             {"Report", "Detail", {rb("grd_cbook"), rf("grd_cbook")}},
             {"", "Sub Detail", {rf("grd_child_cbook")}},
             {"", "Header", {rb("grd_hdr_cbook"), rf("grd_hdr_cbook")}},
             {"", "Selection", {rb("grd_sel_cbook"), rf("grd_sel_cbook")}},
             {"", "Line", {rf("grd_line_cbook")}},
             {"Criteria", "Input", {rb("input_cbook"), rf("input_cbook")}},
             {"", "Label", {rf("label_cbook")}},
         },
         true},
        {"Final A/c",
         PageLayout::plain,
         {
             {"", "Form", {rb("frm_tbal")}},
             {"", "Other Form", {rb("frm_in_tbal")}},
             {"Report", "Detail", {rb("grd_tbal"), rf("grd_tbal")}},
             {"", "Header", {rb("grd_hdr_tbal"), rf("grd_hdr_tbal")}},
             {"", "Selection", {rb("grd_sel_tbal"), rf("grd_sel_tbal")}},
             {"", "Line", {rf("grd_line_tbal")}},
             {"", "T Line", {rf("trd_line")}},
             {"", "Sec. Col", {rf("trd_sec")}},
             {"Criteria", "Label", {rb("label_tbal"), rf("label_tbal")}},
         },
         true},
    };
    return pages;
}

} // namespace masters
