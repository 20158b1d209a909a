#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include "framework/floating.h"

class QEventLoop;
class QLabel;
class QProgressBar;

namespace ui {

/// The small window at the right end of the main menu bar that shows notices and the progress of long work.
class WaitWindow : public Floating {
    Q_OBJECT
public:
    WaitWindow();

    /// Shows a text until the next key or click, or for a few seconds.
    void notice(const QString& text);
    /// Shows a text until a key or a click, and gives the key's text.
    QString wait_for_key(const QString& text);
    /// Shows a step of long work. Work that is soon over shows nothing.
    void progress(const QString& text, qint64 done, qint64 total);
    void clear();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void display(const QString& text);

    QLabel* text_;
    QProgressBar* bar_;
    QTimer expiry_;
    QElapsedTimer since_start_;
    QElapsedTimer since_paint_;
    QEventLoop* waiting_ = nullptr;
    QString key_;
};

} // namespace ui
