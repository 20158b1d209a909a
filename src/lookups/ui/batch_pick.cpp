/*
 * Provides the two grids from which a batch is picked: the known batches of an item and the stock
 * a document line can use. `KnownBatchGrid` has fixed columns, while `StockGrid` chooses its
 * columns anew at each `prepare_stock`, as they depend on the rows found, the sale type and the
 * company's settings. Both empty themselves before reading, so that a failed read does not leave
 * the previous item's rows on show.
 */
#include "lookups/ui/batch_pick.h"

#include "core/expiry.h"
#include "lookups/ui/reported.h"
#include "session/codes.h"
#include "session/session.h"
#include "session/year.h"

#include <algorithm>

namespace lookups {
namespace {

using ui::BlankWhenZero;
using ui::Chars;

constexpr Picture price{"9999999.99"};
constexpr Picture percent{"999.99"};
constexpr ui::DateFormat month{"MM/yyyy"};

// A default `QColor` is invalid, which stands for no special colour.
ui::RowStyle expiry_style(bool expired) { return {.fore = expired ? QColor(Qt::darkRed) : QColor()}; }

ui::Columns<KnownBatch> known_batch_columns() {
    return {
        {"Batch", &KnownBatch::batch, Chars{12}},
        {"Expiry", &KnownBatch::org_exp_dt, Chars{8}, month},
        {"M.R.P.", &KnownBatch::mrp, Chars{9}, price},
        {"Rate", &KnownBatch::rate, Chars{9}, price},
        {"Stock", &KnownBatch::stock, Chars{9}, price, BlankWhenZero},
        {"Supplier", &KnownBatch::ledname, Chars{24}},
        {"Invoice", &KnownBatch::invno, Chars{12}},
        {"Date", &KnownBatch::invdate, Chars{8}},
        {"Deal", &KnownBatch::freedeal, Chars{6}},
        {"Disc.%", &KnownBatch::discount, Chars{6}, percent, BlankWhenZero},
        {"Tax %", &KnownBatch::tax, Chars{6}, percent, BlankWhenZero},
        {"Excise", &KnownBatch::ex_duty, Chars{6}, Picture{"999.999"}, BlankWhenZero},
        {"Pur.Price", &KnownBatch::pur_price, Chars{9}, price, BlankWhenZero},
    };
}

ui::Columns<StockRow> stock_columns(const std::vector<StockRow>& rows, SaleType sale_type) {
    ui::Columns<StockRow> columns;
    // Adds a text column only if at least one row has something in it, so an empty list gets none
    // of these columns.
    const auto add_if_used = [&](const char* heading, QString StockRow::*text, int chars) {
        if (std::ranges::any_of(rows, [&](const StockRow& row) { return !(row.*text).isEmpty(); }))
            columns.emplace_back(heading, text, Chars{chars});
    };
    // For jewellery the stock rows carry the barcode in `batch`, so only the heading changes.
    columns.emplace_back(sale_type == SaleType::Jewellery ? "Barcode" : "Batch", &StockRow::batch, Chars{14});
    add_if_used("Serial No.", &StockRow::serial_no, 18);
    add_if_used("Engine No.", &StockRow::engine_no, 18);
    add_if_used("Chassis No.", &StockRow::chasis_no, 18);
    add_if_used("Battery", &StockRow::battery, 12);
    add_if_used("Colour", &StockRow::colour, 10);
    columns.emplace_back(
        "Expiry", [](const StockRow& row) { return expiry_month(row.exp_dt); }, Chars{8}, month);
    columns.emplace_back("M.R.P.", &StockRow::mrp, Chars{9}, price);
    columns.emplace_back("Rate", &StockRow::wh_sl_rate, Chars{9}, price);
    // The first row decides for all: if it has a `stock2` text, that is shown in place of the
    // number.
    if (!rows.empty() && !rows.front().stock2.isEmpty())
        columns.emplace_back("Stock", &StockRow::stock2, Chars{15}, ui::AlignRight);
    else
        columns.emplace_back("Stock", &StockRow::stock, Chars{10}, price);
    add_if_used("Godown", &StockRow::god_us_cd, 6);
    add_if_used("Invoice", &StockRow::invno, 14);
    columns.emplace_back("Received", &StockRow::invrcvdt, Chars{8});
    return columns;
}

/// The batches as a report offers them to a line: by receipt, with the side B mark last.
ui::Columns<StockRow> stock_detail_columns(const rows::AskField& ask, const ItemOptions& item) {
    ui::Columns<StockRow> columns{{"Date", &StockRow::invrcvdt, Chars{8}}};
    if (ask.ask_batch == 3)
        columns.emplace_back("Batch", &StockRow::batch, Chars{12});
    if (item.ask_serial)
        columns.emplace_back("Serial No.", &StockRow::serial_no, Chars{20});
    columns.emplace_back("Rate", &StockRow::wh_sl_rate, Chars{8}, price);
    if (ask.ask_mrp == 'Y')
        columns.emplace_back(
            "M.R.P.",
            [](const StockRow& row) {
                // The letter tells whether the price includes tax: 120 reads 120.00I when it does
                // and 120.00L when not.
                return Picture("99999.99").format(row.mrp) + (row.incl_tax == 'Y' ? 'I' : 'L');
            },
            Chars{9}, ui::AlignRight);
    // 3 shows the expiry for every item, 2 only for items that have one.
    if (ask.ask_expiry == 3 || (ask.ask_expiry == 2 && item.expiry))
        columns.emplace_back(
            "Expiry", [](const StockRow& row) { return expiry_month(row.exp_dt); }, Chars{7}, month);
    // Left out for items with serials, where a row stands for one piece.
    if (!item.ask_serial)
        columns.emplace_back("Stock", &StockRow::stock, Chars{10}, price, BlankWhenZero);
    columns.emplace_back(" ", &StockRow::billing, Chars{3});
    return columns;
}

} // namespace

KnownBatchGrid::KnownBatchGrid(const Session& session)
    : Grid("grdBatch", known_batch_columns()), session_(session) {
    look_like_list();
    // Uses the flag that came with the batch, so no date is needed here.
    style_rows([](const KnownBatch& known) { return expiry_style(known.expired); });
}

void KnownBatchGrid::batch_list(int item_code, QDate date) {
    set_rows({});
    reported(session_, [&] { set_rows(lookups::batch_list(session_.db(), item_code, date)); });
}

void KnownBatchGrid::order_by(BatchOrder order) {
    // Sorts a copy of the rows already shown and puts it back, without reading the database again.
    std::vector<KnownBatch> batches = rows();
    sort_batches(batches, order);
    set_rows(std::move(batches));
}

StockGrid::StockGrid(const Session& session, StockColumns kind)
    : Grid("grdStock", stock_columns({}, SaleType::Ordinary)), session_(session), kind_(kind) {
    look_like_list();
}

ItemOptions StockGrid::prepare_stock(const StockRequest& request) {
    set_rows({});
    BatchStock stock;
    // If the read fails, `stock` stays as constructed, and the caller gets default item options
    // with an empty list.
    reported(session_, [&] { stock = lookups::prepare_stock(session_.year(), request); });
    // Has to run before the rows are moved into the grid, because `stock_columns` looks through
    // them.
    set_columns(kind_ == StockColumns::StockDetail ? stock_detail_columns(session_.context().ask, stock.item)
                                                   : stock_columns(stock.rows, request.sale_type));
    // The date is captured by value, since the style is kept by the grid and used after the
    // request may be gone.
    style_rows([date = request.date](const StockRow& row) {
        return expiry_style(expiry_has_begun(row.exp_dt, date));
    });
    set_rows(std::move(stock.rows));
    return stock.item;
}

} // namespace lookups
