#include "core/amounts.h"
#include "core/deal.h"
#include "core/text.h"
#include "session/codes.h"
#include "stockreports/goods_ledger/sources.h"

#include <deque>
#include <numeric>
#include <tuple>
#include <unordered_map>

namespace goods_ledger {
namespace {

/// A billed purchase or sale line of a category's item, with its party, maker and doctor.
struct CategoryLine {
    int number = 0, key = 0, item_code = 0, boxsize = 0;
    std::optional<int> ledcode;
    int header_ledcode = 0;
    QString ledname, address1, city_name, dlno, narration, doc_name, item_name, company, mfg_name;
    QString doc_no, free, deal, batch, exp_dt, casesize, casesize3;
    QDate date;
    char status = ' ', kind = ' ', not_ef_stk = ' ';
    Decimal quantity, l_qnt, flat_rate, price, discount, mrp, prd_amt, disc_per_amt, scm_amt, cst_amt,
        taxes_less_discount;
};
DB_ROW(CategoryLine, number, key, item_code, boxsize, ledcode, header_ledcode, ledname, address1, city_name,
       dlno, narration, doc_name, item_name, company, mfg_name, doc_no, free, deal, batch, exp_dt, casesize,
       casesize3, date, status, kind, not_ef_stk, quantity, l_qnt, flat_rate, price, discount, mrp, prd_amt,
       disc_per_amt, scm_amt, cst_amt, taxes_less_discount)

/// A sale line's draws summed, with the batch of the first that has one.
struct SaleDraws {
    int s_rec_no = 0;
    Decimal drawn;
    int first_batch = 0;
    QString batch, exp_dt, mfg_name;
};
DB_ROW(SaleDraws, s_rec_no, drawn, first_batch, batch, exp_dt, mfg_name)

Movement category_row(const CategoryLine& line) {
    Movement row;
    row.item_code = line.item_code;
    row.ledcode = line.header_ledcode;
    row.ledname = line.ledname;
    row.address = line.address1;
    row.city_name = line.city_name;
    row.dlno = line.dlno;
    row.tdate = line.date;
    row.cancelled = line.status == 'X';
    row.batch = line.batch.trimmed();
    row.exp_dt = expiry_of(line.exp_dt);
    row.discount = line.discount;
    row.mrp = line.mrp;
    row.deal = deal_calc(line.free, line.deal);
    row.item_name = line.item_name;
    row.mfg_name = is_blank(line.mfg_name) ? line.company : line.mfg_name;
    return row;
}

/// Rows read in whatever order the server finds cheapest, handed on at once in the order of the running
/// balance; rows of one place there stand by their part (purchases, then sales) and their line key. Sorting
/// the places once, rather than each part by key and then the whole by date, moves each of the many wide rows
/// of a large category only once, and leaves the build's own sort nothing to do.
class InBalanceOrder {
public:
    void add(int part, int key, Movement row) {
        row.bill_val = bill_value_of(row);
        places_.emplace_back(row.tdate.isValid(), row.tdate.toJulianDay(), row.nature, row.bill_val, part,
                             key);
        rows_.push_back(std::move(row));
    }
    void move_into(std::vector<Movement>& rows) {
        std::vector<std::size_t> order(rows_.size());
        std::iota(order.begin(), order.end(), std::size_t{0});
        std::sort(order.begin(), order.end(),
                  [&](std::size_t a, std::size_t b) { return places_[a] < places_[b]; });
        rows.reserve(rows.size() + order.size());
        for (const std::size_t at : order)
            rows.push_back(std::move(rows_[at]));
    }

private:
    std::vector<std::tuple<bool, qint64, char, int, int, int>> places_;
    /// Wide rows in great numbers: growing a vector of them would move them all again and again.
    std::deque<Movement> rows_;
};

const char* const item_and_maker =
    " JOIN product1 pr ON pr.item_code = {line}.item_code LEFT JOIN product1 cp ON cp.item_code = pr.under";

/// Keeps the category's items. The item's own row is joined anyway, so the server may read the lines in
/// whichever order serves a category of few items or of nearly all.
void only_category(const Build& build, db::Where& where, const std::string& item_row) {
    where.add(item_row + ".type_code = ?", {build.request.code});
}

std::string with_line(std::string text, const std::string& alias) {
    const std::string mark = "{line}";
    for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark))
        text.replace(at, mark.size(), alias);
    return text;
}

void chk_category_purchases(const Build& build, InBalanceOrder& read) {
    db::Where where{"p1.rec_type NOT IN ('G', 'C', 'T') AND p1.pno <> 0 AND h.inv_type NOT IN ('R', 'I')"};
    only_category(build, where, "pr");
    build.only_branch(where, "p1.br_code");
    build.year.db.each<CategoryLine>(
        "SELECT h.pno AS number, p1.p_rec_no AS `key`, p1.item_code, l.ledcode, h.ledcode AS header_ledcode, "
        "l.ledname, l.address1, c.city_name, l.dlno, pr.item_name, cp.item_name AS company, m.mfg_name, "
        "h.invno AS doc_no, p1.free, p1.deal, p1.batch, p1.exp_dt, p1.casesize, p1.casesize3, h.invrcvdt AS date, "
        "h.inv_stat AS status, p1.not_ef_stk, p1.boxsize, p1.quantity, p1.l_qnt, p1.flat_rate, p1.pur_price AS price, p1.discount, "
        "p1.mrp FROM bpurch1 p1 JOIN bpurchase h ON h.pno = p1.pno" +
            with_line(item_and_maker, "p1") +
            " LEFT JOIN mfg m ON m.mfg_code = p1.mfg_code LEFT JOIN led_dbf l ON l.ledcode = h.ledcode"
            " LEFT JOIN city c ON c.city_code = l.city_code WHERE " +
            where.sql,
        where.values, [&](const CategoryLine& line) {
            Movement row = category_row(line);
            row.src_rec = purchase_key(line.number);
            row.doc_no = line.doc_no;
            row.tran_nat = "Pur.";
            row.nature = nature::receipt;
            row.tran_type = 1;
            row.p_rec_no = line.key;
            // Loose units are packs by the box size, as on the goods ledger's purchase rows.
            const Decimal packs = line.quantity + free_on_top(line.free, line.deal) +
                                  line.l_qnt / or_one(Decimal(line.boxsize));
            row.pur_qty = row.quantity = build.units.convert(packs, line.casesize, line.casesize3).round(3);
            row.amount = line.flat_rate.round(7) * line.quantity;
            row.pur_price = divided_or_zero(line.price, line.quantity).round(7);
            row.eff_stock = line.not_ef_stk != 'Y';
            if (row.pur_qty != 0)
                read.add(0, line.key, std::move(row));
        });
}

/// One draw of a sale line.
struct DrawKey {
    int s_rec_no = 0, p_rec_no = 0;
    Decimal quantity;
};
DB_ROW(DrawKey, s_rec_no, p_rec_no, quantity)

/// What a batch tells a sale line that drew on it first.
struct DrawnBatch {
    int p_rec_no = 0;
    QString batch, exp_dt, mfg_name;
};
DB_ROW(DrawnBatch, p_rec_no, batch, exp_dt, mfg_name)

/// Whether the category holds at least half of the items. Its draws and sale lines are then read whole and
/// the category's own kept here: looking up the item of every line would cost the server more than the few
/// lines of other items that are read.
bool holds_most_items(const Build& build) {
    return build.year.db.value<int>(
               "SELECT COUNT(*) <= 2 * IFNULL(SUM(type_code = ?), 0) FROM product1 WHERE grp_prod = 'P'",
               {build.request.code}) != 0;
}

/// Each sale line's draws summed, with the batch of its earliest draw that has one. The draws come in the
/// order in which they were made, which is the order in which they are stored, and the batches are read once
/// each, so that a large category is read quickly. Draws of lines outside the category may be among them;
/// only the category's lines look theirs up.
std::unordered_map<int, SaleDraws> category_draws(const Build& build, bool most_items) {
    db::Where where{"c3.rec_type = 'S'"};
    std::string lines = " FROM c_order3 c3";
    if (!most_items) {
        lines +=
            " JOIN bsales1 s1 ON s1.s_rec_no = c3.s_rec_no JOIN product1 pr ON pr.item_code = s1.item_code";
        only_category(build, where, "pr");
    }
    std::unordered_map<int, SaleDraws> draws;
    build.year.db.each<DrawKey>("SELECT c3.s_rec_no, c3.p_rec_no, c3.quantity" + lines + " WHERE " +
                                    where.sql + " ORDER BY c3.auto_id",
                                where.values, [&](const DrawKey& draw) {
                                    SaleDraws& line = draws[draw.s_rec_no];
                                    line.s_rec_no = draw.s_rec_no;
                                    line.drawn += draw.quantity;
                                    if (line.first_batch == 0)
                                        line.first_batch = draw.p_rec_no;
                                });
    std::unordered_map<int, DrawnBatch> batches;
    for (const auto& [s_rec_no, line] : draws)
        if (line.first_batch != 0)
            batches.try_emplace(line.first_batch);
    if (batches.empty())
        return draws;
    db::Where of_items;
    only_category(build, of_items, "pr");
    build.year.db.each<DrawnBatch>(
        "SELECT b.p_rec_no, b.batch, b.exp_dt, m.mfg_name FROM bpurch1 b LEFT JOIN mfg m "
        "ON m.mfg_code = b.mfg_code JOIN product1 pr ON pr.item_code = b.item_code WHERE " +
            of_items.sql,
        of_items.values, [&](const DrawnBatch& batch) {
            if (const auto found = batches.find(batch.p_rec_no); found != batches.end())
                found->second = batch;
        });
    for (auto& [s_rec_no, line] : draws)
        if (const auto found = batches.find(line.first_batch);
            line.first_batch != 0 && found != batches.end()) {
            line.batch = found->second.batch;
            line.exp_dt = found->second.exp_dt;
            line.mfg_name = found->second.mfg_name;
        }
    return draws;
}

/// What a sale line takes from its bill.
struct SaleBill {
    int number = 0, header_ledcode = 0;
    QString doc_name, doc_no;
    QDate date;
    char status = ' ', kind = ' ';
};
DB_ROW(SaleBill, number, header_ledcode, doc_name, doc_no, date, status, kind)

/// A party as a sale row shows it.
struct PartyName {
    int ledcode = 0;
    QString ledname, address1, city_name, dlno;
};
DB_ROW(PartyName, ledcode, ledname, address1, city_name, dlno)

/// An item with its company's name.
struct ItemName {
    int item_code = 0;
    QString item_name, company;
};
DB_ROW(ItemName, item_code, item_name, company)

/// A counter customer's remark, which holds the name and the address.
struct Remark {
    int s_no = 0;
    QString narration;
};
DB_ROW(Remark, s_no, narration)

/// Rows of the masters and remarks that many sale lines share, each read once.
template <class Row, class Key>
std::unordered_map<int, Row> keyed(db::Connection& db, const std::string& sql, const db::Values& values,
                                   Key key) {
    std::unordered_map<int, Row> rows;
    db.each<Row>(sql, values, [&](Row& row) { rows.try_emplace(row.*key, std::move(row)); });
    return rows;
}

void chk_category_sales(const Build& build, InBalanceOrder& read) {
    db::Connection& db = build.year.db;
    const bool most_items = holds_most_items(build);
    const auto draws = category_draws(build, most_items);
    const auto parties = keyed<PartyName>(db,
                                          "SELECT l.ledcode, l.ledname, l.address1, c.city_name, l.dlno FROM "
                                          "led_dbf l LEFT JOIN city c ON c.city_code = l.city_code",
                                          {}, &PartyName::ledcode);
    const auto items =
        keyed<ItemName>(db,
                        "SELECT pr.item_code, pr.item_name, cp.item_name AS company FROM product1 pr "
                        "LEFT JOIN product1 cp ON cp.item_code = pr.under WHERE pr.type_code = ?",
                        {build.request.code}, &ItemName::item_code);
    const auto remarks =
        keyed<Remark>(db, "SELECT s_no, narration FROM narration WHERE ent_type = 'SP' ORDER BY auto_id", {},
                      &Remark::s_no);
    const bool with_doctor = build.type() == ReportType::PrescriptionRegister;
    const std::string bill_columns =
        "h.order_no AS number, h.ledcode AS header_ledcode, " +
        std::string(with_doctor
                        ? "(SELECT d.ledname FROM oth_info o JOIN led_dbf d ON d.ledcode = o.data_code "
                          "WHERE o.ent_type = 'SLRF' AND o.src_rec_no = h.order_no LIMIT 1)"
                        : "''") +
        " AS doc_name, h.bill_no AS doc_no, h.date, h.bil_status AS status, h.sale_type AS kind";
    // No view, print or sheet of these reports shows a sale's rate, discount or deal, so they are not read.
    const std::string line_columns =
        "s1.s_rec_no AS `key`, s1.item_code, s1.boxsize, s1.batch, s1.exp_dt, s1.casesize, s1.casesize3, "
        "s1.not_ef_stk, s1.quantity, s1.mrp, s1.prd_amt, s1.disc_per_amt, s1.scm_amt, s1.cst_amt, " +
        taxes_less_discount("s1") + " AS taxes_less_discount";
    db::Where where{"h.sale_type <> 'C'"};
    build.only_branch(where, "h.br_code");
    const auto add = [&](CategoryLine& line) {
        const auto item = items.find(line.item_code);
        if (item == items.end())
            return; // an item of another category
        line.item_name = item->second.item_name;
        line.company = item->second.company;
        const auto party = parties.find(line.header_ledcode);
        if (party != parties.end()) {
            line.ledcode = party->second.ledcode;
            line.ledname = party->second.ledname;
            line.address1 = party->second.address1;
            line.city_name = party->second.city_name;
            line.dlno = party->second.dlno;
        } else if (const auto remark = remarks.find(line.number); remark != remarks.end()) {
            line.narration = remark->second.narration;
        }
        if (line.ledcode && *line.ledcode < 0)
            if (const auto remark = remarks.find(line.number); remark != remarks.end())
                line.narration = remark->second.narration;
        const auto found = draws.find(line.key);
        static const SaleDraws undrawn;
        const SaleDraws& drawn = found == draws.end() ? undrawn : found->second;
        Movement row = category_row(line);
        if (!line.ledcode || *line.ledcode < 0) {
            row.ledname = line.narration.left(50).trimmed();
            row.address = line.narration.mid(50, 50).trimmed();
        }
        if (row.batch.isEmpty()) {
            row.batch = drawn.batch.trimmed();
            row.exp_dt = expiry_of(drawn.exp_dt);
        }
        if (!is_blank(drawn.mfg_name))
            row.mfg_name = drawn.mfg_name;
        row.doc_name = line.doc_name;
        row.src_rec = sale_key(line.number);
        row.tran_nat = "Sale";
        row.nature = nature::issue;
        row.tran_type = 2;
        row.p_rec_no = drawn.first_batch;
        const bool loose = counts_loose(static_cast<SaleType>(line.kind));
        row.iss_qty = row.quantity = (build.units.convert(drawn.drawn, line.casesize, line.casesize3) /
                                      (loose ? or_one(Decimal(line.boxsize)) : Decimal{1}))
                                         .round(3);
        const bool no_batch = drawn.first_batch == 0;
        row.doc_no = !is_blank(line.doc_no)
                         ? line.doc_no
                         : "S.No." + line.doc_no + (no_batch || line.not_ef_stk == 'Y' ? "(E)" : "");
        row.eff_stock = line.not_ef_stk != 'Y' && (!no_batch || build.estimates_count());
        const Decimal net =
            net_value(line.prd_amt, line.disc_per_amt, line.scm_amt, line.cst_amt, line.taxes_less_discount);
        row.amount = divided_or_zero(net * drawn.drawn, line.quantity);
        if (row.iss_qty != 0)
            read.add(1, line.key, std::move(row));
    };
    if (!most_items) {
        only_category(build, where, "pr");
        db.each<CategoryLine>(
            "SELECT " + bill_columns + ", " + line_columns +
                " FROM bsales1 s1 JOIN bsales h ON h.order_no = s1.order_no JOIN product1 pr "
                "ON pr.item_code = s1.item_code WHERE " +
                where.sql,
            where.values, add);
        return;
    }
    // Nearly every line is the category's: the lines are read whole as they are stored and their bills apart,
    // each once, which costs the server far less than finding each line's bill.
    const auto bills = keyed<SaleBill>(db, "SELECT " + bill_columns + " FROM bsales h WHERE " + where.sql,
                                       where.values, &SaleBill::number);
    db.each<CategoryLine>("SELECT s1.order_no AS number, " + line_columns + " FROM bsales1 s1", {},
                          [&](CategoryLine& line) {
                              const auto bill = bills.find(line.number);
                              if (bill == bills.end())
                                  return; // a counter bill, or a bill of another branch
                              line.header_ledcode = bill->second.header_ledcode;
                              line.doc_name = bill->second.doc_name;
                              line.doc_no = bill->second.doc_no;
                              line.date = bill->second.date;
                              line.status = bill->second.status;
                              line.kind = bill->second.kind;
                              add(line);
                          });
}

} // namespace

void get_category_rows(const Build& build, std::vector<Movement>& rows) {
    const SalePurchase choice = build.request.sale_purchase;
    const std::size_t first = rows.size();
    InBalanceOrder read;
    if (choice != SalePurchase::SaleOnly)
        chk_category_purchases(build, read);
    if (choice != SalePurchase::PurchaseOnly)
        chk_category_sales(build, read);
    read.move_into(rows);
    for (auto row = rows.begin() + static_cast<std::ptrdiff_t>(first); row != rows.end(); ++row) {
        const QString address = row->address.trimmed();
        row->name_addr = cut(row->ledname.trimmed() + (address.isEmpty() ? "" : "," + address), 40);
    }
}

} // namespace goods_ledger
