#pragma once

#include "messaging/installation_keys.h"
#include "platform/network.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

class Session;
class Settings;

/// What all requests to the web service share.
namespace messaging {

/// The fields of a form, in their order.
using Form = std::vector<std::pair<QString, QString>>;

/// The form as it travels: "name=value&...", each value percent-encoded as UTF-8.
QByteArray form_encode(const Form& form);

/// Percent-encodes blanks, characters outside ASCII (by their Windows-1252 code) and + % " , ' ` = &.
/// This is no form encoder: it leaves / ? # : alone.
QString url_encode(const QString& text);

/// The installation's value for the key, deciphered when it is a secret.
QString value_of(const Settings& settings, const InstallationKey& key);

/// Whether a setting that a service needs has a value; if not, tells the user which one is missing.
bool require_setting(Session& session, const QString& value, const QString& label);
bool require_setting(Session& session, const InstallationKey& key);

/// The address of `path` below the base address that the key holds.
QString address_of(const Settings& settings, const InstallationKey& base, const QString& path);

/// The bounds of this installation's transfers.
platform::NetworkOptions network_options(const Settings& settings);

/// The reply to a POST to the web service. Nothing, after a message, when the service has no address, cannot
/// be reached or answers with an error page.
std::optional<QByteArray> post_to_service(Session& session, const QString& path, const QByteArray& form);

/// The same for a GET below the given base address.
std::optional<QByteArray> get_from(Session& session, const InstallationKey& base, const QString& path);

/// The service says no with a reply that begins with "0".
inline bool is_refusal(const QByteArray& reply) { return reply.startsWith('0'); }

/// Stores a reply that should be XML as a file of the program folder. A refusal, or a document that is not
/// well-formed, gives false and leaves the earlier file.
bool keep_xml_reply(const Settings& settings, const QByteArray& reply, const QString& file_name);

} // namespace messaging
