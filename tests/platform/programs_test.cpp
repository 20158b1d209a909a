/*
 * Runs real programs, mostly cat, to check that arguments and bytes arrive unchanged, that a
 * failure comes back in the result, and that a running child can be found and ended.
 */
#include "platform/programs.h"

#include "platform/files.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace platform;

TEST(Programs, ArgumentsMeetNoShellAndFailuresAreTold) {
    const QTemporaryDir folder;
    replace_file(folder.filePath("in"), "fed, ");
    replace_file(folder.filePath("a; $b"), "named");
    // cat copies its input at "-" and then the named file, which it finds only from the working
    // folder. A shell would cut "a; $b" at the semicolon.
    const Command cat{"cat", {"-", "a; $b"}, folder.path(), folder.filePath("in"), folder.filePath("out")};
    EXPECT_TRUE(run_program(cat).succeeded);
    EXPECT_EQ(read_file(folder.filePath("out")), "fed, named");

    const RunResult failed = run_program({"cat", {folder.filePath("absent")}});
    EXPECT_FALSE(failed.succeeded);
    EXPECT_TRUE(failed.errors.contains("absent"));
    EXPECT_FALSE(run_program({folder.filePath("absent")}).succeeded);
    EXPECT_FALSE(start_program({folder.filePath("absent")}));
}

TEST(Programs, OurOwnChildIsListedAndCanBeEnded) {
    QProcess child;
    child.start("cat", QStringList());
    // The echo proves that cat itself is running before the processes are listed.
    child.write("running");
    ASSERT_TRUE(child.waitForReadyRead());
    const auto processes = own_processes();
    const auto found = std::ranges::find(processes, child.processId(), &Process::id);
    ASSERT_TRUE(found != processes.end());
    EXPECT_EQ(found->name, "cat");

    end_process(*found);
    EXPECT_TRUE(child.waitForFinished());
}

TEST(Programs, BytesGivenAsInputReachTheProgramWhole) {
    const QTemporaryDir folder;
    // 23 bytes 20,000 times make 460,000, more than a Linux pipe holds by default.
    const QByteArray secret = QByteArray("line one\nsecond; $HOME\n").repeated(20000);
    EXPECT_TRUE(
        run_program({.program = "cat", .output_file = folder.filePath("out"), .input = secret}).succeeded);
    EXPECT_EQ(read_file(folder.filePath("out")), secret);
}
