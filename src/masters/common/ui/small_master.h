#pragma once

#include "framework/picker.h"
#include "framework/window.h"
#include "masters/common/master_table.h"
#include "session/prompter.h"

namespace masters {

class RecordList;
class TabbedBox;

/// How long the boxes stay that close by themselves.
inline constexpr std::chrono::seconds brief_notice{1}, long_notice{2};

/// What a small master calls things.
struct MasterWords {
    QString noun;                   ///< "City", as in the tile "Del City"
    QString count_word;             ///< follows the number of records in the list form
    QString input_name;             ///< said when the name field is left empty
    QString name_is_empty;          ///< said when Save finds it empty
    int detail_chars = 0;           ///< the width of the list's second column
    bool detail_first = false;      ///< the list shows the detail before the name
    QString edit_mark = " EDIT - "; ///< marks the window's bar while the list is for editing
    QString entry_title = {};       ///< the entry window's title; the noun and " Entry / Editing" when empty
};

/// The window of every small master: an entry form with New, Edit, Save and the rest, and a list form to
/// choose from. A master adds its fields, says how they are cleared, filled and saved, and calls `start()`.
/// Whatever throws leaves the entry on the screen.
class SmallMaster : public ui::Window {
protected:
    /// The table must outlive the window.
    SmallMaster(const dispatch::Opening& opening, const MasterTable& master, MasterWords words);

    /// Appends a field, which is locked while no record is being typed.
    template <class Widget>
    Widget* add_field(const QString& caption, Widget* field) {
        lockable_.push_back(field);
        return rows_->add(caption, field);
    }
    /// Appends the field of the record's name, with its checks.
    ui::TextField* add_name(const QString& caption, int length);
    /// Appends the field that picks the record's parent, from those that exist as the window opens.
    ui::Picker* add_parent(const QString& caption, int length, int detail_chars = 0);
    /// A field with a drop-down list that behaves as the parent's does; a letter that no name goes on with is
    /// dropped, with a warning unless told otherwise.
    static ui::Picker* new_picker(const QString& name, int length, int detail_chars = 0,
                                  ui::Unmatched unmatched = ui::Unmatched::Warned);
    /// Ends the declaration.
    void start();

    /// Empties the fields for a new record.
    virtual void clear_all() = 0;
    /// Fills the fields from a stored record.
    virtual void load(int code) = 0;
    /// Writes the fields to the record, or with code 0 to a new one.
    virtual void save(int code) = 0;
    /// Tells the user when another row bears the name; false refuses it.
    virtual bool accepts_name(bool saving);
    /// Asks whether a record that nothing uses is to be deleted.
    virtual bool confirms_delete();
    /// Deletes the record.
    virtual void remove(int code);

    /// The code of the record being edited; 0 while a new one is typed.
    int edited() const { return edited_; }
    bool name_is_taken() const;
    /// Shows a stored record's parent.
    void show_parent(int code);
    void set_heading(const QString& heading);
    /// Does what the entry form's Back does.
    void leave_entry();
    void focus_save();
    /// Shows why the record cannot be saved.
    void refuse(const QString& reason);

    ui::FieldChain& chain() const { return entry_->chain(); }
    /// The entry form, for tiles of the master's own.
    ui::Form& entry() const { return *entry_; }
    ui::FieldRows& rows() const { return *rows_; }
    ui::Button& new_button() const { return *browsing_buttons_.front(); }
    Prompter& prompter() const;
    db::Connection& db() const;
    /// The transfer company; null without one.
    db::Connection* transfer() const;

private:
    void add_buttons();
    void read_parent_list();
    void getserial();
    void show_mode(const char* mode_word);
    void set_typing(bool typing);
    void focus_buttons_if_idle();
    void hot_key();
    void new_record();
    void cancel();
    void show_list(bool for_editing);
    void close_list();
    void edit_record(int code);
    void save_entry();
    bool write_entry();
    bool del_entry();
    void delete_entry();

    const MasterTable& master_;
    MasterWords words_;
    int edited_ = 0;
    bool typing_ = false;

    ui::Form* entry_;
    RecordList* list_;
    ui::FieldRows* rows_ = new ui::FieldRows;
    TabbedBox* box_;
    ui::LblSerial* serial_ = new ui::LblSerial;
    ui::TextField* name_field_ = nullptr;
    ui::Picker* parent_field_ = nullptr;
    std::vector<QWidget*> lockable_;
    std::vector<ui::Button*> browsing_buttons_, typing_buttons_;
    ui::HotKey* list_key_ = nullptr;
    ui::HotKey* delete_key_ = nullptr;
};

} // namespace masters
