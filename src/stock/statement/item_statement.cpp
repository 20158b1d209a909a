#include "core/amounts.h"
#include "stock/statement/run.h"

#include <algorithm>
#include <optional>
#include <unordered_set>

namespace stock {
namespace {

constexpr int usual_loose_digits = 3;

/// A godown's statement shows only what has been there.
void add_items_without_stock(const Run& run, std::vector<StatementRow>& batches) {
    if (run.options.godown_no != 0 ||
        (run.options.group_type != GroupType::Company && !run.by_second_group()))
        return;
    std::unordered_set<int> present;
    for (const StatementRow& row : batches)
        present.insert(row.item_code);

    for (const auto& [code, item] : run.items.all()) {
        if (!item.is_product || item.is_listed_itself || present.contains(code))
            continue;
        StatementRow& row = batches.emplace_back();
        static_cast<ItemInfo&>(row) = item;
        if (run.by_second_group()) {
            row.compcode = item.under2;
            row.compname = item.group_name;
            row.barcode.clear();
        }
    }
}

QString group_name(const Run& run, const ItemInfo& row) {
    return run.options.group_type == GroupType::CompanyAsGroup ? row.compname
                                                               : run.items.find(row.item_code)->group_name;
}

/// An item adds up its batches as they are shown, but for the values at cost, which keep their decimals.
void add_batch(StatementRow& item, const StatementRow& batch) {
    Figures shown = batch;
    shown.round(2);
    for (const Figure exact :
         {&Figures::op_value, &Figures::cl_value, &Figures::pur_value, &Figures::trnsit_val})
        shown.*exact = batch.*exact;
    item += shown;

    for (const auto part : {&CaseSplits::op, &CaseSplits::cl, &CaseSplits::pur, &CaseSplits::rcvd,
                            &CaseSplits::trnsit, &CaseSplits::sl, &CaseSplits::iss}) {
        (item.in_cases.*part).cases += (batch.in_cases.*part).cases;
        (item.in_cases.*part).loose += (batch.in_cases.*part).loose.round(2);
    }
    ++item.prd_cnt;
}

void find_over_stock(StatementRow& item) {
    const Decimal net_sales = item.sl_qnt - item.s_ret_qnt;
    if (item.cl_qnt > net_sales)
        item.over_stock = std::min(item.cl_qnt - net_sales, item.cl_qnt);
    item.ov_st_val = divided_or_zero(item.over_stock * item.cl_value, item.cl_qnt).round(2);
}

/// The case size that all the rows of an item share, where they share one.
using SharedSize = std::optional<CaseSize>;

bool same_size(const CaseSize& a, const CaseSize& b) {
    return a.fir_part == b.fir_part && a.sec_part == b.sec_part;
}

std::vector<StatementRow> sum_by_item(const std::vector<StatementRow>& batches,
                                      std::vector<SharedSize>& sizes) {
    std::vector<StatementRow> items;
    std::vector<bool> mixed;
    std::map<std::pair<int, QString>, std::size_t> positions;
    for (const StatementRow& batch : batches) {
        const auto [entry, is_new] = positions.try_emplace({batch.item_code, batch.barcode}, items.size());
        if (is_new) {
            static_cast<ItemInfo&>(items.emplace_back()) = batch;
            sizes.emplace_back(batch.casesize);
            mixed.push_back(false);
        } else if (!same_size(*sizes[entry->second], batch.casesize)) {
            mixed[entry->second] = true;
        }
        add_batch(items[entry->second], batch);
    }
    for (std::size_t i = 0; i < sizes.size(); ++i)
        if (mixed[i])
            sizes[i].reset();
    return items;
}

/// The item's whole cases and loose units add up those of its rows, loose units not carried into cases. Where
/// rows above and below nothing leave the two of opposite signs, and the rows share one case size, the item's
/// quantity is split afresh, so that both parts say what it holds.
void keep_signs_together(StatementRow& item, const SharedSize& size) {
    if (!size)
        return;
    const CaseSplits afresh = case_splits(item, *size);
    for (const auto part : {&CaseSplits::op, &CaseSplits::cl, &CaseSplits::pur, &CaseSplits::rcvd,
                            &CaseSplits::trnsit, &CaseSplits::sl, &CaseSplits::iss}) {
        const CaseSplit& summed = item.in_cases.*part;
        if ((summed.cases > 0 && summed.loose < 0) || (summed.cases < 0 && summed.loose > 0))
            item.in_cases.*part = afresh.*part;
    }
}

/// A statement of negative stock or of breakage keeps the items that have any, with all their batches.
void keep_to_subject(Subject subject, std::vector<StatementRow>& batches) {
    if (subject == Subject::AllStock)
        return;
    std::unordered_set<int> concerned;
    for (const StatementRow& row : batches)
        if (is_case_of(subject, row))
            concerned.insert(row.item_code);
    std::erase_if(batches, [&](const StatementRow& row) { return !concerned.contains(row.item_code); });
}

} // namespace

std::vector<StatementRow> stk2(const Run& run, std::vector<StatementRow>& batches) {
    add_items_without_stock(run, batches);
    keep_to_subject(run.options.subject, batches);
    if (run.options.group_type != GroupType::Company)
        for (StatementRow& batch : batches)
            batch.first_com = group_name(run, batch);

    const int pc_decimal = run.year.settings.inf.pc_decimal;
    std::vector<SharedSize> sizes;
    std::vector<StatementRow> items = sum_by_item(batches, sizes);
    for (std::size_t i = 0; i < items.size(); ++i) {
        StatementRow& item = items[i];
        keep_signs_together(item, sizes[i]);
        item.prd_type = PrdType::Item;
        item.first_com = group_name(run, item);
        item.location = run.items.find(item.item_code)->location;
        write_case_texts(item.in_cases, pc_decimal == 0 ? usual_loose_digits : pc_decimal);
        find_over_stock(item);
    }
    sort_rows(run, items, {.by_group_name = run.by_second_group()});
    return items;
}

} // namespace stock
