/*
 * Times the exception reports on stock: estimates waiting for a batch, expiring batches, and idle
 * or excess stock. The reports only read and can be repeated as they are. Conversion and write-off
 * use up what they work on, so their cases collect a supply of lines or batches first and let each
 * go take the next part of it.
 */
#include "benchmarks/harness/bench.h"
#include "stockreports/exceptions/estimates.h"
#include "stockreports/exceptions/expiry_list.h"
#include "stockreports/exceptions/idle_stock.h"
#include "stockreports/exceptions/self_breakage.h"

#include <deque>

namespace {

using namespace stockreports;

const bench::Case estimate_list{"estimate list", {.times_r = 0.2}, [](bench::Run& run) {
                                    run.measure([&] { unbatched_lines(run.db()); });
                                }};

/// Lines saved while their items had no stock wait for a batch. Every sale of the busy year found one, so
/// some lines drawn from a single batch are made to wait, as such lines would.
void make_waiting_lines(db::Connection& db, int count) {
    // HAVING keeps the sale lines with a single draw, so MIN(auto_id) is the id of that very draw.
    // The choice is made in a derived table, as MySQL does not let an UPDATE with a join carry a
    // LIMIT of its own.
    db.exec("UPDATE c_order3 d JOIN (SELECT MIN(auto_id) AS auto_id FROM c_order3 WHERE rec_type = 'S' "
            "AND p_rec_no <> 0 GROUP BY s_rec_no HAVING COUNT(*) = 1 LIMIT ?) one USING (auto_id) "
            "SET d.p_rec_no = 0",
            {count});
}

/// Each go gives another waiting line a batch of its item that holds stock.
const bench::Case conversion{"conversion of one estimate", {.times_r = 0.02}, [](bench::Run& run) {
                                 constexpr std::size_t lines = 10;
                                 // A shortage is met with ten more lines, not just the missing
                                 // ones: if 7 wait, up to 17 do afterwards.
                                 if (unbatched_lines(run.db()).size() < lines)
                                     make_waiting_lines(run.db(), int(lines));
                                 std::deque<std::pair<Estimate, int>> work;
                                 // The list is read again, since lines may just have been made to
                                 // wait.
                                 for (const Estimate& line : unbatched_lines(run.db())) {
                                     const int batch = run.db().value<int>(
                                         "SELECT p_rec_no FROM purch1 WHERE item_code = ? AND stock > 0 "
                                         "ORDER BY stock DESC LIMIT 1",
                                         {line.item_code});
                                     // A batch number of 0 stands for no batch, as it does in the
                                     // waiting lines, so such a line could not be converted.
                                     if (batch != 0)
                                         work.emplace_back(line, batch);
                                     if (work.size() == lines)
                                         break;
                                 }
                                 run.measure([&] {
                                     // The queue holds ten lines at most, so goes beyond its
                                     // length fail here rather than time nothing.
                                     if (work.empty())
                                         throw Failure("No waiting line is left to be given a batch");
                                     // The pair is copied out, not bound by reference, because
                                     // pop_front() destroys the element before convert() uses it.
                                     const auto [line, batch] = work.front();
                                     work.pop_front();
                                     convert(run.db(), line, batch);
                                 });
                             }};

ExpiryCriteria within_a_year(bench::Run& run) {
    return {.limits = {30, 90, 365}, .as_on = run.year().settings.inf.finyr};
}

const bench::Case expiry_list{"expiry list of all companies", {.times_r = 0.3}, [](bench::Run& run) {
                                  run.measure([&] { expiring_batches(run.db(), within_a_year(run)); });
                              }};

/// Each go writes off another hundred batches.
const bench::Case write_off_batches{
    "write-off of 100 batches", {.times_r = 0.1}, [](bench::Run& run) {
        std::vector<ExpiryRow> batches;
        // Rows that are not batches are dropped, so that a slice of a hundred rows is a hundred
        // batches.
        for (ExpiryRow& row : expiring_batches(run.db(), within_a_year(run)).rows)
            if (row.is_batch()) {
                row.ticked = true;
                batches.push_back(row);
            }
        std::size_t next = 0;
        run.measure([&] {
            // The end is held to the size of the list. With 250 batches the goes take 0 to 99, 100
            // to 199 and 200 to 249, and a further go gets an empty range.
            const std::size_t end = std::min(next + 100, batches.size());
            write_off(run.year(),
                      {batches.begin() + static_cast<long>(next), batches.begin() + static_cast<long>(end)});
            // Moving on here keeps a later go from being given batches that were already written
            // off.
            next = end;
        });
    }};

// The choices are read by the caller and moved into one request that all goes share, so the time
// is of building the report alone.
void measure_idle(bench::Run& run, IdleKind kind, std::vector<IdleChoice> chosen) {
    const Year year = run.year();
    const IdleRequest request{kind, year.settings.inf.finyr1, 90, false, std::move(chosen)};
    run.measure([&] { build_idle_report(year, request); });
}

std::vector<IdleChoice> busiest(bench::Run& run) {
    const int code = run.busiest_company();
    std::vector<IdleChoice> chosen;
    // The loop does not stop at the first match, so all choices that carry the company's code are
    // taken. With no match the result is empty.
    for (const IdleChoice& choice : idle_choices(run.db()))
        if (choice.code == code)
            chosen.push_back(choice);
    return chosen;
}

const bench::Case immovable_all{"immovable stock of all companies", {.times_r = 4}, [](bench::Run& run) {
                                    measure_idle(run, IdleKind::Immovable, idle_choices(run.db()));
                                }};
const bench::Case immovable_one{"immovable stock of one company", {.times_r = 0.3}, [](bench::Run& run) {
                                    measure_idle(run, IdleKind::Immovable, busiest(run));
                                }};
const bench::Case over_all{"over stock of all companies", {.times_r = 4}, [](bench::Run& run) {
                               measure_idle(run, IdleKind::OverStock, idle_choices(run.db()));
                           }};
const bench::Case over_one{"over stock of one company", {.times_r = 0.3}, [](bench::Run& run) {
                               measure_idle(run, IdleKind::OverStock, busiest(run));
                           }};

} // namespace
