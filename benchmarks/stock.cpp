#include "benchmarks/harness/bench.h"
#include "stock/rebuild/balance_rebuild.h"
#include "stock/rebuild/stock_rebuild.h"
#include "stock/statement/chosen_items.h"
#include "stock/statement/statement.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <map>

namespace {

void measure_statement(bench::Run& run, std::vector<stock::ListEntry> companies) {
    const Year year = run.year();
    const stock::StatementOptions options{year.settings.period(), std::move(companies)};
    run.measure([&] { stock::stock_statement(year, options); });
}

const bench::Case all_items{"stock statement of all items",
                            {.times_r = 4, .megabytes = 500},
                            [](bench::Run& run) { measure_statement(run, stock::all_companies(run.db())); }};

const bench::Case one_company{"stock statement of one company", {.times_r = 0.3}, [](bench::Run& run) {
                                  measure_statement(run, {{run.busiest_company()}});
                              }};

/// The wall time and this thread's own work, in seconds.
struct Instant {
    double wall = 0, own = 0;

    static Instant now() {
        timespec own{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &own);
        return {std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(),
                double(own.tv_sec) + double(own.tv_nsec) * 1e-9};
    }
};

struct Spent {
    int count = 0;
    double wall = 0, own = 0;

    void add(const Instant& from, const Instant& to) {
        ++count;
        wall += to.wall - from.wall;
        own += to.own - from.own;
    }
};

/// Where a piece of work spends its time: by the steps that it reports, and by the kind of statement (with
/// the work that follows each until the next). What is not the program's own work is the wait on the server.
class StepClock {
public:
    explicit StepClock(db::Connection& db) : db_(db) {
        db.before_statement = [this](std::string_view sql) { statement(sql); };
    }
    ~StepClock() { db_.before_statement = nullptr; }
    StepClock(const StepClock&) = delete;
    StepClock& operator=(const StepClock&) = delete;

    Progress progress() {
        return Progress([this](const QString& text, qint64, qint64) { step(text); });
    }

    /// A text of figures alone tells how far the current step is.
    void step(const QString& text) {
        if (text == step_ || std::ranges::all_of(text, [](QChar c) {
                return c.isDigit() || c.isSpace() || QString("./%").contains(c);
            }))
            return;
        close(Instant::now());
        step_ = text;
        if (std::ranges::find(order_, text) == order_.end())
            order_.push_back(text);
    }

    void print() {
        close(Instant::now());
        std::printf("  %-70s %6s %8s %8s\n", "step, then statement", "count", "wall s", "wait s");
        for (const QString& step : order_)
            line(step.toStdString(), steps_[step]);
        for (const auto& [kind, spent] : statements_)
            if (spent.wall >= 0.05)
                line("  " + kind, spent);
        std::fflush(stdout);
    }

private:
    static void line(const std::string& name, const Spent& spent) {
        std::printf("  %-70s %6d %8.3f %8.3f\n", name.c_str(), spent.count, spent.wall,
                    spent.wall - spent.own);
    }

    void statement(std::string_view sql) {
        const Instant now = Instant::now();
        close_statement(now);
        statement_ = std::string(sql.substr(0, 50));
        std::ranges::replace(statement_, '\n', ' ');
    }

    void close_statement(const Instant& now) {
        if (!statement_.empty())
            statements_[statement_].add(statement_start_, now);
        statement_.clear();
        statement_start_ = now;
    }

    void close(const Instant& now) {
        close_statement(now);
        if (!step_.isEmpty())
            steps_[step_].add(step_start_, now);
        step_start_ = now;
    }

    db::Connection& db_;
    QString step_;
    std::vector<QString> order_;
    std::map<QString, Spent> steps_;
    std::map<std::string, Spent> statements_;
    std::string statement_;
    Instant step_start_, statement_start_;
};

void measure_rebuild(bench::Run& run, const stock::Rebuild& rebuild) {
    run.measure([&] { stock::cor_stk(run.year(), rebuild); });
}

const bench::Case balances{"correction of the balances", {.times_r = 3}, [](bench::Run& run) {
                               run.measure([&] { stock::cor_bal(run.year()); });
                           }};

const bench::Case one_item{"stock rebuild of one item", {.times_r = 0.5}, [](bench::Run& run) {
                               measure_rebuild(run, {.items = {run.busiest_item()}});
                           }};

/// The items sold in a month of the busy year, which are most of them: a rebuild of so many costs no more
/// than one of all items, since both write only the lines whose draws change.
const bench::Case many_items{
    "stock rebuild of the items sold in a month", {.times_r = 10}, [](bench::Run& run) {
        const QDate first = run.year().settings.period().from.addMonths(6);
        const auto items = run.db().all<int>("SELECT DISTINCT l.item_code FROM c_order1 l JOIN c_order o ON "
                                             "o.order_no = l.order_no WHERE o.date BETWEEN ? AND ?",
                                             {first, first.addMonths(1).addDays(-1)});
        measure_rebuild(run, {.lregen = true, .items = items});
    }};

/// Also shows where its time goes, summed over its goes.
const bench::Case whole_year{"stock rebuild of all items", {.times_r = 10}, [](bench::Run& run) {
                                 StepClock clock(run.db());
                                 const Progress progress = clock.progress();
                                 run.measure([&] {
                                     stock::cor_stk(run.year(), {.lregen = true}, progress);
                                     clock.step("(between goes)");
                                 });
                                 clock.print();
                             }};

} // namespace
