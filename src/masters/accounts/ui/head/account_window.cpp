/*
 * Runs the account head window, which is idle, creating or editing. Mode changes go through
 * `set_mode`, which fits the title, buttons and tiles to the new mode, so the form must already
 * hold its entry by then. The entry form lies beneath and the account list opens over it. When
 * another window opened this one, `mpara_` turns the ways that would lead back to idle or to the
 * list into an exit.
 */
#include "masters/accounts/ui/head/account_window.h"

#include "db/groups.h"
#include "framework/window.h"
#include "masters/accounts/head/account_list.h"
#include "masters/accounts/head/order_logins.h"
#include "masters/accounts/head/save.h"
#include "masters/accounts/ui/head/entry_form.h"
#include "masters/accounts/ui/head/list_form.h"
#include "masters/common/statement_trap.h"
#include "session/registry.h"
#include "session/session.h"

namespace masters {
namespace {

constexpr ui::ButtonKind cmd_new{"CmdNew", "&New", "new", "Create New Account Head"};
constexpr ui::ButtonKind cmd_edit{"CmdEdit", "&Edit", "edit", "Modify Old Account Head"};
constexpr ui::ButtonKind cmd_exit{"cmdExit", "E&xit", "exit",
                                  "Exit From The A/c Head  Entry/Editing Program"};
constexpr ui::ButtonKind cmd_accept{"cmdAccept", "&Accept", "save", "Save The Current Entry"};
constexpr ui::ButtonKind cmd_reject{"cmdReject", "&Reject", "cancel", "Cancel The Current Entry"};
constexpr ui::ButtonKind cmd_back{"CmdBack", "&Back", "back", "Back To Previous Position"};

// The values index `mode_titles`, so both keep the same order.
enum class Mode { Idle, Creating, Editing };
constexpr const char* mode_titles[] = {"  A/c Head Entry/Editing  ", "  Account Head Creation  ",
                                       "  Account Head Editing  "};

/// The modes of the account master, and the buttons and keys that lead from one to the other.
class FrmAcHead : public ui::Window {
public:
    // Buttons and tiles must exist before `set_mode`, which shows and hides them. `serve` comes
    // last, because it may take the window out of the idle mode set just before.
    explicit FrmAcHead(const dispatch::Opening& opening) : Window(opening) {
        add_buttons();
        add_hot_keys();
        form_->on_kind_changed([this] { show_tiles(); });
        form_->on_back([this] { mode_ == Mode::Idle ? exit() : ask_to_reject(); });
        list_->on_select([this](int ledcode) { select(ledcode); });
        list_->on_back([this] { leave_list(); });
        set_mode(Mode::Idle);
        show_form(form_);
        serve(opening.argument(0).text().trimmed().toUpper(), opening.argument(1).number());
    }

private:
    void add_buttons() {
        new_ = form_->add_button(cmd_new, [this] { create(); });
        edit_ = form_->add_button(cmd_edit, [this] { show_list(true); });
        exit_ = form_->add_button(cmd_exit, [this] { exit(); });
        accept_ = form_->add_button(cmd_accept, [this] { accept(); });
        reject_ = form_->add_button(cmd_reject, [this] { reject(); });
        back_ = form_->add_button(cmd_back, [this] { back(); });
        accept_->escape_to(back_);
        reject_->escape_to(back_);
        new_->escape_to(exit_);
        edit_->escape_to(exit_);
        form_->chain().on_key(back_, Qt::Key_Escape, {});
        form_->chain().on_key(exit_, Qt::Key_Escape, {});
    }

    void add_hot_keys() {
        form_->add_hot_key(Qt::Key_F3, "List", [this] { show_list(false); });
        extra_ = form_->add_hot_key(Qt::CTRL | Qt::Key_X, "Extra", [this] { form_->ask_details(); });
        delete_ = form_->add_hot_key(Qt::CTRL | Qt::Key_T, "Delete", [this] { frmdeleteac(); });
        hide_ = form_->add_hot_key(Qt::CTRL | Qt::Key_H, "Hide", [this] { ask_hidden(); });
        contact_ = form_->add_hot_key(Qt::Key_F6, "Contact Details", [this] {
            session().open_window("frmaddpartydetails", form_->ledcode());
        });
        // The tile names F6, but only a click on it opens the contact details.
        form_->bind(Qt::Key_F6, {});
        extra_->set_key_label("Ctrl+X");
        delete_->set_key_label("Ctrl+T");
        hide_->set_key_label("Ctrl+H");
        // Lets the key work during creation too, when the "Hide" tile is not shown.
        form_->bind(
            Qt::CTRL | Qt::Key_H, [this] { ask_hidden(); }, [this] { return mode_ == Mode::Creating; });
        // Has no tile, and works only while editing, when the form holds the code of a stored
        // account.
        form_->bind(
            Qt::CTRL | Qt::Key_O, [this] { change_order_status(session(), form_->ledcode()); },
            [this] { return mode_ == Mode::Editing; });
    }

    // Expects the caller's name in capitals. A code takes precedence and opens that account.
    // Without one, "SALE" starts a new customer, "ONLYPURCHASE" a new supplier with `only_entry_`
    // set, and "ONLYSALE" a customer without it, as "SALE" anywhere in the name wins. No caller
    // leaves the window idle.
    void serve(const QString& caller, int ledcode) {
        if (caller.isEmpty())
            return;
        mpara_ = true;
        if (ledcode != 0)
            return load(ledcode);
        const bool for_sale = caller.contains("SALE");
        only_entry_ = !for_sale && caller.startsWith("ONLY");
        // `create` clears the form, so the group is fixed after it.
        create();
        form_->fix_group(for_sale ? db::group::customers : db::group::suppliers);
    }

    // Besides the widgets, this blanks the serial number and the message, so whoever wants to show
    // either does it after the call.
    void set_mode(Mode mode) {
        mode_ = mode;
        const bool idle = mode == Mode::Idle;
        form_->band().set_title(mode_titles[static_cast<int>(mode)]);
        for (ui::Button* button : {new_, edit_, exit_})
            button->setVisible(idle);
        for (ui::Button* button : {accept_, reject_, back_})
            button->setVisible(!idle);
        form_->status().show_serial(std::nullopt);
        form_->status().show_message({});
        form_->set_open(!idle);
        show_tiles();
        if (idle)
            new_->setFocus();
    }

    // Depends on the mode, the kind of account and its hidden flag, and so runs again when any of
    // them changes. The "Hide" tile names what a press would do: a hidden account shows "Show".
    void show_tiles() {
        const bool party = mode_ != Mode::Idle && form_->kind().is_party();
        extra_->setVisible(party);
        contact_->setVisible(party);
        delete_->setVisible(mode_ == Mode::Editing);
        hide_->setVisible(mode_ == Mode::Editing);
        hide_->set_description(form_->entry().hidden == 'Y' ? "Show" : "Hide");
    }

    // The form is cleared first, because `set_mode` reads its kind and hidden flag for the tiles.
    // The serial number follows, because `set_mode` blanks it.
    void create() {
        form_->clear();
        set_mode(Mode::Creating);
        form_->status().show_serial(trapped([this] { return account_count(session().db()); }));
    }

    // If loading throws, the form and the mode stay as they were.
    void load(int ledcode) {
        form_->show_entry(load_account(session(), ledcode));
        set_mode(Mode::Editing);
    }

    // The old mode is noted before `set_mode` overwrites it. The focus, which idle mode puts on
    // "New", then moves to "Edit" if an account was being edited.
    void abandon() {
        const bool was_editing = mode_ == Mode::Editing;
        form_->clear();
        set_mode(Mode::Idle);
        if (was_editing)
            edit_->setFocus();
    }

    void back() { mpara_ ? exit() : abandon(); }

    // Stays in the same mode: an edited account is loaded again as stored, a new one starts over
    // blank.
    void reject() { mode_ == Mode::Editing ? load(form_->ledcode()) : create(); }

    // "No" keeps the entry and "Yes" drops it. Escape, which answers `cancel`, drops it too and
    // then asks whether to leave the window, which happens unless the answer is "No". With a
    // caller `back` has already exited, so the second question is left out.
    void ask_to_reject() {
        const auto ask = [this](const char* caption) {
            return session().prompter().show({.text = caption,
                                              .icon = Icon::question,
                                              .title = caption,
                                              .buttons = Buttons::yes_no,
                                              .attention = true,
                                              .escape_answer = Answer::cancel});
        };
        const Answer answer = ask("Reject");
        if (answer == Answer::no)
            return;
        back();
        if (answer == Answer::cancel && !mpara_ && ask("Exit") != Answer::no)
            exit();
    }

    // The mode is noted before the save, since the steps after it change the mode. The message
    // comes last because both `create` and `return_to_list` blank it. A creation leads to the next
    // blank entry, an edit back to the list.
    void accept() {
        if (!form_->passes_checks())
            return;
        const bool created = mode_ == Mode::Creating;
        save_account(session(), form_->entry(), only_entry_);
        if (mpara_)
            return exit();
        created ? create() : return_to_list();
        form_->status().show_message(created ? "Created" : "Updated");
    }

    // The tiles are refreshed because the caption of "Hide" follows the flag just asked for.
    void ask_hidden() {
        form_->ask_hidden();
        show_tiles();
    }

    // The name is taken at the start, for the question and for either message. If the account
    // can't be deleted, the window stays on it.
    void frmdeleteac() {
        const QString account = form_->entry().ledname;
        Prompter& prompter = session().prompter();
        if (!prompter.frmmsgbox3({"Delete Account Head", account}))
            return;
        if (!delete_account(session(), form_->ledcode()))
            return prompter.frmmsgbox({"A/C Head", account, "Can't Be Deleted"});
        prompter.frmmsgbox({"A/C Head", account, "Has Been Deleted"}, Icon::information);
        mpara_ ? exit() : return_to_list();
    }

    void return_to_list() {
        abandon();
        show_list(true);
    }

    // "Edit" passes true and F3 false. The flag goes to the list and to the window's registry row,
    // which `close_list` resets; a picked account is loaded for editing in both cases, unless a
    // caller is served.
    void show_list(bool for_editing) {
        list_->fill(for_editing);
        form_->status().show_message({});
        registry_row()->set_editing(for_editing);
        open_over(list_);
    }

    void close_list() {
        form_->status().show_message({});
        registry_row()->set_editing(false);
        list_->dismiss();
    }

    /// Ends the entry under the list, unless that is the one task of a window that serves a caller.
    void leave_list() {
        close_list();
        if (mode_ != Mode::Idle && !mpara_)
            abandon();
    }

    /// A window that serves a caller stays with the account that it was opened for.
    void select(int ledcode) {
        close_list();
        if (!mpara_)
            load(ledcode);
    }

    // The forms are made by these initializers, before the constructor body adds buttons and keys
    // to them.
    AccountForm* form_ = adopt(new AccountForm(session()));
    AccountListForm* list_ = adopt(new AccountListForm(session()));
    // These have no value until `add_buttons` and `add_hot_keys` fill them, so nothing may use
    // them earlier.
    ui::Button *new_, *edit_, *exit_, *accept_, *reject_, *back_;
    ui::HotKey *extra_, *delete_, *hide_, *contact_;
    Mode mode_ = Mode::Idle;
    bool mpara_ = false;      ///< opened by another window for one account
    bool only_entry_ = false; ///< that window adds a supplier in passing
};

} // namespace

void frmachead(const dispatch::Opening& opening) { ui::open<FrmAcHead>(opening); }

} // namespace masters
