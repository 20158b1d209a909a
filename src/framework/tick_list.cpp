/*
 * Shows entries with tick boxes in a grid, optionally under a search box, and reports the chosen
 * ones by code. The ticks live in the grid's rows and nowhere else, so ticked and chosen read them
 * afresh at each call. Ticks are changed through tick_current and tick_all, which refresh the grid
 * and then emit ticks_changed. Leaving the field can also set a tick, if the rules ask for it.
 */
#include "framework/tick_list.h"

#include <QBoxLayout>
#include <QSet>
#include <algorithm>
#include <iterator>

#include "framework/form.h"
#include "framework/list_columns.h"

namespace ui {
namespace {

constexpr int name_column = 1;

/// The codes of the rows that pass, each once, in list order.
template <class Test>
std::vector<int> codes_where(const std::vector<TickRow>& rows, Test test) {
    // The test comes before the check for duplicates, so an unticked entry does not hide a ticked
    // alias with the same code.
    std::vector<int> codes;
    QSet<int> seen;
    for (const TickRow& row : rows) {
        if (!test(row) || seen.contains(row.code))
            continue;
        seen.insert(row.code);
        codes.push_back(row.code);
    }
    return codes;
}

// Repeats the pass until the set stops growing, because in name order a child can stand before its
// parent. With rows 5 (under 2), 2 (under 1) and 1, starting from 1, the first pass adds 2, the
// second adds 5 and the third ends it. Parent 0 means none. The set only grows, so even a circle
// of parents ends.
std::vector<int> with_children(const std::vector<TickRow>& rows, const std::vector<int>& codes) {
    QSet<int> included(codes.begin(), codes.end());
    for (qsizetype known = -1; known != included.size();) {
        known = included.size();
        for (const TickRow& row : rows)
            if (row.parent != 0 && included.contains(row.parent))
                included.insert(row.code);
    }
    return codes_where(rows, [&](const TickRow& row) { return included.contains(row.code); });
}

} // namespace

// The grid's columns are built from rules_, so rules_ must stay declared before grid_. A double
// click only ever sets the tick, while the tick box toggles it.
TickList::TickList(const QString& name, TickRules rules)
    : rules_(std::move(rules)),
      grid_(new Grid<TickRow>("grd" + name,
                              with_name_and_details<TickRow>({{"", &TickRow::ticked, Chars{2}}},
                                                             rules_.name_chars, rules_.detail_chars))) {
    setObjectName(name);
    grid_->look_like_list();
    grid_->style_rows([](const TickRow& row) { return RowStyle{.bold = row.ticked}; });
    grid_->on_tick([this](TickRow&, int) { toggle_current(); });
    connect(grid_, &GridView::double_clicked, this, [this] { tick_current(true); });

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(4);
    if (!rules_.heading.isEmpty())
        column->addWidget(new HeaderLabel(rules_.heading));
    if (rules_.search_box) {
        box_ = new SearchBox("txt" + name, grid_, name_column, rules_.search);
        box_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        column->addWidget(box_);
        // Tab passes over the grid, and the keyboard stays with the search box; only a click moves
        // the focus into the list.
        grid_->setFocusPolicy(Qt::ClickFocus);
    } else {
        grid_->jump_by_letter(name_column);
    }
    column->addWidget(grid_, 1);
    setFocusProxy(box_ ? static_cast<QWidget*>(box_) : grid_);
}

void TickList::set_rows(std::vector<TickRow> rows) {
    grid_->set_rows(std::move(rows));
    if (box_)
        box_->restart();
}

void TickList::set_rows(const std::vector<Choice>& choices) {
    std::vector<TickRow> rows;
    rows.reserve(choices.size());
    // These rows have parent 0, so with_children adds nothing to them.
    std::ranges::transform(choices, std::back_inserter(rows), &TickRow::of);
    set_rows(std::move(rows));
}

std::vector<int> TickList::ticked() const {
    return codes_where(grid_->rows(), [](const TickRow& row) { return row.ticked; });
}

std::vector<int> TickList::chosen() const {
    std::vector<int> codes = ticked();
    // All returns at once, since no child could be missing. A current entry taken for want of
    // ticks still goes on to gain its children below. Without a current line the result is empty.
    if (codes.empty() && rules_.nothing_ticked == NothingTicked::All)
        return codes_where(grid_->rows(), [](const TickRow&) { return true; });
    if (codes.empty() && rules_.nothing_ticked == NothingTicked::Current && grid_->current())
        codes = {grid_->current()->code};
    return rules_.with_children ? with_children(grid_->rows(), codes) : codes;
}

void TickList::tick_current(bool ticked) {
    if (!grid_->current())
        return;
    grid_->current()->ticked = ticked;
    grid_->refresh();
    emit ticks_changed();
}

// Without a current line this passes false, and tick_current returns before it changes or signals
// anything.
void TickList::toggle_current() { tick_current(grid_->current() && !grid_->current()->ticked); }

// Signals once after the whole list is done, so listeners do not see a half-ticked state.
void TickList::tick_all(bool ticked) {
    for (int line = 0; line < grid_->line_count(); ++line)
        grid_->at(line).ticked = ticked;
    grid_->refresh();
    emit ticks_changed();
}

// The actions hold a pointer to this list, so it must live as long as the form can run them.
void TickList::add_hot_keys(Form& form) {
    form.add_hot_key(Qt::Key_F12, "(de)Select", [this] { toggle_current(); });
    form.add_hot_key(Qt::CTRL | Qt::Key_A, "Select All", [this] { tick_all(true); });
    form.add_hot_key(Qt::Key_F5, "Clear All", [this] { tick_all(false); });
}

bool TickList::leaving(Leave leave) {
    // A click into the list is the user's own way of ticking.
    if (!rules_.tick_on_leave || !box_ || grid_->hasFocus() ||
        (rules_.tick_on_tab_only && leave.by != Leave::Tab))
        return true;
    // Text in the box with nothing ticked means that the user searched but did not tick, so the
    // current entry is taken.
    if (ticked().empty() && !box_->text().isEmpty())
        tick_current(true);
    // Counts codes, not rows, so a ticked entry and its ticked alias still count as one.
    if (ticked().size() == 1 && grid_->select([](const TickRow& row) { return row.ticked; }))
        box_->show_current();
    return true;
}

} // namespace ui
