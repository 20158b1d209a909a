/*
 * Archives are written, unpacked and compared by the bytes that come back, so these tests rest on
 * the round trip and not on the layout inside the file. Each test gets its own temporary folder,
 * which holds the archive and the folder it is unpacked to. Entries with unusual names or modes
 * come from Python's zipfile, and one RAR archive is laid down byte by byte. Refusals are expected
 * as ArchiveError, and several tests then look at the disk to see what was left there.
 */
#include "platform/archive.h"

#include "platform/files.h"
#include "platform/programs.h"

#include <QDir>
#include <QTemporaryDir>
#include <functional>

#include <gtest/gtest.h>

using namespace platform;

namespace {

struct Archives : testing::Test {
    /// Makes the archive with another ZIP writer, from one entry with this name and file mode.
    void foreign_zip(const QString& name, const QString& mode = "100644") {
        // With -c, the arguments after the script start at sys.argv[1]. The mode is read as octal
        // and shifted by 16 because ZIP keeps a Unix file mode in the upper half of that field.
        // Opening with 'w' replaces the archive of an earlier call.
        const QString script =
            "import sys, zipfile\n"
            "entry = zipfile.ZipInfo(sys.argv[2])\n"
            "entry.external_attr = int(sys.argv[3], 8) << 16\n"
            "with zipfile.ZipFile(sys.argv[1], 'w') as zip: zip.writestr(entry, 'content')";
        ASSERT_TRUE(run_program({"/usr/bin/python3", {"-c", script, zip, name, mode}}).succeeded);
    }

    // The folder must be declared before the two paths, since members are initialised in this
    // order and both ask it for its path.
    QTemporaryDir folder;
    QString zip = folder.filePath("my backup.zip");
    QString out = folder.filePath("out");
};

} // namespace

TEST_F(Archives, FilesComeBackUnderTheirPathsAndAFailedWriteKeepsTheOldArchive) {
    // The length of 8 is given because the text holds a zero byte, at which a plain C string would
    // end.
    const QByteArray dump = QByteArray("INSERT\0\xff", 8).repeated(20'000);
    const QString source = folder.filePath("dump");
    replace_file(source, dump);
    write_archive(zip, {{"data/खाता.sql", source}, {"top", source}});
    // The first entry is readable and the second names no file, so the write fails part way. The
    // two entries unpacked below show that the earlier archive is still in place.
    EXPECT_THROW(write_archive(zip, {{"top", source}, {"gone", source + "x"}}), ArchiveError);

    EXPECT_EQ(extract_archive(zip, out), 2);
    EXPECT_TRUE(read_file(out + "/data/खाता.sql") == dump);
}

TEST_F(Archives, RootedPathsLandBelowTheFolder) {
    for (const auto& [name, path] : {std::pair{"/DATA/a", "/DATA/a"}, {"C:\\DATA\\b", "/DATA/b"}}) {
        foreign_zip(name);
        extract_archive(zip, out);
        EXPECT_EQ(read_file(out + path), "content");
    }
}

TEST_F(Archives, FilesThatTogetherPassTheirRoomStopTheUnpackingAndTheLastIsNotKept) {
    write_archive(zip, {{"first", {}, QByteArray(600, 'a')}, {"second", {}, QByteArray(600, 'b')}});

    // The two files need 600 + 600 = 1200 bytes, so a limit of 1199 is passed only within the
    // second, and the first stays on disk.
    EXPECT_THROW(extract_archive(zip, out, 1199), ArchiveError);
    EXPECT_EQ(QDir(out).entryList(QDir::Files), QStringList{"first"});
    QDir(out).removeRecursively();
    qint64 told = 0;
    EXPECT_EQ(extract_archive(zip, out, 1200, [&](qint64 done) { told = done; }), 2);
    // The last progress call gives the total over both files, not the size of the second.
    EXPECT_EQ(told, 1200);
}

TEST_F(Archives, ClimbingPathsLinksAndDamageFail) {
    // Both climbing names would land beside the out folder, where the check for "escaped" looks.
    // Mode 120777 marks the third entry as a symbolic link.
    for (const auto& [name, mode] :
         {std::pair{"../escaped", "100644"}, {"a\\..\\..\\escaped", "100644"}, {"link", "120777"}}) {
        foreign_zip(name, mode);
        EXPECT_THROW(extract_archive(zip, out), ArchiveError) << name;
    }
    foreign_zip("plain");
    // zipfile stores entries uncompressed by default, and "changed" is as long as "content", so
    // sizes and offsets still fit and only the checksum can tell.
    for (const QByteArray& damaged :
         {read_file(zip).replace("content", "changed"), QByteArray("no archive")}) {
        replace_file(zip, damaged);
        EXPECT_THROW(extract_archive(zip, out), ArchiveError);
    }
    EXPECT_FALSE(QFile::exists(folder.filePath("escaped")));
    EXPECT_TRUE(QDir(out).isEmpty());
}

TEST_F(Archives, AFileThatIsNoArchiveIsToldForWhatItIs) {
    const QString gone = folder.filePath("gone.zip"), empty = folder.filePath("empty.zip"),
                  letter = folder.filePath("letter.zip");
    replace_file(empty, {});
    replace_file(letter, "Dear Sir,\nPlease find our bill attached.\n");
    const std::pair<QString, QString> cases[] = {
        {gone, "There is no file \"" + gone + "\"."},
        {folder.path(), "\"" + folder.path() + "\" is a folder, not a file."},
        {empty, "The file \"" + empty + "\" is empty."},
        {letter, "The file \"" + letter + "\" is not a ZIP or RAR archive."},
    };
    for (const auto& [file, said] : cases) {
        // Unpacking and listing must give the same message for the same file, so both run through
        // one check.
        for (const auto& read : std::vector<std::function<void()>>{[&] { extract_archive(file, out); },
                                                                   [&] { archive_contents(file); }}) {
            try {
                read();
                ADD_FAILURE() << file.toStdString() << " was read";
            } catch (const ArchiveError& error) {
                EXPECT_EQ(QString::fromUtf8(error.what()), said);
            }
        }
    }
    EXPECT_FALSE(QFileInfo::exists(out));
}

TEST_F(Archives, AnOlderBackupInRarFormIsRead) {
    // The archive's header, one file stored as it is, and the end mark.
    replace_file(zip,
                 QByteArray::fromHex("526172211a0700cf907300000d00000000000000"
                                     "f30e7400802d00050000000500000002922a1b4a0000895a14300d0020000000") +
                     "data\\dump.sql" + "books" + QByteArray::fromHex("c43d7b00400700"));
    // The stored name has a backslash, yet the file comes back as dump.sql inside a data folder.
    EXPECT_EQ(extract_archive(zip, out), 1);
    EXPECT_EQ(read_file(out + "/data/dump.sql"), "books");
}

TEST_F(Archives, TheContentsAreReadThroughAndDamageShows) {
    const QString source = folder.filePath("dump");
    replace_file(source, QByteArray("INSERT INTO t VALUES (1);\n").repeated(50'000));
    write_archive(zip, {{"master.sql", source}, {"tran.sql", {}, "x"}});
    // A line has 26 bytes, so 50,000 of them make the 1,300,000 expected here.
    EXPECT_EQ(archive_contents(zip), (std::vector<PackedFile>{{"master.sql", 1'300'000}, {"tran.sql", 1}}));

    QByteArray damaged = read_file(zip);
    // Inverting every bit guarantees that the byte differs from what it was.
    damaged[damaged.size() / 2] = static_cast<char>(~damaged[damaged.size() / 2]);
    replace_file(zip, damaged);
    EXPECT_THROW(archive_contents(zip), ArchiveError);
}

TEST_F(Archives, AFastArchiveHoldsTheSameFiles) {
    const QString source = folder.filePath("dump");
    replace_file(source, QByteArray("INSERT INTO t VALUES (1);\n").repeated(50'000));
    write_archive(zip, {{"tran.sql", source}}, Packing::fast);
    // The 1,300,000 bytes must shrink to less than a thirteenth, so the fast packing still has to
    // compress.
    EXPECT_LT(QFileInfo(zip).size(), 100'000);
    EXPECT_EQ(extract_archive(zip, out), 1);
    EXPECT_EQ(read_file(out + "/tran.sql"), read_file(source));
}
