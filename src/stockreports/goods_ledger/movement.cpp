/*
 * Works on ledger rows that are already built: it notes which batches a row drew on, rounds and
 * converts quantities, works out free goods and deal texts, and puts the rows in running-balance
 * order. The rows are changed in place, and the steps lean on fields set by earlier ones. Sorting
 * compares the bill numbers that finish_rows fills in, and the listing test reads the flag that
 * to_places sets. The party summary reads finished rows and needs no particular order of them.
 */
#include "stockreports/goods_ledger/movement.h"

#include "core/deal.h"
#include "core/text.h"

#include <algorithm>
#include <map>
#include <numeric>

namespace goods_ledger {

namespace {

// Two undated rows compare equal on date and go on to the later keys. Natures compare as
// characters, so a blank one precedes 'A' and 'X' comes last.
bool goes_before(const Movement& a, const Movement& b) {
    const bool a_dated = a.tdate.isValid(), b_dated = b.tdate.isValid();
    if (a_dated != b_dated)
        return !a_dated;
    if (a.tdate != b.tdate)
        return a.tdate < b.tdate;
    if (a.nature != b.nature)
        return a.nature < b.nature;
    return a.bill_val < b.bill_val;
}

} // namespace

// Needs the row's nature, cancelled mark, quantities and amount already set, since a copy of them
// is kept with the shares. An empty list leaves the row untouched.
void share_out(Movement& row, const std::vector<BatchShare>& shares) {
    // Batch numbers are one as the server compares them, whatever their letters.
    const auto names_other = [&](const BatchShare& share) {
        return !same_as_stored(share.batch, row.batch) || share.mrp != row.mrp;
    };
    if (std::ranges::none_of(shares, names_other)) {
        // One batch, named in other letters: a part of a batch is sought in the batch's, where the opening
        // seeks it; batches whose letters differ among themselves stand apart.
        if (shares.empty())
            return;
        const QString kept = trim_right(shares.front().batch);
        if (std::ranges::all_of(shares,
                                [&](const BatchShare& share) { return trim_right(share.batch) == kept; })) {
            if (kept != trim_right(row.batch))
                row.kept_letters = kept;
            return;
        }
    }
    // Reached when a share names another batch or MRP, or when the shares spell one batch in
    // differing letters.
    DrawnApart apart;
    apart.nature = row.nature;
    apart.cancelled = row.cancelled;
    const Decimal moved = row.nature == nature::issue ? row.iss_qty : row.pur_qty;
    apart.named = {row.batch, row.exp_dt, row.mrp, moved, row.amount};
    for (const BatchShare& share : shares) {
        // Letters must match exactly here, unlike the test above. Two shares of 5 and 3 that agree
        // in batch, expiry, MRP and move become one of 8, their amounts added likewise.
        const auto same = std::ranges::find_if(apart.shares, [&](const BatchShare& taken) {
            return taken.batch == trim_right(share.batch) && taken.exp_dt == share.exp_dt &&
                   taken.mrp == share.mrp && taken.move == share.move;
        });
        if (same == apart.shares.end()) {
            apart.shares.push_back(share);
            apart.shares.back().batch = trim_right(share.batch);
        } else {
            same->quantity += share.quantity;
            same->amount += share.amount;
        }
    }
    row.drawn_apart = std::make_shared<const DrawnApart>(std::move(apart));
}

Decimal to_places(Movement& row, Decimal exact) {
    const Decimal shown = exact.round(3);
    // 0.0004 rounds to 0 and sets the flag. The flag is never cleared here, so a later call with a
    // larger quantity leaves it standing.
    if (shown == 0 && exact != 0)
        row.too_few_to_show = true;
    return shown;
}

// Call after to_places and once the amount is set. A row showing 0 for 0.0004 goods is listed if
// worth 0.30, but not if worth 0.004.
bool is_listed(const Movement& row, Decimal shown) {
    return shown != 0 || (row.too_few_to_show && row.amount.round(2) != 0);
}

void sort_by_date_nature(std::vector<Movement>& rows) {
    if (std::is_sorted(rows.begin(), rows.end(), goes_before))
        return;
    // The rows are wide, so their places are sorted and each row is moved once.
    std::vector<std::size_t> order(rows.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Stability keeps rows that tie on every key in the order they were built, so their running
    // balances do not shift between runs.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return goes_before(rows[a], rows[b]); });
    std::vector<Movement> sorted;
    sorted.reserve(rows.size());
    for (const std::size_t at : order)
        sorted.push_back(std::move(rows[at]));
    rows = std::move(sorted);
}

int bill_value_of(const Movement& row) {
    if (!row.tran_nat.startsWith(QLatin1String("SALE"), Qt::CaseInsensitive))
        return 0;
    const QString& doc_no = row.doc_no;
    // Without a slash lastIndexOf gives -1, so the whole number is read. "A/153" gives 153, hence
    // 10153.
    const Decimal value = leading_number(doc_no.mid(doc_no.lastIndexOf('/') + 1));
    constexpr int base = 10000;
    // The upper bound keeps the sum within an int. A number out of range, or none, gives the bare
    // base, so a sale still differs from the 0 of other rows.
    return value > 0 && value < Decimal(1'000'000'000) ? base + value.round(0).to_int() : base;
}

// Only the report type decides. A type not named here gets false, so a new one needs its own case
// to list shortages.
bool lists_shortages(const Request& request) {
    switch (request.type) {
    case ReportType::GoodsLedger:
    case ReportType::StockRegister:
    case ReportType::MinesRegister:
    // The free goods ledgers take the goods that a line received short off its free goods, a company's as an
    // item's, so that a company's free goods of an item stand where the item's own do.
    case ReportType::FreeLedger:
    case ReportType::CompanyFreeLedger: return true;
    default: return false;
    }
}

Units Units::of(const Request& request) {
    const bool by_category =
        request.type == ReportType::PrescriptionRegister || request.type == ReportType::CategoryReport;
    Units units{request.unit, request.group || by_category};
    if (by_category && units.choice == QuantityOn::FixedSecondary)
        units.choice = QuantityOn::Secondary; // these reports never read the fixed quantity
    return units;
}

Decimal Units::convert(Decimal primary, const QString& casesize, const QString& casesize3) const {
    const bool third = choice == QuantityOn::Third;
    // The third unit wins over per_case. On the fixed secondary unit without per_case neither flag
    // holds, and the quantity comes back unchanged.
    const bool secondary = choice == QuantityOn::Secondary || (per_case && choice != QuantityOn::Third);
    if (!third && !secondary)
        return primary;
    return convert(primary, stock::CaseSize::from_text(third ? casesize3 : casesize));
}

Decimal Units::convert(Decimal primary, const stock::CaseSize& size) const {
    const bool secondary = choice == QuantityOn::Secondary || (per_case && choice != QuantityOn::Third);
    if (choice != QuantityOn::Third && !secondary)
        return primary;
    // The caller must pass the relation that fits the choice, as this overload cannot tell a third
    // one from a secondary one.
    return size.cases_of(primary);
}

Decimal Units::convert_unfixed(Decimal primary, const QString& casesize, const QString& casesize3) const {
    // Changes a copy, so the run's own choice still reads the fixed quantity for other lines.
    Units plain = *this;
    if (plain.choice == QuantityOn::FixedSecondary)
        plain.choice = QuantityOn::Secondary;
    return plain.convert(primary, casesize, casesize3);
}

Decimal get_free(const QString& free, const QString& deal, Decimal taken) {
    // The division happens only where the terms apply; otherwise the free quantity is 0.
    const Deal terms = Deal::when_deal_is_written(free, deal);
    return terms.applies ? (taken * terms.second / terms.third()).round(3) : Decimal{};
}

Decimal free_part(const QString& free, const QString& deal, Decimal quantity) {
    if (!is_blank(free) && !is_blank(deal))
        return get_free(free, deal, quantity);
    // With either text blank the quantity plays no part: a free text of "2" gives 2 whatever the
    // line moved.
    return leading_number(free).round(3);
}

QString deal_calc(const QString& free, const QString& deal) {
    if (is_blank(deal))
        return cut(free.trimmed(), 10);
    // A blank free text still leaves the plus sign, as in "+10".
    return cut(free.trimmed() + "+" + deal.trimmed(), 10);
}

QString percent_text(Decimal percent) {
    if (percent.is_zero())
        return {};
    const bool whole = percent == percent.round(0);
    const QString digits = whole ? percent.round(0).text() : percent.text(2);
    const int integer_digits =
        static_cast<int>(digits.indexOf('.') < 0 ? digits.size() : digits.indexOf('.'));
    // Pads the integer part to two characters so that figures line up: "5" becomes " 5%", while
    // "12.50" needs no padding.
    return QString(std::max(0, 2 - integer_digits), ' ') + digits + "%";
}

namespace {

QString disc_scm_of(const Movement& row) {
    const QString discount = percent_text(row.discount), scheme = percent_text(row.scm_per);
    // The slash stands only between two texts: 10 and 5 give "10%/ 5%", and a lone scheme of 5
    // gives " 5%".
    return discount + (!discount.isEmpty() && !scheme.isEmpty() ? "/" : "") + scheme;
}

} // namespace

// Run before sort_by_date_nature, or the bill numbers are still 0 and a day's sales keep the order
// they were built in. Both fields are derived afresh, so a second run changes nothing.
void finish_rows(std::vector<Movement>& rows) {
    for (Movement& row : rows) {
        row.disc_scm = disc_scm_of(row);
        row.bill_val = bill_value_of(row);
    }
}

std::vector<PartySummary> summarise_by_party(const std::vector<Movement>& rows) {
    std::map<std::tuple<int, QString, QString>, PartySummary> groups;
    for (const Movement& row : rows) {
        // A cancelled document moved and sold nothing; the detail lists it, marked.
        if (row.cancelled)
            continue;
        // The name is part of the key, so one code under two names makes two groups.
        PartySummary& group = groups[{row.ledcode, row.ledname, row.tran_nat}];
        group.ledcode = row.ledcode;
        group.ledname = row.ledname;
        group.tran_nat = row.tran_nat;
        ++group.no_of_rec;
        group.pur_qty += row.pur_qty;
        group.iss_qty += row.iss_qty;
    }
    std::vector<PartySummary> summary;
    for (auto& [key, group] : groups)
        summary.push_back(std::move(group));
    // The map yields groups by code first, so they are sorted again by name. Groups of one name
    // keep their order by code, then by kind.
    std::stable_sort(summary.begin(), summary.end(),
                     [](const PartySummary& a, const PartySummary& b) { return a.ledname < b.ledname; });
    return summary;
}

} // namespace goods_ledger
