/*
 * Loads purchases with their lines, inner returns and charges, works out the amounts that each
 * puts on the accounts, and builds SQL conditions on whether a purchase, its voucher or its
 * charges count. chk_purch runs a PurchaseReader, which reads the headers first and then attaches
 * rows to them by pno. Lines, returned lines and taxed charges pass through value_line, and
 * returns and deductions are then negated. Untaxed charges make no row: they are totalled on the
 * bill and may be spread over its lines. The SQL builders paste the caller's alias into text that
 * has fixed aliases of its own.
 */
#include "posting/purchases.h"

#include "core/amounts.h"
#include "core/deal.h"
#include "posting/amounts.h"

#include <algorithm>

namespace posting {
namespace {

/// The `DIS_PR_MTH` under which amount discounts come off before the percentages are taken.
constexpr int amounts_first = 2;

/// A purchase line or a line returned inside a purchase, as stored.
struct Line {
    int pno = 0;
    int p_rec_no = 0;
    PurchaseRowKind etype = PurchaseRowKind::Line;
    char calcode = ' ';
    char vat_on = ' ';
    // Comes from the header for a bought line and from the returned line itself for a return; a
    // charge leaves it false, as its amount is without tax.
    bool tax_in_rt = false;
    int disc_mth = 0;
    int dis_pr_mth = amounts_first;
    // pur_price is the value of the whole line, not of one piece, so the line's tax totals can be
    // taken from it.
    Decimal quantity, free, deal, pur_price, rate, exc_rate;
    Decimal discount, discount1, disc_amt, disc1_amt, qps;
    Decimal gst, bst, sl_ic2;
    Decimal vat_amt, cst_amt, igst_amt;
    Decimal oth_chr_am, oth_charge;
};
// etype is not listed because no query selects it: the readers of returns and charges set it, and
// bought lines keep the default.
DB_ROW(Line, pno, p_rec_no, calcode, vat_on, tax_in_rt, disc_mth, dis_pr_mth, quantity, free, deal, pur_price,
       rate, exc_rate, discount, discount1, disc_amt, disc1_amt, qps, gst, bst, sl_ic2, vat_amt, cst_amt,
       igst_amt, oth_chr_am, oth_charge)

const std::string line_columns =
    "p.pno, l.calcode, l.vat_on, l.quantity, l.free, l.deal, l.exc_rate, l.discount, "
    "l.discount1, l.disc_amt, l.gst, i.sl_ic2, l.vat_amt, l.cst_amt, l.igst_amt";

struct Charge {
    int pno = 0;
    int auto_id = 0;
    char ent_type = '+';
    // An untaxed charge with this set is spread into the goods; a taxed one gets no row of its
    // own.
    bool eff_vat = false;
    // Keeps an untaxed charge out of the bill's untaxed_charges and out of the goods.
    bool not_ef_vl = false;
    Decimal amount, gst, sgst_amt, cgst_amt, igst_amt;
};
DB_ROW(Charge, pno, auto_id, ent_type, eff_vat, not_ef_vl, amount, gst, sgst_amt, cgst_amt, igst_amt)

/// The company's settings that bear on a line's value.
struct Rules {
    bool charge_in_value; ///< an item-wise charge is part of the goods
    // VAT on the retail price then goes to input VAT instead of into the cost.
    bool separate_mrp_vat;
};

// On a GST bill with gross 1000, amounts of 100, rates of 10 and 5 per cent and amounts_first, the
// base is 900, the first discount 90 and the second 5% of 810, so the result is 100 + 90 + 40.50 =
// 230.50. With second_on_gross the second is 5% of 900, which gives 235.
Decimal discounts_of(const Line& line, const PurchaseBill& bill, Decimal gross, Decimal excise) {
    const Decimal amounts = line.disc_amt + line.disc1_amt + paise(line.qps * line.quantity);
    Decimal base = gross;
    if (bill.is_gst && line.dis_pr_mth == amounts_first)
        base -= amounts;
    // Under calcode 'D' the excise comes on top of the goods (see keff_exc), so it is not taken
    // out of the base there.
    if (!bill.is_gst && line.calcode != 'D')
        base -= excise;
    const Decimal first = paise(percent_of(base, line.discount).round(4));
    return amounts + first +
           percent_in_paise(line.disc_mth == second_on_gross ? base : base - first, line.discount1);
}

// Reads row.bst and row.kvat_on, so value_line must set both before it calls this.
bool discount_is_in_value(const PurchaseRow& row, const PurchaseBill& bill) {
    return is_any_of(row.calcode, "BCD") || (!bill.is_gst && (row.bst == 0 || row.kvat_on == on_mrp));
}

void share_out_taxes(const Line& line, const PurchaseBill& bill, const Rules& rules, PurchaseRow& row) {
    if (bill.is_gst) {
        // On a GST bill the stored vat_amt and cst_amt hold SGST and CGST, as add_taxed_charge
        // also fills them.
        row.ksgst_amt = line.vat_amt;
        row.kcgst_amt = paise(line.cst_amt);
        row.kigst_amt = line.igst_amt;
        return;
    }
    // kcst_amt and kic_amt are part of purchase_amount() and kvat_amt is not, so the choice below
    // decides whether VAT on the retail price is cost or input tax.
    row.kcst_amt = paise(line.cst_amt);
    (row.kvat_on == on_mrp && !rules.separate_mrp_vat ? row.kic_amt : row.kvat_amt) = line.vat_amt;
}

PurchaseRow value_line(const Line& line, const PurchaseBill& bill, const Rules& rules) {
    PurchaseRow row{.etype = line.etype, .p_rec_no = line.p_rec_no, .calcode = line.calcode, .gst = line.gst};
    // A line without a rate of its own on a purchase from outside the state takes the item's
    // sl_ic2. This comes first because a rate of 0 changes where the discount goes.
    row.bst = line.bst == 0 && bill.out_state ? line.sl_ic2 : line.bst;
    row.kvat_on = line.vat_on == on_mrp ? on_mrp : on_rate;

    const Deal deal = Deal::when_both_are_given(line.free, line.deal);
    const Decimal tax = bill.is_gst ? line.vat_amt + line.cst_amt + line.igst_amt : line.vat_amt;
    // With tax in the rate, 1180 holding 180 of tax leaves 1000 before the deal is applied.
    // Rounding to four places and then to paise is not the same as rounding once: 10.004996
    // reaches paise as 10.0050.
    row.kbas_amt = paise(deal.paid_share(line.tax_in_rt ? line.pur_price - tax : line.pur_price).round(4));
    row.kexc_amt = paise(line.quantity * line.exc_rate);
    if (!bill.is_gst && line.calcode == 'D')
        row.keff_exc = paise(deal.paid_share(line.quantity * line.exc_rate));
    // The discounts are taken on the price with any included tax still in it: 10% on 1180 holding
    // 180 of GST is 118, not 100.
    row.kdisc_amt = discounts_of(line, bill, paise(deal.paid_share(line.pur_price)), row.kexc_amt);
    if (discount_is_in_value(row, bill))
        row.keff_dis = row.kdisc_amt;
    share_out_taxes(line, bill, rules, row);
    (rules.charge_in_value ? row.pr_eql_amt : row.cess_amt) = paise(line.oth_chr_am);
    row.oth_charge = line.oth_charge;
    return row;
}

// kbas_eff, pr_eql_amt, cess_amt and oth_charge are not turned because returns and charges leave
// them at zero. An amount that such a row starts to carry must be added to this list.
PurchaseRow negated(PurchaseRow row) {
    for (Decimal* amount :
         {&row.kbas_amt, &row.kexc_amt, &row.keff_exc, &row.kdisc_amt, &row.keff_dis, &row.kcst_amt,
          &row.kic_amt, &row.kvat_amt, &row.ksgst_amt, &row.kcgst_amt, &row.kigst_amt})
        *amount = -*amount;
    return row;
}

/// Shares a charge out over the bought lines by their value; the last one takes the odd paise.
void spread_into_goods(Decimal charge, PurchaseBill& bill) {
    std::vector<PurchaseRow*> lines;
    Decimal goods;
    for (PurchaseRow& row : bill.rows) {
        // Returned lines and charge rows get no share, even if they are already among the rows.
        if (row.etype == PurchaseRowKind::Line) {
            lines.push_back(&row);
            goods += row.kbas_amt;
        }
    }
    Decimal rest = charge;
    for (PurchaseRow* row : lines) {
        // A charge of 100 over three equal lines gives 33.33, 33.33 and 33.34, so the shares add
        // up to the charge. If the goods come to nothing, the first line takes it all and the
        // others get 0, which also avoids dividing by zero.
        const Decimal share =
            row == lines.back() || goods == 0 ? rest : paise(charge * row->kbas_amt / goods);
        row->kbas_eff += share;
        rest -= share;
    }
}

/// Reads the booked purchases and adds their lines, returns and charges to them.
class PurchaseReader {
public:
    PurchaseReader(const Year& year, const Scope& scope, int supplier)
        : year_(year), where_(booked_purchases(year, scope).only("p.ledcode", supplier)) {}

    // The order matters: rows need their headers, value_line needs rules_, and charges can be
    // spread only once the lines are there. The bills are moved out at the end, so a reader serves
    // for one call.
    std::vector<PurchaseBill> read() {
        read_headers();
        if (bills_.empty())
            return {};
        rules_ = {.charge_in_value = purchase_item_wise_head(year_).value_or(ItemWiseHead{}).eff_vat,
                  .separate_mrp_vat = year_.settings.ac.sl_sep_vat == 'Y'};
        read_lines();
        read_returns();
        read_charges();
        return std::move(bills_);
    }

private:
    void read_headers() {
        year_.db.each<PurchaseHeader>(
            "SELECT p.pno, p.ledcode, a.ledname, a.org_group, c.out_state, p.invno, p.invsedt, p.invrcvdt, "
            "p.inv_type, p.is_gst, p.tax_in_rt, p.vat_on, p.invval, p.cash, p.rnd_amt, p.tcs_amt, p.cash_dis, "
            "p.cs_dis_on, p.cs_dis_amt, p.cntrl_box, p.less "
            "FROM purchase p JOIN led_dbf a ON a.ledcode = p.ledcode "
            "LEFT JOIN city c ON c.city_code = a.city_code WHERE " +
                where_.sql + " ORDER BY p.pno",
            where_.values, [&](const PurchaseHeader& header) { bills_.push_back({header}); });
    }

    void read_lines() {
        db::Where where = where_;
        // A line counts with its purchase, on the branch that the purchase names, whatever branch it names.
        where.add("l.rec_type <> 'T'");
        // On side B a purchase may be held with only some of its lines, so each line needs its own
        // copy in bpurch1.
        if (book_side(year_) == Side::B)
            where.add("l.p_rec_no IN (SELECT p_rec_no FROM bpurch1)");
        each_of_a_bill<Line>(
            "SELECT " + line_columns +
                ", l.p_rec_no, l.pur_price, l.disc1_amt, l.qps, l.disc_mth, l.dis_pr_mth, "
                "l.bst, l.oth_chr_am, l.oth_charge FROM purchase p JOIN purch1 l ON l.pno = p.pno "
                "JOIN product1 i ON i.item_code = l.item_code",
            where, [&](Line& line, PurchaseBill& bill) {
                line.tax_in_rt = bill.tax_in_rt;
                // A line that states neither basis follows its bill; value_line would otherwise
                // take it as on_rate.
                if (line.vat_on != on_rate && line.vat_on != on_mrp)
                    line.vat_on = bill.vat_on;
                bill.rows.push_back(value_line(line, bill, rules_));
            });
        // The query sets no order, and the last line takes the odd paise of a spread charge, so
        // sorting keeps that line the same on each run. Returns and charges are added later and
        // stay behind the lines.
        for (PurchaseBill& bill : bills_)
            std::ranges::sort(bill.rows, {}, &PurchaseRow::p_rec_no);
    }

    void read_returns() {
        db::Where where = where_;
        where.add("r.salepur = 'K' AND r.status <> 'X'");
        each_of_a_bill<Line>(
            "SELECT " + line_columns +
                ", l.rt_rec_no AS p_rec_no, l.rate, l.ic AS bst, l.tax_in_rt "
                "FROM purchase p JOIN return1 r ON r.order_no = p.pno JOIN return2 l ON l.return_no = r.return_no "
                "JOIN product1 i ON i.item_code = l.item_code",
            where, [&](Line& line, PurchaseBill& bill) {
                line.etype = PurchaseRowKind::Return;
                // A returned line is stored with a unit rate, while value_line expects the value
                // of the whole line.
                line.pur_price = line.rate * line.quantity;
                bill.rows.push_back(negated(value_line(line, bill, rules_)));
            });
    }

    void read_charges() {
        each_of_a_bill<Charge>(
            "SELECT p.pno, c.auto_id, c.ent_type, c.eff_vat, c.not_ef_vl, c.amount, c.gst, c.sgst_amt, "
            "c.cgst_amt, c.igst_amt FROM purchase p JOIN oth_info c ON c.src_rec_no = p.pno",
            db::Where(where_).add("c.src_type = 'P' AND c.ent_type IN ('+', '-')"),
            [&](const Charge& charge, PurchaseBill& bill) {
                add_untaxed_charge(charge, bill);
                add_taxed_charge(charge, bill);
            });
    }

    static void add_untaxed_charge(const Charge& charge, PurchaseBill& bill) {
        if (charge.gst != 0 || charge.not_ef_vl)
            return;
        // A charge of type '-' turns negative here, so it lowers both the total and the goods it
        // is spread into.
        const Decimal amount = paise(charge.ent_type == '+' ? charge.amount : -charge.amount);
        bill.untaxed_charges += amount;
        if (charge.eff_vat)
            spread_into_goods(amount, bill);
    }

    void add_taxed_charge(const Charge& charge, PurchaseBill& bill) const {
        const bool taxed = charge.sgst_amt + charge.cgst_amt + charge.igst_amt != 0;
        if (!taxed || charge.eff_vat)
            return;
        // The charge is valued as a line without discount, free goods or excise, so that its taxes
        // are shared out by the same rules as those of goods.
        Line line;
        line.etype = PurchaseRowKind::Charge;
        // This key comes from another table than a line's, so the two may be equal; etype tells
        // them apart.
        line.p_rec_no = charge.auto_id;
        line.calcode = 'B';
        line.gst = charge.gst;
        line.pur_price = charge.amount;
        line.vat_amt = charge.sgst_amt;
        line.cst_amt = charge.cgst_amt;
        line.igst_amt = charge.igst_amt;
        const PurchaseRow row = value_line(line, bill, rules_);
        bill.rows.push_back(charge.ent_type == '+' ? row : negated(row));
    }

    /// Visits the rows of a query together with their bills, passing over those whose supplier is missing.
    template <class Row, class Visit>
    void each_of_a_bill(const std::string& select, const db::Where& where, Visit visit) {
        year_.db.each<Row>(select + " WHERE " + where.sql, where.values, [&](Row& row) {
            // The binary search relies on bills_ being in order of pno, which the ORDER BY in
            // read_headers provides.
            const auto bill = std::ranges::lower_bound(bills_, row.pno, {}, &PurchaseBill::pno);
            if (bill != bills_.end() && bill->pno == row.pno)
                visit(row, *bill);
        });
    }

    const Year& year_;
    const db::Where where_;
    Rules rules_{};
    // Filled by read_headers alone; later steps add to the bills but must not reorder them.
    std::vector<PurchaseBill> bills_;
};

} // namespace

// The conditions name the purchase as p, so the query that takes them must use that alias.
db::Where booked_purchases(const Year& year, const Scope& scope) {
    db::Where where;
    scope.up_to_end(where, "p.invrcvdt")
        .add("p.inv_stat <> 'X' AND p.inv_type NOT IN ('G', 'R') AND p.pur_type <> 'A'")
        .add("p.vno NOT IN (SELECT vno FROM vouchar WHERE from_other = 'P')")
        .add(bought_from_an_account("p"))
        .only("p.br_code", scope.branch);
    where.add(held_on(book_side(year), "p"));
    return where;
}

// The alias must not be supplier, which the inner query takes for itself.
std::string bought_from_an_account(std::string_view purchase) {
    return "EXISTS (SELECT 1 FROM led_dbf supplier WHERE supplier.ledcode = " + std::string(purchase) +
           ".ledcode)";
}

// Expects the charge as c and its bill as o or p. The <=> treats NULL as a plain value, so a
// company without a settings row counts as not having made the choice.
std::string charge_sign_in_till(bool is_sale) {
    // A sale's taxed charge goes to the sale account where the company so chooses, and one of cash lent on a
    // bill reaches its account only when paid beside it.
    const std::string posts_its_account =
        is_sale ? "(c.gst = 0 OR NOT (SELECT oth_charge_in_sl_aceff FROM oth_setting LIMIT 1) <=> '1') AND "
                  "(o.sale_type <> 'C' OR c.not_ef_vl = 'Y')"
                : "c.gst = 0 AND " + purchase_charge_has_a_second_side();
    // The first IF gives 1 for an untaxed charge paid in cash, the second takes 1 off if its
    // account is gone. A '+' charge thus gives '+' at 1, '-' at -1, and NULL at 0, where no WHEN
    // matches.
    return "CASE IF(c.ent_type IN ('+', '-') AND c.eff_vat <> 'Y', IF(c.not_ef_vl = 'Y' AND c.gst = 0, 1, 0) - "
           "IF(" +
           posts_its_account +
           " AND NOT EXISTS (SELECT 1 FROM led_dbf holder WHERE holder.ledcode = c.data_code), 1, 0), 0) "
           "WHEN 1 THEN c.ent_type WHEN -1 THEN IF(c.ent_type = '+', '-', '+') END";
}

std::string purchase_charge_has_a_second_side() {
    return "(c.not_ef_vl = 'Y' OR (p.inv_type NOT IN ('G', 'R') AND p.pur_type <> 'A' AND " +
           bought_from_an_account("p") + "))";
}

std::string booked_through_voucher(std::string_view purchase) {
    return "EXISTS (SELECT 1 FROM vouchar own WHERE own.from_other = 'P' AND own.vno = " +
           std::string(purchase) + ".vno)";
}

// With a value of 1000 and voucher lines that credit the supplier 1000 and debit him 400, 600 is
// left owed and 400 counts as paid. If no line qualifies, COALESCE makes the sum 0 and the whole
// value counts.
std::string paid_beside_settlements(std::string_view purchase, bool as_on, int series) {
    const std::string p(purchase);
    return "IF(" + booked_through_voucher(p) + ", " + p +
           ".invval - COALESCE((SELECT SUM(IF(own.cr_dr = 'C', own.amount, -own.amount)) FROM vouchar own WHERE "
           "own.from_other = 'P' AND own.vno = " +
           p + ".vno AND own.ledcode = " + p +
           ".ledcode AND own.cr_dr IN ('C', 'D') AND own.transact NOT IN ('I', 'E')" +
           (as_on ? " AND own.date <= ?" : "") +
           (series != 0 ? " AND own.ser_code = " + std::to_string(series) : "") + "), 0), " + p + ".cash)";
}

// Leaves out transact 'I' and 'E' just as paid_beside_settlements does; the two must agree, or a
// line would be counted twice or not at all.
std::string stands_for_purchase(std::string_view line, bool as_on) {
    const std::string v(line);
    return "(" + v + ".from_other = 'P' AND " + v + ".transact NOT IN ('I', 'E') AND EXISTS (SELECT 1 FROM " +
           "purchase own_p WHERE own_p.vno = " + v + ".vno AND own_p.ledcode = " + v +
           ".ledcode AND own_p.inv_type NOT IN ('G', 'R') AND own_p.pur_type <> 'A' AND own_p.inv_stat <> 'X'" +
           (as_on ? " AND own_p.invrcvdt <= ?" : "") + "))";
}

// Side A yields TRUE rather than empty text, so that the result can be joined with AND as it
// stands.
std::string held_on(Side side, std::string_view purchase) {
    if (side == Side::A)
        return "TRUE";
    return std::string(purchase) + ".pno IN (SELECT pno FROM bpurchase)";
}

std::string of_purchase_off_side(Side side, std::string_view line) {
    if (side == Side::A)
        return "FALSE";
    // Without the EXISTS, a number that no purchase bears would give a MIN of NULL and so an
    // unknown result, which stays unknown when negated. If purchases 12 and 15 share a number, 12
    // alone decides.
    const std::string v(line);
    return "(" + v + ".from_other = 'P' AND EXISTS (SELECT 1 FROM purchase own_p WHERE own_p.vno = " + v +
           ".vno) AND (SELECT MIN(own_p.pno) FROM purchase own_p WHERE own_p.vno = " + v +
           ".vno) NOT IN (SELECT pno FROM bpurchase))";
}

// The NOT below covers the whole condition because booked_through_voucher returns a single EXISTS;
// with an OR at its top level it would need brackets.
db::Where charged_purchases(const Year& year, const Scope& scope) {
    db::Where where;
    // A purchase booked through its voucher posts its charges there; one whose number another voucher
    // bears, or none, stands by itself with them.
    scope.up_to_end(where, "p.invrcvdt")
        .add("p.inv_stat <> 'X' AND NOT " + booked_through_voucher("p"))
        .only("p.br_code", scope.branch);
    where.add(held_on(book_side(year), "p"));
    return where;
}

std::vector<PurchaseBill> chk_purch(const Year& year, const Scope& scope, int supplier) {
    std::vector<PurchaseBill> bills;
    step("19", [&] { bills = PurchaseReader(year, scope, supplier).read(); });
    return bills;
}

} // namespace posting
