#pragma once

#include "framework/form.h"
#include "framework/grid.h"
#include "framework/search_box.h"
#include "masters/common/master_table.h"

namespace masters {

/// The list form of a small master: a search box over its records, read afresh whenever the form comes up.
class RecordList : public ui::Form {
public:
    /// `count_word` follows the number of records. A detail of no width is not shown; one that comes first
    /// stands before the name, by which the box still searches.
    RecordList(Session& session, const MasterTable& master, const QString& count_word, int detail_chars,
               bool detail_first = false);

    /// Shows or hides Select. Without it the list is for looking at, though the search box still selects.
    void offer_select(bool offered) { select_->setVisible(offered); }
    bool offers_select() const { return !select_->isHidden(); }
    /// Runs with the code of the record that the user takes for editing.
    void on_select(std::function<void(int code)> action) { selected_ = std::move(action); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void read_records();
    void select();

    const MasterTable& master_;
    QString count_word_;
    std::function<void(int)> selected_;
    ui::Grid<ListedRecord>* list_;
    ui::SearchBox* search_;
    QLabel* count_ = ui::value_label("lblTot");
    ui::Button* select_;
};

} // namespace masters
