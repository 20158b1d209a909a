/*
 * Runs the window in which a company is entered, changed and deleted. The constructor creates the
 * fields, fills the second-group list and attaches the checks, and calls start() only when all
 * that stands. Nothing here calls the overrides for clearing, loading, saving and deleting; they
 * are there for SmallMaster, which keeps the code being edited. A record travels from read_company
 * into the fields through load, and back from the fields into save_company through save. After a
 * delete, the codes of the items concerned go out through announce_items.
 */
#include "masters/items/ui/companies/company_window.h"

#include "lookups/master_lists.h"
#include "masters/common/ui/small_master.h"
#include "masters/items/companies/companies.h"
#include "masters/items/item_save.h"
#include "session/session.h"
#include "session/year.h"

namespace masters {
namespace {

class CompanyWindow : public SmallMaster {
public:
    explicit CompanyWindow(const dispatch::Opening& opening)
        : SmallMaster(opening, company_master,
                      {.noun = "Company",
                       .count_word = word_for_company(opening.session.context()),
                       .input_name = "Input Name",
                       .name_is_empty = "Name is Empty...",
                       .detail_chars = 10}) {
        // Until add_fields runs, name_ and under_ are null. The other fields already exist, since
        // their member initialisers run after the base constructor and before this body.
        add_fields();
        read_second_groups();
        add_checks();
        start();
    }

private:
    void add_fields() {
        name_ = add_name("Company Name :", 30);
        under_ = add_parent("Under Company :", 30);
        add_field("2nd Group :", second_group_);
        add_field("Print Code :", print_code_);
        add_field("Margin % :", margin_);
        add_field("Tax In Rate :", tax_in_rate_);
        add_field("Tax On Free :", tax_on_free_);
        add_field("Last Rate :", last_rate_);
        add_field("Commission", commission_);

        const YearSettings& settings = session().context();
        // Hiding a field only takes it out of sight: load still fills it and save still reads it.
        // For the second group, save also passes on whether the field is shown.
        second_group_->setVisible(companies_have_second_group(settings));
        tax_in_rate_->setVisible(settings.ask.tax_in_rt == 'Y');
        tax_on_free_->setVisible(settings.ac.tax_o_free == 'Y');

        connect(&under_->list(), &ui::GridView::clicked, this, [this] { focus_save(); });
        connect(&second_group_->list(), &ui::GridView::clicked, this, [this] { second_group_->setFocus(); });
        // Keeps the last parent that the text led to. When the text no longer matches a row the
        // old code stays, and warn_of_own_parent needs it then.
        connect(under_, &QLineEdit::textChanged, this, [this] {
            if (under_->row())
                last_parent_shown_ = under_->code();
        });
    }

    // Reads the highlighted row and not the typed text; a list without a current row gives 0.
    int second_group_code() const {
        const ui::PickRow* group = second_group_->list().current();
        return group ? group->code : 0;
    }

    void read_second_groups() { second_group_->set_rows(lookups::create_2ndgroup(db())); }

    void add_checks() {
        // Only a forward move is tested, so the user can still go back from a blank or duplicate
        // code.
        chain().check(print_code_,
                      [this](ui::Leave leave) { return !leave.forward() || accepts_print_code(); });
        // The question comes on leaving in either direction while the box is ticked; unless the
        // user agrees, the tick is taken off again.
        chain().on_leave(tax_in_rate_, [this](ui::Leave) {
            if (tax_in_rate_->isChecked() && !is_sure("Are you sure about Tax Inclusive in Sale Rate"))
                tax_in_rate_->setChecked(false);
        });
        chain().on_key(last_rate_, Qt::Key_Backspace, [this] { chain().move({ui::Leave::Esc}); });
        // Going backward keeps a Yes without asking. Otherwise a Yes that is not confirmed falls
        // back to No.
        chain().on_leave(last_rate_, [this](ui::Leave leave) {
            if (has_last_rate() && !leave.backward() && !is_sure("Are You Sure Last Rate For This Company?"))
                last_rate_->set_value(false);
        });
    }

    bool is_sure(const QString& question) { return prompter().confirm(question, "Attention", Answer::no); }

    bool has_last_rate() const { return last_rate_->currentData().toBool(); }

    // A blank code is refused outright, while a duplicate is only questioned. The question appears
    // only when print_code_is_taken says so, because || stops at the first true operand.
    bool accepts_print_code() {
        if (print_code_->value().isEmpty()) {
            prompter().message(" Can't Be Blank ", Icon::none, "Warning");
            return false;
        }
        return !print_code_is_taken(db(), print_code_->value(), edited()) ||
               prompter().frmmsgbox3({" Duplicate Code ! ", "Keep it ?"});
    }

    /// The second group and the two tax ticks carry over to the next company.
    void clear_all() override {
        for (ui::TextField* field : {name_, print_code_, commission_})
            field->clear();
        // last_parent_shown_ is not reset here; load sets it for the next company, and save does
        // not look at it for code 0.
        under_->restart();
        margin_->set_value({});
        last_rate_->set_value(false);
    }

    void load(int code) override {
        const CompanyRecord company = read_company(db(), code);
        // The list is read again before the code is set, so that a group added since the window
        // opened can be found.
        read_second_groups();
        show_parent(company.under);
        // Set after show_parent, whose change of text can itself write this field; the value from
        // the record has the last word.
        last_parent_shown_ = company.under;
        // Moves to the first line before looking for the code. If the list no longer has that
        // group, the previous company's group would otherwise stay highlighted and be saved with
        // this one.
        second_group_->list().set_current_line(0);
        second_group_->set_code(company.under2);
        name_->set_value(company.item_name);
        // The print code of a company is kept in packsize.
        print_code_->set_value(company.packsize);
        margin_->set_value(company.margin_per);
        tax_in_rate_->setChecked(company.tax_in_rt);
        tax_on_free_->setChecked(company.tax_o_free);
        last_rate_->set_value(company.last_rate);
        commission_->set_value(company.com_per);
    }

    // Only warns; the save goes on afterwards. Company 12 with 12 chosen as its parent gets both
    // notices. If the parent text has since stopped matching a row, but 12 was the last parent
    // shown, the second notice still appears.
    void warn_of_own_parent(int code) {
        const auto warn = [this](const QString& text) {
            prompter().show({.text = text, .icon = Icon::information, .timeout = long_notice});
        };
        if (under_->code() == code)
            warn("Grouping Error ! ");
        if (under_->code() == code || (!under_->row() && last_parent_shown_ == code))
            warn("Saving With Duplicate Code");
    }

    void save(int code) override {
        // Code 0 must skip the warning: with no parent row and last_parent_shown_ still at its
        // initial 0, the comparison would match.
        if (code != 0)
            warn_of_own_parent(code);
        // The highlighted second group counts even in an emptied field: its list has a blank entry for none.
        save_company(db(), transfer(),
                     {.item_code = code,
                      .item_name = name_->value(),
                      .under = under_->code(),
                      .under2 = second_group_code(),
                      .packsize = print_code_->value(),
                      .margin_per = margin_->value(),
                      .last_rate = has_last_rate(),
                      .tax_in_rt = tax_in_rate_->isChecked(),
                      .tax_o_free = tax_on_free_->isChecked(),
                      .com_per = commission_->value()},
                     !second_group_->isHidden());
    }

    // With rows beneath the company, this question replaces the usual one of the base class and is
    // not asked in addition to it.
    bool confirms_delete() override {
        if (has_rows_beneath(db(), edited()))
            return prompter().frmmsgbox3({"Products Found ! ", "Delete Any Way ?"});
        return SmallMaster::confirms_delete();
    }

    void remove(int code) override {
        const std::vector<int> items = delete_company(db(), code);
        // The company is gone by now, whatever becomes of the news.
        guarded(session(), [&] { announce_items(session(), items, true); });
    }

    ui::TextField* name_ = nullptr;
    ui::Picker* under_ = nullptr;
    // new_picker can be called here because the base class is complete before the members are
    // initialised.
    ui::Picker* second_group_ = new_picker("txtGrp2", 15);
    ui::TextField* print_code_ = new ui::TextField("txtPrnCode", 8, ui::Typing::Upper);
    ui::NumberField* margin_ =
        new ui::NumberField("txtMargin", {.digits = 5, .negative = true, .blank_when_zero = true});
    ui::CheckField* tax_in_rate_ = new ui::CheckField("chkTaxInRate", {});
    ui::CheckField* tax_on_free_ = new ui::CheckField("chkTaxOFree", {});
    // The bool beside each word is the data that has_last_rate reads back, so the words can change
    // without touching the logic.
    ui::ChoiceField* last_rate_ = new ui::ChoiceField("cboLastRate", {{"No ", false}, {"Yes", true}});
    ui::TextField* commission_ = new ui::TextField("txtCommission", 8);
    int last_parent_shown_ = 0;
};

} // namespace

void open_company_master(const dispatch::Opening& opening) { ui::open<CompanyWindow>(opening); }

} // namespace masters
