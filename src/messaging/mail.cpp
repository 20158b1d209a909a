/*
 * Builds mails and hands them to platform::smtp_send: reports from the company's account, archives
 * from the backup mailbox. Both senders check their settings, ask for an empty address, and then
 * do the work that can throw inside delivered, which turns the failure into a message and false.
 * The body of a report is the template page or a fixed text, with the user's own words after it.
 */
#include "messaging/mail.h"

#include "messaging/markup.h"
#include "messaging/web_service.h"
#include "platform/files.h"
#include "session/session.h"
#include "session/settings.h"
#include "session/year.h"

#include <QDir>
#include <QRegularExpression>
#include <QUrl>

namespace messaging {
namespace {

/// When the program folder holds this page, it is the body of every mailed report.
constexpr auto template_name = "dunmarrow.html";

/// On these ports a conversation begins in the clear and is then raised to TLS.
constexpr int relay_port = 25;
constexpr int submission_port = 587;

// Ports 25 and 587 give StartTls; another port, such as 465, is taken to speak TLS from the first
// byte.
platform::MailSecurity tls_on(int port) {
    const bool raised = port == relay_port || port == submission_port;
    return raised ? platform::MailSecurity::StartTls : platform::MailSecurity::Tls;
}

constexpr auto no_address = "Mail Not Sent due to empty Address";
constexpr auto no_subject = "Mail Not Sent due to empty Subject";

/// What the user types for a part of the mail that was left empty; empty, after the message, when they give
/// up.
QString ask_for(Prompter& prompter, const Input& input, const QString& refusal) {
    const QString typed = prompter.input(input).value_or("").trimmed();
    if (typed.isEmpty())
        prompter.message(refusal);
    return typed;
}

platform::Login company_login(const Settings& settings, const QString& user, const QString& domain,
                              const QString& stored_password) {
    const QString sender = user + '@' + domain;
    if (sender.contains("REDIFF", Qt::CaseInsensitive))
        return {value_of(settings, keys::relay_user), value_of(settings, keys::relay_password)};

    static const QRegularExpression separators(R"([,;\s]+)");
    const QStringList providers =
        value_of(settings, keys::public_providers).split(separators, Qt::SkipEmptyParts);
    // For the user "ann" a listed domain gives the login "ann"; an unlisted one gives the full
    // address. The list is compared by whole entries, ignoring case, and a domain that contains
    // "YMAIL" keeps the full address even when listed.
    const bool bare =
        providers.contains(domain, Qt::CaseInsensitive) && !domain.contains("YMAIL", Qt::CaseInsensitive);
    return {bare ? user : sender, settings.reveal(stored_password)};
}

/// The template, with the local pictures and style sheets that it names taken into the mail.
void take_template(const QFileInfo& page, platform::Mail& mail) {
    // Finds the address in a src, a background or the href of a link tag; the href of an ordinary
    // anchor is left alone. \K drops what came before, so the match's start and end enclose just
    // the address. A quoted address runs to the next quote, an unquoted one to a blank or '>'.
    static const QRegularExpression reference(
        R"((?:\bsrc|\bbackground|<link\b[^>]*\bhref)\s*=\s*["']?\K(?:(?<=["'])[^"']+|[^"'\s>]+))",
        QRegularExpression::CaseInsensitiveOption);
    const QString source = QString::fromUtf8(platform::read_file(page.filePath()));
    QString html;
    qsizetype copied = 0;
    for (const auto& match : reference.globalMatch(source)) {
        // Relative names are resolved against the page's own folder. A web address gives an empty
        // local path, fails the test below and stays in the page as written.
        const QString file = QUrl::fromLocalFile(page.filePath()).resolved(match.captured()).toLocalFile();
        if (!QFileInfo(file).isFile())
            continue;
        // Ids count from 1, so the first reference, say src="logo.png", becomes
        // src="cid:part1@dunmarrow". A file named twice is taken in twice.
        const QString id = QString("part%1@dunmarrow").arg(mail.inline_files.size() + 1);
        mail.inline_files.push_back({id, file});
        // `copied` moves on only after a replacement, so the text around a skipped reference is
        // carried over with the next piece, or after the loop.
        html += source.mid(copied, match.capturedStart() - copied) + "cid:" + id;
        copied = match.capturedEnd();
    }
    mail.html = html + source.mid(copied);
}

void write_body(const Settings& settings, const std::optional<QString>& text, platform::Mail& mail) {
    if (const QFileInfo page(QDir(settings.prog_path()), template_name); page.isFile())
        take_template(page, mail);
    else
        mail.html = "<h3>Please Find the Attachment</h3><br> <h4> Dunmarrow Visit : <a href=\"" +
                    value_of(settings, keys::web_site).toHtmlEscaped() + "\">Ormadine Pvt.Ltd.</a></h4>";
    // Escaped and set in a pre element, so that the user's line breaks and '<' show as typed.
    if (text)
        *mail.html += "<h2>Please Find the Attachment</h2><br><pre>" + escape_markup(*text) + "</pre>";
}

/// The first attachment is the point of the mail, so it stays even when empty, and fails the sending.
QStringList attachments_of(const QStringList& given) {
    // "a", "", "b" gives "a", "b". An empty list gives one empty name, since value(0) is then an
    // empty string.
    QStringList later = given.mid(1);
    later.removeAll("");
    return QStringList{given.value(0)} + later;
}

/// Runs the sending; a failure is shown with its number (0: not the network's) and the advice.
bool delivered(Prompter& prompter, const QString& advice, const std::function<void()>& send) {
    int code = 0;
    try {
        send();
        return true;
    } catch (const platform::NetworkError& error) {
        code = error.code;
    } catch (const std::runtime_error&) {
        // An unreadable template or stored password: the advice fits these too.
    }
    prompter.clear_notice();
    prompter.message(QString("Not Sent-%1\n%2").arg(code).arg(advice));
    return false;
}

} // namespace

bool send_mail(Session& session, const MailRequest& request) {
    Prompter& prompter = session.prompter();
    const auto& company = session.context().inf;
    if (!require_setting(session, company.mailserver, "Mail server"))
        return false;

    const QString user = company.username.trimmed();
    const QString domain = company.mailon.trimmed();
    platform::Mail mail{.from = user + '@' + domain,
                        .to = request.to.trimmed(),
                        .cc = request.cc,
                        .subject = request.subject.trimmed(),
                        .attachments = attachments_of(request.attachments)};
    if (mail.to.isEmpty()) {
        mail.to = ask_for(prompter, {"e-Mail To :", "Recepient Address"}, no_address);
        mail.cc.clear();
    }
    if (mail.to.isEmpty())
        return false;
    if (mail.subject.isEmpty())
        mail.subject = ask_for(prompter, {"Mail Subject", "Subject In Mail", "Report"}, no_subject);
    if (mail.subject.isEmpty())
        return false;

    prompter.notice("Sending Mail");
    // Reading the template and revealing the password can fail as well as the sending, so they are
    // done inside the call.
    const bool sent = delivered(prompter, "Please Check Setting", [&] {
        const Settings& settings = session.settings();
        write_body(settings, request.text, mail);
        platform::smtp_send(
            {company.mailserver.trimmed(), company.mailport,
             company.issslmail == 'Y' ? tls_on(company.mailport) : platform::MailSecurity::None,
             company_login(settings, user, domain, company.userpass.trimmed())},
            mail, network_options(settings));
    });
    if (sent)
        prompter.notice("Sent");
    return sent;
}

bool backup_mail(Session& session, const QString& to, const QString& archive, const QString& subject) {
    const Settings& settings = session.settings();
    const Setting& row = settings.row();
    if (!require_setting(session, row.bk_ml_serv, "Backup mail server") ||
        !require_setting(session, keys::backup_mailbox))
        return false;

    // The one mailbox is both sender and login. Unlike in send_mail, no body is written and the
    // security follows from the port alone.
    const QString mailbox = value_of(settings, keys::backup_mailbox);
    platform::Mail mail{.from = mailbox, .to = to.trimmed(), .subject = subject, .attachments = {archive}};
    if (mail.to.isEmpty())
        mail.to = ask_for(session.prompter(), {"e-Mail To :", "Receipent Address"}, no_address);
    if (mail.to.isEmpty())
        return false;

    return delivered(session.prompter(), "Please Contact Orma Dine For Setting", [&] {
        const platform::Login login{mailbox, settings.reveal(row.bk_ml_pass)};
        platform::smtp_send({row.bk_ml_serv.trimmed(), row.bk_ml_port, tls_on(row.bk_ml_port), login}, mail,
                            network_options(settings));
    });
}

} // namespace messaging
