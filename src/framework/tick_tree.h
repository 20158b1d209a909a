#pragma once

#include <vector>

#include "framework/fields.h"
#include "framework/tick_list.h"

namespace ui {

class Floating;

/// A field that names the first ticked node of a tree. While it has the focus the tree, named name + "Tree",
/// drops down: the arrow keys move in it, and the space bar or a click on a box ticks a node together with
/// all that lies under it.
class TickTree : public TextField, public Field {
    Q_OBJECT
public:
    explicit TickTree(const QString& name, int name_chars = 30);

    /// Replaces the nodes, each after its parent. One whose parent is not before it is a root.
    void set_nodes(std::vector<TickRow> nodes);
    /// The ticked codes, in the order in which the nodes were given.
    std::vector<int> ticked() const;
    /// Runs when the field is left with other ticks than it had.
    void on_change(Action action) { changed_ = std::move(action); }

    bool leaving(Leave leave) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    /// A line of the tree. What lies under it follows it at once.
    struct Line {
        size_t node;
        int depth;
    };

    std::vector<Line> lines() const;
    void toggle_current();
    void take_ticks();

    std::vector<TickRow> nodes_;
    std::vector<int> taken_;
    Grid<Line>* tree_;
    Floating* popup_;
    Action changed_;
};

} // namespace ui
