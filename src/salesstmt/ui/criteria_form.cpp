/*
 * Builds the criteria window of a statement and keeps the ticks on screen and the ticks in the
 * criteria equal in both directions. A small link object joins a list widget to its entries: it
 * pulls ticks from the screen, lets the criteria work out the marks, and pushes the result back.
 * Leaving the area or company list confirms it and reloads the parties or products beneath it.
 * Continue reads the fields, saves the options, and then either opens the salesman list as a
 * second step or hands the criteria to the caller. When the window is shown again after a
 * statement, the marks are reset.
 */
#include "salesstmt/ui/criteria_form.h"

#include <QAbstractItemView>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QShowEvent>

#include "framework/branch_field.h"
#include "framework/buttons.h"
#include "framework/choices.h"
#include "framework/date_box.h"
#include "framework/fields.h"
#include "framework/tick_list.h"
#include "lookups/master_lists.h"
#include "salesstmt/build.h"
#include "salesstmt/criteria_lists.h"
#include "session/report_columns.h"
#include "session/session.h"

namespace salesstmt {
namespace {

// What a list shows of each kind of entry.
ui::TickRow shown(const AreaEntry& entry, const YearSettings&) { return {entry.city_code, entry.city_name}; }
// The address is the one detail, matching the single detail width given to the party list in
// add_lists.
ui::TickRow shown(const PartyEntry& entry, const YearSettings&) {
    return {entry.ledcode, entry.ledname, {entry.fuladr}};
}
ui::TickRow shown(const CompanyEntry& entry, const YearSettings&) { return {entry.compcode, entry.compname}; }
ui::TickRow shown(const SalesmanEntry& entry, const YearSettings&) { return {entry.ledcode, entry.mr_name}; }
// A product is labelled in one of three ways. Searching by code gives "A12 - Soap" and wins over
// the pack setting; otherwise the pack setting gives "Soap - 100g", and with neither the bare name
// remains.
ui::TickRow shown(const ProductEntry& entry, const YearSettings& settings) {
    QString name = entry.item_name.trimmed();
    if (searches_by_code(settings))
        name = entry.prod_code.trimmed() + " - " + name;
    else if (settings.ask.ask_prod_pack == 'Y')
        name += " - " + entry.packsize.trimmed();
    // The company detail is added under the same setting that gives the product list its detail
    // width in add_lists, so the two conditions must change together.
    QStringList details;
    if (settings.ask.ask_prod_company == 'Y')
        details << entry.com_nm_cd;
    return {entry.item_code, name, details};
}

/// One list on screen and the entries of the criteria that it shows, kept in step: a tick on screen is a
/// tick of the entry, and the marks that the criteria work out show on screen.
class ListLink {
public:
    // The widget is only pointed to here; deleting a link leaves it alone.
    explicit ListLink(ui::TickList* widget) : widget_(widget) {}
    virtual ~ListLink() = default;

    ui::TickList* widget() const { return widget_; }
    /// Takes the ticks of the screen.
    virtual void pull() = 0;
    /// Shows the ticks of the entries.
    virtual void push() = 0;
    /// Shows the entries afresh.
    virtual void show_rows() = 0;
    /// The confirmation of leaving the box.
    virtual void confirm() = 0;
    // The next three are the actions of the tiles. They share one signature so that add_tiles can
    // call them through a member pointer.
    virtual void toggle_current() = 0;
    virtual void select_all() = 0;
    virtual void clear_all() = 0;
    /// The reshow after a statement.
    virtual void reset() = 0;

protected:
    // The grid hands out a pointer to its current row, and its distance from the start of the row
    // vector is the index: a pointer to the fourth row gives 3. That index also serves for the
    // entries, because show_rows builds the rows in entry order. Without a current row there is no
    // index.
    std::optional<std::size_t> current_index() const {
        const auto& grid = widget_->grid();
        const ui::TickRow* current = grid.current();
        if (!current)
            return std::nullopt;
        return static_cast<std::size_t>(current - grid.rows().data());
    }
    // Rows are compared by address and not by content, so two rows with the same name are still
    // told apart. The index must be below the row count, since at() throws otherwise.
    void select(std::size_t index) {
        const ui::TickRow* wanted = &widget_->grid().rows().at(index);
        widget_->grid().select([&](const ui::TickRow& row) { return &row == wanted; });
    }

    ui::TickList* widget_;
};

// Holds references to the list and the settings, so both must outlive the link. The form may
// replace the rows inside the list, as the rebuild methods do, but must call show_rows afterwards
// to bring the screen back into step.
template <class Entry>
class Link : public ListLink {
public:
    Link(ui::TickList* widget, PickList<Entry>& list, const YearSettings& settings)
        : ListLink(widget), list_(list), settings_(settings) {}

    // Only ticks that differ go through set_tick, so entries that already agree are not touched.
    // The loop ends at the shorter of the two row sets, which keeps it in bounds if they differ in
    // length.
    void pull() override {
        auto& rows = widget_->grid().rows();
        for (std::size_t index = 0; index < rows.size() && index < list_.rows.size(); ++index)
            if (rows[index].ticked != list_.rows[index].marks.ticked)
                list_.set_tick(index, rows[index].ticked);
    }
    void push() override {
        auto& rows = widget_->grid().rows();
        for (std::size_t index = 0; index < rows.size() && index < list_.rows.size(); ++index)
            rows[index].ticked = list_.rows[index].marks.ticked;
        // The ticks were written straight into the grid's rows, so the grid has to be told to
        // redraw.
        widget_->grid().refresh();
    }
    // Rows are made in entry order, one for one; current_index, pull and push all depend on that
    // match.
    void show_rows() override {
        std::vector<ui::TickRow> rows;
        rows.reserve(list_.rows.size());
        for (const Entry& entry : list_.rows) {
            ui::TickRow row = shown(entry, settings_);
            row.ticked = entry.marks.ticked;
            rows.push_back(std::move(row));
        }
        widget_->set_rows(std::move(rows));
    }
    // The order matters: the screen's ticks are pulled first so that the criteria decide on what
    // the user sees, and the result is pushed back before the chosen row is selected.
    void confirm() override {
        pull();
        ui::SearchBox* box = widget_->box();
        // Noted before the box can change below, since show_current may put text into a box.
        const bool has_text = box && !box->text().trimmed().isEmpty();
        const auto current = current_index();
        // The current row counts as an answer only if something was typed. With an empty box the
        // list is confirmed without a row.
        const auto chosen = list_.confirm(has_text ? current : std::nullopt);
        push();
        if (chosen) {
            select(*chosen);
            if (box)
                box->show_current();
        }
        list_.box_text = box ? box->text().trimmed() : QString();
        // Asked again because select may have moved the current row since the first look. The code
        // is kept only if the box had text at the start, and is 0 otherwise.
        const auto now = current_index();
        list_.box_code = has_text && now ? list_.rows[*now].code() : 0;
    }
    // Pulling first keeps ticks made on screen from being overwritten by the push. Without a
    // current row nothing is toggled, but the box is still cleared.
    void toggle_current() override {
        pull();
        if (const auto current = current_index())
            list_.set_tick(*current, !list_.rows[*current].marks.ticked);
        push();
        if (ui::SearchBox* box = widget_->box())
            box->clear();
    }
    void select_all() override {
        list_.select_all();
        push();
    }
    void clear_all() override {
        list_.clear_all();
        push();
    }
    // After the marks are reset the current row goes to the entry that reset_marks reports, or to
    // the first row if it reports none. An empty list is left without a selection, as select(0)
    // would throw there.
    void reset() override {
        const auto ticked = list_.reset_marks();
        push();
        if (ticked)
            select(*ticked);
        else if (!list_.rows.empty())
            select(0);
    }

private:
    PickList<Entry>& list_;
    const YearSettings& settings_;
};

/// A click on a list's caption puts the focus in its box.
class FocusOnClick : public QObject {
public:
    // The caption is the parent, so the filter is deleted along with it and callers need not keep
    // the pointer.
    FocusOnClick(QWidget* caption, QWidget* list) : QObject(caption), list_(list) {
        caption->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress)
            list_->setFocus(Qt::MouseFocusReason);
        // The press is passed on after the focus is set, so the caption still handles it as usual.
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* list_;
};

/// In a list's grid Right steps down and Left up, as Down and Up do.
class ArrowsStep : public QObject {
public:
    // Owned by the grid it filters, like the caption filter above.
    explicit ArrowsStep(QWidget* grid) : QObject(grid) { grid->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto& press = *static_cast<QKeyEvent*>(event);
        const bool right = press.key() == Qt::Key_Right, left = press.key() == Qt::Key_Left;
        // Right or Left together with Shift, Ctrl or another modifier keeps its usual meaning.
        if ((!right && !left) || press.modifiers() != Qt::NoModifier)
            return QObject::eventFilter(watched, event);
        QKeyEvent step(QEvent::KeyPress, right ? Qt::Key_Down : Qt::Key_Up, Qt::NoModifier);
        // The replacement key passes through this filter again, but being Up or Down it falls
        // through to the grid, so nothing loops. Returning true drops the original key, which
        // would otherwise act as well.
        QCoreApplication::sendEvent(watched, &step);
        return true;
    }
};

/// A choice stepped with the arrow keys moves on to the next field; one made in the opened list keeps the
/// focus on the field.
class StepMovesOn : public QObject {
public:
    // The chain is captured by reference and must outlive the field. The view is stored as a plain
    // QObject pointer because it serves only for comparing addresses.
    StepMovesOn(ui::ChoiceField* field, ui::FieldChain& chain)
        : QObject(field), field_(field), list_(field->view()) {
        field->installEventFilter(this);
        list_->installEventFilter(this);
        // activated comes both from a key step and from a pick in the opened list. The flag tells
        // them apart: showing the list sets it, and the next key or mouse press on the field
        // itself clears it.
        connect(field, &QComboBox::activated, this, [this, &chain] {
            if (!from_list_ && field_->hasFocus())
                chain.move({ui::Leave::Tab});
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Compared, never called: the list still sends events while the field is being destroyed.
        if (watched == list_ && event->type() == QEvent::Show)
            from_list_ = true;
        else if (watched == field_ &&
                 (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress))
            from_list_ = false;
        return QObject::eventFilter(watched, event);
    }

private:
    ui::ChoiceField* field_;
    QObject* list_;
    bool from_list_ = false;
};

} // namespace

/// The five lists on screen, each beside its caption.
struct CriteriaForm::Lists {
    // The widgets are plain pointers without a starting value; add_lists must fill them before
    // show_lists or salesman_step may be called.
    ui::TickList* areas;
    ui::TickList* parties;
    ui::TickList* companies;
    ui::TickList* products;
    ui::TickList* salesmen;
    // The links are owned here; the named pointers below refer to the same objects.
    std::vector<std::unique_ptr<ListLink>> links; ///< in the order of the reshow
    ListLink* area_link = nullptr;
    ListLink* party_link = nullptr;
    ListLink* company_link = nullptr;
    ListLink* product_link = nullptr;
    ListLink* salesman_link = nullptr;
    ListLink* current = nullptr; ///< the list that the tiles act on; null while a date has the focus
    QWidget* four = nullptr;     ///< the area, party, company and product lists
};

// The steps depend on their order. The saved options are read before add_options fills the check
// boxes from them, and the period row comes before the lists because the agent statement's focus
// order names the dates.
CriteriaForm::CriteriaForm(Session& session, Mode mode, Continue go_on, std::function<void()> leave)
    : Form(session, {"frmCriteria", criteria_heading(mode), ui::Look::StockStatement, ui::Extent::Full,
                     ui::Escape::PreviousField}),
      mode_(mode), continue_(std::move(go_on)), leave_(std::move(leave)), lists_(std::make_unique<Lists>()) {
    const YearSettings& settings = session.context();
    criteria_.mode = mode;
    criteria_.options = Options::from_text(settings.oth.prdslstmt_sr_tax_nilstk);
    add_period_row();
    add_lists();
    add_options();
    add_tiles();
    // Inside the constructor the bare name go_on is the parameter, so the method has to be called
    // through this.
    add_button(ui::cmdok, [this] { this->go_on(); })->setObjectName("cmdContinue");
    add_button(ui::cmdexit, [this] { leave_(); });
    bind(QKeySequence(Qt::CTRL | Qt::Key_Return), [this] { this->go_on(); });
}

// Defined here because the header only declares Lists, and unique_ptr needs the complete type to
// delete it.
CriteriaForm::~CriteriaForm() = default;

void CriteriaForm::add_period_row() {
    const YearSettings& settings = session().context();
    auto* row = new QHBoxLayout;
    body().addLayout(row);
    // Created in every mode although only the purchase statement shows it, since read_options
    // reads it without asking for the mode.
    purchase_date_ =
        new ui::EnumField<PurchaseDate>("CboReportOn", {{"Receiving Date", PurchaseDate::Receiving},
                                                        {"Invoice Date", PurchaseDate::Invoice}});
    auto* purchase_caption = new QLabel("Report On");
    row->addWidget(purchase_caption);
    row->addWidget(purchase_date_);
    purchase_caption->setVisible(mode_ == Mode::Purchase);
    purchase_date_->setVisible(mode_ == Mode::Purchase);

    auto* from_caption = new QLabel("From");
    row->addWidget(from_caption);
    dates_ = new ui::DateRange(ui::year_rules(session(), ui::TypedYear::MovedIn),
                               ui::RangeFill::MonthEndWhenEmpty);
    new FocusOnClick(from_caption, dates_->from_box());
    if (auto* to_caption = dates_->findChild<QLabel*>())
        new FocusOnClick(to_caption, dates_->to_box());
    // Only the first date is filled in; the second starts empty.
    dates_->set_dates(settings.inf.currdate, {});
    // The series and the branch follow the dates closely.
    dates_->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    row->addWidget(dates_);

    std::vector<Choice> series = lookups::bill_series(session().db());
    // Sorted by text, with series of equal text left in the order they were loaded. "ALL" is put
    // in front afterwards and so stays at index 0, which read_options takes as no series chosen.
    std::stable_sort(series.begin(), series.end(),
                     [](const Choice& a, const Choice& b) { return a.text < b.text; });
    series_ = new ui::ChoiceField("cboBill_Ser", preceded(series, {{"ALL", 0}}));
    series_->setVisible(!series.empty());
    row->addWidget(series_);

    // The product sale statement offers branches also where only sales keep them.
    branch_ = new ui::BranchField(session(), "All", "SY");
    auto* branch_caption = new QLabel("Branch :");
    // The field holds its entries only where the company offers the choice.
    const bool branches_shown = mode_ == Mode::Sale && branch_->count() > 0;
    branch_caption->setVisible(branches_shown);
    branch_->setVisible(branches_shown);
    row->addWidget(branch_caption);
    row->addWidget(branch_);
    row->addStretch();

    // Esc in the first date or in the date kind ends the window; in the branch it goes back to the second
    // date.
    chain().on_key(dates_->from_box(), Qt::Key_Escape, [this] { leave_(); });
    chain().on_key(purchase_date_, Qt::Key_Escape, [this] { leave_(); });
    new StepMovesOn(purchase_date_, chain());
    new StepMovesOn(branch_, chain());
    chain().on_key(branch_, Qt::Key_Escape, [this] { dates_->to_box()->setFocus(Qt::BacktabFocusReason); });
    // Entering a date drops the current list, so the select and clear tiles do nothing there
    // instead of acting on the list left last.
    for (QWidget* date : {static_cast<QWidget*>(dates_->from_box()), static_cast<QWidget*>(dates_->to_box())})
        chain().on_enter(date, [this] { lists_->current = nullptr; });
}

// Works in stages: the widgets, then the entries, then the links that join them, then the layout,
// and last the handlers. The links must exist before the loop that shows the rows and connects the
// signals.
void CriteriaForm::add_lists() {
    const YearSettings& settings = session().context();
    db::Connection& db = session().db();
    const ui::SearchRules search{.length = 30, .wrap = true};
    // The heading uses the configured name, so "Agent" gives "Agent :", and a blank name falls
    // back to "Rep :".
    const QString rep =
        settings.inf.mr_name.trimmed().isEmpty() ? "Rep :" : settings.inf.mr_name.trimmed() + " :";
    auto& lists = *lists_;
    lists.areas = new ui::TickList("Area", {.heading = "Area", .name_chars = 25, .search = search});
    lists.parties = new ui::TickList(
        "Party", {.heading = "Party", .name_chars = 30, .detail_chars = {30}, .search = search});
    lists.companies = new ui::TickList("Comp", {.heading = "Company", .name_chars = 30, .search = search});
    lists.products = new ui::TickList(
        "Product",
        {.heading = "Product",
         .name_chars = 40,
         .detail_chars = settings.ask.ask_prod_company == 'Y' ? std::vector{8} : std::vector<int>{},
         .search = search});
    lists.salesmen = new ui::TickList("Rep", {.heading = rep, .name_chars = 25, .search = search});

    criteria_.areas.rows = area_list(db);
    criteria_.parties.rows = party_list(db, mode_, settings);
    criteria_.companies.rows = company_list(db);
    criteria_.products.rows = product_list(db, settings);
    criteria_.salesmen.rows = mr_list(db);

    // Made in the order in which reset_ticks later walks them: salesmen, products, parties,
    // companies, areas.
    auto salesmen = std::make_unique<Link<SalesmanEntry>>(lists.salesmen, criteria_.salesmen, settings);
    auto products = std::make_unique<Link<ProductEntry>>(lists.products, criteria_.products, settings);
    auto parties = std::make_unique<Link<PartyEntry>>(lists.parties, criteria_.parties, settings);
    auto companies = std::make_unique<Link<CompanyEntry>>(lists.companies, criteria_.companies, settings);
    auto areas = std::make_unique<Link<AreaEntry>>(lists.areas, criteria_.areas, settings);
    // The plain pointers are taken before the unique_ptrs are moved away. They stay valid because
    // the move transfers ownership and leaves the objects where they are.
    lists.salesman_link = salesmen.get();
    lists.product_link = products.get();
    lists.party_link = parties.get();
    lists.company_link = companies.get();
    lists.area_link = areas.get();
    lists.links.push_back(std::move(salesmen));
    lists.links.push_back(std::move(products));
    lists.links.push_back(std::move(parties));
    lists.links.push_back(std::move(companies));
    lists.links.push_back(std::move(areas));

    lists.four = new QWidget;
    // Areas and parties above, companies and products below; without the area list the parties take the row.
    auto* rows = new QVBoxLayout(lists.four);
    rows->setContentsMargins({});
    auto* above = new QHBoxLayout;
    above->addWidget(lists.areas, 2);
    above->addWidget(lists.parties, 3);
    auto* below = new QHBoxLayout;
    below->addWidget(lists.companies, 2);
    below->addWidget(lists.products, 3);
    rows->addLayout(above, 1);
    rows->addLayout(below, 1);
    auto* place = new QHBoxLayout;
    place->addWidget(lists.four, 1);
    // Alone, the salesman list stands in the middle, as wide as its names.
    lists.salesmen->setMaximumWidth(lists.salesmen->fontMetrics().averageCharWidth() * 34 + 40);
    place->addWidget(lists.salesmen, 1, Qt::AlignHCenter);
    body().addLayout(place, 1);

    for (const auto& link : lists.links) {
        link->show_rows();
        // The handlers capture this pointer by value; capturing the loop's reference to the
        // unique_ptr would tie them to the vector's storage.
        ListLink* own = link.get();
        connect(own->widget(), &ui::TickList::ticks_changed, this, [own] { own->pull(); });
        chain().on_enter(own->widget(), [this, own] { lists_->current = own; });
        if (auto* caption = own->widget()->findChild<ui::HeaderLabel*>())
            new FocusOnClick(caption, own->widget());
        new ArrowsStep(&own->widget()->grid());
    }
    chain().on_leave(lists.areas, [this](ui::Leave) { area_left(); });
    chain().on_leave(lists.parties, [this](ui::Leave) { lists_->party_link->confirm(); });
    chain().on_leave(lists.companies, [this](ui::Leave) { company_left(); });
    chain().on_leave(lists.salesmen, [this](ui::Leave) { lists_->salesman_link->confirm(); });
    // Enter in the products is the end of the form and also continues, after the list has been
    // confirmed. Leaving in another way only confirms.
    chain().on_leave(lists.products, [this](ui::Leave leave) {
        lists_->product_link->confirm();
        if (leave.by == ui::Leave::Enter)
            this->go_on();
    });
    // Esc steps back from the lone salesman list: the four lists return, areas included in
    // whatever mode, and the focus goes to the products.
    chain().on_key(lists.salesmen, Qt::Key_Escape, [this] {
        show_lists(false, true);
        lists_->products->setFocus(Qt::BacktabFocusReason);
    });
    show_lists(mode_ == Mode::Agent, false);
    // In the agent statement the salesmen come straight after the dates.
    if (mode_ == Mode::Agent)
        chain().set_order({dates_, lists.salesmen});
}

void CriteriaForm::add_options() {
    const YearSettings& settings = session().context();
    const Options& saved = criteria_.options;
    auto* row = new QHBoxLayout;
    body().addLayout(row);
    unit_row_ = new QWidget;
    auto* unit_place = new QHBoxLayout(unit_row_);
    unit_place->setContentsMargins({});
    unit_place->addWidget(new QLabel("Report On :"));
    unit_ = new ui::EnumField<QuantityOn>(
        "cboQntOn", {{"Primary Unit", QuantityOn::Primary}, {"Secondary Unit", QuantityOn::Secondary}});
    unit_place->addWidget(unit_);
    row->addWidget(unit_row_);
    // Only 1 and 2 are turned into a choice. Another number, or the 0 that toInt gives for text it
    // cannot read, leaves the field as it was created.
    if (const int kept = load_report_option(session().db(), prog_name(mode_).toUpper(), "CBOQNTON").toInt();
        kept == 1 || kept == 2)
        unit_->choose(static_cast<QuantityOn>(kept));
    unit_row_->setVisible(settings.ask.ask_sec_unit == 'Y');

    with_return_ = new ui::CheckField("ChkWithReturn", "With Goods Return ", saved.with_return);
    without_tax_ = new ui::CheckField("chkWithoutTAx", "Without Tax :", saved.without_tax);
    with_nil_ = new ui::CheckField("ChkWithNilQty", "With Nil Sale", saved.with_nil);
    with_self_break_ = new ui::CheckField("chkwithselfbreak", "With Self Breakage", saved.with_self_break);
    with_cust_brk_return_ =
        new ui::CheckField("ChkWithCustBrkReturn", "With Cust.Brk Return ", saved.with_cust_brk_return);
    // Unlike the check boxes above, this one is created without a saved value.
    with_free_col_ = new ui::CheckField("ChkWithFreeCol", "With Free Col");
    const bool s = mode_ == Mode::Sale, l = mode_ == Mode::Agent, c = mode_ == Mode::CustomerBreakage,
               p = mode_ == Mode::Purchase;
    // Sale shows return, tax, nil and free column; purchase shows return, tax and free column;
    // agent shows tax and nil; customer breakage shows tax and self breakage; order shows none of
    // them.
    with_return_->setVisible(s || p);
    without_tax_->setVisible(mode_ != Mode::Order);
    with_nil_->setVisible(s || l);
    with_self_break_->setVisible(c);
    // Hidden in every mode, but read_options still reads it, so the value it was created with goes
    // on into the criteria.
    with_cust_brk_return_->hide();
    with_free_col_->setVisible(s || p);
    for (ui::CheckField* check :
         {with_return_, without_tax_, with_nil_, with_self_break_, with_cust_brk_return_, with_free_col_})
        row->addWidget(check);
    row->addStretch();
}

void CriteriaForm::add_tiles() {
    // Wraps a list action so that the target is looked up when the key is pressed, not when the
    // tile is made. Without a current list nothing happens, and the focus is not moved either.
    const auto on_current = [this](void (ListLink::*action)(), bool focus_box) {
        return [this, action, focus_box] {
            ListLink* link = lists_->current;
            if (!link)
                return;
            (link->*action)();
            if (focus_box)
                link->widget()->setFocus();
        };
    };
    const struct {
        QKeySequence key;
        const char* caption;
        ui::Action action;
    } tiles[] = {
        {Qt::Key_F12, "(de)Select", on_current(&ListLink::toggle_current, true)},
        {Qt::CTRL | Qt::Key_A, "Select All", on_current(&ListLink::select_all, false)},
        {Qt::Key_F5, "Clear All", on_current(&ListLink::clear_all, true)},
    };
    // In the agent statement the tiles show only where salesmen are asked for; their keys still act.
    const bool shown = mode_ != Mode::Agent || session().context().ask.ask_mr_name == 'Y';
    for (const auto& tile : tiles) {
        // When the tiles are hidden, their keys are bound to the form separately so that they go
        // on working.
        add_hot_key(tile.key, tile.caption, tile.action)->setVisible(shown);
        if (!shown)
            bind(tile.key, guard(tile.action));
    }
}

// With salesmen_alone set, all_four has no effect, because the four lists are hidden together
// through their common parent.
void CriteriaForm::show_lists(bool salesmen_alone, bool all_four) {
    lists_->four->setVisible(!salesmen_alone);
    if (!salesmen_alone) {
        for (ui::TickList* list : {lists_->parties, lists_->companies, lists_->products})
            list->show();
        // The purchase and order statements keep no area list, unless the way back from the salesmen asks
        // for all four.
        lists_->areas->setVisible(all_four || mode_ == Mode::Sale || mode_ == Mode::CustomerBreakage);
    }
    lists_->salesmen->setVisible(salesmen_alone);
}

// isVisible is also false while the window itself is not on screen, so the answer is meaningful
// only for a shown form.
bool CriteriaForm::salesman_step() const { return lists_->salesmen->isVisible(); }

void CriteriaForm::area_left() {
    lists_->area_link->confirm();
    // With several areas chosen the list goes back to its first line.
    if (criteria_.areas.single_counted() == nullptr && criteria_.areas.any_ticked())
        lists_->areas->grid().select([](const ui::TickRow&) { return true; });
    rebuild_parties();
}

// The areas are closed under their ticks before the codes are collected, so the codes reflect the
// completed marks. Without a tick the query gets no area restriction at all, which differs from an
// empty set of codes. Nothing here carries ticks over from the old party rows.
void CriteriaForm::rebuild_parties() {
    close_under_ticked(criteria_.areas.rows);
    const YearSettings& settings = session().context();
    const auto areas =
        criteria_.areas.any_ticked() ? std::optional(criteria_.areas.chosen_codes()) : std::nullopt;
    criteria_.parties.rows = party_list(session().db(), mode_, settings, areas);
    // The remembered code belongs to the rows just replaced, so it is dropped.
    criteria_.parties.box_code = 0;
    lists_->party_link->show_rows();
}

void CriteriaForm::company_left() {
    lists_->company_link->confirm();
    rebuild_products();
}

// Follows the same steps as rebuild_parties, and also remembers whether companies limited the
// products, which go_on passes on with the criteria.
void CriteriaForm::rebuild_products() {
    close_under_ticked(criteria_.companies.rows);
    const bool restricted = criteria_.companies.any_ticked();
    const auto companies = restricted ? std::optional(criteria_.companies.chosen_codes()) : std::nullopt;
    criteria_.products.rows = product_list(session().db(), session().context(), companies);
    criteria_.products.box_code = 0;
    products_restricted_ = restricted;
    lists_->product_link->show_rows();
}

void CriteriaForm::read_options() {
    criteria_.from = dates_->from();
    criteria_.to = dates_->to();
    criteria_.unit = unit_->chosen();
    criteria_.purchase_date = purchase_date_->chosen();
    criteria_.options.with_return = with_return_->isChecked();
    criteria_.options.without_tax = without_tax_->isChecked();
    criteria_.options.with_nil = with_nil_->isChecked();
    criteria_.options.with_self_break = with_self_break_->isChecked();
    criteria_.options.with_cust_brk_return = with_cust_brk_return_->isChecked();
    criteria_.options.with_free_col = with_free_col_->isChecked();
    criteria_.series.reset();
    // isHidden asks whether the field itself was hidden, whatever the state of the window around
    // it. Index 0 is "ALL" and an empty field has index -1, so both leave the series unset.
    if (!series_->isHidden() && series_->currentIndex() > 0)
        criteria_.series = BillSeries{series_->code(), series_->currentText()};
    criteria_.branch = !branch_->isHidden() ? branch_->code() : 0;
    // Takes ticks that are on screen but not yet confirmed, as Continue can be started by a
    // shortcut while a list still has the focus.
    for (const auto& link : lists_->links)
        link->pull();
    criteria_.salesmen.box_text =
        lists_->salesmen->box() ? lists_->salesmen->box()->text().trimmed() : QString();
}

// May run twice for one statement. The first run can stop at the salesman list; the next one sees
// that list standing alone through salesman_step and reads the fields again. The options are saved
// in both runs.
void CriteriaForm::go_on() {
    read_options();
    save_options(session().db(), criteria_);
    session().create_master();
    if (opens_salesman_step(session().context(), mode_, salesman_step())) {
        show_lists(true, false);
        with_return_->hide();
        unit_row_->hide();
        lists_->salesmen->setFocus();
        return;
    }
    // The flag is set only after the call returns, so if the call throws, the ticks are kept when
    // the window is next shown.
    continue_(criteria_, products_restricted_);
    statement_shown_ = true;
}

void CriteriaForm::reset_ticks() {
    for (const auto& link : lists_->links)
        link->reset();
}

// The first showing finds the flag unset and leaves the marks alone. The flag is cleared before
// the reset, so showing the window again without a new statement in between keeps the user's
// ticks.
void CriteriaForm::showEvent(QShowEvent* event) {
    Form::showEvent(event);
    if (statement_shown_) {
        statement_shown_ = false;
        reset_ticks();
    }
}

} // namespace salesstmt
