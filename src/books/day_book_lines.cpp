#include "books/day_book_lines.h"

#include "core/picture.h"

#include <algorithm>
#include <map>

namespace books {
namespace {

constexpr Picture amount_a0{"9999999.99"};
constexpr Picture amount_a2{"999999999.99"};
constexpr Picture amount_mask{"99,99,999.99"};
constexpr Picture commission_mask{"99,999.99"};
constexpr Picture labour_mask{"99,999.99"};
constexpr Picture total_a0{"99999,999.99"};
constexpr Picture total_a1{"99999999.99"};
constexpr Picture total_b{"999,99,999.99"};
constexpr Picture total_r{"9999,999.99"};

/// The first `width` characters of a text, filled with blanks.
QString first(const QString& text, int width) { return text.left(width).leftJustified(width); }
QString blanks(int count) { return QString(count, ' '); }

struct SectionText {
    QString title;
    QString caption;
    QString heading;
};

SectionText text_of(Section section, const QString& breakage) {
    const QString party = "Name of The Party";
    const QString returns =
        "Ref.No. |" + (" " + party) + blanks(18) + "|City" + blanks(11) + '|' + blanks(5) + "Amount ";
    switch (section) {
    case Section::Sales:
        return {"Sale : ", "Sale",
                "S.No.| " + QString(" Bill No.      ") + "| " + party + blanks(13) + "|City" + blanks(25) +
                    '|' + blanks(4) + "Amount "};
    case Section::CardReceipts:
        return {"Rcpt(Sale) : ", "Sale",
                "Bill No." + blanks(7) + "| Payment Mode" + blanks(40) + "|    Amount"};
    case Section::CardSummary:
        return {"Rcpt Summary (Sale) : ", "Sale", "Payment Mode" + blanks(23) + "|      Amount"};
    case Section::Purchases:
        return {"Purchase : ", "Purchase",
                "Invoice No.          |Inv.Date| " + party + blanks(18) + '|' + blanks(5) + "Amount "};
    case Section::SaleReturns: return {"Sale Return : ", "Sale Return", returns};
    case Section::PurchaseReturns: return {"Purchase Return : ", "Purchase Return", returns};
    case Section::Breakage:
        return {breakage + " Received : ", "Received",
                "Ref.No. |" + (" " + party) + blanks(18) + "|City" + blanks(16) + '|' + blanks(5) +
                    "Amount "};
    case Section::SelfBreakage: return {"Self " + breakage + " : ", "Self Damage", "Ref.No. | Description"};
    case Section::Contra: return {"Contra : ", "Contra", {}};
    case Section::PaymentVouchers: return {"Payment : ", "Payment", {}};
    case Section::ReceiptVouchers: return {"Receipt : ", "Receipt", {}};
    case Section::Journal: return {"Journal : ", "Journal", {}};
    case Section::CreditNotes: return {"CN : ", "CN", {}};
    case Section::DebitNotes: return {"DN : ", "DN", {}};
    case Section::CompanyNotes: return {"CN/DN From Company : ", "CN/DN From Company", returns};
    case Section::DamageToCompany: return {breakage + " To Company : ", "Damage to Company", returns};
    case Section::DraftsIn:
        return {"Draft Incoming : ", "Draft Incoming",
                "Party Name     " + blanks(20) + "|DD No.              |     Amount|   Comm."};
    case Section::DraftsOut:
        return {"Draft Outgoing : ", "Draft Outgoing",
                "Party Name     " + blanks(20) + "|Pymt.Ref.No.        " + blanks(10) +
                    "|Cheque  |     Amount|   Comm."};
    case Section::LabourBills:
        return {"Labour Bill : ", "Labour Bill",
                "J.C.No.   | Lab.Bill No| " + party + blanks(18) + " Amount "};
    }
    return {};
}

/// The two totals of a section.
struct Totals {
    Decimal first;
    Decimal second;
};

/// A voucher line: a line on the side that its section names first takes the first amount column.
QString voucher_line(const DayItem& item, const QString& start, bool first_side, Totals& totals) {
    const bool debit_first = item.section == Section::Contra || item.section == Section::PaymentVouchers;
    const QString first_label = debit_first ? " Dr |" : " Cr |";
    const QString second_label = debit_first ? " Cr |" : " Dr |";
    if (first_side) {
        totals.first += item.amount;
        return start + first_label + amount_mask.format(item.amount) +
               (item.section == Section::Contra ? "" : "|");
    }
    totals.second += item.amount;
    return start + second_label + blanks(12) + "| " + amount_mask.format(item.amount);
}

QString item_line(const DayItem& item, Totals& totals) {
    const QString bar = "|";
    switch (item.section) {
    case Section::Sales:
        totals.first += item.amount;
        totals.second += item.cash;
        return first(item.ref, 5) + "| " + first(item.bill_no, 15) + "| " + first(item.ledname, 30) + bar +
               first(item.city, 29) + bar + amount_a0.format(item.amount);
    case Section::CardReceipts:
        totals.first += item.amount;
        return first(item.bill_no, 15) + "| " + first(item.ledname, 35) + ' ' + first(item.city, 16) + bar +
               amount_a0.format(item.amount);
    case Section::CardSummary:
        totals.first += item.amount;
        return first(item.ledname, 35) + bar + amount_a2.format(item.amount);
    case Section::Purchases:
        totals.first += item.amount;
        totals.second += item.cash;
        return first(item.ref, 20) + " |" + first(item.date1, 8) + "| " + first(item.ledname, 35) + bar +
               amount_mask.format(item.amount);
    case Section::SaleReturns:
    case Section::PurchaseReturns:
    case Section::CompanyNotes:
    case Section::DamageToCompany:
        totals.first += item.amount;
        return first(item.ref, 8) + "| " + first(item.ledname, 35) + bar + first(item.city, 15) + bar +
               amount_mask.format(item.amount);
    case Section::Breakage:
        totals.first += item.amount;
        return first(item.ref, 8) + "| " + first(item.ledname, 35) + bar + first(item.city, 20) + bar +
               amount_mask.format(item.amount);
    case Section::SelfBreakage: return first(item.ref, 8) + bar + first(item.ledname, 11);
    case Section::Contra:
        return voucher_line(item, first(item.ref, 10) + bar + first(item.ledname, 35) + bar,
                            item.cr_dr == 'D', totals);
    case Section::PaymentVouchers:
        return voucher_line(
            item, first(item.ref, 8) + bar + first(item.ledname, 35) + bar + first(item.city, 20) + bar,
            item.cr_dr == 'D', totals);
    case Section::ReceiptVouchers:
    case Section::Journal:
    case Section::CreditNotes:
    case Section::DebitNotes:
        return voucher_line(
            item, first(item.ref, 8) + bar + first(item.ledname, 35) + bar + first(item.city, 20) + bar,
            item.cr_dr == 'C', totals);
    case Section::DraftsIn:
        totals.first += item.amount;
        totals.second += item.comiss;
        return first(item.ledname, 35) + bar + first(item.ref, 20) + bar + amount_mask.format(item.amount) +
               bar + commission_mask.format(item.comiss);
    case Section::DraftsOut:
        totals.first += item.amount;
        totals.second += item.comiss;
        return first(item.ledname, 35) + bar + first(item.ref, 30) + bar + first(item.bill_no, 8) + bar +
               amount_mask.format(item.amount) + bar + commission_mask.format(item.comiss);
    case Section::LabourBills:
        totals.first += item.amount;
        totals.second += item.cash;
        return first(item.ref, 10) + "| " + first(item.bill_no, 10) + " | " + first(item.ledname, 35) + bar +
               labour_mask.format(item.amount);
    }
    return {};
}

QString total_line(Section section, const Totals& totals) {
    switch (section) {
    // A total ends where the amounts above it end.
    case Section::Sales: return blanks(75) + "Total : " + total_a0.format(totals.first);
    case Section::CardReceipts: return blanks(61) + "Total : " + total_a1.format(totals.first);
    case Section::CardSummary: return blanks(28) + "Total : " + amount_a2.format(totals.first);
    case Section::Purchases: return blanks(59) + "Total : " + total_b.format(totals.first);
    case Section::SaleReturns:
    case Section::PurchaseReturns:
    case Section::Breakage:
    case Section::CompanyNotes:
    case Section::DamageToCompany: return blanks(61) + total_b.format(totals.first);
    case Section::SelfBreakage: return {};
    case Section::Contra:
        return blanks(40) + total_b.format(totals.first) + ' ' + total_b.format(totals.second);
    case Section::PaymentVouchers:
    case Section::ReceiptVouchers:
    case Section::Journal:
    case Section::CreditNotes:
    case Section::DebitNotes:
        return blanks(70) + total_b.format(totals.first) + ' ' + total_b.format(totals.second);
    case Section::DraftsIn:
        return blanks(57) + amount_mask.format(totals.first) + '|' + commission_mask.format(totals.second);
    case Section::DraftsOut:
        return blanks(76) + amount_mask.format(totals.first) + '|' + commission_mask.format(totals.second);
    case Section::LabourBills: return blanks(51) + "Total : " + total_r.format(totals.first);
    }
    return {};
}

bool carries_cash(Section section) {
    return section == Section::Sales || section == Section::Purchases || section == Section::LabourBills;
}

} // namespace

DayLines fill_data(const DayBook& book, const QString& breakage) {
    DayLines result{.transactions = {{"All", std::nullopt}}};
    const auto& items = book.items;
    for (size_t at = 0; at < items.size();) {
        const QDate day = items[at].date;
        result.lines.push_back(
            {.fld1 = "Date :" + day.toString("dd/MM/yyyy"), .kind = LineKind::Date, .tdate = day});
        while (at < items.size() && items[at].date == day) {
            const Section section = items[at].section;
            const SectionText text = text_of(section, breakage.trimmed());
            result.lines.push_back(
                {.fld1 = text.title, .kind = LineKind::Title, .section = section, .tdate = day});
            if (!text.heading.isEmpty())
                result.lines.push_back(
                    {.fld1 = text.heading, .kind = LineKind::Heading, .section = section, .tdate = day});
            if (std::ranges::none_of(result.transactions,
                                     [&](const Transaction& entry) { return entry.caption == text.caption; }))
                result.transactions.push_back({text.caption, section});
            Totals totals;
            for (; at < items.size() && items[at].date == day && items[at].section == section; ++at) {
                const DayItem& item = items[at];
                const DayLine line{.fld1 = item_line(item, totals),
                                   .cash = item.cash,
                                   .cash1 = item.cash,
                                   .kind = LineKind::Item,
                                   .section = section,
                                   .src_rec = item.src_rec,
                                   .tdate = day,
                                   .amount = item.amount};
                result.lines.push_back(line);
                if (section == Section::Breakage && item.cr_dr == 'C') {
                    DayLine remark = line;
                    remark.fld1 =
                        blanks(8) + "| " + " (Credit Note Issued)" + blanks(14) + '|' + blanks(20) + '|';
                    remark.amount = 0;
                    result.lines.push_back(remark);
                }
            }
            const Decimal cash = carries_cash(section) ? totals.second : Decimal();
            result.lines.push_back({.fld1 = total_line(section, totals),
                                    .cash = cash,
                                    .cash1 = cash,
                                    .kind = LineKind::Total,
                                    .section = section,
                                    .tdate = day});
        }
    }
    return result;
}

std::vector<bool> shown_lines(const std::vector<DayLine>& lines, std::optional<Section> section) {
    std::vector<bool> shown(lines.size(), true);
    if (!section)
        return shown;
    size_t date_line = 0;
    bool day_has_any = false;
    for (size_t at = 0; at <= lines.size(); ++at) {
        if (at == lines.size() || lines[at].kind == LineKind::Date) {
            if (at > 0)
                shown[date_line] = day_has_any;
            date_line = at;
            day_has_any = false;
            continue;
        }
        shown[at] = lines[at].section == section;
        day_has_any = day_has_any || shown[at];
    }
    return shown;
}

bool takes_cash(const DayLine& line) {
    return line.kind == LineKind::Item &&
           ((line.section == Section::Sales && line.src_rec.startsWith('S')) ||
            (line.section == Section::Purchases && line.src_rec.startsWith('P')));
}

} // namespace books
