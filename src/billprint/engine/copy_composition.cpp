/*
 * Composes one copy of a document from top to bottom, as text lines through put_line and, where
 * the context draws, with the pen in context.ors. The steps share their results through the
 * PrintContext: settings and column layout come first, then the totals are cleared, the body fills
 * them, the amount in words and the totals block follow, and the page is closed. The order of the
 * calls is therefore part of the logic. The document's rows arrive loaded, while returns, coupons
 * and challans are read from the year's database along the way.
 */
#include "billprint/engine/copy_composition.h"

#include "billprint/engine/bill_values.h"
#include "billprint/engine/column_header.h"
#include "billprint/engine/columns.h"
#include "billprint/engine/totals_placement.h"
#include "billprint/engine/upper_portion.h"
#include "core/amount_in_words.h"
#include "core/picture.h"
#include "core/text.h"
#include "db/connection.h"
#include "db/rows/oth_info.h"

namespace billprint {

namespace {

using platform::Code;
using platform::PrintLine;

/// A text page of endless paper never breaks.
constexpr int endless = 999;

// Tells the two job kinds apart from the rest for after_body, which cuts their rate tables to one
// entry.
bool is_job(Kind kind) { return kind == Kind::JobBill || kind == Kind::JobCard; }

// Gives start_copy a line height before the copy's own font has been chosen.
platform::Font plain_courier() { return font_of("COURIER NEW", 10, 0); }

// A challan's heading values; both queries that fill it select exactly these four columns.
struct ChallanLine {
    int order_no = 0;
    QString challan_no;
    int s_no = 0;
    QDate date;
};
DB_ROW(ChallanLine, order_no, challan_no, s_no, date)

struct ChallanQuantity {
    int order_no = 0;
    Decimal quantity;
    QString free;
    QString deal;
};
DB_ROW(ChallanQuantity, order_no, quantity, free, deal)

void draw_line_of_text(PrintContext& context, const QString& text) {
    // The pen is dereferenced unchecked, so callers must first test that the context draws and ors
    // is set.
    auto& pen = *context.ors;
    // The step down comes before the text, so cur_top rests on the line just drawn and mlf must
    // already hold the wanted spacing.
    pen.cur_top += context.copy.mlf;
    pen.text_at(context.frame.mleft_margin.to_double(), text,
                font_of(context.copy.mfont_name, context.copy.mfont_size, 0));
}

} // namespace

Decimal net_amount(const PrintContext& context) {
    const auto& a = context.amounts;
    const auto& s = context.settlement;
    Decimal net = a.gprd_amt - a.gdisc_amt - a.gdisc1_amt - a.gscm_pr_and_amt + a.gext_charge + a.goth_pr_am +
                  s.gad_chr_p_unit;
    // Only one set of taxes counts. Goods of 1000 less a discount of 100, with 81 each in
    // gsgst_amt and gcgst_amt, net 1062 on a GST bill; gcst_amt and gvat_amt are then left out.
    if (context.frame.mgst_bill)
        return net + s.gsgst_amt + s.gcgst_amt + s.gigst_amt + context.together.gtcs_amt;
    return net + a.gcst_amt + a.gvat_amt;
}

QString price_date(Decimal stored) {
    const QString digits = stored.trunc().text(0);
    // Zero, or a number of fewer than six digits, gives empty text, so the cuts below always find
    // their digits.
    if (stored.is_zero() || digits.size() < 6)
        return {};
    // The stored number 240315 is cut into 24, 03 and 15 and comes out as 15/03/24.
    return digits.mid(4, 2) + "/" + digits.mid(2, 2) + "/" + digits.left(2);
}

void CopyComposition::chal_bill_print(PrintContext& context, const Document& document) {
    start_copy(context);
    read_details(context, document);
    context.copy.ktxt.clear();
    context.copy.max_width = 0;
    // Word, preview and text-file output carry no printer codes, so their start code stays empty.
    const bool plain =
        context.run.word || context.frame.is_preview || context.run.mdos_wind == OutputKind::TextFile;
    context.copy.kstart_code =
        plain ? platform::Codes{} : platform::Codes{Code::Pica, Code::CondenseEnd, Code::DraftQuality};

    // Measuring has to come before the upper portion, because mpixel_used may narrow the width
    // that portion is set in.
    measure_item_table(context);
    // A ready-made format's drawn page ends with its item table: the rows set to the right or centred stand
    // over the table, not out at the page's edge beyond it.
    auto& frame = context.frame;
    // The width can only shrink: a left margin of 40 and a table of 500 bring 800 down to 540,
    // while 520 stays as it is. An unmeasured table, with mpixel_used at 0, changes nothing.
    if (frame.ready_made && context.draws() && context.columns.mpixel_used > 0)
        frame.mrspg_wid = std::min(
            frame.mrspg_wid,
            frame.mleft_margin + Decimal(QString::number(context.columns.mpixel_used, 'f', 6).toStdString()));
    upper_print(context, Block::Upper, prompter_);
    auto& copy = context.copy;
    copy.mtof_symbl = context.setting(u"TAX_O_FR_SYMBL").text();
    copy.m2bat_mrp_symbl = context.setting(u"2BATCH_MRP_SYM").text();
    copy.m2bat_mrp_bold = context.setting(u"2BATCH_MRP_BOLD").text();
    if (copy.m2bat_mrp_bold.isEmpty())
        copy.m2bat_mrp_bold = "0";
    copy.mqnt_free_align = context.setting(u"QNT_FREE_ALIGN").whole();
    build_blank_item_line(context);
    find_body(context, document);

    const QString font = context.setting(u"FONTNAME").text();
    copy.mfont_name =
        font.isEmpty() || format::same_name(font, u"COURIER NEW") ? QStringLiteral("COURIER NEW") : font;
    copy.hdr_font_name = copy.mfont_name;
    const int size = context.setting(u"FONTSIZE").whole();
    copy.mfont_size = copy.hdr_font_size = size > 0 ? size : 10;
    choose_codes(context);
    build_item_columns(context);
    context.columns.mhor1_line = {};
    context.columns.mhor2_line = {};
    // The body of these two kinds never walks the item table, so a column header would stand over
    // nothing.
    if (document.kind != Kind::VehicleBill && document.kind != Kind::Form22)
        print_prod_header(context);
    cut_second_line_separators(context);

    // The totals are running sums; without this reset a second copy would add its amounts to those
    // of the first.
    context.amounts = {};
    context.settlement = {};
    context.rates = {};
    copy.msno = copy.curr_dime = copy.mto_prn = copy.mrest_prod = 0;
    copy.mrec_height = 0;
    // Both texts hold this word until amount_in_words replaces them after the body.
    copy.minword = copy.min_1_word = "ZERO";
    copy.mvat_on_rs.clear();
    copy.yes_return = false;
    copy.mlf = 12;

    print_body(context, document);
    after_body(context, document);
    amount_in_words(context);
    place_totals(context, document, table_, values_, year_, prompter_);
    close_copy(context, document);
    if (context.setting(u"CHL_DETAIL").whole() == 1)
        challan_of_bill(context, document);
}

// Clears what the previous copy left behind and applies the top margin. The blank text lines are
// written before a margin of 0 is raised to 1, so with 0 set the text gets no blank line while a
// drawn copy still moves down by one.
void CopyComposition::start_copy(PrintContext& context) {
    auto& copy = context.copy;
    copy.kline_gap = copy.mfinal_amt_top = 0;
    copy.mline_printed = 0;
    copy.mfinal_amt = 0;
    copy.mtop_margin = context.setting(u"MTOP_MARGIN").whole();
    for (int line = 0; line < copy.mtop_margin; ++line)
        context.put_line({});
    copy.m_headerinbold = context.setting(u"HEADERINBOLD").whole();
    // Must be set before cur_top is moved below, since the drawn margin is counted in lines of
    // this height.
    copy.mlf = plain_courier().line_height();
    copy.mtheight = copy.mvline_top = 0;
    copy.mvline_aft_cnt = copy.mvline_bef_cnt = 0;
    if (copy.mtop_margin == 0)
        copy.mtop_margin = 1;
    if (context.draws() && context.ors) {
        // A copy that would start lower than 1000 on a drawn page begins a new one instead, except
        // on endless paper.
        if (context.frame.mpage_len != endless && context.ors->cur_top > 1000)
            context.ors->new_page();
        context.ors->cur_top += copy.mtop_margin * copy.mlf;
    }
    copy.mvline_aft.clear();
    copy.mvline_bef.clear();
}

// Both values are cleared before the kind is tested, so a document without these details does not
// show those of an earlier one.
void CopyComposition::read_details(PrintContext& context, const Document& document) {
    auto& copy = context.copy;
    copy.mcoupon = 0;
    copy.mprice_date.clear();
    // Coupons and price dates are details of sales; another kind's number is no sale's.
    if (!is_sale_kind(document.kind))
        return;
    const auto detail = [&](const char* type) {
        // Where a sale has several details of one type, the one with the lowest auto_id is taken.
        return year_.db.first<rows::OthInfo>(
            "SELECT * FROM oth_info WHERE ent_type = ? AND src_rec_no = ? AND "
            "src_type = 'S' ORDER BY auto_id LIMIT 1",
            {type, document.key});
    };
    if (const auto coupon = detail("CUPN"))
        copy.mcoupon = coupon->amount;
    if (const auto dated = detail("RSDT"))
        copy.mprice_date = price_date(dated->amount);
}

// Decides whether the copy has a body: without det_fnd, print_body skips both the item table and
// the returns. A sale with no lines still gets a body when return1 holds a return for it;
// only_return then keeps print_body from walking the bill's own lines.
void CopyComposition::find_body(PrintContext& context, const Document& document) {
    auto& copy = context.copy;
    copy.det_fnd = false;
    copy.only_return = false;
    // std::visit needs an answer for each alternative of Rows, so a document type added there must
    // be added here too or the code does not compile.
    struct {
        bool operator()(const SaleDocument& s) const { return !s.lines.empty(); }
        bool operator()(const PurchaseDocument& p) const { return !p.lines.empty(); }
        bool operator()(const ReturnDocument& r) const { return !r.lines.empty(); }
        bool operator()(const OrderDocument& o) const { return !o.lines.empty(); }
        bool operator()(const JobDocument&) const { return false; }
        bool operator()(const QuotationDocument&) const { return true; }
        bool operator()(const ReceiptDocument&) const { return true; }
        bool operator()(const PartyBillsDocument& p) const { return !p.bills.empty(); }
    } const has_lines;
    switch (document.kind) {
    case Kind::Acknowledgement:
    case Kind::Quotation:
    case Kind::OtherReceipt: copy.det_fnd = true; return;
    case Kind::JobCard:
    case Kind::JobBill: {
        // A card counts only lines of ttype 'A' and a bill only those of 'B', so a job with
        // nothing but 'A' lines has a card body and no bill body. std::get throws if the rows are
        // not a JobDocument.
        const char type = document.kind == Kind::JobCard ? 'A' : 'B';
        const auto& lines = std::get<JobDocument>(document.rows).lines;
        copy.det_fnd =
            std::any_of(lines.begin(), lines.end(), [&](const auto& line) { return line.row.ttype == type; });
        return;
    }
    default: break;
    }
    copy.det_fnd = std::visit(has_lines, document.rows);
    // Only a sale's number names the returns kept on it.
    if (copy.det_fnd || !is_sale_kind(document.kind))
        return;
    if (year_.db.exists("SELECT 1 FROM return1 WHERE order_no = ? AND salepur = 'J'", {document.key}))
        copy.only_return = copy.det_fnd = true;
}

void CopyComposition::choose_codes(PrintContext& context) {
    auto& copy = context.copy;
    copy.mprn1_cd.clear();
    copy.mprn2_cd.clear();
    // Factor 1 and empty code lists stay in force for Word, preview and text-file output.
    copy.mid_factor = 1;
    const bool plain = context.frame.is_preview || context.run.mdos_wind == OutputKind::TextFile;
    if (!context.run.word && !plain) {
        const QString style = context.setting(u"DMPSTYLE").text().toUpper();
        if (style == "NORMAL") {
            // This style leaves mprn2_cd empty, unlike the three below.
            copy.mprn1_cd = {Code::Pica, Code::CondenseEnd};
        } else if (style == "CONDENSE") {
            copy.mprn1_cd = {Code::Elite, Code::CondenseEnd};
            copy.mprn2_cd = {Code::Pica, Code::CondenseEnd};
            copy.mid_factor = Decimal("0.83");
        } else if (style == "MORE CONDENSE") {
            copy.mprn1_cd = {Code::Pica, Code::Condense};
            copy.mprn2_cd = {Code::Pica, Code::CondenseEnd};
            copy.mid_factor = Decimal("0.60");
        } else {
            // Any other style, an empty setting included, ends here with the smallest factor.
            copy.mprn1_cd = {Code::Elite, Code::Condense};
            copy.mprn2_cd = {Code::Pica, Code::CondenseEnd};
            copy.mid_factor = Decimal("0.50");
        }
    }
    copy.oprn1_cd = copy.mprn1_cd;
    copy.oprn2_cd = copy.mprn2_cd;
}

void CopyComposition::print_body(PrintContext& context, const Document& document) {
    auto& amounts = context.amounts;
    switch (document.kind) {
    case Kind::OtherReceipt:
        values_.othrcpt_middle(context, document);
        // amount_in_words spells out mamt_a_adls, so the kinds that total into gfinal_amt copy it
        // across.
        amounts.mamt_a_adls = amounts.gfinal_amt;
        return;
    case Kind::DuesSlip:
        values_.dues_slip_middle(context, document);
        amounts.mamt_a_adls = amounts.gfinal_amt;
        return;
    case Kind::Quotation:
        values_.quotation_middle(context, document);
        amounts.mamt_a_adls = amounts.gfinal_amt;
        return;
    case Kind::Acknowledgement: values_.ack_middle(context, document); return;
    case Kind::VehicleBill: return;
    case Kind::Form22: values_.form22_prn(context, document); return;
    default: break;
    }
    if (!context.copy.det_fnd)
        return;
    if (!context.copy.only_return) {
        context.copy.mlf = 12;
        // The table is walked twice, first to measure and then to print, with final_values between
        // the two. curr_dime and mlf are set back so that the printing pass starts from the same
        // values as the measuring one.
        table_.middle_print(context, document, TablePass::Measure, nullptr);
        values_.final_values(context, document, 1);
        context.copy.curr_dime = 0;
        context.copy.mlf = 12;
        table_.middle_print(context, document, TablePass::Print, nullptr);
        // Taken after the bill's own lines and before any return is walked, as returns_with_bill
        // finds the value of the returns by subtracting from it.
        context.settlement.gfin_amt_wo_gr = net_amount(context);
    }
    // The discounts are likewise kept as they stand before the returns.
    context.settlement.gdisc_amt_wo_gr = amounts.gdisc_amt + amounts.gdisc1_amt;
    if (document.kind == Kind::Sale || document.kind == Kind::Purchase)
        returns_with_bill(context, document);
}

void CopyComposition::returns_with_bill(PrintContext& context, const Document& document) {
    const bool sale = document.kind == Kind::Sale;
    // A sale takes only the returns marked with_bill 'Y', while a purchase takes each return kept
    // on it under 'K'.
    const auto returns = year_.db.all<rows::Return1>(
        sale
            ? "SELECT * FROM return1 WHERE order_no = ? AND salepur = 'J' AND with_bill = 'Y' ORDER BY return_no"
            : "SELECT * FROM return1 WHERE order_no = ? AND salepur = 'K' ORDER BY return_no",
        {document.key});
    if (returns.empty())
        return;
    if (const auto* bill = std::get_if<SaleDocument>(&document.rows); bill && bill->side_b) {
        const auto count = [&](const char* table) {
            return year_.db.value<int>(std::string("SELECT COUNT(*) FROM ") + table + " WHERE order_no = ?",
                                       {document.key});
        };
        // On side B the returns are printed only when bsales1 and c_order1 hold the same number of
        // lines for this sale.
        if (count("bsales1") != count("c_order1"))
            return;
    }
    const QString caption = context.setting(u"GR_PRN_LINE").text();
    if (!caption.isEmpty()) {
        context.put_line(caption);
        if (context.draws() && context.ors) {
            auto& pen = *context.ors;
            const auto font = font_of(context.copy.mfont_name, context.copy.mfont_size, 1);
            pen.text_at(context.frame.mleft_margin.to_double(), caption, font);
            // Here the text is drawn first and the pen moved afterwards, so the table that follows
            // starts below the caption.
            context.copy.mlf = font.line_height() + context.copy.kline_gap;
            pen.cur_top += context.copy.mlf;
        }
    }
    for (const auto& header : returns) {
        ReturnDocument returned{header, {}};
        // Only the return2 rows are read, so the lines go to the table with blank item names and
        // groups.
        for (auto& row : year_.db.all<rows::Return2>(
                 "SELECT * FROM return2 WHERE return_no = ? ORDER BY rt_rec_no", {header.return_no}))
            returned.lines.push_back({std::move(row), {}});
        table_.middle_print(context, document, TablePass::Print, &returned);
        context.copy.yes_return = true;
    }
    // If the net was 1000 before the returns and is 800 after them, the goods returned come to
    // 200. With only_return the first figure is still 0 from the reset, so a net of -200 also
    // gives 200.
    context.settlement.goods_ret_amt = context.settlement.gfin_amt_wo_gr - net_amount(context);
}

void CopyComposition::after_body(PrintContext& context, const Document& document) {
    auto& settlement = context.settlement;
    // Nothing was returned, so the amount without returns is dropped; from here on a value other
    // than 0 means that returns were printed.
    if (!context.copy.yes_return)
        settlement.gfin_amt_wo_gr = 0;
    QStringList prices;
    for (const Decimal value : context.rates.dmrp_val)
        prices << Picture("99,99,999.99").trimmed(value);
    settlement.gmrp1_amt = prices.join(", ");
    const int digits = year_.settings.inf.pc_decimal > 0 ? year_.settings.inf.pc_decimal : 3;
    // The second number is padded with zeros to the configured width, or to 3 when none is set: 12
    // and 5 give 12.005. A longer second number is not cut, so 12 and 1500 give 12.1500.
    settlement.gcase_pc_qnt = context.amounts.gcase_pc_qnt_1.trunc().text(0) + "." +
                              context.amounts.gcase_pc_qnt_2.trunc().text(0).rightJustified(digits, '0');
    if (is_job(document.kind)) {
        auto& rates = context.rates;
        // Job documents keep just the first entry of each of these tables; empty ones are left
        // alone.
        for (auto* table : {&rates.dtax, &rates.dfamt})
            if (table->size() > 1)
                table->resize(1);
        if (rates.damt.size() > 1)
            rates.damt.resize(1);
    }
    if (context.page_in_range() && !context.tprn1.empty() && context.codes_wanted()) {
        // The codes join the last line already composed, ending any condensed print there without
        // using up a line of their own.
        auto& last = context.tprn1.last().line;
        last = last.trimmed_right() + PrintLine(platform::Codes{Code::Pica, Code::CondenseEnd});
    }
    // The second round of final values runs after the returns, so it works on totals that include
    // them, and the saved copies below are taken only once it is done.
    values_.final_values(context, document, 2);
    context.copy.mto_prn = 0;
    context.saved_amounts = context.amounts;
    context.saved_settlement = context.settlement;
}

void CopyComposition::amount_in_words(PrintContext& context) {
    QString words = "Rs." + digtochr(context.amounts.mamt_a_adls).trimmed();
    // Only these three opening brackets have an effect; any other text leaves the words bare.
    const QString bracket = context.frame.mamtwordbracket;
    if (bracket == "(")
        words = "(" + words + ")";
    else if (bracket == "[")
        words = "[" + words + "]";
    else if (bracket == "<")
        words = "<" + words + ">";
    context.copy.minword = context.copy.min_1_word = words;
    context.copy.xtheight = 0;
}

void CopyComposition::close_copy(PrintContext& context, const Document& document) {
    const auto& frame = context.frame;
    auto& run = context.run;
    // Only the first copy adds to the run's total, so three copies of a bill of 500 count as 500
    // and not 1500.
    if (document.kind == Kind::Sale) {
        // A bill with a credit note adds its final amount after the note.
        if (frame.mno_of_loop == 1)
            context.together.mtotal_bill_value +=
                frame.is_cn ? context.settlement.gsale_value : context.amounts.mamt_a_adls;
        // Printed together, the run counts no documents; its last is the one that no other follows.
        const bool last = run.mcount == run.mbill_prn_cnt || (frame.mfrom_oth && !frame.next_document);
        // The total is written as a text line on each copy of the last sale, after that sale's own
        // amount has been added.
        if (frame.mwith_total && last)
            context.put_line("Total of All Bills :  " +
                                 Picture("99,99,999.99").trimmed(context.together.mtotal_bill_value),
                             'L');
    }
    const bool full_page = context.setting(u"BILL_ON_FULL_PG").whole() == 1;
    const bool text = run.mdos_wind != OutputKind::Pages && !run.word;
    const bool pages = context.draws() && context.ors;
    if (full_page && text && frame.mpage_len != endless) {
        // Fills the page down to the bottom margin, which is added further below. With a page of
        // 72 lines, a margin of 6 and 50 lines printed, 16 blank lines and then 6 make up 72. The
        // loop ends only because put_line moves mline_printed on.
        while (context.copy.mline_printed < frame.mpage_len - frame.mbot_margin)
            context.put_line({}, 'L');
    } else if (full_page && pages) {
        // The break falls between the copies of one document, so the last copy leaves the page as
        // it is.
        if (frame.mno_of_loop != frame.mnoof_copy && frame.mpage_len != endless)
            context.ors->new_page();
    } else if (!full_page && pages && (frame.mfull_pg_style == 1 || frame.mfull_pg_style == 3) &&
               frame.mpage_len != endless) {
        // Numbers the copies across the whole run: with 2 copies a bill, the first copy of the
        // third bill is (3 - 1) * 2 + 1 = 5. Only even numbers can break the page.
        const int running = (run.mbill_prn_cnt - 1) * frame.mnoof_copy + frame.mno_of_loop;
        const int product = run.mbill_prn_cnt * frame.mno_of_loop;
        if (running % 2 == 0 && product != run.mcount * frame.mnoof_copy && product > 2)
            context.ors->new_page();
    }
    if (text)
        for (int line = 0; line < frame.mbot_margin; ++line)
            context.put_line({}, 'L');
}

// Lists the challans behind a sale with their quantities. The heading is written before the kind
// is tested, so it appears for other kinds too, with no rows under it.
void CopyComposition::challan_of_bill(PrintContext& context, const Document& document) {
    const bool pages = context.draws() && context.ors;
    const QStringList heading{"Challan Details", "---------------",
                              "Ch.No. Date" + QString(7, ' ') + "Quantity", QString(27, '-')};
    for (qsizetype index = 0; index < heading.size(); ++index) {
        context.put_line(heading[index], 'L');
        if (pages) {
            draw_line_of_text(context, heading[index]);
            // The first heading line is drawn with the spacing left by the totals; from the second
            // on, the copy's own font sets it.
            if (index == 0)
                context.copy.mlf = font_of(context.copy.mfont_name, context.copy.mfont_size, 0).line_height();
        }
    }
    // Challans are sales; another kind's number names none of them.
    if (!is_sale_kind(document.kind))
        return;
    auto& db = year_.db;
    const auto own = db.first<ChallanLine>(
        "SELECT order_no, challan_no, s_no, date FROM c_order WHERE order_no = ?", {document.key});
    if (!own)
        return;
    const int joined = db.value<int>("SELECT jorder_no FROM c_order WHERE order_no = ?", {document.key});
    // A jorder_no of -9999 marks a bill that joins others: for key 500, the orders whose jorder_no
    // is 500 are listed. Any other value makes the sale its own single challan.
    const auto challans = joined == -9999
                              ? db.all<ChallanLine>("SELECT order_no, challan_no, s_no, date FROM c_order "
                                                    "WHERE jorder_no = ? ORDER BY order_no",
                                                    {document.key})
                              : std::vector<ChallanLine>{*own};
    std::vector<int> keys;
    for (const auto& challan : challans)
        keys.push_back(challan.order_no);
    std::map<int, Decimal> quantities;
    // A joining bill may have no orders under it, and the list for IN must not be empty.
    if (!keys.empty())
        db.each<ChallanQuantity>("SELECT order_no, quantity, free, deal FROM c_order1 WHERE order_no IN (?)",
                                 {db::list(keys)}, [&](const ChallanQuantity& line) {
                                     quantities[line.order_no] += line.quantity;
                                     // Free goods count only on lines without a deal: quantity 10
                                     // with free "2" adds 12 when deal is blank and 10 otherwise.
                                     if (line.deal.trimmed().isEmpty())
                                         quantities[line.order_no] += leading_number(line.free).trunc();
                                 });
    Decimal total;
    for (const auto& challan : challans) {
        // A blank challan number is replaced by the serial number, padded by its picture.
        const QString number = challan.challan_no.trimmed().isEmpty() ? Picture("999999").format(challan.s_no)
                                                                      : challan.challan_no;
        // A challan without item lines has no entry yet; the lookup creates one at zero.
        const Decimal quantity = quantities[challan.order_no];
        total += quantity;
        const QString line = number + " " + challan.date.toString("dd/MM/yyyy") + " " +
                             Picture("99,99,999.99").format(quantity);
        context.put_line(line, 'L');
        if (pages)
            draw_line_of_text(context, line);
    }
    // The total with its rules is drawn on pages only, and a total of zero is left off.
    if (pages && !total.is_zero())
        for (const QString& line :
             {QString(27, '-'), QString(16, ' ') + Picture("99,99,999.99").format(total), QString(27, '-')})
            draw_line_of_text(context, line);
}

} // namespace billprint
