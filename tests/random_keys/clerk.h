#pragma once

#include <QKeySequence>
#include <QStringList>

#include <deque>
#include <functional>
#include <random>

/// The user ID and the password that a clerk hits on now and then.
inline constexpr char known_login[] = "admin";

/// Someone who works whatever is in front of them without looking: keys, hot keys, clicks and hostile text.
/// The same seed gives the same moves.
class Clerk {
public:
    explicit Clerk(unsigned seed) : dice_(seed) {}

    /// Makes one keystroke or click, which returns only when the dialog that it opens has closed.
    void move();
    /// Makes one keystroke of a user who wants to get out.
    void back_out();
    /// The latest moves, for a failure's message.
    QString trail() const { return trail_.join('\n'); }

private:
    using Move = std::function<void()>;

    int below(qsizetype count) { return static_cast<int>(dice_() % count); }
    template <class List>
    auto one_of(const List& list) {
        return list[below(std::ssize(list))];
    }

    void plan();
    void plan_key(const QString& name);
    void plan_typing(const QString& text);
    void plan_filling(const QString& text);
    void plan_paste();
    void strike(QKeyCombination key, const QString& text);
    void click(bool on_button);
    void note(const QString& move);

    std::mt19937 dice_;
    std::deque<Move> planned_;
    QStringList trail_;
};
