/*
 * Lays prepared report lines out on drawn pages and shows them in a preview. The widest text sets
 * the type size and the orientation, then print_listing fills the pages, with one shared heading
 * routine for the first and the later ones. show_report_layout supplies the firm and the left
 * margin from the session's year settings.
 */
#include "framework/output/report_layout.h"

#include "framework/output/delivery.h"
#include "framework/output/preview.h"
#include "platform/listing.h"
#include "session/session.h"
#include "session/year.h"

#include <algorithm>

namespace ui {

using platform::PrintLine;

platform::Printout layout_report(const ReportLayout& report, const platform::Firm& firm, int left_margin) {
    // The widest of heading, rules and lines counts: a heading of 80 letters, rules of 78 and a
    // longest line of 96 give 96.
    qsizetype width = std::max<qsizetype>(report.columns.size(), report.width);
    for (const LayoutLine& line : report.lines)
        width = std::max(width, line.text.size());
    // The 10 points are what the fit is asked about; the printout takes the size that the fit
    // returns.
    const platform::Font body{.family = "Courier New", .points = 10};
    const platform::PageFit fit = platform::getwidth(static_cast<int>(width), body);
    platform::Printout out({.type = platform::PrintType::Pages,
                            .font = {.family = body.family, .points = fit.points},
                            .orientation = fit.orientation,
                            .left_margin = left_margin,
                            .heading = {.firm_name = report.firm_name},
                            .firm = firm});

    // Holds the report by reference, which is enough because the listing that carries it ends with
    // this function.
    const auto heading = [&report](platform::Printout& page) {
        if (report.firm_name)
            platform::firm_heading(page, {.firm_name = true});
        platform::title_line(page, report.heading);
        // The qualifier passes the same test as the further lines, so a blank one takes no line on
        // the page.
        for (const QString& line : QStringList{report.qualifier} + report.more)
            if (!line.trimmed().isEmpty())
                page.centred(line.trimmed(), {.family = "Arial", .points = 10});
        page.aligned("Page No. " + QString::number(page.page_no()), {.family = "Courier New", .points = 9},
                     platform::Align::Right);
    };
    platform::Listing listing{.first_heading = heading,
                              .later_heading = heading,
                              .heading = report.columns,
                              .rule_width = report.width};
    for (const LayoutLine& line : report.lines)
        listing.lines.push_back(line.is_total ? platform::bold(line.text) : PrintLine(line.text));
    platform::print_listing(out, listing);
    return out;
}

void show_report_layout(Session& session, const ReportLayout& report, QWidget* over) {
    // The output dialog's margin spinner holds 5 to 50.
    const int left_margin = std::clamp(session.context().ac.left_marg, 5, 50);
    // The printout is a temporary that ends with this statement, while the preview stays open;
    // preview_pages therefore takes its canvas by value.
    preview_pages(session, layout_report(report, firm_of(session.context()), left_margin).canvas(), over);
}

} // namespace ui
