#include "admin/carry.h"

#include "posting/engine.h"

#include <utility>
#include <vector>

namespace admin {

namespace {

struct Link {
    int l_y_code = 0;
    int code = 0;
};
DB_ROW(Link, l_y_code, code)

CodeMap links(db::Connection& db, const std::string& sql) {
    CodeMap map;
    db.each<Link>(sql, {}, [&](const Link& link) { map.emplace(link.l_y_code, link.code); });
    return map;
}

} // namespace

int translated(const CodeMap& map, int code) {
    const auto found = map.find(code);
    return found == map.end() ? code : found->second;
}

bool CarryOptions::any() const {
    return challans || items || balances || sale_notes || purchase_returns || heads || stock ||
           supplier_notes || breakage_returns || batch_list;
}

CodeMap Carry::accounts() const {
    return links(to,
                 "SELECT l_y_code, ledcode AS code FROM led_dbf WHERE l_y_code <> 0 ORDER BY ledcode DESC");
}

CodeMap Carry::items() const {
    return links(
        to, "SELECT l_y_code, item_code AS code FROM product1 WHERE l_y_code <> 0 ORDER BY item_code DESC");
}

CodeMap Carry::places() const {
    return links(to,
                 "SELECT l_y_code, city_code AS code FROM city WHERE l_y_code <> 0 ORDER BY city_code DESC");
}

CodeMap Carry::twin_items() const {
    return links(to, "SELECT item_code AS l_y_code, tag_id AS code FROM product1 WHERE tag_id <> 0");
}

CodeMap Carry::twin_accounts() const {
    return links(to, "SELECT ledcode AS l_y_code, tag_id AS code FROM led_dbf WHERE tag_id <> 0");
}

Period next_year_of(const Period& year) { return {year.to.addDays(1), QDate(year.to.year() + 1, 3, 31)}; }

void start_trial_balance(Carry& carry) { start_trial_balance(carry, carry.from); }

void start_trial_balance(Carry& carry, db::Connection& through) {
    if (!carry.balances_follow || carry.trial_balance.valid())
        return;
    // The thread tells no progress, since the window's painting belongs to the run's own thread.
    carry.trial_balance = std::async(std::launch::async, [&carry, &through] {
        const Year year{through, carry.from_settings, carry.side};
        return posting::compute_trial_balance(year, posting::Scope::whole(year));
    });
}

void await_trial_balance(Carry& carry) {
    if (carry.trial_balance.valid())
        carry.trial_balance.wait();
}

posting::TrialBalance take_trial_balance(Carry& carry) {
    if (carry.trial_balance.valid())
        return carry.trial_balance.get();
    const Year year = carry.from_year();
    return posting::compute_trial_balance(year, posting::Scope::whole(year));
}

namespace {

/// The steps of pending documents that the options choose, in their order, each with its caption.
std::vector<std::pair<const char*, std::function<void(Carry&)>>> pending_steps(const CarryOptions& options) {
    std::vector<std::pair<const char*, std::function<void(Carry&)>>> steps;
    if (options.purchase_returns)
        steps.emplace_back("Carrying Pending Purchase Return ",
                           [](Carry& carry) { cary_pr_pcn(carry, 'P'); });
    if (options.breakage_returns)
        steps.emplace_back("Carrying Pending Supplier Breakage/Expiry ",
                           [](Carry& carry) { cary_pr_pcn(carry, 'M'); });
    if (options.sale_notes)
        steps.emplace_back("Carrying Pending Customer Credit Notes", cary_sl_pcn);
    if (options.supplier_notes)
        steps.emplace_back("Carrying Pending Supplier Credit Notes", cary_sup_cn);
    return steps;
}

} // namespace

void run_steps(Carry& carry, const CarryOptions& options) {
    const bool new_year = carry.mode == CarryMode::NewYear;
    carry.balances_follow = options.heads && options.balances;
    // The challans leave the year before first, so that what is read there afterwards is without them.
    std::function<void()> challans_in;
    if (new_year && options.challans && options.items && options.heads) {
        carry.progress("Carrying Challan To New Financial Year");
        challans_in = take_out_challans(carry);
    }
    // With no challan gone, the year before reads as the run began, and its trial balance is worked out
    // beside everything else from the start.
    if (!challans_in && carry.trial_as_begun)
        start_trial_balance(carry, *carry.trial_as_begun);
    // While the receiving year is made ready, the year before's closing stock is worked out meanwhile.
    std::shared_ptr<StockAhead> stock_ahead;
    if (options.items) {
        carry.progress("Carrying Stock To New Financial Year");
        if (options.stock && carry.receiving_ready)
            stock_ahead = read_stock_ahead(carry);
    }
    // A new year without a twin (whose links would then come in another order) takes the pending documents
    // in while its stock step counts the free goods, reading the year before as the run began, since the
    // steps before them change nothing of them there.
    const bool pending_beside = carry.from_as_begun && !carry.twin && options.items && options.stock;
    if (pending_beside)
        carry.beside_free_goods = [&carry, &options] {
            for (const auto& step : pending_steps(options))
                step.second(carry);
        };
    if (carry.receiving_ready)
        carry.receiving_ready();
    if (challans_in)
        challans_in();
    if (options.items) {
        cary_items(carry);
        if (options.stock)
            cary_stock(carry, options.batch_list && !carry.batch_list_carried, stock_ahead);
    }
    if (options.batch_list && !options.stock && !carry.batch_list_carried)
        cary_batch_list(carry);
    if (new_year && options.challans) {
        carry.progress("Checking Sale File");
        change_p_rec(carry);
    }
    if (options.heads) {
        carry.progress("Carrying A/c Heads");
        cary_balance(carry, options);
    }
    // Their captions come in their turn all the same.
    for (const auto& [caption, step] : pending_steps(options)) {
        carry.progress(caption);
        if (!pending_beside)
            step(carry);
    }
}

} // namespace admin
