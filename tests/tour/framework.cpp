// The shared pieces, each on a form made for the occasion.

#include <QThread>
#include <span>

#include "db/connection.h"
#include "framework/chart.h"
#include "framework/date_box.h"
#include "framework/picker.h"
#include "framework/tick_list.h"
#include "framework/tick_tree.h"
#include "tour/fixture/tour.h"

namespace {

using namespace ui;

// Drives the shared form widgets with typed keys and clicks, and takes a named shot at each state
// of interest. The field, tree and grid tests build a window through start(), fill its form, and
// call settle() and activate() before sending input. The chart test needs no such form, as
// frmchart() is handed a filled Chart. Steps for a dialog go to on_dialog() before the call that
// raises it. The lists, the grid and the charts draw on the one set of parties read when the
// fixture is constructed.
struct Party {
    int ledcode = 0;
    QString ledname;
    QString address1;
    Decimal cldr, clcr;
};
// The empty parentheses say that Party has no base classes. The members carry the names of the
// columns in the query that fills them, so a column added there needs its member here too.
BOOST_DESCRIBE_STRUCT(Party, (), (ledcode, ledname, address1, cldr, clcr))

const Picture amount{"99,99,99,999.99"};

struct Pieces : Tour {
    // The window is moved into show_window() before the form is asked for, so made is empty by
    // then and the form has to be reached through form().
    Form& start(const FormSpec& spec) {
        auto made = std::make_unique<Window>(dispatch::Opening{session});
        made->add_form(spec);
        show_window(std::move(made));
        return form();
    }

    // Works for a row type that can be built from a code, a name and a braced list of details.
    // Each row gets exactly one detail, the address.
    template <class Row>
    std::vector<Row> listed() const {
        std::vector<Row> rows;
        for (const Party& party : parties)
            rows.push_back({party.ledcode, party.ledname, {party.address1}});
        return rows;
    }

    // Read while the fixture is constructed, after its Tour base, whose session it uses. The
    // condition drops parties with a null address as well as an empty one, since a comparison with
    // null is not true in SQL.
    const std::vector<Party> parties = session.db().all<Party>(
        "SELECT ledcode, ledname, address1, cldr, clcr FROM led_dbf WHERE address1 <> '' ORDER BY ledname");
};

TEST_F(Pieces, Fields) {
    Form& entry = start({"frmEntry", "Fields", Look::AccountHead});
    auto* rows = entry.add(new FieldRows);
    rows->add("Name", new TextField("name", 40, Typing::Upper));
    auto* picker =
        rows->add("Party", new Picker("party", {.unmatched = Unmatched::Warned}, {.detail_chars = {22}}));
    picker->set_rows(listed<PickRow>());
    // front() needs at least one detail in the row, which listed() provides.
    picker->describe([](const PickRow& row) { return row.details.front(); });
    rows->add("Opening Balance", new NumberField("balance"));
    rows->beside("", new ChoiceField("side", {{"Dr."}, {"Cr."}}));
    rows->add("Method of Balancing", new OptionField("method", {{"Balance Only"}, {"Bill By Bill"}}));
    rows->add("Date From", new DateRange(year_rules(session)));
    rows->add("Locked", new TextField("locked", 10))->setEnabled(false);
    rows->beside("", new CheckField("tick", "Print With Narration", true));
    entry.add_hot_key(Qt::Key_F3, "List", {});
    entry.add_buttons<CmdGroup2>();
    settle();
    entry.activate();
    // No newline follows the name, so the shot is taken before the field is left; the newline that
    // opens the next typing moves on to the picker.
    type("Asha Medicals");
    shot("framework-fields");
    type("\nsq");
    shot("framework-picker");
    type("\n1250\n\n\n1506");
    click("txtSDate", Qt::RightButton);
    shot("framework-calendar");
    // Closes the calendar before the message boxes are raised.
    press("Esc");
    on_dialog([&] { shot("framework-question"); });
    prompter.frmmsgbox3({"DELETE", "", "ASHA MEDICALS"});
    on_dialog([&] { shot("framework-message"); });
    prompter.stop("Date is outside Financial Year");
    on_dialog([&] { shot("framework-input"); });
    prompter.input({"Days...", "Days Filter", "0"});
}

TEST_F(Pieces, Tree) {
    Form& criteria = start({"frmCriteria", "Tick Tree", Look::StockStatement});
    auto* rows = criteria.add(new FieldRows);
    // The fourth value of a node is the number of its parent, and 0 marks a root. Nursing Homes
    // gives 40, Hospitals gives 32 and Sundry Debtors gives 0, so that branch is three levels
    // deep.
    rows->add("Group :", new TickTree("groups"))
        ->set_nodes({{32, "Sundry Debtors", {}, 0, true},
                     {31, "Sundry Creditors"},
                     {40, "Hospitals", {}, 32, true},
                     {41, "Retailers", {}, 32, true},
                     {42, "Manufacturers", {}, 31, true},
                     {43, "Nursing Homes", {}, 40, true}});
    rows->add("Date From", new DateRange(year_rules(session)));
    criteria.add_hot_key(Qt::Key_F12, "(de)Select", {});
    criteria.hot_keys().fold();
    criteria.add_buttons<CmdNav>();
    settle();
    criteria.activate();
    press("Down Space");
    prompter.progress("Reading the parties", 1, 3);
    // Blocks this thread for 220 milliseconds, so the second progress call comes at least that
    // long after the first.
    QThread::msleep(220);
    prompter.progress("Reading the parties", 2, 3);
    shot("framework-tick-tree");
}

TEST_F(Pieces, Report) {
    Form& report = start({"frmReport", "Grid", Look::StockStatement, Extent::Full});
    report.band().set_captions({{{"Group : ", "Sundry Debtors"}, {"Side : ", "A"}}});
    auto* grid = report.add(new Grid<Party>(
        "grid", {{"Party", &Party::ledname, Chars{35}, Sortable},
                 {"Address", &Party::address1, Chars{30}},
                 {"Debit\nAmount", &Party::cldr, Chars{15}, amount, BlankWhenZero, Summed},
                 {"Credit\nAmount", &Party::clcr, Chars{15}, amount, BlankWhenZero, Summed}}));
    grid->set_rows(parties);
    // Column 0 is Party, the only one of the four marked Sortable.
    grid->sort_by(SortOrder{0});
    report.add_print_key({});
    report.add_hot_key(Qt::Key_F5, "Summary", {});
    report.add_hot_key(Qt::Key_F7, "Search", [&] {
        // The list is made when F7 is pressed, and added to the window that already holds the
        // report, so that it can be opened over it.
        Form* list = window()->add_form({"frmList", "Tick List", Look::StockStatement, Extent::Tall});
        auto* ticks = list->add(new TickList("Party", {.heading = "List of Party", .detail_chars = {22}}));
        ticks->set_rows(listed<TickRow>());
        ticks->add_hot_keys(*list);
        list->add_button(cmdok, {});
        window()->open_over(list);
    });
    report.add_button(cmdmail, {})->setEnabled(false);
    for (const ButtonKind& kind : {cmdgraph, cmdexcel, cmdback})
        report.add_button(kind, {});
    // The capture copies the pointer, not the grid, so the grid has to be alive when the button is
    // pressed.
    report.add_button(cmdsetting, [=] { frmdispsetting(*grid); });
    settle();
    report.activate();
    press("Down Down");
    prompter.notice("Please Wait ...");
    shot("framework-grid");
    press("Alt+S", [&] { shot("framework-display-setting"); });
    // F7 opens the tick list through the handler above, so the keys after it go to the list and
    // not to the report.
    press("F7 F12 Down Down F12 Down");
    shot("framework-tick-list");
}

TEST_F(Pieces, Chart) {
    Chart chart{.heading = "Chart",
                .label_axis = "Party",
                .value_axis = "Amount",
                .series = {{"Debit"}, {"Credit"}},
                .legend = true};
    // Taking the first 12 requires at least twelve parties. Labels and both series grow together,
    // so one index means the same party in all three.
    for (const Party& party : std::span(parties).first(12)) {
        chart.labels << party.ledname;
        chart.series[0].values.push_back(party.cldr);
        chart.series[1].values.push_back(party.clcr);
    }
    on_dialog([&] { shot("framework-chart"); });
    frmchart(session, chart);

    // Assigning a whole new Chart empties the labels and values of the first one. Without that,
    // the loop below would append to the twelve parties already there.
    chart = {.heading = "Chart", .label_axis = "Party", .value_axis = "Amount", .series = {{"Debit"}}};
    for (const Party& party : parties) {
        chart.labels << party.ledname;
        chart.series[0].values.push_back(party.cldr);
    }
    on_dialog([&] {
        press("PgDown");
        shot("framework-chart-crowded");
    });
    frmchart(session, chart);
}

} // namespace
