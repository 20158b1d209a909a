/*
 * Restates a line's total quantity in its second and third units and adds the result to the copy's
 * totals. A plain size divides the total, while a size "x/y" multiplies it by y and divides by x.
 * Both conversions start from the line's mtot_qnt, so that has to be set first.
 */
#include "billprint/values/other_units.h"

#include "billprint/values/line_shares.h"
#include "core/text.h"

#include <optional>

namespace billprint {
namespace {

/// The two counts of a size written "x/y", or none for a plain count.
std::optional<std::pair<Decimal, Decimal>> slashed(const QString& size) {
    const auto slash = size.indexOf('/');
    if (slash < 0)
        return std::nullopt;
    return std::pair(leading_number(size.left(slash)), leading_number(size.mid(slash + 1)));
}

// The dot parts two counts and is no decimal point: 2 cases and 6 pieces at 3 digits read "2.006".
QString case_and_pieces(Decimal whole, Decimal pieces, int digits) {
    return whole.text(0) + "." + piece_text(pieces, digits);
}

} // namespace

QString piece_text(Decimal pieces, int digits) {
    return QString::number(pieces.round().to_int64()).rightJustified(digits, '0');
}

void second_unit_quantity(LineValues& line, Amounts& totals, const QString& casesize, Decimal stored_cases,
                          const CaseShowing& showing) {
    const Decimal total = line.mtot_qnt;
    if (const auto counts = slashed(casesize)) {
        const auto [x, y] = *counts;
        if (x.is_zero() || y.is_zero())
            return;
        // With size "12/1" a total of 30 gives 30 * 1 / 12 = 2.5 cases: 2 whole ones and 30 - 2 *
        // 12 / 1 = 6 pieces.
        line.mcase_qnt = total * y / x;
        const Decimal whole = line.mcase_qnt.trunc();
        const Decimal pieces = line.mcase_qnt > whole ? total - whole * x / y : Decimal();
        line.mcase_pc_qnt = case_and_pieces(whole, pieces, showing.pc_decimal);
        totals.gsec_unit_tot += line.mcase_qnt;
        return;
    }
    const Decimal n = leading_number(casesize);
    if (n.is_zero())
        return;
    Decimal whole, pieces;
    if (!stored_cases.is_zero()) {
        // Stored cases outrank the total: 2.5 stored at size 10 give 2 cases and 5 pieces, but 2
        // and 0 when cut to whole cases.
        line.mcase_qnt = n != 1 && showing.case_in_integer ? stored_cases.trunc() : stored_cases;
        totals.gsec_unit_tot += line.mcase_qnt;
        whole = line.mcase_qnt.trunc();
        pieces = (line.mcase_qnt - whole) * n;
    } else {
        if (n != 1) {
            line.mcase_qnt = showing.case_in_integer ? (total / n).trunc() : (total / n).round(2);
            totals.gsec_unit_tot += line.mcase_qnt;
        }
        // Taken from the total, not from the rounded cases: 999 at size 1000 rounds to 1.00, yet
        // is 0 cases and 999 pieces.
        whole = (total / n).trunc();
        pieces = total - whole * n;
    }
    line.mcase_pc_qnt = case_and_pieces(whole, pieces, showing.pc_decimal);
    totals.gcase_pc_qnt_1 += whole;
    if (pieces > 0)
        totals.gcase_pc_qnt_2 += pieces;
}

void third_unit_quantity(LineValues& line, Amounts& totals, const QString& casesize3) {
    if (const auto counts = slashed(casesize3)) {
        const auto [x, y] = *counts;
        if (x.is_zero() || y.is_zero())
            return;
        line.mqnt_in_3rd_unit = line.mtot_qnt * y / x;
        totals.g3rd_unit_tot += line.mqnt_in_3rd_unit.trunc();
        return;
    }
    const Decimal m = leading_number(casesize3);
    if (m.is_zero() || m == 1)
        return;
    line.mqnt_in_3rd_unit = (line.mtot_qnt / m).round(2);
    totals.g3rd_unit_tot += line.mqnt_in_3rd_unit;
}

} // namespace billprint
