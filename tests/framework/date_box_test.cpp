/*
 * Drives date boxes by keyboard, mouse and clipboard in an otherwise empty window, and checks the
 * text, focus, messages and dates that follow. Each fixture builds its form in the constructor,
 * with a plain field after the dates to take the focus when they are left, and keeps a pointer to
 * the box or range for setting and reading dates directly. The expected values rest on a financial
 * year from 1 April 2025 to 31 March 2026.
 */
#include "framework/date_box.h"
#include "framework/fields.h"

#include <QCalendarWidget>
#include <QClipboard>
#include <QLabel>

#include "tests/framework/blank_window.h"

namespace {

using namespace ui;
using testing::ElementsAre;

struct Dates : BlankWindow {
    Dates() {
        show([&](Form& form) {
            range = form.add(new DateRange(year_rules(session)));
            form.add(new TextField("next", 5));
        });
    }

    // Makes the cases of a loop independent: both dates are emptied, so the second can be filled
    // again from the first, and typing starts in the first box.
    void start_afresh() {
        range->set_dates({}, {});
        form().chain().focus_first();
    }

    DateRange* range = nullptr;
};

TEST_F(Dates, TheYearIsCompletedAndTheRangeRunsToTheMonthsEnd) {
    // June falls in the first calendar year of the financial year and February in the second, so
    // 1506 becomes 2025 and 1502 becomes 2026, whose February ends on the 28th. With separators,
    // single digits are padded.
    const std::array<const char*, 3> cases[] = {
        {"1506", "15/06/25", "30/06/25"}, {"1502", "15/02/26", "28/02/26"}, {"5/7/", "05/07/25", "31/07/25"}};
    for (const auto& [typed, from, to] : cases) {
        start_afresh();
        type(typed + QString("\n"));
        EXPECT_EQ(text_of("txtSDate"), from);
        EXPECT_EQ(text_of("txtLDate"), to);
    }
}

// A date typed in full stays as typed unless the box is told to move it into the year; either way a day and
// month typed alone take their year from the financial year.
TEST_F(Dates, ADateTypedInFullOutsideTheYearStaysUnlessTheBoxMovesItIn) {
    struct Case {
        TypedYear rule;
        const char* typed;
        const char* shown;
        const char* focus;
        QStringList messages;
    };
    // A kept date outside the year holds the focus and gives a message. Moving in keeps day and
    // month and changes the year: 050426 lies just past the end, and 5 April within the year is in
    // 2025.
    const Case cases[] = {
        {TypedYear::Kept, "150619", "15/06/19", "txtSDate", {"Date is outside Financial Year"}},
        {TypedYear::Kept, "050426", "05/04/26", "txtSDate", {"Date is outside Financial Year"}},
        {TypedYear::Kept, "1503", "15/03/26", "txtLDate", {}},
        {TypedYear::Kept, "150625", "15/06/25", "txtLDate", {}},
        {TypedYear::MovedIn, "150619", "15/06/25", "txtLDate", {}},
        {TypedYear::MovedIn, "050426", "05/04/25", "txtLDate", {}},
    };
    for (const Case& c : cases) {
        // The rules are changed in place on the live box, so the last case leaves MovedIn behind
        // and Kept has to be set again after the loop.
        range->from_box()->rules().typed_year = c.rule;
        start_afresh();
        type(c.typed + QString("\n"));
        EXPECT_EQ(text_of("txtSDate"), c.shown) << c.typed;
        EXPECT_EQ(focused(), c.focus) << c.typed;
        EXPECT_EQ(prompter.take_messages(), c.messages) << c.typed;
    }
    range->from_box()->rules().typed_year = TypedYear::Kept;
    start_afresh();
    type("150619");
    click("next");
    EXPECT_EQ(range->from(), day("2019-06-15")) << "the mouse leaves a kept date as it is, untested";
}

struct LongDates : BlankWindow {
    LongDates() {
        show([&](Form& form) {
            DateRules rules = year_rules(session);
            rules.four_digit_year = true;
            box = form.add(new DateBox("txtEDate", rules));
            form.add(new TextField("next", 5));
        });
    }
    DateBox* box = nullptr;
};

TEST_F(LongDates, ShowTheWholeYearAndTakeItTypedInTwoDigitsOrFour) {
    // Six digits are read with a two-digit year, eight with the year in full.
    const std::array<const char*, 2> cases[] = {
        {"1506", "15/06/2025"}, {"010326", "01/03/2026"}, {"01022026", "01/02/2026"}};
    for (const auto& [typed, shown] : cases) {
        box->set_date({});
        box->setFocus();
        type(typed + QString("\n"));
        EXPECT_EQ(text_of("txtEDate"), shown) << typed;
    }
    EXPECT_EQ(box->date(), day("2026-02-01"));
    box->setFocus();
    type("+");
    EXPECT_EQ(text_of("txtEDate"), "02/02/2026");
}

TEST_F(Dates, WrongDatesKeepTheFocus) {
    // April has 30 days, so 310425 is no date at all. 290224 is a real day, 2024 being a leap
    // year, but lies outside the financial year and gets the other message. The last pair is valid
    // date by date, yet ends before it begins.
    type("310425\n");
    EXPECT_THAT(prompter.notices, ElementsAre("Invalid Date"));
    type("290224\n");
    EXPECT_EQ(focused(), "txtSDate");
    type("100425\n010425\n");
    EXPECT_EQ(focused(), "txtLDate");
    EXPECT_THAT(prompter.messages(), ElementsAre("Date is outside Financial Year", "Invalid Range"));
    click("next");
    EXPECT_EQ(focused(), "next");
}

TEST_F(Dates, OnlyLatinDigitsAreTakenHoweverTheyCome) {
    type("१५०६");
    // Two bare slashes are how an empty box reads.
    EXPECT_EQ(text_of("txtSDate"), "//");
    QApplication::clipboard()->setText("१५/०६/२५");
    press("Shift+Ins");
    EXPECT_EQ(text_of("txtSDate"), "//");
    type("1506\n");
    EXPECT_EQ(range->from(), day("2025-06-15"));
}

TEST_F(Dates, PlusAndMinusStopAtTheEndsOfTheYear) {
    range->set_dates(day("2025-04-02"), {});
    // One step reaches 1 April, and the other two have to change nothing.
    type("---");
    EXPECT_EQ(range->from(), day("2025-04-01"));
    range->set_dates(day("2026-03-30"), {});
    type("+++");
    EXPECT_EQ(range->from(), day("2026-03-31"));
}

TEST_F(Dates, ACalendarDayOutsideTheYearGivesTheBoxesOwnEnd) {
    click("txtLDate", Qt::RightButton);
    EXPECT_EQ(find<QCalendarWidget>("calendar").selectedDate(), day("2025-04-01"));
    // Left goes from 1 April to 31 March 2025, a day before the year. The second box then takes
    // its own limit, the year's last day, not the nearest one.
    press("Left Enter");
    EXPECT_EQ(range->to(), day("2026-03-31"));
    EXPECT_EQ(focused(), "txtLDate");
}

struct SwitchedDates : BlankWindow {
    SwitchedDates() {
        show([&](Form& form) {
            auto* rows = form.add(new FieldRows);
            range = rows->add("Date :", new DateRange(year_rules(session)));
            caption = rows->caption_of(range);
            // The caption is passed along because R changes its wording as well as showing the
            // second box.
            range->switch_on_r(caption);
            form.add(new TextField("next", 5));
        });
    }

    DateRange* range = nullptr;
    QLabel* caption = nullptr;
};

TEST_F(SwitchedDates, OneDateIsFollowedByTheSecondUntilRMakesAPeriod) {
    type("1506\n");
    EXPECT_FALSE(shows("txtLDate"));
    EXPECT_EQ(text_of("txtLDate"), "15/06/25") << "one date is a period of one day";
    EXPECT_EQ(caption->text(), "Date :");

    form().chain().focus_first();
    press("R");
    EXPECT_TRUE(shows("txtLDate"));
    EXPECT_EQ(caption->text(), "From :");
    type("1006\n");
    EXPECT_EQ(text_of("txtLDate"), "30/06/25") << "leaving the first box fills the month";
    range->to_box()->set_date({2025, 6, 20});
    form().chain().focus_first();
    // The first date goes from 10 to 9 June, and the second, set to the 20th, must not be refilled
    // with the month's end.
    press("-");
    EXPECT_EQ(text_of("txtSDate"), "09/06/25");
    EXPECT_EQ(text_of("txtLDate"), "20/06/25") << "a later second date stays";
    range->from_box()->set_date({});
    EXPECT_FALSE(range->to().isValid()) << "an empty first date empties the second";

    form().chain().focus_first();
    press("R");
    EXPECT_FALSE(shows("txtLDate"));
    EXPECT_EQ(caption->text(), "Date :");
}

} // namespace
