/*
 * Implements a decimal number as a signed 128-bit count of its smallest unit, `one` of which make
 * 1. Multiplication, division and rounding work on unsigned magnitudes and put the sign back
 * through with_sign(), so halves round away from zero and a result that does not fit throws
 * instead of wrapping. Parsing reports bad or oversized text as an empty optional, which the
 * constructor from text turns into an exception.
 */
#include "core/decimal.h"

#include <algorithm>
#include <array>
#include <limits>
#include <ostream>
#include <stdexcept>

namespace {

__extension__ using Signed = __int128;
__extension__ using Magnitude = unsigned __int128;

constexpr Magnitude largest = ~Magnitude{0} >> 1;

// Holds 10^0 to 10^38, the highest power of ten that fits in 128 bits.
constexpr auto powers_of_ten = [] {
    std::array<Magnitude, 39> powers{1};
    for (std::size_t i = 1; i < powers.size(); ++i)
        powers[i] = powers[i - 1] * 10;
    return powers;
}();
constexpr Magnitude one = powers_of_ten[Decimal::places];

[[noreturn]] void too_large() { throw std::overflow_error("A number is too large"); }

// Converts before negating, because negating the lowest signed value would overflow.
Magnitude magnitude(Signed units) { return units < 0 ? -Magnitude(units) : Magnitude(units); }

Signed with_sign(Magnitude size, bool negative) {
    if (size > largest)
        too_large();
    return negative ? -Signed(size) : Signed(size);
}

Magnitude times(Magnitude a, Magnitude b) {
    if (__builtin_mul_overflow(a, b, &a))
        too_large();
    return a;
}

Magnitude plus(Magnitude a, Magnitude b) {
    if (__builtin_add_overflow(a, b, &a))
        too_large();
    return a;
}

Magnitude divided_and_rounded(Magnitude dividend, Magnitude divisor) {
    const Magnitude quotient = dividend / divisor;
    const Magnitude rest = dividend - quotient * divisor;
    // Rounds a half up, as in 7 / 2: quotient 3, rest 1, and 1 >= 2 - 1 makes it 4. Doubling the
    // rest instead could overflow.
    return quotient + (rest >= divisor - rest);
}

/// a * b / one, also where a * b itself would not fit.
Magnitude product(Magnitude a, Magnitude b) {
    if (Magnitude direct = 0; !__builtin_mul_overflow(a, b, &direct))
        return divided_and_rounded(direct, one);
    // Splits both numbers into whole and fraction. All parts but fraction times fraction come out
    // exact, so rounding happens once, in the last step.
    const Magnitude exact = plus(times(a / one, b), times(a % one, b / one));
    return plus(exact, divided_and_rounded((a % one) * (b % one), one));
}

/// a * one / b, by long division where a * one would not fit.
Magnitude quotient(Magnitude a, Magnitude b) {
    if (Magnitude direct = 0; !__builtin_mul_overflow(a, one, &direct))
        return divided_and_rounded(direct, b);
    Magnitude result = a / b;
    Magnitude rest = a % b;
    // Each turn brings down one more decimal digit, and what remains after the last place decides
    // the rounding. `b` must not be 0, which operator/= checks beforehand.
    for (int place = 0; place < Decimal::places; ++place) {
        rest = times(rest, 10);
        result = plus(times(result, 10), rest / b);
        rest %= b;
    }
    return plus(result, rest >= b - rest);
}

void check_divisor(Signed units) {
    if (units == 0)
        throw std::domain_error("Division by zero");
}

/// The value of the last place that is kept when rounding to `decimals`.
Magnitude step_of(int decimals) {
    // More decimals than are kept give a step of 1, which changes nothing; negative ones give
    // steps above 1, so -2 means whole hundreds.
    return powers_of_ten.at(Decimal::places - std::min(decimals, Decimal::places));
}

} // namespace

Decimal::Decimal(std::string_view text) {
    const auto parsed = parse(text);
    if (!parsed)
        throw std::invalid_argument("Not a number: " + std::string(text));
    *this = *parsed;
}

// Takes an optional sign, digits and at most one point. "5." and ".5" are numbers; an empty text,
// a lone sign or point, blanks and exponents are not.
std::optional<Decimal> Decimal::parse(std::string_view text) {
    const char* next = text.data();
    const char* const end = next + text.size();
    const bool negative = next != end && *next == '-';
    if (next != end && (negative || *next == '+'))
        ++next;

    Magnitude size = 0;
    int decimals = -1; // until the point is met
    bool has_digit = false;
    bool round_up = false;
    for (; next != end; ++next) {
        if (*next == '.' && decimals < 0) {
            decimals = 0;
            continue;
        }
        if (*next < '0' || *next > '9')
            return std::nullopt;
        has_digit = true;
        // Past the last kept place, the first digit alone decides the rounding; later ones are
        // merely checked to be digits.
        if (decimals >= 0 && ++decimals > places)
            round_up = round_up || (decimals == places + 1 && *next >= '5');
        else if (size > largest / 10)
            return std::nullopt;
        else
            size = size * 10 + (*next - '0');
    }
    // Scales the digits up to units: "12.5" arrives as 125 with one decimal and is multiplied by
    // one / 10. Taking `round_up` off the limit leaves room for the unit added below.
    if (!has_digit || __builtin_mul_overflow(size, step_of(std::max(decimals, 0)), &size) ||
        size > largest - round_up)
        return std::nullopt;

    Decimal result;
    result.units_ = with_sign(size + round_up, negative);
    return result;
}

void Decimal::overflow() { too_large(); }

Decimal& Decimal::operator*=(Decimal other) {
    units_ =
        with_sign(product(magnitude(units_), magnitude(other.units_)), (units_ < 0) != (other.units_ < 0));
    return *this;
}

Decimal& Decimal::operator/=(Decimal other) {
    check_divisor(other.units_);
    units_ =
        with_sign(quotient(magnitude(units_), magnitude(other.units_)), (units_ < 0) != (other.units_ < 0));
    return *this;
}

Decimal& Decimal::operator%=(Decimal other) {
    check_divisor(other.units_);
    // Both sides share one scale, so the remainder of the units is that of the values. It takes
    // the sign of the dividend: -7.5 % 2 is -1.5.
    units_ = with_sign(magnitude(units_) % magnitude(other.units_), units_ < 0);
    return *this;
}

Decimal Decimal::round(int decimals) const {
    const Magnitude step = step_of(decimals);
    Decimal result;
    result.units_ = with_sign(times(divided_and_rounded(magnitude(units_), step), step), units_ < 0);
    return result;
}

Decimal Decimal::trunc(int decimals) const {
    Decimal result;
    // The remainder has the sign of the number, so this cuts towards zero: -2.349 to two decimals
    // is -2.34.
    result.units_ = units_ - units_ % Signed(step_of(decimals));
    return result;
}

// Cutting -2.5 gives -2, which lies above it, so the floor is one less, -3.
Decimal Decimal::floor() const { return trunc() > *this ? trunc() - 1 : trunc(); }

Decimal Decimal::ceil() const { return trunc() < *this ? trunc() + 1 : trunc(); }

int Decimal::to_int() const {
    const std::int64_t whole = to_int64();
    // Any fraction is already dropped; a value that does not survive the narrowing throws.
    if (whole != static_cast<int>(whole))
        too_large();
    return static_cast<int>(whole);
}

std::int64_t Decimal::to_int64() const {
    const Signed whole = units_ / scale;
    if (whole != static_cast<std::int64_t>(whole))
        too_large();
    return static_cast<std::int64_t>(whole);
}

double Decimal::to_double() const { return static_cast<double>(units_) / static_cast<double>(scale); }

std::string Decimal::std_text() const {
    // Filled from the back; 39 digits, a point and a sign fit.
    std::array<char, 48> buffer{};
    char* const end = buffer.data() + buffer.size();
    char* first = end;

    auto fraction = static_cast<std::uint64_t>(magnitude(units_) % one);
    // Zeros are skipped until the first other digit from the right, so 2.50 reads "2.5" and a
    // whole number gets no point.
    for (int place = 0; place < places; ++place, fraction /= 10)
        if (first != end || fraction % 10 != 0)
            *--first = static_cast<char>('0' + fraction % 10);
    if (first != end)
        *--first = '.';

    Magnitude whole = magnitude(units_) / one;
    do {
        *--first = static_cast<char>('0' + whole % 10);
        whole /= 10;
    } while (whole != 0);
    if (units_ < 0)
        *--first = '-';
    return {first, end};
}

QString Decimal::text() const { return QString::fromStdString(std_text()); }

QString Decimal::text(int decimals) const {
    std::string digits = round(decimals).std_text();
    if (decimals > 0) {
        if (digits.find('.') == std::string::npos)
            digits += '.';
        // After the rounding there are at most `decimals` places, so this pads and does not cut:
        // "2.5" becomes "2.50" for two.
        digits.resize(digits.find('.') + 1 + decimals, '0');
    }
    return QString::fromStdString(digits);
}

std::ostream& operator<<(std::ostream& out, Decimal value) { return out << value.std_text(); }
