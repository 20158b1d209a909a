/*
 * Checks the wording of payment reminders and the SMS runs that send them. The template filler is
 * tested alone, as it needs only its arguments. The detail and summary runs go through a fixture
 * that sets an account and an active template before each test. What they do is read back from the
 * web requests, the message shown to the user and the XML file left in the report path.
 */
#include "dues/dueslist/reminders.h"

#include "messaging/service_fixture.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace dues {
namespace {

// The party's name is cut before it is encoded: ten characters of "Asha Medicals" are "Asha
// Medic", and the blank then becomes %20 without using up the width. The firm's name is trimmed
// first, so its five characters start at the S. The amount is not padded to its width, and the
// date phrase comes out whole whatever its number says.
TEST(DuesReminders, TheTemplateTakesEachPlaceholderAtItsWidth) {
    const QString text = "Dear <XXXLEDNAME,10>, pay Rs.<XXXAMOUNT,10> <XXXBEFDT,2>. <XXXCNAME,5>";
    EXPECT_EQ(fill_template(text, "Asha Medicals", 1234.5_d, " Sahyadri Medico "),
              "Dear Asha%20Medic, pay Rs.1234.50 Before 31st March. Sahya");
    // 12345.00 needs eight characters and has five, so asterisks fill the width; a cut number
    // would read as a smaller debt.
    EXPECT_EQ(fill_template("Pay <XXXAMOUNT,5>", "Asha", 12345, ""), "Pay *****");
    EXPECT_EQ(fill_template("From <XXXCNAME,9>", "Asha", 1, ""), "From ");
    // Only the party's name is percent-encoded.
    EXPECT_EQ(fill_template("<XXXLEDNAME,9> from <XXXCNAME,9>", "Asha Drug", 1, "Veda Labs"),
              "Asha%20Drug from Veda Labs");
    EXPECT_EQ(fill_template("Please pay soon", "Asha", 1, "Firm"), "Please pay soon");
}

struct DuesSms : Service {
    DuesSms() {
        change([](Setting& row) {
            row.smsid = "asha";
            row.senderid = "ASHADR";
        });
        company.db().insert("smslist",
                            {{"smstype", 'D'}, {"is_active", 'Y'}, {"smstext", "Pay <XXXAMOUNT,9>"}});
    }

    static Dues dues_of(std::vector<DuesRow> rows) { return {.rows = std::move(rows)}; }
};

// A row needs the send mark, a total other than zero and a number. The second row lacks the mark,
// the third has a zero total and the fourth has no number, so only the first is sent, once to each
// of its two numbers, in a single request.
TEST_F(DuesSms, TheDetailRemindsEachPartyWithANumberOfItsTotalAndTellsWhatWasRefused) {
    web.reply("send1_bulk_sms.php", "0 no balance");
    send_detail_sms(session, dues_of({{.tot_amt = 300, .mobile1 = "98", .mobile2 = "99", .send_it = true},
                                      {.tot_amt = 50, .mobile1 = "97"},
                                      {.tot_amt = 0, .mobile1 = "96", .send_it = true},
                                      {.tot_amt = 80, .send_it = true}}));
    ASSERT_EQ(web.requests().size(), 1);
    // The XML travels percent-encoded in the request, so the expected text is encoded too; the
    // copy on disk is plain and is searched for "<Msg ".
    EXPECT_TRUE(
        web.requests()[0].contains("Msg%20Number%3D%2298%22%3E%3CText%3EPay%20300.00%3C%2FText%3E%3C%2FMsg%3E"
                                   "%3CMsg%20Number%3D%2299%22"))
        << web.requests()[0].toStdString();
    // A reply that starts with 0 is taken as a refusal, and the count is of messages, not parties:
    // one party with two numbers gives 2.
    EXPECT_EQ(said(), "2 messages were not sent: the SMS service refused them.");
    EXPECT_EQ(platform::read_file(settings.rep_path() + "/sms.xml").count("<Msg "), 2);
}

TEST_F(DuesSms, NothingIsSentWithoutTheAccountOrTheTemplate) {
    company.db().exec("UPDATE smslist SET is_active = 'N'");
    send_summary_sms(session, {{.ticked = true, .amount = 5, .mobile1 = "98"}});
    EXPECT_EQ(said(), "SMS not set");
    // The template is still inactive here, yet the complaint is now about the account, so the
    // account is checked before the template.
    change([](Setting& row) { row.senderid = ""; });
    send_summary_sms(session, {{.ticked = true, .amount = 5, .mobile1 = "98"}});
    EXPECT_EQ(said(), "Invalid ID or Password");
    EXPECT_TRUE(web.requests().isEmpty());
}

} // namespace
} // namespace dues
