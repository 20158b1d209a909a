/*
 * Shows two reports of idle stock through one window class, with a form to tick companies and a
 * form for the result. Going on from the first form copies the ticked companies into chosen_ and
 * empties the old result; leaving the period field forward then runs build, which fills data_. The
 * foot of the report and the Excel export both work from data_, so they must apply the same test
 * for expired rows. kind_ is set once at construction and decides the titles, the visible grid and
 * the way rows are filtered.
 */
#include "stockreports/exceptions/ui/idle_stock_window.h"

#include "framework/date_box.h"
#include "framework/fields.h"
#include "framework/grid.h"
#include "framework/output/delivery.h"
#include "framework/tick_list.h"
#include "framework/window.h"
#include "session/session.h"
#include "session/year.h"
#include "stockreports/exceptions/idle_stock.h"

#include <QHBoxLayout>
#include <QLabel>

#include <set>

namespace stockreports {

using namespace ui;

namespace {

constexpr Picture quantity{"999999.99"};
constexpr Picture value{"9999999.99"};
constexpr Picture total_value{"99999999.99"}; ///< room for eight digits before the point
constexpr ButtonKind excel_button{"cmdExcel", "XL", "export", "Send to MS Excel"};

// Lowers the whole text, then raises the first letter and each letter after a space, so "DRUG
// COMPANIES" becomes "Drug Companies". Only a space starts a word: "A/B" becomes "A/b".
QString proper_case(const QString& text) {
    QString result = text.toLower();
    for (qsizetype i = 0; i < result.size(); ++i)
        if (i == 0 || result[i - 1] == ' ')
            result[i] = result[i].toUpper();
    return result;
}

/// The columns that both reports begin with.
template <class Row>
Columns<Row> leading_columns(const YearSettings& settings) {
    // A width of zero or less in the settings counts as not set and gives 25 characters.
    const int name_width = settings.inf.prod_len > 0 ? settings.inf.prod_len : 25;
    Columns<Row> columns{{"Name of The Product", &Row::item_name, Chars{name_width}}};
    if (settings.ask.ask_prod_pack == 'Y')
        columns.emplace_back("Packsize", &Row::packsize, Chars{8});
    // The code column needs both settings at once. Its heading falls back to "Code" when the
    // configured name is blank, and its width to 8 when no length is set.
    if (settings.ask.ask_prd_cd == 'Y' && settings.ask.prod_srch_on == 'C')
        columns.emplace_back(
            settings.ask.prd_cd_name.trimmed().isEmpty() ? QString("Code")
                                                         : settings.ask.prd_cd_name.trimmed(),
            &Row::prod_code, Chars{settings.ask.prd_cd_len > 0 ? settings.ask.prd_cd_len : 8});
    columns.emplace_back("Company", &Row::compname, Chars{8});
    columns.emplace_back("Stock", &Row::cl_qnt, Chars{7}, quantity);
    return columns;
}

Columns<stock::ImmovableRow> immovable_columns(const YearSettings& settings) {
    using Row = stock::ImmovableRow;
    Columns<Row> columns = leading_columns<Row>(settings);
    columns.emplace_back("Value", &Row::cl_value, Chars{8}, value);
    columns.emplace_back("Last Sale", &Row::last_sale, Chars{8});
    columns.emplace_back("Locked", &Row::lock_days, Chars{8});
    columns.emplace_back("Pur.Date", &Row::pur_date, Chars{8});
    columns.emplace_back("Batch", &Row::batch, Chars{10});
    columns.emplace_back("Exp.Date", &Row::exp_dt, Chars{7});
    columns.emplace_back("MRP", &Row::mrp, Chars{8}, quantity);
    return columns;
}

// The flag is captured by value in the sale column, so a change of the tick needs a new set of
// columns. With 120 sold and 20 returned the column shows 100 when net and 120 otherwise; the over
// stock figures come from the row and do not follow the flag.
Columns<stock::StatementRow> over_stock_columns(const YearSettings& settings, bool net_of_returns) {
    using Row = stock::StatementRow;
    Columns<Row> columns = leading_columns<Row>(settings);
    columns.emplace_back(
        "Sale Qnt.",
        [net_of_returns](const Row& row) { return net_of_returns ? row.sl_qnt - row.s_ret_qnt : row.sl_qnt; },
        Chars{8}, quantity);
    columns.emplace_back("OverStock", &Row::over_stock, Chars{8}, quantity);
    columns.emplace_back("Ov.Stk.Value", &Row::ov_st_val, Chars{9}, value);
    return columns;
}

// Counts the shown rows and the distinct item codes among them: three batches of one item and one
// batch of another give "4 Record / 2 Items". The test must not be empty, since calling an empty
// std::function throws.
template <class Row>
QString count_text(const std::vector<Row>& rows, const std::function<bool(const Row&)>& shown) {
    std::set<int> items;
    int count = 0;
    for (const Row& row : rows)
        if (shown(row)) {
            ++count;
            items.insert(row.item_code);
        }
    return QString::number(count) + " Record / " + QString::number(items.size()) + " Items";
}

class IdleStockWindow : public Window {
public:
    // Argument 2 opens the over stock report and any other value the immovable one. Both forms are
    // made before the defaults are set, because the fields that take them are created there.
    explicit IdleStockWindow(const dispatch::Opening& opening)
        : Window(opening),
          kind_(opening.argument(0).number() == 2 ? IdleKind::OverStock : IdleKind::Immovable) {
        make_list();
        make_report();
        choices_ = idle_choices(session().db());
        std::vector<TickRow> rows;
        for (const IdleChoice& choice : choices_)
            rows.push_back({choice.code, choice.name, {choice.packsize}});
        companies_->set_rows(std::move(rows));
        as_on_->set_date(session().context().inf.currdate);
        period_->set_value(session().context().inf.stk_sale);
    }

private:
    QString title() const {
        return kind_ == IdleKind::Immovable ? "Immovable Products Report" : "Over Stock Report";
    }

    void make_list() {
        list_ = add_form({"FRMCOMPLIST", title(), Look::StockStatement, Extent::Tall});
        auto* rows = list_->add(new FieldRows);
        as_on_ = rows->add("As On :", new DateBox("txtSDate", year_rules(session(), TypedYear::MovedIn)));
        as_on_->setToolTip("Right click to Take Date");
        const QString label = session().context().ac.company_label.trimmed();
        companies_ = list_->add(
            new TickList("Comp", {.heading = "List of " + proper_case(label.isEmpty() ? "Companies" : label),
                                  .name_chars = 30,
                                  .detail_chars = {8},
                                  .nothing_ticked = NothingTicked::Current,
                                  .tick_on_leave = true}),
            1);
        companies_->add_hot_keys(*list_);
        companies_->grid().on_activate([this](const TickRow&) { go_on(); });
        // Return goes on only when the list agrees to be left, while activating a row goes on
        // directly; go_on itself still stops when no company is chosen.
        list_->chain().on_key(companies_->box(), Qt::Key_Return, [this] {
            if (companies_->leaving({Leave::Enter}))
                go_on();
        });
        list_->add_button(cmdok, [this] { go_on(); });
        list_->add_button(cmdexit, [this] { exit(); });
    }

    void make_report() {
        report_ = add_form({"FRMREPORT", title(), Look::StockStatement, Extent::Full});
        auto* top = new QHBoxLayout;
        top->addWidget(new QLabel(kind_ == IdleKind::Immovable ? "Period" : "Sale Period"));
        period_ = new NumberField("txtPeriod", {.digits = 4, .places = 0});
        top->addWidget(period_);
        with_expired_ = new CheckField("chkExpired", "With Expired Stock");
        top->addWidget(with_expired_);
        net_of_returns_ = new CheckField("chkSaleReturn", "Take Effect of Sale Return");
        // Ticked before its handler is connected, because the handler uses over_stock_, which is
        // not made yet. The over stock grid below is therefore created with net columns to match.
        net_of_returns_->setChecked(true);
        net_of_returns_->setVisible(kind_ == IdleKind::OverStock);
        top->addWidget(net_of_returns_);
        top->addStretch();
        report_->body().addLayout(top);
        // Moving backward is free, but moving forward needs a period above zero and builds the
        // report on the way. Apart from the expired tick of an over stock report already built,
        // this is what starts a build.
        report_->chain().check(period_, [this](Leave leave) {
            if (!leave.forward())
                return true;
            if (period_->value() <= 0)
                return false;
            build();
            return true;
        });

        // Both grids are made whatever the kind, and only the visibility differs, so neither
        // pointer is ever left unset.
        immovable_ = report_->add(
            new Grid<stock::ImmovableRow>("GrdReport", immovable_columns(session().context())), 1);
        immovable_->set_display({.frozen_columns = 2});
        // Expired rows take the colour of group headings; they are seen only while the expired
        // tick is on, as the filter drops them otherwise.
        immovable_->style_rows([this](const stock::ImmovableRow& row) {
            return row.expired ? RowStyle{.fore = report_->scheme().group_heading.fore} : RowStyle{};
        });
        over_stock_ = report_->add(
            new Grid<stock::StatementRow>("GrdOverStock", over_stock_columns(session().context(), true)), 1);
        over_stock_->set_display({.frozen_columns = 2});
        immovable_->setVisible(kind_ == IdleKind::Immovable);
        over_stock_->setVisible(kind_ == IdleKind::OverStock);

        auto* foot = new QHBoxLayout;
        value_ = value_label("lblValue");
        count_ = value_label("lblCount");
        foot->addWidget(value_);
        foot->addStretch();
        foot->addWidget(count_);
        report_->body().addLayout(foot);

        // Over stock rows are not filtered here, so the tick needs a new build once there is one.
        // Immovable rows carry their own expired mark and are only filtered again.
        connect(with_expired_, &QCheckBox::toggled, report_, report_->guard([this] {
            if (kind_ == IdleKind::OverStock && built_)
                return build();
            show_rows();
        }));
        // Only the way the sale column is worked out changes, so the columns are replaced and the
        // rows stay as they were built.
        connect(net_of_returns_, &QCheckBox::toggled, report_, [this] {
            over_stock_->set_columns(over_stock_columns(session().context(), net_of_returns_->isChecked()));
            over_stock_->refresh();
        });
        report_->add_button(cmdback, [this] { back(); });
        report_->add_button(excel_button, [this] { export_list(); });
        report_->on_back([this] { back(); });
    }

    // Turns the ticked codes back into full choices, in the order the list gives them; a code that
    // is not among choices_ is dropped.
    std::vector<IdleChoice> chosen() const {
        std::vector<IdleChoice> chosen;
        for (const int code : companies_->chosen())
            if (const auto choice = std::ranges::find(choices_, code, &IdleChoice::code);
                choice != choices_.end())
                chosen.push_back(*choice);
        return chosen;
    }

    // Does nothing when no company is chosen. Otherwise the old rows and built_ are cleared
    // together, so that the report form opens with an empty grid and a zero total, and the period
    // field has the focus because leaving it starts the build.
    void go_on() {
        chosen_ = chosen();
        if (chosen_.empty())
            return;
        data_ = {};
        built_ = false;
        show_form(report_);
        show_rows();
        period_->setFocus();
    }

    // Uses the companies kept by go_on but reads the date, period and tick afresh. built_ is set
    // only after the report has returned, so a build that throws leaves the earlier rows and state
    // in place.
    void build() {
        data_ = build_idle_report(session().year(), {kind_, as_on_->date(), period_->value().to_int(),
                                                     with_expired_->isChecked(), chosen_});
        built_ = true;
        show_rows();
        (kind_ == IdleKind::Immovable ? static_cast<GridView*>(immovable_) : over_stock_)->setFocus();
    }

    // The total and the count use the same test as the grid's filter, so the foot agrees with the
    // rows on view. With rows worth 500 and 300, the second expired, the value is 500 without
    // expired stock and 800 with it.
    void show_rows() {
        Decimal total;
        if (kind_ == IdleKind::Immovable) {
            const bool with_expired = with_expired_->isChecked();
            // The tick is captured by value, so the filter held by the grid does not follow it;
            // each change has to come through show_rows again.
            const std::function<bool(const stock::ImmovableRow&)> shown = [with_expired](const auto& row) {
                return with_expired || !row.expired;
            };
            immovable_->set_rows(data_.immovable);
            immovable_->set_filter(shown);
            for (const stock::ImmovableRow& row : data_.immovable)
                if (shown(row))
                    total += row.cl_value;
            count_->setText(count_text(data_.immovable, shown));
        } else {
            over_stock_->set_rows(data_.over_stock);
            for (const stock::StatementRow& row : data_.over_stock)
                total += row.ov_st_val;
            count_->setText(
                count_text<stock::StatementRow>(data_.over_stock, [](const auto&) { return true; }));
        }
        value_->setText("Value : " + total_value.format(total));
    }

    // Clears the ticks but leaves the date, so the next report starts from a fresh choice of
    // companies on the same day.
    void back() {
        report_->dismiss();
        companies_->tick_all(false);
        companies_->setFocus();
    }

    /// The day that the rows were built for; before a build, the day that a build would take.
    QDate built_for() const {
        if (built_)
            return data_.to;
        return as_on_->date().isValid() ? as_on_->date() : session().context().inf.finyr;
    }

    void export_list() {
        const YearSettings& settings = session().context();
        const QDate day = built_for();
        platform::Workbook book;
        // data_ still holds the expired rows that the grid hides, so they are left out here again
        // to make the sheet match the screen. Before a build the book gets no rows.
        if (kind_ == IdleKind::Immovable) {
            std::vector<stock::ImmovableRow> shown;
            for (const stock::ImmovableRow& row : data_.immovable)
                if (with_expired_->isChecked() || !row.expired)
                    shown.push_back(row);
            book = immovable_workbook(shown, day, settings);
        } else {
            book = over_stock_workbook(data_.over_stock, day, settings);
        }
        // A failed export is told to the user and the report stays open with its rows.
        try {
            export_workbook(session(), std::move(book), idle_workbook_name(kind_, day));
        } catch (const std::exception& error) {
            session().prompter().stop("Could Not Export to Excel\n" + QString::fromUtf8(error.what()));
        }
    }

    IdleKind kind_;
    // The forms and fields stay unset until make_list and make_report have run in the constructor.
    Form* list_;
    Form* report_;
    DateBox* as_on_;
    TickList* companies_;
    NumberField* period_;
    CheckField *with_expired_, *net_of_returns_;
    Grid<stock::ImmovableRow>* immovable_;
    Grid<stock::StatementRow>* over_stock_;
    QLabel *value_, *count_;
    // All companies offered, read once at construction; chosen_ is the part of them ticked at the
    // last go_on.
    std::vector<IdleChoice> choices_;
    std::vector<IdleChoice> chosen_;
    IdleReport data_;
    bool built_ = false;
};

} // namespace

void open_idle_stock(const dispatch::Opening& opening) { open<IdleStockWindow>(opening); }

} // namespace stockreports
