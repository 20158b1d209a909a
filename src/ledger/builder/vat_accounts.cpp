// The taxes of the time before GST: VAT and central sales tax.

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
        if (sum.vat_amt.is_zero())
            continue;
        tax += sum.vat_amt;
        const BillNumber bill = BillNumber::of(sum.bill->bill_no, sum.bill->s_no);
        const auto found = std::ranges::find_if(
            ranges, [&](const BillRange& range) { return range.series.startsWith(bill.series); });
        (found == ranges.end() ? ranges.emplace_back(bill) : *found).add(bill.number, sum.vat_amt);
    }
    if (tax.is_zero())
        return;
    sheet.credit({.date = date, .text = "Sale VAT", .type = TranType::Sale, .data_type = DataType::Entry},
                 tax);
    for (const BillRange& range : ranges)
        sheet.remark({.date = date, .text = range.text_with_amount(), .data_type = DataType::Money});
}

void write_returned_vat(const Build& build, Sheet& sheet, const ReturnDocument& document,
                        const Rates& rates) {
    const Decimal tax = sum_of_lines(document, &ReturnLine::vat_amt, [&](const ReturnLine& line) {
        return line.vat_on != on_mrp && rates.takes(line.ic);
    });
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

/// A note to a party shows the tax of all its lines in the account of every rate.
void write_note_vat(const Build& build, Sheet& sheet, const ReturnDocument& note, const Rates& rates) {
    const bool from_company = note.salepur == ReturnKind::CompanyNote;
    const Decimal tax = sum_of_lines(note, &ReturnLine::vat_amt, [&](const ReturnLine& line) {
        return !from_company || rates.takes(line.ic);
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

void chk_vat(Build& build, Sheet& sheet, const SaleTest& sales, const PurchaseTest& purchases, Reach reach,
             const Rates& rates) {
    for (const auto& [date, bills] : sales_by_day(build, without_loans(sales)))
        write_sale_vat(sheet, date, bills);
    for (const PurchasePart& part : purchase_parts(build, sheet, purchases, reach))
        sheet.post_any(part.tax_line(), DrCr::Dr, part.vat);
    for (const ReturnDocument& document :
         build.returns("r.is_gst <> 'Y' AND (r.credit_nt = 1 AND "
                       "(r.salepur IN ('P', 'M') OR r.salepur IN ('S', 'C') AND r.eff_ac = 'Y') OR "
                       "r.salepur = 'J' AND r.with_bill <> 'Y')"))
        write_returned_vat(build, sheet, document, rates);
    for (const ReturnDocument& note : build.returns("r.is_gst <> 'Y' AND r.salepur IN ('L', 'X')"))
        write_note_vat(build, sheet, note, rates);
}

void chk_cst(Build& build, Sheet& sheet) {
    const auto is_before_gst = [](const posting::SaleBill&, const posting::SaleRow& row) {
        return !row.is_gst;
    };
    for (const auto& [date, bills] : sales_by_day(build, is_before_gst)) {
        Decimal cst;
        for (const BillSum& sum : bills)
            cst += std::max<Decimal>(sum.cst_amt, 0);
        sheet.post_any({.date = date, .text = "Sale Bill ", .type = TranType::Receipt}, DrCr::Cr, cst);
    }
    // A note under VAT that charges tax on goods sent out of the state has it here, as its party has it.
    for (const ReturnDocument& note : build.returns("r.salepur IN ('L', 'X') AND r.is_gst <> 'Y'"))
        sheet.post_any({note.date, build.name(note.ledcode), return_key(note.return_no), note_type(note)},
                       opposite(note.party_side()),
                       sum_of_lines(note, &ReturnLine::cst_amt) + sum_of_lines(note, &ReturnLine::igst_amt));
    for (const ReturnDocument& document : build.returns(
             "r.salepur = 'S' AND r.credit_nt = 1 AND r.is_gst <> 'Y'", {}, posting::ReturnLines::ToSettle))
        sheet.post_any({credited_on(document), note_or_reference(document), return_key(document.return_no),
                        TranType::Payment},
                       DrCr::Dr, sum_of_lines(document, &ReturnLine::cst_amt, [](const ReturnLine& line) {
                           return line.cst_amt > 0;
                       }));
}

} // namespace ledger
