#include "messaging/web_service.h"

#include "platform/files.h"
#include "session/session.h"
#include "session/settings.h"

#include <QDir>
#include <QStringEncoder>
#include <QUrl>
#include <QXmlStreamReader>

namespace messaging {
namespace {

/// Far deeper than any real reply, and shallow enough for readers that recurse.
constexpr int max_xml_depth = 100;

template <class Request>
std::optional<QByteArray> reply_to(Session& session, const InstallationKey& base, const QString& path,
                                   Request request) {
    if (!require_setting(session, base))
        return std::nullopt;
    try {
        return request(address_of(session.settings(), base, path), network_options(session.settings()));
    } catch (const platform::NetworkError&) {
        session.prompter().message("Check Internet Connection");
        return std::nullopt;
    }
}

bool is_well_formed(const QByteArray& xml) {
    QXmlStreamReader reader(xml);
    int depth = 0;
    while (!reader.atEnd() && depth <= max_xml_depth) {
        reader.readNext();
        depth += reader.isStartElement() - reader.isEndElement();
    }
    return reader.isEndDocument();
}

} // namespace

QByteArray form_encode(const Form& form) {
    QByteArrayList fields;
    for (const auto& [name, value] : form)
        fields << name.toUtf8() + '=' + QUrl::toPercentEncoding(value);
    return fields.join('&');
}

QString url_encode(const QString& text) {
    // A character that the code page lacks would come out as a bare "?", which begins a query.
    constexpr auto unmapped = "%3F";
    QStringEncoder to_code_page("windows-1252");
    QStringDecoder from_code_page("windows-1252");
    QString encoded;
    for (qsizetype at = 0; at < text.size();) {
        const qsizetype length = text[at].isHighSurrogate() && at + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(at, length);
        const QByteArray byte = to_code_page.encode(character);
        encoded += QString(from_code_page.decode(byte)) == character
                       ? QString::fromLatin1(byte.toPercentEncoding(R"(!#$()*/:;<>?@[\]^{|})"))
                       : unmapped;
        at += length;
    }
    return encoded;
}

QString value_of(const Settings& settings, const InstallationKey& key) {
    const QString stored = settings.installation().value(key.key);
    return key.secret ? settings.reveal(stored) : stored;
}

bool require_setting(Session& session, const QString& value, const QString& label) {
    if (!value.trimmed().isEmpty())
        return true;
    session.prompter().message("The setting \"" + label + "\" is missing.");
    return false;
}

bool require_setting(Session& session, const InstallationKey& key) {
    return require_setting(session, session.settings().installation().value(key.key), key.label);
}

QString address_of(const Settings& settings, const InstallationKey& base, const QString& path) {
    const QString address = value_of(settings, base);
    return address + (address.endsWith('/') ? "" : "/") + path;
}

platform::NetworkOptions network_options(const Settings& settings) {
    return {.ca_file = value_of(settings, keys::ca_file)};
}

std::optional<QByteArray> post_to_service(Session& session, const QString& path, const QByteArray& form) {
    return reply_to(session, keys::web_service, path, [&](const QString& address, const auto& options) {
        return platform::https_post(address, form, options);
    });
}

std::optional<QByteArray> get_from(Session& session, const InstallationKey& base, const QString& path) {
    return reply_to(session, base, path, platform::https_get);
}

bool keep_xml_reply(const Settings& settings, const QByteArray& reply, const QString& file_name) {
    if (is_refusal(reply) || !is_well_formed(reply))
        return false;
    platform::replace_file(QDir(settings.prog_path()).filePath(file_name), reply);
    return true;
}

} // namespace messaging
