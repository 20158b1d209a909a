#pragma once

#include <QString>

#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

/// An exact amount, rate or quantity: 128 bits with 12 decimal places.
///
/// Sums are exact. A product or quotient is rounded half away from zero at the twelfth place, so multiply
/// before dividing. Overflow throws std::overflow_error and division by zero std::domain_error.
class Decimal {
public:
    static constexpr int places = 12;

    constexpr Decimal() = default;

    /// Whole numbers convert silently; floating-point numbers, letters and truth values never do.
    template <std::integral Whole>
    requires(sizeof(Whole) > 1) constexpr Decimal(Whole whole) : units_(whole * scale) {}

    /// From a plain number such as "-12.50". Throws std::invalid_argument on anything else.
    explicit Decimal(std::string_view text);

    /// Like the constructor, but gives nothing where that would throw.
    static std::optional<Decimal> parse(std::string_view text);

    Decimal& operator+=(Decimal other) {
        if (__builtin_add_overflow(units_, other.units_, &other.units_))
            overflow();
        return *this = other;
    }
    Decimal& operator-=(Decimal other) {
        if (__builtin_sub_overflow(units_, other.units_, &other.units_))
            overflow();
        return *this = other;
    }
    Decimal& operator*=(Decimal other);
    Decimal& operator/=(Decimal other);
    /// The remainder of the division towards zero; it has the dividend's sign.
    Decimal& operator%=(Decimal other);

    friend Decimal operator+(Decimal a, Decimal b) { return a += b; }
    friend Decimal operator-(Decimal a, Decimal b) { return a -= b; }
    friend Decimal operator*(Decimal a, Decimal b) { return a *= b; }
    friend Decimal operator/(Decimal a, Decimal b) { return a /= b; }
    friend Decimal operator%(Decimal a, Decimal b) { return a %= b; }
    Decimal operator-() const { return Decimal() - *this; }

    friend constexpr bool operator==(Decimal, Decimal) = default;
    friend constexpr std::strong_ordering operator<=>(Decimal, Decimal) = default;

    constexpr bool is_zero() const { return units_ == 0; }
    Decimal abs() const { return units_ < 0 ? -*this : *this; }

    /// Rounded half away from zero to `decimals` places; a negative count rounds to tens, hundreds and so on.
    Decimal round(int decimals = 0) const;
    /// Cut towards zero after `decimals` places.
    Decimal trunc(int decimals = 0) const;
    Decimal floor() const;
    Decimal ceil() const;

    /// The whole part, cut towards zero.
    int to_int() const;
    std::int64_t to_int64() const;
    /// For drawing only, such as the height of a bar in a chart.
    double to_double() const;

    /// The shortest exact text: "12.5", "-3", "0".
    QString text() const;
    std::string std_text() const;
    /// Rounded to exactly `decimals` places: "12.50".
    QString text(int decimals) const;

private:
    __extension__ using Units = __int128;
    static constexpr Units scale = 1'000'000'000'000;

    [[noreturn]] static void overflow();

    Units units_ = 0;
};

/// `12.50_d` is exactly twelve and a half.
inline Decimal operator""_d(const char* digits) { return Decimal(digits); }

/// `rate` per cent of `amount`, unrounded.
inline Decimal percent_of(Decimal amount, Decimal rate) { return amount * rate / 100; }

std::ostream& operator<<(std::ostream& out, Decimal value);
