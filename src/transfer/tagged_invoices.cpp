/*
 * Lists the tagged company's purchase invoices and takes their rates over into the open company's
 * items. create_pur_list reads the invoices into memory; passes and order_key then work on those
 * rows alone, so another filter or order needs no new query. invoice_lines reads the lines of one
 * invoice for display. import_rates is the one function here that writes: it updates product1 of
 * the open company with what take_rates works out, and leaves the import mark, which the list only
 * reads, as it is.
 */
#include "transfer/tagged_invoices.h"

#include "core/dates.h"
#include "core/text.h"
#include "db/transaction.h"
#include "session/side_tables.h"

#include <map>

namespace transfer {

DB_ROW(TaggedParty, ledname, city_name, tin_vat, ledcode, city_code, address1, address2)

namespace {

// ledcode is 0 and ledname empty for an invoice whose ledger is missing.
struct ListedHeader {
    int pno = 0;
    QDate invsedt;
    QDate invrcvdt;
    QString invno;
    Decimal invval;
    QString ledname;
    int ledcode = 0;
    QString chalno;
    QDate chaldate;
    bool imported = false;
};
DB_ROW(ListedHeader, pno, invsedt, invrcvdt, invno, invval, ledname, ledcode, chalno, chaldate, imported)

struct StoredLine {
    QString prod_code;
    QString item_name;
    QString packsize;
    QString batch;
    Decimal mrp;
    QString exp_dt;
    Decimal quantity;
    QString free;
    QString deal;
    // The amount for the whole line; invoice_lines divides it by the quantity.
    Decimal pur_price;
    Decimal wh_sl_rate;
};
DB_ROW(StoredLine, prod_code, item_name, packsize, batch, mrp, exp_dt, quantity, free, deal, pur_price,
       wh_sl_rate)

struct RateLine {
    // The item's code in the tagged company. import_rates works with tag_id instead, the item's
    // code in the open one.
    int item_code = 0;
    QString item_name;
    int tag_id = 0;
    Decimal wh_sl_rate;
    Decimal mrp;
};
DB_ROW(RateLine, item_code, item_name, tag_id, wh_sl_rate, mrp)

struct StoredRates {
    // A code of the open company, matched against the tag_id of a RateLine.
    int item_code = 0;
    Decimal rate1, mrp1, rate2, mrp2, rate3, mrp3;
};
DB_ROW(StoredRates, item_code, rate1, mrp1, rate2, mrp2, rate3, mrp3)

QString date_key(QDate day) { return day.isValid() ? day.toString("yyyyMMdd") : QString(8, u' '); }

/// Whether a day meets the bounds that are set; a missing day meets none.
bool within(QDate day, QDate from, QDate to) {
    // Both bounds are inclusive: 1 April to 30 April lets both of those days through. With neither
    // bound set, a missing day passes too.
    if (from.isValid() && !(day.isValid() && day >= from))
        return false;
    return !to.isValid() || (day.isValid() && day <= to);
}

} // namespace

// The side chooses the table that the headers come from. The left joins keep an invoice whose
// ledger or side A row is missing, and the mark is tested with EXISTS so that several marks for
// one invoice could not list it twice.
std::vector<TaggedInvoice> create_pur_list(db::Connection& tagged, Side side) {
    // The challan and the import mark always belong to side A's row of the same key.
    const std::string sql =
        "SELECT h.pno, h.invsedt, h.invrcvdt, h.invno, h.invval, COALESCE(l.ledname, '') AS ledname, "
        "COALESCE(l.ledcode, 0) AS ledcode, COALESCE(a.chalno, '') AS chalno, COALESCE(a.chaldate, '') AS chaldate, "
        "EXISTS (SELECT 1 FROM oth_info m WHERE m.ent_type = 'PEXP' AND m.src_type = 'P' AND m.src_rec_no = h.pno) "
        "AS imported FROM " +
        purchase_table(side) +
        " h LEFT JOIN led_dbf l ON l.ledcode = h.ledcode LEFT JOIN purchase a ON a.pno = h.pno "
        "WHERE h.inv_type NOT IN ('G', 'C', 'V', 'R')";
    std::vector<TaggedInvoice> invoices;
    db::Snapshot snapshot(tagged);
    tagged.each<ListedHeader>(sql, {}, [&](const ListedHeader& header) {
        // The challan number is cut to 15 characters, the width to which order_key pads it.
        invoices.push_back({.imported = header.imported,
                            .chalno = cut(header.chalno, 15),
                            .chaldate = header.chaldate,
                            .invsedt = header.invsedt,
                            .invrcvdt = header.invrcvdt,
                            .invno = header.invno,
                            .invval = header.invval,
                            .ledname = header.ledname,
                            .ledcode = header.ledcode,
                            .pno = header.pno});
    });
    return invoices;
}

// A party with an alias is returned twice, once under its name and once under the alias, both rows
// with the same ledcode, so that it can be found by either.
std::vector<TaggedParty> tagged_parties(db::Connection& tagged, bool with_customers) {
    const std::string groups = with_customers ? "('31', '14', '32')" : "('31', '14')";
    // Ends inside the WHERE clause, so that the alias half of the query can add its own condition
    // behind it.
    const std::string columns =
        "COALESCE(c.city_name, '') AS city_name, l.tin_vat, l.ledcode, l.city_code, "
        "l.address1, l.address2 FROM led_dbf l LEFT JOIN city c ON c.city_code = l.city_code "
        "WHERE l.org_group IN " +
        groups;
    // ORDER BY 1 sorts the joined rows by their name column, so an alias stands at its own place
    // among the names.
    auto parties = tagged.all<TaggedParty>("SELECT l.ledname, " + columns + " UNION ALL SELECT l.ledalias, " +
                                           columns + " AND TRIM(l.ledalias) <> '' ORDER BY 1");
    for (TaggedParty& party : parties)
        party.city_name = " " + party.city_name.trimmed();
    return parties;
}

// Steps from Pending to All, then to Imported, and back to Pending.
View next_view(View view) {
    switch (view) {
    case View::Pending: return View::All;
    case View::All: return View::Imported;
    case View::Imported: break;
    }
    return View::Pending;
}

QString view_name(View view) {
    switch (view) {
    case View::Pending: return "Pending";
    case View::All: return "All";
    case View::Imported: break;
    }
    return "Imported";
}

QString view_message(View view) {
    switch (view) {
    case View::Pending: return "Pending Invoice";
    case View::All: return "All purchase Invoice";
    case View::Imported: break;
    }
    return "Imported Invoice";
}

// An invoice must meet each condition that is set; a blank number, a blank challan or an invalid
// date sets none. Numbers match from their start, so "ab1" finds "AB12", while the challan is
// compared with its case.
bool passes(const InvoiceFilter& filter, const TaggedInvoice& invoice) {
    if (const QString number = filter.invno.trimmed();
        !number.isEmpty() && !invoice.invno.startsWith(number, Qt::CaseInsensitive))
        return false;
    if (const QString challan = filter.chalno.trimmed();
        !challan.isEmpty() && !invoice.chalno.startsWith(challan))
        return false;
    // A negative code stands for any party. 0 is a real choice and finds the invoices whose ledger
    // is missing, since the list gives them that code.
    if (filter.ledcode >= 0 && invoice.ledcode != filter.ledcode)
        return false;
    if (!within(invoice.invrcvdt, filter.rcv_from, filter.rcv_to) ||
        !within(invoice.invsedt, filter.inv_from, filter.inv_to))
        return false;
    switch (filter.view) {
    case View::Pending: return !invoice.imported;
    case View::Imported: return invoice.imported;
    case View::All: break;
    }
    return true;
}

// Builds a text whose plain comparison gives the order. The parts are padded to fixed widths so
// that each is compared with its like, dates run year first, and a missing date becomes eight
// blanks, which sort before any real date.
QString order_key(InvoiceOrder order, const TaggedInvoice& invoice) {
    const QString name = pad_right(invoice.ledname, 35);
    switch (order) {
    case InvoiceOrder::InvoiceDate: return date_key(invoice.invsedt) + date_key(invoice.invrcvdt) + name;
    case InvoiceOrder::ReceiptDate: return date_key(invoice.invrcvdt) + date_key(invoice.invsedt) + name;
    case InvoiceOrder::Party: return name + date_key(invoice.invrcvdt) + date_key(invoice.invsedt);
    case InvoiceOrder::Number: return pad_right(invoice.invno, 30) + name;
    // Padding on the left lines up the decimal points, so 950.00 sorts before 1200.00; as bare
    // text it would come after.
    case InvoiceOrder::Value: return pad_left(invoice.invval.text(2), 12) + date_key(invoice.invsedt);
    case InvoiceOrder::Challan: break;
    }
    return pad_right(invoice.chalno, 15) + date_key(invoice.chaldate) + name;
}

// The inner join leaves out a line whose item record is missing, whereas import_rates keeps such a
// line in order to report it.
std::vector<TaggedLine> invoice_lines(db::Connection& tagged, int pno) {
    std::vector<TaggedLine> lines;
    tagged.each<StoredLine>(
        "SELECT p.prod_code, p.item_name, p.packsize, l.batch, l.mrp, l.exp_dt, l.quantity, l.free, l.deal, "
        "l.pur_price, l.wh_sl_rate FROM purch1 l JOIN product1 p ON p.item_code = l.item_code WHERE l.pno = ? "
        "ORDER BY l.p_rec_no",
        {pno}, [&](const StoredLine& line) {
            const QString free = line.free.trimmed();
            const QString deal = line.deal.trimmed();
            // The expiry takes the first two characters and the fifth and sixth, so "092026" shows
            // as "09/26". Free "10" with deal "1" shows as "10+1", and without a deal as "10". An
            // amount of 500 for a quantity of 10 gives a price of 50; a zero quantity gives 0
            // instead of a division by zero.
            lines.push_back(
                {.prod_code = line.prod_code,
                 .item_name = line.item_name,
                 .packsize = line.packsize,
                 .batch = line.batch,
                 .mrp = line.mrp,
                 .exp_dt = line.exp_dt.mid(0, 2) + "/" + line.exp_dt.mid(4, 2),
                 .quantity = line.quantity,
                 .freedeal = deal.isEmpty() ? free : free + "+" + deal,
                 .pur_price = line.quantity.is_zero() ? Decimal() : line.pur_price / line.quantity,
                 .wh_sl_rate = line.wh_sl_rate});
        });
    return lines;
}

// Puts the new pair first and clears repeats from the other two places. The old first pair is
// overwritten, not moved down, and a cleared place is not closed up: 10/12, 9/11, 8/10 taking 9/11
// becomes 9/11, empty, 8/10.
ItemRates take_rates(ItemRates rates, Decimal rate, Decimal mrp) {
    rates.rate1 = rate;
    rates.mrp1 = mrp;
    const bool third_repeats_second = rates.rate3 == rates.rate2 && rates.mrp3 == rates.mrp2;
    // A rate and its MRP count as one pair: a third place with the same rate but another MRP is
    // kept.
    if (third_repeats_second || (rates.rate3 == rate && rates.mrp3 == mrp))
        rates.rate3 = rates.mrp3 = Decimal();
    if (rates.rate2 == rate && rates.mrp2 == mrp)
        rates.rate2 = rates.mrp2 = Decimal();
    return rates;
}

RatesTaken import_rates(db::Connection& company, db::Connection& tagged, int pno) {
    // An unknown invoice gives an empty result before any transaction is opened.
    if (!tagged.exists("SELECT 1 FROM purchase WHERE pno = ?", {pno}))
        return {};
    // A line whose item is missing there is reported like an untagged one, with no name.
    const auto lines = tagged.all<RateLine>(
        "SELECT l.item_code, COALESCE(p.item_name, '') AS item_name, COALESCE(p.tag_id, 0) AS tag_id, "
        "l.wh_sl_rate, l.mrp FROM purch1 l LEFT JOIN product1 p ON p.item_code = l.item_code WHERE l.pno = ? "
        "ORDER BY l.p_rec_no",
        {pno});
    RatesTaken result;
    std::vector<int> codes;
    for (const RateLine& line : lines) {
        // An untagged line is only reported; the rates of the other lines are still taken, whereas
        // import_invoice refuses the whole invoice.
        if (line.tag_id == 0)
            result.untagged << "Item " + line.item_name.trimmed() + " Not Tagged ";
        else
            codes.push_back(line.tag_id);
    }

    db::Transaction transaction(company);
    std::map<int, ItemRates> items;
    // FOR UPDATE holds the item rows until the commit, so the rates that take_rates starts from
    // are still the stored ones when the update replaces them.
    company.each<StoredRates>(
        "SELECT item_code, rate1, mrp1, rate2, mrp2, rate3, mrp3 FROM product1 WHERE item_code IN (?) FOR UPDATE",
        {db::list(codes)}, [&](const StoredRates& stored) {
            items[stored.item_code] = {stored.rate1, stored.mrp1,  stored.rate2,
                                       stored.mrp2,  stored.rate3, stored.mrp3};
        });
    // A later line of the same item overwrites what an earlier one wrote, so each item is written once.
    std::map<int, ItemRates> taken;
    for (const RateLine& line : lines) {
        // A tag for which the open company has no item is passed over and appears in neither list
        // of the result.
        const auto item = items.find(line.tag_id);
        if (line.tag_id == 0 || item == items.end())
            continue;
        // Works on from what the item's earlier lines left, in line order, so the last line
        // decides the first rate: lines at 9/11 and then 8/10 leave 8/10 there.
        item->second = take_rates(item->second, line.wh_sl_rate, line.mrp);
        taken[line.tag_id] = item->second;
    }
    // The map holds each code once, so the result names an item once however many lines it had, in
    // ascending order of code.
    for (const auto& [code, rates] : taken) {
        result.items.push_back(code);
        company.update("product1",
                       {{"rate1", rates.rate1},
                        {"mrp1", rates.mrp1},
                        {"rate3", rates.rate3},
                        {"mrp3", rates.mrp3},
                        {"rate2", rates.rate2},
                        {"mrp2", rates.mrp2}},
                       "item_code = ?", {code});
    }
    transaction.commit();
    return result;
}

} // namespace transfer
