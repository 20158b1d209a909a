#include "platform/installation.h"

#include "platform/files.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace platform {
namespace {

constexpr auto pass_phrase_key = "secrets/pass_phrase";

void store(const QString& path, const QString& key, const QString& value) {
    if (!QFile::exists(path)) {
        make_folder(QFileInfo(path).path());
        replace_file(path, {}, Access::OwnerOnly);
    }
    QSettings file(path, QSettings::IniFormat);
    file.setValue(key, value);
    file.sync();
    if (file.status() != QSettings::NoError)
        throw FileError("write", path, "it is damaged or read-only");
}

} // namespace

QString program_folder() {
    const QString chosen = qEnvironmentVariable("DUNMARROW_HOME");
    if (!chosen.isEmpty())
        return QDir(chosen).absolutePath();
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/dunmarrow";
}

Installation::Installation(const QString& program_folder) : path_(program_folder + "/installation.ini") {}

QString Installation::value(const QString& key) const {
    // A value with commas that was typed into the file unquoted is read as a list.
    return QSettings(path_, QSettings::IniFormat).value(key).toStringList().join(',').trimmed();
}

void Installation::set_value(const QString& key, const QString& value) { store(path_, key, value); }

Cipher Installation::cipher() const {
    if (value(pass_phrase_key).isEmpty())
        store(path_, pass_phrase_key, new_pass_phrase());
    return Cipher(value(pass_phrase_key));
}

} // namespace platform
