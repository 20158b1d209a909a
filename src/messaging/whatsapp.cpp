#include "messaging/whatsapp.h"

#include "session/session.h"
#include "session/settings.h"

#include <QDateTime>
#include <QDir>

namespace messaging {

QString companion_program(const Settings& settings) { return settings.prog_path() + "/tolra"; }

QString whatsapp_folder(const Settings& settings) { return settings.scratch_path() + "/WP"; }

std::optional<QString> wapp_config(const Session& session) {
    const auto refuse = [&](const QString& text) {
        session.prompter().message(text, Icon::stop, "Dunmarrow");
        return std::nullopt;
    };
    if (!QFile::exists(companion_program(session.settings())))
        return refuse("tolra EXE not found...");

    const QString& chosen = session.settings().row().browser_pt;
    const QString folder = chosen.isEmpty() ? "/opt/google/chrome" : chosen;
    if (!QFile::exists(folder + "/chrome"))
        return refuse("Web Browser EXE not found...");
    return folder;
}

void del_temp_files(const Settings& settings) {
    for (const QFileInfo& file : QDir(whatsapp_folder(settings)).entryInfoList({"*.txt"}, QDir::Files)) {
        if (file.lastModified().date() < QDate::currentDate())
            QFile::remove(file.filePath());
    }
}

} // namespace messaging
