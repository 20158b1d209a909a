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
    press("Enter");
    shot("transfer-import-imported");
    press("Alt+X");

    // This year's masters name themselves there too, so that the export finds every tag.
    session.db().exec("UPDATE led_dbf SET tag_id = ledcode");
    session.db().exec("UPDATE product1 SET tag_id = item_code");
    session.open_window("frmexportdata");
    settle();
    shot("transfer-export");
    type("010426\t300426\t");
    press("Alt+O", [&] { shot("transfer-export-done"); });
    shot("transfer-export-after");
}
