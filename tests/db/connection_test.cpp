#include "core/text.h"
#include "db/bulk_insert.h"
#include "db/bulk_update.h"
#include "db/rows/led_dbf.h"
#include "db/transaction.h"
#include "db/writing_thread.h"
#include "support/peer.h"
#include "support/test_company.h"
#include "support/test_server.h"

#include <gmock/gmock.h>

#include <thread>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::ThrowsMessage;

namespace {

enum class Nature : char { Debit = 'D', Credit = 'C' };

struct Entry {
    int id = 0;
    QString name;
    Decimal amount;
    QDate date;
    Nature nature = Nature::Debit;
    bool billed = false;
    std::optional<int> mark;
};
DB_ROW(Entry, id, name, amount, date, nature, billed, mark)

/// What the server weighs a character as, in hexadecimal.
struct CharacterWeight {
    int code = 0;
    QString weight;
};
DB_ROW(CharacterWeight, code, weight)

class Database : public testing::Test {
protected:
    Database() {
        db.exec_script("CREATE TABLE entry ( -- a test's own; not in the schema\n"
                       "  id INT AUTO_INCREMENT PRIMARY KEY, name TEXT DEFAULT '', amount DECIMAL(30,12),\n"
                       "  date CHAR(8), nature CHAR(1), billed CHAR(1), mark INT);\n");
    }

    static QString empty_database() {
        db::Connection(test_server()).exec("CREATE OR REPLACE DATABASE client");
        return "client";
    }

    void add(int id) { db.insert("entry", {{"id", id}}); }
    std::vector<int> ids() { return db.all<int>("SELECT id FROM entry ORDER BY id"); }

    void drop_connection() {
        other.exec("KILL " + std::to_string(db.id()));
        while (other.exists("SELECT 1 FROM information_schema.processlist WHERE id = ?", {db.id()}))
            std::this_thread::yield();
    }

    db::Connection db{test_server(), empty_database()};
    db::Connection other{test_server(), db.database()};
};

TEST_F(Database, ValuesComeBackAsTheyWent) {
    const Entry written{7,
                        "O'Neil \\ 100% ? \"दवा\"; DROP TABLE entry" + QString(1000, u'x'),
                        -123456789012345.000000000001_d,
                        day("2025-04-10"),
                        Nature::Credit,
                        true,
                        std::nullopt};
    EXPECT_EQ(db.insert("entry", db::assignments(written)), 7);

    const auto read = db.value<Entry>("SELECT * FROM entry WHERE name = ?", {written.name});
    EXPECT_EQ(read.name, written.name);
    EXPECT_EQ(read.amount, written.amount);
    EXPECT_EQ(read.date, written.date);
    EXPECT_EQ(read.nature, Nature::Credit);
    EXPECT_TRUE(read.billed);
    EXPECT_FALSE(read.mark);
    EXPECT_EQ(db.value<QString>("SELECT CONCAT(date, nature, billed) FROM entry"), "20250410CY");
}

/// The server compares a side's letter without regard to case, so a 'c' that another program stored is read
/// as 'C' wherever a column of a side or a nature comes back, by any road; other columns keep their letters.
TEST_F(Database, ASideInSmallLettersIsReadAsTheServerComparesIt) {
    db.exec("INSERT INTO entry (id, name, nature) VALUES (1, 'c', 'c')");
    ASSERT_TRUE(db.exists("SELECT 1 FROM entry WHERE nature = 'C'"));
    EXPECT_EQ(db.value<Entry>("SELECT * FROM entry").nature, Nature::Credit);
    EXPECT_EQ(db.value<char>("SELECT nature FROM entry"), 'C');
    EXPECT_EQ(db.value<char>("SELECT name AS NATURE FROM entry"), 'C');
    Nature as_text = Nature::Debit;
    db.each<Entry>(
        "SELECT * FROM entry", {}, [&](const Entry& row) { as_text = row.nature; }, db::Transfer::Text);
    EXPECT_EQ(as_text, Nature::Credit);
    EXPECT_EQ(db.value<char>("SELECT name FROM entry"), 'c');
    EXPECT_EQ(db.value<QString>("SELECT nature FROM entry WHERE nature = 'C'"), "C");
}

/// Flags, cancel marks and kinds of document come back in capitals too: a 'y' that another program stored is
/// a set flag, as `not_ef_stk = 'Y'` takes it, and an 'x' a cancelled bill.
TEST_F(Database, AFlagOrKindInSmallLettersIsReadAsTheServerComparesIt) {
    db.exec("CREATE TABLE marks (not_ef_stk CHAR(1), bil_status CHAR(1), salepur CHAR(1), remark CHAR(1))");
    db.exec("INSERT INTO marks VALUES ('y', 'x', 'p', 'y')");
    ASSERT_TRUE(
        db.exists("SELECT 1 FROM marks WHERE not_ef_stk = 'Y' AND bil_status = 'X' AND salepur = 'P'"));
    EXPECT_TRUE(db.value<bool>("SELECT not_ef_stk FROM marks"));
    EXPECT_EQ(db.value<QString>("SELECT CONCAT(bil_status, salepur) AS salepur FROM marks"), "xp");
    EXPECT_EQ(db.value<char>("SELECT bil_status FROM marks"), 'X');
    EXPECT_EQ(db.value<char>("SELECT salepur FROM marks"), 'P');
    EXPECT_FALSE(db.value<bool>("SELECT remark FROM marks"));
}

/// Texts are one, and come in order, as the server's collation compares them: blind to letter case, to
/// trailing blanks and to the accents of Latin, Greek and Cyrillic letters, each character weighing as its
/// capital. Every character of the first plane weighs as the server weighs it, and pairs compare as its
/// STRCMP compares them.
TEST_F(Database, TextsAreOneAndInOrderAsTheServerComparesThem) {
    struct Pair {
        QString one, other;
    };
    const Pair pairs[] = {
        {"B1", "b1  "},  {"ä1", "A1"},    {"Ä", "a"}, {"ß", "s"},   {"é", "E"}, {"ǖ", "u"},
        {"ё", "Е"},      {"й", "и"},      {"क़", "क"}, {"a", "_"},   {"ä", "b"}, {"Z9", "z10"},
        {"दवा", "दवा "}, {"ab 1", "AB1"}, {"µ", "Μ"}, {"x", "x\t"}, {"", " "},  {"𝟏", "𝟐"},
    };
    for (const Pair& pair : pairs) {
        SCOPED_TRACE(pair.one.toStdString() + " / " + pair.other.toStdString());
        const int server = db.value<int>("SELECT STRCMP(?, ?)", {pair.one, pair.other});
        const int ours = compare_as_stored(pair.one, pair.other);
        EXPECT_EQ((ours > 0) - (ours < 0), server);
        EXPECT_EQ(same_as_stored(pair.one, pair.other), server == 0);
        EXPECT_EQ(stored_key(pair.one) == stored_key(pair.other), server == 0);
    }
    int differing = 0;
    db.each<CharacterWeight>(
        "SELECT seq AS code, HEX(WEIGHT_STRING(CONVERT(CHAR(seq USING utf32) USING utf8mb4) COLLATE "
        "utf8mb4_general_ci)) AS weight FROM seq_33_to_65535 WHERE seq NOT BETWEEN 55296 AND 57343 AND seq <> 65279",
        {}, [&](const CharacterWeight& row) {
            const int code = row.code;
            const QString& weight = row.weight;
            const char32_t character = static_cast<char32_t>(code);
            const QList<uint> ours = stored_key(QString::fromUcs4(&character, 1)).toUcs4();
            const QString our_weight =
                ours.isEmpty() ? QString() : QString("%1").arg(ours.front(), 4, 16, QChar(u'0')).toUpper();
            if (our_weight != weight && ++differing <= 10)
                ADD_FAILURE() << "U+" << QString::number(code, 16).toStdString() << ": the server weighs "
                              << weight.toStdString() << ", we " << our_weight.toStdString();
        });
    EXPECT_EQ(differing, 0);
}

TEST_F(Database, ListsAndBulkInserts) {
    db::BulkInsert bulk(db, "entry", {"id", "amount"});
    for (int id = 1; id <= 25'000; ++id)
        bulk.add({id, 0.01_d});
    bulk.finish();

    EXPECT_EQ(db.value<Decimal>("SELECT SUM(amount) FROM entry"), 250);
    EXPECT_THAT(db.all<int>("SELECT id FROM entry WHERE name <> '?' AND id IN (?) AND id > ?",
                            {db::list(std::vector{1, 2, 3}), 1}),
                ElementsAre(2, 3));
    const auto none = db::list(std::vector<int>{});
    EXPECT_FALSE(db.exists("SELECT 1 FROM entry WHERE id IN (?)", {none}));
    EXPECT_EQ(db.value<int>("SELECT COUNT(*) FROM entry WHERE id NOT IN (?)", {none}), 25'000);
}

// Its full batches share one prepared statement, which the connection made again must prepare anew.
TEST_F(Database, ABulkInsertGoesOnOverAConnectionMadeAgain) {
    db::BulkInsert bulk(db, "entry", {"id", "amount"});
    const auto add_rows = [&](int from, int to) {
        for (int id = from; id <= to; ++id)
            bulk.add({id, 1_d});
    };
    add_rows(1, 4'000);
    drop_connection();
    add_rows(4'001, 9'000);
    bulk.finish();

    EXPECT_EQ(db.value<int>("SELECT COUNT(*) FROM entry"), 9'000);
    EXPECT_EQ(db.value<Decimal>("SELECT SUM(amount) FROM entry"), 9'000);
}

// Handed to a writing thread, the statements of several writers are written in the order that they were made:
// the update finds every row that the insert before it wrote. A failed one fails the wait, and those after it
// are not written.
TEST_F(Database, BulkWritersOnAWritingThreadWriteInTheirOrderAndFailTheWait) {
    {
        db::WritingThread writing;
        db::BulkInsert inserted(db, "entry", {"id", "amount"}, {}, &writing);
        for (int id = 1; id <= 9'000; ++id)
            inserted.add({id, 1_d});
        inserted.finish();
        db::BulkUpdate updated(db, "entry", {"id", "amount"}, &writing);
        for (int id = 1; id <= 9'000; ++id)
            updated.add({id, 2_d});
        updated.finish();
        writing.wait();
    }
    EXPECT_EQ(db.value<int>("SELECT COUNT(*) FROM entry"), 9'000);
    EXPECT_EQ(db.value<Decimal>("SELECT SUM(amount) FROM entry"), 18'000);
    {
        db::WritingThread writing;
        db::BulkInsert inserted(db, "entry", {"id", "amount"}, {}, &writing);
        // 2,000 rows to a statement: the second one names a key that stands.
        for (int id = 9'001; id <= 20'000; ++id)
            inserted.add({id == 12'000 ? 1 : id, 1_d});
        inserted.finish();
        EXPECT_THROW(writing.wait(), db::Error);
    }
    EXPECT_EQ(db.value<int>("SELECT COUNT(*) FROM entry"), 11'000);
    EXPECT_EQ(db.value<int>("SELECT MAX(id) FROM entry"), 11'000);
}

TEST_F(Database, MistakesThrowAndLeaveTheConnectionUsable) {
    add(1);
    add(2);
    EXPECT_THROW(add(1), db::Error);
    EXPECT_THROW(db.insert("entry", {{"amount", "10+1"}}), db::Error);
    EXPECT_THROW(db.all<Entry>("SELECT id AS misspelt FROM entry"), db::Error);
    EXPECT_THROW(db.all<int>("SELECT id FROM entry WHERE id = ?"), db::Error);
    EXPECT_THROW(db.each<int>("SELECT id FROM entry", {}, [&](int) { add(3); }), db::Error);
    EXPECT_EQ(db.first<int>("SELECT id FROM entry ORDER BY id"), 1);
    EXPECT_THAT(ids(), ElementsAre(1, 2));
}

TEST_F(Database, OnlyCommittedWorkStays) {
    {
        db::Transaction outer(db);
        add(1);
        {
            const db::Transaction abandoned(db);
            add(2);
        }
        db::Transaction inner(db);
        add(3);
        inner.commit();
        outer.commit();
    }
    {
        const db::Transaction abandoned(db);
        db::Transaction inner(db);
        add(4);
        inner.commit();
    }
    EXPECT_THAT(ids(), ElementsAre(1, 3));
}

TEST_F(Database, ASnapshotSeesOneMoment) {
    {
        const db::Snapshot snapshot(db);
        other.insert("entry", {{"id", 1}});
        EXPECT_THAT(ids(), IsEmpty());
        EXPECT_THROW(add(2), db::Error);
    }
    EXPECT_THAT(ids(), ElementsAre(1));
}

TEST_F(Database, AConnectionDroppedWhileIdleIsMadeAgain) {
    int reconnects = 0;
    db.after_reconnect = [&] { ++reconnects; };
    drop_connection();
    add(1);
    EXPECT_THAT(ids(), ElementsAre(1));
    EXPECT_EQ(reconnects, 1);
}

/// Heads looked up from their lines by number, where the server would prefilter the look-ups by the heads'
/// kinds: no connection of ours lets it, nor one made again after a drop, and the read finds every row.
TEST_F(Database, NoReadPrefiltersItsLookUpsByASecondIndex) {
    db.exec_script(
        "CREATE TABLE head (id INT AUTO_INCREMENT PRIMARY KEY, no INT NOT NULL, kind CHAR(1) NOT NULL,\n"
        "  KEY (no), KEY (kind));\n"
        "CREATE TABLE line (id INT AUTO_INCREMENT PRIMARY KEY, no INT NOT NULL, KEY (no));\n"
        "INSERT INTO head (no, kind) SELECT seq, ELT(1 + seq % 3, 'R', 'S', 'J') FROM seq_1_to_3000;\n"
        "INSERT INTO line (no) SELECT seq DIV 3 FROM seq_1_to_9000;\n");
    const std::string read =
        "SELECT STRAIGHT_JOIN COUNT(*) FROM line JOIN head ON head.no = line.no WHERE head.kind = 'R'";
    const auto plan = [&](const std::string& before) {
        return db.value<QString>(before + "EXPLAIN FORMAT=JSON " + read).toStdString();
    };
    ASSERT_THAT(plan("SET STATEMENT optimizer_switch = 'rowid_filter=on' FOR "), HasSubstr("rowid_filter"));
    EXPECT_THAT(plan(""), Not(HasSubstr("rowid_filter")));
    drop_connection();
    EXPECT_THAT(plan(""), Not(HasSubstr("rowid_filter")));
    // The heads of kind R are those of every third number, 3 to 3000; lines 3 to 2997 come three to a
    // number, and 3000 has one.
    EXPECT_EQ(db.value<int>(read), 999 * 3 + 1);
}

TEST_F(Database, AConnectionLostInATransactionSavesNothing) {
    {
        db::Transaction save(db);
        add(1);
        drop_connection();
        EXPECT_THAT([&] { add(2); },
                    ThrowsMessage<db::Error>(HasSubstr("connection to the data server was lost")));
        EXPECT_THROW(add(3), db::Error);
        EXPECT_THROW(save.commit(), db::Error);
    }
    EXPECT_THAT(ids(), IsEmpty());
}

TEST_F(Database, AFailureAmongTheRowsIsSaidAndTheConnectionServesAgain) {
    const auto read_until_dropped = [&] {
        db.each<int>("SELECT seq FROM seq_1_to_100000000", {}, [&](int number) {
            if (number == 1)
                drop_connection();
        });
    };
    EXPECT_THAT(read_until_dropped, ThrowsMessage<db::Error>(HasSubstr("data server was lost")));
    EXPECT_THAT(ids(), IsEmpty());

    const auto overflow = [&] { db.all<QString>("SELECT ~0 - 5 + seq FROM seq_1_to_10"); };
    EXPECT_THAT(overflow, ThrowsMessage<db::Error>(HasSubstr("out of range")));
    EXPECT_THAT(ids(), IsEmpty());

    // Those who want only the first row leave the failure unread.
    EXPECT_TRUE(db.first<QString>("SELECT ~0 - 5 + seq FROM seq_1_to_10"));
    EXPECT_THAT(ids(), IsEmpty());
}

/// Rows sent as text read as the bound ones do, nulls, decimals, dates, quotes and other scripts among them;
/// a failure among them is said, and a reader that stops early leaves the connection ready.
TEST_F(Database, RowsSentAsTextAreTheRowsSentBound) {
    db.exec("INSERT INTO entry VALUES (1, 'O''Neil \\\\ \"दवा\"', -123456789012345.000000000001, '20250410', "
            "'C', 'Y', NULL), (2, '', 0.5, '', 'D', 'N', -7), (3, NULL, NULL, NULL, NULL, NULL, 0)");
    const auto read = [&](const std::string& sql, db::Transfer transfer) {
        std::vector<QString> rows;
        db.each<Entry>(
            sql, {},
            [&](const Entry& row) {
                rows.push_back(QString("%1|%2|%3|%4|%5|%6|%7")
                                   .arg(row.id)
                                   .arg(row.name, row.amount.text(), row.date.toString(Qt::ISODate))
                                   .arg(static_cast<char>(row.nature))
                                   .arg(row.billed)
                                   .arg(row.mark ? QString::number(*row.mark) : "null"));
            },
            transfer);
        return rows;
    };
    for (const std::string sql :
         {"SELECT * FROM entry ORDER BY id",
          "SELECT COUNT(*) AS id, SUM(amount) AS amount, MAX(date) AS date, MIN(mark) AS mark FROM entry"}) {
        const std::vector<QString> bound = read(sql, db::Transfer::Bound);
        EXPECT_EQ(read(sql, db::Transfer::Text), bound) << sql;
        EXPECT_FALSE(bound.empty());
    }
    EXPECT_THAT(read("SELECT * FROM entry WHERE id = 1", db::Transfer::Text),
                ElementsAre("1|O'Neil \\ \"दवा\"|-123456789012345.000000000001|2025-04-10|C|1|null"));

    const auto overflow = [&] {
        db.each<QString>(
            "SELECT ~0 - 5 + seq FROM seq_1_to_10", {}, [](const QString&) {}, db::Transfer::Text);
    };
    EXPECT_THAT(overflow, ThrowsMessage<db::Error>(HasSubstr("out of range")));
    EXPECT_THROW(
        db.each<int>(
            "SELECT id FROM entry", {}, [](int) { throw db::Error(0, "enough"); }, db::Transfer::Text),
        db::Error);
    EXPECT_THROW(db.each<int>(
                     "SELECT nothing FROM entry", {}, [](int) {}, db::Transfer::Text),
                 db::Error);
    EXPECT_THAT(ids(), ElementsAre(1, 2, 3));

    const auto read_until_dropped = [&] {
        db.each<int>(
            "SELECT seq FROM seq_1_to_100000000", {},
            [&](int number) {
                if (number == 1)
                    drop_connection();
            },
            db::Transfer::Text);
    };
    EXPECT_THAT(read_until_dropped, ThrowsMessage<db::Error>(HasSubstr("data server was lost")));
    EXPECT_THAT(ids(), ElementsAre(1, 2, 3));
}

TEST_F(Database, ASaveThatLosesADeadlockCannotGoOnWithoutItsBeginning) {
    const std::function<void()> waits_for_the_second_row[] = {
        [&] { db.all<int>("SELECT id FROM entry WHERE id >= 2 FOR UPDATE"); },
        [&] { db.exec("DELETE FROM entry WHERE id = ?", {2}); },
        [&] { db.exec("DELETE FROM entry WHERE id = 2"); }};
    db.exec("INSERT INTO entry (id) VALUES (1), (2)");
    for (const auto& wait : waits_for_the_second_row) {
        const db::Transaction save(db);
        db.exec("DELETE FROM entry WHERE id = 1");
        // The server gives up the lighter of the two transactions, whichever comes to wait first.
        const db::Transaction heavier(other);
        other.exec("DELETE FROM entry WHERE id = 2");
        other.exec("INSERT INTO entry (id) SELECT seq FROM seq_100_to_200");
        const std::jthread colleague([&] { other.exec("DELETE FROM entry WHERE id = 1"); });

        EXPECT_THAT(wait, ThrowsMessage<db::Error>(HasSubstr("Another user")));
        EXPECT_THROW(add(3), db::Error);
    }
    EXPECT_THAT(ids(), ElementsAre(1, 2));
}

TEST_F(Database, AFullDiskIsSaidPlainly) {
    db.exec("SET max_heap_table_size = 16384");
    db.exec("CREATE TABLE tiny (n INT) ENGINE=MEMORY");
    EXPECT_THAT([&] { db.exec("INSERT INTO tiny SELECT seq FROM seq_1_to_100000"); },
                ThrowsMessage<db::Error>(HasSubstr("disk is full")));
}

TEST(Records, AnUpdateWritesOnlyWhatChanged) {
    TestCompany company;
    db::Connection& db = company.db();
    const int code = db.insert(rows::LedDbf{.ledname = "Asha Medicals"});
    const auto load = [&] {
        return db.value<rows::LedDbf>("SELECT * FROM led_dbf WHERE ledcode = ?", {code});
    };

    const rows::LedDbf stored = load();
    rows::LedDbf edited = stored;
    edited.ledname = "Asha Agencies";
    db.update("led_dbf", {{"cldr", 500}}, "ledcode = ?", {code});
    db.update(stored, edited);

    EXPECT_EQ(load().ledname, "Asha Agencies");
    EXPECT_EQ(load().cldr, 500);

    db.exec("DELETE FROM led_dbf WHERE ledcode = ?", {code});
    EXPECT_THROW(db.update(stored, edited), db::Error);
}

} // namespace

/// The ways of logging in by which a server that merely answers at the settings' address, over a link without
/// encryption, would learn the password: as typed, or under a key of the server's own choosing.
constexpr const char* revealing_logins[] = {"mysql_clear_password", "dialog", "caching_sha2_password"};

TEST(Login, NoServerLearnsThePasswordByAskingForItInAnotherWay) {
    for (const char* way : revealing_logins) {
        SCOPED_TRACE(way);
        const Peer peer(QString("database:") + way);
        const db::Endpoint server{.host = "127.0.0.1", .port = peer.port(), .password = Peer::password};

        EXPECT_THROW(db::Connection{server}, db::Error);
        ASSERT_FALSE(peer.received().empty()); // the client answered the greeting
        for (const QJsonObject& packet : peer.received())
            EXPECT_THAT(packet["login"].toString().toStdString(), Not(HasSubstr(Peer::password)));
    }
}

struct Columns {
    int id = 0;
    int a = 0;
    int b = 0;
    int c = 0;
};
DB_ROW(Columns, id, a, b, c)

/// A statement with values is prepared once and run again for the same text, as its first run read: after
/// a reader that stopped at its first row, a failure, a change of its table's columns and a connection made
/// again. A connection keeps only so many of them on the server.
TEST_F(Database, AStatementRunAgainReadsAsItsFirstRunDid) {
    const auto prepared = [&] {
        return db.value<int>("SELECT variable_value FROM information_schema.session_status "
                             "WHERE variable_name = 'Com_stmt_prepare'");
    };
    const std::string later = "SELECT id FROM entry WHERE id > ? ORDER BY id";
    const int before = prepared();
    for (const int id : {1, 2, 3})
        add(id);
    EXPECT_EQ(db.first<int>(later, {0}), 1);
    EXPECT_EQ(db.first<int>(later, {1}), 2);
    EXPECT_THAT(db.all<int>(later, {0}), ElementsAre(1, 2, 3));
    EXPECT_EQ(prepared() - before, 2); // the insert and the query
    {
        db::Transaction save(db);
        EXPECT_THROW(add(2), db::Error);
        add(4);
        save.commit();
    }
    EXPECT_THAT(db.all<int>(later, {2}), ElementsAre(3, 4));

    db.exec("CREATE TABLE pair (id INT, a INT)");
    db.exec("INSERT INTO pair VALUES (1, 2)");
    const std::string whole = "SELECT * FROM pair WHERE id = ?";
    EXPECT_EQ(db.value<Columns>(whole, {1}).a, 2);
    db.exec("ALTER TABLE pair ADD COLUMN b INT DEFAULT 5 AFTER id");
    const Columns changed = db.value<Columns>(whole, {1});
    EXPECT_EQ(changed.a, 2);
    EXPECT_EQ(changed.b, 5);
    db.exec("ALTER TABLE pair RENAME COLUMN a TO c, RENAME COLUMN b TO a");
    const Columns renamed = db.value<Columns>(whole, {1});
    EXPECT_EQ(renamed.a, 5);
    EXPECT_EQ(renamed.b, 0);
    EXPECT_EQ(renamed.c, 2);

    drop_connection();
    EXPECT_THAT(db.all<int>(later, {3}), ElementsAre(4));

    for (int id = 0; id < 200; ++id)
        db.value<int>("SELECT ? + " + std::to_string(id), {id});
    EXPECT_LE(db.value<int>("SELECT variable_value FROM information_schema.global_status "
                            "WHERE variable_name = 'Prepared_stmt_count'"),
              70);
}

TEST_F(Database, AReadRunAgainAfterAChangeOfDatabaseReadsTheNewOne) {
    add(1);
    other.exec("CREATE OR REPLACE DATABASE client_beside");
    other.exec("CREATE TABLE client_beside.entry (id INT)");
    other.exec("INSERT INTO client_beside.entry VALUES (77)");
    const std::string later = "SELECT id FROM entry WHERE id > ? ORDER BY id";
    EXPECT_EQ(db.first<int>(later, {0}), 1);
    db.exec("USE client_beside");
    EXPECT_EQ(db.first<int>(later, {0}), 77);
    db.exec("USE client");
    EXPECT_EQ(db.first<int>(later, {0}), 1);
}

/// A server that holds as many prepared statements as it allows, the connection keeping ten of them.
class StatementLimit : public Database {
protected:
    StatementLimit() : limit_(db.value<int>("SELECT @@GLOBAL.max_prepared_stmt_count")) {
        for (int number = 1; number <= 10; ++number)
            EXPECT_EQ(db.value<int>("SELECT ? + " + std::to_string(number), {number}), 2 * number);
        const int held = db.value<int>("SELECT variable_value FROM information_schema.global_status "
                                       "WHERE variable_name = 'Prepared_stmt_count'");
        EXPECT_GE(held, 10);
        other.exec("SET GLOBAL max_prepared_stmt_count = " + std::to_string(held));
    }
    ~StatementLimit() override {
        other.exec("SET GLOBAL max_prepared_stmt_count = " + std::to_string(limit_));
    }

private:
    int limit_;
};

TEST_F(StatementLimit, AServerAtItsLimitOfStatementsTakesBackThoseAConnectionKept) {
    EXPECT_EQ(db.value<int>("SELECT ? + 100", {1}), 101);
}

/// A server whose own default is to keep a change of database to itself still tells this client of one.
TEST_F(Database, AChangeOfDatabaseThatTheServerWouldNotReportLetsTheKeptReadsGo) {
    struct Restore {
        db::Connection& server;
        ~Restore() { server.exec("SET GLOBAL session_track_schema = ON"); }
    } restore{other};
    other.exec("SET GLOBAL session_track_schema = OFF");
    other.exec("CREATE OR REPLACE DATABASE client_beside");
    other.exec("CREATE TABLE client_beside.entry (id INT)");
    other.exec("INSERT INTO client_beside.entry VALUES (77)");
    add(1);
    db::Connection fresh(test_server(), "client");
    const std::string later = "SELECT id FROM entry WHERE id > ? ORDER BY id";
    EXPECT_EQ(fresh.first<int>(later, {0}), 1);
    fresh.exec("USE client_beside");
    EXPECT_EQ(fresh.first<int>(later, {0}), 77);
}

/// A bulk write, which keeps its own statement, is prepared as well where the server holds as many statements
/// as it allows, inside a transaction too.
TEST_F(StatementLimit, ABulkWriteAtTheServersLimitOfStatementsTakesBackThoseAConnectionKept) {
    {
        db::Transaction save(db);
        db::BulkInsert rows(db, "entry", {"id"});
        for (int id = 1; id <= 4000; ++id)
            rows.add({id});
        rows.finish();
        save.commit();
    }
    // 1 + 2 + ... + 4000
    EXPECT_EQ(db.value<std::int64_t>("SELECT SUM(id) FROM entry"), 8002000);
}
