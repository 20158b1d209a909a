/*
 * Walks through the colour settings and pictures each page, finding its tab by caption so that the
 * order of the tabs does not matter.
 */
#include "tour/fixture/tour.h"

#include <QTabWidget>

namespace {

TEST_F(Tour, Colours) {
    open("MAIN_COLOR");
    auto& pages = find<QTabWidget>("PgfColor");
    const std::pair<const char*, const char*> stops[] = {
        {"Sale", "sale"},        {"Purchase", "purchase"}, {"Others", "others"},
        {"Vouchar", "vouchers"}, {"Tool Tip", "tool-tip"}, {"Stock Statement", "stock-statement"}};
    for (const auto& [caption, name] : stops) {
        // The caption must equal the tab's text exactly; without a match the current page stays.
        for (int page = 0; page < pages.count(); ++page)
            if (pages.tabText(page) == caption)
                pages.setCurrentIndex(page);
        shot(QString("masters-colours-") + name);
    }
}

} // namespace
