/*
 * Adds header and total rows to the finished item and batch rows, sums the totals by main company,
 * and numbers and colours the batch rows. Everything is grouped by one code, under2 for second
 * groups and compcode otherwise, which a header or total row then carries as its item_code.
 * Take_comp changes both lists in place, and its order matters: headers and totals are worked out
 * while the items hold no such rows, and the batch list gets its share before the items are pruned
 * for a trial.
 */
#include "stock/statement/run.h"

#include <algorithm>

namespace stock {
namespace {

using Rows = std::vector<StatementRow>;

constexpr Figure totalled_values[] = {&Figures::cl_value, &Figures::op_value,  &Figures::pur_value,
                                      &Figures::sl_value, &Figures::s_ret_val, &Figures::p_ret_val,
                                      &Figures::s_brk_val};
constexpr Figure totalled_quantities[] = {&Figures::op_qnt,    &Figures::pur_qnt,   &Figures::sl_qnt,
                                          &Figures::cl_qnt,    &Figures::s_brk_qnt, &Figures::p_ret_qnt,
                                          &Figures::s_ret_qnt, &Figures::iss_qnt,   &Figures::rcvd_qnt};

/// A header or total row, still without figures, for the company or group of `item`.
StatementRow group_row(const Run& run, const StatementRow& item, DataType type) {
    // Item_code gets the group's code, by which by_main_company later finds the company. The
    // header of a second group is left without a compname.
    StatementRow row;
    row.data_type = type;
    row.prd_type = PrdType::None;
    row.item_code = row.compcode = run.by_second_group() ? item.under2 : item.compcode;
    row.item_name = run.by_second_group() ? item.first_com : item.compname;
    if (run.by_second_group())
        row.under2 = item.under2;
    if (type == DataType::Total || !run.by_second_group())
        row.compname = row.item_name;
    if (run.options.group_type != GroupType::Company)
        row.first_com = row.item_name;
    return row;
}

int group_code(const Run& run, const StatementRow& item) {
    return run.by_second_group() ? item.under2 : item.compcode;
}

Rows headers(const Run& run, const Rows& items) {
    std::map<int, const StatementRow*> one_of_each;
    // The first item of each code supplies the names. The pointers hold because the items do not
    // change while the headers are built.
    for (const StatementRow& item : items)
        one_of_each.emplace(group_code(run, item), &item);
    Rows rows;
    // Items without a group get no header, though totals may still make a total row for code 0.
    for (const auto& [code, item] : one_of_each)
        if (code != 0)
            rows.push_back(group_row(run, *item, DataType::Header));
    return rows;
}

/// Items that are worth nothing are not totalled, and a group of only such items has no total. Where the
/// totals carry quantities, an item that holds or moved any is totalled, one below nothing too, so that the
/// group stands at the stock of its items.
Rows totals(const Run& run, const Rows& items, bool with_quantities) {
    Rows rows;
    std::map<int, std::size_t> positions;
    for (const StatementRow& item : items) {
        const Decimal values = item.op_value + item.pur_value + item.sl_value + item.cl_value;
        const bool holds_any = item.op_qnt != 0 || item.pur_qnt != 0 || item.sl_qnt != 0 || item.cl_qnt != 0;
        // An item with a closing quantity of -2 and no values is skipped in totals of values
        // alone, but counted where quantities are carried.
        if (values <= 0 && !(with_quantities && holds_any))
            continue;
        // Keeps positions and not pointers, since the rows may move in memory as the list grows.
        // The size before the push is the new row's position.
        const auto [entry, is_new] = positions.try_emplace(group_code(run, item), rows.size());
        if (is_new)
            rows.push_back(group_row(run, item, DataType::Total));
        StatementRow& total = rows[entry->second];
        // Each value is rounded before it is added, so the total equals the sum of the items'
        // values at two decimals: 1.004 and 1.004 give 2.00, not 2.01.
        for (const Figure figure : totalled_values)
            total.*figure += (item.*figure).round(2);
        if (with_quantities)
            for (const Figure figure : totalled_quantities)
                total.*figure += item.*figure;
    }
    return rows;
}

void append(Rows& rows, const Rows& more) { rows.insert(rows.end(), more.begin(), more.end()); }

void prune_for_trial(Rows& items, Trial trial) {
    if (trial == Trial::No)
        return;
    // Opening and closing stock do not count as movement, so an item that only lay in stock is
    // dropped. Trial::Sold also drops those with a zero sl_qnt.
    std::erase_if(items, [&](const StatementRow& item) {
        const Decimal moved = item.pur_qnt + item.rcvd_qnt + item.trnsit_qnt + item.sl_qnt +
                              item.in_cases.sl.loose + item.iss_qnt + item.s_ret_qnt + item.s_brk_qnt +
                              item.p_ret_qnt;
        return moved == 0 || (trial == Trial::Sold && item.sl_qnt == 0);
    });
}

/// Second groups have no tree, so each is a main company of its own.
std::vector<CompanyTotal> by_main_company(const Run& run, const Rows& group_totals) {
    struct Family {
        CompanyTotal main;
        std::vector<CompanyTotal> divisions;
    };
    const CompanyTree tree(run.year.db);
    std::map<int, Family> families;
    for (const StatementRow& total : group_totals) {
        const int code = run.by_second_group() ? total.item_code : tree.main_company(total.item_code);
        // The name comes from the tree because a main company may have no total of its own, only
        // divisions with one. If it has its own total, the name is taken from there.
        Family& family =
            families.try_emplace(code, Family{{{}, code, tree.name(code), true}, {}}).first->second;
        // The main figures include the divisions'. With 100 of its own and divisions of 40 and 10,
        // the main row shows 150, followed by rows of 40 and 10, so adding up the whole list would
        // count divisions twice.
        family.main += total;
        if (code == total.item_code)
            family.main.item_name = total.item_name;
        else
            family.divisions.push_back(
                {static_cast<const Figures&>(total), total.item_code, total.item_name});
    }

    constexpr int letters_that_count = 30;
    // A multimap keeps families whose names agree in the letters that count; these follow each
    // other by code.
    std::multimap<QString, Family*> by_name;
    for (auto& [code, family] : families)
        by_name.emplace(family.main.item_name.left(letters_that_count), &family);
    std::vector<CompanyTotal> companies;
    for (const auto& [name, family] : by_name) {
        std::ranges::sort(family->divisions, {}, &CompanyTotal::item_name);
        companies.push_back(family->main);
        companies.insert(companies.end(), family->divisions.begin(), family->divisions.end());
    }
    return companies;
}

} // namespace

std::vector<CompanyTotal> take_comp(const Run& run, Rows& batches, Rows& items) {
    // Only items with a prd_cnt above 1 get their item row among the batches. This comes first,
    // while the items hold neither headers nor totals.
    std::ranges::copy_if(items, std::back_inserter(batches),
                         [](const StatementRow& item) { return item.prd_cnt > 1; });

    const bool has_groups = run.options.group_type != GroupType::ItemList;
    const Rows all_headers = has_groups ? headers(run, items) : Rows{};
    if (has_groups) {
        append(batches, all_headers);
        append(batches, totals(run, items, false));
    }

    prune_for_trial(items, run.options.trial);
    // Totals are taken again because pruning may have removed items. They must be complete before
    // the headers and totals join the items, or they would be counted as items.
    const Rows group_totals = has_groups ? totals(run, items, !run.by_second_group()) : Rows{};
    if (has_groups) {
        // Second groups keep the headers from before the pruning, even those left without items;
        // companies get headers only for the items that remain.
        append(items, run.by_second_group() ? all_headers : headers(run, items));
        append(items, group_totals);
    }
    sort_rows(run, items, {.by_group_name = run.by_second_group(), .name_letters = 24});
    return by_main_company(run, group_totals);
}

void color_set(const Run& run, Rows& batches) {
    // The loop below compares neighbours only, so the rows of one item must already stand
    // together.
    sort_rows(run, batches,
              {.by_group_name = run.options.group_type != GroupType::Company, .group_letters = 25});

    const auto run_of = [](const StatementRow& row) {
        return std::tie(row.item_name, row.packsize, row.item_code);
    };
    const StatementRow* previous = nullptr;
    for (StatementRow& row : batches) {
        const bool continues = previous && run_of(*previous) == run_of(row);
        // Rows of items A, A, B, C get positions 1, 2, 1, 1 and colours 1, 1, 2, 1, as 3 minus the
        // last colour switches between 1 and 2.
        row.prd_pos = continues ? previous->prd_pos + 1 : 1;
        row.data_col = !previous ? 1 : continues ? previous->data_col : 3 - previous->data_col;
        previous = &row;
    }
}

} // namespace stock
