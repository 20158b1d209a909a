// Links: draft_registers
#include "benchmarks/harness/bench.h"
#include "drafts/draft.h"
#include "drafts/receipts/receipt_list.h"
#include "drafts/registers/register.h"
#include "platform/printout.h"

namespace {

using posting::AdjustmentTable;

// ten_bills() reads the open bills under this key and puts the same key in the draft, so both
// speak of one document.
const DocumentKey new_key{DocumentKind::Draft, 0};

/// A cheque from the busiest customer set against ten of its open bills, a rupee each.
drafts::Draft ten_bills(bench::Run& run, AdjustmentTable& tadj) {
    const int customer = run.busiest_customer();
    posting::rcpt_adj(run.year(), tadj, customer, new_key);
    int given = 0;
    // Advances and bills with less than 10 left are passed over. Fewer than ten bills may qualify:
    // with seven, given ends at 7 and the draft's amount is 7, so it still equals the rupees set
    // on the rows here.
    for (posting::AdjustmentRow& row : tadj)
        if (!row.is_advance() && row.rest_amt() >= 10 && given < 10) {
            row.amount = 1;
            ++given;
        }
    // There is no ORDER BY, so any ledger of the group may come back. TRIM lets a group stored
    // with spaces around it match.
    const int bank = run.db().value<int>("SELECT ledcode FROM led_dbf WHERE TRIM(org_group) = '11' LIMIT 1");
    drafts::Draft draft{.nature = DraftNature::Receipt,
                        .date = run.year().settings.period().to,
                        .paid_to = bank,
                        .paid_by = customer,
                        .amount = given,
                        .mode = 'Q',
                        .dd_no = "123456",
                        .listed = new_key,
                        .split_party = customer};
    draft.bank = "STATE BANK";
    return draft;
}

const bench::Case list{"the list of the year's receipts", {.times_r = 0.1}, [](bench::Run& run) {
                           const Period year = run.year().settings.period();
                           run.measure([&] { drafts::read_receipts(run.year(), year.from, year.to); });
                       }};

const bench::Case open{
    "opening a receipt of the busiest customer with its open bills", {.times_r = 0.05}, [](bench::Run& run) {
        const int customer = run.busiest_customer();
        // MAX over no rows is NULL, which COALESCE turns into 0 for a customer without such a
        // receipt. Otherwise the highest number is opened.
        const int d_rec_no = run.db().value<int>(
            "SELECT COALESCE(MAX(d_rec_no), 0) FROM draft WHERE dd_nature = 'I' AND paid_by = ?", {customer});
        run.measure([&] {
            // The table is made anew in each go, so no rows carry over from the one before.
            AdjustmentTable tadj;
            drafts::read_draft(run.db(), d_rec_no);
            const DocumentKey key{DocumentKind::Draft, d_rec_no};
            // Both calls work on one table under the receipt's own key, whereas ten_bills() calls
            // rcpt_adj() alone under the key of a new draft.
            posting::chk_adj(run.year(), tadj, customer, key);
            posting::rcpt_adj(run.year(), tadj, customer, key);
        });
    }};

const bench::Case save{"saving a receipt set against ten bills", {.times_r = 0.03}, [](bench::Run& run) {
                           AdjustmentTable tadj;
                           // ten_bills() also fills the table through its reference. The draft and
                           // the table belong together, since the draft's amount is the sum of the
                           // rupees given in the rows, and both are made ready before the
                           // measuring.
                           const drafts::Draft draft = ten_bills(run, tadj);
                           run.measure([&] { drafts::save_draft(run.year(), draft, tadj); });
                       }};

const bench::Case registers{"either draft register", {.times_r = 0.1}, [](bench::Run& run) {
                                // One go reads both registers, so the time is their sum.
                                run.measure([&] {
                                    drafts::registers::read_register(run.year(), DraftNature::Receipt);
                                    drafts::registers::read_register(run.year(), DraftNature::Payment);
                                });
                            }};

const bench::Case register_printed{
    "the incoming register printed as text", {.times_r = 0.3}, [](bench::Run& run) {
        // The columns are looked up beforehand, but the register is read inside the measured part:
        // the time is of reading and printing together.
        const ReportColumns columns = drafts::registers::register_columns(run.db(), DraftNature::Receipt);
        run.measure([&] {
            platform::Printout out({.type = platform::PrintType::Text});
            drafts::registers::print_register(
                out, drafts::registers::read_register(run.year(), DraftNature::Receipt), columns,
                {.nature = DraftNature::Receipt});
        });
    }};

const bench::Case list_printed{
    "the receipt list printed as text", {.times_r = 0.3}, [](bench::Run& run) {
        const Period year = run.year().settings.period();
        const ReportColumns columns = drafts::collection_list_columns(run.db());
        run.measure([&] {
            // The printing takes receipt numbers and not the rows, so the list is read first and
            // its numbers are kept in the order read. Both steps are timed.
            std::vector<int> numbers;
            for (const drafts::ListedReceipt& row : drafts::read_receipts(run.year(), year.from, year.to))
                numbers.push_back(row.d_rec_no);
            platform::Printout out({.type = platform::PrintType::Text});
            drafts::print_collection_list(out, run.year(), numbers, columns, drafts::CollectionOrder::Date,
                                          "RECEIPTS");
        });
    }};

} // namespace
