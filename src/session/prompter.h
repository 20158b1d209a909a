#pragma once

#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <optional>

enum class Icon { none, information, question, warning, stop };
enum class Buttons { ok, ok_cancel, yes_no, yes_no_cancel };
enum class Answer { ok, cancel, yes, no };

/// A modal box. Esc gives its last button.
struct Message {
    /// May run over several lines.
    QString text;
    Icon icon = Icon::none;
    QString title = "Attention";
    Buttons buttons = Buttons::ok;
    /// The button that Enter presses; the first one when empty.
    std::optional<Answer> default_answer = std::nullopt;
    /// The box closes by itself after this long; zero waits for the user.
    std::chrono::milliseconds timeout{0};
    /// Shown in the company's attention colours with a large first line, as the masters' boxes are.
    bool attention = false;
    /// What Esc gives in place of the last button, for a caller that must tell the two apart.
    std::optional<Answer> escape_answer = std::nullopt;
};

/// A modal box that asks for one line of text.
struct Input {
    QString prompt;
    QString title;
    QString proposal = {};
    /// Hides what is typed.
    bool masked = false;
};

/// A file or folder dialog.
struct FileRequest {
    enum class Kind { open, save, folder };

    Kind kind;
    QString title;
    /// The path that the dialog starts on.
    QString proposal = {};
    /// As in "Backups (*.zip *.rar)".
    QString filter = {};
};

/// A font as a dialog gives it: its face and its size.
struct ChosenFont {
    QString name;
    int size = 0;
};

/// Everything that the program says to the user or asks of them outside a window of its own.
/// The framework shows real boxes; tests answer from a script.
class Prompter {
public:
    virtual ~Prompter() = default;

    /// Shows the box and waits for its answer.
    virtual Answer show(const Message& message) = 0;
    /// Asks for a text; nothing when cancelled.
    virtual std::optional<QString> input(const Input& input) = 0;
    /// Asks for a path; nothing when cancelled.
    virtual std::optional<QString> choose_file(const FileRequest& request) = 0;
    /// A small menu near the window's top left, in a fixed-pitch font of `points`: the entry chosen, nothing
    /// when it was closed.
    virtual std::optional<int> pick(const QStringList& entries, int points) = 0;
    /// Shows a passing notice in the wait window and returns at once, with the notice painted.
    virtual void notice(const QString& text) = 0;
    /// Shows a notice in the wait window until a key is pressed, and gives that key's text.
    virtual QString wait_for_key(const QString& text) = 0;
    /// Shows how far a long job is (`total` 0: unknown) and keeps the windows painted. It is cheap to call
    /// often, and lets no key or click through.
    virtual void progress(const QString& text, qint64 done, qint64 total) = 0;
    /// Takes the wait window away.
    virtual void clear_notice() = 0;
    /// Opens a file or a web address in the desktop's own program.
    virtual void shellexec(const QString& file_or_address) = 0;
    /// Asks for a font, starting from one; nothing when cancelled, which is all that a prompter without the
    /// dialog answers.
    virtual std::optional<ChosenFont> choose_font(const ChosenFont& /*start*/) { return std::nullopt; }
    /// Asks for a colour, red + 256 x green + 65536 x blue, starting from one; nothing when cancelled.
    virtual std::optional<int> choose_colour(int /*start*/) { return std::nullopt; }

    /// A box with an OK button, titled "Attention" unless told otherwise.
    void message(const QString& text, Icon icon = Icon::none, const QString& title = "Attention");
    /// `message` with the stop icon.
    void stop(const QString& text);
    /// `message` with the information icon.
    void inform(const QString& text);
    /// A Yes/No question; true for Yes.
    bool confirm(const QString& text, const QString& title = "Attention",
                 Answer default_answer = Answer::yes);
    /// The masters' notice of two lines.
    void frmmsgbox(const QStringList& lines, Icon icon = Icon::stop, const QString& title = "Attention");
    /// The masters' confirmation of two or three lines; true for Yes.
    bool frmmsgbox3(const QStringList& lines, Answer default_answer = Answer::no);
    /// The small question of an entry screen, such as "Exit" or "Reject"; true for Yes.
    bool frmyesno(const QString& caption);
};

/// Runs one action of the user. What it throws is shown in a stop box, and the result is then false.
bool guarded(Prompter& prompter, const std::function<void()>& action);
