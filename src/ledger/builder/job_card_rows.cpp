// The labour bills of job cards, which belong to no branch, series or side. A ledger of all branches, of any
// side, takes a card at the value and on the day on which the trial balance posts it: its discount on the
// whole amount, its rounding as the card says, on its day of delivery. A branch's ledger takes none, as the
// branch's trial balance does, and a party's ledger of one bill series none, so that a card is not counted
// once in every series.

#include "ledger/builder/rates.h"
#include "ledger/builder/sources.h"
#include "posting/job_cards.h"
#include "posting/tax_slabs.h"
#include "session/codes.h"
#include "session/document_key.h"

namespace ledger {
namespace {

using posting::JobCard;
using posting::JobLine;

/// What a card adds to its day; nothing for one that is not to be counted at all.
using Share = std::function<std::optional<Decimal>(const JobCard&)>;

Decimal sum_of(const JobCard& card, Decimal (*amount)(const JobLine&)) {
    Decimal sum;
    for (const JobLine& line : card.lines)
        sum += amount(line);
    return sum;
}

Decimal tax_of(const JobLine& line) { return line.tax_amt; }

Decimal cgst_of(const JobLine& line) { return line.cgst_amt; }

std::map<QDate, BillRange> bills_by_day(Build& build, const Share& share) {
    std::map<QDate, BillRange> days;
    for (const JobCard& card : build.job_cards()) {
        if (const std::optional<Decimal> amount = share(card)) {
            const BillNumber bill = BillNumber::of(card.lab_blno);
            days.try_emplace(card.del_date, bill).first->second.add(bill.number, *amount);
        }
    }
    return days;
}

QString first_to_last(const BillRange& bills) { return bills.first.text(0) + " - " + bills.last.text(0); }

Line day_line(QDate date, const QString& text) {
    return {.date = date, .text = text, .type = TranType::Receipt};
}

} // namespace

void jobcard(Build& build) {
    if (build.options.series != 0)
        return;
    for (const JobCard& card : build.job_cards())
        if (Sheet* sheet = build.sheet(card.party()))
            sheet->debit({card.del_date, "Labour Bill No." + card.lab_blno, job_card_key(card.jcno),
                          TranType::Sale, DataType::Entry},
                         posting::jcard_amt(card).mtotamt);
}

void chk_ser_bill(Build& build, Sheet& sheet) {
    const auto labour = [](const JobCard& card) { return posting::jcard_amt(card).xamt; };
    for (const auto& [date, bills] : bills_by_day(build, labour))
        sheet.post_any(day_line(date, "Bill No." + (bills.first == bills.last ? bills.first.text(0)
                                                                              : first_to_last(bills))),
                       DrCr::Cr, bills.amount);
}

void chk_ser_tax(Build& build, Sheet& sheet) {
    // A GST card's tax is output GST; the day's range still names every card billed on it.
    const auto tax = [](const JobCard& card) {
        return card.is_gst ? Decimal() : posting::jcard_amt(card).xtax_amt;
    };
    for (const auto& [date, bills] : bills_by_day(build, tax))
        sheet.post_any(day_line(date, "Bill No." + first_to_last(bills)), DrCr::Cr, bills.amount);
}

void job_card_gst(Build& build, Sheet& sheet, const Rates& rates, TaxType type) {
    const auto tax = [&](const JobCard& card) -> std::optional<Decimal> {
        if (!card.is_gst || !rates.takes(card.gst))
            return std::nullopt;
        switch (type) {
        case TaxType::Sgst: return sum_of(card, tax_of);
        case TaxType::Cgst: return sum_of(card, cgst_of);
        case TaxType::All: return sum_of(card, tax_of) + sum_of(card, cgst_of);
        case TaxType::Igst: break;
        }
        return std::nullopt;
    };
    for (const auto& [date, bills] : bills_by_day(build, tax))
        sheet.post_any(day_line(date, "Labour bill No." + first_to_last(bills)), DrCr::Cr, bills.amount);
}

void job_card_round_off(Build& build, Sheet& sheet) {
    for (const auto& [date, bills] :
         bills_by_day(build, [](const JobCard& card) { return posting::jcard_amt(card).mrnd_amt; }))
        sheet.post_any(day_line(date, "Bill No." + first_to_last(bills)),
                       bills.amount > 0 ? DrCr::Cr : DrCr::Dr, bills.amount.abs());
}

void job_card_cash(Build& build, Sheet& sheet) {
    struct Takings {
        Decimal labour, tax, cgst, round_off;
    };
    std::map<std::tuple<QDate, Decimal, bool>, Takings> groups;
    for (const JobCard& card : build.job_cards()) {
        if (!card.is_cash())
            continue;
        const posting::JobCardValue value = posting::jcard_amt(card);
        Takings& takings = groups[{card.del_date, card.gst, card.is_gst}];
        takings.labour += value.xamt;
        takings.tax += value.xtax_amt - value.cgst_amt;
        takings.cgst += value.cgst_amt;
        takings.round_off += value.mrnd_amt;
    }
    for (const auto& [group, takings] : groups) {
        const auto& [date, rate, is_gst] = group;
        const Line line{
            .date = date, .type = TranType::Payment, .data_type = DataType::Entry, .serial = Serial::None};
        const rows::TaxSlab& slab = build.slabs().gst(rate);
        sheet.post_any(line.saying(build.name(build.ac.ser_bil_ac)), DrCr::Dr, takings.labour);
        if (is_gst) {
            sheet.post_any(line.saying(build.name(slab.o_sgst)), DrCr::Dr, takings.tax);
            sheet.post_any(line.saying(build.name(slab.o_cgst)), DrCr::Dr, takings.cgst);
        } else {
            sheet.post_any(line.saying(build.name(build.ac.ser_tax_ac)), DrCr::Dr,
                           takings.tax + takings.cgst);
        }
        sheet.pay_or_receive(line.saying(build.name(build.ac.sl_rnd_ac)), takings.round_off);
    }
}

} // namespace ledger
