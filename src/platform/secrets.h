#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

/// Enciphers the passwords that the program must be able to read back: server, mail, FTP, SMS.
class Cipher {
public:
    explicit Cipher(const QString& pass_phrase);

    /// The form in which a secret is stored: printable, and different each time. Empty stays empty.
    QString encipher(const QString& secret) const;
    /// The secret behind a stored form; a plain value comes back as it is.
    /// Throws when it was enciphered under another pass phrase, or is damaged.
    QString decipher(const QString& stored) const;
    /// Tells a stored form from a plain value.
    static bool is_enciphered(const QString& stored);

private:
    QByteArray key_;
};

/// A random pass phrase for a new installation.
QString new_pass_phrase();

/// A salted, slow one-way hash, for passwords that are only ever tested.
QString hash_password(const QString& password);
/// Whether `hash` was made from `password`.
bool password_matches(const QString& hash, const QString& password);

} // namespace platform
