#pragma once

#include "stock/rebuild/stored_draws.h"
#include "stock/rebuild/working_set.h"

/// Plays the year's outgoing lines against the working set of a rebuild.
namespace stock {

/// Puts the items' serial numbers back in stock. Their draws are left to `regenerate_draws`, which keeps
/// those that come out the same and replaces the rest: until then only the draws of vehicle sales may be
/// read.
void purge_draws(db::Connection& db, const ListedItems& items, const Progress& progress);

/// Chooses the batches of every line and writes its draws. Call `purge_draws` first.
void regenerate_draws(const Year& year, const ListedItems& items, WorkingSet& batches,
                      const Progress& progress);

/// Chooses afresh the batches of the items' lines from `from` on, and from the day of an earlier line of
/// theirs that found no goods or took goods received from `from` on, as a regenerate of the items does: the
/// lines before keep their draws, which a regenerate gives them again where the books stood where their
/// rebuild puts them before documents of those days came in. The batches start as they are stored and get
/// back what the lines drawn afresh took, so the items' batches and draws must agree, as the triggers keep
/// them. The serials of those lines are marked sold as they are drawn, and the others stay as they are.
/// `ahead` is what the caller read ahead (`ReadingAhead`): its draws stand for every draw, and its sale lines
/// for those of the items from `from` on where they are of the same items and day; otherwise they are read
/// here. Unless the items hold already all that their draws cross to (`ListedItems::with_crossed`), gives
/// false, having written nothing and left the draws of `ahead` as they were, where a line drawn afresh drew
/// on another item's batch, or another item's line on one of theirs that a line drawn afresh may take: the
/// items must then be drawn with those that their draws cross to.
bool regenerate_draws_from(const Year& year, const ListedItems& items, WorkingSet& batches, const QDate& from,
                           ReadAhead* ahead = nullptr);

/// Keeps the draws that fit their batches and writes the other lines' afresh; true when there were any such.
bool check_draws(const Year& year, WorkingSet& batches, const Progress& progress);

} // namespace stock
