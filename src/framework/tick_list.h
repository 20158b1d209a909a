#pragma once

#include <QStringList>
#include <QWidget>
#include <vector>

#include "core/choice.h"
#include "framework/grid.h"
#include "framework/search_box.h"

namespace ui {

class Form;

/// An entry of a tick list. An alias is a further entry with the same code.
struct TickRow {
    int code = 0;
    QString name;
    QStringList details = {};
    int parent = 0; ///< the code of the entry that it lies under
    bool ticked = false;

    /// The entry of a plain list, under its code.
    static TickRow of(const Choice& choice) { return {choice.code(), choice.text}; }
};

/// What is chosen when nothing is ticked.
enum class NothingTicked { Nothing, Current, All };

/// How a tick list looks and behaves.
struct TickRules {
    QString heading = {}; ///< such as "List of City"
    int name_chars = 30;
    std::vector<int> detail_chars = {};
    bool search_box = true;
    SearchRules search = {};
    NothingTicked nothing_ticked = NothingTicked::Nothing;
    bool tick_on_leave = false; ///< leaving the box with text in it and nothing ticked ticks the entry found
    bool tick_on_tab_only = false; ///< only leaving it by Tab does so
    bool with_children = false;    ///< what lies under a chosen entry, at any depth, is chosen too
};

/// A list with a tick box on each line, under a search box named "txt" + name; the list is "grd" + name.
class TickList : public QWidget, public Field {
    Q_OBJECT
public:
    explicit TickList(const QString& name, TickRules rules = {});

    /// Replaces the entries, which come in name order.
    void set_rows(std::vector<TickRow> rows);
    /// Replaces the entries with those of a plain list, such as the lookups give; none is ticked.
    void set_rows(const std::vector<Choice>& choices);
    Grid<TickRow>& grid() const { return *grid_; }
    /// The search box; null when the rules ask for none.
    SearchBox* box() const { return box_; }

    /// The ticked codes, each once, in list order.
    std::vector<int> ticked() const;
    /// The codes that the rules make of the ticks.
    std::vector<int> chosen() const;
    void toggle_current();
    /// Ticks or clears every entry that is listed.
    void tick_all(bool ticked);
    /// Gives the form the tiles F12 "(de)Select", Ctrl+A "Select All" and F5 "Clear All" for this list.
    void add_hot_keys(Form& form);

    bool leaving(Leave leave) override;

signals:
    /// A tick has been set or cleared.
    void ticks_changed();

private:
    void tick_current(bool ticked);

    TickRules rules_;
    Grid<TickRow>* grid_;
    SearchBox* box_ = nullptr;
};

} // namespace ui
