/*
 * Shows the addresses in a modal list with a search box over it and returns a copy of the row
 * chosen. The search box, a row's activation and Ok share one accepting action.
 */
#include "framework/output/mail_list.h"

#include "framework/form.h"
#include "framework/grid.h"
#include "framework/search_box.h"
#include "session/session.h"

namespace ui {

using lookups::Addressee;

std::optional<Addressee> frmmaillist(Session& session, QWidget* over) {
    Dialog dialog(session, {.name = "frmmaillist", .title = "Mail Addresses"}, over);
    auto* list = new Grid<Addressee>("grdAddresses", {{"Name", &Addressee::name, Chars{34}},
                                                      {"Address", &Addressee::email1, Chars{28}},
                                                      {"Second Address", &Addressee::email2, Chars{28}}});
    auto* search = dialog.add(new FieldRows)->add("Name :", new SearchBox("txtSearch", list, 0));
    dialog.add(list, 1);
    list->set_rows(lookups::addressees(session.db()));

    const Action take = [&] { dialog.accept(); };
    search->on_accept(take);
    list->on_activate([&](const Addressee&) { take(); });
    dialog.add_button(cmdok, take);
    dialog.add_button(cmdback, [&] { dialog.dismiss(); });
    // Ok can be pressed with no current row, for instance in an empty list, so acceptance alone is
    // not enough.
    if (!dialog.exec() || !list->current())
        return std::nullopt;
    // Copied out, because the grid goes when the local dialog does.
    return *list->current();
}

} // namespace ui
