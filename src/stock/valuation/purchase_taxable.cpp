/*
 * Spreads one purchase over the GST rates that the caller lists and sums up its bill-wide amounts.
 * get_pur_taxable reads the bill's header and picks one of two routes: account postings sorted by
 * their ledger code, or stored lines followed by the bill's charges, its returns and its cash
 * discount. Both routes fill one result, in which a figure lands in the entry whose position
 * matches its rate. The order on the second route matters, because the first line settles the kind
 * of tax and the cash discount may rest on the product total of the lines.
 */
#include "stock/valuation/purchase_taxable.h"

#include "core/amounts.h"
#include "core/deal.h"
#include "session/codes.h"
#include "session/year.h"
#include "stock/valuation/purchase_cost.h"

#include <algorithm>

namespace stock {
namespace {

struct Header {
    int pno = 0, vno = 0, ledcode = 0;
    bool cntrl_box = false; ///< entered as account postings
    bool tax_in_rt = false, vat_on_fr = false;
    bool charges_bear_tax = false;
    Decimal cs_dis_amt, cs_dis_on, cash_dis, invval;
};
DB_ROW(Header, pno, vno, ledcode, cntrl_box, tax_in_rt, vat_on_fr, charges_bear_tax, cs_dis_amt, cs_dis_on,
       cash_dis, invval)

struct Posting {
    int ledcode = 0;
    char cr_dr = ' ';
    Decimal amount;
};
DB_ROW(Posting, ledcode, cr_dr, amount)

struct Slab {
    Decimal tax_per;
    int igst_pur = 0, scgst_pur = 0, i_sgst = 0, i_cgst = 0, i_igst = 0;
};
DB_ROW(Slab, tax_per, igst_pur, scgst_pur, i_sgst, i_cgst, i_igst)

struct Line {
    Decimal quantity, pur_price, discount, discount1, disc_amt, gst, vat_amt, cst_amt, igst_amt;
    QString free, deal;
    char calcode = ' ';
    bool tax_in_rt = false, tax_o_free = false, out_state = false;
    Decimal cess, item_charge, vat_eff;

    Decimal taxes() const { return vat_amt + cst_amt + igst_amt; }
};
DB_ROW(Line, quantity, pur_price, discount, discount1, disc_amt, gst, vat_amt, cst_amt, igst_amt, free, deal,
       calcode, tax_in_rt, tax_o_free, out_state, cess, item_charge, vat_eff)

/// A charge on the bill, or a line of a return inside it.
struct Extra {
    Decimal gst, amount, discount, sgst_amt, cgst_amt, igst_amt;
    bool is_deducted = false, out_state = false;
};
DB_ROW(Extra, gst, amount, discount, sgst_amt, cgst_amt, igst_amt, is_deducted, out_state)

Decimal unit_price(const Line& line, const Header& header, Decimal units) {
    // A line without quantity has no unit price, and the divisions below need a divisor.
    if (line.quantity == 0)
        return 0;
    // The price is spread over the billed quantity but the tax over all units, free ones included.
    // With a price of 1180, taxes of 180, a quantity of 10 and 12 units, this gives 118 - 15 =
    // 103, where the plain rule below gives 100.
    if (line.tax_in_rt && header.vat_on_fr)
        return (line.pur_price / line.quantity).round(7) - divided_or_zero(line.taxes(), units).round(7);
    return ((line.tax_in_rt ? line.pur_price - line.taxes() : line.pur_price) / line.quantity).round(7);
}

// The second percentage works on what the first one leaves. On a paid value of 1000 with 10 %, 5 %
// and an amount of 20, the discount is 100 + 45 + 20 = 165.
Decimal line_discount(const Line& line, const Deal& deal) {
    const auto share = [](Decimal base, Decimal percent) {
        // The product is rounded before the division as well as after it, so merging the two steps
        // can change the last digit.
        return ((base * percent).round(2) / 100).round(2);
    };
    const Decimal base = deal.paid_share(line.pur_price).round(2);
    const Decimal first = share(base, line.discount);
    return first + share(base - first, line.discount1) + line.disc_amt;
}

// Serves for one call of one route, since the result accumulates and a second call would count on
// top of the first. It keeps references to the year, the rates and the header, which must outlive
// it.
class Spreader {
public:
    Spreader(const Year& year, const std::vector<Decimal>& rates, const Header& header)
        : year_(year), rates_(rates), header_(header) {
        // Sized in advance so that the position of a rate in the list is also its index here. A
        // rate without goods keeps an empty entry.
        result_.by_rate.resize(rates.size());
    }

    // Fills only the rate entries, the invoice value, the posted discount and the rounding; the
    // other sums keep their initial values on this route.
    PurchaseTaxable from_postings() {
        const auto slabs = year_.db.all<Slab>(
            "SELECT tax_per, igst_pur, scgst_pur, i_sgst, i_cgst, i_igst FROM tax_slab WHERE is_gst = 'Y'");
        year_.db.each<Posting>("SELECT ledcode, cr_dr, amount FROM vouchar WHERE vno = ? ORDER BY v_rec_no",
                               {header_.vno}, [&](const Posting& posting) { add(posting, slabs); });
        return result_;
    }

    PurchaseTaxable from_lines() {
        const auto lines = year_.db.all<Line>(R"(
            SELECT quantity, pur_price, discount, discount1, disc_amt, gst, vat_amt, cst_amt, igst_amt, free,
                   deal, calcode, tax_in_rt, tax_o_free, out_state, oth_charge AS cess,
                   oth_chr_am AS item_charge,
                   (SELECT amount FROM vat_eff WHERE data_type = 'P' AND sorc_rec = p1.p_rec_no
                    ORDER BY auto_id LIMIT 1) AS vat_eff
            FROM purch1 p1 WHERE pno = ? ORDER BY p_rec_no)",
                                              {header_.pno});
        // The first line decides for the whole bill, and this must be known before any line or
        // charge adds its taxes. A bill without lines counts as not inter-state.
        is_inter_state_ = !lines.empty() && lines.front().out_state;
        for (const Line& line : lines)
            add(line);
        add_bill_charges();
        take_off_returns();
        // Must follow the lines, because the discount may be a percentage of their product total.
        add_cash_discount();
        result_.invval = header_.invval;
        return result_;
    }

private:
    // If a rate is listed twice, its first entry takes everything.
    RateFigures& at(Decimal rate) {
        const auto found = std::ranges::find(rates_, rate);
        return found == rates_.end() ? unlisted_ : result_.by_rate[found - rates_.begin()];
    }

    void add_value(Decimal rate, Decimal taxable, Decimal basic) {
        at(rate).taxable += taxable;
        at(rate).basic += basic;
    }

    // Only the taxes of the chosen kind reach the rate entry, while count_taxes adds up all three
    // whatever the kind.
    void add_taxes(Decimal rate, bool is_inter_state, Decimal sgst, Decimal cgst, Decimal igst) {
        if (is_inter_state) {
            at(rate).igst += igst;
        } else {
            at(rate).sgst += sgst;
            at(rate).cgst += cgst;
        }
    }

    void count_taxes(Decimal sgst, Decimal cgst, Decimal igst) {
        result_.sgst_amt += sgst;
        result_.cgst_amt += cgst;
        result_.igst_amt += igst;
    }

    void add(const Posting& posting, const std::vector<Slab>& slabs) {
        // Only a credit on the header's own account gives the invoice value; a debit on it goes on
        // to the other tests. The amounts in these first branches are assigned, not added, so the
        // last such posting in v_rec_no order stands.
        if (posting.ledcode == header_.ledcode && posting.cr_dr == credit_side) {
            result_.invval = posting.amount;
        } else if (posting.ledcode == year_.settings.ac.sl_rnd_ac) {
            result_.rnd_cr_dr = posting.cr_dr;
            result_.rnd_amt = posting.amount;
        } else if (posting.ledcode == year_.settings.ac.pur_dis_ac) {
            result_.eff_disc = posting.amount;
        } else {
            // All slabs are tried, and a posting whose code is in none of them leaves no trace in
            // the result.
            for (const Slab& slab : slabs)
                add(posting, slab);
        }
    }

    void add(const Posting& posting, const Slab& slab) {
        if (posting.ledcode == slab.igst_pur || posting.ledcode == slab.scgst_pur)
            add_value(slab.tax_per, posting.amount, posting.amount);
        else if (posting.ledcode == slab.i_sgst)
            at(slab.tax_per).sgst += posting.amount;
        else if (posting.ledcode == slab.i_cgst)
            at(slab.tax_per).cgst += posting.amount;
        else if (posting.ledcode == slab.i_igst)
            at(slab.tax_per).igst += posting.amount;
    }

    void add(const Line& line) {
        const Deal deal = Deal::when_both_are_given(line.free, line.deal);
        const Decimal value =
            deal.paid_share(header_.tax_in_rt ? line.pur_price - line.taxes() : line.pur_price).round(2);
        const Decimal discount = line_discount(line, deal);
        // Decides where the discount goes. With a value of 1000, a discount of 50 and no vat_eff,
        // code A leaves 1000 taxable and puts 50 in eff_disc, while code B makes 950 taxable.
        const bool discount_is_posted = line.calcode == 'A' || line.calcode == ' ';

        result_.prd_amt += value;
        result_.disc_amt += discount;
        if (discount_is_posted)
            result_.eff_disc += discount;
        result_.totamt += value + line.taxes() - discount;
        result_.cess_amt += line.cess;
        count_taxes(line.vat_amt, line.cst_amt, line.igst_amt);

        // A line with neither price nor tax adds nothing at its rate, but its discount, cess and
        // item charge still count.
        if (line.pur_price != 0 || line.vat_amt != 0 || line.cst_amt != 0 || line.igst_amt != 0) {
            const Decimal units = line.quantity + free_on_top(line.free, line.deal);
            // When free goods bear tax, the taxable value is rebuilt from all units, while the
            // basic value stays at what is paid. For 10 units at 1000 before tax with 2 free on
            // top, 1200 is taxable and 1000 is basic.
            const Decimal taxable = header_.vat_on_fr || line.tax_o_free
                                        ? (units * unit_price(line, header_, units)).round(2)
                                        : value;
            const Decimal change = discount_is_posted ? line.vat_eff : line.vat_eff - discount;
            add_value(line.gst, taxable + change, value + change);
            add_taxes(line.gst, is_inter_state_, line.vat_amt, line.cst_amt, line.igst_amt);
        }
        // The tax on a charge that bears it is already in the line's own taxes.
        if (header_.charges_bear_tax)
            add_value(line.gst, line.item_charge, line.item_charge);
        else
            result_.cess_amt += line.item_charge;
    }

    void add_bill_charges() {
        year_.db.each<Extra>(
            R"(
            SELECT gst, amount, sgst_amt, cgst_amt, igst_amt, ent_type = '-' AS is_deducted FROM oth_info
            WHERE src_rec_no = ? AND src_type = 'P' AND gst <> 0 AND ent_type IN ('+', '-'))",
            {header_.pno}, [&](Extra& charge) {
                // A deduction counts as negative whichever sign it was stored with: 50 and -50
                // both become -50. An added charge keeps its sign.
                for (Decimal* figure : {&charge.amount, &charge.sgst_amt, &charge.cgst_amt, &charge.igst_amt})
                    *figure = charge.is_deducted ? -figure->abs() : *figure;
                add_value(charge.gst, charge.amount, charge.amount);
                add_taxes(charge.gst, is_inter_state_, charge.sgst_amt, charge.cgst_amt, charge.igst_amt);
                count_taxes(charge.sgst_amt, charge.cgst_amt, charge.igst_amt);
            });
    }

    void take_off_returns() {
        const auto lines = year_.db.all<Extra>(R"(
            SELECT r2.gst, r2.prd_amt AS amount, IF(r2.calcode = 'A', '', r2.disc_per_amt) AS discount,
                   r2.vat_amt AS sgst_amt, r2.cst_amt AS cgst_amt, r2.igst_amt, r1.out_state
            FROM return1 r1
            JOIN return2 r2 ON r2.return_no = r1.return_no
            JOIN product1 pr ON pr.item_code = r2.item_code
            WHERE r1.order_no = ? AND r1.salepur = 'K' AND r1.is_gst = 'Y' AND r2.not_to_stl <> 'Y')",
                                               {header_.pno});
        // Returns lower the rate entries only; the bill-wide sums stay as the lines and charges
        // left them. Each returned line follows its own out_state rather than that of the bill.
        for (const Extra& line : lines) {
            // The signs are turned round to subtract the net value: goods of 500 with a discount
            // of 20 add -480.
            add_value(line.gst, line.discount - line.amount, line.discount - line.amount);
            add_taxes(line.gst, line.out_state, -line.sgst_amt, -line.cgst_amt, -line.igst_amt);
        }
    }

    void add_cash_discount() {
        // A stated amount wins over the percentage, and a stated base over the product total. With
        // neither stated, 2 % on products of 2000 gives 40. The discount does not touch the rate
        // entries.
        const Decimal base = header_.cs_dis_on != 0 ? header_.cs_dis_on : result_.prd_amt;
        const Decimal discount =
            header_.cs_dis_amt != 0 ? header_.cs_dis_amt : percent_of(base, header_.cash_dis).round(2);
        result_.disc_amt += discount;
        result_.eff_disc += discount;
    }

    const Year& year_;
    const std::vector<Decimal>& rates_;
    const Header& header_;
    bool is_inter_state_ = false;
    PurchaseTaxable result_;
    RateFigures unlisted_; ///< takes what is taxed at a rate without a column
};

} // namespace

void PurchaseStatementTotals::add(const PurchaseTaxable& purchase) {
    invval += purchase.invval;
    cess_amt += purchase.cess_amt;
    // Value and taxes come from the rate entries, so what is taxed at an unlisted rate stays out
    // of these totals, though the invoice value and the cess include it.
    for (const RateFigures& figures : purchase.by_rate) {
        taxable += figures.taxable;
        sgst_amt += figures.sgst;
        cgst_amt += figures.cgst;
        igst_amt += figures.igst;
    }
}

PurchaseTaxable get_pur_taxable(const Year& year, const std::vector<Decimal>& rates, int pno) {
    const auto header = year.db.first<Header>(R"(
        SELECT pno, vno, ledcode, cntrl_box, tax_in_rt, vat_on_fr, cs_dis_amt, cs_dis_on, cash_dis, invval,
               (SELECT eff_vat FROM oth_charge WHERE ent_type = 'PUE' AND itemwise = 'Y'
                ORDER BY oth_id LIMIT 1) AS charges_bear_tax
        FROM purchase WHERE pno = ?)",
                                              {pno});
    // An unknown number ends in an exception, so a caller never gets an empty result for a
    // purchase that does not exist.
    if (!header)
        throw Failure(QString("There is no purchase number %1.").arg(pno));
    Spreader spreader(year, rates, *header);
    return header->cntrl_box ? spreader.from_postings() : spreader.from_lines();
}

} // namespace stock
