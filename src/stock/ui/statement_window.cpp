/*
 * Takes the user from a form of criteria to a report with three grids over one computed statement:
 * by item, by batch and by company. Ok on the form runs show_statement, which stores the options,
 * lays out the columns and calls compute to fill the grids and totals. A changed document or item
 * just sets is_stale_, and the statement is computed again with the same options when the report
 * is next activated; a change of side does this at once if the report is visible. Printing hands
 * the rows and totals already there to a PrintDialog.
 */
#include "stock/ui/statement_window.h"

#include "framework/fields.h"
#include "framework/grid.h"
#include "framework/window.h"
#include "session/session.h"
#include "session/year.h"
#include "stock/statement/statement.h"
#include "stock/ui/criteria_form.h"
#include "stock/ui/print_dialog.h"

namespace stock {

using namespace ui;

namespace {

constexpr Picture quantity{"99,99,99,999.99"};
constexpr Picture amount{"999,99,99,999.99"};
constexpr Chars quantity_width{10};
constexpr Chars amount_width{15};

/// The arguments are the report type, the group type, whether it is of breakage, and a type of item.
ReportKind kind_of(const dispatch::Opening& opening) {
    // Indexed by argument 3, so the order matters: 1 and 2 mean the same, and the clamp takes 7 as
    // 4, CompanyAsGroup.
    constexpr GroupType group_types[] = {GroupType::Company, GroupType::SecondGroup, GroupType::SecondGroup,
                                         GroupType::ItemList, GroupType::CompanyAsGroup};
    ReportKind kind{opening.argument(2).text(), group_types[std::clamp(opening.argument(3).number(), 0, 4)]};
    // Breakage wins over the code: with the flag set, an entry opened as NEG_STK_REPORT is still
    // about breakage.
    if (opening.argument(4).flag())
        kind.subject = Subject::Breakage;
    else if (opening.code == "NEG_STK_REPORT")
        kind.subject = Subject::NegativeStock;
    // Only the first character counts; without one prd_type stays unset.
    if (const QString item_type = opening.argument(5).text(); !item_type.isEmpty())
        kind.prd_type = item_type.front().toLatin1();
    return kind;
}

// Shows a stock either as a number or as the text of its split into cases; the number also serves
// where that text is empty. `packs` picks the number and `split` the text, so a caller has to pass
// the two for the same stock.
Column<StatementRow> stock_column(const char* heading, QuantityUnit unit, Figure packs,
                                  CaseSplit CaseSplits::*split) {
    const auto shown = [=](const StatementRow& row) -> Cell {
        if (row.data_type != DataType::Goods)
            return {};
        const QString& in_cases = (row.in_cases.*split).text;
        return unit == QuantityUnit::Primary || in_cases.isEmpty() ? Cell(row.*packs)
                                                                   : Cell(in_cases.trimmed());
    };
    return {heading, shown, quantity_width, quantity};
}

/// A figure of the rows of goods only: the quantities of different items make no total.
template <class Source>
Column<StatementRow> movement_column(const char* heading, Source source) {
    // std::invoke lets the source be a field, a method or a lambda. The zero given for headings
    // and totals shows as nothing through BlankWhenZero.
    const auto shown = [=](const StatementRow& row) {
        return row.data_type == DataType::Goods ? Decimal(std::invoke(source, row)) : Decimal();
    };
    return {heading, shown, quantity_width, quantity, BlankWhenZero};
}

QString caption_of(const StatementRow& row) {
    return row.data_type == DataType::Total ? "Total of " + row.item_name : row.item_name;
}

Columns<StatementRow> item_columns(QuantityUnit unit) {
    using Row = StatementRow;
    // The two "Other" columns are what remains, so the movements add up: with 120 inward and 100
    // purchased, Other In is 20; with 80 outward, 70 sold and 4 of breakage, Other Out is 6.
    return {{"Product", caption_of, Chars{28}},
            {"Pack", &Row::packsize, Chars{8}},
            stock_column("Opening", unit, &Row::op_qnt, &CaseSplits::op),
            movement_column("Purchased", &Row::pur_qnt),
            movement_column("Other In", [](const Row& row) { return row.inward() - row.pur_qnt; }),
            movement_column("Sold", &Row::sl_qnt),
            movement_column("Breakage", &Row::s_brk_qnt),
            movement_column("Other Out",
                            [](const Row& row) { return row.outward() - row.sl_qnt - row.s_brk_qnt; }),
            stock_column("Closing", unit, &Row::cl_qnt, &CaseSplits::cl),
            {"Sale Value", &Row::sl_value, amount_width, amount, BlankWhenZero},
            {"Closing Value", &Row::cl_value, amount_width, amount, BlankWhenZero}};
}

Columns<StatementRow> batch_columns(QuantityUnit unit) {
    using Row = StatementRow;
    return {{"Product", caption_of, Chars{28}},
            {"Pack", &Row::packsize, Chars{8}},
            {"Batch", &Row::batch_caption, Chars{12}},
            {"Expiry", &Row::exp_dt, Chars{9}},
            {"MRP", &Row::mrp, quantity_width, quantity, BlankWhenZero},
            stock_column("Opening", unit, &Row::op_qnt, &CaseSplits::op),
            movement_column("Received", &Row::inward),
            movement_column("Issued", &Row::outward),
            stock_column("Closing", unit, &Row::cl_qnt, &CaseSplits::cl),
            {"Closing Value", &Row::cl_value, amount_width, amount, BlankWhenZero}};
}

Columns<CompanyTotal> company_columns() {
    using Row = CompanyTotal;
    return {{"Company", [](const Row& row) { return QString((row.main_comp ? "" : "    ") + row.item_name); },
             Chars{34}},
            {"Opening Value", &Row::op_value, amount_width, amount},
            {"Purchase Value", &Row::pur_value, amount_width, amount},
            {"Sale Value", &Row::sl_value, amount_width, amount},
            {"Closing Value", &Row::cl_value, amount_width, amount}};
}

RowStyle style_of(const StatementRow& row) {
    if (row.data_type == DataType::Goods)
        return {};
    return {.kind = row.data_type == DataType::Header ? RowStyle::GroupHeading : RowStyle::GroupTotal,
            .spans = true};
}

/// The line under a grid: a caption, and `figures` under the last columns.
void pin_totals(GridView& grid, std::initializer_list<Decimal> figures) {
    // The cells before the figures are empty but for the caption: 11 item columns with 2 figures
    // leave 9. There must be fewer figures than columns, as the caption needs a cell of its own.
    std::vector<Cell> cells(static_cast<std::size_t>(grid.column_count()) - figures.size());
    cells.front() = QString("Grand Total");
    cells.insert(cells.end(), figures.begin(), figures.end());
    grid.set_totals(std::move(cells));
}

class StatementWindow : public Window {
public:
    explicit StatementWindow(const dispatch::Opening& opening) : Window(opening), kind_(kind_of(opening)) {
        criteria_ = adopt(new CriteriaForm(session(), kind_, [this] { show_statement(); }));
        make_report();
        connect(&session(), &Session::document_changed, this, [this] { is_stale_ = true; });
        connect(&session(), &Session::item_changed, this, [this] { is_stale_ = true; });
        connect(&session(), &Session::side_changed, this, report_->guard([this] {
            is_stale_ = true;
            if (report_->isVisible())
                bring_up_to_date();
        }));
    }

private:
    void make_report() {
        report_ = add_form({"FrmReport", kind_.title(), Look::StockStatement, Extent::Full});
        period_ = report_->add(value_label("lblPeriod"));
        // The unit is not known yet; show_statement sets the columns again once the options are.
        items_ = report_->add(new Grid<StatementRow>("grdItems", item_columns({})), 1);
        batches_ = report_->add(new Grid<StatementRow>("grdBatches", batch_columns({})), 1);
        companies_ = report_->add(new Grid<CompanyTotal>("grdCompanies", company_columns()), 1);
        items_->style_rows(style_of);
        batches_->style_rows([this](const StatementRow& row) { return banded_style_of(row); });
        companies_->style_rows([](const CompanyTotal& row) { return RowStyle{.bold = row.main_comp}; });
        for (GridView* grid : grids())
            grid->jump_by_letter(0);
        items_->on_activate([this](const StatementRow& item) { show_batches_of(item); });

        report_->add_hot_key(Qt::Key_F6, "Product Wise", [this] { view(items_); });
        report_->add_hot_key(Qt::Key_F7, "Batch Wise", [this] { view(batches_); });
        report_->add_hot_key(Qt::Key_F8, "Company Wise", [this] { view(companies_); })
            ->setHidden(kind_.group_type == GroupType::ItemList);
        report_->add_print_key([this] { print(); });
        report_->add_button(cmdback, [this] { report_->dismiss(); });
        report_->on_activate([this] { bring_up_to_date(); });
    }

    std::array<GridView*, 3> grids() const { return {items_, batches_, companies_}; }

    RowStyle banded_style_of(const StatementRow& row) const {
        if (row.data_type != DataType::Goods)
            return style_of(row);
        const Ink& ink = report_->scheme().grid;
        constexpr int shade_percent = 5;
        // Rows with data_col 2 get a back tinted with 5 percent of the text colour; the others
        // keep the plain one.
        return {.bold = row.prd_type == PrdType::Item,
                .back = row.data_col == 2 ? blend(ink.back, ink.fore, shade_percent) : ink.back};
    }

    void view(GridView* shown) {
        // The grid takes the focus before the others are hidden; Qt would otherwise move the focus
        // by itself when the focused one disappears.
        shown->show();
        shown->setFocus();
        for (GridView* grid : grids())
            grid->setVisible(grid == shown);
    }

    void show_batches_of(const StatementRow& item) {
        view(batches_);
        // The type is compared as well, so a total leads to a total and not to goods with the same
        // code.
        batches_->select([&](const StatementRow& row) {
            return row.item_code == item.item_code && row.data_type == item.data_type;
        });
    }

    void show_statement() {
        // options() throws when a choice is missing, so it runs before anything is touched and the
        // earlier report stays whole.
        options_ = criteria_->options();
        // The old rows go first, so they are not shown under columns made for another unit.
        items_->set_rows({});
        batches_->set_rows({});
        companies_->set_rows({});
        items_->set_columns(item_columns(options_.unit));
        batches_->set_columns(batch_columns(options_.unit));
        // Needs the new columns, which pin_totals counts, and clears is_stale_, so that showing
        // the form below does not compute a second time.
        compute();
        const auto [from, to] = options_.period;
        period_->setText(from == to ? QString("As On " + dmy(to))
                                    : QString("From " + dmy(from) + " to " + dmy(to)));
        show_form(report_);
        view(items_);
    }

    /// A statement takes seconds, so it waits until the user looks at it again.
    void bring_up_to_date() {
        // The flag is cleared as it is read, so an activation that arrives while the statement is
        // being computed returns here.
        if (!std::exchange(is_stale_, false))
            return;
        try {
            compute();
        } catch (...) {
            report_->dismiss(); // the earlier figures must not pass for the new ones
            throw;
        }
    }

    void compute() {
        Statement statement = stock_statement(session().year(), options_, session().progress());
        is_stale_ = false;
        // Names a row across two statements, so that update_rows can tell which new row stands for
        // which old one. std::tie holds references into the row, so the key must not outlive it.
        const auto place = [](const StatementRow& row) {
            return std::tie(row.data_type, row.item_code, row.prd_type, row.batch);
        };
        items_->update_rows(std::move(statement.items), place);
        batches_->update_rows(std::move(statement.batches), place);
        companies_->update_rows(std::move(statement.companies), &CompanyTotal::item_code);
        // No grid shows these; they are kept for the printout.
        immovable_ = std::move(statement.immovable);
        batches_total_ = statement.batches_total;
        items_total_ = statement.items_total;

        // The company grid too is totalled from the items, not from its own rows.
        const Figures& total = items_total_;
        pin_totals(*items_, {total.sl_value, total.cl_value});
        pin_totals(*batches_, {batches_total_.cl_value});
        pin_totals(*companies_, {total.op_value, total.pur_value, total.sl_value, total.cl_value});
    }

    void print() {
        // Made at the first print and then kept, so the same dialog serves later prints from this
        // window.
        if (!print_dialog_)
            print_dialog_ = std::make_unique<PrintDialog>(session(), this);
        // The proposal follows the grid in view. Profit has no grid and is never proposed; the
        // user has to choose it.
        const PrintLayout proposed = items_->isVisible()     ? PrintLayout::ProductSummary
                                     : batches_->isVisible() ? PrintLayout::ProductDetail
                                                             : PrintLayout::CompanyWise;
        print_dialog_->print_statement({kind_.rpt_type, options_, batches_->rows(), items_->rows(),
                                        companies_->rows(), immovable_, batches_total_, items_total_},
                                       proposed);
    }

    ReportKind kind_;
    CriteriaForm* criteria_;
    Form* report_;
    QLabel* period_;
    Grid<StatementRow>*items_, *batches_;
    Grid<CompanyTotal>* companies_;
    std::unique_ptr<PrintDialog> print_dialog_;

    // The options behind the figures on the report. The form may have been changed since, so
    // refreshing and printing use these.
    StatementOptions options_;
    std::vector<ImmovableRow> immovable_;
    Figures batches_total_, items_total_;
    bool is_stale_ = false;
};

} // namespace

void open_stock_report(const dispatch::Opening& opening) { open<StatementWindow>(opening); }

} // namespace stock
