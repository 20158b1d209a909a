/*
 * Chooses the words printed as a document's title and its cash or credit label. Most kinds get a
 * fixed title, while a sale's comes from its header, and `put_sale_title` joins that title with
 * the memo words and writes both into the print context.
 */
#include "billprint/values/titles.h"

namespace billprint {

// An empty string means that the kind is known but prints no title; nullopt tells the caller that
// this function does not decide it.
std::optional<QString> kind_title(Kind kind, char pur_type, const TitleTerms& terms) {
    const auto broken = [&](const char* otherwise) {
        return terms.breakage ? terms.brk_exp_name.trimmed() + " RETURN" : QString(otherwise);
    };
    switch (kind) {
    case Kind::Acknowledgement:
    case Kind::Quotation:
    case Kind::OtherReceipt: return QString();
    case Kind::DuesSlip: return QString("DUES SLIP");
    case Kind::Purchase:
        switch (pur_type) {
        case 'M': return QString("MRP INVOICE");
        case 'R': return QString("RETAIL INVOICE");
        case 'T': return QString("TAX INVOICE");
        case 'S': return QString("STOCK TRANSFER");
        case 'H': return QString("CHALLAN");
        case 'N': return QString("REPLACEMENT NOTE");
        default: return QString();
        }
    case Kind::Order: return QString("ORDER SLIP");
    case Kind::Breakage: return broken("Purchase Return");
    case Kind::Return: return broken("SALES RETURN");
    case Kind::JobBill: return QString("RETAIL INVOICE");
    case Kind::JobCard: return QString("JOB CARD");
    default: return std::nullopt;
    }
}

QString sale_title(const rows::COrder& header, bool gst) {
    switch (header.inv_type) {
    case 'T': return "TAX INVOICE";
    case 'F': return gst ? "BILL OF SUPPLY" : "TAX-FREE INVOICE";
    case 'R': return "RETAIL INVOICE";
    case 'M':
    case 'N': return "M.R.P. INVOICE";
    // The sale type is asked only when the invoice type matches none of the cases above.
    default: return header.sale_type == 'P' ? "REPLACEMENT NOTE" : "";
    }
}

QString memo_label(const rows::COrder& header, const std::function<Decimal()>& card_payments) {
    if (header.cs_cr == 'S')
        return "Cash Memo";
    if (header.cs_cr != ' ' && header.cs_cr != '\0')
        return "Credit Memo";
    // The callback runs only if cash alone does not equal the total. With a total of 500, cash of
    // 300 and card payments of 200 make a cash memo, and card payments of 100 a credit memo.
    if (header.cash == header.total || header.cash + card_payments() == header.total)
        return "Cash Memo";
    return "Credit Memo";
}

void put_sale_title(PrintContext& context, const rows::COrder& header, int which, const TitleTerms& terms,
                    const std::function<Decimal()>& card_payments) {
    const format::Setting label = context.setting(u"MCS_CR_MEMO");
    const bool label_printed = label.exists() && label.row().print_it == 'Y';
    QString title = sale_title(header, terms.gst);
    // Left out when the format prints the label apart, so the words do not appear twice. Here
    // ledger code -1 also counts as cash.
    if (which == 1 && terms.cash_credit && !label_printed)
        title += header.cs_cr == 'S' || header.ledcode == -1 ? " (Cash Memo)" : " (Credit Memo)";
    (which == 1 ? context.header.document.minv_name : context.header.document.minv_nm_wo_cscr) = title;
    if (label_printed)
        context.header.document.mcs_cr_memo = memo_label(header, card_payments);
}

} // namespace billprint
