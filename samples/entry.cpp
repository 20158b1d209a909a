#include "samples/entry.h"

#include <algorithm>

#include "samples/books.h"

#include <stdexcept>

namespace samples {
namespace {

/// The SORC_TYPE of a document that can be settled.
char open_item_type(Kind kind) {
    switch (kind) {
    case Kind::Sale: return 'S';
    case Kind::Purchase: return 'P';
    case Kind::CompanyNote:
    case Kind::PartyNote: return 'R';
    case Kind::OpeningBill: return 'O';
    case Kind::OpeningBalance: return 'L';
    case Kind::VoucherLine: return 'V';
    default: throw std::logic_error("Only a bill, a note, an opening or a voucher's line can be settled");
    }
}

} // namespace

Saved Saved::line(int position) const {
    return {.kind = Kind::VoucherLine, .key = lines.at(position), .total = total};
}

Saved Entry::save() const { return books_->save(document_); }

Saved Entry::save_over(const Saved& old) const { return books_->save(document_, &old); }

bool Entry::is_retail_bill() const {
    const QString kind = document_.overrides.text("sale_type");
    return kind.isEmpty() ? document_.retail : kind == "R";
}

Decimal Entry::total() const { return books_->total_of(document_); }

Line& Entry::last_line() {
    if (document_.lines.empty())
        throw std::logic_error("The document has no line yet");
    return document_.lines.back();
}

Entry& Entry::set(std::string_view column, db::Value value) {
    document_.overrides.set(column, std::move(value));
    return *this;
}

Entry& Entry::no_stock_anywhere() {
    for (Line& line : document_.lines)
        line.moves_stock = false;
    return set("not_ef_stk", 'Y');
}

Entry& Entry::no_stock_on_the_header() {
    for (Line& line : document_.lines) {
        line.moves_stock = false;
        line.overrides.set("not_ef_stk", "");
    }
    return set("not_ef_stk", 'Y');
}

Entry& Entry::set_line(std::string_view column, db::Value value) {
    Fields& overrides =
        document_.postings.empty() ? last_line().overrides : document_.postings.back().overrides;
    overrides.set(column, std::move(value));
    return *this;
}

Entry& Entry::line(ItemRef item, Number quantity, Number rate, Gst tax) {
    document_.lines.push_back(
        {.item = books_->item_code(item), .quantity = quantity, .rate = rate, .tax_percent = tax.percent});
    return *this;
}

Entry& Entry::line(ItemRef item, Number quantity, Number rate, Vat tax) {
    document_.gst = false;
    return line(std::move(item), quantity, rate, Gst{tax.percent});
}

Entry& Entry::deal(int paid, int free) {
    last_line().free = paid;
    return with(last_line().deal, free);
}

Entry& Entry::scheme_on_first_line(Number percent, Number off_percent) {
    if (document_.lines.empty())
        return *this;
    Line& first = document_.lines.front();
    const Decimal gross = first.quantity * first.rate;
    first.scheme = (gross * Decimal(percent) / 100).round(2);
    first.discount_amount = (gross * Decimal(off_percent) / 100).round(2);
    return *this;
}

Entry& Entry::scheme_on_returned_lines(Number percent, Number off_percent) {
    for (Line& line : document_.lines) {
        if (!line.returned)
            continue;
        const Decimal gross = line.quantity * line.rate;
        line.scheme = (gross * Decimal(percent) / 100).round(2);
        line.discount_amount = (gross * Decimal(off_percent) / 100).round(2);
    }
    return *this;
}

Entry& Entry::amount_off_returned_lines(Number percent) {
    const bool on_a_bill = has_returned_lines();
    for (Line& line : document_.lines)
        if (line.returned || !on_a_bill)
            line.discount_amount = (line.quantity * line.rate * Decimal(percent) / 100).round(2);
    return *this;
}

Entry& Entry::discounts_holding_amount_off() {
    const bool on_a_bill = has_returned_lines();
    for (Line& line : document_.lines)
        if ((line.returned || !on_a_bill) && !line.discount_amount.is_zero())
            line.discount_holds_amount_off = true;
    return *this;
}

Entry& Entry::taxes_below_nothing_on_returned_lines() {
    const bool on_a_bill = has_returned_lines();
    for (Line& line : document_.lines)
        if (line.returned || !on_a_bill)
            line.taxes_below_nothing = true;
    return *this;
}

bool Entry::has_returned_lines() const {
    return std::ranges::any_of(document_.lines, [](const Line& line) { return line.returned; });
}

Entry& Entry::discount(Number percent, Number second) {
    last_line().discount = percent;
    return with(last_line().second_discount, second);
}

Entry& Entry::batch(const QString& text, const QString& expiry, Number mrp) {
    return with(last_line().label, Fields{{"batch", text}, {"exp_dt", expiry}, {"mrp", Decimal(mrp)}});
}

Entry& Entry::from(int batch, Number quantity) {
    last_line().draws.push_back({batch, Decimal(quantity)});
    return *this;
}

Entry& Entry::from(int batch) {
    last_line().draws.push_back({batch});
    return *this;
}

Entry& Entry::charge(int account, Number amount, Gst tax, const Fields& columns) {
    document_.charges.push_back({account, amount, tax.percent, columns});
    return *this;
}

Entry& Entry::spread(int account, Number amount) {
    document_.charges.push_back({account, amount, {}, {{"eff_vat", 'Y'}}, true});
    return *this;
}

Entry& Entry::card(int account, Number amount, const Fields& columns) {
    document_.cards.push_back(Fields{{"ledcode", account}, {"amount", Decimal(amount)}}.set_all(columns));
    return *this;
}

Entry& Entry::amount(Number value, Gst tax) { return line(0, 1, value, tax); }

Entry& Entry::amount(Number value, Vat tax) { return line(0, 1, value, tax); }

Entry& Entry::cheque(int bank, const QString& number) {
    document_.other = bank;
    return with(document_.cheque, number);
}

Entry& Entry::debit(int account, Number amount) {
    document_.postings.push_back({account, 'D', amount});
    return *this;
}

Entry& Entry::credit(int account, Number amount) {
    document_.postings.push_back({account, 'C', amount});
    return *this;
}

Entry& Entry::settles(const Saved& item, Number amount) {
    return split({open_item_type(item.kind), item.key, amount});
}

Entry& Entry::advance(Number amount) { return split({.amount = amount}); }

Entry& Entry::split(const Split& split) {
    (document_.postings.empty() ? document_.splits : document_.postings.back().splits).push_back(split);
    return *this;
}

} // namespace samples
