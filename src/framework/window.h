#pragma once

#include <QWidget>
#include <memory>
#include <vector>

#include "dispatch/screens.h"
#include "framework/form.h"

namespace ui {

/// How a window is shown.
struct WindowOptions {
    /// It lies over the workspace as a window of its own, and nothing else of the main window takes the
    /// keyboard or the mouse until it ends. Windows opened meanwhile go beneath it.
    bool modal = false;
};

/// A screen that the dispatcher opens: a set of forms, of which the topmost has the keyboard. It holds its
/// registry row while it is open, and brings its caller forward when it ends.
class Window : public QWidget {
    Q_OBJECT
public:
    explicit Window(const dispatch::Opening& opening, WindowOptions options = {});
    ~Window() override;

    Session& session() const { return session_; }
    /// Its registry row; null for an unregistered screen.
    RegistryRow* registry_row() const { return row_.get(); }
    /// The name to pass as `called_by`.
    QString name() const { return objectName(); }

    /// Adds a form, hidden. The first one is shown at the start, unless the constructor shows another.
    Form* add_form(const FormSpec& spec) { return adopt(new Form(session_, spec)); }
    /// The same for a form of a class of its own.
    template <class OwnForm>
    OwnForm* adopt(OwnForm* form) {
        take(form);
        return form;
    }
    /// Shows a form in place of those on the screen; dismissing it brings them back. A form that is already
    /// open comes back, and those opened after it close.
    void show_form(Form* form);
    /// The same, but the forms beneath stay in view, dimmed.
    void open_over(Form* form);
    /// The form that has the keyboard.
    Form* top_form() const { return open_.empty() ? nullptr : open_.back().form; }

    bool is_modal() const { return modal_; }

    /// Brings the window forward.
    void activate();
    /// Ends the window: it leaves the registry at once, and is deleted once no action of it runs any more,
    /// the loops of its messages and dialogs included.
    void exit();

signals:
    void ended();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool) override { return false; }
    void paintEvent(QPaintEvent* event) override;

private:
    friend void show_window(std::unique_ptr<Window> window);

    struct Layer {
        Form* form;
        bool hides_others;
    };

    void take(Form* form);
    void push(Layer layer);
    void pop(const Form* form);
    void show_layers();
    void place_forms(bool recentre);

    Session& session_;
    std::shared_ptr<RegistryRow> row_;
    QString called_by_;
    std::vector<Form*> forms_;
    std::vector<Layer> open_;
    QWidget* veil_;
    bool ended_ = false;
    bool modal_ = false;
};

/// Puts a new window into the session's workspace, or on the desktop when there is none, and activates it.
void show_window(std::unique_ptr<Window> window);

/// Opens a window of that class: `screens.add("frmCity", ui::open<CityWindow>)`.
template <class Screen>
void open(const dispatch::Opening& opening) {
    show_window(std::make_unique<Screen>(opening));
}

/// The part of the main window in which the session's screens open, one in view at a time. It keeps the
/// application's theme in step with the open company.
class Workspace : public QWidget {
    Q_OBJECT
public:
    explicit Workspace(Session& session, QWidget* parent = nullptr);
    ~Workspace() override;

    /// Sets what shows while no window is open.
    void set_home(QWidget* home);
    /// The window in view; null at home.
    Window* active_window() const { return windows_.empty() ? nullptr : windows_.back(); }

signals:
    /// A window has come forward or ended.
    void active_window_changed();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class Window;

    void bring_to_front(Window* window);
    void remove(Window* window);
    void show_active();
    /// Gives the page the workspace's area, on the screen for a modal window.
    void fill(QWidget* page);

    Session& session_;
    QWidget* home_;
    std::vector<Window*> windows_; // the one in view last
};

} // namespace ui
