/*
 * Builds the common boxes from the one virtual `show`, and turns exceptions of a user's action
 * into a stop box. The questions compare the answer with Yes, so closing one with Esc, which gives
 * the last button, No, counts as a refusal.
 */
#include "session/prompter.h"

#include <exception>

void Prompter::message(const QString& text, Icon icon, const QString& title) {
    show({.text = text, .icon = icon, .title = title});
}

void Prompter::stop(const QString& text) { message(text, Icon::stop); }

void Prompter::inform(const QString& text) { message(text, Icon::information); }

bool Prompter::confirm(const QString& text, const QString& title, Answer default_answer) {
    return show({.text = text,
                 .icon = Icon::question,
                 .title = title,
                 .buttons = Buttons::yes_no,
                 .default_answer = default_answer}) == Answer::yes;
}

void Prompter::frmmsgbox(const QStringList& lines, Icon icon, const QString& title) {
    show({.text = lines.join('\n'), .icon = icon, .title = title, .attention = true});
}

bool Prompter::frmmsgbox3(const QStringList& lines, Answer default_answer) {
    return show({.text = lines.join('\n'),
                 .icon = Icon::stop,
                 .buttons = Buttons::yes_no,
                 .default_answer = default_answer,
                 .attention = true}) == Answer::yes;
}

// No default answer is given, so Enter presses the first button, Yes, unlike `frmmsgbox3`, which
// starts on No.
bool Prompter::frmyesno(const QString& caption) {
    return show({.text = caption,
                 .icon = Icon::question,
                 .title = caption,
                 .buttons = Buttons::yes_no,
                 .attention = true}) == Answer::yes;
}

bool guarded(Prompter& prompter, const std::function<void()>& action) {
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        // The action may have thrown with its wait window still up, so that goes before the box is
        // shown. Only exceptions derived from `std::exception` are caught here; others pass
        // through to the caller.
        prompter.clear_notice();
        prompter.stop(QString::fromUtf8(error.what()));
        return false;
    }
}
