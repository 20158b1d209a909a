#include "framework/output/mail_list.h"

#include "db/connection.h"
#include "framework/form.h"
#include "framework/grid.h"
#include "framework/search_box.h"
#include "session/session.h"

namespace ui {

DB_ROW(Addressee, name, email1, email2)

namespace {

/// A contact has no name, and is listed under its address.
std::vector<Addressee> addressees(db::Connection& db) {
    return db.all<Addressee>("SELECT ledname AS name, TRIM(email1) AS email1, TRIM(email2) AS email2 "
                             "FROM led_dbf WHERE email1 <> '' OR email2 <> '' "
                             "UNION ALL SELECT TRIM(email), TRIM(email), '' FROM contacts WHERE email <> '' "
                             "ORDER BY name");
}

} // namespace

std::optional<Addressee> frmmaillist(Session& session, QWidget* over) {
    Dialog dialog(session, {.name = "frmmaillist", .title = "Mail Addresses"}, over);
    auto* list = new Grid<Addressee>("grdAddresses", {{"Name", &Addressee::name, Chars{34}},
                                                      {"Address", &Addressee::email1, Chars{28}},
                                                      {"Second Address", &Addressee::email2, Chars{28}}});
    auto* search = dialog.add(new FieldRows)->add("Name :", new SearchBox("txtSearch", list, 0));
    dialog.add(list, 1);
    list->set_rows(addressees(session.db()));

    const Action take = [&] { dialog.accept(); };
    search->on_accept(take);
    list->on_activate([&](const Addressee&) { take(); });
    dialog.add_button(cmdok, take);
    dialog.add_button(cmdback, [&] { dialog.dismiss(); });
    if (!dialog.exec() || !list->current())
        return std::nullopt;
    return *list->current();
}

} // namespace ui
