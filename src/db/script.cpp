/*
 * Cuts SQL files into single statements and finds the one that creates a given object. The text is
 * read line by line: comments and outer space go, and the rest gathers until a line ends with the
 * delimiter in force. A statement thus ends only at a line's end, and two on one line stay
 * together.
 */
#include "db/script.h"

#include "db/error.h"
#include "db/value.h"

#include <QDir>

namespace db {

namespace {

// A blank text needs its own case, since substr throws when it is given npos as its start.
std::string_view without_outer_space(std::string_view text) {
    constexpr std::string_view space = " \t\r\n";
    const std::size_t first = text.find_first_not_of(space);
    return first == std::string_view::npos ? ""
                                           : text.substr(first, text.find_last_not_of(space) - first + 1);
}

std::string_view take_line(std::string_view& text) {
    const std::string_view line = text.substr(0, text.find('\n'));
    // A last line may lack its newline: for "ab" the length of 3 is held to 2, as remove_prefix
    // must not pass the end. Otherwise the newline goes too, so even an empty line shortens the
    // text and the caller's loop ends.
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    return line;
}

/// The line without a closing comment; `--` inside a quoted text is none.
std::string_view code_of(std::string_view line) {
    bool in_text = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // A doubled quote flips the state twice, so 'it''s -- so' stays one text.
        in_text ^= line[i] == '\'';
        // As in MySQL, `--` opens a comment only before a blank or at the line's end, so 5--3 is
        // left whole.
        if (!in_text && (line.substr(i, 3) == "-- " || line.substr(i) == "--"))
            return without_outer_space(line.substr(0, i));
    }
    return without_outer_space(line);
}

} // namespace

std::vector<std::string> statements_of(std::string_view script) {
    constexpr std::string_view delimiter_command = "DELIMITER ";
    std::string_view delimiter = ";";
    std::vector<std::string> statements;
    std::string statement;
    while (!script.empty()) {
        std::string_view line = code_of(take_line(script));
        if (line.starts_with(delimiter_command)) {
            // DELIMITER is a command for client programs, so it is not passed on as a statement.
            // The new delimiter is a view into the script, whose text must last until the call
            // returns.
            delimiter = without_outer_space(line.substr(delimiter_command.size()));
        } else if (line.ends_with(delimiter)) {
            // With `$$` in force, the lines of a trigger's body that end in `;` are gathered as
            // text, and "END$$" closes the statement as "END".
            line.remove_suffix(delimiter.size());
            statements.push_back(std::exchange(statement, {}).append(line));
        } else if (!line.empty()) {
            statement.append(line).push_back('\n');
        }
    }
    // The last statement may lack its delimiter.
    if (!statement.empty())
        statements.push_back(statement);
    return statements;
}

std::vector<std::string> statements_in(const QString& folder) {
    std::vector<std::string> statements;
    for (const QFileInfo& script : QDir(folder).entryInfoList({"*.sql"}, QDir::Files, QDir::Name)) {
        QFile file(script.filePath());
        if (!file.open(QIODevice::ReadOnly))
            throw Error(0, file.errorString());
        std::ranges::move(statements_of(file.readAll().toStdString()), std::back_inserter(statements));
    }
    return statements;
}

std::string creation_of(const std::string& object, const std::vector<std::string>& statements) {
    // The closing blank keeps "TABLE tsl" from matching a table tsl2. The match is exact, letter
    // case included.
    const std::string opening = "CREATE " + object + ' ';
    for (const std::string& statement : statements)
        if (statement.starts_with(opening))
            return statement;
    throw Error(0, "The schema has no " + QString::fromStdString(object));
}

std::string creation_if_missing(const QString& database, const std::string& table) {
    const std::string creation = creation_of("TABLE " + table, statements_in(":/schema/company"));
    // For tsl, the part from "tsl (" on is kept and set behind the database's name.
    return "CREATE TABLE IF NOT EXISTS " + quoted_name(database) + '.' +
           creation.substr(creation.find(table));
}

} // namespace db
