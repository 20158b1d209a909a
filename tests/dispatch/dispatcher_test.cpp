#include "dispatch/dispatcher.h"

#include "dispatch/command_table.h"
#include "dispatch/permissions.h"
#include "session/registry.h"
#include "support/test_session.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Dispatcher : public testing::Test, protected TestSession {
protected:
    Dispatcher() {
        screens.set_stand_in([this](const dispatch::Opening& opening) {
            opened.push_back(opening);
            if (opening.row)
                opening.row->on_activate([this, code = opening.code] { activated << code; });
        });
    }

    void open(const Command& command) { dispatch::menu_prog(session, screens, command); }
    // Dropping the recorded openings is what closes the screens here: afterwards RESTORE opens
    // again and a single screen no longer counts as running.
    void close_all() {
        opened.clear();
        activated.clear();
    }

    // Members are destroyed in reverse order, so the recorded openings go before the screens, and
    // both go before the session in the base class.
    dispatch::Screens screens;
    std::vector<dispatch::Opening> opened;
    QStringList activated;
};

// Text after a code does not stop it from matching, as "cashbook and more" shows in the next test.
// A short code early in the table could therefore catch a longer one further down.
TEST(CommandTable, NoCodeIsCaughtByAnEarlierOne) {
    std::set<QString> codes;
    for (const dispatch::Branch& branch : dispatch::command_table()) {
        EXPECT_STREQ(dispatch::find_branch({branch.code})->code, branch.code);
        codes.insert(branch.code);
    }
    // A set drops repeats, so two branches with one code would pass the lookup above but leave
    // fewer codes here. Adding or removing a branch means changing this number.
    EXPECT_EQ(codes.size(), 281);
}

TEST_F(Dispatcher, ACodeOpensItsScreenWithItsArguments) {
    db::Connection* const year = &company.db();
    // A screen's arguments are not simply the command's: GST_LEDGER is sent 4 but its screen gets
    // -777, SALE_CERT_ENT reads the text "2x" as 2, and COUPON_ENTRY passes a "C" that the command
    // did not hold. Two codes can also share one window, told apart by caption and flags, as the
    // two frmSales_ret1 cases are.
    const struct {
        Command command;
        QString bar, window;
        std::vector<Argument> arguments;
    } cases[] = {
        {{"cashbook and more", 4, "W"}, "R-CASHBOOK- 1", "FRMCASHBOOK1", {4, "W", false}},
        {{"GST_LEDGER", 4, "W"}, "R-A/C LEDGER- 1", "frmAcc_Ledger1", {-777, "W"}},
        {{"SALES RETURN(RETAIL)", 9, "W", "", year},
         "E-Sales Return- 1",
         "frmSales_ret1",
         {9, "W", false, false, "R", year}},
        {{"BRK_FROM_CUST", 9, "W", "", year},
         "E-Breakage From Cust.- 1",
         "frmSales_ret1",
         {9, "W", true, false, false, year}},
        {{"DAMAGE RETURN", 9, "W", "", year},
         "E-DAMAGE RETURN- 1",
         "frmPurch_ret1",
         {9, "W", true, false, year}},
        {{"PURCH RETURN", 9, "W", "", year}, "E-PURCH RETURN- 1", "frmPurch_ret1", {9, "W", false, "", year}},
        {{"SELF_BREAKAGE", 9, "W", "", year}, "E-SELF BREAKAGE- 1", "FRMSELFBREAK1", {9, "W", year}},
        {{"AC_HEAD_ENT", 1, "W", 12}, "E-PARTY- 1", "FRMACHEAD1", {"W", 12}},
        {{"RAWFIN_ITEM", "d"}, "E-FINISHED ITEM CREATION- 1", "frmitem_raw1", {"d"}},
        {{"SALE_CERT_ENT", "2x"}, "E-FORM 20- 1", "FRMSL_CERT1", {2}},
        {{"SALE_CERT_ENT", ""}, "E-SALE CERTICATE ENTRY- 1", "FRMSL_CERT1", {0}},
        {{"OB_ADJ", {}, "", true}, "E-SUPPLIER OB ADJ- 1", "FRMOB_ADJ1", {true}},
        {{"COUPON_ENTRY"}, "E-COUPON ENTRY- 1", "FRMMAIN1", {"C"}},
        {{"RATE_SETTING"}, "R-Rate Setting- 1", "frmDis_Set1", {"R"}},
        {{"CMD_EXEC"}, "E-Command Exec- 1", "frmcommand", {}},
    };
    for (const auto& [command, bar, window, arguments] : cases) {
        SCOPED_TRACE(command.code.toStdString());
        open(command);
        // An assertion that stops the test, because the lines below read the first opening.
        ASSERT_EQ(opened.size(), 1);
        EXPECT_EQ(opened[0].row->bar_caption(), bar);
        EXPECT_EQ(opened[0].row->form_name(), window);
        EXPECT_EQ(opened[0].arguments, arguments);
        close_all();
    }
    // A code cut short by one letter finds no branch, although one with extra text does.
    for (const char* code : {"", "CASHBOO", "NO_SUCH_CODE"})
        open({code});
    EXPECT_THAT(opened, IsEmpty());
}

TEST_F(Dispatcher, ASingleScreenBringsItsRunningWindowForward) {
    // The requested code may differ from the running one where two codes share a window, as
    // RT_I_1112 and JVAT do. REASON comes forward without a notice, while BILL_FORMAT gives its
    // notice but stays where it is.
    const struct {
        const char *running, *requested;
        QStringList notices;
        bool activates = true;
    } cases[] = {
        {"CASHBOOK", "CASHBOOK", {"An Instance of Cash book is Already Running"}},
        {"DD_IN_STMT", "DD_IN_STMT", {"An Instance of DRAFT(I)REG is Already Running"}},
        {"RT_I_1112", "JVAT", {"An Instance of JVAT is Already Running"}},
        {"GODOWN_TRANSFER", "GODOWN_ENT", {"An Instance of Godown is Already Running"}},
        {"COMP_CONTACT", "COMP_ENT", {"An Instance of Company is Already Running"}},
        {"SCM_ENTRY", "COUPON_ENTRY", {"An Instance of Scheme Entry is Already Running"}},
        {"QUOTATION", "QUOTATION", {"An Instance of QUOTATION  is Already Running"}},
        {"HSN_ENT", "HSN_ENT", {"An Instance of HSN Entry is Already Running"}},
        {"TRANS_RPT", "TRANS_RPT", {"An Instance of Daily Transaction Report is Already Running"}},
        {"DISC_SETTING", "DISC_SETTING", {"An Instance of Discount Setting is Already Running"}},
        {"REASON", "REASON", {}},
        {"BILL_FORMAT", "BILL_FORMAT", {"An Instance of Bill Format is Already Running"}, false},
    };
    for (const auto& [running, requested, notices, activates] : cases) {
        SCOPED_TRACE(requested);
        open({running});
        open({requested});
        EXPECT_EQ(opened.size(), 1);
        EXPECT_EQ(prompter.take_messages(), notices);
        // The log holds the running code and not the requested one, because the callback belongs
        // to the first opening.
        EXPECT_EQ(activated, activates ? QStringList{running} : QStringList{});
        close_all();
    }
}

// The order of this list matters. GODOWN_ENT opens before GODOWN_TRANSFER here and both stay open,
// while the reverse order is stopped in the test above. COUPON_ENTRY likewise opens twice, yet is
// held back by a running SCM_ENTRY.
TEST_F(Dispatcher, OtherWindowsDoNotStandInTheWay) {
    const QStringList codes{"CASHBOOK",  "JRNLBOOK",     "ACLEDGER",        "ACLEDGER",     "TAX_SLAB",
                            "GST_SLAB",  "GODOWN_ENT",   "GODOWN_TRANSFER", "COUPON_ENTRY", "COUPON_ENTRY",
                            "DATA_PATH", "DISC_SETTING", "RATE_SETTING"};
    for (const QString& code : codes)
        open({code});
    EXPECT_EQ(std::ssize(opened), codes.size());
}

TEST_F(Dispatcher, UtilitiesWaitUntilEveryWindowIsClosed) {
    open({"ACLEDGER"});
    for (const char* code : {"CARY_DATA", "BKUP", "RESTORE", "CHK_ERROR", "COMP_SELECT"})
        open({code});
    EXPECT_EQ(opened.size(), 1);
    // Five codes are refused with only four notices, so one of them is turned away silently.
    EXPECT_THAT(prompter.notices,
                ElementsAre(" hey what u want! ", " Can't Take Backup ! ", " Can't Restore ! ", " oof! "));

    close_all();
    open({"RESTORE"});
    EXPECT_EQ(opened.size(), 1);
    // RESTORE is recorded as opened but takes no row, so it does not itself count as an open
    // window.
    EXPECT_TRUE(session.registry().is_empty());
}

TEST_F(Dispatcher, CompanyInformationNeedsItsPassword) {
    // One answer is used up by each COMP_INF below: blanks while no password has been set by the
    // test, a wrong password, a cancelled prompt, and at last the right one.
    prompter.inputs = {"    ", "1111", std::nullopt, "4826"};
    open({"COMP_INF"});
    settings.installation().set_value(dispatch::company_password_key, "4826");
    open({"COMP_INF"});
    open({"COMP_INF"});
    EXPECT_THAT(opened, IsEmpty());

    open({"COMP_INF"});
    open({"COMP_ENT"});
    // COMP_ENT adds the second opening without a prompt, as the answers are used up by then. The
    // refusals before it gave no message.
    EXPECT_EQ(opened.size(), 2);
    EXPECT_THAT(prompter.messages(), IsEmpty());
    EXPECT_TRUE(prompter.inputs_asked.back().masked);
    // After the right answer the setting no longer reads back as the plain text that the test
    // stored.
    EXPECT_NE(settings.installation().value(dispatch::company_password_key), "4826");
}

TEST_F(Dispatcher, TaggingNeedsATaggedCompany) {
    open({"ITEM_TAG", {}, "", "I"});
    EXPECT_THAT(opened, IsEmpty());
    EXPECT_THAT(prompter.messages(), ElementsAre("No Company is Tagged !"));
}

TEST_F(Dispatcher, AScreenThatFailsToOpenLeavesNoRow) {
    screens.add("FRMCITY", [](const dispatch::Opening&) { throw Failure("No cities"); });
    open({"CITY_ENT"});
    EXPECT_THAT(prompter.messages(), ElementsAre("No cities"));
    EXPECT_TRUE(session.registry().is_empty());
}

} // namespace
