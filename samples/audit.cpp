#include "samples/audit.h"

#include "core/amounts.h"
#include "core/case_size.h"
#include "posting/adjustment/adjustment.h"
#include "session/codes.h"

#include <ranges>
#include <set>
#include <tuple>

namespace samples {
namespace {

struct BatchRow {
    int p_rec_no = 0, item_code = 0, boxsize = 0;
    Decimal quantity, free, short_qnt, l_qnt;
    QString casesize, deal;
    bool not_ef_stk = false, billed = false, billed_stock = false, given_up = false, transferred = false;
    bool cancelled = false; ///< a line of a purchase cancelled on its header
    bool brings_loose = true;
};
DB_ROW(BatchRow, p_rec_no, item_code, boxsize, quantity, free, short_qnt, l_qnt, casesize, deal, not_ef_stk,
       billed, billed_stock, given_up, transferred, cancelled, brings_loose)

/// A draw with its outgoing line. A transfer or conversion has no such line: no item, and a box size of 1. A
/// transfer's draw names the batch that the transfer made.
struct DrawnRow {
    int p_rec_no = 0, item_code = 0, boxsize = 0, batch_box = 0;
    Decimal quantity;
    QString casesize;
    bool loose = false, sold = false;
    int arrival = 0;
};
DB_ROW(DrawnRow, p_rec_no, item_code, boxsize, batch_box, quantity, casesize, loose, sold, arrival)

struct StoredStock {
    int code = 0;
    Decimal packs, units, cases;
};
DB_ROW(StoredStock, code, packs, units, cases)

struct Moved {
    int account = 0;
    Decimal debit, credit;
};
DB_ROW(Moved, account, debit, credit)

struct ReturnRow {
    char salepur = ' ';
    int credit_nt = 0, ledcode = 0, against = 0, add_less_account = 0, tcs_account = 0;
    bool with_bill = false, has_lines = false;
    bool eff_ac = false; ///< a customer's return marked to reach the accounts
    Decimal amount, add_less, tcs_amt;
};
DB_ROW(ReturnRow, salepur, credit_nt, ledcode, against, add_less_account, tcs_account, with_bill, has_lines,
       eff_ac, amount, add_less, tcs_amt)

/// A line of a live note, with the accounts of its rate that take its tax (0 for a tax that its note
/// does not post).
struct NoteLineRow {
    char salepur = ' ';
    int credit_nt = 0, ledcode = 0, against = 0, sgst_account = 0, cgst_account = 0, igst_account = 0;
    Decimal value, sgst, cgst, igst;
};
DB_ROW(NoteLineRow, salepur, credit_nt, ledcode, against, sgst_account, cgst_account, igst_account, value,
       sgst, cgst, igst)

struct SerialRow {
    int pp_rec_no = 0;
    bool sold = false;
    int takers = 0;
};
DB_ROW(SerialRow, pp_rec_no, sold, takers)

struct Figure {
    QString key;
    QString value;
};
DB_ROW(Figure, key, value)

/// A line without a bill, such as that of a stock correction, has no sale type: its draws are in packs.
/// Each draw comes with the box of the batch it names, by which that batch counts its loose units.
constexpr auto all_draws =
    "SELECT d.p_rec_no, d.quantity, l.item_code, l.boxsize, COALESCE(b.boxsize, 0) AS batch_box, "
    "l.casesize, COALESCE(o.sale_type IN ('R', 'J'), 0) AS loose, 1 AS sold, 0 AS arrival FROM c_order3 d "
    "JOIN c_order1 l USING (s_rec_no) LEFT JOIN c_order o USING (order_no) "
    "LEFT JOIN purch1 b ON b.p_rec_no = d.p_rec_no WHERE d.rec_type = 'S' UNION ALL SELECT d.p_rec_no, "
    "d.quantity, l.item_code, l.boxsize, COALESCE(b.boxsize, 0), l.casesize, COALESCE(r.retail = 'Y', 0), 0, 0 "
    "FROM c_order3 d JOIN return2 l ON l.rt_rec_no = d.s_rec_no LEFT JOIN return1 r USING (return_no) "
    "LEFT JOIN purch1 b ON b.p_rec_no = d.p_rec_no WHERE d.rec_type = 'R' "
    "UNION ALL SELECT d.p_rec_no, d.quantity, 0, 1, COALESCE(b.boxsize, 0), '', 0, 0, COALESCE(t.n_p_rec_no, 0) "
    "FROM c_order3 d LEFT JOIN purch1 b ON b.p_rec_no = d.p_rec_no "
    "LEFT JOIN gud_tran t ON d.rec_type = 'T' AND t.t_rec_no = d.s_rec_no WHERE d.rec_type IN ('T', 'J')";

/// A return or note of `r` posted in the year. A return of goods by or to a party posts on its credit note's
/// day, and nothing while that note has none. One of the year before that the carry brought over (linked to
/// its original) is in the openings; goods taken back beside a sale bill, which the carry never brings, and a
/// sale or purchase return or a note that another program dated before the year post whatever their day, as
/// a bill does.
constexpr auto return_of_the_year =
    "(r.salepur = 'J' OR (r.salepur NOT IN ('S', 'C', 'P', 'M') OR r.cn_date <> '') AND (IF(r.salepur IN ('S', 'C', 'P', 'M'), r.cn_date, r.date) = '' OR "
    "IF(r.salepur IN ('S', 'C', 'P', 'M'), r.cn_date, r.date) >= (SELECT finyr FROM compinfo LIMIT 1) OR "
    "r.salepur IN ('S', 'C', 'P', 'M', 'L', 'X') AND NOT EXISTS (SELECT 1 FROM l_y_file f WHERE "
    "f.ent_type = 'R1' AND f.curr_rec = r.return_no)))";

/// A return or note of `r` that its party takes: goods sent back to a supplier and notes of no account
/// (none, a code below 0 or one that no account has) belong to no one and post nothing.
constexpr auto of_a_party_that_takes_it = "(r.salepur NOT IN ('P', 'M', 'L', 'X') OR r.ledcode IN (SELECT "
                                          "ledcode FROM led_dbf))";

/// A payment or receipt of `d` posted in the year, or with no day; or one dated before the year that the
/// carry did not bring over (it links each copy that it makes to its original).
constexpr auto draft_of_the_year =
    "(d.date = '' OR d.date >= (SELECT finyr FROM compinfo LIMIT 1) OR NOT EXISTS (SELECT 1 FROM l_y_file f "
    "WHERE f.ent_type = 'DR' AND f.curr_rec = d.d_rec_no))";

/// A sale bill of `o` of no party: a cash bill's, a walk-in customer's, or one under a code that no account
/// has, which is as theirs.
constexpr auto of_no_party = "(o.ledcode <= 0 OR o.ledcode NOT IN (SELECT ledcode FROM led_dbf))";

/// The account that the code of a payment's or receipt's side `column` posts to: its own, or the till's
/// where no account has it.
std::string account_or_till(const std::string& column) {
    return "IF(" + column + " IN (SELECT ledcode FROM led_dbf), " + column +
           ", (SELECT cash_ac FROM ac_dbf LIMIT 1))";
}

/// Which way a charge `c` of a sale `o` or a purchase `p` moves the till, as SQL: 1 as an untaxed charge paid
/// in cash beside its bill moves it (a sale's added charge in, a purchase's out), -1 the other way, as the
/// till stands for its account where that is gone and the trial balance posts it, and 0 for both or neither.
/// Its sign flips it.
std::string charge_in_till(bool is_sale) {
    const std::string posted =
        is_sale
            ? "(c.gst = 0 OR NOT (SELECT oth_charge_in_sl_aceff FROM oth_setting LIMIT 1) <=> '1') AND "
              "(o.sale_type <> 'C' OR c.not_ef_vl = 'Y')"
            : "c.gst = 0 AND (c.not_ef_vl = 'Y' OR (p.inv_type NOT IN ('G', 'R') AND p.pur_type <> 'A' AND "
              "p.ledcode IN (SELECT ledcode FROM led_dbf)))";
    return "(IF(c.ent_type = '+', 1, -1) * IF(c.ent_type IN ('+', '-') AND c.eff_vat <> 'Y', IF(c.not_ef_vl = "
           "'Y' AND c.gst = 0, 1, 0) - IF(" +
           posted + " AND c.data_code NOT IN (SELECT ledcode FROM led_dbf), 1, 0), 0))";
}

/// Every debit and credit of the documents whose posting is plain.
const std::string plain_postings =
    // A stock receipt owes nothing and pays nothing, nor do goods taken back or a purchase of type A; a
    // purchase booked through the voucher that it made posts through that voucher's lines; one of no account
    // is no one's, and the till pays nothing on it.
    "SELECT ledcode AS account, cash AS debit, invval AS credit FROM purchase WHERE inv_stat <> 'X' "
    "AND inv_type NOT IN ('G', 'R') AND pur_type <> 'A' "
    "AND vno NOT IN (SELECT vno FROM vouchar WHERE from_other = 'P') "
    // The till pays the cash of a purchase bought from an account; one of no account (none, a code below 0
    // or one that no account has) is no one's and pays nothing.
    "UNION ALL SELECT cash_ac, 0, cash FROM purchase, ac_dbf WHERE inv_stat <> 'X' "
    "AND inv_type NOT IN ('G', 'R') AND pur_type <> 'A' "
    "AND vno NOT IN (SELECT vno FROM vouchar WHERE from_other = 'P') "
    "AND purchase.ledcode IN (SELECT ledcode FROM led_dbf) "
    // An untaxed charge paid in cash beside a bill moves the till, to the paisa, on the side of its sign: of
    // a live purchase not booked through its voucher, or of a live sale that owes anything.
    // A charge whose account is gone is the till's on that account's side, so that one paid beside nets to
    // nothing there.
    "UNION ALL SELECT a.cash_ac, IF(" +
    charge_in_till(false) + " = -1, ROUND(c.amount, 2), 0), IF(" + charge_in_till(false) +
    " = 1, ROUND(c.amount, 2), 0) FROM oth_info c JOIN purchase p ON p.pno = c.src_rec_no, "
    "ac_dbf a WHERE c.src_type = 'P' AND p.inv_stat <> 'X' AND NOT EXISTS (SELECT 1 FROM vouchar v "
    "WHERE v.vno = p.vno AND v.from_other = 'P') "
    "UNION ALL SELECT a.cash_ac, IF(" +
    charge_in_till(true) + " = 1, ROUND(c.amount, 2), 0), IF(" + charge_in_till(true) +
    " = -1, ROUND(c.amount, 2), 0) FROM oth_info c JOIN c_order o ON o.order_no = c.src_rec_no, "
    "ac_dbf a WHERE c.src_type = 'S' AND o.bil_status <> 'X' AND o.sale_type NOT IN ('I', 'P') "
    // Stock issues and replacements owe nothing and pay nothing, and cash lent to no party is lent to no one.
    // A bill to a cash account is that account's whole, cash column and all, unless it was all paid in cash
    // and the company keeps such bills out of their party's account. A bill of no party is the till's whole,
    // whatever its cash column says, less its cards (below).
    "UNION ALL SELECT o.ledcode, IF(o.sale_type <> 'C' AND a.org_group = '14' AND (o.total <> o.cash OR "
    "(SELECT cash_sale_in_ledger FROM ask_field LIMIT 1) <=> 'Y'), o.total, o.total - o.cash), 0 "
    "FROM c_order o LEFT JOIN led_dbf a USING (ledcode) WHERE o.bil_status <> 'X' AND o.sale_type NOT IN ('I', 'P') "
    "AND NOT (o.sale_type = 'C' AND " +
    std::string(of_no_party) +
    ") "
    "UNION ALL SELECT c.cash_ac, IF(o.sale_type <> 'C' AND a.org_group = '14' AND (o.total <> o.cash OR "
    "(SELECT cash_sale_in_ledger FROM ask_field LIMIT 1) <=> 'Y'), 0, IF(" +
    std::string(of_no_party) +
    ", o.total, o.cash)), 0 "
    "FROM c_order o LEFT JOIN led_dbf a USING (ledcode), ac_dbf c WHERE o.bil_status <> 'X' AND o.sale_type NOT IN ('I', 'P') "
    "AND NOT (o.sale_type = 'C' AND " +
    std::string(of_no_party) +
    ") "
    // The till paid out the cash lent to a party, all of the bill but its TCS.
    "UNION ALL SELECT cash_ac, 0, total - tcs_amt FROM c_order, ac_dbf WHERE bil_status <> 'X' "
    "AND sale_type = 'C' AND ledcode > 0 AND ledcode IN (SELECT ledcode FROM led_dbf) "
    // A payment of the year before that the carry brought over (linked to its original) is in the openings;
    // one that another program dated before the year posts, as a bill does.
    // A side that names no account is the till's.
    "UNION ALL SELECT " +
    account_or_till("paid_to") + ", amount, 0 FROM draft d WHERE dd_status <> 'X' AND " +
    std::string(draft_of_the_year) +
    // A payment's payer bears its commission even when the payment is cancelled.
    " UNION ALL SELECT " + account_or_till("paid_by") +
    ", 0, IF(dd_status <> 'X', amount, 0) + IF(dd_nature = 'O', commission, 0) FROM "
    "draft d WHERE " +
    draft_of_the_year +
    " UNION ALL SELECT bnk_com_ac, commission, 0 FROM draft d, ac_dbf WHERE dd_nature = 'O' AND " +
    draft_of_the_year +
    " "
    // A voucher line posts on the side that it names, and an item's line names no account. A line that
    // names no account is the till's.
    "UNION ALL SELECT IF(EXISTS (SELECT 1 FROM led_dbf a WHERE a.ledcode = v.ledcode), v.ledcode, "
    "(SELECT cash_ac FROM ac_dbf LIMIT 1)), IF(cr_dr = 'D', amount, 0), IF(cr_dr = 'C', amount, 0) FROM vouchar v "
    "WHERE cr_dr IN ('D', 'C') AND transact NOT IN ('I', 'E') "
    // Card takings go to the bank that a card account names, or else to the account itself; to the till where
    // no account has the card's code.
    "UNION ALL SELECT IF(a.ledcode IS NULL, (SELECT cash_ac FROM ac_dbf LIMIT 1), IF(a.balmthd = 'S' AND "
    "a.org_group IN ('11', '12') AND CAST(a.address1 AS SIGNED) IN (SELECT ledcode FROM led_dbf), "
    "CAST(a.address1 AS SIGNED), m.ledcode)), "
    "m.amount, 0 FROM pymt_mode m LEFT JOIN led_dbf a USING (ledcode) "
    // Stock issues and replacements take no cards, nor does cash lent to no party.
    "JOIN c_order o USING (order_no) WHERE o.bil_status <> 'X' AND o.sale_type NOT IN ('I', 'P') "
    "AND NOT (o.sale_type = 'C' AND " +
    std::string(of_no_party) +
    ") "
    // The party is credited; a bill of no party was the till's whole, whose debit its cards take off.
    "UNION ALL SELECT IF(NOT " +
    std::string(of_no_party) + ", o.ledcode, c.cash_ac), IF(NOT " + std::string(of_no_party) +
    ", 0, -m.amount), "
    "IF(NOT " +
    std::string(of_no_party) +
    ", m.amount, 0) FROM pymt_mode m JOIN c_order o USING (order_no), ac_dbf c "
    "WHERE o.bil_status <> 'X' AND o.sale_type NOT IN ('I', 'P') "
    "AND NOT (o.sale_type = 'C' AND " +
    std::string(of_no_party) +
    ") "
    // A billed job card is owed from its delivery at its lines less their discounts, rounded when the card
    // says so, by the party after the blank of its customer's name, or paid into the till by a walk-in
    // customer.
    // A card whose name names no account is the till's, as a bill of no party is.
    "UNION ALL SELECT IF(j.cname <> '' AND LEFT(j.cname, 1) <> ' ' OR NOT EXISTS (SELECT 1 FROM led_dbf g "
    "WHERE g.ledcode = CAST(SUBSTRING(j.cname, 2, 6) AS SIGNED)), a.cash_ac, "
    "CAST(SUBSTRING(j.cname, 2, 6) AS SIGNED)), IF(j.rounded = 'Y', ROUND(t.worth), t.worth), 0 "
    "FROM jcard j JOIN (SELECT jcid, SUM(amt - ROUND(amt * discount / 100, 2)) AS worth FROM jcard_det "
    "GROUP BY jcid) t USING (jcid), ac_dbf a WHERE j.lab_blno <> '' AND j.del_date IS NOT NULL";

Stock received(const BatchRow& row) {
    const Decimal box = or_one(row.boxsize);
    const Decimal whole = row.quantity + (row.deal.isEmpty() ? row.free : 0) - row.short_qnt;
    const Decimal loose = row.brings_loose ? row.l_qnt : Decimal{};
    return {whole + loose / box, whole * box + loose, {}};
}

/// A draw on a batch takes loose units by the batch's box; one on no batch moves the item by the line's.
Stock drawn(const DrawnRow& row) {
    const Decimal box = or_one(row.boxsize);
    const Decimal counted_by = row.p_rec_no > 0 ? or_one(row.batch_box) : box;
    const Decimal packs = row.loose ? (row.quantity / box).round(3) : row.quantity;
    const Decimal units = row.loose ? (row.quantity * counted_by / box).round(4) : row.quantity * counted_by;
    return {packs, units, CaseSize::from_text(row.casesize).cases_of(packs)};
}

void post_return(std::map<int, Turnover>& accounts, const ReturnRow& row) {
    const bool credited = row.credit_nt == 1;
    const auto is = [&](std::string_view kinds) { return kinds.find(row.salepur) != kinds.npos; };
    const auto post = [&](int account, bool debit, Decimal amount) {
        (debit ? accounts[account].debit : accounts[account].credit) += amount;
    };
    if (is("LX")) {
        // A note raised against a code that no account has is raised against the till (read so).
        const bool party_debited = credited == is("L");
        const Decimal amount = row.has_lines ? Decimal() : row.amount;
        post(row.ledcode, party_debited, amount + row.add_less + row.tcs_amt);
        post(row.against, !party_debited, amount);
        post(row.add_less_account, party_debited == (row.add_less < 0), row.add_less.abs());
        post(row.tcs_account, !party_debited, row.tcs_amt);
    } else if (is("J") ? !row.with_bill
                       : is("K") || (is("PM") && credited) || (is("SC") && credited && row.eff_ac)) {
        // A return of goods posts nothing to the account that it names as raised against.
        post(row.ledcode, is("KPM"), row.amount);
    }
}

void post_note_line(std::map<int, Turnover>& accounts, const NoteLineRow& row) {
    const bool party_debited = (row.credit_nt == 1) == (row.salepur == 'L');
    const auto post = [&](int account, bool debit, Decimal amount) {
        if (account != 0)
            (debit ? accounts[account].debit : accounts[account].credit) += amount;
    };
    post(row.ledcode, party_debited, row.value + row.sgst + row.cgst + row.igst);
    post(row.against, !party_debited, row.value);
    post(row.sgst_account, !party_debited, row.sgst);
    post(row.cgst_account, !party_debited, row.cgst);
    post(row.igst_account, !party_debited, row.igst);
}

/// Compares stored rows with what they should hold. The stored columns round at their last place.
void compare_stock(db::Connection& db, const std::string& what, const std::string& query,
                   const std::map<int, Stock>& wanted, std::vector<std::string>& faults) {
    const auto text = [](const auto& stock) {
        return stock.packs.std_text() + " packs, " + stock.units.std_text() + " units, " +
               stock.cases.round(3).std_text() + " cases";
    };
    db.each<StoredStock>(query, {}, [&](const StoredStock& row) {
        const auto found = wanted.find(row.code);
        const Stock due = found == wanted.end() ? Stock{} : found->second;
        if ((row.packs - due.packs).abs() > 0.002_d || row.units != due.units ||
            (row.cases - due.cases).abs() > 0.005_d)
            faults.push_back(what + ' ' + std::to_string(row.code) + " holds " + text(row) + ", not " +
                             text(due));
    });
}

} // namespace

Stock& Stock::operator+=(const Stock& other) {
    packs += other.packs;
    units += other.units;
    cases += other.cases;
    return *this;
}

/// A share of a draw of a sale line that a customer's line without a batch of its own brought back.
struct BroughtBack {
    int p_rec_no = 0, item_code = 0, boxsize = 0, batch_box = 0;
    QString casesize;
    bool loose = false;
    Decimal returned, share, all;
};
DB_ROW(BroughtBack, p_rec_no, item_code, boxsize, batch_box, casesize, loose, returned, share, all)

/// The draws of sale lines that live returns of the year's customers brought goods back into on lines that
/// keep no batch of their own: broken goods, lines of another year's sale or of another item, and lines that
/// move no stock bring none. A draw that found no batch takes its share back beside it.
const std::string brought_back =
    "SELECT d.p_rec_no, l.item_code, IF(l.boxsize = 0, 1, l.boxsize) AS boxsize, COALESCE(b.boxsize, 0) AS "
    "batch_box, "
    "l.casesize, r.retail = 'Y' AS loose, l.quantity * " +
    units_per_returned("r", "l") +
    " + free_packs(l.free, l.deal) + IF(r.retail = 'Y', l.case_qnt * IF(l.boxsize = 0, 1, l.boxsize), 0) AS "
    "returned, d.quantity AS share, (SELECT SUM(a.quantity) FROM c_order3 a WHERE a.rec_type = 'S' AND "
    "a.s_rec_no = l.sp_rec_no) AS `all` FROM return2 l JOIN return1 r ON r.return_no = l.return_no JOIN "
    "c_order3 d ON d.rec_type = 'S' AND d.s_rec_no = l.sp_rec_no LEFT JOIN purch1 b ON b.p_rec_no = d.p_rec_no "
    "WHERE r.salepur = 'S' AND l.p_rec_no = 0 AND l.sp_rec_no > 0 AND l.salepur <> 'B' AND l.ccode IN (0, "
    "(SELECT ccode FROM compinfo LIMIT 1)) AND EXISTS (SELECT 1 FROM c_order1 s WHERE s.s_rec_no = "
    "l.sp_rec_no AND s.item_code = l.item_code) AND r.status <> 'X' AND r.date BETWEEN (SELECT finyr FROM "
    "compinfo LIMIT 1) AND (SELECT finyr1 FROM compinfo LIMIT 1) AND NOT " +
    moves_no_stock("r", "l");

StockFigures stock_from_documents(db::Connection& db, StockRules rules) {
    const bool estimates_count =
        db.exists("SELECT 1 FROM ac_dbf WHERE adj_est_sl_pur = 'Y' OR stk_ded_mth = -1");
    StockFigures figures;
    std::map<int, Stock> taken;
    std::map<int, Decimal> moved_in; ///< What transfers drew on batches, by the batch that each made.
    db.each<DrawnRow>(all_draws, {}, [&](const DrawnRow& row) {
        // Only a sale is counted without a batch, and only where estimates count: a return or breakage that
        // found no batch took nothing out.
        if (row.p_rec_no > 0)
            taken[row.p_rec_no] += drawn(row);
        else if (estimates_count && row.sold)
            figures.side_a[row.item_code] += -drawn(row);
        if (row.p_rec_no > 0 && row.arrival > 0 && row.arrival != row.p_rec_no)
            moved_in[row.arrival] += row.quantity;
    });
    if (rules.unbatched_returns)
        db.each<BroughtBack>(brought_back, {}, [&](const BroughtBack& back) {
            if (back.all <= 0)
                return;
            const Stock share = drawn({.p_rec_no = back.p_rec_no,
                                       .item_code = back.item_code,
                                       .boxsize = back.boxsize,
                                       .batch_box = back.batch_box,
                                       .quantity = -(back.returned * back.share / back.all).round(3),
                                       .casesize = back.casesize,
                                       .loose = back.loose});
            if (back.p_rec_no > 0)
                taken[back.p_rec_no] += share;
            else if (estimates_count)
                figures.side_a[back.item_code] += -share;
        });
    db.each<BatchRow>(
        "SELECT p_rec_no, p.item_code, p.boxsize, p.quantity, p.free, p.short_qnt, p.l_qnt, "
        "p.casesize, p.deal, p.not_ef_stk, b.pno IS NOT NULL AS billed, "
        "COALESCE(b.not_ef_stk <> 'Y', 0) AS billed_stock, "
        "p.rec_type = 'G' AND NOT EXISTS (SELECT 1 FROM return2 l JOIN return1 r "
        "USING (return_no) WHERE l.p_rec_no = p.p_rec_no AND r.status <> 'X' AND r.date >= (SELECT finyr FROM "
        "compinfo LIMIT 1) AND NOT (r.salepur = 'J' AND "
        "EXISTS (SELECT 1 FROM c_order s WHERE s.order_no = r.order_no AND (s.sale_type = 'C' OR "
        "r.with_bill = 'Y' AND s.bil_status = 'X')))) OR " +
            made_of_goods_kept_on_a_cancelled_document("p") +
            " AS given_up, p.rec_type = 'T' AS transferred, "
            "p.rec_type NOT IN ('O', 'T', 'G') AND EXISTS (SELECT 1 FROM purchase h WHERE h.pno = p.pno "
            "AND h.inv_stat = 'X') AS cancelled, "
            // Goods taken back bring loose units only on a retail return, or inside or beside a retail bill.
            "p.rec_type <> 'G' OR EXISTS (SELECT 1 FROM return2 l JOIN return1 r USING (return_no) "
            "WHERE l.p_rec_no = p.p_rec_no AND (r.retail = 'Y' OR r.salepur = 'J' AND EXISTS (SELECT 1 FROM c_order s "
            "WHERE s.order_no = r.order_no AND s.sale_type = 'R'))) AS brings_loose "
            "FROM purch1 p LEFT JOIN bpurch1 b USING (p_rec_no)",
        {}, [&](const BatchRow& row) {
            // Goods taken back are in stock only while a live return of the year names them (those of a
            // return dated before the year came back in the year before, and stand in its carried stock):
            // those of a cancelled return never came back, nor those of a return on or beside a bill that
            // lent cash and took no goods out, nor those kept on a cancelled bill, nor the parts that such
            // goods were taken apart into. A line that moves no stock brings none, and counts on neither
            // side, as the stock correction has it. A batch that a transfer made holds what the transfer drew
            // on batches, whatever its quantity says. A cancelled purchase brought nothing, whether or not
            // its lines are marked so.
            Stock left =
                row.given_up || row.not_ef_stk || row.transferred || row.cancelled ? Stock{} : received(row);
            if (row.transferred) {
                const Decimal packs = moved_in[row.p_rec_no];
                left += Stock{packs, packs * or_one(row.boxsize), {}};
            }
            left += -taken[row.p_rec_no];
            figures.batches[row.p_rec_no] = {left.packs, left.units, {}};
            left.cases = CaseSize::from_text(row.casesize).cases_of(left.packs);
            if (!row.not_ef_stk)
                figures.side_a[row.item_code] += left;
            if (row.billed && row.billed_stock)
                figures.side_b[row.item_code] += left;
        });
    return figures;
}

std::map<int, Turnover> turnover_from_documents(db::Connection& db) {
    std::map<int, Turnover> accounts;
    db.each<Moved>(plain_postings, {}, [&](const Moved& row) {
        accounts[row.account].debit += row.debit;
        accounts[row.account].credit += row.credit;
    });
    db.each<ReturnRow>(
        "SELECT salepur, credit_nt, IF(salepur IN ('S', 'C', 'J') AND (ledcode IN (0, -1, -2) OR ledcode NOT IN "
        "(SELECT ledcode FROM led_dbf)), cash_ac, ledcode) AS "
        "ledcode, IF(salepur IN ('L', 'X') AND against NOT IN (SELECT ledcode FROM led_dbf), cash_ac, against) AS "
        "against, with_bill, eff_ac = 'Y' AS eff_ac, amount, add_less, tcs_amt, ret_ad_ls AS "
        "add_less_account, "
        "COALESCE((SELECT IF(r.salepur = 'L', tcs_out_ac, tcs_in_sale_ac) FROM oth_setting LIMIT 1), 0) "
        "AS tcs_account, EXISTS (SELECT 1 FROM return2 l WHERE l.return_no = r.return_no) AS has_lines "
        "FROM return1 r JOIN ac_dbf WHERE r.status <> 'X' AND " +
            std::string(of_a_party_that_takes_it) + " AND " + return_of_the_year,
        {}, [&](const ReturnRow& row) { post_return(accounts, row); });
    // The first slab of a line's GST rate (input accounts for a company's note, output ones for ours), each
    // tax to its own; or of its VAT rate within the state, else the VAT account, with the tax on goods sent
    // out of the state on the CST account.
    const auto slab = [](const std::string& account) {
        return "(SELECT " + account +
               " FROM tax_slab s WHERE s.is_gst = 'Y' AND s.tax_per = l.gst ORDER BY s.taxid "
               "LIMIT 1)";
    };
    const auto gst = [&](const std::string& tax) {
        return slab("IF(r.salepur = 'L', s.i_" + tax + ", s.o_" + tax + ")");
    };
    db.each<NoteLineRow>(
        "SELECT r.salepur, r.credit_nt, r.ledcode, IF(r.against NOT IN (SELECT ledcode FROM led_dbf), a.cash_ac, "
        "r.against) AS against, CAST(l.prd_amt AS DECIMAL(18, 2)) AS value, "
        "l.vat_amt AS sgst, CAST(l.cst_amt AS DECIMAL(18, 2)) AS cgst, l.igst_amt AS igst, "
        "COALESCE(CASE WHEN r.is_gst <> 'Y' THEN COALESCE(NULLIF((SELECT s.tax_ac FROM tax_slab s "
        "WHERE s.is_gst <> 'Y' AND s.tax_per = l.ic AND s.out_state <> 'Y' ORDER BY s.taxid LIMIT 1), 0), "
        "a.vat_ac) ELSE " +
            gst("sgst") +
            " END, 0) AS sgst_account, "
            "COALESCE(IF(r.is_gst = 'Y', " +
            gst("cgst") +
            ", a.cst_ac), 0) AS cgst_account, "
            "COALESCE(IF(r.is_gst = 'Y', " +
            gst("igst") +
            ", a.cst_ac), 0) AS igst_account "
            "FROM return2 l JOIN return1 r ON r.return_no = l.return_no JOIN ac_dbf a "
            "WHERE r.salepur IN ('L', 'X') AND r.status <> 'X' AND " +
            std::string(of_a_party_that_takes_it) + " AND " + return_of_the_year,
        {}, [&](const NoteLineRow& row) { post_note_line(accounts, row); });
    // A reverse-charge entry with a day posts each tax of a line that is payable to the credit of its output
    // account and the whole to the debit of the account of tax on reverse charge, and of one that is claimed
    // to the debit of its input account and the credit of that account.
    const auto line_slab = [](const std::string& account) {
        return "COALESCE((SELECT s." + account +
               " FROM tax_slab s WHERE s.is_gst = 'Y' AND s.tax_per = l.gst ORDER BY s.taxid LIMIT 1), 0)";
    };
    std::string reverse_charges;
    for (const auto& [flag, prefix, debited] :
         {std::tuple{"yes_rcm", "o_", false}, {"input_claim", "i_", true}})
        for (const std::string tax : {"sgst", "cgst", "igst"}) {
            const std::string amount = "l." + tax + "_amt";
            reverse_charges +=
                std::string(reverse_charges.empty() ? "" : " UNION ALL ") + "SELECT " +
                line_slab(prefix + tax) + " AS account, " + (debited ? amount : "0") + " AS debit, " +
                (debited ? "0" : amount) +
                " AS credit FROM rev_charge e JOIN rev_charge1 l USING (idrc) WHERE e.bdate <> '' "
                "AND l." +
                flag +
                " = 'Y' UNION ALL SELECT COALESCE((SELECT tax_on_rev_charg_ac FROM "
                "oth_setting LIMIT 1), 0), " +
                (debited ? "0" : amount) + ", " + (debited ? amount : "0") +
                " FROM rev_charge e JOIN rev_charge1 l USING (idrc) WHERE e.bdate <> '' AND l." + flag +
                " = 'Y'";
        }
    db.each<Moved>(reverse_charges, {}, [&](const Moved& row) {
        accounts[row.account].debit += row.debit;
        accounts[row.account].credit += row.credit;
    });
    return accounts;
}

std::vector<std::string> stock_faults(db::Connection& db, StockRules rules) {
    const StockFigures due = stock_from_documents(db, rules);
    const std::string batches = "SELECT p_rec_no AS code, stock AS packs, stock1 AS units FROM ";
    std::vector<std::string> faults;
    compare_stock(db, "batch", batches + "purch1", due.batches, faults);
    compare_stock(db, "side B batch", batches + "bpurch1", due.batches, faults);
    compare_stock(
        db, "item",
        "SELECT item_code AS code, stock_qnt AS packs, stock1_qnt AS units, case_stk AS cases FROM product1",
        due.side_a, faults);
    compare_stock(db, "side B item",
                  "SELECT item_code AS code, bstock_qnt AS packs, bstock1_qn AS units, bcase_stk AS cases "
                  "FROM product1",
                  due.side_b, faults);
    for (const int draw : db.all<int>("SELECT auto_id FROM c_order3 d LEFT JOIN purch1 p USING (p_rec_no) "
                                      "WHERE d.p_rec_no > 0 AND p.pno IS NULL"))
        faults.push_back("draw " + std::to_string(draw) + " names a batch that is gone");
    return faults;
}

struct LabelFigure {
    QString label;
    Decimal quantity;
    int loose = 0;
};
DB_ROW(LabelFigure, label, quantity, loose)

/// An item, batch number and MRP, as the stock by batch number groups them, of the table `t`.
std::string label_of(const std::string& t) {
    return "CONCAT_WS('|', " + t + ".item_code, UPPER(TRIM(TRAILING ' ' FROM " + t + ".batch)), ROUND(" + t +
           ".mrp, 2))";
}

std::vector<std::string> batch_stock_faults(db::Connection& db) {
    std::map<QString, Decimal> table, due;
    std::map<QString, Decimal> slack;
    db.each<LabelFigure>("SELECT " + label_of("t") +
                             " AS label, t.rcvd_qnt - t.sale_qnt AS quantity, 1 AS "
                             "loose FROM batch_stock t",
                         {}, [&](const LabelFigure& row) {
                             table[row.label] += row.quantity;
                             slack[row.label] += Decimal("0.011");
                         });
    const auto add = [&](const std::string& query) {
        db.each<LabelFigure>(query, {}, [&](const LabelFigure& row) {
            due[row.label] += row.quantity;
            // A loose draw takes its packs at three places, where the table sums its lines before rounding.
            slack[row.label] += Decimal("0.0005") * row.loose;
        });
    };
    add("SELECT " + label_of("b") + " AS label, b.stock AS quantity, 0 AS loose FROM purch1 b");
    // What a line sent out without finding a batch, and what went out of each batch, by the line's kind.
    // A stock correction's line of no bill takes its goods out as a sale does, in packs.
    const std::string sold =
        "FROM c_order3 d JOIN c_order1 l ON d.rec_type = 'S' AND l.s_rec_no = d.s_rec_no "
        "LEFT JOIN c_order o ON o.order_no = l.order_no ";
    const std::string sent =
        "FROM c_order3 d JOIN return2 l ON d.rec_type = 'R' AND l.rt_rec_no = d.s_rec_no "
        "JOIN return1 r ON r.return_no = l.return_no ";
    const std::string sold_loose = "COALESCE(o.sale_type IN ('R', 'J'), FALSE)";
    const std::string sent_loose = "r.retail = 'Y'";
    // The table leaves sales of type 'O' out: what such a line drew stands in its batches' numbers still,
    // and what it found no batch for in none.
    const std::string left_out = "COALESCE(o.sale_type = 'O', FALSE)";
    for (const auto& [from, loose, counted] :
         {std::tuple{sold, sold_loose,
                     "NOT " + left_out + " AND " + is_on_a_bill_or_corrects_stock("o", "l")},
          {sent, sent_loose, std::string("TRUE")}}) {
        const std::string packs = "d.quantity / IF(" + loose + ", IF(l.boxsize = 0, 1, l.boxsize), 1)";
        add("SELECT " + label_of("l") + " AS label, -" + packs + " AS quantity, " + loose + " AS loose " +
            from + "WHERE d.p_rec_no = 0 AND " + counted);
        add("SELECT " + label_of("b") + " AS label, IF(" + counted + ", 0, " + packs + ") AS quantity, " +
            loose + " AS loose " + from + "JOIN purch1 b ON b.p_rec_no = d.p_rec_no WHERE " + loose +
            " OR NOT " + counted);
    }
    // What a customer brought back, on a line without a batch of its own, of a part of its sale that found
    // no batch: that part's share of the goods, beside it under the sale line's label.
    add("SELECT " + label_of("s") + " AS label, ROUND((l.quantity * " + units_per_returned("r", "l") +
        " + free_packs(l.free, l.deal) + IF(r.retail = 'Y', l.case_qnt * IF(l.boxsize = 0, 1, l.boxsize), 0)) * "
        "d.quantity / (SELECT SUM(a.quantity) FROM c_order3 a WHERE a.rec_type = 'S' AND a.s_rec_no = "
        "s.s_rec_no), 3) / IF(r.retail = 'Y', IF(l.boxsize = 0, 1, l.boxsize), 1) AS quantity, r.retail = 'Y' "
        "AS loose FROM return2 l JOIN return1 r ON r.return_no = l.return_no JOIN c_order1 s ON s.s_rec_no = "
        "l.sp_rec_no AND s.item_code = l.item_code JOIN c_order o ON o.order_no = s.order_no JOIN c_order3 d ON "
        "d.rec_type = 'S' AND d.s_rec_no = s.s_rec_no AND d.p_rec_no = 0 WHERE r.salepur = 'S' AND l.p_rec_no = "
        "0 AND l.salepur <> 'B' AND r.status <> 'X' AND NOT " +
        moves_no_stock("r", "l") +
        " AND l.ccode IN (0, (SELECT ccode FROM compinfo LIMIT 1)) AND r.date BETWEEN (SELECT finyr FROM "
        "compinfo LIMIT 1) AND (SELECT finyr1 FROM compinfo LIMIT 1) AND s.not_ef_stk <> 'Y' AND o.sale_type NOT "
        "IN ('C', 'O')");
    std::vector<std::string> faults;
    std::set<QString> labels;
    for (const auto* figures : {&table, &due})
        for (const QString& label : *figures | std::views::keys)
            labels.insert(label);
    for (const QString& label : labels)
        if ((table[label] - due[label]).abs() > slack[label])
            faults.push_back("batch number " + label.toStdString() + " stands at " + table[label].std_text() +
                             " by batch number, its batches at " + due[label].std_text());
    return faults;
}

std::vector<std::string> serial_faults(db::Connection& db) {
    std::vector<std::string> faults;
    // A marker names its line by its first eight characters: '*$' and the line's key, on a line of its kind:
    // a sale line, a return line or a godown move, each of which takes the serial it names. A move takes it
    // wherever its pack goes, into the batch the move made or, where that batch counts nothing, nowhere.
    struct MarkedLines {
        char kind;
        const char* table;
        const char* key;
    };
    constexpr MarkedLines marked[] = {
        {'S', "c_order1", "s_rec_no"}, {'R', "return2", "rt_rec_no"}, {'T', "gud_tran", "t_rec_no"}};
    std::string takers = "SELECT k.data_code AS serial FROM oth_info k JOIN c_order1 l ON l.s_rec_no = "
                         "k.src_rec_no WHERE k.ent_type = 'SLSR'";
    std::string lines_gone;
    for (const MarkedLines& lines : marked) {
        const std::string names = std::string("LEFT(m.serial_no, 8) = CONCAT('*$', l.") + lines.key +
                                  ") WHERE m.ent_type = '" + lines.kind + "'";
        takers +=
            std::string(" UNION ALL SELECT m.p_rec_no FROM purch2 m JOIN ") + lines.table + " l ON " + names;
        lines_gone += std::string(lines_gone.empty() ? "" : " UNION ALL ") +
                      "SELECT m.pp_rec_no FROM purch2 m WHERE m.ent_type = '" + lines.kind +
                      "' AND m.serial_no LIKE '*$%' AND NOT EXISTS (SELECT 1 FROM " + lines.table +
                      " l WHERE LEFT(m.serial_no, 8) = CONCAT('*$', l." + lines.key + "))";
    }
    db.each<SerialRow>("SELECT s.pp_rec_no, s.stock = 'N' AS sold, COUNT(t.serial) AS takers FROM purch2 s "
                       "LEFT JOIN (" +
                           takers + ") t ON t.serial = s.pp_rec_no WHERE s.ent_type = 'P' GROUP BY 1, 2",
                       {}, [&](const SerialRow& row) {
                           if (row.sold != (row.takers > 0) || row.takers > 1)
                               faults.push_back("serial " + std::to_string(row.pp_rec_no) + " is " +
                                                (row.sold ? "sold" : "in stock") + " with " +
                                                std::to_string(row.takers) + " lines that took it");
                       });
    for (const int marker : db.all<int>(lines_gone + " ORDER BY 1"))
        faults.push_back("marker " + std::to_string(marker) + " is left of a line that is gone");
    for (const int link :
         db.all<int>("SELECT k.auto_id FROM oth_info k LEFT JOIN c_order1 l ON "
                     "l.s_rec_no = k.src_rec_no WHERE k.ent_type = 'SLSR' AND l.s_rec_no IS NULL"))
        faults.push_back("serial link " + std::to_string(link) + " is left of a line that is gone");
    return faults;
}

std::vector<std::string> ledger_faults(db::Connection& db) {
    std::map<int, Turnover> accounts = turnover_from_documents(db);
    std::vector<std::string> faults;
    db.each<Moved>(
        "SELECT ledcode AS account, cldr AS debit, clcr AS credit FROM led_dbf", {}, [&](const Moved& row) {
            const Turnover& due = accounts[row.account];
            if (row.debit != due.debit || row.credit != due.credit)
                faults.push_back("account " + std::to_string(row.account) + " holds Dr " +
                                 row.debit.std_text() + " Cr " + row.credit.std_text() + ", not Dr " +
                                 due.debit.std_text() + " Cr " + due.credit.std_text());
        });
    return faults;
}

std::vector<std::string> settlement_faults(db::Connection& db) {
    struct Figure {
        const char* table;
        const char* key;
        const char* column;
        std::string splits; ///< Of each key, one amount a row
    };
    const std::string credit_notes = "(SELECT return_no FROM return1 WHERE credit_nt = 1)";
    // A debit note's split beside an item on its own side takes nothing from it; a purchase's pays nothing
    // of the purchase either.
    const std::string takes = " AND " + posting::takes_from_item("rct_det");
    const std::string takes_s = " AND " + posting::takes_from_item("s");
    const Figure figures[] = {
        {"led_dbf", "ledcode", "ob_paid",
         "SELECT sorc_rec AS owner, amount FROM rct_det WHERE sorc_type = 'L'" + takes +
             " UNION ALL SELECT o.ledcode, s.amount FROM rct_det s JOIN op_date o ON o.o_rec_no = s.sorc_rec "
             "WHERE s.sorc_type = 'O'" +
             takes_s},
        {"draft", "d_rec_no", "adj_amt",
         "SELECT v_rec_no AS owner, amount FROM rct_det WHERE vrec_type = 'D'"
         " AND v_rec_no NOT IN (SELECT d_rec_no FROM draft WHERE dd_status = 'X')"},
        // What is set against a cancelled note or return, or a return that reaches no account, takes nothing
        // from it until it is live again or reaches the account.
        {"return1", "return_no", "adj_amt",
         "SELECT sorc_rec AS owner, amount FROM rct_det WHERE sorc_type = 'R'" + takes +
             " AND sorc_rec NOT IN (SELECT return_no FROM return1 WHERE status = 'X')"
             " AND sorc_rec NOT IN (SELECT off_books.return_no FROM return1 off_books WHERE " +
             posting::returns_off_the_books("off_books") +
             ") UNION ALL SELECT v_rec_no, amount FROM rct_det WHERE vrec_type = 'R' AND v_rec_no IN " +
             credit_notes + " AND v_rec_no NOT IN (SELECT return_no FROM return1 WHERE status = 'X')"},
        // So too against a cancelled purchase or bill.
        {"purchase", "pno", "paid_amt",
         "SELECT sorc_rec AS owner, amount FROM rct_det WHERE sorc_type = 'P'" + takes +
             " AND sorc_rec NOT IN (SELECT pno FROM purchase WHERE inv_stat = 'X')"
             " UNION ALL SELECT v_rec_no, amount FROM rct_det WHERE vrec_type = 'P'" +
             takes},
        {"c_order", "order_no", "paid_amt",
         "SELECT sorc_rec AS owner, amount FROM rct_det WHERE sorc_type = 'S'" + takes +
             " AND sorc_rec NOT IN (SELECT order_no FROM c_order WHERE bil_status = 'X')"},
    };
    std::vector<std::string> faults;
    for (const Figure& figure : figures) {
        const std::string key = figure.key;
        const std::string query = std::string("SELECT CONCAT_WS(' ', t.") + key + ", t." + figure.column +
                                  ", COALESCE(s.settled, 0)) FROM " + figure.table +
                                  " t LEFT JOIN (SELECT owner, SUM(amount) AS settled FROM (" +
                                  figure.splits + ") parts GROUP BY owner) s ON s.owner = t." + key +
                                  " WHERE t." + figure.column + " <> COALESCE(s.settled, 0)";
        for (const QString& row : db.all<QString>(query)) {
            const QStringList cells = row.split(' ');
            faults.push_back(std::string(figure.table) + ' ' + cells[0].toStdString() + " holds " +
                             figure.column + ' ' + cells[1].toStdString() + ", not " +
                             cells[2].toStdString());
        }
    }
    const auto twins = db.all<int>("SELECT b.order_no FROM bsales b JOIN c_order o USING (order_no) "
                                   "WHERE b.paid_amt <> o.paid_amt ORDER BY 1");
    for (const int sale : twins)
        faults.push_back("side B sale " + std::to_string(sale) + " is paid otherwise than its sale");
    // The server's triggers tell by a function of their own which splits took from their items; it must
    // agree with the rule that the readers keep inline. The triggers ask it of a document being deleted, so
    // it leaves to the readers whether the settling document is still stored.
    for (const int split :
         db.all<int>("SELECT rct_rec_no FROM rct_det WHERE NOT ((" + posting::takes_from_item("rct_det") +
                     ") <=> (split_takes_from_item(vrec_type, v_rec_no, sorc_type, sorc_rec) AND " +
                     posting::settler_stands("rct_det") + ")) ORDER BY 1"))
        faults.push_back("split " + std::to_string(split) +
                         " takes otherwise on the server than in the books");
    return faults;
}

Figures stored_figures(db::Connection& db) {
    struct Source {
        const char* table;
        const char* key;
        std::vector<const char*> columns;
    };
    // A rebuild may write a line's draws afresh under new keys, so they are known by line and batch.
    const Source sources[] = {
        {"purch1", "p_rec_no", {"stock", "stock1"}},
        {"bpurch1", "p_rec_no", {"stock", "stock1"}},
        {"product1",
         "item_code",
         {"stock_qnt", "stock1_qnt", "case_stk", "bstock_qnt", "bstock1_qn", "bcase_stk", "brk_stock"}},
        {"(SELECT CONCAT_WS(' ', rec_type, s_rec_no, p_rec_no) AS drawn, SUM(quantity) AS quantity "
         "FROM c_order3 GROUP BY 1) d",
         "drawn",
         {"quantity"}},
        {"purch2", "pp_rec_no", {"stock"}},
        {"c_order1", "s_rec_no", {"batch"}},
        {"led_dbf", "ledcode", {"cldr", "clcr", "ob_paid"}},
        {"rct_det", "rct_rec_no", {"amount"}},
        {"draft", "d_rec_no", {"adj_amt"}},
        {"return1", "return_no", {"adj_amt"}},
        {"purchase", "pno", {"paid_amt"}},
        {"bpurchase", "pno", {"paid_amt"}},
        {"c_order", "order_no", {"paid_amt"}},
        {"bsales", "order_no", {"paid_amt"}},
    };
    Figures figures;
    for (const Source& source : sources) {
        const std::string table = source.table;
        const std::string name = table.starts_with('(') ? "c_order3" : table;
        for (const char* column : source.columns)
            db.each<Figure>(std::string("SELECT CAST(") + source.key + " AS CHAR) AS `key`, CAST(" + column +
                                " AS CHAR) AS value FROM " + table,
                            {}, [&](const Figure& figure) {
                                figures[name + ' ' + figure.key.toStdString() + ' ' + column] =
                                    figure.value.toStdString();
                            });
    }
    return figures;
}

std::vector<std::string> changed_figures(const Figures& before, const Figures& after) {
    std::vector<std::string> changes;
    const auto value_in = [](const Figures& figures, const std::string& name) {
        const auto found = figures.find(name);
        return found == figures.end() ? std::string("none") : found->second;
    };
    Figures names = before;
    names.insert(after.begin(), after.end());
    for (const auto& [name, value] : names)
        if (const std::string was = value_in(before, name), is = value_in(after, name); was != is)
            changes.push_back(name + ": " + was + " then " + is);
    return changes;
}

} // namespace samples
