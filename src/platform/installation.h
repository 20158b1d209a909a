#pragma once

#include "platform/secrets.h"

#include <QString>

namespace platform {

/// The program folder: `$DUNMARROW_HOME`, or "dunmarrow" in the user's data folder.
QString program_folder();

/// `installation.ini`: what belongs to the installation and has no field in the settings table, such as the
/// pass phrase, web addresses and keys. Only its owner can read the file.
class Installation {
public:
    explicit Installation(const QString& program_folder);

    /// The value of a key such as "web/address", trimmed; empty when it is not set.
    QString value(const QString& key) const;
    /// Stores a value at once. Throws when the file cannot be written.
    void set_value(const QString& key, const QString& value);

    /// The cipher of this installation's pass phrase, which is made on first use.
    Cipher cipher() const;

private:
    QString path_;
};

} // namespace platform
