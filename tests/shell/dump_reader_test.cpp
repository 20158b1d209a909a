#include "shell/dump_reader.h"

#include "core/failure.h"
#include "platform/files.h"
#include "support/test_server.h"

#include <gmock/gmock.h>

namespace shell {
namespace {

/// The statements that a reader gives for a dump of the database "books".
std::vector<std::string> statements_of(const QByteArray& dump) {
    const QString path = scratch_folder() + "/tran.sql";
    platform::replace_file(path, dump);
    DumpReader reader(path, "books");
    std::vector<std::string> statements;
    while (std::optional<std::string> statement = reader.next())
        statements.push_back(*statement);
    return statements;
}

TEST(DumpReader, GivesTheStatementsThatFillTheTablesAsTheServerIsToRunThem) {
    EXPECT_THAT(
        statements_of(
            "/*M!999999\\- enable the sandbox mode */\n"
            "-- a comment; DROP DATABASE x;\n"
            "CREATE DATABASE /*!32312 IF NOT EXISTS*/ `books` /*!40100 DEFAULT CHARACTER SET utf8mb4 */;\n"
            "USE `books`;\n"
            "/*!40101 SET @OLD_SQL_MODE=@@SQL_MODE, SQL_MODE='NO_AUTO_VALUE_ON_ZERO' */;\n"
            "INSERT INTO `t` VALUES (1,'a;b\\' -- c',-2.5e3,_binary 'x',X'0A',0x1F,NULL),(2,\"q\"\"\",'');\n"
            "DELIMITER ;;\n"
            "/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER t1 BEFORE INSERT "
            "ON t FOR EACH ROW BEGIN SET NEW.a = 1; END */;;\n"
            "DELIMITER ;\n"
            "/*!40101 SET SQL_MODE=@OLD_SQL_MODE */;\n"),
        testing::ElementsAre(
            "SET @OLD_SQL_MODE=@@SQL_MODE, SQL_MODE='NO_AUTO_VALUE_ON_ZERO'",
            "INSERT INTO `t` VALUES (1,'a;b\\' -- c',-2.5e3,_binary 'x',X'0A',0x1F,NULL),(2,\"q\"\"\",'')",
            "SET SQL_MODE=@OLD_SQL_MODE"));
}

TEST(DumpReader, RefusesWhatADumpOfOursNeverHolds) {
    struct Case {
        const char* dump;
        const char* refusal;
    };
    for (const Case& test : {
             Case{"\\! touch /tmp/x\n", "files or logins"},
             Case{"SOURCE /etc/passwd;", "files or logins"},
             Case{"GRANT ALL ON *.* TO x;", "files or logins"},
             Case{"CREATE USER x IDENTIFIED BY 'y';", "files or logins"},
             Case{"LOAD DATA INFILE '/etc/passwd' INTO TABLE t;", "files or logins"},
             Case{"CREATE TABLE `t` (`a` INT) DATA DIRECTORY = '/tmp';", "no backup holds"},
             Case{"CREATE TABLE `t` (`a` INT) ENGINE=CONNECT TABLE_TYPE=CSV;", "no backup holds"},
             Case{"CREATE TABLE `t` (`a` INT) SELECT 1 AS a;", "no backup holds"},
             Case{"SET sql_mode = 'ANSI_QUOTES';", "no backup holds"},
             Case{"SET NAMES gbk;", "no backup holds"},
             Case{"SET GLOBAL sql_mode = '';", "no backup holds"},
             Case{"SET @OLD_SQL_MODE = 'NO_BACKSLASH_ESCAPES';", "no backup holds"},
             Case{"SET @x = @@character_set_client;\nSET sql_mode = @x;", "no backup holds"},
             Case{"INSERT INTO `t` SELECT * FROM `u`;", "no backup holds"},
             Case{"INSERT INTO `t` VALUES (1) ON DUPLICATE KEY UPDATE a = 2;", "no backup holds"},
             Case{"/*!40000 INSERT INTO `t` VALUES (1); DROP TABLE `u` */;", "no backup holds"},
             Case{"CREATE VIEW v AS SELECT 1;", "no backup holds"},
             Case{"CREATE EVENT e ON SCHEDULE EVERY 1 DAY DO DELETE FROM t;", "no backup holds"},
             Case{"INSERT INTO `books`.`t` VALUES (1);", "no backup holds"},
             Case{"CREATE TRIGGER t1 BEFORE INSERT ON `other`.`t` FOR EACH ROW SET @a = 1;",
                  "another database, other"},
             Case{"CREATE TABLE `t` (`a` INT DEFAULT `other`.f());", "another database, other"},
             Case{"LOCK TABLES `other`.`t` WRITE;", "another database, other"},
             Case{"INSERT INTO t VALUES ('unclosed);", "cannot be read at line 1"},
             Case{"/*!40000 SET NAMES utf8mb4;", "cannot be read"},
             Case{"DELIMITER\nSET NAMES utf8mb4;", "no backup holds"},
             // Two minus signs before a blank begin a comment for the server, which would then read the
             // rest of the line, inside the text here, as part of the statement.
             Case{"CREATE TABLE `t` (`a` INT DEFAULT 1--/**/'\n, `b` TEXT) SELECT 1 AS b #');",
                  "cannot be read at line 1"},
             Case{"/*!40000 CREATE TABLE `t` (`a` INT DEFAULT 1--*/'\n) SELECT 1 AS b #');",
                  "cannot be read at line 1"},
             // In latin1, 0xA0 is a blank to the server.
             Case{"SET NAMES latin1;\nCREATE TABLE `t` (`a` INT DEFAULT 1--\xA0'\n) SELECT 1 AS b #');",
                  "cannot be read at line 2"},
             Case{"CREATE TABLE `t` (`a` INT DEFAULT 1--\x7F'\n) SELECT 1 AS b #');", "no backup holds"},
             // The server calls its own functions by a quoted name too.
             Case{"CREATE TABLE `t` (`a` BLOB DEFAULT (`load_file`('/etc/hostname')));", "files or logins"},
             // The server knows @`a` and @a as one variable.
             Case{"SET @a = @@sql_mode, @`a` = @@autocommit;\nSET sql_mode = @a;", "no backup holds"},
         }) {
        SCOPED_TRACE(test.dump);
        try {
            statements_of(test.dump);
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
