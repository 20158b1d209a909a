#include "shell/dump_reader.h"

#include "core/failure.h"
#include "db/value.h"
#include "platform/files.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <set>
#include <span>
#include <variant>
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
    /// The start of the tokens as they stood, with a blank wherever a space or a comment stood, to be shown.
    std::string text;
    /// The last two letters of the tokens so written.
    std::array<char, 2> tail{};
    /// How many bytes of the dump it takes.
    std::size_t size = 0;
    int line = 0;

    void append(std::string_view piece) {
        constexpr std::size_t shown = 200;
        if (text.size() < shown)
            text.append(piece.substr(0, shown - text.size()));
        if (piece.size() >= 2)
            tail = {piece[piece.size() - 2], piece.back()};
        else if (piece.size() == 1)
            tail = {tail[1], piece.front()};
    }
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

/// The character sets of a dump's session settings, in which the reader reads the dump as the program
/// prints it: in others a backslash or a quote may be part of a letter.
constexpr std::string_view session_sets[] = {"utf8mb4", "utf8mb3", "utf8"};

/// The character sets that a table or a column of our books may store.
constexpr std::string_view table_sets[] = {"utf8mb4", "utf8mb3", "utf8", "latin1", "ascii", "binary"};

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

/// The engines of our books' tables, which keep their rows in the server's own files.
constexpr std::string_view table_engines[] = {"InnoDB", "MyISAM", "Aria", "MEMORY"};

enum class Arguments {
    none,
    /// one number, which may be left out
    optional,
    /// one number, which must be given
    one,
    /// two numbers, of which both or the second may be left out
    two,
    /// a list of texts
    choices,
};

struct ColumnType {
    std::string_view name;
    Arguments arguments;
    /// Whether it takes UNSIGNED and ZEROFILL.
    bool numeric = false;
    /// Whether it takes a character set and a collation.
    bool textual = false;
};

/// The types that a column of a table may have, as the server spells them.
constexpr ColumnType column_types[] = {
    {"tinyint", Arguments::optional, true},
    {"smallint", Arguments::optional, true},
    {"mediumint", Arguments::optional, true},
    {"int", Arguments::optional, true},
    {"integer", Arguments::optional, true},
    {"bigint", Arguments::optional, true},
    {"decimal", Arguments::two, true},
    {"numeric", Arguments::two, true},
    {"float", Arguments::two, true},
    {"double", Arguments::two, true},
    {"bit", Arguments::optional},
    {"char", Arguments::optional, false, true},
    {"varchar", Arguments::one, false, true},
    {"binary", Arguments::optional},
    {"varbinary", Arguments::one},
    {"tinytext", Arguments::none, false, true},
    {"text", Arguments::optional, false, true},
    {"mediumtext", Arguments::none, false, true},
    {"longtext", Arguments::none, false, true},
    {"tinyblob", Arguments::none},
    {"blob", Arguments::optional},
    {"mediumblob", Arguments::none},
    {"longblob", Arguments::none},
    {"date", Arguments::none},
    {"time", Arguments::optional},
    {"datetime", Arguments::optional},
    {"timestamp", Arguments::optional},
    {"year", Arguments::optional},
    {"enum", Arguments::choices, false, true},
    {"set", Arguments::choices, false, true},
};

/// The bytes that a column of each fixed-width type takes at most, for each unit of its width where it has
/// one; the types of varying width take the bytes of their values and what stands for their length.
constexpr std::pair<std::string_view, std::uint64_t> fixed_widths[] = {
    {"tinyint", 1},  {"smallint", 2},  {"mediumint", 3}, {"int", 4},  {"integer", 4},
    {"bigint", 8},   {"float", 8},     {"double", 8},    {"date", 3}, {"time", 6},
    {"datetime", 8}, {"timestamp", 7}, {"year", 1},      {"enum", 2}, {"set", 8},
};
constexpr std::uint64_t varying_width = 12;

/// The most bytes that a letter of a character set takes.
std::uint64_t letter_bytes(std::string_view set) {
    if (one_of(set, {"latin1", "ascii", "binary"}))
        return 1;
    return one_of(set, {"utf8mb3", "utf8"}) ? 3 : 4;
}

std::uint64_t sum(std::uint64_t a, std::uint64_t b) {
    return a > std::numeric_limits<std::uint64_t>::max() - b ? std::numeric_limits<std::uint64_t>::max()
                                                             : a + b;
}

std::uint64_t product(std::uint64_t a, std::uint64_t b) {
    return b != 0 && a > std::numeric_limits<std::uint64_t>::max() / b
               ? std::numeric_limits<std::uint64_t>::max()
               : a * b;
}

/// What a column of a table takes in each row on the server, beside the bytes of its value in the dump.
struct ColumnWidth {
    std::uint64_t fixed = 0;
    bool varying = false;
    /// The bytes of its default, which a row stores when it leaves the column out.
    std::uint64_t fallback = 0;
};

/// What a row of a table takes on the server at most, beside the bytes that spell it in the dump: its
/// columns of fixed width, the defaults of the others, and each key again.
struct RowShape {
    std::uint64_t fixed = 0;
    std::uint64_t fallbacks = 0;
    std::uint64_t keyed = 0;
    /// The keys over a column of varying width, which hold the row's values again.
    std::uint64_t varying_keys = 0;
    std::uint64_t keys = 0;

    std::uint64_t bytes(std::uint64_t spelt) const {
        // The server's own bytes for a row and for each of its keys' entries.
        constexpr std::uint64_t overhead = 24;
        const std::uint64_t values = sum(spelt, fallbacks);
        return sum(sum(sum(fixed, values), keyed),
                   sum(product(varying_keys, values), product(overhead, keys + 1)));
    }
};

constexpr std::string_view key_kinds[] = {"BTREE", "HASH"};

constexpr std::string_view row_formats[] = {"DEFAULT",   "DYNAMIC", "FIXED", "COMPRESSED",
                                            "REDUNDANT", "COMPACT", "PAGE"};

/// The table options that take a number alone.
constexpr std::string_view count_options[] = {"PAGE_CHECKSUM",    "TRANSACTIONAL",   "CHECKSUM",
                                              "PACK_KEYS",        "DELAY_KEY_WRITE", "STATS_PERSISTENT",
                                              "STATS_AUTO_RECALC"};

/// The comment that a newer dump program begins with, for its own client.
constexpr std::string_view sandbox_comment = "/*M!999999\\- enable the sandbox mode */";

} // namespace

struct DumpReader::State {
    QFile file;
    std::string_view data;
    std::size_t at = 0;
    int line = 1;
    std::string delimiter = ";";
    QString file_name;
    QString own;
    QStringList marks;
    /// The tables that the dump has made so far.
    std::set<QString> tables;
    /// What a row of each table takes on the server, and what the tables and rows read so far take.
    std::map<QString, RowShape> shapes;
    std::uint64_t stored = 0;
    /// An insert that the next ones into its table may join, and its start up to the rows.
    std::optional<LoadStatement> held;
    std::string held_head;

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

    /// In latin1 the server reads 0xA0 as a blank, which no word or name that a dump of ours writes bare
    /// holds.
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
            // The server reads letters after digits alone, or after 0x and hex digits, as part of a name,
            // but ends a number with a point or an exponent before them.
            const std::string_view read = data.substr(at, end - at);
            const bool whole =
                read.find_first_of(".eE") == std::string_view::npos || starts("0x") || starts("0X");
            if (whole && end < data.size() && is_name_char(data[end])) {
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
        // Far longer than any statement that a dump of ours writes, whose inserts hold a megabyte, and as
        // long as the longest that a server takes unless told otherwise.
        constexpr std::size_t longest_statement = std::size_t(16) << 20;
        Statement statement;
        bool versioned = false;
        bool gap = false;
        const std::size_t start = at;
        for (;;) {
            if (at - start > longest_statement)
                unreadable("a statement is longer than any of a backup");
            gap |= skip_gaps();
            if (at >= data.size()) {
                if (versioned)
                    unreadable("a versioned comment is not closed");
                if (statement.tokens.empty())
                    return std::nullopt;
                statement.size = at - start;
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
                statement.size = at - start;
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
            if (gap && statement.tail == std::array{'-', '-'})
                unreadable("two minus signs stand before a comment");
            const Token next = token(statement);
            if (gap && !statement.tokens.empty())
                statement.append(" ");
            gap = false;
            statement.append(next.raw);
            statement.tokens.push_back(next);
        }
    }

    // Parsing.

    struct Cursor {
        const Statement& statement;
        std::size_t at = 0;

        const Token* peek(std::size_t ahead = 0) const {
            return at + ahead < statement.tokens.size() ? &statement.tokens[at + ahead] : nullptr;
        }
        bool is_word(std::string_view expected, std::size_t ahead = 0) const {
            const Token* next = peek(ahead);
            return next && next->kind == Kind::word && same(next->raw, expected);
        }
        bool word(std::string_view expected) {
            if (!is_word(expected))
                return false;
            ++at;
            return true;
        }
        bool is_mark(std::string_view expected) const {
            const Token* next = peek();
            return next && next->kind == Kind::mark && next->raw == expected;
        }
        bool mark(std::string_view expected) {
            if (!is_mark(expected))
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

    void expect(Cursor& cursor, bool found) const {
        if (!found)
            unknown(cursor.statement);
    }

    void end(const Cursor& cursor) const {
        if (!cursor.at_end())
            unknown(cursor.statement);
    }

    /// A name as the server reads it, which the program quotes itself wherever it prints it.
    QString name(Cursor& cursor) const {
        const Token* token = cursor.take();
        if (!token || (token->kind != Kind::name && token->kind != Kind::word))
            unknown(cursor.statement);
        const QString read = name_of(*token);
        constexpr qsizetype longest_name = 64;
        // A name that begins #mysql50# stands for a file name of the server's as it is.
        if (read.isEmpty() || read.size() > longest_name || read.contains(QChar(0)) ||
            read.contains(QChar::ReplacementCharacter) || read.endsWith(' ') || read.startsWith("#mysql50#"))
            unknown(cursor.statement);
        return read;
    }

    void own_database(Cursor& cursor) const {
        if (const QString database = name(cursor); database != own)
            foreign(cursor.statement, database);
    }

    /// The name of a table or other object of the database, which may not be qualified by another.
    QString object_name(Cursor& cursor) const {
        const QString first = name(cursor);
        if (!cursor.mark("."))
            return first;
        if (first != own)
            foreign(cursor.statement, first);
        unknown(cursor.statement);
    }

    void if_exists(Cursor& cursor, bool negated) const {
        if (cursor.word("IF") && !((!negated || cursor.word("NOT")) && cursor.word("EXISTS")))
            unknown(cursor.statement);
    }

    /// The words, texts and signs of a database's character set and collation, which are read and passed
    /// over.
    void database_options(Cursor& cursor) const {
        while (const Token* token = cursor.take())
            if (token->kind != Kind::word && token->kind != Kind::text && token->raw != "=")
                unknown(cursor.statement);
    }

    // Values.

    /// The value of a text, with its escapes read as the server reads them under the settings of a dump.
    static std::string text_value(const Token& token) {
        std::string_view raw = token.raw;
        if (raw.front() != '\'' && raw.front() != '"')
            raw.remove_prefix(1);
        const char quote = raw.front();
        const std::string_view inside = raw.substr(1, raw.size() - 2);
        std::string value;
        value.reserve(inside.size());
        for (std::size_t i = 0; i < inside.size(); ++i) {
            const char c = inside[i];
            if (c == quote) {
                value += c;
                ++i;
            } else if (c == '\\' && i + 1 < inside.size()) {
                const char escaped = inside[++i];
                switch (escaped) {
                case '0': value += '\0'; break;
                case 'b': value += '\b'; break;
                case 'n': value += '\n'; break;
                case 'r': value += '\r'; break;
                case 't': value += '\t'; break;
                case 'Z': value += '\x1A'; break;
                // The server keeps the backslash before these, which stand for themselves in a pattern.
                case '%':
                case '_': value.append(1, '\\').append(1, escaped); break;
                default: value += escaped;
                }
            } else {
                value += c;
            }
        }
        return value;
    }

    /// The hex digits or the binary digits of a literal written as X'..', 0x.., B'..' or 0b.., if the token
    /// is one.
    static std::optional<std::string_view> digits_of(const Token& token, char letter) {
        const std::string_view raw = token.raw;
        std::string_view digits;
        if (token.kind == Kind::text && upper_char(raw.front()) == letter && raw.size() >= 3 &&
            raw[1] == '\'')
            digits = raw.substr(2, raw.size() - 3);
        else if ((token.kind == Kind::number || token.kind == Kind::word) && raw.size() > 2 &&
                 raw[0] == '0' && raw[1] == letter - 'A' + 'a')
            digits = raw.substr(2);
        else
            return std::nullopt;
        const bool fit = std::ranges::all_of(digits, [&](char c) {
            return letter == 'X' ? std::isxdigit(static_cast<unsigned char>(c)) != 0 : c == '0' || c == '1';
        });
        if (!fit || (letter == 'X' && token.kind == Kind::text && digits.size() % 2 != 0))
            return std::nullopt;
        return digits;
    }

    static bool is_plain_number(std::string_view raw) {
        std::size_t i = 0;
        const auto digits = [&] {
            const std::size_t from = i;
            while (i < raw.size() && is_digit(raw[i]))
                ++i;
            return i - from;
        };
        std::size_t count = digits();
        if (i < raw.size() && raw[i] == '.') {
            ++i;
            count += digits();
        }
        if (count == 0)
            return false;
        if (i < raw.size() && (raw[i] == 'e' || raw[i] == 'E')) {
            ++i;
            if (i < raw.size() && (raw[i] == '+' || raw[i] == '-'))
                ++i;
            if (digits() == 0)
                return false;
        }
        return i == raw.size();
    }

    /// Prints a literal value: a number, a text, a hex or binary literal, or NULL.
    void value(Cursor& cursor, std::string& out) const {
        bool negative = false;
        const bool signed_value = cursor.is_mark("-") || cursor.is_mark("+");
        if (signed_value)
            negative = cursor.take()->raw == "-";
        const Token* token = cursor.take();
        if (!token)
            unknown(cursor.statement);
        if (token->kind == Kind::number && is_plain_number(token->raw)) {
            out.append(negative ? "-" : "").append(token->raw);
            return;
        }
        if (signed_value)
            unknown(cursor.statement);
        if (const std::optional<std::string_view> hex = digits_of(*token, 'X')) {
            expect(cursor, !hex->empty() || token->kind == Kind::text);
            if (token->kind == Kind::text)
                out.append("X'").append(*hex).append("'");
            else
                out.append("0x").append(*hex);
            return;
        }
        if (const std::optional<std::string_view> bits = digits_of(*token, 'B')) {
            expect(cursor, !bits->empty() || token->kind == Kind::text);
            if (token->kind == Kind::text)
                out.append("b'").append(*bits).append("'");
            else
                out.append("0b").append(*bits);
            return;
        }
        if (token->kind == Kind::text) {
            expect(cursor, token->raw.front() == '\'' || token->raw.front() == '"' ||
                               upper_char(token->raw.front()) == 'N');
            append_text(out, text_value(*token));
            return;
        }
        if (token->kind == Kind::word && same(token->raw, "NULL")) {
            out.append("NULL");
            return;
        }
        if (token->kind == Kind::word && same(token->raw, "_binary")) {
            const Token* text = cursor.take();
            expect(cursor, text && text->kind == Kind::text &&
                               (text->raw.front() == '\'' || text->raw.front() == '"'));
            append_hex(out, text_value(*text));
            return;
        }
        unknown(cursor.statement);
    }

    static void append_text(std::string& out, std::string_view text) {
        out += '\'';
        for (const char c : text) {
            switch (c) {
            case '\0': out += "\\0"; break;
            case '\'': out += "\\'"; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\x1A': out += "\\Z"; break;
            default: out += c;
            }
        }
        out += '\'';
    }

    static void append_hex(std::string& out, std::string_view bytes) {
        constexpr char digits[] = "0123456789ABCDEF";
        out += "X'";
        for (const char c : bytes) {
            const auto byte = static_cast<unsigned char>(c);
            out.append(1, digits[byte >> 4]).append(1, digits[byte & 0xF]);
        }
        out += '\'';
    }

    /// A count written in digits alone, such as a width, printed as it is.
    std::string_view count(Cursor& cursor) const {
        const Token* token = cursor.take();
        constexpr std::size_t longest_count = 20;
        if (!token || token->kind != Kind::number || token->raw.size() > longest_count ||
            !std::ranges::all_of(token->raw, is_digit))
            unknown(cursor.statement);
        return token->raw;
    }

    /// A name from a list, as a word or a text, given as the list spells it.
    template <class Words>
    std::string_view listed(Cursor& cursor, const Words& words) const {
        const Token* token = cursor.take();
        std::string_view written;
        if (token && (token->kind == Kind::word || token->kind == Kind::name))
            written = token->kind == Kind::word ? token->raw : token->raw.substr(1, token->raw.size() - 2);
        else if (token && token->kind == Kind::text &&
                 (token->raw.front() == '\'' || token->raw.front() == '"'))
            written = token->raw.substr(1, token->raw.size() - 2);
        const auto found =
            std::ranges::find_if(words, [&](std::string_view word) { return same(word, written); });
        if (found == std::ranges::end(words))
            unknown(cursor.statement);
        return *found;
    }

    /// A collation of one of the character sets, in small letters, digits and `_`.
    std::string collation(Cursor& cursor, std::span<const std::string_view> sets) const {
        const Token* token = cursor.take();
        if (!token || !(token->kind == Kind::word || token->kind == Kind::text))
            unknown(cursor.statement);
        std::string_view written = token->raw;
        if (token->kind == Kind::text) {
            expect(cursor, written.front() == '\'' || written.front() == '"');
            written = written.substr(1, written.size() - 2);
        }
        std::string result;
        for (const char c : written) {
            const char small = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
            expect(cursor, (small >= 'a' && small <= 'z') || is_digit(small) || small == '_');
            result += small;
        }
        constexpr std::size_t longest_collation = 64;
        const bool of_a_set = std::ranges::any_of(sets, [&](std::string_view set) {
            return result.size() > set.size() + 1 && result.starts_with(set) && result[set.size()] == '_';
        });
        expect(cursor, result.size() <= longest_collation && (result == "binary" || of_a_set));
        return result;
    }

    // Tables.

    /// Prints the type of a column from the fixed list, with its numeric arguments or its choices.
    ColumnWidth column_type(Cursor& cursor, std::string& out) const {
        const Token* token = cursor.take();
        const auto shape = std::ranges::find_if(column_types, [&](const ColumnType& type) {
            return token && token->kind == Kind::word && same(type.name, token->raw);
        });
        if (shape == std::ranges::end(column_types))
            unknown(cursor.statement);
        out.append(shape->name);
        std::uint64_t units = 1;
        std::string_view set = "utf8mb4";
        if (shape->arguments == Arguments::choices) {
            expect(cursor, cursor.mark("("));
            out += '(';
            do {
                const Token* choice = cursor.take();
                expect(cursor, choice && choice->kind == Kind::text &&
                                   (choice->raw.front() == '\'' || choice->raw.front() == '"'));
                if (out.back() != '(')
                    out += ',';
                append_text(out, text_value(*choice));
            } while (cursor.mark(","));
            expect(cursor, cursor.mark(")"));
            out += ')';
        } else if (shape->arguments != Arguments::none && cursor.mark("(")) {
            const std::string_view width = count(cursor);
            constexpr std::uint64_t widest = std::uint64_t(1) << 32;
            units = 0;
            for (const char digit : width)
                units = std::min(units * 10 + static_cast<std::uint64_t>(digit - '0'), widest);
            out.append("(").append(width);
            if (shape->arguments == Arguments::two && cursor.mark(","))
                out.append(",").append(count(cursor));
            expect(cursor, cursor.mark(")"));
            out += ')';
        } else {
            expect(cursor, shape->arguments != Arguments::one);
        }
        for (;;) {
            if (shape->numeric &&
                (cursor.is_word("UNSIGNED") || cursor.is_word("SIGNED") || cursor.is_word("ZEROFILL"))) {
                out.append(" ").append(upper(cursor.take()->raw));
            } else if (shape->textual && character_set(cursor)) {
                set = listed(cursor, table_sets);
                out.append(" CHARACTER SET ").append(set);
            } else if (shape->textual && cursor.word("COLLATE")) {
                out.append(" COLLATE ").append(collation(cursor, table_sets));
            } else {
                return width_of(shape->name, units, set);
            }
        }
    }

    static ColumnWidth width_of(std::string_view type, std::uint64_t units, std::string_view set) {
        for (const auto& [name, bytes] : fixed_widths)
            if (name == type)
                return {bytes};
        if (type == "decimal" || type == "numeric")
            return {units == 1 ? 10 : units};
        if (type == "bit")
            return {(units + 7) / 8};
        if (type == "char")
            return {product(units, letter_bytes(set))};
        if (type == "binary")
            return {units};
        return {varying_width, true};
    }

    /// Passes over CHARSET or CHARACTER SET, if they stand next.
    bool character_set(Cursor& cursor) const {
        if (cursor.word("CHARSET"))
            return true;
        if (!cursor.word("CHARACTER"))
            return false;
        expect(cursor, cursor.word("SET"));
        return true;
    }

    /// Prints `current_timestamp` with its precision, which a time's default and update may be.
    bool current_time(Cursor& cursor, std::string& out) const {
        if (!cursor.word("CURRENT_TIMESTAMP") && !cursor.word("NOW"))
            return false;
        out.append("current_timestamp(");
        if (cursor.mark("(") && !cursor.mark(")")) {
            out.append(count(cursor));
            expect(cursor, cursor.mark(")"));
        }
        out += ')';
        return true;
    }

    std::pair<QString, ColumnWidth> column(Cursor& cursor, std::string& out) const {
        const QString column_name = name(cursor);
        out.append(db::quoted_name(column_name)).append(" ");
        ColumnWidth width = column_type(cursor, out);
        while (!cursor.is_mark(",") && !cursor.is_mark(")")) {
            if (cursor.word("NOT")) {
                expect(cursor, cursor.word("NULL"));
                out.append(" NOT NULL");
            } else if (cursor.word("NULL")) {
                out.append(" NULL");
            } else if (cursor.word("DEFAULT")) {
                out.append(" DEFAULT ");
                const std::size_t from = out.size();
                if (!current_time(cursor, out))
                    value(cursor, out);
                if (width.varying)
                    width.fallback = out.size() - from;
            } else if (cursor.word("ON")) {
                expect(cursor, cursor.word("UPDATE"));
                out.append(" ON UPDATE ");
                expect(cursor, current_time(cursor, out));
            } else if (cursor.word("AUTO_INCREMENT")) {
                out.append(" AUTO_INCREMENT");
            } else if (cursor.word("COMMENT")) {
                const Token* text = cursor.take();
                expect(cursor, text && text->kind == Kind::text && text->raw.front() == '\'');
                out.append(" COMMENT ");
                append_text(out, text_value(*text));
            } else {
                unknown(cursor.statement);
            }
        }
        return {column_name, width};
    }

    /// Prints the columns of a key, each with the length of its prefix and its order.
    void key_columns(Cursor& cursor, std::string& out, std::vector<QString>& columns) const {
        if (cursor.word("USING"))
            out.append(" USING ").append(listed(cursor, key_kinds));
        expect(cursor, cursor.mark("("));
        out.append(" (");
        do {
            if (out.back() != '(')
                out += ',';
            columns.push_back(name(cursor));
            out.append(db::quoted_name(columns.back()));
            if (cursor.mark("(")) {
                out.append("(").append(count(cursor)).append(")");
                expect(cursor, cursor.mark(")"));
            }
            if (cursor.is_word("ASC") || cursor.is_word("DESC"))
                out.append(" ").append(upper(cursor.take()->raw));
        } while (cursor.mark(","));
        expect(cursor, cursor.mark(")"));
        out += ')';
        if (cursor.word("USING"))
            out.append(" USING ").append(listed(cursor, key_kinds));
    }

    /// Prints a key of the table; false if the element is no key.
    bool key(Cursor& cursor, std::string& out, bool& primary, std::vector<QString>& columns) const {
        if (cursor.word("CONSTRAINT")) {
            if (!cursor.is_word("PRIMARY") && !cursor.is_word("UNIQUE"))
                name(cursor);
            expect(cursor, cursor.is_word("PRIMARY") || cursor.is_word("UNIQUE"));
        }
        const auto key_name = [&] {
            const Token* next = cursor.peek();
            if (next && (next->kind == Kind::name || (next->kind == Kind::word && !same(next->raw, "USING"))))
                out.append(" ").append(db::quoted_name(name(cursor)));
        };
        if (cursor.word("PRIMARY")) {
            expect(cursor, cursor.word("KEY"));
            out.append("PRIMARY KEY");
            primary = true;
        } else if (cursor.word("UNIQUE")) {
            cursor.word("KEY") || cursor.word("INDEX");
            out.append("UNIQUE KEY");
            key_name();
        } else if (cursor.word("KEY") || cursor.word("INDEX")) {
            out.append("KEY");
            key_name();
        } else {
            return false;
        }
        key_columns(cursor, out, columns);
        return true;
    }

    /// Prints the options of a table: its engine and character set, its next number, its row format.
    void table_options(Cursor& cursor, std::string& out, bool& transactional) const {
        bool any_engine = false;
        while (!cursor.at_end()) {
            if (cursor.word("ENGINE") || cursor.word("TYPE")) {
                cursor.mark("=");
                const std::string_view engine = listed(cursor, table_engines);
                out.append(" ENGINE=").append(engine);
                transactional = same(engine, "InnoDB");
                any_engine = true;
            } else if (cursor.word("AUTO_INCREMENT")) {
                cursor.mark("=");
                out.append(" AUTO_INCREMENT=").append(count(cursor));
            } else if (cursor.word("DEFAULT") || cursor.is_word("CHARSET") || cursor.is_word("CHARACTER") ||
                       cursor.is_word("COLLATE")) {
                if (cursor.word("COLLATE")) {
                    cursor.mark("=");
                    out.append(" COLLATE=").append(collation(cursor, table_sets));
                } else {
                    expect(cursor, character_set(cursor));
                    cursor.mark("=");
                    out.append(" DEFAULT CHARSET=").append(listed(cursor, table_sets));
                }
            } else if (cursor.word("ROW_FORMAT")) {
                cursor.mark("=");
                out.append(" ROW_FORMAT=").append(listed(cursor, row_formats));
            } else if (cursor.word("COMMENT")) {
                cursor.mark("=");
                const Token* text = cursor.take();
                expect(cursor, text && text->kind == Kind::text && text->raw.front() == '\'');
                out.append(" COMMENT=");
                append_text(out, text_value(*text));
            } else if (const Token* option = cursor.peek();
                       option && option->kind == Kind::word && one_of(option->raw, count_options)) {
                cursor.take();
                cursor.mark("=");
                out.append(" ").append(upper(option->raw)).append("=").append(count(cursor));
            } else {
                unknown(cursor.statement);
            }
            cursor.mark(",");
        }
        if (!any_engine)
            transactional = true;
    }

    LoadStatement create_table(Cursor& cursor) {
        if_exists(cursor, true);
        LoadStatement made{
            .kind = LoadStatement::Kind::create, .table = object_name(cursor), .line = cursor.statement.line};
        // The names of the restore's own marks and of the tables that it replaces, which no books hold.
        if (made.table.startsWith("unfinished") || made.table.startsWith("_old_") ||
            tables.contains(made.table) || marks.contains(made.table, Qt::CaseInsensitive))
            unknown(cursor.statement);
        std::string& out = made.sql;
        out = "CREATE TABLE " + db::quoted_name(made.table) + " (\n";
        expect(cursor, cursor.mark("("));
        bool primary = false;
        std::map<QString, ColumnWidth> widths;
        std::vector<std::vector<QString>> keys;
        do {
            if (!out.ends_with("(\n"))
                out += ",\n";
            out += "  ";
            if (std::vector<QString> columns; key(cursor, out, primary, columns))
                keys.push_back(std::move(columns));
            else
                widths.insert(column(cursor, out));
        } while (cursor.mark(","));
        shapes[made.table] = shape_of(widths, keys);
        // The files of a table take some pages of the server's however few rows it holds, and so does each
        // key.
        constexpr std::uint64_t table_bytes = 68 << 10;
        constexpr std::uint64_t key_bytes = 16 << 10;
        stored = sum(stored, table_bytes + key_bytes * keys.size());
        expect(cursor, cursor.mark(")"));
        out += "\n)";
        bool transactional = false;
        table_options(cursor, out, transactional);
        made.any_order = primary && transactional;
        tables.insert(made.table);
        return made;
    }

    static RowShape shape_of(const std::map<QString, ColumnWidth>& widths,
                             const std::vector<std::vector<QString>>& keys) {
        RowShape shape{.keys = keys.size()};
        for (const auto& [name, width] : widths) {
            shape.fixed = sum(shape.fixed, width.fixed);
            shape.fallbacks = sum(shape.fallbacks, width.fallback);
        }
        for (const std::vector<QString>& key : keys) {
            bool varying = false;
            for (const QString& column : key) {
                const auto width = std::ranges::find_if(widths, [&](const auto& named) {
                    return named.first.compare(column, Qt::CaseInsensitive) == 0;
                });
                if (width == widths.end())
                    continue;
                shape.keyed = sum(shape.keyed, width->second.fixed);
                varying |= width->second.varying;
            }
            shape.varying_keys += varying ? 1 : 0;
        }
        return shape;
    }

    // Rows.

    /// The start of an insert, up to its rows, and the rows printed.
    struct Insert {
        QString table;
        std::string head;
        std::string rows;
    };

    Insert insert(Cursor& cursor) {
        expect(cursor, cursor.word("INTO"));
        Insert insert{object_name(cursor)};
        if (!tables.contains(insert.table))
            unknown(cursor.statement);
        insert.head = "INSERT INTO " + db::quoted_name(insert.table);
        if (cursor.mark("(")) {
            insert.head += " (";
            do {
                if (!insert.head.ends_with('('))
                    insert.head += ',';
                insert.head += db::quoted_name(name(cursor));
            } while (cursor.mark(","));
            expect(cursor, cursor.mark(")"));
            insert.head += ')';
        }
        expect(cursor, cursor.word("VALUES") || cursor.word("VALUE"));
        insert.head += " VALUES ";
        std::string& out = insert.rows;
        out.reserve(cursor.statement.size);
        const RowShape& shape = shapes[insert.table];
        do {
            expect(cursor, cursor.mark("("));
            if (!out.empty())
                out += ',';
            const std::size_t from = out.size();
            out += '(';
            do {
                if (out.back() != '(')
                    out += ',';
                value(cursor, out);
            } while (cursor.mark(","));
            expect(cursor, cursor.mark(")"));
            out += ')';
            stored = sum(stored, shape.bytes(out.size() - from));
        } while (cursor.mark(","));
        end(cursor);
        return insert;
    }

    // Settings, which are read and passed over.

    bool is_session_set(const Token& token) const {
        const std::optional<std::string_view> text = plain_text(token);
        return token.kind == Kind::word ? one_of(token.raw, session_sets)
                                        : text && one_of(*text, session_sets);
    }

    bool is_session_collation(const Token& token) const {
        const std::optional<std::string_view> text = plain_text(token);
        const std::string_view value = token.kind == Kind::word ? token.raw : text.value_or("");
        return std::ranges::any_of(session_sets, [&](std::string_view set) {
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

    /// Whether a value is one that a dump of ours gives the setting: the loading runs under the program's own
    /// settings, and a dump that would be read otherwise than they read it is no dump of ours.
    bool fits(const std::string& setting, const Token& value) const {
        if (is_bare_variable(value))
            return true;
        if (setting.starts_with("CHARACTER_SET_"))
            return is_session_set(value);
        if (setting == "COLLATION_CONNECTION")
            return is_session_collation(value);
        if (setting == "SQL_MODE")
            return is_sql_mode(value);
        if (setting == "TIME_ZONE")
            return plain_text(value) == "+00:00";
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

    void settings(Cursor& cursor) const {
        do {
            if (cursor.word("NAMES")) {
                const Token* set = cursor.take();
                expect(cursor, set && is_session_set(*set));
                if (cursor.word("COLLATE")) {
                    const Token* collation = cursor.take();
                    expect(cursor, collation && is_session_collation(*collation));
                }
                continue;
            }
            cursor.word("SESSION") || cursor.word("LOCAL");
            const Token* target = cursor.take();
            expect(cursor, target && (cursor.mark("=") || cursor.mark(":=")));
            const Token* value = cursor.take();
            expect(cursor, value != nullptr);
            if (target->kind == Kind::variable && !target->raw.starts_with("@@")) {
                // A setting saved to be given back at the end of the dump.
                expect(cursor, is_bare_variable(*target) && value->kind == Kind::variable &&
                                   value->raw.starts_with("@@") && setting_of(value->raw));
                continue;
            }
            const std::optional<std::string> setting =
                target->kind == Kind::variable || target->kind == Kind::word ? setting_of(target->raw)
                                                                             : std::nullopt;
            expect(cursor, setting && fits(*setting, *value));
        } while (cursor.mark(","));
        end(cursor);
    }

    void lock(Cursor& cursor) const {
        expect(cursor, cursor.word("TABLES"));
        do {
            object_name(cursor);
            if (cursor.word("AS") || (cursor.peek() && cursor.peek()->kind == Kind::name))
                name(cursor);
            if (cursor.word("READ"))
                cursor.word("LOCAL");
            else
                expect(cursor, (cursor.word("LOW_PRIORITY"), cursor.word("WRITE")));
            cursor.word("CONCURRENT");
        } while (cursor.mark(","));
        end(cursor);
    }

    /// A trigger or routine: its name and table are checked, and the rest passed over, since the restore
    /// gives the books the routines and triggers of this version and runs none of a dump.
    void code(Cursor& cursor) const {
        if (cursor.word("DEFINER")) {
            expect(cursor, cursor.mark("="));
            if (cursor.word("CURRENT_USER")) {
                if (cursor.mark("("))
                    expect(cursor, cursor.mark(")"));
            } else {
                const Token* user = cursor.take();
                expect(cursor, user && (user->kind == Kind::name || user->kind == Kind::text ||
                                        user->kind == Kind::word));
                if (cursor.peek() && cursor.peek()->kind == Kind::variable)
                    cursor.take();
            }
        }
        cursor.word("AGGREGATE");
        const bool trigger = cursor.word("TRIGGER");
        expect(cursor, trigger || cursor.word("PROCEDURE") || cursor.word("FUNCTION"));
        object_name(cursor);
        if (!trigger)
            return;
        expect(cursor, (cursor.word("BEFORE") || cursor.word("AFTER")) &&
                           (cursor.word("INSERT") || cursor.word("UPDATE") || cursor.word("DELETE")) &&
                           cursor.word("ON"));
        object_name(cursor);
    }

    /// Parses a statement; gives what is to be loaded of it, if anything.
    std::variant<std::monostate, LoadStatement, Insert> parse(const Statement& statement) {
        refuse_reaching(statement);
        Cursor cursor{statement};
        // The body of a trigger names the rows of its table as NEW.x and OLD.x.
        const bool is_code = cursor.is_word("CREATE") && !cursor.is_word("TABLE", 1) &&
                             !cursor.is_word("DATABASE", 1) && !cursor.is_word("SCHEMA", 1);
        if (!is_code)
            refuse_qualified(statement);
        if (cursor.word("SET")) {
            settings(cursor);
        } else if (cursor.word("USE")) {
            own_database(cursor);
            end(cursor);
        } else if (cursor.word("DROP")) {
            if (cursor.word("DATABASE") || cursor.word("SCHEMA")) {
                if_exists(cursor, false);
                own_database(cursor);
            } else if (cursor.word("TRIGGER") || cursor.word("PROCEDURE") || cursor.word("FUNCTION")) {
                if_exists(cursor, false);
                object_name(cursor);
            } else {
                // The loading database is new: a table is dropped only before the dump makes it.
                expect(cursor, cursor.word("TABLE"));
                if_exists(cursor, false);
                do
                    expect(cursor, !tables.contains(object_name(cursor)));
                while (cursor.mark(","));
            }
            end(cursor);
        } else if (cursor.word("CREATE")) {
            if (cursor.word("DATABASE") || cursor.word("SCHEMA")) {
                if_exists(cursor, true);
                own_database(cursor);
                database_options(cursor);
            } else if (cursor.word("TABLE")) {
                return create_table(cursor);
            } else {
                code(cursor);
            }
        } else if (cursor.word("ALTER")) {
            if (cursor.word("DATABASE") || cursor.word("SCHEMA")) {
                own_database(cursor);
                database_options(cursor);
            } else {
                // Keys that are built once the rows are in: a table comes out the same without.
                expect(cursor, cursor.word("TABLE"));
                object_name(cursor);
                expect(cursor, (cursor.word("DISABLE") || cursor.word("ENABLE")) && cursor.word("KEYS"));
                end(cursor);
            }
        } else if (cursor.word("INSERT")) {
            return insert(cursor);
        } else if (cursor.word("LOCK")) {
            lock(cursor);
        } else if (cursor.word("UNLOCK")) {
            expect(cursor, cursor.word("TABLES"));
            end(cursor);
        } else {
            unknown(statement);
        }
        return {};
    }

    /// The next statement to load, with the inserts into one table that follow one another joined.
    std::optional<LoadStatement> next() {
        // Within the smallest packet that a server takes by default, as the inserts of a dump are.
        constexpr std::size_t joined_size = 1 << 20;
        while (std::optional<Statement> statement = read()) {
            auto parsed = parse(*statement);
            std::optional<LoadStatement> given;
            if (LoadStatement* made = std::get_if<LoadStatement>(&parsed)) {
                given = std::exchange(held, std::move(*made));
            } else if (Insert* rows = std::get_if<Insert>(&parsed)) {
                if (held && held->kind == LoadStatement::Kind::insert && held_head == rows->head &&
                    held->sql.size() + rows->rows.size() < joined_size) {
                    held->sql.append(",").append(rows->rows);
                    continue;
                }
                given = std::exchange(held, LoadStatement{.kind = LoadStatement::Kind::insert,
                                                          .table = rows->table,
                                                          .sql = rows->head + rows->rows,
                                                          .line = statement->line});
                held_head = std::move(rows->head);
            }
            if (given)
                return given;
        }
        return std::exchange(held, std::nullopt);
    }
};

DumpReader::DumpReader(const QString& path, const QString& own, const QStringList& marks)
    : state_(std::make_unique<State>()) {
    state_->file.setFileName(path);
    state_->file_name = QFileInfo(path).fileName();
    state_->own = own;
    state_->marks = marks;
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

std::optional<LoadStatement> DumpReader::next() { return state_->next(); }

qint64 DumpReader::read_bytes() const { return static_cast<qint64>(state_->at); }

qint64 DumpReader::size() const { return static_cast<qint64>(state_->data.size()); }

qint64 DumpReader::stored_bytes() const {
    return static_cast<qint64>(std::min<std::uint64_t>(state_->stored, std::numeric_limits<qint64>::max()));
}

const std::vector<std::string>& loading_settings() {
    static const std::vector<std::string> settings{
        "SET NAMES utf8mb4",
        "SET SESSION sql_mode = 'NO_AUTO_VALUE_ON_ZERO', time_zone = '+00:00', unique_checks = 0, "
        "foreign_key_checks = 0, sql_notes = 0, autocommit = 1",
    };
    return settings;
}

} // namespace shell
