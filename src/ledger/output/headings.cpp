/*
 * Prints what stands above an account's rows: firm, year, title, period, page number and column
 * captions. prn1head opens an account and prn1a_head heads its later pages in a shorter form;
 * each1pageprn follows either where rows are to come. Headings holds references to the options and
 * the account, so both must outlive it. Text and drawn pages part ways in how a wide title is
 * fitted and where the page number goes.
 */
#include "ledger/output/headings.h"

#include "ledger/output/figures.h"

namespace ledger {
namespace {

using namespace platform;

constexpr int line_width = 78;
constexpr int line_width_with_balance = 95;
// "Page No. " and a number padded to 4 take 13 columns, so from 66 they end at 78, the width of
// the normal rule.
constexpr int page_no_position = 66;
/// The columns by which a condensed letter of a heading is centred.
constexpr double condensed_pitch = 1.1765;

Font heading_font() { return times(11); }

void minor_title(Printout& out, const QString& text) {
    out.centred(bold(more_condensed(text)), heading_font(), condensed_pitch);
}

void firm_block(Printout& out) {
    const Firm& firm = out.setup().firm;
    out.centred(bold(double_width(firm.name)), times(18, true), double_width_pitch);
    for (const QString& line : firm.address)
        out.centred(line, heading_font());
    if (!firm.gstin.isEmpty())
        out.centred("GSTIN : " + firm.gstin, heading_font());
}

/// A title that is wider than a text page goes on over as many lines as it needs, parted between words;
/// drawn pages set it smaller instead.
QStringList title_lines(const Printout& out, const QString& title) {
    if (!out.is_text())
        return {title};
    // Each letter takes 1.1765 columns on a printer, so a page width of 80 leaves room for 67
    // letters; elsewhere a letter counts as one column.
    const double pitch = out.setup().to_printer ? condensed_pitch : 1;
    return wrapped(title, static_cast<int>(out.setup().page_width / pitch));
}

void titles(Printout& out, const PrintedAccount& account) {
    for (const QString& line : title_lines(out, account.title))
        out.centred(double_width(more_condensed(line)), heading_font(), condensed_pitch);
    if (!account.sub_title.isEmpty())
        minor_title(out, account.sub_title);
}

// The number shows only if it is both asked for and not yet shown, which is what numbered tells.
void period_and_page_no(Printout& out, const PrintOptions& options, const Period& period, bool numbered) {
    if (!options.date_range && !options.page_no)
        return;
    PrintLine line =
        options.date_range ? out.centre(dmy(period.from) + " to " + dmy(period.to)) : PrintLine{};
    const QString number = QString("Page No. %1").arg(out.page_no(), 4);
    const bool shows_number = options.page_no && numbered;
    if (shows_number && out.is_text())
        line.at(page_no_position, number);
    // The line goes out even when it is empty, so leaving out the number does not change the
    // height that make_room_for measures on a text page.
    out.aligned(line, heading_font(), Align::Centre);
    if (shows_number && !out.is_text())
        out.aligned(number, Font{}, Align::Right);
}

} // namespace

void Headings::prn1head(Printout& out) const {
    print_top_margin(out, top_margin);
    // The firm's block also needs its tick in the setup, while the year line depends on with_firm
    // alone.
    if (with_firm && out.setup().heading.firm_name)
        firm_block(out);
    if (with_firm)
        minor_title(out, QString("F.Y. %1 - %2").arg(year.from.year()).arg(year.to.year()));
    titles(out, account);
    if (!account.title.isEmpty())
        out.centred("(" + account.group_name + ")", heading_font());
    period_and_page_no(out, options, period, numbered);
}

void Headings::prn1a_head(Printout& out) const {
    out.blank();
    out.text_only();
    titles(out, account);
    // The member numbered concerns the first page only; a further page has shown no number yet,
    // hence true.
    period_and_page_no(out, options, period, true);
}

void Headings::each1pageprn(Printout& out) const {
    const int width = options.with_balance ? line_width_with_balance : line_width;
    PrintLine captions =
        PrintLine{" Date"}.at(particular_position, "Particulars").at(56, "Debit").at(71, "Credit");
    if (options.with_balance)
        captions.at(87, "Balance");
    out.rule(width, xprn_code(out));
    out.line(xprn_code(out) + bold(captions));
    out.rule(width);
}

Code Headings::xprn_code(const Printout& out) const {
    const PrintStyle style = out.setup().style;
    // With balances a line is 95 columns wide instead of 78, so the normal style gives way to
    // condensed. A style chosen otherwise is kept.
    return style == PrintStyle::Normal && options.with_balance ? Code::CondensedOn : code_of(style);
}

} // namespace ledger
