#pragma once

#include <QString>

#include <variant>

namespace db {
class Connection;
}

/// One argument of a command or a screen: nothing, a flag, a number, a text, or another year's connection.
/// Asked for as a kind that it is not, it is that kind's empty value.
class Argument {
public:
    Argument() = default;
    Argument(bool flag) : value_(flag) {}
    Argument(int number) : value_(number) {}
    Argument(QString text) : value_(std::move(text)) {}
    Argument(const char* text) : value_(QString(text)) {}
    Argument(db::Connection* year) {
        if (year)
            value_ = year;
    }

    bool flag() const { return as<bool>(); }
    int number() const { return as<int>(); }
    QString text() const { return as<QString>(); }
    /// Null stands for the open year.
    db::Connection* connection() const { return as<db::Connection*>(); }

    bool is_empty() const { return !flag() && number() == 0 && text().trimmed().isEmpty() && !connection(); }

    friend bool operator==(const Argument&, const Argument&) = default;

private:
    template <class T>
    T as() const {
        const T* held = std::get_if<T>(&value_);
        return held ? *held : T{};
    }

    std::variant<bool, int, QString, db::Connection*> value_ = false;
};

/// A request to open a screen: `session.menu_prog({"ACLEDGER", ledcode, window_name})`.
struct Command {
    QString code;
    /// As a rule the number of the document, account or item to show.
    Argument argument = {};
    /// The name of the window to show again when the screen closes.
    QString called_by = {};
    Argument param1 = {};
    Argument param2 = {};
    Argument param3 = {};
};
