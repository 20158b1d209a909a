/*
 * Builds the texts that can stand to the left of the totals: the side-wise rows of the lower
 * portion and the lines of the tax summary. Nothing is printed here; both functions return their
 * lines in order, and the totals block takes them one by one. The side-wise rows pass through the
 * shared code fields of `context.copy`, which are left changed, while the summary reads the
 * context without touching it. The summary depends on `rates_of` giving at least one rate.
 */
#include "billprint/engine/tax_summary.h"

#include "billprint/engine/context.h"
#include "billprint/engine/width_codes.h"
#include "core/picture.h"

namespace billprint {

namespace {

/// The rates with their amounts; a document without a taxed line shows one rate of 0.
std::vector<std::pair<Decimal, RateTables::Taxes>> rates_of(const PrintContext& context) {
    const auto& tables = context.rates;
    std::vector<std::pair<Decimal, RateTables::Taxes>> rates;
    // Rates and amounts are paired by index; a rate without amounts gets zero ones.
    for (std::size_t index = 0; index < tables.dtax.size(); ++index)
        rates.emplace_back(tables.dtax[index],
                           index < tables.damt.size() ? tables.damt[index] : RateTables::Taxes{});
    if (rates.empty())
        rates.emplace_back(Decimal(), RateTables::Taxes{});
    return rates;
}

// The fixed picture gives figures of one width, so that they stand in columns.
QString amount(Decimal value) { return Picture("9999999.99").format(value); }

} // namespace

std::vector<SideText> side_wise_texts(PrintContext& context) {
    std::vector<SideText> texts;
    for (const auto& row : context.form.portion(format::Portion::Lower)) {
        // Rows of type '2' are totals, which the totals block lays out itself.
        if (!format::is_yes(row.print_it) || row.fld_type == '2' || !format::is_yes(row.sideprint) ||
            !format::prints_in(row, context.situation()))
            continue;
        auto& copy = context.copy;
        // `txt_wid_calc` leaves its result in these shared fields, so they are cleared for each
        // row; otherwise a row could take the codes of the one before. For Word they stay empty,
        // with a factor of 1.
        copy.mprn1_cd.clear();
        copy.mprn2_cd.clear();
        copy.xfactor = 1;
        if (!context.run.word)
            txt_wid_calc(context, row.text_wid);
        texts.push_back({row.text_2_prn.trimmed(), copy.mprn1_cd, copy.mprn2_cd, copy.xfactor});
    }
    return texts;
}

std::vector<QString> tax_summary_lines(const PrintContext& context, int style) {
    // The text printer and Word box the summary in characters, as drawn pages box it in lines.
    const bool printer = context.run.mdos_wind == OutputKind::TextPrinter || context.run.word;
    const bool across = context.header.document.mout_state == "Y";
    const auto rates = rates_of(context);
    std::vector<QString> lines;
    switch (style) {
    case 1: {
        const QString b1 = printer ? "| " : "  ";
        // Across states the one tax is IGST, on the whole rate.
        const auto line = [&](const QString& caption, Decimal RateTables::Taxes::*tax) {
            QString text = b1 + caption;
            for (const auto& [rate, taxes] : rates) {
                // Within a state each of the two lines shows half the rate: 18 is printed as 9.0%
                // on both.
                text += " " + Picture("99.9%").format(across ? rate : rate / 2) + " on " +
                        amount(taxes.taxable).trimmed();
                // A zero tax leaves out the "=" and shows the taxable amount alone.
                if (!(taxes.*tax).is_zero())
                    text += "=" + amount(taxes.*tax).trimmed();
            }
            return text + (printer ? " | " : "   ");
        };
        if (across) {
            lines.push_back(line("IGST ->", &RateTables::Taxes::first));
        } else {
            lines.push_back(line("SGST ->", &RateTables::Taxes::first));
            lines.push_back(line("CGST ->", &RateTables::Taxes::second));
        }
        break;
    }
    case 2:
    case 4: {
        // Styles 2 and 4 have the same lines; the bars and the box belong to style 2 on character
        // output.
        const bool bars = style == 2 && printer;
        const QString first = across ? " IGST " : " SGST ";
        for (const auto& [rate, taxes] : rates)
            lines.push_back(QString(bars ? "| " : "") + "GST " + Picture("99.99%").format(rate) +
                            " Taxable " + amount(taxes.taxable) + first + amount(taxes.first) + " CGST " +
                            amount(taxes.second) + (bars ? " |" : ""));
        if (bars) {
            // Dashes above and below close the box that the bars open.
            lines.insert(lines.begin(), QString(lines.front().size(), '-'));
            lines.push_back(QString(lines.back().size(), '-'));
        }
        break;
    }
    case 3: {
        // The headings are as wide as the pictures under them, 6 characters for the rate and 10
        // for an amount, so the bars line up.
        const QString b1 = printer ? "| " : "  ", b2 = printer ? " | " : "   ", b3 = printer ? " |" : "  ";
        lines.push_back(b1 + "  GST " + b2 + "  TAXABLE " + b2 + (across ? "    IGST  " : "    SGST  ") + b2 +
                        "    CGST  " + b3);
        for (const auto& [rate, taxes] : rates)
            lines.push_back(b1 + Picture("99.99%").format(rate) + b2 + amount(taxes.taxable) + b2 +
                            amount(taxes.first) + b2 + amount(taxes.second) + b3);
        if (printer) {
            // `front()` needs a line, and the heading above provides it.
            lines.insert(lines.begin(), QString(lines.front().size(), '-'));
            lines.push_back(QString(lines.back().size(), '-'));
        }
        break;
    }
    default: break;
    }
    return lines;
}

} // namespace billprint
