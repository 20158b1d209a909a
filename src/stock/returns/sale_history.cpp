/*
 * Lists the sale lines that returned goods may belong to, with what can still come back of each.
 * The search starts from a set of party codes and goes back year by year, exchanging the codes for
 * those of the year before. In each year the returns are added to a running total before the sales
 * are read, and the total is then taken off each sale line. Lines already on the return or
 * returned beyond their quantity are left out, and a blank row is added for goods that match no
 * sale.
 */
#include "stock/returns/sale_history.h"

#include "core/deal.h"
#include "core/expiry.h"
#include "core/text.h"
#include "db/groups.h"
#include "db/rows/product1.h"
#include "lookups/deal.h"
#include "session/codes.h"
#include "session/session.h"
#include "session/year.h"
#include "stock/returns/year_chain.h"

namespace stock {

// Cuts at the line feed and then at the carriage return, so that a first line ending in both keeps
// neither. The argument goes into the SQL as it stands, so it has to be a column name and not a
// value.
std::string counter_customer_name(std::string_view order_no) {
    return "(SELECT LEFT(SUBSTRING_INDEX(SUBSTRING_INDEX(n.narration, CHAR(10), 1), CHAR(13), 1), 50) "
           "FROM narration n WHERE n.ent_type = 'SP' AND n.s_no = " +
           std::string(order_no) + " LIMIT 1)";
}

namespace {

/// A sale line as it is read: `quantity` is still what was entered, and `rate` the line's value.
struct SoldColumns : SoldLine {
    Decimal case_qnt;
    bool is_loose = false;
};
DB_ROW(SoldColumns, s_rec_no, date, bill_no, ledname, batch, exp_dt, casesize, boxsize, quantity, org_free,
       org_deal, rate, mrp, discount, disc_amt, adjustment, cst, ic, gst, exc_rate, incl_tax, tax_in_rt,
       rate_of, qnt_unit, is_gst, calcode, vat_on, tax_o_free, barcode, item_descr, disc_scm, rate_scm,
       rt_scm_typ, ds_scm_typ, case_qnt, is_loose)

struct ReturnedGoods {
    // The year and key of the sale line that the return names, not of the return itself, which may
    // be stored in a later year.
    int ccode = 0;
    int sp_rec_no = 0;
    Decimal quantity;
    QString free, deal;
    Decimal boxes; ///< a retail return's whole boxes, in units
};
DB_ROW(ReturnedGoods, ccode, sp_rec_no, quantity, free, deal, boxes)

const std::string select_sold =
    "SELECT l.s_rec_no, o.date, COALESCE(NULLIF(o.bill_no, ''), NULLIF(o.challan_no, ''), LPAD(o.s_no, "
    "GREATEST(5, LENGTH(o.s_no)), ' ')) AS bill_no, " +
    counter_customer_name("o.order_no") +
    " AS ledname, l.batch, l.exp_dt, l.casesize, "
    "IF(l.boxsize = 0, 1, l.boxsize) AS boxsize, l.quantity, l.free AS org_free, l.deal AS org_deal, "
    "l.sale_price AS rate, l.mrp, l.discount, l.disc_amt, (SELECT a.adjustment FROM adjustment a "
    " WHERE a.src_type = 'S' AND a.src_rec_no = l.s_rec_no LIMIT 1) AS adjustment, l.cst, l.ic, l.gst, "
    "l.exc_rate, l.incl_tax, l.tax_in_rt, l.rate_of, l.qnt_unit, o.is_gst, o.calcode, "
    "REPLACE(IF(l.vat_on = '', o.vat_on, l.vat_on), 'S', 'R') AS vat_on, "
    "IF(o.vat_on_fr = 'Y', 'Y', l.tax_o_free) AS tax_o_free, s.per AS disc_scm, s.amount AS rate_scm, "
    "IF(s.eff_vat <> 'Y', 1, 2) AS rt_scm_typ, 1 + (s.not_ef_vl IN ('Y', '2')) AS ds_scm_typ, l.case_qnt, "
    "o.sale_type = 'R' AS is_loose";

// Joins at most one scheme, the one with the lowest `auto_id`, so that a sale line with several is
// not listed several times. The left join keeps lines that have none.
const std::string from_sold =
    " FROM c_order1 l JOIN c_order o ON o.order_no = l.order_no LEFT JOIN oth_info s ON s.auto_id = "
    "(SELECT MIN(auto_id) FROM oth_info WHERE ent_type = 'SLSC' AND src_rec_no = l.s_rec_no "
    " AND src_type NOT IN ('R', 'O')) ";

/// The party codes whose sales are wanted; 0 stands for the sales that have a salesman.
std::set<int> parties_of(const Session& session, const SaleSearch& search) {
    // The branches of the document's party; they are searched even when another party takes its
    // place below.
    std::vector<int> codes = session.db().all<int>(
        "SELECT data_code FROM oth_info WHERE ent_type = 'BRTG' AND src_rec_no = ?", {search.mparty});
    codes.push_back(search.retail ? counter_customer : search.mtparty != 0 ? search.mtparty : search.mparty);

    const int cash_ac = session.context().ac.cash_ac;
    std::set<int> parties;
    // The cash account, or any code when the party's group is cash, is exchanged for the codes
    // under which cash sales are kept. For a retail return that is the counter customer, otherwise
    // both the cash customer and the cash account. The set absorbs the duplicates that this makes.
    for (const int code : codes) {
        if (code != cash_ac && search.mpgroup != db::group::cash)
            parties.insert(code);
        else if (search.retail)
            parties.insert(counter_customer);
        else
            parties.insert({cash_customer, cash_ac});
    }
    return parties;
}

/// The codes that the parties had in the year before that of `db`.
std::set<int> parties_a_year_earlier(db::Connection& db, const std::set<int>& parties) {
    std::set<int> earlier;
    db.each<int>("SELECT l_y_code FROM led_dbf WHERE l_y_code <> 0 AND ledcode IN (?)", {db::list(parties)},
                 [&](int code) { earlier.insert(code); });
    // Negative codes stand for the same customers in every year, so they are taken over unchanged
    // and not looked up.
    std::ranges::copy_if(parties, std::inserter(earlier, earlier.end()), [](int code) { return code < 0; });
    return earlier;
}

// Takes the parties by value, because it removes the 0 from its own copy and the caller still
// needs the full set.
std::vector<SoldColumns> read_sold(const ItemInYear& year, std::set<int> parties, const QString& barcode) {
    const bool of_salesmen = parties.erase(0) > 0;
    std::string sql = select_sold + from_sold;
    db::Values values;
    if (!barcode.isEmpty()) {
        sql = select_sold + ", p.barcode, p.item_descr" + from_sold +
              "JOIN c_order3 d ON d.s_rec_no = l.s_rec_no AND d.rec_type = 'S' "
              "JOIN purch1 p ON p.p_rec_no = d.p_rec_no AND p.barcode = ? ";
        // Goes in first, because its placeholder stands in the join, ahead of those in the WHERE
        // clause.
        values.push_back(barcode);
    }
    values.insert(values.end(), {year.item_code, db::list(parties), of_salesmen});
    return year.db->all<SoldColumns>(
        sql +
            "WHERE l.item_code = ? AND o.bil_status <> 'X' AND o.sale_type <> 'C' AND (o.ledcode IN (?) OR ? = 'Y' AND EXISTS (SELECT 1 FROM oth_info m "
            "WHERE m.ent_type = 'SLMR' AND m.src_rec_no = o.order_no)) ORDER BY l.s_rec_no DESC",
        values);
}

/// Adds what came back in a year to the sale lines, of that year or an earlier one, that it names: a retail
/// return's whole boxes with its loose units, a line's cases by their size, and nothing of a cancelled
/// return.
void add_returns(const ItemInYear& year, std::map<std::pair<int, int>, Decimal>& returned) {
    // The key found here may belong to an earlier year than the one being read. `boxes` is already
    // in units: 2 boxes of 10 in a retail return count as 20.
    year.db->each<ReturnedGoods>(
        "SELECT l.ccode, l.sp_rec_no, l.quantity * " + units_per_returned("r", "l") +
            " AS quantity, l.free, l.deal, "
            "IF(r.retail = 'Y', l.case_qnt * IF(l.boxsize = 0, 1, l.boxsize), 0) AS boxes FROM return2 l "
            "JOIN return1 r ON r.return_no = l.return_no "
            "WHERE r.salepur IN ('S', 'C', 'X') AND r.status <> 'X' AND l.item_code = ?",
        {year.item_code}, [&](const ReturnedGoods& goods) {
            returned[{goods.ccode, goods.sp_rec_no}] +=
                goods.boxes + goods.quantity + free_on_top(goods.free, goods.deal);
        });
}

/// The line as it is listed; nothing when more than all of it has come back.
std::optional<SoldLine> listed(const SoldColumns& row, Decimal returned) {
    const Decimal free = leading_number(row.org_free);
    // When a deal is given, `org_free` is part of the deal's wording and not a number of free
    // pieces to add.
    const Decimal on_top = Deal::when_deal_is_given(row.org_free, row.org_deal).applies ? 0 : free;
    const Decimal boxed = row.is_loose ? row.case_qnt * row.boxsize : 0;
    // The margin of one unit keeps a line that has come back in full: 10 sold and 10 returned
    // gives 0 and is listed with nothing left, while 11 returned gives -1 and drops it.
    if ((row.is_loose ? boxed : row.case_qnt) + row.quantity + on_top - returned <= -1)
        return std::nullopt;

    // Copies just the `SoldLine` part; the columns needed for reckoning stay behind in `row`.
    SoldLine line = row;
    const Decimal paid = row.quantity + boxed;
    line.org_qnt = paid + on_top;
    line.quantity = line.org_qnt - returned;
    // Turns the line's value into a price per unit, with free goods left out. For a retail sale of
    // 2 boxes of 10 and 5 loose units worth 250, `paid` is 25 and the rate 10. A line with nothing
    // paid for gets 1, which avoids dividing by zero.
    line.rate = paid == 0 ? 1 : row.rate / paid;
    line.o_freedeal = Deal::when_both_are_given(row.org_free, row.org_deal).applies
                          ? lookups::deal_chk(free, row.org_deal)
                          : lookups::deal_chk(row.quantity, row.org_free);
    line.exp_dt = slashed_expiry(row.exp_dt);
    return line;
}

// Leaves date, year and sale key at their defaults, so the row names no sale.
SoldLine unmatched_row(const Session& session, const SaleSearch& search) {
    SoldLine row = session.db().value<SoldColumns>(
        "SELECT casesize, boxsize FROM product1 WHERE item_code = ?", {search.item_code});
    row.retail = search.retail;
    row.incl_tax = 'Y';
    row.tax_in_rt = search.retail ? 'Y' : 'N';
    row.billing = session.context().inf.defa_pur_t != 'A';
    return row;
}

void add_sales(const Session& session, const SaleSearch& search, std::vector<SoldLine>& lines) {
    std::map<std::pair<int, int>, Decimal> returned;
    std::set<int> parties = parties_of(session, search);
    each_year_of_item(session, search.item_code, [&](const ItemInYear& year) {
        // Must come before the sales of the same year are read. As the years run backwards, the
        // total then holds the returns of this year and of the later ones, which are those that
        // can name a sale of this year.
        add_returns(year, returned);
        for (SoldColumns& row : read_sold(year, parties, search.barcode)) {
            const std::pair key(year.ccode, row.s_rec_no);
            row.ccode = year.ccode;
            row.retail = search.retail;
            if (!search.retail)
                row.ledname.clear();
            if (row.calcode == ' ')
                row.calcode = session.context().ask.calcode;
            if (const auto line = listed(row, returned[key]); line && !search.entered.contains(key))
                lines.push_back(*line);
        }
        // Done last, since the codes just used belong to this year and the next one read is the
        // year before.
        parties = parties_a_year_earlier(*year.db, parties);
    });
}

/// `ask_batch` and `ask_expiry`: 3 asks it of every item, 2 of those that are marked.
bool is_asked(int setting, char items_mark) { return setting == 3 || (setting == 2 && items_mark == 'Y'); }

} // namespace

SoldItem sold_item(const Session& session, int item_code) {
    const auto item =
        session.db().value<rows::Product1>("SELECT * FROM product1 WHERE item_code = ?", {item_code});
    const rows::AskField& ask = session.context().ask;
    // With a setting of 2, an item marked 'Y' has batches and an unmarked one has none; with 3 the
    // mark does not matter.
    return {item.item_name, is_asked(ask.ask_batch, item.batch), is_asked(ask.ask_expiry, item.expiry)};
}

std::vector<SoldLine> product_detail(const Session& session, const SaleSearch& search) {
    // The one element made here is the place of the unmatched row, which is filled before the
    // sales are added behind it.
    std::vector<SoldLine> lines(1);
    read_history(session, "prod_detail", [&] {
        lines.front() = unmatched_row(session, search);
        add_sales(session, search, lines);
    });
    // A null date is lower than any real one, so the unmatched row moves from the front to the
    // end. The stable sort keeps sales of the same day in the order read, higher keys first within
    // a year.
    std::ranges::stable_sort(lines, std::greater(), &SoldLine::date);
    return lines;
}

} // namespace stock
