/*
 * Checks what is on disk after a write that fails, who may read a secret while it is being
 * written, and how export names are built. Each test that touches the disk works in a temporary
 * folder of its own.
 */
#include "platform/files.h"

#include "output_support.h"
#include "platform/page_output.h"
#include "platform/workbook.h"

using namespace platform;

TEST(Files, AFailedWriteOfAnyFormatKeepsTheOldFileAndLeavesNothingElse) {
    Canvas canvas;
    canvas.draw(TextMark{.at = {20, 20}, .text = "Ledger"});
    const std::function<void(const QString&)> writers[] = {
        [](const QString& path) { replace_file(path, QByteArray(5000, 'x')); },
        [&](const QString& path) { write_pdf(canvas, path); },
        [&](const QString& path) { write_tif(canvas, path); },
        [](const QString& path) { write_workbook({.columns = {{"Name"}}}, path); },
    };
    for (const auto& write : writers) {
        const QTemporaryDir folder;
        const QString path = folder.filePath("report");
        replace_file(path, "old");
        EXPECT_THROW(write(folder.filePath("missing/report")), FileError);
        // The comma makes the limit first, and the temporary lives to the end of the full
        // expression, so it covers the write and is lifted before the old file is read back.
        EXPECT_THROW((FullDisk(), write(path)), FileError);
        EXPECT_EQ(read_file(path), "old");
        EXPECT_EQ(files_in(folder), QStringList{"report"});
    }
}

TEST(Files, ASecretIsForItsOwnerOnlyFromItsFirstByte) {
    const QTemporaryDir folder;
    const QString path = folder.filePath("secret");
    const auto others = QFile::ReadGroup | QFile::ReadOther;
    replace_file(path, "open");
    // The check runs inside the callback, on the draft, because looking only at the finished file
    // would miss a time when others could read it.
    replace_file_with(
        path, [&](const QString& draft) { EXPECT_FALSE(QFile::permissions(draft) & others); },
        Access::OwnerOnly);
    EXPECT_FALSE(QFile::permissions(path) & others);
}

TEST(Files, ExportNames) {
    const QTemporaryDir folder;
    for (const char* taken : {"Ledger1.PDF", "Ledger2.PDF", "Ledger4.PDF"})
        replace_file(folder.filePath(taken), "");
    // The first gap counts, not the number after the highest: 1 and 2 are taken, 3 is free, though
    // 4 exists.
    EXPECT_EQ(first_free_name(folder.path(), "Ledger", ".PDF"), folder.filePath("Ledger3.PDF"));

    EXPECT_EQ(with_extension("sales", ".PDF"), "sales.PDF");
    EXPECT_EQ(with_extension("../sales.", ".PDF"), "../sales.PDF");
    EXPECT_EQ(with_extension("sales.pdf", ".PDF"), "sales.pdf");
    EXPECT_EQ(with_extension("../sales..pdf", ".PDF"), "../sales.pdf");
    EXPECT_EQ(safe_file_name("../M/s Asha"), ".._M_s Asha");
}
