/*
 * Shows a round login box and decides with it who may work on the books. The Ok button and the
 * Return key both lead to pass_entered(), which asks log_in() and closes the box with accept()
 * when the pair is right. may_work_on_books() opens the box only when no company is open and the
 * right to restore is missing, then checks that right again.
 */
#include "shell/ui/login_window.h"

#include "framework/fields.h"
#include "framework/form.h"
#include "session/session.h"
#include "session/settings.h"
#include "shell/users.h"

#include <QBoxLayout>
#include <QPainter>

namespace shell {
namespace {

constexpr int diameter = 300;
constexpr int box_width = 130;

/// A round badge without a title, which is dragged by its face.
class Login : public ui::Dialog {
public:
    explicit Login(Session& session)
        : Dialog(session, {"chkpass", "Login"}), face_(session.settings().prog_path() + "/icon/badge1.bmp") {
        band().hide();
        setFixedSize(diameter, diameter);
        // The mask is cut from rect(), so the fixed size has to be set first. Outside the circle
        // nothing is painted and no click arrives.
        setMask(QRegion(rect(), QRegion::Ellipse));

        body().addStretch();
        add_box("User ID:", user_id_);
        add_box("Password:", password_);
        body().addSpacing(8);
        body().addWidget(new ui::Button({"cmd", "Ok", "tick"}, [this] { try_once(); }), 0, Qt::AlignHCenter);
        body().addStretch();

        // Enter does not pass an empty user ID, while leaving in another way, as with the mouse,
        // is let through.
        chain().check(user_id_, [this](ui::Leave leave) {
            return leave.by != ui::Leave::Enter || !user_id_->value().isEmpty();
        });
        // A wrong password keeps the box open with its text selected, so the next typing replaces
        // it and the user can try again.
        chain().on_key(password_, Qt::Key_Return, [this] {
            if (!pass_entered())
                password_->selectAll();
        });
    }

private:
    void add_box(const QString& caption, ui::TextField* box) {
        auto* label = new QLabel(caption);
        label->setStyleSheet("color: rgb(0, 0, 225); font: bold 14pt Arial");
        box->setFixedWidth(box_width);
        body().addWidget(label, 0, Qt::AlignHCenter);
        body().addWidget(box, 0, Qt::AlignHCenter);
    }

    // The button gives a single try: an empty box, for which log_in() is not even called, or a
    // wrong pair dismisses the dialog.
    void try_once() {
        if (user_id_->value().isEmpty() || password_->value().isEmpty() || !pass_entered())
            dismiss();
    }

    bool pass_entered() {
        const bool right = log_in(session(), user_id_->text(), password_->text());
        if (right)
            accept();
        return right;
    }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        if (!face_.isNull()) {
            painter.drawPixmap(rect(), face_);
            return;
        }
        // Without the picture a face is drawn: 9 pixels off each side of 300 leave a disc 282 wide
        // inside a rim of the strip's colour.
        constexpr int rim = 9;
        const QColor colour = scheme().band.strip;
        QLinearGradient shine(0, 0, 0, height());
        shine.setStops({{0, Qt::white}, {1, ui::blend(colour, Qt::white, 82)}});
        painter.fillRect(rect(), colour);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(shine);
        painter.drawEllipse(rect().adjusted(rim, rim, -rim, -rim));
    }

    QPixmap face_;
    ui::TextField* user_id_ = new ui::TextField("txtuid", login_length, ui::Typing::Password);
    ui::TextField* password_ = new ui::TextField("txtpass", login_length, ui::Typing::Password);
};

} // namespace

bool ask_for_login(Session& session) { return Login(session).exec(); }

bool may_work_on_books(Session& session) {
    // With the list of companies lost there is no other way to a login, and none to the books but a restore.
    if (!may_restore(session) && !session.is_company_open() && !ask_for_login(session))
        return false;
    // The login may have changed the user, so the right is asked afresh. Giving up the login has
    // returned above without a message.
    if (!may_restore(session)) {
        session.prompter().message("You Are Not Authorized");
        return false;
    }
    return true;
}

} // namespace shell
