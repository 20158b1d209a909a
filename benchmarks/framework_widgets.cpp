// Links: framework

#include <QApplication>
#include <QKeyEvent>

#include "benchmarks/harness/bench.h"
#include "framework/picker.h"

namespace {

// Both columns that the benchmarks sort by, text and amount, come from one scattered number, and
// the date alone follows the order in which lines are made.
struct Line {
    QDate date;
    QString particular;
    Decimal amount;
};

// The remainder picks one of five trades and the number itself follows, so 7 gives "Bansal Pharma
// 7" and no two numbers share a name. `number` must not be negative, as its remainder would then
// fall before the list.
QString name_of(int number) {
    static const QStringList trades{"ASHA MEDICALS", "ASHA MEDICAL STORES", "Bansal Pharma", "CITY CHEMISTS",
                                    "ZENITH DRUGS"};
    return trades[number % trades.size()] + ' ' + QString::number(number);
}

// Multiplying by 7919 and wrapping at 499,979 scatters the numbers: count 64 gives 506,816, which
// wraps to 6,837 and an amount of 68.37. The two share no factor, so a number comes round again
// only in the last 21 lines. The product passes 32 bits, hence the qint64 count. With 1400 lines
// to a day, the dates run from 1 April 2025 to 24 March 2026.
std::vector<Line> half_a_million_lines() {
    std::vector<Line> lines;
    for (qint64 count = 0; count < 500'000; ++count) {
        const int scattered = static_cast<int>(count * 7919 % 499'979);
        lines.push_back(
            {QDate(2025, 4, 1).addDays(count / 1400), name_of(scattered), Decimal(scattered) / 100});
    }
    return lines;
}

// The constructor shows the empty window and handles its events, so a benchmark that makes its
// grid before `measure` does not time the first showing. `measure_sort` gives columns by their
// place in this list, from 0.
struct Ledger : ui::Grid<Line> {
    Ledger()
        : Grid("ledger", {{"Date", &Line::date},
                          {"Particular", &Line::particular, ui::Chars{40}, ui::Sortable},
                          {"Amount", &Line::amount, Picture{"99,99,99,999.99"}, ui::Sortable, ui::Summed}}) {
        resize(1366, 700);
        show();
        QApplication::processEvents();
    }
};

const bench::Case showing{"a grid shows 500,000 rows", {.times_r = 0.1}, [](bench::Run& run) {
                              Ledger grid;
                              std::vector<Line> lines = half_a_million_lines();
                              run.measure([&] {
                                  // `measure` may run this up to five times, so the rows are moved
                                  // in here and taken back at the end; otherwise the next go would
                                  // get a moved-from list.
                                  grid.set_rows(std::move(lines));
                                  grid.viewport()->repaint();
                                  lines = std::move(grid.rows());
                              });
                          }};

void measure_sort(bench::Run& run, int column) {
    Ledger grid;
    grid.set_rows(half_a_million_lines());
    // The grid is filled once, so a later go clicks the heading on rows in whatever order the go
    // before left.
    run.measure([&] {
        grid.click_heading(column);
        grid.viewport()->repaint();
    });
}

const bench::Case by_text{
    "a grid sorts 500,000 texts", {.times_r = 0.5}, [](bench::Run& run) { measure_sort(run, 1); }};
const bench::Case by_amount{
    "a grid sorts 500,000 amounts", {.times_r = 0.5}, [](bench::Run& run) { measure_sort(run, 2); }};

// The names are sorted and shown before the clock starts. The event lives on the stack, as
// `sendEvent` does not take ownership, and the same one serves each go. `processEvents` is timed
// too, so that work the key puts off to the event loop counts.
const bench::Case key_press{"a key in a picker of 20,000 names", {.times_r = 0.01}, [](bench::Run& run) {
                                std::vector<ui::PickRow> names;
                                for (int code = 1; code <= 20'000; ++code)
                                    names.push_back({code, name_of(code)});
                                std::ranges::sort(names, {}, &ui::PickRow::name);
                                ui::Picker picker("party");
                                picker.set_rows(std::move(names));
                                picker.show();
                                // No name begins with this letter, so all of them are tried.
                                QKeyEvent key(QEvent::KeyPress, Qt::Key_Q, Qt::NoModifier, "q");
                                run.measure([&] {
                                    QApplication::sendEvent(&picker, &key);
                                    QApplication::processEvents();
                                });
                            }};

} // namespace
