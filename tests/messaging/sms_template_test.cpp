#include "messaging/sms_template.h"

#include <gtest/gtest.h>

namespace {

using messaging::TemplateValue;
using Fit = TemplateValue::Fit;

TEST(SmsTemplate, FillsEachPlaceholderToItsOwnCloseInAnyOrder) {
    const std::vector<TemplateValue> values{{"LEDNAME", "VEDA LABORATORIES LTD", Fit::Cut},
                                            {"AMOUNT", "12500", Fit::Digits},
                                            {"DATE", "01/06/25", Fit::Whole},
                                            {"DUES", "1234567", Fit::Digits}};
    const std::pair<const char*, const char*> cases[] = {
        {"Dear <XXXLEDNAME,10>, paid Rs.<XXXAMOUNT,8> on <XXXDATE,0>",
         "Dear VEDA LABOR, paid Rs.12500 on 01/06/25"},
        {"Rs.<XXXAMOUNT,8> to <XXXLEDNAME,4> (<XXXLEDNAME,4>)", "Rs.12500 to VEDA (VEDA)"},
        {"Dues <XXXDUES,5>", "Dues *****"},
        {"No placeholders", "No placeholders"},
        {"<XXXDATEX,3> <XXXCNAME,9>", "<XXXDATEX,3> <XXXCNAME,9>"},
        {"[<XXXLEDNAME>][<XXXAMOUNT,0>][<XXXDATE>]", "[][][01/06/25]"},
        {"<XXXLEDNAME,99999999999>[<XXXAMOUNT,-99999999999>]", "VEDA LABORATORIES LTD[]"},
    };
    for (const auto& [stored, message] : cases)
        EXPECT_EQ(messaging::fill_template(stored, values).toStdString(), message) << stored;
}

TEST(SmsTemplate, AValueIsNeverTakenForAPlaceholder) {
    EXPECT_EQ(
        messaging::fill_template("<XXXLEDNAME,30>: <XXXAMOUNT,5>",
                                 {{"LEDNAME", "<XXXAMOUNT,5>", Fit::Cut}, {"AMOUNT", "7", Fit::Digits}}),
        "<XXXAMOUNT,5>: 7");
}

} // namespace
