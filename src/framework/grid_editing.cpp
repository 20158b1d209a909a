// Typing into the cells of a grid.

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <algorithm>

#include "framework/field_chain.h"
#include "framework/grid_view.h"

namespace ui {

void GridView::add_editor(int column, Editor editor) {
    QLineEdit& field = *editor.field;
    field.setParent(viewport());
    field.hide();
    field.setProperty(keeps_tab_property, true);
    field.installEventFilter(this);
    if (edit_column_ < 0)
        edit_column_ = column;
    editors_[column] = std::move(editor);
}

bool GridView::is_editable() const {
    return std::ranges::any_of(editors_,
                               [this](const auto& entry) { return !column(entry.first).has(Hidden); });
}

bool GridView::step_edit_column(int by) {
    for (int index = edit_column_ + by; index >= 0 && index < column_count(); index += by) {
        if (!editors_.contains(index) || column(index).has(Hidden))
            continue;
        edit_column_ = index;
        const QRect place = cell_rect(current_, index);
        const int frozen_edge = column_left(display_.frozen_columns) + horizontalScrollBar()->value();
        const int shift =
            std::max(0, place.right() - viewport()->width()) - std::max(0, frozen_edge - place.left());
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() + shift);
        viewport()->update();
        return true;
    }
    return false;
}

bool GridView::edit_by_key(QKeyEvent& event) {
    if (edit_column_ < 0 || open_editor_)
        return false;
    const int key = event.key();
    if (key == Qt::Key_Left || key == Qt::Key_Right)
        return step_edit_column(key == Qt::Key_Left ? -1 : 1);
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        return !hooks_.activate && (enter_moves_on_ ? current_ >= 0 && go_on_after_edit() : begin_edit());
    if (jump_column_ >= 0 && key >= Qt::Key_A && key <= Qt::Key_Z)
        return false;
    const bool types = !event.text().isEmpty() && event.text().front().isPrint() && key != Qt::Key_Space;
    if (!(types || key == Qt::Key_Delete || key == Qt::Key_Backspace) || !begin_edit())
        return false;
    QCoreApplication::sendEvent(open_editor_, &event);
    event.accept();
    return true;
}

bool GridView::begin_edit() {
    if (current_ < 0 || edit_column_ < 0)
        return false;
    if (column(edit_column_).has(Hidden) && !step_edit_column(1) && !step_edit_column(-1))
        return false;
    const Editor& editor = editors_.at(edit_column_);
    bool editable = false;
    if (!guarded(this, [&] { editable = editor.load(); }) || !editable)
        return false;
    set_current_line(current_);
    open_editor_ = editor.field;
    open_editor_->setGeometry(cell_rect(current_, edit_column_));
    open_editor_->show();
    open_editor_->setFocus();
    open_editor_->selectAll();
    return true;
}

void GridView::edit_cell(int line, int column) {
    if (!finish_edit())
        return;
    set_current_line(line);
    edit_column_ = column;
    begin_edit();
}

bool GridView::finish_edit() {
    if (!open_editor_)
        return true;
    auto* field = dynamic_cast<Field*>(open_editor_);
    bool stored = false;
    guarded(this, [&] {
        stored = (!field || field->leaving({Leave::Enter})) && editors_.at(edit_column_).store();
    });
    if (stored)
        refresh();
    else if (open_editor_)
        open_editor_->setFocus();
    return stored;
}

void GridView::close_editor() {
    QLineEdit* field = std::exchange(open_editor_, nullptr);
    if (!field)
        return;
    if (field->hasFocus())
        setFocus();
    field->hide();
}

bool GridView::go_on_after_edit() {
    if (step_edit_column(1))
        return true;
    if (current_ + 1 >= line_count())
        return false;
    while (step_edit_column(-1)) {
    }
    set_current_line(current_ + 1);
    return true;
}

bool GridView::leaving(Leave) { return finish_edit(); }

bool GridView::eventFilter(QObject* watched, QEvent* event) {
    if (watched != open_editor_ || event->type() != QEvent::KeyPress)
        return QAbstractScrollArea::eventFilter(watched, event);
    const auto& press = *static_cast<QKeyEvent*>(event);
    switch (press.key()) {
    case Qt::Key_Escape: close_editor(); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
        if (finish_edit())
            go_on_after_edit();
        return true;
    case Qt::Key_Backtab:
        if (finish_edit())
            step_edit_column(-1);
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        if (finish_edit())
            move_by_key(press);
        return true;
    default: return false;
    }
}

} // namespace ui
