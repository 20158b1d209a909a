#include "db/connection.h"
#include "db/schema.h"
#include "samples/company/sample_company.h"
#include "session/connections.h"
#include "tour/fixture/tour.h"

namespace {

/// Tags last year's books to this year's, their masters naming themselves, and lists their purchases.
void tag_last_year(Session& session, Settings& settings) {
    db::Connection last(session.connections().server(),
                        session.connections().database_of(samples::sample_last_year));
    last.exec("UPDATE led_dbf SET tag_id = ledcode");
    last.exec("UPDATE product1 SET tag_id = item_code");
    // The sample books write their purchases as of a kind that the import leaves out.
    last.exec("UPDATE purchase SET inv_type = 'T' WHERE inv_type = 'V'");
    // The supplier's latest invoice to the first party came in this year, so that the import takes it; the
    // others stand in last year and are refused.
    const int first =
        last.value<int>("SELECT ledcode FROM led_dbf WHERE org_group = '31' ORDER BY ledname LIMIT 1");
    last.exec("UPDATE purchase SET invsedt = '20260401', invrcvdt = '20260402' WHERE ledcode = ? "
              "ORDER BY invrcvdt DESC LIMIT 1",
              {first});
    session.db().exec("UPDATE compinfo SET tag_with = ?", {samples::sample_last_year});
    Setting row = settings.row();
    row.trnf_dir = settings.sql_main_dataname();
    settings.save(row);
    session.open_company(samples::sample_this_year);
}

} // namespace

TEST_F(Tour, TransferWindows) {
    tag_last_year(session, settings);
    open("INV_IMPORT");
    shot("transfer-import-pending");
    press("F5", [&] { press("Enter"); });
    click("txtParty");
    type("A");
    shot("transfer-import-party");
    click("grdPurEdit");
    press("End");
    press("Enter", [&] { shot("transfer-import-outside-year"); });
    press("Home Enter");
    shot("transfer-import-imported");
    press("Alt+X");

    // The export copies into a company of the same year: this year's books themselves, reached by a second
    // connection, whose masters name themselves.
    session.db().exec("UPDATE led_dbf SET tag_id = ledcode");
    session.db().exec("UPDATE product1 SET tag_id = item_code");
    session.db().exec("UPDATE compinfo SET tag_with = ?", {samples::sample_this_year});
    session.open_company(samples::sample_this_year);
    session.open_window("frmexportdata");
    settle();
    shot("transfer-export");
    type("010426\t300426\t");
    press("Alt+O", [&] { shot("transfer-export-done"); });
    shot("transfer-export-after");
}

/// The export refused: a month's sales name items that the tagged company does not know, each on a line of
/// its own as often as it is met, in a box that stays on the screen and scrolls by its keys to the last.
TEST_F(Tour, TransferExportRefused) {
    session.db().exec("UPDATE led_dbf SET tag_id = ledcode");
    session.db().exec("UPDATE product1 SET tag_id = 0");
    session.db().exec("UPDATE compinfo SET tag_with = ?", {samples::sample_this_year});
    Setting row = settings.row();
    row.trnf_dir = settings.sql_main_dataname();
    settings.save(row);
    session.open_company(samples::sample_this_year);
    session.open_window("frmexportdata");
    settle();
    type("010426\t300426\t");
    press("Alt+O", [&] {
        shot("transfer-export-refused");
        press("End");
        shot("transfer-export-refused-end");
        press("Enter");
    });
}
