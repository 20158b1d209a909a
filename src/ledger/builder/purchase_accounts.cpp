// The accounts of what is bought: purchases, their discounts and differences, returns, breakage and claims.

#include "core/amounts.h"
#include "core/phrases.h"
#include "core/picture.h"
#include "core/text.h"
#include "db/where.h"
#include "ledger/builder/rates.h"
#include "ledger/builder/sources.h"
#include "ledger/builder/texts.h"
#include "posting/return_postings.h"
#include "session/codes.h"
#include "session/document_key.h"

namespace ledger {
namespace {

using posting::PurchaseBill;
using posting::ReturnDocument;

struct Shortage {
    Decimal short_qnt, flat_rate, quantity;
    QString item_name, u_name, invno;
    QDate invsedt, invrcvdt;
};
DB_ROW(Shortage, short_qnt, flat_rate, quantity, item_name, u_name, invno, invsedt, invrcvdt)

/// Damage stands on the day of its credit note, as the trial balance and its supplier's ledger take it. The
/// account takes the value of the goods; their tax goes back to the tax accounts and the rounding to the
/// round-off.
void credit_damage(const Build& build, Sheet& sheet, const ReturnDocument& damage) {
    sheet.credit(
        {damage.cn_date, build.name(damage.ledcode), return_key(damage.return_no), TranType::CreditNote},
        posting::returned_to_supplier(damage));
    sheet.remark({damage.cn_date, labelled("Ref.No.", damage.ref_no)});
}

/// The breakage of a customer without an account stands under the till, which refunded it.
void debit_breakage(const Build& build, Sheet& sheet, const ReturnDocument& breakage) {
    const int payer = has_no_account(breakage.ledcode) ? build.ac.cash_ac : breakage.ledcode;
    const Line line{breakage.cn_date, build.name(payer), return_key(breakage.return_no),
                    TranType::CreditNote};
    sheet.debit(line, posting::returned_goods(breakage, build.year));
    if (breakage.cn_no != 0)
        sheet.remark(line.below("Cr.Note No.CN/" + digits(breakage.cn_no)));
}

} // namespace

void chk_pur1(Build& build, Sheet& sheet, const PurchaseTest& test, Reach reach) {
    for (const PurchasePart& part : purchase_parts(build, sheet, test, reach)) {
        if (part.goods.is_zero())
            continue;
        const PurchaseBill& bill = *part.bill;
        sheet.debit({bill.invrcvdt, bill.ledname, purchase_key(bill.pno), TranType::Purchase}, part.goods);
        sheet.remark({bill.invrcvdt, invoice_number(bill.invno) + "dt." + dmy(bill.invsedt)});
    }
}

void c_pur_disc(Build& build, Sheet& sheet) {
    for (const PurchaseBill& bill : build.purchases(sheet)) {
        const Decimal discount = bill.discount_in_account();
        if (discount.is_zero())
            continue;
        sheet.credit({bill.invrcvdt, bill.ledname, purchase_key(bill.pno), TranType::Journal}, discount);
        sheet.remark({bill.invrcvdt, invoice_number(bill.invno) + "dt." + dmy_short(bill.invrcvdt)});
    }
}

void c_pur_diff(Build& build, Sheet& sheet) {
    for (const PurchaseBill& bill : build.purchases(sheet)) {
        // Here the round-off is always one of the bill's parts, also on opening stock and conversions.
        const Decimal difference = bill.difference() + bill.round_off() - bill.rnd_amt;
        sheet.post_any({bill.invrcvdt, "Pur." + labelled(" Inv.No.", bill.invno), purchase_key(bill.pno),
                        TranType::Purchase},
                       difference > 0 ? DrCr::Dr : DrCr::Cr, difference.abs());
    }
}

void chk_pur_ret(Build& build, Sheet& sheet) {
    for (const ReturnDocument& document :
         posting::read_returns(build.year,
                               build.in_branch("r.br_code")
                                   .add("r.salepur = 'P' AND r.credit_nt = 1 AND r.cn_date <> '' AND "
                                        "r.cn_date <= ?",
                                        {build.reading().to})
                                   .add(posting::has_a_party_to_take_it("r")),
                               posting::ReturnLines::ToSettle)) {
        const Line line{document.cn_date, build.name(document.ledcode), return_key(document.return_no),
                        TranType::CreditNote};
        sheet.credit(line, posting::returned_to_supplier(document));
        if (document.cn_no != 0)
            sheet.append(line.below("C.N.No." + QString::number(document.cn_no)));
    }
}

void chk_br_exp(Build& build, Sheet& sheet) {
    // Both are valued by the lines that they settle, as the trial balance takes them.
    for (const ReturnDocument& document :
         build.returns("(r.salepur = 'M' OR r.salepur = 'C' AND r.eff_ac = 'Y') AND r.credit_nt = 1 AND "
                       "r.cn_date <> '' AND r.cn_date <= ?",
                       {build.reading().to}))
        if (build.exists(document.ledcode) ||
            (document.salepur == ReturnKind::CustomerBreakage && has_no_account(document.ledcode))) {
            if (document.salepur == ReturnKind::Damage) {
                credit_damage(build, sheet, document);
                continue;
            }
            ReturnDocument breakage = document;
            std::erase_if(breakage.lines, [](const posting::ReturnLine& line) { return line.not_to_stl; });
            debit_breakage(build, sheet, breakage);
        }
}

// The claims for goods received short are a register kept beside the account: no document posts them, so they
// stand as memoranda after its postings, each under its bill, with their own total, and count in no balance.
// A claim stands under its bill: a cancelled bill brought no goods to claim for, and a batch carried from an
// earlier year has no bill here, its claim listed in its own year.
void chk_claim(Build& build, Sheet& sheet) {
    db::Where where = build.in_branch("l.br_code");
    where.add(build.options.branch == 0 ? "l.short_qnt NOT IN ('', '0')" : "l.short_qnt <> ''");
    const auto goods = build.db.all<Shortage>(
        "SELECT l.short_qnt, l.flat_rate, l.quantity, i.item_name, u.u_name, p.invno, p.invsedt, p.invrcvdt "
        "FROM purch1 l JOIN purchase p ON p.pno = l.pno LEFT JOIN product1 i ON i.item_code = l.item_code "
        "LEFT JOIN munit u ON u.u_code = i.unit_code1 WHERE l.rec_type <> 'T' AND p.inv_stat <> 'X' AND " +
            where.sql + " ORDER BY l.p_rec_no",
        where.values);
    if (goods.empty())
        return;
    const Line memo{.date = build.period.to};
    sheet.register_line(memo.saying("Memorandum: claims for goods received short"));
    Decimal total;
    for (const Shortage& line : goods) {
        const Decimal claim =
            line.quantity.is_zero() ? 0 : paise(line.short_qnt * line.flat_rate / line.quantity);
        total += claim;
        sheet.register_line(memo.saying(memorandum_text(
            line.item_name.trimmed() + " A/c (" + digits(line.quantity) + line.u_name.trimmed() + ")",
            claim)));
        sheet.register_line(memo.saying(
            "  " + joined({labelled("Inv.No.", line.invno),
                           "dt. " + dmy_short(line.invsedt) + ", received " + dmy_short(line.invrcvdt)},
                          " ")));
    }
    sheet.register_line(memo.saying(memorandum_text("Total of the claims", total)));
}

} // namespace ledger
