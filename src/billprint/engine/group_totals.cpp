/*
 * Builds the sub-total lines of a first item group from the running totals and a format's own
 * rows. The totals are first copied into the group's fields. The format's sub-total rows are then
 * taken run by run, a run being the rows of one print order, and each run is turned into pieces
 * that know the column edge they end at. A last step sets those pieces out on a text line, with a
 * matching line of rules when a row asks for it.
 */
#include "billprint/engine/group_totals.h"

#include "billprint/engine/context.h"
#include "billprint/engine/names.h"
#include "billprint/engine/portion_walk.h"
#include "billprint/engine/width_codes.h"
#include "core/picture.h"

namespace billprint {

namespace {

using format::is_yes;
using format::same_name;
using platform::Code;
using platform::PrintLine;

/// A piece of a sub-total line and where it ends.
struct Entry {
    QString text;
    platform::Codes before, after;
    Decimal end;
    int width = 0;
    bool own_line = false;
    bool ruled = false;
};

// The values are assigned by position, in the order the group's members are declared, so a member
// added or moved there must be matched in this list.
void take_totals(PrintContext& context) {
    const auto& a = context.amounts;
    const auto& s = context.settlement;
    auto& g = context.group;
    g = {a.gprd_amt,    a.gvat_amt, s.gsgst_amt, s.gcgst_amt,       s.gigst_amt,     a.gdisc_amt,
         a.gdisc1_amt,  a.gcst_amt, a.gscm_amt,  a.gscm_pr_and_amt, a.gscm_per_amt,  a.gext_charge,
         a.gdis_prd_vl, a.gtot_qnt, a.gmrp_amt,  a.gtaxable,        s.gad_chr_p_unit};
    // For example 1000 less 50, 20 and 30, plus 10 and 0, gives 910 before tax. A GST bill then
    // adds its three GST amounts, another bill its CST and VAT.
    Decimal net =
        g.sgprd_amt - g.sgdisc_amt - g.sgdisc1_amt - g.sgscm_pr_and_amt + g.sgext_charge + g.sgad_chr_p_unit;
    net += context.frame.mgst_bill ? g.sgsgst_amt + g.sgcgst_amt + g.sgigst_amt : g.sgcst_amt + g.sgvat_amt;
    g.sgnet_amt = g.smamt_a_rnd = net;
    // Unless the setting is 1, both discounts are shown as one: 50 and 20 become 70 and 0. The net
    // has already taken off both, so it stays right.
    if (context.setting(u"GDISC_PER_AMT").whole() != 1) {
        g.sgdisc_amt += g.sgdisc1_amt;
        g.sgdisc1_amt = 0;
    }
}

// The pointer leads into the context's own column list and holds only while that list is left
// unchanged. The first match wins.
const ItemColumn* column_named(const PrintContext& context, const QString& name) {
    for (const auto& column : context.columns.dfld_array)
        if (same_name(column.row.fld_name, name))
            return &column;
    return nullptr;
}

std::vector<Entry> entries_of(PrintContext& context, std::span<const format::Row> rows) {
    std::vector<Entry> entries;
    const bool styled = context.run.mdos_wind != OutputKind::TextFile && !context.frame.is_preview;
    for (const auto& row : rows) {
        if (!is_yes(row.print_it) || row.fld_type != '2' || (context.frame.mfrom_oth && !is_yes(row.pwfoth)))
            continue;
        const QString label = row.text_2_prn.trimmed();
        const QString head = label + QString(std::max(0, row.trail_spc), ' ');
        const std::string picture = row.format_fld.trimmed().toStdString();
        auto& copy = context.copy;
        // The pitch is taken before the entry is built, as the printer codes and the width factor
        // are read from the copy's fields just below.
        take_pitch(context, row.text_wid);
        Entry entry{.before = copy.mprn1_cd, .after = copy.mprn2_cd, .ruled = is_yes(row.line_after)};
        add_emphasis(entry.before, entry.after, styled && is_yes(row.bold), styled && is_yes(row.underline));
        const ItemColumn* below =
            row.below_fld.trimmed().isEmpty() ? nullptr : column_named(context, row.below_fld.trimmed());
        // A row that names no column, or one the format does not show, has no edge to end at and
        // is left out.
        if (!below)
            continue;
        entry.end = below->right_edge;
        // One entry is reused and stored as a copy, so a single row can give several pieces that
        // differ in text and width.
        const auto add = [&](QString text, bool own_line) {
            if (text.isEmpty())
                return;
            entry.text = QString(std::max(0, row.lead_spc), ' ') + text;
            entry.width = columns_taken(static_cast<int>(entry.text.size()), copy.xfactor);
            entry.own_line = own_line;
            entries.push_back(entry);
        };
        // The tax is split here: one line for each slot with a nonzero amount, its label followed
        // by the rate.
        if (same_name(row.fld_name, u"GVAT_AMT") && context.setting(u"VAT_BIFUR").whole() == 1) {
            const auto& rates = context.rates;
            for (std::size_t slot = 0; slot < rates.dtax.size() && slot < rates.damt.size(); ++slot) {
                const Decimal tax = rates.damt[slot].first;
                if (tax.is_zero())
                    continue;
                QString text =
                    label.isEmpty() ? QString() : label + " " + Picture("99.9%").format(rates.dtax[slot]);
                text += QString(std::max(0, row.trail_spc), ' ');
                if (!picture.empty())
                    text += Picture(picture).format(tax);
                add(text, true);
            }
            continue;
        }
        if (same_name(row.fld_name, u"MVAT_ON_RS")) {
            add(copy.mvat_on_rs, false);
            continue;
        }
        if (picture.empty()) {
            add(label.isEmpty() ? QString() : head, false);
            continue;
        }
        // A zero value drops its label too, so no bare caption is printed.
        const Decimal value = number_of(print_names().find(context, row.fld_name));
        if (!value.is_zero())
            add(head + Picture(picture).format(value), false);
    }
    return entries;
}

// Blanks push each piece out to end at its column's edge: with the edge at 60, 20 columns used and
// a width of 12, that is 28 blanks. A piece too wide for its place follows on directly. The rule
// line gets the same gaps, codes and lengths, so that its dashes stand under the text.
void write_group(PrintContext& context, const std::vector<Entry>& entries) {
    PrintLine line, rule;
    int used = 0;
    bool any_ruled = false;
    const auto& copy = context.copy;
    for (const Entry& entry : entries) {
        const int blanks = (entry.end - Decimal(used) - Decimal(entry.width)).trunc().to_int();
        if (blanks > 0) {
            const PrintLine gap = PrintLine(copy.oprn1_cd) + QString(blanks, ' ') + PrintLine(copy.oprn2_cd);
            line += gap;
            rule += gap;
            used += blanks;
        }
        line += PrintLine(entry.before) + entry.text + PrintLine(entry.after);
        rule += PrintLine(entry.before) +
                QString(static_cast<int>(entry.text.size()), entry.ruled ? '-' : ' ') +
                PrintLine(entry.after);
        used += entry.width;
        any_ruled = any_ruled || entry.ruled;
        if (entry.own_line && !line.text().isEmpty()) {
            context.put_line(line, 'L');
            if (entry.ruled)
                context.put_line(rule, 'L');
            line = rule = {};
            used = 0;
        }
    }
    if (!line.text().isEmpty()) {
        context.put_line(line, 'L');
        if (any_ruled)
            context.put_line(rule, 'L');
    }
}

} // namespace

void sub_grp_total(PrintContext& context) {
    take_totals(context);
    for (const auto group : runs(context.form.portion(format::Portion::GroupTotals),
                                 [](const format::Row& row) { return row.prn_order; }))
        write_group(context, entries_of(context, group));
}

} // namespace billprint
