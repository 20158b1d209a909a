/*
 * Runs the dues window as three forms: criteria, the detail list and a summary by party. Leaving
 * the area box stores a choice and may refill the party list; leaving the party box stores the
 * parties. show_dues turns these choices into criteria, fetches the dues into dues_ and fills the
 * detail grid; the summary, headings, exports, prints and messages then work from that stored
 * result. The criteria as run are kept in asked_, so the headings describe the list shown even
 * when the fields have changed since.
 */
#include "core/failure.h"
#include "dues/dueslist/criteria.h"
#include "dues/dueslist/dues.h"
#include "dues/dueslist/reminders.h"
#include "dues/dueslist/ui/columns.h"
#include "dues/dueslist/ui/dues_export.h"
#include "dues/dueslist/ui/print_dialog.h"
#include "dues/dueslist/ui/screens.h"
#include "framework/buttons.h"
#include "framework/choices.h"
#include "framework/date_box.h"
#include "framework/fields.h"
#include "framework/grid.h"
#include "framework/output/export_chooser.h"
#include "framework/theme.h"
#include "framework/tick_list.h"
#include "framework/tick_tree.h"
#include "framework/title_band.h"
#include "framework/window.h"
#include "session/session.h"
#include "session/working_date.h"

#include <QBoxLayout>
#include <QLabel>

namespace dues {

using namespace ui;

namespace {

constexpr ButtonKind cmdsendsms{"cmdSMS", "Send SMS", "message"};
constexpr ButtonKind cmdwhatsapp{"cmdwhatsapp", "", "chat", "Send Whatsapp"};

// The third flag counts only together with the second: arguments 0, 0, 1 give the same mode as 0,
// 0, 0.
DuesMode mode_of(const dispatch::Opening& opening) {
    return {opening.argument(0).flag(), opening.argument(1).flag(),
            opening.argument(1).flag() && opening.argument(2).flag()};
}

// The area's under becomes the row's parent; the empty braces before it stand for the detail
// cells, which areas do not have.
std::vector<TickRow> tick_rows(const std::vector<Area>& areas) {
    std::vector<TickRow> rows;
    for (const Area& area : areas)
        rows.push_back({area.code, area.name, {}, area.under});
    return rows;
}

// The city fills the one detail column that the party list declares. Rows come out unticked, so
// refilling a list drops its ticks.
std::vector<TickRow> tick_rows(const std::vector<OfferedParty>& parties) {
    std::vector<TickRow> rows;
    for (const OfferedParty& party : parties)
        rows.push_back({party.ledcode, party.name, {party.city_name}});
    return rows;
}

RowStyle style_of(const DuesRow& row) {
    switch (row.kind) {
    case RowKind::City: return {.kind = RowStyle::GroupHeading, .spans = true};
    case RowKind::CityTotal: return {.kind = RowStyle::GroupTotal, .spans = true};
    case RowKind::Party: break;
    }
    return {};
}

/// What the leaving of a list's box chose, and the name that the headings show for it.
struct Chosen {
    std::vector<int> codes{};
    QString name{}; ///< the one chosen entry's; empty for none or several
};

/// The dues list: criteria, then the dues by city and party, then a summary by party.
class DuesWindow : public Window {
public:
    // The lists are read for the mode, so mode_ must be set first. make_criteria also fills the
    // party list from lists_, so the reading has to be done before the forms are made.
    explicit DuesWindow(const dispatch::Opening& opening)
        : Window(opening), mode_(mode_of(opening)), lists_(read_criteria_lists(session().year(), mode_)) {
        make_criteria();
        make_detail();
        make_summary();
    }

private:
    void make_criteria() {
        criteria_ = add_form({"frmCriteria", mode_.prog_name(), Look::StockStatement, Extent::Tall});
        auto* top = new QHBoxLayout;
        criteria_->body().addLayout(top);
        auto* dates = dates_ = new FieldRows;
        top->addWidget(dates);
        const DateRules rules = year_rules(session(), TypedYear::MovedIn);
        as_on_ = dates->add("As on :", new DateBox("txtSDate", rules));
        as_on_->set_date(working_date(session()));
        to_ = dates->add("to", new DateBox("txtLDate", rules));
        // The second date and its caption stay hidden until F6 turns the window to a period.
        to_->hide();
        dates->caption_of(to_)->hide();
        grace_ = dates->add("Grace :", new NumberField("TxtGracePeriod", {.digits = 3, .places = 0}));
        report_on_ = dates->add("Report On :",
                                new EnumField<ReportOn>("cboReportOn", {{"Due Date ", ReportOn::DueDate},
                                                                        {"Bill Date", ReportOn::BillDate}}));
        top->addStretch();
        auto* group_rows = new FieldRows;
        top->addWidget(group_rows, 0, Qt::AlignTop);
        groups_ = group_rows->add("Group :", new TickTree("TxtGrp_desc", 30));
        std::vector<TickRow> nodes;
        for (const GroupNode& node : lists_.groups)
            nodes.push_back({node.code, node.name, {}, node.parent, node.ticked});
        groups_->set_nodes(std::move(nodes));
        // Hooked up after the nodes are in, because refresh_parties writes to parties_, which is
        // not created until further down.
        groups_->on_change([this] { refresh_parties(); });

        auto* sides = new QHBoxLayout;
        criteria_->body().addLayout(sides, 1);
        // PgUp and PgDn move seven lines; Up from the first line goes to the last and back.
        const SearchRules list_search{.length = 30, .page = 7, .wrap = true};
        areas_ = new TickList(
            "Area",
            {.heading = mode_.salesmanwise ? "SalesMan" : "Area :", .name_chars = 25, .search = list_search});
        areas_->set_rows(tick_rows(lists_.areas));
        sides->addWidget(areas_, 2);
        parties_ = new TickList(
            "Party", {.heading = "Party :", .name_chars = 35, .detail_chars = {20}, .search = list_search});
        sides->addWidget(parties_, 3);
        // First filling: no area is chosen yet, so only the groups ticked at the start narrow the
        // parties.
        refresh_parties();

        auto* checks = new QHBoxLayout;
        criteria_->body().addLayout(checks);
        add_less_ = new CheckField("chkAddLess", "With Add/Less");
        with_advance_ = new CheckField("chkWithAdvance", "With Advance");
        checks->addWidget(add_less_);
        checks->addWidget(with_advance_);
        checks->addStretch();
        add_less_->setHidden(mode_.suppliers);

        // Entering a date forgets the last list. F12 then does nothing, and Ctrl+A and F5 act on
        // the parties.
        for (DateBox* date : {as_on_, to_})
            criteria_->chain().on_enter(date, [this] { last_list_ = nullptr; });
        // Esc in a list's box steps back to the field before it.
        criteria_->chain().on_key(areas_, Qt::Key_Escape,
                                  [this] { groups_->setFocus(Qt::BacktabFocusReason); });
        criteria_->chain().on_key(parties_, Qt::Key_Escape,
                                  [this] { areas_->setFocus(Qt::BacktabFocusReason); });
        criteria_->chain().on_enter(areas_, [this] { last_list_ = areas_; });
        criteria_->chain().on_enter(parties_, [this] { last_list_ = parties_; });
        // While the box is being left it still holds what was typed.
        criteria_->chain().check(areas_, [this](Leave) {
            area_left();
            return true;
        });
        criteria_->chain().check(parties_, [this](Leave) {
            party_left();
            return true;
        });
        // The key acts on the list whose box was entered last, and puts the focus back into that
        // box so that the next entry can be sought at once.
        criteria_->add_hot_key(Qt::Key_F12, "(de)Select", [this] {
            if (!last_list_)
                return;
            last_list_->toggle_current();
            last_list_->box()->restart();
            last_list_->box()->setFocus();
        });
        criteria_->add_hot_key(Qt::CTRL | Qt::Key_A, "Select All",
                               [this] { current_list()->tick_all(true); });
        criteria_->add_hot_key(Qt::Key_F5, "Clear All", [this] {
            current_list()->tick_all(false);
            current_list()->box()->setFocus();
        });
        criteria_->add_hot_key(Qt::Key_F6, "Period", [this] { switch_period(); });
        // Ctrl+Enter in the box of either list asks for the list at once, before the box is left.
        for (TickList* list : {areas_, parties_})
            criteria_->chain().on_key(list, QKeySequence("Ctrl+Return"), [this] { show_dues(); });
        criteria_->add_button(cmdok, [this] { show_dues(); });
        criteria_->add_button(cmdexit, [this] { exit(); });
    }

    // The list for Ctrl+A and F5: the one entered last, or the parties when neither has been
    // entered since a date.
    TickList* current_list() const { return last_list_ ? last_list_ : parties_; }

    // Changes only what is shown and the flag. A date left in the hidden second box does no harm,
    // as criteria() reads that box only while period_ is set.
    void switch_period() {
        period_ = !period_;
        dates_->caption_of(as_on_)->setText(period_ ? "From :" : "As on :");
        to_->setVisible(period_);
        dates_->caption_of(to_)->setVisible(period_);
    }

    /// Areas or salesmen: the ticked ones, or the one that the box found, or none for all.
    void area_left() {
        // With false, an empty box and no ticks give no codes, which refresh_parties takes as no
        // limit by area.
        area_ = choose(*areas_, false);
        // The list stands on the one chosen area, or else on its first line.
        if (area_.codes.size() != 1)
            areas_->grid().set_current_line(0);
        // In billwise mode the salesman goes into the criteria as salesman_bills instead, so the
        // party list and the parties already chosen stay as they are.
        if (!mode_.billwise)
            refresh_parties();
    }

    /// Parties: the ticked ones, whose ticks then go; the one that the box found; or all that are listed.
    void party_left() {
        party_ = choose(*parties_, true);
        // The codes now stand in party_, and criteria() adds whatever is ticked to them. Clearing
        // the ticks keeps each of these parties from being counted a second time, and lets later
        // ticks add to the choice.
        if (party_.codes.size() > 1)
            parties_->tick_all(false);
    }

    // Ticks come before the typed text, and the text before the fallback. Example: with codes 4
    // and 9 ticked, both are returned and the text is ignored; with only 4 ticked, the grid moves
    // to it and its name is returned too. With no ticks, a text in the box takes the current line.
    Chosen choose(TickList& list, bool all_when_empty) const {
        const std::vector<int> ticked = list.ticked();
        const TickRow* current = list.grid().current();
        if (ticked.size() > 1)
            return {ticked};
        if (ticked.size() == 1) {
            list.grid().select([&](const TickRow& row) { return row.code == ticked.front(); });
            list.box()->show_current();
            return {ticked, list.grid().current()->name};
        }
        // Blanks alone count as an empty box. In a list without lines there is no current row, so
        // even a typed text falls through to the cases below.
        if (!list.box()->text().trimmed().isEmpty() && current) {
            // An area found by typing is ticked as well, so it is still chosen when the box is
            // left again empty. A party is not ticked.
            if (!all_when_empty)
                list.grid().current()->ticked = true;
            list.box()->show_current();
            // The inner braces make a list holding this one code, not a list of that length.
            return {{current->code}, current->name};
        }
        if (!all_when_empty)
            return {};
        // The lines are already narrowed by group and area, and the criteria get neither of these
        // from this window, so naming every listed code is what carries the narrowing over. The
        // name stays empty even if a single party is listed, and the heading then reads All Party.
        std::vector<int> codes;
        for (const TickRow& row : list.grid().rows())
            codes.push_back(row.code);
        return {codes};
    }

    // Refills the party list from the ticked groups and the areas last chosen. It runs at the
    // start, on a change of groups and, except in billwise mode, on leaving the area box.
    void refresh_parties() {
        const std::vector<int> ticked = groups_->ticked();
        const std::set<int> groups(ticked.begin(), ticked.end());
        const std::set<int> areas(area_.codes.begin(), area_.codes.end());
        // No chosen area is passed as a null pointer rather than as an empty set.
        parties_->set_rows(tick_rows(party_list(lists_, mode_, groups, areas.empty() ? nullptr : &areas)));
        // The old choice may name parties that are no longer listed, so it goes with the old rows.
        party_ = {};
    }

    // Gathers the fields as they stand now. Grace counts only for an as-on list and is 0 for a
    // period. An invalid date is left unset, and the callers fall back on a date of the financial
    // year.
    DuesCriteria criteria() const {
        DuesCriteria criteria{.suppliers = mode_.suppliers,
                              .period = period_,
                              .grace = period_ ? 0 : grace_->whole(),
                              .report_on = report_on_->chosen(),
                              .with_advance = with_advance_->isChecked(),
                              .parties = party_.codes};
        // Ctrl+Enter comes before the box is left: what was chosen then and what has been ticked since count.
        const std::vector<int> ticked = parties_->ticked();
        // If party 12 was chosen on leaving and 15 has been ticked since, the parties are 12 and
        // 15. A single tick is not cleared on leaving, so its code can stand here twice.
        criteria.parties.insert(criteria.parties.end(), ticked.begin(), ticked.end());
        if (as_on_->date().isValid())
            criteria.from = as_on_->date();
        if (period_ && to_->date().isValid())
            criteria.to = to_->date();
        if (mode_.billwise)
            criteria.salesman_bills = bills_salesman().code;
        return criteria;
    }

    /// A salesman's own bills are of the one chosen, or else of the one on which his list stands.
    Area bills_salesman() const {
        const TickRow* current = areas_->grid().current();
        // The stored choice wins over the current line, because the grid may have moved on since
        // the box was left. With no line at all, the first entry read at the start serves, or an
        // empty Area.
        if (area_.codes.size() == 1)
            return {area_.codes.front(), area_.name};
        if (current)
            return {current->code, current->name};
        return lists_.areas.empty() ? Area{} : lists_.areas.front();
    }

    // Made once, when the window opens; the year's start and the side are fixed in the columns
    // from then on. The buttons read dues_ when pressed, so they work on the latest run.
    void make_detail() {
        detail_ = add_form({"frmDuesList", "Dues List", Look::StockStatement, Extent::Full});
        grid_ = detail_->add(
            new Grid<DuesRow>("grdDuesList", detail_columns(session().context().inf.finyr, mode_.suppliers)),
            1);
        grid_->style_rows(style_of);
        // The list is set in an even pitch at the screen's text size.
        QFont even = theme().text_font();
        even.setFamily("Courier New");
        even.setStyleHint(QFont::Monospace);
        grid_->setFont(even);
        detail_->add_hot_key(Qt::Key_F4, "Summary", [this] { show_summary(); });
        detail_->add_print_key([this] { print(Purpose::Print); });
        count_ = value_label("lblCount");
        total_ = value_label("lblTotal");
        detail_->hot_keys().add(count_);
        detail_->hot_keys().add(total_);
        detail_->add_button(cmdsendsms, [this] { send_detail_sms(session(), dues_); });
        detail_->add_button(cmdsend, [this] { print(Purpose::Mail); });
        detail_->add_button(cmdexcel, [this] { export_list(false); });
        detail_->add_button(cmdback, [this] { detail_->dismiss(); });
    }

    // The grid holds its own copy of the parties, and the ticks live in that copy and not in
    // dues_.summary. Whatever depends on ticks must therefore read summary_grid_->rows().
    void make_summary() {
        summary_ = add_form({"frmSummary", "Summary", Look::StockStatement, Extent::Tall});
        summary_grid_ = summary_->add(new Grid<PartyDues>("grdSummary", summary_columns()), 1);
        summary_grid_->on_tick([this](PartyDues& party, int) {
            party.ticked = !party.ticked;
            summary_grid_->refresh();
        });
        connect(summary_grid_, &GridView::heading_clicked, this, [this](int column) {
            // Only the heading of the tick column answers. It ticks every party and never unticks,
            // so a second click changes nothing.
            if (column != 0)
                return;
            for (int line = 0; line < summary_grid_->line_count(); ++line)
                summary_grid_->at(line).ticked = true;
            summary_grid_->refresh();
        });
        summary_total_ = value_label("lblTotal");
        summary_->hot_keys().add(summary_total_);
        summary_->add_button(cmdwhatsapp, [this] { send_whatsapp(); });
        summary_->add_button(cmdsms, [this] { send_summary_sms(session(), summary_grid_->rows()); });
        summary_->add_button(cmdexcel, [this] { export_list(true); });
        summary_->add_button(cmdback, [this] { summary_->dismiss(); });
    }

    // The steps keep an order: check the range, forget the old run, fetch, then fill and show. A
    // refused range leaves the earlier list untouched, while a failure in fetching leaves an empty
    // one.
    void show_dues() {
        // Ctrl+Enter may come before the box that has the focus has been left.
        const DuesCriteria asked = criteria();
        // A period that ends before it begins is refused, as the other windows of periods refuse it.
        if (asked.period && asked.to.value_or(session().context().inf.finyr1) <
                                asked.from.value_or(session().context().inf.finyr))
            throw Failure("Invalid Range");
        // Stored only once the range is accepted, since headings(), titles(), period_end() and
        // print() describe the list by it.
        asked_ = asked;
        grid_->set_rows({});
        dues_ = {};
        // Makes the next show_summary fill its grid from the new run instead of keeping the old
        // parties and ticks.
        summary_shown_ = false;
        try {
            dues_ = get_data(session().year(), asked_,
                             [this](int done, int count) { session().progress()("Dues List", done, count); });
        } catch (...) {
            // A failed statement ends the run: nothing of it is shown, printed or sent.
            session().prompter().clear_notice();
            throw;
        }
        // The progress notice is cleared on both ways out, here and in the handler above.
        session().prompter().clear_notice();
        grid_->set_rows(dues_.rows);
        // Suppliers have no add/less box on view, so its state is ignored for them. The loop runs
        // from column 9 to the last and shows or hides the period and add/less columns together.
        const bool with_add_less = add_less_->isChecked() && !mode_.suppliers;
        for (int column = first_period_column; column < grid_->column_count(); ++column)
            grid_->show_column(column, with_add_less);
        const auto& ask = session().context().ask;
        // Whether bill amounts appear follows a setting of the session, a different one for
        // suppliers than for the other side.
        grid_->show_column(bill_amount_column,
                           mode_.suppliers ? ask.due_dt_in_pur == 'Y' : ask.ask_pym_dt == 'Y');
        count_->setText(dues_.count_caption());
        total_->setText(dues_.total_caption());
        detail_->band().set_captions(headings(), 1);
        show_form(detail_);
    }

    // The start comes from dues_.from, the date the run reports, and not from the date box, which
    // may be empty or changed. In billwise mode the salesman is named as bills_salesman finds him,
    // from the same lookup that criteria() used.
    std::vector<std::vector<Caption>> headings() const {
        std::vector<Caption> dates{{"As On : ", dmy(dues_.from)}};
        if (asked_.period)
            dates = {{"From : ", dmy(dues_.from)}, {" to ", dmy(period_end())}};
        const QString place = mode_.salesmanwise ? "SalesMan : " : "City : ";
        const QString all = mode_.salesmanwise ? "All SalesMan" : "All City";
        const QString area = mode_.billwise ? bills_salesman().name : area_.name;
        return {dates,
                {{place, area.isEmpty() ? all : area}},
                {{"Party : ", party_.name.isEmpty() ? "All Party" : party_.name}}};
    }

    void show_summary() {
        // The ticks last until the next run or WhatsApp send, also when the summary is left and shown again.
        if (!summary_shown_)
            summary_grid_->set_rows(dues_.summary);
        summary_shown_ = true;
        // With a single city the column would repeat one name, so it is hidden and the title names
        // the city instead. After a run without cities value(0) gives an empty name, so the title
        // needs no test of its own.
        summary_grid_->show_column(summary_city_column, dues_.cities.size() > 1);
        summary_->band().set_title(dues_.cities.size() > 1 ? "Summary"
                                                           : "Summary of City :" + dues_.cities.value(0));
        // Adds up all parties of the run, ticked or not, so the total does not move with the
        // ticks.
        Decimal total{};
        for (const PartyDues& party : dues_.summary)
            total += party.amount;
        summary_total_->setText("Total Dues :" + Picture("99,99,99,999.99").trimmed(total));
        summary_->band().set_captions(headings(), 1);
        show_form(summary_);
    }

    // The sending works on a copy, which then replaces the grid's rows. If it throws, the grid
    // keeps the rows and ticks it had.
    void send_whatsapp() {
        std::vector<PartyDues> rows = summary_grid_->rows();
        whatsapp_reminders(session(), rows);
        summary_grid_->set_rows(std::move(rows));
    }

    // The city is named only when the run has one at most; with two or more it stays empty. The
    // add/less flag is read from its box at the time of export, by the same rule as in show_dues.
    ExportTitles titles() const {
        const QString period = asked_.period ? "From :" + dmy(dues_.from) + " to " + dmy(period_end())
                                             : "As on :" + dmy(dues_.from);
        return {.suppliers = mode_.suppliers,
                .period = period,
                .city = dues_.cities.size() <= 1 ? "For City :" + dues_.cities.value(0).trimmed() : QString(),
                .with_add_less = add_less_->isChecked() && !mode_.suppliers};
    }

    // The end of the period as run, or finyr1 when none was given; show_dues checks the range with
    // the same fallback.
    QDate period_end() const { return asked_.to.value_or(session().context().inf.finyr1); }

    /// Excel is written here; the other formats go through the print window.
    void export_list(bool summary) {
        // The summary flag decides only between the two workbooks. A format that purpose_of maps
        // to a purpose goes to print(), which delivers dues_ whichever form asked; with no purpose
        // nothing happens.
        const ExportFormat format = frmexport(session(), this);
        if (format == ExportFormat::Excel) {
            if (summary)
                export_dues_summary(session(), titles(), summary_grid_->rows());
            else
                export_dues(session(), titles(), dues_, session().context().inf.finyr);
        } else if (const std::optional<Purpose> purpose = purpose_of(format)) {
            print(*purpose);
        }
    }

    // The dialog is made at the first print or mail and kept for later ones, while the dues and
    // the heading are handed over afresh each time.
    void print(Purpose purpose) {
        if (!print_dialog_)
            print_dialog_ = std::make_unique<DuesPrintDialog>(session(), this);
        // The heading names the first date as an as-on date in either mode.
        print_dialog_->deliver(
            purpose, dues_,
            {.suppliers = mode_.suppliers, .as_on = asked_.from.value_or(session().context().inf.finyr1)});
    }

    // Must stay declared before lists_: members are initialised in the order of declaration, and
    // the reading of the lists uses the mode.
    DuesMode mode_;
    CriteriaLists lists_;
    Form* criteria_;
    FieldRows* dates_;
    DateBox* as_on_;
    DateBox* to_;
    NumberField* grace_;
    EnumField<ReportOn>* report_on_;
    TickTree* groups_;
    TickList* areas_;
    TickList* parties_;
    // Null until the box of a list is entered, and again after a date is entered.
    TickList* last_list_ = nullptr;
    CheckField* add_less_;
    CheckField* with_advance_;
    bool period_ = false;
    // The choice made when the area box was last left; ticks set since then are not in it.
    Chosen area_;
    Chosen party_;

    Form* detail_;
    Grid<DuesRow>* grid_;
    QLabel* count_;
    QLabel* total_;
    Form* summary_;
    Grid<PartyDues>* summary_grid_;
    bool summary_shown_ = false; ///< the summary grid holds this run's parties and their ticks
    QLabel* summary_total_;
    std::unique_ptr<DuesPrintDialog> print_dialog_;
    DuesCriteria asked_; ///< of the list shown
    // The result of the last run. It is emptied before each new one, so a failed run cannot leave
    // old rows for printing or sending.
    Dues dues_;
};

} // namespace

// The name under which the dispatcher opens this window; the arguments of the opening then select
// the mode.
void add_screens(dispatch::Screens& screens) { screens.add("FRMDUESLIST", open<DuesWindow>); }

} // namespace dues
