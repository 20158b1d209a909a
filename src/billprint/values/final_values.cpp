/*
 * Turns the sums gathered over a document's lines into its closing figures, in steps that build on
 * each other. The texts by rate are written first, from the lines alone; then the other charges
 * join the rate rows and GST sums, the net amount is formed from those, rounded, and used for the
 * earlier dues, the joint text and the amount due. Results go into the shared print context, and
 * the caller's rate rows are changed too. The GST sums are added to rather than set, so a repeated
 * pass needs fresh sums.
 */
#include "billprint/values/final_values.h"

#include "billprint/format/format.h"
#include "core/picture.h"

namespace billprint {
namespace {

constexpr Picture rate_picture("99.99");
constexpr Picture amount_picture("9999999.99");
constexpr Picture together_picture("999999.99");

QString rate_text(Decimal rate) { return rate_picture.trimmed(rate) + "%"; }

// The first row with this description decides, even if a later one differs; a form without such a
// row prints no detail.
bool detail_printed(const format::Format& form) {
    for (const format::Row& row : form.rows())
        if (row.descr.trimmed().compare("VAT ON RS. DETAIL", Qt::CaseInsensitive) == 0)
            return row.print_it == 'Y';
    return false;
}

bool has_charges(Kind kind) {
    return kind == Kind::Sale || kind == Kind::Purchase || kind == Kind::Return || kind == Kind::Breakage;
}

} // namespace

void complete_totals(PrintContext& context, std::vector<RateRow>& rates,
                     const std::vector<OtherCharge>& charges, const FinalTerms& terms) {
    Amounts& a = context.amounts;
    Settlement& s = context.settlement;
    const Kind kind = terms.kind;

    QString& detail = context.copy.mvat_on_rs;
    detail.clear();
    if (detail_printed(context.form))
        for (const RateRow& row : rates) {
            if (!detail.isEmpty())
                detail += ", ";
            detail += (terms.gst ? "GST " : "VAT ") + rate_text(row.rate) + (terms.gst ? " On " : " On Rs.") +
                      amount_picture.trimmed(row.taxable);
        }

    s.gamt_bifur.clear();
    // With a single rate there is nothing to split, so the text stays empty.
    if (rates.size() > 1)
        for (const RateRow& row : rates) {
            if (!s.gamt_bifur.isEmpty())
                s.gamt_bifur += ",  ";
            s.gamt_bifur += (row.rate.is_zero() ? QString("TaxFree") : rate_text(row.rate)) + "-" +
                            amount_picture.trimmed(row.final_amount);
        }

    // For other kinds the list of charges is ignored and goth_charge keeps the value it came with,
    // which still enters the net amount below.
    if (has_charges(kind)) {
        context.rates.doth_chr.clear();
        a.goth_charge = a.sum_oth_charge = 0;
        for (const OtherCharge& charge : charges) {
            const bool addition = charge.ent_type == '+';
            QString label = (addition ? "Add " : "Less ") + charge.name;
            if (!charge.per.is_zero())
                label = label.trimmed() + rate_picture.format(charge.per) + "%";
            // Holds the amount without its sign, because the label already says "Add" or "Less".
            context.rates.doth_chr.emplace_back(label, charge.amount.abs());
            const Decimal signed_amount = addition ? charge.amount : -charge.amount;
            a.goth_charge += signed_amount;
            a.sum_oth_charge += signed_amount;
            const Decimal gst = charge.sgst_amt + charge.cgst_amt + charge.igst_amt;
            // A charge without GST changes the net amount through goth_charge but has no place in
            // the table by rate.
            if (gst.is_zero())
                continue;
            auto row = std::find_if(rates.begin(), rates.end(),
                                    [&](const RateRow& r) { return r.rate == charge.gst; });
            if (row == rates.end()) {
                rates.push_back({charge.gst, 0, 0, 0, 0});
                // Adding to the vector may move its rows, so the iterator is taken anew. The new
                // row's final_amount stays 0, since charges do not add to that column.
                row = rates.end() - 1;
            }
            // A deduction's value and taxes are stored as positive amounts; they come off, as the books
            // take them off the bill.
            const Decimal sign = addition ? Decimal(1) : Decimal(-1);
            // A deduction of 100 with 9 SGST and 9 CGST takes 100 off the taxable value and 18 off
            // the GST sums, so that with the -100 in goth_charge the net amount falls by 118.
            row->taxable += sign * charge.amount;
            if (terms.out_state) {
                row->first += sign * charge.igst_amt;
            } else {
                row->first += sign * charge.sgst_amt;
                row->second += sign * charge.cgst_amt;
            }
            s.gsgst_amt += sign * charge.sgst_amt;
            s.gcgst_amt += sign * charge.cgst_amt;
            s.gigst_amt += sign * charge.igst_amt;
            s.ggst_amt += sign * gst;
        }
    }

    s.gadd_less = 0;
    // Must come before mdues_amt at the end, which subtracts mcash_paid. Kinds outside the default
    // case leave mcash1_paid as it was.
    switch (kind) {
    case Kind::Purchase: s.mcash_paid = terms.cash; break;
    case Kind::Quotation:
    case Kind::Return:
    case Kind::Breakage:
    case Kind::JobBill:
    case Kind::Order:
    case Kind::OtherReceipt:
    case Kind::JobCard: s.mcash_paid = 0; break;
    default:
        s.mcash_paid = terms.cash;
        s.mcash1_paid = terms.cash1;
        break;
    }

    const Decimal lines =
        a.gprd_amt - a.gdisc_amt - a.gdisc1_amt - a.gscm_pr_and_amt + a.goth_pr_am + s.gad_chr_p_unit;
    const Decimal taxes = terms.gst ? s.gsgst_amt + s.gcgst_amt + s.gigst_amt + context.together.gtcs_amt
                                    : a.gcst_amt + a.gvat_amt;
    // An acknowledgement keeps the net amount it came with. For the others, lines of 1000, taxes
    // of 180 and charges of 50 give 1230, while gnet1_amt below leaves the charges out and gives
    // 1180.
    if (kind != Kind::Acknowledgement)
        a.gnet_amt = lines + taxes + a.gext_charge + a.goth_charge;
    a.gnet1_amt = lines + taxes;

    a.mamt_a_rnd = a.gnet_amt;
    switch (kind) {
    case Kind::Purchase:
        s.mrnd_amt = terms.rnd_amt;
        a.mamt_a_rnd = a.gnet_amt + terms.rnd_amt;
        break;
    case Kind::JobBill:
        // A labour bill is rounded as its card says, to the nearest rupee, so that it asks for what the
        // party's ledger says it owes.
        if (terms.rounded) {
            s.mrnd_amt = a.gnet_amt.round() - a.gnet_amt;
            a.mamt_a_rnd = a.gnet_amt + s.mrnd_amt;
        }
        break;
    case Kind::Order: s.mrnd_amt = 0; break;
    case Kind::Quotation:
    case Kind::OtherReceipt: break;
    default:
        if (terms.rounded) {
            // Keeps the difference, not the result: 1230.40 rounded up gives 0.60 and 1231,
            // rounded to the nearest gives -0.40 and 1230.
            s.mrnd_amt = (terms.round_up ? a.gnet_amt.ceil() : a.gnet_amt.round()) - a.gnet_amt;
            a.mamt_a_rnd = a.gnet_amt + s.mrnd_amt;
        }
        break;
    }
    s.mamt_a_rnd2 = a.mamt_a_rnd;

    // The dues took in the stored total less the cash and cards paid on it: all come off again, rounded as
    // the bill is, so that the figure is what the party owed before it. A sale that the dues never took in
    // leaves them as they are.
    if (kind != Kind::Acknowledgement && kind != Kind::Purchase) {
        // Dues of 5000 with a bill of 1231, cash 200 and cards 31 took in 1000, so 4000 was owed
        // before. A result below zero is shown as 0.
        const Decimal added = terms.owed ? a.mamt_a_rnd - terms.cash - terms.cards : Decimal();
        const Decimal before = context.header.document.mbackdues - added;
        context.header.document.mback_bef_dues = before < 0 ? Decimal() : before;
    }

    // Quotations and other receipts keep the mamt_a_adls they came with, and the amount due below
    // is worked from that.
    if (kind != Kind::Quotation && kind != Kind::OtherReceipt)
        a.mamt_a_adls = a.mamt_a_rnd;
    const bool joins = kind != Kind::Purchase && kind != Kind::Return && kind != Kind::Breakage &&
                       kind != Kind::Quotation && kind != Kind::OtherReceipt;
    // Text and sum grow with each call that gets here, so the flag may be set for one pass per
    // document, or its amount would be counted twice. Two bills of 1231 and 500 give a two_doc_amt
    // of 1731, their parts joined by "+".
    if (joins && terms.adds_to_together) {
        Together& together = context.together;
        if (!together.two_doc_tot.isEmpty())
            together.two_doc_tot += "+";
        if (kind == Kind::JobBill || kind == Kind::JobCard)
            together.two_doc_tot += "Service Amount ";
        else
            together.two_doc_tot += QString(context.frame.mpage_wid < 36 ? "Amt " : "Amount ") +
                                    (terms.billed_side ? "#1" : "#2") + " :";
        together.two_doc_tot += together_picture.trimmed(a.mamt_a_rnd);
        together.two_doc_amt += a.mamt_a_rnd;
    }

    // Just mcash_paid comes off here; cards and cash1 do not enter this figure.
    s.mdues_amt = a.mamt_a_adls - s.mcash_paid;
    s.gsale_value = a.mamt_a_adls;
}

} // namespace billprint
