/*
 * Times the transporter reports of sales and purchases, each with its day summary. Both cases
 * first write transporters into the books, outside the measured part, because the reports are
 * checked to have rows. An empty report throws, so that a quick run over nothing cannot pass for a
 * good time.
 */
#include "benchmarks/harness/bench.h"
#include "reports/transport/transport_report.h"

#include <stdexcept>

namespace {

using namespace reports::transport;

/// Gives three purchases and sales in four a transporter, as the sample company has them.
void add_transporters(db::Connection& db) {
    for (const char* name : {"DECCAN ROADLINES", "KONKAN CARGO MOVERS", "SAHYADRI TRANSPORT CO."})
        db.insert("carrier", {{"carrier_nm", name}});
    // The code runs from 1 to 3, so it relies on the three carriers having those codes. Purchase 5
    // gets carrier 3 and the number LR/5, while purchase 8 is left without.
    db.exec(
        "UPDATE purchase SET carrier_cd = 1 + MOD(pno, 3), lr_no = CONCAT('LR/', pno), lr_date = invrcvdt, "
        "no_of_case = '2 CASES' WHERE MOD(pno, 4) <> 0");
    // An order that already has a row here keeps its date and cases, and only its number is
    // replaced: order 6 gets TR/6.
    db.exec(
        "INSERT INTO c_order2 (order_no, tr_no, tr_date, no_of_case) SELECT order_no, CONCAT('TR/', order_no), "
        "date, '3' FROM c_order WHERE MOD(order_no, 4) <> 0 ON DUPLICATE KEY UPDATE tr_no = VALUES(tr_no)");
    // The code follows the same pattern as for purchases: order 6 gets 1, order 7 gets 2, and
    // order 8 gets no row.
    db.exec("INSERT INTO oth_info (ent_type, src_type, src_rec_no, data_code) SELECT 'SLTR', 'S', order_no, "
            "1 + MOD(order_no, 3) FROM c_order WHERE MOD(order_no, 4) <> 0");
}

const bench::Case sales{"the sales transporter report of the year with every party ticked",
                        {.times_r = 1.5},
                        [](bench::Run& run) {
                            add_transporters(run.db());
                            std::vector<int> parties;
                            // The parties are gathered before the measuring, so the time is of the
                            // report and not of ticking.
                            for (const PartyEntry& entry : party_entries(run.year(), Kind::Sales))
                                parties.push_back(entry.ledcode);
                            run.measure([&] {
                                const auto rows =
                                    build_report(run.year(), {.kind = Kind::Sales, .parties = parties});
                                if (rows.empty())
                                    throw std::logic_error("no sale went by a transporter");
                                day_summary(rows);
                            });
                        }};

const bench::Case purchases{
    "the purchase transporter report of the year", {.times_r = 0.2}, [](bench::Run& run) {
        add_transporters(run.db());
        run.measure([&] {
            const auto rows = build_report(run.year(), {});
            if (rows.empty())
                throw std::logic_error("the busy year bought nothing");
            day_summary(rows);
        });
    }};

} // namespace
