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
    return (tens.at(static_cast<size_t>(number / 10 - 2)) + (" " + two_digits(number % 10))).trimmed();
}

QString whole_rupees(Decimal rupees) {
    const int rest = (rupees % crore).to_int();
    const int thousands = rest % lakh / thousand;
    const int hundreds = rest % thousand / hundred;
    QString words;
    if (rupees >= crore)
        words += whole_rupees((rupees - rest) / crore).simplified() + " CRORE ";
    if (rest >= lakh)
        words += two_digits(rest / lakh) + " LAKH ";
    if (thousands > 0)
        words += (thousands < 10 ? " " : "") + two_digits(thousands) + " THOUSAND ";
    if (hundreds > 0)
        words += two_digits(hundreds) + " HUNDRED ";
    return words + two_digits(rest % hundred);
}

} // namespace

QString digtochr(Decimal amount) {
    amount = amount.round(2);
    if (amount < 0)
        return "MINUS " + digtochr(-amount);
    const Decimal rupees = amount.trunc();
    const int paise = ((amount - rupees) * hundred).to_int();
    QString words = rupees.is_zero() ? QString("Zero") : whole_rupees(rupees);
    if (paise > 0)
        words += " & " + two_digits(paise) + " PAISE";
    return words + " ONLY";
}
