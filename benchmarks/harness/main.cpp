/*
 * Runs the registered benchmarks against their limits and turns the outcome into the exit status.
 * The `Case` constants register `perform` with the benchmark library before `main` starts.
 * `perform` gives a benchmark's body a `Run` on the one shared `Stage`, then passes its time and
 * memory on as counters. `LimitReporter` compares these with the limits and counts the failures,
 * from which `main` takes its result.
 */
#include "benchmarks/harness/bench.h"
#include "benchmarks/harness/busy_year.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace bench {
namespace {

/// The busy year and R, which are made ready when the first benchmark needs them.
class Stage {
public:
    // Being a function's static, the stage outlives `main`, which therefore calls `close` itself
    // while the application still exists.
    static Stage& get() {
        static Stage stage;
        return stage;
    }

    // R is timed by the same `Run::measure` as the benchmarks, so it too is the best of up to five
    // goes. `r()` is 0 until this has run, so call this first.
    db::Connection& db() {
        if (!year_) {
            year_.emplace(QApplication::arguments().contains("--afresh"));
            Run yardstick(year_->db());
            yardstick.measure([&] { year_->read_sale_lines(); });
            r_ = yardstick.seconds();
            std::printf("%-52s %9.4f s\n", "R", r_);
        }
        return year_->db();
    }
    double r() const { return r_; }
    void close() { year_.reset(); }

private:
    std::optional<BusyYear> year_;
    double r_ = 0;
};

// Registration fixes one iteration, so the loop body runs once; the repeated goes are made within
// `Run::measure`.
void perform(benchmark::State& state, Limit limit, const std::function<void(Run&)>& body) {
    for ([[maybe_unused]] auto iteration : state) {
        try {
            Run run(Stage::get().db());
            body(run);
            // A body that never calls `measure` leaves 0 seconds, which would otherwise pass as 0
            // R.
            if (run.seconds() == 0)
                throw Failure("it measured nothing");
            state.SetIterationTime(run.seconds());
            // A work of 1.2 s where R is 4 s is reported as 0.3 R.
            state.counters = {{"R", run.seconds() / Stage::get().r()},
                              {"most_R", limit.times_r},
                              {"MB", run.megabytes()},
                              {"most_MB", limit.megabytes}};
        } catch (const std::exception& failure) {
            // The exception ends this benchmark only; the reporter counts it and the next one
            // still runs.
            state.SkipWithError(failure.what());
            break;
        }
    }
}

/// Prints a line for each benchmark and counts those that failed or went over a limit.
class LimitReporter : public benchmark::BenchmarkReporter {
public:
    // Returning false would stop the library from running the benchmarks.
    bool ReportContext(const Context&) override { return true; }

    // `Run` here is the library's own type, inherited from the reporter, and not `bench::Run`.
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            std::printf("%-52s ", run.run_name.function_name.c_str());
            if (run.error_occurred)
                std::printf("FAILED: %s", run.error_message.c_str());
            // A failed run has no counters, and `at` would throw on them, so the figures are
            // looked at only when there was no error.
            failures += run.error_occurred || !print_figures(run) ? 1 : 0;
            std::printf("\n");
            std::fflush(stdout);
        }
    }

    int failures = 0;

private:
    static bool print_figures(const Run& run) {
        const auto figure = [&](const char* name) { return run.counters.at(name).value; };
        std::printf("%9.4f s %8.3f R (limit %g R)", run.real_accumulated_time, figure("R"), figure("most_R"));
        const bool limits_memory = figure("most_MB") > 0;
        if (limits_memory)
            std::printf("  %.0f MB (limit %.0f MB)", figure("MB"), figure("most_MB"));
        // A figure equal to its limit still holds.
        const bool holds =
            figure("R") <= figure("most_R") && (!limits_memory || figure("MB") <= figure("most_MB"));
        std::printf("%s", holds ? "" : "  OVER");
        return holds;
    }
};

} // namespace

Case::Case(const char* name, Limit limit, std::function<void(Run&)> body) {
    benchmark::RegisterBenchmark(name, perform, limit, std::move(body))->Iterations(1)->UseManualTime();
}

} // namespace bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Qt reads this when the application is made, so it must be set before; no display is then
    // needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    bench::LimitReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    bench::Stage::get().close();
    return reporter.failures == 0 ? 0 : 1;
}
