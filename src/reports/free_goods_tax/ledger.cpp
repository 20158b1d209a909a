/*
 * Works out how much of the tax on purchase and sale lines belongs to units given free, and
 * gathers it per document and per item. free_tax_ledger reads purchases, then sales, through one
 * shared lambda that adds a line's tax to both its document's row and its item. The lines of a
 * document must arrive together, because a change of document number is what closes a row. Sorting
 * and totalling wait until both reads are done.
 */
#include "reports/free_goods_tax/ledger.h"

#include "core/dates.h"
#include "core/picture.h"
#include "core/text.h"
#include "db/connection.h"
#include "db/transaction.h"
#include "session/side_tables.h"

#include <algorithm>
#include <map>

namespace reports {

namespace {

constexpr Picture total_picture{"9,99,99,999.99"};

/// A line with free goods, with its document's particulars.
struct FreeLine {
    int document = 0;
    QDate date;
    QString number; ///< invoice or bill number
    QString party;  ///< a sale's party
    int item_code = 0;
    QString item_name, packsize;
    Decimal quantity;
    QString free, deal;
    Decimal vat_amt;
};
// Both queries select these eleven names in this order, so a field added here has to be added to
// both of them.
DB_ROW(FreeLine, document, date, number, party, item_code, item_name, packsize, quantity, free, deal, vat_amt)

/// Lines of documents or lines taxed on their free goods.
constexpr char taxed_free[] = "(h.vat_on_fr = 'Y' OR l.tax_o_free = 'Y') AND (l.free <> '' OR l.deal <> '')";

} // namespace

// With no deal, quantity 10, free 2 and tax 12.00 give 12.00 * 2 / 12 = 2.00. With quantity 12,
// free 10 and deal 2, charged is 12 * 10 / 12 = 10 and given is 2, which makes 2.00 again.
Decimal free_goods_tax(Decimal quantity, const QString& free, const QString& deal, Decimal vat_amt) {
    Decimal charged = quantity, given = leading_number(free);
    if (!is_blank(deal)) {
        const Decimal paid_part = leading_number(free), free_part = leading_number(deal);
        const Decimal whole = paid_part + free_part;
        // Two numbers that add up to zero leave no proportion to divide by.
        if (whole.is_zero())
            return {};
        charged = (quantity * paid_part / whole).round(2);
        given = quantity - charged;
    }
    const Decimal units = charged + given;
    return units.is_zero() ? Decimal{} : (vat_amt * given / units).round(2);
}

QString FreeTaxLedger::totals_line() const {
    return "Total Dr.:" + total_picture.trimmed(debit) + "  Cr.:" + total_picture.trimmed(credit);
}

QString FreeTaxLedger::balance_line() const {
    // The side stands in the prefix, so the amount is printed without its sign: debit 90.50 and
    // credit 456.00 read "Balance :Cr.365.50". A zero balance reads Dr.
    const Decimal balance = debit - credit;
    return QString("Balance :") + (balance < 0 ? "Cr." : "Dr.") + total_picture.trimmed(balance.abs());
}

FreeTaxLedger free_tax_ledger(const Year& year, QDate from, QDate to) {
    FreeTaxLedger ledger;
    if (!to.isValid())
        return ledger;
    const QDate start = from.isValid() ? from : QDate(1900, 1, 1);
    const bool with_pack = year.settings.ask.ask_prod_pack == 'Y';
    std::map<std::pair<int, QString>, FreeTaxItem> items;
    const auto read = [&](const std::string& sql, bool is_sale) {
        FreeTaxRow row;
        // -1 marks that no document is open yet, so the first call of close adds nothing.
        int document = -1;
        const auto close = [&] {
            if (document >= 0 && !(row.dr_amt.is_zero() && row.cr_amt.is_zero()))
                ledger.rows.push_back(row);
        };
        year.db.each<FreeLine>(sql, {start, to}, [&](const FreeLine& line) {
            if (line.document != document) {
                close();
                document = line.document;
                row = {line.date, cut(is_sale ? (is_blank(line.number) ? line.party : line.number.trimmed())
                                              : line.number.trimmed() + " Date " + dmy(line.date),
                                      30)};
            }
            const Decimal tax = free_goods_tax(line.quantity, line.free, line.deal, line.vat_amt);
            // The document is already open here, so one whose lines all give zero reaches close
            // with zero amounts and gets no row.
            if (tax.is_zero())
                return;
            const QString name =
                line.item_name.trimmed() +
                (with_pack && !is_blank(line.packsize) ? "(" + line.packsize.trimmed() + ")" : QString());
            // The key holds the name as well as the code, and a first use starts the item at zero.
            FreeTaxItem& item = items[{line.item_code, name}];
            item.item_code = line.item_code;
            item.item_name = name;
            (is_sale ? item.cr_amt : item.dr_amt) += tax;
            (is_sale ? row.cr_amt : row.dr_amt) += tax;
        });
        // The last document has no successor to close it.
        close();
    };
    const db::Snapshot snapshot(year.db);
    read(std::string(
             "SELECT h.pno AS document, h.invrcvdt AS date, h.invno AS number, '' AS party, l.item_code, "
             "COALESCE(p.item_name, '') AS item_name, COALESCE(p.packsize, '') AS packsize, l.quantity, "
             "l.free, l.deal, l.vat_amt FROM purchase h JOIN purch1 l ON l.pno = h.pno "
             "LEFT JOIN product1 p ON p.item_code = l.item_code WHERE h.invrcvdt BETWEEN ? AND ? "
             "AND h.inv_stat <> 'X' AND ") +
             taxed_free + " ORDER BY h.invrcvdt, h.pno, l.p_rec_no",
         false);
    // The table of sale lines has the name of the sale table with "1" after it.
    const std::string sales = sale_table(year.side);
    read(
        "SELECT h.order_no AS document, h.date, h.bill_no AS number, COALESCE(a.ledname, '') AS party, "
        "l.item_code, COALESCE(p.item_name, '') AS item_name, COALESCE(p.packsize, '') AS packsize, l.quantity, "
        "l.free, l.deal, l.vat_amt FROM " +
            sales + " h JOIN " + sales + "1 l ON l.order_no = h.order_no " +
            "LEFT JOIN product1 p ON p.item_code = l.item_code LEFT JOIN led_dbf a ON a.ledcode = h.ledcode "
            "WHERE h.date BETWEEN ? AND ? AND h.bil_status <> 'X' AND " +
            taxed_free + " ORDER BY h.date" + (year.side == Side::A ? ", h.s_no" : "") +
            ", h.order_no, l.s_rec_no",
        true);
    // Purchases were added first, and a stable sort keeps them ahead of sales of the same date.
    std::ranges::stable_sort(ledger.rows, {}, &FreeTaxRow::tdate);
    for (const FreeTaxRow& row : ledger.rows) {
        ledger.debit += row.dr_amt;
        ledger.credit += row.cr_amt;
    }
    for (auto& [key, item] : items)
        ledger.items.push_back(std::move(item));
    std::ranges::stable_sort(ledger.items, {}, &FreeTaxItem::item_name);
    return ledger;
}

} // namespace reports
