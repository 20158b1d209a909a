#include "shell/ui/user_window.h"

#include "framework/fields.h"
#include "framework/form.h"
#include "framework/icons.h"
#include "session/session.h"

#include <QGuiApplication>
#include <QPainterPath>
#include <QSizeGrip>
#include <QTimer>
#include <QToolButton>

#include <xcb/xcb.h>

using namespace std::chrono_literals;

namespace shell {
namespace {

/// Qt does not tell, so the display server is asked.
bool is_caps_lock_on() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return false;
    xcb_connection_t* display = x11->connection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(display)).data->root;
    const std::unique_ptr<xcb_query_pointer_reply_t, void (*)(void*)> state(
        xcb_query_pointer_reply(display, xcb_query_pointer(display, root), nullptr), std::free);
    return state && (state->mask & XCB_MOD_MASK_LOCK) != 0;
}

ui::TextField* login_box(const QString& name, ui::Typing typing = ui::Typing::Password) {
    auto* box = new ui::TextField(name, login_length, typing);
    box->set_width(20);
    return box;
}

class UserWindow : public ui::Dialog {
public:
    UserWindow(Session& session, UserMode mode)
        : Dialog(session, {"setpass", "Password Setting"}), mode_(mode) {
        ui::create_clr(this, QColorConstants::Svg::lavender, QColorConstants::Svg::wheat);
        // Only an administrator may delete, so before the first one there is nobody who could.
        const bool first_user = !has_administrator(session.master());
        if (mode == UserMode::new_user && first_user)
            add(new QLabel("Choose a user ID and a password for the administrator."));
        auto* rows = add(new ui::FieldRows);
        rows->add(" User ID :", user_id_);
        rows->add("Old Password: ", old_password_)->setVisible(mode == UserMode::change_password);
        rows->add(" Password :", password_);
        rows->add(" Confirm :", confirmation_);
        rows->add({}, caps_lock_);

        auto* save = add_button({"cmdsave", "&Save", "save"}, [this] { save_entry(); });
        ui::Button* remove = add_button({"lblclearpass", "&Delete User", "delete"}, [this] {
            if (delete_user(this->session(), user_id_->text()))
                accept();
        });
        if (first_user)
            remove->hide();
        add_button({"cmdclose", "&Close", "exit"}, [this] { dismiss(); });
        chain().set_order({rows, save});

        corner_->setObjectName("cmdcorner");
        corner_->setIcon(ui::icon("cancel"));
        corner_->setAutoRaise(true);
        corner_->setFocusPolicy(Qt::NoFocus);
        connect(corner_, &QToolButton::clicked, this, [this] { dismiss(); });

        auto* timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, [this] { show_caps_lock(); });
        timer->start(500ms);
        show_caps_lock();
    }

private:
    /// The corners are round, but for the one by which the window is resized.
    void resizeEvent(QResizeEvent*) override {
        constexpr int radius = 8;
        constexpr int grip_size = 12;
        corner_->adjustSize();
        corner_->move(width() - corner_->width() - radius / 2, radius - 1);
        grip_->setGeometry(width() - grip_size, height() - grip_size, grip_size, grip_size);
        grip_->raise();
        QPainterPath outline;
        outline.addRoundedRect(rect(), radius, radius);
        setMask(QRegion(outline.toFillPolygon().toPolygon()) + grip_->geometry());
    }

    void show_caps_lock() {
        const bool on = is_caps_lock_on();
        QPalette colours;
        colours.setColor(QPalette::WindowText, on ? QColor(255, 0, 0) : QColor(0, 25, 0));
        caps_lock_->setPalette(colours);
        caps_lock_->setText(on ? " Capslock On" : " Capslock Off");
    }

    void save_entry() {
        const UserEntry entry{user_id_->text(), password_->text(), confirmation_->text(),
                              old_password_->text()};
        switch (save_user(session(), mode_, entry)) {
        case AfterSave::close: return accept();
        case AfterSave::user_id: return user_id_->setFocus();
        case AfterSave::password: return password_->setFocus();
        case AfterSave::confirmation: return confirmation_->setFocus();
        case AfterSave::old_password: return old_password_->setFocus();
        }
    }

    UserMode mode_;
    QToolButton* corner_ = new QToolButton(this);
    QSizeGrip* grip_ = new QSizeGrip(this);
    ui::TextField* user_id_ = login_box("txtkey", ui::Typing::Any);
    ui::TextField* old_password_ = login_box("txtpass2");
    ui::TextField* password_ = login_box("txtpass1");
    ui::TextField* confirmation_ = login_box("txtconf1");
    QLabel* caps_lock_ = ui::value_label("lblcaps", {}, false);
};

} // namespace

void setpass(Session& session, UserMode mode) { UserWindow(session, mode).exec(); }

} // namespace shell
