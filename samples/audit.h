#pragma once

#include "db/connection.h"

#include <map>

/// The running figures of a company, worked out from its documents alone, without the triggers.
namespace samples {

/// A quantity of stock in its three measures.
struct Stock {
    Decimal packs;
    Decimal units;
    Decimal cases;

    Stock& operator+=(const Stock& other);
    Stock operator-() const { return {-packs, -units, -cases}; }
};

/// What the stock columns must hold.
struct StockFigures {
    std::map<int, Stock> batches;
    std::map<int, Stock> side_a; ///< by item
    std::map<int, Stock> side_b;
};

/// What an account's CLDR and CLCR must hold.
struct Turnover {
    Decimal debit;
    Decimal credit;
};

/// What the stock worked out from the documents counts besides their draws.
struct StockRules {
    /// Goods that customers brought back on lines without a batch of their own, naming a sale line of the
    /// year of their item, are back in the batches that the sale line drew on, each its share of the draws,
    /// as a stock correction brings them back: books stand so after one, or after a writer that redraws so.
    bool unbatched_returns = false;
};

/// Batches less their draws; items as the sums of their batches, less the estimates where those count.
StockFigures stock_from_documents(db::Connection& db, StockRules rules = {});
/// By account code, cash customers included.
std::map<int, Turnover> turnover_from_documents(db::Connection& db);

/// A line for each batch, twin or item whose stored stock is not what the documents give.
std::vector<std::string> stock_faults(db::Connection& db, StockRules rules = {});
/// Where stock is kept by batch number, a line for each item, batch number and MRP whose figure in
/// `batch_stock` (what came in less what went out) is not what its batches hold less what its lines sent out
/// without finding a batch, plus what customers brought back of those parts on lines without a batch of
/// their own.
std::vector<std::string> batch_stock_faults(db::Connection& db);
/// A line for each serial that is sold without a line that took it, or in stock although one did, and for
/// each marker of a line that is gone.
std::vector<std::string> serial_faults(db::Connection& db);
/// A line for each account whose running totals are not what the documents give.
std::vector<std::string> ledger_faults(db::Connection& db);
/// A line for each figure of what is paid or set against items that is not the sum of its splits: what the
/// opening of each account, each purchase, sale and note has had paid, and what each draft, credit note and
/// return has set against items.
std::vector<std::string> settlement_faults(db::Connection& db);

/// Every figure that the stock and balance corrections may write, by "table key column": the stock of each
/// batch, twin and item, what each line draws from each batch, the serials in stock, the running totals and
/// settled amounts of the accounts, and the amounts paid or set against each document.
using Figures = std::map<std::string, std::string>;
Figures stored_figures(db::Connection& db);
/// "purch1 12 stock: 5.0000 then 4.0000" for each figure that is not the same in both; "none" for a missing
/// one.
std::vector<std::string> changed_figures(const Figures& before, const Figures& after);

} // namespace samples
