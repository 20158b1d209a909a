#include "platform/curl_transfer.h"
#include "platform/network.h"

#include <QDateTime>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QUrl>
#include <QUuid>

namespace platform {
namespace {

using Mime = std::unique_ptr<curl_mime, decltype(&curl_mime_free)>;

struct Mailbox {
    QString name;
    QString address;
};

/// Refuses whatever could end the header or the command that the address is written into.
Mailbox parse_mailbox(const QString& text) {
    static const QRegularExpression form(R"(\A(?|([^<>\p{Cc}]*)<((?&address))>|()((?&address)))\z)"
                                         R"((?(DEFINE)(?<address>[^\s\p{Cc}<>@]+@[^\s\p{Cc}<>@]+)))");
    const auto match = form.match(text.trimmed());
    CurlTransfer::check(match.hasMatch() ? CURLE_OK : CURLE_BAD_FUNCTION_ARGUMENT);
    return {match.captured(1).remove('"').remove('\\').trimmed(), match.captured(2)};
}

std::vector<Mailbox> parse_mailboxes(const QString& list) {
    static const QRegularExpression entry(R"((?:"[^"]*"|[^,;])+)");
    std::vector<Mailbox> mailboxes;
    for (const auto& match : entry.globalMatch(list))
        if (!match.captured().trimmed().isEmpty())
            mailboxes.push_back(parse_mailbox(match.captured()));
    return mailboxes;
}

bool is_plain(const QString& text) {
    static const QRegularExpression printable_ascii(R"(\A[ -~]{0,200}\z)");
    return printable_ascii.match(text).hasMatch() && !text.contains("=?");
}

/// The text as RFC 2047 words, each short enough for a header line.
QByteArray encoded_words(const QString& text) {
    static const QRegularExpression few_characters(".{1,11}", QRegularExpression::DotMatchesEverythingOption);
    QByteArrayList words;
    for (const auto& match : few_characters.globalMatch(text))
        words << "=?UTF-8?B?" + match.captured().toUtf8().toBase64() + "?=";
    return words.join("\r\n ");
}

QByteArray subject_text(QString subject) {
    static const QRegularExpression controls(R"(\p{Cc}+)");
    subject.replace(controls, " ");
    return is_plain(subject) ? subject.toUtf8() : encoded_words(subject);
}

QByteArray mailbox_text(const std::vector<Mailbox>& mailboxes) {
    QByteArrayList texts;
    for (const auto& [name, address] : mailboxes) {
        const QByteArray shown = is_plain(name) ? QByteArray('"' + name.toUtf8() + '"') : encoded_words(name);
        texts << (name.isEmpty() ? address.toUtf8() : QByteArray(shown + " <" + address.toUtf8() + '>'));
    }
    return texts.join(",\r\n ");
}

curl_mimepart* add_file(curl_mime* mime, const QString& path) {
    const QFileInfo file(path);
    CurlTransfer::check(file.isFile() && file.isReadable() ? CURLE_OK : CURLE_READ_ERROR);
    curl_mimepart* part = curl_mime_addpart(mime);
    CurlTransfer::check(curl_mime_filedata(part, QFile::encodeName(path).constData()));
    curl_mime_type(part, qPrintable(QMimeDatabase().mimeTypeForFile(file).name()));
    curl_mime_encoder(part, "base64");
    return part;
}

void set_headers(curl_mimepart* part, std::initializer_list<QByteArray> lines) {
    CurlList headers;
    for (const QByteArray& line : lines)
        headers.add(line);
    curl_mime_headers(part, headers.release(), true);
}

void add_attachment(curl_mime* mime, const QString& path) {
    curl_mimepart* part = add_file(mime, path);
    if (const QString name = QFileInfo(path).fileName(); !is_plain(name))
        set_headers(part,
                    {"Content-Disposition: attachment; filename*=UTF-8''" + QUrl::toPercentEncoding(name)});
}

void add_html(curl_mime* mime, const QString& html) {
    const QByteArray bytes = html.toUtf8();
    curl_mimepart* part = curl_mime_addpart(mime);
    curl_mime_data(part, bytes.constData(), static_cast<size_t>(bytes.size()));
    curl_mime_type(part, "text/html; charset=UTF-8");
    curl_mime_encoder(part, "base64");
}

void add_html_with_files(CURL* handle, curl_mime* mime, const Mail& mail) {
    Mime page(curl_mime_init(handle), curl_mime_free);
    add_html(page.get(), *mail.html);
    for (const auto& [id, path] : mail.inline_files)
        set_headers(add_file(page.get(), path),
                    {"Content-ID: <" + id.toUtf8() + '>', "Content-Disposition: inline"});
    curl_mimepart* part = curl_mime_addpart(mime);
    curl_mime_subparts(part, page.release());
    curl_mime_type(part, "multipart/related");
}

Mime compose(CURL* handle, const Mail& mail) {
    Mime mime(curl_mime_init(handle), curl_mime_free);
    if (mail.html && mail.inline_files.empty())
        add_html(mime.get(), *mail.html);
    else if (mail.html)
        add_html_with_files(handle, mime.get(), mail);
    for (const QString& path : mail.attachments)
        add_attachment(mime.get(), path);
    return mime;
}

} // namespace

void smtp_send(const MailServer& server, const Mail& mail, const NetworkOptions& options) {
    const Mailbox from = parse_mailbox(mail.from);
    const auto to = parse_mailboxes(mail.to);
    const auto cc = parse_mailboxes(mail.cc);
    CurlTransfer::check(to.empty() ? CURLE_BAD_FUNCTION_ARGUMENT : CURLE_OK);

    CurlList recipients;
    for (const auto& list : {to, cc})
        for (const Mailbox& mailbox : list)
            recipients.add('<' + mailbox.address.toUtf8() + '>');

    CurlList headers;
    headers.add("Date: " + QDateTime::currentDateTime().toString(Qt::RFC2822Date).toUtf8());
    headers.add("Message-ID: <" + QUuid::createUuid().toByteArray(QUuid::Id128) + '@' +
                from.address.section('@', 1).toUtf8() + '>');
    headers.add("From: " + mailbox_text({from}));
    headers.add("To: " + mailbox_text(to));
    if (!cc.empty())
        headers.add("Cc: " + mailbox_text(cc));
    headers.add("Subject: " + subject_text(mail.subject));

    const QString scheme = server.security == MailSecurity::Tls ? "smtps" : "smtp";
    CurlTransfer transfer(scheme + "://" + server.host + ':' + QString::number(server.port), "smtp,smtps",
                          options);
    const Mime content = compose(transfer.handle(), mail);
    if (server.security == MailSecurity::StartTls)
        transfer.set(CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    transfer.log_in_as(server.login);
    transfer.set(CURLOPT_MAIL_FROM, QString('<' + from.address + '>'));
    transfer.set(CURLOPT_MAIL_RCPT, recipients.get());
    transfer.set(CURLOPT_HTTPHEADER, headers.get());
    transfer.set(CURLOPT_MIMEPOST, content.get());
    transfer.perform();
}

} // namespace platform
