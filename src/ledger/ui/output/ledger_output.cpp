/*
 * Carries the content of one ledger window out to paper, mail, workbooks and WhatsApp. Printing,
 * mailing and the attachment go through deliver(), which opens the PrintCriteria dialog and
 * composes the pages in its callback. Workbooks skip that dialog and are built from the ledger or
 * from the database. The two criteria dialogs are made on first use and reused, so choices that
 * they do not reset carry over to the next output of the same window.
 */
#include "ledger/ui/output/ledger_output.h"

#include "db/groups.h"
#include "framework/output/delivery.h"
#include "ledger/output/print_run.h"
#include "ledger/output/workbooks.h"
#include "ledger/ui/output/list_criteria.h"
#include "ledger/ui/output/print_criteria.h"
#include "messaging/whatsapp.h"
#include "messaging/whatsapp_queue.h"
#include "platform/files.h"
#include "session/session.h"

#include <QScopeGuard>

namespace ledger {
namespace {

using namespace std::chrono_literals;
using ui::ExportFormat;
using ui::Purpose;

/// Asks for the options of the ledger on the screen, and delivers it. Gives the file made, if any.
std::optional<QString> deliver(PrintCriteria& criteria, Purpose purpose, const Shown& shown) {
    const Session& session = criteria.session();
    const PrintedAccount account = printed_account(session.db(), shown);
    const PrintCriteria::Showing showing{.purpose = purpose,
                                         .year = shown.ledger.year,
                                         .range = shown_range(shown),
                                         .account = account,
                                         .is_summary = shown.shows_months()};
    return criteria.ask(showing, [&](platform::Printout& out) {
        // Read inside the callback because ask() first resets the fields and the user then changes
        // them. Read before ask(), the options would be those of the showing before.
        const PrintOptions options = criteria.options();
        // The summary takes the account as it was looked up, since the title boxes are hidden for
        // it. The ledger or letter takes the titles that the user left, through titled().
        if (shown.shows_months())
            LedgerPrint(out, session.context(), options).prn_summary(shown.ledger, shown.disp_type, account);
        else
            PrintRun(out, session.context(), options).print(shown.ledger, criteria.titled(account));
        return true;
    });
}

} // namespace

LedgerOutput::LedgerOutput(Session& session, QWidget* window) : session_(session), window_(window) {}

// Defaulted here, where both criteria classes are complete. The header only declares them, and a
// unique_ptr cannot delete an incomplete type.
LedgerOutput::~LedgerOutput() = default;

void LedgerOutput::print(const Shown& shown) { deliver(print_criteria(), Purpose::Print, shown); }

void LedgerOutput::mail(const Shown& shown) { deliver(print_criteria(), Purpose::Mail, shown); }

void LedgerOutput::export_ledger(const Shown& shown) {
    // Excel leads straight to the workbook. Another format goes through the print dialog if
    // purpose_of() has a purpose for it; otherwise nothing happens.
    const ExportFormat format = ui::frmexport(session_, window_);
    if (format == ExportFormat::Excel) {
        const QString name = printed_account(session_.db(), shown).ledname;
        ui::export_workbook(
            session_, ledger_workbook(session_.context(), shown.ledger, name, shown.request.options.is_brs),
            "ACBOOK");
    } else if (const auto purpose = ui::purpose_of(format)) {
        deliver(print_criteria(), *purpose, shown);
    }
}

void LedgerOutput::whatsapp(const Shown& shown) {
    platform::make_folder(messaging::whatsapp_folder(session_.settings()));
    const ListedAccount* single = shown.request.single();
    if (!single)
        return;
    const AccountDetails account = details_of(session_.db(), single->ledcode);
    // Trimmed first, so that a number of nothing but spaces counts as missing.
    const QString number = account.whatsapp.trimmed();
    if (number.isEmpty()) {
        session_.prompter().show(
            {.text = "Whatsapp number not found", .icon = Icon::stop, .title = "Whatsapp", .timeout = 1s});
        // After the message, the account's details are opened so that the number can be entered.
        // An account without a group, or in the cash group, gets the message alone.
        if (!account.org_group.isEmpty() && account.org_group != db::group::cash)
            session_.open_window("frmaddpartydetails", account.ledcode);
    } else if (const auto file = deliver(print_criteria(), Purpose::Attachment, shown)) {
        // Reached only when deliver() gave a file. If the user goes back from the dialog, there is
        // nothing to queue.
        messaging::send_whatsapp(session_, {"AC LEDGER", account.ledcode, number, *file});
    }
}

void LedgerOutput::print_ledgers(const Request& asked) {
    // A copy, so that the years before can be filled in without changing the caller's request.
    Request request = asked;
    if (request.options.is_brs)
        request.options.years_before = books_of_the_years_before(session_, asked);
    const std::vector<int> codes = codes_of(session_, request);
    const Year year = year_of(session_, request);
    const auto warn = [&](const Ledger& ledger) { show_warnings(session_, year, ledger); };
    PrintCriteria& criteria = print_criteria();
    // No account is given, so the title boxes come up empty and disabled. Two or more codes bring
    // up the tick that restarts the page numbers; a single code hides it.
    criteria.ask({.year = year.settings.period(), .has_several = codes.size() > 1},
                 [&](platform::Printout& out) {
                     // Clears the notice on both returns below, and also if the run throws.
                     const auto waiting = qScopeGuard([this] { session_.prompter().clear_notice(); });
                     PrintRun run(out, session_.context(), criteria.options());
                     if (run.print_each(year, request, codes, session_.progress(), warn) > 0)
                         return true;
                     // No ledger was printed, so the user is told, and false reports that there is
                     // nothing to deliver.
                     session_.prompter().stop("Nothing Printed");
                     return false;
                 });
}

void LedgerOutput::print_list(const std::vector<ListedAccount>& listed) {
    list_criteria().ask(Purpose::Print, listed);
}

// The group picked here goes into the workbook. For the other formats ListCriteria opens with a
// group box of its own.
void LedgerOutput::export_list(const std::vector<ListedAccount>& listed, ListOf whole) {
    ui::Dialog dialog(session_, {"FrmExcelCriteria", "Export", ui::Look::StockStatement}, window_);
    const auto* group = dialog.add(new ui::FieldRows)
                            ->add("Group :", new ui::ChoiceField("Combo1", group_choices(session_.db())));
    // The captures by reference hold because exec() below returns only after the dialog is closed,
    // while the locals still exist.
    dialog.add_button(ui::cmdok, [&] {
        const ExportFormat format = ui::frmexport(session_, &dialog);
        if (format == ExportFormat::Excel) {
            const auto accounts = details_of(session_.db(), account_list(session_.db(), whole));
            ui::export_workbook(session_, list_workbook(session_.context(), accounts, group->value()),
                                "ACLIST");
            dialog.accept();
        } else if (const auto purpose = ui::purpose_of(format)) {
            list_criteria().ask(*purpose, listed);
        }
    });
    dialog.add_button(ui::cmdback, [&] { dialog.dismiss(); });
    dialog.exec();
}

PrintCriteria& LedgerOutput::print_criteria() {
    // Built once and then kept: ticks that reset() leaves alone, such as the one for products,
    // survive until the next print.
    if (!print_criteria_)
        print_criteria_ = std::make_unique<PrintCriteria>(session_, window_);
    return *print_criteria_;
}

ListCriteria& LedgerOutput::list_criteria() {
    if (!list_criteria_)
        list_criteria_ = std::make_unique<ListCriteria>(session_, window_);
    return *list_criteria_;
}

} // namespace ledger
