#pragma once

#include "stockreports/goods_ledger/movement.h"

#include <map>

namespace goods_ledger {

/// Gathers every movement of the request's item, items, category or party over the year, in the order of
/// the running balance, with their discount texts and bill numbers; the balance is not yet written. Reads
/// one snapshot. A refused statement throws, and there is no ledger.
std::vector<Movement> get_data(const Year& year, const Request& request);

/// Fills the engine and chassis numbers of a vehicle's rows from the remarks of their batches.
void fill_vehicle_numbers(db::Connection& db, std::vector<Movement>& rows);

/// An item's row of the free ledger of a company's items.
struct FreeLedgerRow {
    int item_code = 0;
    QString item_name, packing;
    Decimal pur_qty, iss_qty, balance;
};

/// Sums the received and issued free goods of each item whose free goods moved; only movements that count
/// in the running balance count here. In name order.
std::vector<FreeLedgerRow> company_free_ledger(db::Connection& db, const std::vector<Movement>& rows);

/// The free goods that each line of `held` (by its key, with the packs that it holds) keeps of its batch's
/// free goods at the close of the year, in packs: the balance at which the free goods ledger of the batch
/// closes, less the goods that its bills' lines received short (which an item's free goods ledger takes off
/// on rows of no batch), shared among the batch's lines in their order, each up to what it holds. A batch
/// whose free goods stand at nothing or below gives none. Lines without free goods are not listed.
std::map<int, Decimal> free_goods_left(const Year& year, const std::map<int, Decimal>& held);

/// Whether the item is a vehicle, whose rows carry engine and chassis numbers.
bool is_vehicle(db::Connection& db, int item_code);

} // namespace goods_ledger
