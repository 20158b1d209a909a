/*
 * Puts the godown master on the screen: a small master with a name, a short code and two Yes / No
 * fields. The constructor declares the fields in the order they appear and then starts the base
 * class, which calls the overrides to clear, load, save and remove a record. Reading and writing
 * go through the functions of `godowns.h`, and the flags travel between record and screen as "Y"
 * and "N".
 */
#include "masters/common/ui/small_master.h"
#include "masters/godowns/godowns.h"
#include "masters/godowns/ui/screens.h"

namespace masters {
namespace {

class GodownWindow : public SmallMaster {
public:
    explicit GodownWindow(const dispatch::Opening& opening)
        : SmallMaster(opening, godown_master,
                      {.noun = "Godown",
                       .count_word = " Godowns",
                       .input_name = "Input Godown Name ! ",
                       .name_is_empty = "Godown Name is Empty...",
                       .detail_chars = 6,
                       .detail_first = true,
                       .edit_mark = " EDIT-",
                       .entry_title = "GODOWN ENTRY / EDITING"}) {
        // The other three fields are made by their member initialisers, which run before this
        // body, so they exist when they are added below.
        name_ = add_name("Godown  Name :", 30);
        add_field("Godown Code :", user_code_);
        add_field("Allow Sale ? :", alow_sale_);
        add_field("Is Godown ? :", is_godown_);
        for (ui::ChoiceField* choice : {alow_sale_, is_godown_}) {
            choice->addItem("Yes ", "Y");
            choice->addItem("No ", "N");
            chain().on_key(choice, Qt::Key_Backspace, [this] { chain().move({ui::Leave::Esc}); });
        }
        for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Home, Qt::Key_End, Qt::Key_PageUp,
                                  Qt::Key_PageDown, Qt::Key_Left, Qt::Key_Right})
            chain().on_key(user_code_, key, {});
        // This comes last because it ends the declaration; fields and keys have to be in place by
        // then.
        start();
    }

private:
    void show_godown(const GodownRecord& godown) {
        name_->set_value(godown.godown_nm);
        user_code_->set_value(godown.user_code);
        alow_sale_->set_value(godown.alow_sale ? "Y" : "N");
        is_godown_->set_value(godown.is_godown ? "Y" : "N");
    }

    // A default `GodownRecord` has no name or code and both flags true, so a new godown starts
    // with Yes in both choices.
    void clear_all() override { show_godown({}); }

    void load(int code) override { show_godown(read_godown(db(), code)); }

    void save(int code) override {
        // With one godown there is nowhere else for the stock to be; the question comes before the
        // transaction, so that no answer is awaited while its rows are held.
        const int others = count_godowns(db()) - (code == 0 ? 0 : 1);
        // Editing the only godown gives 1 - 1 = 0, and typing the very first gives 0 - 0 = 0: both
        // move the lines unasked. Adding a second gives 1 - 0 = 1 and asks. Answering no still
        // saves the godown and only leaves the lines where they are.
        const bool move = others == 0 || prompter().confirm("Move all Existing Stock to This Godown");
        save_godown(db(), transfer(),
                    {code, name_->value(), user_code_->value(), alow_sale_->value() == "Y",
                     is_godown_->value() == "Y"},
                    move);
    }

    // Replaces the base class's plain deletion, because lines that still carry the godown have to
    // be reset along with it.
    void remove(int code) override { delete_godown(db(), code); }

    ui::TextField* name_;
    ui::TextField* user_code_ = new ui::TextField("txtUser_code", 4, ui::Typing::Upper);
    ui::ChoiceField* alow_sale_ = new ui::ChoiceField("cboAlowSale");
    ui::ChoiceField* is_godown_ = new ui::ChoiceField("CboIsGodown");
};

} // namespace

void open_godown_master(const dispatch::Opening& opening) { ui::open<GodownWindow>(opening); }

void add_godown_screens(dispatch::Screens& screens) { screens.add("FRMGODOWN_ENT", open_godown_master); }

} // namespace masters
