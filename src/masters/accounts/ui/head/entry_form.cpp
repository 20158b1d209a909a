#include "masters/accounts/ui/head/entry_form.h"

#include "db/groups.h"
#include "framework/choices.h"
#include "lookups/refresh.h"
#include "masters/accounts/head/account_list.h"
#include "masters/accounts/head/checks.h"
#include "masters/accounts/ui/head/dialogs.h"
#include "masters/common/statement_trap.h"
#include "session/codes.h"
#include "session/session.h"
#include "session/year.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>

namespace masters {
namespace {

using ui::Leave;

/// Ctrl+V and the right button's menu put the clipboard in place of the whole text.
void offer_clipboard(ui::FieldChain& chain, ui::TextField* field) {
    const auto paste = [field] {
        if (QApplication::clipboard()->text().isEmpty())
            return;
        field->selectAll();
        field->insert(QApplication::clipboard()->text().trimmed());
    };
    chain.on_key(field, Qt::CTRL | Qt::Key_V, paste);
    field->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(field, &QWidget::customContextMenuRequested, field, [field, paste](QPoint place) {
        auto* menu = new QMenu(field);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->addAction("&Paste", paste)->setEnabled(!QApplication::clipboard()->text().isEmpty());
        menu->addAction("&Copy", [field] { QApplication::clipboard()->setText(field->value()); });
        menu->popup(field->mapToGlobal(place));
    });
}

} // namespace

AccountForm::AccountForm(Session& session)
    : Form(session, {"frmachead", "A/C Head Creation", ui::Look::AccountHead, ui::Extent::Full,
                     ui::Escape::PreviousField}),
      fields_(session.context(), status_) {
    add(fields_.page, 1);
    chain_names();
    chain_opening();
    chain_address();
    chain_contacts();
    chain_tax();

    refresh_lists();
    lookups::follow(session, this, {MasterList::group, MasterList::city, MasterList::party, MasterList::hsn},
                    [this] {
                        refresh_lists();
                        chk_group();
                    });

    AccountEntry first = first_entry(session.context().ask.ask_dl_no == 'Y');
    const auto customers = std::ranges::find(groups_, db::group::customers, &lookups::GroupRow::org_group);
    if (customers != groups_.end())
        first.group_code = customers->group_code;
    show_entry(first);
}

void AccountForm::refresh_lists() {
    trapped([this] {
        fill_groups();
        fill_lists();
    });
}

void AccountForm::fill_groups() {
    groups_ = lookups::create_grp_party(session().db());
    std::vector<ui::PickRow> rows;
    for (const lookups::GroupRow& group : groups_)
        rows.push_back({group.group_code.toInt(), group.group_name, {group.group_code}});
    fields_.group->set_rows(std::move(rows));
}

void AccountForm::fill_lists() {
    db::Connection& db = session().db();
    using lookups::CityRow;
    const auto places = ui::entries_of<ui::PickRow>(lookups::create_city_party(db), &CityRow::city_code,
                                                    &CityRow::city_name, &CityRow::city_type);
    fields_.city->set_rows(places);
    fields_.area->set_rows(places);
    fields_.carrier->set_rows(carriers(db));
    fields_.salesman->set_rows(salesmen_by_name(db, entry_.mr_code));

    const int chosen = fields_.hsn->code();
    fields_.hsn->set_choices(preceded(lookups::hsn_choices(db), {{"", 0}}));
    fields_.hsn->set_value(chosen);

    totals_ = calculate_drcr(db);
    status_->show_totals(totals_);
}

void AccountForm::show_entry(const AccountEntry& entry) {
    entry_ = entry;
    // Another user may have added the account's group, place or salesman since the lists were read.
    if (!entry.is_new())
        refresh_lists();
    fields_.bound.show(entry);
    fields_.address2->setEnabled(true);
    status_->show_totals(totals_);
    choose_group(entry.group_code);
}

void AccountForm::clear() { show_entry(clearall(entry())); }

AccountEntry AccountForm::entry() const {
    AccountEntry entry = fields_.bound.read(entry_);
    entry.group_code = group_code();
    return entry;
}

void AccountForm::set_open(bool open) {
    fields_.set_enabled(open);
    if (open)
        fields_.name->setFocus();
}

void AccountForm::fix_group(const QString& group_code) {
    choose_group(group_code);
    fields_.side->set_value(int{kind_.usual_side()});
    fields_.group->setEnabled(!fields_.group->row());
}

void AccountForm::choose_group(const QString& group_code) {
    ui::Picker& picker = *fields_.group;
    picker.restart();
    if (picker.list().select([&](const ui::PickRow& row) { return row.details.front() == group_code; }))
        picker.set_value(picker.list().current()->name);
    chk_group();
}

QString AccountForm::group_code() const {
    const ui::PickRow* group = fields_.group->row();
    return group ? group->details.front() : QString();
}

void AccountForm::chk_group() {
    kind_ = AccountKind::of(group_code(), groups_);
    fields_.lay_out(kind_);
    kind_changed_();
}

void AccountForm::chain_names() {
    chain().check(fields_.name, [this](Leave leave) {
        if (!leave.forward())
            return true;
        if (!fields_.name->value().isEmpty())
            return passes_clash(*fields_.name);
        session().prompter().frmmsgbox({"Blank Name !"});
        return false;
    });
    chain().on_key(fields_.name, Qt::Key_Up, {});
    chain().allow_paste(fields_.name);
    connect(fields_.name, &QLineEdit::textEdited, this, [this] { status_->show_message({}); });
    chain().check(fields_.alias,
                  [this](Leave leave) { return !leave.forward() || passes_clash(*fields_.alias); });

    chain().check(fields_.group, [this](Leave leave) {
        if (!fields_.group->row() && leave.confirmed())
            return false;
        fields_.group->show_current();
        chk_group();
        if (entry_.is_new())
            fields_.side->set_value(int{kind_.usual_side()});
        return true;
    });
}

bool AccountForm::passes_clash(const ui::TextField& field) {
    const auto clash = trapped([&] { return name_clash(session().year(), field.value(), ledcode()); });
    if (clash)
        session().prompter().frmmsgbox({clash->message}, Icon::information, "Information");
    return !clash || !clash->holds_field;
}

void AccountForm::chain_opening() {
    for (QWidget* amount : {fields_.opening, fields_.closing_stock}) {
        chain().on_leave(amount, [this](Leave) {
            totals_ = trapped([this] { return calculate_drcr(session().db()); });
            status_->show_totals(totals_);
        });
    }
    chain().on_leave(fields_.side, [this](Leave) {
        status_->show_totals(totals_.with(fields_.opening->value(), static_cast<char>(fields_.side->code())));
    });
    // In a drop-down list these keys would turn the balance to the other side.
    chain().on_key(fields_.side, Qt::Key_Down, [this] { chain().move({Leave::Down}); });
    chain().on_key(fields_.side, Qt::Key_Up, [this] { chain().move({Leave::Up}); });
    chain().on_leave(fields_.balancing, [this](Leave leave) {
        if (leave.confirmed())
            ask_bills();
    });
}

void AccountForm::ask_bills() {
    const AccountEntry typed = entry();
    if (typed.balmthd == balancing::bill_by_bill && !typed.opbal.is_zero() &&
        (kind_.is_customer() || kind_.is_supplier()))
        entry_.bills = frmbillwisedetail(session(), typed);
}

void AccountForm::chain_address() {
    chain().on_leave(fields_.address1, [this](Leave) {
        fields_.address2->setEnabled(!fields_.address1->value().isEmpty() ||
                                     !fields_.address2->value().isEmpty());
    });
    chain().on_enter(fields_.area, [this] {
        if (fields_.area->code() == 0)
            fields_.area->set_code(fields_.city->code());
    });
    for (ui::Picker* place : {fields_.city, fields_.area})
        chain().on_key(place, Qt::Key_F9, [this] { session().menu_prog({"CITY_ENT"}); });
}

void AccountForm::chain_contacts() {
    for (ui::TextField* email : {fields_.email1, fields_.email2}) {
        chain().check(email, [this, email](Leave leave) {
            if (!leave.forward() || passes_as_email(email->value()))
                return true;
            session().prompter().message("Invalid ID");
            return false;
        });
    }
    for (ui::TextField* field : {fields_.email1, fields_.email2, fields_.mobile1, fields_.mobile2})
        offer_clipboard(chain(), field);
    // Going back from the food licence leads to the kind of the drug licence, past its number and dates.
    if (session().context().ask.ask_dl_no == 'Y')
        for (const QKeySequence& key :
             {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::Key_Up), QKeySequence(Qt::SHIFT | Qt::Key_Tab)})
            chain().on_key(fields_.food_licence, key, [this] { fields_.licence_type->setFocus(); });
}

void AccountForm::chain_tax() {
    chain().on_leave(fields_.gstin_type, [this](Leave leave) {
        const bool chosen = !leave.backward() || fields_.gstin_type->code() != entry_.gstn_type;
        if (chosen && !fields_.gstin->isEnabled())
            fields_.gstin->clear();
    });
    chain().check(fields_.gstin, [this](Leave) { return passes_gstin(); });
    chain().allow_paste(fields_.gstin);
    chain().on_leave(fields_.tin_vat, [this](Leave) {
        const QString tin = fields_.tin_vat->value();
        if (!tin.isEmpty() && tin.size() < tin_length)
            session().prompter().show(
                {.text = "INVALID TIN(VAT)", .icon = Icon::warning, .timeout = std::chrono::seconds(2)});
        fields_.tax_invoice->setChecked(!tin.isEmpty());
    });
    for (QWidget* field : std::initializer_list<QWidget*>{fields_.holder, fields_.gstin_type,
                                                          fields_.gst_rate, fields_.input_claim, fields_.hsn})
        chain().on_key(field, Qt::Key_Escape, {});
}

bool AccountForm::passes_gstin() {
    const QString gstin = fields_.gstin->value();
    if (const QString fault = trapped([&] { return gstin_fault(session().db(), gstin); }); !fault.isEmpty()) {
        session().prompter().stop(fault);
        return false;
    }
    if (const QString remark = gstin_registrations(gstin); !remark.isEmpty())
        session().prompter().message(remark, Icon::none, QApplication::applicationDisplayName());
    return true;
}

void AccountForm::ask_details() { entry_ = frmdetail(session(), entry()); }

void AccountForm::ask_hidden() { entry_.hidden = frmhide(session(), entry_.hidden == 'Y') ? 'Y' : 'N'; }

bool AccountForm::passes_checks() {
    const auto refuse = [this](const char* text, QWidget* field) {
        session().prompter().message(text, Icon::none, windowTitle());
        field->setFocus();
        return false;
    };
    const AccountEntry typed = entry();
    if (typed.ledname.isEmpty())
        return refuse("Input account head", fields_.name);
    if (typed.group_code.isEmpty())
        return refuse("Select account Group", fields_.group);
    if (bills_agree(typed, kind_))
        return true;
    session().prompter().stop("Can't be saved\nCheck Bill wise detail..");
    return false;
}

} // namespace masters
