#pragma once

#include "db/rows/c_order.h"
#include "db/rows/c_order1.h"
#include "db/rows/jcard.h"
#include "db/rows/jcard_det.h"
#include "db/rows/order1.h"
#include "db/rows/order2.h"
#include "db/rows/purch1.h"
#include "db/rows/purchase.h"
#include "db/rows/quotation.h"
#include "db/rows/return1.h"
#include "db/rows/return2.h"
#include "db/rows/vouchar.h"

#include <variant>
#include <vector>

namespace billprint {

/// The kinds of printed document (`MPROG`).
enum class Kind : char {
    Sale = 'S',
    Purchase = 'P',
    Return = 'R',   ///< a sale or purchase return
    Breakage = 'B', ///< a breakage note, from a customer or to a company
    JobBill = 'J',  ///< the bill of a service job card
    JobCard = 'K',
    Order = 'O', ///< a customer's order
    Quotation = 'Q',
    OtherReceipt = 'C', ///< a receipt voucher of other charges
    DuesSlip = 'D',
    Acknowledgement = 'A',
    VehicleBill = 'V', ///< only the upper and lower portions
    Form22 = '2',      ///< of a sold vehicle
};

/// Whether a kind is a sale and reads the sale's own rows: its dispatch details, coupons and serials.
constexpr bool is_sale_kind(Kind kind) {
    return kind == Kind::Sale || kind == Kind::VehicleBill || kind == Kind::Form22;
}

/// Where a document comes from (`FROM_WHERE`). The unsaved sale of an entry window is not printed here.
enum class Source : char { Saved = 'E', Other = ' ' };

/// The names by which an item line is put in order and grouped.
struct ItemPlace {
    QString item_name;
    QString under;      ///< the item's group
    QString main_under; ///< the group's own group, or the item's when the group has none
    int under2 = 0;     ///< the code of the second group, on sale lines
};

/// A line of a document with its item's names.
template <class Row>
struct Placed {
    Row row;
    ItemPlace place;
};

/// A sale bill, challan, vehicle bill or form 22. On side B the bill's copies are read into the same records,
/// and `c_order` still holds side A's header, which some values are read from.
struct SaleDocument {
    rows::COrder header;
    rows::COrder c_order;
    bool side_b = false;
    std::vector<Placed<rows::COrder1>> lines;
};

/// A purchase; on side B read from its copies.
struct PurchaseDocument {
    rows::Purchase header;
    bool side_b = false;
    std::vector<Placed<rows::Purch1>> lines;
};

/// A return or breakage note of either side.
struct ReturnDocument {
    rows::Return1 header;
    std::vector<Placed<rows::Return2>> lines;
};

struct OrderDocument {
    rows::Order1 header;
    std::vector<Placed<rows::Order2>> lines;
};

/// A job card or its bill.
struct JobDocument {
    rows::Jcard header;
    std::vector<Placed<rows::JcardDet>> lines;
};

struct QuotationDocument {
    rows::Quotation header;
};

/// A priced line's amount: its quantity (one when none) times its rate.
Decimal quotation_line_amount(Decimal quantity, Decimal rate);

/// A quotation's total: the amounts of its lines that have a description, as only those print.
Decimal quotation_total(const rows::Quotation& quotation);

/// A receipt voucher of other charges: its rows, the party's debit first where it has one.
struct ReceiptDocument {
    std::vector<rows::Vouchar> lines;
};

/// A party's sale bill as its dues slip or acknowledgement lists it.
struct PartyBill {
    int order_no = 0;
    QString bill_no;
    QDate date;
    QDate due_on; ///< not valid when the bill names no due date
    int ledcode = 0;
    Decimal total;
    bool ticked = false; ///< an acknowledgement lists only the ticked bills
};

/// The bills of a party that a dues slip or an acknowledgement prints, with the slip's date and number.
struct PartyBillsDocument {
    int ledcode = 0;
    QDate date;
    int dsno = 0; ///< the dues slip's number; 0 on an acknowledgement
    std::vector<PartyBill> bills;
};

/// The rows of one document to print, as its loader read them.
using Rows = std::variant<SaleDocument, PurchaseDocument, ReturnDocument, OrderDocument, JobDocument,
                          QuotationDocument, ReceiptDocument, PartyBillsDocument>;

/// One document: its kind, its key and number, and its rows.
struct Document {
    Kind kind = Kind::Sale;
    int key = 0;    ///< `MSORC_VAL`: the header's order, purchase, return or voucher number
    QString number; ///< `MDOC_NO`: the number shown where the kind has none of its own
    Source source = Source::Saved;
    Rows rows;
};

} // namespace billprint
