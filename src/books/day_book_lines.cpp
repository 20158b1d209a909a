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

/// How many places a section's first and second figure columns grow by, so that a bill, a line or a total of
/// a crore and more prints whole. Both are 0 where every figure fits its mask, and the lines stand as before.
struct Widened {
    int first = 0;
    int second = 0;
};

/// How far a figure spills out of its mask.
int spill(const Picture& mask, Decimal figure) {
    return std::max(0, static_cast<int>(mask.whole(figure).size()) - mask.width());
}

/// A figure in its mask, in a column grown by `grown` places.
QString fit(const Picture& mask, Decimal figure, int grown) {
    return grown == 0 ? mask.format(figure) : mask.whole(figure).rightJustified(mask.width() + grown);
}

/// The column headings with each column's caption moved to its grown end.
QString widened_heading(QString heading, Section section, const Widened& widened) {
    if (section == Section::DraftsIn || section == Section::DraftsOut)
        heading.insert(heading.lastIndexOf("Comm."), blanks(widened.second));
    if (const qsizetype caption = heading.lastIndexOf("Amount"); caption >= 0)
        heading.insert(caption, blanks(widened.first));
    return heading;
}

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
QString voucher_line(const DayItem& item, const QString& start, bool first_side, Totals& totals,
                     const Widened& widened) {
    const bool debit_first = item.section == Section::Contra || item.section == Section::PaymentVouchers;
    const QString first_label = debit_first ? " Dr |" : " Cr |";
    const QString second_label = debit_first ? " Cr |" : " Dr |";
    if (first_side) {
        totals.first += item.amount;
        return start + first_label + fit(amount_mask, item.amount, widened.first) +
               (item.section == Section::Contra ? "" : "|");
    }
    totals.second += item.amount;
    return start + second_label + blanks(12 + widened.first) + "| " +
           fit(amount_mask, item.amount, widened.second);
}

QString item_line(const DayItem& item, Totals& totals, const Widened& widened) {
    const QString bar = "|";
    switch (item.section) {
    case Section::Sales:
        totals.first += item.amount;
        totals.second += item.cash;
        return first(item.ref, 5) + "| " + first(item.bill_no, 15) + "| " + first(item.ledname, 30) + bar +
               first(item.city, 29) + bar + fit(amount_a0, item.amount, widened.first);
    case Section::CardReceipts:
        totals.first += item.amount;
        return first(item.bill_no, 15) + "| " + first(item.ledname, 35) + ' ' + first(item.city, 16) + bar +
               fit(amount_a0, item.amount, widened.first);
    case Section::CardSummary:
        totals.first += item.amount;
        return first(item.ledname, 35) + bar + fit(amount_a2, item.amount, widened.first);
    case Section::Purchases:
        totals.first += item.amount;
        totals.second += item.cash;
        return first(item.ref, 20) + " |" + first(item.date1, 8) + "| " + first(item.ledname, 35) + bar +
               fit(amount_mask, item.amount, widened.first);
    case Section::SaleReturns:
    case Section::PurchaseReturns:
    case Section::CompanyNotes:
    case Section::DamageToCompany:
        totals.first += item.amount;
        return first(item.ref, 8) + "| " + first(item.ledname, 35) + bar + first(item.city, 15) + bar +
               fit(amount_mask, item.amount, widened.first);
    case Section::Breakage:
        totals.first += item.amount;
        return first(item.ref, 8) + "| " + first(item.ledname, 35) + bar + first(item.city, 20) + bar +
               fit(amount_mask, item.amount, widened.first);
    case Section::SelfBreakage: return first(item.ref, 8) + bar + first(item.ledname, 11);
    case Section::Contra:
        return voucher_line(item, first(item.ref, 10) + bar + first(item.ledname, 35) + bar,
                            item.cr_dr == 'D', totals, widened);
    case Section::PaymentVouchers:
        return voucher_line(
            item, first(item.ref, 8) + bar + first(item.ledname, 35) + bar + first(item.city, 20) + bar,
            item.cr_dr == 'D', totals, widened);
    case Section::ReceiptVouchers:
    case Section::Journal:
    case Section::CreditNotes:
    case Section::DebitNotes:
        return voucher_line(
            item, first(item.ref, 8) + bar + first(item.ledname, 35) + bar + first(item.city, 20) + bar,
            item.cr_dr == 'C', totals, widened);
    case Section::DraftsIn:
        totals.first += item.amount;
        totals.second += item.comiss;
        return first(item.ledname, 35) + bar + first(item.ref, 20) + bar +
               fit(amount_mask, item.amount, widened.first) + bar +
               fit(commission_mask, item.comiss, widened.second);
    case Section::DraftsOut:
        totals.first += item.amount;
        totals.second += item.comiss;
        return first(item.ledname, 35) + bar + first(item.ref, 30) + bar + first(item.bill_no, 8) + bar +
               fit(amount_mask, item.amount, widened.first) + bar +
               fit(commission_mask, item.comiss, widened.second);
    case Section::LabourBills:
        totals.first += item.amount;
        totals.second += item.cash;
        return first(item.ref, 10) + "| " + first(item.bill_no, 10) + " | " + first(item.ledname, 35) + bar +
               fit(labour_mask, item.amount, widened.first);
    }
    return {};
}

QString total_line(Section section, const Totals& totals, const Widened& widened) {
    switch (section) {
    // A total ends where the amounts above it end.
    case Section::Sales: return blanks(75) + "Total : " + fit(total_a0, totals.first, widened.first);
    case Section::CardReceipts: return blanks(61) + "Total : " + fit(total_a1, totals.first, widened.first);
    case Section::CardSummary: return blanks(28) + "Total : " + fit(amount_a2, totals.first, widened.first);
    case Section::Purchases: return blanks(59) + "Total : " + fit(total_b, totals.first, widened.first);
    case Section::SaleReturns:
    case Section::PurchaseReturns:
    case Section::Breakage:
    case Section::CompanyNotes:
    case Section::DamageToCompany: return blanks(61) + fit(total_b, totals.first, widened.first);
    case Section::SelfBreakage: return {};
    case Section::Contra:
        return blanks(40) + fit(total_b, totals.first, widened.first) + ' ' +
               fit(total_b, totals.second, widened.second);
    case Section::PaymentVouchers:
    case Section::ReceiptVouchers:
    case Section::Journal:
    case Section::CreditNotes:
    case Section::DebitNotes:
        return blanks(70) + fit(total_b, totals.first, widened.first) + ' ' +
               fit(total_b, totals.second, widened.second);
    case Section::DraftsIn:
        return blanks(57) + fit(amount_mask, totals.first, widened.first) + '|' +
               fit(commission_mask, totals.second, widened.second);
    case Section::DraftsOut:
        return blanks(76) + fit(amount_mask, totals.first, widened.first) + '|' +
               fit(commission_mask, totals.second, widened.second);
    case Section::LabourBills: return blanks(51) + "Total : " + fit(total_r, totals.first, widened.first);
    }
    return {};
}

/// Whether a voucher's lines part into two figure columns, the first for the side its section names first.
bool has_sides(Section section) {
    switch (section) {
    case Section::Contra:
    case Section::PaymentVouchers:
    case Section::ReceiptVouchers:
    case Section::Journal:
    case Section::CreditNotes:
    case Section::DebitNotes: return true;
    default: return false;
    }
}

/// The masks of a section's first figure column: that of its lines and that of its total.
std::pair<const Picture&, const Picture&> first_masks(Section section) {
    switch (section) {
    case Section::Sales: return {amount_a0, total_a0};
    case Section::CardReceipts: return {amount_a0, total_a1};
    case Section::CardSummary: return {amount_a2, amount_a2};
    case Section::DraftsIn:
    case Section::DraftsOut: return {amount_mask, amount_mask};
    case Section::LabourBills: return {labour_mask, total_r};
    default: return {amount_mask, total_b};
    }
}

/// How far the figure columns of a section's `items` grow, so that none of its figures and totals spills.
Widened widened_for(Section section, const DayItem* begin, const DayItem* end) {
    if (section == Section::SelfBreakage)
        return {};
    const auto [line_mask, total_mask] = first_masks(section);
    const bool drafts = section == Section::DraftsIn || section == Section::DraftsOut;
    const bool debit_first = section == Section::Contra || section == Section::PaymentVouchers;
    Widened widened;
    Totals totals;
    for (const DayItem* item = begin; item != end; ++item) {
        if (has_sides(section) && item->cr_dr != (debit_first ? 'D' : 'C')) {
            totals.second += item->amount;
            widened.second = std::max(widened.second, spill(amount_mask, item->amount));
            continue;
        }
        totals.first += item->amount;
        widened.first = std::max(widened.first, spill(line_mask, item->amount));
        if (drafts) {
            totals.second += item->comiss;
            widened.second = std::max(widened.second, spill(commission_mask, item->comiss));
        }
    }
    widened.first = std::max(widened.first, spill(total_mask, totals.first));
    if (has_sides(section))
        widened.second = std::max(widened.second, spill(total_b, totals.second));
    else if (drafts)
        widened.second = std::max(widened.second, spill(commission_mask, totals.second));
    return widened;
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
            std::size_t end = at;
            while (end < items.size() && items[end].date == day && items[end].section == section)
                ++end;
            const Widened widened = widened_for(section, items.data() + at, items.data() + end);
            const SectionText text = text_of(section, breakage.trimmed());
            result.lines.push_back({.fld1 = text.title,
                                    .kind = LineKind::Title,
                                    .section = section,
                                    .tdate = day,
                                    .widened = widened.first});
            if (!text.heading.isEmpty())
                result.lines.push_back({.fld1 = widened_heading(text.heading, section, widened),
                                        .kind = LineKind::Heading,
                                        .section = section,
                                        .tdate = day,
                                        .widened = widened.first});
            if (std::ranges::none_of(result.transactions,
                                     [&](const Transaction& entry) { return entry.caption == text.caption; }))
                result.transactions.push_back({text.caption, section});
            Totals totals;
            for (; at < end; ++at) {
                const DayItem& item = items[at];
                const DayLine line{.fld1 = item_line(item, totals, widened),
                                   .cash = item.cash,
                                   .cash1 = item.cash,
                                   .kind = LineKind::Item,
                                   .section = section,
                                   .src_rec = item.src_rec,
                                   .tdate = day,
                                   .amount = item.amount,
                                   .widened = widened.first};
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
            result.lines.push_back({.fld1 = total_line(section, totals, widened),
                                    .cash = cash,
                                    .cash1 = cash,
                                    .kind = LineKind::Total,
                                    .section = section,
                                    .tdate = day,
                                    .widened = widened.first});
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
