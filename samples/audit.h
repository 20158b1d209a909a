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

/// Batches less their draws; items as the sums of their batches, less the estimates where those count.
StockFigures stock_from_documents(db::Connection& db);
/// By account code, cash customers included.
std::map<int, Turnover> turnover_from_documents(db::Connection& db);

/// A line for each batch, twin or item whose stored stock is not what the documents give.
std::vector<std::string> stock_faults(db::Connection& db);
/// A line for each serial that is sold without a line that took it, or in stock although one did, and for
/// each marker of a line that is gone.
std::vector<std::string> serial_faults(db::Connection& db);
/// A line for each account whose running totals are not what the documents give.
std::vector<std::string> ledger_faults(db::Connection& db);

} // namespace samples
