#include "platform/signature.h"

#include <sodium.h>

namespace platform {
namespace {

const unsigned char* bytes_of(const QByteArray& data) {
    return reinterpret_cast<const unsigned char*>(data.constData());
}

} // namespace

bool is_signed(const QByteArray& content, const QByteArray& signature, const QString& public_key) {
    const QByteArray key = QByteArray::fromBase64(public_key.toLatin1());
    const QByteArray raw =
        signature.size() == crypto_sign_BYTES ? signature : QByteArray::fromBase64(signature);
    return sodium_init() >= 0 && key.size() == crypto_sign_PUBLICKEYBYTES &&
           raw.size() == crypto_sign_BYTES &&
           crypto_sign_verify_detached(bytes_of(raw), bytes_of(content), static_cast<size_t>(content.size()),
                                       bytes_of(key)) == 0;
}

} // namespace platform
