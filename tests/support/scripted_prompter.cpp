/*
 * Answers each question from the front of its own queue and records what was asked. The queues are
 * independent, so a test fills each in the order its kind of question comes.
 */
#include "support/scripted_prompter.h"

#include <gtest/gtest.h>

namespace {

// An empty script adds a failure without stopping the test; the caller goes on with `otherwise`.
template <class Reply>
Reply next(std::deque<Reply>& script, const QString& question, Reply otherwise) {
    if (script.empty()) {
        ADD_FAILURE() << "The script has no answer to: " << question.toStdString();
        return otherwise;
    }
    Reply reply = std::move(script.front());
    script.pop_front();
    return reply;
}

} // namespace

QStringList ScriptedPrompter::messages() const {
    QStringList texts;
    for (const Message& box : boxes)
        texts << box.text;
    return texts;
}

QStringList ScriptedPrompter::take_messages() {
    QStringList texts = messages();
    boxes.clear();
    return texts;
}

// A box with only an OK button takes nothing from the script. If answers run out, the reply is the
// declining one, no or cancel.
Answer ScriptedPrompter::show(const Message& message) {
    boxes.push_back(message);
    if (message.buttons == Buttons::ok)
        return Answer::ok;
    return next(answers, message.text, message.buttons == Buttons::yes_no ? Answer::no : Answer::cancel);
}

std::optional<QString> ScriptedPrompter::input(const Input& input) {
    inputs_asked.push_back(input);
    return next(inputs, input.prompt, {});
}

std::optional<QString> ScriptedPrompter::choose_file(const FileRequest& request) {
    files_asked.push_back(request);
    return next(files, request.title, {});
}

std::optional<int> ScriptedPrompter::pick(const QStringList& entries, int) {
    menus.push_back(entries);
    return next(picks, entries.join(" / "), {});
}

std::optional<int> ScriptedPrompter::choose_colour(int start) {
    colours_asked.push_back(start);
    return next(colours, "a colour from " + QString::number(start), {});
}

QString ScriptedPrompter::wait_for_key(const QString& text) {
    notices << text;
    // Looks at the queue first, so a missing key is no failure here.
    return keys.empty() ? " " : next(keys, text, {});
}

void ScriptedPrompter::progress(const QString& text, qint64, qint64) {
    // Drops only a repeat of the last step: A, A, B, A is kept as A, B, A.
    if (!steps.endsWith(text))
        steps << text;
}
