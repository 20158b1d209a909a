/*
 * Lays out the totals below the item table, with the tax summary and side-wise texts at their
 * left, and on a full run the adjustments, the net payable line and the closing lists. One
 * `TotalsBlock` serves one call and goes through its steps in a fixed order, since later steps use
 * the columns, codes and widest end that the total rows leave behind. A measuring pass takes the
 * same path as a print but adds to `mto_prn` for text or `xtheight` for drawn pages, so a change
 * to one branch needs its match in the other. What must outlive the call is kept in the context.
 */
#include "billprint/engine/totals_block.h"

#include "billprint/engine/column_header.h"
#include "billprint/engine/context.h"
#include "billprint/engine/names.h"
#include "billprint/engine/portion_walk.h"
#include "billprint/engine/tax_summary.h"
#include "billprint/engine/upper_portion.h"
#include "billprint/engine/width_codes.h"
#include "core/amount_in_words.h"
#include "core/picture.h"
#include "db/connection.h"
#include "platform/word_document.h"
#include "posting/adjustment/adjustment.h"

#include <deque>
#include <map>
#include <set>

namespace billprint {

namespace {

using format::is_yes;
using format::Row;
using format::same_name;
using platform::Code;
using platform::PrintLine;

// `write` does no page check for a page length of this value.
constexpr int endless = 999;

// A payment of a sale by other means than cash. `payment_entries` names it by the first of card
// number, bank and ledger that is not blank.
struct Payment {
    Decimal amount;
    QString bank_name, card_no, ledname;
};
// The query in `read_payments` selects its columns under these names and in this order; a new
// member needs its column there too.
DB_ROW(Payment, amount, bank_name, card_no, ledname)

struct Adjustment {
    // 'B' and 'R' mark a return note, whose number is then in `v_rec_no`; `adjustments` passes
    // over the other types.
    char vrec_type = ' ';
    int v_rec_no = 0;
    Decimal amount;
};
DB_ROW(Adjustment, vrec_type, v_rec_no, amount)

struct Maker {
    int mfg_code = 0;
    QString user_code, mfg_name;
};
DB_ROW(Maker, mfg_code, user_code, mfg_name)

/// A total as it is laid out.
struct Entry {
    QString text;
    platform::Codes before, after;
    // Counted from the left edge of the table, as a whole number. The blanks before an entry are
    // worked out backwards from it.
    Decimal end;     ///< the column at which it ends
    int picture = 0; ///< the length of its picture, which its rules cover
    int width = 0;   ///< the columns that it takes
    // On text output the line is written out right after the entry. On a drawn page the entry
    // starts a new line instead, unless it is the first of its group.
    bool own_line = false;
    // Stands after the value and is not counted in `width`, so it does not shift the value from
    // its column.
    QString suffix;
    std::size_t column = 0;
    bool right_aligned = true;
    bool rule_after = false, rule_before = false;
    // Points into the rows that `run` holds while it prints the groups, so an entry must not
    // outlive them.
    const Row* row = nullptr;
    bool bold = false, underline = false;
};

/// A totals line typed into Word in one font, its emphasis codes becoming bold and underlined runs.
std::vector<platform::WordRun> word_runs(const PrintLine& line, const QString& font, double points) {
    std::vector<platform::WordRun> runs;
    bool bold = false, underline = false;
    int from = 0;
    // Closes the text since the last code in the style that held for it, so it has to run before
    // the style changes. Two codes at one place make no empty run.
    const auto run_to = [&](int to) {
        if (to > from)
            runs.push_back({.text = line.text().mid(from, to - from),
                            .font = font,
                            .points = points,
                            .bold = bold,
                            .underline = underline});
        from = std::max(from, to);
    };
    for (const auto& placed : line.codes()) {
        run_to(placed.offset);
        if (placed.code == Code::BoldOn || placed.code == Code::BoldOff)
            bold = placed.code == Code::BoldOn;
        else if (placed.code == Code::UnderlineOn || placed.code == Code::UnderlineOff)
            underline = placed.code == Code::UnderlineOn;
    }
    run_to(line.width());
    // An empty line still gives one run, so that its paragraph carries the font and size.
    if (runs.empty())
        runs.push_back({.text = {}, .font = font, .points = points});
    return runs;
}

// A row without a picture gets a default one with Indian grouping of the digits.
QString formatted(const std::string& picture, Decimal value) {
    return picture.empty() ? Picture("99,99,999.99").format(value) : Picture(picture).format(value);
}

class TotalsBlock {
public:
    // Word counts as text output even when its output kind is pages. The branches below ask for
    // text output first and for drawn pages after it; when neither holds, nothing is laid out.
    TotalsBlock(PrintContext& context, Pass pass, TotalsMode mode, db::Connection& db, Prompter& prompter)
        : context_(context), printing_(pass == Pass::Print), mode_(mode), db_(db), prompter_(prompter),
          text_output_(context.run.mdos_wind != OutputKind::Pages || context.run.word),
          pages_(context.draws() && context.ors) {}

    void run() {
        read_payments();
        sides_ = side_wise_texts(context_);
        set_up();
        if (mode_ == TotalsMode::Full)
            rule_after_table();
        // Taken after the rule under the table and before the first total, as the box around the
        // tax summary starts from here.
        if (pages_)
            context_.copy.mfinal_amt_top = context_.ors->cur_top;
        count_items();
        const int style = context_.setting(u"TAX_SUMMARY").whole();
        // While `mrest_prod` is not 0 the summary stays empty, and the left side has the side-wise
        // texts alone.
        if (context_.copy.mrest_prod == 0)
            summary_ = tax_summary_lines(context_, style);
        // Has to come before the rows are read, because they print the discount amounts by name.
        fold_discounts();
        const std::vector<Row> total_rows = rows();
        // The rows of one `prn_order` form a group and share a line, apart from entries that ask
        // for a line of their own.
        for (const auto group : runs(total_rows, [](const Row& row) { return row.prn_order; }))
            print_group(group);
        // Comes after all groups: whatever part of the summary and side texts found no place
        // beside a total is written now.
        left_over();
        if (mode_ == TotalsMode::Full) {
            adjustments();
            closing_lists();
        }
    }

private:
    std::vector<Row> rows() const {
        std::vector<Row> total_rows;
        // The rows are copied in the format's order. Side-wise rows are the ones that this test
        // leaves out.
        for (const Row& row : context_.form.portion(format::Portion::Lower))
            if (row.fld_type == '2' && is_yes(row.print_it))
                total_rows.push_back(row);
        return total_rows;
    }

    bool sale() const { return is_sale_kind(context_.frame.mprog); }

    void read_payments() {
        payments_.clear();
        // Payment modes belong to sales: another kind's number is no sale's, and the credit note printed
        // under a bill for its returns was not paid by the bill's cards.
        if (sale() && !context_.frame.is_cn)
            payments_ = db_.all<Payment>(
                "SELECT p.amount, p.bank_name, p.card_no, IFNULL(l.ledname, '') AS ledname FROM pymt_mode p "
                "LEFT JOIN led_dbf l ON l.ledcode = p.ledcode WHERE p.order_no = ? AND p.amount > 0 ORDER BY p.pid",
                {context_.frame.msorc_val});
    }

    void set_up() {
        auto& a = context_.amounts;
        auto& s = context_.settlement;
        auto& t = context_.totals;
        context_.frame.gnet_saving = a.gmrp_amt - a.mamt_a_rnd;
        // The amount less the scheme, without tax and then with it. With goods of 1000, a scheme
        // of 50 and taxes of 25 and 25, the two are 950 and 1000.
        t.gamt_min_sch = a.gprd_amt - a.gscm_pr_and_amt;
        t.gamt_msch_pvat = context_.frame.mgst_bill
                               ? a.gprd_amt + s.gsgst_amt + s.gcgst_amt + s.gigst_amt - a.gscm_pr_and_amt
                               : a.gprd_amt + a.gvat_amt - a.gscm_pr_and_amt;
        // Held back until the first line is printed, which `write` puts it in front of.
        start_code_ =
            context_.codes_wanted() ? platform::Codes{Code::Pica, Code::CondenseEnd} : platform::Codes{};
        // The context is shared, so anything left by an earlier call is cleared; these fields are
        // filled again while the rows are laid out.
        t.final_amt_txt.clear();
        t.final_amt_bold = t.final_amt_undln = t.final_amt_ln_aft = false;
        t.mfinal_amt_var = context_.setting(u"FINAL_AMT_LINE").text();
        // The sum is needed before any row is laid out. When it is above 0, the final amount row
        // gives up its caption and emphasis to the net payable line that `adjustments` prints
        // later.
        t.gadj_amt = 0;
        if (context_.setting(u"ADJDETONBILL").whole() == 1 && sale())
            for (const Decimal amount : db_.all<Decimal>(
                     "SELECT s.amount FROM rct_det s WHERE s.sorc_type = 'S' AND s.sorc_rec = ? AND "
                     "NOT EXISTS (SELECT 1 FROM return1 n WHERE s.vrec_type IN ('R', 'B', 'C') AND "
                     "n.return_no = s.v_rec_no AND n.status = 'X') AND " +
                         posting::settler_stands("s") + " AND " + posting::joins_own_party("s"),
                     {context_.frame.msorc_val}))
                t.gadj_amt += amount;
        const auto contd = context_.setting(u"CONTD_TEXT");
        contd_text_ = contd.exists() ? contd.fixed_text() + (context_.frame.ready_made ? "" : "/K")
                                     : QStringLiteral("Bill No.");
        // The number of lines already on the page when the totals begin. `break_page_if_full`
        // measures from it how many of the counted lines are out.
        if (mode_ == TotalsMode::Full && printing_)
            t.xline_printed = context_.copy.mline_printed;
    }

    void fold_discounts() {
        auto& a = context_.amounts;
        // The second discount is added to the first unless the setting keeps them apart. It is
        // zeroed afterwards, so a repeated call adds nothing: 30 and 20 become 50 and 0, and stay
        // so.
        if (context_.setting(u"GDISC_PER_AMT").whole() != 1 && !a.gdisc1_amt.is_zero()) {
            a.gdisc_amt += a.gdisc1_amt;
            a.gdisc1_amt = 0;
        }
    }

    const ItemColumn* column_of(const QString& name, std::size_t& index) const {
        const auto& array = context_.columns.dfld_array;
        // The first column of that name wins, and `index` is set only when one is found.
        const auto find = [&](QStringView wanted) -> const ItemColumn* {
            for (std::size_t i = 0; i < array.size(); ++i)
                if (same_name(array[i].row.fld_name, wanted)) {
                    index = i;
                    return &array[i];
                }
            return nullptr;
        };
        // Two spellings of one column: a row placed under either finds whichever the format has.
        if (same_name(name, u"BAS_RATE") || same_name(name, u"BASE_RATE")) {
            for (std::size_t i = 0; i < array.size(); ++i)
                if (same_name(array[i].row.fld_name, u"BAS_RATE") ||
                    same_name(array[i].row.fld_name, u"BASE_RATE")) {
                    index = i;
                    return &array[i];
                }
            return nullptr;
        }
        return find(name);
    }

    /// The text of a total row, or nothing when its value is empty.
    QString row_text(const Row& row, bool is_final) {
        // With adjustments to come, the caption is withheld here and kept for the net payable
        // line, so that it is not printed twice. The value itself still prints.
        QString text = is_final && context_.totals.gadj_amt > 0 ? QString() : row.text_2_prn.trimmed();
        if (is_final && context_.totals.gadj_amt > 0)
            context_.totals.final_amt_txt = row.text_2_prn.trimmed();
        text += QString(std::max(0, row.trail_spc), ' ');
        const std::string picture = row.format_fld.trimmed().toStdString();
        const QString name = row.fld_name.trimmed();
        // This row prints a text made elsewhere, which replaces the caption and its blanks.
        if (same_name(name, u"MVAT_ON_RS")) {
            text = context_.copy.mvat_on_rs;
        } else if (same_name(name, u"MSERTAX")) {
            // The rate goes in front of the amount, and a tax of zero drops the row with its
            // caption.
            const auto& d = context_.header.document;
            if (d.msertax.is_zero())
                return {};
            text += Picture("99.99%").format(d.msertaxper) +
                    (picture.empty() ? d.msertax.text(2) : Picture(picture).format(d.msertax));
        } else {
            // A name leads either to a text or to a number. A blank text or a zero gives an empty
            // result, and the row then does not print, caption included.
            const Field field = print_names().find(context_, name);
            if (const auto* string = std::get_if<QString*>(&field)) {
                if ((*string)->trimmed().isEmpty())
                    return {};
                text += **string;
            } else {
                const Decimal value = number_of(field);
                if (value.is_zero())
                    return {};
                text += formatted(picture, value);
            }
        }
        if (text.trimmed().isEmpty())
            return {};
        // The leading blanks are added last, so that they cannot make an empty row look filled.
        return QString(std::max(0, row.lead_spc), ' ') + text;
    }

    Entry entry_of(const Row& row, const QString& text, const ItemColumn& column, std::size_t index) {
        auto& copy = context_.copy;
        Entry entry{.text = text,
                    .end = column.right_edge.trunc(),
                    .picture = static_cast<int>(row.format_fld.trimmed().size()),
                    .column = index,
                    .rule_after = is_yes(row.line_after),
                    .rule_before = is_yes(row.line_bef),
                    .row = &row,
                    .bold = is_yes(row.bold),
                    .underline = is_yes(row.underline)};
        // `txt_wid_calc` answers through these shared fields, so they are reset for every row; a
        // row without a width code then keeps a factor of 1 and no codes.
        copy.mprn1_cd.clear();
        copy.mprn2_cd.clear();
        copy.xfactor = 1;
        Decimal factor = 1;
        if (context_.codes_wanted() && !context_.run.word) {
            txt_wid_calc(context_, row.text_wid);
            factor = copy.xfactor;
            entry.before = copy.mprn1_cd;
            entry.after = copy.mprn2_cd;
            // When adjustments follow, the bold of the final amount row passes to the net payable
            // line.
            const bool final_gives_way =
                same_name(row.fld_name, context_.totals.mfinal_amt_var) && context_.totals.gadj_amt > 0;
            add_emphasis(entry.before, entry.after, is_yes(row.bold) && !final_gives_way,
                         is_yes(row.underline));
        } else if (context_.run.word) {
            // Word takes the emphasis of the row from codes that no printer sees.
            const bool final_gives_way =
                same_name(row.fld_name, context_.totals.mfinal_amt_var) && context_.totals.gadj_amt > 0;
            add_emphasis(entry.before, entry.after, is_yes(row.bold) && !final_gives_way,
                         is_yes(row.underline));
        }
        // The width is counted in columns at the row's pitch, not in letters, so that entries of
        // different pitches can share a line.
        entry.width = columns_taken(static_cast<int>(text.size()), factor);
        return entry;
    }

    std::vector<Entry> entries_of(std::span<const Row> group) {
        std::vector<Entry> entries;
        auto& totals = context_.totals;
        for (const Row& row : group) {
            // A page total shows just the rows of the first place in the order.
            if (!format::prints_in(row, context_.situation()) ||
                (mode_ == TotalsMode::PageTotal && row.prn_order != 1))
                continue;
            // Set before the value is looked at, so a row that prints nothing still brings its
            // rule and blank lines. The last row of the group that applies decides.
            group_rule_after_ = is_yes(row.line_after);
            group_blank_lines_ = row.blank_line;
            const bool is_final =
                !totals.mfinal_amt_var.isEmpty() && same_name(row.fld_name, totals.mfinal_amt_var);
            const QString text = row_text(row, is_final);
            const bool cash = same_name(row.fld_name, u"MCASH_PAID");
            std::size_t index = 0;
            // A total hangs under a column of the item table; without that column it has no place
            // and is left out.
            const ItemColumn* column =
                row.below_fld.trimmed().isEmpty() ? nullptr : column_of(row.below_fld.trimmed(), index);
            // The cash row is kept without a value when there are payments, because their lines
            // hang below it.
            if (!column || (text.isEmpty() && !(cash && !payments_.empty())))
                continue;
            const QString name = row.fld_name.trimmed();
            // With this setting a tax row is split into one entry for each rate that has tax.
            const bool per_rate = named_tax(name) && context_.setting(u"VAT_BIFUR").whole() == 1;
            if (per_rate) {
                rate_entries(row, *column, index, entries);
            } else if (same_name(name, u"GOTH_CHARGE")) {
                if (!(context_.frame.next_document && context_.frame.mprog == Kind::Sale))
                    charge_entries(row, *column, index, entries);
            } else {
                Entry entry = entry_of(row, text, *column, index);
                if (same_name(name, u"NO_OF_ITEM")) {
                    // The item count ends where its column begins: with a right edge of 40 and 10
                    // characters to use, it ends at 30.
                    entry.end = column->right_edge.trunc() - column->row.spc_to_use;
                    entry.right_aligned = false;
                } else if (is_final && totals.gadj_amt > 0) {
                    // The row loses its looks here, and they are remembered for the net payable
                    // line, which takes its rule as well.
                    entry.bold = entry.underline = entry.rule_after = false;
                    totals.final_amt_bold = is_yes(row.bold);
                    totals.final_amt_undln = is_yes(row.underline);
                    totals.final_amt_ln_aft = true;
                }
                // Before the payments, so that the closing lines know the end and codes of this
                // entry.
                note_lead(entry);
                if (is_final)
                    final_column_ = index;
                if (cash && !payments_.empty()) {
                    // Set before the payments copy this entry, so that they get lines of their own
                    // too.
                    entry.own_line = true;
                    entries.push_back(entry);
                    payment_entries(row, entry, entries);
                } else {
                    entries.push_back(entry);
                }
            }
        }
        return entries;
    }

    static bool named_tax(const QString& name) {
        return same_name(name, u"GSGST_AMT") || same_name(name, u"GCGST_AMT") ||
               same_name(name, u"GIGST_AMT") || same_name(name, u"GVAT_AMT");
    }

    void rate_entries(const Row& row, const ItemColumn& column, std::size_t index,
                      std::vector<Entry>& entries) {
        const auto& rates = context_.rates;
        // The second amount of a rate is taken for this one name; the other tax rows read the
        // first.
        const bool second = same_name(row.fld_name, u"GCGST_AMT");
        // A GST bill within a state shows half the rate beside each of its two taxes, so 18 reads
        // as 9.00%. The row for `GIGST_AMT` keeps the whole rate.
        const bool halved = context_.frame.mgst_bill && context_.header.document.mout_state != "Y";
        const std::string picture = row.format_fld.trimmed().toStdString();
        const bool detail = context_.setting(u"VAT_DETAIL").whole() == 1;
        const QString detail_text = context_.setting(u"VAT_DETAIL").fixed_text();
        // Stops at the shorter of the two lists, as rate and amounts are paired by index.
        for (std::size_t slot = 0; slot < rates.dtax.size() && slot < rates.damt.size(); ++slot) {
            const Decimal tax = second ? rates.damt[slot].second : rates.damt[slot].first;
            if (tax.is_zero())
                continue;
            QString text;
            if (!row.text_2_prn.trimmed().isEmpty())
                text = row.text_2_prn.trimmed() + " " +
                       Picture("99.99%").format(halved && !same_name(row.fld_name, u"GIGST_AMT")
                                                    ? rates.dtax[slot] / 2
                                                    : rates.dtax[slot]) +
                       " :";
            text += QString(std::max(0, row.trail_spc), ' ');
            if (!picture.empty())
                text += Picture(picture).format(tax);
            Entry entry = entry_of(row, QString(std::max(0, row.lead_spc), ' ') + text, column, index);
            entry.own_line = true;
            // The setting's own text stands before the taxable amount, or "On Rs." when it has
            // none, as in "(On Rs. 1000.00)".
            if (detail)
                entry.suffix = " (" + (detail_text.isEmpty() ? QStringLiteral("On Rs.") : detail_text) + " " +
                               Picture("9999999.99").trimmed(rates.damt[slot].taxable) + ")";
            entries.push_back(entry);
        }
    }

    void charge_entries(const Row& row, const ItemColumn& column, std::size_t index,
                        std::vector<Entry>& entries) {
        const std::string picture = row.format_fld.trimmed().toStdString();
        // Each charge has its caption from the table and a line of its own. The amount is shown
        // without its sign, and without a picture just the caption is written.
        for (const auto& [caption, amount] : context_.rates.doth_chr) {
            QString text = caption + QString(std::max(0, row.trail_spc), ' ');
            if (!picture.empty())
                text += Picture(picture).format(amount.abs());
            Entry entry = entry_of(row, QString(std::max(0, row.lead_spc), ' ') + text, column, index);
            entry.own_line = true;
            note_lead(entry);
            entries.push_back(entry);
        }
    }

    /// The widest end of the block's entries, and the codes of the last, which the closing lines take.
    void note_lead(const Entry& entry) {
        // The widest end only grows, while the codes and the column are those of the last entry
        // noted.
        if (entry.end > lead_end_)
            lead_end_ = entry.end;
        lead_before_ = entry.before;
        lead_after_ = entry.after;
        last_column_ = entry.column;
    }

    void payment_entries(const Row& row, const Entry& cash, std::vector<Entry>& entries) {
        const std::string picture = row.format_fld.trimmed().toStdString();
        // Each payment takes the first name it has: card number, then bank, then ledger. With none
        // of them it reads as a swipe card.
        for (const auto& payment : payments_) {
            QString text = "Paid by";
            if (!payment.card_no.trimmed().isEmpty())
                text += " Card " + payment.card_no.trimmed();
            else if (!payment.bank_name.trimmed().isEmpty())
                text += " " + payment.bank_name.trimmed() + " Card";
            else if (!payment.ledname.trimmed().isEmpty())
                text += " " + payment.ledname.trimmed();
            else
                text += " Swipe Card";
            text += QString(std::max(0, row.trail_spc), ' ') +
                    (picture.empty() ? payment.amount.text(2) : Picture(picture).format(payment.amount));
            // A copy of the cash entry keeps its column, end and codes, so the payments stand
            // right below it.
            Entry entry = cash;
            entry.text = QString(std::max(0, row.lead_spc), ' ') + text;
            // The factor in `copy` is still the one that the cash row set, as no other row has
            // been laid out since.
            entry.width = columns_taken(static_cast<int>(entry.text.size()), context_.copy.xfactor);
            entries.push_back(entry);
        }
    }

    // The end of a document.

    void rule_after_table() {
        if (context_.setting(u"LINE_AFT_DETAIL").whole() != 1)
            return;
        auto& copy = context_.copy;
        if (context_.run.word) {
            // Word's rule adds nothing to the count of lines, so the measuring pass passes it by.
            if (printing_)
                word_table_rule(context_);
        } else if (text_output_) {
            // Goes through `write`, which counts it in a measuring pass and checks the page in a
            // print.
            write(PrintLine(copy.oprn1_cd) + context_.columns.mhor1_line + PrintLine(copy.oprn2_cd));
        } else if (pages_) {
            if (!printing_) {
                // The same room as the print takes below: `mlf` + 2 down to the rule and 2 after
                // it.
                copy.xtheight += copy.mlf + 4;
                return;
            }
            auto& pen = *context_.ors;
            const double left = context_.frame.mleft_margin.to_double();
            pen.cur_top += copy.mlf + 2;
            pen.hor_line(left, left + context_.columns.mpixel_used);
            // The vertical rules of the table are drawn now, once their lower end is known, from
            // `mvline_top` down to the rule. A place of 0 stands for no rule.
            if (!copy.mprint_v_line)
                for (const auto* places : {&copy.mvline_aft, &copy.mvline_bef})
                    for (const double x : *places)
                        if (x != 0)
                            pen.draw_line(copy.mvline_top, x, pen.cur_top, x, 1);
            pen.cur_top += 2;
        }
        // `write` has just cleared this. It is set again so that the line right under the rule
        // takes no left text.
        first_line_ = true;
    }

    bool product_counting() const { return context_.setting(u"ITEM_COUNT").whole() != 1; }

    void count_items() {
        auto& counts = context_.counts;
        counts = {};
        const Kind kind = context_.frame.mprog;
        int count = 0;
        // The page's own lines are counted, as the document's rows do not tell which of them fell
        // on this page. Lines with item code 0 are rules, headings and the like.
        if (mode_ == TotalsMode::PageTotal) {
            std::set<int> items;
            int lines = 0;
            for (const auto& line : context_.tprn1.lines())
                if (line.item_code != 0) {
                    ++lines;
                    items.insert(line.item_code);
                }
            // Codes 5, 5 and 7 make two products or three lines, as the setting asks.
            count = product_counting() ? static_cast<int>(items.size())
                                       : (kind == Kind::Quotation || kind == Kind::OtherReceipt ? 0 : lines);
        } else if (kind != Kind::Acknowledgement && kind != Kind::Quotation && kind != Kind::DuesSlip &&
                   context_.document) {
            // The codes are gathered with their repeats, and the choice between products and lines
            // is made once for all kinds of document.
            std::vector<int> codes;
            const auto take = [&](const auto& lines, auto counts_line) {
                for (const auto& line : lines)
                    if (counts_line(line.row))
                        codes.push_back(line.row.item_code);
            };
            const auto all = [](const auto&) { return true; };
            if (const auto* sale = std::get_if<SaleDocument>(&context_.document->rows))
                take(sale->lines, all);
            else if (const auto* purchase = std::get_if<PurchaseDocument>(&context_.document->rows))
                take(purchase->lines, all);
            else if (const auto* note = std::get_if<ReturnDocument>(&context_.document->rows))
                take(note->lines, all);
            else if (const auto* order = std::get_if<OrderDocument>(&context_.document->rows))
                take(order->lines, all);
            else if (const auto* job = std::get_if<JobDocument>(&context_.document->rows))
                take(job->lines, [&](const rows::JcardDet& line) {
                    // A job bill counts the lines marked 'B', and the other job prints those
                    // marked 'A'.
                    return line.ttype == (kind == Kind::JobBill ? 'B' : 'A');
                });
            // A set drops the repeats when products are counted. The query further down gives one
            // number for each return note, so a product returned on two notes counts twice.
            count = product_counting() ? static_cast<int>(std::set<int>(codes.begin(), codes.end()).size())
                                       : static_cast<int>(codes.size());
            // Goods returned on the bill count as items of their own for sales and purchases.
            if (product_counting() && (kind == Kind::Sale || kind == Kind::Purchase))
                for (
                    const int distinct : db_.all<int>(
                        "SELECT COUNT(DISTINCT r2.item_code) FROM return1 r1 JOIN return2 r2 ON r2.return_no = r1.return_no "
                        "WHERE r1.order_no = ? AND r1.salepur = ? GROUP BY r1.return_no",
                        {context_.frame.msorc_val, kind == Kind::Sale ? "J" : "K"}))
                    count += distinct;
        }
        counts.no_of_item = counts.no_of_itm_1 = count;
    }

    /// The final amount row of the lower portion, which the setting `FINAL_AMT_LINE` names.
    const Row* final_row() const {
        // Without the setting there is no final row, and the callers fall back on default looks.
        if (context_.totals.mfinal_amt_var.isEmpty())
            return nullptr;
        for (const Row& lower : context_.form.portion(format::Portion::Lower))
            if (same_name(lower.fld_name, context_.totals.mfinal_amt_var))
                return &lower;
        return nullptr;
    }

    QString final_picture_format(Decimal value) const {
        const Row* row = final_row();
        const std::string picture = row ? row->format_fld.trimmed().toStdString() : std::string();
        return picture.empty() ? Picture("999,999.99").format(value) : Picture(picture).format(value);
    }

    int closing_width(const QString& text) const {
        const Decimal factor = context_.copy.xfactor;
        // A body factor of 0 means that none was set, and 1 keeps the division possible. A text of
        // 40 letters at 0.6 takes 24 columns of a body at 1, and 40 of a body that is at 0.6
        // itself.
        const Decimal body = context_.copy.mid_factor.is_zero() ? Decimal(1) : context_.copy.mid_factor;
        return (Decimal(static_cast<int>(text.size())) * factor / body).ceil().to_int();
    }

    /// Moves down the page, or adds to the measure in a measuring pass.
    void advance(double units) {
        // For drawn pages: the print branch needs a pen, which the callers make sure of by testing
        // `pages_`.
        if (!printing_)
            context_.copy.xtheight += units;
        else
            context_.ors->cur_top += units;
    }

    /// Writes a line after the totals: an adjustment in the font in effect, or the net payable line in the
    /// look of the final amount row (`look`), underlined where that row was.
    void write_closing(const QString& text, bool bold, bool ruled, const Row* look = nullptr,
                       bool underline = false) {
        auto& copy = context_.copy;
        // The style is a sum of flags, 1 for bold and 4 for underlined. A row without a size of
        // its own gets 9 points.
        const auto font = look ? font_of(look->font_name, look->font_size > 0 ? look->font_size : 9,
                                         (bold ? 1 : 0) + (underline ? 4 : 0))
                               : font_of(copy.mfont_name, copy.mfont_size, bold ? 1 : 0);
        // A ruled line counts as two, the text and the dashes below it, as the print writes both.
        if (!printing_ && text_output_) {
            copy.mto_prn += ruled ? 2 : 1;
            return;
        }
        if (!printing_ && pages_) {
            // Moves by the height of the line before and then notes this one's height, in the
            // order that the print follows.
            advance(copy.mlf);
            copy.mlf = font.line_height();
            return;
        }
        if (!printing_)
            return;
        if (text_output_) {
            const int width = closing_width(text);
            // The blanks set the text so that it ends where the widest total ended: an end of 70
            // and a width of 30 give 40. A text wider than that starts at the left.
            const int blanks = std::max(0, (lead_end_ - Decimal(width)).trunc().to_int());
            // The blanks stand in the body's pitch, which is closed again before the codes of the
            // totals open.
            const PrintLine start = PrintLine(copy.oprn1_cd) + QString(blanks, ' ') +
                                    PrintLine(copy.oprn2_cd) + PrintLine(lead_before_);
            // Word has no use for printer codes, but `word_runs` turns these into bold text.
            const PrintLine shown = bold && (context_.codes_wanted() || context_.run.word)
                                        ? Code::BoldOn + PrintLine(text) + Code::BoldOff
                                        : PrintLine(text);
            std::vector<PrintLine> lines{start + shown + PrintLine(lead_after_)};
            if (ruled)
                lines.push_back(start + QString(static_cast<int>(text.size()), '-') + PrintLine(lead_after_));
            for (auto& line : lines) {
                // The net payable line is typed in the final row's own font, while `write` would
                // take the header's.
                if (context_.run.word && look)
                    context_.word->paragraph(word_runs(line, font.family, font.points));
                else
                    write(std::move(line));
            }
            return;
        }
        if (pages_) {
            auto& pen = *context_.ors;
            pen.cur_top += copy.mlf;
            // Right-aligned under the final amount's column, or under the last total's when no
            // final row was printed.
            pen.text_in_box(context_.frame.mleft_margin.to_double(),
                            column_gap(final_column_.value_or(last_column_)), text, font,
                            platform::Align::Right);
            copy.mlf = font.line_height();
        }
    }

    void adjustments() {
        const Kind kind = context_.frame.mprog;
        auto& totals = context_.totals;
        if (!is_sale_kind(kind) || context_.setting(u"ADJDETONBILL").whole() != 1)
            return;
        // Summed again from the notes that get a line here, so that the net payable agrees with
        // the lines above it.
        totals.gadj_amt = 0;
        for (
            const auto& adjustment : db_.all<Adjustment>(
                "SELECT s.vrec_type, s.v_rec_no, s.amount FROM rct_det s WHERE s.sorc_type = 'S' AND s.sorc_rec = ? "
                "AND " +
                    posting::joins_own_party("s") + " ORDER BY s.rct_rec_no",
                {context_.frame.msorc_val})) {
            // These two types are settled by a return note, which the next step looks up.
            if (adjustment.vrec_type != 'B' && adjustment.vrec_type != 'R')
                continue;
            const auto note =
                db_.first<rows::Return1>("SELECT * FROM return1 WHERE return_no = ?", {adjustment.v_rec_no});
            // A cancelled note keeps its splits, which take nothing from the sale.
            if (!note || note->status == 'X')
                continue;
            // The prefix tells sale returns from the 'C' notes; a note of another kind shows its
            // bare reference.
            QString reference = note->salepur == 'S'   ? "SR/" + note->ref_no
                                : note->salepur == 'C' ? "BR/" + note->ref_no
                                                       : note->ref_no;
            QDate date = note->date;
            const bool credit = note->credit_nt == 1;
            bool debit = false;
            // A note with a credit or debit note number goes by that number, not its reference.
            // Its own date stays unless a credit note has a valid one.
            if (note->cn_no) {
                if (credit) {
                    reference = "CN/" + Picture("9999").trimmed(note->cn_no);
                    if (note->cn_date.isValid())
                        date = note->cn_date;
                } else {
                    reference = "DN/" + Picture("9999").trimmed(note->cn_no);
                    debit = true;
                }
            }
            const QString text = QString(debit ? "Add Debit Note " : "Less Credit Note ") +
                                 reference.trimmed() + " dated " +
                                 (date.isValid() ? date.toString("dd/MM/yy") : QString()) + " " +
                                 final_picture_format(adjustment.amount);
            write_closing(text, false, false);
            // What the line says is taken off is taken off, and only a debit note adds.
            totals.gadj_amt += debit ? -adjustment.amount : adjustment.amount;
        }
        // No notes, or notes that cancel out, leave the final amount as it was printed.
        if (totals.gadj_amt.is_zero())
            return;
        auto& amounts = context_.amounts;
        // With a bill of 1000, a credit note of 200 and a debit note of 50, the sum is 150 and the
        // net payable 850.
        context_.copy.mfinal_amt = amounts.mamt_a_adls - totals.gadj_amt;
        QString words = "Rs." + digtochr(context_.copy.mfinal_amt).trimmed();
        const QString bracket = context_.frame.mamtwordbracket;
        // An opening bracket in the setting gets its matching closing one; any other value adds
        // none.
        if (bracket == "(" || bracket == "[" || bracket == "<")
            words = bracket + words + (bracket == "(" ? ")" : bracket == "[" ? "]" : ">");
        // Both fields are replaced, so that what prints after the totals gives the reduced amount
        // in words.
        context_.copy.minword = context_.copy.min_1_word = words;
        const QString caption =
            totals.final_amt_txt.isEmpty() ? QStringLiteral("Net Payable : ") : totals.final_amt_txt;
        write_closing(caption + final_picture_format(context_.copy.mfinal_amt), totals.final_amt_bold,
                      totals.final_amt_ln_aft, final_row(), totals.final_amt_undln);
        // Written back in the print alone. If the measuring pass did it too, the print would take
        // the notes off twice and show 700 in place of 850.
        if (printing_)
            amounts.mamt_a_adls = context_.copy.mfinal_amt;
    }

    std::vector<QString> entries_of_list(const std::vector<QString>& list) {
        std::vector<int> codes;
        // An entry is one character followed by a code, so "A12" gives 12. A text that is no
        // number gives 0.
        for (const QString& entry : list)
            codes.push_back(entry.mid(1).trimmed().toInt());
        std::map<int, Maker> makers;
        // An empty list asks nothing of the database.
        if (!codes.empty())
            db_.each<Maker>("SELECT mfg_code, user_code, mfg_name FROM mfg WHERE mfg_code IN (?)",
                            {db::list(codes)},
                            [&](const Maker& maker) { makers.emplace(maker.mfg_code, maker); });
        std::vector<QString> entries;
        // Follows the order of the list, not that of the query, and a code without a maker still
        // shows as "-".
        for (const int code : codes) {
            const auto found = makers.find(code);
            entries.push_back(found == makers.end() ? QStringLiteral("-")
                                                    : found->second.user_code.trimmed() + "-" +
                                                          found->second.mfg_name.trimmed());
        }
        return entries;
    }

    void closing_list(const std::vector<QString>& list, int page_limit, int points) {
        const auto entries = entries_of_list(list);
        if (entries.empty())
            return;
        if (text_output_) {
            std::vector<QString> lines{QString()};
            for (const QString& entry : entries) {
                // Counts the comma and one character to spare: after 100 characters an entry of 58
                // still fits and one of 59 opens a new line.
                if (!lines.back().isEmpty() && lines.back().size() + 1 + entry.size() + 1 > 160)
                    lines.emplace_back();
                lines.back() += (lines.back().isEmpty() ? QString() : QString(",")) + entry;
            }
            for (std::size_t index = 0; index < lines.size(); ++index) {
                PrintLine line = context_.codes_wanted()
                                     ? PrintLine(platform::Codes{Code::Elite, Code::Condense}) + lines[index]
                                     : PrintLine(lines[index]);
                // The last line ends the condensed print that every line opens, so that what
                // follows is not narrowed.
                if (index + 1 == lines.size() && context_.codes_wanted())
                    line += PrintLine(platform::Codes{Code::Elite, Code::CondenseEnd});
                write(line);
            }
            return;
        }
        if (!pages_)
            return;
        std::vector<QString> lines{QString()};
        for (const QString& entry : entries) {
            const QString piece = (lines.back().isEmpty() ? QString(" ") : QString(",  ")) + entry;
            // The limit is in letters, not in the drawn width. A single entry longer than the
            // limit still stands, alone on its line.
            if (!lines.back().isEmpty() && lines.back().size() + piece.size() > page_limit)
                lines.emplace_back(" " + entry);
            else
                lines.back() += piece;
        }
        const auto font = font_of("Arial", points, 0);
        // The list begins 14 units below the last line, and the measure counts that room too.
        advance(14);
        // Both passes go over the same lines and move on by the same height; the measure merely
        // leaves out the drawing.
        for (const QString& line : lines) {
            if (printing_)
                context_.ors->text_at(context_.frame.mleft_margin.to_double(), line, font);
            advance(font.line_height());
        }
    }

    void closing_lists() {
        // The row's print mark switches the list on; the row itself is not printed here.
        const auto* category = context_.form.first_named(u"PRD_CAT");
        if (category && is_yes(category->print_it))
            closing_list(context_.header.dcategory, 160, 8);
        if (context_.setting(u"MFG_IN_LAST").whole() == 1)
            closing_list(context_.header.dmfg, 140, 7);
    }

    // Text lines.

    /// The next left text: a line of the tax summary, then a side-wise text. A summary line that opens a rule
    /// line follows the body's start codes; one that opens a totals line stands condensed on the text
    /// printer, where it takes 0.60 of a character a letter. Elsewhere nothing condenses it, and it takes its
    /// length.
    std::optional<std::pair<PrintLine, int>> next_left_text(bool opens_rule = false) {
        if (summary_next_ < summary_.size()) {
            // The line is used up by being returned, so a caller has to print what it gets.
            const QString& text = summary_[summary_next_++];
            const bool condensed = context_.codes_wanted();
            const PrintLine line = opens_rule  ? PrintLine(context_.copy.oprn1_cd) + text
                                   : condensed ? Code::Condense + PrintLine(text) + Code::CondenseEnd
                                               : PrintLine(text);
            const Decimal length(static_cast<int>(text.size()));
            // The result is the room in pica columns: 50 letters condensed take 30, and 51 take
            // 31, as a part of a column is rounded up.
            return std::pair(line, condensed ? (length * Decimal("0.60")).ceil().to_int() : length.to_int());
        }
        // Side texts begin once the whole summary has been handed out.
        if (side_next_ < sides_.size()) {
            const SideText& side = sides_[side_next_++];
            return std::pair(PrintLine(side.before) + side.text + PrintLine(side.after),
                             columns_taken(static_cast<int>(side.text.size()), side.factor));
        }
        return std::nullopt;
    }

    void write(PrintLine line) {
        // Counts just what the print would write; the flag is cleared as well, so both passes give
        // out left texts alike.
        if (!printing_) {
            ++context_.copy.mto_prn;
            first_line_ = false;
            return;
        }
        // Checked before the line goes out, so that a line without room moves to the next page. A
        // page total does not break, since it stands at the foot of a page itself.
        if (mode_ == TotalsMode::Full && !context_.run.word && context_.frame.mpage_len != endless)
            break_page_if_full();
        if (context_.run.word) {
            context_.word->paragraph(
                word_runs(line, context_.copy.hdr_font_name, context_.copy.hdr_font_size));
        } else {
            // The exchange empties the codes, so they stand before the first line alone.
            if (!start_code_.empty())
                line = PrintLine(std::exchange(start_code_, {})) + line;
            context_.put_line(std::move(line), 'L');
        }
        first_line_ = false;
    }

    void break_page_if_full() {
        auto& copy = context_.copy;
        auto& frame = context_.frame;
        const int still = copy.mto_prn - (copy.mline_printed - context_.totals.xline_printed);
        if (copy.mline_printed + still <= frame.mpage_len)
            return;
        // Sets a notice in elite and returns to pica after it, so that the totals go on in the
        // pitch they expect.
        const auto coded = [&](const QString& text) {
            return context_.codes_wanted()
                       ? PrintLine(platform::Codes{Code::Elite, Code::CondenseEnd}) + text +
                             PrintLine(platform::Codes{Code::Pica, Code::CondenseEnd})
                       : PrintLine(text);
        };
        // A ready-made format closes the page with its table's own rule, not one of 95 dashes wider than it.
        context_.put_line(context_.frame.ready_made && !context_.columns.mhor1_line.text().isEmpty()
                              ? context_.columns.mhor1_line
                              : coded(QString(95, '-')),
                          'L');
        // The rule may have taken the last line of the page; the notice then has no room.
        if (copy.mline_printed < frame.mpage_len)
            context_.put_line(coded("Continued on Page " + QString::number(frame.mpage_no + 1)), 'L');
        // Fills the page exactly to its length, so that the next one starts at its top. The loop
        // ends because `put_line` counts each line.
        while (copy.mline_printed < frame.mpage_len)
            context_.put_line({}, 'L');
        // Raised before the lines below, which name the page just left as one less.
        ++frame.mpage_no;
        copy.mline_printed = 0;
        copy.mto_prn = still;
        context_.totals.xline_printed = 0;
        for (int blank = 0; blank < 3; ++blank)
            context_.put_line({}, 'L');
        if (!frame.mdoc_no.trimmed().isEmpty())
            context_.put_line(contd_text_ + frame.mdoc_no.trimmed() + " Continued from Page " +
                                  QString::number(frame.mpage_no - 1),
                              'L');
        // Repeats the header of a continuation page before the totals go on.
        upper_print(context_, Block::PageHeader, prompter_);
    }

    /// On the text printer a ready-made format sets a condensed entry under a condensed column in the
    /// table's own pitch, its blanks condensed too, so that it ends where the column's value does: the
    /// character of the item line just past it. Nothing for another entry, format or output.
    std::optional<int> condensed_end(const Entry& entry) const {
        if (!context_.frame.ready_made || context_.run.mdos_wind != OutputKind::TextPrinter ||
            !context_.codes_wanted())
            return std::nullopt;
        const auto condensed = [](const platform::Codes& codes) {
            return std::find(codes.begin(), codes.end(), Code::Condense) != codes.end();
        };
        const auto& array = context_.columns.dfld_array;
        // Both the total and its column must be condensed; otherwise the ordinary count of pica
        // columns places the entry.
        if (entry.column >= array.size() || !condensed(entry.before))
            return std::nullopt;
        const ItemColumn& column = array[entry.column];
        const WidthCode* code = find_width_code(column.row.text_wid);
        if (column.on_second_line() || !code || !condensed(code->before))
            return std::nullopt;
        // The column's separators run up to its end, and what stands after the value is taken off:
        // 60 less 2 trailing blanks and one character gives 57.
        return static_cast<int>(column.separators.size()) - std::max(0, column.row.trail_spc) -
               (format::has(column.row.char_aft) ? 1 : 0);
    }

    void text_group(const std::vector<Entry>& entries) {
        // The line and the rules below and above it grow side by side. Whatever is added to one
        // needs blanks or dashes of the same width in the others, or the dashes slip from under
        // their values.
        PrintLine line, after, before;
        int used = 0;
        // Where the line has reached in condensed characters (17.14 an inch against pica's 10), for the
        // entries set in the table's pitch.
        double reached = 0;
        // Measures a part in condensed characters by following its codes letter by letter: ten
        // letters in pica count 17.14 and ten condensed ones count 10.
        const auto condensed_width = [](const PrintLine& part) {
            bool narrow = false;
            std::size_t next = 0;
            double width = 0;
            const auto& codes = part.codes();
            for (int at = 0; at < part.width(); ++at) {
                for (; next < codes.size() && codes[next].offset <= at; ++next)
                    if (codes[next].code == Code::Condense || codes[next].code == Code::CondenseEnd)
                        narrow = codes[next].code == Code::Condense;
                width += narrow ? 1 : 17.14 / 10;
            }
            return width;
        };
        bool any_after = false, any_before = false;
        // The group's last line, from the entry after its last one of a line of its own, is the one that a
        // rule before stands over; that rule takes its left text ahead of the line's own, so that the summary
        // reads on from top to bottom.
        std::size_t last_line_from = 0;
        // If the second of four entries has its own line, this becomes 2: the last two entries
        // form the line that the rule belongs to.
        for (std::size_t index = 0; index < entries.size(); ++index)
            if (entries[index].own_line)
                last_line_from = index + 1;
        const bool ruled_before =
            std::any_of(entries.begin(), entries.end(), [](const Entry& entry) { return entry.rule_before; });
        bool rule_left_taken = false;
        std::optional<std::pair<PrintLine, int>> rule_left;
        // The left text is taken once at most, however often this is called, and not at all on the
        // first line.
        const auto take_rule_left = [&] {
            if (!std::exchange(rule_left_taken, true) && !first_line_)
                rule_left = next_left_text(true);
        };
        const auto finish = [&](bool whole_group, bool rule_after) {
            // The rule before is written with the group's last line and not with entries that end
            // a line of their own.
            if (whole_group && any_before) {
                PrintLine rule = before;
                take_rule_left();
                if (rule_left) {
                    // The left text replaces the beginning of the rule, so that the dashes further
                    // right keep their columns.
                    const int taken = std::min(rule_left->first.width(), rule.width());
                    rule = rule_left->first + rule.text().mid(taken);
                }
                write(rule);
            }
            write(line);
            if (rule_after)
                write(after);
            // The next entry starts a fresh line, with its columns counted from 0 again.
            line = after = before = {};
            used = 0;
        };
        for (std::size_t index = 0; index < entries.size(); ++index) {
            const Entry& entry = entries[index];
            const auto table_end = condensed_end(entry);
            bool opened = false; // the entry's codes stand before its blanks
            // With an end at 70, 20 columns used and a width of 12, 38 blanks go before the entry.
            // At 0 or less it follows directly, and no left text is taken.
            int gap = (entry.end - Decimal(used) - Decimal(entry.width)).trunc().to_int();
            if (gap > 0) {
                // The rule prints above this line, so it must draw its text from the summary
                // first.
                if (line.text().isEmpty() && !first_line_ && ruled_before && index >= last_line_from)
                    take_rule_left();
                // Left texts go on a line that is still empty, and they shorten the blanks instead
                // of moving the total.
                if (line.text().isEmpty() && !first_line_)
                    if (const auto left = next_left_text()) {
                        line += left->first;
                        after += QString(left->second, ' ');
                        before += QString(left->second, ' ');
                        used += left->second;
                        reached += condensed_width(left->first);
                        gap =
                            std::max(0, (entry.end - Decimal(used) - Decimal(entry.width)).trunc().to_int());
                    }
                if (table_end) {
                    // These blanks are condensed and counted in condensed characters, while the
                    // rules still get the pica gap.
                    const int blanks = std::max(0, static_cast<int>(std::lround(*table_end - reached)) -
                                                       static_cast<int>(entry.text.size()));
                    line += PrintLine(platform::Codes{Code::Pica}) + PrintLine(entry.before) +
                            QString(blanks, ' ');
                    after += QString(gap, ' ');
                    before += QString(gap, ' ');
                    used += gap;
                    reached += blanks;
                    opened = true;
                    gap = 0;
                }
                if (gap > 0) {
                    // The gap is counted in pica columns, so the printer has to be in pica while
                    // it prints the blanks.
                    if (context_.run.mdos_wind == OutputKind::TextPrinter && context_.codes_wanted())
                        line += PrintLine(platform::Codes{Code::Pica, Code::CondenseEnd});
                    line += QString(gap, ' ');
                    after += QString(gap, ' ');
                    before += QString(gap, ' ');
                    used += gap;
                    reached += gap * 17.14 / 10;
                }
            }
            const PrintLine written = PrintLine(entry.text + entry.suffix) + PrintLine(entry.after);
            // The codes go before the blanks for an entry in the table's pitch, and after them for
            // any other.
            line += opened ? written : PrintLine(entry.before) + written;
            reached += condensed_width(PrintLine(entry.before) + (entry.text + entry.suffix));
            // The dashes cover the figure and not its caption: a text of 16 letters with a picture
            // of 12 gets 4 blanks and 12 dashes. A text shorter than its picture is covered whole.
            const int lead = std::max(0, static_cast<int>(entry.text.size()) - entry.picture);
            const int covered = static_cast<int>(entry.text.size()) - lead;
            after += QString(lead, ' ') + QString(covered, entry.rule_after ? '-' : ' ');
            before += QString(lead, ' ') + QString(covered, entry.rule_before ? '-' : ' ');
            used += entry.width;
            any_after = any_after || entry.rule_after;
            any_before = any_before || entry.rule_before;
            if (entry.own_line)
                finish(false, entry.rule_after);
        }
        // A group without entries writes no line at all.
        if (!line.text().isEmpty() || !line.codes().empty())
            finish(true, any_after);
    }

    // Drawn pages.

    double column_gap(std::size_t index) const {
        // The distance from the left margin to the right edge of a column. Widths of 50 and 80
        // with a rule after the first column give 50 + 2 + 80 = 132 for the second.
        const auto& array = context_.columns.dfld_array;
        double gap = 0;
        QString font = context_.copy.mfont_name;
        int size = context_.copy.mfont_size;
        for (std::size_t i = 0; i <= index && i < array.size(); ++i) {
            const auto& row = array[i].row;
            // A second-line field stands below the main line and adds no width.
            if (row.sub_order == 2)
                continue;
            if (is_yes(row.line_bef))
                gap += 2;
            gap += row.gwid;
            if (!row.font_name.trimmed().isEmpty())
                font = row.font_name;
            if (row.font_size > 0)
                size = row.font_size;
            // What follows a value counts for the columns before the wanted one; its own blanks
            // would push the total past its figures.
            if (i < index) {
                const double letter = measuring_font(font, size, is_yes(row.bold)).width_of("A");
                gap += letter * std::max(0, row.trail_spc) + (row.char_aft != ' ' ? letter : 0);
                if (is_yes(row.line_after))
                    gap += 2;
            }
        }
        return gap;
    }

    void draw_summary_line(double top) {
        if (summary_next_ >= summary_.size())
            return;
        // The summary stands in the page's own font and size, as the rest of the bill does; in a face of one
        // width for every character, so that its figures, padded with blanks, stand in columns. A page font
        // of varying widths gives way to Consolas of its size.
        auto font = font_of(context_.copy.hdr_font_name, context_.copy.hdr_font_size, 0);
        if (font.width_of(QStringLiteral("i")) != font.width_of(QStringLiteral("W")))
            font = font_of(QStringLiteral("Consolas"), context_.copy.hdr_font_size, 0);
        const QString& text = summary_[summary_next_++];
        auto& pen = *context_.ors;
        // The pen is put back, as the total beside this line is drawn at the same height
        // afterwards.
        const double saved = pen.cur_top;
        pen.cur_top = top;
        pen.text_in_box(context_.frame.mleft_margin.to_double(), 0, text, font, platform::Align::Left);
        pen.cur_top = saved;
        // Bottom and width are kept for the box that `left_over` draws; the width is that of the
        // last line drawn.
        summary_bottom_ = top + font.line_height();
        summary_width_ = font.width_of(text);
    }

    void page_group(const std::vector<Entry>& entries) {
        auto& copy = context_.copy;
        const double left = context_.frame.mleft_margin.to_double();
        bool first = true;
        for (const Entry& entry : entries) {
            const double gap = column_gap(entry.column);
            const auto font =
                font_of(entry.row->font_name, entry.row->font_size > 0 ? entry.row->font_size : 9,
                        (entry.bold ? 1 : 0) + (entry.underline ? 4 : 0));
            if (!printing_) {
                // The measure moves down at the same entries as the print below, with the height
                // of the line before.
                if (entry.own_line && !first)
                    advance(copy.mlf);
            } else {
                auto& pen = *context_.ors;
                if (entry.own_line && !first)
                    pen.cur_top += copy.mlf;
                // The first group gets no summary beside it. After it, one line of the summary
                // goes to each new line of totals.
                if (!windows_first_ && (first || entry.own_line))
                    draw_summary_line(pen.cur_top);
                if (entry.right_aligned)
                    pen.text_in_box(left, gap, entry.text, font, platform::Align::Right);
                else {
                    // The item count stands at the left of its column, across the column's width.
                    const double width = context_.columns.dfld_array[entry.column].row.gwid;
                    pen.text_in_box(left + gap - width, width, entry.text, font, platform::Align::Left);
                }
                if (!entry.suffix.isEmpty())
                    pen.text_at(left + gap + 20, entry.suffix, font);
            }
            // Noted after drawing, because the move to the next line depends on the font just
            // used.
            copy.mlf = font.line_height();
            first = false;
        }
        // The measure takes the lines that the print moves down by: rows that share a line count once, rows
        // under no column not at all, and each payment under the cash row as a line.
        if (!entries.empty())
            advance(copy.mlf);
        // Cleared by the first group that has entries; a group without any leaves the left side
        // closed.
        if (!entries.empty())
            windows_first_ = false;
    }

    void after_page_group() {
        auto& copy = context_.copy;
        if (group_rule_after_) {
            if (!printing_) {
                // Matches the move of the print branch, where the rule itself takes no height.
                copy.xtheight += copy.mlf + 2;
            } else {
                auto& pen = *context_.ors;
                pen.cur_top += copy.mlf + 2;
                const double left = context_.frame.mleft_margin.to_double();
                pen.hor_line(left, left + context_.columns.mpixel_used);
            }
            // The pen stands at the rule, so the next move needs a small step instead of a line's
            // height.
            copy.mlf = 4;
        }
        for (int blank = 0; blank < group_blank_lines_; ++blank) {
            // The first blank takes the height in effect and the later ones 10, each with 2 more:
            // from a height of 12, two blanks take 14 and 12.
            if (!printing_)
                copy.xtheight += copy.mlf + 2;
            else
                context_.ors->cur_top += copy.mlf + 2;
            copy.mlf = 10;
        }
    }

    void print_group(std::span<const Row> group) {
        // Reset here because a group in which no row applies would otherwise repeat the rule and
        // blanks of the one before.
        group_rule_after_ = false;
        group_blank_lines_ = 0;
        const auto entries = entries_of(group);
        if (text_output_) {
            text_group(entries);
            if (context_.run.word && printing_ && group_rule_after_ &&
                context_.run.mdos_wind == OutputKind::Pages)
                word_table_rule(context_);
        } else if (pages_) {
            page_group(entries);
            after_page_group();
        }
    }

    void left_over() {
        if (text_output_) {
            // Each line closes the body's pitch that it opens, so that the lower portion prints in its own.
            for (; summary_next_ < summary_.size(); ++summary_next_)
                write(PrintLine(context_.copy.oprn1_cd) + summary_[summary_next_] +
                      PrintLine(context_.copy.oprn2_cd));
            for (; side_next_ < sides_.size(); ++side_next_)
                write(PrintLine(sides_[side_next_].before) + sides_[side_next_].text +
                      PrintLine(sides_[side_next_].after));
            return;
        }
        if (!pages_ || !printing_ || summary_.empty())
            return;
        auto& pen = *context_.ors;
        // `draw_summary_line` puts the pen back, so it is moved by hand to the bottom of each
        // line; the next would otherwise be drawn over it.
        while (summary_next_ < summary_.size()) {
            draw_summary_line(pen.cur_top);
            pen.cur_top = summary_bottom_;
        }
        const double left = context_.frame.mleft_margin.to_double();
        // The box reaches from just above the first total to just below the last summary line.
        const double top = context_.copy.mfinal_amt_top - 2, bottom = summary_bottom_ + 4;
        // A box closed on all four sides, its heading inside.
        pen.draw_line(top, left, top, left + summary_width_ + 10);
        pen.draw_line(top, left, bottom, left);
        pen.draw_line(bottom, left, bottom, left + summary_width_ + 10);
        pen.draw_line(top, left + summary_width_ + 10, bottom, left + summary_width_ + 10);
    }

    PrintContext& context_;
    bool printing_;
    TotalsMode mode_;
    db::Connection& db_;
    Prompter& prompter_;
    bool text_output_, pages_;
    std::vector<Payment> payments_;
    std::vector<SideText> sides_;
    std::vector<QString> summary_;
    // How far each list has been used. The indexes only move forward, so no text is printed twice.
    std::size_t summary_next_ = 0, side_next_ = 0;
    platform::Codes start_code_;
    QString contd_text_;
    // True until a line has been written, and again after the rule under the table; the next line
    // then takes no left text.
    bool first_line_ = true;
    // True until a group with entries has been laid out on a drawn page.
    bool windows_first_ = true;
    bool group_rule_after_ = false;
    int group_blank_lines_ = 0;
    double summary_bottom_ = 0, summary_width_ = 0;
    Decimal lead_end_; ///< `xLEAD_SPC`
    platform::Codes lead_before_, lead_after_;
    // Set when the final amount row is laid out; without it the closing lines take `last_column_`.
    std::optional<std::size_t> final_column_;
    std::size_t last_column_ = 0;
};

} // namespace

// The block is built for this one call, so the measuring and the printing pass each start with
// fresh indexes and flags; they share results through the context alone.
void final_amt_print(PrintContext& context, Pass pass, TotalsMode mode, db::Connection& db,
                     Prompter& prompter) {
    TotalsBlock(context, pass, mode, db, prompter).run();
}

} // namespace billprint
