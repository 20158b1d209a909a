/*
 * Shows the earlier sales of an item in a dialog and returns the one the user settles on. The
 * columns depend on the item, on what the session's settings ask for and on whether the search is
 * for retail; the rows come from product_detail. A row with a zero s_rec_no stands for goods that
 * match no sale, and the summary counts on the last row being no invoice.
 */
#include "stock/ui/sale_history_pick.h"

#include "core/text.h"
#include "framework/form.h"
#include "framework/grid.h"
#include "framework/theme.h"
#include "session/colours.h"
#include "session/session.h"
#include "session/year.h"

#include <QLabel>

namespace stock {
namespace {

/// The row for goods that match no sale shows nothing but what it is.
auto unless_unmatched(Decimal SoldLine::*figure) {
    // An empty optional leaves the cell blank, where a zero would read as a real price or
    // quantity.
    return [figure](const SoldLine& line) {
        return line.s_rec_no == 0 ? std::nullopt : std::optional(line.*figure);
    };
}

ui::Columns<SoldLine> columns_for(const rows::AskField& ask, const SoldItem& item, bool retail) {
    using ui::Chars;
    const QString batch_name = is_blank(ask.batch_name) ? "Batch" : proper_case(ask.batch_name.trimmed());
    // The clamp keeps the index inside the four pictures: 2 gives two decimals, and 5 is taken as
    // 3.
    const Picture quantity{
        std::array{"9999999", "9999999.9", "9999999.99", "9999999.999"}[std::clamp(ask.qnt_deci, 0, 3)]};
    const std::pair<ui::Column<SoldLine>, bool> candidates[] = {
        {{" Date", &SoldLine::date, Chars{8}}, true},
        {{" Bill No", &SoldLine::bill_no, Chars{10}}, true},
        {{" Name", &SoldLine::ledname, Chars{25}}, retail},
        {{batch_name, &SoldLine::batch, Chars{12}}, item.has_batch},
        {{"Expiry", &SoldLine::exp_dt, Chars{7}}, item.has_expiry},
        {{" M.R.P.", unless_unmatched(&SoldLine::mrp), Chars{9}, Picture{"999999.99"}}, ask.ask_mrp == 'Y'},
        {{" Qty", unless_unmatched(&SoldLine::quantity), Chars{8}, quantity}, true},
        {{" Rate", unless_unmatched(&SoldLine::rate), Chars{9}, Picture{"99999.99"}}, true},
        {{" Free", &SoldLine::o_freedeal, Chars{9}}, ask.ask_sl_deal == 'Y'},
    };
    ui::Columns<SoldLine> columns;
    for (const auto& [column, is_shown] : candidates)
        if (is_shown)
            columns.push_back(column);
    return columns;
}

/// The last row is no invoice.
QString summary(const std::vector<SoldLine>& lines) {
    // With four rows the line counts 3 invoices, but the units of all four are added.
    Decimal units;
    for (const SoldLine& line : lines)
        units += line.quantity;
    return QString("TOTAL : %1 Units in %2 Invoice").arg(units.text(0)).arg(lines.size() - 1);
}

} // namespace

std::optional<SoldLine> frmstkdetail(Session& session, const SaleSearch& search) {
    constexpr int most_lines = 10;
    const SoldItem item = sold_item(session, search.item_code);
    ui::Dialog dialog(session, {"frmStkDetail", item.item_name, ui::Look::Sale});
    ui::Scheme scheme = dialog.scheme();
    scheme.grid_selected = {ui::from_stored(session.colours().fore.grd_stk_sel_sale),
                            ui::from_stored(session.colours().back.grd_stk_sel_sale)};
    dialog.set_scheme(scheme);

    auto* grid = dialog.add(
        new ui::Grid<SoldLine>("grdStkDetail", columns_for(session.context().ask, item, search.retail)));
    QFont font("Courier New");
    font.setPixelSize(ui::theme().text_font().pixelSize());
    grid->setFont(font);
    grid->set_rows(product_detail(session, search));
    // Three sales ask for three lines, fifty for ten.
    grid->set_lines_wanted(std::min(grid->line_count(), most_lines));
    grid->on_activate([&](const SoldLine&) { dialog.accept(); });
    // Reads the rows back from the grid, so it has to come after set_rows.
    dialog.add(new QLabel(summary(grid->rows())))->setObjectName("lblInv");
    dialog.add_button(ui::cmdok, [&] { dialog.accept(); });
    dialog.add_button(ui::cmdback, [&] { dialog.dismiss(); });
    // With no current row, Ok gives nothing, just like Back. The line is copied out, so the result
    // does not depend on the grid once the dialog is gone.
    return dialog.exec() && grid->current() ? std::optional(*grid->current()) : std::nullopt;
}

} // namespace stock
