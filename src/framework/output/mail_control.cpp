/*
 * Lays out the rows of a mail and turns what they hold into a mail request and an export format.
 * Both address boxes come from one helper, which ties a button and F3 to the address list, and one
 * choice there can fill both boxes. The message box has no length limit of its own, so it is cut
 * back after each change of its text.
 */
#include "framework/output/mail_control.h"

#include "framework/form.h"
#include "framework/output/mail_list.h"
#include "session/session.h"
#include "session/settings.h"

#include <QPlainTextEdit>

namespace ui {

namespace {

constexpr int longest_line = 1000;
constexpr int longest_message = 250;
constexpr ButtonKind find_to{"cmdFind", "...", "", "Choose from the address list (F3)"};
constexpr ButtonKind find_cc{"CMDFINDCC", "...", "", "Choose from the address list (F3)"};

} // namespace

MailControl::MailControl(Form& form) : FieldRows("Mail") {
    setObjectName("mailcontrol");
    to_ = add_address(form, "To :", "TXTTO", find_to);
    cc_ = add_address(form, "CC :", "TXTCC", find_cc);
    subject_ = add("Subject :", new TextField("txtSubject", longest_line));

    message_ = add("Message :", new QPlainTextEdit);
    message_->setObjectName("edtMessage");
    message_->setTabChangesFocus(true);
    message_->setFixedSize(subject_->sizeHint().width(), subject_->sizeHint().height() * 3);
    connect(message_, &QPlainTextEdit::textChanged, this, [this] { limit_message(); });

    for (QWidget* box : std::initializer_list<QWidget*>{subject_, message_})
        form.chain().on_key(box, Qt::CTRL | Qt::Key_V, {});

    // The values are those of the installation's default attachment type.
    format_ = add("Format :", new OptionField("optMailFormat", {{"Text", ""}, {"PDF", "P"}, {"TIF", "I"}}));
    // The value is trimmed to match an option's value exactly: "P " becomes "P" and picks PDF.
    format_->set_value(form.session().settings().running().male_fl_t.trimmed());
}

TextField* MailControl::add_address(Form& form, const QString& caption, const QString& name,
                                    const ButtonKind& find) {
    auto* box = add(caption, new TextField(name, longest_line));
    const Action pick = [this, box, &form] { pick_into(form.session(), box); };
    // Enter goes from box to box, so the button is left to the mouse and has a key of its own.
    auto* button = beside("", new Button(find, pick));
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedSize(box->sizeHint().height() * 3 / 2, box->sizeHint().height());
    form.chain().on_key(box, Qt::Key_F3, pick);
    form.chain().allow_paste(box);
    box->setPlaceholderText("F3 lists the addresses");
    return box;
}

// The first address replaces what the box held, but the second fills an empty box and overwrites
// nothing. It goes to To while that is empty, otherwise to CC. F3 in an empty To with both
// addresses given thus fills To and then CC, and F3 in CC with To still empty puts the second
// address in To.
void MailControl::pick_into(Session& session, TextField* box) {
    const auto chosen = frmmaillist(session, this);
    if (!chosen)
        return;
    if (!chosen->email1.isEmpty())
        box->set_value(chosen->email1);
    TextField* second = to_->value().isEmpty() ? to_ : cc_;
    if (second->value().isEmpty())
        second->set_value(chosen->email2);
}

/// Takes back as much of what was just typed as is too much.
void MailControl::limit_message() {
    // A paste that brings the text to 260 characters gives an excess of 10.
    const int excess = static_cast<int>(message_->toPlainText().size()) - longest_message;
    if (excess <= 0)
        return;
    QTextCursor cursor = message_->textCursor();
    // After typing or pasting, the cursor stands behind the new text, so the characters before it
    // are the ones to take back. With fewer than the excess before it, the selection would start
    // below 0, and the end of the text is cut instead.
    if (cursor.position() < excess)
        cursor.movePosition(QTextCursor::End);
    cursor.setPosition(cursor.position() - excess, QTextCursor::KeepAnchor);
    // This changes the text and so calls limit_message() again, which then finds no excess and
    // returns.
    cursor.removeSelectedText();
}

ExportFormat MailControl::format() const {
    // The entries stand in the order of the options given to format_ in the constructor, so index
    // 1 is PDF. A new option needs its entry at the same place here.
    constexpr ExportFormat formats[] = {ExportFormat::Text, ExportFormat::Pdf, ExportFormat::Tif};
    return formats[format_->index()];
}

messaging::MailRequest MailControl::request(const QString& attachment) const {
    return {.to = to_->value(),
            .cc = cc_->value(),
            .subject = subject_->value(),
            .attachments = {attachment},
            .text = message_->toPlainText().trimmed()};
}

void MailControl::propose(const QString& to, const QString& cc, const QString& subject) {
    to_->set_value(to);
    cc_->set_value(cc);
    subject_->set_value(subject);
}

} // namespace ui
