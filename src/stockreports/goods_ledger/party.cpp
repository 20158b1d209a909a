#include "core/amounts.h"
#include "core/deal.h"
#include "core/text.h"
#include "session/codes.h"
#include "stockreports/goods_ledger/sources.h"

namespace goods_ledger {
namespace {

/// A line of any of the party's documents, with its item's name.
struct PartyLine {
    int number = 0, key = 0, item_code = 0, boxsize = 0, godown_no = 0, cn_no = 0, s_no = 0, sp_rec_no = 0;
    QString item_name, address1, city_name, doc_no, bill_no, free, deal, batch, exp_dt;
    QDate date;
    char status = ' ', kind = ' ', line_kind = ' ', retail = ' ';
    Decimal quantity, l_qnt, tot_qnt, flat_rate, price, discount, mrp, scm_per, prd_amt, disc_per_amt,
        disc_amt, vat_amt, scm_amt, cst_amt, igst_amt;
};
DB_ROW(PartyLine, number, key, item_code, boxsize, godown_no, cn_no, s_no, sp_rec_no, item_name, address1,
       city_name, doc_no, bill_no, free, deal, batch, exp_dt, date, status, kind, line_kind, retail, quantity,
       l_qnt, tot_qnt, flat_rate, price, discount, mrp, scm_per, prd_amt, disc_per_amt, disc_amt, vat_amt,
       scm_amt, cst_amt, igst_amt)

Movement item_row(const PartyLine& line) {
    Movement row;
    row.item_code = row.ledcode = line.item_code;
    row.ledname = line.item_name;
    row.address = line.address1;
    row.city_name = line.city_name;
    row.tdate = line.date;
    row.batch = trim_right(line.batch);
    row.exp_dt = expiry_of(line.exp_dt);
    row.mrp = line.mrp;
    row.discount = line.discount;
    row.deal = deal_calc(line.free, line.deal);
    return row;
}

const char* const party_place =
    " JOIN led_dbf l ON l.ledcode = h.ledcode LEFT JOIN city c ON c.city_code = l.city_code";

void chk_party_purchases(const Build& build, std::vector<Movement>& rows) {
    // A purchase is listed on the day of its header on side A on either side, as the ledger and the statement
    // date it, where another program redated that header alone.
    const bool of_side_b = build.purchases() != "purchase";
    build.year.db.each<PartyLine>(
        "SELECT h.pno AS number, p1.p_rec_no AS `key`, p1.item_code, p1.boxsize, p1.godown_no, pr.item_name, "
        "l.address1, c.city_name, h.invno AS doc_no, p1.free, p1.deal, p1.batch, p1.exp_dt, " +
            std::string(of_side_b ? "COALESCE(a.invrcvdt, h.invrcvdt)" : "h.invrcvdt") +
            " AS date, h.inv_stat AS status, p1.quantity, p1.l_qnt, p1.flat_rate, p1.pur_price AS price, "
            "p1.discount, p1.mrp FROM " +
            build.purchases() + " h" + party_place +
            (of_side_b ? " LEFT JOIN purchase a ON a.pno = h.pno" : "") + " JOIN " + build.purchase_lines() +
            " p1 ON p1.pno = h.pno JOIN product1 pr ON pr.item_code = p1.item_code "
            "WHERE h.ledcode = ? AND p1.rec_type NOT IN ('G', 'C', 'T') ORDER BY h.pno, p1.p_rec_no",
        {build.request.code}, [&](const PartyLine& line) {
            Movement row = item_row(line);
            row.cancelled = line.status == 'X';
            row.src_rec = purchase_key(line.number);
            row.doc_no = line.doc_no;
            row.tran_nat = "Purchase";
            row.nature = nature::receipt;
            row.tran_type = 1;
            row.p_rec_no = line.key;
            row.godown_no = line.godown_no;
            // Loose units are packs by the box size, as on the ledger's own purchase rows.
            const Decimal packs = line.quantity + free_on_top(line.free, line.deal) +
                                  line.l_qnt / or_one(Decimal(line.boxsize));
            row.pur_qty = packs.round(3);
            row.pur_price = divided_or_zero(line.price, line.quantity).round(7);
            // Worth all it brings in at the cost of each pack, as on the ledger's own purchase rows.
            row.amount = line.flat_rate.round(7) * packs;
            rows.push_back(std::move(row));
        });
}

} // namespace

void get_party_wise_sale_pur(const Build& build, std::vector<Movement>& rows) {
    chk_party_purchases(build, rows);
    // The sales and returns with the party, counted as the ledger's own rows count.
    get_party_sales(build, rows);
    get_party_returns(build, rows);
}

} // namespace goods_ledger
