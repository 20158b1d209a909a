#pragma once

#include <QKeySequence>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "framework/buttons.h"
#include "framework/field_chain.h"
#include "framework/hot_keys.h"
#include "framework/theme.h"
#include "framework/title_band.h"

class QEventLoop;
class QHBoxLayout;
class QVBoxLayout;
class Session;

namespace ui {

/// How much of its window a form takes.
enum class Extent {
    Card, ///< what its contents need, centred; it can be dragged
    Tall, ///< as wide as its contents, and the whole height
    Full,
};

/// What Esc does when neither a key binding nor the field has taken it.
enum class Escape {
    Back,          ///< leaves the form
    PreviousField, ///< steps back a field; leaves the form from the first, or when pressed again in a
                   ///< field that refused it
};

/// A form as data.
struct FormSpec {
    QString name;
    QString title;
    Look look = Look::Other;
    Extent extent = Extent::Card;
    Escape escape = Escape::Back;
};

/// The frame of every screen: a heading band, a body, and a foot with hot-key tiles and buttons. It sees each
/// key before the field does, and it works the field chain: Enter, Tab and Down move on, Shift+Tab and Up
/// move back, in the order in which the fields were added to their layouts.
class Form : public QWidget {
    Q_OBJECT
public:
    Form(Session& session, const FormSpec& spec, QWidget* parent = nullptr);
    ~Form() override;

    Session& session() const { return *session_; }
    /// False only for a message box, which may be needed before there is a session.
    bool has_session() const { return session_ != nullptr; }
    Extent extent() const { return extent_; }
    TitleBand& band() const { return *band_; }
    /// The layout between the band and the foot.
    QVBoxLayout& body() const { return *body_; }
    /// The left of the foot, to fold it or to put a label among the tiles.
    HotKeyPanel& hot_keys() const;
    /// Checks on leaving, keys of single fields, and the order of the fields.
    FieldChain& chain() { return chain_; }

    const Scheme& scheme() const { return scheme_; }
    /// Recolours the form, for colours that no `Look` gives.
    void set_scheme(const Scheme& scheme);

    /// Appends a widget to the body and returns it.
    template <class Widget>
    Widget* add(Widget* widget, int stretch = 0) {
        add_to_body(widget, stretch);
        return widget;
    }
    /// Appends a button at the right of the foot.
    Button* add_button(const ButtonKind& kind, Action action);
    /// Appends a group of buttons at the right of the foot: `add_buttons<CmdGroup2>()`.
    template <class Group>
    Group* add_buttons() {
        auto* group = new Group;
        add_to_foot(group);
        return group;
    }
    /// Appends any widget at the right of the foot.
    void add_to_foot(QWidget* widget);

    /// Appends a tile, named "hot" and the key ("hotF5", "hotCtrl+A"), and binds its key.
    HotKey* add_hot_key(const QKeySequence& key, const QString& description, Action action);
    /// Appends the print tile, Ctrl+P.
    HotKey* add_print_key(Action action);
    /// Binds a key on the whole form, without a tile; a later binding of a key goes first. "Return" stands
    /// for both Enter keys.
    void bind(const QKeySequence& key, Action action, std::function<bool()> when = {});

    /// Replaces what leaving the form by Esc does. By default it is `dismiss()`.
    void on_back(Action action) { back_ = std::move(action); }
    /// Does what Esc does.
    void back();
    /// Takes the form off the screen; what it covered comes back. The last form of a window ends the window.
    virtual void dismiss();
    /// Makes a click on the dimmed forms beneath this one dismiss it, as suits a pop-up list.
    void dismiss_on_click_outside() { pops_up_ = true; }
    bool pops_up() const { return pops_up_; }
    /// Runs each time the form gets the keyboard: when shown, uncovered, or its window comes forward.
    void on_activate(Action action) { activated_ = std::move(action); }
    /// Gives the keyboard to the field that last had it, or to the first.
    void activate();

    /// Wraps an action for `QObject::connect`, so that its error is shown.
    Action guard(Action action) const;

signals:
    /// The form wants to be taken off the screen.
    void dismissed();

protected:
    Form(Session* session, const FormSpec& spec, QWidget* parent);

    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    struct Binding {
        QKeySequence key;
        Action action;
        std::function<bool()> when;
    };

    void add_to_body(QWidget* widget, int stretch);
    Action action_of(const QWidget* field, const QKeySequence& key);
    bool preview_key(QWidget* field, QKeyEvent* event);
    bool works_chain(QWidget* field, int key);
    void colour_field(QWidget* field, bool focused);

    Session* session_;
    Extent extent_;
    Escape escape_;
    Scheme scheme_;
    FieldChain chain_;
    TitleBand* band_;
    QVBoxLayout* body_;
    QWidget* foot_;
    QHBoxLayout* buttons_;
    HotKeyPanel* hot_keys_;
    std::vector<Binding> bindings_;
    Action back_;
    Action activated_;
    std::optional<QPoint> grabbed_at_;
    QPointer<QWidget> held_by_esc_; ///< the field that refused the last key, Esc
    bool pops_up_ = false;
};

/// A modal form for a question whose answer the caller waits for. Esc rejects it.
class Dialog : public Form {
    Q_OBJECT
public:
    /// The dialog is centred on the window of `over`, by default the active one.
    Dialog(Session& session, const FormSpec& spec, QWidget* over = nullptr);

    /// Shows the dialog until it is accepted (true) or dismissed.
    bool exec();
    void accept();
    void dismiss() override;

protected:
    /// A message box.
    explicit Dialog(const FormSpec& spec) : Dialog(nullptr, spec, nullptr) {}

    void closeEvent(QCloseEvent* event) override;

private:
    Dialog(Session* session, const FormSpec& spec, QWidget* over);
    void centre_on(const QWidget* window);

    QPointer<QWidget> over_;
    QEventLoop* loop_ = nullptr;
    bool accepted_ = false;
};

/// The form that holds a widget; null when there is none.
Form* form_of(const QWidget* widget);
/// Where a form of that extent and wanted size lies in an area.
QRect frame_in(const QRect& area, Extent extent, QSize wanted);
/// Raises a top-level window and gives it the keyboard.
void bring_forward(QWidget* window);

} // namespace ui
