#include "stock/rebuild/replay.h"

#include "core/text.h"
#include "db/bulk_update.h"
#include "db/transaction.h"
#include "db/writing_thread.h"
#include "session/codes.h"
#include "stock/rebuild/line_draws.h"
#include "stock/rebuild/outgoing_lines.h"
#include "stock/rebuild/stored_draws.h"
#include "stock/statement/statement.h"

#include <future>
#include <queue>
#include <set>

namespace stock {
namespace {

/// An SQL condition on a sale line `line` and its bill `header`, joined on the left: a rebuild takes its
/// draws again. So it does of a line on a bill but a vehicle sale's, and of a line of no bill that corrects
/// stock.
std::string redrawn_sale(std::string_view header, std::string_view line) {
    const std::string h(header);
    return "(" + h + ".sale_type <> 'V' OR " + h + ".order_no IS NULL AND " + corrects_stock(line) + ")";
}

/// The same of the lines of a kind as `line_tables` join them, after a condition.
std::string redrawn_if_a_sale(DrawKind kind) {
    return kind == DrawKind::Sale ? " AND " + redrawn_sale("o", "l") : "";
}

constexpr char generating[] = "Generating Deductions";

/// Shows the share of `count` pieces that is reached, every so many.
void show_share(const Progress& progress, qint64 reached, qint64 count) {
    constexpr qint64 pieces_per_report = 2'000;
    if (reached % pieces_per_report == 0 || reached == count)
        progress((Decimal(reached) * 100 / count).text(2) + "% ", reached, count);
}

/// The batch that a transfer line made, where it holds stock; null for any other line. A transfer moves goods
/// only between two batches that hold stock: into a batch that holds none it takes nothing from any.
OpenBatch* arrival_of(const WorkingSet& batches, const OutgoingLine& line) {
    return line.rec_type == DrawKind::Transfer ? batches.find(line.own_batch) : nullptr;
}

bool sends_nowhere(const WorkingSet& batches, const OutgoingLine& line) {
    return line.rec_type == DrawKind::Transfer && !arrival_of(batches, line);
}

/// The batch that a transfer line made, where it holds stock or is in transit; null for any other line. A
/// serial's pack that a move takes out of its batch comes into the batch the move made in transit too, as the
/// stock statement counts the serial's draw there, where other goods go nowhere.
OpenBatch* serial_arrival_of(const WorkingSet& batches, const OutgoingLine& line) {
    return line.rec_type == DrawKind::Transfer ? batches.find_for_serial(line.own_batch) : nullptr;
}

/// Whether a transfer line sends its serials' packs nowhere: the batch it made counts nothing (another
/// program took it away, or marked it as moving no stock), so the move takes nothing out of the serials'
/// batches, as every other move into such a batch takes nothing and as the stock statement counts a move only
/// between two batches that it counts. Its serials stay taken by it.
bool sends_serials_nowhere(const WorkingSet& batches, const OutgoingLine& line) {
    return line.rec_type == DrawKind::Transfer && !serial_arrival_of(batches, line);
}

/// The batch whose pack a serial chosen on a line takes: the serial's own, or none where that batch of the
/// items brings nothing a serial may take (its purchase cancelled, its line marked as moving no stock, or
/// gone), as the triggers move a draw off a purchase that is cancelled.
int batch_of_serial(const WorkingSet& batches, const ChosenSerial& serial) {
    return batches.find_for_serial(serial.p_rec_no) || !batches.holds(serial.p_rec_no) ? serial.p_rec_no : 0;
}

/// What a transfer line moves beyond the packs of its `serials`, as another program may make it larger: it
/// finds no stock, as the stock statement takes it out of the batch the move made again; nothing for any
/// other line, whose serials are all it takes.
Decimal moved_beyond_serials(const OutgoingLine& line, std::size_t serials) {
    return line.rec_type == DrawKind::Transfer
               ? std::max(Decimal{}, line.s_qnt - Decimal(static_cast<int>(serials)))
               : Decimal{};
}

/// By batch number, where printed prices count, a line takes only batches of its own number and price. A
/// purchase saved again at another price after a line drew on its batch leaves the line's own price as it
/// was, while the goods that it took now bear the new one: a line whose stored draws name such batches, and
/// none a batch of its own price, is matched by their prices, the first such batch's as its own and the
/// others' besides (`prices_drawn`); one that also drew on a batch of its own price keeps its price and takes
/// theirs besides. So every road leaves it on the goods that it took, and what it still lacks it finds among
/// the goods of those prices. A draw on the batch that a write-off names as the one it writes off stands
/// there by that name, whatever the batch's price, and says nothing of the price of the rest, which the line
/// seeks by its own, and so does a draw on another item's batch, whose price is none of the line's goods'.
/// `draws_of` gives a line's stored draws, each naming its batch in `p_rec_no`.
template <typename DrawsOf>
void keep_to_the_prices_drawn(std::span<ReplayedLine> lines, const WorkingSet& batches,
                              const Allocator& allocator, const DrawsOf& draws_of) {
    if (!allocator.keeps_numbers_and_prices())
        return;
    std::vector<Decimal> priced_anew;
    for (ReplayedLine& line : lines) {
        priced_anew.clear();
        bool on_its_own_price = false;
        for (const auto& draw : draws_of(LineKey{line.rec_type, line.rec_no})) {
            const OpenBatch* batch = draw.p_rec_no == 0 ? nullptr : batches.find(draw.p_rec_no);
            if (!batch || batch->p_rec_no == line.written_off ||
                WorkingSet::item_of(*batch) != line.item_code)
                continue;
            if (allocator.takes_but_for_its_mrp(line, *batch)) {
                if (std::ranges::find(priced_anew, batch->mrp) == priced_anew.end())
                    priced_anew.push_back(batch->mrp);
            } else {
                on_its_own_price = on_its_own_price || allocator.may_ever_take(line, *batch);
            }
        }
        if (priced_anew.empty())
            continue;
        if (on_its_own_price) {
            line.prices_drawn = priced_anew;
        } else {
            line.mrp = priced_anew.front();
            line.prices_drawn.assign(priced_anew.begin() + 1, priced_anew.end());
        }
    }
}

/// Allocates lines against the working set and writes the outcome in bulk.
class DrawWriter {
public:
    /// The draws are numbered by the server, or above what is left of `stored` when it is given: the server's
    /// counter cannot be turned back inside the transaction.
    /// Where the rebuild `locks` its reads, the serials chosen are read as they stand now. Where it
    /// `rewrites`, new draws are written over the rows of stored ones that go, as the lines are replayed
    /// (`write_over`).
    /// The goods brought back of each sale line drawn come `back` as it is drawn.
    DrawWriter(const Year& year, WorkingSet& batches, GoodsComingBack& back, StoredDraws* stored = nullptr,
               bool locks = false, bool rewrites = false)
        : db_(year.db), batches_(batches), back_(back),
          allocator_(year.settings, count_godowns_in_use(year.db)),
          serials_(read_chosen_serials(year.db, 0, locks)), stored_(stored), rewrites_(rewrites && stored),
          draws_(year.db, "c_order3", {"auto_id", "rec_type", "s_rec_no", "p_rec_no", "quantity"}),
          sold_serials_(year.db, "purch2", {"pp_rec_no", "stock"}),
          estimates_(year.db, "c_order1", {"s_rec_no", "batch"}),
          over_(year.db, "c_order3", {"auto_id", "rec_type", "s_rec_no", "p_rec_no", "quantity"}) {
        // The update trigger of draws then stands aside, as the rebuild works out every batch, twin and total
        // itself.
        // It writes them on a thread of its own while the replay goes on.
        if (rewrites_) {
            rewriting_.emplace(db_, "draws_rewritten");
            writing_.emplace();
        }
    }

    const Allocator& allocator() const { return allocator_; }

    void allocate(const ReplayedLine& line) {
        release_held(line);
        if (const auto chosen = serials_.find({line.rec_type, line.rec_no}); chosen != serials_.end())
            draw_serials(line, chosen->second);
        else if (line.never_has_batch || sends_nowhere(batches_, line))
            write(line, 0, line.s_qnt);
        else
            draw_batches(line);
        settle(line);
    }

    /// The serials chosen on a line; null when it has none.
    const std::vector<ChosenSerial>* serials_of(const LineKey& key) const {
        const auto chosen = serials_.find(key);
        return chosen == serials_.end() ? nullptr : &chosen->second;
    }

    /// Takes out of their batches, before any line is drawn, the goods that are one line's alone, whatever
    /// their dates: the pack of every serial chosen on the lines, of a batch in transit too, which the
    /// serial's draw names as the stock statement counts it, and the goods that a conversion of goods
    /// taken back takes apart as they come back, which it gets again as it is drawn (`release_held`). An
    /// earlier line that took them, a sale waiting for later goods among them, would leave the batch below
    /// nothing or its conversion short, and a check, which draws that line again after the goods are gone,
    /// would give it less.
    void hold(std::span<const ReplayedLine> lines) {
        for (const ReplayedLine& line : lines) {
            if (const auto* serials = serials_of({line.rec_type, line.rec_no});
                serials && !sends_serials_nowhere(batches_, line))
                for (const ChosenSerial& serial : *serials)
                    if (OpenBatch* batch = batches_.find_for_serial(serial.p_rec_no))
                        take_draw(*batch, line, 1);
            if (OpenBatch* batch = line.only_batch == 0 ? nullptr : batches_.find(line.only_batch))
                if (const Decimal held = std::min(can_draw(*batch, line), line.s_qnt); held > 0) {
                    take_draw(*batch, line, held);
                    held_[{line.rec_type, line.rec_no}] = held;
                }
        }
    }

    /// Gives the line back the goods held for it, once.
    void release_held(const ReplayedLine& line) {
        const auto held = held_.find({line.rec_type, line.rec_no});
        if (held == held_.end())
            return;
        if (OpenBatch* batch = batches_.find(line.only_batch))
            take_draw(*batch, line, -held->second);
        held_.erase(held);
    }

    void finish(const Progress& progress = {}) {
        if (rewrites_)
            finish_writing_over();
        if (stored_) {
            int key = stored_->remove_rest();
            progress(generating);
            // Each line's draws keep the order of their keys: the rows above them all come after.
            qint64 written = 0;
            for (const auto& [line, draw] : fresh_) {
                draws_.add({++key, line.first, line.second, draw.p_rec_no, draw.quantity});
                show_share(progress, ++written, std::ssize(fresh_));
            }
        }
        draws_.finish();
        sold_serials_.finish();
        estimates_.finish();
        name_side_b_estimates(db_, given_batches_);
    }

private:
    /// The serials' packs are out of their batches already (`hold`); a transfer moves each pack that left its
    /// batch into the batch it made.
    void draw_serials(const ReplayedLine& line, const std::vector<ChosenSerial>& serials) {
        if (sends_serials_nowhere(batches_, line)) {
            write(line, 0, line.s_qnt);
            for (const ChosenSerial& serial : serials)
                if (serial.pp_rec_no != 0)
                    later(sold_serials_, {serial.pp_rec_no, 'N'});
            return;
        }
        OpenBatch* arrival = serial_arrival_of(batches_, line);
        for (const ChosenSerial& serial : serials) {
            write(line, batch_of_serial(batches_, serial), 1);
            if (arrival && batches_.find_for_serial(serial.p_rec_no))
                move_into(*arrival, 1);
            if (serial.pp_rec_no != 0)
                later(sold_serials_, {serial.pp_rec_no, 'N'});
        }
        if (const Decimal beyond = moved_beyond_serials(line, serials.size()); beyond > 0)
            write(line, 0, beyond);
    }

    void draw_batches(const ReplayedLine& line) {
        const Allocation allocation = allocator_.allocate(line, batches_.batches_of(line.item_code));
        OpenBatch* arrival = arrival_of(batches_, line);
        for (const Share& share : allocation.shares) {
            write(line, share.batch->p_rec_no, share.quantity);
            if (arrival)
                move_into(*arrival, share.quantity);
        }
        if (allocation.unmet > 0)
            write(line, 0, allocation.unmet);
        if (line.is_estimate() && !allocation.estimate_batch_number().isEmpty()) {
            later(estimates_, {line.rec_no, allocation.estimate_batch_number()});
            given_batches_.push_back(line.rec_no);
        }
    }

    void write(const ReplayedLine& line, int p_rec_no, Decimal quantity) {
        made_.push_back({p_rec_no, quantity.round(line.draw_places)});
    }

    /// Writes the line's draws, unless they are stored as they are.
    void settle(const ReplayedLine& line) {
        const LineKey key{line.rec_type, line.rec_no};
        if (line.rec_type == DrawKind::Sale)
            back_.drawn(line.rec_no, made_);
        if (stored_ && stored_->keep(key, made_)) {
            made_.clear();
            return;
        }
        if (rewrites_)
            write_over(key);
        else
            for (const Drawn& draw : made_) {
                if (stored_)
                    fresh_.emplace_back(key, draw);
                else
                    draws_.add({std::nullopt, line.rec_type, line.rec_no, draw.p_rec_no, draw.quantity});
            }
        made_.clear();
    }

    /// Writes the line's draws over the rows of its own stored draws, in the order of their keys, so that a
    /// row keeps its line and often its batch and the server has the least to change; a line that had none
    /// takes rows that others left, the lowest first. What finds no row waits for `finish`, which writes it
    /// over rows left then or numbers it above them all. So each line's draws keep the order of their keys.
    void write_over(const LineKey& key) {
        const std::vector<int> own = stored_->take_rows(key);
        const std::size_t paired = std::min(own.size(), made_.size());
        for (std::size_t at = 0; at < paired; ++at)
            write_over(own[at], key, made_[at]);
        for (std::size_t at = paired; at < own.size(); ++at)
            left_.push(own[at]);
        if (made_.size() == paired)
            return;
        if (own.empty() && left_.size() >= made_.size())
            for (const Drawn& draw : made_)
                write_over(take_left(), key, draw);
        else
            waiting_.push_back(
                {key, {made_.begin() + static_cast<std::ptrdiff_t>(paired), made_.end()}, !own.empty()});
    }

    void write_over(int row, const LineKey& key, const Drawn& draw) {
        db::Values values{row, key.first, key.second, draw.p_rec_no, draw.quantity};
        if (!writing_)
            return over_.add(std::move(values));
        // Handed to the writing thread a statement's worth at a time.
        constexpr std::size_t rows_per_piece = 800;
        rows_over_.push_back(std::move(values));
        if (rows_over_.size() >= rows_per_piece)
            hand_over_rows();
    }

    void hand_over_rows() {
        if (rows_over_.empty())
            return;
        writing_->post([this, rows = std::exchange(rows_over_, {})]() mutable {
            for (db::Values& row : rows)
                over_.add(std::move(row));
        });
    }

    /// Adds a row to a writer of rows as the replay makes it, or, while the writing thread holds the
    /// connection, once it is done.
    void later(db::BulkUpdate& writer, db::Values row) {
        if (writing_)
            deferred_.emplace_back(&writer, std::move(row));
        else
            writer.add(std::move(row));
    }

    int take_left() {
        const int row = left_.top();
        left_.pop();
        return row;
    }

    /// Writes over the rows left what waited for one, and gives the rest to the rows above them all; the rows
    /// still left go.
    void finish_writing_over() {
        for (Waiting& line : waiting_) {
            if (!line.after_own_rows && left_.size() >= line.draws.size())
                for (const Drawn& draw : line.draws)
                    write_over(take_left(), line.key, draw);
            else
                for (const Drawn& draw : line.draws)
                    fresh_.emplace_back(line.key, draw);
        }
        if (writing_) {
            hand_over_rows();
            writing_->post([this] { over_.finish(); });
            writing_->wait();
            writing_.reset();
            for (auto& [writer, row] : std::exchange(deferred_, {}))
                writer->add(std::move(row));
        } else {
            over_.finish();
        }
        rewriting_.reset();
        std::vector<int> going;
        for (; !left_.empty(); left_.pop())
            going.push_back(left_.top());
        delete_draws(db_, going);
    }

    db::Connection& db_;
    WorkingSet& batches_;
    GoodsComingBack& back_;
    Allocator allocator_;
    std::map<LineKey, std::vector<ChosenSerial>> serials_;
    std::map<LineKey, Decimal> held_; ///< The goods taken apart that a line's conversion has yet to draw.
    StoredDraws* stored_;
    bool rewrites_;
    std::vector<Drawn> made_;                      ///< Of the line being allocated.
    std::vector<std::pair<LineKey, Drawn>> fresh_; ///< To be numbered once the old draws are gone.
    db::BulkInsert draws_;
    db::BulkUpdate sold_serials_;
    db::BulkUpdate estimates_;
    std::vector<int> given_batches_; ///< the waiting lines that `estimates_` gives a batch
    /// A line's draws that wait for `finish`: for rows that other lines leave, or, where the line had rows of
    /// its own, for rows above them all.
    struct Waiting {
        LineKey key;
        std::vector<Drawn> draws;
        bool after_own_rows = false;
    };
    std::vector<Waiting> waiting_;
    /// The rows of stored draws that their lines left, for others' draws.
    std::priority_queue<int, std::vector<int>, std::greater<>> left_;
    db::BulkUpdate over_;
    std::optional<db::SessionFlag> rewriting_;
    std::vector<db::Values> rows_over_; ///< Not yet handed to the writing thread.
    std::vector<std::pair<db::BulkUpdate*, db::Values>> deferred_;
    /// Last, so that it has stopped before anything that it writes through goes.
    std::optional<db::WritingThread> writing_;
};

/// Visits the lines in order, showing the share that is reached, and brings back the goods of each day
/// before its lines.
void replay(std::vector<ReplayedLine>& lines, GoodsComingBack& back, const Progress& progress,
            const std::function<void(ReplayedLine&)>& visit) {
    progress(generating);
    qint64 reached = 0;
    for (ReplayedLine& line : lines) {
        show_share(progress, ++reached, std::ssize(lines));
        back.reach(line.date);
        visit(line);
    }
}

/// What a batch holds, or a change of it.
struct Held {
    Decimal packs;
    Decimal units;
};

Held held_in(const OpenBatch& batch) { return {batch.stock, batch.stock1}; }

/// Each batch's stock through the replay of a check, kept as the changes that each place of the replay made
/// to it, so that a line drawn again after the replay takes from a batch no more than it held at the line's
/// place and at every later one: what the lines that kept their draws took there, goods brought back after
/// the line's day among it, stays theirs.
class BatchCourses {
public:
    /// Remembers what the batch holds before a change at the place being visited.
    void touch(OpenBatch* batch) {
        if (batch)
            touched_.try_emplace(batch, held_in(*batch));
    }

    /// The batches touched since the last call changed at `place`.
    void settle(std::size_t place) {
        for (const auto& [batch, before] : touched_)
            add(*batch, place, {batch->stock - before.packs, batch->stock1 - before.units});
        touched_.clear();
    }

    /// A change made to the batch already, which belongs at `place`: a touch before it does not count it.
    void moved(const OpenBatch& batch, std::size_t place, Held change) {
        if (const auto touched = touched_.find(&batch); touched != touched_.end()) {
            touched->second.packs += change.packs;
            touched->second.units += change.units;
        }
        add(batch, place, change);
    }

    /// The least that the batch held after any place from `place` on, its packs and its loose units each.
    Held lowest_from(const OpenBatch& batch, std::size_t place) const {
        Held now = held_in(batch), lowest = now;
        const auto course = courses_.find(&batch);
        // Where nothing came into the batch after the place, it held the least at the end.
        if (course == courses_.end() || !course->second.rises || course->second.last_rise <= place)
            return lowest;
        const std::vector<Step>& steps = course->second.steps;
        for (auto step = steps.rbegin(); step != steps.rend() && step->place > place; ++step) {
            now.packs -= step->change.packs;
            now.units -= step->change.units;
            lowest.packs = std::min(lowest.packs, now.packs);
            lowest.units = std::min(lowest.units, now.units);
        }
        return lowest;
    }

private:
    struct Step {
        std::size_t place = 0;
        Held change;
    };
    struct Course {
        std::vector<Step> steps; ///< By place, one a place.
        bool rises = false;
        std::size_t last_rise = 0; ///< The last place where the batch gained.
    };

    void add(const OpenBatch& batch, std::size_t place, Held change) {
        if (change.packs.is_zero() && change.units.is_zero())
            return;
        Course& course = courses_[&batch];
        std::vector<Step>& steps = course.steps;
        auto step = steps.empty() || steps.back().place < place
                        ? steps.end()
                        : std::ranges::lower_bound(steps, place, {}, &Step::place);
        if (step == steps.end() || step->place != place)
            step = steps.insert(step, {place, {}});
        step->change.packs += change.packs;
        step->change.units += change.units;
        if (step->change.packs > 0 || step->change.units > 0) {
            course.last_rise = course.rises ? std::max(course.last_rise, place) : place;
            course.rises = true;
        }
    }

    std::unordered_map<const OpenBatch*, Course> courses_;
    std::unordered_map<const OpenBatch*, Held> touched_;
};

/// A stored draw under test.
struct CheckedDraw {
    int auto_id = 0;
    DrawKind rec_type = DrawKind::Sale;
    int s_rec_no = 0;
    int p_rec_no = 0;
    Decimal quantity;
    bool is_taken = false; ///< It has been taken off its batch.
    bool is_ok = false;

    LineKey key() const { return {rec_type, s_rec_no}; }
};
DB_ROW(CheckedDraw, auto_id, rec_type, s_rec_no, p_rec_no, quantity)

class DrawCheck {
public:
    /// `lines` are those that the replay visits, in its order.
    DrawCheck(const Year& year, WorkingSet& batches, GoodsComingBack& back,
              std::span<const ReplayedLine> lines)
        : db_(year.db), batches_(batches), back_(back), writer_(year, batches, back), lines_(lines),
          draws_(db_.all<CheckedDraw>(
              "SELECT d.auto_id, d.rec_type, d.s_rec_no, d.p_rec_no, d.quantity FROM c_order3 d "
              "LEFT JOIN c_order1 l ON d.rec_type = 'S' AND l.s_rec_no = d.s_rec_no "
              "LEFT JOIN c_order o ON o.order_no = l.order_no WHERE d.rec_type <> 'S' OR " +
              redrawn_sale("o", "l"))) {
        std::ranges::sort(draws_, {},
                          [](const CheckedDraw& draw) { return std::pair(draw.key(), draw.auto_id); });
        // Goods come back before the first line of their day, or with their sale line where that comes
        // later.
        back_.follow([this](const OpenBatch& batch, const QDate& day, Decimal packs, Decimal units) {
            courses_.moved(batch, std::max(place_, place_of_day(day)), {packs, units});
        });
    }
    ~DrawCheck() { back_.follow({}); }
    DrawCheck(const DrawCheck&) = delete;
    DrawCheck& operator=(const DrawCheck&) = delete;

    /// Tries a line's draws against the batches. A line that has none is allocated at once.
    void check_p_rec(ReplayedLine& line) {
        place_ = place_of(line);
        check_line(line);
        courses_.settle(place_);
    }

    /// Replaces the draws of each line that has a misfit. Those of a line that was not replayed only go.
    /// Every such line gives back what its draws took before any is drawn again, and they are drawn again in
    /// the order of the replay, each taking from a batch no more than it held from the line's place on: so
    /// each finds what a regenerate would give it, the lines that kept their draws keep what they took, goods
    /// brought back after its day among it, and the next check finds the same.
    void replace_misfits() {
        std::vector<int> stale;
        for (const LineKey& key : lines_with_misfits())
            for (const CheckedDraw& draw : draws_of(key)) {
                stale.push_back(draw.auto_id);
                if (!draw.is_taken)
                    continue;
                const ReplayedLine& line = *misfits_.at(key);
                place_ = place_of(line);
                move_batch(line, draw, +1);
                courses_.settle(place_);
            }
        give_back_what_is_reserved();
        for (ReplayedLine* line : misfits_in_order_)
            draw_again_after_the_replay(*line);
        writer_.finish();
        delete_draws(db_, stale);
    }

    void hold(std::span<const ReplayedLine> lines) { writer_.hold(lines); }

    /// Matches each line by the price of the batch of its number that its draws name
    /// (`keep_to_the_prices_drawn`).
    void keep_to_the_prices_drawn(std::span<ReplayedLine> lines) {
        stock::keep_to_the_prices_drawn(lines, batches_, writer_.allocator(),
                                        [&](const LineKey& key) { return draws_of(key); });
    }

    bool has_allocated() const { return has_allocated_; }

private:
    void check_line(ReplayedLine& line) {
        courses_.touch(batches_.find(line.only_batch));
        writer_.release_held(line);
        const auto draws = draws_of({line.rec_type, line.rec_no});
        if (draws.empty()) {
            // A line that takes nothing has nothing to draw. Drawn afresh at its place it would take a draw
            // of nothing from the first batch that holds stock then, where a line drawn again after the
            // replay finds none, so that one check would part from the next.
            if (takes_nothing(line) && !writer_.serials_of({line.rec_type, line.rec_no}))
                return keeps(line, draws);
            // Any other is drawn as a line with a misfit is, after the replay where that one would be: drawn
            // here it would take goods ahead of an earlier line drawn again after the replay, and once a
            // share of it waits for a batch the next check would draw it again behind that line.
            if (draws_here(line) || writer_.serials_of({line.rec_type, line.rec_no})) {
                if (draws_here(line))
                    hold_for_earlier_misfits(line);
                return gen_prec_in_c3(line);
            }
            misfits_in_order_.push_back(&line);
            return;
        }
        if (const auto* serials = writer_.serials_of({line.rec_type, line.rec_no});
            serials && !sends_serials_nowhere(batches_, line))
            return check_serials(line, draws, *serials);
        Decimal remaining = line.s_qnt;
        Decimal named;
        const bool sends_nowhere = stock::sends_nowhere(batches_, line);
        for (CheckedDraw& draw : draws) {
            named += draw.quantity;
            const OpenBatch* batch =
                sends_nowhere || draw.p_rec_no == line.own_batch ? nullptr : batches_.find(draw.p_rec_no);
            draw.is_taken = batch ? may_draw_on(line, *batch) &&
                                        writer_.allocator().may_ever_take(line, *batch) &&
                                        holds_draw(*batch, line, draw.quantity)
                                  : draw.quantity <= 0;
            if (!draw.is_taken)
                continue;
            move_batch(line, draw, -1);
            remaining -= draw.quantity;
            draw.is_ok = remaining >= 0;
        }
        // Draws that name less than the line takes leave the rest of its goods in stock, as a line saved
        // before its whole boxes were drawn did; such a line is drawn again in full.
        if (named < line.s_qnt)
            std::ranges::for_each(draws, [](CheckedDraw& draw) { draw.is_ok = false; });
        else if (std::ranges::all_of(draws, &CheckedDraw::is_ok))
            return keeps(line, draws);
        if (draws_here(line))
            return draw_again_here(line, draws);
        misfits_[draws.front().key()] = &line;
        misfits_in_order_.push_back(&line);
    }

    /// Draws a line with a misfit again after the replay, as at its own place: each batch of its item stands
    /// for the allocation at the least that it holds from there on, and gets back what it held less what
    /// the line took.
    void draw_again_after_the_replay(ReplayedLine& line) {
        place_ = place_of(line);
        const std::span<OpenBatch* const> batches = batches_.batches_of(line.item_code);
        std::vector<Held> held, lowest;
        held.reserve(batches.size());
        lowest.reserve(batches.size());
        for (const OpenBatch* batch : batches) {
            held.push_back(held_in(*batch));
            lowest.push_back(courses_.lowest_from(*batch, place_));
        }
        const auto stand_at = [&](const std::vector<Held>& figures) {
            for (std::size_t at = 0; at < batches.size(); ++at) {
                batches[at]->stock = figures[at].packs;
                batches[at]->stock1 = figures[at].units;
            }
        };
        stand_at(lowest);
        gen_prec_in_c3(line);
        courses_.settle(place_);
        // What the allocation took, and what came back of the line by its new draws, from what it held.
        for (std::size_t at = 0; at < batches.size(); ++at) {
            held[at].packs += batches[at]->stock - lowest[at].packs;
            held[at].units += batches[at]->stock1 - lowest[at].units;
        }
        stand_at(held);
    }

    std::size_t place_of(const ReplayedLine& line) const {
        return static_cast<std::size_t>(&line - lines_.data());
    }

    /// The place of the first line of the day or after.
    std::size_t place_of_day(const QDate& day) const {
        return static_cast<std::size_t>(std::ranges::lower_bound(lines_, day, {}, &ReplayedLine::date) -
                                        lines_.begin());
    }

    /// A line with serials takes one pack of each serial's batch whatever the batch holds, and those packs
    /// were held for it before the replay, so its draws are checked against its serials, not against the
    /// stock. Draws that are not those of its serials go, and the line is drawn again here, at its own date.
    void check_serials(ReplayedLine& line, std::span<CheckedDraw> draws,
                       const std::vector<ChosenSerial>& serials) {
        const Decimal beyond = moved_beyond_serials(line, serials.size());
        std::vector<int> drawn;
        std::size_t nowhere = 0;
        for (const CheckedDraw& draw : draws)
            if (beyond > 0 && draw.p_rec_no == 0 && draw.quantity == beyond)
                ++nowhere;
            else if (draw.quantity == 1)
                drawn.push_back(draw.p_rec_no);
        std::vector<int> chosen;
        for (const ChosenSerial& serial : serials)
            chosen.push_back(batch_of_serial(batches_, serial));
        std::ranges::sort(drawn);
        std::ranges::sort(chosen);
        if (drawn.size() + nowhere != draws.size() || nowhere != (beyond > 0 ? 1U : 0U) || drawn != chosen)
            return gen_prec_in_c3(line);
        // The packs are out of their batches already; a transfer still moves them into the batch it made.
        OpenBatch* arrival = serial_arrival_of(batches_, line);
        courses_.touch(arrival);
        for (CheckedDraw& draw : draws) {
            if (arrival && batches_.find_for_serial(draw.p_rec_no))
                move_into(*arrival, draw.quantity);
            draw.is_ok = true;
        }
        keeps(line, draws);
    }

    /// The line keeps its draws: what customers brought back of a sale line comes back by them.
    void keeps(const ReplayedLine& line, std::span<const CheckedDraw> draws) {
        if (line.rec_type != DrawKind::Sale || !back_.awaits(line.rec_no))
            return;
        std::vector<SaleDraw> kept;
        for (const CheckedDraw& draw : draws)
            kept.push_back({draw.s_rec_no, draw.p_rec_no, draw.quantity});
        back_.drawn(line.rec_no, std::move(kept));
    }

    static bool takes_nothing(const ReplayedLine& line) {
        return (line.s_qnt + line.unsized_cases).round(line.draw_places).is_zero();
    }

    std::span<CheckedDraw> draws_of(const LineKey& key) {
        return std::ranges::equal_range(draws_, key, {}, &CheckedDraw::key);
    }

    /// In the order in which the misfits were written.
    std::vector<LineKey> lines_with_misfits() const {
        std::map<int, LineKey> by_draw;
        std::set<LineKey> seen;
        for (const CheckedDraw& draw : draws_)
            if (!draw.is_ok && seen.insert(draw.key()).second)
                by_draw[draw.auto_id] = draw.key();
        const auto keys = by_draw | std::views::values;
        return {keys.begin(), keys.end()};
    }

    /// Whether a line with a misfit is drawn again at its own place (`draw_again_here`).
    bool draws_here(const ReplayedLine& line) const {
        return line.rec_type == DrawKind::Transfer || line.only_batch != 0 || line.written_off != 0 ||
               (line.rec_type == DrawKind::Sale && back_.awaits(line.rec_no));
    }

    /// A transfer with a misfit gives back what its draws took and is drawn again here, at its own place:
    /// the lines after it draw on the batch that it fills, which drawn again at the end it would fill
    /// otherwise, with more than it keeps or with less than they took. So is a conversion of goods taken
    /// back, which takes them before any other line may, and at the end would find them taken, and a
    /// write-off that names the batch it writes off, which takes that batch first on its day, or for an item
    /// kept by item takes by the rules what its day holds: at the end it would find the goods taken by later
    /// lines' draws and write off another batch. So is a sale line whose
    /// goods come back on a line without a batch of their own: they come back into the batches that it draws
    /// from the return's day, and the lines after that day take them there, as a regenerate lets them, where
    /// drawn again at the end it would bring them back after every line.
    /// What its draws took goes back before the earlier lines are dry-run: those come first by their day.
    void draw_again_here(ReplayedLine& line, std::span<CheckedDraw> draws) {
        for (CheckedDraw& draw : draws)
            if (draw.is_taken) {
                move_batch(line, draw, +1);
                draw.is_taken = false;
            }
        hold_for_earlier_misfits(line);
        gen_prec_in_c3(line);
    }

    /// A line drawn again here, at its own place, takes what its day gives it. Every line with a misfit gives
    /// back what its draws took before any is drawn again at the end, so each earlier such line of its item,
    /// and each earlier one without draws, is drawn again now, on what each batch holds at its least from its
    /// place on, and holds of each batch, at its own place, what that gives it: else the line would find a
    /// batch short by goods that no line keeps (a write-off that names it would seek what it lacks elsewhere,
    /// a sale whose goods come back would wait), or take goods that the earlier line, its day coming first,
    /// takes once it is drawn again.
    void hold_for_earlier_misfits(const ReplayedLine& line) {
        courses_.settle(place_);
        const std::span<OpenBatch* const> batches = batches_.batches_of(line.item_code);
        for (const ReplayedLine* misfit : misfits_in_order_) {
            if (misfit->item_code != line.item_code)
                continue;
            const LineKey key{misfit->rec_type, misfit->rec_no};
            const std::span<const CheckedDraw> draws = draws_of(key);
            const std::map<int, Decimal> shares = dry_run(*misfit, draws);
            for (OpenBatch* batch : batches) {
                Decimal held;
                for (const CheckedDraw& draw : draws)
                    if (draw.is_taken && draw.p_rec_no == batch->p_rec_no)
                        held += draw.quantity;
                const auto share = shares.find(batch->p_rec_no);
                const auto reserved = reserved_.find({key, batch->p_rec_no});
                const Decimal change = (share == shares.end() ? Decimal{} : share->second) - held -
                                       (reserved == reserved_.end() ? Decimal{} : reserved->second.quantity);
                if (change.is_zero())
                    continue;
                courses_.touch(batch);
                take_draw(*batch, *misfit, change);
                courses_.settle(place_of(*misfit));
                Reserved& kept = reserved_[{key, batch->p_rec_no}];
                kept.line = misfit;
                kept.quantity += change;
            }
        }
    }

    /// What the line with a misfit, drawn again now as after the replay, on copies of its item's batches at
    /// their least from its place on with what it holds of them given back, takes from each, by batch.
    std::map<int, Decimal> dry_run(const ReplayedLine& line, std::span<const CheckedDraw> draws) const {
        const std::span<OpenBatch* const> batches = batches_.batches_of(line.item_code);
        std::vector<OpenBatch> copies;
        copies.reserve(batches.size());
        const std::size_t place = place_of(line);
        const LineKey key{line.rec_type, line.rec_no};
        for (const OpenBatch* open : batches) {
            OpenBatch& copy = copies.emplace_back(*open);
            const Held lowest = courses_.lowest_from(*open, place);
            copy.stock = lowest.packs;
            copy.stock1 = lowest.units;
            for (const CheckedDraw& draw : draws)
                if (draw.is_taken && draw.p_rec_no == open->p_rec_no)
                    take_draw(copy, line, -draw.quantity);
            if (const auto reserved = reserved_.find({key, open->p_rec_no}); reserved != reserved_.end())
                take_draw(copy, line, -reserved->second.quantity);
        }
        std::vector<OpenBatch*> in_order;
        for (OpenBatch& copy : copies)
            in_order.push_back(&copy);
        ReplayedLine again = line;
        again.s_qnt += again.unsized_cases;
        std::map<int, Decimal> taken;
        for (const Share& share : writer_.allocator().allocate(again, in_order).shares)
            taken[share.batch->p_rec_no] += share.quantity;
        return taken;
    }

    /// Gives back what the lines with a misfit hold for their redraw beside their draws.
    void give_back_what_is_reserved() {
        for (const auto& [held, reserved] : reserved_) {
            OpenBatch* batch = batches_.find(held.second);
            if (!batch || reserved.quantity.is_zero())
                continue;
            courses_.touch(batch);
            take_draw(*batch, *reserved.line, -reserved.quantity);
            courses_.settle(place_of(*reserved.line));
        }
        reserved_.clear();
    }

    /// Takes the draw off its batch, or gives it back, as the allocation takes what it draws.
    void move_batch(const ReplayedLine& line, const CheckedDraw& draw, int direction) {
        if (OpenBatch* batch = batches_.find(draw.p_rec_no)) {
            courses_.touch(batch);
            courses_.touch(arrival_of(batches_, line));
            take_draw(*batch, line, draw.quantity * -direction);
            if (OpenBatch* arrival = arrival_of(batches_, line))
                move_into(*arrival, draw.quantity * -direction);
        }
    }

    void gen_prec_in_c3(ReplayedLine& line) {
        for (OpenBatch* batch : batches_.batches_of(line.item_code))
            courses_.touch(batch);
        courses_.touch(arrival_of(batches_, line));
        courses_.touch(batches_.find(line.only_batch));
        line.s_qnt += line.unsized_cases;
        writer_.allocate(line);
        has_allocated_ = true;
    }

    db::Connection& db_;
    WorkingSet& batches_;
    GoodsComingBack& back_;
    DrawWriter writer_;
    std::span<const ReplayedLine> lines_;
    BatchCourses courses_;
    std::size_t place_ = 0;          ///< Of the line being checked or drawn again.
    std::vector<CheckedDraw> draws_; ///< By line.
    std::map<LineKey, ReplayedLine*> misfits_;
    std::vector<ReplayedLine*> misfits_in_order_; ///< As the replay met them.
    /// What a line with a misfit holds of a batch for its redraw beside its draws, by line and batch: what a
    /// line drawn again at its place left it (`hold_for_earlier_misfits`), less its draws there.
    struct Reserved {
        const ReplayedLine* line = nullptr;
        Decimal quantity;
    };
    std::map<std::pair<LineKey, int>, Reserved> reserved_;
    bool has_allocated_ = false;
};

/// The serials chosen on vehicle sales, whose lines are not replayed.
std::vector<int> serials_of_vehicle_sales(db::Connection& db) {
    std::vector<int> serials;
    auto chosen = read_chosen_serials(db);
    if (chosen.empty())
        return serials;
    db.each<int>("SELECT STRAIGHT_JOIN l.s_rec_no FROM c_order o JOIN c_order1 l ON l.order_no = o.order_no "
                 "WHERE o.sale_type = 'V'",
                 {}, [&](int line) {
                     for (const ChosenSerial& serial : chosen[{DrawKind::Sale, line}])
                         serials.push_back(serial.pp_rec_no);
                 });
    return serials;
}

/// Puts the serials back in stock, but for those sold in a way that the replay would not mark again. A serial
/// of an opening line that no line of the year chose stands as the year's carry marked it: one sold in the
/// year before came over sold, and no line of this year gives it back.
void release_serials(db::Connection& db, const ListedItems& items) {
    db.exec("UPDATE purch2 s LEFT JOIN purch1 p ON p.p_rec_no = s.p_rec_no SET s.stock = 'Y' "
            "WHERE s.ent_type = 'P' AND s.pp_rec_no NOT IN (?) "
            "AND s.pp_rec_no NOT IN (SELECT data_code FROM oth_info WHERE ent_type = 'SLSR') "
            "AND (NOT p.rec_type <=> 'O' OR s.pp_rec_no IN (SELECT chosen FROM (SELECT DISTINCT p_rec_no AS "
            "chosen FROM purch2 WHERE serial_no LIKE '*$%') c)) AND " +
                items.has("p.item_code"),
            {db::list(serials_of_vehicle_sales(db)), items.value()});
}

/// Where the lines of each kind of draw are.
struct LineTable {
    DrawKind kind;
    std::string join;
};

const LineTable line_tables[] = {
    {DrawKind::Sale, "c_order1 l ON l.s_rec_no = d.s_rec_no "
                     "LEFT JOIN c_order o ON o.order_no = l.order_no"},
    {DrawKind::Return, "return2 l ON l.rt_rec_no = d.s_rec_no"},
    {DrawKind::Transfer, "gud_tran l ON l.t_rec_no = d.s_rec_no"},
    {DrawKind::Conversion, "conv_stk l ON l.c_rec_no = d.s_rec_no"},
};

/// A stored draw and the item of its line; 0 where it has none whose draws a rebuild of items takes again.
struct ItemDraw : StoredDraw {
    int item_code = 0;
};
DB_ROW(ItemDraw, auto_id, rec_type, s_rec_no, p_rec_no, quantity, is_sale, is_marked, item_code)

/// A line's item and day, by its kind and key.
struct DayOfLine {
    int rec_no = 0;
    int item_code = 0;
    QDate date;
};
DB_ROW(DayOfLine, rec_no, item_code, date)

/// Every draw of the items' lines, but for those of vehicle sales. For most of the items one pass over all
/// the draws, each finding its line by its key, costs the server less than finding the lines of so many
/// items.
std::vector<StoredDraw> draws_of_lines_of(db::Connection& db, const ListedItems& items) {
    std::vector<StoredDraw> draws;
    if (std::ssize(items.codes) * 2 <= db.value<int>("SELECT COUNT(*) FROM product1")) {
        for (const auto& [kind, join] : line_tables)
            db.each<StoredDraw>("SELECT d.auto_id, d.rec_type, d.s_rec_no, d.p_rec_no, d.quantity, "
                                "d.rec_type = 'S' AS is_sale, d.online_status IS NOT NULL AS is_marked "
                                "FROM c_order3 d JOIN " +
                                    join + " WHERE d.rec_type = ? AND l.item_code IN (?)" +
                                    redrawn_if_a_sale(kind) + items.lock(),
                                {kind, items.value()},
                                [&](const StoredDraw& draw) { draws.push_back(draw); });
        return draws;
    }
    std::vector<int> listed = items.codes;
    std::ranges::sort(listed);
    // The same lines as `line_tables` join: a sale's with its bill, which is not a vehicle sale.
    db.each<ItemDraw>(
        "SELECT d.auto_id, d.rec_type, d.s_rec_no, d.p_rec_no, d.quantity, d.rec_type = 'S' AS is_sale, "
        "d.online_status IS NOT NULL AS is_marked, COALESCE(CASE d.rec_type "
        "WHEN 'S' THEN IF(" +
            redrawn_sale("o", "s") +
            ", s.item_code, 0) WHEN 'R' THEN r.item_code "
            "WHEN 'T' THEN t.item_code WHEN 'J' THEN c.item_code END, 0) AS item_code FROM c_order3 d "
            "LEFT JOIN c_order1 s ON d.rec_type = 'S' AND s.s_rec_no = d.s_rec_no "
            "LEFT JOIN c_order o ON o.order_no = s.order_no "
            "LEFT JOIN return2 r ON d.rec_type = 'R' AND r.rt_rec_no = d.s_rec_no "
            "LEFT JOIN gud_tran t ON d.rec_type = 'T' AND t.t_rec_no = d.s_rec_no "
            "LEFT JOIN conv_stk c ON d.rec_type = 'J' AND c.c_rec_no = d.s_rec_no" +
            items.lock(),
        {}, [&](const ItemDraw& draw) {
            if (draw.item_code != 0 && std::ranges::binary_search(listed, draw.item_code))
                draws.push_back(draw);
        });
    return draws;
}

LineKey key_of(const StoredDraw& draw) { return {static_cast<DrawKind>(draw.rec_type), draw.s_rec_no}; }

/// The keys of the lines, in order.
std::vector<LineKey> keys_of(std::span<const ReplayedLine> lines) {
    std::vector<LineKey> keys;
    keys.reserve(lines.size());
    for (const ReplayedLine& line : lines)
        keys.emplace_back(line.rec_type, line.rec_no);
    std::ranges::sort(keys);
    return keys;
}

/// Whether each draw, the draws by line, is of one of the lines whose keys, in order, are `keys`: one walk
/// through both.
std::vector<bool> of_lines(std::span<const StoredDraw> draws, std::span<const LineKey> keys) {
    std::vector<bool> of(draws.size());
    auto key = keys.begin();
    for (std::size_t at = 0; at < draws.size(); ++at) {
        const LineKey line = key_of(draws[at]);
        while (key != keys.end() && *key < line)
            ++key;
        of[at] = key != keys.end() && *key == line;
    }
    return of;
}

/// Where a line of each kind is found, with its item and day.
const std::pair<DrawKind, std::string> days_of_lines[] = {
    {DrawKind::Sale, "SELECT l.s_rec_no AS rec_no, l.item_code, o.date FROM c_order1 l LEFT JOIN c_order o "
                     "ON o.order_no = l.order_no WHERE " +
                         redrawn_sale("o", "l") + " AND l.s_rec_no IN (?)"},
    {DrawKind::Return, "SELECT l.rt_rec_no AS rec_no, l.item_code, h.date FROM return2 l JOIN return1 h "
                       "ON h.return_no = l.return_no WHERE l.rt_rec_no IN (?)"},
    {DrawKind::Transfer, "SELECT t_rec_no AS rec_no, item_code, tran_date AS date FROM gud_tran "
                         "WHERE t_rec_no IN (?)"},
    {DrawKind::Conversion, "SELECT c_rec_no AS rec_no, item_code, date FROM conv_stk WHERE c_rec_no IN (?)"},
};

/// Whether the line reached the last pass of its allocation and there took goods that a closer step would
/// now find in a batch received on or after `from`: goods of its own day or before that only the loosest
/// steps let it take, or goods of a later day before `from`. The last pass walks the goods of every day by
/// its closer steps before it takes any by the loosest, and by its step of godowns before its last step
/// takes any batch, so such a line takes the later batch first.
bool takes_later_goods_first(const Allocator& allocator, const WorkingSet& batches, const ReplayedLine& line,
                             std::span<const StoredDraw> draws, QDate from) {
    bool reached_last_pass = false;
    bool took_by_the_last_step = false;
    for (const StoredDraw& draw : draws)
        if (const OpenBatch* batch = batches.find(draw.p_rec_no)) {
            reached_last_pass =
                reached_last_pass ||
                (batch->received > line.date ? batch->received < from
                                             : !allocator.admits_before_the_loosest_steps(line, *batch));
            took_by_the_last_step =
                took_by_the_last_step || !allocator.admits_before_the_last_step(line, *batch);
        }
    return reached_last_pass &&
           std::ranges::any_of(batches.batches_of(line.item_code), [&](const OpenBatch* batch) {
               return batch->received >= from && batch->p_rec_no != line.own_batch &&
                      (allocator.admits_before_the_loosest_steps(line, *batch) ||
                       (took_by_the_last_step && allocator.admits_before_the_last_step(line, *batch)));
           });
}

/// The labels of a kind of line before a day, by kind.
const std::pair<DrawKind, std::string> labels_before[] = {
    {DrawKind::Sale,
     "SELECT l.s_rec_no AS rec_no, l.item_code, o.date, l.batch, l.mrp, l.godown_no FROM c_order1 l "
     "LEFT JOIN c_order o ON o.order_no = l.order_no WHERE " +
         redrawn_sale("o", "l") + " AND COALESCE(o.date < ?, TRUE) AND "},
    {DrawKind::Return, "SELECT l.rt_rec_no AS rec_no, l.item_code, h.date, l.batch, l.mrp, l.godown_no "
                       "FROM return2 l JOIN return1 h ON h.return_no = l.return_no WHERE h.date < ? AND "},
    {DrawKind::Transfer, "SELECT t_rec_no AS rec_no, item_code, tran_date AS date, batch, mrp, "
                         "from_cd AS godown_no FROM gud_tran l WHERE tran_date < ? AND "},
    {DrawKind::Conversion,
     "SELECT c_rec_no AS rec_no, item_code, date, '' AS batch, 0 AS mrp, 0 AS godown_no "
     "FROM conv_stk l WHERE date < ? AND "},
};

} // namespace

Labels read_labels_before(db::Connection& db, const ListedItems& items, QDate from) {
    Labels labels;
    for (const auto& [kind, query] : labels_before)
        db.each<LabelOfLine>(query + items.has("l.item_code"), {from, items.value()},
                             [&](const LabelOfLine& line) { labels.emplace_back(kind, line); });
    return labels;
}

namespace {

/// The labels of lines by their keys, in the order of the keys.
using LabelsByKey = std::vector<std::pair<LineKey, const LabelOfLine*>>;

/// The lines of the items before `from` that may have reached the last pass of their allocation on a batch
/// received before `from`: a line with a draw on a batch of a later day than its own, or of another batch
/// number, MRP or godown than its own. Any other draw a closer step admits, unless every closer step weighs
/// rates, when all the lines drawn on such batches are given. Told by their labels alone, since most of the
/// lines of the year come before `from`, and the few given are then read whole. `earlier` is in the order of
/// its lines' keys, as `labels` are, so that one walk through both pairs each line's draws with its label.
std::vector<LineKey> lines_that_may_have_drawn_loosely(const Allocator& allocator, const WorkingSet& batches,
                                                       const LabelsByKey& labels,
                                                       std::span<const StoredDraw> earlier) {
    std::vector<LineKey> keys;
    if (earlier.empty())
        return keys;
    if (allocator.closer_steps_weigh_rates()) {
        for (const StoredDraw& draw : earlier)
            keys.push_back(key_of(draw));
        return keys;
    }
    auto label = labels.begin();
    for (auto drawn = earlier.begin(); drawn != earlier.end();) {
        const LineKey key = key_of(*drawn);
        const auto next = std::ranges::find_if(drawn, earlier.end(),
                                               [&](const StoredDraw& draw) { return key_of(draw) != key; });
        const std::span<const StoredDraw> of_line(drawn, next);
        drawn = next;
        while (label != labels.end() && label->first < key)
            ++label;
        for (auto same = label; same != labels.end() && same->first == key; ++same) {
            const LabelOfLine& line = *same->second;
            const QString batch_number = trim_right(line.batch);
            if (std::ranges::any_of(of_line, [&](const StoredDraw& draw) {
                    const OpenBatch* batch = batches.find(draw.p_rec_no);
                    return batch &&
                           (batch->received > line.date || batch->mrp != line.mrp ||
                            (!batch_number.isEmpty() && !same_as_stored(batch->batch, batch_number)) ||
                            (line.godown_no != 0 && batch->godown_no != line.godown_no));
                })) {
                keys.push_back(key);
                break;
            }
        }
    }
    return keys;
}

/// The first day from which the items' lines must be drawn afresh: `from`, or the day of an earlier line of
/// theirs that found no goods, or took goods received on or after `from`, since the last pass of its
/// allocation may reach the goods of those days, or reached that pass and takes them first now
/// (`takes_later_goods_first`), or that stands on another of the items' batches, or took goods of one of
/// their batches that no line draws on (a cancelled purchase's), which a rebuild of every item never draws it
/// on. `later` are the lines from `from` on; the other lines of those draws are looked up
/// by their keys. A line so looked up that is of another item and drew on one of these items' batches, open
/// or not, sets `crossed`, whatever its day, and so does one of the items' lines before `from` that drew on a
/// batch of none of the items: those are the lines drawn on such a batch that are neither among `later` nor
/// among the items' lines before `from`, which `labels` give. `draws` are by line (`put_by_line`), and
/// `later` tells for each whether it is of a line from `from` on.
QDate first_day_drawn_afresh(const Year& year, const ListedItems& items, const Allocator& allocator,
                             const WorkingSet& batches, const QDate from, const std::vector<bool>& later,
                             std::span<const StoredDraw> draws, std::future<Labels>& labels, bool& crossed) {
    db::Connection& db = year.db;
    QDate first = from;
    std::map<DrawKind, std::set<int>> earlier;
    std::set<LineKey> on_listed_batches;
    std::vector<StoredDraw> on_batches_by_day;
    /// The earlier lines drawn on the items' batches, with each batch's item.
    std::vector<std::pair<LineKey, int>> on_items_batches;
    std::vector<LineKey> off_the_items;
    /// The earlier lines that took goods of the items' batches that no line draws on, as a cancelled
    /// purchase's.
    std::vector<LineKey> on_closed_batches;
    const bool seeks_crossings = !items.are_all() && !items.with_crossed;
    for (std::size_t at = 0; at < draws.size(); ++at) {
        if (later[at])
            continue;
        const StoredDraw& draw = draws[at];
        const LineKey key = key_of(draw);
        const OpenBatch* batch = draw.p_rec_no == 0 ? nullptr : batches.find(draw.p_rec_no);
        if (draw.p_rec_no == 0 || (batch && batch->received >= from))
            earlier[key.first].insert(key.second);
        else if (batch && allocator.may_draw_loosely())
            on_batches_by_day.push_back(draw);
        if (batch && batch->received >= from)
            on_listed_batches.insert(key);
        if (batch && !items.are_all())
            on_items_batches.emplace_back(key, WorkingSet::item_of(*batch));
        else if (draw.p_rec_no != 0 && seeks_crossings && !batches.holds(draw.p_rec_no))
            off_the_items.push_back(key);
        else if (!batch && draw.p_rec_no != 0 && draw.quantity != 0 && batches.holds(draw.p_rec_no))
            on_closed_batches.push_back(key);
    }
    const Labels labels_before_from = labels.get();
    LabelsByKey before;
    before.reserve(labels_before_from.size());
    for (const auto& [kind, line] : labels_before_from)
        before.emplace_back(LineKey{kind, line.rec_no}, &line);
    const auto key_of_label = [](const auto& label) { return label.first; };
    if (!std::ranges::is_sorted(before, {}, key_of_label))
        std::ranges::sort(before, {}, key_of_label);
    const auto label_of = [&](const LineKey& key) -> const LabelOfLine* {
        const auto found = std::ranges::lower_bound(before, key, {}, key_of_label);
        return found != before.end() && found->first == key ? found->second : nullptr;
    };
    std::map<DrawKind, std::set<int>> across;
    // Those lines stand by line, as the draws do, and so do the labels: one walk through both.
    auto label = before.begin();
    for (const auto& [key, item_code] : on_items_batches) {
        while (label != before.end() && label->first < key)
            ++label;
        if (const LabelOfLine* line =
                label != before.end() && label->first == key ? label->second : nullptr) {
            if (line->item_code != item_code && line->date < first)
                first = line->date;
        } else if (seeks_crossings && !on_listed_batches.contains(key)) {
            across[key.first].insert(key.second);
        }
    }
    for (const LineKey& key : on_closed_batches) {
        if (const LabelOfLine* line = label_of(key)) {
            if (line->date < first)
                first = line->date;
        } else if (seeks_crossings) {
            across[key.first].insert(key.second);
        }
    }
    crossed =
        crossed || std::ranges::any_of(off_the_items, [&](const LineKey& key) { return label_of(key); });
    std::vector<int> listed = items.codes;
    std::ranges::sort(listed);
    constexpr std::size_t keys_per_query = 10'000;
    for (const auto& [kind, query] : days_of_lines) {
        const std::set<int>& keys = earlier[kind];
        const std::set<int>& crossing = across[kind];
        std::vector<int> all(keys.begin(), keys.end());
        all.insert(all.end(), crossing.begin(), crossing.end());
        std::ranges::sort(all);
        all.erase(std::ranges::unique(all).begin(), all.end());
        for (std::size_t at = 0; at < all.size(); at += keys_per_query)
            db.each<DayOfLine>(
                query + items.lock(),
                {db::list(std::span(all).subspan(at, std::min(keys_per_query, all.size() - at)))},
                [&](const DayOfLine& line) {
                    const bool is_listed =
                        items.are_all() || std::ranges::binary_search(listed, line.item_code);
                    if (keys.contains(line.rec_no)) {
                        if (line.date < first && is_listed)
                            first = line.date;
                        if (!is_listed && on_listed_batches.contains(LineKey{kind, line.rec_no}))
                            crossed = true;
                    }
                    if (!is_listed && crossing.contains(line.rec_no))
                        crossed = true;
                });
    }

    // By line, as the draws are.
    std::vector<LineKey> loose =
        lines_that_may_have_drawn_loosely(allocator, batches, before, on_batches_by_day);
    std::ranges::sort(loose);
    loose.erase(std::ranges::unique(loose).begin(), loose.end());
    for (std::size_t at = 0; at < loose.size(); at += keys_per_query) {
        const auto keys = std::span(loose).subspan(at, std::min(keys_per_query, loose.size() - at));
        for (const ReplayedLine& line : read_outgoing_lines(year, items, keys))
            if (line.date < first &&
                takes_later_goods_first(allocator, batches, line,
                                        std::ranges::equal_range(on_batches_by_day,
                                                                 LineKey{line.rec_type, line.rec_no}, {},
                                                                 key_of),
                                        from))
                first = line.date;
    }
    return first;
}

/// Gives the batches of the items whose lines keep to a branch the branch that received each, as the stock
/// statement places it, so that those lines take only from their branch's batches.
void place_branches(const Year& year, WorkingSet& batches, std::span<const ReplayedLine> lines) {
    std::set<int> items;
    for (const ReplayedLine& line : lines)
        if (line.br_code != 0)
            items.insert(line.item_code);
    if (items.empty())
        return;
    for (const auto& [p_rec_no, br_code] :
         receiving_branches(year, std::vector<int>(items.begin(), items.end())))
        if (OpenBatch* batch = batches.find(p_rec_no))
            batch->br_code = br_code;
}

} // namespace

GoodsComingBack::GoodsComingBack(const Year& year, const ListedItems& items, WorkingSet& batches)
    : year_(year), items_(items), batches_(batches), lines_(unbatched_returns(year.db, items)) {
    std::ranges::sort(lines_, {},
                      [](const UnbatchedReturn& line) { return std::pair(line.date, line.rt_rec_no); });
    is_back_.assign(lines_.size(), false);
    for (std::size_t at = 0; at < lines_.size(); ++at)
        by_sale_[lines_[at].sp_rec_no].push_back(at);
}

void GoodsComingBack::drawn(int sale, std::vector<SaleDraw> draws) {
    const auto lines = by_sale_.find(sale);
    if (lines == by_sale_.end())
        return;
    draws_.insert_or_assign(sale, std::move(draws));
    for (const std::size_t line : lines->second)
        if (line < next_ && !is_back_[line])
            bring_back(line);
}

void GoodsComingBack::drawn(int sale, std::span<const Drawn> draws) {
    if (!awaits(sale))
        return;
    std::vector<SaleDraw> made;
    made.reserve(draws.size());
    for (const Drawn& draw : draws)
        made.push_back({sale, draw.p_rec_no, draw.quantity});
    drawn(sale, std::move(made));
}

void GoodsComingBack::reach(const QDate& day) {
    for (; next_ < lines_.size() && lines_[next_].date <= day; ++next_)
        if (draws_.contains(lines_[next_].sp_rec_no))
            bring_back(next_);
}

std::vector<BroughtBack> GoodsComingBack::finish() {
    for (; next_ < lines_.size(); ++next_)
        if (draws_.contains(lines_[next_].sp_rec_no))
            bring_back(next_);
    std::vector<int> undrawn;
    for (std::size_t at = 0; at < lines_.size(); ++at)
        if (!is_back_[at])
            undrawn.push_back(lines_[at].sp_rec_no);
    if (!undrawn.empty()) {
        std::map<int, std::vector<SaleDraw>> stored;
        year_.db.each<SaleDraw>(
            "SELECT s_rec_no, p_rec_no, quantity FROM c_order3 WHERE rec_type = 'S' AND s_rec_no IN (?)" +
                items_.lock(),
            {db::list(undrawn)}, [&](const SaleDraw& draw) { stored[draw.s_rec_no].push_back(draw); });
        for (auto& [sale, draws] : stored)
            drawn(sale, std::move(draws));
    }
    // What came back of a draw that found no batch comes back beside it.
    std::vector<BroughtBack> shares, waiting;
    for (std::size_t at = 0; at < lines_.size(); ++at)
        if (is_back_[at])
            share_out(lines_[at], draws_.at(lines_[at].sp_rec_no), shares);
    std::ranges::copy_if(shares, std::back_inserter(waiting),
                         [](const BroughtBack& share) { return share.p_rec_no == 0; });
    return waiting;
}

void GoodsComingBack::bring_back(std::size_t line) {
    is_back_[line] = true;
    std::vector<BroughtBack> shares;
    share_out(lines_[line], draws_.at(lines_[line].sp_rec_no), shares);
    // A sale's draw on a batch in transit, or on one here that brings nothing, is a serial's, and what comes
    // back of it comes back into that batch, as the stock statement counts it.
    for (const BroughtBack& share : shares)
        if (OpenBatch* batch = batches_.find_for_serial(share.p_rec_no)) {
            const Decimal packs = batch->stock, units = batch->stock1;
            take_draw(*batch, {.retail = share.retail, .boxsize = share.boxsize}, -share.quantity);
            if (moved_)
                moved_(*batch, lines_[line].date, batch->stock - packs, batch->stock1 - units);
        }
}

void purge_draws(db::Connection& db, const ListedItems& items, const Progress& progress) {
    progress(purging);
    release_serials(db, items);
}

void regenerate_draws(const Year& year, const ListedItems& items, WorkingSet& batches, GoodsComingBack& back,
                      const Progress& progress) {
    std::vector<ReplayedLine> lines = read_outgoing_lines(year, items, progress);
    std::optional<StoredDraws> stored;
    if (items.are_all())
        stored.emplace(year.db, lines, progress);
    else
        stored.emplace(year.db, draws_of_lines_of(year.db, items), items.locks, progress);
    place_branches(year, batches, lines);
    DrawWriter writer(year, batches, back, &*stored, items.locks);
    keep_to_the_prices_drawn(lines, batches, writer.allocator(),
                             [&](const LineKey& key) { return stored->of_line(key); });
    writer.hold(lines);
    replay(lines, back, progress, [&](ReplayedLine& line) { writer.allocate(line); });
    writer.finish(progress);
}

namespace {

/// Whether a line drawn afresh, as `replayed` tells of each draw, drew on a batch that is none of the items'.
bool draws_off_the_items(const WorkingSet& batches, const std::vector<bool>& replayed,
                         std::span<const StoredDraw> draws) {
    for (std::size_t at = 0; at < draws.size(); ++at)
        if (replayed[at] && draws[at].p_rec_no != 0 && !batches.holds(draws[at].p_rec_no))
            return true;
    return false;
}

} // namespace

bool regenerate_draws_from(const Year& year, const ListedItems& items, WorkingSet& batches,
                           GoodsComingBack& back, const QDate& from, ReadAhead* ahead) {
    const Allocator allocator(year.settings, count_godowns_in_use(year.db));
    // The labels of the earlier lines come meanwhile on a connection of their own, as committed: the writer
    // leaves the lines of days before its documents as they stand, and those that the labels pick out are
    // read again, locked, before any is drawn. They also tell the items' own lines from the others' among
    // those drawn on the items' batches, and which of the items' earlier lines stand on another item's batch.
    // Those read ahead are of the same day, and of items among these: the others' labels are read here.
    std::vector<int> listed = items.codes;
    std::ranges::sort(listed);
    const bool lines_ahead = ahead && !ahead->lines_taken && ahead->from == from && !items.are_all() &&
                             std::ranges::includes(listed, ahead->lines.items);
    ListedItems unread = items;
    if (lines_ahead) {
        unread.codes.clear();
        std::ranges::set_difference(listed, ahead->lines.items, std::back_inserter(unread.codes));
    }
    std::future<Labels> labels =
        (allocator.may_draw_loosely() && !allocator.closer_steps_weigh_rates()) || !items.are_all()
            ? std::async(std::launch::async,
                         [&, earlier = lines_ahead ? std::move(ahead->labels) : Labels{}]() mutable {
                             if (lines_ahead && unread.codes.empty())
                                 return std::move(earlier);
                             db::Connection reader(year.db.endpoint(), year.db.database());
                             Labels read = read_labels_before(reader, unread, from);
                             read.insert(read.end(), earlier.begin(), earlier.end());
                             put_by_line(read);
                             return read;
                         })
            : std::async(std::launch::deferred, [] { return Labels{}; });
    std::vector<ReplayedLine> lines = lines_ahead
                                          ? read_outgoing_lines(year, items, from, std::move(ahead->lines))
                                          : read_outgoing_lines(year, items, {}, from);
    if (ahead)
        ahead->lines_taken = true;
    // One pass over all the draws costs the server less than finding the lines of so many. By line, they
    // are paired with the lines' keys in one walk.
    std::vector<StoredDraw> draws = ahead ? std::move(ahead->draws) : read_every_draw(year.db, items.locks);
    put_by_line(draws);
    std::vector<bool> replayed = of_lines(draws, keys_of(lines));
    bool crossed = false;
    if (const QDate first =
            first_day_drawn_afresh(year, items, allocator, batches, from, replayed, draws, labels, crossed);
        first < from) {
        lines = read_outgoing_lines(year, items, {}, first);
        replayed = of_lines(draws, keys_of(lines));
    }
    // A line that crosses to another item's batch, either way, can be drawn afresh only with that item: what
    // it drew comes off the batch that it stood on, which the working set holds only with its item.
    if (!items.with_crossed && (crossed || draws_off_the_items(batches, replayed, draws))) {
        if (ahead)
            ahead->draws = std::move(draws);
        return false;
    }
    // The sale lines that keep their draws bring back by them what customers brought back of them; the
    // draws of the lines drawn afresh stay, by line.
    std::map<int, std::vector<SaleDraw>> kept;
    std::size_t staying = 0;
    for (std::size_t at = 0; at < draws.size(); ++at) {
        const StoredDraw& draw = draws[at];
        if (replayed[at])
            draws[staying++] = draw;
        else if (draw.is_sale && back.awaits(draw.s_rec_no))
            kept[draw.s_rec_no].push_back({draw.s_rec_no, draw.p_rec_no, draw.quantity});
    }
    draws.resize(staying);
    for (auto& [sale, drawn] : kept)
        back.drawn(sale, std::move(drawn));

    place_branches(year, batches, lines);
    const Progress unseen;
    StoredDraws stored(year.db, std::move(draws), items.locks, unseen);
    // The triggers of draws are in place here, and the rows of those that go are written over: each changed
    // draw is one change for the online copy, and a line's new draws over its own rows leave most of their
    // indexes as they are.
    DrawWriter writer(year, batches, back, &stored, items.locks, true);

    // Each batch as it stood before the first of those lines drew on it. A move into a batch that holds no
    // stock gives back what its stored draws took too, as every line drawn afresh does, and takes out of the
    // batch it made in transit what they brought there.
    for (const ReplayedLine& line : lines) {
        const LineKey key{line.rec_type, line.rec_no};
        OpenBatch* arrival = serial_arrival_of(batches, line);
        for (const StoredDraw& draw : stored.of_line(key))
            if (OpenBatch* batch =
                    draw.p_rec_no == line.own_batch ? nullptr : batches.find_for_serial(draw.p_rec_no)) {
                take_draw(*batch, line, -draw.quantity);
                if (arrival)
                    move_into(*arrival, -draw.quantity);
            }
    }
    keep_to_the_prices_drawn(lines, batches, writer.allocator(),
                             [&](const LineKey& key) { return stored.of_line(key); });
    writer.hold(lines);
    replay(lines, back, {}, [&](ReplayedLine& line) { writer.allocate(line); });
    writer.finish();
    return true;
}

bool check_draws(const Year& year, WorkingSet& batches, GoodsComingBack& back, const Progress& progress) {
    std::vector<ReplayedLine> lines = read_outgoing_lines(year, {}, progress);
    place_branches(year, batches, lines);
    DrawCheck check(year, batches, back, lines);
    check.keep_to_the_prices_drawn(lines);
    check.hold(lines);
    replay(lines, back, progress, [&](ReplayedLine& line) { check.check_p_rec(line); });
    check.replace_misfits();
    return check.has_allocated();
}

} // namespace stock
