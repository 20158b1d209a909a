/*
 * Reads a saved document by its key and derives the codes that name its type. load_document hands
 * the kind to load_rows, which picks the loader; where a document has a header, that is fetched
 * first, and a missing one ends the load with a Failure before any line is read. Item lines then
 * pass through placed, which attaches the names they are ordered by. The code functions work on a
 * header or a kind alone, without the database.
 */
#include "billprint/engine/loaders.h"

#include "core/failure.h"
#include "db/connection.h"
#include "session/codes.h"
#include "session/side_tables.h"

#include <unordered_map>

namespace billprint {

namespace {

/// The names of an item that its lines print and are ordered by.
struct ItemNames {
    int item_code = 0;
    QString item_name;
    // Here this is the name of the group, though product1 holds the group's item code in its
    // column of the same name.
    QString under;
    QString main_under;
    int under2 = 0;
};
DB_ROW(ItemNames, item_code, item_name, under, main_under, under2)

template <class Row>
std::vector<Placed<Row>> placed(db::Connection& db, std::vector<Row> rows, bool with_second_group) {
    std::vector<int> codes;
    for (const auto& row : rows)
        codes.push_back(row.item_code);
    std::unordered_map<int, ItemNames> names;
    // main_under is the name of the group's parent, or of the group itself when it has none. An
    // item in Pens under Stationery gets Pens and Stationery; an item directly in the top group
    // Stationery gets Stationery twice. An item without a group gets two empty names.
    if (!codes.empty())
        db.each<ItemNames>("SELECT p.item_code, p.item_name, IFNULL(g.item_name, '') AS under, "
                           "IFNULL(IF(g.under <> 0, m.item_name, g.item_name), '') AS main_under, p.under2 "
                           "FROM product1 p LEFT JOIN product1 g ON g.item_code = p.under "
                           "LEFT JOIN product1 m ON m.item_code = g.under WHERE p.item_code IN (?)",
                           {db::list(codes)},
                           [&](const ItemNames& item) { names.emplace(item.item_code, item); });
    std::vector<Placed<Row>> lines;
    lines.reserve(rows.size());
    for (auto& row : rows) {
        const auto found = names.find(row.item_code);
        ItemPlace place;
        // A line whose item is not in product1 is kept, with a default place.
        if (found != names.end())
            place = {found->second.item_name, found->second.under, found->second.main_under,
                     with_second_group ? found->second.under2 : 0};
        lines.push_back({std::move(row), std::move(place)});
    }
    return lines;
}

template <class Row>
Row header_of(db::Connection& db, const std::string& sql, int key, const char* what) {
    // The statement takes the key as its one parameter, and `what` opens the message, as in "Sale
    // 12 is not found".
    auto header = db.first<Row>(sql, {key});
    if (!header)
        throw Failure(QString("%1 %2 is not found").arg(what).arg(key));
    return std::move(*header);
}

SaleDocument load_sale(const Year& year, int key) {
    auto& db = year.db;
    const std::string table = sale_table(year.side);
    SaleDocument sale;
    sale.side_b = year.side == Side::B;
    // The c_order row is read on either side, so a side B bill must exist under the same key in
    // both tables or the load fails.
    sale.c_order = header_of<rows::COrder>(db, "SELECT * FROM c_order WHERE order_no = ?", key, "Sale");
    sale.header = sale.side_b ? header_of<rows::COrder>(db, "SELECT * FROM " + table + " WHERE order_no = ?",
                                                        key, "Bill")
                              : sale.c_order;
    sale.lines = placed(
        db, db.all<rows::COrder1>("SELECT * FROM " + table + "1 WHERE order_no = ? ORDER BY s_rec_no", {key}),
        true);
    return sale;
}

PurchaseDocument load_purchase(const Year& year, int key) {
    auto& db = year.db;
    const std::string table = purchase_table(year.side);
    const std::string lines = year.side == Side::A ? "purch1" : "bpurch1";
    PurchaseDocument purchase;
    purchase.side_b = year.side == Side::B;
    purchase.header =
        header_of<rows::Purchase>(db, "SELECT * FROM " + table + " WHERE pno = ?", key, "Purchase");
    // A batch moved to another godown keeps the number of the purchase that brought it; it is no line of it.
    purchase.lines =
        placed(db,
               db.all<rows::Purch1>(
                   "SELECT * FROM " + lines + " WHERE pno = ? AND rec_type <> 'T' ORDER BY p_rec_no", {key}),
               false);
    return purchase;
}

// Serves returns and breakages alike. The second group stays 0, as note_line_order does not sort
// by it.
ReturnDocument load_return(const Year& year, int key) {
    auto& db = year.db;
    ReturnDocument note;
    note.header = header_of<rows::Return1>(db, "SELECT * FROM return1 WHERE return_no = ?", key, "Return");
    note.lines = placed(
        db, db.all<rows::Return2>("SELECT * FROM return2 WHERE return_no = ? ORDER BY rt_rec_no", {key}),
        false);
    return note;
}

OrderDocument load_order(const Year& year, int key) {
    auto& db = year.db;
    OrderDocument order;
    order.header = header_of<rows::Order1>(db, "SELECT * FROM order1 WHERE order_no = ?", key, "Order");
    order.lines = placed(
        db, db.all<rows::Order2>("SELECT * FROM order2 WHERE order_no = ? ORDER BY o_rec_no", {key}), false);
    return order;
}

JobDocument load_job(const Year& year, int key) {
    auto& db = year.db;
    JobDocument job;
    job.header = header_of<rows::Jcard>(db, "SELECT * FROM jcard WHERE jcid = ?", key, "Job card");
    job.lines = placed(
        db, db.all<rows::JcardDet>("SELECT * FROM jcard_det WHERE jcid = ? ORDER BY detid", {key}), false);
    return job;
}

ReceiptDocument load_receipt(const Year& year, int key) {
    auto rows = year.db.all<rows::Vouchar>(
        "SELECT * FROM vouchar WHERE vno = ? AND nature = 5 ORDER BY v_rec_no", {key});
    // A receipt has no separate header row: its voucher rows are the document, so an empty result
    // is the sign that it does not exist.
    if (rows.empty())
        throw Failure(QString("Receipt %1 is not found").arg(key));
    return {std::move(rows)};
}

// There is no default case, so a compiler that checks switches over enums can report a Kind added
// later. Sales, vehicle bills and Form 22 leave the switch and share load_sale.
Rows load_rows(const Year& year, Kind kind, int key) {
    switch (kind) {
    case Kind::Purchase: return load_purchase(year, key);
    case Kind::Return:
    case Kind::Breakage: return load_return(year, key);
    case Kind::Order: return load_order(year, key);
    case Kind::JobBill:
    case Kind::JobCard: return load_job(year, key);
    case Kind::Quotation:
        return QuotationDocument{
            header_of<rows::Quotation>(year.db, "SELECT * FROM quotation WHERE qid = ?", key, "Quotation")};
    case Kind::OtherReceipt: return load_receipt(year, key);
    case Kind::DuesSlip:
    case Kind::Acknowledgement:
        throw Failure("Dues slips and acknowledgements are printed from the party's bills");
    case Kind::Sale:
    case Kind::VehicleBill:
    case Kind::Form22: break;
    }
    return load_sale(year, key);
}

} // namespace

// The number is stored as given and is not compared with the row.
Document load_document(const Year& year, Kind kind, int key, const QString& number) {
    return {kind, key, number, Source::Saved, load_rows(year, kind, key)};
}

// The order of the tests decides: a replacement wins over everything, a blank bill number makes
// any other sale a challan, and service comes before GST. A GST sale to a walk-in customer with
// out_state 'Y' is thus GST_SALE_OUT, not GST_CONS_INV. inv_type counts only for what is left,
// neither GST nor walk-in.
QString sale_code(const rows::COrder& header) {
    const auto type = static_cast<SaleType>(header.sale_type);
    const bool walk_in = is_walk_in(header.ledcode);
    if (type == SaleType::Replacement)
        return "REPLACEMENT";
    if (header.bill_no.trimmed().isEmpty())
        return walk_in ? "CONS_CHAL" : "CHALLAN";
    if (type == SaleType::Service)
        return "SER_BILL";
    if (header.is_gst == 'Y')
        return header.out_state == 'Y' ? "GST_SALE_OUT" : walk_in ? "GST_CONS_INV" : "GST_SALE_ST";
    if (walk_in)
        return "CONS_INV";
    switch (header.inv_type) {
    case 'F': return "TFINV";
    case 'M':
    case 'N': return "MRPINV";
    default: return "TAXINV";
    }
}

Kind return_kind(const rows::Return1& header) {
    const auto kind = static_cast<ReturnKind>(header.salepur);
    return kind == ReturnKind::CustomerBreakage || kind == ReturnKind::Damage ? Kind::Breakage : Kind::Return;
}

// credit_nt matters only for a sale return or a customer breakage: a customer breakage gives
// CBREKCN with 1 and CBREKMEMO otherwise, while Damage gives PBREKCN whatever the field holds.
QString return_code(const rows::Return1& header) {
    const auto kind = static_cast<ReturnKind>(header.salepur);
    const bool breakage = return_kind(header) == Kind::Breakage;
    if (kind == ReturnKind::Sale || kind == ReturnKind::CustomerBreakage) {
        const bool credit_note = header.credit_nt == 1;
        return breakage ? (credit_note ? "CBREKCN" : "CBREKMEMO") : (credit_note ? "SRETCN" : "SRETMEMO");
    }
    return breakage ? "PBREKCN" : "PRETCN";
}

// Sales, vehicle bills, returns and breakages give an empty string here; sale_code and return_code
// work out a code from the header instead.
QString document_code(Kind kind) {
    switch (kind) {
    case Kind::Purchase: return "PURCHASE";
    case Kind::Order: return "ORD_FROM_PARTY";
    case Kind::JobCard: return "JOB_CARD";
    case Kind::JobBill: return "JOB_BILL";
    case Kind::Quotation: return "QUOTATION";
    case Kind::OtherReceipt: return "OTH_RCPT";
    case Kind::Form22: return "FORM22";
    case Kind::DuesSlip: return "DUES_SLIP";
    case Kind::Acknowledgement: return "SALE_ACKNOW";
    case Kind::Sale:
    case Kind::VehicleBill:
    case Kind::Return:
    case Kind::Breakage: break;
    }
    return {};
}

} // namespace billprint
