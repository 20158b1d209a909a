// The taxes of the time before GST: VAT and central sales tax.

#include "posting/vat_accounts.h"
#include "core/phrases.h"
#include "core/text.h"
#include "ledger/builder/rates.h"
#include "ledger/builder/sources.h"
#include "session/codes.h"
#include "session/document_key.h"

namespace ledger {
namespace {

using posting::ReturnDocument;
using posting::ReturnLine;

/// The day's first bill opens the list even without tax, and a bill joins the first series that begins
/// with its own.
void write_sale_vat(Sheet& sheet, QDate date, const std::vector<BillSum>& bills) {
    std::vector<BillRange> ranges{BillRange(BillNumber::of(bills.front().bill->bill_no))};
    Decimal tax;
    for (const BillSum& sum : bills) {
        // A bill dated before the year holds its tax apart, as the trial balance reads it.
        const Decimal vat = sum.vat_amt + sum.pvat_amt;
        if (vat.is_zero())
            continue;
        tax += vat;
        const BillNumber bill = BillNumber::of(sum.bill->bill_no, sum.bill->s_no);
        const auto found = std::ranges::find_if(
            ranges, [&](const BillRange& range) { return range.series.startsWith(bill.series); });
        (found == ranges.end() ? ranges.emplace_back(bill) : *found).add(bill.number, vat);
    }
    if (tax.is_zero())
        return;
    sheet.credit({.date = date, .text = "Sale VAT", .type = TranType::Sale, .data_type = DataType::Entry},
                 tax);
    for (const BillRange& range : ranges)
        sheet.remark({.date = date, .text = range.text_with_amount(), .data_type = DataType::Money});
}

/// The VAT of a return that goes back to the account: a supplier's gives back all of it to the company's VAT
/// account, a customer's the tax of each line to the account of its rate. Tax on the retail price is not
/// given back here.
Decimal returned_vat(Build& build, const ReturnDocument& document, int account) {
    const bool to_supplier = goes_to_supplier(document.salepur);
    const auto taxed = [](const ReturnLine& line) { return line.vat_on != on_mrp; };
    // The trial balance gives back nothing of a customer's return whose taxes come to nothing.
    if (!to_supplier && sum_of_lines(document, &ReturnLine::vat_amt, taxed) +
                                sum_of_lines(document, &ReturnLine::igst_amt, taxed) ==
                            0)
        return 0;
    return sum_of_lines(document, &ReturnLine::vat_amt, [&](const ReturnLine& line) {
        return taxed(line) && (to_supplier ? build.ac.vat_ac
                                           : posting::returned_vat_account(build.slabs(), line.ic,
                                                                           build.ac.vat_ac)) == account;
    });
}

void write_returned_vat(Build& build, Sheet& sheet, const ReturnDocument& document) {
    const Decimal tax = returned_vat(build, document, sheet.account.ledcode);
    if (tax.is_zero())
        return;
    Line line{.date = credited_on(document),
              .text = build.name(document.ledcode),
              .key = return_key(document.return_no),
              .type = TranType::Journal,
              .serial = Serial::None};
    if (goes_to_supplier(document.salepur)) {
        sheet.credit(line, tax);
        return;
    }
    line.type = TranType::Payment;
    const QString number =
        document.cn_no != 0 ? " C.N." + digits(document.cn_no) : " Ref.No." + document.ref_no.trimmed();
    const bool for_cash = document.ledcode == 0 || document.ledcode == build.ac.cash_ac;
    sheet.debit(for_cash ? line.saying("S.R." + number) : line, tax);
    if (!for_cash)
        sheet.remark(line.saying(number));
}

/// A note shows in each account the tax of its lines whose rates that account takes.
void write_note_vat(Build& build, Sheet& sheet, const ReturnDocument& note) {
    const bool from_company = note.salepur == ReturnKind::CompanyNote;
    const Decimal tax = sum_of_lines(note, &ReturnLine::vat_amt, [&](const ReturnLine& line) {
        return posting::note_vat_account(build.slabs(), line.ic, build.ac.vat_ac) == sheet.account.ledcode;
    });
    if (tax.is_zero())
        return;
    const DrCr side = opposite(note.party_side());
    const Line line{note.date,
                    build.name(note.ledcode),
                    return_key(note.return_no),
                    side == DrCr::Dr ? TranType::Payment : TranType::Receipt,
                    DataType::Plain,
                    build.ac.vat_ac};
    sheet.post(line, side, tax);
    const QString reference = labelled("Ref.No. ", note.ref_no);
    sheet.remark(from_company ? line.below(reference) : Line{note.date, reference});
}

} // namespace

void chk_vat(Build& build, Sheet& sheet) {
    const int account = sheet.account.ledcode;
    const posting::TaxSlabs& slabs = build.slabs();
    const int company_vat_ac = build.ac.vat_ac;
    const SaleTest sales = [&](const posting::SaleBill& bill, const posting::SaleRow& row) {
        return !row.is_gst && posting::sale_vat_account(slabs, bill, row, company_vat_ac) == account;
    };
    for (const auto& [date, bills] : sales_by_day(build, without_loans(sales)))
        write_sale_vat(sheet, date, bills);
    const PurchaseTest purchases = [&](const posting::PurchaseBill& bill, const posting::PurchaseRow& row) {
        return !bill.is_gst && posting::purchase_vat_account(slabs, bill, row, company_vat_ac) == account;
    };
    for (const PurchasePart& part : purchase_parts(build, sheet, purchases, anywhere))
        sheet.post_any(part.tax_line(), DrCr::Dr, part.vat);
    for (const ReturnDocument& document :
         build.returns("r.is_gst <> 'Y' AND (r.credit_nt = 1 AND "
                       "(r.salepur IN ('P', 'M') OR r.salepur IN ('S', 'C') AND r.eff_ac = 'Y') OR "
                       "r.salepur = 'J' AND r.with_bill <> 'Y')"))
        write_returned_vat(build, sheet, document);
    for (const ReturnDocument& note : build.returns("r.is_gst <> 'Y' AND r.salepur IN ('L', 'X')"))
        write_note_vat(build, sheet, note);
}

void chk_cst(Build& build, Sheet& sheet) {
    // Each bill's CST with that of its returned lines, as the trial balance posts it: of a party's bill or
    // a bill at the counter, and not of a loan of cash.
    const auto posts_cst = [](const posting::SaleBill& bill, const posting::SaleRow& row) {
        return !row.is_gst && bill.sale_type != SaleType::CashOnCredit &&
               (bill.ledcode > 0 || (bill.sale_type == SaleType::Retail && is_walk_in(bill.ledcode)));
    };
    for (const auto& [date, bills] : sales_by_day(build, posts_cst)) {
        Decimal cst;
        for (const BillSum& sum : bills)
            cst += sum.cst_amt;
        sheet.post_any({.date = date, .text = "Sale Bill ", .type = TranType::Receipt}, DrCr::Cr, cst);
    }
    // A note under VAT that charges tax on goods sent out of the state has it here, as its party has it.
    for (const ReturnDocument& note : build.returns("r.salepur IN ('L', 'X') AND r.is_gst <> 'Y'"))
        sheet.post_any({note.date, build.name(note.ledcode), return_key(note.return_no), note_type(note)},
                       opposite(note.party_side()),
                       sum_of_lines(note, &ReturnLine::cst_amt) + sum_of_lines(note, &ReturnLine::igst_amt));
    // The CST that a customer's return gives back stands with the value of its goods in the sale return or
    // breakage account, as the trial balance posts it, and not here.
}

} // namespace ledger
