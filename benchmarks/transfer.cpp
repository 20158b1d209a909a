#include "benchmarks/harness/bench.h"
#include "session/year.h"
#include "transfer/export.h"
#include "transfer/invoice_import.h"
#include "transfer/tagged_invoices.h"

namespace {

// The busy year stands in for the tagged company too: its masters are tagged to themselves, and a second
// connection to it plays the tagged company's.

void tag_to_itself(bench::Run& run) {
    run.db().exec("UPDATE led_dbf SET tag_id = ledcode");
    run.db().exec("UPDATE product1 SET tag_id = item_code");
}

const bench::Case list{
    "the import window's list of the tagged company's invoices", {.times_r = 0.2}, [](bench::Run& run) {
        // The sample books write their purchases as of a kind that the list leaves out.
        run.db().exec("UPDATE purchase SET inv_type = 'T' WHERE inv_type = 'V'");
        run.measure([&] { transfer::create_pur_list(run.db(), Side::A); });
    }};

const bench::Case import{
    "one import of the tagged company's largest invoice", {.times_r = 0.03}, [](bench::Run& run) {
        tag_to_itself(run);
        db::Connection tagged(run.server(), run.db().database());
        const int pno = run.db().value<int>(
            "SELECT l.pno FROM purch1 l JOIN purchase p ON p.pno = l.pno GROUP BY l.pno ORDER BY COUNT(*) "
            "DESC LIMIT 1");
        run.measure([&] {
            if (!transfer::import_invoice(run.db(), tagged, pno).untagged.isEmpty())
                throw std::runtime_error("the invoice was not imported");
        });
    }};

const bench::Case exported{"the export of one month", {.times_r = 8}, [](bench::Run& run) {
                               tag_to_itself(run);
                               db::Connection tagged(run.server(), run.db().database());
                               const QDate first = run.year().settings.period().from.addMonths(6);
                               const Period month{first, first.addMonths(1).addDays(-1)};
                               run.measure([&] { transfer::export_documents(run.db(), tagged, month); });
                           }};

} // namespace
