#pragma once

#include "platform/printout.h"

#include <QStringList>

class QWidget;
class Session;

namespace ui {

/// A line of a report layout; a total line is bold.
struct LayoutLine {
    QString text;
    bool is_total = false;
};

/// A report of prepared lines under a heading that every page repeats: the firm's name when asked, the
/// title, its qualifier and up to three further headings, the page number, and the column heading between
/// rules.
struct ReportLayout {
    QString heading;        ///< the title
    QString qualifier = {}; ///< under the title, such as "Summary"
    QStringList more = {};  ///< further heading lines, the empty ones left out
    QString columns;        ///< the column heading
    int width = 0;          ///< of the rules, in letters; 0 for rules across the page
    bool firm_name = true;
    std::vector<LayoutLine> lines = {};
};

/// Lays the report out on drawn pages, in a fixed-pitch face small enough for its widest line, `left_margin`
/// page units from the left edge of the sheet.
platform::Printout layout_report(const ReportLayout& report, const platform::Firm& firm,
                                 int left_margin = platform::PrintSetup{}.left_margin);

/// Shows the report's pages in a preview, from which they are printed through the printer dialog. The pages
/// keep the company's left margin of drawn reports, as the output dialog offers it.
void show_report_layout(Session& session, const ReportLayout& report, QWidget* over);

} // namespace ui
