#pragma once

#include "framework/fields.h"
#include "framework/grid_view.h"

namespace ui {

/// What a letter does with which no name goes on.
enum class Unmatched {
    Dropped,
    Warned, ///< dropped, with "SPELLING MISTAKE !" beside the box
};

/// How a type-ahead box behaves.
struct SearchRules {
    int length = 35;
    int page = 0;          ///< the lines of PgUp and PgDn; 0 for those in view
    int page_up = 0;       ///< the lines of PgUp, when they differ from those of PgDn
    bool wrap = false;     ///< Up from the first line goes to the last, and Down from the last to the first
    bool sideways = false; ///< Left and Right act as Up and Down; otherwise they do nothing
    bool to_top = false;   ///< a line reached by an arrow key scrolls to the top, as a typed one does
    Unmatched unmatched = Unmatched::Dropped;
    bool type_on_after_move = false; ///< after an arrow key, typing goes on from the name shown
    bool pages_from_top = false;     ///< PgDn counts from the top line in view, and PgUp goes there first
    bool restart_at_end = false;     ///< Down and PgDn past the last line go to the first
};

/// A box that finds a line of a list by the first letters of one column, and moves along it with the arrow
/// keys. A letter typed in the list starts a new search here.
class SearchBox : public TextField {
    Q_OBJECT
public:
    SearchBox(const QString& name, GridView* list, int column, SearchRules rules = {});

    /// Searches another column from now on.
    void set_column(int column) { column_ = column; }
    /// The letters typed so far.
    const QString& typed() const { return typed_; }
    /// Empties the box and the letters typed.
    void restart();
    /// Shows the highlighted line's name, wholly selected.
    void show_current();
    /// Runs on Enter in place of moving to the next field.
    void on_accept(Action action) { accept_ = std::move(action); }

signals:
    /// Backspace was pressed with no letter left to drop.
    void backed_out();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool move_in_list(int key);
    void search(const QString& letters);
    void go_to(int line);
    void warn(bool shown);

    GridView* list_;
    int column_;
    SearchRules rules_;
    QString typed_;
    Action accept_;
    QWidget* warning_ = nullptr;
};

} // namespace ui
