#include "dues/outstanding/sms_list.h"
#include "dues/outstanding/ui/screens.h"
#include "samples/books.h"
#include "support/windows/window_test.h"

namespace outstanding {
namespace {

struct Reminders : WindowTest {
    Reminders() { add_screens(screens); }

    samples::Books books{company.db()};
};

OutstandingRow item(int ledcode, Decimal dues, int days) {
    return {.dues_amt = dues, .ledcode = ledcode, .due_per = days};
}

OutstandingRow total(int ledcode, Decimal dues) {
    return {.kind = RowKind::Total, .ledcode = ledcode, .tot_dues = dues};
}

TEST_F(Reminders, OneMessageForEachNumberOfEachPartyShown) {
    const int asha = books.customer("Asha", {{"mobile1", "98220"}, {"mobile2", "98221"}});
    const int bina = books.customer("Bina", {{"mobile2", "97000"}});
    const int none = books.customer("Chand");

    const std::vector one{item(asha, 100, 5), item(asha, 50, 40)};
    EXPECT_THAT(sms_list(company.db(), one, one, " Please pay "),
                testing::ElementsAre(testing::Field(&SmsLine::mobile, "98220"),
                                     testing::Field(&SmsLine::mobile, "98221")));
    EXPECT_EQ(sms_list(company.db(), one, {one[1]}, "Pay").front().message, "Pay Amount 50.00");

    const std::vector several{item(asha, 100, 5), total(asha, 100),  item(bina, 2500, 9),
                              total(bina, 2500),  item(none, 10, 1), total(none, 10)};
    const auto lines = sms_list(company.db(), several, several, "Pay");
    ASSERT_EQ(lines.size(), 3U);
    EXPECT_EQ(lines[2].mobile, "97000");
    EXPECT_EQ(lines[2].message, "Pay Amount 2,500.00");
    // The days filter hides the total rows, so nobody is reminded.
    EXPECT_TRUE(sms_list(company.db(), several, {several[0], several[2]}, "Pay").empty());
}

TEST_F(Reminders, TheSmsWindowAsksForTheAccountFirst) {
    const int asha = books.customer("Asha", {{"mobile1", "98220"}, {"city_code", books.city("Salem")}});
    books.sale(asha, "2025-04-10").line("Zinc 20", 1, 100).save();
    open("MBILL_RCVBLE");
    press("Alt+O");
    find("txtSDate").setFocus();
    type("300425\n");
    press("Alt+O");
    on_dialog([&] {
        EXPECT_EQ(lines_of("grdSms"), QStringList{"98220|Amount 100.00|"});
        press("Alt+S");
        EXPECT_EQ(prompter.messages().back(), "Invalid ID or Password");
        press("Esc");
    });
    click("Cmdsms1");
    EXPECT_TRUE(shows("grdOutStand"));
}

} // namespace
} // namespace outstanding
