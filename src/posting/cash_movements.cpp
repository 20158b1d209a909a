#include "posting/cash_movements.h"

#include "core/amounts.h"
#include "core/phrases.h"
#include "db/by_code.h"
#include "db/groups.h"
#include "db/where.h"
#include "posting/drafts_and_vouchers.h"
#include "posting/job_cards.h"
#include "posting/purchases.h"
#include "posting/return_postings.h"
#include "posting/sales.h"
#include "session/document_key.h"

#include <map>

namespace posting {
namespace {

struct Sale {
    int order_no = 0;
    QDate date;
    int ledcode = 0;
    SaleType sale_type = SaleType::Ordinary;
    SaleTerms cs_cr = SaleTerms::Credit;
    QString bill_no;
    int s_no = 0;
    int bank = 0;
    Decimal total, cash, cards, tcs_amt;
    bool to_cash_account = false; ///< billed to an account of the cash group
    Decimal into_till;            ///< what its cards paid into codes that no account has, which the till took
};
DB_ROW(Sale, order_no, date, ledcode, sale_type, cs_cr, bill_no, s_no, bank, total, cash, cards, tcs_amt,
       to_cash_account, into_till)

/// Cash paid on a purchase, or for a charge beside it.
struct PurchaseCash {
    int pno = 0;
    QDate invrcvdt;
    QString invno;
    int ledcode = 0;
    Decimal amount;
};
DB_ROW(PurchaseCash, pno, invrcvdt, invno, ledcode, amount)

struct VoucherLine {
    int vno = 0;
    int v_rec_no = 0;
    QDate date;
    int ledcode = 0;
    DrCr cr_dr = DrCr::Dr;
    Decimal amount;
    QString remark;
    int pno = 0; ///< the purchase that wrote the voucher
};
DB_ROW(VoucherLine, vno, v_rec_no, date, ledcode, cr_dr, amount, remark, pno)

/// What a sale bill put into the till, as the trial balance posts it. A bill without a party, or to the till
/// itself, brings in its whole total less all its cards, whatever its stored cash part says and whichever
/// account its counter record or its bank names; a party's bill brings in the cash paid on it. A transfer is
/// taken like any other bill.
Decimal cash_taken(const Sale& sale, int cash_ac) {
    if (sale.ledcode == cash_ac)
        return sale.total - sale.cards;
    if (sale.sale_type == SaleType::CashOnCredit)
        return sale.ledcode > 0 ? sale.cash : 0;
    return sale.ledcode <= 0 ? sale.total - sale.cards : sale.cash;
}

class MovementReader {
public:
    /// Up to the year's last day it reads the documents dated after it too, and moves them on that day.
    MovementReader(const Year& year, QDate up_to)
        : year_(year), cash_ac_(year.settings.ac.cash_ac), scope_(Scope::whole(year)) {
        scope_.period.to = year.settings.counts_up_to(up_to);
    }

    std::vector<CashMovement> read(const Progress& progress) {
        constexpr qint64 sources = 6;
        progress("Sales", 0, sources);
        step("3", [&] { read_sales(); });
        progress("Purchases", 1, sources);
        step("2", [&] { read_purchases(); });
        step("4", [&] {
            progress("Drafts", 2, sources);
            read_drafts();
            progress("Vouchers", 3, sources);
            read_vouchers();
            progress("Returns", 4, sources);
            read_returns_and_notes();
            progress("Labour Bills", 5, sources);
            read_labour_bills();
        });
        return std::move(movements_);
    }

    /// The charges of purchases paid in cash beside them, and the sales' likewise, in that order.
    std::vector<CashMovement> read_charges() {
        read_purchase_charges();
        read_sale_charges();
        return std::move(movements_);
    }

private:
    /// A negative amount is a movement the other way, except under a heading, whose total it lowers.
    void add(CashMovement movement) {
        if (movement.amount < 0 && !movement.heading) {
            movement.side = opposite(movement.side);
            movement.amount = -movement.amount;
        }
        movement.date = year_.settings.counted_on(movement.date);
        if (movement.amount != 0)
            movements_.push_back(std::move(movement));
    }

    void read_sales() {
        year_.db.each<Sale>(
            // A customer of a code that no account has is of no party (`customer_or_none`), read here by the
            // join that the bill's account needs anyway.
            "SELECT o.order_no, o.date, IF(o.ledcode > 0 AND a.ledcode IS NULL, 0, o.ledcode) AS ledcode, "
            "o.sale_type, o.cs_cr, o.bill_no, o.s_no, o.bank, o.total, o.cash, "
            "m.cards, o.tcs_amt, a.org_group <=> ? AS to_cash_account, m.into_till FROM " +
                sale_table(year_) +
                " o LEFT JOIN (SELECT order_no, SUM(amount) AS cards, SUM(IF(EXISTS (SELECT 1 FROM led_dbf c "
                "WHERE c.ledcode = pymt_mode.ledcode), 0, amount)) AS into_till FROM pymt_mode GROUP BY order_no) m "
                "ON m.order_no = o.order_no LEFT JOIN led_dbf a ON a.ledcode = o.ledcode "
                "WHERE o.bil_status <> 'X' AND o.sale_type NOT IN ('I', 'P') AND o.date <= ? ORDER BY o.order_no",
            {db::group::cash, scope_.period.to}, [&](const Sale& sale) { add_sale(sale); });
        read_sale_charges();
    }

    /// Untaxed charges paid in cash beside a bill come into the till by themselves, and those whose account
    /// is gone go on the account's side (`charge_sign_in_till`).
    void read_sale_charges() {
        year_.db.each<PurchaseCash>(
            "SELECT o.order_no AS pno, o.date AS invrcvdt, o.bill_no AS invno, c.data_code AS ledcode, "
            "IF(" +
                charge_sign_in_till(true) + " = '+', c.amount, -c.amount) AS amount FROM " +
                sale_table(year_) +
                " o JOIN oth_info c ON c.src_rec_no = o.order_no WHERE c.src_type = 'S' AND " +
                charge_sign_in_till(true) +
                " IS NOT NULL AND o.bil_status <> 'X' AND o.sale_type NOT IN ('I', 'P') AND o.date <= ? "
                "ORDER BY c.auto_id",
            {scope_.period.to}, [&](const PurchaseCash& paid) {
                add({.date = paid.invrcvdt,
                     .side = DrCr::Dr,
                     .amount = paise(paid.amount),
                     .ledcode = paid.ledcode,
                     .src_rec = sale_key(paid.pno),
                     .numbers = labelled("Bill No. ", paid.invno),
                     .is_charge = true});
            });
    }

    void add_sale(const Sale& sale) {
        const auto add_part = [&](DrCr side, Decimal amount, std::optional<CashSection> heading = {}) {
            if (amount == 0)
                return;
            const QString number =
                sale.bill_no.isEmpty() ? "S.No. " + QString::number(sale.s_no) : "Bill No. " + sale.bill_no;
            add({sale.date, side, amount, sale.ledcode, sale_key(sale.order_no), number, {}, heading});
        };
        const bool cash_sale = sale.cs_cr == SaleTerms::Cash || sale.ledcode <= 0 || sale.ledcode == cash_ac_;
        // What its cards paid into codes that no account has came into the till, as the books post a card
        // of no account, among the cash sales where the rest of a cash bill's takings stand; cash lent to no
        // party is paid back by no one.
        if (sale.sale_type == SaleType::CashOnCredit) {
            if (sale.ledcode > 0)
                add_part(DrCr::Dr, sale.into_till);
        } else {
            add_part(DrCr::Dr, sale.into_till,
                     cash_sale ? std::optional(CashSection::CashSales) : std::nullopt);
        }
        // A bill to another cash account that its ledger shows goes whole into that account, and none of it
        // passes through this one.
        if (sale.to_cash_account && sale.ledcode != cash_ac_ && sale.sale_type != SaleType::CashOnCredit &&
            (year_.settings.ask.cash_sale_in_ledger == 'Y' || sale.total != sale.cash))
            return;
        const Decimal taken = cash_taken(sale, cash_ac_);
        if (sale.sale_type == SaleType::CashOnCredit) {
            // Cash lent to a party leaves the till without the TCS charged on it; to no party, none is lent.
            if (sale.ledcode > 0)
                add_part(DrCr::Cr, sale.total - taken - sale.tcs_amt);
        } else if (cash_sale) {
            add_part(DrCr::Dr, taken, CashSection::CashSales);
        } else if (year_.settings.inf.cb_only_cs == 'Y') {
            add_part(DrCr::Dr, taken);
        } else {
            add_part(DrCr::Dr, sale.total, CashSection::CreditSales);
            add_part(DrCr::Cr, sale.total - taken);
        }
    }

    void read_purchases() {
        const db::Where where = booked_purchases(year_, scope_);
        db::Values values = where.values;
        values.insert(values.begin(), cash_ac_);
        year_.db.each<PurchaseCash>(
            "SELECT pno, invrcvdt, invno, ledcode, IF(ledcode = ?, invval, cash) AS amount FROM purchase p WHERE " +
                where.sql + " ORDER BY pno",
            values, [&](const PurchaseCash& paid) { pay(paid, false); });
        read_purchase_charges();
    }

    void pay(const PurchaseCash& paid, bool is_charge) {
        add({.date = paid.invrcvdt,
             .side = DrCr::Cr,
             .amount = paise(paid.amount),
             .ledcode = paid.ledcode,
             .src_rec = purchase_key(paid.pno),
             .numbers = labelled("Inv.No.", paid.invno),
             .is_charge = is_charge});
    }

    void read_purchase_charges() {
        const db::Where where = charged_purchases(year_, scope_);
        year_.db.each<PurchaseCash>(
            "SELECT p.pno, p.invrcvdt, p.invno, c.data_code AS ledcode, IF(" + charge_sign_in_till(false) +
                " = '+', c.amount, -c.amount) AS amount FROM purchase p JOIN oth_info c ON c.src_rec_no = p.pno "
                "WHERE c.src_type = 'P' AND " +
                charge_sign_in_till(false) + " IS NOT NULL AND " + where.sql + " ORDER BY c.auto_id",
            where.values, [&](const PurchaseCash& paid) { pay(paid, true); });
    }

    std::unordered_map<int, QString> narrations(const char* ent_type) const {
        return db::by_code<QString>(
            year_.db,
            "SELECT s_no AS code, narration AS value FROM narration WHERE ent_type = ? ORDER BY auto_id DESC",
            {ent_type});
    }

    void read_drafts() {
        auto texts = narrations("DR");
        // Those dated before the year that the carry did not bring over stand in the opening.
        db::Where where;
        // A side that names no account is the till's, as the trial balance posts it.
        const std::string paid_by = account_or_till("d.paid_by"), paid_to = account_or_till("d.paid_to");
        drafts_posted_by(where, scope_.period.to)
            .add(
                "(? IN (d.paid_by, d.paid_to) OR d.paid_by NOT IN (SELECT ledcode FROM led_dbf) OR d.paid_to NOT IN "
                "(SELECT ledcode FROM led_dbf))",
                {cash_ac_});
        year_.db.each<Draft>(
            "SELECT d.d_rec_no, d.date, " + paid_by + " AS paid_by, " + paid_to +
                " AS paid_to, d.amount, d.commission, d.dd_nature, d.dd_status, d.dd_no, d.cheque FROM draft d "
                "WHERE " +
                where.sql + " ORDER BY d.d_rec_no",
            where.values, [&](const Draft& draft) { add_draft(draft, texts[draft.d_rec_no].simplified()); });
    }

    void add_draft(const Draft& draft, const QString& narration) {
        const QString src_rec = draft_key(draft.d_rec_no);
        const QString numbers =
            joined({labelled("Draft No.", draft.dd_no), labelled("Ch.No.", draft.cheque)});
        if (draft.paid_to == cash_ac_)
            add({draft.date, DrCr::Dr, draft.counted_amount(), draft.paid_by, src_rec, numbers, narration});
        if (draft.paid_by != cash_ac_)
            return;
        add({draft.date, DrCr::Cr, draft.counted_amount(), draft.paid_to, src_rec, numbers, narration});
        add({.date = draft.date,
             .side = DrCr::Cr,
             .amount = draft.posted_commission(),
             .ledcode = draft.commission_account(year_.settings.ac),
             .src_rec = src_rec,
             .is_commission = true});
    }

    void read_vouchers() {
        auto texts = narrations("VO");
        db::Where where = posted_voucher_lines(scope_, book_side(year_));
        // A line of no account is the till's, as the trial balance posts it.
        where.add(
            "v.vno IN (SELECT t.vno FROM vouchar t WHERE t.ledcode = ? OR t.transact NOT IN ('I', 'E') AND "
            "t.ledcode NOT IN (SELECT ledcode FROM led_dbf))",
            {cash_ac_});
        std::map<int, std::vector<VoucherLine>> vouchers;
        year_.db.each<VoucherLine>(
            "SELECT v.vno, v.v_rec_no, v.date, " + voucher_line_account() +
                " AS ledcode, v.cr_dr, v.amount, v.remark, "
                "IF(v.from_other = 'P', (SELECT MIN(pno) FROM purchase p WHERE p.vno = v.vno), 0) AS pno "
                "FROM vouchar v WHERE " +
                where.sql + " ORDER BY v.v_rec_no",
            where.values, [&](const VoucherLine& line) { vouchers[line.vno].push_back(line); });
        for (auto& [vno, lines] : vouchers)
            for (const VoucherLine& line : lines)
                if (line.ledcode == cash_ac_)
                    add_voucher_line(line, lines, texts[vno].simplified());
    }

    /// Shows a line of the cash account as the accounts on the other side, each with the part that it takes.
    void add_voucher_line(const VoucherLine& own, std::vector<VoucherLine>& lines, const QString& narration) {
        Decimal rest = own.amount;
        const auto add_part = [&](const VoucherLine& other, Decimal amount) {
            const QString& remark = other.remark.isEmpty() ? own.remark : other.remark;
            add({own.date,
                 own.cr_dr,
                 amount,
                 other.ledcode,
                 own.pno != 0 ? purchase_key(own.pno) : voucher_key(other.v_rec_no),
                 {},
                 joined({remark.simplified(), narration})});
            rest -= amount;
        };
        for (VoucherLine& other : lines) {
            if (rest <= 0 || other.cr_dr == own.cr_dr || other.ledcode == cash_ac_)
                continue;
            const Decimal part = std::min(rest, other.amount);
            add_part(other, part);
            other.amount -= part;
        }
        add_part(own, rest);
    }

    void read_returns_and_notes() {
        const auto documents =
            read_returns(year_, db::Where()
                                    .add("r.ledcode = ? OR " + customer_or_none("r") + " IN (0, -1, -2) OR " +
                                             note_against("r") + " = ?",
                                         {cash_ac_, cash_ac_})
                                    .add(has_a_party_to_take_it("r")));
        const TaxSlabs slabs(year_.db);
        // A return to a supplier is booked on its own date, even when its credit note came later in the year.
        for (const ReturnDocument& document : documents)
            if (const auto date = posting_date(document, scope_); date && *date <= scope_.period.to)
                add_return(document, *date, return_postings(document, year_, slabs));
    }

    void add_return(const ReturnDocument& document, QDate date, const Postings& postings) {
        // Our debit notes to a party are numbered in a series of their own.
        const bool debit_note = document.salepur == ReturnKind::PartyNote && !document.is_credit_note();
        const QString number = document.cn_no != 0
                                   ? (debit_note ? "D.N.No. " : "C.N.No. ") + QString::number(document.cn_no)
                                   : labelled("Ref.No. ", document.ref_no);
        const auto add_part = [&](const Posting& cash, const Posting& other) {
            add({date, cash.side, cash.amount, other.ledcode, return_key(document.return_no), number});
        };
        const Posting& party = postings[0];
        const Posting& goods = postings[1];
        const bool refunded_at_counter = is_walk_in(party.ledcode) && document.salepur != ReturnKind::InSale;
        if (party.ledcode == cash_ac_ || refunded_at_counter)
            add_part(party, goods);
        if (goods.ledcode == cash_ac_)
            add_part(goods, party);
    }

    void read_labour_bills() {
        for (const JobCard& card : read_job_cards(year_))
            if ((card.is_cash() || card.party() == cash_ac_) && card.del_date <= scope_.period.to)
                add({card.del_date, DrCr::Dr, jcard_amt(card).mtotamt, year_.settings.ac.ser_bil_ac,
                     job_card_key(card.jcno), labelled("Labour Bill No.", card.lab_blno)});
    }

    const Year& year_;
    const int cash_ac_;
    Scope scope_;
    std::vector<CashMovement> movements_;
};

} // namespace

std::vector<CashMovement> cash_movements(const Year& year, QDate up_to, const Progress& progress) {
    return year.settings.ac.cash_ac == 0 ? std::vector<CashMovement>()
                                         : MovementReader(year, up_to).read(progress);
}

std::vector<CashMovement> cash_for_charges(const Year& year, QDate up_to) {
    return year.settings.ac.cash_ac == 0 ? std::vector<CashMovement>()
                                         : MovementReader(year, up_to).read_charges();
}

} // namespace posting
