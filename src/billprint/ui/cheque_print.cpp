/*
 * Puts a cheque on a canvas by the rows of its format and hands the canvas to the preview. The
 * overload that takes a name reads the rows first, stops when there are none, and otherwise passes
 * them to the overload that composes.
 */
#include "billprint/ui/cheque_print.h"

#include "billprint/documents/cheque_store.h"
#include "core/text.h"
#include "framework/output/preview.h"
#include "session/session.h"
#include "session/settings.h"
#include "session/year.h"

namespace billprint {

bool chq_print(Session& session, const QString& format_name, const Cheque& cheque, QWidget* over) {
    const auto format = cheque_format(session.year().db, format_name);
    if (format.empty()) {
        session.prompter().message("Cheque Format Not Found!", Icon::stop, "Attention");
        return false;
    }
    chq_print(session, format, cheque, over);
    return true;
}

void chq_print(Session& session, const std::vector<rows::Chqformat>& format, const Cheque& cheque,
               QWidget* over) {
    const Year year = session.year();
    const Settings& settings = session.settings();
    platform::Font report;
    // Family and size are replaced separately: a blank name in the settings keeps the default
    // family, and a size of 0 keeps the default points.
    if (!settings.rpt_fnt_nm().trimmed().isEmpty())
        report.family = settings.rpt_fnt_nm().trimmed();
    if (settings.rpt_fnt_sz() > 0)
        report.points = settings.rpt_fnt_sz();
    platform::Canvas canvas(cheque_sheet(leading_number(year.settings.inf.sko_code).to_int()));
    // The payee is trimmed in a copy, since the caller's cheque is const.
    Cheque trimmed = cheque;
    trimmed.payee = cheque.payee.trimmed();
    compose_cheque(canvas, format, trimmed, report);
    ui::preview_pages(session, std::move(canvas), over);
}

} // namespace billprint
