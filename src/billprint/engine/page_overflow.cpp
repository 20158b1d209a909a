/*
 * Turns full pages for three kinds of output: drawn pages through the pen, Word documents and text
 * pages. The drawn and Word turns test the room themselves, while the text turn leaves that test
 * to its caller. A turn closes the page, raises `mpage_no`, writes a continuation line when the
 * document has a number, and ends with the page header, which drawn item tables and Word follow
 * with the column header. Position, page number and amounts live in the print context, so the
 * steps of a turn depend on their order. A text page can also carry totals so far, which are
 * worked out before the totals block prints them.
 */
#include "billprint/engine/page_overflow.h"

#include "billprint/engine/column_header.h"
#include "billprint/engine/context.h"
#include "billprint/engine/portion_walk.h"
#include "billprint/engine/totals_block.h"
#include "billprint/engine/upper_portion.h"
#include "platform/word_document.h"
#include "session/year.h"

#include <map>
#include <tuple>

namespace billprint {

namespace {

// With this page length a drawn page still gets its column and frame lines but no turn, and the
// Word test answers false at once.
constexpr int endless = 999;

/// The net amount of a page: the document's net amount without the lines' other charges.
Decimal page_net(const PrintContext& context) {
    const auto& a = context.amounts;
    const auto& s = context.settlement;
    const Decimal net =
        a.gprd_amt - a.gdisc_amt - a.gdisc1_amt - a.gscm_pr_and_amt + a.gext_charge + s.gad_chr_p_unit;
    // The bill's flag picks one set of taxes, so amounts of the other set never enter. Goods of
    // 1000 less 50 discount with 45 each of `gsgst_amt` and `gcgst_amt`, the rest 0, give 1040.
    if (context.frame.mgst_bill)
        return net + s.gsgst_amt + s.gcgst_amt + s.gigst_amt + context.together.gtcs_amt;
    return net + a.gcst_amt + a.gvat_amt;
}

} // namespace

void chk_eject(PrintContext& context, Prompter& prompter, bool is_item, bool rules_follow) {
    if (!context.draws() || !context.ors)
        return;
    auto& pen = *context.ors;
    auto& copy = context.copy;
    auto& frame = context.frame;
    // Unless the setting is 1, a sheet is used in two halves. With `footer_at` 1100 the upper half
    // ends at 550, and once `rest_half` is set the lower half runs to 1100.
    const bool full_page = context.setting(u"BILL_ON_FULL_PG").whole() == 1;
    const bool upper_half = !full_page && !frame.rest_half;
    const double limit = upper_half ? pen.footer_at / 2 : pen.footer_at;
    // A line keeps the bottom margin free, and the last two of a table what is measured to follow them too.
    // Without that a body's lines, which measure nothing to follow, ran to the foot of the sheet, and the
    // closing rule and "Continued...." below it.
    const double margin = frame.mbot_margin_height.to_double();
    const double room = !is_item              ? copy.xtheight
                        : copy.mrest_prod > 1 ? margin
                                              : std::max(margin, copy.xtheight);
    // A position exactly on the edge still fits. With limit 1100, margin 40 and `xtheight` 120, an
    // item line turns the page beyond 1060 while `mrest_prod` is above 1, and beyond 980 after
    // that.
    if (pen.cur_top <= limit - room)
        return;

    const double left = frame.mleft_margin.to_double();
    // The closing rule and "Continued...." end where the table does, not at the page's right edge beyond it.
    const double used = context.columns.mpixel_used;
    const double page_right = frame.mrspg_wid.to_double();
    // A table of unknown width, `used` 0, falls back to the page's edge. With left 20, used 700
    // and page edge 760 the rule ends at 720.
    const double right = used > 0 ? std::min(page_right, left + used) : page_right;
    const bool paged = frame.mpage_len != endless;
    const auto font = font_of(copy.mfont_name, copy.mfont_size, 0);
    if (paged) {
        if (is_item)
            pen.cur_top += copy.mlf;
        pen.hor_line(left, right);
    }
    // The column rules run from `mvline_top` down to the closing rule, so they must be drawn
    // before `cur_top` moves on for "Continued....". A place of 0 holds no rule. With
    // `rules_follow` neither the rules nor the flag are touched.
    if (!rules_follow) {
        copy.mprint_v_line = true;
        for (const auto* places : {&copy.mvline_aft, &copy.mvline_bef})
            for (const double x : *places)
                if (x != 0)
                    pen.draw_line(copy.mvline_top, x, pen.cur_top, x, 1);
    }
    if (paged) {
        pen.cur_top += 3;
        pen.text_in_box(left, right - left, "Continued....", font, platform::Align::Right);
    }
    // The frame lines of every page and of all but the last.
    draw_frame_lines(context, u"AX");
    if (!paged)
        return;
    // From the upper half the output goes on 40 units further down the same sheet. From the lower
    // half or a full page it needs a new sheet, and the 20 must be set after `new_page`, which
    // puts `cur_top` to 0. Clearing `rest_half` makes the next test use the upper half's limit
    // again. `mpage_no` therefore counts halves, not sheets.
    if (!upper_half) {
        frame.rest_half = false;
        pen.new_page();
        pen.cur_top = 20;
    } else {
        frame.rest_half = true;
        pen.cur_top += 40;
    }
    ++frame.mpage_no;
    if (!frame.mdoc_no.trimmed().isEmpty()) {
        const auto contd = context.setting(u"CONTD_TEXT");
        const QString caption = contd.exists() ? contd.fixed_text() : QStringLiteral("Bill No.");
        pen.text_in_box(left, page_right, caption + frame.mdoc_no.trimmed() + " Continued", font,
                        platform::Align::Left);
        pen.cur_top += copy.mlf;
    }
    upper_print(context, Block::PageHeader, prompter);
    if (is_item) {
        context.columns.mhor1_line = {};
        context.columns.mhor2_line = {};
        print_prod_header(context);
        copy.mprint_v_line = false;
    } else {
        pen.cur_top += copy.mlf;
        pen.hor_line(left, right);
        pen.cur_top += 3;
    }
}

bool turn_word_page(PrintContext& context, Prompter& prompter, int needed) {
    if (!context.word || context.frame.mpage_len == endless)
        return false;
    auto& word = *context.word;
    // With 60 lines to a page and 50 on it, a need of 10 stays and a need of 11 turns.
    if (word.lines_on_page() + needed <= word.lines_per_page())
        return false;
    auto& copy = context.copy;
    auto& frame = context.frame;
    const auto typed = [&](const QString& text) {
        word.paragraph(
            {{.text = text, .font = copy.hdr_font_name, .points = static_cast<double>(copy.hdr_font_size)}});
    };
    const int width = word_table_characters(context);
    const QString continued = QStringLiteral("Continued....");
    word_table_rule(context);
    // Blanks push the word to the table's right end: a table of 80 characters gets 67 before the
    // 13 of "Continued....". A table narrower than that gets none.
    typed(QString(std::max(0, width - static_cast<int>(continued.size())), ' ') + continued);
    word.page_break();
    ++frame.mpage_no;
    if (!frame.mdoc_no.trimmed().isEmpty()) {
        const auto contd = context.setting(u"CONTD_TEXT");
        const QString caption = contd.exists() ? contd.fixed_text() : QStringLiteral("Bill No.");
        typed(caption + frame.mdoc_no.trimmed() + " Continued");
    }
    // The page header types in the looks of its own rows; the table goes on in its own.
    const auto fonts = std::tuple(copy.mfont_name, copy.mfont_size, copy.hdr_font_name, copy.hdr_font_size);
    upper_print(context, Block::PageHeader, prompter);
    // The tuple above holds copies, so the header's changes can be undone here. This has to come
    // before the captions, which belong to the table.
    std::tie(copy.mfont_name, copy.mfont_size, copy.hdr_font_name, copy.hdr_font_size) = fonts;
    context.columns.mhor1_line = {};
    context.columns.mhor2_line = {};
    print_prod_header(context);
    return true;
}

int word_lines_after_table(const PrintContext& context) {
    // A line for each print order, with the most blank lines that a row of it asks after it.
    std::map<int, int> blanks;
    // Looking up an order creates its entry, so a printed order without blank lines still counts
    // as a line. Rows that share an order share that line, and a negative `blank_line` counts as
    // 0.
    for (const auto& row : context.form.portion(format::Portion::Lower))
        if (format::is_yes(row.print_it))
            blanks[row.prn_order] = std::max(blanks[row.prn_order], std::max(0, row.blank_line));
    int lines = 2;
    for (const auto& [order, after] : blanks)
        lines += 1 + after;
    return lines;
}

void page_total_values(PrintContext& context, const YearSettings& settings) {
    auto& amounts = context.amounts;
    auto& settlement = context.settlement;
    const Kind kind = context.frame.mprog;
    const auto* document = context.document;
    // At most one of these pointers is set, and none without a document, so each use below tests
    // its pointer first.
    const auto* sale = document ? std::get_if<SaleDocument>(&document->rows) : nullptr;
    const auto* purchase = document ? std::get_if<PurchaseDocument>(&document->rows) : nullptr;
    const auto* note = document ? std::get_if<ReturnDocument>(&document->rows) : nullptr;
    const auto* job = document ? std::get_if<JobDocument>(&document->rows) : nullptr;
    settlement.gadd_less = 0;
    settlement.mcash_paid = 0;
    const bool without_cash =
        kind == Kind::Return || kind == Kind::Breakage || kind == Kind::JobBill || kind == Kind::JobCard;
    if (!without_cash)
        settlement.mcash_paid = sale ? sale->header.cash : purchase ? purchase->header.cash : Decimal();
    amounts.gnet_amt = page_net(context);
    // A sale with another document following it in the same print leaves out `goth_charge`; every
    // other case adds it.
    if (!(context.frame.next_document && kind == Kind::Sale))
        amounts.gnet_amt += amounts.goth_charge;
    const Decimal net = amounts.gnet_amt;
    settlement.mrnd_amt = 0;
    amounts.mamt_a_rnd = net;
    // A purchase brings its own round-off, which is added and not worked out: 1040.40 with -0.40
    // gives 1040.00.
    if (kind == Kind::Purchase) {
        settlement.mrnd_amt = purchase ? purchase->header.rnd_amt : Decimal();
        // A job card is rounded whatever its header says, a job bill only when marked 'Y'.
        amounts.mamt_a_rnd = net + settlement.mrnd_amt;
    } else if ((kind == Kind::JobBill && job && job->header.rounded == 'Y') || kind == Kind::JobCard) {
        // A labour bill's pages are rounded as its end is.
        amounts.mamt_a_rnd = net.round();
        settlement.mrnd_amt = amounts.mamt_a_rnd - net;
    } else if ((sale && sale->header.rounded == 'Y') || (note && note->header.rounded == 'Y')) {
        // Style 'U' goes up to the next whole amount: 1040.20 becomes 1041 with a round-off of
        // 0.80, where plain rounding gives 1040 and -0.20.
        amounts.mamt_a_rnd = settings.ask.round_style == 'U' ? net.ceil() : net.round();
        settlement.mrnd_amt = amounts.mamt_a_rnd - net;
    }
    amounts.mamt_a_adls = amounts.mamt_a_rnd;
    settlement.mdues_amt = amounts.mamt_a_adls - settlement.mcash_paid;
    settlement.gsale_value = amounts.mamt_a_adls;
}

void each_page_total(PrintContext& context, const Year& year, Prompter& prompter) {
    page_total_values(context, year.settings);
    final_amt_print(context, Pass::Print, TotalsMode::PageTotal, year.db, prompter);
}

void turn_text_page(PrintContext& context, const Year& year, Prompter& prompter,
                    const ContinuedWords& words) {
    auto& frame = context.frame;
    auto& copy = context.copy;
    context.put_line(context.columns.mhor1_line, 'M');
    // The rule may have taken the last line of the page; then neither totals nor the "Continued on
    // Page" line is printed.
    if (copy.mline_printed < frame.mpage_len) {
        if (context.setting(u"TOTAL_ON_ECH_PG").whole() == 1)
            each_page_total(context, year, prompter);
        const QString continued = "Continued on Page " + QString::number(frame.mpage_no + 1);
        using platform::Code;
        if (context.codes_wanted())
            context.put_line(platform::PrintLine(platform::Codes{Code::Elite, Code::CondenseEnd}) +
                                 continued +
                                 platform::PrintLine(platform::Codes{Code::Pica, Code::CondenseEnd}),
                             'M');
        else
            context.put_line(continued, 'M');
    }
    // The loop relies on `put_line` counting each line in `mline_printed`. It fills whatever the
    // totals left of the page, so the next page starts at the top of its sheet.
    while (copy.mline_printed < frame.mpage_len)
        context.put_line(QString(), 'M');
    ++frame.mpage_no;
    // Reset before the blank lines, so that these, the continuation line and the header count
    // towards the new page.
    copy.mline_printed = 0;
    for (int blank = 0; blank < 3; ++blank)
        context.put_line(QString(), 'L');
    if (!frame.mdoc_no.trimmed().isEmpty()) {
        const auto contd = context.setting(u"CONTD_TEXT");
        // A ready-made format names the document alone, without the mark of the part that turned the page.
        const bool marked = !frame.ready_made;
        const QString opening =
            contd.exists() ? contd.row().text_2_prn.trimmed() + (marked ? words.after_text : QString())
                           : "Bill No." + (marked ? words.after_default : QString());
        context.put_line(opening + frame.mdoc_no.trimmed() + words.closing, 'L');
    }
    upper_print(context, Block::PageHeader, prompter);
}

} // namespace billprint
