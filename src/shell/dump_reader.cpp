#include "shell/dump_reader.h"

#include "core/failure.h"
#include "platform/files.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <map>
#include <vector>

namespace shell {
namespace {

constexpr auto not_restored = "The backup was not restored.\n";

enum class Kind {
    word,     ///< a keyword, a function or a name written bare
    name,     ///< a name in backquotes
    text,     ///< a quoted text, with an X, B or N before it if it has one
    number,   ///< digits, with a point and an exponent, or 0x and hex digits
    variable, ///< @name or @@name
    mark,     ///< one sign, or :=
    command,  ///< a command of the command-line client: a backslash and a letter
};

struct Token {
    Kind kind;
    std::string_view raw;
};

struct Statement {
    std::vector<Token> tokens;
    /// The tokens as they stood, with a blank wherever a space or a comment stood.
    std::string text;
    int line = 0;
};

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

bool is_name_char(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return std::isalnum(byte) != 0 || c == '_' || c == '$' || byte >= 0x80;
}

/// The server reads two minus signs before any of these as a comment, DEL among them.
bool is_control(char c) { return static_cast<unsigned char>(c) < ' ' || c == '\x7F'; }

bool is_digit(char c) { return c >= '0' && c <= '9'; }

char upper_char(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::string upper(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), upper_char);
    return result;
}

bool same(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::ranges::equal(a, b, {}, upper_char, upper_char);
}

template <class Words>
bool one_of(std::string_view word, const Words& words) {
    return std::ranges::any_of(words, [&](std::string_view candidate) { return same(word, candidate); });
}

bool one_of(std::string_view word, std::initializer_list<std::string_view> words) {
    return one_of<std::initializer_list<std::string_view>>(word, words);
}

/// A name as the server reads it: a bare one as it stands, a quoted one without its quotes.
QString name_of(const Token& token) {
    if (token.kind != Kind::name)
        return QString::fromUtf8(token.raw.data(), static_cast<qsizetype>(token.raw.size()));
    std::string name(token.raw.substr(1, token.raw.size() - 2));
    for (std::size_t at = name.find("``"); at != std::string::npos; at = name.find("``", at + 1))
        name.erase(at, 1);
    return QString::fromStdString(name);
}

/// A text without its quotes, if it holds no escape.
std::optional<std::string_view> plain_text(const Token& token) {
    if (token.kind != Kind::text || token.raw.size() < 2 || token.raw.front() != token.raw.back() ||
        (token.raw.front() != '\'' && token.raw.front() != '"'))
        return std::nullopt;
    const std::string_view inside = token.raw.substr(1, token.raw.size() - 2);
    if (inside.find('\\') != std::string_view::npos ||
        inside.find(token.raw.front()) != std::string_view::npos)
        return std::nullopt;
    return inside;
}

/// The words that read or write files or logins, or run a program, which no statement of a backup holds.
constexpr std::string_view reaching_words[] = {
    "OUTFILE", "DUMPFILE", "INFILE", "LOAD_FILE",  "LOAD",   "GRANT",  "REVOKE", "USER",
    "ROLE",    "PASSWORD", "SYSTEM", "IDENTIFIED", "SOURCE", "SONAME", "PLUGIN",
};

/// The functions among them, which the server calls by a quoted name as well.
constexpr std::string_view reaching_functions[] = {"LOAD_FILE"};

/// The character sets of a dump's session settings; others may read a backslash as part of a letter.
constexpr std::string_view character_sets[] = {"utf8", "utf8mb3", "utf8mb4", "latin1", "ascii", "binary"};

/// The SQL modes that a dump may set; others change how a statement is read, such as quotes.
constexpr std::string_view sql_modes[] = {
    "NO_AUTO_VALUE_ON_ZERO",
    "STRICT_TRANS_TABLES",
    "STRICT_ALL_TABLES",
    "NO_ZERO_IN_DATE",
    "NO_ZERO_DATE",
    "ERROR_FOR_DIVISION_BY_ZERO",
    "NO_ENGINE_SUBSTITUTION",
    "NO_AUTO_CREATE_USER",
    "TRADITIONAL",
    "ONLY_FULL_GROUP_BY",
    "NO_UNSIGNED_SUBTRACTION",
    "NO_DIR_IN_CREATE",
    "SIMULTANEOUS_ASSIGNMENT",
    "TIME_ROUND_FRACTIONAL",
    "PAD_CHAR_TO_FULL_LENGTH",
    "REAL_AS_FLOAT",
};

/// The session settings that a dump makes and takes back.
constexpr std::string_view dump_settings[] = {
    "character_set_client",
    "character_set_results",
    "character_set_connection",
    "collation_connection",
    "time_zone",
    "unique_checks",
    "foreign_key_checks",
    "sql_mode",
    "sql_notes",
    "note_verbosity",
    "autocommit",
};

constexpr std::string_view table_engines[] = {"InnoDB", "MyISAM", "Aria", "MEMORY", "HEAP"};

/// The comment that a newer dump program begins with, for its own client.
constexpr std::string_view sandbox_comment = "/*M!999999\\- enable the sandbox mode */";

} // namespace

struct DumpReader::State {
    QFile file;
    std::string_view data;
    std::size_t at = 0;
    int line = 1;
    int given_line = 0;
    std::string delimiter = ";";
    QString file_name;
    QString own;
    /// For each user variable that a setting is saved in, the setting.
    std::map<std::string, std::string> saved;

    // Refusals.

    [[noreturn]] void unreadable(const QString& why) const {
        throw Failure(not_restored + file_name + " cannot be read at line " + QString::number(line) + ": " +
                      why + ".");
    }

    static QString head_of(const Statement& statement) {
        constexpr int shown = 80;
        const QString text = QString::fromStdString(statement.text).simplified();
        return text.size() > shown ? text.left(shown) + "..." : text;
    }

    [[noreturn]] void unknown(const Statement& statement) const {
        throw Failure(not_restored + file_name + " holds, at line " + QString::number(statement.line) +
                      ", a statement that no backup holds:\n" + head_of(statement));
    }

    [[noreturn]] void foreign(const Statement& statement, const QString& database) const {
        throw Failure(not_restored + file_name + " writes into another database, " + database + ", at line " +
                      QString::number(statement.line) + ".");
    }

    [[noreturn]] void reaching(const Statement& statement) const {
        throw Failure(not_restored + file_name + " reads or writes files or logins of the server, at line " +
                      QString::number(statement.line) + ":\n" + head_of(statement));
    }

    // Reading.

    bool starts(std::string_view prefix) const { return data.substr(at).starts_with(prefix); }
    char peek(std::size_t ahead = 0) const { return at + ahead < data.size() ? data[at + ahead] : '\0'; }

    void advance(std::size_t count) {
        const std::size_t end = std::min(at + count, data.size());
        line += static_cast<int>(std::count(data.begin() + static_cast<std::ptrdiff_t>(at),
                                            data.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
        at = end;
    }

    void skip_line() {
        const std::size_t end = data.find('\n', at);
        advance(end == std::string_view::npos ? data.size() - at : end - at);
    }

    /// Passes over blanks and the comments that the server skips; true if there were any.
    bool skip_gaps() {
        bool skipped = false;
        for (;;) {
            if (at < data.size() && is_blank(data[at])) {
                advance(1);
            } else if (peek() == '#' || (starts("--") && (at + 2 == data.size() || is_blank(peek(2)) ||
                                                          is_control(peek(2))))) {
                skip_line();
            } else if (starts(sandbox_comment)) {
                advance(sandbox_comment.size());
            } else if (starts("/*") && !starts("/*!") && !starts("/*M!")) {
                const std::size_t end = data.find("*/", at + 2);
                if (end == std::string_view::npos)
                    unreadable("a comment is not closed");
                advance(end + 2 - at);
            } else {
                return skipped;
            }
            skipped = true;
        }
    }

    /// Whether a versioned comment, whose content the server runs, begins here; passes over its opening.
    bool open_versioned() {
        if (!starts("/*!") && !starts("/*M!"))
            return false;
        advance(starts("/*!") ? 3 : 4);
        while (is_digit(peek()))
            advance(1);
        return true;
    }

    /// A line `DELIMITER x` of the command-line client, at the start of a statement.
    bool change_delimiter() {
        constexpr std::string_view command = "DELIMITER";
        if (!same(data.substr(at, command.size()), command) ||
            (peek(command.size()) != ' ' && peek(command.size()) != '\t'))
            return false;
        advance(command.size());
        const std::size_t end = std::min(data.find('\n', at), data.size());
        std::string_view rest = data.substr(at, end - at);
        while (!rest.empty() && is_blank(rest.front()))
            rest.remove_prefix(1);
        rest = rest.substr(0, std::ranges::find_if(rest, is_blank) - rest.begin());
        if (rest.empty() || rest.find('\\') != std::string_view::npos)
            unreadable("a DELIMITER line names no delimiter");
        delimiter = rest;
        skip_line();
        return true;
    }

    std::size_t quoted_end(char quote, bool escapes) const {
        for (std::size_t i = at + 1; i < data.size(); ++i) {
            if (escapes && data[i] == '\\')
                ++i;
            else if (data[i] == quote && i + 1 < data.size() && data[i + 1] == quote)
                ++i;
            else if (data[i] == quote)
                return i + 1;
        }
        unreadable("a quotation is not closed");
    }

    std::size_t name_end(std::size_t from) const {
        while (from < data.size() && is_name_char(data[from]))
            ++from;
        return from;
    }

    std::size_t number_end() const {
        std::size_t i = at;
        if (starts("0x") || starts("0X")) {
            for (i += 2; i < data.size() && std::isxdigit(static_cast<unsigned char>(data[i])) != 0;)
                ++i;
            return i;
        }
        while (i < data.size() && is_digit(data[i]))
            ++i;
        if (i < data.size() && data[i] == '.')
            for (++i; i < data.size() && is_digit(data[i]);)
                ++i;
        if (i < data.size() && (data[i] == 'e' || data[i] == 'E') &&
            (is_digit(peek(i + 1 - at)) ||
             ((peek(i + 1 - at) == '+' || peek(i + 1 - at) == '-') && is_digit(peek(i + 2 - at)))))
            for (i += 2; i < data.size() && is_digit(data[i]);)
                ++i;
        return i;
    }

    /// In latin1, a character set of a dump, the server reads 0xA0 as a blank, which no word or name written
    /// bare holds.
    void refuse_blank_byte(std::size_t end) const {
        if (data.substr(at, end - at).find('\xA0') != std::string_view::npos)
            unreadable("a word holds a byte that the server may read as a blank");
    }

    Token token(const Statement& statement) {
        const char c = peek();
        const auto take = [&](Kind kind, std::size_t end) {
            const Token read{kind, data.substr(at, end - at)};
            advance(end - at);
            return read;
        };
        const bool after_name = !statement.tokens.empty() && (statement.tokens.back().kind == Kind::word ||
                                                              statement.tokens.back().kind == Kind::name);
        if (c == '\'' || c == '"')
            return take(Kind::text, quoted_end(c, true));
        if (c == '`')
            return take(Kind::name, quoted_end(c, false));
        if (c == '@') {
            std::size_t from = at + (peek(1) == '@' ? 2 : 1);
            if (from < data.size() && (data[from] == '`' || data[from] == '\'' || data[from] == '"')) {
                const std::size_t start = at;
                at = from;
                const std::size_t end = quoted_end(data[from], data[from] != '`');
                at = start;
                return take(Kind::variable, end);
            }
            for (; from < data.size() && (is_name_char(data[from]) || data[from] == '.'); ++from) {
            }
            refuse_blank_byte(from);
            return take(Kind::variable, from);
        }
        if (is_digit(c) || (c == '.' && is_digit(peek(1)) && !after_name)) {
            const std::size_t end = number_end();
            if (end < data.size() && is_name_char(data[end])) {
                refuse_blank_byte(name_end(end));
                return take(Kind::word, name_end(end));
            }
            return take(Kind::number, end);
        }
        if (is_name_char(c)) {
            const std::size_t end = name_end(at);
            refuse_blank_byte(end);
            if (end == at + 1 && one_of(data.substr(at, 1), {"X", "B", "N"}) && peek(1) == '\'') {
                const std::size_t start = at;
                at = end;
                const std::size_t closed = quoted_end('\'', true);
                at = start;
                return take(Kind::text, closed);
            }
            return take(Kind::word, end);
        }
        if (c == '\\')
            return take(Kind::command, std::min(at + 2, data.size()));
        if (is_control(c))
            unreadable("it holds a control character");
        return take(Kind::mark, at + (starts(":=") ? 2 : 1));
    }

    /// The next statement as the server would be given it, or none at the end of the dump.
    std::optional<Statement> read() {
        Statement statement;
        bool versioned = false;
        bool gap = false;
        for (;;) {
            gap |= skip_gaps();
            if (at >= data.size()) {
                if (versioned)
                    unreadable("a versioned comment is not closed");
                if (statement.tokens.empty())
                    return std::nullopt;
                return statement;
            }
            if (versioned && starts("*/")) {
                advance(2);
                versioned = false;
                gap = true;
                continue;
            }
            if (!versioned && open_versioned()) {
                versioned = true;
                gap = true;
                if (starts("/*"))
                    unreadable("a comment stands inside a versioned comment");
                continue;
            }
            if (versioned && starts("/*"))
                unreadable("a comment stands inside a versioned comment");
            if (!versioned && statement.tokens.empty() && change_delimiter())
                continue;
            if (!versioned && starts(delimiter)) {
                advance(delimiter.size());
                if (!statement.tokens.empty())
                    return statement;
                gap = false;
                continue;
            }
            if (statement.tokens.empty())
                statement.line = line;
            // Two minus signs before the blank that stands for a left-out comment begin a comment for the
            // server, which reads on at the next line, even a line inside a text here.
            if (gap && statement.text.ends_with("--"))
                unreadable("two minus signs stand before a comment");
            const Token next = token(statement);
            if (gap && !statement.text.empty())
                statement.text += ' ';
            gap = false;
            statement.text += next.raw;
            statement.tokens.push_back(next);
        }
    }

    // Judging.

    struct Cursor {
        const Statement& statement;
        std::size_t at = 0;

        const Token* peek(std::size_t ahead = 0) const {
            return at + ahead < statement.tokens.size() ? &statement.tokens[at + ahead] : nullptr;
        }
        bool word(std::string_view expected) {
            const Token* next = peek();
            if (!next || next->kind != Kind::word || !same(next->raw, expected))
                return false;
            ++at;
            return true;
        }
        bool mark(std::string_view expected) {
            const Token* next = peek();
            if (!next || next->kind != Kind::mark || next->raw != expected)
                return false;
            ++at;
            return true;
        }
        const Token* take() { return at < statement.tokens.size() ? &statement.tokens[at++] : nullptr; }
        bool at_end() const { return at >= statement.tokens.size(); }
    };

    void refuse_reaching(const Statement& statement) const {
        for (const Token& token : statement.tokens)
            if (token.kind == Kind::command ||
                (token.kind == Kind::word && one_of(token.raw, reaching_words)) ||
                (token.kind == Kind::name && one_of(name_of(token).toStdString(), reaching_functions)))
                reaching(statement);
    }

    /// A statement of a backup never names a database inside it: the restore fills a database of its own.
    void refuse_qualified(const Statement& statement) const {
        const std::vector<Token>& tokens = statement.tokens;
        for (std::size_t i = 1; i < tokens.size(); ++i)
            if (tokens[i].kind == Kind::mark && tokens[i].raw == "." &&
                (tokens[i - 1].kind == Kind::word || tokens[i - 1].kind == Kind::name)) {
                const QString database = name_of(tokens[i - 1]);
                if (database == own)
                    unknown(statement);
                foreign(statement, database);
            }
    }

    void end(const Cursor& cursor) const {
        if (!cursor.at_end())
            unknown(cursor.statement);
    }

    QString name(Cursor& cursor) const {
        const Token* token = cursor.take();
        if (!token || (token->kind != Kind::name && token->kind != Kind::word))
            unknown(cursor.statement);
        return name_of(*token);
    }

    void own_database(Cursor& cursor) const {
        if (const QString database = name(cursor); database != own)
            foreign(cursor.statement, database);
    }

    /// The name of a table or other object of the database, which may not be qualified by another.
    void object_name(Cursor& cursor) const {
        const QString first = name(cursor);
        if (!cursor.mark("."))
            return;
        if (first != own)
            foreign(cursor.statement, first);
        name(cursor);
    }

    void if_exists(Cursor& cursor, bool negated) const {
        if (cursor.word("IF") && !((!negated || cursor.word("NOT")) && cursor.word("EXISTS")))
            unknown(cursor.statement);
    }

    /// The words, texts and signs of a database's character set and collation.
    void database_options(Cursor& cursor) const {
        while (const Token* token = cursor.take())
            if (token->kind != Kind::word && token->kind != Kind::text && token->raw != "=")
                unknown(cursor.statement);
    }

    bool is_character_set(const Token& token) const {
        const std::optional<std::string_view> text = plain_text(token);
        return token.kind == Kind::word ? one_of(token.raw, character_sets)
                                        : text && one_of(*text, character_sets);
    }

    bool is_collation(const Token& token) const {
        const std::optional<std::string_view> text = plain_text(token);
        const std::string_view value = token.kind == Kind::word ? token.raw : text.value_or("");
        return same(value, "binary") || std::ranges::any_of(character_sets, [&](std::string_view set) {
                   return value.size() > set.size() + 1 &&
                          same(value.substr(0, set.size() + 1), std::string(set) + "_");
               });
    }

    bool is_sql_mode(const Token& token) const {
        const std::optional<std::string_view> text = plain_text(token);
        if (!text)
            return false;
        for (std::string_view rest = *text; !rest.empty();) {
            const std::size_t comma = rest.find(',');
            if (!one_of(rest.substr(0, comma), sql_modes))
                return false;
            rest = comma == std::string_view::npos ? "" : rest.substr(comma + 1);
        }
        return true;
    }

    /// A user variable named bare in plain letters, digits, `_`, `$` and `.`.
    static bool is_bare_variable(const Token& token) {
        return token.kind == Kind::variable && token.raw.size() > 1 && !token.raw.starts_with("@@") &&
               std::ranges::all_of(token.raw.substr(1), [](char c) {
                   return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || is_digit(c) || c == '_' ||
                          c == '$' || c == '.';
               });
    }

    bool fits(const std::string& setting, const Token& value) const {
        if (value.kind == Kind::variable) {
            const auto source = saved.find(upper(value.raw.substr(1)));
            return is_bare_variable(value) && source != saved.end() && same(source->second, setting);
        }
        if (setting.starts_with("CHARACTER_SET_"))
            return is_character_set(value);
        if (setting == "COLLATION_CONNECTION")
            return is_collation(value);
        if (setting == "SQL_MODE")
            return is_sql_mode(value);
        if (setting == "TIME_ZONE")
            return plain_text(value).has_value();
        return value.kind == Kind::number || (value.kind == Kind::word && one_of(value.raw, {"ON", "OFF"}));
    }

    /// The name of a system variable as `@@session.x`, `@@x` or `x` stands for it.
    std::optional<std::string> setting_of(std::string_view written) const {
        std::string name = upper(written);
        if (name.starts_with("@@"))
            name.erase(0, 2);
        for (const std::string_view scope : {"SESSION.", "LOCAL."})
            if (name.starts_with(scope))
                name.erase(0, scope.size());
        if (!one_of(name, dump_settings))
            return std::nullopt;
        return name;
    }

    void judge_set(Cursor& cursor) {
        do {
            if (cursor.word("NAMES")) {
                const Token* set = cursor.take();
                if (!set || !is_character_set(*set))
                    unknown(cursor.statement);
                if (cursor.word("COLLATE")) {
                    const Token* collation = cursor.take();
                    if (!collation || !is_collation(*collation))
                        unknown(cursor.statement);
                }
                continue;
            }
            cursor.word("SESSION") || cursor.word("LOCAL");
            const Token* target = cursor.take();
            if (!target || !(cursor.mark("=") || cursor.mark(":=")))
                unknown(cursor.statement);
            const Token* value = cursor.take();
            if (!value)
                unknown(cursor.statement);
            if (target->kind == Kind::variable && !target->raw.starts_with("@@")) {
                // A setting saved to be given back at the end of the dump, in a variable named as a dump
                // names it, which the server knows by no other spelling than its letter case: it knows @`a`
                // and @a as one.
                if (!is_bare_variable(*target))
                    unknown(cursor.statement);
                const std::optional<std::string> setting =
                    value->kind == Kind::variable && value->raw.starts_with("@@") ? setting_of(value->raw)
                                                                                  : std::nullopt;
                if (!setting)
                    unknown(cursor.statement);
                saved[upper(target->raw.substr(1))] = *setting;
                continue;
            }
            const std::optional<std::string> setting =
                target->kind == Kind::variable || target->kind == Kind::word ? setting_of(target->raw)
                                                                             : std::nullopt;
            if (!setting || !fits(*setting, *value))
                unknown(cursor.statement);
        } while (cursor.mark(","));
        end(cursor);
    }

    void judge_table(Cursor& cursor) const {
        if_exists(cursor, true);
        object_name(cursor);
        if (!cursor.mark("("))
            unknown(cursor.statement);
        while (const Token* token = cursor.take()) {
            if (token->kind != Kind::word)
                continue;
            if (one_of(token->raw, {"SELECT", "LIKE", "DIRECTORY", "CONNECTION", "UNION", "TABLESPACE"}))
                unknown(cursor.statement);
            if (same(token->raw, "ENGINE")) {
                cursor.mark("=");
                const Token* engine = cursor.take();
                if (!engine || (engine->kind != Kind::word && engine->kind != Kind::name) ||
                    !one_of(name_of(*engine).toStdString(), table_engines))
                    unknown(cursor.statement);
            }
        }
    }

    void judge_values(Cursor& cursor) const {
        do {
            if (!cursor.mark("("))
                unknown(cursor.statement);
            do {
                cursor.mark("-") || cursor.mark("+");
                const Token* value = cursor.take();
                if (value && value->kind == Kind::word && value->raw.starts_with('_') && cursor.peek() &&
                    cursor.peek()->kind == Kind::text)
                    value = cursor.take();
                if (!value || !(value->kind == Kind::text || value->kind == Kind::number ||
                                (value->kind == Kind::word && one_of(value->raw, {"NULL", "TRUE", "FALSE"}))))
                    unknown(cursor.statement);
            } while (cursor.mark(","));
            if (!cursor.mark(")"))
                unknown(cursor.statement);
        } while (cursor.mark(","));
        end(cursor);
    }

    void judge_insert(Cursor& cursor) const {
        if (!cursor.word("INTO"))
            unknown(cursor.statement);
        object_name(cursor);
        if (cursor.mark("(")) {
            do
                name(cursor);
            while (cursor.mark(","));
            if (!cursor.mark(")"))
                unknown(cursor.statement);
        }
        if (!cursor.word("VALUES") && !cursor.word("VALUE"))
            unknown(cursor.statement);
        judge_values(cursor);
    }

    void judge_lock(Cursor& cursor) const {
        if (!cursor.word("TABLES"))
            unknown(cursor.statement);
        do {
            object_name(cursor);
            if (cursor.word("AS") || (cursor.peek() && cursor.peek()->kind == Kind::name))
                name(cursor);
            if (cursor.word("READ"))
                cursor.word("LOCAL");
            else if (!((cursor.word("LOW_PRIORITY"), cursor.word("WRITE"))))
                unknown(cursor.statement);
            cursor.word("CONCURRENT");
        } while (cursor.mark(","));
        end(cursor);
    }

    /// A trigger or routine: its name and table are checked, its body read only for what reaches files or
    /// logins, since the restore gives the books the routines and triggers of this version.
    void judge_code(Cursor& cursor) const {
        if (cursor.word("DEFINER")) {
            if (!cursor.mark("="))
                unknown(cursor.statement);
            if (cursor.word("CURRENT_USER")) {
                if (cursor.mark("(") && !cursor.mark(")"))
                    unknown(cursor.statement);
            } else {
                const Token* user = cursor.take();
                if (!user ||
                    (user->kind != Kind::name && user->kind != Kind::text && user->kind != Kind::word))
                    unknown(cursor.statement);
                if (cursor.peek() && cursor.peek()->kind == Kind::variable)
                    cursor.take();
            }
        }
        cursor.word("AGGREGATE");
        const bool trigger = cursor.word("TRIGGER");
        if (!trigger && !cursor.word("PROCEDURE") && !cursor.word("FUNCTION"))
            unknown(cursor.statement);
        object_name(cursor);
        if (!trigger)
            return;
        if (!(cursor.word("BEFORE") || cursor.word("AFTER")) ||
            !(cursor.word("INSERT") || cursor.word("UPDATE") || cursor.word("DELETE")) || !cursor.word("ON"))
            unknown(cursor.statement);
        object_name(cursor);
    }

    /// Whether the statement is to be run in the loading database; throws when it is refused.
    bool judge(const Statement& statement) {
        refuse_reaching(statement);
        Cursor cursor{statement};
        if (cursor.word("SET")) {
            judge_set(cursor);
        } else if (cursor.word("USE")) {
            own_database(cursor);
            end(cursor);
            return false;
        } else if (cursor.word("DROP")) {
            if (cursor.word("DATABASE") || cursor.word("SCHEMA")) {
                if_exists(cursor, false);
                own_database(cursor);
                end(cursor);
                return false;
            }
            if (cursor.word("TRIGGER") || cursor.word("PROCEDURE") || cursor.word("FUNCTION")) {
                if_exists(cursor, false);
                object_name(cursor);
                end(cursor);
                return false;
            }
            if (!cursor.word("TABLE"))
                unknown(statement);
            if_exists(cursor, false);
            do
                object_name(cursor);
            while (cursor.mark(","));
            end(cursor);
        } else if (cursor.word("CREATE")) {
            if (cursor.word("DATABASE") || cursor.word("SCHEMA")) {
                if_exists(cursor, true);
                own_database(cursor);
                database_options(cursor);
                return false;
            }
            if (!cursor.word("TABLE")) {
                judge_code(cursor);
                return false;
            }
            judge_table(cursor);
        } else if (cursor.word("ALTER")) {
            if (cursor.word("DATABASE") || cursor.word("SCHEMA")) {
                own_database(cursor);
                database_options(cursor);
                return false;
            }
            if (!cursor.word("TABLE"))
                unknown(statement);
            object_name(cursor);
            if (!cursor.word("DISABLE") && !cursor.word("ENABLE"))
                unknown(statement);
            if (!cursor.word("KEYS"))
                unknown(statement);
            end(cursor);
        } else if (cursor.word("INSERT")) {
            judge_insert(cursor);
        } else if (cursor.word("LOCK")) {
            judge_lock(cursor);
        } else if (cursor.word("UNLOCK")) {
            if (!cursor.word("TABLES"))
                unknown(statement);
            end(cursor);
        } else {
            unknown(statement);
        }
        refuse_qualified(statement);
        for (const Token& token : statement.tokens)
            if (token.kind == Kind::mark && token.raw == ";")
                unknown(statement);
        return true;
    }
};

DumpReader::DumpReader(const QString& path, const QString& own) : state_(std::make_unique<State>()) {
    state_->file.setFileName(path);
    state_->file_name = QFileInfo(path).fileName();
    state_->own = own;
    if (!state_->file.open(QIODevice::ReadOnly))
        throw platform::FileError("read", path, state_->file.errorString());
    if (state_->file.size() == 0)
        return;
    const uchar* mapped = state_->file.map(0, state_->file.size());
    if (!mapped)
        throw platform::FileError("read", path, state_->file.errorString());
    state_->data = {reinterpret_cast<const char*>(mapped), static_cast<std::size_t>(state_->file.size())};
}

DumpReader::~DumpReader() = default;

std::optional<std::string> DumpReader::next() {
    while (std::optional<Statement> statement = state_->read()) {
        if (state_->judge(*statement)) {
            state_->given_line = statement->line;
            return std::move(statement->text);
        }
    }
    return std::nullopt;
}

int DumpReader::line() const { return state_->given_line; }

void check_dump(const QString& path, const QString& own) {
    DumpReader reader(path, own);
    while (reader.next()) {
    }
}

} // namespace shell
