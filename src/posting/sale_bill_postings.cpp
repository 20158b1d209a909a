// The side of a sale bill that receives its money or its debt.

#include "db/groups.h"
#include "posting/steps.h"
#include "session/codes.h"

#include <map>

namespace posting {
namespace {

constexpr int missing_cst_account = 4;

struct CardPayment {
    int order_no = 0;
    int ledcode = 0;
    Decimal amount;
    bool is_card = false;
    int rel_bank = 0; ///< the bank that a card account settles into

    int receiving_account() const { return is_card && rel_bank != 0 ? rel_bank : ledcode; }
};
DB_ROW(CardPayment, order_no, ledcode, amount, is_card, rel_bank)

using CardPayments = std::unordered_map<int, std::vector<CardPayment>>;

/// A card paid into a code that no account has (one deleted while the bill names it) paid into the till, as a
/// voucher line of no account is the till's. A card account that names a bank no account has (one deleted
/// while the card account names it) keeps its takings itself, as one that names no bank does.
CardPayments read_card_payments(const Year& year) {
    CardPayments payments;
    step("34", [&] {
        year.db.each<CardPayment>(
            "SELECT m.order_no, IF(a.ledcode IS NULL, ?, m.ledcode) AS ledcode, m.amount, "
            "a.balmthd = 'S' AND a.org_group IN (?, ?) AS is_card, IF(a.balmthd = 'S' AND EXISTS (SELECT 1 FROM "
            "led_dbf b WHERE b.ledcode = CAST(a.address1 AS SIGNED)), a.address1, '') AS rel_bank "
            "FROM pymt_mode m LEFT JOIN led_dbf a ON a.ledcode = m.ledcode",
            {year.settings.ac.cash_ac, db::group::bank, db::group::bank_overdraft},
            [&](const CardPayment& payment) { payments[payment.order_no].push_back(payment); });
    });
    return payments;
}

/// Debits the accounts of a bill's card payments and gives their sum.
Decimal post_cards(const Run& run, const SaleBill& bill, const CardPayments& payments) {
    Decimal sum;
    if (const auto found = payments.find(bill.order_no); found != payments.end()) {
        for (const CardPayment& payment : found->second) {
            run.trb.post(payment.receiving_account(), DrCr::Dr, bill.date, payment.amount);
            sum += payment.amount;
        }
    }
    return sum;
}

void post_cst(const Run& run, const SaleBill& bill) {
    if (bill.is_gst)
        return;
    Decimal cst;
    for (const SaleRow& row : bill.rows)
        cst += row.cst_amt;
    const int account = run.year.settings.ac.cst_ac;
    run.trb.post(account, DrCr::Cr, bill.date, cst);
    if (account == 0 && cst != 0)
        run.trb.addtonotfoundac(missing_cst_account, "CST A/c");
}

/// A party's bill passes through the cash account whole; what was not paid in cash goes out again, and cash
/// taken beyond the bill comes in besides, as the party is credited with all of it. A bill of returned goods
/// alone passes through on the same sides, before the period as within it, and what was paid back on it in
/// cash leaves the till.
void pass_through_cash(const Run& run, const SaleBill& bill) {
    const int cash_ac = run.year.settings.ac.cash_ac;
    run.trb.post(cash_ac, DrCr::Dr, bill.date, bill.total());
    if (bill.value() < 0)
        run.trb.post(cash_ac, DrCr::Cr, bill.date, bill.total() - bill.cash);
    else if (bill.total() != bill.cash)
        run.trb.post({by_sign(cash_ac, DrCr::Cr, bill.total() - bill.cash)}, bill.date);
}

void post_party_bill(const Run& run, const SaleBill& bill, Decimal cards) {
    const bool shown_to_party = run.year.settings.ask.cash_sale_in_ledger == 'Y' || bill.total() != bill.cash;
    const TrialRow* party = run.trb.account(bill.ledcode);
    if (shown_to_party && party && party->org_group == db::group::cash) {
        run.trb.post(bill.ledcode, DrCr::Dr, bill.date, bill.total() - cards);
        return;
    }
    if (shown_to_party) {
        run.trb.post(bill.ledcode, DrCr::Dr, bill.date, bill.total());
        run.trb.post(bill.ledcode, DrCr::Cr, bill.date, bill.cash + cards);
    } else {
        // Paid all in cash, the bill is not the party's; what its cards paid beyond it stands to the party's
        // credit, as its ledger, its dues and its running total have it.
        run.trb.post(bill.ledcode, DrCr::Cr, bill.date, cards);
    }
    pass_through_cash(run, bill);
}

void post_bill(const Run& run, const SaleBill& bill, const CardPayments& payments) {
    const Decimal cards = post_cards(run, bill, payments);
    const bool at_counter = bill.sale_type == SaleType::Retail && is_walk_in(bill.ledcode);
    if (bill.ledcode > 0)
        post_party_bill(run, bill, cards);
    else
        // The till takes the whole bill, with the TCS collected on it, which its account is credited with,
        // less what the cards paid; cards that paid beyond the bill took cash out of it, as the change given.
        run.trb.post(run.year.settings.ac.cash_ac, DrCr::Dr, bill.date, bill.total() - cards);
    if (at_counter || bill.ledcode > 0)
        post_cst(run, bill);
}

/// A bill that lends cash to a party: the party owes the whole bill with the TCS charged on it, as its ledger
/// and its dues have it, the TCS account is credited with the TCS and the till pays out the rest. What the
/// party paid back on it, in cash at the counter or by card, is credited to it and debited to the till or the
/// card's receiver, as the party's ledger, its dues and its running total have it. A bill without a party
/// lends to no one and posts nothing.
void post_against_cash(const Run& run, const SaleBill& bill, const CardPayments& payments) {
    if (bill.ledcode <= 0)
        return;
    const Decimal cards = post_cards(run, bill, payments);
    const int cash_ac = run.year.settings.ac.cash_ac;
    run.trb.post(bill.ledcode, DrCr::Dr, bill.date, bill.total());
    run.trb.post(bill.ledcode, DrCr::Cr, bill.date, cards + bill.cash);
    run.trb.post(cash_ac, DrCr::Cr, bill.date, bill.value());
    run.trb.post(cash_ac, DrCr::Dr, bill.date, bill.cash);
}

} // namespace

void calc_sale1(const Run& run, const std::vector<SaleBill>& bills) {
    const CardPayments payments = read_card_payments(run.year);
    std::map<QDate, Decimal> round_off_by_day;
    for (const SaleBill& bill : bills) {
        if (bill.sale_type == SaleType::CashOnCredit) {
            post_against_cash(run, bill, payments);
        } else {
            post_bill(run, bill, payments);
            round_off_by_day[bill.date] += bill.rnd_amt;
        }
    }
    for (const auto& [day, amount] : round_off_by_day)
        run.trb.post({by_sign(run.year.settings.ac.sl_rnd_ac, DrCr::Cr, amount)}, day);
}

} // namespace posting
