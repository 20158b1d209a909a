#pragma once

#include "samples/fields.h"

#include <optional>
#include <vector>

namespace samples {

/// Every kind of document that `Books` writes.
enum class Kind {
    Sale,
    Purchase,
    SaleReturn,       ///< SALEPUR S: each line becomes a batch of its own
    CustomerBreakage, ///< SALEPUR C: into the item's broken stock
    ReturnInSale,     ///< SALEPUR J
    PurchaseReturn,   ///< SALEPUR P: draws on batches
    DamageReturn,     ///< SALEPUR M: out of the item's broken stock
    ReturnInPurchase, ///< SALEPUR K
    SelfBreakage,     ///< SALEPUR G: from batches into broken stock
    CompanyNote,      ///< SALEPUR L
    PartyNote,        ///< SALEPUR X
    Payment,
    Receipt,
    // The kinds from here on have no cancel mark.
    Voucher,
    VoucherLine, ///< see Saved::line
    OpeningStock,
    OpeningBill,
    OpeningBalance,
    Transfer,
    Conversion,
};

inline bool can_be_cancelled(Kind kind) { return kind < Kind::Voucher; }

/// A voucher's NATURE.
enum class Nature { Contra = 1, Payment = 4, Receipt = 5, CreditNote = 6, DebitNote = 7, Journal = 8 };

/// A GST rate in per cent: SGST and CGST within the state, IGST outside it.
struct Gst {
    Number percent{};
};

/// A VAT rate in per cent. One such line makes the whole document one of the VAT era.
struct Vat {
    Number percent{};
};

/// A document as it stands in the database.
struct Saved {
    Kind kind{};
    /// ORDER_NO, PNO, RETURN_NO, D_REC_NO, VNO, O_REC_NO, TRAN_NO or CONV_ID; for an opening balance
    /// the account.
    int key = 0;
    /// What the party owes or is owed for it, after rounding.
    Decimal total{};
    /// The keys of its lines, in order. Those of a purchase or of opening stock are its batches.
    std::vector<int> lines{};
    /// The batches that its lines brought in (purchases, opening stock, goods taken back, transfers).
    std::vector<int> batches{};
    /// RETURN_NO of the return kept on this bill; 0 when there is none.
    int kept_return = 0;

    /// One line of a voucher, as an open item that can be settled.
    Saved line(int position) const;
};

/// An item, by its code or by its name. A name that no item has yet makes one.
struct ItemRef {
    ItemRef(int item) : code(item) {}
    ItemRef(const char* item) : name(item) {}
    ItemRef(QString item) : name(std::move(item)) {}

    int code = 0;
    QString name;
};

/// A quantity taken from a batch; batch 0 is an estimate, which waits for one.
struct Draw {
    int batch = 0;
    /// Empty: the whole quantity of the line.
    std::optional<Decimal> quantity{};
};

/// An amount set against an open item: one row of RCT_DET.
struct Split {
    char item_type = 'A';
    int item = 0;
    Decimal amount{};
};

/// The terms of one line of goods, or of one tax rate of a note.
struct Line {
    int item = 0;
    Decimal quantity{};
    Decimal rate{};
    Decimal tax_percent{};
    Decimal free{}; ///< free packs; under a deal its paid number
    Decimal deal{}; ///< the free number of a deal
    Decimal discount{};
    Decimal second_discount{};
    Decimal discount_amount{};
    Decimal scheme{};
    /// The central sales tax of a line before GST: a bill's line holds it in its value, a return's beside it.
    Decimal cst{};
    /// A bought line's CST percent before GST: its CST is then worked out by the bill's calculation code, in
    /// place of `cst`, and its cost keeps it.
    Decimal cst_percent{};
    bool returned = false; ///< it belongs to the return kept on the bill
    bool broken = false;
    bool produced = false;
    bool moves_stock = true;
    /// A returned line's stored discount holds its amount off, as the return window stores the discount
    /// that it values a line at; else it holds the percent alone.
    bool discount_holds_amount_off = false;
    /// A returned line worth less than nothing keeps its taxes below nothing, as another program may store
    /// them; the return windows store them as they stand above nothing.
    bool taxes_below_nothing = false;
    std::vector<Draw> draws{};
    Fields label{}; ///< batch text, expiry and MRP, for the line and for a batch that it makes
    Fields overrides{};
};

/// An amount added to a bill, or when negative taken off it, and booked to an account of its own.
struct Charge {
    int account = 0;
    Decimal amount{};
    Decimal gst{};
    Fields overrides{};
    /// A sale's charge shared out over its lines, each line carrying its share in its value.
    bool spread = false;
};

/// One line of a voucher.
struct Posting {
    int account = 0;
    char side = 'D';
    Decimal amount{};
    std::vector<Split> splits{};
    Fields overrides{};
};

/// All that a clerk would type into an entry screen. `Entry` fills it and `Books` saves it.
struct Document {
    Kind kind{};
    int party = 0;
    QDate date{};
    int branch = 0;
    QString narration{};
    Fields overrides{};

    std::vector<Line> lines{};
    std::vector<Charge> charges{};
    std::vector<Fields> cards{};
    char calcode = 'B';
    bool gst = true;
    bool billed = true;
    bool rounded = false;
    bool retail = false;
    bool tax_in_rate = false;
    std::optional<bool> out_of_state{};
    std::optional<Decimal> cash = Decimal{}; ///< empty: all that the cards leave
    Decimal cash_discount{};
    Decimal tcs{};
    int salesman = 0;

    Decimal amount{};
    Decimal add_less{};
    Decimal commission{};
    bool credit_note = true;
    /// The other account of a note or draft, the sale of a return beside it, the godown of a transfer.
    int other = 0;
    QString cheque{};
    std::vector<Split> splits{};

    Nature nature = Nature::Journal;
    std::vector<Posting> postings{};
};

} // namespace samples
