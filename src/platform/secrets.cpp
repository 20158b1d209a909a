#include "platform/secrets.h"

#include <sodium.h>

#include <array>
#include <stdexcept>

namespace platform {
namespace {

/// What every stored form begins with. No password typed by a person is expected to.
constexpr QLatin1StringView stored_mark{"$box1$"};
constexpr qsizetype nonce_size = crypto_secretbox_NONCEBYTES;
constexpr qsizetype seal_size = crypto_secretbox_MACBYTES;

void start_sodium() {
    if (sodium_init() < 0)
        throw std::runtime_error("The cryptographic library could not be started");
}

unsigned char* bytes(QByteArray& data) { return reinterpret_cast<unsigned char*>(data.data()); }

const unsigned char* bytes(const QByteArray& data) {
    return reinterpret_cast<const unsigned char*>(data.constData());
}

size_t length(const QByteArray& data) { return static_cast<size_t>(data.size()); }

QByteArray random_bytes(qsizetype count) {
    start_sodium();
    QByteArray data(count, '\0');
    randombytes_buf(data.data(), length(data));
    return data;
}

} // namespace

Cipher::Cipher(const QString& pass_phrase) : key_(crypto_secretbox_KEYBYTES, '\0') {
    start_sodium();
    const QByteArray phrase = pass_phrase.toUtf8();
    crypto_generichash(bytes(key_), length(key_), bytes(phrase), length(phrase), nullptr, 0);
}

QString Cipher::encipher(const QString& secret) const {
    if (secret.isEmpty())
        return {};
    const QByteArray plain = secret.toUtf8();
    const QByteArray nonce = random_bytes(nonce_size);
    QByteArray box(plain.size() + seal_size, '\0');
    crypto_secretbox_easy(bytes(box), bytes(plain), length(plain), bytes(nonce), bytes(key_));
    return stored_mark + QString::fromLatin1(QByteArray(nonce + box).toBase64());
}

QString Cipher::decipher(const QString& stored) const {
    if (!is_enciphered(stored))
        return stored;
    const QByteArray packed = QByteArray::fromBase64(stored.mid(stored_mark.size()).toLatin1());
    const QByteArray box = packed.mid(nonce_size);
    QByteArray plain(qMax(box.size() - seal_size, 0), '\0');
    if (box.size() < seal_size ||
        crypto_secretbox_open_easy(bytes(plain), bytes(box), length(box), bytes(packed), bytes(key_)) != 0) {
        throw std::runtime_error("A stored password cannot be read with this installation's pass phrase.\n"
                                 "Enter the password again.");
    }
    return QString::fromUtf8(plain);
}

bool Cipher::is_enciphered(const QString& stored) { return stored.startsWith(stored_mark); }

QString new_pass_phrase() { return QString::fromLatin1(random_bytes(crypto_secretbox_KEYBYTES).toHex()); }

QString hash_password(const QString& password) {
    start_sodium();
    const QByteArray plain = password.toUtf8();
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    if (crypto_pwhash_str(hash.data(), plain.constData(), length(plain), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
        throw std::runtime_error("There is not enough memory to protect the password");
    }
    return QString::fromLatin1(hash.data());
}

bool password_matches(const QString& hash, const QString& password) {
    start_sodium();
    const QByteArray plain = password.toUtf8();
    return crypto_pwhash_str_verify(hash.toLatin1().constData(), plain.constData(), length(plain)) == 0;
}

} // namespace platform
