// Links: notes_register
#include "benchmarks/harness/bench.h"
#include "notes/note.h"
#include "notes/register/register.h"
#include "notes/register/register_print.h"
#include "platform/files.h"
#include "platform/printout.h"
#include "platform/text_printing.h"

#include <QDir>

namespace {

using notes::Mode;
using notes::Note;
using notes::RateRow;
using posting::AdjustmentTable;

/// A credit note to the busiest customer of 100.00 at each of three rates, with a rupee set against each of
/// five of the customer's open bills.
Note three_rates(bench::Run& run, AdjustmentTable& tadj) {
    // The result comes in two parts: the note is returned, and the rupees set against bills are
    // left in `tadj`. Callers pass both to `save_note`.
    const int customer = run.busiest_customer();
    // The account on the other side is the one with the lowest code outside the listed groups, a
    // blank group being shut out too, so that runs on the same books choose the same one.
    const int against = run.db().value<int>(
        "SELECT ledcode FROM led_dbf WHERE TRIM(org_group) NOT IN ('31', '32', '14', '') ORDER BY ledcode LIMIT 1");
    Note note{.mode = Mode::ToParty,
              .credit = true,
              .ledcode = customer,
              .against = against,
              .date = run.year().settings.period().to,
              .ref_no = notes::proposed_reference(run.db(), true, 0)};
    for (const Decimal rate : {Decimal(5), Decimal(12), Decimal(18)}) {
        RateRow row{.tax_per = rate, .amount = 100};
        // `push_back` copies the row, so this must come first for its result to reach the note.
        notes::amount_left(row, true, false);
        note.rates.push_back(row);
    }
    // These two calls fill the table that the loop below goes through. The note is not saved yet,
    // so the last argument is empty, whereas the opening benchmark passes the key of the note it
    // loaded.
    posting::chk_adj(run.year(), tadj, customer, {});
    posting::rcpt_adj(run.year(), tadj, customer, {});
    // Advances and bills with less than 10 left are passed over and do not count towards the five.
    // A customer with only three fitting bills gets three, and no error is raised.
    int given = 0;
    for (posting::AdjustmentRow& row : tadj)
        if (!row.is_advance() && row.rest_amt() >= 10 && given < 5) {
            row.amount = 1;
            ++given;
        }
    return note;
}

const bench::Case list{"the note list of either kind for the year", {.times_r = 0.05}, [](bench::Run& run) {
                           // The period is taken out once, so the timed work is the two listings
                           // alone.
                           const Period year = run.year().settings.period();
                           run.measure([&] {
                               notes::list_notes(run.db(), Mode::FromCompany, year.from, year.to);
                               notes::list_notes(run.db(), Mode::ToParty, year.from, year.to);
                           });
                       }};

const bench::Case open{"opening a note of the busiest customer with its lines and open items",
                       {.times_r = 0.05},
                       [](bench::Run& run) {
                           AdjustmentTable tadj;
                           // The note to be opened is made and saved before the clock starts, and
                           // `return_no` is the number it is loaded by.
                           const int number =
                               notes::save_note(run.year(), three_rates(run, tadj), tadj).return_no;
                           run.measure([&] {
                               const notes::LoadedNote loaded = notes::load_note(run.year(), number);
                               // The table is new in each go, so open items do not pile up from
                               // one to the next.
                               AdjustmentTable items;
                               posting::chk_adj(run.year(), items, loaded.note.ledcode, loaded.note.key());
                               posting::rcpt_adj(run.year(), items, loaded.note.ledcode, loaded.note.key());
                           });
                       }};

const bench::Case save{
    "saving a note of three rates set against five bills", {.times_r = 0.03}, [](bench::Run& run) {
        // The same adjustments go with each save. Up to five goes of one rupee take at most 5 from
        // a bill, which had at least 10 left when it was chosen.
        AdjustmentTable tadj;
        const Note note = three_rates(run, tadj);
        run.measure([&] {
            // Each save is a new note, numbered as the window proposes.
            Note next = note;
            // This replaces the reference that `three_rates` put in, which would otherwise repeat
            // in each go. Finding it is part of the timed work.
            next.ref_no = notes::proposed_reference(run.db(), true, 0);
            notes::save_note(run.year(), next, tadj);
        });
    }};

const bench::Case register_all{
    "the register of returns to companies for the year", {.times_r = 0.1}, [](bench::Run& run) {
        // The register is only read here. The next benchmark makes the same reading and then
        // prints it, so the gap between the two is the cost of printing.
        run.measure([&] { notes::returns_register::read_register(run.year(), {}); });
    }};

const bench::Case register_printed{
    "the register of the year printed to a text file", {.times_r = 0.2}, [](bench::Run& run) {
        // The name is fixed and nothing here deletes the file, so the last go's text stays in the
        // temporary folder.
        const QString path = QDir::temp().filePath("RETURNSTATUS.TXT");
        run.measure([&] {
            const auto shown = notes::returns_register::read_register(run.year(), {});
            // A printout gathers lines, so each go starts with an empty one.
            platform::Printout out;
            notes::returns_register::register_print(out, shown.rows, {.title = "GOODS RETURN STATUS"},
                                                    run.year().settings);
            platform::replace_file(path, platform::text_file_bytes(out.lines()));
        });
    }};

} // namespace
