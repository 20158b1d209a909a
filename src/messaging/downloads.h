#pragma once

#include "platform/network.h"

#include <QObject>
#include <QString>

#include <thread>

class Session;
class Settings;

/// Programs and pictures fetched from the maker's sites.
namespace messaging {

/// Fetches a program, and its detached signature from the same address with ".sig" added. Only when that
/// verifies under the installation's key does the program become the executable file `target`, and the result
/// true. A failed request throws NetworkError. With no key nothing is fetched.
bool download_signed(const Settings& settings, const QString& address, const QString& target);

/// Fetches the program of this name from the download site into the program folder, as `download_signed`
/// does; true when it is in place. Only a missing setting is reported.
bool download_program(Session& session, const QString& name);

/// Replaces the advert picture by the one at `address`, unless it is younger than four days; true when a new
/// picture was stored. It shows nothing, and may run on any thread.
bool get_png_file(const QString& file, const QString& address, const platform::NetworkOptions& options);

/// Runs `get_png_file` in the background, so that neither start-up nor exit waits on the network. Destroying
/// it calls the request off. While the web service has no address it does nothing.
class AdvertRefresh : public QObject {
    Q_OBJECT

public:
    AdvertRefresh(const Settings& settings, const QString& file, QObject* parent = nullptr);

signals:
    /// The file now holds a new picture.
    void refreshed();

private:
    std::jthread worker_;
};

} // namespace messaging
