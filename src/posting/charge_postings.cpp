// What bills and service jobs post besides their goods: other charges and labour.

#include "core/amounts.h"
#include "db/where.h"
#include "posting/drafts_and_vouchers.h"
#include "posting/job_cards.h"
#include "posting/purchases.h"
#include "posting/steps.h"
#include "session/codes.h"

namespace posting {
namespace {

struct Charge {
    int data_code = 0; ///< its account, or the till where the code names none
    char ent_type = '+';
    bool not_ef_vl = false; ///< paid in cash, beside the bill
    Decimal amount;
    QDate date;  ///< of its bill
    Decimal gst; ///< a sale charge's rate; 0 where not read

    /// The side of its account, given the side that an added charge takes.
    DrCr side(DrCr when_added) const { return ent_type == '+' ? when_added : opposite(when_added); }
};
DB_ROW(Charge, data_code, ent_type, not_ef_vl, amount, date, gst)

// A charge whose account is gone (deleted while its bill names it) is the till's, as a voucher line of no
// account is, so that one paid in cash beside its bill moves the till not at all.
const std::string charges =
    "SELECT " + account_or_till("c.data_code") + " AS data_code, c.ent_type, c.not_ef_vl, c.amount, ";

// The charges of bills before the period stand in the openings, as their bills do in their parties'.

db::Where charges_with_own_account(char src_type) {
    return db::Where().add("c.src_type = ? AND c.ent_type IN ('+', '-') AND c.eff_vat <> 'Y'", {src_type});
}

void post_purchase_charges(const Run& run) {
    db::Where where = charges_with_own_account('P');
    const db::Where purchases = charged_purchases(run.year, run.scope);
    where.add("c.gst = 0").add(purchase_charge_has_a_second_side()).add(purchases.sql, purchases.values);
    run.year.db.each<Charge>(
        charges + "p.invrcvdt AS date FROM oth_info c JOIN purchase p ON p.pno = c.src_rec_no WHERE " +
            where.sql,
        where.values, [&](const Charge& charge) {
            run.trb.post(charge.data_code, charge.side(DrCr::Dr), charge.date, paise(charge.amount));
            if (charge.not_ef_vl)
                run.trb.post(run.year.settings.ac.cash_ac, charge.side(DrCr::Cr), charge.date,
                             paise(charge.amount));
        });
}

void post_sale_charges(const Run& run) {
    db::Where where = charges_with_own_account('S');
    // A stock issue or a replacement owes nothing, and neither do its charges. Those of cash lent on a bill
    // are part of what its party owes and the till paid out; only one paid in cash beside it has an account.
    where.add("o.bil_status <> 'X' AND o.sale_type NOT IN ('I', 'P')")
        .add("o.sale_type <> 'C' OR c.not_ef_vl = 'Y'")
        .only("o.br_code", run.scope.branch);
    run.scope.up_to_end(where, "o.date");
    if (run.year.settings.oth.oth_charge_in_sl_aceff == '1')
        where.add("c.gst = 0");
    // On side B the bill is its copy there, as its value is posted: cancelled, dated or given to a stock
    // issue on the copy alone, its charges follow it.
    run.year.db.each<Charge>(charges + "o.date, c.gst FROM oth_info c JOIN " + sale_table(run.year) +
                                 " o ON o.order_no = c.src_rec_no WHERE " + where.sql,
                             where.values, [&](const Charge& charge) {
                                 run.trb.post(charge.data_code, charge.side(DrCr::Cr), charge.date,
                                              paise(charge.amount));
                                 // An untaxed charge paid in cash beside the bill comes into the till, not
                                 // onto the party.
                                 if (charge.not_ef_vl && charge.gst == 0)
                                     run.trb.post(run.year.settings.ac.cash_ac, charge.side(DrCr::Dr),
                                                  charge.date, paise(charge.amount));
                             });
}

/// All that a job card posts but its round-off.
Postings labour_postings(const Run& run, const JobCard& card, const JobCardValue& value) {
    const rows::AcDbf& ac = run.year.settings.ac;
    Postings postings{{card.is_cash() ? ac.cash_ac : card.party(), DrCr::Dr, value.mtotamt},
                      {ac.ser_bil_ac, DrCr::Cr, value.xamt}};
    if (card.is_gst) {
        const rows::TaxSlab& slab = run.slabs.gst(card.gst);
        postings.push_back({slab.o_sgst, DrCr::Cr, value.xtax_amt - value.cgst_amt});
        postings.push_back({slab.o_cgst, DrCr::Cr, value.cgst_amt});
    } else {
        postings.push_back({ac.ser_tax_ac, DrCr::Cr, value.xtax_amt});
    }
    return postings;
}

} // namespace

void poth_info(const Run& run) {
    step("43", [&] { post_purchase_charges(run); });
    step("46", [&] { post_sale_charges(run); });
}

void job_card(const Run& run) {
    // A job card names no branch: it is the company's, and no branch's trial balance takes it.
    if (run.scope.branch != 0)
        return;
    const Period period = run.scope.period;
    Decimal rounded_before;
    Decimal rounded_within;
    for (const JobCard& card : read_job_cards(run.year)) {
        if (card.del_date > period.to)
            continue;
        const JobCardValue value = jcard_amt(card);
        run.trb.post(labour_postings(run, card, value), card.del_date);
        (card.del_date < period.from ? rounded_before : rounded_within) += value.mrnd_amt;
    }
    const int round_off_ac = run.year.settings.ac.sl_rnd_ac;
    run.trb.post({by_sign(round_off_ac, DrCr::Cr, rounded_before)}, period.from.addDays(-1));
    run.trb.post({by_sign(round_off_ac, DrCr::Cr, rounded_within)}, period.from);
}

} // namespace posting
