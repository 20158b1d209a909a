/*
 * Builds one window for two kinds of groups, account and party, on top of SmallMaster. The kind
 * selects the master table in the constructor and goes along with each save. A party group's
 * window hides the parent picker and changes its heading after start().
 */
#include "masters/accounts/small_masters/groups.h"
#include "masters/accounts/ui/small_masters/windows.h"
#include "masters/common/ui/small_master.h"

namespace masters {
namespace {

class GroupWindow : public SmallMaster {
public:
    GroupWindow(const dispatch::Opening& opening, GroupKind kind)
        : SmallMaster(opening, group_master(kind),
                      {.noun = "Group",
                       .count_word = " Groups",
                       .input_name = "Input Group name",
                       .name_is_empty = "Group name is Empty...",
                       .detail_chars = 25,
                       .edit_mark = " EDIT-"}),
          kind_(kind), name_(add_name("Group Name :", 25)), under_(add_parent("Under Group :", 25)) {
        // Enter needs a chosen row in the parent picker; other ways of leaving pass with none.
        chain().check(under_, [this](ui::Leave leave) {
            if (leave.by != ui::Leave::Enter || under_->row())
                return true;
            refuse(parent_is_blank);
            return false;
        });
        start();
        if (kind == GroupKind::party) {
            // The picker is only hidden, and save still reads its code.
            under_->hide();
            set_heading("Party Group");
        }
    }

private:
    void clear_all() override {
        name_->clear();
        under_->restart();
    }

    void load(int code) override {
        const GroupRecord group = read_group(db(), code);
        show_parent(group.parent_id);
        name_->set_value(group.group_name);
    }

    void save(int code) override { save_group(db(), kind_, {code, name_->value(), under_->code()}); }

    // Members are initialised in this order, so the name field is added to the form before the
    // parent field.
    GroupKind kind_;
    ui::TextField* name_;
    ui::Picker* under_;
};

} // namespace

void open_group_master(const dispatch::Opening& opening) {
    const GroupKind kind = opening.argument(0).flag() ? GroupKind::party : GroupKind::account;
    ui::show_window(std::make_unique<GroupWindow>(opening, kind));
}

} // namespace masters
