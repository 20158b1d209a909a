#include "messaging/bulk_sms.h"

#include <gmock/gmock.h>

namespace messaging {
namespace {

std::vector<std::vector<Sms>> parties_of(int count, int numbers_each) {
    return std::vector<std::vector<Sms>>(
        static_cast<std::size_t>(count),
        std::vector<Sms>(static_cast<std::size_t>(numbers_each), {"98220", "Due"}));
}

TEST(BulkSms, ABatchClosesAfterThePartyThatBringsItToAHundred) {
    auto parties = parties_of(99, 1);
    parties.push_back({{"1", "a"}, {"2", "b"}});
    parties.push_back({{"3", "c"}});
    const auto batches = bulk_batches("DUNMRW", parties);
    ASSERT_EQ(batches.size(), 2U);
    EXPECT_EQ(batches[0].messages.size(), 101U);
    EXPECT_EQ(batches[1].messages, std::vector<std::size_t>{101});
    EXPECT_TRUE(
        batches[1].document ==
        "<Sender From=\"DUNMRW\"><Messages><Msg Number=\"3\"><Text>c</Text></Msg></Messages></Sender>");
    EXPECT_TRUE(bulk_batches("X", {}).empty());
}

TEST(BulkSms, ValuesCannotBreakTheDocument) {
    const auto batches = bulk_batches(" A\"B ", {{{" 98<220 ", "Rs. 5 & \"more\" </Text>"}}});
    ASSERT_EQ(batches.size(), 1U);
    EXPECT_EQ(
        batches[0].document.toStdString(),
        "<Sender From=\"A&quot;B\"><Messages><Msg Number=\"98&lt;220\"><Text>Rs. 5 &amp; &quot;more&quot; "
        "&lt;/Text&gt;</Text></Msg></Messages></Sender>");
}

} // namespace
} // namespace messaging
