#include "messaging/whatsapp.h"

#include "platform/files.h"
#include "support/test_session.h"

#include <QDateTime>
#include <QDir>

#include <gtest/gtest.h>

using namespace messaging;

namespace {

struct WhatsApp : testing::Test, TestSession {};

} // namespace

TEST_F(WhatsApp, NeedsBothProgramsAndKeepsOnlyTodaysMessages) {
    Setting row = settings.row();
    row.browser_pt = settings.rep_path();
    settings.save(row);
    EXPECT_EQ(wapp_config(session), std::nullopt);
    platform::replace_file(companion_program(settings), "");
    EXPECT_EQ(wapp_config(session), std::nullopt);
    platform::replace_file(row.browser_pt + "/chrome", "");
    EXPECT_EQ(wapp_config(session), row.browser_pt);
    EXPECT_EQ(prompter.messages(), (QStringList{"tolra EXE not found...", "Web Browser EXE not found..."}));

    const QDir folder(whatsapp_folder(settings));
    platform::make_folder(folder.path());
    for (const auto& [name, age] :
         {std::pair{"old.txt", 1}, {"older.txt", 9}, {"today.txt", 0}, {"old.pdf", 1}}) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.setFileTime(QDateTime::currentDateTime().addDays(-age), QFile::FileModificationTime);
    }
    del_temp_files(settings);
    EXPECT_EQ(folder.entryList(QDir::Files), (QStringList{"old.pdf", "today.txt"}));
}
