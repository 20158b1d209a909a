/*
 * Times the two heavy file writers of the platform layer, PDF and encrypted workbook, on made-up
 * data that needs no books. Each writer builds its whole document in memory and then hands it over
 * to be written at a given path. The cases run them inside the measured part, so building and
 * writing are timed together. The temporary folder outlives the measuring and goes away with its
 * file when the case ends.
 */
#include "benchmarks/harness/bench.h"
#include "platform/listing.h"
#include "platform/page_output.h"
#include "platform/workbook.h"

#include <QTemporaryDir>

namespace {

using namespace platform;

void write_ledger(const QString& path) {
    Printout out({.type = PrintType::Pages});
    // The loop is bounded by pages and not by bills, so the number of lines follows from how many
    // fit on a page.
    for (int bill = 1; out.page_no() <= 200; ++bill) {
        out.line(PrintLine("10/04/25")
                     .at(11, QString("Sale bill no. %1 to Asha Medicals").arg(bill))
                     .ending_at(62, "12,345.50")
                     .ending_at(78, bold("4,56,789.00")));
        if (out.lines_left() == 0)
            out.new_page();
    }
    write_pdf(out.canvas(), path);
}

void write_register(const QString& path) {
    Workbook book{.firm_name = "Asha Medicals", .title = "Sale Register", .page_header = "Sale Register"};
    book.columns.assign(4, {"Text"});
    // resize() keeps the four text columns and adds six amount columns, to match the ten cells of
    // a row below.
    book.columns.resize(10, {"Amount", amount_format, Total::Sum});
    for (int bill = 1; bill <= 50'000; ++bill) {
        const Decimal amount = Decimal(bill) * 1.37_d;
        book.rows.push_back({{"10/04/2025", QString::number(bill), QString("Party %1").arg(bill % 900),
                              "Pune", amount, amount * 2, amount * 3, amount * 4, amount * 5, amount * 6}});
    }
    write_workbook(book, path, "secret");
}

const bench::Case pdf{"a PDF of 200 pages", {.times_r = 3}, [](bench::Run& run) {
                          const QTemporaryDir folder;
                          run.measure([&] { write_ledger(folder.filePath("ledger.PDF")); });
                      }};

const bench::Case workbook{"an encrypted workbook of 50,000 rows", {.times_r = 3}, [](bench::Run& run) {
                               const QTemporaryDir folder;
                               run.measure([&] { write_register(folder.filePath("register.xlsx")); });
                           }};

} // namespace
