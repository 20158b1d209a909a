#pragma once

#include "samples/entry.h"

#include <memory>

namespace db {
class Connection;
}

namespace samples {

class Store;

/// Writes masters and documents into a company as its entry screens would, through the triggers.
///
///     samples::Books books{db};
///     const int party = books.customer("Asha Medicals");
///     const auto stock = books.purchase(books.supplier("Veda Labs"), "2025-04-02")
///                            .line("Zinc 20", 50, "80.00", Gst{18}).batch("Z1", "122027").save();
///     const auto bill = books.sale(party, "2025-04-10")
///                           .line("Zinc 20", 10, "100.00", Gst{18}).cash("500.00").save();
///     books.receipt(party, "2025-04-20", "680.00").settles(bill, "680.00").save();
class Books {
public:
    explicit Books(db::Connection& db);
    /// Writes through another store; the generator loads in bulk this way.
    explicit Books(Store& store);
    ~Books();

    // Masters. Each returns the new code; `columns` are stored as given.

    /// A customer (group 32), kept bill by bill unless "balmthd" says 'O'.
    int customer(const QString& name, const Fields& columns = {});
    /// A supplier (group 31), kept bill by bill unless "balmthd" says 'O'.
    int supplier(const QString& name, const Fields& columns = {});
    /// An account in the group with this GROUP_CODE.
    int account(const QString& name, const QString& group, const Fields& columns = {});
    int bank(const QString& name, const Fields& columns = {});
    /// An indirect expense.
    int expense(const QString& name, const Fields& columns = {});
    /// A card account, which settles into `bank`, or with 0 keeps the money itself.
    int card(const QString& name, int bank = 0);
    int salesman(const QString& name, const Fields& columns = {});
    /// A place, for a party's "city_code". With "out_state" 'Y' its parties' bills carry IGST.
    int city(const QString& name, const Fields& columns = {});
    /// The VAT rows of the years before GST, inside the state and outside it: 5% on the rate, whose tax goes
    /// to the account "VAT 5%" that this gives, and 12.5% on the rate, which names no tax account; with
    /// `on_mrp`, 5% and 12.5% on the printed retail price too. Each row has sale and purchase accounts of
    /// its own.
    int vat_slabs(bool on_mrp = false);
    /// The documents whose charges and TCS are posted apart: the customer's bill of 20/04/2025, 1,000 of
    /// goods at GST 12% with freight 40 and TCS 1.10; the supplier's purchase of 15/07 of 1,000 with freight
    /// 45 and cartage 20 paid beside it, cancelled; his purchase of 10/08 of 1,000 with freight 15 and
    /// cartage 75 paid in cash beside it; and a walk-in bill of 20/08, 500 at GST 12% with TCS 0.56, in cash.
    /// Gives the bill of 20/04.
    Saved charges_beside_and_tcs(int customer, int supplier, int freight, int cartage);
    /// A manufacturer, for an item's "under".
    int company(const QString& name, const Fields& columns = {});
    /// An item kept by batch and expiry, with a box size of 1.
    int item(const QString& name, const Fields& columns = {});
    int godown(const QString& name);
    /// Inserts a row into any table; returns its key, if the server gave it one.
    int insert(const std::string& table, const Fields& columns);
    /// Marks the serial whose row as bought is `serial` taken by the outgoing line `line`, as the sale window
    /// (`kind` 'S') or the purchase return window ('R') marks it: out of stock, beside a marker naming the
    /// line, which may carry `note` after its eighth character.
    void take_serial(int serial, char kind, int line, const QString& note = {});
    /// Takes `quantity` of the batch `batch` out as another program's correction of stock does: on a sale
    /// line of no bill, of the goods that `line` gives (the item, its sizes, the batch number), drawn on the
    /// batch, and a correction row naming that line. Gives the line.
    int take_out_by_correction(int batch, Number quantity, const Fields& line);
    /// Sets `amount` of the return or note `return_no` against the sale bill `sale`, as the split alone, with
    /// nothing else of a note's window done.
    void set_return_against_sale(int return_no, int sale, Number amount);

    /// The code of an item; one that is named for the first time is made.
    int item_code(const ItemRef& item);
    /// The control account in a column of AC_DBF, such as "cash_ac" or "sl_ret_ac".
    int control_account(const std::string& column);

    // Openings

    /// Sets an account's opening balance: a debit, or when negative a credit.
    Saved opening_balance(int account, Number amount);
    /// An opening bill (negative: a credit), which also moves the account's opening balance.
    Saved opening_bill(int party, const QString& number, Day date, Number amount, const Fields& columns = {});
    /// Moves an account's opening balance by `amount`, a debit above 0, as another program may.
    void move_opening(int account, Number amount);
    /// Batches carried from the year before.
    Entry opening_stock();

    // Goods

    /// Party 0, -1 or -2 is a cash customer.
    Entry sale(int party, Day date);
    Entry purchase(int supplier, Day date);
    /// Returns are saved with their credit note, dated the same day, so that they count in the accounts.
    Entry sale_return(int party, Day date);
    Entry customer_breakage(int party, Day date);
    /// A return typed inside a sale but posted by itself (SALEPUR J, WITH_BILL N).
    Entry return_beside(const Saved& sale, int party, Day date);
    Entry purchase_return(int supplier, Day date);
    Entry damage_return(int supplier, Day date);
    Entry self_breakage(Day date);
    Entry transfer(int to_godown, Day date);
    Entry conversion(Day date);

    // Notes, against the account on the other side

    Entry credit_note_from(int supplier, Day date, int against);
    Entry debit_note_from(int supplier, Day date, int against);
    Entry credit_note_to(int party, Day date, int against);
    Entry debit_note_to(int party, Day date, int against);

    // Money

    Entry payment(int party, Day date, Number amount);
    Entry receipt(int party, Day date, Number amount);
    Entry voucher(Day date, Nature nature = Nature::Journal);

    // Changes

    /// Saves a document, in place of `old` when that is given.
    Saved save(const Document& document, const Saved* old = nullptr);
    /// What a return or note would come to.
    Decimal total_of(const Document& document);
    /// Marks a sale, purchase, return, note, payment or receipt as cancelled and undoes its settlements.
    void cancel(const Saved& document);
    /// Cancels it as another program does, by its mark alone, with nothing of its settlements undone first:
    /// the server's triggers undo them (a note keeps its splits). What a purchase's batches or a return's
    /// broken goods held is still undone as `cancel` undoes it, being no settlement.
    void cancel_by_its_mark(const Saved& document);
    /// Deletes a document. What other documents had set against it becomes advances.
    void remove(const Saved& document);

private:
    Entry note(Kind kind, bool credit, int party, Day date, int against);
    Entry entry(Document document) { return {*this, std::move(document)}; }

    std::unique_ptr<Store> own_store_;
    Store& store_;
};

} // namespace samples
