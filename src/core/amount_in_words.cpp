/*
 * Spells amounts in rupees and paise with the Indian groups of crore, lakh and thousand. Two
 * routes lead there: digtochr() divides the number through whole_rupees(), while digtochar() reads
 * the digits as characters through below_crore() and uses whole_rupees() just for the crores. Both
 * round to the paisa first, then take off the sign by calling themselves with the opposite amount,
 * and both end in two_digits().
 */
#include "core/amount_in_words.h"

#include <array>

namespace {

constexpr int hundred = 100;
constexpr int thousand = 1'000;
constexpr int lakh = 1'00'000;
constexpr int crore = 1'00'00'000;

/// The words of 0 (none) to 99.
QString two_digits(int number) {
    constexpr std::array below_twenty{"",        "ONE",     "TWO",       "THREE",    "FOUR",
                                      "FIVE",    "SIX",     "SEVEN",     "EIGHT",    "NINE",
                                      "TEN",     "ELEVEN",  "TWELVE",    "THIRTEEN", "FOURTEEN",
                                      "FIFTEEN", "SIXTEEN", "SEVENTEEN", "EIGHTEEN", "NINETEEN"};
    constexpr std::array tens{"TWENTY", "THIRTY", "FORTY", "FIFTY", "SIXTY", "SEVENTY", "EIGHTY", "NINETY"};
    if (number < 20)
        return below_twenty.at(static_cast<size_t>(number));
    // 45 gives tens[4 - 2], "FORTY", and then "FIVE"; for 40 the second part is empty and the trim
    // removes the blank. A number outside 0 to 99 makes at() throw.
    return (tens.at(static_cast<size_t>(number / 10 - 2)) + (" " + two_digits(number % 10))).trimmed();
}

QString whole_rupees(Decimal rupees) {
    const int rest = (rupees % crore).to_int();
    const int thousands = rest % lakh / thousand;
    const int hundreds = rest % thousand / hundred;
    QString words;
    // The crores are spelled by the same function, so 100 crore becomes "ONE HUNDRED CRORE ".
    // simplified() drops the blanks that the inner call leaves at its end.
    if (rupees >= crore)
        words += whole_rupees((rupees - rest) / crore).simplified() + " CRORE ";
    if (rest >= lakh)
        words += two_digits(rest / lakh) + " LAKH ";
    // A single digit brings a blank of its own: 1,05,000 gives "ONE LAKH  FIVE THOUSAND " with two
    // blanks in the middle.
    if (thousands > 0)
        words += (thousands < 10 ? " " : "") + two_digits(thousands) + " THOUSAND ";
    if (hundreds > 0)
        words += two_digits(hundreds) + " HUNDRED ";
    return words + two_digits(rest % hundred);
}

/// The words of the letters, by digit.
QString unit_word(QChar digit) {
    // The test for a digit is needed because below_crore() pads with blanks, whose digit value is
    // -1.
    return digit.isDigit() && digit != '0' ? two_digits(digit.digitValue()) : QString();
}
QString teen_word(QChar digit) { return two_digits(10 + digit.digitValue()); }
QString tens_word(QChar digit) { return two_digits(digit.digitValue() * 10); }

/// A pair of places (lakhs or thousands) whose first digit is 2 to 9 or 1.
QString pair_words(QChar first, QChar second) {
    if (first == '1')
        return teen_word(second);
    return (tens_word(first) + ' ' + unit_word(second)).trimmed();
}

/// The words of less than a crore, in seven places; `alone` when nothing stands before it.
QString below_crore(qint64 rupees, bool alone) {
    // Places 0 and 1 are the lakhs, 2 and 3 the thousands, 4 the hundreds, 5 and 6 the rest.
    // 110011 becomes " 110011", hence "ONE Lac ", "TEN THOUSAND ", "ELEVEN". Eight digits would
    // shift every group.
    const QString places = QString::number(rupees).rightJustified(7, u' ');
    QString words;
    if (places[0] != ' ')
        words += pair_words(places[0], places[1]) + " Lac ";
    else if (places[1] != ' ')
        words += unit_word(places[1]) + " Lac ";
    if (places[2] != ' ' && places[2] != '0')
        words += pair_words(places[2], places[3]) + " THOUSAND ";
    else if (places[3] != ' ' && places[3] != '0')
        words += ' ' + unit_word(places[3]) + " THOUSAND ";
    if (const QString hundreds = unit_word(places[4]); !hundreds.isEmpty())
        words += hundreds + " HUNDRED ";
    if (places[5] != ' ' && places[5] != '0' && places[5] != '1')
        words += (tens_word(places[5]) + ' ' + unit_word(places[6])).trimmed();
    else if (places[5] == '1')
        words += teen_word(places[6]);
    else if (places[5] == ' ' && places[6] == '0' && alone)
        words = "Zero";
    else
        words += unit_word(places[6]);
    return words;
}

} // namespace

QString digtochar(Decimal amount) {
    // Rounding comes before the sign test and the split: -0.004 becomes 0 and gets no "MINUS", and
    // 99.995 becomes 100.00, so the paise stay within 0 to 99.
    amount = amount.round(2);
    if (amount < 0)
        return "MINUS " + digtochar(-amount);
    const qint64 rupees = amount.trunc().to_int64();
    const int paise = ((amount - amount.trunc()) * hundred).to_int();
    QString words;
    if (rupees >= crore)
        words = whole_rupees(Decimal(rupees / crore)).simplified() + " CRORE ";
    words += below_crore(rupees % crore, rupees < crore);
    if (paise > 0) {
        // Two places keep 5 paise, "05", apart from 50 paise, "50": "FIVE" and "FIFTY".
        const QString digits = QString::number(paise).rightJustified(2, u'0');
        words +=
            " & " + (digits[0] == '0' ? unit_word(digits[1]) : pair_words(digits[0], digits[1])) + " PAISE";
    }
    return "Rs. " + words + " ONLY";
}

QString digtochr(Decimal amount) {
    amount = amount.round(2);
    if (amount < 0)
        return "MINUS " + digtochr(-amount);
    const Decimal rupees = amount.trunc();
    const int paise = ((amount - rupees) * hundred).to_int();
    // whole_rupees() gives no words for 0, so 0.05 needs this to read "Zero & FIVE PAISE ONLY".
    QString words = rupees.is_zero() ? QString("Zero") : whole_rupees(rupees);
    if (paise > 0)
        words += " & " + two_digits(paise) + " PAISE";
    return words + " ONLY";
}
