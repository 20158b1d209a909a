// The program killed in the middle of a payment, of a new year, of a backup and of a restore, and its server
// after it: the next start comes back by itself with every committed save, and nothing is left half made.

#include "admin/backup.h"
#include "admin/next_year.h"
#include "billprint/designer/design.h"
#include "db/private_server.h"
#include "db/schema.h"
#include "dbupkeep/housekeeping.h"
#include "dbupkeep/triggers.h"
#include "drafts/draft.h"
#include "platform/archive.h"
#include "platform/files.h"
#include "posting/adjustment/adjustment.h"
#include "samples/audit.h"
#include "samples/books.h"
#include "session/session.h"
#include "session/settings.h"
#include "shell/company.h"
#include "shell/restore.h"
#include "shell/work_folder.h"
#include "support/faults.h"
#include "support/scripted_prompter.h"
#include "support/test_company.h"

#include <QDir>
#include <QTest>
#include <QThread>

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <set>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// How the program ended: whether it got to the point where it was to die, and what it told there.
struct Program {
    bool reached = false;
    int told = 0;
};

/// Where the program dies, inside a process of its own.
struct Stop {
    /// Tells the test a number and waits there to be killed.
    std::function<void(int told)> die_here;
    /// The statement before which it dies, counted over every connection followed; with none, the program
    /// dies before the commit of a connection that decides the work, and tells the number of that statement.
    int victim = -1;
    int count = 0;

    void follow(db::Connection& connection, bool decides = true) {
        connection.before_statement = [this, decides](std::string_view sql) {
            if (count == victim || (victim < 0 && decides && sql == "COMMIT"))
                die_here(count);
            ++count;
        };
    }
};

/// Runs `work` in a process of its own, the program, and kills that with SIGKILL once it has reached its
/// stop.
Program killed_in(int victim, const std::function<void(Stop& stop)>& work) {
    int channel[2];
    EXPECT_EQ(pipe(channel), 0);
    const pid_t program = fork();
    if (program == 0) {
        close(channel[0]);
        Stop stop{[&](int told) {
                      if (write(channel[1], &told, sizeof told) == sizeof told)
                          for (;;)
                              pause();
                      _exit(3);
                  },
                  victim};
        try {
            work(stop);
        } catch (...) {
            _exit(1);
        }
        _exit(0);
    }
    close(channel[1]);
    Program ending;
    ending.reached = read(channel[0], &ending.told, sizeof ending.told) == sizeof ending.told;
    close(channel[0]);
    kill(program, SIGKILL);
    int status = 0;
    waitpid(program, &status, 0);
    return ending;
}

/// A company on a server of its own, which the test kills as a power cut would, and which comes back by
/// itself.
struct KilledProgram : testing::Test {
    KilledProgram() {
        settings.set_sql_main_dataname(company.base_name());
        for (const QString& folder : {settings.scratch_path(), settings.variables_path()})
            QDir().mkpath(folder);
    }

    void crash_server() {
        kill(static_cast<pid_t>(server.process_id()), SIGKILL);
        const auto answers = [&] {
            try {
                db::Connection(server.endpoint()).exec("SELECT 1");
                return true;
            } catch (const db::Error&) {
                return false;
            }
        };
        while (answers())
            QThread::msleep(10);
        ASSERT_TRUE(QTest::qWaitFor(answers, 60'000));
    }

    /// What the program does first when it starts again with a company to offer.
    void start_again() {
        shell::WorkFolder work_folder(settings);
        ASSERT_TRUE(work_folder.my_instance());
        work_folder.start_afresh(session.registry());
        ASSERT_FALSE(work_folder.init_error());
        ASSERT_TRUE(shell::connect_master(session)) << prompter.messages().join('|').toStdString();
    }

    bool database_there(const QString& name) {
        return db::Connection(server.endpoint())
            .exists("SELECT 1 FROM information_schema.schemata WHERE schema_name = ?", {name});
    }

    db::PrivateServer server{scratch_folder(), {.buffer_pool_mb = 64, .one_of_many = true}};
    TestCompany company{server.endpoint()};
    db::Connection& db = company.db();
    samples::Books books{db};
    Settings settings{scratch_folder()};
    ScriptedPrompter prompter;
    Session session{settings, prompter, [this] { return server.endpoint(); }};
};

struct KilledPayment : KilledProgram {
    KilledPayment() {
        books.purchase(supplier, "2025-05-02").line("Zinc 20", 1, 400).set("invno", "P-1").save();
        books.purchase(supplier, "2025-05-03").line("Zinc 20", 1, 300).set("invno", "P-2").save();
    }

    /// A payment by cheque of the whole of one bill.
    drafts::DraftChange pay(db::Connection& connection, const QString& bill, int amount,
                            const std::function<void()>& before_saving = {}) {
        const Year year{connection, YearSettings::read(connection), Side::A};
        const DocumentKey key{DocumentKind::Draft, 0};
        posting::AdjustmentTable tadj;
        posting::pymt_adj(year, tadj, supplier, key);
        for (posting::AdjustmentRow& row : tadj)
            if (row.dues_natur == bill)
                row.amount = amount;
        if (before_saving)
            before_saving();
        return drafts::save_draft(year,
                                  {.date = day("2025-06-01"),
                                   .paid_to = supplier,
                                   .paid_by = bank,
                                   .amount = amount,
                                   .mode = 'Q',
                                   .cheque = bill == "P-1" ? "000101" : "000102",
                                   .listed = key,
                                   .split_party = supplier},
                                  tadj);
    }

    /// The program pays the second bill and is killed before the statement `victim` of the save, or before
    /// its commit; gives the number of that statement.
    Program killed_paying(int victim) {
        return killed_in(victim, [&](Stop& stop) {
            db::Connection own(server.endpoint(), db.database());
            pay(own, "P-2", 300, [&] { stop.follow(own); });
        });
    }

    std::vector<int> paid() { return db.all<int>("SELECT paid_amt FROM purchase ORDER BY pno"); }

    const int supplier = books.supplier("Veda Labs");
    const int bank = books.bank("City Bank");
};

TEST_F(KilledPayment, LeavesEveryCommittedPaymentAndNoHalfOneAndTheNextSaveGoesThrough) {
    pay(db, "P-1", 400);
    const auto before = table_checksums(db);

    const Program at_commit = killed_paying(-1);
    ASSERT_TRUE(at_commit.reached);
    ASSERT_GT(at_commit.told, 4);
    for (const int victim : {at_commit.told / 4, at_commit.told / 2, at_commit.told * 3 / 4}) {
        ASSERT_TRUE(killed_paying(victim).reached) << victim;
        EXPECT_EQ(table_checksums(db), before) << "killed before statement " << victim;
    }
    // The program at the commit, then the server.
    ASSERT_TRUE(killed_paying(-1).reached);
    crash_server();
    start_again();
    EXPECT_EQ(table_checksums(db), before);
    EXPECT_THAT(db.all<QString>("SELECT CONCAT(sno, ' ', cheque, ' ', amount) FROM draft"),
                ElementsAre("1 000101 400.00"));
    EXPECT_THAT(paid(), ElementsAre(400, 0));

    // Nothing that the killed saves held keeps the next one waiting, and it takes the next number.
    pay(db, "P-2", 300);
    EXPECT_THAT(db.all<QString>("SELECT CONCAT(sno, ' ', cheque, ' ', amount) FROM draft ORDER BY sno"),
                ElementsAre("1 000101 400.00", "2 000102 300.00"));
    EXPECT_THAT(paid(), ElementsAre(400, 300));
    EXPECT_THAT(samples::ledger_faults(db), IsEmpty());
}

// The server killed under a running program as it is about to commit a payment: the save fails, and once the
// server is back, nothing of it is there and the same save goes through.
TEST_F(KilledPayment, WhoseServerIsKilledAtTheCommitFailsAndCanBeSavedAgain) {
    pay(db, "P-1", 400);
    const auto before = table_checksums(db);
    EXPECT_THROW(pay(db, "P-2", 300,
                     [&] {
                         db.before_statement = [&](std::string_view sql) {
                             if (sql != "COMMIT")
                                 return;
                             db.before_statement = {};
                             crash_server();
                         };
                     }),
                 db::Error);
    EXPECT_EQ(table_checksums(db), before);
    pay(db, "P-2", 300);
    EXPECT_THAT(paid(), ElementsAre(400, 300));
    EXPECT_THAT(samples::ledger_faults(db), IsEmpty());
}

struct KilledNewYear : KilledProgram {
    KilledNewYear() {
        const int customer = books.customer("Asha Medicals");
        books.purchase(books.supplier("Veda Labs"), "2025-05-02").line("Zinc 20", 10, 40).save();
        books.sale(customer, "2025-06-10").line("Zinc 20", 4, 60).save();
        books.sale(customer, "2026-03-31").line("Zinc 20", 1, 60).unbilled().save();
    }

    admin::YearRun run() const {
        return {server.endpoint(), company.base_name(), TestCompany::ccode, Side::A, true};
    }

    /// The program makes the next year and is killed before the statement `victim`, counted over the run's
    /// connections, or before the commit that decides the run.
    Program killed_making(int victim) {
        return killed_in(victim, [&](Stop& stop) {
            int made = 0;
            admin::YearRun watched = run();
            // The old year's connection, the second, decides the run by its commit.
            watched.watch = [&](db::Connection& connection) { stop.follow(connection, made++ == 1); };
            admin::create_next_year(watched, {.items = true, .balances = true, .heads = true, .stock = true});
        });
    }

    const QString next = db::company_database(company.base_name(), 2);
};

TEST_F(KilledNewYear, LeavesNoHalfYearOnceTheProgramStartsAgain) {
    const auto before = table_checksums(db);
    const auto master_before = table_checksums(company.master());
    const Program at_commit = killed_making(-1);
    ASSERT_TRUE(at_commit.reached);
    ASSERT_GT(at_commit.told, 20);
    EXPECT_TRUE(database_there(next)) << "a half year is there until the next start";
    start_again();
    EXPECT_FALSE(database_there(next));

    for (const int victim : {at_commit.told / 3, at_commit.told * 2 / 3, at_commit.told - 1}) {
        SCOPED_TRACE("killed before statement " + std::to_string(victim));
        ASSERT_TRUE(killed_making(victim).reached);
        crash_server();
        start_again();
        EXPECT_FALSE(database_there(next));
        EXPECT_EQ(table_checksums(db), before);
        EXPECT_EQ(table_checksums(company.master()), master_before);
    }

    // Once the program has started again, a run goes through and makes the whole year.
    const admin::CarryResult made = admin::create_next_year(run(), {.items = true, .balances = true});
    EXPECT_EQ(made.ccode, 2);
    EXPECT_TRUE(db::database_exists(server.endpoint(), next));
    EXPECT_EQ(company.master().value<int>("SELECT backcode FROM compinfo WHERE ccode = 2"), 1);

    // Killed after the commit that decided the run, the year keeps its mark with the row that says it is
    // whole: the next start takes the mark off and keeps the year.
    db::Connection year(server.endpoint(), next);
    year.exec("CREATE TABLE unfinished (mark INT)");
    year.exec("INSERT INTO unfinished (mark) VALUES (1)");
    start_again();
    EXPECT_TRUE(db::database_exists(server.endpoint(), next));
    EXPECT_FALSE(year.exists("SELECT 1 FROM information_schema.tables WHERE table_schema = DATABASE() AND "
                             "table_name = 'unfinished'"));
}

TEST_F(KilledNewYear, AYearThatAnotherCopyIsMakingIsLeftToIt) {
    const Program reached = killed_in(-1, [&](Stop& stop) {
        admin::YearRun watched = run();
        watched.progress = Progress([&](const QString& step, qint64, qint64) {
            if (step != "Correcting Stocks in New Year")
                return;
            // The other copy starts while this one is still at work.
            start_again();
            stop.die_here(database_there(next) ? 1 : 2);
        });
        admin::create_next_year(watched, {.items = true});
    });
    ASSERT_TRUE(reached.reached);
    EXPECT_EQ(reached.told, 1);
}

/// The program saves a copy of a format and is killed before the statement `victim` of the save, or before
/// its commit; gives the number of that statement.
Program killed_saving_format(const db::Endpoint& server, const QString& database, int victim) {
    return killed_in(victim, [&](Stop& stop) {
        db::Connection own(server, database);
        namespace designer = billprint::designer;
        designer::Design design = designer::load_design(own, "GST Invoice", designer::Source::Saved,
                                                        designer::FormatType::Bill, "27AAACD1234F1Z5");
        stop.follow(own);
        designer::save_design(own, design, "KEYED COPY");
    });
}

TEST_F(KilledProgram, InAFormatSaveLeavesNoHalfFormat) {
    const auto before = table_checksums(db);
    const Program at_commit = killed_saving_format(server.endpoint(), db.database(), -1);
    ASSERT_TRUE(at_commit.reached);
    for (const int victim : {at_commit.told / 2, at_commit.told - 1}) {
        ASSERT_TRUE(killed_saving_format(server.endpoint(), db.database(), victim).reached);
        EXPECT_EQ(table_checksums(db), before) << "killed before statement " << victim;
    }
    ASSERT_TRUE(killed_saving_format(server.endpoint(), db.database(), -1).reached);
    crash_server();
    start_again();
    EXPECT_EQ(table_checksums(db), before);
    EXPECT_FALSE(db.exists("SELECT 1 FROM bil_form WHERE for_name = 'KEYED COPY'"));
}

struct KilledBackup : KilledProgram {
    KilledBackup() {
        // Enough rows that the dump and the archive take a while to write.
        db.exec(
            "INSERT INTO narration (ent_type, s_no, narration) SELECT 'ZZ', seq, MD5(seq) FROM seq_1_to_400000");
        job.ccode = TestCompany::ccode;
        job.base_name = company.base_name();
        job.folder = scratch_folder() + "/BACKUP";
    }

    /// Takes a backup in the program, which is killed once `is_time` holds, as looked at from outside.
    bool killed_backing_up(const std::function<bool()>& is_time) {
        const pid_t program = fork();
        if (program == 0) {
            try {
                admin::take_backup(session, job);
            } catch (...) {
                _exit(1);
            }
            _exit(0);
        }
        bool caught = false;
        while (!caught && waitpid(program, nullptr, WNOHANG) == 0) {
            caught = is_time();
            if (!caught)
                QThread::usleep(200);
        }
        kill(program, SIGKILL);
        waitpid(program, nullptr, 0);
        return caught;
    }

    /// Whether a file whose name begins so is in a folder, hidden or not; a folder counts too.
    static bool holds(const QString& folder, const QString& start) {
        for (const QFileInfo& entry : QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden |
                                                                 QDir::NoDotAndDotDot | QDir::System))
            if (entry.fileName().startsWith(start) && (entry.isDir() || entry.size() > 0))
                return true;
        return false;
    }
    QStringList left_in(const QString& folder) {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System);
    }

    admin::BackupJob job;
};

TEST_F(KilledBackup, LeavesTheEarlierBackupWholeAndNoHalfOne) {
    const QString archive = admin::archive_of(job);
    admin::take_backup(session, job);
    const QByteArray earlier = platform::read_file(archive);
    const QString scratch = settings.scratch_path();

    // While the dump is written, into a folder of the scratch folder that holds the login.
    ASSERT_TRUE(killed_backing_up([&] {
        for (const QString& folder : QDir(scratch).entryList({"client*"}, QDir::Dirs))
            if (holds(scratch + "/" + folder, "tran.sql"))
                return true;
        return false;
    }));
    crash_server();
    EXPECT_EQ(platform::read_file(archive), earlier);
    EXPECT_THAT(left_in(job.folder), ElementsAre(QFileInfo(archive).fileName()));
    start_again();
    EXPECT_THAT(QDir(scratch).entryList(QDir::Dirs | QDir::NoDotAndDotDot), IsEmpty())
        << "the login and the dumps are gone";

    // Once the new archive stands under its passing name, while it is read back before it takes the backup's
    // place.
    ASSERT_TRUE(killed_backing_up([&] { return holds(job.folder, QFileInfo(archive).fileName() + ".new"); }));
    crash_server();
    EXPECT_EQ(platform::read_file(archive), earlier);
    start_again();
    admin::take_backup(session, job);
    EXPECT_THAT(left_in(job.folder),
                testing::UnorderedElementsAre(QFileInfo(archive).fileName(),
                                              QFileInfo(admin::previous_archive_of(job)).fileName()));
    EXPECT_EQ(platform::read_file(admin::previous_archive_of(job)), earlier);
}

struct KilledRestore : KilledProgram {
    KilledRestore() {
        db.exec("UPDATE compinfo SET idstate = 1");
        dbupkeep::equip_company(db);
        books.purchase(books.supplier("Veda Labs"), "2025-05-02").line("Zinc 20", 10, 40).save();
        admin::BackupJob job;
        job.ccode = TestCompany::ccode;
        job.base_name = company.base_name();
        job.folder = scratch_folder() + "/BACKUP";
        admin::take_backup(session, job);
        platform::make_folder(unpacked);
        platform::extract_archive(admin::archive_of(job), unpacked);
        backed_up = books_now();
        enter_later();
        replaced = books_now();
    }

    /// What is entered after the backup was taken, the same every time.
    void enter_later() {
        db.exec("UPDATE compinfo SET cname = 'Later'");
        company.master().exec("UPDATE compinfo SET cname = 'Later'");
        db.exec("INSERT INTO narration (ent_type, s_no, narration) VALUES ('ZZ', 1, 'after the backup')");
    }

    /// The rows of every table of the company's and the master database but the work tables.
    using Books = std::pair<std::map<QString, QString>, std::map<QString, QString>>;
    Books books_now() { return {lasting(db), lasting(company.master())}; }
    static std::map<QString, QString> lasting(db::Connection& connection) {
        std::map<QString, QString> tables = table_checksums(connection);
        // The checksums name each table after its database.
        std::erase_if(tables, [](const auto& table) {
            return dbupkeep::is_scratch_table(table.first.section('.', -1));
        });
        return tables;
    }

    /// The program restores the backup and is killed before the statement `victim`, counted over the
    /// restore's connections; with `at_swap`, before the statement that puts the backup in the books' place.
    /// With neither, it tells the number of statements once the restore has ended.
    Program killed_restoring(int victim, bool at_swap = false) {
        return killed_in(victim, [&](Stop& stop) {
            Session own(settings, prompter, [this] { return server.endpoint(); });
            shell::gd_restore(own, shell::find_backup(unpacked), [&](db::Connection& connection) {
                stop.follow(connection, false);
                connection.before_statement = [&,
                                               counted = connection.before_statement](std::string_view sql) {
                    if (at_swap && sql.starts_with("RENAME TABLE"))
                        stop.die_here(stop.count);
                    counted(sql);
                };
            });
            stop.die_here(stop.count);
        });
    }

    /// Waits until the server has ended the work of the killed program's connections. A statement that was
    /// running when its program died goes on to its end, and the next start leaves alone a database that a
    /// connection still works in, as another copy's restore would be.
    void let_the_killed_statements_end() {
        db::Connection watch(server.endpoint());
        for (int tries = 0; tries < 3000; ++tries) {
            if (!watch.exists("SELECT 1 FROM information_schema.processlist WHERE id <> CONNECTION_ID() AND "
                              "db LIKE ?",
                              {db::like_literal(company.base_name()) + "%restoring%"}))
                return;
            QThread::msleep(10);
        }
        FAIL() << "a killed restore's connections stayed on the server";
    }

    /// The databases, tables and logins of the base name that a restore works with.
    std::vector<QString> left_of_restores() {
        const QString base = db::like_literal(company.base_name()) + '%';
        return db::Connection(server.endpoint())
            .all<QString>(
                "SELECT schema_name FROM information_schema.schemata WHERE schema_name LIKE ? AND "
                "schema_name LIKE '%restoring%' UNION ALL SELECT CONCAT(table_schema, '.', table_name) "
                "FROM information_schema.tables WHERE table_schema LIKE ? AND (table_name LIKE "
                "'\\_old\\_%' OR table_name LIKE 'unfinished%') UNION ALL SELECT CONCAT(user, '@', host) "
                "FROM mysql.user WHERE user LIKE ?",
                {base, base, base});
    }

    const QString unpacked = scratch_folder() + "/unpacked";
    Books backed_up;
    Books replaced;
};

TEST_F(KilledRestore, LeavesTheBooksWhollyAsTheyWereOrWhollyRestoredAndARestoreAfterwardsWorks) {
    ASSERT_NE(backed_up, replaced);
    const Program at_swap = killed_restoring(-1, true);
    ASSERT_TRUE(at_swap.reached);
    const Program at_end = killed_restoring(-1);
    ASSERT_TRUE(at_end.reached);
    EXPECT_EQ(books_now(), backed_up) << "a whole restore brings back the backup";
    enter_later();
    ASSERT_GT(at_swap.told, 2);
    ASSERT_GT(at_end.told, at_swap.told + 2);

    // The server is killed too at the swap and after it; it comes back by itself only so many times.
    const std::set<int> with_server{at_swap.told, at_swap.told + 1, at_end.told - 1};
    for (const int victim : {0, 1, at_swap.told / 2, at_swap.told, at_swap.told + 1,
                             (at_swap.told + at_end.told) / 2, at_end.told - 1}) {
        SCOPED_TRACE("killed before statement " + std::to_string(victim));
        ASSERT_TRUE(killed_restoring(victim).reached);
        if (with_server.contains(victim))
            crash_server();
        else
            let_the_killed_statements_end();
        start_again();
        const Books now = books_now();
        EXPECT_TRUE(now == replaced || now == backed_up);
        EXPECT_EQ(now == backed_up, victim > at_swap.told)
            << "the books are the backup's once it is swapped in";
        EXPECT_THAT(left_of_restores(), IsEmpty());
        EXPECT_THAT(dbupkeep::missing_triggers(db), IsEmpty());
        if (now == backed_up)
            enter_later();
    }

    // Once the program has started again, a restore goes through.
    prompter = {};
    shell::gd_restore(session, shell::find_backup(unpacked));
    EXPECT_EQ(prompter.notices.last(), "Finished!");
    EXPECT_EQ(books_now(), backed_up);
    EXPECT_THAT(left_of_restores(), IsEmpty());
    EXPECT_THAT(dbupkeep::missing_triggers(db), IsEmpty());
}

} // namespace
