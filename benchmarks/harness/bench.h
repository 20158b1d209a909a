#pragma once

#include "session/prompter.h"
#include "session/year.h"

#include <functional>

/// What `benchmarks/FOLDER.cpp` needs to state a limit:
///
///     const bench::Case trial{"trial balance", {.times_r = 2.5, .megabytes = 300}, [](bench::Run& run) {
///         const Year year = run.year();
///         run.measure([&] { posting::compute_trial_balance(year, posting::Scope::whole(year)); });
///     }};
namespace bench {

/// Dismisses every box at once.
class HastyUser : public Prompter {
public:
    Answer show(const Message&) override { return Answer::ok; }
    std::optional<QString> input(const Input&) override { return std::nullopt; }
    std::optional<QString> choose_file(const FileRequest&) override { return std::nullopt; }
    std::optional<int> pick(const QStringList&, int) override { return std::nullopt; }
    void notice(const QString&) override {}
    QString wait_for_key(const QString&) override { return {}; }
    void progress(const QString&, qint64, qint64) override {}
    void clear_notice() override {}
    void shellexec(const QString&) override {}
};

struct Limit {
    /// The most time allowed, in multiples of R: what a bare client takes to read the year's sale lines.
    double times_r = 0;
    /// The most memory that the program may hold meanwhile; 0 for no limit.
    int megabytes = 0;
};

/// The busy year is company 1 of this master database, for 2025-26.
inline constexpr char base_name[] = "dunmarrow";
inline constexpr int ccode = 1;

/// One benchmark's turn on the busy year. Each program gets a fresh copy of it, so writing does no harm.
class Run {
public:
    explicit Run(db::Connection& db) : db_(db), settings_(YearSettings::read(db)) {}

    db::Connection& db() { return db_; }
    const db::Endpoint& server() const { return db_.endpoint(); }
    Year year(Side side = Side::A) { return {db_, settings_, side}; }

    /// The customer with the most bills, the item with the most batches, and the company of that item.
    int busiest_customer();
    int busiest_item();
    int busiest_company();

    /// Times `work`: the best of up to five goes, fewer when it is slow. Call it once.
    void measure(const std::function<void()>& work);

    double seconds() const { return seconds_; }
    int megabytes() const { return megabytes_; }

private:
    db::Connection& db_;
    YearSettings settings_;
    double seconds_ = 0;
    int megabytes_ = 0;
};

/// Registers a benchmark. Define it as a constant of the file.
struct Case {
    Case(const char* name, Limit limit, std::function<void(Run&)> body);
};

} // namespace bench
