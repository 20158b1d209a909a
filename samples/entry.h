#pragma once

#include "samples/document.h"

namespace samples {

class Books;

/// A document being typed: a chain of calls that ends in `save()`.
///
/// Bills are GST bills under calculation code B (discounts come off before tax), not rounded, on credit
/// and on both sides, unless a call says otherwise.
class Entry {
public:
    Entry(Books& books, Document document) : books_(&books), document_(std::move(document)) {}

    /// Writes the document in one transaction.
    Saved save() const;
    /// Writes it in place of a saved one, as an edit does: the header keeps its key, and so do the lines
    /// of a sale, purchase or voucher.
    Saved save_over(const Saved& old) const;

    /// What a return or note comes to so far, before it is saved.
    Decimal total() const;
    /// Whether a sale is written as a retail bill, whose quantities are loose units; whether its kind is
    /// chosen by a column of its own.
    bool is_retail_bill() const;
    bool has_own_kind() const { return !document_.overrides.text("sale_type").isEmpty(); }
    /// Whether a bill is paid in cash, in part or whole, when it is saved.
    bool paid_in_cash() const { return !document_.cash || !document_.cash->is_zero(); }

    // Any document

    /// Stores a header column as given (of a voucher: on every line). The figures are not worked out
    /// again from it.
    Entry& set(std::string_view column, db::Value value);
    /// The same for the last line of goods or of a voucher. The line's stock follows what is stored.
    Entry& set_line(std::string_view column, db::Value value);
    Entry& narration(const QString& text) { return with(document_.narration, text); }
    Entry& branch(int code) { return with(document_.branch, code); }

    // Lines of goods

    /// Adds a line; the calls of this group that follow describe it. On a retail bill the quantity is in
    /// loose units and the rate that of a pack.
    Entry& line(ItemRef item, Number quantity, Number rate = {}, Gst tax = {});
    Entry& line(ItemRef item, Number quantity, Number rate, Vat tax);
    /// Free packs on top of the quantity.
    Entry& free(Number packs) { return with(last_line().free, packs); }
    /// A deal such as 10+1, whose free packs are part of the quantity.
    Entry& deal(int paid, int free);
    /// The discount in per cent, and on the purchase side a second one on what it leaves.
    Entry& discount(Number percent, Number second = {});
    Entry& discount_amount(Number amount) { return with(last_line().discount_amount, amount); }
    /// A scheme amount off a line of a sale or of a sale return.
    Entry& scheme(Number amount) { return with(last_line().scheme, amount); }
    /// A scheme of `percent` per cent of the first line's quantity at its rate, to the paisa, and an amount
    /// off of `off_percent` per cent of it likewise; nothing where the document has no line.
    Entry& scheme_on_first_line(Number percent, Number off_percent = {});
    /// The same on every line returned on the bill; whether it has such a line.
    Entry& scheme_on_returned_lines(Number percent, Number off_percent = {});
    bool has_returned_lines() const;
    /// An amount off of `percent` per cent of the quantity at the rate, to the paisa, on every line returned
    /// on the bill, or on every line of a return.
    Entry& amount_off_returned_lines(Number percent);
    /// The lines returned on the bill, or the lines of a return, that have an amount off store it in their
    /// discount beside the percent, as the return window stores a line's discount.
    Entry& discounts_holding_amount_off();
    /// The lines returned on the bill, or the lines of a return, keep a tax below nothing where they are
    /// worth less than nothing, as another program may store it; else their taxes are stored above nothing,
    /// as the return windows' savers store them.
    Entry& taxes_below_nothing_on_returned_lines();
    char calcode() const { return document_.calcode; }
    /// Central sales tax on the first line, of a document before GST.
    Entry& cst(Number amount) { return with(document_.lines.at(0).cst, amount); }
    /// Central sales tax by a percent on the first bought line of a purchase before GST, in place of an
    /// amount.
    Entry& cst_percent(Number percent) { return with(document_.lines.at(0).cst_percent, percent); }
    /// The batch text, the expiry as MMYYYY and the MRP. An outgoing line takes those of its batch.
    Entry& batch(const QString& text, const QString& expiry = {}, Number mrp = {});
    /// Draws on this batch; several calls with quantities share the line out. Without it a line takes the
    /// oldest batches that have stock, and what they cannot give becomes an estimate.
    Entry& from(int batch, Number quantity);
    Entry& from(int batch);
    /// Leaves the line without a batch.
    Entry& estimate() { return from(0); }
    /// The line has no stock effect.
    Entry& no_stock() { return with(last_line().moves_stock, false); }
    /// The whole document has no stock effect: its header is marked so, and so is every line typed so far.
    Entry& no_stock_anywhere();
    /// A return whose header alone says that it moves no stock, its lines unmarked, as another program
    /// may write one: none of its lines moves stock.
    Entry& no_stock_on_the_header();
    /// The line is not sold or bought but returned, and deducted on this bill (SALEPUR J or K).
    Entry& returned() { return with(last_line().returned, true); }
    /// The goods of a returned line are broken.
    Entry& broken() { return with(last_line().broken, true); }
    /// The line of a conversion comes into stock; the others go out.
    Entry& produced() { return with(last_line().produced, true); }

    // Sales, purchases and returns

    /// A charge on the bill; a negative amount is taken off. `columns` go to its OTH_INFO row.
    Entry& charge(int account, Number amount, Gst tax = {}, const Fields& columns = {});
    /// A charge on a sale shared out over its lines by their value, the last line taking the odd paise, as
    /// the company's item-wise sale charge head does it: each line carries its share, taxed with it when the
    /// head is taxed, and the bill's charge row is marked as spread.
    Entry& spread(int account, Number amount);
    /// Cash paid or received on the bill.
    Entry& cash(Number amount) { return with(document_.cash, Decimal(amount)); }
    /// All that the cards leave is paid in cash: a cash sale or purchase.
    Entry& in_cash() { return with(document_.cash, std::nullopt); }
    /// A card payment on a sale. `columns` go to its PYMT_MODE row.
    Entry& card(int account, Number amount, const Fields& columns = {});
    /// A purchase's cash discount, in per cent of its goods value.
    Entry& cash_discount(Number percent) { return with(document_.cash_discount, percent); }
    Entry& tcs(Number amount) { return with(document_.tcs, amount); }
    /// Rounds the total to the nearest rupee.
    Entry& rounded() { return with(document_.rounded, true); }
    /// Side A only: a sale becomes a challan without a bill number.
    Entry& unbilled() { return with(document_.billed, false); }
    /// Quantities are loose units.
    Entry& retail(bool loose = true) { return with(document_.retail, loose); }
    /// The rates include tax.
    Entry& tax_in_rate() { return with(document_.tax_in_rate, true); }
    /// Which deductions come before tax: A none, B all, C the percentage, D the amount and the scheme.
    Entry& calcode(char code) { return with(document_.calcode, code); }
    /// Overrules the party's place.
    Entry& out_of_state(bool outside = true) { return with(document_.out_of_state, outside); }
    Entry& salesman(int account) { return with(document_.salesman, account); }

    // Notes

    /// A note's lump amount, without tax.
    Entry& amount(Number value) { return with(document_.amount, value); }
    /// A note's line for one tax rate.
    Entry& amount(Number value, Gst tax);
    Entry& amount(Number value, Vat tax);
    Entry& add_less(Number amount) { return with(document_.add_less, amount); }

    // Payments and receipts, in cash unless a call says otherwise

    /// By cheque, out of or into a bank account.
    Entry& cheque(int bank, const QString& number = "000001");
    Entry& commission(Number amount) { return with(document_.commission, amount); }

    // Vouchers

    Entry& debit(int account, Number amount);
    Entry& credit(int account, Number amount);

    // Settlements, by a payment, receipt, note or return, or by the last line of a voucher

    /// Sets an amount against an open item. What a bill-wise party's payment or receipt leaves over
    /// becomes an advance by itself.
    Entry& settles(const Saved& item, Number amount);
    /// Sets the item's whole total against it.
    Entry& settles(const Saved& item) { return settles(item, item.total); }
    Entry& advance(Number amount);

private:
    template <class Term, class Given>
    Entry& with(Term& term, const Given& value) {
        term = value;
        return *this;
    }
    Line& last_line();
    Entry& split(const Split& split);

    Books* books_;
    Document document_;
};

} // namespace samples
