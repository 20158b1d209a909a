/*
 * Places the totals block and the lower portion of a copy and prints them, with a sale's credit
 * note between the two. Both layouts run a measuring pass, which leaves lines in `mto_prn` and
 * drawn height in `xtheight`, and then a printing pass, which uses those sums to break the page or
 * move down towards its foot. The credit note overwrites the amounts and settlement that the
 * context shares, so the order of the steps decides whose figures a block shows. An
 * acknowledgement is printed without measuring.
 */
#include "billprint/engine/totals_placement.h"

#include "billprint/engine/context.h"
#include "billprint/engine/lower_portion.h"
#include "billprint/engine/page_overflow.h"
#include "billprint/engine/totals_block.h"
#include "core/amount_in_words.h"
#include "core/picture.h"
#include "db/connection.h"

namespace billprint {

namespace {

using platform::Code;
using platform::PrintLine;

// A page length of this value stands for paper without page ends: text breaks and filling to the
// foot are skipped for it.
constexpr int endless = 999;

/// Which of the two layouts runs the credit note: they restore and draw differently.
enum class Choices { First, Second };

// Lives for one call of `place_totals` and holds references, so what is handed to it must outlive
// `run`. The methods pass results through the context: sums left in `context_.copy` by a measuring
// call are read by the printing pass.
class Placement {
public:
    Placement(PrintContext& context, const Document& document, ItemTable& table, BillValues& values,
              const Year& year, Prompter& prompter)
        : context_(context), document_(document), table_(table), values_(values), year_(year),
          prompter_(prompter) {}

    void run() {
        const bool full_page = context_.setting(u"BILL_ON_FULL_PG").whole() == 1;
        const int style = context_.frame.mfull_pg_style;
        if (document_.kind == Kind::Acknowledgement) {
            chk_eject(context_, prompter_, false, true);
            totals(Pass::Print);
            chk_eject(context_, prompter_, false, true);
            lower(Pass::Print);
        } else if (style == 3 && (full_page || context_.run.mdos_wind == OutputKind::Pages)) {
            // Style 3 applies only with the full-page setting or on page output; other copies of
            // that style take the general layout.
            style_three(full_page);
        } else {
            general(full_page, style);
        }
    }

private:
    bool paged() const { return context_.frame.mpage_len != endless; }
    // The methods dereference `ors` only behind this test, so a context without a pen skips the
    // drawing.
    bool pages() const { return context_.draws() && context_.ors; }
    bool text() const { return context_.run.mdos_wind != OutputKind::Pages && !context_.run.word; }
    // Numbers the copies through repeated prints of the bill: with 2 copies a print, copy 1 of
    // print 2 is (2 - 1) * 2 + 1 = 3. The half-page placement sends odd numbers to the upper half
    // and even ones to the lower.
    int copy_number() const {
        const auto& frame = context_.frame;
        return (context_.run.mbill_prn_cnt - 1) * frame.mnoof_copy + frame.mno_of_loop;
    }

    void totals(Pass pass) { final_amt_print(context_, pass, TotalsMode::Full, year_.db, prompter_); }
    void lower(Pass pass) { lower_print(context_, pass, values_, prompter_); }

    // Undoes what `credit_note` did to the shared figures, so that the printing pass starts from
    // the same amounts as the measuring pass.
    void restore() {
        context_.amounts = context_.saved_amounts;
        context_.settlement = context_.saved_settlement;
    }

    // Pushes the measured block down to the foot of a text page. With 72 lines a page, 30 printed,
    // 20 to print and a margin of 2, it puts out 20 lines; a zero or negative result puts out
    // none. It needs `mto_prn` from a finished measuring pass.
    void fill_to_foot() {
        const auto& frame = context_.frame;
        auto& copy = context_.copy;
        const int blanks = frame.mpage_len - copy.mto_prn - copy.mline_printed - frame.mbot_margin;
        for (int line = 0; line < blanks; ++line)
            context_.put_line(
                PrintLine(copy.oprn1_cd) + context_.columns.mstr_line + PrintLine(copy.oprn2_cd), 'L');
    }

    void style_three(bool full_page) {
        auto& copy = context_.copy;
        // Measure must come first: the placement at the start of Print reads the `mto_prn` and
        // `xtheight` that it left.
        for (const Pass pass : {Pass::Measure, Pass::Print}) {
            context_.frame.is_cn = false;
            if (pass == Pass::Print) {
                bool broke = false;
                // A block that would exactly reach the page length breaks too: 50 lines printed
                // and 22 to print on a 72-line page go to the next one.
                if (copy.mline_printed + copy.mto_prn >= context_.frame.mpage_len && paged()) {
                    text_break("/B", false);
                    // After a break the blocks follow the new page's first lines; this keeps
                    // `fill_to_foot` from pushing them down.
                    broke = true;
                }
                if (full_page || context_.run.word) {
                    if (pages()) {
                        auto& pen = *context_.ors;
                        copy.xtheight += 10 + context_.frame.mbot_margin_height.to_double();
                        if (pen.footer_at - copy.xtheight > pen.cur_top && paged())
                            pen.cur_top = pen.footer_at - copy.xtheight;
                        chk_eject(context_, prompter_, false, false);
                        if (paged())
                            pen.cur_top = pen.footer_at - copy.xtheight;
                    } else if (text() && !broke && paged()) {
                        fill_to_foot();
                    }
                } else if (pages()) {
                    auto& pen = *context_.ors;
                    const double margin = context_.frame.mbot_margin_height.to_double();
                    // With the footer at 1000, a height of 200 and a margin of 20, an odd copy
                    // starts at 500 - 200 - 20 = 280 and an even one at 1000 - 200 - 40 = 760. The
                    // pen only moves down, so a long item table is not overprinted.
                    const double target = copy_number() % 2 == 1 ? pen.footer_at / 2 - copy.xtheight - margin
                                                                 : pen.footer_at - copy.xtheight - 2 * margin;
                    if (target > pen.cur_top)
                        pen.cur_top = target;
                }
            }
            // Needed in both passes, as the measuring pass has already replaced the sale's figures
            // with those of the return.
            restore();
            if (copy.det_fnd) {
                if (pass == Pass::Print)
                    chk_eject(context_, prompter_, false, true);
                copy.mlf = 12;
                totals(pass);
            }
            if (document_.kind == Kind::Sale)
                credit_note(pass, Choices::First);
            lower(pass);
        }
    }

    void general(bool full_page, int style) {
        auto& copy = context_.copy;
        // Here the totals block is measured and printed before the loop, so it follows the items
        // directly; the loop places only the credit note and the lower portion.
        if (copy.det_fnd) {
            if (pages()) {
                totals(Pass::Measure);
                lower(Pass::Measure);
            } else if (text() && paged()) {
                // The totals block breaks a text page before it by its measure: without one its lines would
                // run on past the page's end.
                totals(Pass::Measure);
                // A ready-made format measures the lower portion and the bottom margin with them, so that
                // the totals go on to the next page with the amount in words and the signature rather than
                // leave those alone on a page of their own.
                if (context_.frame.ready_made) {
                    lower(Pass::Measure);
                    copy.mto_prn += context_.frame.mbot_margin;
                }
            }
            copy.xtheight += context_.frame.mbot_margin_height.to_double();
            chk_eject(context_, prompter_, false, false);
            totals(Pass::Print);
            // The totals are out by now. Left in the sum, their lines would be counted again when
            // the loop tests whether the rest fits.
            if (text())
                copy.mto_prn = 0;
        }
        // The same for the drawn height: the loop measures the remaining blocks from zero.
        copy.xtheight = 0;
        for (const Pass pass : {Pass::Measure, Pass::Print}) {
            context_.frame.is_cn = false;
            if (pass == Pass::Print && style == 1) {
                if (pages()) {
                    auto& pen = *context_.ors;
                    if (full_page) {
                        copy.xtheight += 10 + context_.frame.mbot_margin_height.to_double();
                        if (pen.footer_at - copy.xtheight > pen.cur_top && paged())
                            pen.cur_top = pen.footer_at - copy.xtheight;
                    } else {
                        // With the footer at 1000, a page height of 1100 and a block of 200, an
                        // odd copy starts at 500 - 200 - 16 - 25 = 259 and an even one at 800.
                        const double target = copy_number() % 2 == 1
                                                  ? pen.footer_at / 2 - copy.xtheight - 16 -
                                                        (pen.page_height - pen.footer_at) / 4
                                                  : pen.footer_at - copy.xtheight;
                        if (target > pen.cur_top && paged())
                            pen.cur_top = target;
                    }
                }
                bool broke = false;
                if (copy.mline_printed + copy.mto_prn >= context_.frame.mpage_len && paged()) {
                    text_break("/D", false);
                    broke = true;
                }
                if (full_page) {
                    if (context_.run.mdos_wind == OutputKind::Pages && !context_.run.word)
                        chk_eject(context_, prompter_, true, false);
                    else if (text() && paged() && !broke)
                        fill_to_foot();
                }
            } else if (pass == Pass::Print) {
                // Styles other than 1 leave the blocks where the printing stands and count the
                // bottom margin in. The test is strict: 50 + 20 + 2 on a 72-line page still fits.
                if (copy.mline_printed + copy.mto_prn + context_.frame.mbot_margin >
                        context_.frame.mpage_len &&
                    paged())
                    text_break("/G", true);
            }
            if (document_.kind == Kind::Sale)
                credit_note(pass, Choices::Second);
            chk_eject(context_, prompter_, false, true);
            lower(pass);
        }
    }

    // A preview and a text file get the bare text, since printer codes would show up in them as
    // characters.
    PrintLine wide(const QString& text, platform::Codes before, platform::Codes after) const {
        if (context_.frame.is_preview || context_.run.mdos_wind == OutputKind::TextFile)
            return PrintLine(text);
        return PrintLine(before) + text + PrintLine(after);
    }

    // Ends the text page and opens the next with three blank lines and, if the document has a
    // number, a line that repeats it. The notice names `mpage_no + 1`, so it must go out before
    // the page number is raised. Callers test `paged()` first, or the filling would run to the
    // endless length.
    void text_break(const QString& suffix, bool notice) {
        auto& frame = context_.frame;
        auto& copy = context_.copy;
        if (notice) {
            context_.put_line(wide("Continued on Page " + QString::number(frame.mpage_no + 1),
                                   {Code::Elite, Code::CondenseEnd}, {Code::Pica, Code::CondenseEnd}),
                              'M');
        } else {
            context_.put_line({});
        }
        // Ends only because `put_line` counts its lines in `mline_printed`.
        while (copy.mline_printed < frame.mpage_len)
            context_.put_line({}, 'L');
        ++frame.mpage_no;
        copy.mline_printed = 0;
        for (int line = 0; line < 3; ++line)
            context_.put_line({}, 'L');
        if (!frame.mdoc_no.trimmed().isEmpty()) {
            const auto contd = context_.setting(u"CONTD_TEXT");
            // The suffix tells which placement broke the page. It stands between the set text and
            // the number, so "Bill " with "/B" and 123 gives "Bill /B123 Continued"; without the
            // setting the marker is "Bill No.".
            const QString mark = frame.ready_made ? QString() : suffix;
            const QString marker = contd.exists() ? contd.fixed_text() + mark : QStringLiteral("Bill No.");
            context_.put_line(marker + frame.mdoc_no.trimmed() + " Continued ", 'L');
        }
    }

    // Runs in both passes and computes the figures in each, since the totals block and the amount
    // in words depend on them. It returns before touching any figure if there is no such return or
    // the return has no lines.
    void credit_note(Pass pass, Choices choices) {
        const auto returns = year_.db.all<rows::Return1>(
            "SELECT * FROM return1 WHERE order_no = ? AND salepur = 'J' AND with_bill <> 'Y' ORDER BY return_no",
            {document_.key});
        if (returns.empty())
            return;
        // The note is made from the return with the lowest `return_no`.
        ReturnDocument note{returns.front(), {}};
        for (auto& row : year_.db.all<rows::Return2>(
                 "SELECT * FROM return2 WHERE return_no = ? ORDER BY rt_rec_no", {note.header.return_no}))
            note.lines.push_back({std::move(row), {}});
        if (note.lines.empty())
            return;
        auto& frame = context_.frame;
        auto& a = context_.amounts;
        auto& s = context_.settlement;
        // The sale's TCS is no part of its credit note: neither of its net amount nor of its totals block.
        struct KeptAside {
            Decimal& field;
            Decimal kept;
            // Puts the TCS back on whichever way the function is left, the early return of the
            // measuring pass included.
            ~KeptAside() { field = kept; }
        } tcs{context_.together.gtcs_amt, std::exchange(context_.together.gtcs_amt, Decimal())};
        // Stays set after the return, so the lower portion that follows still sees it; the layouts
        // clear it at the start of each pass.
        frame.is_cn = true;
        // The general layout does not call `restore`, and the return is taken off this value
        // below. Without the reset, Print would take it off a second time.
        if (choices == Choices::Second)
            s.gsale_value = context_.saved_settlement.gsale_value;
        // Cleared before the item table runs over the return's lines, so that the net amount taken
        // afterwards holds nothing of the sale.
        for (Decimal* total :
             {&a.gtot_qnt,    &a.gprd_amt,       &a.gvat_on,         &a.gvat_amt,       &a.gdisc_amt,
              &a.gdisc1_amt,  &a.gamtwodis,      &a.gcst_amt,        &a.gscm_amt,       &a.gdis_prd_vl,
              &a.mamt_a_rnd,  &a.mamt_a_adls,    &a.gext_charge,     &a.gmrp_amt,       &a.gtaxable,
              &a.goth_charge, &a.gamt_a_vat,     &a.gval_p_tx_m_dis, &a.sum_oth_charge, &a.goth_pr_am,
              &a.gexc_amt,    &s.gad_chr_p_unit, &a.gprdamt_a_adchr, &s.gsgst_amt,      &s.gcgst_amt,
              &s.gigst_amt,   &s.ggst_amt})
            *total = 0;
        cn_print(pass, note);
        s.gadd_less = 0;
        a.gnet_amt = net_amount(context_) + (frame.next_document ? Decimal() : a.goth_charge);
        s.mrnd_amt = 0;
        a.mamt_a_rnd = a.gnet_amt;
        // The credit note is rounded as the return itself is, for the books credit it so.
        if (note.header.rounded == 'Y') {
            // A net amount of 250.60 becomes 251, with 0.40 as the rounding.
            a.mamt_a_rnd = a.gnet_amt.round();
            s.mrnd_amt = a.mamt_a_rnd - a.gnet_amt;
        }
        a.mamt_a_adls = a.mamt_a_rnd;
        s.mcash_paid = s.mcash1_paid = s.mdues_amt = 0;
        // What the customer owes after the return: a sale of 1000 less a note of 251 leaves 749,
        // which the words and the final line then show.
        s.gsale_value -= a.mamt_a_adls;
        QString words = "Rs." + digtochr(s.gsale_value).trimmed();
        const QString bracket = frame.mamtwordbracket;
        if (bracket == "(" || bracket == "[" || bracket == "<")
            words = bracket + words + (bracket == "(" ? ")" : bracket == "[" ? "]" : ">");
        context_.copy.minword = context_.copy.min_1_word = words;
        if (context_.copy.det_fnd) {
            chk_eject(context_, prompter_, false, true);
            totals(pass);
        }
        // Counts the line of the final amount, which Print puts out below; nothing is printed in
        // this pass.
        if (pass == Pass::Measure) {
            ++context_.copy.mto_prn;
            return;
        }
        // A page 80 wide gives 52 blanks, from 52.4 cut down; a page narrower than 27.6 gives
        // none.
        const int blanks = std::max(0, (Decimal(frame.mpage_wid) - Decimal("27.6")).trunc().to_int());
        context_.put_line(PrintLine(QString(blanks, ' ')) +
                          wide("FINAL AMOUNT " + Picture("9999999.99").format(s.gsale_value),
                               {Code::Widen, Code::Condense}, {Code::CondenseEnd, Code::WidenEnd}));
        if (choices == Choices::Second && pages()) {
            auto& pen = *context_.ors;
            pen.cur_top += context_.copy.mlf;
            const double left = frame.mleft_margin.to_double();
            pen.text_in_box(left, frame.mrspg_wid.to_double() - left,
                            "FINAL AMOUNT " + Picture("9999999.99").format(s.gsale_value),
                            font_of(context_.copy.mfont_name, context_.copy.mfont_size + 2, 1),
                            platform::Align::Centre);
        }
    }

    // Heads the note and hands its lines to the item table in the same pass.
    void cn_print(Pass pass, const ReturnDocument& note) {
        auto& copy = context_.copy;
        const auto& frame = context_.frame;
        copy.kline_gap = context_.setting(u"MLINE_GAP").number().to_double();
        chk_eject(context_, prompter_, true, false);
        const auto* sale = std::get_if<SaleDocument>(&document_.rows);
        // Bills are the documents of side B; a challan takes its goods back as a return.
        const QString heading = sale && sale->side_b ? "CREDIT NOTE" : "GOODS RETURN";
        const QString number =
            "C.N.No." + (note.header.cn_no ? QString::number(note.header.cn_no) : QString());
        // These two lines must match what the other branch puts out; a line added there has to be
        // counted here, or the page break comes too late.
        if (pass == Pass::Measure) {
            copy.mto_prn += 2;
            if (pages())
                copy.xtheight += 2 * copy.mlf;
        } else {
            // Centres by characters: "CREDIT NOTE" has 11, so on a page 80 wide (80 - 11) / 2
            // gives 34 blanks.
            const int blanks = (frame.mpage_wid - static_cast<int>(heading.size())) / 2;
            context_.put_line(PrintLine(QString(std::max(0, blanks), ' ')) +
                              wide(heading, {Code::BoldOn}, {Code::BoldOff}));
            context_.put_line(number);
            if (pages()) {
                auto& pen = *context_.ors;
                const double left = frame.mleft_margin.to_double(),
                             width = frame.mrspg_wid.to_double() - left;
                pen.cur_top += copy.mlf;
                pen.text_in_box(left, width, heading, font_of(copy.mfont_name, copy.mfont_size + 2, 1),
                                platform::Align::Centre);
                pen.cur_top += copy.mlf;
                pen.text_in_box(left, width, number, font_of(copy.mfont_name, copy.mfont_size, 1),
                                platform::Align::Left);
            }
        }
        table_.middle_print(context_, document_,
                            pass == Pass::Measure ? TablePass::Measure : TablePass::Print, &note);
    }

    PrintContext& context_;
    const Document& document_;
    ItemTable& table_;
    BillValues& values_;
    const Year& year_;
    Prompter& prompter_;
};

} // namespace

void place_totals(PrintContext& context, const Document& document, ItemTable& table, BillValues& values,
                  const Year& year, Prompter& prompter) {
    Placement(context, document, table, values, year, prompter).run();
}

} // namespace billprint
