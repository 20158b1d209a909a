/*
 * Feeds SQL dumps to DumpReader and checks which statements it gives back and which dumps it
 * refuses. Both tests go through one helper, which writes the dump to a file, reads it to the end
 * and returns the SQL text. The first test compares that text, word for word, with a normalised
 * form of an accepted dump. The second runs a table of dumps that must end in a Failure, and
 * matches the wording of its message. The helper catches nothing, so a refusal at any statement
 * reaches the test that called it.
 */
#include "shell/dump_reader.h"

#include "core/failure.h"
#include "platform/files.h"
#include "support/test_server.h"

#include <gmock/gmock.h>

namespace shell {
namespace {

/// The statements that a reader gives for a dump of the database "books".
std::vector<std::string> statements_of(const QByteArray& dump) {
    // The name counts: the second test expects each refusal to begin with a sentence and then, on
    // a new line, "tran.sql".
    const QString path = scratch_folder() + "/tran.sql";
    platform::replace_file(path, dump);
    // "books" is the database that the dump is read for. A dump that names `other` or `x` is
    // refused as reaching into another database, with that name in the message.
    DumpReader reader(path, "books");
    std::vector<std::string> statements;
    // The loop ends on an empty optional, not on an empty text. Reading to the end matters for the
    // refusals, since many of the refused dumps start with a statement that is accepted and fail
    // only at the next one.
    while (std::optional<LoadStatement> statement = reader.next())
        statements.push_back(statement->sql);
    return statements;
}

TEST(DumpReader, PrintsTheTablesAndRowsOfADumpAnewAndPassesOverTheRest) {
    // ElementsAre fixes both number and order, so exactly two statements may come out: the USE,
    // DROP, LOCK, ALTER, SET and trigger statements give none. Texts are decoded and quoted
    // afresh: 'it''s' becomes 'it\'s', "q""" becomes 'q"', and _binary 'x\0' becomes X'7800', the
    // bytes 78 and 00. An escape without a meaning loses its backslash, so \q turns into q, while
    // \% stands for two characters and comes out as \\%. The semicolon and the comment mark inside
    // 'a;b\' -- c' must not end anything.
    EXPECT_THAT(
        statements_of(
            "/*M!999999\\- enable the sandbox mode */\n"
            "-- a comment; DROP DATABASE x;\n"
            "CREATE DATABASE /*!32312 IF NOT EXISTS*/ `books` /*!40100 DEFAULT CHARACTER SET utf8mb4 */;\n"
            "USE `books`;\n"
            "/*!40101 SET @OLD_SQL_MODE=@@SQL_MODE, SQL_MODE='NO_AUTO_VALUE_ON_ZERO' */;\n"
            "DROP TABLE IF EXISTS `t`;\n"
            "CREATE TABLE `t` (\n"
            "  `id` int(11) NOT NULL AUTO_INCREMENT,\n"
            "  `a` varchar(30) CHARACTER SET latin1 COLLATE latin1_swedish_ci NOT NULL DEFAULT 'it''s',\n"
            "  `b` decimal(12,2) unsigned DEFAULT -1.50,\n"
            "  `c` enum('Y','N') DEFAULT NULL COMMENT 'yes\\\\no',\n"
            "  `d` timestamp NOT NULL DEFAULT current_timestamp() ON UPDATE current_timestamp(),\n"
            "  PRIMARY KEY (`id`),\n"
            "  UNIQUE KEY `A` (`a`(10),`b`),\n"
            "  KEY `b` (`b`) USING BTREE\n"
            ") ENGINE=InnoDB AUTO_INCREMENT=3 DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;\n"
            "LOCK TABLES `t` WRITE;\n"
            "/*!40000 ALTER TABLE `t` DISABLE KEYS */;\n"
            "INSERT INTO `t` VALUES (1,'a;b\\' -- c',-2.5e3,_binary 'x\\0',X'0a',0x1F,NULL),(2,\"q\"\"\",'');\n"
            "INSERT INTO `t` VALUES (3,'\\n\\r\\Z\\%\\q',1.,.5,b'101',0b11,'\xC3\xA9');\n"
            "UNLOCK TABLES;\n"
            "DELIMITER ;;\n"
            "/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER t1 BEFORE INSERT "
            "ON t FOR EACH ROW BEGIN SET NEW.a = 1; END */;;\n"
            "DELIMITER ;\n"
            "/*!40101 SET SQL_MODE=@OLD_SQL_MODE */;\n"),
        testing::ElementsAre(
            "CREATE TABLE `t` (\n"
            "  `id` int(11) NOT NULL AUTO_INCREMENT,\n"
            "  `a` varchar(30) CHARACTER SET latin1 COLLATE latin1_swedish_ci NOT NULL DEFAULT 'it\\'s',\n"
            "  `b` decimal(12,2) UNSIGNED DEFAULT -1.50,\n"
            "  `c` enum('Y','N') DEFAULT NULL COMMENT 'yes\\\\no',\n"
            "  `d` timestamp NOT NULL DEFAULT current_timestamp() ON UPDATE current_timestamp(),\n"
            "  PRIMARY KEY (`id`),\n"
            "  UNIQUE KEY `A` (`a`(10),`b`),\n"
            "  KEY `b` (`b`) USING BTREE\n"
            ") ENGINE=InnoDB AUTO_INCREMENT=3 DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci",
            // Inserts that follow one another into a table come as one.
            "INSERT INTO `t` VALUES (1,'a;b\\' -- c',-2.5e3,X'7800',X'0a',0x1F,NULL),(2,'q\"','')"
            ",(3,'\\n\\r\\Z\\\\%q',1.,.5,b'101',0b11,'\xC3\xA9')"));
}

// Each case passes only if reading throws a Failure whose message holds the expected words, so a
// dump refused for a different reason fails the test as well.
TEST(DumpReader, RefusesWhatDoesNotParseIntoTheFormsOfOurDumps) {
    struct Case {
        std::string dump;
        // Not owned: it points at a literal or into at_2, which therefore must outlive the cases
        // and stay unchanged.
        const char* refusal;
    };
    // Statements that fill a table refer to one that the dump has made.
    const std::string made = "CREATE TABLE `t` (`a` TEXT);\n";
    const std::string at_2 = "holds, at line 2, a statement that no backup holds";
    std::vector<Case> cases{
        {"\\! touch /tmp/x\n", "files or logins"},
        {"SOURCE /etc/passwd;", "files or logins"},
        {"GRANT ALL ON *.* TO x;", "files or logins"},
        {"CREATE USER x IDENTIFIED BY 'y';", "files or logins"},
        {"LOAD DATA INFILE '/etc/passwd' INTO TABLE t;", "files or logins"},
        {"CREATE TABLE `t` (`a` INT) DATA DIRECTORY = '/tmp';", "no backup holds"},
        {"CREATE TABLE `t` (`a` INT) INDEX DIRECTORY = '/tmp';", "no backup holds"},
        {"CREATE TABLE `t` (`a` INT) ENGINE=CONNECT TABLE_TYPE=CSV;", "no backup holds"},
        {"CREATE TABLE `t` (`a` INT) ENGINE=MRG_MyISAM UNION=(`u`);", "no backup holds"},
        {"CREATE TABLE `t` (`a` INT) ENGINE=InnoDB MAX_ROWS=10 MIN_ROWS=1;", "no backup holds"},
        {"CREATE TABLE `t` (`a` INT) ENGINE=FEDERATED CONNECTION='mysql://x/y/z';", "no backup holds"},
        {"CREATE TABLE `t` (`a` INT) PARTITION BY HASH (a) PARTITIONS 2;", "no backup holds"},
        {"CREATE TABLE `t` (`a` INT) SELECT 1 AS a;", "no backup holds"},
        {"CREATE TABLE `t` LIKE `u`;", "no backup holds"},
        {"CREATE TABLE `t` (`a` JSON);", "no backup holds"},
        {"CREATE TABLE `t` (`a` INT AS (1) VIRTUAL);", "no backup holds"},
        {"CREATE TABLE `t` (`a` INT DEFAULT (1 + 1));", "no backup holds"},
        {"CREATE TABLE `t` (`a` INT, FOREIGN KEY (`a`) REFERENCES `u` (`a`));", "no backup holds"},
        {"CREATE TABLE `unfinished` (`a` INT);", "no backup holds"},
        {"CREATE TABLE `_old_t` (`a` INT);", "no backup holds"},
        {"CREATE TABLE `#mysql50#../../../tmp/t` (`a` INT);", "no backup holds"},
        {"CREATE TABLE `t` (`a` INT);\nINSERT INTO `t` VALUES " + std::string(17 << 20, ' ') + "(1);",
         "cannot be read at line 2: a statement is longer"},
        {made + "CREATE TABLE `t` (`b` INT);", at_2.c_str()},
        {made + "DROP TABLE IF EXISTS `t`;", at_2.c_str()},
        {"SET sql_mode = 'ANSI_QUOTES';", "no backup holds"},
        {"SET SQL_MODE = 'NO_AUTO_VALUE_ON_ZERO,NO_BACKSLASH_ESCAPES';", "no backup holds"},
        {"SET NAMES gbk;", "no backup holds"},
        {"SET NAMES latin1;", "no backup holds"},
        {"SET character_set_client = big5;", "no backup holds"},
        {"SET collation_connection = 'gbk_chinese_ci';", "no backup holds"},
        {"SET time_zone = '+05:30';", "no backup holds"},
        {"SET GLOBAL sql_mode = '';", "no backup holds"},
        {"SET @OLD_SQL_MODE = 'NO_BACKSLASH_ESCAPES';", "no backup holds"},
        {"SET @v := (SELECT 'ANSI_QUOTES');", "no backup holds"},
        {"SET sql_mode = CONCAT(@@sql_mode, ',ANSI_QUOTES');", "no backup holds"},
        {made + "INSERT INTO `t` SELECT * FROM `u`;", at_2.c_str()},
        {made + "INSERT INTO `t` VALUES (1) ON DUPLICATE KEY UPDATE a = 2;", at_2.c_str()},
        {made + "INSERT INTO `t` VALUES (CONCAT('a', 'b'));", at_2.c_str()},
        {made + "INSERT INTO `t` VALUES (@v);", at_2.c_str()},
        {made + "INSERT INTO `t` VALUES (-'1');", at_2.c_str()},
        {made + "INSERT INTO `t` VALUES (0x);", at_2.c_str()},
        {made + "INSERT INTO `t` VALUES (X'ABC');", at_2.c_str()},
        {made + "/*!40000 INSERT INTO `t` VALUES (1); DROP TABLE `u` */;", at_2.c_str()},
        {"INSERT INTO `u` VALUES (1);", "no backup holds"},
        {made + "INSERT INTO `t` SET `a` = 1;", at_2.c_str()},
        {made + "INSERT INTO `t` VALUES (1) RETURNING `a`;", at_2.c_str()},
        {made + "REPLACE INTO `t` VALUES (1);", at_2.c_str()},
        {made + "ALTER TABLE `t` ADD COLUMN `b` INT;", at_2.c_str()},
        {made + "RENAME TABLE `t` TO `u`;", at_2.c_str()},
        {made + "TRUNCATE TABLE `t`;", at_2.c_str()},
        {made + "HANDLER `t` OPEN;", at_2.c_str()},
        {"CREATE OR REPLACE TABLE `t` (`a` INT);", "no backup holds"},
        {"CREATE TEMPORARY TABLE `t` (`a` INT);", "no backup holds"},
        {"CREATE TABLE `t` (`a` INT) ENGINE=SEQUENCE;", "no backup holds"},
        {"SET STATEMENT max_statement_time = 1 FOR CREATE TABLE `t` (`a` INT);", "no backup holds"},
        {"DO SLEEP(5);", "no backup holds"},
        {"CREATE VIEW v AS SELECT 1;", "no backup holds"},
        {"CREATE EVENT e ON SCHEDULE EVERY 1 DAY DO DELETE FROM t;", "no backup holds"},
        {"INSERT INTO `books`.`t` VALUES (1);", "no backup holds"},
        {"CREATE TRIGGER t1 BEFORE INSERT ON `other`.`t` FOR EACH ROW SET @a = 1;",
         "another database, other"},
        {"CREATE TABLE `t` (`a` INT DEFAULT `other`.f());", "another database, other"},
        {"LOCK TABLES `other`.`t` WRITE;", "another database, other"},
        {"INSERT INTO t VALUES ('unclosed);", "cannot be read at line 1"},
        {"/*!40000 SET NAMES utf8mb4;", "cannot be read"},
        {"DELIMITER\nSET NAMES utf8mb4;", "no backup holds"},
        // Two minus signs before a blank begin a comment for the server, which would then read the rest of
        // the line, inside the text here, as part of the statement.
        {"CREATE TABLE `t` (`a` INT DEFAULT 1--/**/'\n, `b` TEXT) SELECT 1 AS b #');",
         "cannot be read at line 1"},
        {"/*!40000 CREATE TABLE `t` (`a` INT DEFAULT 1--*/'\n) SELECT 1 AS b #');",
         "cannot be read at line 1"},
        {"CREATE TABLE `t` (`a` INT DEFAULT 1--\xA0'\n) SELECT 1 AS b #');", "cannot be read at line 1"},
        {"CREATE TABLE `t` (`a` INT DEFAULT 1--\x7F'\n) SELECT 1 AS b #');", "no backup holds"},
        // The server calls its own functions by a quoted name too.
        {"CREATE TABLE `t` (`a` BLOB DEFAULT (`load_file`('/etc/hostname')));", "files or logins"},
    };
    // The server ends a number with a point or an exponent at the first letter, and reads the rest as the
    // next word.
    for (const char* number : {"1e1", "1.5", ".5", "1e+1"}) {
        // For 1e1 the dump reads AUTO_INCREMENT=1e1SELECT narration and so on. The message can
        // name x only if the reader ends the number after 1e1 and goes on to the table behind
        // FROM.
        cases.push_back({"CREATE TABLE `p` (`a` TEXT) AUTO_INCREMENT=" + std::string(number) +
                             "SELECT narration AS a FROM `x`.`narration`;",
                         "another database, x"});
        // Here the next word starts with an E: in 1e1ENGINE the number is 1e1, and ENGINE must
        // still be seen as an option of the table.
        cases.push_back({"CREATE TABLE `p` (`a` INT) AUTO_INCREMENT=" + std::string(number) +
                             "ENGINE=MRG_MyISAM UNION=(`t`);",
                         "no backup holds"});
        // The same holds among the values of a row, where a word straight after a number is
        // refused too.
        cases.push_back({made + "INSERT INTO `t` VALUES (" + number + "SELECT);", at_2.c_str()});
    }
    for (const Case& test : cases) {
        // Many cases share one refusal, so the dump itself is what tells them apart when one
        // fails.
        SCOPED_TRACE(test.dump);
        try {
            // Called only for what it throws. The conversion keeps the bytes as they are, which
            // the cases with \xA0 and \x7F need.
            statements_of(QByteArray::fromStdString(test.dump));
            // Reached only if nothing was thrown. It records the failure without leaving the test,
            // so the remaining cases still run.
            ADD_FAILURE() << "read through";
        } catch (const Failure& refused) {
            EXPECT_THAT(refused.message().toStdString(),
                        testing::AllOf(testing::StartsWith("The backup was not restored.\ntran.sql"),
                                       testing::HasSubstr(test.refusal)));
        }
    }
}

} // namespace
} // namespace shell
