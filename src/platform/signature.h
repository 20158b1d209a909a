#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

/// Whether `signature` (its 64 bytes, or those in Base64) is the detached Ed25519 signature of `content`
/// under `public_key` (its 32 bytes in Base64). Nothing is signed under an empty or malformed key.
bool is_signed(const QByteArray& content, const QByteArray& signature, const QString& public_key);

} // namespace platform
