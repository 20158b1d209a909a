/*
 * Times the saving of the colour settings after one colour is set, inside a transaction. The
 * present colours and settings are read beforehand, outside the timed work.
 */
#include "benchmarks/harness/bench.h"
#include "db/transaction.h"
#include "masters/colours/colour_settings.h"

namespace {

// The busy year is kept as it was.
const bench::Case colour_save{
    "colour save", {.times_r = 0.01}, [](bench::Run& run) {
        db::Connection& db = run.db();
        const Colours colours{db.value<rows::BackColor>("SELECT * FROM back_color"),
                              db.value<rows::ForeColor>("SELECT * FROM fore_color"),
                              db.value<rows::RptBackColor>("SELECT * FROM rpt_back_color"),
                              db.value<rows::RptForeColor>("SELECT * FROM rpt_fore_color")};
        const YearSettings settings = YearSettings::read(db);
        masters::ColourSettings picked = masters::read_colour_settings(colours, settings);
        // The colour is set once, before the clock starts, so from the second go on the same
        // settings are saved over themselves.
        picked.colours[{masters::Palette::back, "lst_sale"}] = 255;
        db::Transaction kept(db);
        run.measure([&] { masters::save_colour_settings(db, settings.ask.ccode, picked); });
    }};

} // namespace
