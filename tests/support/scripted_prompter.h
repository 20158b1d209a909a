#pragma once

#include "session/prompter.h"

#include <deque>
#include <vector>

/// Stands in for the user: records what the program says, and answers from a script.
/// A question for which the script has no answer left fails the test.
class ScriptedPrompter : public Prompter {
public:
    /// The answers to the coming boxes that have more than one button.
    std::deque<Answer> answers;
    /// What the user types into the coming input boxes; nothing is Cancel.
    std::deque<std::optional<QString>> inputs;
    /// The paths chosen in the coming file dialogs; nothing is Cancel.
    std::deque<std::optional<QString>> files;
    /// The entries picked from the coming menus; nothing closes the menu.
    std::deque<std::optional<int>> picks;
    /// The colours picked in the coming colour dialogs; nothing is Cancel.
    std::deque<std::optional<int>> colours;
    /// The keys pressed at the coming notices that wait for one; a blank when the script has none.
    std::deque<QString> keys;

    std::vector<Message> boxes;
    std::vector<Input> inputs_asked;
    std::vector<FileRequest> files_asked;
    std::vector<QStringList> menus;
    /// The colours that the colour dialogs started from.
    std::vector<int> colours_asked;
    QStringList notices;
    /// The steps that long jobs reported, without repeats.
    QStringList steps;
    /// What was opened in the desktop.
    QStringList opened;

    /// The texts of the boxes shown so far.
    QStringList messages() const;
    /// The same, forgetting them.
    QStringList take_messages();

    Answer show(const Message& message) override;
    std::optional<QString> input(const Input& input) override;
    std::optional<QString> choose_file(const FileRequest& request) override;
    std::optional<int> pick(const QStringList& entries, int points) override;
    std::optional<int> choose_colour(int start) override;
    void notice(const QString& text) override { notices << text; }
    QString wait_for_key(const QString& text) override;
    void progress(const QString& text, qint64 done, qint64 total) override;
    void clear_notice() override {}
    void shellexec(const QString& file_or_address) override { opened << file_or_address; }
};
