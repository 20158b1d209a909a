/*
 * Checks that a settings archive is unpacked into a fresh temp1 folder by `extract_files` and then
 * copied over the data folder by `restore_setting`. The two steps run in that order, the second
 * taking the folder that the first returns. File contents of "old" and "new" show whether a file
 * was replaced.
 */
#include "dispatch/settings_archive.h"

#include "platform/archive.h"
#include "platform/files.h"
#include "support/test_server.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

class SettingsArchive : public testing::Test {
protected:
    // The folders are initialised before this body runs, so the old settings file can be written
    // at once.
    SettingsArchive() { platform::replace_file(data + "/SETTING.DBC", "old"); }

    /// An archive of the data folder's files of these names, each holding "new".
    QString archive_of(const QStringList& names) const {
        platform::replace_file(work + "/content", "new");
        std::vector<platform::ArchiveEntry> entries;
        // Entries carry the data folder's full path without its leading slash, so /a/b becomes
        // a/b/SETTING.DBC. One content file serves for every name.
        for (const QString& name : names)
            entries.push_back({data.mid(1) + '/' + name, work + "/content"});
        platform::write_archive(work + "/my settings.zip", entries);
        return work + "/my settings.zip";
    }

    const QString work = scratch_folder();
    const QString data = scratch_folder();
};

TEST_F(SettingsArchive, ReplacesTheSettingsFromAFreshFolder) {
    platform::make_folder(work + "/temp1");
    // A file from an earlier run, which must be gone after extraction so that it cannot be
    // mistaken for part of the archive.
    platform::replace_file(work + "/temp1/left over", "");
    const auto folder = dispatch::extract_files(
        archive_of({"SETTING.DBC", "SETTING.DCT", "SETTING.DCX", "SETTING/A.DBF"}), work);
    ASSERT_EQ(folder, work + "/temp1");
    EXPECT_FALSE(QFile::exists(work + "/temp1/left over"));

    dispatch::restore_setting(*folder, data);
    EXPECT_EQ(platform::read_file(data + "/SETTING.DBC"), "new");
    EXPECT_EQ(platform::read_file(data + "/SETTING/A.DBF"), "new");
    EXPECT_FALSE(QDir(*folder).exists());
}

// SETTING.DCX is left out. Extraction still succeeds, and it is the restore that throws, before it
// has touched the SETTING.DBC that the archive does hold.
TEST_F(SettingsArchive, AnIncompleteArchiveReplacesNothing) {
    const auto folder =
        dispatch::extract_files(archive_of({"SETTING.DBC", "SETTING.DCT", "SETTING/A.DBF"}), work);
    EXPECT_THROW(dispatch::restore_setting(folder.value(), data), platform::FileError);
    EXPECT_EQ(platform::read_file(data + "/SETTING.DBC"), "old");
}

TEST_F(SettingsArchive, NothingIsExtractedFromABadArchiveOrWithoutAFreshFolder) {
    // The first call is given a plain text file as its archive, the second a work folder that does
    // not exist.
    EXPECT_FALSE(dispatch::extract_files(data + "/SETTING.DBC", work));
    EXPECT_FALSE(dispatch::extract_files(archive_of({"SETTING.DBC"}), work + "/missing"));
}

} // namespace
