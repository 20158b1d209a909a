/*
 * Fetches programs and an advert picture over https, and stores each only after a check of what
 * arrived: a program by its signature, a picture by decoding it. A network failure passes through
 * download_signed and becomes false in download_program. The picture's fetch takes its options by
 * value, so AdvertRefresh can run it on a thread that never touches the settings.
 */
#include "messaging/downloads.h"

#include "messaging/web_service.h"
#include "platform/files.h"
#include "platform/signature.h"
#include "session/session.h"
#include "session/settings.h"

#include <QDateTime>
#include <QDir>
#include <QImage>
#include <QUrl>

namespace messaging {
namespace {

constexpr int advert_life_days = 4;
constexpr qsizetype largest_program = 512 << 20;

QString signature_address(const QString& address) {
    QUrl url(address);
    // The suffix goes on the path and not on the end of the whole address, so a query stays behind
    // it: "/a/prog?v=2" becomes "/a/prog.sig?v=2".
    url.setPath(url.path(QUrl::FullyEncoded) + ".sig", QUrl::StrictMode);
    return url.toString(QUrl::FullyEncoded);
}

} // namespace

bool download_signed(const Settings& settings, const QString& address, const QString& target) {
    const QString key = value_of(settings, keys::signing_key);
    if (key.isEmpty())
        return false;
    auto roomy = network_options(settings);
    roomy.max_reply = largest_program;
    const QByteArray program = platform::https_get(address, roomy);
    const QByteArray signature = platform::https_get(signature_address(address), network_options(settings));
    if (program.isEmpty() || !platform::is_signed(program, signature, key))
        return false;
    platform::replace_file(target, program);
    return QFile::setPermissions(target, QFile::permissions(target) | QFile::ExeOwner);
}

bool download_program(Session& session, const QString& name) {
    if (!require_setting(session, keys::download_site) || !require_setting(session, keys::signing_key))
        return false;
    const Settings& settings = session.settings();
    try {
        return download_signed(settings, address_of(settings, keys::download_site, name),
                               QDir(settings.prog_path()).filePath(name));
    } catch (const platform::NetworkError&) {
        return false;
    }
}

bool get_png_file(const QString& file, const QString& address, const platform::NetworkOptions& options) {
    const QFileInfo old(file);
    // Counted in calendar days, not hours: a picture stored on a Monday is kept through Thursday
    // and fetched anew from Friday.
    if (old.exists() && old.lastModified().date().daysTo(QDate::currentDate()) < advert_life_days)
        return false;
    try {
        const QByteArray picture = platform::https_get(address, options);
        // A reply that does not decode as an image, such as an error page, leaves the old picture
        // in place.
        if (QImage::fromData(picture).isNull())
            return false;
        platform::make_folder(old.path());
        platform::replace_file(file, picture);
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

AdvertRefresh::AdvertRefresh(const Settings& settings, const QString& file, QObject* parent)
    : QObject(parent) {
    if (value_of(settings, keys::web_service).isEmpty())
        return;
    const QString address = address_of(settings, keys::web_service, "Dunmarrow/images/dm_ad.png");
    // Destroying worker_ requests the stop and joins the thread before the QObject base goes, so
    // `this` stays valid inside it. The queued call emits the signal on this object's own thread.
    worker_ = std::jthread(
        [this, file, address, options = network_options(settings)](std::stop_token stop) mutable {
            options.stop = std::move(stop);
            if (get_png_file(file, address, options))
                QMetaObject::invokeMethod(this, &AdvertRefresh::refreshed, Qt::QueuedConnection);
        });
}

} // namespace messaging
