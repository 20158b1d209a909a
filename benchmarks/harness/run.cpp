/*
 * Finds the busiest codes of the year for benchmarks to work on, and measures their work.
 * `measure` clears the peak memory mark, repeats the work within a budget of goes and seconds, and
 * then reads the mark.
 */
#include "benchmarks/harness/bench.h"

#include <malloc.h>

#include <chrono>
#include <fstream>

namespace bench {
namespace {

constexpr int most_goes = 5;
constexpr double patience_seconds = 8;

// Freed memory goes back to the system first, or the new peak would start from what earlier work
// left in the heap.
void forget_peak_memory() {
    malloc_trim(0);
    constexpr int reset_high_water_mark = 5;
    std::ofstream("/proc/self/clear_refs") << reset_high_water_mark;
}

// The kernel gives kilobytes and the division rounds down: 204,799 is 199 MB. Without the entry
// the result is 0.
int peak_megabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != "VmHWM:";) {
    }
    int kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

} // namespace

int Run::busiest_customer() {
    // The second sort key settles ties by the lowest code, so that runs agree.
    return db_.value<int>(
        "SELECT ledcode FROM c_order WHERE ledcode > 0 GROUP BY ledcode ORDER BY COUNT(*) DESC, 1");
}

int Run::busiest_item() {
    return db_.value<int>("SELECT item_code FROM purch1 GROUP BY item_code ORDER BY COUNT(*) DESC, 1");
}

int Run::busiest_company() {
    return db_.value<int>("SELECT under FROM product1 WHERE item_code = ?", {busiest_item()});
}

void Run::measure(const std::function<void()>& work) {
    forget_peak_memory();
    double spent = 0;
    // Time is checked between goes, never within one: goes of 3 s each stop after the third, at 9
    // s, and one of 8 s is not repeated. The work must therefore bear being run again.
    for (int go = 0; go < most_goes && spent < patience_seconds; ++go) {
        const auto start = std::chrono::steady_clock::now();
        work();
        const double taken = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        seconds_ = go == 0 ? taken : std::min(seconds_, taken);
        spent += taken;
    }
    megabytes_ = peak_megabytes();
}

} // namespace bench
