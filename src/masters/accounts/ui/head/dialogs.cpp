/*
 * Holds three small modal dialogs of the account head: further details, the hidden flag and the
 * WhatsApp number. The first two only hand values back and leave saving to the caller; the third
 * is opened as a screen of its own and stores the number itself.
 */
#include "masters/accounts/ui/head/dialogs.h"

#include "db/groups.h"
#include "framework/bound_fields.h"
#include "framework/form.h"
#include "masters/accounts/head/save.h"
#include "masters/common/statement_trap.h"
#include "session/session.h"

namespace masters {

// The fields are tied to members of the entry: `show` fills them, and `read` gives a copy of the
// entry with what was typed. It is read however the dialog was closed, so there is no way to
// cancel the changes here.
AccountEntry frmdetail(Session& session, const AccountEntry& entry) {
    using Entry = AccountEntry;
    const QString title =
        entry.ledname.isEmpty() ? " Extra Information" : " Extra Information of " + entry.ledname;
    ui::Dialog dialog(session, {"FrmDetail", title, ui::Look::AccountHead});
    ui::BoundFields<Entry> bound;
    auto* rows = dialog.add(new ui::FieldRows);
    rows->add("Contact #1", bound.text("TXTCONTACT1", &Entry::contact1, 35));
    rows->beside("Phone", bound.text("TXTCONPH1", &Entry::con1_ph, 25));
    rows->add("Contact #2", bound.text("TXTCONTACT2", &Entry::contact2, 35));
    rows->beside("Phone", bound.text("TXTCONPH2", &Entry::con2_ph, 25));
    rows->add("S/o, W/o", bound.text("TXTSO_WO", &Entry::so_wo, 35));
    rows->add("Tmp.Add#1", bound.text("TxtTmpAdd1", &Entry::tmp_add1, 35));
    rows->add("Tmp.Add#2", bound.text("TxtTmpAdd2", &Entry::tmp_add2, 35));
    rows->add("Tmp.Add#3", bound.text("TxtTmpAdd3", &Entry::tmp_add3, 35));
    // The invoice prefix is offered for the suppliers' group alone; for other groups it has no
    // field here.
    if (entry.group_code == db::group::suppliers)
        rows->add("Invoice Prefix", bound.text("TxtInvPrefix", &Entry::inv_prefix, 10));
    auto* web_id = rows->add("BRAX ID :", bound.text("txtbraxid", &Entry::braxid, 10, ui::Typing::Any));
    // In this last field Return closes the dialog, while Escape makes the move that the chain has
    // for leaving by Escape.
    dialog.chain().on_key(web_id, Qt::Key_Escape, [&] { dialog.chain().move({ui::Leave::Esc}); });
    dialog.chain().on_key(web_id, Qt::Key_Return, [&] { dialog.accept(); });
    dialog.add_button(ui::cmdback, [&] { dialog.accept(); });
    bound.show(entry);
    dialog.exec();
    return bound.read(entry);
}

// Gives the state of the box however the dialog was closed, not just after "Ok".
bool frmhide(Session& session, bool hidden) {
    ui::Dialog dialog(session, {"FrmHide", "Hide/Show", ui::Look::AccountHead});
    auto* box = dialog.add(new ui::CheckField("ChkHide", "Hide This Account Head", hidden));
    dialog.add_button({"CmdOk", "&Ok", "tick"}, [&] { dialog.accept(); });
    dialog.exec();
    return box->isChecked();
}

void frmaddpartydetails(const dispatch::Opening& opening) {
    Session& session = opening.session;
    const int ledcode = opening.argument(0).number();
    // Code 0 means an account not saved yet, which has no row to hold a number.
    if (ledcode == 0)
        return session.prompter().inform("Save the account first");
    const rows::LedDbf party = trapped([&] { return stored_account(session.db(), ledcode); });

    ui::Dialog dialog(session, {"frmaddpartydetails", "Contact Details", ui::Look::AccountHead});
    auto* rows = dialog.add(new ui::FieldRows);
    rows->add("Party", ui::value_label("lblParty", party.ledname));
    auto* number = rows->add("WhatsApp No.", new ui::TextField("txtWhatsapp", 30));
    number->set_value(party.whatsapp);
    // Capturing by reference works because `exec` returns before the locals go out of scope.
    // "Back" closes the dialog without storing.
    dialog.add_button({"cmdSave", "&Save", "save"}, [&] {
        save_whatsapp_number(session.db(), ledcode, number->value());
        dialog.accept();
    });
    dialog.add_button(ui::cmdback, [&] { dialog.dismiss(); });
    dialog.exec();
}

} // namespace masters
