/*
 * Turns the rct_det rows of a set of documents into "Adj.in" remarks, or adds up their amounts by
 * view. The constructor runs one query for all the documents and files the texts by document
 * number, so chk_adjustment only looks them up and needs no database. The totals come from a
 * separate query that shares just the document filter.
 */
#include "ledger/builder/settlements.h"

#include "core/phrases.h"
#include "core/text.h"
#include "db/where.h"
#include "posting/adjustment/adjustment.h"

namespace ledger {
namespace {

using posting::ItemKind;

// Neither query fills every field: the one for the remarks selects no amount, and the one for the
// totals selects only v_rec_no and amount.
struct Settlement {
    int v_rec_no = 0;
    ItemKind sorc_type = ItemKind::advance;
    QString number; ///< of the settled item
    QString challan_no;
    int s_no = 0;
    QDate date;
    Decimal amount;
};
DB_ROW(Settlement, v_rec_no, sorc_type, number, challan_no, s_no, date, amount)

QString sale_text(const Settlement& sale) {
    if (!is_blank(sale.number))
        return labelled("Bill ", sale.number);
    // With neither bill nor challan number, a serial of 12 stands in for the challan number, while
    // a serial of 0 counts as none.
    const QString serial = sale.s_no == 0 ? "" : QString::number(sale.s_no);
    return labelled("Chal ", is_blank(sale.challan_no) ? serial : sale.challan_no) + " Dt " +
           dmy_short(sale.date);
}

std::optional<QString> piece_of(const Settlement& settlement) {
    switch (settlement.sorc_type) {
    case ItemKind::purchase: return labelled("Inv.", settlement.number);
    case ItemKind::note: return labelled("Ref.No.", settlement.number);
    case ItemKind::opening_bill: return labelled("No.", settlement.number);
    case ItemKind::sale: return sale_text(settlement);
    case ItemKind::opening_balance: return "O.B.";
    case ItemKind::advance: return "Advance";
    case ItemKind::voucher_line: break;
    }
    // The empty result still takes a place in the document's list, and chk_adjustment passes over
    // it.
    return std::nullopt;
}

// Matches the kind as well as the number, so a row of another kind of document under the same
// number stays out.
db::Where settlements_by(DocumentKind kind, const Selection& documents) {
    return db::Where()
        .add("t.vrec_type = ?", {kind})
        .add("t.v_rec_no IN " + documents.numbers(), documents.where.values);
}

} // namespace

Adjustments::Adjustments(const Build& build, DocumentKind kind, const Selection& documents) : kind_(kind) {
    // With the setting off pieces_ stays empty, which makes chk_adjustment write nothing.
    if (build.ac.adj_dtl_in_ledger != 'Y')
        return;
    const db::Where where = settlements_by(kind, documents);
    // Each join also tests sorc_type, because sorc_rec alone doesn't tell which table it points
    // into. At most one kind of source can match, so COALESCE yields the number of that one.
    build.db.each<Settlement>(
        "SELECT t.v_rec_no, t.sorc_type, COALESCE(ip.invno, ir.ref_no, io.bill_no, s.bill_no) AS number, "
        "s.challan_no, s.s_no, s.date FROM rct_det t "
        "LEFT JOIN purchase ip ON t.sorc_type = 'P' AND ip.pno = t.sorc_rec "
        "LEFT JOIN return1 ir ON t.sorc_type = 'R' AND ir.return_no = t.sorc_rec "
        "LEFT JOIN op_date io ON t.sorc_type = 'O' AND io.o_rec_no = t.sorc_rec "
        "LEFT JOIN c_order s ON t.sorc_type = 'S' AND s.order_no = t.sorc_rec WHERE " +
            where.sql + " ORDER BY t.rct_rec_no",
        where.values, [&](const Settlement& row) { pieces_[row.v_rec_no].push_back(piece_of(row)); });
}

void Adjustments::chk_adjustment(Sheet& sheet, int number, QDate date) const {
    if (pieces_.of(number).empty())
        return;
    Line line{date, "Adj.in ", DocumentKey{kind_, number}.text()};
    for (bool is_first = true; const std::optional<QString>& piece : pieces_.of(number)) {
        if (!piece)
            continue;
        // A full line goes out as its own remark, and the next starts with the piece alone,
        // without "Adj.in " or a comma, under the same date and key.
        if (line.text.size() + piece->size() > particular_width) {
            sheet.remark(line);
            line.text = *piece;
        } else {
            line.text += is_first ? *piece : "," + *piece;
        }
        is_first = false;
    }
    sheet.remark(line);
}

ByNumber<Decimal> chk_adj_for_kc_pk(const Build& build, DocumentKind kind, const Selection& documents) {
    ByNumber<Decimal> settled;
    if (build.options.show_ledger_of == View::All)
        return settled;
    const auto in_view = [&](const std::string& key, const std::string& side_a, const std::string& side_b) {
        const auto is_in = [&](const std::string& table) {
            return "EXISTS (SELECT 1 FROM " + table + " WHERE " + key + " = t.sorc_rec)";
        };
        // A sale in both c_order and bsales counts as billed only; one in c_order alone counts as
        // unbilled. No settlement falls in both views.
        return build.options.show_ledger_of == View::Billed ? is_in(side_b)
                                                            : is_in(side_a) + " AND NOT " + is_in(side_b);
    };
    db::Where where = settlements_by(kind, documents);
    where.add("t.sorc_type = 'P' AND " + in_view("pno", "purchase", "bpurchase") +
              " OR t.sorc_type = 'S' AND " + in_view("order_no", "c_order", "bsales"));
    build.db.each<Settlement>("SELECT t.v_rec_no, t.amount FROM rct_det t WHERE " + where.sql, where.values,
                              [&](const Settlement& row) { settled[row.v_rec_no] += row.amount; });
    return settled;
}

} // namespace ledger
