#pragma once

#include "posting/adjustment/adjustment.h"

#include <map>
#include <memory>
#include <vector>

namespace posting {

/// A split as the reports of open bills read it: the item that it settles and the document that settles it.
struct SettlingSplit {
    ItemKey item;
    char vrec_type = ' ';
    int v_rec_no = 0;
    Decimal amount;
    bool found = false;     ///< the settling document still exists
    bool cancelled = false; ///< the settling document is cancelled
    bool takes = true;      ///< the split takes from its item what it sets against it (`takes_from_item`)
    QDate date;             ///< the day from which the split counts; null when it counts always
    int account = 0;        ///< the settling document's account: a payment's payee, a note's party
    int ser_code = 0;       ///< the settling document's bill series; 0 for none
    QString reference;      ///< how a warning names the settling document
};

struct AdvanceSplit;

/// The bills of a kind that a report's parties seldom have, such as the sales billed to suppliers: of those,
/// the splits read are only of the parties' own bills, on either side.
struct OwnBillsOnly {
    ItemKind kind = ItemKind::sale; ///< a sale or a purchase
    std::vector<int> parties;
};

/// What the readers of every party's splits looked up of their documents and of the owners of their items,
/// kept by a report that reads both its splits and its advances in one snapshot, so that it is read once.
class SplitLookups {
public:
    SplitLookups();
    ~SplitLookups();

private:
    friend std::vector<SettlingSplit> settling_splits(db::Connection&, const std::vector<ItemKind>&,
                                                      const std::vector<int>&, SplitLookups*,
                                                      const OwnBillsOnly*);
    friend std::vector<AdvanceSplit> advance_splits(db::Connection&, const std::vector<int>&, SplitLookups*);
    friend std::vector<AdvanceSplit> drafts_through(db::Connection&, const std::vector<int>&, QDate,
                                                    const SplitLookups*);
    std::shared_ptr<const void> tables_;
};

/// Every split of items of these kinds, with its settling document: of all parties, or only of the items of
/// `parties`, which suits a few of them. Of all parties, what it looks up is kept in `kept` for
/// `advance_splits`. With `own_bills`, the splits of the bills of its kind are only those of its parties'.
std::vector<SettlingSplit> settling_splits(db::Connection& db, const std::vector<ItemKind>& kinds,
                                           const std::vector<int>& parties = {}, SplitLookups* kept = nullptr,
                                           const OwnBillsOnly* own_bills = nullptr);

/// Takes out of `splits` those that a purchase not held on `side` made: on side B a purchase that was not
/// billed sets nothing against the items there, as the side's ledgers have it. Side A holds every purchase.
void drop_splits_of_purchases_off_side(db::Connection& db, Side side, std::vector<SettlingSplit>& splits);

/// Whether a split has been made by a day. A note, purchase, sale, payment or voucher line settles on its own
/// date, an opening item always, and a cancelled document or one no longer stored never: the money of a
/// document gone is in no ledger.
bool counts_on(const SettlingSplit& split, QDate as_on);

/// What counts against each item as on a day. A debit note set against an item on its own side of the
/// account leaves the item as open as it was, as it leaves the item's paid figure (`takes_from_item`).
std::map<ItemKey, Decimal> settled_on(const std::vector<SettlingSplit>& splits, QDate as_on);

/// What each purchase bill set against its supplier's items itself (`VREC_TYPE` 'P'), by its number: of all
/// parties, or only of `parties`. A bill is paid by it from its own day, as its paid figure holds it.
std::map<int, Decimal> settled_by_purchases(db::Connection& db, const std::vector<int>& parties = {});

/// What each opening bill of `parties` set against other items itself (`VREC_TYPE` 'O'), advances included,
/// by its number: only what takes from its items (what it set against an item on its own side of the party's
/// account still stands in it), whatever the split's date. With `taking_by`, not what it set against a note
/// or return that the books take after that day, which leaves the bill whole until then, as the ledger has
/// it; with `every_item_by_its_day` too, nor against a bill, purchase or voucher line dated after it. Without
/// `advances`, not what it stands on account by either: an opening bill keeps no advance of its own, so what
/// its split against an item that stopped owing left on account still stands in the bill, as a salesman's own
/// bills take it, which hold no advance of the party.
std::map<int, Decimal> settled_by_openings(db::Connection& db, const std::vector<int>& parties,
                                           QDate taking_by = {}, bool every_item_by_its_day = false,
                                           bool advances = true);

/// An amount that a document set against no item, with that document.
struct AdvanceSplit {
    char vrec_type = ' '; ///< as stored; a return of kind "B" is read as "R"
    int v_rec_no = 0;
    Decimal amount;     ///< what is left unadjusted
    bool found = false; ///< the document exists
    bool cancelled = false;
    int ledcode = 0;  ///< the party
    QDate entry_date; ///< the document's own date, from which the advance ages
    QDate shown_date; ///< the date that a list of advances shows: a receipt's instrument, a note's own date
    int ser_code = 0; ///< the document's bill series
    QString doc_no;
    QString doc_type; ///< such as "Cheque Rcvd."
    Decimal doc_amt; ///< the document's full amount; a note without one of its own has what its lines come to
    bool credits_party = true; ///< the document stands on the credit side of the party's account
    /// The party is the account that the money came from or went into (`drafts_through`), not its payee or
    /// payer.
    bool through = false;

    /// The key that opens the document; none for an opening item.
    DocumentKey document() const;
};

/// Every advance, or only those of documents of `parties`, in the order in which the splits were saved. A
/// debit note that stands open by itself keeps no advance. Of all parties, what it looks up is kept in an
/// empty `kept` for `drafts_through`.
std::vector<AdvanceSplit> advance_splits(db::Connection& db, const std::vector<int>& parties = {},
                                         SplitLookups* kept = nullptr);

/// The live payments and receipts posted by `as_on` whose other account, the one that a payment comes from or
/// a receipt goes into, is one of `parties`, as another program may write them (a receipt of no nature paid
/// into a party's account): each stands whole on that side of the party's account, set against nothing, as
/// the ledger posts it, and so does a copy of one that the carry brought over into the year. `ledcode` is
/// that party; no split holds them. Without `as_on`, whatever their date. Of many parties, the drafts that
/// `kept` holds whole tell which to read.
std::vector<AdvanceSplit> drafts_through(db::Connection& db, const std::vector<int>& parties,
                                         QDate as_on = {}, const SplitLookups* kept = nullptr);

} // namespace posting
