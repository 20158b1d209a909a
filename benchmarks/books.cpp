/*
 * Times the building of the cash book, journal, cash registers and day book, for the whole year or
 * its last day, then one correction that writes. Most cases build a book from the year inside the
 * callback and drop the result, so reading the data is part of the time. The print of the cash
 * book differs: its book is built beforehand. Two cases throw on an empty result, since a book
 * without entries would give a time that says nothing.
 */
#include "benchmarks/harness/bench.h"
#include "books/book_view.h"
#include "books/cash_book_print.h"
#include "books/cash_received_register.h"
#include "books/day_book.h"
#include "books/day_book_lines.h"
#include "posting/journal_book.h"

namespace {

const bench::Case cash_year{"the cash book window's book of the year", {.times_r = 2.5}, [](bench::Run& run) {
                                run.measure([&] {
                                    const posting::CashBook book = posting::cashbook(run.year());
                                    // Totals and balance text are worked out from the rows as the
                                    // window needs them, so the time covers more than the reading
                                    // of the book.
                                    books::balance_text(books::book_totals(book.rows, books::BookKind::Cash),
                                                        books::BookView::Detail);
                                });
                            }};

const bench::Case cash_day{
    "the cash book window's book of the last day", {.times_r = 1}, [](bench::Run& run) {
        const QDate last = run.year().settings.period().to;
        run.measure([&] {
            // The same date as start and end limits the book to a single day, the last of the
            // period in the settings.
            const posting::CashBook book = posting::cashbook(run.year(), {last, last});
            books::book_totals(book.rows, books::BookKind::Cash);
        });
    }};

const bench::Case journal_year{"the year's journal book", {.times_r = 0.3}, [](bench::Run& run) {
                                   run.measure([&] {
                                       // The check sits in the callback, so every go proves that
                                       // the book has vouchers.
                                       if (posting::journal_book(run.year()).empty())
                                           throw std::logic_error("the busy year has no journal voucher");
                                   });
                               }};

const bench::Case cash_print{"the text print of the year's cash book", {.times_r = 0.5}, [](bench::Run& run) {
                                 // Built once outside the callback, so the reading of the book
                                 // does not hide the cost of the print.
                                 const posting::CashBook book = posting::cashbook(run.year());
                                 run.measure([&] {
                                     // A new printout for each go; a shared one would grow by a
                                     // whole book every time.
                                     platform::Printout out;
                                     books::print_cash_book(out, book, run.year().settings,
                                                            {.title = "CASH BOOK", .with_narration = true});
                                 });
                             }};

const bench::Case paid_year{"the year's cash paid register", {.times_r = 0.5}, [](bench::Run& run) {
                                run.measure([&] { books::cash_paid_register(run.year(), {}); });
                            }};

const bench::Case received_year{"the year's cash received register", {.times_r = 0.5}, [](bench::Run& run) {
                                    run.measure([&] {
                                        if (books::cash_received_register(run.year(), {}).by_date.empty())
                                            throw std::logic_error("the busy year received no cash");
                                    });
                                }};

const bench::Case day_book_year{"the year's day book with its lines", {.times_r = 1.5}, [](bench::Run& run) {
                                    run.measure([&] {
                                        const books::DayBook book =
                                            books::day_book(run.year(), run.year().settings.period());
                                        books::fill_data(book, "Breakage");
                                    });
                                }};

const bench::Case day_book_day{
    "the day book of the year's last day", {.times_r = 0.5}, [](bench::Run& run) {
        const QDate last = run.year().settings.period().to;
        // The day book is a temporary that lives until the end of this statement, long enough for
        // fill_data to read it.
        run.measure([&] { books::fill_data(books::day_book(run.year(), {last, last}), {}); });
    }};

const bench::Case cash_correction{
    "a cash correction", {.times_r = 0.02}, [](bench::Run& run) {
        const int order_no = run.db().value<int>("SELECT MAX(order_no) FROM c_order");
        // The key is the letter S followed by the order number, so order 1234 becomes "S1234".
        // Every go corrects the same bill by the same values, and those after the first repeat a
        // correction already made.
        run.measure([&] { books::correct_cash(run.db(), "S" + QString::number(order_no), 1); });
    }};

} // namespace
