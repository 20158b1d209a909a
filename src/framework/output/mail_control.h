#pragma once

#include "framework/fields.h"
#include "framework/output/export_chooser.h"
#include "messaging/mail.h"

class QPlainTextEdit;

namespace ui {

class Form;

/// The panel that takes the addresses, the subject, the message and the format of a mailed report.
class MailControl : public FieldRows {
public:
    explicit MailControl(Form& form);

    /// Text, PDF or TIF.
    ExportFormat format() const;
    /// The mail that carries `attachment`.
    messaging::MailRequest request(const QString& attachment) const;
    /// Proposes the addresses and the subject, for a report that knows its party.
    void propose(const QString& to, const QString& cc, const QString& subject);

private:
    TextField* add_address(Form& form, const QString& caption, const QString& name, const ButtonKind& find);
    void pick_into(Session& session, TextField* box);
    void limit_message();

    TextField* to_;
    TextField* cc_;
    TextField* subject_;
    QPlainTextEdit* message_;
    OptionField* format_;
};

} // namespace ui
