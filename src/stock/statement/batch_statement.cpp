#include "core/amounts.h"
#include "core/expiry.h"
#include "core/text.h"
#include "stock/statement/run.h"

#include <algorithm>
#include <map>

namespace stock {
namespace {

// Loose units are thirds and sevenths of a pack. Rounding a batch, and a sum of batches more coarsely, keeps
// a batch that was sold out tablet by tablet from showing a speck of stock.
constexpr int batch_decimals = 9;
constexpr int summed_decimals = 7;

Decimal closing_rate(const BatchRow& batch, const StatementOptions& options) {
    switch (options.valuation) {
    case ValuationBasis::Wholesale: return batch.wh_sl_rate;
    case ValuationBasis::Mrp: return batch.mrp;
    case ValuationBasis::Cost: break;
    }
    return batch.flat_rate + percent_of(batch.flat_rate, options.change_percent).round(9);
}

Decimal receipts_and_returns(const Figures& row) {
    return row.pur_qnt + row.rcvd_qnt + row.trnsit_qnt + row.s_ret_qnt + row.p_ret_qnt;
}

bool matters(const Run& run, const BatchRow& batch) {
    if (batch.expired && run.options.exclude_expired && !run.is_cumulative())
        return false;
    // The tests below would hide a shortage that arose before the period from the very report of shortages.
    if (is_case_of(run.options.subject, batch))
        return true;

    const Decimal movement = receipts_and_returns(batch);
    // A batch that nothing moved in the period stays out when it holds nothing. One below nothing is kept,
    // moved or not, or the item's figures would stand above the stock that it holds.
    const bool moved = batch.sl_qnt != 0 || batch.iss_qnt != 0 || movement != 0 || batch.s_brk_qnt != 0 ||
                       batch.stk_in != 0 || batch.stk_out != 0;
    const bool below_nothing = batch.op_qnt < 0 || batch.cl_qnt < 0;
    if (!run.is_cumulative() && !moved && !below_nothing &&
        batch.op_qnt + batch.cl_qnt + batch.sl_qnt + batch.iss_qnt + movement <= 0)
        return false;
    if (run.options.received_before.isValid())
        return movement > 0 && batch.invrcvdt < run.options.received_before;
    return moved || below_nothing || batch.cl_qnt > 0 || batch.sl_befo > 0 || batch.op_qnt > 0;
}

/// A batch row kept for the statement, with its number as the server compares it: batches of one number in
/// other letters fall together, as every other road counts them.
struct Kept {
    QString number;
    const BatchRow* batch;
};

auto identity(const Kept& kept) {
    const BatchRow& row = *kept.batch;
    return std::tie(row.item_code, kept.number, row.exp_dt, row.mrp, row.incl_tax, row.casesize.fir_part,
                    row.casesize.sec_part, row.barcode);
}

void add_batch(StatementRow& row, const BatchRow& batch) {
    row += batch;
    row.last_sale = std::max(row.last_sale, batch.last_sale);
    row.invrcvdt = std::max(row.invrcvdt, batch.invrcvdt);
    row.flat_rate = std::max(row.flat_rate, batch.flat_rate);
    row.cl_cost += std::max((batch.flat_rate * batch.cl_qnt).round(7), Decimal{});
}

/// Whole cases, toward 0, and the packs beyond the whole cases below the quantity. Cases of a/b hold a / b
/// packs each. Less than one unit is shown in parts of a case size. A quantity below nothing keeps its sign
/// in both parts, so that they add up to it.
CaseSplit split(Decimal quantity, const CaseSize& casesize) {
    if (quantity == 0)
        return {};
    if (quantity < 0) {
        const Decimal cases = casesize.cases_of(quantity).trunc();
        return {cases, quantity - casesize.packs_of(cases), {}};
    }
    const Decimal cases = casesize.cases_of(quantity);
    const Decimal loose = quantity - casesize.packs_of(cases.floor());
    return {cases.trunc(), loose < 1 ? loose * casesize.fir_part / casesize.sec_part : loose, {}};
}

/// Each quantity of the row in whole cases and loose units, with its text.
void split_in_cases(StatementRow& row, int loose_digits) {
    row.in_cases = case_splits(row, row.casesize);
    write_case_texts(row.in_cases, loose_digits);
}

void finish(StatementRow& row, int loose_digits) {
    row.round(summed_decimals);
    split_in_cases(row, loose_digits);
    row.exp_dt = blank_without_month(row.exp_dt);
}

void take_estimate(const Figures& estimate, Figures& row) {
    // What was sold before the period is out of its opening as it is out of its closing.
    row.op_qnt -= estimate.sl_befo;
    row.op_qnt2 -= estimate.sl_befo2;
    row.sl_qnt += estimate.sl_qnt;
    row.sl_befo += estimate.sl_befo;
    row.sl_qnt2 += estimate.sl_qnt2;
    row.sl_befo2 += estimate.sl_befo2;
    row.sl_value += estimate.sl_value;
    // A stock issue without a batch leaves the closing as a sale does.
    row.iss_qnt += estimate.iss_qnt;
    row.iss_qnt2 += estimate.iss_qnt2;
    row.cl_qnt -= estimate.sl_befo + estimate.sl_qnt + estimate.iss_qnt;
    row.cl_qnt2 -= estimate.sl_befo2 + estimate.sl_qnt2 + estimate.iss_qnt2;
    // Goods brought back of such a sale stand with it (`add_waiting_returns`).
    row.op_qnt += estimate.s_ret_befo;
    row.op_qnt2 += estimate.s_ret_befo2;
    row.s_ret_befo += estimate.s_ret_befo;
    row.s_ret_befo2 += estimate.s_ret_befo2;
    row.s_ret_qnt += estimate.s_ret_qnt;
    row.s_ret_qnt2 += estimate.s_ret_qnt2;
    row.s_ret_val += estimate.s_ret_val;
    row.cl_qnt += estimate.s_ret_befo + estimate.s_ret_qnt;
    row.cl_qnt2 += estimate.s_ret_befo2 + estimate.s_ret_qnt2;
    row.round(summed_decimals);
}

} // namespace

void stk1(const Run& run, std::vector<BatchRow>& batches) {
    for (BatchRow& batch : batches) {
        const Decimal out_before = batch.sl_befo + batch.p_ret_befo + batch.b_ret_befo;
        const Decimal out_before2 = batch.sl_befo2 + batch.p_ret_befo2 + batch.b_ret_befo2;
        batch.op_qnt += batch.s_ret_befo - out_before;
        batch.op_qnt2 += batch.s_ret_befo2 - out_before2;
        batch.cl_qnt -= out_before + batch.sl_qnt + batch.iss_qnt + batch.p_ret_qnt + batch.s_brk_qnt;
        batch.cl_qnt2 -= out_before2 + batch.sl_qnt2 + batch.iss_qnt2 + batch.p_ret_qnt2 + batch.s_brk_qnt2;
        batch.round(batch_decimals);
        batch.expired = is_expired(batch.exp_dt, run.options.period.from);
    }
}

void rpl_value(const Run& run, std::vector<BatchRow>& batches) {
    for (BatchRow& batch : batches) {
        batch.op_value = std::max((batch.flat_rate * batch.op_qnt).round(7), Decimal{});
        batch.cl_value = std::max((closing_rate(batch, run.options) * batch.cl_qnt).round(7), Decimal{});
        batch.pur_value = (batch.flat_rate * batch.pur_qnt).round(7);
        batch.trnsit_val = (batch.flat_rate * batch.trnsit_qnt).round(7);
        batch.s_brk_val = batch.flat_rate * batch.s_brk_qnt;
        for (const Figure figure : {&Figures::sl_value, &Figures::s_ret_val, &Figures::p_ret_val,
                                    &Figures::s_brk_val, &Figures::free_qnt})
            batch.*figure = (batch.*figure).round(2);
    }
}

std::vector<StatementRow> sum_value(const Run& run, const std::vector<BatchRow>& batches) {
    std::vector<Kept> kept;
    for (const BatchRow& batch : batches)
        if (matters(run, batch))
            kept.push_back({stored_key(batch.batch), &batch});
    // A row shows the letters of its first batch.
    std::ranges::stable_sort(kept, {}, [](const Kept& batch) { return identity(batch); });

    std::vector<StatementRow> rows;
    // With room for the rows that later steps add, so that the largest list is never copied as it grows.
    rows.reserve(kept.size() + run.items.all().size() + 2 * run.options.companies.size());
    const Kept* previous = nullptr;
    for (const Kept& batch : kept) {
        if (!previous || identity(*previous) != identity(batch)) {
            static_cast<ItemInfo&>(rows.emplace_back()) = *batch.batch;
            static_cast<BatchInfo&>(rows.back()) = *batch.batch;
        }
        add_batch(rows.back(), *batch.batch);
        previous = &batch;
    }
    for (StatementRow& row : rows)
        finish(row, run.year.settings.inf.pc_decimal);
    return rows;
}

namespace {

struct ItemCaseSize {
    int item_code = 0;
    QString casesize;
};
DB_ROW(ItemCaseSize, item_code, casesize)

} // namespace

void add_estimates(const Run& run, const Estimates& estimates, std::vector<StatementRow>& rows) {
    Estimates waiting = estimates;
    for (StatementRow& row : rows)
        if (const auto estimate = waiting.extract({row.item_code, row.batch, row.exp_dt, row.mrp})) {
            take_estimate(estimate.mapped(), row);
            // The whole cases and loose units stand for what the batch holds with the sales that found none.
            split_in_cases(row, run.year.settings.inf.pc_decimal);
        }

    // A row of such parts alone is shown in cases by its item's case size, so that the item's whole cases and
    // loose units, which add up those of its rows, count it too.
    std::map<int, CaseSize> sizes;
    const bool in_cases = run.options.unit != QuantityUnit::Primary;
    if (in_cases && !waiting.empty()) {
        std::vector<int> items;
        for (const auto& [key, estimate] : waiting)
            items.push_back(std::get<int>(key));
        const std::string column = run.options.unit == QuantityUnit::Third ? "casesize3" : "casesize";
        for (const ItemCaseSize& item : run.year.db.all<ItemCaseSize>(
                 "SELECT item_code, " + column + " AS casesize FROM product1 WHERE item_code IN (?)",
                 {db::list(items)}))
            if (!is_blank(item.casesize))
                sizes[item.item_code] = CaseSize::from_text(item.casesize);
    }
    for (const auto& [key, estimate] : waiting) {
        StatementRow& row = rows.emplace_back();
        static_cast<ItemInfo&>(row) = *run.items.find(std::get<int>(key));
        std::tie(row.item_code, row.batch, row.exp_dt, row.mrp) = key;
        row.barcode = run.barcode_of(row);
        take_estimate(estimate, row);
        // An item without a case size stands in cases of one pack, as its batches of no case size do.
        if (in_cases) {
            if (const auto size = sizes.find(row.item_code); size != sizes.end())
                row.casesize = size->second;
            split_in_cases(row, run.year.settings.inf.pc_decimal);
        }
    }
}

namespace {

/// What a row of immovable stock is worth at cost. Batches summed into one row keep each its own cost, so
/// that the row stands at the value that the statement gives them, not at the dearest batch's.
Decimal at_cost(const BatchRow& batch) { return batch.flat_rate * batch.cl_qnt; }
Decimal at_cost(const StatementRow& row) { return row.cl_cost; }

} // namespace

template <class Row>
std::vector<ImmovableRow> chk_last_sale(const Run& run, const std::vector<Row>& rows) {
    const QDate day = run.immovable_day();
    const QDate eve_of_year = run.year.settings.inf.finyr.addDays(-1);
    const auto is_long_ago = [&](QDate date) {
        return !date.isValid() || date.daysTo(day) > run.options.imm_perd;
    };

    std::vector<ImmovableRow> immovable;
    for (const Row& row : rows) {
        const QDate last_sale = row.last_sale.isValid() ? row.last_sale : eve_of_year;
        if (row.cl_qnt > 0 && is_long_ago(last_sale) && is_long_ago(row.invrcvdt))
            immovable.push_back({static_cast<const ItemInfo&>(row), row.batch, row.exp_dt, row.mrp,
                                 row.cl_qnt.round(2), at_cost(row).round(2), last_sale, row.invrcvdt,
                                 is_expired(row.exp_dt, day), static_cast<int>(last_sale.daysTo(day))});
    }
    std::ranges::stable_sort(immovable, {},
                             [](const ImmovableRow& row) { return std::tie(row.compname, row.item_name); });
    return immovable;
}

template std::vector<ImmovableRow> chk_last_sale(const Run&, const std::vector<BatchRow>&);
template std::vector<ImmovableRow> chk_last_sale(const Run&, const std::vector<StatementRow>&);

CaseSplits case_splits(const Figures& row, const CaseSize& casesize) {
    return {.op = split(row.op_qnt, casesize),
            .cl = split(row.cl_qnt, casesize),
            .pur = split(row.pur_qnt, casesize),
            .rcvd = split(row.rcvd_qnt, casesize),
            .trnsit = split(row.trnsit_qnt, casesize),
            .sl = split(row.sl_qnt, casesize),
            .iss = split(row.iss_qnt, casesize)};
}

void write_case_texts(CaseSplits& splits, int loose_digits) {
    constexpr int case_digits = 7;
    const auto text = [&](const CaseSplit& split, QString sign, int width) {
        if (split.cases < 0 || split.loose < 0)
            sign = "-";
        return QString(sign + split.cases.abs().text(0)).rightJustified(width) + '.' +
               split.loose.abs().text(0).rightJustified(loose_digits, '0');
    };
    // A figure below nothing shows its sign before its whole cases; the closing keeps a place for it.
    for (CaseSplit* split : {&splits.op, &splits.pur, &splits.rcvd, &splits.trnsit, &splits.sl})
        split->text = text(*split, "", case_digits);
    splits.cl.text = text(splits.cl, " ", case_digits + 1);
}

} // namespace stock
