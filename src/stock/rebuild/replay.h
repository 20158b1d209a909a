#pragma once

#include "stock/rebuild/batch_wise_stock.h"
#include "stock/rebuild/stored_draws.h"
#include "stock/rebuild/working_set.h"

#include <functional>

/// Plays the year's outgoing lines against the working set of a rebuild.
namespace stock {

/// The goods that customers bring back of the items on lines without a batch of their own
/// (`unbatched_returns`), as the replay goes: each line's shares come into the batches that its sale line
/// drew on at the start of the line's day, or once the sale line is drawn where that comes later, so that
/// the lines after take them, as they take goods taken back into a batch of their own.
class GoodsComingBack {
public:
    /// Reads the lines, locked where the items' reads lock.
    GoodsComingBack(const Year& year, const ListedItems& items, WorkingSet& batches);

    /// Whether a line brings back goods of the sale line.
    bool awaits(int sale) const { return by_sale_.contains(sale); }
    /// The sale line's draws as they stand after the replay: the shares due come back now.
    void drawn(int sale, std::vector<SaleDraw> draws);
    void drawn(int sale, std::span<const Drawn> draws);
    /// The replay has come to the lines of `day`.
    void reach(const QDate& day);
    /// What goods coming back of a line of `day` added to a batch, in packs and loose units.
    using Moved = std::function<void(const OpenBatch& batch, const QDate& day, Decimal packs, Decimal units)>;
    /// Tells `moved` of each batch that goods come back into, after they came: for a check, which follows
    /// each batch through the year.
    void follow(Moved moved) { moved_ = std::move(moved); }
    /// Brings back the rest, of sale lines that the replay did not draw by their draws as they are stored
    /// now, and gives those shares of draws that found no batch.
    std::vector<BroughtBack> finish();

private:
    /// Puts the line's shares into the batches.
    void bring_back(std::size_t line);

    const Year& year_;
    const ListedItems& items_;
    WorkingSet& batches_;
    std::vector<UnbatchedReturn> lines_; ///< By day.
    std::vector<bool> is_back_;
    std::unordered_map<int, std::vector<std::size_t>> by_sale_;
    std::unordered_map<int, std::vector<SaleDraw>> draws_; ///< Of the sale lines drawn.
    std::size_t next_ = 0;                                 ///< The first line whose day has not come.
    Moved moved_;
};

/// Puts the items' serial numbers back in stock. Their draws are left to `regenerate_draws`, which keeps
/// those that come out the same and replaces the rest: until then only the draws of vehicle sales may be
/// read.
void purge_draws(db::Connection& db, const ListedItems& items, const Progress& progress);

/// Chooses the batches of every line and writes its draws, the goods brought `back` coming in as it goes.
/// Call `purge_draws` first.
void regenerate_draws(const Year& year, const ListedItems& items, WorkingSet& batches, GoodsComingBack& back,
                      const Progress& progress);

/// Chooses afresh the batches of the items' lines from `from` on, and from the day of an earlier line of
/// theirs that found no goods or took goods received from `from` on, as a regenerate of the items does: the
/// lines before keep their draws, which a regenerate gives them again where the books stood where their
/// rebuild puts them before documents of those days came in. The batches start as they are stored and get
/// back what the lines drawn afresh took, so the items' batches and draws must agree, as the triggers keep
/// them; they must hold none of the goods brought `back`, which come in as the lines go, by the draws of the
/// earlier lines as they stand. The serials of those lines are marked sold as they are drawn, and the others
/// stay as they are. `ahead` is what the caller read ahead (`ReadingAhead`): its draws stand for every draw,
/// and its sale lines for those of the items from `from` on where they are of the same items and day;
/// otherwise they are read here. Unless the items hold already all that their draws cross to
/// (`ListedItems::with_crossed`), gives false, having written nothing and left the draws of `ahead` as they
/// were, where a line drawn afresh drew on another item's batch, or another item's line on one of theirs that
/// a line drawn afresh may take: the items must then be drawn with those that their draws cross to.
bool regenerate_draws_from(const Year& year, const ListedItems& items, WorkingSet& batches,
                           GoodsComingBack& back, const QDate& from, ReadAhead* ahead = nullptr);

/// Keeps the draws that fit their batches and writes the other lines' afresh, the goods brought `back` coming
/// in by the draws that each sale line ends with; true when there were any such lines.
bool check_draws(const Year& year, WorkingSet& batches, GoodsComingBack& back, const Progress& progress);

} // namespace stock
