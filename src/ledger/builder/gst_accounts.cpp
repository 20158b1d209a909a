// The input and output tax accounts of GST, and the account of tax on reverse charge.
//
// Within the state an account of SGST takes the SGST of each document and one of CGST its CGST, as the trial
// balance posts them: the halves may differ by a paisa.

#include "core/phrases.h"
#include "core/text.h"
#include "ledger/builder/rates.h"
#include "ledger/builder/sources.h"
#include "posting/gst_postings.h"
#include "posting/tax_slabs.h"
#include "session/codes.h"
#include "session/document_key.h"

namespace ledger {
namespace {

using posting::GstAmounts;
using posting::ReturnDocument;
using posting::ReturnLine;

/// A line of a reverse-charge entry, or its lines of one rate.
struct ReverseCharge {
    QDate bdate;
    int pno = 0; ///< the purchase that it was made for, if any
    QString invno;
    Decimal gst, sgst_amt, cgst_amt, igst_amt;

    GstAmounts tax() const { return {sgst_amt, cgst_amt, igst_amt}; }
    Line line(const QString& text) const {
        return {bdate, text, pno == 0 ? "" : purchase_key(pno), TranType::Journal};
    }
};
DB_ROW(ReverseCharge, bdate, pno, invno, gst, sgst_amt, cgst_amt, igst_amt)

const std::string is_payable = "yes_rcm = 'Y'";
const std::string is_claimed = "input_claim = 'Y'";
/// The lines of the entries up to the ledger's end that meet `condition`. An entry names no branch, so it
/// stands in the ledgers of all branches together and in no branch's, as the trial balance posts it; one
/// without a day stands nowhere, and one dated before the year in the openings.
std::string reverse_charge_lines(const Build& build, const std::string& condition, db::Values& values) {
    values.push_back(build.reading().to);
    return " FROM rev_charge JOIN rev_charge1 USING (idrc) WHERE bdate <> '' AND bdate <= ? AND " +
           condition + (build.options.branch != 0 ? " AND FALSE" : "");
}

std::vector<ReverseCharge> reverse_charges(const Build& build, const std::string& condition,
                                           const Rates& rates) {
    db::Values values;
    const std::string from = reverse_charge_lines(build, condition, values);
    auto lines = build.db.all<ReverseCharge>(
        "SELECT bdate, pno, gst, sgst_amt, cgst_amt, igst_amt" + from + " ORDER BY idrc, r_rec_no", values);
    std::erase_if(lines, [&](const ReverseCharge& line) { return !rates.takes(line.gst); });
    return lines;
}

GstAmounts tax_of(const ReturnDocument& document, const Rates& rates) {
    const auto sum = [&](Decimal ReturnLine::*tax) {
        return sum_of_lines(document, tax, [&](const ReturnLine& line) { return rates.takes(line.gst); });
    };
    return {sum(&ReturnLine::vat_amt), sum(&ReturnLine::cst_amt), sum(&ReturnLine::igst_amt)};
}

/// The part of some GST that an account of one tax takes.
Decimal share(const GstAmounts& tax, Reach reach) {
    return reach == within_state ? tax.sgst : reach == out_of_state ? tax.igst : 0;
}

/// The tax of an account's own half within the state, or of the state outside.
Decimal own_half(const GstAmounts& tax, Reach reach, TaxType type) {
    return type == TaxType::Cgst && reach == within_state ? tax.cgst : share(tax, reach);
}

Line note_line(const ReturnDocument& document, QDate date, const QString& text) {
    return {.date = date,
            .text = text,
            .key = return_key(document.return_no),
            .type = note_type(document),
            .serial = Serial::None};
}

void write_input_note(const Build& build, Sheet& sheet, const ReturnDocument& document, Reach reach,
                      TaxType type, const GstAmounts& tax) {
    const QDate date = goes_to_supplier(document.salepur) ? credited_on(document) : document.date;
    const Line line = note_line(document, date, build.name(document.ledcode));
    const DrCr side = document.is_credit_note() ? DrCr::Cr : DrCr::Dr;
    const Decimal amount = reach != anywhere    ? own_half(tax, reach, type)
                           : tax.sgst.is_zero() ? tax.igst
                                                : tax.sgst;
    sheet.post_any(line, side, amount);
    if (!amount.is_zero() && !is_blank(document.ref_no))
        sheet.append(line.below(labelled("Doc.No.", document.ref_no)));
    if (reach == anywhere)
        sheet.post_any(line, side, tax.cgst);
}

void write_input_claim(const Build& build, Sheet& sheet, const ReverseCharge& charge, Reach reach,
                       TaxType type) {
    const Line line = charge.line(build.name(build.oth.tax_on_rev_charg_ac));
    if (reach != anywhere) {
        // An account of one tax takes that tax, as the trial balance posts it to each account on its own.
        sheet.post_any(line, DrCr::Dr, own_half(charge.tax(), reach, type));
        return;
    }
    if (!charge.sgst_amt.is_zero()) {
        sheet.debit(line, charge.sgst_amt);
        sheet.debit(line, charge.cgst_amt);
    }
    sheet.post_any(line, DrCr::Dr, charge.igst_amt);
}

Line output_line(QDate date, TaxType type) {
    const char* text = type == TaxType::Sgst   ? "SGST Output Tax"
                       : type == TaxType::Cgst ? "CGST Output Tax"
                                               : "IGST Output Tax";
    return {.date = date, .text = text, .type = TranType::Sale, .data_type = DataType::Entry};
}

/// Writes the output tax of one ledger.
struct OutputTax {
    const Build& build;
    Sheet& sheet;
    Reach reach;
    TaxType type;

    bool holds_all() const { return type == TaxType::All; }
    /// The tax of the account's own half, or of the state outside.
    Decimal own(const GstAmounts& tax) const { return own_half(tax, reach, type); }
    bool takes(const GstAmounts& tax) const { return holds_all() || !own(tax).is_zero(); }

    void write_each_tax(QDate date, const GstAmounts& tax) const {
        if (!tax.sgst.is_zero()) {
            sheet.credit(output_line(date, TaxType::Sgst), tax.sgst);
            sheet.credit(output_line(date, TaxType::Cgst), tax.cgst);
        }
        sheet.post_any(output_line(date, TaxType::Igst), DrCr::Cr, tax.igst);
    }

    /// A range states its bills' whole GST, whichever half the account holds.
    void write_day(QDate date, const std::vector<BillSum>& bills) const {
        GstAmounts day;
        std::vector<BillRange> ranges;
        for (const BillSum& sum : bills) {
            // A bill dated before the year holds its first tax apart, as the trial balance reads it.
            const Decimal sgst = sum.vat_amt + sum.pvat_amt;
            day.sgst += sgst;
            day.cgst += sum.cst_amt;
            day.igst += sum.igst_amt;
            if (takes({sgst, sum.cst_amt, sum.igst_amt}))
                add_to_series(ranges, BillNumber::of(sum.bill->bill_no, sum.bill->s_no),
                              (reach.within ? sgst + sum.cst_amt : 0) + (reach.outside ? sum.igst_amt : 0));
        }
        if (!takes(day))
            return;
        if (holds_all())
            write_each_tax(date, day);
        else
            sheet.credit(output_line(date, type), own(day));
        for (const BillRange& range : ranges)
            sheet.remark({.date = date, .text = range.text_with_amount(), .data_type = DataType::Money});
    }

    void write_note(const ReturnDocument& document, const GstAmounts& tax) const {
        if (!takes(tax))
            return;
        // Goods taken back give the tax back, whether or not a note of its own was made for them.
        const bool gives_back = document.salepur != ReturnKind::PartyNote || document.is_credit_note();
        const QString number = document.cn_no == 0
                                   ? " Ref.No." + document.ref_no.trimmed()
                                   : (gives_back ? " C.N." : "D.N.") + digits(document.cn_no, 4);
        const bool for_cash = document.ledcode == 0 || document.ledcode == build.ac.cash_ac;
        const Line line = note_line(document, credited_on(document),
                                    for_cash ? "S.R." + number : build.name(document.ledcode));
        const DrCr side = gives_back ? DrCr::Dr : DrCr::Cr;
        sheet.post(line, side, holds_all() ? tax.igst + tax.sgst : own(tax));
        if (holds_all())
            sheet.post_any(line, side, tax.cgst);
        if (!for_cash)
            sheet.remark(line.below(number));
    }

    void write_reverse_charge(const ReverseCharge& charge) const {
        if (holds_all())
            write_each_tax(charge.bdate, charge.tax());
        else
            sheet.post_any(charge.line(build.name(build.oth.tax_on_rev_charg_ac)), DrCr::Cr,
                           own(charge.tax()));
    }
};

/// The payable tax is debited under the names of the output accounts, the claimed tax credited under those
/// of the input accounts.
void write_reverse_charges(Build& build, Sheet& sheet, posting::GstFlow flow) {
    const bool claimed = flow == posting::GstFlow::Input;
    db::Values values;
    const std::string from = reverse_charge_lines(build, claimed ? is_claimed : is_payable, values);
    for (const ReverseCharge& charge : build.db.all<ReverseCharge>(
             "SELECT bdate, pno, invno, gst, SUM(sgst_amt) AS sgst_amt, SUM(cgst_amt) AS cgst_amt, "
             "SUM(igst_amt) AS igst_amt" +
                 from + " GROUP BY idrc, gst, bdate, pno, invno ORDER BY idrc, gst",
             values)) {
        posting::Postings taxes;
        for (const bool outside : {false, true})
            posting::add_gst(taxes, build.slabs().gst(charge.gst), flow, outside,
                             claimed ? DrCr::Cr : DrCr::Dr, charge.tax());
        for (const auto& [account, side, amount] : taxes)
            sheet.post_any(charge.line(build.name(account)), side, amount);
        sheet.remark(charge.line(labelled("Invoice No.", charge.invno)));
    }
}

} // namespace

void chk_igst(Build& build, Sheet& sheet, const PurchaseTest& test, Reach reach, const Rates& rates,
              TaxType type) {
    // Each tax of a purchase line goes to its own account, wherever the supplier's place lies.
    for (const PurchasePart& part : purchase_parts(build, sheet, test, anywhere)) {
        if (reach == anywhere)
            sheet.debit(part.tax_line(), part.igst + part.sgst + part.cgst);
        else if (!(reach.within ? part.sgst + part.cgst : part.igst).is_zero())
            sheet.debit(part.tax_line(), own_half({part.sgst, part.cgst, part.igst}, reach, type));
    }
    for (const ReturnDocument& document :
         build.returns("r.is_gst = 'Y' AND (r.salepur IN ('P', 'M') AND r.credit_nt = 1 OR r.salepur = 'L')"))
        write_input_note(build, sheet, document, reach, type, tax_of(document, rates));
    for (const ReverseCharge& charge : reverse_charges(build, is_claimed, rates))
        write_input_claim(build, sheet, charge, reach, type);
}

void chk_ogst(Build& build, Sheet& sheet, const SaleTest& test, Reach reach, const Rates& rates,
              TaxType type) {
    const OutputTax output{build, sheet, reach, type};
    for (const auto& [date, bills] : sales_by_day(build, without_loans(test)))
        output.write_day(date, bills);
    for (const ReturnDocument& document : build.returns(
             "r.is_gst = 'Y' AND "
             "(r.salepur IN ('S', 'C') AND r.eff_ac = 'Y' AND r.credit_nt = 1 OR r.salepur = 'X' OR "
             "r.salepur = 'J' AND r.with_bill <> 'Y')"))
        output.write_note(document, tax_of(document, rates));
    if (reach == within_state || output.holds_all())
        job_card_gst(build, sheet, rates, output.type);
    for (const ReverseCharge& charge : reverse_charges(build, is_payable, rates))
        output.write_reverse_charge(charge);
}

void tax_on_rev_charg_chk(Build& build, Sheet& sheet) {
    write_reverse_charges(build, sheet, posting::GstFlow::Output);
    write_reverse_charges(build, sheet, posting::GstFlow::Input);
}

} // namespace ledger
