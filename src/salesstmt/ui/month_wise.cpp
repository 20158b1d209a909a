/*
 * Shows a statement month by month, one table at a time, and lets the user go down from parties,
 * companies or cities to products and single bills. Enter on a row puts its code on `path_`;
 * `show_level` then reads the codes there to fetch the next level's rows, fill one of four grids
 * and hide the other three. Back goes the other way and restores the order and row kept in
 * `places_` for the level it reaches. `start` must supply the statement and the kind before a
 * level is built, and `level_` decides which grid the print, export and chart code reads.
 */
#include "salesstmt/ui/month_wise.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScopedValueRollback>
#include <cctype>
#include <map>

#include "dispatch/drill_down.h"
#include "framework/chart.h"
#include "framework/fields.h"
#include "framework/grid.h"
#include "framework/output/delivery.h"
#include "framework/output/export_chooser.h"
#include "framework/window.h"
#include "platform/workbook.h"
#include "salesstmt/ui/statement_print.h"
#include "salesstmt/ui/view_parts.h"
#include "salesstmt/view_sheets.h"
#include "session/session.h"

namespace salesstmt {
namespace {

const QColor ticked_green(0, 255, 0);

/// Where the user was on a level: its order and its row, by the row's place in the level's table.
struct SavedPlace {
    // Empty where the grid reported no order; `restore` hands it to `sort_by` unchanged.
    std::optional<ui::SortOrder> order;
    // Stays -1 where no row was highlighted, and `restore` then settles for the first line.
    int row = -1;
};

/// The columns of `TMSUM`: the first level's, or those of the companies of a city or party. `fields` takes
/// the field that each column shows, by which an order is carried from one layout to the other.
ui::Columns<MonthRow> sum_columns(MonthWiseKind kind, const std::vector<QDate>& months, const QString& label,
                                  bool first_level, QStringList& fields) {
    // `columns` and `fields` must grow in step, one field name for each column, because
    // `carried_order` uses a column's number as an index into the names. With two months the first
    // level has eight of each: name, city, two pairs of quantity and amount, total and tick. The
    // companies' layout has five: name, two amounts, total and tick.
    ui::Columns<MonthRow> columns;
    fields.clear();
    if (first_level) {
        const QString heading = kind == MonthWiseKind::Company ? label + "  "
                                : kind == MonthWiseKind::Party ? QString("Name of The Party  ")
                                                               : QString("City Name  ");
        const int width = kind == MonthWiseKind::Company ? 25 : kind == MonthWiseKind::Party ? 35 : 20;
        columns.push_back({heading, &MonthRow::com_nm_cd, ui::Chars{width}, ui::Sortable});
        // Outside the party opening this column is hidden rather than left out, so the month
        // columns start at number 2 in every first-level layout.
        columns.push_back({"City", &MonthRow::city_name, ui::Chars{20}, ui::Sortable,
                           kind == MonthWiseKind::Party ? ui::ColumnFlag(0) : ui::Hidden});
        fields << "COM_NM_CD"
               << "CITY_NAME";
    } else {
        columns.push_back(
            {label, &MonthRow::com_nm_cd, ui::Chars{kind == MonthWiseKind::City ? 30 : 25}, ui::Sortable});
        fields << "COM_NM_CD";
    }
    // Equal figures stand in the order of their names.
    for (std::size_t month = 0; month < months.size(); ++month) {
        const QString name = month_heading(months[month]);
        if (first_level) {
            // The accessor keeps its own copy of the month's index, since the grid calls it after
            // the loop has ended. The rows must be built with the same list of months, or
            // `qnt[month]` would read another month's figure or go past the end. The column starts
            // hidden and appears when "With Quantity" is ticked.
            columns.push_back({name + " Qnt", [month](const MonthRow& row) { return row.qnt[month]; },
                               ui::Chars{9}, Picture{"999999.99"}, ui::BlankWhenZero, ui::Sortable,
                               ui::Hidden, ui::AlignRight, ui::ThenBy{0}});
            fields << month_field(months[month], true);
        }
        columns.push_back({first_level ? name + " Amt" : months[month].toString("MMMM"),
                           [month](const MonthRow& row) { return row.amt[month]; },
                           ui::Chars{first_level ? 15 : 13},
                           first_level ? Picture{"99,99,99,999.99"} : Picture{"99,99,999.99"},
                           ui::BlankWhenZero, ui::Sortable, ui::ThenBy{0}});
        fields << month_field(months[month], false);
    }
    columns.push_back({"Total", &MonthRow::tot_value, ui::Chars{15},
                       first_level ? Picture{"99,99,99,999.99"} : Picture{"9,99,99,999.99"}, ui::Sortable,
                       ui::ThenBy{0}});
    columns.push_back({"", &MonthRow::ticked, ui::Chars{3}});
    fields << "TOT_VALUE"
           << "TICKED";
    return columns;
}

// Quantities are visible from the start here, unlike at the first level. Two months give eight
// columns: the name, four monthly figures, two totals and the tick. No field names are collected,
// because `show_level` puts products in the order of their names and carries no earlier order
// over.
ui::Columns<MonthRow> product_columns(const std::vector<QDate>& months) {
    ui::Columns<MonthRow> columns{{"Product Name", &MonthRow::com_nm_cd, ui::Chars{30}, ui::Sortable}};
    for (std::size_t month = 0; month < months.size(); ++month) {
        const QString name = month_heading(months[month]);
        columns.push_back({name + " Qnt", [month](const MonthRow& row) { return row.qnt[month]; },
                           ui::Chars{9}, Picture{"99999.99"}, ui::BlankWhenZero, ui::Sortable,
                           ui::ThenBy{0}});
        columns.push_back({name + " Amt.", [month](const MonthRow& row) { return row.amt[month]; },
                           ui::Chars{15}, Picture{"9,99,99,999.99"}, ui::BlankWhenZero, ui::Sortable,
                           ui::ThenBy{0}});
    }
    columns.push_back(
        {"Tot.Qnt.", &MonthRow::tot_qnt, ui::Chars{9}, Picture{"999999.99"}, ui::Sortable, ui::ThenBy{0}});
    columns.push_back({"Tot.Value", &MonthRow::tot_value, ui::Chars{15}, Picture{"99,99,99,999.99"},
                       ui::Sortable, ui::ThenBy{0}});
    columns.push_back({"", &MonthRow::ticked, ui::Chars{3}});
    return columns;
}

QString bill_kind(const BillRow& row) {
    return row.tran_type == 'S' ? "Sale  " : row.tran_type == 'P' ? "Purchase" : "Return";
}

/// `frmCompSumm`: a statement month by month, by party, company or city, walked down to single bills.
class MonthWiseForm : public ui::Form {
public:
    // The default initializers of the members have already made the grids, the check box and the
    // labels when this body runs, so it only places and wires them. No statement exists yet; the
    // first level is built later, by `start`.
    explicit MonthWiseForm(ui::Window& window)
        : Form(window.session(),
               {"frmCompSumm", "Month Wise Summary", ui::Look::StockStatement, ui::Extent::Full}),
          window_(window) {
        // The element type is spelled out because the grids hold different row types, and only as
        // pointers to their common base can one list take them.
        for (ui::GridView* grid : std::initializer_list<ui::GridView*>{sums_, products_, parties_, bills_})
            add(grid, 1);
        // The parties and the bills take the width of their few columns, not the screen's.
        for (ui::GridView* grid : std::initializer_list<ui::GridView*>{parties_, bills_})
            grid->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Expanding);
        auto* foot = add(new QWidget);
        auto* line = new QHBoxLayout(foot);
        line->setContentsMargins(0, 0, 0, 0);
        line->addWidget(with_qnt_);
        line->addStretch();
        line->addWidget(caption_);
        line->addWidget(total_);

        // A generic lambda, so that the same rule serves both `MonthRow` and `ProductPartyRow`,
        // which each have a `ticked` member. Bills have no tick and get no such style.
        const auto style = [](const auto& row) {
            return row.ticked ? ui::RowStyle{.back = ticked_green} : ui::RowStyle{};
        };
        sums_->style_rows(style);
        products_->style_rows(style);
        parties_->style_rows(style);
        // The names stay in view while the months scroll sideways.
        for (ui::GridView* grid : std::initializer_list<ui::GridView*>{sums_, products_}) {
            ui::GridDisplay display = grid->display();
            display.frozen_columns = 1;
            grid->set_display(display);
        }
        // Keeps the totals row at the head of the table instead of letting a sort move it in among
        // the names.
        sums_->pin_to_top([](const MonthRow& row) { return row.is_totals(); });
        sums_->on_tick([this](MonthRow& row, int) { toggle(row.ticked, sums_); });
        products_->on_tick([this](MonthRow& row, int) { toggle(row.ticked, products_); });
        parties_->on_tick([this](ProductPartyRow& row, int) { toggle(row.ticked, parties_); });
        // Only this grid passes a city name on, and `drill` uses it only at level `A`, where it
        // becomes the party's city in the path. The two grids below pass an empty one.
        sums_->on_activate(
            [this](const MonthRow& row) { drill(row.compcode, row.com_nm_cd, row.city_name); });
        products_->on_activate([this](const MonthRow& row) { drill(row.compcode, row.com_nm_cd, {}); });
        parties_->on_activate([this](const ProductPartyRow& row) { drill(row.ledcode, row.ledname, {}); });
        // Bills are the end of the way down, so Enter here opens a document instead of building
        // another level.
        bills_->on_activate([this](const BillRow& row) { open_document(row); });
        // Each move of the highlighted row refreshes the saved place of the level shown.
        // `save_place` itself turns away the moves that come from building a level.
        for (ui::GridView* grid : std::initializer_list<ui::GridView*>{sums_, products_, parties_, bills_})
            connect(grid, &ui::GridView::current_changed, this, [this] { save_place(); });
        with_qnt_->on_change([this] {
            show_quantities(with_qnt_->isChecked());
            grid()->setFocus();
        });

        // The positions in this list matter: `start` takes index 1 to be the print tile and treats
        // the others as tiles that need a link.
        summary_tiles_ = {
            add_hot_key(Qt::Key_F8, "Product Wise Party Summary",
                        [this] { product_summary(ProductSummaryKind::ProductParty); }),
            add_print_key([this] { output(ui::Purpose::Print); }),
            add_hot_key(Qt::Key_F7, "Bill Detail",
                        [this] { product_summary(ProductSummaryKind::BillDetail); }),
            add_hot_key(Qt::Key_F9, "Party Wise Product  Summary",
                        [this] { product_summary(ProductSummaryKind::PartyProduct); }),
            add_hot_key(Qt::Key_F10, "Area Wise Product  Summary",
                        [this] { product_summary(ProductSummaryKind::AreaProduct); }),
        };
        add_button(ui::cmdgraph, [this] { chart(); });
        add_button(ui::cmdsend, [this] { output(ui::Purpose::Mail); });
        add_button({"CmdExcel", "E&xport", "export", "Export to Excel /PDF/Image/Text Formats"},
                   [this] { export_level(); });
        add_button(ui::cmdback, [this] { back(); });
        on_back([this] { back(); });
        // The flag is cleared as it is read, so the first level is rebuilt once after a product
        // summary was opened, and other activations leave the user's level alone.
        on_activate([this] {
            if (std::exchange(summary_open_, false))
                guarded(this, [this] { rebuild_first(); });
        });
    }

    // Resets what an earlier statement left behind, since the form is used again. The path and
    // saved places go first: old codes could select rows of the former statement, and an old row
    // number could highlight an unrelated row. The statement, kind and links must be in place
    // before the caption, the tiles and `rebuild_first` read them.
    void start(std::shared_ptr<const Statement> statement, MonthWiseKind kind, MonthWiseLinks links) {
        statement_ = std::move(statement);
        kind_ = kind;
        links_ = std::move(links);
        places_.clear();
        path_ = {};
        caption_->setText(total_caption(statement_->mode(), session().context()));
        // Index 1, the print tile, is left as it is, because printing needs no link. Tiles 0, 2, 3
        // and 4 are shown only where `product_summary` is set.
        for (std::size_t tile = 0; tile < summary_tiles_.size(); ++tile)
            if (tile != 1)
                summary_tiles_[tile]->setVisible(static_cast<bool>(links_.product_summary));
        rebuild_first();
    }

private:
    // Gathers the words and choices that titles and headings depend on. A label of blanks only
    // counts as none and becomes "Company". `product_by_code` needs both settings, in either case
    // of letter: 'c' with 'y' gives true, 'C' with 'N' gives false.
    HeadingContext context() const {
        const YearSettings& settings = session().context();
        return {.tran_word = tran_word(statement_->mode(), settings),
                .company_label = settings.ac.company_label.trimmed().isEmpty()
                                     ? QString("Company")
                                     : settings.ac.company_label.trimmed(),
                .product_by_code = std::toupper(settings.ask.prod_srch_on) == 'C' &&
                                   std::toupper(settings.ask.ask_prd_cd) == 'Y'};
    }

    /// The first level, built afresh on the current period, with "With Quantity" unticked.
    void rebuild_first() {
        // The path is left alone here, so coming back from the products of a child company shows
        // the children of the same parent again, not the top list.
        months_ = month_list(statement_->period);
        // With signals on, unticking the box would run its change handler, which alters the
        // columns and moves the focus of the grid still shown from the level before.
        with_qnt_->blockSignals(true);
        with_qnt_->setChecked(false);
        with_qnt_->blockSignals(false);
        with_qnt_->setVisible(kind_ == MonthWiseKind::Party);
        show_level(first_of(kind_));
    }

    /// Builds a level from the codes on the path and shows it, in its builder's order.
    void show_level(MonthLevel level) {
        // Filling and sorting a grid can move its highlighted row. While this flag is set
        // `save_place` ignores such moves, so the place saved for the level survives until
        // `restore_place` reads it. The former value comes back on leaving the function, by an
        // exception too.
        const QScopedValueRollback building(building_, true);
        // Set before anything else because `grid()` and the headings further down go by the
        // current level.
        level_ = level;
        Decimal total;
        switch (table_of(level)) {
        case MonthTable::Sum: {
            // Also true for the children of a parent company, which are shown on level `B` itself.
            // They get the first level's layout and name order, with `path_.parent` narrowing the
            // rows.
            const bool first = level == first_of(kind_);
            // The companies of a city or a party keep the order in force on the table, by its field; the
            // first level is put in the order of the names.
            std::optional<ui::SortOrder> order = ui::SortOrder{0};
            // Has to come before `set_columns` below: it needs the grid's old order, and the old
            // field names that `sum_columns` is about to overwrite in `sum_fields_`.
            if (!first)
                order = carried_order(sums_->sort_order());
            sums_->set_columns(sum_columns(kind_, months_, context().company_label, first, sum_fields_));
            const auto rows = first ? first_level(*statement_, months_, kind_, path_.parent)
                              : level == MonthLevel::A1
                                  ? party_companies(*statement_, months_, path_.party.code)
                                  : city_companies(*statement_, months_, path_.city.code);
            sums_->set_rows(rows);
            sums_->sort_by(order);
            total = data_total(rows);
            break;
        }
        case MonthTable::Products: {
            products_->set_columns(product_columns(months_));
            // The path may hold more codes than the level needs, so each case names its own. `A2`
            // narrows by company and party, with an explicit empty city in between; `C2` by
            // company and city; the remaining case by company alone.
            const auto rows =
                level == MonthLevel::A2 ? company_products(*statement_, months_, path_.company.code,
                                                           std::nullopt, path_.party.code)
                : level == MonthLevel::C2
                    ? company_products(*statement_, months_, path_.company.code, path_.city.code)
                    : company_products(*statement_, months_, path_.company.code);
            products_->set_rows(rows);
            products_->sort_by(ui::SortOrder{0});
            total = data_total(rows);
            break;
        }
        case MonthTable::Parties: {
            show_every_column(parties_);
            // Only `C3` is limited to the city on the path. Reached through a company instead, the
            // product lists its parties from every city.
            const auto rows = product_parties(
                *statement_, level == MonthLevel::C3 ? std::optional(path_.city.code) : std::nullopt,
                path_.company.code, path_.product.code);
            parties_->set_rows(rows);
            parties_->sort_by(ui::SortOrder{0}); // by name, whatever order the level had before
            for (const ProductPartyRow& row : rows)
                total += row.tot_value;
            break;
        }
        case MonthTable::Bills: {
            show_every_column(bills_);
            // The party and the product alone select the bills, whichever of the three openings
            // led here; the company and city on the path are not passed.
            const auto rows = party_product_bills(*statement_, path_.party.code, path_.product.code);
            bills_->set_rows(rows);
            bills_->sort_by(ui::SortOrder{2}); // by date
            for (const BillRow& row : rows)
                total += row.amount;
            break;
        }
        }
        // Exactly one grid stays visible. The others keep their rows, and the export reads `sums_`
        // and `products_` even when they are hidden.
        const MonthTable table = table_of(level);
        sums_->setVisible(table == MonthTable::Sum);
        products_->setVisible(table == MonthTable::Products);
        parties_->setVisible(table == MonthTable::Parties);
        bills_->setVisible(table == MonthTable::Bills);
        grid()->set_current_line(0);
        total_->setText(Picture("99,99,99,999.99").in_full(total).trimmed());
        // Kept in a member because `draw` later uses the same lines as the subtitle of the chart.
        headings_ = level_headings(*statement_, kind_, level, path_, context());
        show_headings(band(), level_title(kind_, level, context()), headings_);
        grid()->setFocus();
    }

    /// The order of the layout before, by its field, in the layout of the companies; the names' order where
    /// the field is not shown there.
    std::optional<ui::SortOrder> carried_order(std::optional<ui::SortOrder> before) const {
        // Covers a grid without an order and a column number that has no field name, as when no
        // layout has been made yet. Without the range test the index below could fall outside the
        // list.
        if (!before || before->column < 0 || before->column >= static_cast<int>(sum_fields_.size()))
            return ui::SortOrder{0};
        QStringList fields;
        // Lays out the companies' columns only to learn their field names. With two months, an
        // order on column 5 of the first level, the second month's amount, becomes column 2 here.
        // One on column 1, the city, has no counterpart and falls back to the names. The direction
        // is kept when the field is found.
        sum_columns(kind_, months_, context().company_label, false, fields);
        const int column = static_cast<int>(fields.indexOf(sum_fields_[before->column]));
        if (column < 0)
            return ui::SortOrder{0};
        return ui::SortOrder{column, before->descending};
    }

    /// A level of fixed columns shows them all again when it is built, those that "With Quantity" hid too.
    static void show_every_column(ui::GridView* grid) {
        for (int column = 0; column < grid->column_count(); ++column)
            grid->show_column(column, true);
    }

    // Maps the level to its grid through the common base, for code that needs no row type. It goes
    // by `level_`, not by what is visible, so it is right even while `show_level` is still
    // switching grids.
    ui::GridView* grid() const {
        switch (table_of(level_)) {
        case MonthTable::Sum: return sums_;
        case MonthTable::Products: return products_;
        case MonthTable::Parties: return parties_;
        case MonthTable::Bills: break;
        }
        return bills_;
    }

    /// The place in its table of the highlighted row; -1 for none.
    template <class Row>
    static int place_of(const ui::Grid<Row>* grid) {
        // `current()` has to point into the vector that `rows()` returns, for the subtraction to
        // give an index. A pointer to the fifth row gives 4, on whatever line the sort has put
        // that row.
        const Row* row = grid->current();
        return row ? static_cast<int>(row - grid->rows().data()) : -1;
    }

    int current_place() const {
        switch (table_of(level_)) {
        case MonthTable::Sum: return place_of(sums_);
        case MonthTable::Products: return place_of(products_);
        case MonthTable::Parties: return place_of(parties_);
        case MonthTable::Bills: break;
        }
        return place_of(bills_);
    }

    // There is no statement until `start` has run, and signals that come earlier are dropped. One
    // place is kept for each level name, and a later one replaces it.
    void save_place() {
        if (statement_ && !building_)
            places_[level_name(level_)] = {grid()->sort_order(), current_place()};
    }

    /// Puts the level back in the order and on the row that the user last had there.
    template <class Row>
    static void restore(ui::Grid<Row>* grid, const SavedPlace& place) {
        // The order comes first, because sorting changes the line on which a row stands. The first
        // line is then chosen as the fallback, which remains if the saved row is -1 or beyond the
        // end of the table.
        grid->sort_by(place.order);
        grid->set_current_line(0);
        if (place.row < 0 || place.row >= static_cast<int>(grid->rows().size()))
            return;
        for (int line = 0; line < grid->line_count(); ++line)
            if (&grid->at(line) == &grid->rows()[place.row])
                return grid->set_current_line(line);
    }

    void restore_place() {
        const auto found = places_.find(level_name(level_));
        if (found == places_.end())
            return;
        // A copy, not a reference: restoring moves the highlighted row while `building_` is false,
        // so `save_place` may overwrite this very entry before `restore` has finished with it.
        const SavedPlace place = found->second;
        switch (table_of(level_)) {
        case MonthTable::Sum: return restore(sums_, place);
        case MonthTable::Products: return restore(products_, place);
        case MonthTable::Parties: return restore(parties_, place);
        case MonthTable::Bills: return restore(bills_, place);
        }
    }

    // Changes the row inside the grid's own table, then redraws so that the colour follows. The
    // tick is stored nowhere else, so a level built again starts without it.
    void toggle(bool& ticked, ui::GridView* grid) {
        ticked = !ticked;
        grid->refresh();
    }

    /// Enter on a row: the codes and name of the row go on the path, and the next level is built.
    void drill(int code, const QString& name, const QString& city_name) {
        // Must precede the change of level, since the place is filed under the name of the current
        // one.
        save_place();
        const Named named{drilled_name(*statement_, level_, code, name).trimmed(), code};
        switch (level_) {
        case MonthLevel::A:
            path_.party = named;
            path_.party_city = city_name;
            break;
        case MonthLevel::A1:
        case MonthLevel::C1: path_.company = named; break;
        case MonthLevel::C: path_.city = named; break;
        // A company that others are filed under opens its children, not its products. If the row's
        // code is 7 and some entry has `under` equal to 7, 7 becomes the parent and level `B` is
        // built again; if none has, 7 becomes the company on the path.
        case MonthLevel::B: {
            const auto& companies = statement_->criteria.companies.rows;
            const bool parent =
                std::any_of(companies.begin(), companies.end(),
                            [code](const CompanyEntry& entry) { return entry.under == code; });
            if (parent) {
                path_.parent = code;
                return show_level(MonthLevel::B);
            }
            path_.company = named;
            break;
        }
        case MonthLevel::A2:
        case MonthLevel::B1:
        case MonthLevel::C2:
            path_.product = named;
            path_.product_code = product_code_of(code);
            break;
        case MonthLevel::B2:
        case MonthLevel::C3: path_.party = named; break;
        // Nothing lies below the bills, so these return before the result of `drilled_from` is
        // dereferenced.
        case MonthLevel::LastA:
        case MonthLevel::LastB:
        case MonthLevel::LastC: return;
        }
        show_level(*drilled_from(level_));
    }

    // Takes the code from the first detail row of the item and gives an empty string when the
    // statement has none.
    QString product_code_of(int item) const {
        for (const DetailRow& row : statement_->tsldtl)
            if (row.item_code == item)
                return row.prod_code;
        return {};
    }

    /// A bill row opens its document, but none of an order statement.
    void open_document(const BillRow& row) {
        // A row whose `order_no` is 0 likewise opens nothing.
        if (statement_->mode() == Mode::Order || row.order_no == 0)
            return;
        const DocumentKind kind = row.tran_type == 'P'   ? DocumentKind::Purchase
                                  : row.tran_type == 'R' ? DocumentKind::Return
                                                         : DocumentKind::Sale;
        dispatch::switch_prog(session(), DocumentKey{kind, row.order_no}, window_.name());
    }

    void back() {
        if (level_ == first_of(kind_)) {
            // The children of a parent share the first level with the top list, so Back clears the
            // parent and shows that list before a further Back leaves the form.
            if (kind_ == MonthWiseKind::Company && path_.parent) {
                path_.parent.reset();
                show_level(MonthLevel::B);
                return restore_place();
            }
            return dismiss();
        }
        // Returning to the first level goes through `rebuild_first`, which also resets the months
        // and the check box; other levels are built from the codes still on the path. Either way
        // the place is restored last, once the rows exist.
        const MonthLevel above = *back_from(level_);
        if (above == first_of(kind_))
            rebuild_first();
        else
            show_level(above);
        restore_place();
    }

    /// Shows or hides the quantity columns of the level shown, in the party opening; the next level built
    /// lays its own columns out.
    void show_quantities(bool shown) {
        if (kind_ != MonthWiseKind::Party)
            return;
        ui::GridView* shown_grid = grid();
        // Columns are found by heading, so renaming one affects this test. "Tot.Qnt." matches by
        // its part "Qnt", while the parties' column must read exactly "Quantity". The companies of
        // a party have neither, and nothing changes there.
        for (int column = 0; column < shown_grid->column_count(); ++column)
            if (shown_grid->column(column).heading.contains("Qnt") ||
                shown_grid->column(column).heading == "Quantity")
                shown_grid->show_column(column, shown);
    }

    void product_summary(ProductSummaryKind kind) {
        if (!links_.product_summary)
            return;
        // Set before the link is called, so that the activation that follows the summary finds it.
        // Without a link the function has already returned, and no rebuild is left pending.
        summary_open_ = true;
        links_.product_summary(kind);
    }

    /// The rows on screen, as places in their table.
    template <class Row>
    static std::vector<int> order_of(const ui::Grid<Row>* grid) {
        std::vector<int> order;
        for (int line = 0; line < grid->line_count(); ++line)
            order.push_back(static_cast<int>(&grid->at(line) - grid->rows().data()));
        return order;
    }

    // Sets one of the three row pointers, and that tells the receiver which kind of row the level
    // has. The pointers lead into the grid's own table, so the result must be used before that
    // grid gets new rows.
    LevelRows shown() const {
        switch (table_of(level_)) {
        case MonthTable::Sum: return {.months = &sums_->rows(), .order = order_of(sums_)};
        case MonthTable::Products: return {.months = &products_->rows(), .order = order_of(products_)};
        case MonthTable::Parties: return {.parties = &parties_->rows(), .order = order_of(parties_)};
        case MonthTable::Bills: break;
        }
        return {.bills = &bills_->rows(), .order = order_of(bills_)};
    }

    void output(ui::Purpose purpose) {
        print_statement(*this,
                        printable_level(*statement_, kind_, level_, months_, with_qnt_->isChecked(), shown(),
                                        band().title(), path_),
                        purpose);
        grid()->setFocus();
    }

    void export_level() {
        const ui::ExportFormat format = ui::frmexport(session(), this);
        if (format == ui::ExportFormat::Excel) {
            // Named so that it outlives the call below, which takes its address.
            const LevelRows rows = shown();
            const SheetPeriod period = sheet_period(session().year().db, *statement_);
            MonthWorkbook book = month_workbook(
                *statement_, months_,
                {kind_, level_, with_qnt_->isChecked(), &sums_->rows(), &products_->rows(), &rows, &path_},
                context(), period);
            // Only the workbook is moved from; the stem is a separate member and can still be read
            // in the same call.
            ui::export_workbook(session(), std::move(*book.book), book.stem);
        } else if (const auto purpose = ui::purpose_of(format)) {
            output(*purpose);
        }
        grid()->setFocus();
    }

    /// `frmGraph`: the chart of the level, along the months or along its rows, as the ticks and the period
    /// allow.
    void chart() {
        // Stays empty for parties and bills, which have no chart, and may also be empty after
        // `level_chart`. The caption and both buttons allow for that.
        std::optional<MonthChart> made;
        if (table_of(level_) == MonthTable::Sum || table_of(level_) == MonthTable::Products) {
            const auto* table = table_of(level_) == MonthTable::Sum ? sums_ : products_;
            made = level_chart(kind_, level_, months_, table->rows(), order_of(table), place_of(table));
        }
        ui::Dialog graph(session(), {"frmGraph", "Graph", ui::Look::StockStatement}, &window_);
        graph.add(ui::value_label("lblChartOf", chart_caption(made), false));
        // The lambdas refer to local variables, which last because `exec` does not return until
        // the dialog is closed. They dereference `made` without a test and rely on the two
        // `setEnabled` calls below: without a chart both buttons are off, and with one exactly one
        // is on.
        auto* monthly = graph.add_button({"cmdMonthly", "&Monthly", "chart"}, [&] { draw(*made); });
        auto* rows = graph.add_button({"cmdPartyWise", "&Party Wise", "chart"}, [&] { draw(*made); });
        graph.add_button({"Cmdback1", "&Back", "back"}, [&] { graph.dismiss(); });
        monthly->setEnabled(made && made->monthly);
        rows->setEnabled(made && !made->monthly);
        graph.exec();
        grid()->setFocus();
    }

    /// What the enabled button draws, so that the window says more than its two buttons.
    static QString chart_caption(const std::optional<MonthChart>& made) {
        if (!made)
            return "This level has no chart.";
        if (!made->monthly)
            return "The rows of the level, the largest first.";
        if (made->series.size() == 1)
            return "The months of " + made->series.front().name + ".";
        return "The ticked rows, month by month.";
    }

    // Takes its own copy so that the values can be moved out of it. The dialog keeps the original,
    // and a second press of the button draws the same chart again.
    void draw(MonthChart made) {
        ui::Chart chart{.heading = band().title(),
                        .subtitle = run_together(headings_),
                        .label_axis = made.label_axis,
                        .value_axis = made.value_axis,
                        .labels = made.labels,
                        .legend = made.legend};
        for (MonthChart::Series& series : made.series)
            chart.series.push_back({series.name, std::move(series.values)});
        ui::frmchart(session(), chart);
    }

    ui::Window& window_;
    std::shared_ptr<const Statement> statement_;
    MonthWiseKind kind_ = MonthWiseKind::Party;
    MonthWiseLinks links_;
    MonthLevel level_ = MonthLevel::A;
    // The codes and names chosen on the way down; each level's rows and headings come from here,
    // not from the grids above it.
    MonthPath path_;
    std::vector<QDate> months_;
    std::vector<HeadingLine> headings_;
    QStringList sum_fields_; ///< the field of each column of `TMSUM` as laid out
    std::map<QString, SavedPlace> places_;
    bool summary_open_ = false;
    bool building_ = false; ///< a level is being built, and its grid's place is not the user's
    std::vector<ui::HotKey*> summary_tiles_;

    ui::Grid<MonthRow>* sums_ = new ui::Grid<MonthRow>("grdCompSumm", {});
    ui::Grid<MonthRow>* products_ = new ui::Grid<MonthRow>("grdProducts", {});
    // The columns of this grid and of the bills are fixed here, whereas the two grids above start
    // with none and are laid out for the months of each level.
    ui::Grid<ProductPartyRow>* parties_ = new ui::Grid<ProductPartyRow>(
        "grdParties",
        {{"Name of the Party  ", &ProductPartyRow::ledname, ui::Chars{30}, ui::Sortable},
         {"Quantity", &ProductPartyRow::qnt, ui::Chars{10}, Picture{"999999.99"}, ui::BlankWhenZero,
          ui::Sortable},
         {" Value  ", &ProductPartyRow::tot_value, ui::Chars{12}, Picture{"99,99,999.99"}, ui::Sortable},
         {"", &ProductPartyRow::ticked, ui::Chars{3}}});
    ui::Grid<BillRow>* bills_ = new ui::Grid<BillRow>(
        "grdBills",
        {{" ", bill_kind, ui::Chars{10}, ui::Sortable},
         {" Ref.No.", &BillRow::sorc_rec, ui::Chars{10}, ui::Sortable},
         {" Date", &BillRow::date, ui::Chars{10}, ui::DateFormat{"dd/MM/yyyy"}, ui::Sortable},
         {" Qnt.", &BillRow::qnt, ui::Chars{8}, Picture{"99999.99"}, ui::BlankWhenZero, ui::Sortable},
         {" Value", &BillRow::amount, ui::Chars{12}, Picture{"9,99,999.99"}, ui::BlankWhenZero,
          ui::Sortable}});
    ui::CheckField* with_qnt_ = new ui::CheckField("chkWithQnt", "With Quantity");
    QLabel* caption_ = ui::value_label("Label1");
    QLabel* total_ = ui::value_label("LBLTOTAL");
};

} // namespace

void open_month_wise(ui::Window& window, std::shared_ptr<const Statement> statement, MonthWiseKind kind,
                     MonthWiseLinks links) {
    // Finds the form by the name that its constructor passes to `Form`; the two strings must stay
    // the same, or a new form would be made at each call. `start` fills the form before it is
    // shown.
    auto* form = window.findChild<MonthWiseForm*>("frmCompSumm");
    if (!form)
        form = window.adopt(new MonthWiseForm(window));
    form->start(std::move(statement), kind, std::move(links));
    window.show_form(form);
}

} // namespace salesstmt
