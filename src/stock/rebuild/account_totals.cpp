#include "stock/rebuild/account_totals.h"

#include "core/text.h"
#include "db/bulk_update.h"
#include "db/groups.h"
#include "posting/drafts_and_vouchers.h"
#include "posting/job_cards.h"
#include "posting/purchases.h"
#include "posting/returns.h"
#include "posting/reverse_charge.h"
#include "posting/sales.h"
#include "session/codes.h"
#include "session/year.h"

#include <unordered_map>

namespace stock {
namespace {

/// What some documents add to an account.
struct Turnover {
    int ledcode = 0;
    Decimal cldr;
    Decimal clcr;
    Decimal other; ///< Their cash or commission, which goes to a control account.
};
DB_ROW(Turnover, ledcode, cldr, clcr, other)

struct CardTakings {
    int ledcode = 0;
    Decimal amount;
    QString bank; ///< Of a card account that has one.
};
DB_ROW(CardTakings, ledcode, amount, bank)

struct Note {
    ReturnKind salepur = ReturnKind::Sale;
    int credit_nt = 0, ledcode = 0, against = 0;
    bool with_bill = false, has_lines = false;
    bool eff_ac = false; ///< a customer's return that reaches the accounts
    Decimal amount, add_less, tcs_amt;
};
DB_ROW(Note, salepur, credit_nt, ledcode, against, with_bill, has_lines, eff_ac, amount, add_less, tcs_amt)

/// One line of a live note, with the accounts that its tax goes to.
struct NoteLine {
    ReturnKind salepur = ReturnKind::CompanyNote;
    int credit_nt = 0, ledcode = 0, against = 0;
    Decimal value, sgst, cgst, igst;
    int sgst_ac = 0, cgst_ac = 0, igst_ac = 0; ///< Only those that its note posts to are set.
};
DB_ROW(NoteLine, salepur, credit_nt, ledcode, against, value, sgst, cgst, igst, sgst_ac, cgst_ac, igst_ac)

/// A document posted before the year's first day belongs to the year before, whose closing balances this year
/// opens with, as the returns and notes do that the year's carry brings over to be settled here: it posts
/// nothing, as the triggers have it. One with no day posts.
std::string posted_in_year(const std::string& day) {
    return "COALESCE(" + day + " = '' OR " + day + " >= (SELECT finyr FROM compinfo LIMIT 1), TRUE)";
}

/// Whether a return or note of `r` posts in the year: one waiting for its credit note by that note's day.
/// Goods taken back on or beside a sale bill post whatever their day, as their bill does, and so does a sale
/// or purchase return or a note of the year before that the carry did not bring (it links each copy that it
/// makes).
const std::string return_posted_in_year =
    "(r.salepur = 'J' OR " + posted_in_year("IF(r.salepur IN ('S', 'C', 'P', 'M'), r.cn_date, r.date)") +
    " OR r.salepur IN ('S', 'C', 'P', 'M', 'L', 'X') AND NOT EXISTS (SELECT 1 FROM l_y_file f WHERE "
    "f.ent_type = 'R1' AND f.curr_rec = r.return_no))";

/// A bill's customer as the books take it: one of a code that no account has is of no party.
const std::string customer = posting::customer_or_none("o");

const std::string takes_cards =
    "o.sale_type NOT IN ('I', 'P') AND NOT (o.sale_type = 'C' AND " + customer + " <= 0)";

class AccountTotals {
public:
    explicit AccountTotals(const Year& year)
        : db_(year.db), ac_(year.settings.ac), oth_(year.settings.oth), ask_(year.settings.ask) {}

    /// A purchase posts as the trial balance books it: not a stock receipt, goods taken back or a purchase of
    /// type A, nor one booked through the voucher that it made, whose lines post it, nor one of no account,
    /// whose cash the till does not pay either.
    void post_bills() {
        credit(
            ac_.cash_ac,
            post("SELECT ledcode, SUM(cash) AS cldr, SUM(invval) AS clcr, SUM(cash) AS other FROM purchase "
                 "WHERE inv_type NOT IN ('G', 'R') AND pur_type <> 'A' AND inv_stat <> 'X' AND vno NOT IN "
                 "(SELECT vno FROM vouchar WHERE from_other = 'P') AND " +
                 posting::bought_from_an_account("purchase") + " GROUP BY ledcode"));
        // A bill to a cash account is taken whole by that account, cash column and all, unless it was all
        // paid in cash and the company keeps such bills out of their party's account. A bill of no party is
        // the till's whole, whatever its cash column says, less its cards (below).
        const std::string to_till = std::string("(o.sale_type <> 'C' AND COALESCE(a.org_group = ?, 0) AND ") +
                                    (ask_.cash_sale_in_ledger == 'Y' ? "TRUE)" : "o.total <> o.cash)");
        debit(
            ac_.cash_ac,
            post(
                "SELECT o.ledcode, SUM(IF(" + to_till + ", o.total, o.total - o.cash)) AS cldr, SUM(IF(" +
                    to_till + ", 0, IF(" + customer +
                    " <= 0, o.total, o.cash))) AS other FROM c_order o LEFT JOIN led_dbf a ON a.ledcode = o.ledcode "
                    "WHERE o.bil_status <> 'X' AND " +
                    takes_cards + " GROUP BY o.ledcode",
                {db::group::cash, db::group::cash}));
        // The till paid out the cash lent to a party, all of the bill but its TCS.
        credit(ac_.cash_ac, db_.value<Decimal>("SELECT COALESCE(SUM(o.total - o.tcs_amt), 0) FROM c_order o "
                                               "WHERE o.bil_status <> 'X' AND o.sale_type = 'C' AND " +
                                               customer + " > 0"));
    }

    /// The untaxed charges paid in cash beside bills move the till, each to the paisa on the side of its
    /// sign, and those whose account is gone on the account's side (`posting::charge_sign_in_till`): those of
    /// a live purchase of any kind that no voucher bears the number of, and of a live sale but a stock issue
    /// or a replacement.
    void post_cash_charges() {
        const auto side = [](bool is_sale, char ent_type) {
            return "COALESCE(SUM(IF(" + posting::charge_sign_in_till(is_sale) + " = '" +
                   std::string(1, ent_type) + "', ROUND(c.amount, 2), 0)), 0)";
        };
        post(
            "SELECT ? AS ledcode, " + side(false, '-') + " AS cldr, " + side(false, '+') +
                " AS clcr FROM oth_info c JOIN purchase p ON p.pno = c.src_rec_no WHERE c.src_type = 'P' AND "
                "p.inv_stat <> 'X' AND NOT " +
                posting::booked_through_voucher("p"),
            {ac_.cash_ac});
        post(
            "SELECT ? AS ledcode, " + side(true, '+') + " AS cldr, " + side(true, '-') +
                " AS clcr FROM oth_info c JOIN c_order o ON o.order_no = c.src_rec_no WHERE c.src_type = 'S' AND "
                "o.bil_status <> 'X' AND o.sale_type NOT IN ('I', 'P')",
            {ac_.cash_ac});
    }

    /// Only a live sale's card takings count, like the sale itself, and none of a stock issue, a replacement
    /// or cash lent to no party. A card paid into a code that no account has paid into the till; a card
    /// account whose bank no account has keeps its takings.
    void post_card_payments() {
        db_.each<CardTakings>(
            "SELECT IF(a.ledcode IS NULL, ?, p.ledcode) AS ledcode, SUM(p.amount) AS amount, "
            "MIN(IF(a.balmthd = 'S' AND a.org_group IN (?, ?) AND EXISTS (SELECT 1 FROM led_dbf b WHERE "
            "b.ledcode = CAST(a.address1 AS SIGNED)), "
            "a.address1, '')) AS bank FROM pymt_mode p "
            "LEFT JOIN led_dbf a ON a.ledcode = p.ledcode JOIN c_order o ON o.order_no = p.order_no "
            "WHERE o.bil_status <> 'X' AND " +
                takes_cards + " GROUP BY p.ledcode",
            {ac_.cash_ac, db::group::bank, db::group::bank_overdraft}, [&](const CardTakings& card) {
                const int bank = leading_number(card.bank).to_int();
                debit(bank != 0 ? bank : card.ledcode, card.amount);
            });
        post("SELECT o.ledcode, SUM(p.amount) AS clcr FROM pymt_mode p "
             "JOIN c_order o ON o.order_no = p.order_no WHERE " +
             customer + " > 0 AND o.bil_status <> 'X' AND " + takes_cards + " GROUP BY o.ledcode");
        // The till took the whole of a bill of no party: what its cards took comes off the till's debit.
        debit(ac_.cash_ac,
              -db_.value<Decimal>("SELECT COALESCE(SUM(p.amount), 0) FROM pymt_mode p JOIN c_order o "
                                  "ON o.order_no = p.order_no WHERE " +
                                  customer + " <= 0 AND o.bil_status <> 'X' AND " + takes_cards));
    }

    /// A voucher line posts on the side that it names; an item's line names an item, not an account.
    void post_money() {
        // A payment's payer bears its commission even when the payment is cancelled.
        const std::string commission = "SUM(IF(dd_nature = 'O', commission, 0))";
        // A payment or receipt that the carry brought over from the year before posts nothing; one that
        // another program dated before the year posts, as a bill of those days does.
        const std::string posted = "NOT " + posting::carried_draft();
        debit(ac_.bnk_com_ac,
              post("SELECT " + posting::account_or_till("d.paid_by") +
                   " AS ledcode, SUM(IF(d.dd_status <> 'X', d.amount, 0)) + " + commission + " AS clcr, " +
                   commission + " AS other FROM draft d WHERE " + posted + " GROUP BY 1"));
        post("SELECT " + posting::account_or_till("d.paid_to") +
             " AS ledcode, SUM(d.amount) AS cldr FROM draft d WHERE d.dd_status <> 'X' AND " + posted +
             " GROUP BY 1");
        // A line of no account is the till's.
        post(
            "SELECT " + posting::voucher_line_account() +
            " AS ledcode, SUM(IF(v.cr_dr = 'D', v.amount, 0)) AS cldr, SUM(IF(v.cr_dr = 'C', v.amount, 0)) AS clcr "
            "FROM vouchar v WHERE v.cr_dr IN ('D', 'C') AND v.transact NOT IN ('I', 'E') GROUP BY 1");
    }

    void post_returns_and_notes() {
        // A return of a customer without an account (a walk-in one's or a cash bill's) is refunded from the
        // till, goods taken back beside a bill too; a note raised against a code that no account has is
        // raised against the till.
        db_.each<Note>("SELECT salepur, credit_nt, IF(salepur IN ('S', 'C', 'J') AND " +
                           posting::customer_or_none("r") +
                           " IN (0, -1, -2), "
                           "(SELECT cash_ac FROM ac_dbf LIMIT 1), ledcode) AS ledcode, " +
                           posting::note_against("r") +
                           " AS against, with_bill, amount, "
                           "add_less, tcs_amt, eff_ac = 'Y' AS eff_ac, "
                           "salepur IN ('L', 'X') AND EXISTS (SELECT 1 FROM return2 l "
                           "WHERE l.return_no = r.return_no) AS has_lines "
                           "FROM return1 r WHERE r.status <> 'X' AND " +
                           posting::dated_if_credited("r") + " AND " + posting::has_a_party_to_take_it("r") +
                           " AND " + return_posted_in_year,
                       {}, [&](const Note& note) {
                           if (is_note(note.salepur))
                               post_note(note);
                           else
                               post_return(note);
                       });
        // A VAT note's tax goes to the account of the first rate row within the state, or the VAT account,
        // and its tax on goods sent out of the state to the CST account; a GST note's to its slab's input
        // accounts (a company's note) or output ones (ours), each of SGST, CGST and IGST to its own.
        const auto account = [](const std::string& tax, const std::string& under_vat) {
            return "COALESCE(IF(r.is_gst = 'Y', (SELECT IF(r.salepur = 'L', s.i_" + tax + ", s.o_" + tax +
                   ") FROM tax_slab s WHERE s.is_gst = 'Y' AND s.tax_per = l.gst ORDER BY s.taxid LIMIT 1), " +
                   under_vat + "), 0) AS " + tax + "_ac";
        };
        const std::string vat_account =
            "COALESCE(NULLIF((SELECT s.tax_ac FROM tax_slab s WHERE s.is_gst <> 'Y' AND s.tax_per = l.ic "
            "AND s.out_state <> 'Y' ORDER BY s.taxid LIMIT 1), 0), ?)";
        const std::string accounts =
            account("sgst", vat_account) + ", " + account("cgst", "?") + ", " + account("igst", "?") + " ";
        db_.each<NoteLine>("SELECT r.salepur, r.credit_nt, r.ledcode, " + posting::note_against("r") +
                               " AS against, leading_number(l.prd_amt) AS value, "
                               "l.vat_amt AS sgst, leading_number(l.cst_amt) AS cgst, l.igst_amt AS igst, " +
                               accounts +
                               "FROM return2 l JOIN return1 r ON r.return_no = l.return_no "
                               "WHERE r.salepur IN ('L', 'X') AND r.status <> 'X' AND " +
                               posting::has_a_party_to_take_it("r") + " AND " + return_posted_in_year,
                           {ac_.vat_ac, ac_.cst_ac, ac_.cst_ac},
                           [&](const NoteLine& line) { post_note_line(line); });
    }

    /// A billed job card is owed by its customer, or paid into the till by a walk-in one, at its bill's
    /// total, as the trial balance posts it.
    void post_job_cards(const Year& year) {
        for (const posting::JobCard& card : posting::read_job_cards(year))
            debit(card.is_cash() ? ac_.cash_ac : card.party(), posting::jcard_amt(card).mtotamt);
    }

    /// The tax of every reverse-charge entry that has a day, as the trial balance posts it.
    void post_reverse_charges() {
        const posting::TaxSlabs slabs(db_);
        for (const posting::ReverseChargeLine& line : posting::read_reverse_charges(db_, QDate(9999, 12, 31)))
            for (const posting::Posting& posting :
                 posting::reverse_charge_postings(line, slabs, oth_.tax_on_rev_charg_ac))
                post_to(posting.ledcode, posting.side == DrCr::Dr, posting.amount);
    }

    /// Codes that no account has, such as a cash customer's, are dropped.
    void write() {
        db::BulkUpdate update(db_, "led_dbf", {"ledcode", "cldr", "clcr"});
        for (const Turnover& stored : db_.all<Turnover>("SELECT ledcode, cldr, clcr FROM led_dbf")) {
            const Turnover& total = totals_[stored.ledcode];
            if (total.cldr != stored.cldr || total.clcr != stored.clcr)
                update.add({stored.ledcode, total.cldr, total.clcr});
        }
        update.finish();
    }

private:
    void debit(int ledcode, Decimal amount) { totals_[ledcode].cldr += amount; }
    void credit(int ledcode, Decimal amount) { totals_[ledcode].clcr += amount; }
    void post_to(int ledcode, bool is_debit, Decimal amount) {
        is_debit ? debit(ledcode, amount) : credit(ledcode, amount);
    }

    /// Posts the rows of a query, and gives the sum of their `other` amounts.
    Decimal post(const std::string& query, const db::Values& values = {}) {
        Decimal other;
        db_.each<Turnover>(query, values, [&](const Turnover& row) {
            debit(row.ledcode, row.cldr);
            credit(row.ledcode, row.clcr);
            other += row.other;
        });
        return other;
    }

    /// A return of goods posts to its party alone: the account that it names as raised against takes nothing
    /// of it, as in the trial balance, and its goods and tax go to accounts whose totals are not kept.
    void post_return(const Note& note) {
        const bool is_credited = note.credit_nt == 1;
        // Goods kept back beside a bill, and not taken off it, are owed to the customer like any return; a
        // customer's return credited apart reaches the accounts only when it is marked to (`eff_ac`).
        if ((is_credited && note.eff_ac && comes_from_customer(note.salepur)) ||
            (note.salepur == ReturnKind::InSale && !note.with_bill))
            credit(note.ledcode, note.amount);
        else if (note.salepur == ReturnKind::InPurchase || (is_credited && goes_to_supplier(note.salepur)))
            debit(note.ledcode, note.amount);
    }

    /// A company's credit note (L) and our debit note to a party (X) debit the party; a note is a credit note
    /// when `credit_nt` is 1 and a debit note whatever else it holds. The header gives the
    /// party its add/less and its TCS, which goes to the TCS account of purchases or of sales, and the
    /// add/less is the note add/less account's. The amount is the note's value only while it has no lines;
    /// its header tax and its export marks count for nothing.
    static bool debits_party(ReturnKind kind, int credit_nt) {
        return (kind == ReturnKind::CompanyNote) == (credit_nt == 1);
    }

    void post_note(const Note& note) {
        const bool from_company = note.salepur == ReturnKind::CompanyNote;
        const bool debited = debits_party(note.salepur, note.credit_nt);
        const Decimal value = note.has_lines ? Decimal() : note.amount;
        post_to(note.ledcode, debited, value + note.add_less + note.tcs_amt);
        post_to(ac_.ret_ad_ls, debited == (note.add_less < 0), note.add_less.abs());
        post_to(note.against, !debited, value);
        post_to(from_company ? oth_.tcs_out_ac : oth_.tcs_in_sale_ac, !debited, note.tcs_amt);
    }

    /// A line gives the party its value and all its tax, the account against its value, and the tax accounts
    /// of its rate their tax.
    void post_note_line(const NoteLine& line) {
        const bool debited = debits_party(line.salepur, line.credit_nt);
        post_to(line.ledcode, debited, line.value + line.sgst + line.cgst + line.igst);
        post_to(line.against, !debited, line.value);
        post_to(line.sgst_ac, !debited, line.sgst_ac != 0 ? line.sgst : Decimal());
        post_to(line.cgst_ac, !debited, line.cgst_ac != 0 ? line.cgst : Decimal());
        post_to(line.igst_ac, !debited, line.igst_ac != 0 ? line.igst : Decimal());
    }

    db::Connection& db_;
    const rows::AcDbf& ac_;
    const rows::OthSetting& oth_;
    const rows::AskField& ask_;
    std::unordered_map<int, Turnover> totals_;
};

} // namespace

void correct_account_totals(const Year& year) {
    AccountTotals totals(year);
    totals.post_bills();
    totals.post_cash_charges();
    totals.post_card_payments();
    totals.post_money();
    totals.post_returns_and_notes();
    totals.post_job_cards(year);
    totals.post_reverse_charges();
    totals.write();
}

} // namespace stock
