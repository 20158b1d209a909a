/*
 * Builds the workbook of the list or of the summary and hands it to the framework's export under
 * password protection; the flag given to workbook_stem is true for the summary and false for the
 * list.
 */
#include "dues/dueslist/ui/dues_export.h"

#include "dues/dueslist/workbooks.h"
#include "framework/output/delivery.h"

namespace dues {

void export_dues(Session& session, const ExportTitles& titles, const Dues& dues, QDate year_start) {
    ui::export_workbook(session, dues_workbook(titles, dues, year_start), workbook_stem(titles, false),
                        ui::Protection::Password);
}

void export_dues_summary(Session& session, const ExportTitles& titles,
                         const std::vector<PartyDues>& summary) {
    ui::export_workbook(session, summary_workbook(titles, summary), workbook_stem(titles, true),
                        ui::Protection::Password);
}

} // namespace dues
