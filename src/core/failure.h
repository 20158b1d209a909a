#pragma once

#include <QString>

#include <stdexcept>

/// An action could not be done. The message is for the user, who sees it through the guard around the action.
class Failure : public std::runtime_error {
public:
    explicit Failure(const QString& message) : std::runtime_error(message.toStdString()) {}

    QString message() const { return QString::fromUtf8(what()); }
};
