/*
 * Feeds strings of keys to a calculator and checks its display, its memory and the history it
 * writes to CALC.DBF in a scratch folder. One calculator serves a whole test, so cases that must
 * start afresh clear it first.
 */
#include "shell/calculator.h"

#include "platform/dbf.h"
#include "platform/files.h"
#include "support/test_server.h"

#include <gtest/gtest.h>

namespace shell {
namespace {

struct Calculation : testing::Test {
    QString folder = scratch_folder();
    Calculator calculator{CalcHistory(folder)};

    /// R rounds, and S, A and M store, add to and recall the memory.
    QString press(const QString& keys) {
        for (const QChar key : keys) {
            if (key == 'R')
                calculator.round();
            else if (key == 'S')
                calculator.memory_store();
            else if (key == 'A')
                calculator.memory_add();
            else if (key == 'M')
                calculator.memory_recall();
            else
                calculator.type(key);
        }
        return calculator.display();
    }
    // Reads the file anew on each call, so it shows what was written and not what the calculator
    // remembers.
    std::vector<platform::DbfRow> history() const { return platform::read_dbf(folder + "/CALC.DBF").rows; }
};

TEST_F(Calculation, KeysGiveTheDisplay) {
    // Shown for a division by zero and for a result over ten characters, sign included: 9999999999
    // fits, -1000000000 does not.
    const QString stars(18, '*');
    const std::pair<QString, QString> cases[] = {
        {"1/3=", "0.3333333"},
        {"2/3=", "0.6666667"},
        {"1.5*2=", "3"},
        {"10-2.5=", "7.5"},
        {"50*2=", "100"},
        {"5+3*", "8*"},
        {"5+3*2=", "16"},
        {"5+3=5", "85"},
        {"5+-", "5-"},
        {"5+=", "5+"},
        {"3-5=", "-2"},
        {"3-5=*4=", "-8"},
        {"-5*", "-5*"},
        {"-5*3=", "-15"},
        {"3-5=-1=", "-3"},
        {"200+10%", "220"},
        {"200-10%", "180"},
        {"200*10%", "20"},
        {"200/10%", "20"},
        {"200+%", "200"},
        {"25%=x", "25"},
        {"1.5.+2.5.", "1.5+2.5"},
        {"00+5=", "5"},
        {"12.3456R", "12.35"},
        {"5+R", "5+"},
        {"5+3R", "5"},
        {"5S+3*M", "8*5"},
        {"5S+3=M", "5"},
        {"8M", ""},
        {"2.25SAM", "4.5"},
        {"0-5=S*M=", "25"},
        {"9999999999+0=", "9999999999"},
        {"9999999999+1=", stars},
        {"0-1000000000=", stars},
        {"1/0=", stars},
        {"1/0=7", "7"},
        {QString(31, '1'), QString(30, '1')},
    };
    for (const auto& [keys, display] : cases) {
        // The memory has to go too: 8M shows nothing, though the cases before it stored 5.
        calculator.clear();
        EXPECT_EQ(press(keys), display) << keys.toStdString();
    }
}

TEST_F(Calculation, HistoryKeepsEachEvaluationAndItsNumbersKeepGrowing) {
    platform::replace_file(folder + "/CALC.DBF", "damaged");
    // Makes four evaluations: the star works out 5+3 as 8, the percent sign 8*10% as 0.8, then
    // 0.8+1 gives 1.8 and 1.8+2 gives 3.8. Repeated operators just replace one another.
    press("5+-+3*10%+1=+2=");

    // The latest three, newest first; the history below holds all four.
    EXPECT_EQ(calculator.last_expressions(), (QStringList{"1.8+2", "0.8+1", "8*10%"}));
    EXPECT_EQ(calculator.history().expressions(), (QStringList{"1.8+2", "0.8+1", "8*10%", "5+3"}));
    EXPECT_EQ(history().front(), (platform::DbfRow{{"CEXPR", "5+3"}, {"CRES", "8*"}, {"PORDER", "1"}}));

    calculator.history().clear();
    press("+1=");
    ASSERT_EQ(history().size(), 1u);
    // Clearing empties the history but does not restart its numbering, so the fifth evaluation is
    // number 5.
    EXPECT_EQ(history().front()["PORDER"], "5");
}

// The division left pending by 7/ must not be applied to the recalled text. In -2*4 the leading
// minus is a sign, so the operator is the star and the result -8.
TEST_F(Calculation, ARecalledExpressionIsEvaluatedByItsOwnOperator) {
    const std::pair<QString, QString> cases[] = {{"5+3", "8"}, {"-2*4", "-8"}, {"200+10%", "220"}};
    for (const auto& [expression, result] : cases) {
        calculator.clear();
        press("7/");
        calculator.set_display(expression, 0);
        EXPECT_EQ(press("="), result);
    }
}

} // namespace
} // namespace shell
