/*
 * Pictures the two bill-series screens, the first offering companies and the second groups. Two
 * series are saved beforehand so that the list and the editing view have rows to show. The second
 * screen opens only after the first window has exited.
 */
#include "masters/bill_series/bill_series.h"
#include "tour/fixture/tour.h"

namespace {

TEST_F(Tour, BillSeries) {
    db::Connection& db = session.db();
    const auto companies = masters::series_choices(db, masters::SeriesList::companies);
    // Takes at most three companies, and fewer or none from a shorter list, since the size is
    // tested before the index is used.
    std::vector<int> chosen;
    for (std::size_t i = 0; i < companies.size() && i < 3; ++i)
        chosen.push_back(companies[i].code);
    masters::save_series(db, nullptr,
                         {.ser_name = "A",
                          .bill_no1 = 120,
                          .bill_no2 = 45,
                          .bill_no4 = 7,
                          .tax_format = "GST Invoice",
                          .rtl_format = "GST Invoice",
                          .chosen = chosen},
                         masters::SeriesList::companies);
    masters::save_series(db, nullptr, {.ser_name = "CASH"}, masters::SeriesList::companies);
    open("BILL_SER_ENT");
    shot("masters-bill-series-idle");
    press("Alt+E");
    shot("masters-bill-series-list");
    press("Enter");
    shot("masters-bill-series-editing");
    press("Tab");
    type("b");
    shot("masters-bill-series-companies");
    press("Tab Tab Tab Tab");
    type("g");
    shot("masters-bill-series-formats");
    window()->exit();
    // The groups must be in the table before the window opens, as the letters typed there look for
    // them.
    for (const char* group : {"SYRUPS", "TABLETS AND CAPSULES", "OINTMENTS"})
        db.insert("mfg", {{"ent_type", "G"}, {"mfg_name", group}});
    open(Command{"BILL_SER_ENT_GRP"});
    press("Enter");
    type("b\nt\n");
    press("Shift+Tab");
    type("s");
    press("F12");
    shot("masters-bill-series-second-groups");
}

} // namespace
