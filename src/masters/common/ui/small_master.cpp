/*
 * Runs a small master's window, made of an entry form and a list form that opens over it.
 * `edited_` holds the code of the stored record in the entry, or 0, and `typing_` tells whether
 * the fields are open; the buttons, the hot keys and the course of a save follow from these two.
 * Edit opens the list, and the record chosen there comes back through `edit_record`. A save leads
 * on to the next new record, or after an edit back to the list. The fields' own contents are left
 * to `clear_all`, `load` and `save`.
 */
#include "masters/common/ui/small_master.h"

#include "framework/choices.h"
#include "lookups/refresh.h"
#include "masters/common/mirrored_save.h"
#include "masters/common/ui/record_list.h"
#include "masters/common/ui/tabbed_box.h"
#include "session/connections.h"
#include "session/registry.h"
#include "session/session.h"

namespace masters {
namespace {

constexpr ui::ButtonKind cmdnew{"cmdNew", "&New", "new", "Create New"};
constexpr ui::ButtonKind cmdedit{"cmdEdit", "&Edit", "edit", "Modify Old Entry"};
constexpr ui::ButtonKind exit_master{"cmdExit", "E&xit", "exit", "Exit from Program"};
constexpr ui::ButtonKind cmdsave{"cmdSave", "&Save", "save", "Save Entry"};
constexpr ui::ButtonKind cmdcancel{"cmdCancel", "&Cancel", "cancel", "Cancel Entry"};
constexpr ui::ButtonKind back_from_entry{"cmdBack", "&Back", "back", "Back To Previous Position"};

// These begin with a space because `show_mode` joins them straight to the program's name: "AREA"
// becomes "AREA ENTRY".
constexpr char browsing[] = " ENTRY/EDITING";
constexpr char entering[] = " ENTRY";
constexpr char editing[] = " EDITING";

/// Room for both tiles beside the buttons, so that the form keeps its size from mode to mode.
constexpr int least_width = 560;
constexpr int picker_lines = 9;

} // namespace

SmallMaster::SmallMaster(const dispatch::Opening& opening, const MasterTable& master, MasterWords words)
    : Window(opening), master_(master), words_(std::move(words)),
      entry_(add_form({.name = "frmMain", .title = {}, .escape = ui::Escape::PreviousField})),
      list_(adopt(
          new RecordList(session(), master, words_.count_word, words_.detail_chars, words_.detail_first))),
      box_(entry_->add(new TabbedBox(rows_))) {
    entry_->band().hide();
    // Without a title of its own, a master with the noun "Area" is headed "Area Entry / Editing".
    entry_->setWindowTitle(words_.entry_title.isEmpty() ? words_.noun + " Entry / Editing"
                                                        : words_.entry_title);
    box_->setMinimumWidth(least_width);
    rows_->add("S.No.", serial_);
    add_buttons();

    entry_->on_activate([this] { focus_buttons_if_idle(); });
    entry_->on_back([this] { leave_entry(); });
    // The condition limits this to the idle form. While the user types, Esc must not close the
    // window, and the form's own rule for Esc applies.
    entry_->bind(
        Qt::Key_Escape, [this] { exit(); }, [this] { return !typing_; });
    list_->on_back([this] { close_list(); });
    list_->on_select([this](int code) { edit_record(code); });
}

void SmallMaster::add_buttons() {
    list_key_ = entry_->add_hot_key(Qt::Key_F3, "List", [this] { show_list(false); });
    delete_key_ = entry_->add_hot_key(Qt::CTRL | Qt::Key_T, "Del " + words_.noun, [this] { delete_entry(); });
    // The order matters in both groups: an idle form puts the focus on the first usable button
    // here, and `focus_save` takes the front one of the typing group.
    browsing_buttons_ = {entry_->add_button(cmdnew, [this] { new_record(); }),
                         entry_->add_button(cmdedit, [this] { show_list(true); }),
                         entry_->add_button(exit_master, [this] { exit(); })};
    typing_buttons_ = {entry_->add_button(cmdsave, [this] { save_entry(); }),
                       entry_->add_button(cmdcancel, [this] { cancel(); }),
                       entry_->add_button(back_from_entry, [this] { leave_entry(); })};
}

ui::TextField* SmallMaster::add_name(const QString& caption, int length) {
    name_field_ = add_field(caption, new ui::TextField("txtName", length, ui::Typing::Upper));
    chain().check(name_field_, [this](ui::Leave leave) {
        // Going back is allowed with an empty or duplicate name, so the user is not held in the
        // field; only moving on is checked.
        if (!leave.forward())
            return true;
        if (!name_field_->value().isEmpty())
            return accepts_name(false);
        prompter().message(words_.input_name, Icon::stop, "Warning");
        return false;
    });
    return name_field_;
}

ui::Picker* SmallMaster::new_picker(const QString& name, int length, int detail_chars,
                                    ui::Unmatched unmatched) {
    return new ui::Picker(name,
                          {.length = length,
                           .page = picker_lines,
                           .to_top = true,
                           .unmatched = unmatched,
                           .pages_from_top = true},
                          {.name_chars = length,
                           .detail_chars = detail_chars > 0 ? std::vector{detail_chars} : std::vector<int>{},
                           .lines = picker_lines,
                           .shown_when_empty = false});
}

ui::Picker* SmallMaster::add_parent(const QString& caption, int length, int detail_chars) {
    parent_field_ = add_field(caption, new_picker("txtUnder", length, detail_chars));
    read_parent_list();
    return parent_field_;
}

void SmallMaster::read_parent_list() {
    parent_field_->set_rows(ui::entries_of<ui::PickRow>(read_list(db(), master_.parents), &ListedRecord::code,
                                                        &ListedRecord::name, &ListedRecord::detail));
}

// The code is read back to see whether the list had it. If not, the list is read again and the
// code set a second time.
void SmallMaster::show_parent(int code) {
    parent_field_->set_code(code);
    if (parent_field_->code() == code)
        return;
    // Another user made the parent after the list was read; an empty field would drop it at the next save.
    read_parent_list();
    parent_field_->set_code(code);
}

// The fields and buttons have to exist by now, since `set_typing` locks and hides those it finds
// in its lists.
void SmallMaster::start() {
    getserial();
    clear_all();
    show_mode(browsing);
    set_typing(false);
}

Prompter& SmallMaster::prompter() const { return session().prompter(); }

db::Connection& SmallMaster::db() const { return session().db(); }

db::Connection* SmallMaster::transfer() const { return session().connections().transfer(); }

void SmallMaster::getserial() { serial_->follow(count_records(db(), master_)); }

void SmallMaster::set_heading(const QString& heading) { box_->set_title(heading); }

void SmallMaster::show_mode(const char* mode_word) { set_heading(registry_row()->prog_name() + mode_word); }

// A caller that changes `edited_` does so first, because `hot_key` at the end reads it to show or
// hide the delete key. The buttons change before the focus goes to one of them.
void SmallMaster::set_typing(bool typing) {
    typing_ = typing;
    for (QWidget* field : lockable_)
        field->setEnabled(typing);
    for (ui::Button* button : typing_buttons_)
        button->setVisible(typing);
    for (ui::Button* button : browsing_buttons_)
        button->setVisible(!typing);
    focus_buttons_if_idle();
    hot_key();
}

void SmallMaster::focus_buttons_if_idle() {
    if (typing_)
        return;
    // Asked relative to the entry form, so a button counts as usable even while the form itself is
    // disabled. At least one of them has to be.
    const auto usable = [this](const ui::Button* button) { return button->isEnabledTo(entry_); };
    (*std::ranges::find_if(browsing_buttons_, usable))->setFocus();
}

void SmallMaster::hot_key() {
    const bool entry_is_on_top = top_form() != list_;
    list_key_->setVisible(entry_is_on_top);
    // Deleting is offered only for a stored record, so a new entry, with `edited_` at 0, does not
    // show the key.
    delete_key_->setVisible(entry_is_on_top && edited_ != 0);
}

void SmallMaster::focus_save() { typing_buttons_.front()->setFocus(); }

void SmallMaster::new_record() {
    edited_ = 0;
    clear_all();
    serial_->show();
    show_mode(entering);
    set_typing(true);
    chain().focus_first();
    // Counted afresh each time, as this also runs after a new record is saved: if the count was 7
    // before, the serial now follows from 8 or more.
    getserial();
}

void SmallMaster::cancel() {
    edited_ = 0;
    clear_all();
    set_typing(false);
}

void SmallMaster::leave_entry() {
    // Cleared before `set_typing`, so that the delete key goes too; the old value still tells
    // whether to return to the list.
    const bool was_editing = std::exchange(edited_, 0) != 0;
    set_typing(false);
    if (was_editing)
        show_list(true);
    show_mode(browsing);
}

void SmallMaster::show_list(bool for_editing) {
    // Looking at the list with F3 skips this, so the record being edited stays known while the
    // list is open.
    if (for_editing) {
        edited_ = 0;
        show_mode(editing);
        // Both ways out of the list, `close_list` and `edit_record`, take this mark off again.
        registry_row()->set_editing(true, words_.edit_mark);
    }
    list_->offer_select(for_editing);
    open_over(list_);
    hot_key();
}

void SmallMaster::close_list() {
    list_->dismiss();
    registry_row()->set_editing(false);
    show_mode(browsing);
    // Tells what the list was opened for. It depends on the Select button's own hidden flag, so it
    // still holds after the list is dismissed. A list opened only for looking leaves the typed
    // entry alone.
    if (list_->offers_select())
        cancel();
    hot_key();
}

void SmallMaster::edit_record(int code) {
    // Comes first: if loading throws, the list stays open and `edited_` keeps its value.
    load(code);
    edited_ = code;
    list_->dismiss();
    registry_row()->set_editing(false);
    serial_->hide();
    show_mode(editing);
    set_typing(true);
    name_field_->setFocus(Qt::TabFocusReason);
}

bool SmallMaster::name_is_taken() const {
    // The edited record is left out of the comparison, so it may keep its own name.
    return is_taken(db(), master_, master_.name, name_field_->value(), edited_);
}

// The argument is true for a save and false on leaving the field; the check here is the same for
// both.
bool SmallMaster::accepts_name(bool) {
    if (!name_is_taken())
        return true;
    prompter().frmmsgbox({"Duplicate Entry !"});
    return false;
}

void SmallMaster::refuse(const QString& reason) {
    prompter().show({.text = reason, .icon = Icon::stop, .timeout = long_notice});
}

void SmallMaster::save_entry() {
    if (name_field_->value().isEmpty())
        return prompter().message(words_.name_is_empty);
    // The name is checked again although the field did so, because another user may have taken it
    // since.
    if (!accepts_name(true) || !write_entry())
        return;
    // Reached only when the company has the record, even if its twin failed, so the other windows
    // hear of it in that case too.
    lookups::upd_tbl(session(), master_.list);
    if (edited_ == 0)
        new_record();
    else
        show_list(true);
}

// True means that the entry is finished with. A refusal gives false and keeps the typed fields for
// correction; a failure not caught here goes up to the caller, and the entry stays as well.
bool SmallMaster::write_entry() {
    try {
        save(edited_);
        prompter().show({.text = edited_ == 0 ? "Saved" : "Updated",
                         .icon = Icon::information,
                         .title = {},
                         .timeout = brief_notice});
    } catch (const RefusedRecord& refusal) {
        refuse(refusal.message());
        return false;
    } catch (const RecordIsGone& gone) {
        // Nothing is left to save the entry to, so the user chooses again from the list as it is now.
        prompter().stop(gone.message());
        leave_entry();
        return false;
    } catch (const TwinNotSaved& failure) {
        // The company has the record, so the entry must not stay to be saved a second time.
        prompter().stop(failure.message());
    }
    return true;
}

bool SmallMaster::confirms_delete() { return prompter().frmmsgbox3({"DELETE", "", name_field_->value()}); }

void SmallMaster::remove(int code) { delete_record(db(), master_, code); }

bool SmallMaster::del_entry() {
    // Looked up before the question, so the user is not asked about a record that cannot go.
    // `delete_record` repeats the test inside its transaction.
    if (!is_in_use(db(), master_, edited_))
        return confirms_delete();
    prompter().frmmsgbox({"Can't Be Deleted", "Entry Found !"});
    return false;
}

void SmallMaster::delete_entry() {
    if (!del_entry())
        return;
    // Has to come before `show_list`, which sets `edited_` to 0. If it throws, the entry stays
    // open and no window is told of a delete.
    remove(edited_);
    show_list(true);
    lookups::upd_tbl(session(), master_.list);
}

} // namespace masters
