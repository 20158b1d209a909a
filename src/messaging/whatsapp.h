#pragma once

#include <QString>

#include <optional>

class Session;
class Settings;

namespace messaging {

/// The companion program that sends WhatsApp messages, in the program folder.
QString companion_program(const Settings& settings);

/// The folder of the text files of WhatsApp messages.
QString whatsapp_folder(const Settings& settings);

/// The folder of the browser that the companion program drives. When either program is missing the user is
/// told, and there is none.
std::optional<QString> wapp_config(const Session& session);

/// Deletes the message files of earlier days.
void del_temp_files(const Settings& settings);

} // namespace messaging
