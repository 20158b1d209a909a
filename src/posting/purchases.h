#pragma once

#include "db/where.h"
#include "posting/posting.h"
#include "posting/scope.h"
#include "session/codes.h"

#include <string>
#include <string_view>

namespace posting {

class TaxSlabs;

/// What a row of a purchase stands for (`ETYPE`).
enum class PurchaseRowKind : char { Line = 'P', Return = 'R', Charge = 'O' };

/// A purchase line, a line returned inside the purchase (all amounts negative) or a taxed charge, valued.
struct PurchaseRow {
    PurchaseRowKind etype = PurchaseRowKind::Line;
    int p_rec_no = 0; ///< key of the line, returned line or charge
    char calcode = ' ';
    Decimal gst{};
    Decimal bst{};          ///< VAT rate
    char kvat_on = on_rate; ///< VAT basis: R rate, M retail price

    Decimal kbas_amt{};  ///< the charged goods without tax, before discounts
    Decimal kbas_eff{};  ///< its share of the bill's charges that are spread into the goods
    Decimal kexc_amt{};  ///< excise
    Decimal keff_exc{};  ///< excise that comes on top of the goods
    Decimal kdisc_amt{}; ///< all discounts
    Decimal keff_dis{};  ///< those of them that are taken off the purchase account
    Decimal kcst_amt{};  ///< CST
    Decimal kic_amt{};   ///< VAT on the retail price that is part of the cost
    Decimal kvat_amt{};  ///< input VAT
    Decimal ksgst_amt{};
    Decimal kcgst_amt{};
    Decimal kigst_amt{};
    Decimal pr_eql_amt{}; ///< item-wise charge that is part of the goods
    Decimal cess_amt{};   ///< item-wise charge that is not
    Decimal oth_charge{}; ///< further charge of the line

    /// What the row puts on the purchase account of its rate.
    Decimal purchase_amount() const {
        return kbas_amt + kbas_eff + kcst_amt - keff_dis + kic_amt + keff_exc + pr_eql_amt;
    }
};

/// The header of a purchase, with its supplier.
struct PurchaseHeader {
    int pno = 0;
    int ledcode = 0;
    QString ledname{};
    QString org_group{};    ///< the supplier's root group
    bool out_state = false; ///< the supplier's place lies outside the state
    QString invno{};
    QDate invsedt{};  ///< invoice date
    QDate invrcvdt{}; ///< date of receipt, on which it is booked
    PurchaseType inv_type = PurchaseType::Ordinary;
    bool is_gst = false;
    bool tax_in_rt = false;
    char vat_on = ' ';
    Decimal invval{}; ///< the value that the invoice states
    Decimal cash{};
    Decimal rnd_amt{};
    Decimal tcs_amt{};
    Decimal cash_dis{};     ///< cash discount in per cent
    Decimal cs_dis_on{};    ///< the amount that it is taken on, if not the goods
    Decimal cs_dis_amt{};   ///< cash discount as an amount
    bool cntrl_box = false; ///< entered by control totals
    Decimal less{};         ///< the deduction that control totals state
};
DB_ROW(PurchaseHeader, pno, ledcode, ledname, org_group, out_state, invno, invsedt, invrcvdt, inv_type,
       is_gst, tax_in_rt, vat_on, invval, cash, rnd_amt, tcs_amt, cash_dis, cs_dis_on, cs_dis_amt, cntrl_box,
       less)

/// A purchase, valued once for the trial balance and the ledgers.
struct PurchaseBill : PurchaseHeader {
    std::vector<PurchaseRow> rows{};
    Decimal untaxed_charges{}; ///< the charges without GST that are part of the invoice

    /// One amount summed over the rows: `sum(&PurchaseRow::kbas_amt)`.
    Decimal sum(Decimal PurchaseRow::*amount) const;
    /// The cash discount in rupees.
    Decimal cash_discount() const;
    /// The deduction that a bill entered by control totals states beside them; nothing on any other bill.
    Decimal deduction() const { return cntrl_box ? less : Decimal(); }
    /// The credit of the purchase discount account: the cash discount, the deduction and the discounts that
    /// are not taken off the purchase accounts.
    Decimal discount_in_account() const;
    /// The debit of the round-off account. On opening stock and conversions the round-off stays in the
    /// difference.
    Decimal round_off() const;
    /// The debit of the purchase difference account: the stated value less what the parts add up to.
    Decimal difference() const;
};

/// The conditions under which a purchase `p` reaches the accounts by itself: received in the year so far, on
/// the books' side, not cancelled, no stock receipt or goods taken back, not posted by a voucher, and bought
/// from an account that the books hold.
db::Where booked_purchases(const Year& year, const Scope& scope);

/// The condition that the purchase row `purchase` names a supplier that the books hold, as SQL. One of no
/// account (none, a code below 0 or one that no account has) is no one's: the trial balance posts nothing of
/// it, neither its goods nor the cash paid on it, and so nor does any report of the till.
std::string bought_from_an_account(std::string_view purchase);

/// The condition that the purchase row `purchase` is booked through its voucher, as SQL: a line made by a
/// purchase (`FROM_OTHER` 'P') bears its number, so its lines reach the accounts in its place.
std::string booked_through_voucher(std::string_view purchase);

/// What counts as paid on the purchase row `purchase` beside what is set against it, as SQL: its cash, or,
/// while it is booked through its voucher, its value less what the voucher's lines leave owed to its supplier
/// (their credits to him less their debits), since those lines stand in its place in his ledger. With
/// `as_on`, only the lines dated on or before a day count, bound as one value where the expression stands.
/// With a bill `series`, only the lines of that series count, as a ledger of one series takes them.
std::string paid_beside_settlements(std::string_view purchase, bool as_on = false, int series = 0);

/// The condition on the voucher line `line` that it stands in a purchase's place, as SQL: made by a purchase
/// that owes its supplier (live, not goods taken back, a stock receipt or of type A), bearing its number and
/// naming that supplier. Such a line is counted in what the purchase leaves owed; every other line of a
/// party counts by itself, as its ledger posts it. With `as_on`, only while that purchase is dated on or
/// before a day, bound as one value where the condition stands: before it, the line stands by itself.
std::string stands_for_purchase(std::string_view line, bool as_on = false);

/// The condition that the purchase row `purchase` is held on `side`, as SQL: every purchase on side A, only
/// those billed, which have a copy under the same key in `bpurchase`, on side B.
std::string held_on(Side side, std::string_view purchase);

/// The condition that the voucher line `line` belongs, on `side`, to a purchase that the side does not hold,
/// as SQL. A line made by a purchase (`FROM_OTHER` 'P') is that purchase's, the first that bears its
/// voucher's number, whatever it owes; on side B the lines of a purchase not billed post nowhere, as the
/// purchase itself does not, and on side A none is left out.
std::string of_purchase_off_side(Side side, std::string_view line);

/// The conditions under which the untaxed charges of a purchase `p` reach their accounts and, when paid in
/// cash beside it, the till: received in the year so far, on the books' side and not cancelled, of whatever
/// kind, unless it is booked through its voucher (`booked_through_voucher`), as the purchase itself is; a
/// voucher that only bears its number leaves it standing by itself. A stock receipt's cartage is paid all the
/// same.
db::Where charged_purchases(const Year& year, const Scope& scope);

/// The condition on a charge `c` of a purchase `p` that it has a second side, as SQL. Goods taken back, a
/// stock receipt and a purchase of type A owe their supplier nothing, nor is a purchase of no account owed to
/// anyone, so only a charge paid in cash beside one of them reaches its account, against the till.
std::string purchase_charge_has_a_second_side();

/// The sign by which a charge `c` of a sale `o` (`is_sale`) or a purchase `p` moves the till, as SQL: its own
/// sign where it is untaxed and paid in cash beside its bill, the other where the trial balance posts it to
/// an account that is gone (one deleted while the bill names it), which is the till's, as a voucher line of
/// no account is; NULL where it moves the till not at all, as where both hold. The bill's own conditions
/// (live, owing, booked by itself) are the reader's.
std::string charge_sign_in_till(bool is_sale);

/// Values the booked purchases, of one supplier or with 0 of all, in order of `pno`.
std::vector<PurchaseBill> chk_purch(const Year& year, const Scope& scope, int supplier = 0);

/// What a purchase posts, with one posting for each account and side and none for nothing.
Postings purchase_postings(const PurchaseBill& bill, const YearSettings& settings, const TaxSlabs& slabs);

} // namespace posting
