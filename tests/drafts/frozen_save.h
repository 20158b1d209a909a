#pragma once

#include "support/windows/window_test.h"

#include <QWidget>

namespace drafts_tests {

/// Types a draft of 25.00 on `day` in the window of `command`, its account passed by with the mouse, while
/// another computer freezes the window's entries up to 10/06/25 in `freeze_column` of OTH_SETTING. The save
/// tells of the freeze, before it would of the empty account, and writes no draft.
inline void expect_freeze_told_before_empty_account(WindowTest& test, const char* command, const QString& day,
                                                    const std::string& freeze_column) {
    using testing::ElementsAre;
    using testing::IsEmpty;
    test.open(command);
    test.type(day + "\n");
    test.find<QWidget>("txtAmount").setFocus();
    test.type("25");
    test.company.db().exec("UPDATE oth_setting SET " + freeze_column + " = '20250610'");
    test.press("Alt+S");
    EXPECT_THAT(test.prompter.notices, ElementsAre("Data is Freezed in This Date"));
    EXPECT_THAT(test.prompter.take_messages(), IsEmpty());
    EXPECT_EQ(test.company.db().value<int>("SELECT COUNT(*) FROM draft"), 0);
}

/// Presses Esc until the window on screen closes, and answers how many it took; 0 when twenty do not.
inline int escapes_out(WindowTest& test) {
    const ui::Window* was = test.window();
    for (int pressed = 1; pressed <= 20; ++pressed) {
        test.press("Esc");
        if (test.window() != was)
            return pressed;
    }
    return 0;
}

} // namespace drafts_tests
