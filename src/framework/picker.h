#pragma once

#include <QStringList>
#include <functional>
#include <vector>

#include "core/choice.h"
#include "framework/grid.h"
#include "framework/search_box.h"

namespace ui {

class Floating;

/// An entry of a pick list: a line of its grid, which may show more than a `Choice`, and whose key is always
/// a code. An alias is a further entry with the same code.
struct PickRow {
    int code = 0;
    QString name;
    QStringList details = {}; ///< the further columns, and whatever else the window wants back
    bool alias = false;

    /// The entry of a plain list, under its code.
    static PickRow of(const Choice& choice) { return {choice.code(), choice.text}; }
};

/// How a picker's list looks.
struct PickerLayout {
    int name_chars = 35;
    std::vector<int> detail_chars = {}; ///< the widths of the details that are shown
    int lines = 9;
    bool shown_when_empty = true; ///< false keeps the list away until the box holds text
    QStringList headings = {};    ///< of the name and the details; none gives the list no heading row
};

/// A field that holds one entry of a list, or nothing. The list drops down while the field has the focus;
/// leaving a box that holds text takes the highlighted entry, and so does a click on it.
class Picker : public SearchBox, public Field {
    Q_OBJECT
public:
    explicit Picker(const QString& name, SearchRules rules = {}, const PickerLayout& layout = {});

    /// Replaces the entries, which come in name order. The chosen code stays if it is still among them.
    void set_rows(std::vector<PickRow> rows);
    /// Replaces the entries with those of a plain list, such as the lookups give.
    void set_rows(const std::vector<Choice>& choices);
    /// The chosen entry; null while the box is empty.
    const PickRow* row() const;
    /// The chosen code; 0 while the box is empty.
    int code() const;
    /// Chooses the entry with that code; an unknown code empties the box.
    void set_code(int code);
    /// Makes Enter, Tab or Esc in an empty box take the highlighted entry too.
    void take_when_empty() { takes_when_empty_ = true; }
    /// Makes typed letters count only with Enter. The arrow keys and a click take an entry at once, and stay.
    void take_only_on_enter() { takes_only_on_enter_ = true; }
    /// Makes the box take the highlighted entry only when it is left by Enter, Tab or Down (or a click in its
    /// list), and by Shift+Tab too when told so; left any other way it shows again the entry that it held, or
    /// nothing.
    void take_only_going_on(bool back_tab_takes = false) {
        takes_only_going_on_ = true;
        back_tab_takes_ = back_tab_takes;
    }
    /// Makes the box hold any text of up to `length` characters, as it is typed: the list then only offers
    /// names, and drops down only through `offer`. While it is down, a letter highlights the first name that
    /// begins with that letter in capitals, letter case heeded, or else no name at all; Enter or a click puts
    /// the highlighted name into the box, or empties the box when none is highlighted; Esc puts the list
    /// away.
    void take_free_text(int length);
    /// Drops the list down under the box, with its first entry highlighted, and puts the focus in the box.
    void offer();
    /// The code last set or taken. It outlasts a search that is under way, and need not be in the list.
    int held_code() const { return held_code_; }
    /// Shows lines about the highlighted entry, such as its address and balance, under the list.
    void describe(std::function<QString(const PickRow&)> lines);
    /// Shows lines about the highlighted entry, such as its address lines, each in a label of its own under
    /// the list, named by `label_names`; a blank line, or one that `lines` leaves out, hides its label.
    void describe_in_labels(const QStringList& label_names, std::function<QStringList(const PickRow&)> lines);
    /// The list, for row colours or to follow its highlight.
    Grid<PickRow>& list() const { return *list_; }

    bool leaving(Leave leave) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    Picker(const QString& name, SearchRules rules, const PickerLayout& layout, Grid<PickRow>* list);
    void drop_down();
    void take_clicked();
    void take_offered();
    void move_in_offer(QKeyEvent* event);
    void follow_highlight();
    void show_description();

    Grid<PickRow>* list_;
    Floating* popup_;
    QLabel* description_;
    std::function<QString(const PickRow&)> lines_;
    std::vector<QLabel*> line_labels_;
    std::function<QStringList(const PickRow&)> labelled_lines_;
    bool follows_highlight_ = false;
    bool shown_when_empty_;
    bool takes_when_empty_ = false;
    bool takes_only_on_enter_ = false;
    bool takes_only_going_on_ = false;
    bool back_tab_takes_ = false;
    bool free_text_ = false;
    int held_code_ = 0;
};

} // namespace ui
