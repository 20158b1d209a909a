/*
 * Compares the draws stored in `c_order3` with those that a replay gives, so that unchanged rows
 * can stay. The constructors gather the draws that may go and order them by line, which the binary
 * searches of the other methods depend on. Lines are then marked through `keep` or `take_rows`,
 * and `remove_rest` comes last: it deletes what neither of them claimed and gives the key to
 * number new draws from.
 */
#include "stock/rebuild/stored_draws.h"

#include <algorithm>

namespace stock {
namespace {

/// Runs a statement for each stretch of `keys`, a few hundred at a time.
void by_stretches(std::span<const int> keys, const std::function<void(std::span<const int>)>& run) {
    constexpr std::size_t keys_per_statement = 900;
    // No keys means no statement, so an empty `IN ()` is never sent; 2000 keys run as 900, 900 and
    // 200.
    while (!keys.empty()) {
        const auto some = keys.first(std::min(keys.size(), keys_per_statement));
        run(some);
        keys = keys.subspan(some.size());
    }
}

} // namespace

void delete_draws(db::Connection& db, std::span<const int> keys, const Progress& progress) {
    const qint64 count = std::ssize(keys);
    qint64 done = 0;
    by_stretches(keys, [&](std::span<const int> some) {
        db.exec("DELETE FROM c_order3 WHERE auto_id IN (?)", {db::list(some)});
        // Counts the keys handed over, not the rows that the server found, so the progress reaches
        // `count` even where some rows were gone already.
        progress(purging, done += std::ssize(some), count);
    });
}

std::vector<StoredDraw> read_every_draw(db::Connection& db, bool locks) {
    return db.all<StoredDraw>(
        std::string("SELECT auto_id, rec_type, s_rec_no, p_rec_no, quantity, rec_type = 'S' "
                    "AS is_sale, online_status IS NOT NULL AS is_marked FROM c_order3") +
        (locks ? " FOR UPDATE" : ""));
}

void put_by_line(std::vector<StoredDraw>& draws) {
    const auto by_line = [](const StoredDraw& draw) { return std::pair(draw.line(), draw.auto_id); };
    // The check is a single pass, which spares the sort for draws that a `ReadAhead` brings in
    // order.
    if (!std::ranges::is_sorted(draws, {}, by_line))
        std::ranges::sort(draws, {}, by_line);
}

void put_by_line(Labels& labels) {
    const auto by_line = [](const auto& label) { return LineKey{label.first, label.second.rec_no}; };
    if (!std::ranges::is_sorted(labels, {}, by_line))
        std::ranges::sort(labels, {}, by_line);
}

void hold_every_draw(db::Connection& db) {
    // The count is dropped; only the locks that the scan takes matter. The forced primary key has
    // it walk the rows themselves in key order rather than along another index.
    db.value<int>("SELECT COUNT(*) FROM c_order3 FORCE INDEX (PRIMARY) FOR UPDATE");
}

StoredDraws::StoredDraws(db::Connection& db, const std::vector<ReplayedLine>& lines, const Progress& progress)
    : db_(db), progress_(progress) {
    std::vector<int> replayed_sales;
    for (const ReplayedLine& line : lines)
        if (line.rec_type == DrawKind::Sale)
            replayed_sales.push_back(line.rec_no);
    std::ranges::sort(replayed_sales);
    // A draw of a sale line that was replayed goes; for the other sale lines the server must say whether
    // their bills are there. Joining every draw to its line would cost more than all the rest of this.
    std::vector<StoredDraw> unsure;
    db.each<StoredDraw>("SELECT auto_id, rec_type, s_rec_no, p_rec_no, quantity, rec_type = 'S' AS is_sale, "
                        "online_status IS NOT NULL AS is_marked FROM c_order3",
                        {}, [&](const StoredDraw& draw) {
                            // Draws of other kinds go straight to `draws_` even where no replayed
                            // line has them, so they are deleted at the end unless their line
                            // claims them.
                            const bool is_replayed =
                                std::ranges::binary_search(replayed_sales, draw.s_rec_no);
                            (draw.is_sale && !is_replayed ? unsure : draws_).push_back(draw);
                        });
    // Must come before the ordering, since it appends to `draws_` the unsure draws that may go
    // after all.
    set_apart_staying(unsure);
    put_by_line(draws_);
}

StoredDraws::StoredDraws(db::Connection& db, std::vector<StoredDraw> draws, bool locks,
                         const Progress& progress)
    : db_(db), progress_(progress), draws_(std::move(draws)), is_whole_(false), locks_(locks) {
    put_by_line(draws_);
}

// The inner joins find only draws whose line and bill both exist and are no vehicle sale. Whatever
// they do not return stays in the table and out of `draws_`, where nothing can delete it; only its
// highest key is remembered.
void StoredDraws::set_apart_staying(const std::vector<StoredDraw>& unsure) {
    const auto keys = unsure | std::views::transform(&StoredDraw::auto_id);
    std::vector<int> going;
    by_stretches(std::vector(keys.begin(), keys.end()), [&](std::span<const int> some) {
        db_.each<int>(
            "SELECT d.auto_id FROM c_order3 d JOIN c_order1 l ON l.s_rec_no = d.s_rec_no "
            "JOIN c_order o ON o.order_no = l.order_no WHERE d.auto_id IN (?) AND o.sale_type <> 'V'",
            {db::list(some)}, [&](int key) { going.push_back(key); });
    });
    // The query asks for no order, and the binary search below needs one.
    std::ranges::sort(going);
    for (const StoredDraw& draw : unsure) {
        if (std::ranges::binary_search(going, draw.auto_id))
            draws_.push_back(draw);
        else
            last_staying_ = std::max(last_staying_, draw.auto_id);
    }
}

// Empty for a line without stored draws. The span points into `draws_`, which does not grow after
// construction.
std::span<const StoredDraw> StoredDraws::of_line(const LineKey& line) const {
    return std::ranges::equal_range(draws_, std::pair(static_cast<char>(line.first), line.second), {},
                                    &StoredDraw::line);
}

bool StoredDraws::keep(const LineKey& line, std::span<const Drawn> draws) {
    const auto stored = std::ranges::equal_range(
        draws_, std::pair(static_cast<char>(line.first), line.second), {}, &StoredDraw::line);
    const auto drawn = [](const StoredDraw& draw) { return Drawn{draw.p_rec_no, draw.quantity}; };
    // Batch, quantity and order must all agree: stored draws of batches 5 and 7 do not match new
    // ones of 7 and 5. A line with neither stored nor new draws counts as kept.
    if (std::ranges::any_of(stored, &StoredDraw::is_kept) || !std::ranges::equal(stored, draws, {}, drawn))
        return false;
    for (StoredDraw& draw : stored)
        draw.is_kept = true;
    return true;
}

std::vector<int> StoredDraws::take_rows(const LineKey& line) {
    std::vector<int> keys;
    // The exchange marks each row as it is handed out, so a second call for the same line gives no
    // keys and no row is written over twice.
    for (StoredDraw& draw : std::ranges::equal_range(
             draws_, std::pair(static_cast<char>(line.first), line.second), {}, &StoredDraw::line))
        if (!draw.is_kept && !std::exchange(draw.is_taken, true))
            keys.push_back(draw.auto_id);
    return keys;
}

int StoredDraws::remove_rest() {
    std::vector<int> going;
    std::vector<int> marked;
    // The draws set apart are not in `draws_`, so their highest key has to come in here: with 120
    // set apart and 80 and 95 kept, new draws are numbered above 120.
    int last_key = last_staying_;
    for (const StoredDraw& draw : draws_) {
        if (draw.is_taken)
            continue;
        if (!draw.is_kept) {
            going.push_back(draw.auto_id);
            continue;
        }
        last_key = std::max(last_key, draw.auto_id);
        if (draw.is_marked)
            marked.push_back(draw.auto_id);
    }
    std::ranges::sort(going);
    // Deleting comes before the highest key is read below, so keys freed at the end of the table
    // do not count. Rows taken for overwriting are still there and do.
    delete_draws(db_, going, progress_);
    // The draws of the other items stay, and the new ones are numbered above them all.
    if (!is_whole_)
        return db_.value<int>(std::string("SELECT COALESCE(MAX(auto_id), 0) FROM c_order3") +
                              (locks_ ? " FOR UPDATE" : ""));
    // A regeneration of all items has the online copy take every draw anew, so its marks go.
    by_stretches(marked, [&](std::span<const int> some) {
        db_.exec("UPDATE c_order3 SET online_status = NULL WHERE auto_id IN (?)", {db::list(some)});
    });
    return last_key;
}

} // namespace stock
