#include "admin/year_change.h"

#include "admin/ui/screens.h"
#include "shell/company.h"
#include "support/faults.h"
#include "support/windows/window_test.h"

namespace admin {
namespace {

/// The company's three years 2023-24 (code 2), 2024-25 (code 3) and 2025-26 (code 1), chained in that order,
/// with 2023-24 open.
struct YearChange : WindowTest {
    YearChange() {
        add_screens(screens);
        session.hooks.sel_data = [this](int ccode) { return shell::sel_data(session, ccode); };
        company.add_company(2, financial_year_of(day("2023-04-01"))).exec("UPDATE compinfo SET idstate = 1");
        company.add_company(3, financial_year_of(day("2024-04-01"))).exec("UPDATE compinfo SET idstate = 1");
        chain({2, 3, 1});
        mark_only(2);
        company.db().exec("UPDATE compinfo SET currdate = '20250909', idstate = 1");
        session.open_company(2);
    }
    void chain(const std::vector<int>& codes) {
        for (std::size_t at = 0; at < codes.size(); ++at) {
            const int back = at == 0 ? 0 : codes[at - 1];
            const int next = at + 1 == codes.size() ? 0 : codes[at + 1];
            company.master().exec("UPDATE compinfo SET backcode = ?, nextcode = ? WHERE ccode = ?",
                                  {back, next, codes[at]});
        }
    }
    void mark_only(int ccode) {
        company.master().exec("UPDATE compinfo SET `current` = IF(ccode = ?, 'Y', 'N')", {ccode});
    }
    QString current_marks() {
        return company.master().value<QString>(
            "SELECT GROUP_CONCAT(ccode, `current` ORDER BY ccode SEPARATOR ' ') FROM compinfo");
    }
    /// Gives a date and returns the message that it brings, answering it with `key`. A further message is
    /// kept in `after`.
    QString proceed_to(const QString& date, const QString& key = "Esc") {
        QString message;
        after.clear();
        on_dialog([&] {
            type(date + "\n");
            if (shows("Label3")) {
                message = text_of("Label3");
                press(key);
            }
            if (shows("Label3")) {
                after = text_of("Label3");
                press("Space");
            }
        });
        session.open_window("frmchgfinyr");
        EXPECT_FALSE(shows("Label3"));
        return message;
    }
    QString after;
};

TEST_F(YearChange, ADateInsideTheOpenYearOnlyMovesItsWorkingDate) {
    EXPECT_EQ(proceed_to("15/01/24"), "");

    EXPECT_EQ(session.ccode(), 2);
    EXPECT_EQ(session.context().inf.currdate, day("2024-01-15"));
    EXPECT_EQ(current_marks(), "1N 2Y 3N");
}

TEST_F(YearChange, EnterMovesTwoYearsOnToTheYearOfTheDateAndMarksItAloneCurrent) {
    EXPECT_EQ(proceed_to("01/06/25", "Return"), "Change To Financial Year2025-2026");

    EXPECT_EQ(session.ccode(), 1);
    EXPECT_EQ(session.context().inf.currdate, day("2025-09-09"));
    EXPECT_EQ(current_marks(), "1Y 2N 3N");
}

TEST_F(YearChange, YesMovesBackAndAnyOtherKeyChangesNothing) {
    session.open_company(1);
    EXPECT_EQ(proceed_to("01/06/24", "n"), "Change To Financial Year2024-2025");
    EXPECT_EQ(session.ccode(), 1);

    proceed_to("01/06/23", "y");
    EXPECT_EQ(session.ccode(), 2);
    EXPECT_EQ(current_marks(), "1N 2Y 3N");
}

TEST_F(YearChange, DatesThatNoYearHoldsAreToldAndChangeNothing) {
    EXPECT_EQ(proceed_to("01/06/22"), "Books For The Previous Financial Year Does Not Exist");
    EXPECT_EQ(proceed_to("01/06/26"), "Invalid Date");
    session.open_company(1);
    EXPECT_EQ(proceed_to("01/06/26"), "Books For The Next Financial Year Does Not Exist");

    company.db().exec("DROP DATABASE " + db::quoted_name(company.base_name() + "3"));
    EXPECT_EQ(proceed_to("01/06/24", "Return"), "Change To Financial Year2024-2025");
    EXPECT_EQ(after, "Books Are Not Available 2024-2025");
    EXPECT_EQ(session.ccode(), 1);
    EXPECT_EQ(current_marks(), "1N 2Y 3N");
}

TEST_F(YearChange, AYearThatCannotBeOpenedLeavesTheOpenYearInUseAndTheMarksAsTheyWere) {
    company.add_company(4, financial_year_of(day("2022-04-01"))).exec("DELETE FROM compinfo");
    chain({4, 2, 3, 1});
    mark_only(2);

    proceed_to("01/06/22", "Return");

    EXPECT_EQ(session.ccode(), 2);
    EXPECT_EQ(current_marks(), "1N 2Y 3N 4N");
}

TEST_F(YearChange, AWalkEndsAtAYearThatItMetBefore) {
    chain({2, 3, 1});
    company.master().exec("UPDATE compinfo SET nextcode = 2 WHERE ccode = 1");

    EXPECT_EQ(find_year(company.master(), 2, day("2027-01-01")).walk, YearWalk::not_found);
    mark_current(company.master(), 3);
    EXPECT_EQ(current_marks(), "1N 2N 3Y");
}

// Opening a year connects to the master again, so the marking is refused by the server. The failure is told,
// and the year that was open stays open.
TEST_F(YearChange, AChangeWhoseMarkingFailsOpensTheYearThatWasOpenAgain) {
    for (const char* refused : {"'Y'", "'N'"}) {
        SCOPED_TRACE(refused);
        company.master().exec(std::string("CREATE TRIGGER refused BEFORE UPDATE ON compinfo FOR EACH ROW "
                                          "IF NEW.`current` = ") +
                              refused + " THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = '" +
                              injected_fault + "'; END IF");
        prompter = {};
        EXPECT_EQ(proceed_to("01/06/24", "Return"), "Change To Financial Year2024-2025");
        EXPECT_THAT(prompter.messages().join('|').toStdString(), testing::HasSubstr(injected_fault));
        EXPECT_EQ(session.ccode(), 2);
        EXPECT_EQ(current_marks(), "1N 2Y 3N");
        company.master().exec("DROP TRIGGER refused");
    }
    change_year(session, 3);
    EXPECT_EQ(session.ccode(), 3);
    EXPECT_EQ(current_marks(), "1N 2N 3Y");
}

} // namespace
} // namespace admin
