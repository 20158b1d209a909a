// Charges: those that a bill lists with an account of their own, and those carried on its lines.

#include "core/amounts.h"
#include "core/text.h"
#include "db/where.h"
#include "ledger/builder/sources.h"
#include "posting/purchases.h"
#include "posting/return_value.h"
#include "session/codes.h"
#include "session/document_key.h"
#include "session/side_tables.h"

#include <map>
#include <set>

namespace ledger {
namespace {

/// A charge of a purchase or a sale, with its bill.
struct Charge {
    int data_code = 0; ///< its account
    bool on_purchase = false;
    int src_rec_no = 0;
    char ent_type = '+';
    Decimal amount;
    QString invno, bill_no;
    QDate invsedt, date;
};
DB_ROW(Charge, data_code, on_purchase, src_rec_no, ent_type, amount, invno, bill_no, invsedt, date)

std::string purchase_charge_counts(const Build& build) {
    return "c.src_type = 'P' AND c.gst = 0 AND c.ent_type <> 'PEXP' AND p.inv_stat <> 'X' AND " +
           posting::purchase_charge_has_a_second_side() + " AND NOT " + posting::booked_through_voucher("p") +
           std::string(build.side_a() ? "" : " AND c.src_rec_no IN (SELECT pno FROM bpurchase)");
}

std::string sale_charge_counts(const Build& build) {
    return "c.src_type = 'S' AND NOT o.bil_status <=> 'X' AND o.sale_type NOT IN ('I', 'P') "
           "AND (o.sale_type <> 'C' OR c.not_ef_vl = 'Y')" +
           std::string(build.side_a() ? "" : " AND c.src_rec_no IN (SELECT order_no FROM bsales)") +
           (build.oth.oth_charge_in_sl_aceff == '1' ? " AND c.gst = 0" : "");
}

void write_purchase_charge(Sheet& sheet, const Charge& charge) {
    const QString invoice = is_blank(charge.invno) ? "Pur." : invoice_number(charge.invno);
    const posting::Posting booked =
        posting::by_sign(charge.data_code, charge.ent_type == '+' ? DrCr::Dr : DrCr::Cr, charge.amount);
    sheet.post({charge.date, invoice + "dt." + dmy_short(charge.invsedt), purchase_key(charge.src_rec_no),
                TranType::Purchase, DataType::Money},
               booked.side, booked.amount);
}

void write_sale_charge(Sheet& sheet, const Charge& charge) {
    sheet.post({charge.date, "Sale Bill " + charge.bill_no.trimmed(), sale_key(charge.src_rec_no),
                TranType::Sale, DataType::Money},
               charge.ent_type == '-' ? DrCr::Dr : DrCr::Cr, charge.amount);
}

/// What one line of a bill carries; once summed, what the bill does.
struct Carried {
    int bill = 0;
    QDate date;
    QString number;
    int s_no = 0;
    Decimal amount;
    Decimal units = 1; ///< how many times the line carries it
};
DB_ROW(Carried, bill, date, number, s_no, amount, units)

/// The sums by bill. The lines keep such amounts as text, which the server cannot add exactly.
std::map<int, Carried> sum_by_bill(const Build& build, const std::string& sql) {
    std::map<int, Carried> bills;
    build.db.each<Carried>(sql, {}, [&](Carried& line) {
        line.amount = paise(line.amount * line.units);
        if (const auto [bill, is_new] = bills.try_emplace(line.bill, line); !is_new)
            bill->second.amount += line.amount;
    });
    return bills;
}

/// A condition that keeps the rows of the ledger's branch, or every row when it is of all branches.
std::string of_branch(const Build& build, const std::string& column) {
    return build.options.branch == 0 ? "" : " AND " + column + " = " + std::to_string(build.options.branch);
}

/// What the lines of each sale carry, of the bills that the books post it for: a stock issue, a replacement
/// and cash lent on a bill are owed nothing for their lines.
std::map<int, Carried> sum_by_sale(const Build& build, Side side, const std::string& amount,
                                   const std::string& units = "1") {
    const std::string table = sale_table(side);
    return sum_by_bill(build, "SELECT o.order_no AS bill, o.date, o.bill_no AS number, o.s_no, " + amount +
                                  " AS amount, " + units + " AS units FROM " + table + " o JOIN " + table +
                                  "1 l ON l.order_no = o.order_no WHERE o.bil_status <> 'X' AND " + amount +
                                  " <> '' AND o.sale_type NOT IN ('I', 'P', 'C')" +
                                  of_branch(build, "o.br_code"));
}

void credit_sales(const Build& build, Sheet& sheet, Side side, TranType type, const std::string& amount,
                  const std::string& units = "1") {
    for (const auto& [order_no, bill] : sum_by_sale(build, side, amount, units))
        sheet.post_any({bill.date, sale_title(bill.number, bill.s_no, side == Side::A), sale_key(order_no),
                        type, DataType::Entry},
                       DrCr::Cr, bill.amount);
}

/// What the lines of each purchase that the books post carry, as the trial balance debits it: not a stock
/// receipt, goods taken back, a purchase of type A or one booked through its voucher.
/// The billed or unbilled view takes the purchases that have, or lack, a copy on side B.
void debit_purchases(Build& build, Sheet& sheet, Decimal posting::PurchaseRow::*amount) {
    std::set<int> billed;
    if (build.options.show_ledger_of != View::All)
        for (const int pno : build.db.all<int>("SELECT pno FROM bpurchase"))
            billed.insert(pno);
    for (const posting::PurchaseBill& bill : build.purchases(sheet))
        if (build.options.show_ledger_of == View::All || build.takes_purchase(billed.contains(bill.pno)))
            sheet.post_any({bill.invrcvdt, "Purchase Inv.No. " + bill.invno.trimmed(), purchase_key(bill.pno),
                            TranType::Purchase, DataType::Entry},
                           DrCr::Dr, bill.sum(amount));
}

/// The cess that goods sent back to a supplier take back, as the trial balance posts it: on the day of the
/// return's credit note, whatever its sign and whatever an item-wise purchase head makes of a purchase line's
/// charge, since a returned line's charge is always cess.
void credit_returned_cess(const Build& build, Sheet& sheet) {
    for (const posting::ReturnDocument& document :
         build.returns("r.salepur IN ('P', 'M') AND r.credit_nt = 1", {}, posting::ReturnLines::ToSettle)) {
        const Decimal cess = posting::chk_pr_retu(document).gcess;
        sheet.post_any({credited_on(document), "Pur.Return Debit Note " + QString::number(document.cn_no),
                        return_key(document.return_no), TranType::Sale, DataType::Entry},
                       cess > 0 ? DrCr::Cr : DrCr::Dr, cess.abs());
    }
}

/// What the lines carry is cess, unless an item-wise head makes it part of their taxable value.
bool is_cess(const std::optional<posting::ItemWiseHead>& head) { return !head || !head->eff_vat; }

} // namespace

void charge_data(Build& build) {
    db::Where where = build.own("c.data_code");
    // The same table links a bill to its salesman, its transporter (by a carrier's code) and more; only its
    // charges are postings, as the trial balance takes them.
    where.add("c.ent_type IN ('+', '-') AND c.eff_vat <> 'Y'")
        .add(purchase_charge_counts(build) + " OR " + sale_charge_counts(build));
    // A branch's ledger takes the charges of its own sales and purchases alone, as its trial balance does: a
    // bill that names no branch is the company's, and counts in no branch.
    if (build.options.branch != 0)
        where.add("(c.src_type = 'P' AND p.br_code = ? OR c.src_type = 'S' AND o.br_code = ?)",
                  {build.options.branch, build.options.branch});
    build.db.each<Charge>(
        "SELECT c.data_code, c.src_type = 'P' AS on_purchase, c.src_rec_no, c.ent_type, c.amount, p.invno, p.invsedt, "
        "o.bill_no, COALESCE(p.invrcvdt, o.date) AS date FROM oth_info c "
        "LEFT JOIN purchase p ON c.src_type = 'P' AND p.pno = c.src_rec_no "
        "LEFT JOIN " +
            sale_table(build.side()) + " o ON c.src_type = 'S' AND o.order_no = c.src_rec_no WHERE " +
            where.sql + " ORDER BY c.auto_id",
        where.values, [&](const Charge& charge) {
            (charge.on_purchase ? write_purchase_charge : write_sale_charge)(*build.sheet(charge.data_code),
                                                                             charge);
        });
}

void chk_cess_ac(Build& build, Sheet& sheet) {
    const bool on_purchases = is_cess(posting::purchase_item_wise_head(build.year));
    if (on_purchases)
        debit_purchases(build, sheet, &posting::PurchaseRow::cess_amt);
    // The charges that sale lines carry go to the first item-wise sale head whenever there is one, taxed or
    // not, as the trial balance posts them; only without a head are they cess.
    if (!posting::sale_item_wise_head(build.year))
        credit_sales(build, sheet, build.viewed_side(), TranType::Sale, "l.oth_chr_am");
    credit_returned_cess(build, sheet);
}

void chk_ad_chr_u(Build& build, Sheet& sheet) {
    credit_sales(build, sheet, build.viewed_side(), TranType::Payment, "l.ad_chr_per_u", "l.tot_qnt");
}

void chk_othchr_pur(Build& build, Sheet& sheet) {
    debit_purchases(build, sheet, &posting::PurchaseRow::oth_charge);
}

void item_wise_oth_charge(Build& build, Sheet& sheet) {
    // A taxed head's charges are part of the lines' taxable value, and so of the sale accounts.
    if (const auto head = posting::sale_item_wise_head(build.year); head && head->eff_vat)
        return;
    // Each side takes those of its own bills, as its trial balance does.
    for (const auto& [order_no, bill] : sum_by_sale(build, build.viewed_side(), "l.oth_chr_am"))
        sheet.credit(
            {bill.date, "Sale " + bill.number.trimmed(), sale_key(order_no), TranType::Sale, DataType::Entry},
            bill.amount);
}

} // namespace ledger
