/*
 * Puts the stock rebuild and the balance correction behind an administrator check and a question.
 * Each opener asks first and returns without starting its work when the answer is no. The balance
 * correction hands back party names, which are listed in a dialog before the closing notice.
 */
#include "stock/ui/corrections.h"

#include "dispatch/screens.h"
#include "framework/form.h"
#include "framework/grid.h"
#include "session/session.h"
#include "session/year.h"
#include "stock/rebuild/balance_rebuild.h"
#include "stock/rebuild/stock_rebuild.h"

namespace stock {
namespace {

// The && stops before the prompt for anyone who is not an administrator, so such a user sees no
// question and the opener simply returns.
bool is_wanted(Session& session, const QString& question) {
    return session.user().is_admin && session.prompter().confirm(question, "Attention", Answer::no);
}

void show_parties(Session& session, const QStringList& parties) {
    const QString title = "Check balance of these parties";
    session.prompter().notice(title);
    ui::Dialog dialog(session, {"frmPartyBal", title});
    auto* list = dialog.add(new ui::Grid<QString>("grdPartyBal", {{"", std::identity(), ui::Chars{50}}}));
    // At 96 dots to the inch, 11 points are 11 * 96 / 72 = 14.67 pixels, rounded to 15.
    constexpr int eleven_points = 15;
    QFont font("Courier New");
    font.setPixelSize(eleven_points);
    list->setFont(font);
    list->look_like_list();
    list->set_rows({parties.begin(), parties.end()});
    dialog.add_button(ui::cmdback, [&] { dialog.dismiss(); });
    dialog.exec();
}

} // namespace

void open_cor_stk(const dispatch::Opening& opening) {
    if (is_wanted(opening.session, "Are You Sure To Correct Stock"))
        cor_stk(opening.session, {.lregen = true});
}

void open_cor_bal(const dispatch::Opening& opening) {
    Session& session = opening.session;
    if (!is_wanted(session, "Are You Sure To Correct Balances"))
        return;
    if (const QStringList parties = cor_bal(session.year(), session.progress()); !parties.isEmpty())
        show_parties(session, parties);
    session.prompter().notice("Done ! ");
}

} // namespace stock
