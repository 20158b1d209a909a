#pragma once

#include <QString>

#include <functional>

/// How long work tells how far it is. Each report also lets the window paint, so report often.
/// One that is made without a listener reports to nobody.
class Progress {
public:
    /// `total` is 0 while the amount of work is not known.
    using Listener = std::function<void(const QString& step, qint64 done, qint64 total)>;

    Progress() = default;
    explicit Progress(Listener listener) : listener_(std::move(listener)) {}

    void operator()(const QString& step, qint64 done = 0, qint64 total = 0) const {
        if (listener_)
            listener_(step, done, total);
    }

private:
    Listener listener_;
};
