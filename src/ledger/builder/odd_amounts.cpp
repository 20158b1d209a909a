// The small amounts at the foot of documents: round-off, the add/less of notes, and TCS.

#include "core/amounts.h"
#include "core/phrases.h"
#include "core/text.h"
#include "db/where.h"
#include "ledger/builder/sources.h"
#include "posting/amounts.h"
#include "posting/purchases.h"
#include "posting/return_postings.h"
#include "posting/return_value.h"
#include "posting/sales.h"
#include "session/codes.h"
#include "session/document_key.h"
#include "session/side_tables.h"

#include <map>

namespace ledger {
namespace {

using posting::ReturnDocument;

/// One amount of a purchase or sale.
struct BillAmount {
    int bill = 0;
    int ledcode = 0;
    QDate date;
    QString number;
    QDate invsedt;
    Decimal amount;
};
DB_ROW(BillAmount, bill, ledcode, date, number, invsedt, amount)

/// The figures in `column` of the purchases that `where` chooses, of those the trial balance books: live, and
/// bought from an account that the books hold; one of no account posts nothing.
std::vector<BillAmount> purchase_amounts(const Build& build, const std::string& column, db::Where where) {
    build.up_to_end(where.add("inv_stat <> 'X' AND " + column + " <> 0"), "invrcvdt")
        .add(posting::bought_from_an_account("purchase"));
    return build.db.all<BillAmount>(
        "SELECT pno AS bill, ledcode, invrcvdt AS date, invno AS number, invsedt, " + column +
            " AS amount FROM purchase WHERE " + where.sql + " ORDER BY pno",
        where.values);
}

void round_off_sales(Build& build, Sheet& sheet) {
    std::map<QDate, Decimal> days;
    for (const posting::SaleBill& bill : build.sales())
        if (bill.sale_type != SaleType::CashOnCredit)
            days[bill.date] += bill.rnd_amt;
    for (const auto& [date, amount] : days)
        sheet.pay_or_receive({date, "Sale Bill"}, -amount);
}

/// The rounding of the purchases that the trial balance books: a purchase of type A posts none, nor opening
/// stock, a conversion, a stock receipt or goods taken back.
void round_off_purchases(const Build& build, Sheet& sheet) {
    db::Where where = build.in_branch("br_code");
    where.add("inv_type NOT IN ('O', 'G', 'C', 'R') AND pur_type <> 'A' AND NOT " +
              posting::booked_through_voucher("purchase"));
    if (!build.side_a())
        where.add("pno IN (SELECT pno FROM bpurchase)");
    for (const BillAmount& purchase : purchase_amounts(build, "rnd_amt", where))
        sheet.pay_or_receive(
            {purchase.date, "Pur." + labelled(" Inv.No.", purchase.number), purchase_key(purchase.bill)},
            purchase.amount);
}

/// A return goes to the nearest rupee, however the company rounds its bills, and its rounding stands here as
/// the trial balance posts it: taken and dated as the return is, on its value with the TCS collected on it.
/// What a customer's return adds is debited; what a return to a supplier states beyond its lines, rounded or
/// not, is credited.
void round_off_returns(const Build& build, Sheet& sheet) {
    for (ReturnDocument document : build.returns(
             "r.rounded = 'Y' AND (r.salepur IN ('S', 'C') AND r.eff_ac = 'Y' AND r.credit_nt = 1 OR "
             "r.salepur = 'J' AND r.with_bill <> 'Y') OR r.salepur IN ('P', 'M') AND r.credit_nt = 1")) {
        Decimal debit;
        const QDate date = credited_on(document);
        const bool counted_before = posting::counts_before_the_year(document, build.period.from);
        if (goes_to_supplier(document.salepur)) {
            if (!build.reading().contains(document.cn_date) && !counted_before)
                continue;
            debit = -posting::supplier_return_rounding(document);
        } else {
            // What the carry never brings counts from before the year too, like a bill.
            const bool in_sale = document.salepur == ReturnKind::InSale;
            if (!build.reading().contains(in_sale ? document.date : document.cn_date) && !counted_before)
                continue;
            // As the party's row, on the lines that it settles.
            std::erase_if(document.lines, [](const posting::ReturnLine& line) { return line.not_to_stl; });
            debit = posting::customer_return_rounding(document, build.year);
        }
        sheet.pay_or_receive({.date = date,
                              .text = note_or_reference(document),
                              .key = return_key(document.return_no),
                              .serial = Serial::None},
                             debit);
    }
}

/// The notes of one kind that bear TCS up to the year's end, of the ledger's branch; `enter` keeps out those
/// of the year before.
std::vector<ReturnDocument> notes_with_tcs(const Build& build, ReturnKind kind, bool credit_notes) {
    return posting::read_returns(
        build.year,
        build.in_branch("r.br_code")
            .add("r.salepur = ? AND (r.credit_nt = 1) = ? AND r.tcs_amt <> 0", {kind, credit_notes ? 1 : 0})
            .add("r.date <> '' AND r.date <= ?", {build.reading().to})
            .add(posting::has_a_party_to_take_it("r")));
}

Line tcs_line(const ReturnDocument& note, const QString& text) {
    return {note.date, text, return_key(note.return_no), note_type(note), DataType::Entry};
}

/// Each note under its reference, or else under its party's name.
void write_tcs_by_reference(const Build& build, Sheet& sheet, ReturnKind kind, bool credit_notes) {
    for (const ReturnDocument& note : notes_with_tcs(build, kind, credit_notes)) {
        const QString reference = labelled(credit_notes ? "C.N.No." : "D.N.No.", note.ref_no);
        sheet.post(tcs_line(note, reference.isEmpty() ? build.name(note.ledcode) : reference),
                   opposite(note.party_side()), note.tcs_amt);
    }
}

/// Returns from customers give back the TCS collected on their goods, on the day that the trial balance
/// credits them to their parties.
void write_returned_tcs(const Build& build, Sheet& sheet) {
    const posting::Scope year{build.reading(), build.period.from};
    for (const ReturnDocument& document : build.returns("r.salepur IN ('S', 'C', 'J') AND r.tcs_amt <> 0")) {
        const auto date = posting::posting_date(document, year);
        if (!date)
            continue;
        sheet.debit({*date, "Sale Return" + note_or_reference(document), return_key(document.return_no),
                     TranType::CreditNote, DataType::Entry},
                    document.tcs_amt);
    }
}

/// Returns to suppliers take back the TCS paid on their goods, on the day that the trial balance debits them
/// to their parties.
void write_tcs_sent_back(const Build& build, Sheet& sheet) {
    const posting::Scope year{build.reading(), build.period.from};
    for (const ReturnDocument& document : build.returns("r.salepur IN ('P', 'M') AND r.tcs_amt <> 0")) {
        const auto date = posting::posting_date(document, year);
        if (!date)
            continue;
        sheet.credit({*date, "Pur.Return" + note_or_reference(document), return_key(document.return_no),
                      TranType::CreditNote, DataType::Entry},
                     document.tcs_amt);
    }
}

} // namespace

void chk_rnd(Build& build, Sheet& sheet) {
    round_off_sales(build, sheet);
    round_off_purchases(build, sheet);
    round_off_returns(build, sheet);
    job_card_round_off(build, sheet);
}

void ret_ad_ls(Build& build, Sheet& sheet) {
    const std::string is_taken = "r.salepur IN ('L', 'X') AND r.add_less <> 0";
    const ByNumber<QString> narrations =
        build.narrations("CN", {"return1 r", "r.return_no", db::Where().add(is_taken)});
    for (const ReturnDocument& note : build.returns(is_taken)) {
        const QString reference = is_blank(note.ref_no) ? "" : " (Ref.No." + note.ref_no.trimmed() + ")";
        sheet.pay_or_receive({note.date, (note.is_credit_note() ? "Credit Note" : "Debit Note") + reference,
                              return_key(note.return_no)},
                             note.party_side() == DrCr::Cr ? note.add_less : -note.add_less);
        sheet.remark({note.date, narrations.of(note.return_no)});
    }
}

void tcs_out(Build& build, Sheet& sheet) {
    // The TCS of the purchases that the books post: a stock receipt, goods taken back and a purchase of type
    // A owe none. The billed side takes that of its own purchases, as its trial balance does.
    db::Where posted = build.in_branch("br_code")
                           .add("vno NOT IN (SELECT vno FROM vouchar WHERE from_other = 'P')")
                           .add("inv_type NOT IN ('G', 'R') AND pur_type <> 'A'");
    if (!build.side_a())
        posted.add("pno IN (SELECT pno FROM bpurchase)");
    for (const BillAmount& purchase : purchase_amounts(build, "tcs_amt", posted)) {
        const QString invoice = "Inv.No." + purchase.number.trimmed() + " dt." + dmy_short(purchase.invsedt);
        const QString supplier = build.name(purchase.ledcode);
        const Line line{purchase.date, supplier.isEmpty() ? invoice : supplier, purchase_key(purchase.bill),
                        TranType::Purchase, DataType::Entry};
        sheet.debit(line, purchase.amount);
        if (!supplier.isEmpty())
            sheet.remark(line.below(invoice));
    }
    for (const ReturnDocument& note : notes_with_tcs(build, ReturnKind::CompanyNote, true)) {
        const Line line = tcs_line(note, build.name(note.ledcode));
        sheet.credit(line, note.tcs_amt);
        sheet.remark(line.below(labelled("C.N.No.", note.ref_no)));
    }
    write_tcs_by_reference(build, sheet, ReturnKind::CompanyNote, false);
    write_tcs_sent_back(build, sheet);
}

void tcs_in_sale(Build& build, Sheet& sheet) {
    // The TCS of the bills that charge it to their party or the till, as the trial balance takes it: a stock
    // issue, a replacement and a bill that lends cash to no party owe none.
    db::Where where = build.in_branch("br_code");
    where.add("tcs_amt <> 0 AND bil_status <> 'X' AND sale_type NOT IN ('I', 'P') AND (sale_type <> 'C' OR " +
              posting::customer_or_none(sale_table(build.side())) + " > 0)");
    build.up_to_end(where, "date");
    build.db.each<BillAmount>(
        "SELECT order_no AS bill, ledcode, date, bill_no AS number, tcs_amt AS amount FROM " +
            sale_table(build.side()) + " WHERE " + where.sql + " ORDER BY order_no",
        where.values, [&](const BillAmount& sale) {
            const QString text =
                is_blank(sale.number) ? build.name(sale.ledcode) : labelled("Bill.No.", sale.number);
            sheet.credit({sale.date, text, sale_key(sale.bill), TranType::Sale, DataType::Entry},
                         sale.amount);
        });
    write_tcs_by_reference(build, sheet, ReturnKind::PartyNote, false);
    write_tcs_by_reference(build, sheet, ReturnKind::PartyNote, true);
    write_returned_tcs(build, sheet);
}

} // namespace ledger
