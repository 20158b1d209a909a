#pragma once

#include "core/decimal.h"

#include <QString>

/// A deal of `first` paid units and `second` free ones, as in "10+1". The default is no deal.
///
/// The rules disagree on when a line is under a deal, so each way of reading one has its own name. Under all
/// of them, two numbers that add up to 0 are no deal.
struct Deal {
    Decimal first = 1;
    Decimal second = 0;
    bool applies = false;

    /// The costing rules: any text in `deal` makes a deal, even beside a blank `free`.
    static Deal when_deal_is_written(const QString& free, const QString& deal);
    /// The tax and sale rules, and the terms that the batch and return lists show: both numbers must be
    /// other than 0.
    static Deal when_both_are_given(const QString& free, const QString& deal);
    static Deal when_both_are_given(Decimal free, Decimal deal);
    /// The free goods of past sales and the terms of the purchase list, where goods come back: a `deal`
    /// other than 0 makes a deal, whatever `free` holds.
    static Deal when_deal_is_given(const QString& free, const QString& deal);
    /// The stock lists: a `deal` above 0 makes a deal, both read to two decimals as the server stores them.
    static Deal when_deal_is_above_0(const QString& free, const QString& deal);
    /// The single text of entry screens: a "+" makes a deal.
    static Deal from_freedeal(const QString& freedeal);

    /// Paid and free units together.
    Decimal third() const { return first + second; }
    /// The part of `amount` that is paid for, not rounded.
    Decimal paid_share(Decimal amount) const { return second.is_zero() ? amount : amount * first / third(); }
};

/// The free units that come on top of a line's quantity: `free`, unless `deal` is written.
Decimal free_on_top(const QString& free, const QString& deal);

/// The same for the single text of entry screens: its number, unless a "+" makes it a deal.
Decimal free_on_top(const QString& freedeal);

/// The units that one of a return line's `QUANTITY` stands for: the line's case size, read to three places,
/// where its unit is 'C' (cases) and that size is above 0; else 1. A retail return counts loose units and
/// takes no case size.
Decimal units_per_returned(char qnt_unit, const QString& casesize);

/// The free units that the GST sale rule taxes on top: `free`, unless `deal` holds a number other than 0.
Decimal free_unless_deal_is_given(const QString& free, const QString& deal);

/// The bill files write a line's free goods as both texts, as in "10+1", when `free` is other than 0 and
/// `deal` holds any text, whatever the two numbers add up to.
bool writes_free_and_deal(const QString& free, const QString& deal);
