/*
 * Builds the small forms of the ledger window: the group pick, the statistics, the month chart and
 * the cheques not yet in the bank. Each `add_` function builds its form once and returns an action
 * that opens it. The statistics and the chart keep a reference to Shown and read it when they are
 * used, so they follow the ledger on the screen, and Shown must outlive them. Choices go back to
 * the window through callbacks. UnclearedForm is filled by load(), which leaves showing it to the
 * caller.
 */
#include "ledger/ui/side_forms.h"

#include "framework/chart.h"
#include "framework/tick_list.h"
#include "ledger/analysis.h"
#include "session/session.h"

#include <algorithm>

namespace ledger {
namespace {

using ui::BlankWhenZero;
using ui::Chars;

// Digits are grouped the Indian way, a group of three and then twos. The pictures are 15 and 12
// characters long, which matches the Chars of their columns, so change both together.
constexpr Picture total_picture("99,99,99,999.99");
constexpr Picture cheque_picture("99,99,999.99");
constexpr int most_cheque_lines = 10;

const ui::Columns<TypeTotal> statistics_columns{
    {"Particular", &TypeTotal::tran_type, Chars{14}},
    {"No.Of Transaction", &TypeTotal::count, Chars{8}},
    {"Dr.Amount", &TypeTotal::db_amt, Chars{15}, total_picture, BlankWhenZero},
    {"Cr.Amount", &TypeTotal::cr_amt, Chars{15}, total_picture, BlankWhenZero},
};

// Deposit and Payment are summed. The balance is not, and unlike them it also shows a zero.
const ui::Columns<UnclearedCheque> cheque_columns{
    {"Date", &UnclearedCheque::date, Chars{8}},
    {"Particular", &UnclearedCheque::descr, Chars{35}},
    {"Deposit", &UnclearedCheque::dr_amt, Chars{12}, cheque_picture, BlankWhenZero, ui::Summed},
    {"Payment", &UnclearedCheque::cr_amt, Chars{12}, cheque_picture, BlankWhenZero, ui::Summed},
    {"Cheque", &UnclearedCheque::cheque, Chars{11}},
    {"Balance", &UnclearedCheque::balance, Chars{13}, Picture("999,99,999.99")},
};

ui::Chart month_chart(const Shown& shown) {
    ui::Chart chart{.heading = "Ledger (Month Wise)",
                    .value_axis = "Amount",
                    .series = {{"Debit", {}}, {"Credit", {}}},
                    .legend = true};
    // Months that the view does not list are left out, and so are those whose debit and credit add
    // up to zero. A month with debit 500 and credit 0 is charted.
    for (const MonthRow& month : shown.ledger.months) {
        if (!shown.lists(month) || (month.db_amt + month.cr_amt).is_zero())
            continue;
        // The halves of a month are told apart by their days.
        chart.labels << month.name();
        // Label, debit and credit are added together for each month kept, so that the same index
        // means the same month in all three.
        chart.series[0].values.push_back(month.db_amt);
        chart.series[1].values.push_back(month.cr_amt);
    }
    return chart;
}

} // namespace

ui::Action add_group_pick(ui::Window& window, std::function<void(const QStringList&)> take) {
    ui::Form* form = window.add_form({"FrmGroup", "A/c Group", ui::Look::StockStatement, ui::Extent::Tall});
    auto* list = form->add(new ui::TickList("Group", {.name_chars = 35, .search_box = false}), 1);
    // Both buttons merely dismiss the form. The ticks are collected in the handler of `dismissed`,
    // so OK and Back have the same effect.
    form->add_button({"cmdOk", "&OK", "tick"}, [form] { form->dismiss(); });
    form->add_button({"cmdBack", "&BACK", "back"}, [form] { form->dismiss(); });
    // A group's code is a text, so it travels as a detail that is not shown.
    QObject::connect(form, &ui::Form::dismissed, form, [list, take = std::move(take)] {
        // Stays empty when no group is ticked, and `take` is called even then.
        QStringList codes;
        for (const ui::TickRow& row : list->grid().rows())
            if (row.ticked)
                codes << row.details;
        take(codes);
    });
    return [&window, form, list] {
        // The groups are read again at each opening, so the list follows the database, and the
        // ticks of the last time are not passed on.
        std::vector<ui::TickRow> rows;
        for (const ListedGroup& group : create_t_group(window.session().db()))
            rows.push_back({.name = group.group_name, .details = {group.group_code}});
        list->set_rows(std::move(rows));
        window.show_form(form);
        list->setFocus();
    };
}

ui::Action add_statistics(ui::Window& window, const Shown& shown,
                          std::function<void(const QString&)> show_only) {
    ui::Form* form = window.add_form({"frmStatistics", "Statistics", ui::Look::PurchaseRegister});
    // The colours are those of the StockStatement look, except `form`, which keeps the value of
    // the form's own look.
    ui::Scheme colours = ui::scheme(window.session(), ui::Look::StockStatement);
    colours.form = form->scheme().form;
    form->set_scheme(colours);
    form->add_button(ui::cmdback, [form] { form->dismiss(); });

    auto* list = form->add(new ui::Grid<TypeTotal>("lstStat", statistics_columns));
    list->set_display({.lines = ui::GridLines::None});
    list->on_activate([&shown, form, show_only = std::move(show_only)](const TypeTotal& total) {
        // Choosing a type works only in the detail view with single entries. In the month or
        // day-wise view the form stays open and nothing happens.
        if (!shown.detail || shown.day_wise)
            return;
        show_only(total.tran_type);
        form->dismiss();
    });
    return [&window, &shown, form, list] {
        list->set_rows(statistics(shown.ledger));
        if (list->line_count() == 0)
            return window.session().prompter().stop("No Statistics Found");
        list->set_lines_wanted(list->line_count());
        list->set_current_line(list->line_count() - 1);
        window.open_over(form);
        list->setFocus();
    };
}

ui::Action add_chart_panel(ui::Window& window, const Shown& shown) {
    ui::Form* form = window.add_form({"frmChartPanel", "Chart", ui::Look::PurchaseRegister});
    // The chart is worked out at the click and not when the panel opens, so it shows the months
    // listed at that moment.
    form->add(new ui::Button({"cmdShowGraph", "Show &Graph", "chart"},
                             [&window, &shown] { ui::frmchart(window.session(), month_chart(shown)); }))
        ->setMinimumWidth(220);
    form->add_button(ui::cmdback, [form] { form->dismiss(); });
    return [&window, form] { window.open_over(form); };
}

UnclearedForm::UnclearedForm(ui::Window& window, std::function<void(const QString&)> open_document)
    : Form(window.session(), {"frmNotInBrs", "Not in BRS", ui::Look::StockStatement}),
      list_(add(new ui::Grid<UnclearedCheque>("LstNotinBrs", cheque_columns))) {
    list_->on_activate([open_document = std::move(open_document)](const UnclearedCheque& cheque) {
        // A cheque of the year before that was not carried has no entry in this year to open.
        if (cheque.d_rec_no != 0)
            open_document('D' + QString::number(cheque.d_rec_no));
    });
    bind(Qt::SHIFT | Qt::Key_Tab, [this] { dismiss(); });
    dismiss_on_click_outside();
}

// Looks up the uncleared cheques again at each call, with the books of the years before, and sizes
// the list to them. The result tells the caller whether there is anything to show.
bool UnclearedForm::load(const Shown& shown) {
    const Request& request = shown.request;
    // The first code is taken as the bank, so the request must stand for at least one account.
    const int bank = codes_of(session(), request).front();
    // While hidden, the old rows are dropped first, so the form starts from an empty list. While
    // it is open, the rows go to update_rows() with d_rec_no as their key.
    if (isHidden())
        list_->set_rows({});
    list_->update_rows(not_in_brs(year_of(session(), request), bank, request.options.branch,
                                  books_of_the_years_before(session(), request)),
                       &UnclearedCheque::d_rec_no);
    // Three cheques ask for 3 lines, while 25 ask for 10, which keeps this small form from growing
    // with the list.
    list_->set_lines_wanted(std::min(list_->line_count(), most_cheque_lines));
    return list_->line_count() > 0;
}

} // namespace ledger
