#pragma once

#include "session/setting.h"

#include <QStringList>

class Session;

/// The rules of the settings editor.
namespace shell {

/// What is saved of the entered values: an emptied base name, work folder, report folder, host or port keeps
/// the stored one.
Setting settings_to_save(const Setting& stored, Setting entered);

/// The name of a captured hot key: "Alt" after an A, otherwise "Ctrl", then "+" and the second key.
QString hot_key_name(const QString& first_key, const QString& second_key);

/// The base names among a server's databases, in order: without the server's own, and without the company
/// databases that are named after a base.
QStringList base_names(QStringList databases);

/// Those of the server that the running session uses.
QStringList base_names_on_server(const Session& session);

} // namespace shell
