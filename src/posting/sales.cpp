#include "posting/sales.h"

#include "core/amounts.h"
#include "core/text.h"
#include "db/where.h"
#include "posting/return_value.h"

#include <algorithm>
#include <set>

namespace posting {
namespace {

/// A sale line, a line returned on the bill or a taxed charge, as stored.
struct Line {
    int order_no = 0;
    int rt_rec_no = 0; ///< of a line returned on the bill
    int item_code = 0;
    bool is_return = false;
    bool is_gst = false;
    bool out_state = false;
    bool unplaced = false;
    char calcode = ' ';
    char vat_on = ' ';
    char pr_vat_on = ' ';
    Decimal gst, ic;
    Decimal prd_amt, oth_chr_am, vat_eff;
    Decimal disc_per_amt, disc_amt, scm_amt;
    Decimal vat_amt, cst_amt, igst_amt;
    Decimal ad_chr_per_u, tot_qnt;
};
DB_ROW(Line, order_no, rt_rec_no, item_code, is_gst, out_state, calcode, vat_on, pr_vat_on, gst, ic, prd_amt,
       oth_chr_am, vat_eff, disc_per_amt, disc_amt, scm_amt, vat_amt, cst_amt, igst_amt, ad_chr_per_u,
       tot_qnt, unplaced)

const std::string line_columns = "l.item_code, l.vat_on, l.gst, l.ic, l.prd_amt, l.oth_chr_am, l.vat_eff, "
                                 "l.disc_per_amt, l.disc_amt, l.scm_amt, l.vat_amt, l.cst_amt, l.igst_amt";

struct Charge {
    int order_no = 0;
    char ent_type = '+';
    bool eff_vat = false;
    bool not_ef_vl = false; ///< paid in cash beside the bill, not part of its value
    Decimal amount, gst, sgst_amt, cgst_amt, igst_amt;
};
DB_ROW(Charge, order_no, ent_type, eff_vat, not_ef_vl, amount, gst, sgst_amt, cgst_amt, igst_amt)

/// The company's settings that bear on a line's value.
struct Rules {
    bool charge_in_value; ///< an item-wise charge is part of the line's value
    bool separate_mrp_vat;
    bool separate_schemes;
    bool mrp_schemes_apart; ///< the scheme of an MRP bill goes to the scheme account
    bool taxed_charges_are_sales;
    QDate period_start;
    /// The items that are services (`GRP_PROD` 'N'), read only when a bill of services is among the bills.
    std::set<int> services{};
};

/// Brings a line's amounts to the paisa and its item-wise charge to where the company wants it.
void prepare(Line& line, const Rules& rules) {
    if (rules.charge_in_value)
        line.prd_amt += std::exchange(line.oth_chr_am, 0);
    for (Decimal* amount : {&line.prd_amt, &line.oth_chr_am, &line.vat_eff, &line.disc_per_amt,
                            &line.disc_amt, &line.scm_amt, &line.vat_amt, &line.cst_amt})
        *amount = paise(*amount);
    if (line.is_gst)
        line.vat_on = line.pr_vat_on = on_rate;
}

bool discount_is_in_value(const Line& line) {
    if (line.vat_on == on_mrp || is_any_of(line.calcode, "BC"))
        return true;
    return line.calcode == 'A' && (line.ic == 0 || line.pr_vat_on == on_mrp);
}

/// A scheme and an amount off that come off before tax and go to no account of their own come off the sale
/// value, on every line and every bill: the scheme account takes the others, and no account takes any again.
/// Goods returned on the bill give them back the same way, by their own calcode.
Decimal sale_account_amount(const Line& line, bool schemes_apart) {
    Decimal amount = line.prd_amt;
    if (discount_is_in_value(line))
        amount -= line.disc_per_amt;
    if (line.out_state)
        amount -= line.cst_amt;
    if (is_any_of(line.calcode, "BD") && !schemes_apart)
        amount -= line.scm_amt + line.disc_amt;
    return line.is_return ? amount : amount + line.vat_eff;
}

/// A line's share of what its party owes: the value and the taxes that its rows give the accounts, with their
/// signs, so that a returned line whose schemes and discounts exceed its value, and whose taxes are negative
/// therefore, gives back what its accounts take back. Only a returned line's item-wise charge counts without
/// its sign, as the charge accounts take it.
Decimal share_of_total(const Line& line) {
    const Decimal charge = line.is_return ? line.oth_chr_am.abs() : line.oth_chr_am;
    Decimal total = line.prd_amt + line.vat_amt + charge - line.disc_per_amt - line.scm_amt - line.disc_amt;
    if (line.is_gst)
        total += line.cst_amt + line.igst_amt;
    return line.is_return ? total : total + line.vat_eff;
}

/// On a bill of services a service item's line goes to the income account that the item names; a goods item
/// there is sold as on any other bill, at its rate.
SaleRate rate_of(const Line& line, const SaleHeader& bill, const Rules& rules) {
    const bool service = bill.sale_type == SaleType::Service && rules.services.contains(line.item_code);
    return {.is_return = line.is_return,
            .is_gst = line.is_gst,
            .out_state = line.out_state,
            .calcode = line.calcode,
            .pr_vat_on = is_any_of(line.pr_vat_on, " S") ? on_rate : line.pr_vat_on,
            .item_code = service ? line.item_code : 0,
            .gst = line.gst,
            .ic = line.ic,
            .unplaced = line.unplaced};
}

SaleRow value_line(const Line& line, const SaleHeader& bill, const Rules& rules) {
    const auto signed_amount = [&](Decimal amount) { return line.is_return ? -amount : amount; };
    // A scheme that goes to the scheme account stays in the sale account's value, or it would be taken off
    // twice.
    const bool schemes_apart = rules.separate_schemes || bill.sep_scm != 0 ||
                               (bill.inv_type == mrp_invoice && rules.mrp_schemes_apart);
    const bool amount_discount_in_value =
        line.calcode == 'B' && !schemes_apart && (line.is_return || line.vat_on != on_mrp);
    const bool vat_goes_with_sale =
        line.pr_vat_on == on_mrp && !rules.separate_mrp_vat && bill.inv_type != out_of_state_invoice;

    SaleRow row{rate_of(line, bill, rules)};
    row.basic_amt = signed_amount(sale_account_amount(line, schemes_apart));
    Decimal& vat = vat_goes_with_sale               ? row.ic_amt
                   : bill.date < rules.period_start ? row.pvat_amt
                                                    : row.vat_amt;
    vat = signed_amount(line.vat_amt);
    row.cst_amt = signed_amount(line.cst_amt);
    row.igst_amt = signed_amount(line.igst_amt);
    if (!discount_is_in_value(line))
        row.eff_disc = signed_amount(line.disc_per_amt);
    row.scm_amt = signed_amount(amount_discount_in_value ? line.scm_amt : line.scm_amt + line.disc_amt);
    row.oth_chr_am = line.oth_chr_am;
    if (!line.ad_chr_per_u.is_zero())
        row.ad_chr = paise(line.ad_chr_per_u * line.tot_qnt);
    row.tot_amt = signed_amount(share_of_total(line)) + row.ad_chr;
    return row;
}

/// Reads the bills of a filter and adds their lines, kept returns and charges to them.
class SaleReader {
public:
    SaleReader(const Year& year, const SaleFilter& filter)
        : year_(year), filter_(filter), table_(sale_table(year)) {
        where_.add("o.bil_status <> 'X' AND o.date <= ?", {filter.period.to}).only("o.ledcode", filter.party);
        if (filter.date_filter)
            where_.add("o.date >= ?", {filter.period.from});
        if (filter.only)
            where_.add("o.cs_cr = ?", {*filter.only});
    }

    std::vector<SaleBill> read() {
        step("26", [&] {
            read_rules();
            read_headers();
            if (bills_.empty())
                return;
            read_services();
            read_lines();
            read_kept_returns();
        });
        if (!bills_.empty())
            step("35", [&] { read_charges(); });
        std::erase_if(bills_, [](const SaleBill& bill) { return bill.rows.empty(); });
        for (SaleBill& bill : bills_)
            round_total(bill);
        return std::move(bills_);
    }

private:
    void read_rules() {
        const YearSettings& settings = year_.settings;
        rules_ = {.charge_in_value = sale_item_wise_head(year_).value_or(ItemWiseHead{}).eff_vat,
                  .separate_mrp_vat = settings.ac.sl_sep_vat == 'Y',
                  .separate_schemes = settings.oth.show_sep_schm == 'Y',
                  .mrp_schemes_apart = settings.ac.mrp_sale_scm_eff == 'Y',
                  .taxed_charges_are_sales = settings.oth.oth_charge_in_sl_aceff == '1',
                  .period_start = filter_.period.from};
    }

    void read_headers() {
        const std::string serial = book_side(year_) == Side::A ? "s_no" : "total AS s_no";
        year_.db.each<SaleHeader>(
            "SELECT order_no, date, " + customer_or_none("o") +
                " AS ledcode, sale_type, bill_no, rounded, cash, tcs_amt, calcode, inv_type, "
                "out_state, is_gst, bank, sep_scm, br_code, out_state NOT IN ('Y', 'N') AS unplaced, " +
                serial + " FROM " + table_ + " o WHERE " + where_.sql,
            where_.values, [&](const SaleHeader& header) { bills_.push_back({header}); });
        std::ranges::sort(bills_, {}, &SaleBill::order_no);
    }

    void read_services() {
        if (std::ranges::any_of(bills_,
                                [](const SaleBill& bill) { return bill.sale_type == SaleType::Service; }))
            for (const int item : year_.db.all<int>("SELECT item_code FROM product1 WHERE grp_prod = 'N'"))
                rules_.services.insert(item);
    }

    void read_lines() {
        // When nearly every bill is wanted, the server reads the lines faster without their headers.
        const bool few_bills = filter_.party != 0 || filter_.date_filter;
        std::string sql = "SELECT l.order_no, l.pr_vat_on, l.ad_chr_per_u, l.tot_qnt, " + line_columns +
                          " FROM " + table_ + "1 l";
        if (few_bills)
            sql += " JOIN " + table_ + " o ON o.order_no = l.order_no WHERE " + where_.sql;
        year_.db.each<Line>(sql, few_bills ? where_.values : db::Values{}, [&](Line& line) {
            if (SaleBill* bill = find(line.order_no); bill && has_own_rows(*bill))
                add_own_line(line, *bill);
        });
    }

    void read_kept_returns() {
        db::Where where = where_;
        // Goods returned on a bill are part of it, and count on the branch that the bill names.
        where.add("r.salepur = 'J' AND r.with_bill = 'Y' AND r.status <> 'X'")
            .only("o.br_code", filter_.branch);
        // A line whose stored discount already holds its amount off gives that back, so that the amount off
        // comes off once, as the party's ledger values the line.
        const std::unordered_set<int> holding = discounts_holding_amount_off(
            year_,
            db::Where().add("r.salepur = 'J' AND r.with_bill = 'Y' AND r.order_no IN (SELECT o.order_no "
                            "FROM " +
                                table_ + " o WHERE " + where_.sql + ")",
                            where_.values));
        year_.db.each<Line>(
            "SELECT r.order_no, r.is_gst, r.out_state, r.out_state NOT IN ('Y', 'N') AS unplaced, l.calcode, "
            "l.rt_rec_no, " +
                line_columns + " FROM return1 r JOIN return2 l ON l.return_no = r.return_no JOIN " + table_ +
                " o ON o.order_no = r.order_no WHERE " + where.sql,
            where.values, [&](Line& line) {
                if (holding.contains(line.rt_rec_no))
                    line.disc_per_amt = paise(line.disc_per_amt) - paise(line.disc_amt);
                // Goods kept back on a stock issue or a replacement give back nothing, as its bill owes
                // nothing.
                if (SaleBill* bill = find(line.order_no); bill && has_own_rows(*bill))
                    add_returned_line(line, *bill);
            });
    }

    void read_charges() {
        year_.db.each<Charge>(
            "SELECT o.order_no, c.ent_type, c.eff_vat, c.not_ef_vl = 'Y' AS not_ef_vl, c.amount, c.gst, c.sgst_amt, "
            "c.cgst_amt, c.igst_amt "
            "FROM oth_info c JOIN " +
                table_ +
                " o ON o.order_no = c.src_rec_no "
                "WHERE c.src_type = 'S' AND c.ent_type IN ('+', '-') AND " +
                where_.sql,
            where_.values, [&](const Charge& charge) {
                if (SaleBill* bill = find(charge.order_no))
                    add_charge(charge, *bill);
            });
    }

    /// The lines of a bill come one after the other, so the last bill found is tried first.
    SaleBill* find(int order_no) {
        if (!last_ || last_->order_no != order_no) {
            const auto found = std::ranges::lower_bound(bills_, order_no, {}, &SaleBill::order_no);
            last_ = found != bills_.end() && found->order_no == order_no ? &*found : nullptr;
        }
        return last_;
    }

    static bool owes(const SaleBill& bill) {
        return bill.sale_type != SaleType::StockIssue && bill.sale_type != SaleType::Replacement;
    }

    bool has_own_rows(const SaleBill& bill) const {
        return owes(bill) && (filter_.branch == 0 || bill.br_code == filter_.branch);
    }

    void add_own_line(Line& line, SaleBill& bill) const {
        line.is_gst = bill.is_gst;
        line.out_state = bill.out_state;
        line.unplaced = bill.unplaced;
        line.calcode = bill.calcode;
        add_line(line, bill);
    }

    void add_returned_line(Line& line, SaleBill& bill) const {
        line.is_return = true;
        line.pr_vat_on = bill.inv_type == out_of_state_invoice ? on_rate : line.vat_on;
        add_line(line, bill);
    }

    void add_charge(const Charge& charge, SaleBill& bill) const {
        const Decimal sign = charge.ent_type == '-' ? -1 : 1;
        const bool is_sale_value = charge.gst != 0 && rules_.taxed_charges_are_sales;
        // An untaxed charge paid in cash beside the bill is no part of what the party owes: the till takes
        // it.
        const bool paid_beside = charge.not_ef_vl && charge.gst == 0;
        if (!is_sale_value && !charge.eff_vat && !paid_beside)
            bill.oth_char += sign * paise(charge.amount);
        if (charge.gst == 0 || !has_own_rows(bill))
            return;
        Line line;
        line.gst = charge.gst;
        line.prd_amt = is_sale_value ? sign * charge.amount : 0;
        line.vat_amt = sign * charge.sgst_amt;
        line.cst_amt = sign * charge.cgst_amt;
        line.igst_amt = sign * charge.igst_amt;
        add_own_line(line, bill);
    }

    void add_line(Line& line, SaleBill& bill) const {
        prepare(line, rules_);
        const SaleRow row = value_line(line, bill, rules_);
        bill.gtot_amt += row.tot_amt;
        const auto same_rate = std::ranges::find_if(
            bill.rows, [&](const SaleRate& rate) { return rate == static_cast<const SaleRate&>(row); });
        if (same_rate == bill.rows.end())
            bill.rows.push_back(row);
        else
            *same_rate += row;
    }

    void round_total(SaleBill& bill) const {
        const Decimal total = bill.gtot_amt + bill.oth_char + bill.tcs_amt;
        bill.rnd_amt = bill.rounded ? rounded_bill(year_, total) - total : 0;
    }

    const Year& year_;
    const SaleFilter& filter_;
    const std::string table_;
    db::Where where_;
    Rules rules_{};
    std::vector<SaleBill> bills_;
    SaleBill* last_ = nullptr;
};

} // namespace

SaleRow& SaleRow::operator+=(const SaleRow& other) {
    for (const auto amount : {&SaleRow::basic_amt, &SaleRow::ic_amt, &SaleRow::vat_amt, &SaleRow::pvat_amt,
                              &SaleRow::cst_amt, &SaleRow::igst_amt, &SaleRow::eff_disc, &SaleRow::scm_amt,
                              &SaleRow::oth_chr_am, &SaleRow::ad_chr, &SaleRow::tot_amt})
        this->*amount += other.*amount;
    return *this;
}

int SaleHeader::bill_val() const {
    constexpr int highest = 999'999;
    return std::clamp<Decimal>(leading_number(bill_no.section('/', -1)), -highest, highest).to_int();
}

QString SaleHeader::ser_name() const {
    return bill_no.count('/') >= 2 ? bill_no.section('/', 0, 0) : QString();
}

std::vector<SaleBill> chk_sale4(const Year& year, const SaleFilter& filter) {
    return SaleReader(year, filter).read();
}

std::string customer_or_none(std::string_view row) {
    const std::string r(row);
    return "IF(" + r +
           ".ledcode > 0 AND NOT EXISTS (SELECT 1 FROM led_dbf customer WHERE customer.ledcode = " + r +
           ".ledcode), 0, " + r + ".ledcode)";
}

QString sale_number(const QString& bill_no, const QString& challan_no, int s_no, Side side) {
    if (!is_blank(bill_no) || side == Side::B)
        return bill_no.trimmed();
    if (!is_blank(challan_no))
        return "Challan " + challan_no.trimmed();
    return "S.No." + QString::number(s_no);
}

} // namespace posting
