#pragma once

#include "lookups/sale_items.h"
#include "session/changes.h"

#include <functional>

class QObject;
class Session;

namespace lookups {

/// Tells the open windows of this running copy that a master was saved or deleted. Call it after the commit.
void upd_tbl(Session& session, MasterList list);

/// Tells them that stock figures were corrected, which the change queue does not carry.
void stock_corrected(Session& session);

/// Runs `rebuild` after every change of one of these masters, for as long as `owner` lives.
/// What it throws is shown to the user, and the other windows are refreshed all the same.
void follow(Session& session, QObject* owner, std::vector<MasterList> lists, std::function<void()> rebuild);

/// Brings the sale item list up to date from the change queue at once, and leaves no row of this connection
/// in the queue. Whoever queues an item change calls it after the queue.
void catch_up_items(Session& session);

/// The sale item list that all windows share: read when first asked for, then brought up to date from the
/// change queue at each call. The next call may move its rows, so a window copies what it shows.
const SaleItems& mslprdsl(Session& session);

} // namespace lookups
