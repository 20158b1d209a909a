#pragma once

#include <QImage>
#include <QMainWindow>
#include <deque>
#include <functional>
#include <stdexcept>
#include <vector>

#include "dispatch/screens.h"
#include "framework/grid_view.h"
#include "framework/window.h"

/// Works a session's screens as a user would, in a main window of 1366x768. A dialog that no step expects
/// fails the test and is closed.
class WindowDriver : public QObject {
public:
    using Steps = std::function<void()>;

    /// Routes the session's `menu_prog` through the real dispatcher, and its `open_window` to `screens`.
    explicit WindowDriver(Session& session);
    ~WindowDriver() override;

    /// Add the screens under test here.
    dispatch::Screens screens;
    /// The screens that were asked for and that nobody had added.
    std::vector<dispatch::Opening> unbuilt;

    /// Opens a screen by its command code.
    void open(const Command& command);
    void open(const char* code) { open(Command{code}); }
    /// The window in view; null when none is open.
    ui::Window* window() const { return workspace_->active_window(); }
    /// The form that has the keyboard: the dialog's, or else the window's topmost.
    ui::Form& form() const;

    /// Presses keys in turn: "F5", "Ctrl+P", "Down Down Enter", "Shift+Tab", "Esc", "Space".
    void press(const QString& keys);
    /// Presses keys that open a dialog, and runs the steps in it. It is closed if they leave it open.
    void press(const QString& keys, Steps in_dialog);
    /// Queues the steps for the next dialog, however it comes to be opened.
    void on_dialog(Steps steps) { dialog_steps_.push_back(std::move(steps)); }
    /// Runs these steps in every dialog that no step expects, in place of failing the test.
    void on_other_dialogs(Steps steps) { other_dialogs_ = std::move(steps); }
    /// Types a text; "\n" is Enter and "\t" is Tab.
    void type(const QString& text);
    /// Clicks a control by its name, with the left button unless told otherwise.
    void click(const QString& name, Qt::MouseButton button = Qt::LeftButton);
    /// Clicks a cell of a grid, or with line -1 its heading.
    void click_cell(const QString& grid, int line, int column);
    /// The tool tip that resting the mouse on a cell of a grid, or with line -1 on its heading, shows.
    QString tip_of_cell(const QString& grid, int line, int column);

    /// The control of that name, letter case ignored; one in view goes before a hidden one. Throws when
    /// there is none.
    template <class Widget = QWidget>
    Widget& find(const QString& name) const {
        if (auto* widget = dynamic_cast<Widget*>(find_widget(name)))
            return *widget;
        throw std::runtime_error("no control of that kind is named " + name.toStdString());
    }
    /// Whether a control of that name is in view.
    bool shows(const QString& name) const;
    /// The name of the control that has the focus.
    QString focused() const;
    /// The text of a field, label, button, tile or drop-down list.
    QString text_of(const QString& name) const;
    /// The lines of a grid as they are shown, the cells joined by "|"; a tick is "x".
    QStringList lines_of(const QString& grid) const;
    /// Of the lines of a grid whose first cell begins with `prefix`, the cells of the given columns (counted
    /// as `lines_of` shows them), joined by "|".
    QStringList cells_of(const QString& grid, const QString& prefix, const std::vector<int>& columns) const;

    /// The main window with whatever floats over it.
    QImage screenshot();
    /// Lets pending events run, as a pause between two keys would.
    static void settle();

protected:
    /// Puts another main window, which holds a `Workspace`, in the place of the bare one.
    void work_in(const std::function<std::unique_ptr<QMainWindow>()>& make_frame);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* find_widget(const QString& name) const;
    void work_dialog(QWidget* dialog);

    std::unique_ptr<QMainWindow> frame_;
    ui::Workspace* workspace_ = nullptr;
    std::function<void(const Command&)> menu_prog_;
    std::deque<Steps> dialog_steps_;
    Steps other_dialogs_;
    int windows_shown_ = 0;
};
