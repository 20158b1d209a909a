/*
 * Builds a run from the year's data, narrows it to a filter and turns it into what prints, exports
 * and the workbook start from. run_report gathers the rows, then the report's own table, then the
 * rows that later openings need, and ends in apply_filter, which makes the openings and totals and
 * can be called again on the same run. Purchase tracking and the party report return before that
 * step. shown_report points into the run and the row vector it is given, so both must outlive its
 * result.
 */
#include "stockreports/goods_ledger/run.h"

#include "db/transaction.h"

#include <algorithm>
#include <iterator>

namespace goods_ledger {

std::vector<Movement> Run::rows_in_view(Period year) const {
    std::vector<Movement> shown;
    for (const Movement& row : rows)
        if (in_view(row, year))
            shown.push_back(row);
    return shown;
}

bool Run::is_shown_empty() const {
    return request.type == ReportType::PurchaseTracking || request.type == ReportType::PartySalePurchase ||
           request.type == ReportType::CompanyFreeLedger;
}

Run run_report(const Year& year, const Request& request, const ListRow& chosen, int stock_decimals) {
    // Held until the function returns, so the rows, the report's own table and the openings of the
    // first filter are all read under it.
    db::Snapshot snapshot(year.db);
    Run run{.request = request, .chosen = chosen, .stock_decimals = stock_decimals};
    if (request.group)
        run.stock_decimals = 2;
    // The prescription register and the category report count in cases too: a sale of a few packs is a part
    // of one, which the print and the sheet show to two places, and the grid no fewer.
    if (request.type == ReportType::PrescriptionRegister || request.type == ReportType::CategoryReport)
        run.stock_decimals = std::max(run.stock_decimals, 2);
    // Only the run's own copy is emptied. get_data and apply_filter read that copy, so an item
    // list left over from another choice can't widen a single item's report.
    if (!request.group && request.type != ReportType::PartySalePurchase && !run.request.items.empty())
        run.request.items.clear();
    // For the two category reports request.code is a type code, as Build::only_items uses it, so
    // is_vehicle must not be asked about it. It stands last so that the tests before it keep the
    // call from being made.
    run.vehicle = !request.group && request.type != ReportType::PartySalePurchase &&
                  request.type != ReportType::PrescriptionRegister &&
                  request.type != ReportType::CategoryReport && is_vehicle(year.db, request.code);
    if (request.type == ReportType::PurchaseTracking) {
        run.tracking = get_pur_comp(year.db, request.code);
        return run;
    }
    run.rows = get_data(year, run.request);
    if (request.type == ReportType::PartySalePurchase) {
        run.summary = summarise_by_party(run.rows);
        // One party's rows reach no stock balance, but what they received, sold and issued stands under
        // them when they are printed, as under a party's condition; the rows keep their own order.
        std::vector<Movement> counted = run.rows;
        run.totals = get_bal(counted);
        return run;
    }
    if (request.type == ReportType::CompanyFreeLedger)
        run.free_ledger = company_free_ledger(year.db, run.rows);
    if (request.type == ReportType::StockRegister)
        run.registers = stock_register(year, run.rows);
    if (request.type == ReportType::MinesRegister)
        run.registers = mines_register(run.rows);
    if (run.vehicle)
        fill_vehicle_numbers(year.db, run.rows);
    // Has to come before apply_filter, whose first pass drops the undated rows from run.rows. A
    // copy made later would lack them, and the next filter would have nothing to open with.
    if (counts_free_goods(request.type))
        run.built = run.rows;
    else
        std::ranges::copy_if(run.rows, std::back_inserter(run.built),
                             [](const Movement& row) { return !row.tdate.isValid(); });
    apply_filter(year, run, {});
    return run;
}

void apply_filter(const Year& year, Run& run, const Filter& filter) {
    // Stored first because Run::in_view, which the balance below calls for its rows, tests them
    // against run.filter.
    run.filter = filter;
    ledger_filter(year, run.request, run.vehicle, filter, run.rows, &run.built);
    const Period whole = year.settings.period();
    run.totals = get_bal(run.rows, [&](const Movement& row) { return run.in_view(row, whole); });
}

QString particular_of(const Run& run, const YearSettings& settings, bool with_pack_size) {
    const ListRow& row = run.chosen;
    switch (run.request.type) {
    case ReportType::PrescriptionRegister:
    case ReportType::CategoryReport:
    case ReportType::PartySalePurchase: return row.item_name.trimmed();
    default: break;
    }
    // The code takes the place of the pack size: code "A12" and name "Soap" give "A12, Soap". A
    // row with a blank code falls through to the name.
    if (searches_by_code(settings) && !row.prod_code.trimmed().isEmpty())
        return row.prod_code.trimmed() +
               (row.item_name.trimmed().isEmpty() ? "" : ", " + row.item_name.trimmed());
    const bool with_pack = with_pack_size && settings.ask.ask_prod_pack == 'Y' &&
                           !row.packsize.trimmed().isEmpty() && !row.is_company();
    return row.item_name.trimmed() + (with_pack ? ", " + row.packsize.trimmed() : "");
}

QString sheet_name_of(const Run& run, const YearSettings& settings) {
    const ListRow& row = run.chosen;
    const QString name = row.item_name.trimmed(), code = row.prod_code.trimmed(),
                  pack = row.packsize.trimmed();
    if (run.request.type == ReportType::PartySalePurchase)
        return name;
    // The code wins over the pack size here too, but the pack below is added whatever
    // ask_prod_pack says, unlike in particular_of.
    if (searches_by_code(settings) && !code.isEmpty())
        return code + " (" + name + ")";
    return pack.isEmpty() ? name : name + " (" + pack + ")";
}

Sheet workbook_of(const Run& run, const YearSettings& settings) {
    const ReportType type = run.request.type;
    if (type == ReportType::PrescriptionRegister || type == ReportType::CategoryReport) {
        const ShownReport shown = shown_report(run, settings, run.rows, nullptr);
        return {category_workbook(shown, run.request.sale_purchase, run.chosen.item_name),
                type == ReportType::PrescriptionRegister ? "PRESCRIPTION REGISTER" : "CATEGORYWISEREPORT"};
    }
    // Kept in a named vector because ShownReport stores only the address of its rows, which
    // goods_ledger_workbook still reads below.
    const std::vector<Movement> in_view = run.rows_in_view(settings.period());
    const ShownReport shown = shown_report(run, settings, in_view, nullptr);
    const int ask_batch = settings.ask.ask_batch, ask_expiry = settings.ask.ask_expiry;
    // A setting of 1 turns batches off, 2 leaves it to the chosen row's 'Y', and other values turn
    // them on; a filled batch_nat turns them off in every case. Expiry follows the same pattern
    // without batch_nat.
    const bool batches = ask_batch != 1 && settings.ac.batch_nat.trimmed().isEmpty() &&
                         (ask_batch != 2 || run.chosen.batch == 'Y');
    const bool expiry = ask_expiry != 1 && (ask_expiry != 2 || run.chosen.expiry == 'Y');
    return {goods_ledger_workbook(settings, shown, run.summary, sheet_name_of(run, settings), batches, expiry,
                                  run.vehicle),
            "GOODS LEDGER"};
}

// The rows, day summary and side tables go out as pointers, the texts and totals as values. A
// party report counts as filtered by party even when its filter names none, since its rows are one
// party's from the start.
ShownReport shown_report(const Run& run, const YearSettings& settings,
                         const std::vector<Movement>& rows_in_view,
                         const std::vector<DaySummaryRow>* day_summary) {
    return {.type = run.request.type,
            .period = run.filter.period(settings.period()),
            .particular = particular_of(run, settings),
            .later_particular = particular_of(run, settings, false),
            .stock_decimals = run.stock_decimals,
            .nature_filter = run.filter.has_nature(),
            .party_filter = run.filter.has_party() || run.request.type == ReportType::PartySalePurchase,
            .rows = &rows_in_view,
            .day_summary = day_summary,
            .registers = &run.registers,
            .tracking = &run.tracking,
            .free_ledger = &run.free_ledger,
            .totals = run.totals};
}

} // namespace goods_ledger
