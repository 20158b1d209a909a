/*
 * Shows the records of a small master and hands the code of the chosen one to the `on_select`
 * action. Coming up reads the rows again, then either returns to the record that was current or
 * starts the search afresh. Keys in the search box, a click or activation in the list and the
 * Select button all end in `select`.
 */
#include "masters/common/ui/record_list.h"

#include "session/session.h"

#include <QWheelEvent>

namespace masters {
namespace {

constexpr ui::ButtonKind cmdselect{"cmdSelect", "&Select", "edit", "Click to Edit"};
constexpr ui::ButtonKind close_list{"cmdBack", "&Back", "back", " Esc - Previous Position"};

ui::Columns<ListedRecord> columns_with(int detail_chars, bool detail_first) {
    ui::Columns<ListedRecord> columns{{"", &ListedRecord::name, ui::Chars{35}}};
    // With a detail of 10 characters that comes first, the detail is column 0 and the name column
    // 1; with a width of 0 the name stands alone.
    if (detail_chars > 0)
        columns.emplace(detail_first ? columns.begin() : columns.end(), "", &ListedRecord::detail,
                        ui::Chars{detail_chars});
    return columns;
}

} // namespace

// The search box gets the name's column number, so it has to agree with `columns_with`: 1 if a
// shown detail comes first, or else 0.
RecordList::RecordList(Session& session, const MasterTable& master, const QString& count_word,
                       int detail_chars, bool detail_first)
    : Form(session, {.name = "frmList", .title = {}, .extent = ui::Extent::Tall}), master_(master),
      count_word_(count_word),
      list_(new ui::Grid<ListedRecord>("lstName", columns_with(detail_chars, detail_first))),
      search_(new ui::SearchBox("txtSrch_name", list_, detail_first && detail_chars > 0 ? 1 : 0,
                                {.page = 23, .pages_from_top = true})) {
    band().hide();
    add(search_)->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    add(list_, 1)->look_like_list();
    list_->setToolTip("Esc to Exit/ Double Click to Select");
    hot_keys().add(count_);
    select_ = add_button(cmdselect, [this] { select(); });
    add_button(close_list, [this] { back(); });

    for (const char* key : {"Return", "Tab", "Del", "Ctrl+Right", "Ctrl+H", "F11", "Shift+F11", "Ctrl+F11",
                            "Alt+F11", "F12", "Shift+F12", "Alt+F12"})
        chain().on_key(search_, QKeySequence(key), [this] { select(); });
    const auto select_if_offered = [this] {
        if (offers_select())
            select();
    };
    list_->on_activate([=](const ListedRecord&) { select_if_offered(); });
    connect(list_, &ui::GridView::clicked, this, guard(select_if_offered));
    on_activate([this] { read_records(); });
}

void RecordList::read_records() {
    // Taken before `set_rows` replaces the rows. With an empty search box it is 0, which matches
    // no saved record, so the search restarts.
    const int kept = !search_->text().isEmpty() && list_->current() ? list_->current()->code : 0;
    list_->set_rows(read_list(session().db(), master_.listed));
    count_->setText(QString::number(list_->line_count()) + count_word_);
    search_->setFocus();
    if (list_->select([&](const ListedRecord& record) { return record.code == kept; }))
        search_->show_current();
    else
        search_->restart();
}

void RecordList::select() {
    // An empty list has no current record, and then nothing happens.
    if (const ListedRecord* record = list_->current())
        selected_(record->code);
}

bool RecordList::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Wheel || (watched != search_ && watched != list_->viewport()))
        return Form::eventFilter(watched, event);
    // The wheel moves the current line instead of scrolling: a turn of 120 goes one line up, -120
    // one line down, and a larger turn still counts as one.
    if (const int turned = static_cast<QWheelEvent*>(event)->angleDelta().y()) {
        list_->set_current_line(list_->current_line() + (turned > 0 ? -1 : 1));
        search_->show_current();
    }
    // The event ends here even without a vertical turn, so neither widget scrolls by itself.
    return true;
}

} // namespace masters
