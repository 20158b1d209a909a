#include "core/text.h"
#include "stock/statement/choices.h"
#include "stock/statement/chosen_items.h"
#include "stock/statement/statement.h"
#include "stockreports/goods_ledger/ledger_fixture.h"
#include "stockreports/goods_ledger/random_books.h"
#include "stockreports/goods_ledger/rare_books.h"

#include <functional>
#include <map>
#include <set>
#include <tuple>

namespace goods_ledger {
namespace {

// The stock statement's columns tell how each item came from its opening to its closing, and the goods ledger
// tells the same by its rows: over a period, on every branch and each one and on both sides, an item opens,
// closes and moves in each column of the statement as the ledger's rows of that period do; its opening is
// worth what the ledger's opening is worth, and what the statement of the day before closes at, at cost; and
// a company's total is the sum of its items.

/// What the ledger's rows of a period give each column of the statement; what lines in transit brought in,
/// bought or moved into them from another godown, stands apart from what was received, as the statement holds
/// it apart from its purchases and its goods moved in.
struct Columns {
    Decimal received, in_transit, sold, taken_back, sent_back, broken;
};

/// The lines in transit, and what those of them received short fell short by, under their bills' keys, items
/// and batch numbers, by which a shortage row, which names no line, is told to be one of theirs: another line
/// of the same bill and batch number, of another item or of the same one received in full or short, may be in
/// transit while this one is not. Where two lines of one bill, item and batch number fell short, one in
/// transit, a row is theirs by its quantity; two of one quantity count alike whichever is taken. And the
/// goods moved into batches in transit (`MoveIntoTransit`).
struct InTransit {
    using Bill = std::tuple<QString, int, QString>;
    std::set<int> lines;
    std::map<Bill, std::multiset<Decimal>> shortages;
    std::map<int, std::vector<MoveIntoTransit>> moves;

    explicit InTransit(db::Connection& db) : lines(lines_in_transit(db)), moves(moves_into_transit(db)) {
        for (const QString& bill : db.all<QString>(
                 "SELECT CONCAT('P', pno, '|', item_code, '|', short_qnt, '|', TRIM(batch)) "
                 "FROM purch1 WHERE in_transit = 'Y' AND pno > 0 AND TRIM(short_qnt) NOT IN ('', '0')"))
            shortages[{bill.section('|', 0, 0), bill.section('|', 1, 1).toInt(), bill.section('|', 3)}]
                .insert(leading_number(bill.section('|', 2, 2)));
    }
    /// What moves brought into batches in transit of the item within the period, on the side and branch.
    Decimal moved_in(int item, const Period& period, Side side, int branch) const {
        Decimal moved;
        if (const auto found = moves.find(item); found != moves.end())
            for (const MoveIntoTransit& move : found->second)
                if (move.counts_in(period, side, branch))
                    moved += move.quantity;
        return moved;
    }
    /// Whether the row came in transit; a shortage row takes its line's shortage out of `unclaimed`.
    bool brought(const Movement& row, std::map<Bill, std::multiset<Decimal>>& unclaimed) const {
        if (row.nature != nature::shortage)
            return lines.contains(row.p_rec_no);
        const auto found = unclaimed.find({row.src_rec.trimmed(), row.item_code, row.batch.trimmed()});
        if (found == unclaimed.end())
            return false;
        const auto line = found->second.find(row.iss_qty);
        if (line == found->second.end())
            return false;
        found->second.erase(line);
        return true;
    }
};

/// The statement's columns of `item` over `period`, on `side` and `branch`, by the ledger's rows `rows`.
Columns ledger_columns(const std::vector<Movement>& rows, int item, const Period& period, Side side,
                       int branch, const InTransit& in_transit) {
    Columns columns;
    columns.in_transit = in_transit.moved_in(item, period, side, branch);
    auto unclaimed = in_transit.shortages;
    for (const Movement& row : rows) {
        if (!row.tdate.isValid() || row.tdate < period.from || row.tdate > period.to)
            continue;
        if (!row.counts())
            continue;
        const QString kind = row.tran_nat.trimmed();
        Decimal& brought = in_transit.brought(row, unclaimed) ? columns.in_transit : columns.received;
        if (row.nature == nature::shortage)
            brought -= row.iss_qty;
        else if (row.tran_type == 1 && kind != "God.Tran" && kind != "OS")
            brought += row.pur_qty - row.iss_qty;
        else if (kind == "Sale" || kind == "Sale(E)" || row.src_rec.startsWith('J'))
            columns.sold += row.iss_qty; // the statement counts goods converted into others as sold
        else if (kind == "Sl.Ret.")
            columns.taken_back += row.pur_qty;
        else if (kind == "Pr.Ret.")
            columns.sent_back += row.iss_qty;
        else if (kind.startsWith("Self.Brk"))
            columns.broken += row.iss_qty;
    }
    return columns;
}

struct ItemFigures {
    stock::Figures figures;
};

std::map<int, ItemFigures> items_of(const stock::Statement& statement) {
    std::map<int, ItemFigures> items;
    for (const stock::StatementRow& row : statement.items)
        if (row.data_type == stock::DataType::Goods) {
            items[row.item_code].figures += row;
        }
    return items;
}

/// What a check reaches: the items, the first days of its periods, the branches, and the date that places a
/// purchase.
struct Reach {
    std::vector<int> items;
    std::vector<int> days;
    std::vector<int> branches = {0};
    bool by_invoice_date = false;
    bool estimates_count = true; ///< sales without a batch count in the stock reports
};

std::vector<std::string> column_faults(db::Connection& db, const Reach& reach) {
    db.exec("UPDATE oth_setting SET tk_sl_from_bsl_in_stkrpt_in_bmode = 'Y'");
    db.exec("UPDATE ac_dbf SET est_eff_stk_rpt = ?", {reach.estimates_count ? "Y" : "N"});
    const YearSettings settings = YearSettings::read(db);
    std::vector<std::string> faults;
    const stock::DateType date_type =
        reach.by_invoice_date ? stock::DateType::Invoiced : stock::DateType::Received;
    const InTransit in_transit(db);
    for (const Side side : {Side::A, Side::B})
        for (const int branch : reach.branches) {
            const Year year{db, settings, side};
            const auto options = [&](const Period& period) {
                return stock::StatementOptions{.period = period,
                                               .companies = stock::all_companies(db),
                                               .br_code = branch,
                                               .date_type = date_type};
            };
            std::map<int, std::vector<Movement>> ledgers;
            for (const int item : reach.items)
                ledgers[item] = get_data(
                    year, {.code = item, .by_invoice_date = reach.by_invoice_date, .br_code = branch});
            for (const int offset : reach.days) {
                const Period period{settings.inf.finyr.addDays(offset), settings.period().to};
                const Period eve{settings.inf.finyr, period.from.addDays(-1)};
                const stock::Statement statement = stock::stock_statement(year, options(period));
                const std::map<int, ItemFigures> stated = items_of(statement);
                std::map<int, ItemFigures> before;
                if (offset > 0)
                    before = items_of(stock::stock_statement(year, options(eve)));
                const std::string on = std::string(side == Side::A ? "side A" : "side B") + " branch " +
                                       std::to_string(branch) + " from " +
                                       period.from.toString(Qt::ISODate).toStdString();
                for (const int item : reach.items) {
                    const std::string at = on + " item " + std::to_string(item);
                    const auto found = stated.find(item);
                    const stock::Figures row =
                        found == stated.end() ? stock::Figures{} : found->second.figures;
                    // Goods that came in transit within the period stand in its closing, beside what came
                    // in by its columns.
                    const Columns ledger =
                        ledger_columns(ledgers[item], item, period, side, branch, in_transit);
                    expect_near(faults, at + " moves from its opening to its closing",
                                row.op_qnt + row.inward() + ledger.in_transit - row.outward(), row.cl_qnt);
                    expect_near(faults, at + " received", row.pur_qnt + row.rcvd_qnt, ledger.received);
                    expect_near(faults, at + " sold", row.sl_qnt, ledger.sold);
                    expect_near(faults, at + " taken back", row.s_ret_qnt, ledger.taken_back);
                    expect_near(faults, at + " sent back", row.p_ret_qnt, ledger.sent_back);
                    expect_near(faults, at + " broken", row.s_brk_qnt, ledger.broken);
                    std::vector<Movement> filtered = ledgers[item];
                    const Filter filter{.from = period.from};
                    const Request request{
                        .code = item, .by_invoice_date = reach.by_invoice_date, .br_code = branch};
                    ledger_filter(year, request, false, filter, filtered, &ledgers[item]);
                    const Totals totals = get_bal(filtered, [&](const Movement& movement) {
                        return passes(movement, filter, settings.period());
                    });
                    expect_near(faults, at + " opening value against the ledger's", row.op_value,
                                totals.opening_value, Decimal("0.05"));
                    // A ledger that ends forty days on opens as the one to the year's end does, and closes
                    // at what its rows reach by its last day.
                    const Filter ending{.from = period.from,
                                        .to = std::min(period.from.addDays(40), period.to)};
                    std::vector<Movement> within = ledgers[item];
                    ledger_filter(year, request, false, ending, within, &ledgers[item]);
                    const Totals ended = get_bal(within, [&](const Movement& movement) {
                        return passes(movement, ending, settings.period());
                    });
                    Decimal reached;
                    for (const Movement& movement : ledgers[item])
                        if (movement.counts() && (!movement.tdate.isValid() || movement.tdate <= ending.to))
                            reached += movement.pur_qty - movement.iss_qty;
                    expect_near(faults,
                                at + " to " + ending.to.toString(Qt::ISODate).toStdString() + " opens",
                                ended.opening, totals.opening);
                    expect_near(faults,
                                at + " to " + ending.to.toString(Qt::ISODate).toStdString() +
                                    " opening value",
                                ended.opening_value, totals.opening_value, Decimal("0.05"));
                    expect_near(faults,
                                at + " to " + ending.to.toString(Qt::ISODate).toStdString() + " closes",
                                ended.balance, reached);
                    if (offset > 0) {
                        const auto closed = before.find(item);
                        expect_near(faults, at + " opening value against the day before's closing",
                                    row.op_value,
                                    closed == before.end() ? Decimal{} : closed->second.figures.cl_value,
                                    Decimal("0.05"));
                    }
                }
                for (const stock::CompanyTotal& company : statement.companies) {
                    Decimal op_value, cl_value;
                    for (const stock::StatementRow& row : statement.items)
                        if (row.data_type == stock::DataType::Goods && row.compcode == company.item_code) {
                            op_value += row.op_value;
                            cl_value += row.cl_value;
                        }
                    const std::string what = on + " company " + std::to_string(company.item_code);
                    expect_near(faults, what + " opening value", company.op_value, op_value, Decimal("0.05"));
                    expect_near(faults, what + " closing value", company.cl_value, cl_value, Decimal("0.05"));
                }
                // Each batch opens a period where the period before closes it.
                if (offset == 0)
                    continue;
                std::map<int, Decimal> closing;
                for (const stock::BatchRow& batch : stock::batch_stock(year, options(eve)))
                    closing[batch.p_rec_no] += batch.cl_qnt;
                for (const stock::BatchRow& batch : stock::batch_stock(year, options(period)))
                    expect_near(faults,
                                on + " line " + std::to_string(batch.p_rec_no) + " opens where it closed",
                                batch.op_qnt, closing[batch.p_rec_no]);
            }
        }
    return faults;
}

/// The statement of a part of the stock (a GST rate, a godown, a second group or a list of items) shows each
/// item as the whole statement does, and the parts add up to it: a day's closing quantity and value at cost.
std::vector<std::string> part_faults(db::Connection& db, const std::vector<int>& days) {
    // Two second groups share the items, and one holds none.
    for (const char* name : {"Tablets", "Syrups", "Empty"})
        db.exec("INSERT INTO mfg (mfg_name, ent_type) VALUES (?, 'G')", {name});
    db.exec(
        "UPDATE product1 SET under2 = (SELECT MIN(mfg_code) FROM mfg WHERE ent_type = 'G') + item_code % 2 "
        "WHERE grp_prod = 'P'");
    const YearSettings settings = YearSettings::read(db);
    const stock::Choices choices = stock::Choices::read(db);
    // A statement of a GST rate leaves out what found no batch.
    const auto unbatched = db.all<int>(
        "SELECT DISTINCT item_code FROM c_order3 d JOIN c_order1 l USING (s_rec_no) WHERE d.rec_type = 'S' "
        "AND d.p_rec_no = 0");
    std::vector<std::string> faults;
    using Closing = std::map<int, std::pair<Decimal, Decimal>>;
    const auto closing_of = [](const stock::Statement& statement, Closing& closing) {
        for (const stock::StatementRow& row : statement.items)
            if (row.data_type == stock::DataType::Goods) {
                closing[row.item_code].first += row.cl_qnt;
                closing[row.item_code].second += row.cl_value;
            }
    };
    // Each part holds its batches at the whole statement's figures, so its values add up to the whole's also
    // where a batch stands below nothing (and is worth nothing) and another holds the goods that took it
    // there.
    const auto compare = [&](const std::string& what, const Closing& parts, const Closing& whole,
                             const std::vector<int>& left_out) {
        for (const auto& [item, figures] : whole) {
            if (std::ranges::find(left_out, item) != left_out.end())
                continue;
            const auto found = parts.find(item);
            const std::pair<Decimal, Decimal> part =
                found == parts.end() ? std::pair<Decimal, Decimal>{} : found->second;
            const std::string at = what + " item " + std::to_string(item);
            expect_near(faults, at + " closing", part.first, figures.first);
            expect_near(faults, at + " closing value", part.second, figures.second, Decimal("0.05"));
        }
    };
    for (const Side side : {Side::A, Side::B}) {
        const Year year{db, settings, side};
        for (const int offset : days) {
            const stock::StatementOptions whole_options{
                .period = {settings.inf.finyr, settings.inf.finyr.addDays(offset)},
                .companies = stock::all_companies(db)};
            const std::string on = std::string(side == Side::A ? "side A" : "side B") + " on " +
                                   whole_options.period.to.toString(Qt::ISODate).toStdString();
            Closing whole;
            closing_of(stock::stock_statement(year, whole_options), whole);

            Closing by_rate;
            for (const Decimal rate : choices.gst_rates) {
                stock::StatementOptions options = whole_options;
                options.gst_per = rate;
                closing_of(stock::stock_statement(year, options), by_rate);
            }
            compare(on + " by GST rate", by_rate, whole, unbatched);

            // Before GST: each VAT rate that a batch bears, and each kind of VAT (on the rate, or on the
            // printed retail price), of which a statement adds the sales without a batch to every kind.
            Closing by_vat_rate;
            for (const Decimal rate : db.all<Decimal>("SELECT DISTINCT bst FROM purch1 ORDER BY 1")) {
                stock::StatementOptions options = whole_options;
                options.tax_per = rate;
                closing_of(stock::stock_statement(year, options), by_vat_rate);
            }
            compare(on + " by VAT rate", by_vat_rate, whole, unbatched);
            Closing by_kind_of_vat;
            for (const stock::InvoiceType kind : {stock::InvoiceType::OnRate, stock::InvoiceType::OnMrp}) {
                stock::StatementOptions options = whole_options;
                options.inv_type = kind;
                closing_of(stock::stock_statement(year, options), by_kind_of_vat);
            }
            compare(on + " by kind of VAT", by_kind_of_vat, whole, unbatched);

            Closing by_godown;
            for (const stock::ListEntry& godown : choices.godowns) {
                stock::StatementOptions options = whole_options;
                options.godown_no = godown.compcode;
                closing_of(stock::stock_statement(year, options), by_godown);
            }
            if (!choices.godowns.empty())
                compare(on + " by godown", by_godown, whole, {});

            stock::StatementOptions grouped = whole_options;
            grouped.group_type = stock::GroupType::SecondGroup;
            stock::choose_entries(db, choices.second_groups, grouped);
            Closing by_group;
            closing_of(stock::stock_statement(year, grouped), by_group);
            compare(on + " by second group", by_group, whole, {});

            stock::StatementOptions listed = whole_options;
            listed.group_type = stock::GroupType::ItemList;
            for (const auto& [item, figures] : whole)
                listed.item_list.push_back(item);
            Closing by_list;
            closing_of(stock::stock_statement(year, listed), by_list);
            compare(on + " of a list of items", by_list, whole, {});
        }
    }
    return faults;
}

/// The figures of a statement row that add up over the parts of the stock: every quantity, in packs and in
/// counted cases, and the values of the period's movements. (The opening and closing values are compared
/// apart: a row below nothing is worth nothing.)
constexpr std::pair<const char*, stock::Figure> summed_figures[] = {
    {"opening", &stock::Figures::op_qnt},
    {"opening cases", &stock::Figures::op_qnt2},
    {"closing", &stock::Figures::cl_qnt},
    {"closing cases", &stock::Figures::cl_qnt2},
    {"bought before", &stock::Figures::pur_befo},
    {"bought before, cases", &stock::Figures::pur_befo2},
    {"bought", &stock::Figures::pur_qnt},
    {"bought, cases", &stock::Figures::pur_qnt2},
    {"received", &stock::Figures::rcvd_qnt},
    {"received, cases", &stock::Figures::rcvd_qnt2},
    {"in transit", &stock::Figures::trnsit_qnt},
    {"sold before", &stock::Figures::sl_befo},
    {"sold before, cases", &stock::Figures::sl_befo2},
    {"sold", &stock::Figures::sl_qnt},
    {"sold, cases", &stock::Figures::sl_qnt2},
    {"issued", &stock::Figures::iss_qnt},
    {"issued, cases", &stock::Figures::iss_qnt2},
    {"free sold", &stock::Figures::free_qnt},
    {"taken back before", &stock::Figures::s_ret_befo},
    {"taken back before, cases", &stock::Figures::s_ret_befo2},
    {"taken back", &stock::Figures::s_ret_qnt},
    {"taken back, cases", &stock::Figures::s_ret_qnt2},
    {"sent back before", &stock::Figures::p_ret_befo},
    {"sent back before, cases", &stock::Figures::p_ret_befo2},
    {"sent back", &stock::Figures::p_ret_qnt},
    {"sent back, cases", &stock::Figures::p_ret_qnt2},
    {"broken before", &stock::Figures::b_ret_befo},
    {"broken before, cases", &stock::Figures::b_ret_befo2},
    {"broken", &stock::Figures::s_brk_qnt},
    {"broken, cases", &stock::Figures::s_brk_qnt2},
    {"moved in before", &stock::Figures::stk_in_bef},
    {"moved in", &stock::Figures::stk_in},
    {"moved out", &stock::Figures::stk_out},
    {"bought, value", &stock::Figures::pur_value},
    {"in transit, value", &stock::Figures::trnsit_val},
    {"sold, value", &stock::Figures::sl_value},
    {"taken back, value", &stock::Figures::s_ret_val},
    {"sent back, value", &stock::Figures::p_ret_val},
    {"broken, value", &stock::Figures::s_brk_val},
};

/// Whether a column counts what moved before the period.
bool is_before(std::string_view name) { return name.find("before") != std::string_view::npos; }

/// Whether any of the batch's columns before the period holds goods.
bool moved_before(const stock::Figures& batch) {
    for (const auto& [name, figure] : summed_figures)
        if (is_before(name) && batch.*figure != 0)
            return true;
    return false;
}

/// Lists where the parts' figures do not add up to the whole's, key by key.
template <class Key>
void expect_summed(std::vector<std::string>& faults, const std::string& what,
                   const std::map<Key, stock::Figures>& parts, const std::map<Key, stock::Figures>& whole,
                   const std::set<Key>& values_apart = {}, const std::set<Key>& before_apart = {}) {
    std::set<Key> keys;
    for (const auto& [key, figures] : parts)
        keys.insert(key);
    for (const auto& [key, figures] : whole)
        keys.insert(key);
    for (const Key& key : keys) {
        const auto part = parts.find(key);
        const auto all = whole.find(key);
        const stock::Figures summed = part == parts.end() ? stock::Figures{} : part->second;
        const stock::Figures wanted = all == whole.end() ? stock::Figures{} : all->second;
        const std::string at = what + " " + std::to_string(key);
        for (const auto& [name, figure] : summed_figures)
            if (!before_apart.contains(key) || !is_before(name))
                expect_near(faults, at + " " + name, summed.*figure, wanted.*figure, Decimal("0.05"));
        if (values_apart.contains(key))
            continue;
        expect_near(faults, at + " opening value", summed.op_value, wanted.op_value, Decimal("0.05"));
        expect_near(faults, at + " closing value", summed.cl_value, wanted.cl_value, Decimal("0.05"));
    }
}

/// The statements of the branches add up to the whole statement: each batch and each item, in every quantity
/// of the period and before it, in packs and in counted cases, and in the values of what moved; the opening
/// and closing values too, of the items none of whose batches stands below nothing in a part (a batch below
/// nothing is worth nothing, so a branch that sold goods of another's batch holds the goods' worth in the
/// other). Every document names a branch, as in a company that keeps branches.
std::vector<std::string> branch_faults(db::Connection& db, const std::vector<int>& branches,
                                       const std::vector<std::pair<int, int>>& periods) {
    const YearSettings settings = YearSettings::read(db);
    std::vector<std::string> faults;
    for (const Side side : {Side::A, Side::B}) {
        const Year year{db, settings, side};
        for (const auto& [first, last] : periods) {
            const Period period{settings.inf.finyr.addDays(first), settings.inf.finyr.addDays(last)};
            const std::string on = std::string(side == Side::A ? "side A" : "side B") + " from " +
                                   period.from.toString(Qt::ISODate).toStdString() + " to " +
                                   period.to.toString(Qt::ISODate).toStdString();
            std::map<int, stock::Figures> batches, batches_of_branches, items, items_of_branches;
            // A branch keeps a batch below nothing that nothing moved in the period, which another branch's
            // documents drew on, where the whole leaves out that batch if it holds nothing, with its columns
            // of goods received and drawn before; and a batch below nothing is worth nothing. The other way
            // round, a branch leaves out a batch that holds nothing there and that nothing moved in the
            // period, with what its documents moved before it (goods moved into that branch and broken
            // there), where the whole keeps the batch for the goods that another branch holds: the item's
            // columns before the period then differ, while its opening, closing and period add up.
            std::set<int> left_out, valued_apart, before_apart;
            const auto read = [&](int branch, std::map<int, stock::Figures>& by_batch,
                                  std::map<int, stock::Figures>& by_item) {
                const stock::StatementOptions options{
                    .period = period, .companies = stock::all_companies(db), .br_code = branch};
                for (const stock::BatchRow& batch : stock::batch_stock(year, options)) {
                    by_batch[batch.p_rec_no] += batch;
                    if (branch != 0 && batch.op_qnt == 0 && batch.cl_qnt == 0 && !moved_in_period(batch) &&
                        moved_before(batch))
                        before_apart.insert(batch.item_code);
                    if (batch.op_qnt < 0 || batch.cl_qnt < 0) {
                        valued_apart.insert(batch.item_code);
                        if (!moved_in_period(batch))
                            left_out.insert(batch.item_code);
                    }
                }
                for (const stock::StatementRow& row : stock::stock_statement(year, options).items)
                    if (row.data_type == stock::DataType::Goods)
                        by_item[row.item_code] += row;
            };
            read(0, batches, items);
            for (const int branch : branches)
                read(branch, batches_of_branches, items_of_branches);
            for (const int item : left_out) {
                items.erase(item);
                items_of_branches.erase(item);
            }
            expect_summed(faults, on + " by branch, line", batches_of_branches, batches);
            expect_summed(faults, on + " by branch, item", items_of_branches, items, valued_apart,
                          before_apart);
        }
    }
    return faults;
}

class RandomStatementColumns : public testing::TestWithParam<unsigned> {};

TEST_P(RandomStatementColumns, EveryColumnMovesAsTheLedgersRows) {
    TestCompany company;
    write_random_books(company, GetParam());
    db::Connection& db = company.db();
    expect_none(
        column_faults(db, {.items = goods_items(db), .days = {0, 45, 160, 300}, .branches = {0, 1, 2}}));
}

/// Where the company does not count sales that found no batch in its stock reports.
TEST_P(RandomStatementColumns, EveryColumnMovesAsTheLedgersRowsWhereSalesWithoutABatchDoNotCount) {
    TestCompany company;
    write_random_books(company, GetParam());
    db::Connection& db = company.db();
    expect_none(column_faults(
        db, {.items = goods_items(db), .days = {60, 200}, .branches = {0, 1}, .estimates_count = false}));
}

/// Purchases dated by their bill, which may stand before or after the goods came in.
TEST_P(RandomStatementColumns, EveryColumnMovesAsTheLedgersRowsWithPurchasesDatedByTheirBill) {
    TestCompany company;
    write_random_books(company, GetParam());
    date_bills_apart_from_their_goods(company);
    db::Connection& db = company.db();
    expect_none(column_faults(
        db, {.items = goods_items(db), .days = {45, 160, 300}, .branches = {0, 2}, .by_invoice_date = true}));
}

TEST_P(RandomStatementColumns, EveryPartOfTheStockAddsUpToTheWhole) {
    TestCompany company;
    write_random_books(company, GetParam());
    expect_none(part_faults(company.db(), {45, 160, 364}));
}

/// Books whose every document names one of two branches.
TEST_P(RandomStatementColumns, TheBranchesAddUpToTheWhole) {
    TestCompany company;
    write_random_books(company, GetParam(), {.on_branches = true, .saved_as_the_windows_do = true});
    expect_none(branch_faults(company.db(), {1, 2}, {{0, 364}, {45, 200}, {160, 160}, {300, 364}}));
}

/// Books whose documents all name a branch, as the branches' statements above take them: every purchase,
/// bill, return, move and conversion names one of the two, those that serials' moves, goods that never came
/// and moves into batches in transit bring among them.
TEST_P(RandomStatementColumns, EveryDocumentOfBooksOnTwoBranchesNamesOne) {
    TestCompany company;
    write_random_books(company, GetParam(), {.on_branches = true, .saved_as_the_windows_do = true});
    EXPECT_THAT(
        company.db().all<QString>(
            "SELECT CONCAT('purchase ', pno) FROM purchase WHERE br_code NOT IN (1, 2) "
            "UNION ALL SELECT CONCAT('bill ', order_no) FROM c_order WHERE br_code NOT IN (1, 2) "
            "UNION ALL SELECT CONCAT('return ', return_no) FROM return1 WHERE br_code NOT IN (1, 2) "
            "UNION ALL SELECT CONCAT('move line ', t_rec_no) FROM gud_tran WHERE br_code NOT IN (1, 2) "
            "UNION ALL SELECT CONCAT('conversion line ', c_rec_no) FROM conv_stk "
            "WHERE br_code NOT IN (1, 2)"),
        testing::IsEmpty());
}

/// Books taxed with VAT, as in the years before GST: at two rates, some lines on the printed retail price.
TEST_P(RandomStatementColumns, EveryPartOfTheStockAddsUpToTheWholeBeforeGst) {
    TestCompany company;
    write_random_books(company, GetParam(), {.before_gst = true});
    expect_none(part_faults(company.db(), {45, 160, 364}));
}

/// Books in which items were merged into others packed in strips and cases of other sizes, so that an item
/// holds batches of several sizes: in packs, which every batch and line shares, the statement still moves as
/// the ledger's rows and its parts add up to it.
TEST_P(RandomStatementColumns, EveryColumnMovesAsTheLedgersRowsAfterItemsPackedApartAreMerged) {
    TestCompany company;
    write_random_books(company, GetParam(), {.merged_apart = true});
    db::Connection& db = company.db();
    expect_none(column_faults(db, {.items = goods_items(db), .days = {45, 200}, .branches = {0, 2}}));
    expect_none(part_faults(db, {160, 364}));
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomStatementColumns, testing::Range(first_seed(), seed_count() + 1));

/// The documents that random books make few of, worked by hand.
TEST(RareStatementColumns, EveryColumnMovesAsTheLedgersRows) {
    TestCompany company;
    const RareItems items = write_rare_books(company);
    expect_none(column_faults(company.db(),
                              {.items = items.all(), .days = {0, 9, 30, 40, 70}, .branches = {0, 1, 2}}));
    expect_none(part_faults(company.db(), {30, 70}));
}

/// The second hand-figured year: goods that come back and go out again, from the year's first to its last
/// day.
TEST(RareReturnsStatementColumns, EveryColumnMovesAsTheLedgersRows) {
    TestCompany company;
    const ReturnItems items = write_rare_returns(company);
    expect_none(
        column_faults(company.db(), {.items = items.all(), .days = {0, 24, 40, 364}, .branches = {0, 1, 2}}));
    expect_none(part_faults(company.db(), {24, 364}));
}

/// The third hand-figured year of rare kinds.
TEST(RareKindsStatementColumns, EveryColumnMovesAsTheLedgersRows) {
    TestCompany company;
    const KindItems items = write_rare_kinds(company);
    expect_none(column_faults(company.db(),
                              {.items = items.all(), .days = {0, 5, 13, 25, 40}, .branches = {0, 1, 2}}));
    expect_none(part_faults(company.db(), {13, 40}));
}

/// The fourth hand-figured year: documents edited, deleted and redrawn after others drew on them.
TEST(RareEditsStatementColumns, EveryColumnMovesAsTheLedgersRows) {
    TestCompany company;
    const EditItems items = write_rare_edits(company);
    expect_none(column_faults(company.db(),
                              {.items = items.all(), .days = {0, 11, 19, 32, 65, 364}, .branches = {0, 1}}));
    expect_none(part_faults(company.db(), {19, 364}));
}

/// The fifth hand-figured year: one batch number in many places, purchases edited after sales drew on them.
TEST(RareNumbersStatementColumns, EveryColumnMovesAsTheLedgersRows) {
    TestCompany company;
    const NumberItems items = write_rare_numbers(company);
    expect_none(column_faults(
        company.db(), {.items = items.all(), .days = {0, 8, 11, 19, 24, 364}, .branches = {0, 1, 2}}));
    expect_none(part_faults(company.db(), {19, 364}));
}

/// The figures of the item's rows in the whole company's statement from `from` to the year's last day.
stock::Figures stated_from(const Year& year, int item, const char* from) {
    stock::Figures figures;
    for (const stock::StatementRow& row :
         stock::stock_statement(year, {.period = {day(from), year.settings.period().to},
                                      .companies = stock::all_companies(year.db)})
             .items)
        if (row.item_code == item && row.data_type == stock::DataType::Goods)
            figures += row;
    return figures;
}

/// The sixth hand-figured year: goods moved between godowns, batches and items after they came. Lapis's goods
/// in transit stand in the statement's column of their own, beside its purchases, so its columns are held by
/// hand: 15 bought in transit on 05/04, 10 bought on 06/04 and 4 sold on 10/04. From 01/04 it opens at 0,
/// buys 10, has 15 in transit, sells 4 and closes at 21, 6 of them to hand; from 10/04 it opens at 25, the
/// goods in transit among them, buys nothing and closes the same.
TEST(RareMovesStatementColumns, EveryColumnMovesAsTheLedgersRows) {
    TestCompany company;
    const MoveItems items = write_rare_moves(company);
    db::Connection& db = company.db();
    expect_none(column_faults(db, {.items = {items.ruby, items.topaz, items.garnet, items.spinel},
                                   .days = {0, 4, 6, 19, 24, 39, 47, 364},
                                   .branches = {0, 1}}));
    expect_none(part_faults(db, {6, 39, 364}));
    const Year year = company.year();
    for (const auto& [from, wanted] :
         {std::pair{"2025-04-01", "0 10 15 4 21 6"}, {"2025-04-10", "25 0 15 4 21 6"}}) {
        const stock::Figures lapis = stated_from(year, items.lapis, from);
        EXPECT_EQ(
            QStringList({lapis.op_qnt.text(), lapis.pur_qnt.text(), lapis.trnsit_qnt.text(),
                         lapis.sl_qnt.text(), lapis.cl_qnt.text(), (lapis.cl_qnt - lapis.trnsit_qnt).text()})
                .join(' '),
            wanted)
            << "from " << from;
    }
}

/// The seventh hand-figured year: a stock issue and a replacement brought back in part, cancelled bills with
/// free goods, a short purchase and a carried batch's loose units sent back, and the year's last day's move,
/// conversion and loose bill.
TEST(RareIssuesStatementColumns, EveryColumnMovesAsTheLedgersRows) {
    TestCompany company;
    const IssueItems items = write_rare_issues(company);
    expect_none(column_faults(company.db(),
                              {.items = items.all(), .days = {0, 4, 7, 9, 13, 19, 364}, .branches = {0, 1}}));
    expect_none(part_faults(company.db(), {7, 13, 364}));
}

/// The eighth hand-figured year: purchases in cases with loose, free and short goods, loose units brought
/// back, goods sent back inside purchase bills, goods taken apart, moves between branches and carried goods
/// of a second branch.
TEST(RareCasesStatementColumns, EveryColumnMovesAsTheLedgersRows) {
    TestCompany company;
    const CaseItems items = write_rare_cases(company);
    expect_none(column_faults(
        company.db(), {.items = items.all(), .days = {0, 3, 5, 7, 9, 10, 364}, .branches = {0, 1, 2}}));
    expect_none(part_faults(company.db(), {5, 9, 364}));
}

/// The ninth hand-figured year: broken and free goods sent back, goods taken back and moved, a batch given
/// another MRP, loose units before and after a resize, a deleted conversion and challans billed after a move.
TEST(RareTurnsStatementColumns, EveryColumnMovesAsTheLedgersRows) {
    TestCompany company;
    const TurnItems items = write_rare_turns(company);
    expect_none(column_faults(
        company.db(), {.items = items.all(), .days = {0, 2, 4, 5, 7, 8, 11, 364}, .branches = {0, 1, 2}}));
    expect_none(part_faults(company.db(), {4, 8, 364}));
}

/// The small year that an earlier version made, brought up to date as an opening does it.
TEST(EarlierStatementColumns, EveryColumnMovesAsTheLedgersRows) {
    TestCompany company;
    db::Connection db{test_server(), earlier_small_year(company)};
    expect_none(column_faults(db, {.items = goods_items(db, 12), .days = {0, 60, 200}}));
}

/// The sample company that a new installation is given, in its second year.
TEST(SampleStatementColumns, EveryColumnMovesAsTheLedgersRows) {
    TestCompany company;
    db::Connection db{test_server(), sample_second_year(company)};
    expect_none(column_faults(
        db, {.items = db.all<int>("SELECT DISTINCT item_code FROM c_order1 ORDER BY 1 LIMIT 12"),
             .days = {0, 30, 70}}));
}

/// The sample company that a new installation is given, in its second year.
TEST(SampleStatementColumns, EveryPartOfTheStockAddsUpToTheWhole) {
    TestCompany company;
    db::Connection db{test_server(), sample_second_year(company)};
    expect_none(part_faults(db, {20, 60}));
}

/// The tenth hand-figured year: moves on between godowns, a sale dated before its purchase, free and made
/// goods brought back, a deal with a discount and a carried batch broken in part.
TEST(RareCrossingsStatementColumns, EveryColumnMovesAsTheLedgersRows) {
    TestCompany company;
    const CrossItems items = write_rare_crossings(company);
    expect_none(column_faults(
        company.db(), {.items = items.all(), .days = {0, 2, 4, 5, 7, 9, 71, 364}, .branches = {0, 1, 2}}));
    expect_none(part_faults(company.db(), {4, 9, 364}));
}

/// The eleventh hand-figured year: goods moved, taken apart, sold and broken in the depot, in cases and loose
/// units, across branches, and purchases cancelled under sales and moves.
TEST(RareGodownsStatementColumns, EveryColumnMovesAsTheLedgersRows) {
    TestCompany company;
    const GodownItems items = write_rare_godowns(company);
    expect_none(column_faults(
        company.db(), {.items = items.all(), .days = {0, 1, 2, 3, 4, 5, 6, 364}, .branches = {0, 1, 2}}));
    expect_none(part_faults(company.db(), {2, 4, 364}));
}

/// A branch's statement leaves out a batch that holds nothing there and that nothing moved in its period,
/// while the whole keeps it for the goods that another branch holds. Zinc: 12 bought on branch 2 on 05/04; 3
/// of them sold on branch 1 on 10/04 and taken back there on 15/04. From 01/05 branch 1 shows Zinc as an item
/// of no stock, none of its columns before the period counted (0 − 3 + 3 = 0 held, nothing moved), branch 2
/// opens and closes at 12, and the whole opens and closes at 12 with 3 sold and 3 taken back before; the
/// branches' openings, closings and periods still add up to the whole.
TEST(BranchStatementColumns, ABranchLeavesOutABatchThatHoldsNothingThereWithWhatItMovedBefore) {
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books{db};
    const auto [party, supplier, maker] = open_rare_books(db, books);
    const int zinc = books.item("Zinc", {{"under", maker}});
    const int bought = books.purchase(supplier, "2025-04-05")
                           .branch(2)
                           .line(zinc, 12, 20)
                           .batch("B1", "122027", 50)
                           .save()
                           .lines[0];
    const int sold = books.sale(party, "2025-04-10").branch(1).line(zinc, 3, 30).from(bought).save().lines[0];
    samples::Entry back = books.sale_return(party, "2025-04-15").branch(1).line(zinc, 3, 30);
    of_sold_line(back, sold).save();

    const YearSettings settings = YearSettings::read(db);
    const Year year{db, settings, Side::A};
    const auto zinc_of = [&](int branch) {
        const stock::StatementOptions options{
            .period = {settings.inf.finyr.addDays(30), settings.inf.finyr.addDays(364)},
            .companies = stock::all_companies(db),
            .br_code = branch};
        std::vector<std::string> shown;
        for (const stock::StatementRow& row : stock::stock_statement(year, options).items)
            if (row.data_type == stock::DataType::Goods && row.item_code == zinc)
                shown.push_back(row.op_qnt.std_text() + " " + row.cl_qnt.std_text() + " " +
                                row.sl_befo.std_text() + " " + row.s_ret_befo.std_text());
        return shown;
    };
    EXPECT_THAT(zinc_of(1), testing::ElementsAre("0 0 0 0"));
    EXPECT_THAT(zinc_of(2), testing::ElementsAre("12 12 0 0"));
    EXPECT_THAT(zinc_of(0), testing::ElementsAre("12 12 3 3"));
    expect_none(branch_faults(db, {1, 2}, {{30, 364}}));
}

/// Moves 4 of zinc's batch `from` to the depot on branch 1 on 05/04 and puts the batch the move made in
/// transit, as another program does.
void move_into_transit(samples::Books& books, db::Connection& db, int zinc, int from) {
    const int moved = books.transfer(books.godown("DEPOT"), "2025-04-05")
                          .branch(1)
                          .line(zinc, 4)
                          .from(from)
                          .save()
                          .batches.at(0);
    db.exec("UPDATE purch1 SET in_transit = 'Y' WHERE p_rec_no = ?", {moved});
}

/// A godown move on one branch of goods bought on another: zinc's B1 of 10 bought on branch 2 on 01/04, 4 of
/// them moved to the depot on branch 1 on 05/04 and the batch the move made put in transit by another
/// program. The goods stay the purchase's branch's: the correction moves nothing into a batch in transit, so
/// the statement of branch 2 holds B1's 10 and nothing in transit, branch 1's holds nothing, and the ledger
/// lists the move on branch 2, where its goods stand, and not on branch 1; so each branch's columns move as
/// its ledger's rows. The ledger listed the move on branch 1, the move's own.
TEST(RareStatementColumns, AMoveOnAnotherBranchThanItsGoodsIsListedWhereTheyStand) {
    TestCompany company;
    db::Connection& db = company.db();
    db.exec("UPDATE ac_dbf SET ask_branch = 'Y'");
    samples::Books books{db};
    const int zinc = books.item("Zinc", {{"under", books.company("Veda")}});
    const int b1 = books.purchase(books.supplier("Veda Labs"), "2025-04-01")
                       .branch(2)
                       .line(zinc, 10, 20)
                       .batch("B1", "122027", 50)
                       .save()
                       .lines[0];
    move_into_transit(books, db, zinc, b1);
    stock::cor_stk(company.year(), {.lregen = true});
    const Year& year = company.year();
    const auto moves_listed = [&](int branch) {
        int listed = 0;
        for (const Movement& row : get_data(year, {.code = zinc, .br_code = branch}))
            if (row.nature == nature::transfer)
                listed += row.pur_qty.to_int();
        return listed;
    };
    const auto statement = [&](int branch) {
        const stock::StatementOptions options{
            .period = year.settings.period(), .companies = stock::all_companies(db), .br_code = branch};
        for (const stock::StatementRow& row : stock::stock_statement(year, options).items)
            if (row.item_code == zinc)
                return row.trnsit_qnt.text().toStdString() + "|" + row.cl_qnt.text().toStdString();
        return std::string("none");
    };
    EXPECT_EQ(statement(2), "0|10");
    EXPECT_EQ(moves_listed(2), 4);
    EXPECT_EQ(moves_listed(1), 0);
    expect_none(column_faults(db, {.items = {zinc}, .days = {0, 10}, .branches = {0, 1, 2}}));
}

/// Goods in transit that the ledger's rows alone do not place (`write_goods_in_transit_apart`). The stock
/// correction moves nothing into a batch in transit, so the 2 moved from O2 stay in O2, drawn on no batch,
/// and stand in transit nowhere. From 01/04 opal opens at nothing, receives 4 + 5 = 9, has 9 in transit and
/// closes at 9 + 4 + 5 = 18, 9 of them to hand; from 07/04 it opens at 18, the 9 in transit among them,
/// receives nothing and closes the same.
TEST(RareStatementColumns, GoodsInTransitStandApartByTheirLineAndTheirMove) {
    TestCompany company;
    const int opal = write_goods_in_transit_apart(company);
    const Year& year = company.year();
    for (const auto& [from, wanted] :
         {std::pair{"2025-04-01", "0 9 9 0 18 9"}, {"2025-04-07", "18 0 9 0 18 9"}}) {
        const stock::Figures figures = stated_from(year, opal, from);
        EXPECT_EQ(QStringList({figures.op_qnt.text(), (figures.pur_qnt + figures.rcvd_qnt).text(),
                               figures.trnsit_qnt.text(), figures.stk_in.text(), figures.cl_qnt.text(),
                               (figures.cl_qnt - figures.trnsit_qnt).text()})
                      .join(' '),
                  wanted)
            << "from " << from;
    }
    expect_none(column_faults(company.db(), {.items = {opal}, .days = {0, 6, 8}, .branches = {0, 1}}));
}

} // namespace
} // namespace goods_ledger

namespace goods_ledger {
namespace {

/// The stock statement's closing of `item` on the whole, on branch 1 and on branch 2, or "none" where it has
/// no row.
std::string closings_by_branch(const Year& year, int item) {
    std::string closings;
    for (const int branch : {0, 1, 2}) {
        const stock::StatementOptions options{
            .period = year.settings.period(), .companies = stock::all_companies(year.db), .br_code = branch};
        std::string closing = "none";
        for (const stock::StatementRow& row : stock::stock_statement(year, options).items)
            if (row.item_code == item)
                closing = row.cl_qnt.text().toStdString();
        closings += (branch == 0 ? "" : " ") + closing;
    }
    return closings;
}

/// A purchase whose header alone another program moves onto another branch: zinc's A of 10 bought on branch
/// 1 on 01/04 and 4 of it sold on branch 1 on 05/04, then the purchase's header put on branch 2 by a plain
/// update, its line left naming branch 1, on both sides or on side A alone, its copy on side B left on
/// branch 1. The statement reads a purchase line's branch from side A's header on either side, so branch 2
/// holds the batch at 10 and branch 1, whose bill drew on it, at 0 − 4 = −4, the whole at 10 − 4 = 6; the
/// ledger and the category report of either side list the purchase of 10 on branch 2 and nothing bought on
/// branch 1, and each branch's columns move as its ledger's rows.
TEST(RareStatementColumns, APurchaseWhoseHeaderAloneIsMovedIsListedOnTheBranchOfItsHeader) {
    for (const bool both_sides : {true, false}) {
        SCOPED_TRACE(both_sides ? "moved on both sides" : "moved on side A alone");
        TestCompany company;
        db::Connection& db = company.db();
        db.exec("UPDATE ac_dbf SET ask_branch = 'Y'");
        samples::Books books{db};
        const int category = books.insert("mfg", {{"mfg_name", "Tonics"}, {"ent_type", "C"}});
        const int zinc = books.item("Zinc", {{"under", books.company("Veda")}, {"type_code", category}});
        const samples::Saved bought = books.purchase(books.supplier("Veda Labs"), "2025-04-01")
                                          .branch(1)
                                          .line(zinc, 10, 20)
                                          .batch("A", "122027", 50)
                                          .save();
        books.sale(books.customer("Asha"), "2025-04-05")
            .branch(1)
            .line(zinc, 4, 30)
            .from(bought.lines[0])
            .save();
        for (const char* headers : {"purchase", "bpurchase"})
            if (both_sides || headers == std::string("purchase"))
                db.exec(std::string("UPDATE ") + headers + " SET br_code = 2 WHERE pno = ?", {bought.key});
        stock::cor_stk(company.year(), {.lregen = true});
        for (const Side side : {Side::A, Side::B}) {
            SCOPED_TRACE(side == Side::A ? "side A" : "side B");
            const Year year{db, company.year().settings, side};
            const auto bought_listed = [&](int branch, ReportType type = ReportType::GoodsLedger) {
                int listed = 0;
                for (const Movement& row :
                     get_data(year, {.type = type,
                                    .code = type == ReportType::GoodsLedger ? zinc : category,
                                    .br_code = branch,
                                    .sale_purchase = SalePurchase::Both}))
                    if (row.item_code == zinc && row.counts())
                        listed += row.pur_qty.to_int();
                return listed;
            };
            EXPECT_EQ(closings_by_branch(year, zinc), "6 -4 10");
            EXPECT_EQ(bought_listed(2), 10);
            EXPECT_EQ(bought_listed(1), 0);
            EXPECT_EQ(bought_listed(2, ReportType::CategoryReport), 10);
            EXPECT_EQ(bought_listed(1, ReportType::CategoryReport), 0);
        }
        expect_none(column_faults(db, {.items = {zinc}, .days = {0, 10}, .branches = {0, 1, 2}}));
        expect_none(branch_faults(db, {1, 2}, {{0, 364}, {10, 364}}));
    }
}

/// Zinc, of a category of its own, bought from Veda: the books of a purchase header that another program
/// changes on one side alone.
struct ZincOfItsOwnCategory {
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books{db};
    int category = books.insert("mfg", {{"mfg_name", "Tonics"}, {"ent_type", "C"}});
    int zinc = books.item("Zinc", {{"under", books.company("Veda")}, {"type_code", category}});
    int veda = books.supplier("Veda Labs");

    /// Zinc bought from Veda as `batch`.
    samples::Saved buy(const char* day, int quantity, const char* batch) {
        return books.purchase(veda, day).line(zinc, quantity, 20).batch(batch, "122027", 50).save();
    }

    /// What the goods ledger of zinc, the category report and Veda's party report of `side` show of their
    /// purchase rows, each row read by `shown` and the rows of one report joined.
    std::vector<std::string> bought_everywhere(Side side,
                                               const std::function<std::string(const Movement&)>& shown) {
        const Year year{db, company.year().settings, side};
        std::vector<std::string> reports;
        for (const auto& [type, code] : {std::pair{ReportType::GoodsLedger, zinc},
                                         {ReportType::CategoryReport, category},
                                         {ReportType::PartySalePurchase, veda}}) {
            std::string listed;
            for (const Movement& row :
                 get_data(year, {.type = type, .code = code, .sale_purchase = SalePurchase::Both}))
                if (row.nature == nature::receipt)
                    listed += shown(row);
            reports.push_back(listed);
        }
        return reports;
    }
};

/// A purchase whose header another program redates on side A alone, its copy on side B left on the day it
/// named: zinc's A of 10 bought on 01/04 and 4 of it sold on 25/04, then side A's header given 20/04 as both
/// its dates. The statement of either side dates the line by side A's header, so on both sides from 11/04 the
/// period receives 10, the ledger lists the purchase on 20/04 and opens at nothing, and both close at
/// 10 − 4 = 6; the category report and the supplier's party report list the 10 on 20/04 too, so a period
/// from 11/04 holds them on every road.
TEST(RareStatementColumns, APurchaseRedatedOnSideAAloneIsListedOnTheDayOfItsSideAHeader) {
    ZincOfItsOwnCategory fixture;
    db::Connection& db = fixture.db;
    const samples::Saved bought = fixture.buy("2025-04-01", 10, "A");
    fixture.books.sale(fixture.books.customer("Asha"), "2025-04-25")
        .line(fixture.zinc, 4, 30)
        .from(bought.lines[0])
        .save();
    db.exec("UPDATE purchase SET invrcvdt = '20250420', invsedt = '20250420' WHERE pno = ?", {bought.key});
    stock::cor_stk(fixture.company.year(), {.lregen = true});
    for (const Side side : {Side::A, Side::B})
        EXPECT_THAT(fixture.bought_everywhere(side,
                                              [](const Movement& row) {
                                                  return row.tdate.toString(Qt::ISODate).toStdString() + " " +
                                                         row.pur_qty.text().toStdString();
                                              }),
                    testing::Each(testing::Eq("2025-04-20 10")))
            << (side == Side::A ? "side A" : "side B");
    expect_none(column_faults(db, {.items = {fixture.zinc}, .days = {0, 10, 30}, .branches = {0}}));
}

/// A purchase whose header another program cancels on one side alone, its copy on the other left live, or
/// the other way round: zinc's A of 10 bought from Veda on 01/04, B of 5 on 02/04, 4 sold on 25/04 naming no
/// batch. The statement of either side and the rebuild take the purchase by its header on side A. Cancelled
/// there, A holds nothing and the sale takes B's 4: zinc closes at 5 − 4 = 1; cancelled on side B alone, the
/// sale takes A's: 10 + 5 − 4 = 11. On both sides the ledger, the category report and Veda's party report
/// count the purchases so (B's 5, or A's 10 and B's 5), and each ledger's columns move as its rows.
TEST(RareStatementColumns, APurchaseCancelledOnOneSideAloneCountsAsItsSideAHeaderSays) {
    for (const auto& [header, received, closing] :
         {std::tuple{"purchase", "5 ", "1"}, {"bpurchase", "10 5 ", "11"}}) {
        SCOPED_TRACE(header);
        ZincOfItsOwnCategory fixture;
        db::Connection& db = fixture.db;
        const samples::Saved bought = fixture.buy("2025-04-01", 10, "A");
        fixture.buy("2025-04-02", 5, "B");
        fixture.books.sale(fixture.books.customer("Asha"), "2025-04-25").line(fixture.zinc, 4, 30).save();
        db.exec(std::string("UPDATE ") + header + " SET inv_stat = 'X' WHERE pno = ?", {bought.key});
        stock::cor_stk(fixture.company.year(), {.lregen = true});
        for (const Side side : {Side::A, Side::B}) {
            SCOPED_TRACE(side == Side::A ? "side A" : "side B");
            const Year year{db, fixture.company.year().settings, side};
            const std::string closings = closings_by_branch(year, fixture.zinc);
            EXPECT_EQ(closings.substr(0, closings.find(' ')), closing);
            EXPECT_THAT(fixture.bought_everywhere(side,
                                                  [](const Movement& row) {
                                                      return row.counts()
                                                                 ? row.pur_qty.text().toStdString() + " "
                                                                 : std::string();
                                                  }),
                        testing::Each(testing::Eq(received)));
        }
        expect_none(column_faults(db, {.items = {fixture.zinc}, .days = {0, 10, 30}, .branches = {0}}));
    }
}

/// A stock correction of another program takes goods out on a line of no bill, which has no branch of its own
/// and stands in the branch of the batch it drew on, as the statement places that batch's receipt, whatever
/// branch the batch's own line names. Zinc's A of 10 on branch 2 by the statement's rule: bought on branch 1
/// on 01/04 and its header then moved alone onto branch 2 (on both sides), its line naming branch 1 or no
/// branch (as a batch of goods taken back keeps), or carried on branch 1 with a carry row naming branch 2; 8
/// taken out of A by such a correction. The whole and branch 2 close at 10 − 8 = 2, branch 1 at nothing; in
/// the ledger branch 2 lists the 10 of A and the correction's 8, and branch 1 neither.
TEST(RareStatementColumns, ACorrectionStandsOnTheBranchWhereTheStatementPlacesItsBatch) {
    enum class Shape { HeaderMovedLineOnBranchOne, HeaderMovedLineOnNoBranch, CarriedWithARowOfBranchTwo };
    for (const Shape shape : {Shape::HeaderMovedLineOnBranchOne, Shape::HeaderMovedLineOnNoBranch,
                              Shape::CarriedWithARowOfBranchTwo}) {
        SCOPED_TRACE(static_cast<int>(shape));
        TestCompany company;
        db::Connection& db = company.db();
        db.exec("UPDATE ac_dbf SET ask_branch = 'Y'");
        samples::Books books{db};
        const int zinc = books.item("Zinc", {{"under", books.company("Veda")}});
        int a = 0;
        if (shape == Shape::CarriedWithARowOfBranchTwo) {
            a = books.opening_stock().branch(1).line(zinc, 10, 20).batch("A", "122027", 50).save().lines[0];
            books.insert("l_y_stk",
                         {{"t_p_rec_no", a}, {"f_p_rec_no", 900}, {"item_code", zinc}, {"br_code", 2}});
        } else {
            const samples::Saved bought = books.purchase(books.supplier("Veda Labs"), "2025-04-01")
                                              .branch(1)
                                              .line(zinc, 10, 20)
                                              .batch("A", "122027", 50)
                                              .save();
            for (const char* headers : {"purchase", "bpurchase"})
                db.exec(std::string("UPDATE ") + headers + " SET br_code = 2 WHERE pno = ?", {bought.key});
            a = bought.lines[0];
            if (shape == Shape::HeaderMovedLineOnNoBranch)
                for (const char* lines : {"purch1", "bpurch1"})
                    db.exec(std::string("UPDATE ") + lines + " SET br_code = 0 WHERE p_rec_no = ?", {a});
        }
        const int line = db.insert("c_order1", {{"order_no", 0}});
        db.update("c_order1", {{"item_code", zinc}, {"batch", "A"}, {"quantity", 8}, {"boxsize", 1}},
                  "s_rec_no = ?", {line});
        db.insert("c_order3", {{"rec_type", 'S'}, {"s_rec_no", line}, {"p_rec_no", a}, {"quantity", 8}});
        db.insert("stockedit", {{"change_by", -8}, {"sp_rec_no", line}});
        stock::cor_stk(company.year(), {.lregen = true});
        const Year& year = company.year();
        EXPECT_EQ(closings_by_branch(year, zinc), "2 0 2");
        const auto listed = [&](int branch) {
            Decimal in, out;
            for (const Movement& row :
                 get_data(year, {.code = zinc, .br_code = branch, .sale_purchase = SalePurchase::Both}))
                if (row.item_code == zinc && row.counts())
                    in += row.pur_qty, out += row.iss_qty;
            return in.std_text() + "|" + out.std_text();
        };
        EXPECT_EQ(listed(2), "10|8");
        EXPECT_EQ(listed(1), "0|0");
        expect_none(column_faults(db, {.items = {zinc}, .days = {0, 10}, .branches = {0, 1, 2}}));
        expect_none(branch_faults(db, {1, 2}, {{0, 364}, {10, 364}}));
    }
}

} // namespace
} // namespace goods_ledger

namespace goods_ledger {
namespace {

/// A godown move out of a carried batch into a batch that another program puts in transit: zinc's B1 of 10
/// typed in as opening stock on branch 2, with no carry row, 4 of them moved to the depot on branch 1 on
/// 05/04 and the batch the move made put in transit by a plain update. As the triggers leave it, the move
/// drew 4 on B1: the whole opens at 10, moves 4 out of B1 into 4 in transit and closes at 6 + 4 = 10; the
/// batch the move made stands on the move's branch, so branch 1 moves the 4 out of B1 into transit and closes
/// at 0, branch 2 at 10. The ledger lists no row of a move of carried goods, so the columns take what the
/// move brought into transit from the move itself. The correction moves nothing into a batch in transit
/// ("-|4"), so B1 holds its 10 and the made batch nothing: nothing is in transit, the whole and branch 2 open
/// and close at 10 and branch 1 at 0. Before, the statement kept the 4 in transit beside B1's 10 and took
/// them out of the made batch's receipts (10 − 4 = 6 where it closed at 10).
TEST(RareStatementColumns, ACarriedBatchMovedIntoTransitStandsWhereTheCorrectionLeavesIt) {
    TestCompany company;
    db::Connection& db = company.db();
    db.exec("UPDATE ac_dbf SET ask_branch = 'Y'");
    samples::Books books{db};
    const int zinc = books.item("Zinc", {{"under", books.company("Veda")}});
    const int b1 =
        books.opening_stock().branch(2).line(zinc, 10, 20).batch("B1", "122027", 50).save().lines[0];
    move_into_transit(books, db, zinc, b1);
    const Year& year = company.year();
    const auto statement = [&](int branch) {
        const stock::StatementOptions options{
            .period = year.settings.period(), .companies = stock::all_companies(db), .br_code = branch};
        stock::Figures zinc_figures;
        for (const stock::StatementRow& row : stock::stock_statement(year, options).items)
            if (row.item_code == zinc && row.data_type == stock::DataType::Goods)
                zinc_figures += row;
        return zinc_figures.op_qnt.std_text() + "|" + zinc_figures.trnsit_qnt.std_text() + "|" +
               zinc_figures.cl_qnt.std_text();
    };
    for (const auto& [corrected, whole, depot] :
         {std::tuple{false, "10|4|10", "0|4|0"}, std::tuple{true, "10|0|10", "0|0|0"}}) {
        SCOPED_TRACE(corrected ? "corrected" : "as the triggers leave it");
        if (corrected)
            stock::cor_stk(year, {.lregen = true});
        EXPECT_EQ(statement(0), whole);
        EXPECT_EQ(statement(2), "10|0|10");
        EXPECT_EQ(statement(1), depot);
        expect_none(column_faults(db, {.items = {zinc}, .days = {0, 10}, .branches = {0, 1, 2}}));
        expect_none(branch_faults(db, {1, 2}, {{0, 364}, {10, 364}}));
    }
}

/// A carried batch typed in without a carry row belongs to the branch that its line names, and its line on
/// side A names it on either side, as the statement reads the batch: zinc's A of 10 carried on branch 1, its
/// copy on side B alone then put on branch 2 by another program. On both sides branch 1 closes at 10 and
/// branch 2 at nothing, and the ledger of branch 1 lists the 10 and that of branch 2 nothing.
TEST(RareStatementColumns, ACarriedBatchWhoseCopyAloneIsMovedStandsOnTheBranchOfItsLineOnSideA) {
    TestCompany company;
    db::Connection& db = company.db();
    db.exec("UPDATE ac_dbf SET ask_branch = 'Y'");
    samples::Books books{db};
    const int zinc = books.item("Zinc", {{"under", books.company("Veda")}});
    const int a = books.opening_stock().branch(1).line(zinc, 10, 20).batch("A", "122027", 50).save().lines[0];
    db.exec("UPDATE bpurch1 SET br_code = 2 WHERE p_rec_no = ?", {a});
    stock::cor_stk(company.year(), {.lregen = true});
    for (const Side side : {Side::A, Side::B}) {
        SCOPED_TRACE(side == Side::A ? "side A" : "side B");
        const Year year{db, company.year().settings, side};
        EXPECT_EQ(closings_by_branch(year, zinc), "10 10 0");
        std::vector<int> listed;
        for (const int branch : {1, 2}) {
            int in = 0;
            for (const Movement& row :
                 get_data(year, {.code = zinc, .br_code = branch, .sale_purchase = SalePurchase::Both}))
                if (row.counts())
                    in += (row.pur_qty - row.iss_qty).to_int();
            listed.push_back(in);
        }
        EXPECT_THAT(listed, testing::ElementsAre(10, 0));
    }
    expect_none(column_faults(db, {.items = {zinc}, .days = {0, 10}, .branches = {0, 1, 2}}));
}

/// A sale bill whose header another program redates or moves onto another branch on one side alone, its other
/// copy left as it stood: zinc's A of 10 bought from Veda on branch 1 on 01/04, and 4 of it sold to Asha on
/// branch 1 on 25/04; then side A's header or side B's copy alone given 10/05, or branch 2. The rebuild drew
/// the lines by side A's header, and both copies share those draws, so every road takes the bill by that
/// header, on both sides and whichever side's sales the statement reads: redated on side A, the sale stands
/// on 10/05 and a period from 01/05 sells 4; redated on side B alone, it stays on 25/04 and that period sells
/// nothing. Moved on side A, branch 1 closes at the 10 and branch 2 at −4, the whole at 6, and the ledger and
/// the category report of branch 2 list the 4 sold; moved on side B alone, branch 1 closes at 10 − 4 = 6.
/// The ledger, the category report and Asha's party report list the sale on its day.
TEST(RareStatementColumns, ASaleBillRedatedOrMovedOnOneSideAloneStandsByItsSideAHeader) {
    struct Shape {
        const char* change;
        const char* day;
        std::string sold_from_may, closings;
        int sold_on_branch_2;
    };
    for (const Shape& shape : {Shape{"UPDATE c_order SET date = '20250510'", "2025-05-10", "4", "6 6 0", 0},
                               Shape{"UPDATE bsales SET date = '20250510'", "2025-04-25", "0", "6 6 0", 0},
                               Shape{"UPDATE c_order SET br_code = 2", "2025-04-25", "0", "6 10 -4", 4},
                               Shape{"UPDATE bsales SET br_code = 2", "2025-04-25", "0", "6 6 0", 0}}) {
        SCOPED_TRACE(shape.change);
        ZincOfItsOwnCategory fixture;
        db::Connection& db = fixture.db;
        db.exec("UPDATE ac_dbf SET ask_branch = 'Y'");
        const samples::Saved bought = fixture.books.purchase(fixture.veda, "2025-04-01")
                                          .branch(1)
                                          .line(fixture.zinc, 10, 20)
                                          .batch("A", "122027", 50)
                                          .save();
        const int asha = fixture.books.customer("Asha");
        const samples::Saved sold = fixture.books.sale(asha, "2025-04-25")
                                        .branch(1)
                                        .line(fixture.zinc, 4, 30)
                                        .from(bought.lines[0])
                                        .save();
        db.exec(std::string(shape.change) + " WHERE order_no = ?", {sold.key});
        stock::cor_stk(fixture.company.year(), {.lregen = true});
        for (const char* own_sales : {"N", "Y"}) {
            db.exec("UPDATE oth_setting SET tk_sl_from_bsl_in_stkrpt_in_bmode = ?", {own_sales});
            const YearSettings settings = YearSettings::read(db);
            for (const Side side : {Side::A, Side::B}) {
                SCOPED_TRACE(std::string(side == Side::A ? "side A" : "side B") + ", own sales " + own_sales);
                const Year year{db, settings, side};
                EXPECT_EQ(closings_by_branch(year, fixture.zinc), shape.closings);
                EXPECT_EQ(stated_from(year, fixture.zinc, "2025-05-01").sl_qnt.text().toStdString(),
                          shape.sold_from_may);
                std::vector<std::string> listed;
                for (const auto& [type, code] : {std::pair{ReportType::GoodsLedger, fixture.zinc},
                                                 {ReportType::CategoryReport, fixture.category},
                                                 {ReportType::PartySalePurchase, asha}}) {
                    std::string days;
                    for (const Movement& row :
                         get_data(year, {.type = type, .code = code, .sale_purchase = SalePurchase::Both}))
                        if (row.nature == nature::issue && row.counts())
                            days += row.tdate.toString(Qt::ISODate).toStdString() + " ";
                    listed.push_back(days);
                }
                EXPECT_THAT(listed, testing::Each(testing::Eq(std::string(shape.day) + " ")));
                for (const ReportType type : {ReportType::GoodsLedger, ReportType::CategoryReport}) {
                    int on_branch_2 = 0;
                    for (const Movement& row : get_data(
                             year, {.type = type,
                                   .code = type == ReportType::GoodsLedger ? fixture.zinc : fixture.category,
                                   .br_code = 2,
                                   .sale_purchase = SalePurchase::Both}))
                        if (row.nature == nature::issue && row.counts())
                            on_branch_2 += row.iss_qty.to_int();
                    EXPECT_EQ(on_branch_2, shape.sold_on_branch_2);
                }
            }
        }
        expect_none(column_faults(db, {.items = {fixture.zinc}, .days = {0, 30, 40}, .branches = {0, 1, 2}}));
    }
}

} // namespace
} // namespace goods_ledger
