/*
 * Shows one statement on one form as three stacked grids: products, the parties of a chosen
 * product, and the bills of a chosen party. Activating a row copies it into a member, loads the
 * next grid and calls show_level(), which switches the page, headings and total; Back walks the
 * same path the other way. The level on screen also decides what is printed and exported, while
 * the chart and the summaries work from the whole statement. Column layouts are built afresh from
 * the statement's mode, its options and the company settings. Nothing works before
 * show_statement() has supplied the statement, since the mode is read from it.
 */
#include "salesstmt/ui/statement_view.h"

#include <QStackedWidget>
#include <algorithm>

#include "dispatch/drill_down.h"
#include "framework/chart.h"
#include "framework/fields.h"
#include "framework/grid.h"
#include "framework/hot_keys.h"
#include "framework/output/export_chooser.h"
#include "framework/window.h"
#include "salesstmt/month_wise.h"
#include "salesstmt/statement.h"
#include "salesstmt/ui/invoice_summary_form.h"
#include "salesstmt/ui/month_wise.h"
#include "salesstmt/ui/product_summary.h"
#include "salesstmt/ui/statement_print.h"
#include "salesstmt/ui/view_parts.h"

namespace salesstmt {
namespace {

constexpr Picture value_picture{"99,99,99,999.99"};

/// A quantity of the product level: a whole number without decimals and a blank after it, so that it lines
/// up with one that has two.
QString quantity_text(Decimal quantity, const Picture& whole, const Picture& broken) {
    if (quantity.is_zero())
        return {};
    // With the pictures 99999999 and 999999.99, a quantity of 12 takes eight places plus the blank
    // and 12.50 takes nine, so both fill nine characters.
    return quantity == quantity.round() ? whole.format(quantity) + " " : broken.format(quantity);
}

/// How the quantity column of the product level shows its figure, as `CboQntCol` chooses.
enum class QuantityForm { Default = 0, Strip = 1, Loose = 2, StripLoose = 3 };

/// The longest of a text member over the rows, at least `least`, or `none` when every row is empty.
template <class Member>
int longest(const std::vector<ProductRow>& rows, Member member, int least, int none) {
    int width = 0;
    for (const ProductRow& row : rows)
        width = std::max(width, static_cast<int>((row.*member).trimmed().size()));
    // With least 15 and none 25, a longest trimmed name of 9 characters gives 15, one of 22 gives
    // 22, and rows without a single name give 25.
    return width == 0 ? none : std::max(width, least);
}

/// `frmSlReport`: the statement at its product level, the parties of one product and their bills.
class StatementView : public ui::Form {
public:
    // The grids and foot fields already exist when this body runs, because their member
    // initialisers create them. Columns and rows are left to show_statement(), as they depend on
    // the mode of a statement that is not known yet.
    explicit StatementView(ui::Window& window)
        : Form(window.session(), {"frmSlReport", "Sale Report", ui::Look::StockStatement, ui::Extent::Full}),
          window_(window) {
        // QStackedWidget takes the pages it is given as its children, so the grids go with it and
        // need no deletion here.
        levels_->addWidget(products_);
        levels_->addWidget(parties_);
        levels_->addWidget(bills_);
        add(levels_, 1);
        // Keeps the row that stands for all parties above the others, whichever column the grid is
        // ordered by.
        parties_->pin_to_top([](const PartyRow& row) { return row.all_parties(); });
        products_->on_activate([this](const ProductRow& row) { drill_to_parties(row); });
        parties_->on_activate([this](const PartyRow& row) { drill_to_bills(row); });
        bills_->on_activate([this](const ProductBillRow& row) { open_document(row); });
        // The handler returns true for a heading it has sorted itself and false for a column that
        // has no separate figure.
        products_->on_heading([this](int column) { return sort_by_figure(column); });

        // The order of this list matters: show_statement() reaches the "M.R Summary" tile as
        // tiles_[4], so a tile inserted before it shifts that index.
        tiles_ = {add_hot_key(Qt::Key_F5, "Party Summary", [this] { month_wise(MonthWiseKind::Party); }),
                  add_hot_key(Qt::Key_F6, "Comp. Summary", [this] { month_wise(MonthWiseKind::Company); }),
                  add_hot_key(Qt::Key_F7, "City Summary", [this] { month_wise(MonthWiseKind::City); }),
                  add_hot_key(Qt::Key_F8, "Inv. Summary", [this] { summary(SummaryOf::Invoices); }),
                  add_hot_key(Qt::Key_F9, "M.R Summary", [this] { summary(SummaryOf::Salesmen); }),
                  add_print_key([this] { print(ui::Purpose::Print); })};
        // Both keys are bound to an empty action, so pressing them on this form does nothing.
        bind(Qt::Key_F12, [] {});
        bind(Qt::CTRL | Qt::Key_A, [] {});

        quantity_form_->setVisible(false);
        quantity_form_->on_change([this] { change_quantity_form(); });
        add_to_foot(total_);
        add_to_foot(quantity_form_);
        add_button(ui::cmdgraph, [this] { chart(); });
        add_button(ui::cmdsend, [this] { print(ui::Purpose::Mail); });
        add_button(ui::cmdexcel, [this] { export_level(); });
        add_button(ui::cmdback, [this] { back(); });
        on_back([this] { walk_back(); });
    }

    // The form is reused from one statement to the next, so everything left by the last one is
    // reset here: caption, tiles, quantity form, columns, rows, order and level.
    void show_statement(std::shared_ptr<const Statement> statement) {
        statement_ = std::move(statement);
        const Mode mode = statement_->mode();
        total_->set_caption(total_caption(mode, session().context()));
        // The order statement shows no tiles, though its keys work.
        tiles_[4]->setVisible(mode == Mode::Sale || mode == Mode::Agent || mode == Mode::Order);
        hot_keys().setVisible(mode != Mode::Order);
        quantity_form_->setVisible(statement_->strips());
        // Clears the choice. change_quantity_form() adds 1 to the field's index, so an index of -1
        // stands for QuantityForm::Default.
        quantity_form_->set_value(QVariant(), -1);
        // Set before the columns are built, because the quantity cells and the figure that orders
        // them both read form_.
        form_ = QuantityForm::Default;
        // product_columns() also sets name_column_, which the sort below uses, so it has to run
        // first.
        products_->set_columns(product_columns());
        products_->set_rows(statement_->tprsmr);
        products_->sort_by(ui::SortOrder{name_column_});
        show_level(Level::Product);
    }

private:
    const YearSettings& settings() const { return session().context(); }
    Mode mode() const { return statement_->mode(); }
    // Putting the code column first needs both settings: the search is by code and the company
    // uses product codes.
    bool searches_by_code() const {
        return settings().ask.prod_srch_on == 'C' && settings().ask.ask_prd_cd == 'Y';
    }
    bool trading() const { return !counts_returns(mode()); }

    // Besides returning the columns, this rewrites name_column_ and figures_ to match them. The
    // result must therefore go to the product grid at once; otherwise heading clicks would be
    // looked up against the indexes of another layout.
    ui::Columns<ProductRow> product_columns() {
        const YearSettings& company = settings();
        const QString word = tran_word(mode(), company);
        const auto& rows = statement_->tprsmr;
        const int name_width =
            longest(rows, &ProductRow::item_name, 15, company.inf.prod_len > 0 ? company.inf.prod_len : 25);
        const QString code_caption =
            (company.ask.prd_cd_name.trimmed().isEmpty() ? QStringLiteral("Code")
                                                         : company.ask.prd_cd_name.trimmed()) +
            "  ";
        const int code_width = company.ask.prd_cd_len > 0 ? company.ask.prd_cd_len : 8;
        ui::Columns<ProductRow> columns;
        const auto add_name = [&] {
            // Taken before the push, the size is the index the name column is about to get.
            name_column_ = static_cast<int>(columns.size());
            columns.push_back(
                {"Name Of The Product  ", &ProductRow::item_name, ui::Chars{name_width}, ui::Sortable});
        };
        const auto add_code = [&] {
            columns.push_back({code_caption, &ProductRow::prod_code, ui::Chars{code_width}, ui::Sortable,
                               ui::ThenBy{name_column_}});
        };
        const auto add_pack = [&] {
            if (company.ask.ask_prod_pack == 'Y')
                columns.push_back({"PackSize  ", &ProductRow::packsize,
                                   ui::Chars{longest(rows, &ProductRow::packsize, 8, 10)}});
        };
        // The code column names the product name as its second order, so name_column_ must hold
        // the coming index before add_code() runs. The code takes index 0 and the name index 1,
        // the value add_name() then stores again.
        if (searches_by_code()) {
            name_column_ = 1;
            add_code();
            add_name();
            add_pack();
        } else {
            add_name();
            add_pack();
        }
        if (company.ask.ask_prod_company == 'Y')
            columns.push_back({"Company  ", &ProductRow::com_nm_cd,
                               ui::Chars{longest(rows, &ProductRow::com_nm_cd, 7, 10)}, ui::Sortable,
                               ui::ThenBy{name_column_}});
        // Entries from the previous layout carry indexes that may now belong to other columns.
        figures_.clear();
        // Modes that count returns show them regardless of the option; the trading modes show them
        // when the statement was made with returns.
        const bool returns = !trading() || statement_->criteria.options.with_return;
        if (mode() == Mode::Agent)
            agent_columns(columns, word, returns);
        else
            trading_columns(columns, word, returns);
        columns.push_back({"Stock", &ProductRow::stock, ui::Chars{7}, Picture{"999999"}, ui::BlankWhenZero,
                           ui::Sortable, ui::ThenBy{name_column_}});
        // The figures of the columns that show text, for their order.
        for (Figure& figure : figures_) {
            // Hidden columns go after the last visible one, so they shift no index already
            // recorded. For a sale with returns but no code, pack, company or free column, the
            // name is 0, quantity 1, value 2, returned quantity 3, returned value 4 and stock 5;
            // the figures of columns 1 and 3 then land at 6 and 7.
            figure.hidden = static_cast<int>(columns.size());
            columns.push_back({"", figure.value, ui::Hidden, ui::ThenBy{name_column_}});
        }
        return columns;
    }

    // The number behind the quantity column's order. The loose form uses qnt2; the other forms use
    // the main quantity, without the free part when that has a column of its own.
    Decimal shown_quantity(const ProductRow& row) const {
        if (form_ == QuantityForm::Loose)
            return row.qnt2;
        return free_column() ? row.qnt_min_free : row.qnt;
    }
    // The option counts for sales and purchases alone; in other modes trading_columns() adds the
    // free column by the mode itself.
    bool free_column() const {
        return (mode() == Mode::Sale || mode() == Mode::Purchase) &&
               statement_->criteria.options.with_free_col;
    }

    // Columns whose cells are text are announced with add_figure() immediately before their
    // push_back, which is what ties the figure to the right index. Value columns are numbers with
    // a picture and sort by themselves, so they need no figure.
    void trading_columns(ui::Columns<ProductRow>& columns, const QString& word, bool returns) {
        const ui::ThenBy by_name{name_column_};
        if (trading()) {
            add_figure(columns, [this](const ProductRow& row) { return shown_quantity(row); });
            columns.push_back({word + "\nQnt.  ",
                               [this](const ProductRow& row) { return quantity_cell(row); }, ui::Chars{9},
                               ui::AlignRight, ui::Sortable});
        }
        if (free_column() || (mode() != Mode::Sale && mode() != Mode::Purchase)) {
            add_figure(columns, [](const ProductRow& row) { return row.free_qnt; });
            columns.push_back({"Free \nQnt.",
                               [this](const ProductRow& row) {
                                   // An order statement keeps this column but leaves its cells
                                   // blank.
                                   return mode() == Mode::Order
                                              ? QString()
                                              : quantity_text(row.free_qnt, Picture{"99999999"},
                                                              Picture{"999999.99"});
                               },
                               ui::Chars{9}, ui::AlignRight, ui::Sortable});
        }
        if (trading()) {
            columns.push_back({word + " Value  ", &ProductRow::value, ui::Chars{15}, value_picture,
                               ui::BlankWhenZero, ui::Sortable, by_name});
        }
        if (returns || mode() == Mode::Order) {
            add_figure(columns, [](const ProductRow& row) { return row.ret_qnt; });
            // The order statement shows ret_qnt under the heading "Pend", so the same field
            // carries a different meaning there.
            columns.push_back({mode() == Mode::Order ? "Pend\nQnt.  " : "Ret.\nQnt.  ",
                               [](const ProductRow& row) {
                                   return quantity_text(row.ret_qnt, Picture{"9999999"}, Picture{"99999.99"});
                               },
                               ui::Chars{7}, ui::AlignRight, ui::Sortable});
        }
        if (returns)
            columns.push_back({"Ret.Value  ", &ProductRow::ret_val, ui::Chars{12}, Picture{"99,99,999.99"},
                               ui::BlankWhenZero, ui::Sortable, by_name});
    }

    // These columns are plain numbers, so no figures are recorded and sort_by_figure() returns
    // false for every heading in this mode. The quantity form has no effect on these cells either,
    // as none of them reads form_.
    void agent_columns(ui::Columns<ProductRow>& columns, const QString& word, bool returns) {
        const ui::ThenBy by_name{name_column_};
        const Picture whole{"99999999"};
        columns.push_back({"M.R.P.", &ProductRow::mrp, ui::Chars{8}, Picture{"99999.99"}, ui::BlankWhenZero});
        columns.push_back(
            {word + "\nCase Qnt.", &ProductRow::case_qnt, ui::Chars{9}, whole, ui::BlankWhenZero});
        columns.push_back({word + "\nQnt.", &ProductRow::l_qnt, ui::Chars{9}, whole, ui::BlankWhenZero,
                           ui::Sortable, by_name});
        columns.push_back({"Free\nQnt.", &ProductRow::free_qnt, ui::Chars{9}, whole, ui::BlankWhenZero});
        columns.push_back({" Value  ", &ProductRow::value, ui::Chars{15}, value_picture, ui::BlankWhenZero,
                           ui::Sortable, by_name});
        if (returns) {
            columns.push_back({"Ret.\nQnt.  ", &ProductRow::ret_qnt, ui::Chars{7}, Picture{"999999"},
                               ui::BlankWhenZero, ui::Sortable, by_name});
            columns.push_back({"Ret.Value  ", &ProductRow::ret_val, ui::Chars{12}, Picture{"99,99,999.99"},
                               ui::BlankWhenZero, ui::Sortable, by_name});
        }
    }

    QString quantity_cell(const ProductRow& row) const {
        switch (form_) {
        case QuantityForm::Strip: return row.qnt.is_zero() ? QString() : Picture{"999999.99"}.format(row.qnt);
        case QuantityForm::Loose:
            return row.qnt2.is_zero() ? QString() : Picture{"999999999"}.format(row.qnt2);
        // This text is made of two quantities and would not sort as a number, hence the hidden
        // figure column.
        case QuantityForm::StripLoose: return row.str_los;
        case QuantityForm::Default: break;
        }
        return quantity_text(free_column() ? row.qnt_min_free : row.qnt, Picture{"99999999"},
                             Picture{"999999.99"});
    }

    /// A column that shows its figure as text, and the hidden column of the figure that orders it.
    struct Figure {
        int shown = -1;
        int hidden = -1;
        std::function<Decimal(const ProductRow&)> value;
    };

    /// Records that the next column shows `value` as text.
    void add_figure(const ui::Columns<ProductRow>& columns, std::function<Decimal(const ProductRow&)> value) {
        // Must be called directly before the push_back of its column, since the current size is
        // that column's index. The hidden index stays -1 until product_columns() has added the
        // last visible column.
        figures_.push_back({static_cast<int>(columns.size()), -1, std::move(value)});
    }

    /// A click on the heading of a column that shows text orders by its figure, descending first.
    bool sort_by_figure(int column) {
        const auto figure = std::find_if(figures_.begin(), figures_.end(),
                                         [&](const Figure& each) { return each.shown == column; });
        if (figure == figures_.end())
            return false;
        const auto order = products_->sort_order();
        // The first click orders descending, a second click on the same heading turns to
        // ascending, and a third back to descending. With column 1 shown and its figure hidden at
        // 6, the test compares the grid's order with 6, not with 1.
        const bool descending = !(order && order->column == figure->hidden && order->descending);
        products_->sort_by(ui::SortOrder{figure->hidden, descending});
        return true;
    }

    void change_quantity_form() {
        if (level_ != Level::Product)
            return;
        keep_product_place([this] {
            // The field lists its choices from index 0 while the enum keeps 0 for Default: "Strip"
            // at index 0 becomes 1, and "Strip+Loose" at index 2 becomes 3. The two lists must
            // stay in the same sequence.
            form_ = static_cast<QuantityForm>(quantity_form_->currentIndex() + 1);
            products_->set_columns(product_columns());
        });
    }

    /// Rebuilds the product grid's columns and keeps its order and row.
    template <class Change>
    void keep_product_place(Change change) {
        // Order and line are read before the change replaces the columns. The saved column index
        // still fits afterwards, because form_ alters what the quantity cells show but not which
        // columns there are or where they stand.
        const auto order = products_->sort_order();
        const int line = products_->current_line();
        change();
        products_->refresh();
        products_->sort_by(order);
        // A negative line means there was no current row to return to.
        if (line >= 0)
            products_->set_current_line(line);
    }

    // Expects the level's grid to be filled and product_ and party_ to be set, because headings
    // and totals are worked out from them here. It loads no rows itself, which lets Back return to
    // a level with its grid as it was left.
    void show_level(Level level) {
        level_ = level;
        const YearSettings& company = settings();
        Drilled drilled;
        // The headings receive pointers to the members, so they describe the rows last drilled
        // into: none at the product level, the product below it, and the party as well at the bill
        // level.
        if (level != Level::Product)
            drilled.product = &product_;
        if (level == Level::Bill)
            drilled.party = &party_;
        headings_ = level_headings(level, *statement_, company, drilled);
        show_headings(band(), level_title(level, mode(), company), headings_);
        switch (level) {
        case Level::Product:
            levels_->setCurrentWidget(products_);
            total_->set_total(product_total(*statement_));
            products_->setFocus();
            break;
        case Level::Party:
            levels_->setCurrentWidget(parties_);
            // The party and bill totals are added up from the grid's rows, whereas the product
            // total comes from the statement.
            total_->set_total(party_total(mode(), parties_->rows()));
            parties_->setFocus();
            break;
        case Level::Bill:
            levels_->setCurrentWidget(bills_);
            total_->set_total(bill_total(bills_->rows()));
            bills_->setFocus();
            break;
        }
    }

    void drill_to_parties(const ProductRow& product) {
        // The order statement stops at its products, so activating a row there does nothing.
        if (mode() == Mode::Order)
            return;
        // A copy, so the headings, bills, prints and sheets of the lower levels do not depend on a
        // row inside the product grid.
        product_ = product;
        parties_->set_columns(party_columns());
        parties_->set_rows(party_rows(*statement_, product.item_code));
        parties_->sort_by(ui::SortOrder{0});
        show_level(Level::Party);
    }

    ui::Columns<PartyRow> party_columns() const {
        const QString word = tran_word(mode(), settings());
        const bool sold = mode() == Mode::Sale || mode() == Mode::Purchase || mode() == Mode::Agent;
        // Modes outside the three sold ones have no quantity and value columns here, so their
        // return columns appear whatever the option says.
        const bool returns = !sold || statement_->criteria.options.with_return;
        ui::Columns<PartyRow> columns{
            {"Party Name  ", &PartyRow::ledname, ui::Chars{35}, ui::Sortable},
            {"City  ", &PartyRow::city_name, ui::Chars{20}, ui::Sortable, ui::ThenBy{0}}};
        if (sold) {
            columns.push_back({word + "\nQnt.  ", &PartyRow::qnt, ui::Chars{8}, Picture{"9999999"},
                               ui::BlankWhenZero, ui::Sortable, ui::ThenBy{0}});
            columns.push_back({word + " Value  ", &PartyRow::value, ui::Chars{12}, Picture{"99,99,999.99"},
                               ui::BlankWhenZero, ui::Sortable, ui::ThenBy{0}});
        }
        if (returns) {
            columns.push_back({"Ret. \nQnt. ", &PartyRow::ret_qnt, ui::Chars{7}, Picture{"999999"},
                               ui::BlankWhenZero, ui::Sortable, ui::ThenBy{0}});
            columns.push_back({"Ret.Value  ", &PartyRow::ret_val, ui::Chars{12}, Picture{"99,99,999.99"},
                               ui::BlankWhenZero, ui::Sortable, ui::ThenBy{0}});
        }
        return columns;
    }

    void drill_to_bills(const PartyRow& party) {
        party_ = party;
        // The name column is needed just when the bills of several parties are mixed, which is the
        // case for the all-parties row.
        bills_->set_columns(bill_columns(party.all_parties()));
        bills_->set_rows(bill_rows(*statement_, product_.item_code, party));
        // Column 2 is the date in bill_columns().
        bills_->sort_by(ui::SortOrder{2});
        show_level(Level::Bill);
    }

    ui::Columns<ProductBillRow> bill_columns(bool all_parties) const {
        const int reference = mode() == Mode::Sale || mode() == Mode::Agent ? 13
                              : mode() == Mode::Purchase                    ? 15
                                                                            : 10;
        // The reference must stay at index 1 and the date at index 2: other columns name them as
        // second order, and drill_to_bills() sorts by 2. The optional party name comes after them
        // for that reason.
        ui::Columns<ProductBillRow> columns{
            {" ", &ProductBillRow::kind_text, ui::Chars{10}, ui::Sortable, ui::ThenBy{1}},
            {" Ref.No.", &ProductBillRow::sorc_rec, ui::Chars{reference}, ui::Sortable},
            {" Date", &ProductBillRow::date, ui::Chars{10}, ui::DateFormat{"dd/MM/yyyy"}, ui::Sortable}};
        if (all_parties)
            columns.push_back(
                {" Name of The Party", &ProductBillRow::ledname, ui::Chars{35}, ui::Sortable, ui::ThenBy{2}});
        columns.push_back({" Qnt.", &ProductBillRow::qnt, ui::Chars{8}, Picture{"99999.99"},
                           ui::BlankWhenZero, ui::Sortable, ui::ThenBy{2}});
        columns.push_back({" Value", &ProductBillRow::amount, ui::Chars{12}, Picture{"9,99,999.99"},
                           ui::BlankWhenZero, ui::Sortable, ui::ThenBy{2}});
        return columns;
    }

    void open_document(const ProductBillRow& row) {
        const DocumentKey key = document_of(row, mode());
        // A row without a document behind it gives a blank key, and activating it then does
        // nothing.
        if (!key.is_blank())
            dispatch::switch_prog(session(), key, window_.name());
    }

    // Goes up one level at a time and closes the form from the product level. Leaving the parties
    // also puts the quantity column back to its default form, before the product level is shown
    // again.
    void walk_back() {
        switch (level_) {
        case Level::Bill: show_level(Level::Party); break;
        case Level::Party:
            if (form_ != QuantityForm::Default)
                keep_product_place([this] {
                    form_ = QuantityForm::Default;
                    products_->set_columns(product_columns());
                });
            show_level(Level::Product);
            break;
        case Level::Product: dismiss(); break;
        }
    }

    /// The month-wise window, whose tiles open the product summaries over it.
    void month_wise(MonthWiseKind kind) {
        MonthWiseLinks links;
        // The link holds its own share of the statement and does not capture this view, so it
        // still opens summaries of the same statement after the view has been given another. The
        // window is held by reference and must outlive the link.
        links.product_summary = [&window = window_, statement = statement_](ProductSummaryKind summary) {
            // The two enums are matched through the character value of the kind, not by their
            // position.
            open_product_summary(window, statement, summary_kind_of(QChar(static_cast<char>(summary))));
        };
        open_month_wise(window_, statement_, kind, std::move(links));
    }

    void summary(SummaryOf kind) {
        // Hiding a tile does not stop its key, so the salesman summary is limited to sales and
        // agent statements here as well.
        if (kind == SummaryOf::Salesmen && mode() != Mode::Sale && mode() != Mode::Agent)
            return;
        open_invoice_summary(window_, statement_, kind);
    }

    // Takes the rows the grid shows, so the printout follows the level on screen.
    PrintableView printable() const {
        const QString title = band().title();
        switch (level_) {
        case Level::Product:
            return printable_products(*statement_, settings(), products_->shown_rows(), title);
        case Level::Party:
            return printable_parties(*statement_, settings(), product_, parties_->shown_rows(), title);
        case Level::Bill: break;
        }
        return printable_bills(*statement_, settings(), product_, bills_->shown_rows(), title);
    }

    // The temporary view lives until print_statement() returns, and that function drops its
    // pointer to the view before it ends.
    void print(ui::Purpose purpose) { print_statement(*this, printable(), purpose); }

    void export_level() {
        export_view(
            *this, *statement_,
            [this](const SheetPeriod& period) {
                // The level is looked up when the sheet is asked for, not when the chooser opens.
                // The bill sheet is the one that needs the party as well as the product.
                switch (level_) {
                case Level::Product: return product_summary_sheet(*statement_, settings(), period);
                case Level::Party:
                    return product_detail_sheet(*statement_, settings(), period, product_, parties_->rows());
                case Level::Bill: break;
                }
                return bill_sheet(*statement_, settings(), period, product_, party_, bills_->shown_rows());
            },
            [this](ui::Purpose purpose) { print(purpose); });
    }

    /// The products of the highest value, whatever level is shown, under the level's heading lines.
    void chart() {
        ui::Chart shown{.heading = "Sale Summary Product Wise",
                        .subtitle = run_together(headings_),
                        .label_axis = "Product",
                        .value_axis = "Amount"};
        ui::Series series{"Amount", {}};
        for (const ProductBar& bar : top_products(*statement_)) {
            // Labels are cut to 35 characters, while the bar's value is passed on unchanged.
            shown.labels << shortened_label(bar.label, 35);
            series.values.push_back(bar.value);
        }
        shown.series.push_back(std::move(series));
        ui::frmchart(session(), shown);
        // Gives the keyboard back to the grid of the current level once the chart call returns.
        levels_->currentWidget()->setFocus();
    }

    ui::Window& window_;
    // Empty until the first show_statement(); mode() dereferences it without a check.
    std::shared_ptr<const Statement> statement_;
    Level level_ = Level::Product;
    QuantityForm form_ = QuantityForm::Default;
    // Meaningful from the party level down; party_ is so at the bill level.
    ProductRow product_;
    PartyRow party_;
    int name_column_ = 0;
    std::vector<Figure> figures_;
    std::vector<HeadingPair> headings_;
    std::vector<ui::HotKey*> tiles_;
    TotalLine* total_ = new TotalLine("Total");
    ui::ChoiceField* quantity_form_ =
        new ui::ChoiceField("CboQntCol", {{"Strip     ", 1}, {"Loose     ", 2}, {"Strip+Loose", 3}});
    QStackedWidget* levels_ = new QStackedWidget;
    ui::Grid<ProductRow>* products_ = new ui::Grid<ProductRow>("grdReport", {});
    ui::Grid<PartyRow>* parties_ = new ui::Grid<PartyRow>("grdReportParties", {});
    ui::Grid<ProductBillRow>* bills_ = new ui::Grid<ProductBillRow>("grdReportBills", {});
};

} // namespace

// Keeps one statement form per window, found by its object name, which must match the name the
// constructor gives the form. The first call creates it and hands it to the window; later calls
// load the new statement into the same form. The statement must not be null, as its mode is read
// at once.
void open_statement_view(ui::Window& window, std::shared_ptr<const Statement> statement) {
    auto* view = window.findChild<StatementView*>("frmSlReport");
    if (!view)
        view = window.adopt(new StatementView(window));
    // Filled before it is brought on screen, so the previous statement is not shown first.
    view->show_statement(std::move(statement));
    window.show_form(view);
}

} // namespace salesstmt
