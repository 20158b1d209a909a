/*
 * Runs the item window, which holds an entry form and a list form and moves between them. The
 * constructor wires buttons and keys, then start() picks the opening state from the arguments:
 * browsing, a new item, or the item a caller asked for. An entry is loaded by enter() and stored
 * by save(), after which go_on_after decides what comes next. With `mpara_` set, giving up, saving
 * or deleting the open item leaves the window. Drugs chosen in the composition window come back
 * from the database for a stored item and through keep_drugs_of_new_item for a new one.
 */
#include "masters/items/ui/item_window.h"

#include "core/text.h"
#include "framework/window.h"
#include "masters/items/item_corrections.h"
#include "masters/items/item_save.h"
#include "masters/items/ui/item_form.h"
#include "masters/items/ui/item_list_form.h"
#include "session/connections.h"
#include "session/session.h"
#include "session/year.h"
#include "stock/rebuild/stock_rebuild.h"

#include <QApplication>

namespace masters {
namespace {

/// The headings of the entry form for one type of entry.
struct Titles {
    const char* at_start;
    const char* new_item;
};

Titles titles_of(EntType type) {
    switch (type) {
    case EntType::homeopathy: return {" HOMEOPATHY PRODUCT ENTRY / EDITING ", "HOMEOPATHY PRODUCT ENTRY"};
    case EntType::garment: return {" GARMENT PRODUCT ENTRY / EDITING ", "GARMENTS PRODUCT ENTRY"};
    case EntType::non_inventory: return {" NON INVENTORY PRODUCT ENTRY / EDITING ", "PRODUCT ENTRY"};
    case EntType::general: break;
    }
    return {" PRODUCT ENTRY / EDITING ", "PRODUCT ENTRY"};
}

class ItemWindow : public ui::Window {
public:
    explicit ItemWindow(const dispatch::Opening& opening)
        : Window(opening), ent_type_(ent_type_of(opening.argument(2).text(), settings())),
          mpara_(!opening.argument(0).is_empty()), only_entry_(opening.argument(0).text() == "Z"),
          called_from_(mpara_ ? opening.called_by.toUpper() : QString()) {
        wire_buttons();
        add_keys();
        show_form(form_);
        // Last, because it uses the delete key and the More key that add_keys creates.
        start(opening.argument(0));
    }

    void keep_drugs(std::vector<Drug> drugs) { form_->set_drugs(std::move(drugs)); }

private:
    const YearSettings& settings() const { return session().context(); }
    Prompter& prompter() const { return session().prompter(); }

    void wire_buttons() {
        form_->browsing->create->on_click([this] { start_new(); });
        form_->browsing->edit->on_click([this] { show_list(true, form_->item_code()); });
        form_->browsing->exit->on_click([this] { exit(); });
        form_->entering->save->on_click([this] { save(); });
        form_->entering->back->on_click([this] { give_up(); });
        form_->composition->on_click([this] { open_composition(); });
        form_->on_activate([this] { return_from_composition(); });
        list_->on_back([this] { leave_list(); });
    }

    void add_keys() {
        form_->add_hot_key(Qt::Key_F3, "List", [this] { show_list(false, form_->item_code()); });
        delete_key_ = form_->add_hot_key(Qt::CTRL | Qt::Key_T, "Delete", [this] {
            // The name comes from the database, so the question names the stored item even if the
            // field has been edited.
            remove(form_->item_code(), item_row(session().db(), form_->item_code()).item_name);
        });
        delete_key_->set_key_label("Ctrl+T");
        form_->add_more_key();
        // Both corrections work on a stored item, so they need a code.
        const auto item_is_open = [this] { return form_->item_code() != 0; };
        form_->bind(
            Qt::CTRL | Qt::Key_S, [this] { correct_strip_size(); }, item_is_open);
        form_->bind(
            Qt::CTRL | Qt::Key_C, [this] { cor_item_stk(); }, item_is_open);
    }

    void start(const Argument& item) {
        // Gives the form an entry to start from, as new_item below takes the current one.
        show_item(first_item(settings()));
        form_->enable_disable_entry(false);
        form_->band().set_title(titles_of(ent_type_).at_start);
        if (item.text() == "N" || only_entry_) {
            ItemEntry entry = new_item(session().db(), settings(), form_->entry());
            // Applies only to an item made at opening; start_new keeps the margin that new_item
            // supplies.
            entry.row.margin_per = 0;
            enter(entry, titles_of(ent_type_).new_item);
        } else if (mpara_) {
            // A text argument falls back on the number it leads with; if that is 0 too, open()
            // shows an empty form.
            open(item.number() != 0 ? item.number() : leading_number(item.text()).to_int());
        }
    }

    void show_item(const ItemEntry& entry) {
        form_->show_item(entry);
        delete_key_->setVisible(!entry.is_new());
    }

    void clear() { show_item(clear_all(form_->entry(), settings())); }

    void enter(const ItemEntry& entry, const QString& title) {
        show_item(entry);
        show_form(form_);
        form_->band().set_title(title);
        // Comes after show_form, so that the name field keeps the focus it is given here.
        form_->enable_disable_entry(true);
    }

    void start_new() {
        enter(new_item(session().db(), settings(), form_->entry()), titles_of(ent_type_).new_item);
    }

    /// Without a code the form is empty, and Save makes a new item.
    void open(int item_code) {
        enter(item_code != 0 ? open_item(session().db(), settings(), item_code)
                             : clear_all(form_->entry(), settings()),
              "PRODUCT EDITING ");
    }

    void browse() {
        form_->enable_disable_entry(false);
        form_->band().set_title(QString(titles_of(ent_type_).new_item) + " / EDITING");
    }

    void show_list(bool for_editing, int item_code) {
        list_->prepare(for_editing, item_code);
        show_form(list_);
        // show_rows leaves the focus alone while the form is hidden, so it is set here.
        list_->chain().focus_first();
    }

    /// A caller's window serves only the item that it asked for.
    void open_listed(int item_code) { open(mpara_ ? form_->item_code() : item_code); }

    void leave_list() {
        list_->dismiss();
        // After a look-up the form behind the list still holds the entry as it was.
        if (!list_->is_for_editing())
            return;
        clear();
        browse();
    }

    void give_up() {
        if (mpara_)
            return exit();
        // Read before clear() replaces the entry that holds it.
        const int edited = form_->item_code();
        if (edited != 0) {
            clear();
            browse();
            return show_list(true, edited);
        }
        // A new item that was given up stays in view, locked, without the drugs chosen for it.
        ItemEntry given_up = form_->entry();
        given_up.drugs.clear();
        show_item(given_up);
        browse();
    }

    void save() {
        if (!form_->is_complete())
            return;
        // Kept through clear(), as go_on_after needs the state from before the save.
        const ItemEntry entry = form_->entry();
        const SavedItems saved =
            save_item(session().year(), entry,
                      {.ent_type = ent_type_,
                       .quick_entry = only_entry_ && called_from_.startsWith("FRMPURCH_"),
                       .transfer = session().connections().transfer()});
        clear();
        // The item is saved, whatever becomes of the news.
        guarded(session(), [&] { announce_items(session(), saved.codes); });
        // A twin failure is only reported here; the item itself stays saved and the window goes
        // on.
        if (!saved.twin_failure.isEmpty())
            prompter().stop(saved.twin_failure);
        if (!saved.packs_in_use.empty())
            prompter().message("Packing : " + saved.packs_in_use.join(',') + " In use so Can't Be Removed");
        go_on_after(entry);
    }

    void go_on_after(const ItemEntry& saved) {
        if (mpara_)
            return exit();
        const Answer opening_stock = prompter().show({.text = "Continue With Opening Stock Entry",
                                                      .icon = Icon::information,
                                                      .title = "Dunmarrow",
                                                      .buttons = Buttons::yes_no,
                                                      .default_answer = Answer::no});
        if (opening_stock == Answer::yes) {
            // The form, already cleared by save(), is opened for a new item before the purchase
            // entry starts.
            enter(form_->entry(), titles_of(ent_type_).new_item);
            session().menu_prog({"PURCHASE_ENTRY", 0, name() + '.' + form_->objectName(), "X"});
        } else if (saved.is_new()) {
            // `saved` was read before storing, so an item just created still counts as new and the
            // next new one follows.
            start_new();
        } else {
            show_list(true, saved.row.item_code);
        }
    }

    void remove(int item_code, const QString& item_name) {
        db::Connection& db = session().db();
        const bool unused = !item_has_entries(db, item_code);
        // An item with entries is refused without a question; an unused one is confirmed first,
        // and a failed deletion gives the same refusal.
        if (unused && !prompter().frmmsgbox3({"DELETE", "", item_name}))
            return;
        if (!unused || !delete_item(db, item_code))
            return prompter().frmmsgbox({"Can't Be Deleted", "Entry Found !"});
        const bool was_open = item_code == form_->item_code();
        // A look-up made during an entry stays one, so that Back still finds the entry as it was.
        const bool looked_up = list_->isVisible() && !list_->is_for_editing();
        guarded(session(), [&] { announce_items(session(), {item_code}, true); });
        if (was_open && mpara_)
            return exit();
        if (was_open)
            clear();
        // Deleting some other item during a look-up keeps it a look-up. Deleting the item in the
        // entry turns it into a list for editing, as there is no entry left to go back to. The
        // code is 0 because the deleted item cannot be highlighted.
        show_list(was_open || !looked_up, 0);
    }

    void correct_strip_size() {
        const std::optional<int> size = form_->strip_size();
        // An empty optional, from a hidden field, ends this without a question; a size of 0 does
        // not.
        if (size && prompter().confirm("Are You Sure To Correct Strip Size", "Attention", Answer::no))
            cor_strip_size(session().db(), form_->item_code(), *size);
    }

    void cor_item_stk() {
        if (!prompter().confirm("Are You Sure To Correct Stock", "Attention", Answer::no))
            return;
        stock::cor_stk(session(), {.lregen = true, .items = {form_->item_code()}});
        prompter().notice("Done");
    }

    void open_composition() {
        if (form_->entry().row.item_name.isEmpty())
            return;
        // Save already has the focus when the user comes back.
        form_->entering->save->setFocus();
        // Set before the window opens, since the next activation of the form reads it.
        composing_ = true;
        session().menu_prog({"COMPOSITION", form_->item_code(), name()});
    }

    void return_from_composition() {
        // The flag is cleared on the first activation, so later ones do not read the drugs again.
        // A new item has no code to read by; its drugs arrive through keep_drugs.
        if (std::exchange(composing_, false) && form_->item_code() != 0)
            form_->set_drugs(drugs_of(session().db(), form_->item_code()));
    }

    const EntType ent_type_;
    const bool mpara_;      ///< a caller asked for one item, after which the window closes
    const bool only_entry_; ///< that item is a new one, made in passing
    const QString called_from_;
    bool composing_ = false;
    // Built from `ent_type_`, so it has to be declared after it.
    ItemForm* form_ = adopt(new ItemForm(session(), ent_type_));
    ItemListForm* list_ = adopt(new ItemListForm(
        session(), {.open = [this](int item_code) { open_listed(item_code); },
                    .remove = [this](const ListedItem& item) { remove(item.item_code, item.item_name); }}));
    ui::HotKey* delete_key_ = nullptr;
};

} // namespace

void open_item_window(const dispatch::Opening& opening) { ui::open<ItemWindow>(opening); }

// The window is found by its name; with none open under that name the drugs are dropped.
void keep_drugs_of_new_item(const QString& item_window, std::vector<Drug> drugs) {
    for (QWidget* widget : QApplication::allWidgets()) {
        auto* window = dynamic_cast<ItemWindow*>(widget);
        // The drugs are not moved out, so that a further match would get them too.
        if (window && window->name() == item_window)
            window->keep_drugs(drugs);
    }
}

} // namespace masters
