#include "stock/statement/statement.h"

#include "db/marking_errors.h"
#include "db/transaction.h"
#include "stock/statement/run.h"

#include <algorithm>

namespace stock {
namespace {

ChosenItems choose_items(const Year& year, const StatementOptions& options) {
    return db::marking_errors("31", [&] { return ChosenItems(year.db, options); });
}

struct Gatherer {
    const char* doing;
    const char* step;
    void (*gather)(const Run&, Batches&);
};

constexpr Gatherer gatherers[] = {
    {"Reading godown transfers", "5", proc_purch1}, {"Reading sales", " 7", chk_sale},
    {"Reading conversions", "13", chk_otransfer},   {"Reading returns", "16", chk_return},
    {"Reading breakage", "23", chk_brek},
};

std::vector<BatchRow> gather_batches(const Run& run) {
    run.progress("Reading purchases");
    Batches batches = db::marking_errors("1", [&] { return chk_pur(run); });
    for (const Gatherer& gatherer : gatherers) {
        run.progress(gatherer.doing);
        db::marking_errors(gatherer.step, [&] { gatherer.gather(run, batches); });
    }
    stk1(run, batches.rows());
    // A statement of a godown, a rate or a kind of VAT follows the goods of every batch, so that what moved
    // between two of its parts counts as the whole statement counts it, and then shows its own batches.
    std::erase_if(batches.rows(), [&](const BatchRow& batch) {
        return batch.not_chosen || (run.options.godown_no != 0 && batch.godown_no != run.options.godown_no);
    });
    return std::move(batches.rows());
}

Statement sum_batches(const Run& run) {
    std::vector<BatchRow> batches = gather_batches(run);
    run.progress("Valuing the stock");
    rpl_value(run, batches);

    Statement statement;
    statement.batches = sum_value(run, batches);
    statement.immovable =
        run.is_cumulative() ? chk_last_sale(run, statement.batches) : chk_last_sale(run, batches);
    return statement;
}

Statement build_items(const Run& run) {
    Statement statement = sum_batches(run);
    // A sale without a batch has no purchase whose tax rate could be tested. It moves the stock that the
    // reports show only where the company counts such sales in them, as the goods ledger does.
    if (!run.options.tax_per && !run.options.gst_per && run.year.settings.ac.est_eff_stk_rpt == 'Y')
        add_estimates(run, db::marking_errors(" 7", [&] { return chk_est_sale(run); }), statement.batches);
    run.progress("Summing the items");
    statement.items = stk2(run, statement.batches);
    return statement;
}

/// The sum of the item rows, each rounded to the paisa as in a company's total.
Figures grand_total(const std::vector<StatementRow>& items) {
    Figures total;
    for (const StatementRow& row : items) {
        if (row.data_type != DataType::Goods)
            continue;
        Figures item = row;
        item.round(2);
        total += item;
    }
    return total;
}

Statement build_all(const Run& run) {
    Statement statement = build_items(run);
    run.progress("Summing the companies");
    statement.batches_total = grand_total(statement.items);
    statement.companies = take_comp(run, statement.batches, statement.items);
    statement.items_total = grand_total(statement.items);
    color_set(run, statement.batches);
    return statement;
}

template <class Result>
Result on_snapshot(const Year& year, const StatementOptions& options, const Progress& progress,
                   Result (*build)(const Run&), bool judges_at_end = false) {
    const db::Snapshot snapshot(year.db);
    const ChosenItems items = choose_items(year, options);
    return build({year, options, items, progress, judges_at_end});
}

} // namespace

std::vector<BatchRow> batch_stock(const Year& year, const StatementOptions& options,
                                  const Progress& progress) {
    return on_snapshot(year, options, progress, gather_batches);
}

std::unordered_map<int, int> receiving_branches(const Year& year, std::span<const int> items) {
    StatementOptions options{.period = year.settings.period()};
    options.group_type = GroupType::ItemList;
    for (const int item : items)
        if (std::ranges::find(options.item_list, item) == options.item_list.end()) {
            options.item_list.push_back(item);
            options.companies.push_back({item, {}, false});
        }
    options.quantities_only = true;
    std::unordered_map<int, int> received_in;
    for (const BatchRow& batch : batch_stock(year, options))
        received_in.emplace(batch.p_rec_no, batch.br_code);
    return received_in;
}

Statement item_statement(const Year& year, const StatementOptions& options, const Progress& progress) {
    return on_snapshot(year, options, progress, build_items);
}

Statement stock_statement(const Year& year, const StatementOptions& options, const Progress& progress) {
    return on_snapshot(year, options, progress, build_all, true);
}

} // namespace stock
