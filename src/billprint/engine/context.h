#pragma once

#include "billprint/engine/columns.h"
#include "billprint/engine/document.h"
#include "billprint/engine/header_values.h"
#include "billprint/engine/line_extras.h"
#include "billprint/engine/pen.h"
#include "billprint/engine/text_lines.h"
#include "billprint/format/format.h"
#include "core/decimal.h"
#include "db/rows/compinfo.h"
#include "platform/print_line.h"

#include <boost/describe/class.hpp>

#include <map>
#include <optional>
#include <set>

namespace platform {
class WordDocument;
}

/// The bill print engine: a saved document printed in the format that the user designed for its kind.
namespace billprint {

/// Where the lines of a run go (`MDOS_WIND`).
enum class OutputKind : char {
    TextPrinter = 'D', ///< fixed-pitch lines with printer codes, to a printer
    Pages = 'W',       ///< drawn pages; or a Word document, which `Run::word` says
    TextFile = 'T',    ///< the same lines as the text printer's, without codes
};

/// The print types that a user chooses (`kPRINT_TYPE`).
enum class PrintType : int { TextPrinter = 1, Printer = 2, Word = 3, Pdf = 4, Tif = 5, TextFile = 6 };

/// The fields of a print run, set by the run and read by every step. The names are those by which formats
/// and the other steps know them.
struct Run {
    PrintType kprint_type = PrintType::TextPrinter;
    OutputKind mdos_wind = OutputKind::TextPrinter;
    bool word = false;            ///< `MPRINT_TYPE` 'W': the output is a Word document
    QString mses;                 ///< the host window's session number
    QString mdocument;            ///< the document code of the run
    QString mfor_name;            ///< the format of the current document
    QString mfor_name1;           ///< the second format of a bill series, offered beside the first
    bool mformat_ok = false;      ///< the code names at least one format
    bool mprinted = false;        ///< a document of the run was printed; no format is asked for any more
    int mcount = 0;               ///< documents ticked in the run; 0 when the host prints one
    int mprint_no = 0;            ///< the ordinal of the current selected document
    int mbill_prn_cnt = 0;        ///< documents printed so far, the current one included
    bool for_mail = false;        ///< `mEXPORT_OR_MAIL` 'M': the run's file is made to be mailed
    QString mpdf_file;            ///< the stem of the run's PDF or TIF; afterwards the file written
    bool mdoc_printed_sv = false; ///< a document of the run reached a printer whole
    bool drawn_for_text = false;  ///< the text printer was asked for, and the format draws pages instead
};

/// The current document: the arguments of its print and the page settings of its format.
struct Frame {
    int msorc_val = 0; ///< the key of the document's header row
    QString mdoc_no;   ///< the number shown where the kind has none of its own
    int mnoof_copy = 1;
    bool is_preview = false;
    Source from_where = Source::Saved;
    Kind mprog = Kind::Sale;
    bool mfrom_oth = false;     ///< printed with the document before it
    bool next_document = false; ///< another document follows on the same output
    bool mwith_total = false;   ///< the last sale of the run prints the total of all bills
    bool mgst_bill = false;     ///< a GST document
    int mwith_adj = 0;          ///< 1: line discounts are the extra discounts of the adjustments

    int mpage_no = 1;
    int mstart_pg = 1;
    int mend_pg = 1000;
    Decimal mleft_margin;
    Decimal mrspg_wid; ///< the right edge of drawn text
    QString mamtwordbracket;
    int mpage_len = 72;         ///< lines a text page; 999 is endless paper
    int mpage_wid = 80;         ///< characters a line
    int mbot_margin = 0;        ///< blank lines at the foot of a text page
    Decimal mbot_margin_height; ///< the same on drawn pages
    int mtot_wid = 0;           ///< the item table's width in characters, for a Word page
    int mno_of_loop = 0;        ///< the copy being printed, from 1
    QString mcopy_name;
    int mfull_pg_style = 0;
    QString xprn_path; ///< the printer of the text output

    bool is_cn = false;       ///< a return's credit note is being printed after the sale's totals
    bool rest_half = false;   ///< the copy started half way down a drawn page
    bool item_in_one = false; ///< sale lines take their scheme from their own column
    /// The format is one of those that the program brings, whose text pages keep their totals with what
    /// follows them and name the document alone where a page goes on; a designed one keeps the marks.
    bool ready_made = false;

    /// VAT on free goods and general VAT, with their bases; the line valuers add to them.
    Decimal mfree_vat, mgen_vat, mfreevat_on, mgenvat_on;
    Decimal gnet_saving; ///< what the customer saved on the document
};
BOOST_DESCRIBE_STRUCT(Frame, (),
                      (mdoc_no, mnoof_copy, mpage_no, mcopy_name, mfree_vat, mgen_vat, mfreevat_on,
                       mgenvat_on, gnet_saving))

/// The state of one copy.
struct Copy {
    int mline_printed = 0; ///< lines on the current text page, written or not
    double kline_gap = 0;  ///< extra units between drawn lines
    int mtop_margin = 0;
    double mfinal_amt_top = 0;
    Decimal mfinal_amt;
    int m_headerinbold = 0;
    double mlf = 0; ///< the height of the current line on drawn pages
    double mtheight = 0;
    int mvline_aft_cnt = 0, mvline_bef_cnt = 0;
    double mvline_top = 0;
    std::vector<double> mvline_aft, mvline_bef; ///< places of the rules after and before item columns
    Decimal mcoupon;
    QString mprice_date;
    QString ktxt;
    Decimal max_width;
    platform::Codes kstart_code;
    QString mtof_symbl;      ///< the mark after the name of an item whose free goods are taxed
    QString m2bat_mrp_symbl; ///< the mark column ahead of sale lines
    QString m2bat_mrp_bold;
    int mqnt_free_align = 0;
    bool det_fnd = false;     ///< the document has a body to print
    bool only_return = false; ///< a sale without lines of its own, but with a return
    bool mprint_v_line = false;
    QString hdr_font_name = "COURIER NEW";
    int hdr_font_size = 10;
    QString mfont_name = "COURIER NEW";
    int mfont_size = 10;
    int mstyle = 0;                     ///< 1 bold
    bool mbold = false;                 ///< the last heading row that could print was bold
    bool munderline = false;            ///< and underlined
    QString mtext_wid;                  ///< its width code
    platform::Codes mprn1_cd, mprn2_cd; ///< the codes before and after the current text
    platform::Codes oprn1_cd, oprn2_cd; ///< the item section's codes, kept for the copy
    Decimal mid_factor = 1;
    Decimal xfactor = 1; ///< normal-pitch columns a character of the current width code
    int msno = 0;
    int curr_dime = 0; ///< tax rates in the rate tables
    int mto_prn = 0;   ///< text lines that the measured portions will take
    int mrest_prod = 0;
    double mrec_height = 0;
    double xtheight = 0; ///< the measured height of what is still to print
    bool yes_return = false;
    QString minword = "ZERO", min_1_word = "ZERO";
    QString mvat_on_rs;
};
BOOST_DESCRIBE_STRUCT(Copy, (), (mcoupon, mprice_date, minword, min_1_word, mvat_on_rs))

/// The totals of a copy, zeroed after its column header; the body and the final values add them up. Formats
/// print them by these names.
struct Amounts {
    Decimal g3rd_unit_tot, gsec_unit_tot, gtot_qnt, gtot_sl_qnt, gtot_fr_qnt;
    Decimal gprd_amt; ///< the goods' value
    Decimal gvat_on, gvat_amt, gdisc_amt, gamtwodis, gdisc1_amt, gcst_amt, gscm_amt, gdis_prd_vl;
    Decimal mamt_a_rnd;  ///< after rounding
    Decimal mamt_a_adls; ///< the document's final amount
    Decimal gext_charge, gmrp_amt, gtaxable;
    Decimal goth_charge; ///< the document's other charges
    Decimal gamt_a_vat, gval_p_tx_m_dis;
    Decimal gcase_pc_qnt_1, gcase_pc_qnt_2; ///< cases and pieces
    Decimal gscm_per, gscm_pr_and_amt, gscm_per_amt, gsc_pr_and_amt2;
    Decimal sum_oth_charge;
    Decimal goth_pr_am; ///< the lines' other charges
    Decimal gprdamt_a_adchr, gnet_amt, gdisc_amt_2nd, gnet1_amt, gfinal_amt, gexc_amt;
};
BOOST_DESCRIBE_STRUCT(Amounts, (),
                      (g3rd_unit_tot, gsec_unit_tot, gtot_qnt, gtot_sl_qnt, gtot_fr_qnt, gprd_amt, gvat_on,
                       gvat_amt, gdisc_amt, gamtwodis, gdisc1_amt, gcst_amt, gscm_amt, gdis_prd_vl,
                       mamt_a_rnd, mamt_a_adls, gext_charge, gmrp_amt, gtaxable, goth_charge, gamt_a_vat,
                       gval_p_tx_m_dis, gcase_pc_qnt_1, gcase_pc_qnt_2, gscm_per, gscm_pr_and_amt,
                       gscm_per_amt, gsc_pr_and_amt2, sum_oth_charge, goth_pr_am, gprdamt_a_adchr, gnet_amt,
                       gdisc_amt_2nd, gnet1_amt, gfinal_amt, gexc_amt))

/// The further totals of a copy: round-off, payments, dues, GST and goods returned with the bill.
struct Settlement {
    Decimal mrnd_amt, gadd_less, mcash_paid, gsale_value, mcash1_paid, mamt_a_rnd2, mdues, mdues_amt;
    Decimal gsgst_amt, gcgst_amt, gigst_amt, ggst_amt, gad_chr_p_unit;
    Decimal gfin_amt_wo_gr; ///< the bill without the goods returned with it
    Decimal gdisc_amt_wo_gr;
    Decimal goods_ret_amt;
    Decimal gtot_qntwothan, gtot_thanq;
    QString two_doc_amt_wrd, gmrp1_amt, gamt_bifur;
    QString gcase_pc_qnt; ///< cases, a point and the pieces
};
BOOST_DESCRIBE_STRUCT(Settlement, (),
                      (mrnd_amt, gadd_less, mcash_paid, gsale_value, mcash1_paid, mamt_a_rnd2, mdues,
                       mdues_amt, gsgst_amt, gcgst_amt, gigst_amt, ggst_amt, gad_chr_p_unit, gfin_amt_wo_gr,
                       gdisc_amt_wo_gr, goods_ret_amt, gtot_qntwothan, gtot_thanq, two_doc_amt_wrd, gmrp1_amt,
                       gamt_bifur, gcase_pc_qnt))

/// The tables of a copy by tax rate, and of its other charges.
struct RateTables {
    std::vector<Decimal> dtax; ///< the rates
    /// The taxable amount and the two taxes of a rate: SGST and CGST, or IGST alone across states.
    struct Taxes {
        Decimal taxable, first, second;
    };
    std::vector<Taxes> damt;
    std::vector<Decimal> dmrp_val;
    std::vector<Decimal> dfamt;                        ///< the final amount of each rate
    std::vector<std::pair<QString, Decimal>> doth_chr; ///< each other charge's caption and amount
};

/// What lives across the documents of a run: the documents printed together, and the total of all bills.
struct Together {
    QString two_doc_tot;
    Decimal two_doc_amt;
    Decimal mtotal_bill_value;
    Decimal gtcs_amt; ///< the document's TCS
};
BOOST_DESCRIBE_STRUCT(Together, (), (two_doc_tot, two_doc_amt, mtotal_bill_value, gtcs_amt))

/// The values that the lower portion sets: a quotation's comments and the signature.
struct LowerValues {
    QString mcomment1, mcomment2, mcomment3, mcomment4, mcomment5, mcomment6, mcomment7, mcomment8;
    QString msignpath;
    double msignheight = 20, msignwidth = 20;
};
BOOST_DESCRIBE_STRUCT(LowerValues, (),
                      (mcomment1, mcomment2, mcomment3, mcomment4, mcomment5, mcomment6, mcomment7,
                       mcomment8))

/// The totals of the first group of item lines, where the second begins, which the sub-total rows print.
struct GroupTotals {
    Decimal sgprd_amt, sgvat_amt, sgsgst_amt, sgcgst_amt, sgigst_amt, sgdisc_amt, sgdisc1_amt, sgcst_amt;
    Decimal sgscm_amt, sgscm_pr_and_amt, sgscm_per_amt, sgext_charge, sgdis_prd_vl, sgtot_qnt, sgmrp_amt,
        sgtaxable;
    Decimal sgad_chr_p_unit;
    Decimal sgnet_amt;   ///< the group's net amount, without other charges or TCS
    Decimal smamt_a_rnd; ///< the same, not rounded
};
BOOST_DESCRIBE_STRUCT(GroupTotals, (),
                      (sgprd_amt, sgvat_amt, sgsgst_amt, sgcgst_amt, sgigst_amt, sgdisc_amt, sgdisc1_amt,
                       sgcst_amt, sgscm_amt, sgscm_pr_and_amt, sgscm_per_amt, sgext_charge, sgdis_prd_vl,
                       sgtot_qnt, sgmrp_amt, sgtaxable, sgad_chr_p_unit, sgnet_amt, smamt_a_rnd))

/// The values that the totals block works out, and the final amount row's look that a net payable line takes.
struct TotalsValues {
    Decimal gamt_min_sch;   ///< the goods less their schemes
    Decimal gamt_msch_pvat; ///< the same with the taxes
    Decimal gadj_amt;       ///< what was set against the sale
    QString final_amt_txt;
    bool final_amt_bold = false, final_amt_undln = false, final_amt_ln_aft = false;
    QString mfinal_amt_var; ///< the name of the final amount row
    int xline_printed = 0;  ///< the page's lines when the lower part began
};
BOOST_DESCRIBE_STRUCT(TotalsValues, (), (gamt_min_sch, gamt_msch_pvat, gadj_amt))

/// The closing lists' counts of the items printed.
struct ClosingCounts {
    int no_of_item = 0;  ///< by the format's way of counting
    int no_of_itm_1 = 0; ///< the other way
};
BOOST_DESCRIBE_STRUCT(ClosingCounts, (), (no_of_item, no_of_itm_1))

/// The values of the current item line that the line valuers set and the item columns print.
struct LineValues {
    Decimal prop_prod_amt, prop_disc_amt, prop_disc1_amt, prop_scm_amt, prop_scm_per_amt,
        prop_scm_per_and_amt;
    Decimal prop_dis_prd_vl, prop_dis_scm_prd_vl;
    Decimal prop_vat_on; ///< the taxable value
    Decimal prop_vat_amt, prop_cst_amt, prop_exc_amt, prop_sgst_amt, prop_cgst_amt, prop_igst_amt;
    Decimal prop_net_rate, prop_final_amt;
    Decimal rateplustax, ratemindisplustax, ratedivtax, amtwodis, oth_chr_pr_amt, ad_chr_p_unit, prod_rate;
    Decimal mnet_rate_q;  ///< the final amount for each unit sold
    Decimal mtot_qnt;     ///< the line's quantity in its lowest unit
    Decimal mcase_qnt;    ///< the same in cases
    QString mcase_pc_qnt; ///< cases, a point and the pieces
    Decimal mqnt_in_3rd_unit;
};
BOOST_DESCRIBE_STRUCT(LineValues, (),
                      (prop_prod_amt, prop_disc_amt, prop_disc1_amt, prop_scm_amt, prop_scm_per_amt,
                       prop_scm_per_and_amt, prop_dis_prd_vl, prop_dis_scm_prd_vl, prop_vat_on, prop_vat_amt,
                       prop_cst_amt, prop_exc_amt, prop_sgst_amt, prop_cgst_amt, prop_igst_amt, prop_net_rate,
                       prop_final_amt, rateplustax, ratemindisplustax, ratedivtax, amtwodis, oth_chr_pr_amt,
                       ad_chr_p_unit, prod_rate, mnet_rate_q, mtot_qnt, mcase_qnt, mcase_pc_qnt,
                       mqnt_in_3rd_unit))

/// The text that an item column is building (`MFLD`, `XTEXT`), and whether it found a value.
struct ColumnText {
    platform::PrintLine mfld; ///< the item line so far, with its printer codes
    QString xtext;            ///< the current column's own text, for drawn pages
    QString xtext1;           ///< the carried rest of a long item name
    int xtrail_spc = 0;       ///< the current column's trailing blanks, held for drawing
    QString xchar_aft;        ///< and its character after
    bool yes_data = false;    ///< the line carries data
    double x = 0;             ///< where the next column of a drawn line starts (`xLEFT_MARGIN`)
    double xitem_pos = 0;     ///< where the item's name stands on the drawn line
    QString xspc_char;        ///< the line's mark, still to be drawn before its first text
    bool mark_it = false;     ///< the line is marked: drawn bold
    int sub_order_loop = 1;   ///< 1 the item's main line, 2 its second line
    bool org_rec = true;      ///< the first pass over the line's columns, not a serial continuation
    bool next_record = false; ///< a serial column has a further serial for a continuation pass
    double aleft_margin = 0;  ///< where a drawn second or extra line has got to
    double kleft_margin = 0;  ///< where a drawn second line in the straight style has got to
};

/// The working values of the item line being walked, which item columns print by these names. The lines of a
/// return inside a bill carry them negative.
struct ItemValues {
    Decimal mext_charge, mprd_amt, mcst_amt, mdisc_amt, mamtwodis, mdisc1_amt, mscm_amt, mscm_pr_and_amt,
        mscm_per_amt, mfin_amt, mdis_prd_vl, mdis_scm_prd_vl;
    Decimal mvat_amt, msgst_amt, mcgst_amt, migst_amt, mgst_amt;
    Decimal mval_a_vat, mval_p_tx_m_dis, mbasamt_min_dis, mexc_amt;
    Decimal moth_chr_pr_am, mad_chr_p_unit, mprdamt_a_addchr, mnet_disc;
    QString mbonus; ///< free goods and deal joined by "+", when both are set
    Decimal mfree_qnt, mtaxable, mmrp_value;
};
BOOST_DESCRIBE_STRUCT(ItemValues, (),
                      (mext_charge, mprd_amt, mcst_amt, mdisc_amt, mamtwodis, mdisc1_amt, mscm_amt,
                       mscm_pr_and_amt, mscm_per_amt, mfin_amt, mdis_prd_vl, mdis_scm_prd_vl, mvat_amt,
                       msgst_amt, mcgst_amt, migst_amt, mgst_amt, mval_a_vat, mval_p_tx_m_dis,
                       mbasamt_min_dis, mexc_amt, moth_chr_pr_am, mad_chr_p_unit, mprdamt_a_addchr, mnet_disc,
                       mbonus, mfree_qnt, mtaxable, mmrp_value))

/// The item table's settings and run values, read or set at the start of every walk of the lines.
struct TableState {
    int mitem_order = 0;
    QString mdeal_seperator;
    int mqnt_w_dec_zero = 0, mnet_0_disc_tax = 0, mitem_for_line = 0, mitem_in_2nd_ln = 0;
    int m_middleinbold = 0, m_case_in_integer = 0, mdiscamt_scmper = 0, mdiscamt_discper = 0;
    int msub_ord_styl = 1;    ///< 1 second-line fields below their columns, 2 straight on
    bool yes_zero = false;    ///< zero-rated lines print in a group after the taxed ones
    bool yes_net = false;     ///< lines without tax or discount print in a group after the others
    int mqnt_to_case = 0;     ///< quantities print in the second unit
    int msub_order_cnt = 1;   ///< the column runs of each item: 2 when a field stands on a second line
    int mpc_decimal = 3;      ///< digits of the pieces in cases-and-pieces
    bool yes_neg = false;     ///< the lines walked count negative
    bool mstr = false;        ///< the table wrote its pitch resets, outside preview
    platform::Codes spc_code; ///< what every text item line starts with
    bool mcond1_item_printed = false;
    std::vector<QString> dmrp;      ///< each item code and MRP met on the document's lines
    int list_size = 0;              ///< the entries of the line list
    int msrl_cnt = 0;               ///< serial lists of the current line
    SerialLists serials;            ///< and those lists
    SerialCursors serial_cursors;   ///< the current line's serial rows, which serial columns step through
    std::vector<Piece> pieces;      ///< the current sale line's cloth pieces (`THAN_TBL`)
    bool is_case = false;           ///< the current line's quantity was shown in cases
    int qnt_deci = 0;               ///< the company's decimals of quantities
    bool qunit_col_in_sale = false; ///< sale lines carry their own unit
    /// The remarks of the document's lines, by their kind ("P1" purchase, "RS" sale, "RR" return) and key.
    std::map<std::pair<QString, int>, QString> remarks;
    std::vector<QString> rem_arr;      ///< the lines of the current line's remark, when it has several
    std::map<int, QString> unit_names; ///< the names of the units of the document's items, by code
    /// A line's scheme: a rate scheme, a percentage or an amount, and whether it counts in the second unit.
    struct Scheme {
        Decimal amount, per, on_amt;
        bool in_second_unit = false;
    };
    std::map<std::pair<char, int>, Scheme> schemes; ///< by 'S' and a sale line's key, or 'R' and a return's
    /// What an item's columns name besides the item row: its company, second group, category and rack.
    struct ItemNames {
        QString company, sec_company, category, rack;
        int category_code = 0;
    };
    std::map<int, ItemNames> item_names; ///< by item code
    std::map<int, QString> godown_codes; ///< the codes of the real godowns, by number
    /// The batch of a sale's own line, with its manufacturer's code, by the line's key.
    struct Batch {
        QDate mfg_dt;
        int mfg_code = 0;
        QString mfg_user_code;
        Decimal wh_sl_rate; ///< the batch's wholesale rate
        Decimal sale_pri_2; ///< its second sale price, or that of a batch like it for goods taken back
    };
    std::map<int, Batch> batches;
    std::set<std::pair<char, int>>
        vat_effects;                    ///< the lines whose rate carries its tax: 'S', 'P' or 'R' and key
    std::map<int, Decimal> adjustments; ///< the adjusted discount of a sale line, by its key
};

/// One running print: every field that its steps share, each declared under the step that sets it.
struct PrintContext {
    Run run;
    Frame frame;
    Copy copy;
    Amounts amounts;
    Settlement settlement;
    RateTables rates;
    Together together;
    LineValues line;
    ItemValues item;
    TableState table;
    ColumnText column;
    ItemColumns columns;
    HeaderValues header;
    LowerValues lower;
    ClosingCounts counts;
    GroupTotals group;
    TotalsValues totals;
    Amounts saved_amounts; ///< the totals as the body left them, for placing the totals block
    Settlement saved_settlement;

    format::Format form;                    ///< `TBIL_FORM`: the current document's format
    const Document* document = nullptr;     ///< the document being printed
    const rows::Compinfo* firm = nullptr;   ///< the company row, whose columns rows of the table `INF` print
    TextLines tprn1;                        ///< the text lines of the run
    std::optional<Pen> ors;                 ///< the drawn pages of the run
    platform::WordDocument* word = nullptr; ///< the Word document of the run

    /// Drawing on pages: the output is drawn and is not Word.
    bool draws() const { return run.mdos_wind == OutputKind::Pages && !run.word; }
    /// Whether a text line now would be written: the page lies in the range asked for.
    bool page_in_range() const {
        return frame.mpage_no >= frame.mstart_pg && frame.mpage_no <= frame.mend_pg;
    }
    /// Whether printer codes go into the lines: a text printer, outside preview.
    bool codes_wanted() const { return run.mdos_wind == OutputKind::TextPrinter && !frame.is_preview; }
    /// A two-document rule's situation.
    format::Together situation() const { return {frame.mfrom_oth, frame.next_document}; }

    /// Counts a text line on the page, and writes it when the page lies in the range.
    void put_line(platform::PrintLine line, char portion = ' ', int item_code = 0);
    /// A setting of the current format.
    format::Setting setting(QStringView key) const { return form.setting(key); }
};

} // namespace billprint
