/*
 * Works the export window by key and reads back its labels, messages and button state. The fixture
 * writes the tag, the current date and the transfer path to the company's data and then reloads,
 * so tag() has to run before open_export(). The tests go from no tag, through a tag with no
 * company behind it, to one whose names must be tagged before the copy runs.
 */
#include "samples/books.h"
#include "session/settings.h"
#include "support/windows/window_test.h"
#include "transfer/ui/screens.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

using testing::ElementsAre;

struct ExportWindow : WindowTest {
    ExportWindow() { transfer::add_screens(screens); }

    /// Tags company 2, which exists only when `made`.
    void tag(bool made) {
        if (made)
            company.add_company(2, financial_year_of(day("2025-04-01")));
        // The window offers this current date as its start date, so 20250510 comes back as
        // 10/05/25.
        company.db().exec("UPDATE compinfo SET tag_with = 2, currdate = '20250510'");
        Setting row = settings.row();
        row.trnf_dir = company.base_name();
        settings.save(row);
        reload();
    }
    void open_export() {
        session.open_window("frmexportdata");
        settle();
    }
    bool ok_enabled() { return find<QPushButton>("Cmdok1").isEnabled(); }

    samples::Books books{company.db()};
};

TEST_F(ExportWindow, CannotRunWithoutATaggedCompany) {
    open_export();
    EXPECT_EQ(text_of("lblDestination"), "N/A");
    EXPECT_FALSE(ok_enabled());
}

TEST_F(ExportWindow, ChecksTheDatesAndTheConnectionAndStaysReady) {
    tag(false);
    open_export();
    EXPECT_EQ(text_of("lblDestination"), "2");
    EXPECT_EQ(text_of("txtsdate"), "10/05/25");
    find<QLineEdit>("txtsdate").clear();
    press("Alt+O");
    EXPECT_EQ(focused(), "txtsdate");
    // The refusal put the focus back in the emptied box, so these keys land there without a click.
    type("01/05/25");
    press("Alt+O");
    EXPECT_THAT(prompter.take_messages(),
                ElementsAre("Please Specify Start Date",
                            "Nothing Done!\nThe tagged company 2 is not found under the Transfer Path of the "
                            "settings (F4)."));
    EXPECT_TRUE(ok_enabled());
}

TEST_F(ExportWindow, RefusesUntaggedNamesAndThenCopiesOnceWhenOpenedAgain) {
    tag(true);
    const int party = books.customer("Walk In");
    books.sale(party, "2025-05-10").line("Zinc 20", 1, "10.00").save();
    open_export();
    press("Alt+O");
    EXPECT_THAT(prompter.take_messages(), ElementsAre("Walk In Not Tagged !\nZinc 20 Not Tagged"));
    // The button stays off after a refusal, so the window is opened again once the names are
    // tagged.
    EXPECT_FALSE(ok_enabled());
    press("Alt+B");

    company.db().exec("UPDATE led_dbf SET tag_id = ledcode");
    company.db().exec("UPDATE product1 SET tag_id = item_code");
    open_export();
    press("Alt+O");
    EXPECT_THAT(prompter.take_messages(), ElementsAre("Done"));
    EXPECT_FALSE(ok_enabled());
}

} // namespace
