/*
 * Formats the paired debit and credit figures of printed accounts. Amounts travel as a Totals,
 * figure turns each into text, and AmountColumns places the two texts so that they end at its
 * positions. print_closing_balance uses all three to bring two unequal sides to one sum. Nothing
 * here keeps state: the caller owns totals and columns.
 */
#include "ledger/output/figures.h"

#include "core/picture.h"

namespace ledger {

using platform::bold;
using platform::PrintLine;

QString figure(Decimal amount) { return Picture("999,99,99,999.99").in_full(amount); }

Totals Totals::of_balance(Decimal balance) {
    // A balance of 0 falls to the credit branch, which leaves both sides at 0.
    return balance > 0 ? Totals{.tot_dr = balance} : Totals{.tot_cr = balance.abs()};
}

void Totals::add(Decimal debit, Decimal credit) {
    tot_dr += debit;
    tot_cr += credit;
}

PrintLine AmountColumns::with(PrintLine line, const Totals& amounts, Zero zero) const {
    const auto text = [zero](Decimal amount) {
        return amount == 0 && zero == Zero::Blank ? QString() : figure(amount);
    };
    return with(std::move(line), text(amounts.tot_dr), text(amounts.tot_cr));
}

PrintLine AmountColumns::with(PrintLine line, const PrintLine& debit, const PrintLine& credit) const {
    // The column that ends first is set first, so the line is filled from left to right in either
    // layout.
    if (debit_end < credit_end)
        line.ending_at(debit_end, debit).ending_at(credit_end, credit);
    else
        line.ending_at(credit_end, credit).ending_at(debit_end, debit);
    return line;
}

PrintLine AmountColumns::rule(char mark) const {
    constexpr int column_width = 15;
    const QString stroke(column_width, mark);
    return with({}, stroke, stroke);
}

QStringList wrapped(QString text, int width) {
    QStringList lines;
    while (!text.isEmpty()) {
        // A blank right behind a full line counts too: at width 5, "abcde fgh" parts at index 5
        // into "abcde" and "fgh". Without a blank past the start the word is cut at the width,
        // which must not be 0, or the text would never get shorter.
        const qsizetype blank = text.size() > width ? text.lastIndexOf(' ', width) : -1;
        lines << text.left(blank > 0 ? blank : width);
        text = text.mid(lines.back().size()).trimmed();
    }
    return lines;
}

PrintLine captioned(const PrintLine& caption) { return PrintLine{}.at(particular_position, caption); }

void print_top_margin(platform::Printout& out, int lines) {
    if (lines <= 0) {
        out.line(platform::Code::Normal);
        out.text_only();
    }
    for (int done = 0; done < lines; ++done)
        out.line(platform::Code::Normal);
}

void print_closing_balance(platform::Printout& out, const AmountColumns& columns, const Totals& totals) {
    if (!totals.differ())
        return;
    const PrintLine balance = bold(figure((totals.tot_dr - totals.tot_cr).abs()));
    // The difference goes under the lighter side: 500 debit against 300 credit puts 200 under
    // credit, and both sides then close at 500.
    out.line(totals.tot_dr > totals.tot_cr
                 ? columns.with(captioned(bold("Dr.  Closing Balance")), PrintLine{}, balance)
                 : columns.with(captioned(bold("Cr.  Closing Balance")), balance, PrintLine{}));
    out.line(columns.rule('-'));
    const Decimal larger = std::max(totals.tot_dr, totals.tot_cr);
    out.line(columns.with({}, {larger, larger}));
}

} // namespace ledger
