#include "messaging/bulk_sms.h"

#include "service_fixture.h"

#include <gmock/gmock.h>

using namespace messaging;
using testing::ElementsAre;

namespace {

std::vector<std::vector<Sms>> groups_of(int single, int double_numbered = 0) {
    std::vector<std::vector<Sms>> groups(single, {{"98", "due"}});
    for (int i = 0; i < double_numbered; ++i)
        groups.push_back({{"98", "due"}, {"99", "due"}});
    return groups;
}

/// Each batch as "first group+groups:messages".
QStringList shown(const std::vector<SmsBatch>& batches) {
    QStringList lines;
    for (const SmsBatch& batch : batches)
        lines << QString("%1+%2:%3").arg(batch.first_group).arg(batch.group_count).arg(batch.messages);
    return lines;
}

TEST(BulkSms, ADocumentClosesAfterTheGroupThatBringsItToAHundred) {
    EXPECT_THAT(shown(bulk_sms_batches("ASHA", groups_of(250))),
                ElementsAre("0+100:100", "100+100:100", "200+50:50"));
    EXPECT_THAT(shown(bulk_sms_batches("ASHA", groups_of(100))), ElementsAre("0+100:100"));
    EXPECT_THAT(shown(bulk_sms_batches("ASHA", groups_of(99, 2))), ElementsAre("0+100:101", "100+1:2"));
    EXPECT_TRUE(bulk_sms_batches("ASHA", {}).empty());
    EXPECT_TRUE(bulk_sms_batches("ASHA", {{}, {}}).empty());
}

TEST(BulkSms, EveryValueOfTheDocumentIsEscaped) {
    EXPECT_EQ(bulk_sms_batches(" A\"B ", {{{"98<", "Tom & <Jerry>"}}}).at(0).document,
              "<Sender From=\"A&quot;B\"><Messages><Msg Number=\"98&lt;\"><Text>Tom &amp; "
              "&lt;Jerry&gt;</Text></Msg></Messages></Sender>");
}

TEST_F(Service, EachBatchIsSentInTurnAndOnlyTheLastStaysInItsFile) {
    web.reply("send1_bulk_sms.php", "0 no balance");
    const QString file = settings.rep_path() + "/sms.xml";
    const std::vector<SmsBatch> batches = bulk_sms_batches("ASHA", groups_of(150));
    EXPECT_THAT(send_bulk_batches(session, {"asha", settings.row().brax_pw}, batches, file),
                ElementsAre(SmsOutcome::Refused, SmsOutcome::Refused));
    EXPECT_EQ(web.requests().size(), 2);
    EXPECT_EQ(platform::read_file(file), batches[1].document.toUtf8());
}

} // namespace
