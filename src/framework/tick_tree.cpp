/*
 * Drops a tree of tickable nodes down under a read-only text field that shows the first ticked
 * name. nodes_ holds the data and the ticks, while the grid's lines hold only an index into it and
 * a depth. The field keeps the focus and passes navigation keys on to the grid. leaving compares
 * the ticks with those last taken and runs the change action if they differ.
 */
#include "framework/tick_tree.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QTimer>
#include <algorithm>

#include "framework/floating.h"
#include "framework/theme.h"

namespace ui {
namespace {

constexpr int most_lines = 12;
constexpr int blanks_per_level = 5;
constexpr int tree_keys[] = {Qt::Key_Up,   Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown,
                             Qt::Key_Home, Qt::Key_End,  Qt::Key_Space};

} // namespace

TickTree::TickTree(const QString& name, int name_chars)
    : TextField(name, name_chars), popup_(new Floating(name + "Popup", this)) {
    setMaxLength(255);
    setReadOnly(true);
    // Both functions look the node up through the line's index at each call, so a changed tick
    // needs no copying into the lines.
    const auto tick = [this](const Line& line) { return nodes_[line.node].ticked; };
    const auto caption = [this](const Line& line) {
        return QString(QString(line.depth * blanks_per_level, ' ') + nodes_[line.node].name);
    };
    tree_ = new Grid<Line>(name + "Tree", {{"", tick, Chars{2}}, {"", caption, Chars{name_chars}}});
    tree_->look_like_list();
    tree_->setFrameShape(QFrame::NoFrame);
    // If the tree took the focus, the field would lose it and focusOutEvent would close the popup
    // under the user's click.
    tree_->setFocusPolicy(Qt::NoFocus);
    tree_->jump_by_letter(1);
    tree_->style_rows([](const Line& line) { return RowStyle{.bold = line.depth == 0}; });
    tree_->on_tick([this](Line&, int) { toggle_current(); });
    auto* column = new QVBoxLayout(popup_);
    column->setContentsMargins({});
    column->addWidget(tree_);
}

void TickTree::set_nodes(std::vector<TickRow> nodes) {
    // The old lines index into nodes_, so they go before the nodes are replaced; otherwise an
    // index could point past a shorter list.
    tree_->set_rows({});
    nodes_ = std::move(nodes);
    tree_->set_rows(lines());
    tree_->set_lines_wanted(std::clamp(tree_->line_count(), 1, most_lines));
    // The ticks that arrive with the nodes become the starting point, so leaving without a change
    // does not run the action.
    take_ticks();
}

std::vector<TickTree::Line> TickTree::lines() const {
    std::vector<Line> lines;
    for (size_t node = 0; node < nodes_.size(); ++node) {
        // Searches only the lines placed so far, which is why a node given before its parent
        // becomes a root.
        const auto parent = std::ranges::find(lines, nodes_[node].parent,
                                              [this](const Line& line) { return nodes_[line.node].code; });
        if (parent == lines.end()) {
            lines.push_back({node, 0});
            continue;
        }
        // Finds the end of the parent's subtree, so siblings keep their given order. With A, B,
        // then C under A, D under C and E under A, the result is A, C, D, E, B: E goes in before
        // B, the first line no deeper than A.
        const auto past_children = std::find_if(
            parent + 1, lines.end(), [&](const Line& line) { return line.depth <= parent->depth; });
        lines.insert(past_children, {node, parent->depth + 1});
    }
    return lines;
}

std::vector<int> TickTree::ticked() const {
    std::vector<int> codes;
    for (const TickRow& node : nodes_)
        if (node.ticked)
            codes.push_back(node.code);
    return codes;
}

void TickTree::toggle_current() {
    if (!tree_->current())
        return;
    const Line top = *tree_->current();
    const bool ticked = !nodes_[top.node].ticked;
    int line = tree_->current_line();
    // Relies on a subtree following its top line without a gap. All of it takes the top node's new
    // state, so a mixed subtree becomes uniform; the nodes above are left alone.
    do
        nodes_[tree_->at(line).node].ticked = ticked;
    while (++line < tree_->line_count() && tree_->at(line).depth > top.depth);
}

// With nothing ticked the box keeps the name that it had.
void TickTree::take_ticks() {
    taken_ = ticked();
    if (const auto first = std::ranges::find(nodes_, true, &TickRow::ticked); first != nodes_.end())
        set_value(first->name);
}

bool TickTree::leaving(Leave) {
    // Ticks that were changed and then set back compare equal and do not count as a change.
    if (ticked() == taken_)
        return true;
    // Comes before the action, so that it finds the new name in the field and the next leaving
    // compares with the new ticks.
    take_ticks();
    return guarded(this, changed_);
}

void TickTree::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // Letters go along for the jump by letter. Ignored keys travel on to the parent widget.
    if (std::ranges::count(tree_keys, key) > 0 || (key >= Qt::Key_A && key <= Qt::Key_Z))
        QCoreApplication::sendEvent(tree_, event);
    else
        event->ignore();
}

void TickTree::focusInEvent(QFocusEvent* event) {
    TextField::focusInEvent(event);
    deselect();
    // The form may still be laying itself out, so the field's place is not yet known.
    QTimer::singleShot(0, this, [this] {
        // The focus may have moved on before the timer fires, and a popup opened then would get no
        // focus-out event to close it.
        if (!hasFocus() || !isVisible())
            return;
        popup_->setPalette(scheme_of(this).palette());
        popup_->show_under(this);
    });
}

void TickTree::focusOutEvent(QFocusEvent* event) {
    popup_->hide();
    TextField::focusOutEvent(event);
}

void TickTree::hideEvent(QHideEvent*) { popup_->hide(); }

} // namespace ui
