/*
 * Two side windows serve a movements ledger: one collects filter conditions, the other steps
 * through the rows of a grid. The filter form is filled from a run by start(), and on Ok it builds
 * a fresh Filter and hands it to the callback given at construction, so it never changes the run
 * itself. The find form works directly on the grid it was given and moves that grid's current
 * line. Its searching_ flag carries the state between presses, deciding whether a search tests the
 * current row or goes past it.
 */
#include "stockreports/goods_ledger/ui/side_forms.h"

#include "core/text.h"
#include "framework/date_box.h"
#include "framework/fields.h"
#include "session/session.h"

#include <QHBoxLayout>
#include <map>
#include <set>

namespace goods_ledger {

using namespace ui;

namespace {

constexpr Picture mrp_picture{"999999.9999"};

} // namespace

FilterForm::FilterForm(Session& session, std::function<void(const Filter&)> apply)
    : Form(session, {"FrmFilter", "Filter Window", Look::StockStatement}), apply_(std::move(apply)) {
    auto* rows = add(new FieldRows);
    dates_ = rows->add("Date Range : ",
                       new DateRange(year_rules(session, TypedYear::MovedIn), RangeFill::MonthEnd, "-"));
    party_ = rows->add("Name of The Party :", new ChoiceField("CBOPARTY"));
    nature_ = rows->add("Transaction Type :", new ChoiceField("CBOTRAN_NAT"));
    mrp_ = rows->add("M.R.P. :", new ChoiceField("CboMRP"));
    batch_ = rows->add("Batch :", new ChoiceField("cboBatch"));
    batch_part_ = rows->add("Part of Batch", new TextField("TxtBatch", 12));
    add_button({"CmdOk", "Ok", "next", "Show Report"}, [this] { confirm(); });
    add_button(cmdback, [this] { dismiss(); });
    // A batch and a part of a batch exclude each other, so filling one empties the other. The two
    // handlers do not undo each other: textEdited fires only for the user's typing, not for
    // clear(), and going back to the blank batch leaves the part alone.
    batch_->on_change([this] {
        if (!batch_->value().isEmpty())
            batch_part_->clear();
    });
    connect(batch_part_, &QLineEdit::textEdited, this, [this] {
        if (!batch_part_->value().isEmpty())
            batch_->setCurrentIndex(0);
    });
}

// Parties and transaction types come from the run's rows, while batches and prices are looked up
// for the chosen item in the session's year. Each list is filled before its held value is set,
// since the value has to be among the choices.
void FilterForm::start(const Run& run) {
    held_ = run.filter;
    std::vector<Choice> party_choices{{"", 0}};
    for (const FilterParty& party : filter_parties(run.rows))
        party_choices.push_back({party.name, party.ledcode});
    party_->set_choices(party_choices);
    party_->set_value(held_.ledcode);

    std::set<QString> natures;
    for (const Movement& row : run.rows)
        if (!row.tran_nat.trimmed().isEmpty())
            natures.insert(row.tran_nat.trimmed());
    // Offered even when no row carries it; the set keeps it single and in sorted order with the
    // others.
    natures.insert("Sale&Purchase");
    std::vector<Choice> nature_choices{{"All", "All"}};
    for (const QString& nature : natures)
        nature_choices.push_back({nature, nature});
    nature_->set_choices(nature_choices);
    // An empty nature is shown as "All", but confirm() passes on the word "All" itself, so whoever
    // receives the filter meets both forms.
    nature_->set_value(held_.nature.isEmpty() ? "All" : held_.nature);

    const int item = run.chosen.item_code;
    std::vector<Choice> batches{{"", ""}};
    for (const QString& batch : item_batches(session().year(), item))
        batches.push_back({batch, batch});
    batch_->set_choices(batches);
    batch_->set_value(held_.batch);
    std::vector<Choice> prices{{"", ""}};
    // The label is formatted by the picture, while the value keeps the plain text of the price,
    // which confirm() parses back and held_.mrp is matched against.
    for (const Decimal& price : item_mrps(session().year(), item))
        prices.push_back({mrp_picture.format(price), price.text()});
    mrp_->set_choices(prices);
    mrp_->set_value(held_.mrp == 0 ? QString() : held_.mrp.text());
    batch_part_->set_value(held_.batch_part);
    dates_->set_dates(held_.from, held_.to);

    const bool by_category = run.request.type == ReportType::PrescriptionRegister ||
                             run.request.type == ReportType::CategoryReport;
    const bool no_batches = session().context().ask.ask_batch == 1;
    // Hiding a field does not empty it: confirm() still reads its value.
    party_->setHidden(by_category);
    mrp_->setHidden(by_category);
    batch_->setHidden(by_category || no_batches);
    batch_part_->setHidden(by_category || no_batches);
    dates_->from_box()->setFocus();
}

void FilterForm::confirm() {
    Filter filter;
    filter.ledcode = party_->code();
    filter.ledname = party_->currentText();
    filter.batch = batch_->value();
    // A whole batch wins over a part, so the filter never carries both.
    filter.batch_part = filter.batch.isEmpty() ? batch_part_->value() : QString();
    // The blank choice gives a zero price, which start() shows as blank again.
    filter.mrp = Decimal::parse(mrp_->value().toStdString()).value_or(Decimal{});
    filter.from = dates_->from();
    filter.to = dates_->to();
    filter.nature = nature_->value();
    dismiss();
    apply_(filter);
}

FindForm::FindForm(Session& session, Grid<Movement>& grid)
    : Form(session, {"FRMFIND", "Find Window", Look::StockStatement}), grid_(grid) {
    auto* rows = add(new FieldRows);
    option_ =
        rows->add("Find  :", new OptionField("OptFindOption",
                                             {{"Invoice", 0}, {"Party", 1}, {"Batch", 2}, {"Date", 3}}));
    // The text and the date share one place under "Find What", which stays whichever of them is shown.
    auto* what = rows->add("Find What", new QWidget);
    auto* line = new QHBoxLayout(what);
    line->setContentsMargins(0, 0, 0, 0);
    text_ = new TextField("TxtFindStr", 25, Typing::Upper);
    date_ = new DateBox("txtFindDate", year_rules(session));
    line->addWidget(text_);
    line->addWidget(date_);
    line->addStretch();
    add_button(cmdfindnext, [this] { find_next(); });
    add_button(cmdback, [this] { dismiss(); });
    option_->on_change([this, rows] {
        rows->caption_of(option_)->setText("Find " + option_->option(option_->index())->text());
        choose();
    });
    chain().on_key(text_, Qt::Key_Return, [this] { find_next(); });
    chain().on_key(date_, Qt::Key_Return, [this] { find_next(); });
    // A search starts afresh at the current row whenever the text is entered again.
    chain().on_enter(text_, [this] { searching_ = false; });
    chain().on_enter(date_, [this] { searching_ = false; });
    connect(text_, &QLineEdit::textEdited, this, [this] { searching_ = false; });
    connect(date_, &QLineEdit::textEdited, this, [this] { searching_ = false; });
}

void FindForm::start() {
    // Index 3 is Date, the option that choose(), matches() and find_next() test for by position.
    option_->set_index(3);
    choose();
}

void FindForm::choose() {
    const bool by_date = option_->index() == 3;
    text_->setVisible(!by_date);
    date_->setVisible(by_date);
    text_->clear();
    date_->set_date({});
    searching_ = false;
    (by_date ? static_cast<QWidget*>(date_) : text_)->setFocus();
}

bool FindForm::matches(const Movement& row) const {
    const QString typed = text_->value();
    switch (option_->index()) {
    // The text is typed in capitals: a document or a party of any letter case is found by it, and a batch,
    // whose letters tell batches apart, only as it is written.
    case 0: return row.doc_no.trimmed().startsWith(typed, Qt::CaseInsensitive);
    case 1: return row.ledname.trimmed().startsWith(typed, Qt::CaseInsensitive);
    case 2: return row.batch.trimmed().startsWith(typed);
    default: return row.tdate == date_->date();
    }
}

void FindForm::find_next() {
    // An empty text would match every row, because every string starts with it, so nothing is
    // searched until something is entered.
    if (option_->index() == 3 ? !date_->date().isValid() : text_->value().isEmpty())
        return;
    const auto test = [this](const Movement& row) { return matches(row); };
    // With the current line at 4, a fresh search tests row 4 itself and a repeated one begins at
    // row 5. The lower bound of 0 covers a grid without a current line.
    const int from = std::max(0, grid_.current_line() + (searching_ ? 1 : 0));
    // Only a repeated search wraps round to the top; a fresh one that finds nothing from the
    // current row on reports failure.
    const bool found = grid_.select(test, from) || (searching_ && grid_.select(test, 0));
    searching_ = true;
    if (!found) {
        grid_.clear_current();
        session().prompter().notice(" No Record Found ! ");
    }
}

} // namespace goods_ledger
