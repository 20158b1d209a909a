/*
 * Supplies the values that the printing of a document asks for and leaves them in the print
 * context. Line values and the bodies of documents without an item table are handed on to valuers_
 * and bodies_, while titles, dues, unit columns and closing totals are put together here. The
 * closing step turns the copy's rate tables into rows, completes them with the document's charges
 * and terms, and writes them back. Charges, charge head names and a sale's other payments are kept
 * in the object between calls, so that repeated passes over one document do not query them again.
 */
#include "billprint/values/printed_values.h"

#include "billprint/engine/column_step.h"
#include "billprint/values/hsn_summary.h"
#include "billprint/values/other_units.h"
#include "billprint/values/party_dues.h"
#include "billprint/values/titles.h"
#include "core/failure.h"
#include "db/row.h"

namespace billprint {
namespace {

// One charge as other_charges reads it from oth_info, with the account's own name joined on as the
// fallback for the printed one.
struct ChargeRow {
    char ent_type = ' ';
    int data_code = 0;
    Decimal per, amount, sgst_amt, cgst_amt, igst_amt, gst;
    QString ledname;
};
DB_ROW(ChargeRow, ent_type, data_code, per, amount, sgst_amt, cgst_amt, igst_amt, gst, ledname)

struct HeadName {
    int ledcode = 0;
    QString print_name;
};
DB_ROW(HeadName, ledcode, print_name)

bool has_charges(Kind kind) {
    // For the remaining kinds final_values completes the totals with an empty list and does not
    // query oth_info.
    return kind == Kind::Sale || kind == Kind::Purchase || kind == Kind::Return || kind == Kind::Breakage;
}

} // namespace

std::vector<RateRow> rate_rows(const RateTables& tables) {
    std::vector<RateRow> rows;
    for (std::size_t n = 0; n < tables.dtax.size(); ++n) {
        // dtax alone sets the number of rows. Where damt or dfamt is shorter, the missing amounts
        // count as zero, so every rate still gets a full row.
        const RateTables::Taxes taxes = n < tables.damt.size() ? tables.damt[n] : RateTables::Taxes{};
        rows.push_back({tables.dtax[n], taxes.taxable, taxes.first, taxes.second,
                        n < tables.dfamt.size() ? tables.dfamt[n] : Decimal()});
    }
    return rows;
}

// Rebuilds the parallel tables so that one index means the same rate in each. The MRP values are
// not part of a row and stay where they were, so the old rates must keep their order and new ones
// must follow them; otherwise an MRP value would stand beside another rate.
void put_rate_rows(RateTables& tables, const std::vector<RateRow>& rows) {
    tables.dtax.clear();
    tables.damt.clear();
    tables.dfamt.clear();
    for (const RateRow& row : rows) {
        tables.dtax.push_back(row.rate);
        tables.damt.push_back({row.taxable, row.first, row.second});
        tables.dfamt.push_back(row.final_amount);
    }
    // A rate that a charge brought has no MRP value of its own.
    tables.dmrp_val.resize(rows.size());
}

void PrintedValues::cal_sale_prn_value(PrintContext& context, const SaleDocument& sale,
                                       const rows::COrder1& line, bool with_adjustment) {
    valuers_.sale(context, sale, line, with_adjustment);
}

// A return line on a sale bill is valued by its own valuer, and the adjustment flag has no effect
// on it.
void PrintedValues::cal_sale_prn_value(PrintContext& context, const SaleDocument& sale,
                                       const rows::Return2& line, bool) {
    valuers_.sale_return(context, sale, line);
}

void PrintedValues::cal_pur_prn_value(PrintContext& context, const PurchaseDocument& purchase,
                                      const rows::Purch1& line, bool with_adjustment) {
    valuers_.purchase(context, purchase, line, with_adjustment);
}

void PrintedValues::cal_ret_prn_value(PrintContext& context, const ReturnDocument& note,
                                      const rows::Return2& line) {
    valuers_.note(context, note, line);
}

void PrintedValues::cal_ser_prn_value(PrintContext& context, const JobDocument& job,
                                      const rows::JcardDet& line) {
    valuers_.job(context, job, line);
}

void PrintedValues::cal_ord_prn_value(PrintContext& context, const OrderDocument& order,
                                      const rows::Order2& line) {
    valuers_.order(context, order, line);
}

// The context is neither read nor changed; the quantity reaches the caller only as the result.
Decimal PrintedValues::calc_quantity(const PrintContext&, const rows::COrder& header,
                                     const rows::COrder1& line) {
    return valuers_.quantity(header, line);
}

// Works on the line values already in the context, so the line has to be valued before this call,
// and this call has to come before unit_printing prints the quantities.
void PrintedValues::calc_qnt_in_other_unit(PrintContext& context, const UnitSizes& line, OtherUnit unit) {
    if (unit == OtherUnit::ThirdUnit) {
        third_unit_quantity(context.line, context.amounts, line.casesize3);
        return;
    }
    // A setting of 0 digits stands for none set and becomes 3, so 5 pieces are written "005".
    const int digits = year_.settings.inf.pc_decimal;
    second_unit_quantity(context.line, context.amounts, line.casesize, line.case_qnt,
                         {digits == 0 ? 3 : digits, context.setting(u"CASE_IN_INTEGER").whole() == 1});
}

void PrintedValues::unit_printing(PrintContext& context, const ItemColumn& column) {
    // The column's field name, in any letter case, picks the quantity; a column with another name
    // is left untouched.
    const QString name = column.row.fld_name.trimmed();
    Decimal value;
    if (name.compare("CASE_QNT", Qt::CaseInsensitive) == 0)
        value = context.line.mcase_qnt;
    else if (name.compare("QNT_IN_3RD_UNIT", Qt::CaseInsensitive) == 0)
        value = context.line.mqnt_in_3rd_unit;
    else
        return;
    const QString picture = column.row.format_fld.trimmed();
    if (!picture.isEmpty()) {
        // A zero prints as blanks as wide as the picture, which keeps the following columns in
        // place: a picture of 8 characters gives 8 spaces.
        const QString text = value.is_zero() ? QString(static_cast<int>(picture.size()), ' ')
                                             : numeric_arrange(picture, value, column.row.text_align,
                                                               context.table.mqnt_w_dec_zero);
        context.column.mfld += platform::PrintLine(text);
        context.column.xtext += text;
    }
    // Only a value other than zero marks the column as holding data, and it does so even when an
    // empty picture printed no text.
    if (!value.is_zero())
        context.column.yes_data = true;
}

void PrintedValues::chk_inv_name(PrintContext& context, const SaleDocument& sale, int which) {
    TitleTerms terms;
    terms.gst = context.frame.mgst_bill;
    terms.cash_credit = year_.settings.ask.ask_cs_cr_memo == 'Y';
    terms.brk_exp_name = year_.settings.ask.brk_exp_name;
    const int order_no = sale.header.order_no;
    // The sum of the payments is passed as a function, so its query runs only if the title calls
    // for it.
    put_sale_title(context, sale.header, which, terms, [&] {
        return year_.db.value<Decimal>("SELECT COALESCE(SUM(amount), 0) FROM pymt_mode WHERE order_no = ?",
                                       {order_no});
    });
}

void PrintedValues::back_dues_calc(PrintContext& context, int ledcode, std::optional<QDate> until) {
    // Without a party the dues are those of the sale being printed.
    if (ledcode == 0)
        ledcode =
            year_.db.value<int>("SELECT ledcode FROM c_order WHERE order_no = ?", {context.frame.msorc_val});
    context.header.document.mbackdues = party_dues(year_, ledcode, until);
}

const std::vector<OtherCharge>& PrintedValues::other_charges(const Document& document) {
    // The charges of a breakage are looked up under the source code 'R'; every other kind uses its
    // own character.
    const char source = document.kind == Kind::Breakage ? 'R' : static_cast<char>(document.kind);
    // The returned reference is to the one list kept here, so it holds a document's charges only
    // until another document's are asked for.
    if (charges_of_ == std::pair(source, document.key))
        return charges_;
    charges_of_ = {source, document.key};
    charges_.clear();
    if (!head_names_) {
        head_names_.emplace();
        // Inserting a key again replaces its value, so with descending oth_id the lowest one wins:
        // if rows 9 and 4 name the same account, the name of row 4 stays.
        year_.db.each<HeadName>(
            "SELECT ledcode, print_name FROM oth_charge ORDER BY oth_id DESC", {},
            [&](const HeadName& head) { head_names_->insert(head.ledcode, head.print_name); });
    }
    // The left join keeps a charge whose account is not in led_dbf, with an empty name. Entries of
    // types other than '+' and '-' are passed over.
    year_.db.each<ChargeRow>(
        "SELECT o.ent_type, o.data_code, o.per, o.amount, o.sgst_amt, o.cgst_amt, o.igst_amt, o.gst, "
        "COALESCE(l.ledname, '') AS ledname FROM oth_info o LEFT JOIN led_dbf l ON l.ledcode = o.data_code "
        "WHERE o.src_rec_no = ? AND o.src_type = ? AND o.ent_type IN ('+', '-') ORDER BY o.auto_id",
        {document.key, QString(QChar(source))}, [&](const ChargeRow& row) {
            // An account without a charge head yields an empty string here, so it falls back to
            // the ledger's name just as a blank printed name does.
            const QString printed = head_names_->value(row.data_code);
            charges_.push_back({row.ent_type, printed.trimmed().isEmpty() ? row.ledname : printed, row.per,
                                row.amount, row.sgst_amt, row.cgst_amt, row.igst_amt, row.gst});
        });
    return charges_;
}

FinalTerms PrintedValues::final_terms(const PrintContext& context, const Document& document, int pass) const {
    FinalTerms terms;
    terms.kind = document.kind;
    terms.gst = context.frame.mgst_bill;
    terms.out_state = context.header.document.mout_state == "Y";
    terms.round_up = year_.settings.ask.round_style == 'U';
    // Pass 1 only measures, so a document adds to the joint totals in pass 2 alone, and there only
    // while the loop number is at most 1.
    terms.adds_to_together = pass == 2 && context.frame.mno_of_loop <= 1;
    if (const auto* sale = std::get_if<SaleDocument>(&document.rows)) {
        terms.rounded = sale->header.rounded == 'Y';
        terms.cash = sale->header.cash;
        terms.cash1 = sale->header.cash1;
        terms.billed_side = sale->side_b;
        // The same conditions select a party's sales in party_dues, so a sale that is not owed
        // here is missing from the back dues too. A change to one of them has to be made in both
        // places.
        terms.owed = sale->c_order.bil_status != 'X' && sale->c_order.sale_type != 'I' &&
                     sale->c_order.sale_type != 'P';
        // A sale of side B takes no payments from pymt_mode. For the others the sum is kept by
        // order number, since the terms are built anew for each pass.
        if (!sale->side_b) {
            if (!cards_of_ || cards_of_->first != document.key)
                cards_of_ = {
                    document.key,
                    year_.db.value<Decimal>(
                        "SELECT COALESCE(SUM(amount), 0) FROM pymt_mode WHERE order_no = ?", {document.key})};
            terms.cards = cards_of_->second;
        }
    } else if (const auto* purchase = std::get_if<PurchaseDocument>(&document.rows)) {
        terms.cash = purchase->header.cash;
        // A purchase brings its stored rounding amount, whereas sales, returns and job cards bring
        // only a flag that they are rounded.
        terms.rnd_amt = purchase->header.rnd_amt;
    } else if (const auto* note = std::get_if<ReturnDocument>(&document.rows)) {
        terms.rounded = note->header.rounded == 'Y';
    } else if (const auto* job = std::get_if<JobDocument>(&document.rows)) {
        terms.rounded = job->header.rounded == 'Y';
    }
    return terms;
}

void PrintedValues::final_values(PrintContext& context, const Document& document, int pass) {
    // The rates are completed on a working copy. They are put back and counted only afterwards,
    // because a charge can bring a rate that no line had.
    std::vector<RateRow> rates = rate_rows(context.rates);
    static const std::vector<OtherCharge> none;
    const auto& charges = has_charges(document.kind) ? other_charges(document) : none;
    complete_totals(context, rates, charges, final_terms(context, document, pass));
    put_rate_rows(context.rates, rates);
    context.copy.curr_dime = static_cast<int>(rates.size());
    // The lines add to the MRP totals at every valuation, and are valued again in the printing pass: what
    // the measuring pass added goes, so that each copy prints its lines' totals once.
    if (pass == 1) {
        // Without this, lines that add 120 in each pass would print 240.
        Frame& frame = context.frame;
        frame.mgen_vat = frame.mgenvat_on = frame.mfree_vat = frame.mfreevat_on = 0;
    }
}

std::vector<HsnRow> PrintedValues::hsn_summary(PrintContext&, int order_no) {
    return read_hsn_summary(year_.db, order_no);
}

namespace {

/// The rows of a body's document; a document loaded for another kind is a fault of its caller.
template <class Rows>
const Rows& rows_of(const Document& document) {
    // get_if gives null when the document holds another kind's rows, which turns the mismatch into
    // a Failure with a message before any body is printed.
    if (const auto* rows = std::get_if<Rows>(&document.rows))
        return *rows;
    throw Failure("The document does not hold the rows that its kind prints");
}

} // namespace

void PrintedValues::othrcpt_middle(PrintContext& context, const Document& document) {
    bodies_.other_receipt(context, rows_of<ReceiptDocument>(document));
}

void PrintedValues::quotation_middle(PrintContext& context, const Document& document) {
    bodies_.quotation(context, rows_of<QuotationDocument>(document));
}

void PrintedValues::dues_slip_middle(PrintContext& context, const Document& document) {
    bodies_.dues_slip(context, rows_of<PartyBillsDocument>(document));
}

// The acknowledgement prints from the same kind of rows as the dues slip, a party with its bills;
// only the body differs.
void PrintedValues::ack_middle(PrintContext& context, const Document& document) {
    bodies_.acknowledgement(context, rows_of<PartyBillsDocument>(document));
}

// This body needs a sale's rows, so a document of any other kind ends in the Failure above.
void PrintedValues::form22_prn(PrintContext& context, const Document& document) {
    bodies_.form22(context, rows_of<SaleDocument>(document));
}

} // namespace billprint
