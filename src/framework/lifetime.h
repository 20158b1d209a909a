#pragma once

#include <QPointer>
#include <vector>

class QObject;
class QWidget;

namespace ui {

/// Makes a widget, such as a window, one that `delete_when_idle` ends: its deletion then waits while code of
/// it or of a widget inside it is on the stack, under the loop of a message or a dialog.
void lasts_while_busy(QWidget* widget);

/// Deletes the widget once control is back in the loop that runs the program, and no action of it or of a
/// widget inside it runs any more.
void delete_when_idle(QWidget* widget);

/// Holds the widgets that `lasts_while_busy` marked, from `widget` up through its parents, for as long as it
/// lives. Every guarded action holds its own widget so.
class Busy {
public:
    explicit Busy(const QWidget* widget);
    ~Busy();
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

private:
    std::vector<QPointer<QObject>> held_;
};

/// Whether a modal dialog or window that neither is nor holds the widget's window runs, so that no user
/// could click or type into the widget now.
bool lies_under_modal(const QWidget* widget);

} // namespace ui
