#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

/// An .xlsx package as the compound file that opens only with `password`: ECMA-376 agile encryption, with
/// AES-256 and SHA-512.
QByteArray encrypt_package(const QByteArray& package, const QString& password);

} // namespace platform
