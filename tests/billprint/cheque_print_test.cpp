/*
 * Runs chq_print twice against one test session: without a format row for the bank, where it must
 * fail with a message, then with one inserted, where it must succeed silently.
 */
#include "billprint/ui/cheque_print.h"
#include "support/test_session.h"

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

namespace billprint {
namespace {

TEST(ChequePrint, NeedsTheBanksFormat) {
    TestSession test;
    const Cheque cheque{"Asha Medicals", QDate(2024, 4, 5), Decimal("1234.50"), Crossing::AccountPayee};
    EXPECT_FALSE(chq_print(test.session, "HDFC", cheque, nullptr));
    EXPECT_EQ(test.prompter.take_messages(), QStringList{"Cheque Format Not Found!"});

    rows::Chqformat payee;
    payee.f_name = "HDFC";
    payee.fld_name = "CHQ_PAYEE";
    payee.f_width = 100;
    test.company.db().insert(payee);
    QWidget window;
    EXPECT_TRUE(chq_print(test.session, "HDFC", cheque, &window));
    EXPECT_TRUE(test.prompter.take_messages().isEmpty());
    // Windows that the print left open are closed here, so that none outlives this test.
    for (QWidget* shown : QApplication::topLevelWidgets())
        if (shown != &window)
            shown->close();
}

} // namespace
} // namespace billprint
